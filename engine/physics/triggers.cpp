#include "engine/physics/handlers.h"
#include "engine/physics/notify.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solid.h"
#include "engine/physics/steps.h"

namespace vq {
namespace {

struct Overlap {
    Ref<Collider> a, b;
};

TouchLog<Overlap>& overlapLog() {
    static auto* log = new TouchLog<Overlap>;
    return *log;
}

struct Candidate {
    Collider* collider;
    bool listens;
    Solid solid;
    Bounds bounds;
};

bool areOneObject(Collider& a, Collider& b) { return &a.node() == &b.node() || (a.body() && a.body() == b.body()); }

std::vector<Overlap> findOverlaps() {
    const auto listens = [](Collider* collider) { return ownersHandle<TriggerHandler>(*collider); };
    const std::vector<Collider*>& colliders = Collider::all();
    if (std::ranges::none_of(colliders, &Collider::isTrigger) || std::ranges::none_of(colliders, listens)) return {};

    std::vector<Candidate> candidates;
    for (Collider* collider : colliders) {
        const Solid solid = collider->solid();
        if (solid.isUsable()) candidates.push_back({collider, listens(collider), solid, solid.bounds()});
    }
    std::vector<Overlap> overlaps;
    for (const Candidate& a : candidates) {
        if (!a.listens) continue;
        for (const Candidate& b : candidates) {
            if (b.listens && &b <= &a) continue;
            if (!(a.collider->isTrigger || b.collider->isTrigger) || !a.bounds.overlaps(b.bounds)) continue;
            if (!Physics::layersMeet(a.collider->node().layer(), b.collider->node().layer())) continue;
            if (!areOneObject(*a.collider, *b.collider) && penetration(a.solid, b.solid))
                overlaps.push_back({a.collider, b.collider});
        }
    }
    return overlaps;
}

}  // namespace

void stepTriggers() {
    overlapLog().advance(findOverlaps(), [](const Overlap& overlap, Touching touching) {
        const auto call = touching == Touching::Began   ? &TriggerHandler::onTriggerEnter
                          : touching == Touching::Stays ? &TriggerHandler::onTriggerStay
                                                        : &TriggerHandler::onTriggerExit;
        const auto tell = [&](Ref<Collider> own, Ref<Collider> other) {
            notifyOwners<TriggerHandler>(own, [&](TriggerHandler& handler) {
                if (other) (handler.*call)(other);
            });
        };
        tell(overlap.a, overlap.b);
        tell(overlap.b, overlap.a);
    });
}

void forgetOverlaps(const Collider& collider) { overlapLog().forget(&collider); }

}  // namespace vq
