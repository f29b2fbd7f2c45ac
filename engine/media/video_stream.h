#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/media/media_source.h"
#include "engine/media/video_picture.h"

namespace vq {

struct VideoInfo {
    int width = 0;
    int height = 0;
    /// A slide show (under ten pictures a second, as stand-ins are) counts 30 frames a second, so it seeks as finely.
    double frameRate = 0;
    int64_t frameCount = 0;
    bool hasSound = false;
};

/// How far a video's thread decodes ahead of the frame asked for. Two pictures wait at least, so that the one after the
/// shown one is known.
struct VideoQueue {
    size_t pictures = 4;
    size_t bytes = size_t(36) << 20;  ///< three 4K pictures
};

/// Opens and decodes one video on a thread of its own. No call but the destructor waits for it.
class VideoStream {
public:
    /// Stereo samples at `Sound::rate`.
    struct SoundBlock {
        double start;  ///< seconds
        std::vector<int16_t> samples;
    };

    /// Only the header is read until a picture is asked for.
    VideoStream(MediaSource source, bool withSound, VideoQueue queue = {});
    ~VideoStream();

    /// Loads the decoding library, which the first stream of a process otherwise loads on its thread, while a frame
    /// under a virtual clock waits for its header. A library that is missing is left for that stream to report.
    static void readyDecoders();

    /// Empty until the header has been read.
    std::optional<VideoInfo> info() const;
    /// Empty unless it has failed, which is for good.
    std::string error() const;
    /// Grows while the thread gets on.
    int64_t activity() const { return activity_; }

    /// The picture that shows at a frame. If it is not decoded yet, gives none and sets about it.
    VideoPicture pictureAt(int64_t frame);
    /// The latest decoded picture that does not lie after the frame asked for last.
    VideoPicture nearestPicture() const;
    /// The sound decoded since the last call; it runs up to a second ahead of the pictures.
    std::vector<SoundBlock> takeSound();
    /// The most pictures, and the most bytes, that have waited at once.
    std::pair<size_t, size_t> largestQueue() const;

    /// Asks the thread to end; once `hasClosed`, destroying the stream does not wait.
    void close();
    bool hasClosed() const { return closed_; }

private:
    class Reader;
    void run(const MediaSource& source, bool withSound);
    void dropPassedPictures();
    bool hasRoom() const;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<VideoInfo> info_;
    std::string error_;
    const VideoQueue queue_;
    std::deque<VideoPicture> pictures_;
    size_t queuedBytes_ = 0, lastPictureBytes_ = 0;
    size_t mostPicturesQueued_ = 0, mostBytesQueued_ = 0;
    std::vector<SoundBlock> sound_;
    int64_t wanted_ = -1;
    bool seekWanted_ = false;
    bool exhausted_ = false;  ///< the last picture is in `pictures_`
    std::atomic<int64_t> activity_ = 0;
    std::atomic<bool> closing_ = false, closed_ = false;
    std::thread thread_;
};

}  // namespace vq
