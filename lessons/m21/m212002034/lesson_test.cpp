#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/render/drawn_record.h"
#include "engine/render/renderer.h"
#include "frameworks/event_task/tour_test.h"
#include "lessons/m21/m212002034/elections.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m212002034 {

namespace {

/// A voter who ticks the notice and picks a mode by touch, then plays on by touch (3D) or by gaze alone (VR).
class Voter : public event_task::TourPupilTest {
protected:
    void begin() {
        open("m212002034", inViewer());
        EXPECT_TRUE(Stereo::enabled()) << "stereo is switched on for either device";
        EXPECT_EQ(Stereo::isActive(), inViewer());
        EXPECT_EQ(driver.isVisible("Navi_Left"), !inViewer()) << "the look-around hints are for the plain screen";
        EXPECT_FALSE(driver.find("Navi_Up")->activeInHierarchy()) << "two of the three hints";
        choose("Btn_Start");
    }
    /// From the start past the popups on the way, each opened given to `each` before its check, to the booth.
    void toTheBooth(const std::function<void(const char*)>& each = {}) {
        begin();
        for (const char* popup : {"Popup_01_01", "Popup_01_02"}) choose(formatText("{0}/Window/Buttons/Btn_OK", popup));
        untilShown("VoteBox0");
        choose("VoteBox0/Btn");
        for (const char* popup : {"Popup_01_03", "Popup_02_01", "Popup_03_02", "Popup_03_03", "Popup_04_02"}) {
            untilShown(popup);
            if (each) each(popup);
            choose(formatText("{0}/Window/Buttons/Btn_OK", popup));
        }
        untilShown("StampCollider");
    }
    bool atPoint(const String& point) { return at("User", point); }
    /// Chooses the popup's 확인, which the popup `next` follows at once: its buttons lie apart from where 확인 was, on
    /// the screen and in each eye, where a tap or a gaze meant for 확인 chose in the next.
    void chooseAndMeetTheNextApart(const String& popup, const String& next) {
        const String ok = popup + "/Window/Buttons/Btn_OK";
        driver.waitFor([&] { return driver.isVisible(ok); }, ok, 120);
        driver.wait(0.5f);
        Sight::lookAgain();
        const std::map<Eye, Rect> was = areaInEachEye(*driver.find(ok));
        choose(ok, false);
        driver.waitFor([&] { return driver.isVisible(next + "/Window/Buttons"); }, next, 10);
        driver.wait(0.5f);
        Sight::lookAgain();
        for (const Ref<Button>& button : driver.find(next + "/Window/Buttons")->getAllInChildren<Button>()) {
            for (const auto& [eye, area] : areaInEachEye(button->node()))
                EXPECT_FALSE(was.contains(eye) && was.at(eye).overlaps(area))
                    << next << "'s " << button->node().name() << " lies where " << ok << " was";
        }
        rest();
    }
    /// Waits for the stamped ballot to ask for a fold, and folds it by that button.
    void fold(const String& button) {
        const Ref<DovelGameManager> game = driver.get<DovelGameManager>("GameManager");
        driver.waitFor([&] { return game->isPause; }, "the ballot to wait for its fold", 10);
        // The first fold's button stands where the stamp's stood: the pointer takes it once the eyes have left it.
        if (inViewer() && button == "Btn_Fold") driver.turn(0, 25);
        choose(button, false);
        driver.waitFor([&] { return !game->isPause; }, "the fold", 3);
    }
};

class Elections : public event_task::TourPupilTest {
protected:
    bool atPoint(const String& point) { return at("User", point); }
};

}  // namespace

