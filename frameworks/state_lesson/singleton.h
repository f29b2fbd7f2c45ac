#pragma once

#include "engine/engine.h"

namespace vq::app::state_lesson {

/// The first component that passes the test, inactive or not, other than those that another lesson kept alive.
Component* findInLesson(bool (*test)(const Object&));
/// A new object named "@" and the class's full name.
Ref<Node> createSingletonHome(const std::type_info& type);

/// The base of a component that exists once in a lesson's scene. To extend one of the framework's, name it as `Base`:
///
///     class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> { … };
template <class T, class Base = Component>
class Singleton : public Base {
public:
    /// Also one on an inactive object. Made on demand, so never empty.
    static Ref<T> Instance() {
        if (!instance) instance = dynamic_cast<T*>(findInLesson(&detail::isInstance<T>));
        if (!instance) instance = createSingletonHome(typeid(T))->template add<T>();
        return instance;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace vq::app::state_lesson
