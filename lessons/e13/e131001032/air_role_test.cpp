#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq {

TEST(E131001032, SailsToTheIslandAndAnswersTheQuizzes) {
    Driver driver;
    driver.launch("e131001032");
    driver.until("마커 없이 시작하기");
    driver.marker("AirRole");
    driver.until("Btn_Wind");
    driver.tap("Btn_Wind");
    const Ref<Node> knob = driver.find("Knob");
    InputFeed::press(0, Vec2(knob->position().x + 50, knob->position().y + 32));
    driver.until("Landing", 20);
    InputFeed::release(0, Vec2());
    EXPECT_LT((driver.find("Boat")->position() - driver.find("Island")->position()).length(), 0.8f);
    driver.wait(0.1f);
    driver.tap("Btn_Quiz");

    const struct {
        const char *right, *shown, *onward;
    } quizzes[] = {{"Phase2_UI/Menu/Choice_0", "PowerLabel", "다음"},
                   {"Phase3_UI/Menu/Choice_5", "FloatLabel", "다음"},
                   {"Phase4_UI/Menu/Choice_2", "Being_3", "마치기"}};
    for (const auto& quiz : quizzes) {
        driver.until(quiz.right);
        driver.tap("Choice_1");
        EXPECT_TRUE(driver.isVisible("Wrong"));
        EXPECT_FALSE(driver.isVisible("Correct"));
        driver.tap(quiz.right);
        EXPECT_FALSE(driver.isVisible("Wrong"));
        driver.wait(20);
        EXPECT_FALSE(driver.isVisible(quiz.shown));
        driver.tap("Btn_Play");
        driver.until(quiz.onward, 15);
        EXPECT_TRUE(driver.isVisible(quiz.shown));
        driver.tap(quiz.onward);
    }
    driver.untilQuit();
}

TEST(E131001032, TheWindBlowsIntoTheTurbinesFace) {
    Driver driver;
    driver.launch("e131001032");
    driver.until("마커 없이 시작하기");
    driver.marker("AirRole");
    driver.tap("퀴즈 1");
    driver.tap("Phase2_UI/Menu/Choice_0");
    driver.tap("Btn_Play");
    driver.wait(2);
    ASSERT_TRUE(driver.isVisible("Gusts"));
    // A rotor turns for the wind that meets its face, along its axis, not for one that slips past its edge.
    const Vec3 axis = driver.find("Blades")->forward();
    for (const Ref<Node> gust : driver.find("Gusts")->children()) EXPECT_GT(dot(gust->forward(), axis), 0.95f);
}

TEST(E131001032, TheVaneTurnsWithTheWindAboutItsUpright) {
    Driver driver;
    driver.launch("e131001032");
    driver.until("마커 없이 시작하기");
    driver.marker("AirRole");
    driver.tap("Btn_Wind");
    driver.wait(1);
    const Ref<Node> vane = driver.find("Vane"), wind = driver.find("WindArrows");
    const Quat vaneBefore = vane->rotation(), windBefore = wind->rotation();
    const Ref<Node> knob = driver.find("Knob");
    InputFeed::press(0, Vec2(knob->position().x + 60, knob->position().y));
    driver.wait(2);
    // It turns as the arrows do, about the sea's upright: it does not roll over into the island's sand.
    const Quat vaneTurn = vane->rotation() * vaneBefore.inverse(), windTurn = wind->rotation() * windBefore.inverse();
    const Ref<Node> sea = driver.find("Sea");
    ASSERT_LT(dot(windTurn * sea->forward(), sea->forward()), 0.2f);
    for (const Vec3 along : {sea->up(), sea->forward(), sea->right()})
        EXPECT_LT((vaneTurn * along - windTurn * along).length(), 0.05f);
    InputFeed::release(0, Vec2());
}

}  // namespace vq
