#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/xr/image_target.h"
#include "frameworks/event_task/card_test.h"
#include "lessons/m21/m211002030/bank_site.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::m211002030 {

namespace {

Ref<GISCubeController> cubes(Driver& driver) { return driver.find("CubeController")->get<GISCubeController>(); }

void start(Driver& driver) {
    driver.launch("m211002030");
    driver.until("은행 입지 선정 카드를 비춰 주세요", 10);
    driver.marker("BankCard");
}

void listenToTheBriefing(Driver& driver) {
    // The tip about the map opens and closes.
    driver.tap("Btn_Info");
    driver.until("Legend", 2);
    driver.wait(0.4f);
    EXPECT_EQ(driver.find("Legend")->localScale(), Vec3(1, 1, 1));
    driver.tap("Btn_InfoClose");
    driver.untilHidden("Legend", 2);
    EXPECT_TRUE(driver.isVisible("Btn_Info"));
    driver.until("SectionChiefDialogPopup", 30);
    EXPECT_EQ(driver.text("SectionChiefDialogPopup/Window/Row/Body/Title"), "김대리");
    driver.until("ManagerDialogPopup", 30);
    driver.until("ConditionPopup", 30);
    EXPECT_EQ(driver.text("ConditionPopup/Window/Title"), "입지조건");
    EXPECT_NE(driver.text("ConditionPopup/Window/Description").find("500만원 이상"), String::npos);
}

/// Waits for the cubes of a step to take touches, then touches the ones of the group `id` under `set`.
void touchGroup(Driver& driver, const char* set, int id) {
    const Ref<GISCubeController> quiz = cubes(driver);
    driver.waitFor([&] { return quiz->ButtonEnabled(); }, "the cubes take touches", 60);
    for (int i = 1; i <= 25; ++i) {
        const String cube = formatText("{0}/Button_{1}", set, i);
        const Ref<GISCubeTrigger> trigger = driver.find(cube)->get<GISCubeTrigger>();
        if (trigger->ButtonID != id || !driver.isVisible(cube) || !trigger->ButtonTrigger()) continue;
        driver.tap(cube);
        driver.wait(0.2f);
        EXPECT_FALSE(driver.isVisible(cube)) << cube;
    }
}

/// The screen pixels that the printed card spans as it lies on the desk now: its caption and the map on it.
Rect cardArea(Driver& driver) {
    Node& card = *driver.find("BankCard");
    const Vec2 size = card.get<ImageTarget>()->size();
    const float far = std::numeric_limits<float>::max();
    Vec2 low(far, far), high(-far, -far);
    for (const float x : {-0.5f, 0.5f}) {
        for (const float z : {-0.5f, 0.5f}) {
            const Vec3 at = Camera::main()->worldToScreen(card.toWorldPoint(Vec3(x * size.x, 0, z * size.y)));
            low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
            high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
        }
    }
    return Rect::between(low, high);
}

/// The popup's window lies clear of the card, or of the map on it alone, on the screens from a small tablet to a wide
/// phone.
void expectClearOfTheCard(Driver& driver, const char* popup, bool mapAlone = false) {
    for (const auto [width, height] :
         {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
        const ScreenSize screen(width, height);
        driver.step();
        Sight::lookAgain();
        const Rect window = *Sight::screenArea(*driver.find(String(popup) + "/Window"));
        const Rect under = mapAlone ? *Sight::screenArea(*driver.find("MapContainer/Ground")) : cardArea(driver);
        EXPECT_FALSE(window.overlaps(under))
            << popup << " over the " << (mapAlone ? "map" : "card") << " at " << width << " x " << height;
    }
}

void chooseTheIncome(Driver& driver) {
    driver.until("DetailPopup", 40);
    EXPECT_EQ(driver.text("DetailPopup/Window/Title"), "조건1");
    // Cubes touched while the condition is read out take nothing.
    driver.waitFor([&] { return cubes(driver)->CurrentGameStepInProgress() == 2; }, "the income cubes", 10);
    driver.wait(0.6f);
    ASSERT_FALSE(cubes(driver)->ButtonEnabled());
    const Vec3 at = Camera::main()->worldToScreen(driver.find("Cubes_Income/Button_2")->position());
    driver.tapAt(Vec2(at.x, at.y));
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("Cubes_Income/Button_2"));
    EXPECT_EQ(cubes(driver)->TRIGGER_BUTTON_COUNT, 0);
    touchGroup(driver, "Cubes_Income", 1);
    driver.until("s2_Line", 5);
    EXPECT_FALSE(cubes(driver)->ButtonEnabled());
    EXPECT_FALSE(driver.isVisible("Cubes_Income"));
    EXPECT_GT(driver.find("Grid_2")->get<Image>()->color.a, 0.5f) << "the income cells are painted";
    EXPECT_EQ(driver.find("Grid_1")->get<Image>()->color.a, 0);
}

void chooseTheRent(Driver& driver) {
    driver.waitFor([&] { return cubes(driver)->CurrentGameStepInProgress() == 3; }, "the rent cubes", 40);
    EXPECT_EQ(driver.text("DetailPopup/Window/Title"), "조건2");
    // A wrong group first: it goes, and the right cubes drop in again.
    const Ref<GISCubeController> quiz = cubes(driver);
    driver.waitFor([&] { return quiz->ButtonEnabled(); }, "the cubes take touches", 60);
    driver.tap("Cubes_Rental/Button_1");
    driver.wait(0.8f);
    EXPECT_FALSE(driver.find("Cubes_Rental/Button_1")->get<GISCubeTrigger>()->ButtonTrigger());
    touchGroup(driver, "Cubes_Rental", 1);
    EXPECT_EQ(quiz->TRIGGER_BUTTON_COUNT, quiz->TRIGGER_BUTTON_TOTAL_SIZE)
        << quiz->TRIGGER_BUTTON_COUNT << "/" << quiz->TRIGGER_BUTTON_TOTAL_SIZE;
    driver.until("s3_Line", 5);
    const Image& both = *driver.find("Grid_7")->get<Image>();
    const Image& one = *driver.find("Grid_2")->get<Image>();
    EXPECT_NE(both.color, one.color) << "cells meeting both conditions take their own colour";
}

/// With `dialogsClearOfTheMap`, the summing-up's dialogs leave the map whole above them on every screen: taller, they
/// lay over its lower rows.
void chooseTheSite(Driver& driver, bool dialogsClearOfTheMap = false) {
    driver.waitFor([&] { return cubes(driver)->CurrentGameStepInProgress() == 4; }, "the population cubes", 60);
    EXPECT_TRUE(driver.isVisible("S4_Mark"));
    const Ref<GISCubeController> quiz = cubes(driver);
    driver.waitFor([&] { return quiz->ButtonEnabled(); }, "the cubes take touches", 90);
    driver.tap("Cubes_People/Button_8");  // (나): a wrong site only bounces the mark
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("Cubes_People/Button_8"));
    driver.tap("Cubes_People/Button_13");
    driver.until("S4_Bank", 5);
    driver.until("S4_Line", 30);
    EXPECT_GT(driver.find("Grid_13")->get<Image>()->color.a, 0.5f);
    EXPECT_EQ(driver.find("Grid_7")->get<Image>()->color.a, 0) << "only the chosen site stays painted";
    driver.until("SectionChiefDialogPopup", 30);
    EXPECT_NE(driver.text("SectionChiefDialogPopup/Window/Row/Body/Description").find("(라)지역"), String::npos);
    if (dialogsClearOfTheMap) expectClearOfTheCard(driver, "SectionChiefDialogPopup", true);
    driver.until("ManagerDialogPopup", 60);
    EXPECT_EQ(driver.text("ManagerDialogPopup/Window/Row/Body/Title"), "이팀장");
    if (dialogsClearOfTheMap) expectClearOfTheCard(driver, "ManagerDialogPopup", true);
}

