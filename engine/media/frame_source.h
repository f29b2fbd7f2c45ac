#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/media/video_picture.h"

namespace vq {

/// Live pictures from a camera, or from a video file that plays the camera's part in an endless loop.
class FrameSource {
public:
    struct Device {
        std::string name;
        std::string path;  ///< such as "/dev/video0"
        bool frontFacing = false;
    };

    /// The machine's cameras.
    static std::vector<Device> devices();

    /// A path below "/dev/" is a camera, which is asked for that size and rate; any other is a video file.
    static std::unique_ptr<FrameSource> open(const std::string& path, int width = 1280, int height = 720,
                                             int rate = 30);
    virtual ~FrameSource() = default;

    /// The newest picture, or none before the first. Its `index` changes whenever the picture does.
    /// A file is played by `seconds`, the caller's clock; `wait` then waits until that picture is decoded.
    virtual VideoPicture latest(double seconds, bool wait = false) = 0;
    /// Empty unless it has failed, which is for good.
    virtual std::string error() const = 0;
};

}  // namespace vq
