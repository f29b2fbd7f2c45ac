#pragma once

#include "engine/core/vector.h"

namespace vq {

class Camera;

/// The vertical field in degrees that a camera draws: its `fieldOfView`, except that an eye in the viewer narrower
/// than half of a 16:9 screen sees taller, so that it keeps that eye's width of the world, as does a camera that
/// `keepsWidth` on a screen narrower than 16:9.
float drawnFieldOfView(const Camera& camera);
/// The picture in pixels that a canvas before the camera is scaled for: such an eye's picture at 16:9, as wide as its
/// own, so that the canvas is as wide as there and reaches further up and down. Otherwise the camera's own picture.
Vec2 layoutPixels(const Camera& camera);
/// The share of their 16:9 size and offset from the view's middle that keeps boards laid out for a 16:9 screen within
/// a view that is narrower, as a screen's canvas shrinks with its width there: 1 at 16:9 and wider, in the viewer
/// (whose eyes keep the width by their field), for a camera that keeps its width so, and for one that draws into a
/// texture.
float widthFit(const Camera& camera);

}  // namespace vq
