#include <gtest/gtest.h>

#include "frameworks/grade3_kit/room_test.h"
#include "lessons/m23/m231001066/lesson.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::m231001066 {

namespace {

/// From the title to the gathering of the chosen experiment.
void startExperiment(Driver& driver, const char* toggle) {
    driver.launch("m231001066");
    driver.tap("Btn_Start");
    driver.until("Btn_StartExperiment");
    driver.tap(toggle);
    driver.tap("Btn_StartExperiment");
    driver.until("UI_NotificationPanel");
    driver.untilHidden("UI_NotificationPanel", 12);
}

/// Holds the card in view until the element has that many models.
void gather(Driver& driver, const char* card, const char* element, int models) {
    driver.marker(card);
    driver.waitFor([&] { return MarkerControl::Instance()->modelCount(*element) == models; }, card, 6);
    driver.marker("-");
    driver.wait(1.2f);
}

/// How many pixels of the letter's place on the screen change when it goes: none where its ball hides it.
int pixelsShownBy(Driver& driver, const Ref<Node>& letter) {
    Sight::lookAgain();
    const std::optional<Rect> area = Sight::screenArea(*letter);
    if (!area) return 0;
    const Bitmap with = Display::screenshot();
    letter->hide();
    driver.step();
    const Bitmap without = Display::screenshot();
    letter->show();
    int changed = 0;
    for (int y = int(area->y); y < int(area->max().y); ++y) {
        for (int x = int(area->x); x < int(area->max().x); ++x) {
            const Color a = with.pixel(x, y), b = without.pixel(x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f;
        }
    }
    return changed;
}

/// The blank columns of the screen between the last ink of the first text's letters and the first of the second's.
float inkGap(const Bitmap& shown, Rect first, Rect second) {
    const auto inked = [&](int x, Rect rows) {
        for (int y = int(rows.y); y < int(rows.max().y); ++y) {
            const Color pixel = shown.pixel(x, y);
            if (pixel.r + pixel.g + pixel.b < 1.5f) return true;
        }
        return false;
    };
    int end = int(first.x), start = int(second.max().x);
    for (int x = int(first.x); x < int(first.max().x); ++x)
        if (inked(x, first)) end = x;
    for (int x = int(second.max().x) - 1; x >= int(second.x); --x)
        if (inked(x, second)) start = x;
    return float(start - end - 1);
}

}  // namespace

// The molecule models stood fixed on the screen, turning with the device, where the room behind them went by. They
// stand in the room now.
TEST(M231001066, TheModelsStandInTheRoomAsTheDeviceTurns) {
    Driver driver;
    startExperiment(driver, "Toggle_H2O");
    gather(driver, "Hydrogen", "H", 1);
    grade3_kit::expectStandsInTheRoom(driver, "Mole_H2_0");
}

// The models slid a little across the card that the pupil still holds under them as the device turned: they keep to
// it now.
TEST(M231001066, TheModelsKeepToTheCardAsTheDeviceTurns) {
    Driver driver;
    startExperiment(driver, "Toggle_H2O");
    driver.marker("Hydrogen");
    driver.waitFor([&] { return MarkerControl::Instance()->modelCount('H') == 1; }, "a hydrogen", 6);
    driver.wait(1);
    grade3_kit::expectKeepsToTheCard(driver, "Mole_H2_0", "Hydrogen");
}

// The catalogue's pictures draw the element cards with their atoms' balls, the molecule models gathered from them and
// the water and ammonia molecules made, where a joker's card stood for the element cards and a still for the models.
TEST(M231001066, DrawsItsCardsModelsAndMoleculesInItsPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "m231001066", 3,
                        {{0, "원소 카드 비추기"}, {1, "분자 모형 모으기"}, {2, "물과 암모니아 만들기"}});
}

