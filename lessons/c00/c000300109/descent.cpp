/*
 * Runs a building-escape lesson as a chain of coroutines: each step gives its cue, waits, then
 * arms a click or polls a touch, and that input starts the next step with run(). In VR, clicks
 * take the place of the tablet's drag loops, so several steps have two branches that meet again at
 * the same successor. The steps share the flags IsConnectRing, IsConnectPad, IsConnectTight and
 * IsSuccess, which end the drag loops and choose how the jump turns out. The UI manager's button
 * handlers start the chain, resume it after an alert, or send the pupil back to an earlier step
 * with the flags it needs cleared.
 */
#include "lessons/c00/c000300109/scenario.h"

namespace vq::app::c000300109 {

namespace {
const Vec3 devicePoint{-71.672f, 4.6f, 37.699f};

Ref<WaningMachineUI_Manager> screens() { return WaningMachineUI_Manager::Instance(); }
Ref<WaningMachine_Sprite_Manager> arrows() { return WaningMachine_Sprite_Manager::Instance(); }

// A node without a Highlight is left as it is, but the node itself must exist.
void setHighlightOn(Ref<Node> object, bool on) {
    if (const Ref<Highlight> found = object->get<Highlight>()) found->setEnabled(on);
}

/// Degrees by which the viewer's eyes look aside from the body's forward, about its up axis.
float eyesHeading() {
    const Vec3 ahead = Stereo::headRotation() * Vec3(0, 0, 1);
    // Taking x before z makes straight ahead 0 and a look toward +x positive: ahead = (1, 0, 0)
    // gives atan2(1, 0) = 1.5708, times 57.29578 = 90 degrees. The y part is left out, so a nod
    // does not change the heading.
    return std::atan2(ahead.x, ahead.z) * 57.29578f;
}

/// Turns the alerts, which stand before the body, about its up axis until they stand `heading` degrees aside.
void turnAlertsTo(float heading) {
    // The parent of JumpingAlert is what moves, so everything placed under it turns along with
    // that alert.
    const Ref<Node> alerts = screens()->JumpingAlert->parent();
    // Only the difference from the present angle is applied, so calls do not add up: from 30 to 90
    // turns by 60, and a second call with 90 turns by 0. A stored angle that is off by a whole 360
    // gives the same rotation.
    const float turn = heading - alerts->localEuler().y;
    alerts->setLocalPosition(Quat::euler(0, turn, 0) * alerts->localPosition());
    alerts->setLocalEuler(Vec3(0, heading, 0));
}

// The points keep the order of the children, so the order in the scene is the order in which a
// path visits them.
List<Vec3> childPositions(Ref<Node> root) {
    List<Vec3> points;
    for (const Ref<Node>& child : root->children()) points.add(child->position());
    return points;
}
}  // namespace

// Both ends of the two cables stay out of sight until cables(true) brings them back in
// SupportFixture_Click2.
void WaningMachine_Manager::Init() {
    for (int i = 0; i < 2; ++i) {
        CableStart[i]->hide();
        CableEnd[i]->hide();
    }
    ChildHologram->hide();
}

void WaningMachine_Manager::highlightCovers(bool on) { setHighlightOn(box("Covers"), on); }
void WaningMachine_Manager::highlightSupport(bool on) { setHighlightOn(SupportFixture, on); }

void WaningMachine_Manager::cables(bool on) {
    for (int i = 0; i < 2; ++i) {
        CableStart[i]->setActive(on);
        CableEnd[i]->setActive(on);
    }
}

Routine WaningMachine_Manager::Start_WaningMachine() {
    WaningMachineCollider->show();
    // The one-second turn runs on its own while the arrow is already being shown and armed.
    tween::rotateLocal(friendOf(), Vec3(0, 90, 0), 1);
    arrows()->StubbornnessArrow->show();
    screens()->StubbornnessAlert->hide();
    run(StubbornnessArrow_Tick());
    co_return;
}

// Only arms the arrow and returns; the rest happens in the click handler. In VR the body is then
// carried along the friend's path, while on a tablet the pupil gets the MoveTouch control and
// walks.
Routine WaningMachine_Manager::StubbornnessArrow_Tick() {
    whenClicked(*this, arrows()->StubbornnessArrow, [] {
        arrows()->StubbornnessArrow->hide();
        Sound_Manager::In()->BGM("02", 0);
        const Ref<Elevator_Manager> elevator = Elevator_Manager::Instance();
        for (const Ref<Node>& each : {elevator->After4F, elevator->AfterHelp, elevator->AfterNumber})
            setHighlightOn(each, false);
        if (inVR()) {
            screens()->PlayerVRModeMove();
        } else {
            screens()->MoveTouch->show();
        }
    });
    co_return;
}

// Ends the free walk and brings the pupil to the device. Counted from the start, the friend turns
// at 3 s, the walking sound stops at 4 s, the 4.5 s move ends, and the instruction appears at 5 s,
// once the pupil stands still.
Routine WaningMachine_Manager::MoveStubbornness() {
    WaningMachineCollider->hide();
    Escalator_Manager::Instance()->node().hide();
    Sound_Manager::In()->BGM_Stop();
    screens()->MoveTouch->hide();
    // The ten-second path from PlayerVRModeMove may still be running; without this, two tweens
    // would pull the body to different places.
    tween::kill(player());
    tween::moveLocal(player(), devicePoint, 4.5f);
    friendOf()->setPosition(Vec3(-71.915f, 5.305f, 39.395f));
    co_await seconds(3);
    friendPlays("Idle");
    tween::rotateLocal(friendOf(), Vec3(0, 180, 0), 1);
    const Ref<Node> canvas = &Canvas_Manager::Instance()->node();
    // A world-space lesson canvas turns about to face the pupil, who now looks the other way; one that follows the
    // camera already faces it.
    if (const Ref<Canvas> surface = canvas->get<Canvas>(); inVR() && surface && surface->mode() == CanvasMode::World) {
        const Vec3 at = canvas->localPosition();
        const Vec3 angles = canvas->localEuler();
        // Negating z puts the canvas on the opposite side of its parent's origin at the same
        // height: z = 2 becomes -2. The yaw of 180 then turns it round to match.
        canvas->setLocalPosition(Vec3(at.x, at.y, -at.z));
        canvas->setLocalEuler(Vec3(angles.x, 180, angles.z));
    }
    co_await seconds(1);
    Sound_Manager::In()->WalkingStop();
    co_await seconds(1);
    infoLine("완강기를 이용해 건물 밖으로 탈출하세요.");
    play("04-02-24");
    co_await seconds(2);
    hideInfoLine();
    run(TouchStubbornness());
}

Routine WaningMachine_Manager::TouchStubbornness() {
    co_await seconds(1);
    highlightCovers(true);
    run(TouchStubbornness_Tick());
}

// In VR only the box is armed. On a tablet the loop watches the touched node each frame: the
// support, taken too early, leads to the warning, and the box leads on with the lesson.
Routine WaningMachine_Manager::TouchStubbornness_Tick() {
    if (inVR()) {
        setBoxCollider(StubbornnessBox, true);
        whenClicked(*this, StubbornnessBox, [this] {
            highlightCovers(false);
            run(StubbornnessBox_Click());
        });
        co_return;
    }
    const Ref<Touch_Manager> touch = Touch_Manager::Instance();
    bool support = false, boxNoted = false;
    for (;;) {
        const Ref<Node> target = touch->Target;
        // Target is null while nothing is touched, and nodes are matched by name, so the names of
        // the support and the box must stay distinct.
        if (target && target->name() == SupportFixture->name()) {
            hideInfoLine();
            highlightSupport(false);
            support = true;
        }
        if (target && target->name() == StubbornnessBox->name()) {
            highlightCovers(false);
            boxNoted = true;
        }
        if (support) {
            run(SupportFixture_Click());
            co_return;
        }
        if (boxNoted) {
            run(StubbornnessBox_Click());
            co_return;
        }
        co_await nextFrame();
    }
}

// The chain stops at this warning and starts no further step; WaningMachineUI_Manager::Continue
// resumes it at StubbornnessBox_Click.
Routine WaningMachine_Manager::SupportFixture_Click() {
    co_await seconds(1);
    screens()->WarningAlert->show();
    play("04-02-25");
}

// Entered either straight from touching the box or through Continue after the warning. That is why
// it fades in and hides WarningAlert even when the warning was never shown.
Routine WaningMachine_Manager::StubbornnessBox_Click() {
    fadeIn();
    // With the collider off, the box cannot be picked again during the long notice that follows.
    setBoxCollider(StubbornnessBox, false);
    hideInfoLine();
    screens()->WarningAlert->hide();
    co_await seconds(1);
    screens()->Wanning->show();
    play("07-04");
    co_await seconds(11.5f);
    screens()->Wanning->hide();
    co_await seconds(1);
    // The move takes 2 s and the turn 1.5 s, side by side, so the 2 s wait below covers both
    // before the next instruction.
    tween::moveLocal(StubbornnessBox, Vec3(-1.75f, 0.95f, -0.8f), 2);
    tween::rotateLocal(StubbornnessBox, Vec3(-90, 0, 0), 1.5f);
    co_await seconds(2);
    infoLine("상자를 양쪽으로 벌려 완강기를 꺼내세요.");
    play("04-02-26");
    co_await seconds(2);
    hideInfoLine();
    arrows()->OpenStubbornnessBoxArrow->show();
    whenClicked(*this, arrows()->OpenStubbornnessBoxArrow, [this] {
        play("200129-63");
        arrows()->OpenStubbornnessBoxArrow->hide();
        run(StubbornnessBoxArrow_Click());
    });
}

Routine WaningMachine_Manager::StubbornnessBoxArrow_Click() {
    hideInfoLine();
    // The turn lasts as long as the wait after it, so the next arrow appears only once the cover
    // is fully open.
    tween::rotateLocal(box("Covers/Cover_Open"), Vec3(-120, 0, 0), 3);
    co_await seconds(3);
    arrows()->TakeSupportFixtureArrow->show();
    whenClicked(*this, arrows()->TakeSupportFixtureArrow, [this] {
        arrows()->TakeSupportFixtureArrow->hide();
        run(TakeSupportFixtureArrow_Click());
    });
}

// Clears the covers away and makes the support the thing to click. Its collider is switched on
// before the handler is armed.
Routine WaningMachine_Manager::TakeSupportFixtureArrow_Click() {
    setBoxCollider(StubbornnessBox, false);
    box("Covers")->hide();
    co_await seconds(1);
    highlightSupport(true);
    setBoxCollider(SupportFixture, true);
    play("04-02-27");
    infoLine("완강기 고리를 지지대에 연결하세요.");
    co_await seconds(2);
    hideInfoLine();
    whenClicked(*this, SupportFixture, [this] { run(SupportFixture_Click2()); });
}

Routine WaningMachine_Manager::SupportFixture_Click2() {
    highlightSupport(false);
    hideInfoLine();
    co_await seconds(1);
    // This must be stored before the move to DragCamera begins, since Connect_Ring uses it to
    // bring the pupil back.
    tmpPlayerPos = player()->position();
    tween::move(player(), DragCamera->position(), 1);
    // Only a tablet without a gyroscope gets its body turned to the drag view; in the other cases
    // just the position changes.
    if (!Gyroscope::isSupported() && inTabletScene()) tween::rotateTo(player(), DragCamera->rotation(), 1);
    co_await seconds(1);
    StringRing->show();
    StringRing->setLocalPosition(Vec3(0.037f, -0.8f, 0.933f));
    cables(true);
    co_await seconds(1);
    run(SupportFixture_Drag_Tick());
}

// In VR a click on the ring stands for the whole drag. On a tablet the ring follows the touch
// until IsConnectRing is raised elsewhere; this loop only reads the flag. Both ways hide the drag
// plane and go on to Connect_Ring.
Routine WaningMachine_Manager::SupportFixture_Drag_Tick() {
    RingDragPlane->show();
    const Ref<Node> hook = box("String_Ring");
    if (inVR()) {
        whenClicked(*this, hook, [this] {
            RingDragPlane->hide();
            run(Connect_Ring());
        });
        co_return;
    }
    const Ref<Touch_Manager> touch = Touch_Manager::Instance();
    touch->Plane = RingDragPlane;
    while (!IsConnectRing) {
        if (touch->Target && touch->Target->name() == hook->name()) touch->Target->setPosition(touch->TouchPosition);
        // Giving up the frame lets the touch and the flag change between passes; without it the
        // loop would never let anything else run.
        co_await nextFrame();
    }
    RingDragPlane->hide();
    run(Connect_Ring());
}

// Puts the ring on the support, shows the pad, returns the pupil to the place saved before the
// drag, and then offers the arrow that swings the support outward.
Routine WaningMachine_Manager::Connect_Ring() {
    play("200129-64");
    hideInfoLine();
    co_await seconds(0.5f);
    tween::move(player(), tmpPlayerPos, 1);
    DragCamera->hide();
    cables(true);
    box("DescentRing")->setLocalPosition(Vec3(0.175f, 0, 0.2f));
    tween::rotateLocal(box("DescentRing"), Vec3(0, 0, 15), 1);
    pad()->show();
    pad()->setLocalPosition(Vec3(0.395f, 0, -0.25f));
    StringRing->attachTo(SupportFixture->find("Bar Parent/Ring"));
    // These are coordinates under the new parent, so the ring has to be attached first; set
    // earlier, they would be measured from the old one.
    StringRing->setLocalPosition(Vec3(0.025f, 0, -0.065f));
    tween::rotateLocal(StringRing, Vec3(60, -120, 0), 1);
    co_await seconds(0.5f);
    setBoxCollider(SupportFixture, false);
    infoLine("지지대를 바깥으로 향하게 한 후 릴을 아래로 던지세요.");
    play("04-02-28");
    co_await seconds(2);
    hideInfoLine();
    co_await seconds(3);
    arrows()->RotateSupportFixtureArrow->show();
    whenClicked(*this, arrows()->RotateSupportFixtureArrow, [this] {
        arrows()->RotateSupportFixtureArrow->hide();
        run(RotateSupportFixture_Click());
    });
}

Routine WaningMachine_Manager::RotateSupportFixture_Click() {
    tween::rotateLocal(SupportFixture->find("Bar Parent"), Vec3(0, 0, -90), 3);
    co_await seconds(3);
    arrows()->ThrowSupportFixtureArrow->show();
    whenClicked(*this, arrows()->ThrowSupportFixtureArrow, [this] {
        arrows()->ThrowSupportFixtureArrow->hide();
        run(ThrowSupportFixture_Click());
    });
}

// The fall along the path lasts 10 s but only 3 s are waited for. TightPad0 spends 4 s more before
// the pad can be dragged, so dragging begins about 7 s in, with the ring still on its way down.
// DescentRing_Path needs at least two children.
Routine WaningMachine_Manager::ThrowSupportFixture_Click() {
    const Ref<Node> throwPath = node().find("DescentRing_Path");
    tween::path(DescentRing, {throwPath->child(0)->position(), throwPath->child(1)->position()}, 10);
    co_await seconds(3);
    run(TightPad0());
}

// Also the point of return for Continue2CRT, so what follows must work a second time with the pad
// back at its starting place.
Routine WaningMachine_Manager::TightPad0() {
    logInfo("홀로그램 형태의 초등학생 몸 제시");
    co_await seconds(2);
    play("04-02-05-00");
    infoLine("패드를 몸에 끼운 뒤 몸에 맞게 조여 주세요.");
    co_await seconds(2);
    hideInfoLine();
    run(Pad_Drag_Tick());
}

// Fits the pad on the friend. In VR the click itself raises IsConnectPad and snaps the pad into
// place; on a tablet the loop drags the pad until that flag is raised from outside.
Routine WaningMachine_Manager::Pad_Drag_Tick() {
    if (inVR()) {
        setBoxCollider(pad(), true);
        rearm(pad());
        whenClicked(*this, pad(), [this] {
            IsConnectPad = true;
            snapPadOnto(pad(), friendOf());
            setBoxCollider(pad(), false);
            PadDragPlane->hide();
            run(TightPad_Drag_Tick());
            setBoxCollider(friendOf(), false);
        });
        co_return;
    }
    // On a tablet the friend's collider is needed only while the pad is being dragged; it goes off
    // again when the strap step starts.
    setBoxCollider(friendOf(), true);
    PadDragPlane->show();
    const Ref<Touch_Manager> touch = Touch_Manager::Instance();
    touch->Plane = PadDragPlane;
    while (!IsConnectPad) {
        if (touch->Target && touch->Target->name() == pad()->name()) touch->Target->setPosition(touch->TouchPosition);
        co_await nextFrame();
    }
    // The pad on the body is done with; the strap in front of it is the next to take.
    setBoxCollider(pad(), false);
    PadDragPlane->hide();
    run(TightPad_Drag_Tick());
    setBoxCollider(friendOf(), false);
}

// Tightens the strap, by one click in VR or by dragging on a tablet. It ends at the
// WearingComplete screen, whose button starts Handrail. SuccessEscape later reads IsConnectTight
// to choose between the slow descent and the fall.
Routine WaningMachine_Manager::TightPad_Drag_Tick() {
    if (inVR()) {
        if (const Ref<Collider> capsule = strap()->get<Collider>()) capsule->setEnabled(true);
        rearm(strap());
        whenClicked(*this, strap(), [this] {
            IsConnectTight = true;
            strap()->setLocalPosition(Vec3(0, 0.275f, 0));
            // The click has no drag to show the tightening, so the pad is drawn in over a second
            // instead.
            tween::scale(pad(), Vec3(0.8f, 1.35f, 0.37f), 1);
            TightDragPlane->hide();
            screens()->WearingComplete->show();
        });
        co_return;
    }
    TightDragPlane->show();
    const Ref<Touch_Manager> touch = Touch_Manager::Instance();
    touch->Plane = TightDragPlane;
    while (!IsConnectTight) {
        const Ref<Node> target = touch->Target;
        if (target && target->name() == strap()->name()) {
            const Vec3 at = target->position();
            // Only the height follows the touch: a strap at (1, 2, 3) with a touch at y = 1.5 goes
            // to (1, 1.5, 3), so it slides up and down without leaving the body.
            target->setPosition(Vec3(at.x, touch->TouchPosition.y, at.z));
        }
        co_await nextFrame();
    }
    TightDragPlane->hide();
    screens()->WearingComplete->show();
}

// Started by WearingComplete_Btn and again by Comp3CRT, so the same arrow can be offered more than
// once in a scene.
Routine WaningMachine_Manager::Handrail() {
    if (inVR()) {
        player()->setEuler(Vec3(0, 180, 0));
        rearm(arrows()->HandrailArrow);
    }
    play("04-02-30");
    infoLine("난간을 밟고 올라서 뒤돌아 뛰어 내리세요.");
    co_await seconds(2);
    hideInfoLine();
    arrows()->HandrailArrow->show();
    whenClicked(*this, arrows()->HandrailArrow, [this] {
        play("200129-65");
        arrows()->HandrailArrow->hide();
        run(HandrailArrow_Click());
    });
}

Routine WaningMachine_Manager::HandrailArrow_Click() {
    hideInfoLine();
    fadeOut();
    // The second lets the fade out proceed before the pupil is placed at the railing and the
    // friend vanishes; the view comes back once everything is in place.
    co_await seconds(1);
    StringRing->show();
    player()->setLocalPosition(Vec3(-71.52f, 5.966f, 41.56f));
    BodyLine->attachTo(player());
    // After attaching, a zero offset puts the line exactly at the pupil's origin, and it travels
    // with the body from then on.
    BodyLine->setLocalPosition(Vec3());
    BodyLine->show();
    friendOf()->hide();
    fadeIn();
    Game_Manager::Instance()->EnableJoystick();
    if (inTabletScene()) setTracking(false);
    if (!Gyroscope::isSupported()) tween::kill(player());
    tween::rotate(player(), Vec3(0, 180, 0), 1);
    const Ref<Node> camera = &Camera::main()->node();
    tween::kill(camera);
    // Clearing the camera's own rotation makes the view agree with the body, which is turned
    // separately.
    tween::rotateLocal(camera, Vec3(0, 0, 0), 1);
    if (inVR()) tween::rotate(player(), Vec3(0, 0, 0), 1);
    co_await seconds(1);
    infoLine("난간을 밟고 올라서 뒤돌아 뛰어 내리세요.");
    co_await seconds(3);
    hideInfoLine();
    run(JumpReady());
}

// Gives the pupil five lamps of 2 s each, 10 s in all, to press the jump button. IsSuccess must be
// false on entry, or the countdown is skipped and the jump succeeds at once.
Routine WaningMachine_Manager::JumpReady() {
    co_await seconds(1);
    // The pupil in the viewer turned about to the railing's arrow, and the body's turn out from the railing leaves the
    // eyes on the building: the alerts of the jump and after it stand where the eyes are.
    if (inVR()) turnAlertsTo(eyesHeading());
    screens()->JumpingAlert->show();
    play("04-02-32");
    const Ref<Node> lamps = screens()->Counts;
    // A repeated attempt finds lamps still red from the last countdown, so they go back to white
    // first. Counts needs at least five children, each with an Image.
    for (int i = 0; i < 5; ++i) lamps->child(i)->get<Image>()->color = Color(1, 1, 1, 1);
    // The flag is looked at only between lamps: a press at 3 s takes effect at 4 s. A press during
    // the last lamp still counts, because the flag is read again when the outcome is chosen.
    for (int i = 0; i < 5 && !IsSuccess; ++i) {
        lamps->child(i)->get<Image>()->color = Color(1, 0, 0, 1);
        play("warning1");
        co_await seconds(2);
    }
    hideInfoLine();
    screens()->JumpingAlert->hide();
    run(IsSuccess ? SuccessEscape() : FailEscape());
}

// Tips the body back, then takes one of two ways down: a long, even descent if the strap was
// tightened, or a short fall that ends in JumpingFailAlert.
Routine WaningMachine_Manager::SuccessEscape() {
    const Ref<Node> body = player();
    // The pupil faces yaw 0 in VR and 180 on a tablet, so the sign of the tilt changes along with
    // the yaw.
    tween::rotate(body, inVR() ? Vec3(30, 0, 0) : Vec3(-30, 180, 0), 1.3f);
    co_await seconds(2);
    play("200129-66");
    if (IsConnectTight) {
        tween::rotate(body, inVR() ? Vec3(60, 180, 0) : Vec3(-60, 0, 0), 3).loops(1, Loop::Yoyo);
        play("200129-66");
        // The path takes 11 s at an even pace and the wait is 12 s, which leaves a second on the
        // ground before the success screen.
        tween::path(body, childPositions(Path_Set), 11, PathShape::Smooth).ease(Ease::Linear);
        co_await seconds(12);
        screens()->Success->show();
        play("success-fanfare-trumpets");
        co_await seconds(3);
        screens()->Success->hide();
        Sound_Manager::In()->IsSettingAlertActive = false;
        screens()->Alert->show();
        play("07-06");
        co_return;
    }
    Game_Manager::Instance()->EnableJoystick();
    // The fall uses just the second and seventh points, so Path_Set needs at least seven children.
    // InExpo starts slowly and gains speed sharply toward the end.
    tween::path(body, {Path_Set->child(1)->position(), Path_Set->child(6)->position()}, 1.5f, PathShape::Smooth)
        .ease(Ease::InExpo);
    tween::rotate(body, Vec3(-60, 180, 0), 1.5f);
    co_await seconds(1.5f);
    // The shake starts once the 1.5 s fall has ended and lasts half a second; the 1 s wait leaves
    // another half second of stillness before the alert.
    tween::shake(body, Vec3(3, 3, 3), 0.5f, 10, 90, true);
    co_await seconds(1);
    screens()->JumpingFailAlert->show();
    setTracking(true);
}

// Reached when the countdown runs out without a press. It leaves the pupil in place and starts no
// further step; the alert's buttons decide what comes next.
Routine WaningMachine_Manager::FailEscape() {
    play("04-02-33");
    Game_Manager::Instance()->EnableJoystick();
    if (inTabletScene()) setTracking(false);
    Sound_Manager::In()->IsSettingAlertActive = false;
    screens()->EscapeFailAlert->show();
    co_return;
}

// --- Screens and the free walk ---

void WaningMachineUI_Manager::wake() {
    for (const Ref<Node>& each : {StubbornnessAlert, WarningAlert, Success, Alert, WearingComplete, JumpingAlert,
                                  EscapeFailAlert, JumpingFailAlert})
        each->hide();
}

void WaningMachineUI_Manager::freeWalk(bool on) {
    MoveTouch->setActive(on);
    MoveTouchStart = on;
    // Switching the walk on clears IsMove, so the pupil stands still until MoveTouchDown;
    // switching it off clears MoveTouchStart, which alone is enough to stop update().
    IsMove = !on;
}

void WaningMachineUI_Manager::MoveTouchDown() {
    // The friend's collider is switched on by the first press only; later presses find
    // MoveTouchStart already set.
    if (!MoveTouchStart) {
        setBoxCollider(friendOf(), true);
        MoveTouchStart = true;
    }
    // The sound starts only on the change from standing to walking, so repeated down events do not
    // start it again.
    if (!IsMove) Sound_Manager::In()->WalkingStart();
    IsMove = true;
}

void WaningMachineUI_Manager::MoveTouchUp() {
    IsMove = false;
    Sound_Manager::In()->WalkingStop();
}

void WaningMachineUI_Manager::update() {
    if (!MoveTouchStart || !IsMove) return;
    // A STATE other than the two below leaves the step at 0 and the pupil in place. Speed is a
    // distance per call: 0.05 gives steps of 0.03 in "Idle" and 0.05 in "Waningmachine".
    float step = 0;
    if (STATE == "Idle") step = Speed * 0.6f;
    if (STATE == "Waningmachine") step = Speed;
    if (step == 0) return;
    const Ref<Camera> camera = Camera::main();
    Vec3 ahead = camera->node().forward();
    ahead.y = 0;
    // Dropping y keeps the walk level, and normalizing restores the full pace when the pupil looks
    // up or down: (0.6, -0.8, 0) becomes (0.6, 0, 0) and then (1, 0, 0).
    ahead = ahead.normalized();
    // Every hit within one unit is checked, not just the nearest, so an object without a Wall
    // cannot hide a wall behind it. One wall cancels the whole step.
    for (const RayHit& hit : Physics::raycastAll(Ray{camera->node().position(), ahead}, 1)) {
        if (hit.node->get<Wall>()) {
            logInfo("움직이지마");
            return;
        }
    }
    player()->setPosition(player()->position() + ahead * step);
}

// pathLocal reads its points in the space of the mover's parent, so the world positions are
// converted for whichever node is moving; a mover without a parent uses them unchanged.
List<Vec3> WaningMachineUI_Manager::friendPath(Ref<Node> mover) const {
    List<Vec3> points;
    const Ref<Node> parent = mover->parent();
    for (const Ref<Node>& point : WaningMachineFriendPath->children())
        points.add(parent ? parent->toLocalPoint(point->position()) : point->position());
    return points;
}

void WaningMachineUI_Manager::Run_Friend() {
    // exchange raises the flag and hands back its old value in one go, so only the first call
    // sends the friend running.
    if (std::exchange(IsRunFriend, true)) return;
    const Ref<Node> mate = friendOf();
    friendPlays("Run");
    tween::pathLocal(mate, friendPath(mate), 10, PathShape::Smooth).ease(Ease::Linear).onComplete([] {
        friendPlays("Idle");
    });
}

// Carries the pupil along the friend's route, recalculated for the pupil's own parent.
void WaningMachineUI_Manager::PlayerVRModeMove() {
    const Ref<Node> body = player();
    tween::pathLocal(body, friendPath(body), 10, PathShape::Smooth).ease(Ease::Linear);
}

void WaningMachineUI_Manager::Start_WaningMachine() { run(WaningMachine_Manager::Instance()->Start_WaningMachine()); }

void WaningMachineUI_Manager::Continue() {
    fadeOut();
    run(WaningMachine_Manager::Instance()->StubbornnessBox_Click());
}

void WaningMachineUI_Manager::WearingComplete_Btn() {
    run(WaningMachine_Manager::Instance()->Handrail());
    WearingComplete->hide();
}

// Only raises the flag; JumpReady notices it at its next check. It stays raised until Continue2CRT
// or Comp3CRT clears it.
void WaningMachineUI_Manager::Jumping() { WaningMachine_Manager::Instance()->IsSuccess = true; }

void WaningMachineUI_Manager::Continue3() {
    if (inVR()) rearm(EscapeFailAlert->findDescendant("RetryBtn"));
    run(Comp3CRT());
}

// Reloads the whole scene for the current mode, unlike Continue2CRT and Comp3CRT, which go back to
// a step within the running scene.
void WaningMachineUI_Manager::Retry() {
    fadeIn();
    Scenes::load(inVR() ? viewerScene : tabletScene);
}

void WaningMachineUI_Manager::Exit() {
    fadeIn();
    run(Game_Manager::Instance()->Set_XR(false));
    Scenes::load(indexScene);
}

// Goes back to fitting the pad. The second after fadeOut comes before anything is moved, so the
// pupil and the friend are reset behind the fade.
Routine WaningMachineUI_Manager::Continue2CRT() {
    const Ref<WaningMachine_Manager> machine = WaningMachine_Manager::Instance();
    fadeOut();
    co_await seconds(1);
    machine->IsSuccess = false;
    // With this flag still raised, the tablet's drag loop in Pad_Drag_Tick would end before the
    // pad could be taken.
    machine->IsConnectPad = false;
    friendOf()->show();
    player()->setPosition(devicePoint);
    player()->setEuler(Vec3(0, 30, 0));
    JumpingFailAlert->hide();
    EscapeFailAlert->hide();
    // Undoes the turn JumpReady made in VR, so the alerts stand straight before the body again.
    turnAlertsTo(0);
    // The same place Connect_Ring first gave the pad, so the drag starts as it did before.
    machine->pad()->setLocalPosition(Vec3(0.395f, 0, -0.25f));
    fadeIn();
    run(machine->TightPad0());
}

// Repeats only the jump: the pad and strap flags are kept, IsSuccess is cleared for the new
// countdown, and the lesson resumes at Handrail.
Routine WaningMachineUI_Manager::Comp3CRT() {
    const Ref<WaningMachine_Manager> machine = WaningMachine_Manager::Instance();
    fadeOut();
    machine->IsSuccess = false;
    co_await seconds(1);
    fadeIn();
    player()->setPosition(devicePoint);
    player()->setEuler(Vec3(0, 30, 0));
    JumpingFailAlert->hide();
    EscapeFailAlert->hide();
    // HandrailArrow_Click shows the ring again once the pupil is back at the railing.
    machine->StringRing->hide();
    run(machine->Handrail());
    WearingComplete->hide();
}

// Every arrow starts hidden; the step that needs one shows it and its click handler hides it
// again, which keeps the pupil to the order of the lesson.
void WaningMachine_Sprite_Manager::wake() {
    for (const Ref<Node>& each : {StubbornnessArrow, OpenStubbornnessBoxArrow, TakeSupportFixtureArrow,
                                  RotateSupportFixtureArrow, ThrowSupportFixtureArrow, HandrailArrow})
        each->hide();
}

}  // namespace vq::app::c000300109
