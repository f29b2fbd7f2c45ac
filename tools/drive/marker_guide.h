#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/xr/image_target.h"
#include "engine/xr/marker_dataset.h"
#include "engine/xr/marker_library.h"
#include "tools/drive/driver.h"

namespace vq {

/// Where the printed name along the foot of the card `card` lies on the screen, in pixels.
inline Rect cardsNameOnScreen(const ImageTarget& card) {
    const Vec2 size = card.size();
    const Rect band = MarkerDesign::captionBand(size);
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (const Vec2 corner : {band.min(), band.max(), Vec2(band.x, band.max().y), Vec2(band.max().x, band.y)}) {
        const Vec3 seen = Camera::main()->worldToScreen(
            card.node().toWorldPoint(Vec3(corner.x - size.x / 2, 0, size.y / 2 - corner.y)));
        low = Vec2(std::min(low.x, seen.x), std::min(low.y, seen.y));
        high = Vec2(std::max(high.x, seen.x), std::max(high.y, seen.y));
    }
    return Rect::between(low, high);
}

/// The picture in the viewfinder that a tour lesson shows once its start is tapped, asking for the card: the emoji
/// printed on the card, or empty where the frame stands empty.
inline String viewfinderPicture(Driver& driver, const char* code) {
    driver.launch(code);
    driver.tap("시작하기");
    driver.until("MarkerHint/Frame/Picture", 2);
    const Shared<Texture> picture = driver.get<Image>("MarkerHint/Frame/Picture")->sprite();
    return picture ? picture->emoji : String();
}

/// The viewfinder `guide` (a theme's marker guide) shows the picture printed on the lesson's card `marker` in its
/// frame, and gives way once the card is laid.
inline void expectTheGuideShowsItsCard(Driver& driver, const String& code, const String& marker, const String& guide) {
    const String picture = guide + "/Frame/Picture";
    ASSERT_TRUE(driver.isVisible(picture)) << "the viewfinder's frame stands empty";
    EXPECT_EQ(driver.get<Image>(picture)->sprite()->emoji, MarkerLibrary::find(code, marker).emoji);
    driver.marker(marker);
    driver.untilHidden(picture, 2);
}

}  // namespace vq
