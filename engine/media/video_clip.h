#pragma once

#include <optional>
#include <string>

#include "engine/media/media_source.h"
#include "engine/render/stand_in/picture.h"
#include "engine/scene/asset.h"

namespace vq {

/// Where a stand-in's running clock stands. On a flat one: between the picture and its caption, or at a top corner for
/// a video whose buttons lie over its middle. Round the viewer: ahead if nothing stands there, else right of the
/// picture ahead, or left of it for a lesson that turns the picture ahead to the right of the view, where the clock
/// ran under the buttons at the screen's right or past its edge.
enum class VideoClock { Middle, TopLeft, TopRight, Left };

/// A place that a video shows from a given second on, in place of the one before: the rooms of a tour filmed in one
/// take, or the steps of a flat video's drawing as a thing moves. A picture of the stand-in that it begins within shows
/// it already.
struct VideoSpot {
    float from = 0;  ///< Seconds.
    String caption;
    String emoji;
    /// `None` keeps the video's own.
    Horizon horizon = Horizon::None;
    /// Of a 360 video, none keeps the video's own: a dark sky makes night fall.
    std::optional<Color> sky;
    List<Landmark> landmarks;
    /// Of a flat video, as the video's own `draw`.
    List<Figure> draw;

    VQ_EXPOSE(VideoSpot, from, caption, emoji, horizon, sky, landmarks, draw)
};

/// A video inside a package: its file if there is one, else a stand-in. The packer describes the videos of the
/// content server in the same way.
class VideoClip : public Asset {
public:
    /// Stand-ins last from `minimumSeconds` to `maximumSeconds`; other lengths are taken to the nearer end.
    static constexpr float minimumSeconds = 0.1f, maximumSeconds = 3600;

    String caption;
    float seconds = 8;
    String emoji;
    std::optional<Color> color;
    /// Any but `None` makes it a 360 video of such a place.
    Horizon horizon = Horizon::None;
    /// Of a 360 video, as of a 360 photo: a dark sky makes night.
    std::optional<Color> sky, ground;
    /// Of a 360 video of the sea, as of a 360 photo: a shore of grey rock in place of sand.
    bool rockyShore = false;
    List<Landmark> landmarks;
    /// Of a flat video without an emoji: a drawing where the emoji would stand, in the picture's pixels (640 x 360)
    /// from the top left, for a thing that no emoji shows.
    List<Figure> draw;
    /// `Left` is of a 360 video, the others of a flat one.
    VideoClock clock = VideoClock::Middle;
    /// Of a 360 video: the yaw, clockwise from its north, that the picture's ahead is painted at, with its landmarks,
    /// caption and clock turned alike, for a lesson that turns the video by as much the other way, so that its ahead
    /// faces the pupil as it starts.
    float ahead = 0;
    /// Of a 360 video: the yaw (clockwise from its north, after `ahead`) and pitch (above the horizon) of the clock's
    /// middle, in degrees, for a lesson that turns the video away from the pupil's view as it starts or lays a panel
    /// where the clock would stand. It stands there whatever the landmarks; `clock` then has no say.
    std::optional<Vec2> clockAt;
    /// Of a 360 video with `clockAt`: further places, as yaw and pitch alike, where the same clock runs too, for a
    /// film that a lesson shows again with the pupil facing elsewhere.
    List<Vec2> clockAlsoAt;
    /// Of a 360 video: the yaw (clockwise from its north, after `ahead`) and pitch (above the horizon) of its caption's
    /// middle, in degrees, for a lesson that turns the video away from the pupil's view as it starts, where the caption
    /// in its usual place would run past the edge of the view or under a panel.
    std::optional<Vec2> captionAt;
    /// The places or steps that it shows after the first, in the order of their seconds.
    List<VideoSpot> spots;

    /// The bytes of a small MP4 that shows the description with a running clock. Throws `std::runtime_error`.
    std::string encodeStandIn() const;

    /// Seconds; 0 if its file is broken.
    double length() const;
    /// For the engine.
    MediaSource source() const;

    const char* acceptedExtensions() const override { return ".mp4"; }

private:
    float standInLength() const;

    mutable std::shared_ptr<const std::string> standIn_;

    VQ_EXPOSE(VideoClip, caption, seconds, emoji, color, horizon, sky, ground, rockyShore, landmarks, draw, ahead,
              clock, clockAt, clockAlsoAt, captionAt, spots)
};

}  // namespace vq
