/*
 * Works out where content comes from and how the device is connected, from two settings and the
 * system's network interfaces. A simulated reachability overrides the interfaces, and through
 * isCutOff, which startRequest asks for each address, it also makes requests fail.
 */
#include "engine/net/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/files.h"
#include "engine/core/settings.h"

namespace vq {
namespace {

std::optional<Reachability> simulatedReachability;

const Setting contentSetting("content_address", "", "The content server. Empty: the installation's own site folder.");
const Setting probeSetting("probe_address", "", "A page that answers while the internet does. Empty: it always does.");

bool isOnThisMachine(std::string_view url) {
    return url.starts_with("file:") || url.find("://127.0.0.1") != url.npos || url.find("://localhost") != url.npos;
}

// Takes the best interface that is up, relying on the enum's order None, Carrier, Local: with both
// wwan0 and wlan0 connected the result is Local. If the interfaces can't be listed, it is None.
Reachability reachabilityOfInterfaces() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) return Reachability::None;
    Reachability best = Reachability::None;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An entry may have no address at all. Those without an IPv4 or IPv6 address are skipped
        // below, since a link alone reaches nothing.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool connected = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (!connected || (family != AF_INET && family != AF_INET6)) continue;
        const std::string_view name = entry->ifa_name;
        const bool isModem = name.starts_with("ww") || name.starts_with("ppp") || name.starts_with("rmnet");
        best = std::max(best, isModem ? Reachability::Carrier : Reachability::Local);
    }
    ::freeifaddrs(interfaces);
    return best;
}

}  // namespace

String Network::contentAddress() {
    String address = contentSetting.text();
    if (address.empty()) return "file://" + Paths::join(Storage::installDirectory(), "site");
    if (address.ends_with('/')) address.pop_back();
    return address;
}

Reachability Network::reachability() {
    if (simulatedReachability) return *simulatedReachability;
    // Content on this machine needs no interface, so it counts as reachable even with all of them
    // down.
    return isOnThisMachine(contentAddress()) ? Reachability::Local : reachabilityOfInterfaces();
}

HttpRequest Network::probe() {
    const String address = probeSetting.text();
    // An empty address is cut off as soon as None is simulated. It then goes on to get(), which
    // turns it into a request that fails.
    if (address.empty() && !isCutOff(address)) return HttpRequest::succeeded();
    return HttpRequest::get(address, {.stallSeconds = 5});
}

void Network::simulate(std::optional<Reachability> reachability) { simulatedReachability = reachability; }

bool Network::isCutOff(const String& url) {
    // An unset optional also differs from None, so without a simulation no address is cut off.
    if (simulatedReachability != Reachability::None) return false;
    const std::string_view address = url;
    // A content tree on the local disk stands in for the server and is cut off like one; other
    // local files stay readable.
    return !address.starts_with("file:") || address.starts_with(contentAddress());
}

}  // namespace vq
