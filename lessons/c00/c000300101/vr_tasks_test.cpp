#include "lessons/c00/c000300101/pupil_test.h"

namespace vq::app::c000300101 {

TEST_F(C000300101, BoardsTheCarReadiesItByHandAndFliesToTheHospital) {
    enter("Car", "정해진 하늘길");
    driver.hold("Pad", 1.5);
    hear("조종석에 앉았어요");
    EXPECT_EQ(driver.find("Player")->parent(), driver.find("Car"));

    driver.drag("Cell", "Socket");
    EXPECT_EQ(driver.find("Cell")->parent(), driver.find("Socket"));
    hear("배터리를 넣었어요");
    driver.hold("Knob", 0.3);
    EXPECT_TRUE(driver.isVisible("Lit"));
    hear("시동이 걸렸어요");
    driver.drag("Handle", "WingArrow");
    EXPECT_TRUE(driver.isVisible("Rotor_0"));
    hear("프로펠러가 펴졌어요");
    driver.drag("Slider", "ThrottleArrow");
    driver.until("이륙!");
    driver.wait(1);
    const int kmh = std::stoi(driver.text("Speed"));  // six units a second, and the curve's own pace
    EXPECT_TRUE(kmh > 20 && kmh < 50) << kmh;

    hear("하늘 교차로");
    EXPECT_EQ(driver.text("Speed"), "0 (Km/h)");
    choose("Btn_Resume");
    finish("안전하게 도착");
}

}  // namespace vq::app::c000300101
