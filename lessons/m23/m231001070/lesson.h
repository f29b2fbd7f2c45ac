#pragma once

#include <optional>

#include "common/camera/heat_image.h"
#include "frameworks/grade3_kit/vr_kit.h"

namespace vq::app::m231001070 {

using grade3_kit::ButtonClickSoundExtension;
using grade3_kit::GyroController;
using grade3_kit::Singleton;
using grade3_kit::SoundManager;
using grade3_kit::TimerStream;
using grade3_kit::ComponentInit_Extension::GazeButton;

enum class ContentStates {
    INTRO_01,
    MODE_SELECT,
    MAIN_01,
    TEST_A_1,
    TEST_A_2,
    TEST_A_3,
    TEST_A_4,
    TEST_A_5,
    TEST_A_6,
    TEST_B_1,
    TEST_B_2,
    TEST_B_3,
    TEST_B_4,
    TEST_B_5,
    TEST_B_6,
};

/// What a thermometer's two labels read.
struct TempValue {
    float min = 0, max = 0;

    VQ_EXPOSE(TempValue, min, max)
};

/// A heat view over the camera's picture in the shared heat palette, coloured from `coldColor` through `midColor` to
/// `hotColor`: with `LUMINANCE` brighter is hotter; with `COLOR` the share of `typeColorValue` counts, and
/// `hotIntensity` and `coldIntensity` spread the warm and the cold half. The pack it watches goes from `restColor` at
/// the resting intensity to `endColor` at the reaction's end, so it shows hotter or colder as its reaction runs; out of
/// the heat view, once its camera is off, the pack has its own colour again.
class ThermalNightVisionImageEffect : public Component, public ImageEffect {
public:
    enum class TYPE { LUMINANCE, COLOR };

    TYPE type = TYPE::LUMINANCE;
    /// "_HotLight" of the heat palette: 0.3 keeps the picture's brightness.
    float threshold = 0.5f;
    float hotIntensity = 2, coldIntensity = 2;  ///< 1 spreads a half as drawn
    Color coldColor = Color(0, 0, 1, 1), midColor = Color(1, 1, 0, 1), hotColor = Color(1, 0, 0, 1);
    Color typeColorValue = Color(0.76f, 0.247f, 0.509f, 1);
    float softness = 0.5f;
    Ref<MeshRenderer> subject;
    float restIntensity = 0.5f, endIntensity = 2;
    Color restColor = Color(0.5f, 0.5f, 0.5f, 1), endColor = Color(1, 1, 1, 1);

private:
    void update() override;
    void onDisable() override;
    void onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

    Shared<Material> mtrl;
    std::optional<Color> subjectsOwnColor;

    VQ_EXPOSE(ThermalNightVisionImageEffect, type, threshold, hotIntensity, coldIntensity, coldColor, midColor,
              hotColor, typeColorValue, softness, subject, restIntensity, endIntensity, restColor, endColor)
};

/// The lesson's wiring, with the two heat views that the reactions drive.
class ComponentInit : public Singleton<ComponentInit, grade3_kit::ComponentInit> {
public:
    static constexpr float DEFAULT_EFFECT_VALUE = 0.5f, MAX_EFFECT_VALUE = 2.0f;

    Ref<ThermalNightVisionImageEffect> hotEffect, iceEffect;

    void SetHotPackEffect(float value) { hotEffect->hotIntensity = std::clamp(value, 1.0f, 2.0f); }
    void SetIcePackEffect(float value) { iceEffect->hotIntensity = std::clamp(value, 0.5f, 2.0f); }
    /// What the subject choice and every retry set.
    void RestEffects() {
        hotEffect->hotIntensity = 1.0f;
        iceEffect->hotIntensity = 0.5f;
    }

    VQ_EXPOSE(ComponentInit, hotEffect, iceEffect, SetHotPackEffect, SetIcePackEffect)
};

/// Counts every frame whose acceleration strays far enough from its slow average; it never holds off.
class Acceleromneter : public Singleton<Acceleromneter> {
public:
    Event<> OnShake;
    float shakeDetectionThreshold = 2;  ///< g; squared on the first frame
    float accelerometerUpdateInterval = 1.0f / 60;
    float lowPassKernelWidthInSeconds = 1;

private:
    void start() override;
    void update() override;

    float lowPassFilterFactor = 1.0f / 60;
    Vec3 lowPassValue;

    VQ_EXPOSE(Acceleromneter, shakeDetectionThreshold)
};

/// The room's animator of lights, taken on the first frame: `MainLight` leads it to its main light, unless it stands
/// there already. Nothing in the lesson calls it; a control or an animation event of the scene may.
class Environments : public Singleton<Environments> {
public:
    Ref<Animator> animator;

    void MainLight();

private:
    void start() override;

    VQ_EXPOSE(Environments, MainLight)
};

/// Two labels, and a title that may hide.
class ThermoMeter : public Component {
public:
    void SetMaxMin(float min, float max, bool showTitle = true);
    void SetMin(float value);
    void SetMax(float value);

    VQ_EXPOSE(ThermoMeter)
};

enum class ThermoMeterType { All, Before, After };

class Models : public Singleton<Models> {
public:
    enum class ModelType { All, Hand, IcePack, Hot_InSide, Ice_InSide };

    Ref<Node> Hand, L_Hand, Hand_Ice, L_Hand_Ice, Hand_Hot_InSide, Hand_Ice_InSide;

    void ShowModel(ModelType type, bool show = true);

private:
    void wake() override;

    VQ_EXPOSE(Models)
};

class Logic : public Singleton<Logic> {
public:
    using Machine = state_machine::Kelt::Quorra::StateMachine<ContentStates>;

