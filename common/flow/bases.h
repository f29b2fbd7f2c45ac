#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Something that a lesson's manager starts and stops.
class ContentPlay : public Component {
public:
    virtual void Play() {}
    virtual void Stop() {}

private:
    VQ_EXPOSE(ContentPlay, Play, Stop)
};

/// The same for the clouds of a weather lesson.
class CloudPlay : public Component {
public:
    virtual void Play() {}
    virtual void Stop() {}

private:
    VQ_EXPOSE(CloudPlay, Play, Stop)
};

/// A singleton that survives scene loads; a second one destroys its own object.
template <class T>
class SingleTon : public Component {
public:
    /// The first in the scene, else a new one.
    static Ref<T> Instance() {
        if (!instance_) instance_ = findComponent<T>();
        if (!instance_) instance_ = Node::create(shortTypeName(typeid(T)))->template add<T>();
        return instance_;
    }

protected:
    void wake() override {
        if (instance_ && &*instance_ != this) {
            node().destroy();
            return;
        }
        instance_ = static_cast<T*>(this);
        node().keepAcrossScenes();
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace vq::app
