#pragma once

#include "frameworks/marker_kit/buttons/attention.h"

namespace vq::app::marker_kit {

/// Turns a reticle's reports of its dwell into one "OnClick" to its own node.
class DwellTrigger : public Component {
public:
    Ref<Image> m_texFill;   ///< optional; shows the progress
    bool m_bCheck = false;  ///< it has clicked for this dwell

    /// Clicks at a progress of exactly 1.
    virtual void SetEventDelta(float progress) { dwell(progress, progress == 1); }

protected:
    /// True if this report clicked.
    bool dwell(float progress, bool isComplete);
    void onDisable() override { dwell(0, false); }

    VQ_EXPOSE(DwellTrigger, m_texFill, SetEventDelta)
};

/// The trigger of the screen-sized reticles.
class C_ViewTrigger : public DwellTrigger {
    VQ_EXPOSE(C_ViewTrigger)
};

/// The trigger of the hover reticles. It clicks at 1 or more, and its outline is off during the dwell.
class ViewTrigger_O : public DwellTrigger {
public:
    void SetEventDelta(float progress) override;
    void OutLineActive(bool active) {
        if (const Ref<Outline> outline = node().get<Outline>()) outline->setEnabled(active);
    }

    VQ_EXPOSE(ViewTrigger_O, OutLineActive)
};

/// A gaze button with events of its own. `OverEndEvent` comes at the click, and again when the gaze leaves.
class ViewTrigger2_O : public C_ViewTrigger {
public:
    Event<> OnClickEvent, OverStartEvent, OverEndEvent;
    Shared<AudioClip> ClickSoundClip;

    bool IsOver() const { return m_bOver; }
    void SetEventDelta(float progress) override;
    void OnClick() {
        PlayClickSound();
        OnClickEvent();
    }
    void SetInteractable(bool enable) {
        if (const Ref<Collider> boxCollider = node().get<Collider>()) boxCollider->setEnabled(enable);
    }

private:
    void onDisable() override;
    void PlayClickSound();

    bool m_bOver = false;

    VQ_EXPOSE(ViewTrigger2_O, OnClickEvent, OverStartEvent, OverEndEvent, ClickSoundClip, OnClick, SetInteractable)
};

/// Shows the focus by a material. Reticles report to it only if a trigger of their kind is on its node too.
class ViewTriggerEventRunner_G : public DwellTrigger {
public:
    Event<> m_Event;
    Ref<Node> m_TargetObj;  ///< default: its own node
    Shared<Material> focusedMaterial, nonFocusedMaterial;

    void SetEventDelta(float progress) override {
        showFocus(progress > 0.1f);
        DwellTrigger::SetEventDelta(progress);
    }
    void OnClick() { m_Event(); }

private:
    void start() override { showFocus(false); }
    void onDisable() override { SetEventDelta(0); }
    void showFocus(bool focused);

    VQ_EXPOSE(ViewTriggerEventRunner_G, m_Event, m_TargetObj, focusedMaterial, nonFocusedMaterial, OnClick)
};

/// Casts its own gaze ray, and fires after a dwell or when a finger lifts while it is looked at.
class ViewTriggerEventRunnerQuorra_G : public Component {
public:
    Event<> m_Event;
    float activationTime = 1.5f;  ///< seconds
    Shared<Material> focusedMaterial, nonFocusedMaterial;
    bool Focused = false;

private:
    void start() override;
    void update() override;
    void UpdateMaterials();
    void ResetAfter();

    Ref<Node> cameraTransform;
    GazeOnset onset;
    float mFocusedTime = 0;
    bool mTriggered = false;

    VQ_EXPOSE(ViewTriggerEventRunnerQuorra_G, m_Event, activationTime, focusedMaterial, nonFocusedMaterial, Focused)
};

/// Beside a trigger: lets a guide blink while the trigger is not looked at, until it is clicked.
class ViewInduce_O : public Component {
public:
    Ref<TweenActive_O> Induce;
    bool can_active = true;

    void SetEventDelta(float progress) { Induce->setEnabled(progress <= 0 && can_active); }
    void OnClick() {
        can_active = false;
        Induce->Clear();
        Induce->setEnabled(false);
    }
    void Active() {
        can_active = true;
        Induce->setEnabled(true);
    }

    VQ_EXPOSE(ViewInduce_O, Induce, can_active, SetEventDelta, OnClick, Active)
};

/// `OnEvent` comes in every frame that a hover reticle rests on it.
class ViewOverTrigger_O : public Component {
public:
    Event<> OnEvent, OffEvent;

    void SetEventOn() { OnEvent(); }
    void SetEventOff() { OffEvent(); }

    VQ_EXPOSE(ViewOverTrigger_O, OnEvent, OffEvent, SetEventOn, SetEventOff)
};

/// Hides and silences the reticle while that rests on it. It never clicks.
class ReticleEnable_wendl : public C_ViewTrigger {
public:
    List<Ref<Graphic>> m_reticle;
    Ref<AudioSource> m_audio;
    float m_fTime = 0.3f;  ///< seconds from the last report until the reticle is back

    void SetEventDelta(float progress) override {
        showReticle(progress == 0);
        if (progress != 0) SetCheck();
    }
    void SetCheck() {
        m_fDeltaTime = 0;
        m_bCheck2 = true;
    }

private:
    void update() override;
    void onDisable() override { showReticle(true); }
    void showReticle(bool shown);

    float m_fDeltaTime = 0;
    bool m_bCheck2 = false;

    VQ_EXPOSE(ReticleEnable_wendl, m_reticle, m_audio, m_fTime, SetCheck)
};

/// A gaze pop-up that clicks its close button after a while without a gaze on its buttons. It does so once at most.
class VRPopupAutoClose : public Component {
public:
    Ref<ViewTrigger2_O> MainButton;  ///< optional
    Ref<ViewTrigger2_O> CloseButton;
    Ref<Image> CloseFilledImage;
    float WaitCloseTime = 3;  ///< seconds

private:
    void start() override;
    void onEnable() override {
        isWaitTime = true;
        CloseFilledImage->setFillAmount(0);
    }
    void onDisable() override { resetCountdown(); }
    void update() override;
    void resetCountdown();

    float waitTime = 0;
    bool isWaitTime = false, isWaitEnd = false;

    VQ_EXPOSE(VRPopupAutoClose, CloseButton, MainButton, CloseFilledImage, WaitCloseTime)
};

}  // namespace vq::app::marker_kit
