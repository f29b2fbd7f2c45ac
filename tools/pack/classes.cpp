/*
 * Decides which exposed classes a scope can see and which of them a written name means. The
 * constructor gives each visible class the rank of its folder and files it under its short name;
 * find(), namesOf() and readerOf() all work on that map. The free functions answer questions about
 * a single class. Where only an instance can tell, fits() and readsExtension() create one sample
 * and keep the answer for the rest of the run.
 */
#include "tools/pack/classes.h"

#include <cctype>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace vq::pack {
namespace {

constexpr std::string_view applicationNamespace = "vq::app::";

// No rank means that the class is hidden, as for one in the namespace of a lesson or framework
// that the scope lacks. The scope must have the folders "engine" and "common", as both are used
// without a test.
std::optional<size_t> rankOf(const TypeInfo& type, const Scope& scope) {
    if (!type.qualifiedName().starts_with(applicationNamespace)) return scope.folder("engine")->rank;
    const std::string home = homeOf(type);
    if (const Folder* folder = scope.folder(home)) return folder->rank;
    if (isContentCode(home) || scope.isFramework(home)) return std::nullopt;
    return scope.folder("common")->rank;
}

}  // namespace

Classes::Classes(const Scope& scope) {
    for (const TypeInfo* type : TypeInfo::all()) {
        if (const auto rank = rankOf(*type, scope)) byShortName_.emplace(type->shortName(), Visible{type, *rank});
    }
}

const TypeInfo* Classes::find(const std::string& name, const std::type_info& kind, Place place) const {
    const std::vector<std::string> parts = piecesOf(name, '.');
    // "ui.Button" becomes "::ui::Button". The leading colons, also put before the qualified name
    // below, keep it from matching "vq::app::myui::Button".
    std::string suffix;
    for (const std::string& part : parts) suffix += "::" + part;

    std::vector<Visible> found;
    const auto [first, last] = byShortName_.equal_range(parts.back());
    for (auto each = first; each != last; ++each) {
        const TypeInfo& type = *each->second.type;
        if (type.isA(kind) && ("::" + type.qualifiedName()).ends_with(suffix)) found.push_back(each->second);
    }
    if (found.empty()) return nullptr;
    const auto distance = [](const Visible& visible) {
        // Within one rank the less nested class is nearer: "vq::app::Door" has four colons,
        // "vq::app::ui::Door" six.
        return std::pair(visible.rank, std::ranges::count(visible.type->qualifiedName(), ':'));
    };
    std::ranges::sort(found, {}, distance);

    // Shared text keeps the class that its author saw, unless the lesson's class of that name derives from it.
    const size_t writtenIn = place.file && place.file->folder ? place.file->folder->rank : 0;
    // `found` is sorted by rank, so everything before `seen` is nearer than the folder that the
    // text was written in.
    const auto seen = std::ranges::find_if(found, [&](const Visible& visible) { return visible.rank >= writtenIn; });
    if (seen != found.end()) {
        const TypeInfo& base = *seen->type;
        const auto isStranger = [&](const Visible& visible) { return !visible.type->isA(base.id()); };
        // With a Door in ranks 0 and 2 and text from rank 2, the first stays only if it derives
        // from the second. `seen` itself is outside the erased range, so `found` keeps at least
        // one class.
        found.erase(std::remove_if(found.begin(), seen, isStranger), seen);
    }
    if (found.size() > 1 && distance(found[0]) == distance(found[1])) {
        throw Mistake{
            place, inQuotes(name) + " is ambiguous: " + found[0].type->fullName() + " or " + found[1].type->fullName()};
    }
    return found[0].type;
}

// In alphabetical order; a short name that several classes share appears once for each.
std::vector<std::string> Classes::namesOf(const std::type_info& kind) const {
    std::vector<std::string> names;
    for (const auto& [name, visible] : byShortName_) {
        if (visible.type->isA(kind)) names.push_back(name);
    }
    return names;
}

const TypeInfo* Classes::readerOf(const std::string& extension) const {
    for (const auto& [name, visible] : byShortName_) {
        const TypeInfo& type = *visible.type;
        if (!isEngineClass(type) || !readsExtension(type, extension)) continue;
        // The class is the most basic one if its base does not read the extension. An abstract
        // base counts as not reading it. If several classes qualify, the first by short name is
        // taken.
        if (!readsExtension(*type.base(), extension)) return &type;
    }
    return nullptr;
}

bool isEngineClass(const TypeInfo& type) {
    const std::string& name = type.qualifiedName();
    // A bracket in the name marks a class inside a function or an unnamed namespace, which is not
    // counted.
    return name.starts_with("vq::") && !name.starts_with(applicationNamespace) && name.find('(') == std::string::npos;
}

bool fits(const TypeInfo& type, const ValueShape& shape) {
    if (*shape.type == typeid(Object)) return true;
    if (TypeInfo::find(*shape.type)) return type.isA(*shape.type);
    // An interface: only an instance can tell.
    static std::map<std::pair<const TypeInfo*, const ValueShape*>, bool> known;
    // The key holds addresses, so a shape has to stay where it is for as long as answers are
    // asked. The answer starts as false and stays so for a class that cannot be created.
    const auto [answer, isNew] = known.try_emplace({&type, &shape}, false);
    if (isNew && type.canCreate()) answer->second = shape.accepts(*std::unique_ptr<Object>(type.create()));
    return answer->second;
}

// The extension must be written as acceptedExtensions() has it, since the comparison is exact;
// AssetTable passes it in lower case with its dot.
bool readsExtension(const TypeInfo& assetType, const std::string& extension) {
    if (!assetType.isA(typeid(Asset)) || !assetType.canCreate() || extension.empty()) return false;
    static std::map<const TypeInfo*, std::vector<std::string>> known;
    const auto [extensions, isNew] = known.try_emplace(&assetType);
    if (isNew) {
        const std::unique_ptr<Object> sample(assetType.create());
        extensions->second = piecesOf(static_cast<const Asset&>(*sample).acceptedExtensions(), ' ');
    }
    return std::ranges::count(extensions->second, extension) > 0;
}

const Field* firstFieldOf(const TypeInfo& type) {
    const bool isComponent = type.isA(typeid(Component));
    // Climbs from the class towards Component and stops at the first level that adds a field. If
    // Door adds none but its base Panel does, Panel's first is returned; fields of Component
    // itself do not count.
    for (const TypeInfo* level = &type; isComponent && level->id() != typeid(Component); level = level->base()) {
        for (const Field* field : type.fields()) {
            if (field->owner == level) return field;
        }
    }
    return isComponent || type.fields().empty() ? nullptr : type.fields().front();
}

std::vector<std::string> fieldNamesOf(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const Field* field : type.fields()) names.push_back(field->name);
    return names;
}

bool isContentCode(const std::string& name) {
    return name.size() == 10 &&
           std::all_of(name.begin() + 1, name.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string homeOf(const TypeInfo& type) {
    const std::string& name = type.qualifiedName();
    if (!name.starts_with(applicationNamespace)) return "";
    const size_t start = applicationNamespace.size();
    // Stops at "<" as well, so colons in a template's arguments are not taken for a namespace.
    // "vq::app::ui::Door" gives "ui"; "vq::app::Door" and "vq::app::List<vq::app::ui::Door>" give
    // "".
    const size_t end = name.find_first_of(":<", start);
    return end == std::string::npos || name[end] == '<' ? "" : name.substr(start, end - start);
}

}  // namespace vq::pack
