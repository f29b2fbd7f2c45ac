#pragma once

#include "frameworks/manager_kit/gaze.h"
#include "frameworks/manager_kit/media.h"

namespace vq::app::m212001053 {

using namespace manager_kit;

inline constexpr const char* upScene = "m212001053_#04.Main_Up";
inline constexpr const char* downScene = "m212001053_#03.Main_Down";
inline constexpr const char* selectScene = "m212001053_#02.ContentSelect";

/// A scene manager whose steps are counted by `phase` and whose cover fades over the lesson's fade time.
class FadingSceneManager : public Frax_SceneManager {
public:
    Ref<Image> _fadeIMG;
    int phase = 0;

    void Set_Fade(float _endValue, Callback<> _callback) override;

protected:
    Callback<> nextPhase() {
        return Callback<>(Owner(this), [this] { Next_Phase(); });
    }
    Routine nextPhaseAfter(float seconds);
    static Ref<Frax_Manager_Program> program() { return Frax_Manager_Program::Inn(); }

    VQ_EXPOSE(FadingSceneManager, _fadeIMG)
};

/// Pops a button in (to full size, then a small punch) or out (a punch, then to nothing) in 0.3 s.
void popButton(Ref<Node> target, bool isPop);
/// Switches the first `count` children of `group` on or off one by one over `time` seconds.
Routine switchMolecules(Ref<Node> group, float time, int count, bool isOn);

/// The chapter choice: an intro once a run, the chapters popping in, and the end popup once both are done.
class Frax_Manager_SceneSelect : public FadingSceneManager {
public:
    List<Ref<InteractOBJ>> chapters;
    Ref<Node> startPopup;
    Ref<Node> endPopup;

    void Next_Phase() override;
    void Func_PopButton(Ref<Node> _transform, bool _isPop) { popButton(_transform, _isPop); }
    void Func_SelectChapter(String _sceneName);
    void Set_DataReset();
    void Func_AppExit();

private:
    void start() override;

    VQ_EXPOSE(Frax_Manager_SceneSelect, chapters, startPopup, endPopup, Set_DataReset, Func_AppExit)
};

class Frax_InteractChapter : public InteractOBJ {
public:
    String chapterName;
    Ref<Frax_Manager_SceneSelect> manager;

    void Func_Enter() override { manager->Func_SelectChapter(chapterName); }

    VQ_EXPOSE(Frax_InteractChapter, chapterName, manager)
};

class Frax_MoleculeCollision;

/// Air molecules that fly straight and bounce off the walls of their box and off each other. The walls and their
/// bounce are the scene's colliders; this gives directions and, if asked, keeps every molecule at one speed.
class Frax_MoleculeMove : public Component {
public:
    List<Vec3> primPosis;  ///< starting local positions
    List<Vec3> lastVs;     ///< velocities at the end of the last frame
    float primMag = -1;    ///< the speed to keep, from the first molecule's first velocity
    float primSpeed = 0.25f;
    List<Ref<Frax_MoleculeCollision>> childRigs;  ///< the children's own when left empty
    bool isClampSpeed = true;
    bool isLocalEuler = false;  ///< four directions in the box's own plane rather than six in the world

    void CalculVec(const Collision* _collision, int _idx);
    Vec3 Get_RandomFace(Ref<Node> _target);

private:
    void onEnable() override;
    void update() override;

    VQ_EXPOSE(Frax_MoleculeMove, primPosis, lastVs, primMag, primSpeed, childRigs, isClampSpeed, isLocalEuler)
};

/// One molecule of a group, on a rigid body: a contact asks the group for a new direction.
class Frax_MoleculeCollision : public Component, public CollisionHandler {
public:
    Ref<Frax_MoleculeMove> moveManager;
    int myIDX = -1;
    Ref<RigidBody> myRig;
    RoutineHandle wait_IDX;

    Ref<RigidBody> Get_Rig();
    void Func_RevisionVelocity(float _revVal);
    void Set_IDX(int _idx) { myIDX = _idx; }

private:
    void onCollisionEnter(const Collision& collision) override { bounce(collision); }
    void onCollisionStay(const Collision& collision) override { bounce(collision); }
    void bounce(const Collision& collision);
    Routine bounceOnceNumbered(Collision collision);

