#pragma once

#include <array>

#include "engine/media/video_stream.h"
#include "engine/net/patience.h"

namespace vq {

struct Voice;

/// One opened video with its clock and its sound. It knows nothing of scenes; `VideoPlayer` drives it.
class VideoPlayback {
public:
    enum class Happening { Nothing, Prepared, Sought, Ended, Failed };

    static constexpr double stallSeconds = 30;

    /// With a virtual clock, frames pass without being decoded; with a real one, the clock waits for late pictures.
    VideoPlayback(MediaSource source, bool virtualClock, bool audible);
    /// Does not wait for the decoder, which may be held up by the network.
    ~VideoPlayback();

    bool playing = false;
    bool loop = false;
    float speed = 1;
    std::array<float, 2> gains{1, 1};

    /// Call once a frame, with the seconds since the last.
    Happening advance(double seconds);
    /// Clamped to the video. It is reached by a later `advance`.
    void seekFrame(int64_t frame);

    bool isPrepared() const { return info_.frameCount > 0; }
    /// All zero until it is prepared.
    const VideoInfo& info() const { return info_; }
    /// -1 until the first picture.
    int64_t frame() const { return frame_; }
    /// Seconds.
    double time() const { return isPrepared() ? position_ / info_.frameRate : 0; }
    bool isAtEnd() const { return atEnd_; }
    const std::string& error() const { return error_; }
    /// Frames that passed without being shown.
    int64_t droppedFrames() const { return dropped_; }

    /// Of `frame()`. With a virtual clock it is decoded now.
    VideoPicture picture();

private:
    Happening step(double seconds);
    Happening run(double seconds);
    bool show(int64_t frame);
    Happening keepWaiting(double seconds);
    void feedSound();

    std::unique_ptr<VideoStream> stream_;
    bool virtualClock_;
    Patience patience_;
    VideoInfo info_;
    std::string error_;
    double position_ = 0;  ///< frames
    int64_t frame_ = -1;
    bool seeking_ = false, atEnd_ = false, waiting_ = false;
    double stalledSeconds_ = 0;
    int64_t activity_ = 0, dropped_ = 0;
    VideoPicture picture_;
    std::shared_ptr<Voice> voice_;  ///< loops over a ring of samples in which second t lies at t modulo its length
    int64_t soundEnd_ = 0;          ///< the sample after the last one written
};

}  // namespace vq
