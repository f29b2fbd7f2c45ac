/*
 * Launches the lesson through a driver and checks its sound manager on the index and after a trip
 * to another scene and back. The fixture brings up the index and keeps the manager, so every test
 * starts from a fresh launch. Some tests call SetSound or SetSounds directly and compare the
 * returned source number and length with the sources' state. Others tap buttons and look at what
 * is sounding, with waits to let playback and scene changes run on.
 */
#include <gtest/gtest.h>

#include "lessons/c00/c000300110/ship.h"
#include "tools/drive/driver.h"

namespace vq::app::c000300110 {

/// The ship's sound manager on the index's camera: three sources, the lesson's tables.
class ShipSounds : public testing::Test {
public:
    void SetUp() override {
        driver.launch("c000300110");
        driver.untilScene("#00.Index 1");
        sound = Frax_ManagerSound::Inn();
        // A fatal failure here skips the test body, which would otherwise go through an empty
        // reference.
        ASSERT_TRUE(sound);
    }

    Driver driver;
    Ref<Frax_ManagerSound> sound;
};

TEST_F(ShipSounds, ANewNarrationCutsTheLastOnItsSourceAndAnInstantOneTakesNone) {
    const ClipInfo first = sound->SetSound(11, Type_AudioClip::Narration);
    EXPECT_GE(first.sourceNum, 0);
    EXPECT_GT(first.clipLenth, 0);
    // Taken by the first call's number, since the second call returns -1 and no longer tells which
    // source plays.
    const Ref<AudioSource> voice = sound->audioSources[first.sourceNum];
    const ClipInfo second = sound->SetSound(14, Type_AudioClip::Narration);
    EXPECT_EQ(second.sourceNum, -1) << "the narration source is known";
    EXPECT_EQ(voice->clip(), sound->soundGroup_Narrations[14]);
    const ClipInfo instant = sound->SetSound(4, Type_AudioClip::Effect, true, true);
    EXPECT_EQ(instant.sourceNum, -1);
    EXPECT_GT(instant.clipLenth, 0);
    EXPECT_TRUE(voice->isPlaying()) << "a one-shot plays over, never instead";
}

TEST_F(ShipSounds, NumbersOutsideTheTablesAndBusySourcesPlayNothing) {
    // A length of -1 marks a number outside the table; with all sources busy, as below, the real
    // length is still returned.
    EXPECT_EQ(sound->SetSound(41, Type_AudioClip::Narration).clipLenth, -1);
    EXPECT_EQ(sound->SetSound(-1, Type_AudioClip::Effect).clipLenth, -1);
    // Three looped effects hold every source; a fourth has none left.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sound->SetSound(9, Type_AudioClip::Effect, false).sourceNum, i);
    const ClipInfo none = sound->SetSound(1, Type_AudioClip::Effect);
    EXPECT_EQ(none.sourceNum, -1);
    EXPECT_GT(none.clipLenth, 0) << "the length comes back all the same";
    // This one call has to silence all three sources, looped effects included.
    sound->Func_StopBGN();
    for (const Ref<AudioSource>& each : sound->audioSources) EXPECT_FALSE(each->isPlaying());
}

TEST_F(ShipSounds, AClipListCallsBackAfterItsLastClipUnlessStopped) {
    sound->GetSources();
    const Ref<AudioSource> actor = sound->audioSources[0];
    int calls = 0;
    const List<Shared<AudioClip>> clips = {sound->soundGroup_Narrations[12], sound->soundGroup_Narrations[13]};
    const float total = clips[0]->length() + clips[1]->length();
    // Both lists count into the same variable, so the total must still be 1 after the second one
    // is stopped.
    sound->SetSounds(clips, actor, {&*sound, [&calls] { ++calls; }});
    driver.wait(clips[0]->length() + 0.1f);
    EXPECT_EQ(actor->clip(), clips[1]);
    // With clips of 2 and 3 seconds the waits are 2.1 and 3.3, ending 0.4 seconds past the list's
    // end.
    driver.wait(total - clips[0]->length() + 0.3f);
    EXPECT_EQ(calls, 1);
    sound->SetSounds(clips, actor, {&*sound, [&calls] { ++calls; }});
    driver.wait(0.5f);
    sound->SoundsStop();
    // Longer than the whole list, so a callback that survived the stop would have shown by now.
    driver.wait(total + 1);
    EXPECT_EQ(calls, 1) << "a stopped list does not call back";
}

TEST_F(ShipSounds, TheFirstManagerLivesOnAndALaterCopyRemovesItself) {
    driver.until("Btn_Think");  // once the curtain has opened
    driver.tap("Btn_Think");
    driver.untilScene("#3_ThinkScene");
    EXPECT_EQ(Frax_ManagerSound::Inn(), sound) << "the index's manager serves the next scene";
    driver.tap("Btn_Home");
    driver.untilScene("#00.Index 1", 5);
    driver.wait(0.5f);
    EXPECT_EQ(findComponents<Frax_ManagerSound>().size(), 1) << "the index's second copy is gone";
    EXPECT_EQ(Frax_ManagerSound::Inn(), sound);
}

TEST_F(ShipSounds, TheIndexAndItsSettingsWindowClickThroughTheLessonsOwnSounds) {
    driver.wait(1);
    // Looks the clip up among everything that sounds, not only on the manager's own sources.
    const auto sounding = [](const Shared<AudioClip>& clip) { return AudioSource::sounding().contains(clip); };
    driver.tap("Btn_Play");
    EXPECT_TRUE(sounding(sound->soundGroup_Effects[4])) << "the index's buttons click";
    driver.tap("Btn_Tablet");
    driver.wait(0.1f);
    EXPECT_TRUE(sounding(sound->soundGroup_Effects[0])) << "the panel pops open";
    EXPECT_FALSE(sounding(sound->soundGroup_Effects[1])) << "no alarm for a click";
    driver.wait(2);
    driver.tap("Btn_Setting");
    driver.wait(0.1f);
    EXPECT_TRUE(sounding(sound->soundGroup_Effects[18])) << "the settings window clicks";
}

}  // namespace vq::app::c000300110
