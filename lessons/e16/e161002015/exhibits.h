#pragma once

#include "lessons/e16/e161002015/exhibit_rooms.h"

/// The exhibits of the three rooms. Each exhibit's animator drives its showing; these components hear its states and
/// its animation events, and run the activities that the pupil plays by gazing at a lit part.
namespace vq::app::e161002015 {

/// A state hook: answers only the states it is given.
class ExhibitHook : public Component, public AnimatorHandler {
public:
    List<String> states;

protected:
    bool hooks(const AnimatorState& state) const {
        return states.any([&](const String& name) { return state.isName(name); });
    }
};

// ---- the phone room

/// A showing state of a phone: outlines, the learning panel and the explanation while it plays.
class AnimState : public ExhibitHook {
public:
    bool IsAnim1Fin = false, IsAnim2Fin = false, IsOutlineEft = false;
    Ref<OutlineList> outLineList;
    Ref<InfoPanelManager> ipm;
    Ref<AudioManager> audioManager;

private:
    void onStateEnter(Animator& animator, const AnimatorState& state, int layer) override;
    void onStateUpdate(Animator& animator, const AnimatorState& state, int layer) override;
    void onStateExit(Animator& animator, const AnimatorState& state, int layer) override;

    VQ_EXPOSE(AnimState, states, IsAnim1Fin, IsAnim2Fin, IsOutlineEft)
};

/// A phone's last state: on leaving it the room opens again, or the phone's activity begins.
class AnimFin : public ExhibitHook {
    void onStateExit(Animator& animator, const AnimatorState& state, int layer) override;

    VQ_EXPOSE(AnimFin, states)
};

/// Fades a speech bubble in over half a second, and later out again.
Routine fadeBubble(Ref<CanvasGroup> bubble, bool in);

/// The call of phones 1 and 2: a part lights up, the pupil gazes at it, the phone moves on and a bubble speaks.
class AnimActivity : public Component {
public:
    List<Ref<Node>> ActivityObj;
    List<Ref<Node>> acitivityIndicator;
    Ref<AudioManager> audioManager;
    Ref<PhoneManager> phoneManager;
    Ref<Animator> animator;
    Ref<EftSound> eftSound;
    Ref<InfoPanelManager> ipm;
    int curObjIndex = 0;
    List<Ref<CanvasGroup>> dialogs;
    bool IsActivityPlayed = false;
    bool instructionPanelPlayed = false;
    bool phone2Fin = false;

    void Activity(Ref<Node> part);
    void ReadyForRayCast();
    void AnimStop();
    void Phone2Call();
    void PickUpThePhone();
    void AnimActivityInit();

private:
    void start() override;
    bool isActive() { return animator->getBool("IsActive"); }
    void partOutline(int index, bool on);
    Routine DialogOffCoroutine(int dialog);
    Routine Phone2Calling();
    void endActivity();

    RoutineHandle dialogRoutine_, callRoutine_;

    VQ_EXPOSE(AnimActivity, ActivityObj, acitivityIndicator, audioManager, phoneManager, animator, eftSound, ipm,
              curObjIndex, dialogs, IsActivityPlayed, instructionPanelPlayed, phone2Fin, ReadyForRayCast, AnimStop,
              Phone2Call, PickUpThePhone, AnimActivityInit)
};

/// Phones 3 to 6: the keys light in turn and the screen follows, then the phone goes back.
class AnimBtn : public Component {
public:
    List<Ref<Outline>> outlines;
    int btnIndex = 0;
    Ref<EftSound> eftSound;
    List<Shared<Texture>> materials;
    Ref<MeshRenderer> meshRenderer;
    Ref<CanvasGroup> dialog;

    void BtnClick();
    void OutlineOff();
    void AnimBtnInit();

private:
    void start() override;
    Routine ReverseTrigger();

    RoutineHandle reverse_;

    VQ_EXPOSE(AnimBtn, outlines, btnIndex, eftSound, materials, meshRenderer, dialog, BtnClick, OutlineOff, AnimBtnInit)
};

// ---- the car room

class CarAnimActivity;
class CarAnimFuel;

/// On a car's first state: starts its showing.
class CarAnimState : public ExhibitHook {
    void onStateEnter(Animator& animator, const AnimatorState& state, int layer) override;

