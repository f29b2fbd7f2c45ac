/*
 * Runs a roller coaster lesson as a state machine: a title and a choice, then either a ride on the
 * default course or a design for a drawn mission, each ride followed by a result. Logic holds the
 * shared data, the heights of the points and the chosen preset; the states set them before a ride,
 * the ride picks its clip by the preset, and the panels read energies from the heights. The clip's
 * events move the energy panels point by point and finally raise a flag that the riding states
 * poll. States open panels and wire buttons in Enter and undo that in Exit. The rigs must be found
 * and given their components by Logic::wake before any state reaches for a canvas.
 */
#include "lessons/m23/m232001089/rollercoaster.h"

namespace vq::app::m232001089 {
namespace {

using State = state_machine::Kelt::Quorra::StateBase<ContentStates>;
using Area = Logic::Area;
using AreaPreset = Logic::AreaPreset;
using CameraMode = Logic::CameraMode;
using grade3_kit::ButtonClickSoundExtension;
using grade3_kit::SoundManager;
using grade3_kit::FindHelper::FindFirstObjectByPath;

// These shorthands dereference the singleton with no check, so its object must exist by the time
// of the call. Logic::wake adds the three canvas components, and the intro canvas adds the mission
// control.
Logic& logic() { return *Logic::Instance(); }
RollerCoasterAnimManager& ride() { return *RollerCoasterAnimManager::Instance(); }
UI_Canvas_Intro& intro() { return *UI_Canvas_Intro::Instance(); }
UI_Canvas_RollerCoaster& rideCanvas() { return *UI_Canvas_RollerCoaster::Instance(); }
Static_UI_Canvas_Rollercoaster& statusCanvas() { return *Static_UI_Canvas_Rollercoaster::Instance(); }
UI_MissionControl& missionControl() { return *UI_MissionControl::Instance(); }

// Both paths start from the inner RollerCoaster node, the child of the scene object of the same
// name.
constexpr const char* rideCanvasPath = "Root/Model/Cameras/MainCamera/UI_Canvas";
constexpr const char* statusCanvasPath = "Root/Model/Cameras/MainCamera/Static_UI_Canvas";

// Rows are the heights of A, B and C, indexed by the value of AreaPreset, so they must stay in the
// enum's order: H_3_5_10 is 3 and reads the fourth row, {3, 5, 10}. No two rows are equal, so a
// set of heights matches one preset at most.
constexpr std::array<std::array<int, 3>, Logic::presetCount> presetHeights = {{
    {5, 10, 3},
    {5, 3, 10},
    {3, 10, 5},
    {3, 5, 10},
    {10, 5, 3},
    {10, 3, 5},
}};

/// The order in which a design's heights are matched to a course.
constexpr AreaPreset matchOrder[] = {AreaPreset::Default,  AreaPreset::H_5_3_10, AreaPreset::H_3_5_10,
                                     AreaPreset::H_3_10_5, AreaPreset::H_10_5_3, AreaPreset::H_10_3_5};

using grade3_kit::gazeButtonAt;

// An absent button is passed over, here and in clear, so a state can wire and unwire without
// testing what it found.
void onClick(const Ref<Button>& button, Callback<> action) {
    if (button) ButtonClickSoundExtension::AddListenerAndClickSound(button->onClick, std::move(action));
}

void clear(const Ref<Button>& button) {
    if (button) button->onClick.clear();
}

void setTextAt(const Ref<Node>& parent, StringView path, const String& text) {
    const Ref<Node> child = parent ? parent->find(path) : Ref<Node>();
    if (const Ref<Text> label = child ? child->get<Text>() : Ref<Text>()) label->setText(text);
}

using m232001089::setShown;

// The using-declaration above is needed beside this overload: declared in the inner namespace, it
// would otherwise hide the outer setShown, which takes nodes, from the calls in here.
void setShown(const Ref<UI_EnergyStatus>& panel, bool on) {
    if (panel) panel->node().setActive(on);
}

}  // namespace

void changeState(ContentStates state) { logic().StateMachine()->ChangeState(state); }

// ---------------------------------------------------------------------------------------------------------------------
// The lesson's object

std::array<int, 3> Logic::PresetHeights(AreaPreset preset) { return presetHeights[int(preset)]; }

// Finds the rigs and gives each canvas its component, which is what makes the canvas singletons
// available to the states.
void Logic::wake() {
    IntroCamera = FindFirstObjectByPath("IntroCamera");
    if (IntroCamera) {
        if (const Ref<Node> canvas = IntroCamera->find("UI_Canvas")) canvas->getOrAdd<UI_Canvas_Intro>();
    }
    const Ref<Node> root = FindFirstObjectByPath("RollerCoaster");
    // Without the ride the intro is still set up, while RollerCoaster and Course_Point stay empty;
    // showCourse then does nothing.
    if (!root) return logError("*** [Logic] no roller coaster");
    RollerCoaster = root->find("RollerCoaster");
    if (RollerCoaster) {
        if (const Ref<Node> canvas = RollerCoaster->find(rideCanvasPath)) canvas->getOrAdd<UI_Canvas_RollerCoaster>();
        if (const Ref<Node> canvas = RollerCoaster->find(statusCanvasPath))
            canvas->getOrAdd<Static_UI_Canvas_Rollercoaster>();
    }
    Course_Point = root->find("BackGround/Course/Course_Point");
}

void Logic::start() {
    stateMachine = Machine::create(ContentStates::MAIN_01);
    // The start and the end keep these heights for good: presets and designs write A, B and C
    // alone.
    areaHeight.set(Area::Start, maxHeight);
    areaHeight.set(Area::Final, 0);
    SetAreaHeightFromPreset();
}

// Leaves one rig shown and the other hidden, and passes the wiring the camera's number, 0 for the
// intro and 1 for the ride. The mode is stored and the rigs are switched even where there is no
// wiring.
void Logic::CurrentCameraMode(CameraMode value) {
    currentCameraMode = value;
    const Ref<grade3_kit::ComponentInit> wiring = grade3_kit::ComponentInit::Instance();
    if (value == CameraMode::Intro) {
        setShown(IntroCamera, true);
        setShown(RollerCoaster, false);
        if (wiring) wiring->SwitchCamera(0);
    } else if (value == CameraMode::RollerCoaster) {
        setShown(IntroCamera, false);
        setShown(RollerCoaster, true);
        if (wiring) wiring->SwitchCamera(1);
    }
}

void Logic::showCourse() {
    if (!Course_Point) return;
    const List<Ref<Node>> courses = Course_Point->children();
    // A course is matched to its preset by its place among the children, so their order in the
    // scene must follow AreaPreset: H_10_3_5 is 5 and shows the sixth child.
    for (int i = 0; i < int(courses.size()); ++i) courses[i]->setActive(i == int(selectedAreaPreset));
}

// Goes from preset to heights, the opposite way to SetPresetFromAreaHeight. It overwrites whatever
// a design left in A, B and C.
void Logic::SetAreaHeightFromPreset() {
    showCourse();
    const auto [a, b, c] = PresetHeights(selectedAreaPreset);
    areaHeight.set(Area::A, a);
    areaHeight.set(Area::B, b);
    areaHeight.set(Area::C, c);
}

void Logic::SetPresetFromAreaHeight() {
    // The chosen heights are only read here. For 3, 5, 10 the loop passes Default and H_5_3_10 and
    // stops at H_3_5_10; for 5, 5, 5 it runs out and the preset stays, its course shown again.
    const std::array<int, 3> chosen = {areaHeight.valueOr(Area::A), areaHeight.valueOr(Area::B),
                                       areaHeight.valueOr(Area::C)};
    for (const AreaPreset preset : matchOrder) {
        if (PresetHeights(preset) != chosen) continue;
        selectedAreaPreset = preset;
        break;
    }
    showCourse();
}

// ---------------------------------------------------------------------------------------------------------------------
// The ride

void RollerCoasterAnimManager::wake() { animator = node().get<Animator>(); }

float RollerCoasterAnimManager::PlayAniamtion() {
    const int preset = int(logic().selectedAreaPreset);
    if (animator) {
        // The number is set before the trigger, so the animator already has the right course when
        // it reacts to Play. The same number picks the clip's name below, which ties the order of
        // animationClipNames to AreaPreset.
        animator->setInt("PlayAnimation", preset);
        animator->setTrigger("Play");
    }
    // The flag is true at first and again after each AnimEnd. Left so, a riding state would move
    // on at its first Update, before the cart had run.
    animationStop_ = false;
    return animator ? animator->clipLength(animationClipNames[preset]) : 0;
}

// The cart's own panel is left as it is; the states show and hide that one.
void RollerCoasterAnimManager::ResetAnimation() {
    Static_UI_Canvas_Rollercoaster& panels = statusCanvas();
    setShown(panels.UI_EnergyStatusA, false);
    setShown(panels.UI_EnergyStatusB, false);
    setShown(panels.UI_EnergyStatusC, false);
    if (animator) animator->setTrigger("Reset");
}

namespace {

/// The point's panel shows its energies at once; the cart's panel goes on towards the next point.
void passPoint(const Ref<UI_EnergyStatus>& point, Area area, Area next, float time) {
    // The panel is shown before it is filled: its bars are found in its wake, and until then
    // ShowEnergy has nothing to move.
    if (point) {
        setShown(point, true);
        point->ShowEnergy(area, 0);
    }
    if (const Ref<UI_EnergyStatus> main = statusCanvas().UI_EnergyStatus) main->ShowEnergy(next, time);
}

}  // namespace

// Each event aims the cart's panel at the point ahead, with `time` as the length of the move: the
// start aims at A, A at B, B at C and C at the end.
void RollerCoasterAnimManager::EnterStart(float time) {
    if (const Ref<UI_EnergyStatus> main = statusCanvas().UI_EnergyStatus) main->ShowEnergy(Area::A, time);
}

void RollerCoasterAnimManager::EnterA(float time) {
    passPoint(statusCanvas().UI_EnergyStatusA, Area::A, Area::B, time);
}

void RollerCoasterAnimManager::EnterB(float time) {
    passPoint(statusCanvas().UI_EnergyStatusB, Area::B, Area::C, time);
}

void RollerCoasterAnimManager::EnterC(float time) {
    passPoint(statusCanvas().UI_EnergyStatusC, Area::C, Area::Final, time);
}

void RollerCoasterAnimManager::EnterEnd() {
    // EnterC has already sent the bars towards these values; this closes whatever distance remains
    // in 0.2 seconds.
    if (const Ref<UI_EnergyStatus> main = statusCanvas().UI_EnergyStatus) main->ShowEnergy(Area::Final, 0.2f);
}

void RollerCoasterAnimManager::AnimEnd() { animationStop_ = true; }

// ---------------------------------------------------------------------------------------------------------------------
// The status panels

void UI_EnergyStatus::wake() {
    // With the parent canvas's raycaster off, the panels take no pointer hits. Each panel under
    // that parent does this again, to no further effect.
    if (const Ref<Node> parent = node().parent()) {
        if (const Ref<GraphicRaycaster> caster = parent->get<GraphicRaycaster>()) caster->setEnabled(false);
    }
    const auto bar = [this](StringView name) {
        const Ref<Node> found = node().find(name);
        return found ? found->get<Slider>() : Ref<Slider>();
    };
    const auto label = [](const Ref<Slider>& slider, StringView name) {
        // The value's text sits on the slider's handle and so moves with it. A missing slider
        // yields an empty label, which tweenBar accepts.
        const Ref<Node> found = slider ? slider->node().find("Handle Slide Area/Handle/" + String(name)) : Ref<Node>();
        return found ? found->get<Text>() : Ref<Text>();
    };
    Slider_LocationEnergy = bar("Slider_LocationEnergy");
    Slider_MovementEnergy = bar("Slider_MovementEnergy");
    Txt_LocationEnergyValue = label(Slider_LocationEnergy, "Txt_LocationEnergyValue");
    Txt_MovementEnergyValue = label(Slider_MovementEnergy, "Txt_MovementEnergyValue");
}

void UI_EnergyStatus::start() {
    // The highest point's potential energy is the full length of both bars, so the two can be
    // compared by eye.
    const float most = float(Logic::energyUnit * Logic::maxHeight);
    if (Slider_LocationEnergy) Slider_LocationEnergy->setMaxValue(most);
    if (Slider_MovementEnergy) Slider_MovementEnergy->setMaxValue(most);
}

void UI_EnergyStatus::tweenBar(const Ref<Slider>& bar, const Ref<Text>& text, float to, float time, Tween& running) {
    if (!bar) return;
    // The previous move is stopped even when the new value is set at once; otherwise it would go
    // on writing over it. The new move starts from wherever the bar then stands.
    running.kill();
    // The bar and text are captured by value because the tween goes on calling this after tweenBar
    // has returned. The number shown drops its fraction: 489.9 reads 489 on the way.
    const auto set = [bar, text](float value) {
        bar->setValue(value);
        if (text) text->setText(std::to_string(int(value)));
    };
    if (time <= 0) return set(to);
    running = tween::value(*this, bar->value(), to, time, set);
}

void UI_EnergyStatus::ShowEnergy(Area area, float time) {
    // Area::None stands for no point: both bars go to zero and the heights are not consulted.
    const bool none = area == Area::None;
    const float potential = none ? 0 : float(logic().PotentialEnergy(area));
    const float kinetic = none ? 0 : float(logic().KineticEnergy(area));
    // Each bar has its own Tween, so that a new move stops the old one on the same bar and leaves
    // the other alone.
    tweenBar(Slider_LocationEnergy, Txt_LocationEnergyValue, potential, time, potentialTween_);
    tweenBar(Slider_MovementEnergy, Txt_MovementEnergyValue, kinetic, time, kineticTween_);
}

void Static_UI_Canvas_Rollercoaster::wake() {
    const auto panel = [this](StringView name) {
        const Ref<Node> found = node().find(name);
        // The member UI_EnergyStatus hides the type of the same name inside this class, so the
        // type has to be written with `class`.
        return found ? found->getOrAdd<class UI_EnergyStatus>() : Ref<class UI_EnergyStatus>();
    };
    UI_EnergyStatus = panel("UI_EnergyStatus");
    UI_EnergyStatusA = panel("UI_EnergyStatus_A");
    UI_EnergyStatusB = panel("UI_EnergyStatus_B");
    UI_EnergyStatusC = panel("UI_EnergyStatus_C");
}

// ---------------------------------------------------------------------------------------------------------------------
// The canvases

void UI_MissionControl::heightChosen(grade3_kit::RideArea area, int metres) { logic().areaHeight.set(area, metres); }

void UI_Canvas_Intro::wake() {
    UI_Title = node().find("UI_Title");
    UI_Select = node().find("UI_Select");
    UI_Mission = node().find("UI_Mission");
    UI_MissionStart = node().find("UI_MissionStart");
    // Added here so that missionControl() has an instance when DES_02 opens it.
    if (const Ref<Node> control = node().find("UI_MissionControl")) control->getOrAdd<UI_MissionControl>();
}

void UI_Canvas_RollerCoaster::wake() {
    UI_Start = node().find("UI_Start");
    UI_Retry = node().find("UI_Retry");
    UI_MissionResult = node().find("UI_MissionResult");
}

// ---------------------------------------------------------------------------------------------------------------------
// The states

namespace {

// Each line starts with a colon because DES_01 joins it to a point's name.
constexpr const char* instructions[] = {": 위치에너지와 운동에너지가 같도록 하세요.",
                                        ": 위치에너지가 가장 크도록 하세요.", ": 운동에너지가 가장 크도록 하세요."};

/// The three instructions in a fresh order: the first is A's, the second B's, the third C's.
std::array<String, 3> RandMission() {
    // Shuffles by sorting the indices on random keys. Keys 0.7, 0.2, 0.5 give the order 1, 2, 0: A
    // gets the greatest potential energy, B the greatest kinetic and C the equal ones. The indices
    // are only reordered, so each instruction is used exactly once, even if two keys are equal.
    std::array<std::pair<float, int>, 3> drawn;
    for (int i = 0; i < 3; ++i) drawn[i] = {Random::value(), i};
    std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::array<String, 3> mission;
    for (int i = 0; i < 3; ++i) mission[i] = instructions[drawn[i].second];
    return mission;
}

class MAIN_01 : public State {
    void Enter() override {
        logic().CurrentCameraMode(CameraMode::Intro);
        step.Open(intro().UI_Title, "Btn_Start", [] { changeState(ContentStates::MAIN_03); });
    }
    void Exit() override { step.Close(); }

