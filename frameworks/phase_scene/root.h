#pragma once

#include "frameworks/phase_scene/input_system.h"
#include "frameworks/phase_scene/scene_manager.h"
#include "frameworks/phase_scene/vr_manager.h"
#include "frameworks/phase_scene/windows.h"

namespace vq::app::phase_scene {

/// The root of a lesson scene: fades, the exit window, and the sound and screenshot buttons.
class PelzoRoot : public Component {
public:
    static inline Ref<PelzoRoot> Instance;

    Ref<PelzoSceneManager> SceneManager;
    Ref<PelzoVRManager> VRManager;
    Ref<Canvas> CanvasRoot;
    Ref<PelzoWindow_Loading> _window_loading;
    Ref<Camera> MainCamera;
    Ref<Node> ExitMessageBox;  ///< made on first use
    Ref<TouchInputModule> InputModule;
    Ref<Node> AudioOffImage;
    Ref<Image> FadeImage;
    bool UseMarqet = false;  ///< the second image-tracking engine is in use
    float origin_volume = 0;

    void GoHome() { Application::quit(); }
    void EnableAR() { switchAr(true); }
    void DisableAR() { switchAr(false); }
    void ShowExitMessageBox();
    void OnClick_Sound();
    void OnClick_ScreenCapture();

    void FadeIn(float duration = 1) { fadeTo(0, duration); }
    void FadeOut(float duration = 1) { fadeTo(1, duration); }
    void SetFadeImage(float alpha);
    /// Calls `fun_next` in the dark, which lasts a second.
    virtual void FadeOutIn(float duration, Callback<> fun_next);
    /// A phase change does not stop these two.
    Task<> FadeInAsync(float duration = 1);
    Task<> FadeOutAsync(float duration = 1);

private:
    void wake() override;
    void start() override;
    void update() override;
    void switchAr(bool on);
    void fadeTo(float alpha, float duration);
    Routine CorotuineFadeOutIn(float duration, Callback<> fun_next);

    Ref<JInputSystem> _inputSystem;

    VQ_EXPOSE(PelzoRoot, SceneManager, VRManager, CanvasRoot, _window_loading, MainCamera, ExitMessageBox, InputModule,
              AudioOffImage, FadeImage, UseMarqet, origin_volume, GoHome, ShowExitMessageBox, OnClick_Sound,
              OnClick_ScreenCapture, FadeIn, FadeOut, SetFadeImage)
};

}  // namespace vq::app::phase_scene
