/*
 * Runs a lesson about escaping from a ship: a narrated intro, the approach, the interior with the
 * life jacket, the passage, the deck and the sea, and an outro. Each scene has a manager with a
 * step counter and a switch over it; triggers, buttons and timed coroutines raise the counter, and
 * the switch starts what comes next. Between scenes the course depends on the program's playStyle
 * and on gameState and LifeJaketEquipTriger of Frax_BtnManager. On the viewer path isVR replaces
 * free walking by agent destinations and the popups by the canvases in vRCanvas.
 */
#include "lessons/c00/c000300110/scenario.h"

#include "common/ar/runtime_controllers.h"

namespace vq::app::c000300110 {

namespace {
// A missing group or an index past the last child gives an empty Ref, so every caller tests the
// result before using it.
Ref<Node> board(int child) {
    const Ref<Node> learn = groupNode(int(Group::LearnBoard));
    return learn && child < learn->childCount() ? learn->child(child) : Ref<Node>();
}
void showBoard(int child, bool on) {
    if (const Ref<Node> found = board(child)) found->setActive(on);
}
Ref<Node> groupChild(Group which, int child) {
    const Ref<Node> found = groupNode(int(which));
    return found && child < found->childCount() ? found->child(child) : Ref<Node>();
}
// Does nothing when the group or the child is not there, so a scene without that popup runs on.
void showChild(Group which, int child, bool on) {
    if (const Ref<Node> found = groupChild(which, child)) found->setActive(on);
}
void loadScene(const String& name) {
    if (const Ref<Frax_Manager_Program> manager = program()) manager->Load_Scene(name);
}
// Without a program object the answer is false, and the callers then leave the camera's own ways
// of looking switched on.
bool isJoystick() {
    const Ref<Frax_Manager_Program> manager = program();
    return manager && manager->playStyle == Playstyle::Joystic;
}
// Gives an empty Ref when there is no main camera, so each use tests the result first.
template <class T>
Ref<T> onMainCamera() {
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->node().get<T>() : Ref<T>();
}
// Switches both ways of turning the view together; the one that the camera does not carry is
// skipped. Code that turns the camera by a tween calls this with false first, or the two would
// pull against each other.
void lookAround(bool on) {
    if (const Ref<Frax_LookObject> look = onMainCamera<Frax_LookObject>()) look->isLook = on;
    if (const Ref<XRRotate> rotate = onMainCamera<XRRotate>()) rotate->SetTracking(on);
}
void headTracking(bool on) {
    if (const Ref<Camera> camera = Camera::main()) Stereo::setHeadTracking(camera, on);
}
}  // namespace

// --- Narrated phases ---

void NarratedPhases::Next_Phase() {
    // phase is raised before step runs, so a step that itself leads to Next_Phase already finds
    // the following number. The result is the wait in seconds before the next step, usually a
    // narration's length. A negative result schedules nothing, and the chain rests until other
    // code calls after or Next_Phase.
    const float wait = step(phase++);
    if (wait >= 0) after(wait);
}

void NarratedPhases::after(float seconds) { run(Co_NextPhase(seconds)); }

Routine NarratedPhases::Co_NextPhase(float seconds) {
    // Callers such as articles pass narrate's result on without looking at it. A negative one
    // becomes 0 here, so the chain goes on at once instead of waiting for a negative time.
    co_await vq::seconds(std::max(seconds, 0.0f));
    Next_Phase();
}

// Steps 3, 5 and 6 return -1 because the coroutine they start calls after by itself once its
// pictures are in place; a wait returned here as well would advance the phase twice. Step 10
// returns -1 with nothing scheduled, so the chain ends on the button it shows.
float Manager_Intro::step(int n) {
    switch (n) {
        case 0:
            run(backgrounds());
            IntroText[0]->show();
            return narrate(0);
        case 1: return narrate(1);
        case 2: {
            const float length = narrate(2);
            IntroText[1]->show();
            return length;
        }
        case 3:
            IntroText[0]->hide();
            IntroText[1]->hide();
            run(articles(acrticleImage, true, 3));
            return -1;
        case 4: return narrate(4);
        case 5:
            for (const Ref<Node>& each : acrticleImage) each->hide();
            Mri->Func_resetMari();
            run(secondBackground());
            return -1;
        case 6: run(articles(articleImageBudapest, false, 6)); return -1;
        case 7: return narrate(7);
        case 8:
            for (const Ref<Node>& each : articleImageBudapest) each->hide();
            BG[1]->hide();
            BG[2]->show();
            BG[2]->child(0)->show();
            return narrate(8);
        case 9: return narrate(9);
        case 10:
            SkipBtn->hide();
            BG[2]->child(0)->hide();
            BG[2]->child(1)->show();
            return -1;
        default: return -1;
    }
}

// Runs beside the narration and does not hold up the phases: with four pictures the last one
// appears after 9 seconds, whatever step the chain has reached by then. The pictures stay shown.
Routine Manager_Intro::backgrounds() {
    for (const Ref<Node>& each : sewolferryBackground) {
        each->show();
        co_await seconds(3);
    }
}

// The list is taken by value, so the coroutine's frame holds its own list across the waits. The
// narration starts only after the last picture has been sent off, and its length decides when the
// next phase comes.
Routine Manager_Intro::articles(List<Ref<Node>> cuts, bool jumps, int narration) {
    for (const Ref<Node>& each : cuts) {
        each->show();
        // The flight lasts between 0.5 and 1.2 seconds while a new picture starts every 0.1
        // seconds, so several are in the air at once and may land out of order.
        tween::moveZ(each, NewsTarget->position().z, Random::range(0.3f, 1.0f) + 0.2f);
        co_await seconds(0.1f);
    }
    if (jumps) {
        Mri->Func_Move();
        co_await seconds(1.5f);
    }
    after(narrate(narration));
}

Routine Manager_Intro::secondBackground() {
    BG[1]->show();
    tween::move(BG[1], BG[0]->position(), 1);
    IntroText[2]->show();
    Mri->Func_Move();
    co_await seconds(1);
    after(narrate(5));
}

void Manager_Intro::Func_StartBtn() {
    Mri->Func_resetMari();
    effect(4);
    BG[0]->hide();
    BG[1]->hide();
    BG[2]->child(1)->hide();
    run(slides());
}

// Shows one slide at a time, 3 seconds each. Child 6 is the exception: it stays up and ends the
// routine, so it appears 18 seconds after the first and later children are never shown here.
Routine Manager_Intro::slides() {
    for (int i = 0; i < SafetyGuid->childCount(); ++i) {
        SafetyGuid->child(i)->show();
        if (i == 6) {
            Mri->Func_Move();
            co_return;
        }
        co_await seconds(3);
        SafetyGuid->child(i)->hide();
    }
}

void Manager_Intro::Func_Start() { run(startShip()); }

Routine Manager_Intro::startShip() {
    effect(4);
    co_await seconds(0.3f);
    loadScene("Ship_Start");
}

void Manager_Intro::choose(Playstyle style) {
    effect(4);
    // The style has to be stored before the scene is loaded, because Frax_IntroCamera and
    // Frax_ShipManager read it through isJoystick in their wake. The program object must exist at
    // this point.
    program()->playStyle = style;
    Next_Phase();
    IntroBoard->hide();
    loadScene("Ship_Start");
}

// Same scheme as the intro: each step swaps pictures and returns the length of its narration.
// Whole scenes are swapped at steps 3 and 5, and the list used for the pictures changes with them
// from bg1 to bg2 to bg3.
float Manager_Outro::step(int n) {
    auto shown = [](List<Ref<Node>>& list, std::initializer_list<int> which, bool on) {
        for (const int each : which) list[each]->setActive(on);
    };
    switch (n) {
        case 0:
            duration = 1;
            tween::fade(fadeImg, 0, duration);
            shown(bg1, {0}, true);
            return narrate(25);
        case 1: shown(bg1, {1}, true); return narrate(26);
        case 2:
            shown(bg1, {1}, false);
            shown(bg1, {2}, true);
            return narrate(27);
        case 3:
            sceneList[0]->hide();
            sceneList[1]->show();
            shown(bg2, {0, 1, 2}, true);
            return narrate(28);
        case 4:
            shown(bg2, {1, 2}, false);
            shown(bg2, {3, 4}, true);
            return narrate(29);
        case 5:
            sceneList[1]->hide();
            sceneList[2]->show();
            shown(bg3, {0, 1}, true);
            return narrate(30);
        case 6:
            shown(bg3, {0, 1}, false);
            shown(bg3, {2, 3}, true);
            return narrate(31);
        case 7:
            shown(bg3, {2, 3}, false);
            shown(bg3, {4}, true);
            // No narration gives the length here: the last scene stands for a fixed 362 seconds, a
            // little over six minutes, before step 8.
            return 362;
        case 8:
            Mri->Func_Move();
            shown(bg3, {4}, false);
            shown(bg3, {5}, true);
            return -1;
        default: return -1;
    }
}

// --- The approach ---

void Frax_IntroCamera::wake() {
    // A true value set beforehand is kept, and viewerPlay can only add to it. This comes before
    // the joystick test because Co_IntroShip and Func_Btn_Place_0 need isVR in every play style.
    isVR = isVR || viewerPlay();
    if (!isJoystick()) return;
    if (joystic) joystic->show();
    if (CamTarget_Gyro)
        if (const Ref<Frax_Gyro> gyro = CamTarget_Gyro->get<Frax_Gyro>()) gyro->setEnabled(false);
    if (const Ref<Frax_LookObject> look = onMainCamera<Frax_LookObject>()) look->setEnabled(false);
}

// The move takes 12 seconds and the waits before the fade add up to 13, so the camera has stood
// still for a second when the picture goes dark. The scene changes after 13.6 seconds, just after
// the half-second fade has ended.
Routine Frax_IntroCamera::Co_IntroShip() {
    fade(Group::Fade, 0, 1.5f);
    narrate(10);
    // In the viewer the separate camera node is moved if there is one; otherwise the node that
    // carries this component moves.
    tween::move(isVR && camera ? camera : Ref<Node>(node()), Taget->position(), 12);
    co_await seconds(3);
    showBoard(0, true);
    co_await seconds(10);
    fade(Group::Fade, 1, 0.5f);
    co_await seconds(0.6f);
    showBoard(0, false);
    Func_Btn_Place_0();
}

void Frax_IntroCamera::Func_Btn_Place_0() {
    // Leaving can be asked for by the timed approach as well as from outside. exchange sets the
    // flag and returns its old value, so the first caller goes on and each later one returns
    // without loading the scene again.
    if (std::exchange(leaving_, true)) return;
    stopSounds();
    // Looked up by name across the scene, so ownership is checked before destroying: a node called
    // Player that the running lesson does not own is left alone.
    if (const Ref<Node> player = findNode("Player"); player && RunningLesson::owns(*player)) player->destroy();
    fade(Group::Fade, 1, 0.5f);
    loadScene(isVR ? "Ship_Main_test_vr" : "Ship_Main");
}

void Frax_IntroCamera::Func_Btn_Place() { showBoard(3, true); }

// --- The interior ---

void Frax_ShipManager::wake() {
    claimInstance();
    isVR = isVR || viewerPlay();
    if (!isJoystick()) return;
    if (const Ref<XRRotate> rotate = onMainCamera<XRRotate>()) {
        rotate->SetTracking(false);
        rotate->setEnabled(false);
    }
    if (joystic) joystic->show();
}

void Frax_ShipManager::start() {
    if (isVR) {
        for (const Ref<Node>& each : player_Nav_Con->obj_VR) each->show();
    }
    fade(Group::Fade, 0, duration);
    FreeMoveBtn->show();
    if (const Ref<Collider> body = playerNode()->get<Collider>()) body->isTrigger = false;
    if (const Ref<AudioSource> music = playerNode()->get<AudioSource>(); music && BGM) music->playClip(BGM);
    // The scene is entered in two ways. In the state Start the whole introduction plays; in any
    // other state it goes straight to the life jacket, and the state is then put back to Start so
    // that the next load plays from the beginning.
    if (*Frax_BtnManager::gameState == Frax_BtnManager::GameState::Start) {
        run(Co_StartMain());
        return;
    }
    run(Co_GlowLifejaketCube());
    // Skips the first goals: the next advance gives 3, which is the walk out through a door.
    nowEventNum = 2;
    if (controls) controls->show();
    *Frax_BtnManager::gameState = Frax_BtnManager::GameState::Start;
}

void Frax_ShipManager::look(bool on) {
    if (GyroCam)
        if (const Ref<Frax_Gyro> gyro = GyroCam->get<Frax_Gyro>()) gyro->isTracking = on;
    lookAround(on);
}

// Timeline of the introduction: a board for 8 seconds, then the top view for 18 with the screen
// darkened to 0.8, so control comes after 26 seconds. The minimap camera is off as long as the top
// view is shown.
Routine Frax_ShipManager::Co_StartMain() {
    Func_OnOffXRState(true);
    if (isVR && circle) circle->hide();
    narrate(11);
    showBoard(1, true);
    co_await seconds(8);
    showBoard(1, false);
    tween::fade(FadeImg, 0.8f, duration);
    topViewObj->show();
    topViewImg->show();
    miniMapCam->hide();
    co_await seconds(18);
    narrate(34);
    tween::fade(FadeImg, 0, duration);
    topViewObj->hide();
    topViewImg->hide();
    miniMapCam->show();
    // Shows the goal of the current step without raising the counter; the pupil's arrival there
    // raises it.
    SetEvent(nowEventNum);
    run(Co_Phase_1());
}

Routine Frax_ShipManager::Co_Phase_1() {
    co_await nextFrame();
    Map->show();
    FreeMoveBtn->show();
    Map->child(0)->show();
    group(Group::JoyStick, true);
    if (controls) controls->show();
    look(true);
    if (isVR && circle) circle->show();
    // Has an effect only in the viewer, where the pupil has no joystick and the agent walks to the
    // first stop by itself.
    Func_MoveTest(0);
}

// Raises first and then runs, so arriving at goal 0 starts step 1. Next_Pase below works the other
// way round.
void Frax_ShipManager::advance() { SetEvent(++nowEventNum); }

// Steps 0 to 2 show the next goal, 3 walks the player out by the door stored in doorNum, and 4
// loads the floor. Numbers above 4 do nothing, so a surplus advance is ignored.
void Frax_ShipManager::SetEvent(int _eventNum) {
    switch (_eventNum) {
        case 0: GoalTest[0]->show(); break;
        case 1:
            GoalTest[1]->show();
            Map->child(1)->show();
            break;
        case 2:
            GoalTest[1]->hide();
            GoalTest[2]->show();
            Map->child(2)->show();
            break;
        case 3: run(Co_ExitPhase(doorNum)); break;
        case 4:
            group(Group::Fade2, false);
            // The bobbing is stopped on the step that leaves the scene; the floor's manager starts
            // it again after it has placed the player.
            if (const Ref<Add> bob = playerNode()->get<Add>()) bob->Func_StopYoYo();
            loadScene(isVR ? "ship_floor_VR" : "ship_floor");
            break;
        default: break;
    }
}

Routine Frax_ShipManager::Next_Pase(float _waitTime) {
    co_await seconds(_waitTime);
    // Hands over the current number and raises it for the next time: at 3 it runs the exit walk
    // once more, and that walk's own wait then finds 4 and loads the floor.
    SetEvent(nowEventNum++);
}

// Takes the controls away, walks the player to the chosen door, opens it and darkens the picture.
// Door 0 uses GoalTest[3] and openDoor, door 1 uses GoalTest[4] and openDoor_2. Another number
// skips the walk and goes straight to the fade.
Routine Frax_ShipManager::Co_ExitPhase(int _doorNum) {
    if (const Ref<Frax_Test> walk = playerNode()->get<Frax_Test>()) walk->Func_BtnUp();
    group(Group::JoyStick, false);
    if (controls) controls->hide();
    player_Nav_Con->StopSign();
    // One second shorter than the fade but never below 0.1: a duration of 3 gives 2 seconds of
    // walking, while a duration of 1 would give 0 without the lower limit.
    const float walk = std::max(duration - 1, 0.1f);
    if (_doorNum == 0 || _doorNum == 1) {
        const Ref<Node> point = GoalTest[3 + _doorNum];
        // The agent is turned off so that the tween alone moves the player; left on, it would go
        // on steering the same node.
        if (const Ref<NavAgent> agent = player_Nav_Con->player) agent->setEnabled(false);
        tween::move(playerNode(), point->position(), walk);
        tween::rotate(mainCam, point->euler(), walk);
        co_await seconds(walk);
        tween::rotate(_doorNum == 0 ? openDoor : openDoor_2, Vec3(0, -105, 0), walk);
    }
    tween::fade(FadeImg, 1, duration);
    run(Next_Pase(1));
}

void Frax_ShipManager::Func_GlowLifejaketCub() { run(Co_GlowLifejaketCube()); }

// A guided camera tour that ends at the jacket. Everything that could move the player or the view
// is switched off first: head tracking, looking, controls, agent and bobbing. With three points in
// camPos it lasts 3 + 3 x 2 + 1.3 + 1 = 11.3 seconds.
Routine Frax_ShipManager::Co_GlowLifejaketCube() {
    miniMapCam->show();
    Func_OnOffXRState(false);
    group(Group::LifeJaket, false);
    if (const Ref<Collider> body = playerNode()->get<Collider>()) body->isTrigger = true;
    lookAround(false);
    group(Group::JoyStick, false);
    if (controls) controls->hide();
    Map->hide();
    if (const Ref<NavAgent> agent = player_Nav_Con->player) agent->setEnabled(false);
    if (const Ref<Add> bob = playerNode()->get<Add>()) bob->Func_StopYoYo();
    playerNode()->setPosition(CameraPos->position());
    tween::rotateLocal(mainCam, CameraPos->localEuler(), 3);
    if (CamTarget_Gyro) {
        CamTarget_Gyro->setPosition(CameraPos->position());
        CamTarget_Gyro->setRotation(CameraPos->rotation());
        tween::rotate(CamTarget_Gyro, Vec3(0, 180, 0), 3);
    }
    co_await seconds(3);
    if (const Ref<Frax_LookObject> look = onMainCamera<Frax_LookObject>()) look->isLook = true;
    for (const Ref<Node>& point : camPos) {
        // Each move gets 2 seconds and is waited out before the next one begins, so two tweens do
        // not compete for the camera.
        tween::move(mainCam, point->position(), 2);
        co_await seconds(2);
    }
    tween::move(mainCam, CameraPos->position(), 1);
    co_await seconds(1.3f);
    // The player is brought over after the camera has come back to CameraPos, as the last move
    // before the jacket appears.
    tween::move(playerNode(), CameraPos_2->position(), 1);
    co_await seconds(1);
    group(Group::MyCondition, true);
    Btn_LifeJaketEquip();
}

void Frax_ShipManager::Btn_LifeJaketEquip() {
    // In the viewer the head rules the camera again: the heading that the tour ended on, to the jacket, becomes the
    // way ahead, where the head's own heading, down the corridor, left the jacket out of sight at the side.
    if (isVR) facePlayer(CameraPos->euler());
    // The tour switched head tracking and the gaze circle off; the pupil needs both again to work
    // on the jacket.
    Func_OnOffXRState(true);
    narrate(14);
    effect(4);
    LifejaketEquip->show();
    LIfeJaket->show();
    showChild(Group::MyCondition, 0, true);
    showChild(Group::MyCondition, 1, true);
}

// Follows the life jacket: calm for 3 seconds, a first shake, and 2 seconds later a second one
// with the alarm picture and red lights. The agent and the bobbing, both stopped for the tour,
// come back between the two shakes.
Routine Frax_ShipManager::Func_ShipShake() {
    Func_OnOffXRState(false);
    if (const Ref<AudioSource> music = playerNode()->get<AudioSource>()) music->stop();
    LifejaketEquip->hide();
    co_await seconds(3);
    shake->ShakeStart(2, Vec3(0.8f, 0.3f, 0.2f), false);
    effect(11);
    co_await seconds(2);
    if (const Ref<NavAgent> agent = player_Nav_Con->player) agent->setEnabled(true);
    if (const Ref<Add> bob = playerNode()->get<Add>()) bob->Func_ReStartYoYo();
    // Both exits are opened as goals. The pupil may take either, and the trigger that is entered
    // decides which door Co_ExitPhase uses.
    GoalTest[3]->show();
    GoalTest[4]->show();
    if (const Ref<Collider> body = playerNode()->get<Collider>()) body->isTrigger = true;
    tween::fade(groupNode(int(Group::Fade2))->get<Image>(), 0.4f, 0.1f);
    groupNode(int(Group::Fade2))->show();
    effect(1);
    figure->hide();
    shake->ShakeStart(2, Vec3(0.8f, 0.3f, 0.2f), false);
    for (const Ref<Light>& light : Lights) {
        light->setEnabled(true);
        light->color = Color(1, 0, 0, 1);
    }
    run(Co_Phase_Shake());
}

// Gives control back 7 seconds after the alarm starts, once narration 15 has had 4 seconds. On the
// tablet the routine ends there and the pupil walks; in the viewer it goes on and sends the agent
// off.
Routine Frax_ShipManager::Co_Phase_Shake() {
    if (const Ref<Frax_ManagerSound> sound = Frax_ManagerSound::Inn()) {
        if (sound->audioSources.size() >= 3 && sound->audioSources[2])
            sound->audioSources[2]->volume = 0.35f;
        else
            logInfo("Fewer than three camera sources: the alarm keeps its volume.");
    }
    effect(9, false, false);
    co_await seconds(3);
    narrate(15, true);
    co_await seconds(4);
    narrate(16);
    group(Group::JoyStick, true);
    if (controls) controls->show();
    lookAround(true);
    MiniMapicon->show();
    npcEventSet[0]->hide();
    npcEventSet[1]->show();
    if (!isVR) co_return;
    // The walk to the doors leads on along the corridor, which lies ahead again.
    facePlayer(Vec3::zero);
    Func_OnOffXRState(true);
    const Ref<NavAgent> agent = player_Nav_Con->player;
    agent->speed = 2.5f;
    co_await seconds(1.5f);
    // The viewer's walk heads for GoalTest[3], the point that Co_ExitPhase uses for door 0.
    // Setting a destination needs the agent enabled, which Func_ShipShake did before.
    agent->setDestination(GoalTest[3]->position());
}

// Viewer only; on the tablet the call returns at once. An index with no entry in vRMovePos leaves
// the agent's present destination as it is.
void Frax_ShipManager::Func_MoveTest(int _num) {
    if (!isVR) return;
    if (_num == 1 && cube) cube->hide();
    if (const Ref<NavAgent> agent = player_Nav_Con->player; agent && vRMovePos.hasIndex(_num))
        agent->setDestination(vRMovePos[_num]->position());
}

// The rig is turned before the recentring, so that the head's present direction is matched to the
// new heading and not to the old one.
void Frax_ShipManager::facePlayer(Vec3 euler) {
    playerNode()->setEuler(euler);
    Stereo::recenter();
}

// Head tracking and the gaze circle go together here, so while a tween moves the camera the pupil
// can neither turn it nor choose anything. On the tablet nothing changes.
void Frax_ShipManager::Func_OnOffXRState(bool _isOn) {
    if (!isVR) return;
    headTracking(_isOn);
    if (circle) circle->setActive(_isOn);
}

void Frax_NextEvent::onTriggerEnter(Ref<Collider> other) {
    if (other->node().name() != "Player") return;
    const Ref<Frax_ShipManager> ship = Frax_ShipManager::Inn();
    if (!ship) return;
    // Has to be stored before advance: if the counter reaches 3, SetEvent reads doorNum straight
    // away.
    ship->doorNum = doorNum;
    ship->advance();
    // Makes the trigger work once. Walking out and in again would otherwise raise the counter a
    // second time and skip a step.
    if (const Ref<Collider> own = node().get<Collider>()) own->setEnabled(false);
}

// --- The life jacket ---

bool LifeJaketManager::animationDone() const {
    const Ref<Animator> animator = node().get<Animator>();
    // normalizedTime reaches 1 when the state's clip has played through once. A jacket without an
    // animator counts as done, so the hooks are not blocked for want of an animation.
    return !animator || animator->state().normalizedTime >= 1;
}

// Each number is one stage of putting the jacket on: it triggers the matching animation and
// enables just the colliders that the next action needs, 3 and 4 after the first, then 5 and 6.
// Colliders of a finished stage are disabled so that it cannot be played again.
void LifeJaketManager::JaketEventSet(int setNum) {
    const Ref<Animator> animator = node().get<Animator>();
    auto enable = [this](std::initializer_list<int> which, bool on) {
        for (const int each : which)
            if (colliders.hasIndex(each) && colliders[each]) colliders[each]->setEnabled(on);
    };
    switch (setNum) {
        case 0:
            if (animator) animator->setTrigger("P_1");
            enable({0}, false);
            for (const Ref<Node>& hook : Hooks) hook->show();
            Func_ShowLifeJaketImg(0);
            break;
        case 1:
            if (animator) animator->setTrigger("P_2");
            for (const Ref<Node>& hook : Hooks) hook->hide();
            enable({3, 4}, true);
            break;
        case 2:
            if (animator) animator->setTrigger("P_3");
            enable({3, 4}, false);
            enable({5, 6}, true);
            Func_ShowLifeJaketImg(1);
            break;
        case 3:
            if (animator) animator->setTrigger("P_4");
            enable({5, 6}, false);
            // Remembered beyond this scene: Set_Sea reads it after the jump to choose between
            // floating and the failed ending.
            Frax_BtnManager::LifeJaketEquipTriger = true;
            Func_ShowLifeJaketImg(2);
            break;
        case 4:
            showChild(Group::MyCondition, 2, true);
            node().hide();
            break;
        default: break;
    }
}

// All pictures are hidden first, so one at most is visible. A number outside the list leaves none.
void LifeJaketManager::Func_ShowLifeJaketImg(int num) {
    for (const Ref<Node>& each : lifejaketImg) each->hide();
    if (lifejaketImg.hasIndex(num)) lifejaketImg[num]->show();
}

void Frax_Hook_LJ::onTriggerEnter(Ref<Collider> other) {
    // Only a collider tagged BELT can fasten the hook, and the hook needs its jacket manager in
    // animBOss.
    if (other->node().tag() != "BELT" || !animBOss) return;
    const Ref<Frax_Hook_LJ> end = other->node().get<Frax_Hook_LJ>();
    // Both ends must be of the same type, no hook may have been passed already, and the running
    // animation must have finished. Without the last test a quick pupil could fasten a belt before
    // the animation has brought it into place.
    if (!end || end->type != type || animBOss->HookTrger || !animBOss->animationDone()) return;
    other->setEnabled(false);
    if (const Ref<Collider> own = node().get<Collider>()) own->setEnabled(false);
    animBOss->NextPass();
    // Set after NextPass, so it still blocks when that call has returned: while it is true,
    // neither the other end nor another hook can pass a second stage.
    animBOss->HookTrger = true;
}

// --- The floor ---

void Frax_FloorManager::wake() {
    claimInstance();
    isVR = isVR || viewerPlay();
    player_Nav_Con = findComponent<Frax_Player_Nav_Controller>();
}

void Frax_FloorManager::start() {
    // The camera is expected as the first child of the player, so the order of the children in the
    // scene matters.
    mainCam = player_Nav_Con->node().child(0);
    if (const Ref<NavAgent> agent = player_Nav_Con->player) {
        agent->setEnabled(true);
        // Drops any destination the agent still has, so that it does not set off as soon as step 1
        // enables it again.
        agent->resetPath();
    }
    SetEvent(0);
    fade(Group::Fade, 0, 1);
}

// With nowPass at 0, start's call places the player, raises the counter to 1 and places once more;
// that second run raises it to 2 and starts step 1. A trigger then runs step 2 and leaves 3, and
// later raises that to 4, which loads the exterior.
void Frax_FloorManager::SetEvent(int _eventNum) {
    const Ref<NavAgent> agent = player_Nav_Con->player;
    const Ref<Node> player = player_Nav_Con->node();
    switch (_eventNum) {
        case 0:
            // Off while the position is set directly; step 1 turns it on again at the new place.
            agent->setEnabled(false);
            player->setPosition(PlayerPos->position());
            if (player->childCount() > 0) {
                player->child(0)->setPosition(PlayerPos->position());
                player->child(0)->setEuler(PlayerPos->euler());
            }
            // In the viewer the head's turn rules the camera: the heading the pupil came in with, turned to the last
            // choice of the cabins, becomes the passage's way ahead.
            if (isVR) Stereo::recenter();
            if (const Ref<Add> bob = player->get<Add>()) bob->Func_StartYoYo();
            fade(Group::Fade, 0, 3);
            // Runs once more for the counter, which then stands past the placing.
            if (nowPass == 0)
                SetEvent(nowPass++);
            else if (nowPass == 1)
                SetEvent(nowPass++);
            break;
        case 1:
            agent->setEnabled(true);
            if (isVR) {
                agent->speed = 2.5f;
                agent->setDestination(GoalPos->position());
            }
            group(Group::JoyStick, true);
            break;
        case 2:
            group(Group::JoyStick, false);
            player_Nav_Con->StopSign();
            fade(Group::Fade, 1, 3);
            if (const Ref<Frax_Test> walk = player->get<Frax_Test>()) walk->Func_BtnUp();
            // The wait equals the 3 seconds of the fade, so the next scene is loaded when the
            // picture is dark.
            run(later(3));
            break;
        case 4:
            stopSounds();
            loadScene(isVR ? "Ship_Exterior_VR" : "Ship_Exterior");
            if (const Ref<Add> bob = player->get<Add>()) bob->Func_StopYoYo();
            break;
        default: break;
    }
}

void Frax_FloorManager::Next_Pase() {
    // Only the first entry after the walk began belongs to the course; later ones would pass the exterior by.
    if (nowPass != 2) return;
    SetEvent(nowPass++);
}

Routine Frax_FloorManager::later(float _waitTime) {
    co_await seconds(_waitTime);
    SetEvent(++nowPass);
}

// Does not ask who entered. The count tested in Next_Pase is what keeps later entries from doing
// anything.
void NextEvent::onTriggerEnter(Ref<Collider>) {
    if (const Ref<Frax_FloorManager> floor = Frax_FloorManager::Inn()) floor->Next_Pase();
}

// --- The deck and the sea ---

void Frax_ExteriorManager::wake() {
    claimInstance();
    isVR = isVR || viewerPlay();
    player_Nav_Con = findComponent<Frax_Player_Nav_Controller>();
}

void Frax_ExteriorManager::start() {
    mainCam = player_Nav_Con->node().child(0);
    if (isVR) circle = findNode("Gaze");
    if (const Ref<AudioSource> music = player_Nav_Con->node().get<AudioSource>(); music && BGM) {
        music->volume = 1;
        music->playClip(BGM);
    }
    if (swimmer)
        if (const Ref<AudioSource> water = swimmer->get<AudioSource>()) water->play();
    // Reset before the first SetEvent, so a restarted deck plays from the beginning.
    nowPass = 0;
    if (const Ref<Collider> body = agent()->node().get<Collider>()) body->isTrigger = false;
    agent()->setEnabled(true);
    agent()->resetPath();
    fade(Group::Fade, 0, 1);
    if (Rain) Rain->show();
    Func_OnOffXRState(true);
    // Hidden again right after being switched on: the pupil may look around from the start, but
    // there is nothing to choose yet.
    if (isVR && circle) circle->hide();
    SetEvent(nowPass);
}

// Unlike the method of the same name in Frax_ShipManager, switching off here hides only the
// circle. Head tracking stays on, so the pupil can look around through the jumps.
void Frax_ExteriorManager::Func_OnOffXRState(bool _isOn) {
    if (!isVR) return;
    if (_isOn) headTracking(true);
    if (circle) circle->setActive(_isOn);
}

void Frax_ExteriorManager::Next_Pase() { SetEvent(++nowPass); }

// Same effect as the overload without a parameter, after a wait. It is a coroutine, so it has to
// go through run, as in steps 3 and 4.
Routine Frax_ExteriorManager::Next_Pase(float _waitTime) {
    co_await realSeconds(_waitTime);
    SetEvent(++nowPass);
}

// Steps follow one another by number: 0 places the player, 1 is the walk, 2 and 3 the life
// preserver, 4 the climb, 5 the order to jump against the clock, 6 the sea, 7 and 8 the rescue. 10
// stands outside the count: it shows the failure and leaves nowPass at 5, so a jump made
// afterwards still leads to 6.
void Frax_ExteriorManager::SetEvent(int _eventNum) {
    switch (_eventNum) {
        case 0:
            // Off for the placing, so that the agent does not hold the player at its old place.
            // Co_SetStartExterior enables it again after the shake.
            agent()->setEnabled(false);
            // The placing is in the world, so a turned start point still faces the player along the deck.
            player_Nav_Con->node().setPosition(PlayerPos->position());
            player_Nav_Con->node().setEuler(PlayerPos->euler());
            fade(Group::Fade, 0, 3);
            SetEvent(++nowPass);
            break;
        case 1: run(Co_SetStartExterior()); break;
        case 2: run(Co_SetExitPhase()); break;
        case 3:
            narrate(18);
            showBoard(5, true);
            player_Nav_Con->StopSign();
            agent()->setEnabled(false);
            // Seven seconds for the board and narration 18 before the pupil is taken to the rail.
            run(Next_Pase(7));
            break;
        case 4:
            jumpOff();
            run(Next_Pase(2));
            break;
        case 5:
            if (isVR) Func_OnOffXRState(true);
            narrate(19);
            if (isVR)
                vRCanvas[0]->show();
            else
                showChild(Group::SwimmingBoard, 1, true);
            // From here the course waits for the pupil: no further step is scheduled, and either
            // Func_JumpSea or step 10 follows.
            if (timeBar) timeBar->show();
            break;
        case 6:
            if (isVR) Func_OnOffXRState(false);
            run(Set_Sea());
            break;
        case 7: run(Set_Finish()); break;
        case 8: run(Set_Finish_2()); break;
        case 10:
            if (jumped_) break;  // the time ran out after the pupil had jumped
            if (isVR) Func_OnOffXRState(true);
            logInfo("실패");
            narrate(20);
            if (timeBar) timeBar->hide();
            if (isVR) {
                vRCanvas[0]->hide();
                vRCanvas[1]->show();
            } else {
                showChild(Group::SwimmingBoard, 1, false);
                showChild(Group::EndPopup, 0, true);
            }
            effect(12);
            break;
        default: break;
    }
}

// Hides the controls for a 3-second shake and a 3-second board, then lets the walk begin. The
// other passengers start running 1.5 seconds after the agent has been sent off.
Routine Frax_ExteriorManager::Co_SetStartExterior() {
    group(Group::MyCondition, false);
    const Ref<Node> player = player_Nav_Con->node();
    if (const Ref<Frax_Test> walk = player->get<Frax_Test>()) walk->Func_StopMove();
    groups({int(Group::JoyStick), 9, 10}, false);
    effect(11);
    if (const Ref<Shake> shake = player->get<Shake>()) shake->ShakeStart(3, Vec3(0.8f, 0.3f, 0.2f), false);
    co_await seconds(3);
    narrate(35);
    showBoard(7, true);
    co_await seconds(3);
    showBoard(7, false);
    groups({int(Group::MyCondition), int(Group::JoyStick), 9, 10}, true);
    // An agent takes a destination only while enabled, so this line has to come before the next.
    agent()->setEnabled(true);
    agent()->setDestination(GoalPos[0]->position());
    co_await seconds(1.5f);
    runNPC->show();
    if (isVR) {
        Func_OnOffXRState(true);
        agent()->speed = 2.5f;
        agent()->setDestination(GoalPos[0]->position());
    }
}

// Entered at the first goal. It stops every kind of movement and turns the camera forward, then
// hands over to Set_LifePreserver, which raises the counter when the throw is over.
Routine Frax_ExteriorManager::Co_SetExitPhase() {
    if (isVR && circle) circle->hide();
    group(Group::MyCondition, false);
    const Ref<Node> player = player_Nav_Con->node();
    if (const Ref<Frax_Test> walk = player->get<Frax_Test>()) walk->Func_StopMove();
    groups({int(Group::JoyStick), 9, 10}, false);
    player_Nav_Con->StopSign();
    agent()->setEnabled(false);
    lookAround(false);
    // Only on the tablet, as in all the camera turns of this scene up to the jump: in the viewer
    // the head decides where the camera looks.
    if (!isVR) tween::rotate(mainCam, Vec3(0, 0, 0), 1);
    if (MinimapCanvas) MinimapCanvas->hide();
    co_await seconds(0.8f);
    lookAround(true);
    run(Set_LifePreserver());
}

// Shows the throw and then replaces the thrown object: it flies as a physics body, and during the
// dark half second the floating LifePreserver appears. The waits add up to 8.9 seconds before step
// 3.
Routine Frax_ExteriorManager::Set_LifePreserver() {
    co_await realSeconds(2);
    showBoard(4, true);
    narrate(17);
    co_await realSeconds(2);
    showBoard(4, false);
    if (const Ref<Collider> collider = TargetObj->get<Collider>()) collider->setEnabled(true);
    if (const Ref<RigidBody> body = TargetObj->get<RigidBody>()) {
        // A kinematic body ignores forces, so this has to be cleared before addForce. Until now it
        // kept the object at rest in its place.
        body->isKinematic = false;
        body->useGravity = true;
        body->addForce(Vec3(-300, 0, 0));
    }
    if (!isVR) tween::rotate(mainCam, Vec3(0, 320, 0), 1);
    co_await realSeconds(0.4f);
    effect(15);
    co_await realSeconds(2);
    fade(Group::Fade, 1, 0.5f);
    co_await realSeconds(0.5f);
    // Shown while the picture is dark, so the change from the thrown object to the floating one is
    // not seen.
    LifePreserver->show();
    fade(Group::Fade, 0, 0.5f);
    if (!isVR) mainCam->setEuler(Vec3(0, 270, 0));
    co_await realSeconds(2);
    SetEvent(++nowPass);
}

void Frax_ExteriorManager::jumpOff() {
    // The deck's bobbing holds the camera at deck height: off the rail it would pull the pupil out of the sea.
    if (const Ref<Add> bob = player_Nav_Con->node().get<Add>()) bob->Func_StopYoYo();
    showBoard(4, false);
    showBoard(5, false);
    tween::rotate(swimmer, Vec3(0, -90, 0), 0.5f);
    // Swimmer and camera are separate nodes and get the same target and the same timing, here and
    // in Func_JumpSea, so that the view stays with the body.
    tween::jump(swimmer, camPath->position(), 1, 1, 2);
    if (!isVR) tween::rotate(mainCam, Vec3(0, -90, 0), 0.5f);
    tween::jump(mainCam, camPath->position(), 1, 1, 2);
}

void Frax_ExteriorManager::Func_JumpSea() {
    // Set before anything else, so that a time-out arriving during the jump finds it and step 10
    // shows no failure.
    jumped_ = true;
    if (timeBar) timeBar->hide();
    tween::jump(swimmer, camPath2->position(), 2, 1, 2);
    tween::jump(mainCam, camPath2->position(), 2, 1, 2);
    if (isVR)
        vRCanvas[0]->hide();
    else
        showChild(Group::SwimmingBoard, 1, false);
    // From step 5 this gives 6, the arrival in the water, also when the jump was made after the
    // failure popup.
    SetEvent(++nowPass);
}

// The choice of the ending: with the jacket the pupil floats and gets the next question, without
// it the failure popup comes with narration 22. The picture is dark while swimmer and camera are
// placed in the water, so the jump in position is hidden.
Routine Frax_ExteriorManager::Set_Sea() {
    const bool jacket = Frax_BtnManager::LifeJaketEquipTriger;
    co_await seconds(1.5f);
    fade(Group::Fade, 1, 0.5f);
    effect(7);
    co_await seconds(2);
    if (jacket) {
        narrate(23);
        fade(Group::Fade, 0, 0.5f);
        swimmer->setPosition(camPath3->position());
        mainCam->setPosition(camPath3->position());
        tween::rotate(mainCam, Vec3(0, -90, 0), 0.1f);
        co_await seconds(0.6f);
        // Canvas 3 holds the choice between the two ways of floating. The branch without a jacket
        // shows canvas 2 instead, from which Func_Continue_VR(1) leads to canvas 3 as well.
        if (isVR)
            vRCanvas[3]->show();
        else
            showChild(Group::SwimmingBoard, 0, true);
    } else {
        swimmer->setPosition(camPath3->position());
        tween::rotate(swimmer, Vec3(0, -90, 0), 0.1f);
        mainCam->setPosition(camPath3->position());
        tween::rotate(mainCam, Vec3(0, -90, 0), 0.1f);
        fade(Group::Fade, 0, 0.5f);
        if (life) life->show();
        co_await seconds(2);
        narrate(22);
        if (isVR)
            vRCanvas[2]->show();
        else
            showChild(Group::EndPopup, 2, true);
        effect(12);
    }
    // Step 6 had hidden the gaze circle; the popup just shown needs it to be chosen from.
    if (isVR) Func_OnOffXRState(true);
}

// Brings swimmer and camera to the rescuer in 6 seconds. The preserver's collider is enabled 3
// seconds into that move, so touching it earlier has no effect.
Routine Frax_ExteriorManager::Set_Finish() {
    tween::move(swimmer, camPath4->position(), 6);
    tween::move(mainCam, camPath4->position(), 6);
    co_await seconds(2);
    if (const Ref<Animator> animator = Lifeman->get<Animator>()) animator->setTrigger("Finish");
    co_await seconds(1);
    Allow->show();
    if (const Ref<Collider> collider = LifePreserver->get<Collider>()) collider->setEnabled(true);
}

// The rescue and the end: the first popup stays for 7 seconds and then gives way to the last one.
// The preserver's collider is switched off on the way so that it cannot report again.
Routine Frax_ExteriorManager::Set_Finish_2() {
    Allow->hide();
    effect(13);
    co_await seconds(1);
    effect(16);
    if (isVR)
        vRCanvas[6]->show();
    else
        showChild(Group::EndPopup, 1, true);
    co_await seconds(4);
    narrate(38);
    if (swimmer)
        if (const Ref<AudioSource> water = swimmer->get<AudioSource>()) water->stop();
    if (const Ref<Collider> collider = LifePreserver->get<Collider>()) collider->setEnabled(false);
    co_await seconds(3);
    if (isVR) {
        vRCanvas[6]->hide();
        vRCanvas[7]->show();
    } else {
        showChild(Group::EndPopup, 1, false);
        showChild(Group::EndPopup, 3, true);
    }
    if (const Ref<Add> bob = player_Nav_Con->node().get<Add>()) bob->Func_StopYoYo();
    // Comes before the last narration on purpose of order: a stop placed after it would cut that
    // narration off as well.
    stopSounds();
    narrate(40, true);
}

void Frax_ExteriorManager::Func_BtnReStart() {
    if (const Ref<AudioSource> music = player_Nav_Con->node().get<AudioSource>()) music->stop();
    loadScene(isVR ? "Ship_Main_test_vr" : "Ship_Main");
}

// From canvas 3 the pupil goes to canvas 4 here or to canvas 5 in Func_BtnSuv_VR.
// Func_BtnFinish_VR closes either of them and goes on with the rescue.
void Frax_ExteriorManager::Func_BtnFree_VR() {
    narrate(24);
    effect(12);
    vRCanvas[3]->hide();
    vRCanvas[4]->show();
}

void Frax_ExteriorManager::Func_BtnSuv_VR() {
    narrate(39);
    effect(4, true);
    vRCanvas[3]->hide();
    vRCanvas[5]->show();
}

// 1 continues after the failure without a jacket, 0 after the time ran out. The second makes the
// jump that was missed, so the course goes on as if the pupil had jumped in time.
void Frax_ExteriorManager::Func_Continue_VR(int ContinueNu) {
    if (ContinueNu == 1) {
        vRCanvas[2]->hide();
        vRCanvas[3]->show();
    } else if (ContinueNu == 0) {
        vRCanvas[1]->hide();
        Func_JumpSea();
    }
    // Runs after Func_JumpSea but does not touch the sea's sounds, because Set_Sea waits 1.5
    // seconds before it plays its first one.
    stopSounds();
}

void Frax_ExteriorManager::Func_BtnFinish_VR(int setNum) {
    // Silences the explanation of the chosen canvas first; the two effects that follow would be
    // lost if the order were reversed.
    stopSounds();
    effect(10, true);
    effect(4, true);
    if (setNum == 1) vRCanvas[4]->hide();
    if (setNum == 0) vRCanvas[5]->hide();
    // After the sea at 6 this gives 7 and starts the rescue.
    SetEvent(++nowPass);
}

void NextExterior::onTriggerEnter(Ref<Collider> other) {
    // Counts only the node named Player, so the running passengers do not move the course on. What
    // an entry starts depends on the counter: at 1 it is the exit phase.
    if (other->node().name() != "Player") return;
    if (const Ref<Frax_ExteriorManager> deck = Frax_ExteriorManager::Inn()) deck->Next_Pase();
}

// --- The top view's arrows ---

void Frax_TopViewAllowManager::start() {
    for (Frax_ArrowStruct& each : arrow) {
        each.pathVectorList.clear();
        // In the map's own space: the map is a screen of the camera and moves with it.
        for (const Ref<Node>& point : each.pathTr) each.pathVectorList.add(point->localPosition());
    }
    // Set in code, so a value given in the scene is replaced, and before ArrowStart, which derives
    // its first wait from it.
    arrowMoveTime = 3;
    run(ArrowStart());
}

void Frax_TopViewAllowManager::Func_ClearArrow() {
    for (const Frax_ArrowStruct& each : arrow)
        if (each.arrowTr) each.arrowTr->hide();
}

void Frax_TopViewAllowManager::Func_ClearIcons() {
    for (const Ref<Node>& each : Icons) each->hide();
}

// Phase 2 begins after 2 x 3 = 6 seconds, although the 3 passes of phase 1 take 9. The wait of 8
// seconds after phase 2 likewise does not cover its 12; ArrowManager runs on by itself.
Routine Frax_TopViewAllowManager::ArrowStart() {
    for (int p = 1; p <= 2; ++p) {
        Func_ClearArrow();
        // Has to be set before ArrowManager is started, which reads it once at its beginning.
        phaseNum = p;
        run(ArrowManager());
        narrate(p == 1 ? 32 : 33);
        co_await seconds(p == 1 ? 2 * arrowMoveTime : 8);
    }
}

// Builds the function that turns an arrow when it enters a leg. Node and points are captured by
// value, because the tween calls it long after this method has returned.
std::function<void(int)> Frax_TopViewAllowManager::CallBack_RotateToWayPoint(int _arrowNum) {
    const Ref<Node> mover = arrow[_arrowNum].arrowTr;
    const List<Vec3> points = arrow[_arrowNum].pathVectorList;
    return [mover, points](int leg) {
        if (!mover || !points.hasIndex(leg)) return;
        // Turns in the plane of the map to face the leg's end.
        const Vec3 local = points[leg];
        const Vec3 here = mover->localPosition();
        // atan2 gives radians, and 57.29578 turns them into degrees. The 90 is taken off because
        // the arrow's picture points up when unturned: a point straight above gives 90 - 90 = 0, a
        // point to the right 0 - 90 = -90, a quarter turn clockwise.
        const float angle = std::atan2(local.y - here.y, local.x - here.x) * 57.29578f;
        mover->setLocalEuler(Vec3(0, 0, angle - 90));
    };
}

void Frax_TopViewAllowManager::runPath(int _arrowNum, float seconds) {
    Frax_ArrowStruct& one = arrow[_arrowNum];
    if (one.trail) one.trail->emitting = true;
    const std::function<void(int)> turn = CallBack_RotateToWayPoint(_arrowNum);
    const int legs = one.pathVectorList.size();
    // Faces the first point before the ride starts, since the callback comes only on reaching a
    // point. With three points it turns to the second and third on the way, and the test against
    // legs stops a turn after the last.
    turn(0);
    // Reaching point i is entering leg i + 1.
    tween::pathLocal(one.arrowTr, one.pathVectorList, seconds, PathShape::Straight,
                     PathRide{.reached =
                                  [turn, legs](int point) {
                                      if (point + 1 < legs) turn(point + 1);
                                  }})
        .ease(Ease::Linear);
}

// Puts an arrow back for the next pass. The trail is emptied and stopped before the move, or it
// would draw a line from the end of the path back to the start.
void Frax_TopViewAllowManager::reset(int _arrowNum, Vec3 to) {
    Frax_ArrowStruct& one = arrow[_arrowNum];
    if (one.trail) {
        one.trail->clear();
        one.trail->emitting = false;
    }
    // Ended before the position is set, so that an unfinished ride cannot carry the arrow away
    // again.
    tween::kill(one.arrowTr);
    one.arrowTr->setLocalPosition(to);
}

Routine Frax_TopViewAllowManager::ArrowManager() {
    Func_ClearIcons();
    Func_ClearArrow();
    const Vec3 start = resetPos->localPosition();
    // A copy, because phaseNum changes to 2 while the routine for phase 1 is still in its third
    // pass. With the copy that routine goes on resetting its own arrows 0 to 2 and leaves 3 and 4
    // alone.
    const int phase = phaseNum;
    if (phase != 1 && phase != 2) co_return;
    const List<int> arrows = phase == 1 ? List<int>{0, 1, 2} : List<int>{3, 4};
    for (const int each : arrows) arrow[each].arrowTr->show();
    for (const int each : phase == 1 ? List<int>{0, 1, 2} : List<int>{3}) Icons[each]->show();
    for (int pass = 0; pass < 3; ++pass) {
        // In phase 1 the arrow 2 takes 2 seconds and the others 3, in phase 2 all take 4. The wait
        // below is the longest of them, so arrow 2 stands at its end for a second before all are
        // reset together.
        for (const int each : arrows) runPath(each, phase == 2 ? 4 : each == 2 ? 2 : arrowMoveTime);
        co_await seconds(phase == 1 ? arrowMoveTime : 4);
        for (const int each : arrows) reset(each, start);
    }
    if (phase == 2) {
        Func_ClearIcons();
        Func_ClearArrow();
    }
}

// --- The crowd ---

Routine Frax_NPCMove::walk() {
    const Ref<NavAgent> agent = node().get<NavAgent>();
    const Ref<Animator> animator = node().get<Animator>();
    // A random start of up to 2 seconds keeps the passengers from setting off in step.
    co_await seconds(Random::range(0.0f, 2.0f));
    if (animator) animator->setTrigger("run");
    for (;;) {
        if (agent && target) {
            // Set again on every frame, so the passenger also follows a target that moves.
            agent->setDestination(target->position());
            if (agent->remainingDistance() < 0.5f) {
                if (animator) animator->setTrigger("end");
                if (num == 0) tween::rotate(node(), Vec3(), 1);
                co_return;
            }
        }
        co_await nextFrame();
    }
}

}  // namespace vq::app::c000300110

