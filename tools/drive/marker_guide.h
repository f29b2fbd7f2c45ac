#pragma once

#include "engine/render/texture.h"
#include "engine/ui/image.h"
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

}  // namespace vq
