#pragma once

#include "frameworks/grade3_kit/lesson_start.h"

enum class m231001075_ContentStates {
    MAIN_1_00_TITLE,
    MAIN_1_01,
    MAIN_1_02,
    MAIN_2_01,
    MAIN_3_01,
    MAIN_4_01,
    MAIN_4_01_STORAGE,
    MAIN_5_01,
};

namespace vq::app::m231001075 {

using ContentStates = m231001075_ContentStates;
using grade3_kit::ButtonClickSoundExtension;
using grade3_kit::ComponentInit;
using grade3_kit::Singleton;
using grade3_kit::SoundManager;
using grade3_kit::TimerStream;
using grade3_kit::VizoObjectRayReceiver;
using grade3_kit::AnimatorExtension::GetAnimatonLength;
/// The gaze ring: `Gaze_Total_Time` is its dwell.
using VRCircle = video_lobby::VR_GazeControl;

class ModelItem;

/// The four pieces of debris on their orbits.
class Model : public Singleton<Model> {
public:
    enum class Type { Vanguard = 1, Vespa = 2, Camera = 3, Gloves = 4 };

    List<Ref<ModelItem>> modelItems;
    Ref<Animator> animator;

    /// Hides what the robot has stored.
    void UpdateModelWithStroage();
    /// Where the orbit of that item stands in its cycle.
    float GetNormalizedTime(Type type);
    void RotateYAxisModels(float angle);

private:
    void start() override;

    VQ_EXPOSE(Model, UpdateModelWithStroage, RotateYAxisModels)
};

/// One piece of debris: its model on the orbit, its copy inside the robot, its blip on the radar.
class ModelItem : public Component {
public:
    enum class ShowItemType { RotateItem, CleanTarget };

    Ref<VizoObjectRayReceiver> rayReceiver;
    Event<> onPick;
    Ref<Node> radarItem, cleanTarget, rotateItem;
    Model::Type type = Model::Type::Vanguard;
    String detailSoundClipName;
    float speed = 0;

    void ShowItem(ShowItemType showType = ShowItemType::RotateItem);
    void HideItem();
    void PickItem();
    void OnReceiver(bool interactable = true) { rayReceiver->interactable = interactable; }

private:
    void start() override;
    void setRadar(bool enabled);

    VQ_EXPOSE(ModelItem, speed, PickItem, OnReceiver)
};

/// The robot before the camera: it looks along the view, picks what the gaze holds, analyses it and tries the catch
/// at the speed the pupil set.
class CleanerRobot : public Singleton<CleanerRobot> {
public:
    enum class State { Ready, FindTarget };

    static constexpr const char* targetDesc = "이동하는 물체를 화면 중심에 맞춰보세요";
    static constexpr const char* targetSelect = "대상이 포착되었습니다.";
    static constexpr const char* targetAnalyze = "대상을 분석합니다.";

    State state = State::Ready;
    float orgVRCircleTime = 2;
    Ref<ModelItem> selectedItem;
    Ref<Node> CleanSpace;
    float selectTime = 2, analyzeTime = 2;
    Ref<Animator> animator;

    void ChangeState(State next) { state = next; }
    float CurrentSpeed() const { return currentSpeed; }
    void CurrentSpeed(float value);
    bool IsSuccessClean() const { return selectedItem && selectedItem->speed == currentSpeed; }
    void OnPickItem();
    void CleanItem();

private:
    void start() override;
    void update() override;
    void select(Ref<ModelItem> item);
    void release();
    void resetCircle(float dwell);

    float currentSpeed = 0;
    Shared<TimerStream> stream;

    VQ_EXPOSE(CleanerRobot, selectTime, analyzeTime, OnPickItem, CleanItem)
};

/// Moves every blip with its item when the radar shows.
class RadarSyncAnim : public Component {
public:
    Ref<Animator> camAnim, vespaAnim, vanguardAnim, glovesAnim;

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(RadarSyncAnim)
};

/// The head-up panel fixed to the camera: description, radar, speed and the result banners.
class Static_UI_Canvas : public Singleton<Static_UI_Canvas> {
public:
    enum class SpaceModeType { Hide, Normal, CleanMode };

    Ref<Node> UI_SpaceMode, UI_Loading, UI_Perfect, UI_Failed, UI_StorageMove;
    Ref<Text> Txt_SpeedValue, UI_SpaceModeDescription;

    void ShowSpaceMode(SpaceModeType mode = SpaceModeType::Normal);
    void SetSpaceModeDesc(const String& text);
    void UpdateSpeedUI();

private:
    void wake() override;
    void start() override;

    VQ_EXPOSE(Static_UI_Canvas)
};

/// The item's detail, and the offer of the speed control and of the catch.
class PopupDetail : public Singleton<PopupDetail> {
public:
    enum class SpeedControl { Ready, SpeedUp, SpeedDown };

    Ref<Button> Btn_SpeedCheck, Btn_OtherMode, Btn_Storage, Btn_Close, Btn_SpeedControl, Btn_Touch;
    Ref<Node> UI_SpeedControl;

