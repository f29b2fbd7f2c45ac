#pragma once

#include "frameworks/virtual_lab/gaze.h"

namespace vq::app::virtual_lab {

/// The lab's first panel: the pupil plays through the stereo viewer or handheld. The other rig goes for good.
class Choice : public Component {
public:
    Ref<Node> vrPlayer;
    Ref<Node> triDPlayer;

    void OnTriButtonClicked() { choose(triDPlayer, vrPlayer); }
    void OnVRButtonClicked() { choose(vrPlayer, triDPlayer); }

private:
    void wake() override;
    void choose(Ref<Node> chosen, Ref<Node> other);

    VQ_EXPOSE(Choice, vrPlayer, triDPlayer, OnTriButtonClicked, OnVRButtonClicked)
};

/// Splits the view for the phone holder while its rig lives, and leaves the look to the rig's own controller.
class StereoRig : public Component {
private:
    void onEnable() override;
    void onDestroy() override;

    bool switchedOn_ = false;

    VQ_EXPOSE(StereoRig)
};

/// Keeps a panel facing away from the viewer and, if asked, before the viewer's heading at its own height.
class UIMovement : public Component {
public:
    bool m_LookatCamera = true;
    Ref<Node> m_UIElement;
    Ref<Node> m_Camera;
    bool m_RotateWithCamera = false;
    float m_FollowSpeed = 10;  ///< a second
    float m_DistanceFromCamera = 0;

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(UIMovement, m_LookatCamera, m_UIElement, m_Camera, m_RotateWithCamera, m_FollowSpeed)
};

/// Leaves a lab from its end panel: to the catalogue from both buttons, or, where the lab says so, to the first
/// scene on replay and out of the application on exit.
class ReplayAndExitHandler : public Component {
public:
    void OnReplayButtonClicked();
    void OnExitButtonClicked();

private:
    VQ_EXPOSE(ReplayAndExitHandler, OnReplayButtonClicked, OnExitButtonClicked)
};

/// The back key fades the view and its sound out and loads `m_MenuSceneName`.
class ReturnToMainMenu : public Component {
public:
    String m_MenuSceneName = "MainMenu";
    Ref<VRInput> m_VRInput;
    Ref<CameraFade> m_VRCameraFade;

    void HandleCancel() { run(FadeToMenu()); }

private:
    void onEnable() override;
    void onDisable() override;
    Routine FadeToMenu();

    VQ_EXPOSE(ReturnToMainMenu, m_MenuSceneName, m_VRInput, m_VRCameraFade, HandleCancel)
};

/// Sizes a screen box by the screen's physical size.
class Test : public Component {
public:
    Ref<UiRect> vrBox;
    Ref<Camera> camera;  ///< may be empty
    float screenX = 0, screenY = 0;

private:
    void wake() override;

    VQ_EXPOSE(Test, vrBox, camera)
};

}  // namespace vq::app::virtual_lab
