/*
 * Runs a roller-coaster lesson on potential and kinetic energy as a state machine: state classes
 * open panels, and button taps or a polled flag pick the next state. Logic keeps the hill heights
 * and the chosen course; the ride manager runs the cart over it, fills the energy bars and raises
 * isResult, which the riding states poll. One branch rides the default preset; the other turns the
 * learner's heights into a course and judges them against a drawn mission. Laying out a course
 * resets the cart, so it must come before StartCart. VRManager separately sets up viewer or plain
 * display.
 */
#include "lessons/m23/m232001084/lesson.h"

#include "common/return_rule.h"
#include "engine/render/camera.h"

namespace vq::app::m232001084 {
namespace {

using State = state_machine::Quorra::StateBase<ContentStates, StateNameLog>;
using Area = Logic::Area;
using AreaPreset = Logic::AreaPreset;
using CameraMode = Logic::CameraMode;
using ExMode = Logic::ExMode;
using grade3_kit::FindHelper::FindFirstObjectByPath;

// These accessors dereference without a check, so they hold only while the object exists; ride()
// also needs Logic::wake to have reached its last line, where trackCarManager is set.
Logic& logic() { return *Logic::Instance(); }
HeightAndMovementEnergyManager& ride() { return *logic().TrackCar(); }
UI_Canvas_Intro& intro() { return *UI_Canvas_Intro::Instance(); }
UI_Canvas_RollerCoaster& rideCanvas() { return *UI_Canvas_RollerCoaster::Instance(); }
UI_Conception& conception() { return *UI_Conception::Instance(); }
UI_MissionControl& missionControl() { return *UI_MissionControl::Instance(); }

void narration(int number) { SoundManager::Play(number); }

using grade3_kit::gazeButtonAt;

// A missing button is skipped. States that wire buttons themselves call this on each Enter and
// pair it with clear on Exit; without that, a second visit would run the action twice per tap.
void onClick(const Ref<Button>& button, Callback<> action) {
    if (button) ButtonClickSoundExtension::AddListenerAndClickSound(button->onClick, std::move(action));
}

void clear(const Ref<Button>& button) {
    if (button) button->onClick.clear();
}

void setText(const Ref<Node>& parent, StringView path, const String& text) {
    const Ref<Node> child = parent ? parent->find(path) : Ref<Node>();
    if (const Ref<Text> label = child ? child->get<Text>() : Ref<Text>()) label->setText(text);
}

void setSlider(const Ref<Node>& parent, StringView path, float value) {
    const Ref<Node> child = parent ? parent->find(path) : Ref<Node>();
    if (const Ref<Slider> slider = child ? child->get<Slider>() : Ref<Slider>()) slider->setValue(value);
}

void setShown(const Ref<Node>& object, bool on = true) {
    if (object) object->setActive(on);
}

float valueOf(const Ref<Slider>& slider) { return slider ? slider->value() : 0; }

void copyBars(const Ref<Slider>& potential, const Ref<Slider>& kinetic) {
    HeightAndMovementEnergyManager& manager = ride();
    if (potential) potential->setValue(valueOf(manager.positionEnergySlideBar));
    if (kinetic) kinetic->setValue(valueOf(manager.movementEnergySlideBar));
}

// Row n holds the A, B and C heights of AreaPreset n, so the order must follow that enum. The
// heights also name the course node: row 0 gives Track_5-9-3. Rows are distinct, so a set of
// heights matches one course at most.
constexpr std::array<std::array<int, 3>, Logic::courseCount> presetHeights = {{
    {5, 9, 3},
    {5, 3, 9},
    {3, 9, 5},
    {3, 5, 9},
    {9, 5, 3},
    {9, 3, 5},
    {3, 5, 12},
    {5, 12, 3},
    {3, 12, 5},
    {5, 3, 12},
    {5, 12, 9},
    {3, 12, 9},
    {3, 9, 12},
    {5, 9, 12},
    {9, 12, 3},
    {9, 12, 5},
    {9, 5, 12},
    {9, 3, 12},
}};

constexpr const auto& points = grade3_kit::ridePoints;

}  // namespace

void changeState(ContentStates state) { logic().StateMachine()->ChangeState(state); }

void StateNameLog::changing(const String& next) {
    if (const Ref<Logic> logic = Logic::Instance()) logic->currentState = next;
}

// The lesson's object

std::array<int, 3> Logic::PresetHeights(AreaPreset preset) { return presetHeights[int(preset)]; }

String Logic::CourseName(AreaPreset preset) {
    const auto [a, b, c] = PresetHeights(preset);
    return "Track_" + std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(c);
}

// The order matters: the ride manager is added last because its own wake reads RollerCoaster,
// found here. The canvas components go on by getOrAdd, so ones already in the scene are kept
// rather than doubled.
void Logic::wake() {
    IntroCamera = FindFirstObjectByPath("IntroCamera");
    if (IntroCamera) {
        if (const Ref<Node> canvas = IntroCamera->find("UI_Canvas")) canvas->getOrAdd<UI_Canvas_Intro>();
    }
    const Ref<Node> root = FindFirstObjectByPath("RollerCoaster");
    if (root) {
        RollerCoaster = root->find("RollerCoaster");
        if (RollerCoaster) {
            if (const Ref<Node> canvas = RollerCoaster->find("Root/TrackCar/Model/Cameras/MainCamera/UI_Canvas")) {
                canvas->getOrAdd<UI_Canvas_RollerCoaster>();
                if (const Ref<Node> pages = canvas->find("UI_Conception")) pages->getOrAdd<UI_Conception>();
            }
        }
        Course_Point = root->find("BackGround/Course/Tracks");
    }
    for (int preset = 0; preset < courseCount; ++preset) {
        const Ref<Node> course = Course_Point ? Course_Point->find(CourseName(AreaPreset(preset))) : Ref<Node>();
        if (!course) logWarning("*** [Logic] no course " + CourseName(AreaPreset(preset)));
        // A missing course is added as a null entry, so that index and preset number stay equal
        // for the lookup in layOutCourse.
        TrackCources.add(course);
    }
    trackCarManager = node().getOrAdd<HeightAndMovementEnergyManager>();
}

void Logic::start() {
    stateMachine = Machine::create(ContentStates::MAIN_01);
    areaHeight.set(Area::Start, maxHeight);
    areaHeight.set(Area::Final, 0);
    SetAreaHeightFromPreset();
    Screen::setOrientation(Orientation::LandscapeLeft);
}

// Hiding a view's node hides all below it, including the ride's canvas, which sits under
// RollerCoaster. The index given to SwitchCamera, 0 for the intro and 1 for the ride, must go with
// the node shown.
void Logic::CurrentCameraMode(CameraMode value) {
    currentCameraMode = value;
    const Ref<grade3_kit::ComponentInit> wiring = grade3_kit::ComponentInit::Instance();
    if (value == CameraMode::Intro) {
        setShown(IntroCamera);
        setShown(RollerCoaster, false);
        if (wiring) wiring->SwitchCamera(0);
    } else if (value == CameraMode::RollerCoaster) {
        setShown(IntroCamera, false);
        setShown(RollerCoaster);
        if (wiring) wiring->SwitchCamera(1);
    }
}

void Logic::ExpOn() { ride().ExpOn(); }

void Logic::ExpOff() { ride().ExpOff(); }

void Logic::RestartMission() { changeState(ContentStates::MAIN_03); }

// The outcome rests on two nodes looked up by name: with the first present, or with both absent,
// the application quits. Only when the second stands alone does the lesson play the transition and
// load Main.
void Logic::EXIT() {
    const Ref<Node> hollin = findNode("OnHollinPlay"), kessa = findNode("OnKessaPlay");
    logInfo("*** [Exit] OnHollinPlay : " + (hollin ? hollin->name() : String("null")));
    logInfo("*** [Exit] OnKessaPlay : " + (kessa ? kessa->name() : String("null")));
    if (hollin || !kessa) return Application::quit();
    ArTransition::fullScreen = true;
    if (const Ref<ArTransition> transition = findComponent<ArTransition>()) transition->play(true);
    Scenes::load("Main");
}

int Logic::PotentialEnergy(Area area) const { return grade3_kit::potentialEnergy(areaHeight, area); }

int Logic::KineticEnergy(Area area) const { return grade3_kit::kineticEnergy(areaHeight, area); }

void Logic::SetAreaHeightFromPreset() {
    const auto [a, b, c] = PresetHeights(selectedAreaPreset);
    areaHeight.set(Area::A, a);
    areaHeight.set(Area::B, b);
    areaHeight.set(Area::C, c);
    layOutCourse();
}

// The reverse of SetAreaHeightFromPreset: finds the row equal to the chosen heights, so 5, 3, 12
// selects preset 9. With no match selectedAreaPreset keeps its value.
void Logic::SetPresetFromAreaHeight() {
    const std::array<int, 3> chosen = {areaHeight.valueOr(Area::A), areaHeight.valueOr(Area::B),
                                       areaHeight.valueOr(Area::C)};
    bool found = false;
    for (int preset = 0; preset < courseCount; ++preset) {
        if (presetHeights[preset] != chosen) continue;
        selectedAreaPreset = AreaPreset(preset);
        found = true;
    }
    // No course starts with a hill above the lift: the cart rides one whose first hill rolls it back, as any such
    // hill does, rather than the previous course that the verdict would not match.
    if (!found && chosen[0] > maxHeight && Course_Point) return layOutCourse(Course_Point->find(tooHighCourse));
    layOutCourse();
}

void Logic::layOutCourse() { layOutCourse(TrackCources[int(selectedAreaPreset)]); }

// Hides every course first, so that just one is seen at a time. SetCourse must come before
// InitCart, which places the cart on trackPointStartA; in the other order the cart would be set on
// a piece of the previous course.
void Logic::layOutCourse(const Ref<Node>& course) {
    if (Course_Point) {
        for (const Ref<Node> each : Course_Point->children()) each->hide();
    }
    setShown(course);
    ride().SetCourse(course);
    ride().InitCart();
}

float Logic::GetLocationEnergy_SliderA() const { return valueOf(trackCarManager->positionEnergySlideBar_A); }
float Logic::GetLocationEnergy_SliderB() const { return valueOf(trackCarManager->positionEnergySlideBar_B); }
float Logic::GetLocationEnergy_SliderC() const { return valueOf(trackCarManager->positionEnergySlideBar_C); }
float Logic::GetMovementEnergy_SliderA() const { return valueOf(trackCarManager->movementEnergySlideBar_A); }
float Logic::GetMovementEnergy_SliderB() const { return valueOf(trackCarManager->movementEnergySlideBar_B); }
float Logic::GetMovementEnergy_SliderC() const { return valueOf(trackCarManager->movementEnergySlideBar_C); }

// The ride

void HeightAndMovementEnergyManager::wake() {
    const Ref<Node> rig = logic().RollerCoaster;
    if (!rig) return logError("*** [HeightAndMovementEnergyManager] no ride rig");
    const Ref<Node> car = rig->find("Root/TrackCar");
    trackCart = car ? car->get<RailCart>() : Ref<RailCart>();
    if (car) {
        // The pose is taken from the scene itself, and InitCart returns the cart to it before each
        // ride.
        cartFistStartPostion = car->position();
        cartFirstStartRotation = car->rotation();
    }
    if (!mesureObject) mesureObject = car;
    const Ref<Node> canvas = rig->find("Root/TrackCar/Model/Cameras/MainCamera/UI_Canvas");
    const auto panel = [&](StringView name) { return canvas ? canvas->find(name) : Ref<Node>(); };
    const auto bar = [&](const Ref<Node>& pair, StringView name) {
        const Ref<Node> child = pair ? pair->find(name) : Ref<Node>();
        return child ? child->get<Slider>() : Ref<Slider>();
    };
    EnergySlideBar = panel("EnergySlideBar");
    EnergySlideBar_A = panel("EnergySlideBar_A");
    EnergySlideBar_B = panel("EnergySlideBar_B");
    EnergySlideBar_C = panel("EnergySlideBar_C");
    EnergySlideBar_Start = panel("EnergySlideBar_Start");
    EnergySlideBar_End = panel("EnergySlideBar_End");
    UI_ResultWindow = panel("UI_ResultWindow");
    UI_TopLevel = panel("UI_TopLevel");
    UI_MissionFail = panel("UI_MissionFail");
    UI_ExpOnOff = panel("UI_Start/UI_ExpOnOff");
    UI_ExplainType1 = panel("UI_ExplainType1");
    UI_ExplainType2 = panel("UI_ExplainType2");
    UI_ExplainType3 = panel("UI_ExplainType3");
    positionEnergySlideBar = bar(EnergySlideBar, "Slider_LocationEnergy");
    movementEnergySlideBar = bar(EnergySlideBar, "Slider_MovementEnergy");
    positionEnergySlideBar_A = bar(EnergySlideBar_A, "Slider_LocationEnergy");
    movementEnergySlideBar_A = bar(EnergySlideBar_A, "Slider_MovementEnergy");
    positionEnergySlideBar_B = bar(EnergySlideBar_B, "Slider_LocationEnergy");
    movementEnergySlideBar_B = bar(EnergySlideBar_B, "Slider_MovementEnergy");
    positionEnergySlideBar_C = bar(EnergySlideBar_C, "Slider_LocationEnergy");
    movementEnergySlideBar_C = bar(EnergySlideBar_C, "Slider_MovementEnergy");
    positionEnergySlideBar_Start = bar(EnergySlideBar_Start, "Slider_LocationEnergy");
    movementEnergySlideBar_Start = bar(EnergySlideBar_Start, "Slider_MovementEnergy");
    positionEnergySlideBar_End = bar(EnergySlideBar_End, "Slider_LocationEnergy");
    movementEnergySlideBar_End = bar(EnergySlideBar_End, "Slider_MovementEnergy");
    if (!UI_animation && canvas) UI_animation = canvas->get<ClipPlayer>();
    // The windows' confirm buttons.
    onClick(gazeButtonAt(UI_TopLevel, "Img_BG/Btn_Yes"), [this] { OnTopLevel(false); });
    onClick(gazeButtonAt(UI_MissionFail, "Img_BG/Btn_Yes"), [this] { BackToMission(); });
    if (const Ref<Toggle> toggle = expToggle()) {
        if (const Ref<Node> image = UI_ExpOnOff->find("Btn_Toggle"))
            grade3_kit::ComponentInit_Extension::GazeToggle(image);
        // A tap lands in ExpSwitch, which reads the toggle's new state instead of the passed
        // value. ExpOn and ExpOff set the toggle silently, so their own change does not come back
        // through this listener.
        toggle->onValueChanged.add({this, [this](bool) { ExpSwitch(); }});
    }
}

Ref<Toggle> HeightAndMovementEnergyManager::expToggle() const {
    const Ref<Node> toggle = UI_ExpOnOff ? UI_ExpOnOff->find("Btn_Toggle") : Ref<Node>();
    return toggle ? toggle->get<Toggle>() : Ref<Toggle>();
}

// Looks up the same names in whichever course is given and overwrites all seven pieces, so none
// from the previous course can match in update.
void HeightAndMovementEnergyManager::SetCourse(const Ref<Node>& course) {
    const auto piece = [&](StringView name) {
        const Ref<Node> child = course ? course->find(name) : Ref<Node>();
        return child ? child->get<RailTrack>() : Ref<RailTrack>();
    };
    trackPointStartA = piece("RailroadTrack_Start_A");
    trackPointStartB = piece("RailroadTrack_Start_B");
    trackPoint10 = piece("RailroadTrack_10");
    trackPointA = piece("RailroadTrack_A");
    trackPointB = piece("RailroadTrack_B");
    trackPointC = piece("RailroadTrack_C");
    trackPointEnd = piece("RailroadTrack_END");
}

// Only freezing touches the speed. A caller that wants the cart to go on as before must read the
// speed first, as Co_PlayVoiceAndUIAnimation does; freeze(false) gives back motion but not speed.
void HeightAndMovementEnergyManager::freeze(bool frozen) {
    if (!trackCart) return;
    trackCart->isKinematic = frozen;
    if (frozen) trackCart->setSpeed(0);
}

// Returns the ride to its state before StartCart, and is needed between two rides: update does
// nothing while isEnd is set, and isResult left true would end the next ride at once.
void HeightAndMovementEnergyManager::InitCart() {
    isStarted = isA = isB = isC = isEnd = isResult = false;
    // Stops the waits and delayed panels of the last ride, which could otherwise show windows or
    // free the cart after the reset.
    stopAllRoutines();
    for (const Ref<Node>& panel :
         {UI_ResultWindow, UI_MissionFail, EnergySlideBar, EnergySlideBar_A, EnergySlideBar_B, EnergySlideBar_C,
          EnergySlideBar_Start, EnergySlideBar_End, UI_ExplainType1, UI_ExplainType2, UI_ExplainType3}) {
        setShown(panel, false);
    }
    // Reads the toggle again, so the explanation setting survives a reset and mode agrees with
    // what the toggle shows.
    ExpSwitch();
    if (!trackCart) return;
    trackCart->node().setPosition(cartFistStartPostion);
    trackCart->node().setRotation(cartFirstStartRotation);
    trackCart->setTrack(trackPointStartA);
    prevTrack = trackPointStartA;
    freeze(true);
}

void HeightAndMovementEnergyManager::StartCart() {
    if (trackCart) trackCart->isKinematic = false;
    isStarted = true;
}

void HeightAndMovementEnergyManager::ExpSwitch() {
    const Ref<Toggle> toggle = expToggle();
    toggle && toggle->isOn() ? ExpOn() : ExpOff();
}

// Keeps three things in step: the mode that the ride reads, the toggle and its two images. Callers
// such as EXP_END need the toggle set too, because the next InitCart takes the mode from it.
void HeightAndMovementEnergyManager::ExpOn() {
    logic().mode = ExMode::On;
    if (const Ref<Toggle> toggle = expToggle()) toggle->setIsOnSilently(true);
    if (UI_ExpOnOff) {
        setShown(UI_ExpOnOff->find("Btn_Toggle/Img_BG/ON"));
        setShown(UI_ExpOnOff->find("Btn_Toggle/Img_BG/OFF"), false);
    }
}

void HeightAndMovementEnergyManager::ExpOff() {
    logic().mode = ExMode::Off;
    if (const Ref<Toggle> toggle = expToggle()) toggle->setIsOnSilently(false);
    if (UI_ExpOnOff) {
        setShown(UI_ExpOnOff->find("Btn_Toggle/Img_BG/ON"), false);
        setShown(UI_ExpOnOff->find("Btn_Toggle/Img_BG/OFF"));
    }
}

void HeightAndMovementEnergyManager::OnTopLevel(bool isTop) { run(Co_OnTopLevel(isTop)); }

void HeightAndMovementEnergyManager::PlayVoiceAndUIAnimation(int point) { run(Co_PlayVoiceAndUIAnimation(point)); }

void HeightAndMovementEnergyManager::BackToMission() {
    setShown(UI_MissionFail, false);
    logic().RestartMission();
}

void HeightAndMovementEnergyManager::update() {
    if (isEnd || !trackCart) return;
    // A negative dot product means the cart moves against its own forward direction, as when it
    // lacks the energy for a hill: forward (0, 0, 1) with velocity (0, 0, -2) gives -2. isEnd is
    // set before the routine runs, so the failure starts only once.
    if (isStarted && dot(trackCart->velocity(), trackCart->node().forward()) < 0) {
        isEnd = true;
        run(Co_OnCartWhenBackward());
        return;
    }
    if (EnergySlideBar && EnergySlideBar->activeInHierarchy()) updateLiveBars();
    const Ref<RailTrack> current = trackCart->track();
    // Acts on entry to a piece, not on each frame spent there. A check point whose panel is
    // already shown is passed over, so crossing it again in the same ride neither replays the
    // voice nor overwrites the stored bars.
    if (current != prevTrack) {
        if (current == trackPointA && !EnergySlideBar_A->active())
            PlayVoiceAndUIAnimation(0);
        else if (current == trackPointB && !EnergySlideBar_B->active())
            PlayVoiceAndUIAnimation(1);
        else if (current == trackPointC && !EnergySlideBar_C->active())
            PlayVoiceAndUIAnimation(2);
        else if (current == trackPointEnd) {
            // isEnd stops update from the next frame on, so the live bars keep the values of
            // arrival for Co_Result to copy.
            isEnd = true;
            run(Co_Result());
        } else if (current == trackPoint10)
            OnTopLevel(true);
    }
    prevTrack = current;
}

void HeightAndMovementEnergyManager::updateLiveBars() {
    if (!mesureObject) return;
    // Maps the height range onto 0 to 1 and gives the rest to movement: a quarter of the way up
    // shows 0.25 potential and 0.75 kinetic. heightHigh must differ from heightLow, or the
    // division has no meaning.
    const float share = (mesureObject->position().y - heightLow) / (heightHigh - heightLow);
    if (positionEnergySlideBar) positionEnergySlideBar->setValue(share);
    if (movementEnergySlideBar) movementEnergySlideBar->setValue(1 - share);
}

Routine HeightAndMovementEnergyManager::Co_OnTopLevel(bool isTop) {
    // The cart runs on for half a second, then stands still under the window. The confirm button
    // stays hidden for three seconds, so the window cannot be closed as soon as it opens.
    if (isTop) {
        co_await seconds(0.5f);
        narration(5);
        setShown(UI_TopLevel);
        freeze(true);
        const Ref<Node> yes = UI_TopLevel ? UI_TopLevel->find("Img_BG/Btn_Yes") : Ref<Node>();
        setShown(yes, false);
        co_await seconds(3);
        setShown(yes);
        co_return;
    }
    setShown(UI_TopLevel, false);
    setShown(EnergySlideBar);
    // The bars still hold the end of the last ride: they take the cart's height at the top before it is kept.
    updateLiveBars();
    copyBars(positionEnergySlideBar_Start, movementEnergySlideBar_Start);
    setShown(EnergySlideBar_Start);
    if (trackCart) trackCart->isKinematic = false;
}

Routine HeightAndMovementEnergyManager::Co_PlayVoiceAndUIAnimation(int point) {
    static const char* const clips[] = {"UI_Check_A", "UI_Check_B", "UI_Check_C"};
    const Ref<Node> panels[] = {EnergySlideBar_A, EnergySlideBar_B, EnergySlideBar_C};
    bool* const flags[] = {&isA, &isB, &isC};
    const Ref<Slider> potentials[] = {positionEnergySlideBar_A, positionEnergySlideBar_B, positionEnergySlideBar_C};
    const Ref<Slider> kinetics[] = {movementEnergySlideBar_A, movementEnergySlideBar_B, movementEnergySlideBar_C};
    if (point < 0 || point > 2) co_return;
    setShown(panels[point]);
    if (UI_animation) UI_animation->play(clips[point]);
    *flags[point] = true;
    // The bars are stored whether or not explanations are on, since the design branch shows them
    // on its result panel.
    copyBars(potentials[point], kinetics[point]);
    if (logic().mode != ExMode::On) co_return;

    // The choice of explanation uses the whole-number energies of Logic, not the sliders, so
    // equality is exact and the middle case can be reached; slider values are fractions of the
    // measured height.
    const int p = logic().PotentialEnergy(points[point]), k = logic().KineticEnergy(points[point]);
    if (k < p) {
        narration(6);
        setShown(UI_ExplainType1);
    } else if (p == k) {
        narration(7);
        setShown(UI_ExplainType2);
    } else {
        narration(8);
        setShown(UI_ExplainType3);
    }
    // The speed has to be read before freeze sets it to 0; it is put back once the explanation
    // ends, so that the cart still has its energy for the hills ahead.
    const float speed = trackCart ? trackCart->speed() : 0;
    freeze(true);
    // The short pause comes before the first look at isPlaying, so that a voice just asked for has
    // time to begin.
    co_await seconds(0.1f);
    while (SoundManager::isPlaying()) co_await nextFrame();
    setShown(UI_ExplainType1, false);
    setShown(UI_ExplainType2, false);
    setShown(UI_ExplainType3, false);
    if (!trackCart) co_return;
    trackCart->isKinematic = false;
    trackCart->setSpeed(speed);
}

Routine HeightAndMovementEnergyManager::Co_Result() {
    co_await nextFrame();
    copyBars(positionEnergySlideBar_End, movementEnergySlideBar_End);
    setShown(EnergySlideBar_End);
    freeze(true);
    // Raised last, as the riding state polls it and leaves once it is true; by then the end bars
    // are filled and the cart stands still.
    isResult = true;
}

Routine HeightAndMovementEnergyManager::Co_OnCartWhenBackward() {
    // The cart is frozen three seconds, 1 + 2, after the rollback is noticed, and the confirm
    // button appears at 5.5 seconds. isResult stays false, so the riding state does not move on to
    // a result; BackToMission leads out instead.
    narration(13);
    co_await seconds(1);
    setShown(UI_MissionFail);
    const Ref<Node> yes = UI_MissionFail ? UI_MissionFail->find("Img_BG/Btn_Yes") : Ref<Node>();
    setShown(yes, false);
    co_await seconds(2);
    freeze(true);
    co_await seconds(2.5f);
    setShown(yes);
}

// The design panel

void UI_MissionControl::wake() {
    for (const char* letter : {"A", "B", "C"}) {
        const String path = String("Img_MissionPanel/Group_Position") + letter + "/Txt_Position" + letter + "_02";
        const Ref<Node> text = node().find(path);
        ui_missionTexts.add(text ? text->get<Text>() : Ref<Text>());
    }
    HeightMissionPanel::wake();
}

void UI_MissionControl::heightChosen(Area area, int metres) { logic().areaHeight.set(area, metres); }

void UI_MissionControl::onEnable() {
    // Drawn anew each time the panel is enabled. The result panel later reads the same
    // currentMission through MissionCase, so a retry of the ride is judged by the same mission.
    currentMission = Random::range(0, 5);
    for (int i = 0; i < 3; ++i) {
        if (ui_missionTexts[i]) ui_missionTexts[i]->setText(GetMissionString(i));
    }
    HeightMissionPanel::onEnable();
}

// Gives the relation asked for at a point, in the codes of ResultCalc. Before the first draw
// currentMission is negative, and returning 0 avoids an index below the table.
int UI_MissionControl::MissionCase(int point) const {
    return currentMission < 0 ? 0 : missionRandom[currentMission][point];
}

// The canvases

void UI_Canvas_Intro::wake() {
    UI_Title = node().find("UI_Title");
    UI_Select = node().find("UI_Select");
    UI_Mission = node().find("UI_Mission");
    UI_MissionStart = node().find("UI_MissionStart");
    if (const Ref<Node> control = node().find("UI_MissionControl")) control->getOrAdd<UI_MissionControl>();
}

void UI_Canvas_RollerCoaster::wake() {
    UI_Start = node().find("UI_Start");
    UI_Retry = node().find("UI_Retry");
    UI_MissionResult = node().find("UI_MissionResult");
    UI_Conception = node().find("UI_Conception");
    UI_ExpEnd = node().find("UI_ExpEnd");
}

// Case 0 asks for equal energies, 1 for more potential and 2 for more kinetic: energies 9 and 3
// pass case 1 and fail the other two. Any other case number fails.
bool UI_Canvas_RollerCoaster::ResultCalc(int missionCase, int potential, int kinetic) {
    return (missionCase == 0 && potential == kinetic) || (missionCase == 1 && potential > kinetic) ||
           (missionCase == 2 && potential < kinetic);
}

namespace {

String ResultString(int potential, int kinetic) {
    if (kinetic < potential) return ": 위치 에너지가 운동 에너지보다 큽니다.";
    if (potential < kinetic) return ": 운동 에너지가 위치 에너지보다 큽니다.";
    return ": 위치 에너지와 운동 에너지가 같습니다.";
}

}  // namespace

void UI_Canvas_RollerCoaster::OnResult() {
    const Ref<Node> panel = UI_MissionResult;
    // The sliders were filled as the cart reached each point, while the verdict below uses the
    // energies worked out from the chosen heights.
    const float location[] = {logic().GetLocationEnergy_SliderA(), logic().GetLocationEnergy_SliderB(),
                              logic().GetLocationEnergy_SliderC()};
    const float movement[] = {logic().GetMovementEnergy_SliderA(), logic().GetMovementEnergy_SliderB(),
                              logic().GetMovementEnergy_SliderC()};
    bool success = true;
    for (int i = 0; i < 3; ++i) {
        const String letter(1, "ABC"[i]);
        setText(panel, "Img_MissionPanel/Group_Position" + letter + "/Txt_Position" + letter + "_02",
                missionControl().GetMissionString2(i));
        const String status = "UI_EnergyStatus_" + letter + "_result/";
        // Written first for each point, because the panel may still show an X from the ride
        // before.
        setText(panel, status + "OX", "O");
        setSlider(panel, status + "Img_Location" + letter + "/Slider_LocationEnergy", location[i]);
        setSlider(panel, status + "Img_Location" + letter + "/Slider_MovementEnergy", movement[i]);
        const int p = logic().PotentialEnergy(points[i]), k = logic().KineticEnergy(points[i]);
        if (!ResultCalc(missionControl().MissionCase(i), p, k)) {
            setText(panel, status + "OX", "X");
            success = false;
        }
    }
    setText(panel, "Img_ResultPanel/Img_ResultTag/Txt_Result", success ? "미션:성공" : "미션:실패");
    for (int i = 0; i < 3; ++i) {
        // The String comes first because adding a char to a plain literal would move a pointer
        // instead of joining text.
        const String group = String("Img_ResultPanel/Group_Position") + "ABC"[i] + "/";
        const int p = logic().PotentialEnergy(points[i]), k = logic().KineticEnergy(points[i]);
        setText(panel, group + "Txt_LocationEnergyValue", std::to_string(p));
        setText(panel, group + "Txt_MovementEnergyValue", std::to_string(k));
        setText(panel, group + "Txt_ResultMsg" + "ABC"[i], ResultString(p, k));
    }
}

void UI_Conception::wake() {
    for (int page = 1; page <= 4; ++page)
        UI_Conception_page.add(node().find("Img_Conception_Panel_" + std::to_string(page)));
    BottomButtons = node().find("HorizontalAlign");
    Btn_Retry = gazeButtonAt(node(), "HorizontalAlign/Btn_Retry");
    Btn_OtherMission = gazeButtonAt(node(), "HorizontalAlign/Btn_OtherMission");
    Btn_BackResult = gazeButtonAt(node(), "HorizontalAlign/Btn_BackResult");
    wirePages();
    SetEnable(false);
}

void UI_Conception::wirePages() {
    for (int index = 0; index < UI_Conception_page.size(); ++index) {
        const Ref<Node> page = UI_Conception_page[index];
        if (!page) continue;
        // The first page has no way back and the last, index 3, no way forward, so the indexes
        // passed on stay within 0 to 3. The states do not clear these buttons, so wiring them once
        // is enough.
        if (index > 0) onClick(gazeButtonAt(page, "Btn_Prev"), {this, [this, index] { SetPageActive(index - 1); }});
        if (index < 3) onClick(gazeButtonAt(page, "Btn_Next"), {this, [this, index] { SetPageActive(index + 1); }});
    }
}

// The example ride has no result panel to go back to, so the button is hidden there; the design
// branch shows it.
void UI_Conception::SetMode(bool isExample) {
    isExampleMode = isExample;
    if (Btn_BackResult) Btn_BackResult->node().setActive(!isExample);
}

void UI_Conception::SetEnable(bool enable) {
    for (const Ref<Node> page : UI_Conception_page) setShown(page, false);
    setShown(BottomButtons, false);
    if (enable) {
        SetPageActive(0);
        setShown(BottomButtons);
    }
    isEnable = enable;
}

// Pages 0 to 3 speak clips 9 to 12, so page 2 plays 11. Whatever is sounding is stopped first,
// since pages can be turned faster than they are read out.
void UI_Conception::SetPageActive(int index) {
    if (index < 0 || index > 3) index = 0;
    for (const Ref<Node> page : UI_Conception_page) setShown(page, false);
    setShown(UI_Conception_page[index]);
    SoundManager::Stop();
    narration(9 + index);
}

void HillLabel::onEnable() { lateUpdate(); }

void HillLabel::lateUpdate() {
    const Ref<Camera> eye = Camera::main();
    if (!eye) return;
    const float distance = (node().position() - eye->node().position()).length();
    // Scale grows with distance, which keeps the label the same size on screen: twice as far means
    // twice the scale. Close up, nearScale sets a lower limit, and beyond farthest the scale is 0,
    // which hides the label.
    const float scale = distance > farthest ? 0 : std::max(nearScale, scalePerMetre * distance);
    node().setLocalScale(Vec3(scale, scale, scale));
}

void CloudAnimation::update() {
    if (!targetCloud) return;
    const Vec3 euler = targetCloud->localEuler();
    targetCloud->setLocalEuler(Vec3(euler.x, euler.y + Y_ADD, euler.z));
}

// The states

namespace {

class MAIN_01 : public State {
    void Enter() override {
        logic().CurrentCameraMode(CameraMode::Intro);
        step.Open(intro().UI_Title, "Btn_Start", [] { changeState(ContentStates::MAIN_03); });
    }
    void Exit() override { step.Close(); }

