/*
 * Tries out single features by hand: turning a node by finger, blinking an outline, switching the
 * viewer's mode and fading a material. The components work independently and share no state.
 */
#include "common/development/trial_components.h"

#include "common/ui/outline_blink.h"

namespace vq::app {

void TestZoomAndRot::update() {
    if (Input::touchCount() != 1) return;
    if (Input::mouseDown()) draggedAt_ = Input::mousePosition();
    if (Input::mouseUp()) draggedAt_.reset();
    if (!draggedAt_) return;
    // std::exchange stores the new position and yields the old one, so travel covers one frame
    // only and is zero in the frame of the press. A finger going from x 100 to 110 gives 10, a
    // turn of 2 degrees at the default speed of 0.2.
    const Vec2 travel = Input::mousePosition() - std::exchange(*draggedAt_, Input::mousePosition());
    Player->rotateAround(CameraTarget->position(), Vec3::up, travel.x * perspectiveRotSpeed);
    Player->rotateAround(CameraTarget->position(), Vec3::right, -travel.y * perspectiveRotSpeed);
    logInfo("MouseOffset : {0}", travel);
}

void OutlineTestManager::onGui() {
    if (Gui::button({0, 0, 200, 150}, "블링크 활성화")) {
        sequence.kill();
        sequence = Extensions::DOBlink(objTarget_00, 0.75f);
    }
    if (Gui::button({0, 150, 200, 150}, "블링크 비활성화")) {
        sequence.kill();
        Extensions::DOBlinkKill(objTarget_00);
    }
}

void NewBehaviourScript::update() {
    if (Input::keyUp(Key::A)) Ar::setMode(ViewMode::ViewerAr);
    if (Input::keyUp(Key::V)) Ar::setMode(ViewMode::ViewerVr);
}

void SwayleRe::update() {
    if (!Input::keyDown(Key::G) && !Input::keyDown(Key::H)) return;
    const Color goal = Color::white.withAlpha(Input::keyDown(Key::G) ? 1 : 0);
    tween::color(node().get<Renderer>()->material(), goal, 1).ease(Ease::Linear);
}

}  // namespace vq::app
