/*
 * Runs the playable parts and scripts of chapters 2_1 to 4_3 of a VR lesson. Each ScenarioData()
 * lays out one chapter as a sequence of steps on uc, split into named groups, and ends in a change
 * to the next chapter's scene. Where the player has to act, the script starts a game component
 * through IUnitOrder and pauses. The component then runs on its own frame updates and coroutines,
 * adds points to the shared Main instance and calls gotoGroup() with its key to move the script
 * on. Group names here and the keys held by the components therefore have to agree.
 */
#include "lessons/c00/c000300036/reactor.h"

namespace vq::app::c000300036 {

// Uses the enumerator's position as the index into the name table, so the table has to keep the
// order and length of EScene. EG01_Chapter3_2 is 5, which picks "EG01_3_2" and gives the path
// "Trellbin/c000300036/Scenes/EG01/EG01_3_2". The index is not range-checked: value must be one of
// the twelve enumerators.
SceneRef scene(EScene value) {
    static const char* const names[] = {"EG01_1_0", "EG01_1_1", "EG01_2_1", "EG01_2_2", "EG01_3_1", "EG01_3_2",
                                        "EG01_3_3", "EG01_4_1", "EG01_4_2", "EG01_4_3", "EG01_5_1", "SelectMode"};
    const int index = int(value);
    return {index, String("Trellbin/c000300036/Scenes/EG01/") + names[index]};
}

namespace {
Main& lesson() { return Main::instance(); }

// Gives an empty Ref when there is no VRControl instance, so callers test the result before they
// turn anything towards it.
Ref<Node> controlFrame() {
    const Ref<VRControl> control = VRControl::instance();
    return control ? control->ControlFrame : Ref<Node>();
}

// Does nothing when there is no VRControl instance.
void setSelectTime(float seconds) {
    if (const Ref<VRControl> control = VRControl::instance()) control->SelectTime = seconds;
}

}  // namespace

// The chain reaction of chapter 2_2.

void c000300036_UIGame_Uranium::start() {
    hitScore = 0;
    firstMentFlag = true;
    urianiumButtonList.clear();
    // A flight is counted in frames, not seconds, so its duration follows the frame rate.
    ballLife = ballLifeCount = 30;
    fireBall = false;
    // The launcher needs at least one child. The parent is only turned towards the target, while
    // this child is moved along the parent's own z axis.
    ShootballInner = Shootball->child(0);
    particleObject = ObjectExplosion->getInChildren<Particles>();
}

// OnShow() has to come first: it looks up the button that GameStart() then switches on.
void c000300036_UIGame_Uranium::InitOrder() {
    OnShow();
    GameStart();
}

void c000300036_UIGame_Uranium::OnShow() {
    FirstUrianiumSet->show();
    firstUrianiumButton = FirstUrianiumBall_A->get<Button>();
    switchButton(firstUrianiumButton, false);
}

void c000300036_UIGame_Uranium::GameStart() {
    switchButton(firstUrianiumButton, true);
    // From here the game can end in two ways: the timer calls GameTimeEnd(), or update() counts
    // the fourth hit. Both lead to StopGame().
    GameTimeStart(true);
}

// Also the click handler of the particles spawned later. There is one ball and one remembered
// target, so selecting again during a flight restarts the ball towards the new target and the
// earlier one is not hit.
void c000300036_UIGame_Uranium::Select(Ref<Node> target) {
    targetObject = target;
    OnShootBall(target);
}

void c000300036_UIGame_Uranium::OnShootBall(Ref<Node> target) {
    fireBall = true;
    initShootBall();
    // Aiming turns the launcher only. Without a target it keeps its last direction, and the ball
    // still flies and counts as a hit.
    if (target) Shootball->lookAt(target->position());
}

// Puts the ball back at the launcher with a full frame count. It is called both before a flight
// and at its end, and leaves fireBall to the caller.
void c000300036_UIGame_Uranium::initShootBall() {
    ballLifeCount = ballLife;
    zz = 0;
    ShootballInner->setLocalPosition(Vec3(0, 0, 0));
}

// Flies the ball and decides the hit by countdown, with no collision test. Starting from 30, the
// counter reaches 0 on the 30th frame, with zz at about 1.5, and -1 on the 31st, which is the hit.
// The distance flown is the same however far away the target is.
void c000300036_UIGame_Uranium::update() {
    if (!fireBall) return;
    zz += 0.05f;
    ShootballInner->setLocalPosition(Vec3(0, -0.03f, zz));
    if (--ballLifeCount >= 0) return;
    fireBall = false;
    ++hitScore;
    initShootBall();
    ShotObject(targetObject);
    // Checked after ShotObject(), so that the buttons spawned by the fourth hit are already in
    // urianiumButtonList when StopGame() switches the list off.
    if (hitScore >= 4) StopGame();
}

// Scores a hit and replaces the target with its burst. The narration plays on the first hit only
// and has its own audio source beside the hit sound. Points are added before the null check, so a
// shot without a target also earns 30; four hits make 120.
void c000300036_UIGame_Uranium::ShotObject(Ref<Node> target) {
    if (firstMentFlag) {
        playFound(AudioObject2, arm, "EG01_2-2-4_성공");
        firstMentFlag = false;
    }
    playFound(AudioObject1, arm, "정답");
    lesson().AddMissionScore(30);
    if (!target) return;
    OnExplosion(target);
    CreateChildObject(target);
    // Destroyed last, because the explosion and the new set both read the target's position, and
    // the set also reads its name.
    target->destroy();
}

// One particle system serves all hits: it is moved to the target and played again, so it has to be
// placed before play().
void c000300036_UIGame_Uranium::OnExplosion(Ref<Node> target) {
    ObjectExplosion->show();
    if (!particleObject) return;
    particleObject->node().setPosition(target->position());
    particleObject->play();
}

// Clones the set a target bursts into and makes two of its children shootable. The target's name
// picks the pattern: "EG01_Uranium_A_Appear" gives set B with Proton_B_G01 and Proton_B_G02, and
// any other name gives set C with Uranium_C_G01 and Uranium_C_G02. Shooting a C particle thus
// yields another C set, so the chain can go on until the game stops.
void c000300036_UIGame_Uranium::CreateChildObject(Ref<Node> target) {
    const bool first = target->name() == "EG01_Uranium_A_Appear";
    const Ref<Node> pattern = first ? FirstUrianiumBall_B : FirstUrianiumBall_C;
    const String names[2] = {first ? "Proton_B_G01" : "Uranium_C_G01", first ? "Proton_B_G02" : "Uranium_C_G02"};
    const Vec3 at = node().toWorldPoint(target->position());
    const Ref<Node> set = pattern->clone(at, Quat(), FirstUrianiumSet);
    set->show();
    if (set->childCount() > 0) {
        if (const Ref<Node> frame = controlFrame()) set->child(0)->lookAt(frame->position());
    }
    // A random roll of up to a quarter turn either way makes repeated bursts look different.
    set->setEuler(Vec3(0, 0, Random::range(-90.0f, 90.0f)));
    for (const Ref<Node>& child : set->children()) {
        // Children with other names get no handler and stay mere scenery. The names have to match
        // those in the cloned patterns exactly, or the chain has nothing left to shoot at.
        if (child->name() != names[0] && child->name() != names[1]) continue;
        const Ref<Button> button = child->get<Button>();
        if (!button) continue;
        // The handler holds its own Ref to the child, as the loop variable is gone by the time of
        // the click. The child then becomes the target of Select().
        button->onClick.add({this, [this, child] { Select(child); }});
        // What a ball in flight spawns after the game has stopped takes no more shots.
        button->setEnabled(!stopped);
        // Kept so that StopGame() can reach buttons that were created during play.
        urianiumButtonList.add(button);
    }
}

void c000300036_UIGame_Uranium::StopGame() {
    if (stopped) return;
    // Set before anything else, so that a time limit and a fourth hit that both arrive still lead
    // to one delay and one jump.
    stopped = true;
    GameTimeStart(false);
    if (FirstUrianiumBall_A) switchButton(firstUrianiumButton, false);
    for (const Ref<Button>& button : urianiumButtonList) switchButton(button, false);
    run(RoutineWaitDesc(3));
}

Routine c000300036_UIGame_Uranium::RoutineWaitDesc(float time) {
    co_await seconds(time);
    AllClear();
}

// Clears the launcher and the explosion away before the jump, as the script continues with other
// content from there.
void c000300036_UIGame_Uranium::AllClear() {
    Shootball->hide();
    ObjectExplosion->hide();
    lesson().gotoGroup(GotoGroupKey);
}

// Without a timer this has no effect, and the game then ends by hits alone.
void c000300036_UIGame_Uranium::GameTimeStart(bool b) {
    if (const Ref<GameTimer> found = GameTimer::on(*this, timer)) found->GameTimeStart(b);
}

void c000300036_UIGame_Uranium::GameTimerRest() {
    if (const Ref<GameTimer> found = GameTimer::on(*this, timer)) found->GameTimerReset();
}

// The nuclear battery and the underwater drone of chapter 4_1.

void c000300036_Aquarium::start() {
    if (DroneAnimator) DroneAnimator->setEnabled(false);
    switchNode(DroneEff, false);
    if (RobotAnimator) RobotAnimator->setEnabled(false);
}

// Starts a clip and waits for the number of seconds playFound() returns, so callers can chain
// narration without overlap.
Routine c000300036_Aquarium::playWhole(String key) { co_await seconds(playFound(AudioObject1, arm, key)); }

// Lets the robot's animation run for 11 seconds before the fitting sound, so a change to the
// length of that animation needs a change here too. The points come between the two clips, and the
// jump only after the narration has ended.
Routine c000300036_Aquarium::RobotSequence() {
    if (RobotAnimator) RobotAnimator->setEnabled(true);
    co_await seconds(11);
    co_await playWhole("기기장착");
    lesson().AddMissionScore(20);
    co_await playWhole("EG01_3-3-5_드론이");
    lesson().gotoGroup(GotoGroupKey1);
}

Routine c000300036_Aquarium::DroneSequence() {
    switchNode(DroneEff, true);
    if (DroneAnimator) DroneAnimator->setEnabled(true);
    co_await seconds(0.2f);
    co_await playWhole("space_engine");
    lesson().AddMissionScore(20);
    lesson().gotoGroup(GotoGroupKey2);
}

// The suit of chapter 4_2.

void c000300036_Suit::start() {
    scannerObject = node().get<ScannerObject>();
    button = node().get<Object3DButton>();
    if (scannerObject) scannerObject->ScaneActive(false);
    if (button) button->setEnabled(false);
}

void c000300036_Suit::InitOrder() {
    AudioResourceManager::popup();
    if (scannerObject) scannerObject->ScaneActive(true);
    if (button) button->setEnabled(true);
}

// Switches the button off before the jump, so that a further selection does not send the script to
// the same group again.
void c000300036_Suit::OnClick() {
    if (scannerObject) scannerObject->ScaneActive(false);
    if (button) button->setEnabled(false);
    lesson().gotoGroup(GotoGroupKey);
}

// The UFO battle of chapter 4_3.

void c000300036_UFO_Fighter::start() {
    time = 0;
    isActive = true;
    // The collider sits on child 0, the same child whose Object3DButton
    // c000300036_UFO::enableFighters() switches. Hitting a fighter depends on both.
    if (node().childCount() > 0) boxCollider = node().child(0)->get<Collider>();
    if (boxCollider) boxCollider->setEnabled(false);
}

// time has two meanings: seconds since the start while the fighter is active, and seconds since
// the hit afterwards, because OnDamage() sets it back to 0.
void c000300036_UFO_Fighter::update() {
    time += Time::delta();
    if (isActive) {
        if (time > 1 && boxCollider) boxCollider->setEnabled(true);
        return;
    }
    // The scale goes from 1 to 0 in 0.2 seconds, for example to 0.5 at 0.1 seconds. The window is
    // 0.05 seconds longer than the shrink, so at frame times below that some frame lands where the
    // clamp gives exactly zero.
    if (time < 0.25f) node().setLocalScale(lerp(Vec3(1, 1, 1), Vec3(0, 0, 0), clamp01(time / 0.2f)));
    // The node outlives its shrinking so that this update can still stop the burst 1.5 seconds
    // after the hit.
    if (time > 1.5f) {
        if (effect) effect->stop();
        node().hide();
    }
}

void c000300036_UFO_Fighter::OnDamage(Ref<Particles> burst) {
    // Cleared along with the collider: while isActive is true, update() would switch the collider
    // on again once time has passed one second.
    isActive = false;
    time = 0;
    effect = burst;
    if (boxCollider) boxCollider->setEnabled(false);
    if (!burst) return;
    if (const Ref<Node> frame = controlFrame()) burst->node().lookAt(frame->position());
    // The quarter turn has to follow lookAt(), which sets the orientation anew and would discard
    // it.
    burst->node().rotate(Vec3(90, 0, 0));
}

void c000300036_UFO::start() {
    effPoolCount = 0;
    // The fly-off clock starts at 0.5, not 0, so after EndGame() the rise begins 2.5 seconds later
    // and the script goes on after 5.5 seconds.
    phaseTime = 0.5f;
    gamePhase = 0;
    gameStartFlag = false;
    // Both limits are assigned here, so values they held before start() do not last.
    gameTimeLimit = 60;
    hitScoreLimit = 6;
    ufoAnimator = UFOSet->get<Animator>();
    if (ufoAnimator) {
        ufoAnimator->speed = 0.8f;
        ufoAnimator->setEnabled(false);
    }
    // Starts at 1 to leave out the mother ship. List indices are therefore one lower than child
    // indices: child 3 of UFOSet is fighter 2 for OnClickUFO().
    for (int i = 1; i < UFOSet->childCount(); ++i) ufoFighterList.add(UFOSet->child(i));
    EffectSet->show();
    for (const Ref<Node>& child : EffectSet->children()) {
        const Ref<Particles> particles = child->get<Particles>();
        if (particles) particles->stop();
        // Children without particles are added as empty entries, which is why OnClickUFO() tests
        // the burst it picks.
        effectList.add(particles);
    }
    // Works on ufoFighterList, so it has to come after the list is filled. The fighters stay
    // unselectable until Opening() has finished.
    enableFighters(false);
    Laser->show();
    laserPS = Laser->child(0)->get<Particles>();
    if (laserPS) laserPS->stop();
}

// Passes over hidden fighters, such as those already shot down, and those without a child to carry
// the button.
void c000300036_UFO::enableFighters(bool on) {
    for (const Ref<Node>& fighter : ufoFighterList) {
        if (!fighter->active() || fighter->childCount() == 0) continue;
        if (const Ref<Object3DButton> button = fighter->child(0)->get<Object3DButton>()) button->setEnabled(on);
    }
}

void c000300036_UFO::InitOrder() {
    // The battle runs with a select time of 0.3 seconds; update() sets 1.5 when the UFO has gone.
    setSelectTime(0.3f);
    if (ufoAnimator) ufoAnimator->setEnabled(true);
    run(Opening());
}

Routine c000300036_UFO::Opening() {
    // The game clock in update() runs from this point, so the 60 seconds include the two clips
    // that play before the fighters can be selected.
    gameStartFlag = true;
    co_await seconds(playFound(audioObject1, arm, "경고음"));
    co_await seconds(playFound(audioObject1, arm, "EG01_4-2-3_적들이"));
    AudioResourceManager::popup();
    if (const Ref<VRControl> control = VRControl::instance()) switchNode(control->GameTargetCursor, true);
    enableFighters(true);
}

// Phase 0 counts towards the time limit and phase 1 runs the fly-off. Phase 3 does nothing, and
// clearing gameStartFlag with it makes sure the jump happens once.
void c000300036_UFO::update() {
    if (!gameStartFlag) return;
    if (gamePhase == 0) {
        gameTime += Time::delta();
        if (gameTime > gameTimeLimit) EndGame();
    } else if (gamePhase == 1) {
        phaseTime += Time::delta();
        if (phaseTime >= 6) {
            node().hide();
            EffectSet->hide();
            gamePhase = 3;
            gameStartFlag = false;
            setSelectTime(1.5f);
            lesson().gotoGroup(GotoGroupKey1);
        } else if (phaseTime >= 3) {
            // The squared time makes the rise speed up: at phaseTime 4 the factor is 0.125 and the
            // height 62.5, at 5 it is 0.5 and 250. The full 500 is reached at about 5.83, and the
            // clamp holds it there until 6.
            const float t = (phaseTime - 3) * (phaseTime - 3) * 0.125f;
            node().setLocalPosition(lerp(Vec3(0, 0, 0), Vec3(0, 500, 0), clamp01(t)));
        }
    }
}

void c000300036_UFO::EndGame() {
    gamePhase = 1;
    if (const Ref<VRControl> control = VRControl::instance()) switchNode(control->GameTargetCursor, false);
}

// Handles a shot at fighter i, counted from 0 in ufoFighterList. An index outside the list is
// logged and scores nothing.
void c000300036_UFO::OnClickUFO(int i) {
    if (i < 0 || i >= ufoFighterList.size()) {
        logWarning("c000300036_UFO: no fighter {0}", i);
        return;
    }
    targetObject = ufoFighterList[i];
    // Runs as its own coroutine, so the explosion, the burst and the score follow at once while
    // the beam is still showing.
    run(LaserShot(targetObject));
    playFound(audioObject1, arm, "폭파음");
    Ref<Particles> burst;
    if (!effectList.empty()) {
        burst = effectList[effPoolCount % effectList.size()];
        if (burst) {
            burst->node().setPosition(targetObject->position());
            burst->play();
        }
        // Cycles through 0 to 3, so at most four bursts are used and the fifth hit takes the first
        // one again. With a shorter list the modulo wraps earlier: two effects alternate 0, 1, 0,
        // 1.
        effPoolCount = effPoolCount >= 3 ? 0 : effPoolCount + 1;
    }
    if (const Ref<c000300036_UFO_Fighter> fighter = targetObject->get<c000300036_UFO_Fighter>())
        fighter->OnDamage(burst);
    lesson().AddMissionScore(30);
    hitScore += 1;
    // The sixth hit ends the battle, which makes 180 points for all six.
    if (hitScore >= hitScoreLimit) {
        enableFighters(false);
        EndGame();
    }
}

// Turns the beam to where the target is at the moment of the shot and shows it for 0.3 seconds; it
// does not follow the target.
Routine c000300036_UFO::LaserShot(Ref<Node> target) {
    Laser->lookAt(target->position());
    playFound(audioObject2, arm, "Beem");
    if (laserPS) laserPS->play();
    co_await seconds(0.3f);
    if (laserPS) laserPS->stop();
}

// Chapter 2_1: the reactors and the information board.

void c000300036_SceneFrame_EG01_2_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    // The growth from zero is scheduled ahead of ShowObject(), so the robot is not first seen at
    // full size.
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.5f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "EG01_2_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("EG01_2-1-1_이곳이"));
    uc->Wait(0.5f);
    uc->ShowObject(NuclearReactor1);
    uc->ShowUI(Ref<UiPanel>(PopInfo01));
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans2, 0.5f);
    uc->AudioPlay(true, false, AudioObject1, clip("EG01_2-1-2_소형"));
    uc->Wait(1.8f);
    uc->HideObject(NuclearReactor1);
    uc->HideUI(Ref<UiPanel>(PopInfo01));
    uc->__ScheduleGroup("step02");
    uc->LerpTransform(false, FutureRobot, QuizTrans2, OrgTrans, 0.5f);
    uc->AnimationTrigger(false, FutureRobot, "EG01_2_1_3");
    uc->AudioPlay(true, false, FutureRobot, clip("EG01_2-1-3_요"));
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans3, 0.7f);
    uc->ShowUI(Ref<UiGamePanel>(NuclearReactorInfo));
    uc->ReOrder1(Ref<UiGamePanel>(NuclearReactorInfo));
    // The script waits here while the player uses the information board; step03 then takes the
    // board away.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->HideUI(Ref<UiGamePanel>(NuclearReactorInfo));
    uc->Wait(0.5f);
    uc->LerpTransform(false, FutureRobot, QuizTrans3, QuizTrans, 0.4f);
    uc->ShowMissionUI(1);
    uc->ShowUI(Ref<UiPanel>(PopInfo02));
    uc->ShowObject(MicroNuclearReactor2);
    uc->AnimationTrigger(false, FutureRobot, "EG01_2_2_1");
    uc->AudioPlay(true, false, FutureRobot, clip("EG01_2-2-1_이 프로젝트는"));
    uc->__ScheduleGroup("step04");
    uc->Wait(1);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::EG01_Chapter2_2));
}

