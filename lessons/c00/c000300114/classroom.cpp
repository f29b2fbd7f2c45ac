/*
 * Runs the classroom as a numbered sequence: nowPhase holds the step to run next, Next_Phase runs
 * it and counts up, and SetEvent holds what each step does. A step moves on by giving Next_Phase
 * to something that finishes later, such as a narration, a tween or a timed routine, or it stops
 * until a quiz is answered. Quiz_Correct carries on with the sequence, while Quiz_Incorrect enters
 * a side sequence in SetOtherEvent, counted by incorrectPhase and chosen by quizNum, which ends in
 * an explanation. ReturnQuiz then puts the room back and asks the same quiz again without touching
 * nowPhase.
 */
#include "frameworks/safety_kit/media.h"
#include "lessons/c00/c000300114/school.h"

namespace vq::app::c000300114 {

using Playstyle = Frax_Manager_Program::Playstyle;
using PhaseInfo = Frax_Manager_Program::PhaseInfo;

namespace {

// With no main camera this gives an empty ref, so callers hand the result to narrate without a
// test of their own.
Ref<AudioSource> cameraSource() {
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->node().get<AudioSource>() : Ref<AudioSource>();
}

void vibrate(int milliseconds) { AndroidCore::Vibrate(milliseconds); }

}  // namespace

// Picks the entry step. The integer value of manager->phase is used directly as a step number, so
// the values of PhaseInfo have to agree with the case labels in SetEvent. Fire and FireOff resume
// at eventPosi_Player[3]; every other value sets up the lesson with teacher and students. Without
// a manager the sequence begins at step 0.
void Frax_Manager_Earthqueke::start() {
    const Ref<Frax_Manager_Program> manager = program();
    nowPhase = manager ? int(manager->phase) : 0;
    const Ref<NavAgent> agent = player_Nav_Con->player;
    // Captures its locals by reference, which holds only because it is called inside start and
    // never stored.
    const auto bagOn = [&] {
        agent->baseOffset = 1.335f;
        canvas()->EquipmentSet(int(Interact_QuizButton::Equipments::Bag));
        if (player_Nav_Con->playerBackpack) player_Nav_Con->playerBackpack->show();
    };
    // The completion of the fade runs after start has returned, so it may capture this but none of
    // the locals.
    const auto fadeUp = [this] {
        // A resume skips phase 2, so the start notice would stay in front of the way-out quiz.
        if (noticeSafety) noticeSafety->hide();
        if (gageCanvas) gageCanvas->show();
        fade(UI_Group::Fade_2, 0, 0.5f, [this] { groups({UI_Group::Fade_2}, false); });
    };
    if (nowPhase == int(PhaseInfo::FireOff)) {
        bagOn();
        player_Nav_Con->node().setPosition(eventPosi_Player[3]->position());
        fadeUp();
        if (const Ref<Camera> camera = Camera::main()) {
            // Read after the pupil node has been moved, so if the camera hangs below that node, x
            // and z are already those of the new place. Only the height is taken from
            // eventPosi_Camera[1].
            const Vec3 at = camera->node().position();
            camera->node().setPosition(Vec3(at.x, eventPosi_Camera[1]->position().y, at.z));
        }
    } else if (nowPhase == int(PhaseInfo::Fire)) {
        player_Nav_Con->node().setPosition(eventPosi_Player[3]->position());
        fadeUp();
        bagOn();
    } else {
        teacher->node().show();
        students->show();
        stationery->show();
        // Step 0 fades this group out, so it has to be switched on first.
        groups({UI_Group::Fade_2}, true);
    }
    Next_Phase();
}

// The old number goes to SetEvent and the new one is stored before its body runs, so a step may
// call Next_Phase itself. With nowPhase at 1, SetEvent(1) runs while nowPhase is 2, and its own
// call then runs step 2 instead of repeating step 1.
void Frax_Manager_Earthqueke::Next_Phase() { SetEvent(nowPhase++); }

// The flag chooses which sequence goes on after the wait: true for the main one, false for the
// wrong-answer one.
Routine Frax_Manager_Earthqueke::Next_Phase(float _waitTime, bool _isCorrect) {
    co_await seconds(_waitTime);
    if (_isCorrect) {
        Next_Phase();
    } else {
        SetOtherEvent();
    }
}

// Switching off works in every play style, but switching on is ignored unless the style is
// Joystic, so steps can call this without asking for the style.
void Frax_Manager_Earthqueke::joystick(bool on) {
    if (!on || isStyle(Playstyle::Joystic)) groups({UI_Group::Joystic}, on);
}

void Frax_Manager_Earthqueke::turnView(Vec3 euler, float seconds, Callback after) {
    tween::rotateLocal(camRotator, euler, seconds).onComplete(after);
}

// Runs one step; numbers past the last case do nothing. Quiz steps 4, 10, 12, 18 and 20 end
// without calling Next_Phase and go on through Quiz_Correct. Steps 19 and 21 also leave the next
// call to something outside this method.
void Frax_Manager_Earthqueke::SetEvent(int _eventNum) {
    const Ref<Frax_Manager_Program> manager = program();
    const Ref<NavAgent> agent = player_Nav_Con->player;
    const bool vr = isStyle(Playstyle::Calder);
    switch (_eventNum) {
        case 0:
            fade(UI_Group::Fade_2, 0, 0.5f, [this] { groups({UI_Group::Fade_2}, false); });
            // Uses the same 0.5 as the fade above, so the next step comes at about the time the
            // cover is gone.
            run(Next_Phase(0.5f, true));
            break;
        case 1: Next_Phase(); break;
        case 2:
            gageCanvas->show();
            noticeSafety->hide();
            groups({UI_Group::LearningBoard}, true);
            narrate(0, [this] { Next_Phase(); });
            // The rotator is the first child of the pupil node, so turnView turns the view without
            // turning the node that walks.
            camRotator = player_Nav_Con->node().child(0);
            agent->baseOffset = 1.065f;
            agent->stoppingDistance = 0.1f;
            break;
        case 3:
            groups({UI_Group::LearningBoard}, false);
            if (const Ref<Manager_Sound> sound = Manager_Sound::Inn()) {
                sound->StopSound(Type_AudioClip::Narration);
                sound->SetSound(0, Type_AudioClip::BGM, {}, {}, true, false);
            }
            // Runs beside QuekeWait: the BGM stops at 5.6 seconds, 0.4 before the first shake at
            // 6.
            run(BallOff());
            teacher->setTrigger("talk");
            run(QuekeWait(6, false));
            break;
        case 4:
            // Takes away the caption that QuekeWait put up at the end of step 3.
            narrTxTBacks->child(0)->hide();
            narrationBox->hide();
            // Set together with every SetQuiz, because SetOtherEvent and ReturnQuiz choose their
            // branch by quizNum and not by nowPhase.
            quizNum = 0;
            popup()->SetQuiz(0);
            break;
        case 5:
            groups({UI_Group::Fade_1}, false);
            tween::moveLocal(playerChair, Vec3(-0.034f, 0.357f, -0.76f), 1);
            teacher->node().hide();
            students->hide();
            // Head tracking and the camera tween would both write the camera's pose, so tracking
            // stops before the move. Step 9 turns it on again under the same condition.
            if (Stereo::enabled() || isStyle(Playstyle::Gyro)) Stereo::setHeadTracking(Camera::main(), false);
            // Looks down by 58 degrees first; only when that turn is complete does the camera
            // follow the path, whose end calls Next_Phase.
            turnView(Vec3(58, 0, 0), 0.5f, [this] { SetPathCallback(camPath[0]); });
            break;
        case 6:
            manager_Dust->DustAwake();
            // Stays set until step 8 clears it.
            if (manager) manager->moveWait = true;
            joystick(true);
            turnView(Vec3(), 0.5f);
            player_Nav_Con->viewOnly = true;
            shake(10, Vec3(0.02f, 0, 0), true);
            braker->Set_BrakeParty();
            vibrate(3000);
            // This timer alone leads to step 7; neither the shake nor the vibration reports back.
            run(Next_Phase(11, true));
            break;
        case 7: narrate(7, [this] { Next_Phase(); }); break;
        case 8:
            if (manager) manager->moveWait = false;
            joystick(false);
            turnView(Vec3(), 0.5f, [this] { SetPathCallback(camPath[1]); });
            break;
        case 9:
            if (Stereo::enabled() || isStyle(Playstyle::Gyro)) Stereo::setHeadTracking(Camera::main(), true);
            if (vr) agent->baseOffset = 1.34f;
            narrate(2, [this] { Next_Phase(); }, cameraSource());
            popup()->QuizTitleOnOff(true, "Quiz_Title_1");
            break;
        case 10:
            popup()->QuizTitleOnOff(false, "");
            quizNum = 1;
            popup()->SetQuiz(1);
            break;
        case 11: run(Next_Phase(1, true)); break;
        case 12:
            quizNum = 2;
            popup()->SetQuiz(2);
            break;
        case 13:
            // The title runs beside the narration and does not hold up the sequence; the
            // narration's end does that.
            run(TitleController("EquipComplete", 3));
            narrate(16, [this] { Next_Phase(); });
            arrow->show();
            break;
        case 14:
            player_Nav_Con->isEvent = false;
            arrow->hide();
            popup()->QuizTitleOnOff(false, "");
            joystick(true);
            player_Nav_Con->viewOnly = false;
            groups({UI_Group::Fade_1}, false);
            // In the Calder style the pupil is sent to goal 0 and arrival starts step 15. In the
            // other styles nothing here does, so the call has to come from elsewhere.
            if (vr) SetGoal({}, 0, [this] { Next_Phase(); }, 1, false);
            break;
        case 15:
            player_Nav_Con->isEvent = true;
            // Steps 16, 17 and 18 all run inside this call: nowPhase goes from 16 to 19 and quiz 7
            // is already up before the joystick and the door are switched off below.
            Next_Phase();
            joystick(false);
            door->setEnabled(false);
            break;
        case 16:
        case 17: Next_Phase(); break;
        case 18:
            canvas()->node().hide();
            // start reads this value, so a later start with the same manager takes the Fire
            // branch.
            if (manager) manager->phase = PhaseInfo::Fire;
            quizNum = 7;
            popup()->SetQuiz(7);
            narrate(11);
            break;
        case 19:
            groups({UI_Group::EquipMan}, true);
            player_Nav_Con->isEvent = false;
            // The button list may hold fewer than three entries, hence the index test.
            if (popup()->buttons.hasIndex(2)) popup()->buttons[2]->parent()->hide();
            popup()->QuizTitleOnOff(false, "");
            joystick(true);
            if (vr) SetGoal({}, 2);
            groups({UI_Group::Fade_1}, false);
            blockOBJ[0]->show();
            blockOBJ[1]->child(1)->hide();
            // With true, QuekeWait drops the frames and shakes but does not call Next_Phase.
            run(QuekeWait(3, true));
            break;
        case 20:
            narrate(13);
            canvas()->node().hide();
            player_Nav_Con->isEvent = true;
            quizNum = 4;
            tween::rotateLocal(camRotator, Vec3(), 2);
            popup()->SetQuiz(4);
            break;
        case 21:
            npcTrigger->show();
            narrate(15);
            player_Nav_Con->isEvent = false;
            elevatorCollider->show();
            groups({UI_Group::Fade_1}, false);
            joystick(true);
            if (vr) SetGoal({}, 3);
            break;
        case 22:
            player_Nav_Con->isEvent = true;
            joystick(false);
            light_Off->hide();
            groups({UI_Group::Fade_2}, true);
            // The next step loads another scene, so it waits until the screen is fully covered.
            fade(UI_Group::Fade_2, 1, 0.5f, [this] { Next_Phase(); });
            break;
        case 23:
            light_Off->hide();
            if (manager) manager->Load_Scene(vr ? "Norvale_SCHOOL_GROUND" : "Norvale_SCHOOL_GROUND_Tablet");
            break;
        default: break;
    }
}

// nowPhase was already counted up when the quiz was asked, so nothing needs adjusting here: quiz 0
// is asked in step 4, leaves nowPhase at 5, and a correct answer runs step 5.
void Frax_Manager_Earthqueke::Quiz_Correct() {
    groups({UI_Group::Quiz, UI_Group::Quiz_1, UI_Group::Quiz_2, UI_Group::Quiz_3}, false);
    Next_Phase();
}

void Frax_Manager_Earthqueke::Quiz_Incorrect() {
    groups({UI_Group::Quiz, UI_Group::Quiz_1, UI_Group::Quiz_2, UI_Group::Quiz_3}, false);
    // Each wrong answer starts its side sequence from step 0, even if an earlier one ran to its
    // end.
    incorrectPhase = 0;
    SetOtherEvent();
}

// Works like Next_Phase, with the counter raised before the step runs so that a step may lead on
// to the next. quizNum picks the branch: 0 to 2 share one, 4 and 7 have their own, and other
// numbers only raise the counter.
void Frax_Manager_Earthqueke::SetOtherEvent() {
    const int step = incorrectPhase++;
    const bool vr = isStyle(Playstyle::Calder);
    if (quizNum >= 0 && quizNum <= 2) {
        switch (step) {
            case 0:
                narrate(16);
                if (quizNum == 2) {
                    popup()->QuizTitleOnOff(false, "");
                    if (player_Nav_Con->playerJacket) player_Nav_Con->playerJacket->show();
                    canvas()->EquipmentSet(int(Interact_QuizButton::Equipments::Jacket));
                }
                player_Nav_Con->isEvent = false;
                ColliderReset(0);
                // The callback is empty, so no MoveEnd watches for arrival and step 1 needs a call
                // from elsewhere.
                SetGoal(otherGoalGroup, 0, {}, 1, false);
                groups({UI_Group::Fade_1}, false);
                joystick(true);
                player_Nav_Con->viewOnly = false;
                teacher->node().hide();
                students->hide();
                break;
            case 1:
                player_Nav_Con->isEvent = true;
                player_Nav_Con->viewOnly = true;
                shake(10, Vec3(0.02f, 0, 0), true);
                vibrate(3000);
                // RockDrop calls SetOtherEvent after the last rock, which brings up the
                // explanation in step 2.
                run(RockDrop());
                break;
            case 2:
                popup()->SetExplain(quizNum);
                narrate(quizNum == 0 ? 6 : 10);
                break;
            default: break;
        }
    } else if (quizNum == 4) {
        switch (step) {
            case 0:
                player_Nav_Con->isEvent = false;
                ColliderReset(3);
                blockOBJ[2]->show();
                groups({UI_Group::Fade_1}, false);
                joystick(true);
                if (vr) SetGoal({}, 4);
                elevator_L->setTrigger("Open");
                effect(12);
                break;
            case 1: {
                player_Nav_Con->isEvent = true;
                joystick(false);
                if (Stereo::enabled()) Stereo::setHeadTracking(Camera::main(), false);
                const Vec3 look = otherGoalGroup->child(3)->position();
                // Each move starts in the completion of the one before: look at the goal, move to
                // the elevator, turn round, then step 2. Started together, they would turn and
                // move the pupil at the same time.
                tween::lookAt(camRotator, look, 1).onComplete([this] {
                    const Ref<Node> pupil = Ref<Node>(&player_Nav_Con->node());
                    tween::move(pupil, elevator_L->node().position(), 1.5f).onComplete([this, pupil] {
                        tween::rotate(pupil, Vec3(0, 180, 0), 1).onComplete([this] { SetOtherEvent(); });
                    });
                });
                break;
            }
            case 2:
                // Undoes the turn left by lookAt, so that head tracking starts from a view
                // straight along the pupil node.
                camRotator->setLocalRotation(Quat());
                if (Stereo::enabled()) Stereo::setHeadTracking(Camera::main(), true);
                elevator_L->setTrigger("Close");
                run(Next_Phase(1, false));
                break;
            // Steps 3 and 4 each darken the view to 0.7 and clear it again, then call on; step 5
            // darkens it a third time and leaves it dark through the three-second wait of step 6.
            case 3:
            case 4:
                if (step == 3) groups({UI_Group::EquipMan}, false);
                vibrate(500);
                fade(UI_Group::Fade_1, 0.7f, 0.2f,
                     [this] { fade(UI_Group::Fade_1, 0, 0.2f, [this] { SetOtherEvent(); }); });
                break;
            case 5: fade(UI_Group::Fade_1, 0.7f, 0.2f, [this] { SetOtherEvent(); }); break;
            case 6:
                vibrate(3000);
                run(Next_Phase(3, false));
                break;
            case 7:
                popup()->SetExplain(4);
                narrate(14);
                break;
            default: break;
        }
    } else if (quizNum == 7) {
        switch (step) {
            case 0:
                joystick(true);
                player_Nav_Con->isEvent = false;
                break;
            case 1:
                player_Nav_Con->isEvent = true;
                run(QuekeWait(0, true));
                // QuekeWait starts at once with a time of 0 and itself lasts two seconds, so the
                // explanation comes as it ends.
                run(Next_Phase(2, false));
                break;
            case 2:
                groups({UI_Group::EquipMan}, true);
                popup()->SetExplain(7);
                narrate(12);
                break;
            default: break;
        }
    }
}

// Brings the room back to the state in which quizNum was asked. It undoes what the wrong-answer
// steps changed, so anything new that SetOtherEvent shows, moves or disables needs its counterpart
// here.
void Frax_Manager_Earthqueke::ReturnQuiz() {
    const Ref<NavAgent> agent = player_Nav_Con->player;
    // The quiz number doubles as the index of the starting place, except that quiz 7 uses entry 8;
    // the array must therefore reach index 8.
    agent->warp(eventPosi_Player[quizNum == 7 ? 8 : quizNum]->position());
    if (quizNum == 0) agent->baseOffset = 1.065f;
    popup()->TXT_Back_Off();
    groups({UI_Group::Explain, UI_Group::Fade_1}, false);
    player_Nav_Con->viewOnly = false;
    if (const Ref<Shake> view = Shake::Inn()) view->ShakeEnd();
    // OBJ_AddForce pushes the stationery and RockDrop releases the rocks, so both groups are reset
    // before the quiz can be tried again.
    resetAll(stationery);
    resetAll(rocks, true);
    player_Nav_Con->node().setRotation(Quat());
    // This sets the world rotation, so it follows the reset of the pupil node, the rotator's
    // parent.
    camRotator->setRotation(Quat());
    switch (quizNum) {
        case 0:
            teacher->node().show();
            teacher->setTrigger("react");
            students->show();
            break;
        case 2:
            popup()->QuizTitleOnOff(true, "");
            canvas()->equips[0]->hide();
            // Takes off the jacket that the first wrong-answer step of quiz 2 put on.
            if (player_Nav_Con->playerJacket) player_Nav_Con->playerJacket->hide();
            break;
        case 4:
            canvas()->node().hide();
            if (const Ref<Node> parent = canvas()->node().parent()) parent->setRotation(Quat());
            groups({UI_Group::EquipMan}, true);
            blockOBJ[2]->hide();
            player_Nav_Con->node().setRotation(Quat());
            otherGoalGroup->child(3)->show();
            agent->warp(eventPosi_Player[4]->position());
            break;
        case 7:
            canvas()->node().hide();
            camRotator->setLocalRotation(Quat());
            for (const int zone : {4, 6}) {
                if (const Ref<Collider> first = otherGoalGroup->child(zone)->get<Collider>()) first->setEnabled(true);
            }
            // Shows all children, among them child 1, which step 19 hides.
            for (const Ref<Node>& blocker : blockOBJ[1]->children()) blocker->show();
            break;
        default: break;
    }
    fade(UI_Group::Fade_2, 0, 0.5f, [this] { ReturnSetted(); });
    // Of the quiz numbers set in this class, only 4 and 7 pass this test.
    if (quizNum > 2) {
        if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
            sound->SetSound(1, Type_AudioClip::BGM, {}, {}, false, true);
    }
}

// Waits for the end of the fade, so the quiz is not asked while Fade_2 still covers the view.
void Frax_Manager_Earthqueke::ReturnSetted() {
    groups({UI_Group::Fade_2}, false);
    popup()->SetQuiz(quizNum);
}

// An empty _goalTrans leaves the whole walk, callback included, to the navigator's numbered goals.
// Otherwise child _goalNum of the given node is the goal, and MoveEnd is started only if there is
// a callback to call. The last argument is ignored.
void Frax_Manager_Earthqueke::SetGoal(Ref<Node> _goalTrans, int _goalNum, Callback _callback, float _endDist, bool) {
    player_Nav_Con->player->setEnabled(true);
    if (!_goalTrans) return player_Nav_Con->Set_Goal(_goalNum, _endDist, _callback);
    const Vec3 goal = _goalTrans->child(_goalNum)->position();
    player_Nav_Con->player->setDestination(goal);
    if (_callback) run(MoveEnd(Ref<Node>(&player_Nav_Con->node()), goal, _endDist, _callback));
}

// Compares the distance once a frame and calls back once. The distance includes height, so
// _endDist must also cover the gap between the two origins: with a limit of 1, a goal 0.6 to the
// side and 0.9 below is about 1.08 away and not yet reached. The goal is a copy, so moving its
// node later changes nothing.
Routine Frax_Manager_Earthqueke::MoveEnd(Ref<Node> _player, Vec3 _destination, float _endDist, Callback _callback) {
    bool first = true;
    while (true) {
        const float distance = (_player->position() - _destination).length();
        if (first) {
            logInfo("{0} / {1}", distance, _endDist);
        } else {
            logInfo("{0}", distance);
        }
        first = false;
        if (distance <= _endDist) {
            _callback();
            co_return;
        }
        co_await nextFrame();
    }
}

// Visits the children in their order in the scene, so reordering them changes the camera's path.
// The points are world positions copied before the move starts.
void Frax_Manager_Earthqueke::SetPathCallback(Ref<Node> _path) {
    students2->show();
    List<Vec3> points;
    for (const Ref<Node>& point : _path->children()) points.add(point->position());
    tween::path(Ref<Node>(&Camera::main()->node()), points, 1.5f, PathShape::Straight).onComplete([this] {
        Next_Phase();
    });
}

Routine Frax_Manager_Earthqueke::TitleController(String _xmlKey, float _time) {
    const Ref<Node> title = canvas()->titleBox;
    if (const Ref<Text> text = title->child(0)->get<Text>()) text->setText(program()->Set_Language(_xmlKey));
    title->show();
    co_await seconds(_time);
    title->hide();
}

// With false this is the first quake of step 3: after 6 seconds the teacher reacts and the shake
// begins, at 8 the light changes and the narration starts, and its end calls Next_Phase. With true
// it is an aftershock that drops the frames and ends without moving the sequence.
Routine Frax_Manager_Earthqueke::QuekeWait(float _time, bool _isRemind) {
    co_await seconds(_time);
    if (_isRemind) {
        for (const Ref<Node>& frame : frames->children())
            if (const Ref<FrameDrop> drop = frame->get<FrameDrop>()) drop->DropStart();
    } else {
        teacher->setTrigger("react");
    }
    shake(2, Vec3(0.015f, 0, 0), false);
    vibrate(700);
    co_await seconds(2);
    if (_isRemind) co_return;
    light_Off->show();
    narrate(1, [this] { Next_Phase(); }, cameraSource());
    narrationBox->show();
    narrTxTBacks->child(0)->show();
}

Routine Frax_Manager_Earthqueke::BallOff() {
    co_await seconds(5.6f);
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn()) sound->StopSound(Type_AudioClip::BGM);
}

// Waits 1.5 to 3 seconds before each rock, so four rocks take between 6 and 12 seconds.
// SetOtherEvent follows the release of the last rock, not its landing, and comes at once if there
// are none.
Routine Frax_Manager_Earthqueke::RockDrop() {
    for (const Ref<Node>& rock : rocks->children()) {
        co_await seconds(Random::range(1.5f, 3.f));
        rock->show();
        if (const Ref<RigidBody> body = rock->get<RigidBody>()) {
            // A kinematic body ignores gravity, so both flags have to change before the rock
            // falls.
            body->isKinematic = false;
            body->useGravity = true;
        }
    }
    SetOtherEvent();
}

void Frax_Manager_Earthqueke::OBJ_AddForce() { pushAll(stationery); }

}  // namespace vq::app::c000300114
