#include <gtest/gtest.h>

#include <functional>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/xr/gaze_onset.h"
#include "frameworks/safety_kit/pupil_test.h"
#include "frameworks/safety_kit/quality.h"
#include "frameworks/safety_kit/settings.h"
#include "lessons/c00/c000300109/scenario.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300109 {

/// A pupil in the building: by touch on the tablet, by a resting gaze in the viewer.
class BuildingPupil : public testing::Test {
public:
    void index() {
        driver.launch("c000300109");
        driver.untilScene(indexScene);
        driver.wait(1);
    }

    /// From the index into the scenario scene of the mode.
    void enter(bool inViewer) {
        viewer = inViewer;
        index();
        safety_kit::startPlay(driver, viewer);
        driver.untilScene(viewer ? viewerScene : tabletScene);
        driver.wait(1);
        EXPECT_EQ(Stereo::enabled(), viewer);
    }

    /// Waits until the button's hint glows.
    void untilHinted(const String& name, float timeout = 30) {
        const Ref<Node> button = driver.find(name);
        driver.waitFor([button] { return highlight(button, 1)->enabled(); }, name + "'s hint", timeout);
    }

    void untilActive(const String& name, float timeout = 40) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, timeout);
    }

    /// Once the arrow shows, turned to as the pupil does: the friend who stands before the device, head and body,
    /// stands clear of its words.
    void expectClearOfTheFriend(const String& arrow) {
        untilActive(arrow, 30);
        driver.wait(1);
        if (!driver.isVisible(arrow)) driver.gaze(arrow);
        Sight::lookAgain();
        const std::optional<Rect> words = Sight::screenArea(*driver.find(arrow + "/Text"));
        ASSERT_TRUE(words) << arrow;
        for (const char* part : {"Friend_Body/Body/Head", "Friend_Body/Body/Torso"}) {
            const std::optional<Rect> seen = Sight::screenArea(*driver.find(part));
            EXPECT_FALSE(seen && seen->overlaps(*words)) << part << " over " << arrow;
        }
    }

    /// Uses a thing: a tap on the tablet (turning to it first when it is out of view), a resting gaze in the viewer.
    void press(const String& name, float timeout = 40, bool atAMenu = true) {
        untilActive(name, timeout);
        if (!viewer) {
            if (!driver.isVisible(name)) driver.gaze(name);
            return driver.tap(name);
        }
        // A gaze held still first chooses nothing; then the pupil turns onto the thing and rests there.
        if (atAMenu) restTheGaze();
        driver.turn(25, 0);
        driver.wait(0.2f);
        driver.gaze(name);
        driver.wait(2.6f);
    }

    /// Holds the gaze still for 6 s: the dwell chooses nothing.
    void restTheGaze() {
        const int64_t before = GazeOnset::choices();
        driver.wait(6);
        EXPECT_EQ(GazeOnset::choices(), before) << "a still gaze chooses nothing";
    }

    /// In the hall: the call button, into the cabin, and the 4th floor once its hint glows.
    void callTheElevatorAndPressFour() {
        untilHinted("ButtonUp");
        press("ElevCallBtnPanel");
        press("IntoArrow", 15);
        untilHinted("Btn4F");
        driver.wait(0.5f);
        press("Btn4F");
    }

    /// No one's head or body nearer than the arrow stands over its plate.
    void expectNoOneNearerOver(const String& name) {
        Sight::lookAgain();
        const Ref<Node> arrow = driver.find(name);
        const std::optional<Rect> plate = Sight::screenArea(*arrow);
        ASSERT_TRUE(plate) << name;
        const Vec3 eye = Camera::main()->node().position();
        const float plateAway = (arrow->position() - eye).length();
        for (const Ref<Node>& root : Scenes::roots())
            for (const Ref<Node>& part : root->descendants()) {
                if ((part->name() != "Head" && part->name() != "Torso") || !Sight::isVisible(*part)) continue;
                if ((part->position() - eye).length() >= plateAway) continue;
                const std::optional<Rect> seen = Sight::screenArea(*part);
                EXPECT_FALSE(seen && seen->overlaps(*plate)) << part->path() << " stands over " << name;
            }
    }

    String info() { return driver.find("InfoText")->activeInHierarchy() ? driver.text("InfoLine") : String(); }

    Driver driver;
    bool viewer = false;
    /// On the tablet: holds the grip on the escalator, then walks by the marker to the elevator hall, whose line
    /// says where the academy is.
    void toTheHallOnTheTablet();
    /// On the tablet: holds the grip and rides the elevator until it stops, then chooses to force its door.
    void toTheStoppedElevatorOnTheTablet();
    /// On the tablet: holds the grip, calls for help from the elevator and on to the descent device, up to the ring
    /// hooked onto the support.
    void toTheSupportsRingOnTheTablet();
    /// On the tablet: holds the grip, calls for help from the elevator and escapes down by the descent device.
    void escapeOnTheTablet();
    /// In the viewer: falls and tries again on the escalator, rides the elevator, and puts on the descent device up to
    /// the step onto the railing.
    void toTheRailingInTheViewer();
    /// In the viewer: falls, tries again and jumps after a time-out.
    void fallTryAgainAndJumpInTheViewer();
};

