/*
 * Drives an interactive emergency lesson: scripted chapters queue narration, animation, panels and
 * scene changes, and small components handle what the learner presses. A ScenarioData method
 * queues steps in named groups on uc and, where input is needed, starts a component through
 * ReOrder1, ReOrder2 or UnitOrder_Init and then queues a pause. The component switches on its
 * buttons, plays its routine, adds mission score where it is due and calls gotoGroup with its key,
 * which takes the scenario on. Components share no state with one another here; they meet through
 * the Main instance that lesson() returns. The first-aid and pipe games also keep a step or pipe
 * number that decides which press counts as right.
 */
#include "lessons/c00/c000300035/emergency.h"

namespace vq::app::c000300035 {

// The enum value is used directly as an index, so the table has to keep the order of EScene and
// the value must lie in 0 to 12. For example, value 3 picks HC02_2_2 and gives
// Trellbin/c000300035/Scenes/HC02/HC02_2_2. A new scene needs its name at the matching position,
// or the names after it shift.
SceneRef scene(EScene value) {
    static const char* const names[] = {"HC02_1_0", "HC02_1_1", "HC02_2_1",  "HC02_2_2", "HC02_2_3",
                                        "HC02_3_1", "HC02_3_2", "HC02_3_3",  "HC02_4_1", "HC02_4_2",
                                        "HC02_4_3", "HC02_5_1", "SelectMode"};
    const int index = int(value);
    return {index, String("Trellbin/c000300035/Scenes/HC02/") + names[index]};
}

namespace {
Main& lesson() { return Main::instance(); }

// The effect is optional: an object without a ScannerObject is skipped, so callers pass the result
// of a lookup without testing it.
void scan(const Ref<ScannerObject>& effect, bool b) {
    if (effect) effect->ScaneActive(b);
}

// A missing node gives an empty reference instead of a failure. Click handlers that use such a
// button test it before asking whether it is usable.
Ref<Button> buttonOn(const Ref<Node>& node) { return node ? node->get<Button>() : Ref<Button>(); }

}  // namespace

// The kit, the drone, the satellite map and the accident site of chapter 2_2.

void c000300035_HC02_2_2_Medicalkit::ReOrder1() { switchButton(KitButton, true); }

// The button is switched off before the group changes, and the usable check at the top turns away
// a further press, so one opening of the kit advances the scenario once.
void c000300035_HC02_2_2_Medicalkit::OnClick() {
    if (!KitButton || !KitButton->isUsable()) return;
    switchButton(KitButton, false);
    lesson().gotoGroup(GotoGroupKey);
}

// The flight animation is held back here and the button stays off until InitOrder; OnClick is what
// lets the animator run.
void c000300035_HC02_2_2_DroneFly::start() {
    if (DroneAnimator) DroneAnimator->setEnabled(false);
    switchButton(button, false);
}

void c000300035_HC02_2_2_DroneFly::InitOrder() {
    AudioResourceManager::popup();
    switchButton(button, true);
    scan(DroneEffect, true);
}

// The click does not wait for the flight to end: it enables the animator, adds 50 points and goes
// on at once. The time for the flight has to come from the scenario, whose step03 opens with a 14
// second wait before it shows the map.
void c000300035_HC02_2_2_DroneFly::OnClick() {
    if (!button || !button->isUsable()) return;
    if (AudioResourceManager::instance) AudioResourceManager::instance->PlayUiClick();
    switchButton(button, false);
    scan(DroneEffect, false);
    if (DroneAnimator) DroneAnimator->setEnabled(true);
    lesson().AddMissionScore(50);
    lesson().gotoGroup(GotoGroupKey);
}

// Looks up the button component before hiding its node, so ChangeUI can later switch the button
// through MapButton without another lookup.
void c000300035_HC02_2_2_Map::start() {
    MapButton = buttonOn(MapButtonObject);
    switchNode(MapButtonObject, false);
}

void c000300035_HC02_2_2_Map::InitOrder() {
    AudioResourceManager::popup();
    switchNode(MapButtonObject, true);
}

// Swaps the drone pictures on a fixed schedule: after 1 second the first gives way to the second,
// after 2 seconds the third appears while the second stays on, and after 4 seconds the scenario
// goes on. The button is switched off before the first wait, so it takes no presses while the
// routine runs.
Routine c000300035_HC02_2_2_Map::ChangeUI() {
    switchButton(MapButton, false);
    co_await seconds(1);
    switchImage(DroneUI1, false);
    switchImage(DroneUI2, true);
    co_await seconds(1);
    AudioResourceManager::popup();
    switchImage(DroneUI3, true);
    co_await seconds(2);
    lesson().gotoGroup(GotoGroupKey);
}

void c000300035_HC02_2_2_Accidentmap::start() { switchNode(ButtonObject, false); }

// The video node is hidden while the button waits for its press, and OnClick brings it back.
void c000300035_HC02_2_2_Accidentmap::InitOrder() {
    AudioResourceManager::popup();
    switchNode(ButtonObject, true);
    switchButton(MapButton, true);
    switchNode(VideoObject, false);
}

void c000300035_HC02_2_2_Accidentmap::OnClick() {
    switchButton(MapButton, false);
    switchNode(VideoObject, true);
    lesson().gotoGroup(GotoGroupKey);
}

// The CCTV scan of chapter 3_1.

void c000300035_HC02_3_1_CCTV::ReOrder1() {
    AudioResourceManager::popup();
    switchNode(ScanButton1, true);
}

// Plays one camera of the scan: the button goes, the picture blinks, the result shows for 3
// seconds, and then the next camera's button appears. The cameras are thus chained, and the
// learner can only take them in the order 1, 2, 3. The parameter must be 1 to 3, because camera -
// 1 indexes the four arrays. For camera 1 the result comes after 0.1 + 3 x 1 = 3.1 seconds and
// button 2 after 3.1 + 3 + 0.5 = 6.6 seconds.
Routine c000300035_HC02_3_1_CCTV::ScaneStep(int camera) {
    const Ref<Node> buttons[] = {ScanButton1, ScanButton2, ScanButton3};
    const Ref<Node> on[] = {Pic1_on, Pic2_on, Pic3_on};
    const Ref<Node> off[] = {Pic1_off, Pic2_off, Pic3_off};
    const Ref<Node> results[] = {ScanResult1, ScanResult2, ScanResult3};
    const int i = camera - 1;
    switchNode(buttons[i], false);
    co_await seconds(0.1f);
    // Three blinks of half a second on and half a second off. The loop ends on the off picture, so
    // the lit one does not stay on beside the result.
    for (int blink = 0; blink < 3; ++blink) {
        switchNode(on[i], true);
        switchNode(off[i], false);
        co_await seconds(0.5f);
        switchNode(on[i], false);
        switchNode(off[i], true);
        co_await seconds(0.5f);
    }
    AudioResourceManager::popup();
    switchNode(results[i], true);
    // The 50 points belong to the whole scan, so they are added once, with the third result.
    if (camera == 3) lesson().AddMissionScore(50);
    co_await seconds(3);
    switchNode(results[i], false);
    // The last camera has no successor. Returning here also keeps buttons[i + 1] below from
    // reading index 3, past the end of the array.
    if (camera == 3) {
        lesson().gotoGroup(GotoGroupKey1);
        co_return;
    }
    co_await seconds(0.5f);
    AudioResourceManager::popup();
    switchNode(buttons[i + 1], true);
}

// The first aid of chapter 3_2.

namespace {
// One patient of the first-aid game: the tool names that count as right, the number of right
// presses that completes the care, the points for it, and the animator trigger that shows the
// patient treated. For the three rows below, needed equals the number of tools, so a tool added to
// a row needs its count raised too.
struct Treatment {
    List<String> tools;
    int needed;
    int reward;
    const char* trigger;
};

// The rows follow the game steps: fracture, bleeding, burn, read as treatments[step - 1]. The
// counters and patients arrays in CheckMedicalObject use the same order and must change together
// with this table. A full game brings 50 + 50 + 40 = 140 points before deductions for wrong tools.
const Treatment treatments[] = {
    {{"Medical_Bandage", "Splint"}, 2, 50, "Break_Care"},
    {{"Needle_Scissors", "Blood_Pack", "Syringe", "Medical_Bandage"}, 4, 50, "Blood_Care"},
    {{"Saline_Bottle", "Medical_Towel"}, 2, 40, "Burn_Care"},
};
}  // namespace

void c000300035_HC02_3_2_MedicalSet::start() {
    // The tool check plays from nine clips; a shorter list would fail at the first tool.
    usable = clips.size() >= 9;
    if (!usable)
        logError("c000300035_HC02_3_2_MedicalSet needs nine clips, has {}; its tools take no presses", clips.size());
    GameStepNumber = 0;
    // Hides the parent of the tools, which keeps them out of sight until the kit is opened. The
    // tools' own active states are handled separately by ShowMedicalObjects.
    switchNode(MedicalObjects, false);
    medicalkitButton = buttonOn(Medicalkit);
    switchButton(medicalkitButton, false);
    // A patient without an animator is allowed: the reference stays empty and CheckMedicalObject
    // then leaves out the trigger but still counts and scores.
    Patient_BurnAni = Patient_Burn ? Patient_Burn->get<Animator>() : Ref<Animator>();
    Patient_BloodAni = Patient_Blood ? Patient_Blood->get<Animator>() : Ref<Animator>();
    Patient_BreakAni = Patient_Break ? Patient_Break->get<Animator>() : Ref<Animator>();
}

// The timer starts as soon as the kit can be pressed, not when it is opened, so the time spent
// finding the kit counts as well.
void c000300035_HC02_3_2_MedicalSet::InitOrder() {
    GameTimeStart(true);
    AudioResourceManager::popup();
    MedicalkitEffect = Medicalkit ? Medicalkit->get<ScannerObject>() : Ref<ScannerObject>();
    scan(MedicalkitEffect, true);
    switchButton(medicalkitButton, true);
}

// Opens the kit. The tools become visible through their parent but are switched off at once, since
// GameStep1 first has to play its introduction before presses may count.
void c000300035_HC02_3_2_MedicalSet::OnClickMedicalkitButton() {
    if (!medicalkitButton || !medicalkitButton->isUsable()) return;
    scan(MedicalkitEffect, false);
    switchButton(medicalkitButton, false);
    switchNode(MedicalObjects, true);
    MedicalObjectsActive(false);
    run(GameStep1());
}

// Any press resets the timer, even one that is then ignored. Steps outside 1 to 3 are dropped,
// which covers presses before GameStep1 has finished (step 0) and keeps the index step - 1 within
// the table.
void c000300035_HC02_3_2_MedicalSet::OnClickMedicalObject(String name) {
    GameTimerRest();
    if (GameStepNumber >= 1 && GameStepNumber <= 3) CheckMedicalObject(GameStepNumber, name);
}

// Judges one pressed tool against the current patient. In step 1, Medical_Bandage raises
// BreakScore to 1 and Splint raises it to 2; that equals needed, so 50 points are added,
// Break_Care is triggered and NextPatient(2) starts. A tool not in the list, such as Syringe in
// step 1, costs 10 points, plays the two wrong clips and leaves the counter and the tool as they
// were.
void c000300035_HC02_3_2_MedicalSet::CheckMedicalObject(int step, const String& name) {
    if (!usable) return;
    const Treatment& treatment = treatments[step - 1];
    int* const counters[] = {&BreakScore, &BloodScore, &BurnScore};
    const Ref<Animator> patients[] = {Patient_BreakAni, Patient_BloodAni, Patient_BurnAni};
    if (!treatment.tools.contains(name)) {
        lesson().AddMissionScore(-10);
        playFor(AudioObject1, clips[6]);
        playFor(AudioObject2, clips[8]);
        return;
    }
    int& counter = *counters[step - 1];
    ++counter;
    // The counter counts right presses, not different tools, so the used tool is switched off and
    // hidden to keep it from being counted twice.
    MedicalObjectActive(name, false);
    playFor(AudioObject1, clips[5]);
    playFor(AudioObject2, clips[7]);
    // Testing for equality means the reward and the next step are started by exactly one press,
    // the one that reaches the needed count.
    if (counter != treatment.needed) return;
    lesson().AddMissionScore(treatment.reward);
    if (patients[step - 1]) patients[step - 1]->setTrigger(treatment.trigger);
    // Steps 1 and 2 lead to the following patient, and step 3 leads to the closing routine that
    // leaves the game.
    run(step < 3 ? NextPatient(step + 1) : GameStep4());
}

// Changes whether the tools can be pressed and whether they are highlighted, but not whether they
// can be seen; ShowMedicalObjects does that. The routines call the two separately so that tools
// can be on view while the narration still blocks presses.
void c000300035_HC02_3_2_MedicalSet::MedicalObjectsActive(bool b) {
    if (!MedicalObjects) return;
    for (const Ref<Node>& tool : MedicalObjects->children()) {
        switchButton(tool->get<Button>(), b);
        scan(tool->get<ScannerObject>(), b);
    }
}

// Finds the tool by part of its node name and stops at the first match, so the node may carry
// extra text around the name. No tool name should be contained in that of another tool, or the
// earlier child would be taken.
void c000300035_HC02_3_2_MedicalSet::MedicalObjectActive(const String& objectName, bool b) {
    if (!MedicalObjects) return;
    for (const Ref<Node>& tool : MedicalObjects->children()) {
        if (tool->name().find(objectName) == String::npos) continue;
        switchButton(tool->get<Button>(), b);
        scan(tool->get<ScannerObject>(), b);
        // Only switching off changes visibility. Switching on leaves a hidden tool hidden, and
        // ShowMedicalObjects(true) has to bring it back.
        if (!b) tool->setActive(false);
        return;
    }
}

void c000300035_HC02_3_2_MedicalSet::ShowMedicalObjects(bool b) {
    if (!MedicalObjects) return;
    for (const Ref<Node>& tool : MedicalObjects->children()) tool->setActive(b);
}

// Plays a clip and waits for its length plus a pause, so that the lines do not overlap: a 4 second
// clip with extra 0.1 holds the caller for 4.1 seconds. An index past the end of the list plays
// nothing and waits only for the extra time, so the routines still move on when clips are lacking.
Routine c000300035_HC02_3_2_MedicalSet::say(int clip, float extra) {
    const float length = clip < clips.size() ? playFor(AudioObject1, clips[clip]) : 0;
    co_await seconds(length + extra);
}

// Introduces the first patient, the fracture. The tools are shown before the narration but can be
// pressed only after it, and GameStepNumber becomes 1 last, which is when CheckMedicalObject
// starts to judge presses.
Routine c000300035_HC02_3_2_MedicalSet::GameStep1() {
    MedicalObjectsActive(false);
    for (const Ref<Node>& popup : {Popup_Burn, Popup_Blood, Popup_Break}) switchNode(popup, false);
    co_await seconds(0.3f);
    co_await say(0, 1);
    switchNode(Popup_Break, true);
    AudioResourceManager::popup();
    ShowMedicalObjects(true);
    co_await say(2, 0.1f);
    co_await say(1, 0.1f);
    AudioResourceManager::popup();
    MedicalObjectsActive(true);
    GameStepNumber = 1;
}

// The bleeding (step 2) after the fracture, the burn (step 3) after the bleeding.
Routine c000300035_HC02_3_2_MedicalSet::NextPatient(int step) {
    // The tools are switched off first, because GameStepNumber still holds the previous step until
    // the end of this routine and a press during the narration would be judged for the patient
    // already treated.
    MedicalObjectsActive(false);
    for (const Ref<Node>& popup : {Popup_Burn, Popup_Blood, Popup_Break}) switchNode(popup, false);
    co_await seconds(2);
    // The caller passes 2 or 3, so anything other than 2 means the burn.
    switchNode(step == 2 ? Popup_Blood : Popup_Burn, true);
    AudioResourceManager::popup();
    // Brings back the tools hidden by right presses. Medical_Bandage needs this: it is used up on
    // the fracture in step 1 and is needed again for the bleeding in step 2.
    ShowMedicalObjects(true);
    // The patient clips start at index 2 for step 1, so step 2 plays clip 3 and step 3 plays clip
    // 4.
    co_await say(step + 1, 0.1f);
    co_await say(1, 0.1f);
    AudioResourceManager::popup();
    MedicalObjectsActive(true);
    GameStepNumber = step;
}

// The common way out, reached after the third patient and from StopGame. It stops the timer before
// the 2 second pause, so the timer does not keep running while the game closes.
Routine c000300035_HC02_3_2_MedicalSet::GameStep4() {
    GameTimeStart(false);
    MedicalObjectsActive(false);
    for (const Ref<Node>& popup : {Popup_Burn, Popup_Blood, Popup_Break}) switchNode(popup, false);
    co_await seconds(2);
    ShowMedicalObjects(false);
    lesson().gotoGroup(GotoGroupKey1);
}

// Ends the game early from any stage. The kit's button and highlight are cleared too, because the
// kit may not have been opened yet. No reward is added for unfinished patients, but the scenario
// goes on to the same group as after a full game.
void c000300035_HC02_3_2_MedicalSet::StopGame() {
    scan(MedicalkitEffect, false);
    switchButton(medicalkitButton, false);
    run(GameStep4());
}

void c000300035_HC02_3_2_MedicalSet::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }
void c000300035_HC02_3_2_MedicalSet::GameTimerRest() { GameTimer::resetOn(*this, timer); }

