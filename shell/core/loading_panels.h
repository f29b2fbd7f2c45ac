#pragma once

#include "engine/engine.h"

namespace vq::app {

/// A lesson's title and type badge over a bar that slides in from the left.
class LessonProgressPanel : public Component {
public:
    Ref<Image> _arImg, _vrImg, _360Img;
    Ref<Text> _titleText;
    Ref<UiRect> _loadingbar;
    Ref<Text> _progress;

    /// 0 to 1.
    virtual void SetLoadingBar(float value);

protected:
    /// An empty title leaves the one that is shown.
    void present(const String& title, const String& devtype);

private:
    VQ_EXPOSE(LessonProgressPanel, _arImg, _vrImg, _360Img, _titleText, _loadingbar, _progress)
};

/// Shown while a lesson's scene loads.
class StartLoadingManager : public LessonProgressPanel {
public:
    void Init(const String& title, const String& devtype) { present(title, devtype); }

private:
    VQ_EXPOSE(StartLoadingManager)
};

/// Shown while a package downloads.
class DownLoadingManager : public LessonProgressPanel {
public:
    Ref<Text> _sizeText;

    /// The size to show for a catalogue record's `memory` text.
    static int megabytesOf(const String& memory);

    void Init(const String& title, const String& devtype, int megabytes);
    void SetLoadingBar(float value) override;

private:
    void start() override { SetLoadingBar(0); }

    int contentVolume = 0;  ///< megabytes

    VQ_EXPOSE(DownLoadingManager, _sizeText)
};

}  // namespace vq::app
