#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "frameworks/marker_kit/card_test.h"
#include "lessons/m21/m210002011/time_slider.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::m210002011 {

TEST(M210002011, TheAnimationDrivesTheTimeBarAndEndsWithTheFinishedCave) {
    Driver driver;
    driver.launch("m210002011");
    driver.tap("시작하기");
    driver.marker("KarstCard");
    driver.wait(0.5f);
    const auto bar = driver.get<Slider>("TimeBar");
    EXPECT_EQ(bar->value(), 0);

    driver.tap("▶ 시간 흐르게 하기");
    driver.wait(5);
    EXPECT_NEAR(bar->value(), 0.5f, 0.03f);
    EXPECT_EQ(driver.text("Caption"), "천장에서 떨어지는 물방울 속 석회 성분이 굳어 종유석이 자라요.");
    driver.drag("TimeBar/Handle Slide Area/Handle", "Btn_Exit");  // the animation holds the bar, not the finger
    EXPECT_GT(bar->value(), 0.5f);
    EXPECT_LT(bar->value(), 0.8f);
    EXPECT_FALSE(driver.isVisible("Result"));

    driver.wait(10.05f - 12 * driver.find("Karst")->get<Animator>()->state().normalizedTime);  // the time span ends
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(driver.text("TimeLabel"), "약 10만 년");
    EXPECT_FALSE(driver.get<AudioSource>("DripSound")->isPlaying());
    EXPECT_FALSE(driver.isVisible("Result"));
    driver.wait(2.1f);  // and the animation
    EXPECT_TRUE(driver.isVisible("Result"));
    EXPECT_TRUE(driver.isVisible("Label_Column"));
    EXPECT_NEAR(driver.find("Stalactite_2")->localScale().y + driver.find("Stalagmite_2")->localScale().y, 2.4f, 0.01f);

    driver.tap("다시 보기");
    driver.wait(1);
    EXPECT_LT(bar->value(), 0.15f);
    EXPECT_FALSE(driver.isVisible("Result"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// As the time flows the years beside the bar keep up with its handle, a count for each tenth of it: they stood at 0
// while the handle went a fifth of the way, and at 4만 years with the handle halfway.
TEST(M210002011, TheYearsKeepUpWithTheTimeBar) {
    Driver driver;
    marker_kit::startWithOrWithoutTheCard(driver, "m210002011", "KarstCard", true);
    const auto bar = driver.get<Slider>("TimeBar");
    driver.tap("▶ 시간 흐르게 하기");
    for (int tenth = 1; tenth <= 10; ++tenth) {
        driver.waitFor([&] { return bar->value() >= tenth / 10.0f + 0.03f || bar->value() == 1; }, "the bar goes on",
                       5);
        EXPECT_EQ(driver.text("TimeLabel"), formatText("약 {0}만 년", tenth)) << "with the bar at " << bar->value();
    }
}

// As the rain falls, each drop runs down a dark crack in the rock's face, as the caption says it seeps into the cracks:
// the drops slid down the bare face.
TEST(M210002011, TheRainRunsDownCracksInTheRock) {
    Driver driver;
    marker_kit::startWithOrWithoutTheCard(driver, "m210002011", "KarstCard", true);
    driver.tap("▶ 시간 흐르게 하기");
    driver.wait(0.5f);
    const Ref<Camera> camera = Camera::main();
    const Bitmap shot = Display::screenshot();
    for (int n = 0; n < 4; ++n) {
        const Ref<Node> drop = driver.find("Drop_" + toText(n));
        // The face below the drop's way down, from under the grass to above the cave
        const Vec3 top =
            camera->worldToScreen(driver.find("Karst")->toWorldPoint({drop->localPosition().x, 0.48f, -0.25f}));
        const Vec3 foot =
            camera->worldToScreen(driver.find("Karst")->toWorldPoint({drop->localPosition().x, 0.36f, -0.25f}));
        int dark = 0;
        for (int y = int(foot.y); y <= int(top.y); ++y) {
            bool any = false;
            for (int x = int(std::min(top.x, foot.x)) - 4; x <= int(std::max(top.x, foot.x)) + 4; ++x) {
                const Color pixel = shot.pixel(x, y);
                any = any || std::max({pixel.r, pixel.g, pixel.b}) < 0.5f;
            }
            dark += any;
        }
        EXPECT_GT(dark, (top.y - foot.y) * 0.6f) << "drop " << n;
    }
}

// The names of the finished cave read on a small tablet, with the card or without it.
TEST(M210002011, TheFinishedCavesNamesReadOnASmallTablet) {
    for (const bool withCard : {true, false}) {
        SCOPED_TRACE(withCard ? "on the card" : "without the card");
        ScreenSize screen(1024, 600);
        Driver driver;
        marker_kit::startWithOrWithoutTheCard(driver, "m210002011", "KarstCard", withCard);
        driver.tap("▶ 시간 흐르게 하기");
        driver.until("Result", 30);
        marker_kit::expectReadable(
            driver, {"Label_Stalactite/Plate/Text", "Label_Stalagmite/Plate/Text", "Label_Column/Plate/Text"});
    }
}

// Each name of the finished cave points its dot at its own dripstone, with the card or without it: the stalactite's
// and the stalagmite's stood on the bare rock and on the card beside the cave.
TEST(M210002011, EachNamePointsAtItsDripstone) {
    for (const bool withCard : {true, false}) {
        SCOPED_TRACE(withCard ? "on the card" : "without the card");
        Driver driver;
        marker_kit::startWithOrWithoutTheCard(driver, "m210002011", "KarstCard", withCard);
        driver.tap("▶ 시간 흐르게 하기");
        driver.until("Result", 30);
        for (const auto& [label, dripstone] :
             {std::pair("Label_Stalactite", "Stalactite_0/Cone"), std::pair("Label_Stalagmite", "Stalagmite_1/Cone"),
              std::pair("Label_Column", "Stalactite_2/Cone")}) {
            SCOPED_TRACE(label);
            const std::optional<Rect> dot = Sight::screenArea(*driver.find(String(label) + "/Dot")),
                                      stone = Sight::screenArea(*driver.find(dripstone));
            ASSERT_TRUE(dot && stone);
            EXPECT_TRUE(stone->contains(dot->center()))
                << "the dot at " << dot->center().x << ", " << dot->center().y << ", the dripstone from " << stone->x
                << ", " << stone->y << " to " << stone->max().x << ", " << stone->max().y;
        }
    }
}

// Before the time flows no dripstone shows, and each grows from nothing: the six stood as white discs on the bare
// rock from the start, and those not yet grown around the widening cave.
TEST(M210002011, TheDripstonesGrowFromNothing) {
    Driver driver;
    marker_kit::startWithOrWithoutTheCard(driver, "m210002011", "KarstCard", true);
    const auto widest = [&] {
        float across = 0;
        for (const char* kind : {"Stalactite_", "Stalagmite_"}) {
            for (int n = 0; n < 3; ++n) {
                if (const std::optional<Rect> area = Sight::screenArea(*driver.find(kind + toText(n) + "/Cone")))
                    across = std::max({across, area->width, area->height});
            }
        }
        return across;
    };
    Sight::lookAgain();
    EXPECT_LT(widest(), 2) << "before the time flows";
    driver.tap("▶ 시간 흐르게 하기");
    driver.wait(4.9f);  // the first starts to grow at 5, once the cave has widened
    Sight::lookAgain();
    EXPECT_LT(widest(), 2) << "before the first grows";
    driver.until("Result", 30);
    EXPECT_GT(widest(), 20) << "once they have grown";
}

// As the time flows and at its end, each dripstone hangs from the cave's ceiling or stands on its floor: where it meets
// the rock, as the pupil sees it, lies over the dark hollow, on the card or without it. The stalactites hung from the
// bare rock above the hollow and the stalagmites stood on the rock below it, and the first ones grew while the cave
// was still too small to reach them.
TEST(M210002011, EachDripstoneGrowsInsideTheCave) {
    for (const bool withCard : {true, false}) {
        SCOPED_TRACE(withCard ? "on the card" : "without the card");
        Driver driver;
        marker_kit::startWithOrWithoutTheCard(driver, "m210002011", "KarstCard", withCard);
        const Ref<Camera> camera = Camera::main();
        const Ref<Node> hollow = driver.find("Hollow");
        // How far out in the hollow's ellipse the eye's line through a point meets its face: under 1 is inside.
        const auto reachInTheHollow = [&](Vec3 point) {
            const Vec3 seen = camera->worldToScreen(point);
            const Ray ray = camera->screenRay({seen.x, seen.y});
            const Vec3 normal = hollow->forward();
            const float along = dot(hollow->position() - ray.origin, normal) / dot(ray.direction, normal);
            const Vec3 local = hollow->toLocalPoint(ray.origin + ray.direction * along);
            return std::hypot(local.x / 0.3f, local.y / 0.15f);
        };
        driver.tap("▶ 시간 흐르게 하기");
        int seen = 0;
        for (float time = 0; time < 13; time += 0.25f) {
            driver.wait(0.25f);
            for (const char* kind : {"Stalactite_", "Stalagmite_"}) {
                for (int n = 0; n < 3; ++n) {
                    const Ref<Node> stone = driver.find(kind + toText(n));
                    if (stone->localScale().y < 0.05f) continue;  // not grown yet
                    ++seen;
                    // Its root, and the edge of its base on the side of the hollow's nearer rim.
                    const Vec3 root = stone->position();
                    const Vec3 side = stone->toWorldPoint({root.x < hollow->position().x ? -0.0175f : 0.0175f, 0, 0});
                    EXPECT_LT(std::max(reachInTheHollow(root), reachInTheHollow(side)), 1)
                        << stone->name() << " at " << time << " s";
                }
            }
        }
        EXPECT_GT(seen, 0);
        EXPECT_TRUE(driver.isVisible("Result"));
    }
}

}  // namespace vq::app::m210002011
