/*
 * Swims flocks by pulling rigid bodies towards moving targets. A controller clones its members
 * once and then averages their motion every frame. Each member's routine wakes at random
 * intervals, turns those averages and the target's position into a new velocity, and notes the
 * rotation to turn from. The frame updates in between only turn the body and pace its animation.
 * Triggers and timers move the targets, mostly through the controllers, to points drawn from an
 * area or taken from lists.
 */
#include "lessons/e13/e131001006/flocking.h"

namespace vq::app::e131001006 {
namespace {

/// Rescaled into the band of speeds; a still velocity stays still.
Vec3 limited(Vec3 velocity, float low, float high) {
    // With a band of 5 to 20, a speed of 25 is scaled by 0.8 and a speed of 2 by 2.5. Zero is
    // excluded because it has no direction to stretch and would divide by zero.
    const float speed = velocity.length();
    if (speed > high) return velocity * (high / speed);
    if (speed > 0 && speed < low) return velocity * (low / speed);
    return velocity;
}

/// A random direction, level when asked.
Vec3 randomUnit(bool level) {
    const Vec3 way(2 * Random::value() - 1, level ? 0 : 2 * Random::value() - 1, 2 * Random::value() - 1);
    // All components can come out zero, and such a vector cannot be normalized.
    return way.lengthSquared() > 0 ? way.normalized() : Vec3::zero;
}

}  // namespace

void AerialArea::wake() {
    // The corners are taken once, so moving or scaling the node later leaves the box where it was.
    _minimumArea = node().position() - node().localScale() / 2;
    _maximumArea = node().position() + node().localScale() / 2;
}

float AerialArea::AdjustPoint(float center, float point, float minimum, float maximum) {
    // Points are pushed one unit away from the centre, and one pushed past a side is brought back
    // 5 inside it. Between -50 and 50 about 0, a draw of 20 gives 21, and 49.5 becomes 50.5 and so
    // gives 45.
    const float pushed = center > point ? point - MINIMUM_DIST : point + MINIMUM_DIST;
    if (pushed < minimum) return minimum + 5;
    if (pushed > maximum) return maximum - 5;
    return pushed;
}

Vec3 AerialArea::GetRandomTargetPos() const {
    const Vec3 center = node().position();
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] = AdjustPoint(center[axis], Random::range(_minimumArea[axis], _maximumArea[axis]),
                                  _minimumArea[axis], _maximumArea[axis]);
    }
    return point;
}

Vec3 BoidController::scatter() const {
    const Vec3 size = node().get<Collider>()->bounds().size;
    // Taking off half the size centres the offsets: a side of 10 gives -5 to 5.
    return Vec3(Random::value() * size.x, Random::value() * size.y, Random::value() * size.z) - size / 2;
}

void BoidController::NewRandomTarget() {
    if (_moveArea && target) target->setPosition(_moveArea->GetRandomTargetPos());
}

void BoidController::start() {
    // Must come before the cloning, since a kind may move this node here and the members spawn at
    // its position.
    setUp();
    for (int index = 0; index < flockSize; ++index) {
        const Ref<Node> member = prefab->clone(node().position(), node().rotation(), &node());
        member->setLocalPosition(scatter());
        // A least scale of 0 keeps the prefab's own size.
        if (minChangeScale > 0) member->setLocalScale(Vec3::one * Random::range(minChangeScale, maxChangeScale));
        const Ref<BoidFlocking> boid = member->get<BoidFlocking>();
        // The member's update reads its controller unchecked, so it has to be set here.
        boid->controller = this;
        boids.add(boid);
    }
}

void BoidController::update() {
    // Also keeps the means below from dividing by zero.
    if (flockSize <= 0) return;
    Vec3 center, velocity;
    for (const Ref<BoidFlocking> boid : boids) {
        if (!boid) continue;
        center += boid->node().position();
        if (const Ref<RigidBody> body = boid->node().get<RigidBody>()) velocity += body->velocity;
    }
    flockCenter = center / float(flockSize);
    flockVelocity = velocity / float(flockSize);
}

void BoidControllerFollow::setUp() {
    const List<Ref<Node>> children = target ? target->children() : List<Ref<Node>>();
    // A target without children is itself followed.
    if (!children.empty()) target = children.first();
}

bool BoidControllerNode::hasPair(int index) const {
    if (targetNodeList.hasIndex(index) && startNodeList.hasIndex(index) && startNodeList[index] &&
        targetNodeList[index]) {
        return true;
    }
    logError("e131001006: {0} has no node pair {1}", node().name(), index);
    return false;
}

void BoidControllerNode::setUp() {
    nowNodeIndex = 0;
    if (!hasPair(0)) return;
    // The flock then spawns round the first start node. Without a first pair, it spawns where the
    // controller stands.
    node().setPosition(startNodeList[0]->position());
    target->setPosition(targetNodeList[0]->position());
}

