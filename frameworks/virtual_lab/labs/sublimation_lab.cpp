/*
 * Drives the timed effects of the sublimation lab: the thermometer reading, the iodine's
 * colouring, the shrinking dry ice, the last phase, and clicks that stand in for gazes. The
 * thermometer and the iodine wait in update for isStart and then count a timer down by frame time,
 * while the dry ice, the bowl and the final wait are routines. Progress goes back to the lab
 * through the scene manager, by canGoNext or by MustGoNext.
 */
#include "frameworks/virtual_lab/labs/sublimation_lab.h"

namespace vq::app::virtual_lab {

void TempChange::start() {
    timer = changeSpeed;
    lowTemp = Random::range(30, 35);
}

bool TempChange::IsTimeToChange() {
    timer -= Time::delta();
    return timer < 0;
}

void TempChange::update() {
    if (isStart && IsTimeToChange()) tick();
}

// One run takes nowTemp from 0 to 100 and stops; the next, with a lowTemp of 32, goes from 99 down
// to 32 and stops again. isToggle holds the direction, so passing 32 on the way up sets nothing
// off.
void TempChange::tick() {
    timer = changeSpeed;
    if (!isToggle && nowTemp + 1 <= limitTemp) ++nowTemp;
    if (isToggle && nowTemp - 1 >= limitTemp) --nowTemp;
    text->setText(toText(nowTemp) + "℃");
    // Has to come before the room-temperature block: at the end of cooling this sets isToggle
    // again and that block clears it.
    if (nowTemp == limitTemp) {
        isToggle = true;
        isStart = false;
        limitTemp = lowTemp;
    }
    if (nowTemp == lowTemp && isToggle) {
        gasParticle->hide();
        flask->get<LookLevel>()->AnimationPlay();
        flask->get<Collider>()->setEnabled(true);
        isToggle = false;
    }
    if (nowTemp == 100) {
        gasParticle->show();
        AlterText->show();
        const Ref<LookLevel> stages = labSceneManager->specialChecker;
        if (!stages || stages->level != 3) labSceneManager->canGoNext = true;
    }
}

void BakeIodine::wake() { iodineMaterial->setColor(iodineMaterial->color().withAlpha(0)); }

bool BakeIodine::IsTimeToChange() {
    timer -= Time::delta();
    return timer < 0;
}

void BakeIodine::update() {
    if (!isStart || !IsTimeToChange()) return;
    timer = bakeSpeed;
    const Color color = iodineMaterial->color();
    iodineMaterial->setColor(color.withAlpha(color.a + 0.1f));
    // The alpha starts at 0, so the colouring ends after about ten steps.
    if (color.a + 0.1f >= 1) isStart = false;
}

Routine DryIceScale::shrink() {
    co_await seconds(1.5f);
    while (true) {
        co_await seconds(0.4f);
        const float x = node().localScale().x - 0.01f;
        node().setLocalScale({x, x, x});
        if (x < 0) co_return;
    }
}

void SpecialScript_LastPhase::start() {
    manager = findComponent<LabSceneManager>();
    anim = node().get<Animator>();
    animTime = anim && anim->hasState("FinalCheckPhase") ? anim->clipLength("FinalCheckPhase") : 0;
    StartLastPhase();
    onStarted.raise();
}

void SpecialScript_LastPhase::StartLastPhase() {
    if (anim) anim->setTrigger("START");
    run(finish());
}

Routine SpecialScript_LastPhase::finish() {
    co_await seconds(animTime + 6);
    FinishTheGame();
}

Routine SpecialScript_LastPhase::moveBowl() {
    if (const Ref<Node> powder = bowl->find("IodinePowders (1)")) powder->show();
    const Vec3 place(-0.002f, 1.3f, 0.55f);
    while (distance(bowl->localPosition(), place) >= 0.001f) {
        co_await nextPhysicsStep();
        bowl->setLocalPosition(moveTowards(bowl->localPosition(), place, 0.01f));
    }
}

void WebToWeb::wake() {
    for (const Ref<VRInteractive>& item : findComponents<VRInteractive>(Inactive::Include)) {
        const Ref<EventTrigger> trigger = item->node().add<EventTrigger>();
        const bool once = !excepts.contains(item);
        trigger->clicked += {this, [item, trigger, once](Shared<PointerEvent>) {
                                 const Ref<Collider> collider = item->node().get<Collider>();
                                 // A click while the collider is missing or disabled returns
                                 // before the handlers are cleared, so it does not use up the
                                 // single answer.
                                 if (!collider || !collider->enabled()) return;
                                 item->ReticleFullFilled();
                                 if (!once) return;
                                 logInfo(item->node().name() + " Interacted");
                                 trigger->clicked.clear();
                             }};
    }
}

}  // namespace vq::app::virtual_lab