    // Kept as a member so that Exit closes the very step that Enter opened.
    grade3_kit::PanelStep step;
};

class MAIN_02 : public State {};

class MAIN_03 : public State {
    void Enter() override {
        SoundManager::Play("Sound_01");
        logic().CurrentCameraMode(CameraMode::Intro);
        setShown(intro().UI_Select, true);
        Btn_Experience = gazeButtonAt(intro().UI_Select, "Btn_Experience");
        Btn_Design = gazeButtonAt(intro().UI_Select, "Btn_Design");
        onClick(Btn_Experience, [] { changeState(ContentStates::EXP_START); });
        onClick(Btn_Design, [] { changeState(ContentStates::DES_01); });
    }
    void Exit() override {
        setShown(intro().UI_Select, false);
        // Enter adds its listeners anew on each visit. Without this a second visit would leave two
        // on a button, and one click would run the action twice.
        clear(Btn_Experience);
        clear(Btn_Design);
    }

    Ref<Button> Btn_Experience, Btn_Design;
};

class EXP_START : public State {
    void Enter() override {
        SoundManager::Play("Sound_02");
        // Showing the ride comes first: it wakes the ride's canvases, and their wake finds the
        // status panel and UI_Start used below.
        logic().CurrentCameraMode(CameraMode::RollerCoaster);
        // A design may have left another course and other heights behind, so the default is put
        // back in both.
        logic().selectedAreaPreset = AreaPreset::Default;
        logic().SetAreaHeightFromPreset();
        const Ref<UI_EnergyStatus> main = statusCanvas().UI_EnergyStatus;
        setShown(main, true);
        if (main) main->ShowEnergy(Area::None, 0.2f);
        step.Open(rideCanvas().UI_Start, "Btn_Start", [] { changeState(ContentStates::EXP_ING); });
    }
    void Exit() override { step.Close(); }

