#include "frameworks/state_lesson/singleton.h"

#include "shell/core/singleton_base.h"

namespace vq::app::state_lesson {

Component* findInLesson(bool (*test)(const Object&)) {
    for (Component* found : detail::findEverywhere(test, Inactive::Include, false)) {
        if (singleton::isInReach(*found)) return found;
    }
    return nullptr;
}

Ref<Node> createSingletonHome(const std::type_info& type) {
    return Node::create("@" + replaceAll(fullTypeName(type), "::", "."));
}

}  // namespace vq::app::state_lesson
