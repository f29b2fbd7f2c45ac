/*
 * Draws on a pad with simulated fingers and reads the ink back from its picture. The sheet is 400
 * by 200 with a resolution of 400, so the picture has one pixel per unit and offsets from
 * bottomLeft also serve as pixel coordinates. The tests use the pictures and corners that SetUp
 * gathers once the scene is built.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tools/drive/driver.h"

namespace vq {
namespace {

class DrawingPadTest : public testing::Test {
protected:
    void SetUp() override {
        driver.scene(R"yaml(
- UI:
    Canvas: {}
    children:
      - Sheet:
          size: [400, 200]
          RawImage: {color: white}
          DrawingPad: {lineWidth: 10, resolution: 400, alsoShownOn: Copy}
      - Copy: {size: [200, 100], anchor: top-right, RawImage: {}}
      - Outside: {box: white, size: [100, 100], anchor: bottom-left}
)yaml");
        pad = driver.get<DrawingPad>();
        // Read after the pad has woken, since that is when it puts its own texture into the image.
        picture = driver.get<RawImage>("Sheet")->texture;
        const auto corners = driver.get<UiRect>("Sheet")->worldCorners();
        bottomLeft = Vec2(corners[0].x, corners[0].y);
    }

    /// How much ink lies on the picture at a point of the sheet, in its pixels from the bottom left.
    float inkAt(int x, int y) { return picture->pixels().pixel(x, y).a; }

    Driver driver;
    Ref<DrawingPad> pad;
    Shared<Texture> picture;
    Vec2 bottomLeft;
};

TEST_F(DrawingPadTest, AFingerDrawsAStrokeWhereItSlidesAndClearTakesItAway) {
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 400);
    ASSERT_EQ(picture->height(), 200);
    driver.strokeAt(bottomLeft + Vec2(50, 100), {Vec2(300, 0)});
    EXPECT_GT(inkAt(50, 100), 0.9f);
    EXPECT_GT(inkAt(200, 100), 0.9f) << "the stroke is a line, not dabs at its ends";
    // The middle of this pixel is 3.5 above the line, within the radius of 5 that a width of 10
    // gives.
    EXPECT_GT(inkAt(349, 103), 0.5f);
    EXPECT_EQ(inkAt(200, 120), 0) << "the line is as wide as asked";
    EXPECT_EQ(inkAt(20, 100), 0);

    driver.strokeAt(driver.find("Outside")->get<UiRect>()->worldCenter().xy(), {Vec2(0, 300)});
    EXPECT_EQ(inkAt(50, 150), 0) << "a stroke that starts off the pad draws nothing";

    EXPECT_EQ(driver.get<RawImage>("Copy")->texture, picture) << "the copy shows the same strokes";
    pad->clear();
    EXPECT_EQ(inkAt(200, 100), 0);
}

TEST_F(DrawingPadTest, ItCanDrawOnlyWhileAPointerIsOverIt) {
    const Vec2 middle = bottomLeft + Vec2(200, 100);
    EXPECT_FALSE(pad->canDraw);
    InputFeed::press(0, middle);
    driver.wait(0.1f);
    EXPECT_TRUE(pad->canDraw);
    InputFeed::move(0, bottomLeft + Vec2(-50, 100));
    driver.wait(0.1f);
    EXPECT_FALSE(pad->canDraw) << "the finger slid off";
    InputFeed::move(0, middle);
    driver.wait(0.1f);
    EXPECT_TRUE(pad->canDraw);
    InputFeed::release(0, middle);
    driver.wait(0.1f);
    EXPECT_FALSE(pad->canDraw);

    InputFeed::press(0, middle);
    driver.wait(0.1f);
    // The finger is still down here, so it is the switching off that has to reset canDraw. There
    // is no wait before the check, as the next frame could let the same finger enter again.
    driver.find("Sheet")->setActive(false);
    driver.find("Sheet")->setActive(true);
    EXPECT_FALSE(pad->canDraw) << "a pad switched off forgets the finger";
    InputFeed::release(0, middle);
    driver.wait(0.1f);
}

}  // namespace
}  // namespace vq