void BuildingPupil::toTheHallOnTheTablet() {
    enter(false);
    // The warning, the phone message, then the approach to the escalator.
    untilActive("SmartPhone", 20);
    press("RideArrow");
    // Holding the grip until the friend falls is a safe ride.
    untilActive("RideEscalator_Handle", 6);
    driver.hold("RideEscalator_Handle", 8);
    EXPECT_TRUE(Escalator_Manager::Instance()->IsDownHandle);
    press("Esc_SuccessContinue", 6);
    driver.waitFor([&] { return info() == "에스컬레이터가 고장 났으니 엘리베이터로 이동하세요."; },
                   "the broken escalator", 6);
    press("WalkArrow");
    // The marker walks the pupil to the hall only while it is held.
    untilActive("ElevatorMakr", 15);
    const Vec3 before = player()->position();
    driver.hold("ElevatorMakr", 2);
    const Vec3 halfway = player()->position();
    driver.wait(1);
    EXPECT_EQ(player()->position(), halfway) << "letting go stops the walk";
    EXPECT_NE(halfway, before);
    driver.hold("ElevatorMakr", 4);
    driver.waitFor([&] { return info() == "학원은 건물 4층에 있습니다."; }, "the hall", 5);
}

void BuildingPupil::toTheStoppedElevatorOnTheTablet() {
    toTheHallOnTheTablet();
    callTheElevatorAndPressFour();
    driver.wait(0.2f);
    EXPECT_EQ(Elevator_Manager::Instance()->Text_4F->color, Color(1, 0, 0, 1));
    // The elevator stops: forcing the door is shown to be dangerous.
    press("Strong", 25);
    untilActive("OpenLeft", 5);
    driver.wait(0.5f);
}

void BuildingPupil::toTheSupportsRingOnTheTablet() {
    toTheStoppedElevatorOnTheTablet();
    // The pupil faces the door, which an earlier turn to a thing beside a narrow view may have left aside, and pulls
    // each arrow its way by a sixth of the screen's height twice: as far on the door on any screen.
    driver.gaze("ArrowDragPlane");
    const float pull = Screen::height() / 6.0f;
    driver.stroke("OpenLeft", {Vec2(-pull, 0), Vec2(-pull, 0)});
    EXPECT_TRUE(driver.find("OpenRight")->activeInHierarchy()) << "one arrow alone opens nothing";
    driver.stroke("OpenRight", {Vec2(pull, 0), Vec2(pull, 0)});
    press("Elev_Continue", 12);
    // The help call: the elevator number is asked for, and the hint comes when it takes too long.
    untilHinted("BtnHelp");
    press("BtnHelp");
    untilActive("FindPannel", 30);
    {
        // Turned to the sign that the hint names, the pupil sees it clear of the hint, where the hint's panel lay
        // over all but its foot.
        driver.gaze("EvNumb");
        Sight::lookAgain();
        const auto sign = Sight::screenArea(*driver.find("EvNumb")),
                   hint = Sight::screenArea(*driver.find("FindPannel"));
        ASSERT_TRUE(sign && hint);
        EXPECT_FALSE(sign->overlaps(*hint));
    }
    EXPECT_EQ(driver.get<Text>("DesaPannelText")->text(),
              "그러시군요! <color=#FBCD2C><b><size=48>승강기번호</size></b></color>를 확인해 주시면 위치를 "
              "파악하겠습니다.");
    press("EvNumb");
    driver.waitFor(
        [&] { return driver.get<Text>("DesaPannelText")->text() == "승강기번호로 위치 정보를 확인 중입니다."; },
        "the call", 3);
    EXPECT_FALSE(driver.find("FindPannel")->activeInHierarchy());
    // Let out in the other cabin, the pupil follows the friend to the descent device.
    untilActive("OutArrow", 40);
    if (!outsideTheScreen(*driver.find("OutArrow")).empty()) driver.gaze("OutArrow");  // beside a narrow view
    press("OutArrow");
    press("StubbornnessArrow", 30);
    driver.wait(1);
    driver.gaze("WarningMove");
    driver.hold("MoveTouch", 9);
    driver.waitFor([&] { return info() == "완강기를 이용해 건물 밖으로 탈출하세요."; }, "the device", 8);
    // The support before the box: a warning, and the box opens from its button.
    driver.wait(4);
    press("SupportFixture");
    press("Warning_Continue", 5);
    expectClearOfTheFriend("OpenStubbornnessBoxArrow");
    press("OpenStubbornnessBoxArrow", 30);
    expectClearOfTheFriend("TakeSupportFixtureArrow");
    press("TakeSupportFixtureArrow", 10);
    driver.wait(4);
    press("SupportFixture");
    driver.wait(4);
    driver.drag("String_Ring", "Ring");
}

