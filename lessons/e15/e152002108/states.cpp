/*
 * Runs the lesson as a chain of states over the shared Models and UI_Canvas singletons. Enter
 * methods set up what is on screen and start a narration; the callback given to narrate then shows
 * the next button, shows the puzzle pieces or changes state itself. Button handlers in UI_Canvas
 * make the other state changes seen here. Exit methods undo what must not carry over, so a new
 * state should clear up after itself in the same way.
 */
#include "lessons/e15/e152002108/ui_canvas.h"

namespace vq::app::e152002108 {

using State = state_machine::Quorra::StateBase<ContentStates>;

namespace {

void stopSound() { SoundManager::Instance()->StopSound(); }

/// Shows a figure group and starts its clip, then the next group three seconds later. The delays are its own, so
/// that the touch chain's timer cannot take them over.
void reveal(int step) {
    // Pairs the member functions of one group, so that reveal can treat the groups alike and a
    // step can name several of them.
    struct Group {
        void (Models::*setActive)(bool);
        void (Models::*start)(const String&);
    };
    struct Reveal {
        List<Group> groups;
        const char* clip;
    };
    static const Group g1{&Models::SetActive_Wrestling_01, &Models::Wrestling_01_Start_Animation},
        g2{&Models::SetActive_Wrestling_02, &Models::Wrestling_02_Start_Animation},
        g3{&Models::SetActive_Wrestling_03, &Models::Wrestling_03_Start_Animation},
        g4{&Models::SetActive_Wrestling_04, &Models::Wrestling_04_Start_Animation},
        g5{&Models::SetActive_Wrestling_05, &Models::Wrestling_05_Start_Animation},
        g6{&Models::SetActive_Wrestling_06, &Models::Wrestling_06_Start_Animation};
    // The order of the entries is the order of appearance: group 3, then 5, 2 and 1, and last 4
    // and 6 together, sharing one clip name.
    static const Reveal steps[] = {{{g3}, "03_Action.001"},
                                   {{g5}, "05_Act"},
                                   {{g2}, "02_BoneAction"},
                                   {{g1}, "01_BoneAction"},
                                   {{g4, g6}, "04_BoneAction"}};
    Models& map = models();
    for (const Group& group : steps[step].groups) {
        (map.*group.setActive)(true);
        (map.*group.start)(steps[step].clip);
    }
    // With step 0 at the start, group 5 follows after 3 seconds, group 2 after 6, group 1 after 9,
    // and groups 4 and 6 after 12. At step 4 the test 5 < 5 fails and the chain ends.
    if (step + 1 < int(std::size(steps))) tween::after(3, [step] { reveal(step + 1); });
}

}  // namespace

class INTRO : public IntroState<ContentStates> {};

class MARKER : public MarkerState<ContentStates::WRESTLING_START> {
    String narration() const override { return "Sound_NA_Marker"; }
    void Enter() override {
        MarkerState::Enter();
        ui().SetDefaultButton(false);
    }
    void Exit() override {
        MarkerState::Exit();
        ImageTrackControl::Instance()->StopTacking();
        stopSound();
    }
    void OnMarkerTracked(String name) override {
        // Other tracked images are dropped here, so only the wrestling picture reaches the base
        // class; the lost event is filtered the same way to keep the two in step.
        if (name == "Wrestling") MarkerState::OnMarkerTracked(name);
    }
    void OnMarkerTLost(String name) override {
        if (name == "Wrestling") MarkerState::OnMarkerTLost(name);
    }
};

class WRESTLING_START : public State {
    void Enter() override {
        logInfo("*** WRESTLING_START ");
        show(ui().UI_Menu, models().Wrestling_Group);
        // The start button stays hidden until the callback below shows it, although the menu is
        // already up.
        ui().Btn_Wrestling_Start->node().hide();
        ui().SetDefaultButton(true);
        models().SetActive_Wrestling(false);
        narrate("Sound_NA_Wrestling1", [] { ui().Btn_Wrestling_Start->node().show(); });
    }
    void Exit() override { hide(ui().UI_Menu, ui().Btn_Wrestling_Start); }
};

class WRESTLING_SHOW_IMAGE : public State {
    void Enter() override {
        logInfo("*** WRESTLING_SHOW_IMAGE ");
        // The callback, not the last step of reveal, decides when the explanation begins. Both run
        // side by side.
        narrate("Sound_NA_Wrestling2", [] { changeState(ContentStates::WRESTLING_EXPLANATION); });
        reveal(0);
    }
    // Stops the clips of the six groups that reveal started, but leaves the figures visible for
    // the explanation and its touch chain.
    void Exit() override {
        Models& map = models();
        map.Wrestling_01_Stop_Animation();
        map.Wrestling_02_Stop_Animation();
        map.Wrestling_03_Stop_Animation();
        map.Wrestling_04_Stop_Animation();
        map.Wrestling_05_Stop_Animation();
        map.Wrestling_06_Stop_Animation();
    }
};

class WRESTLING_EXPLANATION : public State {
    void Enter() override {
        logInfo("*** WRESTLING_EXPLANATION ");
        narrate("Sound_NA_Wrestling3", [] { ui().Btn_Explanation_Start->node().show(); });
    }
    void Exit() override { ui().Btn_Explanation_Start->node().hide(); }
};

class WRESTLING_PUZZIE : public State {
    void Enter() override {
        logInfo("*** WRESTLING_PUZZIE ");
        // The board takes the place of the ground; the pieces follow only from the narration's
        // callback.
        models().Wrestling_Group->hide();
        models().Wrestling_BackGround->show();
        narrate("Sound_NA_Wrestling7", [] { models().Set_WrestlingImgs_Active(true); });
    }
    // Puts the puzzle back to its starting look, finished picture included, so that entering again
    // begins with a fresh board.
    void Exit() override {
        models().Reset_Arrangement();
        models().Set_WrestlingImgs_Active(false);
        ui().showFinishedPicture(false);
        models().Wrestling_BackGround->hide();
    }
};

class WRESTLING_REPLAY : public State {
    void Enter() override {
        // The puzzle's Exit leaves its buttons alone, so the next button that led here, and the
        // redo button beside it, are cleared now.
        ui().hidePuzzleButtons();
        models().Wrestling_Group->show();
        narrate("Sound_NA_Wrestling8");
    }
    void Exit() override { ui().SetDefaultButton(false); }
};

VQ_STATES(INTRO, MARKER, WRESTLING_START, WRESTLING_SHOW_IMAGE, WRESTLING_EXPLANATION, WRESTLING_PUZZIE,
          WRESTLING_REPLAY)

}  // namespace vq::app::e152002108
