/*
 * Holds the state and entry points of a lesson that moves between two places and compares weight
 * with mass. Many inline public methods only pick a place number, sound or animator and hand it to
 * a private helper such as travel, travel_0 or weigh_0, so the shared behaviour is changed in one
 * spot. The methods ending in _0 serve the astronaut's trip with scene objects of their own, yet
 * Init_0 resets the same current_place that the balance's finish events test, which ties the parts
 * of the lesson together.
 */
#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m210001001 {

using marker_kit::Nodes;
using Clips = List<Shared<AudioClip>>;
using Labels = List<Ref<Text>>;

/// Weight and mass on Earth and on the Moon: the astronaut's trip with two spring scales and a jump, a fruit on a
/// spring scale, and a fruit balanced by weights on an equal-arm balance. Places are 0 Earth and 1 Moon, fruits 0
/// apple, 1 pear, 2 pineapple; most steps end with an animation event of the scene.
class Manager_m210001001 : public Component {
public:
    Ref<Node> HeadCamera;
    Ref<Node> PlacePopup, Block, FirstBtnBlock, WeightPopup, MassPopup;
    Ref<RawImage> WeightPlace, MassPlace, WeightObject, MassObject;
    Ref<Text> WeightLabel, MassLabel;
    Ref<Node> WCancelButton, EquipmentGroup;
    Ref<Animator> EnvAnimator, SpringScaleAnimator, ArmScaleAnimator;
    Ref<Animator> ArmAppleAnimator, ArmPearAnimator, ArmPineappleAnimator;
    Ref<Animator> W1Animator, W2Animator, W3Animator;
    Nodes SpringMoonZooms;                                  ///< per fruit
    Nodes PlaceButtons, QuickPlaceButtons, PlacePressImgs;  ///< per place; the first's parent is the group
    Nodes ClearButtons;
    Nodes WeightFruitPressImgs, MassFruitPressImgs;  ///< per fruit
    Nodes WPressImgs;                                ///< per weight kind
    List<Shared<Texture>> PlaceTextures, ObjectTextures;
    List<String> PlaceTriggers;  ///< per place: trigger and state of the environment
    List<String> WeightEarthAniTriggers, WeightMoonAniTriggers;
    List<String> ArmTriggers;  ///< left pan down, right pan down, level
    // Kept as text with one list for each place, because a fruit's weight depends on where it is;
    // its mass has a single list, FruitMassValues, because it does not.
    List<String> ObjectEarthWeights, ObjectMoonWeights;
    // Whole numbers, in step with GetLeftMass and GetRightMass returning int, so the two pans can
    // be compared for exact equality without a tolerance.
    List<int> FruitMassValues, WMassValues, InitWNums;
    Labels WNumLabels;        ///< weights of each kind still left
    Labels CurrentWNumTexts;  ///< weights of each kind on the pan
    String SpringIdleTrigger;
    // An int drops fractions: 3.5 given here would become 3.
    int PopupShowTime = 3, PopupHideTime = 5;  ///< seconds
    Ref<AudioSource> PopupSound, SpringSound, ArmFromEqualSound, ArmSideToSideSound, ArmToEqualSound, ObjectOnArmSound,
        CorrectSound, EtoMSound, MtoESound, IngSound, Menu0Sound;
    Clips SpringAudioClips;     ///< per place
    Clips MoonScaleAudioClips;  ///< per menu: weight, mass
    Clips BigAudioClips, SmallAudioClips, JumpAudioClips;

    // The astronaut's trip
    Ref<Animator> EnvAnimator_0, SpringScaleAnimator_Big_0, SpringScaleAnimator_Small_0;
    Ref<Animator> AstronautAnimator_E_0, AstronautAnimator_M_0;
    Ref<Collider> BigButton_0, SmallButton_0, JumpButton_0;
    Ref<Node> PlaceButtonGroup_0, LiftUpGroup_0, LiftUpAstronautGroup_0, QuickButtonMoon_0, QuickButtonEarth_0,
        ButtonMoon_0, ButtonEarth_0, Block_0, BigZoomUI_0, SmallZoomUI_0;
    Nodes SmallZoomImgs;  ///< per place

