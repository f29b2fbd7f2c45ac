/*
 * Drives whole scenes through a scripted driver and checks what a player would see, hear or
 * choose. The download test answers requests from a local scripted server and reads the stored
 * files back. The gaze tests turn the view toward named objects, let time pass and compare what
 * the ring selected and where its dot was drawn, once for each viewing mode. The narration tests
 * compare the moment of the callback with the clip's length and with pauses. Waits are chosen
 * against the code's own times, such as the two-second dwell, so changing one of those means
 * changing the waits.
 */
#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "frameworks/video_lobby/media_download_manager.h"
#include "frameworks/video_lobby/vr_control.h"
#include "tools/drive/driver.h"
#include "tools/drive/gaze_dot.h"
#include "tools/drive/scripted_server.h"
#include "tools/drive/sight.h"

namespace vq::app::video_lobby {

TEST(VideoLobby, ABrokenDownloadLeavesNoFileAndARetryFetchesOnlyWhatIsMissing) {
    const String folder = "/360vr/KessaAssetBundle/android/lobby/video/";
    ScriptedServer server;
    server.on(folder + "a.mp4", {.body = "first"});
    // The connection ends after "sec", three of the six bytes, so this download starts well and
    // then fails.
    server.on(folder + "b.mp4", {.body = "second", .cutAfter = 3});
    Settings::set("content_address", server.url());
    Driver driver;
    driver.scene(
        "- {use: gaze_rig}\n- Done\n- Download: {use: video_download, lesson: lobby, videos: [a.mp4, b.mp4], done: "
        "Done.hide}",
        {"video_lobby"});
    const auto download = MediaDownloadManager::Instance();
    List<String> errors;
    // Subscribed before `Excute`, so that errors from its first moment on are counted.
    download->OnError += [&](String message) { errors.add(message); };

    download->Excute();
    driver.until("ErrorPanel");
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[1], "File download missing");
    // A part of b.mp4 left under its final name would show up here beside the complete a.mp4.
    EXPECT_EQ(Files::namesIn(Storage::path("MediaData/lobby")), List<String>{"a.mp4"});

    server.on(folder + "b.mp4", {.body = "second"});
    driver.tap("다시 시도");
    driver.waitFor([&] { return !driver.find("Done")->active(); });
    EXPECT_FALSE(driver.isVisible("BlackPanel"));
    EXPECT_EQ(Files::readText(download->GetMediaPath(download->GetMediaFileName(1))), "second");
    // Still one request after the retry: the file that had arrived whole was not fetched again.
    EXPECT_EQ(server.requests(folder + "a.mp4").size(), 1u);

    download->m_MediaNames = {"../../escape.mp4"};
    download->Excute();
    driver.tap("나가기");
    EXPECT_TRUE(driver.hasQuit());
    // One request for a.mp4 and two for b.mp4 make three, so the name that climbs out of the
    // folder was never asked for.
    EXPECT_EQ(server.requests().size(), 3u);
}

class LobbyGaze : public testing::TestWithParam<bool> {};

TEST_P(LobbyGaze, ADwellOfTwoSecondsSelectsWhatIsNotBlocked) {
    Driver driver;
    driver.scene(R"(
- use: gaze_rig
- Globe: {shape: sphere, position: [4, 0, 4]}
- Hidden: {shape: cube, position: [-6, 0, 6]}
- Wall: {shape: cube, position: [-3, 0, 3], collider: box, tag: Gaze_Block}
- Menu:
    use: theme/world_canvas
    position: [0, 1.5, 4]
    children:
      - Play: {use: theme/button, text: 재생, anchor: top}
      - Sound: {use: theme/toggle, text: 소리, anchor: bottom})",
                 {"video_lobby"});
    // Names are joined in the order of selection, so one string checks what was chosen, how often
    // and in which order.
    String selected;
    for (const char* name : {"Globe", "Hidden"})
        VRControl_Extension::GazeObject(driver.find(name), [&](String own) { selected += own; });
    VRControl_Extension::GazeButton(driver.find("Play"))->onClick += [&] { selected += "Play"; };
    const auto toggle = VRControl_Extension::GazeToggle(driver.find("Sound"));
    VRControl::Instance()->SetModeHMD(GetParam());
    if (!GetParam()) VRControl::Instance()->Set3dMode();
    VRControl::Instance()->StartVR();
    // Longer than the one second of `gyroWarmUp`, so the handheld rigs are past their warm-up
    // before the gaze is steered.
    driver.wait(1.1f);
    EXPECT_EQ(Stereo::isActive(), GetParam());

    // Hidden lies on the line from the origin through Wall, at twice the distance, so the ray
    // meets Wall first and no dwell builds up. The others get 2.1 s each, just over the dwell of 2
    // s.
    for (const char* name : {"Globe", "Hidden", "Play", "Sound"}) {
        driver.gaze(name);
        driver.wait(2.1f);
    }
    // Another three seconds on Sound, more than a full dwell, must not choose anything again.
    driver.wait(3);
    EXPECT_EQ(selected, "GlobePlay");
    EXPECT_TRUE(toggle->isOn());

    // A toggle that is on stays on, unless the ring flips toggles: then it goes off and reports its value twice.
    List<bool> reported;
    toggle->onValueChanged += [&](bool on) { reported.add(on); };
    const auto ring = driver.find("Img_Gaze_Process")->get<VR_GazeControl>();
    for (const bool flips : {false, true}) {
        ring->flipsToggles = flips;
        // Looking at the wall first makes the next look at Sound a new gaze; a thing just chosen
        // is not chosen again while the view stays on it.
        driver.gaze("Wall");
        driver.wait(1);
        driver.gaze("Sound");
        driver.wait(2.1f);
        EXPECT_EQ(toggle->isOn(), !flips);
    }
    // Both reports come from the second round: `setIsOn` gives the first and the ring's own call
    // the second. The round without flipping adds none.
    EXPECT_EQ(reported, (List<bool>{false, false}));
}

