#pragma once

#include "engine/media/audio_clip.h"

namespace vq {

/// Records one clip at a time, in mono at `Sound::rate`. The sound file of the "microphone_file" setting, if there is
/// one, is heard over and over in place of the machine's microphones.
struct Microphone {
    static List<String> devices();
    /// Gives a silent clip of that length, which can be played while it fills; none without a device.
    /// An empty name is the default device.
    static Shared<AudioClip> start(int seconds, const String& device = {});
    static void end();
    /// False again once the clip is full.
    static bool isRecording();
    /// Samples recorded so far; 0 when not recording.
    static int position();
    /// The last `count` samples recorded, -1 to 1, oldest first; zeros where none were heard yet.
    static List<float> recent(int count);

    /// For tests: plugs in a microphone that hears this clip over and over. An empty clip unplugs it.
    static void simulate(Shared<AudioClip> heard);
};

}  // namespace vq
