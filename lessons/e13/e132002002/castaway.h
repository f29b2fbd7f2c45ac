#pragma once

#include "frameworks/image_target/pattern.h"

namespace vq::app::e132002002 {

using namespace image_target;

class UIManager_e132002002;
class GameManager_e132002002;

/// The castaway's story: the boat, then for clothes, food and a house an introduction, a page to find and a game.
class PlayManager_e132002002 : public Component {
public:
    enum class PLAY_STEP {
        STEP0_NONE,
        STEP1_BOAT,
        STEP1_BOAT2,
        STEP2_MARK_CLOTHES,
        STEP2_CLOTHES,
        STEP3_MARK_FOOD,
        STEP3_FOOD,
        STEP4_MARK_HOUSE,
        STEP4_HOUSE,
        STEP5_ENDING,
        STEP_ANI
    };

    Ref<ClipPlayer> ani;
    Ref<Node> opRobinson;
    PLAY_STEP playStep = PLAY_STEP::STEP0_NONE, nextStep = PLAY_STEP::STEP0_NONE;
    List<bool> isMarkerClear = {false, false, false, false};
    bool isAniSet = true, isCheckBoatAni = false, isCheckEnd = false;
    List<Shared<AudioClip>> audioClip, narr_audioClip;

    void SetPlayStep(PLAY_STEP step);
    void PlayAnimation(int idx);
    void PlayAudio(int idx);
    bool CheckTrackable(int idx) const;
    void ShowReplayButton();
    Routine GameIntroAni(int idx);
    Routine PlayNarration(float time, int idx);

private:
    void start() override;
    void update() override;

    Ref<UIManager_e132002002> uiMgr;
    Ref<GameManager_e132002002> gameMgr;
    Ref<AudioSource> audioSource;

    VQ_EXPOSE(PlayManager_e132002002, ani, opRobinson, audioClip, narr_audioClip, ShowReplayButton)
};

/// Items of two kinds pop up on the island; the pupil catches them until both counts are reached.
class GameManager_e132002002 : public Component {
public:
    List<Ref<Node>> clothesItems, foodItems, houseItems;
    Ref<Node> completeObj;
    List<Shared<AudioClip>> audioClip;  ///< the catch, then the success
    List<Ref<Node>> items;
    int gameIdx = 0;
    List<int> usedItemList, unusedItemList;
    List<int> catchItemCnt = {0, 0};
    bool clearItem1 = false, clearItem2 = false, isPlaying = false;

    void GameStart(int index);
    void RandomShowItem();
    bool CountItem(int catchedIdx);
    void SortUnusedItem(int idx);
    void PlayAudio(int type);
    static float DistanceToPoint(Vec3 a, Vec3 b) { return distance(Vec2(a.x, a.y), Vec2(b.x, b.y)); }

private:
    void start() override;
    void update() override;
    Routine GameFinish();
    Routine keepShowing();

    Ref<UIManager_e132002002> uiMgr;
    Ref<PlayManager_e132002002> playMgr;
    Ref<AudioSource> audio;
    int soundType = -1;

    VQ_EXPOSE(GameManager_e132002002, clothesItems, foodItems, houseItems, completeObj, audioClip)
};

/// One item of a game; its kind is in its name, "Item1" or "Item2".
class GameItemCtrl_e132002002 : public Component {
public:
    int index = 0;
    bool isCatched = false;

    void OnThis();
    void OffThis();
    void CatchThis(bool clear);
    void DeleteThis();
    int kind() const;

private:
    void wake() override;

    Ref<GameManager_e132002002> gameMgr;  ///< set by the game that uses the item, also before the item first shows
    Ref<Particles> particle;

    friend class GameManager_e132002002;
    VQ_EXPOSE(GameItemCtrl_e132002002, OffThis, DeleteThis)
};

/// The signs, the story pictures, the counters and the marker-free button.
class UIManager_e132002002 : public Component {
public:
    Ref<Image> guideButton;
    List<Shared<Texture>> guideButtonSprites;
    Ref<Node> island, progress, cntSign, replayBtn, markerlessButton;
    List<Ref<Node>> robinson, item1, item2;
    Ref<RawImage> sign, sign3;
    List<Ref<RawImage>> sign2, sign2_clear;
    List<Shared<Texture>> signImgs, sign3Imgs, sign2Imgs_Orange, sign2Imgs_ClearBlue, markerlessExplain;
    List<Ref<Text>> catchCntTxt, maxCatchCntTxt;
    bool isAniMode = false, isGuideOpenFlag = true, bStartEndInit = false;
    int markerIndex = 0;

    void SetAniMode(int idx);
    void SetMarkerMode();
    void SetGameMode();
    void RobinsonCtrl(int num);
    void SetSignsUI(int idx1, int idx3, bool showCnt);
    void SetSign2(int idx);
    void SetSign2Clear(int idx);
    void TurnMarkerlessBtnOn(int stepIndex);
    void MarkerlessMode();
    void SetCatchCntText(int kind, int cnt) { catchCntTxt[kind]->setText(toText(cnt)); }
    void SetMaxCatchCntText(int gameidx, int target1, int target2);
    void OnClickGuideButton();
    void OnReplayButton() { replayBtn->show(); }
    void OnClickReplayButton() { Scenes::load("scMain"); }
    void OnClickExitButton();

private:
    void start() override;
    void update() override;
    Routine MarkerlessAlarm(int guideIndex);

    Ref<PlayManager_e132002002> playMgr;

    VQ_EXPOSE(UIManager_e132002002, guideButton, guideButtonSprites, island, progress, cntSign, replayBtn,
              markerlessButton, robinson, item1, item2, sign, sign3, sign2, sign2_clear, signImgs, sign3Imgs,
              sign2Imgs_Orange, sign2Imgs_ClearBlue, markerlessExplain, catchCntTxt, maxCatchCntTxt, MarkerlessMode,
              OnClickGuideButton, OnClickReplayButton, OnClickExitButton)
};

/// A need's page: it starts that need's game once, when the story has reached it.
class BrannokTrackableEventHandler_e132002002 : public BrannokTrackableEventHandler {
public:
    PlayManager_e132002002::PLAY_STEP step = PlayManager_e132002002::PLAY_STEP::STEP0_NONE;
    int trackableIndex = 0;
    bool isClear = false;

private:
    void OnTrackingFound() override;
    void OnTrackingLost() override { ButtonManager::kept().mIsMarkerlessOn = false; }

    VQ_EXPOSE(BrannokTrackableEventHandler_e132002002, step, trackableIndex, isClear)
};

}  // namespace vq::app::e132002002
