#include <gtest/gtest.h>

#include "lessons/e15/e152002009/naval_battle.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e152002009 {
namespace {

class E152002009 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e152002009");
        driver.until("Btn_Quit");
        driver.marker("Hansan");
        driver.waitFor([&] { return alpha("Sequenceselect") == 1; }, "the menu", 5);
    }

    String narration() { return driver.text("StoryNarrationText"); }
    void untilNarration(int n, float timeout = 60) {
        const String text = story()->narrationText[n];
        driver.waitFor([&] { return narration() == text; }, "narration " + toText(n), timeout);
    }
    Ref<MarkerStory01> story() { return driver.get<MarkerStory01>("Story"); }
    float alpha(const String& group) { return driver.get<CanvasGroup>(group)->alpha(); }
    List<int> litDots() {
        List<int> lit;
        for (int i = 0; i < 3; ++i)
            if (driver.find("Dot_" + toText(i))->activeInHierarchy()) lit.add(i);
        return lit;
    }

    Driver driver;
};

// On a small tablet the islands of the battle are named large enough to read, each name whole on the screen and clear
// of the controls along the top and the narration, with the card where the pupil lays it and with the card taken away:
// they stood 6 to 8 pixels high with the card, and without it as wide as their islands, past the screen's edges and
// under the controls.
TEST(E152002009OnASmallTablet, TheIslandsNamesReadWholeWithTheCardAndWithout) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e152002009");
    driver.until("Btn_Quit");
    driver.marker("Hansan");
    driver.until("Btn_Battle", 5);
    driver.tap("Btn_Battle");
    for (const bool card : {true, false}) {
        SCOPED_TRACE(card ? "with the card" : "without the card");
        if (!card) driver.marker("-");
        driver.wait(3);
        for (const char* island : {"한산도", "통영", "거제도", "견내량"}) {
            SCOPED_TRACE(island);
            const Ref<Node> label = driver.find(formatText("IslandName_{0}/Label", island));
            EXPECT_GE(letterPixels(*driver.get<Text>(formatText("IslandName_{0}/Label/Name/Text", island))), 12);
            EXPECT_EQ(outsideTheScreen(*label), List<String>());
            const std::optional<Rect> area = Sight::screenArea(*label);
            ASSERT_TRUE(area);
            for (const char* control :
                 {"Btn_CloseContent", "Btn_Home", "Btn_CamHome", "Btn_Capture", "Btn_Quit", "StoryNarration"}) {
                const std::optional<Rect> over = Sight::screenArea(*driver.find(control));
                EXPECT_FALSE(over && area->overlaps(*over)) << "under " << control;
            }
        }
    }
}

// The enemy fleet waits in 견내량, the narrow sea between the coast of 통영 and the island of 거제도 that the
// narration names, and the name stands over that water, where it once named an island of its own.
TEST_F(E152002009, TheEnemyWaitsInTheNarrowSeaBetweenTongyeongAndGeoje) {
    driver.tap("Btn_Battle");
    driver.wait(1);
    const Ref<Node> sea = driver.find("ArObject_Hansan");
    const auto at = [&](const String& name) { return sea->toLocalPoint(driver.find(name)->position()); };
    const Vec3 west = at("Island_통영"), east = at("Island_거제도");
    for (const String& place : {String("IslandName_견내량"), String("Wae_0"), String("Wae_1"), String("Wae_2"),
                                String("Wae_3"), String("Wae_4")}) {
        const Vec3 p = at(place);
        EXPECT_GT(p.x, west.x + 1.5f) << place;
        EXPECT_LT(p.x, east.x - 1.5f) << place;
        EXPECT_NEAR(p.z, (west.z + east.z) / 2, 2) << place;
    }
}

