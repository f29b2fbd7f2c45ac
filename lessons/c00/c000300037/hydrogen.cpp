/*
 * Runs the hands-on parts of a hydrogen lesson in VR and, below them, lays out the script of each
 * scene. A ScenarioData fills uc with named groups of steps and puts a __SchedulePause where the
 * lesson has to wait for the player. The scenario drives a mini-game through UnitOrder_Init,
 * ReOrder1 and ReOrder2; the mini-game answers through lesson().gotoGroup with one of its key
 * fields, so those keys must agree with the groups queued for that scene. Scores go to the same
 * shared Main object. Flags such as stopped, taken and step keep clicks, time limits and running
 * routines from moving the lesson on twice. Every ScenarioData here ends by changing to another
 * scene.
 */
#include "lessons/c00/c000300037/hydrogen.h"

namespace vq::app::c000300037 {

// The enum's number is used directly as the index into names, so EScene and this table must keep
// the same order: value 3 gives index 3 and a path ending in EG02_2_1. The value has to lie
// between 0 and 13.
SceneRef scene(EScene value) {
    static const char* const names[] = {"EG02_1_0", "EG02_1_1", "EG02_1_2", "EG02_2_1",  "EG02_2_2",
                                        "EG02_3_1", "EG02_4_1", "EG02_4_2", "EG02_4_3",  "EG02_4_4",
                                        "EG02_4_5", "EG02_4_6", "EG02_5_1", "SelectMode"};
    const int index = int(value);
    return {index, String("Trellbin/c000300037/Scenes/EG02/") + names[index]};
}

namespace {
Main& lesson() { return Main::instance(); }

/// The scale goes linearly from `from` to `to` in `time` seconds, landing on `to`.
Routine lerpScale(Ref<Node> node, Vec3 from, Vec3 to, float time) {
    // Time is added before the scale is set, so the first frame already moves, and clamp01 caps
    // the last: with a time of 0.25 and frames of 0.1 s the fractions are 0.4, 0.8 and then 1.2
    // cut to 1. The node is tested before each pass because it may go away during the wait; an
    // empty one ends the routine at once. A time of 0 or less leaves the scale untouched.
    for (float elapsed = 0; elapsed < time && node;) {
        elapsed += Time::delta();
        node->setLocalScale(lerp(from, to, clamp01(elapsed / time)));
        co_await endOfFrame();
    }
}

// A node that is unset or has no Collider is passed over, so callers hand in optional scene
// objects without testing them first.
void setCollider(const Ref<Node>& node, bool b) {
    if (!node) return;
    if (const Ref<Collider> collider = node->get<Collider>()) collider->setEnabled(b);
}

void enableAnimator(const Ref<Animator>& animator, bool b) {
    if (animator) animator->setEnabled(b);
}

void clearCircleBar() {
    // CircleBarForce sits on the shared VRControl rather than on a mini-game, so the city and
    // fuel-cell games clear it themselves when they finish a stage.
    if (const Ref<VRControl> control = VRControl::instance()) control->CircleBarForce = false;
}
}  // namespace

// The tank of chapter 2_1.

void c000300037_TankActive::start() {
    effect1 = false;
    count = 0;
    // clickAct gates both the blinking in update and the click, and stays shut until the scenario
    // calls InitOrder.
    clickAct = false;
    switchButton(button, false);
}

void c000300037_TankActive::InitOrder() {
    _canvas = node().getInChildren<Canvas>();
    const Ref<VRControl> control = VRControl::instance();
    // With no canvas or no VRControl only the camera is left as it was; the button still opens
    // below, so the scenario can go on.
    if (_canvas && control) _canvas->camera = control->UICameraL;
    clickAct = true;
    switchButton(button, true);
}

void c000300037_TankActive::update() {
    // Counts frames, not seconds, so the blink follows the frame rate: the look flips on every
    // 21st call, about each 0.29 s at 72 frames per second. While clickAct is false the test stops
    // before ++count, so the count stands still.
    if (!clickAct || ++count < 21) return;
    count = 0;
    effect1 = !effect1;
    setLook(effect1 ? tankMaterial1 : tankMaterial2);
}

void c000300037_TankActive::setLook(const Shared<Material>& material) {
    for (const Ref<Node>& part : {tank1, tank2}) {
        // Either tank may be unset or lack a Renderer; the other one still changes.
        if (!part) continue;
        if (const Ref<Renderer> renderer = part->get<Renderer>()) renderer->setMaterial(material);
    }
}

void c000300037_TankActive::OnClick() {
    if (!clickAct) return;
    // Cleared first, which ends the blinking in update and turns away a second click, so one
    // InitOrder leads to one gotoGroup. setLook then settles on tankMaterial1, whichever half of
    // the blink was showing.
    clickAct = false;
    switchButton(button, false);
    setLook(tankMaterial1);
    lesson().gotoGroup(GotoGroupKey);
}

// The electrolysis of chapter 2_1.

void c000300037_GameHTank::wake() {
    if (!BatteryButtonObject) return;
    // PlayGameStep1 shows the button object only later, so its canvas may be inactive at this
    // point; without Inactive::Include the search could pass it by and the canvas would not get
    // its camera.
    const Ref<Canvas> canvas = BatteryButtonObject->getInChildren<Canvas>(Inactive::Include);
    const Ref<VRControl> control = VRControl::instance();
    if (canvas && control) canvas->camera = control->UICameraL;
}

void c000300037_GameHTank::start() {
    batteryObjectAnimator = BatteryObject ? BatteryObject->get<Animator>() : Ref<Animator>();
    batteryLineAnimator = BatteryLine ? BatteryLine->get<Animator>() : Ref<Animator>();
    catalystAnimator = Catalyst ? Catalyst->get<Animator>() : Ref<Animator>();
    h2oAnimator = H2O ? H2O->get<Animator>() : Ref<Animator>();
    // The animators are held still here and released one by one by PlayGameStep2 and
    // PlayGameStep3, so nothing moves before its turn.
    enableAnimator(batteryObjectAnimator, false);
    enableAnimator(batteryLineAnimator, false);
    enableAnimator(catalystAnimator, false);
    switchButton(BatteryButton, false);
    // The time limit starts before the introduction does, so the opening wait and the first voice
    // clip count towards it.
    GameTimeStart(true);
    run(PlayGameStep1());
}

Routine c000300037_GameHTank::PlayGameStep1() {
    co_await seconds(2);
    // The value playFor returns is used as the length of the wait, with 0.1 s on top before the
    // next step.
    co_await seconds(playFor(audioSource1, ment1) + 0.1f);
    // The limit may have run out during the voice. StopGame has then already hidden the button and
    // called gotoGroup, and going on would bring the button of a finished game back.
    if (stopped || !BatteryButtonObject) co_return;
    // Shrinks the button to zero before show(), so that it comes into view from nothing and grows
    // over 0.3 s, rather than appearing at full size first.
    co_await lerpScale(BatteryButtonObject, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.1f);
    BatteryButtonObject->show();
    co_await lerpScale(BatteryButtonObject, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    playFor(audioSource2, effect3);
    // stopped is tested again because StopGame can also run in the frames the button takes to
    // grow; enabling it then would undo what StopGame did.
    if (!stopped) switchButton(BatteryButton, true);
}

void c000300037_GameHTank::OnClickBatteryButton() {
    // The button becomes usable only at the end of PlayGameStep1, so clicks during its growth are
    // refused here. taken allows a single start of PlayGameStep2, and with it a single award of 50
    // points.
    if (taken || stopped || !BatteryButton || !BatteryButton->isUsable()) return;
    taken = true;
    switchButton(BatteryButton, false);
    // Once the battery is in, the electrolysis plays to its end: the time limit no longer runs.
    GameTimeStart(false);
    lesson().AddMissionScore(50);
    run(PlayGameStep2());
}

Routine c000300037_GameHTank::PlayGameStep2() {
    playFor(audioSource2, effect1);
    // From here the steps are spaced by fixed waits: the button is gone after about 0.3 s, the
    // battery moves at about 1.3 s, the line and the water at about 2.3 s, and the second voice
    // starts at about 4.3 s. How long the rest takes depends on that clip.
    co_await lerpScale(BatteryButtonObject, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    if (BatteryButtonObject) BatteryButtonObject->hide();
    co_await seconds(1);
    enableAnimator(batteryObjectAnimator, true);
    co_await seconds(1);
    enableAnimator(batteryLineAnimator, true);
    if (h2oAnimator) h2oAnimator->setTrigger("EG02_H2O_Electrolysis");
    co_await endOfFrame();
    co_await seconds(2);
    co_await seconds(playFor(audioSource1, ment2) + 0.1f);
    co_await seconds(1);
    GameTimeStart(false);
    if (stopped) co_return;
    // Marks the game as over from its successful end. A later StopGame then returns at its own
    // test, so GotoGroupKey2 is not called after GotoGroupKey1.
    stopped = true;
    lesson().gotoGroup(GotoGroupKey1);
}

// The scenario calls this in its step05, after the catalyst panel's pause. By then stopped is
// already set, so the routine does not test it.
void c000300037_GameHTank::ReOrder1() { run(PlayGameStep3()); }

Routine c000300037_GameHTank::PlayGameStep3() {
    // The catalyst animator has been off since start(), so it must be enabled for the catalyst to
    // move along with the water's second trigger.
    enableAnimator(catalystAnimator, true);
    if (h2oAnimator) h2oAnimator->setTrigger("EG02_H2O_Electrolysis_Catalyst");
    co_await endOfFrame();
}

void c000300037_GameHTank::StopGame() {
    // The timer is ended even if the game is already over; the test below then lets only the first
    // ending through. No score is given on this path, and GotoGroupKey2 instead of GotoGroupKey1
    // tells the scenario which ending it was.
    GameTimeStart(false);
    if (stopped) return;
    stopped = true;
    switchButton(BatteryButton, false);
    if (BatteryButtonObject) BatteryButtonObject->hide();
    lesson().gotoGroup(GotoGroupKey2);
}

void c000300037_GameHTank::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }

void c000300037_GameHTank::GameTimerRest() { GameTimer::resetOn(*this, timer); }

// The bus charging of chapter 2_2.

void c000300037_BusChargeProcess::start() {
    GameTimeStart(true);
    // StepNum has to be set before BusChargeStep runs, since the step shown and the loop in
    // O2ButtonEffect both depend on it.
    StepNum = 1;
    BusChargeStep(StepNum);
}

void c000300037_BusChargeProcess::BusChargeStep(int num) {
    // Steps count from 1 and the frames array from 0, so step 3 shows UIframe3 at index 2 and
    // turns the other four off. A number outside 1 to 5 changes nothing, so one more ReOrder1
    // after step 5 would leave the last frame up.
    if (num < 1 || num > 5) return;
    const Ref<Image> frames[] = {UIframe1, UIframe2, UIframe3, UIframe4, UIframe5};
    for (int i = 0; i < 5; ++i) switchImage(frames[i], i == num - 1);
    switchImage(O2, num == 2);
    // Each control is live in one step only, the oxygen button in 2 and the ignition in 3, so
    // moving to any other step switches both off without extra code.
    switchButton(O2Button, num == 2);
    switchImage(IgnitionButton, num == 3);
    switchImage(HCarInfo, num == 2);
    if (num == 2) run(O2ButtonEffect());
}

Routine c000300037_BusChargeProcess::O2ButtonEffect() {
    // Blinks with a period of 0.6 s and ends by itself once StepNum leaves 2. The test comes right
    // before the image is turned on, and each pass turns it off again, so a step change in the
    // middle of a pass cannot leave the image lit.
    while (StepNum == 2) {
        switchImage(O2, true);
        co_await seconds(0.3f);
        switchImage(O2, false);
        co_await seconds(0.3f);
    }
}

void c000300037_BusChargeProcess::ReOrder1() {
    // The only way forward in normal play. start() sets step 1, and the four ReOrder1 calls in the
    // scenario of chapter 2_2 bring steps 2, 3, 4 and 5.
    ++StepNum;
    BusChargeStep(StepNum);
}

void c000300037_BusChargeProcess::OnO2Button() {
    // StepNum is not advanced here. The click only moves the scenario on, and the scenario's next
    // ReOrder1 takes the panel from step 2 to 3.
    if (stopped || StepNum != 2) return;
    lesson().gotoGroup(GotoGroupKey1);
}

void c000300037_BusChargeProcess::OnIgnitionButton() {
    if (stopped || StepNum != 3) return;
    // The points are added here because StopGame gives none; it also ends the game when the time
    // runs out, where nothing has been earned.
    lesson().AddMissionScore(50);
    StopGame();
}

void c000300037_BusChargeProcess::StopGame() {
    GameTimeStart(false);
    if (stopped) return;
    // Both the ignition and the time limit arrive here, and this flag lets only the first of them
    // call gotoGroup. It also closes OnO2Button and OnIgnitionButton.
    stopped = true;
    switchButton(O2Button, false);
    lesson().gotoGroup(GotoGroupKey2);
}

void c000300037_BusChargeProcess::GameTimeEnd() {
    // Before the oxygen button the frames are a step behind the ignition's; bring them there, so that the scenario's
    // last two cues show frames 4 and 5 with no live control.
    if (!stopped && StepNum < 3) {
        // Setting 3, rather than adding one, covers a limit that runs out in step 1 as well as in
        // step 2: the two ReOrder1 calls still to come then give 4 and 5. Leaving 2 also ends the
        // blinking of O2ButtonEffect.
        StepNum = 3;
        BusChargeStep(StepNum);
        // BusChargeStep(3) has just turned the ignition on, and it must not be offered once the
        // time is up.
        switchImage(IgnitionButton, false);
    }
    StopGame();
}

void c000300037_BusChargeProcess::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }

void c000300037_BusChargeProcess::GameTimerRest() { GameTimer::resetOn(*this, timer); }

// The city of chapter 3_1.

void c000300037_CitySet::start() {
    goList.clear();
    for (const Ref<Node>& vehicle : {H_Ship, H_Vehicle, H_Plane, Bad_Ship, Bad_Vehicle, Bad_Plane}) {
        // A vehicle that is unset still adds an empty Ref, so the list has six entries whatever
        // the scene provides.
        goList.add(vehicle ? vehicle->get<Button>() : Ref<Button>());
    }
    ActiveAllButtons(false);
}

void c000300037_CitySet::ActiveAllButtons(bool b) {
    for (const Ref<Button>& button : goList) switchButton(button, b);
}

void c000300037_CitySet::InitOrder() {
    // The count goes back to 0 before the buttons open, so that the first right choice is handled
    // as step 0 in NextStep.
    StepNumber = 0;
    ActiveAllButtons(true);
    GameTimeStart(true);
}

void c000300037_CitySet::OnSelectedObject(Ref<Node> go) {
    if (!go) return;
    const Ref<Button> button = go->get<Button>();
    // A button that is switched off refuses the choice, right or wrong. This is how
    // ActiveAllButtons(false) closes the game before InitOrder and after StopGame.
    if (button && !button->isUsable()) return;
    const String& name = go->name();
    // The right answers are told apart by node name, so renaming one of these three nodes in the
    // scene would turn it into a wrong answer.
    if (name == "EG02_City_H_Ship" || name == "EG02_City_H_Vehicle" || name == "EG02_City_H_Plane") {
        if (const Ref<Collider> collider = go->get<Collider>()) {
            // The collider doubles as the mark that a vehicle has been chosen: it goes off at the
            // first hit, and a second hit on the same vehicle returns before NextStep. Three
            // different vehicles are therefore needed, as long as each has a collider.
            if (!collider->enabled()) return;
            collider->setEnabled(false);
        }
        if (const Ref<Animator> animator = go->get<Animator>()) animator->setTrigger("next_animation");
        NextStep();
        run(RightProcess());
    } else {
        // A wrong choice only plays its sounds. It costs no points, and the vehicle stays
        // selectable.
        run(WrongProcess());
    }
}

void c000300037_CitySet::NextStep() {
    // Takes the count before adding one, so the first right choice is step 0. It shows ImagePM02
    // and DustMaterial2, the second shows ImagePM03 and DustMaterial3, and the third shows
    // ImagePM04, adds 100 points and ends the game. Later calls change nothing but the count.
    const int step = StepNumber++;
    if (step > 2) return;
    const Ref<Image> levels[] = {ImagePM01, ImagePM02, ImagePM03, ImagePM04};
    for (int i = 0; i < 4; ++i) switchImage(levels[i], i == step + 1);
    if (step == 0) ChangeMaterial(DustMaterial2);
    if (step == 1) ChangeMaterial(DustMaterial3);
    if (step == 2) {
        lesson().AddMissionScore(100);
        StopGame();
    }
}

void c000300037_CitySet::ChangeMaterial(const Shared<Material>& material) {
    if (!World_dust) return;
    if (const Ref<Renderer> renderer = World_dust->get<Renderer>()) renderer->setMaterial(material);
}

void c000300037_CitySet::StopGame() {
    ActiveAllButtons(false);
    GameTimeStart(false);
    // No dust material is set for the third step; the dust is hidden here instead.
    if (World_dust) World_dust->hide();
    clearCircleBar();
    lesson().gotoGroup(GotoGroupKey);
}

Routine c000300037_CitySet::RightProcess() {
    playFor(SoundObject1, audioClip1);
    // The clips are spaced by fixed times, not by their lengths: they start at 0, 0.4 and 0.6 s.
    // The first and third share SoundObject1, the second goes to SoundObject2.
    co_await seconds(0.4f);
    playFor(SoundObject2, audioClip3);
    co_await seconds(0.2f);
    playFor(SoundObject1, audioClip5);
}

Routine c000300037_CitySet::WrongProcess() {
    playFor(SoundObject1, audioClip2);
    co_await seconds(0.4f);
    playFor(SoundObject2, audioClip4);
}

void c000300037_CitySet::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }

