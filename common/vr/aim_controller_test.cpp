#include <gtest/gtest.h>

#include "common/vr/aim_controller.h"
#include "tools/drive/driver.h"

namespace vq::app {
namespace {

/// A gaze from the origin, a ring to fill and one outlined button ahead.
class Aim : public testing::Test {
protected:
    void open(const String& options) {
        driver.scene(R"(
- Main Camera: {tag: MainCamera, Camera: {}}
- Gaze: {DummyCamera: {}}
- Aim:
    AudioSource: [{}, {}]
    AimController: {objAimForQAND: ~, objAimForYELT: Ring, aimAudioSource: ["Aim:AudioSource", "Aim:AudioSource#2"], )" +
                     options + R"(}
- UI: {use: theme/canvas, children: [{Ring: {size: [50, 50], Image: {fill: Radial, fillAmount: 0}}}]}
- Vase: {shape: cube, position: [0, 0, 5], collider: box, Outline: {enabled: false}, VRInteractionButton: {}}
)");
        driver.get<VRInteractionButton>("Vase")->Click.add([this] { ++clicks; });
    }
    void look(float yaw) {
        driver.find("Main Camera")->setRotation(Quat::euler(0, yaw, 0));
        driver.step();
        driver.step();
    }
    Ref<Outline> outline() { return driver.get<Outline>("Vase"); }

    Driver driver;
    int clicks = 0;
};

TEST_F(Aim, ADwellClicksOnceAndLookingAwayLeavesTheOutlineAsTheLessonAsks) {
    for (const bool staysYellow : {false, true}) {
        SCOPED_TRACE(staysYellow ? "stays yellow" : "switched off");
        clicks = 0;
        open(staysYellow ? "blinkSeconds: 1, outlineStaysYellow: true" : "");
        look(0);
        driver.step();
        EXPECT_TRUE(outline()->enabled()) << "the outline blinks from the second frame on";
        driver.wait(1.6f);
        EXPECT_EQ(clicks, 1);
        driver.wait(2);
        EXPECT_EQ(clicks, 1) << "a gaze button fires again only after the gaze left it";
        look(90);
        EXPECT_EQ(outline()->enabled(), staysYellow);
        if (staysYellow) EXPECT_EQ(outline()->color, Color::bytes(255, 255, 0));
        EXPECT_EQ(driver.get<Image>("Ring")->fillAmount(), 0);
    }
}

}  // namespace
}  // namespace vq::app
