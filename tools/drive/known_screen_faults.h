#pragma once

#include <span>

namespace vq {

/// A fault that the screen check finds in a lesson and that is not mended yet: the lesson's code, a part of the
/// check's sentence, and why it stays. The driver tells it once, with the reason, and lets it pass.
struct KnownScreenFault {
    const char* lesson;
    const char* part;
    const char* reason;
};

std::span<const KnownScreenFault> knownScreenFaults();

}  // namespace vq