// Hydrogen serves both experiments, so its card is never refused, also when the pupil goes back to the choice
// with its card in view.
TEST(M231001066, AHydrogenCardAtTheChoiceIsNotRefused) {
    Driver driver;
    startExperiment(driver, "Toggle_H2O");
    driver.marker("Hydrogen");
    driver.waitFor([&] { return MarkerControl::Instance()->modelCount('H') == 1; }, "a hydrogen", 6);
    driver.tap("Btn_Previous");  // with the card still in view
    driver.until("UI_ExperimentSelect");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("UI_MoleCuleCannotUse"));
    EXPECT_EQ(MarkerControl::Instance()->modelCount('H'), 0) << "the card makes nothing without a mission";
}

TEST(M231001066, MakesWaterWithAHydrogenLeftAndShowsItsMolecule) {
    Driver driver;
    startExperiment(driver, "Toggle_H2O");
    gather(driver, "Hydrogen", "H", 3);
    EXPECT_EQ(driver.text("UI_PanelLeft_Count"), "3 / 3 개");
    // Nitrogen makes no water: it is refused and makes nothing.
    driver.marker("Nitrogen");
    driver.until("Txt_CannotUseH2O");
    EXPECT_EQ(MarkerControl::Instance()->modelCount('N'), 0);
    driver.marker("-");
    driver.wait(1.2f);
    gather(driver, "Oxygen", "O", 1);
    EXPECT_EQ(driver.text("UI_PanelRight_Count"), "1 / 3 개");
    // A fourth hydrogen card adds nothing.
    driver.marker("Hydrogen");
    driver.wait(2);
    driver.marker("-");
    EXPECT_EQ(MarkerControl::Instance()->modelCount('H'), 3);

    driver.drag("Mole_H2_1", "Mole_O2_0");
    // The meeting flashes the screen white, and the flash goes again.
    const Ref<Node> flash = driver.find("UI_ChemicalReaction_Effect");
    driver.waitFor([&] { return flash->active() && driver.get<Image>("UI_ChemicalReaction_Effect")->color.a > 0.5f; },
                   "the white flash", 0.8f);
    EXPECT_TRUE(flash->get<Animator>()->getBool("Fade"));
    driver.until("Txt_H2O_Success");
    driver.waitFor([&] { return !flash->active(); }, "the end of the flash", 1.5f);
    EXPECT_FALSE(flash->get<Animator>()->getBool("Fade"));
    EXPECT_TRUE(driver.isVisible("H2O/Molecule"));
    EXPECT_TRUE(driver.isVisible("Mole_H2_0")) << "one hydrogen molecule is left";
    EXPECT_FALSE(driver.isVisible("Mole_O2_0"));
    driver.tap("Btn_CountView");
    driver.until("H2O_Count");
    // What the pupil brought: two of the three hydrogens reacted and one is left, as the line below says.
    EXPECT_EQ(driver.text("Txt_H2O_Reactant/Group_Count"), "모은 분자: 수소 분자\n3\n개, 산소 분자\n1\n개");
    EXPECT_EQ(driver.text("Txt_H2O_Residue"), "H\n2");

    driver.tap("Btn_Details");
    driver.until("H2O_Detail");
    EXPECT_FALSE(driver.get<Button>("Btn_Retry")->interactable);
    driver.tapUnusable("Btn_Retry");
    EXPECT_TRUE(driver.isVisible("UI_MoleculeDetails")) << "the buttons wait for 5 s";
    driver.waitFor([&] { return driver.get<Button>("Btn_Retry")->interactable; }, "the retry button", 5.5f);
    driver.tap("Btn_Retry");
    driver.until("UI_NotificationPanel");
    EXPECT_EQ(MarkerControl::Instance()->modelCount('H'), 0);
    EXPECT_EQ(driver.text("UI_PanelLeft_Count"), "0 / 3 개");
}

// Once the molecule's buttons wait no longer, each has its own face again and its name reads on it.
TEST(M231001066, TheWaysOnAfterTheMoleculeReadOnTheirFaces) {
    Driver driver;
    startExperiment(driver, "Toggle_H2O");
    gather(driver, "Hydrogen", "H", 2);
    gather(driver, "Oxygen", "O", 1);
    driver.drag("Mole_H2_1", "Mole_O2_0");
    driver.until("Btn_CountView");
    driver.tap("Btn_CountView");
    driver.until("Btn_Details");
    driver.tap("Btn_Details");
    driver.waitFor([&] { return driver.get<Button>("Btn_Retry")->interactable; }, "the retry button", 5.5f);
    driver.wait(0.5f);
    for (const char* way : {"Btn_OtherExperiment", "Btn_Retry"})
        EXPECT_GE(letterContrast(*driver.get<Text>(String(way) + "/Text")), 4.5f) << way;
}

