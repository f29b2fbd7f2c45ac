#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq {
namespace {

/// After the eyes rest still where the last choice left them, and nothing was chosen meanwhile.
void dwellOn(Driver& driver, const String& name) {
    driver.until(name);
    driver.holdStill(Driver::stillSeconds);
    driver.wait(2.5f);  // past any fade or zoom
    driver.gaze(name);
    driver.wait(2.5f);
}

void openAnimalMenu(Driver& driver, const String& mode = "Btn_3DMode") {
    driver.launch("e132001033");
    driver.until(mode);
    driver.tap(mode);
}

}  // namespace

class E132001033Modes : public testing::TestWithParam<const char*> {};

TEST_P(E132001033Modes, VisitsAllFiveAnimalsBeforeItOffersTheEnd) {
    Driver driver;
    openAnimalMenu(driver, GetParam());
    dwellOn(driver, "Btn_Place_1");
    dwellOn(driver, "EndSquirrel");
    driver.until("SquirrelText", 2);
    for (const char* button : {"Btn_ToCow", "Btn_Cow", "Btn_CowDone", "Btn_Place_2", "Btn_Ant"})
        dwellOn(driver, button);
    driver.until("Workers");
    dwellOn(driver, "Btn_ToSnake");
    dwellOn(driver, "GroundUpSnakePlay");
    driver.until("DenSnake");
    dwellOn(driver, "Btn_SnakeDone");

    driver.until("Btn_Place_3");
    EXPECT_FALSE(driver.isVisible("Btn_Finish"));
    for (const char* button : {"Btn_Place_3", "Btn_MoleDone", "Btn_Finish"}) dwellOn(driver, button);
    driver.untilQuit();
}

INSTANTIATE_TEST_SUITE_P(, E132001033Modes, testing::Values("Btn_3DMode", "Btn_HmdMode"),
                         [](const auto& mode) { return std::string(mode.param).substr(4); });

TEST(E132001033, LeavingTheAntsEarlyKeepsTheMenuInPlaceAndLit) {
    Driver driver;
    openAnimalMenu(driver);
    dwellOn(driver, "Btn_Place_2");
    dwellOn(driver, "Btn_Ant");
    driver.waitFor([&] { return driver.get<Director>("AntsGoHome")->isPlaying(); }, "the ants to set off");
    driver.turn(0, -40);
    driver.wait(0.3f);
    driver.gaze("Btn_Home");
    driver.until("Btn_Place_1");
    driver.wait(4);
    EXPECT_NEAR(Camera::main()->node().forward().y, 0, 0.01f);
    EXPECT_FALSE(driver.find("Below")->active());
    EXPECT_FALSE(driver.isVisible("FadeImage"));
}

}  // namespace vq
