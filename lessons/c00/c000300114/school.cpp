/*
 * Holds the lesson's effects, goal zones, end buttons and quiz popup, plus the helpers both scene
 * managers share. Zones and answer buttons report to the current manager through Next_Phase,
 * SetOtherEvent, Quiz_Correct or Quiz_Incorrect, and the manager answers by calling back into the
 * popup, the shake and the falling objects. A forced shake also returns to the manager, which
 * pushes its loose objects. Work that takes time runs as routines or tween callbacks, so state it
 * depends on is set before the wait and references are often fetched or tested again after it.
 */
#include "lessons/c00/c000300114/school.h"

#include "common/ar/runtime_controllers.h"
#include "engine/render/effects/particles.h"
#include "frameworks/safety_kit/media.h"

namespace vq::app::c000300114 {

using Playstyle = Frax_Manager_Program::Playstyle;
using PhaseInfo = Frax_Manager_Program::PhaseInfo;

// --- Effects ---

void Shake::start() { derive(); }

// Splits the shake into a full stage and a dying one, fadeTiming being the full stage's share. A
// shake_Time of 4 with fadeTiming 0.75 and vibrato 10 gives 3 s, then 1 s with round(2.5) = 3
// vibrations. At least one vibration is kept, even when the dying stage shrinks to nothing.
void Shake::derive() {
    remainderTime = (1 - fadeTiming) * shake_Time;
    real_Shake_Time = shake_Time - remainderTime;
    // The dying stage keeps the pace of the full one.
    remainderVibrato = std::max(1, int(std::round(vibrato * (1 - fadeTiming))));
}

Ref<Node> Shake::target() const {
    // It sits on the main camera, whose parent is the walking rig: the view shakes, not the pupil.
    return shakeTarget ? shakeTarget : Ref<Node>(&node());
}

// The first call records the resting place and later ones return to it, so the first must come
// while the node is still. ShakeStart sees to that by calling it before any tween is made.
void Shake::rest() {
    const Ref<Node> shaken = target();
    if (!resting_) {
        rest_ = shaken->localPosition();
        resting_ = true;
    }
    shaken->setLocalPosition(rest_);
}

void Shake::ShakeStart(float _shakeTime, Vec3 _strenth, bool _isForce) {
    shake_Time = _shakeTime;
    strenth = _strenth;
    derive();
    if (const Ref<Frax_CanvasController> canvas = Frax_CanvasController::Inn(); canvas && canvas->alert_Red) {
        // The earlier alert fade is stopped before the alpha is cleared, or two tweens would write
        // the same colour.
        canvas->alerter.kill();
        canvas->alert_Red->node().show();
        canvas->alert_Red->color = canvas->alert_Red->color.withAlpha(0);
        // One loop takes 0.8 s, so a 6 s shake gets int(7.5) = 7 loops. A 1.5 s shake would get 1
        // and is raised to 3, so a short shake still gives a visible warning.
        const int loops = std::max(3, int(_shakeTime / 0.8f));
        canvas->alerter =
            tween::fade(canvas->alert_Red, 0.3f, 0.8f).loops(loops, Loop::Yoyo).onComplete({this, [canvas] {
                                                                                                canvas->AlertEnd();
                                                                                            }});
    }
    if (_isForce) {
        const String scene = Scenes::activeName();
        // A part of the name is enough, so this also takes in "Earthqueke_Main_Tablet".
        if (contains(scene, "Earthqueke_Main")) {
            if (const Ref<Frax_Manager_Earthqueke> room = Frax_Manager_Earthqueke::Inn()) room->OBJ_AddForce();
        } else if (contains(scene, "SCHOOL_GROUND")) {
            if (const Ref<Frax_Manager_SchoolGround> ground = Frax_Manager_SchoolGround::Inn()) ground->OBJ_AddForce();
        }
    }
    // Stop first, then go back to rest. A shake that interrupts another thus starts from the
    // recorded place, and offsets do not add up over repeated shakes.
    shaker.kill();
    rest();
    const Ref<Node> shaken = target();
    // Strength is a share of a metre at the view; the tween wants units.
    const Vec3 amount = strenth * 10.f;
    // The dying stage is started by the full stage's completion, and its own completion puts the
    // node exactly back at rest.
    shaker = tween::shake(shaken, amount, real_Shake_Time, vibrato, 0, false)
                 .onComplete({this, [this, shaken, amount] {
                                  shaker = tween::shake(shaken, amount, remainderTime, remainderVibrato, 0, true)
                                               .onComplete({this, [this] { rest(); }});
                              }});
}

void Shake::ShakeEnd() {
    shaker.kill();
    // Before a first shake no place has been recorded, and rest() would record one instead of
    // restoring it.
    if (resting_) rest();
    if (const Ref<Frax_CanvasController> canvas = Frax_CanvasController::Inn(); canvas && canvas->alert_Red)
        canvas->AlertEnd();
}

void Force::start() {
    if (isTest) ForceOn();
}

void Force::ForceOn() {
    // Arms the collision sound, so contacts made before the push stay silent. It is armed even
    // when the node is inactive and gets no push.
    if (node().get<AudioSource>()) audioReady = true;
    if (node().activeInHierarchy()) run(ForceWait());
}

// `draw` counts only for Random, where 0 to 3 are the axes and 4 to 7 the diagonals. A diagonal is
// the plain sum of two axes, so it pushes about 1.41 times as hard as a single one.
Vec3 Force::direction(ForceVec kind, int draw) const {
    const Vec3 right = node().right(), forward = node().forward();
    switch (kind) {
        case ForceVec::Right: return right;
        case ForceVec::Left: return -right;
        case ForceVec::Forward: return forward;
        case ForceVec::Back: return -forward;
        case ForceVec::Random: {
            const Vec3 cases[8] = {right,           -right,           forward,         -forward,
                                   forward + right, -forward + right, forward - right, -forward - right};
            // The caller draws from range(0, 8); the clamp keeps the index inside the eight cases
            // whichever way the upper end is treated.
            return cases[std::clamp(draw, 0, 7)];
        }
    }
    // Reached only with a value outside the enum; the zero vector then gives no push.
    logError("ForceVector Error");
    return Vec3();
}

Routine Force::ForceWait() {
    co_await seconds(Random::range(forceWaitRange.x, forceWaitRange.y));
    const Ref<RigidBody> body = node().get<RigidBody>();
    if (!body) co_return;
    // A kinematic body ignores forces, so it is released before the push.
    if (body->isKinematic) body->isKinematic = false;
    body->useGravity = true;
    body->addForce(direction(forceVec, Random::range(0, 8)) * power, ForceMode::Acceleration);
}

void Force::onCollisionEnter(const Collision& hit) {
    if (!audioReady || hit.collider->node().tag() != "Floor") return;
    if (const Ref<AudioSource> source = node().get<AudioSource>()) source->play();
}

// Only the player's collider counts. Without posi_Player the goal is checked at once; with it,
// outside the Calder style, the pupil is first moved there by settle(), which does the check at
// its end. In the Calder style with posi_Player set, this method does not call the check.
void Goals::onTriggerEnter(Ref<Collider> other) {
    if (other->node().tag() != "Player") return;
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    const bool vr = program && program->playStyle == Frax_Manager_Program::Playstyle::Calder;
    const Ref<SchoolScene> manager = findComponent<SchoolScene>();
    // Stops the agent and drops its path, so the pupil does not keep walking through a stop goal.
    if (vr && isStopGoal && manager && manager->player_Nav_Con) {
        manager->player_Nav_Con->player->isStopped = true;
        manager->player_Nav_Con->player->resetPath();
    }
    if (bgm) {
        if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
            sound->SetSound(1, Type_AudioClip::BGM, {}, {}, false, true);
    }
    if (const Ref<Frax_Player_Nav_Controller> pupil = other->node().getInParent<Frax_Player_Nav_Controller>())
        pupil->StopSign();
    if (sub_UI && posi_UI) sub_UI->setPosition(posi_UI->position());
    if (linkOBJ) linkOBJ->hide();
    if (!posi_Player) {
        CorrectGoalCheck();
    } else if (!vr) {
        const Ref<Frax_Player_Nav_Controller> pupil = other->node().getInParent<Frax_Player_Nav_Controller>();
        // Run on the program rather than on this goal, because the goal's node may be hidden a few
        // lines below while the routine still waits.
        if (pupil) Frax_Manager_Program::Inn()->run(settle(Ref<Node>(&pupil->node())));
    }
    if (posi_Player) {
        // Hands this place to the classroom as its event position 8, provided that list has such
        // an entry.
        if (const Ref<Frax_Manager_Earthqueke> room = Frax_Manager_Earthqueke::Inn();
            room && room->eventPosi_Player.hasIndex(8))
            room->eventPosi_Player[8] = posi_Player;
    }
    if (!isStay) node().hide();
}

// Takes two seconds in all: one to move the pupil, one to turn the camera to its zero local
// rotation, and then the goal check.
Routine Goals::settle(Ref<Node> pupil) {
    const Ref<Node> zone = Ref<Node>(&node());
    tween::move(pupil, posi_Player->position(), 1);
    co_await seconds(1);
    if (const Ref<Camera> camera = Camera::main()) tween::rotateLocalTo(Ref<Node>(&camera->node()), Quat(), 1);
    co_await seconds(1);
    // Tested again because two seconds have passed since the goal was entered.
    if (zone) zone->get<Goals>()->CorrectGoalCheck();
}

void Goals::CorrectGoalCheck() {
    if (Stereo::enabled()) Stereo::setHeadTracking(Camera::main(), true);
    const Ref<Frax_SceneManager> manager = Frax_SceneManager::find();
    if (!manager) return;
    const List<Ref<Collider>> colliders = node().getAll<Collider>();
    if (isCorrectGoal) {
        manager->Next_Phase();
        // A correct goal loses only its first collider; a wrong one, below, loses all of them.
        if (!colliders.empty()) colliders[0]->setEnabled(false);
        return;
    }
    // Switched off before SetOtherEvent, because a step there may call ColliderReset; disabling
    // afterwards would undo it.
    for (const Ref<Collider>& collider : colliders) collider->setEnabled(false);
    manager->SetOtherEvent();
}

void FrameDrop::DropStart() {
    if (!myRigid) myRigid = node().get<RigidBody>();
    run(drop());
}

Routine FrameDrop::drop() {
    // Each frame draws its own delay of up to two seconds, so frames told to drop together do not
    // fall as one.
    co_await seconds(Random::range(0.0f, 2.0f));
    if (const Ref<AudioSource> voice = node().get<AudioSource>()) voice->play();
    if (myRigid) {
        myRigid->isKinematic = false;
        myRigid->useGravity = true;
    }
    // Set last, so that contacts made while the frame still hangs are not taken for the landing.
    dropped_ = true;
}

void FrameDrop::onCollisionEnter(const Collision&) {
    // Only the first contact after the drop sounds. Before the drop the test stops at dropped_ and
    // leaves isPlayed untouched, so an early contact does not use up the sound.
    if (!dropped_ || std::exchange(isPlayed, true)) return;
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
        sound->SetSound(13, Type_AudioClip::Effect, {}, {}, true, true);
}

void Manager_Dust::start() {
    if (startList.empty()) collect();
}

// Marks each child with its instance id and sorts the ids. The clouds therefore start in id order,
// which need not be their order under the node.
void Manager_Dust::collect() {
    startList.clear();
    for (const Ref<Node>& cloud : node().children()) {
        const int id = instanceId(*cloud);
        cloud->getOrAdd<Frax_OBJ_ID>()->id = id;
        startList.add(id);
    }
    startList.sort();
}

void Manager_Dust::DustAwake() {
    node().show();
    // Covers a call that comes before start() has filled the list.
    if (startList.empty()) collect();
    run(awake());
}

Routine Manager_Dust::awake() {
    // A copy, since the loop waits between clouds and collect() may rewrite startList in the
    // meantime.
    const List<int> order = startList;
    for (const int id : order) {
        // The waits add up: with four clouds the last one starts between 2 and 8 seconds after the
        // call.
        co_await seconds(Random::range(0.5f, 2.0f));
        for (const Ref<Node>& cloud : node().children()) {
            const Ref<Frax_OBJ_ID> mark = cloud->get<Frax_OBJ_ID>();
            if (!mark || mark->id != id) continue;
            cloud->show();
            if (const Ref<Particles> dust = cloud->get<Particles>()) dust->play();
        }
    }
}

void Frax_Light_Brake::Set_BrakeParty() { run(brake()); }

Routine Frax_Light_Brake::brake() {
    for (int i = 0; i < rigidbodies.size(); ++i) {
        // Without the trigger the lights fall in groups of five, with a wait before each group.
        // Twelve lights wait at 0, 5 and 10, so 3 to 4.5 seconds in all; empty entries still count
        // towards a group. With the trigger they all fall at once.
        if (!isTrigger && i % 5 == 0) co_await seconds(Random::range(1.0f, 1.5f));
        if (const Ref<RigidBody> light = rigidbodies[i]) {
            light->useGravity = true;
            light->isKinematic = false;
        }
    }
}

void Frax_Light_Brake::onTriggerEnter(Ref<Collider> other) {
    if (!isTrigger || !other || other->node().tag() != "Player") return;
    Set_BrakeParty();
    // Switched off so that walking in again does not set the lights off a second time.
    if (const Ref<Collider> own = node().get<Collider>()) own->setEnabled(false);
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
        sound->SetSound(2, Type_AudioClip::Effect, {}, {}, true, true);
}

void NPC_Agent::Set_Destination() {
    // The agent set on the component goes first, then the one on the same node. Without an agent
    // or a goal the pupil stays put.
    const Ref<NavAgent> agent = npcAgent ? npcAgent : node().get<NavAgent>();
    if (!agent || !npcGoal) return;
    agent->setEnabled(true);
    agent->setDestination(npcGoal->position());
    run(arrive(agent));
}

// Checks every 0.3 s and counts as arrived at less than 3 units from the destination, so 2.9 ends
// the run. The pupil is then stopped and either hidden or, with isReturnIdle, kept with its
// animator rebound.
Routine NPC_Agent::arrive(Ref<NavAgent> agent) {
    while ((node().position() - agent->destination()).length() >= 3) co_await seconds(0.3f);
    agent->speed = 0;
    if (!isReturnIdle) {
        node().hide();
    } else if (const Ref<Animator> pose = node().get<Animator>()) {
        pose->rebind();
    }
}

// --- End buttons ---

namespace {

/// The classroom of the play style: the viewer's, or the tablet's.
String classroomScene() {
    // Without a program the condition is false and the tablet's scene is chosen.
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    return program && program->playStyle == Frax_Manager_Program::Playstyle::Calder ? "Earthqueke_Main"
                                                                                    : "Earthqueke_Main_Tablet";
}

/// The curtain falls, then `then`.
void curtainThen(Callback<> then) {
    const Ref<Frax_CanvasController> canvas = Frax_CanvasController::Inn();
    // No curtain to wait for, so the action runs at once and the scene change still happens.
    if (!canvas) return then();
    canvas->FadeInOut(1, 0.5f, UI_Group::Fade_2, then);
}

void clearVrFlag() {
    if (CalderController::Instance()) CalderController::Instance()->SetVR(false);
}

}  // namespace

// The flags are tested in the order restart, quit, exit, and the first one set decides. Restart
// puts the phase back to Start and leaves the VR flag alone; quit and exit clear it.
void Interact_Exit::Func_Enter() {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (!program) return;
    if (isRestart) {
        program->phase = Frax_Manager_Program::PhaseInfo::Start;
        // The viewer's classroom only in the viewer; the tablet's is played otherwise.
        const String scene = classroomScene();
        // The scene name is captured by value because the callback can run after this method has
        // returned.
        return curtainThen([scene] {
            if (const Ref<Frax_Manager_Program> manager = Frax_Manager_Program::Inn()) manager->Load_Scene(scene);
        });
    }
    if (isQuit) return curtainThen([] { Interact_Exit::quit(); });
    if (isExit) {
        clearVrFlag();
        return curtainThen([] {
            if (const Ref<Frax_Manager_Program> manager = Frax_Manager_Program::Inn()) manager->Load_Scene("Cover");
        });
    }
}

void Interact_Exit::Func_Quit() { quit(); }

// Leaves one level at a time: from any other scene to the cover, and from the cover to "Main".
void Interact_Exit::quit() {
    clearVrFlag();
    if (Scenes::activeName() != "Cover") {
        if (const Ref<Frax_Manager_Program> manager = Frax_Manager_Program::Inn()) manager->Load_Scene("Cover");
        return;
    }
    Scenes::load("Main");
}

// Starts the classroom afresh. Unlike the restart in Interact_Exit it also clears lifeDecre.
void Interact_GoLobby::Func_Enter() {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (!program) return;
    program->lifeDecre = 0;
    program->phase = Frax_Manager_Program::PhaseInfo::Start;
    const String scene = classroomScene();
    curtainThen([scene] {
        if (const Ref<Frax_Manager_Program> manager = Frax_Manager_Program::Inn()) manager->Load_Scene(scene);
    });
}

void Interact_ExperienceButton::Func_Enter() {
    if (!sceneManager) sceneManager = Frax_SceneManager::find();
    if (const Ref<Frax_CanvasController> canvas = Frax_CanvasController::Inn())
        canvas->UI_OnOff(UI_Group::Fade_2, true);
    if (sceneManager) sceneManager->Next_Phase();
    // Called directly after the phase change, with no fade in between, to close the learning board
    // and Fade_1.
    FadeOutCallback();
}

void Interact_ExperienceButton::FadeInCallback() {
    if (const Ref<Frax_CanvasController> canvas = Frax_CanvasController::Inn())
        canvas->UI_OnOff(UI_Group::Fade_2, false);
}

void Interact_ExperienceButton::FadeOutCallback() {
    if (const Ref<Frax_CanvasController> canvas = Frax_CanvasController::Inn())
        canvas->UI_OnOff({UI_Group::LearningBoard, UI_Group::Fade_1}, false);
}

void Interact_Extinguisher::Func_Enter() {
    if (const Ref<Frax_Manager_Earthqueke> classroom = Frax_Manager_Earthqueke::Inn()) classroom->Next_Phase();
}

void Interact_Extinguisher::ChangeMaterials() {
    // The flag flips even when the look cannot change for want of a renderer or a second material.
    isNormalMater = !isNormalMater;
    const Ref<Renderer> renderer = node().get<Renderer>();
    if (!renderer || materials.size() < 2) return;
    // Flipped first: the highlighted look when it was normal.
    renderer->setMaterial(isNormalMater ? materials[0] : materials[1]);
}

void Interact_Crack::onEnable() {
    InteractOBJ::onEnable();
    const Ref<Frax_Manager_Earthqueke> classroom = Frax_Manager_Earthqueke::Inn();
    if (classroom && classroom->player_Nav_Con) {
        const Vec3 pupil = classroom->player_Nav_Con->node().position();
        // Placed 0.1 along the world's z from the pupil, keeping its own height.
        node().setPosition(Vec3(pupil.x, node().position().y, pupil.z + 0.1f));
    }
    if (const Ref<Camera> camera = Camera::main()) node().setRotation(Quat::lookRotation(camera->node().forward()));
}

void Interact_Crack::onCollisionEnter(const Collision& hit) {
    // Walking into the crack counts as a click.
    if (hit.collider->node().tag() == "Player") Click_OBJ();
}

void OBJ_Hight_Cam::start() {
    if (const Ref<Camera> camera = Camera::main()) node().setPosition(camera->node().position() + Vec3(0, 0, 1));
}

// --- Quiz popup ---

void Interact_QuizButton::Func_Enter() {
    // Finds whichever scene manager is present, so the same button serves both the classroom and
    // the school ground.
    const Ref<SchoolScene> manager = findComponent<SchoolScene>();
    if (!manager) return;
    if (lineOBJ) lineOBJ->hide();
    const Ref<Frax_CanvasController> canvas = Frax_CanvasController::Inn();
    if (canvas) canvas->node().show();
    if (isCorrect) {
        // Equipment is handed out only for a right answer, so what SetQuiz stores on a wrong
        // button is not applied.
        if (isEquip) {
            if (manager->player_Nav_Con && manager->player_Nav_Con->playerBackpack)
                manager->player_Nav_Con->playerBackpack->show();
            if (canvas) canvas->EquipmentSet(int(equipment));
        }
        return manager->Quiz_Correct();
    }
    manager->Quiz_Incorrect();
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    const Ref<Frax_Manager_Earthqueke> room = Frax_Manager_Earthqueke::Inn();
    // The two wrong choices of quiz 7 lead to different goals, 5 for the left and 6 for the other.
    // The scene name must match exactly, so the tablet's classroom is left out.
    if (program && program->nowScene == "Earthqueke_Main" && room && room->quizNum == 7)
        room->SetGoal({}, isL ? 5 : 6, {}, 1, false);
}

void Frax_QuizPopup::start() {
    // Draws once for each of quizzes 0 to 5 which of the two buttons is right. A draw of 1 for
    // quiz 2 makes button 1 right, and it stays so when the pupil returns to that quiz. Quizzes 6
    // and 7 have no right button in this table.
    for (int quiz = 0; quiz < 6; ++quiz) answer_[Random::range(0, 2)][quiz] = true;
}

// Out-of-range numbers count as wrong instead of reading outside the table.
bool Frax_QuizPopup::right(int _button, int _quizNum) const {
    return _button >= 0 && _button < 2 && _quizNum >= 0 && _quizNum < 8 && answer_[_button][_quizNum];
}

Ref<Interact_QuizButton> Frax_QuizPopup::answer(int _button) const {
    return buttons[_button]->get<Interact_QuizButton>();
}

// Picture and text share one index; where either list is too short, the button keeps what it
// shows.
void Frax_QuizPopup::look(int _button, int _k) {
    const Ref<Interact_QuizButton> button = answer(_button);
    if (button->image && buttonImages.hasIndex(_k)) button->image->setSprite(buttonImages[_k]);
    if (button->label && keys.hasIndex(_k)) button->label->Update_Text(keys[_k]);
}

void Interact_ReturnButton::Func_Enter() {
    // Silences everything first, so a narration of the explanation does not run on into the next
    // screen.
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn()) sound->StopSound(Type_AudioClip::All, -1);
    if (isGoLobby) {
        return curtainThen([] {
            if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Load_Scene("Cover");
        });
    }
    const Ref<Frax_CanvasController> canvas = Frax_CanvasController::Inn();
    const Ref<Frax_SceneManager> manager = Frax_SceneManager::find();
    if (!canvas || !manager) return;
    // The pupil is moved only once the curtain is down, which hides the jump.
    canvas->FadeInOut(1, 0.5f, UI_Group::Fade_2, [manager] {
        if (manager) manager->ReturnQuiz();
    });
}

