#pragma once

#include "shell/core/unique_component.h"

namespace vq::app {

/// The shell's singleton: the first `T` on an active object, else one made on the active object named after the class
/// ("e100001092.Main"), or a new one of that name. Empty once the application quits; not kept across scene loads.
///
///     class SoundManager : public SingletonBase<SoundManager> { … };
template <class T>
using SingletonBase = UniqueComponent<T, shellSingleton>;

}  // namespace vq::app
