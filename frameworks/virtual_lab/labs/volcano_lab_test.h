/*
 * Plays the volcano lab as a pupil from the start button through magma, bubble, eruption and ash
 * to the exit, checking effects of the stages as they come. Whether the view is gray is read from
 * the filter that GrayScaleCamera keeps. The steps depend on their order, as the lab has to reach
 * a panel before its button or object is used.
 */
#pragma once

#include "common/camera/grayscale_filter.h"
#include "frameworks/virtual_lab/lab_pupil_test.h"
#include "frameworks/virtual_lab/labs/volcano_lab.h"
#include "frameworks/virtual_lab/scene_manager.h"

namespace vq::app::virtual_lab {

/// The volcano lab from its choice to its end panel.
class VolcanoLabPupil : public LabPupil {
protected:
    Ref<LabSceneManager> manager() { return driver.get<LabSceneManager>(); }
    bool isGray() {
        const Ref<GrayScaleCamera> gray = driver.get<GrayScaleCamera>();
        // The filter is empty until gray is first added, which counts as not gray.
        return gray->filter && gray->filter->enabled();
    }

    void playToTheEnd(const String& code) {
        begin(code);
        driver.until("StartPanel");
        holdStill("StartPanel");
        use("Btn_Start");
        driver.until("P_Magma", 15);
        driver.wait(6.5f);
        EXPECT_GT(driver.find("Magma")->localScale().y, 0.95f) << "the magma has risen";
        driver.until("P_Bubble", 20);
        holdStill("P_Bubble");
        use("Vent");
        driver.wait(3);
        const Ref<SkinnedMeshRenderer> bubble = driver.get<SkinnedMeshRenderer>("Bubble");
        EXPECT_GT(bubble->blendShapeWeight(0), 50) << "the bubble swells";
        driver.until("P_Erupt", 20);
        driver.until("Burst", 5);
        // Recording starts before the ash panel comes, so that the message logged on the way there
        // is counted.
        Log::record();
        driver.until("P_Ash", 20);
        EXPECT_EQ(Log::count("skip = 6"), 1);
        EXPECT_EQ(manager()->nowUINum, 8) << "the step over the lava panel ends on the ash";
        EXPECT_TRUE(isGray()) << "the ash greys the view";
        EXPECT_TRUE(driver.find("LavaA")->activeInHierarchy()) << "the lava flows after the eruption";
        driver.until("P_Clear", 20);
        use("Btn_Wind");
        EXPECT_FALSE(isGray());
        driver.until("P_End", 30);
        EXPECT_FALSE(driver.isVisible("Btn_Wind")) << "the wind button, once used, goes with the ash";
        use("Btn_Exit");
    }
};

}  // namespace vq::app::virtual_lab
