#pragma once

#include "engine/physics/handlers.h"
#include "engine/xr/gaze_onset.h"
#include "frameworks/program_kit/outline.h"
#include "frameworks/safety_kit/camera_sound.h"
#include "frameworks/safety_kit/interaction.h"
#include "frameworks/safety_kit/program.h"

/// One school day in the playground: an opening flight, three scenarios in the morning, the afternoon with the rest,
/// and the ending; on the tablet ("#1_Ground_Main") or in the viewer ("#1_Ground_Main_VR").
namespace vq::app::c000300107 {

using program_kit::Frax_Outline;
using safety_kit::ClipInfo;
using safety_kit::Frax_ManagerSound;
using safety_kit::InteractOBJ;
using safety_kit::Type_AudioClip;
using safety_kit::VRCircle;

inline constexpr const char* indexScene = "#00.Index 1";
inline constexpr const char* tabletScene = "#1_Ground_Main";
inline constexpr const char* viewerScene = "#1_Ground_Main_VR";

/// Narration n, once (or as a one-shot); its length, or -1.
inline float narrate(int n, bool instant = false) { return Frax_ManagerSound::narrate(n, instant); }
/// Effect n, once (or as a one-shot).
inline void effect(int n, bool instant = false) { Frax_ManagerSound::effect(n, instant); }
inline void stopSounds() { Frax_ManagerSound::stopSounds(); }

/// Looks around by the gyroscope's rate while tracking; idle until a step switches it on.
class Frax_Gyro : public Component {
public:
    bool isTracking = false;

    void EnableGyro();
    void StartGyro();
    /// Only once the gyroscope has been taken.
    void StopGyro();
    void ResetCamera() { node().setLocalRotation(Quat()); }
    void TrackStateChange(bool _state) { isTracking = _state; }

private:
    void update() override;
    bool taken_ = false;
    VQ_EXPOSE(Frax_Gyro, isTracking, EnableGyro, StartGyro, StopGyro, ResetCamera, TrackStateChange)
};

class Frax_PlayerMove;
class Frax_Touch;

/// The pupil's rig: the player object, the camera rig the scenarios move and turn, the camera the device turns.
class Frax_PlayerManager : public Component {
public:
    Ref<Image> fadeImg;
    float fadeDuration = 0.5f;
    List<Ref<Node>> eventPlayerPos;
    Ref<Node> resetPlayerCamPos;
    Ref<Node> playerCamera;
    Ref<Camera> mainCamera;
    Ref<Node> joystick;
    Ref<Node> moveBtn;
    bool isVR = false;
    Ref<NavAgent> playerNav;
    Ref<Node> circle;
    /// Hidden in the viewer: the walk button and the joystick.
    List<Ref<Node>> tabletOnly;

    void Func_FadeIn();
    void Func_FadOut();
    void Func_PlayerMoveBtnOn();
    void Func_PlayerMoveBtnOff();
    void Func_OnOffXRState(bool isOn);
    void Func_ResetPlayerCamPos();
    void Func_DoMovePlayerPos(Ref<Node> target, float duration);
    void Func_TeleportPlayerPos(Ref<Node> target);
    void Func_ResetPlayerPos(int phaseNum);

    Ref<Frax_PlayerMove> move() const;
    Ref<Frax_Touch> touch() const;
    Ref<Frax_Gyro> gyro() const;
    /// The camera's look-at.
    void look(bool on) const;
    /// Walk by navigation to `target` (the viewer's walks).
    void walkTo(Ref<Node> target) const;

private:
    void wake() override;
    VQ_EXPOSE(Frax_PlayerManager, fadeImg, fadeDuration, eventPlayerPos, resetPlayerCamPos, playerCamera, mainCamera,
              joystick, moveBtn, isVR, playerNav, circle, tabletOnly, Func_FadeIn, Func_FadOut, Func_PlayerMoveBtnOn,
              Func_PlayerMoveBtnOff, Func_OnOffXRState, Func_ResetPlayerCamPos)
};

/// Walking while the move button is held, toward where the camera rig faces.
class Frax_PlayerMove : public Component {
public:
    Ref<Node> playerCamera;
    float speed = 3;
    bool isClick = false;
    bool isOverCheck = false;
    Ref<AudioSource> moveSound;

