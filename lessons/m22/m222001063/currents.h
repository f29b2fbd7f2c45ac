#pragma once

#include "frameworks/program_kit/narration.h"
#include "frameworks/program_kit/rig.h"

namespace vq::app::m222001063 {

using program_kit::Frax_IObjectEvent;
using program_kit::Frax_Naration;

class Frax_RubberDuck;
class Frax_QuestInteration;
class Frax_RandomQuest;
class Frax_Timer;

/// The content menu: the currents, the tide observation, the tide guide and the way out.
class Frax_SellectContents : public Component {
public:
    Ref<Frax_Naration> naration;
    Ref<Node> btnArr;
    List<Ref<Node>> guide_Tide;
    Ref<Node> fadeOBJ;

    void Button_MarineCurrents();
    void Button_Tide();
    void Button_GuideTide();
    /// The tidal flat, from the tide guide's last page.
    void Button_TidalFlat();
    void Button_Quit();

private:
    void wake() override;
    void start() override;
    Routine coChange(String scene, String line, bool stopsVoice);
    Routine coQuit();

    VQ_EXPOSE(Frax_SellectContents, naration, btnArr, guide_Tide, fadeOBJ, Button_MarineCurrents, Button_Tide,
              Button_GuideTide, Button_TidalFlat, Button_Quit)
};

/// The currents around the peninsula: the duck on three warm currents, the cold current and the meeting zone, then
/// the delivery game.
class Frax_MarineCurrents : public Component {
public:
    Ref<Frax_Naration> naration;
    Ref<Frax_RubberDuck> rubberDuck;
    Ref<Frax_QuestInteration> questInteraction;
    Ref<Node> coldCurrent, coldModel;
    Ref<TrailRenderer> coldTrail;
    float coldTime = 5;
    Ref<Frax_RandomQuest> quest;
    Ref<Frax_Timer> questTimer;  ///< the game's clock: it starts with each game and goes back with a reset
    int successNum = 0;
    int answer_ItemNum = 0, answer_CheckPointNum = 0;
    int sellect_ItemNum = 0, sellect_CheckPointNum = 0;
    List<Ref<Node>> questInteractionArr;
    Ref<Node> fadeOBJ, tutorial, questUI, button_Current;
    List<Ref<Node>> button_Follow, button_Quest, glow_QuestBtn, deliveryResultArr;
    Ref<Text> text_Number, text_Result;
    float shakePower = 0.3f;
    Ref<Node> requestForm, requestFormPos;
    Ref<Collider> requestFormColl;
    Ref<Node> barrierForm, formIcon;
    Ref<Node> followPanel;  ///< the card and heading behind the follow buttons: shown only while they are offered
    Ref<Node> button_Help;  ///< opens the tutorial during a game; put away with the result, back with the next game
    Tween questBtnTween;
    List<Vec3> firstPosFollowBtn;
    Vec3 firstPosCold, firstRotCold;
    int questNum = 0;
    List<bool> isClickArr;
    bool isSellectButton = true;

    void Button_FollowYellowSea();
    void Button_FollowEastKoreaCurrent();
    void Button_FollowKuroshio();
    void Button_SetStep_1();
    void Button_SetStep_2();
    void Button_Replay();
    void Button_Quit();
    void Button_ClickSound();
    void Func_StartFollow();
    void Func_SetMoveButton(int _num);
    void Func_ResetFollowBtn();
    void Func_ResetFollowButton();
    void Func_StartColdCurrent();
    void Func_ClickDuck();

    // The delivery game.
    void Button_StartQuest();
    void Button_UpRequestForm();
    void Button_FoldingRequestForm();
    void Button_SellectInteraction(int num);
    void Func_SetRandomQuest(int _itemNum, int _checkPointNum);
    void Func_CompleteDelivery() { run(coCompleteDelivery()); }
    void Func_TimeOut();

private:
    void wake() override;
    void start() override;
    Routine coOpening();
    Routine coReset(Callback<> done);
    Routine coQuit();
    Routine coHint();
    Routine coCompleteDelivery();
    void follow(int index);
    void endColdStage();
    static void click();

