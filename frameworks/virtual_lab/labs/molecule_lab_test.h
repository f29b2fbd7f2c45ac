#pragma once

#include "frameworks/virtual_lab/lab_pupil_test.h"
#include "frameworks/virtual_lab/labs/molecule_lab.h"

namespace vq::app::virtual_lab {

/// The molecule lab from its choice to its end panel: the lattice forms, loosens and spreads, and the end panel
/// leaves by `exit`.
class MoleculeLabPupil : public LabPupil {
protected:
    static float reachOf(Ref<CreateMolecular> display) {
        return display->rootObj->getInChildren<MolecularMove>()->moveAreaDistance;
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
        EXPECT_EQ(liquid->rootObj->getAllInChildren<MolecularMove>().size(), 216);
        EXPECT_NEAR(reachOf(liquid), 0.055f, 1e-4f) << "a solid's molecules keep to half the spacing";
        EXPECT_TRUE(driver.isVisible("MeltPanel"));

        use("Btn_Melt");
        driver.wait(4.2f);
        EXPECT_NEAR(reachOf(liquid), 0.13f, 1e-4f) << "4 s after the stick shows, the water is a liquid";
        EXPECT_TRUE(driver.isVisible("LiquidPanel"));
        driver.wait(10);
        EXPECT_FALSE(liquid->node().activeInHierarchy()) << "the liquid display goes 10 s after it formed";

        use("Btn_Boil", 10);
        driver.wait(3.2f);
        ASSERT_TRUE(gas->rootObj);
        EXPECT_NEAR(reachOf(gas), 0.32f, 1e-4f) << "the boiling water turns to gas";
        EXPECT_TRUE(driver.isVisible("GasPanel"));
        EXPECT_TRUE(driver.isVisible("Steam"));

        use("Btn_CloseSummary", 15);
        EXPECT_FALSE(driver.isVisible("Summary"));
        driver.until("EndPanel");
        use("Btn_Exit");
    }
};

}  // namespace vq::app::virtual_lab
