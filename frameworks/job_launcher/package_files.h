#pragma once

#include "engine/engine.h"

namespace vq::app::job_launcher {

enum class ListState { INSTALL, UPDATE, START };

/// Package id to the names of its files, in loading order.
using PackageTable = Map<String, List<String>>;

/// What the preferences say of a package. Any value but "start", such as the catalogue's "True", reads as `UPDATE`.
ListState storedState(const String& id);

/// Whether the package is not installed, or an update check has found it outdated.
bool awaitsDownload(const String& id);

String packagePath(const String& file);
String manifestPath(const String& file);
/// Whether both the file and its manifest are there.
bool isStored(const String& file);

/// Gathers the files of one package apart from the installed ones, so that they are replaced all together or not at
/// all.
class IncomingFiles {
public:
    IncomingFiles();
    IncomingFiles(const IncomingFiles&) = delete;
    IncomingFiles& operator=(const IncomingFiles&) = delete;
    ~IncomingFiles();

    /// Where to write the file that is to be installed under this name.
    String add(const String& name);
    /// On a failure it logs, puts back what was there before and gives false.
    bool install() const;

private:
    String newPath(const String& name) const { return directory_ + "/new/" + name; }
    String oldPath(const String& name) const { return directory_ + "/old/" + name; }
    void restore(const List<String>& names) const;

    static inline int count_ = 0;  ///< of those alive
    static inline int serial_ = 0;
    String directory_;
    List<String> names_;
};

}  // namespace vq::app::job_launcher