void Frax_QuizPopup::SetQuiz(int _quizNum) {
    const Ref<Frax_CanvasController> canvas = Frax_CanvasController::Inn();
    // Closes every group but 0, the joystick and the equipment figure; the chosen quiz then opens
    // what it needs.
    for (int group = 1; group < canvas->group_UI.size(); ++group) {
        if (group == int(UI_Group::Joystic) || group == int(UI_Group::EquipMan)) continue;
        canvas->UI_OnOff(UI_Group(group), false);
    }
    if (const Ref<Camera> camera = Camera::main()) {
        const Vec3 at = node().position();
        // Brings the popup to eye level without moving it sideways.
        node().setPosition(Vec3(at.x, camera->node().position().y, at.z));
    }
    // Quizzes 2 and 3 set isEquip, and the buttons are reused, so it must be cleared before the
    // next layout.
    for (const Ref<Node>& button : buttons)
        if (const Ref<Interact_QuizButton> quiz = button->get<Interact_QuizButton>()) quiz->isEquip = false;
    // The last button is not laid out as an answer: with three buttons, b runs over 0 and 1, the
    // two rows of the answer table.
    const int answers = buttons.size() - 1;
    const auto each = [&](auto&& lay) {
        for (int b = 0; b < answers; ++b) lay(b, right(b, _quizNum));
    };
    const Ref<Manager_Sound> sound = Manager_Sound::Inn();
    switch (_quizNum) {
        case 0:
        case 1:
            canvas->UI_OnOff(UI_Group::Quiz, true);
            if (_quizNum == 0 && sound) sound->SetSound(4, Type_AudioClip::Narration);
            each([&](int b, bool ok) {
                answer(b)->isCorrect = ok;
                // Looks come in pairs of wrong then right: quiz 0 uses 0 and 1, quiz 1 uses 2 and
                // 3.
                look(b, (_quizNum == 0 ? 0 : 2) + (ok ? 1 : 0));
            });
            break;
        case 2:
            canvas->UI_OnOff(UI_Group::Quiz, true);
            if (sound) sound->SetSound(8, Type_AudioClip::Narration);
            QuizTitleOnOff(true, "Quiz_Title_2");
            each([&](int b, bool ok) {
                answer(b)->isEquip = true;
                answer(b)->equipment =
                    ok ? Interact_QuizButton::Equipments::Bag : Interact_QuizButton::Equipments::Jacket;
                answer(b)->isCorrect = ok;
                look(b, ok ? 5 : 4);
            });
            break;
        case 3:
            QuizTitleOnOff(false, "");
            each([&](int b, bool ok) {
                answer(b)->isCorrect = ok;
                if (ok) {
                    answer(b)->isEquip = true;
                    answer(b)->equipment = Interact_QuizButton::Equipments::Shoes;
                }
                look(b, ok ? 7 : 6);
            });
            break;
        case 4: canvas->UI_OnOff(UI_Group::Quiz_3, true); break;
        case 5: canvas->UI_OnOff(UI_Group::Quiz_4, true); break;
        case 6:
            QuizTitleOnOff(true, "Quiz_Title_3");
            each([&](int b, bool) {
                // The drawn table is not used here: button 1 is the wrong answer on every run and
                // the other one is right.
                answer(b)->isCorrect = b != 1;
                look(b, b == 1 ? 12 : 13);
            });
            break;
        case 7:
            canvas->UI_OnOff(UI_Group::Quiz_2, true);
            canvas->UI_OnOff(UI_Group::EquipMan, false);
            break;
        default: break;
    }
    for (const Ref<Node>& button : buttons) {
        const Ref<Interact_QuizButton> quiz = button->get<Interact_QuizButton>();
        // The sprites were just exchanged, so the image takes the new one's own size.
        if (quiz && quiz->image && quiz->image->sprite()) quiz->image->useNativeSize();
    }
}

