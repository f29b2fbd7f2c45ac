#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/ar/marker_object.h"
#include "common/ar/window_groups.h"
#include "common/flow/sequence.h"

namespace vq::app::e152002008 {

/// The making of the carved printing blocks on one marker: an illustrated introduction the first time the marker is
/// seen, then twelve chapters from felling the tree to the shelf, each played from the chapter buttons and back to
/// them.
class StoryManager : public Component {
public:
    Ref<AudioSource> _audioSource, _effAudioSource, _bgAudioSource, _btnAudioSource;
    List<Shared<AudioClip>> _audioClipArray;     ///< narrations 0 to 20
    List<Shared<AudioClip>> _effAudioClipArray;  ///< swing, tree falling, wood put down, sawing, printing
    List<Shared<AudioClip>> _bgAudioClipArray;   ///< felling, carrying, boiling
    List<String> _narrationArray;                ///< popup texts
    Ref<CanvasGroup> _popupCanvasGroup;
    Ref<Text> _popupText;
    Ref<ImageTarget> _targetBehaviour;
    bool _isTraking = false;      ///< the introduction has started
    bool _chapterChosen = false;  ///< a chapter was tapped and the buttons are not back yet
    Ref<ArMarkerObject> _arMarkerObject;
    List<Ref<Node>> _introImgArray;
    Ref<Node> _daejangObj;
    Ref<Node> _selectBtnObj;
    List<Ref<Button>> _selectImgBtnObjArray;
    List<Ref<Node>> _chapterObjArray;
    Ref<Image> _subTitleImg;
    List<Shared<Texture>> _subTitleSpriteArray;
    Ref<Node> _toolbarObj;
    List<Ref<Node>> _toolbarNumObj;
    List<Ref<Node>> _nextBtnArray;  ///< skip the introduction, skip the build-up of the buttons

    // felling the tree
    Ref<Node> _swingBtnObj;
    Ref<Animator> _charAni, _woodAni;
    Ref<Node> _woodPatiObj;
    // carrying the wood down
    List<Ref<Node>> _charObjArray;
    List<Ref<Animator>> _charWoodcutterAniArray, _charPosAniArray;
    // the wood in the sea
    List<Ref<Node>> _seaWoodObjArray, _charNoWoodObjArray, _charWoodObjArray;
    List<Ref<Animator>> _moveToSeaAniArray, _work_0AniArray, _work_1AniArray, _tookWoodWalkArray;
    // sawing, the panels, moving them, drying
    Ref<Node> _sawingBtnObj;
    Ref<Animator> _sawingAni;
    Ref<Node> _panelBtnObj;
    Ref<Animator> _panelAni;
    Ref<Node> _panelBtn02Obj, _panel02CharObj;
    Ref<Animator> _panelO2Ani, _movePanelAni;
    List<Ref<Node>> _dryCharArray;
    Ref<Animator> _dryMoveAni, _dryAni;
    // the pieces, printing, assembling, lacquering, the shelf
    Ref<Node> _piceBtnObj;
    Ref<Animator> _piceAni;
    Ref<Node> _printBtnObj;
    List<Ref<Node>> _printCharObjArray;
    Ref<Animator> _printAni;
    Ref<Node> _assembleBtnObj;
    Ref<Animator> _assembleAni;
    Ref<Node> _lacquerBtnObj;
    Ref<Animator> _lacquerAni;
    Ref<Animator> _shelfAni;

    void OnTrackableStateChanged(TrackingStatus previous, TrackingStatus now);
    void OnClick_Next01();
    void OnClick_Next02();
    void OnClick_Select(int index);
    void RotateInit();
    void OnClick_Swing();
    void OnClick_Sawing();
    void OnClick_Panel();
    void OnClick_Panel02();
    void OnClick_Pice();
    void OnClick_Print();
    void OnClick_Assemble();
    void OnClick_Lacquer();

    void Init(bool isInit);
    void ShowSelectBtn(bool isNomal);
    void ShowPopup(int index);
    void HidePopup();
    void AudioPlay(int index);
    Routine coAudioPlay(int index);
    void EffSoundPlay(int index, float delay);
    void BGAudioPlay(int index);
    void AudioStop() { _audioSource->stop(); }
    void EffAudioStop() { _effAudioSource->stop(); }
    void BGAudioStop() { _bgAudioSource->stop(); }

private:
    void wake() override;
    void start() override { Init(true); }
    void onDestroy() override;

    Routine coIntro();
    Routine coSelectBtn();
    Routine coEffAudioPlay(int index, float delay);
    Routine coPlayContent(int index);
    void actionTapped(const char* log, Ref<Node> control);
    /// Sets the bool (and plays the effect, if any), waits the controller's clip and 6 s more, and goes back to the
    /// chapters.
    Routine coSingle(Ref<Animator> controller, String flag, String clip, int effect = -1);
    Routine coSawing() { return coSingle(_sawingAni, "sawing", "woodcutter_smash", 3); }
    Routine coPanel() { return coSingle(_panelAni, "down", "woodcutter_wood_down2"); }
    Routine coPice() { return coSingle(_piceAni, "piece", "act11"); }
    Routine coAssemble() { return coSingle(_assembleAni, "assemble", "assemble"); }
    Routine coLacquer() { return coSingle(_lacquerAni, "lacquer", "lacquer"); }
    Routine coSwing();
    Routine coWoodDown();
    Routine coGetWoodSea();
    Routine coPanel02();
    Routine coDryPanel();
    Routine coPrint();
    Routine coShelf();
    void yearsPassed(const String& text);

    VQ_EXPOSE(StoryManager, _audioSource, _effAudioSource, _bgAudioSource, _btnAudioSource, _audioClipArray,
              _effAudioClipArray, _bgAudioClipArray, _narrationArray, _popupCanvasGroup, _popupText, _targetBehaviour,
              _isTraking, _arMarkerObject, _introImgArray, _daejangObj, _selectBtnObj, _selectImgBtnObjArray,
              _chapterObjArray, _subTitleImg, _subTitleSpriteArray, _toolbarObj, _toolbarNumObj, _nextBtnArray,
              _swingBtnObj, _charAni, _woodAni, _woodPatiObj, _charObjArray, _charWoodcutterAniArray, _charPosAniArray,
              _seaWoodObjArray, _charNoWoodObjArray, _charWoodObjArray, _moveToSeaAniArray, _work_0AniArray,
              _work_1AniArray, _tookWoodWalkArray, _sawingBtnObj, _sawingAni, _panelBtnObj, _panelAni, _panelBtn02Obj,
              _panel02CharObj, _panelO2Ani, _movePanelAni, _dryCharArray, _dryMoveAni, _dryAni, _piceBtnObj, _piceAni,
              _printBtnObj, _printCharObjArray, _printAni, _assembleBtnObj, _assembleAni, _lacquerBtnObj, _lacquerAni,
              _shelfAni, OnClick_Next01, OnClick_Next02, OnClick_Select, RotateInit, OnClick_Swing, OnClick_Sawing,
              OnClick_Panel, OnClick_Panel02, OnClick_Pice, OnClick_Print, OnClick_Assemble, OnClick_Lacquer, Init,
              ShowSelectBtn, ShowPopup, HidePopup, AudioPlay, EffSoundPlay, BGAudioPlay, AudioStop, EffAudioStop,
              BGAudioStop)
};

}  // namespace vq::app::e152002008
