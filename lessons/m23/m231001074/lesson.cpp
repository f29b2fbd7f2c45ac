/*
 * Runs a factory lesson in which a pupil watches boxes move in sector A or B, takes a picture
 * sequence, plots dots on two graphs and answers a quiz. A state machine held by the logic object
 * sets the pace: entering a state shows panels and plays narration, leaving it hides them, and
 * button handlers wired in UIObject::wake request the next state. States, panels and graph
 * handlers share the logic object's sectorName and velocity, which select the panel and the speed
 * group to use. The introduction, the shutter and the quiz waits all use one Timer, so whoever
 * leaves early has to stop it. Speed groups are looked up from the current velocity, so they must
 * be hidden before a new speed is set.
 */
#include "lessons/m23/m231001074/lesson.h"

#include <cmath>

namespace vq::app::m231001074 {

namespace {

using Bind = grade3_kit::ButtonClickSoundExtension;
using grade3_kit::SoundManager;
using grade3_kit::TimerStream;
using state_lesson::Timer;

void play(const String& clipName) { SoundManager::Play(clipName); }
Ref<Logic> logic() { return Logic::Instance(); }
Ref<UIObject> ui() { return UIObject::Instance(); }
// sectorName also takes the value "Select" between missions, so code that tests for A and B needs
// to cope with neither being true.
bool inSector(const char* sector) { return logic()->sectorName == sector; }

/// The object at `path` below the panel; its first name may lie at any depth, as the panels wrap their parts.
Ref<Node> below(const Ref<Node>& parent, StringView path) {
    // The exact path is tried first. Failing that, the first name is searched for at any depth and
    // the rest is followed from there: "Group_Quiz/Btn_1" finds a nested "Group_Quiz", then its
    // "Btn_1". A path without a slash ends at the first step.
    if (!parent) return {};
    if (const Ref<Node> direct = parent->find(path)) return direct;
    const size_t slash = path.find('/');
    const Ref<Node> first = parent->findDescendant(path.substr(0, slash));
    if (!first || slash == StringView::npos) return first;
    return first->find(path.substr(slash + 1));
}

// Use this for parts that ought to exist and below() for optional ones, as only this one logs a
// miss. A null parent gives an empty result without a warning.
Ref<Node> childAt(const Ref<Node>& parent, StringView path) {
    const Ref<Node> found = below(parent, path);
    if (!found && parent) logWarning(formatText("{0} has no {1}", parent->name(), path));
    return found;
}
/// Either does nothing for an object that is missing; the finders have reported it.
void reveal(const Ref<Node>& node) {
    if (node) node->show();
}
void conceal(const Ref<Node>& node) {
    if (node) node->hide();
}
Ref<Button> buttonAt(const Ref<Node>& parent, StringView path) {
    const Ref<Node> found = childAt(parent, path);
    return found ? found->get<Button>() : Ref<Button>();
}
// Adds a listener and never replaces one, so a button wired on every visit must be cleared in
// between. A missing button is skipped.
void onClick(const Ref<Button>& button, Callback<> action) {
    if (button) Bind::AddListenerAndClickSound(button->onClick, std::move(action));
}
// The object found must carry a Text, since the component is used without a check.
void setText(const Ref<Node>& parent, StringView path, const String& text) {
    if (const Ref<Node> found = childAt(parent, path)) found->get<Text>()->setText(text);
}

/// 0.5, 1, 1.5, 2, 5: the shortest decimal form.
String shortest(float value) {
    // Whole speeds lose their decimals, so 2.0 gives "2" while 1.5 gives "1.5". The result becomes
    // part of an object name in showSpeedGraph and has to match it exactly.
    if (value == std::floor(value)) return toText(static_cast<int>(value));
    return formatNumber(value, "0.0##");
}

// Removes every listener from Btn_1 up to Btn_count, which both ends answering and makes the
// buttons ready for the next wiring.
void quizButtonsCleared(const Ref<Node>& panel, int count) {
    for (int n = 1; n <= count; ++n) {
        if (const Ref<Button> button = buttonAt(panel, formatText("Group_Quiz/Btn_{0}", n))) button->onClick.clear();
    }
}

}  // namespace

// Turns a speed into the 1-based number used in names such as "Group_Speed_3", which belongs to
// 1.5. Any other speed gives 0, and callers take that as "no numbered group"; sector B's speed of
// 5 is such a case.
int speedGroupNumber(float velocity) {
    const float speeds[] = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
    for (int n = 0; n < 5; ++n) {
        // Exact comparison works because halves are stored exactly in a float. A speed such as 0.1
        // added to this table would need more care.
        if (velocity == speeds[n]) return n + 1;
    }
    return 0;
}

void changeState(ContentStates state) { logic()->StateMachine()->ChangeState(state); }

// The logic object

void Logic::start() {
    stateMachine = Machine::create(ContentStates::TITLE);
    for (float speed : {0.5f, 1.0f, 1.5f, 2.0f}) velocities.add(speed);
}

void Logic::SetVelocity() {
    // With no speeds to choose from, the previous velocity stays.
    if (velocities.empty()) return;
    const int index = Random::range(0, static_cast<int>(velocities.size()));
    // The cap at 3 keeps the index on the four speeds that start() adds. Speeds added beyond those
    // would not be chosen until the cap is raised.
    velocity = velocities[std::min(index, 3)];
    logInfo(formatText("*** [ Logic ] SetVelocity [ {0} ] : {1}", index, velocity));
}

// Type 0 is the overview, 1 is sector A and 2 is sector B. Any other value leaves the camera and
// its running tweens alone.
void Logic::SetCameraZoom(int type) {
    const Ref<Node> camera = Camera::main()->node();
    const Vec3 overview(9.553f, 92.268f, 1.16f);
    // Sector B is watched with the overview's turn. Chosen while the view still turns there, the turn goes on with
    // the move, which would otherwise leave the view half turned, the sector's sign at the side.
    const bool stillTurning = type == 2 && angleBetween(camera->localRotation(), Quat::euler(overview)) > 0.01f;
    // A move still running gives way to this one, so that its end cannot stop this one's tweens with its own.
    if (type >= 0 && type <= 2) tween::kill(camera);
    // This kills whatever still runs on the camera, so it must hang on the tween that ends last:
    // the 0.6 s turn for types 0 and 1, the 0.5 s move for type 2. On the shorter tween it would
    // cut the longer one off.
    const auto done = [camera] { tween::kill(camera); };
    switch (type) {
        case 0:
            tween::moveLocal(camera, Vec3(-17.21f, 4.02f, 0.96f), 0.5f);
            tween::rotateLocal(camera, overview, 0.6f).onComplete(done);
            break;
        case 1:
            tween::moveLocal(camera, Vec3(9.77f, 2.38f, -0.13f), 0.5f);
            tween::rotateLocal(camera, Vec3(9.553f, 274.899f, 1.16f), 0.6f).onComplete(done);
            break;
        case 2:
            // At 0.45 s the turn is over before the 0.5 s move ends and its callback kills the
            // camera's tweens.
            if (stillTurning) tween::rotateLocal(camera, overview, 0.45f);
            tween::moveLocal(camera, Vec3(-11.25f, 3.02f, 0.7f), 0.5f).onComplete(done);
            break;
        default: break;
    }
}

// The states

using State = state_machine::Kelt::Quorra::StateBase<ContentStates>;
using PlainState = state_machine::Kelt::StateBase<ContentStates>;

class TITLE : public State {
    void Enter() override {
        // The AR camera stays on through the marker search; MARKER's Exit hands the view to the
        // game camera.
        logic()->arCamera->setEnabled(true);
        logic()->gameCamera->setEnabled(false);
        reveal(ui()->title);
    }
    void Exit() override { conceal(ui()->title); }
};

class MARKER : public State {
    void Enter() override {
        reveal(ui()->noti);
        ui()->btn_close->node().show();
        ui()->btn_capture->node().show();
        play("Sound_NA_01");
    }
    // Polls the image targets, hidden ones included, until one is tracked. Its tracker is stopped
    // before the state changes.
    void Update() override {
        for (const Ref<PictureTargetController>& controller :
             ui()->imageTarget->getAllInChildren<PictureTargetController>(Inactive::Include)) {
            logInfo("LoadedObjectName = " + controller->node().name());
            if (!controller->tracked) continue;
            logInfo("objectName = " + controller->node().name());
            grade3_kit::ImageTrackHandler::stopTrackerOf(controller);
            Machine()->ChangeState(ContentStates::SELECT_MISSION);
        }
    }
    void Exit() override {
        conceal(ui()->noti);
        conceal(ui()->imageTarget);
        // The tracker behaviour is optional, hence the test.
        if (ui()->imageTrackerBehaviour) ui()->imageTrackerBehaviour->stopTracker();
        // The factory is shown from the game camera from now on.
        logic()->arCamera->setEnabled(false);
        logic()->gameCamera->setEnabled(true);
    }
};

class SELECT_MISSION : public State {
    void Enter() override {
        // "Select" is neither A nor B, so the SetSectorName call that follows hides the sector
        // sign. The name has to be set first.
        logic()->sectorName = "Select";
        ui()->SetSectorName();
        reveal(ui()->factory);
        reveal(ui()->mission);
        ui()->btn_prev->node().hide();
        logic()->SetCameraZoom(0);
        play("Sound_NA_02");
    }
    void Exit() override {
        // The sector choice that replaces this panel is not hidden here; its two start buttons do
        // that themselves.
        conceal(ui()->mission);
        SoundManager::Stop();
    }
};

/// The two missions: the sector's introduction, then the sequence button.
class MissionState : public State {
protected:
    // The caller sets the velocity beforehand. The sector name comes first in here because
    // placeForSector and SetSectorName both read it.
    void enterMission(const char* sector, const char* startNarration) {
        logic()->sectorName = sector;
        play("Sound_NA_04");
        ui()->placeForSector();
        reveal(ui()->sectorDesc);
        ui()->SetSectorName();
        ui()->btn_prev->node().show();
        // Boxes left from an earlier run would still move at the old speed, so the belt is
        // emptied.
        ui()->RemoveAllBoxes();
        const String narration = startNarration;
        // After 4.248 s the card gives way to the start narration and the sequence button. Until
        // then the button stays hidden, so no picture can be taken during the introduction.
        Timer::Instance()->StartTimer(4.248f, [narration] {
            play(narration);
            conceal(ui()->sectorDesc);
            ui()->btn_sequence->node().show();
        });
    }
    void Exit() override {
        // Without the stop, an introduction left early would still play its narration and show the
        // sequence button in the next state.
        Timer::Instance()->Stop();
        ui()->ResetMission();
    }
};

class MISSION_A : public MissionState {
    void Enter() override {
        logic()->SetVelocity();
        // The speed must be drawn before it is handed to the animator.
        ui()->SetMissionASpeed(logic()->velocity);
        enterMission("A", "Sound_NA_StartA");
    }
};

class MISSION_B : public MissionState {
    void Enter() override {
        // Sector B has a fixed speed. It has no number in speedGroupNumber, which is why B's
        // groups are named plain "Group_Speed".
        logic()->velocity = 5;
        enterMission("B", "Sound_NA_StartB");
    }
};

class TAKE_PICTURE : public State {
    void Enter() override { ui()->SetShutterEffect(); }
    void Exit() override {
        // ResetMission also stops the shutter's wait, so the picture sequence cannot appear once
        // the state has been left.
        ui()->ResetMission();
        ui()->HideSequence();
    }
};

/// The sector's two graphs, then its quiz once both are drawn.
class GraphState : public State {
public:
    // Set when the quiz has been requested, so that the per-frame check does so once per visit.
    // Exit clears it for the next visit.
    bool isShowQuiz = false;

protected:
    void Update() override {
        // The flag is tested first, which spares the object lookups in IsCompleteGraph once the
        // quiz is under way.
        if (isShowQuiz || !ui()->IsCompleteGraph()) return;
        isShowQuiz = true;
        showQuiz();
    }
    void Exit() override {
        isShowQuiz = false;
        SoundManager::Stop();
        ui()->HideGraph();
        // Besides hiding the quiz this clears its answer buttons, which Enter wires anew on each
        // visit.
        ui()->HideQuiz();
    }
    virtual void showQuiz() = 0;
};

class DRAW_GRAPH_A : public GraphState {
    void Enter() override {
        play("Sound_NA_Graph");
        ui()->ShowGraphA();
        ui()->SetQuizAButton();
    }
    void showQuiz() override { ui()->ShowQuizA(); }
};

class DRAW_GRAPH_B : public GraphState {
    void Enter() override {
        play("Sound_NA_Graph");
        ui()->ShowGraphB();
        ui()->SetQuizBButton();
    }
    void showQuiz() override { ui()->ShowQuizB(); }
};

/// The mark of the bar graph's answer on the sector's panel.
void showBarMark(const char* sound, const char* mark) {
    play(sound);
    if (inSector("A")) reveal(childAt(ui()->graphA, mark));
    if (inSector("B")) reveal(childAt(ui()->graphB, mark));
}

class MIS_04_01 : public PlainState {
    void Enter() override { showBarMark("Sound_90_Correct", "Img_Correct"); }
    void Exit() override { ui()->HideGraph(); }
};

class MIS_04_02 : public PlainState {
    void Enter() override { showBarMark("Sound_90_Incorrect", "Img_Incorrect"); }
    void Exit() override { ui()->HideGraph(); }
};

/// A new speed, and the sequence button 3 s later.
void newSpeed(const Ref<Component>& owner) {
    logic()->SetVelocity();
    ui()->RemoveAllBoxes();
    play("Sound_06");
    TimerStream::Create(owner)->Add(3, [](int) { ui()->btn_sequence->node().show(); }).Start();
}

/// The sector's graph panel with the speed's group.
void showSpeedGraph() {
    play("Sound_05");
    const Ref<Node> panel = inSector("A") ? ui()->graphA : inSector("B") ? ui()->graphB : Ref<Node>();
    if (!panel) return;
    panel->show();
    // Here the group's name holds the speed itself, not its number: 1.5 gives "Group_Speed_1.5",
    // whereas graphGroup would ask for "Group_Speed_3".
    reveal(childAt(panel, "Group_Speed_" + shortest(logic()->velocity)));
}

class MIS_05 : public State {
    void Enter() override { newSpeed(ui()); }
    void Exit() override {}
};

class MIS_06 : public State {
    void Enter() override { ui()->SetShutterEffect(); }
    void Exit() override {
        ui()->btn_sequence->node().hide();
        ui()->HideSequence();
    }
};

class MIS_07 : public State {
    void Enter() override { showSpeedGraph(); }
    void Exit() override { SoundManager::Stop(); }
};

class MIS_08 : public MIS_05 {};
class MIS_09 : public MIS_06 {};

class MIS_10 : public PlainState {
    void Enter() override { showSpeedGraph(); }
    void Exit() override { SoundManager::Stop(); }
};

class RESULT_A : public PlainState {
    void Enter() override {
        play("Sound_NA_ResultA");
        reveal(ui()->resultDescA);
    }
    void Exit() override { conceal(ui()->resultDescA); }
};

class RESULT_B : public PlainState {
    void Enter() override {
        play("Sound_NA_ResultB");
        reveal(ui()->resultDescB);
    }
    void Exit() override { conceal(ui()->resultDescB); }
};

class FINAL_RESULT : public PlainState {
    void Enter() override {
        play("Sound_07");
        reveal(ui()->result);
    }
    void Exit() override { conceal(ui()->result); }
};

VQ_STATES(TITLE, MARKER, SELECT_MISSION, MISSION_A, MISSION_B, TAKE_PICTURE, DRAW_GRAPH_A, DRAW_GRAPH_B, MIS_04_01,
          MIS_04_02, MIS_05, MIS_06, MIS_07, MIS_08, MIS_09, MIS_10, RESULT_A, RESULT_B, FINAL_RESULT)

// The switchboard

Ref<Node> UIObject::boxes() const { return childAt(factory, "Factory/Robot_Arm/Box"); }

void UIObject::placeForSector() {
    // Sector B's belt runs low across the view, where the card at the foot of the screen would hide the boxes that it
    // asks the pupil to watch, and the sequence button at the bottom right would cover each new box by the robot arm:
    // there both stand at the top left, over the bare wall, clear of the sign and of the arm at the belt's far end.
    const bool b = inSector("B");
    // The scene's own placement is saved on the first call, before anything is overwritten, so a
    // later visit to sector A can restore it after B has moved the element. Only the lower anchor
    // is saved and then used for both, so these elements must be anchored to a single point.
    const auto place = [b](UiRect& rect, std::optional<Placement>& scene, Vec2 where) {
        if (!scene) scene = Placement{rect.anchorMin(), rect.pivot(), rect.anchoredPosition()};
        const Vec2 corner = b ? Vec2(0, 1) : scene->anchor;
        rect.setAnchorMin(corner);
        rect.setAnchorMax(corner);
        rect.setPivot(b ? Vec2(0, 1) : scene->pivot);
        rect.setAnchoredPosition(b ? where : scene->position);
    };
    // With anchor and pivot both at the top left, the offset puts the element 24 units in from the
    // left edge and 120 below the top.
    place(UiRect::of(*childAt(sectorDesc, "Card")), descPlace, Vec2(24, -120));
    place(UiRect::of(btn_sequence->node()), sequencePlace, Vec2(24, -120));
}

// Wires the buttons whose action is the same on every visit. The quiz answers depend on the speed,
// so the graph states wire them on entry.
void UIObject::wake() {
    onClick(btn_capture, [] { TakeScreenshot::Take(); });
    onClick(btn_close, [this] { exit->show(); });
    onClick(btn_prev, [this] {
        btn_prev->node().hide();
        // The reset comes before the change of state because it finds the shown groups through the
        // current velocity.
        ResetMission();
        logic()->SetCameraZoom(0);
        changeState(ContentStates::SELECT_MISSION);
    });
    onClick(buttonAt(selectMission, "Img_BG/Btn_Start_A"), [this] {
        selectMission->hide();
        logic()->SetCameraZoom(1);
        changeState(ContentStates::MISSION_A);
    });
    onClick(buttonAt(selectMission, "Img_BG/Btn_Start_B"), [this] {
        selectMission->hide();
        logic()->SetCameraZoom(2);
        changeState(ContentStates::MISSION_B);
    });
    TitleStartBtnClick();
    MissionStartBtnClick();
    SequenceBtnClick();
    SequenceGraphBtnClick();
    GraphQuizNextSectorBtnClick();
    GraphNextExperimentBtnClick();
    GraphResultBtnClick();
    ResultRetryBtnClick();
    ResultCloseBtnClick();
    DetailDescCloseBtnClick();
    DetailDescRetryBtnClick();
    ExitBtnClick();
}

void UIObject::TitleStartBtnClick() {
    onClick(buttonAt(title, "Btn_Start"), [] { changeState(ContentStates::MARKER); });
}

void UIObject::MissionStartBtnClick() {
    if (const Ref<Button> start = buttonAt(mission, "Img_BG/Btn_Start")) {
        // Added directly to the event, so this button does not pass through the click sound helper
        // that the others use.
        start->onClick.add({this, [this] {
                                mission->hide();
                                selectMission->show();
                                play("Sound_NA_03");
                            }});
    }
}

void UIObject::SequenceBtnClick() {
    onClick(btn_sequence, [] { changeState(ContentStates::TAKE_PICTURE); });
}

void UIObject::SequenceGraphBtnClick() {
    const auto wire = [](const Ref<Node>& panel, ContentStates fromPicture) {
        // Hidden buttons are included, so that a chart not yet shown at wiring time gets its
        // handler too.
        for (const Ref<Button>& button : panel->getAllInChildren<Button>(Inactive::Include)) {
            if (button->node().name() != "Btn_Graph") continue;
            onClick(button, [fromPicture] {
                // The state is read at the click, not at wiring, because one button serves several
                // stages: from MIS_06 it leads to MIS_07, from TAKE_PICTURE to the sector's dot
                // graphs, and from any other state to MIS_10.
                const ContentStates current = logic()->StateMachine()->CurrentState();
                if (current == ContentStates::MIS_06)
                    changeState(ContentStates::MIS_07);
                else if (current == ContentStates::TAKE_PICTURE)
                    changeState(fromPicture);
                else
                    changeState(ContentStates::MIS_10);
            });
        }
    };
    wire(sequenceA, ContentStates::DRAW_GRAPH_A);
    wire(sequenceB, ContentStates::DRAW_GRAPH_B);
}

namespace {
// Shared by both panels: the sector is read at the click, so A leads to B and B to A. With
// "Select" nothing happens.
void otherSector() {
    if (inSector("A"))
        changeState(ContentStates::MISSION_B);
    else if (inSector("B"))
        changeState(ContentStates::MISSION_A);
}
}  // namespace

void UIObject::GraphQuizNextSectorBtnClick() {
    for (const Ref<Node>& panel : {graphA, graphB}) onClick(buttonAt(panel, "Btn_NextSector"), otherSector);
}

void UIObject::GraphNextExperimentBtnClick() {
    for (const Ref<Node>& panel : {graphA, graphB}) onClick(buttonAt(panel, "Btn_NextExperiment"), otherSector);
}

void UIObject::GraphResultBtnClick() {
    for (const Ref<Node>& panel : {graphA, graphB}) {
        onClick(buttonAt(panel, "Btn_Result"), [] { changeState(ContentStates::FINAL_RESULT); });
    }
}

void UIObject::ResultRetryBtnClick() {
    onClick(buttonAt(result, "Img_BG/Btn_Retry"), [this] {
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 4; ++j)
                conceal(childAt(result, formatText("Img_BG/Img_ResultGraph_0{0}/Img_GraphBar_{1}", i, j)));
        }
        logic()->SetCameraZoom(0);
        changeState(ContentStates::SELECT_MISSION);
    });
}

