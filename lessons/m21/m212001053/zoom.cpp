/*
 * Scales a chain of nodes in physics steps while a running total moves toward the chosen level. A
 * button press goes through Set_Zoom, which starts the zoom routine; unless the level is 0, that
 * calls step repeatedly, and it lowers `isZooming` at its end. While the flag is up, further
 * requests are dropped.
 */
#include "lessons/m21/m212001053/zoom.h"

namespace vq::app::m212001053 {

void Frax_MegaZoom::Set_Zoom(bool _isUp, int _flagIDX) {
    if (isZooming) return;
    if (!autoZoomFlags.hasIndex(_flagIDX)) {
        logError("Zoom: no level {0}", _flagIDX);
        return;
    }
    // Level 1 scales the first target, level 3 the first three or as many as there are, and level
    // 0 none.
    zoomIDX = std::min(_flagIDX, zoomTargets.size());
    isZooming = true;
    run(zoom(_isUp, autoZoomFlags[_flagIDX]));
}

Routine Frax_MegaZoom::zoom(bool isUp, float level) {
    if (level == 0) {
        zoomedValue = 0;
        isZooming = false;
        co_return;
    }
    if (isUp) {
        while (zoomedValue < level) {
            co_await nextPhysicsStep();
            step(speed * Time::physicsStep());
        }
    } else {
        while (zoomedValue > level && zoomedValue - speed >= 0) {
            co_await nextPhysicsStep();
            step(-speed * Time::physicsStep());
        }
    }
    zoomedValue = level;
    isZooming = false;
}

void Frax_MegaZoom::step(float change) {
    zoomedValue += change;
    for (int i = 0; i < zoomIDX; ++i) {
        const Ref<Node>& target = zoomTargets[i];
        const ZoomBoundary bound = zoomBoundary.hasIndex(i) ? zoomBoundary[i] : ZoomBoundary{};
        const float scale = target->localScale().x;
        // Tested before the change is added: with a max of 2 and steps of 0.02, 1.99 grows to
        // 2.01, and a further step sets it to 2.
        const bool inside = change > 0 ? scale < bound.max : scale > bound.min;
        if (!inside) {
            const float edge = change > 0 ? bound.max : bound.min;
            target->setLocalScale(Vec3(edge, edge, edge));
            continue;
        }
        target->setLocalScale(target->localScale() + Vec3(change, change, change));
        if (zoomAnchors.hasIndex(i) && zoomAnchors[i]) target->setPosition(zoomAnchors[i]->position());
    }
}

// Set_Zoom reports no refusal, so its checks are made here first and `flagIDX` moves on only with
// a zoom that starts.
void Frax_ZoomButton::Func_Zoom() {
    if (!manager_Zoom || manager_Zoom->Get_IsZoom()) return;
    // A press past the last level is ignored and does not move on.
    if (!manager_Zoom->autoZoomFlags.hasIndex(flagIDX)) return;
    manager_Zoom->Set_Zoom(isUp, flagIDX);
    ++flagIDX;
}

}  // namespace vq::app::m212001053
