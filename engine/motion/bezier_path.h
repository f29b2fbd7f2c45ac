#pragma once

#include "engine/scene/component.h"

namespace vq {

/// A point of a path, in the space of the path's node: `[[0, 0, 0], [1, 0, 0]]`.
struct BezierAnchor {
    Vec3 position;
    Vec3 handle;  ///< from the point to its outgoing control point; the incoming one is its mirror image

    VQ_EXPOSE(BezierAnchor, position, handle)
};

/// Cubic segments between anchors. Segment `i` leads from anchor `i` to the next. Results are in the world.
class BezierPath : public Component {
public:
    List<BezierAnchor> anchors;
    int resolution = 30;  ///< straight pieces by which a segment is measured

    int anchorCount() const { return static_cast<int>(anchors.size()); }
    Vec3 anchorPosition(int index);
    /// `t` is held within 0 to 1, and its ends give the anchors exactly.
    Vec3 point(int segment, float t);
    float segmentLength(int segment);

    VQ_EXPOSE(BezierPath, anchors, resolution)
};

}  // namespace vq