    VQ_EXPOSE(CarAnimState, states)
};

/// Shows a car on its turntable with its explanation, then opens the room or the car's activity.
class CarAnimShow : public Component {
public:
    Ref<AudioManager> audioManager;
    Ref<AudioSource> audioSource;
    Ref<InfoPanelManager> infoPanelManager;
    Ref<PhoneManager> phoneManager;
    Ref<SceneCanvasManager> sceneCanvasManager;
    Ref<OutlineList> outLineList;
    Ref<CarAnimActivity> carAnimActivity;
    Ref<CarAnimFuel> carAnimFuel;
    Ref<TweenAnimation> displayTween;

    void CarIntroduce() { run("CarIntroduceCoroutine", CarIntroduceCoroutine()); }
    void CarRotFin();
    void AllAnimFin();
    void OutLineOnOff(int row, bool on);
    void ColliderOn() { phoneManager->AllColliderOnOff(true); }
    void CarAnimShowInit();

private:
    Routine CarIntroduceCoroutine();

    VQ_EXPOSE(CarAnimShow, audioManager, audioSource, infoPanelManager, phoneManager, sceneCanvasManager, outLineList,
              carAnimActivity, carAnimFuel, displayTween, CarIntroduce, CarRotFin, AllAnimFin, OutLineOnOff, ColliderOn,
              CarAnimShowInit)
};

/// What the ride and the refuelling share: the parts, the instructions and the turn towards a marked spot.
class CarActivityBase : public Component {
public:
    Ref<AudioManager> audioManager;
    Ref<AudioSource> audioSource;
    Ref<InfoPanelManager> infoPanelManager;
    Ref<PhoneManager> phoneManager;
    List<Ref<Node>> activityObj;
    List<Ref<Node>> activityIndicator;
    Ref<Animator> animator, viewerAnim;
    Ref<CarAnimShow> carAnimShow;
    int objIndex = 0;
    int targetObjIndex = 0;
    Ref<Node> objRoot;
    bool isActive = false;
    Ref<EftSound> eftSound;

    void ActivityObjOnOff(bool b);
    void InstructionPanelShow(int index);

protected:
    /// Turns the car to spot 4 before its activity, to spot 5 after it.
    Routine turnForActivity();
    /// Turns the root to look at that child of its parent; the tween, not the routine, runs on.
    Tween turnTo(int spot, Callback<> done);
    /// The clip of an instruction, counted from the end of the room's list.
    virtual int instructionClip(int index) const = 0;
    virtual int instructionTextOf(int index) const { return index; }
    /// The instruction shown once the car has turned to its activity.
    virtual int firstInstruction() const = 0;
    void resetTurn();

    Tween turn_;
};

/// Car 1: get in, start the engine, drive, stop and get out.
class CarAnimActivity : public CarActivityBase {
public:
    Ref<TweenAnimation> car;  ///< the drive
    List<Ref<Outline>> startUpObj;
    Ref<AudioSource> eftAudio;  ///< the engine, started by the car's start-up state

    void CarActivity() { run("CarActivityCoroutine", CarActivityCoroutine()); }
    void CarRotationForActivity() { run("CarRotationForActivityCoroutine", turnForActivity()); }
    void StartUpObjsOnOff(bool on) { outlinesOnOff(startUpObj, on); }
    void CarAnimActivityInit();

private:
    void update() override { logInfo("오브젝트 인덱스 : {0}", objIndex); }
    int instructionClip(int index) const override { return audioManager->audioClips.size() - index; }
    int firstInstruction() const override { return objIndex + 1; }
    Routine CarActivityCoroutine();
    Routine CarStopCoroutine();

    VQ_EXPOSE(CarAnimActivity, audioManager, audioSource, infoPanelManager, phoneManager, activityObj,
              activityIndicator, animator, viewerAnim, carAnimShow, objIndex, targetObjIndex, objRoot, car, isActive,
              startUpObj, eftAudio, eftSound, CarActivity, CarRotationForActivity, InstructionPanelShow,
              ActivityObjOnOff, StartUpObjsOnOff, CarAnimActivityInit)
};

/// Cars 4 to 6: watch a refuelling, and for car 5 a charging too.
class CarAnimFuel : public CarActivityBase {
public:
    bool Car7 = false;  ///< every instruction is text 4 with clip 0

    void CarFuel() { run("CarFuelCoroutine", CarFuelCoroutine()); }
    void CarRotationForFuel() { run("CarRotationForFuelCoroutine", turnForActivity()); }
    void CarAnimFuelInit();

private:
    int instructionClip(int index) const override;
    int instructionTextOf(int index) const override { return Car7 ? 4 : index; }
    int firstInstruction() const override { return 3; }
    Routine CarFuelCoroutine();
    Routine observe(int number, const char* start, const char* end);

