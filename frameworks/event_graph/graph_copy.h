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

    VQ_EXPOSE(GraphTraits, logsIdleEvents, marksNextPlaying, startsAtOnce, namesMissingClip, hidesRootFirst,
              enablesAlways, gazesHotOnly)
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
