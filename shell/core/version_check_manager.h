#pragma once

#include "shell/core/singleton_base.h"

namespace vq::app {

/// Compares the application's version with the one on its store page.
class VersionCheckManager : public SingletonBase<VersionCheckManager> {
public:
    bool _isTestMode = false;  ///< the store is not asked
    bool _isSamePlayStoreVersion = false;
    bool _isUpdate = false;

    /// On a local network only. The callback learns whether the versions differ.
    void VersionCheck(Callback<bool> callback);

private:
    Routine PlayStoreVersionCheck();

    Callback<bool> KessaUpdateCheckCallBack;

    VQ_EXPOSE(VersionCheckManager, _isTestMode)
};

}  // namespace vq::app
