/*
 * Limits a singleton to what the running lesson owns, or to nothing while no lesson runs.
 */
#include "shell/core/singleton_base.h"

namespace vq::app::singleton {

bool isInReach(const Component& component) {
    return RunningLesson::code().empty() || RunningLesson::owns(component.node());
}

void reportSeveral(const std::type_info& type) {
    logInfo("There is more than one " + shortTypeName(type) + " in the scene.");
}

Ref<Node> homeOf(const std::type_info& type) {
    // The test's `Keeper` gives "singleton_test.Keeper".
    const String name = replaceAll(fullTypeName(type), "::", ".");
    const Ref<Node> existing = findNode(name);
    const bool isUsable = existing && (RunningLesson::code().empty() || RunningLesson::owns(*existing));
    // Another lesson's node of this name is passed over, and a second one is made.
    return isUsable ? existing : Node::create(name);
}

}  // namespace vq::app::singleton
