#pragma once

#include "frameworks/video_lobby/camera_rigs.h"
#include "frameworks/video_lobby/managers.h"
#include "frameworks/video_lobby/motion.h"
#include "frameworks/video_lobby/murals.h"
#include "frameworks/video_lobby/vr_control.h"
#include "frameworks/video_lobby/vr_screens.h"

/// Separating household waste, in a virtual room: pick an item by gaze, read about it on the noticeboard, choose the
/// tools that prepare it, watch it prepared and dropped into its bin, five times; then the ending.
namespace vq::app::e162002111 {

using namespace state_lesson;
using video_lobby::ExitController;
using video_lobby::Timer;
namespace VRControl_Extension = video_lobby::VRControl_Extension;

enum class ContentStates { INTRO, LOBBY, ENDING };

/// The kind of waste; `none` while no item is being worked on.
enum class TrashType { none, glass, pet, can, paperbox, vinyl, note, general_trash, LAST };

using CS = ContentStates;
using State = state_machine::Quorra::StateBase<ContentStates>;

/// Narrations call back at their exact length; clip names are found in any letter case.
class SoundManager : public Singleton<SoundManager, video_lobby::SoundManager> {
public:
    SoundManager() {
        countsWholeSeconds = false;
        finishDelay = 0;
        ignoresCase = true;
    }

    VQ_EXPOSE(SoundManager)
};

/// Clip players started with their length, stopped, blended and rewound by clip name.
class AnimationControl : public Singleton<AnimationControl, state_lesson::AnimationControl> {
public:
    using state_lesson::AnimationControl::StartAnimation;
    /// Also gives the clip's length in seconds.
    void StartAnimation(Ref<ClipPlayer> anim, const String& name, float& clipTimeSec);
    void StopAnimation(Ref<ClipPlayer> anim, const String& name);
    void BlendAnimation(Ref<ClipPlayer> anim, const String& name);
    void RewindAnimation(Ref<ClipPlayer> anim, const String& name);
    void OnGazeButtonClicked(Ref<Node> gazed);

private:
    List<Ref<Node>> _createdObject;

    VQ_EXPOSE(AnimationControl)
};

/// The state machine, the item being worked on, and the lobby's and the ending's gaze buttons.
class Main : public Singleton<Main, MainOf<ContentStates>> {
public:
    enum class CAMERA_TYPE { AR };

    Ref<Node> ExitButton_Lobby, ExitButton_Ending, TryAgainButton_Ending, GlobalButtonPopup;
    List<ContentStates> CompletedContentStates;

    void ChangeContentState(ContentStates state) { StateMachine()->ChangeState(state); }
    ContentStates GetCurrentContentState() const { return StateMachine()->CurrentState(); }
    ContentStates GetLastContentState() const { return StateMachine()->LastState(); }
    TrashType GetCurrentTrashType() const { return _currTrashType; }
    void SetCurrentTrashType(TrashType type) { _currTrashType = type; }
    /// The first kind, in the order of the enumeration, whose name the text holds in any letter case.
    static TrashType GetContainTrashTypeFromString(const String& source);
    /// Those of the present state only: the lobby's exit, or the ending's panel.
    void ShowGlobalButtons();
    void HideGlobalButtons() { hide(ExitButton_Lobby, GlobalButtonPopup); }
    void QuitApplication();
    void SetCamera(CAMERA_TYPE type) { logInfo("*** [ Main ] SetCamera : " + enumName(type)); }
    void AddCompletedContentState(ContentStates state) {
        if (!CompletedContentStates.contains(state)) CompletedContentStates.add(state);
    }
    bool IsCompletedContentState(ContentStates state) const { return CompletedContentStates.contains(state); }
    void RemoveAllCompletedContentState() { CompletedContentStates.clear(); }

private:
    void wake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    /// The buttons are told apart by name.
    void OnGazeButtonClicked(Ref<Node> gazed);
    void SetColor_ZoomBtn(Ref<Node> zoomBtn, Color color);

    TrashType _currTrashType = TrashType::none;

