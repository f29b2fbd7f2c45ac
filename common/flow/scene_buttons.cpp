/*
 * Handles two ways out of a lesson: a polled back key that only opens a panel, and a click that
 * leaves directly.
 */
#include "common/flow/scene_buttons.h"

#include "common/ar/runtime.h"
#include "common/return_rule.h"

namespace vq::app {

void AlwaysExit::update() {
    if (Device::isAndroid() && Input::keyDown(Key::Escape)) alwaysExit->show();
}

void PellicCommon::clickClose() {
    if (wasLaunchedFromCatalogue()) playExitTransition();
    leaveLesson();
}

}  // namespace vq::app