    grade3_kit::PanelStep step;
};

/// The ride, until its clip says it has ended.
template <ContentStates next>
class Riding : public State {
    // Polls a flag that the derived state's Enter must have cleared through PlayAniamtion.
    void Update() override {
        if (ride().animationStop()) changeState(next);
    }
};

class EXP_ING : public Riding<ContentStates::EXP_END> {
    void Enter() override {
        if (const Ref<UI_EnergyStatus> main = statusCanvas().UI_EnergyStatus) main->ShowEnergy(Area::Start, 0.2f);
        // The clip's length is not used: the ride ends when the clip's AnimEnd event comes, not
        // after a counted time.
        ride().PlayAniamtion();
    }
};

/// A result's two ways on, each after the cart is put back: again, or back to the choice.
class Ending : public State {
protected:
    // Takes the panel but leaves showing it to the derived state, while unwire both hides it and
    // drops the listeners. `again` is captured by value, as the click comes long after this call.
    void wire(const Ref<Node>& panel, ContentStates again) {
        Btn_Retry = gazeButtonAt(panel, "Btn_Retry");
        Btn_OtherMission = gazeButtonAt(panel, "Btn_OtherMission");
        onClick(Btn_Retry, [again] {
            ride().ResetAnimation();
            changeState(again);
        });
        onClick(Btn_OtherMission, [] {
            // The reset is asked for while the ride is still shown; entering MAIN_03 hides its
            // rig.
            ride().ResetAnimation();
            changeState(ContentStates::MAIN_03);
        });
    }
    void unwire(const Ref<Node>& panel) {
        setShown(panel, false);
        clear(Btn_Retry);
        clear(Btn_OtherMission);
    }

