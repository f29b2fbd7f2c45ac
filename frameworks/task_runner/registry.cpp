/*
 * Looks up scene nodes by name for two registries that differ in how they treat a repeated or
 * missing name, and adds helpers for walking the node tree and reading numbers out of node names.
 */
#include "frameworks/task_runner/registry.h"

namespace vq::app::task_runner {

void GameObjectManager::Register(const String& InId, Ref<Node> InGo) {
    if (ObjectMap().contains(InId)) fail("An item with the same key has already been added. Key: " + InId);
    ObjectMap().add(InId, InGo);
}

bool GameObjectManager::Unregister(const String& InId) { return ObjectMap().remove(InId); }

Ref<Node> GameObjectManager::InstanceIDToObject(const String& InId) {
    if (const Ref<Node>* found = ObjectMap().find(InId)) return *found;
    if (warnsMissing) logWarning("{0} object does not exist", InId);
    return {};
}

void ObjectManager::Register(const String& InId, Ref<Node> InGo) {
    if (!ObjectMap().contains(InId)) ObjectMap().add(InId, InGo);
}

Ref<Node> ObjectManager::InstanceIDToObject(const String& InId) {
    const Ref<Node>* found = ObjectMap().find(InId);
    return found ? *found : Ref<Node>();
}

// Two empty nodes do not count as the same one: if either is empty, the answer is false.
bool GameObjectExtensions::IsChildOf(Ref<Node> InPossibleChild, Ref<Node> InParent) {
    if (!InPossibleChild || !InParent) return false;
    return InPossibleChild == InParent || InPossibleChild->isInside(InParent);
}

Ref<Node> GameObjectExtensions::findChild(Ref<Node> InParent, StringView InChildName) {
    return InParent ? InParent->find(InChildName) : Ref<Node>();
}

// Sets the node itself and then everything below it, depth first; the node must not be empty.
void GameObjectExtensions::ChangeLayersRecursively(Ref<Node> trans, StringView name) {
    const int layer = Layers::named(name);
    trans->setLayer(layer);
    for (const Ref<Node>& child : trans->children()) ChangeLayersRecursively(child, name);
}

int numberAfterUnderscore(StringView name) {
    const int first = indexOf(name, "_");
    if (first < 0) fail("no number after an underscore in " + String(name));
    // "Bubble_5_a" leaves "5_a" here, and the cut at the second underscore leaves "5". "Step_3"
    // has no second underscore, so all of "3" is parsed.
    StringView rest = name.substr(first + 1);
    const int second = indexOf(rest, "_");
    if (second >= 0) rest = rest.substr(0, second);
    return parseInt(rest);
}

}  // namespace vq::app::task_runner
