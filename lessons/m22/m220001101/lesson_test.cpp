#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/render/drawn_record.h"

#include "lessons/m22/m220001101/laboratory.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/open_mouth.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/signs_in_walls.h"

namespace vq::app::m220001101 {
namespace {

/// Looks at it until the ring has filled.
void choose(Driver& driver, const String& name) {
    driver.gaze(name);
    driver.wait(2.1f);
}

/// From the launch, with the mode chosen by its button, to the title.
void toTheTitle(Driver& driver, const char* mode) {
    driver.launch("m220001101");
    driver.wait(0.5f);
    driver.tap(mode);
    driver.wait(1.5f);
}

/// From the launch in the mode of its button past the title, the welcome skipped by gaze, to the water step opened
/// at the bottle; the eyes rest still on the way, choosing nothing.
void toTheWaterStep(Driver& driver, const char* mode) {
    toTheTitle(driver, mode);
    driver.tap("Btn_TitleStart");
    driver.until("Btn_Skip1", 30);
    choose(driver, "Btn_Skip1");
    driver.holdStill(6);
    choose(driver, "Btn_Bottle");
}

/// On the screen, from the mode choice past the title to the first room, the welcome skipped.
void skipTheWelcomeOnTheScreen(Driver& driver) {
    driver.tap("Btn_Screen");
    driver.wait(1.5f);
    driver.tap("Btn_TitleStart");
    driver.wait(1.5f);
    driver.tap("Btn_Skip1");
}

/// From it, the head turns from side to side and up and down by steps, and back; the screen is checked at each.
void lookAround(Driver& driver, const String& from) {
    driver.gaze(from);
    for (int pitch = -20; pitch <= 20; pitch += 10) {
        for (int yaw = -30; yaw <= 30; yaw += 10) {
            driver.turn(float(yaw), float(pitch));
            driver.checkScreen();
            driver.turn(float(-yaw), float(-pitch));
        }
    }
}

/// With the eyes still between, the pipette chosen to drop the solutions, then the close look at the tubes.
void dropAndZoom(Driver& driver) {
    driver.holdStill(6);
    choose(driver, "Btn_Pipette");
    driver.wait(1.5f);
    driver.holdStill(6);
    choose(driver, "Btn_Zoom");
    driver.wait(1.5f);
}

/// The first room from the bottle to the zoomed tubes, whose labels the quiz asks for.
void playToTheLabels(Driver& driver) {
    EXPECT_TRUE(driver.find("Btn_Bottle")->activeInHierarchy());
    choose(driver, "Btn_Bottle");
    EXPECT_TRUE(driver.find("Btn_WaterDone")->activeInHierarchy());  // with a gyroscope the water step waits
    choose(driver, "Btn_WaterDone");
    EXPECT_TRUE(driver.find("Btn_Bag")->activeInHierarchy());
    driver.turn(160, 0);  // the bag behind: the arrow at the edge points to it
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("Tip_Bag"));
    driver.turn(-160, 0);
    driver.holdStill(6);
    choose(driver, "Btn_Bag");
    driver.wait(1.5f);
    EXPECT_TRUE(driver.find("DropLabels")->activeInHierarchy());
    dropAndZoom(driver);
    EXPECT_EQ(driver.find("Tube_1")->layer(), 9);
    driver.holdStill(6);
}

/// From the title, by gaze, past the welcome skipped to the zoomed tubes, whose labels the quiz asks for; the eyes
/// rest still on the way, choosing nothing.
void fromTheTitleToTheLabels(Driver& driver) {
    driver.holdStill(6);
    choose(driver, "Btn_TitleStart");
    driver.until("Btn_Skip1", 30);
    choose(driver, "Btn_Skip1");
    driver.holdStill(6);
    playToTheLabels(driver);
}

/// Sets each of the three labels on the tube of the same number.
void labelEachTubeInTurn(Driver& driver) {
    for (const int tube : {0, 1, 2}) {
        choose(driver, formatText("Btn_PostIt_{0}", tube));
        choose(driver, formatText("Btn_Place_{0}", tube));
    }
}

/// Plays the laboratory by gaze, on the screen or in the viewer.
class Laboratory : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // In the viewer no two buttons meet as the eyes see them, also where they stand at different depths.
        if (viewer()) driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("m220001101");
        driver.tap(viewer() ? "Btn_Viewer" : "Btn_Screen");
        driver.wait(1.5f);
        EXPECT_EQ(Ar::mode(), viewer() ? ViewMode::ViewerVr : ViewMode::HandheldVr);
        EXPECT_TRUE(driver.isVisible(viewer() ? "ContentHMD" : "Content3D"));
        driver.holdStill(6);
        choose("Btn_TitleStart");
        driver.wait(1.5f);
        driver.holdStill(6);  // the introduction plays meanwhile
    }

    bool viewer() const { return GetParam(); }
    Manager_m220001101& lab() { return *driver.get<Manager_m220001101>(); }

    void choose(const String& name) { m220001101::choose(driver, name); }

    void shown(const String& name) { EXPECT_TRUE(driver.find(name)->activeInHierarchy()) << name; }

    /// The first room from the bottle to the open door.
    void playFirstRoom() {
        playToTheLabels(driver);
        // A sideways tilt over the tubes leans them, and a level head sets them straight.
        driver.turn(0, -20, 30);
        driver.wait(2);
        EXPECT_GT(driver.find("Tubes")->localRotation().z, 0.1f);
        shown("TiltSign");
        driver.turn(0, 0, -30);
        driver.wait(0.5f);
        EXPECT_EQ(driver.find("Tubes")->localRotation(), Quat::identity);
        EXPECT_FALSE(driver.find("TiltSign")->active());
        driver.turn(0, 20);

        // Two labels swapped first: the check finds the wrong one.
        for (const auto [postIt, place] : {std::pair{0, 0}, {1, 1}, {2, 2}}) {
            choose(formatText("Btn_PostIt_{0}", postIt));
            shown(formatText("Pointer_{0}", postIt));
            // The door's button stands clear of the tubes' places before it.
            if (postIt == 0) lookAround(driver, "Btn_Place_1");
            choose(formatText("Btn_Place_{0}", place));
        }
        EXPECT_EQ(lab().mission01GlassTopAttachedPostItIndexs, (List<int>{0, 1, 2}));
        choose("Btn_Check");
        shown("QuizWrong");
        choose("Btn_QuizWrong");
        // Holding nothing, a place gives its label back; holding one, another place swaps them.
        choose("Btn_Place_0");
        EXPECT_EQ(lab().mission01QuizSelected, 0);
        choose("Btn_Place_1");
        EXPECT_EQ(lab().mission01QuizSelected, 1);
        choose("Btn_Place_0");
        EXPECT_EQ(lab().mission01GlassTopAttachedPostItIndexs, (List<int>{1, 0, 2}));
        EXPECT_EQ(driver.find("NoteText_1")->parent(), driver.find("PlacedNote_0"));
        choose("Btn_Check");
        shown("QuizCorrect");
        driver.holdStill(6);
        choose("Btn_QuizCorrect");
        shown("AnalysisText");
        driver.wait(4);
        driver.holdStill(6);
        choose("Btn_SkipAnalysis");  // straight to the last parts
        driver.wait(5.5f);
        EXPECT_TRUE(lab().isClearMission01);
        shown("NextRoom");
        driver.holdStill(6);
        choose("Btn_Door");
        driver.wait(3.5f);
        EXPECT_EQ(lab().SceneState, Scene_State_m220001101::Mission02);
    }

    /// In the second room, past its opening, with the bag opened.
    void openTheBag() {
        choose("Btn_Skip2");
        driver.waitFor([&] { return driver.find("Btn_Bag2")->activeInHierarchy(); }, "the bag", 10);
        choose("Btn_Bag2");
        driver.wait(1.5f);
    }

    Driver driver;
};