// Chapter 2_2: the chain reaction and an O/X quiz.

void c000300036_SceneFrame_EG01_2_2::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(2);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->AudioPlay(true, false, AudioObject1, clip("EG01_2-2-2_핵 연료"));
    uc->ShowGameTargetCursor();
    uc->AudioPlay(true, false, AudioObject1, clip("EG01_2-2-3_타겟으로"));
    uc->__ScheduleGroup("step01_1");
    // Calls Uranium's InitOrder(), which starts the game. The pause after it lasts until
    // AllClear() jumps to the group in GotoGroupKey, three seconds after the game has stopped.
    uc->UnitOrder_Init(Ref<IUnitOrder>(Uranium));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->HideGameTargetCursor();
    uc->__ScheduleGroup("step03");
    uc->ShowObject(GameClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(2);
    uc->HideObject(GameClear);
    // Uranium is a component, so its node is what gets hidden. The test avoids dereferencing an
    // empty Ref and passes an empty node instead.
    uc->HideObject(Uranium ? Ref<Node>(&Uranium->node()) : Ref<Node>());
    // The inherited helper schedules the rest of the chapter. It receives the two remaining group
    // names and the next scene, which is why no __ChangeScene() follows here.
    ScheduleOXQuizEnd(OrgTrans, QuizTrans, QuizBGM, Ref<UiGamePanel>(Quiz), QClear, "step04", "step05",
                      scene(EScene::EG01_Chapter3_1));
}

