/*
 * Reads and checks a package's index, then makes its assets and prototypes at first use. The
 * constructors fill entries_ and byLastPart_ from the index, and a fault on the way becomes
 * BadPackage. find picks the entry that best answers a path; assetOf and prototypeOf build what
 * the entry describes through SceneBuilder and keep the result in it. Entries and plans point into
 * the index, which index_ keeps alive and unchanged.
 */
#include "engine/scene/package_content.h"

#include <cstring>
#include <deque>
#include <mutex>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/archive.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace vq {
namespace {

constexpr uint64_t largestIndex = 32 << 20;
constexpr int longestAssetChain = 200;

String lowered(StringView text) {
    String result(text);
    for (char& letter : result) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return result;
}

StringView lastPartOf(StringView path) { return path.substr(path.rfind('/') + 1); }

// Matches whole parts alone: "Textures/Wood/Oak" (17 letters) ends with "Wood/Oak" (8), and the
// letter at 17 - 8 - 1 = 8 is a slash. "ood/Oak" fails, as a "W" stands before it. An equal path
// fails too, which keeps the position from falling below zero.
bool endsWithParts(StringView path, StringView parts) {
    return path.size() > parts.size() && path.ends_with(parts) && path[path.size() - parts.size() - 1] == '/';
}

/// A lesson opens its packages again at each change of scene. The last few small indexes are kept as they were
/// read, so that one read again is shared rather than parsed, and an index that is both kept and open is held once.
std::shared_ptr<const Value> indexOf(const Archive& archive) {
    struct Read {
        String text;
        std::shared_ptr<const Value> index;
    };
    constexpr size_t keptIndexes = 4;
    constexpr size_t largestKeptIndex = 1 << 20;
    static std::mutex lock;
    static std::deque<Read> kept;

    String text = archive.read(PackageContent::indexName, largestIndex);
    {
        const std::scoped_lock guard(lock);
        for (const Read& read : kept) {
            if (read.text == text) return read.index;
        }
    }
    std::optional<Value> parsed = Json::tryParse(text);
    if (!parsed) throw BadPackage("its index is malformed or nested too deeply");
    auto index = std::make_shared<const Value>(std::move(*parsed));
    if (text.size() <= largestKeptIndex) {
        const std::scoped_lock guard(lock);
        kept.push_back({std::move(text), index});
        // A hit does not move an entry, so the fifth index pushes out the one added longest ago,
        // even if it was used since.
        if (kept.size() > keptIndexes) kept.pop_front();
    }
    return index;
}

/// Counts the assets that are being made for one another.
struct ChainLink {
    static inline int length = 0;

    ChainLink() {
        // Thrown before the count goes up: a link that fails to construct runs no destructor, so
        // nothing would take the count down again.
        if (length == longestAssetChain) fail("assets refer to one another too deeply");
        ++length;
    }
    ~ChainLink() { --length; }
};

}  // namespace

// The lambda's share of the archive lives on in readFile_ and in the readers copied from it, so
// files can be read after the caller has let the archive go.
PackageContent::PackageContent(std::shared_ptr<Archive> archive)
    : PackageContent(indexOf(*archive), [archive](const String& name) { return archive->read(name); }) {
    for (const Entry& entry : entries_) {
        for (const char* key : {"file", "standIn"}) {
            const Value& file = (*entry.description)[key];
            if (file.isText() && !archive->has(file.asText())) throw BadPackage("it lacks the file of an asset");
        }
    }
}

PackageContent::PackageContent(Value index, std::function<String(const String&)> readFile)
    : PackageContent(std::make_shared<const Value>(std::move(index)), std::move(readFile)) {}

PackageContent::PackageContent(std::shared_ptr<const Value> index, std::function<String(const String&)> readFile)
    : index_(std::move(index)), readFile_(std::move(readFile)) {
    try {
        readIndex();
    } catch (const Fault& fault) {
        throw BadPackage(String("its index is malformed: ") + fault.what());
    }
}

void PackageContent::readIndex() {
    if (index()["format"] != Value(format)) throw BadPackage("it is of another format");
    if (!Paths::isPlainName(name())) throw BadPackage("its name is unsafe");
    for (const Value& scene : scenes()) {
        if (!Paths::isPlainName(scene["name"].asText())) throw BadPackage("a scene's name is unsafe");
        SceneBuilder::validate(scene["nodes"]);
    }
    for (const Value& description : index()["assets"]) {
        const TypeInfo* type = TypeInfo::find(description["type"].asText());
        const String& path = description["path"].asText();
        if (type && type->id() == typeid(Node)) {
            SceneBuilder::validate(description["nodes"]);
            // prototypeOf takes the first root, so there must be a node.
            if (description["nodes"].size() == 0) throw BadPackage("a prototype is empty");
        } else if (!type || !type->isA(typeid(Asset)) || !type->canCreate()) {
            throw BadPackage("it needs a class of asset that this application lacks");
        }
        if (description.has("file")) description["file"].asText();
        if (description.has("standIn")) description["standIn"].asText();
        // Positions rather than pointers, as entries_ may move its elements while it grows.
        byLastPart_.emplace(lowered(lastPartOf(path)), entries_.size());
        entries_.push_back({type, path, &description});
    }
}

