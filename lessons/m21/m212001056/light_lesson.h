#pragma once

#include "frameworks/program_kit/narration.h"
#include "frameworks/program_kit/sliding_menu.h"
#include "frameworks/program_kit/videos.h"
#include "frameworks/safety_kit/interaction.h"
#include "frameworks/safety_kit/manager_sound.h"
#include "frameworks/stage_menu/tracking.h"

namespace vq::app::m212001056 {

using program_kit::Frax_Naration;
using program_kit::Frax_WaitVideoPlayer;
using safety_kit::Type_AudioClip;

/// The lesson's main object, reached from anywhere; a scene without one gets one on an object of the class's full
/// name. Once the application quits it is empty.
template <class T>
using Frax_MonoSingleton =
    UniqueComponent<T, SingletonRules{
                           .home = "{path}", .reuseHome = true, .reportSeveral = true, .emptyWhenQuitting = true}>;

class Frax_FirstStepManager;
class Frax_LightTest;
class Frax_QuizManager;
class Frax_Touch;

/// The buttons' way to the scene's play-list sound manager.
class SetSounds : public Component {
public:
    bool isCover = false;
    Ref<Frax_Touch> touch;

    void Func_SetSoundEf(int _Num);
    /// Stops the narration that speaks, then plays narration `_narNum`.
    void Func_SetSoundNar(int _narNum);
    void Btn_StopNar();

    VQ_EXPOSE(SetSounds, isCover, touch, Func_SetSoundEf, Func_SetSoundNar, Btn_StopNar)
};

/// The first scene: a fade in, three menu buttons and the way into the play scene.
class Frax_Intro : public Component {
public:
    Ref<SetSounds> sound;
    Ref<Image> fadeImg;
    Ref<Node> loadingTextObject;
    Shared<Package> assetBundle;
    String _sceneName = "m212001056_#_1.Play";

    void Button_Think() { run(coClick()); }
    void Button_Experience() { run(coClick()); }
    void Button_Outro() { run(coClick()); }
    void Button_NextScene();
    void Func_FadeIn() { tween::fade(fadeImg, 0, 0.5f); }
    void Func_FadeOut() { tween::fade(fadeImg, 1, 0.5f); }
    void Func_ChangeScene() { run(coChangeScene()); }

private:
    void start() override { Func_FadeIn(); }
    Routine coClick();
    Routine coFade(float duration, Callback<> end);
    Routine coChangeScene();

    VQ_EXPOSE(Frax_Intro, sound, fadeImg, loadingTextObject, _sceneName, Button_Think, Button_Experience, Button_Outro,
              Button_NextScene, Func_FadeIn, Func_FadeOut, Func_ChangeScene)
};

/// The spine of the play scene: the first tracking, the room's darkening and relighting, the room-light switch, the
/// main step's start and the ways out.
class Frax_MainManager : public Frax_MonoSingleton<Frax_MainManager> {
public:
    Ref<Frax_FirstStepManager> firstStepManager;
    int stepNum = 0;
    bool prevTrackedState = false;
    Ref<Frax_LightTest> lightSet;
    Ref<SetSounds> sound;
    Ref<Frax_Naration> naration;
    Ref<Light> directionLight;
    Ref<Node> balloon, livingRoom, clearLivingRoom, stepBar, contentObject, markerParent, markerFreeParent, tutoTitle,
        markerGuideObj, tuto_0, tuto_1, tuto_2, slidingMenu_Learning, mainLight, mainStepTutoBoard;
    Ref<stage_menu::ImageTargetControllerCustom> arTarget;
    Ref<Node> panal_Quiz, btn_Light, btn_Accept, img_LightBG;
    Ref<Image> img_Light;
    bool isFirstTracked = false;
    Ref<Frax_QuizManager> quiz;
    Ref<Node> mainTitle, lifePoint, tipBtn;
    bool _isLightOff = false;  ///< true while the switch shows the room light on
    Ref<Node> mainStepResetBtn;
    List<Ref<Node>> textLightTutoArr;
    Ref<Node> loadingBoard;

    bool IsTracked() const { return arTarget && arTarget->Tracked; }
    void Func_MainStepStart();
    void Func_MakerFound() { markerGuideObj->hide(); }
    void Func_SetObject(Ref<Node> _obj, bool _isOn) { _obj->setActive(_isOn); }
    void Func_LightOnOff(bool _isOn);
    void Func_FadeOffLight() { run("darkening", coFadeOffLight()); }
    void Func_StartLightTuto();
    void Func_LightManuel();
    void Btn_LightOn();
    void Btn_LightOff();
    void Func_LightOn() { directionLight->node().show(); }
    void Func_FadeOnLight();
    void Btn_Exit() { Func_SeeanRestart(); }
    void Func_SeeanRestart();
    void Func_Restart();
    void Func_EventNextStep() { ++stepNum; }
    void Func_StartMainStepTuto();
    void Func_StartMainstep();
    void Func_ClearUIOnOff(bool _isClear);

private:
    void wake() override;
    void start() override;
    void update() override { placeContent(); }
    void placeContent();
    Routine coFirstTracking();
    Routine coFadeOffLight();
    Routine coLightOn();

