#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m210002011 {

/// The lesson's singleton; its flow is all in the scene.
class Manager_m210002011 : public Component {
public:
    static inline Ref<Manager_m210002011> Instance;

private:
    void start() override {
        if (!Instance) Instance = this;
    }
    void onDestroy() override {
        if (Instance == Ref<Manager_m210002011>(this)) Instance = {};
    }

    VQ_EXPOSE(Manager_m210002011)
};

/// Lets an animation drive a slider, and tells the scene when the time span and the animation end.
class TimeSlider_m210002011 : public Component {
public:
    Ref<Slider> TimeSlider;  ///< may be empty
    float SliderValue = 0;   ///< 0 to 1, animated
    Event<> TimeFinishEvent, AniFinishEvent;

    void TimeFinished() { TimeFinishEvent(); }
    void AniFinished() { AniFinishEvent(); }

private:
    void lateUpdate() override;

    VQ_EXPOSE(TimeSlider_m210002011, TimeSlider, SliderValue, TimeFinishEvent, AniFinishEvent, TimeFinished,
              AniFinished)
};

}  // namespace vq::app::m210002011
