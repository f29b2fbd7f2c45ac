#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/vector.h"

namespace vq {

/// Turns the window's events into those of a handheld: the mouse is a finger, the wheel a pinch, a drag with the right
/// button turns the device, and the middle button shakes it.
class WindowInput {
public:
    explicit WindowInput(SDL_Window* window);
    WindowInput(const WindowInput&) = delete;
    ~WindowInput();

    /// Feeds what has happened since the last frame.
    void poll();

private:
    /// Two made-up fingers on either side of the mouse pointer.
    struct Pinch {
        Vec2 centre;
        float spread = 0;  // pixels from the centre to each
        float wantedSpread = 0;
        int restingFrames = 0;
        bool isDown = false;
    };

    void handle(const SDL_Event& event);
    void mouseButton(const SDL_MouseButtonEvent& event);
    void mouseMotion(const SDL_MouseMotionEvent& event);
    void finger(const SDL_TouchFingerEvent& event);
    void wheel(float notches);
    void stepPinch();
    void endPinch();
    void readSensors();
    Vec2 toScreen(Vec2 inWindow) const;
    Vec2 windowSize() const;

    SDL_Window* window_;
    SDL_Sensor* gyroscope_ = nullptr;
    SDL_Sensor* accelerometer_ = nullptr;
    Vec2 mouse_;
    bool mouseIsDown_ = false;
    std::optional<Pinch> pinch_;
    std::vector<std::optional<SDL_FingerID>> fingers_;  // by our own finger number
};

}  // namespace vq
