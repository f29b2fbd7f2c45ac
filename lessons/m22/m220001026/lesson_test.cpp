#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/media/sound.h"
#include "engine/render/camera.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/xr/image_target.h"
#include "frameworks/marker_kit/card_test.h"
#include "lessons/m22/m220001026/outline_sound.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/marker_guide.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001026 {

// The catalogue's previews draw the heart with its vessels, its sound and the fingers on the wrist's pulse, where
// emoji of a heart, a loudspeaker and a stethoscope stood for them.
TEST(M220001026, ThePreviewsDrawTheHeartItsSoundAndThePulse) {
    Driver driver;
    expectDrawnPreviews(driver, "m220001026", 3, {{0, ""}, {1, ""}, {2, ""}});
}

// The viewfinder that asks for the card shows the heart printed on it, where its frame stood empty; both are drawn as
// the lesson models the heart, with its vessels, where an emoji stood for it.
TEST(M220001026, TheViewfinderShowsTheCardsDrawnHeart) {
    Driver driver;
    EXPECT_EQ(viewfinderPicture(driver, "m220001026"), "");
    marker_kit::expectCardsDrawingIn(driver, "MarkerHint", "m220001026", "Heart");
    expectDrawnMarkerCard("m220001026", "Heart", {Color::hex(0xc9383a), Color::hex(0x5a7fd8)});
}

// The beat's buttons stand clear of the card that the heart stands on, on a laptop and on tablets: "멈추기" touched
// the card's foot.
TEST(M220001026, TheBeatsButtonsStandClearOfTheCard) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}}, [](Driver& driver, int width, int height) {
        driver.launch("m220001026");
        driver.tap("시작하기");
        driver.marker("Heart");
        driver.wait(1);
        for (const char* button : {"Btn_BeatOn", "Btn_BeatOff"}) {
            if (!driver.isVisible(button)) driver.tap("💓 박동 보기");
            driver.wait(0.2f);
            ASSERT_TRUE(driver.isVisible(button)) << button;
            const Rect card = marker_kit::cardOnTheScreen(driver, "Heart");
            const Rect clear{card.x - 4, card.y - 4, card.width + 8, card.height + 8};
            EXPECT_FALSE(clear.overlaps(*Sight::screenArea(*driver.find(button))))
                << button << " at " << width << " x " << height;
        }
    });
}

// The buttons that make the heart beat come with the heart, where they stood below the viewfinder with nothing to
// beat, and the first tap turned into the stop button.
TEST(M220001026, TheBeatsButtonsComeWithTheHeart) {
    marker_kit::expectControlsComeWithTheContent("m220001026", "Heart", {"박동 보기"});
}

TEST(M220001026, TheHeartSoundKeepsTheBeatOfTheGlowingOutline) {
    Driver driver;
    driver.launch("m220001026");
    driver.tap("시작하기");
    driver.marker("Heart");
    driver.wait(0.5f);
    // What beats is a model of the organ with its vessels, as on the card, not a flat picture of it.
    const auto heart = driver.get<SkinnedMeshRenderer>("HeartModel")->model();
    EXPECT_EQ(heart->emoji, "");
    EXPECT_GT(heart->parts.size(), 10u);
    const auto outline = driver.get<Outline>("HeartModel");
    const auto sound = driver.get<AudioSource>("HeartModel");
    EXPECT_FALSE(outline->enabled());
    EXPECT_FALSE(sound->enabled());

    // Switched on mid-beat, the sound starts four seconds times the line's opacity into its clip.
    driver.waitFor([&] { return outline->color.a > 0.5f; }, "a bright part of the beat", 2);
    driver.tap("박동 보기");
    EXPECT_TRUE(outline->enabled());
    EXPECT_TRUE(sound->enabled());
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_GT(sound->time(), 0.5f);
    EXPECT_TRUE(driver.get<OutlineSoundCtrl_m220001026>()->m_bFirst);

    // Each rest of the beat, where the line is gone, starts the sound again.
    driver.waitFor([&] { return outline->color.a == 0; }, "the beat's rest", 2);
    driver.step();
    EXPECT_LT(sound->time(), 0.1f);
    driver.wait(0.5f);
    EXPECT_GT(sound->time(), 0.3f);

    // Through two beats the sound is held at its start a moment at each, not frame after frame through a long rest,
    // and what it plays from there is a thump that dies away before the next beat.
    int heldAtTheStart = 0;
    for (const float end = Time::now() + 2; Time::now() < end;) {
        driver.step();
        heldAtTheStart += sound->time() == 0;
    }
    EXPECT_LE(heldAtTheStart, 2 * 4) << "frames";
    const List<float> thump = sound->clip()->samples();
    const auto loudness = [&](float from, float to) {
        double sum = 0;
        const int first = int(from * Sound::rate), end = int(to * Sound::rate);
        for (int i = first; i < end; ++i) sum += double(thump[i]) * thump[i];
        return std::sqrt(sum / (end - first));
    };
    EXPECT_LT(loudness(0.6f, 0.9f), 0.1f * loudness(0, 0.1f));

    driver.tap("멈추기");
    EXPECT_FALSE(outline->enabled());
    EXPECT_FALSE(sound->enabled());
    EXPECT_FALSE(sound->isPlaying());

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

}  // namespace vq::app::m220001026
