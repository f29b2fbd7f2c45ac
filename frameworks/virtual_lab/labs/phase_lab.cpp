/*
 * Leads a lab through a list of phases, each of which ends when its condition reports completion.
 * PhaseControl enters a phase, the phase starts its condition, and the completion event travels
 * back through the phase's exit to the control, which moves on to the next index. The conditions
 * wait for a button, a narration, a flying object or a washed hand, and each ends by raising the
 * same event. The rest are small parts for the scene: tools locked while one is in use, grab and
 * collision events, a temperature display and delayed or guided moves.
 */
#include "frameworks/virtual_lab/labs/phase_lab.h"

#include "frameworks/virtual_lab/gaze.h"
#include "frameworks/virtual_lab/labs/conduction_lab.h"
#include "frameworks/virtual_lab/sound.h"

namespace vq::app::virtual_lab {

void Phase::EnterPhase() {
    onEnter.raise();
    if (!condition) {
        logError(node().name() + ": a phase without a condition");
        return;
    }
    // Subscribed before checking starts, because a condition may complete inside InitiateChecking,
    // as DebugCondition does. The other way round, that completion would be missed and the phase
    // would never end.
    condition->OnCompleteCondition += {this, &Phase::ExitPhase};
    condition->InitiateChecking();
}

void Phase::ExitPhase() {
    // Unhooked before onExit is raised, so a condition that reports completion again cannot end
    // the phase twice.
    if (condition) condition->OnCompleteCondition -= {this, &Phase::ExitPhase};
    onExit.raise();
}

void PhaseControl::wake() {
    // In procedural mode the child phases replace whatever list was set; otherwise the given list
    // is kept.
    if (logicType == LogicType::Procedural) phases = node().getAllInChildren<Phase>();
    if (phases.empty()) logError("Phase's Length is 0, nothing will be happend!");
}

void PhaseControl::StartProcedural() {
    // Starts at whatever `curIndex` holds, so a run can begin in the middle. An index outside the
    // list does nothing.
    if (curIndex < 0 || curIndex >= phases.size()) return;
    curPhase = phases[curIndex];
    if (!curPhase) return;
    // The prefix shows the running phase in the node's name. FinishProcedural strips it again, so
    // both places must use the same text.
    curPhase->node().setName("(Running)" + curPhase->node().name());
    curPhase->onExit += {this, &PhaseControl::FinishProcedural};
    curPhase->EnterPhase();
}

void PhaseControl::FinishProcedural() {
    if (!curPhase) return;
    curPhase->onExit -= {this, &PhaseControl::FinishProcedural};
    curPhase->node().setName(replaceAll(curPhase->node().name(), "(Running)", ""));
    // Cleared before moving on, so a stray second call stops at the check above and cannot skip a
    // phase.
    curPhase = {};
    ++curIndex;
    // With three phases, finishing index 2 makes it 3, and the run stops here.
    if (curIndex >= phases.size()) {
        logInfo("Finish Procedural : Everything has been finished");
        return;
    }
    onProceduralStarted.raise();
    // Phases that complete at once nest these calls inside one another instead of returning
    // between phases.
    StartProcedural();
}

void ExToolPhaseHelper::wake() {
    if (objNames.size() != arrows.size()) logError("화살 개수와 문자열 개수가 맞지 않음");
    // Pairs names and arrows by position up to the shorter list; what is left over in the longer
    // one is dropped after the error above.
    for (int i = 0; i < std::min(objNames.size(), arrows.size()); ++i) dic.add({objNames[i], {arrows[i], false}});
    for (const Ref<QuestableObject>& qo : tools) {
        if (!qo) continue;
        dic2.add({qo, false});
        qo->onInterStartEvents += {this, &ExToolPhaseHelper::Make_AllInteractables_False};
        // The tool is captured by value because the event carries no sender and the loop variable
        // is gone when it fires.
        qo->onInterEndEvents += {this, [this, qo] { Make_dic2_Questable_True(qo); }};
    }
}

void ExToolPhaseHelper::Make_AllInteractables_False() {
    // While one tool is in use the whole set is locked, including that tool.
    for (const auto& [qo, done] : dic2) qo->isInteractable = false;
}

// Marks this tool as done and unlocks those still to be used. Of tools A, B and C, finishing A
// frees B and C, while A stays locked from the start of its use.
void ExToolPhaseHelper::Make_dic2_Questable_True(Ref<QuestableObject> qo) {
    for (auto& entry : dic2) {
        if (entry.first == qo) entry.second = true;
    }
    for (const auto& [tool, done] : dic2) {
        if (!done) tool->isInteractable = true;
    }
}

void ExToolPhaseHelper::MakeArroTrue(const String& objName) {
    for (auto& [name, entry] : dic) {
        if (name == objName) entry.SetHasbeen(true);
    }
}

void ExToolPhaseHelper::MakeAllDeactive() {
    logInfo("Deactive 됬는데 왜 안되냐");
    for (const auto& [name, entry] : dic) {
        if (entry.obj) entry.obj->hide();
    }
}

// Brings back the arrows whose objects have not been marked through MakeArroTrue, typically after
// MakeAllDeactive hid the whole set.
void ExToolPhaseHelper::MakeFalseToActive() {
    logInfo("이게 호출된 것 같다");
    for (const auto& [name, entry] : dic) {
        logInfo(name + " " + (entry.GetHasBeen() ? "True" : "False"));
        if (!entry.GetHasBeen() && entry.obj) entry.obj->show();
    }
}

void ButtonCondition::InitiateChecking() {
    StaticMethods::markRunning(&node());
    if (const Ref<VRInteractive> button = node().get<VRInteractive>()) {
        button->OnReticleFullFilled += {this, &ButtonCondition::SubscribeButtonClick};
    } else {
        logError(node().name() + ": no button to listen to");
    }
}

void ButtonCondition::UpdateCondition() {
    StaticMethods::markComplete(&node());
    OnCompleteCondition.raise();
}

// Completes within the call itself, so a phase using it passes straight through.
void DebugCondition::InitiateChecking() {
    StaticMethods::markRunning(&node());
    logInfo("Debugging...");
    StaticMethods::markComplete(&node());
    OnCompleteCondition.raise();
}

// Empty when there is no sound manager, so callers test the result before use.
Ref<VRInteractive> TTSCondition::skip() const {
    const Ref<AudioManagery> sound = AudioManagery::Instance();
    return sound ? sound->skipButton : Ref<VRInteractive>();
}

void TTSCondition::InitiateChecking() {
    run(WaitTillTTsEnd());
    StaticMethods::markRunning(&node());
    if (const Ref<VRInteractive> button = skip()) {
        button->node().show();
        button->OnReticleFullFilled += {this, &TTSCondition::SkipTTS};
    }
}

// A missing clip is logged but does not stop the phase. Without a sound manager there is nothing
// to wait for, and the condition completes at once.
Routine TTSCondition::WaitTillTTsEnd() {
    if (!tts) logError(node().name() + " : TTS가 없음!!! 어서 채워야함!");
    const Ref<AudioManagery> sound = AudioManagery::Instance();
    if (sound) sound->PlayTTS(tts);
    while (sound && sound->GetIsPlaying()) co_await nextFrame();
    StaticMethods::markComplete(&node());
    OnCompleteCondition.raise();
}

void TTSCondition::SkipTTS() {
    // The waiting routine has to stop before the sound does. Otherwise it would see the silence
    // made by StopTTS and report completion a second time.
    stopAllRoutines();
    if (const Ref<VRInteractive> button = skip()) {
        button->OnReticleFullFilled -= {this, &TTSCondition::SkipTTS};
        button->node().hide();
    }
    if (AudioManagery::Instance()) AudioManagery::Instance()->StopTTS();
    OnCompleteCondition.raise();
}

void SimpleMoveCondition::InitiateChecking() {
    StaticMethods::markRunning(&node());
    run(WaitTillMovingEnd());
}

Routine SimpleMoveCondition::WaitTillMovingEnd() {
    if (!questObject) {
        // Nothing was handed over to fly: there is nothing to wait for.
        logError(node().name() + ": no object to move");
        StaticMethods::markComplete(&node());
        OnCompleteCondition.raise();
        co_return;
    }
    const Ref<Camera> camera = Camera::main();
    const Ref<Node> target = camera ? Ref<Node>(&camera->node()) : Ref<Node>();
    co_await nextFrame();
    // Without a main camera the loop is passed over: the object is hidden and the condition still
    // completes. The object is tested again each round because it may go away between frames.
    while (target && questObject) {
        const Vec3 d0 = target->position() - questObject->position();
        questObject->setPosition(questObject->position() + d0.normalized() * Time::delta() * movingSpd);
        const Vec3 d1 = target->position() - questObject->position();
        // Detects arrival by a change of direction. From 0.05 away, a step of 0.08 lands 0.03
        // beyond, the product is negative, and the object is set exactly on the target instead of
        // swinging around it.
        if (dot(d0, d1) <= 0 || d1.length() < 0.001f) {
            questObject->setPosition(target->position());
            break;
        }
        co_await nextFrame();
    }
    if (questObject) questObject->hide();
    StaticMethods::markComplete(&node());
    OnCompleteCondition.raise();
}

Routine HandWashCondition::InitCheckingRoutine() {
    if (!hand) {
        logError(node().name() + ": no hand to wash");
        OnCompleteCondition.raise();
        co_return;
    }
    hand->show();
    if (particle) particle->show();
    // The way back is kept in local coordinates and the way out in world coordinates, so the hand
    // returns to its place under its parent even if that parent has moved meanwhile.
    const Vec3 start = hand->localPosition();
    const Vec3 spot = node().position();
    while (distance(hand->position(), spot) > 0.02f) {
        const Vec3 before = spot - hand->position();
        hand->setPosition(hand->position() + before.normalized() * Time::delta() * 2);
        hand->lookAt(hand->position() + before, Vec3::up);
        // A long frame can carry the hand past the spot. The loop then ends, and the line after it
        // puts the hand exactly there.
        if (dot(before, spot - hand->position()) <= 0) break;
        co_await nextFrame();
    }
    hand->setPosition(spot);
    co_await seconds(4);
    if (particle) particle->hide();
    co_await seconds(0.2f);
    while (distance(hand->localPosition(), start) > 0.02f) {
        const Vec3 before = start - hand->localPosition();
        hand->setLocalPosition(hand->localPosition() + before.normalized() * Time::delta() * 2);
        if (dot(before, start - hand->localPosition()) <= 0) break;
        co_await nextFrame();
    }
    hand->setLocalPosition(start);
    OnCompleteCondition.raise();
}

void Collidable::ProcessCollision() {
    onTriggeredEvent.raise();
    // Dropping the listeners makes the event a one-off: a further collision reaches nobody until
    // something subscribes again.
    onTriggeredEvent.clear();
}

void Grabbable_Fire::onEnable() {
    // Paired with onDisable, so switching the component off and on does not leave two
    // subscriptions behind.
    if (const Ref<Grabbable> grab = node().get<Grabbable>()) grab->OnGrabbed += {this, &Grabbable_Fire::SubscribeGrab};
}

void Grabbable_Fire::onDisable() {
    if (const Ref<Grabbable> grab = node().get<Grabbable>()) grab->OnGrabbed -= {this, &Grabbable_Fire::SubscribeGrab};
}

void Grabbable_Fire::SubscribeGrab(bool grabbed) {
    if (grabbed) {
        onGrabbed.raise();
    } else {
        onReleased.raise();
    }
}

Routine HotPlateExecution::show(bool heating) {
    // Measured in unscaled time, so slowing or pausing the scene's clock does not change the
    // display.
    const double begun = Time::unscaledNow();
    double elapsed = 0;
    while (elapsed < timer) {
        co_await nextFrame();
        elapsed = Time::unscaledNow() - begun;
        const double rise = elapsed * (100 / timer);
        // Heating counts from 0 to 100, cooling from 50 to 0. With a timer of 10, after 5 s the
        // display reads 50 when heating and 25 when cooling.
        const double shown = heating ? rise : (100 - rise) * 0.5;
        if (temperUI) temperUI->setText(toText(int(std::lround(shown))));
    }
}

Routine DelayLampCap::InvokeInDelay() {
    co_await seconds(timer);
    onDelayed.raise();
}

void LampCab::OnCollided() {
    if (grab) grab->ReleaseObject({});
}

Routine PlayerMove2Point::StartMovingRoutine() {
    if (!mover) co_return;
    while (distance(mover->position(), node().position()) > 0.02f) {
        co_await nextFrame();
        const Vec3 before = node().position() - mover->position();
        mover->setPosition(mover->position() + before.normalized() * Time::delta() * 2);
        // Stops once the last step reached or passed the point; the mover is then set exactly on
        // it.
        if (dot(before, node().position() - mover->position()) <= 0) break;
    }
    mover->setPosition(node().position());
}

void OnUpdateDeactive::update() {
    node().hide();
    // The component removes itself after hiding the node once; if it stayed, it would hide the
    // node again whenever something showed it.
    destroyComponent();
}

void TestManager::wake() {
    // Must happen before StartProcedural, which begins at this index. The phases before it are
    // then not entered.
    if (const Ref<PhaseControl> control = findComponent<PhaseControl>()) control->curIndex = jumpTo;
}

}  // namespace vq::app::virtual_lab
