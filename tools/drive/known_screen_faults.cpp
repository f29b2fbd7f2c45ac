#include "tools/drive/known_screen_faults.h"

#include <vector>

namespace vq {
namespace {

// Faults that the check finds in a lesson and that are not mended yet, each with its reason, until it is mended.
const std::vector<KnownScreenFault> known = {
    {"e162001053", "Viewer/MainMenu/",
     "in the viewer the main menu stands at rest below the view, where the opening's title, the energy menu placed "
     "below the gaze and the ending's subtitles come; raised clear of them it lies under the screen's tools in 3D "
     "mode, so the phases' boards are to be laid out round it"},
};

}  // namespace

std::span<const KnownScreenFault> knownScreenFaults() { return known; }

}  // namespace vq
