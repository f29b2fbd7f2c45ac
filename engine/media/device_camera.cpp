/*
 * Shows a camera's pictures, or those of a video file in its place, as a texture. `play` opens the
 * first fitting device and makes this object its own texture source, whose `refresh` then fetches
 * the latest picture.
 */
#include "engine/media/device_camera.h"

#include "engine/core/application.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/media/picture_texture.h"

namespace vq {
namespace {

const Setting cameraFile("camera_file", "", "A video file that takes the camera's place.");

}  // namespace

List<FrameSource::Device> DeviceCamera::devices() {
    List<FrameSource::Device> devices;
    // The file hides the real cameras, and is the only device that a headless run can have.
    if (const String& file = cameraFile.text(); !file.empty())
        devices.add({.name = "Video file", .path = file});
    else if (!Application::isHeadless())
        for (const FrameSource::Device& device : FrameSource::devices()) devices.add(device);
    return devices;
}

DeviceCamera::DeviceCamera(const String& device, int width, int height, int rate)
    : Texture(16, 16, Color(0, 0, 0, 1)),
      device_(device),
      wishedWidth_(width),
      wishedHeight_(height),
      wishedRate_(rate) {}

void DeviceCamera::play() {
    paused_ = false;
    for (const FrameSource::Device& device : devices()) {
        // With a device open the rest are passed over, so `play` after `pause` goes on with the
        // same one and its clock.
        if (frames_ || (!device_.empty() && device.name != device_)) continue;
        frames_ = FrameSource::open(device.path, wishedWidth_, wishedHeight_, wishedRate_);
        startTime_ = Time::unscaledNow();
        shown_ = -1;
        setSource(this, wishedWidth_, wishedHeight_);
    }
}

void DeviceCamera::pause() {
    // Must come before the flag is set, as `refresh` does nothing while paused.
    refresh(*this);
    paused_ = true;
}

void DeviceCamera::stop() { frames_.reset(); }

void DeviceCamera::refresh(Texture&) {
    if (!isPlaying()) return;
    const VideoPicture picture = frames_->latest(Time::unscaledNow() - startTime_, Application::isHeadless());
    // The same picture is not shown twice.
    if (picture && std::exchange(shown_, picture.index) != picture.index) showPicture(picture, *this);
}

}  // namespace vq
