#pragma once

#include "frameworks/marker_kit/basics.h"
#include "shell/core/unique_component.h"

namespace vq::app::marker_kit {

/// The base of a component that others reach through `T::Instance()`, which finds one on an active object or makes
/// "_" and the class's name. From then on the instance's whole root outlives scene loads, unless `IsDestroy`.
template <class T>
class MonoSingleton
    : public UniqueComponent<T, SingletonRules{.home = "_{name}", .keepAcrossScenes = Keep::WhenReached}> {
    using Unique = UniqueComponent<T, SingletonRules{.home = "_{name}", .keepAcrossScenes = Keep::WhenReached}>;

public:
    static Ref<T> Instance() {
        wasSet_ = true;
        return Unique::Instance();
    }
    /// Whether there ever was an instance.
    static bool IsInstance() { return wasSet_; }

protected:
    /// True lets the instance end with its scene; otherwise its whole root survives scene loads.
    virtual bool IsDestroy() const { return false; }

private:
    bool endsWithItsScene() const final { return IsDestroy(); }

    static inline bool wasSet_ = false;
};

/// The base of a plain class with one object for the rest of the run.
template <class T>
class Singleton {
public:
    static T& instance() {
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }
    static bool IsInstance() { return _instance != nullptr; }

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace vq::app::marker_kit
