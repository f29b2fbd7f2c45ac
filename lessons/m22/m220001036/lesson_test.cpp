#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/render/display.h"
#include "lessons/m22/m220001036/earth_helpers.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/marker_guide.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001036 {
namespace {

// Lays the earth's card and the moon's near it on its left, and turns the earth until Seoul has its noon.
void turnSeoulToNoonWithTheMoonOnItsLeft(Driver& driver) {
    driver.launch("m220001036");
    driver.tap("시작하기");
    driver.marker("Earth");
    driver.marker("Moon", -1.5f, 0.3f);
    driver.wait(0.5f);
    const Ref<Node> area = driver.find("Slider_Spin/Handle Slide Area");
    const float track = area->get<UiRect>()->rect().width * Canvas::of(*area)->root().scaleFactor();
    while (!driver.find("Noon")->active() && driver.get<Slider>("Slider_Spin")->value() < 0.5f)
        driver.stroke("Slider_Spin/Handle Slide Area/Handle", {Vec2(0.01f * track, 0)});
}

}  // namespace

TEST(M220001036, TurningTheEarthBringsSeoulItsNoonAndMidnightAndTheMoonComesNear) {
    Driver driver;
    driver.launch("m220001036");
    driver.tap("시작하기");
    driver.marker("Earth");
    driver.wait(0.5f);
    const auto slider = driver.get<Slider>("Slider_Spin");
    // The track's length on the screen, as the canvas's scale makes it.
    const Ref<Node> area = driver.find("Slider_Spin/Handle Slide Area");
    const float track = area->get<UiRect>()->rect().width * Canvas::of(*area)->root().scaleFactor();

    EXPECT_FALSE(driver.isVisible("Noon"));
    EXPECT_FALSE(driver.isVisible("Midnight"));

    // Sweeping the whole turn: each shows once Seoul faces the sun or turns away from it, the other then goes.
    float noonAt = -1, midnightAt = -1;
    for (int step = 1; step <= 100; ++step) {
        driver.stroke("Slider_Spin/Handle Slide Area/Handle", {Vec2(0.01f * track, 0)});
        if (noonAt < 0 && driver.find("Noon")->active()) noonAt = slider->value();
        if (midnightAt < 0 && driver.find("Midnight")->active()) midnightAt = slider->value();
        // Each card stays only while Seoul is still about its noon or its midnight.
        if (driver.find("Noon")->active()) {
            EXPECT_FALSE(driver.find("Midnight")->active());
            EXPECT_NEAR(slider->value(), 0.25f, 0.07f) << "Seoul's noon is still told";
        }
        if (driver.find("Midnight")->active())
            EXPECT_NEAR(slider->value(), 0.75f, 0.07f) << "Seoul's midnight is still told";
        if (step == 25) EXPECT_NEAR(driver.find("EarthSpin")->localEuler().y, (1 - slider->value()) * 360, 0.5f);
    }
    ASSERT_GE(noonAt, 0);
    ASSERT_GE(midnightAt, 0);
    // Seoul faces the sun a quarter of a turn from the start, and turns away from it half a turn later.
    EXPECT_NEAR(noonAt, 0.25f, 0.03f);
    EXPECT_NEAR(midnightAt, 0.75f, 0.03f);
    // Back at the start of its day, Seoul is told neither.
    EXPECT_FALSE(driver.isVisible("Noon"));
    EXPECT_FALSE(driver.isVisible("Midnight"));
    EXPECT_TRUE(driver.isVisible("Sun"));

    // The moon laid far away says nothing; brought near it does, and taken away again it stops.
    driver.marker("Moon", 0, 2.5f);
    driver.wait(0.3f);
    EXPECT_FALSE(driver.isVisible("MoonNear"));
    driver.marker("Moon", -1.2f, 0.3f);
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("MoonNear"));
    driver.marker("Moon", 0, 2.5f);
    driver.wait(0.3f);
    EXPECT_FALSE(driver.isVisible("MoonNear"));

    // Both cards taken off the desk, the moon floats beside the earth, in sight and clear of it, and its words stay
    // true: it floated into the earth's middle, its name peeking out behind Seoul's and its words shown of a moon
    // that could not be seen.
    driver.marker("-");
    driver.wait(3);
    ASSERT_TRUE(driver.isVisible("MoonBall"));
    ASSERT_TRUE(driver.isVisible("EarthBall"));
    EXPECT_FALSE(Sight::screenArea(*driver.find("MoonBall"))->overlaps(*Sight::screenArea(*driver.find("EarthBall"))));
    EXPECT_TRUE(driver.isVisible("MoonNear"));
    EXPECT_TRUE(driver.isVisible("SpinGuide"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// At Seoul's noon the earth's half towards the sun is bright and its far half dark, and the moon laid beside it is lit
// from the sun's side too, while the sun itself shines evenly: the earth stood lit alike all round from the upper left,
// whatever side faced the sun, and its day and night could not be seen.
TEST(M220001036, TheSunLightsTheEarthsDayHalf) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int width, int height) {
        turnSeoulToNoonWithTheMoonOnItsLeft(driver);
        ASSERT_TRUE(driver.isVisible("Noon"));
        const Bitmap shot = Display::screenshot();
        const Vec3 sun = driver.find("SunBall")->position();
        // The brightness of a ball's face that the eye sees a little inside its outline, towards the sun or away.
        const auto side = [&](const char* ball, float reach, float towards) {
            const Vec3 centre = driver.find(ball)->position();
            const Vec3 point = centre + (sun - centre).normalized() * (reach * towards);
            const Vec2 pixel = Camera::main()->worldToScreen(point).xy();
            return relativeLuminance(shot.pixel(int(pixel.x), int(pixel.y)));
        };
        const String at = formatText(" at {0} x {1}", width, height);
        EXPECT_GT(side("EarthBall", 0.2f, 1), 2 * side("EarthBall", 0.2f, -1)) << "the earth" << at;
        EXPECT_GT(side("MoonBall", 0.06f, 1), 2 * side("MoonBall", 0.06f, -1)) << "the moon" << at;
        const Vec3 across = cross((sun - driver.find("EarthBall")->position()).normalized(), Vec3(0, 1, 0));
        const auto sunAt = [&](float towards) {
            const Vec2 pixel = Camera::main()->worldToScreen(sun + across * (0.1f * towards)).xy();
            return relativeLuminance(shot.pixel(int(pixel.x), int(pixel.y)));
        };
        EXPECT_NEAR(side("SunBall", 0.1f, -1), sunAt(1), 0.05f) << "the sun" << at;
    });
}