    VQ_EXPOSE(Main, ExitButton_Lobby, ExitButton_Ending, TryAgainButton_Ending, GlobalButtonPopup, QuitApplication)
};

inline Main& main() { return *Main::Instance(); }
inline void changeState(ContentStates state) { main().ChangeContentState(state); }
inline void stopSound() { SoundManager::Instance()->StopSound(); }
inline void stopTimer() { Timer::Instance()->Stop(); }
inline void click() { SoundManager::Instance()->PlayClickEffect(); }

/// The two rigs, each with its camera: the room, and the ending. The gaze pointer goes with the active one.
class VRControl : public Singleton<VRControl, video_lobby::VRControl> {
public:
    enum class CameraType { LOBBY, ENDING };

    Ref<Node> _lobbyCamRig, _endingCamRig;
    Ref<Camera> _lobbyCamera, _endingCamera;
    Ref<video_lobby::SettingForVR> settingForVr;
    int previousCamNum = -1;

    VRControl();
    void SwitchCamera(int newCamType) override;
    void SwitchCamera(CameraType type) { SwitchCamera(int(type)); }
    CameraType currentType() const { return _currCamType; }
    Ref<Node> currentRig() const { return _currCamRig; }
    void ResetMainCameraPos();
    void MainCameraMoveToLobbyPos(float duration, Callback<> cb = {});
    void MainCameraMoveToFirstPos(float duration, Callback<> cb = {});
    void MoveMainCamera(Vec3 moveTo, float duration, Callback<> onComplete = {});
    void RotateMainCamera(Vec3 rotateEndValue, float duration, Callback<> onComplete = {});
    void MoveAndRotateMainCamera(ContentStates state, float moveDuration, float rotateDuration,
                                 Callback<> onComplete = {});
    void MoveAndRotateMainCamera(Vec3 moveEndValue, Vec3 rotateEndValue, float moveDuration, float rotateDuration,
                                 Callback<> onComplete = {});
    void MoveCurrentCamera(Vec3 moveTo, float duration, Callback<> onComplete = {});
    void CurrentCameraMoveToLobbyPos(float duration, Callback<> onComplete = {});
    void MoveCamera(Ref<Node> camTr, Vec3 moveTo, float duration, Callback<> onComplete = {}) {
        video_lobby::moveCamera(camTr, moveTo, duration, onComplete);
    }
    void RotateCamera(Ref<Node> camTr, Vec3 rotateEndValue, float duration, Callback<> onComplete = {}) {
        video_lobby::rotateCamera(camTr, rotateEndValue, duration, onComplete);
    }

private:
    void wake() override;
    /// Logs and says so when there is no active rig.
    bool hasRig(StringView operation) const;

    Ref<Node> _currCamRig;
    Ref<Camera> _currCamera;
    CameraType _currCamType = CameraType::LOBBY;
    Vec3 _originLobbyCamPos;
    float pointerDistance = 0, pointerScale = 0;  // as the scene places the pointer

    VQ_EXPOSE(VRControl, _lobbyCamRig, _endingCamRig, _lobbyCamera, _endingCamera, settingForVr)
};

inline VRControl& vr() { return *VRControl::Instance(); }
inline void pointer(bool isVisible) { vr().GazePointerVisible(isVisible); }

/// The title, whose start button opens the choice of how to look.
class UI_Canvas_2D : public Singleton<UI_Canvas_2D, video_lobby::ModeCanvas> {
public:
    /// A second after the title.
    void ShowStartButton();
    void InitGlobalButtons();

private:
    void wake() override;

    VQ_EXPOSE(UI_Canvas_2D)
};

inline UI_Canvas_2D& canvas() { return *UI_Canvas_2D::Instance(); }

class UIControl : public Singleton<UIControl> {
public:
    Ref<Node> UI_Canvas_2D, UI_VR_Lobby;

    void SetActive_Canvas2D(bool isActive);
    void SetActive_CanvasVR(bool isActive);
    void SetActive_CanvasVR() { logInfo("*** [UIControl] SetActive_CanvasVR"); }

private:
    void wake() override { logInfo("*** [UIControl] Awake"); }

