#pragma once

#include "engine/engine.h"
#include "shell/core/unique_component.h"

namespace vq::app {

/// The singleton base of the future-technology lessons: the first on an active object. Unlike `SingletonBase` it
/// never makes one; `Instance()` is then empty, with a log line.
template <class T>
using c00030000_Singleton = UniqueComponent<T, SingletonRules{.home = "", .reportMissing = true}>;

}  // namespace vq::app
