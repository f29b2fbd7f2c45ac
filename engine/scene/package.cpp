/*
 * Opens packages into one list for the whole process and answers questions about them from their
 * content. Opening goes through readPackage, which turns BadPackage into a log line and null, and
 * then keepOpen, which refuses a second package of the same name. The list holds a share of each
 * open package. unload drops the content, after which a handle still held answers with empty lists
 * and null.
 */
#include "engine/scene/package.h"

#include "engine/core/frame_hook.h"
#include "engine/core/log.h"
#include "engine/scene/archive.h"
#include "engine/scene/package_content.h"

namespace vq {
namespace {

List<Shared<Package>> openPackages;
const FrameHook closePackages(Stage::Shutdown, [] { Package::unloadAll(); });

template <class OpenArchive>
std::shared_ptr<PackageContent> readPackage(const String& origin, OpenArchive openArchive) {
    try {
        return std::make_shared<PackageContent>(openArchive());
    } catch (const BadPackage& error) {
        logError("Cannot open the package {0}: {1}", origin, error.what());
        return nullptr;
    }
}

Shared<Package> keepOpen(std::shared_ptr<PackageContent> content) {
    if (!content) return nullptr;
    // The name stands in the index rather than the path, so a clash can be seen only once the
    // content is read.
    if (Package::find(content->name())) {
        logError("Cannot open the package {0}: it is open already", content->name());
        return nullptr;
    }
    openPackages.add(make<Package>(std::move(content)));
    return openPackages.last();
}

}  // namespace

// name_ is declared before content_ and so is set first, while the argument still holds the
// content. In the other order it would read through a pointer already moved from.
Package::Package(std::shared_ptr<PackageContent> content) : name_(content->name()), content_(std::move(content)) {}

Shared<Package> Package::open(const String& path) {
    return keepOpen(readPackage(path, [&] { return Archive::fromFile(path); }));
}

Shared<Package> Package::fromBytes(StringView bytes) {
    return keepOpen(readPackage("in memory", [&] { return Archive::fromBytes(String(bytes)); }));
}

Shared<Package> Package::fromBytes(const Bytes& bytes) {
    return fromBytes(StringView(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Package::isWhole(const String& path) {
    return readPackage(path, [&] { return Archive::fromFile(path); }) != nullptr;
}

Shared<Package> Package::find(StringView name) {
    const int index = openPackages.indexWhere([&](const Shared<Package>& open) { return open->name() == name; });
    return index < 0 ? nullptr : openPackages[index];
}

List<Shared<Package>> Package::allOpen() { return openPackages; }

void Package::unloadAll(bool destroyLoaded) {
    // allOpen returns a copy, as unload removes from openPackages and would upset a walk over the
    // list itself.
    for (const Shared<Package>& package : allOpen()) package->unload(destroyLoaded);
}

List<String> Package::scenePaths() const {
    List<String> paths;
    if (!content_) return paths;
    for (const Value& scene : content_->scenes()) paths.add("scenes/" + scene["name"].asText() + ".scene");
    return paths;
}

List<String> Package::assetPaths() const {
    List<String> paths;
    if (!content_) return paths;
    for (const PackageContent::Entry& entry : content_->entries()) paths.add(entry.path);
    return paths;
}

Shared<Asset> Package::findAsset(const std::type_info& type, StringView path) const {
    PackageContent::Entry* entry = content_ ? content_->find(type, path) : nullptr;
    return entry ? content_->assetOf(*entry) : nullptr;
}

Ref<Node> Package::prototype(StringView path) const {
    PackageContent::Entry* entry = content_ ? content_->find(typeid(Node), path) : nullptr;
    return entry ? content_->prototypeOf(*entry) : nullptr;
}

void Package::unload(bool destroyLoaded) {
    if (content_ && destroyLoaded) content_->forgetLoaded();
    content_ = nullptr;
    // This may release the last share of this very package, so no member may be touched
    // afterwards.
    openPackages.removeIf([](const Shared<Package>& package) { return !package->isOpen(); });
}

}  // namespace vq