TEST_P(Laboratory, BothRoomsArePlayedToTheirEndAndLeadBackToAFreshFirstRoom) {
    playFirstRoom();
    EXPECT_FALSE(driver.find("Env_Mission01")->activeInHierarchy());
    driver.holdStill(6);
    openTheBag();

    // Quiz 0, yellow: a wrong glass first, then the one with potassium iodide.
    EXPECT_EQ(lab().Mission02QuizTitleText->text(), "<color=#D9A800FF>노란색</color> 앙금을 만들어 보세요");
    driver.holdStill(6);
    choose("Btn_Bottle2");
    shown("WaterLabel");
    lookAround(driver, "Btn_Glass_1");  // the door's button stands clear of the glasses' before it
    choose("Btn_Glass_2");
    shown("Solution_1");
    driver.wait(1.5f);
    EXPECT_EQ(lab().Mission02QuizWrongText->text(), "검은색 앙금이 생겼어요. 다른 비커를 골라 볼까요?");
    EXPECT_TRUE(driver.find("Precipitate_2")->activeInHierarchy());
    choose("Btn_Retry");
    for (const auto [quiz, glass] : {std::pair{0, 1}, {1, 2}, {2, 0}}) {
        EXPECT_EQ(lab().mission02QuizIndex, quiz);
        choose("Btn_Bottle2");
        choose(formatText("Btn_Glass_{0}", glass));
        driver.wait(1.5f);
        shown("Answer");
        shown(formatText("Precipitate_{0}", glass));
        choose("Btn_Obtain");
        shown(formatText("Paint_{0}", quiz));
    }
    EXPECT_EQ(lab().Mission02QuizAnswerColorText->text(), "파란색 앙금");
    shown("Btn_Coloring");
    shown("AllColorsPopup");
    driver.holdStill(6);

    // A colour reopened: a right answer shows the card, and nothing to obtain.
    choose("Btn_Color_0");
    EXPECT_EQ(lab().mission02QuizIndex, 0);
    choose("Btn_Bottle2");
    choose("Btn_Glass_1");
    driver.wait(1.5f);
    shown("Answer");
    EXPECT_FALSE(driver.find("Btn_Obtain")->activeInHierarchy());

    choose("Btn_Coloring");
    driver.wait(9);
    shown("CompletePopup");
    EXPECT_EQ(driver.find("Decal_0")->localScale(), Vec3::one);
    driver.holdStill(6);
    if (viewer()) {
        choose("Btn_Home");  // Home from the second room also lands in a fresh first one
    } else {
        choose("Btn_Door2");
        shown("ReturnPopup");
        choose("Btn_ReturnOK");
    }
    driver.wait(3);
    EXPECT_FALSE(driver.find("Env_Mission02")->activeInHierarchy());
    EXPECT_FALSE(driver.find("Btn_Bag")->activeInHierarchy());
    EXPECT_FALSE(driver.find("Decal_0")->activeInHierarchy());
    EXPECT_EQ(lab().SceneState, Scene_State_m220001101::Mission01);
    EXPECT_FALSE(lab().isClearMission01);
    shown("Btn_Leave");
    choose("Btn_Leave");
    driver.untilScene("Main");
}