    grade3_kit::PanelStep step;
};

class MAIN_02 : public State {};

class MAIN_03 : public State {
    void Enter() override {
        narration(0);
        logic().CurrentCameraMode(CameraMode::Intro);
        setShown(intro().UI_Select);
        Btn_Experience = gazeButtonAt(intro().UI_Select, "Btn_Experience");
        Btn_Design = gazeButtonAt(intro().UI_Select, "Btn_Design");
        onClick(Btn_Experience, [] { changeState(ContentStates::EXP_START); });
        onClick(Btn_Design, [] { changeState(ContentStates::DES_02); });
    }
    void Exit() override {
        setShown(intro().UI_Select, false);
        clear(Btn_Experience);
        clear(Btn_Design);
    }

    Ref<Button> Btn_Experience, Btn_Design;
};

class EXP_START : public State {
    void Enter() override {
        narration(1);
        logic().CurrentCameraMode(CameraMode::RollerCoaster);
        // Replaces heights that an earlier design may have left, and through the course layout
        // also clears isResult. Without that, EXP_ING would see the old result and end at once.
        logic().selectedAreaPreset = AreaPreset::Default;
        logic().SetAreaHeightFromPreset();
        step.Open(rideCanvas().UI_Start, "Btn_Start", [] { changeState(ContentStates::EXP_ING); });
    }
    void Exit() override { step.Close(); }

