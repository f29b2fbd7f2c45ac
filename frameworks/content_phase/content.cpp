/*
 * Watches groups of event objects by polling and raises the group's end event when none of them
 * plays, at frame ends for a phase and every 0.1 second for a scene. Scene loads and fades are
 * passed to the scene manager and do nothing while there is none.
 */
#include "frameworks/content_phase/content.h"

namespace vq::app::content_phase {

bool allComplete(const List<Ref<Frax_ContentEventObject>>& list) {
    for (const Ref<Frax_ContentEventObject>& each : list) {
        if (each && each->IsPlaying()) return false;
    }
    return true;
}

void Frax_ContentEventPhase::Func_CheckContentEventPhase() {
    // Stopping the earlier check leaves one routine at a time, so asking twice does not raise
    // `endEvent` twice.
    coCheckContentEventPhase.stop();
    coCheckContentEventPhase = run(Co_CheckContentEventPhase());
}

Routine Frax_ContentEventPhase::Co_CheckContentEventPhase() {
    while (true) {
        co_await endOfFrame();
        // Without a listener the check finishes for good; one added later needs a new call.
        if (endEvent.empty()) co_return;
        if (allComplete(contentEventObjectList)) {
            endEvent();
            co_return;
        }
    }
}

void Frax_ContentScene::Func_InitScene() {
    fadeInOnArrival();
    Func_InitContent();
}

void Frax_ContentScene::Func_InitContent() {
    // Raised before the check starts, so objects that this event sets playing already hold back
    // the end.
    contentStartEvnet();
    run(Co_CheckContent());
}

Routine Frax_ContentScene::Co_CheckContent() {
    while (true) {
        co_await seconds(0.1f);
        if (contentEndEvent.empty()) co_return;
        if (allComplete(contentEventObjectList)) {
            contentEndEvent();
            co_return;
        }
    }
}

void Frax_ContentScene::Func_SceneLoad(String _sceneName) {
    if (const Ref<Frax_SceneManager> manager = Frax_SceneManager::Instance()) manager->Func_LoadScene(_sceneName);
}

void Frax_ContentScene::Func_FadeIn() {
    if (const Ref<Frax_SceneManager> manager = Frax_SceneManager::Instance(); manager && manager->sceneFade)
        manager->sceneFade->Func_FadeIn();
}

void Frax_ContentScene::Func_FadeOut() {
    if (const Ref<Frax_SceneManager> manager = Frax_SceneManager::Instance(); manager && manager->sceneFade)
        manager->sceneFade->Func_FadeOut();
}

void Frax_ContentScene::update() {
    if (ContentCopy::current().backKeyInScenes && Input::keyDown(Key::Escape)) leaveScene();
}

}  // namespace vq::app::content_phase