// The sun and the moon stand once each, named by tags turned to the pupil that read the right way round, on the desk
// and off it, upright on the screen, and stay within a 4:3 tablet's view: a second sun and a second moon, drawn flat,
// floated over the balls.
TEST(M220001036, TheSunAndTheMoonAreNamedByTagsTurnedToThePupil) {
    onEachScreen({{1024, 600}, {1024, 768}}, [](Driver& driver, int width, int height) {
        driver.launch("m220001036");
        driver.tap("시작하기");
        driver.marker("Earth");
        driver.marker("Moon", -1.5f, 0.3f);
        driver.wait(1);
        for (const bool onTheDesk : {true, false}) {
            if (!onTheDesk) {
                driver.marker("-");
                driver.wait(3);
            }
            for (const auto& [tag, name] : {std::pair{"SunName", "태양"}, std::pair{"MoonName", "달"}}) {
                const String where =
                    formatText("{0} {1} the desk at {2} x {3}", tag, onTheDesk ? "on" : "off", width, height);
                ASSERT_TRUE(driver.isVisible(tag)) << where;
                EXPECT_EQ(driver.text(tag), name) << where;
                Text& text = *driver.get<Text>(String(tag) + "/Plate/Text");
                const auto corners = *screenCorners(text);  // bottom left, top left, top right, bottom right
                EXPECT_GT(corners[3].x, corners[0].x) << where << " reads mirrored";
                EXPECT_GT(corners[1].y, corners[0].y) << where << " stands upside down";
                // Upright on the screen, as the camera stands: the sun's leant at the view's side.
                const Vec3 side = corners[1] - corners[0];
                EXPECT_LT(std::abs(std::atan2(side.x, side.y)) * 180 / pi, 1.f) << where << " leans";
                EXPECT_GE(letterPixels(text), ScreenCheck::smallestLetters) << where;
                const Rect area = *Sight::screenArea(*driver.find(String(tag) + "/Plate"));
                EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.max().x <= width && area.max().y <= height)
                    << where << " runs past the screen's edge";
            }
        }
    });
}

