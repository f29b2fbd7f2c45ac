#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// Remembers where objects stood when they were first added, to put them back later.
class JCacheTransform {
public:
    struct NCache {
        bool Local = true;
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale;  ///< always local
    };

    static void Add(Ref<Node> tm, bool local = true);
    static void Add(const List<Ref<Node>>& tms, bool local = true);
    /// Does nothing for an object that was never added.
    static void Reset(Ref<Node> tm);
    static void Reset(const List<Ref<Node>>& tms);

private:
    static Map<Ref<Node>, NCache> Caches;
};

}  // namespace vq::app::phase_scene
