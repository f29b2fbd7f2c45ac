#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <thread>

#include "engine/media/video_clip.h"
#include "engine/media/video_player.h"
#include "engine/media/video_stream.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/stand_in/panorama.h"
#include "engine/render/stand_in/picture.h"
#include "engine/ui/image.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq {

/// Where two pictures of a video differ, in its pixels from the top left, with the later picture.
struct PicturesDiffer {
    Rect area;
    VideoPicture later;
};

/// The picture of `source` at `seconds`; an empty one if the video cannot be read.
inline VideoPicture videoPictureAt(const MediaSource& source, double seconds) {
    VideoStream stream(source, false);
    while (!stream.info() && stream.error().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!stream.info()) return {};
    VideoPicture picture;
    while (!(picture = stream.pictureAt(int64_t(seconds * stream.info()->frameRate))) && stream.error().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return picture;
}

/// The share, from 0 to 1, of the pixels within `area` of a flat picture of 640 x 360 (or as many in proportion), from
/// its top left, whose grey is unlike `grey` by more than `by`, or, with a negative `by`, darker than `grey`.
inline float shareUnlike(const VideoPicture& picture, Rect area, int grey, int by = 30) {
    if (!picture) return 0;
    const float scale = float(picture.width) / 640;
    int unlike = 0, all = 0;
    for (int y = int(area.y * scale); y < std::min(int(area.max().y * scale), picture.height); ++y) {
        for (int x = int(area.x * scale); x < std::min(int(area.max().x * scale), picture.width); ++x) {
            const int value = picture.planes[0][y * picture.strides[0] + x];
            unlike += by < 0 ? value < grey : std::abs(value - grey) > by;
            ++all;
        }
    }
    return all ? float(unlike) / float(all) : 0;
}

/// Where the pictures of `source` at `first` and `later` seconds differ in grey by 48 or more, each stretch of columns
/// apart from the next by `gap` pixels or more on its own, left to right: the running clocks of a picture that shows
/// several; none if they are alike or the video cannot be read.
inline List<PicturesDiffer> wherePicturesDifferEach(const MediaSource& source, double first, double later,
                                                    int gap = 32) {
    VideoStream stream(source, false);
    while (!stream.info() && stream.error().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!stream.info()) return {};
    const auto pictureAt = [&](double seconds) {
        VideoPicture picture;
        while (!(picture = stream.pictureAt(int64_t(seconds * stream.info()->frameRate))) && stream.error().empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return picture;
    };
    const VideoPicture before = pictureAt(first), after = pictureAt(later);
    if (!before || !after) return {};
    List<PicturesDiffer> each;
    int left = -1, right = -1, top = before.height, bottom = -1;
    const auto close = [&] {
        if (left >= 0)
            each.add({Rect{float(left), float(top), float(right - left + 1), float(bottom - top + 1)}, after});
        left = right = bottom = -1, top = before.height;
    };
    for (int x = 0; x < before.width; ++x) {
        for (int y = 0; y < before.height; ++y) {
            if (std::abs(before.planes[0][y * before.strides[0] + x] - after.planes[0][y * after.strides[0] + x]) < 48)
                continue;
            if (left >= 0 && x - right > gap) close();
            if (left < 0) left = x;
            right = x, top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    close();
    return each;
}

/// Where the pictures of `source` at `first` and `later` seconds differ in grey by 48 or more; none if they are alike
/// or the video cannot be read.
inline std::optional<PicturesDiffer> wherePicturesDiffer(const MediaSource& source, double first, double later) {
    const List<PicturesDiffer> each = wherePicturesDifferEach(source, first, later);
    if (each.empty()) return std::nullopt;
    PicturesDiffer all = each[0];
    for (const PicturesDiffer& one : each) {
        all.area =
            Rect::between({std::min(all.area.x, one.area.x), std::min(all.area.y, one.area.y)},
                          {std::max(all.area.max().x, one.area.max().x), std::max(all.area.max().y, one.area.max().y)});
    }
    return all;
}

/// The dark plate round the clock's figures where `differ` found them: along the row below its bar, as far as it stays
/// dark, in the picture's pixels from the top left.
inline Rect clockPlate(const PicturesDiffer& differ) {
    const VideoPicture& later = differ.later;
    const auto grey = [&](int x, int y) { return later.planes[0][y * later.strides[0] + x]; };
    int left = int(differ.area.x), right = int(differ.area.max().x) - 1;
    const int below = std::min(int(differ.area.max().y), later.height - 1);
    while (left > 0 && grey(left - 1, below) < 80) --left;
    while (right < later.width - 1 && grey(right + 1, below) < 80) ++right;
    return {float(left), differ.area.y, float(right + 1 - left), differ.area.height};
}

/// Where the running clock of a flat stand-in video ticks, in its pixels from the top left: where its pictures at 1.5
/// and 5.5 seconds differ.
inline std::optional<Rect> clockInThePicture(const MediaSource& source) {
    const std::optional<PicturesDiffer> differ = wherePicturesDiffer(source, 1.5, 5.5);
    if (!differ) return std::nullopt;
    return differ->area;
}

/// The names of the visible buttons that lie over the running clock of the flat stand-in that `player` plays on
/// `screen`, over which its picture stretches; "no clock" if none ticks.
inline List<String> buttonsOverTheClock(Driver& driver, VideoPlayer& player, Node& screen) {
    const MediaSource source = player.clip() ? player.clip()->source() : MediaSource{.address = player.url()};
    const std::optional<Rect> clock = clockInThePicture(source);
    const std::optional<Rect> area = Sight::screenArea(screen);
    if (!clock || !area || player.width() <= 0 || player.height() <= 0) return {"no clock"};
    const Vec2 scale{area->width / float(player.width()), area->height / float(player.height())};
    // The picture's rows run down from the top.
    const Rect shown{area->x + clock->x * scale.x, area->max().y - clock->max().y * scale.y, clock->width * scale.x,
                     clock->height * scale.y};
    List<String> over;
    for (const Ref<Button>& button : findComponents<Button>()) {
        if (!driver.isVisible(Ref<Node>(&button->node()))) continue;
        const std::optional<Rect> place = Sight::screenArea(button->node());
        if (place && place->overlaps(shown)) over.add(String(button->node().name()));
    }
    return over;
}

/// What covers the area `plate` of the 360 video that `player` plays round the eye of `camera`, in the video's pixels
/// from the top left, `perDegree` of them to a degree: the names of the visible buttons, texts, panels, pictures and
/// boards standing in the world over it as the camera looks now, and "off the screen" where part of it lies past the
/// screen's edge or behind the eye.
inline List<String> whatCoversRoundTheViewer(Driver& driver, VideoPlayer& player, const Camera& camera, Rect plate,
                                             float perDegree) {
    const float toRadians = std::numbers::pi_v<float> / 180;
    const Vec3 eye = camera.node().position();
    const Quat turn = player.node().rotation();
    // Points round the plate's outline, as the camera shows them: yaw clockwise from the sphere's north, pitch up.
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
    bool behind = false;
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            if (i % 8 != 0 && j % 8 != 0) continue;
            const float yaw = ((plate.x + plate.width * float(i) / 8) / perDegree - 180) * toRadians;
            const float pitch = (90 - (plate.y + plate.height * float(j) / 8) / perDegree) * toRadians;
            const Vec3 way(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
            const Vec3 seen = camera.worldToScreen(eye + turn * way * 10);
            behind = behind || seen.z <= 0;
            left = std::min(left, seen.x), right = std::max(right, seen.x);
            low = std::min(low, seen.y), high = std::max(high, seen.y);
        }
    }
    const Rect shown = Rect::between({left, low}, {right, high});
    const Rect screen = camera.pixelRect();
    List<String> over;
    if (behind || shown.x < screen.x || shown.y < screen.y || shown.max().x > screen.max().x ||
        shown.max().y > screen.max().y)
        over.add("off the screen");
    const auto addOver = [&](Node& node) {
        if (!driver.isVisible(Ref<Node>(&node))) return;
        const std::optional<Rect> place = Sight::screenArea(node);
        if (place && place->overlaps(shown)) over.add(String(node.name()));
    };
    for (const Ref<Button>& button : findComponents<Button>()) addOver(button->node());
    for (const Ref<Text>& text : findComponents<Text>()) addOver(text->node());
    // The panels and pictures over the video, but for those that span the whole screen: a fade or a tint.
    for (const Ref<Image>& image : findComponents<Image>()) {
        const std::optional<Rect> place = Sight::screenArea(image->node());
        if (place && place->x <= screen.x && place->y <= screen.y && place->max().x >= screen.max().x &&
            place->max().y >= screen.max().y)
            continue;
        if (image->node().get<Button>() || Sight::opacity(image->node()) < 0.2f) continue;
        addOver(image->node());
    }
    // The boards that stand in the world between the eye and the video: a map, a sign; where their corners fall, as a
    // tilted board's box reaches past them.
    for (const Ref<MeshRenderer>& board : findComponents<MeshRenderer>()) {
        Node& node = board->node();
        if (board->shape() != Shape::Quad || &node == &player.node() || !driver.isVisible(Ref<Node>(&node))) continue;
        const Vec3 half = board->size() * 0.5f;
        float boardLeft = 1e9f, boardRight = -1e9f, boardLow = 1e9f, boardHigh = -1e9f;
        bool boardBehind = false;
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            const Vec3 seen = camera.worldToScreen(node.toWorldPoint({corner.x * half.x, corner.y * half.y, 0}));
            boardBehind = boardBehind || seen.z <= 0;
            boardLeft = std::min(boardLeft, seen.x), boardRight = std::max(boardRight, seen.x);
            boardLow = std::min(boardLow, seen.y), boardHigh = std::max(boardHigh, seen.y);
        }
        if (!boardBehind && Rect::between({boardLeft, boardLow}, {boardRight, boardHigh}).overlaps(shown))
            over.add(String(node.name()));
    }
    return over;
}

/// What covers the running clock of the 360 stand-in that `player` plays round the eye of `camera`, as the camera
/// looks now: the names of the visible buttons, texts, panels and pictures over its plate, and "off the screen" where
/// part of the plate lies past the screen's edge or behind the eye; "no clock" if none ticks.
inline List<String> whatCoversTheClockRoundTheViewer(Driver& driver, VideoPlayer& player, const Camera& camera) {
    const MediaSource source = player.clip() ? player.clip()->source() : MediaSource{.address = player.url()};
    const List<PicturesDiffer> clocks = wherePicturesDifferEach(source, 1.5, 5.5);
    if (clocks.empty()) return {"no clock"};
    const float perDegree = float(clocks[0].later.width) / 360, toRadians = std::numbers::pi_v<float> / 180;
    // Of a film that shows its clock at several places, the one nearest the middle of the view.
    const Vec3 ahead = player.node().rotation().inverse() * camera.node().forward();
    const PicturesDiffer* nearest = nullptr;
    float best = -2;
    for (const PicturesDiffer& clock : clocks) {
        const float yaw = (clock.area.center().x / perDegree - 180) * toRadians;
        const float pitch = (90 - clock.area.center().y / perDegree) * toRadians;
        const float facing =
            dot(ahead, Vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)));
        if (facing > best) best = facing, nearest = &clock;
    }
    return whatCoversRoundTheViewer(driver, player, camera, clockPlate(*nearest), perDegree);
}