    VQ_EXPOSE(Frax_MainManager, firstStepManager, stepNum, lightSet, sound, naration, directionLight, balloon,
              livingRoom, clearLivingRoom, stepBar, contentObject, markerParent, markerFreeParent, tutoTitle,
              markerGuideObj, tuto_0, tuto_1, tuto_2, slidingMenu_Learning, mainLight, mainStepTutoBoard, arTarget,
              panal_Quiz, btn_Light, btn_Accept, img_LightBG, img_Light, quiz, mainTitle, lifePoint, tipBtn,
              _isLightOff, mainStepResetBtn, textLightTutoArr, loadingBoard, Func_MainStepStart, Func_MakerFound,
              Func_LightOnOff, Func_FadeOffLight, Func_StartLightTuto, Func_LightManuel, Btn_LightOn, Btn_LightOff,
              Func_LightOn, Func_FadeOnLight, Btn_Exit, Func_SeeanRestart, Func_Restart, Func_EventNextStep,
              Func_StartMainStepTuto, Func_StartMainstep, Func_ClearUIOnOff)
};

/// The step bar: a jump to the first step, the light tutorial or the main step.
class Frax_StepManager : public Component {
public:
    Ref<Frax_MainManager> mainManager;
    Ref<Frax_FirstStepManager> firstStepManager;
    Ref<Frax_LightTest> lightManager;
    List<Ref<Node>> allEventobjArr, startObj_0, startObj_1, startObj_2, stepBtn, stepBtnNow;

    void Btn_Step(int _num);
    void Func_ResetStep();
    void Func_SetStartobj(int _stepNum);

    VQ_EXPOSE(Frax_StepManager, mainManager, firstStepManager, lightManager, allEventobjArr, startObj_0, startObj_1,
              startObj_2, stepBtn, stepBtnNow, Btn_Step, Func_ResetStep, Func_SetStartobj)
};

/// A tutorial panel. The one named "Tutorial_1" moves on by itself 4 s after it is shown.
class Frax_UICtrl : public Component {
public:
    Ref<Frax_Naration> naration;
    Ref<Node> nextUI;
    Ref<Frax_MainManager> main;

private:
    void onEnable() override;
    Routine coNext();

    VQ_EXPOSE(Frax_UICtrl, naration, nextUI, main)
};

/// Keeps its object turned towards its target.
class Frax_Test : public Component {
public:
    Ref<Node> target;

private:
    void lateUpdate() override;

    VQ_EXPOSE(Frax_Test, target)
};

/// The red, green and blue lights with their buttons and targets: the light tutorial in its two parts, and the one
/// coloured spot light of the main step.
class Frax_LightTest : public Component {
public:
    List<Ref<Node>> lights;  ///< red, green, blue; the first is also the main step's spot light
    List<Ref<Node>> dragTargets;
    List<Shared<Texture>> swapBtnSprite;  ///< released, pressed
    Ref<Image> whiteBtn;                  ///< the room-light switch
    List<Shared<Texture>> whiteSprite;    ///< off, on
    Ref<Image> backWhiteImg;
    List<Ref<Node>> lightBtns;  ///< each with an image, and an icon image as its first child
    Ref<Node> lightTutoText;
    Ref<Text> tutoChangeText;
    List<Ref<Node>> btn_Nexts;
    int lightTutoStepNum = 0;
    bool stepTriger = false;
    int step2CheckNum = 0;
    Ref<Node> tutoEndBoard;
    List<Ref<Renderer>> targetBallonArr;
    List<Shared<Material>> darkMatArr, lightMatArr;
    List<Ref<Node>> numCheckBtnArr;
    Ref<Node> text1, text2;
    Ref<Frax_Naration> naration;

    void Btn_LightOnOff(int _lightNum);
    void Func_LightTuto_0(int _num);
    void Func_StartTutoStep_1();
    void Func_LightTutoEnd() { run(coLightTutoEnd()); }
    void Btn_Reset();
    void Func_LightReset();
    void Func_TargetReset();
    void Func_LightOff();
    void Func_EndEvent();
    void Btn_ResetBallon();

private:
    void setButton(int index, bool pressed);
    void setWord(const String& word, Color color);
    Routine coLightTutoEnd();