TEST_P(Voter, GoesThroughTheCheckStampsTheBallotAndPutsItIntoTheBox) {
    begin();
    untilShown("Popup_01_01");
    EXPECT_TRUE(atPoint("Cam0"));
    EXPECT_TRUE(shown("Scene1"));
    EXPECT_FALSE(shown("Scene2"));
    EXPECT_TRUE(shown("exit_menu"));
    choose("Btn_Exit");
    EXPECT_FALSE(shown("exit_menu")) << "the exit menu is put away while the exit question shows";
    choose("Btn_CloseNo");
    EXPECT_TRUE(shown("exit_menu")) << "and is back once the question closes";
    chooseAndMeetTheNextApart("Popup_01_01", "Popup_01_02");
    choose("Popup_01_02/Window/Buttons/Btn_OK");
    untilShown("VoteBox0");
    EXPECT_TRUE(atPoint("Cam1")) << "the view moved to the entrance";
    EXPECT_TRUE(shown("Arrow0"));
    choose("VoteBox0/Btn");
    choose("Popup_01_03/Window/Buttons/Btn_OK");

    untilShown("Popup_02_01");
    EXPECT_TRUE(atPoint("Cam2"));
    EXPECT_FALSE(shown("Scene1"));
    EXPECT_TRUE(shown("Scene2"));
    choose("Popup_02_01/Window/Buttons/Btn_OK");

    untilShown("Popup_03_02");
    EXPECT_TRUE(atPoint("Cam3"));
    choose("Popup_03_02/Window/Buttons/Btn_OK");
    choose("Popup_03_03/Window/Buttons/Btn_OK");

    untilShown("Popup_04_02");
    EXPECT_TRUE(atPoint("Cam4"));
    EXPECT_TRUE(shown("Stamp"));
    choose("Popup_04_02/Window/Buttons/Btn_OK");

    untilShown("StampCollider");
    EXPECT_TRUE(atPoint("Cam5"));
    EXPECT_FALSE(shown("VotePaper"));
    choose("Btn_Exit");
    EXPECT_FALSE(shown("StampCollider")) << "the ballot is put away while the exit question stands before it";
    EXPECT_FALSE(shown("Curtain") || shown("Hands") || shown("Arrow1")) << "and what stands nearer, before its words";
    choose("Btn_CloseNo");
    EXPECT_TRUE(shown("StampCollider"));
    choose("Btn_Stamp");
    untilShown("VotePaper", 5);
    EXPECT_FALSE(shown("StampCollider"));
    EXPECT_FALSE(shown("Stamp")) << "the stamp has been used";
    EXPECT_TRUE(driver.isVisible("VotePaper/Paper/Row2")) << "the ballot carries its mark";
    fold("Btn_Fold");
    rest();  // the eyes stay where they chose, which folds nothing more
    // Folded once, the sheet stands half as tall with its mark inside and the second fold's button higher up, to which
    // the eyes go straight from the first: the open sheet stayed as it was, its one button still under the eyes.
    EXPECT_FALSE(shown("VotePaper/Paper"));
    EXPECT_TRUE(driver.isVisible("VotePaper/Folded/Title"));
    EXPECT_FALSE(driver.isVisible("VotePaper/Paper/Row2")) << "the mark is inside";
    fold("Btn_FoldAgain");
    rest();
    driver.waitFor([&] { return !shown("VotePaper"); }, "the folded ballot to go", 10);
    choose("Popup_05_02/Window/Buttons/Btn_OK");

    untilShown("VoteBox");
    EXPECT_TRUE(atPoint("Cam6"));
    EXPECT_FALSE(shown("exit_menu")) << "no leaving at the ballot box";
    EXPECT_FALSE(shown("Ballot"));
    choose("VoteBox/Btn");
    untilShown("Ballot", 5);
    driver.waitFor([&] { return driver.find("Ballot")->localScale().x < 0.01f; }, "the ballot to go into the box", 5);
    untilShown("Popup_06_01", 10);
    choose("Popup_06_02/Window/Buttons/Btn_OK");
    EXPECT_TRUE(atPoint("Cam7"));

    untilShown("Popup_07_01");
    EXPECT_TRUE(shown("exit_menu"));
    chooseAndMeetTheNextApart("Popup_07_01", "Popup_07_02");
    chooseAndMeetTheNextApart("Popup_07_02", "Canvas_ContentExit");
    choose("Btn_Finish");
    driver.untilScene("Main");
    EXPECT_FALSE(Stereo::isActive());
}

