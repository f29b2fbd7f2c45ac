/*
 * Drives the future-food lesson: each ScenarioData lines up narration, panels, fades and scene
 * changes on uc in playing order, and a pause leaves the script waiting while an activity runs.
 * The activities are the cell picking, the cricket catch and the ice cream, each holding its own
 * progress in counters or flags and playing its timed parts as routines. When an activity is
 * finished it calls gotoGroup with one of its keys, which sends the script on to the group of that
 * name. A key must therefore match a group scheduled in the same scene, or the script stays at its
 * pause.
 */
#include "lessons/c00/c000300033/food.h"

namespace vq::app::c000300033 {

// The enum value is used directly as the index into the table, so the names must keep the order of
// EScene and the value must lie within 0 to 8. Value 3, for example, gives the path ending in
// LF02/LF02_3_1.
SceneRef scene(EScene value) {
    static const char* const names[] = {"LF02_1_0", "LF02_1_1", "LF02_2_1", "LF02_3_1",  "LF02_4_1",
                                        "LF02_4_2", "LF02_4_3", "LF02_5_1", "SelectMode"};
    const int index = int(value);
    return {index, String("Trellbin/c000300033/Scenes/LF02/") + names[index]};
}

namespace {
Main& lesson() { return Main::instance(); }

// An index outside the list gives an empty clip instead of reading past the end, so a scene with
// fewer clips set does not break the caller.
Shared<AudioClip> at(const List<Shared<AudioClip>>& clips, int i) {
    return i >= 0 && i < clips.size() ? clips[i] : Shared<AudioClip>();
}

// The button keeps its present picture when the sprite is not set or its node carries no Image.
void picture(const Ref<Button>& button, const Shared<Texture>& sprite) {
    if (!button || !sprite) return;
    if (const Ref<Image> image = button->node().get<Image>()) image->setSprite(sprite);
}
}  // namespace

// The cells of chapter 3_1.

void c000300033_SyntheticMeat_LF02_3::start() {
    // The step must be 1 before ShowEffAndButton runs below, because that method reads it to
    // decide which groups to touch; at 1 it reaches all four.
    cowScore = chickenScore = salmonScore = 0;
    step = 1;
    for (const List<Ref<Node>>* cells : {&Cow, &Chicken, &Salmon, &Pig}) ShowObject(*cells, false);
    SetEffParticleAndButton();
    ShowEffAndButton(false);
}

// Sorts each cell's parts into parallel lists, so index i means the same cell in selected, eff and
// buttons; pick relies on this. The groups are emptied first, so a second call does not add the
// cells twice. The child positions are fixed: 2 is the selected mark and 3 the effect, and
// reordering a cell's children in the scene would swap them.
void c000300033_SyntheticMeat_LF02_3::SetEffParticleAndButton() {
    cow = salmon = chicken = pig = Group();
    const std::pair<const List<Ref<Node>>*, Group*> marked[] = {{&Cow, &cow}, {&Salmon, &salmon}, {&Chicken, &chicken}};
    for (const auto& [cells, group] : marked) {
        for (const Ref<Node>& cell : *cells) {
            group->selected.add(cell->child(2));
            group->eff.add(cell->child(3));
            group->buttons.add(cell->get<Button>());
        }
    }
    // Pig cells have no selected mark, so their effect is child 2 and pig.selected stays empty.
    // That is why pig must not be passed to pick, which reads selected at the same index as eff.
    for (const Ref<Node>& cell : Pig) {
        pig.eff.add(cell->child(2));
        pig.buttons.add(cell->get<Button>());
    }
}

void c000300033_SyntheticMeat_LF02_3::showGroup(Group& group, bool b) {
    for (const Ref<Node>& eff : group.eff) switchNode(eff, b);
    for (const Ref<Button>& button : group.buttons) switchButton(button, b);
}

// The groups already done keep their state: at step 2 the cow cells, at step 3 the cow and salmon cells.
void c000300033_SyntheticMeat_LF02_3::ShowEffAndButton(bool b) {
    showGroup(pig, b);
    showGroup(chicken, b);
    // The click handlers raise step before the next round starts, so 3 means that cow and salmon
    // are done. Switching those groups on again would make cells that were already picked
    // pressable and let them count twice.
    if (step == 3) return;
    showGroup(salmon, b);
    if (step == 2) return;
    showGroup(cow, b);
}

void c000300033_SyntheticMeat_LF02_3::ShowObject(const List<Ref<Node>>& objects, bool b) {
    for (const Ref<Node>& object : objects) switchNode(object, b);
}

// The result is used as a waiting time in seconds by the routines, which is how a step waits for
// its narration.
float c000300033_SyntheticMeat_LF02_3::play(int clip) { return playFor(AudioObject, at(Clips, clip)); }

// A press out of turn only plays a sound; neither the step nor a group's score changes.
void c000300033_SyntheticMeat_LF02_3::Wrong() { play(5); }

void c000300033_SyntheticMeat_LF02_3::InitOrder() {
    AudioResourceManager::popup();
    run(StartGame_Cow());
}

// The cells appear at once, but their effects and buttons come on only after the opening
// narration, so nothing can be picked while it is speaking.
Routine c000300033_SyntheticMeat_LF02_3::StartGame_Cow() {
    for (const List<Ref<Node>>* cells : {&Cow, &Chicken, &Salmon, &Pig}) ShowObject(*cells, true);
    co_await seconds(play(0));
    AudioResourceManager::popup();
    ShowEffAndButton(true);
}

// Runs between two groups, with step already moved on by the caller. The buttons that are still in
// play go off first, so a press during the pause or the narration is not taken.
Routine c000300033_SyntheticMeat_LF02_3::StartGame_Next(int clip) {
    ShowEffAndButton(false);
    co_await seconds(1.5f);
    co_await seconds(play(clip));
    AudioResourceManager::popup();
    ShowEffAndButton(true);
}

// Counts one picked cell and tells whether the group is now complete. The cell's button goes off,
// so each cell counts once. The result is true only on the press that reaches the target: for cow,
// with a target of 5, presses one to four return false and the fifth returns true, so the
// follow-up runs once.
bool c000300033_SyntheticMeat_LF02_3::pick(Group& group, int i, int& groupScore, int of) {
    play(4);
    ++groupScore;
    if (i >= 0 && i < group.eff.size()) {
        switchNode(group.eff[i], false);
        switchNode(group.selected[i], true);
        switchButton(group.buttons[i], false);
    }
    // The panel is told of every pick, whatever the group, so a full game reports 5 + 2 + 3 = 10
    // cells.
    if (MeatCell_info1) MeatCell_info1->OnCell();
    return groupScore == of;
}

// The groups are taken in the fixed order cow, salmon, chicken, and each finished group gives 50
// points. The step changes before StartGame_Next is run because that routine's button switching
// depends on the new value.
void c000300033_SyntheticMeat_LF02_3::OnClickCow(int i) {
    if (step != 1) return Wrong();
    if (!pick(cow, i, cowScore, 5)) return;
    step = 2;
    run(StartGame_Next(1));
    lesson().AddMissionScore(50);
}

void c000300033_SyntheticMeat_LF02_3::OnClickSalmon(int i) {
    if (step != 2) return Wrong();
    if (!pick(salmon, i, salmonScore, 2)) return;
    step = 3;
    run(StartGame_Next(2));
    lesson().AddMissionScore(50);
}

void c000300033_SyntheticMeat_LF02_3::OnClickChicken(int i) {
    if (step != 3) return Wrong();
    if (!pick(chicken, i, chickenScore, 3)) return;
    // No handler accepts step 4, so a press on a cell left on the screen during the two seconds
    // before StartGame_End hides them counts as wrong.
    step = 4;
    run(StartGame_End());
    lesson().AddMissionScore(50);
}

// The first wait leaves the last picked cell in view for a moment. The script goes on only after
// clip 3 has had its time, so its next narration does not start over this one.
Routine c000300033_SyntheticMeat_LF02_3::StartGame_End() {
    co_await seconds(2);
    for (const List<Ref<Node>>* cells : {&Cow, &Chicken, &Salmon, &Pig}) ShowObject(*cells, false);
    if (MeatCell_info1) MeatCell_info1->node().hide();
    co_await seconds(1);
    switchNode(Incubator, true);
    AudioResourceManager::popup();
    co_await seconds(1);
    co_await seconds(play(3));
    lesson().gotoGroup(GotoGroupKey1);
}

// The incubator's animation runs only as long as clips 6 and 7 and a further 0.6 s. This ending
// uses GotoGroupKey2, since GotoGroupKey1 has already been used when the picking ended.
Routine c000300033_SyntheticMeat_LF02_3::StartGame_Incubator() {
    const Ref<Animator> animator = Incubator ? Incubator->get<Animator>() : Ref<Animator>();
    if (animator) animator->setEnabled(true);
    co_await seconds(play(6));
    co_await seconds(play(7) + 0.6f);
    if (animator) animator->setEnabled(false);
    lesson().gotoGroup(GotoGroupKey2);
}

// The score doubles as the index of the next cell to light, so it is read before it is raised.
// Cells light in list order, not by the kind picked, and calls beyond the end of the list only
// count.
void c000300033_MeatCell_info1_LF02_3_1::OnCell() {
    if (score < cells.size()) switchNode(cells[score], true);
    ++score;
}

// A group's control counts once: a second press of the same group would reach ten with cells still shown.
void c000300033_MeatCell_info2_LF02_3_1::take(int group, const List<Ref<Node>>& cells) {
    if (taken[group]) return;
    taken[group] = true;
    for (const Ref<Node>& cell : cells) switchNode(cell, false);
    // The points equal the number of cells picked per group: 5 for group 0, 2 for group 1 and 3
    // for the remaining one. Ten is reached only when all three are taken, in any order; the
    // largest two give just 8.
    score += group == 0 ? 5 : group == 1 ? 2 : 3;
    if (score >= 10) Finished();
}

void c000300033_MeatCell_info2_LF02_3_1::Finished() { lesson().gotoGroup(GotoGroupKey1); }

// The crickets of chapter 4_2.

void c000300033_Cricket::wake() {
    updateFlag = true;
    Init();
}

float c000300033_Cricket::SetJumpDirction() { return Random::range(-180.0f, 180.0f); }
float c000300033_Cricket::SetJumpDistence() { return Random::range(200.0f, 1000.0f); }
float c000300033_Cricket::SetIdleTime() { return Random::range(2.0f, 4.5f); }

// Starts a new resting period: the wait and the coming jump are drawn now, and the cricket can be
// pressed until it jumps. It is called at the start and again at the end of each hop, which keeps
// the cycle going.
void c000300033_Cricket::Init() {
    jumpTime = 0;
    idleTime = Random::range(2.0f, 4.5f);
    jumpDirection = SetJumpDirction();
    jumpQuaternion = Quat::angleAxis(jumpDirection, Vec3(0, 1, 0));
    // The turn is about the vertical axis, so the force has no upward part. A direction of 0
    // pushes along +z, and the drawn distance, 200 to 1000, is the strength of the force rather
    // than a length.
    forceVector3 = (jumpQuaternion * Vec3(0, 0, 1)) * SetJumpDistence();
    updateFlag = true;
    switchButton(button, true);
}

void c000300033_Cricket::physicsStep() {
    if (!rigidbody || !updateFlag) return;
    // Clearing the velocity on each physics step holds the resting cricket in place, even if
    // something bumps it.
    rigidbody->velocity = Vec3(0, 0, 0);
    jumpTime += Time::physicsStep();
    if (jumpTime > idleTime) {
        // The flag goes down before the hop starts: otherwise the next physics step would cancel
        // the jump's velocity and start a second hop.
        updateFlag = false;
        run(hop());
    }
}

// One hop lasts 0.8 s (0.15 + 0.5 + 0.05 + 0.1), during which the cricket cannot be pressed. The
// animation gets a lead of 0.15 s before the push, and the movement and then the spin are stopped
// before the next rest begins.
Routine c000300033_Cricket::hop() {
    switchButton(button, false);
    if (animator) animator->setTrigger("Jump");
    co_await seconds(0.15f);
    if (rigidbody) rigidbody->addForce(forceVector3);
    co_await seconds(0.5f);
    if (rigidbody) rigidbody->velocity = Vec3(0, 0, 0);
    co_await seconds(0.05f);
    if (rigidbody) rigidbody->angularVelocity = Vec3(0, 0, 0);
    co_await seconds(0.1f);
    Init();
}

// A caught cricket keeps no button: a hop under way would switch it on again, and a second press would light a
// second icon.
void c000300033_Cricket::Capture() {
    jumpTime = 0;
    updateFlag = false;
    switchButton(button, false);
    button = Ref<Button>();
    run(shrink());
}

// Scales the cricket from 0.2 down to nothing in 0.3 s; halfway, at 0.15 s, the scale is 0.1. The
// limit of 1 makes a long last frame end at exactly zero instead of turning the scale negative.
Routine c000300033_Cricket::shrink() {
    for (float elapsed = 0; elapsed < 0.3f;) {
        elapsed += Time::delta();
        node().setLocalScale(Vec3(0.2f, 0.2f, 0.2f) * (1 - std::min(1.0f, elapsed / 0.3f)));
        co_await nextFrame();
    }
}

// Disabling is final: the component removes itself, so showing the node again does not bring the
// hopping back.
void c000300033_Cricket::onDisable() {
    updateFlag = false;
    destroyComponent();
}

void c000300033_Cricket_info::OnCricket() {
    if (score < Crickets.size()) switchNode(Crickets[score], true);
    ++score;
}

void c000300033_CricketSet::wake() {
    score = 0;
    SetButtons(false, false);
}

// The crickets get their components before the buttons are switched on, so the first press already
// finds them ready.
void c000300033_CricketSet::InitOrder() {
    SetCricket();
    SetButtons(true, false);
}

void c000300033_CricketSet::SetCricket() {
    cricketScriptList.clear();
    for (const Ref<Node>& object : CricketSets) {
        const Ref<c000300033_Cricket> cricket = object->get<c000300033_Cricket>();
        // A node without the component still adds an empty entry, so that positions match
        // CricketSets; SetButtons uses one index for both lists. The references are filled in
        // before Init, which switches the button on.
        cricketScriptList.add(cricket);
        if (!cricket) continue;
        cricket->button = object->get<Button>();
        cricket->animator = object->get<Animator>();
        cricket->rigidbody = object->get<RigidBody>();
        cricket->Init();
    }
}

void c000300033_CricketSet::SetButtons(bool b, bool finished) {
    for (int i = 0; i < CricketSets.size(); ++i) {
        if (!CricketSets[i]) continue;
        switchButton(CricketSets[i]->get<Button>(), b);
        // At the end of the game each cricket also loses its reference to the button. A cricket in
        // mid-hop calls Init when it lands, and that would make it pressable again.
        if (finished && i < cricketScriptList.size() && cricketScriptList[i]) {
            cricketScriptList[i]->button = Ref<Button>();
        }
    }
}

void c000300033_CricketSet::OnClick(int i) {
    if (i < 0 || i >= CricketSets.size()) return;
    playFor(AudioObject1, at(Clips, 0));
    if (CricketInfo) CricketInfo->OnCricket();
    if (const Ref<c000300033_Cricket> cricket = CricketSets[i]->get<c000300033_Cricket>()) cricket->Capture();
    // The fifth catch ends the game, however many crickets are placed in the scene. Comparing for
    // equality on the raised score means that the script is sent on once.
    if (++score == 5) {
        SetButtons(false, true);
        lesson().gotoGroup(GotoGroupKey1);
    }
}

// The ice cream of chapter 4_3.

void c000300033_IcecreamSet::start() {
    // The props are hidden before the first step runs, because each step shows the ones it needs.
    for (const Ref<Node>& object : {OliveOil, Mixer, Icecream, Effect}) switchNode(object, false);
    run(Step1_run());
}

void c000300033_IcecreamSet::GameTimeStart(bool b) {
    if (scenario::GameTimer::on(*this, GameTimer)) GameTimer->GameTimeStart(b);
}

// Every press handler of the ice cream calls this, so the idle time is counted from the last press
// and not from the start of the activity.
void c000300033_IcecreamSet::GameTimerRest() {
    if (scenario::GameTimer::on(*this, GameTimer)) GameTimer->GameTimerReset();
}

void c000300033_IcecreamSet::OliveOilButtonOn(bool b) {
    if (OliveOilEff1) OliveOilEff1->ScaneActive(b);
    switchButton(OliveOilButton, b);
    GameTimeStart(true);
}

void c000300033_IcecreamSet::MixButtonOn(bool b) {
    switchButton(MixerButton, b);
    for (const Ref<ScannerObject>& effect : MixerEffs) {
        if (effect) effect->ScaneActive(b);
    }
}

void c000300033_IcecreamSet::StopGame() {
    // The last step and an idle time-out both end the activity; the script goes on once.
    if (stopped) return;
    stopped = true;
    // The time-out can come at any step, so all the props and button panels are hidden, whichever
    // of them is showing.
    for (const Ref<Node>& object : {OliveOil, Mixer, Icecream, IcecreamUI, MixerUI, Effect}) switchNode(object, false);
    GameTimeStart(false);
    lesson().gotoGroup(GotoGroupKey1);
}

// The button goes off before the pouring starts, so a quick second press cannot run the step
// twice.
void c000300033_IcecreamSet::OnClickOliveOil() {
    OliveOilButtonOn(false);
    run(Step2_run());
    GameTimerRest();
}

void c000300033_IcecreamSet::OnClickMixerLevel1() {
    run(Step3_run());
    GameTimerRest();
}

void c000300033_IcecreamSet::OnClickMixerLevel2() {
    run(Step4_run());
    GameTimerRest();
}

void c000300033_IcecreamSet::OnClickMixer() {
    run(Step5_run());
    GameTimerRest();
}

void c000300033_IcecreamSet::OnClickIcecream() {
    run(Step6_run());
    GameTimerRest();
}

// Speaks through AudioObject1 and finishes half a second after the clip's length, so a step that
// awaits it opens its button only once the speech is over.
Routine c000300033_IcecreamSet::narrate(String name) {
    const Shared<AudioClip> clip = Arm ? Arm->FindClip(name) : Shared<AudioClip>();
    co_await seconds(playFor(AudioObject1, clip) + 0.5f);
}

// Effects use a second source, so the mixer noise can go on under the narration. Nothing here
// waits for the sound; a step that needs it to end stops AudioObject2 itself.
void c000300033_IcecreamSet::sound(const String& name) {
    if (Arm) playFor(AudioObject2, Arm->FindClip(name));
}

Routine c000300033_IcecreamSet::Step1_run() {
    AudioResourceManager::popup();
    switchNode(OliveOil, true);
    OliveOilButtonOn(false);
    co_await narrate("LF02_4-2-3_올리브");
    OliveOilButtonOn(true);
}

// The bottle is poured by enabling its animator and is hidden 5 s after the press (0.5 + 4.5), so
// those waits have to cover the pouring animation. The mixer's buttons appear a second later but
// stay off until the narration ends, and then only level 1 opens.
Routine c000300033_IcecreamSet::Step2_run() {
    switchNode(Mixer, true);
    MixButtonOn(false);
    co_await seconds(0.5f);
    if (const Ref<Animator> pour = OliveOil->get<Animator>()) pour->setEnabled(true);
    co_await seconds(4.5f);
    switchNode(OliveOil, false);
    co_await seconds(1);
    AudioResourceManager::popup();
    switchNode(MixerUI, true);
    switchButton(MixerUI_ButtonLevel1, false);
    switchButton(MixerUI_ButtonLevel2, false);
    co_await seconds(0.5f);
    co_await narrate("LF02_4-2-4_믹서기를");
    AudioResourceManager::popup();
    switchButton(MixerUI_ButtonLevel1, true);
    picture(MixerUI_ButtonLevel1, MixerUI_ButtonLevel1_on);
}

Routine c000300033_IcecreamSet::Step3_run() {
    sound("믹서기음(1단계)");
    if (const Ref<Animator> mixing = Mixer->get<Animator>()) mixing->setEnabled(true);
    // Both levels are locked while the mixer runs; level 2 opens only after five seconds and the
    // next narration, which keeps the presses in order.
    switchButton(MixerUI_ButtonLevel1, false);
    switchButton(MixerUI_ButtonLevel2, false);
    co_await seconds(5);
    co_await narrate("LF02_4-2-5_더 곱게");
    AudioResourceManager::popup();
    picture(MixerUI_ButtonLevel1, MixerUI_ButtonLevel1_off);
    switchButton(MixerUI_ButtonLevel2, true);
    picture(MixerUI_ButtonLevel2, MixerUI_ButtonLevel2_on);
}

Routine c000300033_IcecreamSet::Step4_run() {
    sound("믹서기음(2단계)");
    const Ref<Animator> mixing = Mixer->get<Animator>();
    // The trigger acts on the animator that the level 1 step enabled, so this step depends on that
    // one having run. The animator is disabled and the noise stopped only after the narration.
    if (mixing) mixing->setTrigger("Mixer_Operate2");
    switchButton(MixerUI_ButtonLevel1, false);
    switchButton(MixerUI_ButtonLevel2, false);
    co_await seconds(5);
    switchNode(MixerUI, false);
    co_await narrate("LF02_4-2-6_오일이");
    AudioResourceManager::popup();
    if (mixing) mixing->setEnabled(false);
    if (AudioObject2) AudioObject2->stop();
    // From here the mixer itself is the button: pressing it leads to the step that replaces it
    // with the ice cream.
    MixButtonOn(true);
}

Routine c000300033_IcecreamSet::Step5_run() {
    MixButtonOn(false);
    switchNode(Mixer, false);
    AudioResourceManager::popup();
    switchNode(Icecream, true);
    co_await seconds(1);
    co_await narrate("LF02_4-2-7_곱게갈린");
    AudioResourceManager::popup();
    switchNode(IcecreamUI, true);
    switchButton(IcecreamUI_Button, true);
}

Routine c000300033_IcecreamSet::Step6_run() {
    switchButton(IcecreamUI_Button, false);
    picture(IcecreamUI_Button, IcecreamUI_Button_on);
    co_await seconds(0.5f);
    switchNode(Effect, true);
    sound("기체분사음");
    // This narration is not awaited, so the effect and the panel keep their own timing beside it.
    // The activity ends 8 s after it starts (2 + 6), and a longer clip would run into what the
    // script does next.
    if (Arm) playFor(AudioObject1, Arm->FindClip("LF02_4-2-8_액화질소는"));
    co_await seconds(2);
    switchNode(IcecreamUI, false);
    co_await seconds(6);
    switchNode(Effect, false);
    if (AudioObject2) AudioObject2->stop();
    StopGame();
}

// Chapter 2_1: the board of future foods and a quiz.

void c000300033_SceneFrame_LF02_2_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(1);
    // The growth from zero is scheduled before the robot is shown, so that it does not flash up at
    // full size first. The same pair opens its other entrances.
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "LF02_2_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("LF02_2-1-1_여기는"));
    uc->ShowMissionUI(1);
    uc->Wait(1);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->__ScheduleGroup("step01");
    uc->ShowUI(Ref<UiGamePanel>(Foods_info));
    uc->AudioPlay(true, false, AudioObject1, clip("LF02_2-1-2_미래"));
    uc->ReOrder1(Ref<UiGamePanel>(Foods_info));
    // The script rests here until the board sends it to the next group; without the pause the
    // panel would be hidden at once.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->HideUI(Ref<UiGamePanel>(Foods_info));
    uc->Wait(1);
    uc->ShowMissionUINoSound(0);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    ScheduleQuizTimeEnd(OrgTrans, QuizTrans, Ref<UiGamePanel>(Quiz), 1, "step03", scene(EScene::LF02_Chapter3_1));
}

