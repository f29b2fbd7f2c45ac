#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "frameworks/marker_kit/card_test.h"
#include "lessons/m21/m210001016/earth_layers.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"

namespace vq::app::m210001016 {

namespace {

struct Journey {
    Driver driver;
    Ref<Manager_m210001016> manager;

    Journey() {
        driver.launch("m210001016");
        driver.tap("시작하기");
        driver.marker("EarthCard");
        driver.wait(0.5f);
        manager = driver.get<Manager_m210001016>();
    }

    void untilStep(int step) {
        driver.waitFor([&] { return manager->step() == step && !driver.find("Fade")->active(); },
                       formatText("step {0}", step), 10);
    }
    float fill(const char* image) { return driver.get<Image>(image)->fillAmount(); }
};

float brightest(const Color& c) { return std::max({c.r, c.g, c.b}); }
float chroma(const Color& c) { return brightest(c) - std::min({c.r, c.g, c.b}); }

}  // namespace

TEST(M210001016, TheTunnelGoesThroughEachLayerWithItsDepthPressureAndTemperature) {
    Journey journey;
    auto& driver = journey.driver;
    driver.tap("⛏️ 땅속으로 들어가기");
    journey.untilStep(1);
    EXPECT_TRUE(journey.manager->travelling());
    EXPECT_NEAR(driver.find("UserHead")->localEuler().x, 90, 0.01f);
    EXPECT_TRUE(driver.isVisible("Guide_0"));
    EXPECT_FALSE(driver.isVisible("Quick_0"));
    EXPECT_TRUE(driver.isVisible("Quick_3"));
    EXPECT_TRUE(driver.isVisible("NaviPoint_1"));

    driver.wait(3);
    const float h = driver.get<Slider>("NaviSlider_0")->value();
    EXPECT_NEAR(h, 0.5f, 0.02f);
    EXPECT_EQ(driver.text("NaviDepth_0"), formatText("{0:F2}km", 35 * h));
    EXPECT_NEAR(journey.fill("PressureFill"), 0.062f + 0.0024f * h / 0.16949f, 0.001f);

    // The travel's end shows the layer's panel, with fixed gauges and its popup a little later.
    journey.untilStep(2);
    EXPECT_FALSE(journey.manager->travelling());
    EXPECT_NEAR(driver.get<Slider>("NaviSlider_0")->value(), 1, 0.02f);
    EXPECT_TRUE(driver.isVisible("Panel_0"));
    EXPECT_TRUE(driver.isVisible("NaviPoint_2"));
    EXPECT_FALSE(driver.isVisible("Popup_0"));
    driver.wait(2.1f);
    EXPECT_TRUE(driver.isVisible("Popup_0"));
    EXPECT_EQ(journey.manager->step(), 2);  // the tunnel entered at its end does not travel on

    driver.tap("다음 층으로 ▶");
    journey.untilStep(3);
    EXPECT_TRUE(driver.isVisible("Guide_1"));
    EXPECT_FALSE(driver.isVisible("Popup_0"));
    driver.wait(3);
    EXPECT_NEAR(journey.fill("TemperatureFill"), 0.13f + 0.015f * 3, 0.01f);

    // A quick jump during a travel goes straight to the inner core.
    driver.tap("⏩ 내핵");
    journey.untilStep(7);
    driver.wait(1);
    const float depth = std::stof(driver.text("NaviDepth_3").c_str());
    EXPECT_GT(depth, 5100);
    EXPECT_LT(depth, 5400);
    journey.untilStep(8);
    const float pressure = journey.fill("PressureFill");
    EXPECT_GT(pressure, 0.75f);
    driver.wait(1);
    EXPECT_EQ(journey.fill("PressureFill"), pressure);  // the gauges hold still on a panel
    EXPECT_TRUE(driver.isVisible("Panel_3"));
    EXPECT_FALSE(driver.isVisible("Quick_3"));

    driver.tap("처음으로");
    EXPECT_EQ(journey.manager->step(), 0);
    EXPECT_EQ(driver.find("UserHead")->localRotation(), Quat::identity);
    EXPECT_FALSE(driver.isVisible("TunnelView"));
    EXPECT_TRUE(driver.isVisible("⛏️ 땅속으로 들어가기"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M210001016, StepsAskedForDuringTheFadeAddUpEvenPastTheLastStep) {
    Journey journey;
    auto& driver = journey.driver;
    driver.tap("⛏️ 땅속으로 들어가기");
    journey.untilStep(1);
    driver.tap("⏩ 외핵");
    journey.untilStep(5);
    driver.wait(6);  // the travel ends by itself
    journey.untilStep(6);
    driver.tap("다음 층으로 ▶");
    // The fade takes no touches, but a scene event may still ask for more steps before it has covered the screen.
    journey.manager->MoveNext();
    journey.manager->MoveNext();
    journey.untilStep(9);
    EXPECT_FALSE(driver.isVisible("QuickGroup"));
    EXPECT_FALSE(driver.isVisible("PanelUIGroup"));
    EXPECT_FALSE(driver.get<Animator>("Shaft")->enabled());
    EXPECT_EQ(driver.find("Shaft")->localPosition(), Vec3::zero);
}

// Through a layer neither the way on nor the way back to the surface shows, as they stayed from the panel before:
// "다음 층으로" cut the travel short to the same layer's panel, and "처음으로" hung over the crust after a jump up.
TEST(M210001016, TheButtonsOfAPanelGoWhileTheNextLayerIsPassedThrough) {
    Journey journey;
    auto& driver = journey.driver;
    driver.tap("⛏️ 땅속으로 들어가기");
    journey.untilStep(2);
    driver.wait(1);
    driver.tap("다음 층으로 ▶");
    journey.untilStep(3);
    EXPECT_FALSE(driver.isVisible("Btn_Next"));
    driver.tap("⏩ 내핵");
    journey.untilStep(8);
    driver.until("Btn_First");
    driver.tap("⏩ 지각");
    journey.untilStep(1);
    EXPECT_FALSE(driver.isVisible("Btn_First"));
}

// A quick button shows the layers above as passed to their foot and those below as not yet entered, down and up
// again: a jump from the crust to the inner core left the mantle and the outer core at their tops, as if never passed.
TEST(M210001016, AQuickJumpShowsTheLayersAboveAsPassedAndThoseBelowAsAhead) {
    Journey journey;
    auto& driver = journey.driver;
    driver.tap("⛏️ 땅속으로 들어가기");
    journey.untilStep(1);
    driver.wait(2);
    struct Row {
        const char* quick;
        int step;
        float values[4];
        const char* depths[4];
    };
    for (const Row& row : {Row{"⏩ 내핵", 7, {1, 1, 1, 0}, {"35.00km", "2900.00km", "5100.00km", nullptr}},
                           Row{"⏩ 지각", 1, {0, 0, 0, 0}, {nullptr, "35.00km", "2900.00km", "5100.00km"}}}) {
        driver.tap(row.quick);
        journey.untilStep(row.step);
        for (int layer = 0; layer < 4; ++layer) {
            if (!row.depths[layer]) continue;  // the layer passed through now
            SCOPED_TRACE(formatText("{0}, layer {1}", row.quick, layer));
            EXPECT_EQ(driver.get<Slider>(formatText("NaviSlider_{0}", layer))->value(), row.values[layer]);
            EXPECT_EQ(driver.text(formatText("NaviDepth_{0}", layer)), row.depths[layer]);
        }
        driver.wait(2);
    }
}

// From 4:3 to 21:9 the navigator's sign of where the pupil is, passing through a layer and then looking at it, reads
// clearly on its white panel, as the light yellow letters did not.
TEST(M210001016, TheNavigatorsSignsReadOnItsPanel) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080)}) {
        const ScreenSize screen(width, height);
        Journey journey;
        auto& driver = journey.driver;
        driver.tap("⛏️ 땅속으로 들어가기");
        for (const int step : {1, 2}) {
            journey.untilStep(step);
            const String sign = formatText("NaviPoint_{0}", step);
            ASSERT_TRUE(driver.isVisible(sign)) << sign;
            EXPECT_GE(letterContrast(*driver.get<Text>(sign)), 4.5f) << sign << " at " << width << " x " << height;
        }
    }
}