// The status check, the alert and the joined vessel of chapters 4_1 and 4_2.

void c000300035_HC02_4_1_StatusCheck::start() { button = buttonOn(buttonObject); }

void c000300035_HC02_4_1_StatusCheck::ReOrder1() {
    switchNode(buttonObject, true);
    AudioResourceManager::popup();
}

// The picture changes from image1 to image2 and the button node goes away before the scenario goes
// on; a press on a button that is not usable changes nothing.
void c000300035_HC02_4_1_StatusCheck::OnClick() {
    if (!button || !button->isUsable()) return;
    switchButton(button, false);
    switchImage(image1, false);
    switchImage(image2, true);
    switchNode(buttonObject, false);
    lesson().gotoGroup(GotoGroupKey);
}

void c000300035_HC02_4_1_01Myocardial::ReOrder1() {
    switchImage(imageInfo, true);
    // The flag has to be set before the routine starts, since GlassesOn tests it first and would
    // otherwise end without a single blink.
    GlassesOnFlag = true;
    AudioResourceManager::popup();
    run(GlassesOn());
}

// Blinks the alert with 0.7 seconds on and 0.7 off. The flag is read once per 1.4 second cycle, so
// clearing it lets the current cycle finish, and the alert is left hidden.
Routine c000300035_HC02_4_1_01Myocardial::GlassesOn() {
    while (GlassesOnFlag) {
        switchImage(imageAlert, true);
        co_await seconds(0.7f);
        switchImage(imageAlert, false);
        co_await seconds(0.7f);
    }
}

