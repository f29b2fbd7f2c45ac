#include <gtest/gtest.h>

#include "frameworks/marker_kit/card_test.h"
#include "lessons/m22/m220001040/transform_changer.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001040 {

TEST(M220001040, TheViewsPlaceAndSizeTheEarthAndTheMoon) {
    Driver driver;
    driver.launch("m220001040");
    driver.tap("시작하기");
    driver.marker("EarthMoon");
    driver.wait(0.5f);
    const auto earth = driver.find("EarthRoot"), moon = driver.find("MoonRoot");
    EXPECT_NEAR(moon->localScale().x / earth->localScale().x, 0.27f, 1e-4f);
    EXPECT_TRUE(contains(driver.text("ViewNote/Text"), "4분의 1"));

    // At the real distance the two stand thirty earth diameters apart.
    driver.tap("실제 거리");
    const float earthDiameter = 0.5f * earth->localScale().x;
    EXPECT_NEAR(distance(earth->localPosition(), moon->localPosition()) / earthDiameter, 30, 0.01f);
    EXPECT_TRUE(contains(driver.text("ViewNote/Text"), "30배"));

    driver.tap("달 확대");
    EXPECT_GT(moon->localScale().x, earth->localScale().x);
    EXPECT_TRUE(driver.isVisible("Crater_0"));
    driver.tap("크기 비교");
    EXPECT_EQ(earth->localScale(), Vec3::one);

    // The flag on the pole stands along the tilted axis while the earth turns.
    driver.wait(2);
    EXPECT_NEAR(dot(driver.find("AxisFlag")->up(), driver.find("Axis")->up()), 1, 1e-4f);
    EXPECT_LT(driver.find("AxisFlag")->up().y, 0.95f);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// At the real distance the earth and the moon come to a few pixels: a name over each points it out, its dot just
// above the body, and goes again with the other views.
TEST(M220001040, AtTheRealDistanceANameStandsOverEachBody) {
    const auto sizes = {std::pair(1280, 720), std::pair(1024, 600), std::pair(2160, 1080)};
    onEachScreen(sizes, [](Driver& driver, int, int height) {
        driver.launch("m220001040");
        driver.tap("시작하기");
        driver.marker("EarthMoon");
        driver.tap("실제 거리");
        driver.wait(1);
        for (const auto [body, name] : {std::pair("EarthBall", "🌍 지구"), std::pair("MoonBall", "🌕 달")}) {
            ASSERT_TRUE(driver.isVisible(name)) << body;
            const String label = String(body) == "EarthBall" ? "EarthLabel" : "MoonLabel";
            const Vec3 at = Camera::main()->worldToScreen(driver.find(body)->position());
            const Rect dot = *Sight::screenArea(*driver.find(label + "/Dot"));
            EXPECT_TRUE(dot.x < at.x && at.x < dot.max().x)
                << body << " at " << at.x << ", its name's dot at " << dot.x << ".." << dot.max().x;
            EXPECT_GT(dot.y, at.y) << body;
            EXPECT_LT(dot.y - at.y, 0.03f * float(height)) << body;
        }
        driver.tap("크기 비교");
        driver.wait(1);
        EXPECT_FALSE(driver.isVisible("🌍 지구"));
        EXPECT_FALSE(driver.isVisible("🌕 달"));
    });
}

/// The patches of land and ice laid on the turning earth.
List<Ref<Node>> patchesOf(Driver& driver) {
    List<Ref<Node>> patches;
    for (const Ref<Node>& child : driver.find("EarthSpin")->children())
        if (child->name().starts_with("Land_") || child->name().starts_with("Ice_")) patches.add(child);
    return patches;
}

/// How far the farthest point of a patch on a ball lies from the ball's middle, in the ball's radii.
float reachOf(Node& patch, Node& ball) {
    const Vec3 middle = ball.position();
    const float radius = distance(ball.toWorldPoint(Vec3(0.5f, 0, 0) * ball.get<MeshRenderer>()->size().x), middle);
    const Vec3 half = patch.get<MeshRenderer>()->size() * 0.5f;
    float farthest = 0;
    for (int a = 0; a < 24; ++a)
        for (int b = 0; b <= 12; ++b) {
            const float around = toRadians(float(a) * 15), up = toRadians(float(b) * 15 - 90);
            const Vec3 on(std::cos(up) * std::cos(around), std::sin(up), std::cos(up) * std::sin(around));
            farthest = std::max(farthest, distance(patch.toWorldPoint(on * half), middle));
        }
    return farthest / radius;
}

// The land lies on the earth as flat patches, its face just above the sea, where lumps stood off the ball's edge.
TEST(M220001040, TheLandLiesFlatOnTheEarth) {
    Driver driver;
    driver.launch("m220001040");
    driver.tap("시작하기");
    driver.marker("EarthMoon");
    driver.wait(1);
    for (const Ref<Node>& patch : patchesOf(driver)) {
        const float reach = reachOf(*patch, *driver.find("EarthBall"));
        EXPECT_GT(reach, 1) << patch->name() << " is under the sea";
        EXPECT_LT(reach, 1.03f) << patch->name() << " stands off the ball";
    }
}

// Whichever way the earth has turned, land faces the pupil and the ice lies at both poles, where two patches stood
// on the ball and it turned a bare blue sea to the pupil for most of its turn.
TEST(M220001040, LandLiesAllRoundTheEarthAndIceAtItsPoles) {
    Driver driver;
    driver.launch("m220001040");
    driver.tap("시작하기");
    driver.marker("EarthMoon");
    List<float> longitudes;
    bool north = false, south = false;
    for (const Ref<Node>& patch : patchesOf(driver)) {
        const Vec3 at = patch->localPosition();
        if (patch->name().starts_with("Land_")) longitudes.add(toDegrees(std::atan2(at.x, at.z)));
        if (patch->name().starts_with("Ice_")) (at.y > 0 ? north : south) = std::abs(at.x) + std::abs(at.z) < 0.01f;
    }
    for (int side = 0; side < 8; ++side) {
        const float facing = float(side) * 45;
        const bool land = std::any_of(longitudes.begin(), longitudes.end(), [&](float longitude) {
            return std::abs(std::remainder(longitude - facing, 360.0f)) < 50;
        });
        EXPECT_TRUE(land) << "no land within 50° of " << facing << "°";
    }
    EXPECT_TRUE(north && south);
}

// Close up, the moon's craters are dark patches on the face turned to the pupil, where they hung under it as pebbles.
TEST(M220001040, TheCratersLieOnTheMoonsFaceTurnedToThePupil) {
    Driver driver;
    driver.launch("m220001040");
    driver.tap("시작하기");
    driver.marker("EarthMoon");
    driver.tap("달 확대");
    driver.wait(1);
    const Ref<Node> moon = driver.find("MoonBall");
    const Vec3 toEye = (Camera::main()->node().position() - moon->position()).normalized();
    for (const char* name : {"Crater_0", "Crater_1", "Crater_2"}) {
        EXPECT_TRUE(driver.isVisible(name)) << name;
        const float reach = reachOf(*driver.find(name), *moon);
        EXPECT_GT(reach, 1) << name << " is sunk in the moon";
        EXPECT_LT(reach, 1.03f) << name << " stands off the moon";
        EXPECT_GT(dot((driver.find(name)->position() - moon->position()).normalized(), toEye), 0.5f) << name;
    }
}

// The view shown stands out in the row of views, full where the other two are soft, where all three looked alike and
// nothing but the note told which one was on.
TEST(M220001040, TheRowOfViewsShowsWhichIsOn) {
    Driver driver;
    driver.launch("m220001040");
    driver.tap("시작하기");
    driver.marker("EarthMoon");
    EXPECT_EQ(marker_kit::chosenTab(driver, "Views", "Btn_Start"), "🌍 크기 비교");
    for (const char* view : {"📏 실제 거리", "🔍 달 확대", "🌍 크기 비교"}) {
        driver.tap(view);
        EXPECT_EQ(marker_kit::chosenTab(driver, "Views", "Btn_Start"), view);
    }
}

// An index beyond the lists leaves both objects where they are.
TEST(M220001040, AnIndexBeyondTheListsChangesNothing) {
    Driver driver;
    driver.scene("- A: {}\n- B: {}\n");
    const Ref<m220001040_transformChanger_G> changer = Node::create("Changer")->add<m220001040_transformChanger_G>();
    changer->m_targetObj1 = driver.find("A");
    changer->m_targetObj2 = driver.find("B");
    changer->m_Obj1pos = {Vec3(1, 0, 0)};
    changer->m_Obj1scale = {Vec3(2, 2, 2)};
    changer->m_Obj2pos = {Vec3(0, 1, 0)};
    changer->m_Obj2scale = {Vec3(3, 3, 3)};
    driver.step();
    EXPECT_EQ(driver.find("A")->localPosition(), Vec3(1, 0, 0));
    changer->OnClick(4);
    EXPECT_EQ(changer->m_index, 4);
    EXPECT_EQ(driver.find("A")->localPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(driver.find("B")->localScale(), Vec3(3, 3, 3));
}

// The catalogue's previews draw the earth and the moon side by side, at their real distance and the moon close up,
// where a globe, a ruler and a magnifier stood for them.
TEST(M220001040, ThePreviewsDrawTheEarthAndTheMoon) {
    Driver driver;
    expectDrawnPreviews(driver, "m220001040", 3,
                        {{0, "지구와 달의 크기 비교"}, {1, "실제 비율의 거리"}, {2, "달 확대해 보기"}});
}

}  // namespace vq::app::m220001040
