#pragma once

#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::e131002056 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    eAUDIO_VOICE_SO_03_01,
    eAUDIO_VOICE_SO_03_02_01,
    eAUDIO_VOICE_SO_03_02_01_1,
    eAUDIO_VOICE_SO_03_02_02,
    eAUDIO_VOICE_SO_03_02_03,
    eAUDIO_VOICE_SO_03_03_01,
    eAUDIO_VOICE_SO_03_03_01_1,
    eAUDIO_VOICE_SO_03_03_02,
    eAUDIO_VOICE_SO_03_04_01,
    eAUDIO_VOICE_SO_03_04_02,
    eAUDIO_VOICE_SO_03_04_03,
    eAUDIO_VOICE_SO_03_05_01,
    eAUDIO_VOICE_SO_03_05_01_1,
    eAUDIO_VOICE_SO_03_05_02,
    eAUDIO_VOICE_SO_03_06_01,
    eAUDIO_VOICE_SO_03_06_02,
    eAUDIO_VOICE_SO_03_06_02_1,
    eAUDIO_VOICE_SO_03_07_01,
    eAUDIO_VOICE_SO_03_07_02,
};

enum class EGameState { eGAME_Init, eGAME_Select, eGAME_MountainVillage, eGAME_Rural, eGAME_FishingVillage };

/// The address of one of the lesson's videos on the content server.
String villageVideo(StringView file);

/// What runs inside a village: each step's narration over the still picture or the streamed video behind it, the
/// ride that ends its second step, and the speed of the ride.
class VideoController : public Component {
public:
    Ref<Button> btnMountainVillage, btnRural, btnFishingVillage;
    Ref<Button> btnSpeedControl;
    Ref<Text> txtSpeedControl;
    Ref<Node> mountainVillagePanel, mountainStep1, mountainStep2;
    Ref<Button> btnTrafficMountainVillage, btnRideMonorail;
    Ref<Node> ruralPanel, ruralStep1, ruralStep2;
    Ref<Button> btnTrafficRural, btnRideCultivator;
    Ref<Node> fishingVillagePanel, fishingStep1, fishingStep2;
    Ref<Button> btnTrafficFishingVillage, btnRideBoat;
    Ref<VideoPlayer> videoPlayer;
    Ref<Node> Image360Space;
    List<Ref<Renderer>> listLookTargetObj;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> audioClipButton, audioClipDoorOpen;
    Ref<AudioTextController> audioTextController;
    Ref<ArrowDirectionController> arrowDirectionController;
    Ref<FadeImage> fadeOutController;
    EGameState gameState = EGameState::eGAME_Init;
    bool fishingRideCheck = false;

    /// The video's own sound.
    void StopVoice();
    /// The selection screen is coming.
    void selectStep();

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    void OnStageChanged(int stage);
    void enter(EGameState village, bool byMenu);
    void onClick(Ref<Button> button, Callback<> handler);

    Routine MountainVillage1();
    Routine MountainVillage2();
    Routine Rural1();
    Routine Rural2();
    Routine FishingVillage1();
    Routine FishingVillage2();
    Routine VideoPlayerLoad();
    Routine VideoPlayerSetting();
    Task<> ride(Ref<Node> step, Ref<Node> panel, String url, std::optional<float> yaw);
    void step2(Routine routine);
    /// Starts a step-2 routine: speed 1, the button sound, the narration stopped, the fade.
    void beginStep2();
    Routine say(EAUDIO_VOICE line);

    void setVideoSpeed();
    void resetVideoSpeed();
    void PlayButtonSound();
    void PlayDoorOpenSound();

    VQ_EXPOSE(VideoController, btnMountainVillage, btnRural, btnFishingVillage, btnSpeedControl, txtSpeedControl,
              mountainVillagePanel, mountainStep1, mountainStep2, btnTrafficMountainVillage, btnRideMonorail,
              ruralPanel, ruralStep1, ruralStep2, btnTrafficRural, btnRideCultivator, fishingVillagePanel, fishingStep1,
              fishingStep2, btnTrafficFishingVillage, btnRideBoat, videoPlayer, Image360Space, listLookTargetObj,
              audioSource, audioClipButton, audioClipDoorOpen, audioTextController, arrowDirectionController,
              fadeOutController, gameState, fishingRideCheck, StopVoice, selectStep)
};

/// The tour: the introduction, the choice of the 3D view or the viewer, the selection of the three villages, and the
/// panels of each behind a fade. The back key leaves at once; in the viewer the exit buttons do too.
class MainController : public StageController {
public:
    Ref<Node> canvasSelectMode;
    Ref<VrModeSelect> vrModeSelect;
    Ref<Button> button3D, buttonHMD, buttonExit, buttonMenuHome, buttonMenuExit, btnSpeedControl;
    Ref<Node> canvasOverlay3D, modeCommon, mainPanel;
    Ref<Button> buttonReturn, btnMountainVillage, btnRural, btnFishingVillage;
    List<Ref<Renderer>> listLookTargetObj;
    Ref<Node> mountainVillagePanel, mountainStep1, mountainStep2;
    Ref<Node> ruralPanel, ruralStep1, ruralStep2;
    Ref<Node> fishingVillagePanel, fishingStep1, fishingStep2;
    Ref<VideoPlayer> videoPlayer;
    Ref<Node> image360Space;
    Ref<ArrowDirectionController> arrowDirectionController;
    Ref<VideoController> videoController;
    bool is3DModeCheck = false;
    EGameState gameState = EGameState::eGAME_Init;

    Task<> SetGameState(EGameState state);
    void ChangeStageMenu(int stage);
    /// Without the question in the viewer.
    void QuitProgramConfirm();
    void OnStageChanged(int StageNum) override;

private:
    void start() override;
    void wireButtons() override;
    void onIntroEnded() override { modeCommon->show(); }
    Task<> chooseMode(bool hmd);
    Routine capture();
    void VideoPlayerEnd(Ref<VideoPlayer> player);
    void showVillage(int stage);

    VQ_EXPOSE(MainController, canvasSelectMode, vrModeSelect, button3D, buttonHMD, buttonExit, buttonMenuHome,
              buttonMenuExit, btnSpeedControl, canvasOverlay3D, modeCommon, mainPanel, buttonReturn, btnMountainVillage,
              btnRural, btnFishingVillage, listLookTargetObj, mountainVillagePanel, mountainStep1, mountainStep2,
              ruralPanel, ruralStep1, ruralStep2, fishingVillagePanel, fishingStep1, fishingStep2, videoPlayer,
              image360Space, arrowDirectionController, videoController, is3DModeCheck, gameState, SetGameState,
              ChangeStageMenu, QuitProgramConfirm)
};

}  // namespace vq::app::e131002056
