#include "engine/scene/node.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/world.h"

namespace vq {
namespace {

void collectDescendants(const Node& node, List<Ref<Node>>& found) {
    for (Node* child : node.childPointers()) {
        found.add(child);
        collectDescendants(*child, found);
    }
}

}  // namespace

/// A class test depends on the component's class alone, and the casts behind it are slow, so answers are remembered.
bool detail::passesClassTest(const Component& component, bool (*test)(const Object&)) {
    struct Answer {
        const std::type_info* type;
        bool (*test)(const Object&);
        bool passed;
    };
    constexpr int indexBits = 10;
    static thread_local Answer answers[1 << indexBits];

    const std::type_info* type = &typeid(component);
    const uint64_t key = reinterpret_cast<uintptr_t>(type) ^ reinterpret_cast<uintptr_t>(test) << 20;
    Answer& answer = answers[key * 0x9e3779b97f4a7c15 >> (64 - indexBits)];
    if (answer.type != type || answer.test != test) answer = {type, test, test(component)};
    return answer.passed;
}

namespace {

bool passes(const Component& component, bool (*test)(const Object&)) {
    return detail::passesClassTest(component, test);
}

}  // namespace

Ref<Node> Node::create(StringView name, Ref<Node> parent) {
    if (parent && parent->isEnding_) fail("cannot add a child to " + parent->path() + ", which is being destroyed");
    Node* node = new Node;
    node->name_ = name;
    node->scene_ = World::activeScene();
    node->parent_ = parent.pointer();
    node->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    (parent ? parent->children_ : LifeCycle::roots()).push_back(node);
    LifeCycle::noteLineageChange();
    LifeCycle::notifyChildrenChanged(node->parent_);
    return node;
}

String Node::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void Node::setActive(bool active) {
    if (std::exchange(active_, active) != active) LifeCycle::refresh(*this);
}

Ref<Node> Node::root() const { return parent_ ? parent_->root() : const_cast<Node*>(this); }

void Node::setParent(Ref<Node> parent) {
    if (parent == parent_) return;
    const Vec3 worldPosition = position(), scale = worldScale();
    const Quat worldRotation = rotation();
    if (!link(parent.pointer())) return;

    setPosition(worldPosition);
    setRotation(worldRotation);
    setLocalScale(Vec3::one);
    const Vec3 inherited = worldScale();
    Vec3 local;
    for (int axis = 0; axis < 3; ++axis) local[axis] = inherited[axis] == 0 ? 0 : scale[axis] / inherited[axis];
    setLocalScale(local);
    announceMove();
}

void Node::attachTo(Ref<Node> parent) {
    if (parent != parent_ && link(parent.pointer())) announceMove();
}

bool Node::link(Node* parent) {
    if (isEnding_ || (parent && parent->isEnding_)) return false;
    if (parent && parent->isInside(this)) fail("cannot put " + path() + " inside itself");
    scene_ = World::sceneOf(*this);
    Node* former = std::exchange(parent_, parent);
    std::erase(former ? former->children_ : LifeCycle::roots(), this);
    (parent ? parent->children_ : LifeCycle::roots()).push_back(this);
    isDormant_ = false;
    invalidateWorld();
    LifeCycle::noteLineageChange();
    LifeCycle::notifyChildrenChanged(former);
    return true;
}

void Node::announceMove() {
    for (Component* component : std::vector(components_)) guarded(component, [&] { component->onParentChanged(); });
    LifeCycle::notifyChildrenChanged(parent_);
    LifeCycle::refresh(*this);
}

bool Node::isInside(Ref<Node> ancestor) const { return ancestor == this || (parent_ && parent_->isInside(ancestor)); }

Ref<Node> Node::child(int index) const {
    if (index < 0 || index >= childCount()) fail(formatText("{0} has no child {1}", path(), index));
    return children_[index];
}

List<Ref<Node>> Node::children() const { return std::vector<Ref<Node>>(children_.begin(), children_.end()); }

List<Ref<Node>> Node::descendants() const {
    List<Ref<Node>> found;
    collectDescendants(*this, found);
    return found;
}

List<Ref<Node>> Node::ancestors() const {
    List<Ref<Node>> found;
    for (Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) found.add(ancestor);
    return found;
}

Ref<Node> Node::find(StringView path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const size_t slash = path.find('/');
    const StringView first = path.substr(0, slash);
    const StringView rest = slash == StringView::npos ? "" : path.substr(slash + 1);
    if (first.empty()) return find(rest);
    if (first == "..") return parent_ ? parent_->find(rest) : nullptr;
    for (const Node* child : children_) {
        if (const Ref<Node> found = child->name_ == first ? child->find(rest) : nullptr) return found;
    }
    return {};
}

Ref<Node> Node::findDescendant(StringView name) const {
    for (Node* child : children_) {
        if (const Ref<Node> found = child->name_ == name ? child : child->findDescendant(name)) return found;
    }
    return {};
}

int Node::siblingIndex() const {
    const std::vector<Node*>& siblings = parent_ ? parent_->children_ : LifeCycle::roots();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    std::vector<Node*>& siblings = parent_ ? parent_->children_ : LifeCycle::roots();
    const int last = static_cast<int>(siblings.size()) - 1;
    if (last >= 0 && siblings[clampInt(index, 0, last)] == this) return;  // already there: nothing changes
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + clampInt(index, 0, static_cast<int>(siblings.size())), this);
    LifeCycle::notifyChildrenChanged(parent_);
}

/// The classes of a node's components, in their order. Nodes alike share one, and with it what a class test found
/// among them: that holds for each of those nodes, at the same place in its list, for as long as its list keeps those
/// classes. An answer is the test and the place after the one found (0 for none) in one word, so that it is read
/// whole.
struct Node::Kinds {
    static constexpr int slots = 16;
    std::vector<const std::type_info*> types;
    mutable std::atomic<uint64_t> answers[slots] = {};
};

