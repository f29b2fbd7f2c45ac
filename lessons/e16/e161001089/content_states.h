#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e161001089 {

using namespace state_lesson;

enum class ContentStates {
    INTRO,
    MARKER,
    MENU,
    STEP1,
    STEP2,
    STEP3,
    CHARACTER_MENU,
    CHARACTER1,
    CHARACTER2,
    CHARACTER3
};

/// The gas that the pupil makes.
enum class Stage_Type { O2, CO2 };

class Main : public MainOf<ContentStates> {
    VQ_EXPOSE(Main)
};

/// Wraps what a state leaves for later so that it is dropped once the state is left.
inline Callback<> whileHere(Callback<> then) { return whileInState<ContentStates>(then); }

}  // namespace vq::app::e161001089
