#pragma once

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/media/video_clip.h"
#include "engine/media/video_player.h"
#include "engine/media/video_stream.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq {

/// Where two pictures of a video differ, in its pixels from the top left, with the later picture.
struct PicturesDiffer {
    Rect area;
    VideoPicture later;
};

/// Where the pictures of `source` at `first` and `later` seconds differ in grey by 48 or more; none if they are alike
/// or the video cannot be read.
inline std::optional<PicturesDiffer> wherePicturesDiffer(const MediaSource& source, double first, double later) {
    VideoStream stream(source, false);
    while (!stream.info() && stream.error().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!stream.info()) return std::nullopt;
    const auto pictureAt = [&](double seconds) {
        VideoPicture picture;
        while (!(picture = stream.pictureAt(int64_t(seconds * stream.info()->frameRate))) && stream.error().empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return picture;
    };
    const VideoPicture before = pictureAt(first), after = pictureAt(later);
    if (!before || !after) return std::nullopt;
    int left = before.width, right = -1, top = before.height, bottom = -1;
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            if (std::abs(before.planes[0][y * before.strides[0] + x] - after.planes[0][y * after.strides[0] + x]) < 48)
                continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    return PicturesDiffer{Rect{float(left), float(top), float(right - left + 1), float(bottom - top + 1)}, after};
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

}  // namespace vq