/// The tubes' numbers during the labels' quiz, and what each tube shows once the analysis has ended, stand clear of
/// the tubes and of one another: one label of the three numbers lay over the tubes' middles, and the three results
/// below the tubes on one another, on the sediments and on the table's label.
TEST_P(Laboratory, TheTubesNumbersAndResultsStandClearOfTheTubes) {
    const auto apart = [&](const String& one, const String& other) {
        const std::optional<Rect> a = Sight::screenArea(*driver.find(one));
        const std::optional<Rect> b = Sight::screenArea(*driver.find(other));
        ASSERT_TRUE(a && b) << one << " or " << other << " is not in view";
        EXPECT_FALSE(a->overlaps(*b)) << one << " lies on " << other;
    };
    playToTheLabels(driver);
    driver.gaze("Tube_1");
    driver.wait(0.2f);
    for (int number = 0; number < 3; ++number) {
        const String label = formatText("AnalysisLabel_{0}", number);
        EXPECT_TRUE(driver.isVisible(label)) << label;
        for (int tube = 0; tube < 3; ++tube) apart(label, formatText("TubeGlass_{0}", tube));
    }

    for (const auto [postIt, place] : {std::pair{1, 0}, {0, 1}, {2, 2}}) {
        choose(formatText("Btn_PostIt_{0}", postIt));
        choose(formatText("Btn_Place_{0}", place));
    }
    choose("Btn_Check");
    choose("Btn_QuizCorrect");
    driver.wait(4);
    driver.holdStill(6);
    choose("Btn_SkipAnalysis");
    driver.wait(5.5f);
    driver.gaze("Tube_1");
    driver.wait(0.2f);
    for (int result = 0; result < 3; ++result) {
        const String plate = formatText("Highlight_Tube_{0}/Plate", result);
        EXPECT_TRUE(driver.isVisible(plate)) << plate;
        for (int tube = 0; tube < 3; ++tube) apart(plate, formatText("TubeGlass_{0}", tube));
        for (int other = result + 1; other < 3; ++other) apart(plate, formatText("Highlight_Tube_{0}/Plate", other));
        apart(plate, "TubeLabel");
    }
}

/// After a wrong glass, the replay button on the quiz's board stands above the table as the pupil looks at it, where
/// the bag before it hid its words.
TEST_P(Laboratory, TheReplayButtonStandsClearOfTheBag) {
    playFirstRoom();
    driver.holdStill(6);
    openTheBag();
    choose("Btn_Bottle2");
    choose("Btn_Glass_2");
    driver.wait(1.5f);
    driver.gaze("Btn_Retry");
    driver.wait(0.2f);
    const Rect bag = *Sight::screenArea(*driver.find("BagModel2"));
    for (const char* part : {"Btn_Retry", "Btn_Retry/Caption"}) {
        EXPECT_TRUE(driver.isVisible(part)) << part;
        EXPECT_FALSE(bag.overlaps(*Sight::screenArea(*driver.find(part)))) << part << " lies behind the bag";
    }
    choose("Btn_Retry");
    EXPECT_FALSE(driver.find("Btn_Retry")->activeInHierarchy());
}

/// On the screen, where a picture's pixels lie where the main camera puts them.
class LaboratoryOnTheScreen : public Laboratory {};

/// Each quiz's precipitate shows its colour in the glass that the pupil chose, plainly unlike the glass beside it:
/// inside a blue liquid the yellow, the black and the blue precipitates all looked like the other glasses' water.
TEST_P(LaboratoryOnTheScreen, EachPrecipitateShowsItsColourInItsGlass) {
    playFirstRoom();
    driver.holdStill(6);
    openTheBag();
    // The front of the glass's bottom, where the precipitate settles, as the picture shows it.
    const auto bottom = [&](const Bitmap& picture, int glass) {
        const Vec3 front = driver.find(formatText("Precipitate_{0}", glass))->position() + Vec3(0, 0, -0.1f);
        const Vec2 at = Camera::main()->worldToScreen(front).xy();
        return picture.pixel(int(at.x), int(at.y));
    };
    for (const auto [glass, beside] : {std::pair{1, 0}, {2, 1}, {0, 1}}) {
        SCOPED_TRACE(formatText("glass {0}", glass));
        choose("Btn_Bottle2");
        choose(formatText("Btn_Glass_{0}", glass));
        driver.wait(1.5f);
        shown("Answer");
        driver.gaze(formatText("GlassModel_{0}", glass));
        driver.wait(0.2f);
        const Bitmap picture = Display::screenshot();
        const Color with = bottom(picture, glass), without = bottom(picture, beside);
        EXPECT_GT(std::abs(with.r - without.r) + std::abs(with.g - without.g) + std::abs(with.b - without.b), 0.3f)
            << "the precipitate looks " << with.r << ", " << with.g << ", " << with.b << " beside " << without.r << ", "
            << without.g << ", " << without.b;
        choose("Btn_Obtain");
    }
}

/// The second room's glasses are open at the top: seen from above, each solution shows through its mouth, where a milky
/// lid lay over it.
TEST_P(LaboratoryOnTheScreen, TheSecondRoomsGlassesAreOpenAtTheTop) {
    playFirstRoom();
    driver.holdStill(6);
    openTheBag();
    driver.gaze("GlassModel_1");
    driver.wait(0.5f);
    for (const char* glass : {"GlassModel_0", "GlassModel_1", "GlassModel_2"}) expectOpenAtTheTop(driver, glass);
}

INSTANTIATE_TEST_SUITE_P(Screen, LaboratoryOnTheScreen, testing::Values(false));

// On a tablet without a gyroscope, by touch: the skip, the door before the mission's end, the bottle straight to the
// bag, and Home.
TEST(M220001101, ByTouchWithoutAGyroscopeTheBottleLeadsStraightToTheBag) {
    Driver driver;
    Device::profile().gyroscope = false;
    driver.launch("m220001101");
    skipTheWelcomeOnTheScreen(driver);
    EXPECT_TRUE(driver.isVisible("Btn_Bottle"));
    EXPECT_FALSE(driver.isVisible("ArrowGroup_Bottle"));  // the bottle is in view

    driver.tap("Btn_Door");
    EXPECT_TRUE(driver.isVisible("FinishFirst"));
    driver.tap("Btn_FinishClose");
    EXPECT_FALSE(driver.isVisible("FinishFirst")) << "closed, rather than left over the door button that comes back";
    EXPECT_FALSE(driver.isVisible("Btn_Door"));
    driver.wait(3.2f);
    EXPECT_TRUE(driver.isVisible("Btn_Door"));

    driver.tap("Btn_Bottle");
    EXPECT_FALSE(driver.find("Popup_Water")->activeInHierarchy());
    EXPECT_TRUE(driver.isVisible("Btn_Bag"));
    EXPECT_EQ(driver.get<AudioSource>("Voice")->clip()->name(), "N2");  // "1" was never said

    driver.tap("Btn_Home");
    driver.wait(1.5f);
    const auto& lab = *driver.get<Manager_m220001101>();
    EXPECT_EQ(lab.SceneState, Scene_State_m220001101::Mission01);
    EXPECT_FALSE(driver.find("Btn_Bag")->activeInHierarchy());
    EXPECT_TRUE(driver.find("Btn_Door")->activeInHierarchy());
    driver.tap("Btn_Leave");
    driver.untilScene("Main");
}

