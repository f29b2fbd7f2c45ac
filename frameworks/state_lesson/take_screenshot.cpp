/*
 * Saves a picture of the display to the gallery in a routine, which runs on a component that is
 * created at first use, and calls back once the save call has returned.
 */
#include "frameworks/state_lesson/take_screenshot.h"

#include "engine/render/display.h"

namespace vq::app::state_lesson {

Ref<TakeScreenshot> TakeScreenshot::Instance() {
    return _instance ? _instance : Node::create("TakeScreenshot")->add<TakeScreenshot>();
}

void TakeScreenshot::wake() {
    // A second component removes itself and returns here, so `_instance` keeps pointing to the
    // first.
    if (_instance) return destroyComponent();
    _instance = this;
}

void TakeScreenshot::Take(Callback<> onComplete) {
    const Ref<TakeScreenshot> instance = Instance();
    instance->run(instance->TakeScreenshotAndSave(onComplete));
}

Routine TakeScreenshot::TakeScreenshotAndSave(Callback<> onComplete) {
    co_await endOfFrame();
    Gallery::save(Display::screenshot(), "Gallery", "Screenshot_" + DateTime::now().format("yyyyMMdd") + ".png");
    onComplete();
}

}  // namespace vq::app::state_lesson
