#include <gtest/gtest.h>

#include "frameworks/state_lesson/state_lesson_test.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"

namespace vq::app::e100001092 {

namespace {

using state_lesson::tapWhenEnabled;

/// The mark that the pointer is nearest to, in grams.
int reading(Driver& driver) {
    const float zero = driver.find("Mark_0")->position().y;
    const float step = zero - driver.find("Mark_1")->position().y;
    return 10 * roundToInt((zero - driver.find("Hook")->position().y) / step);
}

/// Weighing is reading the marks beside the pointer; they read from where the scale first stands, far from the stand.
void expectTheMarksToRead(Driver& driver) {
    for (int mark = 0; mark <= 10; ++mark) {
        const String name = formatText("Mark_{0}", mark);
        EXPECT_GE(letterPixels(*driver.get<Text3D>(name), *Camera::main()), ScreenCheck::smallestLetters) << name;
    }
    EXPECT_GE(letterPixels(*driver.get<Text3D>("Unit"), *Camera::main()), ScreenCheck::smallestLetters);
}

void hangAndZero(Driver& driver) {
    driver.until("UI_Detail_Spring_2_1");
    driver.untilHidden("UI_Detail_Spring_2_1");
    driver.drag("Scale", "BoxCollider");
    driver.until("UI_Detail_Spring_3");
    driver.untilHidden("UI_Detail_Spring_3");
    driver.tap("Obj_Spring_Cap");
    EXPECT_EQ(reading(driver), 20);
    tapWhenEnabled(driver, "Btn_Spring_Left");
    tapWhenEnabled(driver, "Btn_Spring_Left");
    driver.until("UI_Detail_Spring_3_1");
    EXPECT_EQ(reading(driver), 0);
}

}  // namespace

TEST(E100001092, NamesZeroesAndWeighs) {
    Driver driver;
    driver.launch("e100001092");
    driver.marker("SpringScale");  // lying there before anybody asks for it
    tapWhenEnabled(driver, "Btn_Start");
    for (int part = 1; part <= 6; ++part) tapWhenEnabled(driver, formatText("Btn_Spring_Part{0}", part));

    tapWhenEnabled(driver, "Btn_Spring1");
    driver.tap("Btn_Part2");
    EXPECT_EQ(driver.text("Btn_Part2"), "");
    for (const String number : {"1", "2", "3"}) {
        driver.tap("Btn_Spring" + number);
        driver.tap("Btn_Part" + number);
    }
    EXPECT_EQ(driver.text("Btn_Part2"), "표시 자");

    hangAndZero(driver);
    tapWhenEnabled(driver, "Btn_3_1_Chu30g");
    driver.until("UI_Warning_Spring");
    EXPECT_EQ(reading(driver), 30);

    // A weighing during the hint's wait must not lose its callback.
    driver.until("UI_Detail_Spring_6");
    driver.wait(3);
    driver.tap("Btn_Spring_Chu_70g");
    tapWhenEnabled(driver, "Btn_Spirng_Example_30g");
    driver.until("Btn_Spirng_Example_30g/Wrong");
    for (const int grams : {70, 30, 50}) {
        tapWhenEnabled(driver, formatText("Btn_Spring_Chu_{0}g", grams));
        driver.wait(2.1f);
        EXPECT_EQ(reading(driver), grams);
        driver.tap(formatText("Btn_Spirng_Example_{0}g", grams));
    }

    tapWhenEnabled(driver, "Btn_ReStart");
    hangAndZero(driver);
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E100001092, TheNumbersAndTheNamesSayWhatToDoWhileTheyWaitForThePupil) {
    Driver driver;
    driver.launch("e100001092");
    driver.marker("SpringScale");
    tapWhenEnabled(driver, "Btn_Start");
    tapWhenEnabled(driver, "Btn_Spring_Part1");
    tapWhenEnabled(driver, "Btn_Spring_Part2");
    EXPECT_TRUE(driver.isVisible("번호를 모두 눌러 용수철저울 각 부분의 이름과 하는 일을 알아봅시다."));
    for (int part = 3; part <= 6; ++part) tapWhenEnabled(driver, formatText("Btn_Spring_Part{0}", part));
    tapWhenEnabled(driver, "Btn_Spring1");
    driver.tap("Btn_Part2");
    EXPECT_TRUE(driver.isVisible("이름을 하나 고른 다음, 알맞은 빈칸을 눌러 보세요."));
}

TEST(E100001092, TheScaleReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e100001092");
    driver.marker("SpringScale");
    tapWhenEnabled(driver, "Btn_Start");
    for (int part = 1; part <= 6; ++part) tapWhenEnabled(driver, formatText("Btn_Spring_Part{0}", part));
    tapWhenEnabled(driver, "Btn_Spring1");
    for (const String number : {"1", "2", "3"}) {
        driver.tap("Btn_Spring" + number);
        driver.tap("Btn_Part" + number);
    }
    driver.until("UI_Detail_Spring_2_1");
    {
        SCOPED_TRACE("before the scale hangs on the stand");
        expectTheMarksToRead(driver);
    }
    hangAndZero(driver);
    tapWhenEnabled(driver, "Btn_3_1_Chu30g");
    driver.until("UI_Detail_Spring_6");
    expectTheMarksToRead(driver);
}

}  // namespace vq::app::e100001092
