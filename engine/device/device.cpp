/*
 * Carries out what the application asks of the system. An accepted request is first recorded in a
 * short list that tests read; with a window, most are then handed to a desktop program or the
 * window itself. Deep links run the other way: DeepLink::deliver queues them, and a hook in the
 * input stage of the frame passes them to the listeners.
 */
#include "engine/device/device.h"

#include <algorithm>
#include <deque>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/files.h"
#include "engine/core/frame_hook.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/desktop.h"
#include "engine/device/window.h"

namespace vq {
namespace {

using Kind = DeviceRequest::Kind;

constexpr int keptRequests = 100;
/// Addresses come from content and servers too, so they may not name any handler that the desktop happens to have.
constexpr std::string_view openableStarts[] = {"http://", "https://", "mailto:", "market://", "file://", "/"};

List<DeviceRequest> recorded;
bool screenKeptOn = false;
std::deque<String> waitingLinks;
Event<String> linkListeners;

// Drops the oldest entry once 100 are held, so the list stays bounded and the newest is last.
void record(Kind kind, const String& text = {}) {
    if (recorded.size() >= keptRequests) recorded.removeAt(0);
    recorded.add({kind, text});
}

void runOnDesktop(const std::vector<std::string>& command) {
    // Without a window the first test ends the matter and nothing is spawned. A true result from
    // spawn says only that the program started, not that it did its work.
    if (!Application::isHeadless() && !desktop::spawn(command))
        logWarning("Cannot start {} for {}", command[0], command.back());
}

void passOnLinks() {
    if (waitingLinks.empty() || linkListeners.empty()) return;
    // Copied and removed before the listeners run, so a listener that delivers another link finds
    // a consistent queue. One link goes out per frame.
    const String link = waitingLinks.front();
    waitingLinks.pop_front();
    linkListeners(link);
}

const FrameHook linkHook(Stage::Input, passOnLinks);

}  // namespace

DeviceProfile& Device::profile() {
    static DeviceProfile profile;
    return profile;
}

String Device::operatingSystem() { return desktop::systemName(); }

int Device::memoryMegabytes() { return desktop::memoryMegabytes(); }

void Device::toast(const String& message) {
    record(Kind::Toast, message);
    logInfo("Toast: {}", message);
    // The "--" ends the options, so a message that begins with a dash is still shown as text.
    runOnDesktop({"notify-send", "--app-name=Velquin", "--expire-time=3500", "--", message});
}

void Device::openUrl(const String& url) {
    const String lower = toLower(url);
    // Only the comparison uses lower case. The address itself goes on unchanged, since paths and
    // queries can depend on case.
    if (std::ranges::none_of(openableStarts, [&](std::string_view start) { return lower.starts_with(start); })) {
        logWarning("Will not open the address {}", url);
        return;
    }
    record(Kind::OpenUrl, url);
    runOnDesktop({"xdg-open", Gallery::localPath(url)});
}

void Device::openSettings() {
    record(Kind::OpenSettings);
    runOnDesktop({"xdg-open", Storage::directory()});
}

bool Device::launchApp(const String& package) {
    // Without a window only the profile's list counts, so the answer does not depend on what this
    // machine has installed.
    if (!profile().installedApps.contains(package) &&
        !(!Application::isHeadless() && desktop::hasApplication(package))) {
        return false;
    }
    record(Kind::LaunchApp, package);
    runOnDesktop({"gtk-launch", package});
    return true;
}

// Recorded as OpenUrl, as it takes the same path as other addresses.
void Device::openStore(const String& package) { openUrl("market://details?id=" + package); }

void Device::keepScreenOn() {
    // The exchange returns the old state, so a repeated call records nothing; letScreenSleep
    // mirrors this.
    if (!std::exchange(screenKeptOn, true)) record(Kind::KeepScreenOn);
}

void Device::letScreenSleep() {
    if (std::exchange(screenKeptOn, false)) record(Kind::LetScreenSleep);
}

bool Device::isScreenKeptOn() { return screenKeptOn; }

void Device::restart() {
    record(Kind::Restart);
    // The new run starts from an exit handler, so the application can first quit in the normal
    // way. An abnormal end, which skips exit handlers, starts nothing.
    if (!Application::isHeadless()) std::atexit(desktop::startAgain);
    Application::quit();
}

void Device::vibrate(int milliseconds, int amplitude) {
    record(Kind::Vibrate, std::to_string(milliseconds));
    // Maps 255 to full strength and 51 to 0.2; a negative amplitude stands for the default of 0.7.
    Window::rumble(milliseconds, amplitude < 0 ? 0.7f : float(amplitude) / 255);
}

void Device::vibrate(const List<int>& pattern, const List<int>& amplitudes) {
    // A rumble motor takes no patterns: it runs once, for as long as the pattern would have in all.
    int milliseconds = 0, strongest = -1;
    for (int step = 0; step < pattern.size(); ++step) {
        // A step without an amplitude of its own gets 0 at even places, a rest, and -1 at odd
        // ones, the default strength. So {0, 100, 50, 200} alone runs for 300 ms at -1; with {0,
        // 80, 0, 200} it runs for 300 ms at 200.
        const int amplitude = step < amplitudes.size() ? amplitudes[step] : -(step % 2);
        if (amplitude != 0) milliseconds += pattern[step];
        if (amplitude > 0) strongest = std::max(strongest, amplitude);
    }
    vibrate(milliseconds, strongest);
}

void Device::cancelVibration() { Window::rumble(0, 0); }

const List<DeviceRequest>& Device::requests() { return recorded; }

void DeepLink::listen(Callback<String> listener) { linkListeners.add(std::move(listener)); }

// Only queues, so no listener is ever called from within this call.
void DeepLink::deliver(const String& link) { waitingLinks.push_back(link); }

void Gallery::scan(const String& path) { record(Kind::MediaScan, localPath(path)); }

}  // namespace vq
