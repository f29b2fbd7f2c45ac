#include <gtest/gtest.h>

#include "lessons/m21/m210001013/earth_system.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001013 {

TEST(M210001013, TheSummaryComesOnceEverySphereWasOpenedAndThePopupsAreClosed) {
    Driver driver;
    driver.launch("m210001013");
    driver.tap("시작하기");
    driver.marker("EarthSystemCard");
    driver.wait(0.5f);

    for (int i = 0; i < 5; ++i) {
        driver.tap(formatText("Btn_Sphere_{0}", i));
        EXPECT_TRUE(driver.isVisible(formatText("Popup_{0}", i)));
        EXPECT_TRUE(driver.find(formatText("Check_{0}", i))->active());
        if (i < 4) driver.tap(formatText("Btn_Close_{0}", i));
        driver.step();
        EXPECT_FALSE(driver.isVisible("Finish")) << i;  // the last popup is still open
    }
    driver.tap("Btn_Close_4");
    driver.step();
    EXPECT_TRUE(driver.isVisible("Finish"));
    EXPECT_TRUE(driver.get<AudioSource>("DoneSound")->isPlaying());
    driver.tap("확인");

    // Once per enabling: opening and closing again brings no second summary.
    driver.tap("Btn_Sphere_0");
    driver.tap("Btn_Close_0");
    driver.step();
    EXPECT_FALSE(driver.isVisible("Finish"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The start button shows the "no marker" button; a card found behind the title keeps it hidden, whether it is still
// in view or was taken away and its content floats before the camera, so it does not lie over the sphere buttons.
TEST(M210001013, TheNoMarkerButtonShowsAtTheStartOnlyIfTheCardWasNeverFound) {
    const struct {
        List<String> markers;  // laid while the title shows, in turn
        bool buttonShows;
    } cases[] = {{{}, true}, {{"EarthSystemCard"}, false}, {{"EarthSystemCard", "-"}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(join(c.markers, " "));
        Driver driver;
        driver.launch("m210001013");
        driver.until("Btn_Start");
        for (const String& marker : c.markers) {
            driver.marker(marker);
            driver.wait(0.2f);
        }
        driver.tap("시작하기");
        driver.wait(0.5f);
        EXPECT_EQ(driver.isVisible("Btn_NoMarker"), c.buttonShows);
        EXPECT_EQ(driver.isVisible("Btn_Sphere_4"), !c.buttonShows);
    }
}

// The sun stands clear of the guide at the top, on the card and where the globe rests without it: off the card it lay
// over the guide's end on a wide laptop's screen.
TEST(M210001013, TheSunStandsClearOfTheGuide) {
    onEachScreen({{1366, 768}, {1024, 768}, {2960, 1440}, {1024, 600}}, [](Driver& driver, int, int) {
        driver.launch("m210001013");
        driver.tap("시작하기");
        for (const char* marker : {"EarthSystemCard", "-"}) {
            SCOPED_TRACE(marker);
            driver.marker(marker);
            driver.wait(4);
            const std::optional<Rect> sun = Sight::screenArea(*driver.find("Space"));
            const std::optional<Rect> guide = Sight::screenArea(*driver.find("Guide"));
            ASSERT_TRUE(sun && guide);
            EXPECT_FALSE(sun->overlaps(*guide));
        }
    });
}

// The globe's lands are continents on the ocean's face, within the air: they stood out of the ocean as lumps that ran
// past the edge of the air, as rocks stuck onto a blue ball, and the tree of the living world stood on the water. Each
// land's farthest point lies over the ocean's face and under the air's, and the tree's foot lies on a land.
TEST(M210001013, TheLandsLieOnTheOceanWithinTheAirAndTheTreeOnALand) {
    Driver driver;
    driver.launch("m210001013");
    driver.tap("시작하기");
    driver.marker("EarthSystemCard");
    driver.until("Globe");
    const auto ball = [&](const char* name) {
        Node& node = *driver.find(name);
        const float radius = node.get<MeshRenderer>()->localBounds().extents().x * node.worldScale().x;
        return std::pair{node.position(), radius};
    };
    const auto [middle, ocean] = ball("Ocean");
    const float air = ball("Air").second;
    const Vec3 foot = driver.find("Forest")->position();
    bool treeOnLand = false;
    for (int k = 0; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const auto [at, radius] = ball(formatText("Land_{0}", k).c_str());
        const float reach = distance(at, middle) + radius;
        EXPECT_GT(reach, ocean * 1.03f) << "the land does not show over the ocean";
        EXPECT_LT(reach, air * 0.95f) << "the land runs out of the air";
        treeOnLand = treeOnLand || std::abs(distance(foot, at) - radius) < radius * 0.05f;
    }
    EXPECT_TRUE(treeOnLand) << "the tree stands on the ocean";
}

}  // namespace vq::app::m210001013
