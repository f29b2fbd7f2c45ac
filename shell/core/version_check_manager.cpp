#include "shell/core/version_check_manager.h"

#include "engine/net/net.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {
namespace {

/// Narrows the page down, landmark by landmark, to the text of the element that shows the version.
std::optional<String> versionOnStorePage(StringView page) {
    const std::pair<StringView, size_t> landmarks[] = {{"Current Version", 86}, {"IQ1z0d", 33}, {"htlgb", 12}};
    StringView window = page;
    for (const auto& [landmark, length] : landmarks) {
        const size_t found = window.find(landmark);
        if (found == StringView::npos) return std::nullopt;
        window = window.substr(found, length);
    }
    const size_t tagEnd = window.find('>');
    if (tagEnd == StringView::npos) return std::nullopt;
    // The version may run past the last window, so it is read from the page.
    const size_t first = window.data() - page.data() + tagEnd + 1;
    return trim(page.substr(first, StringView(Application::version).size()));
}

}  // namespace

void VersionCheckManager::VersionCheck(Callback<bool> callback) {
    if (Network::reachability() != Reachability::Local) return;
    if (callback) KessaUpdateCheckCallBack = callback;
    if (_isTestMode) {
        _isSamePlayStoreVersion = true;
    } else if (!StringStaticExtentions::MARKETURL().empty()) {
        run(PlayStoreVersionCheck());
    }
}

Routine VersionCheckManager::PlayStoreVersionCheck() {
    const HttpRequest request = HttpRequest::get(StringStaticExtentions::MARKETURL());
    co_await request;
    const std::optional<String> version = request.ok() ? versionOnStorePage(request.text()) : std::nullopt;
    if (!version) co_return logError(request.ok() ? "The store page names no version." : request.error());
    _isUpdate = *version != Application::version;
    _isSamePlayStoreVersion = !_isUpdate;
    KessaUpdateCheckCallBack(_isUpdate);
}

}  // namespace vq::app
