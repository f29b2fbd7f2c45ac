#pragma once

#include "common/vr/player_controller.h"

namespace vq::app::e161001017 {

/// One seed's story: where the pupil is brought, what plays and what the description shows.
struct sSeedData {
    int sIndex = 0;  ///< 0 wind, 1 dog, 2 birds, 3 bursting fruit, 4 lotus
    List<Ref<Node>> sMainObj;
    List<Ref<Node>> sMoveTrans;  ///< the seed's place, and where the pupil walks as it plays
    List<Ref<Particles>> sParticleArray;
    List<Ref<Animator>> sAnimatorArray;
    List<String> sAnimatorName;
    List<Shared<AudioClip>> sMainAudioClipArray;  ///< the story's narration, the description's
    List<Shared<AudioClip>> sEffAudioClipArray;
    String sPopupText;
    Ref<CanvasGroup> sDescPopupGroup;
    Ref<Image> sDescBGImage;
    List<Shared<Texture>> sSpriteArray;
    Ref<Node> sPointObj;
    Ref<Node> sSpacePointObj;  ///< may be empty
    List<Ref<Node>> sSeedObj;
    Ref<CanvasGroup> sSeedCanvasGroup;

    VQ_EXPOSE(sSeedData, sIndex, sMainObj, sMoveTrans, sParticleArray, sAnimatorArray, sAnimatorName,
              sMainAudioClipArray, sEffAudioClipArray, sPopupText, sDescPopupGroup, sDescBGImage, sSpriteArray,
              sPointObj, sSpacePointObj, sSeedObj, sSeedCanvasGroup)
};

/// Five stories of how seeds travel, walked through in 3D: a board of seeds, a play point at each seed's place, a
/// follow-up place for the first three, and a seed panel with a description, a replay and the way home.
class StoryManager : public Component {
public:
    Ref<Camera> _mainCamera;
    Ref<AudioSource> _audioSource, _effAudioSource;
    List<Ref<AudioSource>> _fruitBurstEffAudioSourceArray;
    Ref<CanvasGroup> _popupCanvasGroup;
    Ref<Text> _popupText;
    Ref<Node> _playerRotate, _playerInitPos;
    List<Ref<Node>> _customBtnArray;  ///< at a seed's place, at the end of a story
    int _currentPlayIndex = 0;
    int _currentDescIndex = 0;
    Ref<Node> _seedSelectBoard;
    List<Ref<Node>> _bridMovePointArray;
    Ref<Animator> _lotusFlowerAnimtor;
    Ref<Node> _lotusPlayerPos;
    Ref<Animator> _leafsAnimator;
    Ref<Node> _spaceTrans, _subSpaceTrans, _customBtnCanvasTrans;
    List<sSeedData> _seedDataList;
    Ref<Node> _leafsSpaceObj;
    List<Ref<Node>> _animalOnSeedCanvasObjArray;
    float _animalOnTime01 = 0, _animalOnTime02 = 0;
    float _animalOnSpeedTime01 = 10, _animalOnSpeedTime02 = 15;
    List<Ref<Node>> _waterSeedObjArray;
    Callback<> OnCompleteCallBack;
    float _duration = 0;
    bool _isDogPlay01 = false, _isDogPlay02 = false;
    Ref<Node> _birdSeedCanvasObj;
    float _birdTime = 0;
    float _birdSpeedTime01 = 1.8f, _birdSpeedTime02 = 2.1f;
    bool _isBirdPlay = false;
    String animationClip;  ///< the clip of the story being played

    void Init();
    void OnClickSeedBtn(int index);
    void OnClick_PlayContent() { run(coStartContent()); }
    void OnClick_SpacePlay();
    void OnClickDescBtn();
    void OnClickLeftBtn();
    void OnClickRightBtn();
    void OnClickCloseBtn();
    void OnClickReplayBtn();
    void OnClickInitBtn();
    void PlayLeafs() { run(coLeafs()); }

private:
    void wake() override;
    void start() override { Init(); }
    void update() override;

    sSeedData& current();
    void OnMoveCallBack();
    void TeleportCompleCallback();
    void turnTowards(Ref<Node> target);
    /// The lesson's own walk: a straight tween to the first point.
    void CharacterMove(Ref<Node> player, Callback<> callback, const List<Ref<Node>>& points);
    /// A walk or teleport asked for while the shared mover is busy is carried out when it is free.
    void whenMoverFree(std::function<void()> request);
    void showEndButtons();
    /// The follow-up animation is over: the seed panel, a few steps on, and the end buttons.
    void endFollowUp(const Ref<Animator>& animator);
    void showPage(int page);

    Routine coStartContent();
    Routine coAudioPlayAndPopup(Shared<AudioClip> clip, String text, bool show);
    Routine coAnimatorPlay();
    Routine coBridAniPlaySub(Ref<Node> birdA, Ref<Node> birdB);
    Routine coWindAniPlaySub();
    Routine coDogAniPlaySub();
    Routine coBirdAniPlaySub();
    Routine coLeafs();
    /// Shows the seeds' board once the pupil stands at home.
    Routine coBoardAtHome();

    std::function<void()> pending_;

    VQ_EXPOSE(StoryManager, _mainCamera, _audioSource, _effAudioSource, _fruitBurstEffAudioSourceArray,
              _popupCanvasGroup, _popupText, _playerRotate, _playerInitPos, _customBtnArray, _seedSelectBoard,
              _bridMovePointArray, _lotusFlowerAnimtor, _lotusPlayerPos, _leafsAnimator, _spaceTrans, _subSpaceTrans,
              _customBtnCanvasTrans, _seedDataList, _leafsSpaceObj, _animalOnSeedCanvasObjArray, _animalOnSpeedTime01,
              _animalOnSpeedTime02, _waterSeedObjArray, _birdSeedCanvasObj, _birdSpeedTime01, _birdSpeedTime02, Init,
              OnClickSeedBtn, OnClick_PlayContent, OnClick_SpacePlay, OnClickDescBtn, OnClickLeftBtn, OnClickRightBtn,
              OnClickCloseBtn, OnClickReplayBtn, OnClickInitBtn, PlayLeafs)
};

/// Turns `carrier` round to where the pupil looks as this is shown: the panels carried with the pupil, so that a point
/// the pupil is brought to stands before the eyes whichever way the walk there turned the pupil, or a place and what
/// plays there. With `atRest`, to where the eyes look with the head at rest instead, however it is turned now. With
/// `around`, the carrier is turned about that node rather than where it stands, and back to where it stood as this
/// leaves: a menu standing before the pupil, which is the story's end's while it shows.
class ShownWhereThePupilLooks : public Component {
public:
    Ref<Node> carrier;
    bool atRest = false;
    Ref<Node> around;

private:
    void onEnable() override;
    void onDisable() override;

    Vec3 stood_;
    Quat stoodTurned_;
    bool moved_ = false;

    VQ_EXPOSE(ShownWhereThePupilLooks, carrier, atRest, around)
};

}  // namespace vq::app::e161001017
