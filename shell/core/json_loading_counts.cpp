/*
 * Keeps the usage counts in JSON files. Each counting method reads its whole file, changes the
 * list in memory and writes it back, and gives up without writing when the file can't be read.
 * `GetOldInstallCount` fills the list that `AddContentInstallCount` checks first, so it has to run
 * before installs are counted.
 */
#include "shell/core/json_loading.h"
#include "shell/core/string_static_extentions.h"
#include "shell/core/usage_records.h"

namespace vq::app {

using namespace StringStaticExtentions;

namespace {
String dateOfToday() { return DateTime::now().format("yyyy-MM-dd"); }
}  // namespace

void JsonLoading::AddContentsPlayCount(const String& code) {
    std::optional plays = CountFile::read<sPlayCountData>(EDUCONTENTS_PLAY_COUNT_JSON);
    if (!plays) return;
    const String today = dateOfToday();
    bool isCounted = false;
    for (sPlayCountContent& entry : plays->educontents) {
        // One entry per lesson and day, so the first play on a new day starts again at "1".
        if (entry.ContentsID != code || entry.Date != today) continue;
        // "2" becomes "3"; text that is no number counts as 0 and becomes "1".
        entry.Count = toText(int64_t{tryParseInt(entry.Count).value_or(0)} + 1);
        isCounted = true;
    }
    if (!isCounted) plays->educontents.add({code, today, "1"});
    CountFile::write(EDUCONTENTS_PLAY_COUNT_JSON, *plays);
}

void JsonLoading::AddLogCount() {
    std::optional days = CountFile::read<sLogCountData>(EDUCONTENTS_LOG_JSON);
    const String today = dateOfToday();
    if (!days || days->educontents.any([&](const sLogCountContent& day) { return day.Date == today; })) return;
    days->educontents.add({today, false});
    CountFile::write(EDUCONTENTS_LOG_JSON, *days);
}

void JsonLoading::AddContentInstallCount(const String& code) {
    const auto isThisLesson = [&](const sInstallCountContent& entry) { return entry.ContentsID == code; };
    // Installs already in the old list must not enter the new file a second time.
    if (OLD_INSTALLED_ID_LIST.any(isThisLesson)) return;
    std::optional installs = CountFile::read<sInstallCountData>(EDUCONTENTS_NEW_INSTALL_JSON);
    if (!installs || installs->educontents.any(isThisLesson)) return;
    installs->educontents.add({code, dateOfToday()});
    CountFile::write(EDUCONTENTS_NEW_INSTALL_JSON, *installs);
}

void JsonLoading::GetOldInstallCount() {
    if (const std::optional reported = CountFile::read<sInstallCountData>(EDUCONTENTS_OLD_INSTALL_JSON)) {
        OLD_INSTALLED_ID_LIST = reported->educontents;
    }
}

}  // namespace vq::app
