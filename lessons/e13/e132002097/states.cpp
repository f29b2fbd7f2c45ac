/*
 * Runs the lesson as eight states, from the title through the entry story and the lobby to four
 * activities and the ending. Each Enter starts a chain of clouds, camera moves, narrations or
 * timers in which the callback of one step starts the next, and each Exit stops the sound and
 * hides what the state had put up. The states share the scene through animations(), vr(), lobby()
 * and canvas(), so whatever one leaves behind is what the next one finds.
 */
#include "lessons/e13/e132002097/lesson.h"

namespace vq::app::e132002097 {

namespace {

void stopSound() { SoundManager::Instance()->StopSound(); }
void stopTimer() { Timer::Instance()->Stop(); }
void logStep(ContentStates state, StringView step) { logInfo("*** [ {0} ] {1}", enumName(state), step); }
/// A step of a state's sequence that is dropped once the pupil has left that state, by the home button or a mode
/// button that the title left shown: the camera's flights, the clouds and the narration run on, and their ends came
/// in the next state.
Callback<> whileHere(Callback<> then) { return whileInState<ContentStates>(then); }

}  // namespace

class INTRO : public State {
    void Enter() override {
        logStep(CS::INTRO, "Enter");
        // Nothing is chosen by gaze before the mode: the pointer stood on the mode screen's words at its middle.
        pointer(false);
        animations().PlayHideClouds(1);
        show(canvas().UI_Title);
        startTimer(1, [] { show(canvas().btn_Start); });
    }
    void Exit() override {
        logStep(CS::INTRO, "Exit");
        stopSound();
        hide(canvas().UI_Title);
    }
};

class ENTRY : public State {
    void Enter() override {
        logStep(CS::ENTRY, "Enter");
        pointer(true);
        animations().Prepare_ENTRY();
        vr().SwitchCameraForContents(CS::ENTRY);
        hide(lobby().Btn_Exit_Entry);
        // The story runs from here as nested callbacks: a 2-second flight, a 1-second pause, the
        // balloon with the mother, then the father with entry5. With a 6-second entry5 clip the
        // lobby follows 6 + 2 = 8 seconds after that narration starts. The exit button appears at
        // the end of the flight, so the story can be left from then on.
        vr().MoveCurrentCamera(
            CamPosGroup::Instance()->ENTRY_CLOSE_UP->position(), 2, whileHere([] {
                switchOffStereo();
                show(lobby().Btn_Exit_Entry);
                startTimer(1, whileHere([] {
                               const Ref<SpeechsBallonCtrl> balloon = animations().SpeechsBallonCtrl;
                               show(balloon);
                               animations().PlayEntryMotherAnimation();
                               balloon->PlayAnimation(whileHere([balloon] {
                                   hide(balloon);
                                   startTimer(0.01f, whileHere([] {
                                                  animations().PlayEntryFatherAnimation();
                                                  narrate("entry5");
                                                  const float length = SoundManager::Instance()->GetClipTime(
                                                      "entry5", SoundManager::Sound_Type::Narration);
                                                  startTimer(length + 2, whileHere([] {
                                                                 changeState(CS::LOBBY);
                                                                 // Not wrapped in whileHere, since this step is meant
                                                                 // for the time after ENTRY: it resets the entry
                                                                 // scene half a second after the change to LOBBY.
                                                                 startTimer(0.5f, [] { animations().Reset_ENTRY(); });
                                                             }));
                                              }));
                               }));
                           }));
            }));
    }
    void Exit() override {
        logStep(CS::ENTRY, "Exit");
        stopSound();
        hide(lobby().Btn_Exit_Entry);
        // Left early by the home button, the dwelling closes its balloon, or the lobby would show it half told.
        if (const Ref<SpeechsBallonCtrl> balloon = animations().SpeechsBallonCtrl) {
            balloon->Reset();
            hide(balloon);
        }
        lobby().HideDoguDlgAndGlobalButtons();
    }
};

class LOBBY : public State {
    void Enter() override {
        logStep(CS::LOBBY, "Enter");
        // Read on entry and captured by value, because the callbacks below run seconds later and
        // still need the state the pupil came from.
        const ContentStates last = Machine()->LastState();
        pointer(false);
        lobby().HideLobbyButtons();
        lobby().HideDoguDlgAndGlobalButtons();
        hide(lobby().Btn_Exit_Lobby);
        vr().CurrentCameraMoveToContentsPosition(
            CS::LOBBY, 2, whileHere([last] {
                if (last == CS::ENDING) animations().Reset_ENDING();
                // Tested for null, as a state such as INTRO has no curtain in the lobby's map.
                if (const Ref<CloudAniCtrl> curtain = lobby().GetCloudAniCtrl(last)) curtain->PlayShowAndHideCloud();
                const Ref<CloudAniCtrl> own = lobby().GetCloudAniCtrl(CS::LOBBY);
                // Without a curtain of its own the lobby shows its buttons and resets the camera
                // at once, instead of from the two cloud callbacks below.
                if (!own) {
                    lobby().ShowLobbyButtons();
                    vr().ResetCamRigPosAll();
                    vr().SwitchCamera(int(CS::LOBBY));
                    return;
                }
                // The first callback resets the rigs and then switches the camera; the second
                // opens the lobby for use. The pointer stays off through both, so no button can be
                // picked before the greeting below has been dealt with.
                own->PlayShowAndHideCloud(
                    whileHere([] {
                        vr().ResetCamRigPosAll();
                        vr().SwitchCamera(int(CS::LOBBY));
                        pointer(false);
                        show(lobby().Btn_Exit_Lobby);
                    }),
                    whileHere([last] {
                        click();
                        lobby().ShowLobbyButtons();
                        switchOffStereo();
                        // Coming from ENTRY or ENDING plays lobby1. Coming back from GRINDING with
                        // cooking open but not yet done plays cooking_enable. Otherwise, for
                        // example after a completed COOKING, nothing is narrated and the pointer
                        // comes on directly; in the other two cases it is left to the narration's
                        // callback.
                        startTimer(0.5f, [last] {
                            const auto showPointer = [] { pointer(true); };
                            if (last == CS::ENDING || last == CS::ENTRY) return narrate("lobby1", showPointer);
                            if (main().IsEnableCooking() && !main().IsCompletedContentState(CS::COOKING)) {
                                return narrate("cooking_enable", showPointer);
                            }
                            showPointer();
                        });
                    }));
            }));
    }
    void Exit() override {
        logStep(CS::LOBBY, "Exit");
        hide(lobby().Btn_Exit_Lobby);
        stopTimer();
        stopSound();
        lobby().HideLobbyButtons();
        lobby().HideDoguDlgAndGlobalButtons();
        // Resets the curtains of all states, not just the lobby's, because Enter may also have
        // started the one of the state before.
        lobby().ResetClouds();
    }
};

/// What the four activities share; the table of each is its own.
class Activity : public State {
protected:
    // Used for the log, the curtain, the camera and the dialog, so it has to return the state that
    // the class stands for; a different value would open another activity's page.
    virtual ContentStates self() const = 0;
    virtual const char* firstNarration() const = 0;
    virtual Ref<Node> exitButton() const = 0;
    // Runs in the first cloud callback, right after the camera switch, and is the place to bring
    // the scene back to its beginning. beforeEnter runs ahead of the clouds, and afterExit comes
    // last in Exit.
    virtual void resetBehindClouds() {}
    virtual void beforeEnter() {}
    virtual void afterExit() {}

