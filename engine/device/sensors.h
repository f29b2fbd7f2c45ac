#pragma once

#include "engine/core/rotation.h"

namespace vq {

/// Device axes follow the screen as it is held: x right, y up, z out of it towards the user.
struct Gyroscope {
    static bool isSupported();
    /// While false, or without a gyroscope, the readings are those of a device lying flat and still.
    static inline bool enabled = false;

    /// Right-handed; the identity is flat with the screen up. A camera looks as the device does with the rotation
    /// X(90) * attitude * Z(180).
    static Quat attitude();
    /// Radians a second about the device's axes, right-handed and free of bias. Turning right gives a negative y,
    /// and tilting down a negative x.
    static Vec3 rotationRate();
};

struct Accelerometer {
    /// In g along the device's axes, gravity included: (0, -1, 0) when held upright and still.
    static Vec3 acceleration();
    static Vec3 gravity();
};

struct Compass {
    /// While false the headings are 0.
    static inline bool enabled = false;

    /// Degrees clockwise from north, 0 to 360.
    static float magneticHeading();
    static float trueHeading() { return magneticHeading(); }
};

enum class LocationStatus { Stopped, Initializing, Running, Failed };

struct Location {
    static bool isEnabledByUser();
    /// The service runs half a second later, or fails if it is off or refused.
    static void start();
    static void stop();
    static LocationStatus status();

    /// Degrees; 0 unless the service runs.
    static double latitude();
    static double longitude();
};

/// How the device is held. The sensors, the head in a viewer and the simulated desk all follow from it.
struct Motion {
    /// The rotation of a camera that looks through the device; the identity is level, facing north.
    static Quat orientation();
    /// Degrees to the right of north.
    static float yaw();
    /// Degrees above the horizon.
    static float pitch();
};

/// Moves the device: for the window and the driver. What is fed shows in the next frame.
struct MotionFeed {
    /// Degrees to the right and upward. The device stops just short of straight up and down. A roll, in degrees
    /// about the line of sight, leans the top of the device to the left, as a camera's z angle does.
    static void turn(float yaw, float pitch, float roll = 0);
    /// One short, hard jolt.
    static void shake();
    /// A frame's readings of real sensors, in the units of `Gyroscope` and `Accelerometer`.
    static void measure(Vec3 rotationRate, Vec3 acceleration);
};

}  // namespace vq
