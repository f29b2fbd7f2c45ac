/*
 * Checks which clips sound, what `SetSound` reports and when callbacks come, by stepping a small
 * scene with the driver. The camera has two audio sources; the music lasts 3 s, the horn 1 s, and
 * the narration is two clips of 1 s. Tests set the manager's options directly to stand for the
 * lessons' copies. The waits are chosen around those lengths and the 0.3 s pause that ends a list,
 * so changing a length means working them out again.
 */
#include "frameworks/safety_kit/manager_sound.h"

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app::safety_kit {

class SafetySound : public testing::Test {
protected:
    void SetUp() override {
        driver.scene(R"(
- assets: {AudioClip: {Music: {tone: 220, length: 3}, Horn: {tone: 440, length: 1}, One: {text: 하나, length: 1}, Two: {text: 둘, length: 1}}}
- Camera: {tag: MainCamera, Camera: {}, AudioSource: [{}, {}]}
- Sound: {Manager_Sound: {soundGroup_BGMs: Music, soundGroup_Effects: Horn, soundGroup_Narrations: [{clips: [One, Two]}]}})",
                     {"safety_kit"});
        sound = Manager_Sound::Inn();
    }

    // Sorted, so that expectations do not depend on the order of the sources; a clip sounding
    // twice is named twice.
    static String sounding() {
        List<String> names;
        for (const auto& clip : AudioSource::sounding()) names.add(clip->name());
        names.sort();
        return join(names, " ");
    }

    Driver driver;
    Ref<Manager_Sound> sound;
};

TEST_F(SafetySound, FillsThePoolAndBorrowsASourceForANarration) {
    // Passing false for `_isOnce` makes the music loop, so it holds source 0 for the whole test.
    EXPECT_EQ(sound->SetSound(0, Type_AudioClip::BGM, {}, {}, false).sourceNum, 0);
    EXPECT_EQ(sound->SetSound(0, Type_AudioClip::Effect).sourceNum, 1);
    // Both sources are busy and no new one is allowed: nothing plays, yet the clip's length is
    // reported.
    const ClipInfo refused = sound->SetSound(0, Type_AudioClip::Effect);
    EXPECT_EQ(refused.sourceNum, -1);
    EXPECT_EQ(refused.clipLenth, 1);

    bool isTold = false;
    sound->SetSound(0, Type_AudioClip::Narration, {}, [&] { isTold = true; });
    // The narration found no idle source and added a third. At 1.5 s its first clip and the horn,
    // 1 s each, are over.
    driver.wait(1.5f);
    EXPECT_EQ(sounding(), "Music Two");
    // Now at 2.2 s: the clips ended at 2 s, but the callback is due at 2.3 s.
    driver.wait(0.7f);
    EXPECT_FALSE(isTold);
    driver.wait(2);
    EXPECT_TRUE(isTold);
    EXPECT_EQ(sounding(), "Music");
    // The borrowed third source was removed when the list ended.
    EXPECT_EQ(driver.find("Camera")->getAll<AudioSource>().size(), 2);
}

TEST_F(SafetySound, StoppingAllCancelsANarrationButLetsItsClipEnd) {
    sound->SetSound(0, Type_AudioClip::BGM, {}, {}, false);
    // The callback fails the test if the cancelled list ever reaches its end.
    sound->SetSound(0, Type_AudioClip::Narration, {}, [] { ADD_FAILURE(); });
    sound->StopSound(Type_AudioClip::All);
    EXPECT_EQ(sounding(), "One");
    // The stopped music left source 0 idle but set to loop. Unless the list resets that, a clip
    // would still be sounding after 4 s.
    sound->SetSound(0, Type_AudioClip::Narration);  // on the source that looped the music
    driver.wait(4);
    EXPECT_EQ(sounding(), "");
}

TEST_F(SafetySound, NumbersOutsideAGroupPlayNothing) {
    for (const bool lessonCopy : {false, true}) {
        sound->instantOnNewSource = sound->reportsNarrationLength = sound->fallsBackToNewSource = lessonCopy;
        // Each group has a single entry, so -1 and 1 lie just outside it on either side.
        for (const int number : {-1, 1}) {
            for (const auto type : {Type_AudioClip::BGM, Type_AudioClip::Effect, Type_AudioClip::Narration}) {
                for (const bool isInstant : {false, true})
                    EXPECT_EQ(sound->SetSound(number, type, {}, {}, true, isInstant).clipLenth, -1);
            }
        }
    }
    // Two settings, two numbers, three kinds and instant or not: 2 x 2 x 3 x 2 = 24 refusals, each
    // logged once.
    EXPECT_EQ(Log::count("Array overrange"), 24);
    EXPECT_EQ(sounding(), "");
}

