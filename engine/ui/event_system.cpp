/*
 * Picks the event system in charge, runs its input modules once a frame and ranks what lies under
 * a pointer. The frame hook asks current for the system, and its process refreshes the module
 * list, updates each module, and lets the first that wants to be active do the frame's work.
 * raycastAll gathers the hits of all raycasters into one list and sorts them across canvases and
 * cameras. Calls into modules and raycasters go through guarded.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/frame_hook.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycast_number.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/ui_rect.h"

namespace vq {

namespace {

std::vector<Ref<EventSystem>> awakeSystems;  // the preferred one first
Ref<Node> defaultSystem;
uint64_t raycastsMade = 0, raycastUnderWay = 0;

/// Numbers a raycast while it lasts; a raycast within another has its own.
struct RaycastUnderWay {
    // If raycast 5 starts another, that one is 6, and 5 is back in force when it ends. The counter
    // itself never goes back, so the next is 7.
    uint64_t outer = std::exchange(raycastUnderWay, ++raycastsMade);
    ~RaycastUnderWay() { raycastUnderWay = outer; }
};

const FrameHook pointerEventsHook(Stage::Pointer, [] {
    if (const Ref<EventSystem> system = EventSystem::current()) system->process();
});

/// The hits of one raycaster on a canvas stay together in painting order, at the distance of the topmost.
struct RankedHit {
    PointerHit hit;
    bool overlay = false;
    float cameraOrder = 0;
    float distance = 0;
    int raycaster = 0;

    auto rank() const {
        // Smaller tuples come first, hence the minus signs where a higher value should win. Two
        // hits of one canvas at depths 3 and 7 tie up to the depth, where -7 puts the second on
        // top. The index settles what is still equal.
        return std::tuple(!overlay, -cameraOrder, -hit.sortingLayer, -hit.sortingOrder, distance, -raycaster,
                          -hit.depth, hit.index);
    }
};

void rankHitsOf(Raycaster& raycaster, int number, const List<PointerHit>& hits, std::vector<RankedHit>& ranked) {
    // Both lists grow in step, so the size of ranked marks where this raycaster's hits begin: with
    // 3 ranked and 5 found, the last two are its own. Without new hits there is no topmost one to
    // look up.
    if (ranked.size() >= size_t(hits.size())) return;
    const auto first = hits.storage().begin() + std::ptrdiff_t(ranked.size());
    const float topDistance = std::ranges::max_element(first, hits.storage().end(), {}, &PointerHit::depth)->distance;
    const Ref<Camera> camera = raycaster.eventCamera();
    const bool onCanvas = bool(raycaster.node().get<Canvas>());
    for (auto hit = first; hit != hits.storage().end(); ++hit) {
        ranked.push_back(
            {*hit, onCanvas && !camera, camera ? camera->order : 0, onCanvas ? topDistance : hit->distance, number});
    }
}

}  // namespace

Ref<EventSystem> EventSystem::current() {
    std::erase_if(awakeSystems, [](Ref<EventSystem> system) { return !system; });
    if (awakeSystems.empty()) {
        const Ref<Node> node = Node::create("EventSystem");
        node->add<EventSystem>();
        // Stored after add, because wake destroys the node that defaultSystem names and would
        // otherwise remove its own. A system that wakes later replaces this one.
        defaultSystem = node;
    }
    const auto found = std::ranges::find_if(awakeSystems, [](Ref<EventSystem> system) { return system->isLive(); });
    return found == awakeSystems.end() ? Ref<EventSystem>() : *found;
}

void EventSystem::setCurrent(Ref<EventSystem> system) {
    // A system that has not woken is not in the list, and then nothing changes.
    if (std::erase(awakeSystems, system) > 0) awakeSystems.insert(awakeSystems.begin(), system);
}

void EventSystem::wake() {
    if (const Ref<Node> standIn = std::exchange(defaultSystem, {})) {
        standIn->hide();
        standIn->destroy();
    }
    awakeSystems.push_back(this);
}

void EventSystem::onEnable() {
    if (!node().get<HandlerRaycaster>()) node().add<HandlerRaycaster>();
}

void EventSystem::onDisable() { setCurrentModule({}); }

// Zero while no raycast is running, since the numbers start at 1.
uint64_t currentRaycast() { return raycastUnderWay; }

List<PointerHit> EventSystem::raycastAll(PointerEvent& event) {
    for (Ref<Canvas> canvas : Canvas::all()) {
        // A canvas without a raycaster could not be hit at all, so it gets one before the cast.
        if (!canvas->node().get<Raycaster>()) canvas->node().add<GraphicRaycaster>();
    }
    const RaycastUnderWay numbered;
    const TouchedPoints reading(event.onScreen);
    List<PointerHit> hits;
    std::vector<RankedHit> ranked;
    int number = 0;
    for (Ref<Raycaster> raycaster : Raycaster::all()) {
        if (!raycaster) continue;
        guarded(raycaster.pointer(), [&] {
            raycaster->raycast(event, hits);
            rankHitsOf(*raycaster, number++, hits, ranked);
        });
    }
    std::ranges::sort(ranked, {}, &RankedHit::rank);
    List<PointerHit> sorted;
    for (const RankedHit& entry : ranked) {
        if (entry.hit) sorted.add(entry.hit);
    }
    return sorted;
}

List<PointerHit> EventSystem::raycastAll(Vec2 screenPoint) {
    PointerEvent event(screenPoint);
    event.onScreen = true;
    return raycastAll(event);
}

PointerHit EventSystem::raycast(PointerEvent& event) {
    const List<PointerHit> hits = raycastAll(event);
    return hits.empty() ? PointerHit() : hits[0];
}

bool EventSystem::isPointerOverUi(int pointerId) {
    // Every module is asked, since the current one may only run the others.
    return std::ranges::any_of(modules,
                               [&](Ref<InputModule> module) { return module && module->isPointerOverUi(pointerId); });
}

void EventSystem::setSelected(Ref<Node> node) {
    if (node == selected_) return;
    PointerEvent event;
    Pointer::send<DeselectHandler>(std::exchange(selected_, node), event);
    // selected_ already names the new node while the old one is told. If its handler selects yet
    // another, the two differ here and the outdated select event is not sent.
    if (selected_ == node) Pointer::send<SelectHandler>(node, event);
}

// At almost every frame the modules are the ones of the frame before, so the list is only made again when they differ,
// without a list of all of them in between.
void EventSystem::collectModules() {
    if (!node().get<InputModule>()) node().add<TouchInputModule>();
    const auto isLiveModule = [](Component* component) {
        return detail::passesClassTest(*component, &detail::isInstance<InputModule>) && component->isLive();
    };
    int count = 0;
    bool isSame = true;
    for (Component* component : node().componentPointers()) {
        if (!isLiveModule(component)) continue;
        isSame = isSame && count < modules.size() && modules[count].pointer() == component;
        ++count;
    }
    // The count catches a list that has become shorter: with A and B before and just A now, every
    // comparison matched but 1 is not 2.
    if (isSame && count == modules.size()) return;
    modules.clear();
    for (Component* component : node().componentPointers()) {
        if (isLiveModule(component)) modules.add(Ref<InputModule>(static_cast<InputModule*>(component)));
    }
}

void EventSystem::setCurrentModule(Ref<InputModule> module) {
    if (module == module_) return;
    // The old module is deactivated before the new one is activated, and module_ already names the
    // new one by then.
    if (const Ref<InputModule> old = std::exchange(module_, module)) guarded(old.pointer(), [&] { old->deactivate(); });
    if (module) guarded(module.pointer(), [&] { module->activate(); });
}

void EventSystem::process() {
    collectModules();
    // A module may change the list while it runs, so each walk goes over a copy, kept from frame to frame.
    running_ = modules;
    for (Ref<InputModule> module : running_) {
        if (module) guarded(module.pointer(), [&] { module->updateModule(); });
    }
    Ref<InputModule> chosen;
    // Copied again, as updateModule may have added or removed modules.
    running_ = modules;
    for (Ref<InputModule> module : running_) {
        if (!module || chosen) continue;
        guarded(module.pointer(), [&] {
            if (module->shouldActivate()) chosen = module;
        });
    }
    // When no module wants to be active, chosen is empty and the current one is deactivated.
    setCurrentModule(chosen);
    if (chosen) guarded(chosen.pointer(), [&] { chosen->process(); });
}

}  // namespace vq
