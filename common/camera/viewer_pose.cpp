/*
 * Swaps the node's local pose only when the split begins or ends: a held `screenPose_` means the
 * viewer's pose stands, so other frames return early.
 */
#include "common/camera/viewer_pose.h"

namespace vq::app {

void ViewerPose::update() {
    const bool split = Stereo::isActive();
    if (split == screenPose_.has_value()) return;
    if (split) {
        screenPose_ = {node().localPosition(), node().localScale()};
        node().setLocalPosition(position);
        if (scale > 0) node().setLocalScale(Vec3::one * scale);
    } else {
        node().setLocalPosition(screenPose_->first);
        node().setLocalScale(screenPose_->second);
        screenPose_.reset();
    }
}

}  // namespace vq::app
