#include "common/return_rule.h"

#include "engine/scene/scene.h"

namespace vq::app {

bool wasLaunchedFromCatalogue() { return !findNode("OnHollinPlay") && findNode("OnKessaPlay"); }

void leaveLesson() {
    if (wasLaunchedFromCatalogue()) {
        Scenes::loadInBackground("Main");
    } else {
        Application::quit();
    }
}

}  // namespace vq::app