    void Func_BtnDown();
    void Func_BtnUp();

private:
    Routine FuncFreeMove();
    RoutineHandle walking_;
    VQ_EXPOSE(Frax_PlayerMove, playerCamera, speed, isClick, isOverCheck, moveSound, Func_BtnDown, Func_BtnUp)
};

/// What the finger taps on the tablet, or what the gaze rests on in the viewer until the ring is full.
class Frax_Touch : public Component {
public:
    bool isVR = false;
    bool isMove = false;  ///< in the viewer, freezes the gaze ray
    Ray ray;

private:
    void update() override;
    GazeOnset onset_;
    VQ_EXPOSE(Frax_Touch, isVR, isMove)
};

class Frax_GroundEventManager;
class MainEventManager;

/// Advances its scenario once when chosen, and loses its collider.
class Frax_InteractEventObj : public InteractOBJ {
public:
    Ref<Frax_GroundEventManager> manager;

private:
    void Func_Enter() override;
    VQ_EXPOSE(Frax_InteractEventObj, manager)
};

/// A button of a scenario's end board chosen by gaze: 0 returns, 1 ends, 3 starts the day again.
class Interact_VRBtn : public InteractOBJ {
public:
    Ref<Frax_GroundEventManager> manager;
    Ref<MainEventManager> ma;
    int num = 0;

private:
    void Func_Enter() override;
    VQ_EXPOSE(Interact_VRBtn, manager, ma, num)
};

/// A marker on the ground: chosen by gaze, the player walks to its path point.
class Frax_VRGroundMoveManager : public InteractOBJ {
public:
    int eventObjNum = 0;
    List<Ref<Node>> eventPath;
    Ref<NavAgent> player;
    Ref<Frax_Touch> ray;

    void Func_MoveNav(int num);
    void Func_StopMove();

private:
    void start() override;
    void Func_Enter() override;
    VQ_EXPOSE(Frax_VRGroundMoveManager, eventObjNum, eventPath, player, ray, Func_MoveNav, Func_StopMove)
};

/// The base of the six scenarios: phases by number, the guide arrow, the red flash, the end board, the triggers.
class Frax_GroundEventManager : public Component {
public:
    Ref<Frax_PlayerManager> player;
    List<Ref<Node>> camPath;
    List<Ref<Node>> arrows;
    bool triger = false;
    Ref<Node> eventEndPos;
    Ref<Node> endEventText;
    Ref<Node> playerRedImg;
    Ref<Node> freeNPC;
    List<Ref<Node>> eventTriger;
    Ref<Frax_Outline> eventGlowTargetObj;
    Ref<Node> vREndpos;
    Ref<Frax_Touch> ray;

    virtual void Func_SetEvent(int eventNum);
    virtual void Func_NextEvent() {}
    virtual void Func_EventEnd();

    void Func_SetIntractionObjEvent();
    void Func_StartArrow(int arrowNum);
    void Func_StopArrow(int arrowNum);
    void Func_ShowRedImg() { run(redFlash()); }
    void Func_FadeInOut() { run(fadeInOut()); }
    void Func_OnOff_FreeNPC(bool isOn);
    void Func_OnOFF_EndEventText(bool isOn);
    void Func_OnOff_EventTriger(bool isOn);
    void Func_OnOff_GlowObj(bool isOn);
    void Btn_Return();
    void Btn_End();

protected:
    void start() override;
    bool vr() const { return player && player->isVR; }
    Ref<Node> rig() const { return player->playerCamera; }
    Ref<Node> cam() const { return player->mainCamera->node(); }
    Ref<Node> path(int i) const { return i < camPath.size() ? camPath[i] : Ref<Node>(); }
    /// The controls a phase takes away: move button, joystick, look-at and gyroscope.
    void freeze();
    /// And gives back.
    void release();
    /// Cover the screen, then uncover it half a second later.
    Routine blink();
    /// The rig's closing return to where the scenario sends the player.
    void backToWalk();
    void shakeRig(Vec3 strength, float seconds, int vibrato = 5);
    void placeRig(Ref<Node> pose);
    /// The viewer's reticle and head tracking again.
    void lookAgain();
    /// The view of the hurt child: in the viewer the scenario's end pose; on the tablet camera pose `first`, then a
    /// slow move to the next.
    Routine aftermath(int first, float tabletWait, float moveSeconds);
    void turnRigTo(Ref<Node> pose, float seconds, bool local = false);
    void faceRig(Ref<Node> point, float seconds);

private:
    Routine redFlash();
    Routine fadeInOut();
    Routine arrowTicks(int n);
    Routine levelRigLater();
    RoutineHandle arrow_;

