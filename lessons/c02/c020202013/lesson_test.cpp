#include <gtest/gtest.h>

#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::c020202013 {

TEST(C020202013, LeadsThroughThePaintingsDirectlyAndByAnExplanation) {
    Driver driver;
    driver.launch("c020202013");
    driver.marker("Marker");
    driver.until("환영해요");
    driver.tap("Btn_Next");
    driver.tap("Btn_Next");
    driver.tap("그림 보러 가기");
    driver.tap("BackButton");
    driver.wait(4);
    EXPECT_FALSE(driver.isVisible("PictureTitle_1")) << "the delayed opening comes too late";
    driver.tap("Btn_Next");
    driver.tap("Btn_Next");
    driver.tap("그림 보러 가기");
    driver.until("PictureTitle_1");
    EXPECT_FALSE(driver.isVisible("LeftButton"));
    driver.tap("다음 그림");
    driver.tap("Btn_Next");
    driver.until("InfoButtonGuide");
    driver.tap("InfoButton");
    EXPECT_TRUE(contains(driver.text("PicturePopup_2"), "갓을 쓴"));
    driver.tap("Btn_Close");

    driver.tap("BackButton");
    driver.until("InfoButton");
    driver.tap("InfoButton");
    driver.tap("Btn_Way2");
    driver.tap("더 살펴보기");
    driver.until("화가의 손길");
    driver.tap("명화 보기");
    driver.until("PictureTitle_3");
    driver.tap("다음 그림");
    EXPECT_FALSE(driver.isVisible("RightButton"));
    driver.wait(1);
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

/// The button beside an explanation's picture stands clear of it, from 4:3 to 21:9.
TEST(C020202013, TheButtonBesideAnExplanationsPictureStandsClearOfIt) {
    const auto sizes = {std::pair(1024, 768), std::pair(2960, 1848), std::pair(1280, 720), std::pair(2520, 1080)};
    onEachScreen(sizes, [&](Driver& driver, int width, int) {
        driver.checksScreen = Driver::ScreenChecks::Never;  // the button is asked below
        driver.launch("c020202013");
        driver.marker("Marker");
        driver.until("환영해요");
        driver.tap("Btn_Next");
        driver.tap("Btn_Next");
        driver.until("InfoButton");
        driver.tap("InfoButton");
        for (const char* way : {"Btn_Way1", "Btn_Way2"}) {
            const String popup = way == String("Btn_Way1") ? "Popup_3_1" : "Popup_3_2";
            if (way != String("Btn_Way1")) {
                driver.tap("BackButton");
                driver.until("InfoButton");
                driver.tap("InfoButton");
            }
            driver.tap(way);
            driver.until(popup + "_Button");
            const Rect button = *Sight::screenArea(*driver.find(popup + "_Button"));
            EXPECT_FALSE(button.overlaps(*Sight::screenArea(*driver.find(popup + "_Tween_0")))) << popup;
            EXPECT_LE(button.max().x, float(width)) << popup;
        }
    });
}

}  // namespace vq::app::c020202013
