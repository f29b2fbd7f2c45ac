#include <gtest/gtest.h>

#include "frameworks/marker_kit/card_test.h"
#include "lessons/m21/m210001009/state_change.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/open_mouth.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001009 {

namespace {

void start(Driver& driver) {
    driver.launch("m210001009");
    driver.tap("시작하기");
    driver.marker("StateCard");
    driver.wait(1);
}

int shownTemperature(Driver& driver) { return std::stoi(std::string(driver.text("TempValue"))); }

}  // namespace

/// The hints and the steps' captions, which lie on the camera's picture, read clearly against it, from 4:3 to 21:9.
TEST(M210001009, TheHintsAndCaptionsReadClearly) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        start(driver);
        const auto readable = [&](const char* name) {
            EXPECT_TRUE(driver.isVisible(name)) << name;
            EXPECT_GE(letterContrast(*driver.get<Text>(name)), 4.5f) << name << " at " << width << " x " << height;
        };
        readable("ContHint");
        driver.tap("Btn_TabStep");
        driver.tap("Btn_StepHeat");
        readable("HeatCaption_0");
        driver.tap("Btn_StepCool");
        readable("CoolCaption_0");
    }
}

/// Each activity's reading shows its degrees right beside its number: between the first and the last of the reading's
/// ink on the screen no wider gap than a letter's.
TEST(M210001009, TheUnitStandsBesideTheTemperature) {
    Driver driver;
    start(driver);
    const auto widestGap = [&](const char* value, const char* unit) {
        driver.step();
        const Rect number = Sight::screenArea(*driver.find(value)).value();
        const Rect degrees = Sight::screenArea(*driver.find(unit)).value();
        const Bitmap shot = Display::screenshot();
        int widest = 0, gap = 0;
        bool begun = false;
        for (int x = int(number.x); x < int(degrees.max().x); ++x) {
            bool ink = false;
            for (int y = int(number.y); y < int(number.max().y) && !ink; ++y) {
                const Color pixel = shot.pixel(x, y);
                ink = std::max({pixel.r, pixel.g, pixel.b}) < 0.35f;
            }
            if (ink) {
                if (begun) widest = std::max(widest, gap);
                begun = true, gap = 0;
            } else {
                ++gap;
            }
        }
        return widest;
    };
    EXPECT_LT(widestGap("TempValue", "TempUnit"), 16);
    driver.tap("Btn_TabStep");
    EXPECT_LT(widestGap("StepTempValue", "StepTempUnit"), 16);
}

// The tab of the activity on the screen looks chosen, and the other soft, as the pupil goes from one to the other,
// where the continuous activity's tab kept its full colour while the steps were shown.
TEST(M210001009, TheTabOfTheActivityOnTheScreenLooksChosen) {
    Driver driver;
    start(driver);
    EXPECT_EQ(marker_kit::chosenTab(driver, "Tabs", "Btn_Cool"), "🔥 계속 가열·냉각");
    driver.tap("🪜 한 단계씩");
    EXPECT_TRUE(driver.isVisible("StepButtons"));
    EXPECT_EQ(marker_kit::chosenTab(driver, "Tabs", "Btn_Cool"), "🪜 한 단계씩");
    driver.tap("🪜 한 단계씩");  // the chosen tab again: the steps stay
    EXPECT_TRUE(driver.isVisible("StepButtons"));
    driver.tap("🔥 계속 가열·냉각");
    EXPECT_TRUE(driver.isVisible("ContButtons"));
    EXPECT_EQ(marker_kit::chosenTab(driver, "Tabs", "Btn_Cool"), "🔥 계속 가열·냉각");
}

