/*
 * Runs a card lesson in which the pupil gathers hydrogen with oxygen or nitrogen and lets the
 * models collide to form water or ammonia. One set of state templates serves both experiments,
 * filled in from an Experiment record. Logic::update polls the cards each frame; an accepted card
 * clones a model and raises a counter in Logic. On a collision HydrogenTrigger judges those
 * counters, stores the atom counts in UICanvas and, after an effect, has MoleculeModels enter the
 * success or failure state. Panels, buttons and models are shared between states, so a state's
 * Exit hides and unbinds what the next one must not inherit.
 */
#include "lessons/m23/m231001066/lesson.h"

#include <map>
#include <string>

namespace vq::app::m231001066 {

namespace {

using Bind = grade3_kit::ButtonClickSoundExtension;
using grade3_kit::NarrationPlayer;
using grade3_kit::TimerStream;

// Looks a node up by name or by path: a plain name is searched through all descendants, while a
// text with a slash is handed to find() as a path from the parent. A missing node goes to fail()
// with both names, so callers use the result without a null check.
Ref<Node> below(const Ref<Node>& parent, StringView path) {
    const Ref<Node> found = path.find('/') == StringView::npos ? parent->findDescendant(path) : parent->find(path);
    if (!found) fail(formatText("{0} has no {1}", parent->name(), path));
    return found;
}
Ref<Button> buttonBelow(const Ref<Node>& parent, StringView path) { return below(parent, path)->get<Button>(); }
Ref<Text> textBelow(const Ref<Node>& parent, StringView path) { return below(parent, path)->get<Text>(); }

// Hides the direct children and leaves the parent's own visibility as it was; callers show or hide
// the parent themselves.
void hideChildren(const Ref<Node>& parent) {
    for (const Ref<Node>& child : parent->children()) child->hide();
}

/// What differs between the two experiments.
struct Experiment {
    const char* name;  ///< "H2O" or "NH3"
    const char* substance;
    const char* narration;
    const char* rightTitle;
    float introDelay;
    // Handed to RunMakerTracking and compared there with an element's refusedIn: 0 (water) refuses
    // nitrogen, 1 (ammonia) refuses oxygen.
    int missionType;
    char second;  ///< 'O' or 'N'
    // Points at the counter in Logic for the partner of hydrogen, so that Success can read oxygen
    // or nitrogen with the same code.
    int Logic::* secondCount;
    ContentStates intro, gathering, success, details, failure;
    // Seconds for which the two ways on stay disabled after the details open.
    float detailDelay;
    const char* failNarration;
};

const Experiment water{"H2O",
                       "물",
                       "Sound_NA_AR_H2O",
                       "산소 분자",
                       9,
                       0,
                       'O',
                       &Logic::_MoleOCout,
                       ContentStates::H2O_1_01,
                       ContentStates::H2O_1_02,
                       ContentStates::H2O_1_05,
                       ContentStates::H2O_1_06,
                       ContentStates::H2O_1_07,
                       5,
                       "Sound_06_H2O_Failed"};
const Experiment ammonia{"NH3",
                         "암모니아",
                         "Sound_NA_AR_NH3",
                         "질소 분자",
                         9.5f,
                         1,
                         'N',
                         &Logic::_MoleNCout,
                         ContentStates::NH3_1_01,
                         ContentStates::NH3_1_02,
                         ContentStates::NH3_1_05,
                         ContentStates::NH3_1_06,
                         ContentStates::NH3_1_07,
                         5.5f,
                         "Sound_08_NH3_Failed"};

// Any name other than "NH3" gives water, so a caller that must reject unknown names has to test
// them first, as MoveToResultState does.
const Experiment& experimentNamed(StringView name) { return name == "NH3" ? ammonia : water; }

/// One delay, started without a completion.
Shared<TimerStream> after(float seconds, Callback<> then) {
    // The stream belongs to Logic rather than to the state that asked for it, so leaving a state
    // does not stop it by itself. A caller that needs to cancel the delay keeps the returned
    // stream and stops it, as Intro does.
    const auto stream = TimerStream::Create(Logic::Instance());
    stream->Add(seconds, [then](int) { then(); }).Start();
    return stream;
}

// Adds a listener and does not replace earlier ones. A state that binds in Enter therefore unbinds
// in Exit, or a second visit would run the handler twice for one press.
void bind(const Ref<Button>& button, Callback<> handler) { Bind::AddListenerAndClickSound(button->onClick, handler); }
// Clears all listeners of the button, including those that other code may have added.
void unbind(const Ref<Button>& button) { button->onClick.clear(); }

}  // namespace

void changeState(ContentStates state) { Logic::Instance()->StateMachine()->ChangeState(state); }

// curState is a text copy of the state, taken once a frame, and HydrogenTrigger decides by it. A
// change of state made after this update shows in curState from the next one on.
void Logic::update() {
    if (stateMachine) curState = enumName(stateMachine->CurrentState());
    MarkerControl::Instance()->UpdateFrame();
}

// The states

using State = state_machine::Kelt::Quorra::StateBase<ContentStates>;

// The title and the choice of experiment. The title shows until the first start sets isOpened;
// later visits go straight to the choice.
class MAIN_1_01 : public State {
public:
    /// The last toggle of the choice that is on.
    Ref<Node> WhoIsOn() const {
        Ref<Node> on;
        for (const Ref<Node>& child : below(UICanvas::Instance()->UI_ExperimentSelect, "Toggle_Group")->children()) {
            if (const Ref<Toggle> toggle = child->get<Toggle>(); toggle && toggle->isOn()) on = child;
        }
        return on;
    }

private:
    void Enter() override {
        const auto ui = UICanvas::Instance();
        // This state is reached from several places, some of which leave models behind, so
        // tracking is stopped and the clones destroyed here whatever the way in.
        MarkerControl::Instance()->StopMakerTracking();
        MarkerControl::Instance()->DestroyMoleCloneObject();
        if (ui->isOpened) {
            NarrationPlayer::PlayAndBell("Sound_01_17_MAIN_01");
            ui->UI_ExperimentSelect->show();
            ui->Btn_Close->node().show();
        } else {
            ui->UI_Title->show();
        }
        bind(buttonBelow(ui->UI_Title, "Btn_Start"),
             {this, [this] {
                  const auto canvas = UICanvas::Instance();
                  NarrationPlayer::PlayAndBell("Sound_01_17_MAIN_01");
                  canvas->isOpened = true;
                  canvas->UI_Title->hide();
                  canvas->UI_ExperimentSelect->show();
                  canvas->Btn_Close->node().show();
                  // Bound inside the title's handler and left bound by Exit: later visits skip the
                  // title, and the choice still needs this button to work.
                  bind(buttonBelow(canvas->UI_ExperimentSelect, "Btn_StartExperiment"), {this, &MAIN_1_01::OnStart});
              }});
    }
    void Exit() override {
        const auto ui = UICanvas::Instance();
        ui->UI_Title->hide();
        ui->UI_ExperimentSelect->hide();
        ui->Btn_Close->node().hide();
        unbind(buttonBelow(ui->UI_Title, "Btn_Start"));
    }