// Home touched while the tubes' zoom is offered: the fresh first room offers no zoom, which would bring the labels'
// quiz up at its bottle step, behind the welcome and its skip button.
TEST(M220001101, HomeWhileTheZoomIsOfferedLeavesNoZoomInTheFreshRoom) {
    Driver driver;
    driver.launch("m220001101");
    skipTheWelcomeOnTheScreen(driver);
    for (const char* step : {"Btn_Bottle", "Btn_WaterDone", "Btn_Bag", "Btn_Pipette"}) {
        driver.until(step, 10);
        driver.tap(step);
    }
    driver.until("Btn_Zoom", 10);
    driver.tap("Btn_Home");
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("Btn_Skip1")) << "a fresh first room";
    EXPECT_FALSE(driver.find("Btn_Zoom")->activeInHierarchy());
    driver.until("Btn_Bottle", 10);
    EXPECT_FALSE(driver.find("Btn_Zoom")->activeInHierarchy());
    EXPECT_FALSE(driver.find("QuizPopup")->activeInHierarchy());
}

TEST(M220001101, TheArrowHidesForWhatIsInViewAndSitsAtTheEdgeForWhatIsNot) {
    Indicator_m220001101 arrow;
    arrow.Offset = 0.1f;
    arrow.MaxX = 500;
    arrow.MaxY = 300;
    arrow.halfX = 250;
    arrow.halfY = 150;
    struct Case {
        Vec3 view;
        bool shown;
        Vec2 at;
    };
    for (const Case each :
         {Case{{0.5f, 0.5f, 2}, false, {}}, Case{{1.05f, 0.5f, 2}, false, {}}, Case{{1.3f, 0.5f, 2}, true, {500, 0.5f}},
          Case{{-0.4f, -0.2f, 2}, true, {-500, -300}}, Case{{0.5f, 0.5f, -2}, true, {500, 0.5f}}}) {
        const auto placing = arrow.place(each.view);
        EXPECT_EQ(placing.shown, each.shown) << each.view.x;
        if (each.shown) EXPECT_EQ(placing.at, each.at) << each.view.x;
    }
    // Behind the viewer, a target right of halfX in view units is taken as lying to the left.
    EXPECT_EQ(arrow.place({600, 0.2f, -1}).at, Vec2(-500, 0.8f));
}

/// The arrows wait for their steps: none lies under the mode choice on a 4:3 or 16:10 tablet, and the first room
/// begins with the bottle's alone.
TEST(M220001101OnTablets, EachArrowWaitsForItsStep) {
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 800)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("m220001101");
        driver.wait(0.5f);
        skipTheWelcomeOnTheScreen(driver);
        for (const char* arrow : {"Arrow_Bag", "Arrow_PostIt", "Arrow_Door"}) {
            EXPECT_FALSE(driver.find(arrow)->activeInHierarchy()) << arrow << " at " << width;
        }
        EXPECT_TRUE(driver.find("Arrow_Bottle")->activeInHierarchy()) << width;
        driver.tap("Btn_Leave");
        driver.untilScene("Main");
    }
}

/// The title board's words read on a small tablet, on its screen and in each eye of its viewer.
TEST(M220001101OnTablets, TheTitleBoardReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"Btn_Screen", "Btn_Viewer"}) {
        SCOPED_TRACE(mode);
        Driver driver;
        toTheTitle(driver, mode);
        const char* how = String(mode) == "Btn_Viewer" ? "ContentHMD" : "Content3D";
        for (const char* text : {"TitleHeading", how, "Btn_TitleStart/Caption/Text", "Btn_TitleQuit/Caption/Text"})
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    }
}

/// In the first room, on a small tablet's screen and in each eye of its viewer, the welcome's skip button, the door's
/// button, the sign above the door and what the door says before the experiment is done read from the bench.
TEST(M220001101OnTablets, TheFirstRoomsSignsAndButtonsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"Btn_Screen", "Btn_Viewer"}) {
        SCOPED_TRACE(mode);
        Driver driver;
        toTheTitle(driver, mode);
        driver.tap("Btn_TitleStart");
        driver.until("GuideNext", 30);
        for (const char* text : {"Btn_Skip1/Caption/Text", "GuideNext/Plate/Text", "Btn_Door/Caption/Text"}) {
            driver.gaze(driver.find(text)->parent()->parent());
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
        }
        // The door before the first experiment is done asks to finish it first.
        driver.holdStill(6);
        driver.gaze("Btn_Door");
        driver.wait(2.1f);
        driver.until("FinishFirst", 5);
        for (const char* text : {"FinishText", "Btn_FinishClose/Caption/Text"})
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    }
}

/// On a small tablet's screen and in each eye of its viewer, the water step's words and its done button read as the
/// pupil looks at them from the bench.
TEST(M220001101OnTablets, TheWaterStepReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"Btn_Screen", "Btn_Viewer"}) {
        SCOPED_TRACE(mode);
        Driver driver;
        toTheWaterStep(driver, mode);
        driver.until("Btn_WaterDone", 5);
        driver.gaze("Popup_Water");
        driver.wait(1);
        for (const char* text : {"WaterText", "Btn_WaterDone/Caption/Text"})
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    }
}

