#pragma once

#include <cstdint>

namespace vq {

/// A number of its own for each `EventSystem::raycastAll` while its raycasters run, and 0 between them. Nothing else
/// runs meanwhile, so what the raycasters work out from the scene (a pointer, its rays) can be kept for the raycast's
/// number.
uint64_t currentRaycast();

}  // namespace vq
