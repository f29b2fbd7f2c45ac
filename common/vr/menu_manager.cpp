/*
 * Shows the menus matching gui_type, takes a mode choice through a loading panel, and fades the
 * view before leaving the lesson. Both start() and choose() go through applyMode(), which reads
 * viewMode and ar_vr, so those must be set first. A separate component poses a canvas on each
 * update, from the camera or from a reference node.
 */
#include "common/vr/menu_manager.h"

#include "common/ar/runtime.h"
#include "common/return_rule.h"

namespace vq::app {

void vr::MainManager::start() {
    applyMode();
    const bool isLegacy = gui_type == GUI_Type::QAND;
    hide(isLegacy ? objYELTList : objQANDList);
    show(isLegacy ? objQANDList : objYELTList);
    aimController->gui_type = gui_type;
}

void vr::MainManager::applyMode() {
    ArTransition::fullScreen = viewMode == ViewMode::ThreeD_View;
    transitionManager->play(ar_vr == AR_VR::AR);
}

Routine vr::MainManager::choose(ViewMode mode) {
    viewMode = mode;
    ar_vr = AR_VR::VR;
    applyMode();
    hide(objSelectModeList);
    show(objLoadingList);
    co_await seconds(loadingTime);
    hide(objLoadingList);
}

void vr::MainManager::ExitClickBtns() {
    Exit_Event();
    logInfo("========> ExitClickBtns");
    // Exit_Event fires on each click, but the flag lets leave() run only once.
    if (!std::exchange(onetimeQuit, true)) run(leave());
}

Routine vr::MainManager::leave() {
    if (const Ref<Node> veil = findNode("[YELT]fade"); veil && !fadeImage) fadeImage = veil->getInChildren<Image>();
    if (fadeImage) tween::fade(fadeImage, 1, 0.2f);
    // Outlasts the 0.2 second fade, so the fade can finish before the lesson closes.
    co_await seconds(1);
    if (wasLaunchedFromCatalogue()) {
        playExitTransition();
        switchOffArCamera();
    }
    leaveLesson();
}

void VR_BtnsCanvasRotate::start() {
    if (const Ref<DummyCamera> camera = findComponent<DummyCamera>()) CalderCamera = &camera->node();
}

void VR_BtnsCanvasRotate::update() {
    constexpr float steepestPitch = 0.74f;  // the x part of the camera's quaternion
    if (objtype == ObjType::Target) {
        node().lookAt(CalderCamera->position());
    } else if (objtype == ObjType::TargetParent) {
        node().setLocalEuler({-CalderCamera->euler().x, 0, 0});
    } else if (std::abs(CalderCamera->rotation().x) < steepestPitch) {
        // Past the pitch limit the canvas keeps its last pose. The rotation is set afresh on each
        // pass, so the half turn below does not add up.
        node().setRotation(Ref_Model->rotation());
        node().setPosition(Ref_Model->position());
        node().rotate(Vec3::up, 180);
    }
}

}  // namespace vq::app
