#pragma once

#include "shell/core/singleton_base.h"

namespace vq::app {

/// Chooses the server that this build talks to. That of the first catalogue scene stays for the whole run.
/// An address or pattern is "" where the chosen server offers no such thing.
class ServerChecker : public SingletonBase<ServerChecker> {
public:
    bool _isCDNOperation = false;         ///< clear: a server on the local network, which has packages only
    bool _isCDNOperationMorwick = false;  ///< the developer's object storage
    bool _isCDNOperationNorvale = false;  ///< the content network's test path, unless the storage is chosen
    bool _isOpenDataServer = false;       ///< the open list comes from the server instead of the shipped copy

    String packagePattern() const;
    /// Also the pattern of the update checks.
    String manifestPattern() const;
    String versionAddress() const;
    String contentVolumeAddress() const;
    String openListAddress(const String& fileName) const;

private:
    void start() override;
    String choose(String storage, String testPath, String network) const;

    VQ_EXPOSE(ServerChecker, _isCDNOperation, _isCDNOperationMorwick, _isCDNOperationNorvale, _isOpenDataServer)
};

}  // namespace vq::app
