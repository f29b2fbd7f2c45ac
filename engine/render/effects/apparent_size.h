#pragma once

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace vq {

/// Keeps a node as large to the eye wherever it travels: its scale follows its distance from where it is seen, the
/// scale written for it at `distance`, twice that twice as far. The label of a thing that goes far off and comes near
/// again reads alike everywhere and takes as much of the view. Seen from `from`, the place where the pupil stands,
/// it shrinks as the eye leaves that place, as everything else does; without one, from the main camera.
class ApparentSize : public Component {
public:
    float distance = 10;  ///< units from where it is seen at which it keeps the scale written for it
    Ref<Node> from;       ///< where it is seen from; none: the main camera

private:
    void wake() override;
    void onEnable() override { apply(); }
    void lateUpdate() override { apply(); }
    void apply();

    Vec3 written_{1, 1, 1};

    VQ_EXPOSE(ApparentSize, distance, from)
};

}  // namespace vq
