/*
 * Names the steps that changeState and isInState go by in the thermometer lesson, and gives its
 * code one short call for a numbered narration with a follow-up.
 */
#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e100001093 {

using namespace state_lesson;

enum class ContentStates {
    INTRO,
    MARKER,
    START_ALCOHOL,
    ALCOHOL_SETUP,
    ALCOHOL_METHOD_USE,
    ALCOHOL_THERMOMETRY,
    ALCOHOL_PROBLEM,
    BEAKER_PROBLEM,
};

class Main : public MainOf<ContentStates> {
    VQ_EXPOSE(Main)
};

/// Plays the lesson's narration of that number.
inline void tell(int number, Callback<> then = {}) {
    narrate("Sound_NA_Des_Alcohol_Temperature" + toText(number), then);
}

}  // namespace vq::app::e100001093
