#pragma once

#include "common/ui/page_turn_book.h"
#include "engine/motion/animator.h"
#include "frameworks/program_kit/holders.h"
#include "frameworks/program_kit/narration.h"
#include "frameworks/program_kit/outline.h"
#include "frameworks/program_kit/rig.h"
#include "frameworks/stage_menu/tracking.h"

namespace vq::app::m222001064 {

using program_kit::Frax_AssetBundleManger;
using program_kit::Frax_Naration;
using program_kit::Frax_Outline;
using program_kit::Frax_PlayerController;

class Frax_EventTimerManager;
class Frax_SticQuizManager;

/// A stage's icon on the progress panel, which takes its cleared picture.
class Frax_ClearDoorSwap : public Component {
public:
    Shared<Texture> swapSprite;
    Ref<Image> target;

    void Func_ClearDoor() {
        if (target) target->setSprite(swapSprite);
    }

private:
    VQ_EXPOSE(Frax_ClearDoorSwap, swapSprite, target, Func_ClearDoor)
};

/// A character of the clock display: it cycles through its pictures while shown, and the man plays his time-out.
class Frax_TimerCharAnim : public Component {
public:
    bool isMan = false;
    float animTime = 0.2f, timeOutAnimTime = 0.2f;
    List<Shared<Texture>> swapSprite, timeOutImg;
    bool triger = false;

    void Func_TimeOut();

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    Routine Co_TimerImgAnim();
    Routine Co_TimeOutAnim();

    Ref<Image> targetImg;
    Vec3 startPos;
    RoutineHandle timerImgMove;

    VQ_EXPOSE(Frax_TimerCharAnim, isMan, animTime, timeOutAnimTime, swapSprite, timeOutImg, triger, Func_TimeOut)
};

/// A page of a page-turn book, turned by a swipe across it: leftwards from the right-hand part of the screen turns on,
/// rightwards from the left-hand part turns back. The thresholds are screen pixels, whatever the screen's size.
class Frax_Page : public UiComponent, public PointerDownHandler, public PointerUpHandler {
public:
    static constexpr float turnFromX = 1214;  ///< a forward swipe starts here or right of it, a backward one left
    static constexpr float swipeLength = 300;

    Ref<PageTurnBook> book;
    Vec2 touchDown, touchUp;
    float touchDownX = 0, touchUpX = 0;

    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void Func_PageCtrl();

private:
    VQ_EXPOSE(Frax_Page, book, touchDown, touchUp, touchDownX, touchUpX, Func_PageCtrl)
};

/// The opening of the heat lesson: one start button, then the lesson package and its play scene.
class Frax_Intro : public Component {
public:
    Ref<Image> fade;
    float fadeTime = 2;
    Shared<Package> assetBundle;
    Ref<Frax_AssetBundleManger> assetBundleManager;
    Ref<Button> startBtn;
    String _sceneName = "m222001064_#02.Play";

    void Button_ChoicePlatform();
    void Func_ChangeScene();

private:
    void start() override;
    Routine co_SceneChanged();

    VQ_EXPOSE(Frax_Intro, fade, fadeTime, assetBundleManager, startBtn, _sceneName, Button_ChoicePlatform,
              Func_ChangeScene)
};

/// The intro on the laboratory: a figure plays its animation, its exclamation mark pops away, and then it leaves its
/// stone and glides to its place.
class Frax_IntroMoveAnim : public Component {
public:
    float moveTime = 1;
    Ref<Node> introObj, moveTarget, stone, ExclamationMark;
    Ref<Animator> introAnim;
    RoutineHandle moveIntroAnim;

    void Func_MoveIntroAnim() { moveIntroAnim = run(Co_IntroAnumMove()); }
    Routine Co_IntroAnumMove();
    void Finc_IntroClear();
    /// Seconds the flow waits for the intro: the glide and the animation's current state.
    float Func_IntroLength();

private:
    void wake() override;
    Routine Co_Mark();

    VQ_EXPOSE(Frax_IntroMoveAnim, moveTime, introObj, moveTarget, stone, ExclamationMark, Func_MoveIntroAnim,
              Finc_IntroClear)
};

/// The lesson flow: the marker places the world, an intro and a start guide follow, and three stages are played
/// behind their doors, each against the stage clock.
class Frax_VolumeChange : public Component {
public:
    int mainStepNum = -1;
    Ref<Frax_IntroMoveAnim> intro;
    Ref<Frax_EventTimerManager> timerManager;
    Ref<Frax_SticQuizManager> sticManager;
    Ref<Node> makerFree;
    Ref<Frax_PlayerController> player;
    Ref<Frax_Naration> naration;
    Ref<stage_menu::ImageTargetControllerCustom> targetController;
    Ref<Node> map, map_Door, guideMarker;
    List<Ref<Node>> guideStart, guideBiMetal;
    Ref<Node> guideMoringstar, guideStic, guideEnd, guideTitle, sticPlayGuide, potalGuide, ClearDoor, nextStageAnim;
    List<Ref<Node>> doorArr, doorFrameArr, contentsGuideArr, objectArr, rightDoor, leftDoor, touchPanal, stepClearObj;
    Ref<Node> outturoAnim;
    List<bool> isAllEnd = {false, false, false};
    bool isPotalClick = true;
    int guideStartNum = 0, guideBiMetalNum = 0;
    Ref<Frax_AssetBundleManger> assetBundleManager;
    Ref<Button> reStartBtn;
    /// A restart lays the rod quiz out again.
    /// Whether the pupil's clicks and drags reach the lesson objects.
    bool isClickEnable = true;

