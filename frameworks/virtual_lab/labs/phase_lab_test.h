#pragma once

#include "frameworks/virtual_lab/lab_pupil_test.h"
#include "frameworks/virtual_lab/labs/conduction_lab.h"
#include "frameworks/virtual_lab/labs/phase_lab.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::virtual_lab {

/// The phase lab from its start to its end panel.
class PhaseLabPupil : public LabPupil {
protected:
    Ref<PhaseControl> phases() { return driver.get<PhaseControl>(); }
    int readout() { return std::stoi(driver.text("HotPlate/Readout/Value")); }

    void carryTo(const String& target) {
        if (inViewer()) face(target);
        driver.gaze(target);
        driver.wait(0.5f);
    }

    /// From the gear's step: the goggles and the gloves worn, to the hot plate's step.
    void wearTheGear() {
        use("Goggles");
        driver.waitFor([&] { return !driver.find("Goggles")->activeInHierarchy(); }, "the goggles worn", 5);
        use("Gloves");
        driver.waitFor([&] { return phases()->curIndex == 2; }, "the gloves worn", 5);
    }

    /// From the gear's step: the gear worn, the water boiled on the plate, to the lamp's step.
    void toTheLampsStep() {
        wearTheGear();
        use("[CONRUNNING] Btn_PlateOn");
        driver.waitFor([&] { return phases()->curIndex == 5; }, "the boiling watched", 25);
        use("[CONRUNNING] Btn_PlateOff");
        driver.waitFor([&] { return phases()->curIndex == 6; }, "the lamp's step", 10);
    }

    /// At the lamp's step: the cap taken up from the bench and carried onto the lamp.
    void capTheLamp() {
        use("Cap", 10);
        EXPECT_TRUE(driver.get<Grabbable>("Cap")->IsGrabbed());
        carryTo("LampTop");
        driver.until("CapOnLamp", 5);
    }

    /// From the gear's step to the lab's end, with the head left where it capped the lamp: the hand goes back from
    /// the tap low on the pupil's side of the bench, and the end panel comes up whole in view, with nothing under the
    /// resting gaze and nothing chosen by it.
    void expectTheEndWhereTheHeadRests() {
        const Vec3 start = driver.find("WashHand")->position(), spot = driver.find("Hands")->position();
        toTheLampsStep();
        capTheLamp();
        driver.until("EndPanel", 30);
        const Bounds bench = driver.get<Collider>("Bench")->bounds();
        const Vec3 hand = driver.find("WashHand")->position();
        EXPECT_LT(distance(hand, start), 0.02f) << "the hand back where it came from";
        EXPECT_LT(hand.y, bench.max().y + 0.15f) << "the hand low over the bench";
        EXPECT_LT(hand.z, std::min(bench.min().z + 0.1f, spot.z)) << "the hand on the pupil's side";
        if (inViewer()) {
            expectTheRestingGazeOnNothing({"EndPanel"});
        } else {
            EXPECT_EQ(outsideTheScreen(*driver.find("EndPanel")), List<String>());
            driver.holdStill(Driver::stillSeconds);
        }
        EXPECT_TRUE(driver.isVisible("EndPanel")) << "a still gaze chose something";
        EXPECT_FALSE(driver.hasQuit());
    }

    /// From the first phase to the end panel, the narration of the first skipped when `skips`.
    void playPhases(bool skips) {
        driver.waitFor([&] { return phases() && phases()->curPhase; }, "the first phase", 10);
        EXPECT_TRUE(contains(driver.text("Caption"), "안전 장비")) << driver.text("Caption");
        if (skips) {
            use("Btn_Skip", 10);
            EXPECT_FALSE(driver.find("Btn_Skip")->activeInHierarchy());
        }
        driver.waitFor([&] { return phases()->curIndex == 1; }, "the gear", 15);
        holdStill("Goggles");
        use("Goggles");
        EXPECT_FALSE(driver.get<QuestableObject>("Gloves")->isInteractable) << "one tool at a time";
        driver.waitFor([&] { return !driver.find("Goggles")->activeInHierarchy(); }, "the goggles worn", 5);
        use("Gloves");

        // A button that is a condition shows its state in its name.
        driver.waitFor([&] { return phases()->curIndex == 2; }, "the gloves worn", 5);
        use("[CONRUNNING] Btn_PlateOn");
        driver.wait(2);
        EXPECT_GT(readout(), 20);
        driver.waitFor([&] { return phases()->curIndex == 4; }, "the plate warm", 8);
        EXPECT_GE(readout(), 100);
        driver.wait(0.5f);
        EXPECT_TRUE(driver.find("Bubbles")->activeInHierarchy()) << "the water boils";
        driver.waitFor([&] { return phases()->curIndex == 5; }, "the boiling watched", 10);
        use("[CONRUNNING] Btn_PlateOff");
        driver.wait(1);
        EXPECT_LE(readout(), 50) << "the read-out cools from 50";
        EXPECT_FALSE(driver.isVisible("Steam") || driver.isVisible("Bubbles")) << "the water stops boiling";

        driver.waitFor([&] { return phases()->curIndex == 6; }, "the lamp's step", 10);
        capTheLamp();
        driver.wait(1.2f);
        EXPECT_FALSE(driver.find("LampFlame")->activeInHierarchy()) << "the cap puts the flame out";

        driver.waitFor([&] { return driver.find("WashWater")->activeInHierarchy(); }, "the washing", 10);
        driver.until("EndPanel", 30);
        EXPECT_EQ(phases()->curIndex, 9);
        EXPECT_FALSE(driver.isVisible("Board")) << "the narration's board goes, and peeks over the end panel no more";
    }
};

}  // namespace vq::app::virtual_lab
