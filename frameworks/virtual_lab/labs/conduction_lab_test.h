#pragma once

#include "frameworks/virtual_lab/lab_pupil_test.h"
#include "frameworks/virtual_lab/labs/conduction_lab.h"
#include "frameworks/virtual_lab/phases.h"

namespace vq::app::virtual_lab {

/// The heat-conduction lab from its choice to its end panel.
class ConductionLabPupil : public LabPupil {
protected:
    String stepName(int index) { return driver.find("Phases")->child(0)->child(index)->name(); }
    /// The thermal camera's picture where it sees the object: along its colours red and green only grow with heat.
    float warmthSeen(const String& name) {
        const Vec3 at = thermalEye()->worldToViewport(driver.find(name)->position());
        return warmthAt(Vec2(at.x, at.y));
    }
    float warmthAt(Vec2 viewport) {
        const Shared<RenderTexture> view = thermalEye()->targetTexture;
        const Color pixel =
            view->pixel(int(viewport.x * float(view->width())), int(viewport.y * float(view->height())));
        return pixel.r + pixel.g;
    }
    Ref<Camera> thermalEye() { return driver.find("ThermalCam")->getInChildren<Camera>(); }
    float heatOf(int row) { return driver.get<AtomController>("Grid")->atoms[row][0]->HeatParam(); }

    /// Carries what the pupil holds until it is over the target: the held thing floats along the gaze.
    void carryTo(const String& target) {
        if (inViewer()) face(target);
        driver.gaze(target);
        driver.wait(0.5f);
    }

    /// From the lab's start: the glove on, the copper plate clamped in its holder and the heat turned on.
    void heatTheClampedPlate(const String& code) {
        begin(code);
        driver.waitFor([&] { return contains(stepName(1), "CONRUNNING"); }, "the glove's step", 15);
        use("Glove");
        driver.waitFor([&] { return !driver.find("Glove")->activeInHierarchy(); }, "the glove on the hand", 10);
        use("CopperPlate");
        carryTo("Holder");
        driver.until("PlacedPlate", 5);
        use("Btn_Heat");
    }

    void playToTheEnd(const String& code) {
        begin(code);
        EXPECT_TRUE(contains(driver.text("Board"), "열은 온도가 높은 곳에서")) << driver.text("Board");
        EXPECT_EQ(stepName(0), "[CONRUNNING] Intro");
        holdStill("Board", 9);
        EXPECT_EQ(stepName(0), "[COMPLETE]") << "the narration has ended";
        use("Glove", 15);
        driver.waitFor([&] { return !driver.find("Glove")->activeInHierarchy(); }, "the glove on the hand", 10);
        EXPECT_EQ(stepName(1), "[COMPLETE]");

        use("CopperPlate");
        EXPECT_TRUE(driver.get<Grabbable>("CopperPlate")->IsGrabbed());
        carryTo("Holder");
        driver.until("PlacedPlate", 5);
        EXPECT_FALSE(driver.find("CopperPlate")->activeInHierarchy()) << "the plate goes into the clamp";

        use("Btn_Heat");
        driver.until("WaxWarning", 3);
        driver.waitFor([&] { return stepName(4) == "[CONRUNNING] Atoms_TTS"; }, "the atoms", 10);
        EXPECT_FALSE(driver.isVisible("Btn_Heat"));
        driver.wait(5.5f);
        EXPECT_GT(heatOf(0), 0.6f) << "the heated edge is hot";
        EXPECT_GT(heatOf(1), 0);
        EXPECT_EQ(heatOf(2), 0) << "the heat has not reached the third row yet";

        driver.waitFor([&] { return contains(stepName(6), "CONRUNNING"); }, "the thermal camera's step", 30);
        use("ThermalCam");
        carryTo("HeatBox");
        driver.waitFor([&] { return stepName(6) == "[COMPLETE]"; }, "the thermal camera on the plate", 5);
        EXPECT_GT(warmthSeen("Part1"), warmthSeen("Part6") + 0.3f) << "the heated end reads hotter than the far one";
        EXPECT_GT(warmthSeen("Part6"), warmthAt(Vec2(0.5f, 0.95f))) << "the far end is warmer than the room";
        driver.until("EndPanel", 20);
        EXPECT_EQ(driver.find("Phases")->child(0)->name(), "[COMPLETE]");
        use("Btn_Exit");
    }
};

}  // namespace vq::app::virtual_lab
