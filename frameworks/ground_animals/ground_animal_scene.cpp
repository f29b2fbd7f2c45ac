#include "frameworks/ground_animals/ground_animal_scene.h"

namespace vq::app::ground_animals {

void FootMenu::lateUpdate() {
    constexpr float menuPitch = 70;  // degrees below the horizon
    const Node& eye = Camera::main()->node();
    const bool looksDown = eye.forward().y < -0.7f;
    if (!looksDown) node().setEuler({menuPitch, eye.euler().y, 0});
    node().setPosition(eye.position() + node().forward());
}

void ViewWidth::fit() {
    const Vec2 view = StereoView::eyeSize();
    if (view.y <= 0) return;
    UiRect& rect = UiRect::of(node());
    float width = rect.size().y * view.x / view.y;
    if (StereoView::enabled) {
        // Each eye stands aside from the camera and sees the canvas moved as far the other way, in its own plane.
        const Ref<Camera> camera = Camera::main();
        const float scale = std::abs(node().worldScale().x);
        if (camera && scale > 0) width -= 2 * StereoView::eyeShift(*camera) / scale;
    }
    if (std::abs(rect.size().x - width) > 0.5f) rect.setWidth(width);
}

}  // namespace vq::app::ground_animals
