#pragma once

#include "common/flow/sequence.h"
#include "common/vr/player_controller.h"
#include "shell/core/singleton_base.h"

namespace vq::app::e152002007 {

/// The grotto walk: the opening outside, the entry, the minimap teleports, the explanations that the gaze starts, the
/// walk narrations that light up the spaces, and the four families of direction points.
class StoryManager : public SingletonBase<StoryManager> {
public:
    List<Shared<AudioClip>> clip;  ///< narrations 0 to 19
    List<String> narrationText;
    Ref<AudioSource> source;
    Ref<Text> narTextUI, startNarTextUI;
    Ref<CanvasGroup> narCanvasGroup, startNarCanvasGroup;
    Ref<CanvasGroup> miniMapCanvasGroup_01, miniMapCanvasGroup_02, miniMapCanvasGroup_03;
    List<Ref<Collider>> miniMapBoxCollider_01, miniMapBoxCollider_02, miniMapBoxCollider_03;
    Ref<Node> miniMapBtn;
    List<Ref<Node>> movePoint;
    int posNum = 0;
    Ref<Node> homeBtn;
    Ref<Animator> SeokguramAnimator;  ///< the ceiling: "Take 001", then "Take 002", and "Stop"
    Ref<Node> CeilingCollider, floorCollider, LightCollider, SecokguramCollider;
    Ref<Node> StartPlayerPos, InPlayerPos, CeilingPlayerPos, LookAtPoint;
    Ref<Node> ObjectRoot;
    Ref<Node> floorObject, floorWater, floor, LightingObj;
    List<Ref<TweenAnimation>> _swayleAnimArray;
    List<Ref<Animator>> _animatorArray;
    List<Ref<Renderer>> _firstSpaceLeftMeshRendererArray, _firstSpaceRightMeshRendererArray;
    List<Shared<Material>> _firstSpaceLeftInitmaterialArray, _firstSpaceRightInitmaterialArray;
    List<Shared<Material>> _firstSpaceLeftChangeMaterialArray, _firstSpaceRightChangeMaterialArray;
    List<Ref<Renderer>> _secondSpaceLeftMeshRendererArray, _secondSpaceRightMeshRendererArray;
    List<Shared<Material>> _secondSpaceLeftInitmaterialArray, _secondSpaceRightInitmaterialArray;
    List<Shared<Material>> _secondSpaceLeftChangeMaterialArray, _secondSpaceRightChangeMaterialArray;
    List<Ref<Renderer>> _thirdSpaceMeshRendererArray;
    List<Shared<Material>> _thirdSpaceInitmaterialArray, _thirdSpaceChangematerialArray;
    Ref<Node> _fowardObj, _backObj;
    List<Ref<Node>> _triggerColliderObjArray;
    Ref<Node> _contentTrans;
    Ref<Node> _jumpOverBtnObj;
    Shared<AudioClip> _ceilingAniEffSound;
    int _currentAudioIndex = 0;

    // the direction points: entry k of a family is its control and its marker
    List<Ref<Node>> OneFormerWifeDirBtnArray, OneFormerWifeDirPosArray;
    List<Ref<Node>> LockHeadDirBtnArray, LockHeadDirPosArray;
    List<Ref<Node>> RoundHouseDirBtnArray, RoundHouseDirPosArray;
    List<Ref<Node>> ForwardDirBtnArray, ForwardDirPosArray;
    int OneFormerWifeDirCount = 0, LockHeadDirCount = 0, RoundHouseDirCount = 0;

    RoutineHandle CurrentCoroutine() const { return current_.handle(); }
    Ref<Node> GetSecokguramCollider() const { return SecokguramCollider; }

    void ContentStart();
    void CotnetStop();
    void OnClickMiniMapShow_01() { showMiniMap(0); }
    void OnClickMiniMapShow_02() { showMiniMap(1); }
    void OnClickMiniMapShow_03() { showMiniMap(2); }
    void OnClickMiniMapHide();
    void OnClickMapSelect(int num);
    void OnClickCeilinAnimation();
    void OnClickfloorAnimation();
    void OnClickLightAnimation();
    void OnClickSeokguramAnimation();
    void StartLockHeadCorotine();
    void StartForwardMoveCorotine();
    void ObjectInit();
    void InitMat();
    void ContentReset();
    void CharacterTeleport();
    void StartTeleportCallBack();
    void TeleportCallBack();

    void OneFormerWifeStartDirShow();
    void OneFormerWifeMoveDirection(int num);
    void LockHeadMoveDirection(int num);
    void RoundHouseMoveDirection(int num);
    void ForwardMoveDirection(int num);

    /// Full step: the clip with its text on one of the two panels; without a clip, the text for 2 s.
    Routine AudioPlay(int index, Shared<AudioClip> playClip, String playText, bool showText, bool isNarCanvas);
    /// Short step: the clip with its text on the narration panel.
    Routine AudioPlay(int index, Shared<AudioClip> playClip, String playText);
    /// The ceiling's effect sound, 2.2 s on.
    Routine AudioPlay();
    /// The clips one after the other, their texts unseen.
    Routine AudioPlay(List<Shared<AudioClip>> playClip, List<String> playText);

