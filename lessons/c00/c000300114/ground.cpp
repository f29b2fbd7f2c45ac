/*
 * Plays the school-ground lesson as numbered phases: Next_Phase hands the counter to SetEvent, and
 * most phases end in a callback from a fade, a narration or a wait that calls Next_Phase again.
 * Phases 1 and 3 instead wait for the pupil, for a quiz answer and for a goal zone. A wrong answer
 * leaves this line for a second counter, incorrectPhase, which SetOtherEvent steps through the
 * walk, the shaking and the explanation. ReturnQuiz then puts the pupil back in front of the same
 * quiz.
 */
#include "frameworks/safety_kit/media.h"
#include "lessons/c00/c000300114/school.h"

namespace vq::app::c000300114 {

using Playstyle = Frax_Manager_Program::Playstyle;

void Frax_Manager_SchoolGround::start() {
    player_Nav_Con->player->baseOffset = 1.8f;
    if (const Ref<AudioSource> steps = player_Nav_Con->node().get<AudioSource>()) {
        // With fewer than eight effects in the group, the source keeps the clip it already has.
        if (const Ref<Manager_Sound> sound = Manager_Sound::Inn(); sound && sound->soundGroup_Effects.hasIndex(7))
            steps->setClip(sound->soundGroup_Effects[7]);
    }
    camRotator = player_Nav_Con->node().child(0);
    nowPhase = 0;
    Next_Phase();
}

// The counter moves on before the phase runs, so a callback that fires at once inside SetEvent
// already finds the next number.
void Frax_Manager_SchoolGround::Next_Phase() { SetEvent(nowPhase++); }

// The argument's type picks the overload: SetEvent(4.5f) waits and then moves on, while an int
// plays that phase at once.
Routine Frax_Manager_SchoolGround::SetEvent(float _time) {
    co_await seconds(_time);
    Next_Phase();
}

void Frax_Manager_SchoolGround::SetEvent(int _eventNum) {
    switch (_eventNum) {
        case 0:
            teacher->setTrigger("talk");
            fade(UI_Group::Fade_2, 0, 0.5f, [this] { Next_Phase(); });
            player_Nav_Con->node().setPosition(eventPosi_Player[0]->position());
            break;
        case 1:
            // SetOtherEvent acts only while this is 5, and ReturnQuiz turns it into a place index,
            // 5 - 5 = 0.
            quizNum = 5;
            narrate(0);
            popup()->SetQuiz(5);
            break;
        case 2: narrate(3, [this] { Next_Phase(); }); break;
        // No callback is set here. The phase lasts until a goal zone marked correct calls
        // Next_Phase; in the Calder style the agent is sent towards goal 1.
        case 3:
            player_Nav_Con->isEvent = false;
            rootGuide[0]->show();
            if (isStyle(Playstyle::Calder)) SetGoal({}, 1);
            groups({UI_Group::Fade_1}, false);
            Func_NPC_Active();
            break;
        case 4: {
            player_Nav_Con->isEvent = true;
            const Ref<Frax_CanvasController> screen = canvas();
            // Lost lives are taken from 5 for the end text: lifeIDX 2 shows 3. Without a life
            // controller nothing counts as lost and it shows 5.
            const int lost = screen->lifeController ? screen->lifeController->lifeIDX : 0;
            if (screen->endTXT) {
                // Slot 0 must exist before it is written below.
                if (screen->endTXT->formatNum.empty()) screen->endTXT->formatNum.add(0);
                screen->endTXT->formatNum[0] = float(5 - lost);
            }
            groups({UI_Group::EndPopup}, true);
            groups({UI_Group::EquipMan}, false);
            effect(17, true);
            run(SetEvent(4.5f));
            break;
        }
        case 5: narrate(4, [this] { Next_Phase(); }); break;
        case 6:
            endPopup_1->hide();
            fanfare->hide();
            groups({UI_Group::EndButtons}, true);
            narrate(5);
            break;
        default: break;
    }
}

void Frax_Manager_SchoolGround::SetGoal(Ref<Node> _goalTrans, int _goalNum, bool) {
    player_Nav_Con->player->setEnabled(true);
    // Without a node the number picks one of the nav controller's own goals; with one it picks
    // that node's child.
    if (!_goalTrans) return player_Nav_Con->Set_Goal(_goalNum, 1);
    player_Nav_Con->player->setDestination(_goalTrans->child(_goalNum)->position());
}

void Frax_Manager_SchoolGround::Func_NPC_Active() {
    for (const Ref<Node>& runner : group_Run->children()) {
        runner->show();
        if (const Ref<NPC_Agent> agent = runner->get<NPC_Agent>()) agent->Set_Destination();
        if (const Ref<Animator> animator = runner->get<Animator>()) animator->setTrigger("Run");
    }
}

void Frax_Manager_SchoolGround::OBJ_AddForce() { pushAll(forceOBJ); }

Routine Frax_Manager_SchoolGround::WaitQueke(float _time) {
    co_await seconds(_time);
    SetOtherEvent();
}

void Frax_Manager_SchoolGround::Quiz_Correct() {
    groups({UI_Group::Quiz_4}, false);
    Next_Phase();
}

void Frax_Manager_SchoolGround::Quiz_Incorrect() {
    groups({UI_Group::Quiz_4}, false);
    // Restarted here so that a second wrong answer plays the whole detour again from step 0.
    incorrectPhase = 0;
    SetOtherEvent();
}

void Frax_Manager_SchoolGround::SetOtherEvent() {
    const int step = incorrectPhase++;
    if (quizNum != 5) return;
    const Ref<Frax_Manager_Program> manager = program();
    switch (step) {
        case 0:
            narrate(1);
            player_Nav_Con->isEvent = false;
            // Switches the wrong zone back on, since Goals hides it and disables its colliders
            // once it has been entered. Entering it brings step 1.
            ColliderReset(0);
            rootGuide[1]->show();
            groups({UI_Group::Fade_1}, false);
            if (isStyle(Playstyle::Calder)) SetGoal({}, 0);
            break;
        case 1:
            player_Nav_Con->isEvent = true;
            if (manager) manager->moveWait = true;
            player_Nav_Con->viewOnly = true;
            // The final true makes the shake call OBJ_AddForce, which pushes the children of
            // forceOBJ.
            shake(_shakeTime, Vec3(0.02f, 0, 0), true);
            AndroidCore::Vibrate(4000);
            // Step 2 comes when the shaking time is over, whether or not a Shake exists.
            run(WaitQueke(_shakeTime));
            noticeRigi->isKinematic = false;
            noticeRigi->useGravity = true;
            break;
        case 2:
            if (manager) manager->moveWait = false;
            popup()->SetExplain(5);
            narrate(2);
            // Freezes the notice where it has fallen by now.
            noticeRigi->isKinematic = true;
            break;
        default: break;
    }
}

void Frax_Manager_SchoolGround::ReturnQuiz() {
    const int place = quizNum - 5;
    player_Nav_Con->player->warp(eventPosi_Player[place]->position());
    if (eventPosi_Camera.hasIndex(place) && eventPosi_Camera[place]) {
        if (const Ref<Camera> camera = Camera::main()) camera->node().setPosition(eventPosi_Camera[place]->position());
    }
    ReturnSetted();
    rootGuide[1]->hide();
    player_Nav_Con->viewOnly = false;
    // Stays hidden until the next answer, when Interact_QuizButton shows the canvas again.
    canvas()->node().hide();
    groups({UI_Group::Explain, UI_Group::Fade_1}, false);
    fade(UI_Group::Fade_2, 0, 0.5f, [this] { groups({UI_Group::Fade_2}, false); });
}

void Frax_Manager_SchoolGround::ReturnSetted() {
    // Puts the pushed objects back at their start while leaving them visible and their bodies
    // unfrozen.
    if (quizNum == 5) resetAll(forceOBJ, false, false);
    popup()->SetQuiz(quizNum);
}

}  // namespace vq::app::c000300114