void UIObject::ResultCloseBtnClick() {
    // Only the panel closes; the state machine stays in its current state.
    onClick(buttonAt(result, "Img_BG/Btn_Close"), [this] { result->hide(); });
}

void UIObject::DetailDescCloseBtnClick() {
    for (const Ref<Node>& panel : {resultDescA, resultDescB}) {
        onClick(buttonAt(panel, "Img_BG/Btn_Close"), [this] {
            ResetMission();
            logic()->SetCameraZoom(0);
            changeState(ContentStates::SELECT_MISSION);
        });
    }
}

void UIObject::DetailDescRetryBtnClick() {
    onClick(buttonAt(resultDescA, "Img_BG/Btn_Retry"), [this] {
        // Must run before MISSION_A draws a new speed; afterwards the old speed's groups could no
        // longer be found and would stay visible.
        ResetMission();
        changeState(ContentStates::MISSION_A);
    });
    onClick(buttonAt(resultDescB, "Img_BG/Btn_Retry"), [this] {
        ResetMission();
        changeState(ContentStates::MISSION_B);
    });
}

void UIObject::ExitBtnClick() {
    onClick(buttonAt(exit, "Img_BG/Btn_Yes"), [] { state_lesson::ExitController::Instance()->ApplicationExit(); });
    onClick(buttonAt(exit, "Img_BG/Btn_No"), [this] { exit->hide(); });
}

