#pragma once

#include "engine/engine.h"

namespace vq::app::panel_kit {

/// The base of gaze buttons. A lesson's gaze ray holds its status on, and after three seconds the action runs.
class PointClient : public Component {
public:
    Callback<> action;
    float time = 0;  // seconds of the present dwell

    bool status() const { return Status; }

    void setStatus(bool status) {
        if (status == Status) return;
        onset.rest(status ? &node() : Ref<Node>());
        time = 0;
        Status = status;
        if (status) {
            run("TimeCount", TimeCount());
        } else {
            stopRoutine("TimeCount");
        }
    }

protected:
    void start() override { setStatus(false); }

private:
    Routine TimeCount() {
        constexpr float dwellSeconds = 3;
        while (time <= dwellSeconds) {
            co_await nextPhysicsStep();
            // What appears under a still gaze waits until the gaze moves onto it.
            if (onset.rest(&node())) time += Time::delta();
        }
        setStatus(false);
        GazeOnset::chose(node());
        action();
    }

    bool Status = false;
    GazeOnset onset;

    VQ_EXPOSE(PointClient)
};

}  // namespace vq::app::panel_kit