// At the desks of the identity check and of the ballot papers the popups with a 확인 button stood before the clerk's
// head, their button on the middle of the view: they stand above the clerk now, the face in view below them in each
// eye, their words whole on the screen or in each eye as the head rests, and the button off the eyes' middle.
TEST_P(Voter, AtTheDesksThePopupsLeaveTheClerksFaceInView) {
    int seen = 0;
    toTheBooth([&](const char* popup) {
        const String name = popup;
        const char* clerk = name.starts_with("Popup_03") ? "ManID" : name == "Popup_04_02" ? "WomanBallot" : nullptr;
        if (!clerk) return;
        SCOPED_TRACE(popup);
        ++seen;
        driver.rest();  // the head level, facing ahead
        rest();
        driver.wait(1);
        DrawnRecord::survey();
        const Ref<Node> face = driver.find(clerk)->findDescendant("Face");
        EXPECT_TRUE(driver.isVisible(*face));
        for (const DrawnShape& head : DrawnRecord::of(*face->get<Renderer>()))
            for (const DrawnShape& window : DrawnRecord::of(*driver.get<Graphic>(name + "/Window")))
                EXPECT_FALSE(head.eye == window.eye && head.area.overlaps(window.area)) << "the popup lies on the face";
        const Ref<Node> words = driver.find(name + "/Window");
        EXPECT_EQ(inViewer() ? outsideEachEye(*words) : outsideTheScreen(*words), List<String>());
        if (inViewer()) EXPECT_EQ(onEyeMiddles(*driver.find(name)), List<String>());
    });
    EXPECT_EQ(seen, 3);
}

// On a small tablet the board over the polling station came to 9 pixels at the first stop, where the pupil sees the
// station before the opening popups come.
TEST_P(Voter, OnASmallTabletTheBoardOverTheStationIsLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    begin();
    const Ref<Text> board = driver.get<Text>("Scene1/Station/Board/Text");
    driver.waitFor([&] { return driver.isVisible(board->node()); }, "the station's board", 20);
    EXPECT_TRUE(atPoint("Cam0"));
    EXPECT_GE(letterPixels(*board), 12);
}

