#pragma once

#include "frameworks/vr_interaction/hands.h"

namespace vq::app::vr_interaction {

/// Reports the controller's button while a hand touches it.
class Interactive_ActionObject : public HandOperated {
public:
    using Interactive_CallBack_Action = Callback<bool>;

    bool isEnableAction = false;
    Event<bool> actionCallBack;  ///< true for a press, false for a release
    Ref<Node> actionTarget;
    Ref<Node> outlineTarget;  ///< optional; shown while a hand touches
    bool isActionPlaying = false;
    VRHand::HandType handType = VRHand::HandType::Grab;
    bool isActionHighlight = false;

    void SetEnable(bool isEnable) { isEnableAction = isEnable; }
    virtual void OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction);

private:
    void wake() override;
    void onHandTouch(Ref<VRHand> hand, Contact) override;
    void onHandLeave(Ref<VRHand> hand) override;
    void onHandButton(Ref<VRHand> hand, bool isPressed) override { OnGameEvent_Action(hand, isPressed); }
    void setHighlight(bool isOn);

    VQ_EXPOSE(Interactive_ActionObject, isEnableAction, actionTarget, outlineTarget, handType, SetEnable)
};

/// A push button with two lights, a sound and a ring that marks it while it waits.
class Interactive_ButtonObject : public HandOperated {
public:
    Ref<Node> IndicatorTorus;
    bool isEnableButton = false;
    Ref<Node> SwitchOnLight;    ///< optional; lit by a press
    Ref<Node> SwitchOverLight;  ///< optional; lit while a hand hovers
    bool isSwitch = false;
    bool isHighlight = false;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> audioClip;
    VRHand::HandType HandType = VRHand::HandType::Click;
    Callback<> linkEvent;  ///< the waiting trigger's `OnButtonComplete`, called at each release after a press
    float offTime = 0;     ///< seconds that the on-light stays lit after the first press; 0: for good

    /// Arms the button.
    void SetTrigger(Callback<> OnButtonComplete);
    /// Presses it, for true.
    void GrabExecute(bool isGrab);
    void OnCallBackGrab(Ref<VRHand> controllerEvent, bool isGrab);

private:
    void update() override;
    void onHandTouch(Ref<VRHand> hand, Contact) override;
    void onHandLeave(Ref<VRHand> hand) override;
    void onHandButton(Ref<VRHand> hand, bool isPressed) override { OnCallBackGrab(hand, isPressed); }
    /// Shows one of the two lights, or neither.
    void light(Ref<Node> lit);

    float _offTime = 0;

    VQ_EXPOSE(Interactive_ButtonObject, IndicatorTorus, isEnableButton, SwitchOnLight, SwitchOverLight, audioSource,
              audioClip, HandType, offTime, GrabExecute)
};

}  // namespace vq::app::vr_interaction