// On a 16:10 tablet the third ship's choice comes down level with the attack controls, which wait faded out until the
// battle: a tap on it chooses the ship, where the unseen controls took it.
TEST(E152002009OnATallerTablet, TheThirdShipIsChosenUnderTheWaitingAttackControls) {
    const ScreenSize screen(1280, 800);
    Driver driver;
    driver.launch("e152002009");
    driver.until("Btn_Quit");
    driver.marker("Hansan");
    driver.until("Btn_Ship", 5);
    driver.tap("Btn_Ship");
    driver.waitFor([&] { return driver.get<CanvasGroup>("ShipSelect")->alpha() == 1; }, "the ship choices", 8);
    driver.tap("Btn_Wae");
    const String said = driver.get<MarkerStory01>("Story")->narrationText[5];
    driver.waitFor([&] { return driver.text("StoryNarrationText") == said; }, "the third ship's narration", 5);
    EXPECT_TRUE(driver.isVisible("Ship_Wae"));
}

TEST_F(E152002009, TheShipTourStepsBackAndForthAndAnotherShipStartsAgainAtItsFirstStep) {
    driver.tap("Btn_Ship");
    untilNarration(0, 5);
    EXPECT_TRUE(driver.isVisible("Ship_Panokseon"));
    EXPECT_FALSE(driver.isVisible("Btn_NarBefore"));
    driver.waitFor([&] { return alpha("ShipSelect") == 1; }, "the ship choices", 2);

    driver.tap("Btn_NarNext");
    untilNarration(1, 2);
    EXPECT_TRUE(driver.isVisible("Btn_NarBefore"));
    driver.tap("Btn_NarNext");
    untilNarration(2, 2);
    EXPECT_FALSE(driver.isVisible("Btn_NarNext"));
    EXPECT_EQ(litDots(), List<int>({2}));
    driver.tap("Btn_NarBefore");
    untilNarration(1, 2);
    EXPECT_TRUE(driver.isVisible("Btn_NarNext")) << "going back shows the forward control again";
    driver.tap("Btn_NarBefore");
    untilNarration(0, 2);
    EXPECT_FALSE(driver.isVisible("Btn_NarBefore"));

    driver.tap("Btn_NarNext");
    untilNarration(1, 2);
    driver.tap("Btn_Turtle");
    untilNarration(3, 5);
    EXPECT_EQ(litDots(), List<int>({0}));
    EXPECT_FALSE(driver.isVisible("DotHolder_2")) << "the turtle ship has two steps";
    EXPECT_TRUE(driver.isVisible("Ship_Turtle"));
    EXPECT_FALSE(driver.isVisible("Ship_Panokseon"));
    driver.tap("Btn_NarNext");
    untilNarration(4, 2);
    EXPECT_FALSE(driver.isVisible("Btn_NarNext"));

    driver.tap("Btn_Wae");
    untilNarration(5, 5);
    driver.tap("Btn_NarNext");
    untilNarration(17, 2);
    driver.tap("Btn_NarBefore");
    untilNarration(5, 2);

    // Closing and opening the content again starts at the menu with everything put away.
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    driver.marker("-");
    driver.wait(0.5f);
    driver.marker("Hansan");
    driver.waitFor([&] { return alpha("Sequenceselect") == 1; }, "the menu again", 5);
    for (const char* gone : {"Ship_Wae", "Ship_Turtle", "Ship_Panokseon", "NarSequence", "Fleet", "HagigjinImage"})
        EXPECT_FALSE(driver.isVisible(gone)) << gone;
    EXPECT_EQ(alpha("ShipSelect"), 0);
    EXPECT_EQ(alpha("StoryNarration"), 0);
    EXPECT_EQ(litDots(), List<int>());
    EXPECT_TRUE(driver.find("Dot_0")->active()) << "dot 0 is lit for the next tour";
}

