/*
 * Collects in one list, in order of enrolment, what each `VQ_SHORTHAND` enrols during static
 * initialisation.
 */
#include "engine/scene/shorthand.h"

namespace vq {
namespace {

std::vector<Shorthand>& shorthands() {
    // Made at first use, so enrolment works whichever source file initialises first.
    static std::vector<Shorthand> all;
    return all;
}

}  // namespace

bool Shorthand::enrol(const Shorthand& shorthand) {
    shorthands().push_back(shorthand);
    return true;
}

const std::vector<Shorthand>& Shorthand::all() { return shorthands(); }

}  // namespace vq
