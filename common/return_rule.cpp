/*
 * Ends a lesson by loading a scene or quitting, as decided by marker nodes looked up now or
 * earlier by the caller.
 */
#include "common/return_rule.h"

#include "engine/scene/scene.h"

namespace vq::app {

bool wasLaunchedFromCatalogue() { return !findNode("OnHollinPlay") && findNode("OnKessaPlay"); }

void leaveLesson() { leaveLesson(wasLaunchedFromCatalogue()); }

void leaveLesson(bool launchedFromCatalogue) {
    if (launchedFromCatalogue) {
        Scenes::loadInBackground("Main");
    } else {
        Application::quit();
    }
}

}  // namespace vq::app
