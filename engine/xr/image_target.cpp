/*
 * Ties a scene node to a printed marker and turns sightings into status, events and content shown
 * or hidden. `prepare` looks the marker up and registers the target with `Ar`; from then on `see`
 * and `drop` pass changes of view to `report`. Separately, `moveTo` and `returnHome` shift the
 * node and put it back.
 */
#include "engine/xr/image_target.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/running_lesson.h"
#include "engine/ui/canvas.h"
#include "engine/xr/ar.h"
#include "engine/xr/framing.h"
#include "engine/xr/marker_library.h"

namespace vq {

String ImageTarget::markerName() const { return marker.empty() ? node().name() : marker; }

String ImageTarget::statusDetail() const { return status_ == TrackingStatus::NoPose ? "UNKNOWN" : "NORMAL"; }

Vec2 ImageTarget::size() const { return Vec2(width, width / (print_ ? print_->aspect() : 1)); }

// Scales the width, so the aspect stays: at width 2 and aspect 2 the height is 1, and asking for 3
// makes the width 6. Until `prepare` has run, the marker counts as square.
void ImageTarget::setHeight(float height) { width *= height / size().y; }

void ImageTarget::report(TrackingStatus status) {
    const TrackingStatus previous = std::exchange(status_, status);
    const bool found = status >= TrackingStatus::Detected;
    // Content is switched before the events, so listeners find it in its new state.
    if (hidesContent) showContent(found);
    onStatusChanged(previous, status);
    if (found != (previous >= TrackingStatus::Detected)) found ? onFound() : onLost();
}

void ImageTarget::wake() { prepare(); }

void ImageTarget::start() {
    if (hidesContent) showContent(isTracked());
}

void ImageTarget::onDestroy() { print_.reset(); }

void ImageTarget::prepare() {
    // Later calls change nothing, so the target is registered once.
    if (print_) return;
    if (dataset.empty()) dataset = RunningLesson::code();
    print_ = std::make_unique<Marker>(MarkerLibrary::find(dataset, markerName()));
    print_->width = worldWidth();
    print_->measureContent = [self = Ref<ImageTarget>(this)] { return self ? self->measureContent() : Bounds(); };
    Ar::targets().add(this);
}

void ImageTarget::see(bool inView) {
    const bool resumed = std::exchange(interrupted_, false);
    // An unchanged view is reported again only after an interruption, and only if the marker is in
    // view.
    if (std::exchange(seen_, inView) == inView && !(resumed && inView)) return;
    // Starting from `NoPose` makes `report` cross the threshold, so `onFound` fires even if the
    // status already stood at `Tracked`.
    if (inView) status_ = TrackingStatus::NoPose;
    report(inView ? TrackingStatus::Tracked : TrackingStatus::NoPose);
}

void ImageTarget::drop() {
    if (std::exchange(seen_, false)) report(TrackingStatus::NoPose);
}

void ImageTarget::moveTo(Vec3 position, Quat rotation) {
    // Only the first move saves the pose; later ones would save a tracked pose instead of the
    // scene's.
    if (!home_) home_ = MarkerPose{node().localPosition(), node().localRotation()};
    node().setPosition(position);
    node().setRotation(rotation);
}

void ImageTarget::returnHome() {
    if (!home_) return;
    node().setLocalPosition(home_->position);
    node().setLocalRotation(home_->rotation);
    home_.reset();
}

// A mirrored node has a negative scale, and `contentBounds` divides by this width, so it is kept
// positive.
float ImageTarget::worldWidth() const { return std::max(std::abs(width * node().worldScale().x), 1e-6f); }

Bounds ImageTarget::measureContent() const {
    // Both are in the node's units, so its scale cancels out: a stage 1 high on a marker 0.5 wide
    // is 2 widths high, centred 1 above it.
    if (stage != Vec3()) return Bounds(Vec3(0, stage.y / 2, 0) / width, stage / width);
    return contentBounds(node(), Quat(), worldWidth());
}

void ImageTarget::showContent(bool shown) {
    // This overrides each component's own setting: one that was disabled separately is enabled
    // when the content shows.
    for (Ref<Renderer> renderer : node().getAllInChildren<Renderer>(Inactive::Include)) renderer->setEnabled(shown);
    for (Ref<Collider> collider : node().getAllInChildren<Collider>(Inactive::Include)) collider->setEnabled(shown);
    for (Ref<Canvas> canvas : node().getAllInChildren<Canvas>(Inactive::Include)) canvas->setEnabled(shown);
}

}  // namespace vq
