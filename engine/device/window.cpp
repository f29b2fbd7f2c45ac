/*
 * Opens an SDL window with an OpenGL ES context and drives the application's frames in real time.
 * Each round of the loop follows the application's wishes for size and orientation, fits Screen to
 * the drawable, polls the input, runs the world's frame, paints and sleeps. The fitting has to
 * come before the poll, because input positions are converted with the size of Screen. The motor
 * and the pointer's picture live outside the window's state, as static calls use them, and the
 * Cursor calls leave SDL alone while the application is headless.
 */
#include "engine/device/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/device/window_input.h"
#include "engine/scene/world.h"

namespace vq {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int longSide = 1280, shortSide = 720, smallestSide = 240;
constexpr int hiddenFrameRate = 10;

SDL_Haptic* motor = nullptr;
SDL_Cursor* ownCursor = nullptr;

/// Nothing while the application leaves the orientation to the device.
std::optional<bool> wantsPortrait() {
    const Orientation wanted = Screen::requestedOrientation();
    if (wanted == Orientation::Automatic) return {};
    return wanted == Orientation::Portrait || wanted == Orientation::PortraitUpsideDown;
}

// Takes ownership of the cursor; null brings back SDL's default. The new one is set before the old
// one is freed, so that the cursor in use is not the one being freed.
void adoptCursor(SDL_Cursor* cursor) {
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    if (ownCursor) SDL_FreeCursor(ownCursor);
    ownCursor = cursor;
}

}  // namespace

struct Window::State {
    WindowPainter painter;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<WindowInput> input;
    // The shape last acted on. It is empty at first, so the first round compares the window with
    // the wanted shape.
    std::optional<bool> shapedPortrait;
    int drawableWidth = 0, drawableHeight = 0;
    Resolution followed;               // the application's request that the window has taken
    std::optional<SDL_Point> ownSize;  // the window's size before the application asked for another

    ~State() {
        // The input and the context go while the window still exists, and video shuts down last.
        // The null checks matter when the constructor throws halfway, since this destructor still
        // runs then.
        input.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Turns the window when the application changes its orientation, as the pupil would turn the device.
    void followOrientation() {
        // With no wish from the application the drawable's present shape counts, so a window that
        // the user reshapes is left as it is.
        const bool portrait = wantsPortrait().value_or(drawableHeight > drawableWidth);
        if (std::exchange(shapedPortrait, portrait) == portrait) return;
        if (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        if ((height > width) == portrait) return;

        const int display = SDL_GetWindowDisplayIndex(window);
        SDL_Rect room{0, 0, longSide, longSide};
        SDL_GetDisplayUsableBounds(display, &room);
        const Vec2 turned = portrait ? Vec2(shortSide, longSide) : Vec2(longSide, shortSide);
        // Shrinks to fit 92% of the usable display, but never enlarges. Portrait on a usable 1920
        // by 1040 gives the factor 0.92 * 1040 / 1280 = 0.7475, hence a window of 538 by 956.
        const Vec2 size = turned * std::min({1.0f, 0.92f * room.w / turned.x, 0.92f * room.h / turned.y});
        SDL_SetWindowSize(window, int(size.x), int(size.y));
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }

    /// Takes the size or the whole display that the application asks for, and gives the window its own size back
    /// when the request is withdrawn.
    void followResolution() {
        const Resolution wanted = Screen::requestedResolution();
        // Acts on a changed request only; otherwise each frame would undo the user's own resizing.
        if (std::exchange(followed, wanted) == wanted) return;
        const bool sized = wanted.width > 0 && wanted.height > 0;
        // Saved at the first request and kept through later ones, so that going from one requested
        // size to another does not overwrite the size to return to.
        if (!ownSize && (wanted.fullScreen || sized)) {
            SDL_Point size;
            SDL_GetWindowSize(window, &size.x, &size.y);
            ownSize = size;
        }
        SDL_SetWindowFullscreen(window, wanted.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Full screen takes the desktop's size, so a width and height in the same request have no
        // effect. Without a saved size there is nothing to restore.
        if (wanted.fullScreen || !ownSize) return;

        const int display = SDL_GetWindowDisplayIndex(window);
        Vec2 size =
            sized ? Vec2(float(wanted.width), float(wanted.height)) : Vec2(float(ownSize->x), float(ownSize->y));
        if (!sized) ownSize.reset();
        if (SDL_Rect room; SDL_GetDisplayUsableBounds(display, &room) == 0)
            size *= std::min({1.0f, 0.92f * float(room.w) / size.x, 0.92f * float(room.h) / size.y});
        SDL_SetWindowSize(window, std::max(int(size.x), smallestSide), std::max(int(size.y), smallestSide));
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }

    /// The screen is the whole window, or its middle if the window has the wrong shape for the orientation.
    void fitScreen() {
        SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
        int width = std::max(drawableWidth, 1), height = std::max(drawableHeight, 1);
        // A landscape window of 1280 by 720 that should be portrait gets a screen of 720 * 720 /
        // 1280 = 405 by 720. With no wish neither comparison holds, and the whole drawable is
        // used.
        if (wantsPortrait() == true && width >= height) width = std::max(height * shortSide / longSide, 1);
        if (wantsPortrait() == false && height > width) height = std::max(width * shortSide / longSide, 1);
        Screen::resize(width, height);
    }
};

Window::Window(const std::string& title, const WindowPainter& painter) : state_(std::make_unique<State>(painter)) {
    // Touches arrive as finger events; the mouse events that SDL would make of them as well would
    // count each touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without a display SDL falls back to a driver that shows nothing.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw std::runtime_error("Cannot open a window: there is no display.");
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    state_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, longSide,
                                      shortSide, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state_->window) state_->context = SDL_GL_CreateContext(state_->window);
    if (!state_->context) throw std::runtime_error(painter.explain(SDL_GetError()));
    // A constructor that throws does not run ~Window, so a painter that refuses is not detached;
    // the state's destructor still frees the context and the window.
    if (const std::string refusal = painter.attach(); !refusal.empty()) throw std::runtime_error(refusal);

    SDL_SetWindowMinimumSize(state_->window, smallestSide, smallestSide);
    SDL_GL_SetSwapInterval(1);
    state_->input.emplace(state_->window);
    state_->fitScreen();
    if (float dpi = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(state_->window), &dpi, nullptr, nullptr) == 0) {
        if (dpi > 0) Screen::setDpi(dpi);
    }
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) motor = SDL_HapticOpen(0);
    if (motor) SDL_HapticRumbleInit(motor);
    Application::setHeadless(false);
}

