/*
 * Sets up the canvas, gyro camera and shadow distance on waking, builds the state machine at the
 * start, and on destruction gives back the global settings it changed.
 */
#include "frameworks/state_lesson/lesson_main.h"

#include "frameworks/state_lesson/camera_control.h"
#include "frameworks/state_lesson/ui_canvas.h"

namespace vq::app::state_lesson {

void Main::wake() {
    logInfo("*** [Main] Awake");
    if (Component* canvas = findInLesson(&detail::isInstance<UI_Canvas>)) show(*canvas);
    if (AddCameraGyro) node().add<Camera_Control>();
    if (shadowDistance <= 0) return;
    for (int level = 0; level < Quality::levelCount; ++level) {
        logInfo("*** [ Quality ] + {0} : {1}", level, String(Quality::levelName(level)));
    }
    catalogueShadowDistance = Quality::shadowDistance;
    Quality::shadowDistance = shadowDistance;
}

void Main::onDestroy() {
    // Holds a value only if `wake` changed the distance, so an untouched setting is not
    // overwritten.
    if (catalogueShadowDistance) Quality::shadowDistance = *catalogueShadowDistance;
    if (std::exchange(keptScreenOn_, false)) Device::letScreenSleep();
}

void Main::keepScreenOnWhileRunning() {
    // If the screen is already kept on, the flag stays false and `onDestroy` leaves that setting
    // to whoever made it.
    if (Device::isScreenKeptOn()) return;
    Device::keepScreenOn();
    keptScreenOn_ = true;
}

void Main::start() {
    logInfo("*** [Main] Init StateMachine");
    buildMachine();
}

}  // namespace vq::app::state_lesson
