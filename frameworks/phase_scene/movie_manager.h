#pragma once

#include "common/media/lesson_videos.h"
#include "engine/engine.h"

namespace vq::app::phase_scene {

/// Brings a lesson's videos into the media cache before it starts; the first failed one ends the pass. Its own image is
/// the background while it does.
class PelzoMovieManager : public Component {
public:
    static inline Ref<PelzoMovieManager> Instance;

    String _scene_code;
    List<String> _video_names;
    Event<> onCompleted;
    Ref<Node> Loading;  ///< its first image is the turning sign
    Ref<Node> Fail;

    /// The lesson's video directory, with its closing slash; empty for a code that is not plain.
    String Path() const {
        const String folder = MediaCache::folder(videos().lesson);
        return folder.empty() ? folder : folder + "/";
    }
    bool FileCheck(const String& file_name) const { return Files::size(videos().path(file_name)) > 0; }
    Task<> DownloadAllVideos();
    /// Gives the player a downloaded video, unless it has a clip of its own.
    void setAddress(Ref<VideoPlayer> player, const String& fileName) const;

    void OnClick_Retry() { DownloadAllVideos(); }
    void OnClick_Exit();
    void OnClick_Loading();

private:
    void wake() override;
    void update() override;
    LessonVideos videos() const {
        return {.lesson = _scene_code.empty() ? RunningLesson::code() : _scene_code,
                .names = _video_names,
                .stopsAtFailure = true};
    }

    Ref<Image> BackgroundImage;
    Ref<Image> sign_;
    float signSpeed_ = 1;

    VQ_EXPOSE(PelzoMovieManager, _scene_code, _video_names, Loading, Fail, OnClick_Retry, OnClick_Exit, OnClick_Loading)
};

}  // namespace vq::app::phase_scene
