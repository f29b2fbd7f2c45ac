#pragma once

#include <functional>
#include <map>

#include "engine/scene/asset.h"
#include "engine/scene/node.h"

namespace vq {

class Archive;
struct BuildPlan;

/// What a package holds, for as long as it is open or its scenes are in use. The archive's "package.json" is
///
///     {"format": 1, "name": …, "lesson": whether it is a lesson's own, "sortingLayers": [names, lowest first],
///      "scenes": [{"name": …, "nodes": NODES}],
///      "assets": [{"type": …, "path": …, "file": an entry of the archive, "fields": {…}} or {…, "nodes": NODES}]}
///
/// with NODES and the fields' values as SceneBuilder reads them.
class PackageContent : public std::enable_shared_from_this<PackageContent> {
public:
    static constexpr int format = 1;
    static constexpr const char* indexName = "package.json";

    struct Entry {
        const TypeInfo* type;
        String path;
        const Value* description;
        Shared<Asset> asset = {};
        Ref<Node> prototype = {};
        /// Prototypes go with the scene, so an asset's fields that name one are set anew once it is gone.
        std::vector<std::pair<String, Ref<Node>>> prototypeFields = {};
    };
    /// Gets the field's name and the fault's text.
    using FaultHandler = std::function<void(const Entry&, const String&, const String&)>;

    /// Throw BadPackage.
    explicit PackageContent(std::shared_ptr<Archive> archive);
    PackageContent(Value index, std::function<String(const String&)> readFile);

    const String& name() const { return index()["name"].asText(); }
    bool isLesson() const { return index()["lesson"] == Value(true); }
    const Value& scenes() const { return index()["scenes"]; }
    /// The lesson's named drawing bands, lowest first; Null when it has none.
    const Value& sortingLayers() const { return index()["sortingLayers"]; }
    /// -1 when there is none.
    int sceneIndex(StringView name) const;

    std::vector<Entry>& entries() { return entries_; }
    /// How well an asset's path answers a request: 0 not at all, more the better.
    static int matchOf(StringView path, StringView wanted);
    /// The best match, or null.
    Entry* find(const std::type_info& type, StringView path, int leastMatch = 1);
    Shared<Asset> assetOf(Entry& entry);
    Ref<Node> prototypeOf(Entry& entry);
    void forgetLoaded();
    /// What the builder reads once from a list of nodes of this package's index (a scene's or a prototype's), kept
    /// while the package is.
    std::shared_ptr<BuildPlan> planFor(const Value& nodes);

    static constexpr int exactMatch = 4;
    /// Without one, a bad field of an asset counts as a fault.
    FaultHandler onFault;

    /// Reads one of its files at each call: empty, with an error logged, if it cannot.
    Function<Bytes()> fileReader(const String& name) const;

private:
    PackageContent(std::shared_ptr<const Value> index, std::function<String(const String&)> readFile);
    const Value& index() const { return *index_; }
    void readIndex();
    void setField(Entry& entry, const String& field);

    std::shared_ptr<const Value> index_;  ///< which a kept index shares
    std::function<String(const String&)> readFile_;
    std::vector<Entry> entries_;
    std::multimap<String, size_t> byLastPart_;  ///< in lower case
    std::map<const Value*, std::shared_ptr<BuildPlan>> plans_;
};

using ContentList = std::vector<std::shared_ptr<PackageContent>>;

/// Where scenes and assets are looked for.
struct Contents {
    /// Nearest first: the running lesson, other packages in use, then the application's own.
    static ContentList forAssets();
    /// The same, with lessons that are open but not running, and without packages that are closed.
    static ContentList forScenes();
    /// From data/builtin. Without that file it has two empty scenes.
    static const std::shared_ptr<PackageContent>& builtIn();

    /// A scene of this package replaces all others, or joins them.
    static void enter(const std::shared_ptr<PackageContent>& content, bool replacing);

    /// While it exists, assets come from this package alone.
    class Only {
    public:
        explicit Only(std::shared_ptr<PackageContent> content);
        Only(const Only&) = delete;
        ~Only();
    };
};

/// "a2" before "a10".
bool isNaturallyBefore(const String& a, const String& b);

}  // namespace vq