// On a small tablet the intro's line over the title and its start button came to 11 pixels, on the plain screen and in
// each eye of the viewer. The pupil reads them where they rest before the view, whole in each eye, and starts.
TEST_P(Voter, OnASmallTabletTheIntroIsLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    open("m212002034", inViewer());
    driver.until("Btn_Start", 30);
    Sight::lookAgain();
    for (const char* name : {"Group_Intro/Title/Content/Subtitle", "Btn_Start/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), 12) << name;
    if (inViewer()) EXPECT_EQ(outsideEachEye(*driver.find("Group_Intro/Title/Content")), List<String>());
    choose("Btn_Start");
    driver.untilHidden("Group_Intro", 30);
}

// The title's round decorations keep within its board, as they stood out past its edges in the air.
TEST_P(Voter, TheTitlesDecorationsKeepWithinItsBoard) {
    open("m212002034", inViewer());
    Sight::lookAgain();
    List<Ref<Node>> bubbles;
    for (int bubble = 1; bubble <= 4; ++bubble)
        bubbles.add(driver.find(formatText("Group_Intro/Title/Bubble_{0}", bubble)));
    EXPECT_EQ(outsideItsBoard(*driver.find("Group_Intro/Title"), bubbles), List<String>());
}

// On a small tablet the button before the polling station came to 10 pixels from the entrance, and the ballot's first
// row to 11 at the booth, on the plain screen and in each eye of the viewer: each is read there now, as the view
// comes to it and as the pupil turns to choose.
TEST_P(Voter, OnASmallTabletTheStationsButtonAndTheBallotAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    const auto readable = [&](const String& button, std::initializer_list<const char*> texts) {
        untilShown(button);
        driver.wait(2);
        for (int look = 0; look < (inViewer() ? 2 : 1); ++look) {
            if (look == 1) driver.gaze(button);
            Sight::lookAgain();
            for (const char* name : texts) {
                const Ref<Text> text = driver.get<Text>(name);
                ASSERT_TRUE(driver.isVisible(text->node())) << name;
                EXPECT_GE(letterPixels(*text), 12) << name << (look ? ", looked at" : "");
            }
        }
    };
    begin();
    choose("Popup_01_01/Window/Buttons/Btn_OK");
    choose("Popup_01_02/Window/Buttons/Btn_OK");
    readable("VoteBox0/Btn", {"VoteBox0/Btn/Text"});
    choose("VoteBox0/Btn");
    choose("Popup_01_03/Window/Buttons/Btn_OK");
    choose("Popup_02_01/Window/Buttons/Btn_OK");
    choose("Popup_03_02/Window/Buttons/Btn_OK");
    choose("Popup_03_03/Window/Buttons/Btn_OK");
    choose("Popup_04_02/Window/Buttons/Btn_OK");
    readable("Btn_Stamp", {"StampCollider/Sheet/Title", "StampCollider/Sheet/Row1 김하늘",
                           "StampCollider/Sheet/Row2 이바다", "StampCollider/Sheet/Row3 박솔"});
}

// From the entrance the station's board over the door reads whole, below the bar of steps on the plain screen and
// within each eye of the viewer, where it stood so high that its words lay under the bar and past the top.
TEST_P(Voter, FromTheEntranceTheStationsBoardReadsWhole) {
    begin();
    for (const char* popup : {"Popup_01_01", "Popup_01_02"}) choose(formatText("{0}/Window/Buttons/Btn_OK", popup));
    untilShown("VoteBox0");
    driver.wait(2);
    EXPECT_TRUE(atPoint("Cam1"));
    Sight::lookAgain();
    const Ref<Node> words = driver.find("Scene1/Station/Board/Text");
    ASSERT_TRUE(driver.isVisible(words));
    if (inViewer()) {
        EXPECT_EQ(outsideEachEye(*words), List<String>());
    } else {
        EXPECT_EQ(outsideTheScreen(*words), List<String>());
        EXPECT_FALSE(Sight::screenArea(*words)->overlaps(*Sight::screenArea(*driver.find("Canvas_Navi"))))
            << "its words lie under the bar of steps";
    }
}

// The board on the station's back wall, read from the entrance inside, stands whole or out of sight at the desks and
// at the booth, where its words lay half under the bar of steps or past the screen's side, and past the top of each
// eye.
TEST_P(Voter, InsideTheStationTheBoardStandsWholeOrOutOfSight) {
    const auto wholeOrOutOfSight = [&](const char* where) {
        driver.wait(1);
        Sight::lookAgain();
        const Ref<Node> words = driver.find("Scene2/Board/Text");
        if (!driver.isVisible(words)) return;
        if (inViewer()) {
            EXPECT_EQ(outsideEachEye(*words), List<String>()) << where;
        } else {
            EXPECT_EQ(outsideTheScreen(*words), List<String>()) << where;
            EXPECT_FALSE(Sight::screenArea(*words)->overlaps(*Sight::screenArea(*driver.find("Canvas_Navi"))))
                << "at " << where << " its words lie under the bar of steps";
        }
    };
    toTheBooth(wholeOrOutOfSight);
    wholeOrOutOfSight("the booth");
}

// On a small tablet the board on the station's back wall came to 11 pixels in each eye of the viewer as the pupil
// turned to read it from the entrance inside: every word on the way to the booth is now large enough to read.
TEST_P(Voter, OnASmallTabletEveryWordOnTheWayToTheBoothIsLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    toTheBooth();
    choose("Btn_Stamp");
    untilShown("VotePaper", 5);
}

// On a small tablet the order of voting broke its last step after the step's number, which stood alone at the end of
// the first line: each number now keeps with its step.
TEST_P(Voter, OnASmallTabletTheOrderOfVotingKeepsEachNumberWithItsStep) {
    const ScreenSize screen(1024, 600);
    begin();
    for (const char* popup : {"Popup_01_01", "Popup_01_02"}) choose(formatText("{0}/Window/Buttons/Btn_OK", popup));
    choose("VoteBox0/Btn");
    choose("Popup_01_03/Window/Buttons/Btn_OK");
    untilShown("Popup_02_01");
    const Ref<Text> order = driver.get<Text>("Popup_02_01/Window/Text");
    EXPECT_GT(shownLines(*order).size(), 1u) << "the order runs over more than one line";
    for (const char* number : {"①", "②", "③", "④"}) EXPECT_FALSE(partsOnLines(*order, number, "")) << number;
}

// At the entrance the popup that follows the station's button stands whole before the view, on the plain screen and
// in each eye of the viewer, where the eyes have turned to the button: it stood straight ahead, half out of each eye.
TEST_P(Voter, AtTheEntranceThePopupAfterTheButtonStandsWholeBeforeTheView) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1024, 600}}) {
        const ScreenSize screen(width, height);
        begin();
        for (const char* popup : {"Popup_01_01", "Popup_01_02"}) choose(formatText("{0}/Window/Buttons/Btn_OK", popup));
        choose("VoteBox0/Btn");
        untilShown("Popup_01_03");
        driver.wait(0.5f);
        Sight::lookAgain();
        const Ref<Node> window = driver.find("Popup_01_03/Window");
        EXPECT_EQ(inViewer() ? outsideEachEye(*window) : outsideTheScreen(*window), List<String>())
            << width << "x" << height;
    }
}

