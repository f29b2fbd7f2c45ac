/*
 * Plays the distillation lab as a pupil would, waiting for each panel before checking what should
 * be visible with it. The steps depend on one another: the flame appears only on the heat button,
 * and the later panels follow from that.
 */
#pragma once

#include "frameworks/virtual_lab/lab_pupil_test.h"
#include "frameworks/virtual_lab/labs/distillation_lab.h"

namespace vq::app::virtual_lab {

/// The distillation lab from its choice to its end panel.
class DistillationLabPupil : public LabPupil {
protected:
    void playToTheEnd(const String& code) {
        begin(code);
        driver.until("P_Intro");
        holdStill("P_Intro");
        EXPECT_FALSE(driver.isVisible("Flame")) << "nothing heats before the pupil asks";
        use("Btn_Heat");
        EXPECT_TRUE(driver.isVisible("Flame"));
        driver.until("P_Boil", 5);
        EXPECT_TRUE(driver.isVisible("Tag1/Label"));
        driver.until("P_Condense", 8);
        EXPECT_TRUE(driver.isVisible("Drip"));
        EXPECT_TRUE(driver.isVisible("Tag2/Label"));
        driver.until("P_Collect", 8);
        EXPECT_TRUE(driver.isVisible("Collected"));
        driver.wait(6);
        const Ref<Particles> vapour = driver.get<Particles>("Vapour");
        // The gradient is optional, so its presence is asserted before it is read.
        ASSERT_TRUE(vapour->colorOverLifetime);
        // Red leads the stops in the fourth stage only; green, sky and orange lead the three
        // before it.
        EXPECT_EQ(vapour->colorOverLifetime->stops.first().color, Color::red) << "the last of the four stages";
        use("Btn_Done", 10);
        driver.until("EndPanel");
        use("Btn_Exit");
    }
};

}  // namespace vq::app::virtual_lab