    Models::ModelType selectedModel = Models::ModelType::All;
    TempValue beforeHotpack{-9.8f, 37.2f}, afterHotpack{-9.8f, 55.1f};
    TempValue beforeIcepack{18.2f, 34.5f}, afterIcepack{-9.8f, 34.5f};
    Ref<Light> HotPack_After_HandLight, HotPack_After_MixedLight, HotPack_After_HotLight;
    Ref<Node> ice_Punch;
    bool isStartHotPack = false, isStartIcePack = false;
    float hotValue = ComponentInit::DEFAULT_EFFECT_VALUE, iceValue = ComponentInit::DEFAULT_EFFECT_VALUE;

    Shared<Machine> StateMachine() const { return stateMachine; }
    void StartHotPack() { isStartHotPack = true; }
    void StartIcePack();
    void Reset_HotPackLight();
    void Reset_IcePackLight() { iceValue = ComponentInit::DEFAULT_EFFECT_VALUE; }
    void Set_HotPackLight(float hand, float mixed, float hot);

private:
    void wake() override;
    void start() override;
    void physicsStep() override;
    /// The pack panel's After meter climbs, or falls, with the reaction.
    void followMeter(bool isHot, float value);

    Shared<Machine> stateMachine;
    Shared<TimerStream> punchStream;

    VQ_EXPOSE(Logic, beforeHotpack, afterHotpack, beforeIcepack, afterIcepack, HotPack_After_HandLight,
              HotPack_After_MixedLight, HotPack_After_HotLight, ice_Punch)
};

void changeState(ContentStates state);

/// Shows a container exactly while one of its children is shown.
void SetActiveIfActiveChildren(Ref<Node> container);

class UI_Canvas_Intro : public Singleton<UI_Canvas_Intro> {
public:
    Ref<Node> UI_Title, UI_Mode;

    /// Closes the intro and hands over to the gaze wiring.
    void Exit();

private:
    void wake() override;
    void start() override;

    VQ_EXPOSE(UI_Canvas_Intro, Exit)
};

/// A pack's panel: its prompt and its two meters.
class PackPanel : public Component {
public:
    Ref<ThermoMeter> UI_ThermoMeter_Before, UI_ThermoMeter_After;

    void ShowThermoMeter(ThermoMeterType type, bool show);

protected:
    /// Finds the meters, and hides them.
    void lookUpMeters();

private:
    void lateUpdate() override { SetActiveIfActiveChildren(node().find("UI_ThermoMeter")); }
};

class UI_Canvas : public Singleton<UI_Canvas, PackPanel> {
public:
    enum class BottomButtonType { All, Close, Retry, HotPack, IcePack, BeforeAndAfter };

    Ref<Node> UI_Title, UI_SubjectSelect, UI_HotPackStart, UI_HotPackShake, UI_CheckChanged, UI_IcePackStart,
        UI_IcePackShake;
    Ref<Button> Btn_Close, Btn_Retry, Btn_HotPack, Btn_IcePack, Btn_BeforeAndAfter;

    void ShowBottomButton(BottomButtonType type, bool show);
    void ApplicationExit();

private:
    void wake() override;
    void start() override { InitClosePanel(); }
    void lateUpdate() override;
    /// The buttons that work in whatever state shows them.
    void InitClosePanel();

    Ref<Node> _checkObj_OnHollinPlay, _checkObj_OnKessaPlay;

    VQ_EXPOSE(UI_Canvas, ApplicationExit)
};

class UI_Canvas_Sub : public Singleton<UI_Canvas_Sub> {
public:
    enum class BottomButtonType { All, Retry, Close };

    Ref<Node> UI_CheckChanged, UI_BottomBututon_Group;
    Ref<Button> Btn_Close, Btn_Retry, Btn_Other1, Btn_Other2, Btn_InSide, Btn_IceSelect;

    void ShowBottomButton(BottomButtonType type, bool show, int variant = 0);
    /// The exit stands at the side of the room's view, large enough to read from the back of the room; from nearer, in
    /// a pack's close view or inside it, where that side lies past the edge of an eye, it stands smaller above the
    /// readings, clear of the line of sight.
    void PlaceClose(bool near);

private:
    void wake() override;
    void start() override { InitBottomButton(); }
    /// The buttons that work in whatever state shows them; retry and the inside view are the states'.
    void InitBottomButton();

    Vec2 closeFar;
    Vec3 closeFarScale;

    VQ_EXPOSE(UI_Canvas_Sub)
};

class UI_Canvas_HotPack : public Singleton<UI_Canvas_HotPack, PackPanel> {
public:
    Ref<Node> UI_HotPackShake;

private:
    void wake() override {
        UI_HotPackShake = node().find("UI_HotPackShake");
        lookUpMeters();
    }

    VQ_EXPOSE(UI_Canvas_HotPack)
};

class UI_Canvas_IcePack : public Singleton<UI_Canvas_IcePack, PackPanel> {
public:
    Ref<Node> UI_IcePackShake;

private:
    void wake() override {
        UI_IcePackShake = node().find("UI_IcePackShake");
        lookUpMeters();
    }

    VQ_EXPOSE(UI_Canvas_IcePack)
};

class UI_Canvas_InSide : public Singleton<UI_Canvas_InSide> {
public:
    Ref<Node> UI_Result_Hot, UI_Result_Ice;

    void ShowResultHot(bool show) { UI_Result_Hot->setActive(show); }
    void ShowResultIce(bool show) { UI_Result_Ice->setActive(show); }

private:
    void wake() override;

    VQ_EXPOSE(UI_Canvas_InSide)
};

}  // namespace vq::app::m231001070