/// On a small tablet's and a laptop's screen and in each eye of their viewer, the tubes' numbers on the bench read as
/// the pupil looks down at them for the drop, where they stood 6 to 9 pixels high, and so does the line that names the
/// beakers above them, where it stood 8 pixels high.
/// So do the test tubes' numbers that take the beakers' place for the labels' quiz.
class TubesNumbers : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TubesNumbers, ReadAtTheDrop) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    for (const char* mode : {"Btn_Screen", "Btn_Viewer"}) {
        SCOPED_TRACE(mode);
        Driver driver;
        toTheWaterStep(driver, mode);
        choose(driver, "Btn_WaterDone");
        driver.holdStill(6);
        choose(driver, "Btn_Bag");
        driver.wait(1.5f);
        ASSERT_TRUE(driver.find("DropLabels")->activeInHierarchy());
        driver.gaze("DropLabel_1");
        driver.wait(0.5f);
        for (const char* text : {"DropLabel_0", "DropLabel_1", "DropLabel_2", "TubeLabel"}) {
            ASSERT_TRUE(driver.isVisible(text)) << text;
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
        }
        // The tubes' numbers in the beakers' place, once the tubes are zoomed for their labels.
        driver.holdStill(6);
        choose(driver, "Btn_Pipette");
        driver.wait(1.5f);
        driver.holdStill(6);
        choose(driver, "Btn_Zoom");
        driver.wait(1.5f);
        driver.gaze("AnalysisLabel_1");
        driver.wait(0.5f);
        for (const char* text : {"AnalysisLabel_0", "AnalysisLabel_1", "AnalysisLabel_2"}) {
            ASSERT_TRUE(driver.isVisible(text)) << text;
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
        }
    }
}

/// The water tank, the beakers for the drop and the test tubes are open at the top: seen from above, what each holds
/// shows through its mouth, where a milky lid lay over it.
TEST(M220001101, TheGlassesAreOpenAtTheTop) {
    Driver driver;
    toTheWaterStep(driver, "Btn_Screen");
    driver.gaze("TankBody");
    driver.wait(0.5f);
    expectOpenAtTheTop(driver, "TankBody");
    choose(driver, "Btn_WaterDone");
    driver.holdStill(6);
    choose(driver, "Btn_Bag");
    driver.wait(1.5f);
    driver.gaze("DropGlass_1");
    driver.wait(0.5f);
    for (const char* glass : {"DropGlass_0", "DropGlass_1", "DropGlass_2"}) expectOpenAtTheTop(driver, glass);
    dropAndZoom(driver);
    driver.gaze("TubeGlass_1");
    driver.wait(0.5f);
    for (const char* tube : {"TubeGlass_0", "TubeGlass_1", "TubeGlass_2"}) expectOpenAtTheTop(driver, tube);
}

INSTANTIATE_TEST_SUITE_P(M220001101OnTablets, TubesNumbers,
                         testing::Values(std::pair{1024, 600}, std::pair{1280, 800}));

/// In the viewer on a wide phone, the welcome's skip button goes once the welcome is read out, and does not stand
/// before the labels' quiz at the side; Home leads to a fresh first room without that quiz.
TEST(M220001101Viewer, TheQuizStandsClearOfTheWelcomeAndGoesWithHome) {
    const ScreenSize screen(2400, 1080);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m220001101");
    driver.tap("Btn_Viewer");
    driver.wait(1.5f);
    driver.holdStill(6);
    choose(driver, "Btn_TitleStart");
    driver.wait(1.5f);
    EXPECT_TRUE(driver.isVisible("Btn_Skip1"));
    driver.holdStill(6);  // the welcome is read out
    EXPECT_FALSE(driver.isVisible("Btn_Skip1"));
    EXPECT_TRUE(driver.isVisible("Popup_Welcome"));
    playToTheLabels(driver);
    driver.until("QuizTitle", 10);
    for (const char* part : {"QuizTitle", "Btn_Check", "Intro1Text"}) driver.gaze(part);

    driver.holdStill(6);
    choose(driver, "Btn_Home");
    driver.wait(3);
    EXPECT_EQ(driver.get<Manager_m220001101>()->SceneState, Scene_State_m220001101::Mission01);
    EXPECT_FALSE(driver.find("QuizPopup")->activeInHierarchy());
    EXPECT_TRUE(driver.isVisible("Btn_Skip1"));
    driver.turn(60, 0);  // where the quiz stood
    driver.holdStill(6);
    EXPECT_FALSE(driver.find("Btn_Skip1")->activeInHierarchy());
}

/// On a small tablet, on the screen and in each eye of the viewer, the title's buttons below its board, the labels'
/// quiz's check, its verdicts' ways on and the analysis's buttons at the room's side were named 10 to 12 pixels high:
/// they read now, as the pupil turns to them.
TEST(M220001101OnTablets, TheTitlesTheQuizsAndTheAnalysissButtonsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"Btn_Screen", "Btn_Viewer"}) {
        SCOPED_TRACE(mode);
        Driver driver;
        const auto readable = [&](const String& text, std::initializer_list<const char*> looks) {
            for (const char* at : looks) {
                driver.gaze(at);
                driver.wait(0.3f);
                ASSERT_TRUE(driver.isVisible(text)) << text;
                EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text << ", at " << at;
            }
        };
        toTheTitle(driver, mode);
        for (const char* button : {"Btn_TitleStart", "Btn_TitleQuit"})
            readable(String(button) + "/Caption/Text", {"TitleHeading", "Btn_TitleStart", "Btn_TitleQuit"});
        fromTheTitleToTheLabels(driver);
        driver.until("QuizTitle", 10);
        readable("Btn_Check/Caption/Text", {"QuizTitle", "Btn_Check"});
        // Two labels swapped: the wrong answer's way back, then the right one's way on and the analysis's buttons.
        labelEachTubeInTurn(driver);
        choose(driver, "Btn_Check");
        readable("Btn_QuizWrong/Caption/Text", {"Text_QuizWrong", "Btn_QuizWrong"});
        choose(driver, "Btn_QuizWrong");
        for (const char* place : {"Btn_Place_0", "Btn_Place_1", "Btn_Place_0"}) choose(driver, place);
        choose(driver, "Btn_Check");
        readable("Btn_QuizCorrect/Caption/Text", {"Text_QuizCorrect", "Btn_QuizCorrect"});
        driver.holdStill(6);
        choose(driver, "Btn_QuizCorrect");
        driver.until("Btn_DepthStudy", 20);
        driver.wait(1);
        for (const char* button : {"Btn_SkipAnalysis", "Btn_DepthStudy"})
            readable(String(button) + "/Caption/Text", {button});
    }
}

