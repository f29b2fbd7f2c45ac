/*
 * Runs the lesson as a chain of states that put up their screens, narration and timers in `Enter`
 * and take them down in `Exit`. The path leads from the title through the introduction and the
 * choice to a mission, its end and, once every step is complete, the quiz and the closing menu.
 * Many steps forward hang on callbacks of camera glides, narrations and the shared timer, so from
 * MISSION_INTRO on each `Exit` stops both sound and timer. Two base classes hold what the beetle's
 * and the dragonfly's states share.
 */
#include "lessons/e13/e131001080/lesson.h"

namespace vq::app::e131001080 {

namespace {

void stopSound() { SoundManager::Instance()->StopSound(); }
// The timer is shared by the states, so this drops what is pending no matter who started it. Call
// it before the next state starts its own.
void stopTimer() { Timer::Instance()->Stop(); }

/// "*** [ State ] LAST => NAME : Enter"
void logEnterAfter(const State& state, StringView name) {
    logInfo("*** [ State ] {0} => {1} : Enter", enumName(state.Machine()->LastState()), name);
}

void logExit(StringView name) { logInfo("*** [ State ] {0} : Exit", name); }

}  // namespace

class INTRO : public State {
    void Enter() override {
        logInfo("*** [ State ] INTRO : Enter");
        main().InitMissionStep();
        models().SetActivePosHintAll(false, CS::COMPLETED_ALL);
        show(canvas().UI_Title);
        startTimer(1, [] {
            logInfo("*** [ State ] INTRO : UI_Canvas_2D.btn_Start on");
            show(canvas().btn_Start);
        });
    }
    void Exit() override {
        logExit("INTRO");
        stopSound();
        hide(canvas().UI_Title);
    }
};

class MISSION_INTRO : public State {
    bool isStart = true;

    void Enter() override {
        logInfo("*** [ State ] MISSION_INTRO : Enter");
        show(canvas().UI_MissionIntro, UIControl::Instance()->UI_VR_Global_Buttons);
        showGlobalButtons();
        // `exchange` returns the old value while it stores false. The first entry goes on to the
        // narration and from there to the choice; a later entry of the same object stops here and
        // waits with the global buttons out.
        if (!std::exchange(isStart, false)) return;
        // The change comes a second after the narration. `Exit` stops the timer, so a user who
        // leaves within that second is not pulled to the choice afterwards.
        narrate("Sound_NA_Brelka_Start", [] { startTimer(1, [] { changeState(CS::MISSION_SELECT); }); });
    }
    void Exit() override {
        logExit("MISSION_INTRO");
        stopTimer();
        stopSound();
        hide(canvas().UI_MissionIntro);
        hideGlobalButtons();
    }
};

// Entry is a chain in which each link starts in the callback of the one before: the camera
// arrives, the buttons come in, the words are shown and spoken, and then the global buttons
// appear. Since the user can leave between links, the state is checked again after each glide.
class MISSION_SELECT : public State {
    void Enter() override {
        logInfo("*** [ State ] MISSION_SELECT : Enter");
        models().SetActivePosHintAll(false, CS::COMPLETED_ALL);
        UIControl::Instance()->SetActive_Canvas2D(true);
        pointer(true);
        hide(main().SelectMissionObject);
        // A state left during these glides takes the rest of the choice with it: its buttons and words would come
        // in over the screen that follows.
        vr().MoveInsideCamera_FirstPos(1, [] {
            if (currentState() != CS::MISSION_SELECT) return;
            main().ShowSelectMissionButtons(1, [] {
                if (currentState() != CS::MISSION_SELECT) return;
                show(canvas().UI_MissionSelect);
                narrate("Sound_NA_Brelka_Select", [] {
                    showGlobalButtons();
                    startTimer(1, [] { hide(canvas().UI_MissionSelect); });
                });
            });
        });
    }
    void Exit() override {
        logExit("MISSION_SELECT");
        stopSound();
        // The choice's words go with the choice, not a second later over the screen that follows it.
        hide(canvas().UI_MissionIntro, canvas().UI_MissionSelect);
        // The choice's timer and its way out go now: stopped as its buttons' glide ends, they took the timer that
        // shows the next screen's way out, which then never came in a mission nor at the introduction.
        stopTimer();
        hideGlobalButtons();
        // A choice made by gaze has already run this glide in `chooseMission` before changing the
        // state; here it covers the other ways out. Its callback may run when the next state is
        // already active, so it touches nothing but the choice's own object.
        main().HideSelectMissionButtons(1, [] { hide(main().SelectMissionObject); });
    }
};

/// What the two mission games share; the differences are the insect's.
class MissionGame : public State {
protected:
    // The one question a derived class answers. Texts, models, sounds and camera paths are picked
    // from it, so a third insect would need more than a bool.
    virtual bool isBeetle() const = 0;

