/*
 * Declares the components that run one lab scene: a single manager, the popup canvas it holds, and
 * small parts for the book, the knock-over and walk-in zones. Control centres on Manager_Lab,
 * whose Next_Phase moves the lesson on, with steps split into common, chapter one and chapter two
 * handlers. Narration and fades take a callback to run afterwards, which lets one step lead into
 * the next. Work that needs waiting is declared as a Routine, while one-line popup switches are
 * defined in place.
 */
#pragma once

#include "frameworks/safety_kit/interaction.h"
#include "frameworks/safety_kit/practice.h"
#include "frameworks/safety_kit/program.h"
#include "frameworks/safety_kit/rig.h"
#include "frameworks/safety_kit/texts.h"

/// The laboratory: chapter 1 boils water over an alcohol lamp, which catches fire; chapter 2 makes elephant
/// toothpaste and ends with a pouring quiz. One phase counter drives the scene.
namespace vq::app::c000300106 {

using namespace safety_kit;

// Being inline, this can sit in a header that several sources include without clashing
// definitions. Inside Manager_Lab the member of the same name hides it, so an unqualified
// program() there calls the member.
inline Ref<Frax_Manager_Program> program() { return Frax_Manager_Program::Inn(); }

/// Effect `number` at once, on a source of its own.
inline void effect(int number) {
    // The manager is looked up on each call and tested first: with no sound manager the effect is
    // skipped silently and the caller carries on.
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
        sound->SetSound(number, Type_AudioClip::Effect, {}, {}, true, true);
}

// Declaring the names is enough for the Ref fields below. Code that calls into one of these
// classes needs its full definition, which for Canvas_Table comes later in this header, so such
// code cannot be written inline in Manager_Lab.
class Canvas_Table;
class Interact_Toothpaste;
class Pour_Beaker;
class Frax_Sihoon;

class Manager_Lab : public UniqueComponent<Manager_Lab, sceneSingleton, Frax_SceneManager> {
public:
    int phase = 0;
    // Side sequences keep counts of their own, apart from phase, so moving one of them on need not
    // disturb the place reached in the main lesson.
    int otherPhase = 0, eyePhase = 0, fireWaterPhase = 0;
    Ref<Node> title;
    Ref<Node> chapterSelect;
    Ref<Node> chapterBox;
    Ref<Image> _fade2;
    Ref<Node> camPosi;  ///< its children are the camera stations
    List<Ref<Node>> group_Tag;
    Ref<Node> bookTag;
    Ref<Canvas_Table> canvas_Table;
    int quizNum = 0;
    Ref<Node> quizPopup;
    Ref<Language_Set> quiz_title;
    List<Ref<Language_Set>> quiz_Buttons;
    Ref<Language_Set> chapterTitle;
    Ref<Node> alertBox;
    Ref<Image> alert_Red;
    Ref<Node> waterpop;
    Ref<Node> clothCaseTag;
    Ref<Node> canposi;
    Ref<Node> equips;
    // Three entries from the start, so indexes 0 to 2 can be read before anything is put on; index
    // 3 would be out of range.
    List<bool> equipState{false, false, false};
    Ref<Node> equipTarget;
    List<Ref<Node>> equipUI;
    List<Ref<Node>> interactions;
    Ref<Node> book;
    Ref<Node> interior_Sink;
    Ref<Node> boilOBJ;
    List<Ref<Interact_Toothpaste>> toothpasteOBJ;
    Ref<Node> antiFire;
    Ref<Node> boilPosi;
    Ref<Node> lampCapMain, lampCapAnim;
    Ref<Node> lampFire;  ///< child 0 the flame, child 1 the spread fire
    Ref<Node> beakerSmoke;
    Ref<Node> Destroyer;
    List<bool> answerList;
    Ref<Node> alcoholHori;
    Ref<Node> waterLiq;
    Ref<Pour_Beaker> pourBeaker;
    bool passEquip = false;
    Ref<Frax_Sihoon> sihoon;
    Ref<Animator> assassin;
    Ref<Node> group_npc;
    Ref<Frax_Player_Nav_Controller> player;
    float playerTableOffset = 13.97f;
    float playerboardOffset = 18.36f;
    Ref<Node> pourTrigger;
    Ref<Node> equipGlows;
    Ref<Node> joystic;

