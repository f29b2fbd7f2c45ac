/*
 * Runs the marker-tracking runtime frame by frame. The frame hook calls Ar::step in the input
 * stage, which advances the state, announces milestones, opens or closes the marker camera and,
 * with an enabled ArCamera, calls track. That tells the targets' prints what to search for, polls,
 * lets the camera place itself and the targets, and last reports losses and finds. Most setters
 * only write to the shared runtime record, which step reads on its next run; setMode also switches
 * stereo at once. ArTransition drives mode, datasets and node visibility from one cursor.
 */
#include "engine/xr/ar.h"

#include <algorithm>
#include <set>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/frame_hook.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/scene/node.h"
#include "engine/scene/search.h"
#include "engine/xr/desk.h"
#include "engine/xr/framing.h"
#include "engine/xr/marker_library.h"
#include "engine/xr/stereo.h"
#include "engine/xr/tracking_session.h"
#include "engine/xr/viewer_kit.h"

namespace vq {
namespace {

constexpr const char* viewerDevice = "Calder";

/// Callbacks for a state that may already have been reached when they are registered.
struct Milestone {
    struct Waiter {
        Callback<> callback;
        std::int64_t sinceFrame = 0;
        // Set once the waiter has been called for the present start. It falls back to false when
        // the milestone is no longer reached, so that the next start calls it again.
        bool told = false;
    };
    std::vector<Waiter> waiters;

    void add(Callback<> callback) { waiters.push_back({std::move(callback), Time::frame()}); }

    void announce(bool reached) {
        std::erase_if(waiters, [](const Waiter& waiter) { return !waiter.callback; });
        // Copied out before anything is called, since a callback may add or remove waiters and so
        // invalidate the loop over them.
        std::vector<Callback<>> due;
        for (Waiter& waiter : waiters) {
            const bool isDue = reached && waiter.sinceFrame < Time::frame();
            if (isDue && !waiter.told) due.push_back(waiter.callback);
            waiter.told = isDue;
        }
        for (const Callback<>& callback : due) guarded(callback.owner().object(), callback);
    }

