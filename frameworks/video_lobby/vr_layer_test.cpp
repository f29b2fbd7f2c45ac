/*
 * Loads small scenes written as text, moves a driver's clock, gaze and fingers over them, and
 * checks what the lobby's cameras, buttons, films, curtains and sounds did. Three small subclasses
 * play the part of a lesson: they fill the lists their base classes work from or count the ends of
 * films. Each test loads its scene first and only then asks for the singletons and nodes in it.
 * Timed behaviour is caught by waiting to just before and just after the moment it is due.
 */
#include <gtest/gtest.h>

#include "frameworks/video_lobby/camera_rigs.h"
#include "frameworks/video_lobby/curtains.h"
#include "frameworks/video_lobby/media_download_manager.h"
#include "frameworks/video_lobby/motion.h"
#include "frameworks/video_lobby/vr_screens.h"
#include "tools/drive/driver.h"
#include "tools/drive/scripted_server.h"

namespace vq::app::video_lobby {
namespace {

/// Rig parents named after the camera types of a small lesson; "Kitchen" has none.
class Rigs : public Singleton<Rigs, StateRigsControl> {
public:
    Rigs() {
        // The place in this list is the number given to SwitchCamera. The scene supplies parents
        // for 0 and 1 only, which makes 2 the case without one.
        cameraTypes = {"LOBBY", "FOREST", "KITCHEN"};
        initialCamera = 0;
        gyroOnEveryPlatform = gyroFollowsDragOnly = true;
        stereoAtStart = StereoAtStart::Off;
        hidesPointerAtStart = false;
    }

    VQ_EXPOSE(Rigs)
};

// The exit button shows in both states, the map button only while onMap is set. The flag is read
// when ShowGlobalButtons runs, so changing it needs another call.
class Buttons : public Singleton<Buttons, UI_VR_Global_Buttons> {
public:
    Ref<Node> Btn_Exit, Btn_Map;
    bool onMap = false;

private:
    void wake() override {
        // Both lists are filled before the base wake, which walks btn_gazes to register the
        // buttons; one added afterwards would get no gaze callback.
        btn_gazes = {Btn_Exit, Btn_Map};
        exitNames = {"Btn_Exit"};
        UI_VR_Global_Buttons::wake();
    }
    List<Ref<Node>> shownNow() const override { return onMap ? List<Ref<Node>>{Btn_Exit, Btn_Map} : List{Btn_Exit}; }

    VQ_EXPOSE(Buttons, Btn_Exit, Btn_Map)
};

/// Counts the ends of the clips that it plays.
class Clips : public Singleton<Clips, VideoModels> {
public:
    int ends = 0;

private:
    // VideoModels binds its listener to the virtual method, so the player reaches this override. A
    // listener added twice would show as two counts for one end.
    void OnMovieFinished(Ref<VideoPlayer> player) override {
        VideoModels::OnMovieFinished(player);
        ++ends;
    }

