/*
 * Runs one video's clock by the seconds given to `advance`, which takes one step (opening, seeking
 * or running), reports what happened and then brings the sound into line. `position_` is the clock
 * in fractions of a frame, and `frame_` is the picture reached, which may trail it. By a real
 * clock, decoded pictures are fetched at each step and the clock waits if they fall too far
 * behind. By a virtual one, only the frame number moves, and `picture` waits for the decoding when
 * asked.
 */
#include "engine/media/video_playback.h"

#include <algorithm>
#include <cmath>

#include "engine/media/speaker.h"

namespace vq {
namespace {

constexpr int ringSeconds = 8;
constexpr int64_t ringFrames = ringSeconds * Sound::rate;
constexpr int mostFramesToCatchUp = 5;
constexpr double largestLag = 0.25;   // seconds by which pictures may trail before the clock waits for them
constexpr double largestDrift = 0.1;  // seconds by which the sound may differ before it is set right

// Streams told to close whose work may not be over. They are kept here so that the destructor need
// not wait, and each new playback drops those that have closed. The list has no lock, so playbacks
// must be made and destroyed on one thread.
std::vector<std::unique_ptr<VideoStream>>& closingStreams() {
    static std::vector<std::unique_ptr<VideoStream>> streams;
    return streams;
}

}  // namespace

VideoPlayback::VideoPlayback(MediaSource source, bool virtualClock, bool audible)
    : stream_(std::make_unique<VideoStream>(std::move(source), audible)), virtualClock_(virtualClock) {
    std::erase_if(closingStreams(), [](const auto& stream) { return stream->hasClosed(); });
    if (!audible) return;
    const auto ring = std::make_shared<LazySound>(Sound{2, std::vector<int16_t>(ringFrames * 2)});
    voice_ = std::make_shared<Voice>(Voice{.sound = ring, .length = ringSeconds, .loop = true, .paused = true});
    Speaker::add(voice_);
}

VideoPlayback::~VideoPlayback() {
    stream_->close();
    closingStreams().push_back(std::move(stream_));
    if (!voice_) return;
    // The voice is shared with the speaker, so it is marked as ended, under the speaker's mutex,
    // and not destroyed here.
    const std::lock_guard lock(Speaker::mutex());
    voice_->ended = true;
}

void VideoPlayback::seekFrame(int64_t frame) {
    // Before the video is prepared its length is unknown, so only the lower end is clamped here
    // and `step` clamps the upper one later. Of 120 frames, frame 1000 becomes 119.
    position_ = double(std::max<int64_t>(isPrepared() ? std::min(frame, info_.frameCount - 1) : frame, 0));
    seeking_ = true;
    atEnd_ = false;
}

VideoPlayback::Happening VideoPlayback::advance(double seconds) {
    waiting_ = false;
    const Happening happening = step(seconds);
    if (!waiting_) stalledSeconds_ = 0;
    if (voice_) feedSound();
    return happening;
}

VideoPlayback::Happening VideoPlayback::step(double seconds) {
    if (virtualClock_ && !isPrepared()) {
        // Blocks, so that the number of steps by a virtual clock does not depend on how fast the
        // video loads.
        patience_.waitFor([&] { return stream_->info() || stream_->hasClosed(); }, [&] { return stream_->activity(); });
    }
    if (error_.empty()) error_ = stream_->error();
    if (!error_.empty()) return Happening::Failed;

    if (!isPrepared()) {
        const std::optional<VideoInfo> info = stream_->info();
        if (!info) return keepWaiting(seconds);
        info_ = *info;
        position_ = std::min(position_, double(info_.frameCount - 1));
        // The result is not needed yet; this asks for the first picture ahead of play.
        if (!virtualClock_) stream_->pictureAt(int64_t(position_));
        return Happening::Prepared;
    }
    // A seek is carried out even while paused. The clock does not move in this branch, so the
    // frame sought is shown exactly, and play begins from the first picture.
    if (seeking_ || (playing && frame_ < 0)) {
        if (!show(int64_t(position_))) return keepWaiting(seconds);
        return std::exchange(seeking_, false) ? Happening::Sought : Happening::Nothing;
    }
    return playing && !atEnd_ ? run(seconds) : Happening::Nothing;
}

VideoPlayback::Happening VideoPlayback::run(double seconds) {
    const int64_t last = info_.frameCount - 1, before = frame_;
    const double next = position_ + seconds * (speed > 0 ? speed : 0) * info_.frameRate;
    // The small addition keeps a sum such as 2.9999999 from being cut down to frame 2.
    const auto due = int64_t(std::min(next + 1e-4, double(last)));
    // After one slow frame the pictures catch up one by one, in place of skipping; so they do while they trail by no
    // more than the clock lets them before it waits, as it does for slow decoding, which then drops nothing.
    const int64_t catchUp =
        std::max<int64_t>(mostFramesToCatchUp, std::llround(std::ceil(largestLag * info_.frameRate)));
    // At 30 frames a second `catchUp` is 8. With frame 5 shown and 12 due, frame 6 comes next;
    // with 20 due, it is frame 12, and 6 to 11 are dropped.
    const int64_t wanted = virtualClock_ ? due : std::min(due, std::max(before + 1, due - catchUp));
    if (!show(wanted)) {
        if (const VideoPicture late = stream_->nearestPicture(); late.index > frame_) {
            picture_ = late;
            frame_ = late.index;
        }
    }
    dropped_ += std::max<int64_t>(frame_ - before - 1, 0);
    // Returning before `position_` is set holds the clock, and the next call tries again from the
    // same place. At 30 frames a second a lag of 7 frames passes and one of 8 waits; the last
    // frame is waited for whatever the lag.
    if (frame_ < due && (due == last || double(due - frame_) > largestLag * info_.frameRate))
        return keepWaiting(seconds);
    position_ = std::min(next, double(info_.frameCount));

    // The last frame is reported at least once before a loop starts again, as lessons watch for it.
    if (next + 1e-4 < double(info_.frameCount) || before != last) return Happening::Nothing;
    if (loop) {
        // The next `advance` therefore reports `Sought` after this `Ended`.
        seekFrame(0);
    } else {
        atEnd_ = true;
        playing = false;
    }
    return Happening::Ended;
}

bool VideoPlayback::show(int64_t frame) {
    if (!virtualClock_) {
        const VideoPicture picture = stream_->pictureAt(frame);
        if (!picture) return false;
        picture_ = picture;
    }
    frame_ = frame;
    return true;
}

VideoPlayback::Happening VideoPlayback::keepWaiting(double seconds) {
    waiting_ = true;
    stalledSeconds_ = std::exchange(activity_, stream_->activity()) == activity_ ? stalledSeconds_ + seconds : 0;
    if (stalledSeconds_ <= stallSeconds) return Happening::Nothing;
    // Never cleared, so each later step fails too.
    error_ = "The stream has stalled";
    return Happening::Failed;
}

VideoPicture VideoPlayback::picture() {
    if (virtualClock_ && frame_ >= 0) {
        Patience().waitFor([&] { return stream_->pictureAt(frame_) || stream_->hasClosed(); },
                           [&] { return stream_->activity(); });
        if (const VideoPicture picture = stream_->nearestPicture()) picture_ = picture;
    }
    return picture_;
}

void VideoPlayback::feedSound() {
    const std::vector<VideoStream::SoundBlock> blocks = stream_->takeSound();
    std::vector<int16_t>& ring = voice_->sound->get().samples;
    const std::lock_guard lock(Speaker::mutex());
    for (const VideoStream::SoundBlock& block : blocks) {
        // Time stamps are rounded, so a block that nearly joins the one before is joined to it.
        const int64_t start = std::llround(block.start * Sound::rate);
        // A block that starts within 20 ms of the last sample's end is appended there. A larger
        // gap, as after a seek, moves the writing place.
        if (std::abs(start - soundEnd_) > Sound::rate / 50) soundEnd_ = start;
        // Samples lie in left and right pairs. Those before second 0 are counted but not written,
        // and second 10 lands at second 2 of the ring.
        for (size_t i = 0; i < block.samples.size(); i += 2, ++soundEnd_)
            if (soundEnd_ >= 0) std::copy_n(&block.samples[i], 2, &ring[soundEnd_ % ringFrames * 2]);
    }
    voice_->gains = gains;
    voice_->pitch = speed > 0 ? speed : 0;
    // Also paused when the clock has reached the end of the written sound, since the ring holds
    // older samples beyond it.
    voice_->paused = !playing || waiting_ || seeking_ || frame_ < 0 || time() * Sound::rate >= double(soundEnd_);
    // The difference is taken the short way round the ring: a voice at 0.02 and a clock at 7.99
    // are 0.03 seconds apart, not 7.97.
    const double drift = std::remainder(voice_->position - time(), ringSeconds);
    if (voice_->paused || std::abs(drift) > largestDrift) voice_->position = std::fmod(time(), ringSeconds);
}

}  // namespace vq