void BuildingPupil::escapeOnTheTablet() {
    toTheSupportsRingOnTheTablet();
    expectClearOfTheFriend("RotateSupportFixtureArrow");
    press("RotateSupportFixtureArrow", 15);
    expectClearOfTheFriend("ThrowSupportFixtureArrow");
    press("ThrowSupportFixtureArrow", 10);
    untilActive("PadDragPlane", 12);
    driver.drag("BodyLine", "Pad_Spot");
    EXPECT_TRUE(WaningMachine_Manager::Instance()->IsConnectPad);
    driver.wait(0.5f);
    driver.drag("BodyTight", "TightEnd");
    press("Wearing_Done", 5);
    expectClearOfTheFriend("HandrailArrow");
    press("HandrailArrow", 10);
    press("Btn_Jump", 15);
    // A tightened pad lowers the pupil down the wall.
    untilActive("Success", 20);
    EXPECT_LT(player()->position().y, 1);
    press("Final_Exit", 10);
    driver.untilScene(indexScene);
    EXPECT_FALSE(Stereo::enabled());
    EXPECT_FALSE(Sound_Manager::In()->IsSettingAlertActive);
}

TEST_F(BuildingPupil, OnTheTabletHoldsTheGripCallsForHelpAndEscapesDown) { escapeOnTheTablet(); }

// On a 4:3 tablet the arrow that turns the support, once the ring is hooked on, stood at the screen's top right corner,
// cut off after "지지", with the friend's head under its words: it now stands whole in the open sky beside the friend.
TEST_F(BuildingPupil, OnA4To3TabletTheArrowToTurnTheSupportLiesWholeClearOfTheFriend) {
    const ScreenSize screen(1024, 768);
    toTheSupportsRingOnTheTablet();
    untilActive("RotateSupportFixtureArrow", 15);
    driver.wait(1);
    Sight::lookAgain();
    EXPECT_EQ(outsideTheScreen(*driver.find("RotateSupportFixtureArrow")), List<String>{});
    expectClearOfTheFriend("RotateSupportFixtureArrow");
}

// The arrows that lead the way wrote white on their yellow plates, which a pupil hardly made out (1.6 to 1): their
// words are now dark on them.
TEST_F(BuildingPupil, OnTheTabletTheArrowsWordsStandOutFromTheirPlates) {
    enter(false);
    untilActive("RideArrow", 40);
    driver.until("RideArrow", 5);
    if (!driver.isVisible("RideArrow/Text")) driver.gaze("RideArrow");
    EXPECT_GE(letterContrast(*driver.get<Text>("RideArrow/Text")), 4.5f);
}

// Before the escalator the arrow that says to step on stood low, at the height of the queue's heads, and the head of
// the one before the pupil covered its plate's lower corner: no one nearer than the plate stands over it.
TEST_F(BuildingPupil, OnTheTabletNoOneInTheQueueStandsOverTheArrowToTheEscalator) {
    enter(false);
    untilActive("RideArrow", 40);
    driver.until("RideArrow", 5);
    driver.wait(1);
    expectNoOneNearerOver("RideArrow");
}

// As the escalator stopped, the arrow on to the elevator came up just behind the friend, whose head stood over its
// words until the friend had walked on: it stands above the friend's head.
TEST_F(BuildingPupil, OnTheTabletTheFriendStandsClearOfTheWayToTheElevatorAsItComes) {
    enter(false);
    untilActive("SmartPhone", 20);
    press("RideArrow");
    untilActive("RideEscalator_Handle", 6);
    driver.hold("RideEscalator_Handle", 8);
    press("Esc_SuccessContinue", 6);
    untilActive("WalkArrow", 10);
    driver.until("WalkArrow", 5);
    expectNoOneNearerOver("WalkArrow");
}

