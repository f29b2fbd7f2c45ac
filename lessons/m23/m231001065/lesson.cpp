/*
 * Runs a kitchen lesson as a state machine: title, picture search, start pages, O/X quiz, mission
 * choice, then a steak or a bread mission. States open a scene, moving the camera and showing the
 * first panel or button, and UIObject's handlers carry it on from there. Within a mission a step
 * button starts an animation, a timer or physicsStep brings up a question, and its confirmation
 * raises a counter and leads to the next step or state. The missions share one Timer, two counter
 * labels and the completion flags, so leaving or restarting a mission has to stop the timer and
 * reset the props before SELECT is entered.
 */
#include "lessons/m23/m231001065/lesson.h"

namespace vq::app::m231001065 {

namespace {

using Bind = grade3_kit::ButtonClickSoundExtension;
using state_lesson::Timer;

void play(const String& clipName) { FCSoundManager::Play(clipName); }
void click() { play(AudioClips::BUTTON_CLICK); }

/// The button at `path` below the panel; a bare name is looked for at any depth.
Ref<Button> buttonAt(const Ref<Node>& panel, StringView path) {
    // The search stays inside the panel because several panels have a button of the same name,
    // such as Btn_Start. A path with a slash, like Image/Btn_Confirm, is followed exactly from the
    // panel down.
    const Ref<Node> found = path.find('/') == StringView::npos ? panel->findDescendant(path) : panel->find(path);
    // Checked before the node is used below. The message names both the panel and the path, which
    // tells a renamed scene node from a wrong panel.
    if (!found) fail(formatText("{0} has no {1}", panel->name(), path));
    return found->get<Button>();
}

// Asked for anew on each call, so no camera is held over from before MARKER's exit swaps arCamera
// for gameCamera.
Ref<Node> mainCamera() { return Camera::main()->node(); }

/// The camera's move to a pose, both parts in half a second.
Tween moveCameraTo(Vec3 position, Vec3 euler) {
    // The caller gets just the rotation's tween, so whatever it hangs on onComplete waits for the
    // turn. The two durations must stay equal, or the narration could start while the camera is
    // still travelling.
    tween::moveLocal(mainCamera(), position, 0.5f);
    return tween::rotateLocal(mainCamera(), euler, 0.5f);
}

// Shows nothing on screen but is part of the label's string, so code that compares the text has to
// reckon with it.
constexpr const char* zeroWidthSpace = "\u200B";

// The steak mission calls this with 3 and 1 and gets "물리변화3개와 화학변화1개를 찾았습니다." with the invisible
// character after it.
String foundText(int physical, int chemical) {
    return formatText("물리변화{0}개와 화학변화{1}개를 찾았습니다.", physical, chemical) + zeroWidthSpace;
}

}  // namespace

// The one way from state to state for the panels, the timers' callbacks and the picture tracker,
// so none of them needs to hold the machine.
void changeState(ContentStates state) { Logic::Instance()->StateMachine()->ChangeState(state); }

// The logic object

void Logic::CallExit() {
    // A marker that is not in the scene gives an empty name, so the log line is still written.
    const auto textOf = [](Ref<Node> marker) { return marker ? marker->name() : String(); };
    logInfo("*** [Exit] OnHollinPlay : " + textOf(findNode("OnHollinPlay")));
    logInfo("*** [Exit] OnKessaPlay : " + textOf(findNode("OnKessaPlay")));
}

// Turns the first picture found into the lesson's start. The result is false on both paths, so a
// caller learns nothing from it about whether the lesson started.
bool ImageTrackHandler::OnTracked(Ref<PictureTargetController> controller) {
    const auto logic = Logic::Instance();
    // MARKER's entry sets _isAR, so a find reported in another state is ignored.
    if (!logic->_isAR) return false;
    isTracking = false;
    stopTrackerOf(controller);
    changeState(ContentStates::START);
    // Further finds now return at the check above, so one visit to MARKER leads to START once.
    logic->_isAR = false;
    return false;
}

// The states

using State = state_machine::Kelt::Quorra::StateBase<ContentStates>;

class TITLE : public State {
    void Enter() override {
        const auto logic = Logic::Instance();
        logic->arCamera->setEnabled(true);
        logic->gameCamera->setEnabled(false);
        // The models are shrunk to nothing rather than hidden. START grows them back to full size,
        // so a state that showed them without that scaling would show nothing.
        tween::scale(UIObject::Instance()->Models, 0, 0.01f);
        UIObject::Instance()->ui_title->node().show();
    }
};

// Waits for the picture to be found. Its way out is ImageTrackHandler::OnTracked, not a button or
// a timer.
class MARKER : public State {
    void Enter() override {
        const auto logic = Logic::Instance();
        const auto ui = UIObject::Instance();
        // Opens the check in OnTracked. Without it a found picture would be ignored and the lesson
        // would stay here.
        logic->_isAR = true;
        ui->ui_title->node().hide();
        ui->ui_notificationPanel->show();
        ui->btn_close->node().show();
        ui->btn_capture->node().show();
        play(AudioClips::INTRO);
        logic->imageTrackHandler->isTracking = true;
    }
    void Exit() override {
        const auto logic = Logic::Instance();
        logic->imageTrackHandler->isTracking = false;
        // The states after this one are seen through the game camera, so the swap belongs to the
        // exit: it happens however the state is left.
        logic->arCamera->setEnabled(false);
        logic->gameCamera->setEnabled(true);
        FCSoundManager::Stop();
        UIObject::Instance()->ui_notificationPanel->hide();
    }
};

// Grows the models that TITLE shrank and opens the first of two start pages. The pages' own
// buttons, bound in UIObject::wake, lead on to QUIZ.
class START : public State {
    void Enter() override {
        const auto ui = UIObject::Instance();
        tween::scale(ui->Models, 1, 0.5f);
        ui->UI_Start1->show();
    }
};

// Opens just the first question. The handlers made in bindQuiz pass from panel to panel, and the
// third one's confirmation enters SELECT.
class QUIZ : public State {
    void Enter() override { UIObject::Instance()->UI_Quiz1->show(); }
};

// The hub between missions, reached from the quiz, from the back button, after a finished mission
// and after a restart. It therefore clears away whatever a mission may have left on, the sound,
// the top bar and the counters, before it offers the choice.
class SELECT : public State {
    void Enter() override {
        const auto ui = UIObject::Instance();
        FCSoundManager::Stop();
        ui->ui_notificationPanel->hide();
        ui->_missionTop->hide();
        ui->UI_missionCounter->hide();
        // Brings the camera back to the zero local position and rotation from whichever mission
        // pose it was in.
        moveCameraTo(Vec3(), Vec3());
        // The first entry shows the introduction, whose button opens the mission choice. Later
        // entries go straight to the choice.
        if (isStart) {
            isStart = false;
            ui->UI_MissionStart->show();
        } else {
            ui->UI_MissionSelect->show();
        }
    }
    void Update() override {
        if (!Input::keyDown(Key::Space)) return;
        logInfo("*** [ Logic ] Space");
        changeState(ContentStates::BREAD_OVEN);
    }

