#pragma once

#include "lessons/c00/c000300110/ship.h"

namespace vq::app::c000300110 {

/// Runs numbered phases: each is one step of a table, most a narration whose length times the next.
class NarratedPhases : public Frax_SceneManager {
public:
    int phase = 0;
    void Next_Phase() override;

protected:
    /// Runs step `n`; returns the seconds until the next one, or a negative number to stop there.
    virtual float step(int n) = 0;
    /// The next phase after `seconds` of game time.
    void after(float seconds);
    Routine Co_NextPhase(float seconds);
    VQ_EXPOSE(NarratedPhases, phase)
};

/// The thinking scene: news pictures and cut-outs of ship disasters under ten narrations, then the safety guide,
/// whose end offers the play styles.
class Manager_Intro : public NarratedPhases {
public:
    List<Ref<Node>> BG;
    List<Ref<Node>> acrticleImage, articleImageBudapest;
    List<Ref<Node>> sewolferryBackground;
    Ref<Node> SafetyGuid;
    List<Ref<Node>> IntroText;
    Ref<Node> NewsTarget;
    Ref<Frax_MriMove> Mri;
    Ref<Node> SkipBtn, MenuBoard, IntroBoard;

    static Ref<Manager_Intro> Inn() { return findComponent<Manager_Intro>(); }
    void Func_StartBtn();
    void Func_Start();
    void Func_GyroBtn() { choose(Playstyle::Gyro); }
    void Func_JoysticBtn() { choose(Playstyle::Joystic); }
    void MeneBoardOn() { MenuBoard->show(); }
    void MeneBoardOff() { MenuBoard->hide(); }
    void Func_ExitButton() { exitRule(); }

private:
    void start() override { Next_Phase(); }
    float step(int n) override;
    void choose(Playstyle style);
    Routine backgrounds();
    Routine articles(List<Ref<Node>> cuts, bool jumps, int narration);
    Routine secondBackground();
    Routine slides();
    Routine startShip();
    VQ_EXPOSE(Manager_Intro, BG, acrticleImage, articleImageBudapest, sewolferryBackground, SafetyGuid, IntroText,
              NewsTarget, Mri, SkipBtn, MenuBoard, IntroBoard, Func_StartBtn, Func_Start, Func_GyroBtn, Func_JoysticBtn,
              MeneBoardOn, MeneBoardOff, Func_ExitButton)
};

/// The closing scene: three picture scenes under seven narrations, then the last pictures until the pupil leaves.
class Manager_Outro : public NarratedPhases {
public:
    List<Ref<Node>> sceneList, bg1, bg2, bg3;
    Ref<Image> fadeImg;
    float duration = 1;
    Ref<Frax_MriMove> Mri;
    void Func_Exit() { exitRule(); }

private:
    void start() override { Next_Phase(); }
    float step(int n) override;
    VQ_EXPOSE(Manager_Outro, sceneList, bg1, bg2, bg3, fadeImg, duration, Mri, Func_Exit)
};

/// The approach: the camera flies to the ship while the learning board shows, then the interior loads.
class Frax_IntroCamera : public Component {
public:
    Ref<Node> Taget;
    Ref<Node> joystic;
    Ref<Node> CamTarget_Gyro;
    Ref<Node> camera;
    bool isVR = false;
    void Func_Btn_Place_0();
    void Func_Btn_Place();

private:
    void wake() override;
    void start() override { run(Co_IntroShip()); }
    Routine Co_IntroShip();
    bool leaving_ = false;
    VQ_EXPOSE(Frax_IntroCamera, Taget, joystic, CamTarget_Gyro, camera, isVR, Func_Btn_Place_0, Func_Btn_Place)
};

/// The interior: the introduction and top view, the walk to three goals, the life-jacket tour, the ship's shake
/// with red lights and the new crowd, and the exit through a door to the floor passage.
class Frax_ShipManager : public UniqueComponent<Frax_ShipManager, sceneSingleton> {
public:
    Ref<Node> LifejaketEquip;
    Shared<AudioClip> BGM;
    Ref<Frax_Player_Nav_Controller> player_Nav_Con;
    List<Ref<Node>> GoalTest;
    int nowEventNum = 0;
    float duration = 2;
    Ref<Image> FadeImg;
    Ref<Node> LIfeJaket, figure;
    List<Ref<Light>> Lights;
    Ref<Node> Map, FreeMoveBtn, GyroCam, joystic, MiniMapicon;
    List<Ref<Node>> npcEventSet;
    Ref<Node> openDoor, openDoor_2;
    Ref<Shake> shake;
    Ref<Node> topViewObj, topViewImg, miniMapCam;
    int doorNum = 0;
    List<Ref<Node>> camPos;
    Ref<Node> CameraPos, CameraPos_2, CamTarget_Gyro;
    bool isVR = false;
    Ref<Node> circle;
    List<Ref<Node>> vRMovePos;
    Ref<Node> mainCam, cube;
    Ref<Node> controls;  ///< the screen's walk and map controls, shown with the joystick

