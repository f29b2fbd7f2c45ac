/*
 * Collects fed events in a queue and applies them at the start of a frame, so that what Input
 * answers changes only there or when physics edges are cleared. Each InputFeed call adds a closure
 * that runs against the one shared input state. beginFrame first clears what belonged to the last
 * frame, then applies closures until one returns false; that one and all behind it wait, which
 * keeps the order and lets each press be seen before its release. Edges are kept twice, for frames
 * and for physics steps, and Time decides which set a question reads.
 */
#include "engine/core/input.h"

#include <array>
#include <bitset>
#include <deque>
#include <functional>
#include <optional>

#include "engine/core/time.h"

namespace vq {
namespace {

constexpr int mouseButtonCount = 2;
constexpr int firstMouseButton = 126;  // above every Key
constexpr double tapSeriesSeconds = 0.3;
constexpr float tapSeriesPixels = 40;

/// A bit for each key and mouse button.
using Switches = std::bitset<firstMouseButton + mouseButtonCount>;

struct Edges {
    Switches down, up;
};

struct InputState {
    /// Each applies one fed event, or returns false because it has to wait for the next frame.
    std::deque<std::function<bool()>> queue;

    List<Touch> touches;
    // The count of 0 makes the very first tap 1, even if it falls within the time and distance of
    // a series.
    Touch lastTap{.tapCount = 0};
    double lastTapTime = 0;

    Switches held;
    // The frame set is cleared by beginFrame, the physics set by endPhysicsStep, so a press in a
    // frame without a physics step is kept for the next step.
    Edges frameEdges, physicsEdges;

    // The finger that holds each mouse button down, or none while the button is free.
    std::array<std::optional<int>, mouseButtonCount> buttonFingers;
    bool emulatesMouse = true;
    Vec2 mousePosition, mouseMovement, wheel;

