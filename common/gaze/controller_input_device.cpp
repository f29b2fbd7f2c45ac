/*
 * Serves controller questions from a snapshot: the first non-const question in a frame polls the
 * viewer, later ones reuse the result, and the const button getters show whatever was last read.
 */
#include "common/gaze/controller_input_device.h"

namespace vq::app {

Vec2 CustomVizoControllerInputDevice::TouchPos() {
    refreshed();
    return touchPosCentered;
}

const ControllerState& CustomVizoControllerInputDevice::refreshed() {
    if (lastUpdatedFrameCount == Time::frame()) return controllerState;
    if (!valid) {
        logError(
            "Using an invalid VizoControllerInputDevice. Please acquire a new one from "
            "VizoControllerInput.GetDevice().");
        return controllerState;
    }
    lastUpdatedFrameCount = Time::frame();
    const ControllerConnection before = controllerState.connection;
    controllerState = Viewer::controller(controllerId);
    // Shifting by a half and scaling by 2 and -2 centres the pad's 0 to 1 range and flips y: (1,
    // 0.5) becomes (1, 0), while the corner (1, 0) becomes (1, 1) and is shortened to length 1.
    touchPosCentered = clampLength((controllerState.touchPosition - Vec2(0.5f, 0.5f)) * Vec2(2, -2), 1);
    // Sent last, so a listener that questions this device gets the new state without another poll.
    if (controllerState.connection != before) OnStateChanged(controllerState.connection, before);
    return controllerState;
}

void CustomVizoQuilletHelpers::Recenter() {
    if (Stereo::isLoaded("None")) return;
    Stereo::recenter();
    logInfo("Use VizoEditorEmulator for in-editor recentering");
}

void CustomVizoQuilletHelpers::SetViewerProfile(const String& address) {
    if (Stereo::isLoaded("None")) return;
    Viewer::profile = address;
    logInfo("Unavailable for non-Android and non-iOS builds");
}

}  // namespace vq::app