    VQ_EXPOSE(UIControl, UI_Canvas_2D, UI_VR_Lobby)
};

/// Gaze buttons that only sound the click.
class UI_VR_Lobby : public Singleton<UI_VR_Lobby> {
public:
    List<Ref<Node>> btn_gazes;
    Ref<Camera> Camera;

    void OnGazeButtonClicked(Ref<Node> gazed);
    void RegistObjects() {}

private:
    void wake() override;

    Ref<Node> _self;

    VQ_EXPOSE(UI_VR_Lobby, btn_gazes, Camera)
};

/// Above and inside each bin, by kind: glass goes with the cans, notebooks with the paper.
class TrashMovePositions : public Component {
public:
    Ref<Node> PosCamFront, PosPaperUp, PosPaperDown, PosCanUp, PosCanDown, PosPetUp, PosPetDown, PosGeneralUp,
        PosGeneralDown, PosVinyllUp, PosVinylDown;

    Ref<Node> GetUpPosition(TrashType type) const { return UpPositions.valueOr(type); }
    Ref<Node> GetDownPosition(TrashType type) const { return DownPositions.valueOr(type); }
    /// True only when both points exist.
    bool GetUpDownPosition(TrashType type, Ref<Node>& upPos, Ref<Node>& downPos) const;

private:
    void wake() override;

    Map<TrashType, Ref<Node>> UpPositions, DownPositions;

    VQ_EXPOSE(TrashMovePositions, PosCamFront, PosPaperUp, PosPaperDown, PosCanUp, PosCanDown, PosPetUp, PosPetDown,
              PosGeneralUp, PosGeneralDown, PosVinyllUp, PosVinylDown)
};

/// Where the rig starts and looks at the room, where each item is held before the eyes, and the ending.
class CameraRigs : public Singleton<CameraRigs> {
public:
    Ref<Node> CamPosFirst, CamPosLobby;
    Ref<Node> CamFrontPet, CamFrontGlass, CamFrontCan, CamFrontPaperBox, CamFrontVinyl, CamFrontNote;
    Ref<Node> AniEndingCharacter, EndingBird, EndingBird_InPos, EndingBird_OutPos, AniEndingPyo;
    Ref<Node> EndingPyoBtn1_Black, EndingPyoBtn2_Black, EndingPyoBtn3_Black, EndingPyoBtn4_Black;
    Ref<Node> EndingPyoBtn1_Color, EndingPyoBtn2_Color, EndingPyoBtn3_Color, EndingPyoBtn4_Color;

    void PlayEnding();
    void ResetObjects();

private:
    void wake() override;
    std::array<Ref<Node>, 4> blackBadges() const {
        return {EndingPyoBtn1_Black, EndingPyoBtn2_Black, EndingPyoBtn3_Black, EndingPyoBtn4_Black};
    }
    std::array<Ref<Node>, 4> colorBadges() const {
        return {EndingPyoBtn1_Color, EndingPyoBtn2_Color, EndingPyoBtn3_Color, EndingPyoBtn4_Color};
    }
    /// Lights badge `index` and then the next ones, 0.7 s apart; then the bird leaves.
    void lightBadge(int index);
    void birdLeaves();

    std::array<Vec3, 4> _endPyBtnOriginPos;
    Vec3 birdRestPos;

