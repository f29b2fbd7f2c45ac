#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "lessons/m22/m220001037/eclipse_steps.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001037 {

namespace {

int shownStep(Driver& driver) {
    int shown = -1;
    for (int i = 0; i < 6; ++i) {
        if (!driver.isVisible(formatText("Info_{0}", i))) continue;
        EXPECT_EQ(shown, -1) << "two steps at once";
        shown = i;
    }
    return shown;
}

// The moon's middle in the frame of the sky, whose middle is the earth's.
Vec3 moon(Driver& driver) { return driver.find("Sky")->toLocalPoint(driver.find("Moon")->toWorldPoint(Vec3())); }

bool meet(const Rect& a, const Rect& b) { return a.overlaps(b); }

Rect area(Driver& driver, const char* name) {
    const std::optional<Rect> area = Sight::screenArea(*driver.find(name));
    EXPECT_TRUE(area) << name << " is drawn nowhere";
    return area.value_or(Rect());
}

}  // namespace

TEST(M220001037, SixStepsMoveTheMoonThroughBothEclipses) {
    Driver driver;
    driver.launch("m220001037");
    driver.tap("시작하기");
    driver.marker("Orbit");
    driver.wait(1);
    EXPECT_EQ(shownStep(driver), 0);

    // Back from the first step stays there.
    driver.tap("이전");
    driver.wait(1);
    EXPECT_EQ(shownStep(driver), 0);
    EXPECT_LT(distance(moon(driver), Vec3(0.26f, 0, 0.25f)), 0.01f);

    // Two on: the total solar eclipse, the moon between the sun and the earth with its shadow.
    driver.tap("다음");
    driver.wait(1);
    EXPECT_EQ(shownStep(driver), 1);
    EXPECT_TRUE(driver.isVisible("SunShadow"));
    EXPECT_FALSE(driver.isVisible("SolarView"));
    driver.tap("다음");
    driver.wait(1);
    EXPECT_EQ(shownStep(driver), 2);
    EXPECT_TRUE(driver.isVisible("SolarView"));
    EXPECT_LT(distance(moon(driver), Vec3(-0.36f, 0, 0)), 0.01f);

    // Straight to the last: the total lunar eclipse, and on from there stays.
    driver.tap("Btn_Step_5");
    driver.wait(1);
    EXPECT_EQ(shownStep(driver), 5);
    EXPECT_TRUE(driver.isVisible("BloodMoon"));
    EXPECT_TRUE(driver.isVisible("EarthShadow"));
    EXPECT_FALSE(driver.isVisible("SunShadow"));
    EXPECT_LT(distance(moon(driver), Vec3(0.36f, 0, 0)), 0.01f);
    driver.tap("다음");
    driver.wait(1);
    EXPECT_EQ(shownStep(driver), 5);
    EXPECT_TRUE(driver.isVisible("BloodMoon"));

    driver.tap("Btn_Step_0");
    driver.wait(1);
    EXPECT_EQ(shownStep(driver), 0);
    EXPECT_FALSE(driver.isVisible("BloodMoon"));
    EXPECT_FALSE(driver.isVisible("EarthShadow"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// On a small phone and on a wide one the name plates of the sun, the earth and the moon stand apart at every step,
// none over the moon or over the step's words at the side, and read.
TEST(M220001037, TheNamePlatesStandApartAtEveryStep) {
    onEachScreen({{1024, 600}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m220001037");
        driver.tap("시작하기");
        driver.marker("Orbit");
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE(formatText("step {0}", step + 1));
            driver.tap(formatText("Btn_Step_{0}", step));
            driver.wait(1);
            const Rect sun = area(driver, "SunLabel/Plate");
            const Rect earth = area(driver, "EarthLabel/Plate");
            const Rect moon = area(driver, "MoonLabel/Plate");
            const Rect info = area(driver, formatText("Info_{0}", step).c_str());
            EXPECT_FALSE(meet(moon, earth)) << "the moon's plate is on the earth's";
            EXPECT_FALSE(meet(moon, sun)) << "the moon's plate is on the sun's";
            EXPECT_FALSE(meet(area(driver, "MoonBall"), earth)) << "the earth's plate hides the moon";
            EXPECT_FALSE(meet(moon, area(driver, "Earth"))) << "the moon's plate hides the earth";
            for (const Rect& plate : {sun, earth, moon})
                EXPECT_FALSE(meet(plate, info)) << "a plate runs under the words";
            for (const char* label : {"SunLabel", "EarthLabel", "MoonLabel"})
                EXPECT_GE(letterPixels(*driver.get<Text>(String(label) + "/Plate/Text")), 12) << label;
        }
    });
}

// On a 4:3 tablet the step's card in the middle of the right side stood over the moon's place in the lunar eclipses:
// its edge lay on the moon's name and on the far end of the earth's shadow, with the red moon at its edge. The card
// stands low on the right, above the step buttons, and the moon, its name and the shadow stand clear of it at every
// step, on the tablets and on the screen.
TEST(M220001037, TheMoonAndTheEarthsShadowStandClearOfTheStepsCard) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}}, [](Driver& driver, int, int) {
        driver.launch("m220001037");
        driver.tap("시작하기");
        driver.marker("Orbit");
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE(formatText("step {0}", step + 1));
            driver.tap(formatText("Btn_Step_{0}", step));
            driver.wait(1);
            const Rect info = area(driver, formatText("Info_{0}", step).c_str());
            for (const char* part : {"MoonBall", "MoonLabel/Plate", "BloodMoon", "EarthShadow"}) {
                if (driver.isVisible(part)) EXPECT_FALSE(meet(area(driver, part), info)) << part;
            }
        }
    });
}

