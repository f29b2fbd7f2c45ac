#pragma once

#include <map>

#include "engine/ui/pointer_event.h"
#include "engine/ui/pointer_sample.h"

namespace vq {

/// The legacy toolkit's record of a finger or the mouse.
struct LegacyTouch : PointerEvent {
    Vec2 totalDelta() const { return position - pressPosition; }
};

/// The legacy toolkit's input; a scene that uses the toolkit has one, anywhere. It hits colliders, not graphics, and
/// sends their nodes "OnPress"(bool), "OnClick", "OnDragStart", "OnDrag"(pixel delta), "OnDragEnd" and "OnDrop"(node).
class LegacyInput : public Component {
public:
    Ref<Camera> camera;  ///< for the colliders outside canvases; empty: the main one
    LayerMask eventMask = LayerMask::all();
    float dragThreshold = 10;   ///< pixels
    float clickThreshold = 40;  ///< a finger that strays further does not click

    /// Empty in a scene without the toolkit.
    static Ref<LegacyInput> current();
    /// The pointer whose message is being sent, else empty. Its receiver may redirect `pressed` and `dragged`.
    static inline Shared<LegacyTouch> currentTouch;
    /// The topmost collider's node: those on canvases first, then those in the scene. Nothing without the toolkit.
    static PointerHit raycast(Vec2 screenPoint);
    /// The same for widgets alone.
    static bool isOverWidget(Vec2 screenPoint);

    /// One frame's work; the frame calls it.
    void process();

private:
    void onEnable() override;
    void follow(LegacyTouch& touch, const PointerSample& sample);
    void release(LegacyTouch& touch);
    PointerHit widgetAt(Vec2 point) const;
    PointerHit modelAt(Vec2 point) const;

    std::map<int, Shared<LegacyTouch>> touches_;

    VQ_EXPOSE(LegacyInput, camera, eventMask, dragThreshold, clickThreshold)
};

}  // namespace vq
