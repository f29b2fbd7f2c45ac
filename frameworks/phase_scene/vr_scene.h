#pragma once

#include "frameworks/phase_scene/phased_scene.h"
#include "frameworks/phase_scene/vr_manager.h"

namespace vq::app::phase_scene {

class VrPhase : public Phase {
public:
    /// Also resets the gyro camera.
    Task<> Activate() override;
    /// Also stops the narration.
    Task<> Deactivate() override;
};

/// A lesson seen through the gyro camera, handheld or in a headset. Lessons derive from `PelzoSceneVR`.
class VrScene : public PhasedScene {
public:
    float CameraOriginYRot = 0;
    Ref<PelzoHmdModeSelection> HmdSelectionWindow;
    Ref<Node> MessageBoxRoot;
    Ref<Text> MessageBoxTitle, MessageBoxText;
    float _messageBoxTimer = 0;

    /// Leaves phase 0 current.
    void Reset() override;

    /// With a player, the first phase starts it.
    virtual void StartSceneAsync(Ref<VideoPlayer> videoPlayer = {});
    /// Done when the new phase's script is. `force` has no effect.
    virtual Task<> ChangePhase(int phase, bool force = false, bool fadeInOut = true);
    virtual Task<> ChangePhase(int phase, Ref<VideoPlayer> videoPlayer, bool force = false, bool fadeInOut = true);
    void BeginPhase() override;
    void NextPhase() override { NextPhase(true); }
    virtual void NextPhase(bool fade) { ChangePhase(_learningPhase + 1, false, fade); }
    void OnClick_ChangePhase(int phase) override;
    void OnClick_MainMenu(int phase) { ChangePhase(phase); }
    void OnClick_SceneEnd() override;

protected:
    void onEnable() override;
    /// Also quits on the back key.
    void updatePhase() override;
    /// `Reset`, but a start phase from the scene data stays.
    void resetKeepingPhase();

private:
    Task<> runStartSequence(Ref<VideoPlayer> videoPlayer);
    Task<> chooseMode();

    VQ_EXPOSE(VrScene, CameraOriginYRot, HmdSelectionWindow, MessageBoxRoot, MessageBoxTitle, MessageBoxText,
              OnClick_MainMenu)
};

template <class T>
class PelzoSceneVR : public VrScene {
public:
    using NPhaseBase = PhaseOf<VrPhase, T>;
    using NCommonBase = SharedPartOf<T>;
};

}  // namespace vq::app::phase_scene
