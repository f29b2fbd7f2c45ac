/*
 * Decodes one video on a background thread and hands its pictures and sound to callers through
 * queues guarded by `mutex_`. `pictureAt` notes the frame wanted, drops the pictures it has passed
 * and wakes `run`, which decodes with the lock released and queues the result under it. A jump
 * backwards or far ahead empties the queues and raises `seekWanted_`; a picture still being
 * decoded for the old place is then thrown away. `Reader` belongs to the thread alone and touches
 * the owner only through `closing_`, `activity_` and, under the lock, `sound_`.
 */
#include "engine/media/video_stream.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/media/media_input.h"

namespace vq {
namespace {

constexpr double farSeconds = 3;  // to go further forward, seeking beats decoding

}  // namespace

/// The thread's side: demultiplexes and decodes.
class VideoStream::Reader {
public:
    Reader(const MediaSource& source, bool withSound, VideoStream& owner)
        : owner_(owner), input_(source, &owner.closing_), video_(input_.stream(AVMEDIA_TYPE_VIDEO)) {
        if (!video_) throw MediaError("The file holds no video");
        const double length = input_.length(*video_);
        double rate = av_q2d(video_->avg_frame_rate);
        // Written as a negated range so that NaN, which a rate of 0/0 gives, also ends up as 30.
        if (!(rate >= 10 && rate <= 1000)) rate = 30;
        const AVStream* audio = input_.stream(AVMEDIA_TYPE_AUDIO);
        // `frameCount` counts at this rate, not stored pictures: 2.5 s at one picture a second
        // gives 75.
        info = {video_->codecpar->width, video_->codecpar->height, rate, std::llround(length * rate), audio != nullptr};
        if (info.frameCount <= 0 || info.width <= 0 || info.height <= 0) throw MediaError("The video is empty");
        if (withSound) audio_ = audio;
        // Streams may begin at a timestamp other than 0; taking `start_` off again makes frame 0
        // the beginning.
        if (video_->start_time != AV_NOPTS_VALUE) start_ = double(video_->start_time) * av_q2d(video_->time_base);
    }

    VideoInfo info;

    /// Goes to the key frame at or before a frame.
    void seek(int64_t frame) {
        // Aims at the middle of the frame, so that truncating the timestamp cannot fall into the
        // one before. At 25 a second, frame 150 begins at 6.00 s and 6.02 s is asked for.
        const double seconds = start_ + (double(frame) + 0.5) / info.frameRate;
        const auto timestamp = int64_t(seconds / av_q2d(video_->time_base));
        checked(ff().av_seek_frame(input_.format(), video_->index, timestamp, AVSEEK_FLAG_BACKWARD));
        // Waiting packets and the decoders' state belong to the old place and must not mix with
        // what is read next.
        packets_.clear();
        inputEnded_ = false;
        if (pictures_) pictures_->restart();
        if (sound_) sound_->restart();
    }

    /// None at the end.
    VideoPicture next() {
        // The size picks the decoder's thread count: 1920 x 1080 gets three, 1280 x 720 one.
        const bool large = info.width * info.height > 1280 * 1024;
        if (!pictures_) pictures_.emplace(*video_, large ? 3 : 1);
        while (!owner_.closing_) {
            if (Owned<AVFrame> frame = pictures_->receive()) {
                const double seconds = secondsOf(*frame, *video_);
                return VideoPicture::of(std::move(frame), std::llround(seconds * info.frameRate));
            }
            // The decoder's pictures, buffers and threads go with it; a seek makes another.
            if (pictures_->hasEnded()) {
                pictures_.reset();
                break;
            }
            readAhead();
            // With the input used up, a null packet tells the decoder to give out the pictures it
            // still holds.
            pictures_->send(packets_.empty() ? nullptr : packets_.front().get());
            if (!packets_.empty()) packets_.pop_front();
        }
        return {};
    }

private:
    double secondsOf(const AVFrame& frame, const AVStream& stream) const {
        if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
        return double(frame.best_effort_timestamp) * av_q2d(stream.time_base) - start_;
    }

    /// Sound may lie later in the file than its picture, so packets are read a second before they are decoded.
    void readAhead() {
        // About a second of pictures, 25 packets at 25 a second; without sound, one packet is
        // enough.
        const size_t wanted = audio_ ? size_t(info.frameRate) : 1;
        while (!inputEnded_ && packets_.size() < wanted) {
            Owned<AVPacket> packet = input_.read();
            ++owner_.activity_;
            if (!packet)
                inputEnded_ = true;
            else if (packet->stream_index == video_->index)
                packets_.push_back(std::move(packet));
            else if (audio_ && packet->stream_index == audio_->index)
                decodeSound(*packet);
        }
    }

    // Takes `mutex_` itself, so `next` must be called with the lock released.
    void decodeSound(const AVPacket& packet) {
        if (!sound_) sound_.emplace(*audio_);
        sound_->send(&packet);
        while (const Owned<AVFrame> frame = sound_->receive()) {
            SoundBlock block{secondsOf(*frame, *audio_), {}};
            resampler_.append(*frame, block.samples);
            const std::lock_guard lock(owner_.mutex_);
            owner_.sound_.push_back(std::move(block));
        }
    }

