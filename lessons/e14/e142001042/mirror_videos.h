#pragma once

#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::e142001042 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE { na_15_01_00, na_15_01_01, na_15_01_02, na_15_01_03, na_15_01_04, na_15_01_05, na_15_01_06 };

enum class EGameState { eGAME_Init, eGAME_Start, eGAME_Video };
enum class VideoState { video_Init, video_MirrorMaze, video_MirrorRoom };

/// The address of one of the lesson's videos on the content server.
String mirrorVideo(StringView file);

/// The two walks: the mirror maze in four videos with one choice of three ways on the way, and the mirror room whose
/// four lights the pupil picks. Each waits on the pupil's buttons through `coroutinePause`.
class VideoController : public Component {
public:
    Ref<Node> panelMirrorMaze, panelMirrorMazeStart, panelMirrorMazeSelect, MirrorMazeSelectGroup,
        panelMirrorMazeReCheck;
    Ref<Button> buttonMirrorMazeStart, buttonMirrorMazeSelect, buttonMirrorMaze1, buttonMirrorMaze2, buttonMirrorMaze3;
    Ref<Node> panelMirrorRoom, canvasOverlayMirrorRoom;
    Ref<Button> buttonStartMirrorRoom, buttonMirrorRoomGreenLight, buttonMirrorRoomBlueLight, buttonMirrorRoomRedLight,
        buttonMirrorRoomPurpleLight;
    Ref<VideoPlayer> videoPlayer;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> audioClipButton, audioClipDoorCollision;
    Ref<AudioTextController> audioTextController;
    Ref<ArrowDirectionController> arrowDirectionController;
    Ref<FadeImage> fadeOutController;
    Ref<StageMenu> stageMenuController;
    List<Ref<UiRect>> listLookTargetRect;
    bool coroutinePause = true;

    /// The room's video has run to its end for the first time since the room began.
    Event<> roomVideoEnded;

    Routine videoMirrorMazeStart();
    Routine videoMirrorRoomStart();
    void VideoMirrorMazeStart() { run(videoMirrorMazeStart()); }
    void VideoMirrorRoomStart() { run(videoMirrorRoomStart()); }
    void PlayButtonSound();

private:
    void wake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onClick(Ref<Button> button, Callback<> handler);
    void OnStageChanged(int stage);
    void VideoPlayerEnd(Ref<VideoPlayer> player);
    Routine VideoPlayerLoad();
    Routine waitWhilePaused();
    Routine untilNearTheEnd();
    Routine fade();
    void show(StringView file);
    void resume();
    void light(int64_t frame);
    void point(int entry);

    Quat scenesTurn_;
    RoutineHandle holding_;
    bool roomEndTold_ = true;

    VQ_EXPOSE(VideoController, panelMirrorMaze, panelMirrorMazeStart, panelMirrorMazeSelect, MirrorMazeSelectGroup,
              panelMirrorMazeReCheck, buttonMirrorMazeStart, buttonMirrorMazeSelect, buttonMirrorMaze1,
              buttonMirrorMaze2, buttonMirrorMaze3, panelMirrorRoom, canvasOverlayMirrorRoom, buttonStartMirrorRoom,
              buttonMirrorRoomGreenLight, buttonMirrorRoomBlueLight, buttonMirrorRoomRedLight,
              buttonMirrorRoomPurpleLight, videoPlayer, audioSource, audioClipButton, audioClipDoorCollision,
              audioTextController, arrowDirectionController, fadeOutController, stageMenuController, listLookTargetRect,
              coroutinePause, VideoMirrorMazeStart, VideoMirrorRoomStart, PlayButtonSound)
};

/// The mirror lesson: the introduction, the choice of the 3D view or the viewer, the choice of the maze or the room,
/// and the walk behind a fade. The back key leaves at once; in the viewer the exit buttons do too.
class MainController : public StageController {
public:
    Ref<Node> canvasSelectMode, modeCommon, panelSelect, panelMirrorMaze, panelCheck;
    Ref<VrModeSelect> vrModeSelect;
    Ref<Button> button3D, buttonHMD, buttonMirrorMaze, buttonMirrorRoom, buttonExit, buttonMenuHome, buttonMenuExit,
        buttonReturn, buttonCheckReplay, buttonCheckExit;
    Ref<VideoPlayer> videoPlayer;
    Ref<VideoController> videoController;
    Ref<ArrowDirectionController> arrowDirectionController;
    List<Ref<UiRect>> listLookTargetRect;
    EGameState gameState = EGameState::eGAME_Init;
    VideoState videoState = VideoState::video_Init;
    bool is3DModeCheck = false;

    Task<> SetGameState(EGameState state);
    /// The end panel, with replay and exit.
    void videoEnded();
    /// Without the question in the viewer.
    void QuitProgramConfirm();
    void OnStageChanged(int StageNum) override;

private:
    void start() override;
    void wireButtons() override;
    void onIntroEnded() override { modeCommon->show(); }
    Task<> chooseMode(Ref<Button> button, bool hmd);
    Task<> walk(VideoState state, bool door);
    Routine capture();
    void ChangeStageMenu(int stage);

    VQ_EXPOSE(MainController, canvasSelectMode, modeCommon, panelSelect, panelMirrorMaze, panelCheck, vrModeSelect,
              button3D, buttonHMD, buttonMirrorMaze, buttonMirrorRoom, buttonExit, buttonMenuHome, buttonMenuExit,
              buttonReturn, buttonCheckReplay, buttonCheckExit, videoPlayer, videoController, arrowDirectionController,
              listLookTargetRect, gameState, videoState, is3DModeCheck, SetGameState, videoEnded, QuitProgramConfirm)
};

}  // namespace vq::app::e142001042
