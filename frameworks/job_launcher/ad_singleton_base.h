#pragma once

#include "shell/core/singleton_base.h"

namespace vq::app::job_launcher {

/// A singleton whose end, or that of any second `T`, takes the registered one's whole object with it.
template <class T>
class ADSingletonBase : public SingletonBase<T> {
public:
    static Ref<T> Instance() { return registered_ = SingletonBase<T>::Instance(); }

protected:
    void onDestroy() override {
        if (registered_) registered_->node().destroy();
        registered_ = {};
    }

private:
    static inline Ref<T> registered_;
};

}  // namespace vq::app::job_launcher
