/*
 * Changes liquid levels and colours frame by frame, and also runs spilt puddles, pointer pick-up
 * and a one-shot push. Pouring and catching are separate: `PourLiquid` lowers its liquid's level
 * and sets the particle stream, while `LiquidAbsorption` raises its own level for particles that
 * strike it. Both ask `BottleSmash::isClosed` first, so a closed bottle neither pours nor fills.
 * When colours mix, the colour on the `BottleSmash` is the shared state: it is read before a catch
 * and written back after it.
 */
#include "frameworks/safety_kit/liquids.h"

namespace vq::app::safety_kit {

// A missing or inactive cork, or one without a rigid body, counts as open.
bool BottleSmash::isClosed() const {
    if (!Cork || !Cork->activeInHierarchy()) return false;
    const Ref<RigidBody> body = Cork->get<RigidBody>();
    return body && body->isKinematic;
}

void GhostPhysics::SendCollision(const Collision& col) {
    if (_smash) _smash->AttemptCollision(col);
}

// Pouring.

void PourLiquid::start() {
    if (smashScript && smashScript->Cork) corkRB = smashScript->Cork->get<RigidBody>();
}

void PourLiquid::update() {
    if (!liquid || !controllingTransform) return;
    if (smashScript && smashScript->isClosed()) return;
    const Vec3 liquidUp = (liquid->finalPoint - liquid->finalAnchor).normalized();
    const float t = dot(controllingTransform->up(), liquidUp);
    // Turns the cosine of the tilt, -1 to 1, into the level the bottle can hold: 1 when both
    // directions agree, 0.5 at a right angle, 0 upside down.
    const float target = (t + 1) * 0.5f;
    float flow = 0;
    if (liquid->level > target) {
        // Flow is measured before the level moves. A level of 0.8 over a target of 0.5 at rate 1
        // gives 0.3, which at 70 becomes 21 particles a second.
        flow = (liquid->level - target) * rateOfFlow;
        liquid->level = lerp(liquid->level, target, Time::delta() * rateOfFlow);
    }
    // From a right angle onwards the level is also drawn to 0, and the flow becomes whatever level
    // is left.
    if (t <= 0) {
        if (liquid->level > 0) flow = liquid->level;
        liquid->level = lerp(liquid->level, 0.0f, Time::delta() * rateOfFlow);
    }
    if (!pouringParticleSystem) return;
    pouringParticleSystem->rate = flow * volumeOfParticles;
    if (flow <= 0) {
        pouringParticleSystem->emission = false;
    } else if (!pouringParticleSystem->isEmitting()) {
        pouringParticleSystem->emission = true;
        pouringParticleSystem->play();
    }
}

// Catching.

void LiquidAbsorption::start() {
    if (!LVA) LVA = node().get<LiquidVolumeAnimator>();
}

void LiquidAbsorption::update() {
    if (mixesColours && smashScript) currentColor = smashScript->color;
}

void LiquidAbsorption::onParticleCollision(Ref<Node> other) {
    if (!LVA || !other) return;
    if (other->parent() == node().parent()) return;  // the vessel's own liquid
    if (smashScript && smashScript->isClosed()) return;
    const float p = share();
    if (mixesColours && smashScript) currentColor = smashScript->color;
    // Refuses a particle that would bring the level to the brim: with a share of 0.02, nothing is
    // taken from 0.98 upwards.
    if (LVA->level >= 1 - p) return;
    if (mixesColours) {
        const Ref<BottleSmash> source = other->getInParent<BottleSmash>(Inactive::Include);
        const Color caught = source ? source->color : currentColor;
        // An empty vessel takes the caught colour outright, which also avoids dividing by zero.
        // Otherwise the weight uses the level before this particle: 0.02 caught at level 0.5
        // weighs 0.04.
        currentColor = LVA->level <= 1.4e-44f ? caught : lerp(currentColor, caught, p / LVA->level);
    }
    LVA->level += p;
    if (mixesColours && smashScript) smashScript->color = currentColor;
}

float LiquidAbsorptionV2::share() const {
    const float volume = LiquidEmission ? LiquidEmission->volumeOfParticles : 0;
    return volume > 0 ? particleValue / volume : particleValue;
}

// Puddle.

void LiquidPool::start() {
    node().setLocalScale(Vec3());
    randomSize = Random::range(minSize, maxSize);
    mr = node().get<MeshRenderer>();
    if (mr && mr->material()) {
        // The fade writes to the material's colour, so the puddle works on its own copy.
        mat = mr->material()->copy();
        mr->setMaterial(mat);
    }
}

void LiquidPool::update() {
    // One clock serves both phases: it runs up while the puddle grows, then back down, so the same
    // `share` that scaled the puddle becomes its falling alpha. The puddle goes when the clock is
    // back at zero.
    currentTime += fadingOut ? -Time::delta() : Time::delta();
    if (!fadingOut && currentTime >= timeToComplete) fadingOut = true;
    const float share = timeToComplete > 0 ? currentTime / timeToComplete : 0;
    if (!fadingOut) {
        node().setLocalScale(Vec3(1, 1, 1) * lerp(0.0f, randomSize, share));
        return;
    }
    if (mat) mat->setColor(mat->color().withAlpha(clamp01(share)));
    if (currentTime <= 0) node().destroy();
}

// Picking up.

void PickUpPotion::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec2 pointer = Input::mousePosition();
    const Ray ray = camera->touchRay(pointer);
    if (Input::mouseDown()) {
        // A press while holding only lets go; returning here keeps the same press from picking the
        // bottle up again.
        if (Obj) {
            if (rObj) {
                rObj->isKinematic = false;
                rObj->useGravity = true;
            }
            Obj = {};
            rObj = {};
            return;
        }
        const RayHit hit = Physics::raycast(ray);
        if (!hit || hit.node->tag() != "Potion") return;
        dist = hit.distance;
        beginDist = pointer;
        Obj = hit.node;
        rObj = hit.node->get<RigidBody>();
        return;
    }
    if (!Obj) return;
    const Vec2 moved = beginDist - pointer;
    // A grab at the screen's very edge has no half-way point to measure by; count a pixel there.
    const Vec2 half = Vec2(std::max(std::abs(beginDist.x), 2.0f), std::max(std::abs(beginDist.y), 2.0f)) * 0.5f;
    // Pointer travel is measured in halves of the grab position. Grabbed at (400, 300) and moved
    // to (500, 300), d is 100 / 200 = 0.5, so an `offsetValue` of 1 brings the bottle 0.5 nearer.
    d = Vec2(moved.x / half.x, moved.y / half.y).length();
    Obj->setPosition(ray.origin + ray.direction.normalized() * (dist - d * offsetValue));
}

void ForceTest::wake() { lva = node().get<LiquidVolumeAnimator>(); }

void ForceTest::update() {
    if (!AddForce || !lva) return;
    lva->AddForce(force);
    // Clearing the switch makes the push happen once; without a liquid the switch stays set.
    AddForce = false;
}

}  // namespace vq::app::safety_kit
