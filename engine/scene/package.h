#pragma once

#include "engine/scene/assets.h"

namespace vq {

class PackageContent;

/// A lesson's scenes and assets in one file. It stays open until it is unloaded, with or without a handle.
class Package {
public:
    /// Empty, with one log line, if it is broken or a package of its name is open already.
    static Shared<Package> open(const String& path);
    static Shared<Package> fromBytes(StringView bytes);
    static Shared<Package> fromBytes(const Bytes& bytes);
    /// Whether the file is sound, whatever is open. Logs one line if not.
    static bool isWhole(const String& path);

    /// Empty unless it is open.
    static Shared<Package> find(StringView name);
    static List<Shared<Package>> allOpen();
    static void unloadAll(bool destroyLoaded = false);

    const String& name() const { return name_; }
    bool isOpen() const { return content_ != nullptr; }
    /// "scenes/NAME.scene", the first scene first.
    List<String> scenePaths() const;
    List<String> assetPaths() const;
    template <class T>
    Shared<T> asset(StringView path) const {
        return findAsset(typeid(T), path).template as<T>();
    }
    Ref<Node> prototype(StringView path) const;

    /// Scenes that are loaded or loading stay, and so do assets in use. With `destroyLoaded` it also destroys the
    /// package's prototypes and forgets its shared assets, so that the next use finds them as they were packed.
    void unload(bool destroyLoaded = false);

    explicit Package(std::shared_ptr<PackageContent> content);
    /// For the engine; null once it is unloaded.
    const std::shared_ptr<PackageContent>& content() const { return content_; }

private:
    Shared<Asset> findAsset(const std::type_info& type, StringView path) const;

    String name_;
    std::shared_ptr<PackageContent> content_;
};

/// Unloads a package when it goes, if it is still open: a routine that opens one and is dropped before it unloads it
/// would leave it open, and every later open of it would fail.
struct PackageCloser {
    Shared<Package> package;
    ~PackageCloser() {
        if (package && package->isOpen()) package->unload();
    }
};

}  // namespace vq
