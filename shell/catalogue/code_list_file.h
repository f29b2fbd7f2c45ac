#pragma once

#include "engine/core/list.h"

namespace vq::app {

struct NamedCodeList {
    const char* name;
    const List<String>& codes;
};

/// Replaces a JSON file of the storage, whole or not at all, with `{"NAME": [{"id":"CODE"}, …], …}`.
/// A failure is logged.
void writeCodeListFile(const char* fileName, std::initializer_list<NamedCodeList> lists);

}  // namespace vq::app
