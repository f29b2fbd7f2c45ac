#include "frameworks/model_viewer/viewer_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/screens.h"

namespace vq::app::c000101007 {

using namespace model_viewer;

TEST(C000101007, TheShipTurnsGrowsAndResets) {
    Driver driver;
    viewSingleModel(driver, "c000101007");
    leave(driver);
}

TEST(C000101007, EnlargedWithoutItsMarkerTheShipKeepsItsSailsOnTheScreenAndItsWaterAboveTheHint) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int height) {
        driver.launch("c000101007");
        driver.tap("마커 없이 보기");
        driver.wait(3);
        driver.pinch(6);
        driver.wait(1);
        ASSERT_EQ(shownModel()->localScale().x, 1.5f);
        const auto seen = [](Vec3 point) { return Camera::main()->worldToScreen(shownModel()->toWorldPoint(point)); };
        for (const float x : {-0.25f, 0.3f})
            EXPECT_LT(seen({x, 1.4f, 0}).y, height - 8) << "a mast's top is off the screen";
        const std::optional<Rect> hint = Sight::screenArea(*driver.find("Hint"));
        ASSERT_TRUE(hint);
        EXPECT_GT(std::min(seen({0, 0, -0.8f}).y, seen({0, 0, 0.8f}).y), hint->max().y)
            << "the water's near edge lies under the hint";
    });
}

// The catalogue's first preview and its card draw the turtle ship on the sea, its roof set with spikes, the dragon's
// head at its bow, its sails, gun ports and oars, whole inside the card with its words on the tag, where a turtle stood
// for the ship.
TEST(C000101007, DrawsTheTurtleShipOnItsCardAndInItsFirstPreview) {
    Driver driver;
    expectDrawnPreviews(driver, "c000101007", 3, {{0, "거북선 돌려 보기"}});
    expectDrawnThumbnailNamed("Thumbnail/CO/c000101007", "거북선");
}

// The printed card and the guide that asks for it show the turtle ship on the sea, its spiked roof, dragon's head and
// sails, where a cartoon turtle stood for it.
TEST(C000101007, TheCardAndItsGuideShowTheShip) {
    model_viewer::expectTheCardAndItsGuideDraw("c000101007", "ship_picture",
                                               {Color::hex(0x9a6a3a), Color::hex(0x4c9be8)});
}

}  // namespace vq::app::c000101007
