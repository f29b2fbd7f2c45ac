#include "engine/scene/life_cycle.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace vq {
namespace {

struct Doomed {
    Ref<Object> target;
    double due;
};

/// A place on a step's list: the component, and in the pointer's low bits what the walk does when it comes by.
class Listed {
public:
    enum Action : uintptr_t { Runs, Waits, Leaves };

    Listed(Component* component, Action action) : bits_(reinterpret_cast<uintptr_t>(component) | action) {}
    Component* component() const { return reinterpret_cast<Component*>(bits_ & ~uintptr_t{3}); }
    Action action() const { return static_cast<Action>(bits_ & 3); }

private:
    uintptr_t bits_;
};

uint64_t structureChanges = 1, lineageChanges = 1;
std::vector<Component*> pendingStarts;
std::vector<Listed> stepLists[3];
/// Where each listed component stands on each list, by its handle's slot: kept up to date whenever one moves, so the
/// walk reads the list alone and components stay as small as they were.
std::vector<uint32_t> places[3];

uint32_t& placeOf(const Component& component, LifeCycle::Step step) {
    const uint32_t slot = detail::Lifetime::handleOf(&component).index;
    std::vector<uint32_t>& table = places[step];
    if (slot >= table.size()) table.resize(std::max<size_t>(slot + 1, table.size() * 2));
    return table[slot];
}

void renumber(LifeCycle::Step step, size_t from) {
    std::vector<Listed>& list = stepLists[step];
    for (size_t index = from; index < list.size(); ++index) placeOf(*list[index].component(), step) = index;
}

/// The steps whose lists are being walked, by bit, and the storage that each outgrew meanwhile. That storage stays
/// until the walk ends, with every entry leaving, so the walk reads on where it began and turns to the moving walk at
/// the next entry, rather than asking after each call whether its list moved.
uint8_t walkedSteps = 0;
std::vector<std::vector<Listed>> outgrown[3];

void join(Component& component, LifeCycle::Step step) {
    std::vector<Listed>& list = stepLists[step];
    if (walkedSteps & 1 << step && list.size() == list.capacity()) {
        std::vector<Listed> larger;
        larger.reserve(std::max<size_t>(16, list.capacity() * 2));
        larger.assign(list.begin(), list.end());
        for (Listed& listed : list) listed = {listed.component(), Listed::Leaves};
        outgrown[step].push_back(std::exchange(list, std::move(larger)));
    }
    placeOf(component, step) = list.size();
    list.push_back({&component, Listed::Leaves});
}

std::vector<Doomed> doomed;

/// Counts the enable steps that run inside one another. Once they are too many, no more begin until all have ended:
/// steps that each start two would otherwise never finish.
struct NestedEnable {
    static constexpr int deepest = 200;
    static inline int depth = 0;
    static inline bool isRunaway = false;

    NestedEnable() {
        isRunaway = depth > 0 && (isRunaway || depth == deepest);
        if (isRunaway) fail("components switch one another on without end");
        ++depth;
    }
    ~NestedEnable() { --depth; }
};

}  // namespace

std::vector<Node*>& LifeCycle::roots() {
    static auto* nodes = new std::vector<Node*>;
    return *nodes;
}

void LifeCycle::noteStructureChange() { ++structureChanges; }
uint64_t World::structureVersion() { return structureChanges; }

void LifeCycle::noteLineageChange() {
    ++lineageChanges;
    noteStructureChange();
}

uint64_t World::lineageVersion() { return lineageChanges; }

void LifeCycle::updateFlags(Node& node, std::vector<Component*>& affected) {
    const bool isPlaced =
        node.parent_ ? node.parent_->activeInHierarchy_ : !node.isDormant_ && node.scene_ != World::templateScene;
    const bool isActive = isPlaced && node.active_ && !node.isEnding_;
    if (isActive == node.activeInHierarchy_) return;
    node.activeInHierarchy_ = isActive;
    for (Component* component : node.components_) {
        if (!isActive) component->stopAllRoutines();
        affected.push_back(component);
    }
    for (Node* child : node.children_) updateFlags(*child, affected);
}