/// The running clocks of the 360 stand-in that `player` plays, in degrees as the areas of its picture's landmarks and
/// name: yaw from the picture's ahead, as `clip` turns it, to the right, and pitch up from the horizon.
inline List<Rect> clocksInDegrees(VideoPlayer& player, const VideoClip& clip) {
    const MediaSource source = player.clip() ? player.clip()->source() : MediaSource{.address = player.url()};
    List<Rect> clocks;
    for (const PicturesDiffer& differ : wherePicturesDifferEach(source, 1.5, 5.5)) {
        const Rect plate = clockPlate(differ);
        const float perDegree = float(differ.later.width) / 360;
        const float turn = std::remainder(clip.ahead, 360.0f);
        clocks.add(Rect::between({plate.x / perDegree - 180 - turn, 90 - plate.max().y / perDegree},
                                 {plate.max().x / perDegree - 180 - turn, 90 - plate.y / perDegree}));
    }
    return clocks;
}

/// Whether one of `areas` lies over `area`, all in degrees, either way round the pupil.
inline bool anyOver(const List<Rect>& areas, const Rect& area) {
    for (const Rect& one : areas) {
        for (const float round : {-360.0f, 0.0f, 360.0f}) {
            if (one.overlaps({area.x + round, area.y, area.width, area.height})) return true;
        }
    }
    return false;
}