// In the viewer the shop's name over its door, a small tag on the wide front, stood 6 to 8 pixels high from where the
// pupil starts, and the taller eyes of a 4:3 tablet's viewer see it there: it reads now.
TEST_F(BuildingPupil, InTheViewerTheShopsNameReadsFromTheStart) {
    enter(true);
    untilActive("SmartPhone", 20);
    driver.gaze("Store_Sign");
    driver.wait(0.5f);
    EXPECT_GE(letterPixels(*driver.get<Text>("Store_Sign/Plate/Text")), 12);
}

// On the tablet the arrow on to the elevator, once the escalator stopped, sat on the line that says why, its plate's
// foot under the line's bar: it stands clear above it.
TEST_F(BuildingPupil, OnTheTabletTheWayToTheElevatorStandsClearOfTheLineBelow) {
    enter(false);
    untilActive("SmartPhone", 20);
    press("RideArrow");
    untilActive("RideEscalator_Handle", 6);
    driver.hold("RideEscalator_Handle", 8);
    press("Esc_SuccessContinue", 6);
    untilActive("WalkArrow", 10);
    // The friend walks on ahead, and the view rests.
    driver.wait(8);
    Sight::lookAgain();
    const auto arrow = Sight::screenArea(*driver.find("WalkArrow")), line = Sight::screenArea(*driver.find("InfoText"));
    ASSERT_TRUE(arrow && line);
    EXPECT_FALSE(arrow->overlaps(*line)) << "the arrow's foot at " << arrow->y << ", the line's top at "
                                         << line->y + line->height;
}

// In the elevator hall the call button stood so low on the wall that the line below, which tells where the academy is,
// lay over half of it as its hint lit up, on a phone's screen as on a 16:10 tablet's.
class BuildingPupilOnScreen : public BuildingPupil, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(BuildingPupilOnScreen, OnTheTabletTheElevatorsCallButtonStandsClearOfTheLineBelow) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    toTheHallOnTheTablet();
    untilHinted("ButtonUp");
    Sight::lookAgain();
    const auto button = Sight::screenArea(*driver.find("ElevCallBtnPanel")),
               line = Sight::screenArea(*driver.find("InfoText"));
    ASSERT_TRUE(button && line && driver.isVisible("ElevCallBtnPanel"));
    EXPECT_FALSE(button->overlaps(*line))
        << "the button's foot at " << button->y << ", the line's top at " << line->y + line->height;
    EXPECT_EQ(outsideTheScreen(*driver.find("ElevCallBtnPanel")), List<String>{});
}

INSTANTIATE_TEST_SUITE_P(, BuildingPupilOnScreen,
                         testing::Values(std::pair(1280, 720), std::pair(2160, 1080), std::pair(1920, 1200),
                                         std::pair(1024, 600)),
                         [](const auto& screen) {
                             return toText(screen.param.first) + "x" + toText(screen.param.second);
                         });

// The two arrows that pull the stopped elevator's door open, each to its side, lay half on each other, the left one's
// words over the right one's plate: each now stands whole beside the other.
TEST_F(BuildingPupil, OnTheTabletTheDoorsTwoArrowsStandApart) {
    toTheStoppedElevatorOnTheTablet();
    driver.gaze("ArrowDragPlane");
    driver.step();
    Sight::lookAgain();
    const auto left = Sight::screenArea(*driver.find("OpenLeft")), right = Sight::screenArea(*driver.find("OpenRight"));
    ASSERT_TRUE(left && right) << "both arrows show";
    EXPECT_FALSE(left->overlaps(*right));
    EXPECT_LT(left->center().x, right->center().x) << "each on its own side";
}

// On a small tablet the elevator's buttons and number, the hall's floor light, the smoke's warning at the stairs and
// the descent device's name stood 1 to 9 pixels high from afar: each shows once it reads.
TEST_F(BuildingPupil, OnASmallTabletEveryLetterOnTheWayDownReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    escapeOnTheTablet();
}

