/*
 * Keeps the one list of component requirements, which enrol fills and all() returns.
 */
#include "engine/scene/scene_rules.h"

namespace vq {
namespace {

std::vector<Requirement>& requirements() {
    // Made on first use, so enrol works from static initialisers in any source file.
    static std::vector<Requirement> all;
    return all;
}

}  // namespace

bool Requirement::enrol(const Requirement& requirement) {
    requirements().push_back(requirement);
    return true;
}

const std::vector<Requirement>& Requirement::all() { return requirements(); }

}  // namespace vq
