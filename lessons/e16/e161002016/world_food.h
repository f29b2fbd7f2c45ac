#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/ar/responsive_subtitle.h"
#include "frameworks/marker_story/marker_story.h"
#include "shell/core/singleton_base.h"

namespace vq::app::e161002016 {

class QuizManager;
class QuizSetting;
class StoryManager;
class VideoManager;
class WorldMapManager;

/// Plays the lesson's effects and its two step narrations, each on a source of its own.
class SoundManager : public SingletonBase<SoundManager> {
public:
    enum class SoundEffectList { Click, PopUp, Correct, Incorrect };

    List<Shared<AudioClip>> soundEffects;  ///< by `SoundEffectList`
    List<Shared<AudioClip>> narrations;    ///< by step number
    Ref<AudioSource> audioSourceForNarration, audioSourceForEftSound;

    void SoundEffectPlay(SoundEffectList effect) { SoundEffectPlay(int(effect)); }
    void SoundEffectPlay(int effect);
    void NarrationPlay(int number);
    void SoundTurnOff();
    bool isNarrating() const { return audioSourceForNarration && audioSourceForNarration->isPlaying(); }

private:
    VQ_EXPOSE(SoundManager, soundEffects, narrations, audioSourceForNarration, audioSourceForEftSound, SoundTurnOff)
};

/// The step the lesson is at, and what the end of each step's subtitle leads to.
class ContentManager : public SingletonBase<ContentManager>, public SubtitleProgress {
public:
    enum class FoodType { Pizza, ChickenStew, Fruits, KimchiStew, Pasta };

    FoodType curSelectedFood = FoodType::Pizza;  ///< by number, the index of every per-dish list
    List<String> subtitles;                      ///< by step number
    Ref<QuizManager> quizManager;
    Ref<WorldMapManager> worldMapManager;
    Ref<VideoManager> videoManager;
    Ref<Node> homeBtn;
    Ref<StoryManager> storyManager;

    int food() const { return int(curSelectedFood); }
    void CallbackActionControl();
    void ReturnToQuizPanel();
    void OnClickFood(int food) { curSelectedFood = FoodType(food); }
    /// The step's subtitle, or none.
    String subtitle() const { return subtitles.hasIndex(subtitleNum) ? subtitles[subtitleNum] : String(); }

private:
    VQ_EXPOSE(ContentManager, curSelectedFood, subtitles, quizManager, worldMapManager, videoManager, homeBtn,
              storyManager, CallbackActionControl, ReturnToQuizPanel, OnClickFood)
};

/// The step narration: its sound, its subtitle, and the step that follows when the subtitle goes.
class NarrationManager : public SingletonBase<NarrationManager> {
public:
    bool isFromTheBeginning = true;  ///< the next run is the lesson's opening one
    bool isOne = false;              ///< the world map's narration has been given

    /// Starts a run and keeps it as the current one.
    void NarrationStart() { currentCoroutine = run(NarrationCoroutine()); }
    Routine NarrationCoroutine();
    void NarrationStop();
    void ExitBtnClick();
    void SetIsOne(bool value) { isOne = value; }
    /// Stops the run, silences both sources and makes the next run the opening one.
    void Reset();
    void PanelTypeSelectNShow();
    void PanelTypeSelectNShow(ArResponsiveSubtitleManager::PanelPos position);

private:
    void onEnable() override { Reset(); }
    Routine WaitCallBack();
    void stopCurrent();

    RoutineHandle currentCoroutine;
    /// The second before a dispatch that no panel's close brings; a reset stops it with the run, or it would dispatch
    /// the step of a lesson started over meanwhile.
    RoutineHandle waitCoroutine;

    VQ_EXPOSE(NarrationManager, isFromTheBeginning, isOne, NarrationStart, NarrationStop, ExitBtnClick, SetIsOne)
};

/// Starts the lesson afresh each time its object comes in.
class InitManager : public Component {
    void onEnable() override;

    VQ_EXPOSE(InitManager)
};

/// Tilts the content back while the marker is lost, and stands it up again once it is found.
class ContentRotator : public Component {
public:
    Ref<ImageTarget> targetBehaviour;

private:
    void start() override;
    void onDestroy() override;
    void OnTrackableStateChanged(TrackingStatus previous, TrackingStatus current);

    VQ_EXPOSE(ContentRotator, targetBehaviour)
};

/// The family's evening out: the menu, the waiter and the receipt, the meal, the replays and the walk outside.
class StoryManager : public MarkerStory {
public:
    Ref<Animator> FamilysAniCtr, WaiterAniCtr, WaiterAniCtr_End;
    Ref<CanvasGroup> MenuCanvasGroup, ReceiptCanvasGroup, StageBtnCanvasGroup, ReplayCanvasGroup, OutsideCanvasGroup;
    List<Ref<Button>> selectFoodBtn;
    List<bool> selectFood;
    List<Ref<Node>> receiptFoodBtn;
    List<Ref<Node>> roomObjects;
    List<Ref<Node>> touchPoint, FoodObject, TouchBtn, FoodInforPage, WaiterObject;
    Ref<Node> ContentObejct;
    Ref<NarrationManager> narrationManager;
    bool replay = false;