    VQ_EXPOSE(Frax_GroundEventManager, player, camPath, arrows, eventEndPos, endEventText, playerRedImg, freeNPC,
              eventTriger, eventGlowTargetObj, vREndpos, ray, Func_SetEvent, Func_NextEvent, Func_SetIntractionObjEvent,
              Func_FadeInOut, Btn_Return, Btn_End)
};

/// The swings: the approach, a swinging child hits the player, the hurt child.
class Frax_SwingManager : public Frax_GroundEventManager {
public:
    int swingEventNum = 0;
    List<Ref<Node>> nonSwing, swing;
    Ref<Node> boy, wall;
    Ref<AudioSource> swingSound;
    List<Ref<Node>> event_NPC, damge_NPC;
    List<Ref<Collider>> swingCol;
    Ref<Node> vRPath;
    int charNum = 0;

    void Func_SetEvent(int eventNum) override;
    void Func_NextEvent() override { Func_SetEvent(++swingEventNum); }
    void Func_EventEnd() override;
    void Func_OnOFffSwing_NPC(bool isOn);
    void Func_ShowDamegeNpc(bool isOn);
    void Func_ShowDamgeNPC(int charNum);

private:
    Routine Co_SwingEventPhase_0();
    Routine Co_SwingEventPhase_1();
    Routine Co_SwingEventPhase_2();
    Routine Co_EventEnd();
    VQ_EXPOSE(Frax_SwingManager, swingEventNum, nonSwing, swing, boy, wall, swingSound, event_NPC, damge_NPC, swingCol,
              vRPath, charNum)
};

/// The tree: climbing for the shuttlecock, the fall.
class Frax_TreeManager : public Frax_GroundEventManager {
public:
    int treeEventNum = 0;
    Ref<Node> shuttlecock, damgeShuttlecock, boy;

    void Func_SetEvent(int eventNum) override;
    void Func_NextEvent() override { Func_SetEvent(++treeEventNum); }
    void Func_EventEnd() override;

private:
    Routine Co_SlideEventPhase_0();
    Routine Co_SlideEventPhase_1();
    Routine Co_SlideEventPhase_2();
    Routine Co_SlideEventPhase_3();
    Routine Co_EventEnd();
    VQ_EXPOSE(Frax_TreeManager, treeEventNum, shuttlecock, damgeShuttlecock, boy)
};

/// The water tap: the spray, the slip on the wet floor.
class Frax_WaterTapManager : public Frax_GroundEventManager {
public:
    Ref<Node> waterTapTarget;
    Ref<Particles> waterParticle;
    Ref<Node> damge_NPC;
    int waterTapEventNum = 0;

    void Func_SetEvent(int eventNum) override;
    void Func_NextEvent() override { Func_SetEvent(++waterTapEventNum); }
    void Func_EventEnd() override;
    void Func_ShowDamgeNPC(bool isOn) { damge_NPC->setActive(isOn); }

private:
    void start() override {
        Frax_GroundEventManager::start();
        if (waterParticle) waterParticle->stop();
    }
    Routine Co_WaterTapEventPhase_0();
    Routine Co_WaterTapEventPhase_1();
    Routine Co_WaterTapEventPhase_2();
    Routine Co_EventEnd();
    VQ_EXPOSE(Frax_WaterTapManager, waterTapTarget, waterParticle, damge_NPC, waterTapEventNum)
};

/// The bench: looking at the phone while walking, a ball flies in.
class Frax_BenchManager : public Frax_GroundEventManager {
public:
    int BenchEventNum = 0;
    Ref<Frax_PlayerMove> moveBtn;
    Ref<Node> phone;
    Ref<Renderer> displayMesh;
    List<Shared<Material>> display;
    Ref<Node> playerObject, soccerball, soccerball2, boy;
    Ref<Node> vREndMovePos, phondTr;

