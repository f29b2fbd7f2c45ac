#pragma once

#include "common/vr/aim_controller.h"
#include "engine/ui/text.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app {

/// In the viewer, where the book stands as a screen before the eyes: the gaze goes onto each text that the book shows
/// now, one after another, as a pupil turns to read it, and onto each of its controls. What does not read in each eye,
/// its letters under the smallest that the screen check lets pass, or a control that does not lie whole within each
/// eye when looked at: one sentence for each. Resting on each for a frame only, the gaze chooses nothing.
inline List<String> unreadOnTheBook(Driver& driver) {
    List<String> faults;
    const Ref<Node> book = driver.find("/Book");
    for (const Ref<Text>& text : book->getAllInChildren<Text>()) {
        if (text->text().find_first_not_of(' ') == String::npos || !driver.isVisible(text->node())) continue;
        driver.gaze(text->node());
        driver.step();
        Sight::lookAgain();
        const float letters = letterPixels(*text);
        if (letters < ScreenCheck::smallestLetters)
            faults.add(text->node().path() + " stands " + std::to_string(int(letters)) + " px high");
    }
    for (const Ref<VRInteractionButton>& control : book->getAllInChildren<VRInteractionButton>()) {
        if (!driver.isVisible(control->node())) continue;
        driver.gaze(control->node());
        driver.step();
        Sight::lookAgain();
        faults.addAll(outsideEachEye(control->node()));
    }
    return faults;
}

}  // namespace vq::app