    VQ_EXPOSE(Clips)
};

struct VrLayer : testing::Test {
    void SetUp() override {
        driver.scene(R"(
- use: gaze_rig
- Lobby_Rig: {}
- Forest_Rig: {position: [30, 2, 0], rotation: [0, 90, 0]}
- Rigs: {Rigs: {gazePointer: GazePointer, _lobbyCamRig: CamRig, CamRigParents: [Lobby_Rig, Forest_Rig], CamRigs: [CamRig]}}
- Menu:
    use: theme/world_canvas
    position: [0, 0, 4]
    Buttons: {}
    children:
      - Btn_Exit: {use: theme/button, text: 나가기, anchor: left}
      - Btn_Map: {use: theme/button, text: 지도, anchor: right}
      - Btn_Play: {use: theme/button, text: 재생, anchor: bottom}
)",
                     {"video_lobby"});
    }
    Driver driver;
};

TEST_F(VrLayer, TheHandheldViewTurnsOnlyWhileAFingerDragsAndNeverInTheViewer) {
    const Ref<Rigs> rigs = Rigs::Instance();
    const Ref<Node> rig = driver.find("CamRig");
    rigs->InitComponent();
    rigs->InitComponent();
    EXPECT_EQ(rig->getAll<GyroController>().size(), 1);
    EXPECT_TRUE(rigs->gazeControl);

    const Quat before = rig->localRotation();
    driver.turn(40, 0);
    driver.wait(0.5f);
    EXPECT_EQ(rig->localRotation(), before);
    driver.strokeAt({400, 300}, {Vec2(100, 0)});
    EXPECT_NE(rig->localRotation(), before);

    Stereo::loadDevice("Velloc");
    Stereo::setEnabled(true);
    // Read after stereo is on, so that an effect of the switch itself is not taken for one of the
    // stroke.
    const Quat inViewer = rig->localRotation();
    driver.strokeAt({400, 300}, {Vec2(-200, 0)});
    EXPECT_EQ(rig->localRotation(), inViewer);
}

TEST_F(VrLayer, ARigParentTakesTheMainRigAndAMissingOneChangesNothing) {
    const Ref<Rigs> rigs = Rigs::Instance();
    const Ref<Node> rig = driver.find("CamRig");
    EXPECT_TRUE(driver.find("Lobby_Rig")->active());
    EXPECT_FALSE(driver.find("Forest_Rig")->active());

    rigs->SwitchCamera(1);
    EXPECT_EQ(rig->position(), Vec3(30, 2, 0));
    EXPECT_NEAR(rig->rotation().eulerAngles().y, 90, 0.01);
    EXPECT_FALSE(driver.find("Lobby_Rig")->active());
    EXPECT_TRUE(driver.isVisible("GazePointer"));

    // The pointer is hidden before a switch to the type without a parent and another back to the
    // forest; neither may show it again.
    rigs->GazePointerVisible(false);
    rigs->SwitchCamera(2);
    rigs->SwitchCamera(1);
    EXPECT_FALSE(driver.find("GazePointer")->active());
    EXPECT_EQ(rigs->currentRig(), driver.find("Forest_Rig"));

    // Moves the parent itself, because the reset has to restore its place from the scene, not the
    // one it holds now.
    driver.find("Forest_Rig")->setPosition({0, 9, 0});
    rigs->ResetCamRigPosAll();
    EXPECT_EQ(driver.find("Forest_Rig")->position(), Vec3(30, 2, 0));
}

TEST_F(VrLayer, FlightsEndWhereTheyWereSentAndCallBackOnceTheTurnEnds) {
    const Ref<Node> rig = driver.find("CamRig");
    int calls = 0;
    rig_moves::moveTo(rig, driver.find("Forest_Rig"), 1, [&] { ++calls; });
    driver.wait(0.5f);
    EXPECT_EQ(calls, 0);
    driver.wait(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(distance(rig->position(), Vec3(30, 2, 0)), 0, 1e-3);

    // One second of moving, then one of turning. At 1.1 s the move is over but the count is still
    // 1; by 2.1 s the turn has ended and it is 2.
    rig_moves::moveThenTurn(rig, Vec3(), Vec3(0, 180, 0), 1, 1, [&] { ++calls; });
    driver.wait(1.1f);
    EXPECT_EQ(calls, 1);
    driver.wait(1);
    EXPECT_EQ(calls, 2);
    // A half turn may read as 180 or -180, the same heading, so the sign is dropped.
    EXPECT_NEAR(std::abs(rig->localEuler().y), 180, 0.01);
}

TEST_F(VrLayer, GlobalButtonsShowByStateAndAGazedExitLeaves) {
    const Ref<Buttons> buttons = Buttons::Instance();
    VRControl::Instance()->SetModeHMD(true);
    VRControl::Instance()->StartVR();
    Stereo::loadDevice("Velloc");
    Stereo::setEnabled(true);
    VRControl_Extension::GazeButton(driver.find("Btn_Play"));
    const Ref<Collider> box = driver.find("Btn_Play")->get<Collider>();
    const Rect area = UiRect::of(*driver.find("Btn_Play")).rect();
    EXPECT_EQ(box->boxSize, Vec3(area.width, area.height, 1));

    buttons->ShowGlobalButtons();
    EXPECT_FALSE(driver.isVisible("Btn_Map"));
    buttons->onMap = true;
    buttons->ShowGlobalButtons();
    // Btn_Map is registered for gaze but is not in exitNames, so a long look at it must not quit,
    // while one at Btn_Exit must.
    driver.gaze("Btn_Map");
    driver.wait(2.1f);
    EXPECT_FALSE(driver.hasQuit());
    driver.gaze("Btn_Exit");
    driver.untilQuit(2.5f);
}

class VrExit : public testing::TestWithParam<bool> {};

// In both cases the marker exists by the time the exit is asked for. Only one that was there when
// ExitController woke leads back to the catalogue; a later one goes unnoticed and the app quits.
TEST_P(VrExit, DecidesByTheMarkerFoundOnWaking) {
    const bool markerFirst = GetParam();
    Driver driver;
    driver.scene(markerFirst ? "- OnKessaPlay\n- Main: {ExitController: {}}" : "- Main: {ExitController: {}}",
                 {"video_lobby"});
    if (!markerFirst) Node::create("OnKessaPlay");
    ExitController::Instance()->ApplicationExit();
    markerFirst ? driver.untilScene("Main") : driver.untilQuit(1);
}

INSTANTIATE_TEST_SUITE_P(, VrExit, testing::Bool(),
                         [](const auto& test) { return test.param ? "ToTheCatalogue" : "QuitsForALaterMarker"; });

// The end of a clip is told once, after any number of clips, where each clip played before added one more return to
// the map at the same end.
TEST(VrVideo, EachClipsEndIsToldOnceHoweverManyClipsHavePlayed) {
    Driver driver;
    driver.scene("- Video: {use: video_sphere}\n- Clips: {Clips: {videoPlayer: Video}}", {"video_lobby"});
    const Shared<VideoClip> clip = make<VideoClip>();
    clip->seconds = 1;
    const String path = Storage::path("MediaData/lobby/clip.mp4");
    Files::writeText(path, clip->encodeStandIn());
    const auto clips = Clips::Instance();
    // Each round outlasts the one-second clip by half a second. If each play added a listener and
    // none were removed, the count would run 1, 3, 6 instead of 1, 2, 3.
    for (int played = 1; played <= 3; ++played) {
        clips->PlayVideoAt(path);
        driver.wait(1.5f);
        EXPECT_EQ(clips->ends, played);
    }
}

TEST(VrDownload, WithoutItsExitTheErrorPanelOffersOnlyTheRetry) {
    ScriptedServer server;
    server.on("/360vr/KessaAssetBundle/android/tour/video/a.mp4", {.status = 404, .body = "not here"});
    Settings::set("content_address", server.url());
    Driver driver;
    driver.scene("- Download: {use: video_download, lesson: tour, videos: [a.mp4], canExit: false}", {"video_lobby"});
    const auto download = MediaDownloadManager::Instance();
    download->Excute();
    driver.until("ErrorPanel");
    EXPECT_FALSE(driver.find("Btn_Exit")->activeInHierarchy());
    EXPECT_TRUE(driver.isVisible("Btn_TryAgain"));
    // The hidden button is not the only barrier: a direct call must leave the error panel up as
    // well.
    download->OnExit();
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("ErrorPanel"));
}

TEST(VrDownload, AnErrorStatusOrASilentServerSavesNothingAndOffersTheRetry) {
    const String folder = "/360vr/KessaAssetBundle/android/tour/video/";
    ScriptedServer server;
    server.on(folder + "a.mp4", {.status = 404, .body = "not here"});
    // Sends 4 of its 10 bytes and then goes quiet, so the download neither fails nor finishes by
    // itself and has to be timed out.
    server.on(folder + "b.mp4", {.body = "0123456789", .stallAfter = 4});
    Settings::set("content_address", server.url());
    Driver driver;
    driver.scene("- Download: {use: video_download, lesson: tour, videos: [a.mp4]}", {"video_lobby"});
    const auto download = MediaDownloadManager::Instance();
    download->Excute();
    driver.until("ErrorPanel");
    EXPECT_FALSE(Files::exists(download->GetMediaPath("a.mp4")));

    download->m_MediaNames = {"b.mp4"};
    download->Excute();
    // Ten seconds short of the time-out the download must still be waiting. The error panel then
    // has 20 seconds to come, about 10 more than it needs.
    driver.wait(MediaDownloadManager::TIME_OUT - 10);
    EXPECT_TRUE(driver.isVisible("LoadingPanel"));
    driver.until("ErrorPanel", 20);
    EXPECT_FALSE(Files::exists(download->GetMediaPath("b.mp4")));

    Files::writeText(download->GetMediaPath("b.mp4"), "");
    EXPECT_EQ(download->GetNotExistFile(), List<String>{"b.mp4"});
}

TEST(VrCurtain, BothCurtainsCloseAndOpenTogetherAndAStateWithoutOneStillGoesOn) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- for name, z in [[Lobby, 3], [Hunting, 6]]:
    - $name:
        z: $z
        CloudAniCtrl: {Clouds: [$(name)_*]}
        children:
          - CloudPosCenter: {}
          - CloudPosLeft: {x: -5}
          - CloudPosRight: {x: 5}
          - for i in 0..5:
              - $(name)_$i: {shape: sphere, x: $(5 if i % 2 == 0 else -5), active: false}
)",
                 {"video_lobby"});
    const Ref<CloudAniCtrl> lobby = driver.get<CloudAniCtrl>("Lobby"), hunting = driver.get<CloudAniCtrl>("Hunting");
    String calls;
    // Closing takes two seconds and opening two more, so the first callback is due between 1.9 and
    // 2.1 s and the second by 4.2 s.
    CloudAniCtrl::PlayEnterContentsClouds(lobby, hunting, [&] { calls += "closed "; }, [&] { calls += "open"; });
    driver.wait(1.9f);
    EXPECT_EQ(calls, "");
    driver.wait(0.2f);
    EXPECT_EQ(calls, "closed ");
    // When closed, the clouds of both curtains sit on the centre. Cloud 5, being odd, came from x
    // = -5; cloud 4 is later found back at its own x = 5.
    EXPECT_EQ(driver.find("Hunting_5")->localPosition(), Vec3());
    EXPECT_EQ(driver.find("Lobby_5")->localPosition(), Vec3());
    driver.wait(2.1f);
    EXPECT_EQ(calls, "closed open");
    EXPECT_FALSE(driver.isVisible("Hunting_0"));
    EXPECT_EQ(driver.find("Hunting_4")->localPosition().x, 5);

    calls = "";
    // With one curtain missing there is nothing to wait for: both callbacks run, in order, before
    // the call returns.
    CloudAniCtrl::PlayEnterContentsClouds(lobby, {}, [&] { calls += "closed "; }, [&] { calls += "open"; });
    EXPECT_EQ(calls, "closed open");
}