    VQ_EXPOSE(Frax_MoleculeCollision, moveManager, myIDX, myRig)
};

/// A molecule of its own on a rigid body: on a contact it either turns off what it met like light off a mirror or
/// sets off in a new direction, at one speed if asked.
class Frax_MoleculePerson : public Component, public CollisionHandler {
public:
    float primSpeed = 0.25f;
    Vec3 primPosi;  ///< starting local position; zero until first shown
    float primMag = -1;
    Vec3 lastV;
    bool isClampSpeed = true;
    Ref<RigidBody> myRig;
    float speed = 0;

    void CalculVec(const Collision* _collision);

private:
    void onEnable() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override { CalculVec(&collision); }

    VQ_EXPOSE(Frax_MoleculePerson, primSpeed, primPosi, primMag, lastV, isClampSpeed, myRig, speed)
};

/// Something on a rigid body that flies along its own forward axis and turns as it meets a wall.
class Frax_ClampOBJ : public Component, public CollisionHandler {
public:
    Ref<RigidBody> myBody;
    Vec3 startPosi;  ///< where the present flight began
    float speed = 0;
    float primSpeed = 0.25f;
    Vec3 primPosi;
    Vec3 calculrated;  ///< the last velocity given; zero just after a contact
    bool speedSetted = false;
    bool isTestOBJ = false;  ///< logs each contact's normal

    void CalculVec(const Collision* _collision);

private:
    void start() override {
        if (!myBody) myBody = node().get<RigidBody>();
    }
    void onEnable() override;
    void onCollisionEnter(const Collision& collision) override {
        calculrated = Vec3();
        CalculVec(&collision);
    }

    VQ_EXPOSE(Frax_ClampOBJ, myBody, startPosi, speed, primSpeed, primPosi, calculrated, speedSetted, isTestOBJ)
};

/// Hides some of the molecules outside a box while it shows: as many as the height of the scene asks.
class Frax_MoveBox : public Component {
public:
    Ref<Frax_SceneManager> manager;
    List<int> reduceMole;  ///< by height
    Ref<Node> outsideMole;

private:
    void onEnable() override { switchOutside(false); }
    void onDisable() override { switchOutside(true); }
    void switchOutside(bool isOn);

    VQ_EXPOSE(Frax_MoveBox, manager, reduceMole, outsideMole)
};

/// A molecule of a flat box, on a 2D rigid body: it flies at one speed in the box's plane and turns off what it meets
/// like light off a mirror.
class Frax_MoveStarter : public Component, public CollisionHandler2D {
public:
    Ref<RigidBody2D> myRigid2D;
    Vec2 lastVelo;   ///< at the last physics step
    float magV = 0;  ///< the speed to keep; 0 until first set off

    /// Sets off in a random direction, at most `speed` times the square root of 2 fast.
    void Set_Vector(float speed);
    /// Brings the speed back to `magV`; one that has stopped sets off again.
    void Func_RevisionVelocity();

private:
    void onCollisionEnter2D(const Collision2D& collision) override;

    VQ_EXPOSE(Frax_MoveStarter, myRigid2D, lastVelo, magV)
};

/// A flat box of molecules: they set off when the box shows and keep their speed at every physics step.
class Frax_Reflact2D : public Component {
public:
    List<Ref<Frax_MoveStarter>> movers;  ///< those below the box when left empty
    float speed = 5;

private:
    void onEnable() override;
    void physicsStep() override;

    VQ_EXPOSE(Frax_Reflact2D, movers, speed)
};

class Frax_Presher;
class Frax_UpBalloon;

/// Going up: the sky video climbs with the height slider while the balloon grows, a close look at its molecules,
/// the comparison videos and the airplane.
class Frax_Manager_UpMain : public FadingSceneManager {
public:
    Ref<Renderer> screenRender;
    Ref<Node> balloon;
    List<Vec3> balloonScales;
    float videoUpPosi = 0;
    bool isUp = false;
    Ref<Node> button_Move;
    float balloonScaleSec = 4;
    Ref<Node> focus;
    Ref<Node> upButton;
    Ref<Node> upButton2;
    List<Shared<Material>> skyMat;
    Ref<Frax_Presher> presher;
    Ref<InteractOBJ> airplain;
    Ref<Node> neck;
    Ref<Slider> heightSlider;
    Ref<Node> compareScreen;
    Ref<VideoPlayer> vp;
    List<Ref<Canvas>> worldCanvases;  ///< drawn in the world, also in the viewer