// Hangs this node on the left UI camera with an offset of 1.5 along z. Without a VRControl or that
// camera, the node stays where the scene put it.
void c000300035_HC02_4_2_Connect::start() {
    const Ref<VRControl> control = VRControl::instance();
    if (!control || !control->UICameraL) return;
    control->Hang(node(), control->UICameraL->node(), Vec3(0, 0, 1.5f));
}

// The pipe game of chapter 4_2.

List<Ref<Node>> c000300035_HC02_PipeSet::SetPipes(Ref<Node> set, const List<Ref<Node>>&) {
    List<Ref<Node>> pipes;
    // A missing set gives an empty list, which InitPipe then treats as too few pipes. The children
    // keep their order, and that order is the pipe number used throughout the game.
    if (set)
        for (const Ref<Node>& child : set->children()) pipes.add(child);
    return pipes;
}

// Builds the lists and the starting picture, and must run before StartGame, which relies on usable
// and on the lists. Guides, finished pipes and targets are matched by position, so child n of each
// set has to belong to the same pipe.
void c000300035_HC02_PipeSet::InitPipe() {
    pipeScore = 0;
    GuideList = SetPipes(GuideSet, GuideList);
    CompleteList = SetPipes(CompleteSet, CompleteList);
    TargetList = SetPipes(TargetSet, TargetList);
    // The later code indexes all three lists up to pipes - 1, so each must be at least that long;
    // extra children do no harm to the indexing.
    usable = GuideList.size() >= pipes && CompleteList.size() >= pipes && TargetList.size() >= pipes;
    if (!usable) {
        logError("c000300035_HC02_PipeSet needs eight guides, pipes and targets, has {}, {} and {}; it only goes on",
                 GuideList.size(), CompleteList.size(), TargetList.size());
    }
    for (const Ref<Node>& guide : GuideList) {
        if (const Ref<Animator> animator = guide->get<Animator>()) animator->setEnabled(false);
    }
    // A finished pipe stays hidden until its target is pressed in turn.
    for (const Ref<Node>& pipe : CompleteList) pipe->setActive(false);
    setTargets(false);
}