/// The income, the rent and the population, to the bank standing on the chosen site.
void playTheThreeConditions(Driver& driver, bool dialogsClearOfTheMap = false) {
    chooseTheIncome(driver);
    chooseTheRent(driver);
    chooseTheSite(driver, dialogsClearOfTheMap);
}

/// How far a text's letters stand out from what lies right round their strokes on the screen now, as a contrast ratio
/// from 1 to 21: of the pixels beside its ink that are not ink themselves, where a halo or the ground under the words
/// shows, the luminance that a quarter of them pass, clear of the strokes' soft edge.
float rimContrast(const Text& text) {
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    const Color ink = text.color;
    const auto inky = [&](int x, int y) {
        const Color pixel = shot.pixel(x, y);
        return std::abs(pixel.r - ink.r) + std::abs(pixel.g - ink.g) + std::abs(pixel.b - ink.b) < 0.5f;
    };
    std::vector<float> rim;
    for (const DrawnShape& shape : DrawnRecord::of(text)) {
        const int left = std::max(1, int(shape.area.x)), right = std::min(shot.width() - 1, int(shape.area.max().x));
        const int bottom = std::max(1, int(shape.area.y)), top = std::min(shot.height() - 1, int(shape.area.max().y));
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) {
                if (inky(x, y)) continue;
                if (inky(x - 1, y) || inky(x + 1, y) || inky(x, y - 1) || inky(x, y + 1))
                    rim.push_back(relativeLuminance(shot.pixel(x, y)));
            }
        }
    }
    if (rim.empty()) return 0;
    std::nth_element(rim.begin(), rim.begin() + rim.size() * 3 / 4, rim.end());
    const float round = rim[rim.size() * 3 / 4], letters = relativeLuminance(ink);
    return (std::max(round, letters) + 0.05f) / (std::min(round, letters) + 0.05f);
}

}  // namespace