/// A slow frame rate on the escalator: the scenario stands still under a notice and the grip cannot be taken until
/// the pupil goes on.
class SlowBuilding : public BuildingPupil {
public:
    void slowOnTheEscalator(bool inViewer) {
        enter(inViewer);
        press("RideArrow");
        untilActive("RideEscalator_Handle", 6);
        driver.get<safety_kit::AutomaticQualitySetting>("Frame_Watch")->automaticOptionList[0].Process(12);
        driver.until("Slow_Alert", 2);
        EXPECT_EQ(Time::scale(), 0);
        EXPECT_FALSE(driver.get<Collider>("RideEscalator_Handle")->enabled()) << "no grip under the notice";
        press("Slow_Continue", 2, inViewer);
        EXPECT_FALSE(driver.find("Slow_Alert")->activeInHierarchy());
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_TRUE(driver.get<Collider>("RideEscalator_Handle")->enabled());
    }
};

TEST_F(SlowBuilding, OnTheTabletGoingOnGivesTheGripBack) {
    slowOnTheEscalator(false);
    driver.hold("RideEscalator_Handle", 8);
    EXPECT_TRUE(Escalator_Manager::Instance()->IsDownHandle);
    press("Esc_SuccessContinue", 6);
}

TEST_F(SlowBuilding, InTheViewerTheNoticeIsLeftByTheGaze) {
    slowOnTheEscalator(true);
    press("RideEscalator_Handle", 1, false);
    press("Esc_SuccessContinue", 15);
}

void BuildingPupil::toTheRailingInTheViewer() {
    enter(true);
    press("RideArrow");
    // Without the grip the pupil falls and may ride again.
    press("Esc_Retry", 20);
    EXPECT_FALSE(driver.find("Esc_RetryAlert")->activeInHierarchy());
    press("RideArrow");
    untilActive("RideEscalator_Handle", 6);
    driver.wait(0.3f);
    press("RideEscalator_Handle", 1, false);
    press("Esc_SuccessContinue", 15);
    press("WalkArrow");
    // In the viewer the pupil walks to the hall at once.
    callTheElevatorAndPressFour();
    press("Help", 25);
    untilHinted("BtnHelp");
    press("BtnHelp");
    driver.wait(18);
    press("EvNumb");
    press("OutArrow", 45);
    press("StubbornnessArrow", 30);
    // The guided walk brings the pupil to the device.
    driver.waitFor([&] { return info() == "완강기를 이용해 건물 밖으로 탈출하세요."; }, "the device", 25);
    press("StubbornnessBox", 10);
    press("OpenStubbornnessBoxArrow", 30);
    press("TakeSupportFixtureArrow", 10);
    driver.wait(4);
    press("SupportFixture");
    driver.wait(4);
    press("String_Ring");
    press("RotateSupportFixtureArrow", 15);
    press("ThrowSupportFixtureArrow", 10);
    driver.wait(12);
    press("BodyLine");
    driver.wait(1);
    press("BodyTight");
    EXPECT_TRUE(WaningMachine_Manager::Instance()->IsConnectTight);
    driver.wait(1.5f);
    press("Wearing_Done");
    driver.wait(3);
    press("HandrailArrow");
}

void BuildingPupil::fallTryAgainAndJumpInTheViewer() {
    toTheRailingInTheViewer();
    // Not jumping before the lamps run out fails; the railing comes again.
    untilActive("EscapeFailAlert", 25);
    press("RetryBtn");
    driver.wait(3);
    press("HandrailArrow");
    driver.wait(6.5f);
    press("Btn_Jump");
    driver.wait(19);
    press("Final_Exit");
    driver.untilScene(indexScene);
    EXPECT_FALSE(Stereo::enabled());
}

TEST_F(BuildingPupil, InTheViewerFallsTriesAgainAndJumpsAfterATimeOut) { fallTryAgainAndJumpInTheViewer(); }

// In the viewer the pupil, who turned about to the arrow onto the railing, is turned to face the building: the alert
// to jump with its lamps, and the one after the time runs out, stand before the eyes where they rest, where they stood
// behind the pupil.
TEST_F(BuildingPupil, InTheViewerTheAlertsOnTheRailingStandBeforeTheEyes) {
    toTheRailingInTheViewer();
    for (const char* alert : {"JumpingAlert", "EscapeFailAlert"}) {
        untilActive(alert, 25);
        driver.wait(1);
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find(alert)), List<String>{}) << alert;
    }
}

// So does every letter on the way in each eye of its viewer.
TEST_F(BuildingPupil, InTheViewerOfASmallTabletEveryLetterOnTheWayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    fallTryAgainAndJumpInTheViewer();
}

