#pragma once

#include "engine/physics/handlers.h"
#include "lessons/c00/c000300108/riverside.h"

/// What the pupil meets at the riverside: the area markers and their water, the walking button, the throwables and
/// the person in the water with the outcome of each rescue.
namespace vq::app::c000300108 {

/// Walks the player along the camera's level facing while its button is held; the first second of holding in a
/// scene raises the fall warning once.
class Frax_FreeMove : public UniqueComponent<Frax_FreeMove, sceneSingleton> {
public:
    Ref<Node> playerCamera;
    float speed = 1.5f;
    bool isClick = false;
    Ref<AudioSource> mySource;
    float savetime = 0;

    static Ref<Frax_FreeMove> Inn() { return find(); }
    void Func_BtnDown();
    void Func_BtnUp();

private:
    void update() override;

    VQ_EXPOSE(Frax_FreeMove, playerCamera, speed, mySource, Func_BtnDown, Func_BtnUp)
};

/// An area marker: picking it hides the others, announces the area, opens its water and, after the announcement,
/// gives the walk back to the pupil (tablet) or walks the player there (viewer).
class InteractZone : public InteractOBJ {
public:
    InteractZone() { readyOnEnable = true; }
    List<Ref<Node>> others;     ///< the other two markers, and in the viewer the hint that offers the choice
    List<Ref<Node>> opened;     ///< the area's water volumes
    List<Ref<Node>> obstacles;  ///< what kept the pupil out
    Ref<Node> zoneUI;
    float height = 0.3f;  ///< where the marker bobs to
    int narration = 6;
    float handOver = 5.12f;  ///< real seconds
    Ref<Node> walkTarget, fallTarget;
    Ref<Node> SavePos;  ///< where the marker's rising starts again

    void Func_Enter() override;
    /// Gives the walk back at once; the deep-water marker walks the viewer's player to its area instead.
    void Func_JoystickOn();
    /// Rises again and again from `SavePos`.
    Routine Co_PosAnimation();

protected:
    virtual void flag(Frax_UIEventManager& ui) = 0;
    virtual bool isDeepWater() const { return false; }

private:
    Routine Co_JoystickOn();

    VQ_EXPOSE(InteractZone, others, opened, obstacles, zoneUI, height, narration, handOver, walkTarget, fallTarget,
              SavePos, Func_JoystickOn)
};

class InteractDeepWater : public InteractZone {
    void flag(Frax_UIEventManager& ui) override { ui.vrDeepwater = true; }
    bool isDeepWater() const override { return true; }
    VQ_EXPOSE(InteractDeepWater)
};
class InteractSafeZone : public InteractZone {
    void flag(Frax_UIEventManager& ui) override { ui.vrSafewater = true; }
    VQ_EXPOSE(InteractSafeZone)
};
class InteractWaterFall : public InteractZone {
    void flag(Frax_UIEventManager& ui) override { ui.vrWaterfall = true; }
    VQ_EXPOSE(InteractWaterFall)
};

class Frax_MaterialChange;

/// A prop that speaks when picked and sets its animation going; the walk button comes back after it.
class InteractCube : public InteractOBJ {
public:
    int aiNum = 0;
    Ref<Node> interactionPoint;
    Ref<Frax_MaterialChange> mcOBJ;
    Ref<Node> lookAtOBJ;

    void Func_Enter() override;
    void ActiveOn();
    void TurnBack();

private:
    void start() override;
    Ref<Animator> animator() const;

    VQ_EXPOSE(InteractCube, aiNum, interactionPoint, mcOBJ, lookAtOBJ, ActiveOn, TurnBack)
};

/// Clothes that speak when picked.
class InteractClothes : public InteractOBJ {
public:
    void Func_Enter() override {
        narrate(0, {this, [this] { ActiveOn(); }});
    }
    void ActiveOn() {}

    VQ_EXPOSE(InteractClothes, ActiveOn)
};

/// Steps forward as it starts and remembers where its object stands.
class InteractTest : public Component {
public:
    Ref<Node> gameOBJ;
    Vec3 target;

private:
    void start() override;

    VQ_EXPOSE(InteractTest, gameOBJ)
};

/// A volume at an area: the player who reaches it dives into the water, or is carried over the waterfall.
class waveMoving;

/// Carries `carried` over the edge of the falls along the drift's two points, turning it towards the pool below.
void driftOver(const Ref<Node>& carried, const List<Ref<Node>>& path, float turnSeconds);
/// The splash and the camera's drop into the water, ending with the screen dark.
Routine plunge(Ref<Node> camera, Ref<Node> goal, Vec3 angles, Ref<Image> fade);

class Frax_WaterPosEvent : public Component, public TriggerHandler {
public:
    Ref<Node> player, playerCamera, realCamera, moveButton, goalPos, resetCameraPos, waterFallCamera;
    Ref<Collider> eventCol;
    Ref<waveMoving> wave;  ///< the drift the viewer plays with the camera
    Ref<Node> waterFallblood;
    Ref<Image> fadeImg;
    Ref<Node> marker, obstacle, areaUI;
    Vec3 diveAngles{-115, -89.969f, 0};