    grade3_kit::PanelStep step;
};

class EXP_ING : public State {
    void Enter() override { ride().StartCart(); }
    void Update() override {
        if (ride().isResult) changeState(ContentStates::EXP_END);
    }
};

class EXP_END : public State {
    void Enter() override {
        const auto wire = [this](const Ref<Node>& panel) {
            Btn_Retry = gazeButtonAt(panel, "HorizontalAlign/Btn_Retry");
            Btn_OtherMission = gazeButtonAt(panel, "HorizontalAlign/Btn_OtherMission");
            onClick(Btn_Retry, [] {
                // Explanations are turned back on before the change, so the next ride starts with
                // them even if the learner had switched them off.
                logic().ExpOn();
                changeState(ContentStates::EXP_START);
            });
            onClick(Btn_OtherMission, [] {
                logic().ExpOn();
                changeState(ContentStates::MAIN_03);
            });
        };
        if (logic().mode == ExMode::Off) {
            setShown(rideCanvas().UI_ExpEnd);
            wire(rideCanvas().UI_ExpEnd);
        } else {
            setShown(rideCanvas().UI_Conception);
            wire(rideCanvas().UI_Conception);
            conception().SetMode(true);
            conception().SetEnable(true);
        }
    }
    void Exit() override {
        setShown(rideCanvas().UI_Conception, false);
        setShown(rideCanvas().UI_ExpEnd, false);
        clear(Btn_Retry);
        clear(Btn_OtherMission);
    }