void c000300037_CitySet::GameTimerRest() { GameTimer::resetOn(*this, timer); }

void c000300037_PMInfo::start() {
    const Ref<VRControl> control = VRControl::instance();
    // Without VRControl or its UI camera there is nothing to hang the panel on, and it stays where
    // the scene put it.
    if (!control || !control->UICameraL) return;
    control->Hang(node(), control->UICameraL->node(), Vec3(0, 0, 1.7f));
}

// The fuel cell of chapter 4_2.

void c000300037_FuelSet::start() {
    // Step 0 refuses both cells and bulb. InitOrder opens the cells with step 1, and ReOrder1
    // opens the bulb with step 2.
    step = 0;
    score = 0;
    ActiveHCell(false);
    cellAnimator = Cells ? Cells->get<Animator>() : Ref<Animator>();
}

void c000300037_FuelSet::ActiveHCell(bool b) {
    for (const Ref<Node>& cell : HCell) {
        if (!cell) continue;
        // Collider and button are switched together because OnSelectedCellObject takes either one
        // being off as a sign that the cell is not to be chosen.
        setCollider(cell, b);
        switchButton(cell->get<Button>(), b);
    }
}

void c000300037_FuelSet::InitOrder() {
    CurrentHitObject = {};
    hitTime = 0;
    step = 1;
    ActiveHCell(true);
    // One time limit covers both stages: it starts here and is not touched by Step1Finished, so
    // cells and bulb share the same time.
    GameTimeStart(true);
}

