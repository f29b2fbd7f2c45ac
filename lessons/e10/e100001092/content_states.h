/*
 * Gives the lesson's three states to the state_lesson framework, as the type its Main is built on.
 */
#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e100001092 {

using namespace state_lesson;

enum class ContentStates { INTRO, MARKER, MISSION_SPRING_SCALE };

class Main : public MainOf<ContentStates> {
    VQ_EXPOSE(Main)
};

}  // namespace vq::app::e100001092
