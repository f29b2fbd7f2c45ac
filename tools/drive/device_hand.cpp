/*
 * Acts on the device by feeding motion, keys and markers to the engine and then running frames, so
 * that the scene has taken the act in when the method returns. All frames go through `step_`,
 * given by the owner. What cannot be done, as an unknown key or a target out of view, ends in
 * `fail`.
 */
#include "tools/drive/device_hand.h"

#include "engine/core/fault.h"
#include "engine/core/input.h"
#include "engine/core/text.h"
#include "engine/device/sensors.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/xr/desk.h"
#include "engine/xr/gaze_onset.h"
#include "tools/drive/gaze_steering.h"

namespace vq {
namespace {

/// Enough for the runtime to start, the camera to open, and the tracker to give each of many targets its turn.
constexpr int framesToSeeMarker = 6;
/// Degrees: a turn so short may not count as moving the gaze onto its target.
constexpr float lookAside = 2 * GazeOnset::turnDegrees;

// Names are in lower case because `keyNamed` lowers what it is given before comparing. Single
// letters and digits are worked out there and need no entry.
constexpr std::pair<const char*, Key> keyNames[] = {
    {"back", Key::Escape}, {"escape", Key::Escape},   {"space", Key::Space}, {"enter", Key::Enter},
    {"tab", Key::Tab},     {"delete", Key::Delete},   {"left", Key::Left},   {"backspace", Key::Backspace},
    {"right", Key::Right}, {"up", Key::Up},           {"down", Key::Down},   {"home", Key::Home},
    {"end", Key::End},     {"pageup", Key::PageUp},   {"shift", Key::Shift}, {"pagedown", Key::PageDown},
    {"alt", Key::Alt},     {"control", Key::Control}, {"menu", Key::Menu},   {"plus", Key::Plus},
    {"minus", Key::Minus}, {"f1", Key::F1},           {"f2", Key::F2},       {"f3", Key::F3},
    {"f4", Key::F4},       {"f5", Key::F5},           {"f6", Key::F6},       {"f7", Key::F7},
    {"f8", Key::F8},       {"f9", Key::F9},           {"f10", Key::F10},     {"f11", Key::F11},
    {"f12", Key::F12},
};

// Counts on the letters and the digits each standing in unbroken order in `Key`: "c" is two after
// `Key::A`.
Key keyNamed(const String& name) {
    const String lower = toLower(name);
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return Key(int(Key::A) + lower[0] - 'a');
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return Key(int(Key::Digit0) + lower[0] - '0');
    for (const auto& [known, key] : keyNames) {
        if (lower == known) return key;
    }
    fail("there is no key " + name);
}

}  // namespace

void DeviceHand::gaze(const String& name, const std::function<std::optional<Vec3>()>& point) {
    if (!Camera::main()) fail("there is no main camera to gaze through");
    // Asks for the camera and the target afresh at each call, so the steering follows a target
    // that moves and gets nothing once either is gone.
    const auto look = [&]() -> std::optional<GazeSteering::Sight> {
        const Ref<Camera> camera = Camera::main();
        const std::optional<Vec3> target = point();
        if (!camera || !target) return {};
        return GazeSteering::Sight{camera->node().rotation(), *target - camera->node().position()};
    };
    // A gaze that already rests on the target does not choose it: the pupil looks aside and back. Eyes that have just
    // moved, as they follow something, only correct.
    if (const auto sight = look();
        sight && !GazeOnset::gazeMoved() && angleBetween(sight->view * Vec3::forward, sight->toTarget) < lookAside) {
        GazeSteering::turn({lookAside, 0}, step_);
    }
    // Starts from wherever the view is now, so it also brings the eyes back after the look aside.
    GazeSteering steering(look, step_);
    if (!steering.aim()) fail("turning the device does not bring " + name + " to the middle of the view");
}

// Yaw and pitch come first, then the roll in equal parts of at most 6 degrees: a roll of 20 takes
// 4 frames of 5 degrees. A negative roll takes as many frames and keeps its sign in each part.
// With no roll, only the closing frame follows.
void DeviceHand::turn(float yaw, float pitch, float roll) {
    constexpr float fastestRoll = 6;  // degrees a frame
    GazeSteering::turn(Vec2(yaw, pitch), step_);
    const int frames = int(std::ceil(std::abs(roll) / fastestRoll));
    for (int frame = 0; frame < frames; ++frame) {
        MotionFeed::turn(0, 0, roll / float(frames));
        step_();
    }
    step_();
}

void DeviceHand::shake() {
    MotionFeed::shake();
    runFrames(2);
}

// Runs a frame before asking the desk for its names, and afterwards enough frames for the change
// to be seen, also when the markers are taken away. An unknown name changes nothing on the desk
// and fails with the names that exist.
void DeviceHand::marker(const String& name, std::optional<Vec2> place, float angle) {
    step_();
    if (name == "-") {
        Desk::clear();
    } else if (Desk::markerNames().contains(name)) {
        Desk::lay(name, place, angle);
    } else {
        fail("there is no marker " + name + "; the scene has: " + join(Desk::markerNames(), ", "));
    }
    runFrames(framesToSeeMarker);
}

void DeviceHand::key(const String& name) {
    // Looked up before anything is pressed, so an unknown name leaves no key down.
    const Key pressed = keyNamed(name);
    InputFeed::pressKey(pressed);
    // The frame between press and release lets the scene see the key held down.
    step_();
    InputFeed::releaseKey(pressed);
    runFrames(2);
}

void DeviceHand::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) step_();
}

}  // namespace vq
