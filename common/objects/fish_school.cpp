/*
 * Keeps a school of fish moving in a box. The area's update moves every listed fish, and each fish
 * patrols, rests or flees by its own state. Speed, turning and sight are read from the area, so
 * Initialize must come before the first Move. The area rebuilds its list from its child nodes.
 */
#include "common/objects/fish_school.h"

namespace vq::app {

void Fish::Initialize(Ref<FishArea> area) {
    fishArea = area;
    state = FStates::Patrol;
    target = area->GetRandomPoint();
}

void Fish::Move() {
    timer -= Time::delta();
    if (state == FStates::Patrol) {
        patrol();
    } else if (state == FStates::SwimAway) {
        flee();
    } else {
        node().translate(Vec3::forward * (Time::delta() * fishArea->speed / 20));
        // The timer still holds what beginLeg drew, so a rest lasts up to ten seconds; after that
        // each frame has a 90% chance to end it.
        if (timer < 0 && Random::value() < 0.9f) state = FStates::Patrol;
    }
}

void Fish::patrol() {
    const Ray ahead(node().position(), node().forward());
    for (const RayHit& hit : Physics::raycastAll(ahead, fishArea->raycastDistance)) {
        if (hit.node != Ref<Node>(&node())) beginLeg();
    }
    const float stride = Time::delta() * fishArea->speed;
    node().translate(Vec3::right * stride);
    steer(target - node().position(), fishArea->rotationSpeed);
    // At speed 10 and 0.02 s a frame, a stride is 0.2 and the leg ends within 0.6 of the target.
    // The timer ends legs that never get there.
    if (distance(node().position(), target) < 3 * stride || timer < 0) {
        beginLeg();
        if (Random::value() > 0.9f) state = FStates::Stay;
    }
}

void Fish::flee() {
    Vec3 threat;
    for (const Ref<Node>& player : playersAround) {
        // Unit vectors give each player the same weight, however near.
        if (player) threat += (player->position() - node().position()).normalized();
    }
    steer(-threat.normalized(), fishArea->rotationSpeed * 10);
    node().translate(Vec3::forward * (Time::delta() * fishArea->speed));
}

void Fish::beginLeg() {
    target = fishArea->GetRandomPoint();
    timer = Random::range(0.0f, 10.0f);
}

void Fish::steer(Vec3 towards, float rate) {
    node().setRotation(Quat::lookRotation(moveTowards(node().forward(), towards, Time::delta() * rate)));
}

void Fish::AddPlayer(Ref<Node> t) {
    playersAround.add(t);
    state = FStates::SwimAway;
    if (const Ref<Animator> animator = node().get<Animator>()) animator->setInt("State", 1);
}

void Fish::RemovePlayer(Ref<Node> t) {
    playersAround.remove(t);
    if (playersAround.empty() && fishArea) Initialize(fishArea);
}

void Fish::onTriggerEnter(Ref<Collider> other) {
    if (other->node().tag() == "Player") AddPlayer(&other->node());
}

void Fish::onTriggerExit(Ref<Collider> other) {
    if (other->node().tag() == "Player") RemovePlayer(&other->node());
}

void FishArea::setCount(int wanted) {
    // The new number is stored first because SpawnFishes reads it.
    if (std::exchange(count, wanted) != wanted) SpawnFishes();
}

Vec3 FishArea::GetRandomPoint() const {
    const Collider& box = *node().get<Collider>();
    // Shares of the box size around its centre: 0.25 of a width of 4 lies 1 unit off the middle.
    const Vec3 share{Random::range(-0.5f, 0.5f), Random::range(-0.5f, 0.5f), Random::range(-0.5f, 0.5f)};
    return node().toWorldPoint(box.center + box.boxSize * share);
}

void FishArea::SpawnFishes() {
    fishes = node().getAllInChildren<Fish>();
    for (int present = fishes.size(); present < count && !prefabs.empty(); ++present) SpawnFish();
    while (fishes.size() > std::max(0, count)) fishes.removeAt(0)->node().destroyNow();
    // Surplus fish were destroyed immediately, so this search finds the survivors and the new
    // clones only.
    InitializeAllFishes();
    MixPositions();
}

void FishArea::MixPositions() {
    for (const Ref<Fish>& fish : fishes) {
        fish->node().setPosition(GetRandomPoint());
        fish->node().rotate(Vec3::up, Random::range(0.0f, 360.0f));
    }
}

void FishArea::RemoveFishes() {
    for (const Ref<Fish>& fish : node().getAllInChildren<Fish>()) fish->node().destroy();
    fishes.clear();
}

void FishArea::InitializeAllFishes() {
    fishes = node().getAllInChildren<Fish>();
    for (const Ref<Fish>& fish : fishes) fish->Initialize(this);
}

void FishArea::UpdateFishes() {
    for (const Ref<Fish>& fish : fishes) {
        if (fish) fish->Move();
    }
}

}  // namespace vq::app
