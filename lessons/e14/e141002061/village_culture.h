#pragma once

#include "frameworks/stage_menu/play_list.h"
#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/viewer_mode.h"
#include "lessons/e14/e141002061/culture_devices.h"

namespace vq::app::e141002061 {
using namespace stage_menu;

/// The narration's list, with this lesson's lines.
class AudioTextController : public stage_menu::PlayListAudioTextController {
public:
    /// Each id is the index of its clip in `audioClipsVoice`.
    enum ENUM_AUDIO {
        e10_03_01,
        e10_03_01_1,
        e10_03_02,
        e10_03_03,
        e10_03_03_1,
        e10_03_03_2,
        e10_03_03_3,
        e10_03_04,
        e10_03_05,
        e10_03_06,
        e10_03_07,
        e10_03_07_1,
        e10_03_07_2,
        e10_03_07_3,
        e10_03_08,
        e10_03_10,
        e10_03_10_1,
        e10_03_10_2,
        e10_03_10_3,
        e10_03_10_4,
        e10_03_11,
        e10_03_12,
    };

private:
    VQ_EXPOSE(AudioTextController)
};

/// The menus' one-shots: heard at 0.3 whatever the source's volume, nothing at volume 0.
void playEffect(const Ref<AudioSource>& source, const Shared<AudioClip>& clip);
/// Tints the images of the buttons white, then that of `btn` black: the choice made last.
void markChoice(std::initializer_list<Ref<Button>> buttons, const Ref<Button>& btn);
/// Pauses the video if it plays, else plays it.
void toggleVideo(const Ref<VideoPlayer>& video);
void stopVideo(const Ref<VideoPlayer>& video);
/// Shows the player and plays the address of entry `index`.
void playVideo(const Ref<VideoPlayer>& video, const List<String>& addresses, int index);
/// The address of one of the lesson's videos on the content server.
String cultureVideo(StringView file);

/// The pansori activity: the introduction with the video, two verse videos, and the singing of a verse: its model
/// recording with its text and spectrum, then the pupil's practice after a countdown, saved as a WAV file and heard
/// again.
class MenuPansoriController : public Component {
public:
    enum ECultureSelect {
        eSTATE_INIT,
        eSTATE_STEP1,
        eSTATE_STEP1_1,
        eSTATE_STEP1_2,
        eSTATE_STEP3,
        eSTATE_STEP3_1,
        eSTATE_STEP3_2,
        eSTATE_RECORD_STOP,
    };
    enum EPSRvideoClip { ePSR_VIDEO_STEP1, ePSR_VIDEO_STEP2, ePSR_VIDEO_STEP3, ePSR_VIDEO_STEP4 };

    Ref<Node> cultureCanvasObj, culturePansoriObj;
    Ref<Button> buttonPansoriStep1_1, buttonPansoriStep1_2, buttonPansoriStep3;
    Ref<Node> buttonGroupPansoriStep3;
    Ref<Button> buttonPansoriStep3_1, buttonPansoriStep3_2;
    Ref<Button> buttonPansoriPractice, buttonPansoriSave, buttonPansoriListen;
    Ref<Node> buttonMenuSelectMenuObj;
    List<Ref<AudioSource>> audioSourceRecord;  ///< entry i holds the recording of verse i
    Ref<AudioSource> audioSource, audioSourceMine;
    Shared<AudioClip> audioClipButton, audioClipCountdown, audioPansori1, audioPansori2;
    Ref<Node> koreaMap;
    Ref<VideoPlayer> pansoriVideo;
    Ref<Node> pansoriVideoPanel, pansoriRecord, pansoriRecordPanel, pansoriRecordImage;
    List<Ref<Node>> pansoriRecordCountdown;  ///< shown entry 2, 1, then 0
    Ref<Scrollbar> scrollbar;
    Ref<Text> pansoriRecordText;
    Ref<AudioTextController> audioTextController;
    Ref<Sorvel> sorvel;
    int intAudioSource = 0;
    float fRecordCounter = 0;  ///< the model verse's length, counted in steps of 0.1 s
    List<bool> boListActiveCheck{false, false, false};
    List<String> pansoriViedoUrl;
    List<String> pansori;
    /// Where recordings are saved, below the storage folder.
    String recordFolder = "MediaData/e141002061";

