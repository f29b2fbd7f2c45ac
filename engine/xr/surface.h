#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace vq {

/// Looks for a flat surface, a floor or a table, in the AR camera's view, for content that needs no printed marker.
/// It searches while it is enabled, its node active and the AR runtime started. The room has its floor at the world
/// height `floorHeight`; the search takes `searchSeconds`, and then the surface stays found.
class SurfaceFinder : public Component {
public:
    float floorHeight = -1;
    float searchSeconds = 1;
    /// Shown where the middle of the view meets the surface, while it does; hidden before the first find.
    Ref<Node> indicator;
    /// Once, when the surface is first found.
    Event<> onFirstHit;

    bool hasSurface() const { return found_; }
    /// Where the ray of the AR camera through a point of the screen meets the surface, if it does.
    std::optional<Vec3> hitAt(Vec2 screenPoint) const;

private:
    void wake() override;
    void update() override;

    float searched_ = 0;
    bool found_ = false;

    VQ_EXPOSE(SurfaceFinder, floorHeight, searchSeconds, indicator, onFirstHit)
};

/// Puts `anchorContent` where the pupil taps a surface that `finder` has found, as long as the finder's node is
/// active. With `duplicateStage`, each tap places a further copy and the first content stays where it was.
class ContentPlacer : public Component {
public:
    Ref<SurfaceFinder> finder;
    Ref<Node> anchorContent;
    bool duplicateStage = false;
    /// After each placement.
    Event<> onContentPlaced;

    /// Places at a point of the surface, facing the AR camera as the camera turns.
    void placeAt(Vec3 point);

private:
    void update() override;

    VQ_EXPOSE(ContentPlacer, finder, anchorContent, duplicateStage, onContentPlaced)
};

}  // namespace vq