    VQ_EXPOSE(CameraRigs, CamPosFirst, CamPosLobby, CamFrontPet, CamFrontGlass, CamFrontCan, CamFrontPaperBox,
              CamFrontVinyl, CamFrontNote, AniEndingCharacter, EndingBird, EndingBird_InPos, EndingBird_OutPos,
              AniEndingPyo, EndingPyoBtn1_Black, EndingPyoBtn2_Black, EndingPyoBtn3_Black, EndingPyoBtn4_Black,
              EndingPyoBtn1_Color, EndingPyoBtn2_Color, EndingPyoBtn3_Color, EndingPyoBtn4_Color)
};

inline CameraRigs& rigs() { return *CameraRigs::Instance(); }

/// The waste items: each a gaze target, a model in its place and a copy that is carried and prepared, with the props
/// of the preparations, the bins and the list of items done.
class Models : public Singleton<Models> {
public:
    static constexpr const char* ANIM_CLIPNAME_KNIFE_CUT_PET = "Knife_Cut_Pet";
    static constexpr const char* ANIM_CLIPNAME_WATERTAP_ON = "Tap_On";
    static constexpr const char* ANIM_CLIPNAME_PET_COMPRESSION_IDLE = "Pet.Compression.Idle";
    static constexpr const char* ANIM_CLIPNAME_PET_CUT_IDLE = "Pet.Cut.Idle";
    static constexpr const char* ANIM_CLIPNAME_GLASS_IDLE = "Juice_Idle";
    static constexpr const char* ANIM_CLIPNAME_GLASS_FULL = "Juice_Liquid_Full";
    static constexpr const char* ANIM_CLIPNAME_GLASS_OFF = "Juice_Liquid_Off";
    static constexpr const char* ANIM_CLIPNAME_GLASS_SHAKE = "Juice_Liquid_Shake";
    static constexpr const char* ANIM_CLIPNAME_PAPERBOX_IDLE = "Box.Fold.Idle";
    static constexpr const char* ANIM_CLIPNAME_PAPERBOX_FOLD = "Box.Fold";
    static constexpr const char* ANIM_CLIPNAME_PAPERBOX_LABEL_IDLE = "Box.off.Idle";
    static constexpr const char* ANIM_CLIPNAME_PAPERBOX_LABEL_OFF = "Box.off";

    Ref<Node> TrashCanModel, TrashCanStartPos, TrashCanEndPos;
    Ref<TrashMovePositions> TrashMovePos;
    Ref<Node> PetGaze, PetFixed, PetCopy;
    Ref<ClipPlayer> PetCopyAnimIdle, PetCopyAnimCut, PetCopyAnimCompression, PetKnifeAnim;
    Ref<Node> PetWaterLeakRotate, PetWaterLeakEffect;
    Ref<Node> GlassGaze, GlassFixed, GlassCopy;
    Ref<ClipPlayer> GlassCopyAnimIdle;
    Ref<Node> GlassCopy_Inside, GlassWaterLeakRotate_1, GlassWaterLeakEffect_1, GlassWaterLeakEffect_2;
    Ref<Node> PaperBoxGaze, PaperBoxFixed, PaperBoxCopy;
    Ref<ClipPlayer> PaperBoxCopyAnimClosed, PaperBoxCopyAnimFold, PaperBoxCopyAnimLabel_Fixed,
        PaperBoxCopyAnimLabel_Copy;
    Ref<Node> NoteGaze, NoteFixed, NoteCopy;
    Ref<ClipPlayer> NoteAnim;
    Vec3 NoteAnimeOriginPos, NoteAnimeOriginAngle;
    Ref<Node> Note_Spring, Note_NipperCopy;
    Ref<ClipPlayer> Note_NipperAnim;
    Ref<Node> Note_NipperStartPos, Note_NipperEndPos;
    Ref<Node> VinylGaze, VinylFixed, VinylCopy;
    Ref<ClipPlayer> VinylCopyShakeAnim;
    Ref<Node> VinylWaterLeakRotate, VinylWaterLeakEffect;
    Ref<Node> CanGaze, CanFixed, CanCopy;
    Ref<ClipPlayer> CanCopyAnimIdle;
    Ref<Node> Can_AwlCopy, Can_AwlStartPos, Can_AwlEndPos, Can_AwlPubchingHole;
    Ref<Node> WaterTapObj;
    Ref<ClipPlayer> WaterTapAnim;
    Ref<Node> WaterTapLeak;

