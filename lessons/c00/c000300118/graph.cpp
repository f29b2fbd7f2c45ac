/*
 * Gives the event graph this lesson's dialog text, voices and window, a way to switch scene
 * objects, and the back key. The dialog action looks up the `PrepareObject` afresh at each request
 * and does without a voice or window when it is missing.
 */
#include "lessons/c00/c000300118/graph.h"

#include "common/ar/runtime_controllers.h"
#include "common/return_rule.h"
#include "frameworks/event_graph/services/dialog_text.h"

namespace vq::app::c000300118 {

Ref<PrepareObject> PrepareObject::find() {
    const Ref<Node> holder = findNode("PrepareObject");
    return holder ? holder->get<PrepareObject>() : Ref<PrepareObject>();
}

void GameEventPlayer::LoadDialogXML() {
    using event_graph::DontDestroyString;
    if (DialogXML.empty()) return;
    if (DontDestroyString::resourcesTextString().empty()) return event_graph::GameEventPlayer::LoadDialogXML();
    readDialog(*DontDestroyString::resourcesXml());
}

Shared<AudioClip> Action_Dialog::voiceFor(const String& sound) const {
    const Ref<PrepareObject> prepared = PrepareObject::find();
    // The last character picks the clip: a sound ending in '1' gives index 0, one ending in '3'
    // gives 2. An ending of '0' gives -1 and is refused below.
    const int index = int(sound.back()) - '1';
    if (!prepared || index < 0 || index >= prepared->AudioClips.size()) {
        logError("No voice {0} for the dialog {1}", sound, Index);
        return {};
    }
    return prepared->AudioClips[index];
}

Ref<Node> Action_Dialog::windowTemplate() const {
    const Ref<PrepareObject> prepared = PrepareObject::find();
    return prepared && !prepared->Prefabs.empty() ? prepared->Prefabs[0] : Ref<Node>();
}

void Action_Activate::OnActionUpdate(GameEvent& gameEvent) {
    bool switched = false;
    for (const event_graph::SceneReference& reference : activateReference) {
        const Ref<Node> target = reference.resolve();
        if (!target) continue;
        target->setActive(isActive);
        switched = true;
    }
    // With no target resolved the event stays open, so a later update can still switch them.
    if (switched) gameEvent.OnEndEvent(true);
}

void VantrySetting::leaveViewer() {
    if (const Ref<CalderController> controller = CalderController::Instance()) controller->SetVR(false);
}

void VantrySetting::GoBack() {
    leaveViewer();
    if (Scenes::activeName() != startScene) {
        Scenes::load(startScene);
    } else {
        leaveLesson();
    }
}

void VantrySetting::update() {
    if (Input::keyDown(Key::Escape)) GoBack();
    // Written in each update, so a scale set elsewhere lasts only until the next one.
    Time::setScale(timeScale);
}

}  // namespace vq::app::c000300118
