/*
 * Handles the buttons of the exit dialog and the lesson menu. Both ways of leaving go through
 * close(), which plays the click and hides the dialog first. Loading a scene opens the shared
 * loading window and hands its updates to the bundle manager as callbacks, the last of which
 * closes the window.
 */
#include "frameworks/phase_scene/windows.h"

#include "common/return_rule.h"
#include "frameworks/phase_scene/bundle_manager.h"
#include "frameworks/phase_scene/sound_manager.h"

namespace vq::app::phase_scene {

void PelzoWindow_Exit::close() {
    JSoundManager::Instance->PlayEffect("ButtonClick1");
    node().hide();
}

void PelzoWindow_Exit::OnClick_Yes() {
    close();
    Application::quit();
}

void PelzoWindow_Exit::OnClick_Yes_NorvaleHollin() {
    close();
    leaveLesson();
}

void PelzoWindow_MainMenu::OnClick_RemoveCache(const String& asset_name) {
    PelzoAssetBundleManager::clearCache(asset_name);
}

void PelzoWindow_MainMenu::SceneLoadFromTrellbin(const String& scene_name) {
    const Ref<PelzoWindow_Loading> window = PelzoWindow_Loading::Instance;
    window->Open();
    window->SetLoadingMessage("Download Scene : " + scene_name);

    const Callback<float> showProgress = [window](float progress) { window->SetProgressUI(progress); };
    const Callback<bool> showOpening = [window, scene_name] {
        window->SetProgressUI(0);
        window->SetLoadingMessage("Open Scene : " + scene_name);
    };
    // showProgress is passed on both sides of showOpening, which puts the bar back to 0, so one
    // bar serves two stages.
    PelzoAssetBundleManager::Instance->LoadSceneAsync(scene_name, showProgress, showOpening, showProgress,
                                                      [window] { window->Close(); });
}

}  // namespace vq::app::phase_scene
