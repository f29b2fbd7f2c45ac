#pragma once

#include "engine/engine.h"

/// Finding and arranging scene objects.
namespace vq::app::phase_scene::JUtil {

/// Depth-first, and never the parent itself. A missing parent has no descendants.
Ref<Node> FindTransform(Ref<Node> parentTM, StringView objName);
List<Ref<Node>> CollectTransforms(Ref<Node> parentTM, StringView objName);

template <class T>
Ref<T> FindTransformComponent(Ref<Node> parentTM, StringView objName) {
    const Ref<Node> found = FindTransform(parentTM, objName);
    return found ? found->get<T>() : nullptr;
}

template <class T>
List<Ref<T>> CollectTransformComponent(Ref<Node> parentTM, StringView objName) {
    List<Ref<T>> components;
    for (Ref<Node> found : CollectTransforms(parentTM, objName)) {
        if (const Ref<T> component = found->get<T>()) components.add(component);
    }
    return components;
}

/// At the world's origin, or with `resetTM` at its parent's.
Ref<Node> CreateKavel(StringView name, Ref<Node> parentTM = {}, bool resetTM = false);
void ResetTransform(Ref<Node> tm, bool scale = true);
inline void SetParent(Ref<Node> parentTM, Ref<Node> childTM) { childTM->setParent(parentTM); }
void DestroyAllChildren(Ref<Node> parentTM);
void MoveToLayer(Ref<Node> root, int layer);
inline void MoveToLayer(Ref<Node> root, StringView layerName) { MoveToLayer(root, Layers::named(layerName)); }
inline void SetLayer(Ref<Node> root, StringView layerName) { MoveToLayer(root, layerName); }
/// From the main camera. The layer "" stands for all.
bool Raycast_screenPoint(Vec2 scnPos, RayHit& hit, StringView layerName);

}  // namespace vq::app::phase_scene::JUtil
