#pragma once

#include "engine/media/frame_source.h"
#include "engine/render/texture.h"

namespace vq {

/// A texture that shows what a camera sees. Without a camera it stays black and never plays.
class DeviceCamera : public Texture, private TextureSource {
public:
    /// The video file of the "camera_file" setting if there is one, else the machine's cameras.
    static List<FrameSource::Device> devices();

    /// An empty name is the first device. Size and rate are wishes.
    explicit DeviceCamera(const String& device = {}, int width = 1280, int height = 720, int rate = 30);

    void play();
    /// Keeps the picture.
    void pause();
    /// Lets go of the camera.
    void stop();
    bool isPlaying() const { return frames_ && !paused_ && frames_->error().empty(); }

private:
    void refresh(Texture& texture) override;

    std::string device_;
    int wishedWidth_, wishedHeight_, wishedRate_;
    std::unique_ptr<FrameSource> frames_;
    double startTime_ = 0;
    int64_t shown_ = -1;
    bool paused_ = false;
};

}  // namespace vq