void UIObject::SetSectorName() {
    if (inSector("A") || inSector("B")) {
        setText(sectorName, "Img_BG/Text", "현재 구역 : " + logic()->sectorName);
        sectorName->show();
    } else {
        sectorName->hide();
    }
}

void UIObject::SetMissionASpeed(float speed) { boxLoop->setFloat("Box", speed); }

void UIObject::RemoveAllBoxes() {
    if (const Ref<Node> container = boxes()) {
        for (const Ref<Node>& child : container->children()) child->destroy();
    }
}

// Brings panels, sound and waits back to rest. Button handlers call it before changing state and
// the mission states call it again on exit, so it has to tolerate repeated calls.
void UIObject::ResetMission() {
    conceal(Img_CheckA);
    conceal(Img_CheckB);
    HideGraph();
    HideSequence();
    conceal(sectorDesc);
    btn_sequence->node().hide();
    Timer::Instance()->Stop();
    // Cleared together with the stop: left set, it would make a later HideQuiz stop a wait that
    // belongs to something else.
    quizPending = false;
    SoundManager::Stop();
}

void UIObject::SetShutterEffect() {
    shutter->node().show();
    // The wait is taken from the clip, so the overlay is hidden when the animation has run its
    // length, even if the clip is changed.
    const float length = shutter->clipLength("Shutter");
    Timer::Instance()->StartTimer(length, [this] {
        shutter->node().hide();
        // The sector and speed are read when the wait ends. At 1.5 sector A shows "Group_Speed_3";
        // sector B has a single chart without a number.
        if (inSector("A")) {
            play("Sound_NA_TakePicture");
            sequenceA->show();
            if (const int n = speedGroupNumber(logic()->velocity)) {
                reveal(childAt(sequenceA, formatText("Group_SequenceChart/Group_Speed_{0}", n)));
            }
        } else if (inSector("B")) {
            play("Sound_NA_B_Start");
            sequenceB->show();
            reveal(childAt(sequenceB, "Group_SequenceChart/Group_Speed"));
        }
    });
}

