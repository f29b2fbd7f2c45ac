#include "frameworks/phase_scene/movie_manager.h"

#include "frameworks/phase_scene/root.h"

namespace vq::app::phase_scene {

void PelzoMovieManager::wake() {
    Instance = this;
    hide(Loading, Fail);
    BackgroundImage = node().get<Image>();
    sign_ = Loading->getInChildren<Image>(Inactive::Include);
}

void PelzoMovieManager::update() {
    constexpr float degreesPerSecond = -360 / 3;
    if (sign_ && Loading->active()) sign_->node().rotate({0, 0, degreesPerSecond * signSpeed_ * Time::delta()});
}

String PelzoMovieManager::URL() const {
    return Network::contentAddress() + "/360vr/KessaAssetBundle/android/" + _scene_code + "/video/";
}

Task<> PelzoMovieManager::DownloadAllVideos() {
    BackgroundImage->setEnabled(true);
    Loading->show();
    Fail->hide();
    for (const String& name : _video_names) {
        if (co_await DownloadVideo(name)) continue;
        Loading->hide();
        Fail->show();
        co_return;
    }
    BackgroundImage->setEnabled(false);
    Loading->hide();
    onCompleted();
}

Task<bool> PelzoMovieManager::DownloadVideo(String file_name) {
    if (FileCheck(file_name)) co_return true;
    const HttpRequest request = HttpRequest::download(URL() + file_name, Path() + file_name);
    co_await request;
    co_return request.ok();
}

void PelzoMovieManager::setAddress(Ref<VideoPlayer> player, const String& fileName) const {
    if (!player->clip()) player->setUrl(Path() + fileName);
}

void PelzoMovieManager::OnClick_Exit() { PelzoRoot::Instance->ShowExitMessageBox(); }

void PelzoMovieManager::OnClick_Loading() {
    signSpeed_ += 0.1f;
    if (signSpeed_ > 5) signSpeed_ = 1;
}

}  // namespace vq::app::phase_scene
