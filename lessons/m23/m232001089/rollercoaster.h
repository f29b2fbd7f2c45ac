#pragma once

// The roller coaster after the voyage home: the experience of the default course and the design of a course for a
// drawn mission, each ride played by its own clip while status panels follow the energies of the cart.
#include "frameworks/grade3_kit/roller_coaster.h"
#include "lessons/m23/m232001089/lesson.h"

enum class m232001089_ContentStates {
    MAIN_01,
    MAIN_02,
    MAIN_03,
    EXP_START,
    EXP_ING,
    EXP_END,
    DES_01,
    DES_02,
    DES_03,
    DES_04,
    DES_05,
};

namespace vq::app::m232001089 {

using ContentStates = m232001089_ContentStates;

/// The intro and ride rigs, the heights of the points with the six courses that carry them, and the flow of the
/// roller coaster.
class Logic : public grade3_kit::Singleton<Logic> {
public:
    using Machine = state_machine::Kelt::Quorra::StateMachine<ContentStates>;
    using Area = grade3_kit::RideArea;

    enum class CameraMode { Intro = 0, RollerCoaster = 1 };
    enum class AreaPreset { Default = 0, H_5_3_10 = 1, H_3_10_5 = 2, H_3_5_10 = 3, H_10_5_3 = 4, H_10_3_5 = 5 };

    static constexpr int maxHeight = grade3_kit::rideStartHeight;
    static constexpr int energyUnit = grade3_kit::rideEnergyUnit;
    static constexpr int presetCount = 6;

    Ref<Node> IntroCamera, RollerCoaster;
    Map<Area, int> areaHeight;
    Ref<Node> Course_Point;
    AreaPreset selectedAreaPreset = AreaPreset::Default;

    Shared<Machine> StateMachine() const { return stateMachine; }
    CameraMode CurrentCameraMode() const { return currentCameraMode; }
    void CurrentCameraMode(CameraMode value);

    int PotentialEnergy(Area area) const { return grade3_kit::potentialEnergy(areaHeight, area); }
    int KineticEnergy(Area area) const { return grade3_kit::kineticEnergy(areaHeight, area); }
    void SetAreaHeightFromPreset();
    /// The first preset with the chosen heights, tried in the order of the design's courses; with none it keeps the
    /// one it had.
    void SetPresetFromAreaHeight();

    /// The heights of A, B and C of a course.
    static std::array<int, 3> PresetHeights(AreaPreset preset);

private:
    void wake() override;
    void start() override;
    void showCourse();

    Shared<Machine> stateMachine;
    CameraMode currentCameraMode = CameraMode::Intro;

    VQ_EXPOSE(Logic, selectedAreaPreset)
};

void changeState(ContentStates state);

/// Plays the ride of the chosen course. The clips' events fill the status panels as the cart passes the start, A, B,
/// C and the end, and `AnimEnd` ends the ride.
class RollerCoasterAnimManager : public grade3_kit::Singleton<RollerCoasterAnimManager> {
public:
    Ref<Animator> animator;
    List<String> animationClipNames = {"00_Default", "01_5-3-10", "02_3-10-5", "03_3-5-10", "04_10-5-3", "05_10-3-5"};

    bool animationStop() const { return animationStop_; }
    /// Starts the clip of the chosen course and gives its length.
    float PlayAniamtion();
    /// Hides the point panels and puts the cart back before the next ride.
    void ResetAnimation();

    void EnterStart(float time);
    void EnterA(float time);
    void EnterB(float time);
    void EnterC(float time);
    void EnterEnd();
    void AnimEnd();

private:
    void wake() override;

    bool animationStop_ = true;

    VQ_EXPOSE(RollerCoasterAnimManager, animationClipNames, EnterStart, EnterA, EnterB, EnterC, EnterEnd, AnimEnd)
};

/// A status panel: the potential and kinetic energy of a point as two bars, each with its value on its handle.
class UI_EnergyStatus : public Component {
public:
    using Area = grade3_kit::RideArea;

    Ref<Slider> Slider_LocationEnergy;
    Ref<Text> Txt_LocationEnergyValue;
    Ref<Slider> Slider_MovementEnergy;
    Ref<Text> Txt_MovementEnergyValue;

    /// Both bars go from where they stand to the point's energies over `time`; 0 sets them at once.
    void ShowEnergy(Area area, float time = 0.2f);

private:
    void wake() override;
    void start() override;
    void tweenBar(const Ref<Slider>& bar, const Ref<Text>& text, float to, float time, Tween& running);

    Tween potentialTween_, kineticTween_;

    VQ_EXPOSE(UI_EnergyStatus)
};

/// The panels fixed before the rider's eyes: the cart's energies and those recorded at A, B and C.
class Static_UI_Canvas_Rollercoaster : public grade3_kit::Singleton<Static_UI_Canvas_Rollercoaster> {
public:
    Ref<class UI_EnergyStatus> UI_EnergyStatus, UI_EnergyStatusA, UI_EnergyStatusB, UI_EnergyStatusC;

private:
    void wake() override;

    VQ_EXPOSE(Static_UI_Canvas_Rollercoaster)
};

/// The design panel: only the heights of the three points.
class UI_MissionControl : public grade3_kit::Singleton<UI_MissionControl, grade3_kit::HeightMissionPanel> {
private:
    void heightChosen(grade3_kit::RideArea area, int metres) override;

    VQ_EXPOSE(UI_MissionControl)
};

class UI_Canvas_Intro : public grade3_kit::Singleton<UI_Canvas_Intro> {
public:
    Ref<Node> UI_Title, UI_Select, UI_Mission, UI_MissionStart;

private:
    void wake() override;

    VQ_EXPOSE(UI_Canvas_Intro)
};

/// The panels that ride with the cart.
class UI_Canvas_RollerCoaster : public grade3_kit::Singleton<UI_Canvas_RollerCoaster> {
public:
    Ref<Node> UI_Start, UI_Retry, UI_MissionResult;

private:
    void wake() override;

    VQ_EXPOSE(UI_Canvas_RollerCoaster)
};

}  // namespace vq::app::m232001089
