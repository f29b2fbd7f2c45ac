/*
 * Reads media through FFmpeg in three steps: `MediaInput` opens a path, URL, camera or block of
 * bytes and yields packets, `Decoder` turns packets into frames, and `Resampler` appends sound
 * frames to the caller's samples. Error codes go through `checked`, save those that mean the end,
 * a need for more data or a spoilt packet, which are sorted out where they arise.
 */
#include "engine/media/media_input.h"

#include <libavdevice/version_major.h>

#include <algorithm>
#include <cstring>

#include "engine/media/sound.h"

namespace vq {
namespace {

/// Playlist formats are left out: they would let a downloaded file name other files and addresses.
constexpr auto knownFormats = "mov,matroska,ogg,wav,mp3,flac,aac,avi";

const AVInputFormat* cameraFormat() {
    static const SharedLibrary devices("libavdevice.so." AV_STRINGIFY(LIBAVDEVICE_VERSION_MAJOR));
    // Has to come before the search below, which finds only registered formats.
    devices.find<void()>("avdevice_register_all")();
    return ff().av_find_input_format("video4linux2");
}

bool isRemote(const std::string& address) { return address.starts_with("http://") || address.starts_with("https://"); }

/// FFmpeg takes "file:" with a plain path, and URLs whose blanks and Hangul are escaped.
std::string addressForFfmpeg(const std::string& address) {
    std::string result;
    if (isRemote(address)) {
        for (const unsigned char byte : address) {
            // A '%' is kept, so an address that is already escaped isn't escaped twice. A blank
            // becomes "%20", and a Hangul syllable becomes three such groups, one for each byte.
            if (byte > ' ' && byte < 0x7f)
                result += static_cast<char>(byte);
            else
                result += {'%', "0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 15]};
        }
        return result;
    }
    const size_t scheme = address.find("file://");
    // A plain path is not unescaped: a '%' in it belongs to the file's name.
    if (scheme == address.npos) return "file:" + address;
    const auto isHex = [&](size_t at) { return at < address.size() && std::isxdigit(uint8_t(address[at])); };
    for (size_t i = scheme + 7; i < address.size(); ++i) {
        const bool escape = address[i] == '%' && isHex(i + 1) && isHex(i + 2);
        result += escape ? static_cast<char>(std::stoi(address.substr(i + 1, 2), nullptr, 16)) : address[i];
        if (escape) i += 2;
    }
    return "file:" + result;
}

}  // namespace

MediaInput::MediaInput(MediaSource source, const std::atomic<bool>* cancelled) : source_(std::move(source)) {
    const AVInputFormat* camera = source_.isCamera ? cameraFormat() : nullptr;
    // Allocated here rather than by `avformat_open_input`, because the callback and the reader
    // have to be in place before opening starts.
    AVFormatContext* format = ff().avformat_alloc_context();
    if (cancelled) {
        // FFmpeg calls this while it waits and gives up once it returns nonzero. The flag is kept
        // by address, so it must outlive this object.
        format->interrupt_callback = {[](void* flag) { return int(static_cast<std::atomic<bool>*>(flag)->load()); },
                                      const_cast<std::atomic<bool>*>(cancelled)};
    }
    if (source_.bytes) {
        constexpr int blockSize = 32 * 1024;
        auto* block = static_cast<uint8_t*>(ff().av_malloc(blockSize));
        // `this` is handed to the callbacks, so the object must stay where it is. There is no
        // write callback, as the bytes are only read.
        io_.reset(ff().avio_alloc_context(block, blockSize, 0, this, &readBytes, nullptr, &seekBytes));
        // `io_` is declared before `format_` and hence destroyed after it, since the format still
        // points to it.
        format->pb = io_.get();
    }

    AVDictionary* options = nullptr;
    const auto set = [&](const char* name, const std::string& value) {
        // Empty values set no option, so a file gets no picture size or rate, and a camera no list
        // of formats.
        if (!value.empty()) ff().av_dict_set(&options, name, value.c_str(), 0);
    };
    set("protocol_whitelist", isRemote(source_.address) ? "http,https,tcp,tls,httpproxy" : "file");
    set("format_whitelist", camera ? "" : knownFormats);
    set("tls_verify", "1");
    set("reconnect", "1");  // servers hang up on a long pause
    set("reconnect_delay_max", "0");
    set("video_size", source_.cameraSize);
    set("framerate", source_.cameraRate);
    const std::string address = camera ? source_.address : addressForFfmpeg(source_.address);
    // On failure this frees the context itself, which is why `format_` takes it over only after
    // the check.
    const int opened = ff().avformat_open_input(&format, address.c_str(), camera, &options);
    // Freed before the check, which may throw.
    ff().av_dict_free(&options);
    checked(opened);
    format_.reset(format);

    // An MP4's header tells everything; other formats have to be read into.
    if (std::string_view(format->iformat->name).starts_with("mov"))
        rejectTruncated();
    else if (!camera)
        checked(ff().avformat_find_stream_info(format, nullptr));
}

// Compares the end of each stream's last indexed sample with the file's size. If that sample
// starts at byte 9000 and has 500 bytes, a file of 9200 bytes is rejected. It relies on an index
// that is complete once the header is read.
void MediaInput::rejectTruncated() const {
    // Negative if the size is unknown; the loop is then skipped and nothing is rejected.
    const int64_t size = ff().avio_size(format_->pb);
    for (unsigned i = 0; size > 0 && i < format_->nb_streams; ++i) {
        AVStream* stream = format_->streams[i];
        const int count = ff().avformat_index_get_entries_count(stream);
        // An empty index asks for entry -1 and gets null.
        const AVIndexEntry* last = ff().avformat_index_get_entry(stream, count - 1);
        if (last && last->pos + last->size > size) throw MediaError("The file is cut short");
    }
}

AVStream* MediaInput::stream(AVMediaType kind) const {
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        AVStream* stream = format_->streams[i];
        // Cover art in a sound file appears as a video stream and is passed over.
        if (stream->codecpar->codec_type == kind && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC)) return stream;
    }
    return nullptr;
}

