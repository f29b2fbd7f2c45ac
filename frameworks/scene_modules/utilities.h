#pragma once

#include "engine/engine.h"

/// Small components that scenes place and wire; no code calls them.
namespace vq::app::scene_modules {

/// Asks for the camera, the location and the storage, without waiting for the answers.
class PermissionController : public Component {
    void start() override { after(0.1f, {this, &PermissionController::ask}); }
    void ask();

    VQ_EXPOSE(PermissionController)
};

/// Plays music by its clip's name on its node's audio source.
class BGM : public Component {
public:
    List<Shared<AudioClip>> bgms;

    void selectBGM(const String& name);

private:
    void wake() override { audioSource = node().get<AudioSource>(); }
    void start() override;

    Ref<AudioSource> audioSource;
    Map<String, Shared<AudioClip>> BGMs;
    String SelectBGM;

    VQ_EXPOSE(BGM, bgms, selectBGM)
};

/// Beside a slider: adds the value to its label.
class SliderText : public Component {
    void start() override;
    void update() override { text->setText(formatText("{0}:{1}", content, slider->value())); }

    Ref<Slider> slider;
    Ref<Text> text;
    String content;

    VQ_EXPOSE(SliderText)
};

/// Event lists for being switched on and off, each but the first time.
class EnableDisableEvent : public Component {
public:
    Event<> onEnabled, onDisabled;

private:
    void onEnable() override {
        if (std::exchange(firstEnable, true)) onEnabled();
    }
    void onDisable() override {
        if (std::exchange(firstDisable, true)) onDisabled();
    }

    bool firstEnable = false, firstDisable = false;

    VQ_EXPOSE(EnableDisableEvent, onEnabled, onDisabled)
};

/// A grid of buttons along the bottom that load the application's scenes by index.
class LevelSwitcher : public Component, public GuiHandler {
public:
    struct LevelCombination {
        String levelName;
        int levelId = 0;

        VQ_EXPOSE(LevelCombination, levelName, levelId)
    };
    List<LevelCombination> levels;

private:
    void start() override;
    void onGui() override;

    List<String> levelNames;

    VQ_EXPOSE(LevelSwitcher, levels)
};

/// Beside a camera: makes it keep a depth texture.
class CameraDepthMode : public Component {
    void start() override { node().get<Camera>()->depthTexture = true; }

    VQ_EXPOSE(CameraDepthMode)
};

class DepthTexture : public CameraDepthMode {
    VQ_EXPOSE(DepthTexture)
};

/// Beside a camera: tells shaders which eye it is drawing.
class EyesParameterProvider : public Component, public CameraHooks {
public:
    Vec4 leftEye{0, 0, 1, 0.5f}, rightEye{0, 0.5f, 1, 0.5f};  // each eye's part of a picture: offset, then scale

private:
    void onPreRender(Camera& cam) override;

    VQ_EXPOSE(EyesParameterProvider, leftEye, rightEye)
};

class TestDebug : public Component {
    void update() override { logInfo("{0}\t{1}\n", node().position(), node().rotation()); }

    VQ_EXPOSE(TestDebug)
};

class TestScript : public Component {
public:
    /// Swaps the main camera's background between white and black.
    void Button();

    VQ_EXPOSE(TestScript, Button)
};

}  // namespace vq::app::scene_modules
