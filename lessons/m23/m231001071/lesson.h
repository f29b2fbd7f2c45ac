#pragma once

// The climb through the atmosphere: an astronaut, whose body carries the camera, rises from the ground through the four
// layers to the space station at 400 km. The Earth's animator plays the climb a stretch at a time, the head-up panel
// follows the height with its gauges, labels and the outside temperature, and six things met on the way wait for the
// pupil's check.
#include "frameworks/grade3_kit/vr_kit.h"
#include "frameworks/manager_kit/program.h"

namespace vq::app::m231001071 {

using grade3_kit::ButtonClickSoundExtension;
using grade3_kit::Singleton;
using grade3_kit::SoundManager;
using grade3_kit::TimerStream;

enum class ContentStates {
    INTRO_1_00,
    INTRO_1_01,
    INTRO_1_02,
    INTRO_1_03,
    TROPO_1_01,
    TROPO_1_01_2,
    TROPO_1_02,
    STRATO_1_01,
    STRATO_1_01_2,
    STRATO_1_02,
    STRATO_1_03,
    MESO_1_01,
    MESO_1_01_2,
    MESO_1_02,
    MESO_1_03,
    THERMO_1_01,
    THERMO_1_02,
    THERMO_1_02_2,
    THERMO_1_03,
    END_1_01,
    END_1_02,
    END_1_03,
};

/// A band of heights, both ends included, with what the climb does to the outside temperature inside it and where the
/// gauges stand at its ends.
struct TemperatureDB {
    int minHeight = 0, maxHeight = 0;  ///< km
    float unitOuterTemp = 0;           ///< degrees for each new height inside the band
    float minOuterTemp = 0, maxOuterTemp = 0;
    float gazeuiAmountMin = 0, gazeuiAmountMax = 0;

    VQ_EXPOSE(TemperatureDB, minHeight, maxHeight, unitOuterTemp, minOuterTemp, maxOuterTemp, gazeuiAmountMin,
              gazeuiAmountMax)
};

/// The first band of the logic's table that holds the height; all zero when none does.
TemperatureDB bandOf(int height);

/// An integer that tells its listeners its value when they subscribe and on every change.
class ReactiveHeight {
public:
    int value() const { return value_; }
    void set(int value);
    void subscribe(Callback<int> listener);

private:
    int value_ = 0;
    Event<int> changed_;
};

/// The head-up panel of the space mode: the height and its gauges, the band's label and, on the same object, the
/// temperature that follows the height.
class UI_SpaceMode : public Singleton<UI_SpaceMode> {
public:
    Ref<Slider> slider_currentHeight, Slider_Atmospheric;
    Ref<Text> slider_currentHeight_Text, TemperatureValueText;
    int tween_id = 0;

    /// Rises to `value` km over `time` seconds; a climb that is still running goes on, and the higher one wins.
    void ChangeHeight(int value, float time, Callback<> onComplete = {});
    ReactiveHeight& CurrentHeight() { return currentHeight; }
    float KMUnitTime() const { return kmUnitTime; }
    void setKMUnitTime(float seconds) { kmUnitTime = seconds; }
    /// Back to 0 km, with empty gauges.
    void Initailize();
    void ChangeTitle();

private:
    void wake() override;
    void onHeight(int height);

    ReactiveHeight currentHeight;
    float kmUnitTime = 0;

    VQ_EXPOSE(UI_SpaceMode, Initailize, ChangeTitle)
};

/// The outside temperature: one band step for each new height, spread over the seconds that one km takes.
class TemperatureHandler : public Singleton<TemperatureHandler> {
public:
    int outer_id = 0;

    float CurrentOuterTmp() const { return currentOuterTmp; }
    void SetCurrentOuterTmp(float value);
    void ChangeOuterTempurature(float value, float time, Callback<> onComplete = {});
    /// Back to 15 degrees; the frost keeps its last look.
    void Initialize();

private:
    void start() override;
    void onHeight(int height);

    float currentOuterTmp = 15;

    VQ_EXPOSE(TemperatureHandler, Initialize)
};

/// Frost that grows over the camera's picture from the edges while the air outside is colder than -10 degrees.
class MobileFrost : public Component, public ImageEffect {
public:
    float Vignette = 1;
    float Transparency = 1;
    Shared<Texture> frost;
    Shared<Texture> normal;
    Shared<Material> material;

    /// What a temperature makes of the frost.
    void follow(float temperature);

private:
    void onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

    VQ_EXPOSE(MobileFrost, Vignette, Transparency, frost, normal, material)
};

/// The lesson's wiring, made on its first frame; the viewer stays as the index left it.
class ComponentInit : public Singleton<ComponentInit, grade3_kit::ComponentInit> {
private:
    void start() override;

    VQ_EXPOSE(ComponentInit)
};

class Logic : public Singleton<Logic> {
public:
    using Machine = state_machine::Kelt::Quorra::StateMachine<ContentStates>;

    List<TemperatureDB> temperatureDb;

    Shared<Machine> StateMachine() const { return stateMachine; }
    /// Holds a sequence of timed steps while it runs.
    static Shared<TimerStream> keep(Shared<TimerStream> stream);

private:
    void wake() override;
    void start() override;
    void update() override;

    Shared<Machine> stateMachine;
    List<Shared<TimerStream>> streams_;
    ContentStates logged_ = ContentStates::END_1_03;
    bool hasLogged_ = false;

    VQ_EXPOSE(Logic, temperatureDb)
};

/// The Earth model whose animator plays the climb.
class Earth : public Singleton<Earth> {
public:
    Ref<Animator> animator;
    Ref<Node> RedAlert;

    void Trigger(const String& name) { animator->setTrigger(name); }
    void Pause() { animator->speed = 0; }
    void Resume() { animator->speed = 1; }
    /// Seconds of the climb's clip; 0 without it.
    float Length(const String& clip) { return animator->clipLength(clip); }

private:
    void wake() override;

    VQ_EXPOSE(Earth, RedAlert)
};

/// The panels that the astronaut's camera holder carries.
class UI_Canvas : public Singleton<UI_Canvas> {
public:
    Ref<Node> UI_Title, UI_Mission, UI_MissionFail, UI_Start, UI_EndGraph, UI_MissionComplete, UI_RedAlert, UI_Ozone,
        UI_Cloud, UI_Balloon, UI_Plane, UI_Meteor, UI_Aurora;
    Ref<Text> Txt_WaterProof, Txt_TemperatureUp, Txt_TemperatureDown, Txt_UV, Txt_Light;
    int currentLayerIndex = 0;

    /// Marks the layer reached, 1 to 4, and shows its checklist.
    void SetEventAndLayerUI(int index);
    /// Turns an event of the current layer's checklist green.
    void SetEventUIGreen(int index);
    void Retry();
    void QuitApplication();

private:
    void wake() override;
    void start() override;

    VQ_EXPOSE(UI_Canvas, SetEventAndLayerUI, SetEventUIGreen, Retry, QuitApplication)
};

/// The canvas fixed to the main camera: the head-up panel and the countdown.
class Static_UI_Canvas : public Singleton<Static_UI_Canvas> {
public:
    Ref<UI_SpaceMode> UI_SpaceMode;
    Ref<Node> UI_Countdown;

private:
    void wake() override;

    VQ_EXPOSE(Static_UI_Canvas)
};

/// A quit button for the scene.
class AppQuitBtn : public Component {
public:
    void AppQuit();

    VQ_EXPOSE(AppQuitBtn, AppQuit)
};

namespace Canvas_UI_Extension = grade3_kit::Canvas_UI_Extension;

}  // namespace vq::app::m231001071
