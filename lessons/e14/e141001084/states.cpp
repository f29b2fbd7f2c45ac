/*
 * Runs the lesson as a set of states, each of which sets up its weights and panels in Enter and
 * takes its sounds, handlers and beam load away in Exit. The menu opens a practice or the first
 * question; a right answer is explained and leads by itself to the next question, and the last one
 * back to the menu. Weights are loaded through Models, which picks them by the current state.
 * Handlers and callbacks outlive a state unless its Exit clears them.
 */
#include "lessons/e14/e141001084/ui_canvas.h"

namespace vq::app::e141001084 {

using State = state_machine::Quorra::StateBase<ContentStates>;

void Main::start() {
    MainOf::start();
    Ar::onStarted({this, &Main::OnCalderStarted});
}

namespace {

void clickTo(Ref<Button> button, ContentStates state) {
    button->onClick.add([state] {
        playClick();
        changeState(state);
    });
}

/// What every activity does when it is left: the weights go home and the beam levels.
void clearSeeSaw() {
    const Ref<SeeSaw> seesaw = SeeSaw::Instance();
    // Moves no weight itself: callers send theirs home first, and block copies go when the next
    // state has Models rest or load its weights.
    seesaw->Reset();
    seesaw->ResetLeftArea();
    seesaw->ResetRightArea();
}

}  // namespace

class INTRO : public State {
    void Enter() override {
        models().StopTacking();
        ui().HideStateUI();
        opening::enterIntro();
        ui().UI_Marker->hide();
        // Only the angles are set here; Models::OnTacking() sets the position when the card is
        // found.
        Camera::main()->node().setLocalEuler(Models::cameraAngles);
    }
    void Exit() override {
        stopSound();
        ui().UI_Title->hide();
    }
};

class MARKER : public State {
    void Enter() override {
        logState("MARKER");
        ui().HideStateUI();
        // Must come before the hiding below, because loading shows the board and the seesaw again.
        models().LoadModel();
        // The desk stays bare while the camera looks for the card: the board comes with the beam.
        hide(models().Board, SeeSaw::Instance());
        narrate("Sound_NA_AR");
        ui().HideStateUI();
        ui().SetDefaultButton(false);
        ui().UI_Marker->show();
        models().StarTacking();
    }
    void Update() override {}
    void Exit() override {
        show(models().Board, SeeSaw::Instance());
        stopSound();
        models().StopTacking();
    }
};

class MENU : public State {
    void Enter() override {
        logState("MENU");
        // The menu has no weights of its own, so this only puts everything back and removes the
        // copies left from a practice.
        models().LoadModel();
        narrate("Sound_NA_MENU");
        ui().HideStateUI();
        ui().UI_Menu->show();
        ui().SetDefaultButton(true);
        // The back button leads to this menu and does nothing in it: the last question, which comes here by itself,
        // leaves it standing otherwise.
        ui().Btn_Prev->node().hide();
        initButton();
    }
    void Update() override {
        const Node& holder = models().node();
        ui().txt_Debug->setText(formatText("Models : {0} : {1}", holder.localPosition(), holder.active()));
    }
    void Exit() override {
        stopSound();
        // Enter adds the handlers anew on each visit; without this a click would run once for
        // every earlier visit as well.
        for (const Ref<Button> button : {ui().Btn_Menu1, ui().Btn_Menu2, ui().Btn_Menu3}) button->onClick.clear();
    }
    void initButton() {
        clickTo(ui().Btn_Menu1, ContentStates::PRACTICE1);
        clickTo(ui().Btn_Menu2, ContentStates::PRACTICE2);
        clickTo(ui().Btn_Menu3, ContentStates::QUIZ1);
    }
};

/// The pupil works freely with the weights; nothing is checked.
template <ContentStates self>
class Practice : public State {
    void Enter() override {
        logState(enumName(self));
        models().LoadModel();
        ui().HideStateUI();
        ui().SetDefaultButton(true);
        if (self == ContentStates::PRACTICE1) {
            ui().ShowNA("나무도막의 개수를 자유롭게 선택하여 수평을 만들어 봅시다.", "Sound_NA_Practice1", {});
        } else {
            ui().ShowNA(
                "우리 주변에서 흔히 볼 수 있는 물체를 통해 수평을 잡아 봅시다.각각의 물체들을 수평대의 왼쪽과 오른쪽에 "
                "올려 놓고 무게를 비교해 보세요.",
                "Sound_NA_Practice2", {});
        }
        // Needed because the menu hides this button.
        ui().Btn_Prev->node().show();
    }
    void Exit() override {
        // The weights leave their positions first, then whatever the beam still counts, such as
        // block copies, is cleared.
        self == ContentStates::PRACTICE1 ? models().Pratice1Reset() : models().Pratice2Reset();
        clearSeeSaw();
        stopSound();
    }
};

class PRACTICE1 : public Practice<ContentStates::PRACTICE1> {};
class PRACTICE2 : public Practice<ContentStates::PRACTICE2> {};

/// What the three questions share: the hint of a wrong answer, spoken once a run, and the explanation of the right one.
template <int number>
class Quiz : public State {
protected:
    static inline const ContentsDes::Question& texts = ContentsDes::questions[number];

    bool isHint = false;

    // Each wrong answer plays the effect and shows the written hint; only the first also stops the
    // current narration and speaks the hint.
    void QuizFail() {
        playEffect("Sound_EF_Fail");
        if (!isHint) {
            stopSound();
            ui().HideNA();
            narrate(ContentsDes::Snd_Hint(number));
            isHint = true;
        }
        ui().ShowHint(texts.hint);
    }

