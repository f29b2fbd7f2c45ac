#pragma once

#include "tools/drive/driver.h"

namespace vq::app::safety_kit {

/// Launches the lesson and passes its cover by the button `cover` to the index, once that has settled.
inline void openIndex(Driver& driver, const String& code, const String& cover) {
    driver.launch(code);
    driver.tap(cover);
    driver.untilScene("#0_Scene_Index");
    driver.wait(1);
}

/// From the index into the play of the mode: the play button, the page of the mode, the viewer's or the tablet's, and
/// its start, which leads on to the safety notice.
inline void startPlay(Driver& driver, bool viewer) {
    driver.tap("Btn_Play");
    driver.tap(viewer ? "Btn_VR" : "Btn_Tablet");
    driver.tap(viewer ? "Btn_CardboardStart" : "Btn_TabletStart");
}

/// From the index through the safety notice into `scene`, the play's first of the mode.
inline void playThroughTheNotice(Driver& driver, bool viewer, const String& scene) {
    startPlay(driver, viewer);
    driver.untilScene("Norvale Warning Notify");
    driver.untilScene(scene, 20);
}

}  // namespace vq::app::safety_kit