// In the total solar eclipse the moon's shadow reaching for the earth stands out on the card beneath: drawn at the
// same strength as the earth's shadow, which lies on the desk, it took the card's mottled green only to half its light,
// half of it under the pale disc of the orbit, so that the pupil made out no shadow between the moon and the earth.
TEST(M220001037, TheMoonsShadowStandsOutInTheTotalSolarEclipse) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        driver.launch("m220001037");
        driver.tap("시작하기");
        driver.marker("Orbit");
        driver.tap("Btn_Step_2");
        driver.wait(1);
        const Rect shadow = area(driver, "SunShadow");
        const Rect moonBall = area(driver, "MoonBall");
        // Along the middle of the shadow, from past the moon to short of the earth.
        const auto luminanceAlong = [&](const Bitmap& shot) {
            float sum = 0;
            int count = 0;
            const int y = int(shadow.y + shadow.height / 2);
            for (int x = int(moonBall.x + moonBall.width); x < int(shadow.x + shadow.width * 0.8f); x += 2, ++count)
                sum += relativeLuminance(shot.pixel(x, y));
            return sum / float(std::max(count, 1));
        };
        const float shaded = luminanceAlong(Display::screenshot());
        driver.find("SunShadow")->setActive(false);
        driver.step();
        const float bare = luminanceAlong(Display::screenshot());
        EXPECT_LT(shaded, 0.2f * bare) << shaded << " against " << bare;
    });
}

// Where a shadow lies against a ball, in the frame of the sky: the ball's middle and radius, and how far the middle
// lies from the shadow's axis, which runs along x away from the sun, measured from the shape's corners.
struct Against {
    float radius, shadowRadius, offAxis;
    bool reaches;
};

Against against(Driver& driver, const char* ball, const char* shadow) {
    const Node& sky = *driver.find("Sky");
    const auto corners = [&](const char* name) {
        std::vector<Vec3> points;
        const Ref<MeshRenderer> shape = driver.get<MeshRenderer>(name);
        for (const Vec3 corner : shape->sharedMesh()->vertices)
            points.push_back(sky.toLocalPoint(shape->node().toWorldPoint(corner)));
        return points;
    };
    Vec3 middle;
    const std::vector<Vec3> round = corners(ball);
    for (const Vec3& point : round) middle = middle + point / float(round.size());
    float radius = 0;
    for (const Vec3& point : round) radius = std::max(radius, distance(point, middle));
    float axisY = 0, axisZ = 0, shadowRadius = 0, from = 1e9f, to = -1e9f;
    const std::vector<Vec3> tube = corners(shadow);
    for (const Vec3& point : tube) {
        axisY += point.y / float(tube.size()), axisZ += point.z / float(tube.size());
        from = std::min(from, point.x), to = std::max(to, point.x);
    }
    for (const Vec3& point : tube)
        shadowRadius = std::max(shadowRadius, Vec2(point.y - axisY, point.z - axisZ).length());
    return {radius, shadowRadius, Vec2(middle.y - axisY, middle.z - axisZ).length(),
            from < middle.x + radius && to > middle.x - radius};
}

