#include "lessons/m21/m210002011/time_slider.h"

namespace vq::app::m210002011 {

// Late, so that this frame's animation has already moved the value; a drag by the pupil does not hold.
void TimeSlider_m210002011::lateUpdate() {
    if (TimeSlider) TimeSlider->setValue(SliderValue);
}

}  // namespace vq::app::m210002011