    void onTriggerEnter(Ref<Collider> other) override;
    void FalldownOn();
    void OnPopUP();
    Routine FadeOutIn();

private:
    Routine dive();
    Routine vrDive(Ref<Node> panel);
    Routine waterfall();
    Routine vrFall();
    Routine drift();
    void controlsOff();

    VQ_EXPOSE(Frax_WaterPosEvent, player, realCamera, eventCol, wave, waterFallblood, playerCamera, moveButton, goalPos,
              resetCameraPos, waterFallCamera, fadeImg, marker, obstacle, areaUI, diveAngles, FalldownOn, OnPopUP)
};

/// The throwables' parent: one throw locks them all; another try re-arms those not used. In the viewer their
/// colliders follow a little later, so that the ring cannot stop on what is no longer offered.
class Frax_TrowManager : public Component {
public:
    List<Ref<InteractOBJ>> throwthing;

    void isClick();
    void ClickAble();
    Routine Co_ColliderCtrl(int index, bool on);

    VQ_EXPOSE(Frax_TrowManager, throwthing, isClick, ClickAble)
};

/// Makes a throwable's colour pulse until it is picked.
class Frax_FlashObject : public Component {
public:
    Ref<Renderer> lamp;
    Color originColor;
    float nextTime = 0;
    float TimeLeft = 0.1f;

private:
    void start() override;
    void update() override;
    void onDisable() override;

    VQ_EXPOSE(Frax_FlashObject)
};

/// A rope, a ring buoy or clothes: thrown to the person in the water when picked.
class Frax_Throwable : public InteractOBJ {
public:
    enum class Kind { Rope, Tube, Clothes };

    Frax_Throwable() { readyOnEnable = true; }

    Kind kind = Kind::Tube;
    Ref<Node> target;  ///< where it lands
    Ref<Node> nameTag;
    bool touch = false;
    Ref<Frax_FlashObject> fO;

    void Func_Enter() override;

private:
    void start() override;

    VQ_EXPOSE(Frax_Throwable, kind, target, nameTag)
};

/// The person calling for help; what first reaches them decides the rescue.
class Frax_Help_Man : public Component, public TriggerHandler {
public:
    Ref<Node> sellectPopUp;
    List<Ref<Node>> throwThings;  ///< the clothes, the buoy, the rope
    Ref<Node> Pungdung, swimPungdung;
    Ref<Node> TubeNpc, TubeNpcGroundPos, RopeNpc, ClothesNpc;
    bool touchOnce = true;
    bool swimCheck = false;

    void onTriggerEnter(Ref<Collider> other) override;
    void Func_Swim();
    void PungDungCoStart();
    void PungDungCoStop();
    void SellectPopUpOn();
    void CallBackAudio() { narrate(20); }
    void SavePopUp();
    void FailPoPup();
    void TouchOnemore() { touchOnce = true; }
    void Func_clearClothes();
    void Func_clearTube();
    void Func_clearRope();
    Routine Co_SavePopup();
    Routine Co_clearTube();
    /// Fades a character's first material out slowly, or back in.
    void Func_MatAlpha_0(Ref<Renderer> skin);
    void Func_MatAlpha_1(Ref<Renderer> skin);

private:
    void start() override;

    VQ_EXPOSE(Frax_Help_Man, sellectPopUp, throwThings, Pungdung, swimPungdung, TubeNpc, TubeNpcGroundPos, RopeNpc,
              ClothesNpc, swimCheck, Func_Swim, PungDungCoStart, PungDungCoStop, SellectPopUpOn, CallBackAudio,
              SavePopUp, FailPoPup, TouchOnemore, Func_clearClothes, Func_clearTube, Func_clearRope, Func_MatAlpha_0,
              Func_MatAlpha_1)
};

/// A diver jumps in with a splash and the person is swapped for the one rescued.
class Frax_DiveNpc : public Component {
public:
    Ref<Node> DiveNpc, HelpNpc, rescueNpc;

private:
    void start() override { run(play()); }
    Routine play();

    VQ_EXPOSE(Frax_DiveNpc, DiveNpc, HelpNpc, rescueNpc)
};

/// Swims round a path of points without end, turning to each point as it is reached.
class Frax_NpcMove : public Component {
public:
    enum class NpcState { Swim_1, Swim_2 };

    NpcState state = NpcState::Swim_1;
    List<Ref<Node>> swimNpcTransform;
    List<Vec3> swimTransform;

private:
    void start() override;
    Routine lap();

    VQ_EXPOSE(Frax_NpcMove, state, swimNpcTransform)
};

/// The buoy's outcome: brought ashore.
class Frax_TubeNpc : public Component {
public:
    Ref<Node> TubeNpcGroundPos;
    Ref<Frax_Help_Man> helpman;

private:
    void start() override { run(play()); }
    Routine play();

