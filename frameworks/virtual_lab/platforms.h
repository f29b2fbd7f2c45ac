#pragma once

#include "engine/engine.h"

namespace vq::app::virtual_lab {

/// `Web` has no rig and no controller.
enum class Platforms { None, QuorraEditor, PC, VR, Tablet, Web };

/// The base of every look controller on the player rig: it turns `player` about the vertical and tilts
/// `centerCamera`, and finds both by their tags on any frame on which one is missing.
class PlatformsSetting : public Component {
public:
    Ref<Node> player;
    Ref<Node> centerCamera;
    float xAngle = 0;  ///< the yaw accumulator
    float yAngle = 0;  ///< the pitch accumulator

protected:
    void update() override;
    virtual void Init();

    VQ_EXPOSE(PlatformsSetting, player, centerCamera, xAngle, yAngle)
};

/// Looks by the gyroscope: each frame adds the device's turn over it, shared by the lab's factor, and the pose is the
/// factor times the sum (so as far as the device turned), shifted by the two offsets.
class GyroPlatformsSetting : public PlatformsSetting {
public:
    float xDamping = 0;  ///< added to the yaw accumulator
    float yDamping = 0;  ///< the pitch accumulator is taken from it

    /// Starts the look from how far the device has turned already, in degrees of yaw and upward pitch (as a camera's
    /// `RotationByGyro` sums them). The device back where it began then faces the rig ahead.
    void startFrom(Vec2 deviceTurn) { deviceTurn_ = deviceTurn; }

protected:
    void update() override;
    void Init() override;
    void GyroRotate();

private:
    Vec2 deviceTurn_;

    VQ_EXPOSE(GyroPlatformsSetting, xDamping, yDamping)
};

/// The stereo viewer's look.
class VRSetting : public GyroPlatformsSetting {
    VQ_EXPOSE(VRSetting)
};

/// The gyroscope's look, and a finger's drag over the screen.
class TabletSetting : public GyroPlatformsSetting {
public:
    float touchMoveSpeed = 1;
    float xAngleTemp = 0, yAngleTemp = 0;  ///< the accumulators as the drag began
    Vec3 FirstPoint, SecondPoint;          ///< pixels

protected:
    void update() override;
    void TouchRotate();

    VQ_EXPOSE(TabletSetting, touchMoveSpeed)
};

/// Looks by the mouse, and keeps the cursor locked until Escape frees it.
class MousePlatformsSetting : public PlatformsSetting {
public:
    float rotSpeed = 100;

protected:
    void update() override;
    void Init() override;
    void MouseRotate();
    void CursorLockSetting();

    VQ_EXPOSE(MousePlatformsSetting, rotSpeed)
};

class PCSetting : public MousePlatformsSetting {
    VQ_EXPOSE(PCSetting)
};

/// The mouse's look, and W, A, S and D walk the player.
class QuorraEditorSetting : public MousePlatformsSetting {
public:
    float moveSpeed = 5;  ///< units a second

protected:
    void update() override;
    void PlayerMove();

    VQ_EXPOSE(QuorraEditorSetting, moveSpeed)
};

/// Puts the requested platform's camera rig under the player and adds its look controller.
class PlaygroundManager : public Component {
public:
    Platforms currentPlatform = Platforms::None;
    Platforms platforms = Platforms::None;  ///< the one requested
    Ref<Node> QuorraSettingTemplate, PCSettingTemplate, VRSettingTemplate, TabletSettingTemplate;
    Ref<Node> player;
    Ref<Node> m_Camera;  ///< the current rig's copy

    void SwitchPlatform(Platforms switchPlatform);

private:
    void wake() override;
    void onDestroy() override;
    void SetPlaySetting();
    void NoneSet() { currentPlatform = Platforms::None; }
    void QuorraEditorSet();
    void PCSet();
    void VRSet();
    void TabletSet();
    template <class Controller>
    void setUp(Platforms platform, Ref<Node> rig);

    bool keptScreenOn_ = false;

    VQ_EXPOSE(PlaygroundManager, platforms, QuorraSettingTemplate, PCSettingTemplate, VRSettingTemplate,
              TabletSettingTemplate, SwitchPlatform)
};

/// The buttons that change the platform while the lab runs.
class SwitchPlatforms : public Component {
public:
    Ref<PlaygroundManager> playgroundManager;

    void OnClickQuorraEditor() { playgroundManager->SwitchPlatform(Platforms::QuorraEditor); }
    void OnClickPC() { playgroundManager->SwitchPlatform(Platforms::PC); }
    void OnClickVR() { playgroundManager->SwitchPlatform(Platforms::VR); }
    void OnClickTablet() { playgroundManager->SwitchPlatform(Platforms::Tablet); }

private:
    VQ_EXPOSE(SwitchPlatforms, playgroundManager, OnClickQuorraEditor, OnClickPC, OnClickVR, OnClickTablet)
};

}  // namespace vq::app::virtual_lab