void c000300035_HC02_PipeSet::setTargets(bool b) {
    for (const Ref<Node>& target : TargetList) switchButton(target->get<Button>(), b);
}

void c000300035_HC02_PipeSet::InitOrder() {
    GameTimeStart(true);
    StartGame();
}

// When the sets are too short, the game is skipped: StopGame moves the scenario on, so the learner
// is not stuck in front of pipes that take no presses.
void c000300035_HC02_PipeSet::StartGame() {
    if (!usable) return StopGame();
    setTargets(true);
    OnNextGuidePipe(pipeScore);
}

// Stops the guide animations and then starts that of pipe num, so one guide at a time shows what
// comes next. Reaching the pipe count ends the game, and that test has to come before
// GuideList[num] is read. With eight pipes the numbers run 0 to 7, and the eighth right press
// arrives here with 8.
void c000300035_HC02_PipeSet::OnNextGuidePipe(int num) {
    for (const Ref<Node>& guide : GuideList) {
        if (const Ref<Animator> animator = guide->get<Animator>()) animator->setEnabled(false);
    }
    if (num >= pipes) return StopGame();
    if (const Ref<Animator> animator = GuideList[num]->get<Animator>()) animator->setEnabled(true);
}

// Presses after the end, or in a game that could not be set up, are dropped before they touch the
// timer or the score.
void c000300035_HC02_PipeSet::OnClick(int num) {
    if (stopped || !usable) return;
    GameTimerRest();
    CheckClickPipe(num);
}