void LifeCycle::refresh(std::span<Node* const> tops) {
    noteStructureChange();
    std::vector<Component*> affected;
    for (Node* top : tops) updateFlags(*top, affected);
    for (Component* component : affected) refresh(*component);
}

void LifeCycle::refresh(Node& top) { refresh(std::array{&top}); }

// Each step may switch the component or its node again, so every test reads the present state.
void LifeCycle::refresh(Component& component) {
    const auto isPresent = [&] { return component.node_->activeInHierarchy_ && !component.isEnding_; };
    if (isPresent() && !component.isAwake_) {
        component.isAwake_ = true;
        guarded(&component, [&] { component.wake(); });
    }
    const bool shouldLive = isPresent() && component.enabled_;
    if (shouldLive == component.isLive_) return;
    component.isLive_ = shouldLive;
    noteStructureChange();
    if (!shouldLive) {
        restate(component);
        guarded(&component, [&] { component.onDisable(); });
        return;
    }
    if (!component.isStarted_) pendingStarts.push_back(&component);
    for (const Step step : {PhysicsStep, Update, LateUpdate}) {
        if (!(component.wantedSteps_ & ~component.listedSteps_ & 1 << step)) continue;
        join(component, step);
    }
    component.listedSteps_ |= component.wantedSteps_;
    restate(component);
    guarded(&component, [&] {
        const NestedEnable nested;
        component.onEnable();
    });
}

void LifeCycle::notifyChildrenChanged(Node* parent) {
    noteStructureChange();
    if (!parent || parent->isEnding_) return;
    for (Component* component : std::vector(parent->components_)) {
        guarded(component, [&] { component->onChildrenChanged(); });
    }
}

// A live component that has not started yet keeps its place and is passed by; one that is off or no longer needs the
// step leaves at the walk's next round.
void LifeCycle::restate(Component& component) {
    for (const Step step : {PhysicsStep, Update, LateUpdate}) {
        if (!(component.listedSteps_ & 1 << step)) continue;
        const Listed::Action action = !component.isLive_ || !(component.wantedSteps_ & 1 << step) ? Listed::Leaves
                                      : component.isStarted_                                      ? Listed::Runs
                                                                                                  : Listed::Waits;
        stepLists[step][placeOf(component, step)] = {&component, action};
    }
}

void LifeCycle::startPending() {
    for (size_t index = 0; index < pendingStarts.size(); ++index) {
        Component& component = *pendingStarts[index];
        if (!component.isLive_ || component.isStarted_) continue;
        component.isStarted_ = true;
        restate(component);
        guarded(&component, [&] { component.start(); });
    }
    pendingStarts.clear();
}

// Components that no longer need the step drop out on the way; those that join meanwhile wait for the next round. Until
// the first one drops out, no entry moves, so the walk only reads the list and calls.
template <LifeCycle::Step step, void (Component::*method)()>
void LifeCycle::runList() {
    constexpr uint8_t bit = 1 << step;
    std::vector<Listed>& list = stepLists[step];
    const size_t count = list.size();
    const Listed* const entries = list.data();
    // A frame run inside one of its calls leaves the outgrown storage to this walk.
    const bool isOutermost = !(walkedSteps & bit);
    walkedSteps |= bit;
    size_t index = 0;
    [[clang::code_align(64)]] for (; index < count; ++index) {
        const Listed listed = entries[index];
        if (listed.action() != Listed::Runs) [[unlikely]]
            break;
        Component* component = listed.component();
        guarded(component, [&] { (component->*method)(); });
    }
    size_t kept = index;
    for (; index < count; ++index) {
        const Listed listed = list[index];
        Component* component = listed.component();
        if (listed.action() == Listed::Leaves) {
            component->listedSteps_ &= ~bit;
            continue;
        }
        if (kept != index) {
            list[kept] = listed;
            placeOf(*component, step) = kept;
        }
        ++kept;
        if (listed.action() == Listed::Runs) guarded(component, [&] { (component->*method)(); });
    }
    if (isOutermost) {
        walkedSteps &= ~bit;
        outgrown[step].clear();
    }
    if (kept == count) return;
    list.erase(list.begin() + kept, list.begin() + count);
    renumber(step, kept);
}