    VQ_EXPOSE(Frax_TubeNpc, TubeNpcGroundPos, helpman)
};

/// The rope's outcome: pulled along the rope's points.
class Frax_RopeNpc : public Component {
public:
    List<Ref<Node>> ropePos;
    Ref<Frax_Help_Man> helpman;

private:
    void start() override { run(play()); }
    Routine play();

    VQ_EXPOSE(Frax_RopeNpc, ropePos, helpman)
};

/// The clothes' outcome: they drift away and the person goes under.
class Frax_ClothesNpc : public Component {
public:
    Ref<Node> ClothesNpcDownPos, Clothes;
    Ref<Frax_Help_Man> helpman;

private:
    void start() override;

    VQ_EXPOSE(Frax_ClothesNpc, ClothesNpcDownPos, Clothes, helpman)
};

/// The flight over the riverside before the footwear choice, with two texts fading in.
class Frax_AboutSharp0 : public Component {
public:
    List<Ref<Node>> dronePos;  ///< the start pose, then the end of the flight
    Ref<Node> droneViewLookat;
    Ref<Node> playerCamera;  ///< flown on the tablet
    Ref<Node> _player;       ///< flown in the viewer
    Ref<Image> fadeImg;
    Ref<Node> startUI, shoesUI;
    List<Ref<Text>> newTextUI;
    Ref<Node> playerCameraPos;

    void CameraMoveAfter();

private:
    void start() override;
    void update() override;
    Routine Co_DroneCamera(Ref<Node> flown);
    Routine Co_TextFade();

    VQ_EXPOSE(Frax_AboutSharp0, dronePos, droneViewLookat, playerCamera, _player, fadeImg, startUI, shoesUI, newTextUI,
              playerCameraPos, CameraMoveAfter)
};

/// A page that speaks as it opens.
class Frax_AboutSharp1 : public Component {
    void start() override;

    VQ_EXPOSE(Frax_AboutSharp1)
};

/// Introduces what can be picked, then shows where.
class Frax_AboutSharp2 : public Component {
public:
    Ref<Node> interactionPoint, interactPopup;

    void InteractionPointersOn();
    void Replay();

private:
    void start() override;

    VQ_EXPOSE(Frax_AboutSharp2, interactionPoint, interactPopup, InteractionPointersOn, Replay)
};

/// After the areas: someone calls for help, the pupil turns to them, and the rescue choice opens.
class Frax_AboutSharp4 : public Component {
public:
    Ref<Frax_WaterManager> wm;
    Ref<Node> helpPopUp;
    Ref<AudioSource> BGM;
    Ref<Node> sellectPopUp;
    Ref<Node> player;
    Ref<Node> VrEventEndPlayerPos_1;

    Routine FadeOnTime(float t);
    void HelpPopUpOn();
    void CallBackAudio();
    void CallBackAudio2();
    void SellectPopUpOn();

private:
    void start() override { run(FadeOnTime(1.5f)); }

    VQ_EXPOSE(Frax_AboutSharp4, wm, helpPopUp, BGM, sellectPopUp, player, VrEventEndPlayerPos_1, HelpPopUpOn,
              CallBackAudio, CallBackAudio2, SellectPopUpOn)
};

/// The page that praises a finished rescue, by the rescue that was done.
class Frax_AboutLast : public Component {
public:
    Ref<Node> succesUI, tubeSucces, ropeSucces, recordSucces, succesUI2;

private:
    void start() override { run(Co_SavePopup()); }
    Routine Co_SavePopup();
    Routine praise(Ref<Node> panel, int narration, float seconds);

    VQ_EXPOSE(Frax_AboutLast, succesUI, tubeSucces, ropeSucces, recordSucces, succesUI2)
};

/// Counts the scenarios done; once the third is done it takes the pupil to the closing spot and shows what comes
/// after the three areas.
class Frax_ClosingSpot : public UniqueComponent<Frax_ClosingSpot, sceneSingleton> {
public:
    int threeCount = 0;
    Ref<Node> cam;         ///< the camera object the closing spot turns
    Ref<Node> afterThree;  ///< shown at the closing spot
    List<Ref<Node>> npc;   ///< the first four leave the riverside
    Ref<Node> Player3EventEndPos, Player3EventEndPos2, EventEndPlayerRot;
    List<Ref<Node>> underWaterImage;  ///< the under-water views of the deep pool and the shallows
    Quat bitrotation;                 ///< the rig's upright pose, taken as the scene starts

    static Ref<Frax_ClosingSpot> Inn() { return find(); }
    void FirstRotPo();
    void Func_CameraRotate();

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(Frax_ClosingSpot, threeCount, cam, afterThree, npc, Player3EventEndPos, Player3EventEndPos2,
              EventEndPlayerRot, underWaterImage, FirstRotPo, Func_CameraRotate)
};

/// Hides its object and counts one scenario done.
class Frax_Sometimeremove : public Component {
public:
    Ref<Frax_ClosingSpot> count;
    Ref<Node> destroyOBJ;

    void DestroyOb();

    VQ_EXPOSE(Frax_Sometimeremove, count, destroyOBJ, DestroyOb)
};

}  // namespace vq::app::c000300108
