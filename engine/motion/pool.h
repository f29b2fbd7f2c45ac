#pragma once

#include "engine/scene/node.h"

namespace vq {

/// Reuses clones of a prototype. They belong to the scene, and go with it.
struct Pool {
    /// An active clone at this world pose: a returned one if there is any.
    static Ref<Node> spawn(Ref<Node> prototype, Vec3 position = Vec3(), Quat rotation = Quat());
    /// Hides it for later use. A node that no pool made is destroyed.
    static void despawn(Ref<Node> clone);
};

}  // namespace vq
