/*
 * Starts the shell on altered shipped files, stored files and server answers, and compares the
 * records, files, preferences and log lines that result. Several tests start more than once on the
 * same storage, so a later start finds what an earlier one stored, and the log counts add up.
 */
#include <mutex>

#include "engine/core/file_probe.h"
#include "shell/core/first_scene.h"
#include "shell/core/json_loading.h"
#include "shell/core/server_checker.h"
#include "shell/core/shell_test.h"

namespace vq::app {

using ShellStartUp = ShellTest;

TEST_F(ShellStartUp, DatasetsAreCopiedOnceAndNeverReplaced) {
    const auto extract = [this] {
        driver.startApplication();
        // Set between the start of the application and the wait, so that the extractor knows the
        // name before its work is awaited. One name stands for a ".dat" and an ".xml" file.
        findComponent<Common_ObbExtractor>()->datasetNames = {"Magnets"};
        waitForMain();
    };
    ship("Calder/Magnets.dat", "first");
    extract();
    EXPECT_EQ(stored("Calder/Magnets.xml"), "(missing)");
    // With the ".xml" not shipped the copy is incomplete, so no version is noted and the next
    // start tries again.
    EXPECT_FALSE(Preferences::has("extract_version"));

    // The changed ".dat" shows that a file already copied is kept, while the missing ".xml" is
    // still fetched.
    ship("Calder/Magnets.dat", "second");
    ship("Calder/Magnets.xml", "second");
    extract();
    EXPECT_EQ(stored("Calder/Magnets.dat"), "first");
    EXPECT_EQ(stored("Calder/Magnets.xml"), "second");

    // Once both files have been copied, a later start does not bring them back, even if they are
    // removed.
    Files::remove(Storage::path("Calder"));
    extract();
    EXPECT_EQ(stored("Calder/Magnets.dat"), "(missing)");
}

TEST_F(ShellStartUp, BadRecordsAndFilesAreLeftOut) {
    Value incomplete = recordOf(closed);
    incomplete.remove("unit");
    // Of these six entries two remain: the others have "X" for `aservice`, lack "unit", are no
    // object, or repeat the code of `magnets`.
    shipCatalogue({recordOf({"e100000001", "다른 기기용"}).set("aservice", "X"), recordOf(magnets), incomplete, 7,
                   recordOf({magnets.code, "같은 코드"}), recordOf(stars)});
    ship("setting.json", "{");
    // The good entry under "favor3" must count although an empty one follows it and "favor1" is no
    // list.
    store("educontents_favor.json", R"({"favor3": [{"id": "e151001004"}, {}], "favor1": 3})");
    // Breaks off inside a string, as a half-written file would.
    store("educontents_used.json", R"({"used": [{"id": "e1510)");
    // A page of HTML where JSON is expected, as a login page in between would give.
    server.on("/360vr/app/version/version_manage.json", {.body = "<html>로그인하세요</html>"});
    server.on("/360vr/KessaAssetBundle/test/*", {.body = "[1, 2"});
    openCatalogue();

    const List<sEduJsonData>& records = JsonLoading::Instance()->EduJsonDataList;
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].topic, magnets.topic);
    EXPECT_EQ(records[0].grade, "5");
    EXPECT_FALSE(records[0].bFavorit);
    EXPECT_TRUE(records[1].bFavorit);
    EXPECT_EQ(Log::count("is malformed"), 4);
    EXPECT_EQ(Log::count("\"unit\" and is left out"), 1);
    EXPECT_EQ(Log::count("is there twice"), 1);

    // The same file again, as after each lesson: the same records, marked by the lists as they are now, and the same
    // faults told.
    store("educontents_favor.json", R"({"favor2": [{"id": ")" + magnets.code + R"("}]})");
    openCatalogue();
    const List<sEduJsonData>& again = JsonLoading::Instance()->EduJsonDataList;
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again[0].topic, magnets.topic);
    EXPECT_TRUE(again[0].bFavorit);
    EXPECT_FALSE(again[1].bFavorit);
    // One from each of the two starts.
    EXPECT_EQ(Log::count("\"unit\" and is left out"), 2);
    EXPECT_EQ(Log::count("is there twice"), 2);
    // The faults above must not keep a good lesson from being played.
    choose(stars);
    EXPECT_EQ(playedEdition(), "첫째 판");
}

TEST_F(ShellStartUp, TheCatalogueIsReadAsItsParsedDocumentWouldBe) {
    const auto topics = [] {
        List<String> topics;
        for (const sEduJsonData& record : JsonLoading::Instance()->EduJsonDataList) topics.add(record.topic);
        return topics;
    };
    // Of two members of a name the last holds, in a record and in the document; other members are passed over.
    String record = Json::write(recordOf(stars));
    // Position 1 is just past the opening brace, so "먼저" comes before the record's real topic and
    // has to lose to it.
    record.insert(1, R"("topic": "먼저", "extra": [{"a": [null, true]}, -1.5e3], )");
    const String text = R"({"educontents": [)" + Json::write(recordOf(magnets)) + R"(], "educontents": [)" + record +
                        R"(], "version": {"n": 2}})";
    ship("educontents_info.json", text);
    openCatalogue();
    // The second "educontents" replaces the first one with `magnets`; the two are not merged.
    EXPECT_EQ(topics(), List<String>({stars.topic}));
    EXPECT_EQ(Log::count("is malformed"), 0);

    // A fault past the records leaves the whole catalogue out.
    ship("educontents_info.json", text.substr(0, text.size() - 1) + ",}");
    // The document now has a comma before its closing brace, after records that are sound in
    // themselves.
    openCatalogue();
    EXPECT_EQ(topics(), List<String>());
    EXPECT_EQ(Log::count("educontents_info.json is malformed"), 1);
}

