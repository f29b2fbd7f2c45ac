#pragma once

#include "lessons/m21/m211001051/content.h"
#include "lessons/m21/m211001051/forest.h"

namespace vq::app::m211001051 {

/// The six elastic objects of step 2, in the order of the board's slots.
enum class ELASTIC_OBJECT { Stapler, Bed, Gymball, Pen, Horse, Seesaw };

/// The manager of step 2: the intro pages, which objects can be chosen, the found flags and the count, the camera's
/// close-ups and the end of the search.
class m211001051_ElasticUIManager : public Component {
public:
    Ref<m211001051_Elastic> elastic;
    Ref<Node> playerCam;
    Ref<Node> joystick;
    Ref<Node> stepButtons;    ///< away while the view is brought up to an object, as they may then lie at the eyes
    Ref<Node> Aim, crossbow;  ///< the crossbow station's aim mark and its crossbow
    List<Ref<Node>> step_SellectImg, step_Text;
    Ref<Node> Intro_BG, Intro_0, Intro_1, Intro_2, Intro_3;
    Ref<Node> contentsUIParents;
    Ref<Node> stapler_Object, spring_Object, trampoline_Object, gripforce_Object, pen_Object, Door, Building;
    List<Ref<Node>> playerground_Object;  ///< spring horse, tennis ball, playground object, seesaw
    List<Ref<Node>> endUI;
    bool _isStapler = false, _isSpring = false, _isBed = false, _isGripforce = false, _isPen = false,
         _isTennisRacquet = false, _isTennisBall = false, _isPlayerGround = false, _isSeesaw = false, _isHorse = false;
    int clearIndex = 0;
    bool _isClear = false;
    bool _isRoomClear = false;

    static Ref<m211001051_ElasticUIManager> Inn() { return cachedInstance(*inn); }

    /// Every object's collider on or off; found objects stay off.
    void Func_InteractionColliderOnOff(bool _true);
    void Func_NewTouchGuide(bool _isEvent) { Func_InteractionColliderOnOff(_isEvent); }
    void Func_On() { Func_InteractionColliderOnOff(true); }
    void Func_Off() { Func_InteractionColliderOnOff(false); }
    void Button_Intro_0();
    void Button_Intro_1();
    void Button_Intro_2();
    void Button_Intro_3();
    void PlayerCamMove(Vec3 _goal, Vec3 _rotation, List<Shared<Material>> _materials, float _time, bool _isFocus);
    void CamMove(Vec3 _goal, Vec3 _rotation, float _time, bool _isFocus);
    void Func_Material(List<Shared<Material>> _materials, float _time, bool _isFocus);
    /// After an object: asks for the next one, or ends the search at six.
    void Func_QuizProgress();
    void Func_Step1Scene();
    void Func_Step2Scene();
    void Func_ContentReset();
    void Func_StepChange(int i);
    /// Found flag of an object; true when it was not found before.
    bool markFound(ELASTIC_OBJECT object);
    bool& foundFlag(ELASTIC_OBJECT object);

private:
    static inline PerLesson<Ref<m211001051_ElasticUIManager>> inn;
    void placeCanvas();
    static void setCollider(const Ref<Node>& object, bool on);

    VQ_EXPOSE(m211001051_ElasticUIManager, elastic, playerCam, joystick, stepButtons, Aim, crossbow, step_SellectImg,
              step_Text, Intro_BG, Intro_0, Intro_1, Intro_2, Intro_3, contentsUIParents, stapler_Object, spring_Object,
              trampoline_Object, gripforce_Object, pen_Object, Door, Building, playerground_Object, endUI, clearIndex,
              _isClear, _isRoomClear, Func_On, Func_Off, Button_Intro_0, Button_Intro_1, Button_Intro_2, Button_Intro_3,
              Func_QuizProgress, Func_Step1Scene, Func_Step2Scene, Func_ContentReset, Func_StepChange)
};

/// The room and the playground: the moves between them behind a fade, the opening pages and the end.
class m211001051_Step3UIManager : public Component {
public:
    Ref<m211001051_Elastic> elastic;
    Ref<m211001051_ElasticUIManager> uiManager;
    Ref<Node> player, roomPos, playergroundPos;
    Ref<Node> joystick;
    List<Ref<Node>> quizObjects;  ///< the colliders switched as one group
    Ref<Node> crossbowGame_BG, crossbowGame_0, crossbowGame_1, crossbowGame_2, crossbowGame_3, crossbowGame_End;

    static Ref<m211001051_Step3UIManager> Inn() { return cachedInstance(*inn); }

    void Button_QuizPlayergroundSellect() { run(Co_playergroundsellect()); }
    void Button_QuizRoomSellect() { run(Co_roomsellect()); }
    void Button_CrossBowGame_0();
    void Button_CrossBowGame_1();
    void Button_MovePlayerGround();
    void Button_PlayerGroundStart();
    void Func_QuizColCtrl(bool _isOn);
    void Func_RePlay();

private:
    static inline PerLesson<Ref<m211001051_Step3UIManager>> inn;
    Routine Co_playergroundsellect();
    Routine Co_roomsellect();
    void fade(float alpha);

