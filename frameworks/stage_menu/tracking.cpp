/*
 * Follows printed markers in the camera picture and keeps lesson content on them. The session
 * polls its camera feed in update and, for each new frame index, passes the tracker's results to
 * UpdateFrame. That method matches results to the registered controllers by runtime id and calls
 * OnFound, OnTracking and OnLost on them. Controllers register through the load task begun in
 * start, so a marker file has to be written and its path assigned during wake. Tracked and
 * trackingPossible_ together decide what a marker in view does to its node.
 */
#include "frameworks/stage_menu/tracking.h"

#include "common/ar/marker_file.h"

namespace vq::app::stage_menu {
namespace {

/// Position, rotation and scale from a pose, the scale from the lengths of its axes.
void setFromMatrix(Node& node, const Mat4& pose) {
    node.setLocalPosition(pose.position());
    node.setLocalRotation(pose.rotation());
    node.setLocalScale(pose.scale());
}

String trueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// The tracker.

void ImageTrackerBehaviourCustom::wake() {
    open_ = true;
    tracker_.simultaneous = SimultaneousNum;
}

// Only wake sets open_ and CloseTracker clears it, so a call before the one or after the other
// throws. That is why onDisable and onDestroy test open_ first.
PictureTracker& ImageTrackerBehaviourCustom::tracker() {
    if (!open_) throw Fault("image tracker is null");
    return tracker_;
}

void ImageTrackerBehaviourCustom::StartTracker() { tracker().start(); }
void ImageTrackerBehaviourCustom::StopTracker() { tracker().stop(); }
void ImageTrackerBehaviourCustom::CloseTracker() {
    tracker().stop();
    open_ = false;
}

void ImageTrackerBehaviourCustom::onEnable() {
    if (startsOnEnable && open_ && started_) StartTracker();
}

void ImageTrackerBehaviourCustom::onDisable() {
    if (open_) StopTracker();
}

void ImageTrackerBehaviourCustom::onDestroy() {
    if (open_) CloseTracker();
}

void ImageTrackerBehaviourCustom::LoadImageTarget(Ref<ImageTargetControllerCustom> controller,
                                                  Callback<Shared<PictureTarget>, bool> callback) {
    tracker().load(controller->target, callback);
    targetControllers.add(controller);
}

void ImageTrackerBehaviourCustom::UnloadImageTarget(Ref<ImageTargetControllerCustom> controller,
                                                    Callback<Shared<PictureTarget>, bool> callback) {
    tracker().unload(controller->target, callback);
    targetControllers.remove(controller);
}

// With a centre marker the camera moves and that marker stays at the origin; in Camera mode
// centerId stays -1 and each pose is multiplied by centerTransform as it stands. Say the centre
// lies unrotated at (0, 0, 2) and a marker listed after it at (1, 0, 2): centerTransform becomes a
// shift by (0, 0, -2), and the second marker goes to (1, 0, 0).
void ImageTrackerBehaviourCustom::UpdateFrame(const ARSessionUpdateEventArgsCustom& args) {
    targetControllers.removeIf([](const Ref<ImageTargetControllerCustom>& controller) { return !controller; });
    List<Ref<ImageTargetControllerCustom>> found;
    if (!args.results.empty()) {
        const Ref<Camera> camera = TargetCamera ? TargetCamera : Camera::main();
        // This applies the transform left by the previous frame, since the loop below sets the new
        // one.
        if (camera) setFromMatrix(camera->node(), centerTransform);
        int centerId = -1;
        if (CenterImageTarget && CenterImageTarget->target && CenterTarget == CenterMode::SpecificTarget) {
            centerId = CenterImageTarget->target->runtimeId();
        }
        for (const TargetInstance& instance : args.results) {
            if (!instance.target) continue;
            const int id = instance.target->runtimeId();
            // The loop runs over a copy, so a callback that loads or unloads a controller cannot
            // upset the iteration.
            for (const Ref<ImageTargetControllerCustom>& controller : List(targetControllers)) {
                if (!controller || instance.status != TrackingStatus::Tracked || !controller->target ||
                    controller->target->runtimeId() != id) {
                    continue;
                }
                if (!controller->Tracked) {
                    // Tracked is set after OnFound and so overrides a clearing done there. For a
                    // gated marker OnTracking clears it again, which makes OnFound run anew in
                    // each tracked frame until tracking becomes possible.
                    controller->OnFound();
                    controller->Tracked = true;
                }
                const Mat4 pose = args.ImageRotationMatrixGlobal * instance.pose;
                if (centerId == -1 && CenterTarget == CenterMode::FirstTarget) {
                    centerId = id;
                    CenterImageTarget = controller;
                }
                if (centerId == id) {
                    controller->OnTracking(Mat4());
                    centerTransform = pose.inverse();
                } else {
                    controller->OnTracking(centerTransform * pose);
                }
                found.add(controller);
            }
        }
    }
    // This runs for empty results too, so losing the last marker is reported. A controller whose
    // Tracked was cleared elsewhere gets no OnLost here, and during OnLost the flag still reads
    // true.
    for (const Ref<ImageTargetControllerCustom>& controller : List(targetControllers)) {
        if (controller && !found.contains(controller) && controller->Tracked) {
            controller->OnLost();
            controller->Tracked = false;
        }
    }
}

// The session.

void ARSessionCustom::wake() {
    const PermissionState status = Permissions::request(Permissions::camera);
    if (status == PermissionState::Granted) Init();
    const char* name = status == PermissionState::Granted ? "Granted" : "Denied";
    logInfo("[Marqet] RequestPermissions status {0} msg ", name);
}

void ARSessionCustom::Init() {
    initialized = true;
    if (FrameSourceType != FrameSource::marqet) return;
    if (!CameraFeed::isAvailable()) {
        initialized = false;
        return logInfo("[Marqet] tavo camera device can not work");
    }
    logInfo("[Marqet] use tavo camera device");
    if (!feed_.open()) {
        logInfo("[Marqet] open camera failed");
        initialized = false;
    }
}

void ARSessionCustom::OpenCamera(bool isBack) {
    if (!initialized) return;
    feed_.close();
    back_ = isBack;
    logInfo("[Marqet] open camera {0} result {1}", isBack ? "back" : "front", trueOrFalse(feed_.open()));
}

void ARSessionCustom::SwitchCamera() {
    if (!initialized) return logInfo("only support marqet camera");
    OpenCamera(!back_);
}

Ref<Camera> ARSessionCustom::background() const {
    if (CameraBackgroundRenderer) return CameraBackgroundRenderer;
    if (ImgTracker && ImgTracker->TargetCamera) return ImgTracker->TargetCamera;
    return Camera::main();
}

// Tracking runs once per camera picture: at 60 updates and 30 pictures a second, every other
// update ends at the index comparison. The background is shown before these tests and so does not
// depend on a new frame.
void ARSessionCustom::update() {
    if (!initialized) return;
    if (const Ref<Camera> camera = background()) feed_.showOn(*camera);
    const int newest = feed_.frameIndex();
    if (newest < 0) {
        if (!std::exchange(missing_, true)) logInfo("[Marqet] oframe is null");
        return;
    }
    missing_ = false;
    if (newest == frameIndex) return;
    frameIndex = newest;
    args_.frameIndex = newest;
    args_.results = ImgTracker ? ImgTracker->results() : List<TargetInstance>();
    if (ImgTracker) ImgTracker->UpdateFrame(args_);
}

// The target controller.

Event<bool, bool>& ImageTargetControllerCustom::OnTrackedChanged() {
    static Event<bool, bool> event;
    return event;
}

// The content starts hidden, but a gated marker starts unlocked.
void ImageTargetControllerCustom::start() {
    if (hidesChildrenAtStart) {
        for (int i = 0; i < node().childCount(); ++i) node().child(i)->hide();
    }
    if (targetType != TargetType::Cloud) {
        LoadImageTarget();
    } else if (target) {
        TargetName = target->name();
    }
}

Task<> ImageTargetControllerCustom::LoadImageTarget() {
    // The path is fixed before the wait, so later changes of TargetPath or Type have no effect on
    // this load.
    const String file =
        Type == PathKind::StreamingAssets ? Paths::join(Storage::streamingDirectory(), TargetPath) : TargetPath;
    logInfo("[Marqet]:{0}", (Type == PathKind::Absolute ? "file://" : "") + file);
    co_await nextFrame();
    const std::optional<String> bytes = Files::tryReadText(file);
    if (!bytes) co_return logError("Cannot read {0}", file);
    target = PictureTarget::fromImage(*bytes, TargetName, TargetSize);
    if (!target) throw Fault("decode image file data failed");
    target->keepInView(&node(), stage);
    if (!ImageTracker) co_return;
    ImageTracker->LoadImageTarget(this, {this, [](Shared<PictureTarget> loaded, bool success) {
                                             logInfo(
                                                 "[Marqet] Targtet name: {0} target runtimeID: {1} load status: {2}",
                                                 loaded->name(), loaded->runtimeId(), trueOrFalse(success));
                                             const Vec2 size = loaded->imageSize();
                                             logInfo("[Marqet] Target size{0} {1}", size.x, size.y);
                                         }});
}

void ImageTargetControllerCustom::onDestroy() {
    // UnloadImageTarget throws on a closed tracker, hence the isOpen test.
    if (!ImageTracker || !ImageTracker->isOpen() || !target) return;
    ImageTracker->UnloadImageTarget(this, {&*ImageTracker, [](Shared<PictureTarget> unloaded, bool success) {
                                               logInfo(
                                                   "[Marqet] Targtet name: {0} Target runtimeID: {1} load status: {2}",
                                                   unloaded->name(), unloaded->runtimeId(), trueOrFalse(success));
                                           }});
}

void ImageTargetControllerCustom::SetTargetFromCloud(Shared<PictureTarget> cloudTarget) {
    target = cloudTarget;
    targetType = TargetType::Cloud;
    TargetSize = cloudTarget->scale();
}

// An ungated marker keeps Tracked, so its children stay hidden until ShowChildren or the next
// OnFound, which needs a loss first. A gated one ignores finds until tracking is made possible
// again. Neither case raises the lost event.
void ImageTargetControllerCustom::HideChilden() {
    if (gatesFound) {
        Tracked = false;
        trackingPossible_ = false;
    }
    for (int i = 0; i < node().childCount(); ++i) node().child(i)->hide();
}

void ImageTargetControllerCustom::ShowChildren() {
    // Clearing Tracked makes a marker still in view count as newly found in the next frame.
    // trackingPossible_ has to be set before OnLost, which parks the node only then.
    Tracked = false;
    trackingPossible_ = true;
    for (int i = 0; i < node().childCount(); ++i) node().child(i)->show();
    OnLost();
}

void ImageTargetControllerCustom::OnFound() {
    if (gatesFound && !trackingPossible_) {
        Tracked = false;
        return;
    }
    if (admitsFound()) {
        logInfo("[Marqet] OnFound targtet name: {0}", targetLabel());
        node().show();
        OnTrackedChanged().raise(true, false);
        // With five children, firstShownChild 1 and shownChildren 2, last is min(5, 3) = 3, and
        // children 1 and 2 are shown.
        const int last =
            shownChildren < 0 ? node().childCount() : std::min(node().childCount(), firstShownChild + shownChildren);
        for (int i = firstShownChild; i < last; ++i) node().child(i)->show();
        onFoundContent();
        if (tracksOnFound) Tracked = true;
    }
    lostCheck = true;
    onFoundSeen();
}

void ImageTargetControllerCustom::OnTracking(const Mat4& pose) {
    onTrackingSeen();
    if (logsTracking) logInfo("[Marqet] OnTracking targtet name: {0}", targetLabel());
    if (!trackingPossible_) {
        if (gatesFound) Tracked = false;
        return;
    }
    if (parentController) {
        if (parentController->Tracked) SetMatrixOnTransform(node(), parentController->node(), pose);
        return;
    }
    setFromMatrix(node(), pose);
    // setFromMatrix has just rewritten the scale, so flip and size do not build up over frames. A
    // pose scale of 1 with xFlip and TargetSize 0.5 gives (-0.5, 0.5, 0.5).
    Vec3 scale = node().localScale();
    if (xFlip) scale.x = -scale.x;
    node().setLocalScale(scale * TargetSize);
    if (smoothsTracking) {
        // The first smoothed frame seeds last_ with the new position, so the node does not ease in
        // from where the marker was lost.
        if (!std::exchange(preventShakingStarted, true)) last_ = node().position();
        PreventShaking();
    }
    onTrackingContent();
}

void ImageTargetControllerCustom::OnLost() {
    preventShakingStarted = false;
    lostCheck = false;
    // While tracking is impossible a loss neither moves the node nor raises the event; the
    // smoothing and lostCheck are reset all the same.
    if (trackingPossible_) parkLost();
    onLostSeen();
}

void ImageTargetControllerCustom::parkLost() {
    logInfo("[Marqet] OnLost targtet name: {0}", targetLabel());
    node().show();
    OnTrackedChanged().raise(false, false);
    if (lostPose == LostPose::Local) {
        node().setLocalPosition(trackingLostPosition);
        node().setLocalEuler(trackingLostRotation);
    } else if (lostPose == LostPose::World) {
        placeLost();
    }
    if (lostPose != LostPose::None && trackingLostScale != Vec3()) node().setLocalScale(trackingLostScale);
    onLostContent();
}

void ImageTargetControllerCustom::placeLost() {
    node().setPosition(damMode_ ? trackingLostPositionDamMode : trackingLostPosition);
    node().setEuler(damMode_ ? trackingLostRotationDamMode : trackingLostRotation);
}

void ImageTargetControllerCustom::setIsTrackingPossible(bool possible) {
    trackingPossible_ = possible;
    if (lostPose == LostPose::None) return;
    placeLost();
    node().setLocalScale(Vec3::one);
}

void ImageTargetControllerCustom::setIsDamMode(bool on) {
    // placeLost reads damMode_, so it is set first. A tracked marker leaving the mode is not
    // parked, as the next OnTracking places its node.
    damMode_ = on;
    if (on || !Tracked) {
        placeLost();
        node().setLocalScale(Vec3::one);
    }
    trackingPossible_ = !on;
}

void ImageTargetControllerCustom::update() {
    // Gravity is one setting for the whole physics world and gets length 1 here; with several such
    // controllers the last one updated wins.
    if (gravityAlongForward) Physics::gravity = node().forward().normalized();
}

// With the default limits and last_ at 0, a step of 0.05 along x is ignored. A marker moved to
// 0.10 brings the node to 0.02, 0.036 and 0.0488 over three frames; there it holds, because the
// remaining 0.0512 is below trasMin. A step of 0.5 along x alone is still eased in, since y and z
// lie under trasMax.
void ImageTargetControllerCustom::PreventShaking() {
    const Vec3 p = node().position();
    const Vec3 d(std::abs(p.x - last_.x), std::abs(p.y - last_.y), std::abs(p.z - last_.z));
    const bool moved = d.x > trasMin || d.y > trasMin || d.z > trasMin;
    const bool small = d.x < trasMax || d.y < trasMax || d.z < trasMax;
    if (moved && small) last_ = lerp(last_, p, lerpTime);
    node().setPosition(last_);
}

// Turns t only about z and moves it only in x and y, so tilt and depth in the matrix are dropped.
// The axis lengths become the scale, and the columns are divided by them because the quaternion
// formulas need a pure rotation; no axis may have length zero.
void ImageTargetControllerCustom::SetMatrixOnTransform(Node& t, Node& tParent, const Mat4& mat) {
    const auto length = [](Vec4 v) { return std::sqrt(v.lengthSquared()); };
    const float sx = length(mat.columns[0]), sy = length(mat.columns[1]), sz = length(mat.columns[2]);
    Mat4 r = mat;
    r.columns[0] = mat.columns[0] / sx;
    r.columns[1] = mat.columns[1] / sy;
    r.columns[2] = mat.columns[2] / sz;
    const auto sign = [](float v) { return v >= 0 ? 1.0f : -1.0f; };
    // Rounding can push these sums slightly below zero, and max keeps the roots real. For a
    // quarter turn about z the diagonal is 0, 0, 1, so w and c are sqrt(2) / 2 while a and b are
    // 0.
    const float w = std::sqrt(std::max(0.0f, 1 + r.at(0, 0) + r.at(1, 1) + r.at(2, 2))) / 2;
    const float a = std::sqrt(std::max(0.0f, 1 + r.at(0, 0) - r.at(1, 1) - r.at(2, 2))) / 2;
    const float b = std::sqrt(std::max(0.0f, 1 - r.at(0, 0) + r.at(1, 1) - r.at(2, 2))) / 2;
    const float c = std::sqrt(std::max(0.0f, 1 - r.at(0, 0) - r.at(1, 1) + r.at(2, 2))) / 2;
    // The roots give only magnitudes; the signs come from the off-diagonal differences. Negating x
    // and y mirrors the rotation along z, while a turn about z itself keeps its sense.
    const float x = -(a * sign(a * (r.at(2, 1) - r.at(1, 2))));
    const float y = -(b * sign(b * (r.at(0, 2) - r.at(2, 0))));
    const float z = c * sign(c * (r.at(1, 0) - r.at(0, 1)));
    if (std::isnan(x) || std::isnan(y) || std::isnan(z) || std::isnan(w)) return;
    const Quat q = Quat(x, y, z, w) * tParent.rotation().inverse();
    t.setLocalEuler(Vec3(0, 0, q.eulerAngles().z));
    const Vec3 parentAt = tParent.position();
    t.setLocalPosition(Vec3(r.at(0, 3) - parentAt.x, r.at(1, 3) - parentAt.y, 0));
    t.setLocalScale(Vec3(sx, sy, sz));
}

// The marker file.

String Frax_MarqetMarkerSetting::directory() const {
    return Storage::path("MediaData/" + (contentId.empty() ? RunningLesson::code() : contentId));
}

// Done in wake so that file and path are there when the controller's start uses them. After a
// Fault the controllers keep their former path; a file that is merely missing is logged, and they
// are pointed at it all the same.
void Frax_MarqetMarkerSetting::wake() {
    const String file = Paths::join(directory(), fileName);
    try {
        writeMarkerFile(markerData, file);
    } catch (const Fault& failure) {
        return logError("{0}", failure.what());
    }
    if (!Files::exists(file)) {
        logInfo("{0}\nContentId: {1}\nMarkerName: {2}", failureText, contentId, fileName);
    }
    if (imageTargetController) {
        imageTargetController->Type = PathKind::Absolute;
        imageTargetController->TargetPath = file;
    }
    if (const Ref<PictureTargetController> pictureTarget = node().get<PictureTargetController>()) {
        pictureTarget->pathKind = PathKind::Absolute;
        pictureTarget->path = file;
    }
}

}  // namespace vq::app::stage_menu
