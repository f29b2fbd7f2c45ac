#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/ar/marker_object.h"
#include "frameworks/page_book/movie_player.h"
#include "shell/core/singleton_base.h"

namespace vq::app::e162002025 {

/// Turns presses and releases, of the mouse or of any finger, into two process-wide events.
class ObjectTouchEvent : public Component {
public:
    using touchListener = std::function<void(const String& phase, float x, float y, float endX, float endY)>;

    struct Listeners {
        void add(const Object* owner, touchListener listener) { list_.push_back({owner, std::move(listener)}); }
        void remove(const Object* owner);
        void raise(const String& phase, float x, float y, float endX, float endY) const;
        bool empty() const { return list_.empty(); }

    private:
        std::vector<std::pair<const Object*, touchListener>> list_;
    };
    static inline Listeners touchBegin, touchEnd;

private:
    void update() override;
    VQ_EXPOSE(ObjectTouchEvent)
};

constexpr const char* TOUCH_OBJ_NAME_01 = "TouchObj_01";
constexpr const char* TOUCH_OBJ_NAME_02 = "TouchObj_02";
constexpr const char* TOUCH_OBJ_NAME_03 = "TouchObj_03";
constexpr const char* TOUCH_OBJ_NAME_04 = "TouchObj_04";
constexpr const char* TOUCH_OBJ_NAME_05 = "TouchObj_05";

/// The environment on one marker: an opening film, a family whose rubbish goes to the sea in narrated steps, then a
/// second film or the deep sea where plankton eat microplastics, and a family meal of the fish that ate them.
class StroyManager : public SingletonBase<StroyManager> {
public:
    Ref<ImageTarget> _targetBehaviour;
    Ref<MoviePlayer> _moviePlayer;
    Ref<Node> _videoPlayerObj;
    Ref<AudioSource> _audioSource;
    List<Shared<AudioClip>> _audioClipArray;  ///< 3 to 11 the steps' narrations, 12 the end popup's, 13 the add popup's
    Ref<AudioSource> _effAudioSource;
    Shared<AudioClip> _effAudioClip;
    List<String> _textArray;  ///< 0 to 8 the steps' popups, 9 and 10 the learning window's
    List<String> _vidioeNameArray;
    List<Ref<Node>> _contentObjArray;
    Ref<Node> _scene1StudentObj;
    List<Ref<Animator>> _animatorArray;
    Ref<CanvasGroup> _stepGroup;
    List<Ref<CanvasGroup>> _stepNumGroupArray, _stepTitleGroupArray;
    Ref<CanvasGroup> _buttonGroup;
    List<Ref<Node>> _buttonArray;
    Ref<Node> _rightBtnObj, _leftBtnObj;
    Ref<CanvasGroup> _customPopup;
    Ref<Text> _customPopupText;
    /// Holds the three popups; it hides them while the marker hint asks for the card, whose frame would lie over their
    /// last line on a 16:10 or wider screen.
    Ref<CanvasGroup> _popupLayer;
    /// Holds the steps, the arrows and the button bar: they go with the content while the hint asks for the card, as
    /// the content closed leaves them nothing to show or turn.
    Ref<CanvasGroup> _stageLayer;
    Ref<CanvasGroup> _customEndPopup, _customAddPopup;
    Ref<ArMarkerObject> _arMarkerObject;
    Ref<Camera> _calderCamera;
    List<Ref<Node>> _touchObjArray;
    Ref<Node> _inducePointObj;
    Ref<Node> _sequenceImg;
    float _delayTime = 5;

    List<Ref<Node>> _lightObjArray;
    List<Vec3> _deepSeaPosArray;
    List<String> _animatorNameArray;
    Ref<CanvasGroup> _fadeGroup;
    float _fadeDuration = 0.5f;
    Ref<Node> _planktonAni03Trans, _planktonAni04Trans;
    List<Vec3> _planktonEat03ObjPosArray, _planktonEat04ObjPosArray;

    bool _isVideoPlay = false;
    int _videoPlayerIndex = 0;
    Shared<AudioClip> _currentClip;
    int _pageNum = 0;
    int _currentAniIndex = 0;
    float _daltaTime = 0;

    void OnTrackableStateChanged(TrackingStatus previous, TrackingStatus now);
    void Init();
    void PlayVideo(int index);
    /// Starts the film that `PlayVideo(index)` set up and shows its panel.
    void StartVideo();
    void VideoStop(int index);
    void OnClickVideoClose();
    void OnClickVideoReplay();
    void OnClickGarbagePathch();
    void OnClickMicroplastics();
    void OnClickRightBtn();
    void OnClickLeftBtn();
    void OnClickBack();
    void OnClickReturn();
    void ButtonContorller(int index, bool shown);
    void OnStepChanged(int step);
    Routine PopupCoroutine(int step, float waitTime);
    Routine AudioPlayerCoroutine(Shared<AudioClip> clip, bool stop);
    void ShowPopup(const String& text);
    void ShowPopup();
    void ShowPopupAdd();
    void HidePopup();
    Routine coAudioAdd();
    Routine coAudioSub();
    Routine coMicroplastics();
    void OnTouch(const String& phase, float x, float y, float endX, float endY);
    void OnBackgroundChanged(int stage);
    Routine coAnimatorController(int index);
    void FadeIn();

private:
    void wake() override;
    void start() override { Init(); }
    void update() override;
    void onDestroy() override;

    void stopNarration(Shared<AudioClip> clip) { run(AudioPlayerCoroutine(clip, true)); }
    Routine narrate(int index) { return AudioPlayerCoroutine(_audioClipArray[index], false); }
    void FadeOut();
    void hideContents() { hide(_contentObjArray); }
    void hideFigures();
    void showFigure(int index) { _animatorArray[index]->node().show(); }
    /// The figure shows the first frame of its default state and stays there.
    void holdFirstPose(int index);
    void wake(int index);
    void restCamera();

    VQ_EXPOSE(StroyManager, _targetBehaviour, _moviePlayer, _videoPlayerObj, _audioSource, _audioClipArray,
              _effAudioSource, _effAudioClip, _textArray, _vidioeNameArray, _contentObjArray, _scene1StudentObj,
              _animatorArray, _stepGroup, _stepNumGroupArray, _stepTitleGroupArray, _buttonGroup, _buttonArray,
              _rightBtnObj, _leftBtnObj, _customPopup, _customPopupText, _popupLayer, _stageLayer, _customEndPopup,
              _customAddPopup, _arMarkerObject, _calderCamera, _touchObjArray, _inducePointObj, _sequenceImg,
              _delayTime, _lightObjArray, _deepSeaPosArray, _animatorNameArray, _fadeGroup, _fadeDuration,
              _planktonAni03Trans, _planktonAni04Trans, _planktonEat03ObjPosArray, _planktonEat04ObjPosArray, PlayVideo,
              VideoStop, OnClickVideoClose, OnClickVideoReplay, OnClickGarbagePathch, OnClickMicroplastics,
              OnClickRightBtn, OnClickLeftBtn, OnClickBack, OnClickReturn)
};

}  // namespace vq::app::e162002025
