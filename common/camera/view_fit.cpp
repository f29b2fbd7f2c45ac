#include "common/camera/view_fit.h"

#include "engine/render/drawn_field.h"

namespace vq::app {

void ViewWidthFit::giveBack() {
    if (!based_) return;
    based_ = false;
    // Moved out with its pose kept, and not scaled since.
    const Vec3 now = node().worldScale();
    if (fitted_ != 1 && !keepsFit && (now - fittedWorldScale_).length() <= 1e-5f * fittedWorldScale_.length())
        node().setLocalScale(node().localScale() / fitted_);
    fitted_ = 1;
}

void ViewWidthFit::fit() {
    const Ref<Node> parent = node().parent();
    Ref<Camera> camera = mainView ? Camera::main()
                         : parent ? parent->getInParent<Camera>(Inactive::Include)
                                  : Ref<Camera>();
    for (int index = 0; !mainView && parent && !camera && index < parent->childCount(); ++index) {
        camera = parent->child(index)->get<Camera>();  // one that the rig carries beside it
    }
    if (!camera) return giveBack();
    // Whoever moves or scales the node lays it out anew: a move keeps the scale of the layout, and a scaling its place.
    if (!based_) {
        based_ = true;
        basePosition_ = fittedPosition_ = node().localPosition();
        baseScale_ = fittedScale_ = node().localScale();
        fitted_ = 1;
    }
    if (node().localPosition() != fittedPosition_) {
        basePosition_ = fittedPosition_ = node().localPosition();
        fitted_ = 1;
    }
    if (node().localScale() != fittedScale_) {
        baseScale_ = fittedScale_ = node().localScale();
        fitted_ = 1;
    }
    const float share = widthFit(*camera);
    fittedWorldScale_ = node().worldScale();
    if (share == fitted_) return;
    fitted_ = share;

    const Node& eye = camera->node();
    const Vec3 seen = eye.toLocalPoint(parent ? parent->toWorldPoint(basePosition_) : basePosition_);
    const Vec3 ahead = eye.toWorldPoint(Vec3(0, 0, depth < 0 ? seen.z : depth));
    const Vec3 pivot = parent ? parent->toLocalPoint(ahead) : ahead;
    fittedPosition_ = pivot + (basePosition_ - pivot) * share;
    fittedScale_ = baseScale_ * share;
    node().setLocalPosition(fittedPosition_);
    node().setLocalScale(fittedScale_);
    fittedWorldScale_ = node().worldScale();
}

void EyeWidthFit::lateUpdate() {
    const Ref<Camera> camera = Camera::main();
    const Ref<UiRect> rect = node().get<UiRect>();
    if (!Stereo::isActive() || !camera || !rect) {
        if (screenScale_) node().setLocalScale(*screenScale_);
        screenScale_.reset();
        fitted_ = 1;
        return;
    }
    // Scaled meanwhile by something else, it is laid out anew from that scale.
    if (!screenScale_ || node().localScale() != *screenScale_ * fitted_) {
        screenScale_ = node().localScale();
        fitted_ = 1;
    }
    const Ref<Node> parent = node().parent();
    const float parentScale = parent ? std::abs(parent->worldScale().x) : 1;
    const float width = rect->rect().width * std::abs(screenScale_->x) * parentScale;
    const float height = rect->rect().height * std::abs(screenScale_->y) * parentScale;
    const float distance = (node().position() - camera->node().position()).length();
    const float tall = 2 * distance * std::tan(toRadians(drawnFieldOfView(*camera)) / 2);
    const Frame frame = frameOf(*camera, *rect);
    float fit = frame.fits(1) ? 1 : frame.largest(0, 1);
    if (const float lowest = letters > 0 && fit >= 1 ? smallestLetters() : 0; lowest > 0 && tall > 0) {
        const float pixels = lowest * Stereo::eyeSize().y / tall;
        float grow = std::max(1.0f, letters / pixels);
        if (height > 0) grow = std::min(grow, tall * share / height);
        if (grow > 1 && width > 0 && !frame.fits(grow)) grow = frame.largest(1, grow);
        fit = std::max(1.0f, grow);
    }
    if (std::abs(fit - fitted_) < 1e-4f) return;
    fitted_ = fit;
    node().setLocalScale(*screenScale_ * fit);
}

// Each corner, seen through each eye, must lie within `share` of the eye's width about its middle. The eyes stand
// aside from the camera, so a board in the middle reaches further towards the inner edge of each; a board that leans
// to the line of sight, or stands above or below it, reaches further with its nearer edge.
bool EyeWidthFit::Frame::fits(float scale) const {
    for (const View& view : views) {
        for (const float aside : {-shift, shift}) {
            const Vec3 eye = from + view.right * aside;
            for (const Vec3& corner : corners) {
                const Vec3 way = middle + corner * scale - eye;
                const float depth = dot(way, view.ahead);
                if (depth <= 0 || std::abs(dot(way, view.right)) > room * depth) return false;
            }
        }
    }
    return true;
}

float EyeWidthFit::Frame::largest(float low, float high) const {
    for (int step = 0; step < 24; ++step) {
        const float middleScale = (low + high) / 2;
        (fits(middleScale) ? low : high) = middleScale;
    }
    return low;
}

// Faced from the camera, and turned to with the view level where the board then lies within the view's height.
EyeWidthFit::Frame EyeWidthFit::frameOf(const Camera& camera, UiRect& rect) const {
    Frame frame;
    frame.from = camera.node().position();
    frame.middle = node().position();
    frame.shift = StereoView::eyeShift(camera);
    const float halfHigh = toRadians(drawnFieldOfView(camera)) / 2;
    frame.room = std::tan(halfHigh) * camera.aspect() * share;
    const std::array<Vec3, 4> corners = rect.worldCorners();
    for (int index = 0; index < 4; ++index) frame.corners[index] = (corners[index] - frame.middle) / fitted_;
    const auto view = [](Vec3 ahead) { return View{ahead, cross(Vec3::up, ahead).normalized()}; };
    const Vec3 way = frame.middle - frame.from;
    if (way.length() < 1e-5f) return frame;
    frame.views.add(view(way.normalized()));
    const Vec3 level(way.x, 0, way.z);
    if (level.length() > 1e-5f && std::atan2(std::abs(way.y), level.length()) < halfHigh) {
        frame.views.add(view(level.normalized()));
    }
    return frame;
}

float EyeWidthFit::smallestLetters() const {
    float lowest = 0;
    for (const Ref<Text>& text : node().getAllInChildren<Text>()) {
        if (text->text().empty() || !text->enabled()) continue;
        const float size = text->layout().fontSize() * std::abs(text->node().worldScale().y) / fitted_;
        if (size > 0 && (lowest == 0 || size < lowest)) lowest = size;
    }
    return lowest;
}

}  // namespace vq::app
