/*
 * Drives the lesson as a scripted user who taps, gazes and waits, and checks nodes, timings,
 * sounds and screen pixels in return. One fixture starts inside the lesson scene and the other
 * stays at the mode menu, while the free tests launch the lesson again for each viewing mode and
 * screen size. Tests of single parts set fields such as `currentIndex` by hand and call the part
 * directly. Several timings are caught between two waits, one ending just before the event is due
 * and one just after, so a changed duration in the lesson makes them fail.
 */
#include "common/ar/runtime_controllers.h"
#include "common/media/media_download_manager.h"
#include "common/vr/menu_lesson_test.h"
#include "lessons/e16/e161002013/chapters.h"
#include "lessons/e16/e161002013/figures.h"
#include "lessons/e16/e161002013/gaze.h"
#include "lessons/e16/e161002013/intro.h"
#include "lessons/e16/e161002013/screens.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/scripted_server.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e161002013 {
namespace {

/// The lesson scene, at its title.
class E161002013Parts : public VrMenuLessonTest {
protected:
    // The launch ends at the intro, where `BackPanel` has to be hidden before a mode is tapped; a
    // test body starts only once the lesson scene is active.
    void SetUp() override {
        driver.launch("e161002013");
        driver.untilHidden("BackPanel", 60);
        driver.tap("3D로 보기");
        driver.untilScene("e161002013", 30);
    }
    // Looked up at each call, so a test that lets the lesson start again does not go on with an
    // object from before.
    MainManager& spine() { return *driver.get<MainManager>("Spine"); }
    // Asks about the parents too: a node that is switched on inside a hidden panel counts as off.
    bool on(const String& name) { return driver.find(name)->activeInHierarchy(); }
};

// The waits add up from the call of `Next`: 4.1 and 4.3 s lie around the change from message to
// aim, 4.9 and 5.1 s around the voter's first step, and 9.8 and 10.2 s around the opening of the
// panel.
TEST_F(E161002013Parts, TheFirstStationOpensOnItsTimesAndANewerWalkLeavesTheEarlierOnesBeats) {
    spine().currentIndex = 0;
    spine().Next();
    EXPECT_TRUE(on("MessageBox"));
    EXPECT_TRUE(on("VoterWalking")) << "the voter is there at once";
    driver.wait(4.1f);
    EXPECT_FALSE(on("AimView"));
    driver.wait(0.2f);
    EXPECT_TRUE(on("AimView"));
    EXPECT_FALSE(on("MessageBox"));
    const Vec3 start = driver.find("Voter")->position();
    driver.wait(0.6f);
    EXPECT_EQ(driver.find("Voter")->position(), start) << "the walk waits 5 s";
    driver.wait(0.2f);
    EXPECT_NE(driver.find("Voter")->position(), start);
    driver.wait(4.7f);
    EXPECT_FALSE(on("C0_Panel_0"));
    spine().ActionControl(11);  // another walk now does not stop this one's last beat
    driver.wait(0.4f);
    EXPECT_TRUE(on("C0_Panel_0")) << "chapter 0 opens 10 s after the step";
}

TEST_F(E161002013Parts, TheMoverTakesTimeByDistanceAndAngle) {
    CharacterMove2& mover = *driver.get<CharacterMove2>("Voter");
    const Ref<Node> ahead = Node::create("Ahead");
    ahead->setPosition(mover.node().position() + Vec3(0, 0, 4.5f));
    mover.Move(ahead);
    // At one unit a second, 4.4 s leave about 0.1 of the 4.5 units to go, more than the 0.05 asked
    // for; 0.2 s later the walk is over.
    driver.wait(4.4f);
    EXPECT_GT(distance(mover.node().position(), ahead->position()), 0.05f);
    driver.wait(0.2f);
    EXPECT_LT(distance(mover.node().position(), ahead->position()), 0.01f) << "4.5 units in 4.5 s";

    const Ref<Node> behind = Node::create("Behind");
    behind->setPosition(mover.node().position() - Vec3(0, 0, 3));
    mover.LookAt(behind);
    // A half turn in 6 s is 30 degrees a second, so after 5.8 s about 6 degrees are left, and
    // after 6.1 s none.
    driver.wait(5.8f);
    EXPECT_GT(angleBetween(mover.tfRotate->rotation(), Quat::euler(0, 180, 0)), 2);
    driver.wait(0.3f);
    EXPECT_LT(angleBetween(mover.tfRotate->rotation(), Quat::euler(0, 180, 0)), 0.5f) << "a half turn in 6 s";

    mover.moveNormalize = false;
    mover.Move(ahead);
    driver.wait(1.05f);
    EXPECT_LT(distance(mover.node().position(), ahead->position()), 0.01f) << "one walk's time, whatever the distance";
}

TEST_F(E161002013Parts, StampingWithoutAChoiceStillMarksTheBallotAndWalksOn) {
    // The booth is entered by hand in place of the chapters before it, so what they would have set
    // or shown has to be set here. The -1 below stands for no candidate chosen.
    spine().currentIndex = 3;
    spine().selectIndex = -1;
    spine().objVotingRoot->show();
    Character& voter = *driver.get<Character>("Voter");
    voter.objCharacters[0]->show();
    voter.objVotingPaper->show();  // as the voter left it on the booth's table
    voter.DoStamping();
    // Counted from `DoStamping`, the checks fall at 2.6, 6.6 and 8.1 s. The sequence has to reach
    // the walk even though the stamping motion is left out.
    driver.wait(2.6f);
    EXPECT_TRUE(on("BoothStampMark"));
    EXPECT_FALSE(voter.animator->state().isName("Stamp1")) << "no candidate, no stamping motion";
    driver.wait(4);
    EXPECT_TRUE(on("BoothStamp2"));
    driver.wait(1.5f);
    EXPECT_NE(driver.find("Voter")->get<CharacterMove2>()->tfTarget, nullptr) << "the walk to the ballot box began";
}

TEST_F(E161002013Parts, ASeventhSoundCutsOffTheFirst) {
    AudioManager& sound = *driver.get<AudioManager>("Sound");
    // No time passes between these calls, so the earlier sounds are still playing when `Right`
    // asks for a source. It has to take source 0, the first one given out, and leave the others
    // running.
    for (int i = 0; i < AudioManager::sourceCount; ++i) sound.OneShot(SoundOneShot::voice_18);
    sound.OneShot(SoundOneShot::Right);
    EXPECT_EQ(sound.audioOneShotSourceArr[0]->clip(), sound.oneShotClipArr[int(SoundOneShot::Right)]);
    for (int i = 1; i < AudioManager::sourceCount; ++i) EXPECT_TRUE(sound.audioOneShotSourceArr[i]->isPlaying());
}

TEST_F(E161002013Parts, APanelsArrowsFollowItsPages) {
    spine().objVotingRoot->show();
    driver.get<Chapter_2>("Chapter2")->objViews->show();
    ImageChangeView& panel = *driver.get<ImageChangeView>("C2_Panel_0");
    panel.ShowImageView();
    struct Expected {
        int page;
        bool back, next;
    };
    // The page is set directly in place of clicks, so each case is judged alone. Of the pages 0 to
    // 3, the first has no way back, page 1 has both ways and the last has no way on.
    for (const Expected& expected : {Expected{0, false, true}, Expected{1, true, true}, Expected{3, true, false}}) {
        panel.index = expected.page;
        panel.SetImage();
        EXPECT_EQ(on("Arrow_Back"), expected.back) << "page " << expected.page;
        EXPECT_EQ(on("Arrow_Next"), expected.next) << "page " << expected.page;
        EXPECT_TRUE(on("Principle_" + toText(expected.page)));
        EXPECT_EQ(panel.source->clip(), panel.audioClip[expected.page]);
    }
    // With the list cut to one page, index 0 is both first and last, and `SetImage` lets the last
    // page's rule win: back on, next off.
    panel.imageObject = {driver.find("Principle_0")};
    panel.index = 0;
    panel.SetImage();
    EXPECT_TRUE(on("Arrow_Back")) << "a single page shows the way back";
    EXPECT_FALSE(on("Arrow_Next"));
}

TEST_F(E161002013Parts, APictureComesForwardOnceAndGoesBackAtOnce) {
    spine().objVotingRoot->show();
    driver.get<Chapter_0>("Chapter0")->Play();
    const Ref<TweenImage> picture = driver.get<TweenImage>("ImageIdCard");
    driver.find("C0_Panel_2")->show();
    const float scale = picture->node().localScale().x;
    picture->GoFront();
    // The second call finds the picture in `Tweening` and returns at once, so the position and
    // scale to go back to are not read again while it grows.
    picture->GoFront();
    // This is half of the default 0.2 s tween, so `GoBack` has to cancel a growth that is still
    // running. The 0.3 s after it cover the whole way back, including the return to the first
    // parent.
    driver.wait(0.1f);
    picture->GoBack();  // halfway there
    driver.wait(0.3f);
    EXPECT_FLOAT_EQ(picture->node().localScale().x, scale);
    EXPECT_EQ(picture->state, TweenImage::TweenImageState::Back);
    EXPECT_EQ(picture->node().parent(), driver.find("C0_Panel_2/Extra/Pictures"));

    dwellOn("ImageIdCard");
    EXPECT_FLOAT_EQ(picture->node().localScale().x, scale * 2) << "the gaze brings it forward";
    EXPECT_EQ(picture->state, TweenImage::TweenImageState::Front);
    EXPECT_EQ(spine().currentIndex, -1) << "a picture is no button";
}

TEST_F(E161002013Parts, LeavingABeforeItsDwellEndsDoesNothingAndResetStartsTheLessonAgain) {
    dwellOn("Start");
    EXPECT_EQ(spine().currentIndex, -1);
    EXPECT_TRUE(on("RoomRoot"));
    driver.gaze("Exit");
    // Short of a full dwell. Moving on to `Reset` has to drop the time gathered on `Exit`: 0.5 s
    // later, 1.9 s in all, the lesson scene must still be the active one.
    driver.wait(1.4f);
    driver.gaze("Reset");
    driver.wait(0.5f);
    EXPECT_EQ(Scenes::activeName(), "e161002013") << "the exit needs its whole dwell";
    driver.wait(1.5f);
    // `Reset` has been looked at for 2 s by now; this wait takes up whatever time the return to
    // the title still needs.
    driver.waitFor([&] { return on("TitleChapter"); }, "the title again");
    EXPECT_EQ(spine().currentIndex, -1);
    EXPECT_FALSE(on("RoomRoot"));
    EXPECT_LT(distance(driver.find("UserHead")->position(), Vec3(0, 0.65f, -7.5f)), 0.01f);
}

// A button's name under its face takes the gaze as its face does: the start button's name, looked at, starts the
// lesson, where the gaze passed through it and nothing came.
TEST_F(E161002013Parts, LookingAtAButtonsNameChoosesIt) {
    driver.until("Start");
    const Rect face = *Sight::screenArea(*driver.find("Start/Gauge"));
    const Rect name = *Sight::screenArea(*driver.find("Start/Caption"));
    // Screen y grows upwards here, so a caption whose top edge is under the face's lower edge
    // shares no point with it. Were they to overlap, the dwell below could be taken by the face
    // and would prove nothing about the name.
    ASSERT_LT(name.max().y, face.y) << "the name lies wholly under the face";
    dwellOn("Start/Caption");
    EXPECT_TRUE(on("RoomRoot"));
}

TEST_F(E161002013Parts, ALostConnectionShowsThePopupAndStartsTheVideoAgain) {
    TV_ScreenPlayer& tv = *driver.get<TV_ScreenPlayer>("RoomTv");
    Settings::set("probe_address", ScriptedServer::refusedUrl());
    dwellOn("Start");
    // The connection is probed every 2 s, so a limit of 5 s leaves room for two probes before the
    // wait gives up.
    driver.waitFor([&] { return on("OfflinePopup"); }, "the popup before any video", 5);
    Settings::set("probe_address", "");
    driver.waitFor([&] { return !on("OfflinePopup"); }, "the popup to go", 5);
    EXPECT_FALSE(tv.mediaPlayer->isPlaying()) << "nothing started, so nothing restarts";

    driver.waitFor([&] { return tv.mediaPlayer->isPlaying(); }, "the room's video", 30);
    // The video has to be past its opening before the connection goes; otherwise a time under 2 s
    // at the end would not tell a restart from playing on.
    driver.wait(3);
    Settings::set("probe_address", ScriptedServer::refusedUrl());
    driver.waitFor([&] { return on("OfflinePopup"); }, "the popup", 5);
    Settings::set("probe_address", "");
    driver.waitFor([&] { return !on("OfflinePopup"); }, "the popup to go", 5);
    driver.waitFor([&] { return tv.mediaPlayer->isPlaying(); }, "the video again", 10);
    EXPECT_LT(tv.mediaPlayer->time(), 2) << "from its start";
    // `Play` passes the file name through `GetMediaPath`, so the name is looked for inside the url
    // and not compared with the whole of it.
    EXPECT_TRUE(contains(tv.mediaPlayer->url(), tv.videosURL[0]));
}

TEST_F(E161002013Parts, ACandidatesRingFillsWithTheFramesItIsLookedAt) {
    spine().objVotingRoot->show();
    Chapter_2& booth = *driver.get<Chapter_2>("Chapter2");
    booth.objViews->show();
    booth.imageView[6]->ShowImageView();
    // The card is looked at first to show that only the button itself gives focus, although the
    // card belongs to the same candidate.
    driver.gaze("CandidateCard_2");  // not yet on the button
    driver.wait(0.5f);
    const Ref<ViewTrigger> trigger = driver.get<ViewTrigger>("Candidate_2");
    EXPECT_FALSE(trigger->Focused);
    driver.gaze("Candidate_2");
    // Waiting for the count and not for a number of seconds keeps the check below independent of
    // the frame rate.
    driver.waitFor([&] { return trigger->focusedCnt == 45; }, "45 frames in focus", 2);
    // The fill is set from the count before the count goes up, so at 45 the ring still shows 44 /
    // 90, about 0.489, and not 0.5.
    EXPECT_NEAR(trigger->imgFill->fillAmount(), 44.0f / 90, 1e-4f) << "the count is shown before it grows";
}

/// The mode menu of the intro.
class E161002013Menu : public testing::Test {
protected:
    // Unlike the lesson's fixture, this one taps no mode, so each test begins at the intro with
    // the menu open.
    void SetUp() override {
        driver.launch("e161002013");
        driver.untilHidden("BackPanel", 60);
    }
    SelectMode& menu() { return *driver.get<SelectMode>("ModeMenu"); }

