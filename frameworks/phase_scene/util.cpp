#include "frameworks/phase_scene/util.h"

namespace vq::app::phase_scene::JUtil {

Ref<Node> FindTransform(Ref<Node> parentTM, StringView objName) {
    const List<Ref<Node>> found = CollectTransforms(parentTM, objName);
    return found.empty() ? nullptr : found.first();
}

List<Ref<Node>> CollectTransforms(Ref<Node> parentTM, StringView objName) {
    if (!parentTM) return {};
    return parentTM->descendants().where([&](Ref<Node> node) { return node->name() == objName; });
}

Ref<Node> CreateKavel(StringView name, Ref<Node> parentTM, bool resetTM) {
    const Ref<Node> node = Node::create(name);
    if (parentTM) node->setParent(parentTM);
    if (resetTM) ResetTransform(node);
    return node;
}

void ResetTransform(Ref<Node> tm, bool scale) {
    tm->setLocalPosition(Vec3::zero);
    tm->setLocalRotation(Quat::identity);
    if (scale) tm->setLocalScale(Vec3::one);
}

void DestroyAllChildren(Ref<Node> parentTM) {
    for (Ref<Node> child : parentTM->children()) child->destroy();
}

void MoveToLayer(Ref<Node> root, int layer) {
    root->setLayer(layer);
    for (Ref<Node> node : root->descendants()) node->setLayer(layer);
}

bool Raycast_screenPoint(Vec2 scnPos, RayHit& hit, StringView layerName) {
    const LayerMask layers = layerName.empty() ? LayerMask::all() : LayerMask::named(layerName);
    hit = Physics::raycast(Camera::main()->screenRay(scnPos), 9999, layers);
    return bool(hit);
}

}  // namespace vq::app::phase_scene::JUtil