void Frax_QuizPopup::QuizTitleOnOff(bool _isOn, const String& _key) {
    const Ref<Frax_CanvasController> canvas = Frax_CanvasController::Inn();
    if (!canvas || !canvas->titleBox) return;
    // With an empty key the old text stays and only the box is switched.
    if (!_key.empty()) {
        if (const Ref<Text> text = canvas->titleBox->child(0)->get<Text>())
            text->setText(Frax_Manager_Program::Inn()->Set_Language(_key));
    }
    canvas->titleBox->setActive(_isOn);
}

void Frax_QuizPopup::TXT_Back_Off() {
    if (descTxTBacks)
        for (const Ref<Node>& back : descTxTBacks->children()) back->hide();
}

// Clears the last explanation, opens the panel, plays effect 3 and lets DescNarr speak after it.
// The text back and the picture come from tables indexed by quiz: quiz 5 shows back 4 and plays
// "Picto5".
void Frax_QuizPopup::SetExplain(int _quizNum) {
    if (pictoAnim) {
        for (const Ref<Node>& picto : pictoAnim->node().children()) picto->hide();
        pictoAnim->speed = 0;
    }
    QuizTitleOnOff(false, "");
    const Ref<Frax_CanvasController> canvas = Frax_CanvasController::Inn();
    canvas->UI_OnOff(UI_Group::Quiz, false);
    canvas->QuizExplain(_quizNum);
    // Turns the canvas half round from wherever it faces now, so the turn is relative and not a
    // fixed angle.
    if (_quizNum == 4) canvas->node().setEuler(canvas->node().euler() + Vec3(0, 180, 0));
    canvas->UI_OnOff(UI_Group::EquipMan, false);
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn()) {
        const ClipInfo played = sound->SetSound(3, Type_AudioClip::Effect);
        // The narration waits for the effect's length; a length that is not positive counts as 0.
        after(played.clipLenth > 0 ? played.clipLenth : 0.f, [this, _quizNum] { DescNarr(_quizNum); });
    }
    // -1 means no text back; quizzes 1 and 2 share both back and picture.
    static constexpr int backs[8] = {0, 1, 1, -1, 3, 4, -1, 5};
    static constexpr const char* triggers[8] = {"Picto1", "Picto2", "Picto2", "Picto3",
                                                "Picto4", "Picto5", "Picto7", "Picto6"};
    if (_quizNum < 0 || _quizNum > 7) return;
    if (backs[_quizNum] >= 0 && descTxTBacks && descTxTBacks->child(backs[_quizNum]))
        descTxTBacks->child(backs[_quizNum])->show();
    if (pictoAnim) {
        pictoAnim->speed = 1;
        pictoAnim->setTrigger(triggers[_quizNum]);
    }
}