// In each eclipse the shadow lies on what it darkens as the step's words tell: partly in the partial eclipses, whole
// in the total ones. In the partial lunar eclipse the moon stood whole and bright before the earth's shadow, and in
// the partial solar eclipse the moon's shadow passed beside the earth, touching neither.
TEST(M220001037, EachEclipsesShadowLiesOnWhatItDarkens) {
    Driver driver;
    driver.launch("m220001037");
    driver.tap("시작하기");
    driver.marker("Orbit");
    const struct {
        int step;
        const char *ball, *shadow;
        bool whole;
    } eclipses[] = {{1, "Earth", "SunShadow", false},
                    {2, "Earth", "SunShadow", true},
                    {4, "MoonBall", "EarthShadow", false},
                    {5, "MoonBall", "EarthShadow", true}};
    for (const auto& eclipse : eclipses) {
        SCOPED_TRACE(formatText("step {0}", eclipse.step + 1));
        driver.tap(formatText("Btn_Step_{0}", eclipse.step));
        driver.wait(1);
        ASSERT_TRUE(driver.isVisible(eclipse.shadow));
        const Against lie = against(driver, eclipse.ball, eclipse.shadow);
        EXPECT_TRUE(lie.reaches) << eclipse.shadow << " stops short of " << eclipse.ball;
        // A ball the shadow holds whole, or one that it takes only in part, neither missing it nor holding it whole.
        const float inner = std::abs(lie.shadowRadius - lie.radius), outer = lie.shadowRadius + lie.radius;
        if (eclipse.whole)
            EXPECT_LT(lie.offAxis, inner) << eclipse.ball << " lies " << lie.offAxis << " m off the shadow's axis";
        else
            EXPECT_TRUE(lie.offAxis > inner + 0.01f && lie.offAxis < outer - 0.01f)
                << eclipse.ball << " lies " << lie.offAxis << " m off the shadow's axis, partly in it from " << inner
                << " m to " << outer << " m";
    }
}

// From step to step the moon goes round the earth along its orbit from where it stands, by the arrows and by the
// numbers, where it leapt back to its first place at each step and from there slid straight to the next, through the
// earth from the total solar eclipse to the total lunar one.
TEST(M220001037, TheMoonGoesRoundItsOrbitFromStepToStep) {
    Driver driver;
    driver.launch("m220001037");
    driver.tap("시작하기");
    driver.marker("Orbit");
    driver.wait(1);
    const float orbit = moon(driver).length();
    for (const char* button : {"다음", "Btn_Step_2", "Btn_Step_5", "이전", "Btn_Step_1", "Btn_Step_0"}) {
        SCOPED_TRACE(button);
        Vec3 before = moon(driver);
        driver.tap(button);
        float farthestLeap = 0, nearest = orbit, farthest = orbit;
        for (int frame = 0; frame < 72; ++frame) {  // past the move of 0.8 s
            driver.step();
            const Vec3 now = moon(driver);
            farthestLeap = std::max(farthestLeap, distance(now, before));
            nearest = std::min(nearest, now.length()), farthest = std::max(farthest, now.length());
            before = now;
        }
        // The tap takes a few frames: over them, as over each frame after, the moon goes a few centimetres at most.
        EXPECT_LT(farthestLeap, 0.12f) << "the moon leaps";
        EXPECT_GT(nearest, orbit - 0.02f) << "the moon leaves its orbit toward the earth";
        EXPECT_LT(farthest, orbit + 0.02f) << "the moon leaves its orbit";
    }
}

// The stepper marks the step shown: its number's button alone is lit, whether the pupil comes by the arrows or by the
// numbers, where all six stood alike whatever the step.
TEST(M220001037, TheStepShownIsLitOnTheStepper) {
    Driver driver;
    driver.launch("m220001037");
    driver.tap("시작하기");
    driver.marker("Orbit");
    const auto lit = [&] {
        int shown = -1;
        for (int i = 0; i < 6; ++i) {
            if (!driver.isVisible(formatText("StepOn_{0}", i))) continue;
            EXPECT_EQ(shown, -1) << "two steps lit";
            shown = i;
        }
        return shown;
    };
    EXPECT_EQ(lit(), 0);
    for (const char* button : {"다음", "다음", "Btn_Step_5", "이전", "Btn_Step_0"}) {
        driver.tap(button);
        driver.wait(0.5f);
        EXPECT_EQ(lit(), shownStep(driver)) << button;
    }
    EXPECT_EQ(lit(), 0);
}

// A step number beyond either end counts as the nearest step.
TEST(M220001037, AStepBeyondEitherEndIsTheNearest) {
    Driver driver;
    driver.scene("- Info_0: {active: false}\n- Info_5: {active: false}\n");
    const Ref<EclipseManager_m220001037_G> steps = Node::create("Steps")->add<EclipseManager_m220001037_G>();
    steps->m_enableSet0 = Node::create("Set_0")->add<ExportEnableDisable>();
    steps->m_enableSet0->EnableObj = {driver.find("Info_0")};
    steps->m_enableSet5 = Node::create("Set_5")->add<ExportEnableDisable>();
    steps->m_enableSet5->EnableObj = {driver.find("Info_5")};
    steps->IndexReset(9);
    EXPECT_EQ(steps->m_indexAnim, 5);
    EXPECT_TRUE(driver.find("Info_5")->active());
    steps->IndexReset(-3);
    EXPECT_EQ(steps->m_indexAnim, 0);
    EXPECT_TRUE(driver.find("Info_0")->active());
}

}  // namespace vq::app::m220001037
