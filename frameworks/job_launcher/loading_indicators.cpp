/*
 * Runs a spinner, whose routine changes the sprite every 0.1 s from StartAni() until
 * StopLoading(), and resets a loading panel before showing it.
 */
#include "frameworks/job_launcher/loading_indicators.h"

namespace vq::app::job_launcher {

void ADLoadingAni::start() {
    loadingImg = node().get<Image>();
    isAni = false;
}

void ADLoadingAni::StartAni() {
    parentView->show();
    isAni = true;
    coLoadingAnimation = run(stepFrames());
}

void ADLoadingAni::StopLoading() {
    isAni = false;
    coLoadingAnimation.stop();
    parentView->hide();
}

Routine ADLoadingAni::stepFrames() {
    while (isAni) {
        // With three frames the count goes 0, 1, 2, 0.
        if (++loadingCount >= loadingImages.size()) loadingCount = 0;
        if (loadingImg) loadingImg->setSprite(loadingImages[loadingCount]);
        co_await seconds(0.1f);
    }
}

void ADMainLoading::ShowLoading(const String& title) {
    setTitle(title);
    setProgress(0);
    node().show();
}

}  // namespace vq::app::job_launcher