    static Ref<Frax_ShipManager> Inn() { return find(); }
    void SetEvent(int _eventNum);
    Routine Next_Pase(float _waitTime);
    void Func_GlowLifejaketCub();
    void Btn_LifeJaketEquip();
    Routine Func_ShipShake();
    void Func_MoveTest(int _num);
    void Func_OnOffXRState(bool _isOn);
    /// Raises the event number and runs the new event.
    void advance();

private:
    void wake() override;
    void start() override;
    Routine Co_StartMain();
    Routine Co_Phase_1();
    Routine Co_ExitPhase(int _doorNum);
    Routine Co_GlowLifejaketCube();
    Routine Co_Phase_Shake();
    Ref<Node> playerNode() const { return player_Nav_Con->node(); }
    /// In the viewer: turns the player to `euler` and makes the head's present heading its way ahead.
    void facePlayer(Vec3 euler);
    void look(bool on);
    VQ_EXPOSE(Frax_ShipManager, LifejaketEquip, BGM, player_Nav_Con, GoalTest, nowEventNum, duration, FadeImg,
              LIfeJaket, figure, Lights, Map, FreeMoveBtn, GyroCam, joystic, MiniMapicon, npcEventSet, openDoor,
              openDoor_2, shake, topViewObj, topViewImg, miniMapCam, doorNum, camPos, CameraPos, CameraPos_2,
              CamTarget_Gyro, isVR, circle, vRMovePos, mainCam, cube, controls, SetEvent, Func_GlowLifejaketCub,
              Btn_LifeJaketEquip, Func_MoveTest, Func_OnOffXRState)
};

/// A goal or door volume of the interior: the player walking in runs the next event, once.
class Frax_NextEvent : public Component, public TriggerHandler {
public:
    int doorNum = 0;

private:
    void onTriggerEnter(Ref<Collider> other) override;
    VQ_EXPOSE(Frax_NextEvent, doorNum)
};

/// Putting on the life jacket, one animated step per pick or buckled strap.
class LifeJaketManager : public Component {
public:
    List<Ref<Collider>> colliders;
    List<Ref<Node>> Hooks;
    List<Ref<Node>> lifejaketImg;
    bool HookTrger = false;
    void NextPass() { JaketEventSet(_passNum++); }
    void JaketEventSet(int setNum);
    void Func_ShowLifeJaketImg(int num);
    /// The current animation has played through.
    bool animationDone() const;

private:
    int _passNum = 0;
    VQ_EXPOSE(LifeJaketManager, colliders, Hooks, lifejaketImg, HookTrger, NextPass, JaketEventSet,
              Func_ShowLifeJaketImg)
};

/// One half of a buckle: the strap end of its own kind reaching it runs the next dressing step.
class Frax_Hook_LJ : public Component, public TriggerHandler {
public:
    enum class HookType { A, B };
    HookType type = HookType::A;
    Ref<LifeJaketManager> animBOss;

private:
    void onTriggerEnter(Ref<Collider> other) override;
    VQ_EXPOSE(Frax_Hook_LJ, type, animBOss)
};

/// The floor passage: the player is placed, walks to the volume, and the exterior loads.
class Frax_FloorManager : public UniqueComponent<Frax_FloorManager, sceneSingleton> {
public:
    Ref<Frax_Player_Nav_Controller> player_Nav_Con;
    Ref<Node> GoalPos, PlayerPos;
    bool isVR = false;
    Ref<Node> mainCam;
    int nowPass = 0;

