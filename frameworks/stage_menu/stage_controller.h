#pragma once

#include "frameworks/stage_menu/lesson_services.h"
#include "frameworks/stage_menu/screen_helpers.h"
#include "frameworks/stage_menu/stage_menu.h"

namespace vq::app::stage_menu {

/// Plays `clip` once so that it is heard at `heard` whatever the source's volume: scaled by `heard` over that volume,
/// and not at all while the source is silent.
void playOneShotHeard(AudioSource& source, Shared<AudioClip> clip, float heard);

/// How the back key acts.
enum class BackKey {
    None,
    TogglePanel,  ///< shows or hides the quit panel, time running on
    PausePanel,   ///< as the quit button when the panel is hidden, as its no button when it is shown
    Leave,        ///< leaves at once
};

/// How the sound switch mutes.
enum class MuteRule {
    Listener,  ///< everything heard, and the music
    Sources,   ///< the narration, and the effect sources down to 0 and back to `effectsVolume`
};

/// The chores that every stage-menu lesson's main controller shares: the introduction, the stage menu, sound, music,
/// capture, the quit panel and the exit. A lesson's `MainController` derives from it, wires its own buttons in
/// `wireButtons` and tells its story in the hooks.
class StageController : public Component {
public:
    Ref<Node> canvasIntro;
    Ref<Node> canvasMain;  ///< the lesson's screens, hidden during the introduction
    Ref<Node> panelQuitConfirm;
    Ref<Button> buttonMute, buttonUnmute, buttonCapture, buttonQuit, buttonQuitYes, buttonQuitNo;
    Ref<AudioSource> audioSource;          ///< effects
    Ref<AudioSource> audioSourceBGM;       ///< music
    List<Ref<AudioSource>> effectSources;  ///< with `MuteRule::Sources`; `audioSource` if empty
    Shared<AudioClip> audioClipBGM, audioClipButton, audioClipDoorOpen, audioClipCapture;
    Ref<AudioTextController> audioTextController;
    Ref<FadeImage> fadeOutController;
    Ref<CaptureController> captureController;
    Ref<StageMenu> stageMenuController;

    float introSeconds = 2;  ///< on the intro screen before the fade
    float fadeSeconds = 1;   ///< from the start of a fade to the covered screen
    bool neverSleep = true;
    bool playsIntro = true;  ///< the introduction runs on the first frame
    bool introFades = true;  ///< the introduction ends behind the fade, `fadeSeconds` after it began
    float buttonVolume = 0.3f, doorVolume = 0.75f, captureVolume = 0.3f;
    float effectsVolume = 0.3f;
    bool buttonSoundHeard = false;  ///< the button sound is heard at `buttonVolume` whatever the source's volume
    MuteRule muteRule = MuteRule::Listener;
    BackKey backKey = BackKey::None;
    bool quitPausesTime = false;    ///< the quit panel stops time and mutes the narration
    bool pauseHoldsMusic = true;    ///< `PauseGame` pauses the music too
    bool soundSwitchClicks = true;  ///< turning the sound on plays the button sound
    bool musicInViewer = false;     ///< in the stereo viewer the music plays whichever sound button shows
    float quitDelay = 0.15f;        ///< seconds between the quit button's sound and its panel
    bool quitPausesGame = true;  ///< without `quitPausesTime`: the question pauses the sounds, and its no resumes them
    bool viewerQuitsAtOnce =
        false;  ///< in the stereo viewer, where the question could not be answered, the quit leaves