void c000300037_FuelSet::OnSelectedCellObject(Ref<Node> go) {
    if (!go || stopped || step != 1) return;
    const Ref<Collider> collider = go->get<Collider>();
    const Ref<Button> button = go->get<Button>();
    // A cell that has been taken has its collider and button off, so a repeated hit does not raise
    // score. A cell lacking one of the two is judged by the other.
    if ((collider && !collider->enabled()) || (button && !button->enabled())) return;
    if (collider) collider->setEnabled(false);
    switchButton(button, false);
    if (const Ref<Particles> particles = go->getInChildren<Particles>()) particles->stop();
    ++score;
    if (const Ref<AudioResourceManager> arm = AudioResourceManager::instance) arm->PlayUiClick();
    // The fourth cell finishes the stage, as score goes 1, 2, 3, 4 and only 4 is above 3. At least
    // four selectable cells are needed in HCell.
    if (score > 3) Step1Finished();
}

void c000300037_FuelSet::Step1Finished() {
    lesson().AddMissionScore(50);
    // Closes any cells still open. step stays at 1 until the scenario calls ReOrder1, so these
    // switches are what keep further cells from being taken in between.
    ActiveHCell(false);
    if (cellAnimator) cellAnimator->setTrigger("H_Fuel_Cell_Ani03");
    lesson().gotoGroup(GotoGroupKey1);
    if (Anion_Cation) {
        Anion_Cation->show();
        anion_cationAnimator = Anion_Cation->get<Animator>();
        enableAnimator(anion_cationAnimator, true);
    }
    clearCircleBar();
}

