/*
 * Builds small lessons from scene text and plays them through simulated taps, gazes, markers and
 * device turns, then reads what is visible, what was logged and what the lesson's fields hold. The
 * sample phases log when their scripts finish, so an abandoned script shows as a missing log line.
 * The later tests cover video downloads, bundle loading and the event table.
 */
#include "frameworks/phase_scene/phase_scene.h"

#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "frameworks/phase_scene/bundle_manager.h"
#include "frameworks/phase_scene/lesson_steps.h"
#include "tools/drive/driver.h"
#include "tools/drive/gaze_dot.h"
#include "tools/drive/scripted_server.h"
#include "tools/drive/sight.h"

namespace vq::app::phase_scene {

/// Lights the button of its own place in the list, and logs when its script has run for five seconds.
template <class Base>
class TimedPhase : public Base {
    int PhaseIndex() const override { return this->Scene->_learningPhase; }
    Task<> UpdateAsync() override {
        // Read before the wait, because `PhaseIndex` follows the scene's current phase and could
        // name another one five seconds later.
        const int index = PhaseIndex();
        // If the phase is left within these five seconds, the script ends here and the log line
        // below is never reached.
        co_await this->Scene->WaitForSeconds(5);
        logInfo("script {0} ended", index);
    }
};

// Serves the AR and the VR lesson alike, as each names its own phase base in `NPhaseBase`. The
// phase is added to the very node it shows, which is inactive at first; that works because the
// scene, not the node, calls the phase.
template <class Lesson>
List<Ref<Phase>> addTimedPhases(Lesson& lesson) {
    List<Ref<Phase>> phases;
    for (Ref<Node> root : lesson.roots) {
        phases.add(root->add<TimedPhase<typename Lesson::NPhaseBase>>());
        // These phases are made in code, so no scene text fills `Root`; without it, activating a
        // phase would show nothing.
        phases.last()->Root = root;
    }
    return phases;
}

class SampleArLesson : public PelzoSceneAR<SampleArLesson> {
public:
    List<Ref<Node>> roots;

private:
    void wake() override {
        ArScene::wake();
        // Comes before `Reset`, which walks the phase list.
        setPhases(addTimedPhases(*this));
        Reset();
    }
    void onEnable() override {
        ArScene::onEnable();
        StartSceneAsync();
    }

    VQ_EXPOSE(SampleArLesson, roots)
};

class SampleVrLesson : public VrLesson<SampleVrLesson> {
public:
    List<Ref<Node>> roots;
    // The last object picked by gaze; null tells a test that nothing has been picked.
    Ref<Node> picked;

private:
    List<Ref<Phase>> phaseList() override { return addTimedPhases(*this); }
    void OnEvent_3DPicking(Ref<Node> go) override { picked = go; }

    VQ_EXPOSE(SampleVrLesson, roots)
};

/// Plays its timeline; notes each end while it is current, and the first end that its script sees.
class FilmPhase : public PhaseOf<VrPhase, class FilmLesson> {
public:
    Ref<Director> Film;

private:
    void Initialize(Ref<PhasedScene> scene) override {
        // Goes first, as it sets `host_`, on which the check for the current phase depends.
        PhaseOf::Initialize(scene);
        onEndWhileCurrent(Film, this, {this, [] { logInfo("the film ended"); }});
    }
    Task<> Activate() override {
        // Shows the phase's node before the film starts; in the scene text below, the timeline
        // sits on that same node.
        co_await VrPhase::Activate();
        Film->play();
    }
    Task<> UpdateAsync() override {
        // Serves the tests as a sign that the script has begun: they wait for a time scale of 0.5.
        Time::setScale(0.5f);
        co_await host_->WaitForDirectorEnd(Film);
        logInfo("the script saw the end");
    }

    VQ_EXPOSE(FilmPhase, Film)
};

class FilmLesson : public VrLesson<FilmLesson> {
    List<Ref<Phase>> phaseList() override { return {Phase0, Phase1}; }

