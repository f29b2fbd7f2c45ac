/*
 * Plays the sublimation lab through a driver as a pupil would, using objects by name and checking
 * panels, reading, vapour, crystals and dry ice on the way. One path goes through the whole lab,
 * the other skips from the start to the dry ice. The order of the steps matters, because using an
 * object sets off what the following waits look for.
 */
#pragma once

#include "frameworks/virtual_lab/lab_pupil_test.h"
#include "frameworks/virtual_lab/labs/sublimation_lab.h"

namespace vq::app::virtual_lab {

/// The sublimation lab from its choice to its end panel.
class SublimationLabPupil : public LabPupil {
protected:
    Ref<LabSceneManager> manager() { return driver.get<LabSceneManager>(); }

    void waitForPanel(const String& panel, float timeout = 30) {
        driver.until(panel, timeout);
        // Being visible is not enough: the manager's own index must point at this panel too.
        EXPECT_EQ(manager()->UIs[manager()->nowUINum]->name(), panel);
    }

    void playToTheEnd(const String& code) {
        begin(code);
        waitForPanel("StartPanel");
        holdStill("StartPanel", 12);
        EXPECT_FALSE(driver.isVisible("Heater")) << "the apparatus waits for the start";
        use("Btn_Start");
        EXPECT_TRUE(driver.isVisible("Heater"));
        waitForPanel("P_Heat");
        holdStill("P_Heat");

        const Ref<TempChange> thermometer = driver.get<TempChange>("Thermometer");
        const Ref<BakeIodine> iodine = driver.get<BakeIodine>("Iodine");
        use("Heater");
        // At the default 0.1 s a degree, 100 degrees take a little over 10 s, so 15 s leaves room.
        driver.until("Notice", 15);
        EXPECT_EQ(driver.text("Reading"), "100℃");
        EXPECT_TRUE(driver.isVisible("Vapour"));
        EXPECT_GE(iodine->iodineMaterial->color().a, 0.9f) << "the iodine has coloured";
        waitForPanel("P_Vapour");
        waitForPanel("P_Cool");

        use("Flask");
        // Cooling from 100 to between 30 and 34 is 66 to 70 ticks, about 7 s at the default speed.
        driver.waitFor([&] { return thermometer->nowTemp == thermometer->lowTemp; }, "the room temperature", 15);
        EXPECT_GE(thermometer->lowTemp, 30);
        EXPECT_LE(thermometer->lowTemp, 34);
        EXPECT_FALSE(driver.isVisible("Vapour")) << "the vapour settles";
        EXPECT_EQ(driver.get<LookLevel>("Flask")->level, 1);
        waitForPanel("P_Crystal", 10);
        EXPECT_GT(driver.find("Crystals")->localScale().x, 0.9f);

        waitForPanel("P_DryIce");
        EXPECT_FALSE(driver.isVisible("Btn_Skip")) << "the skip button goes once its panel is reached";
        // Read before the click, since shrinking changes it.
        const float before = driver.find("DryIce")->localScale().x;
        use("DryIce");
        waitForPanel("P_DryIceWatch", 10);
        // After its 1.5 s wait the ice loses 0.01 every 0.4 s: 4 s give six steps, 0.06, just over
        // the 0.05 asked for below.
        driver.wait(4);
        EXPECT_LT(driver.find("DryIce")->localScale().x, before - 0.05f) << "the dry ice shrinks";
        waitForPanel("P_Last", 20);
        EXPECT_TRUE(driver.isVisible("Bowl/Inter_Arrow")) << "the arrow shows the bowl as it comes in";
        driver.wait(1.5f);
        EXPECT_TRUE(driver.isVisible("IodinePowders (1)"));
        // moveBowl stops within 0.001 of this place, so the tolerance is a little wider than that
        // remainder.
        EXPECT_LT(distance(driver.find("Bowl")->localPosition(), Vec3(-0.002f, 1.3f, 0.55f)), 0.002f);
        // Once the bowl has come in and turned, its arrow has nothing left to show, on this panel or the end's.
        driver.wait(1);
        EXPECT_FALSE(driver.isVisible("Bowl/Inter_Arrow")) << "the arrow stays over the bowl at rest";
        waitForPanel("P_End", 20);
        EXPECT_FALSE(driver.isVisible("Bowl/Inter_Arrow")) << "the arrow stays at the end";
        use("Btn_Exit");
    }

    /// Skips from the start to the dry ice, with the interaction that it waits for.
    void skipToTheDryIce(const String& code) {
        begin(code);
        use("Btn_Start");
        use("Btn_Skip");
        // Heating alone takes longer than 5 s at the default speed, so the panel has to come from
        // the skip.
        waitForPanel("P_DryIce", 5);
        EXPECT_EQ(manager()->nowInteractionNum, 3) << "the heater and the flask are counted";
        EXPECT_FALSE(driver.isVisible("Btn_Skip"));
        use("DryIce");
        waitForPanel("P_DryIceWatch", 10);
    }
};

}  // namespace vq::app::virtual_lab
