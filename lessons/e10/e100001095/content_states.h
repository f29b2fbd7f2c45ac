/*
 * Names the stages of the sun altitude lesson and supplies its entry point, which runs the
 * framework's wake before it sets the shadow distance.
 */
#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e100001095 {

using namespace state_lesson;

enum class ContentStates { INTRO, MARKER, MISSION_MOVE, MISSION_ROTATE, MISSION_USE, MISSION_QUIZ, MISSION_RESULT };

using State = state_machine::Quorra::StateBase<ContentStates>;

class Main : public MainOf<ContentStates> {
    void wake() override {
        MainOf::wake();
        Quality::shadowDistance = 5000;
    }

    VQ_EXPOSE(Main)
};

}  // namespace vq::app::e100001095