// The ground's name over the surface reads on a small tablet, with the card or without it.
TEST(M210001016, TheSurfacesNameReadsOnASmallTablet) {
    for (const bool withCard : {true, false}) {
        SCOPED_TRACE(withCard ? "on the card" : "without the card");
        const ScreenSize screen(1024, 600);
        Driver driver;
        marker_kit::startWithOrWithoutTheCard(driver, "m210001016", "EarthCard", withCard);
        marker_kit::expectReadable(driver, {"Label_Surface/Plate/Text"});
    }
}

// On a small tablet each layer's panel names the rock of its picture in letters that read, where the name lay painted
// along the picture's foot some 8 pixels high.
TEST(M210001016, EachLayersRockIsNamedInLettersThatReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Journey journey;
    auto& driver = journey.driver;
    driver.checksLetterSizes = true;
    driver.tap("⛏️ 땅속으로 들어가기");
    for (const auto& [layer, rock] :
         {std::pair(0, "화강암 · 현무암"), {1, "감람암"}, {2, "액체 철 · 니켈"}, {3, "고체 철 · 니켈"}}) {
        journey.untilStep(2 * layer + 2);
        const String name = formatText("PanelRockName_{0}", layer);
        marker_kit::expectReadable(driver, {name.c_str()});
        EXPECT_EQ(driver.text(name), rock);
        if (layer < 3) driver.tap("다음 층으로 ▶");
    }
}

