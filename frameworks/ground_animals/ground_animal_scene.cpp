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
    if (!looksDown || !yaw_) yaw_ = eye.euler().y;
    // A unit away in a view of 60 degrees or more; a zoomed view sees it as far as makes it look as large, so that each
    // eye, which stands aside, still sees the whole row in its narrow view at letters as large.
    constexpr float usualHalfView = 30;
    const float away =
        std::max(1.0f, std::tan(toRadians(usualHalfView)) / std::tan(toRadians(camera->fieldOfView / 2)));
    const auto place = [&](float pitch) {
        node().setEuler({pitch, *yaw_, 0});
        node().setPosition(eye.position() + node().forward() * away);
    };
    place(menuPitch);
    fit(*camera, away);
    // Each eye stands aside and sees what lies nearer or farther than the menu moved against it by as much at most.
    const float margin = StereoView::eyeShift(*camera) + 0.03f * away;
    const List<Ref<Button>> buttons = othersButtons(eye);
    if (buttons.empty() || !meets(buttons, eye.position(), menuPitch, away, margin)) return;
    constexpr float step = 2, nearest = 46, lowest = 88;
    for (float turn = step; menuPitch - turn >= nearest || menuPitch + turn <= lowest; turn += step) {
        for (const float pitch : {menuPitch + turn, menuPitch - turn}) {
            if (pitch < nearest || pitch > lowest || meets(buttons, eye.position(), pitch, away, margin)) continue;
            return place(pitch);
        }
    }
}

void HandheldText::show() {
    const Ref<Text> label = node().getInChildren<Text>(Inactive::Include);
    if (!label) return;
    if (!scenes_) scenes_ = label->text();
    if (!modes_) modes_ = findComponent<phase_scene::PelzoHmdModeSelection>(Inactive::Include);
    const bool onScreen = modes_ && modes_->HmdMode == phase_scene::eHmdMode::Mode3D;
    const String& wording = onScreen ? text : *scenes_;
    if (label->text() != wording) label->setText(wording);
}

List<Ref<Button>> FootMenu::othersButtons(const Node& view) {
    List<Ref<Button>> buttons;
    for (const Ref<Canvas>& canvas : Canvas::all()) {
        if (canvas->mode() != CanvasMode::World) continue;
        const Node& holder = canvas->node();
        const auto below = [&](const Node& root) {
            for (const Node* at = &holder; at; at = at->parentPointer())
                if (at == &root) return true;
            return false;
        };
        if (below(node()) || below(view)) continue;
        for (const Ref<Button>& button : holder.getAllInChildren<Button>())
            if (button->isUsable()) buttons.add(button);
    }
    return buttons;
}

bool FootMenu::meets(const List<Ref<Button>>& buttons, const Vec3& eye, float pitch, float away, float margin) {
    const Quat turn = Quat::euler(pitch, *yaw_, 0);
    const Vec3 forward = turn * Vec3::forward, right = turn * Vec3::right, up = turn * Vec3::up;
    // Where the menu's buttons lie in its plane, about its pivot, in world units.
    const float scale = std::abs(node().worldScale().x);
    constexpr float far = 1e9f;
    const auto grow = [](Vec2& low, Vec2& high, Vec2 point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    };
    Vec2 low(far, far), high(-far, -far);
    for (const Ref<Node>& child : node().children()) {
        if (!child->activeInHierarchy() || !child->get<UiRect>()) continue;
        for (const Vec3 corner : UiRect::of(*child).worldCorners()) {
            const Vec3 at = node().toLocalPoint(corner) * scale;
            grow(low, high, {at.x, at.y});
        }
    }
    if (low.x > high.x) return false;
    const Rect menu = Rect::between(low - Vec2(margin, margin), high + Vec2(margin, margin));
    for (const Ref<Button>& button : buttons) {
        // Seen from the eyes, in the menu's plane.
        Vec2 seenLow(far, far), seenHigh(-far, -far);
        bool before = true;
        for (const Vec3 corner : UiRect::of(button->node()).worldCorners()) {
            const Vec3 toward = corner - eye;
            const float depth = dot(toward, forward);
            if (depth < 0.01f) {
                before = false;
                break;
            }
            const Vec3 at = toward * (away / depth);
            grow(seenLow, seenHigh, {dot(at, right), dot(at, up)});
        }
        if (before && Rect::between(seenLow, seenHigh).overlaps(menu)) return true;
    }
    return false;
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
    const bool narrow = canvasWidth < narrowerThan, viewer = Stereo::isActive();
    if (narrow != narrow_ || viewer != viewer_ || (narrow && narrowFromMiddle)) {
        narrow_ = narrow;
        viewer_ = viewer;
        Vec2 offset = *offset_ + (narrow ? narrowOffset : Vec2());
        // The anchor's place, from the canvas's middle, is taken off again.
        if (narrow && narrowFromMiddle) offset.x = narrowOffset.x - (rect.anchor().min.x - 0.5f) * canvasWidth;
        if (viewer) offset += viewerOffset;
        if (offset != rect.offset()) rect.setOffset(offset);
    }
    float room = std::max(canvasWidth - 2 * margin, 1.0f);
    if (narrow_ && narrowWidth > 0 && (narrowInViewer || !Stereo::isActive())) room = std::min(room, narrowWidth);
    if (shrinks) {
        const float width = rect.size().x;
        const float scale = width > room ? room / width : 1;
        if (std::abs(node().localScale().x - scale) > 1e-4f) node().setLocalScale(Vec3(scale, scale, 1));
    } else if (std::abs(rect.maxSize().x - room) > 0.5f) {
        rect.setMaxSize(Vec2(room, rect.maxSize().y));
    }
}

}  // namespace vq::app::ground_animals