// Chapter 3_1: the overheating alarm.

void c000300036_SceneFrame_EG01_3_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(0);
    uc->LerpTransform(true, FutureRobot, OrgTrans, QuizTrans, 0.1f);
    uc->ShowObject(FutureRobot);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->AudioPlay(false, false, AudioObject1, clip("경고음"));
    uc->Wait(0.3f);
    uc->AnimationTrigger(false, FutureRobot, "Future_Emergency");
    uc->Wait(2.2f);
    uc->ShowMissionUI(3);
    uc->AudioPlay(true, false, AudioObject1, clip("EG01_3-1-1_위험합니다"));
    uc->AnimationTrigger(false, FutureRobot, "EG01_3_1_2");
    uc->AudioPlay(true, false, AudioObject1, clip("EG01_3-1-2_온 도 급상승"));
    uc->ShowUI(Ref<UiPanel>(Coll_Info));
    uc->Wait(0.5f);
    uc->AudioPlay(true, false, AudioObject1, clip("EG01_3-1-4_냉각"));
    uc->AnimationTrigger(false, FutureRobot, "EG01_3_1_3");
    uc->AudioPlay(true, false, FutureRobot, clip("3-1-3"));
    uc->Wait(1);
    uc->__ScheduleGroup("step02");
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::EG01_Chapter3_2));
}

