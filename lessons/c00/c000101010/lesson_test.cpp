#include "frameworks/model_viewer/viewer_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/screens.h"

namespace vq::app::c000101010 {

using namespace model_viewer;

TEST(C000101010, AFingerOnTheStoryDoesNotTurnTheGauge) {
    Driver driver;
    viewSingleModel(driver, "c000101010");
    driver.stroke("Story", {{-60, 40}, {-40, 40}});
    EXPECT_EQ(shownModel()->localEuler().y, 0);
    leave(driver);
}

TEST(C000101010, EnlargedWithoutItsMarkerTheGaugeKeepsItsMouthAndRulerOnTheScreen) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int height) {
        driver.launch("c000101010");
        driver.tap("마커 없이 보기");
        driver.wait(3);
        driver.pinch(6);
        driver.wait(1);
        ASSERT_EQ(shownModel()->localScale().x, 1.5f);
        const Vec3 ruler = Camera::main()->worldToScreen(shownModel()->toWorldPoint({0.06f, 1.6f, 0}));
        const Vec3 rim = Camera::main()->worldToScreen(shownModel()->toWorldPoint({0, 1.32f, 0.37f}));
        EXPECT_LT(ruler.y, height - 8) << "the ruler's top is off the screen";
        EXPECT_LT(rim.y, height - 8) << "the mouth is off the screen";
        const std::optional<Rect> hint = Sight::screenArea(*driver.find("Hint"));
        ASSERT_TRUE(hint);
        EXPECT_GT(Camera::main()->worldToScreen(shownModel()->toWorldPoint({0, 0, -0.5f})).y, hint->max().y)
            << "the stone's foot lies under the hint";
    });
}

// The catalogue's first preview and its card draw the banded iron gauge on its stone stand, rain water in its mouth
// and the ruler standing in it, whole inside the card with its words on the tag, where a rain cloud stood for the
// gauge; the second draws the gauge cut open, its water's depth read on the ruler, where a school ruler stood for it.
TEST(C000101010, DrawsTheGaugeOnItsCardAndInItsFirstTwoPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "c000101010", 3, {{0, "측우기 살펴보기"}, {1, ""}});
    expectDrawnThumbnailNamed("Thumbnail/CO/c000101010", "측우기");
}

// The printed card and the guide that asks for it show the banded iron gauge on its stone stand, where a rain cloud
// stood for it.
TEST(C000101010, TheCardAndItsGuideShowTheGauge) {
    model_viewer::expectTheCardAndItsGuideDraw("c000101010", "gauge_picture",
                                               {Color::hex(0x46524a), Color::hex(0x8d887e)});
}

}  // namespace vq::app::c000101010
