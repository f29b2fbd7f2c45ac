/*
 * Queues requests to load and unload scenes and carries them out together in the Load stage of a
 * frame. Public calls look the scene up at once and append to sceneRequests; SceneQueue::step
 * later runs bringIn or takeOut, which change loadedScenes and the World and then raise the
 * events. A SceneLoad is shared by the request and its caller, who can hold the activation back
 * and follow the progress. Only setActive takes effect immediately.
 */
#include "engine/scene/scenes.h"

#include "engine/core/files.h"
#include "engine/core/frame_hook.h"
#include "engine/core/log.h"
#include "engine/scene/package_content.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace vq {
namespace {

struct LoadedScene {
    int number;
    String name;
    // The position in the built-in package, or -1 for a scene of another package.
    int buildIndex;
};

struct SceneRequest {
    std::shared_ptr<PackageContent> content;  ///< null for an unload
    int index = 0;                            ///< in the package; for an unload, the scene's number
    LoadMode mode = LoadMode::Add;
    // False for a background load until a step has seen it once, so it comes in at the second step
    // at the earliest.
    bool isPrepared = true;
    Shared<SceneLoad> load = make<SceneLoad>();

    bool isDue() const { return isPrepared && load->allowActivation; }
};

std::vector<LoadedScene> loadedScenes;
std::vector<SceneRequest> sceneRequests;

// The ending is cut only if it is ".scene", so the dot in a name such as "Unit 1.2" is not taken
// for one.
String bareSceneName(StringView name) { return name.ends_with(".scene") ? Paths::stem(name) : Paths::fileName(name); }

std::optional<SceneRequest> requestFor(StringView name) {
    // The first package in search order that has the scene wins.
    for (const auto& content : Contents::forScenes()) {
        if (const int index = content->sceneIndex(bareSceneName(name)); index >= 0) return SceneRequest{content, index};
    }
    return std::nullopt;
}

Shared<SceneLoad> requestLoad(StringView name, LoadMode mode, bool inBackground) {
    std::optional<SceneRequest> request = requestFor(name);
    if (!request) {
        logError("The scene \"{0}\" cannot be loaded: it is in no open package", name);
        return nullptr;
    }
    request->mode = mode;
    request->isPrepared = !inBackground;
    return sceneRequests.emplace_back(std::move(*request)).load;
}

// The pointer leads into the vector and is good only until a scene is added or removed.
const LoadedScene* loadedScene(StringView name) {
    const auto found = std::ranges::find(loadedScenes, bareSceneName(name), &LoadedScene::name);
    return found == loadedScenes.end() ? nullptr : &*found;
}

const LoadedScene* activeScene() {
    const auto found = std::ranges::find(loadedScenes, World::activeScene(), &LoadedScene::number);
    return found == loadedScenes.end() ? nullptr : &*found;
}

void bringIn(const SceneRequest& request) {
    const bool replacing = request.mode == LoadMode::Replace;
    // Read first, because the list that activeName searches is emptied below.
    const String before = Scenes::activeName();
    if (replacing) {
        World::clear();
        // The list is emptied before the first event, so handlers find no scene loaded.
        for (const LoadedScene& scene : std::exchange(loadedScenes, {})) Scenes::unloaded(scene.name);
    }
    // Comes before the build, so that assets are searched for in the new set of packages and
    // components are made under the new lesson's code.
    Contents::enter(request.content, replacing);

    const Value& packed = request.content->scenes()[request.index];
    const String& name = packed["name"].asText();
    // Numbers rise along the list, so one more than the last is free: with 0 and 2 loaded, the
    // next is 3.
    const int number = loadedScenes.empty() ? 0 : loadedScenes.back().number + 1;
    loadedScenes.push_back({number, name, request.content == Contents::builtIn() ? request.index : -1});
    if (replacing) World::setActiveScene(number);

    SceneBuilder builder(*request.content);
    builder.createNodes(packed["nodes"], number, request.content->planFor(packed["nodes"]));
    builder.setFields();
    // Nodes wake only after all fields of the scene are set, so none meets a half-filled
    // neighbour.
    World::activate(builder.roots());
    if (replacing) Scenes::activeChanged(before, name);
    Scenes::loaded(name);
}

void takeOut(int number) {
    const auto scene = std::ranges::find(loadedScenes, number, &LoadedScene::number);
    // Checked again, as things may have changed since the request. With two scenes loaded and an
    // unload asked for each, both requests are accepted, but the second finds one scene left and
    // does nothing.
    if (scene == loadedScenes.end() || loadedScenes.size() == 1) return;
    const String name = scene->name;
    loadedScenes.erase(scene);
    const bool wasActive = World::activeScene() == number;
    // Another scene becomes active before this one is destroyed, so the active number always
    // belongs to a listed scene.
    if (wasActive) World::setActiveScene(loadedScenes.front().number);
    World::destroyScene(number);
    if (wasActive) Scenes::activeChanged(name, Scenes::activeName());
    Scenes::unloaded(name);
}

}  // namespace

