#include "tools/drive/launcher.h"

#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "engine/scene/package.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/scene/world.h"
#include "tools/pack/compiler.h"
#include "tools/pack/packed_lesson.h"
#include "tools/pack/site.h"

namespace vq {
namespace {

String onSite(const String& path) {
    return Storage::installDirectory() + "/site/" + pack::Site::packageDirectory + "/" + path;
}

void play(const Shared<Package>& package) {
    if (!package || package->scenePaths().empty())
        throw std::runtime_error("the package does not open, or has no scene");
    Scenes::load(package->scenePaths().first());
    package->unload();
    World::runFrame();
}

/// By this, lessons know that they may return to the catalogue.
void leaveCatalogueMarker() {
    if (findNode("OnKessaPlay")) return;
    const Ref<Node> holder = Node::create("CKessaPlay");
    Node::create("OnKessaPlay", holder);
    holder->keepAcrossScenes();
}

}  // namespace

String Launcher::repository() { return std::filesystem::canonical(Storage::installDirectory() + "/../..").string(); }

void Launcher::sceneText(const String& text, const List<String>& frameworks, const String& code) {
    play(Package::fromBytes(pack::packScene(repository(), code, text, frameworks.storage())));
}

void Launcher::lesson(const String& code) {
    const String source = onSite(code + "/" + code);
    if (!Paths::isPlainName(code) || !Files::exists(source)) {
        throw std::runtime_error("the lesson " + code + " is not packed; is it among this build's LESSONS?");
    }
    // What an earlier run on this driver left open, as a lesson that holds its own package while it plays, is closed
    // as the catalogue closes it when a lesson ends: else the package could not be opened again.
    Package::unloadAll();
    const String installed = Storage::path("AssetData/" + code);
    Files::copy(source, installed);
    Files::copy(source + ".manifest", installed + ".manifest");
    Preferences::setText(code, "True");
    Preferences::setText(code + ".manifest", installed + ".manifest");
    leaveCatalogueMarker();
    play(Package::open(installed));
}

void Launcher::fixture(const String& folder) {
    const pack::Path root = repository();
    pack::Problems problems;
    pack::Lesson source(root, root / folder, problems);
    pack::FileMap files;
    const pack::PackedLesson packed = pack::packLesson(source, true, {}, files);
    if (!problems.empty()) throw std::runtime_error(problems.text());

    // It joins the packed trees, where the default addresses find it, until the packer next tidies them.
    for (const auto& [path, bytes] : files) Files::writeText(onSite(path), bytes);
    pack::FileMap shipped = pack::datasetsOf({packed});
    const String clashes = pack::addStreamingFiles({packed.folders.begin(), packed.folders.end()}, shipped);
    if (!clashes.empty()) throw std::runtime_error(clashes);
    for (const auto& [path, bytes] : shipped) Files::writeText(Paths::join(Storage::streamingDirectory(), path), bytes);
    lesson(source.code);
}

void Launcher::application() {
    Scenes::load(0);
    World::runFrame();
}

}  // namespace vq
