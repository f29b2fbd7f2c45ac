#pragma once

#include <gtest/gtest.h>

#include "frameworks/manager_kit/gaze.h"
#include "tools/drive/driver.h"

namespace vq::app::manager_kit {

/// A manager-kit lesson played as a pupil does: the mode by touch on its index, everything after it by gaze. The
/// parameter says whether it is played in the viewer.
class ManagerKitWalk : public testing::TestWithParam<bool> {
protected:
    bool inViewer() const { return GetParam(); }

    /// On the index: the start button if the mode popup is not up yet, then the viewer's or the screen's button.
    void chooseMode(const String& viewerButton, const String& screenButton, const String& firstScene) {
        driver.waitFor([&] { return driver.isVisible("ModePopup") || driver.isVisible("시작하기"); }, "the title", 10);
        if (!driver.isVisible("ModePopup")) driver.tap("시작하기");
        driver.tap(inViewer() ? viewerButton : screenButton);
        driver.untilScene(firstScene, 30);
        EXPECT_EQ(Stereo::isActive(), inViewer());
    }

    /// Whether the scene's cover has gone.
    bool isClear() {
        const Ref<Node> fade = findNode("Fade");
        return !fade || !fade->activeInHierarchy() || fade->get<Image>()->color.a == 0;
    }

    /// Until the object can be used and stands at its full size, with the scene's cover gone.
    void untilUsable(const String& name) {
        driver.waitFor(
            [&] {
                const Ref<Node> node = findNode(name);
                if (!isClear() || !node || !node->activeInHierarchy() || node->localScale().x < 0.99f) return false;
                const Ref<Collider> collider = node->get<Collider>();
                const Ref<InteractOBJ> usable = node->get<InteractOBJ>();
                const Ref<Button> button = node->get<Button>();
                return (!collider || collider->enabled()) && (!usable || usable->isInteraction) &&
                       (usable || !button || button->isUsable());
            },
            name, 120);
    }

    /// Rests the eyes on the object, once it can be used, until the ring has used it.
    void dwell(const String& name) {
        untilUsable(name);
        const int64_t before = GazeOnset::choices();
        driver.gaze(name);
        driver.waitFor([&] { return GazeOnset::choices() > before; }, name + " chosen", 5);
    }

    /// A still gaze, wherever the last target left it, chooses nothing on a new screen.
    void holdStill() {
        const int64_t choices = GazeOnset::choices();
        driver.wait(Driver::stillSeconds);
        EXPECT_EQ(GazeOnset::choices(), choices) << "a still gaze chose something";
    }

    Driver driver;
};

}  // namespace vq::app::manager_kit