void Frax_QuizPopup::DescNarr(int _quizNum) {
    static constexpr int narrations[8] = {6, 5, 9, -1, 14, 2, -1, 12};
    // The range is checked here as well, because SetExplain schedules this call before its own
    // check. Quizzes 3 and 6 have no narration.
    if (_quizNum < 0 || _quizNum > 7 || narrations[_quizNum] < 0) return;
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
        sound->SetSound(narrations[_quizNum], Type_AudioClip::Narration);
}

// --- What both managers share ---

bool SchoolScene::isStyle(Playstyle style) {
    const Ref<Frax_Manager_Program> manager = program();
    return manager && manager->playStyle == style;
}

void SchoolScene::narrate(int n, Callback<> after, Ref<AudioSource> source) {
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
        sound->SetSound(n, Type_AudioClip::Narration, source, after);
    else if (after)
        after();
}

void SchoolScene::effect(int n, bool instant) {
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
        sound->SetSound(n, Type_AudioClip::Effect, {}, {}, true, instant);
}

void SchoolScene::groups(const List<UI_Group>& which, bool on) { canvas()->UI_OnOff(which, on); }

void SchoolScene::fade(UI_Group group, float alpha, float seconds, Callback<> after) {
    canvas()->FadeInOut(alpha, seconds, group, after);
}