namespace {

struct KindsHash {
    size_t operator()(const std::vector<const std::type_info*>& types) const {
        size_t hash = types.size();
        for (const std::type_info* type : types) hash = (hash ^ reinterpret_cast<uintptr_t>(type)) * 0x9e3779b97f4a7c15;
        return hash;
    }
};

constexpr uint64_t placeBits = 0xffff;

}  // namespace

const Node::Kinds& Node::kinds() const {
    if (kinds_) return *kinds_;
    // Never freed: a summary is small, and there are as many as there are mixes of classes in the lessons' scenes.
    static std::mutex lock;
    static std::unordered_map<std::vector<const std::type_info*>, std::unique_ptr<Kinds>, KindsHash> known;
    std::vector<const std::type_info*> types;
    types.reserve(components_.size());
    for (const Component* component : components_) types.push_back(&typeid(*component));
    const std::scoped_lock guard(lock);
    auto [entry, isNew] = known.try_emplace(std::move(types));
    if (isNew) {
        entry->second = std::make_unique<Kinds>();
        entry->second->types = entry->first;
    }
    kinds_ = entry->second.get();
    return *kinds_;
}

/// A node's first component of a class depends only on the classes in its list of components, and lessons, controls
/// and pointers ask the same nodes, and many nodes alike, for the same classes at every frame: the answers, none
/// included, are remembered with the classes in which they were found, whatever else changes in the world. They are
/// looked up in two places of the node's summary, which stays at hand in the cache as its nodes are asked.
Component* Node::firstOwn(Test test) const {
    if (components_.empty()) return nullptr;
    const Kinds& kinds = kinds_ ? *kinds_ : this->kinds();  // at hand without a call, as nearly every search finds it
    const auto testBits = uint64_t(reinterpret_cast<uintptr_t>(test));
    const bool fits = testBits >> 48 == 0 && components_.size() < placeBits;
    const uint64_t tag = testBits << 16;
    const size_t first = size_t(testBits * 0x9e3779b97f4a7c15 >> 60) % Kinds::slots;
    for (const size_t slot : {first, first ^ 1}) {
        const uint64_t answer = kinds.answers[slot].load(std::memory_order_relaxed);
        if (!fits || (answer & ~placeBits) != tag) continue;
        const uint64_t place = answer & placeBits;
        return place ? components_[place - 1] : nullptr;
    }
    const auto found =
        std::ranges::find_if(components_, [&](Component* component) { return passes(*component, test); });
    const uint64_t place = found == components_.end() ? 0 : uint64_t(found - components_.begin()) + 1;
    if (fits) {
        // Into a free place of the two, else over the first.
        const bool firstTaken = kinds.answers[first].load(std::memory_order_relaxed) != 0;
        const bool secondFree = kinds.answers[first ^ 1].load(std::memory_order_relaxed) == 0;
        kinds.answers[firstTaken && secondFree ? first ^ 1 : first].store(tag | place, std::memory_order_relaxed);
    }
    return found == components_.end() ? nullptr : *found;
}

Component* Node::search(Reach reach, Inactive inactive, Test test, std::vector<Component*>* all) const {
    if (!all) {
        if (Component* own = firstOwn(test)) return own;
    } else {
        for (Component* component : components_) {
            if (passes(*component, test)) all->push_back(component);
        }
    }
    const auto counts = [&](const Node* node) { return node->active_ || inactive == Inactive::Include; };
    if (reach == Reach::Down) {
        for (const Node* child : children_) {
            if (Component* found = counts(child) ? child->search(reach, inactive, test, all) : nullptr) return found;
        }
    } else if (reach == Reach::Up) {
        for (const Node* above = parent_; above; above = above->parent_) {
            if (Component* found = counts(above) ? above->search(Reach::Self, inactive, test, all) : nullptr)
                return found;
        }
    }
    return nullptr;
}

void Node::adopt(Component* component) {
    if (isDestroyed()) {
        delete component;
        fail("cannot add a component to " + path() + ", which is destroyed");
    }
    component->node_ = this;
    components_.push_back(component);
    kinds_ = nullptr;
    LifeCycle::noteLineageChange();
    guarded(component, [&] { component->onAttach(); });
    LifeCycle::refresh(*component);
}

void Node::send(StringView operation, const Value& argument) {
    if (!trySend(operation, argument)) logError("{0} has no receiver for the message {1}", path(), operation);
}

bool Node::trySend(StringView name, const Value& argument) {
    if (!activeInHierarchy_) return false;
    bool isReceived = false;
    for (Component* component : std::vector(components_)) {
        const Operation* operation = component->isDestroyed() ? nullptr : typeOf(*component)->operation(name);
        if (!operation || operation->parameters.size() > (argument.isNull() ? 0 : 1)) continue;
        isReceived = true;
        guarded(component, [&] { operation->call(*component, {&argument, 1}); });
    }
    return isReceived;
}

void Node::destroy() { LifeCycle::destroyLater(*this, 0); }
void Node::destroyAfter(float seconds) { LifeCycle::destroyLater(*this, Time::preciseNow() + seconds - 1e-5); }
void Node::destroyNow() { LifeCycle::destroyNow(*this); }

void Node::keepAcrossScenes() {
    if (!isDestroyed() && !isTemplate()) root()->scene_ = World::keptScene;
}

bool Node::isKept() const { return World::sceneOf(*this) == World::keptScene; }
bool Node::isTemplate() const { return World::sceneOf(*this) == World::templateScene; }

}  // namespace vq