// The conditions stand clear of the card, from a small tablet to a wide phone: down at the foot of the screen they lay
// over the first letter of its caption and the map's lower rows.
TEST(M211002030, TheConditionsLeaveTheCardsCaptionAndMapInSight) {
    Driver driver;
    start(driver);
    driver.until("ConditionPopup", 60);
    driver.wait(0.5f);
    expectClearOfTheCard(driver, "ConditionPopup");
    driver.until("DetailPopup", 40);
    driver.wait(0.5f);
    expectClearOfTheCard(driver, "DetailPopup");
}

// The viewfinder that asks for the card shows the map printed on it, where its frame stood empty.
TEST(M211002030, TheViewfinderShowsTheCardsMap) {
    Driver driver;
    driver.launch("m211002030");
    driver.until("은행 입지 선정 카드를 비춰 주세요", 10);
    ASSERT_TRUE(driver.isVisible("Group_MarkerGuide/Frame/Picture"));
    EXPECT_EQ(driver.get<Image>("Group_MarkerGuide/Frame/Picture")->sprite()->emoji, "🗺️");
}

// The catalogue's previews draw the income, rent and population maps and the bank on its site, where a map, a house,
// a walker and a bank stood as emoji.
TEST(M211002030, TheCatalogueDrawsTheThreeMapsAndTheSite) {
    Driver driver;
    expectDrawnPreviews(driver, "m211002030", 4, {{0, ""}, {1, ""}, {2, ""}, {3, ""}});
}

TEST(M211002030, PlaysFromItsMarkerThroughTheFiveStepsToItsExit) {
    Driver driver;
    start(driver);
    listenToTheBriefing(driver);
    playTheThreeConditions(driver, true);
    driver.until("EndPopup", 60);
    // The close popup opens over the end and gives the lesson back.
    driver.tap("Btn_Exit");
    driver.until("Btn_CloseNo", 2);
    driver.tap("Btn_CloseNo");
    EXPECT_TRUE(driver.isVisible("S4_Bank")) << "the bank stays on the map at the end";
    driver.until("Btn_Finish", 60);
    // The end leaves the map and the bank on it in sight: in the middle of the screen it lay over the lower rows.
    driver.wait(0.5f);
    expectClearOfTheCard(driver, "Group_PopupFinish", true);
    driver.tap("Btn_Finish");
    driver.untilScene("Main");
}

