/*
 * Turns a deep link into a content code and, once it has one, keeps its node across scenes.
 */
#include "shell/core/common_linking_manager.h"

#include "shell/core/package_store.h"

namespace vq::app {

void Common_LinkingManager::start() {
    DeepLink::listen({this, &Common_LinkingManager::Instance_LinkActivated});
    m_onInited = true;
}

void Common_LinkingManager::QueryHandler(String link) {
    const List<String> keys = {"contentid", "contentidval", "contentidvalue"};
    constexpr size_t codeLength = 10;

    const List<String> pieces = split(link, "?");
    if (pieces.size() < 2) return;
    const List<String> query = split(pieces[1], "=");
    if (query.size() < 2 || !keys.contains(query[0]) || !PackageStore::isContentCode(query[1])) return;

    const String& value = query[1];
    // Values under ten characters get a prefix: 151001003 has nine and starts with 1, so it
    // becomes e151001003. Other first characters get m.
    const String code = value.size() >= codeLength ? value : (value.starts_with('1') ? "e" : "m") + value;
    // The same link again changes nothing.
    if (code == m_sceneName) return;
    m_contentid = value;
    m_sceneName = code;
    node().keepAcrossScenes();
    _OnHollinPlay->setName("OnHollinPlay");
}

}  // namespace vq::app
