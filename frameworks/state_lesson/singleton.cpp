/*
 * Searches inactive components too, and returns null when none that passes the test is in reach.
 */
#include "frameworks/state_lesson/singleton.h"

namespace vq::app::state_lesson {

Component* findInLesson(bool (*test)(const Object&)) {
    for (Component* found : detail::findEverywhere(test, Inactive::Include, false)) {
        if (singleton::isInReach(*found)) return found;
    }
    return nullptr;
}

}  // namespace vq::app::state_lesson