// Chapter 3_1: cultured meat from picked cells, and an O/X quiz.

void c000300033_SceneFrame_LF02_3_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(2);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "LF02_3_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("LF02_3-1-1_자 쉐프의"));
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->ShowUI(Ref<UiPanel>(MeatCell_info1));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("LF02_3-2-1_필요한"));
    uc->__ScheduleGroup("step01");
    // Begins the picking, and the pause after it lasts until StartGame_End sends the script on.
    // The points for this part are added by the component, 50 for each of the three groups, so the
    // script adds none.
    uc->UnitOrder_Init(Ref<IUnitOrder>(SyntheticMeat));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->ShowUI(Ref<UiPanel>(MeatCell_info2));
    // Waits for the second panel, which goes on when all three of its groups have been taken.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(1);
    uc->HideUI(Ref<UiPanel>(MeatCell_info2));
    uc->Wait(0.5f);
    uc->ShowUI(CellCulture);
    uc->Wait(1);
    uc->ReOrder1(Ref<IUnitOrder>(SyntheticMeat));
    uc->AudioPlay(true, false, AudioObject2, clip("LF02_3-2-6_배양기에서"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->AudioPlay(true, false, AudioObject1, clip("LF02_3-2-7_배양이"));
    uc->Wait(1);
    // The activity's node is hidden only in this group, after its incubator routine has finished,
    // since that routine is what brings the script here.
    uc->HideObject(&SyntheticMeat->node());
    uc->HideUI(CellCulture);
    uc->ShowUI(CellMeat);
    uc->AudioPlay(true, false, AudioObject1, clip("LF02_3-2-9_필요한"));
    uc->ShowObject(SyntheticMeatClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(3);
    uc->HideUI(CellMeat);
    uc->HideObject(SyntheticMeatClear);
    uc->Wait(0.5f);
    uc->__ScheduleGroup("step05");
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "LF02_3_2_10");
    uc->AudioPlay(true, false, FutureRobot, clip("LF02_3-2-10_하하"));
    ScheduleOXQuizAfterTheRobot(OrgTrans, QuizTrans, QuizBGM, Ref<UiGamePanel>(Quiz), QuizClear, "step06",
                                scene(EScene::LF02_Chapter4_1));
    uc->__SchedulePause();
}

// Chapter 4_1: what tomorrow's food is made of.

void c000300033_SceneFrame_LF02_4_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->ShowUI(FutureFood);
    uc->AudioPlay(true, false, AudioObject1, clip("LF02_4-1-1_요리"));
    uc->Wait(2);
    uc->HideUI(FutureFood);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "LF02_4_1_2");
    uc->AudioPlay(true, false, FutureRobot, clip("LF02_4-1-2_뭐어"));
    uc->ShowMissionUI(3);
    uc->Wait(2);
    uc->FadeOut(true);
    // The short wait after the fade lets the screen be fully dark before the scene is changed.
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::LF02_Chapter4_2));
    uc->__SchedulePause();
}

