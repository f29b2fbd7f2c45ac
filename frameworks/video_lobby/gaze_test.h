#pragma once

#include "engine/engine.h"
#include "tools/drive/driver.h"

namespace vq::app::video_lobby {

/// Rests the eyes on a target until the ring has filled, turning to it wherever it stands: first it waits for the
/// target and for the ring, which lessons hide while they speak or fly.
inline void selectByGaze(Driver& driver, const String& name) {
    driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 60);
    driver.until("GazePointer", 60);
    driver.gaze(name);
    driver.wait(2.2f);
}

}  // namespace vq::app::video_lobby
