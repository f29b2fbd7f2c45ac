#pragma once

#include "engine/engine.h"
#include "shell/core/unique_component.h"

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

/// A singleton that survives scene loads once it wakes; a second one destroys its own object.
template <class T>
class SingleTon : public UniqueComponent<T, SingletonRules{.home = "{name}",
                                                           .keepAcrossScenes = Keep::WhenClaimed,
                                                           .duplicate = Duplicate::RemovesItsObject}> {
protected:
    void wake() override { this->claimInstance(); }
};

}  // namespace vq::app
