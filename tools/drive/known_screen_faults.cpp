#include "tools/drive/known_screen_faults.h"

#include <vector>

namespace vq {
namespace {

// Faults that the check finds in a lesson and that are not mended yet, each with its reason, until it is mended.
const std::vector<KnownScreenFault> known = {
    {"m210001120", "Back_3/Face lies half under Popup/Area3_Spot",
     "in the viewer the third area's back button is put away only where the search popup covers it as the eye sees "
     "it; seen at a slant from another heading the check still finds it half under the popup's box"},
    {"e162001053", "Viewer/MainMenu/",
     "in the viewer the main menu stands at rest below the view, where the opening's title, the energy menu placed "
     "below the gaze and the ending's subtitles come; raised clear of them it lies under the screen's tools in 3D "
     "mode, so the phases' boards are to be laid out round it"},
};

}  // namespace

std::span<const KnownScreenFault> knownScreenFaults() { return known; }

}  // namespace vq