// Pipes must be pressed in order, and pipeScore is both the number of pipes placed and the number
// of the next one. With pipeScore 2, pressing 3 counts as wrong and changes nothing but the score,
// while pressing 2 places that pipe and makes pipeScore 3. Since num has to equal pipeScore, a
// number outside the lists also ends in the wrong branch and is not used as an index.
void c000300035_HC02_PipeSet::CheckClickPipe(int num) {
    if (num != pipeScore) {
        playFor(AudioObject1, WrongMentClip);
        playFor(AudioObject2, WrongClip);
        lesson().AddMissionScore(WrongScore);
        return;
    }
    // The finished pipe takes the place of its target and guide. Here num equals pipeScore, so the
    // three indexes name the same pipe; the count must be raised only after them.
    CompleteList[num]->setActive(true);
    TargetList[pipeScore]->setActive(false);
    GuideList[pipeScore]->setActive(false);
    playFor(AudioObject1, RightMentClip);
    playFor(AudioObject2, RightClip);
    lesson().AddMissionScore(RightScore);
    ++pipeScore;
    OnNextGuidePipe(pipeScore);
}

void c000300035_HC02_PipeSet::StopGame() {
    // More than one path leads here, and the flag makes sure the scenario is advanced once.
    if (stopped) return;
    stopped = true;
    GameTimeStart(false);
    setTargets(false);
    lesson().gotoGroup(GotoGroupKey);
}

void c000300035_HC02_PipeSet::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }
void c000300035_HC02_PipeSet::GameTimerRest() { GameTimer::resetOn(*this, timer); }

// The remote stent operation of chapter 4_3.

void c000300035_HC02_4_3_RemoteOp::start() {
    bloodOnFlag = false;
    bloodButton = buttonOn(bloodObject);
    switchButton(bloodButton, false);
    stantButton = buttonOn(SmallStantObject);
    switchButton(stantButton, false);
}

void c000300035_HC02_4_3_RemoteOp::ReOrder1() {
    // Set before BloodActive starts, because its loop tests the flag before the first blink.
    bloodOnFlag = true;
    switchButton(bloodButton, true);
    AudioResourceManager::popup();
    run(BloodActive());
}

void c000300035_HC02_4_3_RemoteOp::OnBloodClick() {
    if (!bloodButton || !bloodButton->isUsable()) return;
    // Clearing the flag ends the blinking only when the loop tests it again, so BloodActive may
    // still set bloodSprite2 once. BloodStep1 chooses that same sprite, so the late change is not
    // visible.
    bloodOnFlag = false;
    switchButton(bloodButton, false);
    run(BloodStep1());
}

void c000300035_HC02_4_3_RemoteOp::ReOrder2() {
    standOnFlag = true;
    switchButton(stantButton, true);
    AudioResourceManager::popup();
    run(StantActiveStep2());
}

void c000300035_HC02_4_3_RemoteOp::OnStantClick() {
    if (!stantButton || !stantButton->isUsable()) return;
    standOnFlag = false;
    // The resting picture is stantSprite2, the same one the blink loop may still set after its
    // current wait, so the picture does not flip back after the press.
    if (stantImage1) stantImage1->setSprite(stantSprite2);
    switchButton(stantButton, false);
    run(BloodClearStep3());
}

// Alternates two sprites every 0.7 seconds until the flag is cleared. Without an image the loop
// does not start, but the button still works, so the operation can go on.
Routine c000300035_HC02_4_3_RemoteOp::BloodActive() {
    while (bloodOnFlag && bloodImage1) {
        bloodImage1->setSprite(bloodSprite1);
        co_await seconds(0.7f);
        bloodImage1->setSprite(bloodSprite2);
        co_await seconds(0.7f);
    }
}

