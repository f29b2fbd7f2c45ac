/*
 * Drives the shell against a scripted usage server and checks both what is posted and what stays
 * in the count files. The fixture stores four files and sets the server's address before a test
 * body runs, so a test changes the files, settings or replies it needs first and opens the
 * catalogue after that. Stored and expected texts come from the same helpers, so the comparisons
 * are of exact JSON text, with the order of members included.
 */
#include <mutex>

#include "engine/core/file_probe.h"
#include "shell/core/shell_test.h"

namespace vq::app {

class ShellUsage : public ShellTest {
protected:
    static constexpr const char* plays = "educontents_play_count.json";
    static constexpr const char* days = "educontents_log_count.json";
    static constexpr const char* newInstalls = "educontents_new_install_count.json";
    static constexpr const char* oldInstalls = "educontents_old_install_count.json";

    const String play = R"({"ContentsID":"e151001003","Date":"2026-02-27","Count":"3"})";
    const String install = R"({"ContentsID":"e151001003","Date":"2026-02-27"})";

    ShellUsage() {
        store(plays, record(play));
        store(days, record(day("02-26", true) + "," + day("02-27", false)));
        store(newInstalls, record(install));
        store(oldInstalls, record(""));
        Settings::set("usage_address", usage.url("/cms2020/"));
    }
    // Entries are pasted in as they stand: several need commas between them, and an empty text
    // gives an empty list.
    static String record(const String& entries, const String& region = "11") {
        return R"({"region":")" + region + R"(","os":"1","educontents":[)" + entries + "]}";
    }
    static String day(const String& date, bool isSent) {
        return R"({"Date":"2026-)" + date + R"(","bSend":)" + (isSent ? "true}" : "false}");
    }
    // Yields the field only if the page was asked for exactly once. Otherwise the count takes its
    // place, so that a failed comparison shows, for example, "2 requests".
    String posted(const String& page, const String& field) const {
        const auto requests = usage.requests("/cms2020/" + page);
        return requests.size() == 1 ? requests[0].field(field) : toText(requests.size()) + " requests";
    }
    // Opening the catalogue adds the day 03-02 as unsent. It must be there once, however often the
    // catalogue was opened before this check.
    void expectNothingLost() {
        EXPECT_EQ(stored(plays), record(play));
        EXPECT_EQ(stored(days), record(day("02-26", true) + "," + day("02-27", false) + "," + day("03-02", false)));
        EXPECT_EQ(stored(newInstalls), record(install));
    }

    ScriptedServer usage;
};

TEST_F(ShellUsage, CountsAreReportedOnceWithTheRegion) {
    usage.on("/cms2020/*", {});
    usage.on("/map-reversegeocode/*", {.body = R"({"results": [{"region": {"area1": {"alias": "제주"}}}]})"});
    Settings::set("geocoding_address", usage.url());
    Settings::set("geocoding_key_id", "keyid12345");
    Settings::set("geocoding_key", "secretkey");
    Device::profile().locationEnabled = true;
    openCatalogue();
    choose(magnets);
    playedEdition();

    EXPECT_EQ(posted("actCnt.do", "act"), record(play, "39"));
    // The day 02-26 is already marked as sent and is left out. The looked-up region 39 is expected
    // in the play report, while the log and the installs go out with the stored 11.
    EXPECT_EQ(posted("userLog.do", "log"), record(day("02-27", false) + "," + day("03-02", false)));
    EXPECT_EQ(posted("installContents.do", "install"), record(install));
    EXPECT_EQ(stored(oldInstalls), record(install));
    EXPECT_EQ(stored(newInstalls), record("", "39")) << "a reported install counts no second time";
    const ScriptedServer::Request lookup = usage.requests("/map-reversegeocode/v2/gc").at(0);
    EXPECT_TRUE(contains(lookup.query, "coords=126.978,37.5665&")) << lookup.query;
    EXPECT_EQ(lookup.header("X-NCP-APIGW-API-KEY-ID"), "keyid12345");
    EXPECT_EQ(lookup.header("X-NCP-APIGW-API-KEY"), "secretkey");
    // Neither the pupil's region and position nor the key may reach the log.
    for (const char* secret : {"제주", "\"39\"", "126.978", "secretkey", "reversegeocode"})
        EXPECT_EQ(Log::count(secret), 0) << secret;

    leave();
    // Leaving posts the plays a second time and nothing else: two play reports, one log and one
    // install report make four.
    EXPECT_EQ(usage.requests("/cms2020/actCnt.do").size(), 2u);
    EXPECT_EQ(usage.requests("/cms2020/*").size(), 4u);
}

TEST_F(ShellUsage, CountsStayWhileTheyCannotBeReported) {
    Device::profile().locationEnabled = true;
    Settings::set("usage_address", "");
    openCatalogue();
    expectNothingLost();

    Settings::set("usage_address", ScriptedServer::refusedUrl("/cms2020/"));
    openCatalogue();
    expectNothingLost();

    Settings::set("usage_address", usage.url("/cms2020/"));
    Settings::set("geocoding_address", usage.url());
    usage.on("/map-reversegeocode/*", {.body = R"({"results": []})"});
    usage.on("/cms2020/*", {.status = 500});
    usage.on("/cms2020/userLog.do", {.body = "slow", .stallAfter = 1});
    openCatalogue();
    expectNothingLost();
    // The first two openings used other addresses, so all three requests come from the last one.
    EXPECT_EQ(usage.requests("/cms2020/*").size(), 3u);
}

TEST_F(ShellUsage, BrokenOrMissingFilesAreMadeAnewAndTheOthersKept) {
    store(plays, R"({"region":"11","os":"1","educontents":[{"Conte)");
    // This text is valid JSON with a list in the right place, so it is the conversion to the
    // record that has to reject it, because a date is a list. The plays above are cut off and
    // already fail in parsing.
    store(days, R"({"educontents":[{"Date":[]}]})");
    Files::remove(Storage::path(newInstalls));
    store(oldInstalls, record(install));
    // The probe captures nothing, so what it notes is kept in statics, and the lock lets it be
    // called from several threads.
    static std::mutex mutex;
    static std::vector<String> synced;
    fileProbe = [](const char* operation, const String& path) {
        const std::lock_guard lock(mutex);
        if (operation == StringView("sync") && contains(path, "educontents_")) synced.push_back(Paths::fileName(path));
    };
    openCatalogue();
    fileProbe = nullptr;

    EXPECT_EQ(synced, std::vector<String>{days}) << "only the day added to the log is the pupil's data";
    EXPECT_EQ(stored(plays), record(""));
    EXPECT_EQ(stored(days), record(day("03-02", false)));
    EXPECT_EQ(stored(newInstalls), record(""));
    EXPECT_EQ(stored(oldInstalls), record(install));
    EXPECT_EQ(stored("educontents_favor.json"), "");
    EXPECT_TRUE(usage.requests().empty());
}

}  // namespace vq::app
