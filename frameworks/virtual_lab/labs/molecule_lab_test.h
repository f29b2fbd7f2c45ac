/*
 * Plays the molecule lab the way a pupil would, button by button, and checks each state of matter
 * on the way. The numbers expected for the molecules' reach follow from a template 0.1 wide.
 * Beside the reach, the picture in the magnifier is checked after each change, by projecting the
 * molecules through the camera that draws it. The steps build on one another, and the waits match
 * the delays in CreateMolecular.
 */
#pragma once

#include "frameworks/virtual_lab/lab_pupil_test.h"
#include "frameworks/virtual_lab/labs/molecule_lab.h"

namespace vq::app::virtual_lab {

/// The molecule lab from its choice to its end panel: the lattice forms, loosens and spreads, and the end panel
/// leaves by `exit`.
class MoleculeLabPupil : public LabPupil {
protected:
    // Reads one molecule as a sample for the whole lattice, since they are all given the same
    // reach. The lattice must exist, so callers check `rootObj` first.
    static float reachOf(Ref<CreateMolecular> display) {
        return display->rootObj->getInChildren<MolecularMove>()->moveAreaDistance;
    }

    /// The magnifier's screen shows the camera drawn last into its picture: it frames the lattice of `shown` alone,
    /// whole and about its middle, and nothing of the other display.
    void expectTheMagnifierFrames(const String& shown, const String& other) {
        Ref<Camera> camera;
        const Shared<Texture> view = driver.get<RawImage>("Magnifier/View")->texture;
        for (const Ref<Camera>& drawn : Camera::all()) {
            if (drawn->targetTexture && drawn->targetTexture.counted() == view.counted()) camera = drawn;
        }
        // A fatal failure leaves this helper only; the calling run goes on with its next step.
        ASSERT_TRUE(camera) << "a camera draws the magnifier's picture";
        // The box starts inside out, so the first framed molecule sets both corners. If there is
        // none, low stays above high and the check after the loop fails.
        Vec2 low(1, 1), high(0, 0);
        int others = 0;
        for (const Ref<MolecularMove>& molecule : findComponents<MolecularMove>()) {
            if (!molecule->node().activeInHierarchy()) continue;
            const Vec3 seen = camera->worldToViewport(molecule->node().position());
            // The depth test is needed because a point behind the camera can also project into the
            // range 0 to 1.
            const bool inView = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
            if (molecule->node().isInside(*driver.find(other))) {
                others += inView;
            } else if (molecule->node().isInside(*driver.find(shown))) {
                EXPECT_TRUE(inView) << molecule->node().path() << " out of the magnifier's view";
                low = {std::min(low.x, seen.x), std::min(low.y, seen.y)};
                high = {std::max(high.x, seen.x), std::max(high.y, seen.y)};
            }
        }
        EXPECT_EQ(others, 0) << "molecules of " << other << " in the magnifier framing " << shown;
        ASSERT_LE(low.x, high.x) << "nothing of " << shown << " is framed";
        // Compares the middle of the box with the middle of the view: molecules from 0.2 to 0.8
        // give 0.5.
        EXPECT_NEAR((low.x + high.x) / 2, 0.5f, 0.1f) << shown << " off the middle of the magnifier";
        EXPECT_NEAR((low.y + high.y) / 2, 0.5f, 0.1f) << shown << " off the middle of the magnifier";
    }

    void playToTheEnd(const String& code) {
        begin(code);
        EXPECT_FALSE(Log::isEnabled()) << "the lab keeps the log quiet";
        EXPECT_TRUE(driver.isVisible("Welcome"));
        holdStill("Btn_Go");
        use("Btn_Go");
        driver.until("SolidPanel");
        EXPECT_FALSE(driver.isVisible("Welcome"));
        EXPECT_LT(distance(driver.find("Players")->position(), driver.find("ExperimentSpot")->position()), 0.01f);
        holdStill("Btn_Ice");

        const Ref<CreateMolecular> liquid = driver.get<CreateMolecular>("LiquidDisplay");
        const Ref<CreateMolecular> gas = driver.get<CreateMolecular>("GasDisplay");
        use("Btn_Ice");
        driver.wait(0.2f);
        ASSERT_TRUE(liquid->rootObj);
        // Six molecules along each of three sides: 6 * 6 * 6 = 216.
        EXPECT_EQ(liquid->rootObj->getAllInChildren<MolecularMove>().size(), 216);
        // The spacing is 0.1 + 0.01 = 0.11, and half of it is 0.055.
        EXPECT_NEAR(reachOf(liquid), 0.055f, 1e-4f) << "a solid's molecules keep to half the spacing";
        EXPECT_TRUE(driver.isVisible("MeltPanel"));
        expectTheMagnifierFrames("LiquidDisplay", "GasDisplay");

        use("Btn_Melt");
        // Covers the 4 s delay with a little to spare; the liquid's reach is then 0.1 + 0.03 =
        // 0.13.
        driver.wait(4.2f);
        EXPECT_NEAR(reachOf(liquid), 0.13f, 1e-4f) << "4 s after the stick shows, the water is a liquid";
        EXPECT_TRUE(driver.isVisible("LiquidPanel"));
        expectTheMagnifierFrames("LiquidDisplay", "GasDisplay");
        driver.wait(10);
        EXPECT_FALSE(liquid->node().activeInHierarchy()) << "the liquid display goes 10 s after it formed";

        use("Btn_Boil", 10);
        // Boiling takes 2.5 s before the gas forms, with a reach of (0.1 + 0.06) * 2 = 0.32.
        driver.wait(3.2f);
        ASSERT_TRUE(gas->rootObj);
        EXPECT_NEAR(reachOf(gas), 0.32f, 1e-4f) << "the boiling water turns to gas";
        EXPECT_TRUE(driver.isVisible("GasPanel"));
        EXPECT_TRUE(driver.isVisible("Steam"));
        expectTheMagnifierFrames("GasDisplay", "LiquidDisplay");

        use("Btn_CloseSummary", 15);
        EXPECT_FALSE(driver.isVisible("Summary"));
        driver.until("EndPanel");
        use("Btn_Exit");
    }
};

}  // namespace vq::app::virtual_lab
