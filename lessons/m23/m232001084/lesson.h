#pragma once

#include "frameworks/grade3_kit/roller_coaster.h"
#include "frameworks/manager_kit/sound.h"

enum class m232001084_ContentStates {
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

namespace vq::app::m232001084 {

using ContentStates = m232001084_ContentStates;
using grade3_kit::ButtonClickSoundExtension;
using grade3_kit::ComponentInit;
using grade3_kit::Singleton;
using grade3_kit::SoundManager;

class HeightAndMovementEnergyManager;

/// The lesson's machine writes no line; before each real change it leaves the new state's name in `Logic`.
struct StateNameLog {
    static void write(const String&, const String&) {}
    static void changing(const String& next);
};

/// The ride, the two rigs and the heights of the points.
class Logic : public Singleton<Logic> {
public:
    using Machine = state_machine::Quorra::StateMachine<ContentStates, StateNameLog>;

    enum class CameraMode { Intro = 0, RollerCoaster = 1 };
    enum class ExMode { On = 0, Off = 1 };
    using Area = grade3_kit::RideArea;
    enum class AreaPreset {
        Default,
        H_5_3_9,
        H_3_9_5,
        H_3_5_9,
        H_9_5_3,
        H_9_3_5,
        H_3_5_12,
        H_5_12_3,
        H_3_12_5,
        H_5_3_12,
        H_5_12_9,
        H_3_12_9,
        H_3_9_12,
        H_5_9_12,
        H_9_12_3,
        H_9_12_5,
        H_9_5_12,
        H_9_3_12,
    };

    static constexpr int maxHeight = grade3_kit::rideStartHeight;
    static constexpr int energyUnit = grade3_kit::rideEnergyUnit;
    static constexpr int courseCount = 18;
    /// The course laid out for a first hill above the lift, which has no preset.
    static constexpr const char* tooHighCourse = "Track_12";

    Ref<Node> IntroCamera, RollerCoaster;
    Map<Area, int> areaHeight;
    ExMode mode = ExMode::Off;
    List<Ref<Node>> TrackCources;
    Ref<Node> Course_Point;
    Ref<HeightAndMovementEnergyManager> trackCarManager;
    AreaPreset selectedAreaPreset = AreaPreset::Default;
    /// The name of the state last changed to; the first state leaves it empty.
    String currentState;

    Shared<Machine> StateMachine() const { return stateMachine; }
    CameraMode CurrentCameraMode() const { return currentCameraMode; }
    void CurrentCameraMode(CameraMode value);
    Ref<HeightAndMovementEnergyManager> TrackCar() const { return trackCarManager; }

    void ExpOn();
    void ExpOff();
    void RestartMission();
    void EXIT();

    int PotentialEnergy(Area area) const;
    int KineticEnergy(Area area) const;
    void SetAreaHeightFromPreset();
    void SetPresetFromAreaHeight();
    float GetLocationEnergy_SliderA() const;
    float GetLocationEnergy_SliderB() const;
    float GetLocationEnergy_SliderC() const;
    float GetMovementEnergy_SliderA() const;
    float GetMovementEnergy_SliderB() const;
    float GetMovementEnergy_SliderC() const;

    /// The heights of A, B and C of a course.
    static std::array<int, 3> PresetHeights(AreaPreset preset);
    /// Its course's name below `Course_Point`.
    static String CourseName(AreaPreset preset);

private:
    void wake() override;
    void start() override;
    void layOutCourse();
    void layOutCourse(const Ref<Node>& course);

    Shared<Machine> stateMachine;
    CameraMode currentCameraMode = CameraMode::Intro;

    VQ_EXPOSE(Logic, ExpOn, ExpOff, RestartMission, EXIT)
};

void changeState(ContentStates state);

/// Rides the cart along the course: the live bars follow its height, the bars are kept at the top of the lift, at A, B
/// and C and at the end, the cart waits at the top and at each point in the explanation mode, and a hill above the
/// start sends it back.
class HeightAndMovementEnergyManager : public Component {
public:
    Ref<ClipPlayer> UI_animation;
    Vec3 cartFistStartPostion;
    Quat cartFirstStartRotation;
    float heightHigh = 22, heightLow = 2;
    Ref<Node> mesureObject;
    Ref<RailTrack> trackPointStartA, trackPointStartB, trackPoint10, trackPointA, trackPointB, trackPointC,
        trackPointEnd;
    Ref<Node> EnergySlideBar, EnergySlideBar_A, EnergySlideBar_B, EnergySlideBar_C, EnergySlideBar_Start,
        EnergySlideBar_End, UI_ResultWindow, UI_TopLevel, UI_MissionFail, UI_ExpOnOff, UI_ExplainType1, UI_ExplainType2,
        UI_ExplainType3;
    Ref<Slider> positionEnergySlideBar, movementEnergySlideBar, positionEnergySlideBar_A, movementEnergySlideBar_A,
        positionEnergySlideBar_B, movementEnergySlideBar_B, positionEnergySlideBar_C, movementEnergySlideBar_C,
        positionEnergySlideBar_Start, movementEnergySlideBar_Start, positionEnergySlideBar_End,
        movementEnergySlideBar_End;
    Ref<RailCart> trackCart;
    Ref<RailTrack> prevTrack;
    bool isStarted = false, isA = false, isB = false, isC = false, isEnd = false, isResult = false;

    /// Takes the seven pieces of a course, in the order the cart rides them.
    void SetCourse(const Ref<Node>& course);
    void InitCart();
    void StartCart();
    void ExpSwitch();
    void ExpOn();
    void ExpOff();
    void OnTopLevel(bool isTop);
    void PlayVoiceAndUIAnimation(int point);
    void BackToMission();

