/*
 * Turns a clip's loosely written keys, switch times, sounds and events into tracks and cues, once
 * per clip, and then plays them by time. Tracks refer to channels that the clips of one puppet
 * share, and a channel remembers the value its field had when first bound. `sample` writes a pose,
 * `rest` restores the fields a clip does not move, and `runEvents` fires the cues between two
 * moments. A blend needs `holdPose` before the first `sample` with a weight below 1.
 */
#include "engine/motion/puppet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/motion/calls.h"
#include "engine/motion/scene_text.h"
#include "engine/render/model/skinned_mesh_renderer.h"

namespace vq {
namespace {

// Bounds the work of one very long step; cues in cycles past this many do not run.
constexpr int maxCyclesPerStep = 16;

/// Those of one time keep their written order.
template <class Timed>
void sortByTime(std::vector<Timed>& entries) {
    // An insertion sort: each entry moves behind the last one that is not later than it. Times 0,
    // 1, 0.5 become 0, 0.5, 1, and equal times do not swap.
    for (auto next = entries.begin(); next != entries.end(); ++next) {
        std::rotate(std::ranges::upper_bound(entries.begin(), next, next->time, {}, &Timed::time), next, next + 1);
    }
}

}  // namespace

// Problems go to the caller and not to the log. Later calls find the clip already known, so they
// do not log them either.
std::vector<std::string> Puppet::bind(const Shared<AnimationClip>& clip) { return compile(clip).problems; }

Puppet::Bound& Puppet::bound(const Shared<AnimationClip>& clip) {
    if (const auto known = clips_.find(&*clip); known != clips_.end()) return known->second;
    Bound& fresh = compile(clip);
    for (const std::string& problem : fresh.problems) logWarning("A clip of {}: {}", root_->name(), problem);
    return fresh;
}

Puppet::Bound& Puppet::compile(const Shared<AnimationClip>& clip) {
    // The map keeps its entries in place, so a `Bound` reference stays valid while running code
    // binds further clips.
    const auto [place, isNew] = clips_.try_emplace(&*clip);
    Bound& result = place->second;
    if (!isNew) return result;
    // Held on to, since the map's key is the clip's address and must not be reused by another
    // clip.
    result.clip = clip;
    result.length = result.writtenLength = clip->duration();
    for (const Ref<SkinnedMeshRenderer>& model : root_->getAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        // The first model that has a clip of this name plays it; its length may differ from the
        // written one.
        if (result.model || !model->hasClip(clip->name())) continue;
        result.model = model;
        result.length = model->clipLength(clip->name());
    }

    const auto timeOf = [&](const std::string& text) {
        const auto time = text == "end" ? result.writtenLength : numberInText(text);
        // A bad time is reported but its key is kept: in a clip of 2 s, "3" becomes 2 and an
        // unreadable text becomes 0.
        if (!time || *time < 0 || *time > result.writtenLength)
            result.problems.push_back("\"" + text + "\" is no time within the clip");
        return std::clamp(time.value_or(0), 0.0f, result.writtenLength);
    };
    // A model's own clip replaces the written keys, while switches, sounds and events below still
    // count.
    for (const auto& [path, values] : membersOf(result.model ? Value() : clip->keys)) {
        std::vector<Key> keys;
        for (const auto& [time, value] : membersOf(values)) keys.push_back({timeOf(time), {}, value});
        const std::vector<Value> spread = values.isMap() ? std::vector<Value>() : entriesOf(values);
        for (size_t i = 0; i < spread.size(); ++i) {
            // Spreads a plain list evenly: three values over 2 s lie at 0, 1 and 2. The first is
            // set apart because a single value would divide 0 by 0.
            const float share = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(spread.size() - 1);
            keys.push_back({result.writtenLength * share, {}, spread[i]});
        }
        addTrack(result, path, std::move(keys));
    }
    for (const auto& [name, times] : membersOf(clip->active)) {
        std::vector<Key> keys{{0, {}, Value(false)}};
        // Switches in turn, starting from off: times 0.5 and 1.5 mean on at 0.5 and off at 1.5.
        // The turns follow the written order, so the times should ascend.
        for (const Value& time : entriesOf(times))
            keys.push_back({timeOf(textIn(time)), {}, Value(keys.size() % 2 == 1)});
        addTrack(result, name + ".active", std::move(keys));
    }
    for (const auto& [time, name] : membersOf(clip->sounds)) addSound(result, timeOf(time), textIn(name));
    for (const auto& [time, calls] : membersOf(clip->events)) addCalls(result, timeOf(time), calls);
    // `runEvents` walks the cues in order of time; at equal times sounds come before events.
    sortByTime(result.cues);
    return result;
}

size_t Puppet::channelFor(Binding binding) {
    const auto known = std::ranges::find(channels_, binding, &Channel::binding);
    if (known != channels_.end()) return known - channels_.begin();
    // A width of 0 marks a field that cannot be blended, whose value is kept whole instead of as
    // numbers.
    const bool blends = binding.width() > 0;
    const Vec4 numbers = blends ? binding.numbers() : Vec4();
    channels_.push_back({binding, numbers, numbers, blends ? Value() : binding.value()});
    return channels_.size() - 1;
}

void Puppet::addTrack(Bound& bound, const std::string& path, std::vector<Key> keys) {
    const Binding binding = Binding::find(*root_, path);
    if (!binding.isValid()) return bound.problems.push_back(binding.error());
    if (keys.empty()) return;
    sortByTime(keys);

    const size_t index = channelFor(binding);
    for (Key& key : keys) {
        const Value written = key.value;
        // A key written as null stands for the value the field had when its channel was made.
        if (written.isNull()) {
            key.numbers = channels_[index].rest;
            key.value = channels_[index].restValue;
        } else if (!(binding.width() > 0 ? binding.toNumbers(written, key.numbers)
                                         : binding.toValue(written, *root_, key.value))) {
            // One key that does not fit drops the whole track.
            return bound.problems.push_back("a key of \"" + path + "\" does not fit that field");
        }
    }
    // What cannot be blended keeps its own value until its first key.
    if (binding.width() == 0 && keys[0].time > 0) keys.insert(keys.begin(), {0, {}, channels_[index].restValue});
    bound.tracks.push_back({index, std::move(keys)});
}

void Puppet::addCalls(Bound& bound, float time, const Value& written) {
    for (const Value& entry : entriesOf(written)) {
        if (entry.isList()) {
            // Nested lists are flattened in their written order.
            addCalls(bound, time, entry);
            continue;
        }
        std::string error;
        if (auto call = resolveCall(*root_, textIn(entry), error))
            bound.cues.push_back({time, std::move(call)});
        else
            bound.problems.push_back(error);
    }
}

void Puppet::addSound(Bound& bound, float time, const std::string& written) {
    const SoundCue sound = resolveSound(*root_, written);
    if (!sound.start) return bound.problems.push_back(sound.error);
    // The cue holds `this`, so the puppet must stay at its address once a sound is bound. A voice
    // that starts again is listed once.
    bound.cues.push_back({time, [this, sound] {
                              const Ref<Component> voice = sound.start();
                              if (std::ranges::find(voices_, voice) == voices_.end()) voices_.push_back(voice);
                          }});
}

void Puppet::tellVoices(const char* operation) {
    for (const Ref<Component>& voice : voices_) {
        if (voice) callByName(*voice, operation);
    }
}

float Puppet::length(const Shared<AnimationClip>& clip) { return bound(clip).length; }

void Puppet::sample(const Shared<AnimationClip>& clip, float seconds, float weight) {
    const Bound& playing = bound(clip);
    if (playing.model) {
        playing.model->sampleClip(clip->name(), seconds);
        // Switch times are in written seconds: with a model clip of 4 s and a written length of 2
        // s, second 3 becomes 1.5.
        if (playing.length > 0) seconds *= playing.writtenLength / playing.length;
    }
    for (const Track& track : playing.tracks) {
        // Copied, as showing a node runs code that may bind further clips.
        const Binding binding = channels_[track.channel].binding;
        const auto next = std::ranges::upper_bound(track.keys, seconds, {}, &Key::time);
        // The last key at or before this moment, or the first key if the moment lies before them
        // all.
        const Key& key = next == track.keys.begin() ? *next : next[-1];
        if (binding.width() == 0) {
            binding.setValue(key.value);
            continue;
        }
        Vec4 numbers = key.numbers;
        if (next != track.keys.begin() && next != track.keys.end()) {
            // With keys at 1 and 3, second 2 gives a share of 0.5 before easing. The divisor is
            // above 0, as `next` lies after `seconds` and `key` does not.
            numbers = lerpUnclamped(numbers, next->numbers,
                                    eased(clip->ease, (seconds - key.time) / (next->time - key.time)));
        }
        // A held 0 and a sampled 4 at weight 0.25 give 1; at weight 1 the held pose has no part.
        binding.setNumbers(lerpUnclamped(channels_[track.channel].held, numbers, weight));
    }
}

void Puppet::rest(const Shared<AnimationClip>& clip) {
    const Bound& playing = bound(clip);
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (std::ranges::find(playing.tracks, i, &Track::channel) != playing.tracks.end()) continue;
        // Copied for the same reason as in `sample`: setting a value may add channels.
        const Channel channel = channels_[i];
        channel.binding.width() > 0 ? channel.binding.setNumbers(channel.rest)
                                    : channel.binding.setValue(channel.restValue);
    }
}

