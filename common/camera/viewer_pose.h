#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Stands elsewhere before the eyes of the viewer than before a screen, as a board at a 16:9 screen's edge, which lies
/// outside an eye: while the view is split it takes `position` and, unless 0, the even `scale`, in its parent's
/// units, and once the view is whole again the pose it had before.
class ViewerPose : public Component {
public:
    Vec3 position;
    float scale = 0;

private:
    /// Also as the board is shown, so that its first frame in the viewer already stands where the viewer wants it.
    void onEnable() override { update(); }
    void update() override;

    std::optional<std::pair<Vec3, Vec3>> screenPose_;  // position and scale, while the view is split

    VQ_EXPOSE(ViewerPose, position, scale)
};

}  // namespace vq::app
