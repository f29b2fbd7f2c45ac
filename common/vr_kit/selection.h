#pragma once

#include "engine/engine.h"

namespace vq::app::VR_Common_by_quib {

/// A ring that fills while something is looked at. Hiding it stops its fill.
class SelectionRadial : public Component {
public:
    Event<> OnSelectionComplete;
    /// Raised each time the ring is enabled, the first time too.
    Event<> OnEnabled;
    float _selectionDuration = 2;  ///< seconds
    bool _hideOnStart = true;
    Ref<Image> _selection;
    /// Optional: the sounds of the gaze's arrival and of the full ring, on `_audio`.
    Ref<AudioSource> _audio;
    Shared<AudioClip> _onOverClip, _onFilledClip;
    /// The ring of a panel whose gaze events come from its item: the gaze leaving a shown ring empties it, and a full
    /// ring stays shown. Otherwise the gaze leaving stops the fill only once the ring has been hidden.
    bool _gazeOutEmpties = false;

    float SelectionDuration() const { return _selectionDuration; }
    bool RadialFilled() const { return _radialFilled; }
    void Show();
    void Hide();
    /// Starts to fill, if it is shown.
    void HandleOver();
    void HandleOut();
    Routine WaitForSelectionRadialToFill();

private:
    void start() override;
    void onEnable() override;
    Routine fill();

    RoutineHandle _selectionFillRoutine;
    bool _isSelectionRadialActive = false;
    bool _radialFilled = false;

    VQ_EXPOSE(SelectionRadial, OnSelectionComplete, OnEnabled, _selectionDuration, _hideOnStart, _selection, _audio,
              _onOverClip, _onFilledClip, _gazeOutEmpties, Show, Hide, HandleOver, HandleOut)
};

/// Fills a bar while the eye rests on its item. Item, sound, slider, renderer, ring and waiting panel are optional.
class SelectionSlider : public Component {
public:
    static constexpr const char* k_SliderMaterialPropertyName = "_SliderValue";

    Event<> OnBarFilled;
    float _duration = 1.5f;  ///< seconds; a ring's duration comes first
    Ref<AudioSource> _audioSource;
    Shared<AudioClip> _onOverClip, _onFiledClip;
    Ref<Slider> _slider;
    Ref<GazeItem> _interactiveItem;
    Ref<SelectionRadial> _selectionRadial;
    Ref<Renderer> _renderer;
    Ref<Node> _barCanvas;  ///< shown while `WaitForBarToFill` waits
    bool _isDisableOnBarFill = false;
    bool _handleOver_FillBarRoutine_Use = false;        ///< the gaze starts the bar; else `HandleDown` does
    bool _handleOver_SelectionFillRoutine_Use = false;  ///< the gaze also fills the ring
    bool _fillLopping_Use = false;                      ///< the bar fills again and again
    bool _onFillBarLooping = false;                     ///< and may do so now
    float _fillLooping_Use_fillTime = 0.5f;             ///< seconds for each round
    bool _isBarFilled = false;

    bool IsGazeOver() const { return _isGazeOver; }
    void HandleOver();
    void HandleOut();
    void HandleDown();
    void HandleUp();
    void SetSliderValue(float value);
    /// Shows the waiting panel with an empty bar and ends, hiding it, once the gaze has filled the bar.
    Routine WaitForBarToFill();

private:
    void onEnable() override;
    void onDisable() override;
    Routine fillOnce();
    Routine fillRepeatedly();
    void startFill(Routine fill);
    void stopFill();
    void complete();

    bool _isGazeOver = false;
    RoutineHandle _fillBarRoutine;

    VQ_EXPOSE(SelectionSlider, OnBarFilled, _duration, _audioSource, _onOverClip, _onFiledClip, _slider,
              _interactiveItem, _selectionRadial, _renderer, _barCanvas, _isDisableOnBarFill,
              _handleOver_FillBarRoutine_Use, _handleOver_SelectionFillRoutine_Use, _fillLopping_Use, _onFillBarLooping,
              _fillLooping_Use_fillTime, HandleOver, HandleOut, HandleDown, HandleUp, SetSliderValue)
};

/// A gaze button of the kit's ring: every such button hears the one ring complete, and the one whose slider has the
/// gaze fires, then empties the ring and its slider. A lesson's button says what firing does.
class RingButton : public Component {
public:
    Ref<SelectionRadial> _selectionRadial;
    Ref<SelectionSlider> _selectionSlider;

    void OnSelectBtn();

protected:
    /// False when the button could not act (the lesson is not there); the ring is then left as it is.
    virtual bool fire() = 0;
    void onEnable() override;
    void onDisable() override;

private:
    VQ_EXPOSE(RingButton, _selectionRadial, _selectionSlider, OnSelectBtn)
};

}  // namespace vq::app::VR_Common_by_quib
