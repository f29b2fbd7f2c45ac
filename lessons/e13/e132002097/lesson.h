/*
 * Declares the singletons and components of a lesson that moves through eight states, from the
 * intro to the ending. Main holds the current state and the list of activities done, and the other
 * classes find their camera places, buttons, dialogs, arrows and curtains by that same state. An
 * activity goes from its tool dialog to AnimationControl, which marks it done when its target is
 * gazed at and then asks Main for the next state. The short inline functions reach the singletons
 * without testing for null, so they may be called only while those objects exist.
 */
#pragma once

#include "engine/motion/ik_chain.h"
#include "frameworks/video_lobby/camera_rigs.h"
#include "frameworks/video_lobby/curtains.h"
#include "frameworks/video_lobby/lesson_names.h"
#include "frameworks/video_lobby/motion.h"
#include "frameworks/video_lobby/murals.h"
#include "frameworks/video_lobby/vr_screens.h"

namespace vq::app::e132002097 {

VQ_VIDEO_LOBBY_NAMES()
using video_lobby::BulletSimulator;
using video_lobby::CloudAniCtrl;
using video_lobby::ObjectShakeEffect;

// The same values drive the state machine, key the lobby's maps and name the camera rigs. INTRO
// has no camera place, exit button or curtain field in the classes below, so a lookup by state has
// to allow for finding nothing.
enum class ContentStates { INTRO, ENTRY, LOBBY, HUNTING, FISHING, GRINDING, COOKING, ENDING };
using CS = ContentStates;
using State = state_machine::Quorra::StateBase<ContentStates>;

/// The first state whose name, in lower case, the name holds; false for a blank name or none.
bool ConvertContentStateByButtonName(const String& name, ContentStates& state);
/// The engine's own stereo goes off; the viewer's stays.
void switchOffStereo();

/// The state machine and the activities done.
class Main : public Singleton<Main, MainOf<ContentStates>>, public video_lobby::MuralHome {
public:
    Ref<Camera> Cam;
    // In the order in which the activities were first done. Add through AddCompletedContentState,
    // which keeps a state from being listed twice.
    List<ContentStates> CompletedContentStates;

    ContentStates GetCurrentContentState() const { return StateMachine()->CurrentState(); }
    ContentStates GetLastContentState() const { return StateMachine()->LastState(); }
    void ChangeContentState(ContentStates state) { StateMachine()->ChangeState(state); }
    // Playing hunting a second time leaves the list as it was, so its size is the number of
    // different states done.
    void AddCompletedContentState(ContentStates state) {
        if (!IsCompletedContentState(state)) CompletedContentStates.add(state);
    }
    bool IsCompletedContentState(ContentStates state) const { return CompletedContentStates.contains(state); }
    // Opens cooking once the three other activities are in the list, in whatever order: hunting
    // and fishing alone give false, and grinding then makes it true. Cooking's own entry plays no
    // part.
    bool IsEnableCooking() const {
        return IsCompletedContentState(CS::FISHING) && IsCompletedContentState(CS::HUNTING) &&
               IsCompletedContentState(CS::GRINDING);
    }
    // Also closes cooking again, since IsEnableCooking reads this list.
    void RemoveAllCompletedContentState() { CompletedContentStates.clear(); }
    void QuitApplication();

private:
    void wake() override;
    void start() override;
    void onDestroy() override {
        // The video background is switched on again as the lesson goes, before the base class does
        // its own clearing up.
        Ar::setVideoBackground(true);
        MainOf::onDestroy();
    }

