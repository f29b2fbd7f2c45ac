/*
 * Copies a node and what lies below it into a new tree, and puts that tree under a parent or at a
 * world pose if asked to. Both public forms end in cloneWith(), which makes a dormant root and
 * lets a Copier fill it: nodes first, then components, then field values. The first two steps
 * record which copy belongs to which original, and the third uses that to turn references within
 * the tree to the copies. Only then is the copy linked, posed and activated or announced.
 */
#include <unordered_map>

#include "engine/scene/life_cycle.h"
#include "engine/scene/world.h"

namespace vq {
namespace {

class Copier {
public:
    struct Pair {
        const Component* original;
        Component* copy;
    };

    /// Makes the nodes first and the components after them, so that a component finds its surroundings when attached.
    void copyNodes(const Node& original, Node& copy) {
        copies_[&original] = &copy;
        nodes_.push_back({&original, &copy});
        copy.setTag(original.tag());
        copy.setLayer(original.layer());
        copy.setActive(original.active());
        for (const Node* child : original.childPointers()) copyNodes(*child, *Node::create(child->name(), &copy));
    }

    // Every component is added before the first field is copied, because a field may refer to a
    // component that comes later in the tree.
    void copyComponents() {
        for (const auto& [original, copy] : nodes_) {
            for (const Component* component : original->componentPointers()) addCopy(*component, *copy);
        }
        for (const auto& [original, copy] : pairs_) {
            for (const Field* field : typeOf(*original)->fields()) {
                guarded(copy, [&] { copyField(*field, *original, *copy); });
            }
        }
        // Last, since the fields of a rectangle move its node.
        for (const auto& [original, copy] : nodes_) {
            copy->setLocalPosition(original->localPosition());
            // The angles as they were written, so that 390 degrees do not come back as 30.
            copy->setLocalEuler(original->writtenEuler());
            copy->setLocalScale(original->localScale());
        }
    }

    const std::vector<Pair>& pairs() const { return pairs_; }

private:
    void addCopy(const Component& original, Node& node) {
        const TypeInfo& type = *typeOf(original);
        if (type.id() != typeid(original) || !type.canCreate()) return;  // the engine's own, or added by code
        // An earlier component may have added this one when it was attached.
        const auto isSpare = [&](const Component* other) {
            return typeid(*other) == type.id() && std::ranges::find(pairs_, other, &Pair::copy) == pairs_.end();
        };
        const auto spare = std::ranges::find_if(node.componentPointers(), isSpare);
        Component* copy = spare != node.componentPointers().end() ? *spare : &World::addComponent(node, type);
        copies_[&original] = copy;
        pairs_.push_back({&original, copy});
    }

    /// A setter is not called for a value that is there already: the original's may never have been.
    void copyField(const Field& field, const Component& original, Component& copy) const {
        if (field.copy(original, copy)) return;
        Value value = field.read(original);
        redirect(value);
        if (!field.setter || value != field.read(copy)) field.write(copy, value);
    }

    void redirect(Value& value) const {
        if (value.kind() == Value::Kind::Reference) {
            const auto copy = copies_.find(value.asReference().pointer());
            if (copy != copies_.end()) value = Value::reference(copy->second);
        }
        for (int index = 0; index < static_cast<int>(value.items().size()); ++index) redirect(value[index]);
    }

    // Nodes and components alike. A reference to an object without an entry, such as a node
    // outside the tree, is copied as it stands.
    std::unordered_map<const Object*, Object*> copies_;
    std::vector<std::pair<const Node*, Node*>> nodes_;
    std::vector<Pair> pairs_;
};

}  // namespace

Ref<Node> Node::clone(Ref<Node> parent) const { return cloneWith(parent, nullptr, nullptr); }

Ref<Node> Node::clone(Vec3 worldPosition, Quat worldRotation, Ref<Node> parent) const {
    return cloneWith(parent, &worldPosition, &worldRotation);
}

Ref<Node> Node::cloneWith(Ref<Node> parent, const Vec3* worldPosition, const Quat* worldRotation) const {
    Node& copy = World::createDormant(name_ + "(Clone)", World::activeScene());
    Copier copier;
    copier.copyNodes(*this, copy);
    copier.copyComponents();
    // Waits until the fields are copied, so that onCloned() may look at the other components of
    // the copy.
    for (const auto& pair : copier.pairs()) guarded(pair.copy, [&] { pair.copy->onCloned(*pair.original); });

    // Linked only once the copying is done. If the parent lies inside this tree, an earlier link
    // would put the copy among the children that copyNodes() walks.
    const bool isMoved = parent && copy.link(parent.pointer());
    // Set after the link, since the local values that give a world pose depend on the parent.
    if (worldPosition) copy.setPosition(*worldPosition);
    if (worldRotation) copy.setRotation(*worldRotation);
    if (isMoved) {
        copy.announceMove();
    } else {
        World::activate({&copy});
    }
    return &copy;
}

}  // namespace vq
