#pragma once

#include "tools/pack/classes.h"

namespace vq::pack {

struct DeclaredAsset {
    const TypeInfo* type;
    std::string path;
    const Folder* folder;
    Place place;
    Yaml text = {};
    Path file = {};
    /// Filled in by the compiler, unless the asset came compiled.
    Value fields = {};
};

/// All assets of a scope. One that a nearer folder declares takes the place of a further one's.
class AssetTable {
public:
    AssetTable(Scope& scope, const Classes& classes) : scope_(scope), classes_(classes) {}

    /// Expanded text: by type, then by name.
    void addDeclarations(const Yaml& text);
    DeclaredAsset& add(DeclaredAsset asset);
    /// Gives the folders' real files to the assets of their names; any other file becomes an asset itself.
    void addFiles(const std::vector<Path>& except);

    /// Null if there is none. Throws a Mistake at a tie.
    const DeclaredAsset* find(const std::string& name, const ValueShape& shape, Place place) const;
    /// In natural order.
    std::vector<const DeclaredAsset*> matching(const std::string& pattern, const ValueShape& shape) const;
    std::vector<const DeclaredAsset*> fitting(const ValueShape& shape) const;

    /// Entries keep their addresses as it grows.
    std::deque<DeclaredAsset>& all() { return assets_; }

private:
    void addFile(const Path& file, const Path& directory, const Folder& folder);

    Scope& scope_;
    const Classes& classes_;
    std::deque<DeclaredAsset> assets_;
    std::multimap<std::string, DeclaredAsset*> byName_;
};

/// The last part of an asset's path.
std::string nameOfAsset(const std::string& path);
/// Whether the pattern matches the path or its last parts.
bool matchesAsset(const std::string& pattern, const std::string& path);

}  // namespace vq::pack
