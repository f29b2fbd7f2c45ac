#pragma once

namespace vq {

class Collider;

/// The parts of one physics step, in their order.
void stepBodies(float seconds);
void stepTriggers();
void stepPhysics2D(float seconds);

void forgetOverlaps(const Collider& collider);
void sendMouseMessages();

}  // namespace vq