    void OnStart() {
        const Ref<Node> toggle = WhoIsOn();
        // With no toggle on, the press does nothing and the choice stays open.
        if (!toggle) return;
        const String& name = toggle->name();
        // Takes the three letters after the last underscore: a toggle whose name ends in "_NH3"
        // gives "NH3" and starts ammonia, and any other ending starts water.
        const String experiment = name.substr(name.rfind('_') + 1, 3);
        changeState(experimentNamed(experiment).intro);
    }
};

// Asks whether to leave the lesson. No goes back by way of changeState to the state the machine
// had before this one, so the dialog needs no knowledge of where it was opened.
class MAIN_1_02 : public State {
    void Enter() override {
        const auto ui = UICanvas::Instance();
        ui->UI_ExitPanel->show();
        bind(buttonBelow(ui->UI_ExitPanel, "Img_BG/Btn_Yes"),
             [] { state_lesson::ExitController::Instance()->ApplicationExit(); });
        bind(buttonBelow(ui->UI_ExitPanel, "Img_BG/Btn_No"), {this, [this] { changeState(Machine()->LastState()); }});
    }
    void Exit() override {
        const auto ui = UICanvas::Instance();
        unbind(buttonBelow(ui->UI_ExitPanel, "Img_BG/Btn_Yes"));
        unbind(buttonBelow(ui->UI_ExitPanel, "Img_BG/Btn_No"));
        ui->UI_ExitPanel->hide();
    }
};

// Announces the experiment, sets both panels to zero and moves on to gathering by itself after
// introDelay. The template takes the record by reference, so its address also tells the two
// experiments apart.
template <const Experiment& experiment>
class Intro : public State {
    void Enter() override {
        const auto ui = UICanvas::Instance();
        // Models moved, shown or turned in an earlier run go back to their places before the new
        // run starts.
        MoleculeModels::Instance()->resetModels();
        ui->EnterFirstState(experiment.substance);
        NarrationPlayer::PlayAndBell(experiment.narration);
        ui->UI_MissionPanel->show();
        ui->UI_PanelLeft_Title->setText("수소 분자");
        ui->UI_PanelRight_Title->setText(experiment.rightTitle);
        ui->UI_PanelLeft_Count->setText("0 / 3 개");
        ui->UI_PanelRight_Count->setText("0 / 3 개");
        // An earlier success may have switched dragging off for a group through
        // MarkerControl::show. All three groups are switched on again, which includes the model in
        // each group that accept() clones.
        for (const char* group : {"Group_H", "Group_O", "Group_N"}) {
            MoleculeModels::Instance()->ToggleTouchEvent(group, true);
        }
        stream = after(experiment.introDelay, [] { changeState(experiment.gathering); });
    }
    void Exit() override {
        UICanvas::Instance()->UI_NotificationPanel->hide();
        // A pupil who leaves before the delay is over must not be pulled into gathering later, so
        // the pending change is stopped here.
        if (stream) stream->Stop();
        stream = {};
    }