    VQ_EXPOSE(CarAnimFuel, audioManager, audioSource, infoPanelManager, phoneManager, activityObj, activityIndicator,
              animator, viewerAnim, carAnimShow, objIndex, targetObjIndex, objRoot, isActive, eftSound, Car7, CarFuel,
              CarRotationForFuel, InstructionPanelShow, ActivityObjOnOff, CarAnimFuelInit)
};

// ---- the TV room

/// Every set: switched on with its video, a series of pictures, or the 3D glasses with the earth.
class TVAnimBtn : public Component {
public:
    bool IsTVOn = false, IsGlassesWeared = false, IsTV1Active = false;
    Ref<InfoPanelManager> ipm;
    Ref<PhoneManager> tvManager, phoneManager;
    Ref<AudioManager> audioManager;
    Ref<EftSound> eftSound;
    Ref<PlaylistPlayer> mediaPlayer;
    Ref<Node> applyToMesh;
    List<Shared<Texture>> tvImage;  ///< the last is the screen at rest
    Ref<MeshRenderer> tv6Screen;
    Ref<Node> earth;

    void TVOn() { run("TVOnCoroutine", TVOnCoroutine()); }
    void TV56On() { run("TV56OnCoroutine", TV56OnCoroutine()); }
    void GlassesPutOnOff() { run("GlassesPutOnOffCoroutine", GlassesPutOnOffCoroutine()); }
    void TvAnimBtnInit();

private:
    void start() override;
    Routine TVOnCoroutine();
    Routine TV56OnCoroutine();
    Routine GlassesPutOnOffCoroutine();
    void showImage(int index);
    void learningPanel();
    void checkerOn(bool on);

    VQ_EXPOSE(TVAnimBtn, IsTVOn, IsGlassesWeared, IsTV1Active, ipm, tvManager, phoneManager, audioManager, eftSound,
              mediaPlayer, applyToMesh, tvImage, tv6Screen, earth, TVOn, TV56On, GlassesPutOnOff, TvAnimBtnInit)
};

/// Set 1's activity: each gaze moves the set on; each pause brings a further video.
class TVAnimActivity : public Component {
public:
    List<Ref<Node>> ActivityObjs;
    List<Ref<Node>> activityIndicator;
    Ref<Animator> animator;
    Ref<InfoPanelManager> ipm;
    Ref<AudioManager> audioManager;
    Ref<EftSound> eftSound;
    int curObjIndex = 0;
    Ref<PlaylistPlayer> mediaPlayer;
    Ref<Node> applyToMesh;

    void TVActivityReady();
    void TVActivity();
    void AnimStop() { run("AnimStopCoroutine", AnimStopCoroutine()); }
    void TvAnimActivityInit();

private:
    void start() override;
    void partReady(bool ready);
    Routine AnimStopCoroutine();

    VQ_EXPOSE(TVAnimActivity, ActivityObjs, activityIndicator, animator, ipm, audioManager, eftSound, curObjIndex,
              mediaPlayer, applyToMesh, TVActivityReady, AnimStop, TvAnimActivityInit)
};

/// A set's showing state lights its outline row while it plays.
class TVAnimState : public ExhibitHook {
public:
    Ref<OutlineList> outLineList;
    bool IsAnimFin = false;

private:
    void onStateEnter(Animator& animator, const AnimatorState& state, int layer) override;
    void onStateUpdate(Animator& animator, const AnimatorState& state, int layer) override;
    void onStateExit(Animator&, const AnimatorState& state, int) override {
        if (hooks(state)) IsAnimFin = false;
    }

    VQ_EXPOSE(TVAnimState, states, IsAnimFin)
};

/// A set's last state: on leaving it the room opens again.
class TVAnimFin : public ExhibitHook {
public:
    Ref<OutlineList> outLineList;

private:
    void onStateEnter(Animator& animator, const AnimatorState& state, int layer) override;
    void onStateExit(Animator& animator, const AnimatorState& state, int layer) override;

    VQ_EXPOSE(TVAnimFin, states)
};

/// Opens a lesson video on a player, or, for an empty clip name, opens nothing. True when a video was opened.
bool openClip(PlaylistPlayer& player, const String& clip);
/// Until the player has finished, or could not play its video.
Routine untilFinished(Ref<PlaylistPlayer> player);
/// Closes the player's video twice, a frame apart, as a player that is still closing needs.
Routine closeTwice(Ref<PlaylistPlayer> player);

}  // namespace vq::app::e161002015
