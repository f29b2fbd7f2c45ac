/*
 * Plays the seasons and heated-glass lab the way a pupil does, waiting for each panel before using
 * what it offers, and checks the scene after each action. The glass is followed through the
 * `_Therming` value of its shared material, the same one `GlassShader` writes.
 */
#pragma once

#include "engine/render/drawn_record.h"
#include "frameworks/virtual_lab/lab_pupil_test.h"
#include "frameworks/virtual_lab/labs/seasons_lab.h"
#include "frameworks/virtual_lab/phases.h"
#include "frameworks/virtual_lab/scene_manager.h"
#include "tools/drive/sight.h"

namespace vq::app::virtual_lab {

/// The seasons and heated-glass lab from its choice to its end panel.
class SeasonsLabPupil : public LabPupil {
protected:
    Ref<LabSceneManager> manager() { return driver.get<LabSceneManager>(); }
    float therming() { return driver.find("Glass")->get<Renderer>()->sharedMaterial()->getFloat("_Therming"); }

    /// A season's temperature, looked at once the panel shows, lies clear of the panel's card and buttons in each eye.
    void expectCaptionClearOf(const String& caption, const String& panel) {
        // The panel must be up before the drawn shapes are read, and in a viewer the caption has
        // to be faced first. A failing `ASSERT_FALSE` leaves only this helper, so its caller goes
        // on.
        driver.until(panel, 30);
        if (inViewer()) face(caption);
        driver.wait(0.5f);
        Sight::lookAgain();
        const auto words = DrawnRecord::of(*driver.get<Text3D>(caption));
        ASSERT_FALSE(words.empty()) << caption << " is not drawn";
        int cards = 0;
        for (const Ref<Graphic>& graphic : driver.find(panel)->getAllInChildren<Graphic>())
            for (const DrawnShape& card : DrawnRecord::of(*graphic))
                for (const DrawnShape& shape : words)
                    if (shape.eye == card.eye) {
                        // Counts the pairs compared within one eye; with none, the overlap check
                        // would pass without having looked at anything.
                        ++cards;
                        EXPECT_FALSE(shape.area.overlaps(card.body())) << caption << " lies under " << panel;
                    }
        EXPECT_GT(cards, 0) << panel << " is not in the same view";
    }

    void playToTheEnd(const String& code) {
        begin(code);
        driver.until("StartPanel");
        holdStill("StartPanel", 10);
        use("Btn_Start");
        driver.until("P_Summer", 15);
        holdStill("P_Summer");
        EXPECT_TRUE(driver.isVisible("Summer")) << "the scene gives summer as the first look";
        use("Btn_Summer");
        driver.until("P_SummerSeen", 10);
        driver.until("P_Winter", 15);
        use("Btn_Winter");
        EXPECT_TRUE(driver.isVisible("Snowman"));
        EXPECT_FALSE(driver.isVisible("Tree"));
        EXPECT_EQ(driver.get<Renderer>("SkyDome")->sharedMaterial(), driver.get<WeatherManager>()->winter);
        driver.until("P_Lamp", 20);
        EXPECT_EQ(driver.find("Phases")->child(0)->name(), "[RUNNING] LightTheLamp");
        // `start` sets 0.5, and the routine adds nothing until the flame is active.
        EXPECT_NEAR(therming(), 0.5f, 1e-4f) << "the glass waits for the flame";
        use("Lamp");
        EXPECT_TRUE(driver.isVisible("Flame"));
        driver.until("P_Glass", 20);
        for (int phase = 0; phase < 4; ++phase) EXPECT_EQ(driver.find("Phases")->child(phase)->name(), "[COMPLETE]");
        const float warm = therming();
        // At 0.0015 a physics step, this takes about 67 steps after the flame is lit.
        EXPECT_GT(warm, 0.6f);
        // Longer than the 6 s hold at 1.2, so the value must rise even if the hold has only just
        // begun.
        driver.wait(8);
        EXPECT_GT(therming(), warm) << "the glass warms under the flame";
        driver.until("P_End", 30);
        // The routine stops at the first value of 2.0 or more and leaves it there, so the
        // condition can't be missed between two looks.
        driver.waitFor([&] { return therming() >= 2.0f; }, "the hot glass", 20);
        use("Btn_Exit");
    }
};

}  // namespace vq::app::virtual_lab
