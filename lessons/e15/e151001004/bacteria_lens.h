#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/ar/marker_object.h"

namespace vq::app::e151001004 {

/// One bacterium of the marker: its model, its pictures in the lens, the find panel and the description.
class BacteriaData : public Component {
public:
    String _titleStr, _descStr;
    int _descAudioClipIndex = 0;
    Vec3 _initPostion, _initScale;
    Vec3 _descPostion, _descScale;
    Shared<Texture> _bacteriaLeansSprite, _bacteriaDescSprite;
    Ref<Image> _bacteriaImg;
    Shared<Texture> _blackSprite, _colorSprite;
    Ref<Button> _button;

    Ref<Node> BacteriaObj() const { return _bacteriaObj; }
    /// The slot in colour, and open.
    void ChangedSprite();

private:
    void wake() override;

    Ref<Node> _bacteriaObj;

    VQ_EXPOSE(BacteriaData, _bacteriaObj, _titleStr, _descStr, _descAudioClipIndex, _initPostion, _initScale,
              _descPostion, _descScale, _bacteriaLeansSprite, _bacteriaDescSprite, _bacteriaImg, _blackSprite,
              _colorSprite, _button)
};

/// The lesson: an introduction on the first sight of the marker, then a lens fixed on the screen that finds the
/// bacteria it passes over, each with its narration, its slot and its description.
class StoryManager : public Component {
public:
    Ref<ImageTarget> _targetBehaviour;
    Ref<Camera> _mainCamera;
    Ref<Image> _leansImg;
    Ref<Node> _lensHolder;  // hidden while the marker's content is
    Ref<Button> _bacteriaBtn;
    Ref<Image> _leansBGImg, _leansWBGImg;
    Ref<ArMarkerObject> _arMarkerObject;
    Ref<AudioSource> _audioSource;
    List<Shared<AudioClip>> _audioClipList;
    String _narratorText;
    Ref<Image> _textBGImg, _descBGImg;
    Ref<Button> _closeBtn, _reFindBtn;
    Ref<Image> _bacteriaFindBGImg;
    List<Ref<BacteriaData>> _bacteriaDataList;

    void OnTrackableStateChanged(TrackingStatus previous, TrackingStatus status);
    /// The view button: the description of the bacterium found last.
    void OnClick_Bacteria() { showDescription(_bacteria); }
    /// A slot button.
    void OnClick_BacteriaAt(int index);
    void OnClick_Cloase();
    void OnClick_ReFind();
    void OnClick_InitFree();
    void OnTouch(String type, float x, float y, float dx, float dy);

    bool isFindStart() const { return _isFindStart; }

private:
    void wake() override;
    void start() override { Init(); }
    void onDestroy() override;
    void update() override;

    void Init();
    void AudioStop();
    Routine coAudioPlay(int index);
    Routine coStartPlay();
    void showFound(Ref<BacteriaData> found);
    void showDescription(Ref<BacteriaData> data);
    void fadeLens(bool shown);
    void sizeLens(float side);

    Ref<BacteriaData> _bacteria;
    Ref<BacteriaData> flashing_;  // found, its flash not yet over
    bool _isContentStart = false, _isFindStart = false, _isShowBacteria = false;
    int _currentBacteriaIndex = -1;

    VQ_EXPOSE(StoryManager, _targetBehaviour, _mainCamera, _leansImg, _lensHolder, _bacteriaBtn, _leansBGImg,
              _leansWBGImg, _arMarkerObject, _audioSource, _audioClipList, _narratorText, _textBGImg, _descBGImg,
              _closeBtn, _reFindBtn, _bacteriaFindBGImg, _bacteriaDataList, OnClick_Bacteria, OnClick_BacteriaAt,
              OnClick_Cloase, OnClick_ReFind, OnClick_InitFree)
};

}  // namespace vq::app::e151001004
