#pragma once

#include <memory>

#include "engine/motion/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_rules.h"

namespace vq {

class Puppet;

/// Plays one clip at a time, by name, without states: `ClipPlayer: {Open: {keys: {Lid.rotation.x: [0, 80]}}}`.
/// A clip that does not loop stops at its end and leaves its last pose. An unknown name logs a warning.
class ClipPlayer : public Component, public PackChecked {
public:
    Value clips;         ///< by name
    String defaultClip;  ///< empty: the first
    bool playOnEnable = true;
    bool once = false;  ///< even a looping clip stops at its end
    float speed = 1;
    float frameRate = 30;  ///< frames a second, for `stepFrame`

    /// An empty name is the default clip. One that is playing already goes on.
    void play(const String& name) { crossFade(name, 0); }
    void play() { play(""); }
    void crossFade(const String& name, float seconds = 0.3f);
    /// Leaves the pose; the next play begins at the start.
    void stop();
    void rewind() { setTime(0); }
    /// Writes the pose at `time` of the clip played last, or else of the default one, now.
    void sample();
    /// Stops, and shows the first pose of that clip.
    void reset();
    /// Shows the pose one frame on from where the clip stands, without playing it: a clip driven frame by frame.
    /// It stays on the last frame, unless it loops.
    void stepFrame();

    bool isPlaying(const String& name = "") const;
    /// Seconds into the current clip.
    float time() const { return static_cast<float>(time_); }
    void setTime(float seconds);
    /// Seconds; an empty name is the default clip.
    float length(const String& name = "");
    List<String> clipNames();

    /// What is wrong with its clips.
    List<String> findMistakes() override;

    void playDefault() { play(""); }
    void playClip(const String& name) { play(name); }
    VQ_EXPOSE(ClipPlayer, clips, defaultClip, playOnEnable, once, speed, frameRate, playDefault, playClip, stop, rewind,
              reset, stepFrame)

private:
    void onEnable() override;
    void onDisable() override;
    void advance(float seconds);
    std::vector<std::string> load();
    void ensureLoaded();
    Shared<AnimationClip> find(const String& name);

    std::shared_ptr<Puppet> puppet_;
    std::vector<Shared<AnimationClip>> loaded_;
    Shared<AnimationClip> current_;
    double time_ = 0;
    float blend_ = 0, blended_ = 0;
    int visit_ = 0;
    bool playing_ = false, fresh_ = true;
};

}  // namespace vq