void c000300037_FuelSet::ReOrder1() {
    AudioResourceManager::popup();
    run(BulbScaleUp());
    // show() has to come after run(): BulbScaleUp hides the node before its first wait, and in the
    // other order the hide would win and the bulb would stay out of sight.
    if (BulbSelect) BulbSelect->show();
    ++step;
}

Routine c000300037_FuelSet::BulbScaleUp() {
    if (!BulbSelect) co_return;
    BulbSelect->hide();
    if (const Ref<Node> tag = BulbSelect->find("Tag")) tag->show();
    // The node's present scale is read as the size to grow to, so it must be read before lerpScale
    // starts from zero.
    BulbSelectOrgScale = BulbSelect->localScale();
    co_await lerpScale(BulbSelect, Vec3(0, 0, 0), BulbSelectOrgScale, 0.5f);
}

void c000300037_FuelSet::OnSelectedBulbObject() {
    // Step2Finished sets stopped through StopGame within the same call, so a second click on the
    // bulb ends here and the 50 points are given once.
    if (stopped || step != 2) return;
    Step2Finished();
}

void c000300037_FuelSet::Step2Finished() {
    lesson().AddMissionScore(50);
    bulbSelectable(false);
    if (const Ref<AudioResourceManager> arm = AudioResourceManager::instance) arm->PlayUiClick();
    run(BulbScaleDown());
    if (BulbLight) enableAnimator(BulbLight->get<Animator>(), true);
    StopGame();
}

Routine c000300037_FuelSet::BulbScaleDown() {
    if (!BulbSelect) co_return;
    BulbSelect->show();
    // Its name goes at once, rather than shrinking away to specks with it.
    if (const Ref<Node> tag = BulbSelect->find("Tag")) tag->hide();
    // Shrinks from the scale the bulb has at this moment, not from the one saved by BulbScaleUp,
    // so the movement starts without a jump.
    BulbSelectOrgScale = BulbSelect->localScale();
    co_await lerpScale(BulbSelect, BulbSelectOrgScale, Vec3(0, 0, 0), 0.5f);
    // The node is tested again because it may have gone during the half second of shrinking.
    if (BulbSelect) BulbSelect->hide();
}

void c000300037_FuelSet::bulbSelectable(bool b) {
    setCollider(BulbSelect, b);
    if (BulbSelect) switchButton(BulbSelect->get<Button>(), b);
}

void c000300037_FuelSet::StopGame() {
    GameTimeStart(false);
    // Reached from the lit bulb and also open to the time limit; the flag lets one of them call
    // gotoGroup. Since a limit can strike in either stage, the bulb and the cells are both closed
    // below.
    if (stopped) return;
    stopped = true;
    bulbSelectable(false);
    ActiveHCell(false);
    clearCircleBar();
    lesson().gotoGroup(GotoGroupKey2);
}

void c000300037_FuelSet::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }

void c000300037_FuelSet::GameTimerRest() { GameTimer::resetOn(*this, timer); }

// The battery pack of chapter 4_3.

void c000300037_BatteryShake::start() {
    shakeFlag = false;
    gameStep = 0;
    // Must run before InitOrder: it puts gameStep back to 0 and turns the buttons off. Step 0
    // touches no button, so calling it before batteryBtn0 and batteryBtn1 are looked up does no
    // harm to the order.
    StepProcess(0);
    batteryBtn0 = !battery.empty() && battery[0] ? battery[0]->node().get<Button>() : Ref<Button>();
    batteryBtn1 = battery.size() > 1 && battery[1] ? battery[1]->node().get<Button>() : Ref<Button>();
    switchButton(batteryBtn0, false);
    switchButton(batteryBtn1, false);
}

void c000300037_BatteryShake::showBattery(int shown) {
    switchImage(info, false);
    // One image is shown and the rest are hidden, so an index outside the list would hide them
    // all.
    for (int i = 0; i < battery.size(); ++i) switchImage(battery[i], i == shown);
}

void c000300037_BatteryShake::StepProcess(int stepNum) {
    switch (stepNum) {
        case 0:
        case 1: showBattery(0); break;
        case 2:
        case 3:
            // The image index is one below the step: step 2 shows battery[1] and step 3 shows
            // battery[2]. Both steps close the buttons until the next ReOrder1 and add 50 points,
            // 100 in total; only the key differs.
            showBattery(stepNum - 1);
            switchButton(batteryBtn0, false);
            switchButton(batteryBtn1, false);
            lesson().AddMissionScore(50);
            lesson().gotoGroup(stepNum == 2 ? GotoGroupKey2 : GotoGroupKey3);
            break;
        case 4:
            // Keeps the image of step 3 up and adds no points; this step only reports that the
            // pack is finished.
            showBattery(2);
            lesson().gotoGroup(GotoGroupKey4);
            break;
        default: break;
    }
}

void c000300037_BatteryShake::InitOrder() {
    gameStep = 1;
    StepProcess(1);
    lesson().gotoGroup(GotoGroupKey1);
}

void c000300037_BatteryShake::ReOrder1() {
    // Allows exactly one click. OnClick clears the flag again, so gameStep moves by one for each
    // ReOrder1, however often the player clicks.
    shakeFlag = true;
    switchButton(batteryBtn0, true);
    switchButton(batteryBtn1, true);
}

void c000300037_BatteryShake::ReOrder2() {
    // Sets the step outright instead of adding one, so the end is reached whatever gameStep was
    // before.
    gameStep = 4;
    StepProcess(4);
}

void c000300037_BatteryShake::OnClick() {
    if (!shakeFlag) return;
    shakeFlag = false;
    // Raised before it is passed on: InitOrder leaves 1, so the first click runs step 2 and the
    // second, after another ReOrder1, runs step 3.
    StepProcess(++gameStep);
}

