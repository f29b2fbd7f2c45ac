#include <gtest/gtest.h>

#include "frameworks/marker_kit/card_test.h"
#include "lessons/m22/m220001030/progress_bar.h"
#include "tools/drive/driver.h"
#include "tools/drive/open_mouth.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001030 {

TEST(M220001030, TheBarEasesToTheLightsAmountAndTheBubblesComeAsItArrives) {
    Driver driver;
    driver.launch("m220001030");
    driver.tap("시작하기");
    marker_kit::expectCardsPictureIn(driver, "MarkerHint", "🌿");
    driver.marker("Plant");
    driver.wait(0.5f);
    const auto bar = driver.get<Slider>("Slider_Amount");
    EXPECT_FALSE(driver.isVisible("Bubbles"));

    for (const auto& [button, amount, lamp, note] : {
             std::tuple{"약한 빛", 0.3f, "LampBulb_0", "드문드문"},
             std::tuple{"강한 빛", 0.9f, "LampBulb_2", "산소"},
             std::tuple{"중간 빛", 0.6f, "LampBulb_1", "더 많이"},
         }) {
        SCOPED_TRACE(button);
        driver.tap(button);
        EXPECT_FALSE(driver.find("Bubbles")->active());
        EXPECT_TRUE(driver.isVisible(lamp));
        EXPECT_TRUE(contains(driver.text("Note"), note));
        // The bubbles come as soon as the bar is within 0.03, before the easing ends.
        driver.waitFor([&] { return driver.find("Bubbles")->active(); }, "the bubbles", 4);
        EXPECT_NEAR(bar->value(), amount, 0.03f);
        EXPECT_GT(std::abs(bar->value() - amount), 1e-3f);
        EXPECT_TRUE(driver.get<AudioSource>("Bubbles")->isPlaying());
        driver.wait(3);
        EXPECT_NEAR(bar->value(), amount, 1e-3f);
        EXPECT_TRUE(driver.isVisible("OxygenLabel"));
        EXPECT_TRUE(driver.isVisible("Slider_Amount"));
        EXPECT_FALSE(driver.isVisible("Handle")) << "a knob on the bar as if the pupil could drag it";
    }

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The brighter the lamp, the more bubbles of oxygen rise from the weed, as the note under the bar tells: few under the
// weak light, many under the strong one.
TEST(M220001030, TheBrighterTheLampTheMoreBubblesRise) {
    Driver driver;
    driver.launch("m220001030");
    driver.tap("시작하기");
    driver.marker("Plant");
    List<int> bubbles;
    for (const char* light : {"약한 빛", "중간 빛", "강한 빛"}) {
        driver.tap(light);
        driver.waitFor([&] { return driver.isVisible("BubbleStream"); }, "the bubbles", 4);
        driver.wait(3);  // longer than a bubble lives
        bubbles.add(driver.get<Particles>("BubbleStream")->count());
    }
    EXPECT_GT(bubbles[0], 0);
    EXPECT_GT(bubbles[1], bubbles[0] * 3 / 2) << "under the middle light";
    EXPECT_GT(bubbles[2], bubbles[1] * 3 / 2) << "under the strong light";
}

// The water weed stands on the beaker's floor wholly under the water and inside the glass, and the bubbles rise
// from among its leaves.
TEST(M220001030, TheWeedStandsUnderTheWater) {
    Driver driver;
    driver.launch("m220001030");
    driver.tap("시작하기");
    driver.marker("Plant");
    driver.tap("강한 빛");
    driver.waitFor([&] { return driver.isVisible("BubbleStream"); }, "the bubbles", 4);
    const Bounds weed = driver.find("Weed")->get<Renderer>()->bounds(),
                 water = driver.find("Water")->get<Renderer>()->bounds();
    EXPECT_TRUE(driver.isVisible("Weed"));
    EXPECT_GE(weed.min().y, water.min().y);
    EXPECT_LT(weed.max().y, water.max().y) << "the weed's top out of the water";
    EXPECT_TRUE(weed.min().x > water.min().x && weed.max().x < water.max().x) << "the weed through the glass";
    const Vec3 bubbles = driver.find("BubbleStream")->position();
    EXPECT_TRUE(bubbles.y > weed.min().y && bubbles.y < weed.max().y) << "the bubbles start beside the weed";
}

// The three lights to choose from stand one under another as one column, one width, where each was as wide as its
// words and their left edges stepped in and out.
TEST(M220001030, TheLightsStandAsOneColumnOfOneWidth) {
    Driver driver;
    driver.launch("m220001030");
    driver.tap("시작하기");
    driver.marker("Plant");
    driver.wait(0.5f);
    Sight::lookAgain();
    const std::optional<Rect> weak = Sight::screenArea(*driver.find("Btn_Light_0"));
    ASSERT_TRUE(weak);
    for (const char* light : {"Btn_Light_1", "Btn_Light_2"}) {
        SCOPED_TRACE(light);
        const std::optional<Rect> area = Sight::screenArea(*driver.find(light));
        ASSERT_TRUE(area);
        EXPECT_NEAR(area->x, weak->x, 1);
        EXPECT_NEAR(area->width, weak->width, 1);
        EXPECT_LT(area->max().y, weak->y) << "below the weak light";
    }
}

// The light comes from a desk lamp that stands on the desk beside the beaker, its bulb glowing in the mouth of its
// shade on the beaker's side, where a bare ball of light floated in the air.
TEST(M220001030, TheLightShinesFromADeskLampBesideTheBeaker) {
    Driver driver;
    driver.launch("m220001030");
    driver.tap("시작하기");
    driver.marker("Plant");
    driver.wait(0.5f);
    ASSERT_TRUE(driver.isVisible("LampStand")) << "the lamp waits beside the beaker before a light is chosen";
    const Bounds lamp = driver.find("LampStand")->get<Renderer>()->bounds(),
                 glass = driver.find("Glass")->get<Renderer>()->bounds();
    const float near = glass.size.x / 10;
    EXPECT_NEAR(lamp.min().y, glass.min().y, near) << "the lamp's foot on the desk beside the beaker's";
    EXPECT_GT(lamp.min().x, glass.max().x) << "the lamp clear of the glass";
    for (const auto& [light, bulb] : {std::pair{"약한 빛", "LampBulb_0"}, std::pair{"강한 빛", "LampBulb_2"}}) {
        SCOPED_TRACE(light);
        driver.tap(light);
        ASSERT_TRUE(driver.isVisible(bulb));
        const Vec3 at = driver.find(bulb)->position();
        EXPECT_NEAR(at.x, lamp.min().x, near) << "the bulb in the mouth of the shade, on the beaker's side";
        EXPECT_TRUE(at.y > lamp.min().y + glass.size.y / 2 && at.y < lamp.max().y) << "the bulb up in the shade";
        EXPECT_FALSE(driver.isVisible("LampOff"));
    }
}

// The beaker is open at the top: seen from above, the water and the weed show through its mouth, where a milky lid
// lay over them.
TEST(M220001030, TheBeakerIsOpenAtTheTop) {
    Driver driver;
    driver.launch("m220001030");
    driver.tap("시작하기");
    driver.marker("Plant");
    driver.wait(0.5f);
    expectOpenAtTheTop(driver, "Glass");
}

}  // namespace vq::app::m220001030
