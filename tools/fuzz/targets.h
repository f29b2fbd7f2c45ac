#pragma once

#include <span>

#include "engine/core/basics.h"

namespace vq::fuzz {

/// Hands outside input to one reader. It may refuse the input in its documented way; anything else is a finding.
struct Target {
    StringView name;
    void (*read)(StringView input);
};

std::span<const Target> targets();

}  // namespace vq::fuzz
