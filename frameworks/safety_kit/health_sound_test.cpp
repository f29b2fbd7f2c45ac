/*
 * Checks sounds, singletons, the quality bands and the gyro look by running small scenes. Each
 * test describes its scene as text, lets `driver.wait` advance time and then reads the components'
 * state. Callbacks count into local variables, so a test sees when a callback came and how often.
 * The waits are picked around the clip lengths and periods written in the scenes, so changing
 * either means changing both.
 */
#include "frameworks/safety_kit/health_sound.h"
#include "frameworks/safety_kit/quality.h"
#include "frameworks/safety_kit/rig.h"

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app::safety_kit {

class HealthSound : public testing::Test {
protected:
    void SetUp() override {
        // Narration 0 is Long (5 s) and narration 1 is Short (1 s); the tests' waits rest on these
        // lengths.
        driver.scene(R"(
- assets: {AudioClip: {Music: {tone: 220, length: 3}, Beep: {tone: 440, length: 1}, Long: {text: 길게, length: 5}, Short: {text: 짧게, length: 1}}}
- Camera: {tag: MainCamera, Camera: {}}
- Sound: {Frax_SoundManager: {BgmsList: [Music], EffectsList: [Beep], NarrationsList: [Long, Short]}})",
                     {"safety_kit"});
        // The manager is looked up after the scene is built, since `Instance` finds one and does
        // not make it.
        sound = Frax_SoundManager::Instance();
    }

    Driver driver;
    Ref<Frax_SoundManager> sound;
};

TEST_F(HealthSound, ANewerNarrationTakesTheSourceAndEachSequenceCallsBackAtItsOwnEnd) {
    int first = 0, second = 0;
    sound->Func_NarrationPlay(0, [&] { ++first; });
    // Long runs from 0 to 5 s. Short starts at 2 and ends at 3, so at 3.2 only `second` has
    // counted; at 5.2 Long's own time is over as well and `first` follows, although its clip lost
    // the source.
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
    // Three sources: the narration's from the requests above, the music's and the effect's.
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
    // Short ends at 1 s, so Long is on the source at 1.5 s. It ends at 6, and at 6.5 s the
    // sequence has called back and left the source without a clip.
    driver.wait(1.5f);
    EXPECT_EQ(sound->sourceOf(E_AUDIO_TYPE::Narration)->clip()->name(), "Long");
    driver.wait(5);
    EXPECT_TRUE(isDone);
    EXPECT_FALSE(sound->sourceOf(E_AUDIO_TYPE::Narration)->clip());
}

TEST_F(HealthSound, ARefusedRequestCallsBackAtOnceAndAStopDropsTheCallback) {
    Log::record();
    int told = 0;
    // The list holds two narrations, so 7 is refused, yet the callback still comes within the
    // call.
    sound->Func_NarrationPlay(7, [&] { ++told; });
    EXPECT_EQ(told, 1);
    EXPECT_GE(Log::count("out of range"), 1);
    // In a sequence a number past the list is skipped and the rest still play, then call back.
    sound->Func_NarrationPlay(List<int>{1, 2}, [&] { ++told; });
    // The count runs from `Log::record`, so it covers the refused 7 as well as this sequence.
    EXPECT_EQ(Log::count("List 개수보다 값이 큽니다."), 2);
    EXPECT_EQ(sound->sourceOf(E_AUDIO_TYPE::Narration)->clip()->name(), "Short");
    EXPECT_EQ(told, 1);
    driver.wait(1.2f);
    EXPECT_EQ(told, 2);

    sound->Func_EffectPlay(0, [&] { ++told; });
    sound->Func_AudioStop(E_AUDIO_TYPE::Effect);
    EXPECT_FALSE(sound->sourceOf(E_AUDIO_TYPE::Effect));
    // Beep lasts 1 s, so after 2 s a callback that survived the stop would have raised `told` to
    // 3.
    driver.wait(2);
    EXPECT_EQ(told, 2);
}