void BoidControllerNode::NewRandomTarget() {
    if (targetNodeList.empty()) return;
    // Wraps round: with three targets the index runs 0, 1, 2, 0.
    const int next = (nowNodeIndex + 1) % targetNodeList.size();
    // A missing pair leaves the index alone, so the next call tries the same pair again.
    if (!hasPair(next)) return;
    nowNodeIndex = next;
    node().setPosition(startNodeList[next]->position());
    for (const Ref<BoidFlocking> boid : boids) {
        // The members are placed relative to the controller, which has just moved, so this spreads
        // them afresh round the new start.
        if (boid) boid->node().setLocalPosition(scatter());
    }
    target->setPosition(targetNodeList[next]->position());
}

void BoidFlocking::start() {
    body = node().get<RigidBody>();
    run(steering());
}

Vec3 BoidFlocking::jitter() const { return randomUnit(false); }

Vec3 BoidFlocking::steer() const {
    const Vec3 here = node().position();
    // With equal velocities, a flock centre 3 units ahead and a target 10 ahead give 3 + 20 = 23
    // along that axis, plus the jitter.
    return jitter() * controller->randomness + (controller->flockCenter - here) +
           (controller->flockVelocity - body->velocity) +
           (controller->target->position() - here) * BoidController::TARGET_RANGE;
}

Routine BoidFlocking::steering() {
    while (true) {
        // Each steering restarts the turn from the present rotation, because the velocity it aims
        // at is about to change.
        rotStep = 0;
        curRot = node().rotation();
        if (controller) {
            body->velocity =
                limited(body->velocity + steer() * Time::delta(), controller->minVelocity, controller->maxVelocity);
        }
        // Random waits keep the members from all steering in the same frame.
        co_await seconds(Random::range(controller->randomWaitTime.x, controller->randomWaitTime.y));
    }
}

void BoidFlocking::update() {
    const Vec3 way = body->velocity;
    if (way.lengthSquared() == 0 && waitsWhenStill()) return;
    rotStep += Time::delta() * controller->rotSpeed;
    // The blend runs from the rotation noted at the last steering, not from the current one, so it
    // advances evenly. At a `rotSpeed` of 1, a steering after 0.5 seconds cuts the turn off about
    // halfway.
    node().setRotation(slerp(curRot, Quat::lookRotation(way), clamp01(rotStep)));
    // A gain of 0 leaves the animator to the subclass. Otherwise a member at its least speed plays
    // at the gain, 1.4, and one four times as fast at 5.6.
    if (fishAnimator && animationGain() > 0)
        fishAnimator->speed = way.length() / controller->minVelocity * animationGain();
}

Vec3 BoidFlockingWhale::jitter() const { return randomUnit(true); }

void BoidFlockingWhale::update() {
    // Counted before the test for stillness, so the turn's time runs on even while the whale is
    // still.
    rotStep += Time::delta() * controller->rotSpeed;
    const Vec3 way = body->velocity;
    if (way.lengthSquared() == 0) return;
    node().setRotation(slerp(curRot, Quat::lookRotation(way), clamp01(rotStep)));
}

void BoidFlockingWhale::physicsStep() {
    // The body is fetched in `start`, so it is tested here.
    if (fishAnimator && body) fishAnimator->speed = body->velocity.length() / controller->minVelocity * 1.2f;
}

void BoidControllerShark::wake() {
    for (int index = 0; index < flockSize; ++index) {
        const Ref<Node> shark = m_SharkPrefab->clone(node().position(), node().rotation(), &node());
        const Vec3 size = node().get<Collider>()->bounds().size;
        const auto scatter = [&] {
            return Vec3(Random::value() * size.x, Random::value() * size.y, Random::value() * size.z) - size / 2;
        };
        shark->setLocalPosition(scatter());
        // Circling sharks all share this one node. Otherwise each gets its own clone, which needs
        // the area because its first leg is drawn from it.
        Ref<Node> target = m_TargetPrefab;
        if (!m_IsTargetRotate) {
            target = m_TargetPrefab->clone(node().position(), node().rotation(), &node());
            target->get<SharkTarget>()->m_MoveArea = m_Area;
            target->setLocalPosition(scatter());
        }
        const Ref<SharkMoving> moving = shark->get<SharkMoving>();
        moving->m_Target = target;
        moving->m_Controller = this;
        boids.add(moving);
    }
}

Ref<Node> BoidControllerShark::GetShark() const {
    return boids.empty() || !boids.first() ? Ref<Node>() : Ref<Node>(&boids.first()->node());
}

