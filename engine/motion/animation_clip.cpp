/*
 * Works out a clip's duration by scanning its events, sounds, keys and `active` times for the
 * latest one, unless `length` is given.
 */
#include "engine/motion/animation_clip.h"

#include <algorithm>

#include "engine/motion/scene_text.h"

namespace vq {

float AnimationClip::duration() const {
    if (length >= 0) return length;
    float last = 0;
    const auto reach = [&](const Value& byTime) {
        // A name that is no number counts as 0 and cannot lengthen the clip.
        for (const auto& [time, what] : membersOf(byTime)) last = std::max(last, numberInText(time).value_or(0));
    };
    reach(events);
    reach(sounds);
    for (const auto& [path, values] : membersOf(keys)) reach(values);
    for (const auto& [name, times] : membersOf(active)) {
        for (const Value& time : entriesOf(times)) last = std::max(last, numberIn(time).value_or(0));
    }
    return last > 0 ? last : 1;
}

}  // namespace vq
