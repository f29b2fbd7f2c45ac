#pragma once

#include <set>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace vq {

/// The signs among the children of `holder` (world canvases, such as `theme/world_label`, whose first child is their
/// plate) whose plates run into one of its other things, a wall, a ceiling or a cabinet, each told as "SIGN runs into
/// THING"; the things of `others` count too. A sign turns to the pupil's view, so that one standing too near a wall
/// runs into it as the view turns.
inline std::set<String> signsInWalls(const Node& holder, const List<Ref<Node>>& others = {}) {
    std::set<String> faults;
    List<Ref<Renderer>> things = holder.getAllInChildren<Renderer>();
    for (const Ref<Node>& other : others) {
        for (const Ref<Renderer>& thing : other->getAllInChildren<Renderer>()) things.add(thing);
    }
    for (int i = 0; i < holder.childCount(); ++i) {
        const Ref<Node> sign = holder.child(i);
        if (!sign->activeInHierarchy() || !sign->get<Canvas>() || sign->childCount() == 0) continue;
        const Ref<UiRect> plate = sign->child(0)->get<UiRect>();
        if (!plate) continue;
        // Points over the plate, close enough that no wall lies between them.
        const auto corners = plate->worldCorners();
        List<Vec3> points;
        for (int across = 0; across <= 64; ++across) {
            for (int up = 0; up <= 4; ++up)
                points.add(corners[0] + (corners[3] - corners[0]) * (across / 64.f) +
                           (corners[1] - corners[0]) * (up / 4.f));
        }
        for (const Ref<Renderer>& thing : things) {
            if (!thing->node().activeInHierarchy()) continue;
            const Bounds box = thing->localBounds();
            for (const Vec3& point : points) {
                if (box.contains(thing->node().toLocalPoint(point)))
                    faults.insert(sign->name() + " runs into " + thing->node().name());
            }
        }
    }
    return faults;
}

}  // namespace vq
