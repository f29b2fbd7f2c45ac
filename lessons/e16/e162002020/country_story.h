#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/ar/marker_object.h"
#include "frameworks/page_book/movie_player.h"
#include "lessons/e16/e162002020/slider_up_event.h"

namespace vq::app::e162002020 {

/// One country of the menu: its model, its screen with the film and three information panels, its model stages and
/// its quiz.
struct sContentData {
    int _index = 0;
    Ref<Node> _contentObj;
    Ref<CanvasGroup> _contentUIGroup;
    Ref<UiRect> _popup01Trans, _popup02Trans, _popup03Trans;  ///< country, climate, feature
    Ref<Node> _quizBtnObj;
    Ref<CanvasGroup> _quizGroup;
    Ref<Node> _backBtnObj;
    String _videoName;  ///< in the lesson's media cache
    Ref<MoviePlayer> _moviePlayer;
    List<Ref<Node>> _answerBtnArray;  ///< top to bottom
    int _quizCorrectIndex = 0;
    Ref<Animator> _animator;  ///< may be empty: the closing animation
    List<Ref<Node>> _modelDataArray;
    Ref<Slider> _slider;  ///< empty: the entry has no stages
    Ref<Node> _guideImgObj;
    List<Ref<Node>> _buttonArray;

    VQ_EXPOSE(sContentData, _index, _contentObj, _contentUIGroup, _popup01Trans, _popup02Trans, _popup03Trans,
              _quizBtnObj, _quizGroup, _backBtnObj, _videoName, _moviePlayer, _answerBtnArray, _quizCorrectIndex,
              _animator, _modelDataArray, _slider, _guideImgObj, _buttonArray)
};

/// The entry a menu card opens.
class MenuItemIndex : public Component {
public:
    int _index = 0;
    VQ_EXPOSE(MenuItemIndex, _index)
};

/// A right or wrong mark that blinks once each time it is shown.
class OXImagePopUp : public Component {
private:
    void onEnable() override { run(blink()); }
    Routine blink();
    VQ_EXPOSE(OXImagePopUp)
};

/// A model that a drag turns about its upright axis.
class RotateObject : public Component, public MouseHandler {
public:
    float _sensitivite = 1;
    Vec2 _mouseReference, _mouseOffset;
    Vec3 _rotation;
    bool _isRotate = false;

    void onMouseDown() override;
    void onMouseUp() override { _isRotate = false; }

private:
    void physicsStep() override;
    VQ_EXPOSE(RotateObject, _sensitivite)
};

/// The countries of the world on one marker: a narrated introduction over a menu of cards that snaps page by page,
/// then per country its narration, its model, film and information panels, perhaps model stages, and a quiz.
class StoryManager : public Component {
public:
    Ref<ImageTarget> _targetBehaviour;
    Ref<AudioSource> _audioSource;
    List<Shared<AudioClip>> _audioClipArray;     ///< 0 and 1 the introduction, 3 after every country's own
    List<Shared<AudioClip>> _effAudioClipArray;  ///< right, wrong
    List<String> _textArray;                     ///< popup texts by narration; 9 closes the introduction
    List<Ref<MenuItemIndex>> _menuItemArray;
    Ref<CanvasGroup> _customPopupGroup;
    Ref<Text> _msgText;
    Ref<ArMarkerObject> _arMarkerObject;
    Ref<CanvasGroup> _nextBtnGroup;
    Ref<ScrollView> _horizontalScrollSnap;
    Ref<ScrollView> _scrollRect;
    List<Ref<CanvasGroup>> _menuItemCanvasGroupArray;
    Ref<Node> _content;
    List<Ref<Node>> OX;  ///< right mark, wrong mark
    List<sContentData> _contentDataList;

    bool _isStart = false;  ///< the introduction has started
    int _currentAudioIndex = 0;
    int _currentPlayIndex = -1;
    bool _isBtnClickArray[3] = {};  ///< country, climate and feature panel opened
    bool _isContentStart = false;   ///< a card is shifted for its country
    int _clickCount = 0;            ///< the stage of the up and down buttons

    void OnTrackableStateChanged(TrackingStatus previous, TrackingStatus now);
    void Init();
    void IsStart() { _isStart = false; }
    void OnClickMenuItem(int index);
    void OnClickNextBtn();
    void OnClickCountryBtn(int index) { openPanel(index, 0, "country : "); }
    void OnClickClimateBtn(int index) { openPanel(index, 1, "climate : "); }
    void OnClickFeatureBtn(int index) { openPanel(index, 2, "feature : "); }
    void OnClickQuizBtn(int index);
    void OnClickAnswer(int position);
    void OnClickBackBtn(int index);
    void OnClickObjectUp(int index);
    void OnClickObjectDown(int index);
    void OnPointerUp();
    void SelectionStartChange() { logInfo("Scroll Snap change started"); }
    void SelectionEndChange() { logInfo("Scroll Snap change finished"); }
    void PageChange(int page);
    void ShowPopup(const String& text);
    void HidePopup();
    void OnClickReturn();

private:
    void wake() override;
    void start() override;
    void onDestroy() override;

    sContentData* entry(int index);
    void stopNarration();
    Routine OnAudioPlayCoroutine(int index, bool stop);
    Routine StartContentCoroutine();
    Routine PlayContentCoroutine(int index);
    void ShowContent(int index);
    void OnCurrentPageScale();
    void openPanel(int index, int panel, const char* log);
    void ShowQuizBtn(int index);
    void ContentEndPlay();
    void OnInitQuize(int index);
    void showStage(sContentData& data, int count);
    void showMenu();
    int currentPage() const { return _horizontalScrollSnap ? _horizontalScrollSnap->currentPage() : 0; }

    VQ_EXPOSE(StoryManager, _targetBehaviour, _audioSource, _audioClipArray, _effAudioClipArray, _textArray,
              _menuItemArray, _customPopupGroup, _msgText, _arMarkerObject, _nextBtnGroup, _horizontalScrollSnap,
              _scrollRect, _menuItemCanvasGroupArray, _content, OX, _contentDataList, IsStart, OnClickMenuItem,
              OnClickNextBtn, OnClickCountryBtn, OnClickClimateBtn, OnClickFeatureBtn, OnClickQuizBtn, OnClickAnswer,
              OnClickBackBtn, OnClickObjectUp, OnClickObjectDown, SelectionStartChange, SelectionEndChange, PageChange)
};

}  // namespace vq::app::e162002020
