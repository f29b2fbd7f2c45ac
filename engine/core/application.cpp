#include "engine/core/application.h"

namespace vq {
namespace {

constexpr int standardFrameRate = 60;

struct {
    bool isQuitRequested = false;
    bool isQuitting = false;
    bool isHeadless = true;
    bool hasFocus = true;
    bool isPaused = false;
    int targetFrameRate = standardFrameRate;
} application;

}  // namespace

void Application::quit() { application.isQuitRequested = true; }
bool Application::isQuitRequested() { return application.isQuitRequested; }
bool Application::isQuitting() { return application.isQuitting; }

bool Application::isHeadless() { return application.isHeadless; }
void Application::setHeadless(bool headless) { application.isHeadless = headless; }
bool Application::hasFocus() { return application.hasFocus; }
void Application::setFocus(bool focused) { application.hasFocus = focused; }

Event<bool>& Application::paused() {
    static Event<bool> event;
    return event;
}

bool Application::isPaused() { return application.isPaused; }

void Application::setPaused(bool isPaused) {
    if (std::exchange(application.isPaused, isPaused) != isPaused) paused().raise(isPaused);
}

int Application::targetFrameRate() { return application.targetFrameRate; }
void Application::setTargetFrameRate(int rate) { application.targetFrameRate = rate < 1 ? standardFrameRate : rate; }

void Application::setQuitState(bool requested, bool quitting) {
    application.isQuitRequested = requested;
    application.isQuitting = quitting;
}

}  // namespace vq