    void ShowPansori() { CultureShow(eSTATE_INIT); }
    void PanSoriDisable();
    void VideoPauseAndStart() { toggleVideo(pansoriVideo); }
    void AllAudioStop();
    void ButtonDisable(const Ref<Button>& btn);
    void CultureShow(int eNum);
    /// The file that the last save wrote, or empty.
    const String& lastSaved() const { return lastSaved_; }

private:
    void wake() override;
    void start() override;
    void update() override;
    void PanSoriEnable();
    void CultureStepBtnEnable() { buttonPansoriStep3->setEnabled(true); }
    void PSRvideoPlay(int eNum) { playVideo(pansoriVideo, pansoriViedoUrl, eNum); }
    void CultureVideoStop() { stopVideo(pansoriVideo); }
    void PlayButtonSound() { playEffect(audioSource, audioClipButton); }
    void spectrumFrom(Sorvel::SourceType type, Ref<AudioSource> source, float recordSeconds);
    void listen();
    Routine AutoStep1Play();
    Routine StartRecord(int verse);
    Routine RecordPractice();
    Routine RecordSave();

    String lastSaved_;

    VQ_EXPOSE(MenuPansoriController, cultureCanvasObj, culturePansoriObj, buttonPansoriStep1_1, buttonPansoriStep1_2,
              buttonPansoriStep3, buttonGroupPansoriStep3, buttonPansoriStep3_1, buttonPansoriStep3_2,
              buttonPansoriPractice, buttonPansoriSave, buttonPansoriListen, buttonMenuSelectMenuObj, audioSourceRecord,
              audioSource, audioSourceMine, audioClipButton, audioClipCountdown, audioPansori1, audioPansori2, koreaMap,
              pansoriVideo, pansoriVideoPanel, pansoriRecord, pansoriRecordPanel, pansoriRecordImage,
              pansoriRecordCountdown, scrollbar, pansoriRecordText, audioTextController, sorvel, intAudioSource,
              fRecordCounter, recordFolder, ShowPansori, PanSoriDisable, VideoPauseAndStart, AllAudioStop)
};

/// The Byeolsin-gut activity: four videos of the village rite, then four actions, each photographed live behind its
/// overlay, and the four photos side by side.
class MenuByeolshinGutController : public Component {
public:
    enum ByeolshinGutState {
        eSTATE_INIT,
        eSTATE_ALL,
        eSTATE_STEP1_1,
        eSTATE_STEP1_2,
        eSTATE_STEP1_3,
        eSTATE_STEP1_4,
        eSTATE_ACTIONVIEW,
        eSTATE_ACTION1,
        eSTATE_ACTION2,
        eSTATE_ACTION3,
        eSTATE_ACTION4,
        eSTATE_SHOT,
        eSTATE_RE,
        eSTATE_GALLERY,
    };
    enum EPSRvideoClip { ePSR_VIDEO_STEP1, ePSR_VIDEO_STEP2, ePSR_VIDEO_STEP3, ePSR_VIDEO_STEP4 };

    Ref<Node> cultureCanvasObj, cultureByeolshinGutObj;
    Ref<Button> buttonByeolshinGutStep1_1, buttonByeolshinGutStep1_2, buttonByeolshinGutStep1_3,
        buttonByeolshinGutStep1_4, buttonActionView;
    Ref<Node> gameObjectActionView;
    Ref<Button> buttonAction1, buttonAction2, buttonAction3, buttonAction4, buttonShot, buttonRe, buttonGallery;
    Ref<Button> buttonCameraClose;  ///< leaves the live picture without a photo
    Ref<Node> gameObjectCaptureMain;
    Ref<Image> filterMain;
    Ref<SpriteRenderer> gameObjectImgByeolshinGut;
    List<Shared<Texture>> ImgByeolshinGut;
    Ref<VideoPlayer> videoPlayerByeolshinGut;
    Ref<Node> byeolshinGutImage, byeolshinGutImage2, cameraset;
    Ref<RawImage> camMainTexture;
    Ref<Node> filter, gameObjectScreenFour;
    Ref<RawImage> rawImageGallery1, rawImageGallery2, rawImageGallery3, rawImageGallery4;
    Ref<Node> koreaMap;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> audioClipButton, audioClipCapture;
    Ref<Node> buttonMenuSelectMenuObj;
    Ref<AudioTextController> audioTextController;
    Ref<WebcamTest> webcamTestController;
    Ref<VrModeSelect> vrModeSelectController;
    int iAction = 0;
    List<bool> boListActiveCheck{false, false};
    List<String> byeolshinGutViedoUrl;

