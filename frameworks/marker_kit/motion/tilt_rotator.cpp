/*
 * Reads the camera's local angles in every frame and turns an object by one of two rules. Both
 * rules bring the roll into 0 to 360 first, because the side tests compare against that range,
 * where a small roll the other way reads as just under 360. The object's own rotation is the state
 * carried from frame to frame.
 */
#include "frameworks/marker_kit/motion/tilt_rotator.h"

namespace vq::app::marker_kit {

namespace {

// fmod keeps the sign, so -30 becomes 330 and 725 becomes 5.
float wrapped(float degrees) {
    const float angle = std::fmod(degrees, 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

}  // namespace

void TiltRotator::SetAction(bool active) {
    m_bActive = active;
    // Hidden on either call; while active, the steady rule sets it afresh in the next frame.
    if (Block) Block->hide();
}

float TiltRotator::turnRate(float roll) {
    if (roll > 180 && roll < 345) return 20;
    if (roll > 15 && roll <= 180) return -20;
    return 0;
}

int TiltRotator::leanSide(float roll) {
    if (roll > 180 && roll < 350) return -1;
    if (roll > 10 && roll <= 180) return 1;
    return 0;
}

void TiltRotator::update() {
    if (rule == Rule::Steady) {
        steady(Time::delta());
    } else {
        lean(Time::delta());
    }
}

void TiltRotator::steady(float delta) {
    if (!m_objTarget) return;
    if (!m_bActive) {
        const Vec3 angles = m_objTarget->localEuler();
        // Capped at 1, since a frame longer than a third of a second would carry the angles past
        // zero.
        const float share = std::min(3 * delta, 1.0f);
        // Each angle the short way back to zero.
        const auto towardZero = [share](float angle) {
            // 350 counts as -10 and shrinks towards 0 instead of running down through 180.
            const float signedAngle = angle > 180 ? angle - 360 : angle;
            return signedAngle * (1 - share);
        };
        m_objTarget->setLocalEuler({towardZero(angles.x), towardZero(angles.y), towardZero(angles.z)});
        return;
    }
    const float rate = turnRate(wrapped(m_objCamera->localEuler().z));
    if (rate != 0) {
        Vec3 angles = m_objTarget->localEuler();
        angles.y += rate * delta;
        m_objTarget->setLocalEuler(angles);
    }
    const Quat turned = m_objTarget->localRotation();
    // For a turn by an angle a about the vertical, y is sin(a/2), so 0.9 is reached at about 128
    // degrees.
    if (Block) Block->setActive(turned.y >= 0.9f || (turned.y >= 0.4f && turned.w < 0));
}

void TiltRotator::lean(float delta) {
    if (!RotateTarget) return;
    const Vec3 angles = m_objCamera->localEuler();
    const float yaw = wrapped(angles.y);
    // With the defaults, ahead means from 330 through 0 to 60. Leaving here keeps the object and
    // Button as they last were.
    if (yaw > RangeAngleYMin && yaw < RangeAngleYMax) return;  // looking aside
    const float pitch = wrapped(angles.x);
    if (pitch < RangeAngleXMin || pitch > RangeAngleXMax) return;  // not looking down at the work
    const int side = leanSide(wrapped(angles.z));
    if (Button) Button->setActive(side != 0);
    if (side == 0) {
        RotateTarget->setLocalRotation(Quat::identity);
        return;
    }
    const Quat now = RotateTarget->localRotation();
    if (side > 0 ? now.z >= RotateAngle : now.z <= -RotateAngle) return;
    RotateTarget->setLocalRotation(lerp(now, Quat(0, 0, side * RotateAngle, 1), delta * Speed));
}

}  // namespace vq::app::marker_kit