    Ref<FilmPhase> Phase0, Phase1;
    VQ_EXPOSE(FilmLesson, Phase0, Phase1)
};

// Makes the steps 0, 1 and 2, each hidden, so that a visible step proves its phase was activated.
// A menu entry pairs a label with the index of the phase it leads to. One test appends further
// settings of the rig, which are indented by two spaces.
constexpr const char* sampleArScene = R"(
- use: phase_scene/ar_rig
  marker: Sheet
  title: 표본
  lesson: {SampleArLesson: {roots: [Step_*]}}
  menu: [[하나, 1], [둘, 2]]
  children:
    - for i in 0..2:
        - Step_$i: {active: false, shape: cube}
)";

// The steps 0 and 1 stand at the same place and have colliders for the gaze to hit. The text must
// end within `children`, since tests append more objects to it, indented by four spaces.
constexpr const char* sampleVrScene = R"(
- use: phase_scene/vr_rig
  title: 표본
  lesson: {SampleVrLesson: {roots: [Step_*]}}
  menu: [[하나, 1]]
  picking: true
  children:
    - for i in 0..1:
        - Step_$i: {active: false, shape: cube, collider: box, position: [2, 1.6, 6]}
)";

TEST(PhaseSceneAr, StartsWithoutAMarkerAndAbandonsTheScriptOfAPhaseThatIsLeft) {
    Driver driver;
    driver.scene(sampleArScene, {"phase_scene"});
    Log::record();
    driver.until("마커 없이 시작하기");
    driver.tap("마커 없이 시작하기");
    driver.until("Step_1");
    EXPECT_TRUE(driver.isVisible("Mark_1"));

    driver.tap("둘");
    // Longer than the five seconds of a script: the second phase's script finishes, and the first
    // one's would have too had it not been abandoned.
    driver.wait(6);
    EXPECT_TRUE(driver.isVisible("Step_2") && driver.isVisible("Mark_2"));
    EXPECT_FALSE(driver.isVisible("Step_1") || driver.isVisible("Mark_1"));
    EXPECT_EQ(Log::count("script 1 ended"), 0);
    EXPECT_EQ(Log::count("script 2 ended"), 1);

    driver.get<ArScene>()->NextPhase();
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Step_2")) << "there is no phase after the last";

    driver.pinch(2);
    EXPECT_GT(driver.find("ContentRoot")->localScale().x, 1.05f);
    driver.tap("Btn_Sound");
    EXPECT_TRUE(driver.isVisible("Off"));
    driver.tap("Btn_Exit");
    driver.tap("Btn_Yes");
    driver.untilQuit();
    // The volume is static and outlives the lesson, so leaving must bring it back to 1 although
    // the sound was switched off just before.
    EXPECT_EQ(AudioListener::volume, 1);
}

// For a frame the menu showed under the start picture's bubbles, which take touches, while the first phase was left.
TEST(PhaseSceneAr, TheMenuShowsOnlyOnceTheStartPictureHasGone) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.scene(sampleArScene, {"phase_scene"});
    // Advances a single frame at a time, for at most 360 frames or six seconds, so that the check
    // below sees the first frame with the menu. A longer step could jump over a brief overlap.
    for (int frame = 0; frame < 6 * 60 && !driver.isVisible("MainMenu"); ++frame) driver.wait(1 / 60.0f);
    EXPECT_FALSE(driver.isVisible("StartScene"));
    driver.tap("둘");
}

TEST(PhaseSceneAr, ContentFollowsTheMarkerAndStaysInViewWithoutIt) {
    Driver driver;
    driver.scene(sampleArScene, {"phase_scene"});
    driver.until("마커 없이 시작하기");
    driver.marker("Sheet");
    driver.until("Step_1");
    // While the marker is seen, the content hangs from the marker's node.
    EXPECT_EQ(driver.find("Pivot")->parent()->name(), "Sheet");

    driver.tap("둘");
    // Takes the marker out of view.
    driver.marker("-");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Step_2"));
    EXPECT_FALSE(driver.get<ArScene>()->MarkerDetecting);
    driver.marker("Sheet");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Step_2")) << "only the first detection changes the phase";
}