void UIObject::HideSequence() {
    sequenceA->hide();
    // Finds the chart through the current velocity, so call this while the speed that showed it is
    // still set.
    if (const int n = speedGroupNumber(logic()->velocity)) {
        conceal(childAt(sequenceA, formatText("Group_SequenceChart/Group_Speed_{0}", n)));
    }
    sequenceB->hide();
    conceal(childAt(sequenceB, "Group_SequenceChart/Group_Speed"));
}

// The graphs and the quiz

namespace {
Ref<GraphTouchHandler> distanceOf(const Ref<Node>& group) {
    const Ref<Node> graph = group ? group->find("Group_Graph/Img_Graph_01") : Ref<Node>();
    return graph ? graph->get<GraphTouchHandler>() : Ref<GraphTouchHandler>();
}
Ref<GraphTouchHandler> speedOf(const Ref<Node>& group) {
    const Ref<Node> graph = group ? group->find("Group_Graph/Img_Graph_02") : Ref<Node>();
    // The component is looked up by its derived type and returned as the base, so both graphs can
    // be driven alike while the virtual guide functions keep the speed graph's behaviour.
    return graph ? graph->get<GraphTouchHandler_Speed>().as<GraphTouchHandler>() : Ref<GraphTouchHandler>();
}
void startGraphs(const Ref<Node>& group) {
    if (!group) return;
    reveal(group);
    // The quiz hides "Group_Graph" inside the group, so showing the group alone would leave a
    // second visit without its graphs.
    reveal(group->find("Group_Graph"));
    if (const auto handler = distanceOf(group)) handler->StartGraph();
    if (const auto handler = speedOf(group)) handler->StartGraph();
}
void resetGraphs(const Ref<Node>& group) {
    // The finders accept an empty group and return nothing, so no check is needed here.
    if (const auto handler = distanceOf(group)) handler->ResetButton();
    if (const auto handler = speedOf(group)) handler->ResetButton();
}
}  // namespace

