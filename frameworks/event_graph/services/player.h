#pragma once

#include "frameworks/event_graph/services/teleporter.h"
#include "shell/core/unique_component.h"

namespace vq::app::event_graph {

/// The settings of a scene. It imposes its time scale in every frame.
class VantrySetting : public UniqueComponent<VantrySetting, SingletonRules{.home = ""}> {
public:
    static inline bool isEnableXR = false;

    float timeScale = 1;
    Ref<VRTeleporter> vrTeleport;
    Ref<VRTeleporter> curVRTeleport;
    int antiAliasing = 2;  ///< samples
    String selectDevice = "none";
    Routine SetEnableVRMode(bool isEnable);
    /// The tag of the colliders that the hand's objects take for the pupil's hand.
    virtual String handTag() const { return "Hand"; }
    void SetActiveSceneShop3() { Scenes::setActive("Shop3"); }

private:
    void wake() override;
    void update() override { Time::setScale(timeScale); }
    void onDestroy() override;

    int sceneQuality_ = -1;  // the quality level before this scene chose one
    static inline bool isInitDefaultScale = false;

    VQ_EXPOSE(VantrySetting, timeScale, vrTeleport, antiAliasing, SetEnableVRMode, SetActiveSceneShop3)
};

/// The player outside the viewer: a drag or the gyroscope turns the camera, and W, A, S and D walk.
class InAppPlayer : public UniqueComponent<InAppPlayer, SingletonRules{.home = ""}> {
public:
    Ref<CharacterController> controller;
    float moveSpeed = 0;  ///< units a second
    float m_RotateSpeed = 2.5f;
    bool isTouchScene = false;  ///< the camera stays as it is
    bool isToggle = true;
    void SetParentRoot() { node().setParent({}); }
    void SetEnableCharacterController(bool isEnable) { controller->setEnabled(isEnable); }

private:
    void wake() override { isToggle = true; }
    void update() override;
    void look();
    void walk();

    int m_TouchTime = 0;

    VQ_EXPOSE(InAppPlayer, controller, moveSpeed, m_RotateSpeed, isTouchScene, isToggle, SetParentRoot,
              SetEnableCharacterController)
};

}  // namespace vq::app::event_graph