// On a small tablet the names of the four sites in their cells came to 4 pixels over the card, where the pupil is to
// find the site named (라), and the values on the cubes to 4 pixels: they are read there now, through to the bank that
// stands on the site, whose sign's word came to 4 pixels too: over the card its sign shows the bank's picture.
TEST(M211002030OnASmallTablet, TheSitesNamesAreLargeEnoughToReadThroughToTheChoice) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    start(driver);
    listenToTheBriefing(driver);
    for (const char* site : {"Site_7", "Site_8", "Site_12", "Site_13"})
        EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Text", site))), 12) << site;
    playTheThreeConditions(driver);
    const Ref<Node> sign = driver.find("S4_Bank")->findDescendant("Sign");
    EXPECT_TRUE(driver.isVisible(sign->findDescendant("Emblem")));
    EXPECT_FALSE(driver.isVisible(sign->findDescendant("Text"))) << "too small yet to read";
}

// On a small tablet the two office workers' portraits carry no words smaller than the pupil reads: the name tag on
// each picture stood 11 pixels high, under the name that the dialog shows beside it.
TEST(M211002030OnASmallTablet, ThePortraitsCarryNoWordsTooSmallToRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    start(driver);
    for (const char* popup : {"SectionChiefDialogPopup", "ManagerDialogPopup"}) {
        driver.until(popup, 30);
        const String face = String(popup) + "/Window/Row/Face";
        ASSERT_TRUE(driver.isVisible(face)) << face;
        const Shared<Texture> picture = driver.get<Image>(face)->sprite();
        if (picture->caption.empty()) continue;
        const float shown = Sight::screenArea(*driver.find(face))->height / picture->paintedSize().y;
        EXPECT_GE(captionInkHeight(*picture) * shown, ScreenCheck::smallestLetters) << picture->caption;
    }
}

// The bank's sign over its door read backward from before the card, its picture after its word: it faces the pupil.
TEST(M211002030, TheBanksSignReadsTheRightWayRound) {
    Driver driver;
    start(driver);
    listenToTheBriefing(driver);
    playTheThreeConditions(driver);
    const Ref<Node> sign = driver.find("S4_Bank")->findDescendant("Sign");
    const auto across = [](Node& node) { return Camera::main()->worldToScreen(node.position()).x; };
    EXPECT_LT(across(*sign->findDescendant("Emblem")), across(*sign->findDescendant("Word")));
}

// On a large tablet the word on the bank's sign showed over the card, seen from above it 11 pixels high: it comes
// only where it reads.
TEST(M211002030, TheBanksWordShowsOnlyWhereItReads) {
    const ScreenSize screen(2048, 1536);
    Driver driver;
    start(driver);
    listenToTheBriefing(driver);
    playTheThreeConditions(driver);
    const Ref<Node> word = driver.find("S4_Bank")->findDescendant("Sign")->findDescendant("Text");
    if (driver.isVisible(word)) EXPECT_GE(letterPixels(*word->get<Text>()), ScreenCheck::smallestLetters);
    EXPECT_TRUE(driver.isVisible(driver.find("S4_Bank")->findDescendant("Emblem")));
}

