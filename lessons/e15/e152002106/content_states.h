#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e152002106 {

using namespace state_lesson;

enum class ContentStates { INTRO, MARKER, P08, P10, P11, P12, P13, P14, P15 };

class Main : public MainOf<ContentStates> {
    VQ_EXPOSE(Main)
};

/// Wraps what a step leaves for later so that it is dropped once the step is left.
inline Callback<> whileHere(Callback<> then) { return whileInState<ContentStates>(then); }

}  // namespace vq::app::e152002106