// Out of view the marker's content stays open and its narration reads on; closed in the middle of a narration, its
// words go with it and leave the scan guide clear: they stayed over it.
TEST_F(E152002009, ANarrationEndsWithTheContentNotWithTheMarker) {
    driver.tap("Btn_Ship");
    untilNarration(0, 5);
    driver.marker("-");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("StoryNarrationText")) << "the content stays open out of view";
    EXPECT_FALSE(driver.isVisible("MarkerGuide"));

    driver.marker("Hansan");
    driver.wait(0.5f);
    driver.tap("Btn_CloseContent");
    driver.marker("-");
    driver.until("MarkerGuide", 5);
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("StoryNarrationText"));
    EXPECT_FALSE(driver.get<AudioSource>("Story")->isPlaying());
}

TEST_F(E152002009, TheBattleFormsTheCraneWingFiresChargesAndEndsAtTheHomeControl) {
    const auto fleet = driver.get<Animator>("Fleet");
    driver.tap("Btn_Battle");
    EXPECT_TRUE(ArCamZoomRotation::Instance()->IsClampedRotAngle);
    untilNarration(13, 5);
    EXPECT_TRUE(driver.isVisible("Fleet"));
    untilNarration(19);
    EXPECT_EQ(fleet->state().name, "Take 001");
    untilNarration(8);
    EXPECT_TRUE(driver.isVisible("Character_Plan"));
    driver.until("Btn_Hakikjin", 60);
    untilNarration(20, 1);

    driver.tap("Btn_Hakikjin");
    untilNarration(18, 2);
    EXPECT_TRUE(driver.isVisible("Character_Order"));
    untilNarration(21);
    EXPECT_GE(fleet->state().normalizedTime, 0.4f);
    driver.until("HagigjinImage", 30);
    driver.untilHidden("HagigjinImage", 6);
    untilNarration(22, 2);
    driver.waitFor([&] { return alpha("AttackRush") == 1; }, "the attack controls", 1);
    EXPECT_FALSE(driver.get<Button>("Btn_Rush")->interactable) << "the charge waits for the cannon";
    EXPECT_TRUE(driver.isVisible("AttackHint"));
    driver.until("FireAttackPanel", 30);

    driver.tap("Btn_Attack");
    untilNarration(9, 2);
    EXPECT_FALSE(driver.isVisible("AttackHint"));
    EXPECT_FALSE(driver.isVisible("FireAttackPanel"));
    driver.waitFor([&] { return driver.get<Button>("Btn_Rush")->interactable; }, "the charge control", 30);
    EXPECT_TRUE(driver.isVisible("RushHint"));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(driver.isVisible("Fire_" + toText(i)));

    driver.tap("Btn_Rush");
    untilNarration(10, 2);
    EXPECT_FALSE(driver.isVisible("Fire_0")) << "the ships' fires go out for the charge";
    driver.waitFor([&] { return fleet->state().name == "Take 003"; }, "the charge", 30);
    driver.until("Blaze", 30);
    untilNarration(11, 30);
    EXPECT_TRUE(driver.isVisible("Character_Victory"));
    untilNarration(23, 60);

    driver.tap("Btn_Home");
    driver.waitFor([&] { return alpha("Sequenceselect") == 1; }, "the menu", 2);
    EXPECT_FALSE(ArCamZoomRotation::Instance()->IsClampedRotAngle);
    for (const char* gone : {"Fleet", "Blaze", "Character_Victory", "Btn_Hakikjin"})
        EXPECT_FALSE(driver.isVisible(gone)) << gone;
    EXPECT_EQ(alpha("AttackRush"), 0);
}

// Random play went home while the crane-wing control waited, and took the ship tour: the control stayed, on the ship
// choices.
TEST_F(E152002009, HomeTakesTheWaitingCraneWingControlAlong) {
    driver.tap("Btn_Battle");
    driver.until("Btn_Hakikjin", 60);
    driver.tap("Btn_Home");
    driver.waitFor([&] { return alpha("Sequenceselect") == 1; }, "the menu", 2);
    EXPECT_FALSE(driver.isVisible("Btn_Hakikjin"));
    driver.tap("Btn_Ship");
    driver.waitFor([&] { return alpha("ShipSelect") == 1; }, "the ship choices", 5);
    EXPECT_FALSE(driver.isVisible("Btn_Hakikjin"));
}