    void remove(const Object* owner) {
        std::erase_if(waiters, [&](const Waiter& waiter) { return waiter.callback.owner() == Owner(owner); });
    }
};

/// What goes back to its default when the runtime is deinitialised.
struct Runtime {
    ArState state = ArState::Uninitialized;
    ViewMode mode = ViewMode::HandheldAr;
    bool trackerRunning = true;
    bool cameraWanted = true;
    bool videoBackground = true;
    std::set<String> inactiveDatasets;
};

Runtime runtime;
Ref<ArCamera> enabledCamera;
bool cameraOpen = false;
// Index of the last camera frame that track handled; -1 while this run of the camera has none.
int trackedFrame = -1;
bool hadFocus = true;
Milestone initialized, started;
Event<bool> paused;

void setCameraOpen(bool open) {
    // The exchange yields the former value, so that only a real change reaches MarkerCamera and
    // step may call this every frame.
    if (std::exchange(cameraOpen, open) == open) return;
    trackedFrame = -1;
    open ? MarkerCamera::open() : MarkerCamera::close();
}

ViewMode modeOf(bool vr, bool viewer) {
    if (viewer) return vr ? ViewMode::ViewerVr : ViewMode::ViewerAr;
    return vr ? ViewMode::HandheldVr : ViewMode::HandheldAr;
}

}  // namespace

// Ar befriends this struct, so that the hook can name the private step.
struct ArFrame {
    static inline const FrameHook hook{Stage::Input, &Ar::step};
};

void Ar::initialize() {
    if (runtime.state == ArState::Uninitialized) runtime.state = ArState::Initializing;
}

void Ar::deinitialize() {
    // Must come before the record is reset: setMode reads the old mode from it to know that a
    // viewer's stereo has to be switched off.
    setMode(ViewMode::HandheldAr);
    setCameraOpen(false);
    runtime = {};
    MarkerCamera::limit = MarkerCamera::defaultLimit;
    // Calls nobody, but clears the told marks, so that the callbacks still registered run again at
    // the next start.
    initialized.announce(false);
    started.announce(false);
}

ArState Ar::state() { return runtime.state; }
bool Ar::hasStarted() { return runtime.state == ArState::Initialized && enabledCamera; }

void Ar::onInitialized(Callback<> callback) { initialized.add(std::move(callback)); }
void Ar::onStarted(Callback<> callback) { started.add(std::move(callback)); }
void Ar::onPaused(Callback<bool> callback) { paused.add(std::move(callback)); }

void Ar::removeCallbacks(const Object* owner) {
    initialized.remove(owner);
    started.remove(owner);
    paused.removeAll(owner);
}

void Ar::startTracker() { runtime.trackerRunning = true; }

void Ar::stopTracker() {
    runtime.trackerRunning = false;
    // Marked here at once, since a stop and a start between two steps would leave track no sign of
    // the break.
    for (Ref<ImageTarget> target : targets()) target->interrupted_ = true;
}

bool Ar::isTrackerRunning() { return runtime.trackerRunning; }
void Ar::setSimultaneousTargets(int count) { MarkerCamera::limit = std::max(count, 1); }

List<String> Ar::datasets() {
    List<String> names;
    for (Ref<ImageTarget> target : targets()) {
        if (!names.contains(target->dataset)) names.add(target->dataset);
    }
    return names;
}

List<String> Ar::activeDatasets() {
    List<String> names = datasets();
    names.removeIf([](const String& name) { return runtime.inactiveDatasets.contains(name); });
    return names;
}

bool Ar::datasetExists(const String& name) { return datasets().contains(name) || MarkerLibrary::hasDataset(name); }

void Ar::setDatasetActive(const String& name, bool active) {
    if (active) {
        runtime.inactiveDatasets.erase(name);
    } else {
        runtime.inactiveDatasets.insert(name);
    }
}

void Ar::setDatasetsActive(bool active) {
    // Reaches only datasets that a known target names; others keep their setting.
    for (const String& name : datasets()) setDatasetActive(name, active);
}

void Ar::setMode(ViewMode mode) {
    // Read before the mode is overwritten, to tell leaving a viewer mode from never having been in
    // one.
    const bool wasViewer = isViewerActive();
    runtime.mode = mode;
    runtime.videoBackground = !isVr();
    runtime.cameraWanted = true;
    if (isViewerActive()) {
        // The viewer's device is loaded only in place of "None", and below it is unloaded only if
        // it is the one loaded, so that any other device stays.
        if (Stereo::isLoaded("None")) Stereo::loadDevice(viewerDevice);
        Stereo::setEnabled(true);
    } else if (wasViewer) {
        Stereo::setEnabled(false);
        if (Stereo::isLoaded(viewerDevice)) Stereo::loadDevice("None");
    }
}

ViewMode Ar::mode() { return runtime.mode; }
void Ar::setVr(bool vr) { setMode(modeOf(vr, isViewerActive())); }
void Ar::setViewerActive(bool active) { setMode(modeOf(isVr(), active)); }

bool Ar::videoBackground() { return runtime.videoBackground; }
void Ar::setVideoBackground(bool shown) { runtime.videoBackground = shown; }

bool Ar::startCamera() {
    // Only notes the wish; the next step opens the camera. The result tells whether there is a
    // feed to open.
    runtime.cameraWanted = true;
    return CameraFeed::isAvailable();
}

bool Ar::stopCamera() {
    runtime.cameraWanted = false;
    return runtime.state == ArState::Initialized;
}

bool Ar::setDriverLibrary(const String& library, const void*) { return library.empty(); }

bool Ar::setFocusMode(FocusMode mode) {
    // Desktop cameras focus by themselves, and offer nothing else.
    return mode == FocusMode::ContinuousAuto || mode == FocusMode::Normal;
}

List<Ref<ImageTarget>>& Ar::targets() {
    static List<Ref<ImageTarget>> known;
    known.removeIf([](Ref<ImageTarget> target) { return !target; });
    return known;
}

void Ar::step() {
    if (runtime.state == ArState::Initializing) runtime.state = ArState::Initialized;
    initialized.announce(runtime.state == ArState::Initialized);
    started.announce(hasStarted());
    const bool hasFocus = Application::hasFocus();
    // The exchange stands first so that the focus is followed even before the start; a change from
    // that time is then not reported late.
    if (std::exchange(hadFocus, hasFocus) != hasFocus && hasStarted()) paused(!hasFocus);

    // VR without the video background shows no camera picture and places nothing by markers, so
    // the camera can stay closed.
    const bool needsCamera = !isVr() || runtime.videoBackground;
    setCameraOpen(hasStarted() && runtime.cameraWanted && needsCamera && CameraFeed::isAvailable());
    // Asked afresh, because the callbacks above may have deinitialised the runtime or disabled the
    // camera.
    if (!hasStarted()) return;
    const Ref<ArCamera> camera = enabledCamera;
    track(*camera);
}

void Ar::track(ArCamera& camera) {
    // A copy, since listeners called below may change the list of targets.
    const List<Ref<ImageTarget>> all = targets();
    for (Ref<ImageTarget> target : all) {
        const bool listening = runtime.trackerRunning && target->isLive();
        target->interrupted_ |= !listening;
        // An inactive dataset ends the search for its targets but does not count as an
        // interruption.
        target->print_->searched = listening && !runtime.inactiveDatasets.contains(target->dataset);
        target->print_->width = target->worldWidth();
    }
    // A target switched off is lost to its listeners at this step, so that none reads an old find once it is back on;
    // then, with its card still in view, it is found afresh.
    for (Ref<ImageTarget> target : all) {
        if (target && runtime.trackerRunning && !target->isLive()) target->drop();
    }
    if (cameraOpen) MarkerCamera::poll();
    camera.showView(cameraOpen);
    // Several steps can fall on one camera frame, and the rest would only repeat itself. With the
    // camera closed there is no such exit: seen stays empty, and while the tracker runs each live
    // target gets see(false).
    if (cameraOpen && std::exchange(trackedFrame, MarkerCamera::frameIndex()) == MarkerCamera::frameIndex()) return;

    List<Ref<ImageTarget>> seen;
    for (Ref<ImageTarget> target : all) {
        if (cameraOpen && target->print_->pose) seen.add(target);
    }
    if (!isVr()) camera.place(seen);

    // Losses come first, so that swapping one marker for another ends with the new one. A listener may stop the
    // tracker or remove targets.
    for (const bool found : {false, true}) {
        for (Ref<ImageTarget> target : all) {
            if (!target || !runtime.trackerRunning || !target->isLive()) continue;
            if (seen.contains(target) == found) target->see(found);
        }
    }
}

Ref<ArCamera> ArCamera::current() { return enabledCamera; }

Ref<Camera> ArCamera::camera() const { return node().get<Camera>(); }

void ArCamera::wake() {
    // The other methods use camera() without a check, so the node must have one from here on.
    if (!camera()) node().add<Camera>();
    // The scene's own pose and field of view, kept before tracking changes them; showView goes
    // back to them at each switch between AR and VR.
    homePosition_ = node().localPosition();
    homeRotation_ = node().localRotation();
    homeFieldOfView_ = camera()->fieldOfView;
    // Targets that start inactive are on the desk's offer too.
    for (Ref<ImageTarget> target : findComponents<ImageTarget>(Inactive::Include)) {
        if (!target->node().isTemplate()) target->prepare();
    }
}

void ArCamera::onEnable() {
    enabledCamera = this;
    if (autoInitialize) Ar::initialize();
}

void ArCamera::onDisable() {
    // Another camera may have been enabled since and taken the entry over; it must not be cleared
    // then.
    if (enabledCamera == Ref<ArCamera>(this)) enabledCamera = {};
    if (!camera()) return;
    camera()->background = {};
    Stereo::setHeadTracking(camera(), true);
}

void ArCamera::onDestroy() {
    // With another camera already enabled, the runtime and the desk's cards are left to it.
    if (enabledCamera) return;
    Ar::deinitialize();
    Desk::clear();
}

void ArCamera::showView(bool cameraRuns) {
    Camera& view = *camera();
    view.background = cameraRuns && Ar::videoBackground() ? MarkerCamera::picture() : Shared<Texture>();
    Stereo::setHeadTracking(camera(), Ar::isVr());

    // True only in the frame of a switch, in either direction. inVr_ already holds the new value
    // inside, so that the view is recentred on the way into VR only.
    if (std::exchange(inVr_, Ar::isVr()) != Ar::isVr()) {
        node().setLocalPosition(homePosition_);
        node().setLocalRotation(homeRotation_);
        view.fieldOfView = homeFieldOfView_;
        if (inVr_) Stereo::recenter();
    }
    // After the way back from VR, so that its first frame already sees as the camera does.
    if (view.background) view.fieldOfView = MarkerCamera::fieldOfView(view.aspect());
    if (inVr_) node().setLocalRotation(Stereo::headRotation());
}

void ArCamera::place(const List<Ref<ImageTarget>>& seen) {
    if (seen.empty()) return;
    // A marker's pose has its picture upright, while a target lies flat. A marker seen as
    // euler(90, 0, 0) comes to no turn at all.
    const Quat layFlat = Quat::euler(-90, 0, 0);
    // Poses count in marker widths: a marker 3 widths ahead with a world width of 0.2 is 0.6 units
    // away. Both helpers need a pose, which every target in seen has.
    const auto offsetOf = [](Ref<ImageTarget> target) { return target->print_->pose->position * target->worldWidth(); };
    const auto turnOf = [&](Ref<ImageTarget> target) { return target->print_->pose->rotation * layFlat; };

    if (worldCenter == WorldCenter::FirstTarget) {
        // The anchor is kept as long as it is in view, even if another target now comes first in
        // the list, so that the world does not jump.
        if (!seen.contains(anchor_)) anchor_ = seen[0];
    } else {
        anchor_ = worldCenter == WorldCenter::SpecificTarget ? centerTarget : Ref<ImageTarget>();
    }
    // False with WorldCenter::Camera, and also while the chosen centre target is out of view. The
    // camera then stays put and all seen targets are moved to suit it.
    if (seen.contains(anchor_)) {
        // The anchor may have been moved while another was the centre, and the next lines measure
        // from its place.
        anchor_->returnHome();
        // Solves the placing of a target for the camera instead. The rotation goes first, because
        // the position uses it: an unturned anchor at the origin, seen straight on at (0, 0, 3),
        // puts the camera at (0, 0, -3).
        node().setRotation(anchor_->node().rotation() * turnOf(anchor_).inverse());
        node().setPosition(anchor_->node().position() - node().rotation() * offsetOf(anchor_));
    }
    for (Ref<ImageTarget> target : seen) {
        if (target != anchor_) {
            target->moveTo(node().position() + node().rotation() * offsetOf(target),
                           node().rotation() * turnOf(target));
        }
        if (fitClipPlanes) fitClipPlanesTo(*camera(), target->worldWidth());
    }
}

void ArTransition::play(bool reverse) {
    if (isPlaying() || cursor == (reverse ? 0 : 1)) return;
    direction_ = reverse ? -1 : 1;
    // Starts from the far end, even if the cursor was written to a value between.
    cursor = reverse ? 1 : 0;
}

ViewMode ArTransition::mode() const { return modeOf(!inAr(), !fullScreen); }

void ArTransition::update() {
    if (isPlaying()) {
        cursor = std::clamp(cursor + float(direction_) * Time::unscaledDelta() / duration, 0.0f, 1.0f);
        if (cursor == 0 || cursor == 1) direction_ = 0;
        if (!mask_) mask_ = node().add<CameraFade>();
        // The cover rises from 0 to 1 at cursor 0.66 and is back at 0 at cursor 1: half at 0.33
        // and again at 0.83. The mode changes where inAr flips, under the full cover.
        mask_->setCover(inAr() ? cursor / 0.66f : (1 - cursor) / 0.34f);
    }
    // A new start comes up in the default mode, so the present one has to be applied again.
    if (!Ar::hasStarted()) applied_.reset();
    // An empty applied_ differs from every mode. Comparing modes also catches a change of
    // fullScreen or a written cursor.
    if (!Ar::hasStarted() || applied_ == mode()) return;
    applied_ = mode();
    Ar::setMode(mode());
    Ar::setDatasetsActive(inAr());
    for (Ref<Node> shown : arOnly) shown->setActive(inAr());
    for (Ref<Node> shown : vrOnly) shown->setActive(!inAr());
}

}  // namespace vq