    Ref<Button> Btn_Retry, Btn_OtherMission;
};

class EXP_END : public Ending {
    void Enter() override {
        setShown(rideCanvas().UI_Retry, true);
        wire(rideCanvas().UI_Retry, ContentStates::EXP_START);
    }
    void Exit() override { unwire(rideCanvas().UI_Retry); }
};

class DES_01 : public State {
    void Enter() override {
        SoundManager::Play("Sound_03");
        logic().CurrentCameraMode(CameraMode::Intro);
        // Drawn once and written to both panels, so the result repeats the mission the player was
        // given. Each entry draws a new one, a retry included.
        const std::array<String, 3> mission = RandMission();
        setTextAt(intro().UI_Mission, "Img_BG/Txt_Mission",
                  "A지점 " + mission[0] + "\nB지점 " + mission[1] + "\nC지점 " + mission[2]);
        // The ride's canvas wakes with the ride: a design chosen before any ride finds its result panel by name.
        const Ref<Node> result = rideCanvas().UI_MissionResult ? rideCanvas().UI_MissionResult
                                                               : rideCanvas().node().find("UI_MissionResult");
        for (int i = 0; i < 3; ++i) {
            // The letter completes the path twice: for i = 0 it is
            // Img_MissionPanel/Group_PositionA/Txt_PositionA_02.
            const String letter(1, "ABC"[i]);
            setTextAt(result, "Img_MissionPanel/Group_Position" + letter + "/Txt_Position" + letter + "_02",
                      mission[i]);
        }
        step.Open(intro().UI_Mission, "Img_BG/Btn_MissionStart", [] { changeState(ContentStates::DES_02); });
    }
    void Exit() override { step.Close(); }