    bool isStart = true;
};

/// A mission state: the camera goes to the state's pose, then its narration, and its first step button after the
/// delay.
class MissionState : public State {
protected:
    // The delay runs from the start of the narration, not from the state's entry. For STAKE_CUT
    // the camera first takes its half second, then the narration starts, and the button follows
    // 3.4 later.
    struct Pose {
        Vec3 position, euler;
        const char* narration;
        float delay;
    };

    // The button comes as a pointer to a member, so it is read from UIObject when the timer fires
    // and the states need not hold it. The true flag belongs to the first state of a mission; the
    // later ones pass false so that the counter labels carry on from the questions already
    // answered.
    void enter(bool isMissionStart, const Pose& pose, Ref<Button>(UIObject::* firstButton)) {
        const auto ui = UIObject::Instance();
        if (isMissionStart) ui->ResetCount();
        // A move that ends after the pupil went back leads nowhere.
        const Callback<> arrived =
            Machine()->WhileInCurrentState({this, [pose, firstButton] {
                                                play(pose.narration);
                                                // This callback does not look at the current state.
                                                // A pupil who leaves during the narration is covered
                                                // by the back button, which stops the timer before
                                                // it changes the state.
                                                Timer::Instance()->StartTimer(pose.delay, [firstButton] {
                                                    (UIObject::Instance().pointer()->*firstButton)->node().show();
                                                });
                                            }});
        moveCameraTo(pose.position, pose.euler).onComplete(arrived);
        ui->_missionTop->show();
        ui->UI_missionCounter->show();
    }
};

// The steak mission's first scene, with the cutting, the salting and the two questions after them.
// The second question's confirmation leads to STAKE_FRI.
class STAKE_CUT : public MissionState {
    void Enter() override {
        enter(true, {{-0.2699f, 0.4789f, 6.5256f}, {-5.883f, -39.248f, 16.893f}, "Sound_NA_MeatCut", 3.4f},
              &UIObject::Btn_Stake_Cut);
    }
    void Update() override {
        if (!Input::keyDown(Key::Space)) return;
        logInfo("*** [ Logic ] Space");
        UIObject::Instance()->Start_Solt();
    }
};

// The steak's second scene, with the butter and the frying. The numbers on the counters stay,
// since this continues the same mission.
class STAKE_FRI : public MissionState {
    void Enter() override {
        enter(false, {{-0.518f, 0.385f, 6.335f}, {-5.883f, -39.248f, 16.893f}, "Sound_NA_MeatButter", 4},
              &UIObject::Btn_Stake_Butter);
    }
};

// The bread mission's first scene. It runs from the flour through yeast, water, mixing and
// fermenting, and ends when the second question is confirmed.
class BREAD_MIX : public MissionState {
    void Enter() override {
        enter(true, {{-0.628f, 0.271f, 5.431f}, {11.203f, 41.661f, -12.872f}, "Sound_NA_BreadStart", 4.3f},
              &UIObject::Btn_Flour_Drop);
    }
};

// Baking has no timer of its own: physicsStep raises the third question once the bread is done,
// and its confirmation enters BREAD_CUT.
class BREAD_OVEN : public MissionState {
    void Enter() override {
        enter(false, {{-0.276f, -0.102f, 6.204f}, {-11.556f, -49.493f, 16.337f}, "Sound_NA_BreadOven", 2.4f},
              &UIObject::Btn_Baking);
    }
};

// The last bread scene. Its question completes the mission and leads to the result panel rather
// than to another state.
class BREAD_CUT : public MissionState {
    void Enter() override {
        enter(false, {{0.133f, 0.632f, 6.835f}, {-5.883f, -39.248f, 16.893f}, "Sound_NA_BreadCut", 2.3f},
              &UIObject::Btn_Bread_Cut);
    }
};

VQ_STATES(TITLE, MARKER, START, QUIZ, SELECT, STAKE_CUT, STAKE_FRI, BREAD_MIX, BREAD_OVEN, BREAD_CUT)

// The panels

void UI_Title::wake() {
    btn_start->onClick.add({this, [this] {
                                btn_start->node().hide();
                                click();
                                changeState(ContentStates::MARKER);
                            }});
}

void UI_Detail::wake() {
    Bind::AddListenerAndClickSound(btn_next->onClick, {this, &UI_Detail::OnNextPage});
    Bind::AddListenerAndClickSound(btn_pre->onClick, {this, &UI_Detail::OnPrePage});
    Bind::AddListenerAndClickSound(btn_close->onClick, {this, &UI_Detail::OnClose});
    Bind::AddListenerAndClickSound(btn_detail->onClick, {this, &UI_Detail::OnDetail});
}

// The panel opens on the first page each time, not on the page where it was last closed.
void UI_Detail::onEnable() {
    index = 0;
    OnIndexChange();
}

// Derives the buttons and the visible page from index alone, so each change of index must be
// followed by this call. With four pages, index 0 hides the way back, and index 3 hides the way on
// and turns the detail button off. The list must hold at least one page, since detailList[index]
// is read without a check.
void UI_Detail::OnIndexChange() {
    btn_pre->node().setActive(index != 0);
    const bool isLast = index >= detailList.size() - 1;
    btn_detail->interactable = !isLast;
    btn_next->node().setActive(!isLast);
    for (const Ref<Node>& page : detailList) page->hide();
    detailList[index]->show();
}

void UI_Detail::OnNextPage() {
    logInfo("*** [ UI_Detail ] OnNextPage : {0}", index);
    // Holds the last page: with four pages, index 3 gives min(4, 3), which is 3. std::min needs
    // both arguments of one type, so size() has to stay the same signed type as index.
    index = std::min(index + 1, detailList.size() - 1);
    OnIndexChange();
}

void UI_Detail::OnPrePage() {
    index = std::max(index - 1, 0);
    OnIndexChange();
}

// Page and description share one index, so _panels must be in the same order as detailList. The
// last page needs no description, as its button is off.
void UI_Detail::OnDetail() { UIObject::Instance()->UI_detail_descriptions->OnDetailPanel(index); }

void UI_DetailDescriptions::wake() {
    Bind::AddListenerAndClickSound(btn_comfirm->onClick, {this, [this] { node().hide(); }});
}

void UI_DetailDescriptions::InitPanels() {
    for (const Ref<Node>& panel : _panels) panel->hide();
}

// Hides the panels before showing the wanted one, so the description read before does not stay
// beneath it. The index is used unchecked and has to be a valid place in _panels.
void UI_DetailDescriptions::OnDetailPanel(int index) {
    logInfo("*** [ Detail Panel ] OnDetailPanel : {0}", index);
    node().show();
    InitPanels();
    _panels[index]->show();
}

// The switchboard

void UIObject::wake() {
    btn_capture->onClick.add({this, [this] {
                                  click();
                                  node().add<ScreenCaptureButton>()->PressBtnCapture();
                              }});
    btn_close->onClick.add({this, [this] {
                                click();
                                ui_exitPanel->node().show();
                            }});
    // Leaves a mission midway. The timer stops first, so a step that was still waiting cannot
    // bring up its button or question over the mission choice. ResetAnimation then also clears the
    // two flags that keep physicsStep baking or frying.
    btn_previous->onClick.add({this, [this] {
                                   click();
                                   Timer::Instance()->Stop();
                                   ResetAnimation();
                                   // A step button left showing would come back in the next mission.
                                   for (const Ref<Button>& button : stepButtons()) button->node().hide();
                                   changeState(ContentStates::SELECT);
                               }});

    // Binds a button so that its click sounds before the action runs. The action is captured by
    // value, because the handler outlives this call.
    const auto onPress = [this](const Ref<Button>& button, Callback<> action) {
        button->onClick.add({this, [action] {
                                 click();
                                 action();
                             }});
    };
    onPress(buttonAt(UI_Start1, "Btn_Start"), {this, [this] {
                                                   UI_Start1->hide();
                                                   UI_Start2->show();
                                               }});
    onPress(buttonAt(UI_Start2, "Btn_Start"), {this, [this] {
                                                   UI_Start2->hide();
                                                   changeState(ContentStates::QUIZ);
                                               }});
    onPress(buttonAt(UI_MissionStart, "Btn_Start"), {this, [this] {
                                                         UI_MissionStart->hide();
                                                         UI_MissionSelect->show();
                                                     }});
    onPress(buttonAt(UI_MissionSelect, "Btn_Stake"), {this, [this] {
                                                          UI_MissionSelect->hide();
                                                          changeState(ContentStates::STAKE_CUT);
                                                      }});
    onPress(buttonAt(UI_MissionSelect, "Btn_Bread"), {this, [this] {
                                                          UI_MissionSelect->hide();
                                                          changeState(ContentStates::BREAD_MIX);
                                                      }});

    bindQuiz();
    bindSteps();

    // Unlike the buttons above, this path goes down through Image, so it is followed exactly
    // instead of searched for.
    onPress(buttonAt(UI_QuizResult, "Image/Btn_Confirm"), {this, &UIObject::Btn_MissionResultConfirm});
    onPress(buttonAt(UI_MissionResult, "Image/Btn_Detail"), {this, [this] { UI_MissionResultDetail->show(); }});
    onPress(buttonAt(UI_MissionResult, "Image/Btn_ReStart"), {this, [this] {
                                                                  UI_MissionResult->hide();
                                                                  ReStartMission();
                                                                  // Started after ReStartMission, which stops the
                                                                  // timer: in the other order the wait would be
                                                                  // cancelled and SELECT would not come.
                                                                  Timer::Instance()->StartTimer(
                                                                      1, [] { changeState(ContentStates::SELECT); });
                                                              }});

    onPress(Btn_Exit_Yes, [] { grade3_kit::exitByMarkersNow(); });
    Btn_Exit_No->onClick.add({this, [this] { UI_Exit->hide(); }});

    // The first mission thus starts from the same reset that a repeated one gets, whatever pose
    // the scene was saved in.
    ResetAnimation();
}

// Wires the three O/X questions into a chain. A right and a wrong answer differ only in the
// feedback shown: confirming either goes on to the next question, so none is asked twice.
void UIObject::bindQuiz() {
    struct OxQuestion {
        Ref<Node> panel, ok, fail;
        bool answerIsO;
        Callback<> next;
    };
    // The answers are O, X and X. Each row's last entry opens the next panel, and the third leaves
    // the quiz for SELECT.
    const OxQuestion questions[] = {
        {UI_Quiz1, UI_Quiz1_OK, UI_Quiz1_Fail, true, {this, [this] { UI_Quiz2->show(); }}},
        {UI_Quiz2, UI_Quiz2_OK, UI_Quiz2_Fail, false, {this, [this] { UI_Quiz3->show(); }}},
        {UI_Quiz3, UI_Quiz3_OK, UI_Quiz3_Fail, false, [] { changeState(ContentStates::SELECT); }},
    };
    for (const OxQuestion& question : questions) {
        for (const bool saysO : {true, false}) {
            // The handler keeps its own copy of the question, since the table is gone once
            // bindQuiz returns. For the second question the answer is X, so Btn_X compares false
            // with false and shows the OK panel, while Btn_O shows the fail panel.
            buttonAt(question.panel, saysO ? "Btn_O" : "Btn_X")
                ->onClick.add({this, [question, saysO] {
                                   click();
                                   question.panel->hide();
                                   (saysO == question.answerIsO ? question.ok : question.fail)->show();
                               }});
        }
        for (const Ref<Node>& feedback : {question.ok, question.fail}) {
            buttonAt(feedback, "Image/Btn_Confirm")->onClick.add({this, [feedback, next = question.next] {
                                                                      click();
                                                                      feedback->hide();
                                                                      next();
                                                                  }});
        }
    }
}

// The order is fixed by the operations table in bindSteps, which is matched to this list by
// position. The back button also hides these buttons, so a step button left out here could come
// back in the next mission.
List<Ref<Button>> UIObject::stepButtons() const {
    return {Btn_Flour_Drop, Btn_Yeast_Drop, Btn_Water_Drop, Btn_Flour_Mix,    Btn_Flour_Ferment, Btn_Baking,
            Btn_Bread_Cut,  Btn_Stake_Cut,  Btn_Stake_Solt, Btn_Stake_Butter, Btn_Stake_Fri};
}

// Pairs the step buttons with their operations and then sets up both missions' questions with what
// follows each. A new step needs its entry at the same place in operations and in stepButtons: the
// loop runs to the length of the button list and reads operations by the same index.
void UIObject::bindSteps() {
    void (UIObject::* const operations[])() = {
        &UIObject::Star_FlourDrop, &UIObject::Start_Yeast,  &UIObject::Start_WaterCup, &UIObject::Start_FlourMix,
        &UIObject::Start_Ferment,  &UIObject::Start_Baking, &UIObject::Start_BreadCut, &UIObject::Start_MeatCut,
        &UIObject::Start_Solt,     &UIObject::Start_Butter, &UIObject::Start_MeatFri,
    };
    const List<Ref<Button>> buttons = stepButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        const Ref<Button> button = buttons[i];
        const auto operation = operations[i];
        button->onClick.add({this, [this, button, operation] {
                                 // Hidden before the operation starts, so a second tap cannot
                                 // start the same animation and timers again.
                                 button->node().hide();
                                 click();
                                 (this->*operation)();
                             }});
    }