    VQ_EXPOSE(Main, Cam, QuitApplication)
};

// The name is allowed because it lies in a namespace; only a global main is the program's entry
// point. Inside this namespace a plain main() means this one.
inline Main& main() { return *Main::Instance(); }
// Work that needs the state being left, such as adding currentState() to the activities done,
// belongs before this call.
inline void changeState(ContentStates state) { main().ChangeContentState(state); }
inline ContentStates currentState() { return main().GetCurrentContentState(); }

/// The camera places of the dwelling.
class CamPosGroup : public Singleton<CamPosGroup> {
public:
    // The plain names are the places of the states, and those ending in CLOSE_UP are the nearer
    // views for a scene's last part: hunting and cooking fly there before their closing narration.
    // Fishing has no such place.
    Ref<Node> CameraRig, LOBBY, HUNTING, HUNTING_CLOSE_UP, FISHING, GRINDING, GRINDING_CLOSE_UP, COOKING,
        COOKING_CLOSE_UP, ENDING, ENDING_CLOSE_UP, ENTRY, ENTRY_CLOSE_UP;

    Ref<Node> GetCamPos(ContentStates state) const;

private:
    VQ_EXPOSE(CamPosGroup, CameraRig, LOBBY, HUNTING, HUNTING_CLOSE_UP, FISHING, GRINDING, GRINDING_CLOSE_UP, COOKING,
              COOKING_CLOSE_UP, ENDING, ENDING_CLOSE_UP, ENTRY, ENTRY_CLOSE_UP)
};

// AnimationControl has its own FishModel and HookTarget, separate fields from the ones here, so
// setting one does not set the other. BoarModel is found only here, and Reset_HUNTING shows it
// from here.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    Ref<Node> BoarModel, FishModel, HookTarget, FishingHookWaterPos;

    VQ_EXPOSE(Models, BoarModel, FishModel, HookTarget, FishingHookWaterPos)
};

/// One rig parent per state; the main rig flies between them.
class VRControl : public Singleton<VRControl, video_lobby::StateRigsControl> {
public:
    using CameraType = ContentStates;

    VRControl();
    void SwitchCameraForContents(ContentStates state);
    void MoveCamera(Ref<Node> camTr, Vec3 moveTo, float duration, Callback<> onComplete = {});
    void RotateCamera(Ref<Node> camTr, Vec3 rotateEndValue, float duration, Callback<> onComplete = {});
    void MoveCurrentCamera(Vec3 moveTo, float duration, Callback<> onComplete = {});
    // The activities pass the position() of a CamPosGroup node, and hang the closing narration on
    // onComplete so that it starts when the flight is over.
    void MoveMainCamera(Vec3 moveTo, float duration, Callback<> onComplete = {});
    void RotateMainCamera(Vec3 rotateEndValue, float duration, Callback<> onComplete = {});
    void MoveAndRotateMainCamera(Vec3 moveEndValue, Vec3 rotateEndValue, float moveDuration, float rotateDuration,
                                 Callback<> onComplete = {});
    // The state form and the vector form share a name, and the first argument chooses between
    // them.
    void MoveAndRotateMainCamera(ContentStates state, float moveDuration, float rotateDuration,
                                 Callback<> onComplete = {});
    void CurrentCameraMoveToOriginPos(ContentStates moveToCamType, float duration, Callback<> onComplete = {});
    void CurrentCameraMoveToContentsPosition(ContentStates state, float duration, Callback<> onComplete = {});
    void CurrentCameraMoveToLobbyPos(float duration, Callback<> onComplete = {});

private:
    bool hasRig(const char* what) const;

    VQ_EXPOSE(VRControl)
};

inline VRControl& vr() { return *VRControl::Instance(); }
inline void pointer(bool isVisible) { vr().GazePointerVisible(isVisible); }
// Played both when an activity's target appears and when it is chosen.
inline void click() { SoundManager::Instance()->PlayClickEffect(); }

class UI_Canvas_2D : public Singleton<UI_Canvas_2D, video_lobby::ModeCanvas> {
private:
    void wake() override;

    VQ_EXPOSE(UI_Canvas_2D)
};

inline UI_Canvas_2D& canvas() { return *UI_Canvas_2D::Instance(); }

// Declared ahead because the two classes need each other: the lobby's map holds references to the
// dialogs, while the dialog's inline Hide calls a method of the lobby, whose class must be
// complete by then.
class SelectDoguDlgCtrl;