TEST_F(BuildingPupil, SummaryFindsTheSevenChildrenAndGoesBack) {
    index();
    driver.tap("Btn_Organize");
    driver.untilScene("Outtro_Lab");
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("Panel_MUF")) << "nothing for the first 3 s";
    driver.until("Panel_MUF", 3);
    driver.until("Photo_1", 5);
    driver.until("Btn_MartStart", 20);
    driver.tap("Btn_MartStart");
    for (int i = 1; i <= 6; ++i) driver.tap("Child" + toText(i));
    EXPECT_EQ(driver.text("Textbar_Text"), "에스컬레이터에서 뛰면 넘어질 수 있어요.");
    driver.tap("Child2");  // found already: nothing changes
    driver.wait(5);
    EXPECT_FALSE(driver.isVisible("Mart_Complete"));
    driver.tap("Child7");
    driver.until("Mart_Complete", 5);
    EXPECT_FALSE(driver.isVisible("Textbar"));
    driver.tap("Btn_OuttroExit");
    driver.untilScene(indexScene);
}

// From a fresh launch to the summary, chosen on the index.
static void toTheSummary(Driver& driver) {
    driver.launch("c000300109");
    driver.untilScene(indexScene);
    driver.tap("Btn_Organize");
    driver.untilScene("Outtro_Lab");
}

// From a fresh launch into the summary's hunt for the children in the store, its picture seen: the picture shown.
static Shared<Texture> toTheStoresHunt(Driver& driver) {
    toTheSummary(driver);
    driver.until("Btn_MartStart", 40);
    driver.tap("Btn_MartStart");
    driver.until("Child1", 5);
    Sight::lookAgain();
    Shared<Texture> picture = driver.get<Image>("Mart_Picture")->sprite();
    return picture->atlas ? picture->atlas : picture;
}

/// The children to be found stand clear of the name of the place painted on the picture, on a wide and a 4:3 screen,
/// where the runner and the hand stood on its letters along the picture's foot.
TEST(BuildingSummary, TheChildrenStandClearOfThePlacesName) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        const Shared<Texture> picture = toTheStoresHunt(driver);
        const Rect shown = *Sight::screenArea(*driver.find("Mart_Picture"));
        const Vec2 painted = picture->paintedSize();
        int names = 0;
        for (const auto& [words, ink] : paintedTexts(*picture)) {
            if (words != "백화점 안") continue;  // the building, which they stand about, is no word
            ++names;
            const Rect seen{shown.x + ink.x * shown.width / painted.x, shown.y + ink.y * shown.height / painted.y,
                            ink.width * shown.width / painted.x, ink.height * shown.height / painted.y};
            for (int n = 1; n <= 7; ++n) {
                const std::optional<Rect> child = Sight::screenArea(*driver.find("Child" + toText(n) + "/Figure"));
                EXPECT_FALSE(child && child->overlaps(seen)) << "Child" << n << " at " << width;
            }
        }
        EXPECT_EQ(names, 1) << "the picture names the place";
    }
}

/// The store where the seven children are found showed a building from outside, and the children stood about it on a
/// bare wall: it shows a store's floor with its escalators and elevators, and each child stands on the escalator or
/// before the elevator door where it does what is dangerous there.
TEST(BuildingSummary, EachChildStandsWhereItsDangerIs) {
    Driver driver;
    const Shared<Texture> picture = toTheStoresHunt(driver);
    const Bitmap painted = picture->paint();
    const Rect shown = *Sight::screenArea(*driver.find("Mart_Picture"));
    // The share of the figure's place on the picture that shows the escalator's steps or the elevator's doors.
    const auto shareOf = [&](const Rect& figure, const std::function<bool(Color)>& shows) {
        int hits = 0, all = 0;
        for (float y = figure.y; y < figure.max().y; ++y)
            for (float x = figure.x; x < figure.max().x; ++x) {
                const int px = int((x - shown.x) * painted.width() / shown.width),
                          py = int((y - shown.y) * painted.height() / shown.height);
                if (px < 0 || py < 0 || px >= painted.width() || py >= painted.height()) continue;
                ++all;
                hits += shows(painted.pixel(px, py));
            }
        return all ? float(hits) / all : 0.0f;
    };
    const auto steps = [](Color c) { return c.b - c.r > 0.05f && c.r > 0.4f && c.r < 0.66f; };
    const auto doors = [](Color c) { return c.b - c.r > 0.05f && c.r > 0.72f && c.r < 0.82f; };
    const std::pair<int, bool> children[] = {{1, true},  {2, true}, {3, true}, {4, true},
                                             {5, false}, {6, true}, {7, false}};
    for (const auto& [n, onTheEscalator] : children) {
        const std::optional<Rect> figure = Sight::screenArea(*driver.find("Child" + toText(n)));
        ASSERT_TRUE(figure) << n;
        EXPECT_GT(shareOf(*figure, onTheEscalator ? steps : doors), 0.1f)
            << "Child" << n << " by " << (onTheEscalator ? "the escalator" : "the elevator's door");
    }
}

