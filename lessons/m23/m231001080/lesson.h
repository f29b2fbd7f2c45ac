#pragma once

#include "frameworks/grade3_kit/kit.h"

namespace vq::app::m231001080 {

using grade3_kit::Singleton;

enum class ContentStates { INTRO, RECOGNITION, TUTORIAL, MISSION_01 };

class ImageTrackHandler;

/// Builds the lesson's machine.
class Logic : public Singleton<Logic> {
public:
    using Machine = state_machine::Kelt::Quorra::StateMachine<ContentStates>;

    Ref<m231001080::ImageTrackHandler> ImageTrackHandler;
    /// The session that looks for the marker.
    Ref<TrackingSession> imageTracker;

    virtual Shared<Machine> StateMachine() const { return stateMachine; }

private:
    void wake() override;
    void start() override { stateMachine = Machine::create(ContentStates::INTRO); }

    Shared<Machine> stateMachine;

    VQ_EXPOSE(Logic, ImageTrackHandler, imageTracker)
};

class ImageTrackHandler : public grade3_kit::ImageTrackHandler {
protected:
    bool OnTracked(Ref<PictureTargetController> controller) override;

private:
    VQ_EXPOSE(ImageTrackHandler)
};

/// The canvas's panels, found by name among its children, and its exit.
class UI_Canvas : public Singleton<UI_Canvas> {
public:
    Ref<Node> UI_Title, UI_NotificationPanel, Btn_ScreenCapture, Btn_Close;
    Ref<Node> UI_NotificationPanel1, UI_NotificationPanel2, UI_NotificationPanel3, UI_NotificationPanel4,
        UI_NotificationPanel5, UI_NotificationPanel6, UI_NotificationPanel7, UI_NotificationPanel8,
        UI_NotificationPanel9;
    Ref<Node> UI_Thyroid, UI_Body, UI_Thyroid_Effect, UI_Run_Hot, UI_Run_Ice, UI_Tutorial, Img_Tutorial_1,
        Img_Tutorial_2;

    static void Quit();
    /// The direct child of that name.
    Ref<Node> child(StringView name) const;
    void HideAll();

private:
    void wake() override;

    VQ_EXPOSE(UI_Canvas, UI_Thyroid, UI_Body, UI_Thyroid_Effect, UI_Run_Hot, UI_Run_Ice, UI_Tutorial, Img_Tutorial_1,
              Img_Tutorial_2)
};

/// The run's countdown, and the bubble panel's: the kit's countdown as it comes.
class UI_Timer : public grade3_kit::Countdown {
    VQ_EXPOSE(UI_Timer)
};

/// The track left to run, as a slider that empties towards the finish.
class UI_Progress : public Component {
public:
    Ref<Slider> slider;

    void SetValue(float value);

private:
    void wake() override;

    VQ_EXPOSE(UI_Progress, slider)
};

/// The runner: forward along the track, sideways between three lanes.
class Player : public Singleton<Player> {
public:
    static constexpr float NORMAL_SPEED = 5.55f, SLOW_SPEED = 3.0f, LINE_SPACE = 1.35f;

    float moveTo = 0;
    bool isActive = false, canMove = false;
    Ref<Animator> animator;
    Ref<Node> PlayerObject;
    int lineNow = 1;
    float lineChangeSpeed = 20;

    float Speed() const { return speed; }
    float Position() const { return node().position().z; }
    void SetSpeed(float value) { speed = value; }
    void MoveLeft();
    void MoveRight();
    void MoveLineTo(int line);
    void SetActive(bool ison) { isActive = canMove = ison; }
    void RunNormal();
    void RunHot();
    void RunCold();
    void Run();
    void Stop();
    void Pause(bool isPause) { speed = isPause ? 0 : NORMAL_SPEED; }
    void Reset();

private:
    void wake() override;
    void update() override;
    void SetTint(Color color);
    void RunSlow(Color tint);
    void Trigger(const String& name);

    float speed = NORMAL_SPEED;
    std::optional<bool> wasActive;
    bool skippedFirstStop = false;

    VQ_EXPOSE(Player, lineChangeSpeed, MoveLeft, MoveRight, MoveLineTo)
};

/// Hands the runner's trigger overlaps to the run controller.
class PlayerTriggerRelay : public Component, public TriggerHandler {
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    VQ_EXPOSE(PlayerTriggerRelay)
};

/// A new track for each run: a start, alternating hot and cold zones with pieces between, an end.
class RandomTrack : public Component {
public:
    int levelLength = 5;
    Ref<Node> hotZone, coldZone;
    List<Ref<Node>> startTracks, inbetweenTracks, hotTracks, coldTracks, EndTrack;

    /// The z of the end piece.
    float GenerateTracks();

private:
    void start() override;
    void Place(const List<Ref<Node>>& pieces, float z);

