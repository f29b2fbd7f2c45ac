#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e100001094 {

using namespace state_lesson;

enum class ContentStates { INTRO, MARKER, HOWTOUSE, MIXCOLOR, EXIT };

class Main : public MainOf<ContentStates> {
    void update() override {
        if (Input::keyDown(Key::Space)) changeState(ContentStates::MIXCOLOR);
    }

    VQ_EXPOSE(Main)
};

/// Plays the lesson's narration of that number, such as "3_1".
inline void tell(const String& number, Callback<> then = {}) { narrate("Sound_NA_Des_Spuit" + number, then); }

}  // namespace vq::app::e100001094