    VQ_EXPOSE(Frax_LightTest, lights, dragTargets, swapBtnSprite, whiteBtn, whiteSprite, backWhiteImg, lightBtns,
              lightTutoText, tutoChangeText, btn_Nexts, tutoEndBoard, targetBallonArr, darkMatArr, lightMatArr,
              numCheckBtnArr, text1, text2, naration, Btn_LightOnOff, Func_LightTuto_0, Func_StartTutoStep_1,
              Func_LightTutoEnd, Btn_Reset, Func_LightReset, Func_TargetReset, Func_LightOff, Func_EndEvent,
              Btn_ResetBallon)
};

/// The first step: balloons under three lights, then the monitor under the magnifier.
class Frax_FirstStepManager : public Component {
public:
    Ref<Frax_Touch> zoom;
    List<Ref<Node>> firstLights;
    Ref<Node> BallonObj, MonObj;
    List<Ref<Node>> dragTarget;
    Ref<SpriteRenderer> MonResetObj;
    Ref<Node> MondragObj;
    List<Ref<Node>> firstPhaseUI;
    Ref<Node> lightBtn;  ///< its children are the buttons of lights 0, 1 and 2
    List<Shared<Texture>> swapSprite;
    Ref<Node> title;
    List<Ref<Node>> titleText, btnNext;
    Ref<Node> resetBallonBtn;
    Ref<Node> test;
    List<bool> ballonTriger;

    void Func_StartBallon();
    void Btn_LightOnOff(int _num);
    void Func_BallonEventEndCheck();
    void Func_BallonClearEvent() { btnNext[0]->show(); }
    void Btn_ShowTuto_0();
    void Func_StartMon();
    void Func_LightTargetoff();
    void Func_MonClearEvent() { btnNext[1]->show(); }
    void Btn_Reset();
    void Btn_ResetMonOj();
    void Btn_ResetBallon();

private:
    void start() override { ballonTriger = {false, false, false}; }

    VQ_EXPOSE(Frax_FirstStepManager, zoom, firstLights, BallonObj, MonObj, dragTarget, MonResetObj, MondragObj,
              firstPhaseUI, lightBtn, swapSprite, title, titleText, btnNext, resetBallonBtn, test, Func_StartBallon,
              Btn_LightOnOff, Func_BallonEventEndCheck, Func_BallonClearEvent, Btn_ShowTuto_0, Func_StartMon,
              Func_LightTargetoff, Func_MonClearEvent, Btn_Reset, Btn_ResetMonOj, Btn_ResetBallon)
};

/// Floats a balloon up by `movePos` and down again, at its own pace.
class Frax_BalloonMove : public Component {
public:
    float movePos_Y = 0;
    float movePos = 0.1f;

private:
    void start() override;

    VQ_EXPOSE(Frax_BalloonMove, movePos)
};

enum class quizObjColor { red, green, blue, yellow, magenta, turquoise };

/// Makes a video button pulse until the quiz is won.
class Frax_BtnVideo : public Component {
public:
    bool isPlay = true;
    Ref<Node> _Btn;

    void Func_PlayBtnAni();
    void Func_BtnMove();
    void FuncBtnStop();

private:
    void onEnable() override {
        isPlay = true;
        Func_BtnMove();
    }

    VQ_EXPOSE(Frax_BtnVideo, _Btn, Func_PlayBtnAni, Func_BtnMove, FuncBtnStop)
};

/// The colour quiz of the dark living room: a colour is asked, two objects of it win, four wrong taps lose.
class Frax_QuizManager : public Component {
public:
    Ref<SetSounds> sound;
    quizObjColor nowQuiz = quizObjColor::red;
    bool quizTriger = false;  ///< picking mode
    int rightAnswerNum = 0;
    List<Ref<Collider>> quizCorList;
    int quizNum = 2;  ///< right answers still needed
    int lifeNum = 3;  ///< the next life to lose
    int objNum = 3;
    bool quizEndTriger = false;
    Ref<Frax_Naration> naration;
    List<Ref<Node>> quizObj;
    List<Ref<Collider>> lightTarget;
    Ref<Node> endPopUp, glowBtn;
    List<Ref<Image>> lifes;
    List<Shared<Texture>> lifeSprite;  ///< kept, lost
    Ref<Text> quizText, quizNumText;
    Ref<Image> quizAnswer;
    List<Shared<Texture>> quizAnswerSwap;  ///< right, wrong
    List<Ref<Collider>> objShield;
    Ref<Node> rightPanal, wrongPanal, endText;
    Ref<Image> acceptBtn, acceptImage;
    List<Ref<Text>> acceptText;    ///< looking, picking
    List<Shared<Texture>> BtnImg;  ///< looking, picking
    Ref<Frax_BtnVideo> btnVideo;
    Ref<Node> tipBtn, resetBtn;