TEST_F(ShellStartUp, TheUpdatePromptComparesWholeVersions) {
    struct Case {
        String stored, onServer, storedAfter;
        bool prompts;
    };
    Settings::set("store_address", "https://store.example");
    // ".." splits into three empty parts, so no version is stored and the server's is taken
    // without a prompt. 6.0.132 against 5.1.140 has larger later parts but is no update, and
    // 5.1.140 against 6.1.0 is one although 0 is less than 140. That last case leaves 6.0.132
    // stored, not the server's 6.1.0.
    for (const Case& each : {Case{"..", "6.0.132", "6.0.132", false}, Case{"6.0.132", "5.1.140", "6.0.132", false},
                             Case{"6.0.140", "6.0.133", "6.0.140", false}, Case{"5.1.140", "6.1.0", "6.0.132", true}}) {
        SCOPED_TRACE(each.stored + " against " + each.onServer);
        const List<String> keys = {"version1", "version2", "version3"};
        // The version is kept as three preferences, one for each part.
        for (int part = 0; part < 3; ++part) Preferences::setText(keys[part], split(each.stored, ".")[part]);
        server.on("/360vr/app/version/version_manage.json",
                  {.body = R"({"version_history": [{"v": ")" + each.onServer + R"("}]})"});
        openCatalogue();
        EXPECT_EQ(isUp("AppUpdatePop"), each.prompts);
        for (int part = 0; part < 3; ++part)
            EXPECT_EQ(Preferences::getText(keys[part]), split(each.storedAfter, ".")[part]);
    }
    // Relies on the last case, which leaves the prompt up.
    EXPECT_TRUE(textAt("updatePopTxt").ends_with("버전 6.1.0 업데이트를 진행하시겠습니까?"));
    driver.tap("Btn_AppUpdateGo");
    EXPECT_EQ(Device::requests().last().text, "https://store.example/store/apps/details?id=com.norvale.velquin");
}

TEST_F(ShellStartUp, TheServersListsOfVersionsAndSizesAreStoredWithoutSyncs) {
    const String versions = R"({"version_history": [{"v": "6.0.132"}]})", sizes = R"({"m231001065": 7})";
    server.on("/360vr/app/version/version_manage.json", {.body = versions});
    server.on("/360vr/KessaAssetBundle/test/test/morwicks/content_volume/total_content_volume.json", {.body = sizes});
    // Static, so that the probe can use them without capturing anything. The mutex is there
    // because file operations may come from more than one thread.
    static std::mutex mutex;
    static std::vector<String> synced;
    fileProbe = [](const char* operation, const String& path) {
        const std::lock_guard lock(mutex);
        // Compared as a `StringView`, since two `const char*` would be compared by address.
        if (operation == StringView("sync")) synced.push_back(Paths::fileName(path));
    };
    openCatalogue();
    // Taken off before `synced` is read below without the lock.
    fileProbe = nullptr;

    EXPECT_EQ(Files::readText(Storage::path("version_manage.json")), versions);
    EXPECT_EQ(Files::readText(Storage::path("temp_3.json")), sizes);
    EXPECT_EQ(JsonLoading::nodeSizeApp["m231001065"], Value(7));
    const auto isSynced = [](StringView name) { return std::ranges::find(synced, name) != synced.end(); };
    EXPECT_FALSE(isSynced("version_manage.json") || isSynced("temp_3.json")) << "both are fetched at each visit";
    // Also shows that the probe saw syncs at all, without which the check above would prove
    // nothing.
    EXPECT_TRUE(isSynced("preferences.json")) << "the version stored among the preferences";
}

TEST_F(ShellStartUp, TheServerSwitchChoosesWhereEverythingComesFrom) {
    Settings::set("storage_address", server.url("/account/"));
    // The checker has to exist before its switches can be set; the openings in the loop go on
    // using this same instance.
    openCatalogue();
    ServerChecker& choice = *ServerChecker::Instance();
    choice._isOpenDataServer = choice._isCDNOperationNorvale = true;

    // The first round uses the test path and the second the storage, which goes before it in
    // `choose`, so the first switch can stay set.
    for (const String tree : {"/360vr/KessaAssetBundle/test/test/morwicks", "/account/morwicks"}) {
        // Opens the one lesson that the shipped list leaves closed, so playing it shows that the
        // server's list was used.
        server.on(tree + "/open_json_data/educontents_open.json",
                  {.body = R"({"educontents": [{"id": "m231001065"}]})"});
        // The length of the path serves as the size, 42 and then 17, so the first round's value
        // cannot pass for the second's.
        server.on(tree + "/content_volume/total_content_volume.json",
                  {.body = Json::write(Value().set("m231001065", tree.size()))});
        // The scene shows the path as its edition, so `playedEdition` tells which server the
        // package came from.
        server.on(tree + "/android/m231001065/m231001065", {.body = publish(closed, tree)});
        // Otherwise the second round could play the package that the first one installed.
        Files::remove(Storage::path("AssetData"));
        openCatalogue();
        EXPECT_EQ(JsonLoading::nodeSizeApp["m231001065"], Value(tree.size()));
        choose(closed);
        EXPECT_EQ(playedEdition(), tree);
        EXPECT_EQ(server.requests(tree + "/android/m231001065/m231001065.manifest").size(), 1u);
        choice._isCDNOperationMorwick = true;
    }
}

}  // namespace vq::app
