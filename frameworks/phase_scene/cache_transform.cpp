/*
 * Keeps one static table of poses, keyed by node, that its callers share. Add writes an entry only
 * if the node has none, so the first pose stays, and Reset applies it without removing it and can
 * be repeated. The flag given to Add decides whether position and rotation go back as local or
 * world values.
 */
#include "frameworks/phase_scene/cache_transform.h"

namespace vq::app::phase_scene {

Map<Ref<Node>, JCacheTransform::NCache> JCacheTransform::Caches;

void JCacheTransform::Add(Ref<Node> tm, bool local) {
    const Node& node = *tm;
    // All destroyed objects equal the empty handle.
    while (Caches.remove(nullptr)) continue;
    if (Caches.contains(tm)) return;
    Caches.add(tm, {.Local = local,
                    .Position = local ? node.localPosition() : node.position(),
                    .Rotation = local ? node.localRotation() : node.rotation(),
                    .Scale = node.localScale()});
}

void JCacheTransform::Add(const List<Ref<Node>>& tms, bool local) {
    for (Ref<Node> tm : tms) Add(tm, local);
}

void JCacheTransform::Reset(Ref<Node> tm) {
    Node& node = *tm;
    const NCache* cache = Caches.find(tm);
    if (!cache) return;
    // A local pose moves along with a parent that has moved since; a world pose does not.
    if (cache->Local) {
        node.setLocalPosition(cache->Position);
        node.setLocalRotation(cache->Rotation);
    } else {
        node.setPosition(cache->Position);
        node.setRotation(cache->Rotation);
    }
    node.setLocalScale(cache->Scale);
}

void JCacheTransform::Reset(const List<Ref<Node>>& tms) {
    for (Ref<Node> tm : tms) Reset(tm);
}

}  // namespace vq::app::phase_scene