void SchoolScene::shake(float seconds, Vec3 strength, bool force) {
    if (const Ref<Shake> view = Shake::Inn()) view->ShakeStart(seconds, strength, force);
}

// Reaches direct children only, and skips those without a Force.
void SchoolScene::pushAll(Ref<Node> parent) {
    if (!parent) return;
    for (const Ref<Node>& each : parent->children())
        if (const Ref<Force> force = each->get<Force>()) force->ForceOn();
}

// Each child goes back through its own Frax_WritePosition, if it has one. `hide` also takes it out
// of sight, and `still` freezes its body and clears its speed so it does not drift on from the
// last push.
void SchoolScene::resetAll(Ref<Node> parent, bool hide, bool still) {
    if (!parent) return;
    for (const Ref<Node>& each : parent->children()) {
        if (hide) each->hide();
        if (const Ref<Frax_WritePosition> start = each->get<Frax_WritePosition>()) start->ResetPosi();
        if (const Ref<RigidBody> body = each->get<RigidBody>(); body && still) {
            body->isKinematic = true;
            body->velocity = Vec3();
        }
    }
}

// Undoes what a wrong goal does to itself, hiding its node and disabling its colliders, so that
// the zone can be entered again.
void SchoolScene::ColliderReset(int _num) {
    const Ref<Node> zone = otherGoalGroup->child(_num);
    zone->show();
    for (const Ref<Collider>& collider : zone->getAll<Collider>()) collider->setEnabled(true);
}

}  // namespace vq::app::c000300114
