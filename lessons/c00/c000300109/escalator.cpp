/*
 * Runs the escalator stage from the warning at the store entrance to the walk that starts the
 * elevator stage, and holds the player and friend helpers that both stages use. Escalator_Manager
 * chains timed routines: the player and the friend ride in parallel, and whether the handle is
 * held as the player's ride ends decides between success and failure. Ride_Handle keeps that
 * answer in IsDownHandle, and EscalatorUI_Manager restarts or continues the chain from its alerts.
 * Beside this, trigger handlers report contacts as flags on other managers, and crowd classes
 * spawn, move and remove passers-by.
 */
#include "lessons/c00/c000300109/scenario.h"

namespace vq::app::c000300109 {

Ref<Node> player() { return Player_Manager::Instance()->Player; }
Ref<Node> friendOf() { return Player_Manager::Instance()->Friend; }
// Inactive children are searched too, so the animator is found while the model is hidden. The
// friend must have one, since friendPlays uses the result unchecked.
Ref<Animator> friendAnimator() { return friendOf()->getInChildren<Animator>(Inactive::Include); }
void friendPlays(const String& state) { friendAnimator()->play(state); }

namespace {
// The order of the children is the order of the waypoints. Positions are read afresh on each call.
// Callers that take first() or last() need a group with at least one point.
List<Vec3> pointsOf(Ref<Node> root, int k) {
    List<Vec3> points;
    for (const Ref<Node>& point : root->child(k)->children()) points.add(point->position());
    return points;
}
}  // namespace

// --- Characters ---

void Player_Manager::onTriggerStay(Ref<Collider> other) {
    // Because this is the stay event, the flag is set again for as long as contact lasts. A false
    // written elsewhere, as in Warnning_Event, holds only while the player is outside the
    // collider.
    if (other->node().name() == "BtnCollider") Elevator_Manager::Instance()->IsBtnCollide = true;
}

void Player_Manager::onTriggerExit(Ref<Collider> other) {
    if (other->node().name() == "BtnCollider") Elevator_Manager::Instance()->IsBtnCollide = false;
}

void PlayerCollider::onTriggerEnter(Ref<Collider> other) {
    if (other->node().name() != "WarningMove") return;
    WaningMachineUI_Manager::Instance()->IsMove = false;
    run(WaningMachine_Manager::Instance()->MoveStubbornness());
}

// The pad becomes a child of the body just long enough for the offset and angles to be applied in
// the body's space. It then goes back to its former parent, so it doesn't follow the body
// afterwards.
void snapPadOnto(Ref<Node> pad, Ref<Node> body) {
    const Ref<Node> former = pad->parent();
    pad->attachTo(body);
    pad->setLocalPosition(Vec3(0, 0.23f, -0.04f));
    pad->setLocalEuler(Vec3(0, 90, 55));
    pad->setParent(former);
}

void Friend::onTriggerEnter(Ref<Collider> other) {
    const String& name = other->node().name();
    if (name == "BodyLine") {
        WaningMachine_Manager::Instance()->IsConnectPad = true;
        snapPadOnto(&other->node(), &node());
    } else if (name == "TurnPoint") {
        node().setLocalEuler(Vec3(0, 360, 0));
    }
}

void String_Ring::onTriggerEnter(Ref<Collider> other) {
    if (other->node().name() == "Ring") WaningMachine_Manager::Instance()->IsConnectRing = true;
}

// Like the other triggers here it reports through a flag on WaningMachine_Manager, and it also
// squeezes the pad to its tightened shape over 1 second.
void BodyTight::onTriggerEnter(Ref<Collider> other) {
    if (other->node().name() != "TightEnd") return;
    const Ref<WaningMachine_Manager> machine = WaningMachine_Manager::Instance();
    machine->IsConnectTight = true;
    tween::scale(machine->pad(), Vec3(0.8f, 1.35f, 0.37f), 1);
}

void ChildHologram::onTriggerEnter(Ref<Collider> other) {
    if (other->node().name() == "BodyLine") WaningMachine_Manager::Instance()->IsConnectPad = true;
}

// Sends off the walkers already listed, then adds NPC_Count new ones. Those made by Create_NPC
// know their manager and ask for a successor on arrival, which keeps their number steady.
void NPC_Manager::start() {
    for (const Ref<Node>& walker : NPC_List) {
        if (const Ref<NPC> npc = walker->get<NPC>()) npc->Target = Pos_List[Random::range(0, Pos_List.size())];
    }
    NPC_PoolingList = NPCPrefab_List;
    for (int i = 0; i < NPC_Count; ++i) Create_NPC();
}

// Draws templates from a pool without putting them back, so each entry is used once before any
// comes up again. With three entries, the first three walkers come from three different ones, and
// the fourth call refills the pool.
void NPC_Manager::Create_NPC() {
    if (NPC_PoolingList.empty()) NPC_PoolingList = NPCPrefab_List;
    const int pick = Random::range(0, NPC_PoolingList.size());
    const Ref<Node> templateNode = NPC_PoolingList[pick];
    NPC_PoolingList.removeAt(pick);
    const Ref<Node> walker = templateNode->clone(&node());
    const Ref<Node> from = Pos_List[Random::range(0, Pos_List.size())];
    walker->setPosition(from->position());
    const Ref<NPC> npc = walker->getOrAdd<NPC>();
    npc->_Manager = this;
    walker->show();
    // Draws again until the goal differs from the starting point. Pos_List must hold at least two
    // different nodes, or this never ends.
    do {
        npc->Target = Pos_List[Random::range(0, Pos_List.size())];
    } while (npc->Target == from);
    // The upper bound of the integer range is excluded, so one walker in five runs on average.
    // With r between 0.8 and 1.2, runners move at 4 to 6 and walkers at 1.2 to 1.8.
    const bool runs = Random::range(0, 5) == 0;
    const float r = Random::range(0.8f, 1.2f);
    if (const Ref<NavAgent> agent = walker->get<NavAgent>()) agent->speed = (runs ? 5 : 1.5f) * r;
    if (const Ref<Animator> animator = walker->getInChildren<Animator>()) animator->play(runs ? "Run" : "Walk");
}

void NPC::update() {
    if (!Target || !_Nav) return;
    _Nav->setDestination(Target->position());
    const float left = _Nav->remainingDistance();
    // Arrival is measured from the positions. The agent's remaining distance only has to be
    // finite, which together with hasPath() rules out frames in which no route is ready yet.
    if (std::isfinite(left) && (node().position() - Target->position()).length() < 0.5f && _Nav->hasPath()) {
        // Cleared before the successor is made, so a further update before the node is gone
        // returns at the first line and can't spawn a second one.
        Target = {};
        if (_Manager) _Manager->Create_NPC();
        node().destroy();
    }
}

void NPC_Idle::start() {
    if (const Ref<Animator> animator = node().getInChildren<Animator>()) animator->play("Idle");
}

// Never ends: a new rider starts every 12 to 19 seconds. One ride takes 15.5 + 1 + 18.3 + 10 =
// 44.8 seconds, so several are under way at once, each in a routine of its own.
Routine NPC_Stair_Manager::spawn() {
    for (;;) {
        const Ref<Node> rider = NPCPrefab_List[Random::range(0, NPCPrefab_List.size())]->clone(&node());
        rider->setPosition(Start_Pos->position());
        run(ride(rider));
        co_await seconds(float(Random::range(12, 20)));
    }
}

Routine NPC_Stair_Manager::ride(Ref<Node> rider) {
    const Ref<NavAgent> agent = rider->get<NavAgent>();
    const Ref<Animator> animator = rider->getInChildren<Animator>(Inactive::Include);
    rider->show();
    if (agent) {
        agent->speed = 1.5f;
        agent->setDestination(End_0->position());
    }
    animator->play("Walk");
    // A fixed wait stands in for a test of arrival, so speed 1.5 and the distance to End_0 have to
    // fit into 15.5 seconds.
    co_await seconds(15.5f);
    // The agent is switched off before the tweens take over, since both would otherwise set the
    // rider's position.
    if (agent) agent->setEnabled(false);
    List<Vec3> escalator;
    for (const Ref<Node>& point : Escal_Pos_List) escalator.add(point->position());
    tween::lookAt(rider, escalator.first(), 0.5f);
    tween::path(rider, escalator, 19.3f).ease(Ease::Linear);
    // This second and the 18.3 further down make up the 19.3 seconds of the escalator path.
    // Changing one means changing the others.
    co_await seconds(1);
    const Ref<Animator> up = Escalator_Manager::Instance()->EscalatorUpStep;
    // A rider stands while the steps are moving and walks up when they are stopped or no step
    // animator is set.
    animator->setTrigger(up && up->enabled() ? "Idle" : "Walk");
    co_await seconds(18.3f);
    animator->playAt("Walk", 0.5f, 0);
    List<Vec3> ground;
    for (const Ref<Node>& point : Ground_Pos_List) ground.add(point->position());
    tween::path(rider, ground, 10, PathShape::Straight, PathRide{.faceAlong = true}).ease(Ease::Linear);
    co_await seconds(10);
    rider->destroy();
}

// Takes the longest side of the trigger box, in world scale, as the length of the track.
// physicsStep() divides it by the travel time to get a speed.
void ElevatorSimple::start() {
    const Ref<Collider> box = node().get<Collider>();
    const Vec3 size = box->boxSize * node().worldScale();
    _length = std::max({size.x, size.y, size.z});
}

void ElevatorSimple::onTriggerEnter(Ref<Collider> other) {
    const Ref<RigidBody> body = other->node().get<RigidBody>();
    const Ref<Node> object = &other->node();
    // Only kinematic bodies are carried. The duplicate check matters for objects that enter more
    // than once: listed twice, they would move at double speed.
    if (body && body->isKinematic && !_characters.contains(object)) _characters.add(object);
}

void ElevatorSimple::onTriggerExit(Ref<Collider> other) { _characters.remove(Ref<Node>(&other->node())); }

void ElevatorSimple::physicsStep() {
    // Carries objects along the node's own x axis, like a belt. A length of 10 with a travel time
    // of 5 gives 2 units per second.
    const Vec3 direction = node().rotation() * Vec3(_goesDown ? -1.0f : 1.0f, 0, 0);
    // Zero means not set and selects the default, which also keeps the division below from
    // dividing by zero.
    const float travel = _travelTime == 0 ? DEFAULT_TRAVEL_TIME : _travelTime;
    for (const Ref<Node>& object : _characters) {
        if (object) object->setPosition(object->position() + direction * Time::physicsStep() * _length / travel);
    }
}

// --- Escalator ---

void Escalator_Manager::wake() {
    const Ref<Sound_Manager> sound = Sound_Manager::In();
    // Must come before Quality is read, so the test sees the current setting.
    sound->refreshQuality();
    if (sound->Quality == "High") sound->IsSettingAlertActive = true;
}

void Escalator_Manager::start() {
    if (inTabletScene()) {
        run(Game_Manager::Instance()->Set_XR(false));
    } else if (!Stereo::enabled()) {
        run(Game_Manager::Instance()->Set_XR(true));
    }
    Init();
    WaningMachine_Manager::Instance()->node().hide();
    Elevator_Manager::Instance()->node().hide();
}

void Escalator_Manager::Init() {
    if (inVR()) Image_Background->hide();
    // The gaze ring serves the viewer only, the on-screen back button the tablet only.
    if (!inVR()) Canvas_Gage->hide();
    if (const Ref<Node> back = Canvas_Manager::Instance()->node().findDescendant("Btn_Back"); back && inVR())
        back->hide();
    IntroWaning->show();
    White_Screen->show();
    friendPlays("Idle");
    friendOf()->setPosition(Vec3(-6.62f, 0, -1.662f));
    runEscalators(true);
    // This starts StoreEnterance_CRT, which waits a frame before showing Wanning. The Init call
    // below hides that same panel, so without the wait the warning could vanish as soon as it
    // appeared.
    EscalatorUI_Manager::Instance()->Click_Start();
    EscalatorUI_Manager::Instance()->Init();
    Store_Enterance->show();
    Escalator_Environemt->hide();
}

void Escalator_Manager::runEscalators(bool on) {
    EscalatorUpStep->setEnabled(on);
    EscalatorDownStep->setEnabled(on);
}

List<Vec3> Escalator_Manager::playerPath(int k) const { return pointsOf(PlayerPosition, k); }
List<Vec3> Escalator_Manager::friendPath(int k) const { return pointsOf(FriendPosition, k); }

// Divides the clip into slices of 1/43.4 of its length and fires pulse() when a new one is
// entered. With the counter at 3, the pulse comes once t passes 3/43.4, about 0.069; the counter
// is then 4 and the next mark about 0.092. A t within the first slice sets the counter back to 0.
void Escalator_Manager::update() {
    const float t = EscalatorUpStep->state(0).normalizedTime;
    if (t < 1 / 43.4f) _escalCheckerTime = 0;
    if (t > _escalCheckerTime / 43.4f) {
        ++_escalCheckerTime;
        run(pulse());
    }
}

// Opens a window of 0.1 seconds. RideEscalator_CRT waits for it, so the ride starts in time with
// the step animation.
Routine Escalator_Manager::pulse() {
    _isEscalGoTime = true;
    co_await seconds(0.1f);
    _isEscalGoTime = false;
}

Routine Escalator_Manager::StoreEnterance_CRT() {
    const Ref<EscalatorUI_Manager> ui = EscalatorUI_Manager::Instance();
    if (inVR()) Canvas_Gage->hide();
    setTracking(false);
    Store_Enterance->show();
    fadeIn();
    co_await nextFrame();
    ui->Wanning->show();
    co_await seconds(9);
    // The 1.5 second fade fits inside the 2 second wait that follows, so the text is gone before
    // the panel is hidden.
    if (inTabletScene()) tween::fade(ui->Wanning->find("Image_Text Background")->get<CanvasGroup>(), 0, 1.5f);
    co_await seconds(2);
    if (inVR()) Canvas_Gage->show();
    fadeOut();
    ui->Wanning->hide();
    if (inVR()) ui->BackgroundImg->hide();
    co_await seconds(1);
    fadeIn();
    ui->SmartPhone->show();
    const Ref<UiRect> phone = ui->SmartPhone->get<UiRect>();
    // Parks the phone by its own height below the anchor, whatever its size, so the slide to -640
    // has a defined start.
    phone->setAnchoredPosition(Vec2(0, -phone->size().y));
    tween::moveAnchoredY(phone, -640, 1);
    co_await seconds(1);
    play("200129-50");
    co_await seconds(0.3f);
    play("04-02-02");
    co_await seconds(3);
    run(AfterExperienceStart_CRT());
}

// Also the entry point for Retry, which is why it sets the escalators, both characters and the
// scenery again rather than relying on Init. These changes come 4 seconds after the fade-out
// begins, before the picture returns.
Routine Escalator_Manager::AfterExperienceStart_CRT() {
    const Ref<EscalatorUI_Manager> ui = EscalatorUI_Manager::Instance();
    const Ref<Escalator_Sprite_Manager> sprites = Escalator_Sprite_Manager::Instance();
    if (inVR()) {
        rearm(RideEscalator_Handle);
        rearm(sprites->RideArrow);
    }
    co_await seconds(2);
    setTracking(true);
    fadeOut();
    co_await seconds(2);
    Sound_Manager::In()->BGMSoundStart();
    co_await seconds(2);
    runEscalators(true);
    ui->SmartPhone->hide();
    Escalator_Environemt->show();
    player()->setPosition(Vec3(-6, -0.15f, -3.5f));
    player()->setEuler(Vec3(0, 30, 0));
    friendPlays("Idle");
    friendOf()->setLocalEuler(Vec3(0, 30, 0));
    friendOf()->setPosition(Vec3(-6.62f, 0, -1.662f));
    Store_Enterance->hide();
    fadeIn();
    co_await seconds(2);
    play("04-02-03");
    sprites->RideArrow->show();
    ui->Notice_Escalator->hide();
    whenClicked(*this, sprites->RideArrow, [this] {
        Escalator_Sprite_Manager::Instance()->RideArrow->hide();
        run(RideEscalator_CRT());
    });
}

Routine Escalator_Manager::RideEscalator_CRT() {
    // Waits at least one frame and then until a pulse is open, so that stepping on matches the
    // steps.
    do {
        co_await endOfFrame();
    } while (!_isEscalGoTime);
    friendPlays("Run");
    friendOf()->show();
    friendAnimator()->setEnabled(true);
    EscalatorUI_Manager::Instance()->RideEscalator_Btn->hide();
    run(PlayerRideEscalator());
    run(FriendRideEscalator());
    co_await seconds(FriendMoveTimeArr[0] + FriendMoveTimeArr[1]);
    RideEscalator_Handle->get<Ride_Handle>()->tween_.pause();
    Game_Manager::Instance()->EnableJoystick();
    if (inTabletScene()) setTracking(false);
}

Routine Escalator_Manager::PlayerRideEscalator() {
    const Ref<Node> body = player();
    tween::path(body, playerPath(0), PlayerMoveTimeArr[0]).ease(Ease::Linear).onComplete([] {
        Sound_Manager::In()->EscalatorSoundStart();
    });
    co_await seconds(PlayerMoveTimeArr[0]);
    // The handle must be shown before Move() is called: onEnable rebuilds its tween in a paused
    // state, which would undo an earlier start.
    RideEscalator_Handle->show();
    RideEscalator_Handle->get<Ride_Handle>()->Move();
    tween::path(body, playerPath(1), PlayerMoveTimeArr[1]).ease(Ease::Linear);
    co_await seconds(PlayerMoveTimeArr[1]);
    runEscalators(false);
    // Read once, at the end of the second leg. With touch control, letting go earlier does no harm
    // if the handle is held again by the time the value is last updated.
    if (IsDownHandle) {
        run(Success());
        co_return;
    }
    // Runs beside the stumble below. Its alert comes after 2 seconds, while the stumble is over
    // after about 1.23, so the fall is seen in full first.
    run(Fail());
    const Vec3 end = playerPath(1).last();
    tween::move(body, end - Vec3(0, 0, 0.2f), 0.3f);
    co_await seconds(0.1f);
    tween::move(body, end, 0.3f);
    co_await seconds(0.1f);
    play("04-02-04");
    co_await seconds(0.03f);
    play("200129-54");
    tween::rotate(body, Vec3(50, 30, 0), 1).ease(Ease::OutBounce);
}

Routine Escalator_Manager::FriendRideEscalator() {
    const Ref<Node> mate = friendOf();
    tween::path(mate, friendPath(0), FriendMoveTimeArr[0]).ease(Ease::Linear);
    co_await seconds(FriendMoveTimeArr[0]);
    friendPlays("Idle");
    tween::path(mate, friendPath(1), FriendMoveTimeArr[1]).ease(Ease::Linear);
    // The accident starts 1.5 seconds before the friend's leg would end: a leg of 10 seconds gives
    // a wait of 8.5. A leg shorter than 1.5 gives 0 rather than a negative wait.
    co_await seconds(std::max(FriendMoveTimeArr[1] - 1.5f, 0.0f));
    runEscalators(false);
    Sound_Manager::In()->EscalatorSoundStop();
    play("200129-52");
    play("200129-53");
    friendPlays("Down");
    RideEscalator_Handle->hide();
    // The ride path still has time left here. Unless it is stopped, it would go on pulling the
    // friend along against the fall.
    tween::kill(mate);
    tween::move(mate, Vec3(-0.04f, 3.28f, 7.72f), 1.5f);
    tween::rotate(mate, Vec3(-28, 30, 0), 1.5f);
}

Routine Escalator_Manager::Success() {
    co_await seconds(1);
    EscalatorUI_Manager::Instance()->SuccessAlert->show();
    play("04-02-06");
    co_await seconds(2);
}

Routine Escalator_Manager::Fail() {
    co_await seconds(2);
    EscalatorUI_Manager::Instance()->RetryContinueAlert->show();
    play("04-02-05");
}

// Gets the friend back up and sends both characters to the elevator. The friend sets off by itself
// while the player waits for a click on WalkArrow, so either may arrive first; Run_Friend copes
// with this by acting only once.
Routine Escalator_Manager::WalkEscalator() {
    co_await realSeconds(3);
    Game_Manager::Instance()->EnableJoystick();
    setTracking(true);
    const Ref<Node> mate = friendOf();
    friendAnimator()->setTrigger("Wake");
    tween::kill(mate);
    tween::rotate(mate, Vec3(0, 30, 0), 1);
    // Takes 1 second, inside the 2 second wait below, so the friend stands on the first waypoint
    // when the path starts.
    tween::move(mate, friendPath(2).first(), 1);
    fadeIn();
    player()->setEuler(Vec3(0, 30, 0));
    infoLine("에스컬레이터가 고장 났으니 엘리베이터로 이동하세요.");
    player()->setPosition(playerPath(1).last());
    play("04-02-07");
    co_await seconds(2);
    Escalator_Sprite_Manager::Instance()->WalkArrow->show();
    friendPlays("Walk");
    tween::path(mate, friendPath(2), FriendMoveTimeArr[2]).ease(Ease::Linear).onComplete([this, mate] {
        tween::path(mate, friendPath(3), FriendMoveTimeArr[3]).ease(Ease::Linear).onComplete([] {
            friendPlays("Idle");
            ElevatorUI_Manager::Instance()->Run_Friend();
        });
    });
    whenClicked(*this, Escalator_Sprite_Manager::Instance()->WalkArrow, [this] {
        Escalator_Sprite_Manager::Instance()->WalkArrow->hide();
        RideEscalator_Handle->hide();
        hideInfoLine();
        Sound_Manager::In()->WalkingStart();
        tween::path(player(), playerPath(2), PlayerMoveTimeArr[2]).onComplete([this] {
            // The elevator stage was hidden in start(), so its node is shown before its first
            // routine is called.
            ElevatorManager->show();
            Elevator_Manager::Instance()->Start_Elevator();
            Sound_Manager::In()->WalkingStop();
        });
    });
}

void EscalatorUI_Manager::Init() {
    for (const Ref<Node>& each : {SmartPhone, Notice_Escalator, SafetyBall_Set, RideEscalator_Btn, RideEscalator_Handle,
                                  RetryContinueAlert, SuccessAlert, WalkEscalator_Btn, Wanning, IfAlert})
        each->hide();
    Canvas_Manager::Instance()->InfoText->hide();
}

void EscalatorUI_Manager::Click_Start() {
    Start_Btn->hide();
    Escalator_Manager::Instance()->run(Escalator_Manager::Instance()->StoreEnterance_CRT());
}

void EscalatorUI_Manager::Retry() {
    RideEscalator_Handle->hide();
    run(Escalator_Manager::Instance()->AfterExperienceStart_CRT());
    RetryContinueAlert->hide();
}

// Serves both outcomes, so it hides both alerts. The turn takes away the forward tilt of a fall
// and, at 1.5 seconds, is done within the 3 seconds WalkEscalator waits first.
void EscalatorUI_Manager::Continue() {
    RetryContinueAlert->hide();
    SuccessAlert->hide();
    tween::rotate(player(), Vec3(0, 30, 0), 1.5f);
    run(Escalator_Manager::Instance()->WalkEscalator());
}

void Escalator_Sprite_Manager::wake() {
    for (const Ref<Node>& each : {RideArrow, WalkArrow, RideEscalator_Handle}) each->hide();
}

void Ride_Handle::wake() {
    Handle = &node();
    prepare();
}

// Runs on wake and each time the handle is enabled, so the earlier tween is killed before a new
// one is made. The new one stays paused until Move().
void Ride_Handle::prepare() {
    tween_.kill();
    tween_ = tween::moveLocal(&node(), EndPos, 6.9f).ease(Ease::Linear).keep().pause();
}

void Ride_Handle::onEnable() {
    prepare();
    // In scenes with "VR" in their name update() leaves IsDownHandle alone. Otherwise it would
    // overwrite with false, on the next frame, what IsVRHandleClicked has set.
    checksTouch_ = !contains(Scenes::activeName(), "VR");
}

void Ride_Handle::update() {
    if (!checksTouch_) return;
    const Ref<Node> target = Touch_Manager::Instance()->Target;
    // Recomputed on each frame, so letting go turns both the flag and the highlight off again.
    const bool held = target && target->name() == node().name();
    Escalator_Manager::Instance()->IsDownHandle = held;
    Handle_Highlight->setActive(held);
}

void Ride_Handle::Move() {
    node().setLocalPosition(StartPos);
    tween_.restart();
    tween_.play();
}

void Ride_Handle::IsVRHandleClicked() {
    Escalator_Manager::Instance()->IsDownHandle = true;
    Handle_Highlight->show();
}

}  // namespace vq::app::c000300109
