/*
 * Drives each frame through a fixed order of stages, and builds, activates and destroys the roots
 * that make up scenes. A scene is no object here, only a number on each root, so finding or
 * destroying one means filtering the root list. A full change destroys in rounds, runs the
 * SceneChange hooks and only then frees memory; shutting down takes the same path after the quit
 * steps.
 */
#include "engine/scene/world.h"

#include <unordered_set>

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/frame_hook.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/search.h"

namespace vq {
namespace {

using NodeSet = std::unordered_set<const Node*>;

int activeSceneNumber = 0;

void keepTemplatesOf(const Node& node, NodeSet& kept);

void keepTemplatesIn(const Value& value, NodeSet& kept) {
    for (const Value& item : value) keepTemplatesIn(item, kept);
    if (value.kind() != Value::Kind::Reference) return;
    const Ref<Component> component = value.asReference().as<Component>();
    const Ref<Node> node = component ? &component->node() : value.asReference().as<Node>();
    // The root goes into the set before its own fields are read, so templates that name each other
    // do not recurse for ever. A reference to any part of a template keeps its whole root.
    if (node && node->isTemplate() && kept.insert(node->root().pointer()).second) keepTemplatesOf(*node->root(), kept);
}

void keepTemplatesOf(const Node& node, NodeSet& kept) {
    for (const Ref<Component> component : node.getAllInChildren<Component>(Inactive::Include)) {
        for (const Field* field : typeOf(*component)->fields()) {
            // A field with a getter is passed over, so a template named only there is not kept.
            if (!field->getter) keepTemplatesIn(field->read(*component), kept);
        }
    }
}

/// Again and again, since a last step may make new objects.
template <class Test>
void destroyRoots(const Test& isDoomed) {
    // Bounds the rounds when every last step makes another root; whatever is left after the tenth
    // stays.
    constexpr int mostRounds = 10;
    for (int round = 0; round < mostRounds; ++round) {
        std::vector<Node*> doomed;
        // Copied out first, since destroying roots changes the list that `rootPointers` refers to.
        std::ranges::copy_if(World::rootPointers(), std::back_inserter(doomed), isDoomed);
        if (doomed.empty()) return;
        LifeCycle::destroyNow(doomed);
    }
}

void releaseMemory() {
    LifeCycle::forgetDestroyed();
    detail::Lifetime::releaseRetired();
}

}  // namespace

void World::runFrame(double seconds) {
    detail::Clock::beginFrame(seconds);
    // Load hooks come before `startPending`, so components of a scene brought in here can start
    // within this same frame.
    FrameHook::runAll(Stage::Load);
    FrameHook::runAll(Stage::Input);
    InputFeed::beginFrame();
    LifeCycle::startPending();
    // The clock decides how many steps a frame holds, so physics code must not count on exactly
    // one.
    while (detail::Clock::beginPhysicsStep()) {
        LifeCycle::runStep(LifeCycle::PhysicsStep);
        FrameHook::runAll(Stage::Physics);
        Routines::resumeAfterPhysics();
        InputFeed::endPhysicsStep();
        detail::Clock::endPhysicsStep();
    }
    FrameHook::runAll(Stage::Pointer);
    LifeCycle::runStep(LifeCycle::Update);
    LifeCycle::runDelayedCalls();
    Routines::resumeAfterUpdate();
    // A second time, for components made since the first: they start before this frame's
    // LateUpdate.
    LifeCycle::startPending();
    FrameHook::runAll(Stage::Animation);
    LifeCycle::runStep(LifeCycle::LateUpdate);
    FrameHook::runAll(Stage::Layout);
    FrameHook::runAll(Stage::Draw);
    Routines::resumeAtEndOfFrame();
    // After drawing and the end-of-frame routines, so what is due to go is still there for both;
    // FrameEnd hooks run once it is gone.
    LifeCycle::destroyDue();
    FrameHook::runAll(Stage::FrameEnd);
}

void World::shutDown() {
    Application::setQuitState(true, true);
    for (const Ref<Component> component : findComponents<Component>(Inactive::Include)) {
        // The handle is asked again because an earlier `onQuit` may have destroyed this component.
        // One that never woke gets no quit step.
        if (component && component->isAwake_) guarded(component.pointer(), [&] { component->onQuit(); });
    }
    destroyRoots([](const Node*) { return true; });
    FrameHook::runAll(Stage::SceneChange);
    releaseMemory();
    FrameHook::runAll(Stage::Shutdown);
    // Last, so that writes begun by quit steps or hooks are finished too.
    Files::finishWrites();
}

Node& World::createDormant(StringView name, int scene) {
    Node& node = *Node::create(name);
    node.scene_ = scene;
    node.isDormant_ = true;
    node.activeInHierarchy_ = false;
    return node;
}

Component& World::addComponent(Node& node, const TypeInfo& type) {
    // Checked before anything is created, since the cast below does not check.
    if (!type.isA(typeid(Component))) fail(type.fullName() + " is no component");
    auto* component = static_cast<Component*>(type.create());
    node.adopt(component);
    return *component;
}

void World::activate(const List<Ref<Node>>& roots) {
    std::vector<Node*> tops;
    for (const Ref<Node> root : roots) {
        if (!root) continue;
        // Every root loses its dormant mark before the one refresh, so a component that wakes
        // under the first root already finds the others released. Empty handles are skipped.
        root->isDormant_ = false;
        tops.push_back(root.pointer());
    }
    LifeCycle::refresh(tops);
}

void World::clear() {
    NodeSet keptTemplates;
    // Gathered before anything is destroyed, starting from kept roots alone: a template named only
    // by a scene's object goes with that scene.
    for (const Ref<Node> root : rootsOf(keptScene)) keepTemplatesOf(*root, keptTemplates);
    destroyRoots([&](const Node* root) { return !root->isKept() && !keptTemplates.contains(root); });
    FrameHook::runAll(Stage::SceneChange);
    releaseMemory();
    detail::Clock::noteSceneLoad();
}

void World::destroyScene(int scene) {
    destroyRoots([&](const Node* root) { return root->scene_ == scene; });
}

int World::activeScene() { return activeSceneNumber; }
void World::setActiveScene(int scene) { activeSceneNumber = scene; }
// Only the root's number counts; a child's own `scene_` is ignored, which is why moving a root
// carries its whole subtree along.
int World::sceneOf(const Node& node) { return node.parent_ ? sceneOf(*node.parent_) : node.scene_; }

void World::moveToScene(Node& root, int scene) {
    root.scene_ = scene;
    LifeCycle::refresh(root);
}

List<Ref<Node>> World::rootsOf(int scene) {
    List<Ref<Node>> roots;
    for (Node* root : rootPointers()) {
        if (root->scene_ == scene) roots.add(root);
    }
    return roots;
}

const std::vector<Node*>& World::rootPointers() { return LifeCycle::roots(); }

}  // namespace vq
