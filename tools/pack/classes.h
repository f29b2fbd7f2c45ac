#pragma once

#include "engine/core/type_info.h"
#include "tools/pack/scope.h"

namespace vq::pack {

/// The exposed classes that a scope can see, by the names that scene text gives them.
class Classes {
public:
    explicit Classes(const Scope& scope);

    /// The nearest class of this name that is or derives from `kind`; null if there is none. Throws a Mistake at a tie.
    const TypeInfo* find(const std::string& name, const std::type_info& kind, Place place) const;
    std::vector<std::string> namesOf(const std::type_info& kind) const;
    /// The most basic class of asset that reads files with this extension; null if there is none.
    const TypeInfo* readerOf(const std::string& extension) const;

private:
    struct Visible {
        const TypeInfo* type;
        size_t rank;
    };

    std::multimap<std::string, Visible> byShortName_;
};

bool isEngineClass(const TypeInfo& type);
/// Whether a reference or asset field of this shape can name an instance of the class.
bool fits(const TypeInfo& type, const ValueShape& shape);
bool readsExtension(const TypeInfo& assetType, const std::string& extension);
/// Where a plain value goes: the first field that the class adds to Component, or an asset's first. May be null.
const Field* firstFieldOf(const TypeInfo& type);
std::vector<std::string> fieldNamesOf(const TypeInfo& type);

/// A letter and nine digits.
bool isContentCode(const std::string& name);
/// The lesson or framework in whose namespace the class lives, if any; for other classes, "" or a nested namespace.
std::string homeOf(const TypeInfo& type);

}  // namespace vq::pack
