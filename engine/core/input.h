#pragma once

#include "engine/core/list.h"
#include "engine/core/vector.h"

namespace vq {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape,  // the back key
    Space, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Shift, Control, Alt, Menu, Plus, Minus, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// Positions are screen pixels from the bottom left.
struct Touch {
    int finger = 0;
    Vec2 position;
    Vec2 delta;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;

    bool isLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// This frame's input.
struct Input {
    /// In the order the fingers came down. A lifted finger is listed for one last frame.
    static const List<Touch>& touches();
    static int touchCount() { return touches().size(); }
    static Touch touch(int index) { return touches()[index]; }

    /// Mouse button 0 mirrors the first finger and 1 the second, while emulation is on.
    static bool mouseDown(int button = 0);
    static bool mouseHeld(int button = 0);
    static bool mouseUp(int button = 0);
    /// Follows the first finger, with or without emulation.
    static Vec2 mousePosition();
    static bool emulatesMouse();
    static void setEmulatesMouse(bool on);

    /// A press or release shows for one frame, and to physics steps for one step.
    static bool keyDown(Key key);
    static bool keyHeld(Key key);
    static bool keyUp(Key key);
    /// Mouse buttons count as keys here.
    static bool anyKeyDown();
    static bool anyKeyHeld();

    /// "Mouse X" and "Mouse Y" (a tenth of the pixels moved), "Mouse ScrollWheel" (a tenth of the notches),
    /// "Horizontal" and "Vertical" (arrows or WASD, -1..1). 0 for any other name.
    static float axis(StringView name);
    static Vec2 wheel();

    /// The text entered in this frame, and the syllable that is still being composed.
    static const String& typedText();
    static const String& composition();
    /// Set by a focused text field, so that the device opens its keyboard or input method.
    static bool wantsText();
    static void setWantsText(bool wanted);
};

/// How the window and the driver feed Input. What is fed shows in the next frame, in order; a finger or key that
/// goes down and up between two frames takes two.
struct InputFeed {
    static void press(int finger, Vec2 position);
    static void move(int finger, Vec2 position);
    static void release(int finger, Vec2 position);
    static void cancel(int finger);
    /// The mouse moves with no button down.
    static void hover(Vec2 position);
    static void scroll(Vec2 notches);
    static void pressKey(Key key);
    static void releaseKey(Key key);
    static void type(StringView text);
    static void compose(StringView text);

    /// The frame loop's side.
    static void beginFrame();
    static void endPhysicsStep();
};

}  // namespace vq
