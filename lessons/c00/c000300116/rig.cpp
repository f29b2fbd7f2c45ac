/*
 * Scene changes, the viewer and the time scale of the lesson are handled here. The back key,
 * `QuitGame` and a menu entry turn the viewer off before they load or clear scenes.
 * `LevelSkiper::update` starts events at set moments, while a new speed takes hold when
 * `Initialize` next applies its `timeScale`.
 */
#include "lessons/c00/c000300116/rig.h"

#include "common/ar/runtime_controllers.h"

namespace vq::app::c000300116 {

/// Leaving the river for the choice or the catalogue ends the viewer too: the choice's title lies on the screen, which
/// the viewer does not draw.
static void leaveViewer() {
    if (const auto controller = CalderController::Instance()) controller->SetVR(false);
    Stereo::loadDevice("None");
    Stereo::setEnabled(false);
}

/// Every object of every loaded scene, kept-alive ones too, but the spared.
static void destroyAllBut(const List<String>& spared) {
    for (const Ref<Node>& object : findAllNodes()) {
        // Each node is tested by its own name, so sparing a parent does not spare its children.
        if (object && !MenuCananvasSubMenu::NameListCheck(object->name(), spared)) object->destroy();
    }
}

Ref<GamePlayer> GamePlayer::Instance() {
    if (!cached) cached = findComponent<GamePlayer>();
    return cached;
}

void GamePlayer::SetEnableVRMode(bool isEnable) {
    if (const auto controller = CalderController::Instance()) controller->SetVR(isEnable);
    run(LoadDevice(isEnable ? viewerDevice : "None", isEnable));
}

// The name is taken by value because it must outlive the wait between loading and enabling.
Routine GamePlayer::LoadDevice(String newDevice, bool isEnable) {
    Stereo::loadDevice(newDevice);
    co_await nextFrame();
    Stereo::setEnabled(isEnable);
}

void Initialize::QuitGame() {
    leaveViewer();
    Scenes::load("Main_Start");
}

void Initialize::update() {
    if (Input::keyDown(Key::Escape)) {
        leaveViewer();
        if (Scenes::activeName() != "SelectVRMode") {
            Scenes::load("SelectVRMode");
        } else {
            // Requested before the destruction, since an empty list spares nothing, not even this
            // object's node.
            Scenes::loadInBackground("Main");
            destroyAllBut({});
        }
    }
    Time::setScale(timeScale);
}

void LevelSkiper::update() {
    const float previous = elapsedTime;
    elapsedTime += Time::delta();
    for (SkipInfo& skip : skipInfo) {
        if (skip.isComplete) continue;
        if (!skip.isJumping) {
            // Met when a frame passes the moment: for a target of 10, a step from 9.9 to 10.1. A
            // target of 0 starts on the first frame.
            if (previous <= skip.targetTime && elapsedTime >= skip.targetTime) {
                skip.isJumping = true;
                if (skip.callBackJumpStartEvent) skip.callBackJumpStartEvent->OnStartEvent();
            }
        } else if (previous <= skip.jumpTime && elapsedTime >= skip.jumpTime) {
            skip.isComplete = true;
            if (skip.callBackJumpEndEvent) skip.callBackJumpEndEvent->OnStartEvent();
        }
    }
}

void MenuCananvasSubMenu::clearScene() {
    leaveViewer();
    if (teleportDestination == "Main_Start") destroyAllBut(destroyExemptionName);
}

}  // namespace vq::app::c000300116