    VQ_EXPOSE(m211001051_Step3UIManager, elastic, uiManager, player, roomPos, playergroundPos, joystick, quizObjects,
              crossbowGame_BG, crossbowGame_0, crossbowGame_1, crossbowGame_2, crossbowGame_3, crossbowGame_End,
              Button_QuizPlayergroundSellect, Button_QuizRoomSellect, Button_CrossBowGame_0, Button_CrossBowGame_1,
              Button_MovePlayerGround, Button_PlayerGroundStart, Func_QuizColCtrl, Func_RePlay)
};

/// The step-2 interface: the opening explanation, the board of found objects, the reset buttons and the way back.
class Frax_Step2UIManager : public Component {
public:
    Ref<Node> playerCam;
    Ref<Node> APointofActionCanvas;
    Ref<Image> fadeImg;
    Ref<Node> newIconGroup;
    List<Ref<Image>> newChangeImg;  ///< stapler, bed, gym ball, pen, horse, seesaw
    List<Shared<Texture>> newObjectIcon;
    List<Ref<Button>> playerPosResetBtn;
    List<Ref<Node>> resetBtnPos;
    Ref<Node> guideUI;
    List<Ref<Node>> tutorialPopup;
    Ref<Node> canvas_Arrow;
    Ref<Node> explainBG;
    List<Ref<Node>> explainUI;
    List<Ref<Image>> changeImg;         ///< the three answer slots
    List<Ref<UiRect>> objectTransform;  ///< size templates of the answer slots

    static Ref<Frax_Step2UIManager> Inn() { return cachedInstance(*inn); }

    void Func_NewIconDiscovery(ELASTIC_OBJECT object);
    /// Puts `img` into the last empty answer slot (an empty one shows "Question_markBlack").
    void Func_IconDiscovery(Shared<Texture> img);
    /// Sizes an answer slot by the template of the sprite's object; other names keep its size.
    void Func_IconSizeChange(const Ref<Image>& slot, const Shared<Texture>& img);
    /// Lets the stereo view turn the main camera with the head, or holds it still.
    void Func_VRTracking(bool isOn);
    void Func_BtnPosition(int index, bool _isOnOff);
    void Func_PlayTypeCheck(bool isTracking);
    void Func_CanvasLayerChange() { SetLayerRecursively(APointofActionCanvas, 5); }
    void Func_GoIndex();
    void Func_Step1Scene();
    void Func_Step2Scene();

private:
    static inline PerLesson<Ref<Frax_Step2UIManager>> inn;
    void start() override { run(coExplain()); }
    Routine coExplain();

    VQ_EXPOSE(Frax_Step2UIManager, playerCam, APointofActionCanvas, fadeImg, newIconGroup, newChangeImg, newObjectIcon,
              playerPosResetBtn, resetBtnPos, guideUI, tutorialPopup, canvas_Arrow, explainBG, explainUI, changeImg,
              objectTransform, Func_IconDiscovery, Func_VRTracking, Func_BtnPosition, Func_PlayTypeCheck,
              Func_CanvasLayerChange, Func_GoIndex, Func_Step1Scene, Func_Step2Scene)
};

/// The crossbow station: the drawing of a crossbow shot frame by frame, then its forces named.
class Frax_CrossbowExplain : public Component {
public:
    static constexpr int frameCount = 52;
    static constexpr float frameTime = 0.03f;

    Ref<Image> crossbowExplainImage;
    List<Shared<Texture>> Explain;  ///< the frames; drawn when the component wakes if the scene gives none
    int animIndex = 0;
    List<Ref<Image>> nametag;  ///< the three names of the forces
    Ref<Node> bluearrow, redarrow, crossbowExplain;
    bool isAnimPlay = false;

    /// Frames of a crossbow drawn back and let go: the string pulls, the arms bend, the bolt leaves.
    static List<Shared<Texture>> drawFrames();

private:
    RoutineHandle coruntine;
    void wake() override {
        if (Explain.empty()) Explain = drawFrames();
    }
    void start() override { coruntine = run(Co_CrossbowAnimPlay()); }
    Routine Co_CrossbowAnimPlay();

    VQ_EXPOSE(Frax_CrossbowExplain, crossbowExplainImage, Explain, animIndex, nametag, bluearrow, redarrow,
              crossbowExplain, isAnimPlay)
};

/// The crossbow on the station; it is chosen only through its trigger.
class Interact_Bow : public InteractOBJ {
public:
    Ref<Frax_Step1ForestManager> step1Manager;

    VQ_EXPOSE(Interact_Bow, step1Manager)
};

/// A block of the crossbow station that can be looked at.
class Interact_Cube : public InteractOBJ {
public:
    VQ_EXPOSE(Interact_Cube)
};

/// The trigger of the crossbow station: shows the explanation and puts the step's controls away.
class Interact_BowAnim : public InteractOBJ {
public:
    Ref<Node> bowAnim, bow;

    void Func_Enter() override;

private:
    void start() override;

