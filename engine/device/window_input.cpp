/*
 * Turns SDL's events and the machine's sensors into calls on InputFeed, MotionFeed and
 * Application. The window polls once a frame, before the world runs: the events are handled first,
 * then the simulated pinch moves one step, then the sensors are read. A mouse press and the
 * wheel's pinch both use finger 0, so a press ends the pinch and the wheel starts none while the
 * button is down. Pointer and touch positions pass through toScreen, which relies on the size that
 * Screen was last given.
 */
#include "engine/device/window_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"

namespace vq {
namespace {

// The mouse and real fingers share the low numbers, as only one of them is in use at a time.
constexpr int mouseFinger = 0;
constexpr int pinchFingers[] = {0, 1};
constexpr float pinchPerNotch = 1.15f;
constexpr int pinchRestFrames = 8;
constexpr float turnPerWindowHeight = 100;  // degrees

constexpr std::pair<SDL_Scancode, Key> namedKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_KP_0, Key::Digit0},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control},
    {SDL_SCANCODE_LALT, Key::Alt},
    {SDL_SCANCODE_RALT, Key::Alt},
    {SDL_SCANCODE_EQUALS, Key::Plus},
    {SDL_SCANCODE_KP_PLUS, Key::Plus},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_KP_MINUS, Key::Minus},
    {SDL_SCANCODE_APPLICATION, Key::Menu},
};

struct KeyRun {
    SDL_Scancode first, last;
    Key key;
};
// Each run needs consecutive values in both enums. The zeros stand in the table above instead,
// because SDL places their scancodes after those of the nines.
constexpr KeyRun keyRuns[] = {{SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
                              {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Digit1},
                              {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::Digit1},
                              {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1}};

std::optional<Key> keyOf(SDL_Scancode code) {
    for (const KeyRun& run : keyRuns) {
        // SDL_SCANCODE_C lies 2 after the run's first code, so it gives the key 2 after Key::A.
        if (code >= run.first && code <= run.last) return Key(int(run.key) + code - run.first);
    }
    for (const auto& [named, key] : namedKeys) {
        if (named == code) return key;
    }
    return {};
}

void feedKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = keyOf(event.keysym.scancode);
    // A held key repeats only in a text field, and the back key never.
    if (!key || (event.repeat && (!Input::wantsText() || key == Key::Escape))) return;
    // A repeat is fed as a release and a new press, so that it counts as another stroke.
    if (event.repeat || event.state == SDL_RELEASED) InputFeed::releaseKey(*key);
    if (event.state == SDL_PRESSED) InputFeed::pressKey(*key);
}

SDL_Sensor* openSensor(SDL_SensorType type) {
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == type) return SDL_SensorOpen(index);
    }
    return nullptr;
}

}  // namespace

WindowInput::WindowInput(SDL_Window* window) : window_(window) {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    gyroscope_ = openSensor(SDL_SENSOR_GYRO);
    accelerometer_ = openSensor(SDL_SENSOR_ACCEL);
}

// Shutting down SDL's sensor subsystem closes the sensors opened from it, so they are not closed
// one by one.
WindowInput::~WindowInput() { SDL_QuitSubSystem(SDL_INIT_SENSOR); }

void WindowInput::poll() {
    // An input method that is left on would swallow the keys that lessons and the desk listen to.
    if (Input::wantsText() != bool(SDL_IsTextInputActive())) {
        Input::wantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    // Follows the events, so a pinch that the wheel has just begun puts its fingers down in the
    // same frame.
    stepPinch();
    readSensors();
}

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::quit();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return mouseButton(event.button);
        case SDL_MOUSEMOTION: return mouseMotion(event.motion);
        case SDL_MOUSEWHEEL: return wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return finger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return feedKey(event.key);
        case SDL_TEXTEDITING: return InputFeed::compose(event.edit.text);
        // The committed text replaces what was being composed, so the composition is cleared
        // before the text is typed.
        case SDL_TEXTINPUT: InputFeed::compose(""); return InputFeed::type(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::setFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::setFocus(false);
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) Application::setPaused(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) Application::setPaused(false);
            return;
        case SDL_APP_WILLENTERBACKGROUND: return Application::setPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return Application::setPaused(false);
    }
}

void WindowInput::mouseButton(const SDL_MouseButtonEvent& event) {
    const bool pressed = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_MIDDLE && pressed) MotionFeed::shake();
    // Drops a press while the button is already down and a release without a press, so that
    // presses and releases of the mouse finger alternate.
    if (event.button != SDL_BUTTON_LEFT || pressed == mouseIsDown_) return;
    mouse_ = toScreen(Vec2(float(event.x), float(event.y)));
    mouseIsDown_ = pressed;
    // Has to precede the press: the pinch may still hold finger 0, and cancelling it afterwards
    // would cancel the mouse's own press.
    endPinch();
    pressed ? InputFeed::press(mouseFinger, mouse_) : InputFeed::release(mouseFinger, mouse_);
}