    void Func_SetEvent(int eventNum) override;
    void Func_EventEnd() override;
    void Func_NextSlideEvent() { advance(); }

private:
    void advance() { Func_SetEvent(++BenchEventNum); }
    Routine Co_BenchEventPhase_0();
    Routine Co_BenchEventPhase_1();
    Routine Co_BenchEventPhase_2();
    Routine Co_BenchEventPhase_3();
    Routine Co_BenchEventPhase_4();
    Routine Co_BenchEventPhase_5();
    Routine Co_EventEnd();
    void hit();
    void screen(int which);
    VQ_EXPOSE(Frax_BenchManager, BenchEventNum, moveBtn, phone, displayMesh, display, playerObject, soccerball,
              soccerball2, boy, vREndMovePos, phondTr, Func_NextSlideEvent)
};

/// The fence: climbing over it, the fall.
class Frax_FenceManager : public Frax_GroundEventManager {
public:
    int fenceEventNum = 0;
    Ref<Node> boy, wall;
    Ref<Collider> ecentCol;
    Ref<Node> vREndMovePos, vrLook, vrPos;

    void Func_SetEvent(int eventNum) override;
    void Func_NextEvent() override { Func_SetEvent(++fenceEventNum); }
    void Func_EventEnd() override;

private:
    Routine Co_FenceEventPhase_0();
    Routine Co_FenceEventPhase_1();
    Routine Co_FenceEventPhase_2();
    Routine Co_FenceEventPhase_3();
    Routine Co_EventEnd();
    VQ_EXPOSE(Frax_FenceManager, fenceEventNum, boy, wall, ecentCol, vREndMovePos, vrLook, vrPos)
};

/// The slide: up the stairs and down, or up the slide against a girl coming down.
class Frax_SlideManager : public Frax_GroundEventManager {
public:
    int slideEventNum = 0;
    Ref<Node> test, gril, boySlide, standNPC;
    List<Ref<Node>> damgeNpcSet, slideEventTriger;
    Shared<AudioClip> groundWalk, slideWalk, ClimbWalk;
    Ref<Node> slideCamPos, grilPath, vRLook;

    void Func_SetEvent(int eventNum) override;
    void Func_EventEnd() override;
    void Func_NextSlideEvent() { Func_SetEvent(++slideEventNum); }
    void Func_SlideEventPhase_3() { run(Co_Test()); }
    void Func_ShowDamgeNPC_Set(bool isOn);

private:
    Routine Co_SlideEventPhase_0();
    Routine Co_SlideEventPhase_1();
    Routine Co_SlideEventPhase_2();
    Routine Co_SlideEventPhase_3();
    Routine Co_Test();
    Routine Co_SlideEventPhase_4();
    Routine Co_SlideEventPhase_5();
    Routine Co_BoySlide();
    Routine Co_EventEnd();
    void stepSound(const Shared<AudioClip>& clip);
    VQ_EXPOSE(Frax_SlideManager, slideEventNum, test, gril, boySlide, standNPC, damgeNpcSet, slideEventTriger,
              groundWalk, slideWalk, ClimbWalk, slideCamPos, grilPath, vRLook, Func_NextSlideEvent,
              Func_SlideEventPhase_3)
};

/// Advances the slide once when the player walks in, and hides itself.
class Frax_SlideEventTriger : public Component, public TriggerHandler {
public:
    Ref<Frax_SlideManager> Test;

private:
    void onTriggerEnter(Ref<Collider> other) override;
    VQ_EXPOSE(Frax_SlideEventTriger, Test)
};

/// Advances the bench once per run when the player walks in.
class Frax_Ontrigger : public Component, public TriggerHandler {
public:
    Ref<Frax_BenchManager> bench;

private:
    void onTriggerEnter(Ref<Collider> other) override;
    bool done_ = false;
    VQ_EXPOSE(Frax_Ontrigger, bench)
};

/// Plays the guide sound of a phase on its own source.
class Frax_EventSound : public Component {
public:
    List<Shared<AudioClip>> eventGuideSound;
    Ref<AudioSource> source;
    Shared<AudioClip> Temp;

