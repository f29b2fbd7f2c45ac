#include <gtest/gtest.h>

#include "lessons/m22/m220001027/solubility.h"
#include "tools/drive/driver.h"
#include "tools/drive/launcher.h"

namespace vq::app::m220001027 {

namespace {

void load(Driver& driver, const String& text) {
    Launcher::sceneText("- Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {}}\n" + text, {"marker_kit"},
                        "m220001027");
    driver.step();
}

// A pile whose clip lays a tenth of a gram a frame's worth: 16 s from nothing to 160 g.
const char* pileScene = R"(
- Pile:
    MatterPowder_m220001027: {ani: Pile, TriggerName: Grow}
    Animator:
      Idle: {}
      Grow: {length: 16, keys: {Pile:MatterPowder_m220001027.Value: [0, 160]}, speed: Direction}
)";

}  // namespace

TEST(M220001027, ThePileCurveAndTheTablesKeepTheLessonsNumbers) {
    for (const auto& [mass, scale] :
         {std::pair(0.f, 0.f), std::pair(-3.f, 0.f), std::pair(5.f, 1.f), std::pair(10.f, 2.f), std::pair(30.f, 4.f),
          std::pair(100.f, 6.9995f), std::pair(160.f, 8.0002f)})
        EXPECT_NEAR(GetScale(mass), scale, 1e-4f) << mass;
    EXPECT_EQ(Manager2_m220001027::GetScale(95), GetScale(95.f));

    using Mgr = Manager_m220001027;
    EXPECT_EQ(Mgr::GetSolubility(0, 20), 90);
    EXPECT_EQ(Mgr::GetSolubility(1, 80), 40);
    EXPECT_FLOAT_EQ(Mgr::GetRealSolubility(1, 60), 37.1f);
    EXPECT_EQ(Mgr::GetSolubility(0, 50), 0);  // logged: no such temperature
    EXPECT_EQ(Mgr::GetRealSolubility(2, 20), 0);
}

TEST(M220001027, ThePileGrowsAndShrinksToItsTargetAndAnAskForWhatItHoldsEndsAtOnce) {
    Driver driver;
    load(driver, pileScene);
    const auto pile = driver.get<MatterPowder_m220001027>("Pile");
    int ends = 0;
    pile->FinishAniEvent += [&] { ++ends; };

    pile->SetMass(30, false);
    EXPECT_EQ(pile->ani_dir, 1);
    driver.wait(1);
    EXPECT_EQ(ends, 0);
    EXPECT_GT(pile->Value, 5);
    driver.wait(3);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(pile->Value, 30, 0.5f);
    EXPECT_EQ(pile->ani->speed, 0);

    pile->SetMass(15, false);
    EXPECT_EQ(pile->ani->getFloat("Direction"), -1);
    driver.wait(3);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(static_cast<int>(pile->Value), 15);

    // Nothing to move: the end is reported now, or its owner would wait for ever.
    pile->SetMass(15, true);
    pile->SetMass(15, false);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(pile->ani_dir, 0);
    driver.wait(1);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(static_cast<int>(pile->Value), 15);

    pile->node().hide();
    EXPECT_EQ(pile->Value, 0);
}

TEST(M220001027, TheStepperDimsItsEndsAndBlocksUntilItsOwnerIsDone) {
    Driver driver;
    load(driver, R"(
- Stepper:
    use: theme/canvas
    UIValue_m220001027: {Block: Block, DownDim: DownDim, UpDim: UpDim, Value: Number, Values: [20, 40, 60, 80], UnitText: ℃}
    children:
      - Number: {text: ""}
      - Block: {}
      - Down: {children: [{DownDim: {}}]}
      - Up: {children: [{UpDim: {}}]}
)");
    const auto stepper = driver.get<UIValue_m220001027>("Stepper");
    stepper->ShowUI();
    EXPECT_EQ(stepper->current, 0);
    EXPECT_TRUE(stepper->DownDim->active());
    EXPECT_FALSE(stepper->UpDim->active());
    EXPECT_FALSE(stepper->Block->active());

    stepper->ClickUp();
    EXPECT_EQ(stepper->current, 1);
    EXPECT_TRUE(stepper->Block->active());
    EXPECT_TRUE(stepper->DownDim->active() && stepper->UpDim->active());
    stepper->SetFinish();
    EXPECT_FALSE(stepper->Block->active() || stepper->DownDim->active() || stepper->UpDim->active());

    stepper->SetCurrent(80);
    EXPECT_EQ(stepper->current, 3);
    stepper->SetFinish();
    EXPECT_TRUE(stepper->UpDim->active());
    stepper->ClickUp();  // at the last step
    EXPECT_EQ(stepper->current, 3);
    stepper->SetCurrent(50);  // not a step
    EXPECT_EQ(stepper->current, 3);

    stepper->SetValue(59.9f);
    EXPECT_EQ(stepper->Value->text(), "59℃");
    stepper->HideButtons();
    EXPECT_FALSE(driver.find("Down")->active() || driver.find("Up")->active());
}

}  // namespace vq::app::m220001027
