#include "tools/drive/known_screen_faults.h"

namespace vq {
namespace {

// Found when the check came in, in the lesson walks and in the every-lesson random play.
const KnownScreenFault known[] = {
    {"c000300101", "the text LauncherCanvas/Home/ListItem/ListGroup/Text runs past the right edge of the screen",
     "the list row slides in from the right edge; seen in random play, not mended yet"},
    {"c000300101",
     "the button LauncherCanvas/Home/ListItem/ListGroup/DeleteButton runs past the right edge of the screen",
     "the list row slides in from the right edge; seen in random play, not mended yet"},
    // Found once the lessons that were built beside the check joined it.
};

}  // namespace

std::span<const KnownScreenFault> knownScreenFaults() { return known; }

}  // namespace vq
