#pragma once

namespace vq {

class Camera;

/// The vertical field in degrees that a camera draws: its `fieldOfView`, except that an eye in the viewer narrower
/// than half of a 16:9 screen sees taller, so that it keeps that eye's width of the world.
float drawnFieldOfView(const Camera& camera);

}  // namespace vq
