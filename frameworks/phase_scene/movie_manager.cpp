/*
 * Shows the loading screen while a lesson's missing videos are fetched, then either raises
 * onCompleted or leaves the failure panel up for a retry. Players are afterwards pointed at the
 * cached files through setAddress.
 */
#include "frameworks/phase_scene/movie_manager.h"

#include "frameworks/phase_scene/root.h"

namespace vq::app::phase_scene {

void PelzoMovieManager::wake() {
    Instance = this;
    hide(Loading, Fail);
    BackgroundImage = node().get<Image>();
    // Loading was hidden just above, so the search has to include inactive nodes.
    sign_ = Loading->getInChildren<Image>(Inactive::Include);
}

void PelzoMovieManager::update() {
    // One turn in three seconds while signSpeed_ is 1.
    constexpr float degreesPerSecond = -360 / 3;
    if (sign_ && Loading->active()) sign_->node().rotate({0, 0, degreesPerSecond * signSpeed_ * Time::delta()});
}

Task<> PelzoMovieManager::DownloadAllVideos() {
    BackgroundImage->setEnabled(true);
    Loading->show();
    Fail->hide();
    if (!co_await fetchMissingVideos(*this, videos(), std::make_shared<VideoPass>())) {
        // The background stays enabled behind the failure panel, and onCompleted is not raised;
        // OnClick_Retry runs the whole method again.
        Loading->hide();
        Fail->show();
        co_return;
    }
    BackgroundImage->setEnabled(false);
    Loading->hide();
    onCompleted();
}

void PelzoMovieManager::setAddress(Ref<VideoPlayer> player, const String& fileName) const {
    if (!player->clip()) player->setUrl(videos().path(fileName));
}

void PelzoMovieManager::OnClick_Exit() { PelzoRoot::Instance->ShowExitMessageBox(); }

void PelzoMovieManager::OnClick_Loading() {
    signSpeed_ += 0.1f;
    // Each tap speeds the sign up by a tenth; past five times it starts again at 1.
    if (signSpeed_ > 5) signSpeed_ = 1;
}

}  // namespace vq::app::phase_scene
