#pragma once

#include <array>
#include <atomic>
#include <vector>

#include "engine/media/ffmpeg.h"
#include "engine/media/media_source.h"

namespace vq {

/// An opened sound or video file or stream. Every failure throws `MediaError`.
class MediaInput {
public:
    /// Setting `*cancelled` from another thread ends a call that waits for the network.
    explicit MediaInput(MediaSource source, const std::atomic<bool>* cancelled = nullptr);
    MediaInput(const MediaInput&) = delete;
    MediaInput& operator=(const MediaInput&) = delete;

    AVFormatContext* format() const { return format_.get(); }
    /// Null if there is none of that kind.
    AVStream* stream(AVMediaType kind) const;
    /// Seconds.
    double length(const AVStream& stream) const;
    /// Null at the end.
    Owned<AVPacket> read();

private:
    static int readBytes(void* input, uint8_t* block, int size);
    static int64_t seekBytes(void* input, int64_t offset, int whence);
    void rejectTruncated() const;

    MediaSource source_;
    size_t offset_ = 0;
    Owned<AVIOContext> io_;
    Owned<AVFormatContext> format_;
};

/// Turns one stream's packets into frames.
class Decoder {
public:
    /// Several threads share the slices of each picture; a stream in one slice is decoded by one thread.
    explicit Decoder(const AVStream& stream, int threads = 1);

    /// Null says that no more will come.
    void send(const AVPacket* packet);
    /// Null if it needs another packet, or has ended.
    Owned<AVFrame> receive();
    bool hasEnded() const { return ended_; }
    void restart();

private:
    Owned<AVCodecContext> codec_;
    bool ended_ = false;
};

/// Converts decoded sound to 16-bit samples at `Sound::rate`.
class Resampler {
public:
    explicit Resampler(int channels) : channels_(channels) {}

    void append(const AVFrame& frame, std::vector<int16_t>& samples);

private:
    int channels_;
    std::array<int, 3> inputKind_{};
    Owned<SwrContext> context_;
};

}  // namespace vq
