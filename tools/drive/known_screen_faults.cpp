#include "tools/drive/known_screen_faults.h"

namespace vq {
namespace {

const KnownScreenFault known[] = {
    {"", "", ""},
};

}  // namespace

std::span<const KnownScreenFault> knownScreenFaults() { return known; }

}  // namespace vq