    void Func_SetEventGuideSound(int eventNum);
    void Func_StopGuideEventSound(int) {
        if (source) source->stop();
    }

    VQ_EXPOSE(Frax_EventSound, eventGuideSound, source, Temp, Func_SetEventGuideSound, Func_StopGuideEventSound)
};

/// An arrow image that fills up to `fillValue` again and again while enabled.
class Frax_ArrowFill : public Component {
public:
    Ref<Image> arrowImg;
    float fillValue = 0.5f;
    float filltime = 1;
    bool isEnd = false;

    void Func_ResetImage();

private:
    void onEnable() override { coFillPower = run(Func_FillTarget()); }
    void onDisable() override { coFillPower.stop(); }
    Routine Func_FillTarget();
    RoutineHandle coFillPower;
    VQ_EXPOSE(Frax_ArrowFill, arrowImg, fillValue, filltime, isEnd, Func_ResetImage)
};

/// A lamp that blinks until the bench reaches its phase 3.
class Frax_ColorFlicker : public Component {
public:
    Ref<Renderer> lamp;
    Color originColor, tempColor;
    Ref<Frax_BenchManager> manager;
    bool triger = true;

    void Func_Blink() { run(Co_ObjectBlink()); }
    Routine Co_ObjectBlink();

private:
    void start() override;
    VQ_EXPOSE(Frax_ColorFlicker, lamp, manager, triger, Func_Blink)
};

/// A bystander put back where it stood, or turned to look at `target`.
class Frax_NPCPosReset : public Component {
public:
    Ref<Node> resetTr;
    Vec3 resetPos;
    Ref<Node> target;

    void Func_LookTarget();
    void Func_ResetPos();

private:
    void onEnable() override {
        resetTr = node();
        resetPos = node().position();
    }
    VQ_EXPOSE(Frax_NPCPosReset, target, Func_LookTarget, Func_ResetPos)
};

/// The girl coming down the slide on her own: to `tr`, then her "Go".
class Frax_SlideGirlMove : public Component {
public:
    Ref<Node> tr;

private:
    void start() override;
    Routine Co_Move();
    VQ_EXPOSE(Frax_SlideGirlMove, tr)
};

/// The conductor of the day: the opening, the afternoon after the third scenario, the ending, the restart.
class MainEventManager : public UniqueComponent<MainEventManager, safety_kit::sceneSingleton> {
public:
    Ref<AudioSource> bgmSource;
    Shared<AudioClip> endBgmClip;
    Ref<Frax_PlayerManager> player;
    int aMEventNum = 3;
    int nowEventNum = 0;
    Ref<Node> mainLight;
    Ref<Node> pMEventStartPos;
    Ref<Node> aMEvetn_NPC, pMEvetn_NPC;
    List<Ref<Node>> pMeventTirger;
    List<Ref<Node>> introEventCamPath, endEventCamPath;
    Ref<Node> endTarget;
    List<Ref<Node>> nonSwing;
    Ref<Node> endBoard;
    List<Ref<Node>> schoolDoor;
    Ref<Node> eventTitleBoard, eventTitleBoard_2;
    Ref<Node> jyroNonStickl;
    Shared<Material> skyBox;
    Color afternoonSky{0.96f, 0.7f, 0.45f, 1};
    Ref<Node> VREndPos;
    Ref<Node> vrend;
    // The guided-phase mode, which the scene may bind: one event object, guide text and guide sound a phase.
    Ref<Frax_EventSound> eventSound;
    List<Ref<Node>> eventObj, lunchTimeObjList;
    int mainPhaseNum = 0;
    List<String> guideTitleText;
    Ref<Text> guideText, titleText;
    Ref<Node> btnTest, test, testjoystick;
    bool startTriger = false;

