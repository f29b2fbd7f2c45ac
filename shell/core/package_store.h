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
    /// Where earlier versions of two lesson families kept the lesson's videos: "CODE/video" and "videos/CODE". A
    /// lesson's downloader moves what it finds there into `mediaPath`; a delete removes them too.
    static List<String> earlierMediaPaths(const String& code);
    /// Every file and directory of the lesson's own besides the package and its manifest.
    static List<String> storedPaths(const String& code);
    static bool isInstalled(const String& code);

    /// Where a downloaded package or manifest waits for `install`.
    static String stagedPath(const String& path);
    /// Puts the staged package, and its manifest if one is staged, in their places. False if the old state stays.
    static bool install(const String& code);
    /// Completes or takes back the installs and deletes that an earlier run left half done. Failures are logged.
    static void settle();
};

}  // namespace vq::app
