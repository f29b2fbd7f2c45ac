#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/ar/window_groups.h"
#include "frameworks/marker_story/marker_story.h"
#include "shell/core/singleton_base.h"

namespace vq::app::e152002011 {

/// The lesson's click, popup and completion sounds; a new one cuts off the one playing.
class EftSoundManager : public SingletonBase<EftSoundManager> {
public:
    enum class EftSound { Click, PopUp, Complete };

    Ref<AudioSource> audioSource;
    List<Shared<AudioClip>> audioClips;  ///< by `EftSound`

    void EftSoundPlay(EftSound eftSound);

private:
    void wake() override;

    VQ_EXPOSE(EftSoundManager, audioSource, audioClips)
};

/// The pictures of one map area, in the order they are shown.
struct sSeoDaeMunMapSlideData {
    List<Shared<Texture>> slideSpriteArray;

    VQ_EXPOSE(sSeoDaeMunMapSlideData, slideSpriteArray)
};

/// The prison lesson's story manager: the start narrations, a popup for each marker that opens, the map of areas with
/// their timed slides, the 360 video, and the story of Serrin told by three figures in two parts.
class StroyManager : public Component {
public:
    static constexpr const char* MEDIA_NAME = "e152002011_360.mp4";
    static constexpr const char* ANI_NAME_ACT01 = "act01";
    static constexpr const char* ANI_NAME_ACT02 = "act02";
    static constexpr const char* ANI_NAME_ACT03 = "act03";
    static constexpr const char* ANI_NAME_ACT04 = "act04";
    static constexpr const char* ANI_NAME_ACT05 = "act05";
    static constexpr const char* ANI_NAME_ACT06 = "act06";

    List<Ref<ImageTarget>> _imageTargetArray;  ///< entry i pairs with entry i of `_contentStartTextArray`
    Ref<ArCamZoomRotation> _arCamera;
    Ref<CanvasGroup> _startCanvasGroup;
    List<Shared<AudioClip>> _startAudioClipArray;
    List<String> _startNarrationArray;
    Ref<AudioSource> _audioSource;
    Ref<CanvasGroup> _customPopupGroup;  ///< may be empty
    Ref<Text> _customPopupText;          ///< may be empty
    List<String> _contentStartTextArray;
    Shared<AudioClip> _currentAudioClip;
    List<sSeoDaeMunMapSlideData> _seodaemunSlideDataList;
    Ref<Node> _seodaemunStartBtnGroupObj, _seodaemunMapBtnGroupObj;
    Ref<Node> _seodaemunMapBtnPanel;  ///< its area controls are named "0", "1", …
    Ref<Node> _seodaemunMapPanel;
    List<Shared<AudioClip>> _seodaemunAudioClipArray;
    Ref<Image> _seodaemunSlideImg;
    Ref<Node> _videoController;
    Shared<RenderTexture> _videoTexture;
    Ref<RawImage> _videoImage;
    Ref<VideoPlayer> _videoPlayer;
    Ref<Node> _replayBtn;
    Ref<Node> _serrinStartBtnGroupObj, _serrinObj, _maskObj;
    List<Shared<AudioClip>> _serrinAudioClipArray;
    List<String> _serrinTextArray;
    List<Ref<Animator>> _serrinAnimatorArray;
    List<Ref<Node>> _leftRightBtnArray;  ///< the left control, the right control
    List<Ref<Node>> _policeObjArray;
    Ref<Node> _prisonObj;

    void ImageTargetShowEvent(Ref<ImageTarget> target);
    void Init();
    void ShowStartCanvas();
    /// Whether the help tells now, its picture over the markers' controls.
    bool helping() const { return _startCanvasGroup && _startCanvasGroup->alpha() > 0; }
    void ShowPopup(const String& text);
    void HidePopup();
    void AudioStop();
    void OnClickMapView();
    void OnClickMapClose();
    void OnClickSlideImgStart(int index);
    void OnClickVedioView();
    void OnClickReplay();
    void OnClickVideoPlayerClose();
    void OnPlayVideo();
    void VideoRelease();
    void OnVideoEnd(Ref<VideoPlayer> player);
    void OnClickSerrin();
    void OnClickLeft();
    void OnClickRight();

private:
    void wake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    Routine coStartContent();
    /// The markers given back, and the hint for the next one, as the help ends.
    void endStartContent();
    Routine coAudioPlayer(Shared<AudioClip> clip, float length);
    Routine coShowPopup(String text, float waitTime);
    Routine coSlideImg(int index);
    Routine coSerrinAni();
    Routine coSerrinAni02();
    /// One step of the person story: the figures' states, then narration `i` with its text.
    Routine serrinStep(List<std::pair<int, const char*>> states, int i, bool hideFirst, float shorten = 0);
    void setFigure(int figure, const char* state);

