/*
 * Runs the lesson as a set of states. Buttons and the stage bar request a state through
 * SetGameState, and enterState then closes the three culture activities and opens what the new
 * state needs. The quit question lies across this: ask freezes time, sounds and videos, and
 * CancelQuit releases them without changing the state. The free functions at the top are small
 * helpers for button tints, one-shot sounds and video players.
 */
#include "lessons/e14/e141002061/village_culture.h"

#include "shell/core/string_static_extentions.h"

namespace vq::app::e141002061 {

// The server string serves as a format pattern, filled with the lesson id and then the path, so a
// file "a.mp4" is passed as "Video/a.mp4".
String cultureVideo(StringView file) {
    return formatText(StringStaticExtentions::NORVALE_SERVER(), "e141002061", "Video/" + String(file));
}

void playEffect(const Ref<AudioSource>& source, const Shared<AudioClip>& clip) {
    if (source) playOneShotHeard(*source, clip, 0.3f);
}

// White goes first because `btn` is normally one of `buttons`; the other order would wipe its
// black again. A null `btn` leaves the whole group white, and a button without an image is
// skipped.
void markChoice(std::initializer_list<Ref<Button>> buttons, const Ref<Button>& btn) {
    for (const Ref<Button>& button : buttons) {
        if (const Ref<Image> image = button ? button->node().get<Image>() : Ref<Image>()) image->color = Color::white;
    }
    if (const Ref<Image> image = btn ? btn->node().get<Image>() : Ref<Image>()) image->color = Color::black;
}

void toggleVideo(const Ref<VideoPlayer>& video) {
    if (!video) return;
    video->isPlaying() ? video->pause() : video->play();
}

void stopVideo(const Ref<VideoPlayer>& video) {
    if (video && video->isPlaying()) video->stop();
}

// An index outside the list skips setUrl, so play runs with the address the player already has:
// with three addresses, 0 to 2 choose one and 3 changes nothing.
void playVideo(const Ref<VideoPlayer>& video, const List<String>& addresses, int index) {
    stopVideo(video);
    video->node().show();
    if (index >= 0 && index < addresses.size()) video->setUrl(addresses[index]);
    video->play();
}

// The lesson.

void MainController::start() {
    buttonMute->node().show();
    buttonUnmute->node().hide();
    SetGameState(eGAME_INIT, false);
    StageController::start();
}

void MainController::onIntroEnded() {
    if (vrModeSelect->rootUIModeSelectAnd3D) vrModeSelect->rootUIModeSelectAnd3D->show();
}

// The back key asks, as the quit button does but without its click; while the question shows it is not heard.
void MainController::update() {
    StageControllerOf<int>::update();
    if (Input::keyDown(Key::Escape)) ask(false);
}

void MainController::clickUnlessNarrating() {
    if (!voice().IsPlayEnd()) PlayButtonSound();
}

// Only the videos that play are paused under the question, and only those play again after it.
void MainController::toggleVideos() {
    // The direction is read from the panel, so both callers must run this before the panel
    // changes: ask before QuitProgramConfirm, CancelQuit before hide. Were the panel hidden first,
    // the flags would be taken anew from paused videos, all come out false, and nothing would play
    // again.
    const bool opening = !panelQuitConfirm->active();
    for (auto [video, paused] : {std::pair{menuPansoriController->pansoriVideo, &pausedByQuestion_[0]},
                                 std::pair{menuByeolshinGutController->videoPlayerByeolshinGut, &pausedByQuestion_[1]},
                                 std::pair{menuMangGeonJangController->mangGeonJangVideo, &pausedByQuestion_[2]}}) {
        // Sampled only on opening. If just the pansori video plays, the flags become true, false,
        // false, and closing toggles that one alone. A null video counts as not playing.
        if (opening) *paused = video && video->isPlaying();
        if (!*paused) continue;
        if (video == menuPansoriController->pansoriVideo) menuPansoriController->VideoPauseAndStart();
        if (video == menuByeolshinGutController->videoPlayerByeolshinGut) {
            menuByeolshinGutController->VideoPauseAndStart();
        }
        if (video == menuMangGeonJangController->mangGeonJangVideo) menuMangGeonJangController->VideoPauseAndStart();
        if (!opening) *paused = false;
    }
}

void MainController::ask(bool click) {
    // A repeated request must stop here, since toggleVideos would take the visible panel for a
    // closing one and start the videos under the question.
    if (panelQuitConfirm->active()) return;
    if (click) clickUnlessNarrating();
    Time::setScale(0);
    for (const Ref<AudioSource>& source : audioSourceAll) source->pause();
    toggleVideos();
    QuitProgramConfirm();
}

void MainController::CancelQuit() {
    clickUnlessNarrating();
    Time::setScale(1);
    for (const Ref<AudioSource>& source : audioSourceAll) source->unpause();
    toggleVideos();
    panelQuitConfirm->hide();
}

void MainController::wireButtons() {
    // The music that the cultures stopped stays off when the sound comes back.
    onClick(buttonUnmute,
            {this,
             [this] {
                 if (musicStopped_) PlayBgm(false);
             }},
            false);
    onClick(button3D, {this, [this] { chooseMode(false); }}, false);
    onClick(buttonHMD, {this, [this] { chooseMode(true); }}, false);
    for (const Ref<Button>& home : {buttonHome, buttonMenuHome}) {
        onClick(home, {this, [this] { SetGameState(eSELECT_MENU); }});
    }
    onClick(buttonMenuSelectMenu, {this, [this] {
                                       voice().AudioStop();
                                       SetGameState(eSELECT_MENU);
                                   }});
    onClick(buttonMenuExit, {this, &MainController::QuitProgram});
    onClick(buttonCapture, {this, [this] { run(captureGuard()); }}, false);
    onClick(buttonSelectPansori, {this, [this] { selectCulture(buttonSelectPansori, ePANSORI_INIT); }}, false);
    onClick(buttonSelectByeolshinGut, {this, [this] { selectCulture(buttonSelectByeolshinGut, eBYEOLSHIN_INIT); }},
            false);
    onClick(buttonSelectMangGeonJang, {this, [this] { selectCulture(buttonSelectMangGeonJang, eMANGGEONJANG_INIT); }},
            false);
}

// The base's handler of the same button plays the shutter and takes the screen.
Routine MainController::captureGuard() {
    // Off for 0.3 s after a press, so that quick presses do not pile up captures.
    buttonCapture->interactable = false;
    co_await realSeconds(0.3f);
    buttonCapture->interactable = true;
}

Task<> MainController::chooseMode(bool hmd) {
    const Ref<Button> button = hmd ? buttonHMD : button3D;
    PlayButtonSound();
    button->interactable = false;
    canvasSelectMode->hide();
    if (hmd) {
        vrModeSelect->SelectModeHMD();
        stageMenuController->node().hide();
        fadeOutController->StartFadeAnim();
    } else {
        vrModeSelect->SelectMode3D();
        // The bar's visibility is settled before the state change, because highlight looks at it
        // when the menu state is entered.
        stageMenuController->node().show();
    }
    co_await SetGameState(eSELECT_MENU);
    button->interactable = true;
}

// `button` is taken by value so that the coroutine holds its own Ref across the co_await. It stays
// disabled until the state change is done, which keeps a second press from requesting it twice.
Task<> MainController::selectCulture(Ref<Button> button, EGameState state) {
    button->setEnabled(false);
    PlayDoorOpenSound();
    co_await SetGameState(state);
    button->setEnabled(true);
}

// Steps 1 to 3 open the cultures in the same numbering that highlight uses; another number, such
// as 0 for the menu, changes nothing.
void MainController::OnStageChanged(int StepNum) {
    if (StepNum == 1) SetGameState(ePANSORI_INIT);
    if (StepNum == 2) SetGameState(eBYEOLSHIN_INIT);
    if (StepNum == 3) SetGameState(eMANGGEONJANG_INIT);
}

// Ends the narration and this controller's routines, so that neither runs on into the next state.
void MainController::beforeStateChange() {
    voice().AudioStop();
    stopAllRoutines();
}

// Used by the start and menu states only; entering a culture leaves the player's position alone.
void MainController::resetPlayer() {
    player->setPosition(Vec3(0, 1.7f, -1));
    player->setRotation(Quat());
}

void MainController::musicOff() {
    PlayBgm(false);
    // Never set back to false, so after the first culture the unmute button keeps the music off in
    // the menu too.
    musicStopped_ = true;
}

void MainController::highlight(int stage) {
    // Choosing the HMD hides the bar, and the highlight is then skipped.
    if (stageMenuController->node().active()) stageMenuController->ChangeStageMenu(stage);
}

Task<> MainController::enterState(int state) {
    // All three are closed whatever the state, even the one about to open, so entering a culture
    // again starts it afresh. This has to come before the switch, or it would close what was just
    // shown.
    menuPansoriController->PanSoriDisable();
    menuMangGeonJangController->MangGeonJangDisable();
    menuByeolshinGutController->ByeolshinGutDisable();
    switch (state) {
        case eGAME_INIT:
            stageMenuController->node().hide();
            canvasSelectMode->show();
            panelSelectMenu->hide();
            buttonMenuSelectMenu->node().hide();
            resetPlayer();
            arrowDirectionController->SetTargetObj({});
            break;
        case eSELECT_MENU:
            canvasSelectMode->hide();
            panelSelectMenu->show();
            buttonMenuSelectMenu->node().hide();
            highlight(0);
            voice().AudioNowPlay(AudioTextController::e10_03_01);
            voice().AudioPlayListAdd(AudioTextController::e10_03_01_1);
            resetPlayer();
            // eSELECT_MENU is 0 in EArrowTargetRect, so one entry in the list is enough; with an
            // empty list the arrow keeps its target.
            if (!listLookTargetRect.empty()) {
                arrowDirectionController->SetTargetRect(listLookTargetRect[int(EArrowTargetRect::eSELECT_MENU)]);
            }
            break;
        case ePANSORI_INIT:
            musicOff();
            highlight(1);
            panelSelectMenu->hide();
            menuPansoriController->ShowPansori();
            break;
        case eBYEOLSHIN_INIT:
            musicOff();
            panelSelectMenu->hide();
            menuByeolshinGutController->ShowByeolshinGut();
            highlight(2);
            break;
        case eMANGGEONJANG_INIT:
            musicOff();
            highlight(3);
            panelSelectMenu->hide();
            menuMangGeonJangController->ShowMangGeanJang();
            buttonMenuSelectMenu->node().hide();
            break;
        default: break;
    }
    // Nothing above awaits, so this statement is what makes the function a coroutine that can
    // return a Task.
    co_return;
}

}  // namespace vq::app::e141002061