/// The lobby's activity buttons, the tools dialogs, the exit buttons and the curtains of every state.
class UI_VR_Lobby : public Singleton<UI_VR_Lobby> {
public:
    List<Ref<Node>> btn_gazes, LobbyButtons;
    Ref<Node> Btn_Exit_Entry, Btn_Exit_Lobby, Btn_Exit_Hunting, Btn_Exit_Fishing, Btn_Exit_Grinding, Btn_Exit_Cooking,
        Btn_Exit_Ending;
    Ref<Node> HUNTING_DlgObject, FISHING_DlgObject, GRINDING_DlgObject, COOKING_DlgObject;
    Ref<Node> ENDING_Popup_BtnExit, ENDING_Popup_BtnTryAgain;
    // One curtain for each state but the intro, whose curtain is Clouds in AnimationControl.
    Ref<CloudAniCtrl> ENTRY_CloudAni, LOBBY_CloudAni, HUNTING_CloudAni, FISHING_CloudAni, GRINDING_CloudAni,
        COOKING_CloudAni, ENDING_CloudAni;
    Ref<Node> HUNTING_Arrow, FISHING_Arrow, GRINDING_Arrow, COOKING_Arrow;
    Ref<ObjectShakeEffect> BtnCOOKING_ShakeEffect;

    // These four maps give the same objects by state. Not every state has an entry in each, so ask
    // contains before reading one, as GetCloudAniCtrl and showArrow do.
    Map<ContentStates, Ref<SelectDoguDlgCtrl>> DoguDlgs;
    Map<ContentStates, Ref<Node>> ExitButtons;
    Map<ContentStates, Ref<CloudAniCtrl>> CloudAnis;
    Map<ContentStates, Ref<Node>> PosArrows;

    void ShowLobbyButtons();
    void HideLobbyButtons();
    void ShowDoguDlgAndGlobalButtons(ContentStates state);
    // Called as soon as a target is chosen, so that the dialog and the global buttons are out of
    // the way while the activity's scene plays.
    void HideDoguDlgAndGlobalButtons();
    void SetActiveDoguDlgAll(bool isActive);
    void HidePosArrows();
    void ResetClouds();
    // Gives an empty reference for a state without a curtain, so test the result before using it.
    Ref<CloudAniCtrl> GetCloudAniCtrl(ContentStates state) const {
        return CloudAnis.contains(state) ? CloudAnis[state] : Ref<CloudAniCtrl>();
    }
    // Only makes the click sound; the handlers that act on a button are the two below.
    void OnGazeButtonClicked(Ref<Node> /*object*/) { click(); }
    void OnGazeLobbyButtonClicked(Ref<Node> object);
    void OnGazeGlobalButtonClicked(Ref<Node> object);

private:
    void wake() override;

    Ref<Node> _self;

    VQ_EXPOSE(UI_VR_Lobby, btn_gazes, LobbyButtons, Btn_Exit_Entry, Btn_Exit_Lobby, Btn_Exit_Hunting, Btn_Exit_Fishing,
              Btn_Exit_Grinding, Btn_Exit_Cooking, Btn_Exit_Ending, HUNTING_DlgObject, FISHING_DlgObject,
              GRINDING_DlgObject, COOKING_DlgObject, ENDING_Popup_BtnExit, ENDING_Popup_BtnTryAgain, ENTRY_CloudAni,
              LOBBY_CloudAni, HUNTING_CloudAni, FISHING_CloudAni, GRINDING_CloudAni, COOKING_CloudAni, ENDING_CloudAni,
              HUNTING_Arrow, FISHING_Arrow, GRINDING_Arrow, COOKING_Arrow, BtnCOOKING_ShakeEffect)
};

// Usable only after the class above is complete, which is why it stands here and not with the
// earlier shortcuts.
inline UI_VR_Lobby& lobby() { return *UI_VR_Lobby::Instance(); }

