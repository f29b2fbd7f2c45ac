#include <gtest/gtest.h>

#include "lessons/m22/m220002051/climate.h"
#include "tools/drive/driver.h"

namespace vq::app::m220002051 {

namespace {

bool shown(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }

Ref<Manager_m220002051> manager(Driver& driver) { return driver.get<Manager_m220002051>("Manager"); }

void startOnScreen(Driver& driver) {
    driver.launch("m220002051");
    driver.until("Btn_Screen");
    driver.tap("Btn_Screen");
    driver.wait(1.2f);
    driver.tap("Btn_Start");
    driver.wait(1.5f);
}

}  // namespace

TEST(M220002051, Probe) {
    Driver driver;
    startOnScreen(driver);
    EXPECT_EQ(manager(driver)->SceneState, Scene_State_m220002051::Intro);
    driver.wait(27);
    driver.gaze("Btn_Character_0");
    driver.wait(2);
    EXPECT_EQ(manager(driver)->SceneState, Scene_State_m220002051::Iran);
    driver.wait(26);
    driver.gaze("Object_Iran1");
    driver.wait(2.5f);
    EXPECT_FALSE(shown(driver, "Object_Iran1"));
    EXPECT_TRUE(shown(driver, "CorrectPopup"));
    EXPECT_TRUE(driver.find("CorrectHolder")->active());
    std::cout << driver.find("CorrectHolder")->position().x << " " << driver.find("CorrectHolder")->position().y << " "
              << driver.find("CorrectHolder")->position().z << "\n";
    driver.shot("/tmp/w45g/p1.png");
}

}  // namespace vq::app::m220002051
