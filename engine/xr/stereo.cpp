#include "engine/xr/stereo.h"

#include "engine/core/frame_hook.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/device/sensors.h"
#include "engine/scene/node.h"

namespace vq {
namespace {

constexpr const char* noDevice = "None";
constexpr const char* deviceNames[] = {noDevice, "Cardboard", "Velloc", "Calder"};

String loaded = noDevice;
bool switchedOn = false;
bool turnedScreen = false;
float forwardYaw = 0;
List<Ref<Camera>> untracked;

bool followsHead(Ref<Camera> camera) {
    return camera->eye != Eye::None && !camera->targetTexture && !untracked.contains(camera);
}

/// A camera below one that follows the head turns with it already.
bool isCarried(Ref<Camera> camera) {
    for (Ref<Node> above = camera->node().parent(); above; above = above->parent()) {
        const Ref<Camera> carrier = above->get<Camera>();
        if (carrier && carrier->enabled() && followsHead(carrier)) return true;
    }
    return false;
}

void turnCameras() {
    if (!Stereo::isActive()) return;
    for (Ref<Camera> camera : Camera::all()) {
        if (followsHead(camera) && !isCarried(camera)) camera->node().setLocalRotation(Stereo::headRotation());
    }
}

/// A phone lies on its side in a viewer, and stands up again when it is taken out.
void layScreen(bool inViewer) {
    const bool wantsLandscape = Screen::requestedOrientation() == Orientation::LandscapeLeft ||
                                Screen::requestedOrientation() == Orientation::LandscapeRight;
    const bool turns = inViewer ? Screen::isPortrait() : turnedScreen && !Screen::isPortrait() && !wantsLandscape;
    if (turns) Screen::resize(Screen::height(), Screen::width());
    turnedScreen = inViewer && (turns || turnedScreen);
}

// Before the lesson's steps, which cast gaze rays, and after them, in case one has turned the camera itself.
const FrameHook turnEarly(Stage::Input, turnCameras, -10);
const FrameHook turnLate(Stage::Layout, turnCameras, -10);
// A run that ends takes the phone out of the viewer: the next starts with no viewer loaded, as a new process does. The
// screen is left as it is, for whatever starts next to size.
const FrameHook takeOut(Stage::Shutdown, [] {
    loaded = noDevice;
    switchedOn = turnedScreen = false;
    StereoView::enabled = false;
    forwardYaw = 0;
    untracked.clear();
});

}  // namespace

void Stereo::loadDevice(const String& name) {
    if (!isLoaded(name)) recenter();
    loaded = noDevice;
    for (const char* known : deviceNames) {
        if (equalsIgnoringCase(name, known)) loaded = known;
    }
    setEnabled(switchedOn && loaded != noDevice);
}

String Stereo::loadedDevice() { return loaded; }
bool Stereo::isLoaded(const String& name) { return equalsIgnoringCase(loaded, name); }

List<String> Stereo::supportedDevices() {
    List<String> names;
    for (const char* name : deviceNames) names.add(name);
    return names;
}

bool Stereo::enabled() { return switchedOn; }

void Stereo::setEnabled(bool enabled) {
    switchedOn = enabled;
    StereoView::enabled = isActive();
    layScreen(isActive());
}

bool Stereo::isActive() { return switchedOn && loaded != noDevice; }

Quat Stereo::headRotation() { return Quat::euler(0, -forwardYaw, 0) * Motion::orientation(); }

void Stereo::recenter() { forwardYaw = Motion::yaw(); }

void Stereo::setHeadTracking(Ref<Camera> camera, bool tracked) {
    untracked.removeIf([&](Ref<Camera> other) { return !other || other == camera; });
    if (!tracked) untracked.add(camera);
}

}  // namespace vq
