/*
 * Runs what lessons share: the introduction, the sound switch, music, capture, the quit question
 * and the back key. Buttons are wired on waking, and the first frame may start the introduction.
 * The mute button's visibility is itself the sound state, which SetSound writes and the music and
 * quit paths read. Quitting takes one of three ways: leaving at once, stopping time, or pausing
 * the sounds after a short delay; CancelQuit undoes whichever of the last two was used.
 * Application-wide settings are put back on destruction.
 */
#include "frameworks/stage_menu/stage_controller.h"

#include "common/return_rule.h"

namespace vq::app::stage_menu {

void playOneShotHeard(AudioSource& source, Shared<AudioClip> clip, float heard) {
    // For heard 0.3 on a source at 0.5 the scale is 0.6, and 0.5 times 0.6 gives 0.3 again. The
    // volume test also keeps the division from meeting 0.
    if (clip && source.volume > 0) source.playOneShot(std::move(clip), heard / source.volume);
}

void StageController::wake() {
    // These handlers take no automatic click, because each path decides on its own sound and a
    // second one would double it.
    onClick(buttonMute, {this, [this] { SetSound(false); }}, false);
    onClick(buttonUnmute, {this, [this] { SetSound(true); }}, false);
    onClick(buttonCapture, {this, &StageController::Capture}, false);
    onClick(buttonQuit, {this, &StageController::OpenQuit}, false);
    onClick(buttonQuitYes,
            {this,
             [this] {
                 PlayQuestionSound();
                 QuitProgram();
             }},
            false);
    onClick(buttonQuitNo, {this, &StageController::CancelQuit}, false);
    wireButtons();
}

void StageController::start() {
    listenerVolume_ = AudioListener::volume;
    // Only a controller that switched the setting itself notes it, so that onDestroy does not let
    // the screen sleep when something else had kept it on.
    if (neverSleep && !Device::isScreenKeptOn()) {
        Device::keepScreenOn();
        keptScreenOn_ = true;
    }
    if (playsIntro) run(StartGame());
}

void StageController::onEnable() { StageMenu::OnStageChanged().add({this, &StageController::OnStageChanged}); }

void StageController::onDisable() { StageMenu::OnStageChanged().remove({this, &StageController::OnStageChanged}); }

// What the lesson changed for the whole application is the catalogue's again.
void StageController::onDestroy() {
    Time::setScale(1);
    if (std::exchange(keptScreenOn_, false)) Device::letScreenSleep();
    if (muteRule == MuteRule::Listener) AudioListener::volume = listenerVolume_;
}

void StageController::onClick(Ref<Button> button, Callback<> handler, bool withSound) {
    if (!button) return;
    button->onClick.add({this, [this, handler, withSound] {
                             if (withSound) PlayButtonSound();
                             handler();
                         }});
}

List<Ref<AudioSource>> StageController::effects() const {
    // Without a list of its own the lesson's single effect source stands in; with neither, the
    // result is empty and the callers' loops do nothing.
    if (!effectSources.empty()) return effectSources;
    return audioSource ? List<Ref<AudioSource>>{audioSource} : List<Ref<AudioSource>>();
}

void StageController::SetSound(bool on) {
    if (on && soundSwitchClicks) PlayButtonSound();
    if (muteRule == MuteRule::Listener) {
        AudioListener::volume = on ? 1 : 0;
    } else {
        if (audioTextController) on ? audioTextController->UnMuteVoice() : audioTextController->MuteVoice();
        for (const Ref<AudioSource>& source : effects()) source->volume = on ? effectsVolume : 0;
    }
    // The buttons change before PlayBgm is called, since it asks isSoundOn, which reads
    // buttonMute. In the other order, turning the sound on would still find it off and stop the
    // music.
    if (buttonMute) buttonMute->node().setActive(on);
    if (buttonUnmute) buttonUnmute->node().setActive(!on);
    PlayBgm(on);
}

void StageController::PlayButtonSound() {
    if (!audioSource || !audioClipButton) return;
    if (buttonSoundHeard) {
        playOneShotHeard(*audioSource, audioClipButton, buttonVolume);
    } else {
        audioSource->playOneShot(audioClipButton, buttonVolume);
    }
}

void StageController::PlayDoorOpenSound() {
    if (audioSource && audioClipDoorOpen) audioSource->playOneShot(audioClipDoorOpen, doorVolume);
}

void StageController::PlayBgm(bool enable) {
    if (!audioSourceBGM) return;
    // A request to play while the sound is off ends in the stopping branch, unless the viewer
    // exception holds.
    if (enable && (isSoundOn() || (musicInViewer && Stereo::enabled())) && audioClipBGM) {
        audioSourceBGM->setClip(audioClipBGM);
        audioSourceBGM->loop = true;
        audioSourceBGM->play();
    } else {
        audioSourceBGM->stop();
        audioSourceBGM->setClip({});
        audioSourceBGM->loop = false;
    }
}

void StageController::Capture() {
    if (audioSource && audioClipCapture) audioSource->playOneShot(audioClipCapture, captureVolume);
    if (captureController) captureController->Capture();
}

void StageController::PauseGame() {
    if (audioSourceBGM && pauseHoldsMusic) audioSourceBGM->pause();
    if (audioSource) audioSource->pause();
    if (audioTextController) audioTextController->Pause();
}

void StageController::ResumeGame() {
    if (audioSourceBGM) audioSourceBGM->unpause();
    if (audioSource) audioSource->unpause();
    if (audioTextController) audioTextController->Resume();
}

void StageController::QuitProgramConfirm() {
    if (!panelQuitConfirm) return;
    const Ref<Canvas> canvas = panelQuitConfirm->get<Canvas>();
    // Only an overlay, or a canvas this method converted earlier, is switched; one that the scene
    // set up otherwise is left as it is. Opened in the viewer, an overlay becomes a camera canvas
    // and the flag is set; opened later on the flat screen, the flag lets it in again and it
    // returns to an overlay.
    if (canvas && (canvas->mode() == CanvasMode::Overlay || quitBeforeEyes_)) {
        quitBeforeEyes_ = Stereo::isActive();
        canvas->setMode(quitBeforeEyes_ ? CanvasMode::Camera : CanvasMode::Overlay);
        if (quitBeforeEyes_) canvas->alwaysOnTop = true;
    }
    panelQuitConfirm->show();
}

void StageController::OpenQuit() {
    if (viewerQuitsAtOnce && Stereo::enabled()) {
        PlayButtonSound();
        QuitProgram();
    } else if (quitPausesTime) {
        PlayButtonSound();
        if (!isSoundOn()) {
            for (const Ref<AudioSource>& source : effects()) source->volume = 0;
        }
        if (audioTextController) audioTextController->MuteVoice();
        Time::setScale(0);
        QuitProgramConfirm();
    } else {
        run(openQuitAfterSound());
    }
}

Routine StageController::openQuitAfterSound() {
    PlayButtonSound();
    // PauseGame also pauses the effect source, so the click gets its 0.15 s by default before
    // that. The wait is in real time and does not depend on the time scale.
    co_await realSeconds(quitDelay);
    if (quitPausesGame) PauseGame();
    QuitProgramConfirm();
}

void StageController::CancelQuit() {
    if (quitPausesTime) {
        // Brings back the narration that OpenQuit muted. If the user had turned the sound off, it
        // stays muted.
        if (isSoundOn()) SetSound(true);
        Time::setScale(1);
    } else {
        PlayButtonSound();
        if (quitPausesGame) ResumeGame();
    }
    if (panelQuitConfirm) panelQuitConfirm->hide();
}

void StageController::QuitProgram() {
    // An introduction or a delayed quit question still waiting must not go on while the lesson is
    // being left.
    stopAllRoutines();
    Time::setScale(1);
    leaveLesson();
}

Routine StageController::StartGame() {
    if (canvasMain) canvasMain->hide();
    if (canvasIntro) canvasIntro->show();
    co_await seconds(introSeconds);
    if (introFades) {
        if (fadeOutController) fadeOutController->StartFadeAnim();
        // With the defaults the main canvas appears 3 s after the start: 2 on the intro screen and
        // 1 for the fade to cover the change. fadeSeconds therefore has to suit the fade's own
        // animTime.
        co_await seconds(fadeSeconds);
    }
    if (canvasMain) canvasMain->show();
    if (canvasIntro) canvasIntro->hide();
    onIntroEnded();
}

// The panel that the back key toggles comes and goes with time running, so its key is read with the physics.
void StageController::physicsStep() {
    if (backKey == BackKey::TogglePanel) readBackKey();
}

void StageController::update() {
    if (backKey != BackKey::TogglePanel) readBackKey();
}

void StageController::readBackKey() {
    if (backKey == BackKey::None || !Input::keyDown(Key::Escape)) return;
    // One frame can hold several physics steps that see the same key press, and a second reading
    // would close the panel just opened. In frame 120 the first step stores 120 and goes on; the
    // next finds 120 stored and returns.
    if (std::exchange(backKeyFrame_, Time::frame()) == Time::frame()) return;
    const bool shown = panelQuitConfirm && panelQuitConfirm->active();
    switch (backKey) {
        // This mode paused nothing when it opened the panel, so hiding it directly is enough. The
        // pausing mode below goes through CancelQuit and OpenQuit, and so through a lesson's
        // overrides.
        case BackKey::TogglePanel: shown ? panelQuitConfirm->setActive(false) : QuitProgramConfirm(); break;
        case BackKey::PausePanel: shown ? CancelQuit() : OpenQuit(); break;
        case BackKey::Leave: QuitProgram(); break;
        case BackKey::None: break;
    }
}

}  // namespace vq::app::stage_menu
