#include "tools/drive/known_screen_faults.h"

#include <vector>

namespace vq {
namespace {

// Faults that the check finds in a lesson and that are not mended yet, each with its reason, until it is mended.
const std::vector<KnownScreenFault> known = {
    {"e152002123", "is wider than",
     "in the viewer the boards' popups, 1100 to 1260 wide at 2.4 m and those at the sides nearer, are a little wider "
     "than an eye; they are to be narrowed, with the four choices of a question in two rows"},
    {"e152002123", "lies half under ClassRig/Popups/ClassPopups/ClassPanels/",
     "in the viewer the classroom board's items stay usable half behind the popups that open before the board; they "
     "are to be put away or the popups raised while one shows"},
};

}  // namespace

std::span<const KnownScreenFault> knownScreenFaults() { return known; }

}  // namespace vq
