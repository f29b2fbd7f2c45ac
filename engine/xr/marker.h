#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/basics.h"
#include "engine/core/geometry.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace vq {

struct MarkerDesign;
namespace tracking {
struct Picture;
}

enum class TrackingStatus { NoPose, Limited, Detected, Tracked, ExtendedTracked };

/// "NO_POSE", "TRACKED" and so on, for logs.
String nameOf(TrackingStatus status);

/// Where a marker lies in the device camera's space.
struct MarkerPose {
    Vec3 position;  ///< of its centre, in its own widths
    Quat rotation;  ///< x to the picture's right, y to its top, z into the paper
};

/// A printed picture that both AR interfaces can have searched. While it exists, the simulated desk offers it.
class Marker {
public:
    explicit Marker(MarkerDesign design);
    Marker(const Marker&) = delete;
    ~Marker();

    /// Unique in this run.
    int id() const { return id_; }
    const String& name() const { return name_; }
    /// What a pupil reads on it: its stand-in's caption, else its name.
    const String& caption() const { return caption_; }
    /// Width over height.
    float aspect() const { return aspect_; }
    /// Painted on first use.
    std::shared_ptr<const tracking::Picture> picture() const;
    /// Takes the picture from the design's pixels where they were read already.
    void keepPicture(const Bitmap& painted);

    bool searched = false;
    /// In the latest camera frame; nothing while unseen or not searched.
    std::optional<MarkerPose> pose;

    // For the simulated desk, which shows markers in proportion and keeps their content in view.
    float width = 1;  ///< in world units
    /// Gives the box that the content takes up, in marker widths: x right, y off the paper, z to the picture's top.
    std::function<Bounds()> measureContent;

private:
    int id_;
    String name_, caption_;
    float aspect_;
    std::unique_ptr<MarkerDesign> design_;
    mutable std::shared_ptr<const tracking::Picture> picture_;
};

/// The device camera and the one tracker behind it, for the two AR interfaces. Frames come from the video file in
/// the setting "camera_file", else from a real camera, else from the simulated desk.
struct MarkerCamera {
    /// The camera runs while anybody has it open.
    static void open();
    static void close();

    /// Takes in what the camera and the tracker have ready, and sets the markers' poses. Acts once a frame.
    static void poll();
    /// Counts the camera's frames; -1 before the first.
    static int frameIndex();
    /// The frame that the poses belong to.
    static Shared<Texture> picture();
    /// Vertical, in degrees, of what remains when the picture is cropped to fill a view of this aspect.
    static float fieldOfView(float viewAspect);
    static bool showsDesk();
    /// How the camera's view is turned in the room, which the markers' poses turn the other way by: over the simulated
    /// desk (also while the camera is closed) as the desk is seen, else as the device is held.
    static Quat viewTurn();

    /// Markers followed at once.
    static constexpr int defaultLimit = 8;
    static inline int limit = defaultLimit;
    /// Makes headless play, which takes poses straight from the desk, send its pictures through the tracker.
    static inline bool alwaysTrack = false;

    /// All that exist, oldest first.
    static const std::vector<Marker*>& markers();
};

}  // namespace vq