    // The bread questions are physical, chemical, chemical and physical, so the mission ends with
    // 2 and 2. The last argument runs after the counter's flash, and here it swaps in the
    // fermenting dough.
    bindQuestion({UI_BreadQuiz1, UI_BreadQuiz1_OK, UI_BreadQuiz1_Fail, Change::Physical}, true,
                 Callback<>{this, [this] {
                                Obj_Ferment->show();
                                play("Sound_NA_Ferment");
                                Timer::Instance()->StartTimer(2.2f,
                                                              {this, [this] { Btn_Flour_Ferment->node().show(); }});
                            }});
    bindQuestion({UI_BreadQuiz2, UI_BreadQuiz2_OK, UI_BreadQuiz2_Fail, Change::Chemical}, true,
                 [] { changeState(ContentStates::BREAD_OVEN); });
    bindQuestion({UI_BreadQuiz3, UI_BreadQuiz3_OK, UI_BreadQuiz3_Fail, Change::Chemical}, true,
                 [] { changeState(ContentStates::BREAD_CUT); });
    bindQuestion({UI_BreadQuiz4, UI_BreadQuiz4_OK, UI_BreadQuiz4_Fail, Change::Physical}, true,
                 Callback<>{this, [this] {
                                play("Sound_NA_BreadQuizResult");
                                // Written before the panel shows. The fourth question has already
                                // been counted by now, so the text holds the full numbers.
                                Set_QuizResult(true);
                                UI_QuizResult->show();
                            }});
    // The steak questions are physical three times and then chemical, which gives 3 and 1.
    bindQuestion({UI_MeatQuiz1, UI_MeatQuiz1_OK, UI_MeatQuiz1_Fail, Change::Physical}, false,
                 Callback<>{this, [this] {
                                play("Sound_NA_MeatSolt");
                                Timer::Instance()->StartTimer(2.2f, {this, [this] { Btn_Stake_Solt->node().show(); }});
                            }});
    bindQuestion({UI_MeatQuiz2, UI_MeatQuiz2_OK, UI_MeatQuiz2_Fail, Change::Physical}, false,
                 [] { changeState(ContentStates::STAKE_FRI); });
    bindQuestion({UI_MeatQuiz3, UI_MeatQuiz3_OK, UI_MeatQuiz3_Fail, Change::Physical}, false,
                 Callback<>{this, [this] {
                                play("Sound_NA_MeatFri");
                                Btn_Stake_Fri->node().show();
                                // The steak goes from the board into the pan.
                                Obj_Meat->hide();
                                Obj_Meat_Solt->hide();
                                Obj_Meat_Fri->show();
                            }});
    bindQuestion({UI_MeatQuiz4, UI_MeatQuiz4_OK, UI_MeatQuiz4_Fail, Change::Chemical}, false,
                 Callback<>{this, [this] {
                                play("Sound_NA_MeatQuizResult");
                                Set_QuizResult(false);
                                UI_QuizResult->show();
                            }});
}

