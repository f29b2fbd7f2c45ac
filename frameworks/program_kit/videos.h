#pragma once

#include "engine/engine.h"

namespace vq::app::program_kit {

/// The lesson's media folder in the application's storage, where its videos are copied out of the package.
String lessonMediaDirectory(const String& contentId);

/// Copies the package's videos into the lesson's media folder, where the players find them. An unchanged copy is not
/// written again; a new one is written beside and then renamed, so that a broken-off write leaves no half file.
class Frax_VideoFileWriter : public Component {
public:
    struct VideoFile {
        String videoFileName;  ///< with its extension
        Shared<VideoClip> videoFileData;

        VQ_EXPOSE(VideoFile, videoFileName, videoFileData)
    };

    String contentId;
    List<VideoFile> videoFileList;

    /// What the component does when it wakes, for records that a lesson keeps in another shape.
    static void writeVideos(const String& contentId, const List<VideoFile>& files);

private:
    void wake() override { writeVideos(contentId, videoFileList); }

    VQ_EXPOSE(Frax_VideoFileWriter, contentId, videoFileList)
};

/// Points its player at a copied video and plays it.
class Frax_VideoHellper : public Component {
public:
    Ref<VideoPlayer> thisVideoClip;
    String videoName;
    String contentId;
    /// Starts the video each time its object is shown.
    bool playsWhenShown = false;

    void Func_StartVideo();

private:
    void onEnable() override {
        if (playsWhenShown) Func_StartVideo();
    }

    VQ_EXPOSE(Frax_VideoHellper, thisVideoClip, videoName, contentId, playsWhenShown, Func_StartVideo)
};

/// A cover over a video's screen that goes 0.1 s after its video has begun to play, the first time only.
class Frax_WaitVideoPlayer : public Component {
public:
    Ref<VideoPlayer> videoPlayer;
    bool isOnce = false;

    /// Takes the cover away now.
    void Func_A() { run(coHide()); }

private:
    void update() override {
        if (!isOnce && videoPlayer && videoPlayer->isPlaying()) Func_A();
    }
    Routine coHide();

    VQ_EXPOSE(Frax_WaitVideoPlayer, videoPlayer, isOnce, Func_A)
};

}  // namespace vq::app::program_kit
