/*
 * Runs a tour of three villages with two components that react to the same choices. MainController
 * switches the screens: it starts a fade, waits a second, then shows either the selection or the
 * chosen village's panel. VideoController runs inside a village: narration, the still picture or
 * video behind it, and the speed of the ride. A traffic button leads from step 1 to step 2, a ride
 * button plays the video, and the video's end brings MainController back to the selection. Each
 * component keeps its own gameState, and both count on the one-second wait so that their changes
 * fall together.
 */
#include "lessons/e13/e131002056/village_tour.h"

#include "shell/core/string_static_extentions.h"

namespace vq::app::e131002056 {
namespace {

constexpr StringView monorailRide = "VideoMonorailPlay.mp4", standingCultivator = "VideoCultivatorStop.mp4",
                     cultivatorRide = "VideoCultivatorPlay.mp4", fishingVillage = "VideoFishingVillage.mp4",
                     boatRide = "VideoBoatPlay.mp4";

// Replaces the whole local rotation, so any pitch or roll on the player's node goes back to zero.
void turn(const Ref<VideoPlayer>& player, float yaw) { player->node().setLocalEuler(Vec3(0, yaw, 0)); }

}  // namespace

String villageVideo(StringView file) {
    return formatText(StringStaticExtentions::NORVALE_SERVER_VIDEO(), "e131002056", String(file));
}

// The village's content.

void VideoController::wake() {
    onClick(btnMountainVillage, {this, [this] { enter(EGameState::eGAME_MountainVillage, false); }});
    onClick(btnRural, {this, [this] { enter(EGameState::eGAME_Rural, false); }});
    onClick(btnFishingVillage, {this, [this] { enter(EGameState::eGAME_FishingVillage, false); }});
    // The three step-2 routines are handed to step2, which stops the running ones first and starts
    // the new one after.
    onClick(btnTrafficMountainVillage, {this, [this] { step2(MountainVillage2()); }});
    onClick(btnTrafficRural, {this, [this] { step2(Rural2()); }});
    onClick(btnTrafficFishingVillage, {this, [this] { step2(FishingVillage2()); }});
    // No file and no angle: MountainVillage2 has already loaded the monorail video and turned it
    // to -135. The boat's video is likewise prepared by FishingVillage2, at the yaw of 0 set by
    // showVillage. The cultivator's ride needs both, as Rural2 keeps the standing video.
    onClick(btnRideMonorail, {this, [this] { ride(mountainStep2, mountainVillagePanel, {}, {}); }});
    onClick(btnRideCultivator, {this, [this] { ride(ruralStep2, ruralPanel, String(cultivatorRide), -75.f); }});
    onClick(btnRideBoat, {this, [this] { ride(fishingStep2, fishingVillagePanel, {}, {}); }});
    onClick(btnSpeedControl, {this, [this] {
                                  PlayButtonSound();
                                  setVideoSpeed();
                              }});
}

// An unset button is skipped, so the component also works where one is not assigned.
void VideoController::onClick(Ref<Button> button, Callback<> handler) {
    if (button) button->onClick.add(std::move(handler));
}

// The pair of object and method identifies the handler, so onDisable must pass the same pair to
// take it off again.
void VideoController::onEnable() { StageMenu::OnStageChanged().add({this, &VideoController::OnStageChanged}); }

void VideoController::onDisable() { StageMenu::OnStageChanged().remove({this, &VideoController::OnStageChanged}); }

void VideoController::OnStageChanged(int stage) {
    // Stages 1 to 3 are the enum's values 2 to 4: stage 2 becomes 3, eGAME_Rural. Other stages,
    // such as 0 for the selection, are ignored here.
    if (stage >= 1 && stage <= 3) enter(EGameState(stage + 1), true);
}

// A village button primes the video only for the farming and fishing villages; the stage menu for all three.
void VideoController::enter(EGameState village, bool byMenu) {
    stopAllRoutines();
    PlayDoorOpenSound();
    // Set before the routines run, because VideoPlayerSetting reads it to choose the frame to
    // hold.
    gameState = village;
    if (byMenu) run(VideoPlayerLoad());
    switch (village) {
        case EGameState::eGAME_MountainVillage: run(MountainVillage1()); break;
        case EGameState::eGAME_Rural: run(Rural1()); break;
        default: run(FishingVillage1()); break;
    }
    if (!byMenu && village != EGameState::eGAME_MountainVillage) run(VideoPlayerLoad());
}

void VideoController::StopVoice() {
    if (audioSource && audioSource->isPlaying()) audioSource->stop();
}

void VideoController::selectStep() { audioTextController->StopVoice(); }

// Plays a line and waits out its clip, so awaited lines follow one another without overlap. The
// last line of a step is played directly, since nothing has to wait for it.
Routine VideoController::say(EAUDIO_VOICE line) {
    audioTextController->PlayVoice(line);
    co_await seconds(audioTextController->VoiceLength(line));
}

Routine VideoController::MountainVillage1() {
    // The same second that MainController waits in SetGameState, so the background and the panels
    // change together during the fade.
    co_await seconds(1);
    videoPlayer->node().hide();
    Image360Space->show();
    gameState = EGameState::eGAME_MountainVillage;
    co_await say(eAUDIO_VOICE_SO_03_02_01);
    co_await say(eAUDIO_VOICE_SO_03_02_01_1);
    co_await say(eAUDIO_VOICE_SO_03_02_02);
    audioTextController->PlayVoice(eAUDIO_VOICE_SO_03_02_03);
}

// Stopping first ends step 1's narration sequence; otherwise its next line would start over step
// 2's.
void VideoController::step2(Routine routine) {
    stopAllRoutines();
    run(std::move(routine));
}

// Uses the current gameState for the speed label, so the village must already be set.
void VideoController::beginStep2() {
    resetVideoSpeed();
    PlayButtonSound();
    audioTextController->StopVoice();
    fadeOutController->StartFadeAnim();
}

Routine VideoController::MountainVillage2() {
    beginStep2();
    co_await seconds(1);
    mountainStep1->hide();
    mountainStep2->show();
    videoPlayer->node().show();
    Image360Space->hide();
    videoPlayer->setUrl(villageVideo(monorailRide));
    run(VideoPlayerLoad());
    // showVillage set the yaw to 0 on entering; the ride keeps this new angle because it is given
    // none of its own.
    turn(videoPlayer, -135);
    co_await say(eAUDIO_VOICE_SO_03_03_01);
    co_await say(eAUDIO_VOICE_SO_03_03_01_1);
    audioTextController->PlayVoice(eAUDIO_VOICE_SO_03_03_02);
}

Routine VideoController::Rural1() {
    co_await seconds(1);
    videoPlayer->node().show();
    Image360Space->hide();
    gameState = EGameState::eGAME_Rural;
    videoPlayer->setUrl(villageVideo(standingCultivator));
    run(VideoPlayerLoad());
    co_await say(eAUDIO_VOICE_SO_03_04_01);
    co_await say(eAUDIO_VOICE_SO_03_04_02);
    audioTextController->PlayVoice(eAUDIO_VOICE_SO_03_04_03);
}

Routine VideoController::Rural2() {
    beginStep2();
    co_await seconds(1);
    ruralStep1->hide();
    ruralStep2->show();
    // The standing cultivator's video stays loaded, so there is no new address to set and only the
    // hold on a still picture is repeated.
    run(VideoPlayerSetting());
    co_await say(eAUDIO_VOICE_SO_03_05_01);
    co_await say(eAUDIO_VOICE_SO_03_05_01_1);
    audioTextController->PlayVoice(eAUDIO_VOICE_SO_03_05_02);
}

Routine VideoController::FishingVillage1() {
    co_await seconds(1);
    gameState = EGameState::eGAME_FishingVillage;
    // An earlier visit may have left this true; it has to be cleared before the load, so that the
    // village's video is held at frame 31 and not at 1.
    fishingRideCheck = false;
    videoPlayer->node().show();
    Image360Space->hide();
    videoPlayer->setUrl(villageVideo(fishingVillage));
    run(VideoPlayerLoad());
    co_await say(eAUDIO_VOICE_SO_03_06_01);
    co_await say(eAUDIO_VOICE_SO_03_06_02);
    audioTextController->PlayVoice(eAUDIO_VOICE_SO_03_06_02_1);
}

Routine VideoController::FishingVillage2() {
    beginStep2();
    co_await seconds(1);
    // Set before the boat's video is loaded, so that its hold is at frame 1.
    fishingRideCheck = true;
    fishingStep1->hide();
    fishingStep2->show();
    videoPlayer->setUrl(villageVideo(boatRide));
    run(VideoPlayerLoad());
    // Entry 4 follows the selection's entry 0 and the villages' 1 to 3; with a shorter list the
    // arrow keeps the village's target.
    if (listLookTargetObj.size() > 4) arrowDirectionController->SetTargetObj(listLookTargetObj[4]);
    co_await say(eAUDIO_VOICE_SO_03_07_01);
    audioTextController->PlayVoice(eAUDIO_VOICE_SO_03_07_02);
}

// The ride's delay is not a routine of this component, so a later button does not cancel it.
Task<> VideoController::ride(Ref<Node> step, Ref<Node> panel, String url, std::optional<float> yaw) {
    const String address = url.empty() ? String() : villageVideo(url);
    stopAllRoutines();
    PlayButtonSound();
    audioTextController->StopVoice();
    fadeOutController->StartFadeAnim();
    co_await seconds(1);
    // An empty address means that step 2 has already loaded the ride's video, which then plays on
    // from its held frame.
    if (!address.empty()) videoPlayer->setUrl(address);
    videoPlayer->play();
    btnSpeedControl->node().show();
    panel->hide();
    audioTextController->StopVoice();
    if (yaw) turn(videoPlayer, *yaw);
    step->hide();
}

// Shows a video's first picture without its sound, and holds it there.
Routine VideoController::VideoPlayerLoad() {
    co_await nextFrame();
    videoPlayer->audioSource = audioSource;
    run(VideoPlayerSetting());
}

// The fishing village's own video begins dark, so it is held further in.
Routine VideoController::VideoPlayerSetting() {
    const Ref<VideoPlayer> player = videoPlayer;
    // Muted while it runs up to the held frame, and given its sound back once paused, so that the
    // ride is heard.
    player->mute = true;
    while (player->url().empty()) co_await nextFrame();
    if (!player->isPlaying()) player->play();
    const int64_t held = gameState == EGameState::eGAME_FishingVillage && !fishingRideCheck ? 31 : 1;
    // Compared with >= because the frame number may pass the wanted one between two checks. The
    // lambda holds its own reference to the player.
    co_await until([player, held] { return player->frame() >= held; });
    player->pause();
    player->mute = false;
}

// Switches between two speeds: 1 and 2 in the mountain and fishing villages, 1 and 1.3 in the
// farming one. The label names what the next press does, not the present speed: at speed 2 it
// reads "1배속" (single speed).
void VideoController::setVideoSpeed() {
    const bool fast = gameState == EGameState::eGAME_MountainVillage || gameState == EGameState::eGAME_FishingVillage;
    const bool slow = gameState == EGameState::eGAME_Rural;
    float& speed = videoPlayer->speed;
    if (fast && speed == 1) {
        speed = 2;
        txtSpeedControl->setText("1배속");
    } else if (fast && speed == 2) {
        speed = 1;
        txtSpeedControl->setText("2배속");
    } else if (slow && speed == 1) {
        speed = 1.3f;
        // The exact comparison below holds because the same float constant was stored here; with a
        // double 1.3 it would fail.
        txtSpeedControl->setText("느리게");
    } else if (slow && speed == 1.3f) {
        speed = 1;
        txtSpeedControl->setText("빠르게");
    }
}

// Must show the same labels as setVideoSpeed does at speed 1, or the first press would contradict
// the button.
void VideoController::resetVideoSpeed() {
    videoPlayer->speed = 1;
    if (gameState == EGameState::eGAME_MountainVillage || gameState == EGameState::eGAME_FishingVillage) {
        txtSpeedControl->setText("2배속");
    } else if (gameState == EGameState::eGAME_Rural) {
        txtSpeedControl->setText("빠르게");
    }
}

void VideoController::PlayButtonSound() {
    if (audioSource && audioClipButton) audioSource->playOneShot(audioClipButton, 0.3f);
}

void VideoController::PlayDoorOpenSound() {
    if (audioSource && audioClipDoorOpen) audioSource->playOneShot(audioClipDoorOpen, 0.75f);
}

// The tour.

void MainController::start() {
    StageController::start();
    if (vrModeSelect && vrModeSelect->rootUIMode3D) vrModeSelect->rootUIMode3D->hide();
    if (videoPlayer) videoPlayer->ended.add({this, &MainController::VideoPlayerEnd});
}

void MainController::wireButtons() {
    const auto wireMode = [this](Ref<Button> button, bool hmd) {
        onClick(button, {this, [this, button, hmd] {
                             // Bars a second press from choosing a mode again while the selection
                             // screen is still on its way.
                             button->interactable = false;
                             hmd ? vrModeSelect->SelectModeHMD() : vrModeSelect->SelectMode3D();
                             chooseMode(hmd);
                         }});
    };
    wireMode(button3D, false);
    wireMode(buttonHMD, true);
    onClick(buttonExit, {this, [this] { QuitProgramConfirm(); }});
    onClick(buttonMenuExit, {this, [this] { QuitProgramConfirm(); }});
    onClick(buttonCapture, {this, [this] { run(capture()); }}, false);
    onClick(buttonReturn, {this, [this] { SetGameState(EGameState::eGAME_Select); }});
    onClick(buttonMenuHome, {this, [this] { SetGameState(EGameState::eGAME_Select); }});
    for (const auto& [button, village] : {std::pair{btnMountainVillage, EGameState::eGAME_MountainVillage},
                                          std::pair{btnRural, EGameState::eGAME_Rural},
                                          std::pair{btnFishingVillage, EGameState::eGAME_FishingVillage}}) {
        onClick(button,
                {this,
                 [this, village] {
                     PlayDoorOpenSound();
                     SetGameState(village);
                 }},
                false);
    }
}

// The first selection screen of the 3D view is built before the flag is set, so it leaves the stage bar alone.
Task<> MainController::chooseMode(bool hmd) {
    co_await SetGameState(EGameState::eGAME_Select);
    is3DModeCheck = !hmd;
}

// The capture itself is the base's handler of the same button.
Routine MainController::capture() {
    buttonCapture->interactable = false;
    co_await seconds(0.3f);
    buttonCapture->interactable = true;
}

void MainController::OnStageChanged(int StageNum) {
    // Stage 0 is the selection's mark in the stage bar, not a village, and would otherwise map to
    // eGAME_Select.
    if (StageNum < 1 || StageNum > 3) return;
    PlayButtonSound();
    SetGameState(EGameState(StageNum + 1));
}

void MainController::VideoPlayerEnd(Ref<VideoPlayer>) { SetGameState(EGameState::eGAME_Select); }

void MainController::QuitProgramConfirm() {
    // In the viewer the program ends without the base's question.
    if (Stereo::enabled()) return QuitProgram();
    StageController::QuitProgramConfirm();
}

// The waits are not routines of this controller: two changes close together both set up their screens.
Task<> MainController::SetGameState(EGameState state) {
    stopAllRoutines();
    audioTextController->StopVoice();
    videoController->StopVoice();
    gameState = state;
    fadeOutController->StartFadeAnim();
    if (state == EGameState::eGAME_Select) {
        videoController->selectStep();
        co_await seconds(1);
        btnSpeedControl->node().hide();
        canvasOverlay3D->show();
        videoPlayer->node().hide();
        image360Space->hide();
        canvasSelectMode->hide();
        for (const Ref<Node>& panel : {mountainVillagePanel, ruralPanel, fishingVillagePanel}) panel->hide();
        mainPanel->show();
        // Comes after the panels are hidden and touches the stage bar in the 3D view only.
        if (is3DModeCheck) ChangeStageMenu(0);
        arrowDirectionController->SetTargetObj(listLookTargetObj[0]);
        audioTextController->PlayVoice(eAUDIO_VOICE_SO_03_01);
        co_return;
    }
    co_await seconds(1);
    // Turns the state back into a stage: eGAME_FishingVillage is 4 and gives 3. A caller passes
    // eGAME_Select or a village, as eGAME_Init has no panels.
    showVillage(int(state) - 1);
}

void MainController::showVillage(int stage) {
    // Must come before the panels are shown, because it hides all of them and the speed button.
    if (is3DModeCheck) ChangeStageMenu(stage);
    mainPanel->hide();
    const Ref<Node> panels[3][3] = {{mountainVillagePanel, mountainStep1, mountainStep2},
                                    {ruralPanel, ruralStep1, ruralStep2},
                                    {fishingVillagePanel, fishingStep1, fishingStep2}};
    // Stage counts from 1 and the table from 0: stage 2 takes row 1, the farming village. Any
    // stage outside 1 to 3 would read past the table.
    const auto& [panel, step1, step2] = panels[stage - 1];
    // A ride hides both the panel and its step 2, so a return visit has to show the panel again
    // and start from step 1.
    panel->show();
    step1->show();
    step2->hide();
    arrowDirectionController->SetTargetObj(listLookTargetObj[stage]);
    // Clears the angle left by the last ride, such as the monorail's -135; the farming village
    // starts at -70 and its ride turns to -75.
    turn(videoPlayer, stage == 2 ? -70 : 0);
}

void MainController::ChangeStageMenu(int stage) {
    stageMenuController->node().show();
    for (const Ref<Node>& node : {mountainStep1, mountainStep2, mountainVillagePanel, ruralStep1, ruralStep2,
                                  ruralPanel, fishingStep1, fishingStep2, fishingVillagePanel}) {
        node->hide();
    }
    btnSpeedControl->node().hide();
    // Stage 0 stands for the selection. A number outside 0 to 3 leaves the bar's mark as it was,
    // though the panels are hidden all the same.
    if (stage >= 0 && stage <= 3) stageMenuController->ChangeStageMenu(stage);
}

}  // namespace vq::app::e131002056
