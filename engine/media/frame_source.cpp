/*
 * Gives the newest picture of a camera or of a video file. `open` picks the source by the path's
 * prefix. The camera source runs its own thread, which decodes without pause and overwrites one
 * picture under a mutex, so callers that ask seldom miss the ones in between. The file source
 * instead turns the caller's clock into a picture number on each call.
 */
#include "engine/media/frame_source.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "engine/media/media_input.h"
#include "engine/media/video_stream.h"

namespace vq {
namespace {

class CameraSource : public FrameSource {
public:
    explicit CameraSource(MediaSource source) : thread_([this, source] { run(source); }) {}

    ~CameraSource() override {
        // The loop in `run` tests this flag, and FFmpeg polls it through `MediaInput`, so that a
        // waiting read can end too. The join has to finish before the members go, since the thread
        // uses them.
        closing_ = true;
        thread_.join();
    }

    VideoPicture latest(double, bool) override {
        const std::lock_guard lock(mutex_);
        return latest_;
    }

    std::string error() const override {
        const std::lock_guard lock(mutex_);
        return error_;
    }

private:
    // The try block spans the whole function, so input and decoder are already destroyed when the
    // handler runs. A failure ends the thread but leaves the last picture in place.
    void run(const MediaSource& source) try {
        MediaInput input(source, &closing_);
        const AVStream* stream = input.stream(AVMEDIA_TYPE_VIDEO);
        if (!stream) throw MediaError("The camera gives no pictures");
        Decoder decoder(*stream);
        for (int64_t index = 0; !closing_;) {
            const Owned<AVPacket> packet = input.read();
            if (!packet) throw MediaError("The camera is gone");
            decoder.send(packet.get());
            // One packet may give no picture or several, so the decoder is emptied before the next
            // packet.
            while (Owned<AVFrame> frame = decoder.receive()) {
                // The driver's few buffers must go back to it, and must not outlive it.
                checked(ff().av_frame_make_writable(frame.get()));
                VideoPicture picture = VideoPicture::of(std::move(frame), index++);
                const std::lock_guard lock(mutex_);
                latest_ = std::move(picture);
            }
        }
    } catch (const std::exception& failure) {
        const std::lock_guard lock(mutex_);
        error_ = failure.what();
    }

    mutable std::mutex mutex_;
    VideoPicture latest_;
    std::string error_;
    std::atomic<bool> closing_ = false;
    // Declared last, so that all that `run` uses is initialised before the thread starts.
    std::thread thread_;
};

class FileSource : public FrameSource {
public:
    explicit FileSource(const std::string& path) : stream_({.address = path}, false) {}

    VideoPicture latest(double seconds, bool wait) override {
        while (!reach(seconds) && wait && error().empty()) std::this_thread::sleep_for(std::chrono::microseconds(500));
        return latest_;
    }

    std::string error() const override { return stream_.error(); }

private:
    // True only if the exact picture was ready, which is what `latest` waits for. Otherwise the
    // nearest one is shown, or the former one stays.
    bool reach(double seconds) {
        const std::optional<VideoInfo> info = stream_.info();
        if (!info) return false;
        // The remainder makes the loop: 10.5 s at 30 pictures a second is picture 315, which in a
        // video of 300 is picture 15. Times below zero give picture 0.
        const int64_t frame = int64_t(std::max(seconds, 0.0) * info->frameRate) % info->frameCount;
        const VideoPicture exact = stream_.pictureAt(frame);
        if (const VideoPicture picture = exact ? exact : stream_.nearestPicture()) latest_ = picture;
        return bool(exact);
    }

    VideoStream stream_;
    VideoPicture latest_;
};

}  // namespace

std::vector<FrameSource::Device> FrameSource::devices() {
    std::vector<Device> found;
    for (int number = 0; number < 16; ++number) {
        const std::string path = "/dev/video" + std::to_string(number);
        const int descriptor = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) continue;
        v4l2_capability ability{};
        // `device_caps` describes this node alone; one camera may also have nodes that deliver no
        // pictures.
        if (::ioctl(descriptor, VIDIOC_QUERYCAP, &ability) == 0 && (ability.device_caps & V4L2_CAP_VIDEO_CAPTURE)) {
            const std::string name = reinterpret_cast<const char*>(ability.card);
            found.push_back({name, path, ::strcasestr(name.c_str(), "front") != nullptr});
        }
        ::close(descriptor);
    }
    return found;
}

std::unique_ptr<FrameSource> FrameSource::open(const std::string& path, int width, int height, int rate) {
    if (!path.starts_with("/dev/")) return std::make_unique<FileSource>(path);
    return std::make_unique<CameraSource>(
        MediaSource{.address = path,
                    .isCamera = true,
                    .cameraSize = std::to_string(width) + "x" + std::to_string(height),
                    .cameraRate = std::to_string(rate)});
}

}  // namespace vq