    grade3_kit::PanelStep step;
};

class DES_02 : public State {
    void Enter() override {
        missionControl().Open([] { changeState(ContentStates::DES_03); });
    }
    void Exit() override { missionControl().Close(); }
};

class DES_03 : public State {
    void Enter() override {
        SoundManager::Play("Sound_04");
        step.Open(intro().UI_MissionStart, "Img_BG/Btn_Start", [] {
            // The preset must be settled before DES_04, which plays the clip it selects. Heights
            // 10, 3, 5 give H_10_3_5, number 5, and so the clip 05_10-3-5.
            logic().SetPresetFromAreaHeight();
            changeState(ContentStates::DES_04);
        });
    }
    void Exit() override { step.Close(); }

    grade3_kit::PanelStep step;
};

class DES_04 : public Riding<ContentStates::DES_05> {
    void Enter() override {
        // On a first ride this wakes the status canvas, so it has to come before the cart's panel
        // is read from it.
        logic().CurrentCameraMode(CameraMode::RollerCoaster);
        const Ref<UI_EnergyStatus> main = statusCanvas().UI_EnergyStatus;
        setShown(main, true);
        if (main) main->ShowEnergy(Area::Start, 0.2f);
        ride().PlayAniamtion();
    }
    // Only the cart's panel goes. Those of A, B and C stay up beside the result until
    // ResetAnimation hides them.
    void Exit() override { setShown(statusCanvas().UI_EnergyStatus, false); }
};

class DES_05 : public Ending {
    void Enter() override {
        SoundManager::Play("Sound_05");
        const Ref<Node> result = rideCanvas().UI_MissionResult;
        setShown(result, true);
        wire(result, ContentStates::DES_01);
        for (int i = 0; i < 3; ++i) {
            const String group = String("Img_ResultPanel/Group_Position") + "ABC"[i] + "/";
            // ridePoints must list A, B and C in the order of the letters, or a group would show
            // another point's energies. The values are computed from the heights, not read from
            // the panels.
            const Area point = grade3_kit::ridePoints[i];
            setTextAt(result, group + "Txt_LocationEnergyValue", std::to_string(logic().PotentialEnergy(point)));
            setTextAt(result, group + "Txt_MovementEnergyValue", std::to_string(logic().KineticEnergy(point)));
        }
    }
    void Exit() override { unwire(rideCanvas().UI_MissionResult); }
};

}  // namespace

// The names follow ContentStates one for one and in its order, so a state added to the enum
// belongs here too.
VQ_STATES(MAIN_01, MAIN_02, MAIN_03, EXP_START, EXP_ING, EXP_END, DES_01, DES_02, DES_03, DES_04, DES_05)

}  // namespace vq::app::m232001089