    void InitCompletedTrashes();
    void ResetAllModels(bool isInit);
    void Reset_Pet(bool isInit);
    void Reset_Glass(bool isInit);
    void Reset_Can(bool isInit);
    void Reset_PaperBox(bool isInit);
    void Reset_Vinyl(bool isInit);
    void Reset_Note(bool isInit);
    void ResetModelAnimation(TrashType trashType);
    void AllTrashGazeOff();
    /// Only the items not done yet.
    void AllTrashGazeOn();
    /// Whether every item that the lobby offers has been picked.
    bool IsCompletedTrash() const;
    bool IsDone(TrashType type) const { return _completedTrashs.contains(type); }
    void StartTrashAction(TrashType trashType, Ref<Node> fixedOjb, Ref<Node> copyObj);
    Ref<Node> GetFixedModelObject(TrashType trashType) const;
    Ref<Node> GetCopyModelObject(TrashType trashType) const;
    void MoveToCameraFront(Ref<Node> moveTarget, Ref<Node> moveToPos, Callback<> onCompleted);
    void MoveToQuestionTrashPreviewPos(TrashType trashType, Callback<> onCompleted);
    void MoveToPopupTrashPreviewPos(TrashType trashType, Callback<> onCompleted);
    void MoveTrashCanToEndPos(float duration, Callback<> onCompleted);
    void ResetTrashCanPos() { TrashCanModel->setPosition(TrashCanStartPos->position()); }
    /// Above the item's bin and into it; `onComplete` only when the bin has both points.
    void MoveIntoTrashCan(TrashType trashType, Ref<Node> moveTarget, Callback<> onComplete);
    void PlayDropSound(TrashType trashType);
    void PlayWaterTap();
    void StopWaterTap();
    void PlayPetBottleAnimIdle();
    void PlayPetBottleAnimCut() { PetCopyAnimCut->play("Pet.Cut"); }
    void PlayPetBottleAnimCompression() { PetCopyAnimCompression->play("Pet.Compression"); }
    /// The current item's preparation, and its drop into its bin; then `onCompleted`.
    void PlayTrashAnimationSequence(Callback<> onCompleted);

private:
    void wake() override;
    void OnGazeButtonClicked(Ref<Node> gazed);
    void MoveToQuestionTrashPreviewPos(TrashType trashType, Ref<Node> moveTarget, Callback<> onCompleted);
    /// Moves in a second, then turns in a second to the marker's world pose.
    void moveThenTurn(Ref<Node> target, Ref<Node> marker, Callback<> onCompleted);
    static void CopyPositionAndAngle(Ref<Node> source, Ref<Node>& dest);
    /// Puts a part that a preparation carries off back where it stood in its item.
    void restorePose(Ref<Node> part);
    /// Turns to the tilt, pours for a second, and turns back.
    void tiltAndPour(Ref<Node> copy, Ref<Node> tilt, Ref<Node> effect, Callback<> then);

    void PlayAnimationSequence_Glass(Callback<> onCompleted);
    void PlayAnimationSequence_Pet(Callback<> onCompleted);
    void PlayAnimationSequence_Can(Callback<> onCompleted);
    void PlayAnimationSequence_PaperBox(Callback<> onCompleted);
    void PlayAnimationSequence_Vinyl(Callback<> onCompleted);
    void PlayAnimationSequence_Note(Callback<> onCompleted);

    List<TrashType> _completedTrashs;
    List<std::pair<TrashType, Ref<Node>>> _gazeTrashObjects;  // in the order of registration
    Map<Ref<Node>, std::pair<Vec3, Vec3>> restPoses;          // local position and angles at wake