// In the viewer the eyes meet on the button they look at; the ring's dot, hung 2 m ahead, nearer, lay on another spot
// of it in each eye.
TEST_P(LobbyGaze, TheRingsDotLiesOnTheGazedButtonAtTheSameSpotInEachEye) {
    Driver driver;
    driver.scene(R"(
- use: gaze_rig
- Menu:
    use: theme/world_canvas
    position: [0, 0, 4]
    children:
      - Play: {use: theme/button, text: 재생, offset: [-60, 0]})",
                 {"video_lobby"});
    VRControl_Extension::GazeButton(driver.find("Play"));
    VRControl::Instance()->SetModeHMD(GetParam());
    if (!GetParam()) VRControl::Instance()->Set3dMode();
    VRControl::Instance()->StartVR();
    driver.wait(1.1f);
    driver.gaze("Play");
    // Long enough for the dot to settle on the button, yet well short of the two seconds that
    // would select it.
    driver.wait(0.5f);
    Sight::lookAgain();
    // Two drawn eyes are expected in the viewer and one in the handheld view. The width returned
    // is kept for the comparison below.
    const float seen = expectTheDotOnTheSameSpotInEachEye(*driver.get<Graphic>("Img_Gaze"),
                                                          *driver.get<Graphic>("Play"), GetParam() ? 2 : 1);

    driver.find("Menu")->hide();  // nothing ahead: back where it hangs, as large in the eye
    driver.step();
    Sight::lookAgain();
    EXPECT_NEAR(driver.find("GazePointer")->localPosition().z, 2, 0.01f);
    EXPECT_NEAR(DrawnRecord::of(*driver.get<Graphic>("Img_Gaze"))[0].area.width, seen, 0.5f);
}

// Each `LobbyGaze` test runs twice, with false for the handheld view and true for the viewer, and
// the suffix tells which one failed.
INSTANTIATE_TEST_SUITE_P(, LobbyGaze, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "Handheld"; });

TEST(VideoLobby, ANarrationCallsBackAfterItsWholeSeconds) {
    Driver driver;
    driver.scene(
        "- Sound: {AudioSource: {}, SoundManager: {audioNarrationClips: Intro}, assets: {AudioClip: {Intro: {text: "
        "안녕, length: 5.7}}}}",
        {"video_lobby"});
    bool isOver = false;
    const float start = Time::now();
    SoundManager::Instance()->PlaySound("Intro", [&] { isOver = true; });
    driver.waitFor([&] { return isOver; });
    // The clip lasts 5.7 s and the callback is due at 5: the fraction is dropped, not rounded up
    // to 6.
    EXPECT_NEAR(Time::now() - start, 5, 0.05);
}

TEST(VideoLobby, APausedNarrationPlaysOnFromWhereItWasAndCallsBackOnTime) {
    Driver driver;
    driver.scene(
        "- Sound: {AudioSource: {}, SoundManager: {audioNarrationClips: Intro}, assets: {AudioClip: {Intro: {text: "
        "안녕, length: 4.5}}}}",
        {"video_lobby"});
    const Ref<SoundManager> sound = SoundManager::Instance();
    const Ref<AudioSource> voice = driver.get<AudioSource>("Sound");
    bool isOver = false;
    sound->PlaySound("Intro", [&] { isOver = true; });
    driver.wait(1);
    sound->PauseNPlaySound();
    EXPECT_FALSE(voice->isPlaying());
    const float pausedAt = voice->time();
    driver.wait(1);
    sound->PauseNPlaySound();
    EXPECT_TRUE(voice->isPlaying());
    // A second has passed in the pause, yet the voice goes on from the position it had.
    EXPECT_NEAR(voice->time(), pausedAt, 0.05);
    sound->PauseNPlaySound();
    // With a length of 4.5 s the callback is due after 4. One second played, one paused and 2.1
    // paused again make 4.1, although the voice itself has played only about one.
    driver.wait(2.1f);
    EXPECT_TRUE(isOver) << "the callback waits for no pause";
}

}  // namespace vq::app::video_lobby