    Driver driver;
};

TEST_F(E161002013Menu, TheFirstChoiceHidesTheMenuAndStands) {
    menu().SelectModePlay(false);
    EXPECT_FALSE(driver.find("ModeMenu")->active());
    EXPECT_TRUE(driver.get<Canvas>("StereoDivider")->enabled()) << "the viewer's two views are divided";
    // The second call asks for the other mode, so the flag would turn true if the first choice did
    // not stand.
    menu().SelectModePlay(true);
    EXPECT_FALSE(InitCalder::_isFullScreenMode) << "one choice only";
}

TEST_F(E161002013Menu, QuittingGoesBackToTheCatalogueUnlessATextbookOpenedTheLesson) {
    driver.tap("나가기");
    driver.untilScene("Main", 10);
    // `Main` is not in the fader's `buildOrder`, so the listener added in `SceneLoadManager::wake`
    // destroys the download manager and then the fader. Being kept across scenes, the fader would
    // not go with the intro by itself.
    EXPECT_FALSE(findComponent<SceneLoadManager>()) << "the fader goes with the lesson";
    EXPECT_FALSE(findComponent<MediaDownloadManager>());
}

TEST_F(E161002013Menu, TheFaderDarkensLoadsTheNextSceneAndLightens) {
    // The fader is kept across scenes, so this reference still holds after the loads below.
    SceneLoadManager& fader = *driver.get<SceneLoadManager>("Fader");
    const Ref<Image> panel = fader.objFadePanel->get<Image>();
    fader.FadeScene(0, SceneLoadManager::SceneFadeState::In);
    EXPECT_EQ(panel->color.a, 1) << "a lightening starts dark";
    // Just over the 1.5 s of the fade, at whose end an `In` fade hides the panel.
    driver.wait(1.6f);
    EXPECT_FALSE(fader.objFadePanel->active());

    fader.LoadNextScene(false);
    driver.wait(0.1f);
    EXPECT_TRUE(fader.objFadePanel->active());
    // At an even pace, 0.1 s of a 1.5 s darkening gives an alpha near 0.07; a fade that began dark
    // would read close to 1.
    EXPECT_LT(panel->color.a, 0.2f) << "a darkening starts clear";
    // The load itself begins 2 s after the call, and that time is part of these 5 s.
    driver.untilScene("e161002013", 5);
    EXPECT_EQ(fader.sceneIndex, 1);
    driver.wait(1.6f);
    EXPECT_FALSE(fader.objFadePanel->active()) << "light again in the lesson scene";

    fader.LoadNextScene(true);
    driver.untilScene("e161002013_Intro", 5);
    EXPECT_EQ(fader.sceneIndex, 0);
}

TEST_F(E161002013Menu, ATextbooksLessonQuits) {
    // With a node of this name present, the same button ends the app, where the test of quitting
    // without it arrives at `Main`.
    Node::create("OnHollinPlay");
    driver.tap("나가기");
    driver.untilQuit(5);
}

/// The title's line under the heading and its start button's name read on a small tablet, in the full screen and in
/// each eye of the viewer, where they stood 11 and 10 pixels high.
TEST(E161002013Title, ItsLineAndTheStartButtonsNameReadOnASmallTablet) {
    // Both modes are measured, since the viewer gives each eye only a part of the small screen.
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        onEachScreen({{1024, 600}}, [&](Driver& driver, int, int) {
            driver.launch("e161002013");
            driver.untilHidden("BackPanel", 60);
            driver.tap(mode);
            driver.untilScene("e161002013", 30);
            driver.until("Start");
            driver.wait(1);
            for (const char* text : {"TitleChapter/TitleSub", "Start/Caption/Text"})
                EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
        });
    }
}

