/*
 * Turns the switches into addresses and patterns, where the storage goes before the test path and
 * that before the network.
 */
#include "shell/core/server_checker.h"

#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

void ServerChecker::start() {
    if (Instance() == this) node().keepAcrossScenes();
}

String ServerChecker::choose(String storage, String testPath, String network) const {
    if (!_isCDNOperation) return "";
    if (_isCDNOperationMorwick) return storage;
    return _isCDNOperationNorvale ? testPath : network;
}

String ServerChecker::packagePattern() const {
    // Asked before `choose`, which gives "" for a local server.
    return _isCDNOperation ? choose(MORWICK_SERVER(), NORVALE_TEST_SERVER(), NORVALE_SERVER()) : SERVER();
}

String ServerChecker::manifestPattern() const {
    return choose(MORWICK_SERVER_MANIFEST(), NORVALE_TEST_MANIFEST(), NORVALE_SERVER_MANIFEST());
}

// The test path and the network share one address here, so `_isCDNOperationNorvale` changes
// nothing.
String ServerChecker::versionAddress() const { return choose(VERSION_URL_TEST(), VERSION_URL(), VERSION_URL()); }

String ServerChecker::contentVolumeAddress() const {
    return choose(CONTENT_VOLUME_URL_TEST(), CONTENT_VOLUME_URL(), CONTENT_VOLUME_URL());
}

String ServerChecker::openListAddress(const String& fileName) const {
    const String directory = choose(OPEN_JSON_MORWICK_URL(), OPEN_JSON_CDN_URL(), OPEN_JSON_CDN_URL());
    // Joining would turn the "" that means "not offered" into a bare file name.
    return directory.empty() ? "" : Paths::join(directory, fileName);
}

}  // namespace vq::app
