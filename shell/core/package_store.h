#pragma once

#include "engine/core/basics.h"

namespace vq::app {

/// Where a downloaded lesson lies in application storage.
struct PackageStore {
    /// Only ASCII letters and digits, and at least one, may become part of a path or an address.
    static bool isContentCode(StringView text);

    static String packagePath(const String& code);
    static String manifestPath(const String& code);
    /// The directory of the lesson's cached videos.
    static String mediaPath(const String& code);
    static bool isInstalled(const String& code);
};

}  // namespace vq::app
