#pragma once

#include "engine/ui/pointer_event.h"

namespace vq {

class Canvas;

/// Tells the event system what a pointer is over. A subclass that overrides `onEnable` or `onDisable` calls these too.
class Raycaster : public Component {
public:
    /// The enabled ones.
    static List<Ref<Raycaster>> all();

    /// Appends its hits, in any order.
    virtual void raycast(PointerEvent& event, List<PointerHit>& hits) = 0;
    /// The camera through which screen points reach its objects; empty for an overlay canvas.
    virtual Ref<Camera> eventCamera() = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

enum class BlockingObjects { None, TwoD, ThreeD, All };

/// Hits the graphics of its node's canvas. A canvas without any raycaster is given one; disable it to let touches by.
class GraphicRaycaster : public Raycaster {
public:
    bool ignoreReversedGraphics = true;                       ///< those seen from behind
    BlockingObjects blockingObjects = BlockingObjects::None;  ///< the colliders that hide the canvas
    LayerMask blockingMask = LayerMask::all();

    void raycast(PointerEvent& event, List<PointerHit>& hits) override;
    Ref<Camera> eventCamera() override;

private:
    float blockingDistance(const Ray& ray) const;

    VQ_EXPOSE(GraphicRaycaster, ignoreReversedGraphics, blockingObjects, blockingMask)
};

/// On a camera's node: gives pointer events to colliders, which then count as UI for `isPointerOverUi`.
class PhysicsRaycaster : public Raycaster {
public:
    LayerMask eventMask = LayerMask::all();

    void raycast(PointerEvent& event, List<PointerHit>& hits) override;
    /// Its node's camera, or else the main one.
    Ref<Camera> eventCamera() override;
    /// The layers that are both in `eventMask` and seen by the camera.
    LayerMask finalMask();

private:
    VQ_EXPOSE(PhysicsRaycaster, eventMask)
};

/// The same for 2D colliders.
class PhysicsRaycaster2D : public PhysicsRaycaster {
public:
    void raycast(PointerEvent& event, List<PointerHit>& hits) override;

private:
    VQ_EXPOSE(PhysicsRaycaster2D)
};

/// Stands in while a scene has no raycaster for colliders: it reports the main camera's nearest collider, and only if
/// that handles pointer events. So `click:` works on a model without further ado.
class HandlerRaycaster : public PhysicsRaycaster {
public:
    void raycast(PointerEvent& event, List<PointerHit>& hits) override;

private:
    VQ_EXPOSE(HandlerRaycaster)
};

}  // namespace vq
