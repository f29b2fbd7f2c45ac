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

/// Where the running clock of a flat stand-in video ticks, in its pixels from the top left: where its pictures at 1.5
/// and 5.5 seconds differ.
inline std::optional<Rect> clockInThePicture(const MediaSource& source) {
    VideoStream stream(source, false);
    while (!stream.info() && stream.error().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!stream.info()) return std::nullopt;
    const auto pictureAt = [&](double seconds) {
        VideoPicture picture;
        while (!(picture = stream.pictureAt(int64_t(seconds * stream.info()->frameRate))) && stream.error().empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return picture;
    };
    const VideoPicture first = pictureAt(1.5), later = pictureAt(5.5);
    if (!first || !later) return std::nullopt;
    int left = first.width, right = -1, top = first.height, bottom = -1;
    for (int y = 0; y < first.height; ++y) {
        for (int x = 0; x < first.width; ++x) {
            const int before = first.planes[0][y * first.strides[0] + x],
                      after = later.planes[0][y * later.strides[0] + x];
            if (std::abs(before - after) < 48) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    return Rect{float(left), float(top), float(right - left + 1), float(bottom - top + 1)};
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
