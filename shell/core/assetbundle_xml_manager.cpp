/*
 * Compares the installed manifest's text with the server's to tell whether a package is due for an
 * update. Bulk and single checks both go through isUpdated(), but each kind has its own stored
 * callback, which the latest non-empty one replaces.
 */
#include "shell/core/assetbundle_xml_manager.h"

#include "engine/net/net.h"
#include "shell/core/package_store.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

void AssetbundleXmlManager::TrellbinUpdate(String pattern, List<String> codes, Callback<Map<String, bool>> callback) {
    if (Network::reachability() != Reachability::Local) return;
    if (callback) UpdateCheckDictionaryCallBack = callback;
    // Stopped first, so that an earlier bulk check cannot report its results to the new callback.
    CoCurrenBundleUpdate.stop();
    CoCurrenBundleUpdate = run(CoBundleUpdate(pattern, codes));
}

bool AssetbundleXmlManager::BundleUpdateCheck(String pattern, String code, Callback<String, bool> callback) {
    if (callback) UpdateCheckCallBack = callback;
    run(coBundleUpdateCheck(pattern, code));
    return _isUpdate;
}

Routine AssetbundleXmlManager::CoBundleUpdate(String pattern, List<String> codes) {
    co_await nextFrame();
    Map<String, bool> results;
    // One request at a time; the callback gets the whole map only after the last code.
    for (const String& code : codes) results.set(code, co_await isUpdated(pattern, code));
    UpdateCheckDictionaryCallBack(results);
}

Routine AssetbundleXmlManager::coBundleUpdateCheck(String pattern, String code) {
    _isUpdate = co_await isUpdated(pattern, code);
    UpdateCheckCallBack(code, _isUpdate);
}

Task<bool> AssetbundleXmlManager::isUpdated(String pattern, String code) {
    const String localPath = PackageStore::manifestPath(code);
    // Without a local manifest there is nothing to update, so no request is sent.
    if (pattern.empty() || !PackageStore::isContentCode(code) || !Files::exists(localPath)) co_return false;
    const HttpRequest request = HttpRequest::get(StringStaticExtentions::addressOf(pattern, code));
    co_await request;
    // A failed request or an empty answer also counts as an update.
    co_return !request.ok() || request.text().empty() || request.text() != Files::tryReadText(localPath);
}

}  // namespace vq::app