    void Enter() override {
        logStep(self(), "Enter");
        beforeEnter();
        pointer(false);
        // Takes two curtains, that of the state being left and that of this one. The first
        // callback changes camera and scene; the second starts the narration, and the dialog
        // follows half a second after it.
        CloudAniCtrl::PlayEnterContentsClouds(
            lobby().GetCloudAniCtrl(Machine()->LastState()), lobby().GetCloudAniCtrl(self()), whileHere([this] {
                vr().SwitchCameraForContents(self());
                resetBehindClouds();
            }),
            whileHere([this] {
                narrate(firstNarration(), whileHere([this] {
                            startTimer(0.5f, whileHere([this] {
                                           click();
                                           // The pointer was switched off at the start of Enter
                                           // and comes back together with the dialog, so nothing
                                           // is chosen by gaze during the introduction.
                                           pointer(true);
                                           lobby().ShowDoguDlgAndGlobalButtons(self());
                                           show(exitButton());
                                       }));
                        }));
            }));
    }
    void Exit() override {
        logStep(self(), "Exit");
        stopSound();
        stopTimer();
        hide(exitButton());
        lobby().HideDoguDlgAndGlobalButtons();
        lobby().HidePosArrows();
        afterExit();
    }
};

// BoarExtraGroup is hidden for as long as the hunt is the current state: beforeEnter takes it away
// ahead of the clouds and afterExit brings it back however the state is left.
class HUNTING : public Activity {
    ContentStates self() const override { return CS::HUNTING; }
    const char* firstNarration() const override { return "hunting1"; }
    Ref<Node> exitButton() const override { return lobby().Btn_Exit_Hunting; }
    void resetBehindClouds() override { animations().Reset_HUNTING(); }
    void beforeEnter() override { hide(animations().BoarExtraGroup); }
    void afterExit() override { show(animations().BoarExtraGroup); }
};

// Has no hooks of its own. Exit_FISHING is called by the lobby's gobefore button, so other ways
// out of this state do not pass through it here.
class FISHING : public Activity {
    ContentStates self() const override { return CS::FISHING; }
    const char* firstNarration() const override { return "fishing1"; }
    Ref<Node> exitButton() const override { return lobby().Btn_Exit_Fishing; }
};

class GRINDING : public Activity {
    ContentStates self() const override { return CS::GRINDING; }
    const char* firstNarration() const override { return "grinding1"; }
    Ref<Node> exitButton() const override { return lobby().Btn_Exit_Grinding; }
};

// The scene is reset on the way in, and Exit_COOKING runs on each way out because it hangs on
// afterExit.
class COOKING : public Activity {
    ContentStates self() const override { return CS::COOKING; }
    const char* firstNarration() const override { return "cooking1"; }
    Ref<Node> exitButton() const override { return lobby().Btn_Exit_Cooking; }
    void resetBehindClouds() override { animations().Reset_COOKING(); }
    void afterExit() override { animations().Exit_COOKING(); }
};

class ENDING : public State {
    void Enter() override {
        logStep(CS::ENDING, "Enter");
        // The rigs go back to their origins before the clouds start, and again in Exit, so that
        // the close-up flight below leaves no offset for the state that follows.
        vr().ResetCamRigPosAll();
        CloudAniCtrl::PlayEnterContentsClouds(
            lobby().GetCloudAniCtrl(Machine()->LastState()), lobby().GetCloudAniCtrl(CS::ENDING), whileHere([] {
                animations().Prepare_ENDING();
                vr().SwitchCameraForContents(CS::ENDING);
            }),
            whileHere([] {
                // After the 2-second flight and a 1-second pause, father, mother and father speak
                // in turn, and the two popup buttons come last. Both are handled by
                // OnGazeGlobalButtonClicked in the lobby.
                vr().MoveCurrentCamera(
                    CamPosGroup::Instance()->ENDING_CLOSE_UP->position(), 2, whileHere([] {
                        startTimer(1, whileHere([] {
                                       animations().PlayEndingFatherAnimation();
                                       narrate("ending1");
                                       // A fixed 3 seconds, not the length of ending1: a longer or
                                       // shorter clip does not shift the mother's entrance. The
                                       // two later steps wait for the callback of their narration
                                       // instead.
                                       startTimer(3, whileHere([] {
                                                      animations().StopEndingFatherAnimation();
                                                      animations().PlayEndingMotherAnimation();
                                                      narrate("ending2", whileHere([] {
                                                                  animations().PlayEndingFatherAnimation();
                                                                  narrate("ending3", whileHere([] {
                                                                              click();
                                                                              show(lobby().ENDING_Popup_BtnExit,
                                                                                   lobby().ENDING_Popup_BtnTryAgain);
                                                                          }));
                                                              }));
                                                  }));
                                   }));
                    }));
            }));
    }
    void Exit() override {
        logStep(CS::ENDING, "Exit");
        stopSound();
        stopTimer();
        lobby().HideDoguDlgAndGlobalButtons();
        vr().ResetCamRigPosAll();
        hide(lobby().ENDING_Popup_BtnExit, lobby().ENDING_Popup_BtnTryAgain);
    }
};

// Names the eight concrete states. Activity is left out, being abstract: self, firstNarration and
// exitButton have no body there.
VQ_STATES(INTRO, ENTRY, LOBBY, HUNTING, FISHING, GRINDING, COOKING, ENDING)

}  // namespace vq::app::e132002097
