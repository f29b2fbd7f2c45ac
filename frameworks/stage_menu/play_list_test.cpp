/*
 * Drives the narration play list in a small scene with two clips, stepping time and checking what
 * the source plays against what the controller reports as busy. A last test covers VideoReady, the
 * wait that primeVideo relies on, against a scripted server. The fixture builds a fresh scene for
 * each test, with the controller and its source on one node.
 */
#include <gtest/gtest.h>

#include "frameworks/stage_menu/play_list.h"
#include "tools/drive/driver.h"
#include "tools/drive/scripted_server.h"

namespace vq::app::stage_menu {
namespace {

struct PlayListTest : testing::Test {
    Driver driver;
    Ref<PlayListAudioTextController> voice;
    Ref<AudioSource> source;

    void SetUp() override {
        driver.scene(R"(
- Voice: {AudioSource: {}, PlayListAudioTextController: {audioClipsVoice: [stage_button, stage_shutter],
                                                         panelDialogue: ~, textDialogue: ~}}
)",
                     {"stage_menu"});
        voice = driver.get<PlayListAudioTextController>("Voice");
        source = driver.get<AudioSource>("Voice");
    }
    // Compares the clip as well, so that a wrong line playing does not pass for the expected one.
    bool sounds(int id) { return source->isPlaying() && source->clip() == voice->audioClipsVoice[id]; }
};

// A line played now drops the list; lines added later follow it, each after its own silence, busy all the while.
TEST_F(PlayListTest, PlaysTheListInTurnAfterEachDelayAndOnlyTheLastLinePlayedNow) {
    EXPECT_FALSE(voice->IsPlayEnd());
    voice->AudioNowPlay(0);
    voice->AudioNowPlay(1);
    voice->AudioPlayListAdd(0, 2);
    driver.step();
    EXPECT_TRUE(sounds(1)) << "the first line played now is never heard";
    // The sounding line stays at the head until it ends, so it counts beside the one queued with a
    // delay of 2.
    EXPECT_EQ(voice->audioPlayList.size(), 2);
    driver.waitFor([&] { return !source->isPlaying(); }, "the first line's end", 10);
    const double ended = Time::preciseNow();
    // One second into the two seconds of silence: nothing sounds, yet the queued entry keeps the
    // list busy.
    driver.wait(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(voice->IsPlayEnd()) << "busy in the silence before a queued line";
    driver.waitFor([&] { return sounds(0); }, "the queued line", 3);
    EXPECT_NEAR(Time::preciseNow() - ended, 2, 0.1);
    driver.waitFor([&] { return !voice->IsPlayEnd(); }, "the list's end", 10);
    EXPECT_FALSE(voice->audioPlayBool);
    EXPECT_EQ(voice->CurrentVoice(), voice->audioClipsVoice[0]) << "the last line, once ended";

    Log::record();
    // The scene has clips 0 and 1 only, so 9 is refused before anything is appended and the list
    // stays idle.
    voice->AudioPlayListAdd(9);
    EXPECT_EQ(Log::count("No voice line 9"), 1);
    EXPECT_FALSE(voice->IsPlayEnd());
    voice->AudioPlayListAdd(1);
    driver.step();
    EXPECT_TRUE(sounds(1)) << "an idle list starts at once";
}

TEST_F(PlayListTest, APausedLineStaysQueuedUntilResumedOrStopped) {
    voice->AudioNowPlay(1);
    voice->AudioPlayListAdd(0);
    driver.wait(0.1f);
    voice->AudioPause();
    driver.wait(2);
    EXPECT_TRUE(voice->IsPlayEnd()) << "the paused line is still queued";
    EXPECT_FALSE(source->isPlaying());
    voice->AudioResume();
    driver.step();
    // The same clip must sound again, not the next: the pause kept it at the head of the list.
    EXPECT_TRUE(sounds(1)) << "on from where it was";
    driver.waitFor([&] { return sounds(0); }, "the next line", 10);
    voice->AudioStop();
    EXPECT_FALSE(voice->IsPlayEnd());
    // Time passes after the stop to show that no routine left over starts a line again.
    driver.wait(2);
    EXPECT_FALSE(source->isPlaying());
}

// A still held from a video that cannot be opened gives up after one request, instead of asking at every step.
TEST_F(PlayListTest, AStillOfAMissingVideoIsAskedForOnce) {
    ScriptedServer server;
    const Ref<VideoPlayer> player = Node::create("Screen")->add<VideoPlayer>();
    player->setUrl(server.url("/missing.mp4"));
    const RoutineHandle still = voice->run(VideoReady(player));
    driver.wait(2);
    // No first frame will ever come, so the wait has to end by itself, or whatever awaits it would
    // hang.
    EXPECT_FALSE(still.isRunning());
    EXPECT_FALSE(player->error().empty());
    EXPECT_EQ(server.requests("/missing.mp4").size(), 1u);
}

}  // namespace
}  // namespace vq::app::stage_menu
