/*
 * Works out where each rectangle lies within the one above it, and runs pending layouts in order.
 * Setters of anchors and sizes go on to `reshape`, which places the rectangle and those below it
 * and queues the topmost layout that it is part of. `layOutAll` goes down from the queued ones,
 * along x and then along y, as heights can depend on widths. A node position written by other code
 * is noticed by comparison with `placedAt_` and taken over. Screen points are answered by meeting
 * a camera's ray with the rectangle's plane.
 */
#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/frame_hook.h"
#include "engine/render/camera.h"
#include "engine/scene/shorthand.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/raycast_number.h"

namespace vq {

VQ_SHORTHAND(anchor, UiRect, anchor)
VQ_SHORTHAND(size, UiRect, size)
VQ_SHORTHAND(margin, UiRect, margin)
VQ_SHORTHAND(offset, UiRect, offset)
VQ_SHORTHAND(maxSize, UiRect, maxSize)
VQ_SHORTHAND(pivot, UiRect, pivot)

namespace {

// Shared by all rectangles. `count` goes up with each call of `layOut`, so a rectangle laid out
// along both axes adds two.
struct LayoutState {
    std::vector<Ref<UiRect>> pending;
    bool busy = false;
    size_t count = 0;
};

LayoutState& layoutState() {
    static auto* state = new LayoutState;  // outlives every scene
    return *state;
}

Vec2 flatPosition(const Node& node) { return node.localPosition().xy(); }
// A limit of 0 or less is none: a length of 300 stays 300 with limit 0 and becomes 200 with limit
// 200.
float limited(float length, float limit) { return limit > 0 ? std::min(length, limit) : length; }

const FrameHook layoutHook(Stage::Layout, [] { Canvas::forceUpdate(); });

/// How screen points are read now: -1 as each canvas reads them, 0 as seen from between the eyes, 1 as touches.
int pointsRead = -1;

/// The camera's ray through the point, a touch's or not. Within one raycast nothing moves, and every rectangle that a
/// raycaster tests asks for the ray through the same point of the same camera: it is worked out once for the raycast.
Ray rayThrough(const Camera& camera, Vec2 screenPoint, bool touched) {
    struct Kept {
        uint64_t raycast = 0;
        const Camera* camera = nullptr;
        Vec2 point;
        bool touched = false;
        Ray ray;
    };
    static Kept kept;
    const auto make = [&] { return touched ? camera.touchRay(screenPoint) : camera.screenRay(screenPoint); };
    const uint64_t raycast = currentRaycast();
    // `kept` starts with number 0 too, so 0 must not count as a match; the ray is then made afresh
    // and not kept.
    if (raycast == 0) return make();
    if (kept.raycast != raycast || kept.camera != &camera || kept.touched != touched ||
        std::memcmp(&kept.point, &screenPoint, sizeof screenPoint))
        kept = {raycast, &camera, screenPoint, touched, make()};
    return kept.ray;
}

}  // namespace

UiRect& UiRect::of(Node& node) { return *node.getOrAdd<UiRect>(); }

void UiRect::onEnable() {
    // A node that its layout places, moved while it was away, goes back to its place.
    const bool moved = placed_ && flatPosition(node()) != placedAt_;
    place();
    if (moved && Layout::above(node())) invalidatePlace();
    noteShown();
}

void UiRect::noteShown() {
    // Below a node that comes or goes, each rectangle keeps its place; only the layout that holds that node changes.
    if (std::exchange(wasActive_, node().active()) != node().active()) invalidatePlace();
}

void UiRect::onCloned(const Component& original) {
    // Copies the state part alone. The flags, the areas last laid out and the kept facing go on
    // describing this rectangle, not the original.
    static_cast<UiRectState&>(*this) = static_cast<const UiRect&>(original);
}

// Geometry

Rect UiRect::area() const { return Rect(-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y); }

Rect UiRect::rect() {
    if (!placed_) place();
    // Returns at once during a layout pass, so a caller within one gets the area as far as it is
    // worked out by then.
    layOutAll();
    return area();
}

/// A plain node hands on the rectangle that it lies in.
Rect UiRect::parentArea() const {
    for (Ref<Node> above = node().parent(); above; above = above->parent()) {
        if (Ref<UiRect> rect = above->get<UiRect>()) {
            if (!rect->placed_) rect->place();
            return rect->area();
        }
    }
    // With no rectangle above, all anchors fall on the origin and the size is `sizeDelta_` alone,
    // up to the maximum.
    return Rect(0, 0, 0, 0);
}

Vec2 UiRect::anchorPoint(Rect parent) const {
    // With anchors at 0 and 1, a pivot of 0.25 and a parent from -100 to 100, the point along x is
    // -100 + 200 * 0.25 = -50.
    const Vec2 fraction = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.min() + parent.size() * fraction;
}

std::array<Vec3, 4> UiRect::worldCorners() {
    const Rect box = rect();
    const Mat4 toWorld = node().worldMatrix();
    const auto corner = [&](float x, float y) {
        return toWorld.transformPoint(Vec3(box.x + x * box.width, box.y + y * box.height, 0));
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Vec3 UiRect::worldCenter() {
    const auto corners = worldCorners();
    return (corners[0] + corners[2]) / 2;
}

bool UiRect::liesNear(Vec3 point, float margin) {
    const std::array<Vec3, 4> corners = worldCorners();
    const Vec3 across = corners[3] - corners[0], up = corners[1] - corners[0], to = point - corners[0];
    const float width = across.length(), height = up.length();
    if (width <= 0 || height <= 0) return false;
    // Dividing by the side's length gives world units, so `margin` means the same distance however
    // the node is scaled.
    const float x = dot(to, across) / width, y = dot(to, up) / height;
    return x > -margin && x < width + margin && y > -margin && y < height + margin;
}

const UiRect::Facing& UiRect::facing() {
    const uint32_t transform = node().transformVersion();
    // `holds` covers the first call, when the initial 0 in `transform` could equal the node's
    // version.
    if (facing_.holds && facing_.transform == transform) return facing_;
    const Mat4& toWorld = node().worldMatrix();
    // Measured along the node's own axes, so that a z scale of 0 does no harm.
    const Vec3 right = toWorld.transformVector(Vec3(1, 0, 0));
    const Vec3 up = toWorld.transformVector(Vec3(0, 1, 0));
    const Vec3 normal = cross(right, up);
    facing_ = {transform, true, node().position(), node().forward(), right, up, normal, dot(normal, normal)};
    return facing_;
}

TouchedPoints::TouchedPoints(bool touched) : outer_(std::exchange(pointsRead, touched ? 1 : 0)) {}

TouchedPoints::~TouchedPoints() { pointsRead = outer_; }

bool TouchedPoints::areTouched(Node& node, const Camera& camera) {
    if (pointsRead >= 0) return pointsRead == 1;
    const Ref<Canvas> canvas = Canvas::of(node);
    return canvas && canvas->root().mode() == CanvasMode::Camera && canvas->eventCamera().pointer() == &camera;
}

std::optional<Vec3> UiRect::screenToWorld(Vec2 screenPoint, Ref<Camera> camera) {
    // Pending layout may still move the node, so it has to be done before the plane is read.
    layOutAll();
    const Facing& at = facing();
    // In the viewer a touch meets what the eye under it shows, and that eye stands aside.
    const Ray ray =
        camera ? rayThrough(*camera, screenPoint, StereoView::enabled && TouchedPoints::areTouched(node(), *camera))
               : Ray(Vec3(screenPoint.x, screenPoint.y, 0), Vec3(0, 0, 1));
    const float approach = dot(at.forward, ray.direction);
    // A ray that runs along the plane does not meet it, and dividing by so small a number would
    // throw the point far off.
    if (std::abs(approach) < 1e-6f) return {};
    const float distance = dot(at.forward, at.position - ray.origin) / approach;
    // What lies behind a camera is not met. Without one the ray starts at z 0 and the rectangle
    // may lie on either side, so a negative distance counts.
    if (camera && distance < 0) return {};
    return ray.origin + ray.direction * distance;
}

std::optional<Vec2> UiRect::screenToLocal(Vec2 screenPoint, Ref<Camera> camera) {
    const std::optional<Vec3> world = screenToWorld(screenPoint, camera);
    if (!world) return {};
    const Facing& at = facing();
    if (at.squaredArea <= 0) return {};
    const Vec3 reach = *world - at.position;
    // Solves reach = x * right + y * up, also for scaled or skewed axes. With right (2, 0, 0) and
    // up (0, 1, 0) the normal is (0, 0, 2) and the squared area 4; a reach of (3, 0, 0) gives x =
    // 6 / 4 = 1.5.
    return Vec2(dot(cross(reach, at.up), at.normal), dot(cross(at.right, reach), at.normal)) / at.squaredArea;
}

bool UiRect::containsScreenPoint(Vec2 screenPoint, Ref<Camera> camera) {
    const std::optional<Vec2> local = screenToLocal(screenPoint, camera);
    return local && rect().contains(*local);
}

// Placing

Vec2 UiRect::anchoredPosition() const {
    const Vec2 position = flatPosition(node());
    if (coversScreen_) return position;
    // Answers as the first `place` will, which adds the node's position from the scene to the
    // offset.
    if (!placed_) return anchoredPosition_ + position;
    if (position == placedAt_) return anchoredPosition_;
    // Other code moved the node: with the anchor point at 50, a node now at 80 has an anchored
    // position of 30. Under a new parent the kept anchor point no longer applies and is worked out
    // again.
    return position - (placedIn_ == node().parent() ? placedFrom_ : anchorPoint(parentArea()));
}

void UiRect::adoptNodePosition() {
    if (!placed_) return;
    // Read before `placedAt_` is overwritten, as the difference between the two is what shows that
    // the node was moved.
    anchoredPosition_ = anchoredPosition();
    placedAt_ = flatPosition(node());
}

void UiRect::place() {
    if (!std::exchange(placed_, true)) {
        // A position from scene data counts as an offset.
        placedAt_ = flatPosition(node());
        offset_ += placedAt_;
        anchoredPosition_ += placedAt_;
    }
    adoptNodePosition();
    // Set only after `adoptNodePosition`, which needs the former parent to choose the anchor
    // point.
    placedIn_ = node().parent();
    if (coversScreen_) return;
    const Rect parent = parentArea();
    // In a parent 400 wide, anchors at 0 and 1 with a delta of -40 give 360; a maximum of 300 then
    // cuts that to 300.
    size_ = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    size_ = Vec2(limited(size_.x, maxSize_.x), limited(size_.y, maxSize_.y));
    placedFrom_ = anchorPoint(parent);
    const Vec2 position = placedFrom_ + anchoredPosition_;
    if (position == placedAt_) return;
    placedAt_ = position;
    node().setLocalPosition(Vec3(position.x, position.y, node().localPosition().z));
}

void UiRect::placeBelow(Node& node) {
    // Goes from the top down, as `place` reads the area of the rectangle above.
    for (Ref<Node> child : node.children()) {
        if (Ref<UiRect> rect = child->get<UiRect>()) rect->place();
        placeBelow(*child);
    }
}

void UiRect::reshape() {
    // While a scene or a clone is being filled in, the order of the fields must not matter.
    if (placed_) {
        place();
        placeBelow(node());
    }
    invalidate();
}

void UiRect::coverScreen(Vec2 size) {
    if (coversScreen_ && size == size_) return;
    coversScreen_ = anchored_ = true;
    anchorMin_ = anchorMax_ = pivot_ = Vec2(0.5f, 0.5f);
    size_ = sizeDelta_ = ownSize_ = size;
    fit_ = Axes::None;
    // Counts as placed from here on, so that `place` does not take the node's position for an
    // offset from scene data.
    placed_ = true;
    reshape();
}

void UiRect::centreUnlessAnchored() {
    // Anchors that nobody chose stretch from 0 to 1, where a size of its own would have no effect.
    if (!anchored_) anchorMin_ = anchorMax_ = Vec2(0.5f, 0.5f);
    anchored_ = true;
}

void UiRect::applyShortForms() {
    // Settles a move by other code first. Otherwise `place` would still find the node away from
    // `placedAt_` and replace the position worked out below with the moved one.
    adoptNodePosition();
    for (Axis axis : {AxisX, AxisY}) {
        const float share = stretches(axis) ? pivot_[axis] : anchorMin_[axis];
        sizeDelta_[axis] = stretches(axis) ? -margin_.sum(axis) : ownSize_[axis];
        // Stretched, with margins 10 and 30 and pivot 0.5, the delta is -40 and the position 5 -
        // 15 = -10: in a parent 200 wide the rectangle runs from 10 to 170. With both anchors at 1
        // the share is 1, so only the high margin counts, and pushes it inwards.
        anchoredPosition_[axis] = offset_[axis] + margin_.low(axis) * (1 - share) - margin_.high(axis) * share;
    }
    reshape();
}

void UiRect::setAnchor(Anchor anchor) {
    anchorMin_ = anchor.min;
    anchorMax_ = anchor.max;
    if (!pivoted_) pivot_ = anchor.pivot;
    anchored_ = true;
    applyShortForms();
}

void UiRect::setSize(Vec2 size) {
    centreUnlessAnchored();
    ownSize_ = size;
    fit_ = axesOf(size.x == 0, size.y == 0);
    applyShortForms();
}

void UiRect::setMargin(Edges margin) {
    margin_ = margin;
    applyShortForms();
}

void UiRect::setOffset(Vec2 offset) {
    offset_ = offset;
    applyShortForms();
}

void UiRect::setMaxSize(Vec2 size) {
    maxSize_ = size;
    reshape();
}

void UiRect::setFit(Axes axes) {
    fit_ = axes;
    invalidate();
}

void UiRect::setAnchorMin(Vec2 fraction) {
    // The first call goes through even with the value already there, since it marks the anchors as
    // chosen.
    if (anchored_ && fraction == anchorMin_) return;
    anchorMin_ = fraction;
    anchored_ = true;
    reshape();
}

void UiRect::setAnchorMax(Vec2 fraction) {
    if (anchored_ && fraction == anchorMax_) return;
    anchorMax_ = fraction;
    anchored_ = true;
    reshape();
}

void UiRect::setPivot(Vec2 fraction) {
    pivot_ = fraction;
    pivoted_ = true;
    reshape();
}

void UiRect::setAnchoredPosition(Vec2 position) {
    // Without this, `place` would take a move by other code for the wanted position and drop the
    // new one.
    adoptNodePosition();
    anchoredPosition_ = position;
    if (placed_) place();
}

void UiRect::setSizeDelta(Vec2 delta) {
    centreUnlessAnchored();
    for (Axis axis : {AxisX, AxisY}) {
        // A length that stays the same keeps its fit: going from (100, 40) to (120, 40), only x
        // stops following the content.
        if (delta[axis] == sizeDelta_[axis]) continue;
        sizeDelta_[axis] = ownSize_[axis] = delta[axis];
        fit_ = Axes(int(fit_) & ~(1 << axis));
    }
    reshape();
}

void UiRect::setLength(Axis axis, float length) {
    centreUnlessAnchored();
    const float span = parentArea().size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    // In a parent 400 wide with anchors at 0.25 and 0.75 the span is 200, so a length of 250 needs
    // a delta of 50.
    sizeDelta_[axis] = length - span;
    ownSize_[axis] = length;
    fit_ = Axes(int(fit_) & ~(1 << axis));
    reshape();
}

Vec2 UiRect::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vec2 UiRect::offsetMax() const { return offsetMin() + sizeDelta_; }

void UiRect::setOffsetMin(Vec2 offset) {
    // Set before `setSizeDelta`, which would otherwise move the anchors to the centre.
    anchored_ = true;
    setSizeDelta(offsetMax() - offset);
    setAnchoredPosition(offset + sizeDelta_ * pivot_);
}

void UiRect::setOffsetMax(Vec2 offset) {
    // Kept beforehand, as `setSizeDelta` changes the delta from which the corner is worked out.
    const Vec2 corner = offsetMin();
    anchored_ = true;
    setSizeDelta(offset - corner);
    setAnchoredPosition(corner + sizeDelta_ * pivot_);
}

// Laying out

void UiRect::invalidate() {
    // Requests made during a pass are dropped, so that what the pass itself changes does not queue
    // another one.
    if (layoutState().busy) return;
    stale_ = true;
    invalidatePlace();
}

void UiRect::invalidatePlace() {
    if (layoutState().busy) return;
    // The layouts that place one another lie on the way up, so a layout pass from the top finds the stale ones.
    UiRect* top = this;
    while (Ref<Layout> layout = Layout::above(top->node())) {
        Ref<UiRect> above = layout->node().get<UiRect>();
        if (!above) break;
        top = &*above;
        top->staleBelow_ = true;
    }
    // However many rectangles below one top change before the next pass, the flag lets it into the
    // queue once.
    if (!std::exchange(top->pending_, true)) layoutState().pending.push_back(top);
}

void UiRect::layOutAll() {
    LayoutState& state = layoutState();
    if (state.busy || state.pending.empty()) return;
    // Clears the flag on every way out, exceptions included; if it stayed set, no later layout
    // would run.
    struct Busy {
        bool& flag;
        ~Busy() { flag = false; }
    } busy{state.busy = true};

    for (Ref<UiRect> rect : std::exchange(state.pending, {})) {
        // The rectangle may be gone, or already laid out on the way down from an earlier one,
        // which cleared its flag.
        if (!rect || !rect->pending_) continue;
        rect->layOut(AxisX);
        rect->layOut(AxisY);
    }
}

size_t UiRect::layoutCount() { return layoutState().count; }

void UiRect::layOut(Axis axis) {
    pending_ = false;
    ++layoutState().count;
    // The order matters: fitting writes `sizeDelta_`, `place` turns that into `size_`, and only
    // then is there an area to arrange children in.
    if (!coversScreen_) fitOwnLength(axis);
    place();
    const Ref<Layout> layout = node().get<Layout>();
    const bool arranges = layout && layout->enabled();
    if (arranges) {
        layout->arrangeChildren(axis);
        // Now the layout knows which of its children are switched on, also those switched while it was away.
        for (Node* child : node().childPointers()) {
            if (Ref<UiRect> rect = child->get<UiRect>()) rect->wasActive_ = child->active();
        }
    }
    // Children that only their anchors place come out as they are while the area that they lie in stays the same.
    const Rect own = area();
    // `laidOutArea_` starts out equal to no area, so the first pass along each axis goes down to
    // the children.
    const bool descends = arranges || staleBelow_ || !(own == laidOutArea_[axis]);
    if (descends) {
        laidOutArea_[axis] = own;
        layOutBelow(node(), axis, own);
    }
    // What was laid out along x is so along y too: until then its height came from its parent's height of before.
    if (axis == AxisX) {
        stale_ = true;
        staleBelow_ = staleBelow_ || descends;
    } else {
        // Cleared only after y, since the marks left by x are what bring the second pass down
        // here.
        stale_ = staleBelow_ = false;
    }
}

void UiRect::layOutBelow(Node& node, Axis axis, Rect area) {
    // By index rather than over a copy: a catalogue's grid has thousands of rectangles, laid out on every change.
    for (int index = 0; index < node.childCount(); ++index) {
        const Ref<Node> child = node.child(index);
        if (Ref<UiRect> rect = child->get<UiRect>()) {
            if (rect->needsLayout(axis, area)) rect->layOut(axis);
        } else {
            layOutBelow(*child, axis, area);
        }
    }
}

bool UiRect::needsLayout(Axis axis, Rect parent) {
    if (!stale_ && !staleBelow_ && placed_ && parent == laidOutIn_[axis] && flatPosition(node()) == placedAt_) {
        return false;
    }
    laidOutIn_[axis] = parent;
    return true;
}

void UiRect::fitOwnLength(Axis axis) {
    // A layout above that controls this axis decides the length; fitting it here would overwrite
    // that.
    if (Ref<Layout> layout = Layout::above(node()); layout && layout->controls(axis)) return;
    const Vec2 parent = parentArea().size();
    const float span = parent[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    const Ref<SizeFitter> fitter = node().get<SizeFitter>();
    const bool fitted = fitter && fitter->enabled() && includes(fitter->axes(), axis);

    if (Ref<AspectFitter> aspect = node().get<AspectFitter>(); aspect && aspect->enabled()) {
        // Brings `size_` up to date for the fitter: along y it then holds the width settled along
        // x.
        place();
        const Vec2 room = parent - Vec2(margin_.sum(AxisX), margin_.sum(AxisY));
        sizeDelta_[axis] = aspect->fittedSize(size_, room)[axis] - span;
    } else if (fitted || (includes(fit_, axis) && !stretches(axis))) {
        const float length = contentLength(axis);
        // Below 0 no component has an opinion, and the former delta stays.
        if (length >= 0) sizeDelta_[axis] = length - span;
    }
}

float UiRect::contentLength(Axis axis) {
    // A layout or a text speaks before the picture behind it.
    float length = -1;
    float picture = -1;
    for (Ref<UiComponent> component : node().getAll<UiComponent>()) {
        if (!component->enabled()) continue;
        // Texts of 80 and 95 in front of a picture of 300 give 95; the picture's 300 counts only
        // when nothing else answers.
        float& longest = dynamic_cast<Image*>(&*component) ? picture : length;
        longest = std::max(longest, component->contentLength(axis));
    }
    return length >= 0 ? length : picture;
}

float UiRect::preferredLength(Axis axis) {
    const Ref<LayoutElement> element = node().get<LayoutElement>();
    const bool advised = element && element->enabled();
    float length = advised ? element->preferredSize()[axis] : 0;
    if (length <= 0) length = hasOwnLength(axis) ? ownSize_[axis] : contentLength(axis);
    // The maximum is applied last and wins: a wish of 50 with a minimum of 80 and a maximum of 60
    // gives 60.
    return limited(std::max(length, advised ? element->minSize()[axis] : 0), maxSize_[axis]);
}

void UiRect::arrange(Axis axis, float inset, float length) {
    // Lets a position from scene data be added to the offset now; a later first `place` would add
    // it on top of the position set here.
    if (!placed_) place();
    adoptNodePosition();
    anchored_ = true;
    const float anchor = axis == AxisX ? 0 : 1;
    // Along y the anchor is the parent's top and y points up: inset 10, length 40 and pivot 0.5
    // give -10 - 20 = -30, which puts the top edge 10 below the parent's.
    const float position = axis == AxisX ? inset + length * pivot_.x : -inset - length * (1 - pivot_.y);
    // Compared before the fields are overwritten, and marked directly, as `invalidate` does
    // nothing during a pass. A child that comes out the same is not marked here and may be
    // skipped.
    if (anchorMin_[axis] != anchor || anchorMax_[axis] != anchor || sizeDelta_[axis] != length ||
        anchoredPosition_[axis] != position) {
        stale_ = true;  // the layout pass is on its way down to it
    }
    anchorMin_[axis] = anchorMax_[axis] = anchor;
    sizeDelta_[axis] = length;
    anchoredPosition_[axis] = position;
}

UiRect& UiComponent::uiRect() {
    if (!uiRect_) uiRect_ = &UiRect::of(node());
    return *uiRect_;
}

void UiComponent::invalidateLayout() {
    // Looks for a rectangle without adding one, as this also runs when the component is detached
    // or switched.
    if (!uiRect_) uiRect_ = node().get<UiRect>();
    if (uiRect_) uiRect_->invalidate();
}

}  // namespace vq