// Each atom of the finished molecule shows its letter on its ball, before the pupil turns it.
TEST(M231001066, TheMoleculesAtomsShowTheirLetters) {
    struct Molecule {
        const char *toggle, *card, *element, *hydrogen, *partner, *detail;
        int hydrogens;
        std::vector<const char*> letters;
    };
    const Molecule molecules[] = {
        {"Toggle_H2O", "Oxygen", "O", "Mole_H2_1", "Mole_O2_0", "H2O_Detail", 2, {"Label_O", "Label_H1", "Label_H2"}},
        {"Toggle_NH3",
         "Nitrogen",
         "N",
         "Mole_H2_2",
         "Mole_N2_0",
         "NH3_Detail",
         3,
         {"Label_N", "Label_H1", "Label_H2", "Label_H3"}},
    };
    for (const Molecule& molecule : molecules) {
        Driver driver;
        startExperiment(driver, molecule.toggle);
        gather(driver, "Hydrogen", "H", molecule.hydrogens);
        gather(driver, molecule.card, molecule.element, 1);
        driver.drag(molecule.hydrogen, molecule.partner);
        driver.until("Btn_CountView");
        driver.tap("Btn_CountView");
        driver.until("Btn_Details");
        driver.tap("Btn_Details");
        driver.until(molecule.detail);
        driver.wait(0.5f);
        for (const char* letter : molecule.letters) {
            EXPECT_GT(pixelsShownBy(driver, driver.find(String(molecule.detail) + "/" + letter)), 20)
                << molecule.detail << " " << letter;
        }
    }
}

// A molecule left over reads as one formula: its subscript 2 follows the letter closely, alone in the middle of the
// panel or beside the other's formula, nearer than a blank would stand, where a wider gap parted "2N 2".
TEST(M231001066, TheLeftoverFormulasKeepTheirSubscriptsClose) {
    struct Leftover {
        const char *toggle, *card, *element, *hydrogen, *partner;
        int hydrogens, partners;
        std::vector<std::pair<const char*, const char*>> formulas;  // the letter and its subscript
    };
    const Leftover leftovers[] = {
        {"Toggle_H2O", "Oxygen", "O", "Mole_H2_2", "Mole_O2_0", 3, 1, {{"Txt_H", "Txt_H_Sub"}}},
        {"Toggle_H2O", "Oxygen", "O", "Mole_H2_2", "Mole_O2_0", 3, 3, {{"Txt_H", "Txt_H_Sub"}, {"Txt_O", "Txt_O_Sub"}}},
        {"Toggle_NH3", "Nitrogen", "N", "Mole_H2_2", "Mole_N2_0", 3, 3, {{"Txt_N", "Txt_N_Sub"}}},
    };
    for (const Leftover& leftover : leftovers) {
        Driver driver;
        startExperiment(driver, leftover.toggle);
        gather(driver, "Hydrogen", "H", leftover.hydrogens);
        gather(driver, leftover.card, leftover.element, leftover.partners);
        driver.drag(leftover.hydrogen, leftover.partner);
        driver.until("Btn_CountView");
        driver.tap("Btn_CountView");
        const String residue = String("Txt_") + (leftover.toggle == String("Toggle_H2O") ? "H2O" : "NH3") + "_Residue";
        driver.until(residue);
        driver.wait(0.5f);
        const Bitmap shown = Display::screenshot();
        Sight::lookAgain();
        for (const auto& [letter, subscript] : leftover.formulas) {
            const std::optional<Rect> big = Sight::screenArea(*driver.find(residue + "/" + letter));
            const std::optional<Rect> small = Sight::screenArea(*driver.find(residue + "/" + subscript));
            ASSERT_TRUE(big && small) << letter;
            const float gap = inkGap(shown, *big, *small);
            EXPECT_LT(gap, big->height * 0.14f)
                << leftover.toggle << " " << leftover.partners << " " << letter << ": " << gap << " of " << big->height;
        }
    }
}

