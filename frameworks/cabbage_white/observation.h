#pragma once

#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::cabbage_white {

/// Whether the pointer went down on any collider in this frame.
bool isModelTapped();

/// Waits half the video's length; like every wait of the scene, it ends with the phase.
Task<> watchFirstHalf(Ref<phase_scene::PelzoScene> scene, Ref<VideoPlayer> player);

/// The closing movie in its window; the end button shows once half of it has played.
template <class Phase>
class MoviePhase : public Phase {
public:
    Ref<Node> WindowMovie, ButtonEnd;
    Ref<VideoPlayer> Movies;

    Task<> Activate() override {
        co_await Phase::Activate();
        hide(ButtonEnd);
        show(WindowMovie);
    }

    Task<> UpdateAsync() override {
        co_await watchFirstHalf(this->Scene, Movies);
        show(ButtonEnd);
    }

    Task<> Deactivate() override {
        hide(WindowMovie, ButtonEnd);
        co_await Phase::Deactivate();
    }
};

}  // namespace vq::app::cabbage_white
