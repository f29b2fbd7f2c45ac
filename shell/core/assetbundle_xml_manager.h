#pragma once

#include "shell/core/singleton_base.h"

namespace vq::app {

/// Tells whether the server has a newer package than the installed one, by comparing their manifests.
/// `pattern` is `ServerChecker::manifestPattern()`. An empty callback leaves the earlier one in place.
class AssetbundleXmlManager : public SingletonBase<AssetbundleXmlManager> {
public:
    /// Checks all the codes, on a local network only. It ends a bulk check that still runs.
    void TrellbinUpdate(String pattern, List<String> codes, Callback<Map<String, bool>> callback);
    /// Checks one code on any network. Returns the last finished check's result; the new one goes to the callback.
    bool BundleUpdateCheck(String pattern, String code, Callback<String, bool> callback);

private:
    Routine CoBundleUpdate(String pattern, List<String> codes);
    Routine coBundleUpdateCheck(String pattern, String code);
    Task<bool> isUpdated(String pattern, String code);

    RoutineHandle CoCurrenBundleUpdate;
    Callback<String, bool> UpdateCheckCallBack;
    Callback<Map<String, bool>> UpdateCheckDictionaryCallBack;
    bool _isUpdate = false;

    VQ_EXPOSE(AssetbundleXmlManager)
};

}  // namespace vq::app
