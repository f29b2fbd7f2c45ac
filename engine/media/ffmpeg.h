/*
 * Calls FFmpeg through functions loaded at run time. `ff` gives access to them, `checked` turns
 * error codes into exceptions, and `Owned` frees FFmpeg's objects through the matching function.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/tx.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

#include "engine/media/shared_library.h"

namespace vq {

/// The FFmpeg functions that this module calls.
struct Ffmpeg {
    // The major version comes from the headers, so the library loaded has the struct layouts this
    // code was compiled for; major 60 would ask for libavformat.so.60. It stands first because
    // members are initialised in order. Functions of libavcodec, libavutil and libswresample come
    // along as its dependencies.
    SharedLibrary library{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};

    // A function has to be listed here before it can be called through `ff`.
    VQ_IMPORT(av_channel_layout_default);
    VQ_IMPORT(av_dict_free);
    VQ_IMPORT(av_dict_set);
    VQ_IMPORT(av_find_input_format);
    VQ_IMPORT(av_frame_alloc);
    VQ_IMPORT(av_frame_free);
    VQ_IMPORT(av_frame_get_buffer);
    VQ_IMPORT(av_frame_make_writable);
    VQ_IMPORT(av_free);
    VQ_IMPORT(av_interleaved_write_frame);
    VQ_IMPORT(av_log_set_level);
    VQ_IMPORT(av_malloc);
    VQ_IMPORT(av_packet_alloc);
    VQ_IMPORT(av_packet_free);
    VQ_IMPORT(av_packet_rescale_ts);
    VQ_IMPORT(av_read_frame);
    VQ_IMPORT(av_seek_frame);
    VQ_IMPORT(av_strerror);
    VQ_IMPORT(av_tx_init);
    VQ_IMPORT(av_tx_uninit);
    VQ_IMPORT(av_write_trailer);
    VQ_IMPORT(avcodec_alloc_context3);
    VQ_IMPORT(avcodec_find_decoder);
    VQ_IMPORT(avcodec_find_encoder_by_name);
    VQ_IMPORT(avcodec_flush_buffers);
    VQ_IMPORT(avcodec_free_context);
    VQ_IMPORT(avcodec_open2);
    VQ_IMPORT(avcodec_parameters_from_context);
    VQ_IMPORT(avcodec_parameters_to_context);
    VQ_IMPORT(avcodec_receive_frame);
    VQ_IMPORT(avcodec_receive_packet);
    VQ_IMPORT(avcodec_send_frame);
    VQ_IMPORT(avcodec_send_packet);
    VQ_IMPORT(avformat_alloc_context);
    VQ_IMPORT(avformat_alloc_output_context2);
    VQ_IMPORT(avformat_close_input);
    VQ_IMPORT(avformat_find_stream_info);
    VQ_IMPORT(avformat_free_context);
    VQ_IMPORT(avformat_index_get_entries_count);
    VQ_IMPORT(avformat_index_get_entry);
    VQ_IMPORT(avformat_new_stream);
    VQ_IMPORT(avformat_open_input);
    VQ_IMPORT(avformat_write_header);
    VQ_IMPORT(avio_alloc_context);
    VQ_IMPORT(avio_close_dyn_buf);
    VQ_IMPORT(avio_context_free);
    VQ_IMPORT(avio_open_dyn_buf);
    VQ_IMPORT(avio_size);
    VQ_IMPORT(swr_alloc_set_opts2);
    VQ_IMPORT(swr_convert);
    VQ_IMPORT(swr_free);
    VQ_IMPORT(swr_get_out_samples);
    VQ_IMPORT(swr_init);

    // FFmpeg prints nothing itself, so failures show only in the results of calls.
    Ffmpeg() { av_log_set_level(AV_LOG_QUIET); }
};

/// Loads FFmpeg on the first call, from any thread.
inline const Ffmpeg& ff() {
    // The language lets one thread build this while others wait. If loading throws, the next call
    // tries again.
    static const Ffmpeg functions;
    return functions;
}

/// Passes on a call's result, or throws FFmpeg's text for it.
inline int checked(int result) {
    // Results that are not negative may carry a count or an index, so they are returned.
    if (result >= 0) return result;
    char text[AV_ERROR_MAX_STRING_SIZE];
    ff().av_strerror(result, text, sizeof text);
    throw MediaError(text);
}

struct FfmpegDeleter {
    // FFmpeg takes the pointer's address to set it to null; here that is only the parameter.
    // `std::unique_ptr` never passes null.
    void operator()(AVFrame* frame) const { ff().av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { ff().av_packet_free(&packet); }
    void operator()(AVCodecContext* codec) const { ff().avcodec_free_context(&codec); }
    void operator()(SwrContext* resampler) const { ff().swr_free(&resampler); }
    void operator()(AVTXContext* transform) const { ff().av_tx_uninit(&transform); }
    void operator()(AVIOContext* io) const {
        // Freeing the context leaves its buffer behind, so that goes first. It is read from the
        // context because FFmpeg may have replaced the one it was given.
        ff().av_free(io->buffer);
        ff().avio_context_free(&io);
    }
    void operator()(AVFormatContext* format) const {
        // Set for inputs only. Neither an output's `pb` nor an input's custom one is freed here,
        // so those need an owner of their own.
        if (format->iformat)
            ff().avformat_close_input(&format);
        else
            ff().avformat_free_context(format);
    }
};

// A type without an overload above does not compile here once it has to be freed.
template <class T>
using Owned = std::unique_ptr<T, FfmpegDeleter>;

}  // namespace vq