    void Enter() override {
        logEnterAfter(*this, isBeetle() ? "MISSION_B_GAME" : "MISSION_D_GAME");
        isBeetle() ? main().StartBeetleMissionStep() : main().StartDragonMissionStep();
        models().SetActivePosHintsParent(true);
        if (isBeetle()) {
            models().SetActiveBeetlePosHintAll(true);
            models().SetActiveBeetleModelAll(true);
        } else {
            models().SetActiveDragonflyPosHintAll(true);
            models().SetActiveDragonflyModelAll(true);
        }
        // The inside camera is selected first, as the move that follows is meant for it.
        vr().SwitchCamera(int(VRControl::CameraType::Inside));
        isBeetle() ? vr().MoveInsideCamera_Beetle_Mission_Start(1) : vr().MoveInsideCamera_Dragon_Mission_Start(1);
        if (isBeetle()) show(lobby().BeetleMenu);
        // This has to start after the previous state's `Exit`, whose `stopTimer` would otherwise
        // drop it and leave the mission without its global buttons.
        startTimer(1, [] { showGlobalButtons(); });
        // The pointer comes back in the narration's callback. For a game left before that,
        // MISSION_SELECT turns it on itself.
        pointer(false);
        narrate(isBeetle() ? "Sound_NA_Brelka_Beetle_Start_First" : "Sound_NA_Brelka_Dragonfly_Start_First",
                [] { pointer(true); });
    }
    void Exit() override {
        // Taken from the class and not from `currentState()`, so it holds whether or not the
        // machine has already moved on.
        const ContentStates self = isBeetle() ? CS::MISSION_B_GAME : CS::MISSION_D_GAME;
        logExit(enumName(self));
        stopSound();
        // Just the hints go here; the models that `Enter` switched on are left alone.
        isBeetle() ? models().SetActiveBeetlePosHintAll(false) : models().SetActiveDragonflyPosHintAll(false);
        // The adult beetle's words, shown at its place, go with the game that it was found in.
        hide(lobby().BeetleMenu, canvas().UI_MissionDes_B_Adult);
        // So do the words that the dragonfly was all observed, which stood on at the pond in the beetle's mission.
        if (!isBeetle()) lobby().SetActive_D_Mission_End(false);
        lobby().SetActive_WayUp(false);
        stopTimer();
        hideGlobalButtons();
        canvas().SetActiveMissionResult(self, false);
        canvas().SetActiveMissionResult_Small(self, false);
    }
};

class MISSION_B_GAME : public MissionGame {
    bool isBeetle() const override { return true; }
};

class MISSION_D_GAME : public MissionGame {
    bool isBeetle() const override { return false; }
};

/// The banner of a finished mission, then the quiz or the menu of what to do next.
class MissionEnd : public State {
protected:
    virtual bool isBeetle() const = 0;
    Ref<Node> banner() const { return isBeetle() ? canvas().UI_MissionResult_B_End : canvas().UI_MissionResult_D_End; }
    Ref<Node> menu() const { return isBeetle() ? lobby().MissionEnd_Beetle_Menu : lobby().MissionEnd_Dragon_Menu; }

