#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e152002107 {

using namespace state_lesson;

enum class ContentStates { INTRO, MARKER, HANYANG };

/// Space starts the map at once, through a machine of its own.
class Main : public MainOf<ContentStates> {
    void update() override {
        if (!Input::keyDown(Key::Space)) return;
        stateMachine = Machine::create(ContentStates::HANYANG);
    }

    VQ_EXPOSE(Main)
};

}  // namespace vq::app::e152002107