// Sector B has one group. For A the number follows the speed, so 0.5 gives "Group_Speed_1"; a
// speed outside the table gives an empty result.
Ref<Node> UIObject::graphGroup(const Ref<Node>& panel) const {
    if (panel == graphB) return childAt(graphB, "Group_Speed");
    const int n = speedGroupNumber(logic()->velocity);
    return n ? childAt(graphA, formatText("Group_Speed_{0}", n)) : Ref<Node>();
}

void UIObject::ShowGraphA() {
    // The guides are shown again on each visit because clicking the last dot hides them.
    for (const Ref<Node>& shown : {graphA, distanceGuideA, speedGuideA}) reveal(shown);
    // Leaving a graph hides the result button; it comes back with the graph so that the final result stays in reach.
    reveal(childAt(graphA, "Btn_Result"));
    startGraphs(graphGroup(graphA));
}

void UIObject::ShowGraphB() {
    for (const Ref<Node>& shown : {graphB, distanceGuideB, speedGuideB}) reveal(shown);
    reveal(childAt(graphB, "Btn_Result"));
    startGraphs(graphGroup(graphB));
}

// True once all dots of both the distance and the speed graph are clicked. A missing group or
// handler counts as incomplete, so the quiz does not come.
bool UIObject::IsCompleteGraph() const {
    const Ref<Node> group = inSector("A") ? graphGroup(graphA) : inSector("B") ? graphGroup(graphB) : Ref<Node>();
    if (!group) return false;
    const auto distance = distanceOf(group);
    if (!distance || !distance->IsComplete()) return false;
    const auto speed = speedOf(group);
    return speed && speed->IsComplete();
}

