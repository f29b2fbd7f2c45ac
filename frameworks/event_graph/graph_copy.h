#pragma once

#include "engine/engine.h"

namespace vq::app::event_graph {

/// The ways in which a lesson's graph may depart from the framework's.
struct GraphTraits {
    bool logsIdleEvents = true;     ///< a playing event without a trigger logs its name in every frame
    bool marksNextPlaying = true;   ///< an ending event counts its next events as playing until they start
    bool startsAtOnce = false;      ///< a player starts its events in its first frame, not in the next
    bool namesMissingClip = false;  ///< an animation frame trigger names the clip that it misses
    bool hidesRootFirst = true;     ///< an event object hides its root before it executes, not after
    bool enablesAlways = false;     ///< an event object takes the gaze whenever it is enabled
    bool gazesHotOnly = false;      ///< the gaze takes objects tagged "hot" only, not those tagged "EventObject"
    /// An event that ends on a hidden object logs its name, a wait for no event logs the waiting one's name, and an
    /// animation frame trigger logs the clip it finds or misses.
    bool logsSteps = true;
    /// A trigger steps its event only from its start to its end, and the action only while that has started.
    bool checksStarted = true;
    /// A collider trigger is met by anything that enters or hits its target, even while it does not wait, and a skip
    /// ends its event without moving the colliders together.
    bool meetsAnyCollider = false;
    /// The dialog balloon shows no speaker and always its text, shows a line only by typing it, and lets the dialog
    /// end once the line is whole and its voice has finished, even with no close time.
    bool plainBalloon = false;
    bool logsDialogEnds = false;  ///< a dialog logs its event's name as it starts and as it ends

    VQ_EXPOSE(GraphTraits, logsIdleEvents, marksNextPlaying, startsAtOnce, namesMissingClip, hidesRootFirst,
              enablesAlways, gazesHotOnly, logsSteps, checksStarted, meetsAnyCollider, plainBalloon, logsDialogEnds)
};

/// Says how a lesson's graph departs from the framework's. The first scene of the lesson places one before its other
/// nodes, and it holds for the rest of the lesson.
class EventGraphCopy : public Component {
public:
    GraphTraits ways;

    /// The framework's own ways until a copy says otherwise.
    static const GraphTraits& current() { return *running; }

private:
    void wake() override { *running = ways; }

    static inline PerLesson<GraphTraits> running;

    VQ_EXPOSE(EventGraphCopy, ways)
};

}  // namespace vq::app::event_graph
