/*
 * Gathers the assets of a scope and finds them again by name and by the shape of the field that
 * wants them. Declarations should be added before files, since a file first looks for a known
 * asset to attach to and becomes an asset itself only if there is none. `byName_` files each asset
 * under the last part of its path and points into `assets_`, a deque, so growth does not break the
 * pointers. Where folders compete, the lower rank is the nearer one and wins.
 */
#include "tools/pack/asset_table.h"

#include <cctype>

#include "engine/scene/archive.h"
#include "engine/scene/package_content.h"

namespace vq::pack {

// Without a slash, rfind() gives npos and adding 1 wraps to 0, so "star" is returned whole;
// "ui/star" gives "star".
std::string nameOfAsset(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The slash in the second pattern keeps to whole parts: "star" matches "ui/star" but not
// "ui/costar".
bool matchesAsset(const std::string& pattern, const std::string& path) {
    return matchesPattern(pattern, path) || matchesPattern("*/" + pattern, path);
}

void AssetTable::addDeclarations(const Yaml& text) {
    Problems& problems = scope_.problems();
    for (const Yaml::Entry& group : text.asMap()) {
        problems.attempt([&] {
            // Node is no Asset, so the lookup by kind would not find it; for the same reason it is
            // exempt from the canCreate() test below.
            const TypeInfo* type = group.key == "Node" ? TypeInfo::find(typeid(Node))
                                                       : classes_.find(group.key, typeid(Asset), group.place);
            if (!type || (!type->canCreate() && group.key != "Node")) {
                throw Mistake{group.place, "unknown type of asset " + inQuotes(group.key) +
                                               suggestion(group.key, classes_.namesOf(typeid(Asset)))};
            }
            for (const Yaml::Entry& entry : group.value.asMap()) {
                // An attempt for each entry, inside the one for the group, keeps a Mistake in one
                // entry from dropping its neighbours.
                problems.attempt([&] { add({type, entry.key, entry.place.file->folder, entry.place, entry.value}); });
            }
        });
    }
}

DeclaredAsset& AssetTable::add(DeclaredAsset asset) {
    if (!Archive::isSafeName(asset.path)) throw Mistake{asset.place, inQuotes(asset.path) + " cannot name an asset"};
    const auto [first, last] = byName_.equal_range(nameOfAsset(asset.path));
    for (auto each = first; each != last; ++each) {
        DeclaredAsset* known = each->second;
        if (known->path != asset.path || known->type != asset.type) continue;
        // A nearer declaration overwrites the record in place, so pointers to it and its entry in
        // `byName_` stay right, the path being the same. One from a further folder is ignored.
        // Within one folder, a repeat with equal text is accepted and one with different text is a
        // Mistake.
        if (asset.folder->rank < known->folder->rank) {
            *known = std::move(asset);
        } else if (asset.folder == known->folder && !(asset.text == known->text)) {
            throw Mistake{asset.place, inQuotes(asset.path) + " is already declared at " + known->place.text()};
        }
        return *known;
    }
    DeclaredAsset& added = assets_.emplace_back(std::move(asset));
    // Uses `added`, as `asset` has been moved from.
    byName_.emplace(nameOfAsset(added.path), &added);
    return added;
}

void AssetTable::addFiles(const std::vector<Path>& except) {
    // Runs from the last folder to the first, so a nearer folder's file comes later and replaces a
    // further one's. With three folders the ranks are 2, 1, 0; with none the loop does not start.
    for (size_t rank = scope_.folders().size(); rank-- > 0;) {
        const Folder& folder = scope_.folders()[rank];
        if (folder.path.empty() || folder.name == "engine") continue;
        for (const char* directory : {"media", "resources", "shaders"}) {
            for (const Path& file : filesBelow(folder.path / directory)) {
                if (std::ranges::count(except, file) > 0) continue;
                scope_.problems().attempt([&] { addFile(file, folder.path / directory, folder); });
            }
        }
    }
}

void AssetTable::addFile(const Path& file, const Path& directory, const Folder& folder) {
    // "media/ui/star.PNG" gives the path "ui/star" and, once lowered, the extension ".png".
    const std::string path = file.lexically_relative(directory).replace_extension().string();
    std::string extension = file.extension().string();
    for (char& letter : extension) letter = char(std::tolower(static_cast<unsigned char>(letter)));

    bool isTaken = false;
    const auto [first, last] = byName_.equal_range(nameOfAsset(path));
    for (auto each = first; each != last; ++each) {
        DeclaredAsset& asset = *each->second;
        // A file in "media" may also serve an asset by the last parts of its path: "star.png"
        // serves a declared "ui/star". In the other directories the whole path must agree.
        const bool sameName = asset.path == path || (directory.filename() == "media" && matchesAsset(path, asset.path));
        if (!sameName || !readsExtension(*asset.type, extension)) continue;
        // Set before the ranks are compared: a file that loses to a nearer folder's asset must not
        // become a second asset of that name.
        isTaken = true;
        if (asset.folder->rank < folder.rank) continue;
        asset.file = file;
        asset.folder = &folder;
    }
    const TypeInfo* type = classes_.readerOf(extension);
    // In "resources" a file that no asset class reads becomes a DataFile; in "media" and "shaders"
    // it is left out.
    if (!type && directory.filename() == "resources") type = TypeInfo::find(typeid(DataFile));
    if (type && !isTaken) add({type, path, &folder, scope_.placeOf(file, folder), {}, file});
}

const DeclaredAsset* AssetTable::find(const std::string& name, const ValueShape& shape, Place place) const {
    std::vector<const DeclaredAsset*> found;
    const auto [first, last] = byName_.equal_range(nameOfAsset(name));
    for (auto each = first; each != last; ++each) {
        const DeclaredAsset* asset = each->second;
        const bool isNode = asset->type->id() == typeid(Node);
        const bool suits = shape.kind == ValueShape::Kind::Reference ? isNode : !isNode && fits(*asset->type, shape);
        if (suits && matchesAsset(name, asset->path)) found.push_back(asset);
    }
    const auto distance = [&](const DeclaredAsset* asset) {
        // Rank counts before exactness: for "star", "ui/star" in folder 0 beats "star" in folder
        // 1, but within one folder "star" wins, since false sorts before true.
        return std::pair(asset->folder->rank, asset->path != name);
    };
    std::ranges::sort(found, {}, distance);
    // After sorting, a tie for the best place must show in the first two.
    if (found.size() > 1 && distance(found[0]) == distance(found[1])) {
        const auto describe = [](const DeclaredAsset* asset) { return asset->type->shortName() + " " + asset->path; };
        throw Mistake{place, inQuotes(name) + " is ambiguous: " + describe(found[0]) + " or " + describe(found[1])};
    }
    return found.empty() ? nullptr : found[0];
}

std::vector<const DeclaredAsset*> AssetTable::fitting(const ValueShape& shape) const {
    std::vector<const DeclaredAsset*> found;
    for (const DeclaredAsset& asset : assets_) {
        if (asset.type->id() != typeid(Node) && fits(*asset.type, shape)) found.push_back(&asset);
    }
    return found;
}

std::vector<const DeclaredAsset*> AssetTable::matching(const std::string& pattern, const ValueShape& shape) const {
    std::vector<const DeclaredAsset*> found = fitting(shape);
    std::erase_if(found, [&](const DeclaredAsset* asset) { return !matchesAsset(pattern, asset->path); });
    std::ranges::sort(found, isNaturallyBefore, &DeclaredAsset::path);
    return found;
}

}  // namespace vq::pack