void UIObject::showQuiz(const Ref<Node>& panel, const char* narration, float wait) {
    const Ref<Node> quiz = childAt(panel, "Group_Quiz");
    // A quiz already on screen is left alone, so its narration and wait do not start again.
    if (!quiz || quiz->active()) return;
    play(narration);
    // Marks the shared timer as the quiz's own for the length of the wait, so HideQuiz knows
    // whether it may stop it.
    quizPending = true;
    Timer::Instance()->StartTimer(wait, [this, panel, quiz] {
        quizPending = false;
        // The graphs make way for the quiz while the panel around them stays.
        if (const Ref<Node> group = graphGroup(panel)) conceal(group->find("Group_Graph"));
        quiz->show();
    });
}

void UIObject::ShowQuizA() { showQuiz(graphA, "Sound_NA_GraphCompleteA", 11.2f); }
void UIObject::ShowQuizB() { showQuiz(graphB, "Sound_NA_GraphCompleteB", 10); }

void UIObject::SetQuizAButton() {
    const int k = speedGroupNumber(logic()->velocity);
    // With a speed outside 1 to 4 there is no right button, so nothing is wired.
    if (k < 1 || k > 4) return;
    const Ref<Node> right = childAt(graphA, formatText("Group_Quiz/Btn_{0}", k));
    // The check mark takes the right answer's height and keeps a fixed x. It stays hidden until
    // QuizCorrect shows it.
    if (right) Img_CheckA->setLocalPosition(Vec3(-885, right->localPosition().y, 0));
    const char* texts[] = {"1.     0.5m/s", "2.     1.0m/s", "3.     1.5m/s", "4.     2.0m/s", "5.     2.5m/s"};
    for (int n = 1; n <= 5; ++n) setText(graphA, formatText("Group_Quiz/Btn_{0}/Text", n), texts[n - 1]);
    for (int n = 1; n <= 4; ++n) {
        onClick(buttonAt(graphA, formatText("Group_Quiz/Btn_{0}", n)),
                n == k ? Callback<>{this, [this] { QuizCorrect(); }} : Callback<>{this, [this] { QuizIncorrect(); }});
    }
    // 2.5 m/s is in the answers but not among the speeds that start() adds, so this button is
    // wired as wrong regardless of k.
    onClick(buttonAt(graphA, "Group_Quiz/Btn_5"), {this, [this] { QuizIncorrect(); }});
}

void UIObject::SetQuizBButton() {
    // The right answer is fixed in sector B: the second button says that the motion is not
    // uniform.
    if (const Ref<Node> right = childAt(graphB, "Group_Quiz/Btn_2")) {
        Img_CheckB->setLocalPosition(Vec3(-885, right->localPosition().y, 0));
    }
    setText(graphB, "Group_Quiz/Btn_1/Text", "1.     등속운동이다.");
    setText(graphB, "Group_Quiz/Btn_2/Text", "2.     등속운동이 아니다.");
    onClick(buttonAt(graphB, "Group_Quiz/Btn_1"), {this, [this] { QuizIncorrect(); }});
    onClick(buttonAt(graphB, "Group_Quiz/Btn_2"), {this, [this] { QuizCorrect(); }});
}

