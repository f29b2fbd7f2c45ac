#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/solid.h"

namespace vq {

inline btVector3 toBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat fromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform poseOf(const Solid& solid) {
    return btTransform(toBullet(solid.rotation), toBullet(solid.position));
}

struct Triangles {
    btTriangleMesh soup;
    std::vector<int> sourceIndex;  ///< for each triangle of the soup, its place in the mesh it came from
    std::unique_ptr<btBvhTriangleMeshShape> tree;
    btAlignedObjectArray<btVector3> corners;
};

/// The solid's shape around the origin. It must not outlive the solid's triangles.
std::unique_ptr<btCollisionShape> makeShape(const Solid& solid);

}  // namespace vq