/// Shows whether its activity is done, or for cooking whether it is open.
class LobbyButtonCtrl : public Component {
public:
    Ref<Node> ImgDefault, ImgCompleted, BlinkImg;

private:
    void start() override;
    void update() override;

    // Starts as INTRO, which is none of the four activities.
    ContentStates _myContentStatesType = CS::INTRO;
    bool _isCompleted = false;

    VQ_EXPOSE(LobbyButtonCtrl, ImgDefault, ImgCompleted, BlinkImg)
};

/// Which tool does the activity need? The right one reveals the answer and the start button.
class SelectDoguDlgCtrl : public Component {
public:
    Ref<Node> Btn_Start, BtnExam_HUNTING, BtnExam_FISHING, BtnExam_GRINDING, BtnExam_COOKING;
    // Each activity has a black and a coloured picture of its tool, kept in the same order in both
    // lines; Activity below brings the pair together with its title and explanation.
    Ref<Node> Img_HUNTING_BLACK, Img_FISHING_BLACK, Img_GRINDING_BLACK, Img_COOKING_BLACK;
    Ref<Node> Img_HUNTING_COLOR, Img_FISHING_COLOR, Img_GRINDING_COLOR, Img_COOKING_COLOR;
    Ref<Node> Text_Select, Text_Select_Title_HUNTING, Text_Select_Title_FISHING, Text_Select_Title_GRINDING,
        Text_Select_Title_COOKING;
    Ref<Node> Text_HUNTING, Text_FISHING, Text_GRINDING, Text_COOKING, Text_TryAgain;

    void Show();
    // Closes the dialogs of all activities through the lobby, not just this one.
    void Hide() { lobby().SetActiveDoguDlgAll(false); }
    void OnGazeButtonClicked(Ref<Node> object);
    void ShowContentsText();
    void StartAction(ContentStates state);

private:
    void wake() override;
    /// The activity's objects: its title, its explanation, and its tool's two pictures.
    struct Activity {
        // Lets the code treat the four activities alike instead of naming each one's fields.
        Ref<Node> title, text, black, color;
    };
    // Only four states have such a set of objects, so a state such as LOBBY has none to give;
    // check the result before reading it.
    std::optional<Activity> activityOf(ContentStates state) const;

    // False until the right tool has been chosen.
    bool _answerOk = false;

    VQ_EXPOSE(SelectDoguDlgCtrl, Btn_Start, BtnExam_HUNTING, BtnExam_FISHING, BtnExam_GRINDING, BtnExam_COOKING,
              Img_HUNTING_BLACK, Img_FISHING_BLACK, Img_GRINDING_BLACK, Img_COOKING_BLACK, Img_HUNTING_COLOR,
              Img_FISHING_COLOR, Img_GRINDING_COLOR, Img_COOKING_COLOR, Text_Select, Text_Select_Title_HUNTING,
              Text_Select_Title_FISHING, Text_Select_Title_GRINDING, Text_Select_Title_COOKING, Text_HUNTING,
              Text_FISHING, Text_GRINDING, Text_COOKING, Text_TryAgain)
};

/// The mother's balloon: a text, then meat, fish and grain, each with its narration.
class SpeechsBallonCtrl : public Component {
public:
    // Each picture goes with a place and a clip, the three things that present takes. The last set
    // is spelled Img_Sush among the pictures but SusuPos and SusuAudio among the places and clips.
    Ref<Node> Img_Bg, Img_Text, Img_Gogi, Img_Fish, Img_Sush, StartPos, TextPos, GogiPos, FishPos, SusuPos;
    Shared<AudioClip> TextAudio, GogiAudio, FishAudio, SusuAudio;

    void PlayAnimation(Callback<> onComplete = {});
    void Reset();

private:
    void start() override;
    /// Says the clip and slides the picture to its place; returns the clip's whole seconds.
    float present(Ref<Node> picture, Ref<Node> place, const Shared<AudioClip>& clip, Callback<> onArrival = {});

