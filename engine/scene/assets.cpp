/*
 * Looks up assets and prototypes by path or folder across the open contents, in the order that
 * `Contents::forAssets` gives. The two helpers only choose entries; the public methods then ask
 * each chosen entry's own content for the object, so nothing is requested for candidates that
 * lose.
 */
#include "engine/scene/assets.h"

#include <strings.h>

#include <set>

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
            // A later content must match better by at least one, so on a tie the earlier one wins:
            // after a match of 3, the next is asked for 4.
            leastMatch = PackageContent::matchOf(entry->path, path) + 1;
        }
    }
    return best;
}

std::vector<FoundAsset> assetsInFolder(const std::type_info& type, StringView folder) {
    // The closing slash keeps folder "a" from taking in "ab/c". An empty folder leaves the prefix
    // empty, which every path matches.
    const String prefix = String(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<FoundAsset> found;
    std::set<String> nearer;
    for (const auto& content : Contents::forAssets()) {
        for (PackageContent::Entry& entry : content->entries()) {
            const bool inside = strncasecmp(entry.path.c_str(), prefix.c_str(), prefix.size()) == 0;
            if (inside && entry.type->isA(type) && !nearer.contains(entry.path)) found.push_back({content, &entry});
        }
        // Added only after the content's own entries are through: a path hides its namesakes in
        // later contents, but not a second entry of the same path in this one.
        for (const FoundAsset& asset : found) nearer.insert(asset.entry->path);
    }
    std::ranges::sort(found, isNaturallyBefore, [](const FoundAsset& asset) { return asset.entry->path; });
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
