#pragma once

#include "common/camera/camera_facing.h"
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
    bool uncoversOnly = false;   ///< `StartFadeAnim` only uncovers, from opaque to clear in `animTime`

    /// Opaque after `animTime`, clear again after twice that. Ignored while a fade runs, unless `restartOnCall`.
    void StartFadeAnim();
    /// Covers the screen only, leaving it covered, whatever runs.
    void StartFadeInAnim() { run(PlayFadeOut(false)); }
    /// Uncovers it only, whatever runs.
    void StartFadeOutAnim() { run(PlayFadeIn()); }
    /// The covering half; with `endFadeIn` the uncovering one follows.
    Routine PlayFadeOut(bool endFadeIn = true);
    Routine PlayFadeIn();

private:
    void wake() override;
    /// A fade cut short leaves the screen uncovered, and ready for the next.
    void onDisable() override;
    Routine half(float from, float to);

    VQ_EXPOSE(FadeImage, animTime, isPlaying, restartOnCall, playsOnWake, uncoversOnly, StartFadeAnim, StartFadeInAnim,
              StartFadeOutAnim)
};

/// Takes the main camera's rotation after everything else has moved, keeping its own position; or, with
/// `pointsAtCamera`, turns each frame so that its forward axis points at the camera, the world's up as up.
class LookAtCamera : public FacingCamera {
public:
    Ref<Camera> cameraToLook;  ///< empty: the main one
    bool pointsAtCamera = false;

private:
    void start() override;

    VQ_EXPOSE(LookAtCamera, cameraToLook, pointsAtCamera)
};

/// Swings the outline of its node between red and green while the node is active, holding each end for a moment:
/// a look that asks to be pressed.
class SpriteOutline : public Component {
public:
    Ref<UiOutline> imageObject;  ///< taken from the node at the start

private:
    void start() override;
    void onEnable() override;
    Routine cycle();

    bool started_ = false;

    VQ_EXPOSE(SpriteOutline, imageObject)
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

/// Gives a button's image and label the look of each pointer state: normal, pressed, and highlighted while the
/// pointer rests on it or has just clicked.
class ButtonInteractive : public Component,
                          public PointerEnterHandler,
                          public PointerDownHandler,
                          public PointerClickHandler,
                          public PointerUpHandler,
                          public PointerExitHandler {
public:
    Ref<Image> FirstButton;
    Ref<Text> FirstText;
    Color PressedColor, NormalColor, HighlightedColor;
    Shared<Texture> Highlight, Pressed, Normal;

    void onPointerEnter(PointerEvent&) override { look(HighlightedColor, Highlight); }
    void onPointerDown(PointerEvent&) override { look(PressedColor, Pressed); }
    void onPointerClick(PointerEvent&) override { look(HighlightedColor, Highlight); }
    void onPointerUp(PointerEvent&) override { look(NormalColor, Normal); }
    void onPointerExit(PointerEvent&) override { look(NormalColor, Normal); }

private:
    void onEnable() override { look(NormalColor, Normal); }
    void look(Color color, const Shared<Texture>& sprite);

    VQ_EXPOSE(ButtonInteractive, FirstButton, FirstText, PressedColor, NormalColor, HighlightedColor, Highlight,
              Pressed, Normal)
};

/// Colours a toggle's label by the toggle: one colour while it is on, another while it is off.
class ToggleTextColor : public Component {
public:
    Ref<Toggle> ToggleButton;
    Ref<Text> ToggleText;
    Color onColor = Color(81 / 255.0f, 187 / 255.0f, 1), offColor = Color(1, 1, 1);

private:
    void update() override {
        if (ToggleButton && ToggleText) ToggleText->color = ToggleButton->isOn() ? onColor : offColor;
    }

    VQ_EXPOSE(ToggleTextColor, ToggleButton, ToggleText, onColor, offColor)
};

/// The label of a side-menu toggle: light blue while on, white while off.
class LeftTogglesTextColor : public ToggleTextColor {
    VQ_EXPOSE(LeftTogglesTextColor)
};

/// The label of a category toggle: blue while on, grey while off.
class CategoryTogglesTextColor : public ToggleTextColor {
public:
    CategoryTogglesTextColor() {
        onColor = Color(10 / 255.0f, 159 / 255.0f, 1);
        offColor = Color(143 / 255.0f, 143 / 255.0f, 143 / 255.0f);
    }

private:
    VQ_EXPOSE(CategoryTogglesTextColor)
};

}  // namespace vq::app::stage_menu
