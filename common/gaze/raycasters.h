#pragma once

#include "common/gaze/pointers.h"
#include "engine/engine.h"

namespace vq::app {

/// Casts along the rays of the input module's pointer. Without an available pointer it hits nothing.
class CustomVizoBasePointerRaycaster : public Raycaster {
public:
    void raycast(PointerEvent& event, List<PointerHit>& hits) override;
    PointerRay GetLastRay() const { return lastRay; }

    RaycastMode CurrentRaycastModeForHybrid = RaycastMode::Direct;  ///< the part being cast

protected:
    /// True spares a hybrid pointer its camera ray.
    virtual bool PerformRaycast(const PointerRay& ray, float radius, PointerEvent& event, List<PointerHit>& hits) = 0;
    /// Completes a hit that lies `distance` along the ray. False if that is before the ray's share of the pointer.
    bool addHit(PointerHit hit, const PointerRay& ray, List<PointerHit>& hits);

private:
    PointerRay lastRay;
};

/// On a world canvas. The gaze hits its graphics along the pointer, the mouse at its place on the screen.
class CustomVizoPointerGraphicRaycaster : public CustomVizoBasePointerRaycaster {
public:
    bool ignoreReversedGraphics = true;
    /// Casts a touch's or the mouse's events along the gaze too, not at their screen position: a tap presses what
    /// the reticle rests on.
    bool alongGazeOnly = false;
    BlockingObjects blockingObjects = BlockingObjects::ThreeD;
    LayerMask blockingMask = LayerMask::all();

    Ref<Camera> eventCamera() override;

private:
    bool PerformRaycast(const PointerRay& ray, float radius, PointerEvent& event, List<PointerHit>& hits) override;
    float blockingDistance(const PointerRay& ray, bool isGaze) const;
    static Ref<Camera> AddDummyCameraToPointer(Node& pointer);

    VQ_EXPOSE(CustomVizoPointerGraphicRaycaster, ignoreReversedGraphics, alongGazeOnly, blockingObjects, blockingMask)
};

/// Hits colliders along the pointer, for the gaze and the mouse alike.
class CustomVizoPointerPhysicsRaycaster : public CustomVizoBasePointerRaycaster {
public:
    static constexpr int MAX_RAYCAST_HITS_MAX = 512;

    LayerMask raycasterEventMask = LayerMask::all();
    int maxRaycastHits = 64;  ///< doubles whenever a cast reaches it

    Ref<Camera> eventCamera() override;
    LayerMask finalEventMask();

private:
    bool PerformRaycast(const PointerRay& ray, float radius, PointerEvent& event, List<PointerHit>& hits) override;

    List<RayHit> buffer_;

    VQ_EXPOSE(CustomVizoPointerPhysicsRaycaster, raycasterEventMask, maxRaycastHits)
};

}  // namespace vq::app
