#pragma once

#include "engine/engine.h"

namespace vq::app::job_launcher {

/// A spinner that steps through its frames, inside a view that it shows and hides.
class ADLoadingAni : public Component {
public:
    List<Shared<Texture>> loadingImages;
    Ref<Node> parentView;

    /// Goes on from the frame shown last. On a running spinner it doubles the speed.
    void StartAni();
    void StopLoading();

private:
    void start() override;
    Routine stepFrames();

    RoutineHandle coLoadingAnimation;
    int loadingCount = 0;
    Ref<Image> loadingImg;
    bool isAni = false;

    VQ_EXPOSE(ADLoadingAni, loadingImages, parentView, StartAni, StopLoading)
};

/// A panel with a title, a status line and a bar.
class ADMainLoading : public Component {
public:
    Ref<Text> titleText;
    Ref<Text> loadingText;
    Ref<Image> loadingBar;

    float progress() const { return loadingBar->fillAmount(); }
    void setProgress(float progress) { loadingBar->setFillAmount(progress); }
    String title() const { return titleText->text(); }
    void setTitle(const String& title) { titleText->setText(title); }
    /// The status line.
    String loadingTitle() const { return loadingText->text(); }
    void setLoadingTitle(const String& status) { loadingText->setText(status); }

    /// With an empty bar; the status line stays as it was.
    void ShowLoading(const String& title);
    void HideLoading() { node().hide(); }

    VQ_EXPOSE(ADMainLoading, titleText, loadingText, loadingBar, ShowLoading, HideLoading)
};

}  // namespace vq::app::job_launcher
