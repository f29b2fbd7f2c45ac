#pragma once

#include "tools/drive/driver.h"

namespace vq::app::safety_kit {

/// From the index into the play of the mode: the play button, the page of the mode, the viewer's or the tablet's, and
/// its start, which leads on to the safety notice.
inline void startPlay(Driver& driver, bool viewer) {
    driver.tap("Btn_Play");
    driver.tap(viewer ? "Btn_VR" : "Btn_Tablet");
    driver.tap(viewer ? "Btn_CardboardStart" : "Btn_TabletStart");
}

}  // namespace vq::app::safety_kit
