#pragma once

#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace vq {

/// A 2D figure that plays its animations by name on tracks, as a skeletal 2D animation runtime would. Each animation
/// is a state of the `Animator` on the same node; track 0 drives it, further tracks only keep their names. An
/// animation that is not looped holds its last pose; a looped one starts again at its end, whatever its clip says.
class SkeletonAnimation : public Component {
public:
    float timeScale = 1;  ///< the speed of every track

    /// Ends every track and forgets what was queued.
    void clearTracks();
    /// Starts the animation on the track now.
    void setAnimation(int track, const String& name, bool loop);
    /// Starts it after the animation playing on the track has run for `delay` seconds (scaled by `timeScale`).
    void addAnimation(int track, const String& name, bool loop, float delay);
    /// What plays on the track; empty for nothing.
    String current(int track = 0) const;
    bool isLooping(int track = 0) const;

private:
    struct Entry {
        String name;
        bool loop = false;
        float delay = 0;
    };
    struct Track {
        Entry playing;
        float elapsed = 0;
        List<Entry> queue;
    };

    void wake() override;
    void update() override;
    void begin(int track, const Entry& entry);
    Track& track(int index);

    Ref<Animator> animator;
    List<Track> tracks;

    VQ_EXPOSE(SkeletonAnimation, timeScale, clearTracks, setAnimation)
};

}  // namespace vq
