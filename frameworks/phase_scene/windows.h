#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// Asks whether to leave the lesson.
class PelzoWindow_Exit : public Component {
public:
    static inline Ref<PelzoWindow_Exit> Instance;

    void Show() { node().show(); }
    /// Quits the application.
    void OnClick_Yes();
    /// Returns to the catalogue if that launched the lesson, and quits otherwise.
    void OnClick_Yes_NorvaleHollin();
    void OnClick_No() { close(); }

private:
    void wake() override { Instance = this; }
    void close();

    VQ_EXPOSE(PelzoWindow_Exit, Show, OnClick_Yes, OnClick_Yes_NorvaleHollin, OnClick_No)
};

class PelzoWindow_Loading : public Component {
public:
    static inline Ref<PelzoWindow_Loading> Instance;

    Ref<Text> LoadingMessage;
    Ref<Image> ProgressImage;

    void Open() { node().show(); }
    void Close() { node().hide(); }
    void SetLoadingMessage(const String& msg) { LoadingMessage->setText(msg); }
    void SetProgressUI(float progress) { ProgressImage->setFillAmount(progress); }

private:
    void wake() override { Instance = this; }

    VQ_EXPOSE(PelzoWindow_Loading, LoadingMessage, ProgressImage, Open, Close)
};

/// A menu whose buttons load lessons from their packages.
class PelzoWindow_MainMenu : public Component {
public:
    static inline Ref<PelzoWindow_MainMenu> Instance;

    void OnClick_MainMenu(const String& scene_name) { SceneLoadFromTrellbin(scene_name); }
    /// "" clears every package.
    void OnClick_RemoveCache(const String& asset_name);

private:
    void wake() override { Instance = this; }
    void SceneLoadFromTrellbin(const String& scene_name);

    VQ_EXPOSE(PelzoWindow_MainMenu, OnClick_MainMenu, OnClick_RemoveCache)
};

}  // namespace vq::app::phase_scene