// Sets up one question: an answer opens the right or wrong feedback, and confirming the feedback
// counts the change and goes on. The count follows question.kind, not the pupil's answer, so a
// wrong answer raises it too and a finished mission has the same totals for everyone.
void UIObject::bindQuestion(const Question& question, bool isBread, Callback<> next) {
    for (const Change answer : {Change::Physical, Change::Chemical}) {
        buttonAt(question.panel, answer == Change::Physical ? "Btn_P" : "Btn_C")
            ->onClick.add({this, [question, answer] {
                               click();
                               question.panel->hide();
                               // One value, kind, decides both the right answer here and the
                               // counter raised below.
                               const bool isRight = answer == question.kind;
                               play(isRight ? "Sound_NA_OK" : "Sound_NA_Fail");
                               (isRight ? question.ok : question.fail)->show();
                           }});
    }
    for (const Ref<Node>& feedback : {question.ok, question.fail}) {
        buttonAt(feedback, "Image/Btn_Confirm")->onClick.add({this, [this, feedback, question, isBread, next] {
                                                                  click();
                                                                  feedback->hide();
                                                                  // The last question of each mission completes it
                                                                  // before its count shows; the first bread question's
                                                                  // dough goes before the fermenting dough shows.
                                                                  if (question.panel == UI_MeatQuiz4)
                                                                      isMeatComplete = true;
                                                                  if (question.panel == UI_BreadQuiz4)
                                                                      isBreadComplete = true;
                                                                  if (question.panel == UI_BreadQuiz1) Obj_Mix->hide();
                                                                  // A reference to one of four fields, so the
                                                                  // increment below is kept in UIObject for the
                                                                  // results.
                                                                  int& count =
                                                                      question.kind == Change::Physical
                                                                          ? (isBread ? pCount_Bread : pCount_Meat)
                                                                          : (isBread ? cCount_Bread : cCount_Meat);
                                                                  // Raised before it is passed on, so the label shows
                                                                  // the new number: confirming the third bread
                                                                  // question takes cCount_Bread from 1 to 2 and shows
                                                                  // 2.
                                                                  showCount(question.kind, ++count, next);
                                                              }});
    }
}