Routine c000300037_BatteryShake::MovieBatteryUI() {
    if (battery.size() < 3 || !battery[0]) co_return;
    Node& first = battery[0]->node();
    // The start is fixed before the loop. Reading the position anew in each frame would add the
    // shift to itself and carry the image past 0.6.
    const Vec3 from = first.position();
    for (float elapsed = 0;;) {
        if (elapsed >= 0.3f) break;
        elapsed += Time::delta();
        first.setPosition(lerp(from, from - Vec3(0.6f, 0, 0), clamp01(elapsed / 0.3f)));
        co_await endOfFrame();
    }
    for (int i : {1, 2}) {
        // The other two images take over the place the first one reached, so a later switch of
        // image shows no jump.
        if (battery[i]) battery[i]->node().setPosition(first.position());
    }
    switchImage(info, true);
    lesson().gotoGroup(GotoGroupKey1);
}

Routine c000300037_BatteryShake::MovieBackBatteryUI() {
    co_await seconds(1);
    switchImage(info, false);
    if (battery.size() < 3 || !battery[0] || !battery[2]) co_return;
    Node& last = battery[2]->node();
    const Vec3 from = battery[0]->node().position();
    // The last image starts from where the first one stands, then moves 0.6 the other way along x,
    // which undoes the shift of MovieBatteryUI.
    last.setPosition(from);
    for (float elapsed = 0;;) {
        if (elapsed >= 0.3f) break;
        elapsed += Time::delta();
        last.setPosition(lerp(from, from + Vec3(0.6f, 0, 0), clamp01(elapsed / 0.3f)));
        co_await endOfFrame();
    }
    for (int i : {0, 1}) {
        // Brings the other two along to the new place, as MovieBatteryUI does in its direction.
        if (battery[i]) battery[i]->node().setPosition(last.position());
    }
    co_await seconds(2);
    switchImage(complete, true);
    lesson().gotoGroup(GotoGroupKey4);
}

// The drone of chapter 4_4.

void c000300037_Hydrogen::start() {
    switchButton(StartButton, false);
    // The start button stays hidden until ReOrder1, which the scenario calls only after the
    // robot's part.
    if (StartButton) StartButton->node().hide();
}

void c000300037_Hydrogen::OnClickHButton() {
    // The button is switched off in the same call, so a second click fails this test and
    // GotoGroupKey1 is not called again.
    if (!HButton || !HButton->isUsable()) return;
    switchButton(HButton, false);
    RobotAnimation();
    if (const Ref<AudioResourceManager> arm = AudioResourceManager::instance) arm->PlayUiClick();
}

void c000300037_Hydrogen::RobotAnimation() {
    if (Robot) enableAnimator(Robot->get<Animator>(), true);
    lesson().gotoGroup(GotoGroupKey1);
}

void c000300037_Hydrogen::DroneAnimation() {
    if (H_Drone) enableAnimator(H_Drone->get<Animator>(), true);
    lesson().AddMissionScore(50);
    lesson().gotoGroup(GotoGroupKey2);
}

void c000300037_Hydrogen::ReOrder1() {
    AudioResourceManager::popup();
    if (!StartButton) return;
    switchButton(StartButton, true);
    StartButton->node().show();
}

void c000300037_Hydrogen::OnClickStartButton() {
    // The same guard as for HButton; here it also keeps the 50 points of DroneAnimation from being
    // given twice.
    if (!StartButton || !StartButton->isUsable()) return;
    switchButton(StartButton, false);
    DroneAnimation();
    if (const Ref<AudioResourceManager> arm = AudioResourceManager::instance) arm->PlayUiClick();
}

// The stamping card.

void c000300037_UiLicense::OnClickOk() {
    // The buttons go first, so that OK and Cancel cannot both be pressed. The two choices differ
    // only in the picture; both finish with ShowComplete.
    if (trButtons) trButtons->hide();
    if (imgPicture) imgPicture->node().show();
    run(ShowComplete());
}

void c000300037_UiLicense::OnClickCancel() {
    if (trButtons) trButtons->hide();
    run(ShowComplete());
}

Routine c000300037_UiLicense::ShowComplete() {
    co_await seconds(1.5f);
    if (imgComplete) imgComplete->node().show();
    if (audioCongr) audioCongr->play();
    co_await seconds(0.2f);
}

// Chapter 1_1: the bus stop of the future and the avatar.

void c000300037_SceneFrame_EG02_1_1::ScenarioData() {
    const Vec3 none(0, 0, 0), full(1, 1, 1);
    // ScenarioData is a plain function, not a routine, so these calls only line up steps for uc.
    // Their arguments, such as clip(...) and scene(...), are worked out now, while the list is
    // built, and not when a step plays.
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(false);
    uc->Wait(2);
    uc->AudioPlay(true, false, AudioObject1, clip("EG02_1-1-1"));
    uc->ShowUI(Ref<UiPanel>(OnBoad));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(0.5f);
    uc->FadeOut(true);
    // Both spheres change between the fade-out and the fade-in, so the swap of surroundings is not
    // seen. The two belong together: left and right must get matching materials.
    uc->ChangeMaterial(true, SphereL, material("Sphere_EG02_Future_Bus_Stop_02_L"));
    uc->ChangeMaterial(true, SphereR, material("Sphere_EG02_Future_Bus_Stop_02_R"));
    uc->HideUI(Ref<UiPanel>(OnBoad));
    uc->ShowObject(Bus);
    uc->Wait(0.2f);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->AudioPlay(false, false, AudioObject1, clip("EG02_1-1-2_친환경"));
    uc->Wait(1);
    // Called while the list is being built, so the steps it adds fall between the waits before and
    // after it.
    ScheduleInfoBoard();
    uc->Wait(3);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "EG02_1_2_1");
    uc->AudioPlay(true, false, FutureRobot, clip("EG02_1-2-1_웰컴"));
    uc->Wait(0.5f);
    uc->LerpScale(true, FutureRobot, full, none, 0.3f);
    uc->Wait(0.3f);
    uc->HideObject(FutureRobot);
    uc->AudioPlay(false, false, AudioObject1, clip("EG02_1-2-3_자신의"));
    uc->ShowUI(Ref<UiPanel>(AvatarList));
    // Nothing in the list carries on past this point by itself; the avatar list shown just above
    // has to move the lesson to step03.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(0.5f);
    uc->ShowObject(FutureRobot);
    uc->LerpScale(false, FutureRobot, none, full, 0.3f);
    uc->Wait(0.5f);
    uc->AnimationTrigger(false, FutureRobot, "EG02_1_2_4");
    uc->AudioPlay(true, false, FutureRobot, clip("EG02_1-2-4_어떤"));
    uc->Wait(0.5f);
    uc->FadeOut(false);
    uc->Wait(1);
    uc->__ChangeScene(false, scene(EScene::EG02_Chapter1_2));
}