    Routine LockHeadCorotine();
    Routine ForwardMoveCorotine();

private:
    void update() override;

    void startSequence(Routine sequence) { current_.start(*this, std::move(sequence)); }
    void stopAll();
    void showMiniMap(int n);
    void setGroup(Ref<CanvasGroup> group, bool shown);
    void highlight(const List<Ref<Renderer>>& renderers, const List<Shared<Material>>& materials, int from = 0);
    Routine full(int n, bool showText, bool isNarCanvas, bool breaks = false);
    Routine shortStep(int n, bool breaks = false);
    void swayleOn(int k);
    void swayleOff(int k) { _swayleAnimArray[k]->node().hide(); }
    Tween moveTo(Ref<Node> target, float seconds, Callback<> arrived);
    void arriveLooping(int family, int num);

    Routine StageInitCorotine();
    Routine Stage01Corotine();
    Routine Stage02Corotine();
    Routine Stage03Corotine();
    Routine Stage04Corotine();
    Routine LightingCorotine();
    Routine RoundHouseCorotion();

    SequenceSlot current_;

    VQ_EXPOSE(StoryManager, clip, narrationText, source, narTextUI, startNarTextUI, narCanvasGroup, startNarCanvasGroup,
              miniMapCanvasGroup_01, miniMapCanvasGroup_02, miniMapCanvasGroup_03, miniMapBoxCollider_01,
              miniMapBoxCollider_02, miniMapBoxCollider_03, miniMapBtn, movePoint, posNum, homeBtn, SeokguramAnimator,
              CeilingCollider, floorCollider, LightCollider, SecokguramCollider, StartPlayerPos, InPlayerPos,
              CeilingPlayerPos, LookAtPoint, ObjectRoot, floorObject, floorWater, floor, LightingObj, _swayleAnimArray,
              _firstSpaceLeftMeshRendererArray, _firstSpaceRightMeshRendererArray, _firstSpaceLeftInitmaterialArray,
              _firstSpaceRightInitmaterialArray, _firstSpaceLeftChangeMaterialArray,
              _firstSpaceRightChangeMaterialArray, _secondSpaceLeftMeshRendererArray,
              _secondSpaceRightMeshRendererArray, _secondSpaceLeftInitmaterialArray, _secondSpaceRightInitmaterialArray,
              _secondSpaceLeftChangeMaterialArray, _secondSpaceRightChangeMaterialArray, _thirdSpaceMeshRendererArray,
              _thirdSpaceInitmaterialArray, _thirdSpaceChangematerialArray, _fowardObj, _backObj,
              _triggerColliderObjArray, _contentTrans, _jumpOverBtnObj, _ceilingAniEffSound, _currentAudioIndex,
              OneFormerWifeDirBtnArray, OneFormerWifeDirPosArray, LockHeadDirBtnArray, LockHeadDirPosArray,
              RoundHouseDirBtnArray, RoundHouseDirPosArray, ForwardDirBtnArray, ForwardDirPosArray,
              OneFormerWifeDirCount, LockHeadDirCount, RoundHouseDirCount, ContentStart, CotnetStop,
              OnClickMiniMapShow_01, OnClickMiniMapShow_02, OnClickMiniMapShow_03, OnClickMiniMapHide, OnClickMapSelect,
              OnClickCeilinAnimation, OnClickfloorAnimation, OnClickLightAnimation, OnClickSeokguramAnimation,
              StartLockHeadCorotine, StartForwardMoveCorotine, ObjectInit, InitMat, ContentReset, StartTeleportCallBack,
              OneFormerWifeStartDirShow, OneFormerWifeMoveDirection, LockHeadMoveDirection, RoundHouseMoveDirection,
              ForwardMoveDirection)
};

/// The kinds of trigger zone of the walk.
enum class eTriggerType { None = 0, Forward_01 = 1, Forward_02 = 2, Round = 3 };

/// On a trigger zone: which walk narration it starts.
class TriggerType : public Component {
public:
    int _eTriggerType = 0;  ///< an `eTriggerType`

    vq::app::e152002007::eTriggerType eTriggerType() const { return vq::app::e152002007::eTriggerType(_eTriggerType); }

private:
    VQ_EXPOSE(TriggerType, _eTriggerType)
};

/// Walks the player's body the way the camera looks while the gaze rests on the forward or the back control, and
/// starts the walk narration of each trigger zone it enters.
class PlayerMove : public Component, public TriggerHandler {
public:
    float _speed = 1;  ///< units a second
    Ref<CharacterController> _characterController;
    Ref<Node> _camTrans;
    bool _isMoveForward = false, _isMoveBack = false;

    void OnOverFoward(bool isFoward) { _isMoveForward = isFoward; }
    void OnOverBack(bool isBack) { _isMoveBack = isBack; }

private:
    void start() override { _isMoveForward = _isMoveBack = false; }
    void update() override;
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(PlayerMove, _speed, _characterController, _camTrans, _isMoveForward, _isMoveBack, OnOverFoward,
              OnOverBack)
};

}  // namespace vq::app::e152002007