Window::~Window() {
    adoptCursor(nullptr);
    if (motor) SDL_HapticClose(std::exchange(motor, nullptr));
    // The painter lets go while its context still exists: the state, which deletes the context, is
    // destroyed after this body.
    state_->painter.detach();
}

void Window::run() {
    Clock::time_point previous = Clock::now(), due = previous;
    while (!Application::isQuitRequested()) {
        state_->followResolution();
        state_->followOrientation();
        state_->fitScreen();
        state_->input->poll();

        const Clock::time_point now = Clock::now();
        // The frame gets the time since the previous one began, sleep and buffer swap included.
        // While minimised, frames go on at the hidden rate but are not painted.
        World::runFrame(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
        const bool hidden = SDL_GetWindowFlags(state_->window) & SDL_WINDOW_MINIMIZED;
        if (!hidden) {
            state_->painter.present(state_->drawableWidth, state_->drawableHeight);
            SDL_GL_SwapWindow(state_->window);
        }

        const int target = Application::targetFrameRate();
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / (hidden ? hiddenFrameRate : target);
        // A late frame moves the schedule instead of leaving a debt. At 60 frames a second the
        // period is about 16.7 ms; after a frame of 50 ms the next starts at once, with no burst
        // to catch up.
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Window::rumble(int milliseconds, float strength) {
    if (!motor) return;
    // A new rumble replaces the running one, and a duration of zero or less just stops it.
    SDL_HapticRumbleStop(motor);
    if (milliseconds > 0) SDL_HapticRumblePlay(motor, strength, Uint32(milliseconds));
}

void Cursor::setImage(const std::uint8_t* rgba, int width, int height, Vec2 hotSpot) {
    if (Application::isHeadless()) return;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!picture) return;
    for (int y = 0; y < height; ++y) {
        // SDL's surface starts with the top row, so the rows are swapped: for a height of 32, row
        // 0 is read from row 31. The surface's pitch may exceed 4 * width, hence the copy row by
        // row.
        const std::uint8_t* row = rgba + std::size_t{4} * width * (height - 1 - y);
        std::copy_n(row, 4 * width, static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch);
    }
    adoptCursor(SDL_CreateColorCursor(picture, int(hotSpot.x), int(hotSpot.y)));
    SDL_FreeSurface(picture);
}

void Cursor::reset() {
    if (!Application::isHeadless()) adoptCursor(nullptr);
}

namespace {
// Kept here so that the getters also answer without a window.
bool cursorVisible = true;
bool cursorLocked = false;
}  // namespace

void Cursor::setVisible(bool visible) {
    cursorVisible = visible;
    if (!Application::isHeadless()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Cursor::isVisible() { return cursorVisible; }

void Cursor::setLocked(bool locked) {
    cursorLocked = locked;
    if (Application::isHeadless()) return;
    if (SDL_Window* window = SDL_GetMouseFocus()) SDL_SetWindowGrab(window, locked ? SDL_TRUE : SDL_FALSE);
}

bool Cursor::isLocked() { return cursorLocked; }

}  // namespace vq
