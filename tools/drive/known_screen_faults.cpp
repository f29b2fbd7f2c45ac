#include "tools/drive/known_screen_faults.h"

#include <vector>

namespace vq {
namespace {

// Faults that the check finds in a lesson and that are not mended yet, each with its reason, until it is mended.
const std::vector<KnownScreenFault> known = {
    // Found by the lessons' own tests once buttons on each other were checked; not looked into yet.
    {"e152002011", "PrisonButtons/ShowVideoButton and MarkerUI/ContentControls/LessonControls/LeftRight/Btn_Right lie",
     "a person's story arrows come while the prison's buttons still show, when both markers were found"},
    {"m211002030", "UI/Btn_Info and UI/Legend",
     "the legend, a tip that the info button opens, slides out of it by the lesson's own tweens, which the check does "
     "not see moving"},
};

}  // namespace

std::span<const KnownScreenFault> knownScreenFaults() { return known; }

}  // namespace vq
