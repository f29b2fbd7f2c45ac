#include <cstring>

#include "engine/scene/node.h"

namespace vq {

namespace {

/// Bit for bit, as the vectors' own comparison allows a little.
template <class T>
bool isSame(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// The descendants of a stale node are stale too, so the walk can stop there.
void Node::invalidateWorld() {
    if (std::exchange(isWorldStale_, true)) return;
    for (Node* child : children_) child->invalidateWorld();
}

const Mat4& Node::worldMatrix() const {
    if (!isWorldStale_) return worldMatrix_;
    worldMatrix_ = Mat4::compose(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (parent_) {
        worldMatrix_ = parent_->worldMatrix() * worldMatrix_;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    }
    isWorldStale_ = false;
    isScaleStale_ = true;
    ++transformVersion_;
    return worldMatrix_;
}

uint32_t Node::transformVersion() const {
    worldMatrix();
    return transformVersion_;
}

void Node::setLocalPosition(Vec3 position) {
    // Many set each frame what they set at the last, which leaves the world matrices below as they are.
    if (!position.isFinite() || isSame(position, localPosition_)) return;
    localPosition_ = position;
    invalidateWorld();
}

void Node::setLocalRotation(Quat rotation) {
    if (!std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w)) return;
    const Quat normalized = rotation.normalized();
    if (!hasWrittenEuler_ && isSame(normalized, localRotation_)) return;
    localRotation_ = normalized;
    hasWrittenEuler_ = false;
    invalidateWorld();
}

void Node::setLocalEuler(Vec3 degrees) {
    if (!degrees.isFinite()) return;
    setLocalRotation(Quat::euler(degrees));
    writtenEuler_ = degrees;
    hasWrittenEuler_ = true;
}

void Node::setLocalScale(Vec3 scale) {
    if (!scale.isFinite() || isSame(scale, localScale_)) return;
    localScale_ = scale;
    invalidateWorld();
}

Vec3 Node::writtenEuler() const { return hasWrittenEuler_ ? writtenEuler_ : localEuler(); }

Quat Node::rotation() const {
    worldMatrix();
    return worldRotation_;
}

// Colliders and renderers ask at every cast and drawing, and each answer turns three axes, so it is kept until the
// world matrix is made again.
Vec3 Node::worldScale() const {
    const Mat4& matrix = worldMatrix();
    if (!isScaleStale_) return worldScale_;
    worldScale_ = {dot(matrix.columns[0].xyz(), right()), dot(matrix.columns[1].xyz(), up()),
                   dot(matrix.columns[2].xyz(), forward())};
    isScaleStale_ = false;
    return worldScale_;
}

void Node::setPosition(Vec3 position) { setLocalPosition(parent_ ? parent_->toLocalPoint(position) : position); }

void Node::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? parent_->rotation().inverse() * rotation : rotation);
}

void Node::translate(Vec3 offset, Space space) {
    setPosition(position() + (space == Space::Own ? rotation() * offset : offset));
}

void Node::rotate(Vec3 degrees, Space space) {
    if (space == Space::Own) return setLocalRotation(localRotation_ * Quat::euler(degrees));
    setRotation(Quat::euler(degrees) * rotation());
}

void Node::rotate(Vec3 axis, float degrees, Space space) {
    if (space == Space::Own) return setLocalRotation(localRotation_ * Quat::angleAxis(degrees, axis));
    setRotation(Quat::angleAxis(degrees, axis) * rotation());
}

void Node::rotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    setPosition(worldPoint + Quat::angleAxis(degrees, worldAxis) * (position() - worldPoint));
    rotate(worldAxis, degrees, Space::World);
}

void Node::lookAt(Vec3 worldPoint, Vec3 worldUp) {
    if (worldPoint != position()) setRotation(Quat::lookRotation(worldPoint - position(), worldUp));
}

// Level by level rather than by an inverse matrix, so that one axis scaled to zero spoils only that axis.
Vec3 Node::toLocalPoint(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->toLocalPoint(worldPoint) : worldPoint;
    Vec3 local = localRotation_.inverse() * (inParent - localPosition_);
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
    return local;
}

}  // namespace vq
