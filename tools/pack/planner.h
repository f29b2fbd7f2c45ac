#pragma once

#include "tools/pack/classes.h"
#include "tools/pack/wiring.h"

namespace vq::pack {

/// Adds an outline's subtree below `parent`, with each key matched to a field of the node or of a component.
PlannedNode& plan(const Outline& outline, PlannedNode& parent, NodeTree& tree, const Classes& classes,
                  Problems& problems);

/// The fields that a component's, an asset's or a record's text sets. Keys that are no fields gather in the first
/// field if that takes any map, as an Animator's states do; otherwise they are reported.
std::vector<Assignment> assignmentsOf(const TypeInfo& type, const Yaml& text, Problems& problems,
                                      const std::string& context);

}  // namespace vq::pack
