/*
 * Runs a whole script and the sound pools against the driver's clock. The expected values follow
 * from adding up the waits, so each check depends on those before it.
 */
#include <gtest/gtest.h>

#include "frameworks/marker_kit/script/scene_events.h"
#include "frameworks/marker_kit/sound/sound_play_manager.h"
#include "frameworks/marker_kit/tally_test.h"
#include "tools/drive/driver.h"

namespace vq::app::marker_kit {

TEST(KitScript, PlaysItsSequencesInTimeAndHoldsDuringAPause) {
    Driver driver;
    // The sequences start at 0, 2 and 5 s of script time, and the scene ends at 6 s.
    loadWithTally(driver, R"(
- Script:
    Scene_O:
      - [2, [[Voice, "0"], [Line, 가나다]]]
      - [3, [[Actor, Wave]], Tally.NumberAddint(1)]
      - [1, [[Voice, first]]]
- Voice: {AudioSource: {}, Scene_Event_Audio_O: {AudioClips: [{tone: 440, length: 9}]}}
- Actor:
    Animator: {Idle: {}, Wave: {length: 1, then: Idle}}
    Scene_Event_Animator_O: {}
    AnimationStateExitListener: Wave
    AnimationStateExitNotifier: {}
- UI: {use: theme/canvas, children: [{Line: {text: "", Scene_Event_Text_O: {}}}]}
)");
    const auto script = driver.get<Scene_O>();
    const auto voice = driver.get<AudioSource>("Voice");
    int ends = 0;
    String leftState;
    script->OnSceneEnd = [&] { ++ends; };
    driver.get<AnimationStateExitNotifier>()->OnExitStateEvent = [&](AnimationStateInfo state) {
        leftState += state.name;
    };

    script->SceneStart();
    driver.wait(0.25f);
    // Steps come at 0, 0.1 and 0.2 s with 0, 1 and 2 characters, so two are shown at 0.25 s.
    EXPECT_EQ(driver.text("Line"), "가나");
    script->ScenePause();
    driver.wait(10);
    // Typing goes on during a pause, while the voice and the script's clock stand still; the
    // second sequence has not started.
    EXPECT_EQ(driver.text("Line"), "가나다");
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(tally(driver), 0);

    script->SceneUnPause();
    // Script time is now 4.25 s: the wave begun at 2 s is over, and the first sequence's 9 s clip
    // plays on.
    driver.wait(4);
    EXPECT_EQ(tally(driver), 1);
    EXPECT_EQ(leftState, "Wave");
    EXPECT_TRUE(voice->isPlaying());
    driver.wait(1);
    EXPECT_FALSE(voice->isPlaying()) << "a parameter that is no number only stops the narration";
    EXPECT_EQ(ends, 0);
    // Reaches 6.25 s, just past the end of the last sequence.
    driver.wait(1);
    EXPECT_EQ(ends, 1);
}

TEST(KitScript, SoundPoolsShareTheirFirstSourceAndNeverRestartALoop) {
    Driver driver;
    loadWithTally(driver, R"(
- Sound:
    use: sound
    once: 2
    SoundPlayEvent: {m_Clips: [{tone: 220, length: 9}, {tone: 330, length: 9}, {tone: 440, length: 9}]}
)");
    const auto sounds = driver.get<SoundPlayEvent>();
    const auto first = driver.get<AudioSource>("Once_1");
    // With two sources, clips 0 and 1 fill both and clip 2 takes over the first. 3 and -1 lie
    // outside the list and change nothing.
    for (int index : {0, 1, 2, 3, -1}) sounds->PlaySound(index);
    EXPECT_EQ(first->clip(), sounds->m_Clips[2]);

    sounds->PlayLoopSound(0);
    sounds->StopFadeSound(2);
    driver.wait(1.5f);
    sounds->PlayLoopSound(0);
    // The second request for the same loop left it running, 1.5 s in.
    EXPECT_NEAR(driver.get<AudioSource>("Loop_2")->time(), 1.5f, 0.1f);
    EXPECT_FALSE(driver.get<AudioSource>("Loop_1")->isPlaying());
    EXPECT_TRUE(first->isPlaying());
    // Now 2.1 s since the 2 s fade began. The source has stopped, and its volume is back at 1 for
    // the next sound.
    driver.wait(0.6f);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(first->volume, 1);
}

}  // namespace vq::app::marker_kit