// Random play went home while the cannon's control waited with its touch hint and the fire panel behind it, and took
// the ship tour: the hint and the panel stayed over the ship choices. So did the charge's hint after the cannon fired.
TEST(E152002009Home, TakesTheBattlesHintsAndFirePanelAlong) {
    for (const bool fired : {false, true}) {
        SCOPED_TRACE(fired ? "after the cannon" : "before the cannon");
        Driver driver;
        driver.launch("e152002009");
        driver.until("Btn_Quit");
        driver.marker("Hansan");
        driver.until("Btn_Battle", 5);
        driver.tap("Btn_Battle");
        driver.until("Btn_Hakikjin", 60);
        driver.tap("Btn_Hakikjin");
        driver.until("AttackHint", 60);
        driver.until("FireAttackPanel", 30);
        if (fired) {
            driver.tap("Btn_Attack");
            driver.until("RushHint", 30);
            driver.until("FireAttackPanel", 30);
        }
        driver.tap("Btn_Home");
        driver.until("Btn_Ship", 5);
        driver.tap("Btn_Ship");
        driver.waitFor([&] { return driver.get<CanvasGroup>("ShipSelect")->alpha() == 1; }, "the ship choices", 5);
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.wait(0.5f);
        for (const char* gone : {"AttackHint", "RushHint", "FireAttackPanel"})
            EXPECT_FALSE(driver.isVisible(gone)) << gone;
    }
}

TEST_F(E152002009, TheEndingControlAloneEndsTheBattleFromTheFormation) {
    driver.tap("Btn_Battle");
    driver.until("Btn_Hakikjin", 60);
    driver.tap("Btn_Hakikjin");
    untilNarration(18, 2);
    story()->OnClickContentEndBtn();
    driver.until("Blaze", 2);
    untilNarration(11, 30);
    driver.wait(20);
    EXPECT_FALSE(driver.isVisible("HagigjinImage")) << "the formation was stopped";
}

TEST_F(E152002009, TheCraneFramesEndOnTheLastFrameOfAnyListAndARunStartsAgainFromTheSecond) {
    const auto crane = driver.get<CraneAnimation>("HagigjinImage");
    const auto image = driver.get<Image>("HagigjinImage");
    const List<Shared<Texture>> frames = crane->imageArray;
    ASSERT_EQ(frames.size(), 34);
    crane->imageArray = {frames[0], frames[1], frames[2], frames[3], frames[4]};  // fewer than the usual 34
    driver.find("HagigjinImage")->show();
    driver.wait(0.35f);
    EXPECT_EQ(image->sprite(), frames[3]);
    driver.wait(0.5f);
    EXPECT_EQ(image->sprite(), frames[4]) << "the run ends on the list's last frame";
    EXPECT_EQ(crane->index, 0);
    EXPECT_TRUE(crane->OneTime);

    driver.find("HagigjinImage")->hide();
    driver.find("HagigjinImage")->show();
    driver.wait(0.15f);
    EXPECT_EQ(image->sprite(), frames[1]) << "the next run starts again";
}

TEST_F(E152002009, TheSeaFollowsTheMarkerAndTheHintBlinksWithoutTakingTouches) {
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Sea"));
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Sea"));
    EXPECT_EQ(alpha("Sequenceselect"), 1) << "the content stays open";
    driver.marker("Hansan");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Sea"));

    const auto hint = driver.get<CanvasGroup>("AttackHint");
    hint->setAlpha(0.5f);
    driver.find("AttackHint")->show();
    driver.wait(0.4f);
    EXPECT_LT(hint->alpha(), 0.2f) << "it fades down first";
    EXPECT_FALSE(hint->blocksRaycasts);
    driver.wait(0.6f);
    EXPECT_GT(hint->alpha(), 0.2f) << "and comes back up";
}

