#include <gtest/gtest.h>

#include "common/media/media_cache.h"
#include "frameworks/event_task/presentation.h"
#include "frameworks/event_task/tour_test.h"
#include "frameworks/phase_scene/vr_menu_test.h"
#include "frameworks/task_runner/videos.h"
#include "lessons/m22/m222002042/meeting.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m222002042 {

namespace {

/// A pupil who ticks the notice and picks a mode by touch, then sits through the meeting, by touch on the plain screen
/// or by gaze alone in the viewer.
class Delegate : public event_task::TourPupilTest {
protected:
    void begin() {
        open("m222002042", inViewer());
        EXPECT_EQ(Stereo::isActive(), inViewer());
        choose("Btn_Start");
    }
    String stateOf(const String& name) { return driver.get<Animator>(name)->state().name; }
    bool atPoint(const String& point) { return at("Player", point); }
    /// The popup shows before the popup point and goes again by itself once its video time is over.
    void sitsThroughVideo(const String& popup) {
        untilShown(popup);
        driver.waitFor([&] { return atPoint("Cam5"); }, "the popup point", 5);
        driver.waitFor([&] { return !driver.isVisible(popup + "/Loading"); }, "the video to be ready", 10);
        const float ready = Time::now();
        driver.waitFor([&] { return game()->isPause || !shown(popup); }, popup + " to hold the script", 30);
        EXPECT_TRUE(shown(popup)) << "the script reaches its wait while the video still plays";
        driver.waitFor([&] { return !shown(popup); }, popup + " to end", 30);
        EXPECT_FALSE(game()->isPause);
        // The files run two seconds longer than the popups play them.
        EXPECT_NEAR(Time::now() - ready, driver.get<event_task::VideoCtrl>(popup)->videoLength + 0.5f, 0.3f);
    }
    Ref<DovelGameManager> game() { return driver.get<DovelGameManager>("GameManager"); }
};

class Meeting : public event_task::TourPupilTest {};

}  // namespace

TEST_P(Delegate, HearsBothNationsSeesTheThreeWaysAndApplaudsTheAgreement) {
    begin();
    untilShown("Popup_01_01_Video");
    EXPECT_EQ(stateOf("Chairperson"), "Talk");
    EXPECT_EQ(stateOf("NationA"), "Listen");
    EXPECT_EQ(stateOf("NPC3"), "Idle");
    EXPECT_EQ(driver.isVisible("Canvas_Navi"), !inViewer()) << "the step bar is for the plain screen";
    if (!inViewer()) EXPECT_TRUE(shown("Page_1")) << "the bar marks the step";
    sitsThroughVideo("Popup_01_01_Video");
    driver.waitFor([&] { return atPoint("Cam3"); }, "the way back to the chair", 5);

    untilShown("Popup_03_01_Video", 90);
    EXPECT_EQ(stateOf("NationB"), "Talk") << "nation B speaks first";
    sitsThroughVideo("Popup_03_01_Video");
    untilShown("Popup_02_01_Video", 90);
    EXPECT_EQ(stateOf("NationA"), "Talk");
    EXPECT_EQ(stateOf("NationB"), "Listen");
    sitsThroughVideo("Popup_02_01_Video");

    // The chair's three pictures, one after the other.
    untilShown("Popup_05_01_Picture", 90);
    for (const char* next : {"Popup_05_02_Picture", "Popup_05_03_Picture"}) {
        untilShown(next, 30);
        EXPECT_FALSE(shown("Popup_05_01_Picture"));
    }
    EXPECT_FALSE(shown("Popup_05_02_Picture"));
    untilShown("Popup_05_04_Next", 30);
    {
        // On a small tablet, and in each eye of its viewer, its button reads from the seat: it stood just under 12
        // pixels high.
        const ScreenSize small(1024, 600);
        driver.step();
        const String ok = "Popup_05_04_Next/Window/Buttons/Btn_OK/Text";
        if (inViewer()) driver.gaze(ok);
        EXPECT_GE(letterPixels(*driver.get<Text>(ok)), 12);
    }
    choose("Btn_Exit");
    EXPECT_FALSE(shown("exit_menu")) << "the exit question stands alone";
    EXPECT_FALSE(shown("Popup_05_04_Next"));
    choose("Btn_CloseNo");
    EXPECT_TRUE(shown("exit_menu"));
    EXPECT_TRUE(shown("Popup_05_04_Next")) << "the popup is back once the question closes";
    choose("Popup_05_04_Next/Window/Buttons/Btn_OK", false);
    EXPECT_TRUE(atPoint("Cam1"));
    rest();

    untilShown("Popup_04_01_Video", 90);
    EXPECT_EQ(stateOf("NationB"), "Talk");
    EXPECT_EQ(stateOf("NationA"), "Standby");
    sitsThroughVideo("Popup_04_01_Video");

    untilShown("Popup_05_05_Next", 90);
    driver.wait(3);
    EXPECT_FALSE(shown("Popup_05_06_Keward")) << "the reward waits for the button of the popup before it";
    choose("Popup_05_05_Next/Window/Buttons/Btn_OK");
    choose("Popup_05_06_Keward/Window/Buttons/Btn_OK", false);
    untilShown("Canvas_ContentExit", 10);
    for (const char* speaker : {"Chairperson", "NationA", "NationB"}) EXPECT_EQ(stateOf(speaker), "StandingApplause");
    for (int npc = 1; npc <= 6; ++npc) EXPECT_EQ(stateOf(formatText("NPC{0}", npc)), "Applasuse");
    EXPECT_TRUE(driver.get<AudioSource>("AudioSource_Ambient")->isPlaying()) << "the room applauds";
    rest();
    choose("Btn_Finish");
    driver.untilScene("Main");
    EXPECT_FALSE(Stereo::isActive());
}

