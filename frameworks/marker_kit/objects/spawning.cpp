/*
 * Moves ready-made copies between a pool and the scene, and clones effects on demand. A copy is
 * free while it is a child of `ParentTransform`; there is no other record.
 */
#include "frameworks/marker_kit/objects/spawning.h"

namespace vq::app::marker_kit {

void ObjectPool_G::GeneratePool() {
    for (int count = 0; count < PoolSize; ++count)
        ObjectPrefab->clone(Vec3::zero, Quat::identity, ParentTransform)->hide();
}

Ref<Node> ObjectPool_G::Spawn(Ref<Node> Parent, Vec3 Position, Quat Rotation, Vec3 Scale) {
    if (ParentTransform->childCount() == 0) return {};
    const Ref<Node> object = ParentTransform->child(0);
    // This takes the object out of the pool. It comes before the scale, which is relative to the
    // parent.
    object->setParent(Parent);
    object->setPosition(Position);
    object->setRotation(Rotation);
    object->setLocalScale(Scale);
    object->show();
    return object;
}

void ObjectPool_G::DeSpawn(Ref<Node> ObjectToDespawn) {
    ObjectToDespawn->hide();
    ObjectToDespawn->setParent(ParentTransform);
    ObjectToDespawn->setPosition(Vec3::zero);
}

void ObjectPoolSpawner_G::Spawn() {
    // Both defaults are kept once found, so a pool that wakes later isn't taken up.
    if (!Pool) Pool = ObjectPool_G::Instance;
    if (!m_TargetParent) m_TargetParent = node();
    if (Pool) Pool->Spawn(m_TargetParent, node().position(), node().rotation(), Vec3::one);
}

void InstaniateParticlePrefab_G::act() {
    if (!m_PrefabParticle) return;
    const Ref<Node> effect = m_PrefabParticle->clone();
    effect->setParent(m_targetParentTr);
    effect->setLocalPosition(Vec3::zero);
}

}  // namespace vq::app::marker_kit
