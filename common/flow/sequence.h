#pragma once

#include "engine/engine.h"

namespace vq::app {

/// The one sequence that a story runs at a time: starting one stops the one before.
class SequenceSlot {
public:
    void start(Component& runner, Routine sequence) {
        current_.stop();
        current_ = runner.run(std::move(sequence));
    }
    void stop() {
        current_.stop();
        current_ = {};
    }
    bool isRunning() const { return current_.isRunning(); }
    RoutineHandle handle() const { return current_; }

private:
    RoutineHandle current_;
};

/// The text with each two-character sequence backslash-n of scene data turned into a line break.
String newLineReplace(const String& InText);

}  // namespace vq::app