    VQ_EXPOSE(RandomTrack, levelLength, hotZone, coldZone, startTracks, inbetweenTracks, hotTracks, coldTracks,
              EndTrack)
};

/// Bends the world away from the view through the shaders' "_Curvature".
class CurvedWorld : public Component {
public:
    Vec3 Curvature = Vec3(0, 0.0005f, 0);
    int CurvatureID = 0;

private:
    void onEnable() override;
    void update() override;

    VQ_EXPOSE(CurvedWorld, Curvature)
};

class UI_Thermometer;
class UI_QuizPanel;

/// One run of the game.
class GameManager : public Singleton<GameManager> {
public:
    enum class IN_ZONE { NONE, RUN, HOT, COLD };

    Ref<UI_Canvas> uI_Canvas;
    Ref<UI_Timer> timer;
    Ref<UI_Progress> progressBar;
    Ref<UI_QuizPanel> quizPanel;
    Ref<RandomTrack> randomTrack;
    Ref<Node> models, bgGroup, bgTutorialGroup, zoneGroup;
    Ref<m231001080::Player> player;
    Ref<UI_Thermometer> uI_Thermometer;
    int numberOfZones = 5;
    float trackLength = 243;
    bool isPaused = false;
    bool isTutorial = false;
    IN_ZONE inZone = IN_ZONE::NONE;
    Ref<Node> tutorialItem, tutorialZone;
    Callback<> tutorialReplace;

    Ref<Node> LastZone() const { return lastZone; }

    void Reset();
    void GamePlay();
    void Pause(bool isPause);
    void GameOver(int reason);
    void Recover(int reason);
    void GameEnd();
    void RemoveTutorialObjects();

    void OnEnter(const Ref<Node>& other);
    void OnExit(const Ref<Node>& other);

private:
    void wake() override;
    void start() override;
    void update() override;
    void RunNormal();
    void RunHot();
    void RunCold();
    void RunInZone(IN_ZONE zone);
    void MissionSuccess();
    void UpdateProgressBar(float percent);
    float PlayerPosToPercent(float position) const { return position / trackLength; }
    void Swipe();

    Ref<Node> lastZone;
    std::optional<float> lastZ;
    std::optional<Vec2> pressedAt;

    VQ_EXPOSE(GameManager, uI_Canvas, uI_Thermometer, numberOfZones, tutorialItem, tutorialZone, Reset, GamePlay,
              GameEnd)
};

/// The body's temperature, pushed by the zones and pulled back to its set point.
class TempCalculator {
public:
    static constexpr float DEFAULT_BODYTEMP = 36.5f, RUN_BODYTEMP = 36.9f;
    float heatDamage = 0.2f;
    float offset = 0;
    float recoverPerSecond = 0.05f;
    bool IsRegulationOn = false;
    GameManager::IN_ZONE nowZone = GameManager::IN_ZONE::NONE;
    float BodyTemp = DEFAULT_BODYTEMP;
    bool IsActive = false;

    void SetZone(GameManager::IN_ZONE zone);
    void SetActive(bool ison) { IsActive = ison; }
    void ResetBodyTemp() { BodyTemp = DEFAULT_BODYTEMP; }
    void Reset();
    /// One frame of `dt` seconds.
    void CalcSimpleTemp(float dt);
};

class BubbleManager;

/// The thermometer: the value as text and as a bar, and the panel when it leaves the normal range.
class UI_Thermometer : public Component {
public:
    static constexpr float DEFAULT_BODYTEMP = 36.5f, BODYTEMP_MAX = 37.5f, BODYTEMP_MIN = 35.9f;
    static constexpr const char* hotColor = "ff4a66";
    static constexpr const char* coldColor = "51bbff";

    float maxDisplayTemp = 38, minDisplayTemp = 35;
    Ref<Text> text;
    Ref<Image> bar;
    TempCalculator tempCalculator;
    Ref<m231001080::BubbleManager> bubbleManager;

    void SetTemp(float value);

private:
    void start() override;
    void update() override;

    std::optional<float> seen;

    VQ_EXPOSE(UI_Thermometer, maxDisplayTemp, minDisplayTemp, text, bar, bubbleManager, SetTemp)
};

/// One of the body's responses, turned on by a tap.
class Bubble : public Component {
public:
    bool whenHot = false;
    Ref<Button> button;

    bool IsOn() const { return isOn; }
    String Label() const;
    void ToogleOn();
    void Toogle();
    void Clear();

private:
    void start() override;
    void Paint();

    bool isOn = false;

