#pragma once

#include "frameworks/marker_kit/events/runners.h"
#include "frameworks/marker_kit/markers/marker_free.h"
#include "frameworks/marker_kit/markers/multi_target.h"
#include "frameworks/marker_kit/touch/swipe_rotation.h"

namespace vq::app::m220001020 {

using namespace marker_kit;

/// The lesson: for the tracked marker's apparatus, the switch and its light, the compasses, the enlarged field view
/// in either current direction, the current strength on a dial, and the way back.
class Manager_m220001020 : public Component {
public:
    static Ref<Manager_m220001020> Instance() { return _instance; }

    Ref<Node> MagneticButton, ReverseButton, StrengthGroup;
    Ref<Layout> ButtonGrid;
    /// The strength buttons, which take no press while an animation of the strength runs.
    Ref<Selectable> StrengthPlusButtonCollider, StrengthMinusButtonCollider;
    Ref<Node> Wheel;
    Ref<AudioSource> SwitchSound, CompassSound, LightSound;
    List<Ref<Node>> MainGroups, CompassGroups, MagneticGroups, MagneticReverseGroups, Guides, SwipeColliders;
    List<Ref<MarkerFree_O>> MarkerFrees;
    List<Ref<C_Event_Runner_k>> InitEvents;
    Ref<Node> Compass1Added;
    List<Ref<C_RotateModel>> RotateModels;
    Ref<SwipeManager_O> Swipe;
    float CompassChangeTime = 0.6f;
    List<Ref<Node>> Planes;  ///< carried
    List<float> wheelangles{120, 0, -120};
    int current_strength = 1;
    bool is_switch_on = false, is_active_compass = false, is_reverse = false, is_switch_changing = false;
    bool is_setting_page = true;

    void Init();
    void Clear();
    void ClickSwitch();
    void ShowCompass();
    void ClickMagnetic();
    void FinishEnlarge();
    void ShowMagnetic();
    void ResetWheel();
    void ReverseMagnetic();
    void GoPrev();
    void ClickStrengthPlus();
    void ClickStrengthMinus();
    void ChangeStrength();
    void FinishStrengthAni() { setStrengthButtons(true); }
    void ChangeWheel(float angle) {
        if (Wheel) Wheel->setLocalEuler({0, 0, angle});
    }

private:
    void start() override {
        if (!_instance) _instance = this;
    }
    /// The tracked marker's index, or -1.
    static int tracked();
    static Ref<Animator> animatorOf(const List<Ref<Node>>& groups, int index);
    Routine settle();
    void setStrengthButtons(bool enabled);
    void setButtonColliders(bool enabled);
    void relayout();

    static inline Ref<Manager_m220001020> _instance;

    VQ_EXPOSE(Manager_m220001020, MagneticButton, ReverseButton, StrengthGroup, ButtonGrid, StrengthPlusButtonCollider,
              StrengthMinusButtonCollider, Wheel, SwitchSound, CompassSound, LightSound, MainGroups, CompassGroups,
              MagneticGroups, MagneticReverseGroups, Guides, SwipeColliders, MarkerFrees, InitEvents, Compass1Added,
              RotateModels, Swipe, CompassChangeTime, Planes, Init, Clear, ClickSwitch, ShowCompass, ClickMagnetic,
              FinishEnlarge, ShowMagnetic, ResetWheel, ReverseMagnetic, GoPrev, ClickStrengthPlus, ClickStrengthMinus,
              ChangeStrength, FinishStrengthAni, ChangeWheel)
};

/// Turns the strength dial to its animated angle after each animation step.
class Wheel_m220001020 : public Component, public AnimatorHandler {
public:
    float Angle = 0;

private:
    void onAnimated(Animator&) override {
        if (const auto manager = Manager_m220001020::Instance()) manager->ChangeWheel(Angle);
    }

    VQ_EXPOSE(Wheel_m220001020, Angle)
};

}  // namespace vq::app::m220001020
