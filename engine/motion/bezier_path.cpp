/*
 * Evaluates each cubic in the space of the path's node and converts the result to the world, so
 * moving the node moves the path while its anchors stay as they are.
 */
#include "engine/motion/bezier_path.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace vq {

Vec3 BezierPath::anchorPosition(int index) { return node().toWorldPoint(anchors[index].position); }

Vec3 BezierPath::point(int segment, float t) {
    // Reads the next anchor too, so `segment` must lie within 0 to anchorCount() - 2.
    const BezierAnchor &from = anchors[segment], &to = anchors[segment + 1];
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return node().toWorldPoint(from.position * (u * u * u) + (from.position + from.handle) * (3 * u * u * t) +
                               (to.position - to.handle) * (3 * u * t * t) + to.position * (t * t * t));
}

float BezierPath::segmentLength(int segment) {
    // A resolution of 0 or less counts as one piece, which measures the straight line between the
    // anchors.
    const int pieces = std::max(1, resolution);
    const auto at = [&](int piece) { return point(segment, static_cast<float>(piece) / static_cast<float>(pieces)); };
    float length = 0;
    for (int piece = 0; piece < pieces; ++piece) length += (at(piece + 1) - at(piece)).length();
    return length;
}

}  // namespace vq