    Ref<Node> _self;

    VQ_EXPOSE(SpeechsBallonCtrl, Img_Bg, Img_Text, Img_Gogi, Img_Fish, Img_Sush, StartPos, TextPos, GogiPos, FishPos,
              SusuPos, TextAudio, GogiAudio, FishAudio, SusuAudio)
};

/// The activities and the family, and the intro's own curtain.
class AnimationControl : public Singleton<AnimationControl, state_lesson::AnimationControl> {
public:
    // The handler knows a target by its node's name and takes the first that fits, asking hunting,
    // fishing, grinding, cooking in turn. The four nodes therefore need different names.
    Ref<Node> GazeTarget_HUNTING, GazeTarget_FISHING, GazeTarget_GRINDING, GazeTarget_COOKING;
    Ref<ClipPlayer> AnimBoar;
    // ChangBullet is the node that flies, and ChangOrigin only lends its parent and pose as the
    // place to return to. The shot ends at endPoint, with the height taken from heightGo.
    Ref<Node> ChangBullet, endPoint, heightGo, ChangOrigin, BoarExtraGroup;
    float g = 9.8f;
    Ref<BulletSimulator> simul;
    // Two nodes take turns as the line's target: FishHookTargetModel from Reset_FISHING on, and
    // HookTarget once the fish shows. The three FishingHookPos places are read as local positions,
    // so they must share a parent space with the node being moved.
    Ref<Node> FishingMainModel, FishModel, FishHookTargetModel, HookTarget, FishingHookPos_PreStart,
        FishingHookPos_Start, FishingHookPos_End;
    Ref<IkChain> FishingLineIK;
    Ref<Node> GrindingMainModel;
    Ref<ClipPlayer> AnimStone, AnimHand;
    // Paired by index: the pot at i ends at TogiEndPos[i]. A gap in either list stops the run
    // there, so later pots would not move.
    List<Ref<Node>> TogiStartModels, TogiEndPos;
    // TogiMoveMiddlePos is one stop shared by the pots, each passing through it on the way to its
    // own end.
    Ref<Node> TogiMoveMiddlePos, CookingFishs, CookingBoar, CookingSusu, CookingTogis;
    Ref<Node> EntryMotherModel, EntryFatherModel;
    Ref<ClipPlayer> EntryMotherAnim, EntryFatherAnim;
    Ref<SpeechsBallonCtrl> SpeechsBallonCtrl;
    Ref<Node> EndingMotherModel, EndingFatherModel, EndingMungSuk, EndingFishs, EndingBoar, EndingTogis;
    Ref<ClipPlayer> EndingMotherAnim, EndingFatherAnim;
    Ref<CloudAniCtrl> Clouds;  ///< the intro's curtain, which leaves the lesson's timer running

