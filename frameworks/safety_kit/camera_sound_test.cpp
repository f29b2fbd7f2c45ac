/*
 * Checks two options of the sound manager on a small scene: whether music on a used source counts
 * as the background, and how an unknown group is refused. Each test runs its body once per option
 * value, and start() sets the scene up anew for each pass. Log counts are compared as differences,
 * so earlier entries do not matter.
 */
#include "frameworks/safety_kit/camera_sound.h"

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app::safety_kit {

/// Two camera sources, both used once and now quiet; a music request then takes the first quiet one.
class SafetyCameraSound : public testing::Test {
protected:
    Ref<Frax_ManagerSound> start(const String& options) {
        driver.scene(R"(
- assets: {AudioClip: {Music: {tone: 220, length: 3}, Horn: {tone: 440, length: 0.2}}}
- Camera: {tag: MainCamera, Camera: {}, AudioSource: [{}, {}]}
- Sound: {Frax_ManagerSound: {soundGroup_BGMs: [Music], soundGroup_Effects: [Horn], )" +
                         options + "}}",
                     {"safety_kit"});
        const Ref<Frax_ManagerSound> sound = Frax_ManagerSound::Inn();
        // Two requests are needed so that both sources come to hold a clip; the 0.2 s horn is over
        // well before the 0.5 s wait ends.
        sound->SetSound(0, Type_AudioClip::Effect);
        sound->SetSound(0, Type_AudioClip::Effect);
        driver.wait(0.5f);
        return sound;
    }

    Driver driver;
};

TEST_F(SafetyCameraSound, MusicOnAUsedSourceIsTheBackgroundUnlessOnlyFreshSourcesCount) {
    for (const bool freshOnly : {false, true}) {
        const Ref<Frax_ManagerSound> sound = start(freshOnly ? "musicOnFreshSourceOnly: true" : "");
        // The music lasts 3 s and is asked for as not once, so it cannot have ended by itself
        // before the checks.
        const ClipInfo music = sound->SetSound(0, Type_AudioClip::BGM, false);
        EXPECT_EQ(music.sourceNum, 0) << freshOnly;
        EXPECT_EQ(bool(sound->bgmSource), !freshOnly) << freshOnly;
        // Stopping with the music stops it only where it is known as the background.
        sound->StopAllSound(true);
        EXPECT_EQ(sound->audioSources[0]->isPlaying(), freshOnly) << freshOnly;
    }
}

TEST_F(SafetyCameraSound, AnUnknownGroupIsRefusedAsTheCopySays) {
    for (const bool outOfRange : {false, true}) {
        const Ref<Frax_ManagerSound> sound = start(outOfRange ? "unknownGroupOutOfRange: true" : "");
        const int overrange = Log::count("Array overrange"), notFound = Log::count("Clip Not Found");
        const ClipInfo refused = sound->SetSound(0, Type_AudioClip::All);
        EXPECT_EQ(refused.sourceNum, -1);
        EXPECT_EQ(refused.clipLenth, -1);
        EXPECT_EQ(Log::count("Array overrange") - overrange, outOfRange ? 1 : 0);
        EXPECT_EQ(Log::count("Clip Not Found") - notFound, outOfRange ? 0 : 1);
        // The horns from start() have ended, so a sound here would come from the refused request.
        EXPECT_TRUE(AudioSource::sounding().empty());
    }
}

}  // namespace vq::app::safety_kit
