#pragma once

#include <mutex>
#include <queue>

#include "frameworks/grade3_kit/kit.h"

namespace vq::app::m231001076 {

using grade3_kit::Singleton;

/// The fall of a body from rest: one model unit is one metre.
struct Constants {
    static constexpr float G = 9.80665f;
    static constexpr float halfG = 4.903325f;
    static float GetFreefallDistance(float seconds) { return seconds * halfG * seconds; }
    static float GetFreefallDistance(int seconds) { return GetFreefallDistance(static_cast<float>(seconds)); }
};

/// Jobs for the frame loop, taken from any thread and run one after the other once a frame, in the order posted. It
/// also keeps the start time of the running fall.
class MainThread : public Component {
public:
    static Ref<MainThread> instance;
    float startTime = 0;

    static void AddJob(Callback<> job);
    /// Runs every queued job; one posted by a running job runs in the same drain.
    void Drain();

private:
    void wake() override;
    void update() override { Drain(); }

    std::mutex lock_;
    std::queue<Callback<>> jobs_;

    VQ_EXPOSE(MainThread, startTime)
};

/// Two fingers or the wheel bring the camera nearer or farther, one finger or the mouse slides it sideways.
class PinchAndZoom : public Component {
public:
    bool IsEnabled = false;
    Vec3 lastPosition;
    float MouseZoomSpeed = 45;
    float MouseDragSpeed = 0.1f;
    float TouchZoomSpeed = 1;
    float TouchDragSpeed = 0.1f;
    Ref<Node> cam;
    float zoomRangeMin = -250;
    float zoomRangeMax = -10;

    void Zoom(float deltaMagnitudeDiff, float speed);
    void Drag(Vec2 deltaMagnitudeDiff, float speed);

private:
    void update() override;
    bool overUi(int pointerId) const;

    VQ_EXPOSE(PinchAndZoom, IsEnabled, cam)
};

/// The pupil's distances for each of the first five seconds, one dropdown a row.
class MeasureTable : public Component {
public:
    List<Ref<Dropdown>> dropdowns;
    Ref<Button> confirmButton;
    String unit = " m";
    float allowable = 0.6f;
    bool IsDone = false;
    bool Result = false;
    List<Vec2> tableRange = {Vec2(4.5f, 5.5f), Vec2(13.7f, 15.7f), Vec2(23.5f, 25.5f), Vec2(33.3f, 35.3f),
                             Vec2(43.1f, 45.1f)};

    /// Empties the wrong rows; true when every row is right.
    bool CheckAnswer();
    void ResetTable();

private:
    void start() override;
    void update() override;
    void refreshConfirm();

    VQ_EXPOSE(MeasureTable, IsDone, Result, CheckAnswer, ResetTable)
};

/// The lesson's screens: panels by name, numbered notifications and quizzes, and the exit.
class UIManager : public Component {
public:
    Ref<Node> title, exitPanel, arMessage, replayButtons, graph, dropButtons, selectPanel;
    List<Ref<Node>> notifications, quizs;
    Ref<MeasureTable> measureTable;

    Callback<> OntitleClicked, OnReplayClicked, OnChangeViewClicked, OnNext1Clicked, OnDropButtonClicked,
        OnRestartClicked;
    Callback<int> OnSelectPanelObjectClicked;

    void ShowTitle();
    void HideAll();
    void ShowARMessage();
    void ShowMeasureTable(bool value);
    void ShowGraph(bool value) { setShown(graph, value); }
    void ShowDropButtons(bool value) { setShown(dropButtons, value); }
    void ShowSelectPanel(bool value) { setShown(selectPanel, value); }
    void ShowReplayButtons(bool value) { setShown(replayButtons, value); }
    void ShowNextButton(bool isActive);
    /// Shows the notification as long as its narration, or 3 s, or until its confirm button closes it.
    Task<> ShowNotification(int index);
    Task<bool> ShowQuiz(int index, int correctAnswer, bool playNarration);
    Task<bool> ShowQuiz(int index, List<int> correctAnswer, bool playNarration);
    void CheckQuit();
    void Quit();

private:
    void wake() override;
    static void setShown(const Ref<Node>& panel, bool value);
    static Ref<Button> confirmOf(const Ref<Node>& notification);
    void invoke(const Callback<>& callback) const;

    /// Each showing of a quiz its own answer, so a late tap of an earlier showing sets nothing.
    Shared<int> answer_;

    VQ_EXPOSE(UIManager, ShowTitle, HideAll, CheckQuit, Quit)
};

/// The tower with its ball, traces and bars, and the stage of bodies dropped side by side.
class ModelManager : public Component {
public:
    static constexpr float barWidth = 10;

    Ref<Node> ball, traceGroup, traceTextGroup, barGroup;
    List<Ref<Node>> traces, traceTexts, dropObjects;

    void HideAll();
    void ShowBG01(bool value);
    void ShowBG02(bool value);
    void OpenAllArms();
    void SetTracePosition(float height);
    void ShowTraces(int index, bool value);
    Task<> ShowBarsAsync(float height, float time);
    Task<> MaterialFadeIn(Ref<Renderer> target, float time);
    void ResetBG02();
    void ToggleBG02Objects(int index);
    void RearrangeBG02Objects();

private:
    void wake() override;
    void start() override;
    void lateUpdate() override;
    Ref<Node> stage(StringView name) const { return node().find(name); }

    VQ_EXPOSE(ModelManager, ball, OpenAllArms, ResetBG02, ToggleBG02Objects)
};

/// The lesson's flow: the title, the marker search, then the whole run as one task.
class GameManager : public Component {
public:
    static constexpr float FALL_HEIGHT = 150;

    Ref<UIManager> ui;
    Ref<ModelManager> modelManager;
    Ref<PinchAndZoom> zoom;
    Ref<Node> mainCam, model;
    List<Ref<Node>> cameraPosition;
    Ref<PictureTargetController> imageTarget;
    /// The camera of the marker search, and the one of the model once the marker has been seen.
    Ref<Camera> arCamera, gameCamera;
    bool isARSearching = false;
    bool isFirstPersonView = false;
    int progress = 0;

    void OnRecognized();
    Task<> RunAsync();
    void ResetAll();
    Task<> WaitNextButtonAsync();
    Task<> CameraMoveAsync(float startAt, float duration);
    void ChangeView();
    void ResetView();
    static void ResetBallPosition(const Ref<Node>& target, float height);
    Task<> ShowTracesAsync();
    Task<> PlayFreefallAsync();
    Task<> FreefallAsync(Ref<Node> target, float height);
    Task<> SoundPlayAsync(String soundName);

private:
    void start() override;
    void update() override;
    Routine fallJob(Ref<Node> target, float height, std::shared_ptr<bool> lifted);
    Routine cameraMoveJob(float duration);

    bool watchesMarker_ = true, watchesKey_ = true;
    float moveElapsed_ = 0, moveProgress_ = 0;

    VQ_EXPOSE(GameManager, mainCam, model, arCamera, gameCamera, isARSearching, isFirstPersonView, progress)
};

}  // namespace vq::app::m231001076
