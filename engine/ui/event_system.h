#pragma once

#include "engine/ui/input_module.h"

namespace vq {

/// Runs the input module that sends pointer events, and keeps the selection. A scene without one gets a default.
class EventSystem : public Component {
public:
    /// Empty only while a scene keeps all of its own switched off.
    static Ref<EventSystem> current();
    static void setCurrent(Ref<EventSystem> system);

    float dragThreshold = 10;  ///< pixels

    /// The hits of all raycasters, topmost first.
    List<PointerHit> raycastAll(PointerEvent& event);
    /// Of a touch there.
    List<PointerHit> raycastAll(Vec2 screenPoint);
    /// The topmost hit; may be empty.
    PointerHit raycast(PointerEvent& event);
    /// By finger id; without one, for the mouse or any finger.
    bool isPointerOverUi(int pointerId = PointerEvent::mouseId);

    Ref<Node> selected() const { return selected_; }
    void setSelected(Ref<Node> node);

    /// The enabled modules of its node, in the order in which they are asked to become the current one.
    List<Ref<InputModule>> modules;
    void collectModules();
    Ref<InputModule> currentModule() const { return module_; }
    void setCurrentModule(Ref<InputModule> module);

    /// One frame's work; the frame calls it for the current system.
    void process();

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;

    Ref<InputModule> module_;
    Ref<Node> selected_;
    List<Ref<InputModule>> running_;  ///< the modules that one walk of `process` goes over

    VQ_EXPOSE(EventSystem, dragThreshold)
};

}  // namespace vq
