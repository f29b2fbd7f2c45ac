/*
 * Names the places of a lesson's files in application storage and brings staged downloads into
 * them. `install` moves the package first and leaves the manifest to `settleLesson`, so the
 * package alone shows which way an interrupted change has to be finished. `settle` applies the
 * same rule to the lessons found in the package directory.
 */
#include "shell/core/package_store.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

namespace {

/// The package decides: an install has happened once it is in its place, and a delete once it is gone.
void settleLesson(const String& code) {
    const String manifest = PackageStore::manifestPath(code);
    const String stagedManifest = PackageStore::stagedPath(manifest);
    const String stagedPackage = PackageStore::stagedPath(PackageStore::packagePath(code));
    try {
        if (Files::exists(stagedPackage)) {
            // The manifest goes first. If the run stops between the two, the staged package still
            // marks the install as not done; a staged manifest left alone would be moved in beside
            // the old package by the branch below.
            Files::remove(stagedManifest);
            Files::remove(stagedPackage);
        } else if (Files::exists(stagedManifest)) {
            Files::move(stagedManifest, manifest);
        }
        // A manifest without its package is a delete that has begun. The manifest goes last, so
        // that a run stopped halfway is taken up again by the next `settle`.
        if (Files::exists(manifest) && !PackageStore::isInstalled(code)) {
            for (const String& path : PackageStore::storedPaths(code)) Files::remove(path);
            Files::remove(manifest);
        }
    } catch (const Fault& fault) {
        logError(fault.what());
    }
}

}  // namespace

bool PackageStore::isContentCode(StringView text) {
    const auto isLetterOrDigit = [](char sign) {
        return (sign >= '0' && sign <= '9') || (sign >= 'a' && sign <= 'z') || (sign >= 'A' && sign <= 'Z');
    };
    return !text.empty() && std::ranges::all_of(text, isLetterOrDigit);
}

String PackageStore::packagePath(const String& code) { return Paths::join(ASSETSAVE_PATH(), code + ASSET_EXTENSION); }

String PackageStore::manifestPath(const String& code) { return Paths::join(ASSETSAVE_PATH(), code + ASSET_MANIFEST); }

String PackageStore::mediaPath(const String& code) { return Storage::path("MediaData/" + code); }

List<String> PackageStore::earlierMediaPaths(const String& code) {
    if (!isContentCode(code)) return {};
    return {Storage::path(code + "/video"), Storage::path("videos/" + code)};
}

List<String> PackageStore::storedPaths(const String& code) {
    // An empty code would turn `mediaPath` into "MediaData/", the directory of all lessons.
    if (!isContentCode(code)) return {};
    // The lesson's own folder held nothing but the earlier videos.
    const String folder = Storage::path(code);
    // With any other entry the folder stays, and just its "video" is listed.
    if (Files::namesIn(folder) == List<String>{"video"})
        return {mediaPath(code), folder, Storage::path("videos/" + code)};
    List<String> paths{mediaPath(code)};
    paths.addAll(earlierMediaPaths(code));
    return paths;
}

bool PackageStore::isInstalled(const String& code) { return isContentCode(code) && Files::exists(packagePath(code)); }

String PackageStore::stagedPath(const String& path) { return path + ".staged"; }

bool PackageStore::install(const String& code) {
    bool isInPlace = false;
    try {
        Files::move(stagedPath(packagePath(code)), packagePath(code));
        isInPlace = true;
    } catch (const Fault& fault) {
        logError(fault.what());
    }
    // Needed after a failed move too: it drops what is still staged and leaves the old package.
    settleLesson(code);
    return isInPlace;
}

void PackageStore::settle() {
    for (const String& name : Files::namesIn(ASSETSAVE_PATH())) {
        // "e151001003.manifest.staged" gives "e151001003". A lesson with several files comes up
        // several times.
        const String code = name.substr(0, name.find('.'));
        if (isContentCode(code)) settleLesson(code);
    }
}

}  // namespace vq::app