// Chapter 3_2: the heat pipe.

void c000300036_SceneFrame_EG01_3_2::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(3);
    uc->ShowObject(PipeSet ? Ref<Node>(&PipeSet->node()) : Ref<Node>());
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->AudioPlay(false, false, AudioObject1, clip("EG01_3-1-5_원자로에"));
    uc->UnitOrder_Init(Ref<IUnitOrder>(PipeSet));
    // The pipe set has the player from here; step02 tells of the result, so it must not be reached
    // before the pipes are done.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("EG01_3-1-9_히트파이프가"));
    uc->ShowObject(MClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->ShowMissionUINoSound(0);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::EG01_Chapter3_3));
}

// Chapter 3_3: the cooled reactor and a quiz.

void c000300036_SceneFrame_EG01_3_3::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(0);
    uc->LerpTransform(true, FutureRobot, OrgTrans, QuizTrans, 0.1f);
    uc->ShowObject(FutureRobot);
    uc->FadeIn(true);
    uc->Wait(0.2f);
    uc->__ScheduleGroup("step01");
    uc->ShowUI(Ref<UiPanel>(Cool_Info));
    uc->AudioPlay(true, false, AudioObject1, clip("EG01_3-1-10_원자로의"));
    uc->Wait(1);
    uc->AnimationTrigger(false, FutureRobot, "EG01_3_2_1");
    uc->AudioPlay(true, false, FutureRobot, clip("EG01_3-2-1_휴 잘했어"));
    uc->HideUI(Ref<UiPanel>(Cool_Info));
    uc->HideObject(Micro_Nuclear);
    uc->__ScheduleGroup("step02");
    uc->LerpTransform(false, FutureRobot, QuizTrans, OrgTrans, 0.4f);
    uc->Wait(0.5f);
    // The main music is faded out before the quiz music comes in, so that the two do not play over
    // each other.
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    ScheduleQuizTimeEnd(OrgTrans, QuizTrans, Ref<UiGamePanel>(Quiz), 0.5f, "step03", scene(EScene::EG01_Chapter4_1));
}