    Routine Co_OnTopLevel(bool isTop);
    Routine Co_PlayVoiceAndUIAnimation(int point);
    Routine Co_Result();
    Routine Co_OnCartWhenBackward();

private:
    void wake() override;
    void update() override;
    void freeze(bool frozen);
    void updateLiveBars();
    Ref<Toggle> expToggle() const;

    VQ_EXPOSE(HeightAndMovementEnergyManager, heightHigh, heightLow, mesureObject, UI_animation, trackCart, InitCart,
              StartCart, ExpSwitch, ExpOn, ExpOff, OnTopLevel, BackToMission)
};

/// The design panel: the mission of the three points and the heights that the pupil gives them; a height taken by one
/// point is shown dimmed in the others.
class UI_MissionControl : public Singleton<UI_MissionControl, grade3_kit::HeightMissionPanel> {
public:
    using Area = Logic::Area;

    List<Ref<Text>> ui_missionTexts;
    std::array<const char*, 3> missionMsg = {": 위치 에너지 = 운동 에너지", ": 위치 에너지 > 운동 에너지",
                                             ": 위치 에너지 < 운동 에너지"};
    std::array<const char*, 3> missionMsg2 = {": 위치 에너지와 운동 에너지가 같도록 하세요.",
                                              ": 위치 에너지가 운동 에너지 보다 크도록 하세요.",
                                              ": 운동 에너지가 위치 에너지 보다 크도록 하세요."};
    std::array<std::array<int, 3>, 7> missionRandom = {
        {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    int currentMission = -1;

    UI_MissionControl() { marksTakenHeights = true; }

    int MissionCase(int point) const;
    String GetMissionString(int point) const { return missionMsg[MissionCase(point)]; }
    String GetMissionString2(int point) const { return missionMsg2[MissionCase(point)]; }

private:
    void wake() override;
    void onEnable() override;
    void heightChosen(Area area, int metres) override;

    VQ_EXPOSE(UI_MissionControl, currentMission)
};

class UI_Canvas_Intro : public Singleton<UI_Canvas_Intro> {
public:
    Ref<Node> UI_Title, UI_Select, UI_Mission, UI_MissionStart;

private:
    void wake() override;

    VQ_EXPOSE(UI_Canvas_Intro)
};

/// The panels fixed before the rider's eyes.
class UI_Canvas_RollerCoaster : public Singleton<UI_Canvas_RollerCoaster> {
public:
    Ref<Node> UI_Start, UI_Retry, UI_MissionResult, UI_Conception, UI_ExpEnd;

    static bool ResultCalc(int missionCase, int potential, int kinetic);
    void OnResult();

private:
    void wake() override;

    VQ_EXPOSE(UI_Canvas_RollerCoaster)
};

/// Four pages on the energy of the ride, each with its narration.
class UI_Conception : public Singleton<UI_Conception> {
public:
    bool isExampleMode = false;
    List<Ref<Node>> UI_Conception_page;
    Ref<Node> BottomButtons;
    bool isEnable = false;
    Ref<Button> Btn_Retry, Btn_OtherMission, Btn_BackResult;

    void SetMode(bool isExample);
    void SetEnable(bool enable);
    void SetPageActive(int index);

private:
    void wake() override;
    void wirePages();

    VQ_EXPOSE(UI_Conception, SetPageActive)
};

/// A hill's height on the course, sized to its distance from the eye: it reads alike from where the pupil chooses and
/// as the cart comes up to it, where it keeps its near size. Farther off it is put away, so that down the course the
/// next hills' heights, in a line with the view, do not stand on each other.
class HillLabel : public Component {
public:
    float scalePerMetre = 0.00105f;
    float nearScale = 0.012f;
    float farthest = 60;

private:
    void onEnable() override;
    void lateUpdate() override;

    VQ_EXPOSE(HillLabel, scalePerMetre, nearScale, farthest)
};

/// Turns its cloud a fixed step each frame.
class CloudAnimation : public Component {
public:
    Ref<Node> targetCloud;
    float Y_ADD = 0.02f;

private:
    void update() override;

    VQ_EXPOSE(CloudAnimation, targetCloud, Y_ADD)
};

/// The first screen: the fade from black and the choice between the viewer and the handheld view.
class VRManager : public Component {
public:
    enum class Playstyle { Joystic = 0, Gyro = 1, Cardboard = 2 };

    Ref<Image> fade;
    Ref<Node> MainGame, VRModeObject, EventSystem;
    Ref<ComponentInit> ComponentInit;
    Ref<Image> _fadeIMG;
    Ref<Node> loadTXT, ModePopup;
    List<Ref<Button>> modeButtons;
    Ref<Node> selectAnc;
    Playstyle playStyle = Playstyle::Gyro;

    void Set_Mode(Playstyle style);
    void Set_ModePopup(bool show);
    void ResetCameras();

    Routine Co_Start();
    Routine Set_VR();
    Routine Set_NotVR();

private:
    void start() override;
    /// Leaving the lesson gives the viewer back as the catalogue had it.
    void onDestroy() override;
    void playEffect();

    bool stereoWasOn_ = false;
    String deviceBefore_;

    VQ_EXPOSE(VRManager, fade, MainGame, VRModeObject, EventSystem, ComponentInit, _fadeIMG, loadTXT, ModePopup,
              modeButtons, selectAnc, Set_ModePopup)
};

}  // namespace vq::app::m232001084
