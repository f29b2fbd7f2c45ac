#pragma once

#include "engine/render/camera.h"

namespace vq {

/// The box around the renderers at and below `target`, shown or not, as `Marker::measureContent` wants it. `upright`
/// turns the node's axes into that function's. Skies, and things parked far away, are left out.
Bounds contentBounds(Node& target, Quat upright, float markerWidth);

/// Moves a camera's clip planes until a marker of this width and its surroundings lie well between them.
void fitClipPlanesTo(Camera& camera, float markerWidth);

}  // namespace vq