TEST(PhaseSceneAr, SeveralMarkersAreTaggedInTheirOrder) {
    Driver driver;
    driver.scene(R"(
- use: phase_scene/ar_rig
  markers: [Parts, Usage]
  title: 표본
  lesson: {SampleArLesson: {roots: [Step_*]}}
  children:
    - for i in 0..2:
        - Step_$i: {active: false, shape: cube}
)",
                 {"phase_scene"});
    static List<int> tags;  // the handler stays in the table after the test
    tags.clear();
    JEventHandler::RegisterEvent<Ref<PelzoObjectTag>>("OnDetectedMarker",
                                                      [](Ref<PelzoObjectTag> tag) { tags.add(tag->IntType); });
    driver.until("마커 없이 시작하기");
    // Shown in the reverse of the order in the scene text, so that the expected 1, 0 can come only
    // from the tags and not from the order of detection.
    for (const char* marker : {"Usage", "-", "Parts"}) {
        driver.marker(marker);
        driver.wait(1);
    }
    EXPECT_EQ(tags, List<int>({1, 0}));
}

TEST(PhaseSceneVr, IsPlayedByGazeInTheHeadset) {
    Driver driver;
    driver.scene(sampleVrScene, {"phase_scene"});
    Ref<Node> picked;
    JEventHandler::RegisterEvent<Ref<Node>>("OnEvent_3DPicking", [&](Ref<Node> node) { picked = node; });
    driver.until("Btn_HmdMode");
    driver.tap("Btn_HmdMode");
    driver.until("Step_0");
    driver.wait(2);
    EXPECT_TRUE(Stereo::isActive());

    driver.gaze("하나");
    driver.until("Mark_1", 6);
    driver.gaze("Step_1");
    // Brackets the two-second dwell: nothing is picked after 1.5 s, and the step is after 2.5 s.
    driver.wait(1.5f);
    EXPECT_FALSE(picked);
    driver.wait(1);
    EXPECT_EQ(picked, driver.find("Step_1"));
    driver.holdStill(Driver::stillSeconds);  // picked once: the gaze moves onto it again before a second pick
    driver.key("back");
    driver.untilQuit();
}

// In 3D mode a board that the lesson shows in the world is put away while the device's tilt brings it under the menu
// along the screen's lower edge, where its words lay under the menu's, and comes back once it lies clear of it: also
// as a phase starts with the device tilted so.
TEST(PhaseSceneVr, ABoardKeepsOutFromUnderTheMenuInThreeDMode) {
    Driver driver;
    std::string scene = sampleVrScene;
    scene += "    - Board: {use: phase_scene/vr_board, title: 안내, text: 앞을 보세요.}\n";
    driver.scene(scene, {"phase_scene"});
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Step_0");
    driver.wait(3);
    driver.checksScreen = Driver::ScreenChecks::Always;
    const Ref<Node> menu = driver.find("Viewer/MainMenu");
    // False as well when either has no area on the screen, so the loop below asks first whether
    // the board is visible.
    const auto clearOfTheMenu = [&] {
        const std::optional<Rect> board = Sight::screenArea(*driver.find("Board")), band = Sight::screenArea(*menu);
        return board && band && !board->overlaps(*band);
    };
    EXPECT_TRUE(clearOfTheMenu());
    // Six turns of 5 degrees tilt the device up by 30, which the turn by -30 further down takes
    // back.
    for (int step = 0; step < 6; ++step) {
        driver.turn(0, 5);
        if (driver.isVisible("Board/Line")) EXPECT_TRUE(clearOfTheMenu()) << step;
    }
    // The loop skips its check while the board is hidden; this makes sure that the full tilt does
    // hide it.
    EXPECT_FALSE(driver.isVisible("Board/Line"));
    driver.tap("Btn_Home");  // the first phase again, the device still tilted up
    driver.wait(4);
    EXPECT_FALSE(driver.isVisible("Board/Line"));
    driver.turn(0, -30);
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Board/Line"));
    EXPECT_TRUE(clearOfTheMenu());
}

