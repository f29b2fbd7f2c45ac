/*
 * Reads a package's state from the preferences and replaces its files on disk. A download writes
 * to the paths that IncomingFiles::add() gives, and install() then moves the old files aside and
 * the new ones in; until then the installed files are untouched.
 */
#include "frameworks/job_launcher/package_files.h"

#include "frameworks/job_launcher/ad_string_static_vars.h"

namespace vq::app::job_launcher {

ListState storedState(const String& id) {
    if (!Preferences::has(id)) return ListState::INSTALL;
    return Preferences::getText(id) == ADStringStaticVars::STORED_CURRENT ? ListState::START : ListState::UPDATE;
}

bool awaitsDownload(const String& id) {
    return !Preferences::has(id) || Preferences::getText(id) == ADStringStaticVars::STORED_OUTDATED;
}

String packagePath(const String& file) { return Paths::join(ADStringStaticVars::ASSETSAVE_PATH(), file); }

String manifestPath(const String& file) { return packagePath(file + ".manifest"); }

bool isStored(const String& file) { return Files::exists(packagePath(file)) && Files::exists(manifestPath(file)); }

IncomingFiles::IncomingFiles() : directory_(Storage::path(formatText("AssetIncoming/{0}", ++serial_))) { ++count_; }

IncomingFiles::~IncomingFiles() {
    // A fault that left a destructor would end the program, so it is logged here.
    try {
        // The last one also clears away what an interrupted run left.
        Files::remove(--count_ == 0 ? Paths::directoryOf(directory_) : directory_);
    } catch (const Fault& fault) {
        logWarning(fault.what());
    }
}

String IncomingFiles::add(const String& name) {
    if (!names_.contains(name)) names_.add(name);
    return newPath(name);
}

bool IncomingFiles::install() const {
    List<String> touched;
    try {
        Files::makeDirectory(ADStringStaticVars::ASSETSAVE_PATH());
        // Files put aside by an earlier call would otherwise be taken by restore() for this
        // call's.
        Files::remove(oldPath(""));
        Files::makeDirectory(oldPath(""));
        for (const String& name : names_) {
            if (Files::exists(packagePath(name))) Files::move(packagePath(name), oldPath(name));
            // Noted before the new file moves in, so that a failure of that very move also brings
            // the old file back.
            touched.add(name);
            Files::move(newPath(name), packagePath(name));
        }
        return true;
    } catch (const Fault& fault) {
        logError("downloadFailed: {0}", String(fault.what()));
        restore(touched);
        return false;
    }
}

void IncomingFiles::restore(const List<String>& names) const {
    for (const String& name : names) {
        guarded(nullptr, [&] {
            // A name that had a file gets it back, and one that is new to the directory is
            // removed.
            if (Files::exists(oldPath(name))) {
                Files::move(oldPath(name), packagePath(name));
            } else if (Files::exists(packagePath(name))) {
                Files::remove(packagePath(name));
            }
        });
    }
}

}  // namespace vq::app::job_launcher
