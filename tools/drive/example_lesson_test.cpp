/*
 * Plays the balloon fixture from start to exit through the driver, waiting for each prompt before
 * the next action, and checks after three taps that the balloon's scale is 1.25 on every axis.
 */
#include <gtest/gtest.h>

#include "tools/drive/driver.h"
#include "tools/drive/fixtures/balloon/balloon.h"

namespace vq::app::balloon {

TEST(ExampleLesson, PlaysFromItsTitleToItsExit) {
    Driver driver;
    driver.launchFixture("tools/drive/fixtures/balloon");
    driver.tap("시작");
    driver.until("풍선 마커를 비춰 보세요.");
    driver.marker("Table");
    driver.until("풍선을 세 번 눌러 공기를 넣어 보세요.");
    for (int puff = 0; puff < 3; ++puff) driver.tap("Balloon");
    driver.until("공기는 공간을 차지합니다.");
    driver.wait(1);
    EXPECT_EQ(driver.find("Balloon")->localScale(), Vec3(1.25f, 1.25f, 1.25f));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

}  // namespace vq::app::balloon
