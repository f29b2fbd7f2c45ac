/*
 * Plays the first step and the ride through the nose as two numbered sequences, Step1::Next_Phase
 * and Nose::Next_Phase. A phase usually passes the next call on as the callback of a sound, fade,
 * tween or walk, so the end of that action moves the story on. Step1 stops at phase 4 until the
 * dust is breathed in, then leaves for the nose scene. Nose ends by loading Step1, which finds
 * PhaseInfo::Nose in Frax_Manager_Program and goes on from phase 6.
 */
#include "lessons/c00/c000300115/dust.h"

namespace vq::app::c000300115 {

using FadeType = Frax_Manager_Canvas::FadeType;

namespace {

float fadeTime() {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    return program ? program->fadeTime : 0.5f;
}

void hideJoystickWithGyroscope(const Ref<Node>& joystick) {
    if (joystick && Gyroscope::isSupported()) joystick->hide();
}

void startMusic() { playSound(0, Type_AudioClip::BGM); }

}  // namespace

// The walker.

void Frax_NPC::SetGoal(Vec3 goal, Callback<> callback) {
    node().get<NavAgent>()->setDestination(goal);
    run(Func_GoalWait(callback));
}

// Standing still counts as arrival, looked at every 0.2 s. The first look waits 1 s, because an
// agent that has not set off yet also has zero velocity.
Routine Frax_NPC::Func_GoalWait(Callback<> callback) {
    co_await seconds(1);
    const Ref<NavAgent> agent = node().get<NavAgent>();
    while (agent->velocity() != Vec3()) co_await seconds(0.2f);
    if (myAnimator) myAnimator->rebind();
    if (callback) callback();
}

// The dust to breathe in.

void Frax_Dusty::Func_Enter() {
    // In viewer play this call is enough; otherwise the dust waits until the MouseTrigger node
    // touches it.
    if (isViewerPlay() && inhaleReady) inhale();
}

void Frax_Dusty::Func_Exit() {
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(true);
}

void Frax_Dusty::onTriggerEnter(Ref<Collider> other) {
    if (other->node().name().find("MouseTrigger") == String::npos) return;
    // Only the armed dust is breathed in, and once a visit.
    if (inhaleReady) inhale();
}

// Draws this particle in during the first second and its followers during the next, so with
// followers Step1 advances after 2 s. The sound plays at 1 s, when this particle has shrunk to
// nothing.
void Frax_Dusty::inhale() {
    // exchange returns the old value, so a second call leaves here and cannot advance the step
    // twice.
    if (std::exchange(inhaled_, true)) return;
    inhaleReady = false;
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(true);
    const Vec3 to = moveTargets->child(0)->position();
    Tween all = tween::sequence();
    all.insert(0, tween::jump(node(), to, -0.5f, 1, 1));
    all.insert(0, tween::scale(node(), 0.f, 1).onComplete([] { playSound(2, Type_AudioClip::Effect); }));
    for (const Ref<Node>& follower : linkTarget) {
        all.insert(1, tween::jump(follower, to, -0.5f, 1, 1));
        all.insert(1, tween::scale(follower, 0.f, 1));
    }
    all.onComplete([] {
        if (const Ref<Step1> step = Step1::Inn()) step->Next_Phase();
    });
}

// Step 1.

void Step1::wake() {
    if (isViewerPlay()) Stereo::setEnabled(true);
}

void Step1::start() {
    hideJoystickWithGyroscope(joystick);
    startMusic();
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    // Phase 5 stores Nose before the trip, and going on from 6 skips the walk and the cough.
    if (program && program->phase == PhaseInfo::Nose) {
        phase = 6;
        popupCharacter[1]->show();
    } else {
        phase = 0;
    }
    Frax_Manager_Canvas::Inn()->_fades[int(FadeType::CoverAll)]->node().show();
    Next_Phase();
}

void Step1::cover(float alpha, Color from, Callback<> then) {
    Frax_Manager_Canvas::Inn()->Set_FadeIMG(FadeType::CoverAll, alpha, fadeTime(), from, then);
}

Routine Step1::Next_Phase(float waitTime) {
    co_await seconds(waitTime);
    Next_Phase();
}

void Step1::Event_DelaySet(Callback<> callback, float waitTime) {
    // WaitEvent calls without a check, so an empty callback is dropped here.
    if (callback) run(WaitEvent(callback, waitTime));
}

Routine Step1::WaitEvent(Callback<> callback, float waitTime) {
    co_await seconds(waitTime);
    callback();
}

void Step1::Next_Phase() {
    const Callback<> next = {this, [this] { Next_Phase(); }};
    const Ref<Frax_Manager_Canvas> canvas = Frax_Manager_Canvas::Inn();
    // The number goes up before the phase runs. Without a sound manager playSound calls next at
    // once, and that nested call must already find the following phase.
    switch (phase++) {
        case 0:
            cover(0, keepColor);
            eventCharAnim->setTrigger("Walk");
            mainNPC->SetGoal(charPosi->child(0)->position(), next);
            tween::fade(dust_Back, 0.33f, 3);
            Event_DelaySet([] { playSound(1, Type_AudioClip::Effect); }, 1);
            break;
        case 1: {
            eventCharAnim->setTrigger("Couch");
            playSound(2, Type_AudioClip::Narration, next);
            const Ref<Node> general = generalDusty->child(0), ultra = ultraDusty->child(0);
            Tween cough = tween::sequence();
            for (const Ref<Node>& particle : {general, ultra}) {
                particle->show();
                // Placed before the sequence is built, so that both particles grow and jump from
                // the start point.
                particle->setPosition(dustyStartPosi->position());
            }
            cough.insert(0, tween::scale(general, 0.1f, 0.5f));
            cough.insert(0, tween::jump(general, genPosi_Main->position(), -0.2f, 1, 0.5f));
            cough.insert(0, tween::scale(ultra, 0.07f, 0.5f));
            cough.insert(0, tween::jump(ultra, ultraPosi_Main->position(), -0.2f, 1, 0.5f));
            for (const Ref<Node>& linked : linkDustys) cough.insert(0, tween::scale(linked, 0.07f, 0.5f));
            break;
        }
        case 2: {
            // The particle's name comes once the particle has grown, not as a speck of letters on the way.
            const Ref<Node> name = mainDusty->find("Main_Dusty_Label");
            name->hide();
            Tween show = tween::sequence();
            show.insert(0, tween::move(mainDusty, mainDustyPosi->position(), 0.5f));
            show.insert(0, tween::scale(mainDusty, 0.11f, 0.5f));
            show.onComplete([name] { name->show(); });
            playSound(0, Type_AudioClip::Narration, next);
            canvas->objectsUI[0]->child(0)->show();
            break;
        }
        case 3:
            popupCharacter[0]->show();
            playSound(3, Type_AudioClip::Narration, next);
            break;
        case 4: {
            // This phase passes no next: it arms the dust, and Frax_Dusty::inhale continues the
            // step.
            const Ref<Frax_Dusty> dust = generalDusty->child(0)->get<Frax_Dusty>();
            dust->isInteractionOnce = true;
            dust->isInteraction = true;
            dust->inhaleReady = true;
            if (const Ref<Frax_OutlineFlicker> outline = dust->node().get<Frax_OutlineFlicker>())
                outline->OutlineFlicker();
            break;
        }
        case 5: {
            Frax_Manager_Program::Inn()->phase = PhaseInfo::Nose;
            const String nose = styled("Norvale_Bronchus_Nose_Main");
            cover(1, keepColor, [nose] { loadThrough(nose); });
            break;
        }
        case 6:
            cover(0, Color::black, next);
            eventCharAnim->node().hide();
            // The walk of phase 0 did not take place in this visit, so its end point is set
            // directly.
            mainNPC->node().setPosition(charPosi->child(0)->position());
            veins->show();
            break;
        case 7: run(Next_Phase(3)); break;
        case 8:
            // Without a callback the sequence rests here, with popup 1 open.
            playSound(5, Type_AudioClip::Narration);
            canvas->objectsUI[1]->show();
            break;
        default: break;
    }
}

void Step1::ReturnCover() {
    cover(1, keepColor, [] { loadThrough("#01.New Index"); });
}

// The ride through the nose.

void Frax_NoseDusty::Func_DustyMove() {
    // The way takes 2 s: child 0 to child 1 in the first, then on to Dest. Phase 11 of Nose waits
    // the same 2 s and must change with it.
    node().setLocalEuler({0, 180, 0});
    node().setPosition(movePosis->child(0)->position());
    sequence = tween::sequence();
    sequence.insert(0, tween::move(node(), movePosis->child(1)->position(), 1).ease(Ease::Linear));
    sequence.insert(1, tween::move(node(), Dest->position(), 1).ease(Ease::Linear));
}

// An ultra particle shrinks to nothing on its 0.5 s way in. Another kind arrives at 0.5 s, rests
// until 1 s and hops back to primPosi by 1.5 s. Completion advances Nose, so just one particle may
// be sent in a phase.
void Frax_NoseDusty::Func_MoveAlveolus() {
    primPosi = node().position();
    sequence = tween::sequence();
    sequence.insert(0, tween::move(node(), alveolus->position(), 0.5f));
    if (isUltra) {
        sequence.insert(0, tween::scale(node(), 0.f, 0.5f));
    } else {
        sequence.insert(1, tween::jump(node(), primPosi, 0.2f, 1, 0.5f));
    }
    sequence.onComplete([] {
        if (const Ref<Nose> nose = Nose::Inn()) nose->Next_Phase();
    });
}

void Frax_NoseDusty::Func_PositionAlveolus() {
    node().setPosition(movePosis->child(movePosis->childCount() - 1)->position());
}

void Nose::start() {
    hideJoystickWithGyroscope(joystick);
    if (noseMat && normalNoseT) noseMat->setTexture(normalNoseT);
    startMusic();
    Next_Phase();
}

Routine Nose::Next_Phase(float waitTime) {
    co_await seconds(waitTime);
    Next_Phase();
}

// Runs beside the phases without advancing them: a wait of 6.5 and an offTime of 5 show the bubble
// from 6.5 s to 11.5 s. An empty key keeps the present text.
Routine Nose::Set_TalkBubble(int bubbleNum, float waitTime, String textKey, float offTime) {
    co_await seconds(waitTime);
    const Ref<Language_Set> text = talkBubbles[bubbleNum];
    text->node().parent()->show();
    if (!textKey.empty()) text->Update_Text(textKey);
    co_await seconds(offTime);
    text->node().parent()->hide();
}

// Arrival advances the phase. The tween is kept in moveLowSpeed so that phase 9 can kill it.
void Nose::moveTo(int waypoint, float seconds) {
    moveLowSpeed = tween::move(group_Dusty, movePosi->child(waypoint)->position(), seconds)
                       .ease(Ease::Linear)
                       .onComplete({this, [this] { Next_Phase(); }});
}

void Nose::bubble(int number, const String& key) {
    const Ref<Language_Set> text = talkBubbles[number];
    text->node().parent()->show();
    text->Update_Text(key);
}

void Nose::Next_Phase() {
    const Callback<> next = {this, [this] { Next_Phase(); }};
    const Ref<Frax_Manager_Canvas> canvas = Frax_Manager_Canvas::Inn();
    const float fade = fadeTime();
    // These helpers refer to locals of this call, so they must not be kept for later; next is
    // handed to sounds and fades by value instead.
    const auto cover = [&](float alpha, Color from, Callback<> then = {}) {
        canvas->Set_FadeIMG(FadeType::CoverAll, alpha, fade, from, then);
    };
    // goesOn is false where a move already advances the phase, as a second next would skip one.
    const auto narrate = [&](int number, bool goesOn) {
        playSound(number, Type_AudioClip::Narration, goesOn ? next : Callback<>());
    };
    const auto hideBubble = [&](int number) { talkBubbles[number]->node().parent()->hide(); };
    const auto everyDust = [&](auto act) {
        for (const Ref<Frax_NoseDusty>& dust : generalDusty) act(dust);
        for (const Ref<Frax_NoseDusty>& dust : ultraDusty) act(dust);
    };
    switch (phase++) {
        case 0:
            cover(0, keepColor);
            // This 5 s move sets the pace, so the bubble due at 6.5 s appears during the move of
            // phase 2.
            moveTo(0, 5);
            narrate(0, false);
            run(Set_TalkBubble(0, 6.5f, "Step1_In_Nose_1", 5));
            break;
        case 2:
            moveTo(1, 5);
            tween::rotate(group_Dusty, {0, movePosi->child(1)->euler().y, 0}, 1);
            break;
        case 3: moveTo(2, 5); break;
        case 4: moveTo(3, 5); break;
        case 6:
            moveTo(4, 5);
            narrate(1, false);
            run(Set_TalkBubble(0, 6.5f, "Step1_In_Nose_2", 5));
            break;
        case 7: moveTo(5, 8); break;
        // Advances once the screen is covered, so phase 9 can rearrange the scene unseen.
        case 8: cover(1, Color(0, 0, 0, 0), next); break;
        case 9: {
            hideBubble(0);
            cover(0, keepColor);
            // Zero size hides the ultra particles until phase 15 grows them, although phase 11
            // moves them with the others.
            ultraDusty[0]->node().setLocalScale({});
            ultraDusty[1]->node().setLocalScale({});
            mainOBJ->hide();
            moveLowSpeed.kill();
            group_Dusty->setLocalEuler({0, 93, 0});
            const Ref<Camera> camera = Camera::main();
            camera->node().parent()->setPosition(lungPosi->position());
            camera->node().setEuler(lungPosi->euler());
            Next_Phase();
            break;
        }
        case 11:
            everyDust([](const Ref<Frax_NoseDusty>& dust) { dust->Func_DustyMove(); });
            run(Next_Phase(2));
            break;
        case 12: narrate(2, true); break;
        case 13: generalDusty[0]->Func_MoveAlveolus(); break;
        case 14:
            bubble(0, "Step1_In_Nose_3");
            narrate(3, true);
            break;
        case 15:
            // Both tweens last 0.5 s, and just one carries next so that the phase advances once.
            tween::scale(ultraDusty[0], 0.1f, 0.5f).onComplete(next);
            tween::scale(ultraDusty[1], 0.1f, 0.5f);
            break;
        case 16:
            hideBubble(0);
            bubble(1, "Step1_In_Nose_4");
            narrate(4, true);
            break;
        case 17: narrate(5, true); break;
        case 18:
            talkBubbles[1]->Update_Text("Step1_In_Nose_5");
            narrate(6, true);
            break;
        case 19:
            bubble(0, "Step1_In_Nose_6");
            narrate(7, true);
            break;
        case 20: ultraDusty[0]->Func_MoveAlveolus(); break;
        case 21:
            everyDust([](const Ref<Frax_NoseDusty>& dust) { tween::scale(dust, 0.f, 0.5f); });
            // Matches the shrink above, whose tweens carry no callback.
            run(Next_Phase(0.5f));
            break;
        case 23: cover(1, keepColor, next); break;
        case 24:
            // Phase 21 shrank it to nothing; it regains its size under the cover, so that phase 28
            // can show it shrinking on its way to the end point.
            ultraDusty[0]->node().setLocalScale(Vec3(0.1f, 0.1f, 0.1f));
            hideBubble(1);
            cover(0, keepColor, next);
            break;
        case 26: narrate(8, true); break;
        case 27:
            bubble(2, "Step1_In_Nose_7");
            narrate(9, true);
            break;
        case 28: {
            Tween last = tween::sequence();
            last.insert(0, tween::scale(ultraDusty[0], 0.f, 1));
            last.insert(0, tween::move(ultraDusty[0], ultraEndPosi->position(), 1));
            last.onComplete(next);
            break;
        }
        case 29: cover(1, keepColor, next); break;
        case 30: loadThrough(styled("Step1")); break;
        // These numbers have nothing to play and pass straight on within the same call: the end of
        // phase 0's move calls 1, which runs 2.
        case 1:
        case 5:
        case 10:
        case 22:
        case 25: Next_Phase(); break;
        default: break;
    }
}

// Changes the field of view by 100 degrees a second, so 60 to 90 takes 0.3 s. min and max make it
// land exactly on endVal, which ends the loop. If the view is already there, or past it in the
// given direction, callback runs at once.
Routine Nose::Set_FOV(bool isUp, float endVal, Callback<> callback) {
    const Ref<Camera> camera = Camera::main();
    while (isUp ? camera->fieldOfView < endVal : camera->fieldOfView > endVal) {
        const float step = 100 * Time::delta();
        camera->fieldOfView =
            isUp ? std::min(endVal, camera->fieldOfView + step) : std::max(endVal, camera->fieldOfView - step);
        co_await nextFrame();
    }
    if (callback) callback();
}

void Frax_Camera_Nose::lateUpdate() {
    if (!chaseTarget) return;
    const float distance = (node().position() - chaseTarget->position()).length();
    logInfo("{0}", distance);
    // The factor is the frame time: at 60 frames a second the camera closes 1/60 of the gap, 0.1
    // of 6 units. It slows as it nears and rests within chaseLimit.
    if (distance > chaseLimit) node().setPosition(lerp(node().position(), chaseTarget->position(), Time::delta()));
}

// Does nothing in a scene without a Nose. onOBJ is first shown after one full rise to maxVal, when
// the cover is at its most opaque, and is not hidden here afterwards.
Routine Frax_EventTrigger::Flicker(float maxVal, int flickerCount, float duration) {
    const Ref<Nose> nose = Nose::Inn();
    if (!nose) co_return;
    const Ref<Frax_Manager_Canvas> canvas = Frax_Manager_Canvas::Inn();
    for (int count = 0; count < flickerCount; ++count) {
        canvas->Set_FadeIMG(FadeType::CoverAll, maxVal, duration, Color(0, 0, 0, 0));
        co_await seconds(duration);
        canvas->Set_FadeIMG(FadeType::CoverAll, 0, duration, keepColor);
        if (onOBJ) onOBJ->show();
    }
}

}  // namespace vq::app::c000300115
