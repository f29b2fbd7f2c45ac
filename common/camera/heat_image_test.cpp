/*
 * Renders a small scene through a heat camera into a texture and compares the pixels at the middle
 * of named nodes. The colours show that temperature counts and brightness does not; `levelOf` is
 * also asked directly where exact numbers matter. Each test steps the driver before it reads
 * pixels, because the texture holds only what was last drawn.
 */
#include "common/camera/heat_image.h"

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app {
namespace {

/// Along the heat colours (dark blue, magenta, yellow) red and green only grow.
float warmthSeen(Color pixel) { return pixel.r + pixel.g; }

/// Seen by a heat camera from the front: a pale cold block, a dark hot one and a warm one.
class HeatImageTest : public testing::Test {
protected:
    // The scale from 0 to 100 makes a level the temperature over 100, so the iron stands at 0.95.
    // The cup's temperature is on the parent and its cube on the child, which tests the climb in
    // `levelOf`.
    void SetUp() override {
        driver.scene(R"(
- Eye: {position: [0, 0, -5], Camera: {clear: Color, backgroundColor: "#000000", targetTexture: ~}, HeatImage: {coldest: 0, hottest: 100}}
- Ice: {shape: cube, size: 1, position: [-1.5, 0, 0], color: "#ffffff", Temperature: {celsius: 0}}
- Iron: {shape: cube, size: 1, position: [0, 0, 0], color: "#202020", Temperature: {celsius: 95}}
- Sign: {use: theme/world_canvas, position: [0, 1.5, 0], size: [100, 40], scale: 0.01, children: [{Face: {box: white, size: [100, 40]}}]}
- Cup: {position: [1.5, 0, 0], Temperature: {celsius: 50}, children: [{Tea: {shape: cube, size: 1, color: "#303030"}}]}
)");
        camera = driver.get<Camera>("Eye");
        camera->targetTexture = make<RenderTexture>(160, 90);
    }

    // Scales the viewport's 0..1 to the 160 by 90 texture: the iron, straight ahead, is read at
    // (80, 45). The node must exist and lie in view.
    Color pixelAt(const String& name) {
        const Vec3 at = camera->worldToViewport(driver.find(name)->position());
        return camera->targetTexture->pixel(int(at.x * 160), int(at.y * 90));
    }

    Driver driver;
    Ref<Camera> camera;
};

TEST_F(HeatImageTest, ShowsHeatAndNotBrightness) {
    driver.step();
    const Color ice = pixelAt("Ice"), iron = pixelAt("Iron"), tea = pixelAt("Tea");
    // Before the grain, the palette gives red plus green of about 1.85 at level 0.95, 0.95 at 0.5
    // and 0.1 at 0, so 0.3 leaves ample room.
    EXPECT_GT(warmthSeen(iron), warmthSeen(tea) + 0.3f) << "the hot iron reads hotter than the warm tea";
    EXPECT_GT(warmthSeen(tea), warmthSeen(ice) + 0.3f) << "a child takes its parent's temperature";
    EXPECT_LT(warmthSeen(ice), 0.3f) << "the pale ice is cold however bright it is";
    EXPECT_GT(ice.b, ice.r) << "cold is blue";
    EXPECT_GT(iron.g, 0.6f) << "near the top the colour turns yellow";

    // Now as cold as the ice, the iron could differ from it only by its own colour.
    driver.get<Temperature>("Iron")->celsius = 0;
    driver.get<HeatImage>("Eye")->setEnabled(false);
    driver.step();
    EXPECT_GT(warmthSeen(pixelAt("Ice")), warmthSeen(pixelAt("Iron"))) << "switched off, the camera shows the colours";
}

TEST_F(HeatImageTest, LeavesPanelsOutAndTakesTheRoomsTemperatureWhereThereIsNone) {
    driver.step();
    EXPECT_LT(warmthSeen(pixelAt("Sign")), 0.2f) << "the white panel is not in the heat image";
    Ref<Node> bare = Node::create("Bare");
    EXPECT_FLOAT_EQ(driver.get<HeatImage>("Eye")->levelOf(*bare), 0.2f) << "20 °C between 0 and 100";
    driver.get<Temperature>("Iron")->celsius = 400;
    EXPECT_FLOAT_EQ(driver.get<HeatImage>("Eye")->levelOf(*driver.find("Iron")), 1) << "beyond the scale: its end";
}

}  // namespace
}  // namespace vq::app