/// While a talker shows beside the narration, the controls along the top stay free to touch, at every aspect from a 4:3
/// tablet to a 21:9 phone: the camera-home control puts the view back to its home placement.
class E152002009OnEveryScreen : public E152002009, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        driver.checksScreen = Driver::ScreenChecks::Always;
        E152002009::SetUp();
    }
    const ScreenSize screen{GetParam().first, GetParam().second};
};

TEST_P(E152002009OnEveryScreen, TheCameraHomeControlStaysFreeWhileATalkerShows) {
    const auto camera = ArCamZoomRotation::Instance();
    driver.tap("Btn_Battle");
    untilNarration(8);
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("Character_Plan"));
    ASSERT_EQ(camera->x, 0) << "the battle placement";
    driver.tap("Btn_CamHome");
    EXPECT_EQ(camera->x, -30) << "the home placement";
    EXPECT_TRUE(driver.isVisible("Character_Plan"));

    driver.until("Btn_Hakikjin", 60);
    driver.tap("Btn_Hakikjin");
    untilNarration(18, 2);
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("Character_Order"));
    driver.tap("Btn_CamHome");  // a tap on a covered control fails
}

INSTANTIATE_TEST_SUITE_P(Screens, E152002009OnEveryScreen,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720),
                                         std::pair(2400, 1080)));

// With the card taken away in the ship tour, the content stays before the orbit camera at its home placement: the ship
// stands in the middle of the screen, clear of the step bar and the narration, where the camera looked at a point high
// over the sea and the ship lay under them.
TEST_F(E152002009, OutOfTheCardsViewTheShipStandsClearOfTheStepBarAndTheNarration) {
    driver.tap("Btn_Ship");
    untilNarration(0);
    driver.marker("-");
    driver.wait(2);
    const std::optional<Rect> ship = Sight::screenArea(*driver.find("Ship_Panokseon/Hull"));
    ASSERT_TRUE(ship);
    for (const char* panel : {"Dots", "StoryNarration"}) {
        const std::optional<Rect> area = Sight::screenArea(*driver.find(panel));
        ASSERT_TRUE(area) << panel;
        EXPECT_FALSE(ship->overlaps(*area)) << panel;
    }
    driver.tap("Btn_Turtle");
    driver.tap("Btn_Panokseon");
    driver.wait(1);
    EXPECT_EQ(Sight::screenArea(*driver.find("Ship_Panokseon/Hull")), ship) << "the home placement";
}

// With the card on the desk the ships of the tour lay a few pixels long, seen from their sterns as a narrow stack of
// rectangles. Each now stands large on every screen, turned to show its side with its decks, roof or sail, and clear of
// the step bar and the narration.
TEST(E152002009OnEveryScreen, WithTheCardTheToursShipsReadAsShips) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int height) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("e152002009");
        driver.until("Btn_Quit");
        driver.marker("Hansan");
        driver.until("Btn_Ship", 5);
        driver.tap("Btn_Ship");
        for (const char* ship : {"Panokseon", "Turtle", "Wae"}) {
            SCOPED_TRACE(ship);
            driver.tap(String("Btn_") + ship);
            driver.wait(1.5f);
            const std::optional<Rect> hull = Sight::screenArea(*driver.find(String("Ship_") + ship + "/Hull"));
            ASSERT_TRUE(hull);
            EXPECT_GT(hull->width, 0.25f * height) << "its length on the screen";
            EXPECT_GT(hull->width, 0.6f * hull->height) << "seen along its side, its mast standing over it";
            for (const char* panel : {"Dots", "StoryNarration"}) {
                const std::optional<Rect> area = Sight::screenArea(*driver.find(panel));
                ASSERT_TRUE(area) << panel;
                EXPECT_FALSE(hull->overlaps(*area)) << panel;
            }
        }
    });
}

}  // namespace
}  // namespace vq::app::e152002009
