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

/// The health lessons' scene singletons: found among the running lesson's loaded objects, never made. A second one
/// that claims the place when it wakes removes its object; the one already recorded is never its own duplicate.
inline constexpr SingletonRules monoSingleton{.home = "", .duplicate = Duplicate::RemovesItsObject};
/// As `monoSingleton`, but one is made on an object of the class's full name when none is found.
inline constexpr SingletonRules madeSingleton{.duplicate = Duplicate::RemovesItsObject};

template <class T>
using Frax_MonoSingleton = UniqueComponent<T, monoSingleton>;
template <class T>
using Frax_Singleton = UniqueComponent<T, madeSingleton>;

}  // namespace vq::app::safety_kit
