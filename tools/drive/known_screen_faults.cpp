#include "tools/drive/known_screen_faults.h"

#include <vector>

namespace vq {
namespace {

// Faults that the check finds in a lesson and that are not mended yet, each with its reason, until it is mended.
const std::vector<KnownScreenFault> known = {
    // Found by the lessons' own tests once buttons on each other were checked; not looked into yet.
    {"e152002011", "PrisonButtons/ShowVideoButton and MarkerUI/ContentControls/LessonControls/LeftRight/Btn_Right lie",
     "a person's story arrows come while the prison's buttons still show, when both markers were found"},
};

}  // namespace

std::span<const KnownScreenFault> knownScreenFaults() { return known; }

}  // namespace vq
