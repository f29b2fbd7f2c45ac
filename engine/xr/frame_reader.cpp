/*
 * Picks a camera and turns its newest picture into RGBA for the tracker. `open` chooses the
 * device, the constructor opens it and starts the clock, and `next` passes the time since then to
 * the source, converting the picture only if its index differs from the last one's.
 */
#include "engine/xr/frame_reader.h"

#include <opencv2/imgproc.hpp>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/media/device_camera.h"
#include "engine/xr/tracking/opencv_view.h"

namespace vq {
namespace {

const Setting preferDesk("camera_desk", false, "Show markers on the simulated desk even if there is a camera.");

// Halving rounds down, so an odd last column or row is dropped: 641 by 481 gives 640 by 480, which
// the half-size chroma planes fit exactly.
tracking::Picture toRgba(const VideoPicture& picture) {
    const cv::Size half(picture.width / 2, picture.height / 2);
    const auto plane = [&](int index, cv::Size size) {
        return cv::Mat(size, CV_8U, const_cast<std::uint8_t*>(picture.planes[index]), picture.strides[index]);
    };
    tracking::Picture result = tracking::blankPicture(2 * half.width, 2 * half.height);
    if (result.empty()) return result;
    cv::Mat chroma;
    // The NV12 conversion reads chroma as interleaved pairs, so the two separate planes are woven
    // into one two-channel image.
    cv::merge(std::vector{plane(1, half), plane(2, half)}, chroma);
    cv::cvtColorTwoPlane(plane(0, half * 2).clone(), chroma, tracking::viewOf(result), cv::COLOR_YUV2RGBA_NV12);
    return result;
}

}  // namespace

std::unique_ptr<FrameReader> FrameReader::open() {
    if (preferDesk.flag()) return nullptr;
    const List<FrameSource::Device> devices = DeviceCamera::devices();
    if (devices.empty()) return nullptr;
    // A front-facing camera is taken only if there is no other.
    for (const FrameSource::Device& device : devices) {
        if (!device.frontFacing) return std::make_unique<FrameReader>(device.path);
    }
    return std::make_unique<FrameReader>(devices[0].path);
}

FrameReader::FrameReader(const std::string& path) : source_(FrameSource::open(path)), startTime_(Time::unscaledNow()) {}

std::shared_ptr<const tracking::Picture> FrameReader::next() {
    const VideoPicture picture = source_->latest(Time::unscaledNow() - startTime_, Application::isHeadless());
    // An empty picture returns before the exchange, so the last index is kept.
    if (!picture || std::exchange(lastIndex_, picture.index) == picture.index) return nullptr;
    return std::make_shared<tracking::Picture>(toRgba(picture));
}

}  // namespace vq