    static Ref<Manager_Lab> Inn() { return find(); }

    void Next_Phase() override;
    void CheckAnswer(bool _isCorrect) override;
    // Overload with a wait and an answer flag. It yields a Routine, unlike the plain Next_Phase(),
    // so the argument list decides whether a caller gets an immediate step or a routine to run.
    Routine Next_Phase(float _waitTime, bool _isCorrect);
    Routine NarrationWait(int _soundNum);
    void Set_CameraPosi(int _posiNum);
    void SetQuiz(int _quizNum);
    void Set_QuizButton(bool _sign);
    void Other_Phase();
    void Set_Alert();
    void Set_FireOff();
    void Fire_WaterPhase();
    void EyesWash_Phase();
    void AntiFireReady(int _objNum);
    void FireFail(int _usedOBJ);
    void EquipMove(int _equipNum);
    void Set_EquipSound(int _equipNum);
    void Fanfared(int _soundNum);
    void AllChapterEnd();
    void BubbleEventEnd();
    void ClearCheck();
    void Scene_Restart();
    void SceneCompleteRestart();
    void AppExit();
    void GoExtinguisherScene();
    /// The shared narration form: `n`, then `after`. Instant unless `pooled`.
    void narrate(int n, Callback<> after = {}, bool pooled = false);
    void caption(const String& key);
    void captionOff();
    void fadeOut(Callback<> after = {}, float seconds = -1);
    void fadeIn(Callback<> after = {});

private:
    void wake() override;
    void start() override;
    void commonStep(int step);
    void chapterOneStep(int step);
    void chapterTwoStep(int step);
    void resumeFire();
    void dressAgain();
    void placeBoilingSet();
    void flicker(Ref<Node> target);
    void bgm(int number);
    Routine Fire_Increase();
    Routine DaeyaWaterIncrease();
    Routine otherAfter(float seconds);
    // The scene name is taken by value, so the caller's own string need not outlive the delay.
    void leave(float seconds, String scene, bool readNameLate = false);
    Ref<Frax_Manager_Program> program() const;
    Ref<Manager_Sound> sound() const;
    // Wraps the plain Next_Phase() in the form that the `after` parameters of narrate, fadeOut and
    // fadeIn accept. The step is chosen when the callback fires, not when it is built: if phase
    // goes from 4 to 5 in between, Next_Phase() starts from 5. The lambda holds a bare this, so
    // the manager must still exist at that moment.
    Callback<> advance() {
        return {this, [this] { Next_Phase(); }};
    }

    /// Once the clear has switched the chapter, this scene runs no further step of the other one.
    bool chapterSwitched_ = false;

