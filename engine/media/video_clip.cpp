#include "engine/media/video_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/media/media_input.h"
#include "engine/media/video_encoder.h"
#include "engine/render/stand_in/painter.h"
#include "engine/render/stand_in/panorama.h"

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

/// Shows `second` until `second + step`. Round the viewer the clock reads the time that has run and the whole; on a
/// flat picture, which a lesson may show no wider than a quarter of a small tablet's screen, its figures stood some
/// 8 pixels high there, too small to read, so it shows how far the video has run as a bar across its plate alone.
Bitmap paintClock(const Bitmap& backdrop, ClockPlace place, int second, int step, float seconds, bool withFigures) {
    Bitmap clock = backdrop.cropped(place.x, backdrop.height() - place.y - place.height, place.width, place.height);
    const auto width = float(place.width), height = float(place.height);
    const int total = int(std::ceil(seconds));
    const float done = std::min(float(second + step) / float(total), 1.0f);
    Painter painter(clock);
    painter.rect({0, 0, width, height}, height / 4, stand_in::ink);
    const Color bar = stand_in::rgb(0xffd43b);
    if (!withFigures) {
        const Rect track{width * 0.08f, height * 0.34f, width * 0.84f, height * 0.32f};
        painter.rect(track, track.height / 2, stand_in::lighter(stand_in::ink, 0.3f));
        painter.rect({track.x, track.y, track.width * done, track.height}, track.height / 2, bar);
        return clock;
    }
    painter.rect({width * 0.08f, height * 0.8f, width * 0.84f * done, height * 0.08f}, 0, bar);
    painter.text(formatText("{}:{:00} / {}:{:00}", second / 60, second % 60, total / 60, total % 60),
                 {0, 0, width, height * 0.8f}, height * 0.55f, stand_in::paper);
    return clock;
}

constexpr int mostClockPictures = 120;

/// The picture turned about the viewer by `pixels` to the right, what passes its right edge coming in at its left.
Bitmap turned(const Bitmap& picture, int pixels) {
    const int width = picture.width();
    pixels = ((pixels % width) + width) % width;
    if (pixels == 0) return picture;
    Bitmap out = picture;
    const size_t channels = picture.height() > 1 ? size_t(picture.row(1) - picture.row(0)) / size_t(width) : 4;
    for (int y = 0; y < picture.height(); ++y) {
        const uint8_t* from = picture.row(y);
        uint8_t* to = out.row(y);
        std::memcpy(to + pixels * channels, from, (width - pixels) * channels);
        std::memcpy(to, from + (width - pixels) * channels, pixels * channels);
    }
    return out;
}