Routine c000300035_HC02_4_3_RemoteOp::StantActiveStep2() {
    while (standOnFlag && stantImage1) {
        stantImage1->setSprite(stantSprite1);
        co_await seconds(0.7f);
        stantImage1->setSprite(stantSprite2);
        co_await seconds(0.7f);
    }
}

// Plays the first half of the operation over 5 seconds: the pipe line shows for 4 of them, the
// blood object goes after 2, and the small stent appears at the end. The stent cannot be pressed
// yet; its button waits for ReOrder2, which the scenario queues after the next narration.
Routine c000300035_HC02_4_3_RemoteOp::BloodStep1() {
    switchNode(PipeLine, true);
    if (bloodImage1) bloodImage1->setSprite(bloodSprite2);
    co_await seconds(2);
    switchNode(bloodObject, false);
    AudioResourceManager::popup();
    co_await seconds(2);
    switchNode(PipeLine, false);
    co_await seconds(1);
    if (AudioResourceManager::instance) AudioResourceManager::instance->PlayUiClick();
    switchNode(SmallStantObject, true);
    switchImage(stantImage1, true);
    lesson().gotoGroup(GotoGroupKey1);
}

Routine c000300035_HC02_4_3_RemoteOp::BloodClearStep3() {
    // The 1.5 seconds outlast a full blink cycle of 1.4, so StantActiveStep2 has ended before the
    // small stent is hidden and replaced by the big one.
    co_await seconds(1.5f);
    AudioResourceManager::popup();
    switchNode(SmallStantObject, false);
    switchNode(BigStant, true);
    switchNode(Fat, false);
    lesson().gotoGroup(GotoGroupKey2);
}

// Chapter 2_1: the code-orange alert.

void c000300035_SceneFrame_HC02_2_1::ScenarioData() {
    // This chapter has no pause between its groups, so it runs from the fade-in to the scene
    // change without any input from the learner.
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->ShowUI(Artificial);
    uc->AnimationTrigger(false, FutureRobot, "HC02_2_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("HC02_2-1-1_이 장비는"));
    uc->HideUI(Artificial);
    uc->Wait(1);
    uc->ShowUI(PatientInfo);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.3f);
    uc->AnimationTrigger(false, FutureRobot, "HC02_2_1_2");
    uc->AudioPlay(true, false, FutureRobot, clip("HC02_2-1-2_좀전에"));
    uc->Wait(1);
    uc->__ScheduleGroup("step02");
    uc->HideUI(PatientInfo);
    uc->ShowObject(EmergencyCurtain);
    uc->Wait(1);
    uc->AudioPlay(false, false, AudioObject1, clip("HC02_2-1-3_코드오렌지"));
    uc->ShowUI(OrangeAlert);
    uc->ShowObject(OrangePopup);
    uc->Wait(0.2f);
    uc->ShowObject(EmergencyVideo);
    uc->VideoPlayHideStart(false, false, EmergencyVideo, "HC02_2-1_Movie_c000300035.mp4");
    uc->Wait(2.8f);
    // The two waits since the popup appeared keep it up for at least 0.2 + 2.8 = 3 seconds while
    // the video starts.
    uc->HideObject(OrangePopup);
    uc->HideUI(OrangeAlert);
    uc->Wait(1);
    uc->AnimationTrigger(false, FutureRobot, "HC02_2_1_4");
    uc->AudioPlay(true, false, FutureRobot, clip("HC02_2-1-4_뭐라고"));
    uc->Wait(1);
    uc->HideObject(EmergencyVideo);
    uc->__ScheduleGroup("step03");
    uc->ShowUI(Ref<UiGamePanel>(Agent));
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_2-1-5_부상자가"));
    uc->Wait(0.5f);
    uc->AnimationTrigger(false, FutureRobot, "HC02_2_1_6");
    uc->AudioPlay(true, false, FutureRobot, clip("HC02_2-1-6_앰뷸런스는"));
    uc->Wait(0.1f);
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_2-1-7_넵"));
    uc->Wait(0.5f);
    uc->HideUI(Ref<UiGamePanel>(Agent));
    uc->ShowMissionUI(1);
    uc->AnimationTrigger(false, FutureRobot, "HC02_2_1_8");
    // Takes the robot back to OrgTrans, reversing the move to QuizTrans made in step01.
    uc->LerpTransform(false, FutureRobot, QuizTrans, OrgTrans, 0.3f);
    uc->AudioPlay(true, false, FutureRobot, clip("HC02_2-1-8_뭐해"));
    uc->Wait(2);
    uc->HideObject(EmergencyCurtain);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::HC02_Chapter2_2));
}

// Chapter 2_2: the kit, the drone, the map, the accident site and the first quiz.

