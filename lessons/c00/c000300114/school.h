#pragma once

#include "engine/physics/handlers.h"
#include "frameworks/safety_kit/interaction.h"
#include "frameworks/safety_kit/program.h"
#include "frameworks/safety_kit/rig.h"
#include "frameworks/safety_kit/texts.h"

/// The school earthquake: a classroom where the quake is lived through and five quizzes are answered, each wrong
/// answer lived out and explained, then the school ground with its last quiz and the end popup.
namespace vq::app::c000300114 {

using namespace safety_kit;
using UI_Group = Frax_CanvasController::UI_Group;

/// Shakes the view for a while, at full strength and then dying away, while the red alert blinks; with `_isForce`
/// the scene's loose objects are pushed too.
class Shake : public UniqueComponent<Shake, sceneSingleton> {
public:
    Ref<Node> shakeTarget;  ///< empty: its own node, the main camera
    float shake_Time = 2;
    Vec3 strenth{0.02f, 0, 0};
    int vibrato = 20;
    float fadeTiming = 0.8f;  ///< the share of the time shaken at full strength
    float real_Shake_Time = 0, remainderTime = 0;
    int remainderVibrato = 0;

    static Ref<Shake> Inn() { return find(); }
    void ShakeStart(float _shakeTime, Vec3 _strenth, bool _isForce);
    /// Stops the shake and the red alert.
    void ShakeEnd();

private:
    void start() override;
    void derive();
    Ref<Node> target() const;
    void rest();

    Tween shaker;
    Vec3 rest_;
    bool resting_ = false;

    VQ_EXPOSE(Shake, shakeTarget, shake_Time, strenth, vibrato, fadeTiming, ShakeStart, ShakeEnd)
};

/// A loose object that the quake pushes after a moment, along one of its own axes, and that knocks on landing.
class Force : public Component, public CollisionHandler {
public:
    enum class ForceVec { Right, Left, Forward, Back, Random };

    ForceVec forceVec = ForceVec::Random;
    float power = 3;
    Vec2 forceWaitRange{0.2f, 1.5f};  ///< seconds, the shortest and longest wait
    bool isTest = false;
    bool audioReady = false;

    void ForceOn();
    void DisableSound() { audioReady = false; }
    /// The push for `kind`, or zero (logged) for an unknown one; `draw` picks one of Random's eight cases.
    Vec3 direction(ForceVec kind, int draw) const;

private:
    void start() override;
    void onCollisionEnter(const Collision& hit) override;
    Routine ForceWait();

    VQ_EXPOSE(Force, forceVec, power, forceWaitRange, isTest, ForceOn, DisableSound)
};

/// A zone the pupil walks into: the right one moves the lesson on, a wrong one starts its wrong-answer branch.
class Goals : public Component, public TriggerHandler {
public:
    bool isCorrectGoal = true;
    bool isStay = false;
    bool isStopGoal = false;
    bool bgm = false;
    Ref<Node> posi_UI, sub_UI;
    Ref<Node> posi_Player;
    Ref<Node> linkOBJ;

    void CorrectGoalCheck();

private:
    void onTriggerEnter(Ref<Collider> other) override;
    Routine settle(Ref<Node> pupil);

    VQ_EXPOSE(Goals, isCorrectGoal, isStay, isStopGoal, bgm, posi_UI, sub_UI, posi_Player, linkOBJ, CorrectGoalCheck)
};

/// A wall frame that falls in the aftershock, knocking once as it lands.
class FrameDrop : public Component, public CollisionHandler {
public:
    Ref<RigidBody> myRigid;  ///< empty: its own
    bool isPlayed = false;

    void DropStart();

private:
    Routine drop();
    void onCollisionEnter(const Collision& hit) override;

    bool dropped_ = false;

    VQ_EXPOSE(FrameDrop, myRigid, DropStart)
};

/// The number by which the dust manager shows a cloud.
class Frax_OBJ_ID : public Component {
public:
    int id = 0;

    VQ_EXPOSE(Frax_OBJ_ID, id)
};

/// Dust that rises in the main quake: its children, the clouds, appear one after another.
class Manager_Dust : public Component {
public:
    List<int> startList;

    void DustAwake();

private:
    void start() override;
    void collect();
    Routine awake();

    VQ_EXPOSE(Manager_Dust, DustAwake)
};

/// The ceiling lights: they fall five at a time, a moment before each five; started by the pupil walking in
/// (`isTrigger`), all at once.
class Frax_Light_Brake : public Component, public TriggerHandler {
public:
    List<Ref<RigidBody>> rigidbodies;  ///< in falling order
    bool isTrigger = false;

    void Set_BrakeParty();
    void Func_LightBrake() { Set_BrakeParty(); }

private:
    Routine brake();
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(Frax_Light_Brake, rigidbodies, isTrigger, Set_BrakeParty, Func_LightBrake)
};

/// A pupil who runs to `npcGoal` when told to, and there stops and idles (`isReturnIdle`) or is gone.
class NPC_Agent : public Component {
public:
    Ref<Node> npcGoal;
    Ref<NavAgent> npcAgent;
    bool isReturnIdle = false;

