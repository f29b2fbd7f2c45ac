#include "frameworks/ground_animals/ground_animal_scene.h"

#include "engine/xr/stereo.h"

namespace vq::app::ground_animals {

void FootMenu::lateUpdate() {
    constexpr float menuPitch = 70;  // degrees below the horizon
    const Ref<Camera> camera = Camera::main();
    const Node& eye = camera->node();
    if (modes_ && modes_->HmdMode == phase_scene::eHmdMode::Mode3D) {
        phase_scene::placeInHandheldView(node(), *camera);
        return;
    }
    const bool looksDown = eye.forward().y < -0.7f;
    if (!looksDown) node().setEuler({menuPitch, eye.euler().y, 0});
    // A unit away in a view of 60 degrees or more; a zoomed view sees it as far as makes it look as large, so that each
    // eye, which stands aside, still sees the whole row in its narrow view at letters as large.
    constexpr float usualHalfView = 30;
    const float away =
        std::max(1.0f, std::tan(toRadians(usualHalfView)) / std::tan(toRadians(camera->fieldOfView / 2)));
    node().setPosition(eye.position() + node().forward() * away);
    fit(*camera, away);
}

void FootMenu::fit(const Camera& camera, float away) {
    if (sceneScale_ <= 0) sceneScale_ = node().localScale().x;
    const Vec2 view = StereoView::eyeSize();
    if (view.y <= 0 || sceneScale_ <= 0) return;
    // How far the row reaches to either side of the menu's middle, in its own units: the buttons may run past its
    // rectangle.
    float reach = 0;
    for (const Ref<Node>& child : node().children()) {
        if (!child->activeInHierarchy() || !child->get<UiRect>()) continue;
        for (const Vec3 corner : UiRect::of(*child).worldCorners())
            reach = std::max(reach, std::abs(node().toLocalPoint(corner).x));
    }
    if (reach <= 0) return;
    // At `away` before the eyes, looked at, each eye sees as far to either side of the menu as half its view, less
    // the step that it stands aside; a margin keeps the row off the edges.
    constexpr float kept = 0.96f;
    const float half = std::tan(toRadians(camera.fieldOfView / 2)) * view.x / view.y * away;
    const float seen = (half - StereoView::eyeShift(camera)) * kept;
    const Node* parent = node().parentPointer();
    const float outer = parent ? std::abs(parent->worldScale().x) : 1;
    if (seen <= 0 || outer <= 0) return;
    // Farther away at the size that the scene gave it, it looks as large on the screen as in a usual view: grown with
    // the distance it stood twice as large in a zoomed view, over the buttons that stand low in that view.
    const float scale = std::min(sceneScale_, seen / reach / outer);
    if (std::abs(node().localScale().x - scale) > scale * 1e-4f) node().setLocalScale(Vec3::one * scale);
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
    float room = std::max(canvasWidth - 2 * margin, 1.0f);
    if (narrow_ && narrowWidth > 0 && !Stereo::isActive()) room = std::min(room, narrowWidth);
    if (shrinks) {
        const float width = rect.size().x;
        const float scale = width > room ? room / width : 1;
        if (std::abs(node().localScale().x - scale) > 1e-4f) node().setLocalScale(Vec3(scale, scale, 1));
    } else if (std::abs(rect.maxSize().x - room) > 0.5f) {
        rect.setMaxSize(Vec2(room, rect.maxSize().y));
    }
}

}  // namespace vq::app::ground_animals
