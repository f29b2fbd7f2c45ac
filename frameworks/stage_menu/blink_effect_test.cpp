#include <gtest/gtest.h>

#include "frameworks/stage_menu/blink_effect.h"
#include "tools/drive/driver.h"

namespace vq::app::stage_menu {
namespace {

// The pink form dims an image by half its alpha, and a reset gives back the colour it woke with.
TEST(BlinkEffect, APinkImageDimsByHalfAndResetsToItsColour) {
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - Hint: {size: [100, 100], box: "#ff0000/0.9", BlinkEffect: {pinkHighlight: true, blinks: 1}}
)",
                 {"stage_menu"});
    const Ref<BlinkEffect> blink = driver.get<BlinkEffect>("Hint");
    const Ref<Image> image = driver.get<Image>("Hint");
    blink->blinkStart = true;
    driver.wait(0.1f);
    EXPECT_NEAR(image->color.a, 0.4f, 1e-4f);
    blink->BlinkReset();
    EXPECT_EQ(image->color, Color(1, 0, 0, 0.9f));
}

}  // namespace
}  // namespace vq::app::stage_menu