// At the booth the popups on secret voting and on the four principles stand whole before the booth's curtain, where
// they stood behind it, the one hidden whole and the other but for the foot of its button.
TEST_P(Voter, AtTheBoothThePopupsStandBeforeTheCurtain) {
    toTheBooth();
    choose("Btn_Stamp");
    fold("Btn_Fold");
    fold("Btn_FoldAgain");
    const Vec3 eye = driver.find("Main Camera")->position();
    const Ref<Node> curtain = driver.find("Curtain");
    for (const char* popup : {"Popup_05_01", "Popup_05_02"}) {
        untilShown(popup);
        Sight::lookAgain();
        const Ref<Node> window = driver.find(formatText("{0}/Window", popup));
        const std::optional<Rect> seen = Sight::screenArea(*window), hung = Sight::screenArea(*curtain);
        ASSERT_TRUE(seen) << popup;
        if (hung && hung->overlaps(*seen))
            EXPECT_LT((window->position() - eye).length(), (curtain->position() - eye).length())
                << popup << " stands behind the curtain";
        EXPECT_EQ(inViewer() ? outsideEachEye(*window) : outsideTheScreen(*window), List<String>());
    }
    choose("Popup_05_02/Window/Buttons/Btn_OK");
    untilShown("VoteBox");
}

// On a 4:3 tablet the button at the ballot box stands whole on the screen, and in each eye of the viewer, as the view
// comes to the box: beside the box it ran past the screen's side and half out of each eye.
TEST_P(Voter, OnA43TabletTheBallotBoxsButtonStandsWholeBeforeTheView) {
    const ScreenSize screen(1024, 768);
    driver.checksScreen = Driver::ScreenChecks::Always;
    toTheBooth();
    choose("Btn_Stamp");
    fold("Btn_Fold");
    fold("Btn_FoldAgain");
    untilShown("Popup_05_02");
    choose("Popup_05_02/Window/Buttons/Btn_OK");
    untilShown("VoteBox");
    driver.wait(2);
    Sight::lookAgain();
    const Ref<Node> button = driver.find("VoteBox/Btn");
    ASSERT_TRUE(driver.isVisible(button));
    EXPECT_EQ(inViewer() ? outsideEachEye(*button) : outsideTheScreen(*button), List<String>());
    choose("VoteBox/Btn");
    untilShown("Popup_06_01", 10);
}

TEST_P(Voter, TheExitMenuKeepsWithinTheSides) { seesTheExitMenuWithinTheSides("m212002034", false); }

TEST_P(Voter, AtTheTitleTheExitQuestionStandsBeforeTheBoard) { declinesTheExitQuestionAtTheTitle("m212002034"); }

INSTANTIATE_TEST_SUITE_P(Modes, Voter, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "ByGaze" : "ByTouch"; });

TEST_F(Elections, OnThePlainScreenTheViewTurnsWithTheDeviceAndRestsWithIt) {
    startOnThePlainScreen("m212002034");
    untilShown("Popup_01_01");
    const Ref<Node> view = driver.find("Main Camera");
    const float yaw = view->euler().y;
    driver.turn(1, 0);
    const float turned = view->euler().y;
    EXPECT_GT(turned, yaw + 1) << "the view follows a turn to the right";
    driver.wait(1);
    EXPECT_NEAR(view->euler().y, turned, 0.01f) << "and stays while the device rests";
}

TEST_F(Elections, AJumpOnTheBarOpensTheStampSceneAsTheRunLeavesItAndTheCloseButtonQuits) {
    startOnThePlainScreen("m212002034");
    driver.until("Popup_01_01/Window/Buttons/Btn_OK", 30);
    driver.tap("Step_5");
    EXPECT_FALSE(driver.find("Popup_01_01")->activeInHierarchy()) << "a jump hides the popups";
    driver.until("Btn_Stamp", 60);
    EXPECT_EQ(driver.find("User")->position(), driver.find("Cam5")->position());
    EXPECT_TRUE(driver.find("Stamp")->activeInHierarchy());
    EXPECT_FALSE(driver.find("VotePaper")->activeInHierarchy());
    EXPECT_TRUE(driver.find("Page_5")->activeInHierarchy()) << "the bar marks the step";
    driver.tap("Btn_Exit");
    driver.tap("Btn_CloseNo");
    EXPECT_FALSE(driver.isVisible("Btn_CloseYes"));
    driver.tap("Btn_Exit");
    driver.tap("Btn_CloseYes");
    driver.untilQuit(5);
}