int PackageContent::sceneIndex(StringView name) const {
    for (int index = 0; index < scenes().size(); ++index) {
        if (scenes()[index]["name"].asText() == name) return index;
    }
    return -1;
}

// For the asset "Looks/Red", "Looks/Red" gives 4, "looks/red" 3, "Red" 2, "red" 1 and "Blue" 0.
int PackageContent::matchOf(StringView path, StringView wanted) {
    if (path == wanted) return exactMatch;
    if (lowered(path) == lowered(wanted)) return 3;
    if (endsWithParts(path, wanted)) return 2;
    return endsWithParts(lowered(path), lowered(wanted)) ? 1 : 0;
}

// Paths that match at all share their last part in lower case, so one group of byLastPart_ holds
// every candidate. Raising leastMatch to match + 1 lets only a better match replace the best, so
// on a tie the asset listed first in the index wins. An entry of another type counts as 0.
PackageContent::Entry* PackageContent::find(const std::type_info& type, StringView path, int leastMatch) {
    Entry* best = nullptr;
    const auto [first, last] = byLastPart_.equal_range(lowered(lastPartOf(path)));
    for (auto candidate = first; candidate != last; ++candidate) {
        Entry& entry = entries_[candidate->second];
        const int match = entry.type->isA(type) ? matchOf(entry.path, path) : 0;
        if (match < leastMatch) continue;
        best = &entry;
        leastMatch = match + 1;
    }
    return best;
}

Shared<Asset> PackageContent::assetOf(Entry& entry) {
    const ChainLink link;
    if (entry.asset) {
        // The list is taken out of the entry before the walk because both branches, setField
        // included, add to it again. Fields whose prototype still lives are kept as they are.
        for (auto& [field, prototype] : std::exchange(entry.prototypeFields, {})) {
            if (prototype) {
                entry.prototypeFields.emplace_back(field, prototype);
            } else {
                setField(entry, field);
            }
        }
        return entry.asset;
    }

    // The entry gets the asset before its fields are set, so fields that lead back to it find the
    // one in the making instead of starting another without end.
    const Shared<Asset> asset = entry.asset = SceneBuilder::createAsset(*entry.type);
    asset->setName(lastPartOf(entry.path));
    if (const Value& file = (*entry.description)["file"]; file.isText())
        asset->setFile(lowered(Paths::extension(file.asText())), fileReader(file.asText()));
    if (const Value& standIn = (*entry.description)["standIn"]; standIn.isText())
        asset->setPackedStandIn(fileReader(standIn.asText()));
    for (const String& field : (*entry.description)["fields"].keys()) setField(entry, field);
    guarded(asset.pointer(), [&] { asset->onLoaded(); });
    return asset;
}

// Captures copies of readFile_ and the name, not this, so an asset can still read its file when
// the content is gone.
Function<Bytes()> PackageContent::fileReader(const String& name) const {
    return {Owner::application(), [readFile = readFile_, name] {
                try {
                    const String bytes = readFile(name);
                    return Bytes(bytes.begin(), bytes.end());
                } catch (const std::exception& error) {
                    logError("Cannot read a packaged file: {0}", error.what());
                    return Bytes();
                }
            }};
}

void PackageContent::setField(Entry& entry, const String& field) {
    // A builder for this field alone, so that usedPrototype tells of this field and not of one set
    // before.
    SceneBuilder builder(*this);
    try {
        builder.setField(*entry.asset, field, (*entry.description)["fields"][field]);
    } catch (const std::exception& fault) {
        if (onFault) {
            onFault(entry, field, fault.what());
        } else {
            Faults::reportCurrent(entry.asset.pointer());
        }
    }
    if (builder.usedPrototype()) entry.prototypeFields.emplace_back(field, builder.usedPrototype());
}

Ref<Node> PackageContent::prototypeOf(Entry& entry) {
    if (entry.prototype) return entry.prototype;
    const ChainLink link;
    SceneBuilder builder(*this);
    if (onFault)
        builder.onFault = [&](int, int, const String& field, const String& text) { onFault(entry, field, text); };
    const Value& nodes = (*entry.description)["nodes"];
    builder.createNodes(nodes, World::templateScene, planFor(nodes));
    // Kept before the fields are set, so that a field naming this same prototype finds it.
    // Activation comes last, when the nodes have their values.
    entry.prototype = builder.roots().first();
    builder.setFields();
    World::activate(builder.roots());
    return entry.prototype;
}

void PackageContent::forgetLoaded() {
    for (Entry& entry : entries_) {
        if (entry.prototype) entry.prototype->destroy();
        // Resets the asset, the prototype and its fields to their defaults. The entry stays at its
        // place, so positions in byLastPart_ hold, and plans_ stays because it depends on the
        // index alone.
        entry = {entry.type, entry.path, entry.description};
    }
}

std::shared_ptr<BuildPlan> PackageContent::planFor(const Value& nodes) {
    // The key is the address of the list within the index, so a copy of the same nodes would get a
    // plan of its own.
    std::shared_ptr<BuildPlan>& plan = plans_[&nodes];
    if (!plan) plan = std::make_shared<BuildPlan>();
    return plan;
}

bool isNaturallyBefore(const String& a, const String& b) { return strverscmp(a.c_str(), b.c_str()) < 0; }

}  // namespace vq
