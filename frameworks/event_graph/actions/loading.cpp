/*
 * Runs scene loads and unloads as routines beside the event's updates. An update starts the
 * routine once, with isLoading as the latch, and the routine itself ends the event when its last
 * load is through. A replacing scene goes first, then the additive ones strictly one after
 * another. Each additive scene is held back from activation until it is ready, while the bar and
 * the captions follow its progress.
 */
#include "frameworks/event_graph/actions/loading.h"

#include "common/ar/runtime_controllers.h"

namespace vq::app::event_graph {

static void leaveViewerFor(const String& scene, const String& loaded) {
    // The test for an empty name keeps an action without this setting from matching an equally
    // empty loadLevelAsync.
    if (scene.empty() || scene != loaded) return;
    if (const Ref<CalderController> controller = CalderController::Instance()) controller->SetVR(false);
}

void Action_LoadLevel::OnActionUpdate(GameEvent& gameEvent) {
    // Later updates find isLoading set and return, so the routine is not started a second time
    // while it runs.
    if (!gameEvent.isPlaying || isLoading) return;
    isLoading = true;
    gameEvent.run(Co_StartLoadLevel(gameEvent));
}

Routine Action_LoadLevel::Co_StartLoadLevel(Ref<GameEvent> gameEvent) {
    leaveViewerFor(leaveViewerBefore, loadLevelAsync);
    if (!loadLevelAsync.empty()) {
        const Shared<SceneLoad> load = Scenes::loadInBackground(loadLevelAsync);
        if (!load) co_return;
        co_await load;
        logInfo(loadLevelAsync + "Co_AsyncLoadLevel Complete");
    }
    if (loadUIText) loadUIText->setText("");
    for (int index = 0; index < loadLevelAdditive.size(); ++index) {
        // An empty entry loads nothing but still counts in the list's size, so the bar jumps over
        // its share.
        if (loadLevelAdditive[index].empty()) continue;
        const Shared<SceneLoad> load = Scenes::loadInBackground(loadLevelAdditive[index], LoadMode::Add);
        if (!load) co_return;
        co_await Co_AsyncLoadLevelAdditive(load, index);
    }
    if (loadUIText) {
        loadUIText->setText("");
        hide(loadUIText);
    }
    if (loadUIBar) {
        loadUIBar->setFillAmount(0);
        hide(loadUIBar);
    }
    isLoading = false;
    leaveViewerFor(leaveViewerAfter, loadLevelAsync);
    gameEvent->OnEndEvent(true);
}

Routine Action_LoadLevel::Co_AsyncLoadLevelAdditive(Shared<SceneLoad> load, int index) {
    load->allowActivation = false;
    if (loadUIBar) show(loadUIBar);
    if (loadUIText) {
        logInfo("_text Reset " + loadLevelAdditive[index]);
        show(loadUIText);
    }
    // This is the lower end of the range in which showProgress looks for captions. It starts at
    // the fill the bar already has, and afterwards moves up only once the captions of an update
    // have been chosen.
    lastFill_ = loadUIBar ? loadUIBar->fillAmount() : 0;
    showProgress(load->progress(), index, false);
    co_await Scenes::holdWhenReady(load, {this, [this, index](float progress) {
                                              showProgress(progress, index, true);
                                              if (loadUIBar) lastFill_ = loadUIBar->fillAmount();
                                          }});
    // Activation is released only after the hold, and the load is then awaited to its end, so
    // setActive comes after the new scene is in.
    load->allowActivation = true;
    co_await load;
    if (!activeSceneName.empty()) Scenes::setActive(activeSceneName);
}

void Action_LoadLevel::showProgress(float progress, int index, bool logsCaptions) {
    if (!loadUIBar) return;
    // Each scene gets an equal share of the bar: with four scenes, the second (index 1) at
    // progress 0.5 gives (0.5 + 1) / 4 = 0.375.
    const float fill = (progress + float(index)) / float(loadLevelAdditive.size());
    loadUIBar->setFillAmount(fill);
    if (!loadUIText) return;
    for (const LoadLevelText& caption : loadLevelText) {
        // Both ends count: going from 0.25 to 0.375 shows a mark at 0.3. When several marks fall
        // in one range, the last in list order stays on screen.
        if (caption.progress < lastFill_ || caption.progress > fill) continue;
        loadUIText->setText(caption.text);
        if (logsCaptions) logInfo(caption.text);
    }
}

void Action_UnloadScene::OnActionUpdate(GameEvent& gameEvent) {
    if (!gameEvent.isPlaying || isLoading) return;
    isLoading = true;
    gameEvent.run(unload(gameEvent));
}

Routine Action_UnloadScene::unload(Ref<GameEvent> gameEvent) {
    logInfo("Co_StartUnLoadLevel");
    // Without a name there is nothing to await, and the event ends straight away.
    if (!unloadLevelAsync.empty()) {
        logInfo("Co_AsyncUnLoadLevel : " + unloadLevelAsync);
        const Shared<SceneLoad> work = Scenes::unload(unloadLevelAsync);
        if (!work) co_return;
        co_await work;
    }
    isLoading = false;
    gameEvent->OnEndEvent(true);
}

}  // namespace vq::app::event_graph