void WindowInput::mouseMotion(const SDL_MouseMotionEvent& event) {
    mouse_ = toScreen(Vec2(float(event.x), float(event.y)));
    if (event.state & SDL_BUTTON_RMASK) {
        // In a window 720 high a pixel turns the device by 100 / 720, about 0.14 degrees, so a
        // drag of 72 pixels makes 10. The vertical part is negated because SDL's y grows downward.
        const float degreesPerPixel = turnPerWindowHeight / windowSize().y;
        MotionFeed::turn(float(event.xrel) * degreesPerPixel, -float(event.yrel) * degreesPerPixel);
    }
    if (mouseIsDown_) {
        InputFeed::move(mouseFinger, mouse_);
    } else if (!pinch_) {
        // No hovering while a pinch runs. The pinch keeps the centre where it began, even when the
        // mouse moves on.
        InputFeed::hover(mouse_);
    }
}

void WindowInput::finger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad drives the mouse
    const Vec2 position = toScreen(Vec2(event.x, event.y) * windowSize());
    if (event.type == SDL_FINGERDOWN) {
        // The slot's index is the finger's number and holds until the finger lifts. If finger 0
        // lifts while 1 stays down, 1 keeps its number and the next touch becomes 0.
        auto free = std::ranges::find(fingers_, std::optional<SDL_FingerID>());
        if (free == fingers_.end()) free = fingers_.emplace(free);
        *free = event.fingerId;
        return InputFeed::press(int(free - fingers_.begin()), position);
    }
    const auto known = std::ranges::find(fingers_, std::optional(event.fingerId));
    // A finger whose press was not recorded has no number, so its events are dropped.
    if (known == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) return InputFeed::move(int(known - fingers_.begin()), position);
    InputFeed::release(int(known - fingers_.begin()), position);
    known->reset();
}

void WindowInput::wheel(float notches) {
    InputFeed::scroll(Vec2(0, notches));
    if (mouseIsDown_ || notches == 0) return;
    const float side = float(std::min(Screen::width(), Screen::height()));
    // The spread is the distance from the centre to each finger: 120 on a screen whose shorter
    // side is 720.
    if (!pinch_) pinch_ = Pinch{.centre = mouse_, .spread = side / 6, .wantedSpread = side / 6};
    // One notch up takes 120 to 138, one down to about 104. The floor of 4 keeps the two fingers
    // from meeting however far the wheel turns.
    pinch_->wantedSpread = std::max(pinch_->wantedSpread * std::pow(pinchPerNotch, notches), 4.0f);
    pinch_->restingFrames = 0;
}

/// Lessons take a pinch from the change between frames, so the fingers first come down and then glide.
void WindowInput::stepPinch() {
    if (!pinch_) return;
    const bool wasDown = std::exchange(pinch_->isDown, true);
    // Each frame covers 35% of what is left: from 120 towards 138 the steps are 126.3, then about
    // 130.4.
    if (wasDown) pinch_->spread += (pinch_->wantedSpread - pinch_->spread) * 0.35f;
    for (int finger : pinchFingers) {
        const Vec2 position = pinch_->centre + Vec2(finger == 0 ? -pinch_->spread : pinch_->spread, 0);
        wasDown ? InputFeed::move(finger, position) : InputFeed::press(finger, position);
    }
    // Each notch sets the count back to 0, so the pinch ends in the ninth step after the last one.
    // By then a fresh pinch has covered about 97% of its way.
    if (++pinch_->restingFrames > pinchRestFrames) endPinch();
}

/// Cancels the fingers rather than lifting them, so that they click nothing.
void WindowInput::endPinch() {
    // A pinch that has not had its first step has pressed nothing, so there is nothing to cancel.
    if (pinch_ && pinch_->isDown) {
        for (int finger : pinchFingers) InputFeed::cancel(finger);
    }
    pinch_.reset();
}

void WindowInput::readSensors() {
    // A measurement combines both readings, so one sensor alone feeds nothing.
    if (!gyroscope_ || !accelerometer_) return;
    float rate[3] = {}, push[3] = {};
    SDL_SensorGetData(gyroscope_, rate, 3);
    SDL_SensorGetData(accelerometer_, push, 3);

    // The sensors' axes are those of the device held upright.
    float turn = 0;
    switch (SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window_))) {
        case SDL_ORIENTATION_LANDSCAPE: turn = 90; break;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: turn = 180; break;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: turn = 270; break;
        default: break;
    }
    const Quat toScreenAxes = Quat::euler(0, 0, turn);
    // SDL gives metres per second squared and, upright at rest, a push of +9.81 along y. Dividing
    // by negative gravity makes that the (0, -1, 0) which Accelerometer promises.
    MotionFeed::measure(toScreenAxes * Vec3(rate[0], rate[1], rate[2]),
                        toScreenAxes * Vec3(push[0], push[1], push[2]) / -SDL_STANDARD_GRAVITY);
}

Vec2 WindowInput::toScreen(Vec2 inWindow) const {
    const Vec2 window = windowSize();
    // The screen fills the window in at least one direction, and the larger ratio belongs to that
    // one. For a screen of 405 by 720 in a window of 1280 by 720 it is 1, so x = 440 lands at
    // 202.5 - 200 = 2.5. A position beside the screen comes out negative or beyond its size.
    const float scale = std::max(Screen::size().x / window.x, Screen::size().y / window.y);
    const Vec2 fromMiddle = (inWindow - window / 2) * scale;
    return Screen::size() / 2 + Vec2(fromMiddle.x, -fromMiddle.y);
}

Vec2 WindowInput::windowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // At least 1 each way, since callers divide by it. These are SDL's window units, as in mouse
    // events, and not the drawable's pixels.
    return Vec2(float(std::max(width, 1)), float(std::max(height, 1)));
}

}  // namespace vq