    void Set_Destination();

private:
    Routine arrive(Ref<NavAgent> agent);

    VQ_EXPOSE(NPC_Agent, npcGoal, npcAgent, isReturnIdle, Set_Destination)
};

/// An answer of the quiz popup: right or wrong, and for the equipment quiz what it puts on.
class Interact_QuizButton : public InteractOBJ {
public:
    enum class Equipments { Jacket, Bag, Shoes, Blood };

    bool isCorrect = false;
    bool isEquip = false;
    Equipments equipment = Equipments::Bag;
    Ref<Image> image;
    Ref<Language_Set> label;
    Ref<Node> lineOBJ;
    bool isL = false;  ///< the left way of quiz 7

    void Func_Enter() override;

    VQ_EXPOSE(Interact_QuizButton, isCorrect, isEquip, equipment, image, label, lineOBJ, isL)
};

/// The explanation's return button: all sounds stop, the curtain falls, then the scene poses the quiz again.
class Interact_ReturnButton : public InteractOBJ {
public:
    bool isGoLobby = false;  ///< back to the cover instead

    void Func_Enter() override;

    VQ_EXPOSE(Interact_ReturnButton, isGoLobby)
};

/// The end buttons: play again from the classroom, or leave by the cover.
class Interact_Exit : public InteractOBJ {
public:
    bool isGoDesc = false;
    bool isRestart = false;
    bool isExit = false;
    bool isQuit = false;

    void Func_Enter() override;
    void Func_Quit();
    static void quit();

    VQ_EXPOSE(Interact_Exit, isGoDesc, isRestart, isExit, isQuit, Func_Quit)
};

/// The learning board's button that starts the experience: the curtain group on, the next phase, and the board and
/// the light curtain off.
class Interact_ExperienceButton : public InteractOBJ {
public:
    Ref<Frax_SceneManager> sceneManager;  ///< found on first use

    void Func_Enter() override;
    void FadeInCallback();
    void FadeOutCallback();

    VQ_EXPOSE(Interact_ExperienceButton, FadeInCallback, FadeOutCallback)
};

/// The extinguisher: chosen, it moves the classroom on; its look swaps between two materials when asked.
class Interact_Extinguisher : public InteractOBJ {
public:
    List<Shared<Material>> materials;  ///< normal, then highlighted
    bool isNormalMater = true;

    void Func_Enter() override;
    void ChangeMaterials();

    VQ_EXPOSE(Interact_Extinguisher, materials, isNormalMater, ChangeMaterials)
};

/// A crack in the floor that opens where the pupil stands, facing the way the view looks, whenever it is shown; the
/// pupil's touch clicks it.
class Interact_Crack : public InteractOBJ, public CollisionHandler {
protected:
    void onEnable() override;

private:
    void onCollisionEnter(const Collision& hit) override;

    VQ_EXPOSE(Interact_Crack)
};

/// Stands one unit along the world's z from the main camera, from its first frame.
class OBJ_Hight_Cam : public Component {
private:
    void start() override;

    VQ_EXPOSE(OBJ_Hight_Cam)
};

/// Back to the classroom with all lives.
class Interact_GoLobby : public InteractOBJ {
public:
    void Func_Enter() override;

    VQ_EXPOSE(Interact_GoLobby)
};

/// The quiz popup: poses a quiz with its right answer at a place drawn per scene load, and opens its explanation.
class Frax_QuizPopup : public UniqueComponent<Frax_QuizPopup, sceneSingleton> {
public:
    List<Ref<Node>> buttons;  ///< the answers, then the panel part that the way out hides
    List<Shared<Texture>> buttonImages;
    List<String> keys;
    Ref<Node> descTxTBacks;
    Ref<Animator> pictoAnim;

    static Ref<Frax_QuizPopup> Inn() { return find(); }
    void SetQuiz(int _quizNum);
    void QuizTitleOnOff(bool _isOn, const String& _key);
    void TXT_Back_Off();
    void SetExplain(int _quizNum);
    void DescNarr(int _quizNum);
    /// Whether answer `_button` of quiz `_quizNum` is the right one.
    bool right(int _button, int _quizNum) const;

private:
    void start() override;
    void look(int _button, int _k);
    Ref<Interact_QuizButton> answer(int _button) const;

    bool answer_[2][8] = {};

    VQ_EXPOSE(Frax_QuizPopup, buttons, buttonImages, keys, descTxTBacks, pictoAnim, SetQuiz, QuizTitleOnOff,
              TXT_Back_Off, SetExplain, DescNarr)
};

/// What both of the lesson's managers share: their state, sounds, canvas groups and loose objects.
class SchoolScene : public Frax_SceneManager {
public:
    int nowPhase = 0;
    int incorrectPhase = 0;
    int quizNum = -1;
    Ref<Frax_Player_Nav_Controller> player_Nav_Con;
    Ref<Node> otherGoalGroup;
    List<Ref<Node>> eventPosi_Player;
    List<Ref<Node>> eventPosi_Camera;
    Ref<Node> camRotator;