    static Ref<Frax_Manager_UpMain> Inn() { return findComponent<Frax_Manager_UpMain>(); }
    void Next_Phase() override;
    void Set_360Video(float _endPosi) override;
    bool Func_CheckClear();
    void Func_PopButton(Ref<Node> _transform, bool _isPop) { popButton(_transform, _isPop); }

private:
    void wake() override;
    void start() override;
    Routine skyVideo();
    Routine climb(float target);
    Routine skyChange();

    Tween neckToAirp;

    VQ_EXPOSE(Frax_Manager_UpMain, screenRender, balloon, balloonScales, videoUpPosi, button_Move, balloonScaleSec,
              focus, upButton, upButton2, skyMat, presher, airplain, neck, heightSlider, compareScreen, vp,
              worldCanvases, Next_Phase)
};

class Frax_UpBalloon : public Component {
public:
    Ref<Node> moveBox_Balloon;
    Shared<Material> halfMat;
    Ref<Node> neck;
    Ref<Node> neckPosi;
    Ref<Node> returnButton;
    Ref<Node> focus;
    List<Ref<Node>> moles;  ///< entry 1 holds the single molecules

    void Set_balloonMole(bool _isPlaySound);
    void Return_Balloon(bool _isPlaySound);
    void Set_MoveBox(bool _isOn);
    void Set_MoleEA(float _time, int _num, bool _isOn);
    Routine Set_Mole(float _time, int _num, bool _isOn);

private:
    void onEnable() override;

    VQ_EXPOSE(Frax_UpBalloon, moveBox_Balloon, halfMat, neck, neckPosi, returnButton, focus, moles, Set_balloonMole,
              Return_Balloon)
};

class Frax_UpDownButton : public InteractOBJ {
public:
    Ref<Frax_SceneManager> manager;
    float endPosi = 0.5f;
    bool isNowRoca = false;

    void Func_Enter() override;

private:
    void onEnable() override;

    VQ_EXPOSE(Frax_UpDownButton, manager, endPosi, isNowRoca)
};

/// The airplane that circles in the sky until it is chosen.
class Frax_Airplain : public InteractOBJ {
public:
    Ref<Node> airAxis;
    List<Ref<Outline>> lines;

    void Func_Enter() override;
    void Set_Outline(bool _isOn);

private:
    void onEnable() override;

    Tween rotateT;

    VQ_EXPOSE(Frax_Airplain, airAxis, lines, Set_Outline)
};

/// The airplane cabin: the narration, the passenger's ear and its bulging eardrum.
class Frax_Manager_Airplain : public FadingSceneManager {
public:
    Ref<Image> _subFade;
    Ref<AudioSource> narr1Source;
    Ref<AudioHighPassFilter> ahpf;  ///< thins the first narration as in a cabin, easing off
    float reduceSpeed = 600;        ///< hertz a second
    Ref<Node> earCut;
    Ref<SkinnedMeshRenderer> earBlend;  ///< its blend shape 0 is the bulge
    Ref<Node> earDrum;                  ///< without a blend shape it bulges out along its thickness
    float blendSpeed = 60;              ///< bulge per second, 0 to 100
    float blendWaitTime = 0.5f;
    float progress = 0;
    float blenMax = 100;
    float blenMin = 0;
    Ref<Node> neck;
    Ref<Node> earPosi;
    Ref<Node> targetHuman;

    void Next_Phase() override;

private:
    void start() override;
    Routine Func_HighPassReduce();
    Routine Func_Blend();