    Ref<Button> Btn_Retry, Btn_OtherMission;
};

class DES_01 : public State {
    void Enter() override {
        narration(2);
        logic().CurrentCameraMode(CameraMode::Intro);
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
        narration(3);
        step.Open(intro().UI_MissionStart, "Img_BG/Btn_Start", [] {
            // The course is laid out here rather than in DES_04, because DES_04 is also entered by
            // a retry, which only resets the cart.
            logic().SetPresetFromAreaHeight();
            changeState(ContentStates::DES_04);
        });
    }
    void Exit() override { step.Close(); }

    grade3_kit::PanelStep step;
};

// Expects a cart already reset: DES_03 does it through the course layout, and DES_05 through
// InitCart.
class DES_04 : public State {
    void Enter() override {
        logic().CurrentCameraMode(CameraMode::RollerCoaster);
        ride().StartCart();
    }
    void Update() override {
        if (ride().isResult) changeState(ContentStates::DES_05);
    }
};

class DES_05 : public State {
    void Enter() override {
        narration(4);
        const Ref<Node> result = rideCanvas().UI_MissionResult, pages = rideCanvas().UI_Conception;
        setShown(result);
        setShown(pages, false);
        rideCanvas().OnResult();
        const auto retry = [] {
            // Must come before the change of state: with isResult still true, DES_04 would return
            // here on its first Update.
            ride().InitCart();
            changeState(ContentStates::DES_04);
        };
        const auto other = [] { changeState(ContentStates::MAIN_03); };
        Btn_Retry = gazeButtonAt(result, "Btn_Retry");
        Btn_OtherMission = gazeButtonAt(result, "Btn_OtherMission");
        Btn_Conception = gazeButtonAt(result, "Btn_Conception");
        Btn_Retry_inConception = gazeButtonAt(pages, "HorizontalAlign/Btn_Retry");
        Btn_OtherMission_inConception = gazeButtonAt(pages, "HorizontalAlign/Btn_OtherMission");
        Btn_ToResult_inConception = gazeButtonAt(pages, "HorizontalAlign/Btn_BackResult");
        onClick(Btn_Retry, retry);
        onClick(Btn_Retry_inConception, retry);
        onClick(Btn_OtherMission, other);
        onClick(Btn_OtherMission_inConception, other);
        onClick(Btn_Conception, [result, pages] {
            setShown(result, false);
            setShown(pages);
            conception().SetMode(false);
            conception().SetEnable(true);
        });
        onClick(Btn_ToResult_inConception, [result, pages] {
            setShown(pages, false);
            setShown(result);
        });
    }
    void Exit() override {
        setShown(rideCanvas().UI_MissionResult, false);
        setShown(rideCanvas().UI_Conception, false);
        // Retry and OtherMission in the concept pages are shared with EXP_END, so left-over
        // listeners would run the design branch's retry after the example ride.
        for (const Ref<Button>& button : {Btn_Retry, Btn_OtherMission, Btn_Conception, Btn_Retry_inConception,
                                          Btn_OtherMission_inConception, Btn_ToResult_inConception}) {
            clear(button);
        }
    }

