#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e141001083 {

using namespace state_lesson;

/// Two states a fruit, in the order of `Models::FRUIT_IDX`: the cut, then the seed's observation.
enum class ContentStates {
    INTRO,
    MARKER,
    MENU,
    MISSION_APPLE,
    MISSION_APPLE_GAME,
    MISSION_PLUM,
    MISSION_PLUM_GAME,
    MISSION_PEAR,
    MISSION_PEAR_GAME,
    MISSION_WATERMELON,
    MISSION_WATERMELON_GAME,
    MISSION_PEACH,
    MISSION_PEACH_GAME,
    MISSION_AVOKADO,
    MISSION_AVOKADO_GAME,
};

class Main : public MainOf<ContentStates> {
    VQ_EXPOSE(Main)
};

}  // namespace vq::app::e141001083
