/*
 * Tracks which lesson is running and decides in which packages assets and scenes are looked for.
 * Contents::enter updates the shared lists and the running code when a scene comes in, and code(),
 * owns() and the two search lists read them. The order of each list is the order of the search,
 * with the application's own package last.
 */
#include "engine/scene/running_lesson.h"

#include "engine/core/files.h"
#include "engine/core/frame_hook.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/archive.h"
#include "engine/scene/package.h"
#include "engine/scene/package_content.h"
#include "engine/scene/world.h"

namespace vq {
namespace {

struct KeptRoot {
    Ref<Node> root;
    String code;
};

String runningCode;
/// The latest first: a lesson may hand over to the package of another.
ContentList runningLessons;
/// Those with a loaded scene.
ContentList packagesInScene;
std::shared_ptr<PackageContent> builtInContent;
std::shared_ptr<PackageContent> onlyContent;
// Each root found in the kept scene, with the code that was running when it was first noted.
std::vector<KeptRoot> keptRoots;

const FrameHook releaseContents(Stage::Shutdown, [] {
    runningCode.clear();
    runningLessons.clear();
    packagesInScene.clear();
    builtInContent = nullptr;
});

void addOnce(ContentList& list, const std::shared_ptr<PackageContent>& content) {
    if (std::ranges::count(list, content) == 0) list.push_back(content);
}

void noteKeptRoots() {
    // Roots already listed keep their first code, so a node kept by lesson A still counts as A's
    // once B runs.
    std::erase_if(keptRoots, [](const KeptRoot& kept) { return !kept.root; });
    for (const Ref<Node>& root : World::rootsOf(World::keptScene)) {
        const auto isKnown = [&](const KeptRoot& kept) { return kept.root == root; };
        if (std::ranges::none_of(keptRoots, isKnown)) keptRoots.push_back({root, runningCode});
    }
}

std::shared_ptr<PackageContent> readBuiltIn() {
    const String path = Paths::join(Storage::installDirectory(), "data/builtin");
    try {
        return std::make_shared<PackageContent>(Archive::fromFile(path));
    } catch (const BadPackage& error) {
        logWarning("Cannot open the application's own package {0}: {1}", path, error.what());
    }
    // A bad package leaves the application with two empty scenes instead of none; exceptions other
    // than BadPackage pass through.
    Value index = Json::parse(R"({"name": "builtin", "scenes": [{"name": "Start", "nodes": []},
                                                                {"name": "Main", "nodes": []}]})");
    index.set("format", PackageContent::format);
    return std::make_shared<PackageContent>(std::move(index), nullptr);
}

}  // namespace

const String& RunningLesson::code() { return runningCode; }

bool RunningLesson::owns(const Node& node) {
    const Ref<Node> root = node.root();
    // A root that was never noted counts as owned.
    return std::ranges::none_of(keptRoots,
                                [&](const KeptRoot& kept) { return kept.root == root && kept.code != runningCode; });
}

ContentList Contents::forAssets() {
    if (onlyContent) return {onlyContent};
    ContentList list = runningLessons;
    for (const auto& content : packagesInScene) addOnce(list, content);
    // An open lesson adds nothing here unless it has run or has a scene loaded.
    for (const Shared<Package>& package : Package::allOpen()) {
        if (!package->content()->isLesson()) addOnce(list, package->content());
    }
    list.push_back(builtIn());
    return list;
}

// With lessons [old A, B] running and a new A open, the result is B, new A, built-in.
ContentList Contents::forScenes() {
    ContentList list = runningLessons;
    for (const Shared<Package>& package : Package::allOpen()) {
        // A package that is opened anew takes the place of its earlier copy.
        std::erase_if(list, [&](const auto& content) {
            return content->isLesson() && content->name() == package->content()->name();
        });
        addOnce(list, package->content());
    }
    list.push_back(builtIn());
    return list;
}

const std::shared_ptr<PackageContent>& Contents::builtIn() {
    if (!builtInContent) builtInContent = readBuiltIn();
    return builtInContent;
}

void Contents::enter(const std::shared_ptr<PackageContent>& content, bool replacing) {
    if (replacing) {
        // Must come before runningCode changes, or roots kept by the ending lesson would be filed
        // under the next one.
        noteKeptRoots();
        packagesInScene.clear();
        if (content == builtInContent) runningLessons.clear();
        if (content->isLesson()) {
            // Moves the lesson to the front without a duplicate: with [B, A], entering A gives [A,
            // B] and the code of A. A package that is neither a lesson nor the built-in one leaves
            // the list as it is.
            std::erase(runningLessons, content);
            runningLessons.insert(runningLessons.begin(), content);
        }
        runningCode = runningLessons.empty() ? "" : runningLessons.front()->name();
        List<String> bands;
        if (!runningLessons.empty()) {
            for (const Value& name : runningLessons.front()->sortingLayers()) {
                if (name.isText()) bands.add(name.asText());
            }
        }
        // Outside a lesson this sets an empty list, so the layers of the last lesson do not
        // linger.
        SortingLayers::set(bands);
    }
    if (content != builtInContent) addOnce(packagesInScene, content);
}

// Narrows forAssets, but not forScenes, to one package. The destructor sets null rather than an
// earlier value, so these objects must not be nested.
Contents::Only::Only(std::shared_ptr<PackageContent> content) { onlyContent = std::move(content); }

Contents::Only::~Only() { onlyContent = nullptr; }

}  // namespace vq
