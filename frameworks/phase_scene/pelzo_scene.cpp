/*
 * Ties a lesson scene's sound to its being enabled, and implements the waits as routines that look
 * again each frame or sleep for a time. The header wraps these routines as tasks for the phase
 * scripts.
 */
#include "frameworks/phase_scene/pelzo_scene.h"

#include "frameworks/phase_scene/sound_manager.h"

namespace vq::app::phase_scene {

void PelzoScene::onEnable() { JSoundManager::Instance->PlayBGM(BgmNames, true, false); }

void PelzoScene::onDisable() {
    Time::setScale(1);  // a paused phase must not hold the catalogue
    // The sound manager may already be gone when the scene is disabled.
    if (JSoundManager::Instance) JSoundManager::Instance->StopAll();
}

void PelzoScene::PlayNarrationSound(const String& name, Callback<>) {
    JSoundManager::Instance->StopNarration();
    JSoundManager::Instance->PlayNarration(name);
}

float PelzoScene::GetCurrentNarrationLength() { return JSoundManager::Instance->GetCurrentNarrationLength(); }

Routine PelzoScene::coroutineWaitForSeconds(float time, Callback<> fun_complete) {
    co_await seconds(time);
    fun_complete();
}

Routine PelzoScene::coroutineWaitForUpdate(Callback<> fun_complete) {
    co_await waitForUpdate;
    fun_complete();
}

// `after_time` counts from the narration's end; if none plays, it counts at once.
Routine PelzoScene::coroutineWaitForNarraionFin(float after_time, Callback<> fun_complete) {
    while (JSoundManager::Instance->IsPlayNarration()) co_await waitForUpdate;
    co_await seconds(after_time);
    fun_complete();
}

Routine PelzoScene::coroutineWaitForVideoOpened(Ref<VideoPlayer> player) {
    while (player && player->isOpening()) co_await waitForUpdate;
}

// Compares a count of endings rather than a playing state, so an end before the call is not taken
// for the next one. With 2 endings at the start, the wait is over when the count reads 3. A null
// director, or one that goes away meanwhile, ends the wait.
Routine PelzoScene::coroutineWaitForDirectorEnd(Ref<Director> director) {
    const int endings = director ? director->endings() : 0;
    while (director && director->endings() == endings) co_await waitForUpdate;
}

}  // namespace vq::app::phase_scene