// A jump on the bar away from a step that waits for the pupil's touch puts that step's prompt away: the box's button
// stayed over the box, small far off, through the summing up, and the arrow over the booth through the box's step.
TEST_F(Elections, AJumpOnTheBarPutsAwayTheStepsPromptItLeaves) {
    startOnThePlainScreen("m212002034");
    driver.until("Popup_01_01/Window/Buttons/Btn_OK", 30);
    for (const auto& [step, prompt, next] : {std::tuple{5, "Arrow1", 6}, std::tuple{6, "VoteBox", 7}}) {
        SCOPED_TRACE(prompt);
        driver.tap(formatText("Step_{0}", step));
        untilShown(prompt);
        driver.tap(formatText("Step_{0}", next));
        driver.waitFor([&] { return shown(formatText("Page_{0}", next)); }, "the next step", 10);
        driver.wait(3);
        EXPECT_FALSE(shown(prompt));
    }
}

// The stamp in the booth has a grip over its shaft and a red foot, where a red stick stood; the ballot box a slot
// across its lid, through which the ballot drops, where the ballot sank into the bare lid.
TEST_F(Elections, TheStampAndTheBallotBoxLookTheirPart) {
    startOnThePlainScreen("m212002034");
    driver.until("Popup_01_01/Window/Buttons/Btn_OK", 30);
    driver.tap("Step_5");
    driver.until("Btn_Stamp", 60);
    for (const char* part : {"Stamp/Grip", "Stamp/Handle", "Stamp/Foot"}) EXPECT_TRUE(driver.isVisible(part)) << part;
    driver.tap("Step_6");
    driver.until("VoteBox/Btn", 60);
    driver.tap("VoteBox/Btn");
    untilShown("Ballot", 5);
    ASSERT_TRUE(driver.isVisible("Box/Slot"));
    const Bounds slot = driver.get<Renderer>("Box/Slot")->bounds();
    const Vec3 ballot = driver.find("Ballot")->position();
    EXPECT_TRUE(slot.contains(Vec3(ballot.x, slot.center.y, ballot.z))) << "the ballot drops through the slot";
}

// A ballot folded once and left by a jump back to the booth is a fresh, open one at the next stamp.
TEST_F(Elections, AJumpBackToTheBoothStampsAnOpenBallot) {
    startOnThePlainScreen("m212002034");
    driver.until("Popup_01_01/Window/Buttons/Btn_OK", 30);
    driver.tap("Step_5");
    driver.until("Btn_Stamp", 60);
    driver.tap("Btn_Stamp");
    driver.until("Btn_Fold", 10);
    driver.tap("Btn_Fold");
    driver.until("Btn_FoldAgain", 5);
    driver.tap("Step_5");
    driver.until("Btn_Stamp", 60);
    driver.tap("Btn_Stamp");
    driver.until("Btn_Fold", 10);
    EXPECT_TRUE(driver.isVisible("VotePaper/Paper/Row2"));
    EXPECT_FALSE(shown("VotePaper/Folded"));
}

TEST_F(Elections, EveryStepOfTheBarOpensItsOwnPlaceForwardOrBack) {
    startOnThePlainScreen("m212002034");
    driver.until("Popup_01_01/Window/Buttons/Btn_OK", 30);
    const char* firstPoint[] = {"", "Cam0", "Cam2", "Cam3", "Cam4", "Cam5", "Cam6", "Cam7"};
    for (int step : {7, 2, 6, 1, 4, 3, 5}) {
        driver.tap(formatText("Step_{0}", step));
        driver.waitFor([&] { return atPoint(firstPoint[step]); }, formatText("step {0}'s place", step), 10);
        EXPECT_TRUE(shown(formatText("Page_{0}", step))) << step;
        driver.wait(3);
        EXPECT_TRUE(atPoint(firstPoint[step])) << step;
        EXPECT_EQ(shown("Scene1"), step == 1) << step;
        EXPECT_NE(shown("Scene2"), step == 1) << step;
    }
}

