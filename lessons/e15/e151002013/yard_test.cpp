#include <gtest/gtest.h>

#include "common/vr/menu_lesson_test.h"
#include "common/vr/player_controller.h"
#include "tools/drive/driver.h"

namespace vq::app::e151002013 {
namespace {

TEST(E151002013, AFingerDragsTheYardRoundAndTheExitLeaves) {
    Driver driver;
    driver.launch("e151002013");
    driver.untilHidden("BackPanel");
    driver.tap("3D로 보기");
    driver.untilHidden("Loading");
    driver.gaze("StartBtn");
    driver.wait(2);
    driver.until("School");
    const Ref<Node> view = driver.get<PlayerController>()->tfRotate;
    const float before = view->forward().x;
    driver.strokeAt(Vec2(640, 360), {Vec2(40, 0), Vec2(40, 0), Vec2(40, 0), Vec2(40, 0)});
    driver.wait(0.1f);
    EXPECT_LT(view->forward().x, before - 0.05f) << "a finger to the right turns the view to the left";
    driver.gaze("ExitBtn");
    driver.wait(2);
    driver.untilScene("Main", 5);
}

// The menu's home and exit buttons, which the viewer cut half away at each eye's side, stand whole in each eye, clear
// of the title and the start button.
class E151002013Menu : public VrMenuLessonTest {};

TEST_F(E151002013Menu, ItsHomeAndExitStandWholeInEachEye) { expectTheMenusSideButtonsWholeAndClear("e151002013", {}); }

}  // namespace
}  // namespace vq::app::e151002013
