#pragma once

#include <memory>
#include <string>

#include "engine/media/video_picture.h"

namespace vq {

/// Makes a silent H.264 MP4 in memory, the same bytes for the same pictures. Failures throw `MediaError`.
class VideoEncoder {
public:
    /// Width and height must be even. A picture lasts `secondsPerPicture` over `picturesPerSecond` seconds.
    VideoEncoder(int width, int height, int picturesPerSecond, int secondsPerPicture = 1);
    ~VideoEncoder();

    /// Lays a picture over what the video shows, its top left corner at the even point (x, y). It must fit.
    void paint(const VideoPicture& picture, int x = 0, int y = 0);
    /// Adds what has been painted so far as the next picture.
    void addPicture();
    /// The file. Its last picture shows until `seconds`.
    std::string finish(double seconds);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vq
