#pragma once

#include "frameworks/image_target/touch.h"

namespace vq::app::e132001005 {

using namespace image_target;

class ObjectManager_e132001005;
class MusicSpectrum_e132001005;
class UIManager_e132001005;

/// The current instrument, its recordings and the string instruments' opening.
class PlayManager_e132001005 : public PlayManager {
public:
    List<Ref<Node>> objs;  ///< the model roots
    List<Ref<ObjectManager_e132001005>> objMgrs;
    List<Shared<AudioClip>> scaleAudioClips, musicAudioClips;  ///< by marker index
    Ref<Node> musicSpectrum;
    bool isOpeningMode = false;  ///< the string instruments' opening runs
    bool isEventMode = false;    ///< a recording plays, or its end is not handled yet

    void SetPMIndex(int idx);
    int GetPMIndex() const { return pmIndex; }
    void SetPlayAni(int code);
    void PlayScaleAudio() { playRecording(scaleAudioClips, 3, true); }
    void PlayMusicAudio() { playRecording(musicAudioClips, 2, false); }
    void StopAudio() { audioSource->stop(); }
    void OpeningMode();
    void OpeningFinish();
    void OffIsOpeningMode();

private:
    void start() override;
    void update() override;
    void playRecording(const List<Shared<AudioClip>>& clips, int clip, bool isScale);

    Ref<UIManager_e132001005> uiMgr;
    Ref<AudioSource> audioSource;

    VQ_EXPOSE(PlayManager_e132001005, objs, scaleAudioClips, musicAudioClips, musicSpectrum, OpeningFinish)
};

/// One instrument's model root: it follows its marker, comes forward for the opening and plays its clips.
class ObjectManager_e132001005 : public ModelFollower {
public:
    int index = 0;
    bool isChordophones = false;  ///< takes part in the opening
    Vec3 centerPos;               ///< where the camera's target point stands while this model is current
    Vec3 openingPos, openingRot;
    bool isShow = false, isOpeningMode = false;
    Vec3 mDefaultScale;

    void PlayObjectAni(int code);
    void OpeningModeCtrl(bool open);

private:
    void start() override;
    void update() override;
    void hideAndReset();
    Ref<PlayManager_e132001005> playMgr;
    Ref<Node> contentObj;
    Ref<ClipPlayer> contentAni;

    VQ_EXPOSE(ObjectManager_e132001005, index, isChordophones, centerPos, openingPos, openingRot)
};

/// The guide, the information pictures and the two sound buttons.
class UIManager_e132001005 : public UIManager {
public:
    Ref<Node> progress, touchGuide, eventMode, info2;
    Ref<RawImage> infoImg, guidImg;
    Ref<Image> guideButton;
    List<Ref<Image>> eventButtons;
    List<Shared<Texture>> guideButtonSprites, eventButtonSprites, guidTextures, infoTextures, info2Textures,
        markerlessExplain;
    bool isPlayingMode = false, isPlayScale = false, isPlayMusic = false, isGuideOpenFlag = true;

    void SetEventButtonSprite(bool scaleOn, bool musicOn);
    void OnClickPlayScaleSound();
    void OnClickPlayMusicSound();
    void OnClickGuideButton();
    void OnClickHelpButton(bool flag) { touchGuide->setActive(flag); }
    void OnClickExitButton() { OnClickBackButton(); }
    void ShowInfo2(bool on);
    void SetInfo2(int i);
    void SetGuidImage(int i);
    void PlayingMode();
    void OpeningMode();

private:
    void wake() override {
        landscapeLeft = false;
        markerlessSetsIndex = false;
    }
    void findManagers() override { SetEventButtonSprite(false, false); }
    PlayManager_e132001005& play() const;

    VQ_EXPOSE(UIManager_e132001005, progress, touchGuide, eventMode, info2, infoImg, guidImg, guideButton, eventButtons,
              guideButtonSprites, eventButtonSprites, guidTextures, infoTextures, info2Textures, markerlessExplain,
              OnClickPlayScaleSound, OnClickPlayMusicSound, OnClickGuideButton, OnClickHelpButton, OnClickExitButton)
};

/// Bars that follow what the listener hears, or a prepared scale for the bowed strings.
class MusicSpectrum_e132001005 : public Component {
public:
    Ref<PlayManager_e132001005> playMgr;
    List<Ref<Node>> Sticks;
    Ref<Node> ggnuriImg;
    int soundRange = 1024;
    bool isChordophones = false, isScaleMode = false;
    String scaleSpectrumAniName;

    void Init(bool scaleMode);

private:
    void wake() override { anim = node().get<ClipPlayer>(); }
    void onEnable() override;
    void update() override;

    Ref<ClipPlayer> anim;

    VQ_EXPOSE(MusicSpectrum_e132001005, playMgr, Sticks, ggnuriImg)
};

/// An instrument's marker.
class BrannokTrackableEventHandler_e132001005 : public BrannokTrackableEventHandler {
public:
    bool isChordophones = false;  ///< finding it starts the opening

private:
    void wake() override { buttonManagerName = "UIManager"; }
    void OnTrackingFound() override;
    void OnTrackingLost() override;

    VQ_EXPOSE(BrannokTrackableEventHandler_e132001005, isChordophones)
};

}  // namespace vq::app::e132001005