/// The picture that `clip` describes, as the stand-in paints it round the pupil.
inline PictureStandIn standInOf(const VideoClip& clip) {
    PictureStandIn picture{
        .emoji = clip.emoji, .caption = clip.caption, .horizon = clip.horizon, .landmarks = clip.landmarks};
    if (clip.captionAt) picture.captionYaw = clip.captionAt->x - clip.ahead, picture.captionPitch = clip.captionAt->y;
    return picture;
}

/// Whether a running clock of the 360 stand-in that `player` plays lies over the place's name that its first picture
/// paints in its sky, as `clip` describes the picture; false if none ticks. The picture is the same round the eye on
/// every screen.
inline bool clockOverTheCaption(VideoPlayer& player, const VideoClip& clip) {
    const std::optional<Rect> caption = captionArea(standInOf(clip));
    return caption && anyOver(clocksInDegrees(player, clip), *caption);
}

/// What covers the place's name that the 360 stand-in that `player` plays paints in its sky, as `clip` describes the
/// picture, round the eye of `camera` as it looks now: as `whatCoversRoundTheViewer` tells; nothing of a picture with
/// no name.
inline List<String> whatCoversTheCaptionRoundTheViewer(Driver& driver, VideoPlayer& player, const Camera& camera,
                                                       const VideoClip& clip) {
    const std::optional<Rect> caption = captionArea(standInOf(clip));
    if (!caption) return {};
    // From degrees off the picture's ahead to the video's degrees from its top left, as `clocksInDegrees` turns back.
    const float turn = std::remainder(clip.ahead, 360.0f);
    return whatCoversRoundTheViewer(
        driver, player, camera, {caption->x + 180 + turn, 90 - caption->max().y, caption->width, caption->height}, 1);
}