double MediaInput::length(const AVStream& stream) const {
    // Counted in the stream's own ticks: 450000 ticks of 1/90000 s are 5 s. An unknown duration is
    // negative and falls through to the container's, and if that is unknown too, the length is 0.
    if (stream.duration > 0) return double(stream.duration) * av_q2d(stream.time_base);
    return double(std::max<int64_t>(format_->duration, 0)) / AV_TIME_BASE;
}

Owned<AVPacket> MediaInput::read() {
    Owned<AVPacket> packet(ff().av_packet_alloc());
    const int result = ff().av_read_frame(format(), packet.get());
    // Has to precede the test for the end: a demuxer may report a broken connection as a plain end
    // of file, and the sound or video would seem to finish early. A camera may have no `pb`.
    if (format_->pb && format_->pb->error != AVERROR_EOF) checked(format_->pb->error);
    if (result == AVERROR_EOF) return nullptr;
    checked(result);
    return packet;
}

int MediaInput::readBytes(void* opaque, uint8_t* block, int size) {
    MediaInput& input = *static_cast<MediaInput*>(opaque);
    // Copies no more than is left. `seekBytes` keeps the offset within the size, beyond which
    // `copy` would throw.
    const size_t count = input.source_.bytes->copy(reinterpret_cast<char*>(block), size_t(size), input.offset_);
    input.offset_ += count;
    // FFmpeg expects its own code at the end, not a count of 0.
    return count ? int(count) : AVERROR_EOF;
}

