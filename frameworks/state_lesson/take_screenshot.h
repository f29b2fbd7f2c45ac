#pragma once

#include "engine/engine.h"

namespace vq::app::state_lesson {

/// Saves the screen into the device's gallery, at the end of the frame.
class TakeScreenshot : public Component {
public:
    static void Take(Callback<> onComplete = {});
    Routine TakeScreenshotAndSave(Callback<> onComplete);

private:
    static Ref<TakeScreenshot> Instance();
    void wake() override;

    static inline Ref<TakeScreenshot> _instance;

    VQ_EXPOSE(TakeScreenshot)
};

}  // namespace vq::app::state_lesson