    // Comes before Start_HUNTING, which only shows the target and ChangBullet and relies on this
    // for the pose and the boar's idle clip.
    void Reset_HUNTING();
    void Start_HUNTING();
    // Its reset is private, because it runs inside the gaze handler at the moment the target is
    // chosen and not before the start.
    void Start_FISHING();
    void Exit_FISHING();
    void Start_GRINDING();
    // Shows the ingredients and puts the pots back, where Exit_COOKING hides them; both return the
    // pots, so a run left halfway does not carry over.
    void Reset_COOKING();
    void Start_COOKING();
    void Exit_COOKING();
    void OnGazeButtonClicked(Ref<Node> object);
    void OnComplete_HUNTING(Ref<Node> bullet);
    void MoveToEndTogiRecursive(int idx, Callback<> onCompleted);
    void ResetTogiPositions();
    void Prepare();
    void Prepare_ENTRY();
    // Hides the parents only. BoarExtraGroup, which Prepare_ENTRY also shows, stays in sight.
    void Reset_ENTRY() { hide(EntryMotherModel, EntryFatherModel); }
    void PlayEntryMotherAnimation() { StartAnimation(EntryMotherAnim, "Mother_16"); }
    void PlayEntryFatherAnimation() { StartAnimation(EntryFatherAnim, "Father_16page"); }
    void Prepare_ENDING();
    void Reset_ENDING() { hide(endingObjects()); }
    void PlayEndingMotherAnimation() { StartAnimation(EndingMotherAnim, "Mother_Talk"); }
    void PlayEndingFatherAnimation() { StartAnimation(EndingFatherAnim, "Father_Sit_Talk02"); }
    // Fades into the sitting idle clip, so the father keeps moving and the player is not stopped.
    void StopEndingFatherAnimation() { BlendAnimation(EndingFatherAnim, "Father_Sit_Idle"); }
    // Must name the same clip as PlayEndingFatherAnimation, since it is that talk which is taken
    // back to its beginning while the mother speaks.
    void RewindEndingFatherAnimation() { RewindAnimation(EndingFatherAnim, "Father_Sit_Talk02"); }
    /// The intro's curtain opens; the lesson's timer is left alone.
    void PlayHideClouds(float duration, Callback<> onCompleted = {});
    // Stops the player whatever clip it is on; the name is not looked at.
    void StopAnimation(Ref<ClipPlayer> anim, const String& /*name*/) { anim->stop(); }
    void BlendAnimation(Ref<ClipPlayer> anim, const String& name);
    void RewindAnimation(Ref<ClipPlayer> anim, const String& name);

private:
    void wake() override;
    void start() override;
    void Reset_FISHING();
    void showArrow();
    // The one list behind both Prepare_ENDING and Reset_ENDING, so an object added here is shown
    // and hidden with the rest.
    List<Ref<Node>> endingObjects() const {
        return {EndingMotherModel, EndingFatherModel, EndingMungSuk, EndingFishs, EndingBoar, EndingTogis};
    }

    Ref<Node> ChangOriginParent;
    // Local to ChangOriginParent, and so of use only once ChangBullet is under that parent.
    Vec3 ChangOriginPos, ChangOriginRot;
    // Filled once in start, one place for each pot in TogiStartModels and in the same order.
    List<Vec3> TogiStartPosOrigin;

    VQ_EXPOSE(AnimationControl, GazeTarget_HUNTING, GazeTarget_FISHING, GazeTarget_GRINDING, GazeTarget_COOKING,
              AnimBoar, ChangBullet, endPoint, heightGo, ChangOrigin, BoarExtraGroup, g, simul, FishingMainModel,
              FishModel, FishHookTargetModel, HookTarget, FishingHookPos_PreStart, FishingHookPos_Start,
              FishingHookPos_End, FishingLineIK, GrindingMainModel, AnimStone, AnimHand, TogiStartModels, TogiEndPos,
              TogiMoveMiddlePos, CookingFishs, CookingBoar, CookingSusu, CookingTogis, EntryMotherModel,
              EntryFatherModel, EntryMotherAnim, EntryFatherAnim, SpeechsBallonCtrl, EndingMotherModel,
              EndingFatherModel, EndingMungSuk, EndingFishs, EndingBoar, EndingTogis, EndingMotherAnim,
              EndingFatherAnim, Clouds)
};

inline AnimationControl& animations() { return *AnimationControl::Instance(); }

/// Plays the ending's three lines with the parents' talk.
class EndingAnimationCtrl : public Singleton<EndingAnimationCtrl> {
public:
    // Only stores the request; the scene begins at the next update. A second call before that
    // update replaces the callback and still gives a single run.
    void StartPlay(Callback<> onCompleted) {
        _onCompleted = onCompleted;
        _isStart = true;
    }

private:
    void update() override;

    // True only from StartPlay to the next update.
    bool _isStart = false;
    // Kept through the three narrations and emptied just before it is called, after the last.
    Callback<> _onCompleted;

    VQ_EXPOSE(EndingAnimationCtrl)
};

}  // namespace vq::app::e132002097