void UIObject::QuizCorrect() {
    conceal(childAt(graphA, "Group_Quiz/Img_Incorrect"));
    conceal(childAt(graphB, "Group_Quiz/Img_Incorrect"));
    // A wrong answer just before may still be waiting to hide its mark. That mark is hidden above,
    // so its wait is ended before the new one begins.
    Timer::Instance()->Stop();
    quizPending = false;
    play("Sound_NA_Correct");
    if (inSector("A")) {
        // No further answer is accepted during the 4.5 s before the result state.
        quizButtonsCleared(graphA, 5);
        reveal(childAt(graphA, "Group_Quiz/Img_Correct"));
        reveal(Img_CheckA);
    } else if (inSector("B")) {
        quizButtonsCleared(graphB, 2);
        reveal(childAt(graphB, "Group_Quiz/Img_Correct"));
        reveal(Img_CheckB);
    }
    quizPending = true;
    Timer::Instance()->StartTimer(4.5f, [this] {
        quizPending = false;  // the explanation's change of state leaves the graphs from inside this wait
        if (inSector("A")) {
            conceal(childAt(graphA, "Group_Quiz/Img_Correct"));
            changeState(ContentStates::RESULT_A);
        } else if (inSector("B")) {
            conceal(childAt(graphB, "Group_Quiz/Img_Correct"));
            changeState(ContentStates::RESULT_B);
        }
    });
}

// The answer buttons keep their listeners, so the pupil can try again at once. Each wrong answer
// stops the previous wait and starts a new one of 3.5 s.
void UIObject::QuizIncorrect() {
    Timer::Instance()->Stop();
    quizPending = false;
    play("Sound_NA_Incorrect");
    const Ref<Node> mark = inSector("A")   ? childAt(graphA, "Group_Quiz/Img_Incorrect")
                           : inSector("B") ? childAt(graphB, "Group_Quiz/Img_Incorrect")
                                           : Ref<Node>();
    reveal(mark);
    quizPending = true;
    Timer::Instance()->StartTimer(3.5f, [this, mark] {
        quizPending = false;
        conceal(mark);
    });
}

void UIObject::HideQuiz() {
    // Left before the quiz came, its wait would show it on the hidden panel, and over the graphs of the next visit; the
    // wait of an answer's mark would end the next mission's introduction early.
    if (quizPending) {
        Timer::Instance()->Stop();
        quizPending = false;
    }
    for (const Ref<Node>& panel : {graphA, graphB}) {
        conceal(childAt(panel, "Group_Quiz/Img_Correct"));
        conceal(childAt(panel, "Group_Quiz/Img_Incorrect"));
    }
    // Without clearing, listeners would pile up: after a visit at 1.5 and one at 0.5, Btn_3 would
    // run both QuizCorrect and QuizIncorrect.
    quizButtonsCleared(graphA, 5);
    quizButtonsCleared(graphB, 2);
    conceal(childAt(graphA, "Group_Quiz"));
    conceal(childAt(graphB, "Group_Quiz"));
}

void UIObject::HideGraph() {
    graphA->hide();
    graphB->hide();
    // Relies on the velocity that was set when the group was shown. The dots are reset as well, so
    // the next visit starts with an empty graph.
    if (const int n = speedGroupNumber(logic()->velocity)) {
        const String name = formatText("Group_Speed_{0}", n);
        const Ref<Node> group = childAt(graphA, name);
        conceal(group);
        // Looked up without a warning, because sector B's own group carries no number.
        conceal(below(graphB, name));
        resetGraphs(group);
    }
    resetGraphs(childAt(graphB, "Group_Speed"));
    for (const Ref<Node>& panel : {graphA, graphB}) {
        for (const char* name : {"Img_Correct", "Btn_NextExperiment", "Btn_Result"}) conceal(below(panel, name));
    }
}

// The dot graphs

void GraphTouchHandler::wake() {
    logInfo("*** [GraphTouch] Awake ");
    // One flag per dot, in the order of dotButton; IsComplete reads them and onDot sets them.
    dotEnable.resize(dotButton.size());
    for (int n = 0; n < dotEnable.size(); ++n) dotEnable[n] = false;
    for (const Ref<Button>& dot : dotButton) {
        Bind::AddListenerAndClickSound(dot->onClick, {this, [this, dot] { onDot(dot); }});
    }
}

void GraphTouchHandler::start() {
    ResetButton();
    SetGuidePosition(0);
}

void GraphTouchHandler::update() {
    // The connecting line is shown once, in the first frame after the last missing dot is clicked.
    if (IsComplete() && !isDrawLine) {
        isDrawLine = true;
        imageLine->show();
    }
}

void GraphTouchHandler::ResetButton() {
    isDrawLine = false;
    imageLine->hide();
    for (int n = 0; n < dotButton.size(); ++n) {
        dotButton[n]->node().hide();
        dotButton[n]->interactable = true;
        // The bounds test covers a reset that arrives before wake() has sized the flags.
        if (n < dotEnable.size()) dotEnable[n] = false;
    }
    // Only the first dot is offered; onDot uncovers the others one by one.
    if (!dotButton.empty()) dotButton[0]->node().show();
}

bool GraphTouchHandler::IsComplete() const {
    // A graph with fewer than five dots never counts as complete.
    if (dotEnable.size() < 5) return false;
    for (int n = 0; n < 5; ++n) {
        if (!dotEnable[n]) return false;
    }
    return true;
}