    VQ_EXPOSE(Frax_Manager_Airplain, _subFade, narr1Source, ahpf, reduceSpeed, earCut, earBlend, earDrum, blendSpeed,
              blendWaitTime, blenMax, blenMin, neck, earPosi, targetHuman)
};

class Frax_DiveBubble;

/// A diver who breathes out bubbles every 10 s; each breath sends the pickable bubble up from the mask.
class Frax_Diver : public Component {
public:
    List<Ref<Frax_DiveBubble>> bubbles;
    bool isInteract = true;
    List<Ref<Particles>> bubbleParticles;
    Ref<Animator> colliderAnim;    ///< "SetExt" moves the pickable bubble
    Ref<Collider> bubbleCollider;  ///< that of `colliderAnim`'s node

    void Set_BubbleCollider(bool _isOn);
    void Set_BubbleInter(bool _isOn);
    void Func_MoveBoxOff();

private:
    void start() override;
    Routine bubbling();

    VQ_EXPOSE(Frax_Diver, bubbles, isInteract, bubbleParticles, colliderAnim, bubbleCollider)
};

/// Going down with the divers: a picked bubble rises with the viewer while its molecules spread out.
class Frax_Manager_DownMain_2 : public FadingSceneManager {
public:
    Ref<AudioSource> sourceBGM;
    Ref<Frax_Player> player;
    List<Ref<Frax_Diver>> diver;
    Ref<Frax_Presher> presher;
    Ref<Node> returnButton;
    Ref<Node> rotateAxis;
    bool isFocus = false;
    Ref<Node> noticeIMG;
    Ref<Frax_DiveBubble> bubbleTarget;
    Ref<Slider> heightSlider;
    Ref<Node> compareMovie;
    Ref<Node> canvasPosi;  ///< where the experiment's displays go: taken from `canvAnchor`
    Ref<Node> canvasT;     ///< the experiment's displays
    Ref<Node> canvAnchor;  ///< before the viewer

    static Ref<Frax_Manager_DownMain_2> Inn() { return findComponent<Frax_Manager_DownMain_2>(); }
    void Next_Phase() override;
    void Func_ReturnPosi();
    void Set_Bubbles(bool _isOn);
    void Set_BubbleMole(float _time, int _num, bool _isOn);
    void Set_HeightSlider(float _value, float _changeTime);
    void Set_CanvasAnchorSet();
    void Set_CanvasPosition();
    void Set_PlayerPosi(Ref<Node> _posi, Callback<> _callback = {}) { player->Set_NeckPosi(_posi, _callback); }
    void Set_ReturnButton(bool _isOn);
    void Set_Notice(bool _isOn) {
        if (noticeIMG) noticeIMG->setActive(_isOn);
    }
    void Set_MainOBJ(Ref<Node> _target);
    void Set_BubbleTarget(Ref<Frax_DiveBubble> _target) { bubbleTarget = _target; }

private:
    void start() override;

    VQ_EXPOSE(Frax_Manager_DownMain_2, sourceBGM, player, diver, presher, returnButton, rotateAxis, noticeIMG,
              heightSlider, compareMovie, canvasPosi, canvasT, canvAnchor, Func_ReturnPosi, Next_Phase,
              Set_CanvasAnchorSet, Set_CanvasPosition, Set_ReturnButton, Set_Notice, Set_HeightSlider)
};

class Frax_DiveBubble : public InteractOBJ {
public:
    Ref<Node> playerPosi;
    Ref<Frax_Reflact2D> moveBox;  ///< the bubble's flat molecule box
    List<Ref<Renderer>> bubbles;  ///< entry 0 is the one picked
    Ref<Node> mainBubble;
    int localPhase = 0;
    List<Ref<Node>> moles;  ///< entry 1 holds the single molecules

    void Func_Enter() override;
    void Next_LocalPhase();
    void Set_MoleEA(float _time, int _num, bool _isOn);
    Routine Set_Mole(float _time, int _num, bool _isOn);
    void Func_OffMoveBox();

private:
    Tween rise_;