/// Round the viewer the clock stands by the horizon: the buttons that some lessons keep below the view, wherever it
/// turns, come up to some 12 degrees below it, where they covered it. Where nothing stands ahead it stands straight
/// ahead, in the middle of the view the pupil has when the video starts: the buttons that lessons fix on the screen
/// keep to its edges, and those at the right lay over it right of ahead, or it ran off a narrower screen. Where a
/// drawing stands ahead it stands straight ahead below it (or above it), clear of it and its words. Failing that it
/// stands right of the picture ahead, or left of it for a video whose lesson turns the picture ahead to the right of
/// the view, or as near to that as the landmarks and their names leave room, so as to touch none of them. A video whose
/// lesson turns it away from the view as it starts, or lays a panel over the view's middle, names its place.
ClockPlace clockRoundTheViewer(const PictureStandIn& picture, VideoClock where, std::optional<Vec2> at) {
    constexpr int width = 96, height = 24, top = 364, middle = 768 - width / 2, right = 822;
    // How far the clock may move down or up from the horizon, in pixels: to some 16 degrees below it, or 9 above.
    constexpr int below = 64, above = 18;
    const float perDegree = picture.size.x / 360;
    if (at) {
        // Even pixels, the whole clock on one side of the seam behind the viewer.
        const auto even = [](float pixels) { return 2 * int(std::round(pixels / 2)); };
        const float yaw = std::remainder(at->x, 360.0f), pitch = std::clamp(at->y, -80.0f, 80.0f);
        const int x = std::clamp(even((yaw + 180) * perDegree - width / 2.0f), 0, int(picture.size.x) - width);
        return {x, even((90 - pitch) * perDegree - height / 2.0f), width, height};
    }
    // As far left of straight ahead as `right` lies right of it.
    const int ahead = where == VideoClock::Left ? 2 * 768 - right - width : right;
    const int away = where == VideoClock::Left ? -1 : 1;
    const auto yawOf = [&](int x) { return float(x) / perDegree - 180; };
    const float gap = 1.5f;
    const List<Rect> areas = landmarkAreas(picture);
    const auto isClearAt = [&](int x, int y) {
        const float high = 90 - float(y) / perDegree, low = 90 - float(y + height) / perDegree;
        const Rect clock{yawOf(x) - gap, low - gap, float(width) / perDegree + 2 * gap, high - low + 2 * gap};
        for (const Rect& area : areas) {
            for (const float turn : {-360.0f, 0.0f, 360.0f}) {
                if (clock.overlaps({area.x + turn, area.y, area.width, area.height})) return false;
            }
        }
        return true;
    };
    const auto isClear = [&](int x) { return isClearAt(x, top); };
    if (isClear(middle)) return {middle, top, width, height};
    // Where a drawing stands ahead, below it, or above it as far as the place's name over it leaves room, as near the
    // horizon as clears it: there it is whole in each eye of the viewer at rest, where right of the drawing it stood
    // past their edges.
    for (int off = 2; off <= below; off += 2) {
        if (isClearAt(middle, top + off)) return {middle, top + off, width, height};
        if (off <= above && isClearAt(middle, top - off)) return {middle, top - off, width, height};
    }
    const int most = int(picture.size.x) - width;
    for (int off = 0; off <= most; off += 2) {
        for (const int x : {ahead + away * off, ahead - away * off}) {
            if (x >= 0 && x <= most && isClear(x)) return {x, top, width, height};
        }
    }
    return {ahead, top, width, height};
}

/// On a flat picture the clock stands in the middle, between the emoji and the caption's plate (or the foot): the
/// buttons that lessons lay over a video shown full screen or on a panel keep to its edges and corners, the capture and
/// exit buttons at the top right, where they covered it, a row of steps at the top, arrows and skips at the sides and
/// below. The emoji's row and the plate lie as the picture paints them. A video whose buttons lie over its middle has
/// it at a top corner.
ClockPlace clockOnAFlatPicture(const PictureStandIn& picture, VideoClock where) {
    constexpr int width = 128, height = 32, margin = 16;
    const Vec2 size = picture.size;
    if (where == VideoClock::TopLeft) return {margin, margin, width, height};
    if (where == VideoClock::TopRight) return {int(size.x) - width - margin, margin, width, height};
    const float unit = std::min(size.x, size.y);
    const float band = picture.caption.empty() ? 0 : unit * 0.27f;
    const float row = std::min(size.y - band, size.x) * 0.7f;
    const float rowFoot = (size.y - band * 0.9f - row) / 2 + row, plateTop = size.y - band;
    const int top = 2 * int(std::round((rowFoot + plateTop - float(height)) / 4));
    return {int(size.x) / 2 - width / 2, top, width, height};
}

}  // namespace