    static Ref<MainEventManager> Instance() { return find(); }
    void Func_CheckMainEventPhase();
    void MainEvent_End();
    void Func_OpenDoor(bool isOn);
    void Func_StartDiary() { run(Co_StartDiary()); }
    Routine Co_StartDiary();
    void Func_Start_AM_Event() { run(Co_AM_EVentStart()); }
    void Func_IntroCamEvent() { run(Co_IntroCamEvent()); }
    void Func_StartCoNa() { run(Co_StartCoNa()); }
    void Func_StartBtn();
    void Func_SetGroundEvent(int nowPhaseNum);
    void Func_NextPhaseGroundEvent();
    void Func_ResetEventObj() { resetGlowing(eventObj); }
    void Func_ResetLunchEventObj() { resetGlowing(lunchTimeObjList); }
    void Init() {}
    bool afternoon() const { return afternoon_; }
    bool ended() const { return ended_; }

private:
    void wake() override;
    void start() override;
    Routine Co_AM_EVentStart();
    Routine Co_IntroCamEvent();
    Routine Co_StartPMEvent();
    Routine Co_MainEvent_End();
    Routine Co_endNar();
    Routine Co_co();
    Routine Co_StartCoNa();
    Routine board(Ref<Node> which);
    void resetGlowing(const List<Ref<Node>>& objects);
    Ref<Frax_Gyro> gyro() const { return player->gyro(); }
    bool afternoon_ = false, ended_ = false;

    VQ_EXPOSE(MainEventManager, bgmSource, endBgmClip, player, aMEventNum, nowEventNum, mainLight, pMEventStartPos,
              aMEvetn_NPC, pMEvetn_NPC, pMeventTirger, introEventCamPath, endEventCamPath, endTarget, nonSwing,
              endBoard, schoolDoor, eventTitleBoard, eventTitleBoard_2, jyroNonStickl, skyBox, afternoonSky, VREndPos,
              vrend, eventSound, eventObj, lunchTimeObjList, mainPhaseNum, guideTitleText, guideText, titleText,
              btnTest, test, testjoystick, startTriger, Func_StartDiary, Func_OpenDoor, Func_Start_AM_Event,
              Func_IntroCamEvent, Func_StartCoNa, Func_StartBtn, Func_SetGroundEvent, Func_NextPhaseGroundEvent,
              Func_ResetEventObj, Func_ResetLunchEventObj)
};

/// Opens a scenario when the player walks in (the others entering only switch the triggers off).
class Frax_GroundEventStartTriger : public Component, public TriggerHandler {
public:
    enum class GroundEvent { Slide_Front, Slide_Back, Swing, Tree, Water, Fence, Soccer, End };
    GroundEvent thisEvent = GroundEvent::Swing;
    Ref<Frax_GroundEventManager> thisManager;

private:
    void onTriggerEnter(Ref<Collider> other) override;
    VQ_EXPOSE(Frax_GroundEventStartTriger, thisEvent, thisManager)
};

/// Moves a running scenario on once when the player walks in.
class Frax_GroundEventTriger : public Component, public TriggerHandler {
public:
    Ref<Frax_GroundEventManager> manager;
    Ref<Frax_SwingManager> swing;
    int swingNum = 0;

private:
    void onTriggerEnter(Ref<Collider> other) override;
    VQ_EXPOSE(Frax_GroundEventTriger, manager, swing, swingNum)
};

/// The index's way out of the lesson.
class ExitBtn_frax : public Component {
public:
    void IndexExitBtn();
    VQ_EXPOSE(ExitBtn_frax, IndexExitBtn)
};

/// The loading scene: its caption while the scene manager loads the next scene.
class Frax_LoadingText : public Component {
    void start() override;
    VQ_EXPOSE(Frax_LoadingText)
};

}  // namespace vq::app::c000300107
