#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/physics/extent.h"
#include "engine/scene/node.h"
#include "engine/ui/placement.h"

namespace vq {

class Camera;

/// All that a clone of a `UiRect` takes over.
class UiRectState {
protected:
    Vec2 anchorMin_ = Vec2(0, 0);
    Vec2 anchorMax_ = Vec2(1, 1);
    Vec2 pivot_ = Vec2(0.5f, 0.5f);
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_;
    Vec2 ownSize_;  // as asked for; a layout may give it another
    Vec2 maxSize_;
    Edges margin_;
    Vec2 offset_;
    Axes fit_ = Axes::Both;
    bool anchored_ = false;  // somebody has chosen the anchors
    bool pivoted_ = false;

    // What `place` last found and wrote.
    Vec2 size_;
    Vec2 placedAt_;
    Vec2 placedFrom_;
    Ref<Node> placedIn_;
    bool placed_ = false;
};

/// While one lives, the screen points that rectangles are asked about are read as it says in the viewer: a touch's
/// lands in one eye's half and meets what that eye shows there (`Camera::touchRay`); any other, as a gaze's, is a
/// point of the picture seen from between the eyes. Outside one, a camera's canvas reads a point as a touch and a
/// world canvas as seen from between the eyes. `EventSystem::raycastAll` reads its pointer's so.
class TouchedPoints {
public:
    explicit TouchedPoints(bool touched);
    ~TouchedPoints();
    TouchedPoints(const TouchedPoints&) = delete;
    TouchedPoints& operator=(const TouchedPoints&) = delete;

    /// Whether a point asked of the rectangle of `node`, seen by `camera`, is a touch's.
    static bool areTouched(Node& node, const Camera& camera);

private:
    int outer_;
};

/// Makes its node a rectangle within its parent's, and drives the node's local x and y. Writing the node's position
/// moves the rectangle too. Without a size or an anchor it fills its parent; with only a size it is centred.
/// Lengths are canvas units, y up.
class UiRect : public Component, public HasExtent, private UiRectState {
public:
    /// The node's rectangle, added if it has none.
    static UiRect& of(Node& node);
    /// Does all pending layout now. Every frame does so before it is drawn, and so does reading `rect()`.
    static void layOutAll();
    /// How often a rectangle has been laid out since the start.
    static size_t layoutCount();

    /// In the node's own space, whose origin is the pivot.
    Rect rect();
    Bounds extent() override {
        const Rect area = rect();
        return {area.center(), area.size()};
    }
    float width() { return rect().width; }
    float height() { return rect().height; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners();
    Vec3 worldCenter();
    /// Whether a point in the rectangle's plane lies on it or within `margin` of its edge, in world units.
    bool liesNear(Vec3 point, float margin);
    /// Where a screen point meets the rectangle's plane; nothing if it does not. No camera: an overlay canvas. In
    /// the viewer the point is read as `TouchedPoints` says.
    std::optional<Vec3> screenToWorld(Vec2 screenPoint, Ref<Camera> camera = {});
    /// The same, from the pivot.
    std::optional<Vec2> screenToLocal(Vec2 screenPoint, Ref<Camera> camera = {});
    bool containsScreenPoint(Vec2 screenPoint, Ref<Camera> camera = {});

    // The short forms. Each of them places the rectangle afresh from all four.

    Anchor anchor() const { return {anchorMin_, anchorMax_, pivot_}; }
    void setAnchor(Anchor anchor);
    /// As last laid out.
    Vec2 size() const { return size_; }
    /// 0 takes that length from the content. Ignored along an axis on which the anchor stretches.
    void setSize(Vec2 size);
    Edges margin() const { return margin_; }
    /// Keeps this far from the sides that the anchor touches.
    void setMargin(Edges margin);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    Vec2 maxSize() const { return maxSize_; }
    /// The rectangle shrinks to this about its pivot; 0 is no limit.
    void setMaxSize(Vec2 size);
    Axes fit() const { return fit_; }
    /// The lengths taken from the content (text, picture, row or column), unless the anchor stretches them.
    void setFit(Axes axes);

    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 fraction);
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 fraction);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 fraction);
    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// The size less the distance between the anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 delta);
    /// From the lower left anchor to the lower left corner.
    Vec2 offsetMin() const;
    void setOffsetMin(Vec2 offset);
    /// From the upper right anchor to the upper right corner.
    Vec2 offsetMax() const;
    void setOffsetMax(Vec2 offset);
    /// These keep the anchors.
    void setWidth(float width) { setLength(AxisX, width); }
    void setHeight(float height) { setLength(AxisY, height); }

    // For layouts.

    /// Asks for this rectangle, and the layouts that it is part of, to be laid out again.
    void invalidate();
    /// The length it would like: its layout element's, else its own, else its content's.
    float preferredLength(Axis axis);
    /// Whether its length is its own rather than its content's.
    bool hasOwnLength(Axis axis) const { return !includes(fit_, axis); }
    float ownLength(Axis axis) const { return ownSize_[axis]; }
    /// Puts it `inset` from its parent's left or top side.
    void arrange(Axis axis, float inset, float length);