    VQ_EXPOSE(Interact_BowAnim, bowAnim, bow)
};

/// The building back to the room, and the door out to the playground.
class Interact_Building : public InteractOBJ {
public:
    void Func_Enter() override;

    VQ_EXPOSE(Interact_Building)
};

class Interact_Door : public InteractOBJ {
public:
    void Func_Enter() override;

    VQ_EXPOSE(Interact_Door)
};

/// An elastic object of step 2: chosen, the camera flies close, the object is marked found, a person uses it, the
/// forces' arrows show and it turns see-through; its gauge point then takes the gaze, and its reset flies back.
class Interact_ElasticEvent : public InteractOBJ {
public:
    ELASTIC_OBJECT object = ELASTIC_OBJECT::Stapler;
    Ref<Node> zoomPos;                 ///< where the camera looks from
    List<Shared<Material>> targetMat;  ///< the surroundings, faded while close
    List<Ref<Node>> elasticArrow;      ///< the forces' arrows
    Ref<Node> girl;                    ///< the person who uses the object
    Ref<Node> effect_notice;           ///< marks the gauge point
    Ref<Node> eventCol;                ///< the gauge point
    List<Shared<Material>> ghostMat;   ///< the object's own materials, see-through while close
    float ghostAlpha = 0.45f;

    void Func_Enter() override;
    /// Back from the close-up, counting the object found.
    void Func_ResetEvent();

private:
    Routine coEnter();
    void finish();
    int resetButton() const;
    void setGhost(bool on);

    VQ_EXPOSE(Interact_ElasticEvent, object, zoomPos, targetMat, elasticArrow, girl, effect_notice, eventCol, ghostMat,
              ghostAlpha, Func_ResetEvent)
};

/// The seesaw's own tilt: its plank goes down on the left while the spring under the seat is pressed, and back up.
class Frax_Seesaw : public Component {
public:
    enum class STATE { IDLE, LEFT, RIGHT, LOOP };

    Ref<Node> seesaw;
    Ref<Node> rightSeesaw;  ///< the plank that tilts
    Ref<Node> tier;         ///< the spring under the seat, with "Push" and "Pull"
    Vec3 seesawPos;
    Ref<Animator> tierAnim;
    STATE state = STATE::IDLE;
    bool isanimPlay = false;

    static constexpr Vec3 leftDown = Vec3(-98.27f, 0, 90);
    static constexpr Vec3 leftUp = Vec3(-90.27f, 45.16199f, 45.16199f);

    void Func_LeftDownAni() { run(coLeftDown()); }
    void Func_LeftUpAni() { run(coLeftUp()); }
    void Func_UpandDownAni() { run(coUpAndDown()); }

private:
    void start() override;
    Routine coLeftDown();
    Routine coLeftUp();
    Routine coUpAndDown();

    VQ_EXPOSE(Frax_Seesaw, seesaw, rightSeesaw, tier, seesawPos, state, isanimPlay, Func_LeftDownAni, Func_LeftUpAni,
              Func_UpandDownAni)
};

/// A tennis ball that lands on a racquet each time it is shown, and the strings give under it.
class Frax_TennisBall : public Component {
public:
    Ref<Node> exitPos;  ///< where the ball lands
    Ref<Node> tennisRacquet;

private:
    void onEnable() override;

    VQ_EXPOSE(Frax_TennisBall, exitPos, tennisRacquet)
};

/// A gauge point: while the gaze rests on it, its object's press follows the gaze circle, and its reset shows.
class Interact_PlayAnim : public Component, public Frax_IEyeGauge {
public:
    int objectNum = 0;  ///< 0 pen, 1 stapler, 2 gym ball, 3 bed, 4 seesaw, 5 horse
    int resetIndex = 0;

    void Func_EveGaugeEvent() override;

    VQ_EXPOSE(Interact_PlayAnim, objectNum, resetIndex)
};

/// Drives the press of the six elastic objects by the gaze circle, and lets it spring back when the gaze leaves.
class Frax_CtrlAni : public Component {
public:
    List<Ref<Animator>> AnimObj;  ///< 0 pen, 1 stapler, 2 gym ball, 3 bed, 4 seesaw, 5 horse
    List<Ref<Node>> btnImg;
    bool isPush = false;
    bool isStart = false;
    bool isAnimCtrl = false;
    float fillAmount = 0;
    float fillAmountTime = 0.02f;
    int pressed = -1;  ///< the object whose press routine runs

    static Ref<Frax_CtrlAni> Inn() { return cachedInstance(*inn); }

    void Func_AnimCtrlOn(int index);
    void Func_AnimCtrlOff(int index);
    void Func_StopAnim(int index);
    void Func_ObjTrueOrFalse(int index, bool bol);

private:
    static inline PerLesson<Ref<Frax_CtrlAni>> inn;
    void physicsStep() override;
    /// The arrows of an object's event, or none.
    List<Ref<Node>> arrowsOf(int index) const;

    VQ_EXPOSE(Frax_CtrlAni, AnimObj, btnImg, isPush, isStart, isAnimCtrl, fillAmount, fillAmountTime, Func_StopAnim)
};

}  // namespace vq::app::m211001051