    Shared<TimerStream> stream;
};

// The time in which cards are taken up. It ends when a collision leads to success or failure, or
// when the pupil leaves.
template <const Experiment& experiment>
class Gathering : public State {
    void Enter() override {
        const auto logic = Logic::Instance();
        const auto ui = UICanvas::Instance();
        // The counters are zeroed on entry and not on exit, because Success still reads them after
        // this state has been left.
        logic->_MoleHCout = logic->_MoleOCout = logic->_MoleNCout = 0;
        // HydrogenTrigger shows this effect on a collision; it has to be out of sight before the
        // next one.
        ui->UI_Compose_Effect->hide();
        if (&experiment == &water) ui->UI_MissionPanel->show();
        MarkerControl::Instance()->RunMakerTracking(experiment.missionType);
    }
    void Exit() override {
        const auto ui = UICanvas::Instance();
        // Cards are read during gathering alone. Stopping also puts the places for new models back
        // to the top of their columns.
        MarkerControl::Instance()->StopMakerTracking();
        ui->UI_MoleCuleGeneration->hide();
        ui->UI_MissionPanel->hide();
        ui->UI_MoleCuleCannotUse->hide();
        hideChildren(ui->UI_MoleCuleCannotUse);
    }
};

// Shows the product, the counts that went into it and the molecules left over. It relies on the
// counters from Gathering and on the atom counts that HydrogenTrigger stored in UICanvas before
// the change of state.
template <const Experiment& experiment>
class Success : public State {
    void Enter() override {
        const auto ui = UICanvas::Instance();
        const auto logic = Logic::Instance();
        const auto markers = MarkerControl::Instance();
        logInfo("*** [ 결과 ] : {0}, {1}", ui->hydro_length, ui->mole_length);
        after(1.5f, [] { NarrationPlayer::PlayAndBell("Sound_05_Generation"); });

        const String name = experiment.name;
        const String second(1, experiment.second);
        const Ref<Node> count = below(ui->UI_DescriptionPanel_Details_02, name + "_Count");
        const Ref<Node> residue = below(count, "Txt_" + name + "_Residue");
        const Ref<Node> reactant = below(count, "Txt_" + name + "_Reactant");
        const Ref<Text> letterH = textBelow(residue, "Txt_H"), subH = textBelow(residue, "Txt_H_Sub");
        const Ref<Text> letter2 = textBelow(residue, "Txt_" + second),
                        sub2 = textBelow(residue, "Txt_" + second + "_Sub");
        letterH->setText("");
        letter2->setText("");
        residue->hide();

        ui->MoleResult(name, "Success");
        // The handler runs long after Enter has returned, so it holds its own reference to the
        // count node.
        bind(buttonBelow(ui->UI_DescriptionPanel_Details_01, "Btn_CountView"),
             {this, [count] {
                  const auto canvas = UICanvas::Instance();
                  canvas->UI_DescriptionPanel_Details_01->hide();
                  canvas->UI_DescriptionPanel_Details_02->show();
                  count->show();
              }});
        bind(buttonBelow(ui->UI_DescriptionPanel_Details_02, "Btn_Details"), [] {
            MarkerControl::Instance()->HideMole_All();
            changeState(experiment.details);
        });

        const int h = logic->_MoleHCout, s = logic.pointer()->*experiment.secondCount;
        textBelow(reactant, "Group_Count/Txt_H_Count")->setText(toText(h));
        textBelow(reactant, "Group_Count/Txt_" + second + "_Count")->setText(toText(s));
        // The lengths count atoms, two to a molecule, so a length of 2 means one molecule, and a
        // formula leaves out a coefficient of 1. With three H2 and one O2 the lengths are 6 and 2:
        // hydrogen gets "3" and oxygen an empty text.
        const bool oneH = ui->hydro_length == 2 || ui->hydro_length == 3;
        const bool oneSecond = ui->mole_length == 2 || ui->mole_length == 3;
        textBelow(reactant, "Group_Formula/Txt_H_Count")->setText(oneH ? "" : toText(h));
        textBelow(reactant, "Group_Formula/Txt_" + second + "_Count")->setText(oneSecond ? "" : toText(s));
        below(reactant, "Group_Formula")->hide();

        // An earlier success may have moved a letter and its subscript to the centre, so all four
        // labels start from their default places. Index 0 is hydrogen and index 1 its partner, for
        // ammonia as well as water.
        letterH->node().setLocalPosition(ui->Pos_Default[0]);
        subH->node().setLocalPosition(ui->Pos_Default_Sub[0]);
        letter2->node().setLocalPosition(ui->Pos_Default[1]);
        sub2->node().setLocalPosition(ui->Pos_Default_Sub[1]);

        const auto centre = [&](bool hydrogen) {
            (hydrogen ? letterH : letter2)->node().setLocalPosition(ui->Pos_Center[hydrogen ? 0 : 1]);
            (hydrogen ? subH : sub2)->node().setLocalPosition(ui->Pos_Center_Sub[hydrogen ? 0 : 1]);
        };
        // Shows the molecules of the partner that are left and writes them as a formula: one left
        // over reads "O", two read "2O", and the subscript label completes it.
        const auto showSecond = [&](int left) {
            experiment.second == 'O' ? markers->ShowMole_O2(left) : markers->ShowMole_N2(left);
            letter2->setText(left == 1 ? second : "2" + second);
            sub2->node().show();
        };
        // What is left once one set has reacted: 2 H2 + O2, or 3 H2 + N2.
        const int setH = &experiment == &water ? 2 : 3;
        // The range that the residue can describe: at least one full set, and no more than the
        // three models that CheckMarker allows for an element. Three H2 and two O2 in water leave
        // one H2 and one O2. For ammonia h must be exactly 3, so there it is nitrogen alone that
        // can be left over.
        const bool known = h >= setH && h <= 3 && s >= 1 && s <= 3;
        if (known && h == setH && s == 1) {
            markers->HideMole_All();
        } else if (known) {
            // Only water gets here, with three H2 of which two react. The rest is always one, so
            // the letter needs no number before it.
            if (h > setH) {
                markers->ShowMole_H2(h - setH);
                letterH->setText("H");
                subH->node().show();
            } else {
                markers->HideMole_H2();
                letterH->setText("");
                subH->node().hide();
            }
            if (s > 1) {
                showSecond(s - 1);
            } else {
                // Hiding oxygen is enough here: ammonia with one N2 has h equal to setH and was
                // dealt with as an exact match above, so this branch is reached by water alone.
                markers->HideMole_O2();
                letter2->setText("");
                sub2->node().hide();
            }
            residue->show();
            // When one substance is left over alone, its label moves to the centre. The exact
            // match was handled earlier, so at most one of these two lines applies.
            if (h == setH) centre(false);
            if (s == 1) centre(true);
        }
        SoundManager::Play("Sound_90_Effect_ChemicalReaction");
    }
    void Exit() override {
        const auto ui = UICanvas::Instance();
        const String name = experiment.name;
        ui->UI_ExperimentResult->hide();
        ui->UI_DescriptionPanel_Details_01->hide();
        below(ui->UI_DescriptionPanel_Details_01, name + "_Success")->hide();
        ui->UI_DescriptionPanel_Details_02->hide();
        below(ui->UI_DescriptionPanel_Details_02, name + "_Count")->hide();
        const Ref<Node> product = below(MoleculeModels::Instance()->molecules, name);
        product->hide();
        // The product is shared by all runs of the experiment, so its remainder is hidden together
        // with it and does not appear in the next one.
        hideChildren(below(product, "Remainder"));
        unbind(buttonBelow(ui->UI_DescriptionPanel_Details_01, "Btn_CountView"));
        unbind(buttonBelow(ui->UI_DescriptionPanel_Details_02, "Btn_Details"));
        below(ui->UI_ExperimentResult, "Txt_" + name + "_Success")->hide();
    }
};

/// The two ways on from the details and the failure: the other experiment, or this one again.
template <const Experiment& experiment>
void bindWaysOn() {
    const Ref<Node> details = UICanvas::Instance()->UI_MoleculeDetails;
    bind(buttonBelow(details, "Btn_OtherExperiment"), [] { changeState(ContentStates::MAIN_1_01); });
    // The clones are destroyed here because Intro does not do it. The other way on needs no such
    // step, since MAIN_1_01 destroys them when it is entered.
    bind(buttonBelow(details, "Btn_Retry"), [] {
        MarkerControl::Instance()->DestroyMoleCloneObject();
        changeState(experiment.intro);
    });
}

void unbindWaysOn() {
    const Ref<Node> details = UICanvas::Instance()->UI_MoleculeDetails;
    unbind(buttonBelow(details, "Btn_OtherExperiment"));
    unbind(buttonBelow(details, "Btn_Retry"));
}

// Shows the detail model of the product and holds back the two ways on until detailDelay has
// passed, 5 seconds for water and 5.5 for ammonia.
template <const Experiment& experiment>
class Details : public State {
    void Enter() override {
        const auto ui = UICanvas::Instance();
        ui->UI_MoleculeDetails->show();
        const Ref<Node> model = below(MoleculeModels::Instance()->molecules, String(experiment.name) + "_Detail");
        // Moves the model along its z axis; resetModels puts it back at the origin in the next
        // Intro.
        model->setLocalPosition(Vec3(0, 0, 4));
        model->show();
        bindWaysOn<experiment>();
        setWaysOn(false);
        after(experiment.detailDelay, [] { setWaysOn(true); });
    }
    void Exit() override {
        const auto ui = UICanvas::Instance();
        ui->UI_MoleculeDetails->hide();
        unbindWaysOn();
        below(MoleculeModels::Instance()->molecules, String(experiment.name) + "_Detail")->hide();
        ui->Btn_Previous->node().hide();
        ui->Btn_ScreenCapture->node().hide();
    }