// Chapter 1_2: the ride that runs short of fuel.

void c000300037_SceneFrame_EG02_1_2::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowObject(CurtainPanel());
    uc->HideObject(SphereL);
    uc->HideObject(SphereR);
    uc->ShowObject(Bus);
    uc->ShowObject(SphereMovie);
    // The video is set going behind the curtain, and the fade-in comes a second later. This scene
    // has no __SchedulePause, so it runs to the scene change without the player.
    uc->VideoPlayHideStart(false, false, SphereMovie, "EG02_FutureRoad_Moving_360_c000300037.mp4");
    uc->Wait(1);
    uc->FadeIn(false);
    uc->__ScheduleGroup("step02");
    uc->Wait(0.6f);
    uc->AudioPlay(false, false, AudioObject2, clip("경고음"));
    uc->Wait(0.2f);
    uc->AudioPlay(false, false, AudioObject1, clip("EG02_1-2-6"));
    uc->ShowUI(UIFuelInfo);
    uc->Wait(2.5f);
    uc->AudioPlay(false, false, AudioObject2, clip("경고음"));
    uc->Wait(2);
    uc->HideUI(UIFuelInfo);
    uc->__ScheduleGroup("step03");
    uc->Wait(1.5f);
    // The growth from zero is queued before ShowObject, so the robot does not come into view at
    // full size first.
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "EG02_1_2_7");
    uc->AudioPlay(true, false, FutureRobot, clip("EG02_1-2-7_그래"));
    uc->Wait(0.4f);
    uc->FadeOut(true);
    uc->__ChangeScene(false, scene(EScene::EG02_Chapter2_1));
}

// Chapter 2_1: hydrogen from water.

void c000300037_SceneFrame_EG02_2_1::ScenarioData() {
    const Vec3 none(0, 0, 0), full(1, 1, 1);
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowObject(CurtainPanel());
    // The pipe effect is held back until step06, where it appears together with the charger.
    uc->HideObject(pipeEff);
    uc->Wait(1);
    uc->FadeIn(false);
    uc->__ScheduleGroup("step02");
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, none, full, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "EG02_2_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("EG02_2-1-1_이곳은"));
    uc->ShowMissionUI(1);
    uc->Wait(1.5f);
    // Opens the tank: InitOrder starts the blinking and enables the button, and the pause below
    // lasts until OnClick calls gotoGroup.
    uc->UnitOrder_Init(Ref<IUnitOrder>(TankFrame));
    uc->AudioPlay(false, false, FutureRobot, clip("EG02_2-1-2_수소"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->AudioPlay(true, false, AudioObject2, clip("클릭_선택"));
    uc->FadeOut(true);
    // Outside and inside of the tank are exchanged while the view is dark; step06 makes the
    // reverse change in the same way.
    uc->HideObject(Charger);
    uc->HideObject(FutureRobot);
    uc->ShowObject(TankInner);
    uc->FadeIn(true);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->ShowUI(Ref<UiGamePanel>(UiSelectCatalyst));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->Wait(1);
    // Starts PlayGameStep3, which runs the catalyst and the water's second animation. The
    // selection panel is hidden right after it, leaving the tank in view for the wait that
    // follows.
    uc->ReOrder1(Ref<UiGamePanel>(HGameTank));
    uc->HideUI(Ref<UiGamePanel>(UiSelectCatalyst));
    uc->Wait(1.5f);
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_2-1-7_수소가"));
    uc->AudioPlay(false, false, AudioObject2, clip("미션클리어"));
    uc->ShowObject(UiProductSuccess);
    uc->Wait(2.5f);
    uc->FadeOut(true);
    uc->__ScheduleGroup("step06");
    uc->ShowObject(Charger);
    uc->ShowObject(pipeEff);
    uc->HideObject(TankInner);
    uc->HideObject(UiProductSuccess);
    uc->FadeIn(true);
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_2-2-0_생산된"));
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, none, full, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "EG02_2_2_1");
    uc->AudioPlay(true, false, FutureRobot, clip("EG02_2-2-1_수소"));
    uc->Wait(1);
    uc->FadeOut(true);
    uc->__ChangeScene(false, scene(EScene::EG02_Chapter2_2));
}

// Chapter 2_2: the bus charged and started, then the quiz.

void c000300037_SceneFrame_EG02_2_2::ScenarioData() {
    const Ref<UiGamePanel> charge(BusChargeProcess);
    const Ref<UiGamePanel> quiz(QuizUI);
    const Vec3 none(0, 0, 0), full(1, 1, 1);
    uc->__ScheduleGroup("step01");
    uc->ShowObject(CurtainPanel());
    uc->ShowObject(Bus);
    uc->PlayMainBGM();
    uc->ShowMissionUINoSound(1);
    uc->Wait(0.5f);
    uc->FadeIn(false);
    uc->Wait(0.5f);
    uc->ShowUI(charge);
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_2-2-2_수소가"));
    uc->AudioPlay(false, false, AudioObject2, arm ? arm->ClipPopUp : Shared<AudioClip>());
    // Takes the panel from step 1 to 2, where the oxygen button becomes live. It comes after the
    // voice step, so the control opens once the explanation is queued ahead of it.
    uc->ReOrder1(charge);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->AudioPlay(false, false, AudioObject2, clip("정답"));
    uc->ReOrder1(charge);
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_2-2-3_시동"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->AudioPlay(false, false, AudioObject2, clip("정답"));
    // Steps 4 and 5 have no live control and are only shown in turn. A time limit that runs out
    // early sets StepNum to 3 beforehand, so these two calls show the same frames either way.
    uc->ReOrder1(charge);
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject2, clip("전기차모터소리"));
    uc->Wait(1);
    uc->ReOrder1(charge);
    uc->AudioPlay(true, false, AudioObject2, arm ? arm->ClipPopUp : Shared<AudioClip>());
    uc->Wait(2);
    uc->HideUI(charge);
    uc->__ScheduleGroup("step04");
    // Start and end are the same, so this moves nothing visibly; it puts the robot at Org01 before
    // it grows into view. step05 then moves it from there to Quiz01.
    uc->LerpTransform(false, FutureRobot, Org01, Org01, 0.1f);
    uc->LerpScale(false, FutureRobot, none, full, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "EG02_2_2_4");
    uc->AudioPlay(true, false, FutureRobot, clip("EG02_2-2-4_오케이"));
    uc->ShowMissionUI(0);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->AnimationTrigger(false, FutureRobot, "Quiz_Go");
    uc->Wait(1.2f);
    uc->AudioPlay(true, false, FutureRobot, clip("자 이제 퀴즈"));
    uc->__ScheduleGroup("step05");
    uc->LerpTransform(false, FutureRobot, Org01, Quiz01, 0.5f);
    uc->ShowUI(quiz);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step06");
    uc->Wait(2);
    uc->HideUI(quiz);
    // The quiz music was brought in when the main music faded out; both are turned back here,
    // before the next scene starts.
    uc->FadeOutSubBGM(QuizBGM);
    uc->FadeInMainBGM();
    uc->LerpScale(false, FutureRobot, full, none, 0.3f);
    uc->Wait(0.5f);
    uc->HideObject(FutureRobot);
    uc->FadeOut(false);
    uc->Wait(1);
    uc->__ChangeScene(false, scene(EScene::EG02_Chapter3_1));
}

