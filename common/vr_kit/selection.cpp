#include "common/vr_kit/selection.h"

namespace vq::app::VR_Common_by_quib {

void SelectionRadial::start() {
    _selection->setFillAmount(0);
    if (_hideOnStart) Hide();
}

void SelectionRadial::onEnable() { OnEnabled(); }

void SelectionRadial::Show() {
    _selection->node().show();
    _isSelectionRadialActive = true;
}

void SelectionRadial::Hide() {
    // A hidden ring must not complete: its fill stops with it.
    _selectionFillRoutine.stop();
    _selection->node().hide();
    _isSelectionRadialActive = false;
    _selection->setFillAmount(0);
}

void SelectionRadial::HandleOver() {
    if (!_isSelectionRadialActive) return;
    logInfo("selection radial handle over");
    _selectionFillRoutine.stop();
    _selectionFillRoutine = run(fill());
    if (_audio && _onOverClip) _audio->playClip(_onOverClip);
}

void SelectionRadial::HandleOut() {
    logInfo("selection radial handle out");
    if (_isSelectionRadialActive != _gazeOutEmpties) return;
    if (_selectionFillRoutine) logInfo("stop coroutine");
    _selectionFillRoutine.stop();
    _selection->setFillAmount(0);
}

Routine SelectionRadial::fill() {
    if (!_gazeOutEmpties) _radialFilled = false;
    for (float timer = 0; timer < _selectionDuration; timer += Time::delta()) {
        _selection->setFillAmount(timer / _selectionDuration);
        co_await nextFrame();
    }
    _selection->setFillAmount(1);
    if (!_gazeOutEmpties) _isSelectionRadialActive = false;
    _radialFilled = true;
    if (_audio && _onFilledClip) _audio->playClip(_onFilledClip);
    OnSelectionComplete();
}

Routine SelectionRadial::WaitForSelectionRadialToFill() {
    _radialFilled = false;
    Show();
    co_await until([this] { return _radialFilled; });
    Hide();
}

void SelectionSlider::onEnable() {
    if (!_interactiveItem) return;
    _interactiveItem->onOver.add({this, &SelectionSlider::HandleOver});
    _interactiveItem->onOut.add({this, &SelectionSlider::HandleOut});
}

void SelectionSlider::onDisable() {
    // Hidden, it has no gaze on it: its item's gaze-out no longer reaches it, and shown again it waits for a new one.
    _isGazeOver = false;
    if (!_interactiveItem) return;
    _interactiveItem->onOver.removeAll(this);
    _interactiveItem->onOut.removeAll(this);
}

void SelectionSlider::SetSliderValue(float value) {
    if (_slider) _slider->setValue(value);
    if (_renderer) _renderer->sharedMaterial()->setFloat(k_SliderMaterialPropertyName, value);
}

void SelectionSlider::HandleOver() {
    _isGazeOver = true;
    if (_handleOver_FillBarRoutine_Use) startFill(_fillLopping_Use ? fillRepeatedly() : fillOnce());
    if (_audioSource) _audioSource->playClip(_onOverClip);
    if (!_selectionRadial) return;
    _selectionRadial->Show();
    if (_handleOver_SelectionFillRoutine_Use) _selectionRadial->HandleOver();
}

void SelectionSlider::HandleOut() {
    _isGazeOver = false;
    logInfo("HandleOut");
    stopFill();
    if (_selectionRadial) _selectionRadial->Hide();
    if (!_handleOver_SelectionFillRoutine_Use) return;
    _isBarFilled = false;
    if (_selectionRadial) _selectionRadial->HandleOut();
}

void SelectionSlider::HandleDown() {
    if (!_handleOver_FillBarRoutine_Use && _isGazeOver) startFill(fillOnce());
}

void SelectionSlider::HandleUp() {
    if (!_handleOver_FillBarRoutine_Use && _isGazeOver) stopFill();
}

Routine SelectionSlider::WaitForBarToFill() {
    if (_barCanvas) _barCanvas->show();
    _isBarFilled = false;
    SetSliderValue(0);
    co_await until([this] { return _isBarFilled; });
    if (_barCanvas) _barCanvas->hide();
}

void SelectionSlider::startFill(Routine fill) {
    _fillBarRoutine.stop();
    _fillBarRoutine = run(std::move(fill));
}

void SelectionSlider::stopFill() {
    _fillBarRoutine.stop();
    SetSliderValue(0);
}

Routine SelectionSlider::fillOnce() {
    const float fillTime = _selectionRadial ? _selectionRadial->SelectionDuration() : _duration;
    for (float timer = 0; timer < fillTime;) {
        timer += Time::delta();
        SetSliderValue(timer / fillTime);
        co_await nextFrame();
    }
    _isBarFilled = true;
    complete();
}

Routine SelectionSlider::fillRepeatedly() {
    float timer = 0;
    while (_isGazeOver && _onFillBarLooping) {
        timer += Time::delta();
        SetSliderValue(timer / _fillLooping_Use_fillTime);
        if (timer >= _fillLooping_Use_fillTime) {
            logInfo("Pulll Fill Bar");
            timer = 0;
            SetSliderValue(0);
            complete();
        }
        co_await nextFrame();
    }
}

void SelectionSlider::complete() {
    GazeOnset::chose(node());
    OnBarFilled();
    if (_audioSource && _audioSource->isLive()) _audioSource->playClip(_onFiledClip);
    if (_isDisableOnBarFill) setEnabled(false);
}

void RingButton::onEnable() { _selectionRadial->OnSelectionComplete.add({this, &RingButton::OnSelectBtn}); }

void RingButton::onDisable() {
    if (_selectionRadial) _selectionRadial->OnSelectionComplete.remove({this, &RingButton::OnSelectBtn});
}

void RingButton::OnSelectBtn() {
    if (!_selectionSlider || !_selectionSlider->IsGazeOver()) return;
    if (!fire()) return;
    GazeOnset::chose(node());
    _selectionRadial->Hide();
    _selectionSlider->HandleOut();
}

}  // namespace vq::app::VR_Common_by_quib