std::string VideoClip::encodeStandIn() const {
    const bool is360 = horizon != Horizon::None;
    PictureStandIn picture;
    picture.caption = caption;
    picture.emoji = emoji.empty() && !is360 && draw.empty() ? String("🎬") : emoji;
    picture.over = is360 ? List<Figure>{} : draw;
    picture.color = color;
    picture.horizon = horizon;
    picture.sky = sky;
    picture.ground = ground;
    picture.rockyShore = rockyShore;
    picture.landmarks = landmarks;
    picture.size = is360 ? Vec2(1536, 768) : Vec2(640, 360);
    if (is360 && captionAt) {
        // Painted before the picture turns to `ahead`.
        picture.captionYaw = captionAt->x - ahead;
        picture.captionPitch = captionAt->y;
    }
    // Turned by an even number of pixels, as the clock's place is even.
    const int turn = is360 ? 2 * int(std::round(std::remainder(ahead, 360.0f) * picture.size.x / 720)) : 0;
    const auto clockOf = [&](const PictureStandIn& shown) {
        if (!is360) return clockOnAFlatPicture(shown, clock);
        if (clockAt) return clockRoundTheViewer(shown, clock, clockAt);
        ClockPlace place = clockRoundTheViewer(shown, clock, std::nullopt);
        const int width = int(shown.size.x);
        place.x = ((place.x + turn) % width + width) % width;
        // Whole on one side of the seam behind the viewer.
        if (place.x + place.width > width) place.x = place.x + place.width / 2 > width ? 0 : width - place.width;
        return place;
    };
    const auto paint = [&](const PictureStandIn& shown) { return turned(shown.paint(), turn); };
    Bitmap backdrop = paint(picture);
    ClockPlace place = clockOf(picture);
    List<ClockPlace> alsoAt;
    if (is360 && clockAt) {
        for (const Vec2& at : clockAlsoAt) alsoAt.add(clockRoundTheViewer(picture, clock, at));
    }

    // One picture a second, or fewer in a long video, is all that the clock needs, and costs a thirtieth.
    const float length = standInLength();
    const int step = std::max(int(std::ceil(length / mostClockPictures)), 1);
    VideoEncoder encoder(backdrop.width(), backdrop.height(), 1, step);
    encoder.paint(asVideoPicture(backdrop));
    List<VideoSpot> places = spots;
    places.sort([](const VideoSpot& a, const VideoSpot& b) { return a.from < b.from; });
    int next = 0;
    for (int second = 0; float(second) < length; second += step) {
        const VideoSpot* spot = nullptr;
        while (next < places.size() && places[next].from < float(second + step)) spot = &places[next++];
        if (spot) {
            PictureStandIn there = picture;
            there.caption = spot->caption;
            there.emoji = spot->emoji;
            there.over = is360 ? List<Figure>{} : spot->draw;
            if (spot->horizon != Horizon::None) there.horizon = spot->horizon;
            if (spot->sky) there.sky = spot->sky;
            there.landmarks = spot->landmarks;
            backdrop = paint(there);
            place = clockOf(there);
            encoder.paint(asVideoPicture(backdrop));
        }
        for (const ClockPlace& each : alsoAt)
            encoder.paint(asVideoPicture(paintClock(backdrop, each, second, step, length, is360)), each.x, each.y);
        encoder.paint(asVideoPicture(paintClock(backdrop, place, second, step, length, is360)), place.x, place.y);
        encoder.addPicture();
    }
    return encoder.finish(length);
}

MediaSource VideoClip::source() const {
    if (hasFile()) return {.bytes = std::make_shared<const std::string>(fromBytes(file()))};
    if (!standIn_) {
        const Bytes packed = packedStandIn();
        standIn_ = std::make_shared<const std::string>(packed.empty() ? encodeStandIn() : fromBytes(packed));
    }
    return {.bytes = standIn_};
}

float VideoClip::standInLength() const {
    return seconds > minimumSeconds ? std::min(seconds, maximumSeconds) : minimumSeconds;
}

double VideoClip::length() const {
    if (!hasFile()) return standInLength();
    try {
        const MediaInput input(source());
        const AVStream* video = input.stream(AVMEDIA_TYPE_VIDEO);
        return video ? input.length(*video) : 0;
    } catch (const MediaError&) {
        return 0;
    }
}

}  // namespace vq