// On a small tablet, with the card laid farther off and turned, the values on the rent's cubes came to 10 and 11
// pixels, and so did the income's when that step was chosen again: they read there now.
TEST(M211002030OnASmallTablet, TheCubesValuesReadOverACardLaidFartherOff) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    start(driver);
    listenToTheBriefing(driver);
    chooseTheIncome(driver);
    const auto valuesRead = [&](const char* set) {
        driver.wait(1);  // the set's drop
        for (int i = 1; i <= 25; ++i) {
            const String label = formatText("{0}/Button_{1}/Label/Text", set, i);
            ASSERT_TRUE(driver.isVisible(label)) << label;
            EXPECT_GE(letterPixels(*driver.get<Text>(label)), ScreenCheck::smallestLetters) << label;
        }
    };
    driver.waitFor([&] { return cubes(driver)->CurrentGameStepInProgress() == 3; }, "the rent cubes", 40);
    driver.marker("BankCard", 0.6f, 0.4f, 35);
    valuesRead("Cubes_Rental");
    driver.tap("Step_2");
    driver.waitFor([&] { return cubes(driver)->CurrentGameStepInProgress() == 2; }, "the income cubes again", 40);
    valuesRead("Cubes_Income");
}

// The values on the rent's cubes read on the dark blue ones too, from a phone to a small tablet: their navy letters
// stood on the blue of the cube behind them, 2 to 1 against it, where a 5 and a 4 could hardly be told apart.
TEST(M211002030, TheRentsValuesStandOutFromItsBlueCubes) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        start(driver);
        chooseTheIncome(driver);
        driver.waitFor([&] { return cubes(driver)->CurrentGameStepInProgress() == 3; }, "the rent cubes", 40);
        driver.waitFor([&] { return cubes(driver)->ButtonEnabled(); }, "the cubes take touches", 60);
        for (int i = 1; i <= 25; ++i) {
            const String label = formatText("Cubes_Rental/Button_{0}/Label/Text", i);
            ASSERT_TRUE(driver.isVisible(label)) << label;
            EXPECT_GE(rimContrast(*driver.get<Text>(label)), 4.5f) << label << " at " << width << " x " << height;
        }
    }
}

// With the card taken away once the map is up, the map goes with it: the pupil is asked for the card again, where
// the table lay bare under the step menu and the dialogs, and no more once it is back.
TEST(M211002030, TheCardTakenAwayIsAskedForAgain) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    event_task::startWithTheCard(driver, "m211002030", "은행 입지 선정 카드를 비춰 주세요", "BankCard",
                                 "SectionChiefDialogPopup");
    event_task::expectTheCardAskedForAgain(driver, "BankCard", "은행 입지 선정 카드를 다시 비춰 주세요", 3.5f);
}

TEST(M211002030, TheTipSlidesOutOfItsButtonWithoutTakingTouchesAndComesToRestEachTime) {
    Driver driver;
    start(driver);
    driver.tap("Btn_Info");
    driver.wait(0.1f);  // on its way out of the button
    driver.tap("Btn_InfoClose");
    driver.untilHidden("Legend", 2);
    driver.tap("Btn_Info");
    driver.wait(1);
    EXPECT_EQ(driver.find("Legend")->localPosition().y, 90) << "the tip closed at once came to rest before it hid";
}

TEST(M211002030, AStepReachedCanBeChosenAgainOnTheStepMenu) {
    Driver driver;
    start(driver);
    listenToTheBriefing(driver);
    chooseTheIncome(driver);
    chooseTheRent(driver);
    driver.waitFor([&] { return cubes(driver)->CurrentGameStepInProgress() == 4; }, "the population cubes", 60);
    // Back to the rent: the result of the income shows with its line, and the quiz can be solved again.
    driver.tap("Step_3");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("s2_Line"));
    EXPECT_FALSE(driver.isVisible("s3_Line"));
    EXPECT_GT(driver.find("Grid_2")->get<Image>()->color.a, 0.5f);
    chooseTheRent(driver);
    // Back to the briefing, and through the income again.
    driver.waitFor([&] { return cubes(driver)->CurrentGameStepInProgress() == 4; }, "the population cubes", 60);
    driver.tap("Step_1");
    listenToTheBriefing(driver);
    chooseTheIncome(driver);
}