/// The start chosen, then touched again while the intro fades out (on the phone's screen in its viewer, as a pupil
/// whose finger is still on it does): the meeting plays once, so the end of the first video lets it go on out of the
/// popup room; the intro goes only once the screen is dark, and in the viewer the step bar stays away.
TEST_P(Delegate, AStartTouchedAgainWhileTheIntroFadesLetsTheFirstVideoEnd) {
    open("m222002042", inViewer());
    if (inViewer()) {
        rest();
        driver.gaze("Btn_Start");
        driver.wait(2.1f);
    } else {
        driver.tap("Btn_Start");
    }
    driver.wait(0.5f);
    ASSERT_TRUE(driver.isVisible("Btn_Start")) << "the intro still fades";
    driver.tap("Btn_Start");
    driver.waitFor([&] { return !shown("Group_Intro"); }, "the intro to go", 3);
    const Ref<CameraFade> fade = Camera::main()->node().get<CameraFade>();
    ASSERT_TRUE(fade);
    EXPECT_GT(fade->cover(), 0.95f) << "the intro goes under a dark screen, not while the room shows through";
    driver.wait(1);
    EXPECT_EQ(shown("Canvas_Navi"), !inViewer()) << "no step bar that the viewer does not draw takes the touches";
    sitsThroughVideo("Popup_01_01_Video");
    driver.waitFor([&] { return atPoint("Cam3"); }, "the way back to the chair", 5);
}