void LifeCycle::runStep(Step step) {
    startPending();
    switch (step) {
        case PhysicsStep: return runList<PhysicsStep, &Component::physicsStep>();
        case Update: return runList<Update, &Component::update>();
        case LateUpdate: return runList<LateUpdate, &Component::lateUpdate>();
    }
}

void LifeCycle::destroyLater(Object& target, double due) { doomed.push_back({&target, due}); }

void LifeCycle::destroyDue() {
    for (size_t index = 0; index < doomed.size(); ++index) {
        const Doomed entry = doomed[index];
        if (entry.due > Time::preciseNow()) continue;
        if (const Ref<Node> node = entry.target.as<Node>()) destroyNow(*node);
        if (const Ref<Component> component = entry.target.as<Component>()) destroyNow(*component);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

void LifeCycle::markEnding(Node& node, std::vector<Node*>& subtree) {
    if (node.isEnding_) return;  // an outer call is ending that part
    node.isEnding_ = true;
    subtree.push_back(&node);
    for (Node* child : node.children_) markEnding(*child, subtree);
}

void LifeCycle::end(Component& component) {
    if (component.isEnding_) return;
    component.isEnding_ = true;
    refresh(component);
    if (component.isAwake_) guarded(&component, [&] { component.onDestroy(); });
    component.stopAllRoutines();
}

void LifeCycle::destroyNow(std::span<Node* const> tops) {
    std::vector<Node*> nodes;
    for (Node* top : tops) markEnding(*top, nodes);
    refresh(tops);
    // All of them still answer their handles while any has its last steps.
    for (Node* node : nodes) {
        for (Component* component : std::vector(node->components_)) end(*component);
    }
    for (Node* node : nodes) {
        while (!node->components_.empty()) remove(*node->components_.back());
    }
    std::vector<Node*> bereft;
    for (Node* node : nodes) {
        detail::Lifetime::retire(node);
        if (node->parent_ && !node->parent_->isEnding_) bereft.push_back(node->parent_);
    }
    for (Node* node : nodes) {
        std::erase(node->parent_ ? node->parent_->children_ : roots(), node);
        for (Node* child : node->children_) child->parent_ = nullptr;
        node->children_.clear();
        node->parent_ = nullptr;
    }
    noteLineageChange();
    for (Node* parent : bereft) notifyChildrenChanged(parent);
}

void LifeCycle::destroyNow(Node& node) { destroyNow(std::array{&node}); }

void LifeCycle::destroyNow(Component& component) {
    if (component.isEnding_) return;
    end(component);
    remove(component);
}

void LifeCycle::remove(Component& component) {
    if (std::erase(component.node_->components_, &component) == 0) return;
    component.node_->kinds_ = nullptr;
    // Before its last call, so that any search made there no longer finds it.
    noteLineageChange();
    component.isEnding_ = true;
    guarded(&component, [&] { component.onDetach(); });
    detail::Lifetime::retire(&component);
}

void LifeCycle::forgetDestroyed() {
    const auto isDestroyed = [](const Component* component) { return component->isDestroyed(); };
    std::erase_if(pendingStarts, isDestroyed);
    for (const Step step : {PhysicsStep, Update, LateUpdate}) {
        std::erase_if(stepLists[step], [&](const Listed listed) { return isDestroyed(listed.component()); });
        renumber(step, 0);
    }
}

}  // namespace vq