    void Content_01() { CurrentCoroutine.start(*this, ContentPlay_01()); }
    void ReceiptFoodCheck();
    void OnClickFoodSelectBtn(int food);
    void ContentReplay();
    void OnClickOutside() { CurrentCoroutine.start(*this, ContentPlay_04()); }
    void ContentEndCheck();
    void OnClickHomeBtn();
    void OnClickCamHomePosition();
    void MenuShow();
    void MenuHide() { fade(MenuCanvasGroup, false); }
    void ReceiptShow() { fade(ReceiptCanvasGroup, true); }
    void ReceiptHide() { fade(ReceiptCanvasGroup, false); }
    void StagePanelShow() { fade(StageBtnCanvasGroup, true); }
    void StagePanelHide() { fade(StageBtnCanvasGroup, false); }
    void ReplayUIShow() { fade(ReplayCanvasGroup, true); }
    void ReplayUIHide() { fade(ReplayCanvasGroup, false); }
    void RoomShow() { setAll(roomObjects, true); }
    void RoomHide() { setAll(roomObjects, false); }
    void ReceiptSet();
    void ContentReset() override {}
    /// The current story routine stopped and silenced, every choice cleared and every panel of the story put away.
    void PutAway();

private:
    static void fade(const Ref<CanvasGroup>& group, bool shown);
    static void setAll(const List<Ref<Node>>& nodes, bool active);
    void hideText();
    Routine ContentPlay_01();
    Routine ContentPlay_02();
    Routine ContentPlay_03();
    Routine ContentPlay_04();
    Routine ContentPlay_05();
    Routine CoContentReset();
    Routine MomAudioPlay(int line) { return spoken(line, "Mom"); }
    Routine DadAudioPlay(int line) { return spoken(line, "Dad"); }
    Routine spoken(int line, String state);

    VQ_EXPOSE(StoryManager, FamilysAniCtr, WaiterAniCtr, WaiterAniCtr_End, MenuCanvasGroup, ReceiptCanvasGroup,
              StageBtnCanvasGroup, ReplayCanvasGroup, OutsideCanvasGroup, selectFoodBtn, selectFood, receiptFoodBtn,
              roomObjects, touchPoint, FoodObject, TouchBtn, FoodInforPage, WaiterObject, ContentObejct,
              narrationManager, replay, ReceiptFoodCheck, OnClickFoodSelectBtn, ContentReplay, OnClickOutside,
              ContentEndCheck, OnClickHomeBtn, OnClickCamHomePosition, MenuShow, MenuHide, ReceiptShow, ReceiptHide,
              StagePanelShow, StagePanelHide, ReplayUIShow, ReplayUIHide, RoomShow, RoomHide, ReceiptSet, ContentReset)
};

/// A dish's picture quiz: up to eight options, three of them its answers, each filling its answer slot.
class QuizSetting : public Component {
public:
    enum class CorrectAnswerPosition { Left, Center, Right };
    enum class ImgType { Normal, Pressed, Correct };

    /// The pictures of one option, by `ImgType`: two for a wrong one, three for an answer.
    struct TwoDimensionalArray {
        List<Shared<Texture>> images;

        VQ_EXPOSE(TwoDimensionalArray, images)
    };

    /// The options of one dish.
    struct ThreeDimensionalArray {
        List<TwoDimensionalArray> answerOptions;

        VQ_EXPOSE(ThreeDimensionalArray, answerOptions)
    };

    List<ThreeDimensionalArray> Foods;  ///< by dish
    Ref<QuizManager> quizManager;
    List<Ref<Image>> fakeAnswerImgs;  ///< by `CorrectAnswerPosition`
    List<int> answers;                ///< the answer options of the dish, ascending
    int answerCount = 0;
    List<float> answerPos = {-335.5f, -103.0f, 129.5f};

    void InitQuizSetting();
    void QuizSet();
    void AnswerOptionClick(int option) { currentCoroutine = run(AnswerOptionClickCoroutine(option)); }
    /// The answer slot of an option of the dish the quiz was set for.
    int ConvertAnswerNumber(int option) const;
    const List<Ref<Image>>& options() const { return btnNormalImgs; }

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    Routine AnswerOptionClickCoroutine(int option);
    const List<Shared<Texture>>* picturesOf(int option) const;

    List<Ref<Image>> btnNormalImgs;
    List<Ref<Button>> btns;
    List<Vec2> btnPosOGs;
    int quizFood = 0;  // the dish whose pictures the options show
    RoutineHandle currentCoroutine;

