/*
 * Keeps a name, a clock and a queue for each track, and drives the `Animator` from track 0.
 * `begin` is the one way an entry starts, whether at once or from the queue in `update`.
 */
#include "engine/motion/skeleton_animation.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace vq {

void SkeletonAnimation::wake() { animator = node().get<Animator>(); }

SkeletonAnimation::Track& SkeletonAnimation::track(int index) {
    while (tracks.size() <= index) tracks.add({});
    return tracks[index];
}

void SkeletonAnimation::clearTracks() {
    tracks.clear();
    if (animator) animator->speed = 0;
}

void SkeletonAnimation::setAnimation(int index, const String& name, bool loop) {
    track(index).queue.clear();
    begin(index, {name, loop, 0});
}

void SkeletonAnimation::addAnimation(int index, const String& name, bool loop, float delay) {
    Track& queued = track(index);
    // An idle track starts the entry at once and ignores its delay.
    if (queued.playing.name.empty() && queued.queue.empty()) return begin(index, {name, loop, 0});
    queued.queue.add({name, loop, delay});
}

void SkeletonAnimation::begin(int index, const Entry& entry) {
    Track& playing = track(index);
    // Recorded before the state is looked up, so `current` gives the name even if the animator
    // lacks it.
    playing.playing = entry;
    playing.elapsed = 0;
    if (index != 0 || !animator) return;
    if (!animator->hasState(entry.name)) return logError("{0} has no animation {1}", describe(), entry.name);
    // Also sets the animator going again after a finished animation or `clearTracks` stopped it.
    animator->speed = timeScale;
    animator->playAt(entry.name, 0);
}

String SkeletonAnimation::current(int index) const {
    return index < tracks.size() ? tracks[index].playing.name : String();
}

bool SkeletonAnimation::isLooping(int index) const { return index < tracks.size() && tracks[index].playing.loop; }

void SkeletonAnimation::update() {
    for (int index = 0; index < tracks.size(); ++index) {
        Track& playing = tracks[index];
        if (playing.playing.name.empty()) continue;
        playing.elapsed += Time::delta() * timeScale;
        // Checked before the end of the clip, so a queued entry also takes over from a looped one.
        if (!playing.queue.empty() && playing.elapsed >= playing.queue.first().delay) {
            // Copied, as the entry leaves the queue before it begins.
            const Entry next = playing.queue.first();
            playing.queue.removeAt(0);
            begin(index, next);
            continue;
        }
        if (index != 0 || !animator) continue;
        const float length = animator->clipLength(playing.playing.name);
        // Without a length there is no end to restart or stop at.
        if (length <= 0 || playing.elapsed < length) continue;
        if (playing.playing.loop) {
            playing.elapsed = 0;
            animator->playAt(playing.playing.name, 0);
        } else {
            animator->speed = 0;  // the last pose stays
        }
    }
}

}  // namespace vq