/// On a small tablet, on its screen and in each eye of its viewer, the intro's words and its start button read.
TEST_P(Delegate, TheIntroReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    open("m222002042", inViewer());
    for (const char* text : {"Group_Intro/Title/Content/Subtitle", "Group_Intro/Title/Content/Title", "Btn_Start/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
}

/// On a small tablet, on the screen and in each eye of the viewer, the note that a video is being readied reads as the
/// pupil reaches the popup: it stood 11 pixels high.
TEST_P(Delegate, TheVideosNoteReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    begin();
    untilShown("Popup_01_01_Video");
    driver.waitFor([&] { return atPoint("Cam5"); }, "the popup point", 5);
    const String note = "Popup_01_01_Video/Loading/Text";
    ASSERT_TRUE(driver.isVisible(note));
    EXPECT_GE(letterPixels(*driver.get<Text>(note)), 12);
}

/// From the seat that shows the whole room, where the meeting opens, the banner's two lines and the three name plates
/// read on a small tablet, on a 16:10 one and on a large one.
TEST_P(Delegate, TheBannerAndTheNamePlatesReadFromTheBackOfTheRoom) {
    for (const auto& [width, height] : {std::pair{1024, 600}, std::pair{1280, 800}, std::pair{2732, 2048}}) {
        const ScreenSize screen(width, height);
        begin();
        driver.waitFor([&] { return atPoint("Cam1"); }, "the seat at the back of the room", 10);
        for (const char* text :
             {"Banner/Line1", "Banner/Line2", "Chairperson/Plate/Text", "NationA/Plate/Text", "NationB/Plate/Text"})
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text << " at " << width << "x" << height;
    }
}

// The title hangs on a board in the dark room of the intro, in each eye of the viewer as on the screen: its bubbles
// stay on the board, where they hung half past its corners into the dark.
TEST_P(Delegate, TheTitlesBubblesStayOnItsBoard) {
    open("m222002042", inViewer());
    driver.wait(1);
    const Ref<Node> title = driver.find("Group_Intro/Title");
    const List<DrawnShape> boards = DrawnRecord::of(*title->get<Graphic>());
    ASSERT_EQ(boards.size(), inViewer() ? 2u : 1u);
    for (int bubble = 1; bubble <= 4; ++bubble) {
        const String name = "Bubble_" + toText(bubble);
        for (const DrawnShape& drawn : DrawnRecord::of(*title->find(name)->get<Graphic>())) {
            for (const DrawnShape& board : boards) {
                if (board.eye != drawn.eye) continue;
                const Rect seen = drawn.area, on = board.area;
                EXPECT_TRUE(seen.x >= on.x - 1 && seen.y >= on.y - 1 && seen.x + seen.width <= on.x + on.width + 1 &&
                            seen.y + seen.height <= on.y + on.height + 1)
                    << name << " runs past the board";
            }
        }
    }
}

// The cards that close the meeting come one after another before the seat at the back: in the viewer the first and
// the last ran past the inner edge of each eye, and the other two all but touched it. The eyes on a card's button see
// the gaze's mark and its filling ring over the card, where the card hid them.
TEST_P(Delegate, TheClosingCardsLieWholeWithinEachEye) {
    begin();
    for (const char* card : {"Popup_05_04_Next", "Popup_05_05_Next", "Popup_05_06_Keward", "Canvas_ContentExit"}) {
        SCOPED_TRACE(card);
        untilShown(card, 300);
        rest();
        driver.step();
        const Node& window = *driver.find(String(card) + "/Window");
        EXPECT_EQ(inViewer() ? outsideEachEye(window) : outsideTheScreen(window), List<String>());
        if (String(card) == "Canvas_ContentExit") break;
        const String ok = String(card) + "/Window/Buttons/Btn_OK";
        if (inViewer()) {
            driver.gaze(ok);
            driver.wait(1);
            EXPECT_EQ(gazeMarksUnder(window, {driver.get<Graphic>("GazeDot"), driver.get<Graphic>("GazeRing")}),
                      List<String>());
        }
        choose(ok, false);
    }
}

/// In the viewer, on a wide phone and on a small tablet, each popup of the meeting's end that asks for a choice comes
/// with its buttons off the middle of each eye as the head rests level, and a still gaze there chooses nothing: the
/// buttons of the last popups stood on the line of sight, and the popup went on by itself.
TEST_P(Delegate, TheEndsButtonsStandOffTheRestingLineOfSight) {
    if (!inViewer()) GTEST_SKIP() << "by gaze alone";
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 600}}) {
        SCOPED_TRACE(formatText("{0}x{1}", width, height));
        const ScreenSize screen(width, height);
        begin();
        for (const char* popup : {"Popup_05_04_Next", "Popup_05_05_Next", "Popup_05_06_Keward", "Canvas_ContentExit"}) {
            SCOPED_TRACE(popup);
            untilShown(popup, 300);
            driver.wait(1);
            driver.rest();
            driver.step();
            EXPECT_EQ(onEyeMiddles(*driver.find(popup), phase_scene::restingSway), List<String>());
            driver.holdStill(Driver::stillSeconds);
            if (String(popup) != "Canvas_ContentExit") choose(String(popup) + "/Window/Buttons/Btn_OK", false);
        }
    }
}

