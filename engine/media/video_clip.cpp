#include "engine/media/video_clip.h"

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/media/media_input.h"
#include "engine/media/video_encoder.h"
#include "engine/render/stand_in/painter.h"

namespace vq {
namespace {

VideoPicture asVideoPicture(const Bitmap& bitmap) {
    return VideoPicture::fromRgba(bitmap.row(bitmap.height() - 1), -4 * bitmap.width(), bitmap.width(),
                                  bitmap.height());
}

/// Where the clock lies, in even pixels from the top left.
struct ClockPlace {
    int x, y, width, height;
};

Bitmap paintClock(const Bitmap& backdrop, ClockPlace place, int second, float seconds) {
    Bitmap clock = backdrop.cropped(place.x, backdrop.height() - place.y - place.height, place.width, place.height);
    const auto width = float(place.width), height = float(place.height);
    const int total = int(std::ceil(seconds));
    Painter painter(clock);
    painter.rect({0, 0, width, height}, height / 4, stand_in::ink);
    painter.rect({width * 0.08f, height * 0.8f, width * 0.84f * float(second + 1) / float(total), height * 0.08f}, 0,
                 stand_in::rgb(0xffd43b));
    painter.text(formatText("{}:{:00} / {}:{:00}", second / 60, second % 60, total / 60, total % 60),
                 {0, 0, width, height * 0.8f}, height * 0.55f, stand_in::paper);
    return clock;
}

}  // namespace

std::string VideoClip::encodeStandIn() const {
    const bool is360 = horizon != Horizon::None;
    PictureStandIn picture;
    picture.caption = caption;
    picture.emoji = emoji.empty() && !is360 ? String("🎬") : emoji;
    picture.color = color;
    picture.horizon = horizon;
    picture.landmarks = landmarks;
    picture.size = is360 ? Vec2(1536, 768) : Vec2(640, 360);
    const Bitmap backdrop = picture.paint();
    const ClockPlace place = is360 ? ClockPlace{720, 446, 96, 24} : ClockPlace{496, 16, 128, 32};

    // One picture a second is all that the clock needs, and costs a thirtieth.
    const float length = seconds > 0.1f ? std::min(seconds, 3600.0f) : 0.1f;
    VideoEncoder encoder(backdrop.width(), backdrop.height(), 1);
    encoder.paint(asVideoPicture(backdrop));
    for (int second = 0; float(second) < length; ++second) {
        encoder.paint(asVideoPicture(paintClock(backdrop, place, second, length)), place.x, place.y);
        encoder.addPicture();
    }
    return encoder.finish(length);
}

MediaSource VideoClip::source() const {
    if (hasFile()) return {.bytes = std::make_shared<const std::string>(fromBytes(file()))};
    if (!standIn_) standIn_ = std::make_shared<const std::string>(encodeStandIn());
    return {.bytes = standIn_};
}

double VideoClip::length() const {
    if (!hasFile()) return seconds;
    try {
        const MediaInput input(source());
        const AVStream* video = input.stream(AVMEDIA_TYPE_VIDEO);
        return video ? input.length(*video) : 0;
    } catch (const MediaError&) {
        return 0;
    }
}

}  // namespace vq
