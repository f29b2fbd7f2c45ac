/*
 * Carries out the ways out of a lesson. Leaving from VR puts the view back first and waits a
 * second in a routine run by the view; the other ways act at once.
 */
#include "frameworks/marker_kit/lesson/quit.h"

#include "common/return_rule.h"
#include "frameworks/marker_kit/view/transition.h"

namespace vq::app::marker_kit {

namespace {

void returnToCatalogue() {
    disableArCamera();
    // A load under way is left to finish, so repeated presses do not pile up loads.
    if (!Scenes::isBusy()) Scenes::loadInBackground("Main");
}

Routine SceneQuit() {
    co_await seconds(1);
    returnToCatalogue();
}

}  // namespace

void disableArCamera() {
    if (const Ref<ArCamera> camera = ArCamera::current()) camera->setEnabled(false);
}

void quitLesson() {
    if (!wasLaunchedFromCatalogue()) return Application::quit();

    Application::setTargetFrameRate(60);
    const Ref<C_TransitionManager> view = C_TransitionManager::Instance;
    // Without a view, or in AR already, there is no mode to leave and so nothing to wait for.
    if (!view || view->InAR()) return returnToCatalogue();

    view->mTransitionCursor = 0;
    if (view->StereoViewDivider) view->StereoViewDivider->node().hide();
    C_TransitionManager::isFullScreenMode = true;
    view->run(SceneQuit());
}

void SceneChanger_G::act() {
    disableArCamera();
    Ar::deinitialize();
    loadScene();
}

}  // namespace vq::app::marker_kit
