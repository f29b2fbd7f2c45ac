#include "lessons/m23/m232001089/rollercoaster.h"

#include <gtest/gtest.h>

#include "frameworks/video_lobby/gaze_test.h"
#include "tools/drive/driver.h"

namespace vq::app::m232001089 {
namespace {

using Area = Logic::Area;
using AreaPreset = Logic::AreaPreset;

ContentStates state() { return Logic::Instance()->StateMachine()->CurrentState(); }

/// The start by touch in the chosen view, then straight on to the roller coaster, as the voyage's end does.
void startAtTheRollerCoaster(Driver& driver, bool isHMD) {
    driver.launch("m232001089");
    driver.until("Btn_Start", 30);
    driver.tap("Btn_Start");
    driver.tap(isHMD ? "Btn_Cardboard" : "Btn_Gyro");
    driver.untilScene("m232001089_01");
    DravikHotfix::Instance->LoadScene(3);
    driver.untilScene("m232001089_03");
}

/// The potential and kinetic energy that a status panel shows.
std::pair<String, String> shownEnergies(Driver& driver, const String& panel) {
    const Ref<UI_EnergyStatus> status = driver.get<UI_EnergyStatus>(panel);
    return {status->Txt_LocationEnergyValue->text(), status->Txt_MovementEnergyValue->text()};
}

TEST(M232001089RollerCoaster, TheDefaultRideFillsThePointPanelsWithTheirEnergies) {
    Driver driver;
    startAtTheRollerCoaster(driver, false);
    driver.waitFor([] { return state() == ContentStates::MAIN_01; }, "the title", 5);
    video_lobby::selectByGaze(driver, "UI_Title/Btn_Start");
    EXPECT_EQ(state(), ContentStates::MAIN_03);
    video_lobby::selectByGaze(driver, "Btn_Experience");
    EXPECT_EQ(state(), ContentStates::EXP_START);
    video_lobby::selectByGaze(driver, "UI_Start/Btn_Start");
    EXPECT_EQ(state(), ContentStates::EXP_ING);
    driver.waitFor([] { return state() == ContentStates::EXP_END; }, "the end of the ride", 40);
    const struct {
        const char* panel;
        const char *potential, *kinetic;
    } expected[] = {{"UI_EnergyStatus_A", "490", "490"},
                    {"UI_EnergyStatus_B", "980", "0"},
                    {"UI_EnergyStatus_C", "294", "686"},
                    {"UI_EnergyStatus", "0", "980"}};
    for (const auto& row : expected) {
        EXPECT_TRUE(driver.isVisible(row.panel)) << row.panel;
        EXPECT_EQ(shownEnergies(driver, row.panel), std::make_pair(String(row.potential), String(row.kinetic)))
            << row.panel;
    }
    driver.shot("/tmp/w54g/exp_end.png");
}

}  // namespace
}  // namespace vq::app::m232001089