    void ShowByeolshinGut() { ByeolshinGutShow(eSTATE_INIT); }
    void ByeolshinGutDisable();
    void VideoPauseAndStart() { toggleVideo(videoPlayerByeolshinGut); }
    void ByeolshinGutbuttonEnabled();
    void ButtonDisable(const Ref<Button>& btn);
    void ByeolshinGutShow(int eNum);

private:
    void wake() override;
    void start() override;
    void update() override;
    void ByeolshinGutreset();
    void PSRvideoPlay(int eNum) { playVideo(videoPlayerByeolshinGut, byeolshinGutViedoUrl, eNum); }
    void PictureSet(int Action);
    void CultureVideoStop() { stopVideo(videoPlayerByeolshinGut); }
    void PlayButtonSound() { playEffect(audioSource, audioClipButton); }
    void PlayButtonCapture() { playEffect(audioSource, audioClipCapture); }
    Routine CoButtonShot();
    void resumeView();

    bool pausedVR_ = false;

    VQ_EXPOSE(MenuByeolshinGutController, cultureCanvasObj, cultureByeolshinGutObj, buttonByeolshinGutStep1_1,
              buttonByeolshinGutStep1_2, buttonByeolshinGutStep1_3, buttonByeolshinGutStep1_4, buttonActionView,
              gameObjectActionView, buttonAction1, buttonAction2, buttonAction3, buttonAction4, buttonShot, buttonRe,
              buttonGallery, buttonCameraClose, gameObjectCaptureMain, filterMain, gameObjectImgByeolshinGut,
              ImgByeolshinGut, videoPlayerByeolshinGut, byeolshinGutImage, byeolshinGutImage2, cameraset,
              camMainTexture, filter, gameObjectScreenFour, rawImageGallery1, rawImageGallery2, rawImageGallery3,
              rawImageGallery4, koreaMap, audioSource, audioClipButton, audioClipCapture, buttonMenuSelectMenuObj,
              audioTextController, webcamTestController, vrModeSelectController, iAction, ShowByeolshinGut,
              ByeolshinGutDisable, VideoPauseAndStart)
};

/// The headband maker: the turning headband while the maker is introduced, three videos of the making, and a photo
/// of the pupil wearing one of three headbands.
class MenuMangGeonJangController : public Component {
public:
    enum ECultureSelect {
        eSTATE_INIT,
        eSTATE_STEP1,
        eSTATE_STEP1_1,
        eSTATE_STEP1_2,
        eSTATE_STEP1_3,
        eSTATE_STEP2,
        eSTATE_STEP2_1,
        eSTATE_STEP2_2,
        eSTATE_STEP2_3,
    };
    enum EMGJvideoClip { eMGJ_VIDEO_STEP1_1, eMGJ_VIDEO_STEP1_2, eMGJ_VIDEO_STEP1_3 };

    Ref<Node> cultureMangGeonJangObj;
    Ref<Button> buttonMangGeonJangStep1_1, buttonMangGeonJangStep1_2, buttonMangGeonJangStep1_3,
        buttonMangGeonJangStep2;
    Ref<Node> buttonGroupMangGeonJangStep2;
    Ref<Button> buttonMangGeonJangStep2_1, buttonMangGeonJangStep2_2, buttonMangGeonJangStep2_3;
    Ref<Button> buttonShot, buttonReShot;
    Ref<Button> buttonCameraClose;  ///< leaves the live picture without a photo
    Ref<Node> manGeonJangModel, manGeonJangModelMang, manGeonJangModelMang_, manGeonJangModelMang_Band;
    Ref<Node> koreaMap;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> audioClipButton, audioClipCapture;
    Ref<Node> buttonMenuSelectMenuObj;
    Ref<VideoPlayer> mangGeonJangVideo;
    Ref<Node> mangGeonJangImgObj;
    Ref<VrModeSelect> vrModeSelectController;
    Ref<AudioTextController> audioTextController;
    Ref<WebcamTest> webcamTestController;
    Ref<Node> gameObjectCaptureMain, cameraset;
    List<Ref<Node>> filter;  ///< the headband overlays
    Ref<Node> modeSelectAnd3D, mode3D, modeCommon;
    List<bool> boListActiveCheck{false, false};
    int iAction = 0;
    List<String> videoMangGeonVideoUrl;