/// The way back in the corner stands clear of each of the summary's panels as it comes, from 4:3 to 21:9.
TEST(BuildingSummary, TheWayBackStandsClearOfEachPanel) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(1280, 800), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        toTheSummary(driver);
        for (const char* panel : {"Panel_MUF", "Panel_Suf", "Panel_Instructions"}) {
            driver.until(panel, 20);
            const Rect back = *Sight::screenArea(*driver.find("Btn_Back"));
            EXPECT_FALSE(back.overlaps(*Sight::screenArea(*driver.find(panel))))
                << panel << " at " << width << " x " << height;
        }
    }
}

/// The settings window's close button lies inside its corner, well apart from the dimmed buttons of the index behind
/// it, from 4:3 to 21:9.
TEST(BuildingSettings, TheCloseButtonLiesInsideTheWindowApartFromTheButtonsBehind) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1366, 768), std::pair(2000, 1200), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("c000300109");
        driver.untilScene(indexScene);
        driver.tap("Btn_Setting");
        driver.until("Btn_CloseSetting");
        const Rect close = *Sight::screenArea(*driver.find("Btn_CloseSetting"));
        const Rect window = *Sight::screenArea(*driver.find("Settings/Window_Setting/Window"));
        EXPECT_TRUE(window.contains(close.min()) && window.contains(close.max()))
            << "outside the window at " << width << " x " << height;
        for (const char* behind : {"Btn_Setting", "Btn_Exit"}) {
            const Rect other = *Sight::screenArea(*driver.find(behind));
            EXPECT_GE((other.center() - close.center()).length(), 2 * close.width)
                << "beside " << behind << " at " << width << " x " << height;
        }
        driver.tap("Btn_CloseSetting");
        driver.untilHidden("Btn_CloseSetting");
    }
}

TEST_F(BuildingPupil, VideoPausesOnATapAndReturnsToTheIndex) {
    index();
    driver.tap("Btn_Think");
    driver.untilScene("Video");
    driver.wait(1);
    driver.tapAt(Vec2(640, 360));
    driver.until("Pause_Back", 1);
    driver.wait(2);
    driver.tapAt(Vec2(640, 360));
    driver.untilHidden("Pause_Back", 1);
    driver.until("EndVideoAlert", 20);
    driver.tap("Btn_VideoExit");
    driver.untilScene(indexScene);
}

// Each card of the index, and each of the two modes after it, reads its words on one line on a phone's and a small
// tablet's screen, where "봐요" and "골라요" broke onto a line of their own and stood their cards taller than the
// others.
TEST(BuildingIndex, EachCardsWordsReadOnOneLine) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        const auto oneLine = [&](const char* card) {
            const Ref<Text> words = driver.get<Text>(String(card) + "/Text");
            ASSERT_TRUE(driver.isVisible(words->node())) << card;
            EXPECT_EQ(words->layout().lines().size(), 1) << words->text();
        };
        driver.launch("c000300109");
        driver.untilScene(indexScene);
        driver.wait(1);
        for (const char* card : {"Btn_Think", "Btn_Organize", "Btn_Play"}) oneLine(card);
        driver.tap("Btn_Play");
        driver.wait(0.5f);
        for (const char* card : {"Btn_VR", "Btn_Tablet"}) oneLine(card);
    });
}

TEST_F(BuildingPupil, BackKeyReturnsToTheIndexAndThenLeavesTheLesson) {
    enter(false);
    driver.wait(2);
    driver.key("Escape");
    driver.untilScene(indexScene);
    EXPECT_FALSE(driver.find("Window_Setting")->activeInHierarchy()) << "the settings stay closed on this return";
    driver.key("Escape");
    driver.untilScene("Main", 10);
    EXPECT_FALSE(Game_Manager::find());
}

