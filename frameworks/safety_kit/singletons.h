#pragma once

#include "shell/core/unique_component.h"

namespace vq::app::safety_kit {

/// A manager that lives with its scene; one is made, named after its class, when the scene has none.
template <class T>
using OnceSingleton = UniqueComponent<T, SingletonRules{.home = "{name}"}>;
/// The one manager of a lesson's whole run, kept across scene loads. A later start of the lesson in the same run
/// makes a new one once the last was destroyed with the lesson.
template <class T>
using Singleton = UniqueComponent<T, SingletonRules{.home = "{name}", .keepAcrossScenes = Keep::WhenReached}>;

}  // namespace vq::app::safety_kit
