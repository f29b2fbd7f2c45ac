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
        resizeAll(sizeDeltaValue);
        co_await seconds(0.5f);
        resizeAll(originalValue);
        co_await seconds(0.5f);
    }
}

void Frax_JoysticEvent::JoystickEvent(Vec3 _inputVector) {
    if (!target) {
        const Ref<Camera> camera = Camera::main();
        if (!camera) return;
        target = Ref<Node>(&camera->node());
    }
    const float step = Time::delta() * speed;
    target->setEuler(target->euler() + Vec3(0, step * _inputVector.x, 0));
    target->setEuler(target->euler() + Vec3(-step * _inputVector.y, 0, 0));
}

}  // namespace vq::app::m211001051