// Whichever way the earth is turned, its land lies flat on the ball, within its outline, as on a globe: two green lumps
// stood out of the ball's sides like knobs.
TEST(M220001036, TheLandLiesFlatOnTheGlobe) {
    Driver driver;
    driver.launch("m220001036");
    driver.tap("시작하기");
    driver.marker("Earth");
    driver.wait(0.5f);
    const Ref<Node> area = driver.find("Slider_Spin/Handle Slide Area");
    const float track = area->get<UiRect>()->rect().width * Canvas::of(*area)->root().scaleFactor();
    driver.marker("-");  // the earth floats before the camera, over the plain desk
    driver.wait(3);
    int landOnTheBall = 0;
    for (int step = 0; step < 8; ++step) {
        if (step > 0) driver.stroke("Slider_Spin/Handle Slide Area/Handle", {Vec2(0.125f * track, 0)});
        driver.wait(0.2f);
        const Bitmap shot = Display::screenshot();
        // The ball's outline on the screen: its middle, and its radius there as seen across the line of sight.
        const Node& ball = *driver.find("EarthBall");
        const Camera& camera = *Camera::main();
        const Vec2 centre = camera.worldToScreen(ball.position()).xy();
        const float radius =
            (camera.worldToScreen(ball.position() + camera.node().right() * (0.25f * ball.worldScale().x)).xy() -
             centre)
                .length();
        // Green on rings about the ball's middle, as far out as they reach.
        const auto green = [&](std::initializer_list<float> reaches) {
            int count = 0;
            for (int degrees = 0; degrees < 360; degrees += 2)
                for (const float reach : reaches) {
                    const float turn = toRadians(float(degrees));
                    const Vec2 point = centre + Vec2(std::cos(turn), std::sin(turn)) * (radius * reach);
                    const Color pixel = shot.pixel(int(point.x), int(point.y));
                    if (pixel.g > pixel.r + 0.1f && pixel.g > pixel.b + 0.1f) ++count;
                }
            return count;
        };
        EXPECT_EQ(green({1.08f, 1.14f, 1.2f}), 0)
            << "land stands out of the ball at slider " << driver.get<Slider>("Slider_Spin")->value();
        landOnTheBall += green({0.3f, 0.5f, 0.7f, 0.9f});
    }
    EXPECT_GT(landOnTheBall, 0);
}

// The viewfinder that asks for the earth card shows the earth printed on it, where its frame stood empty.
TEST(M220001036, TheViewfinderShowsTheCardsEarth) {
    Driver driver;
    EXPECT_EQ(viewfinderPicture(driver, "m220001036"), "🌏");
}

// With Seoul at noon and the moon's card laid near the earth on its left, the moon and its name stand clear of the card
// that tells of noon, on the desk and with both cards taken off it, on tablets as on a laptop and a wide phone: the
// card stood at the middle of the left edge, over the moon, and the moon floating off its card had its name under the
// card's corner on a wide phone.
TEST(M220001036, TheNoonCardLeavesTheMoonBesideTheEarthInSight) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        turnSeoulToNoonWithTheMoonOnItsLeft(driver);
        driver.wait(0.3f);
        for (const bool onTheDesk : {true, false}) {
            if (!onTheDesk) {
                driver.marker("-");
                driver.wait(3);
            }
            const String where = formatText("{0} the desk at {1} x {2}", onTheDesk ? "on" : "off", width, height);
            ASSERT_TRUE(driver.isVisible("Noon")) << where;
            ASSERT_TRUE(driver.isVisible("MoonNear")) << where;
            const Rect card = *Sight::screenArea(*driver.find("Noon"));
            for (const char* moon : {"MoonBall", "MoonName/Plate"}) {
                ASSERT_TRUE(driver.isVisible(moon)) << moon << " " << where;
                EXPECT_FALSE(card.overlaps(*Sight::screenArea(*driver.find(moon)))) << moon << " " << where;
            }
        }
    });
}

// On a laptop's screen Seoul's name on the earth, laid a little beyond the middle of the view, stood 11 pixels high.
TEST(M220001036, SeoulsNameReadsOnTheEarthLaidBeforeTheCamera) {
    const ScreenSize screen(1280, 800);
    Driver driver;
    driver.checksLetterSizes = true;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m220001036");
    driver.tap("시작하기");
    driver.marker("Earth", 0, 1);
    driver.wait(0.5f);
    ASSERT_TRUE(driver.isVisible("SeoulLabel"));
    driver.checkScreen();
}

// On a small tablet, with the moon card laid far off so that the tablet sees both cards, Seoul's name on the small
// globe stood 7 pixels high.
TEST(M220001036, SeoulsNameReadsOnASmallTabletWithTheMoonCardFarOff) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("m220001036");
    driver.tap("시작하기");
    driver.marker("Earth");
    driver.marker("Moon", 0, 2.5f);
    driver.wait(0.3f);
    ASSERT_TRUE(driver.isVisible("SeoulLabel"));
    EXPECT_GE(letterPixels(*driver.get<Text>("SeoulLabel/Plate/Text")), ScreenCheck::smallestLetters);
}

}  // namespace vq::app::m220001036
