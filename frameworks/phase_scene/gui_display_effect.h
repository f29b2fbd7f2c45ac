#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

enum class eUIEffectType { None, Scale, RectSize, MaskSlice, Appear, ImgAppear, WindowAppear };
enum class eUITextEffectType { None, TextTyping, SentenceStack };
enum class eUIEffectDirection { X, Y, XY, YX, ALL, LEFT, RIGHT, UP, DOWN };

/// Moves a rectangle's size evenly from one value to another.
Routine resizeOver(Ref<UiRect> rect, Vec2 from, Vec2 to, float duration);

/// Types the text of its node, a character at a time.
class JGuiTextTypeWriter : public Component {
public:
    bool _auto_start = false;
    float _wait_time = 0.05f;  ///< seconds after each character

    void StartTypeWriter();

private:
    void wake() override;
    Routine PlayText(String story);

    RoutineHandle typing_;

    VQ_EXPOSE(JGuiTextTypeWriter, _auto_start, _wait_time, StartTypeWriter)
};

/// Shows and hides another piece of the interface with an animation.
class JGuiDisplayEffect : public Component {
public:
    bool _auto_start = false;
    Ref<Node> _target;
    Ref<Text> _target_text;
    Ref<Node> _target_img_root;  ///< its children are the image sequence
    eUIEffectType _window_effect = eUIEffectType::None;
    eUITextEffectType _text_effect = eUITextEffectType::None;
    eUIEffectDirection _direction = eUIEffectDirection::X;
    Ease _ease_type = Ease::Linear;
    bool _fade = true;           ///< needs a canvas group on or above the target
    float _duration = 0.3f;      ///< seconds of one step
    float _scale_small = 0.05f;  ///< the collapsed scale, or length
    float _move_start = 100;
    float _text_type_wait = 0.05f;
    bool _ImgEffect = false;  ///< `WindowAppear` also runs the image sequence
    float _WaitImgChangeTime = 3;
    Ref<Image> _window_line1, _window_line2, _window_background;

    void Activate();
    void Deactivate() { run(close()); }

private:
    void wake() override;
    Routine open();
    Routine close();
    Routine animate(bool opening);
    Routine scaleStep(bool opening);
    Routine sizeStep(bool opening);
    Routine slideStep(bool opening);
    Routine fillWindow();
    Routine emptyWindow();
    Routine fillStep(Ref<Image> image, float amount);
    Routine showImages();
    void init_text_effect();
    void start_text_effect();
    /// Whether it opens along an axis rather than from a side, and whether in two steps.
    bool isAxial() const { return _direction <= eUIEffectDirection::ALL; }
    bool hasTwoSteps() const { return _direction == eUIEffectDirection::XY || _direction == eUIEffectDirection::YX; }
    Vec2 collapsed(Vec2 full) const;

    Ref<CanvasGroup> _canvas_group;
    Ref<JGuiTextTypeWriter> _text_type_writer;
    String _init_text;
    Vec3 _init_scale, _init_move;
    Rect _init_rect;

    VQ_EXPOSE(JGuiDisplayEffect, _auto_start, _target, _target_text, _target_img_root, _window_effect, _text_effect,
              _direction, _ease_type, _fade, _duration, _scale_small, _move_start, _text_type_wait, _ImgEffect,
              _WaitImgChangeTime, _window_line1, _window_line2, _window_background, Activate, Deactivate)
};

}  // namespace vq::app::phase_scene