    /// Counts the cold-current stages: a narration of an ended stage does nothing.
    int coldStage_ = 0;
    int coldRun_ = 0;

    VQ_EXPOSE(Frax_MarineCurrents, naration, rubberDuck, questInteraction, coldCurrent, coldModel, coldTrail, coldTime,
              quest, questTimer, successNum, answer_ItemNum, answer_CheckPointNum, sellect_ItemNum,
              sellect_CheckPointNum, questInteractionArr, fadeOBJ, tutorial, questUI, button_Current, button_Follow,
              button_Quest, glow_QuestBtn, deliveryResultArr, text_Number, text_Result, shakePower, requestForm,
              requestFormPos, requestFormColl, barrierForm, formIcon, followPanel, button_Help, questNum,
              isSellectButton, Button_FollowYellowSea, Button_FollowEastKoreaCurrent, Button_FollowKuroshio,
              Button_SetStep_1, Button_SetStep_2, Button_Replay, Button_Quit, Button_ClickSound, Func_StartFollow,
              Func_SetMoveButton, Func_ResetFollowBtn, Func_StartColdCurrent, Func_ClickDuck, Button_StartQuest,
              Button_UpRequestForm, Button_FoldingRequestForm, Button_SellectInteraction, Func_SetRandomQuest,
              Func_CompleteDelivery, Func_TimeOut)
};

/// Sends each object of `obj` once along the points under the holder of the same number in `sea`, turned along its
/// way.
class Frax_Test : public Component {
public:
    List<Ref<Node>> obj, sea;
    float pathTime = 1;  ///< seconds for a whole path

private:
    void start() override;

    VQ_EXPOSE(Frax_Test, obj, sea, pathTime)
};

/// The duck that drifts along a warm current, lighting its markers; the pupil's gaze on it ends the ride.
class Frax_RubberDuck : public Component, public Frax_IObjectEvent {
public:
    Ref<Frax_MarineCurrents> marine;
    List<Ref<Node>> pathArr;
    List<float> pathTime;
    List<Ref<Node>> pathTestArr;
    List<Ref<Node>> text_WhereCurrent;
    Ref<Image> image_Landscaping;
    List<Ref<Node>> LandscapingPosArr;
    Vec3 firstPos;

    void Func_PathYellowSea();
    void Func_PathEastKoreaCurrent();
    void Func_PathKuroshio();
    void Func_GazeInteraction() override;
    void Func_ResetPos();
    void Func_ResetLandscaping();
    void Func_MoveLandscaping();
    void Func_GlowLandscaping();
    void Func_DiableArrow(int _num);

private:
    void start() override { firstPos = node().position(); }
    void onDestroy() override;
    /// Along the waypoints, showing each row's child of the waypoint reached.
    void ride(int current, const List<Vec3>& points, float seconds, bool speed, std::function<void(int)> at,
              Callback<> done);
    void showCaption(int index);
    void hideRows(int current);
    Routine coMoveLandscaping();

    RoutineHandle landscaping_;

    VQ_EXPOSE(Frax_RubberDuck, marine, pathArr, pathTime, pathTestArr, text_WhereCurrent, image_Landscaping,
              LandscapingPosArr, Func_PathYellowSea, Func_PathEastKoreaCurrent, Func_PathKuroshio, Func_GazeInteraction,
              Func_ResetPos, Func_ResetLandscaping, Func_MoveLandscaping, Func_GlowLandscaping, Func_DiableArrow)
};

/// A request's texts for one item: its line and one line for each destination.
struct QuestText {
    String questItemText;
    List<String> questTextArr;
    VQ_EXPOSE(QuestText, questItemText, questTextArr)
};

/// Draws the requests of the delivery game: an item and a destination not asked for before in this scene.
class Frax_RandomQuest : public Component {
public:
    Ref<Frax_MarineCurrents> manager;
    int itemNum = 0, checkPointNum = 0;
    Ref<Text> text_Item, text_CheckPoint;
    List<QuestText> questText;
    List<int> itemList, pointList;

    static constexpr int items = 5;
    static constexpr int destinations = 4;

    void Func_SetQuest();

private:
    static int draw(List<int>& used, int count);

