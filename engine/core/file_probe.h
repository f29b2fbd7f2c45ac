#pragma once

#include <atomic>

#include "engine/core/basics.h"

namespace vq {

/// For tests: called before each file operation, on the thread that does it. A Fault from it fails the operation.
inline std::atomic<void (*)(const char* operation, const String& path)> fileProbe = nullptr;

}  // namespace vq