    bool CheckSpeed() const { return checkSpeed; }
    void CheckSpeed(bool value);
    SpeedControl ControlSpeed() const { return controlSpeed; }
    void ControlSpeed(SpeedControl value);
    void UpdateSpeedControlAndCatchButton();
    void ResetChecking();

private:
    void wake() override;
    void onEnable() override;
    void openSpeedControl();

    bool checkSpeed = false;
    SpeedControl controlSpeed = SpeedControl::Ready;

    VQ_EXPOSE(PopupDetail)
};

/// How the item moves: a sequence of pictures, or a graph of its speed.
class PopupSpeedCheck : public Singleton<PopupSpeedCheck> {
public:
    Ref<Button> Btn_SequenceImages, Btn_Graph, Btn_Close;

    void ShowSpeed();
    void ShowGraph();
    void DisableSpeedAndGraph();

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(PopupSpeedCheck)
};

class UI_Canvas : public Singleton<UI_Canvas> {
public:
    enum BottomButtons { None = 0, Quit = 1, Storage = 2, SpaceMode = 4 };

    Ref<Node> UI_Title, UI_Mission, UI_Popup_Storage, UI_Popup_Detail, UI_Popup_SpeedCheck, UI_MissionCompleted,
        UI_Briefing, UI_BottomButtons_Panel;
    Ref<Button> Btn_Quit, Btn_Storage, Btn_SpaceMode;

    void ShowBottomButtons(int buttons = None);
    void ShowStoragePopup(bool show = true);
    void ActiveIfChildActive(Ref<Node> object);
    void quit();

private:
    void wake() override;
    void start() override;

    VQ_EXPOSE(UI_Canvas, quit)
};

namespace UI_Canvas_Extension = grade3_kit::Canvas_UI_Extension;

class Space : public Singleton<Space> {
public:
    Ref<Animator> spaceGarbageAnimator;

private:
    void wake() override;

    VQ_EXPOSE(Space)
};

/// The lesson's machine announces nothing, on a runner of its own.
struct QuietLog {
    static void write(const String&, const String&) {}
    static constexpr const char* runnerName = "m231001075_Kelt.StateMachine.Runner";
};

class Logic : public Singleton<Logic> {
public:
    using Machine = state_machine::Quorra::StateMachine<ContentStates, QuietLog>;

    List<Model::Type> Storage;
    ContentStates currentContent = ContentStates::MAIN_1_00_TITLE;
    float rayDistance = 50;

    Shared<Machine> StateMachine() const { return stateMachine; }
    Ref<VRCircle> VRCircle() const { return vrCircle; }
    void SaveStorage(Model::Type type);

private:
    void wake() override;
    void start() override;
    void update() override;

    Shared<Machine> stateMachine;
    Ref<video_lobby::VR_GazeControl> vrCircle;

    VQ_EXPOSE(Logic, rayDistance)
};

void changeState(ContentStates state);

/// The kit's chooser of the view, whose mark is smaller in the viewer; the lesson starts with the briefing.
class vrmanager : public grade3_kit::ViewChooser {
public:
    vrmanager() { hmdGazeScale = 0.35f; }

private:
    void StartLesson() override;

    VQ_EXPOSE(vrmanager)
};

// The scene's small pieces.

class EarthRotation : public Component {
public:
    float speed = 0.1f;

private:
    void update() override;

    VQ_EXPOSE(EarthRotation, speed)
};

/// The kit's label that faces the camera.
class TextFace : public grade3_kit::FacingLabel {
    VQ_EXPOSE(TextFace)
};

/// Shows and hides its object every half second while enabled.
class TextWarning : public Component {
public:
    Ref<Node> TextObj;

    Routine Co_Update();

private:
    void onEnable() override { run(Co_Update()); }

    VQ_EXPOSE(TextWarning, TextObj)
};

class CanvasScript : public Component {
public:
    Ref<Node> C1, C2;

    void GetScreen();

    VQ_EXPOSE(CanvasScript, C1, C2, GetScreen)
};

class quitscript : public Component {
public:
    void Quit() { Application::quit(); }

    VQ_EXPOSE(quitscript, Quit)
};

class testscript : public Component {
public:
    void test() { logInfo("1"); }

    VQ_EXPOSE(testscript, test)
};

/// Scrolls the texture of its renderer.
class AnimatedUVs : public Component {
public:
    float speedY = 0.5f, speedx = 0, offsety = 0, offsetx = 0;
    Ref<MeshRenderer> rend;

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(AnimatedUVs, speedY, speedx)
};

class BillBoard : public Component {
    void update() override;

    VQ_EXPOSE(BillBoard)
};

/// Its image shows for two seconds after each activation.
class ObjectDisable : public Component {
public:
    Ref<Image> image;

    Routine StartWebCam();

private:
    void wake() override { image = node().get<Image>(); }
    void onEnable() override { run(StartWebCam()); }
    void onDisable() override {
        if (image) image->setEnabled(true);
    }

    VQ_EXPOSE(ObjectDisable)
};

class PortalCtrl : public Component {
public:
    List<Ref<Particles>> openParticle;

    void PortalOpen();

    VQ_EXPOSE(PortalCtrl, openParticle, PortalOpen)
};

}  // namespace vq::app::m231001075