    static Ref<Frax_FloorManager> Inn() { return find(); }
    void SetEvent(int _eventNum);
    void Next_Pase();

private:
    void wake() override;
    void start() override;
    Routine later(float _waitTime);
    VQ_EXPOSE(Frax_FloorManager, player_Nav_Con, GoalPos, PlayerPos, isVR, mainCam, nowPass, SetEvent)
};

/// The floor's volume: whatever enters advances the floor.
class NextEvent : public Component, public TriggerHandler {
    void onTriggerEnter(Ref<Collider>) override;
    VQ_EXPOSE(NextEvent)
};

/// The deck and the sea: the shake, the run to the rail, the life preserver thrown, the jump (against the timer),
/// the swim with or without the jacket, and the rescue.
class Frax_ExteriorManager : public UniqueComponent<Frax_ExteriorManager, sceneSingleton> {
public:
    Ref<Frax_Player_Nav_Controller> player_Nav_Con;
    Ref<Node> PlayerPos;
    List<Ref<Node>> GoalPos;
    Ref<Node> swimmer;
    Ref<Node> camPath, camPath2, camPath3, camPath4;
    Ref<Node> TargetObj, LifePreserver, Lifeman, Allow, life, MinimapCanvas, runNPC, Rain;
    Shared<AudioClip> BGM;
    int nowPass = 0;
    Ref<Node> mainCam;
    bool isVR = false;
    Ref<Node> circle;
    List<Ref<Node>> vRCanvas;
    Ref<Node> timeBar;  ///< the escape timer, shown with the jump panel

    static Ref<Frax_ExteriorManager> Inn() { return find(); }
    void SetEvent(int _eventNum);
    void Next_Pase();
    Routine Next_Pase(float _waitTime);
    void Func_JumpSea();
    void Func_BtnReStart();
    void Func_BtnFree_VR();
    void Func_BtnSuv_VR();
    void Func_Continue_VR(int ContinueNu);
    void Func_BtnFinish_VR(int setNum);

private:
    void wake() override;
    void start() override;
    void Func_OnOffXRState(bool _isOn);
    Routine Co_SetStartExterior();
    Routine Co_SetExitPhase();
    Routine Set_LifePreserver();
    Routine Set_Sea();
    Routine Set_Finish();
    Routine Set_Finish_2();
    void jumpOff();
    Ref<NavAgent> agent() const { return player_Nav_Con->player; }
    bool jumped_ = false;
    VQ_EXPOSE(Frax_ExteriorManager, player_Nav_Con, PlayerPos, GoalPos, swimmer, camPath, camPath2, camPath3, camPath4,
              TargetObj, LifePreserver, Lifeman, Allow, life, MinimapCanvas, runNPC, Rain, BGM, nowPass, isVR, vRCanvas,
              timeBar, SetEvent, Func_JumpSea, Func_BtnReStart, Func_BtnFree_VR, Func_BtnSuv_VR, Func_Continue_VR,
              Func_BtnFinish_VR)
};

/// A deck volume: only the player entering it advances the deck.
class NextExterior : public Component, public TriggerHandler {
    void onTriggerEnter(Ref<Collider> other) override;
    VQ_EXPOSE(NextExterior)
};

/// The top view's guidance: arrows run along their paths with trails while the narration names the places, in
/// two phases of three passes each.
class Frax_TopViewAllowManager : public Component {
public:
    struct Frax_ArrowStruct {
        Ref<Node> arrowTr;
        List<Ref<Node>> pathTr;
        List<Vec3> pathVectorList;
        Ref<TrailRenderer> trail;
        VQ_EXPOSE(Frax_ArrowStruct, arrowTr, pathTr, trail)
    };
    List<Frax_ArrowStruct> arrow;
    int phaseNum = 0;
    float arrowMoveTime = 3;  ///< seconds
    Ref<Node> resetPos;
    List<Ref<Node>> Icons;

