#include "engine/scene/assets.h"

#include <strings.h>

#include "engine/scene/package_content.h"

namespace vq {
namespace {

struct FoundAsset {
    std::shared_ptr<PackageContent> content;
    PackageContent::Entry* entry = nullptr;
};

FoundAsset nearestAsset(const std::type_info& type, StringView path) {
    FoundAsset best;
    int leastMatch = 1;
    for (const auto& content : Contents::forAssets()) {
        if (auto* entry = content->find(type, path, leastMatch)) {
            best = {content, entry};
            leastMatch = PackageContent::matchOf(entry->path, path) + 1;
        }
    }
    return best;
}

std::vector<FoundAsset> assetsInFolder(const std::type_info& type, StringView folder) {
    const String prefix = String(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<FoundAsset> found;
    for (const auto& content : Contents::forAssets()) {
        for (PackageContent::Entry& entry : content->entries()) {
            const bool inside = strncasecmp(entry.path.c_str(), prefix.c_str(), prefix.size()) == 0;
            if (inside && entry.type->isA(type)) found.push_back({content, &entry});
        }
    }
    const auto pathOf = [](const FoundAsset& asset) -> const String& { return asset.entry->path; };
    std::ranges::stable_sort(found, isNaturallyBefore, pathOf);
    const auto isShadowed = [](const FoundAsset& a, const FoundAsset& b) {
        return a.entry->path == b.entry->path && a.content != b.content;
    };
    found.erase(std::unique(found.begin(), found.end(), isShadowed), found.end());
    return found;
}

}  // namespace

Shared<Asset> Assets::find(const std::type_info& type, StringView path) {
    const FoundAsset found = nearestAsset(type, path);
    return found.entry ? found.content->assetOf(*found.entry) : nullptr;
}

List<Shared<Asset>> Assets::folder(const std::type_info& type, StringView path) {
    List<Shared<Asset>> assets;
    for (const FoundAsset& found : assetsInFolder(type, path)) assets.add(found.content->assetOf(*found.entry));
    return assets;
}

Ref<Node> Assets::prototype(StringView path) {
    const FoundAsset found = nearestAsset(typeid(Node), path);
    return found.entry ? found.content->prototypeOf(*found.entry) : nullptr;
}

List<Ref<Node>> Assets::prototypes(StringView folder) {
    List<Ref<Node>> nodes;
    for (const FoundAsset& found : assetsInFolder(typeid(Node), folder)) {
        nodes.add(found.content->prototypeOf(*found.entry));
    }
    return nodes;
}

}  // namespace vq