// Counters and results

void UIObject::ResetCount() {
    // Clears the two labels and not the counts behind them, which ReStartMission sets to zero. A
    // mission's first state calls this because both missions write to the same labels.
    Txt_PhysicalCount->setText("0");
    Txt_ChemicalCount->setText("0");
}

// This and the next function show the number given and leave the mission's own counts as they are.
void UIObject::Set_PhysicalCount(int cnt, Callback<> callback) { showCount(Change::Physical, cnt, callback); }
void UIObject::Set_ChemicalCount(int cnt, Callback<> callback) { showCount(Change::Chemical, cnt, callback); }

// Shows the new number with a bell and a short flash, and holds the next step back until the flash
// is over. The kind picks both the label and the flash, so they cannot disagree.
void UIObject::showCount(Change kind, int cnt, Callback<> callback) {
    const bool isPhysical = kind == Change::Physical;
    play(AudioClips::BELL);
    (isPhysical ? Txt_PhysicalCount : Txt_ChemicalCount)->setText(toText(cnt));
    const Ref<Node> flash = isPhysical ? Obj_Txt_P : Obj_Txt_C;
    flash->show();
    Timer::Instance()->StartTimer(1.2f, {this, [flash, callback] {
                                             // The flash goes before the callback, which may
                                             // change the state or open the next panel.
                                             flash->hide();
                                             callback();
                                         }});
}

