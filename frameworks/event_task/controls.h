#pragma once

#include "frameworks/event_task/services.h"

namespace vq::app::event_task {

/// Moves its object for the player's move tasks and keeps it turned to a target after a look-at task.
class DovelMoveCtrl : public Component {
public:
    float rotate_speed = 5;  ///< degrees a second of a smooth look
    bool isLookAt = false;
    bool lookSmooth = false;
    bool logLookAt = true;  ///< `SetLookAt` logs ">>> SetLookAt"
    Ref<Node> lookTarget;
    Ref<Animator> animator;

    /// Stops the animator, so that it no longer drives the rotation.
    void SetLookAt(Ref<Node> t, bool ls);
    void SetMoveToPosition(Shared<DovelEventTask> task) { run(MoveToPosition(std::move(task))); }
    /// To the task's target at its speed, a physics step at a time; the last step lands on the target.
    Routine MoveToPosition(Shared<DovelEventTask> task);

private:
    void wake() override;
    void update() override;

    VQ_EXPOSE(DovelMoveCtrl, rotate_speed, isLookAt, lookSmooth, logLookAt, lookTarget, animator)
};

/// Lets a finger carry its object in the plane that faces the camera at the depth it had when pressed.
class DovelDragCtrl : public Component, public MouseHandler {
public:
    Vec3 screenPoint;
    Vec3 offset;

    void onMouseDown() override;
    void onMouseDrag() override;

private:
    void start() override;
    Vec3 pointerInWorld() const;

    VQ_EXPOSE(DovelDragCtrl, screenPoint, offset)
};

/// The full-screen fade: its animator's bools "isFadeIn" and "isFadeOut" lead to clear and to black.
class DovelFadeCtrl : public Component {
public:
    Ref<Animator> animator;
    Ref<Image> image;

    void SetFadeOut();
    void SetFadeIn();
    void SetBlack();

    VQ_EXPOSE(DovelFadeCtrl, animator, image, SetFadeOut, SetFadeIn, SetBlack)
};

/// Switches the world model between its usual and its second material.
class DovelWorldCtrl : public Component {
public:
    Shared<Material> m_NomalMaterial;
    Shared<Material> m_NewMaterial;
    Ref<Renderer> m_Renderer;

    void SetNomalMaterial();
    void SetNewMaterial();

private:
    void start() override;
    void onEnable() override { SetNomalMaterial(); }

    VQ_EXPOSE(DovelWorldCtrl, m_NomalMaterial, m_NewMaterial, m_Renderer, SetNomalMaterial, SetNewMaterial)
};

/// Puts its animator back to its default state whenever its object is switched on or off.
class DovelAnimationRebinder : public Component {
public:
    Ref<Animator> animator;

    void Rebind() {
        if (animator) animator->rebind();
    }

private:
    void onEnable() override { Rebind(); }
    void onDisable() override { Rebind(); }

    VQ_EXPOSE(DovelAnimationRebinder, animator, Rebind)
};

/// Buttons that choose a stereo device; each switches stereo rendering on.
class DovelVRModeSeletor : public Component {
public:
    void SelectNone() { SelectDevice(DovelConstant::DEVICE_NONE); }
    void SelectVelloc() { SelectDevice(DovelConstant::DEVICE_CARDBOARD); }
    void SelectDevice(const String& device);

    VQ_EXPOSE(DovelVRModeSeletor, SelectNone, SelectVelloc, SelectDevice)
};

}  // namespace vq::app::event_task
