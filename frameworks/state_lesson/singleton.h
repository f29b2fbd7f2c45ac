#pragma once

#include "engine/engine.h"
#include "shell/core/unique_component.h"

namespace vq::app::state_lesson {

/// The first component that passes the test, inactive or not, other than those that another lesson kept alive.
Component* findInLesson(bool (*test)(const Object&));

/// The base of a component that exists once in a lesson's scene: also one on an inactive object, else made on a new
/// object named "@" and the class's full name, so never empty. To extend one of the framework's, name it as `Base`:
///
///     class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> { … };
template <class T, class Base = Component>
using Singleton = UniqueComponent<T, SingletonRules{.includeInactive = true, .home = "@{path}"}, Base>;

}  // namespace vq::app::state_lesson
