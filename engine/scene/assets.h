#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/node.h"

namespace vq {

/// The named assets of the running lesson and its frameworks, of further open packages, and then of the application.
/// Each is made on first use and then shared, so changes to it last across scenes.
struct Assets {
    /// By its path without extension, else by the path's last parts; case counts only to break a tie.
    /// Empty when there is none.
    template <class T>
    static Shared<T> find(StringView path) {
        return find(typeid(T), path).template as<T>();
    }
    /// All in a folder and below it, in natural order ("a2" before "a10").
    template <class T>
    static List<Shared<T>> folder(StringView path) {
        List<Shared<T>> found;
        for (const Shared<Asset>& asset : folder(typeid(T), path)) found.add(asset.template as<T>());
        return found;
    }
    /// An asset of type Node: a subtree outside any scene, to be cloned. It goes with the scene.
    static Ref<Node> prototype(StringView path);
    static List<Ref<Node>> prototypes(StringView folder);

    static Shared<Asset> find(const std::type_info& type, StringView path);
    static List<Shared<Asset>> folder(const std::type_info& type, StringView path);
};

}  // namespace vq
