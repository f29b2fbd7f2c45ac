/*
 * Encodes painted pictures as H.264 through FFmpeg and wraps them as an MP4 in memory. `paint`
 * copies pixels into one canvas that keeps what was painted before, and `addPicture` encodes the
 * canvas as it then stands. The packets wait in `State` until `finish` drains the encoder and
 * writes the file. Draining ends the encoder, so `finish` is called once, after the last picture.
 */
#include "engine/media/video_encoder.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/media/ffmpeg.h"

namespace vq {

struct VideoEncoder::State {
    Owned<AVCodecContext> codec;
    Owned<AVFrame> canvas{ff().av_frame_alloc()};
    std::vector<Owned<AVPacket>> packets;

    // A null frame tells the encoder that no more will come, and the loop then runs to
    // AVERROR_EOF. After a real frame it stops at EAGAIN, perhaps without a packet, as an encoder
    // may hold pictures back.
    void encode(const AVFrame* frame) {
        checked(ff().avcodec_send_frame(codec.get(), frame));
        for (;;) {
            Owned<AVPacket> packet(ff().av_packet_alloc());
            const int result = ff().avcodec_receive_packet(codec.get(), packet.get());
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
            checked(result);
            packets.push_back(std::move(packet));
        }
    }
};

VideoEncoder::VideoEncoder(int width, int height, int picturesPerSecond, int secondsPerPicture)
    : state_(std::make_unique<State>()) {
    const AVCodec* kind = ff().avcodec_find_encoder_by_name("libx264");
    if (!kind) throw MediaError("FFmpeg has no H.264 encoder");
    state_->codec.reset(ff().avcodec_alloc_context3(kind));
    AVCodecContext& codec = *state_->codec;
    AVFrame& canvas = *state_->canvas;
    canvas.width = codec.width = width;
    canvas.height = codec.height = height;
    canvas.format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
    canvas.pts = 0;
    checked(ff().av_frame_get_buffer(&canvas, 0));

    // One tick is one picture's length, so `pts` simply counts pictures: with 5 seconds per
    // picture over 1, the picture with `pts` 2 shows from second 10.
    codec.time_base = {secondsPerPicture, picturesPerSecond};
    codec.colorspace = AVCOL_SPC_SMPTE170M;
    codec.gop_size = 60;
    // The encoder's output can depend on its number of threads, which must not follow the machine
    // if the same pictures are to give the same bytes.
    codec.thread_count = 1;
    // MP4 keeps the codec's parameter sets in its header, not in the packets.
    codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    ff().av_dict_set(&options, "preset", "ultrafast", 0);
    ff().av_dict_set(&options, "qp", "29", 0);
    const int opened = ff().avcodec_open2(&codec, kind, &options);
    // Freed before the check, which may throw.
    ff().av_dict_free(&options);
    checked(opened);
}

VideoEncoder::~VideoEncoder() = default;

void VideoEncoder::paint(const VideoPicture& picture, int x, int y) {
    const AVFrame& canvas = *state_->canvas;
    if (x < 0 || y < 0 || x + picture.width > canvas.width || y + picture.height > canvas.height)
        throw MediaError("The picture does not fit the video");
    for (int plane = 0; plane < 3; ++plane) {
        // The two colour planes have half the width and height, so the point (10, 6) lies at (5,
        // 3) there; an odd point would shift colour against brightness.
        const int shrink = plane == 0 ? 1 : 2;
        for (int row = 0; row < picture.height / shrink; ++row) {
            std::memcpy(canvas.data[plane] + (y / shrink + row) * canvas.linesize[plane] + x / shrink,
                        picture.planes[plane] + row * picture.strides[plane], picture.width / shrink);
        }
    }
}

void VideoEncoder::addPicture() {
    state_->encode(state_->canvas.get());
    ++state_->canvas->pts;
}

std::string VideoEncoder::finish(double seconds) {
    state_->encode(nullptr);
    AVFormatContext* format = nullptr;
    checked(ff().avformat_alloc_output_context2(&format, nullptr, "mp4", nullptr));
    const Owned<AVFormatContext> owner(format);
    format->flags |= AVFMT_FLAG_BITEXACT;
    AVStream* stream = ff().avformat_new_stream(format, nullptr);
    checked(ff().avcodec_parameters_from_context(stream->codecpar, state_->codec.get()));
    stream->time_base = {1, 30000};

    // The index goes first, into room kept for it, so that the file plays while it is still arriving.
    AVDictionary* options = nullptr;
    // The room grows with the number of packets, which is why they are collected first: 100 of
    // them reserve 3648 bytes.
    ff().av_dict_set(&options, "moov_size", std::to_string(2048 + 16 * state_->packets.size()).c_str(), 0);
    checked(ff().avio_open_dyn_buf(&format->pb));
    int result = ff().avformat_write_header(format, &options);
    ff().av_dict_free(&options);
    for (const Owned<AVPacket>& packet : state_->packets) {
        if (result < 0) break;
        packet->duration = 1;
        // The muxer may change the stream's time base as it writes the header, so times are
        // converted only after that.
        ff().av_packet_rescale_ts(packet.get(), state_->codec->time_base, stream->time_base);
        if (packet == state_->packets.back())
            packet->duration = std::max<int64_t>(std::llround(seconds / av_q2d(stream->time_base)) - packet->pts, 1);
        result = ff().av_interleaved_write_frame(format, packet.get());
    }
    if (result >= 0) result = ff().av_write_trailer(format);

    // The buffer is taken back and freed even when writing failed; only then may `checked` throw.
    uint8_t* bytes = nullptr;
    const int size = ff().avio_close_dyn_buf(format->pb, &bytes);
    std::string file(reinterpret_cast<const char*>(bytes), size_t(size));
    ff().av_free(bytes);
    checked(result);
    return file;
}

}  // namespace vq