    void Func_SetQuiz(int _quizNum);
    void Func_SetQuiz();
    void Func_SetQuizObj(bool _isOn);
    void Func_SetLightTarget(bool _isOn);
    void Func_AcceptQuiz();
    void Btn_Accpet();
    void Btn_OFF();
    void Func_RightAnswer();
    void Func_WrongAnswer();
    void Func_QuizRestart();

private:
    void toLooking();
    void showMark(bool right);
    Routine coHideMark();
    Routine coWin();

    VQ_EXPOSE(Frax_QuizManager, sound, rightAnswerNum, quizCorList, naration, quizObj, lightTarget, endPopUp, glowBtn,
              lifes, lifeSprite, quizText, quizNumText, quizAnswer, quizAnswerSwap, objShield, rightPanal, wrongPanal,
              endText, acceptBtn, acceptImage, acceptText, BtnImg, btnVideo, tipBtn, resetBtn, Btn_Accpet, Btn_OFF,
              Func_QuizRestart, Func_AcceptQuiz)
};

/// A quiz object of one colour.
class Intreract_Apple : public safety_kit::InteractOBJ {
public:
    Ref<Frax_QuizManager> quizManager;
    quizObjColor thisColor = quizObjColor::red;
    Ref<Outline> outLine;

    Intreract_Apple() {
        readyOnEnable = true;
        isInstantPlay = false;
    }
    void Func_Enter() override;

private:
    void start() override { outLine = node().get<Outline>(); }
    Routine coGlow();

    VQ_EXPOSE(Intreract_Apple, quizManager, thisColor)
};

/// Taps on the scene: light targets and the magnifier are dragged, tap objects are clicked, and two fingers zoom
/// into the magnifier.
class Frax_Touch : public Component {
public:
    Ref<Frax_FirstStepManager> firstStepManager;
    Ref<Node> clickOBJ, clickOBJ_Light;
    int distanceOfRay = 50;
    float cubeZ = 0;
    bool IsTouchState = false;
    Ray ray;
    Ref<SpriteRenderer> fadeObj;
    Ref<Node> zoomObj;  ///< what two fingers zoom, while it is shown
    Ref<Node> FreeParent;
    Color zoomObjColor;
    float temp = 1;
    float zoomSpeed = 1;
    List<Touch> touchList;  ///< this frame's
    Ref<Node> selectObject;
    bool touchTriger = false;
    Vec2 tempTouchPos;
    bool isBtnTouch = false;
    float zoomClamp = 10;
    float magnifierDepth = 79;  ///< where a dragged magnifier lies

    void Func_BtnMouseOver() { isBtnTouch = true; }
    void Func_BtnMouseExit() { isBtnTouch = false; }
    void Func_Zoom(Ref<Node> _obj);

private:
    void start() override;
    void update() override;
    Routine coDrag(float targetZ, Ref<Node> cube);

    VQ_EXPOSE(Frax_Touch, firstStepManager, clickOBJ, distanceOfRay, cubeZ, fadeObj, zoomObj, FreeParent, zoomSpeed,
              zoomClamp, magnifierDepth, Func_BtnMouseOver, Func_BtnMouseExit)
};

/// Drags its object by the pointer, at the depth where it was pressed.
class Frax_ZoomDragobj : public Component, public MouseHandler {
public:
    Vec3 mOffset;
    float mZCoord = 0;

private:
    void onMouseDown() override;
    void onMouseDrag() override;
    Vec3 pointerWorld() const;

    VQ_EXPOSE(Frax_ZoomDragobj)
};

/// Cycles pictures in an image, 1.5 s each, from the first whenever it is shown.
class Frax_SpriteSwap : public Component {
public:
    List<Shared<Texture>> swapSprite;
    Ref<Image> targetImage;

private:
    void onEnable() override;
    Routine coCycle();

    VQ_EXPOSE(Frax_SpriteSwap, swapSprite, targetImage)
};

/// Goes back to where it woke whenever it is shown.
class Frax_ResetObj : public Component {
public:
    Vec3 startPos;

private:
    void wake() override { startPos = node().position(); }
    void onEnable() override { node().setPosition(startPos); }

    VQ_EXPOSE(Frax_ResetObj)
};

/// Holds the clips of a scene.
class Frax_SoundSetting : public Component {
public:
    List<Shared<AudioClip>> audioClip;

    VQ_EXPOSE(Frax_SoundSetting, audioClip)
};

}  // namespace vq::app::m212001056
