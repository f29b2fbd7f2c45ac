/*
 * Copies a lesson's videos from the package into its media folder and plays them from there.
 * Writer and player build the path with the same function, so they must be given the same
 * contentId, and the copy has to exist before playback starts.
 */
#include "frameworks/program_kit/videos.h"

namespace vq::app::program_kit {

String lessonMediaDirectory(const String& contentId) {
    // An empty contentId falls back to the running lesson's code: L7 gives MediaData/L7 in the
    // storage.
    return Storage::path(Paths::join("MediaData", contentId.empty() ? RunningLesson::code() : contentId));
}

void Frax_VideoFileWriter::writeVideos(const String& contentId, const List<VideoFile>& files) {
    const String directory = lessonMediaDirectory(contentId);
    try {
        if (!Files::directoryExists(directory)) Files::makeDirectory(directory);
    } catch (const Fault& failure) {
        logError("Video writer: {0}", failure.what());
        return;
    }
    // A file that cannot be written is skipped; the others still are.
    for (const VideoFile& entry : files) {
        if (entry.videoFileName.empty() || !entry.videoFileData) continue;
        const std::shared_ptr<const std::string> data = entry.videoFileData->source().bytes;
        if (!data) continue;
        const Bytes bytes(data->begin(), data->end());
        const String target = Paths::join(directory, entry.videoFileName);
        try {
            // Whole contents are compared, so a changed video of equal length is still written.
            if (Files::exists(target) && Files::readBytes(target) == bytes) continue;
            Files::writeBytes(target, bytes);
        } catch (const Fault& failure) {
            logError("Video writer: {0}: {1}", entry.videoFileName, failure.what());
        }
    }
}

void Frax_VideoHellper::Func_StartVideo() {
    thisVideoClip->setUrl(Paths::join(lessonMediaDirectory(contentId), videoName));
    thisVideoClip->play();
}

Routine Frax_WaitVideoPlayer::coHide() {
    // Once isOnce is set, a cover that is shown again stays.
    if (isOnce) co_return;
    co_await seconds(0.1f);
    node().hide();
    isOnce = true;
}

}  // namespace vq::app::program_kit
