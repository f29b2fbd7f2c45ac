#pragma once

#include "engine/engine.h"

namespace vq::app {

/// A story that a lesson's manager starts from its beginning and stops, resetting what it showed.
class StoryPlay : public Component {
public:
    virtual void Play() {}
    virtual void Stop() {}

private:
    VQ_EXPOSE(StoryPlay, Play, Stop)
};

/// The same, by the name that content managers give it.
class ContentPlay : public StoryPlay {
    VQ_EXPOSE(ContentPlay)
};

/// The same for the clouds of a weather lesson.
class CloudPlay : public StoryPlay {
    VQ_EXPOSE(CloudPlay)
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
