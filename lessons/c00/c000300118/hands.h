#pragma once

#include "frameworks/event_graph/hands/grab.h"
#include "frameworks/event_graph/hands/levers.h"

namespace vq::app::c000300118 {

/// A wait of the hand whose end leaves `isTriggerPlaying` as it was, until the next start sets both flags again.
template <class Wait>
class KeepsWaitAtEnd : public Wait {
public:
    void OnTriggerEnd(GameEvent& gameEvent) override {
        const bool isWaiting = this->isTriggerPlaying;
        Wait::OnTriggerEnd(gameEvent);
        this->isTriggerPlaying = isWaiting;
    }
};

class Trigger_WaitMoveGrabObject : public KeepsWaitAtEnd<event_graph::Trigger_WaitMoveGrabObject> {
    VQ_EXPOSE(Trigger_WaitMoveGrabObject)
};

class Trigger_WaitMoveGrabRigidbody : public KeepsWaitAtEnd<event_graph::Trigger_WaitMoveGrabRigidbody> {
    VQ_EXPOSE(Trigger_WaitMoveGrabRigidbody)
};

class Trigger_WaitMoveLever : public KeepsWaitAtEnd<event_graph::Trigger_WaitMoveLever> {
    VQ_EXPOSE(Trigger_WaitMoveLever)
};

class Trigger_WaitRotateLever : public KeepsWaitAtEnd<event_graph::Trigger_WaitRotateLever> {
    VQ_EXPOSE(Trigger_WaitRotateLever)
};

}  // namespace vq::app::c000300118
