/*
 * Fills zones with grains of the materials, picks which materials are still in play, and moves or
 * removes grains as they are separated. A grain belongs to a zone by being a child of its node,
 * and its material is read back from its name, so these methods keep no list of grains.
 * SpawnRandomly takes points from the zone and materials from a SpawningObject; the removing,
 * checking and popping methods then walk the same children. The routines suspend between steps, so
 * a zone's children can change while they run.
 */
#include "lessons/e14/e141001038/mixture.h"

namespace vq::app::e141001038 {
namespace {

// A match anywhere in the name counts, so a grain template must not have "Spawn" in its name, or
// its clones would never be moved, counted or removed.
bool isMarker(const Node& child) { return child.name().find("Spawn") != String::npos; }

// The local scale of a new particle of each material.
Vec3 scaleOf(int material) {
    // The numbers follow the order used by has() and particleTemplates; the default case serves
    // salt, number 4.
    switch (material) {
        case 0: return Vec3(9, 9, 9);
        case 1: return Vec3(1, 1, 1) * Random::range(13.5f, 14.5f);
        case 2: return Vec3(1, 1, 1) * Random::range(9.f, 10.f);
        case 3: return Vec3(18, 18, 18);
        default: return Vec3(1, 1, 1) * Random::range(17.f, 19.f);
    }
}

}  // namespace

// The offset is drawn in the node's local space, so the node's scale and rotation shape the ball;
// a radius of 0 gives the node's own position.
Vec3 SphereSpawnZone::SpawnPoint() { return node().toWorldPoint(Random::insideUnitSphere() * radius); }

// The areas are half sizes: areaX = 2 spans -2 to 2 along the node's local x axis.
Vec3 CubeSpawnZone::SpawnPoint() {
    const float x = Random::range(-areaX, areaX);
    const float y = Random::range(-areaY, areaY);
    const float z = Random::range(-areaZ, areaZ);
    return node().toWorldPoint(Vec3(x, y, z));
}

// With a toggle list the two lists take turns. While lastSpawnZone is 1 the point comes from
// spawnZones and the field becomes 0; the next call then draws from spawnZonesForToggle and sets
// it to 1 again. Without a toggle list the field is left alone. The list drawn from must hold at
// least one zone.
Vec3 CompositeSpawnZone::SpawnPoint() {
    const auto pick = [](const List<Ref<SpawnZone>>& zones) {
        return zones[Random::range(0, int(zones.size()))]->SpawnPoint();
    };
    if (spawnZonesForToggle.empty()) return pick(spawnZones);
    if (lastSpawnZone != 1) {
        lastSpawnZone = 1;
        return pick(spawnZonesForToggle);
    }
    lastSpawnZone = 0;
    return pick(spawnZones);
}

bool MainController::SpawningObject::has(int material) const {
    const bool chosen[] = {glassMarble, redBean, millet, ironBall, salt};
    // The range is tested before the array is read, so the -1 that materialOf gives for an unknown
    // node simply counts as not chosen.
    return material >= 0 && material < 5 && chosen[material];
}

// Matches by the start of the name, so a clone may carry a suffix. The first matching template
// wins, so no template's name may begin with the name of an earlier one. Empty slots are skipped.
int MainController::materialOf(const Node& particle) const {
    for (int material = 0; material < particleTemplates.size(); ++material) {
        if (particleTemplates[material] && particle.name().starts_with(particleTemplates[material]->name())) {
            return material;
        }
    }
    return -1;
}

MainController::SpawningObject MainController::SelectTargetObject(bool saltNotCreate) const {
    SpawningObject chosen;
    chosen.glassMarble = !distinguishGlassMarble;
    chosen.redBean = !distinguishRedBeans;
    chosen.millet = !distinguishMillets;
    chosen.ironBall = !distinguishIronBalls;
    // The conditional covers the whole "or": salt is left out when the caller asks for that, or
    // when the solids are done and the salt is ready; otherwise distinguishSalt decides.
    chosen.salt = saltNotCreate || (solidsDone() && distinguishSaltsReady) ? false : !distinguishSalt;
    return chosen;
}

Routine MainController::SpawnRandomly(Ref<SpawnZone> spawnZone, SpawningObject spawningObject, int eachSpawnCount,
                                      bool attachRigidBody) {
    // The count is for each material: 10 with two materials chosen makes 20 grains, all before the
    // routine first suspends. The materials alternate in the child list, so a walk from its end
    // meets them mixed. Each chosen material needs a template.
    for (int i = 0; i < eachSpawnCount; ++i) {
        for (int material = 0; material < 5; ++material) {
            if (!spawningObject.has(material)) continue;
            const Ref<Node> made = particleTemplates[material]->clone(Ref<Node>(spawnZone->node()));
            made->setActive(true);
            // SpawnPoint gives a world position, whereas the rotation and scale below are relative
            // to the zone.
            made->setPosition(spawnZone->SpawnPoint());
            made->setLocalRotation(Random::rotation());
            made->setLocalScale(scaleOf(material));
            if (attachRigidBody) AttachRigidBody(made);
        }
    }
    co_await nextFrame();
}

void MainController::AttachRigidBody(Ref<Node> newSpawn) {
    if (!newSpawn) return;
    const Ref<RigidBody> body = newSpawn->add<RigidBody>();
    body->mass = 1;
    body->drag = 0.88f;
    body->angularDrag = 0.88f;
    body->useGravity = true;
}

void MainController::SpawnRemoveAll(Ref<SpawnZone> spawnZone) {
    Node& zone = spawnZone->node();
    // Runs from the last child down, so that destroying one does not shift the children still to
    // be visited.
    for (int i = zone.childCount() - 1; i >= 0; --i) {
        if (!isMarker(*zone.child(i))) zone.child(i)->destroyNow();
    }
}

// Grains of materials that were not asked for do not count, so a zone full of them is still
// reported as empty.
bool MainController::CheckEmptyRemainSpawn(Ref<SpawnZone> spawnZone, SpawningObject spawningObjectToRemove) const {
    const Node& zone = spawnZone->node();
    for (int i = zone.childCount() - 1; i >= 0; --i) {
        const Node& child = *zone.child(i);
        if (!isMarker(child) && spawningObjectToRemove.has(materialOf(child))) return false;
    }
    return true;
}

// One child a step, from the last; the count is tested after each match, so a call moves up to `removeCount` + 1.
Routine MainController::SpawnRemovePartial(Ref<SpawnZone> spawnZone, SpawningObject spawningObjectToRemove,
                                           Ref<SpawnZone> reSpawnZone, int removeCount, bool removeRigidBody,
                                           float delaySecond) {
    const Ref<Node> zone(spawnZone->node());
    int i = zone->childCount();
    while (true) {
        --i;
        // Tested anew at each step because the zone may have lost children during the wait; if the
        // index no longer fits, the routine ends.
        if (i < 0 || i >= zone->childCount()) co_return;
        const Ref<Node> child = zone->child(i);
        if (!isMarker(*child)) {
            if (spawningObjectToRemove.has(materialOf(*child))) {
                if (const Ref<RigidBody> body = child->get<RigidBody>()) {
                    if (removeRigidBody) {
                        body->destroyComponent();
                    } else {
                        // Set down in its new place, a grain that was falling would keep its speed and go through
                        // the floor there: the millet poured on the filter paper came to lie on the table.
                        body->velocity = body->angularVelocity = Vec3();
                    }
                }
                child->setPosition(reSpawnZone->SpawnPoint());
                child->setParent(Ref<Node>(reSpawnZone->node()));
                --removeCount;
            }
            // With removeCount 1, the first match brings it to 0 and the walk goes on; the second
            // brings it to -1 and ends it, so two grains move.
            if (removeCount < 0) co_return;
        }
        // The wait follows every child passed over, markers and other materials included: 100
        // children at 0.02 seconds take at least 2 seconds.
        if (delaySecond != 0) {
            co_await seconds(delaySecond);
        } else {
            co_await endOfFrame();
        }
    }
}

// One child a frame; a salt grain with a body jumps along the dish's up axis.
Routine MainController::SpawnSaltPop(Ref<SpawnZone> spawnZone) {
    const Ref<Node> zone(spawnZone->node());
    int i = 0;
    while (true) {
        // Walks down and wraps to the last child: three children are visited as 2, 1, 0, 2. In an
        // empty zone the index stays at -1 and the routine idles until grains appear. It has no
        // end of its own, so whoever runs it must stop it.
        if (--i < 0) i = zone->childCount() - 1;
        if (i >= 0) {
            const Ref<Node> child = zone->child(i);
            if (!isMarker(*child) && materialOf(*child) == 4) {
                if (const Ref<RigidBody> body = child->get<RigidBody>()) {
                    body->addForce(zone->up() * Random::range(3.f, 10.f));
                }
            }
        }
        co_await endOfFrame();
    }
}

void MainController::EnableOutline(const List<Ref<Outline>>& listOutline, bool enabled) {
    for (const Ref<Outline>& outline : listOutline) outline->setEnabled(enabled);
}

namespace {

// One swell or shrink of every outline's width, over `lerpSpeed` seconds of scaled time.
Routine sweepOutline(List<Ref<Outline>> listOutline, float lerpSpeed, float from, float to) {
    float t = 0;
    do {
        // A larger lerpSpeed is slower: at 0.5 and normal time scale, a frame of 0.1 seconds adds
        // 0.2, so the sweep takes about five frames.
        t += Time::delta() * (Time::scale() / lerpSpeed);
        // The cap makes the last step land exactly on `to`, even when t runs past 1.
        for (const Ref<Outline>& outline : listOutline) outline->width = from + (to - from) * std::min(t, 1.f);
        co_await nextFrame();
    } while (t < 1);
}

}  // namespace

// The width swells from 0.5 to 3 and shrinks back, with a second's rest after each, while the first part shows.
Routine MainController::BlinkOutline(List<Ref<Outline>> listOutline, float lerpSpeed) {
    if (listOutline.empty()) co_return;
    // Tested only between full cycles, so hiding the part mid-swell lets that cycle finish first.
    // Once ended, the blinking must be run again. With lerpSpeed 0.5 a cycle takes about 3
    // seconds.
    while (listOutline[0]->node().activeInHierarchy()) {
        co_await sweepOutline(listOutline, lerpSpeed, 0.5f, 3.f);
        co_await seconds(1);
        co_await sweepOutline(listOutline, lerpSpeed, 3.f, 0.5f);
        co_await seconds(1);
    }
}

}  // namespace vq::app::e141001038
