#pragma once

#include "frameworks/marker_kit/events/runners.h"

namespace vq::app::m220001019 {

using namespace marker_kit;

class MetalStick_m220001019;

/// The lesson: the chosen electrode and stick, the slider that brings the stick near, and the state popups that say
/// what happens at the present distance.
class Manager_m220001019 : public Component {
public:
    static Ref<Manager_m220001019> Instance() { return _instance; }

    List<Ref<C_Event_Runner_k>> ElectrodeButtonEvents, StickButtonEvents;  ///< the first of each is the default
    List<Ref<Event_Runner_Time_O>> StatePopups;
    List<Ref<Animator>> ElectrodeAnimators;
    List<String> ElectrodeAniFloatNames;  ///< by stick; the first is unused
    Ref<Node> StickMoveTr;
    Vec3 StickScrollkDefaultPos;
    float StickMoveDelta = -0.15f;
    Ref<AudioSource> Sound;
    Shared<AudioClip> WidenAudio, ClosedAudio;
    Ref<AudioSource> ScrollSound;
    Ref<Slider> StickMoveSlider;
    float ShowPopupMinValue = 0.2f;
    List<Ref<Node>> PressButtons;  ///< carried
    float slider_value = 0;
    int current_e_index = 0, current_s_index = 0, current_state = 0;

    void Init();
    void SetElectrode(int e_index);
    void SetStick(int stick_index);
    void MoveForSlider(float value);
    void SetState(int state);
    void InitStick() { clickFirst(StickButtonEvents); }
    void PlaySound(Shared<AudioClip> clip) {
        if (Sound && clip) Sound->playOneShot(clip);
    }
    void PlayWidenSound() { PlaySound(WidenAudio); }
    void PlayClosedSound() { PlaySound(ClosedAudio); }

private:
    void start() override {
        if (!_instance) _instance = this;
    }
    static void clickFirst(const List<Ref<C_Event_Runner_k>>& runners) {
        if (!runners.empty() && runners[0]) runners[0]->OnClick();
    }
    Ref<Animator> currentAnimator() const;
    int stateFor(float value) const;

    static inline Ref<Manager_m220001019> _instance;

    VQ_EXPOSE(Manager_m220001019, ElectrodeButtonEvents, StickButtonEvents, StatePopups, ElectrodeAnimators,
              ElectrodeAniFloatNames, StickMoveTr, StickScrollkDefaultPos, StickMoveDelta, Sound, WidenAudio,
              ClosedAudio, ScrollSound, StickMoveSlider, ShowPopupMinValue, PressButtons, Init, SetElectrode, SetStick,
              MoveForSlider, SetState, InitStick, PlaySound, PlayWidenSound, PlayClosedSound)
};

/// An electrode: it answers a stick touching it by its charge, with an animation, a status popup and a sound. Its
/// trigger collider reports the touches.
class Electrode_m220001019 : public Component, public TriggerHandler {
public:
    Ref<Animator> AniController;
    String OnTrigger, PlusOnTrigger, PlusOffTrigger, MinusOnTrigger, MinusOffTrigger;
    Ref<Node> PopupNoChange, PopupWiden, PopupClosed;
    int NothingStatus = 0, PlusStatus = 0, MinusStatus = 0;  ///< the status popup for each kind of stick
    int PlusOnSound = -1, PlusOffSound = -1, MinusOnSound = -1, MinusOffSound = -1;  ///< 0 widen, 1 closed
    Ref<Node> EventTarget;                                                           ///< carried
    bool is_enter = false;

    void Init();
    void ShowStatusPopup(int status);
    void PlaySound(int sound);
    void TriggerEventEnter(Ref<MetalStick_m220001019> metal);
    void TriggerEventExit(Ref<MetalStick_m220001019> metal);

private:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    VQ_EXPOSE(Electrode_m220001019, AniController, OnTrigger, PlusOnTrigger, PlusOffTrigger, MinusOnTrigger,
              MinusOffTrigger, PopupNoChange, PopupWiden, PopupClosed, NothingStatus, PlusStatus, MinusStatus,
              PlusOnSound, PlusOffSound, MinusOnSound, MinusOffSound, EventTarget, Init, ShowStatusPopup, PlaySound)
};

/// A metal stick showing its charge marks by its state: -1 hidden, 0 neutral, 1 plus, 2 minus.
class MetalStick_m220001019 : public Component {
public:
    int State = -1;
    Ref<Node> MetalStickGroup, PlusGroup, MinusGroup;
    Vec3 InitPosition;
    float MoveDelta = 1.3f;

    void Init();
    void SetState(int state);
    void MoveForSlider(float value);

    VQ_EXPOSE(MetalStick_m220001019, State, MetalStickGroup, PlusGroup, MinusGroup, InitPosition, MoveDelta, Init,
              SetState, MoveForSlider)
};

}  // namespace vq::app::m220001019