    VideoStream& owner_;
    MediaInput input_;
    const AVStream* video_;
    const AVStream* audio_ = nullptr;
    double start_ = 0;
    std::optional<Decoder> pictures_, sound_;
    Resampler resampler_{2};
    std::deque<Owned<AVPacket>> packets_;
    bool inputEnded_ = false;
};

VideoStream::VideoStream(MediaSource source, bool withSound, VideoQueue queue) : queue_(queue) {
    thread_ = std::thread([this, source = std::move(source), withSound] {
        try {
            run(source, withSound);
            // Nobody asks for them any more, and a closed stream may wait a while to be destroyed.
            const std::lock_guard lock(mutex_);
            pictures_.clear();
            queuedBytes_ = 0;
            sound_.clear();
        } catch (const std::exception& failure) {
            const std::lock_guard lock(mutex_);
            error_ = failure.what();
        }
        // Set on both ways out and last of all, so that whoever sees it can join at once.
        closed_ = true;
    });
}

VideoStream::~VideoStream() {
    // Must come before the join: the thread may be waiting on `changed_` and would not end by
    // itself.
    close();
    thread_.join();
}

void VideoStream::readyDecoders() {
    try {
        ff();
    } catch (const MediaError&) {
        return;
    }
}

void VideoStream::close() {
    // Although `closing_` is atomic, it is set under the lock; otherwise the wake-up could fall
    // between the thread's check and its sleep and be lost.
    const std::lock_guard lock(mutex_);
    closing_ = true;
    changed_.notify_all();
}

void VideoStream::run(const MediaSource& source, bool withSound) {
    ff();
    ++activity_;
    Reader reader(source, withSound, *this);
    std::unique_lock lock(mutex_);
    info_ = reader.info;
    for (;;) {
        // `wanted_` starts at -1, so nothing is decoded before the first request. A seek needs no
        // room, since the request has emptied the queue.
        changed_.wait(lock, [&] { return closing_ || seekWanted_ || (wanted_ >= 0 && !exhausted_ && hasRoom()); });
        if (closing_) return;
        const int64_t target = wanted_;
        const bool seeks = std::exchange(seekWanted_, false);
        lock.unlock();
        if (seeks) reader.seek(target);
        VideoPicture picture = reader.next();
        // Key frames are indexed by decoding time, so the one found may show a little too late.
        for (int64_t back = 8; seeks && picture.index > target && back <= 64; back *= 2) {
            // Steps back by 8, 16, 32 and 64 frames from the target: for 150 it tries 142, 134,
            // 118 and 86.
            reader.seek(std::max<int64_t>(target - back, 0));
            picture = reader.next();
        }
        ++activity_;
        lock.lock();
        if (seekWanted_ || closing_) continue;

        if (picture) {
            // The first picture may still lie after the target. Labelled with its own index, it
            // would make `pictureAt` see the same request as behind it and seek again each time.
            if (pictures_.empty()) picture.index = std::min(picture.index, target);
            lastPictureBytes_ = picture.bytes();
            queuedBytes_ += lastPictureBytes_;
            pictures_.push_back(std::move(picture));
            mostPicturesQueued_ = std::max(mostPicturesQueued_, pictures_.size());
            mostBytesQueued_ = std::max(mostBytesQueued_, queuedBytes_);
            dropPassedPictures();
        } else if (pictures_.empty()) {
            throw MediaError("The video holds no picture that can be decoded");
        } else {
            exhausted_ = true;
        }
    }
}

void VideoStream::dropPassedPictures() {
    // The front picture shows until the next one is due. With indexes 0, 30 and 60 and frame 45
    // wanted, 0 goes and 30 stays.
    while (pictures_.size() > 1 && pictures_[1].index <= wanted_) {
        queuedBytes_ -= pictures_.front().bytes();
        pictures_.pop_front();
    }
}

bool VideoStream::hasRoom() const {
    if (pictures_.size() < 2) return true;
    // Takes the next picture to be as large as the last, since its size is not known before it is
    // decoded.
    return pictures_.size() < queue_.pictures && queuedBytes_ + lastPictureBytes_ <= queue_.bytes;
}

std::optional<VideoInfo> VideoStream::info() const {
    const std::lock_guard lock(mutex_);
    return info_;
}

std::string VideoStream::error() const {
    const std::lock_guard lock(mutex_);
    return error_;
}

VideoPicture VideoStream::pictureAt(int64_t frame) {
    const std::lock_guard lock(mutex_);
    // The frame is not remembered before the header is read, so the caller has to ask again.
    if (!info_) return {};
    const bool behind = frame < (pictures_.empty() ? wanted_ : pictures_.front().index);
    const int64_t reached = std::max(wanted_, pictures_.empty() ? 0 : pictures_.back().index);
    // At 25 a second, going from frame 0 to 75 decodes straight through, while 76 seeks.
    if (behind || double(frame - reached) > farSeconds * info_->frameRate) {
        pictures_.clear();
        queuedBytes_ = 0;
        sound_.clear();
        exhausted_ = false;
        seekWanted_ = true;
    }
    wanted_ = frame;
    dropPassedPictures();
    changed_.notify_all();
    // A front picture before the frame is the answer only if a later one is queued or none will
    // come; otherwise the next one decoded might fit better.
    const bool certain = !pictures_.empty() && (pictures_.front().index == frame || pictures_.size() > 1 || exhausted_);
    return certain ? pictures_.front() : VideoPicture();
}

VideoPicture VideoStream::nearestPicture() const {
    const std::lock_guard lock(mutex_);
    return pictures_.empty() ? VideoPicture() : pictures_.front();
}

std::pair<size_t, size_t> VideoStream::largestQueue() const {
    const std::lock_guard lock(mutex_);
    return {mostPicturesQueued_, mostBytesQueued_};
}

std::vector<VideoStream::SoundBlock> VideoStream::takeSound() {
    const std::lock_guard lock(mutex_);
    return std::exchange(sound_, {});
}

}  // namespace vq
