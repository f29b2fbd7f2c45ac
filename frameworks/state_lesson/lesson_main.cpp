#include "frameworks/state_lesson/lesson_main.h"

#include "frameworks/state_lesson/camera_control.h"
#include "frameworks/state_lesson/ui_canvas.h"

namespace vq::app::state_lesson {

void Main::wake() {
    logInfo("*** [Main] Awake");
    if (Component* canvas = findInLesson(&detail::isInstance<UI_Canvas>)) show(*canvas);
    if (AddCameraGyro) node().add<Camera_Control>();
}

void Main::start() {
    logInfo("*** [Main] Init StateMachine");
    buildMachine();
}

}  // namespace vq::app::state_lesson