    void Func_MarkerTracked();
    void Func_SetStartContents(int num);
    void Func_OpenDoor(int num);
    void Func_NextStage();
    void Btn_NextStage();
    void Func_StartGuide_MoringStar();
    void Func_StartGuide_Stic();
    void Func_StartGuide_BiMetal();
    void Button_NextGuide_Start();
    void Button_NextGuide_BiMetal();
    void Button_PreviousGuide_BiMetal();
    void Button_EndGuide_BiMetal();
    /// The close of the ball-and-ring (0) or rod (1) explanation.
    void Button_EndGuide(int stage);
    void Func_EndCheck();
    bool Func_IsFinish() const;
    void Btn_TimeOverRestart();
    void Btn_Restart(int stage);
    void Button_Replay();
    void Button_ContentsExit();
    void ButtonClick();
    void Func_DoorClear();
    void Func_ClearObjReset();
    void Func_TouchPanalReset();

private:
    void wake() override;
    void start() override;
    Routine coMarkerWatch();
    Routine coIntro();
    Routine coNextStage();
    Routine coOutro();
    Routine coRestart(int stage);
    Routine coReplay();
    Routine coNextStageAnim();
    Routine coDoorCollider(int num);
    void fadeTo(float alpha);
    void Func_SeeanRestart();
    void showTouchPanal(int stage);

    bool markerSeen_ = false;

    VQ_EXPOSE(Frax_VolumeChange, mainStepNum, intro, timerManager, sticManager, makerFree, naration, targetController,
              map, map_Door, guideMarker, guideStart, guideBiMetal, guideMoringstar, guideStic, guideEnd, guideTitle,
              sticPlayGuide, potalGuide, ClearDoor, nextStageAnim, doorArr, doorFrameArr, contentsGuideArr, objectArr,
              rightDoor, leftDoor, touchPanal, stepClearObj, outturoAnim, isAllEnd, isPotalClick, guideStartNum,
              guideBiMetalNum, reStartBtn, isClickEnable, Func_MarkerTracked, Func_SetStartContents, Func_OpenDoor,
              Func_NextStage, Btn_NextStage, Func_StartGuide_MoringStar, Func_StartGuide_Stic, Func_StartGuide_BiMetal,
              Button_NextGuide_Start, Button_NextGuide_BiMetal, Button_PreviousGuide_BiMetal, Button_EndGuide_BiMetal,
              Button_EndGuide, Func_EndCheck, Func_IsFinish, Btn_TimeOverRestart, Btn_Restart, Button_Replay,
              Button_ContentsExit, ButtonClick, Func_DoorClear, Func_ClearObjReset, Func_TouchPanalReset)
};

/// The stage clock: a stone travels along the clock display; when the time runs out the pupil is offered a restart,
/// and the next start shows the stage's hints.
class Frax_EventTimerManager : public Component {
public:
    Ref<Frax_VolumeChange> volumeChange;
    List<Ref<Frax_Outline>> hinObj;
    float timeLimit = 60;
    Ref<Node> restartPopUp, timerUI;
    Ref<Frax_TimerCharAnim> manUI, stoneUI;
    Ref<Node> stoneTarger;
    List<Ref<Node>> heatObj;  ///< the campfires' flames
    bool timerTriger = false, hintTriger = false, eventTriger = false;
    /// Called as the time runs out, before clicks are switched off (the tongs let go).
    Event<> timedOut;

    void Func_StartHintTimer();
    void Func_StopTimer();
    void Func_HeatObjOn();
    void Func_HinObjGlow(int index);
    void Func_HintOnjReset();
    void Func_ShowHint();

private:
    Routine coCount();
    Routine coHint();

    RoutineHandle timerStart;

    VQ_EXPOSE(Frax_EventTimerManager, volumeChange, hinObj, timeLimit, restartPopUp, timerUI, manUI, stoneUI,
              stoneTarger, heatObj, timerTriger, hintTriger, eventTriger, timedOut, Func_StartHintTimer, Func_StopTimer,
              Func_HeatObjOn, Func_HinObjGlow, Func_HintOnjReset, Func_ShowHint)
};

}  // namespace vq::app::m222001064