TEST(VrThrow, FliesThroughItsTopAndLandsOnTheTargetOrAtOnceWithoutAnArc) {
    Driver driver;
    driver.scene(
        "- Hunter: {BulletSimulator: {}}\n- Spear: {shape: cube}\n- Boar: {position: [8, 0, 0]}\n- Rock: {position: "
        "[4, 9, 0]}",
        {"video_lobby"});
    const Ref<BulletSimulator> thrower = driver.get<BulletSimulator>("Hunter");
    const Ref<Node> spear = driver.find("Spear");
    float top = 0;
    Ref<Node> landed;
    thrower->Shoot(spear, Vec3(), driver.find("Boar"), 9.8f, 5, true, [&](Ref<Node> bullet) { landed = bullet; });
    // To rise 5 under a gravity of 9.8 the spear starts upward at sqrt(2 * 9.8 * 5), about 9.9;
    // the climb takes 1.01 s and the whole flight 2.02 s.
    EXPECT_NEAR(thrower->FlightTime(), 2 * std::sqrt(2 * 9.8f * 5) / 9.8f, 1e-4);
    // The height is sampled once a step, so the highest sample may fall slightly short of the true
    // top.
    while (!landed) {
        driver.step();
        top = std::max(top, spear->position().y);
    }
    EXPECT_NEAR(top, 5, 0.05);
    EXPECT_NEAR(distance(spear->position(), Vec3(8, 0, 0)), 0, 0.3);
    EXPECT_EQ(spear->parent(), driver.find("Boar"));

    landed = {};
    // Without the arc the landing callback runs inside Shoot, before a single step, with the spear
    // already at the rock.
    thrower->Shoot(spear, Vec3(), driver.find("Rock"), 9.8f, 5, false, [&](Ref<Node> bullet) { landed = bullet; });
    EXPECT_EQ(landed, spear);
    EXPECT_EQ(spear->position(), Vec3(4, 9, 0));
}

