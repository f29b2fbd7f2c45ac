#pragma once

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "tools/drive/driver.h"

namespace vq::app::task_runner {

/// The picture in the frame of the shared screens' viewfinder as the pupil sees it: the emoji of the card it asks
/// for, or empty where the frame stands empty.
inline String viewfinderPicture(Driver& driver) {
    const char* picture = "Group_MarkerGuide/Frame/Picture";
    if (!driver.isVisible(picture)) return {};
    const Shared<Texture> sprite = driver.get<Image>(picture)->sprite();
    return sprite ? sprite->emoji : String();
}

/// Launches the lesson and waits for the viewfinder that asks for its first card; the picture in its frame.
inline String viewfinderPictureAtStart(Driver& driver, const char* code) {
    driver.launch(code);
    driver.until("Group_MarkerGuide", 10);
    return viewfinderPicture(driver);
}

}  // namespace vq::app::task_runner
