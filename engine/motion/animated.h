#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vq {

/// Has `step` called with the frame's seconds, after the frame steps and before the late ones, until `stopAnimating`.
void startAnimating(Component& player, std::function<void(float)> step);
void stopAnimating(Component& player);

}  // namespace vq
