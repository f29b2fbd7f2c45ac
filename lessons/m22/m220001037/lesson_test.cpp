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

Vec3 moon(Driver& driver) { return driver.find("Moon")->localPosition(); }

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