// The gaze that rests on a button of the menu at the feet picks nothing of the lesson behind it: the box on its line
// beyond the menu was picked as well, a moment after the button took the pupil to its phase.
TEST(PhaseSceneVr, AButtonGazedAtPicksNothingBehindIt) {
    Driver driver;
    std::string scene = sampleVrScene;
    scene += "    - Behind: {shape: cube, collider: box, position: [0, -0.36, 4]}\n";
    driver.scene(scene, {"phase_scene"});
    driver.until("Btn_HmdMode");
    driver.tap("Btn_HmdMode");
    driver.until("Step_0");
    driver.wait(2);
    driver.gaze("하나");
    driver.until("Mark_1", 6);
    // Longer than the two-second dwell, so a gaze that also counted for the box would have picked
    // it by now.
    driver.wait(3);
    EXPECT_FALSE(driver.get<SampleVrLesson>()->picked);
}

// In the headset the eyes meet on the button they look at; the gaze's dot, on the head's canvas 2 m ahead, lay on
// another spot of the menu's button in each eye.
TEST(PhaseSceneVr, TheGazesDotLiesOnTheGazedButtonAtTheSameSpotInBothEyes) {
    Driver driver;
    driver.scene(sampleVrScene, {"phase_scene"});
    driver.until("Btn_HmdMode");
    driver.tap("Btn_HmdMode");
    driver.until("Step_0");
    driver.wait(2);
    driver.gaze("Btn_Phase_1");
    driver.wait(0.5f);
    Sight::lookAgain();
    expectTheDotOnTheSameSpotInEachEye(*driver.get<Graphic>("GazeDot"), *driver.get<Graphic>("Btn_Phase_1"), 2);
}

TEST(PhaseSceneVr, KeepsTheStartPhaseOfItsSceneData) {
    Driver driver;
    std::string scene = sampleVrScene;
    // Puts the field inside the lesson's braces, giving `{_learningPhase: 1, roots: [Step_*]}`.
    scene.insert(scene.find("roots:"), "_learningPhase: 1, ");
    driver.scene(scene, {"phase_scene"});
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Step_1");
    EXPECT_FALSE(driver.isVisible("Step_0"));
    driver.wait(1);
    driver.gaze("Step_1");
    driver.wait(3);
    // Both steps stand at the same place, so this also shows that the hidden one does not catch
    // the gaze.
    EXPECT_EQ(driver.get<SampleVrLesson>()->picked, driver.find("Step_1"));
}

TEST(PhaseSceneVr, EachObjectTakesItsOwnTwoSecondsOfGaze) {
    Driver driver;
    // A jar right beside the step, so that a gaze going from one to the other never meets nothing.
    driver.scene(String(sampleVrScene) + "    - Jar: {shape: cube, collider: box, position: [1, 1.6, 6]}\n",
                 {"phase_scene"});
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Step_0");
    const SampleVrLesson& lesson = *driver.get<SampleVrLesson>();
    driver.gaze("Jar");
    driver.wait(1.5f);
    driver.gaze("Step_0");
    // Three seconds of gaze in all, but only 1.5 on each object. The 0.7 s that follow bring the
    // step to 2.2, past its own two seconds.
    driver.wait(1.5f);
    EXPECT_FALSE(lesson.picked) << "the jar's dwell does not carry over to the step";
    driver.wait(0.7f);
    EXPECT_EQ(lesson.picked, driver.find("Step_0"));
}

TEST(PhaseSceneVr, AFilmsEndCountsOnlyAtItsOwnEndWhileItsPhaseIsCurrent) {
    Driver driver;
    driver.scene(R"(
- use: phase_scene/vr_rig
  title: 표본
  lesson: {FilmLesson: {}}
  menu: [[하나, 0], [둘, 1]]
  children:
    - for i in 0..1:
        - Phase$i: {active: false, shape: cube, position: [0, 1.6, 6], FilmPhase: {Root: ., CanvasRoot: ~, Film: .}, Director: {length: 4}}
)",
                 {"phase_scene"});
    Log::record();
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Phase0");
    // Makes sure that the first phase is left in the middle of its script and its film.
    driver.waitFor([] { return Time::scale() == 0.5f; }, "the script to slow the time");
    driver.turn(0, -12);  // down to the menu's second row
    driver.tap("둘");
    driver.until("Phase1");
    EXPECT_EQ(Log::count("the film ended") + Log::count("the script saw the end"), 0) << "leaving stops the film";
    // Leaves room for a film of length 4 even at half speed, where it takes 8 s.
    driver.wait(10);
    // Both phases have registered for their film's end, yet one line is logged: the film that was
    // left adds none.
    EXPECT_EQ(Log::count("the film ended"), 1);
    EXPECT_EQ(Log::count("the script saw the end"), 1);

    driver.tap("하나");
    // Falls within the change, after the time scale was restored and before the new phase's script
    // slows the time again.
    driver.wait(0.5f);
    EXPECT_EQ(Time::scale(), 1) << "a phase change restores the time scale";
    driver.waitFor([] { return Time::scale() == 0.5f; }, "the script to slow the time again");
    // Disables the scene, whose `onDisable` sets the scale back to 1.
    driver.get<FilmLesson>()->node().hide();
    EXPECT_EQ(Time::scale(), 1) << "and so does the lesson's end";
}