    VQ_EXPOSE(StroyManager, _imageTargetArray, _arCamera, _startCanvasGroup, _startAudioClipArray, _startNarrationArray,
              _audioSource, _customPopupGroup, _customPopupText, _contentStartTextArray, _seodaemunSlideDataList,
              _seodaemunStartBtnGroupObj, _seodaemunMapBtnGroupObj, _seodaemunMapBtnPanel, _seodaemunMapPanel,
              _seodaemunAudioClipArray, _seodaemunSlideImg, _videoController, _videoTexture, _videoImage, _videoPlayer,
              _replayBtn, _serrinStartBtnGroupObj, _serrinObj, _maskObj, _serrinAudioClipArray, _serrinTextArray,
              _serrinAnimatorArray, _leftRightBtnArray, _policeObjArray, _prisonObj, ImageTargetShowEvent, Init,
              ShowStartCanvas, HidePopup, AudioStop, OnClickMapView, OnClickMapClose, OnClickSlideImgStart,
              OnClickVedioView, OnClickReplay, OnClickVideoPlayerClose, OnClickSerrin, OnClickLeft, OnClickRight)
};

/// The introduction: the picture panel switches to the story view, the narrations play, and the marker search
/// begins. Stopping it starts it over.
class MarkerStory01 : public MarkerStory {
public:
    Ref<Node> imgBtnPanel;  ///< child 1 before the story, child 0 during it
    Ref<CanvasGroup> instructionPanel;
    Ref<Node> btnHome;
    Ref<ArMarkerBasicMsgWindowGroupUI> _MarkerUI;
    Ref<ArCamZoomRotation> _3DObjectCam;

    void Stop() override;
    void InstructionPanelTurnOff();

protected:
    void start() override;
    void ContentReset() override;
    Routine ContentPlay() override;

    /// Each clip with its text and a second's rest, between the popup and the completion sounds.
    Routine AudioPlay(List<Shared<AudioClip>> playClip, List<String> playText);
    /// One clip with its text; with `hidemode` the panel goes when it ends.
    Routine AudioPlay(Shared<AudioClip> playClip, String playText, bool hidemode = false);

private:
    void setUp();

    VQ_EXPOSE(MarkerStory01, imgBtnPanel, instructionPanel, btnHome, _MarkerUI, _3DObjectCam, InstructionPanelTurnOff)
};

/// A marker that shows a guide text, says one narration and brings up its controls, which stay when it stops.
class GuidedMarkerStory : public MarkerStory {
public:
    Ref<Text> guideText;
    Ref<Node> btnHome;

    void Play() override;
    void Stop() override;

protected:
    Routine ContentPlay() override;
    Routine ShowingGuide();
    /// The first control, and the rest that come with it.
    virtual Ref<Node> firstControl() const = 0;
    virtual List<Ref<Node>> otherControls() const = 0;

    VQ_EXPOSE(GuidedMarkerStory, guideText, btnHome)
};

/// The prison marker: the prison, map, video and home controls. Played again, it puts away the prison sequence left
/// open, whose map would lie under the controls that come back.
class MarkerStory02 : public GuidedMarkerStory {
public:
    Ref<Node> SeoButton, ShowMapButton, ShowVideoButton;
    Ref<Node> prisonSequence;

    void Play() override;

protected:
    Ref<Node> firstControl() const override { return SeoButton; }
    List<Ref<Node>> otherControls() const override { return {ShowMapButton, ShowVideoButton, btnHome}; }