    VQ_EXPOSE(Bubble, whenHot, ToogleOn)
};

/// The panel of the body's responses to a body that is too hot or too cold.
class BubbleManager : public Component {
public:
    Ref<UI_Timer> timer;
    bool isHot = true;
    List<Ref<Bubble>> bubbles;
    bool isCompliteing = false, isRearranging = false;
    Ref<Node> UI_Hot, UI_Ice;
    List<Vec3> bubblePos;

    void Show(GameManager::IN_ZONE zone = GameManager::IN_ZONE::HOT);

private:
    void start() override;
    void update() override;
    void Shuffle_Bubble();
    void Clear();
    void Rearrange();
    void TimeOut();
    void Complete();
    bool started = false;
    std::optional<bool> wrongSeen;

    VQ_EXPOSE(BubbleManager, UI_Hot, UI_Ice)
};

/// A true-or-false question.
struct Quiz {
    String Text;
    bool Answer = false;
    String Description;
    int quizId = 0;
    bool IsCorrect(bool answer) const { return answer == Answer; }
};

/// The bonus quiz that can recover a failed run.
class UI_QuizPanel : public Component {
public:
    enum class FailReason { TIMEOVER, OVERHEAT };
    static constexpr const char* rightBgColor = "#EFF9FF";
    static constexpr const char* wrongBgColor = "#FFF6F7";
    static constexpr const char* rightFontColor = "#51bbff";
    static constexpr const char* wrongFontColor = "#ff4a66";

    int index = 0;
    List<Quiz> quizs;
    FailReason lastReason = FailReason::TIMEOVER;
    Ref<Node> missionFailWindow, quizWindow, quizSuccessWindow, quizFailWindow;
    String missionFailReasonOverheat = "선수의 체온이 정상 범위를 넘었습니다.\n퀴즈를 풀어 회복하시겠습니까?";
    String missionFailReasonTimeover = "제한 시간이 초과되었습니다.\n퀴즈를 풀어 10초를 추가하시겠습니까?";
    String missionFailReasonOverheatLast = "선수의 체온이 정상 범위를 넘었습니다.\n처음부터 다시 시작하세요.";
    String missionFailReasonTimeoverLast = "제한 시간이 초과되었습니다.\n처음부터 다시 시작하세요.";
    Callback<FailReason> QuizResult;

    void Show(FailReason reason);
    void Reset();
    void DbugTestQuiz() { Show(FailReason::OVERHEAT); }

private:
    void wake() override;
    void NextQuiz();
    void Answer(bool userAnswer);
    void QuizCorrect();
    void QuizWrong();
    void Restart();

    Ref<Text> missionFailReason, quizQuestion, resultTitle, resultDescription, quizFailText;
    Ref<Node> buttonGroup, answerGroup, resultIconOBlue, resultIconORed, resultIconXBlue, resultIconXRed, quizButton,
        quizFailNextButton;
    Ref<Image> resultBg;
    Ref<Button> ResultOKButton;

    VQ_EXPOSE(UI_QuizPanel, missionFailWindow, quizWindow, quizSuccessWindow, quizFailWindow, missionFailReasonOverheat,
              missionFailReasonTimeover, missionFailReasonOverheatLast, missionFailReasonTimeoverLast, DbugTestQuiz)
};

/// What happened during the run, and where along the track.
class UI_Log : public Singleton<UI_Log> {
public:
    struct Log {
        float zValue = 0;
        String logString;
    };
    Ref<Text> logText;
    List<Log> logs;

    void Add(const String& value);
    void Reset();

private:
    void start() override { Reset(); }

    VQ_EXPOSE(UI_Log, logText)
};

/// Replays the run: a marker sweeps the line and each event pops up where it happened.
class UI_Graph : public Singleton<UI_Graph> {
public:
    Ref<Node> hotZone, coldZone, hotWater, hotpack, coldWater, fan, whenHot, whenCold, whenQuiz;
    float playtime = 5;
    Ref<Node> drawingPoint, playerIcon;

    void DrawGraph(const List<UI_Log::Log>& logs);

private:
    void start() override;
    void update() override;
    Ref<Node> LogToIcon(const String& value) const;
    static float GetPercentOfTrackLength(float trackLength, float zValue);
    static float GetLocalPointOfPercent(float value) { return -900 + 1800 * value; }
    static float ZValueToLocalPoint(float trackLength, float zValue) {
        return GetLocalPointOfPercent(GetPercentOfTrackLength(trackLength, zValue));
    }

    struct Pending {
        Ref<Node> icon;
        bool shown = false;
    };
    List<Pending> pending;
    Ref<Node> spawner;

    VQ_EXPOSE(UI_Graph, hotZone, coldZone, hotWater, hotpack, coldWater, fan, whenHot, whenCold, whenQuiz, playtime,
              drawingPoint, playerIcon)
};

namespace Canvas_UI_Extension = grade3_kit::Canvas_UI_Extension;

}  // namespace vq::app::m231001080