    void Enter() override {
        logEnterAfter(*this, isBeetle() ? "MISSION_B_END" : "MISSION_D_END");
        pointer(false);
        show(banner());
        if (!isBeetle()) hideGlobalButtons();
        // The callback uses `this` to find the banner and the menu, so the state object has to
        // live at least as long as the narration.
        narrate(isBeetle() ? "Sound_NA_Brelka_Beetle_End" : "Sound_NA_Brelka_Dragonfly_End", [this] {
            hide(banner());
            pointer(true);
            // The steps of both insects count. After the first finished mission the menu offers
            // what to do next; the mission that closes the last open step leads to the quiz.
            main().IsCompletedMissionStepAll() ? changeState(CS::MISSION_QUEEZE_Q) : show(menu());
        });
    }
    void Exit() override {
        logExit(isBeetle() ? "MISSION_B_END" : "MISSION_D_END");
        hide(menu());
        stopTimer();
        stopSound();
    }
};

class MISSION_B_END : public MissionEnd {
    bool isBeetle() const override { return true; }
};

class MISSION_D_END : public MissionEnd {
    bool isBeetle() const override { return false; }
};

// The choice's cards come in and leave again before the quiz object is shown, and the pointer
// returns once the question has been spoken. The answers are handled in
// `UI_VR_Lobby::OnGazeButtonClicked`: the pupa leads to MISSION_QUEEZE_A, the others ask for
// another try.
class MISSION_QUEEZE_Q : public State {
    void Enter() override {
        logEnterAfter(*this, "MISSION_QUEEZE_Q");
        pointer(false);
        vr().MoveInsideCamera_FirstPos(1, [] {
            main().ShowSelectMissionButtons(1, [] {
                showGlobalButtons();
                main().HideSelectMissionButtons(1, [] {
                    hide(main().SelectMissionObject);
                    show(lobby().MissionQueeze);
                    narrate("Sound_NA_Brelka_End_Queeze_Q", [] { pointer(true); });
                });
            });
        });
    }
    void Exit() override {
        logExit("MISSION_QUEEZE_Q");
        stopSound();
        stopTimer();
        hide(main().SelectMissionObject, lobby().MissionQueeze, canvas().UI_Queeze_A);
        hideGlobalButtons();
    }
};

class MISSION_QUEEZE_A : public State {
    void Enter() override {
        logEnterAfter(*this, "MISSION_QUEEZE_A");
        models().SetActivePosHintAll(false, CS::COMPLETED_ALL);
        pointer(false);
        hide(main().SelectMissionObject, lobby().MissionQueeze);
        show(canvas().UI_Queeze_A);
        // Counted from entry, the narration starts at 0.5 seconds, the picture starts flipping at
        // 0.5 + 2 = 2.5 and stops at 2.5 + 5 = 7.5. The state itself ends one second after the
        // narration, independently of the flipping.
        startTimer(0.5f, [] {
            startTimer(2, [] {
                UI_QueezeCtrl::Instance()->StartPlay();
                startTimer(5, [] { UI_QueezeCtrl::Instance()->StopPlay(); });
            });
            narrate("Sound_NA_Brelka_End_Queeze_A", [] { startTimer(1, [] { changeState(CS::COMPLETED_ALL); }); });
        });
    }
    void Exit() override {
        logExit("MISSION_QUEEZE_A");
        stopSound();
        stopTimer();
        hide(canvas().UI_Queeze_A);
        hideGlobalButtons();
    }
};

// Nothing here moves on by itself: no timer or narration leads to another state, so this one lasts
// until something outside changes it.
class COMPLETED_ALL : public State {
    void Enter() override {
        logEnterAfter(*this, "COMPLETED_ALL");
        hideGlobalButtons();
        pointer(true);
        vr().MoveInsideCamera_FirstPos(1, [] { show(lobby().MissionEndAll_Menu); });
    }
    void Exit() override {
        logExit("COMPLETED_ALL");
        hide(lobby().MissionEndAll_Menu);
        stopSound();
        stopTimer();
    }
};

// Each concrete state class above is named here, while the two shared bases are left out. A new
// state needs its entry too.
VQ_STATES(INTRO, MISSION_INTRO, MISSION_SELECT, MISSION_B_GAME, MISSION_B_END, MISSION_D_GAME, MISSION_D_END,
          MISSION_QUEEZE_Q, MISSION_QUEEZE_A, COMPLETED_ALL)

}  // namespace vq::app::e131001080