    /// The wait's grey dims each button's own colour as it would a picture, and white gives that colour back:
    /// a plain white face would leave the white name of the way on unread.
    static void setWaysOn(bool on) {
        static std::map<std::string, Color> ownColours;
        const Ref<Node> details = UICanvas::Instance()->UI_MoleculeDetails;
        for (const char* name : {"Btn_OtherExperiment", "Btn_Retry"}) {
            const Ref<Button> button = buttonBelow(details, name);
            button->interactable = on;
            const Ref<Image> face = button->node().get<Image>();
            // try_emplace stores the face's colour on the first call for a name and returns that
            // stored colour afterwards. Tinting the current colour instead would darken it further
            // each time: a channel of 1.0 goes to 0.78 while waiting, and comes back to 1.0
            // because it is worked out from the stored value.
            const Color own = ownColours.try_emplace(name, face->color).first->second;
            const Color tint = on ? Color(1, 1, 1, 1) : Color(200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f);
            face->color = own * tint;
        }
    }
};

// Shows the failure and offers the same two ways on as Details. They lie in UI_MoleculeDetails,
// which MoleResult opens for a failure.
template <const Experiment& experiment>
class Failure : public State {
    void Enter() override {
        after(1.5f, [] { NarrationPlayer::PlayAndBell(experiment.failNarration); });
        UICanvas::Instance()->MoleResult(experiment.name, "Fail");
        bindWaysOn<experiment>();
    }
    void Exit() override {
        const auto ui = UICanvas::Instance();
        ui->UI_ExperimentResult->hide();
        below(ui->UI_ExperimentResult, "Txt_" + String(experiment.name) + "_Fail")->hide();
        ui->UI_MoleculeDetails->hide();
        (&experiment == &water ? ui->UI_H2O_Fail : ui->UI_NH3_Fail)->hide();
        unbindWaysOn();
        // The atoms and clones of the failed attempt are cleared whichever way the pupil leaves.
        ui->ResetAllAtoms();
        MarkerControl::Instance()->DestroyMoleCloneObject();
        ui->Btn_Previous->node().hide();
        ui->Btn_ScreenCapture->node().hide();
    }
};

// These names follow the values of ContentStates. "H2O_1_02" and "NH3_1_02" are also compared as
// text in HydrogenTrigger, so renaming either value means changing it there as well, or collisions
// would be ignored.
class H2O_1_01 : public Intro<water> {};
class H2O_1_02 : public Gathering<water> {};
class H2O_1_05 : public Success<water> {};
class H2O_1_06 : public Details<water> {};
class H2O_1_07 : public Failure<water> {};
class NH3_1_01 : public Intro<ammonia> {};
class NH3_1_02 : public Gathering<ammonia> {};
class NH3_1_05 : public Success<ammonia> {};
class NH3_1_06 : public Details<ammonia> {};
class NH3_1_07 : public Failure<ammonia> {};

VQ_STATES(MAIN_1_01, MAIN_1_02, H2O_1_01, H2O_1_02, H2O_1_05, H2O_1_06, H2O_1_07, NH3_1_01, NH3_1_02, NH3_1_05,
          NH3_1_06, NH3_1_07)

// The cards

const MarkerControl::Element MarkerControl::elements[3] = {
    {'H', "Hydrogen", &Logic::_MoleHCout, &MarkerControl::isMarkerTrack_H, &MarkerControl::_createHPos,
     &MarkerControl::h2Clone, -1, 0.75f, Vec3()},
    {'N', "Nitrogen", &Logic::_MoleNCout, &MarkerControl::isMarkerTrack_N, &MarkerControl::_createNPos,
     &MarkerControl::n2Clone, 0, 1.1f, Vec3(0, -180, 0)},
    {'O', "Oxygen", &Logic::_MoleOCout, &MarkerControl::isMarkerTrack_O, &MarkerControl::_createOPos,
     &MarkerControl::o2Clone, 1, 1.1f, Vec3()},
};

// The name of a card's node must equal the element's card text exactly; any other card gives null
// and is passed over.
const MarkerControl::Element* MarkerControl::elementOf(StringView card) {
    for (const Element& element : elements) {
        if (card == element.card) return &element;
    }
    return nullptr;
}

void MarkerControl::wake() {
    isRun = isMarkerTrack_H = isMarkerTrack_O = isMarkerTrack_N = false;
    resetPlaces();
}

// The top place of each column: hydrogen on the left, its partner on the right. Nitrogen and
// oxygen share a place because a mission accepts just one of them. hide() repeats the same x
// values, so change them together.
void MarkerControl::resetPlaces() {
    _createNPos = Vec3(3.4f, 1.01f, 0);
    _createHPos = Vec3(-3.45f, 1.01f, 0);
    _createOPos = Vec3(3.4f, 1.01f, 0);
}

void MarkerControl::UpdateFrame() {
    const auto yesNo = [](bool value) { return String(value ? "True" : "False"); };
    logInfo("*** [ MarkerControl ] isRun : " + yesNo(isRun));
    logInfo("*** [ MarkerControl ] isMarkerTrack_H : " + yesNo(isMarkerTrack_H));
    logInfo("*** [ MarkerControl ] isMarkerTrack_N : " + yesNo(isMarkerTrack_N));
    logInfo("*** [ MarkerControl ] isMarkerTrack_O : " + yesNo(isMarkerTrack_O));
    ReturnOnLost("");
    CheckMarker();
}

// Lets go of the card that was last taken up, one second after this method first sees its flag.
// Whether the card is still in view plays no part, so a card held there is taken up again about
// once a second until its count reaches 3. isTracked is true while that second runs and keeps
// later frames from starting another timer.
void MarkerControl::ReturnOnLost(const String& name) {
    if (isTracked) return;
    logInfo("*** [ ReturnOnLost ] : " + name);
    bool* released = isMarkerTrack_H   ? &isMarkerTrack_H
                     : isMarkerTrack_N ? &isMarkerTrack_N
                     : isMarkerTrack_O ? &isMarkerTrack_O
                                       : nullptr;
    if (!released) return;
    isTracked = true;
    logInfo("*** [ ReturnOnLost ] : " + name);
    bool MarkerControl::* flag = released == &isMarkerTrack_H   ? &MarkerControl::isMarkerTrack_H
                                 : released == &isMarkerTrack_N ? &MarkerControl::isMarkerTrack_N
                                                                : &MarkerControl::isMarkerTrack_O;
    state_lesson::Timer::Instance()->StartTimer(1, {this, [this, flag] {
                                                        isTracked = false;
                                                        this->*flag = false;
                                                    }});
}

void MarkerControl::CheckMarker() {
    const auto logic = Logic::Instance();
    // A stopped tracker sees no card, though a controller keeps the state that it last had: a card left in view as the
    // pupil goes back to the choice would otherwise be taken up again at once, with no mission to take it, and
    // hydrogen, which no mission refuses, refused.
    if (!logic->imageTargets || !isRun) return;
    for (const Ref<PictureTargetController>& controller :
         logic->imageTargets->getAllInChildren<PictureTargetController>()) {
        if (!controller->tracked) continue;
        // While a flag is up no card is taken, neither the same one nor another. As accept()
        // leaves its flag up, this also ends the loop after one accepted card.
        if (isMarkerTrack_H || isMarkerTrack_N || isMarkerTrack_O) return;
        logInfo("*** [ InitAR ] TargetFound : " + controller->node().name());
        const Element* element = elementOf(controller->node().name());
        if (!element) continue;
        // Three models to an element are the limit, which the "/ 3" of the panels and the range in
        // Success rely on. A card past the limit changes nothing and ends this frame's search.
        if (logic.pointer()->*element->count >= 3) return;
        // The flag goes up before the card is judged, so a refusal is held back for a second just
        // like an acceptance, and its narration does not start anew on every frame.
        this->*element->flag = true;
        // Nitrogen is refused in mission 0 and oxygen in mission 1. Hydrogen has -1, which is no
        // mission's number but the value that StopMakerTracking sets.
        if (element->refusedIn == currMissionType) return refuse(*element);
        accept(*element);
    }
}

// Tells the pupil that this element does not belong to the experiment. No model is made and no
// counter changes.
void MarkerControl::refuse(const Element& element) {
    const auto ui = UICanvas::Instance();
    const String letter(1, element.letter);
    NarrationPlayer::PlayAndBell("Sound_NA_Marker_" + letter + "_Fail");
    ui->UI_MoleCuleCannotUse->hide();
    // The last refusal may have left its own texts on, so all are hidden before the two that apply
    // are shown.
    hideChildren(ui->UI_MoleCuleCannotUse);
    ui->UI_MoleCuleCannotUse->show();
    below(ui->UI_MoleCuleCannotUse, "Txt_" + letter)->show();
    below(ui->UI_MoleCuleCannotUse, element.letter == 'N' ? "Txt_CannotUseH2O" : "Txt_CannotUseNH3")->show();
}

// Adds one molecule: clones the group's own model, puts it in the next place of the column and
// raises the counter and its panel.
void MarkerControl::accept(const Element& element) {
    if (const auto stage = findComponent<grade3_kit::StandsInTheRoom>()) stage->Anchor();
    const auto ui = UICanvas::Instance();
    const auto logic = Logic::Instance();
    const String letter(1, element.letter);
    NarrationPlayer::PlayAndBell("Sound_NA_Marker_" + letter);
    ui->UI_MoleCuleCannotUse->hide();
    hideChildren(ui->UI_MoleCuleCannotUse);
    ui->UI_MoleCuleGeneration->show();
    for (const Ref<Node>& child : ui->UI_MoleCuleGeneration->children()) {
        // The general text stays, and of the others just the one for this element is shown again
        // below.
        if (child->name() != "Txt_Generation") child->hide();
    }
    below(ui->UI_MoleCuleGeneration, "Txt_" + letter)->show();

    const Ref<Node> atoms = MoleculeModels::Instance()->atoms;
    const String group = "Group_" + letter;
    const Ref<Node> model = below(atoms, group + "/Mole_" + letter + "2")->clone(below(atoms, group));
    int& count = logic.pointer()->*element.count;
    // The count is read before it is raised, so the names run from 0: the first hydrogen is
    // "Mole_H2_0" and the third "Mole_H2_2".
    model->setName(formatText("Mole_{0}2_{1}", letter, count));
    Vec3& place = this->*element.place;
    model->setLocalPosition(place);
    model->setLocalEuler(element.euler);
    model->show();
    (this->*element.clones).add(model);
    // The next model goes below this one. Hydrogen starts at 1.01 with a step of 0.75, so its
    // three models stand at 1.01, 0.26 and -0.49.
    place.y -= element.step;
    ++count;
    (element.letter == 'H' ? ui->UI_PanelLeft_Count : ui->UI_PanelRight_Count)->setText(toText(count) + " / 3 개");
}

// The mission is set before the tracker starts, so the first card seen is already judged against
// the right experiment. Without a tracker the call still sets both fields.
void MarkerControl::RunMakerTracking(int type) {
    currMissionType = type;
    isRun = true;
    if (imageTrackerBehaviour) imageTrackerBehaviour->startTracker();
}

// Ends the taking up of cards and clears the flags. isTracked is left alone: if a release is
// pending, its timer resets it.
void MarkerControl::StopMakerTracking() {
    currMissionType = -1;
    isRun = false;
    resetPlaces();
    isMarkerTrack_H = isMarkerTrack_O = isMarkerTrack_N = false;
    if (imageTrackerBehaviour) imageTrackerBehaviour->stopTracker();
}

const List<Ref<Node>>& MarkerControl::clonesOf(char element) const {
    return element == 'H' ? h2Clone : element == 'O' ? o2Clone : n2Clone;
}

// Hides an element's models and also undoes any dragging: the group returns to the origin and each
// model to its column. Its y stays as it is, so the rows are not brought back.
void MarkerControl::hide(char element) {
    const Ref<Node> group = below(MoleculeModels::Instance()->atoms, "Group_" + String(1, element));
    group->setLocalPosition(Vec3());
    const float x = element == 'H' ? -3.45f : 3.4f;
    for (const Ref<Node>& model : clonesOf(element)) {
        model->setLocalPosition(Vec3(x, model->localPosition().y, 0));
        model->hide();
    }
}

// Shows the first cnt models of an element and hides the rest. hide() comes first, so that what is
// left over stands in its column and not where it was dragged.
void MarkerControl::show(char element, int cnt) {
    hide(element);
    const List<Ref<Node>>& clones = clonesOf(element);
    // The models may have gone already, with the pupil's way back during the reaction.
    for (int i = 0; i < std::min(cnt, clones.size()); ++i) clones[i]->show();
    // What is left over is there to be looked at and can no longer be dragged. Intro switches
    // dragging on again.
    MoleculeModels::Instance()->ToggleTouchEvent("Group_" + String(1, element), false);
}

void MarkerControl::ShowMole_H2(int cnt) { show('H', cnt); }
void MarkerControl::ShowMole_O2(int cnt) { show('O', cnt); }
void MarkerControl::ShowMole_N2(int cnt) { show('N', cnt); }
void MarkerControl::HideMole_H2() { hide('H'); }
void MarkerControl::HideMole_O2() { hide('O'); }
void MarkerControl::HideMole_N2() { hide('N'); }

// Hides the models without moving them or emptying the lists, so show() can still bring some of
// them back.
void MarkerControl::HideMole_All() {
    for (const List<Ref<Node>>* clones : {&h2Clone, &n2Clone, &o2Clone}) {
        for (const Ref<Node>& model : *clones) model->hide();
    }
}

// The lists are emptied along with the nodes, as show() and hide() would otherwise reach destroyed
// models. Some ways out call this twice, and the second call finds nothing to do.
void MarkerControl::DestroyMoleCloneObject() {
    logInfo("*** [ DestroyMoleCloneObject ] ");
    for (List<Ref<Node>>* clones : {&h2Clone, &n2Clone, &o2Clone}) {
        for (const Ref<Node>& model : *clones) model->destroy();
        clones->clear();
    }
}

// The models

void MoleculeModels::wake() {
    // The other methods work on atoms and molecules, so this has to run before any of them.
    _root = node().parent();
    atoms = below(Ref<Node>(node()), "Atoms");
    molecules = below(Ref<Node>(node()), "Molecules");
}

void MoleculeModels::resetModels() {
    for (const Ref<Node>& descendant : atoms->descendants()) {
        // Picks the groups by the capital G in their names. A model or part named with a capital G
        // would be moved to the origin too.
        if (descendant->name().find('G') == String::npos) continue;
        descendant->setLocalPosition(Vec3());
        for (const Ref<Node>& model : descendant->descendants()) {
            // Only nodes with a collider are hidden, which leaves the groups themselves active so
            // that new clones can show.
            if (model->active() && model->get<Collider>()) model->hide();
        }
    }
    for (const Ref<Node>& child : molecules->children()) {
        child->hide();
        child->setLocalPosition(Vec3());
        // A product may have been left turned, so the rotation of its direct parts is cleared as
        // well as its own position.
        for (const Ref<Node>& part : child->children()) part->setLocalEuler(Vec3());
    }
}

void MoleculeModels::ShowResult(const String& moleName) { below(molecules, moleName)->show(); }

void MoleculeModels::MoveToResultState(const String& name, bool flag) {
    // experimentNamed would answer an unknown name with water, so other names are turned away here
    // and the state stays as it is.
    if (name != "H2O" && name != "NH3") return;
    const Experiment& experiment = experimentNamed(name);
    changeState(flag ? experiment.success : experiment.failure);
}

// Reaches the direct children of the group that carry the drag component, hidden ones and the
// model for cloning included if children() lists them; others are left alone.
void MoleculeModels::ToggleTouchEvent(const String& mole, bool flag) {
    for (const Ref<Node>& child : below(atoms, mole)->children()) {
        if (const Ref<grade3_kit::DragTranslateParent> drag = child->get<grade3_kit::DragTranslateParent>()) {
            drag->setEnabled(flag);
        }
    }
}

// The reaction

bool HydrogenTrigger::CheckH2O() {
    const auto logic = Logic::Instance();
    // Tests for at least one full set of 2 H2 + O2. More than that still succeeds, and Success
    // shows the surplus.
    return logic->_MoleHCout >= 2 && logic->_MoleOCout >= 1;
}

bool HydrogenTrigger::CheckH3N() {
    const auto logic = Logic::Instance();
    // One set of 3 H2 + N2. As three is also the limit for an element, all the hydrogen has to be
    // gathered.
    return logic->_MoleHCout >= 3 && logic->_MoleNCout >= 1;
}

void HydrogenTrigger::start() {
    effect = UICanvas::Instance()->UI_Compose_Effect->getInChildren<Particles>(Inactive::Include);
}

// Judges the reaction at the moment of contact and shows the outcome after the effect. Contact
// counts during gathering alone; in any other state the method returns before the effect starts.
void HydrogenTrigger::onTriggerEnter(Ref<Collider> other) {
    logInfo("*** [ 이제 결과를 보여주자!!! ] " + other->node().name());
    // Models under parents of the same name are the same element, and two of them touching is no
    // reaction.
    if (other->node().parent() && node().parent() && other->node().parent()->name() == node().parent()->name()) return;
    SoundManager::Stop();
    const auto logic = Logic::Instance();
    const auto ui = UICanvas::Instance();
    String mole;
    bool isCorrect = false, isH2O = false;
    if (logic->curState == "H2O_1_02") {
        mole = "H2O";
        // Turns molecules into atoms: three H2 give 6. Success reads these lengths, so they have
        // to be set before the change of state.
        ui->hydro_length = 2 * logic->_MoleHCout;
        ui->mole_length = 2 * logic->_MoleOCout;
        isCorrect = CheckH2O();
        isH2O = true;
    } else if (logic->curState == "NH3_1_02") {
        ui->hydro_length = 2 * logic->_MoleHCout;
        ui->mole_length = 2 * logic->_MoleNCout;
        mole = "NH3";
        isCorrect = CheckH3N();
    } else {
        return;
    }
    ui->UI_Compose_Effect->show();
    // The verdict is captured by value, since the callback runs after this method has returned. It
    // needs nothing from the trigger itself, whose model may be gone by then.
    after(effectSeconds - 0.05f, [mole, isCorrect, isH2O] {
        // The pupil may have gone back to the choice meanwhile, and the models with it.
        if (Logic::Instance()->StateMachine()->CurrentState() == ContentStates::MAIN_1_01) return;
        if (isCorrect) {
            logInfo("*** [ 이제 결과를 보여주자!!! ]");
            SoundManager::Play(isH2O ? "Sound_EF_Boom1" : "Sound_EF_Boom2");
            MoleculeModels::Instance()->ShowResult(mole);
        } else {
            MarkerControl::Instance()->HideMole_All();
        }
        MoleculeModels::Instance()->MoveToResultState(mole, isCorrect);
    });
}

void MoleCuleTrigger::start() { animator = UICanvas::Instance()->UI_ChemicalReaction_Effect->get<Animator>(); }

void MoleCuleTrigger::onTriggerEnter(Ref<Collider> other) {
    const Ref<Node> otherGroup = other->node().parent(), ownGroup = node().parent();
    // Two models of the same element do not react with each other.
    if (otherGroup && ownGroup && otherGroup->name() == ownGroup->name()) return;
    SoundManager::Stop();
    SoundManager::Play("Sound_90_Effect_ChemicalReaction");
    // The element is the one of this model's group: the hydrogen meets the oxygen or the nitrogen.
    const String group = ownGroup ? ownGroup->name() : String();
    const String element = group == "Group_O" ? "Oxygen" : group == "Group_N" ? "Nitrogen" : group;
    // An element without an entry has no molecule, and IsCorrect answers false for it.
    const String* relation = relations.find(element);
    const String mole = relation ? *relation : String();
    const auto ui = UICanvas::Instance();
    const bool isCorrect = ui->IsCorrect(mole);
    ui->UI_ChemicalReaction_Effect->show();
    animator->setBool("Fade", true);
    // The clip is split in two: the models are exchanged after the first half, and the effect is
    // put away by the second step.
    const float half = animator->clipLength("WhiteFade") / 2;
    const auto chain = TimerStream::Create(Logic::Instance());
    const Ref<Animator> fade = animator;
    chain
        ->Add(half,
              [element, mole, isCorrect](int) {
                  if (isCorrect) {
                      MoleculeModels::Instance()->resetModels();
                      MoleculeModels::Instance()->ShowResult(mole);
                  }
                  logInfo(String("*** [ MoleCuleTrigger ] 트리거 조건인데 언제 들어오는거냐!!!! ") +
                          (isCorrect ? "True" : "False"));
                  MoleculeModels::Instance()->MoveToResultState(element, isCorrect);
              })
        .Add(half,
             [fade](int) {
                 UICanvas::Instance()->UI_ChemicalReaction_Effect->hide();
                 fade->setBool("Fade", false);
             })
        .Start();
}

// The canvas

void UICanvas::wake() {
    const Ref<Node> self = node();
    UI_Title = below(self, "UI_Title");
    UI_ExperimentSelect = below(self, "UI_ExperimentSelect");
    UI_NotificationPanel = below(self, "UI_NotificationPanel");
    UI_ExitPanel = below(self, "UI_ExitPanel");
    UI_MoleCuleGeneration = below(self, "UI_MoleculeGeneration");
    // The name in quotes has to match the scene's node, which is spelt differently from the field;
    // below() fails if the two differ.
    UI_ExperimentResult = below(self, "UI_ExperimenResult");
    UI_DescriptionPanel_Details_01 = below(self, "UI_DescriptionPanel_Details_01");
    UI_DescriptionPanel_Details_02 = below(self, "UI_DescriptionPanel_Details_02");
    UI_MoleculeDetails = below(self, "UI_MoleculeDetails");
    UI_MoleCuleCannotUse = below(self, "UI_MoleCuleCannotUse");
    UI_ChemicalReaction_Effect = below(self, "UI_ChemicalReaction_Effect");
    Btn_Close = buttonBelow(self, "Btn_Close");
    Btn_Previous = buttonBelow(self, "Btn_Previous");
    Btn_ScreenCapture = buttonBelow(self, "Btn_ScreenCapture");

    const Ref<Node> residue = below(UI_DescriptionPanel_Details_02, "H2O_Count/Txt_H2O_Residue");
    // The places are read at wake, before Success moves any label. They come from water's residue
    // and are used for ammonia's labels too.
    Pos_Default = {below(residue, "Txt_H")->localPosition(), below(residue, "Txt_O")->localPosition()};
    Pos_Default_Sub = {below(residue, "Txt_H_Sub")->localPosition(), below(residue, "Txt_O_Sub")->localPosition()};
    const auto atX = [](Vec3 place, float x) { return Vec3(x, place.y, place.z); };
    // The centred places change x alone and keep the height and depth of each label.
    Pos_Center = {atX(Pos_Default[0], -3), atX(Pos_Default[1], -50)};
    Pos_Center_Sub = {atX(Pos_Default_Sub[0], 36), atX(Pos_Default_Sub[1], 46)};
}

// These three buttons serve the whole lesson and are bound once; the states show and hide them but
// do not unbind them.
void UICanvas::start() {
    bind(Btn_Close, [] { changeState(ContentStates::MAIN_1_02); });
    bind(Btn_Previous, {this, &UICanvas::OnPrevious});
    bind(Btn_ScreenCapture, [] {});
}

// Goes back to the choice from any point of an experiment. Everything is hidden before the change
// of state, because MAIN_1_01 shows the choice on entry and a later sweep over the "UI_" panels
// would hide it again.
void UICanvas::OnPrevious() {
    ResetAllAtoms();
    ResetMoleculeModels();
    MarkerControl::Instance()->DestroyMoleCloneObject();
    for (const Ref<Node>& child : node().children()) {
        if (child->name().find("UI_") != String::npos) child->hide();
    }
    Btn_Previous->node().hide();
    Btn_ScreenCapture->node().hide();
    UI_MissionPanel->hide();
    changeState(ContentStates::MAIN_1_01);
}

// The buttons are shown here because MAIN_1_01 hides Btn_Close as it is left, and the way back to
// the choice hides the other two.
void UICanvas::EnterFirstState(const String& mole) {
    logInfo("EnterFirstState : " + mole);
    textBelow(UI_NotificationPanel, "Txt_Notification")
        ->setText(
            mole +
            " 분자를 만들기 위한 마커를 인식하세요. 마커를 인식한 후 각 물질의 분자모형을 모아 화학반응을 시켜보세요.");
    UI_NotificationPanel->show();
    Btn_Previous->node().show();
    Btn_Close->node().show();
    Btn_ScreenCapture->node().show();
}

// The result is part of the node names: "H2O" with "Success" shows "Txt_H2O_Success". Any result
// but "Success" opens the failure panel, so the spelling must match.
void UICanvas::MoleResult(const String& mole, const String& result) {
    hideChildren(UI_ExperimentResult);
    UI_ExperimentResult->show();
    below(UI_ExperimentResult, "Txt_" + mole + "_" + result)->show();
    if (result == "Success") {
        UI_DescriptionPanel_Details_01->show();
        below(UI_DescriptionPanel_Details_01, mole + "_" + result)->show();
    } else {
        UI_MoleculeDetails->show();
        (mole == "H2O" ? UI_H2O_Fail : UI_NH3_Fail)->show();
    }
}

// Counts the active children of the element groups and compares them with fixed amounts, unlike
// CheckH2O and CheckH3N, which read the counters in Logic and set no upper limit. A group that is
// not found counts as 0, which no rule accepts.
bool UICanvas::IsCorrect(const String& mole) {
    const Ref<Node> atoms = MoleculeModels::Instance()->atoms;
    const auto count = [&](StringView group) {
        int active = 0;
        if (const Ref<Node> found = atoms->findDescendant(group)) {
            for (const Ref<Node>& child : found->children()) active += child->active() ? 1 : 0;
        }
        return active;
    };
    const int h = count("Group_Hydrogen");
    if (mole == "H2O") {
        const int o = count("Group_Oxygen");
        logInfo(formatText("*** [ 물 생성 ] : {0}, {1}", h, o));
        // Four hydrogen with two oxygen pass; six with two do not, as 6 is not among the amounts
        // for water.
        return (h == 2 || h == 4) && (o == 2 || o == 4);
    }
    if (mole == "NH3") {
        const int n = count("Group_Nitrogen");
        logInfo(formatText("*** [ 암모니아 생성 ] : {0}, {1}", h, n));
        return (h == 4 || h == 6) && (n == 2 || n == 4 || n == 6);
    }
    return false;
}

void UICanvas::ResetMoleculeModels() { hideChildren(MoleculeModels::Instance()->molecules); }

}  // namespace vq::app::m231001066