// Chapter 4_1: the nuclear battery and the underwater drone.

void c000300036_SceneFrame_EG01_4_1::ScenarioData() {
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(WaterBGM);
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->AudioPlay(false, false, AudioObject1, clip("팝업"));
    uc->LerpScale(false, NuclearBattery, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(NuclearBattery);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.4f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "EG01_3_3_1");
    uc->AudioPlay(true, false, FutureRobot, clip("EG01_3-3-1_자 이건"));
    uc->Wait(1);
    uc->AnimationTrigger(false, FutureRobot, "EG01_3_3_2");
    uc->LerpScale(false, NuclearBattery, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->Wait(0.7f);
    uc->AudioPlay(true, false, FutureRobot, clip("EG01_3-3-2_왼"));
    uc->ShowObject(NuclearBattery);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.4f);
    uc->HideObject(FutureRobot);
    uc->__ScheduleGroup("step02");
    uc->ShowUI(Ref<UiPanel>(WaterDroneButton1));
    uc->AudioPlay(false, false, AudioObject1, clip("EG01_3-3-4_원자력"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->HideUI(Ref<UiPanel>(WaterDroneButton1));
    uc->UnitOrder_Init(Ref<IUnitOrder>(Aquarium));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->ShowUI(Ref<UiPanel>(WaterDroneButton2));
    uc->AudioPlay(false, false, AudioObject1, clip("EG01_3-3-6_수중"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->HideUI(Ref<UiPanel>(WaterDroneButton2));
    uc->Wait(0.5f);
    // The second order to the same component: InitOrder() ran the robot, and ReOrder1() runs the
    // drone.
    uc->ReOrder1(Ref<IUnitOrder>(Aquarium));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step06");
    uc->Wait(1);
    uc->ShowObject(AlretCurtainPanel);
    uc->Wait(2);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.4f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "Future_Emergency");
    uc->Wait(2);
    uc->AnimationTrigger(false, FutureRobot, "Future_Scene_End");
    uc->AudioPlay(true, false, FutureRobot, clip("EG01_3-3-3_헉 이건"));
    uc->__ScheduleGroup("step07");
    uc->HideObject(AlretCurtainPanel);
    uc->Wait(0.1f);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::EG01_Chapter4_2));
}

// Chapter 4_2: the film, and the suit.

void c000300036_SceneFrame_EG01_4_2::ScenarioData() {
    const Ref<Node> video = VideoObject ? Ref<Node>(&VideoObject->node()) : Ref<Node>();
    uc->PlayMainBGM2(bgmObject1);
    uc->Wait(0.5f);
    // The music makes way for the film and comes back with FadeInMainBGM() once the film panel is
    // hidden.
    uc->FadeOutMainBGM();
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->GotoGroup("step01");
    uc->__ScheduleGroup("step01");
    uc->VideoPlayHideStart(false, false, video, "EG01_4-1_Movie_c000300036.mp4");
    uc->Wait(0.5f);
    uc->ShowUI(Ref<UiPanel>(VideoObject));
    uc->Wait(1.5f);
    uc->LerpTransform(true, FutureRobot, OrgTrans, Quiz2Trans, 0.3f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->Wait(4);
    uc->AnimationTrigger(false, FutureRobot, "EG01_4_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("EG01_4-1-1_아까"));
    uc->Wait(4);
    uc->HideUI(Ref<UiPanel>(VideoObject));
    uc->FadeInMainBGM();
    uc->Wait(1);
    uc->__ScheduleGroup("step02");
    uc->AnimationTrigger(false, FutureRobot, "EG01_4_1_2");
    uc->ShowMissionUI(4);
    // The suit is only on view from here. Its start() leaves scanner and button off, and
    // UnitOrder_Init() further down makes it selectable after the robot has left.
    uc->ShowObject(Suit ? Ref<Node>(&Suit->node()) : Ref<Node>());
    uc->ShowUI(Ref<UiPanel>(SuitInfo));
    uc->AudioPlay(true, false, FutureRobot, clip("EG01_4-1-2_외계인과맞설"));
    uc->Wait(0.5f);
    uc->ShowObject(Emergency);
    uc->AnimationTrigger(false, FutureRobot, "Future_Emergency");
    uc->Wait(2);
    uc->AnimationTrigger(false, FutureRobot, "EG01_4_1_3");
    uc->AudioPlay(true, false, FutureRobot, clip("EG01_4-1-3_이런 적들의"));
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->HideObject(Emergency);
    uc->UnitOrder_Init(Ref<IUnitOrder>(Suit));
    uc->AudioPlay(true, false, AudioObject1, clip("EG01_4-1-4_슈트를"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(1);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::EG01_Chapter4_3));
}

// Chapter 4_3: the suit's flight, the UFO battle and a quiz.

void c000300036_SceneFrame_EG01_4_3::ScenarioData() {
    const Ref<Node> glass = SuitGlass ? Ref<Node>(&SuitGlass->node()) : Ref<Node>();
    uc->PlayMainBGM2(bgmObject1);
    uc->HideMissionUI();
    uc->ShowObject(glass);
    uc->FadeIn(true);
    uc->__ScheduleGroup("step01");
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("EG01_4-2-1_슈트장착"));
    uc->AudioPlay(true, false, AudioObject1, clip("EG01_4-2-2_비 행 버튼을"));
    uc->ShowUI(Ref<UiPanel>(flyBtn));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step01_1");
    uc->HideUI(Ref<UiPanel>(flyBtn));
    uc->FadeOut(true);
    uc->HideObject(glass);
    uc->ShowMissionUINoSound(4);
    // The surroundings are exchanged between FadeOut() and FadeIn(), so the player does not see
    // the change.
    uc->ChangeMaterial(false, SphereL, material("Sphere_EG01_4_3_2_L"));
    uc->ChangeMaterial(false, SphereR, material("Sphere_EG01_4_3_2_R"));
    // Shown well before UnitOrder_Init(), because the UFO's start() has to run first: it fills the
    // fighter list that Opening() needs and sets gameStartFlag to false, which would halt a battle
    // already begun.
    uc->ShowObject(UFOset ? Ref<Node>(&UFOset->node()) : Ref<Node>());
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(GameBGM);
    uc->Wait(0.5f);
    uc->FadeIn(true);
    uc->Wait(0.5f);
    uc->__ScheduleGroup("step02");
    uc->UnitOrder_Init(Ref<IUnitOrder>(UFOset));
    // Held until the UFO has flown off, not just until the last hit: the jump comes from the end
    // of phase 1 in c000300036_UFO::update().
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->AudioPlay(true, false, AudioObject1, clip("EG01_4-2-4_모든 적을"));
    uc->ShowObject(MClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(2);
    uc->HideObject(MClear);
    uc->FadeOutSubBGM(GameBGM);
    uc->ShowMissionUINoSound(0);
    uc->__ScheduleGroup("step04");
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "EG01_4_3_1");
    uc->AudioPlay(true, false, FutureRobot, clip("EG01_4-3-1_요 원이"));
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->AnimationTrigger(false, FutureRobot, "Future_Quiz_Go");
    uc->Wait(2);
    uc->AudioPlay(true, false, FutureRobot, clip("자 이제 퀴즈"));
    uc->Wait(1);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->LerpTransform(true, FutureRobot, OrgTrans, QuizTrans, 0.6f);
    // This chapter schedules its quiz and its ending itself instead of using a helper, so the quiz
    // has to lead to step05 for the lesson to reach chapter 5_1.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::EG01_Chapter5_1));
}

}  // namespace vq::app::c000300036
