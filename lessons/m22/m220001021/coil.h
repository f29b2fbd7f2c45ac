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
    void ClickElectric() { showKind(e_on = !e_on, ArrowElectrics, ArrowElectrics_2); }
    void ClickMagneticField() { showKind(m_on = !m_on, ArrowMagnetics, ArrowMagnetics_2); }
    void ClickStrength() { showKind(s_on = !s_on, ArrowStrengths, ArrowStrengths_2); }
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
    /// The hints from that step on; the opening enables the coil choice's collider first.
    Routine Tutorial(int from, bool opening);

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
