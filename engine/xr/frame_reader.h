#pragma once

#include <memory>

#include "engine/media/frame_source.h"
#include "engine/xr/tracking/picture.h"

namespace vq {

/// The frames of the real camera, or of the video file that stands in for it, as the tracker takes them.
class FrameReader {
public:
    /// Null if the machine has neither, or the settings prefer the simulated desk.
    static std::unique_ptr<FrameReader> open();

    explicit FrameReader(const std::string& path);

    /// Null unless there is a new frame.
    std::shared_ptr<const tracking::Picture> next();
    /// Empty unless it has failed, which is for good.
    std::string error() const { return source_->error(); }

private:
    std::unique_ptr<FrameSource> source_;
    double startTime_;
    std::int64_t lastIndex_ = -1;
};

}  // namespace vq