    void ColliderReset(int _num);

protected:
    static Ref<Frax_Manager_Program> program() { return Frax_Manager_Program::Inn(); }
    static Ref<Frax_CanvasController> canvas() { return Frax_CanvasController::Inn(); }
    static Ref<Frax_QuizPopup> popup() { return Frax_QuizPopup::Inn(); }
    static bool isStyle(Frax_Manager_Program::Playstyle style);
    void narrate(int n, Callback<> after = {}, Ref<AudioSource> source = {});
    void effect(int n, bool instant = false);
    void groups(const List<UI_Group>& which, bool on);
    void fade(UI_Group group, float alpha, float seconds, Callback<> after = {});
    void shake(float seconds, Vec3 strength, bool force);
    /// Pushes every `Force` under `parent`.
    static void pushAll(Ref<Node> parent);
    /// Puts every child of `parent` back where it started, hidden with `hide`, its body kinematic with `still`.
    static void resetAll(Ref<Node> parent, bool hide = false, bool still = true);

    VQ_EXPOSE(SchoolScene, nowPhase, incorrectPhase, quizNum, player_Nav_Con, otherGoalGroup, eventPosi_Player,
              eventPosi_Camera, camRotator, ColliderReset)
};

/// The classroom: phases 0 to 23, from the start notice to the way out to the school ground.
class Frax_Manager_Earthqueke : public SchoolScene {
public:
    using Callback = vq::Callback<>;

    List<Ref<Node>> camPath;  ///< under the desk, then back out
    Ref<Node> elevatorCollider;
    Ref<Node> stationery;
    Ref<Node> students, students2;
    Ref<Animator> teacher;
    Ref<Node> playerChair;
    Ref<Node> rocks;
    Ref<Collider> door;
    Ref<Animator> elevator_L;
    Ref<Manager_Dust> manager_Dust;
    List<Ref<Node>> blockOBJ;
    Ref<Node> frames;
    Ref<Frax_Light_Brake> braker;
    Ref<Node> npcTrigger;
    Ref<Node> narrationBox;
    Ref<Node> narrTxTBacks;
    Ref<Node> light_Off;
    Ref<Node> arrow;
    Ref<Node> noticeSafety, gageCanvas;

    static Ref<Frax_Manager_Earthqueke> Inn() { return findComponent<Frax_Manager_Earthqueke>(); }

    void Next_Phase() override;
    Routine Next_Phase(float _waitTime, bool _isCorrect);
    void SetEvent(int _eventNum);
    void Quiz_Correct() override;
    void Quiz_Incorrect() override;
    void SetOtherEvent() override;
    void ReturnQuiz() override;
    void SetGoal(Ref<Node> _goalTrans, int _goalNum, Callback _callback = {}, float _endDist = 1,
                 bool _isCorrect = false);
    Routine MoveEnd(Ref<Node> _player, Vec3 _destination, float _endDist, Callback _callback);
    void SetPathCallback(Ref<Node> _path);
    Routine TitleController(String _xmlKey, float _time);
    Routine QuekeWait(float _time, bool _isRemind);
    Routine BallOff();
    Routine RockDrop();
    void OBJ_AddForce();

private:
    void start() override;
    void joystick(bool on);
    void turnView(Vec3 euler, float seconds, Callback after = {});
    void ReturnSetted();

    VQ_EXPOSE(Frax_Manager_Earthqueke, camPath, elevatorCollider, stationery, students, students2, teacher, playerChair,
              rocks, door, elevator_L, manager_Dust, blockOBJ, frames, braker, npcTrigger, narrationBox, narrTxTBacks,
              light_Off, arrow, noticeSafety, gageCanvas, SetEvent, OBJ_AddForce)
};

/// The school ground: quiz 5, the guide to the gathering place and the end popup.
class Frax_Manager_SchoolGround : public SchoolScene {
public:
    List<Ref<Node>> rootGuide;  ///< to the right place, to the wrong place
    Ref<Node> endPopup_1, fanfare;
    Ref<Node> group_Run;
    Ref<RigidBody> noticeRigi;
    Ref<Animator> teacher;
    float _shakeTime = 5;
    Ref<Node> forceOBJ;

    static Ref<Frax_Manager_SchoolGround> Inn() { return findComponent<Frax_Manager_SchoolGround>(); }

    void Next_Phase() override;
    void SetEvent(int _eventNum);
    Routine SetEvent(float _time);
    void SetGoal(Ref<Node> _goalTrans, int _goalNum, bool _isCorrect = false);
    void Func_NPC_Active();
    void OBJ_AddForce();
    Routine WaitQueke(float _time);
    void Quiz_Correct() override;
    void Quiz_Incorrect() override;
    void SetOtherEvent() override;
    void ReturnQuiz() override;
    void ReturnSetted();

private:
    void start() override;

    VQ_EXPOSE(Frax_Manager_SchoolGround, rootGuide, endPopup_1, fanfare, group_Run, noticeRigi, teacher, _shakeTime,
              forceOBJ, OBJ_AddForce, Func_NPC_Active)
};

}  // namespace vq::app::c000300114
