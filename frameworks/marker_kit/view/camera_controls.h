#pragma once

#include "frameworks/marker_kit/basics.h"
#include "shell/core/singleton_base.h"

namespace vq::app::marker_kit {

/// A finger's drag turns the camera: yaw about the world's vertical, pitch about its own side axis.
class DragLook : public Component {
public:
    Ref<Node> cameraTransform;
    float dragRate = 0.07f;  ///< degrees a pixel
    /// Turns in the frame of the camera's parent rather than the world's: for a camera that stands in a model on a
    /// marker, whose ground need not be level with the world.
    bool inParentFrame = false;

protected:
    void wake() override { startFromHere(); }
    void startFromHere() {
        initialRotation = inParentFrame ? cameraTransform->localRotation() : cameraTransform->rotation();
        dragDegrees = Vec2::zero;
    }
    void setAttitude(Quat rotation) {
        if (inParentFrame)
            cameraTransform->setLocalRotation(rotation);
        else
            cameraTransform->setRotation(rotation);
    }

private:
    void update() override;

    Quat initialRotation;
    Vec2 dragDegrees;  // pitch and yaw

    VQ_EXPOSE(DragLook, cameraTransform, dragRate, inParentFrame)
};

/// With preset headings.
class SwipeController : public DragLook {
public:
    Ref<Node> reticleTf;  ///< optional

    void OnClearRot() { face(180); }
    void OnClearRot_m210002008() { face(215); }
    void OnClearRot_m210002008_Tundra() { face(90); }
    void OnClearReticle();

private:
    void face(float yaw) {
        setAttitude(Quat::euler(0, yaw, 0));
        startFromHere();
    }

    VQ_EXPOSE(SwipeController, reticleTf, OnClearRot, OnClearRot_m210002008, OnClearRot_m210002008_Tundra,
              OnClearReticle)
};

/// Starts from the camera's rotation each time it is enabled.
class SwipeController_wendl : public DragLook {
    void onEnable() override { startFromHere(); }

    VQ_EXPOSE(SwipeController_wendl)
};

/// Looking about by touch, with momentum: on top of the gyroscope where there is one, else in its place.
class PlayerController_b : public SingletonBase<PlayerController_b> {
public:
    Ref<Node> tfRotate, playerCamera;
    /// Names of devices on which AR is switched off.
    List<String> NotSupportedDevices = {"Galaxy Tab A(2016)", "SM-P600"};
    float x = 0, y = 0;  ///< yaw and pitch; with a gyroscope degrees a frame, else degrees

private:
    void wake() override;
    void lateUpdate() override;
    void followFinger();

    Vec2 prevPos;

    VQ_EXPOSE(PlayerController_b, tfRotate, playerCamera, NotSupportedDevices)
};

/// Flies by the keyboard, and turns while the mouse button is held.
class FreeCamera_G : public Component {
public:
    float m_MoveSpeed = 1;  ///< units a second
    float m_RotateSpeed = 0.01f;
    Key m_ForwardButton = Key::W, m_BackwardButton = Key::S, m_RightButton = Key::D, m_LeftButton = Key::A;
    Key m_UpButton = Key::Q, m_DownButton = Key::E;

    static void Move(Key key, Vec3& moveTo, Vec3 dir) {
        if (Input::keyHeld(key)) moveTo = dir;
    }

private:
    void update() override;

    VQ_EXPOSE(FreeCamera_G, m_MoveSpeed, m_RotateSpeed, m_ForwardButton, m_BackwardButton, m_RightButton, m_LeftButton,
              m_UpButton, m_DownButton)
};

/// Moves a camera onto a target in a fixed time.
class MoveToAnim_wendl : public Component {
public:
    Ref<Node> m_objTarget, m_objCamera;
    float m_fTargetTime = 3;  ///< seconds
    Event<> m_eventEnd;

    void OnClick() {
        m_bActive = true;
        onEnable();
    }

private:
    void onEnable() override {
        m_fDeltaTime = 0;
        m_vec3Org = m_objCamera->position();
    }
    void update() override;

    float m_fDeltaTime = 0;
    Vec3 m_vec3Org;
    bool m_bActive = false;

    VQ_EXPOSE(MoveToAnim_wendl, m_objTarget, m_objCamera, m_fTargetTime, m_eventEnd, OnClick)
};

/// Eases the camera object towards the target, a share of three frame times a frame, then sets it on the target once
/// the time is up. A press during a move starts it again from where the camera object is; only the position changes.
class MoveToCamera : public Component {
public:
    Ref<Node> m_objTarget;  ///< read anew every frame
    Ref<Node> m_objCamera;
    float m_fTargetTime = 3;  ///< seconds
    float m_fDeltaTime = 0;
    bool m_bActive = false;

    void OnClick() {
        m_fDeltaTime = 0;
        m_bActive = true;
    }

private:
    void update() override;

    VQ_EXPOSE(MoveToCamera, m_objTarget, m_objCamera, m_fTargetTime, m_fDeltaTime, m_bActive, OnClick)
};

/// Marks a swipe area; it has no behaviour.
class C_SwipeCtrl : public Component {
    VQ_EXPOSE(C_SwipeCtrl)
};

}  // namespace vq::app::marker_kit
