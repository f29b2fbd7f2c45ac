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

void ViewFit::fit() {
    const Ref<Node> parent = node().parent();
    if (!parent) return;
    UiRect& rect = UiRect::of(node());
    if (!offset_) offset_ = rect.offset();
    const float canvasWidth = UiRect::of(*parent).size().x;
    if (const bool narrow = canvasWidth < narrowerThan; narrow != narrow_) {
        narrow_ = narrow;
        rect.setOffset(*offset_ + (narrow ? narrowOffset : Vec2()));
    }
    const float room = std::max(canvasWidth - 2 * margin, 1.0f);
    if (shrinks) {
        const float width = rect.size().x;
        const float scale = width > room ? room / width : 1;
        if (std::abs(node().localScale().x - scale) > 1e-4f) node().setLocalScale(Vec3(scale, scale, 1));
    } else if (std::abs(rect.maxSize().x - room) > 0.5f) {
        rect.setMaxSize(Vec2(room, rect.maxSize().y));
    }
}

}  // namespace vq::app::ground_animals
