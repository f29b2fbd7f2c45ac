/*
 * Feeds one input to one reader of the engine or the shell and then uses the result, so that
 * faults that show up after parsing are reached too. The table at the end ties the name of each
 * target to its function. Refusals that a reader is known to give are caught or tested for and end
 * the run quietly, while a broken require() aborts the process. One process handles many inputs,
 * so the functions that create nodes finish with clearWorld().
 */
#include "tools/fuzz/targets.h"

#include "engine/core/json.h"
#include "engine/core/preferences.h"
#include "engine/core/xml.h"
#include "engine/render/bitmap.h"
#include "engine/render/model/gltf.h"
#include "engine/render/text/rich_text.h"
#include "engine/render/text/text_layout.h"
#include "engine/scene/archive.h"
#include "engine/scene/package.h"
#include "engine/scene/package_content.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"
#include "shell/core/common_linking_manager.h"
#include "shell/core/json_loading.h"
#include "shell/core/usage_records.h"

namespace vq::fuzz {
namespace {

// Aborts instead of throwing, because libFuzzer reports an abort as a crash and keeps the input,
// while an exception could be caught on the way.
void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

// Roots in the kept scene are moved to scene 0 first, so that none is still set apart there when
// World::clear() runs.
void clearWorld() {
    for (const Ref<Node> root : World::rootsOf(World::keptScene)) World::moveToScene(*root, 0);
    World::clear();
}

void readPackage(StringView input) {
    if (const Shared<Package> package = Package::fromBytes(input)) {
        package->scenePaths();
        package->unload(true);
    }
}

/// The input is a package's index, since a changed archive hardly ever gets past its checksums.
void readScenes(StringView input) {
    std::optional<Value> index = Json::tryParse(input);
    if (!index) return;
    std::shared_ptr<PackageContent> content;
    try {
        content = std::make_shared<PackageContent>(std::move(*index), [](const String& name) { return name; });
    } catch (const BadPackage&) {
        return;
    }
    // Has to be a named variable: it then lasts to the end of the function and spans every scene,
    // while a temporary would end on this line.
    const Contents::Only only(content);
    for (const Value& scene : content->scenes()) {
        guarded(nullptr, [&] {
            SceneBuilder builder(*content);
            builder.createNodes(scene["nodes"], 0);
            builder.setFields();
            World::activate(builder.roots());
        });
        World::runFrame();
        World::runFrame();
        clearWorld();
    }
    content->forgetLoaded();
}

void readModel(StringView input) {
    ModelData model;
    try {
        model = readGltf(input);
    } catch (const std::exception&) {
        return;
    }
    ModelData::Pose pose = model.restPose();
    // The clips share one pose, each sampled at its middle: a clip of length 2 is read at 1.
    for (const ModelData::Clip& clip : model.clips) ModelData::sample(clip, clip.length / 2, pose);
    model.deform(pose, *model.mesh);
}

void readPicture(StringView input) {
    constexpr int64_t mostPixels = 1 << 20;  // larger pictures are allowed, but only slow the search
    int width = 0, height = 0;
    // Measuring first avoids decoding a huge picture: 1024 x 1024 passes, 1024 x 1025 is dropped.
    // The product needs 64 bits, since 65536 x 65536 overflows an int. If measuring fails,
    // decoding still runs and has to give its reason.
    if (Bitmap::measure(input, width, height) && int64_t(width) * height > mostPixels) return;
    String error;
    const Bitmap picture = Bitmap::decode(input, &error);
    // Exactly one of the two must be empty; pixels with an error fail as much as neither.
    require(picture.empty() != error.empty(), "a picture gives pixels or a reason");
}

void readRichText(StringView input) {
    for (const StyledChar& letter : parseText(input, true)) {
        require(letter.offset + letter.length <= input.size(), "a letter lies inside its text");
    }
    withoutTags(input);
    // The options follow from the size, so an input repeats its behaviour: 12 bytes set both, 9
    // only `truncate`, 8 only `bestFit`, 7 neither.
    const TextStyle style{.truncate = input.size() % 3 == 0, .bestFit = input.size() % 4 == 0};
    const TextLayout layout(input, style, Rect(0, 0, 200, 100));
    layout.caret(input.size() / 2);
    // The offset may equal the size, which is the place after the last letter.
    require(layout.offsetAt({50, 50}) <= input.size(), "the caret lies inside its text");
}

void readLink(StringView input) {
    const Ref<Node> node = Node::create("Links");
    const auto links = node->add<app::Common_LinkingManager>();
    links->_OnHollinPlay = Node::create("Sign", node);
    links->QueryHandler(String(input));
    const String& code = links->SceneName();
    // Checked before clearWorld(), because `code` is a reference that may point into the
    // component.
    require(code.empty() || Paths::isPlainName(code), "a link names no path");
    clearWorld();
}

/// The input takes the place of every stored file that can be read without the catalogue's scene.
void readStoredJson(StringView input) {
    if (const std::optional<Value> value = Json::tryParse(input)) {
        // Compares values and not text, so spacing in the input may differ from what Json::write()
        // gives.
        require(Json::tryParse(Json::write(*value)) == value, "JSON is read back as it was written");
    }
    const char* name = "preferences.json";
    // Written even if the input is no JSON, so the readers below meet malformed files too.
    Files::writeText(Storage::path(name), input);
    app::CountFile::read<app::sPlayCountData>(name);
    app::CountFile::read<app::sLogCountData>(name);
    app::CountFile::read<app::sInstallCountData>(name);

    const auto loading = World::createDormant("Loading", 0).add<app::JsonLoading>();
    loading->LoadJsonData_3(Storage::path(name));
    loading->LoadJsonVersion(Storage::path(name));
    clearWorld();

    // Comes before the lookups, so that they answer from this input and not from an earlier one.
    Preferences::reload();
    Preferences::getInt("key");
    Preferences::getFloat("key");
    Preferences::getText("key");
}

void readXml(StringView input) {
    // A Fault is the accepted refusal; any other exception leaves the function and counts as a
    // crash.
    try {
        XmlElement::parse(input).write();
    } catch (const Fault&) {
    }
}

constexpr Target all[] = {
    {"package", readPackage}, {"scene", readScenes}, {"gltf", readModel},      {"picture", readPicture},
    {"text", readRichText},   {"link", readLink},    {"json", readStoredJson}, {"xml", readXml},
};

}  // namespace

// The table is static, so the span and the pointer kept in `chosen` stay valid for the whole run.
std::span<const Target> targets() { return all; }

}  // namespace vq::fuzz
