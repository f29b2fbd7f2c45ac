#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m220001021 {

using marker_kit::Nodes;

/// A coil fed by a battery between the poles of a magnet: the coil type, the switch, the battery's and the magnet's
/// orientation decide how the coil turns; a slider sets the current, another scrubs the paused coil. The first
/// `Init` runs a tutorial of four hints.
class Manager_m220001021 : public Component {
public:
    static Ref<Manager_m220001021> Instance() { return _instance; }
    int CoilType() const { return coil_type; }

    Nodes Batterys;
    Ref<Renderer> BatteryRenderer;
    List<Shared<Material>> BatteryMaterials;
    Ref<Node> BatteryDirectGroup;
    Nodes BatteryDirects;
    Nodes Coils, CoilImgs;
    Nodes Coil1DirectGroups, Coil2DirectGroups;
    Nodes Magnets;
    Ref<Renderer> MagnetRenderer;
    List<Shared<Material>> MagnetMaterials;
    Nodes ArrowElectrics, ArrowMagnetics, ArrowStrengths, ArrowElectrics_2, ArrowMagnetics_2, ArrowStrengths_2;
    List<Ref<Node>> ElectricDirectArrows, ElectricDirect2Arrows;
    Nodes Blinks;
    Ref<RawImage> BottomGuide;
    List<Shared<Texture>> BottomGuideTextures;
    Ref<Collider> CoilBtnCollider;
    Ref<Node> CoilBtnDim;
    Nodes Btns;
    List<Ref<Toggle>> CoilToggles;
    Ref<Node> DirectSelectWindow, SwitchOutline, DirectPopup, DirectPopup2, DirectSwipe, PauseButton, UnPauseButton;
    Ref<Slider> AniSlider, ElectricSlider;
    Ref<Animator> SwitchAnimator, DirectAnimator;
    List<Ref<Animator>> CoilAnimators;
    List<String> CoilTriggers;
    Ref<AudioSource> EffectSound;
    Shared<AudioClip> SwitchAudioClip;
    Ref<AudioSource> CoilSound;
    List<Shared<AudioClip>> CoilAudioClips;

    String SwitchOnTrigger = "On";
    float electric_slider_default = 0.34f;
    float current_speed = 1;
    int battery_state = 0, magnet_state = 0, battery_direct_state = 0;
    int coil_type = 2;  ///< 0 one-sided, 1 two-sided, 2 none yet
    int coil_1_direct_state = 0, coil_2_direct_state = 0;
    int coil_state = 2;
    int ani_state = 0;  ///< 0 never switched on, 1 running, 2 paused
    int tuto_step = 0;  ///< -1 once the tutorial is over
    bool switch_on = false, electric_slider_active = false;
    bool e_on = false, m_on = false, s_on = false;
    bool first = true;

    void Init();
    void OnCoilTypeChange(bool isOn);
    void ClickSwitch();
    void SwitchOn();
    void ClickBattery();
    void ClickMagnet();
    void ClickElectric() {
        e_on = !e_on;
        ShowElectricArrow();
    }
    void ClickMagneticField() {
        m_on = !m_on;
        ShowMagneticFieldArrow();
    }
    void ClickStrength() {
        s_on = !s_on;
        ShowStrengthArrow();
    }
    /// Each kind's arrows, both sets, show exactly while its flag is set.
    void ShowElectricArrow() { showKind(e_on, ArrowElectrics, ArrowElectrics_2); }
    void ShowMagneticFieldArrow() { showKind(m_on, ArrowMagnetics, ArrowMagnetics_2); }
    void ShowStrengthArrow() { showKind(s_on, ArrowStrengths, ArrowStrengths_2); }
    void ClickPause();
    void ClickUnPause();
    void RotateSlider(float position);
    void ElectricStrengthSlider(float value);
    void MarkerFoundEvent();
    void MarkerLessEvent();
    void FinishElectricArrowAni() { DirectAnimator->setEnabled(false); }
    void SetCoilState();

    /// Speed of the coil for a strength slider value.
    static float speedFor(float value, float normal);

private:
    void start() override {
        if (!_instance) _instance = this;
    }
    void SetStates();
    void ShowStateChanges();
    void SetCoilAnimation();
    void resetDirectPopups();
    void setModelColor(Color color);
    void setCoilSpeeds(float speed);
    Ref<Animator> coilAnimator() const;
    void showKind(bool on, const Nodes& first, const Nodes& second);
    /// The tutorial: the coil choice's collider answers, and 1.8 s later the four hints follow one another.
    Routine ShowTutorial();
    /// The hints from that one on, and then the tutorial's end.
    Routine TutorialFrom(int step);
    /// Each hint: its blink and its picture on the hint strip for 3 s.
    Routine Tuto_0() { return Tuto(0); }
    Routine Tuto_1() { return Tuto(1); }
    Routine Tuto_2() { return Tuto(2); }
    Routine Tuto_3() { return Tuto(3); }
    Routine Tuto(int step);
    /// The hints go, the coil choice's collider no longer answers, and the battery's and the magnet's buttons show.
    void ClearTutorial();

    static inline Ref<Manager_m220001021> _instance;

    VQ_EXPOSE(Manager_m220001021, Batterys, BatteryRenderer, BatteryMaterials, BatteryDirectGroup, BatteryDirects,
              Coils, CoilImgs, Coil1DirectGroups, Coil2DirectGroups, Magnets, MagnetRenderer, MagnetMaterials,
              ArrowElectrics, ArrowMagnetics, ArrowStrengths, ArrowElectrics_2, ArrowMagnetics_2, ArrowStrengths_2,
              ElectricDirectArrows, ElectricDirect2Arrows, Blinks, BottomGuide, BottomGuideTextures, CoilBtnCollider,
              CoilBtnDim, Btns, CoilToggles, DirectSelectWindow, SwitchOutline, DirectPopup, DirectPopup2, DirectSwipe,
              PauseButton, UnPauseButton, AniSlider, ElectricSlider, SwitchAnimator, DirectAnimator, CoilAnimators,
              CoilTriggers, EffectSound, SwitchAudioClip, CoilSound, CoilAudioClips, SwitchOnTrigger,
              electric_slider_default, Init, OnCoilTypeChange, ClickSwitch, SwitchOn, ClickBattery, ClickMagnet,
              ClickElectric, ClickMagneticField, ClickStrength, ClickPause, ClickUnPause, RotateSlider,
              ElectricStrengthSlider, MarkerFoundEvent, MarkerLessEvent, FinishElectricArrowAni, SetCoilState)
};

/// Shows the current arrows while enabled; disabled with the one-sided coil, it says that no current flows.
class ElectricOnOff_m220001021 : public Component {
public:
    Ref<Node> ElectricArrowGroup, ElectricOffText;

    void ElectricOn() {
        ElectricOffText->hide();
        ElectricArrowGroup->show();
    }
    void ElectricOff();

private:
    void onEnable() override { ElectricOn(); }
    void onDisable() override { ElectricOff(); }

    VQ_EXPOSE(ElectricOnOff_m220001021, ElectricArrowGroup, ElectricOffText, ElectricOn, ElectricOff)
};

}  // namespace vq::app::m220001021