TEST(HealthSingletons, AMonoSingletonIsFoundNeverMadeAndAnotherRemovesItsObject) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}})",
                 {"safety_kit"});
    EXPECT_FALSE(Frax_SoundManager::Instance());
    // The second call shows that the first, failed lookup left nothing behind to be found.
    EXPECT_FALSE(Frax_SoundManager::Instance());
    EXPECT_EQ(findComponents<Frax_SoundManager>(Inactive::Include).size(), 0);

    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- First: {Frax_SoundManager: {}}
- Second: {active: false, Frax_SoundManager: {}})",
                 {"safety_kit"});
    const Ref<Frax_SoundManager> first = Frax_SoundManager::Instance();
    ASSERT_TRUE(first);
    // Second starts inactive, so First holds the instance by the time Second wakes. The count
    // below includes inactive objects, so merely hiding Second would not pass.
    driver.find("Second")->show();
    driver.wait(0.1f);
    EXPECT_EQ(findComponents<Frax_SoundManager>(Inactive::Include).size(), 1);
    EXPECT_TRUE(Frax_SoundManager::Instance() == first);
}

}  // namespace vq::app::safety_kit

namespace vq::app::safety_kit {

TEST(HealthQuality, ABandTellsEachTimeItActsAndItsOptionEventOnce) {
    Driver driver;
    driver.scene(R"(
- Watch:
    AutomaticQualitySetting:
      others: ~
      averageCalculateTime: 1
      automaticOptionList:
        - {minimumFrame: 30, maximumFrame: 70, qualityLevel: 1, sameQualityLevel: true, onceOptionEvent: true, waringCanvas: ~,
           optionEvent: "Once.text = 예", actingEvent: "Every.text = 예"}
- Once: {Text: ""}
- Every: {Text: ""}
)",
                 {"safety_kit"});
    const Ref<Text> once = driver.get<Text>("Once"), every = driver.get<Text>("Every");
    // The counter may already stand above zero, so the test compares against its value here.
    const int before = AutomaticQualitySetting::saved->eventCount;
    driver.wait(1.05f);  // a period at 60 frames a second
    EXPECT_EQ(AutomaticQualitySetting::saved->eventCount - before, 1);
    EXPECT_EQ(once->text(), "예");
    EXPECT_EQ(every->text(), "예");
    // Both texts are blanked so that the next period shows which of the two events writes again.
    once->setText("");
    every->setText("");
    driver.wait(1);
    EXPECT_EQ(once->text(), "") << "the option event fires once";
    EXPECT_EQ(every->text(), "예") << "the band tells each time it acts";
}

TEST(HealthGyro, TheSummedLookStopsAt88DegreesUpAndWrapsTheHeading) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Rig: {Frax_Gyro: {camTrans: Camera, sumsAngles: true}}
)",
                 {"safety_kit"});
    const Ref<Frax_Gyro> gyro = driver.get<Frax_Gyro>("Rig");
    gyro->SetAngleEuler(Vec3(0, 270, 0));
    // 270 is kept as the equal heading -90, while the camera's own angle still reads 270.
    EXPECT_EQ(gyro->ANGLE_EULER(), Vec3(0, -90, 0));
    EXPECT_NEAR(driver.find("Camera")->euler().y, 270, 0.01f);
    driver.turn(0, 120);  // far up
    driver.wait(0.5f);
    EXPECT_GE(gyro->ANGLE_EULER().x, -88.001f);
    EXPECT_LE(gyro->ANGLE_EULER().x, 88.001f);
    // The turn of 120 degrees goes past the limit; the absolute value leaves open which sign means
    // up.
    EXPECT_NEAR(std::abs(gyro->ANGLE_EULER().x), 88, 0.01f) << "the pitch stops short of straight up";
}

}  // namespace vq::app::safety_kit