// Each layer's picture shows what its panel names in that stuff's own colours and in several shades of them: the
// mantle's a lump of olive-green rock speckled with its crystals, the outer core's molten metal glowing orange and
// yellow, the inner core's a ball of grey metal; where the three showed a flat disc of green, orange and yellow.
TEST(M210001016, EachLayersPictureShowsItsRockOrMetal) {
    struct Stuff {
        int layer;
        const char* what;
        bool (*is)(const Color&);
    };
    const List<Stuff> stuffs = {
        {1, "olive-green rock",
         [](const Color& c) { return c.g >= c.r && c.g > c.b && chroma(c) > 0.3f * brightest(c); }},
        {2, "molten metal", [](const Color& c) { return c.r > 0.7f && c.r > c.g && c.g > 0.15f && c.b < 0.6f; }},
        {3, "grey metal",
         [](const Color& c) { return chroma(c) < 0.12f && brightest(c) > 0.3f && brightest(c) < 0.9f; }},
    };
    Journey journey;
    auto& driver = journey.driver;
    driver.tap("⛏️ 땅속으로 들어가기");
    for (int layer = 0; layer < 4; ++layer) {
        journey.untilStep(2 * layer + 2);
        for (const Stuff& stuff : stuffs) {
            if (stuff.layer != layer) continue;
            const Bitmap picture = driver.get<RawImage>(formatText("PanelRock_{0}", layer))->texture->pixels();
            // Of the pixels of that stuff, how many, and how many stand sharply lighter or darker than the next one
            // to the right or below that is of it too: the speckles, ripples and facets that a flat or smoothly
            // shaded disc has none of.
            int of = 0, sharp = 0;
            const auto is = [&](int x, int y) {
                return x < picture.width() && y < picture.height() && picture.pixel(x, y).a >= 0.9f &&
                       stuff.is(picture.pixel(x, y));
            };
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    if (!is(x, y)) continue;
                    ++of;
                    const float shade = brightest(picture.pixel(x, y));
                    for (const auto [nx, ny] : {std::pair(x + 1, y), std::pair(x, y + 1)})
                        sharp += is(nx, ny) && std::abs(brightest(picture.pixel(nx, ny)) - shade) > 0.12f;
                }
            }
            const int all = picture.width() * picture.height();
            EXPECT_GT(of, all / 5) << stuff.what << " in the picture of layer " << layer;
            EXPECT_GT(sharp, of / 100) << "speckles, ripples or facets in the " << stuff.what << " of layer " << layer
                                       << ", of " << of << " pixels";
        }
        if (layer < 3) driver.tap("다음 층으로 ▶");
    }
}

// Passing through the inner core, the tunnel's glowing walls keep their shading, as they showed one flat bright yellow
// where their colour and glow together ran past full brightness.
TEST(M210001016, TheInnerCoresWallsKeepTheirShading) {
    Journey journey;
    auto& driver = journey.driver;
    driver.tap("⛏️ 땅속으로 들어가기");
    journey.untilStep(1);
    driver.tap("⏩ 내핵");
    journey.untilStep(7);
    driver.wait(1.5f);
    const Bitmap shot = Display::screenshot();
    const Vec2 screen = Screen::size();
    // The left wall, above the navigator's panel and left of the tunnel's far end. The view keeps its height, so the
    // wall lies as many screen heights left of the middle on any screen.
    int wall = 0, clipped = 0;
    for (int y = int(screen.y * 0.74f); y < int(screen.y * 0.86f); y += 4) {
        for (int x = int(screen.x / 2 - screen.y * 0.40f); x < int(screen.x / 2 - screen.y * 0.31f); x += 2) {
            const Color pixel = shot.pixel(x, y);
            EXPECT_GT(pixel.r, pixel.b + 0.5f) << "not yellow at " << x << ", " << y;
            ++wall;
            if (pixel.g > 0.98f) ++clipped;
        }
    }
    EXPECT_LT(clipped, wall / 10) << "of " << wall << " pixels of the wall";
}

// At each layer's panel the tunnel round the view is the layer's own, the next one's mouth ahead, where the travel
// stopped at the layer's foot: the crust's panel stood in the mantle's walls, and the inner core's in the dark.
TEST(M210001016, EachLayersPanelStandsInThatLayersTunnel) {
    Journey journey;
    auto& driver = journey.driver;
    driver.tap("⛏️ 땅속으로 들어가기");
    for (int layer = 0; layer < 4; ++layer) {
        SCOPED_TRACE(formatText("layer {0}", layer));
        journey.untilStep(2 * layer + 2);
        EXPECT_TRUE(driver.isVisible(formatText("Layer_{0}", layer)));
        if (layer < 3) driver.tap("다음 층으로 ▶");
    }
    // Ahead of the inner core's panel the Earth's centre closes the shaft in the core's yellow.
    const Color middle = Display::screenshot().pixel(int(Screen::size().x / 2), int(Screen::size().y / 2));
    EXPECT_GT(middle.r, middle.b + 0.5f);
}

}  // namespace vq::app::m210001016
