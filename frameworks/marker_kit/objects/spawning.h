#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// A fixed number of copies, which wait as the children of `ParentTransform`.
class ObjectPool_G : public StartOrClick {
public:
    /// The last one that woke.
    static inline Ref<ObjectPool_G> Instance;

    Ref<Node> ParentTransform, ObjectPrefab;
    int PoolSize = 10;

    void GeneratePool();
    /// Empty when all are in use.
    Ref<Node> Spawn(Ref<Node> Parent, Vec3 Position, Quat Rotation, Vec3 Scale);
    void DeSpawn(Ref<Node> ObjectToDespawn);

private:
    void wake() override { Instance = this; }
    void act() override { GeneratePool(); }

    VQ_EXPOSE(ObjectPool_G, ObjectPrefab, ParentTransform, PoolSize, GeneratePool, DeSpawn)
};

/// Takes an object from a pool at intervals. Each click adds another schedule.
class ObjectPoolSpawner_G : public StartOrClick {
public:
    Ref<ObjectPool_G> Pool;    ///< default: the last that woke
    Ref<Node> m_TargetParent;  ///< default: its own node
    float SpawnInterval = 5;   ///< seconds

    void Spawn();

private:
    void act() override { after(SpawnInterval, {this, &ObjectPoolSpawner_G::spawnAndRepeat}); }
    void spawnAndRepeat() {
        act();
        Spawn();
    }

    VQ_EXPOSE(ObjectPoolSpawner_G, SpawnInterval, Pool, m_TargetParent, Spawn)
};

/// Returns its node to a pool.
class ObjectPoolDeactive_G : public Component {
public:
    Ref<ObjectPool_G> m_ObjPool;  ///< default: the last that woke

    void OnClick() { Die(); }
    void Die() {
        if (const auto pool = m_ObjPool ? m_ObjPool : ObjectPool_G::Instance) pool->DeSpawn(node());
    }

    VQ_EXPOSE(ObjectPoolDeactive_G, m_ObjPool, OnClick, Die)
};

/// Makes a copy of an effect at a parent's origin.
class InstaniateParticlePrefab_G : public StartOrClick {
public:
    Ref<Node> m_PrefabParticle, m_targetParentTr;

private:
    void act() override;

    VQ_EXPOSE(InstaniateParticlePrefab_G, m_PrefabParticle, m_targetParentTr)
};

/// Destroys its node once its particles have played out.
class DestroyVFXScript_G : public Component {
    void start() override {
        const Ref<Particles> particles = node().get<Particles>();
        node().destroyAfter(particles->duration + particles->lifetime.max);
    }

    VQ_EXPOSE(DestroyVFXScript_G)
};

/// Limits an emitter's particles: when it starts if `isStart`, and otherwise on a click.
class ParticleMaxParticle_G : public Component {
public:
    Ref<Particles> m_targetParicle;  ///< default: its own
    int m_setParticleNum = 0;
    bool isStart = false;

    void OnClick() {
        if (!isStart) limit();
    }

private:
    void start() override {
        if (isStart) limit();
    }
    void limit() { (m_targetParicle ? m_targetParicle : node().get<Particles>())->maxCount = m_setParticleNum; }

    VQ_EXPOSE(ParticleMaxParticle_G, m_setParticleNum, m_targetParicle, isStart, OnClick)
};

}  // namespace vq::app::marker_kit