TEST(PhaseSceneMovies, AFailedDownloadHoldsTheLessonUntilItIsRetried) {
    Driver driver;
    Network::simulate(Reachability::None);
    // Adds `code` and `videos` to the rig itself, not to its children.
    driver.scene(String(sampleArScene) + "  code: sample\n  videos: [a.mp4]\n", {"phase_scene"});
    driver.until("Btn_Retry");
    driver.wait(6);
    const Ref<PelzoMovieManager> movies = PelzoMovieManager::Instance;
    EXPECT_FALSE(movies->FileCheck("a.mp4"));
    EXPECT_FALSE(driver.isVisible("마커 없이 시작하기"));

    // The network stays unreachable, so the retry can succeed only by finding the file already in
    // storage.
    Files::writeText(movies->Path() + "a.mp4", "arrived meanwhile");
    driver.tap("Btn_Retry");
    driver.until("마커 없이 시작하기");
}

TEST(PhaseSceneLoading, AFailedLoadClosesTheLoadingWindow) {
    Driver driver;
    ScriptedServer server;
    driver.scene(String(sampleArScene) + "- Menu: {PelzoWindow_MainMenu: {}, PelzoAssetBundleManager: {}}",
                 {"phase_scene"});
    const Ref<Node> window = driver.find("LoadingWindow");
    // Set before the click, so that the download goes to the test's own server, which has been
    // given no answers.
    PelzoAssetBundleManager::Instance->BaseDownloadingURL = server.url("/");
    PelzoWindow_MainMenu::Instance->OnClick_MainMenu("e141001036");
    EXPECT_TRUE(window->active());
    driver.waitFor([&] { return !window->active(); }, "the window to close");
    // The bundle is asked for ten times before the window closes.
    EXPECT_EQ(server.requests("/android/e141001036/e141001036").size(), 10u);

    // Kept as a task and polled, because the driver has to run frames for the change to get on.
    const Task<Ref<PelzoScene>> change = PelzoSceneManager::Instance->ChangeScene("Nowhere");
    driver.waitFor([&] { return change.isDone(); }, "the change to end");
    EXPECT_FALSE(change.awaitedResult() || window->active());
}

TEST(PhaseSceneEvents, HandlersRunInOrderAndOnlyForTheirSignature) {
    String calls;
    const Callback<int> a = [&] { calls += "a"; };
    const Callback<int> b = [&] { calls += "b"; };
    for (const Callback<int>& handler : {a, b, a}) JEventHandler::RegisterEvent<int>("Ping", handler);
    // Takes away the later of the two registrations of `a`. Removing the earlier would leave "ba",
    // and removing both would leave "b".
    JEventHandler::UnregisterEvent<int>("Ping", a);
    // Without an argument it matches no `int` handler, so it must add nothing to `calls`.
    JEventHandler::ExecuteEvent("Ping");
    JEventHandler::ExecuteEvent("Ping", 1);
    EXPECT_EQ(calls, "ab");
    // A name keeps the signature it was first registered with; another one is refused with a
    // `Fault`.
    EXPECT_THROW(JEventHandler::RegisterEvent("Ping", Callback<>([] {})), Fault);
}

}  // namespace vq::app::phase_scene
