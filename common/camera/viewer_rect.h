#pragma once

#include "engine/engine.h"

namespace vq::app {

/// The canvas's counterpart of `ViewerPose`: a part of an interface laid out for a wide screen stands elsewhere before
/// the eyes of the viewer, each narrower than it is high. While the view is split its rectangle takes `offset` and,
/// unless 0, `size`, and unless 0 its node takes the even `scale` across and its text the `fontSize`; once the view is
/// whole again it has its own back.
class ViewerRect : public Component {
public:
    Vec2 offset;
    Vec2 size;
    float scale = 0;
    float fontSize = 0;

private:
    /// Also as it is shown, so that its first frame in the viewer already stands where the viewer wants it.
    void onEnable() override { update(); }
    void update() override;

    struct Own {
        Vec2 offset, size;
        Axes fit;
        Vec3 scale;
        float fontSize;
    };
    std::optional<Own> screen_;  // while the view is split

    VQ_EXPOSE(ViewerRect, offset, size, scale, fontSize)
};

}  // namespace vq::app