TEST_P(Delegate, AtTheTitleTheExitQuestionStandsBeforeTheBoard) { declinesTheExitQuestionAtTheTitle("m222002042"); }

INSTANTIATE_TEST_SUITE_P(Modes, Delegate, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "ByGaze" : "ByTouch"; });

TEST_F(Meeting, AStepChosenDuringAVideoHidesItPlaysOnFromThereAndStartingOverSeatsTheRoomAgain) {
    startOnThePlainScreen("m222002042");
    const Ref<DovelGameManager> game = driver.get<DovelGameManager>("GameManager");
    const auto state = [&](const String& name) { return driver.get<Animator>(name)->state().name; };
    driver.waitFor([&] { return driver.find("Popup_01_01_Video")->activeInHierarchy(); }, "the first video", 90);
    EXPECT_TRUE(driver.find("ingame")->parent() == nullptr) << "the chamber stands on its own once play starts";
    driver.tap("Step_4");
    EXPECT_FALSE(driver.find("Popup_01_01_Video")->activeInHierarchy());
    EXPECT_FALSE(game->isPause);
    driver.waitFor([&] { return driver.find("Popup_04_01_Video")->activeInHierarchy(); }, "step 4's video", 90);
    EXPECT_TRUE(driver.find("Page_4")->activeInHierarchy()) << "the bar marks the step";
    EXPECT_FALSE(driver.find("Popup_03_01_Video")->activeInHierarchy());
    for (const char* button : {"Popup_05_05_Next/Window/Buttons/Btn_OK", "Popup_05_06_Keward/Window/Buttons/Btn_OK"}) {
        driver.until(button, 120);
        driver.tap(button);
    }
    driver.until("Btn_Again", 10);
    EXPECT_EQ(state("NPC4"), "Applasuse");
    driver.tap("Btn_Again");
    EXPECT_FALSE(driver.isVisible("Btn_Again"));
    EXPECT_EQ(state("NPC4"), "Idle") << "a step change seats the delegates";
    EXPECT_EQ(state("NationB"), "Standby");
    driver.waitFor([&] { return driver.find("Page_1")->activeInHierarchy(); }, "the first step", 5);
    driver.tap("Btn_Exit");
    driver.tap("Btn_CloseNo");
    EXPECT_FALSE(driver.isVisible("Btn_CloseYes"));
    driver.tap("Btn_Exit");
    driver.tap("Btn_CloseYes");
    driver.untilQuit(5);
}

// The banner's words stand on the dark screen they are written on, with room at its sides: its second line ran from
// one edge of the screen to the other.
TEST_F(Meeting, TheBannersWordsStandWithinItsScreen) {
    startOnThePlainScreen("m222002042");
    driver.waitFor([&] { return at("Player", "Cam1"); }, "the seat at the back of the room", 10);
    driver.wait(1);
    const std::optional<Rect> screen = Sight::screenArea(*driver.find("ingame/Screen"));
    ASSERT_TRUE(screen);
    const float room = screen->width * 0.03f;
    for (const char* line : {"Banner/Line1", "Banner/Line2"}) {
        // Where its letters were drawn.
        const List<DrawnShape> drawn = DrawnRecord::of(*driver.get<Text>(line));
        ASSERT_FALSE(drawn.empty()) << line;
        float left = drawn[0].area.x, right = drawn[0].area.max().x;
        for (const DrawnShape& shape : drawn) {
            left = std::min(left, shape.area.x);
            right = std::max(right, shape.area.max().x);
        }
        EXPECT_GE(left - screen->x, room) << line;
        EXPECT_GE(screen->max().x - right, room) << line;
    }
}

