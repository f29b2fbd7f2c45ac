#pragma once

#include <stdexcept>

#include "engine/media/video_clip.h"
#include "tools/drive/launcher.h"
#include "tools/pack/compiler.h"
#include "tools/pack/lesson.h"

namespace vq {

/// The description of the video `name` (its file's name) that the lesson `code` puts on the server, as the packer reads
/// it from the lesson's folder: what its stand-in paints. Throws for a lesson or video that is not there.
inline Shared<VideoClip> shippedVideo(const String& code, const String& name) {
    const pack::Path root = Launcher::repository();
    pack::Problems problems;
    pack::Lesson lesson(root, root / "lessons" / code.substr(0, 3) / code, problems);
    if (!problems.empty()) throw std::runtime_error(problems.text());
    pack::Compiler compiler(*lesson.scope);
    for (const pack::VideoSource& video : lesson.videos) {
        if (video.name == name) return compiler.make(*TypeInfo::find(typeid(VideoClip)), video.standIn).as<VideoClip>();
    }
    throw std::runtime_error(code + " has no video " + name);
}

}  // namespace vq
