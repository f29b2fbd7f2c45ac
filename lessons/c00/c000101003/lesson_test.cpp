#include "frameworks/model_viewer/viewer_test.h"
#include "tools/drive/drawn_previews.h"

namespace vq::app::c000101003 {

using namespace model_viewer;

TEST(C000101003, OnlyTheGlobeTurnsAboutItsTiltedAxis) {
    Driver driver;
    viewSingleModel(driver, "c000101003", "Globe");
    holdFingerAside(driver, 60);
    EXPECT_EQ(shownModel()->localEuler().y, 0);
    driver.tap("적도");
    driver.until("위도 0도", 1);
    driver.tap("Btn_Close");
    leave(driver);
}

// Each pole's name stands by its pole, where the axle leaves the globe: the south pole's not down on the stand's foot.
TEST(C000101003, EachPolesNameStandsByItsPole) {
    Driver driver;
    driver.launch("c000101003");
    driver.tap("마커 없이 보기");
    driver.wait(3);
    Sight::lookAgain();
    for (const auto& [tag, name, pole] : {std::tuple{"Tag1", "북극", 0.55f}, {"Tag3", "남극", -0.55f}}) {
        ASSERT_EQ(driver.text(tag), name);
        const std::optional<Rect> plate = Sight::screenArea(*driver.find(String(tag) + "/Text"));
        ASSERT_TRUE(plate);
        const Vec3 point = Camera::main()->worldToScreen(shownModel("Globe")->toWorldPoint({0, pole, 0}));
        const float dx = std::max({plate->x - point.x, 0.0f, point.x - plate->x - plate->width}),
                    dy = std::max({plate->y - point.y, 0.0f, point.y - plate->y - plate->height});
        EXPECT_LE(std::hypot(dx, dy), 40) << name << " stands away from its pole";
    }
}

// The equator's name lies on the red line round the globe's middle, on the side turned to the pupil, where it hung
// in the air off the globe's right side and named a bare patch of the desk.
TEST(C000101003, TheEquatorsNameLiesOnItsLine) {
    Driver driver;
    driver.launch("c000101003");
    driver.tap("마커 없이 보기");
    driver.wait(3);
    Sight::lookAgain();
    ASSERT_EQ(driver.text("Tag2"), "적도");
    const std::optional<Rect> plate = Sight::screenArea(*driver.find("Tag2/Text")->parent());
    ASSERT_TRUE(plate);
    const Ref<Node> globe = shownModel("Globe");
    const Vec3 eye = Camera::main()->node().position();
    int under = 0;
    for (int degree = 0; degree < 360; ++degree) {
        const float turn = degree * std::numbers::pi_v<float> / 180;
        const Vec3 point = globe->toWorldPoint(Vec3(std::cos(turn), 0, std::sin(turn)) * 0.55f);
        if (dot(point - globe->position(), eye - point) <= 0) continue;  // on the far side
        const Vec3 onScreen = Camera::main()->worldToScreen(point);
        under += plate->contains(Vec2(onScreen.x, onScreen.y));
    }
    EXPECT_GT(under, 0) << "no point of the equator lies under its name";
}

// The three names stand apart on the screen however the globe's marker lies on the desk, where from a side of the
// marker turned 45 to 75 degrees the equator's name lay over the south pole's.
TEST(C000101003, TheNamesStandApartAsTheMarkerTurns) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;  // texts on each other fail at once
    driver.launch("c000101003");
    driver.until("Guide");
    for (const Vec2 place : {Vec2(0, 0), Vec2(0.2f, -0.1f), Vec2(-0.2f, 0.15f)})
        for (int angle = 0; angle < 360; angle += 15) {
            driver.marker("-");
            driver.marker("Marker", place.x, place.y, float(angle));
            driver.wait(1);
            Sight::lookAgain();
            std::vector<Rect> names;
            for (const char* tag : {"Tag1/Text", "Tag2/Text", "Tag3/Text"}) {
                const std::optional<Rect> area = Sight::screenArea(*driver.find(tag));
                ASSERT_TRUE(area) << tag << " at " << angle;
                names.push_back(*area);
            }
            for (int a = 0; a < 3; ++a)
                for (int b = a + 1; b < 3; ++b)
                    EXPECT_FALSE(names[a].overlaps(names[b]))
                        << driver.text(formatText("Tag{0}", a + 1)) << " on "
                        << driver.text(formatText("Tag{0}", b + 1)) << " with the marker at " << place.x << ", "
                        << place.y << " turned " << angle;
        }
}

// The catalogue's previews draw the globe: on its stand, turning about its tilted axle; its axle through the poles and
// its red equator; the ice round its poles, where a plain earth, a compass and a snowflake stood for them.
TEST(C000101003, ThePreviewsDrawTheGlobe) {
    Driver driver;
    expectDrawnPreviews(driver, "c000101003", 3, {{0, "지구본 돌려 보기"}, {1, "자전축과 적도"}, {2, "북극과 남극"}});
}

}  // namespace vq::app::c000101003
