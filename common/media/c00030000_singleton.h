#pragma once

#include "engine/engine.h"
#include "shell/core/singleton_base.h"

namespace vq::app {

void reportMissingSingleton(const std::type_info& type);

/// The singleton base of the future-technology lessons. Unlike `SingletonBase` it never makes an object.
template <class T>
class c00030000_Singleton : public Component {
public:
    /// Empty, with a log line, when the scene has none.
    static Ref<T> Instance() {
        if (instance_ && singleton::isInReach(*instance_)) return instance_;
        for (const Ref<T>& found : findComponents<T>()) {
            if (singleton::isInReach(*found)) return instance_ = found;
        }
        reportMissingSingleton(typeid(T));
        return {};
    }
    static void setInstance(Ref<T> instance) { instance_ = instance; }

private:
    static inline Ref<T> instance_;
};

}  // namespace vq::app
