/*
 * Reports plays, log entries and installs to the server at start-up, and makes the local files
 * that are absent or broken. coTransferOrCreateCountingData runs the kinds one after another; an
 * entry leaves its file, or is marked as sent, after the server has accepted it, so a failed
 * request leaves it for a later start. The shared `region` is refreshed by coGetGPSLocation before
 * a file is made and before plays are sent. The install step spans two files, new and reported,
 * whose order of writing lets an interrupted run be put right.
 */
#include "shell/core/flow_manager.h"
#include "shell/core/json_loading.h"
#include "shell/core/request_log.h"
#include "shell/core/string_static_extentions.h"
#include "shell/core/usage_records.h"

namespace vq::app {

using namespace StringStaticExtentions;

namespace {

/// The pupil waits at the loading panel meanwhile, so a silent server is given up soon.
constexpr float reportPatience = 5;  // seconds
constexpr const char* defaultRegion = "11";

String regionOf(const String& areaName) {
    static const Map<String, String> regions = {
        {"서울", "11"}, {"부산", "21"}, {"대구", "22"}, {"인천", "23"}, {"광주", "24"}, {"대전", "25"},
        {"울산", "26"}, {"세종", "29"}, {"경기", "31"}, {"강원", "32"}, {"충북", "33"}, {"충남", "34"},
        {"전북", "35"}, {"전남", "36"}, {"경북", "37"}, {"경남", "38"}, {"제주", "39"},
    };
    // A name outside the table falls back to the default: "부산" gives "21", an unlisted name gives
    // "11".
    return regions.valueOr(areaName, defaultRegion);
}

std::optional<String> areaNameIn(const String& geocodingAnswer) {
    // An answer that cannot be parsed becomes a null value and so ends as no area. A usable one
    // has the form {"results":[{"region":{"area1":{"alias":"부산"}}}]}, which gives "부산".
    const Value answer = Json::tryParse(geocodingAnswer).value_or(Value());
    const Value& results = answer["results"];
    if (!results.isList() || results.size() == 0) return std::nullopt;
    const Value& alias = results[0]["region"]["area1"]["alias"];
    return alias.isText() ? std::optional(alias.asText()) : std::nullopt;
}

String platformCode() {
    if (Device::isAndroid()) return "1";
    return Device::platform() == Platform::Ios ? "2" : "3";
}

bool isOnline() { return Network::reachability() != Reachability::None; }

// Without a server address nothing is sent and the entries stay in their files.
bool canReport() { return !CMS_URL().empty() && isOnline(); }

HttpRequest report(const String& address, const char* field, const String& text) {
    return HttpRequest::post(address, {{field, text}}, {.stallSeconds = reportPatience});
}

/// A broken count file is as good as none.
template <class Record>
bool hasCountFile(const char* name) {
    return Files::exists(Storage::path(name)) && !CountFile::isBroken<Record>(name);
}

/// A run that ended just after reporting its installs has left them in both files.
void dropReportedInstalls() {
    // With A and B in the new file and A in the reported one, B alone remains to be sent. If
    // either file cannot be read, both stay as they are.
    std::optional installs = CountFile::read<sInstallCountData>(EDUCONTENTS_NEW_INSTALL_JSON);
    const std::optional reported = CountFile::read<sInstallCountData>(EDUCONTENTS_OLD_INSTALL_JSON);
    if (!installs || !reported) return;
    const int before = installs->educontents.size();
    for (const sInstallCountContent& done : reported->educontents) {
        installs->educontents.removeIf([&](const auto& entry) { return entry.ContentsID == done.ContentsID; });
    }
    if (installs->educontents.size() != before) CountFile::write(EDUCONTENTS_NEW_INSTALL_JSON, *installs);
}

/// For the log, which must not tell where the pupil lives.
template <class Record>
String entriesOf(const Record& record) {
    return Json::write(toValue(record.educontents));
}

}  // namespace

Routine FlowManager::coTransferOrCreateCountingData() {
    const std::pair<const char*, const char*> lists[] = {{"즐겨찾기 데이터 파일", EDUCONTENTS_FAVORIT_JSON},
                                                         {"최근이용순 데이터 파일", EDUCONTENTS_USED_JSON},
                                                         {"인기순 데이터 파일", EDUCONTENTS_POPULAR_JSON}};
    for (const auto& [title, name] : lists) {
        logInfo(title);
        if (!Files::exists(Storage::path(name))) co_await coCreateListFile(name);
    }

    logInfo("사용빈도 데이터 보내기");
    // A file made just now has no entries, so it is not sent in the same run.
    if (!hasCountFile<sPlayCountData>(EDUCONTENTS_PLAY_COUNT_JSON)) {
        co_await coCreateCountFile(EDUCONTENTS_PLAY_COUNT_JSON);
    } else if (canReport()) {
        co_await coTransferCountingData();
    }

    logInfo("사용자 로그 기록 보내기");
    // Taken before the file may be made, so that a new log is not sent until a later start, while
    // an existing one goes out after AddLogCount.
    const bool hadLog = hasCountFile<sLogCountData>(EDUCONTENTS_LOG_JSON);
    if (!hadLog) co_await coCreateCountFile(EDUCONTENTS_LOG_JSON);
    JsonLoading::Instance()->AddLogCount();
    if (hadLog && canReport()) co_await coTransferLogData();

    logInfo("새로운 콘텐츠 설치 기록 보내기");
    for (const char* name : {EDUCONTENTS_NEW_INSTALL_JSON, EDUCONTENTS_OLD_INSTALL_JSON}) {
        if (!hasCountFile<sInstallCountData>(name)) co_await coCreateCountFile(name);
    }
    // Must come before the transfer, or installs the server already has would be sent twice.
    dropReportedInstalls();
    if (canReport()) co_await coTransferInstallData();

    logInfo("서버에 전송한 콘텐츠 설치 기록 가져오기");
    JsonLoading::Instance()->GetOldInstallCount();
}

/// The first start makes seven of these while the catalogue comes up, and a sync each kept its frames waiting.
Routine FlowManager::coCreateCountFile(const char* name) {
    co_await coGetGPSLocation();
    // An empty play record serves for the log and install files too, as it carries just region,
    // platform and no entries.
    CountFile::write(name, sPlayCountData{region, platformCode(), {}}, Durability::Unsynced);
}

Routine FlowManager::coCreateListFile(const char* name) {
    co_await coGetGPSLocation();
    CountFile::writeText(name, "", Durability::Unsynced);
}

Routine FlowManager::coTransferCountingData() {
    co_await coGetGPSLocation();
    logInfo("coTransferCountingData() #1");
    std::optional plays = CountFile::read<sPlayCountData>(EDUCONTENTS_PLAY_COUNT_JSON);
    if (!plays || plays->educontents.empty() || !isOnline()) co_return;
    // The file holds the region from when it was made; the report carries the present one.
    plays->region = region;

    const HttpRequest request = report(CMS_COUNTING_URL(), "act", Json::write(toValue(*plays)));
    co_await request;
    if (!request.ok()) co_return logFailedRequest(request);
    logInfo("Transfer counting data success\n" + entriesOf(*plays));
    logInfo("카운팅 파일 삭제 후 재생성 시작...");
    if (!CountFile::remove(EDUCONTENTS_PLAY_COUNT_JSON))
        co_return logError("카운팅 파일 삭제 도중에 에러가 발생 했습니다.");
    co_await coCreateCountFile(EDUCONTENTS_PLAY_COUNT_JSON);
    logInfo("카운팅 파일 삭제 및 생성이 정상 처리 되었습니다.");
}

Routine FlowManager::coTransferLogData() {
    logInfo("coTransferLogData() #1");
    std::optional days = CountFile::read<sLogCountData>(EDUCONTENTS_LOG_JSON);
    if (!days) co_return;
    // The entries not yet sent go out, while `days` keeps the whole list to be written back with
    // the marks.
    sLogCountData unsent = *days;
    unsent.educontents.removeIf([](const sLogCountContent& day) { return day.bSend; });
    if (unsent.educontents.empty()) co_return;

    logInfo("Transfer log data\n" + entriesOf(unsent));
    const HttpRequest request = report(CMS_LOG_URL(), "log", Json::write(toValue(unsent)));
    co_await request;
    if (!request.ok()) co_return logFailedRequest(request);
    logInfo("Transfer log data success\n");
    for (sLogCountContent& day : days->educontents) day.bSend = true;
    CountFile::write(EDUCONTENTS_LOG_JSON, *days);
}

Routine FlowManager::coTransferInstallData() {
    const std::optional installs = CountFile::read<sInstallCountData>(EDUCONTENTS_NEW_INSTALL_JSON);
    // The file's own text is sent and the parsed record is used for the bookkeeping. No wait lies
    // between the two reads, so both show the same entries.
    const std::optional<String> text = Files::tryReadText(Storage::path(EDUCONTENTS_NEW_INSTALL_JSON));
    if (!installs || !text || installs->educontents.empty()) co_return;

    const HttpRequest request = report(CMS_INSTALL_URL(), "install", *text);
    co_await request;
    if (!request.ok()) co_return logFailedRequest(request);
    std::optional reported = CountFile::read<sInstallCountData>(EDUCONTENTS_OLD_INSTALL_JSON);
    if (!reported) co_return;
    reported->educontents.addAll(installs->educontents);
    // Written to the reported file first, removed from the new one second. If the run ends in
    // between, the entries are in both files and dropReportedInstalls clears them at the next
    // start; the other way round they would be missing from the reported file.
    if (CountFile::write(EDUCONTENTS_OLD_INSTALL_JSON, *reported) && CountFile::remove(EDUCONTENTS_NEW_INSTALL_JSON)) {
        co_await coCreateCountFile(EDUCONTENTS_NEW_INSTALL_JSON);
    }
}

Routine FlowManager::coGetGPSLocation() {
    if (!Location::isEnabledByUser()) {
        region = defaultRegion;
        co_return;
    }
    // `region` keeps its value here, as it does when the position or the lookup fails.
    if (GEO_URL().empty()) co_return;

    Location::start();
    // Waits up to 20 seconds, in steps of one, and ends early once the status changes.
    for (int waitsLeft = 20; waitsLeft > 0 && Location::status() == LocationStatus::Initializing; --waitsLeft) {
        co_await seconds(1);
    }
    if (Location::status() == LocationStatus::Running && isOnline()) {
        const String address = addressOf(GEO_URL(), toText(Location::longitude()), toText(Location::latitude()));
        const HttpFields keys = {{GEO_ID_KEY, GEO_ID_VALUE()}, {GEO_KEY_KEY, GEO_KEY_VALUE()}};
        const HttpRequest request = HttpRequest::get(address, {.headers = keys, .stallSeconds = reportPatience});
        co_await request;
        // Neither the answer nor the error is logged: both may tell where the pupil is.
        if (const std::optional<String> area = request.ok() ? areaNameIn(request.text()) : std::nullopt) {
            region = regionOf(*area);
        } else {
            logWarning("The region lookup failed (status {0}).", request.status());
        }
    }
    // Reached on success and failure alike, so the location service does not stay on.
    Location::stop();
    co_await nextFrame();
}

}  // namespace vq::app