// The briefing chosen again on the step menu just as the income's condition opens starts over alone: the condition,
// asked for as the income began and not yet shown, came up after the step had started again and stayed under the
// briefing's dialogs, whose second lay over its words.
TEST(M211002030, TheBriefingChosenAgainAsTheIncomeBeginsLeavesNoConditionShown) {
    // The condition is asked for about a second into the income, after the popups of the briefing are put away.
    for (int frames = 50; frames <= 75; ++frames) {
        SCOPED_TRACE(formatText("the briefing chosen {0} frames into the income", frames));
        Driver driver;
        start(driver);
        listenToTheBriefing(driver);
        const Ref<task_runner::ProgressMenuController> menu = driver.get<task_runner::ProgressMenuController>();
        driver.waitFor([&] { return menu->CurrentProgressStep() == 2; }, "the income", 40);
        for (int frame = 0; frame < frames; ++frame) driver.step();
        driver.tap("Step_1");
        driver.wait(2.5f);
        ASSERT_FALSE(driver.isVisible("DetailPopup")) << "the income's condition under the briefing";
        ASSERT_TRUE(driver.isVisible("SectionChiefDialogPopup"));
    }
}

// The card laid elsewhere before the income is chosen again on the step menu: its cubes drop onto their own districts
// of the map where it lies now, not where it lay when they first came, off the map and on one another's values.
TEST(M211002030, TheCubesOfAStepChosenAgainStandOnTheirDistrictsOfTheCardWhereverItLies) {
    Driver driver;
    start(driver);
    listenToTheBriefing(driver);
    chooseTheIncome(driver);
    driver.waitFor([&] { return cubes(driver)->CurrentGameStepInProgress() == 3; }, "the rent cubes", 40);
    driver.marker("BankCard", 0.6f, 0.4f, 35);
    driver.tap("Step_2");
    driver.waitFor([&] { return cubes(driver)->CurrentGameStepInProgress() == 2; }, "the income cubes again", 40);
    driver.wait(1);  // the set's drop
    const Ref<Node> map = driver.find("MapContainer");
    for (int i = 1; i <= 25; ++i) {
        const Vec3 at = map->toLocalPoint(driver.find(formatText("Cubes_Income/Button_{0}", i))->position());
        EXPECT_NEAR(at.x, -0.2f + 0.1f * float((i - 1) % 5), 0.01f) << "Button_" << i;
        EXPECT_NEAR(at.z, 0.2f - 0.1f * float((i - 1) / 5), 0.01f) << "Button_" << i;
    }
}

}  // namespace vq::app::m211002030

namespace vq::app::m211002030 {

// At the end the bank on the chosen site shows its sign clear of the values on the cubes round it, on every screen:
// the 10 on the cube in front of it lay over the sign.
TEST(M211002030, TheBanksSignStandsClearOfTheCubesValuesAtTheEnd) {
    Driver driver;
    start(driver);
    listenToTheBriefing(driver);
    playTheThreeConditions(driver);
    driver.until("EndPopup", 60);
    driver.wait(1);
    const Ref<Node> sign = driver.find("S4_Bank")->findDescendant("Sign");
    for (const auto [width, height] :
         {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
        const ScreenSize screen(width, height);
        driver.step();
        Sight::lookAgain();
        const String where = formatText("{0} x {1}", width, height);
        const Ref<Node> emblem = sign->findDescendant("Emblem");
        ASSERT_TRUE(driver.isVisible(emblem)) << where;
        const Rect signArea = *Sight::screenArea(*sign);
        for (int i = 1; i <= 25; ++i) {
            const String value = formatText("Cubes_People/Button_{0}/Label/Text", i);
            if (!driver.isVisible(value)) continue;
            EXPECT_FALSE(Sight::screenArea(*driver.find(value))->overlaps(signArea))
                << driver.text(value) << " of cube " << i << " over the bank's sign, " << where;
        }
    }
}

}  // namespace vq::app::m211002030
