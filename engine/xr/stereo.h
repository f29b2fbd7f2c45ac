#pragma once

#include "engine/render/camera.h"

namespace vq {

/// The phone-holder viewer. Which device is loaded and whether stereo is switched on are independent; the picture is
/// split, and cameras turn with the head, only while both hold.
struct Stereo {
    /// Takes effect at once. Names match whatever their case; "None" or an unknown name unloads the device and
    /// switches stereo off.
    static void loadDevice(const String& name);
    /// As `supportedDevices` spells it; "None" at first.
    static String loadedDevice();
    static bool isLoaded(const String& name);
    static List<String> supportedDevices();

    static bool enabled();
    static void setEnabled(bool enabled);
    /// A viewer is loaded and stereo is on.
    static bool isActive();
    /// Pixels of one eye's picture; the whole screen while not active.
    static Vec2 eyeSize() { return StereoView::eyeSize(); }

    /// The centre eye's rotation, also while stereo is off. The head has no position of its own.
    static Quat headRotation();
    /// The present heading becomes forward. Loading a viewer does this too.
    static void recenter();
    /// While stereo is active, every enabled camera that draws to an eye gets `headRotation` as its local rotation,
    /// unless this switches it off for that camera.
    static void setHeadTracking(Ref<Camera> camera, bool tracked);
};

}  // namespace vq