// The dot's number comes from its name, so the order of dotButton must match the names. Clicking
// "Btn_Dot_2" sets flag 2, shows dotButton[3] and moves the guide there; "Btn_Dot_4" ends the row
// and hides the guide.
void GraphTouchHandler::onDot(const Ref<Button>& dot) {
    const String name = dot->node().name();
    logInfo("*** [GraphTouch] Button : " + name + " : Clicked");
    // A dot counts once; ResetButton makes it clickable again.
    dot->interactable = false;
    for (int k = 0; k <= 4; ++k) {
        if (name != formatText("Btn_Dot_{0}", k)) continue;
        if (k < dotEnable.size()) dotEnable[k] = true;
        if (k == 4) {
            SetGuidePosition(-1);
        } else {
            if (k + 1 < dotButton.size()) dotButton[k + 1]->node().show();
            SetGuidePosition(k + 1);
        }
        return;
    }
}

Ref<Node> GraphTouchHandler::guide() const {
    if (inSector("A")) return ui()->distanceGuideA;
    if (inSector("B")) return ui()->distanceGuideB;
    return {};
}

Ref<Node> GraphTouchHandler_Speed::guide() const {
    if (inSector("A")) return ui()->speedGuideA;
    if (inSector("B")) return ui()->speedGuideB;
    return {};
}

void GraphTouchHandler::placeGuide(const Ref<Node>& guideNode, const Ref<Node>& dot) const {
    guideNode->setPosition(dot->position());
}

void GraphTouchHandler_Speed::placeGuide(const Ref<Node>& guideNode, const Ref<Node>& dot) const {
    // The speed graph's guide follows the dot sideways but keeps its own height, unlike the
    // distance guide, which sits on the dot.
    const Vec3 at = dot->position();
    guideNode->setPosition(Vec3(at.x, guideNode->position().y, at.z));
}

void GraphTouchHandler::SetGuidePosition(int idx) {
    const Ref<Node> guideNode = guide();
    if (!guideNode || dotButton.empty()) return;
    // An index of -1 hides the guide and also moves it back to the first dot, where it will be
    // when a later visit shows it.
    if (idx == -1) {
        guideNode->hide();
        idx = 0;
    }
    if (idx < dotButton.size()) placeGuide(guideNode, Ref<Node>(dotButton[idx]->node()));
}

// The bar graph

void DragGraphBar::start() {
    // Entry 0 is the bar's resting height, followed by the heights of its siblings in child order,
    // leaving out names that contain "Move". The siblings must run from low to high, because
    // onDrag takes the last entry as the upper limit and Answer reads the index as a speed.
    yPos.add(node().position().y);
    for (const Ref<Node>& child : node().parent()->children()) {
        if (child->name().find("Move") == String::npos) yPos.add(child->position().y);
    }
    originPosY = node().position().y;
}

void DragGraphBar::onDrag(PointerEvent& event) {
    if (!draggable) return;
    float y = event.position.y;
    // The bar follows the pointer's height only, held between the resting height and the last
    // step.
    if (y > yPos[yPos.size() - 1]) y = yPos[yPos.size() - 1];
    if (y < originPosY) y = originPosY;
    node().setPosition(Vec3(node().position().x, y, 0));
}

void DragGraphBar::onEndDrag(PointerEvent& event) {
    if (!draggable) return;
    SnapBar(event.position.y);
    // Whole units are compared, so a bar that snapped back to rest gives no answer and can be
    // dragged again. Any other step answers once and locks the bar.
    if (std::floor(node().position().y) != std::floor(originPosY)) {
        Answer();
        draggable = false;
    }
}

// Works from the bar's position, which onDrag has already limited, and not from the pointer.
void DragGraphBar::SnapBar(float /*eventY*/) {
    const Vec3 at = node().position();
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int n = 0; n < yPos.size(); ++n) {
        const float distance = (Vec3(at.x, yPos[n], 0) - at).length();
        // With a strict comparison the earlier step wins a tie: halfway between steps 1 and 2 the
        // bar settles on 1.
        if (distance < best) {
            best = distance;
            nearest = n;
        }
    }
    const float h = yPos[nearest];
    node().setPosition(Vec3(at.x, h, 0));
    currIdx = yPos.indexOf(h);
    logInfo(toText(currIdx));
}

void DragGraphBar::Answer() {
    // The step's index is compared with the speed itself, so at a velocity of 2 the bar must rest
    // on entry 2 of yPos.
    if (static_cast<float>(currIdx) == logic()->velocity) {
        logInfo("correct");
        changeState(ContentStates::MIS_04_01);
    } else {
        logInfo("Incorrect");
        changeState(ContentStates::MIS_04_02);
    }
}

// The factory's animation events

void RobotArmAnimationHandler::CreateBox() {
    const Ref<Node> template_ = ui()->box;
    // The copy starts at the arm's position. Scale and tilt are set after the parent, since they
    // are local values and are meant relative to the box container.
    const Ref<Node> copy = template_->clone(node().position(), node().rotation());
    copy->setName("_Box");
    copy->setParent(ui()->boxes());
    copy->setLocalScale(Vec3(2.515663f, 2.515663f, 2.515663f));
    copy->setLocalEuler(Vec3(-10, 0, 0));
    // The animator gets the velocity plus one, so 1.5 becomes 2.5 and sector B's 5 becomes 6. A
    // box keeps the speed it was created with.
    if (const Ref<Animator> animator = copy->get<Animator>()) animator->setFloat("Speed", logic()->velocity + 1);
}

// Plays the sound and nothing more; the sequence panel is opened by the timer in SetShutterEffect.
void ShutterAnimationHandler::EndCapture() { play("Sound_90_SequenceShutter"); }

}  // namespace vq::app::m231001074