TEST_F(BuildingPupil, TheBackButtonOfTheScenarioReturnsWithoutTheSettings) {
    enter(false);
    EXPECT_TRUE(Sound_Manager::In()->IsSettingAlertActive) << "a high quality raises the alert";
    driver.wait(4);
    driver.tap("Btn_Back");
    driver.untilScene(indexScene);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.find("Window_Setting")->activeInHierarchy());
    EXPECT_FALSE(Sound_Manager::In()->IsBackBtnClick) << "the index clears it";
}

TEST_F(BuildingPupil, TheExitButtonLeavesForTheCatalogue) {
    index();
    driver.tap("Btn_Exit");
    driver.untilScene("Main", 10);
    EXPECT_FALSE(Game_Manager::find());
    EXPECT_FALSE(findNode("Sound_Manager"));
}

TEST_F(BuildingPupil, ElevatorNumberIsTakenOnlyAsItIsWritten) {
    enter(false);
    const Ref<ElevatorUI_Manager> ui = ElevatorUI_Manager::Instance();
    const Ref<InputField> first = driver.get<InputField>("Number_First");
    const Ref<InputField> second = driver.get<InputField>("Number_Second");
    EXPECT_EQ(first->characterLimit, 4);
    for (const auto& [a, b] : {std::pair{"010", "0000"}, {" 000", "010"}, {"", "010"}}) {
        first->setTypedText(a);
        second->setTypedText(b);
        ui->Submit();
        EXPECT_FALSE(WaningMachine_Manager::Instance()->node().active()) << a << "-" << b;
    }
    first->setTypedText("0000");
    second->setTypedText("010");
    ui->Submit();
    EXPECT_TRUE(WaningMachine_Manager::Instance()->node().active());
}

TEST_F(BuildingPupil, TheSavedQualityIsTheOneTheScenesSee) {
    for (const auto& [line, word, level] :
         {std::tuple{"Low,debug", "Low", 0}, {"high", "Low", 0}, {"High", "High", 5}, {"", "High", 5}}) {
        Files::writeText(safety_kit::settingFilePath(), line);
        index();
        EXPECT_EQ(Sound_Manager::In()->Quality, word) << line;
        EXPECT_EQ(Quality::level(), level) << line;
    }
    // Saved low in the window, the scenario scene raises no settings alert.
    driver.tap("Btn_Setting");
    driver.tap("Toggle_Low");
    driver.tap("Btn_Save");
    EXPECT_EQ(Files::readText(safety_kit::settingFilePath()), "Low\n");
    driver.tap("Btn_CloseSetting");
    driver.tap("Btn_Play");
    driver.tap("Btn_Tablet");
    driver.tap("Btn_TabletStart");
    driver.untilScene(tabletScene);
    EXPECT_EQ(Sound_Manager::In()->Quality, "Low");
    EXPECT_FALSE(Sound_Manager::In()->IsSettingAlertActive);
}

TEST_F(BuildingPupil, SoundsAreOneClipAKeyOnSevenSources) {
    index();
    const Ref<Sound_Manager> sound = Sound_Manager::In();
    EXPECT_EQ(sound->node().name(), "Sound_Manager");
    EXPECT_EQ(sound->node().getAll<AudioSource>().size(), 7);
    EXPECT_FLOAT_EQ(sound->Voice_Audio->volume, 0.4f);
    EXPECT_TRUE(sound->isVoice("04-02-02"));
    sound->BGM("02", 0);
    EXPECT_TRUE(sound->BGM_Audio->isPlaying());
    EXPECT_FLOAT_EQ(sound->BGM_Audio->volume, 0.1f);
    sound->Set_Volume("POP", 0.9f);
    EXPECT_FLOAT_EQ(sound->BGM_Audio->volume, 0.1f);
}

}  // namespace vq::app::c000300109

namespace vq::app::c000300109 {

// In the viewer on a 4:3 tablet the alerts stand whole in each eye when looked at: 1000 wide, they ran past the eye's
// side by some 30 pixels.
TEST_F(BuildingPupil, InTheViewerOnA4To3TabletTheAlertsLieWholeInEachEye) {
    const ScreenSize screen(2732, 2048);
    enter(true);
    const auto looksAt = [&](const char* alert) {
        untilActive(alert, 20);
        driver.gaze(alert);
        driver.step();
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find(alert)), List<String>{}) << alert;
    };
    press("RideArrow");
    looksAt("Esc_RetryAlert");
    press("Esc_Retry");
    press("RideArrow");
    untilActive("RideEscalator_Handle", 6);
    driver.wait(0.3f);
    press("RideEscalator_Handle", 1, false);
    looksAt("Esc_SuccessAlert");
}

}  // namespace vq::app::c000300109