    VQ_EXPOSE(QuizSetting, Foods, quizManager, fakeAnswerImgs, answerPos, InitQuizSetting, AnswerOptionClick)
};

/// Shows a dish with its name, steps through the dishes, and opens the chosen dish's quiz.
class QuizManager : public Component {
public:
    List<Ref<Node>> foods;
    Ref<Text> foodNameText;
    Ref<Node> foodNamePanel, foodChangePanel, answerOptionPanel;
    Ref<e161002016::QuizSetting> quizSetting;
    List<String> foodName = {"하와이안 피자", "닭볶음탕", "김치찌개와 밥", "해물 스파게티", "과일모듬"};

    void QuizSetting() { currentCoroutine = run(QuizSettingCoroutine()); }
    void NextFoodBtnClick(bool forward);
    void FoodClick(int food);
    void FoodShow(int food);
    void AnswerOptionSetting() { currentCoroutine = run(AnswerOptionSettingCoroutine()); }
    Routine AnswerOptionSettingCoroutine();
    void Reset();

private:
    void onEnable() override { Reset(); }
    Routine QuizSettingCoroutine();
    Routine FoodClickCoroutine();
    void showName(int food);

    RoutineHandle currentCoroutine;

    VQ_EXPOSE(QuizManager, foods, foodNameText, foodNamePanel, foodChangePanel, answerOptionPanel, quizSetting,
              foodName, QuizSetting, NextFoodBtnClick, FoodClick, FoodShow, AnswerOptionSetting)
};

/// All the map's flags, and the three of each dish.
class FlagSetting : public Component {
public:
    /// One dish's three flags.
    struct TwoDimensionalArray {
        List<Ref<Node>> flags;

        VQ_EXPOSE(TwoDimensionalArray, flags)
    };

    List<TwoDimensionalArray> classifiedByFood;

private:
    void wake() override;
    void onEnable() override;

    List<Ref<Node>> flagList;

    VQ_EXPOSE(FlagSetting, classifiedByFood)
};

/// Flies an answer picture along a curve to its flag. A change of the marker's tracking ends the flight.
class ImageBezierCurveMove : public Component {
public:
    float bezierCurvePosHeight = 10;
    Ref<ArCamZoomRotation> markerlessCam;

    Routine BezierMovePlay(Ref<Node> destination, float duration);
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

private:
    void wake() override { origin = node().localPosition(); }
    void onDisable() override { node().setLocalPosition(origin); }
    bool tracking() const { return markerlessCam && markerlessCam->isTracking; }

    Vec3 origin;

    VQ_EXPOSE(ImageBezierCurveMove, bezierCurvePosHeight, markerlessCam)
};

/// The world map of a dish: its flags, the answers' flights to them, and the 360 videos behind them.
class WorldMapManager : public Component {
public:
    Ref<Node> worldMapRoot;
    Ref<QuizSetting> quizSetting;
    Ref<FlagSetting> flagSetting;
    float imgMoveSpeed = 2;  ///< seconds a flight takes before it speeds up
    List<Ref<Node>> curFlagsRoots;
    List<Ref<Button>> curFlagVideoBtns;
    List<int> watchedVideoNums;

    void WorldMapStart() { currentCoroutine.start(*this, WorldMapCoroutine()); }
    void TargetFlagInfoSet();
    void WatchedVideoCheck(int number);
    void AllVideoFin() { currentCoroutine.start(*this, AllVideoFinCoroutine()); }
    void Reset();

private:
    void onEnable() override { Reset(); }
    Routine WorldMapCoroutine();
    Routine AllVideoFinCoroutine();

    // One at a time: a routine started anew stops the last, so the reset that stops the current one leaves none behind.
    SequenceSlot currentCoroutine;

    VQ_EXPOSE(WorldMapManager, worldMapRoot, quizSetting, flagSetting, imgMoveSpeed, WorldMapStart, AllVideoFin)
};

/// Plays a flag's 360 video around the pupil, and counts it as watched.
class VideoManager : public Component {
public:
    Ref<VideoPlayer> mediaPlayer;
    Ref<Node> videoCanvas;
    Ref<WorldMapManager> worldMapManager;
    Ref<Node> display;

    void VideoPlay(const String& number);
    void VideoStop();
    void Reset();
    /// The file of a video number.
    static String fileOf(const String& number) { return "e161002016_video_0" + number + "_360.mp4"; }

private:
    void onEnable() override { Reset(); }
    Routine PlayCoroutine(String path);

    RoutineHandle currentCoroutine;

    VQ_EXPOSE(VideoManager, mediaPlayer, videoCanvas, worldMapManager, display, VideoPlay, VideoStop)
};

}  // namespace vq::app::e161002016
