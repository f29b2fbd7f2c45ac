/*
 * Moves the pupil between the scenes and switches the viewer along the way. Escape loads the home
 * scene, or "Main" from there, while the menu entries load the main start. One object at a time
 * persists across scenes, guarded by the static isInit flag.
 */
#include "lessons/c00/c000300117/scene_flow.h"

#include "common/ar/runtime_controllers.h"

namespace vq::app::c000300117 {

static void leaveViewer() {
    if (const Ref<CalderController> controller = CalderController::Instance()) controller->SetVR(false);
}

void VantrySetting::update() {
    if (Input::keyDown(Key::Escape)) {
        leaveViewer();
        if (Scenes::activeName() != HomeScene) {
            Scenes::load(HomeScene);
        } else {
            Scenes::loadInBackground("Main");
            for (const Ref<Node>& object : findAllNodes()) object->destroy();
            // This component's own node is among those destroyed, so the time scale below is not
            // touched.
            return;
        }
    }
    Time::setScale(timeScale);
}

void InAppPlayer::wake() {
    isToggle = true;
    Application::setTargetFrameRate(200);
}

void InAppPlayer::SetEnableVRMode(bool isEnable) {
    if (const Ref<CalderController> controller = CalderController::Instance()) controller->SetVR(isEnable);
    const Ref<event_graph::VantrySetting> setting = event_graph::VantrySetting::Instance();
    if (setting) {
        setting->run(setting->SetEnableVRMode(isEnable));
    } else {
        // With no settings object to run the switch, stereo is set directly.
        Stereo::setEnabled(isEnable);
    }
}

void LoadMainScene::Start_LoadSceneMain() {
    Scenes::loadInBackground(MainStartScene);
    leaveViewer();
}

void UIMenuButtonExit::OnExecute() {
    EventObject::OnExecute();
    Scenes::loadInBackground(MainStartScene);
}

void Dontdestroy::start() {
    // A later one returns with kept_ still false, so its destruction leaves the first one's flag
    // and subscription alone.
    if (isInit) return;
    isInit = kept_ = true;
    node().keepAcrossScenes();
    Scenes::activeChanged.add({this, &Dontdestroy::OnChangeActiveScene});
}

void Dontdestroy::onDestroy() {
    // The cleanup runs once: after the direct call on reaching home, the engine's own call finds
    // kept_ false and cannot clear an isInit that a successor has set.
    if (!std::exchange(kept_, false)) return;
    Scenes::activeChanged.removeAll(this);
    isInit = false;
}

void Dontdestroy::OnChangeActiveScene(String, String active) {
    if (active != HomeScene) return;
    onDestroy();  // at once, so that the home scene's own one can take over
    node().destroy();
}

void EnablePlayAudio::onEnable() {
    // The source doubles as the mark that the clip has been played.
    if (audioSource) return;
    audioSource = node().add<AudioSource>();
    audioSource->setClip(audioClip);
    audioSource->play();
}

}  // namespace vq::app::c000300117