/// Carries out the requests at the frame boundary.
struct SceneQueue {
    static void step() {
        // Takes the list away first, so requests made by handlers during this step wait for the
        // next one.
        std::vector<SceneRequest> requests = std::exchange(sceneRequests, {});
        // A replacing load makes all that was asked for before it pointless, held loads included.
        size_t first = 0;
        // Finds the last replacing load that is due. For add A, replace B, add C and a held
        // replace D, that is B: A is dropped, B and C are carried out, and D waits. Without one,
        // `first` stays 0 and nothing is dropped.
        for (size_t index = 0; index < requests.size(); ++index) {
            if (requests[index].mode == LoadMode::Replace && requests[index].isDue()) first = index;
        }
        std::vector<SceneRequest> waiting;
        for (size_t index = 0; index < requests.size(); ++index) {
            SceneRequest& request = requests[index];
            if (index < first) {
                // A dropped request reads as finished, so nobody waits for it forever, but its
                // completed event is not raised.
                request.load->progress_ = 1;
            } else if (request.isDue()) {
                carryOut(request);
            } else {
                request.isPrepared = true;
                request.load->progress_ = SceneLoad::readyProgress;
                waiting.push_back(std::move(request));
            }
        }
        // Held requests go ahead of those that arrived during the step, which keeps the order of
        // asking.
        sceneRequests.insert(sceneRequests.begin(), waiting.begin(), waiting.end());
    }

    static void carryOut(const SceneRequest& request) {
        guarded(nullptr, [&] { request.content ? bringIn(request) : takeOut(request.index); });
        // Reached even if takeOut did nothing: the request is finished, which need not mean that
        // it succeeded.
        request.load->progress_ = 1;
        request.load->completed();
    }
};

namespace {
const FrameHook swapScenes(Stage::Load, &SceneQueue::step);
const FrameHook forgetScenes(Stage::Shutdown, [] {
    sceneRequests.clear();
    loadedScenes.clear();
});
}  // namespace

Event<String> Scenes::loaded;
Event<String> Scenes::unloaded;
Event<String, String> Scenes::activeChanged;

void Scenes::load(StringView name, LoadMode mode) { requestLoad(name, mode, false); }

// Covers only the built-in package's scenes and always replaces what is loaded.
void Scenes::load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= Contents::builtIn()->scenes().size()) {
        return logError("There is no scene with the build index {0}", buildIndex);
    }
    sceneRequests.push_back({Contents::builtIn(), buildIndex, LoadMode::Replace});
}

Shared<SceneLoad> Scenes::loadInBackground(StringView name, LoadMode mode) { return requestLoad(name, mode, true); }

Task<> Scenes::holdWhenReady(Shared<SceneLoad> load, Callback<float> onProgress) {
    if (!load) co_return;
    // Set before the first wait, so that no step can bring the scene in. The caller must set it to
    // true again to let the scene appear.
    load->allowActivation = false;
    do {
        co_await nextFrame();
        // A load dropped in favour of a later one reports 1 here, which ends the loop too.
        onProgress(load->progress());
    } while (load->progress() < SceneLoad::readyProgress);
}

// The name is taken by value, since the coroutine may outlive the caller's string. An unknown
// scene gives null without waiting.
Task<Shared<SceneLoad>> Scenes::loadHeld(String name, Callback<float> onProgress, LoadMode mode) {
    const Shared<SceneLoad> load = loadInBackground(name, mode);
    co_await holdWhenReady(load, std::move(onProgress));
    co_return load;
}

Shared<SceneLoad> Scenes::unload(StringView name) {
    const LoadedScene* scene = loadedScene(name);
    if (!scene || loadedScenes.size() == 1) {
        logError("The scene \"{0}\" cannot be unloaded: it is not loaded, or the only one", name);
        return nullptr;
    }
    // The scene's number, not its position, goes into the index field, so it stays right if other
    // scenes are taken out first.
    return sceneRequests.emplace_back(nullptr, scene->number).load;
}

bool Scenes::canLoad(StringView name) { return requestFor(name).has_value(); }

bool Scenes::isLoaded(StringView name) { return loadedScene(name) != nullptr; }

// Held loads do not count, so a scene waiting for its caller leaves this false.
bool Scenes::isBusy() {
    return std::ranges::any_of(sceneRequests,
                               [](const SceneRequest& request) { return request.load->allowActivation; });
}

String Scenes::activeName() { return activeScene() ? activeScene()->name : ""; }

int Scenes::activeBuildIndex() { return activeScene() ? activeScene()->buildIndex : -1; }

bool Scenes::setActive(StringView name) {
    const LoadedScene* scene = loadedScene(name);
    // Choosing the scene that is already active succeeds without raising activeChanged.
    if (!scene || scene == activeScene()) return scene != nullptr;
    const String before = activeName();
    World::setActiveScene(scene->number);
    activeChanged(before, activeName());
    return true;
}

List<String> Scenes::loadedNames() {
    List<String> names;
    for (const LoadedScene& scene : loadedScenes) names.add(scene.name);
    return names;
}

List<Ref<Node>> Scenes::roots() { return World::rootsOf(World::activeScene()); }

}  // namespace vq
