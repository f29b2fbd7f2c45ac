#pragma once

#include "common/camera/switched_rect.h"

namespace vq::app {

/// The canvas's counterpart of `ViewerPose`: a part of an interface laid out for a wide screen stands elsewhere before
/// the eyes of the viewer, each narrower than it is high. While the view is split its rectangle takes `offset` and,
/// unless 0, `size` and `pivot`, and unless 0 its node takes the even `scale` across and its text the `fontSize`; once
/// the view is whole again it has its own back.
class ViewerRect : public SwitchedRect {
    bool holds() const override { return Stereo::isActive(); }

    VQ_EXPOSE(ViewerRect)
};

}  // namespace vq::app
