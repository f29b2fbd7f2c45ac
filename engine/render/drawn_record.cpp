#include "engine/render/drawn_record.h"

#include "engine/core/screen.h"
#include "engine/render/camera_pass.h"

namespace vq {
namespace {

std::vector<DrawnShape>& recorded() {
    static auto* shapes = new std::vector<DrawnShape>;  // outlives every scene
    return *shapes;
}

}  // namespace

const std::vector<DrawnShape>& DrawnRecord::shapes() { return recorded(); }

std::vector<DrawnShape> DrawnRecord::of(const Component& owner) {
    std::vector<DrawnShape> found;
    for (const DrawnShape& shape : recorded()) {
        if (shape.owner == &owner) found.push_back(shape);
    }
    return found;
}

void DrawnRecord::begin() { recorded().clear(); }
void DrawnRecord::add(DrawnShape shape) { recorded().push_back(std::move(shape)); }

void DrawnRecord::survey() {
    begin();
    const gl::PixelArea screen{0, 0, Screen::width(), Screen::height()};
    for (Ref<Camera> camera : Camera::all()) {
        if (camera && !camera->targetTexture) CameraPass::survey(*camera, screen, StereoView::enabled);
    }
    OverlayQueue overlays;
    Drawables::collect(overlays);
    std::ranges::stable_sort(overlays.entries, {}, &OverlayQueue::Entry::sortingOrder);
    CameraPass::recordOverlays(overlays, screen, StereoView::enabled);
}

}  // namespace vq