    VQ_EXPOSE(Models, TrashCanModel, TrashCanStartPos, TrashCanEndPos, TrashMovePos, PetGaze, PetFixed, PetCopy,
              PetCopyAnimIdle, PetCopyAnimCut, PetCopyAnimCompression, PetKnifeAnim, PetWaterLeakRotate,
              PetWaterLeakEffect, GlassGaze, GlassFixed, GlassCopy, GlassCopyAnimIdle, GlassCopy_Inside,
              GlassWaterLeakRotate_1, GlassWaterLeakEffect_1, GlassWaterLeakEffect_2, PaperBoxGaze, PaperBoxFixed,
              PaperBoxCopy, PaperBoxCopyAnimClosed, PaperBoxCopyAnimFold, PaperBoxCopyAnimLabel_Fixed,
              PaperBoxCopyAnimLabel_Copy, NoteGaze, NoteFixed, NoteCopy, NoteAnim, Note_Spring, Note_NipperCopy,
              Note_NipperAnim, Note_NipperStartPos, Note_NipperEndPos, VinylGaze, VinylFixed, VinylCopy,
              VinylCopyShakeAnim, VinylWaterLeakRotate, VinylWaterLeakEffect, CanGaze, CanFixed, CanCopy,
              CanCopyAnimIdle, Can_AwlCopy, Can_AwlStartPos, Can_AwlEndPos, Can_AwlPubchingHole, WaterTapObj,
              WaterTapAnim, WaterTapLeak)
};

inline Models& models() { return *Models::Instance(); }

class QueezePopupCtrl;

/// The board in the room: the item's title and question mark, its popup, and the warning with the tool's picture.
class NoticeboardCtrl : public Singleton<NoticeboardCtrl> {
public:
    Ref<Node> MainTitleText, ContentsTitleGroup, ContentsQuestionMarkButton, ContentsQuestionMarkButtonGazeObj;
    Ref<Node> ContentsTitlePreText_Pet, ContentsTitlePostText_Pet, QuestionPreviewPos_Pet;
    Ref<Node> ContentsTitlePreText_Glass, ContentsTitlePostText_Glass, QuestionPreviewPos_Glass;
    Ref<Node> ContentsTitlePreText_PaperBox, ContentsTitlePostText_PaperBox, QuestionPreviewPos_PaperBox;
    Ref<Node> ContentsTitlePreText_Can, ContentsTitlePostText_Can, QuestionPreviewPos_Can;
    Ref<Node> ContentsTitlePreText_Note, ContentsTitlePostText_Note, QuestionPreviewPos_Note;
    Ref<Node> ContentsTitlePreText_Vinyl, ContentsTitlePostText_Vinyl, QuestionPreviewPos_Vinyl;
    Ref<Node> PopupImgGroup, PopupBtnOk;
    Ref<QueezePopupCtrl> QueezePopup;
    Ref<Node> PopupTitleText_Pet, PopupContentsText_Pet, PopupPreviewPos_Pet;
    Ref<Node> PopupTitleText_Glass, PopupContentsText_Glass, PopupPreviewPos_Glass;
    Ref<Node> PopupTitleText_PaperBox, PopupContentsText_PaperBox, PopupPreviewPos_PaperBox;
    Ref<Node> PopupTitleText_Can, PopupContentsText_Can, PopupPreviewPos_Can;
    Ref<Node> PopupTitleText_Note, PopupContentsText_Note, PopupPreviewPos_Note;
    Ref<Node> PopupTitleText_Vinyl, PopupContentsText_Vinyl, PopupPreviewPos_Vinyl;
    Ref<Node> Cut_Pet, Cut_Box, Cut_Knife, Waring_PopUp;
    Ref<Text> Warning_Txt;

    void ShowContentsTitle(TrashType trashType);
    void HideContentsTitle(TrashType trashType);
    void ShowQuestionMark() { show(ContentsQuestionMarkButton, ContentsQuestionMarkButtonGazeObj); }
    void HideQuestionMark() { hide(ContentsQuestionMarkButton, ContentsQuestionMarkButtonGazeObj); }
    void OnClicked_QuestionMark(Ref<Node> gazed);
    void ShowPopup(TrashType trashType);
    void HidePopup(TrashType trashType);
    void OnClicked_PopupButtonOk(Ref<Node> gazed);
    Ref<Node> GetQuestionTrashPreviewPos(TrashType trashType) const;
    Ref<Node> GetPopupTrashPreviewPos(TrashType trashType) const;

private:
    /// What the board holds for each kind that has a popup.
    struct Entry {
        Ref<Node> preText, postText, questionPos, popupTitle, popupContents, popupPos;
    };
    /// Empty for a kind without a popup.
    std::optional<Entry> entryOf(TrashType trashType) const;
    void wake() override;