void c000300035_SceneFrame_HC02_2_2::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_2-2-1_이곳은"));
    uc->ShowUI(Ref<UiGamePanel>(Medicalkit));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_2-2-2_의료"));
    uc->ShowUI(MedicalInfo);
    // The kit's button is enabled after the panel and the narration are queued. The pause that
    // follows lasts until the kit's OnClick calls gotoGroup.
    uc->ReOrder1(Ref<UiGamePanel>(Medicalkit));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->ShowObject(MedicalKitBox);
    uc->HideUI(Ref<UiGamePanel>(Medicalkit));
    uc->HideUI(MedicalInfo);
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_2-2-3_준비가"));
    uc->UnitOrder_Init(Ref<IUnitOrder>(Drone));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    // Leaves time for the drone animation, which OnClick starts just before it goes on to the next
    // group.
    uc->Wait(14);
    uc->ShowUI(Ref<UiPanel>(Map));
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_2-2-4_인공위성으로"));
    uc->UnitOrder_Init(Ref<IUnitOrder>(Map));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->HideUI(Ref<UiPanel>(Map));
    uc->ShowUI(Ref<UiPanel>(Accidentmap));
    uc->Wait(0.02f);
    uc->VideoPlayHideStart(true, false, VideoObject, "HC02_2-2-1_Movie_c000300035.mp4");
    uc->Wait(1.5f);
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_2-2-5_사고현장을"));
    // The accident map's button is brought up only after the first video and its narration; its
    // OnClick ends the pause below.
    uc->UnitOrder_Init(Ref<IUnitOrder>(Accidentmap));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->Wait(0.5f);
    uc->AudioPlay(false, false, AudioObject1, clip("HC02_2-2-6_드론이"));
    uc->VideoPlayHideStart(true, false, VideoObject, "HC02_2-2-2_Movie_c000300035.mp4");
    uc->Wait(0.5f);
    uc->ReOrder1(Ref<IUnitOrder>(Accidentmap));
    uc->HideUI(Ref<UiPanel>(Accidentmap));
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_2-2-7_사고현장에"));
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "HC02_2_2_8");
    uc->AudioPlay(true, false, FutureRobot, clip("HC02_2-2-8_휴우"));
    uc->__ScheduleGroup("step06");
    uc->Wait(1);
    uc->ShowMissionUI(0);
    // The main music gives way to the quiz music, and step07 swaps them back before the scene
    // changes. The pause after the quiz panel leaves it to the quiz to go on.
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->AnimationTrigger(false, FutureRobot, "Quiz_Go");
    uc->AudioPlay(true, false, FutureRobot, clip("자 이제 퀴즈"));
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.4f);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step07");
    uc->Wait(3);
    uc->FadeOut(true);
    uc->FadeOutSubBGM(QuizBGM);
    uc->FadeInMainBGM();
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::HC02_Chapter3_1));
}

// Chapter 3_1: the CCTV scan.

void c000300035_SceneFrame_HC02_3_1::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(2);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->ShowUI(Ref<UiGamePanel>(Agent));
    uc->Wait(0.5f);
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_3-1-1_의료 키트는"));
    uc->Wait(0.5f);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.3f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "HC02_3_1_2");
    uc->AudioPlay(true, false, FutureRobot, clip("HC02_3-1-2_뭐 해"));
    uc->HideUI(Ref<UiGamePanel>(Agent));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_3-1-3_현장을"));
    uc->LerpScale(false, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->AudioPlay(true, false, AudioObject1, clip("Signal"));
    uc->__ScheduleGroup("step02");
    uc->ShowUI(Ref<UiGamePanel>(CCTV));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_3-1-4_부상자 3명이"));
    // Shows the first scan button only. The other two are brought up by ScaneStep, and the pause
    // holds until the third camera has finished.
    uc->ReOrder1(Ref<UiGamePanel>(CCTV));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_3-1-5_부상자에게"));
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::HC02_Chapter3_2));
}

// Chapter 3_2: the first aid.

void c000300035_SceneFrame_HC02_3_2::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(2);
    uc->FadeIn(true);
    uc->Wait(2);
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_3-2-1_이곳은"));
    // Starts the first-aid game with its timer. The pause ends through GameStep4, so the
    // completion object below is also shown after a game ended by StopGame.
    uc->UnitOrder_Init(Ref<IUnitOrder>(MedicalSet));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(2);
    uc->ShowObject(Complete);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(2);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::HC02_Chapter3_3));
}

// Chapter 3_3: the handover and the O/X quiz.

void c000300035_SceneFrame_HC02_3_3::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUI(2);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->ShowUI(Ref<UiGamePanel>(Agent));
    uc->Wait(0.5f);
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_3-2-10_응급조치가"));
    uc->Wait(0.2f);
    uc->HideUI(Ref<UiGamePanel>(Agent));
    uc->Wait(0.2f);
    uc->AudioPlay(true, false, AudioObject1, clip("싸이렌"));
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "HC02_3_2_11");
    uc->AudioPlay(true, false, FutureRobot, clip("HC02_3-2-11_"));
    uc->ShowMissionUI(0);
    uc->Wait(1);
    uc->__ScheduleGroup("step02");
    // The quiz music takes over from here to the end of the chapter; the next chapter starts its
    // own main music as it opens.
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizObject);
    uc->AudioPlay(false, false, FutureRobot, clip("자 가볍게"));
    uc->Wait(0.3f);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->AnimationTrigger(false, FutureRobot, "OX_Select");
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(3);
    uc->HideUI(Ref<UiGamePanel>(Quiz));
    uc->ShowObject(QuizClear);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(2);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::HC02_Chapter4_1));
}

