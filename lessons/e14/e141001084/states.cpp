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
        models().LoadModel();
        SeeSaw::Instance()->node().hide();
        narrate("Sound_NA_AR");
        ui().HideStateUI();
        ui().SetDefaultButton(false);
        ui().UI_Marker->show();
        models().StarTacking();
    }
    void Update() override {}
    void Exit() override {
        SeeSaw::Instance()->node().show();
        stopSound();
        models().StopTacking();
    }
};

class MENU : public State {
    void Enter() override {
        logState("MENU");
        models().LoadModel();
        narrate("Sound_NA_MENU");
        ui().HideStateUI();
        ui().UI_Menu->show();
        ui().SetDefaultButton(true);
        initButton();
    }
    void Update() override {
        const Node& holder = models().node();
        ui().txt_Debug->setText(formatText("Models : {0} : {1}", holder.localPosition(), holder.active()));
    }
    void Exit() override {
        stopSound();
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
        ui().Btn_Prev->node().show();
    }
    void Exit() override {
        self == ContentStates::PRACTICE1 ? models().Pratice1Reset() : models().Pratice2Reset();
        clearSeeSaw();
        stopSound();
    }
};

class PRACTICE1 : public Practice<ContentStates::PRACTICE1> {};
class PRACTICE2 : public Practice<ContentStates::PRACTICE2> {};

/// What the three questions share: the hint of a wrong answer, spoken once a run, and the explanation of the right one.
class Quiz : public State {
protected:
    bool isHint = false;

    void QuizFail(const String& hintText, const String& hintClip) {
        playEffect("Sound_EF_Fail");
        if (!isHint) {
            stopSound();
            ui().HideNA();
            narrate(hintClip);
            isHint = true;
        }
        ui().ShowHint(hintText);
    }

    /// After the answer's own step, which comes between the panels and the explanation.
    static void explain(const String& text, const String& clip, ContentStates next) {
        ui().ShowNA(text);
        startTimer(1, [clip, next] {
            narrate(clip, [next] {
                ui().UI_Quiz_Success->hide();
                changeState(next);
            });
        });
    }

    static void acclaim() {
        stopSound();
        playEffect("Sound_EF_Success");
        ui().UI_Quiz_Success->show();
    }

    /// Shows the question with its panels and its narration.
    static void ask(Ref<Node> number, const String& text, const String& clip) {
        number->show();
        narrate(clip);
        ui().ShowNA(text);
    }

    static void leave(Ref<Node> number) {
        number->hide();
        models().Quiz1Reset();
        clearSeeSaw();
        stopSound();
    }
};

class QUIZ1 : public Quiz {
    void Enter() override {
        logState("QUIZ1");
        ui().HideStateUI();
        ui().SetDefaultButton(true);
        models().RestModel();
        ui().UI_Quiz_Intro->show();
        narrate(ContentsDes::Snd_QuizIntro, [] {
            narrate(ContentsDes::Snd_QuizIntro_1, [] {
                ui().UI_Quiz_Intro->hide();
                models().LoadModel();
                ask(ui().UI_Quiz_Num1, ContentsDes::Des_Quiz1, ContentsDes::Snd_Quiz1);
            });
        });
        models().Wood1->callback = {this, &QUIZ1::BoxCallBack};
        ui().Btn_Prev->node().show();
    }
    void Exit() override {
        leave(ui().UI_Quiz_Num1);
        models().Wood1->callback = {};
        Timer::Instance()->Stop();
    }

public:
    void BoxCallBack(bool isRight, int idx) {
        if (!isRight || idx != 1) return QuizFail(ContentsDes::Des_Hint1, ContentsDes::Snd_Hint1);
        acclaim();
        ui().HideNA();
        ui().HideHint();
        models().Wood1->isDrag = false;
        explain(ContentsDes::Des_Quiz1_Correct, ContentsDes::Snd_Quiz1_Correct, ContentStates::QUIZ2);
    }
};

class QUIZ2 : public Quiz {
    void Enter() override {
        logState("QUIZ2");
        models().LoadModel();
        ui().HideStateUI();
        ui().SetDefaultButton(true);
        ask(ui().UI_Quiz_Num2, ContentsDes::Des_Quiz2, ContentsDes::Snd_Quiz2);
        ui().UI_Quiz2->show();
        ui().Btn_Prev->node().show();
        initButton();
    }
    void Exit() override {
        leave(ui().UI_Quiz_Num2);
        // A pending explanation would otherwise change the state under the pupil.
        Timer::Instance()->Stop();
        for (const Ref<Button> button : {ui().Btn_Quiz2_1, ui().Btn_Quiz2_2}) button->onClick.clear();
    }
    void initButton() {
        ui().Btn_Quiz2_1->onClick.add([this] { QuizFail(ContentsDes::Des_Hint2, ContentsDes::Snd_Hint2); });
        ui().Btn_Quiz2_2->onClick.add([] {
            acclaim();
            ui().HideNA();
            ui().HideHint();
            ui().UI_Quiz2->hide();
            explain(ContentsDes::Des_Quiz2_Correct, ContentsDes::Snd_Quiz2_Correct, ContentStates::QUIZ3);
        });
    }
};

class QUIZ3 : public Quiz {
    void Enter() override {
        logState("QUIZ3");
        models().LoadModel();
        ui().HideStateUI();
        ui().SetDefaultButton(true);
        ask(ui().UI_Quiz_Num3, ContentsDes::Des_Quiz3, ContentsDes::Snd_Quiz3);
        ui().UI_Quiz3->show();
        ui().Btn_Prev->node().show();
        initButton();
    }
    void Exit() override {
        leave(ui().UI_Quiz_Num3);
        Timer::Instance()->Stop();
        for (const Ref<Button> button : {ui().Btn_Quiz3_1, ui().Btn_Quiz3_2, ui().Btn_Quiz3_3}) button->onClick.clear();
    }
    void initButton() {
        for (const Ref<Button> wrong : {ui().Btn_Quiz3_1, ui().Btn_Quiz3_2})
            wrong->onClick.add({this, &QUIZ3::QuizFail});
        ui().Btn_Quiz3_3->onClick.add({this, &QUIZ3::QuizSuccess});
    }

public:
    void QuizFail() { Quiz::QuizFail(ContentsDes::Des_Hint3, ContentsDes::Snd_Hint3); }
    void QuizSuccess() {
        acclaim();
        tween::rotateLocal(SeeSaw::Instance()->Obj_Seet, {0, 0, -SeeSaw::maxAngle}, 1);
        ui().HideNA();
        ui().HideHint();
        ui().UI_Quiz3->hide();
        explain(ContentsDes::Des_Quiz3_Correct, ContentsDes::Snd_Quiz3_Correct, ContentStates::MENU);
    }
};

VQ_STATES(INTRO, MARKER, MENU, PRACTICE1, PRACTICE2, QUIZ1, QUIZ2, QUIZ3)

}  // namespace vq::app::e141001084
