#pragma once

#include "engine/core/core.h"

/// The count files. The usage server reads `os` and `Count` as texts. Dates are local, "yyyy-MM-dd".
namespace vq::app {

struct sPlayCountContent {
    String ContentsID, Date, Count;
    VQ_EXPOSE(sPlayCountContent, ContentsID, Date, Count)
};

/// Launches per lesson and day since the last report.
struct sPlayCountData {
    String region, os;
    List<sPlayCountContent> educontents;
    VQ_EXPOSE(sPlayCountData, region, os, educontents)
};

struct sLogCountContent {
    String Date;
    bool bSend = false;  ///< the day has been reported
    VQ_EXPOSE(sLogCountContent, Date, bSend)
};

/// The days on which the application was started.
struct sLogCountData {
    String region, os;
    List<sLogCountContent> educontents;
    VQ_EXPOSE(sLogCountData, region, os, educontents)
};

struct sInstallCountContent {
    String ContentsID, Date;
    VQ_EXPOSE(sInstallCountContent, ContentsID, Date)
};

/// Installs: one file for those not yet reported, one for the others.
struct sInstallCountData {
    String region, os;
    List<sInstallCountContent> educontents;
    VQ_EXPOSE(sInstallCountData, region, os, educontents)
};

namespace StringStaticExtentions {
/// The installs already reported, read at start-up.
inline List<sInstallCountContent> OLD_INSTALLED_ID_LIST;
}  // namespace StringStaticExtentions

/// Reads and writes the records by their file's name in application storage. Failures are logged.
struct CountFile {
    /// Nothing when the file is missing or broken.
    template <class Record>
    static std::optional<Record> read(const char* name) {
        try {
            return fromValue<Record>(documentOf(Files::readText(Storage::path(name))));
        } catch (const Fault& fault) {
            logError("{0}: {1}", name, fault.what());
            return std::nullopt;
        }
    }
    /// A file that cannot be read just now is not broken.
    template <class Record>
    static bool isBroken(const char* name) {
        const std::optional<String> text = Files::tryReadText(Storage::path(name));
        try {
            if (text) fromValue<Record>(documentOf(*text));
            return false;
        } catch (const Fault& fault) {
            logError("{0}: {1}", name, fault.what());
            return true;
        }
    }
    /// The old file stays if this fails. A file made anew, which holds none of the pupil's data yet, need not be
    /// synced: missing or broken after a power cut, it is made again at the next start.
    template <class Record>
    static bool write(const char* name, const Record& record, Durability durability = Durability::Synced) {
        return writeText(name, Json::write(toValue(record)), durability);
    }
    static bool writeText(const char* name, StringView text, Durability durability = Durability::Synced);
    /// True also when it was missing. Logs nothing.
    static bool remove(const char* name);

private:
    static Value documentOf(const String& text);
};

}  // namespace vq::app