// The canvas's count of the atoms gathered below the groups of single atoms.
TEST(M231001066, CountsTheAtomsOfAWholeMolecule) {
    Driver driver;
    driver.launch("m231001066");
    const Ref<Node> atoms = MoleculeModels::Instance()->atoms;
    // Fills the scene's own group with atoms, some of them hidden, and empties it again afterwards.
    const auto fill = [&](const char* name, int active, int hidden) {
        const Ref<Node> group = atoms->findDescendant(name);
        for (int i = 0; i < active + hidden; ++i) Node::create("Atom", group)->setActive(i < active);
        return group;
    };
    const auto empty = [](const Ref<Node>& group) {
        for (const Ref<Node>& atom : group->children()) atom->destroyNow();
    };
    struct Row {
        const char* mole;
        int hydrogen, other;
        bool made;
    };
    for (const Row& row : {Row{"H2O", 2, 2, true}, Row{"H2O", 4, 2, true}, Row{"H2O", 3, 2, false},
                           Row{"H2O", 4, 1, false}, Row{"NH3", 6, 2, true}, Row{"NH3", 4, 6, true},
                           Row{"NH3", 2, 2, false}, Row{"NH3", 6, 3, false}, Row{"CO2", 4, 2, false}}) {
        const Ref<Node> h = fill("Group_Hydrogen", row.hydrogen, 1);
        const Ref<Node> other = fill(row.mole == String("NH3") ? "Group_Nitrogen" : "Group_Oxygen", row.other, 2);
        EXPECT_EQ(UICanvas::Instance()->IsCorrect(row.mole), row.made)
            << row.mole << " " << row.hydrogen << ", " << row.other;
        empty(h);
        empty(other);
    }
}

TEST(M231001066, TooLittleHydrogenMakesNoAmmoniaAndTheExitCanBeRefused) {
    Driver driver;
    startExperiment(driver, "Toggle_NH3");
    gather(driver, "Hydrogen", "H", 2);
    gather(driver, "Nitrogen", "N", 1);
    driver.marker("Oxygen");
    driver.until("Txt_CannotUseNH3");
    driver.marker("-");

    driver.drag("Mole_H2_0", "Mole_N2_0");
    driver.until("UI_NH3_Fail");
    EXPECT_TRUE(driver.isVisible("Txt_NH3_Fail"));

    driver.tap("Btn_Close");
    driver.tap("Btn_No");
    driver.until("UI_NH3_Fail");
    driver.tap("Btn_OtherExperiment");
    driver.until("UI_ExperimentSelect");
    EXPECT_FALSE(driver.isVisible("Btn_Previous"));
    EXPECT_EQ(MarkerControl::Instance()->modelCount('H'), 0);

    driver.tap("Btn_Close");
    driver.tap("Btn_Yes");
    driver.untilScene("Main");
}

TEST(M231001066, GoingBackDuringTheReactionStaysAtTheChoice) {
    Driver driver;
    startExperiment(driver, "Toggle_H2O");
    gather(driver, "Hydrogen", "H", 3);
    gather(driver, "Oxygen", "O", 2);
    // A quick slide, and back before the reaction's effect has ended.
    const Ref<Camera> camera = Camera::main();
    const Vec3 from = camera->worldToScreen(driver.find("Mole_H2_0")->position());
    const Vec3 to = camera->worldToScreen(driver.find("Mole_O2_0")->position());
    driver.stroke("Mole_H2_0", {Vec2(to.x - from.x, to.y - from.y)});
    driver.waitFor([&] { return driver.find("UI_Compose_Effect")->active(); }, "the reaction", 0.5f);
    driver.tap("Btn_Previous");
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("UI_ExperimentSelect"));
    EXPECT_FALSE(driver.isVisible("Txt_H2O_Success"));
}

}  // namespace vq::app::m231001066