int64_t MediaInput::seekBytes(void* opaque, int64_t offset, int whence) {
    MediaInput& input = *static_cast<MediaInput*>(opaque);
    const auto size = int64_t(input.source_.bytes->size());
    // A question about the size, which must not move the offset.
    if (whence == AVSEEK_SIZE) return size;
    // An offset equal to the size is allowed; the next read then reports the end.
    if (whence != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
    input.offset_ = size_t(offset);
    return offset;
}

Decoder::Decoder(const AVStream& stream, int threads) {
    const AVCodec* kind = ff().avcodec_find_decoder(stream.codecpar->codec_id);
    if (!kind) throw MediaError("Unknown codec");
    codec_.reset(ff().avcodec_alloc_context3(kind));
    checked(ff().avcodec_parameters_to_context(codec_.get(), stream.codecpar));
    codec_->pkt_timebase = stream.time_base;
    codec_->thread_count = threads;
    // Threads share the slices of one picture. Threads that took whole pictures would each hold a picture and the
    // decoder's state of their own, some 30 MB apiece at 4K, and hold back as many pictures before the first comes.
    codec_->thread_type = FF_THREAD_SLICE;
    checked(ff().avcodec_open2(codec_.get(), kind, nullptr));
}

// A decoder that is full refuses the packet, which throws here, so call `receive` until it gives
// null before sending the next one.
void Decoder::send(const AVPacket* packet) {
    const int result = ff().avcodec_send_packet(codec_.get(), packet);
    if (result != AVERROR_INVALIDDATA && result != AVERROR_EOF) checked(result);  // one spoilt packet is passed over
}

Owned<AVFrame> Decoder::receive() {
    Owned<AVFrame> frame(ff().av_frame_alloc());
    const int result = ff().avcodec_receive_frame(codec_.get(), frame.get());
    ended_ = result == AVERROR_EOF;
    // Spoilt data looks to the caller like a need for another packet, so decoding goes on;
    // `hasEnded` tells the real end apart.
    if (ended_ || result == AVERROR(EAGAIN) || result == AVERROR_INVALIDDATA) return nullptr;
    checked(result);
    return frame;
}

// Needed after a jump, to drop frames of the old place, and after the end, since a drained codec
// takes no packets until it is flushed.
void Decoder::restart() {
    ff().avcodec_flush_buffers(codec_.get());
    ended_ = false;
}

void Resampler::append(const AVFrame& frame, std::vector<int16_t>& samples) {
    const std::array kind{frame.format, frame.sample_rate, frame.ch_layout.nb_channels};
    // The converter is rebuilt whenever the sample format, rate or channel count changes. The kind
    // starts as zeros, which differ from any real frame, so the first frame builds it.
    if (kind != inputKind_) {
        AVChannelLayout from, to;
        ff().av_channel_layout_default(&from, frame.ch_layout.nb_channels);
        ff().av_channel_layout_default(&to, channels_);
        SwrContext* context = nullptr;
        checked(ff().swr_alloc_set_opts2(&context, &to, AV_SAMPLE_FMT_S16, Sound::rate, &from,
                                         AVSampleFormat(frame.format), frame.sample_rate, 0, nullptr));
        // Owned before it is initialised, so that a failure below doesn't leak it.
        context_.reset(context);
        checked(ff().swr_init(context));
        // Noted only after success; otherwise the next frame would use a converter that failed to
        // start.
        inputKind_ = kind;
    }
    const size_t before = samples.size();
    // An upper limit that includes samples held back from earlier frames. With two channels, room
    // for 1100 adds 2200 values, and if 1024 are made, the resize at the end leaves 2048 of them.
    const int room = checked(ff().swr_get_out_samples(context_.get(), frame.nb_samples));
    samples.resize(before + size_t(room) * channels_);
    auto* output = reinterpret_cast<uint8_t*>(samples.data() + before);
    const auto input = const_cast<const uint8_t**>(frame.extended_data);
    const int made = checked(ff().swr_convert(context_.get(), &output, room, input, frame.nb_samples));
    samples.resize(before + size_t(made) * channels_);
}

}  // namespace vq
