#pragma once

#include "engine/engine.h"

namespace vq::app {

class FishArea;

/// Patrols between random points of its area, rests now and then, and flees from a "Player" inside its trigger.
class Fish : public Component, public TriggerHandler {
public:
    enum class FStates { Patrol, Stay, SwimAway };

    FStates state = FStates::Patrol;

    void Initialize(Ref<FishArea> area);
    void Move();
    void AddPlayer(Ref<Node> t);
    void RemovePlayer(Ref<Node> t);
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void patrol();
    void flee();
    void beginLeg();
    void steer(Vec3 towards, float rate);

    Ref<FishArea> fishArea;
    float timer = 0;  // seconds left of this leg or rest
    Vec3 target;
    List<Ref<Node>> playersAround;

    VQ_EXPOSE(Fish)
};

/// Moves the fish below it within its box collider.
class FishArea : public Component {
public:
    List<Ref<Node>> prefabs;
    int count = 0;               ///< how many a respawn leaves
    float speed = 10;            ///< units a second
    float rotationSpeed = 5;     ///< how far the forward vector changes in a second
    float raycastDistance = 10;  ///< how far a fish looks for obstacles

    int Count() const { return count; }
    /// A new number respawns the school.
    void setCount(int wanted);
    Vec3 GetRandomPoint() const;
    Ref<Node> GetRandomPrefab() const { return prefabs[Random::range(0, prefabs.size())]; }
    void SpawnFishes();
    void SpawnFish() { GetRandomPrefab()->clone(&node()); }
    void MixPositions();
    void RemoveFishes();
    void InitializeAllFishes();
    void UpdateFishes();

private:
    void start() override { InitializeAllFishes(); }
    void update() override { UpdateFishes(); }

    List<Ref<Fish>> fishes;

    VQ_EXPOSE(FishArea, prefabs, count, speed, rotationSpeed, raycastDistance, SpawnFishes, MixPositions, RemoveFishes)
};

}  // namespace vq::app
