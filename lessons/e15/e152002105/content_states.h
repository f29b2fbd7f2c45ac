#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e152002105 {

using namespace state_lesson;

enum class ContentStates { INTRO, MARKER, GAME_INTRO, STEP1, STEP2, ANIM, GAMA, RESULT };

class Main : public MainOf<ContentStates> {
    VQ_EXPOSE(Main)
};

/// Wraps what a state leaves for later so that it is dropped once the state is left.
inline Callback<> whileHere(Callback<> then) { return whileInState<ContentStates>(then); }

}  // namespace vq::app::e152002105