    VQ_EXPOSE(NoticeboardCtrl, MainTitleText, ContentsTitleGroup, ContentsQuestionMarkButton,
              ContentsQuestionMarkButtonGazeObj, ContentsTitlePreText_Pet, ContentsTitlePostText_Pet,
              QuestionPreviewPos_Pet, ContentsTitlePreText_Glass, ContentsTitlePostText_Glass, QuestionPreviewPos_Glass,
              ContentsTitlePreText_PaperBox, ContentsTitlePostText_PaperBox, QuestionPreviewPos_PaperBox,
              ContentsTitlePreText_Can, ContentsTitlePostText_Can, QuestionPreviewPos_Can, ContentsTitlePreText_Note,
              ContentsTitlePostText_Note, QuestionPreviewPos_Note, ContentsTitlePreText_Vinyl,
              ContentsTitlePostText_Vinyl, QuestionPreviewPos_Vinyl, PopupImgGroup, PopupBtnOk, QueezePopup,
              PopupTitleText_Pet, PopupContentsText_Pet, PopupPreviewPos_Pet, PopupTitleText_Glass,
              PopupContentsText_Glass, PopupPreviewPos_Glass, PopupTitleText_PaperBox, PopupContentsText_PaperBox,
              PopupPreviewPos_PaperBox, PopupTitleText_Can, PopupContentsText_Can, PopupPreviewPos_Can,
              PopupTitleText_Note, PopupContentsText_Note, PopupPreviewPos_Note, PopupTitleText_Vinyl,
              PopupContentsText_Vinyl, PopupPreviewPos_Vinyl, Cut_Pet, Cut_Box, Cut_Knife, Waring_PopUp, Warning_Txt)
};

inline NoticeboardCtrl& board() { return *NoticeboardCtrl::Instance(); }

/// Which tools and actions an item needs before its bin: four buttons, picked one at a time by gaze.
class QueezePopupCtrl : public Component {
public:
    enum class _QPopupButtonType { knife, shoes, empty, wash, dry, punch, cut, fold, LAST };
    using ButtonType = _QPopupButtonType;

    /// One button's parts.
    struct QPopupButton {
        ButtonType Btn_Type;
        Ref<Node> Parent_Obj, Bg_Default, Bg_Selected, Circle_Default, Circle_Selected, Text, Model, Gaze_Object;
    };

    Ref<Node> _selfTr, Btn_Ok, AnswerSuccess, AnswerWrong;
    Ref<Node> Knife_Btn_Parent, Knife_Bg_Default, Knife_Bg_Selected, Knife_Circle_Default, Knife_Circle_Selected,
        Knife_Text, Knife_Model, Knife_Gaze_Obj;
    Ref<Node> Shoes_Btn_Parent, Shoes_Bg_Default, Shoes_Bg_Selected, Shoes_Circle_Default, Shoes_Circle_Selected,
        Shoes_Text, Shoes_Model, Shoes_Gaze_Obj;
    Ref<Node> Empty_Btn_Parent, Empty_Bg_Default, Empty_Bg_Selected, Empty_Circle_Default, Empty_Circle_Selected,
        Empty_Text, Empty_Model, Empty_Gaze_Obj;
    Ref<Node> Wash_Btn_Parent, Wash_Bg_Default, Wash_Bg_Selected, Wash_Circle_Default, Wash_Circle_Selected, Wash_Text,
        Wash_Model, Wash_Gaze_Obj;
    Ref<Node> Dry_Btn_Parent, Dry_Bg_Default, Dry_Bg_Selected, Dry_Circle_Default, Dry_Circle_Selected, Dry_Text,
        Dry_Model, Dry_Gaze_Obj;
    Ref<Node> Punch_Btn_Parent, Punch_Bg_Default, Punch_Bg_Selected, Punch_Circle_Default, Punch_Circle_Selected,
        Punch_Text, Punch_Model, Punch_Gaze_Obj;
    Ref<Node> Cut_Btn_Parent, Cut_Bg_Default, Cut_Bg_Selected, Cut_Circle_Default, Cut_Circle_Selected, Cut_Text,
        Cut_Model, Cut_Gaze_Obj;
    Ref<Node> Fold_Btn_Parent, Fold_Bg_Default, Fold_Bg_Selected, Fold_Circle_Default, Fold_Circle_Selected, Fold_Text,
        Fold_Model, Fold_Gaze_Obj;

