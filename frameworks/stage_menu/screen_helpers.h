#pragma once

#include "engine/engine.h"

namespace vq::app::stage_menu {

/// Covers the screen with its image and uncovers it again: a short dark moment behind a change of screens. Only the
/// image's alpha changes.
class FadeImage : public Component {
public:
    float animTime = 2;  ///< seconds of each half
    Ref<Image> fadeImage;
    float start = 0, end = 1;
    float time = 0;  ///< of the running half, 0 to 1
    bool isPlaying = false;
    bool restartOnCall = false;  ///< a call during a fade starts it again from clear
    bool playsOnWake = false;    ///< fades once by itself when it wakes

    /// Opaque after `animTime`, clear again after twice that. Ignored while a fade runs, unless `restartOnCall`.
    void StartFadeAnim();
    /// One way only, to opaque and left so, or from opaque to clear; each starts even while another fade runs.
    void StartFadeInAnim() { run(half(0, 1)); }
    void StartFadeOutAnim() { run(half(1, 0)); }
    Routine PlayFadeOut();
    Routine PlayFadeIn();

private:
    void wake() override;
    /// A fade cut short leaves the screen uncovered, and ready for the next.
    void onDisable() override;
    Routine half(float from, float to);

    VQ_EXPOSE(FadeImage, animTime, isPlaying, restartOnCall, playsOnWake, StartFadeAnim, StartFadeInAnim,
              StartFadeOutAnim)
};

/// Takes the main camera's rotation after everything else has moved, keeping its own position; or, with
/// `pointsAtCamera`, turns each frame so that its forward axis points at the camera, the world's up as up.
class LookAtCamera : public Component {
public:
    Ref<Camera> cameraToLook;  ///< empty: the main one
    bool pointsAtCamera = false;

private:
    void start() override;
    void update() override;
    void lateUpdate() override;

    VQ_EXPOSE(LookAtCamera, cameraToLook, pointsAtCamera)
};

/// Switches its image's colour and sprite, and the colour of the first text below, to the entries of one index.
class ImageChange : public Component {
public:
    List<Shared<Texture>> sprites;
    List<Color> color;
    List<Color> childTextColors;

    void ChageSprite(int num);

private:
    VQ_EXPOSE(ImageChange, sprites, color, childTextColors, ChageSprite)
};

}  // namespace vq::app::stage_menu
