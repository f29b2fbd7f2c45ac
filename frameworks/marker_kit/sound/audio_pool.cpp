/*
 * Shares a few audio sources among many sounds in turn; the caller keeps the position `next`
 * between calls.
 */
#include "frameworks/marker_kit/sound/audio_pool.h"

namespace vq::app::marker_kit {

namespace {

// An empty entry does not count as free, so the search passes over it.
bool isFree(const Ref<AudioSource>& source) { return source && !source->isPlaying(); }

}  // namespace

int playInPool(const AudioSources& pool, int& next, Shared<AudioClip> clip) {
    const int n = pool.size();
    if (!clip || n == 0) return -1;
    // The caller's position may no longer fit the pool.
    if (next < 0 || next >= n) next = 0;
    int chosen = -1;
    // With 3 sources and `next` at 1, this tries 1 and 2, and the second loop tries 0.
    for (int i = next; chosen < 0 && i < n; ++i) {
        if (isFree(pool[i])) chosen = i;
    }
    for (int i = 0; chosen < 0 && i < next; ++i) {
        if (isFree(pool[i])) chosen = i;
    }
    if (chosen < 0) chosen = next;
    next = chosen + 1 == n ? 0 : chosen + 1;
    const Ref<AudioSource>& source = pool[chosen];
    if (!source) return -1;
    source->stop();
    source->setClip(clip);
    source->play();
    return chosen;
}

void stopPool(const AudioSources& pool, int& next) {
    for (const Ref<AudioSource>& source : pool) {
        if (source) source->stop();
    }
    next = 0;
}

}  // namespace vq::app::marker_kit