    VQ_EXPOSE(MarkerStory02, SeoButton, ShowMapButton, ShowVideoButton, prisonSequence)
};

/// The person marker: the person story control and home.
class MarkerStory03 : public GuidedMarkerStory {
public:
    Ref<Node> SerrinButton;

protected:
    Ref<Node> firstControl() const override { return SerrinButton; }
    List<Ref<Node>> otherControls() const override { return {btnHome}; }

    VQ_EXPOSE(MarkerStory03, SerrinButton)
};

/// Stands a marker's content up before the pupil while the marker is lost, its card's plane turned to face the eye,
/// and lays it back on the card, growing in, once it is found.
class ContentRotator : public Component {
public:
    Ref<ImageTarget> targetBehaviour;

    virtual void OnTrackableStateChanged(TrackingStatus previous, TrackingStatus current);

private:
    void wake() override;
    void onDestroy() override;

    VQ_EXPOSE(ContentRotator, targetBehaviour)
};

/// Keeps a card's models standing on the card, the prison or the people's cell and figures, whichever way their holder
/// is turned for a tracked or a lost card: it turns its node back by the holder's own turn.
class StandsOnTheCard : public Component {
private:
    void lateUpdate() override;

    VQ_EXPOSE(StandsOnTheCard)
};

class SceneManager;

/// The person sequences' shared controls: the scene change controls, the way back to the prison, and the content
/// placed by the marker's tracking.
class SequenceManager : public Component {
public:
    enum class SequenceName { SerrinSequence, DorvoSequence, BrelkaSequence };

    SequenceName curSequenceName = SequenceName::SerrinSequence;
    Ref<Node> sceneChangeBtnPanel;  ///< child k is shown at the end of scene k
    Ref<Node> sceneSelectBtn, instructionPanel, imgBtnPanel;
    List<Ref<SceneManager>> sceneManagers;  ///< by `SequenceName`
    Ref<ContentUIPanel> contentUIPanel;
    Ref<SceneManager> curSceneManager;
    Ref<MarkerStory01> markerStory01;
    Ref<Node> seoSequence;
    Ref<Node> _MarkerUI, _btnHome;
    Ref<ArCamZoomRotation> _ARZR;
    Ref<Node> _contentBody, _contentCharacter, _Mask;

    void SceneChangeButtonClick();
    void SceneSelectButtonClick();

private:
    void update() override;

    VQ_EXPOSE(SequenceManager, curSequenceName, sceneChangeBtnPanel, sceneSelectBtn, instructionPanel, imgBtnPanel,
              sceneManagers, contentUIPanel, curSceneManager, markerStory01, seoSequence, _MarkerUI, _btnHome, _ARZR,
              _contentBody, _contentCharacter, _Mask, SceneChangeButtonClick, SceneSelectButtonClick)
};

/// One person's two scenes on a director: enabling it plays the first, each scene's end holds the timeline and
/// shows its change control.
class SceneManager : public Component {
public:
    enum class SceneNum { FirstScene, SecondScene };

    SceneNum curSceneNum = SceneNum::FirstScene;
    Ref<Director> playableDirector;
    Ref<SequenceManager> sequenceManager;
    List<Shared<Timeline>> timelineAssets;  ///< by `SceneNum`
    Ref<Node> sceneChangeBtnPanel, sceneSelectBtn;

    /// Holds the timeline where it is and shows the change control; after the last scene, with `showBack`, the
    /// way back too.
    void TimelineFin(bool showBack);
    /// Plays scene `num` from its start.
    void playScene(SceneNum num);

protected:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(SceneManager, curSceneNum, timelineAssets)
};

class SceneManagerSerrin : public SceneManager {
public:
    void TimelineFin() { SceneManager::TimelineFin(false); }

private:
    void onEnable() override;

    VQ_EXPOSE(SceneManagerSerrin, TimelineFin)
};

class SceneManagerDorvo : public SceneManager {
public:
    void TimelineFin() { SceneManager::TimelineFin(true); }

private:
    void onEnable() override;

    VQ_EXPOSE(SceneManagerDorvo, TimelineFin)
};

class SceneManagerBrelka : public SceneManager {
public:
    void TimelineFin() { SceneManager::TimelineFin(true); }

private:
    void onEnable() override;