/// Through the mode of that name into the room, past its start by gaze, until the hint about the way out shows.
void intoTheRoom(Driver& driver, const char* mode) {
    driver.launch("e161002013");
    driver.untilHidden("BackPanel", 60);
    driver.tap(mode);
    driver.untilScene("e161002013", 30);
    driver.until("Start");
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Start");
    // Both callers go on to measure the hint, so they may not start before it is active.
    driver.waitFor([&] { return driver.find("QuitHint")->activeInHierarchy(); }, "the quit hint", 5);
}

/// The share of the node's screen rectangle that shows a brown of the room's wood: the sofa, or the floor.
float woodShare(Node& node) {
    const Bitmap shot = Display::screenshot();
    const Rect area = *Sight::screenArea(node);
    // Screen areas are in screen units and the shot in pixels. With a shot 1200 high and a screen
    // 600 high the scale is 2, and an area from y 10 to 20 is read in rows 21 to 38: the outermost
    // pixels are left out, as they may blend with what lies beside the node.
    const float scale = shot.height() / Screen::size().y;
    int wood = 0, all = 0;
    for (int y = int(area.y * scale) + 1; y < int(area.max().y * scale) - 1; ++y) {
        for (int x = int(area.x * scale) + 1; x < int(area.max().x * scale) - 1; ++x) {
            const Color seen = shot.pixel(x, y);
            // Brown has clearly more red than blue: red 0.5 with blue 0.2 counts, while a grey of
            // 0.5 in both does not.
            wood += seen.r > seen.b + 0.1f;
            ++all;
        }
    }
    // An area too small to hold an inner pixel gives 0 and no division by zero.
    return all ? float(wood) / all : 0;
}