TEST(VrSound, FindsClipsInAnyCaseAndKeepsAMuteUntilTheNarrationEndsWhenAsked) {
    Driver driver;
    driver.scene(
        "- Sound: {AudioSource: {}, SoundManager: {ignoresCase: true, switchesVolume: true, audioNarrationClips: "
        "Intro, audioEffectClips: Sound_EF_Click}, assets: {AudioClip: {Intro: {text: 안녕, length: 2.6}}}}",
        {"video_lobby"});
    const Ref<SoundManager> sound = SoundManager::Instance();
    // The clip lasts 2.6 s and its time comes back as 2, the fraction dropped.
    EXPECT_EQ(sound->GetClipTime("INTRO", SoundManager::Sound_Type::Narration), 2);
    bool isOver = false;
    sound->PlaySound("intro", [&] { isOver = true; });
    // Muted while the narration plays. Its end is counted from the whole seconds, so 2.1 s is
    // enough for the callback and for the volume to return.
    sound->VolumeOff();
    EXPECT_FALSE(sound->IsVolumeOn());
    EXPECT_EQ(driver.get<AudioSource>("Sound")->volume, 0);
    driver.wait(2.1f);
    EXPECT_TRUE(isOver);
    EXPECT_TRUE(sound->IsVolumeOn());
    EXPECT_EQ(driver.get<AudioSource>("Sound")->volume, 1);
}

}  // namespace
}  // namespace vq::app::video_lobby