    void Prepare();
    void Init();
    void Clear();
    void ClearW();
    void ShowBlock();
    void HideBlock();
    // Acts on the parent of the first button, so one call covers the group. The list must hold at
    // least one button, and a button under another parent would not follow.
    void ShowNormalButtonGroup() { PlaceButtons[0]->parent()->show(); }
    void HideNormalButtonGroup() { PlaceButtons[0]->parent()->hide(); }
    // The quick buttons need a different parent from the normal ones; with a shared parent, hiding
    // one group would hide both.
    void ShowQuickButtonGroup() { QuickPlaceButtons[0]->parent()->show(); }
    void HideQuickButtonGroup() { QuickPlaceButtons[0]->parent()->hide(); }
    void SetPlaceButton();
    void SetPlacePlaceImg();

    // The sound is picked by the destination, not by current_place: place 0 goes with MtoESound
    // and place 1 with EtoMSound. Changing only one of the two arguments would pair a trip with
    // the sound of the opposite one.
    void PlaceEarth() { travel(0, MtoESound); }
    void PlaceMoon() { travel(1, EtoMSound); }
    void ChangePlace();
    void FinishPlace();
    void QuickPlaceEarth();
    void QuickPlaceMoon();
    void QuickPlaceMoonSpring();
    void QuickChangePlace();
    // Puts only the place back to Earth; the chosen fruit, the arm state and the flags keep their
    // values.
    void Init_0() { current_place = 0; }

    void InitWeight();
    void ClickWeightFruit(int object_index);
    void FinishWeightEvent();

    void InitMass();
    void ClickMassFruit(int object_index);
    // Makes the same call as FinishMassWEvent, so the arm is set by one method whether a fruit's
    // or a weight's step has ended.
    void FinishMassFruitEvent() { SetArmAngle(true, true); }
    void FinishMassWEvent() { SetArmAngle(true, true); }
    void ClickMassW(int w_index);
    void CancelMassW();
    int GetLeftMass() const;
    int GetRightMass() const;
    void SetArmAngle(bool is_object_off, bool play_ani);
    void FinishArmScaleEvent();
    // Passes the event on only on Earth. With current_place 1 this does nothing and
    // FinishArmEqualEventMoon calls FinishArmScaleEvent instead, so if both events arrive for one
    // levelling, the step is finished once, not twice.
    void FinishArmEqualEventEarth() {
        if (current_place == 0) FinishArmScaleEvent();
    }
    void FinishArmEqualEventMoon() {
        if (current_place == 1) FinishArmScaleEvent();
    }

    // Uses the same place numbers as PlaceMoon and PlaceEarth, but goes through travel_0, which
    // takes no sound from its caller.
    void ChangePlacetoMoon_0() { travel_0(1); }
    void ChangePlacetoEarth_0() { travel_0(0); }
    void FinishPlace_0();
    void ShowGoButton_0();
    void QuicktoMoon_0() { quickTravel_0(1); }
    void QuicktoEarth_0() { quickTravel_0(0); }
    // The two scales share weigh_0 and differ only in the animator, zoom node and clips passed.
    // All three must belong to the same scale, or one would be animated with the other's zoom or
    // voice.
    void ClickBig_0() { weigh_0(SpringScaleAnimator_Big_0, BigZoomUI_0, BigAudioClips); }
    void ClickSmall_0() { weigh_0(SpringScaleAnimator_Small_0, SmallZoomUI_0, SmallAudioClips); }
    void ClickJump_0();
    void HideButton_0();
    void ButtonEnable_0(bool enable);
    void ShowQuickButton_0();
    void FinishBigAni_0();
    void FinishSmallAni_0();
    void FinishJumpAni_0() { finishAni_0(); }

    // The getters return copies, so a caller can read the state but not change it.
    int currentPlace() const { return current_place; }
    int currentObject() const { return current_object; }
    int currentArmState() const { return current_arm_state; }

private:
    void start() override;
    void travel(int place, Ref<AudioSource> sound);
    void travel_0(int place);
    void quickTravel_0(int place);
    void switchAstronauts_0();
    void weigh_0(Ref<Animator> scale, Ref<Node> zoom, const Clips& clips);
    void finishAni_0();
    void showPlacePicture(Ref<RawImage> picture);
    /// Starts the weight (0) or the mass (1) activity; its guide runs the first time only.
    void openMenu(int menu, Ref<Node> popup, Ref<RawImage> place, Ref<RawImage> fruit, Ref<Text> label,
                  bool& firstGuide);
    void stopIng() { IngSound->stop(); }
    void playIng();
    Ref<Node> weightObject(int kind) const;
    void showWeightCount(int kind);
    Routine ShowGuide(Ref<Node> popup);

