#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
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

// The boat's sail stood as a white egg on the mast, like a ball more than a sail: it is a sail, wide at its foot and
// coming to a point at the masthead, as the pupil sees the boat from behind, at its start.
TEST(E131001032, TheBoatsSailComesToAPointAtTheMasthead) {
    Driver driver;
    driver.launch("e131001032");
    driver.until("마커 없이 시작하기");
    driver.marker("AirRole");
    driver.until("Btn_Wind");
    // Where the boat's model reaches on the screen: the corners of its bounds, seen by the camera.
    const Bounds bounds = driver.get<Renderer>("Boat")->bounds();
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 seen = Camera::main()->worldToScreen(Vec3(corner & 1 ? bounds.max().x : bounds.min().x,
                                                             corner & 2 ? bounds.max().y : bounds.min().y,
                                                             corner & 4 ? bounds.max().z : bounds.min().z));
        low = Vec2(std::min(low.x, seen.x), std::min(low.y, seen.y));
        high = Vec2(std::max(high.x, seen.x), std::max(high.y, seen.y));
    }
    const Rect boat = Rect::between(low, high);
    // The sail's white: neither the sea's blue, the hull's and the mast's brown nor the flag's red.
    const Bitmap shot = Display::screenshot();
    std::map<int, int> whiteInRow;
    for (int y = int(boat.y); y < int(boat.max().y); ++y) {
        for (int x = int(boat.x); x < int(boat.max().x); ++x) {
            const Color pixel = shot.pixel(x, y);
            const float dim = std::min({pixel.r, pixel.g, pixel.b}), bright = std::max({pixel.r, pixel.g, pixel.b});
            if (dim > 0.55f && bright - dim < 0.12f) ++whiteInRow[y];
        }
    }
    ASSERT_GT(whiteInRow.size(), 10u) << "no sail to be seen";
    const int foot = whiteInRow.begin()->first, head = whiteInRow.rbegin()->first;
    const auto widthAt = [&](float share) { return whiteInRow[int(std::lround(foot + share * (head - foot)))]; };
    EXPECT_LT(widthAt(0.8f), 0.5f * widthAt(0.2f)) << "rows " << foot << " to " << head;
}

}  // namespace vq