// Chapter 4_2: the cricket catch.

void c000300033_SceneFrame_LF02_4_2::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->ShowMissionUINoSound(3);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(EmergencyBGM);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("LF02_4-1-3_귀뚜라미패티"));
    uc->ShowUI(CricketUI);
    // The panel is shown first, so its icons are in place when the crickets become pressable. The
    // pause holds the script until the fifth catch.
    uc->UnitOrder_Init(Ref<IUnitOrder>(CrickeSet));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(2);
    uc->AudioPlay(true, false, AudioObject1, clip("LF02_4-1-4_귀뚜라미"));
    // The catch itself gives no points, so the script adds them here, once, after the activity is
    // over.
    uc->AddMissionScore(100);
    uc->ShowObject(CricketClear);
    uc->AudioPlay(true, false, AudioObject3, clip("미션클리어"));
    uc->Wait(3);
    uc->__ScheduleGroup("step03");
    uc->HideObject(CricketClear);
    uc->HideUI(CricketUI);
    uc->ShowUI(Ref<UiPanel>(OkNext));
    uc->AudioPlay(false, false, AudioObject1, clip("OK 버튼"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::LF02_Chapter4_3));
}

// Chapter 4_3: the cricket burger, the olive-oil ice cream and a quiz.

void c000300033_SceneFrame_LF02_4_3::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(3);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->ShowUI(CricketBurger);
    uc->AudioPlay(true, false, AudioObject1, clip("LF02_4-2-1_귀뚜라미패티"));
    uc->Wait(0.5f);
    uc->HideUI(CricketBurger);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "LF02_4_2_2");
    uc->AudioPlay(true, false, FutureRobot, clip("LF02_4-2-2_이제"));
    uc->Wait(1);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0.1f, 0.1f, 0.1f), 0.3f);
    uc->HideObject(FutureRobot);
    uc->__ScheduleGroup("step02");
    uc->Wait(1);
    // No order is sent to the ice cream activity: it runs its first step from its own start, and
    // the pause below waits for its StopGame.
    uc->ShowObject(IcecreamSet);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->ShowUI(OliveIcecreamUI);
    uc->Wait(2);
    uc->HideObject(IcecreamSet);
    uc->AddMissionScore(100);
    // The panel's own node is given as the starting place too, so it slides from where it stands
    // to PopupTrans and makes room for the robot.
    uc->LerpTransform(false, &OliveIcecreamUI->node(), &OliveIcecreamUI->node(), PopupTrans, 0.3f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "LF02_4_2_9");
    uc->AudioPlay(true, false, FutureRobot, clip("LF02_4-2-9_순간냉각된"));
    uc->Wait(1);
    uc->HideUI(OliveIcecreamUI);
    uc->__ScheduleGroup("step04");
    uc->Wait(0.5f);
    // The robot was moved aside to QuizTrans to speak about the ice cream, so it returns to
    // OrgTrans first; the later move to the quiz place then starts from where it stands.
    uc->LerpTransform(true, FutureRobot, QuizTrans, OrgTrans, 0.5f);
    uc->ShowMissionUI(0);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->AnimationTrigger(false, FutureRobot, "Future_Quiz_Go");
    uc->AudioPlay(true, false, FutureRobot, clip("자 이제 퀴즈"));
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.5f);
    // The quiz has to send the script to step05; only then do the fade and the change to chapter
    // 5_1 follow.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->Wait(2);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::LF02_Chapter5_1));
    uc->__SchedulePause();
}

}  // namespace vq::app::c000300033
