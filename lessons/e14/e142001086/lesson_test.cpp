#include <gtest/gtest.h>

#include "frameworks/state_lesson/cast_shadow.h"
#include "frameworks/state_lesson/state_lesson_test.h"
#include "lessons/e14/e142001086/models.h"

namespace vq::app::e142001086 {

namespace {

using state_lesson::tapWhenEnabled;

/// Screen, flashlight and what stands between them, in a row away from the pupil.
void layTheLight(Driver& driver) {
    driver.marker("Screen", 0, 1.8f);
    driver.marker("FlashLight", 0, -1.2f);
}

}  // namespace

TEST(E142001086, EachHandShapeCastsItsAnimalOnTheScreen) {
    Driver driver;
    driver.launch("e142001086");
    tapWhenEnabled(driver, "Btn_Start");
    driver.until(MissionDes::Mission_1);
    driver.untilHidden("UI_MissionDes");
    layTheLight(driver);
    driver.marker("Hand", 0, 0.3f);
    driver.until(MissionDes::Mission_1_Animation);
    EXPECT_TRUE(driver.isVisible("Shape_Hand"));
    EXPECT_FALSE(driver.isVisible("Img_Title"));

    driver.marker("Rabbit", 1.6f, 0.3f);
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Shape_Rabbit"));
    EXPECT_FALSE(driver.isVisible("Shape_Hand"));
    driver.marker("-");
    layTheLight(driver);
    driver.marker("Hand", 0, 0.3f);
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Shape_Hand"));
    EXPECT_FALSE(driver.isVisible("Shape_Rabbit"));
}

TEST(E142001086, TheQuizTakesTheObjectThatCastsEachShadow) {
    Driver driver;
    driver.launch("e142001086");
    tapWhenEnabled(driver, "Btn_Start");
    tapWhenEnabled(driver, "Btn_Mission2");
    driver.until("UI_Mission2");
    layTheLight(driver);
    EXPECT_TRUE(driver.isVisible("Quiz_Cup"));
    const float catalogueShadows = 0;
    EXPECT_EQ(Quality::shadowDistance, 25000);

    driver.marker("Ball", 0, 0.8f);
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Ball/OX_X"));
    const float nearTheScreen = driver.get<CastShadow>("Card_Ball")->magnification();
    EXPECT_TRUE(driver.isVisible("Shadow_Ball"));
    driver.marker("Ball", 0, -0.2f);
    driver.wait(0.5f);
    EXPECT_GT(driver.get<CastShadow>("Card_Ball")->magnification(), nearTheScreen + 0.3f);

    driver.marker("-");  // three cards are tracked at once
    layTheLight(driver);
    driver.marker("PaperCup", 0, 0.3f);
    driver.until("Img_Mission2_Success");
    EXPECT_TRUE(driver.isVisible("PaperCup/OX_O"));
    EXPECT_TRUE(driver.isVisible("Img_Success_1"));
    driver.until("Quiz_HolePaper", 20);
    EXPECT_FALSE(driver.isVisible("Quiz_Cup"));

    driver.marker("-");
    layTheLight(driver);
    driver.marker("HolePaper", 0, 0.3f);
    driver.until("Img_Success_2");
    driver.until("Quiz_Tape", 20);
    driver.marker("-");
    layTheLight(driver);
    driver.marker("PaperTape", 0, 0.3f);
    driver.until("Img_Mission2_Complete");
    EXPECT_TRUE(driver.isVisible("Img_Success_3"));
    driver.untilHidden("Img_Mission2_Complete", 20);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
    EXPECT_EQ(Quality::shadowDistance, catalogueShadows);
}

TEST(E142001086, TheQuizDoesNotKeepTheShadowPlaysTitle) {
    Driver driver;
    driver.launch("e142001086");
    tapWhenEnabled(driver, "Btn_Start");
    driver.until("Img_Title");
    tapWhenEnabled(driver, "Btn_Mission2");
    driver.until(MissionDes::Mission_2);
    EXPECT_FALSE(driver.isVisible("Img_Title"));
    driver.until("UI_Mission2");
    EXPECT_FALSE(driver.isVisible("Img_Title"));
}

TEST(E142001086, TheBackButtonStartsTheShadowPlayAgain) {
    Driver driver;
    driver.launch("e142001086");
    tapWhenEnabled(driver, "Btn_Start");
    tapWhenEnabled(driver, "Btn_Mission2");
    driver.until("UI_Mission2");
    driver.tap("Btn_Prev");
    driver.until(MissionDes::Mission_1);
    EXPECT_FALSE(driver.isVisible("UI_Mission2"));
    EXPECT_FALSE(driver.isVisible("Btn_Prev"));
    EXPECT_FALSE(driver.isVisible("Quiz_Cup"));
    driver.untilHidden("UI_MissionDes");
    layTheLight(driver);
    driver.marker("Hand", 0, 0.3f);
    driver.until(MissionDes::Mission_1_Animation);
}

}  // namespace vq::app::e142001086
