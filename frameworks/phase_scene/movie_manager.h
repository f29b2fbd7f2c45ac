#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// Brings a lesson's videos into storage before it starts. Its own image is the background while it does.
class PelzoMovieManager : public Component {
public:
    static inline Ref<PelzoMovieManager> Instance;

    String _scene_code;
    List<String> _video_names;
    Event<> onCompleted;
    Ref<Node> Loading;  ///< its first image is the turning sign
    Ref<Node> Fail;

    /// The lesson's video directory, with its closing slash.
    String Path() const { return _scene_code.empty() ? RootPath() : RootPath() + _scene_code + "/"; }
    bool FileCheck(const String& file_name) const { return Files::exists(Path() + file_name); }
    Task<> DownloadAllVideos();
    /// Gives the player a downloaded video, unless it has a clip of its own.
    void setAddress(Ref<VideoPlayer> player, const String& fileName) const;

    void OnClick_Retry() { DownloadAllVideos(); }
    void OnClick_Exit();
    void OnClick_Loading();

private:
    void wake() override;
    void update() override;
    static String RootPath() { return Storage::path("videos/"); }
    String URL() const;
    Task<bool> DownloadVideo(String file_name);

    Ref<Image> BackgroundImage;
    Ref<Image> sign_;
    float signSpeed_ = 1;

    VQ_EXPOSE(PelzoMovieManager, _scene_code, _video_names, Loading, Fail, OnClick_Retry, OnClick_Exit, OnClick_Loading)
};

}  // namespace vq::app::phase_scene