    VQ_EXPOSE(Frax_DiveBubble, playerPosi, moveBox, bubbles, mainBubble, moles)
};

/// Going down with the balloon: the pupil takes it down and up the depth steps, looks into it, and lets out a breath.
class Frax_Manager_DownMain : public FadingSceneManager {
public:
    Ref<AudioSource> sourceBGM;
    Ref<Animator> button_Move;
    Ref<Node> barButton;
    Ref<Node> balloon;
    List<Vec3> balloonScales;  ///< by depth step
    Ref<Node> player;
    List<Vec3> playerPosi;  ///< by depth step
    Ref<Node> line;
    List<Ref<Node>> linePosi;  ///< by depth step
    Ref<Node> focus;
    Ref<Node> presher;  ///< holds either form of the experiment
    int nowIDX = 3;     ///< 3 at the surface, 0 at the deepest
    Ref<Node> breathButton;
    Ref<Node> breathParticle;
    bool localFocused = false;

    static Ref<Frax_Manager_DownMain> Inn() { return findComponent<Frax_Manager_DownMain>(); }
    void Next_Phase() override;
    int Get_Heigth() override { return nowIDX; }
    using Frax_SceneManager::Set_360Video;
    /// One depth step up or down; nothing past the ends.
    void Set_360Video(bool _isUp);
    void Func_Step(bool _isUp) { Set_360Video(_isUp); }
    void Set_ButtonTrigger(String _trigger);
    void Func_CheckClear();
    void Set_Breath();

private:
    void start() override;
    Routine bubbling();
    Routine depthStep(bool isUp);
    void arrive();
    Routine afterNarration(float length);

    RoutineHandle bubbleSound;

    VQ_EXPOSE(Frax_Manager_DownMain, sourceBGM, button_Move, barButton, balloon, balloonScales, player, playerPosi,
              line, linePosi, focus, presher, breathButton, breathParticle, Func_Step, Set_ButtonTrigger, Set_Breath)
};

class Frax_DownBalloon : public Component {
public:
    Ref<Node> neck;
    Ref<Node> balloonViewPosi;
    Ref<Node> moveBox;
    Ref<Node> focusButton;
    Ref<Node> button_Return;
    Shared<Material> halfMat;
    Ref<Node> barbutton;

    void Set_Focus(bool _isSound);
    void Func_RePosiPlayer(bool _isSound);

private:
    void onEnable() override;
    Routine openBox(bool withReturn);

    VQ_EXPOSE(Frax_DownBalloon, neck, balloonViewPosi, moveBox, focusButton, button_Return, halfMat, barbutton,
              Set_Focus, Func_RePosiPlayer)
};

/// The pressure experiment, once a run: three narrations while the chapter's balloon or bubble is squeezed and let go.
class Frax_Presher : public Component {
public:
    Ref<Node> cap;
    Ref<Node> bottle;
    Ref<Node> graph;
    Ref<Node> mainOBJ;
    int narrationStartNum = 7;
    Ref<Node> expPopup;

    void Func_ExpPopup();
    void Set_MainOBJ(Ref<Node> _target) { mainOBJ = _target; }
    void Func_CapMove();
    void Func_UpDownPhase();
    void Set_GraphEnd();

private:
    void narrate(void (Frax_Presher::*next)());
    bool isUp() const;

    VQ_EXPOSE(Frax_Presher, cap, bottle, graph, mainOBJ, narrationStartNum, expPopup, Func_ExpPopup)
};

/// The experiment's form that moves the bottle's cap, for a balloon going up or down.
class Frax_PresherUp : public Component {
public:
    Ref<Node> cap;
    Ref<Node> bottle;
    List<Ref<Node>> capPosi;  ///< 1 where the cap goes first, 0 where it goes back
    Ref<Node> graph;
    Ref<Node> mainOBJ;
    int narrationStartNum = 7;
    Ref<Node> expPopup;

    void Func_ExpPopup();
    void Func_CapMove();
    void Func_UpDownPhase();
    void Set_GraphEnd();

private:
    void narrate(void (Frax_PresherUp::*next)());
    Ref<Frax_UpBalloon> upBalloon() const;
    void moveCap(int place);

    VQ_EXPOSE(Frax_PresherUp, cap, bottle, capPosi, graph, mainOBJ, narrationStartNum, expPopup, Func_ExpPopup)
};

/// Starts either form of the experiment.
void startExperiment(Ref<Node> experiment);

}  // namespace vq::app::m212001053
