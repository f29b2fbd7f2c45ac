#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "frameworks/marker_kit/video/video_popup.h"
#include "tools/drive/driver.h"

namespace vq::app::marker_kit {

/// Taps `button` and expects the film pop-up `popup` to show, before its film plays, a poster drawn with each of
/// `inks`, where an emoji stood for the film.
inline void expectDrawnPoster(Driver& driver, const char* button, const String& popup,
                              std::initializer_list<Color> inks) {
    driver.tap(button);
    driver.until(popup);
    const Ref<RawImage> screen = driver.get<RawImage>(popup + "/Window/Screen/VideoTexture");
    ASSERT_TRUE(screen && screen->texture);
    EXPECT_EQ(screen->texture, driver.get<VideoPopup_O>(popup)->DefaultVideoTexture) << "the poster";
    EXPECT_EQ(screen->texture->emoji, "");
    int index = 0;
    for (const Color ink : inks) {
        bool drawn = false;
        for (const Figure& figure : screen->texture->draw) drawn |= figure.color == ink || figure.stroke == ink;
        EXPECT_TRUE(drawn) << "ink " << index++;
    }
}

}  // namespace vq::app::marker_kit
