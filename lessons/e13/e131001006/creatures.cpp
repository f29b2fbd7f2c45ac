/*
 * Moves and sounds the animated things of a scene through small independent components. One plays
 * events at set frames of an animation clip; others circle a target, chase at its pace, scroll
 * water, wander, or repeat a sound after random pauses. The movers step by elapsed time or by the
 * distance their target covered, while the sounds run in routines that wait between steps.
 */
#include "lessons/e13/e131001006/creatures.h"

namespace vq::app::e131001006 {

// The index picks the kind of event: with four key frames, 0 to 2 play sounds, 3 hides
// m_DisableObject and 4, one past the list, hides this node.
void SharkEvent::PlayEvent(int index) {
    const int last = m_EventKeyFrame.size() - 1;
    if (index < last) {
        // A sound that the list lacks is skipped.
        if (!m_SharkEventSound.hasIndex(index)) return logError("e131001006: no shark sound {0}", index);
        m_Source->playClip(m_SharkEventSound[index]);
    } else if (index == last) {
        if (m_DisableObject) m_DisableObject->hide();
    } else {
        node().hide();
    }
}

Routine SharkEvent::follow() {
    const Ref<Animator> animator = node().get<Animator>();
    if (!animator) co_return;
    co_await until([this, animator] { return animator->state().isName(m_SharkAniClip); });
    float at = 0;
    for (int index = 0; index < m_EventKeyFrame.size(); ++index) {
        // Key frames count at 30 a second from the clip's start, and each wait is the gap since
        // the previous one: frames 30 and 90 wait 1 s, then 2 s.
        co_await seconds(m_EventKeyFrame[index] / 30 - at);
        at = m_EventKeyFrame[index] / 30;
        PlayEvent(index);
    }
    // The node stays until the clip ends; a last key frame beyond that end adds no wait.
    co_await seconds(std::max(0.0f, animator->clipLength(m_SharkAniClip) - at));
    PlayEvent(m_EventKeyFrame.size());
}

void RotateAroundObject::update() {
    const Vec3 before = node().position();
    node().rotateAround(m_Target->position(), Vec3::up, -(m_RotAngle * Time::delta()));
    // A distance per update, not per second.
    m_DeltaSpeed = distance(before, node().position());
}

void FollowTarget::update() {
    // The pace already covers one update, so it isn't multiplied by the frame time.
    const float pace = m_TargetObj->GetDeltaSpeed() * (m_IsMosa ? 0.6f : 1);
    node().setPosition(node().position() + node().forward() * pace);
    const Vec3 way = m_LookAt->position() - node().position();
    // Turning after the step means the next update moves along this new heading. A zero vector has
    // no direction to face.
    if (way.lengthSquared() > 0) node().setRotation(Quat::lookRotation(way));
}

void MoveWater::physicsStep() {
    const Vec2 offset = Time::now() * Vec2(scrollSpeedX, scrollSpeedY);
    for (const Ref<Renderer> renderer : waterRender) {
        if (!renderer) continue;
        renderer->material()->setTextureOffset(offset, "_MainTex");
        renderer->material()->setTextureOffset(offset, "_BumpMap");
    }
    node().rotate(Vec3(0, Time::physicsStep() * scrollSpeedY * -80, 0));
}

Vec3 RandomMove::RandomMoveChildTarget() {
    return Vec3(Random::range(-0.5f, 0.5f), Random::range(-0.5f, 0.5f), Random::range(-0.5f, 0.5f));
}

void RandomMove::newLeg() {
    m_MoveTimer = 0;
    m_OriginPos = node().localPosition();
    m_RndPos = RandomMoveChildTarget();
    m_JourneyLength = distance(m_OriginPos, m_RndPos);
}

void RandomMove::MoveTarget() {
    m_MoveTimer += Time::delta();
    // Dividing by the length keeps the speed even: 0.5 units at speed 0.1 take 5 s. A leg of no
    // length counts as finished.
    const float t = m_JourneyLength > 0 ? m_MoveTimer * m_MoveSpeed / m_JourneyLength : 1;
    if (t < 1) return node().setLocalPosition(lerp(m_OriginPos, m_RndPos, t));
    node().setLocalPosition(m_RndPos);
    newLeg();
}

void RandomPlaySound::start() {
    m_Source = node().get<AudioSource>();
    if (m_Clip) m_Source->setClip(m_Clip);
    run(RandomPlay());
}

Routine RandomPlaySound::RandomPlay() {
    while (node().active()) {
        co_await seconds(Random::range(m_SoundTimeVariance.x, m_SoundTimeVariance.y));
        m_Source->play();
        // Waiting out the clip keeps plays from overlapping.
        co_await seconds(m_Source->clip() ? m_Source->clip()->length() : 1);
    }
}

void CollisionCheck::onCollisionEnter(const Collision& collision) {
    // Only a body can be sent away.
    const Ref<RigidBody> body = collision.node->get<RigidBody>();
    if (!body) return;
    const Vec3 normal = (node().position() - collision.node->position()).normalized() * 0.2f;
    const Vec3 velocity = collision.relativeVelocity;
    body->addForce((velocity - normal * (2 * dot(normal, velocity))) * 3, ForceMode::VelocityChange);
}

}  // namespace vq::app::e131001006