// In the room the pupil sits on the sofa: looking down for the way out, until it lies in the middle of the view and on
// past it as far as the head will bend, the hint about it stays clear of the quit panel's buttons, where the panel
// came up under it; and the seat hides no part of them.
TEST(E161002013Quit, FromTheSofaTheQuitPanelShowsWholeAndItsHintStandsClearOfIt) {
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        onEachScreen({{1600, 1200}, {1280, 720}}, [&](Driver& driver, int, int) {
            intoTheRoom(driver, mode);
            // `seen` counts the comparisons really made. Without it, a panel that never came into
            // view would pass, because the overlap check would not have run at all.
            int seen = 0, degrees = 0;
            // Fourteen steps of 6 degrees make 84. The loop also ends when the hint is switched
            // off, which leaves `degrees` short of 84; a hint that has only faded stays active and
            // is passed over by the visibility check.
            for (; degrees < 84 && driver.find("QuitHint")->activeInHierarchy(); degrees += 6) {
                driver.turn(0, -6);
                if (!driver.isVisible("QuitHint")) continue;
                const Rect hint = *Sight::screenArea(*driver.find("QuitHint"));
                for (const char* button : {"QuitPanel/Reset", "QuitPanel/Exit"}) {
                    if (!driver.isVisible(button)) continue;
                    ++seen;
                    EXPECT_FALSE(hint.overlaps(*Sight::screenArea(*driver.find(button))))
                        << button << ", " << degrees + 6 << " degrees down";
                }
            }
            EXPECT_EQ(degrees, 84) << "the hint was still up";
            EXPECT_GT(seen, 0) << "the panel came into view";
            // Takes back the whole bend of the head, so the look at the panel starts from the same
            // view as the loop did.
            driver.turn(0, 84);
            driver.gaze("QuitPanel");
            // A seat or floor in front of a caption would fill its rectangle with brown; less than
            // a quarter is allowed.
            for (const char* caption : {"QuitPanel/Reset/Caption", "QuitPanel/Exit/Caption"})
                EXPECT_LT(woodShare(*driver.find(caption)), 0.25f) << caption;
        });
    }
}

