#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Shows the resting sprite whenever it is enabled; with `animates`, then cycles the other sprites, each for
/// 1/n seconds at speed 1. A new speed counts from the next picture; at speed 0 the picture under way holds.
class Frax_RotateAnim : public Component {
public:
    Ref<Image> target;
    List<Shared<Texture>> animSpr;  ///< the resting picture, then the loop
    float animSpeed = 1;
    bool animates = false;

private:
    void onEnable() override;
    Routine rotate();

    VQ_EXPOSE(Frax_RotateAnim, target, animSpr, animSpeed, animates)
};

}  // namespace vq::app