    Ref<Button> Btn_Retry, Btn_OtherMission, Btn_Conception, Btn_Retry_inConception, Btn_OtherMission_inConception,
        Btn_ToResult_inConception;
};

}  // namespace

VQ_STATES(MAIN_01, MAIN_02, MAIN_03, EXP_START, EXP_ING, EXP_END, DES_01, DES_02, DES_03, DES_04, DES_05)

// The chooser of the view

void VRManager::start() {
    // Both are read before a choice can change them, so onDestroy can put back the display the
    // lesson was opened with.
    stereoWasOn_ = Stereo::enabled();
    deviceBefore_ = Stereo::loadedDevice();
    if (_fadeIMG) _fadeIMG->node().show();
    if (modeButtons.size() > 0 && modeButtons[0])
        modeButtons[0]->onClick.add({this, [this] { Set_Mode(Playstyle::Cardboard); }});
    if (modeButtons.size() > 1 && modeButtons[1])
        modeButtons[1]->onClick.add({this, [this] { Set_Mode(Playstyle::Gyro); }});
    run(Co_Start());
}

void VRManager::onDestroy() {
    // Only the viewer choice is undone; after the plain choice the display stays as Set_NotVR left
    // it.
    if (playStyle != Playstyle::Cardboard) return;
    Stereo::loadDevice(deviceBefore_);
    Stereo::setEnabled(stereoWasOn_);
}

void VRManager::playEffect() { manager_kit::playSound(0, manager_kit::Type_AudioClip::Effect); }

void VRManager::Set_Mode(Playstyle style) {
    // All choices are locked first, so a second tap cannot start the other routine alongside this
    // one.
    for (const Ref<Button> button : modeButtons) {
        if (button) button->interactable = false;
    }
    playEffect();
    setShown(loadTXT);
    playStyle = style;
    run(style == Playstyle::Cardboard ? Set_VR() : Set_NotVR());
}

void VRManager::Set_ModePopup(bool visible) {
    playEffect();
    setShown(ModePopup, visible);
}

void VRManager::ResetCameras() {
    for (const Ref<Camera> camera : findComponents<Camera>()) {
        if (!camera->enabled() || camera->eye == Eye::None) continue;
        camera->node().setLocalPosition(Vec3());
        camera->node().setLocalRotation(Quat());
    }
}

// The gaze pointer is used further down, so the routine waits for it before anything else.
// EventSystem is switched on at the very end, after the fade and the pointer's move under
// MainGame.
Routine VRManager::Co_Start() {
    while (!ComponentInit || !ComponentInit->gazePointer) co_await nextFrame();
    if (fade) {
        Color color = fade->color;
        for (float t = 0; t < 1; t += Time::delta()) {
            color.a = 1 - t;
            fade->color = color;
            co_await nextFrame();
        }
        // The loop can stop short of zero: with steps of 0.3 the last alpha written is 0.1, so the
        // end value is set by hand.
        color.a = 0;
        fade->color = color;
    }
    if (MainGame) ComponentInit->gazePointer->setParent(MainGame);
    co_await nextFrame();
    setShown(EventSystem);
}

Routine VRManager::Set_VR() {
    Stereo::loadDevice("cardboard");
    co_await nextFrame();
    Stereo::setEnabled(true);
    setShown(MainGame);
    setShown(VRModeObject, false);
    if (ComponentInit) {
        // In the viewer the head turns each camera: the rigs above them do not turn with the device as well.
        ComponentInit->gyroFollowsDragOnly = true;
        ComponentInit->SetVRMode();
    }
    co_await seconds(1);
    // Recentred a second after the switch, so that forward is taken from where the head points
    // once the scene is up.
    Stereo::recenter();
}

Routine VRManager::Set_NotVR() {
    if (ComponentInit) ComponentInit->SetNonVRMode();
    Stereo::loadDevice("None");
    co_await nextFrame();
    Stereo::setEnabled(false);
    ResetCameras();
    setShown(MainGame);
    setShown(VRModeObject, false);
}

}  // namespace vq::app::m232001084
