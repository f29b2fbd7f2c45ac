/*
 * Finds pictures in the camera's frames and moves scene nodes onto them. Each target wraps a
 * `Marker`: the tracker sets its `searched` flag and reads the `pose` that appears there. The
 * session shows the camera picture on each update, but polls the tracker and tells its controllers
 * whether they are in view only when the frame index has changed. Answers to loading and unloading
 * wait in one shared list until the input stage calls them.
 */
#include "engine/xr/tracking_session.h"

#include "engine/core/files.h"
#include "engine/core/frame_hook.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/running_lesson.h"
#include "engine/scene/search.h"
#include "engine/xr/desk.h"
#include "engine/xr/framing.h"
#include "engine/xr/marker_library.h"
#include "engine/xr/marker_stand_in.h"
#include "engine/xr/tracking/picture.h"

namespace vq {
namespace {

/// From a target's axes to the desk's, where y points off the paper.
const Quat layFlat = Quat::euler(90, 0, 0);

struct Confirmation {
    Callback<Shared<PictureTarget>, bool> callback;
    Shared<PictureTarget> target;
    bool success;
};

std::vector<Confirmation> confirmations;

void confirm() {
    // The list is emptied before the loop, so a callback that loads or unloads a target adds to
    // the next round and does not change the vector being walked.
    for (const auto& [callback, target, success] : std::exchange(confirmations, {})) {
        guarded(callback.owner().object(), [&] { callback(target, success); });
    }
}

const FrameHook confirmHook(Stage::Input, confirm);

}  // namespace

// The pixels read to try the file are the marker's picture, which the tracker learns as soon as it is searched.
Shared<PictureTarget> PictureTarget::fromImage(std::string_view bytes, const String& name, float scale) {
    const Bitmap pixels = Bitmap::decode(bytes);
    if (pixels.empty()) return {};
    const String caption = MarkerLibrary::find(RunningLesson::code(), name).caption;  // a pupil's name for it
    const Shared<PictureTarget> target =
        make<PictureTarget>(MarkerDesign{.name = name, .caption = caption, .file = std::string(bytes)}, scale);
    target->marker_.keepPicture(pixels);
    return target;
}

Shared<PictureTarget> PictureTarget::fromMarker(const String& name, float scale) {
    return make<PictureTarget>(MarkerLibrary::find(RunningLesson::code(), name), scale);
}

PictureTarget::PictureTarget(MarkerDesign design, float scale) : marker_(std::move(design)) {
    // Zero or a negative scale keeps the width the marker already has.
    if (scale > 0) marker_.width = scale;
}

std::string PictureTarget::markerFile(const String& name) {
    const MarkerDesign design = MarkerLibrary::find(RunningLesson::code(), name);
    if (!design.file.empty()) return design.file;
    for (const Shared<DataFile>& packed : Assets::folder<DataFile>(MarkerStandIn::folder)) {
        if (packed->name() != name) continue;
        if (const Bytes bytes = packed->bytes(); !bytes.empty()) return std::string(bytes.begin(), bytes.end());
    }
    return MarkerStandIn::encode(design);  // a package from before they were packed
}

void PictureTarget::keepInView(Ref<Node> content, Vec3 stage) {
    // Stored as a function, so the content is measured when asked for and not now; by then the
    // node may be gone, which gives empty bounds. A stage 2 high is centred at y = 1 and so stands
    // on the paper, from 0 to 2.
    marker_.measureContent = [content, stage] {
        if (!content) return Bounds();
        if (stage != Vec3()) return Bounds(Vec3(0, stage.y / 2, 0), stage);
        return contentBounds(*content, layFlat, content->worldScale().x);
    };
}

Vec2 PictureTarget::imageSize() const {
    return Vec2(float(marker_.picture()->width), float(marker_.picture()->height));
}

bool CameraFeed::isAvailable() { return Device::profile().camera && Permissions::has(Permissions::camera); }

bool CameraFeed::open() {
    // Opening twice calls the camera once, which keeps its opens and closes paired for each feed.
    if (!open_ && isAvailable()) {
        open_ = true;
        MarkerCamera::open();
    }
    return open_;
}

void CameraFeed::close() {
    // The exchange lets `close` run again from the destructor after `onDisable` without closing
    // the camera a second time.
    if (std::exchange(open_, false)) MarkerCamera::close();
}

int CameraFeed::frameIndex() const {
    if (!open_) return -1;
    MarkerCamera::poll();
    return MarkerCamera::frameIndex();
}

void CameraFeed::showOn(Camera& camera) const {
    // A closed feed clears the background but leaves the field of view as it was.
    camera.background = open_ ? picture() : Shared<Texture>();
    if (open_) camera.fieldOfView = MarkerCamera::fieldOfView(camera.aspect());
}

void PictureTracker::load(Shared<PictureTarget> target, Callback<Shared<PictureTarget>, bool> done) {
    // A null target or one already loaded is not added again, and its callback gets false.
    const bool isNew = target && !targets_.contains(target);
    if (isNew) targets_.add(target);
    // Applies the current state again, so that a target loaded while the tracker runs is searched
    // at once.
    setRunning(running_);
    confirmations.push_back({std::move(done), target, isNew});
}

void PictureTracker::unload(Shared<PictureTarget> target, Callback<Shared<PictureTarget>, bool> done) {
    const bool wasLoaded = targets_.remove(target);
    if (wasLoaded) target->marker_.searched = false;
    confirmations.push_back({std::move(done), target, wasLoaded});
}

List<TargetInstance> PictureTracker::results() const {
    MarkerCamera::poll();
    List<TargetInstance> instances;
    for (const Shared<PictureTarget>& target : targets_) {
        const std::optional<MarkerPose>& pose = target->marker_.pose;
        // When more targets have a pose than may be reported, those earlier in the list win: with
        // a limit of 1 and two in view, only the first is returned.
        if (!running_ || !pose || instances.size() >= simultaneous) continue;
        // The position is multiplied by the target's width: a z of 3 at scale 0.2 becomes 0.6. The
        // rotation needs no scaling.
        const Mat4 toCamera = Mat4::compose(pose->position * target->scale(), pose->rotation);
        instances.add({target, TrackingStatus::Tracked, toCamera});
    }
    return instances;
}

void PictureTracker::setRunning(bool running) {
    running_ = running;
    for (const Shared<PictureTarget>& target : targets_) target->marker_.searched = running;
}

void TrackingSession::onDisable() {
    feed_.close();
    if (const Ref<Camera> camera = node().get<Camera>()) camera->background = {};
}

void TrackingSession::onDestroy() { Desk::clear(); }

void TrackingSession::update() {
    const int newest = feed_.frameIndex();
    const Ref<Camera> camera = node().get<Camera>();
    feed_.showOn(*camera);
    // The index is stored before the tracker's state is tested, so a restarted tracker is first
    // read at the next new frame.
    if (std::exchange(frameIndex_, newest) == newest || !tracker_.isRunning()) return;

    tracker_.simultaneous = simultaneous;
    const List<TargetInstance> instances = tracker_.results();
    controllers_.removeIf([](Ref<PictureTargetController> controller) { return !controller; });
    // Walks a copy, because `follow` raises events whose handlers may add or destroy controllers.
    // For the same reason each reference is tested again inside the loop.
    for (Ref<PictureTargetController> controller : List(controllers_)) {
        if (!controller) continue;
        const auto isOwn = [&](const TargetInstance& instance) { return instance.target == controller->target_; };
        controller->follow(instances.any(isOwn), *camera);
    }
}

void PictureTargetController::start() {
    showChildren(tracked);
    if (!session) session = findComponent<TrackingSession>(Inactive::Include);
    const String name = targetName.empty() ? node().name() : targetName;
    if (path.empty()) {
        target_ = PictureTarget::fromMarker(name, size);
    } else {
        const String file = pathKind == PathKind::Absolute ? path : Paths::join(Storage::streamingDirectory(), path);
        target_ = PictureTarget::fromImage(Files::tryReadText(file).value_or(""), name, size);
        // Leaves before loading, so a controller without a picture never joins the session and is
        // never moved.
        if (!target_) return logError("Cannot read the marker picture {}", file);
    }
    target_->keepInView(&node());
    session->tracker_.load(target_);
    session->controllers_.add(this);
}

void PictureTargetController::onDestroy() {
    // The session may have been destroyed first, and the target is empty if its picture could not
    // be read.
    if (session && target_) session->tracker_.unload(target_);
    target_ = {};
}

void PictureTargetController::follow(bool inView, Camera& camera) {
    if (inView) {
        // The pose is present here: `inView` comes from `results`, which lists only targets that
        // have one, earlier in the same update.
        const MarkerPose& pose = *target_->marker_.pose;
        // The pose is relative to the camera, so it is turned and shifted by the camera's own
        // placement to reach the world.
        node().setPosition(camera.node().position() + camera.node().rotation() * pose.position * size);
        node().setRotation(camera.node().rotation() * pose.rotation);
        node().setLocalScale(Vec3(size, size, size));
        fitClipPlanesTo(camera, size);
    }
    // `seen_` is kept apart from `tracked`, which a lesson may overwrite, so events fire only on a
    // real change. `tracked` is set before them, so handlers read the new value.
    if (std::exchange(seen_, inView) == inView) return;
    tracked = seen_;
    showChildren(tracked);
    tracked ? onFound() : onLost();
}

void PictureTargetController::showChildren(bool shown) {
    if (!hidesChildren) return;
    for (Ref<Node> child : node().children()) child->setActive(shown);
}

}  // namespace vq
