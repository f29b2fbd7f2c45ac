#include <cstring>
#include <unordered_map>

#include "engine/physics/handlers.h"
#include "engine/physics/notify.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solid.h"
#include "engine/physics/steps.h"
#include "engine/scene/world.h"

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

/// Whether a collider's node or its body's has a trigger handler, enabled or not: that stands while no node is made,
/// destroyed or moved to another parent and no component is added or removed, and every step asks of every collider.
class Listeners {
public:
    bool of(Collider& collider) {
        if (lineage_ != World::lineageVersion()) {
            lineage_ = World::lineageVersion();
            known_.clear();
        }
        const auto [entry, isNew] = known_.try_emplace(&collider);
        if (isNew) entry->second = ownersHandle<TriggerHandler>(collider);
        return entry->second;
    }

private:
    uint64_t lineage_ = 0;
    std::unordered_map<const Collider*, bool> known_;
};

bool sameBits(const Solid& a, const Solid& b) {
    return a.kind == b.kind && a.triangles == b.triangles &&
           std::memcmp(&a.position, &b.position, sizeof a.position) == 0 &&
           std::memcmp(&a.rotation, &b.rotation, sizeof a.rotation) == 0 &&
           std::memcmp(&a.size, &b.size, sizeof a.size) == 0;
}

/// The pairs that the last step tested for overlap, with the solids that it tested: two solids that stand bit for bit
/// as they stood overlap as they did, and most of a scene stands still from one step to the next. Each step keeps the
/// pairs that it tested, and only those.
class TestedPairs {
public:
    bool overlap(const Candidate& a, const Candidate& b) {
        const Key key{a.collider, b.collider};
        const auto before = before_.find(key);
        const bool overlaps =
            before != before_.end() && sameBits(before->second.a, a.solid) && sameBits(before->second.b, b.solid)
                ? before->second.overlaps
                : penetration(a.solid, b.solid).has_value();
        now_.insert_or_assign(key, Tested{a.solid, b.solid, overlaps});
        return overlaps;
    }
    /// After a step: what it tested is what the next one compares with.
    void close() {
        std::swap(before_, now_);
        now_.clear();
    }

private:
    using Key = std::pair<const Collider*, const Collider*>;
    struct KeyHash {
        size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.first) * 31 + std::hash<const void*>()(key.second);
        }
    };
    struct Tested {
        Solid a, b;
        bool overlaps;
    };
    std::unordered_map<Key, Tested, KeyHash> before_, now_;
};

Listeners& listeners() {
    static auto* known = new Listeners;
    return *known;
}

std::vector<Overlap> findOverlaps() {
    static auto& tested = *new TestedPairs;
    const auto listens = [](Collider* collider) { return listeners().of(*collider); };
    const std::vector<Collider*>& colliders = Collider::all();
    if (std::ranges::none_of(colliders, &Collider::isTrigger) || std::ranges::none_of(colliders, listens)) {
        tested.close();
        return {};
    }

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
            if (!areOneObject(*a.collider, *b.collider) && tested.overlap(a, b))
                overlaps.push_back({a.collider, b.collider});
        }
    }
    tested.close();
    return overlaps;
}

}  // namespace

void stepTriggers() {
    overlapLog().advance(findOverlaps(), [](const Overlap& overlap, Touching touching) {
        const auto call = touching == Touching::Began   ? &TriggerHandler::onTriggerEnter
                          : touching == Touching::Stays ? &TriggerHandler::onTriggerStay
                                                        : &TriggerHandler::onTriggerExit;
        const auto tell = [&](Ref<Collider> own, Ref<Collider> other) {
            // Most pairs have one side that nobody listens to, whose components would all be asked in vain.
            if (own && !listeners().of(*own)) return;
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