    String typedText, composition;
    bool wantsText = false;
};

InputState input;

const Edges& currentEdges() { return Time::inPhysicsStep() ? input.physicsEdges : input.frameEdges; }

/// False when the switch has already changed in this frame.
bool setSwitch(int index, bool isDown) {
    // A repeated press of a held key is used up here without making a new edge.
    if (input.held[index] == isDown) return true;
    // Only the frame's edges make an event wait; the physics edges may gather a press and its
    // release over several frames.
    if (input.frameEdges.down[index] || input.frameEdges.up[index]) return false;
    input.held[index] = isDown;
    for (Edges* edges : {&input.frameEdges, &input.physicsEdges}) (isDown ? edges->down : edges->up).set(index);
    return true;
}

bool hasButton(const Switches& switches, int button) {
    return input.emulatesMouse && button >= 0 && button < mouseButtonCount && switches[firstMouseButton + button];
}

// The mouse buttons are the two highest bits, so the shift pushes them out. Keys move too, but
// only whether one is set matters.
bool hasAny(const Switches& switches) { return (input.emulatesMouse ? switches : switches << mouseButtonCount).any(); }

Touch* findTouch(int finger) {
    const int index = input.touches.indexWhere([&](const Touch& touch) { return touch.finger == finger; });
    return index < 0 ? nullptr : &input.touches[index];
}

void moveMouse(Vec2 position) {
    input.mouseMovement += position - input.mousePosition;
    input.mousePosition = position;
}

int countTap(Vec2 position) {
    // The time runs from the last lift to this press, and the distance from where that finger was
    // lifted.
    const bool continuesSeries = Time::unscaledNow() - input.lastTapTime <= tapSeriesSeconds &&
                                 distance(position, input.lastTap.position) <= tapSeriesPixels;
    return continuesSeries ? input.lastTap.tapCount + 1 : 1;
}

bool beginTouch(int finger, Vec2 position) {
    // A lifted finger stays listed for its last frame. A press waits until it is gone, so the same
    // finger is never listed twice and its button can go down again.
    if (input.touches.any([](const Touch& touch) { return touch.isLifted(); })) return false;
    if (findTouch(finger)) return true;

    // Set directly and not through moveMouse, since a finger that comes down elsewhere has not
    // dragged the mouse there.
    if (input.touches.empty()) input.mousePosition = position;
    input.touches.add({.finger = finger, .position = position, .tapCount = countTap(position)});
    for (int button = 0; button < mouseButtonCount; ++button) {
        // The finger takes the first free button; with both taken, a third finger gets none.
        if (input.buttonFingers[button]) continue;
        input.buttonFingers[button] = finger;
        // The result needs no check: a button that went up in this frame belongs to a lifted
        // finger, and the press would have waited above.
        setSwitch(firstMouseButton + button, true);
        break;
    }
    return true;
}

bool continueTouch(int finger, std::optional<Vec2> position, TouchPhase phase) {
    Touch* touch = findTouch(finger);
    // Events for a finger that is not down are dropped, not kept waiting, or they would block the
    // queue.
    if (!touch || touch->isLifted()) return true;
    const Vec2 step = position.value_or(touch->position) - touch->position;
    if (phase == TouchPhase::Moved && step == Vec2::zero) return true;
    // Began must be seen for a whole frame, so a move or lift fed together with the press waits
    // for the next one.
    if (touch->phase == TouchPhase::Began) return false;

    if (touch == &input.touches.first()) {
        // When the first finger has gone, the next one takes over the mouse. Starting from that
        // finger's own position keeps the jump out of the movement: from a mouse at 10, a finger
        // going from 90 to 95 moves it by 5, not 85.
        input.mousePosition = touch->position;
        moveMouse(position.value_or(touch->position));
    }
    touch->position = position.value_or(touch->position);
    // Several moves in one frame add up, while the phase is that of the last.
    touch->delta += step;
    touch->phase = phase;
    if (!touch->isLifted()) return true;

    input.lastTap = *touch;
    input.lastTapTime = Time::unscaledNow();
    for (int button = 0; button < mouseButtonCount; ++button) {
        // An empty slot differs from every finger, so free buttons are skipped too.
        if (input.buttonFingers[button] != finger) continue;
        input.buttonFingers[button].reset();
        setSwitch(firstMouseButton + button, false);
    }
    return true;
}

/// Queues an event that never has to wait.
template <class Change>
void feedAtOnce(Change change) {
    // Such an event still keeps its place in the queue behind an earlier one that waits.
    input.queue.emplace_back([change] {
        change();
        return true;
    });
}

float eitherHeld(Key first, Key second) { return Input::keyHeld(first) || Input::keyHeld(second) ? 1 : 0; }

}  // namespace

const List<Touch>& Input::touches() { return input.touches; }

bool Input::mouseDown(int button) { return hasButton(currentEdges().down, button); }
bool Input::mouseHeld(int button) { return hasButton(input.held, button); }
bool Input::mouseUp(int button) { return hasButton(currentEdges().up, button); }
Vec2 Input::mousePosition() { return input.mousePosition; }
bool Input::emulatesMouse() { return input.emulatesMouse; }
void Input::setEmulatesMouse(bool on) { input.emulatesMouse = on; }

bool Input::keyDown(Key key) { return currentEdges().down[static_cast<int>(key)]; }
bool Input::keyHeld(Key key) { return input.held[static_cast<int>(key)]; }
bool Input::keyUp(Key key) { return currentEdges().up[static_cast<int>(key)]; }
bool Input::anyKeyDown() { return hasAny(currentEdges().down); }
bool Input::anyKeyHeld() { return hasAny(input.held); }

float Input::axis(StringView name) {
    if (name == "Mouse X") return input.mouseMovement.x / 10;
    if (name == "Mouse Y") return input.mouseMovement.y / 10;
    if (name == "Mouse ScrollWheel") return input.wheel.y / 10;
    // Opposite keys held together cancel out to 0.
    if (name == "Horizontal") return eitherHeld(Key::Right, Key::D) - eitherHeld(Key::Left, Key::A);
    if (name == "Vertical") return eitherHeld(Key::Up, Key::W) - eitherHeld(Key::Down, Key::S);
    return 0;
}

Vec2 Input::wheel() { return input.wheel; }
const String& Input::typedText() { return input.typedText; }
const String& Input::composition() { return input.composition; }
bool Input::wantsText() { return input.wantsText; }
void Input::setWantsText(bool wanted) { input.wantsText = wanted; }

void InputFeed::press(int finger, Vec2 position) {
    input.queue.emplace_back([=] { return beginTouch(finger, position); });
}

void InputFeed::move(int finger, Vec2 position) {
    input.queue.emplace_back([=] { return continueTouch(finger, position, TouchPhase::Moved); });
}

void InputFeed::release(int finger, Vec2 position) {
    input.queue.emplace_back([=] { return continueTouch(finger, position, TouchPhase::Ended); });
}

void InputFeed::cancel(int finger) {
    input.queue.emplace_back([=] { return continueTouch(finger, std::nullopt, TouchPhase::Cancelled); });
}

void InputFeed::hover(Vec2 position) {
    input.queue.emplace_back([=] {
        // While a lifted finger is listed, the mouse stays where it was lifted.
        if (input.touches.any([](const Touch& touch) { return touch.isLifted(); })) return false;
        // With a finger down the hover is dropped, because the first finger leads the mouse.
        if (input.touches.empty()) moveMouse(position);
        return true;
    });
}

void InputFeed::scroll(Vec2 notches) {
    feedAtOnce([=] { input.wheel += notches; });
}

void InputFeed::pressKey(Key key) {
    input.queue.emplace_back([=] { return setSwitch(static_cast<int>(key), true); });
}

void InputFeed::releaseKey(Key key) {
    input.queue.emplace_back([=] { return setSwitch(static_cast<int>(key), false); });
}

void InputFeed::type(StringView text) {
    // The text is copied because the closure runs at a later beginFrame, when the view's
    // characters may be gone.
    feedAtOnce([typed = String(text)] {
        input.typedText += typed;
        input.composition.clear();
    });
}

void InputFeed::compose(StringView text) {
    feedAtOnce([composed = String(text)] { input.composition = composed; });
}

void InputFeed::beginFrame() {
    // Has to come before the queue is run, since presses and hovers wait for lifted fingers to
    // leave the list.
    input.touches.removeIf([](const Touch& touch) { return touch.isLifted(); });
    for (Touch& touch : input.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    input.frameEdges = {};
    // What is pressed during a pause must not reach the physics steps after it.
    if (Time::scale() == 0) input.physicsEdges = {};
    // The composition is not cleared with these: it lasts until it is replaced or text is typed.
    input.mouseMovement = input.wheel = {};
    input.typedText.clear();

    while (!input.queue.empty() && input.queue.front()()) input.queue.pop_front();
}

// Has to follow every physics step, or a second step in the same frame would see the same press
// again.
void InputFeed::endPhysicsStep() { input.physicsEdges = {}; }

}  // namespace vq