void UIObject::Set_QuizResult(bool isBread) {
    UI_QuizResult->find("Image/Tex_Result")
        ->get<Text>()
        ->setText(isBread ? foundText(pCount_Bread, cCount_Bread) : foundText(pCount_Meat, cCount_Meat));
}

// Comes after either mission's result. The case of both being done is tested first; tested later,
// the second mission would lead back to SELECT instead of to the overall result. A mission done
// alone has its button turned off, so it cannot be played and counted twice.
void UIObject::Btn_MissionResultConfirm() {
    UI_QuizResult->hide();
    if (isBreadComplete && isMeatComplete) {
        Set_MissionResult();
        UI_MissionResult->show();
    } else if (isMeatComplete) {
        buttonAt(UI_MissionSelect, "Btn_Stake")->interactable = false;
        changeState(ContentStates::SELECT);
    } else if (isBreadComplete) {
        buttonAt(UI_MissionSelect, "Btn_Bread")->interactable = false;
        changeState(ContentStates::SELECT);
    }
}

// Adds both missions up: 3 and 2 physical changes make 5, 1 and 2 chemical ones make 3. The
// counter labels get the same sums in place of the last mission's numbers.
void UIObject::Set_MissionResult() {
    play(AudioClips::BELL);
    const int physical = pCount_Meat + pCount_Bread;
    const int chemical = cCount_Meat + cCount_Bread;
    UI_MissionResult->find("Image/Tex_Result")
        ->get<Text>()
        ->setText(formatText("주방에서 물리변화{0}개와 화학변화{1}개를 찾았습니다.", physical, chemical) +
                  zeroWidthSpace);
    Txt_PhysicalCount->setText(toText(physical));
    Txt_ChemicalCount->setText(toText(chemical));
}

// Undoes what a full round leaves behind, including the mission buttons that
// Btn_MissionResultConfirm turned off. The timer stops before the props are reset, so no waiting
// step changes them afterwards.
void UIObject::ReStartMission() {
    Timer::Instance()->Stop();
    ResetAnimation();
    buttonAt(UI_MissionSelect, "Btn_Stake")->interactable = true;
    buttonAt(UI_MissionSelect, "Btn_Bread")->interactable = true;
    ResetCount();
    isMeatComplete = isBreadComplete = false;
    // The counts only ever grow while the missions run, so without this a second round would end
    // at 10 and 6 instead of 5 and 3.
    pCount_Meat = pCount_Bread = cCount_Meat = cCount_Bread = 0;
}

// The steak mission

void UIObject::Start_MeatCut() {
    // settle left both animators at their start and disabled, so enabling them is what sets the
    // cut going. The timer is not tied to the animation, so a longer clip needs a longer wait
    // here.
    Obj_Meat_Knife->get<Animator>()->setEnabled(true);
    Obj_Meat->get<Animator>()->setEnabled(true);
    Timer::Instance()->StartTimer(3, {this, [this] {
                                          play("Sound_NA_MeatQuiz1");
                                          UI_MeatQuiz1->show();
                                      }});
}