private:
    friend class Canvas;

    void onEnable() override;
    void onDisable() override { noteShown(); }
    void onParentChanged() override { reshape(); }
    void onChildrenChanged() override { invalidate(); }
    void onCloned(const Component& original) override;

    /// `area` is the rectangle that the children lie in.
    static void layOutBelow(Node& node, Axis axis, Rect area);
    static void placeBelow(Node& node);

    bool stretches(Axis axis) const { return anchorMin_[axis] != anchorMax_[axis]; }
    Rect area() const;
    Rect parentArea() const;
    Vec2 anchorPoint(Rect parent) const;
    float contentLength(Axis axis);
    void setLength(Axis axis, float length);
    void centreUnlessAnchored();
    void applyShortForms();
    void adoptNodePosition();
    void place();
    /// Asks for the layouts that it is part of to be laid out again, as its place among them changed but not its own
    /// shape: it came or went.
    void invalidatePlace();
    void noteShown();
    void reshape();
    void layOut(Axis axis);
    void fitOwnLength(Axis axis);
    /// Whether it needs laying out within this area. Unless it or something below it changed, or its parent's area or
    /// its node's position did, it would come out as it is.
    bool needsLayout(Axis axis, Rect parent);
    void coverScreen(Vec2 size);

    static constexpr float nothing = std::numeric_limits<float>::quiet_NaN();
    static constexpr Rect unplaced{nothing, nothing, nothing, nothing};  // equal to no area

    bool coversScreen_ = false;  // a canvas places the node
    bool pending_ = false;
    bool stale_ = true;                           // its own shape, content or place changed since it was last laid out
    bool staleBelow_ = false;                     // something below it is stale
    bool wasActive_ = false;                      // its node's own switch, as the layout above last knew it
    Rect laidOutIn_[2];                           // its parent's area when it was last laid out, along each axis
    Rect laidOutArea_[2] = {unplaced, unplaced};  // its own, when its children were last laid out

    /// The node's place and axes in the world, kept while its world matrix stays: a pointer's hit test asks at each
    /// graphic, and the driver's hand at many points of one frame.
    struct Facing {
        uint32_t transform = 0;
        bool holds = false;
        Vec3 position, forward, right, up, normal;
        float squaredArea = 0;
    };
    const Facing& facing();
    Facing facing_;

    VQ_EXPOSE(UiRect, anchor, setAnchor, size, setSize, margin, setMargin, offset, setOffset, maxSize, setMaxSize,
              offsetMin, setOffsetMin, offsetMax, setOffsetMax, anchorMin, setAnchorMin, anchorMax, setAnchorMax, pivot,
              setPivot, sizeDelta, setSizeDelta, anchoredPosition, setAnchoredPosition, fit, setFit)
};

/// A component that lives on a rectangle.
class UiComponent : public Component {
public:
    /// The node's rectangle, added if it has none.
    UiRect& uiRect();
    /// The length that its content needs, or below 0 for no opinion. Heights are asked once the widths are settled.
    virtual float contentLength(Axis) { return -1; }

protected:
    /// Stores a value on which the layout depends.
    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        invalidateLayout();
    }
    void invalidateLayout();
    /// For `onEnable`: a component that its rectangle has not yet counted changes its content. Once counted, one that
    /// only comes and goes with its node leaves it as it is; the rectangle tells the layout above.
    /// Returns whether it did so.
    bool noteEnabled() {
        if (std::exchange(counted_, true)) return false;
        uiRect();  // added if missing
        invalidateLayout();
        return true;
    }
    void onEnabledChanged() override { invalidateLayout(); }
    void onDetach() override { invalidateLayout(); }

private:
    Ref<UiRect> uiRect_;
    bool counted_ = false;
};

}  // namespace vq