    VQ_EXPOSE(SceneManagerBrelka, TimelineFin)
};

/// The subtitles that the timelines ask for, one after the other.
class SubtitleManager : public Component {
public:
    Ref<ContentUIPanel> contentUIPanel;
    int subtitleNum = 0;  ///< the next one
    List<String> subtitleList;

    /// Shows the next subtitle; past the last one it shows nothing.
    void SubtitleChange();
    void SubtitleFin();
    void SubtitleManagerInit();

private:
    void onEnable() override { subtitleNum = 0; }
    /// A person's story put away takes its line with it, unless the band has gone on to another text.
    void onDisable() override;

    VQ_EXPOSE(SubtitleManager, contentUIPanel, subtitleNum, subtitleList, SubtitleChange, SubtitleFin,
              SubtitleManagerInit)
};

/// The pictures of one facility, in the order they are shown.
struct Facility {
    List<Shared<Texture>> facilityImgs;

    VQ_EXPOSE(Facility, facilityImgs)
};

/// The prison: an information map with its narration, then ten facilities, each with slides timed to its narration
/// and dimmed once seen.
class SceneManagerSeo : public Component {
public:
    enum class Img {
        WalledPlayground,
        Factory,
        WatchTower,
        ExecutionGround,
        WomansPrison,
        MansPrison,
        ExhibitHall,
        CentralBuilding,
        MemorialStone,
        poplar,
    };
    static constexpr int facilityCount = 10;

    Ref<PlaylistPlayer> mediaPlayer;
    Ref<Node> videoPanel, infoMapPanel, instructionPanel;
    Ref<Node> buttonPanel;  ///< child k is facility k's control
    Ref<Node> selectSceneBtn, mapImg;
    Ref<Image> slideImg;
    String mapInfo;
    List<String> prisonInfo;
    Ref<ContentUIPanel> contentUIPanel;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> mapInfoNarration;
    List<Shared<AudioClip>> narrations;  ///< by `Img`
    Ref<Node> btnHome;
    List<Facility> facilities = [] {
        List<Facility> empty;
        for (int i = 0; i < facilityCount; ++i) empty.add({});
        return empty;
    }();
    Img curImg = Img::WalledPlayground;
    Ref<Node> _SeoButton, _ShowVideoButton, _ShowMapButton;

    void InfoMapSetting();
    void SeoSelectMap();
    void FacilityClick(int facilityNum);

private:
    void onEnable() override;
    void onDisable() override;

    Routine infoMap();
    Routine leaveMap();
    Routine facility(int facilityNum);
    void replaceRunning(Routine sequence);

    RoutineHandle running_;
    bool tookControls_ = false;  // the map has put the prison's three controls away
    bool telling_ = false;       // the map's narration text shows

    VQ_EXPOSE(SceneManagerSeo, mediaPlayer, videoPanel, infoMapPanel, instructionPanel, buttonPanel, selectSceneBtn,
              mapImg, slideImg, mapInfo, prisonInfo, contentUIPanel, audioSource, mapInfoNarration, narrations, btnHome,
              facilities, _SeoButton, _ShowVideoButton, _ShowMapButton, InfoMapSetting, SeoSelectMap, FacilityClick)
};

/// The prison's 360 video: plays on enable, offers a replay at its end, and hands back to the prison when closed. It
/// plays on a sphere round a camera that the device turns, its front where the device faced as it opened, and the
/// panel shows what that camera sees, fitted to the screen.
class VideoManager : public Component {
public:
    Ref<PlaylistPlayer> mediaPlayer;
    Ref<Node> view, heading;
    Ref<Camera> camera;
    Ref<Node> replayButton, infoMapPanel;
    Ref<SceneManagerSeo> sceneManagerSeo;

    void VideoPlay();
    void VideoStop();

private:
    void onEnable() override;
    void onDisable() override;
    void update() override { fitView(); }
    Routine play();
    void showView(bool on);
    void fitView();

    SequenceSlot playing_;

    VQ_EXPOSE(VideoManager, mediaPlayer, view, heading, camera, replayButton, infoMapPanel, sceneManagerSeo, VideoPlay,
              VideoStop)
};

}  // namespace vq::app::e152002011
