#pragma once

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/xr/marker_library.h"
#include "tools/drive/driver.h"

namespace vq {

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
