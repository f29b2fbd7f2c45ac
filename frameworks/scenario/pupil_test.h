#pragma once

#include <gtest/gtest.h>

#include "frameworks/scenario/core.h"
#include "frameworks/scenario/vr_control.h"
#include "tools/drive/driver.h"

namespace vq::app::scenario {

/// A pupil who plays a scenario lesson, in the viewer by gaze (the parameter true) or in 3D by touch. Before a menu's
/// choice the view rests for 6 s, and nothing may be chosen by that alone.
class ScenarioPupil : public testing::TestWithParam<bool> {
protected:
    bool vr() const { return GetParam(); }
    int score() const { return Main::instance().contantData.MissonScore + Main::instance().contantData.QuizScore; }

    /// Waits until the control takes a press, rests when `rest`, then presses it by a steady look or a tap.
    void press(const String& name, bool rest = true, float timeout = 90) {
        driver.waitFor(
            [&] {
                const Ref<Node> node = driver.find(name);
                const Ref<Selectable> control = node->get<Selectable>();
                return node->activeInHierarchy() && (!control || control->isUsable()) && !Scenes::isBusy();
            },
            name + " to take a press", timeout);
        if (rest) {
            const int before = score();
            driver.wait(6);
            ASSERT_EQ(before, score()) << name << ": a resting view chose something";
        }
        if (vr()) {
            driver.gaze(name);
            driver.wait(VRControl::instance()->SelectTime + 0.3f);
        } else {
            driver.tap(name);
        }
    }

    Driver driver;
};

}  // namespace vq::app::scenario