    /// The right tools of each kind.
    const Map<TrashType, List<ButtonType>>& allAnswers() const { return _allAnswers; }
    TrashType currentType() const { return _currTrashType; }
    const List<ButtonType>& selected() const { return _selectedAnswers; }

    void ResetObjects();
    void ShowPopup(TrashType trashType);
    void OnClick_SelectTools(Ref<Node> gazed);
    void OnClick_Ok(Ref<Node> gazed);

private:
    void wake() override;
    /// After the item's preparation: the next item, or the ending.
    void completeTurn();

    Map<TrashType, List<ButtonType>> _allAnswers{
        {TrashType::pet, {ButtonType::knife, ButtonType::empty, ButtonType::shoes}},
        {TrashType::glass, {ButtonType::empty, ButtonType::wash}},
        {TrashType::paperbox, {ButtonType::knife, ButtonType::fold}},
        {TrashType::note, {ButtonType::cut}},
        {TrashType::vinyl, {ButtonType::wash}},
        {TrashType::can, {ButtonType::punch}},
    };
    List<ButtonType> _selectedAnswers;
    std::optional<List<ButtonType>> _currTrashAnswers;
    List<Ref<Node>> _btnGazeObjects;
    TrashType _currTrashType = TrashType::none;
    List<std::pair<ButtonType, QPopupButton>>
        _buttons;  // in the order knife, shoes, empty, dry, punch, wash, cut, fold

    VQ_EXPOSE(QueezePopupCtrl, _selfTr, Btn_Ok, AnswerSuccess, AnswerWrong, Knife_Btn_Parent, Knife_Bg_Default,
              Knife_Bg_Selected, Knife_Circle_Default, Knife_Circle_Selected, Knife_Text, Knife_Model, Knife_Gaze_Obj,
              Shoes_Btn_Parent, Shoes_Bg_Default, Shoes_Bg_Selected, Shoes_Circle_Default, Shoes_Circle_Selected,
              Shoes_Text, Shoes_Model, Shoes_Gaze_Obj, Empty_Btn_Parent, Empty_Bg_Default, Empty_Bg_Selected,
              Empty_Circle_Default, Empty_Circle_Selected, Empty_Text, Empty_Model, Empty_Gaze_Obj, Wash_Btn_Parent,
              Wash_Bg_Default, Wash_Bg_Selected, Wash_Circle_Default, Wash_Circle_Selected, Wash_Text, Wash_Model,
              Wash_Gaze_Obj, Dry_Btn_Parent, Dry_Bg_Default, Dry_Bg_Selected, Dry_Circle_Default, Dry_Circle_Selected,
              Dry_Text, Dry_Model, Dry_Gaze_Obj, Punch_Btn_Parent, Punch_Bg_Default, Punch_Bg_Selected,
              Punch_Circle_Default, Punch_Circle_Selected, Punch_Text, Punch_Model, Punch_Gaze_Obj, Cut_Btn_Parent,
              Cut_Bg_Default, Cut_Bg_Selected, Cut_Circle_Default, Cut_Circle_Selected, Cut_Text, Cut_Model,
              Cut_Gaze_Obj, Fold_Btn_Parent, Fold_Bg_Default, Fold_Bg_Selected, Fold_Circle_Default,
              Fold_Circle_Selected, Fold_Text, Fold_Model, Fold_Gaze_Obj)
};

}  // namespace vq::app::e162002111