    void ShowMangGeanJang();
    void MangGeonJangReset();
    void MangGeonJangDisable();
    void VideoPauseAndStart() { toggleVideo(mangGeonJangVideo); }
    void ButtonDisable(const Ref<Button>& btn);
    void MangGeonJangShow(int eNum);

private:
    void wake() override;
    void start() override;
    void update() override;
    void MGJvideoPlay(int eNum) { playVideo(mangGeonJangVideo, videoMangGeonVideoUrl, eNum); }
    void PictureSet(int Action);
    void CultureVideoStop() { stopVideo(mangGeonJangVideo); }
    void PlayButtonSound() { playEffect(audioSource, audioClipButton); }
    void PlayButtonCapture() { playEffect(audioSource, audioClipCapture); }
    void showContent(bool shown);
    /// The live picture is over: the content, the interface groups and the viewing mode come back.
    void leaveCamera();
    Routine MangGeonJangRotate();
    Routine CoButtonShot();

    bool pausedVR_ = false;
    bool hiddenByCamera_[3] = {false, false, false};  ///< which interface groups the camera step hid

    VQ_EXPOSE(MenuMangGeonJangController, cultureMangGeonJangObj, buttonMangGeonJangStep1_1, buttonMangGeonJangStep1_2,
              buttonMangGeonJangStep1_3, buttonMangGeonJangStep2, buttonGroupMangGeonJangStep2,
              buttonMangGeonJangStep2_1, buttonMangGeonJangStep2_2, buttonMangGeonJangStep2_3, buttonShot, buttonReShot,
              buttonCameraClose, manGeonJangModel, manGeonJangModelMang, manGeonJangModelMang_,
              manGeonJangModelMang_Band, koreaMap, audioSource, audioClipButton, audioClipCapture,
              buttonMenuSelectMenuObj, mangGeonJangVideo, mangGeonJangImgObj, vrModeSelectController,
              audioTextController, webcamTestController, gameObjectCaptureMain, cameraset, filter, modeSelectAnd3D,
              mode3D, modeCommon, iAction, ShowMangGeanJang, MangGeonJangDisable, VideoPauseAndStart)
};

/// The lesson: the introduction, the choice of the 3D view or the viewer, the panel of the three cultures and the
/// stage bar that leads to them, mute, capture, the quit question and the exit.
class MainController : public StageControllerOf<int> {
public:
    enum EGameState { eGAME_INIT, eSELECT_MENU, ePANSORI_INIT, eBYEOLSHIN_INIT, eMANGGEONJANG_INIT };
    enum class EArrowTargetRect { eSELECT_MENU };

    Ref<Node> canvasSelectMode, panelSelectMenu, player;
    Ref<VrModeSelect> vrModeSelect;
    Ref<Button> button3D, buttonHMD, buttonHome, buttonMenuHome, buttonMenuSelectMenu, buttonMenuExit;
    Ref<Button> buttonSelectPansori, buttonSelectByeolshinGut, buttonSelectMangGeonJang;
    List<Ref<UiRect>> listLookTargetRect;
    List<Ref<AudioSource>> audioSourceAll;  ///< paused and resumed with the quit question
    Ref<ArrowDirectionController> arrowDirectionController;
    Ref<MenuPansoriController> menuPansoriController;
    Ref<MenuByeolshinGutController> menuByeolshinGutController;
    Ref<MenuMangGeonJangController> menuMangGeonJangController;

    void OnStageChanged(int StepNum) override;
    void OpenQuit() override { ask(true); }
    /// The quit question's clicks are silent while the narration is busy.
    void PlayQuestionSound() override { clickUnlessNarrating(); }
    void CancelQuit() override;

private:
    void start() override;
    void update() override;
    void wireButtons() override;
    void onIntroEnded() override;
    void beforeStateChange() override;
    Task<> enterState(int state) override;
    Task<> chooseMode(bool hmd);
    Task<> selectCulture(Ref<Button> button, EGameState state);
    Routine captureGuard();
    void clickUnlessNarrating();
    /// The quit question over time stopped, the sounds and the playing videos paused.
    void ask(bool click);
    void toggleVideos();
    void highlight(int stage);
    void musicOff();
    void resetPlayer();
    /// The narration is this lesson's list player.
    AudioTextController& voice() const { return static_cast<AudioTextController&>(*audioTextController); }

    bool pausedByQuestion_[3] = {false, false, false};
    bool musicStopped_ = false;

    VQ_EXPOSE(MainController, canvasSelectMode, panelSelectMenu, player, vrModeSelect, button3D, buttonHMD, buttonHome,
              buttonMenuHome, buttonMenuSelectMenu, buttonMenuExit, buttonSelectPansori, buttonSelectByeolshinGut,
              buttonSelectMangGeonJang, listLookTargetRect, audioSourceAll, arrowDirectionController,
              menuPansoriController, menuByeolshinGutController, menuMangGeonJangController)
};

}  // namespace vq::app::e141002061
