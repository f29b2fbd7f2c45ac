#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// The base of a component that others reach through `T::Instance()`, which finds or makes it.
template <class T>
class MonoSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (_instance) return _instance;
        _instance = findComponent<T>();
        if (!_instance) _instance = Node::create("_" + shortTypeName(typeid(T)))->template add<T>();
        wasSet_ = true;
        const MonoSingleton& instance = *_instance;
        if (!instance.IsDestroy()) instance.node().keepAcrossScenes();
        return _instance;
    }
    /// Whether there ever was an instance.
    static bool IsInstance() { return wasSet_; }

protected:
    /// True lets the instance end with its scene; otherwise its whole root survives scene loads.
    virtual bool IsDestroy() const { return false; }

private:
    static inline Ref<T> _instance;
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
