#include "engine/physics/rail_track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/search.h"
#include "tools/drive/driver.h"

namespace vq {
namespace {

// A lift to 10 m, a drop to 1 m, a hill of `hill` metres and a run out to the ground. Each hill is a half cosine, so
// its crest is level.
String course(float hill) {
    auto wave = [](float from, float to, float z0) {
        String points;
        for (int i = 0; i <= 40; ++i) {
            const float t = static_cast<float>(i) / 40;
            points += "[0, " + std::to_string(from + (to - from) * (1 - std::cos(t * 3.14159265f)) / 2) + ", " +
                      std::to_string(z0 + t * 20) + "], ";
        }
        return points;
    };
    return "- Course:\n    children:\n"
           "      - Lift: {RailTrack: {liftSpeed: 3, points: [[0, 0, 0], [0, 10, 10]]}}\n"
           "      - Top: {RailTrack: {points: [" +
           wave(10, 1, 10) + "]}}\n      - Hill: {RailTrack: {points: [" + wave(1, hill, 30) +
           "]}}\n      - Out: {RailTrack: {points: [" + wave(hill, 0, 50) + "[0, 0, 80]]}}\n- Cart: {RailCart: {}}\n";
}

class RailTrackTest : public testing::Test {
protected:
    Ref<RailCart> cart() { return findNode("Cart")->get<RailCart>(); }
    Ref<RailTrack> piece(const char* name) { return findNode(name)->get<RailTrack>(); }

    Driver driver;
};

TEST_F(RailTrackTest, PiecesFollowTheirSiblingsAndAPointIsFoundByDistance) {
    driver.scene(course(5));
    EXPECT_EQ(piece("Lift")->next(), piece("Top"));
    EXPECT_EQ(piece("Top")->previous(), piece("Lift"));
    EXPECT_FALSE(piece("Lift")->previous());
    EXPECT_FALSE(piece("Out")->next());
    EXPECT_NEAR(piece("Lift")->length(), std::sqrt(200.0f), 1e-3f);
    EXPECT_EQ(piece("Lift")->pointAt(piece("Lift")->length() / 2), Vec3(0, 5, 5));
    EXPECT_EQ(piece("Lift")->pointAt(-3), Vec3(0, 0, 0));
    EXPECT_EQ(piece("Lift")->pointAt(100), Vec3(0, 10, 10));
    EXPECT_EQ(piece("Lift")->directionAt(1), Vec3(0, 1, 1).normalized());
}

TEST_F(RailTrackTest, TheLiftCarriesTheCartUpAndAKinematicCartStands) {
    driver.scene(course(5));
    cart()->isKinematic = true;
    cart()->setTrack(piece("Lift"));
    driver.wait(1);
    EXPECT_EQ(findNode("Cart")->position(), Vec3(0, 0, 0));
    cart()->isKinematic = false;
    driver.wait(2);
    EXPECT_NEAR(cart()->speed(), 3, 1e-4f);
    EXPECT_NEAR(cart()->distance(), 6, 0.2f);
    EXPECT_GT(dot(cart()->velocity(), findNode("Cart")->forward()), 2.9f);
}

// From rest on the drop, the cart keeps its energy: it crests a hill under the start at the speed that the height it
// lost gives, and stops at the end of the course; a hill above the start sends it back down the way it came.
TEST_F(RailTrackTest, TheCartCrestsAHillUnderItsStartAndRollsBackBeforeOneAbove) {
    for (const float hill : {9.0f, 12.0f}) {
        SCOPED_TRACE(hill);
        driver.scene(course(hill));
        cart()->setTrack(piece("Top"), 0.5f);
        const float start = findNode("Cart")->position().y;
        float top = 0, crestSpeed = 0;
        bool rolledBack = false;
        for (int frame = 0; frame < 60 * 20 && !rolledBack; ++frame) {
            driver.wait(1.0f / 60);
            const float y = findNode("Cart")->position().y;
            if (cart()->track() == piece("Hill") && y > top) top = y, crestSpeed = cart()->speed();
            rolledBack = cart()->speed() < 0;
        }
        if (hill < 10) {
            EXPECT_FALSE(rolledBack);
            EXPECT_NEAR(crestSpeed, std::sqrt(2 * 9.81f * (start - hill)), 0.3f);
            EXPECT_EQ(cart()->track(), piece("Out"));
            EXPECT_NEAR(cart()->distance(), piece("Out")->length(), 1e-3f);
            EXPECT_EQ(cart()->speed(), 0);
        } else {
            EXPECT_TRUE(rolledBack);
            EXPECT_NEAR(top, start, 0.1f);
            EXPECT_EQ(cart()->track(), piece("Hill"));
            EXPECT_LT(dot(cart()->velocity(), findNode("Cart")->forward()), 0);
        }
    }
}

}  // namespace
}  // namespace vq