// On a small tablet the labels that the pupil sets on the three tubes' tops stood 8 pixels high, on the screen and in
// each eye of the viewer: each reads now, as the pupil looks from one tube to another.
TEST(M220001101OnTablets, TheTubesLabelsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"Btn_Screen", "Btn_Viewer"}) {
        SCOPED_TRACE(mode);
        Driver driver;
        toTheTitle(driver, mode);
        fromTheTitleToTheLabels(driver);
        driver.checksLetterSizes = true;
        labelEachTubeInTurn(driver);
        for (const int at : {0, 1, 2}) {
            driver.gaze(formatText("Btn_Place_{0}", at));
            driver.wait(0.3f);
            for (const int tube : {0, 1, 2}) {
                const String label = formatText("NoteText_{0}", tube);
                ASSERT_TRUE(driver.isVisible(label)) << label;
                EXPECT_GE(letterPixels(*driver.get<Text>(label)), ScreenCheck::smallestLetters)
                    << label << ", from tube " << at;
            }
        }
    }
}

// The door's button stood behind the third tube's note as the pupil looked at the tubes, on the screen and in the
// viewer: with a note on every tube, from each tube and on each screen, it stands clear of all three.
TEST_P(Laboratory, TheDoorsButtonStandsClearOfTheTubesNotes) {
    playToTheLabels(driver);
    for (const int tube : {0, 1, 2}) {
        choose(formatText("Btn_PostIt_{0}", tube));
        choose(formatText("Btn_Place_{0}", tube));
    }
    for (const auto [width, height] : {std::pair{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        for (const int at : {0, 1, 2}) {
            driver.gaze(formatText("Btn_Place_{0}", at));
            driver.wait(0.3f);
            ASSERT_TRUE(driver.isVisible("Btn_Door"));
            const Rect door = *Sight::screenArea(*driver.find("Btn_Door"));
            for (const int tube : {0, 1, 2}) {
                const String note = formatText("PlacedNote_{0}", tube);
                ASSERT_TRUE(driver.isVisible(note)) << note;
                EXPECT_FALSE(door.overlaps(*Sight::screenArea(*driver.find(note))))
                    << "the door's button meets the note of tube " << tube << ", from tube " << at;
            }
        }
    }
}

// On a large 4:3 tablet the palette's brush, called for once the three colours are obtained, stood on the middle
// colour's button, which it hid: each now stands clear of the others.
TEST_P(Laboratory, OnALargeTabletThePalettesBrushStandsClearOfTheColours) {
    const ScreenSize screen(2048, 1536);
    playFirstRoom();
    driver.holdStill(6);
    openTheBag();
    driver.checksScreen = Driver::ScreenChecks::Always;
    for (const auto [quiz, glass] : {std::pair{0, 1}, {1, 2}, {2, 0}}) {
        driver.holdStill(6);
        choose("Btn_Bottle2");
        choose(formatText("Btn_Glass_{0}", glass));
        driver.wait(1.5f);
        choose("Btn_Obtain");
    }
    driver.gaze("Btn_Coloring");
    for (float seconds = 0; seconds < 1; seconds += 0.25f) {  // as the brush swells and shrinks again
        driver.wait(0.25f);
        const Rect brush = *Sight::screenArea(*driver.find("Btn_Coloring"));
        for (const int colour : {0, 1, 2}) {
            const String button = formatText("Btn_Color_{0}", colour);
            ASSERT_TRUE(driver.isVisible(button)) << button;
            EXPECT_FALSE(brush.overlaps(*Sight::screenArea(*driver.find(button)))) << button;
        }
    }
}

// Once the room is painted, the popup that says so holds its words above its button to paint again, and the button
// with its caption within the popup, on the screen and in each eye of the viewer, where the button's circle lay over
// the middle of the words.
TEST_P(Laboratory, ThePaintedRoomsPopupHoldsItsWordsAboveItsButton) {
    playFirstRoom();
    driver.holdStill(6);
    openTheBag();
    for (const auto [quiz, glass] : {std::pair{0, 1}, {1, 2}, {2, 0}}) {
        driver.holdStill(6);
        choose("Btn_Bottle2");
        choose(formatText("Btn_Glass_{0}", glass));
        driver.wait(1.5f);
        choose("Btn_Obtain");
    }
    driver.holdStill(6);
    choose("Btn_Coloring");
    driver.wait(9);
    ASSERT_TRUE(driver.isVisible("CompletePopup"));
    driver.gaze("CompleteText");
    DrawnRecord::survey();
    const std::vector<DrawnShape> card = DrawnRecord::of(*driver.get<Image>("CompletePanel"));
    ASSERT_FALSE(card.empty());
    for (const DrawnShape& words : DrawnRecord::of(*driver.get<Text>("CompleteText"))) {
        for (const DrawnShape& button : DrawnRecord::of(*driver.get<Image>("Btn_Replay2"))) {
            if (button.eye == words.eye) EXPECT_FALSE(button.body().overlaps(words.area)) << "the button on the words";
        }
    }
    for (const DrawnShape& caption : DrawnRecord::of(*driver.get<Image>("Btn_Replay2/Caption"))) {
        for (const DrawnShape& panel : card) {
            if (panel.eye == caption.eye)
                EXPECT_EQ(panel.body().intersection(caption.body()), caption.body()) << "the caption off the popup";
        }
    }
}

// After the labels' quiz the analysis reads before the welcome, line by line, and once it ends its skip goes and the
// words that send the pupil to the door stand whole above the boards: the analysis stood behind the welcome, which
// hid every line of it, the welcome's top lay over the foot of those words, and the skip stayed, choosing nothing.
TEST_P(Laboratory, TheAnalysisReadsBeforeTheWelcomeAndTheWayOnStandsClearOfTheBoards) {
    playToTheLabels(driver);
    for (const auto [postIt, place] : {std::pair{0, 1}, {1, 0}, {2, 2}}) {
        choose(formatText("Btn_PostIt_{0}", postIt));
        choose(formatText("Btn_Place_{0}", place));
    }
    choose("Btn_Check");
    driver.holdStill(6);
    choose("Btn_QuizCorrect");
    driver.wait(4);
    driver.gaze("AnalysisText");
    driver.wait(0.2f);
    Sight::lookAgain();
    EXPECT_EQ(driver.get<Text>("AnalysisText")->text(), "질산 칼륨 수용액에서는 앙금이 생기지 않았어요.");
    EXPECT_TRUE(driver.isVisible("AnalysisText")) << Sight::whyHidden(*driver.find("AnalysisText"));
    driver.holdStill(6);
    choose("Btn_SkipAnalysis");
    driver.wait(5.5f);
    ASSERT_TRUE(lab().isClearMission01);
    EXPECT_FALSE(driver.find("Btn_SkipAnalysis")->activeInHierarchy()) << "a skip of an analysis that has ended";
    EXPECT_TRUE(driver.isVisible("Btn_DepthStudy"));
    driver.gaze("NextRoom");
    driver.wait(0.2f);
    Sight::lookAgain();
    const std::optional<Rect> words = Sight::screenArea(*driver.find("NextRoom/Plate"));
    ASSERT_TRUE(words);
    for (const char* board : {"Popup_Welcome", "AnalysisBoard"}) {
        if (!driver.isVisible(board)) continue;
        const std::optional<Rect> area = Sight::screenArea(*driver.find(board));
        EXPECT_FALSE(area && area->overlaps(*words)) << board;
    }
}

// In the second room the board above the door asks for the bag only until it is open, and comes back with the
// closing words once the room is painted: "open the bag" stood on through the three quizzes and the palette.
TEST_P(Laboratory, TheSecondRoomsBoardAsksForTheBagOnlyUntilItIsOpen) {
    playFirstRoom();
    driver.holdStill(6);
    choose("Btn_Skip2");
    driver.waitFor([&] { return driver.find("Btn_Bag2")->activeInHierarchy(); }, "the bag", 10);
    driver.gaze("IntroText");
    driver.wait(0.2f);
    EXPECT_EQ(driver.text("IntroBoard"), "가방을 열어 실험 도구를 꺼내 보세요.");
    choose("Btn_Bag2");
    driver.wait(1.5f);
    EXPECT_FALSE(driver.find("IntroText")->activeInHierarchy()) << driver.text("IntroBoard");
    for (const auto [quiz, glass] : {std::pair{0, 1}, {1, 2}, {2, 0}}) {
        choose("Btn_Bottle2");
        choose(formatText("Btn_Glass_{0}", glass));
        driver.wait(1.5f);
        EXPECT_FALSE(driver.find("IntroText")->activeInHierarchy()) << quiz;
        choose("Btn_Obtain");
    }
    choose("Btn_Coloring");
    driver.wait(5);
    driver.gaze("EndText");
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("EndText"));
    EXPECT_EQ(driver.text("IntroBoard"), "앙금 생성 반응으로 여러 가지 색의 앙금을 만들 수 있어요.");
}

INSTANTIATE_TEST_SUITE_P(Modes, Laboratory, testing::Bool(),
                         [](const auto& info) { return info.param ? "Viewer" : "Screen"; });

// On a small tablet the second room's words stood 8 to 12 pixels high, on the screen and in each eye of the viewer:
// the skip, the bag's and the bottle's buttons, the quiz's popups, the answer card with its buttons, the palette's
// brush, the way back's choices and the end's; and the glasses' names, which at a readable size in one line ran onto
// each other. Each reads now, and each glass's name stands apart from the next and below its glass, clear of where
// the precipitate forms.
using LaboratoryOnASmallTablet = OnASmallTablet<Laboratory>;

/// Looking at the popup's words, on each screen from the small tablet's to the wide phone's: its words and buttons
/// lie under nothing of the room's welcome board, which stands nearer the pupil. The tablet's screen is set again.
void standsClear(Driver& driver, std::initializer_list<const char*> parts) {
    driver.gaze(*parts.begin());
    for (const auto [width, height] : {std::pair{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        Screen::resize(width, height);
        driver.step();
        driver.checkScreen();
        for (const char* part : parts) {
            ASSERT_TRUE(driver.isVisible(part)) << part;
            if (!driver.isVisible("IntroBoard")) continue;
            EXPECT_FALSE(
                Sight::screenArea(*driver.find("IntroBoard"))->overlaps(*Sight::screenArea(*driver.find(part))))
                << part << " lies under the welcome board";
        }
    }
    Screen::resize(1024, 600);
    driver.step();
}

TEST_P(LaboratoryOnASmallTablet, TheSecondRoomsWordsReadAndTheGlassesNamesStandApart) {
    playFirstRoom();
    driver.checksLetterSizes = true;
    driver.holdStill(6);
    openTheBag();
    driver.holdStill(6);
    choose("Btn_Bottle2");
    const Driver::ScreenChecks checks = driver.checksScreen;
    driver.checksScreen = Driver::ScreenChecks::Always;  // no name on another
    for (const int at : {0, 1, 2}) {
        driver.gaze(formatText("GlassModel_{0}", at));
        driver.wait(0.3f);
        for (const int glass : {0, 1, 2}) {
            const String tag = formatText("GlassTag_{0}", glass);
            ASSERT_TRUE(driver.isVisible(tag)) << tag;
            EXPECT_GE(letterPixels(*driver.get<Text>(tag + "/Plate/Text")), ScreenCheck::smallestLetters)
                << tag << ", from glass " << at;
            const Rect plate = *Sight::screenArea(*driver.find(tag));
            const Rect model = *Sight::screenArea(*driver.find(formatText("GlassModel_{0}", glass)));
            EXPECT_LE(plate.max().y, model.y) << tag << " over its glass, from glass " << at;
        }
    }
    driver.checksScreen = checks;
    choose("Btn_Glass_2");  // a wrong one first
    driver.wait(1.5f);
    choose("Btn_Retry");
    for (const auto [quiz, glass] : {std::pair{0, 1}, {1, 2}, {2, 0}}) {
        choose("Btn_Bottle2");
        choose(formatText("Btn_Glass_{0}", glass));
        driver.wait(1.5f);
        choose("Btn_Obtain");
    }
    driver.holdStill(6);
    choose("Btn_Coloring");
    driver.wait(9);
    ASSERT_TRUE(driver.isVisible("CompleteText"));
    EXPECT_GE(letterPixels(*driver.get<Text>("CompleteText")), ScreenCheck::smallestLetters);
    driver.holdStill(6);
    standsClear(driver, {"CompleteText", "Btn_Replay2"});
    choose("Btn_Door2");
    ASSERT_TRUE(driver.isVisible("ReturnPopup"));
    standsClear(driver, {"ReturnText", "Btn_ReturnOK", "Btn_ReturnCancel"});
    choose("Btn_ReturnOK");
    driver.wait(3);
    EXPECT_EQ(lab().SceneState, Scene_State_m220001101::Mission01);
}

INSTANTIATE_TEST_SUITE_P(Modes, LaboratoryOnASmallTablet, testing::Bool(),
                         [](const auto& info) { return info.param ? "Viewer" : "Screen"; });

/// At the bottle's step its name plate stands on the bottle and its button above both: neither covers the other,
/// and the button's caption stays clear of the bottle.
TEST(M220001101, TheBottlesPlateAndButtonStandApart) {
    onEachScreen({{1334, 750}, {2560, 1440}}, [](Driver& driver, int, int) {
        driver.launch("m220001101");
        skipTheWelcomeOnTheScreen(driver);
        ASSERT_TRUE(driver.isVisible("Btn_Bottle"));
        ASSERT_TRUE(driver.isVisible("BottleTag/Plate"));
        const Rect plate = *Sight::screenArea(*driver.find("BottleTag/Plate"));
        const Rect button = *Sight::screenArea(*driver.find("Btn_Bottle"));
        const Rect caption = *Sight::screenArea(*driver.find("Btn_Bottle/Caption"));
        const Rect bottle = *Sight::screenArea(*driver.find("BottleModel"));
        EXPECT_FALSE(plate.overlaps(button)) << "the button covers the bottle's name";
        EXPECT_FALSE(plate.overlaps(caption)) << "the caption lies on the bottle's name";
        EXPECT_FALSE(caption.overlaps(bottle)) << "the bottle stands over the caption";
    });
}

/// Above the far door, the sign of the way on and the one of the first room done stay clear of the back wall however
/// far the pupil at the bench turns to either side or up, where one end of the way on's sign sank into the wall
/// past some 30 degrees to the side.
TEST(M220001101, TheDoorsSignsStandClearOfTheBackWallAsThePupilTurns) {
    Driver driver;
    driver.launch("m220001101");
    skipTheWelcomeOnTheScreen(driver);
    ASSERT_TRUE(driver.isVisible("GuideNext"));
    driver.find("NextRoom")->show();
    std::set<String> faults;
    for (const float pitch : {0.f, 20.f, 40.f}) {
        driver.turn(0, pitch);
        for (int turn = 0; turn < 24; ++turn) {
            driver.turn(15, 0);
            faults.merge(signsInWalls(*driver.find("Env_Mission01"), {driver.find("Walls")}));
        }
        driver.turn(0, -pitch);
    }
    EXPECT_EQ(faults, std::set<String>{});
}

/// The board's hand buttons each stand beside their label, on the board and clear of every label.
TEST(M220001101Board, EachHandButtonStandsBesideItsLabel) {
    Driver driver;
    driver.launch("m220001101");
    const Ref<Node> board = driver.find("Env_Mission01/Board");
    for (Ref<Node> at = board; at; at = at->parent()) at->show();
    for (int each = 0; each < 3; ++each) driver.find(formatText("Btn_PostIt_{0}", each))->show();
    driver.step();
    // Where the node's rectangle lies on the board.
    const auto onBoard = [&](const String& name) {
        Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
        for (const Vec3 corner : driver.find(name)->get<UiRect>()->worldCorners()) {
            const Vec3 at = board->toLocalPoint(corner);
            low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
            high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
        }
        return Rect::between(low, high);
    };
    const Rect whole = onBoard("Env_Mission01/Board/BoardPanel");
    for (int button = 0; button < 3; ++button) {
        const Rect hand = onBoard(formatText("Btn_PostIt_{0}", button));
        EXPECT_TRUE(hand.x >= whole.x && hand.y >= whole.y && hand.x + hand.width <= whole.x + whole.width &&
                    hand.y + hand.height <= whole.y + whole.height)
            << "hand " << button << " runs past the board";
        for (int label = 0; label < 3; ++label) {
            const Rect both = hand.intersection(onBoard(formatText("PostIt_{0}", label)));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "hand " << button << " meets label " << label;
        }
    }
}

}  // namespace
}  // namespace vq::app::m220001101