// The room's first message stands whole in the view, below the TV and clear of the hint at the top, in the full
// screen and in each eye of the viewer, where above the TV it met the view's top edge and the hint lay over it.
TEST(E161002013Room, TheFirstMessageStandsClearOfTheHintAndTheEdges) {
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        onEachScreen({{1024, 600}, {1280, 720}}, [&](Driver& driver, int, int) {
            intoTheRoom(driver, mode);
            driver.wait(1);
            const Node& message = *driver.find("RoomMessage_0");
            ASSERT_TRUE(driver.isVisible("RoomMessage_0"));
            // In the viewer the message must fit each eye's own part of the screen, otherwise the
            // screen as a whole. An empty list means that nothing sticks out.
            EXPECT_EQ(Stereo::isActive() ? outsideEachEye(message) : outsideTheScreen(message), List<String>());
            const std::map<Eye, Rect> hint = areaInEachEye(*driver.find("QuitHint"));
            for (const auto& [eye, area] : areaInEachEye(message)) {
                // Checked first because `at` throws for an eye in which the hint has no area.
                ASSERT_TRUE(hint.contains(eye));
                EXPECT_FALSE(area.overlaps(hint.at(eye))) << "eye " << int(eye);
            }
            EXPECT_GE(letterPixels(*driver.get<Text>("RoomMessage_0/Text")), ScreenCheck::smallestLetters);
        });
    }
}

/// The polling station's banner over the first station reads on a small tablet, in the full screen and in each eye of
/// the viewer, where it stood 10 pixels high.
TEST(E161002013Banner, ReadsOnASmallTablet) {
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        onEachScreen({{1024, 600}}, [&](Driver& driver, int, int) {
            driver.launch("e161002013");
            driver.untilHidden("BackPanel", 60);
            driver.tap(mode);
            driver.untilScene("e161002013", 30);
            MainManager& spine = *driver.get<MainManager>("Spine");
            // Setting the index by hand and stepping once opens the first station without the
            // title and the room before it.
            spine.currentIndex = 0;
            spine.Next();
            // By 4.3 s the message box has given way to the aim, as the first station's own test
            // checks.
            driver.wait(4.3f);
            ASSERT_TRUE(driver.isVisible("StationBanner/BannerText"));
            EXPECT_GE(letterPixels(*driver.get<Text>("StationBanner/BannerText")), ScreenCheck::smallestLetters);
        });
    }
}

}  // namespace
}  // namespace vq::app::e161002013
