/*
 * Plays through the two activities of the country-shape lesson as a pupil would, by taps, drags
 * and waits, and checks what is then on the screen. The fixture brings a newly launched lesson
 * past its map marker for each test. One test compares pairs of country shapes, the other sorts
 * icons into zones and then quits. Within a test the steps build on one another, so a new step has
 * to fit the screen the last one left.
 */
#include <gtest/gtest.h>

#include "lessons/e16/e162002074/fixtures/CountryShape/country_shape_lesson.h"
#include "tools/drive/driver.h"

// The earlier version of the lesson has no catalogue record: its scene is played from its folder.

namespace vq::app::CountryShape {
namespace {

class EarlierCountryShapes : public testing::Test {
protected:
    // The order follows the lesson: the map marker is shown once the prompt asks for it, and the
    // touch blocker has to be gone before a test taps anything.
    void SetUp() override {
        driver.launchFixture("lessons/e16/e162002074/fixtures/CountryShape");
        driver.until("카메라로 세계 지도 마커를 비춰 주세요", 10);
        driver.marker("WorldMap");
        driver.until("ButtonCountryCompare", 5);
        settle();
        touch = driver.get<TouchControll>("Touch");
    }

    /// Touches are blocked while the screen changes.
    void settle() {
        const Ref<Node> blocker = driver.find("CanvasNonTouch");
        driver.waitFor([&] { return !blocker->active(); }, "the end of the screen change", 3);
    }

    Driver driver;
    Ref<TouchControll> touch;
};

TEST_F(EarlierCountryShapes, TwoTappedMarkersLayTheirShapesOverEachOtherStartingWithKoreaAndChina) {
    driver.tap("ButtonCountryCompare");
    driver.until("Marker_11", 4);
    settle();
    EXPECT_FALSE(driver.isVisible("Marker_3")) << "the tutorial starts with Korea alone";
    driver.tap("Marker_11");
    EXPECT_FALSE(driver.isVisible("Marker_11"));
    driver.until("Marker_3", 1);
    driver.tap("Marker_3");
    EXPECT_TRUE(driver.isVisible("Cube_11") && driver.isVisible("Cube_3"));
    const Ref<ActionController> action = driver.get<ActionController>("Comparison");
    // Marker 11 was tapped first and 3 second, while further down 0 is tapped before 4. In both
    // cases the higher number is expected on top, so the order of tapping must not decide it.
    EXPECT_EQ(action->pieceBig, driver.find("Cube_11")) << "the later country of the table starts above";
    EXPECT_GT(driver.find("Cube_11")->localPosition().y, driver.find("Cube_3")->localPosition().y + 0.2f);
    driver.until("CanvasDialogue", 10);
    driver.until("ButtonAc1End", 10);
    EXPECT_FALSE(driver.isVisible("CanvasDialogue"));
    EXPECT_FALSE(driver.isVisible("Cube_11")) << "the shapes go and all the markers come back";
    EXPECT_TRUE(driver.isVisible("Marker_0"));

    driver.drag("Marker_1", "Marker_2");
    EXPECT_TRUE(driver.isVisible("Marker_1")) << "pressed on one marker and lifted on another: no tap";
    driver.tap("Marker_0");
    driver.tap("Marker_4");
    EXPECT_FALSE(driver.isVisible("Marker_7")) << "the markers hide while two shapes are compared";
    EXPECT_EQ(action->pieceBig, driver.find("Cube_4"));
    // The second comparison is sampled three times: which shape is on top at once, a height gap
    // under 0.1 after a second, and a gap over 0.2 when the button to compare again appears. A
    // change to the animation's timing can make the middle sample miss the moment when the shapes
    // lie together.
    driver.wait(1);
    EXPECT_LT(driver.find("Cube_4")->localPosition().y - driver.find("Cube_0")->localPosition().y, 0.1f)
        << "pulled together";
    driver.until("ButtonReCompare", 10);
    EXPECT_GT(driver.find("Cube_4")->localPosition().y - driver.find("Cube_0")->localPosition().y, 0.2f)
        << "and apart again";
    driver.tap("ButtonReCompare");
    EXPECT_FALSE(driver.isVisible("Cube_0"));
    EXPECT_TRUE(driver.isVisible("Marker_7"));

    driver.tap("ButtonAc1End");
    EXPECT_TRUE(driver.isVisible("Summary_12"));
    driver.tap("ButtonReturn");
    driver.until("ButtonShapeCompare", 4);
}

TEST_F(EarlierCountryShapes, DraggedIconsAreSortedIntoTheirZonesAndWrongOnesBounceBack) {
    driver.tap("활동2");
    driver.until("ButtonAdjacentSeas", 4);
    settle();
    EXPECT_FALSE(driver.get<StageMenu>("Bar")->listStageButton[1]->interactable) << "the current stage";
    EXPECT_FALSE(driver.isVisible("IconAdjacentSeas_0")) << "no icons before a tab is chosen";
    driver.tap("ButtonAdjacentSeas");
    EXPECT_EQ(driver.get<Text>("ButtonAdjacentSeas/Text")->color, Color(1, 1, 0, 1));
    driver.until("ColliderAdjacentSeas_3", 1);
    driver.drag("IconAdjacentSeas_0", "ColliderAdjacentSeas_3");
    driver.drag("IconAdjacentSeas_1", "ColliderAdjacentSeas_3");
    // The zone's label gathers the names in the order of dropping, each followed by three spaces,
    // so the last name has them too.
    EXPECT_EQ(driver.get<Text>("ColliderAdjacentSeas_3/Answers")->text(), "러시아   캐나다   ");
    EXPECT_FALSE(driver.isVisible("IconAdjacentSeas_0")) << "a placed icon stays off the map";
    driver.drag("IconAdjacentSeas_6", "ColliderAdjacentSeas_3");
    EXPECT_TRUE(driver.isVisible("IconAdjacentSeas_6")) << "India is not among the countries of many seas";
    driver.drag("IconAdjacentSeas_6", "ColliderAdjacentSeas_1");
    EXPECT_EQ(driver.get<Text>("ColliderAdjacentSeas_1/Answers")->text(), "인도   ");
    // Icons 0, 1 and 6 now lie in their zones. The wrong drop of icon 6 must not have been
    // counted, or this would be 4.
    EXPECT_EQ(touch->iAc2MarkerCountAdjacentSeas, 3);
    EXPECT_FALSE(driver.isVisible("ButtonNext"));

    driver.tap("ButtonBorderline");
    EXPECT_FALSE(driver.isVisible("ColliderAdjacentSeas_3"));
    // Icons and zones of this tab are spelled with "BorderLine", its button with "Borderline"; the
    // lookups here use each spelling as it stands.
    driver.drag("IconBorderLine_12", "ColliderBorderLine_1");
    EXPECT_EQ(driver.get<Text>("ColliderBorderLine_1/Answers")->text(), "바티칸 시국   ");

    driver.tap("ButtonQuit");
    driver.until("예", 2);
    driver.tap("예");
    driver.untilQuit(2);
}

}  // namespace
}  // namespace vq::app::CountryShape
