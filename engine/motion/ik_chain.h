#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace vq {

/// A chain of bones whose last one reaches for `target` after every frame's motion, by forward and backward passes
/// (FABRIK). The first bone stays where it is; each bone keeps its length and points its forward axis at the next.
class IkChain : public Component {
public:
    List<Ref<Node>> bones;  ///< from the root to the end, at least two
    Ref<Node> target;
    int iterations = 10;
    float tolerance = 0.001f;  ///< world units

private:
    void start() override;
    void lateUpdate() override;

    std::vector<float> lengths_;

    VQ_EXPOSE(IkChain, bones, target, iterations, tolerance)
};

}  // namespace vq