// Chapter 4_1: the heart-attack patient.

void c000300035_SceneFrame_HC02_4_1::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "HC02_4_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("HC02_4-1-1_휴우"));
    uc->Wait(1);
    uc->ShowObject(EmergencyCurtain);
    uc->Wait(1.5f);
    uc->AnimationTrigger(false, FutureRobot, "HC02_4_1_2");
    uc->AudioPlay(true, false, FutureRobot, clip("HC02_4-1-2_아니"));
    uc->Wait(1);
    uc->HideObject(EmergencyCurtain);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.5f);
    uc->ShowUI(Ref<UiGamePanel>(StatusCheck));
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_4-1-3_응급환자에"));
    uc->Wait(0.5f);
    uc->AnimationTrigger(false, FutureRobot, "HC02_4_1_4");
    uc->AudioPlay(true, false, FutureRobot, clip("HC02_4-1-4_아아"));
    uc->Wait(1);
    uc->LerpTransform(false, FutureRobot, QuizTrans, OrgTrans, 0.5f);
    uc->ShowUI(Ref<UiGamePanel>(Doctor));
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_4-1-5_환자가"));
    uc->Wait(1);
    uc->AnimationTrigger(false, FutureRobot, "HC02_4_1_6");
    uc->AudioPlay(true, false, FutureRobot, clip("HC02_4-1-6_요원"));
    uc->HideUI(Ref<UiGamePanel>(Doctor));
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.5f);
    // The status panel has been on view since before the doctor's lines, but its button is brought
    // up only now, so the dialogue cannot be skipped by an early press.
    uc->ReOrder1(Ref<UiGamePanel>(StatusCheck));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(1);
    uc->AnimationTrigger(false, FutureRobot, "HC02_4_1_9");
    uc->AudioPlay(true, false, FutureRobot, clip("HC02_4-1-9_뭔가"));
    uc->Wait(1);
    uc->HideUI(Ref<UiGamePanel>(StatusCheck));
    uc->ShowMissionUI(3);
    uc->ShowUI(Ref<UiGamePanel>(Myocardial));
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_4-1-10_의료"));
    // Starts the blinking alert and queues no pause, because this component does not advance the
    // scenario itself; the narration and waits below set the pace.
    uc->ReOrder1(Ref<UiGamePanel>(Myocardial));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_4-1-11_혈전으로"));
    uc->Wait(1);
    uc->HideUI(Ref<UiGamePanel>(Myocardial));
    uc->Wait(0.5f);
    uc->ShowUI(Stant);
    uc->AnimationTrigger(false, FutureRobot, "HC02_4_1_12");
    uc->AudioPlay(true, false, FutureRobot, clip("HC02_4-1-12_좁아진"));
    uc->Wait(2);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::HC02_Chapter4_2));
}

// Chapter 4_2: the pipes of the vessel.

void c000300035_SceneFrame_HC02_4_2::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(3);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_4-2-1_환자의"));
    // Starts the pipe game and its timer. StopGame ends the pause, whether the pipes were
    // completed or the game was skipped for lack of them.
    uc->UnitOrder_Init(Ref<IUnitOrder>(PipeSet));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(2);
    uc->ShowUI(Ref<UiGamePanel>(Connect));
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(4);
    uc->HideUI(Ref<UiGamePanel>(Connect));
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::HC02_Chapter4_3));
    uc->__SchedulePause();
}

// Chapter 4_3: the remote stent operation and the last quiz.

void c000300035_SceneFrame_HC02_4_3::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(3);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->ShowUI(Ref<UiGamePanel>(RemoteOp));
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_4-3-1_이제는"));
    // The operation takes two rounds of input. This call opens the blood step, whose routine goes
    // on with GotoGroupKey1; ReOrder2 in step02 opens the stent step, which goes on with
    // GotoGroupKey2.
    uc->ReOrder1(Ref<UiGamePanel>(RemoteOp));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_4-3-2_좁아진"));
    uc->ReOrder2(Ref<UiGamePanel>(RemoteOp));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(1.5f);
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_4-3-3_시술이"));
    uc->ShowObject(MissionClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(3);
    uc->HideUI(Ref<UiGamePanel>(RemoteOp));
    uc->HideObject(MissionClear);
    uc->Wait(1);
    uc->ShowUI(Ref<UiGamePanel>(Doctor));
    uc->AudioPlay(true, false, AudioObject1, clip("HC02_4-3-4_환자의"));
    uc->Wait(0.5f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.4f);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.4f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "HC02_4_3_5");
    uc->AudioPlay(true, false, FutureRobot, clip("HC02_4-3-5_와우"));
    uc->HideUI(Ref<UiGamePanel>(Doctor));
    uc->LerpTransform(false, FutureRobot, QuizTrans, OrgTrans, 0.4f);
    uc->Wait(1);
    // No pause comes before this group, so the closing dialogue leads straight into the quiz; the
    // next pause is the one after the quiz panel.
    uc->__ScheduleGroup("step04");
    uc->ShowMissionUINoSound(0);
    uc->AnimationTrigger(false, FutureRobot, "Quiz_Time");
    uc->AudioPlay(true, false, FutureRobot, clip("그럼 배운걸"));
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.5f);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::HC02_Chapter5_1));
}

}  // namespace vq::app::c000300035