// Obj_Solt goes after 2.5, and the question follows 2 later, at 4.5 in all. Obj_Meat_Solt stays on
// the meat through the questions until the third one's confirmation moves the steak into the pan.
void UIObject::Start_Solt() {
    play(AudioClips::SUGAR_POWDER);
    Obj_Solt->show();
    Obj_Meat_Solt->show();
    Timer::Instance()->StartTimer(2.5f, {this, [this] {
                                             Obj_Solt->hide();
                                             Timer::Instance()->StartTimer(2, {this, [this] {
                                                                                   play("Sound_NA_MeatQuiz2");
                                                                                   UI_MeatQuiz2->show();
                                                                               }});
                                         }});
}

void UIObject::Start_Butter() {
    Obj_Butter->show();
    Timer::Instance()->StartTimer(3, {this, [this] {
                                          Obj_Butter->hide();
                                          play("Sound_NA_MeatQuiz3");
                                          UI_MeatQuiz3->show();
                                      }});
}

// Starts no timer: the flag hands the frying to physicsStep, which ends it and asks the question.
void UIObject::Start_MeatFri() {
    Obj_Meat_Fri_Paticle->node().show();
    isStartMeatFriAnimation = true;
}

// The bread mission

void UIObject::Star_FlourDrop() {
    // The waits are nested, each starting when the one before ends: 1.2, then 5, then 2.2 for the
    // narration, so the yeast button shows after 8.4.
    Obj_Flour_Drop->setEnabled(true);
    Obj_Flour_Particle->node().show();
    Timer::Instance()->StartTimer(1.2f, {this, [this] {
                                             Obj_Flour_Anim->show();
                                             Timer::Instance()->StartTimer(
                                                 5, {this, [this] {
                                                         play("Sound_NA_Yeast");
                                                         Timer::Instance()->StartTimer(
                                                             2.2f, {this, [this] { Btn_Yeast_Drop->node().show(); }});
                                                     }});
                                         }});
}

void UIObject::Start_Yeast() {
    const Ref<ClipPlayer> player = Obj_Yeast->get<ClipPlayer>();
    // rewind left the player disabled, so it is enabled before the clip is played.
    player->setEnabled(true);
    player->play("Yeast");
    Obj_Yest_Effect->node().show();
    Timer::Instance()->StartTimer(3.4f, {this, [this] {
                                             Obj_Yest_Effect->node().hide();
                                             Obj_Yeast_Full->show();
                                             play("Sound_NA_Water");
                                             Timer::Instance()->StartTimer(
                                                 2, {this, [this] { Btn_Water_Drop->node().show(); }});
                                         }});
}

// Swaps the yeast and the dry flour for the wet flour at once, while the water still pours. The
// bowl's water follows after 1.5, the pouring stops at 3 and the mix button shows at 4.
void UIObject::Start_WaterCup() {
    Obj_Water_Cup->setEnabled(true);
    Obj_Water_Cup->play("Water");
    Obj_Water_Cup_Particle->node().show();
    Obj_Yeast_Full->hide();
    Obj_Flour_Anim->hide();
    Obj_Water_Flour->show();
    Timer::Instance()->StartTimer(1.5f, {this, [this] {
                                             Obj_Bowl_Water->show();
                                             Timer::Instance()->StartTimer(
                                                 1.5f, {this, [this] {
                                                            Obj_Water_Cup_Particle->node().hide();
                                                            Timer::Instance()->StartTimer(
                                                                1, {this, [this] { Btn_Flour_Mix->node().show(); }});
                                                        }});
                                         }});
}

void UIObject::Start_FlourMix() {
    Obj_Bowl_Water->hide();
    Obj_Water_Flour->hide();
    // Stays when the spoon goes, so the dough can be seen during the question. Confirming that
    // question hides it.
    Obj_Mix->show();
    Obj_Mix_Spoon->show();
    Timer::Instance()->StartTimer(3, {this, [this] {
                                          Obj_Mix_Spoon->hide();
                                          play("Sound_NA_BreadQuiz1");
                                          UI_BreadQuiz1->show();
                                      }});
}

// The dough is already showing, put there after the first question. This step just lets its
// animation run, then asks the second.
void UIObject::Start_Ferment() {
    Obj_Ferment->get<Animator>()->setEnabled(true);
    Timer::Instance()->StartTimer(3, {this, [this] {
                                          play("Sound_NA_BreadQuiz2");
                                          UI_BreadQuiz2->show();
                                      }});
}

// Two things run side by side, the clip that moves the bread and the flag that lets physicsStep
// change its material. The question waits for physicsStep, not for the end of the clip.
void UIObject::Start_Baking() {
    const Ref<ClipPlayer> player = Obj_Oven_Bread->get<ClipPlayer>();
    player->setEnabled(true);
    player->play("Bread_Bake");
    isStartOvenAnimation = true;
}

void UIObject::Start_BreadCut() {
    // The knife and both pieces of bread start together, as their separate animations have to stay
    // in step.
    for (const Ref<Node>& animated : {Obj_Bread_Knife, Obj_Bread_0, Obj_Bread_1}) {
        animated->get<Animator>()->setEnabled(true);
    }
    Timer::Instance()->StartTimer(4.5f, {this, [this] {
                                             play("Sound_NA_BreadQuiz4");
                                             UI_BreadQuiz4->show();
                                         }});
}

