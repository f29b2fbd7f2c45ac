/*
 * Watches the pitch of the viewer's head and starts a fade when it crosses an angle. The menu is
 * placed once, as it opens, and does not follow the head afterwards. While a fade runs, the pitch
 * is ignored, so update cannot start a second one on top of it.
 */
#include "frameworks/vr_interaction/menu_canvas.h"

namespace vq::app::vr_interaction {

void TiltMenu::update() {
    if (isChange) return;
    const Ref<Node> head = viewer();
    const float pitch = head->localEuler().x;
    const bool opensDownwards = ShowAngle >= 0;
    if (isShow) {
        // The gap between the two angles stops flicker: with 55 and 45, the menu opens at 56,
        // stays at 50 and closes at 44.
        if (opensDownwards ? pitch < HideAngle : pitch > -HideAngle) {
            isShow = false;
            Hide();
        }
    } else if (opensDownwards ? pitch > ShowAngle && pitch < 90 : pitch < -ShowAngle) {
        isShow = true;
        node().setPosition(head->toWorldPoint({0, 0, showDistance}));
        node().lookAt(head->position());
        Show();
    }
}

void TiltMenu::Show() {
    logInfo("MenuCanvasShow!!!");
    run(fade(true));
}

void TiltMenu::OnOff(bool isOn) {
    enableColliders(isOn);
    setAlpha(isOn ? 1 : 0);
}

Routine TiltMenu::fade(bool isIn) {
    isChange = true;
    if (!isIn) enableColliders(false);
    const float duration = isIn ? showDuration : hideDuration;
    for (float done = 0; done < 1;) {
        // A duration of zero finishes in a single step instead of dividing by zero.
        done += duration > 0 ? fadeStep() / duration : 1;
        setAlpha(isIn ? done : 1 - done);
        co_await nextFrame();
    }
    if (isIn) enableColliders(true);
    isChange = false;
}

void TiltMenu::setAlpha(float alpha) {
    for (const Ref<Image>& image : images) image->setAlpha(alpha);
    for (const Ref<Text>& text : texts) text->setAlpha(alpha);
}

void TiltMenu::enableColliders(bool isOn) {
    for (const Ref<Collider>& collider : colliders) collider->setEnabled(isOn);
}

void UIMenuCanvas::wake() {
    ShowAngle = 55;
    HideAngle = 45;
    OnOff(false);
}

void UIMenuCanvasV2::wake() {
    if (!cameraForceName.empty()) uiCam = findNode(cameraForceName)->get<Camera>();
    if (!transformForceName.empty()) uiCamTrans = findNode(transformForceName);
    // A camera wins over a viewer found by name.
    if (uiCam) uiCamTrans = &uiCam->node();
    OnOff(false);
}

}  // namespace vq::app::vr_interaction
