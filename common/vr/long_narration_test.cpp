/*
 * Plays silent clips of known length through two narration players that share one voice, label and
 * box. One test times the starts of the clips and the hiding of the box; the other switches the
 * players' parent off and on to compare how the two kinds come back.
 */
#include <gtest/gtest.h>

#include "common/vr/long_narration.h"
#include "tools/drive/driver.h"

namespace vq::app {
namespace {

// The sample count fixes the clip's length, which is what narrate waits on: silence(5) holds 5 *
// Sound::rate samples.
Shared<AudioClip> silence(float seconds) {
    List<float> samples;
    samples.resize(static_cast<int>(seconds * Sound::rate));
    return AudioClip::fromSamples(samples);
}

class LongNarration : public testing::Test {
protected:
    void SetUp() override {
        driver.scene(R"(
- Voice: {AudioSource: {}}
- UI:
    use: theme/canvas
    children:
      - Box: {size: [600, 100], active: false, children: [{Line: {use: theme/label, text: " "}}]}
- Spot:
    children:
      - Teller: {LongnarrationText: {AudioSource: Voice, NarTextBox: Line, TextBoxObj: Box, enabled: false}}
      - Replayer: {LongnarrationText1: {AudioSource: Voice, NarTextBox: Line, TextBoxObj: Box, enabled: false}}
)");
        // Both players start disabled in the scene, so their lists are filled before onEnable
        // starts a narration.
        for (const Ref<LongnarrationText>& each : {teller(), replayer()}) {
            each->NarClip = {silence(5), silence(7), silence(4)};
            each->NarText = {"하나", "둘", "셋"};
        }
    }
    Ref<LongnarrationText> teller() { return driver.get<LongnarrationText>("Teller"); }
    Ref<LongnarrationText> replayer() { return driver.get<LongnarrationText>("Replayer"); }
    Ref<AudioSource> voice() { return driver.get<AudioSource>("Voice"); }

    Driver driver;
};

TEST_F(LongNarration, EachClipStartsAfterTheLengthOfTheOneBeforeAndTheBoxGoesAfterTheLast) {
    const float start = Time::now();
    teller()->setEnabled(true);
    List<float> starts;
    Shared<AudioClip> playing;
    // Stops between the end of the last clip at 13.6 + 4 = 17.6 s and the hiding of the box 0.3 s
    // later, at about 17.9 s.
    while (Time::now() - start < 17.8f) {
        driver.step();
        // Clips are compared by identity, so each change of clip is recorded once, however many
        // frames it plays.
        if (voice()->isPlaying() && voice()->clip() != playing) {
            playing = voice()->clip();
            starts.add(Time::now() - start);
            EXPECT_EQ(driver.text("Line"), teller()->NarText[starts.size() - 1]);
        }
    }
    ASSERT_EQ(starts.size(), 3);
    // One second of lead, then 1 + 5 + 0.3 = 6.3 and 6.3 + 7 + 0.3 = 13.6.
    const float expected[] = {1, 6.3f, 13.6f};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(starts[k], expected[k], 0.05f) << "clip " << k;
    EXPECT_TRUE(driver.find("Box")->activeInHierarchy());
    driver.wait(0.2f);
    EXPECT_FALSE(driver.find("Box")->activeInHierarchy());
}

TEST_F(LongNarration, OnlyTheSilencedKindStaysQuietWhenItsObjectComesBack) {
    teller()->setEnabled(true);
    replayer()->setEnabled(true);
    driver.wait(1.5f);
    driver.find("Spot")->hide();
    driver.find("Spot")->show();
    EXPECT_FALSE(teller()->enabled()) << "switched off with its object";
    EXPECT_TRUE(replayer()->enabled());
    // Just past the one second that narrate waits before its first clip.
    driver.wait(1.1f);
    EXPECT_EQ(voice()->clip(), replayer()->NarClip[0]) << "the other kind starts over";
    driver.find("Spot")->hide();
    // The parent is still hidden, so enabling sets the flag but starts no narration until the
    // object is shown.
    teller()->setEnabled(true);
    EXPECT_FALSE(voice()->clip() == teller()->NarClip[0]) << "enabled while its object is off, it waits for it";
    driver.find("Spot")->show();
    driver.wait(1.1f);
    // Both players now start together on the same source, so either one may have set its clip
    // last.
    EXPECT_TRUE(voice()->clip() == teller()->NarClip[0] || voice()->clip() == replayer()->NarClip[0]);
    EXPECT_TRUE(teller()->enabled()) << "a controller wakes it";
}

}  // namespace
}  // namespace vq::app
