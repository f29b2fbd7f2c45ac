#include "common/camera/view_fit.h"

#include "engine/render/drawn_field.h"

namespace vq::app {

void ViewWidthFit::fit() {
    const Ref<Node> parent = node().parent();
    if (!parent) return;
    Ref<Camera> camera = parent->getInParent<Camera>(Inactive::Include);
    for (int index = 0; !camera && index < parent->childCount(); ++index) {
        camera = parent->child(index)->get<Camera>();  // one that the rig carries beside it
    }
    if (!camera) return;
    // Whoever moves or scales the node lays it out anew.
    if (!based_ || node().localPosition() != fittedPosition_ || node().localScale() != fittedScale_) {
        based_ = true;
        basePosition_ = fittedPosition_ = node().localPosition();
        baseScale_ = fittedScale_ = node().localScale();
        fitted_ = 1;
    }
    const float share = widthFit(*camera);
    if (share == fitted_) return;
    fitted_ = share;

    const Node& view = camera->node();
    const Vec3 seen = view.toLocalPoint(parent->toWorldPoint(basePosition_));
    const Vec3 pivot = parent->toLocalPoint(view.toWorldPoint(Vec3(0, 0, depth < 0 ? seen.z : depth)));
    fittedPosition_ = pivot + (basePosition_ - pivot) * share;
    fittedScale_ = baseScale_ * share;
    node().setLocalPosition(fittedPosition_);
    node().setLocalScale(fittedScale_);
}

}  // namespace vq::app