namespace vq::app::video_lobby {
namespace {

TEST(VrCamera, TheResetStandsTheCameraUprightWithinADegreeOfItsParentsForward) {
    Driver driver;
    driver.scene("- Rig: {rotation: [0, 40, 0], children: [{Cam: {rotation: [25, 70, 15]}}]}", {"video_lobby"});
    const Ref<Node> camera = driver.find("Cam");
    // This is a component of the world quaternion, between -1 and 1, not an angle. It is read
    // first because the reset changes it.
    const float heading = camera->rotation().y;
    resetInsideCameraRotation(camera);
    driver.wait(0.5f);
    EXPECT_GT(std::abs(camera->localEuler().x), 0.5f) << "still turning";
    driver.wait(0.6f);
    const Vec3 euler = camera->localEuler();
    // Folds angles just under 360 to just under 0: 359.99 becomes 539.99, then 179.99, then -0.01.
    EXPECT_NEAR(std::fmod(euler.x + 180, 360) - 180, 0, 0.01f);
    EXPECT_NEAR(std::fmod(euler.z + 180, 360) - 180, 0, 0.01f);
    EXPECT_NEAR(euler.y, heading, 0.01f);
    EXPECT_LT(std::abs(heading), 1);
}

}  // namespace
}  // namespace vq::app::video_lobby
