#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e152002108 {

using namespace state_lesson;

enum class ContentStates {
    INTRO,
    MARKER,
    WRESTLING_START,
    WRESTLING_SHOW_IMAGE,
    WRESTLING_EXPLANATION,
    WRESTLING_PUZZIE,
    WRESTLING_REPLAY,
};

/// A, S, D and F jump to the menu, the show, the explanation and the puzzle.
class Main : public MainOf<ContentStates> {
    void update() override {
        if (Input::keyDown(Key::A)) {
            logInfo("A");
            changeState(ContentStates::WRESTLING_START);
        }
        if (Input::keyDown(Key::S)) changeState(ContentStates::WRESTLING_SHOW_IMAGE);
        if (Input::keyDown(Key::D)) changeState(ContentStates::WRESTLING_EXPLANATION);
        if (Input::keyDown(Key::F)) changeState(ContentStates::WRESTLING_PUZZIE);
    }

    VQ_EXPOSE(Main)
};

}  // namespace vq::app::e152002108