    /// Which of the two mute buttons shows tells.
    bool isSoundOn() const { return !buttonMute || buttonMute->node().activeInHierarchy(); }
    void SetSound(bool on);
    void PlayButtonSound();
    /// The click of the quit question's answers; a lesson that keeps it silent over its narration overrides it.
    virtual void PlayQuestionSound() { PlayButtonSound(); }
    void PlayDoorOpenSound();
    void PlayBgm(bool enable);
    void PauseGame();
    void ResumeGame();
    /// Shows the quit question: over the flat screen, or before the eyes in the viewer, which draws no overlay.
    void QuitProgramConfirm();
    /// The exit rule, with time running again. A lesson that always ends the application overrides it.
    virtual void QuitProgram();
    Routine StartGame();
    void Capture();
    /// A lesson with more to pause or resume overrides the two; the buttons and the back key call the override.
    virtual void OpenQuit();
    virtual void CancelQuit();
    /// The highlight has moved already.
    virtual void OnStageChanged(int StageNum) { (void)StageNum; }

protected:
    void wake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void physicsStep() override;
    void update() override;
    void onDestroy() override;

    /// Adds a click handler; `withSound` plays the button sound first.
    void onClick(Ref<Button> button, Callback<> handler, bool withSound = true);
    /// The lesson's own buttons.
    virtual void wireButtons() {}
    /// The introduction has ended: the main canvas shows.
    virtual void onIntroEnded() {}
    void readBackKey();

private:
    Routine openQuitAfterSound();
    List<Ref<AudioSource>> effects() const;

    int64_t backKeyFrame_ = -1;
    bool keptScreenOn_ = false;
    bool quitBeforeEyes_ = false;  ///< the question's overlay was made a camera's canvas for the viewer
    float listenerVolume_ = 1;     ///< the catalogue's, heard again when the lesson ends

    VQ_EXPOSE(StageController, canvasIntro, canvasMain, panelQuitConfirm, buttonMute, buttonUnmute, buttonCapture,
              buttonQuit, buttonQuitYes, buttonQuitNo, audioSource, audioSourceBGM, effectSources, audioClipBGM,
              audioClipButton, audioClipDoorOpen, audioClipCapture, audioTextController, fadeOutController,
              captureController, stageMenuController, introSeconds, fadeSeconds, neverSleep, playsIntro, introFades,
              buttonVolume, doorVolume, captureVolume, effectsVolume, buttonSoundHeard, muteRule, backKey,
              quitPausesTime, pauseHoldsMusic, soundSwitchClicks, musicInViewer, quitDelay, quitPausesGame,
              viewerQuitsAtOnce, PlayButtonSound, PlayDoorOpenSound, PlayBgm, PauseGame, ResumeGame, QuitProgramConfirm,
              QuitProgram, Capture, OpenQuit, CancelQuit)
};

/// A controller that runs its lesson as a state machine over `State`: each change stops the narration, may fade,
/// and then awaits the lesson's set-up of the new state.
template <class State>
class StageControllerOf : public StageController {
public:
    State gameState{};
    bool isGameStateLoaded = true;  ///< guards the per-frame poller

    Task<> SetGameState(State state, bool fadeEffect = true) {
        if (audioTextController) audioTextController->StopVoice();
        beforeStateChange();
        if (fadeEffect && fadeOutController) {
            fadeOutController->StartFadeAnim();
            co_await seconds(1);
            // A change asked for during the wait has entered its state by now: what that one started ends here.
            if (audioTextController) audioTextController->StopVoice();
            beforeStateChange();
        }
        leaveState();
        gameState = state;
        co_await enterState(state);
    }

protected:
    /// What a lesson stops besides the narration.
    virtual void beforeStateChange() {}
    /// What a lesson puts away of the state it leaves, while `gameState` still names that state.
    virtual void leaveState() {}
    virtual Task<> enterState(State state) = 0;
    /// Polled each frame while no poll runs; a change it makes is awaited before the next poll.
    virtual Task<> pollState() { co_return; }

    void update() override {
        StageController::update();
        if (isGameStateLoaded) pollOnce();
    }

private:
    Task<> pollOnce() {
        isGameStateLoaded = false;
        co_await pollState();
        isGameStateLoaded = true;
    }
};

}  // namespace vq::app::stage_menu
