#include "frameworks/safety_kit/health_sound.h"

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app::safety_kit {

class HealthSound : public testing::Test {
protected:
    void SetUp() override {
        driver.scene(R"(
- assets: {AudioClip: {Music: {tone: 220, length: 3}, Beep: {tone: 440, length: 1}, Long: {text: 길게, length: 5}, Short: {text: 짧게, length: 1}}}
- Camera: {tag: MainCamera, Camera: {}}
- Sound: {Frax_SoundManager: {BgmsList: [Music], EffectsList: [Beep], NarrationsList: [Long, Short]}})",
                     {"safety_kit"});
        sound = Frax_SoundManager::Instance();
    }

    Driver driver;
    Ref<Frax_SoundManager> sound;
};

TEST_F(HealthSound, ANewerNarrationTakesTheSourceAndEachSequenceCallsBackAtItsOwnEnd) {
    int first = 0, second = 0;
    sound->Func_NarrationPlay(0, [&] { ++first; });
    driver.wait(2);
    sound->Func_NarrationPlay(1, [&] { ++second; });
    EXPECT_EQ(sound->sourceOf(E_AUDIO_TYPE::Narration)->clip()->name(), "Short");
    driver.wait(1.2f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    driver.wait(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Each kind plays on a source of its own on the camera.
    sound->Func_BgmPlay(0, {}, false);
    sound->Func_EffectPlay(0);
    EXPECT_EQ(driver.find("Camera")->getAll<AudioSource>().size(), 3);
    EXPECT_TRUE(sound->sourceOf(E_AUDIO_TYPE::Bgm)->loop);
}

TEST_F(HealthSound, ASequencePlaysInOrderAndAnEmptyOneCallsBackAtOnce) {
    bool isEmptyDone = false;
    sound->Func_NarrationPlay(List<int>{}, [&] { isEmptyDone = true; });
    EXPECT_TRUE(isEmptyDone);

    bool isDone = false;
    sound->Func_NarrationPlay(List<int>{1, 0}, [&] { isDone = true; });
    EXPECT_EQ(sound->sourceOf(E_AUDIO_TYPE::Narration)->clip()->name(), "Short");
    driver.wait(1.5f);
    EXPECT_EQ(sound->sourceOf(E_AUDIO_TYPE::Narration)->clip()->name(), "Long");
    driver.wait(5);
    EXPECT_TRUE(isDone);
    EXPECT_FALSE(sound->sourceOf(E_AUDIO_TYPE::Narration)->clip());
}

TEST_F(HealthSound, ARefusedRequestCallsBackAtOnceAndAStopDropsTheCallback) {
    Log::record();
    int told = 0;
    sound->Func_NarrationPlay(7, [&] { ++told; });
    EXPECT_EQ(told, 1);
    EXPECT_GE(Log::count("out of range"), 1);

    sound->Func_EffectPlay(0, [&] { ++told; });
    sound->Func_AudioStop(E_AUDIO_TYPE::Effect);
    EXPECT_FALSE(sound->sourceOf(E_AUDIO_TYPE::Effect));
    driver.wait(2);
    EXPECT_EQ(told, 1);
}

TEST(HealthSingletons, AMonoSingletonIsFoundNeverMadeAndAnotherRemovesItsObject) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}})",
                 {"safety_kit"});
    EXPECT_FALSE(Frax_SoundManager::Instance());
    EXPECT_FALSE(Frax_SoundManager::Instance());
    EXPECT_EQ(findComponents<Frax_SoundManager>(Inactive::Include).size(), 0);

    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- First: {Frax_SoundManager: {}}
- Second: {active: false, Frax_SoundManager: {}})",
                 {"safety_kit"});
    const Ref<Frax_SoundManager> first = Frax_SoundManager::Instance();
    ASSERT_TRUE(first);
    driver.find("Second")->show();
    driver.wait(0.1f);
    EXPECT_EQ(findComponents<Frax_SoundManager>(Inactive::Include).size(), 1);
    EXPECT_TRUE(Frax_SoundManager::Instance() == first);
}

}  // namespace vq::app::safety_kit
