/*
 * Turns touches, the back key and gaze calls into events, and fades the view with a veil. The fade
 * routine moves one cover value a step per frame, and `collectOverlay` draws it while it is not
 * zero.
 */
#include "engine/xr/viewer_kit.h"

#include <limits>
#include <utility>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/media/audio_listener.h"

namespace vq {

ControllerState& Viewer::controller(int id) {
    static ControllerState hands[2];
    // Any id but 0 means the second hand.
    return hands[id == 0 ? 0 : 1];
}

void GazeItem::over() {
    isOver_ = true;
    onOver();
}

void GazeItem::out() {
    isOver_ = false;
    onOut();
}

void ViewerInput::update() {
    if (Input::mouseDown()) onDown();
    if (Input::mouseUp()) {
        onUp();
        // The first release of a pair has already raised `onClick`. With a limit of 0.3, releases
        // at 1.0, 1.2 and 1.4 give one click and two double clicks.
        const float sinceLast = Time::now() - std::exchange(lastRelease_, Time::now());
        sinceLast < doubleClickTime ? onDoubleClick() : onClick();
    }
    if (Input::keyDown(Key::Escape)) onCancel();
}

void CameraFade::start() {
    if (fadeInOnStart) run(fadeIn());
}

void CameraFade::onDisable() {
    stopDrawing();
    isFading_ = false;
    if (std::exchange(fadedAudio_, false)) AudioListener::volume = 1;
}

void CameraFade::collectOverlay(OverlayQueue& queue) {
    if (cover_ == 0) return;
    veil_.clear();
    veil_.addRect(Rect::between({}, Screen::size()), Color(color.r, color.g, color.b, color.a * cover_));
    queue.add(veil_, Mat4(), std::numeric_limits<int>::max(), true);
}

Routine CameraFade::fade(float from, float to, bool withAudio) {
    isFading_ = true;
    // Stays set after a fade out, so a later fade in restores the sound even without `withAudio`.
    fadedAudio_ |= withAudio;
    const auto show = [this](float cover) {
        setCover(cover);
        if (fadedAudio_) AudioListener::volume = 1 - cover;
    };
    for (float time = 0; time < duration; time += Time::unscaledDelta()) {
        show(lerp(from, to, time / duration));
        co_await nextFrame();
    }
    // Lands exactly on the end value, and does all the work when `duration` is zero.
    show(to);
    fadedAudio_ &= to > 0;
    isFading_ = false;
    onComplete();
}

}  // namespace vq