    /// Before the answer's own step.
    static void acclaim() {
        stopSound();
        playEffect("Sound_EF_Success");
        ui().UI_Quiz_Success->show();
    }

    /// After it: the explanation, and then the next state.
    static void explain() {
        ui().HideNA();
        ui().HideHint();
        // Closes the question before the wait starts, so that it cannot be answered again during
        // the explanation: the first locks its weight, the others hide their buttons.
        afterAnswer();
        ui().ShowNA(texts.correct);
        // One second after the answer the explanation is spoken, and the state changes only when
        // that narration ends.
        startTimer(1, [] {
            narrate(ContentsDes::Snd_Quiz_Correct(number), [] {
                ui().UI_Quiz_Success->hide();
                changeState(next());
            });
        });
    }

    // After question 1 this is QUIZ1 + 1, which is QUIZ2; after 2 it is QUIZ1 + 2, which is QUIZ3.
    static ContentStates next() {
        return number == 3 ? ContentStates::MENU : ContentStates(int(ContentStates::QUIZ1) + number);
    }
    static void afterAnswer();
    static Ref<Node> numberPanel() {
        return List<Ref<Node>>{ui().UI_Quiz_Num1, ui().UI_Quiz_Num2, ui().UI_Quiz_Num3}[number - 1];
    }

    /// Shows the question with its panels and its narration.
    static void ask() {
        numberPanel()->show();
        narrate(ContentsDes::Snd_Quiz(number));
        ui().ShowNA(texts.quiz);
    }

    // Serves all three questions. The reset also makes Wood1 draggable again after a right first
    // answer, and clearing the seesaw levels the beam that question 3 tilts directly.
    static void leave() {
        numberPanel()->hide();
        models().Quiz1Reset();
        clearSeeSaw();
        stopSound();
        // A pending explanation would otherwise change the state under the pupil.
        Timer::Instance()->Stop();
    }
};

// This specialization must stand before QUIZ1, whose use of explain() would otherwise instantiate
// the template first.
template <>
void Quiz<1>::afterAnswer() {
    // The answer arrives from within Box::onMouseUp(), which has already checked `isDrag`, so this
    // release still sets the weight down; only later drags are refused.
    models().Wood1->isDrag = false;
}

class QUIZ1 : public Quiz<1> {
    void Enter() override {
        logState("QUIZ1");
        ui().HideStateUI();
        ui().SetDefaultButton(true);
        // Clears the beam for the introduction; the two weights appear with LoadModel() after both
        // narrations have ended.
        models().RestModel();
        ui().UI_Quiz_Intro->show();
        narrate(ContentsDes::Snd_QuizIntro, [] {
            narrate(ContentsDes::Snd_QuizIntro_1, [] {
                ui().UI_Quiz_Intro->hide();
                models().LoadModel();
                ask();
            });
        });
        models().Wood1->callback = {this, &QUIZ1::BoxCallBack};
        ui().Btn_Prev->node().show();
    }
    void Exit() override {
        leave();
        // Wood1 also serves in the first practice, where a release must not count as an answer.
        models().Wood1->callback = {};
    }

public:
    void BoxCallBack(bool isRight, int idx) {
        // Wood0 stands on the left at index 1, so only index 1 on the right is correct. A release
        // at x = 2 gives that index; x = 3 gives 2 and fails, as does a release off the beam,
        // which gives -1.
        if (!isRight || idx != 1) return QuizFail();
        acclaim();
        explain();
    }
};

/// A question answered by buttons, of which the last is right.
template <int number>
class ButtonQuiz : public Quiz<number> {
    using Base = Quiz<number>;

    void Enter() override {
        logState(formatText("QUIZ{0}", number));
        models().LoadModel();
        ui().HideStateUI();
        ui().SetDefaultButton(true);
        Base::ask();
        answerPanel()->show();
        ui().Btn_Prev->node().show();
        initButton();
    }
    void Exit() override {
        Base::leave();
        for (const Ref<Button> button : answers()) button->onClick.clear();
    }
    void initButton() {
        const List<Ref<Button>> buttons = answers();
        // Stops one short of the end: of three buttons, 0 and 1 report a wrong answer and the last
        // one the right answer.
        for (int index = 0; index + 1 < buttons.size(); ++index)
            buttons[index]->onClick.add({this, &ButtonQuiz::QuizFail});
        buttons.last()->onClick.add({this, &ButtonQuiz::QuizSuccess});
    }

public:
    void QuizFail() { Base::QuizFail(); }
    void QuizSuccess() {
        Base::acclaim();
        // The two blocks of this question are only shown and never entered in the seesaw's sums,
        // so the beam is turned by hand to its full tilt, right side down.
        if (number == 3) tween::rotateLocal(SeeSaw::Instance()->Obj_Seet, {0, 0, -SeeSaw::maxAngle}, 1);
        Base::explain();
    }

private:
    static Ref<Node> answerPanel() { return number == 2 ? ui().UI_Quiz2 : ui().UI_Quiz3; }
    static List<Ref<Button>> answers() {
        if (number == 2) return {ui().Btn_Quiz2_1, ui().Btn_Quiz2_2};
        return {ui().Btn_Quiz3_1, ui().Btn_Quiz3_2, ui().Btn_Quiz3_3};
    }
};

template <>
void Quiz<2>::afterAnswer() {
    ui().UI_Quiz2->hide();
}
template <>
void Quiz<3>::afterAnswer() {
    ui().UI_Quiz3->hide();
}

class QUIZ2 : public ButtonQuiz<2> {};
class QUIZ3 : public ButtonQuiz<3> {};

VQ_STATES(INTRO, MARKER, MENU, PRACTICE1, PRACTICE2, QUIZ1, QUIZ2, QUIZ3)

}  // namespace vq::app::e141001084
