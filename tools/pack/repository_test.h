/*
 * Packs scene text in a test's own storage, then either loads the result and runs one frame, or
 * returns the packer's error text, where an empty string means that packing succeeded.
 */
#pragma once

#include "engine/core/core.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "tools/pack/compiler.h"

namespace vq::pack {

/// A repository of a test's own, in its storage.
struct TestRepository {
    const Path root = Storage::path("repository");

    void write(const std::string& path, const std::string& text) const { Files::writeText(root / path, text); }

    void load(const std::string& text, const std::vector<std::string>& frameworks = {}) const {
        const Shared<Package> package = Package::fromBytes(packScene(root, "test", text, frameworks));
        Scenes::load("test");
        package->unload();
        World::runFrame();
    }

    std::string mistakesOf(const std::string& text, const std::vector<std::string>& frameworks = {}) const {
        try {
            packScene(root, "test", text, frameworks);
            return "";
        } catch (const std::runtime_error& error) {
            // Only a std::runtime_error becomes text; an exception of another kind leaves the
            // method.
            return error.what();
        }
    }
};

}  // namespace vq::pack
