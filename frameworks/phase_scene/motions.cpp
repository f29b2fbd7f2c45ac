/*
 * Holds the timed life of an object, the swap of nodes when another is disabled, and helpers that
 * convert between an animator's normalised time and seconds.
 */
#include "frameworks/phase_scene/motions.h"

namespace vq::app::phase_scene {

void PelzoObjLife::update() {
    LifeTime += Time::delta();
    const float ramp = 0.3f * MaxLifeTime;
    // With MaxLifeTime 2 the ramps last 0.6 seconds each: alpha rises by 2 a second until 0.6,
    // holds, and falls from 1.4 on.
    const float rate = LifeTime < ramp ? 2 : LifeTime > MaxLifeTime - ramp ? -2 : 0;
    if (eType == eObjType::Obj_Alpha && rate != 0) {
        const Shared<Material> material = node().get<MeshRenderer>()->material();
        material->setColor(Color::white.withAlpha(material->color().a + rate * Time::delta()));
    }
    // Hiding leads to onDisable, which zeroes LifeTime, so the next showing runs the full time
    // again.
    if (LifeTime > MaxLifeTime) node().hide();
}

void AnimalUIStart::onDisable() {
    if (StartSetActive) StartSetActive->show();
    hide(Remainders.where([](Ref<Node> other) { return bool(other); }));
}

void PelzoUtil::SetAnimationTime(Ref<Animator> animator, const String& name, float normalTime) {
    animator->playAt(name, normalTime, 0);
}

void PelzoUtil::SetAnimationTime(Ref<Animator> animator, float normalTime) {
    SetAnimationTime(animator, GetCurrentAnimationName(animator), normalTime);
}

float PelzoUtil::GetAnimationTime(Ref<Animator> animator) {
    return GetAnimationNormalTime(animator) * GetAnimationDuration(animator);
}

}  // namespace vq::app::phase_scene