    void Func_ClearArrow();
    void Func_ClearIcons();
    /// What arrow `_arrowNum` does on entering leg i of its path: it faces the leg's end, point i.
    std::function<void(int)> CallBack_RotateToWayPoint(int _arrowNum);

private:
    void start() override;
    Routine ArrowStart();
    Routine ArrowManager();
    /// One pass along the path, at an even speed, facing the end of each leg as it enters it.
    void runPath(int _arrowNum, float seconds);
    void reset(int _arrowNum, Vec3 to);
    VQ_EXPOSE(Frax_TopViewAllowManager, arrow, phaseNum, arrowMoveTime, resetPos, Icons)
};

/// A place marker that blinks until it is picked: it then stops the walk and, by its kind, moves the interior on,
/// opens a page of the learning board, the life-jacket panel, or the approach's place page.
class Interact_BtnMap : public InteractOBJ {
public:
    enum class thisType { A, B, C, D };
    thisType _type = thisType::B;
    Ref<Node> GlowImg, MiniMapIcon, player;
    List<Ref<Node>> Exitpopup;
    bool Co_triger = false;

private:
    void start() override { run(Co_GlowOnOff()); }
    void Func_Enter() override;
    Routine Co_GlowOnOff();
    Routine Co_NarSet_0();
    Routine Co_NarSet();
    VQ_EXPOSE(Interact_BtnMap, _type, GlowImg, MiniMapIcon, player, Exitpopup)
};

/// Makes a collider pickable only while the player stands in this zone.
class Frax_FreeMoveBtnOnOFf : public Component, public TriggerHandler {
public:
    Ref<Collider> target;
    bool triger = false;

private:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    VQ_EXPOSE(Frax_FreeMoveBtnOnOFf, target, triger)
};

/// The player's mark on the mini-map turns with the view.
class Frax_UserImg : public Component {
public:
    Ref<Node> playerCamera;

private:
    void update() override;
    VQ_EXPOSE(Frax_UserImg, playerCamera)
};

/// Keeps its own x and z and takes the height of `a`.
class Frax_TestMove : public Component {
public:
    Ref<Node> a;

protected:
    void lateUpdate() override;
    VQ_EXPOSE(Frax_TestMove, a)
};

/// A life jacket that sways as it follows the height of `a`.
class Frax_LifejaketDance : public Frax_TestMove {
    void start() override;
    VQ_EXPOSE(Frax_LifejaketDance)
};

/// A life preserver bobbing on the sea: 0.35 above the water line over `duration`, then as far below it over as
/// long again, and round again.
class Frax_LifePreserverMove : public Component {
public:
    float duration = 1;  ///< seconds of one half of the bob

private:
    void start() override { run(bob()); }
    Routine bob();
    float waterLine_ = 0;
    VQ_EXPOSE(Frax_LifePreserverMove, duration)
};

/// A picture that blinks between its two sprites until `glowTriger` is set.
class Frax_ShipImgGlow : public Component {
public:
    Shared<Texture> img, glowImg;
    bool glowTriger = false;

private:
    void start() override { run(blink()); }
    Routine blink();
    VQ_EXPOSE(Frax_ShipImgGlow, img, glowImg, glowTriger)
};

/// Four blinking pictures, one after another two seconds apart.
class Frax_ShipImgManager : public Component {
public:
    List<Ref<Frax_ShipImgGlow>> glowImgs;

private:
    void start() override { run(sequence()); }
    Routine sequence();
    VQ_EXPOSE(Frax_ShipImgManager, glowImgs)
};

/// A flip-book: each sprite for 0.1 s, round and round.
class Frax_ChangeSp : public Component {
public:
    List<Shared<Texture>> Pic;

private:
    void start() override { run(flip()); }
    Routine flip();
    VQ_EXPOSE(Frax_ChangeSp, Pic)
};

/// Marks an object that a pointer stands over; it does nothing by itself.
class Frax_AllowMove : public Component {
    VQ_EXPOSE(Frax_AllowMove)
};

/// A passenger that walks to and fro between two points, and waits while the player stands close.
class Frax_NPC_MoveMain : public Component, public TriggerHandler {
public:
    List<Ref<Node>> moveTarget;
    bool idleTriger = false;
    bool tt = false;
    void FuncTargetChange();

private:
    void start() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    Routine Co_NpcMove();
    Ref<NavAgent> agent;
    Ref<Animator> anim;
    RoutineHandle _cor;
    int going_ = 0;  ///< the end point it walks to
    VQ_EXPOSE(Frax_NPC_MoveMain, moveTarget, idleTriger, FuncTargetChange)
};

/// Plays a passenger's walk at a speed of its own.
class Frax_NPVAnimRandomSpeed : public Component {
    void start() override;
    VQ_EXPOSE(Frax_NPVAnimRandomSpeed)
};

/// A passenger that walks once to its point after a moment.
class Frax_NPCMove : public Component {
public:
    Ref<Node> target;
    int num = 0;

private:
    void start() override { run(walk()); }
    Routine walk();
    VQ_EXPOSE(Frax_NPCMove, target, num)
};

}  // namespace vq::app::c000300110