/// Whether a running clock of the 360 stand-in that `player` plays lies over the ink of a drawing, an emoji or a name
/// of the landmarks that its picture paints round the pupil, as `clip` describes the picture, the emblem in the north
/// among them; false if none ticks. Of a drawing only its ink counts, not the clear of its frame of 640 x 480.
inline bool clockOverALandmark(VideoPlayer& player, const VideoClip& clip) {
    const List<Rect> clocks = clocksInDegrees(player, clip);
    const PictureStandIn picture = standInOf(clip);
    // The areas come a landmark after another, its picture's before its name's, the emblem in the north last.
    const List<Rect> areas = landmarkAreas(picture);
    int next = 0;
    for (const Landmark& mark : picture.landmarks) {
        if (mark.hasPicture()) {
            const Rect area = areas[next++];
            if (mark.draw.empty()) {
                if (anyOver(clocks, area)) return true;
                continue;
            }
            const Bitmap ink = PictureStandIn{.draw = mark.draw}.paint();
            for (const Rect& clock : clocks) {
                for (const float round : {-360.0f, 0.0f, 360.0f}) {
                    const Rect over = Rect::between(
                        {std::max(clock.x, area.x + round), std::max(clock.y, area.y)},
                        {std::min(clock.max().x, area.max().x + round), std::min(clock.max().y, area.max().y)});
                    if (over.width <= 0 || over.height <= 0) continue;
                    // In the drawing's pixels from its top left; the bitmap's rows run up from its foot.
                    const float across = float(ink.width()) / area.width, down = float(ink.height()) / area.height;
                    for (int y = int((area.max().y - over.max().y) * down); y < int((area.max().y - over.y) * down);
                         ++y) {
                        for (int x = int((over.x - area.x - round) * across);
                             x < int((over.max().x - area.x - round) * across); ++x) {
                            if (ink.pixel(x, ink.height() - 1 - y).a > 0.5f) return true;
                        }
                    }
                }
            }
        }
        if (!mark.caption.empty() && anyOver(clocks, areas[next++])) return true;
    }
    for (; next < areas.size(); ++next) {
        if (anyOver(clocks, areas[next])) return true;
    }
    return false;
}

/// How many pairs of the pictures and names that the 360 stand-in described by `clip` paints round the pupil, the
/// emblem in the north among them, lie over one another, by their areas; none where each stands clear of the rest.
inline int landmarksOverOneAnother(const VideoClip& clip) {
    const List<Rect> areas = landmarkAreas(standInOf(clip));
    int pairs = 0;
    for (int one = 0; one < areas.size(); ++one) {
        for (int other = one + 1; other < areas.size(); ++other) pairs += anyOver({areas[one]}, areas[other]);
    }
    return pairs;
}

/// Fails for each thing that covers the running clock of the 360 stand-in that `player` plays, as the main camera looks
/// now, after a fresh survey of the screen; `what` names the film in the failure.
inline void expectTheClockUncovered(Driver& driver, VideoPlayer& player, const String& what) {
    Sight::lookAgain();
    for (const String& over : whatCoversTheClockRoundTheViewer(driver, player, *Camera::main()))
        ADD_FAILURE() << "the clock of " << what << " under " << over;
}

}  // namespace vq