    int current_place = 0;
    // The value -1 means no fruit yet, since 0 is already the apple; it must not be used to index
    // the per-fruit lists.
    int current_object = -1;
    // Numbered as in openMenu, 0 weight and 1 mass, which is also the order of
    // MoonScaleAudioClips.
    int current_menu = 0;
    // Follows the order of ArmTriggers, so the starting value 2 is level, as fits two empty pans.
    int current_arm_state = 2;
    List<int> CurrentWNums;
    List<int> selected_mass_weights;
    bool is_first = true;
    // One flag for each activity, so that seeing the weight guide does not use up the mass guide.
    // openMenu takes its flag as a bool& and can therefore change the member itself.
    bool first_weight_popup = true, first_mass_popup = true;
    bool is_correct = false;
    bool is_moving = false;

    // This list is kept by hand: a new field or method to be exposed must be added here too. The
    // private state and helpers are left out, as are the three getters.
    VQ_EXPOSE(Manager_m210001001, HeadCamera, PlacePopup, Block, FirstBtnBlock, WeightPopup, MassPopup, WeightPlace,
              MassPlace, WeightObject, MassObject, WeightLabel, MassLabel, WCancelButton, EquipmentGroup, EnvAnimator,
              SpringScaleAnimator, ArmScaleAnimator, ArmAppleAnimator, ArmPearAnimator, ArmPineappleAnimator,
              W1Animator, W2Animator, W3Animator, SpringMoonZooms, PlaceButtons, QuickPlaceButtons, PlacePressImgs,
              ClearButtons, WeightFruitPressImgs, MassFruitPressImgs, WPressImgs, PlaceTextures, ObjectTextures,
              PlaceTriggers, WeightEarthAniTriggers, WeightMoonAniTriggers, ArmTriggers, ObjectEarthWeights,
              ObjectMoonWeights, FruitMassValues, WMassValues, InitWNums, WNumLabels, CurrentWNumTexts,
              SpringIdleTrigger, PopupShowTime, PopupHideTime, PopupSound, SpringSound, ArmFromEqualSound,
              ArmSideToSideSound, ArmToEqualSound, ObjectOnArmSound, CorrectSound, EtoMSound, MtoESound, IngSound,
              Menu0Sound, SpringAudioClips, MoonScaleAudioClips, BigAudioClips, SmallAudioClips, JumpAudioClips,
              EnvAnimator_0, SpringScaleAnimator_Big_0, SpringScaleAnimator_Small_0, AstronautAnimator_E_0,
              AstronautAnimator_M_0, BigButton_0, SmallButton_0, JumpButton_0, PlaceButtonGroup_0, LiftUpGroup_0,
              LiftUpAstronautGroup_0, QuickButtonMoon_0, QuickButtonEarth_0, ButtonMoon_0, ButtonEarth_0, Block_0,
              BigZoomUI_0, SmallZoomUI_0, SmallZoomImgs, Prepare, Init, Clear, ClearW, ShowBlock, HideBlock,
              ShowNormalButtonGroup, HideNormalButtonGroup, ShowQuickButtonGroup, HideQuickButtonGroup, SetPlaceButton,
              SetPlacePlaceImg, PlaceEarth, PlaceMoon, ChangePlace, FinishPlace, QuickPlaceEarth, QuickPlaceMoon,
              QuickPlaceMoonSpring, QuickChangePlace, Init_0, InitWeight, ClickWeightFruit, FinishWeightEvent, InitMass,
              ClickMassFruit, FinishMassFruitEvent, FinishMassWEvent, ClickMassW, CancelMassW, GetLeftMass,
              GetRightMass, SetArmAngle, FinishArmScaleEvent, FinishArmEqualEventEarth, FinishArmEqualEventMoon,
              ChangePlacetoMoon_0, ChangePlacetoEarth_0, FinishPlace_0, ShowGoButton_0, QuicktoMoon_0, QuicktoEarth_0,
              ClickBig_0, ClickSmall_0, ClickJump_0, HideButton_0, ButtonEnable_0, ShowQuickButton_0, FinishBigAni_0,
              FinishSmallAni_0, FinishJumpAni_0)
};

/// Gives a button two more event lists.
class SubClick_m210001001 : public Component {
public:
    Event<> Event2, Event3;

    // Raises Event2 alone, so a listener on Event2 does not hear OnClick3.
    void OnClick2() { Event2(); }
    void OnClick3() { Event3(); }

    VQ_EXPOSE(SubClick_m210001001, Event2, Event3, OnClick2, OnClick3)
};

}  // namespace vq::app::m210001001
