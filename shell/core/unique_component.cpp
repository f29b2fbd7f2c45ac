#include "shell/core/unique_component.h"

namespace vq::app::singleton {

bool isInReach(const Component& component) {
    return RunningLesson::code().empty() || RunningLesson::owns(component.node());
}

void reportSeveral(const std::type_info& type) {
    logInfo("There is more than one " + shortTypeName(type) + " in the scene.");
}

void reportMissing(const std::type_info& type) { logInfo("싱글턴 {0}이 씬에 존재하지않음", fullTypeName(type)); }

void reportDuplicate(const Component& component) { logInfo("Duplicated UniqueComponent <{0}>.", component.describe()); }

Ref<Node> homeOf(const std::type_info& type, StringView pattern, bool reuse) {
    const String name = replaceAll(replaceAll(String(pattern), "{path}", replaceAll(fullTypeName(type), "::", ".")),
                                   "{name}", shortTypeName(type));
    if (!reuse) return Node::create(name);
    const Ref<Node> existing = findNode(name);
    const bool isUsable = existing && (RunningLesson::code().empty() || RunningLesson::owns(*existing));
    return isUsable ? existing : Node::create(name);
}

}  // namespace vq::app::singleton
