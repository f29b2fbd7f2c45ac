/*
 * Leads the lesson from its intro through the menu to observing an animal or to the quiz. The menu
 * and the states after it open their panel and start a narration in Enter, and stop the sound in
 * Exit. Exit also removes the button handlers, because Enter adds them anew on each visit.
 */
#include "lessons/e13/e132001082/observe.h"
#include "lessons/e13/e132001082/quiz.h"

namespace vq::app::e132001082 {

class INTRO : public IntroState<ContentStates> {
    void Enter() override {
        models().StopTacking();
        ui().HideStateUI();
        IntroState::Enter();
    }

    void Exit() override {
        IntroState::Exit();
        hide(ui().UI_Title);
    }
};

// Nothing leads to these two.
class MARKER : public State {};
class GAME_INTRO : public State {};

class MENU : public State {
    void Enter() override {
        openPanel(ui().UI_Menu);
        leadTo(ui().Bt_Menu_Left, ContentStates::MARKER_ANIMAL);
        leadTo(ui().Bt_Menu_Right, ContentStates::QUIZ_INTRO);
        narrate("Sound_NA_Menu");
    }

    void Exit() override {
        stopNarration();
        unwire(ui().Bt_Menu_Left, ui().Bt_Menu_Right);
    }
};

/// Waits for the card of the animal to observe.
class MARKER_ANIMAL : public State {
    void Enter() override {
        openPanel(ui().UI_MarkerAnimal);
        narrate("Sound_NA_Observe");
        // Set before the tracker starts, so the first card found already has a receiver.
        models().SetQuizTrack({this, &MARKER_ANIMAL::TrackMarker});
        startTimer(2, [] { models().StarTacking(); });
    }

    void Exit() override {
        stopNarration();
        models().StopTacking();
        models().SetQuizTrack({});
    }

    // The name is not needed: Models has stored the animal's row in selectMaker before it calls
    // this.
    void TrackMarker(String /*name*/) { changeState(ContentStates::OBSERVE); }
};

class QUIZ_INTRO : public State {
    void Enter() override {
        openPanel(ui().UI_QuizIntro);
        leadTo(ui().Bt_QuizIntro, ContentStates::QUIZ);
        narrate("Sound_NA_QuizIntro_1");
        // openPanel hides this button along with the other state controls, so it is shown
        // afterwards.
        show(ui().Bt_QuizIntro);
    }

    void Exit() override {
        stopNarration();
        unwire(ui().Bt_QuizIntro);
    }
};

VQ_STATES(INTRO, MARKER, GAME_INTRO, MENU, MARKER_ANIMAL, OBSERVE, QUIZ_INTRO, QUIZ)

}  // namespace vq::app::e132001082