    VQ_EXPOSE(Frax_RandomQuest, manager, itemNum, checkPointNum, text_Item, text_CheckPoint, questText, itemList,
              pointList, Func_SetQuest)
};

/// The carrier of the delivery game and its five legs.
class Frax_QuestInteration : public Component {
public:
    Ref<Frax_MarineCurrents> marine;
    List<Ref<Node>> objArr, buttonArr;
    Ref<Node> barrier;
    float pathTime = 4;
    List<Ref<Node>> pathYellowSeaArr, pathKoreaArr, pathKuroshioArr, pathGangNeungArr, pathJapanArr;
    Vec3 firstPos, firstRot;

    void Button_SellectCurret(int num);
    void Func_CompleteQuest();
    void Func_Reset();

private:
    void start() override;
    const List<Ref<Node>>& leg(int num) const;
    void arrowsOff(int num);
    void back();

    VQ_EXPOSE(Frax_QuestInteration, marine, objArr, buttonArr, barrier, pathTime, pathYellowSeaArr, pathKoreaArr,
              pathKuroshioArr, pathGangNeungArr, pathJapanArr, Button_SellectCurret, Func_CompleteQuest, Func_Reset)
};

/// The game's countdown: a slider that runs down over `limitTime` while a needle turns; at its end the game is over.
class Frax_Timer : public Component {
public:
    Ref<Frax_MarineCurrents> marine;
    float limitTime = 90;
    Ref<Slider> slider_Time;
    Ref<Node> pin;
    float speed = 2;  ///< degrees a physics step
    Tween moveSlider;
    RoutineHandle coMovePin;

    void Func_StartTimer();
    void Func_MovePin();
    void Func_MoveSlider();
    void Func_ResetTimer();

private:
    Routine coPin();
    void stopPin();

    VQ_EXPOSE(Frax_Timer, marine, limitTime, slider_Time, pin, speed, Func_StartTimer, Func_MovePin, Func_MoveSlider,
              Func_ResetTimer)
};

/// The delivery game's tutorial video: once it has played, the quest can start.
class Frax_CheckTutorial : public Component {
public:
    Ref<VideoPlayer> video;
    Ref<Node> button_StartQuest;

private:
    void start() override { run(coVideo()); }
    Routine coVideo();

    VQ_EXPOSE(Frax_CheckTutorial, video, button_StartQuest)
};

/// A narrated walk through the request form that rings its parts one after another.
class Frax_TutorialVideoFlow : public Component {
public:
    Ref<Frax_MarineCurrents> marine;
    Ref<Node> RequireBtn, currentBtn, RequireItem, RequireItem2;
    List<Ref<Node>> circle;
    Ref<program_kit::Frax_SoundManager> soundManager;
    int num = 0;

private:
    void start() override { run(coFirstHalf()); }
    Routine coFirstHalf();
    Routine coSecondHalf();
    /// One step: logs it, shows and hides, and plays the voice.
    void step(std::initializer_list<Ref<Node>> shown, std::initializer_list<Ref<Node>> hidden, const String& voice);
    Ref<Node> ring(int index) const { return index < circle.size() ? circle[index] : Ref<Node>(); }

    VQ_EXPOSE(Frax_TutorialVideoFlow, marine, RequireBtn, currentBtn, RequireItem, RequireItem2, circle, soundManager)
};

/// A hand on the screen that blinks between two poses and points at an object of the scene while it is enabled.
class Frax_ClickInducing : public Component {
public:
    Ref<Node> target;
    Ref<Node> handImage;
    List<Ref<Node>> hand;
    float changeTime = 0.5f;  ///< seconds a pose, real time
    Ref<Camera> mainCamera;
    RoutineHandle coSecondsClick;
    bool isEnable = false;

private:
    void wake() override { mainCamera = Camera::main(); }
    void onEnable() override;
    void onDisable() override;
    void physicsStep() override;
    Routine coBlink();

    int pose_ = 0;

    VQ_EXPOSE(Frax_ClickInducing, target, handImage, hand, changeTime, mainCamera)
};

}  // namespace vq::app::m222001063
