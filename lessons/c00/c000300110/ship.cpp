/*
 * Gives the lesson's scenes their shared screen and exit helpers, their small moving parts and the
 * answers to what the pupil picks. A pick arrives in a `Func_Enter`, which usually looks up the
 * manager of the present scene and hands the step to it; a manager that is not in the scene comes
 * back empty and the step is skipped. The button manager sits between the screen buttons and the
 * ship and deck managers, turning pages of the boards before it moves the event on. Its jacket
 * flag and game state are static, so they carry over from one scene load to the next. The motion
 * parts run by themselves as tweens or endless routines.
 */
#include "lessons/c00/c000300110/ship.h"

#include "common/ar/runtime_controllers.h"
#include "lessons/c00/c000300110/scenario.h"

namespace vq::app::c000300110 {

// --- Screen groups ---

Ref<Node> groupNode(int which) {
    // Without a canvas, or for an index outside the list, the result is an empty reference, so
    // callers must test it before use.
    const Ref<Frax_CanvasController> canvas = Frax_CanvasController::Inn();
    if (!canvas || !canvas->group_UI.hasIndex(which)) return {};
    return canvas->group_UI[which];
}

void groups(const List<int>& which, bool on) {
    for (const int each : which)
        if (const Ref<Node> found = groupNode(each)) found->setActive(on);
}

void group(Group which, bool on) { groups({int(which)}, on); }

void fade(Group which, float alpha, float seconds, Callback<> after) {
    const Ref<Node> found = groupNode(int(which));
    // With no group to fade, `after` is called at once, so a sequence chained on the fade still
    // goes on.
    if (!found) return after ? after() : void();
    // A fade to clear leaves an inactive group as it is.
    if (alpha != 0) found->show();
    tween::fade(found->get<Image>(), alpha, seconds).onComplete(after);
}

Ref<Frax_Manager_Program> program() { return Frax_Manager_Program::Inn(); }

bool viewerPlay() {
    const Ref<Frax_Manager_Program> manager = program();
    return manager && manager->playStyle == Playstyle::Calder;
}

void exitRule() { Frax_Manager_Program::ExitRule("#00.Index 1", false); }

// --- Motion ---

void Shake::start() {
    if (!shakeTarget) {
        if (const Ref<Camera> camera = Camera::main()) shakeTarget = camera->node();
    }
    // Splits the shake into a full part and a dying part: 2 s at a `fadeTiming` of 0.7 leaves 0.6
    // s to die away and 1.4 s at full strength.
    remainderTime = (1 - fadeTiming) * shake_Time;
    real_Shake_Time = shake_Time - remainderTime;
}

void Shake::ShakeStart(float _shakeTime, Vec3 _strenth, bool _isForce) {
    // A call may come before `start` has run, so the camera is looked up here when no target is
    // set.
    if (!shakeTarget) start();
    if (!shakeTarget) return;
    strenth = _strenth;
    shake_Time = _shakeTime;
    remainderTime = (1 - fadeTiming) * shake_Time;
    real_Shake_Time = shake_Time - remainderTime;
    // `_isForce` only adds this log line; the shake is the same either way.
    if (_isForce) logInfo("Now scene:  {0}", Scenes::activeName());
    Device::vibrate();
    const Ref<Node> target = shakeTarget;
    // The second shake starts when the first completes and takes its place in `shaker`, so
    // `ShakeEnd` reaches whichever part is running. The tilt below is a separate tween that
    // `ShakeEnd` does not touch.
    shaker = tween::shake(target, strenth, real_Shake_Time, vibrato, 0, false)
                 .onComplete({this, [this, target] {
                                  shaker = tween::shake(target, strenth, remainderTime, remainderVibrato, 0, true);
                              }});
    tween::rotate(target, tilt, 1);
}

Routine Manger_Event::Next_Pase(float waitTime) {
    co_await seconds(waitTime);
    ++nowPase;
}

Routine Manger_Event::QuekeWait(float time) {
    co_await seconds(time);
    if (const Ref<Shake> shake = node().get<Shake>()) shake->ShakeStart(1, Vec3(0.01f, 0, 0), false);
    co_await seconds(1);
    co_await seconds(5);
}

void Add::Func_StartYoYo() {
    logInfo("요요시작");
    if (!target || !yoyogab) return;
    // The height of `yoyogab` is read once, here; moving it later does not change the bob.
    tween::moveY(target, yoyogab->position().y, duration).loops(-1, Loop::Yoyo);
}

// Works on every tween of `target`, not just the bob, so another motion on the same node is
// restarted with it.
void Add::Func_ReStartYoYo() {
    if (!target) return;
    for (const Tween& each : tween::of(target)) {
        each.restart();
        each.play();
    }
}

void Add::Func_StopYoYo() {
    if (!target) return;
    for (const Tween& each : tween::of(target)) each.pause();
}

void Frax_StopYoYo::onTriggerEnter(Ref<Collider> other) {
    // The `Add` is looked for on the entering collider's own node, while what it pauses are the
    // tweens of its `target`, which may be another node.
    const Ref<Add> bob = other->node().get<Add>();
    if (!bob) return logInfo("{0} has no bobbing to stop", other->node().name());
    bob->Func_StopYoYo();
}

Routine Frax_RotateObj::spin() {
    for (;;) {
        // The angle keeps growing (90, 180, 270, 360, 450) and is not wrapped. At the default 4 s
        // a quarter, a full turn takes 16 s.
        _a += 90;
        co_await tween::rotate(node(), Vec3(0, _a, 0), duration);
    }
}

void Frax_Test::Func_BtnDown() {
    // Only the press is blocked while `isOverCheck` is set; a release still gets through, so a
    // walk under way can be ended.
    if (isOverCheck) return;
    isClick = true;
    if (mySource) mySource->play();
}

void Frax_Test::Func_BtnUp() {
    isClick = false;
    if (mySource) mySource->stop();
}

void Frax_Test::update() {
    if (!isClick || !playerCamera) return;
    Vec3 ahead = playerCamera->forward();
    ahead.y = 0;
    // Looking straight up or down leaves no level direction to normalize, so the player stands
    // still for that frame.
    if (ahead.length() < 1e-4f) return;
    // The walk is along the deck in the world, whichever way the player itself was turned.
    node().setPosition(node().position() + ahead.normalized() * speed * Time::delta());
}

Routine Frax_TimeBar::count() {
    for (;;) {
        // The first count comes at once, so count k falls k - 1 seconds after the start: k = 2
        // reddens segment 0 at 1 s, k = 10 segment 4 at 9 s, and k = 12 sends the deck its event
        // at 11 s. Later counts match nothing.
        timer += 1;
        const int k = int(timer);
        if (k % 2 == 0 && k >= 2 && k <= 10) {
            logInfo("{0}", k / 2);
            if (temeBar.hasIndex(k / 2 - 1) && temeBar[k / 2 - 1]) temeBar[k / 2 - 1]->color = Color(1, 0, 0, 1);
            warn();
        } else if (k == 12) {
            logInfo("6");
            if (const Ref<Frax_ExteriorManager> deck = Frax_ExteriorManager::Inn()) deck->SetEvent(10);
            warn();
        }
        co_await seconds(1);
        once = false;
    }
}

// Sounds at most once per count; `count` clears `once` after each second's wait.
void Frax_TimeBar::warn() {
    if (once) return;
    effect(17);
    once = true;
}

Routine Frax_Blink::blink() {
    // The `max` keeps the modulus from being zero when the list is empty.
    for (int i = 0;; i = (i + 1) % std::max(1, int(pictures.size()))) {
        for (int j = 0; j < pictures.size(); ++j)
            if (pictures[j]) pictures[j]->setActive(j == i);
        co_await seconds(interval);
    }
}

void Frax_MriMove::Func_Move() {
    if (MovePath.empty() || !MovePath.first()) return;
    tween::jump(node(), MovePath.first()->position(), _jumpPower, 1, _duration);
}

void Frax_MriMove::Func_resetMari() {
    // A jump still running would go on moving the node after it was put back, so it is killed
    // first.
    tween::kill(node());
    node().setPosition(myTr);
}

// --- The button manager ---

void Frax_BtnManager::restart(bool again) {
    if (Player) Player->destroy();
    *gameState = again ? GameState::ReStart : GameState::Start;
    // Being static, the flag outlives the scene load and must be cleared here, or the deck would
    // still read the jacket as buckled.
    LifeJaketEquipTriger = false;
    if (const Ref<Frax_Manager_Program> manager = program())
        manager->Load_Scene(isVR || viewerPlay() ? "Ship_Main_test_vr" : "Ship_Main");
}

void Frax_BtnManager::Func_Restart() { restart(true); }
void Frax_BtnManager::Func_EnsReStart() { restart(false); }

void Frax_BtnManager::Func_BtnFree() {
    narrate(24);
    effect(12);
    if (const Ref<Node> board = groupNode(int(Group::SwimmingBoard))) {
        board->child(0)->hide();
        board->child(2)->show();
    }
}

void Frax_BtnManager::Func_BtnSuv() {
    narrate(39);
    effect(4, true);
    if (const Ref<Node> board = groupNode(int(Group::SwimmingBoard))) {
        board->child(0)->hide();
        board->child(3)->show();
    }
}

// 0 closes page 3, the one `Func_BtnSuv` opens, and 1 closes page 2, the one `Func_BtnFree` opens.
// Other values only stop the sounds.
void Frax_BtnManager::Func_BtnFinish(int setNum) {
    stopSounds();
    if (setNum != 0 && setNum != 1) return;
    effect(10, true);
    effect(4, true);
    if (const Ref<Node> board = groupNode(int(Group::SwimmingBoard))) board->child(setNum == 0 ? 3 : 2)->hide();
    // The number is raised before it is passed: at `nowPass` 5 the deck runs event 6 and stays at
    // 6.
    if (const Ref<Frax_ExteriorManager> deck = Frax_ExteriorManager::Inn()) deck->SetEvent(++deck->nowPass);
}

void Frax_BtnManager::Func_BtnKifeJaketEquip() {
    effect(4);
    groups({int(Group::MyCondition), 9, 10}, true);
    if (const Ref<Frax_ShipManager> ship = Frax_ShipManager::Inn()) {
        run(ship->Func_ShipShake());
        if (ship->LIfeJaket) ship->LIfeJaket->hide();
    }
}

// 0 goes on to the jump, 1 to the first page of the swimming board. Both need the end popup;
// without it only the sounds are stopped.
void Frax_BtnManager::Func_Continue(int ContinueNu) {
    const Ref<Node> end = groupNode(int(Group::EndPopup));
    if (ContinueNu == 0 && end) {
        end->child(0)->hide();
        fade(Group::Fade, 0, 1.5f);
        if (const Ref<Frax_ExteriorManager> deck = Frax_ExteriorManager::Inn()) deck->Func_JumpSea();
    } else if (ContinueNu == 1 && end) {
        end->child(2)->hide();
        fade(Group::Fade, 0, 1.5f);
        if (const Ref<Node> board = groupNode(int(Group::SwimmingBoard))) board->child(0)->show();
    }
    stopSounds();
}

void Frax_BtnManager::Func_Exit() {
    if (Player) Player->destroy();
    LifeJaketEquipTriger = false;
    if (const Ref<CalderController> calder = CalderController::Instance()) calder->SetVR(false);
    Scenes::load("#00.Index 1");
}

// --- What the pupil picks ---

void Interact_BtnSwimming::Func_Enter() {
    if (const Ref<Frax_ExteriorManager> deck = Frax_ExteriorManager::Inn()) deck->Func_JumpSea();
}

void Interact_LastBtn::Func_Enter() {
    logInfo("종료버튼");
    exitRule();
}

void Interact_LifeJaketBeokeul::Func_Enter() {
    if (const Ref<Camera> camera = Camera::main())
        if (const Ref<Frax_LookObject> look = camera->node().get<Frax_LookObject>()) look->isLook = true;
    const Ref<LifeJaketManager> jacket =
        node().parent() ? node().parent()->get<LifeJaketManager>() : Ref<LifeJaketManager>();
    // `NextPass` raises its step number on each call, so a pick during an animation is ignored to
    // keep it from skipping ahead.
    if (jacket && jacket->animationDone()) jacket->NextPass();
}

void Interact_LifePreserver::Func_Enter() {
    // Switched off first, so that a second pick cannot advance the deck twice.
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(false);
    if (const Ref<Frax_ExteriorManager> deck = Frax_ExteriorManager::Inn()) deck->Next_Pase();
}

void Interact_ModeBtn::Func_Enter() {
    const Ref<Manager_Intro> intro = Manager_Intro::Inn();
    if (!intro) return;
    Type == BtnType::Gyro ? intro->Func_GyroBtn() : intro->Func_JoysticBtn();
}

void Interact_SafeBtn::Func_Enter() {
    effect(4, true);
    struct Change {
        int hide, show, bgHide, bgShow;
    };
    // One row for each `BtnType`, in the enum's order. The first pair are children of
    // `SafetyGuid`, the second entries of the intro's `BG`, where page p goes with picture p + 3.
    // Type A turns page 0 to 1 and picture 3 to 4; E closes page 2, opens none (-1) and shows
    // picture 6. `BG` therefore needs at least seven entries.
    static constexpr Change changes[] = {{0, 1, 3, 4}, {1, 2, 4, 5}, {1, 0, 4, 3}, {2, 1, 5, 4}, {2, -1, 5, 6}};
    const Change& change = changes[int(Type)];
    SafetyGuid->child(change.hide)->hide();
    if (change.show >= 0) SafetyGuid->child(change.show)->show();
    if (const Ref<Manager_Intro> intro = Manager_Intro::Inn()) {
        intro->BG[change.bgHide]->hide();
        intro->BG[change.bgShow]->show();
    }
}

void Interact_StartOffUI::Func_Enter() {
    if (const Ref<Frax_IntroCamera> approach = findComponent<Frax_IntroCamera>()) approach->Func_Btn_Place_0();
}

void Intract_LifeJaketAccebt::Func_Enter() {
    if (const Ref<Frax_ShipManager> ship = Frax_ShipManager::Inn()) ship->Func_GlowLifejaketCub();
}

void Intract_LifeJaketAccebt1::Func_Enter() {
    if (const Ref<Frax_BtnManager> buttons = Frax_BtnManager::Inn()) buttons->Func_BtnKifeJaketEquip();
}

void Intract_VR_UIBtn::Func_Enter() {
    const Ref<Frax_ExteriorManager> deck = Frax_ExteriorManager::Inn();
    const Ref<Frax_BtnManager> buttons = Frax_BtnManager::Inn();
    // `continuNum` matters only to cases 0 and 6. Cases 1 and 4 load the same scene but leave a
    // different game state for it.
    switch (btnNum) {
        case 0:
            if (deck) deck->Func_Continue_VR(continuNum);
            break;
        case 1:
            if (buttons) buttons->Func_Restart();
            break;
        case 2:
            if (deck) deck->Func_BtnFree_VR();
            break;
        case 3:
            if (deck) deck->Func_BtnSuv_VR();
            break;
        case 4:
            if (buttons) buttons->Func_EnsReStart();
            break;
        case 5:
            if (buttons) buttons->Func_Exit();
            break;
        case 6:
            if (deck) deck->Func_BtnFinish_VR(continuNum);
            break;
        default: break;
    }
}

void Interact_Offui::Func_Enter() {
    if (gpTest) gpTest->isOverCheck = false;
    if (node().parent()) node().parent()->hide();
    groups({int(Group::MyCondition), int(Group::JoyStick), 9, 10}, true);
    // 1 and 2 are passed on as the number of the move; any other value, such as the default 0,
    // leaves the player in place.
    if (vRSwitch == 1 || vRSwitch == 2)
        if (const Ref<Frax_ShipManager> ship = Frax_ShipManager::Inn()) ship->Func_MoveTest(vRSwitch);
}

}  // namespace vq::app::c000300110