// The thermometer reads the substance: its bulb and the foot of its tube stand in the beaker, on the card and before
// the camera without it, in each activity's model, where it stood on the table beside the beaker.
TEST(M210001009, TheThermometerStandsInTheBeaker) {
    Driver driver;
    start(driver);
    const auto within = [](Rect inner, Rect outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    };
    for (const char* where : {"on the card", "without the card"}) {
        for (const auto& [p, tab] : {std::pair{"C_", "Btn_TabCont"}, {"S_", "Btn_TabStep"}}) {
            if (driver.isVisible(tab)) driver.tap(tab);  // the other activity's tab
            driver.wait(0.3f);
            ASSERT_TRUE(driver.isVisible(String(p) + "Bulb")) << p << " " << where;
            const std::optional<Rect> bulb = Sight::screenArea(*driver.find(String(p) + "Bulb"));
            const std::optional<Rect> beaker = Sight::screenArea(*driver.find(String(p) + "Beaker"));
            ASSERT_TRUE(bulb && beaker) << p << " " << where;
            EXPECT_TRUE(within(*bulb, *beaker)) << p << "Bulb " << where;
        }
        driver.marker("-");
        driver.wait(2);
    }
}

TEST(M210001009, HeatingStopsAtTheMeltingPointUntilPressedAgainAndCoolingFreezesTheWaterAgain) {
    Driver driver;
    start(driver);
    const auto activity = driver.get<SelectState_m210001009>("Continuous");
    EXPECT_EQ(driver.text("TempValue"), "-100");
    EXPECT_TRUE(driver.isVisible("View_Solid"));

    driver.tap("Btn_Cool");  // already the coldest: nothing starts
    EXPECT_FALSE(activity->m_bUpdateCooling);
    EXPECT_FALSE(driver.isVisible("CoolingNow"));

    driver.tap("Btn_Heat");
    driver.wait(3);
    const int warming = shownTemperature(driver);
    EXPECT_GT(warming, -100);
    EXPECT_LT(warming, 0);
    EXPECT_TRUE(driver.isVisible("HeatingNow"));
    EXPECT_TRUE(driver.isVisible("View_Warming"));
    EXPECT_EQ(driver.get<Animator>("C_Particles")->state().name, "Particle_Moving");

    // The melting point holds the temperature: the first press melts the ice at 0 and stops again.
    driver.wait(6);
    EXPECT_EQ(driver.text("TempValue"), "0");
    EXPECT_FALSE(driver.isVisible("HeatingNow"));
    EXPECT_TRUE(driver.isVisible("View_Melting"));
    EXPECT_FALSE(driver.isVisible("View_Solid"));
    driver.tap("Btn_Heat");
    driver.wait(4);
    EXPECT_EQ(driver.text("TempValue"), "0");
    EXPECT_FALSE(activity->m_bUpdateHeating);
    EXPECT_LT(driver.find("C_Ice")->localScale().x, 0.1f);  // melted into the water
    EXPECT_NEAR(driver.find("C_Water")->localScale().y, 1, 1e-3f);

    driver.tap("Btn_Heat");
    driver.wait(2);
    const int liquid = shownTemperature(driver);
    EXPECT_GT(liquid, 0);
    EXPECT_LT(liquid, 100);
    EXPECT_TRUE(driver.isVisible("View_Liquid"));
    EXPECT_FALSE(driver.isVisible("View_Melting"));
    EXPECT_GT(activity->m_fValue, 0.33f);

    // Cooling turns back at once and freezes at 0.
    driver.tap("Btn_Cool");
    driver.wait(1);
    EXPECT_LT(shownTemperature(driver), liquid);
    EXPECT_TRUE(driver.isVisible("CoolingNow"));
    EXPECT_FALSE(driver.isVisible("HeatingNow"));
    driver.wait(4);
    EXPECT_EQ(driver.text("TempValue"), "0");
    EXPECT_TRUE(driver.isVisible("View_Freezing"));
    EXPECT_FALSE(driver.isVisible("CoolingNow"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M210001009, StepsRunFromTheColdestSolidToTheHottestGasAndStopAtBothEnds) {
    Driver driver;
    start(driver);
    driver.tap("Btn_TabStep");
    EXPECT_TRUE(driver.isVisible("StepMark_0"));
    EXPECT_TRUE(driver.isVisible("CoolCaption_0"));  // the first step is shown as a cooling one
    EXPECT_FALSE(driver.isVisible("C_IceBlock"));    // the continuous model is put away
    EXPECT_TRUE(driver.isVisible("S_IceBlock"));
    driver.tap("Btn_StepCool");
    EXPECT_TRUE(driver.isVisible("StepMark_0"));
    EXPECT_EQ(driver.text("StepTempValue"), "-100");

    struct Step {
        int step;
        const char* temperature;
        const char* caption;
    };
    const Step steps[] = {{1, "-40", "HeatCaption_0"}, {2, "0", "HeatCaption_1"},   {3, "0", "HeatCaption_1"},
                          {4, "36", "HeatCaption_2"},  {5, "68", "HeatCaption_2"},  {6, "100", "HeatCaption_3"},
                          {7, "100", "HeatCaption_3"}, {8, "150", "HeatCaption_4"}, {9, "200", "HeatCaption_4"}};
    for (const Step& step : steps) {
        driver.tap("Btn_StepHeat");
        driver.wait(0.1f);
        EXPECT_TRUE(driver.isVisible("StepMark_" + toText(step.step))) << step.step;
        EXPECT_FALSE(driver.isVisible("StepMark_" + toText(step.step - 1))) << step.step;
        EXPECT_EQ(driver.text("StepTempValue"), step.temperature) << step.step;
        EXPECT_TRUE(driver.isVisible(step.caption)) << step.step;
    }
    EXPECT_GT(driver.find("S_Steam")->localScale().x, 1.3f);
    driver.tap("Btn_StepHeat");  // the hottest step stays
    EXPECT_TRUE(driver.isVisible("StepMark_9"));

    driver.tap("Btn_StepCool");
    driver.wait(0.1f);
    EXPECT_TRUE(driver.isVisible("StepMark_8"));
    EXPECT_TRUE(driver.isVisible("CoolCaption_4"));
    EXPECT_FALSE(driver.isVisible("HeatCaption_4"));
}

/// Each activity's model and reading are where the pupil left them after a visit to the other one, whose tab puts
/// the model away.
TEST(M210001009, EachActivityKeepsItsTemperatureAcrossAVisitToTheOther) {
    Driver driver;
    start(driver);
    driver.tap("Btn_Heat");
    driver.wait(9);
    ASSERT_EQ(driver.text("TempValue"), "0");
    const Vec3 ice = driver.find("C_IceBlock")->localScale();
    driver.tap("Btn_TabStep");
    for (int step = 0; step < 4; ++step) {
        driver.tap("Btn_StepHeat");
        driver.wait(0.1f);
    }
    ASSERT_EQ(driver.text("StepTempValue"), "36");
    const Vec3 water = driver.find("S_Water")->localScale();

    driver.tap("Btn_TabCont");
    driver.wait(0.5f);
    EXPECT_EQ(driver.text("TempValue"), "0");
    EXPECT_TRUE(driver.isVisible("View_Melting"));
    EXPECT_LT((driver.find("C_IceBlock")->localScale() - ice).length(), 1e-3f);
    driver.tap("Btn_TabStep");
    driver.wait(0.5f);
    EXPECT_EQ(driver.text("StepTempValue"), "36");
    EXPECT_TRUE(driver.isVisible("StepMark_4"));
    EXPECT_LT((driver.find("S_Water")->localScale() - water).length(), 1e-3f);
}

// Each activity's beaker is open at the top: seen from above, the ice, the water and the thermometer show through its
// mouth, where a milky lid lay over them.
TEST(M210001009, TheBeakersAreOpenAtTheTop) {
    Driver driver;
    start(driver);
    for (const auto& [p, tab] : {std::pair{"C_", "Btn_TabCont"}, {"S_", "Btn_TabStep"}}) {
        if (driver.isVisible(tab)) driver.tap(tab);  // the other activity's tab
        driver.wait(0.3f);
        expectOpenAtTheTop(driver, String(p) + "Beaker");
    }
}

}  // namespace vq::app::m210001009
