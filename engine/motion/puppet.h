#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/motion/animation_clip.h"
#include "engine/motion/binding.h"

namespace vq {

class SkinnedMeshRenderer;

/// The nodes and fields that the clips of one player move, and the values that they had before.
class Puppet {
public:
    explicit Puppet(Node& root) : root_(&root) {}

    /// Finds the clip's targets now; the other calls do so when they first meet a clip. Returns what is wrong with it.
    std::vector<std::string> bind(const Shared<AnimationClip>& clip);

    /// That of the model's own clip if it has one of this name.
    float length(const Shared<AnimationClip>& clip);
    /// `weight` below 1 blends from the pose of the last `holdPose`.
    void sample(const Shared<AnimationClip>& clip, float seconds, float weight = 1);
    /// Gives the fields that `clip` leaves alone their first values again.
    void rest(const Shared<AnimationClip>& clip);
    void holdPose();

    /// Runs the events that lie after `from` up to and including `to`, both in cycles, for as long as `goesOn`.
    /// `includeStart` adds those at `from`.
    void runEvents(const Shared<AnimationClip>& clip, double from, double to, bool loop, bool includeStart,
                   const std::function<bool()>& goesOn);

    /// Calls an operation on the sources that its clips' sounds have started.
    void tellVoices(const char* operation);

private:
    struct Channel {
        Binding binding;
        Vec4 rest, held;
        Value restValue;
    };
    struct Key {
        float time;
        Vec4 numbers;
        Value value;
    };
    struct Track {
        size_t channel;
        std::vector<Key> keys;
    };
    struct Cue {
        float time;
        std::function<void()> call;
    };
    struct Bound {
        Shared<AnimationClip> clip;
        float writtenLength = 0;
        float length = 0;
        Ref<SkinnedMeshRenderer> model;
        std::vector<Track> tracks;
        std::vector<Cue> cues;
        std::vector<std::string> problems;
    };

    Bound& compile(const Shared<AnimationClip>& clip);
    Bound& bound(const Shared<AnimationClip>& clip);
    size_t channelFor(Binding binding);
    void addTrack(Bound& bound, const std::string& path, std::vector<Key> keys);
    void addCalls(Bound& bound, float time, const Value& written);
    void addSound(Bound& bound, float time, const std::string& written);

    Ref<Node> root_;
    std::vector<Channel> channels_;
    std::map<const AnimationClip*, Bound> clips_;
    std::vector<Ref<Component>> voices_;
};

}  // namespace vq