TEST_F(Meeting, TheNoticeWaitsForTheVideosAndTheViewForTheIntro) {
    driver.launch("m222002042");
    EXPECT_TRUE(driver.isVisible("LoadingPanel"));
    EXPECT_FALSE(driver.isVisible("Point_1"));
    driver.until("Point_1", 30);
    const Ref<Node> camera = driver.find("Player/Main Camera");
    driver.turn(40, 0);
    EXPECT_NEAR(camera->euler().y, 0, 0.01f) << "the view stays still until the intro";
    for (const char* point : {"Point_1", "Point_2", "Point_3", "Point_4"}) driver.tap(point);
    driver.tap("Btn_3D");
    driver.until("Btn_Start", 5);
    driver.turn(40, 0);
    EXPECT_GT(std::abs(camera->euler().y), 1) << "the device turns the view once the intro shows";
}

// On a small tablet the notice's window and then the choice's stood over the capture and exit buttons below them,
// across their words: the two pages stand alone, and the buttons come back with the intro, where they are used.
TEST_F(Meeting, TheOpeningsPagesStandClearOfTheExitMenuThatComesBackWithTheIntro) {
    const ScreenSize tablet(1024, 600);
    driver.launch("m222002042");
    driver.until("Point_1", 30);
    EXPECT_FALSE(driver.isVisible("exit_menu")) << "at the notice";
    for (const char* point : {"Point_1", "Point_2", "Point_3", "Point_4"}) driver.tap(point);
    driver.until("Btn_VR", 5);
    EXPECT_FALSE(driver.isVisible("exit_menu")) << "at the choice";
    driver.tap("Btn_3D");
    driver.until("Btn_Start", 5);
    driver.tap("Btn_Exit");
    driver.until("Btn_CloseNo", 2);
    driver.tap("Btn_CloseNo");
    EXPECT_TRUE(driver.isVisible("Btn_Capture"));
}

TEST_F(Meeting, AVideoThatCannotBePlayedLetsTheScriptGoOn) {
    open("m222002042", false);
    const String path = task_runner::MediaDownloadManager::Instance()->GetMediaPath("meeting.mp4");
    ASSERT_TRUE(Files::exists(path));
    Files::remove(path);
    driver.tap("Btn_Start");
    const Ref<DovelGameManager> game = driver.get<DovelGameManager>("GameManager");
    driver.waitFor([&] { return driver.find("Popup_01_01_Video")->activeInHierarchy(); }, "the first video", 90);
    driver.waitFor([&] { return !driver.find("Popup_01_01_Video")->activeInHierarchy(); }, "the popup to go", 5);
    EXPECT_FALSE(game->isPause);
    driver.waitFor([&] { return driver.find("Player")->position() == driver.find("Cam3")->position(); },
                   "the way back to the chair", 5);
}

TEST_F(Meeting, TheSecondVideoOutlastsTheNarrationThatPlaysUnderIt) {
    driver.launch("m222002042");
    driver.until("Point_1", 30);
    const Ref<event_task::VideoCtrl> video = driver.get<event_task::VideoCtrl>("Popup_02_01_Video");
    const float narration =
        event_task::DovelSoundManager::Get()->GetClipLength(event_task::DovelEnum::SOUND_TYPE::MAIN, 4);
    EXPECT_GT(video->videoLength, narration + 2) << "else its wait would come after the video has ended";
}

TEST_F(Meeting, AtTheNoticeTheExitQuestionStandsWithoutTheTitle) {
    asksAtTheNoticeWithTheTitleStillToCome("m222002042");
}

}  // namespace vq::app::m222002042
