/*
 * Wraps FFmpeg frames as 4:2:0 pictures whose plane pointers lead into the frame that each picture
 * keeps alive. Frames of other formats, and RGBA rows, first pass through swscale into a new frame
 * of the same size.
 */
#include "engine/media/video_picture.h"

#include "engine/media/ffmpeg.h"

namespace vq {
namespace {

// The library's name carries the major version of the headers compiled against, as its binary
// interface may change between majors.
struct Scaler {
    SharedLibrary library{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};
    VQ_IMPORT(sws_freeContext);
    VQ_IMPORT(sws_getContext);
    VQ_IMPORT(sws_scale);
};

std::shared_ptr<AVFrame> toYuv(const uint8_t* const* planes, const int* strides, int width, int height, int format) {
    static const Scaler scaler;
    Owned<AVFrame> result(ff().av_frame_alloc());
    result->format = AV_PIX_FMT_YUV420P;
    result->width = width;
    result->height = height;
    checked(ff().av_frame_get_buffer(result.get(), 0));
    SwsContext* context = scaler.sws_getContext(width, height, AVPixelFormat(format), width, height, AV_PIX_FMT_YUV420P,
                                                SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!context) throw MediaError("Unknown pixel format");
    scaler.sws_scale(context, planes, strides, 0, height, result->data, result->linesize);
    scaler.sws_freeContext(context);
    return result;
}

}  // namespace

// Counts whole buffers, with row padding. Copies of a picture share them, so adding up copies
// counts the same memory again.
size_t VideoPicture::bytes() const {
    size_t total = 0;
    if (!frame) return total;
    for (const AVBufferRef* buffer : frame->buf)
        if (buffer) total += buffer->size;
    return total;
}

VideoPicture VideoPicture::of(std::shared_ptr<AVFrame> frame, int64_t index) {
    VideoPicture picture;
    // Read before any conversion, since the frame made by `toYuv` does not carry the tag over.
    // Untagged video goes by its height: 720 rows count as BT.709, 480 do not.
    picture.bt709 =
        frame->colorspace == AVCOL_SPC_BT709 || (frame->colorspace == AVCOL_SPC_UNSPECIFIED && frame->height >= 720);
    if (frame->format != AV_PIX_FMT_YUV420P && frame->format != AV_PIX_FMT_YUVJ420P)
        frame = toYuv(frame->data, frame->linesize, frame->width, frame->height, frame->format);
    picture.width = frame->width;
    picture.height = frame->height;
    for (int plane = 0; plane < 3; ++plane) {
        picture.planes[plane] = frame->data[plane];
        picture.strides[plane] = frame->linesize[plane];
    }
    // Read after the conversion, because it must describe the planes that are handed out.
    picture.fullRange = frame->format == AV_PIX_FMT_YUVJ420P || frame->color_range == AVCOL_RANGE_JPEG;
    picture.index = index;
    picture.frame = std::move(frame);
    return picture;
}

VideoPicture VideoPicture::fromRgba(const uint8_t* topRow, int stride, int width, int height) {
    const uint8_t* const planes[4] = {topRow};
    const int strides[4] = {stride};
    const std::shared_ptr<AVFrame> frame = toYuv(planes, strides, width, height, AV_PIX_FMT_RGBA);
    // swscale converts RGB with BT.601 coefficients by default. Without this tag, `of` would take
    // a picture of 720 rows or more for BT.709.
    frame->colorspace = AVCOL_SPC_SMPTE170M;
    return of(frame, 0);
}

}  // namespace vq