// Inside the station the hall closes round the pupil at every point of the steps, whichever way they look, level or
// up: past the floor's edge the sky and the bare horizon showed to each side and overhead.
TEST_F(Elections, InsideTheStationTheHallClosesRoundThePupil) {
    startOnThePlainScreen("m212002034");
    driver.until("Popup_01_01/Window/Buttons/Btn_OK", 30);
    driver.tap("Step_2");
    driver.waitFor([&] { return shown("Scene2"); }, "the hall", 10);
    const List<Ref<Renderer>> hall = driver.find("Scene2")->getAllInChildren<Renderer>();
    for (int point = 2; point <= 7; ++point) {
        const Vec3 eye = driver.find(formatText("Cam{0}", point))->position();
        for (int yaw = 0; yaw < 360; yaw += 30) {
            for (int pitch : {0, 30, 60, 89}) {
                const Vec3 way = Quat::euler(-float(pitch), float(yaw), 0) * Vec3::forward;
                const bool closed = hall.any(
                    [&](const Ref<Renderer>& part) { return part->bounds().raycast(Ray(eye, way)).has_value(); });
                EXPECT_TRUE(closed) << "from Cam" << point << " at " << yaw << "° to the right, " << pitch << "° up";
            }
        }
    }
}

// The clerks at the desks stand with legs, arms and hands out of their jackets, eyes and hair on their heads, where
// each was a capsule of one colour under a ball.
TEST_F(Elections, TheClerksStandAsFigures) {
    startOnThePlainScreen("m212002034");
    driver.until("Popup_01_01/Window/Buttons/Btn_OK", 30);
    for (const auto& [step, clerk] : {std::pair{3, "ManID"}, std::pair{4, "WomanBallot"}}) {
        driver.tap(formatText("Step_{0}", step));
        driver.waitFor([&] { return atPoint(formatText("Cam{0}", step)); }, clerk, 10);
        driver.wait(2);
        Sight::lookAgain();
        for (const char* part : {"Body", "Arm_L", "Arm_R", "Hand_L", "Hand_R", "Face", "Eye_L", "Eye_R", "Hair"}) {
            const Ref<Node> shape = driver.find(clerk)->findDescendant(part);
            ASSERT_TRUE(shape) << clerk << "/" << part;
            EXPECT_TRUE(driver.isVisible(*shape)) << clerk << "/" << part;
        }
    }
}

TEST_F(Elections, AtTheNoticeTheExitQuestionStandsWithoutTheTitle) {
    asksAtTheNoticeWithTheTitleStillToCome("m212002034");
}

// The bar's steps name themselves in one size of letters, the longest too: the first step's name shrank to fit its
// button, some half the height of the others'.
TEST_F(Elections, TheBarsStepsAreNamedInLettersOfOneSize) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 600}}) {
        const ScreenSize screen(width, height);
        startOnThePlainScreen("m212002034");
        driver.until("Popup_01_01/Window/Buttons/Btn_OK", 30);
        const float first = letterPixels(*driver.get<Text>("Step_1/Text"));
        EXPECT_GE(first, 12) << width << " x " << height;
        for (int step = 2; step <= 7; ++step) {
            EXPECT_GE(first, 0.85f * letterPixels(*driver.get<Text>(formatText("Step_{0}/Text", step))))
                << "step " << step << ", " << width << " x " << height;
        }
    }
}

// On a 4:3 tablet the title's board stands between the hints to look around at the screen's sides, where both lay
// over its edges.
TEST_F(Elections, TheTitleStandsBetweenTheHintsToLookAroundOnA43Tablet) {
    const ScreenSize screen(1024, 768);
    open("m212002034", false);
    driver.until("Group_Intro/Title", 5);
    Sight::lookAgain();
    const Rect board = *Sight::screenArea(*driver.find("Group_Intro/Title"));
    for (const char* hint : {"Navi_Left", "Navi_Right"}) {
        ASSERT_TRUE(driver.isVisible(hint)) << hint;
        EXPECT_FALSE(board.overlaps(*Sight::screenArea(*driver.find(hint)))) << hint << " lies over the title";
    }
}

}  // namespace vq::app::m212002034