// A chain of narrations goes on past a number that plays nothing; one that plays calls back at its end only.
TEST_F(SafetySound, ARefusedSoundCallsBackAtOnceWhereTheCopyAsks) {
    sound->instantOnNewSource = sound->reportsNarrationLength = sound->callsBackWhenRefused = true;
    sound->soundGroup_Narrations.add(SoundGroups{});  // an empty slot plays for no time
    int told = 0;
    for (const auto type : {Type_AudioClip::BGM, Type_AudioClip::Effect, Type_AudioClip::Narration})
        sound->SetSound(5, type, {}, [&] { ++told; });
    // Counted without any wait: `callsBackRefusedLater` is off, so the callbacks run inside the
    // calls.
    EXPECT_EQ(told, 3);
    sound->SetSound(0, Type_AudioClip::Narration, {}, [&] { ++told; });
    EXPECT_EQ(told, 3);
    // Two clips of 1 s and the 0.3 s pause end at 2.3 s.
    driver.wait(2.5f);
    EXPECT_EQ(told, 4);
    // Slot 1 exists, so this is no refusal: the length is 0 and the callback comes after the pause
    // alone.
    EXPECT_EQ(sound->SetSound(1, Type_AudioClip::Narration, {}, [&] { ++told; }).clipLenth, 0);
    driver.wait(0.5f);
    EXPECT_EQ(told, 5);

    sound->callsBackWhenRefused = false;
    sound->SetSound(5, Type_AudioClip::Narration, {}, [&] { ++told; });
    driver.wait(0.5f);
    EXPECT_EQ(told, 5) << "the other copies keep their refusal";
}

// The safety lessons' copies: each instant sound on a source of its own, ducked music, no refusal.
TEST_F(SafetySound, TheLessonCopiesPlayInstantSoundsOnTheirOwnSources) {
    sound->instantOnNewSource = sound->reportsNarrationLength = sound->fallsBackToNewSource = sound->ducksMusic = true;
    const ClipInfo music = sound->SetSound(0, Type_AudioClip::BGM, {}, {}, false, true);
    // An instance id here, not a pool index.
    EXPECT_GT(music.sourceNum, 0);
    sound->SetSound(0, Type_AudioClip::BGM, {}, {}, false, true);  // a return to the scene: one music only
    EXPECT_EQ(sounding(), "Music");

    // The instant music went to added sources, so both pool sources are free for the first two
    // horns and the third needs a new one.
    sound->SetSound(0, Type_AudioClip::Effect);
    sound->SetSound(0, Type_AudioClip::Effect);
    const ClipInfo third = sound->SetSound(0, Type_AudioClip::Effect);  // the pool is full
    EXPECT_EQ(third.sourceNum, -1);
    EXPECT_EQ(sounding(), "Horn Horn Horn Music");

    List<Ref<AudioSource>> sources = driver.find("Camera")->getAll<AudioSource>();
    // The first music's source is still on the camera but stopped, so the one playing has to be
    // picked out.
    sources.removeIf([](Ref<AudioSource> each) { return !each->isPlaying() || each->clip()->name() != "Music"; });
    const Ref<AudioSource> musicSource = sources.first();
    EXPECT_EQ(sound->SetSound(0, Type_AudioClip::Narration).clipLenth, 2);
    // At 1.5 s the second clip is speaking and the music is lowered; one second later the list,
    // over at 2.3 s, has brought it back.
    driver.wait(1.5f);
    EXPECT_FLOAT_EQ(musicSource->volume, 0.1f);
    driver.wait(1);
    EXPECT_FLOAT_EQ(musicSource->volume, 0.3f);
}

TEST_F(SafetySound, ACopyThatRemovesFinishedSourcesKeepsTheMusicAndALoopingEffect) {
    sound->destroysFinishedSources = sound->instantOnNewSource = true;
    Log::record();
    const Ref<Node> camera = driver.find("Camera");
    sound->SetSound(0, Type_AudioClip::BGM, {}, {}, false);           // music on the first source, looping
    sound->SetSound(0, Type_AudioClip::Effect);                       // a horn of 1 s on the second
    sound->SetSound(0, Type_AudioClip::Effect, {}, {}, false, true);  // a looping horn on a new source
    // The camera's two sources and the one added for the instant horn.
    EXPECT_EQ(camera->getAll<AudioSource>().size(), 3);
    driver.wait(1.5f);
    EXPECT_EQ(camera->getAll<AudioSource>().size(), 2) << "the quiet source has gone";
    EXPECT_EQ(sounding(), "Horn Music");

    // Without an id every noted effect source stops; the music was never noted as an effect, so it
    // plays on.
    sound->StopSound(Type_AudioClip::Effect);
    driver.wait(0.1f);
    EXPECT_EQ(camera->getAll<AudioSource>().size(), 1);
    EXPECT_EQ(sounding(), "Music");
    // The next sound reads the camera's sources again, and finds only the music's.
    EXPECT_EQ(sound->SetSound(0, Type_AudioClip::Effect).sourceNum, -1);
    // The looping music holds the one source left and `fallsBackToNewSource` is off, so the horn
    // finds no place.
    EXPECT_EQ(Log::count("Clip Setting failed."), 1);
}

}  // namespace vq::app::safety_kit