// Advances baking and frying by 0.005 a physics step, so from 0 to past 1 takes about 200 steps.
// The wait thus depends on the physics rate: at 50 steps a second it is about four seconds.
void UIObject::physicsStep() {
    if (isStartOvenAnimation) {
        logInfo("굽는다 빵을 굽는다!!!! {0}", bakingValue);
        if (bakingValue > 1) {
            // Clearing the flag ends the run, so the question is asked once and not again on each
            // later step.
            isStartOvenAnimation = false;
            bakingValue = 1;
            play("Sound_NA_BreadQuiz3");
            UI_BreadQuiz3->show();
        }
        bakingValue += 0.005f;
        Obj_Bread_Baking->material()->setFloat("_Ani", bakingValue);
    }
    // A separate flag and value keep the frying independent of the baking. This one also ends the
    // particles that Start_MeatFri showed.
    if (isStartMeatFriAnimation) {
        logInfo("굽는다 고기를 굽는다!!!! {0}", friValue);
        if (friValue > 1) {
            isStartMeatFriAnimation = false;
            friValue = 1;
            Obj_Meat_Fri_Paticle->node().hide();
            play("Sound_NA_MeatQuiz4");
            UI_MeatQuiz4->show();
        }
        friValue += 0.005f;
        Obj_Meat_Fri_Ani->material()->setFloat("_Ani", friValue);
    }
}

// Puts a clip back to its first frame and leaves the player off until a step enables it. The order
// matters: sample applies the pose at time 0 while the clip is still playing, and stopping first
// would leave the nodes where the last run ended.
void UIObject::rewind(const Ref<ClipPlayer>& player, const String& clip) {
    player->play(clip);
    player->setTime(0);
    player->sample();
    player->stop();
    player->setEnabled(false);
}

// The same for an Animator: rebind brings back the starting pose, and the disabled animator then
// waits for a step to enable it.
void UIObject::settle(const Ref<Node>& animated) {
    const Ref<Animator> animator = animated->get<Animator>();
    animator->rebind();
    animator->setEnabled(false);
}

// Brings the kitchen back to a state from which a mission can start. It runs at wake, on the back
// button and on a restart, and covers steak and bread alike, whichever was open.
void UIObject::ResetAnimation() {
    Obj_Flour_Drop->setEnabled(false);
    Obj_Flour_Drop->rebind();
    Obj_Flour_Particle->node().hide();
    Obj_Flour_Anim->hide();
    rewind(Obj_Yeast->get<ClipPlayer>(), "Yeast");
    rewind(Obj_Water_Cup, "Water");
    // The particle's node is wrapped in Ref<Node> because a braced list in a loop needs elements
    // of one type.
    for (const Ref<Node>& shown :
         {Ref<Node>(Obj_Water_Cup_Particle->node()), Obj_Bowl_Water, Obj_Water_Flour, Obj_Mix, Obj_Mix_Spoon}) {
        shown->hide();
    }
    settle(Obj_Ferment);
    Obj_Ferment->hide();
    rewind(Obj_Oven_Bread->get<ClipPlayer>(), "Bread_Bake");
    bakingValue = 0;
    // Without this a bake that was under way would carry on in physicsStep from 0 and open its
    // question over the mission choice.
    isStartOvenAnimation = false;
    // Written here because physicsStep sets the material only while a bake runs, so the bread
    // would otherwise stay brown.
    Obj_Bread_Baking->material()->setFloat("_Ani", 0);
    const Ref<Node> bone = Obj_Oven_Bread->find("Bake_Arma/Bone/Bone.001");
    // Set after the rewind, so that this position and scale are the ones that stay, whatever the
    // clip's first frame gave the bone.
    bone->setLocalPosition(Vec3(0, 0.0005f, 0));
    bone->setLocalScale(Vec3(1, 1, 1));
    Obj_Meat->show();  // back on its board after a fry
    for (const Ref<Node>& animated : {Obj_Bread_Knife, Obj_Bread_0, Obj_Bread_1, Obj_Meat_Knife, Obj_Meat}) {
        settle(animated);
    }
    for (const Ref<Node>& shown :
         {Obj_Solt, Obj_Meat_Solt, Obj_Butter, Obj_Meat_Fri, Ref<Node>(Obj_Meat_Fri_Paticle->node())}) {
        shown->hide();
    }
    // The steak's counterpart of the baking reset: value, flag and material go back together, so
    // the next frying starts raw and from 0.
    friValue = 0;
    isStartMeatFriAnimation = false;
    Obj_Meat_Fri_Ani->material()->setFloat("_Ani", 0);
    // These are normally hidden by a timer's callback. When the back button stops the timer, that
    // callback does not come, so they are hidden here.
    for (const Ref<Node>& shown : {Obj_Txt_P, Obj_Txt_C, Ref<Node>(Obj_Yest_Effect->node())}) shown->hide();
}

}  // namespace vq::app::m231001065
