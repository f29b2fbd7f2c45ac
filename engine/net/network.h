#pragma once

#include <optional>

#include "engine/net/http_request.h"

namespace vq {

enum class Reachability { None, Carrier, Local };

/// How the device is connected.
struct Network {
    /// The setting "content_address", or else the file address of the installation's site folder. No slash ends it.
    static String contentAddress();
    /// With the content on this machine (a file or loopback address) it is always `Local`.
    static Reachability reachability();
    /// Asks the probe address of the settings whether the internet answers. With none set, it does.
    static HttpRequest probe();

    /// For tests: presents this kind of connection; nothing returns to the real one.
    static void simulate(std::optional<Reachability> reachability);
    /// Whether a simulated `None` makes this address fail: all but local files outside the content tree.
    static bool isCutOff(const String& url);
};

}  // namespace vq
