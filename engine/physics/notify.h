#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"

namespace vq {

/// Calls every component of an active node that is a `Handler`, enabled or not. A fault ends only that call.
template <class Handler, class Call>
void notify(Ref<Node> node, Call call) {
    if (!node) return;
    for (const Ref<Component>& component : node->getAll<Component>()) {
        if (!component || !node || !node->activeInHierarchy()) continue;
        if (auto* handler = dynamic_cast<Handler*>(&*component)) guarded(component.pointer(), [&] { call(*handler); });
    }
}

/// Calls the handlers on a collider's node, then those on its body's.
template <class Handler, class Shape, class Call>
void notifyOwners(Ref<Shape> collider, Call call) {
    if (!collider) return;
    const Ref<Node> own = &collider->node();
    const auto body = collider->body();
    notify<Handler>(own, call);
    if (body && Ref<Node>(&body->node()) != own) notify<Handler>(&body->node(), call);
}

template <class Handler, class Shape>
bool ownersHandle(Shape& collider) {
    if (collider.node().template get<Handler>()) return true;
    const auto body = collider.body();
    return body && body->node().template get<Handler>();
}

enum class Touching { Began, Stays, Ended };

/// The one of three handler calls that a stage of a touch makes.
template <class Call>
Call callFor(Touching touching, Call began, Call stays, Call ended) {
    return touching == Touching::Began ? began : touching == Touching::Stays ? stays : ended;
}

/// Tells the handlers of both colliders of a contact, each with the other as its party and the normal away from that
/// other. A `Contact` has `a`, `b`, `point`, `normalToA` and `velocityOfB`.
template <class Handler, class Collision, class Contact, class Call>
void tellBothSides(const Contact& contact, Call call) {
    const auto tell = [&](const auto& own, const auto& other, float sign) {
        if (!other) return;
        const auto body = other->body();
        const Collision collision{other, body ? &body->node() : &other->node(), contact.point, contact.normalToA * sign,
                                  contact.velocityOfB * sign};
        notifyOwners<Handler>(own, [&](Handler& handler) { (handler.*call)(collision); });
    };
    tell(contact.a, contact.b, 1);
    tell(contact.b, contact.a, -1);
}

/// Turns the pairs that touch in each step into beginnings, stays and ends. A `Pair` has the colliders `a` and `b`.
template <class Pair>
class TouchLog {
public:
    template <class Report>
    void advance(std::vector<Pair> now, Report report) {
        const std::vector<Pair> before = std::exchange(pairs_, now);
        for (const Pair& pair : before) {
            if (!holds(now, pair) && isLive(pair)) report(pair, Touching::Ended);
        }
        for (const Pair& pair : now) {
            if (!holds(before, pair) && isLive(pair)) report(pair, Touching::Began);
            if (isLive(pair)) report(pair, Touching::Stays);
        }
    }

    static bool holds(const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::any_of(pairs, [&](const Pair& other) {
            return (other.a == pair.a && other.b == pair.b) || (other.a == pair.b && other.b == pair.a);
        });
    }

    /// So that a collider switched off and on between two steps enters anew.
    void forget(const Component* collider) {
        std::erase_if(pairs_, [&](const Pair& pair) {
            return !pair.a || !pair.b || &*pair.a == collider || &*pair.b == collider;
        });
    }

private:
    static bool isLive(const Pair& pair) { return pair.a && pair.b && pair.a->isLive() && pair.b->isLive(); }

    std::vector<Pair> pairs_;
};

}  // namespace vq
