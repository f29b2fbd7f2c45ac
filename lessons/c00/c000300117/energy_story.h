#pragma once

#include "engine/engine.h"
#include "frameworks/event_graph/objects/groups.h"
#include "frameworks/job_activities/graph.h"

/// What the plants show: the points to visit, and the town's people as the lights come on.
namespace vq::app::c000300117 {

using event_graph::GameEvent;

/// Shows every point not yet visited at once, with no arrow to lead.
class InteractivePointGroup : public event_graph::InteractivePointGroup {
private:
    void wake() override { useStepByStep = false; }

    VQ_EXPOSE(InteractivePointGroup)
};

/// Fades a first set of pictures out and a second set in, over `changeTime` seconds.
class PeoplePictureSequence : public Component {
public:
    List<Ref<Renderer>> target1;
    Ref<Renderer> target2_1, target2_2, target3_1, target3_2;
    float changeTime = 1;  ///< seconds
    bool isLerpStart = false;
    bool isComplete = false;
    Ref<GameEvent> callBackComplete;

    void StartLerp() { isLerpStart = true; }
    float elapsed() const { return _elapsedTime; }

private:
    void wake() override;
    void update() override;
    void paint(float fraction);

    List<Shared<Material>> target1Mat;
    Shared<Material> target2_1Mat, target2_2Mat, target3_1Mat, target3_2Mat;
    float _elapsedTime = 0;

    VQ_EXPOSE(PeoplePictureSequence, target1, target2_1, target2_2, target3_1, target3_2, changeTime, isLerpStart,
              isComplete, callBackComplete, StartLerp)
};

}  // namespace vq::app::c000300117
