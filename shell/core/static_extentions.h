#pragma once

#include "engine/scene/scene.h"

namespace vq::app::StaticExtentions {

/// 0 for a missing JSON array.
template <class Collection>
int GetSafeCount(const Collection& items) {
    return static_cast<int>(items.size());
}

/// The first entry that passes the test, else an empty one.
template <class Key, class T, class Test>
typename Map<Key, T>::Entry Find(const Map<Key, T>& map, Test test) {
    for (const auto& entry : map) {
        if (test(entry)) return entry;
    }
    return {};
}

inline void Reset(Node& node, bool includeScale) {
    node.setLocalPosition({});
    node.setLocalRotation({});
    if (includeScale) node.setLocalScale(Vec3::one);
}

inline void SnapToTarget(Node& node, Ref<Node> parent, bool includeScale) {
    node.setParent(parent);
    Reset(node, includeScale);
}

inline String ByteToString(const Bytes& bytes) { return fromBytes(bytes); }
inline Bytes StringToByte(StringView text) { return toBytes(text); }

}  // namespace vq::app::StaticExtentions
