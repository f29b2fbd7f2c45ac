/*
 * Drives three separate interface helpers: images that pulse in size, a hand picture that follows
 * a scene object, and a stick that turns a target. The first two start their routines when
 * enabled; the stick acts on each JoystickEvent call.
 */
#include "lessons/m21/m211001051/widgets.h"

namespace vq::app::m211001051 {

void Frax_ImgBlinking::onEnable() {
    if (!_isTutorial) run(coBlink());
}

void Frax_ImgBlinking::resizeAll(Vec2 to) {
    for (const Ref<Image>& image : blinkingIMG) {
        const Ref<UiRect> rect = image ? image->node().get<UiRect>() : Ref<UiRect>();
        if (!rect) continue;
        const Vec2 from = rect->size();
        tween::value(rect, Vec3(from.x, from.y, 0), Vec3(to.x, to.y, 0), 0.5f, [rect](Vec3 size) {
            rect->setSize(Vec2(size.x, size.y));
        }).ease(Ease::Linear);
    }
}

Routine Frax_ImgBlinking::coBlink() {
    for (int pulse = 0; pulse < 3; ++pulse) {
        // Each wait matches the half-second tween, so growing and shrinking follow one another;
        // three pulses take 3 seconds and end at originalValue.
        resizeAll(sizeDeltaValue);
        co_await seconds(0.5f);
        resizeAll(originalValue);
        co_await seconds(0.5f);
    }
}

void Frax_ClickInducing::onEnable() {
    isEnable = true;
    coSecondsClick = run(alternate());
}

void Frax_ClickInducing::onDisable() {
    isEnable = false;
    // Stopped by handle too, since alternate tests isEnable only once per full cycle; a quick
    // re-enable would otherwise leave two routines switching the pictures.
    coSecondsClick.stop();
}

void Frax_ClickInducing::physicsStep() {
    if (!mainCamera) mainCamera = Camera::main();
    if (!mainCamera || !target || !handImage) return;
    const Vec3 seen = mainCamera->worldToViewport(target->position());
    if (seen.z <= 0) return;  // behind the camera: the hand stays where it was
    const Vec3 screen = mainCamera->worldToScreen(target->position());
    const Ref<UiRect> rect = handImage->get<UiRect>();
    if (!rect) return;
    if (const std::optional<Vec3> onCanvas = rect->screenToWorld(Vec2(screen.x, screen.y), mainCamera)) {
        handImage->setPosition(*onCanvas);
    }
}

Routine Frax_ClickInducing::alternate() {
    if (hand.size() < 2) co_return;
    while (isEnable) {
        hand[0]->show();
        hand[1]->hide();
        co_await realSeconds(changeTime);
        hand[1]->show();
        hand[0]->hide();
        co_await realSeconds(changeTime);
    }
}

void Frax_JoysticEvent::JoystickEvent(Vec3 _inputVector) {
    if (!target) {
        const Ref<Camera> camera = Camera::main();
        if (!camera) return;
        target = Ref<Node>(&camera->node());
    }
    const float step = Time::delta() * speed;
    // Sideways input changes the y angle and upward input lowers the x angle; at speed 3, an input
    // of 1 over 0.02 s turns 0.06 degrees.
    target->setEuler(target->euler() + Vec3(0, step * _inputVector.x, 0));
    target->setEuler(target->euler() + Vec3(-step * _inputVector.y, 0, 0));
}

}  // namespace vq::app::m211001051
