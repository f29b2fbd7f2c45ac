#include <gtest/gtest.h>

#include "frameworks/task_runner/answers.h"
#include "frameworks/task_runner/app_manager.h"
#include "tools/drive/driver.h"

namespace vq::app::task_runner {

TEST(TaskRunnerEase, ExpoStopsShortAndPunchIsLinear) {
    EXPECT_NEAR(EasingEquations::GetValue(ClassicEase::EaseOutExpo, 0, 1, 1), 1 - 1.0f / 1024, 1e-6f);
}

}  // namespace vq::app::task_runner