namespace vq::app::c000300110 {

// --- Place markers ---

Routine Interact_BtnMap::Co_GlowOnOff() {
    // The flag is tested once per blink of 1.6 seconds. A blink under way when the place is
    // entered still finishes, and since each one ends by hiding the picture, the marker is left
    // dark.
    while (!Co_triger) {
        co_await seconds(0.8f);
        if (GlowImg) GlowImg->show();
        co_await seconds(0.8f);
        if (GlowImg) GlowImg->hide();
    }
}

// Entering a marked place stops the walk and hides the controls, then opens what belongs to its
// type: A an exit, B a learning board, C the life jacket in place of the ship's board, D the
// approach's board. Afterwards the marker is put out for good.
void Interact_BtnMap::Func_Enter() {
    group(Group::MyCondition, false);
    if (player)
        if (const Ref<Frax_Test> walk = player->get<Frax_Test>()) walk->Func_StopMove();
    groups({int(Group::JoyStick), 9, 10}, false);
    const Ref<Frax_BtnManager> buttons = Frax_BtnManager::Inn();
    switch (_type) {
        case thisType::A:
            if (const Ref<Frax_ShipManager> ship = Frax_ShipManager::Inn()) ship->advance();
            // The flag is kept on the shared button manager, not on this marker, so the first exit
            // visited anywhere gets the first popup and each further one the second. Without a
            // button manager the second is used.
            if (buttons && !buttons->NarTriger) {
                run(Co_NarSet_0());
                buttons->NarTriger = true;
                if (Exitpopup.hasIndex(0)) Exitpopup[0]->show();
            } else {
                run(Co_NarSet());
                if (Exitpopup.hasIndex(1)) Exitpopup[1]->show();
            }
            break;
        case thisType::B:
            if (buttons && !buttons->NarTriger_2) {
                narrate(13);
                buttons->NarTriger_2 = true;
            }
            showBoard(3, true);
            break;
        case thisType::C:
            group(Group::LifeJaket, true);
            group(Group::Shipboard, false);
            break;
        case thisType::D:
            if (const Ref<Frax_IntroCamera> approach = onMainCamera<Frax_IntroCamera>()) approach->Func_Btn_Place();
            break;
    }
    if (node().childCount() > 1) node().child(1)->show();
    Co_triger = true;
    if (GlowImg) GlowImg->hide();
    if (MiniMapIcon) MiniMapIcon->hide();
    // With its collider off the place cannot be entered again, so its step in the ship's course is
    // counted once.
    if (const Ref<Collider> own = node().get<Collider>()) own->setEnabled(false);
}

Routine Interact_BtnMap::Co_NarSet_0() {
    if (const Ref<Collider> own = node().get<Collider>()) own->setEnabled(false);
    narrate(12);
    co_await seconds(3);
    // The third child is shown only after 3 seconds of narration. The index 2 needs at least three
    // children, hence the test for more than 2.
    if (Exitpopup.hasIndex(0) && Exitpopup[0]->childCount() > 2) Exitpopup[0]->child(2)->show();
}

// The longer version for a second exit: two narrations, with the popup's third child appearing
// after 8 + 3 = 11 seconds.
Routine Interact_BtnMap::Co_NarSet() {
    if (const Ref<Collider> own = node().get<Collider>()) own->setEnabled(false);
    narrate(36);
    co_await seconds(8);
    narrate(37);
    co_await seconds(3);
    if (Exitpopup.hasIndex(1) && Exitpopup[1]->childCount() > 2) Exitpopup[1]->child(2)->show();
}

void Frax_FreeMoveBtnOnOFf::onTriggerEnter(Ref<Collider> other) {
    // While triger is set, further entries are ignored. Leaving clears it, so the target is
    // switched on again by the next visit.
    if (other->node().name() != "Player" || triger) return;
    if (target) target->setEnabled(true);
    triger = true;
}

void Frax_FreeMoveBtnOnOFf::onTriggerExit(Ref<Collider> other) {
    if (other->node().name() != "Player") return;
    if (target) target->setEnabled(false);
    triger = false;
}

void Frax_UserImg::update() {
    // The 90 about x lays the picture flat for a map seen from above; only the camera's heading is
    // taken over, so looking up or down does not tilt it.
    if (playerCamera) node().setEuler(Vec3(90, playerCamera->euler().y, 0));
}

// --- Small motions and pictures ---

void Frax_TestMove::lateUpdate() {
    if (!a) return;
    const Vec3 here = node().position();
    // Takes over the height alone and keeps x and z. It happens in lateUpdate, after the ordinary
    // updates of the frame, so the height is the one just reached and does not lag a frame behind.
    node().setPosition(Vec3(here.x, a->position().y, here.z));
}

// Swings to the given angle and back without end, a second each way, so the tween needs no further
// care after start.
void Frax_LifejaketDance::start() { tween::rotate(node(), Vec3(78.361f, 61.881f, 131.823f), 1).loops(-1, Loop::Yoyo); }

Routine Frax_LifePreserverMove::bob() {
    // The sea's surface is where the preserver was laid on it.
    waterLine_ = node().position().y;
    while (true) {
        // Both heights are counted from the stored water line and not from the present position,
        // so the motion does not drift. From a line at 0 it goes to 0.35, then to -0.35, and the
        // wait of two durations covers both halves.
        tween::moveY(node(), waterLine_ + 0.35f, duration).onComplete({this, [this] {
                                                                           tween::moveY(node(), waterLine_ - 0.35f,
                                                                                        duration);
                                                                       }});
        co_await seconds(2 * duration);
    }
}

Routine Frax_ShipImgGlow::blink() {
    const Ref<Image> image = node().get<Image>();
    // Tested before each blink of 0.6 seconds, so the picture always ends on the plain sprite and
    // not on the glowing one.
    while (!glowTriger && image) {
        image->setSprite(glowImg);
        co_await seconds(0.3f);
        image->setSprite(img);
        co_await seconds(0.3f);
    }
}

// Lets the pictures glow in turn, 2 seconds each: 0, then 1 and 2 together, then 3. Setting
// glowTriger ends the loop in Frax_ShipImgGlow; the pictures themselves stay shown.
Routine Frax_ShipImgManager::sequence() {
    const auto shown = [this](std::initializer_list<int> which) {
        for (const int each : which)
            if (glowImgs.hasIndex(each)) glowImgs[each]->node().show();
    };
    const auto stopped = [this](std::initializer_list<int> which) {
        for (const int each : which)
            if (glowImgs.hasIndex(each)) glowImgs[each]->glowTriger = true;
    };
    shown({0});
    co_await seconds(2);
    stopped({0});
    shown({1, 2});
    co_await seconds(2);
    stopped({1, 2});
    shown({3});
    co_await seconds(2);
    stopped({3});
}

Routine Frax_ChangeSp::flip() {
    const Ref<Image> image = node().get<Image>();
    // Without a sprite there is nothing to turn over.
    if (Pic.empty() || !image) co_return;
    // Ten pictures a second, starting again after the last: with three sprites the index runs 0,
    // 1, 2, 0. The remainder needs a list that is not empty, which the test above ensures.
    for (int index = 0;; index = (index + 1) % Pic.size()) {
        co_await seconds(0.1f);
        image->setSprite(Pic[index]);
    }
}

// --- Passengers that pace ---

void Frax_NPC_MoveMain::start() {
    agent = node().get<NavAgent>();
    anim = node().get<Animator>();
    if (agent) agent->baseOffset = 0.03f;
    _cor = run(Co_NpcMove());
}

// Walks between two targets and rests 8 seconds at each. idleTriger marks the rest; it must be
// false when the routine starts, or the first test ends it at once.
Routine Frax_NPC_MoveMain::Co_NpcMove() {
    if (!agent || moveTarget.size() < 2) co_return;
    agent->setDestination(moveTarget[going_]->position());
    for (;;) {
        if (idleTriger) co_return;
        // Half a unit counts as arrived, so the passenger need not hit the point exactly.
        if (agent->remainingDistance() < 0.5f) {
            agent->baseOffset = 0;
            if (anim) anim->setTrigger("idle");
            idleTriger = true;
            co_await seconds(8);
            FuncTargetChange();
        }
        co_await nextFrame();
    }
}

void Frax_NPC_MoveMain::FuncTargetChange() {
    // Does nothing unless the passenger is resting, so a call during a walk cannot turn it round
    // halfway.
    if (!idleTriger || !agent) return;
    if (anim) anim->setTrigger("run");
    // tt swaps the goal on every call: false leads to target 1 and becomes true, true leads back
    // to target 0. going_ keeps the choice so that an interrupted walk can be taken up again.
    going_ = tt ? 0 : 1;
    agent->setDestination(moveTarget[going_]->position());
    tt = !tt;
    idleTriger = false;
}

void Frax_NPC_MoveMain::onTriggerEnter(Ref<Collider> other) {
    if (other->node().name() != "Player" || !agent) return;
    agent->baseOffset = 0;
    if (anim) anim->setTrigger("idle");
    idleTriger = true;
    agent->isStopped = true;
    // The routine is stopped as well as the agent. Left in its 8-second wait, it would send the
    // passenger off while the pupil still stands in front of it.
    _cor.stop();
}

void Frax_NPC_MoveMain::onTriggerExit(Ref<Collider> other) {
    if (other->node().name() != "Player" || !agent) return;
    agent->baseOffset = 0.03f;
    if (anim) anim->setTrigger("run");
    idleTriger = false;
    // Released, or the passenger would run on the spot for good.
    agent->isStopped = false;
    agent->resetPath();
    // A new routine starts with moveTarget[going_], so the passenger goes on to the goal it had
    // before the pupil came. idleTriger has been cleared above for this.
    _cor = run(Co_NpcMove());
}

void Frax_NPVAnimRandomSpeed::start() {
    // A speed between half and one and a half times the usual keeps figures with the same
    // animation from moving in step.
    if (const Ref<Animator> anim = node().get<Animator>()) anim->setFloat("speed", Random::range(0.5f, 1.5f));
}

}  // namespace vq::app::c000300110