void Puppet::holdPose() {
    for (Channel& channel : channels_) {
        if (channel.binding.width() > 0) channel.held = channel.binding.numbers();
    }
}

void Puppet::runEvents(const Shared<AnimationClip>& clip, double from, double to, bool loop, bool includeStart,
                       const std::function<bool()>& goesOn) {
    const Bound& playing = bound(clip);
    if (playing.cues.empty() || (from == to && !includeStart)) return;
    const int direction = to < from ? -1 : 1;
    const int count = static_cast<int>(playing.cues.size());
    // Going backwards from exactly 2 with the start included begins in cycle 1, so that a cue at
    // the clip's end fires first.
    const double firstCycle = loop ? std::floor(from) - (direction < 0 && includeStart && from == std::floor(from)) : 0;
    // The extra two cover the partly played cycles at both ends; from 0.75 to 1.25 this looks at
    // cycles 0, 1 and 2, and the check below skips what lies outside.
    const double cycles = loop ? std::min<double>(std::abs(std::floor(to) - firstCycle) + 2, maxCyclesPerStep) : 1;

    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (int i = 0; i < count; ++i) {
            // Playing backwards also meets the cues of a cycle in reverse.
            const Cue& cue = playing.cues[direction > 0 ? i : count - 1 - i];
            const double share = playing.writtenLength > 0 ? double(cue.time) / playing.writtenLength : 0;
            const double at = firstCycle + cycle * direction + share;
            const double sinceStart = (at - from) * direction;
            if (sinceStart < 0 || (sinceStart == 0 && !includeStart) || (to - at) * direction < 0) continue;
            // Asked before each cue, since the one before may have stopped the player.
            if (!goesOn()) return;
            guarded(root_.pointer(), cue.call);
        }
    }
}

}  // namespace vq
