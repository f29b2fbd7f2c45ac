#pragma once

#include "frameworks/safety_kit/rig.h"

/// Bottles and vessels whose liquid pours, is caught and pools.
namespace vq::app::safety_kit {

/// A bottle: the colour of its liquid and its cork, closed while its body is kinematic.
class BottleSmash : public Component {
public:
    Color color = Color(0.4f, 0.7f, 1, 1);
    Ref<Node> Cork;

    bool isClosed() const;
    void AttemptCollision(const Collision&) {}

    VQ_EXPOSE(BottleSmash, color, Cork)
};

/// Emits a bottle's liquid.
class MeshLiquidEmission : public Component {
public:
    float volumeOfParticles = 70;

    VQ_EXPOSE(MeshLiquidEmission, volumeOfParticles)
};

/// Hands its collisions to the bottle it stands for.
class GhostPhysics : public Component, public CollisionHandler {
public:
    Ref<BottleSmash> _smash;

    void SendCollision(const Collision& col);

private:
    void onCollisionEnter(const Collision& col) override { SendCollision(col); }

    VQ_EXPOSE(GhostPhysics, _smash)
};

/// A tipped bottle pours: its level falls towards what its tilt can hold, and the stream runs with the flow.
class PourLiquid : public Component {
public:
    float rateOfFlow = 1;
    Ref<BottleSmash> smashScript;
    Ref<LiquidVolumeAnimator> liquid;
    Ref<Node> controllingTransform;
    Ref<Particles> pouringParticleSystem;
    float volumeOfParticles = 70;  ///< particles a second for each unit of flow

private:
    void start() override;
    void update() override;

    Ref<RigidBody> corkRB;

    VQ_EXPOSE(PourLiquid, rateOfFlow, smashScript, liquid, controllingTransform, pouringParticleSystem,
              volumeOfParticles)
};

/// A vessel that catches the particles of others and fills up.
class LiquidAbsorption : public Component, public ParticleCollisionHandler {
public:
    Color currentColor = Color::white;
    Ref<BottleSmash> smashScript;
    float particleValue = 0.02f;  ///< level a particle brings
    Ref<LiquidVolumeAnimator> LVA;
    /// Takes on the colours of what it catches; the laboratory's copy only fills.
    bool mixesColours = true;

protected:
    void start() override;
    void update() override;
    void onParticleCollision(Ref<Node> other) override;
    virtual float share() const { return particleValue; }

    VQ_EXPOSE(LiquidAbsorption, currentColor, smashScript, particleValue, LVA, mixesColours)
};

/// The same, a particle bringing `particleValue` shared among the emitter's particles.
class LiquidAbsorptionV2 : public LiquidAbsorption {
public:
    Ref<MeshLiquidEmission> LiquidEmission;

protected:
    float share() const override;

    VQ_EXPOSE(LiquidAbsorptionV2, LiquidEmission)
};

/// Spilt liquid: it grows to a random size, fades and goes.
class LiquidPool : public Component {
public:
    float minSize = 0.5f, maxSize = 1;
    float timeToComplete = 0.5f;  ///< seconds to grow, and again to fade
    float randomSize = 1;
    float currentTime = 0;
    bool fadingOut = false;

private:
    void start() override;
    void update() override;

    Ref<MeshRenderer> mr;
    Shared<Material> mat;

    VQ_EXPOSE(LiquidPool, minSize, maxSize, timeToComplete)
};

/// Picks a bottle tagged "Potion" up with the pointer; the next press drops it.
class PickUpPotion : public Component {
public:
    Ref<Node> Obj;
    Ref<RigidBody> rObj;
    float dist = 0;
    float d = 0;
    float offsetValue = 1;
    Vec2 beginDist;

private:
    void update() override;

    VQ_EXPOSE(PickUpPotion, offsetValue)
};

/// A switch that pushes its liquid once.
class ForceTest : public Component {
public:
    bool AddForce = false;
    Vec3 force;
    Ref<LiquidVolumeAnimator> lva;

private:
    void wake() override;
    void update() override;

    VQ_EXPOSE(ForceTest, AddForce, force)
};

}  // namespace vq::app::safety_kit