void BoidControllerShark::update() {
    if (flockSize <= 0) return;
    Vec3 velocity;
    for (const Ref<SharkMoving> shark : boids) {
        if (const Ref<RigidBody> body = shark ? shark->node().get<RigidBody>() : nullptr) velocity += body->velocity;
    }
    flockVelocity = velocity / float(flockSize);
}

// There is no pull towards a flock centre, so the sharks match velocities without being drawn
// together.
Vec3 SharkMoving::Steer() const {
    return randomUnit(false) * m_Randomness + (m_Controller->flockVelocity - m_RigidBody->velocity) +
           (m_Target->position() - node().position()) * 2;
}

Routine SharkMoving::steering() {
    m_RigidBody = node().get<RigidBody>();
    if (m_Controller && m_Controller->m_IsTargetRotate) {
        // Done once, before the loop, or the limits would grow with each steering. The defaults 8
        // and 3 become 10.4 and 3.9.
        m_MaxVelocity *= 1.3f;
        m_MinVelocity *= 1.3f;
    }
    while (true) {
        rotStep = 0;
        curRot = node().rotation();
        if (m_Controller) {
            m_RigidBody->velocity =
                limited(m_RigidBody->velocity + Steer() * Time::delta(), m_MinVelocity, m_MaxVelocity);
        }
        co_await seconds(Random::range(m_RandomWaitTime.x, m_RandomWaitTime.y));
    }
}

void SharkMoving::TargetRotation() {
    if (!m_RigidBody) return;
    const Vec3 way = m_RigidBody->velocity;
    if (way.lengthSquared() == 0) return;
    rotStep += Time::delta() * m_RotSpeed;
    // Once the turn's time is up, the rotation is left alone until the next steering resets the
    // step.
    if (rotStep < 1) node().setRotation(slerp(curRot, Quat::lookRotation(way), rotStep));
    if (m_FishAnimator) m_FishAnimator->speed = way.length() / m_MinVelocity * 1.4f;
}

void SharkTarget::newLeg() {
    m_MoveTimer = 0;
    m_OriginPos = node().position();
    // Without an area the leg has no length, and the target stays in place.
    m_RndPos = m_MoveArea ? m_MoveArea->GetRandomTargetPos() : m_OriginPos;
    m_JourneyLength = distance(m_OriginPos, m_RndPos);
}

void SharkTarget::start() {
    if (!m_IsRotate) newLeg();
}

void SharkTarget::update() {
    if (m_IsRotate) {
        if (m_Target) node().rotateAround(m_Target->position(), Vec3::up, Time::delta() * 3);
        return;
    }
    MoveTarget();
}

void SharkTarget::MoveTarget() {
    m_MoveTimer += Time::delta();
    // A leg of 10 units at speed 2 takes 5 seconds, so t is 0.4 after 2 seconds. A leg of no
    // length counts as finished, which avoids dividing by zero.
    const float t = m_JourneyLength > 0 ? m_MoveTimer * m_MoveSpeed / m_JourneyLength : 1;
    if (t < 1) return node().setPosition(lerp(m_OriginPos, m_RndPos, t));
    node().setPosition(m_RndPos);
    newLeg();
}

Routine TargetTrigger::cycle() {
    _isCollision = false;
    while (newTargetCycleTime != 0) {
        co_await seconds(newTargetCycleTime);
        // A fish that came during the wait has already moved the target, so this jump is skipped
        // and the flag cleared. With a cycle of 5 seconds, a touch at 4 skips the jump at 5, and
        // the next comes at 10.
        if (std::exchange(_isCollision, false)) continue;
        _controller->NewRandomTarget();
    }
}

void TargetTrigger::onTriggerEnter(Ref<Collider> other) {
    if (newTargetCycleTime == 0 || other->node().tag() != "Fish") return;
    _isCollision = true;
    _controller->NewRandomTarget();
}

void TargetTriggerNode::onTriggerEnter(Ref<Collider> other) {
    if (other->node().tag() == "FishNode") _controller->NewRandomTarget();
}

void TargetTriggerWhale::ResetTarget() {
    _moveTimer = 0;
    // Makes the next update only raise the flag and return, which is the pause between glides.
    _isMove = false;
    _originPos = node().position();
    _targetPos = _controller->NextTarget();
    _distance = distance(_originPos, _targetPos);
}

void TargetTriggerWhale::update() {
    if (!std::exchange(_isMove, true)) return;
    _moveTimer += Time::delta();
    // A leg of no length gives 2, which is past the end, so a new point is drawn.
    const float t = _distance > 0 ? _moveTimer * _lerpSpeed / _distance : 2;
    // The leg ends without a last step onto its point, and the next one sets out from wherever the
    // node got to.
    if (t > 1) return ResetTarget();
    node().setPosition(lerp(_originPos, _targetPos, t));
}

}  // namespace vq::app::e131001006
