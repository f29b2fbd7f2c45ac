#include "tools/drive/known_screen_faults.h"

#include <vector>

namespace vq {
namespace {

// Faults that the check finds in a lesson and that are not mended yet, each with its reason, until it is mended.
const std::vector<KnownScreenFault> known = {
    {"c000300118", "a still gaze chose ",
     "an event object that stays under the gaze executes again at each dwell: the turn button turns the picture step "
     "by step so, the undo button takes back one sound after another, a track plays again"},
    {"e132002005", "the button UI/Btn_Exit lies over the edge of UI/eventMode",
     "the panel of the three views keeps the place and size that the lesson sets it to, 70 left of the top right "
     "corner and 325 below it at its middle, 161 x 482, so that its top reaches under the exit button's lower left "
     "corner"},
    {"m210002061", "the button Player/Screens/FirstCommon/F_TipImg lies over the edge of",
     "the tip that the first page of the first-generation court opens lies, as the lesson places it at the top of "
     "the screens, over that page's top edge until a touch closes it or the pupil goes on to the choice of role"},
    {"e161001019", "Book/Stars/",
     "the constellations and their names are drawn on the screen's canvas where the stars lie in the sky, so that "
     "turning brings them in, but the screen check takes them for what turns with the view"},
};

}  // namespace

std::span<const KnownScreenFault> knownScreenFaults() { return known; }

}  // namespace vq
