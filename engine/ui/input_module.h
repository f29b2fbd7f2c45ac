#pragma once

#include <map>

#include "engine/ui/pointer_event.h"
#include "engine/ui/pointer_sample.h"

namespace vq {

class EventSystem;

/// Turns some kind of input into pointer events. It sits on the event system's node.
class InputModule : public Component {
public:
    /// Once a frame, while it is the current module.
    virtual void process() = 0;
    /// Once a frame, for every enabled module.
    virtual void updateModule() {}
    /// The first module that says yes becomes the current one.
    virtual bool shouldActivate() { return isLive(); }
    virtual void activate() {}
    virtual void deactivate() {}
    virtual bool isPointerOverUi(int) { return false; }

    /// Its node's, or else the current one.
    Ref<EventSystem> eventSystem();
    /// Sends the exits and enters that take the pointer to `target`, which may be empty.
    static void moveTo(PointerEvent& event, Ref<Node> target);
};

/// Keeps a record for each finger and mouse button, and offers the usual steps to its subclasses.
class PointerInputModule : public InputModule {
public:
    /// The mouse's id also answers for any finger, as the first finger stands in for the mouse.
    bool isPointerOverUi(int pointerId) override;
    void deactivate() override { clearPointers(); }

protected:
    /// The pointer's record, with position, delta and hit brought up to date.
    PointerEvent& track(const PointerSample& sample);
    void press(PointerEvent& event);
    void move(PointerEvent& event) { moveTo(event, event.hit.node); }
    void drag(PointerEvent& event);
    void release(PointerEvent& event);
    /// Ends a press without a click or a drop, and leaves what it is over.
    void cancel(PointerEvent& event);
    void updateSelected();
    /// Cancels every pointer and clears the selection.
    void clearPointers();

    std::map<int, PointerEvent> pointers_;  // never erased from, so handlers may keep a record during their call
};

/// Touch and mouse. An event system without any module is given one.
class TouchInputModule : public PointerInputModule {
public:
    void process() override;

private:
    VQ_EXPOSE(TouchInputModule)
};

}  // namespace vq
