/*
 * Runs a lesson of two 360 video walks as coroutines that stop for the pupil's buttons.
 * MainController records the chosen walk, waits a second behind the fade and then starts that walk
 * in VideoController. A walk shows a video and its panels, sets `coroutinePause` and polls it
 * until a button handler clears it. Both walks share one video player and that flag, so the
 * running walk has to be stopped before another starts. The end of the room's video goes back to
 * MainController as an event, which brings up the end panel.
 */
#include "lessons/e14/e142001042/mirror_videos.h"

#include "shell/core/string_static_extentions.h"

namespace vq::app::e142001042 {
namespace {

// Opening videos are held once frame 20 is reached. An ended video goes back to frame 61, which is
// also the green light's frame below, so change the two together.
constexpr int64_t heldFrame = 20, loopFrame = 61;

}  // namespace

String mirrorVideo(StringView file) {
    return formatText(StringStaticExtentions::NORVALE_SERVER(), "e142001042", "video/" + String(file));
}

// The walks.

void VideoController::wake() {
    // Read before any maze has turned the node; both walks put this rotation back when they begin.
    scenesTurn_ = videoPlayer->node().localRotation();
    onClick(buttonMirrorMazeStart, {this, [this] {
                                        PlayButtonSound();
                                        panelMirrorMazeStart->hide();
                                        resume();
                                        coroutinePause = false;
                                        audioTextController->StopVoice();
                                    }});
    // Only opens the three ways. `coroutinePause` stays true, so the maze goes on waiting until
    // the right way is pressed.
    onClick(buttonMirrorMazeSelect, {this, [this] {
                                         PlayButtonSound();
                                         panelMirrorMazeSelect->hide();
                                         MirrorMazeSelectGroup->show();
                                         audioTextController->StopVoice();
                                     }});
    // The right way clears the flag, which lets the maze routine go on to its fade and third
    // video.
    onClick(buttonMirrorMaze1,
            {this, [this] {
                 PlayButtonSound();
                 for (const Ref<Node>& node : {MirrorMazeSelectGroup, panelMirrorMazeSelect, panelMirrorMazeReCheck}) {
                     node->hide();
                 }
                 coroutinePause = false;
                 resume();
                 logInfo("정답!");
             }});
    // A wrong way leaves the flag and the options as they are, so the pupil can choose again.
    for (const Ref<Button>& wrong : {buttonMirrorMaze2, buttonMirrorMaze3}) {
        onClick(wrong, {this, [this] {
                            if (audioClipDoorCollision) {
                                // The scale is divided by the source's own volume: at 0.5 it is 2
                                // / 0.5 = 4. The floor of 0.01 avoids a division by zero and caps
                                // the scale at 200.
                                audioSource->playOneShot(audioClipDoorCollision,
                                                         2.f / std::max(audioSource->volume, 0.01f));
                            }
                            panelMirrorMazeReCheck->show();
                            logInfo("오답!");
                        }});
    }
    onClick(buttonStartMirrorRoom, {this, [this] {
                                        audioTextController->StopVoice();
                                        PlayButtonSound();
                                        coroutinePause = false;
                                        panelMirrorRoom->hide();
                                        resume();
                                    }});
    for (const auto& [button, frame] :
         {std::pair{buttonMirrorRoomGreenLight, int64_t(61)}, std::pair{buttonMirrorRoomBlueLight, int64_t(213)},
          std::pair{buttonMirrorRoomRedLight, int64_t(396)}, std::pair{buttonMirrorRoomPurpleLight, int64_t(549)}}) {
        // The frame is captured by value, because the loop's variable is gone by the time the
        // button is pressed.
        onClick(button, {this, [this, frame] { light(frame); }});
    }
}

void VideoController::onClick(Ref<Button> button, Callback<> handler) {
    // A button left unset in the scene is passed over, so its handler is never called.
    if (button) button->onClick.add(std::move(handler));
}

void VideoController::start() { videoPlayer->ended.add({this, &VideoController::VideoPlayerEnd}); }

void VideoController::onEnable() { StageMenu::OnStageChanged().add({this, &VideoController::OnStageChanged}); }

void VideoController::onDisable() { StageMenu::OnStageChanged().remove({this, &VideoController::OnStageChanged}); }

// Ends the current walk at once, whereas MainController starts the new one a second later, so the
// stop cannot hit the new walk.
void VideoController::OnStageChanged(int) { stopAllRoutines(); }

// The room's video goes round its four lights; its first end also brings the end panel, while the room is walked: a
// room left for the maze or the choice of walks plays on behind them, and a maze video ends as well.
void VideoController::VideoPlayerEnd(Ref<VideoPlayer>) {
    // Maze videos come here too: untilNearTheEnd returns a few frames early, and the video may run
    // out during the fade that follows.
    videoPlayer->setFrame(loopFrame);
    // The order of the two tests matters: with the overlay hidden the exchange is not evaluated,
    // so a maze video's end does not use up the room's single announcement.
    if (canvasOverlayMirrorRoom->active() && !std::exchange(roomEndTold_, true)) roomVideoEnded.raise();
}

// Works without the room's start button as well. The hold must be cancelled by resume, since every
// light's frame lies past frame 20 and a pending hold would pause there at once. `coroutinePause`
// can stay as it is, because the room's routine does nothing after its wait.
void VideoController::light(int64_t frame) {
    audioTextController->StopVoice();
    PlayButtonSound();
    videoPlayer->setFrame(frame);
    panelMirrorRoom->hide();
    resume();
}

void VideoController::PlayButtonSound() {
    if (audioSource && audioClipButton)
        audioSource->playOneShot(audioClipButton, 0.15f / std::max(audioSource->volume, 0.01f));
}

void VideoController::show(StringView file) {
    videoPlayer->setUrl(mirrorVideo(file));
    // The handle is kept so that resume can cancel a hold that is still waiting.
    holding_ = run(VideoPlayerLoad());
}

// A button pressed before the first pictures are in would otherwise be undone by the hold.
void VideoController::resume() {
    // When the hold has already paused the video, play alone lifts the pause.
    holding_.stop();
    videoPlayer->play();
}

void VideoController::point(int entry) {
    // Entry 0 is the maze's target and 1 the room's; with a shorter list the arrow keeps its
    // present target.
    if (entry < listLookTargetRect.size()) arrowDirectionController->SetTargetRect(listLookTargetRect[entry]);
}

// Plays until the first pictures are in, and holds there for the pupil's button.
Routine VideoController::VideoPlayerLoad() {
    const Ref<VideoPlayer> player = videoPlayer;
    player->play();
    // Compares with at least, not equal, since the player may step over frame 20 between two
    // looks.
    co_await until([player] { return player->frame() >= heldFrame; });
    player->pause();
}

// Returns at once if the flag is already false, so a caller must set it to true first. A press is
// noticed within about 0.1 s.
Routine VideoController::waitWhilePaused() {
    while (coroutinePause) co_await seconds(0.1f);
}

// With 300 frames this returns on seeing frame 296 or later. A count of 0 keeps it waiting,
// whatever the frame. The poll must stay shorter than those last frames: an ended video jumps back
// to frame 61, and a missed end means waiting for the next round.
Routine VideoController::untilNearTheEnd() {
    const Ref<VideoPlayer> player = videoPlayer;
    while (!(player->frameCount() > 0 && player->frame() > player->frameCount() - 5)) co_await seconds(0.1f);
}

// The fade animation is not awaited itself; the caller simply changes the picture one second after
// it began.
Routine VideoController::fade() {
    fadeOutController->StartFadeAnim();
    co_await seconds(1);
}

// The maze starts facing the way the scene does, whichever way the last maze left it turned.
Routine VideoController::videoMirrorMazeStart() {
    // Hidden first, because VideoPlayerEnd takes an active overlay to mean that the room is being
    // walked.
    canvasOverlayMirrorRoom->hide();
    panelMirrorRoom->hide();
    stageMenuController->ChangeStageMenu(1);
    co_await nextFrame();
    videoPlayer->node().setLocalRotation(scenesTurn_);
    show("VideoMirrorMaze1.mp4");
    panelMirrorMaze->show();
    point(0);
    // An earlier maze may have been left at any point, so its later panels are cleared before the
    // start panel shows.
    panelMirrorMazeSelect->hide();
    MirrorMazeSelectGroup->hide();
    panelMirrorMazeStart->show();
    // The last button press left this false, and without the reset the wait below would not wait.
    coroutinePause = true;
    audioTextController->PlayVoice(na_15_01_01);
    co_await waitWhilePaused();
    co_await seconds(1);
    co_await untilNearTheEnd();
    co_await fade();

    panelMirrorMazeStart->hide();
    show("VideoMirrorMaze2.mp4");
    // This turn holds for the third and last videos too, until the next walk restores the scene's
    // rotation.
    videoPlayer->node().setLocalEuler(Vec3(0, -90, 0));
    panelMirrorMazeSelect->show();
    audioTextController->PlayVoice(na_15_01_02);
    coroutinePause = true;
    co_await waitWhilePaused();
    co_await fade();

    // Set directly, not through show, because no button is awaited here and a hold would leave the
    // video paused.
    videoPlayer->setUrl(mirrorVideo("VideoMirrorMaze3.mp4"));
    videoPlayer->play();
    audioTextController->PlayVoice(na_15_01_03);
    // Gives the player a second with the new address before its frame and count are read; values
    // left from the last video would end the wait early.
    co_await seconds(1);
    co_await untilNearTheEnd();
    co_await fade();

    videoPlayer->setUrl(mirrorVideo("VideoMirrorMaze5.mp4"));
    videoPlayer->play();
    audioTextController->PlayVoice(na_15_01_04);
    // The last video runs by time, not by its length: 12 s, then a jump to frame 30 with the next
    // line of narration for 13 s, then 1 s of fade, so the room comes after 26 s.
    co_await seconds(12);
    videoPlayer->setFrame(30);
    audioTextController->PlayVoice(na_15_01_05);
    co_await seconds(13);
    co_await fade();
    // Starts the room as a routine of its own, and this one then ends.
    VideoMirrorRoomStart();
}

// The room faces the scene's way too, its lights before their buttons, whether the maze turned the video or not.
Routine VideoController::videoMirrorRoomStart() {
    // The stage bar can lead here from the middle of the maze, with its panels still up.
    for (const Ref<Node>& node : {panelMirrorMazeStart, panelMirrorMazeSelect, MirrorMazeSelectGroup}) node->hide();
    stageMenuController->ChangeStageMenu(2);
    videoPlayer->node().setLocalRotation(scenesTurn_);
    show("VideoMirrorRoom.mp4");
    // Cleared on each entry, so the end panel comes once per visit although the video keeps going
    // round.
    roomEndTold_ = false;
    panelMirrorRoom->show();
    point(1);
    canvasOverlayMirrorRoom->show();
    coroutinePause = true;
    audioTextController->PlayVoice(na_15_01_06);
    // Nothing follows this wait; from here on the room is driven by its buttons and the video's
    // end.
    co_await waitWhilePaused();
}

// The lesson.

void MainController::start() {
    StageController::start();
    if (vrModeSelect->rootUIMode3D) vrModeSelect->rootUIMode3D->hide();
    videoController->roomVideoEnded.add({this, &MainController::videoEnded});
}

void MainController::wireButtons() {
    onClick(button3D, {this, [this] { chooseMode(button3D, false); }}, false);
    onClick(buttonHMD, {this, [this] { chooseMode(buttonHMD, true); }}, false);
    onClick(buttonMirrorMaze, {this, [this] { walk(VideoState::video_MirrorMaze, true); }}, false);
    onClick(buttonMirrorRoom, {this, [this] { walk(VideoState::video_MirrorRoom, true); }}, false);
    onClick(buttonExit, {this, [this] {
                             audioTextController->StopVoice();
                             QuitProgramConfirm();
                         }});
    onClick(buttonQuitNo, {this, [this] { panelQuitConfirm->hide(); }});
    onClick(buttonMenuExit, {this, [this] { QuitProgramConfirm(); }});
    // Both buttons restart the maze, even when pressed in the room; neither returns to the choice
    // of walks.
    for (const Ref<Button>& again : {buttonMenuHome, buttonReturn}) {
        onClick(again, {this, [this] { walk(VideoState::video_MirrorMaze, false); }}, false);
    }
    onClick(buttonCapture, {this, [this] { run(capture()); }}, false);
    onClick(buttonCheckReplay, {this, [this] {
                                    videoState = VideoState::video_MirrorMaze;
                                    SetGameState(EGameState::eGAME_Start);
                                }});
    onClick(buttonCheckExit, {this, [this] {
                                  audioTextController->StopVoice();
                                  QuitProgramConfirm();
                              }});
}

Task<> MainController::chooseMode(Ref<Button> button, bool hmd) {
    button->interactable = false;
    PlayButtonSound();
    hmd ? vrModeSelect->SelectModeHMD() : vrModeSelect->SelectMode3D();
    co_await SetGameState(EGameState::eGAME_Start);
    // Set only after the choice panel is up; SetGameState reads it when a walk is set up, to
    // decide whether the stage bar shows.
    is3DModeCheck = !hmd;
}

Task<> MainController::walk(VideoState state, bool door) {
    door ? PlayDoorOpenSound() : PlayButtonSound();
    // Must be set before the call below, which reads it after its one-second wait.
    videoState = state;
    co_await SetGameState(EGameState::eGAME_Video);
}

// The capture itself is the base's handler of the same button.
Routine MainController::capture() {
    buttonCapture->interactable = false;
    co_await realSeconds(0.3f);
    buttonCapture->interactable = true;
}

void MainController::OnStageChanged(int StageNum) {
    PlayButtonSound();
    // Other stage numbers only make the click.
    if (StageNum != 1 && StageNum != 2) return;
    videoState = StageNum == 1 ? VideoState::video_MirrorMaze : VideoState::video_MirrorRoom;
    // Not awaited, so the stage bar changes without waiting out the fade's second.
    SetGameState(EGameState::eGAME_Video);
    ChangeStageMenu(StageNum);
}

void MainController::ChangeStageMenu(int stage) { stageMenuController->ChangeStageMenu(stage); }

void MainController::videoEnded() {
    panelCheck->show();
    if (!listLookTargetRect.empty()) arrowDirectionController->SetTargetRect(listLookTargetRect[0]);
}

void MainController::QuitProgramConfirm() {
    if (Stereo::enabled()) return QuitProgram();
    StageController::QuitProgramConfirm();
}

// Each change sets its screen up a second after it began, behind the fade; of changes close together, each set-up
// reads the walk chosen by then, so the last one wins.
Task<> MainController::SetGameState(EGameState state) {
    // Reaches this component's own routines only; the walk in VideoController plays on under the
    // fade until the set-up stops it.
    stopAllRoutines();
    audioTextController->StopVoice();
    gameState = state;
    if (state == EGameState::eGAME_Start) {
        fadeOutController->StartFadeAnim();
        co_await seconds(1);
        canvasSelectMode->hide();
        panelCheck->hide();
        panelSelect->show();
        panelMirrorMaze->hide();
        // The room's panels too, which stay after its end panel has brought the pupil back here.
        videoController->panelMirrorRoom->hide();
        // With the overlay hidden, a video end reached during the choice raises no end panel.
        videoController->canvasOverlayMirrorRoom->hide();
        audioTextController->PlayVoice(na_15_01_00);
        videoPlayer->node().hide();
    } else if (state == EGameState::eGAME_Video) {
        fadeOutController->StartFadeAnim();
        co_await seconds(1);
        // Has to come before either walk starts, or two routines would drive the same player and
        // flag. If the maze is chosen at 0 s and the room at 0.4 s, the set-up at 1 s already
        // starts the room, and the one at 1.4 s stops it and starts it afresh.
        videoController->stopAllRoutines();
        for (const Ref<Node>& node : {panelSelect, canvasSelectMode, panelCheck}) node->hide();
        if (is3DModeCheck) {
            stageMenuController->node().show();
            ChangeStageMenu(0);
        }
        buttonReturn->node().show();
        PlayBgm(true);
        videoPlayer->node().show();
        // A state of video_Init starts neither walk.
        if (videoState == VideoState::video_MirrorMaze) {
            if (is3DModeCheck) ChangeStageMenu(1);
            videoController->VideoMirrorMazeStart();
        } else if (videoState == VideoState::video_MirrorRoom) {
            if (is3DModeCheck) ChangeStageMenu(2);
            videoController->VideoMirrorRoomStart();
        }
    }
}

}  // namespace vq::app::e142001042