// Chapter 3_1: clean air for the city, then the quiz.

void c000300037_SceneFrame_EG02_3_1::ScenarioData() {
    const Ref<UiGamePanel> quiz(QuizUI);
    const Vec3 none(0, 0, 0), full(1, 1, 1);
    uc->__ScheduleGroup("step01");
    uc->ShowObject(CurtainPanel());
    uc->Wait(0.5f);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(CityBGM);
    uc->FadeIn(false);
    uc->__ScheduleGroup("step02");
    uc->ShowMissionUI(2);
    uc->Wait(0.5f);
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_3-1-1_도시의"));
    uc->ShowUI(UiPMInfo);
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, none, full, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->Wait(0.1f);
    uc->AnimationTrigger(false, FutureRobot, "EG02_3_1_2");
    uc->AudioPlay(true, false, FutureRobot, clip("EG02_3-1-2_수소"));
    uc->Wait(0.3f);
    uc->LerpScale(true, FutureRobot, full, none, 0.3f);
    uc->HideObject(FutureRobot);
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_3-1-3_수소연료를"));
    uc->AudioPlay(true, false, AudioObject3, clip("팝업"));
    uc->__ScheduleGroup("step02_1");
    // Opens the six vehicles and starts the time limit. The pause below lasts until CitySet's
    // StopGame calls gotoGroup.
    uc->UnitOrder_Init(Ref<IUnitOrder>(CitySet));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    // Their names go at once, rather than shrinking away to specks with them.
    for (const Ref<Node>& vehicle : {Bad_Ship, Bad_Plane, Bad_Vehicle}) uc->HideObject(vehicle->find("Tag"));
    // The starting scales are written out here and not read from the nodes, so they have to match
    // the sizes in the scene: a vehicle resized there would jump to the old size before shrinking.
    // The three nodes must be set, as their tags are looked up while the list is being built.
    uc->LerpScale(false, Bad_Ship, Vec3(0.24816f, 0.24816f, 0.24816f), none, 0.7f);
    uc->LerpScale(false, Bad_Plane, Vec3(0.3930833f, 0.3930833f, 0.3930833f), none, 0.7f);
    uc->LerpScale(false, Bad_Vehicle, Vec3(10, 10, 10), none, 0.7f);
    uc->Wait(3);
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_3-1-6_도시"));
    uc->Wait(0.2f);
    uc->HideUI(UiPMInfo);
    uc->ShowUI(Ref<UiPanel>(UiSuccess));
    uc->AudioPlay(true, false, AudioObject2, clip("미션클리어"));
    uc->Wait(2);
    uc->HideUI(Ref<UiPanel>(UiSuccess));
    uc->__ScheduleGroup("step04");
    // One secondary track is faded out before the other comes in; the main music stays off until
    // step05.
    uc->FadeOutSubBGM(CityBGM);
    uc->FadeInSubBGM(QuizBGM);
    uc->ShowObject(FutureRobot);
    uc->LerpScale(false, FutureRobot, none, full, 0.3f);
    uc->AnimationTrigger(false, FutureRobot, "Quiz_Time");
    uc->AudioPlay(true, false, FutureRobot, clip("그럼 배운걸"));
    uc->Wait(1);
    uc->LerpTransform(false, FutureRobot, Org01, Quiz02, 0.5f);
    uc->ShowUI(quiz);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->Wait(3);
    uc->HideUI(quiz);
    uc->LerpScale(true, FutureRobot, full, none, 0.3f);
    uc->FadeOutSubBGM(QuizBGM);
    uc->FadeInMainBGM();
    uc->FadeOut(true);
    uc->__ChangeScene(false, scene(EScene::EG02_Chapter4_1));
}

// Chapter 4_1: the hydrogen drone's briefing.

void c000300037_SceneFrame_EG02_4_1::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->ShowObject(CurtainPanel());
    uc->PlayMainBGM();
    uc->Wait(0.5f);
    uc->FadeIn(false);
    uc->Wait(0.5f);
    uc->ShowMissionUI(3);
    uc->Wait(0.5f);
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_4-1-1_제주도에"));
    uc->Wait(1);
    uc->ShowUI(UIHydrogenDrone);
    // Places the robot at Quiz01 while it is still to be shown; the growth and ShowObject come
    // after it.
    uc->LerpTransform(true, FutureRobot, Org01, Quiz01, 0.1f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "EG02_4_1_2");
    uc->AudioPlay(true, false, FutureRobot, clip("EG02_4-1-2_수소"));
    uc->Wait(2.5f);
    uc->FadeOut(true);
    uc->__ChangeScene(false, scene(EScene::EG02_Chapter4_2));
}

// Chapter 4_2: the fuel-cell stack and the bulb.

void c000300037_SceneFrame_EG02_4_2::ScenarioData() {
    const Ref<IUnitOrder> fuel(FuelSet);
    uc->__ScheduleGroup("step01");
    uc->ShowObject(CurtainPanel());
    uc->ShowMissionUINoSound(3);
    uc->PlayMainBGM();
    uc->Wait(0.5f);
    uc->FadeIn(false);
    uc->__ScheduleGroup("step02");
    uc->Wait(2);
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_4-1-3_소형"));
    // Starts the cell stage and the time limit. Step1Finished leads on to the group that calls
    // ReOrder1, and StopGame to the closing one, whether the bulb was lit or the time ran out.
    uc->UnitOrder_Init(fuel);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(0.5f);
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_4-1-4_분해된"));
    uc->ReOrder1(fuel);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_4-1-5_전구에"));
    uc->AudioPlay(false, false, AudioObject2, clip("미션클리어"));
    uc->Wait(2);
    uc->FadeOut(true);
    uc->__ChangeScene(false, scene(EScene::EG02_Chapter4_3));
}

// Chapter 4_3: the battery pack and the sun.