    // Names here must match the members exactly, so renaming one means editing this list too. The
    // phase counters, quizNum, equipState, answerList, passEquip and chapterSwitched_ are left out
    // and begin from the defaults written above. Next_Phase, which is overloaded, is also absent.
    VQ_EXPOSE(Manager_Lab, title, chapterSelect, chapterBox, _fade2, camPosi, group_Tag, bookTag, canvas_Table,
              quizPopup, quiz_title, quiz_Buttons, chapterTitle, alertBox, alert_Red, waterpop, clothCaseTag, canposi,
              equips, equipTarget, equipUI, interactions, book, interior_Sink, boilOBJ, toothpasteOBJ, antiFire,
              boilPosi, lampCapMain, lampCapAnim, lampFire, beakerSmoke, Destroyer, alcoholHori, waterLiq, pourBeaker,
              sihoon, assassin, group_npc, player, playerTableOffset, playerboardOffset, pourTrigger, equipGlows,
              joystic, CheckAnswer, Set_Alert, Set_EquipSound, Fanfared, AllChapterEnd, AppExit, GoExtinguisherScene,
              Scene_Restart, SceneCompleteRestart, Fire_WaterPhase, EyesWash_Phase)
};

/// The laboratory's world-space popups: fail, success, clear and end.
class Canvas_Table : public Component {
public:
    Ref<Node> _failPopup;
    Ref<Language_Set> _failPopupTXT;
    Ref<Node> _failPopupTXTBacks;
    Ref<Node> _failContinueButton;
    Ref<Node> _failRestartButton;
    Ref<Node> _SucessPopup;
    Ref<Language_Set> _SucessPopupTXT;
    Ref<Node> _SuccessTextBack;
    Ref<Node> clearPopup;
    Ref<Language_Set> clearTXT;
    Ref<Node> chapterStartB;
    Ref<Node> endPopup;
    Ref<Node> canPosi;
    Ref<Node> clearButtons;

    // Uses the node directly, as Off_Sucess and Off_Clear do with theirs, so the popup fields must
    // be bound before these are called.
    void Set_EndPopup() { endPopup->show(); }
    bool Set_FailPopupTXT();
    void Set_FireFailPopup(int _usedOBJ);
    void Off_FailPopup();
    void Set_FireClear();
    void Set_EyeClear();
    void Off_Sucess() { _SucessPopup->hide(); }
    void Set_Clear();
    void Off_Clear() { clearPopup->hide(); }
    void Set_CanvasPosi(int _childNum);
    void showFail(const String& key, int back);

    VQ_EXPOSE(Canvas_Table, _failPopup, _failPopupTXT, _failPopupTXTBacks, _failContinueButton, _failRestartButton,
              _SucessPopup, _SucessPopupTXT, _SuccessTextBack, clearPopup, clearTXT, chapterStartB, endPopup, canPosi,
              clearButtons, Set_EndPopup, Off_FailPopup, Off_Sucess, Off_Clear)
};

/// The book beside the lamp, which burns when it stays there.
class Book_Accident : public Component {
public:
    Ref<Node> bookFire;
    Ref<Node> startButton;
    // A plain coordinate, unlike firePosi, which refers to a node: moving an object in the scene
    // changes where firePosi points but leaves this value as it was.
    Vec3 destPosi;
    Ref<Node> firePosi;

    void Set_BookFire();
    void DecreaseFire();
    void Off_Fire() { bookFire->hide(); }
    void BookMove();

    VQ_EXPOSE(Book_Accident, bookFire, startButton, destPosi, firePosi)
};

/// Knocks the boiling set over.
class Destroyer_Physics : public Component {
public:
    float power = 300;
    List<Ref<Node>> offOBJ;

    // Starts the routine and returns nothing, so a caller has no handle with which to wait for the
    // knock to finish or to stop it.
    void Set_Destroy() { run(knock()); }

private:
    Routine knock();

    VQ_EXPOSE(Destroyer_Physics, power, offOBJ)
};

/// A zone that the player walks into.
class Player_trigger : public Component, public TriggerHandler {
public:
    // Next_Phase is 0 and Fire_Phase is 1. Add new kinds at the end, since reordering would change
    // the meaning of any number already stored for a zone.
    enum class TriggerType { Next_Phase, Fire_Phase };
    // A zone left unconfigured counts as Next_Phase; a fire zone has to be set explicitly.
    TriggerType triggerType = TriggerType::Next_Phase;

private:
    // Private here but still reachable through the TriggerHandler interface, because C++ checks
    // access against the type used for the call. It is meant to be invoked by the trigger system,
    // not by other lesson code.
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(Player_trigger, triggerType)
};

}  // namespace vq::app::c000300106