void c000300037_SceneFrame_EG02_4_3::ScenarioData() {
    // The same object is used in two roles: as IUnitOrder for the orders here, and as UiPanel for
    // ShowUI and HideUI.
    const Ref<IUnitOrder> pack = UIBatteryShake.as<IUnitOrder>();
    const Vec3 none(0, 0, 0), full(1, 1, 1);
    uc->__ScheduleGroup("step01");
    uc->ShowObject(CurtainPanel());
    uc->PlayMainBGM();
    uc->ShowMissionUINoSound(0);
    uc->Wait(0.5f);
    uc->FadeIn(false);
    uc->Wait(0.5f);
    uc->LerpScale(false, FutureRobot, none, full, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "EG02_4_2_1");
    uc->AudioPlay(false, false, FutureRobot, clip("EG02_4-2-1_요"));
    uc->LerpTransform(false, FutureRobot, Org01, Quiz01, 0.5f);
    uc->Wait(5);
    uc->ShowMissionUI(4);
    uc->ShowUI(UI00Info);
    uc->Wait(4);
    uc->__ScheduleGroup("step02");
    uc->Wait(1);
    uc->HideUI(UI00Info);
    uc->LerpScale(true, FutureRobot, full, none, 0.3f);
    uc->HideObject(FutureRobot);
    uc->Wait(0.5f);
    uc->ShowUI(Ref<UiPanel>(UIBatteryShake));
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_4-2-2_수소"));
    uc->Wait(1);
    // Comes after ShowUI and a second's wait, which gives the panel time to start; a start() after
    // InitOrder would set gameStep back to 0.
    uc->UnitOrder_Init(pack);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->AudioPlay(false, false, AudioObject3, clip("팝업"));
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_4-2-3"));
    uc->ReOrder1(pack);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->AudioPlay(false, false, AudioObject3, clip("팝업"));
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_4-2-4"));
    // The same order as in step03, since each ReOrder1 allows one click: the first click brings
    // battery step 2, this one step 3. ReOrder2 in step05 then sets step 4.
    uc->ReOrder1(pack);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->AudioPlay(false, false, AudioObject3, clip("팝업"));
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_4-2-5_영하"));
    uc->ReOrder2(pack);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step06");
    uc->Wait(0.2f);
    uc->AudioPlay(false, false, AudioObject2, clip("미션클리어"));
    uc->Wait(2);
    uc->__ScheduleGroup("step07");
    uc->HideUI(Ref<UiPanel>(UIBatteryShake));
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_4-2-6-2_전지팩을"));
    uc->ShowUI(Ref<UiPanel>(UISolarInfo));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step08");
    uc->AudioPlay(false, false, AudioObject3, clip("클릭"));
    uc->Wait(0.5f);
    uc->HideUI(Ref<UiPanel>(UISolarInfo));
    uc->Wait(1);
    uc->FadeOut(true);
    uc->__ChangeScene(false, scene(EScene::EG02_Chapter4_4));
}

// Chapter 4_4: the hydrogen drone's flight.

void c000300037_SceneFrame_EG02_4_4::ScenarioData() {
    const Ref<UiGamePanel> drone(Hydrogen);
    const Vec3 none(0, 0, 0), full(1, 1, 1);
    uc->__ScheduleGroup("step01");
    uc->ShowObject(CurtainPanel());
    uc->ShowMissionUINoSound();
    uc->PlayMainBGM();
    uc->Wait(0.5f);
    uc->FadeIn(false);
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, none, full, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "EG02_4_2_7");
    uc->AudioPlay(true, false, FutureRobot, clip("EG02_4-2-7_완성됐군"));
    uc->Wait(0.5f);
    uc->LerpScale(true, FutureRobot, full, none, 0.3f);
    uc->HideObject(FutureRobot);
    uc->Wait(1);
    uc->__ScheduleGroup("step02");
    uc->ShowUI(drone);
    uc->AudioPlay(false, false, AudioObject2, clip("EG02_4-2-8_소형"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    // Follows the click on HButton, which enabled the robot's animator. The start button appears
    // only with ReOrder1 below, so the drone cannot be started during these 12 s.
    uc->Wait(12);
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_4-2-9_수소드론이"));
    uc->Wait(1);
    uc->ReOrder1(drone);
    uc->AudioPlay(true, false, AudioObject2, clip("EG02_4-2-10_이송시작"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->AudioPlay(false, false, AudioObject2, clip("전기차모터소리"));
    uc->Wait(0.5f);
    uc->HideUI(drone);
    // The panel is gone by now, and the drone's animation, enabled by the click, has these 7.5 s
    // before the view fades.
    uc->Wait(7.5f);
    uc->FadeOut(true);
    uc->HideMissionUI();
    uc->__ChangeScene(false, scene(EScene::EG02_Chapter4_5));
}

// Chapter 4_5: the film, faded out at a fixed time.

void c000300037_SceneFrame_EG02_4_5::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->ShowObject(CurtainPanel());
    uc->FadeOutMainBGM();
    uc->ShowObject(VideoPanel());
    uc->VideoPlayHideStart(false, false, VideoPanel(), "EG02_4-2_Movie_c000300037.mp4");
    uc->Wait(0.4f);
    uc->FadeIn(false);
    // The time is fixed and does not follow the film's length, so exchanging the film means
    // adjusting this number. The panel is hidden only after the fade-out.
    uc->Wait(13);
    uc->FadeOut(true);
    uc->HideObject(VideoPanel());
    uc->FadeInMainBGM();
    uc->Wait(0.3f);
    uc->__ChangeScene(false, scene(EScene::EG02_Chapter4_6));
}

// Chapter 4_6: the O/X quiz.

void c000300037_SceneFrame_EG02_4_6::ScenarioData() {
    const Ref<UiGamePanel> quiz(UIOXQuiz);
    uc->__ScheduleGroup("step01");
    uc->ShowObject(CurtainPanel());
    uc->PlayMainBGM();
    uc->Wait(0.5f);
    uc->ShowMissionUINoSound();
    uc->FadeIn(false);
    uc->Wait(1);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->__ScheduleGroup("step02");
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->LerpTransform(false, FutureRobot, Org01, Quiz01, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->ShowUI(quiz);
    uc->AnimationTrigger(false, FutureRobot, "OX_Select");
    uc->AudioPlay(true, false, FutureRobot, clip("자 가볍게"));
    // Waits for the quiz panel to move the lesson on to step03, which hides the quiz and then the
    // robot before QuizClear is shown.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(2);
    uc->HideUI(quiz);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->Wait(0.5f);
    uc->ShowObject(QuizClear);
    uc->AudioPlay(true, false, AudioObject2, clip("미션클리어"));
    uc->Wait(1);
    uc->FadeOut(true);
    uc->__ChangeScene(false, scene(EScene::EG02_Chapter5_1));
}

}  // namespace vq::app::c000300037
