/*
 * Plays the shell from the splash scene to a running lesson and back, against a scripted web
 * server, an FTP server and a simulated network. The fixture's helpers prepare packages and open
 * the catalogue; the tests then tap buttons by node name and compare the played edition, stored
 * files, preferences, count files and log lines. Simulated time matters: the waits give the update
 * check and the panels' delays time to pass. Later steps in a test build on the packages and
 * settings that earlier ones left.
 */
#include <sys/resource.h>

#include <csignal>

#include "common/return_rule.h"
#include "shell/core/common_linking_manager.h"
#include "shell/core/common_topic_play_controller.h"
#include "shell/core/server_checker.h"
#include "shell/core/shell_test.h"
#include "tools/drive/folder_server.h"

namespace vq::app {

// Gives a button in a lesson scene a method to call for `leaveLesson`.
class ShellTestLesson : public Component {
    void leave() { leaveLesson(); }
    VQ_EXPOSE(ShellTestLesson, leave)
};

class ShellLaunch : public ShellTest {
protected:
    // Only the list is compared, so the file's other fields don't matter to the tests.
    static String installs() {
        return Json::write(Json::parse(stored("educontents_new_install_count.json"))["educontents"]);
    }
    static Common_TopicPlayController& launcher() { return *Common_TopicPlayController::Instance; }

    /// The magnets' first edition is installed, the server has a second, and the pupil is about to accept the update.
    String offerUpdate() {
        // The first edition has to be in place before the second is published, or there would be
        // no older package to update.
        preinstall(magnets);
        const String second = publish(magnets, "둘째 판");
        openCatalogue();
        // The update check needs this second; without it the choice could come before the new
        // edition is known.
        driver.wait(1);
        choose(magnets);
        return second;
    }
};

TEST_F(ShellLaunch, FromTheSplashToALessonAndBack) {
    const WebServer web(site);
    Settings::set("content_address", web.url());
    Preferences::removeAll();
    // Has to follow `removeAll`, which would wipe it.
    Preferences::setText("tutorialClose", "true");
    driver.startApplication();
    driver.wait(8.5f);
    EXPECT_EQ(Scenes::activeName(), "Start");
    waitForMain();
    driver.tap("Btn_WarningOk");
    driver.tap("NoticeViewToggle");
    driver.tap("Btn_NoticeClose");
    EXPECT_EQ(Preferences::getText("notice_view_no"), "true");

    choose(magnets);
    ASSERT_TRUE(isUp("DownloadPanel"));
    EXPECT_EQ(textAt("DownloadPanel/Window/TitleText"), "자석 놀이");
    // The total is the catalogue record's size text cut to whole megabytes, not the size of the
    // file being sent.
    EXPECT_EQ(textAt("DownloadPanel/Window/Track/SizeText"), "[0 MB / 12 MB]");
    EXPECT_EQ(playedEdition(), "첫째 판");
    EXPECT_EQ(RunningLesson::code(), magnets.code);
    EXPECT_EQ(stored("AssetData/e151001003.manifest"), Files::readText(site + serverPath(magnets) + ".manifest"));
    // The download first stores the package's path under this key and then overwrites it with the
    // outcome, so "True" is what remains.
    EXPECT_EQ(Preferences::getText(magnets.code), "True");
    leave();
    EXPECT_FALSE(isUp("TouchWarning"));

    driver.wait(1);  // the update check
    // An installed package passes the network gate before the network is looked at, so the second
    // play works offline.
    Network::simulate(Reachability::None);
    choose(magnets);
    EXPECT_FALSE(isUp("DownloadPanel"));
    EXPECT_EQ(playedEdition(), "첫째 판");
    leave();
    // Going into a lesson and back twice must not leave a second copy of these nodes.
    for (const char* name : {"OnKessaPlay", "CKessaPlay", "DataSetting"}) {
        EXPECT_EQ(findAllNodes().where([&](Ref<Node> node) { return node->name() == name; }).size(), 1) << name;
    }
    // Two plays on one day give one install entry and a single play entry with the count "2".
    EXPECT_EQ(installs(), R"([{"ContentsID":"e151001003","Date":"2026-03-02"}])");
    EXPECT_EQ(
        stored("educontents_play_count.json"),
        R"({"region":"11","os":"1","educontents":[{"ContentsID":"e151001003","Date":"2026-03-02","Count":"2"}]})");
}

// Before anything is downloaded the downloads tab says so; once a lesson is, it lists it.
TEST_F(ShellLaunch, TheDownloadsTabSaysWhenItIsEmpty) {
    openCatalogue();
    driver.tap("Tab_Downloads");
    ASSERT_TRUE(driver.isVisible("NoCardsCont"));
    EXPECT_EQ(driver.text("NoCardsCont"), "📥\n내려받은 콘텐츠가 없어요\n콘텐츠를 누르고 내려받으면 여기에 모입니다.");
    driver.tap("Tab_All");
    EXPECT_FALSE(driver.isVisible("NoCardsCont"));
    choose(magnets);
    EXPECT_EQ(playedEdition(), "첫째 판");
    leave();
    driver.tap("Tab_Downloads");
    EXPECT_FALSE(driver.isVisible("NoCardsCont"));
    EXPECT_TRUE(driver.isVisible(magnets.topic));
}

// Changes the global state a lesson can alter, leaves, and expects the catalogue to have put it
// back.
TEST_F(ShellLaunch, TheCatalogueUndoesWhatALessonLeft) {
    openCatalogue();
    choose(magnets);
    playedEdition();
    // The index is looked up while the lesson still owns the name; afterwards the same index must
    // have no name.
    const int layer = Layers::named("Magnets");
    // Left open on purpose: the last play below has to work although the lesson never unloaded it.
    Package::open(PackageStore::packagePath(magnets.code));
    Time::setScale(0);
    Screen::setOrientation(Orientation::Portrait);
    Input::setEmulatesMouse(false);
    AudioListener::volume = 0;
    Ar::stopTracker();
    Ar::setMode(ViewMode::ViewerVr);
    leaveLesson();
    waitForMain();

    EXPECT_FALSE(Stereo::enabled());
    EXPECT_FALSE(Screen::isPortrait());
    EXPECT_TRUE(Input::emulatesMouse());
    EXPECT_TRUE(Ar::isTrackerRunning());
    EXPECT_EQ(AudioListener::volume, 1);
    EXPECT_EQ(Layers::nameOf(layer), "");
    choose(magnets);
    EXPECT_EQ(playedEdition(), "첫째 판");
}

// Declining plays the old edition and the offer comes back at the next choice; accepting plays the
// new one, and then the offer stays away.
TEST_F(ShellLaunch, AnUpdateIsPlayedOnlyOnceAccepted) {
    offerUpdate();
    EXPECT_TRUE(textAt("TopicUpdatePop/Window/Content/Message").starts_with("자석 놀이에 대한 업데이트가 있습니다."));
    driver.tap("Btn_UpdateNo");
    EXPECT_EQ(playedEdition(), "첫째 판");
    leave();

    driver.wait(1);
    choose(magnets);
    driver.tap("Btn_UpdateYes");
    EXPECT_EQ(playedEdition(), "둘째 판");
    leave();

    driver.wait(1);
    choose(magnets);
    EXPECT_FALSE(isUp("TopicUpdatePop"));
    EXPECT_EQ(playedEdition(), "둘째 판");
}

// The parameter names the way the download fails and is also the test's name.
class ShellFailedUpdate : public ShellLaunch, public testing::WithParamInterface<String> {};

TEST_P(ShellFailedUpdate, KeepsAndPlaysTheOldPackage) {
    const String second = offerUpdate();
    // Taken before the failure, to prove afterwards that neither file changed by a byte.
    const String oldPackage = stored("AssetData/e151001003"), oldManifest = stored("AssetData/e151001003.manifest");
    // "CutShort" drops the connection five bytes before the end, and "Stall" falls silent there.
    // "LoginPage" is a reply with no error status whose body is no package, so only the check of
    // the content can reject it.
    const Map<String, ScriptedServer::Reply> replies = {
        {"NotFound", {.status = 404}},
        {"ServerError", {.status = 500}},
        {"CutShort", {.body = second, .cutAfter = second.size() - 5}},
        {"Stall", {.body = second, .stallAfter = second.size() - 5}},
        {"LoginPage", {.body = "<html>로그인하세요</html>"}},
    };
    // "Refused" and "FullDisk" have no scripted reply: one changes the address, the other lets the
    // server answer normally and makes the writing fail.
    if (replies.contains(GetParam())) server.on(serverPath(magnets), replies[GetParam()]);
    if (GetParam() == "Refused") Settings::set("content_address", ScriptedServer::refusedUrl());
    // A limit of 64 bytes per file imitates a full disk. Only the soft limit is lowered, so it can
    // be raised again below.
    rlimit fileSize{.rlim_cur = GetParam() == "FullDisk" ? 64 : RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // fails with an error that the download can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fileSize);

    driver.tap("Btn_UpdateYes");
    driver.wait(1);
    // Read while the outcome is still on screen, before the lesson starts.
    const String packageMeanwhile = stored("AssetData/e151001003");  // what a kill would leave
    const String shownMeanwhile = textAt("DownloadPanel/Window/Track/Progress");
    const String edition = playedEdition();
    // Lifted before the checks, so that nothing the test process writes later is held to 64 bytes.
    fileSize.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &fileSize);

    EXPECT_EQ(edition, "첫째 판");
    EXPECT_EQ(packageMeanwhile, oldPackage);
    // All but five bytes have arrived, which is past the 0.9 that the bar shows as full, yet the
    // package is not complete.
    if (GetParam() == "Stall") EXPECT_EQ(shownMeanwhile, "100%");
    // The exact list also proves that no staged file is left behind.
    EXPECT_EQ(Files::namesIn(Storage::path("AssetData")), (List<String>{"e151001003", "e151001003.manifest"}));
    EXPECT_EQ(stored("AssetData/e151001003.manifest"), oldManifest);
    // The key holds the outcome of the last download, not whether a package is there: it is
    // "False" although the old one still plays.
    EXPECT_EQ(Preferences::getText(magnets.code), "False");
    EXPECT_EQ(installs(), "[]");
    EXPECT_EQ(Log::count("Bundle download failed..."), 1);
}

// The last argument turns the parameter into the test name, so the values may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ShellFailedUpdate,
                         testing::Values("Refused", "NotFound", "ServerError", "CutShort", "Stall", "LoginPage",
                                         "FullDisk"),
                         [](const auto& each) { return each.param; });

TEST_F(ShellLaunch, AFailedFirstDownloadLeavesTheCatalogueUsable) {
    store("AssetData/e151001003.partial", String(100'000, 'x'));  // of a run that was killed
    server.on(serverPath(magnets), {.status = 404});
    openCatalogue();
    choose(magnets);
    waitForPanelsToGo();
    EXPECT_EQ(Log::count("Failed to load Trellbin!"), 1);
    // The manifest is fetched only after the package has arrived, so a 404 for the package leaves
    // none.
    EXPECT_FALSE(Files::exists(PackageStore::manifestPath(magnets.code)));

    // Drops the scripted 404, so the server answers with the real package again.
    server.forget(serverPath(magnets));
    choose(magnets);
    EXPECT_EQ(playedEdition(), "첫째 판");
}

TEST_F(ShellLaunch, AClosedLessonAndAMissingNetworkEndInAPopup) {
    openCatalogue();
    choose(closed);
    EXPECT_TRUE(textAt("TopicOpeningPop/Window/Content/Message").starts_with("갯벌 탐험은(는) 오픈 준비중입니다.\n"));
    driver.tap("Btn_OpeningYes");

    // Mobile data without the pupil's consent is refused just as no network is.
    for (const Reachability network : {Reachability::None, Reachability::Carrier}) {
        Network::simulate(network);
        choose(magnets);
        driver.tap("Btn_NetworkYes");
    }
    EXPECT_TRUE(server.requests(serverPath(magnets)).empty());
    // In the catalogue the popup only closes; after a deep link the same button quits.
    EXPECT_FALSE(driver.hasQuit());

    // The network is still `Carrier` from the loop's last pass, so the consent alone makes the
    // difference.
    Preferences::setText("setting_datanetwork", "y");
    choose(magnets);
    EXPECT_EQ(playedEdition(), "첫째 판");
}

TEST_F(ShellLaunch, TheLocalServerAndFtpBringPackagesWithoutManifests) {
    const FtpServer ftp(site, "school", "s3cret-word!");
    server.on("/uploads/e151001003/e151001003", {.body = publish(magnets, "교실 판")});
    Settings::set("lan_address", server.url());
    openCatalogue();
    // Without the content network, packages come from the local server, or by FTP once
    // `_isNasOperationTest` is set.
    ServerChecker::Instance()->_isCDNOperation = false;
    choose(magnets);
    EXPECT_EQ(playedEdition(), "교실 판");
    // A package from the local server is played but not counted as an install.
    EXPECT_EQ(installs(), "[]");
    leave();

    launcher().TotalDownload({stars.code});
    waitForPanelsToGo();
    // The bulk download brings nothing while the content network is off, and stores that outcome.
    EXPECT_EQ(Preferences::getText(stars.code), "False");

    Settings::set("content_address", ftp.url());
    // Only the user is set, so the first attempt fails at the login and is logged; the password
    // follows for the second.
    Settings::set("ftp_user", "school");
    launcher()._isNasOperationTest = true;
    choose(stars);
    waitForPanelsToGo();
    EXPECT_EQ(Log::count("_isNasOperationTest catch Could not download file : "), 1);

    Settings::set("ftp_password", "s3cret-word!");
    choose(stars);
    EXPECT_EQ(playedEdition(), "첫째 판");
    EXPECT_EQ(installs(), R"([{"ContentsID":"e151001004","Date":"2026-03-02"}])");
    // The exact list shows that neither source brought a manifest.
    EXPECT_EQ(Files::namesIn(Storage::path("AssetData")), (List<String>{magnets.code, stars.code}));
    // The account's password must not reach the log, on failure or on success.
    EXPECT_EQ(Log::count("s3cret"), 0);
}

TEST_F(ShellLaunch, BulkStepsReportWhatIsReallyStored) {
    server.on(serverPath(magnets), {.status = 500});
    // Deleting a lesson has to clear its videos from all three places, and leave the other
    // lesson's video alone.
    store("MediaData/e151001004/intro.mp4", "video");
    store("MediaData/e100000001/intro.mp4", "another lesson's video");
    store("e151001004/video/tour.mp4", "a video of an earlier version");
    store("videos/e151001004/tour.mp4", "a video of another earlier version");
    openCatalogue();
    // A reference, so the checks below see the grid's list as it changes.
    const List<String>& installed = findComponent<CatalogueGrid>()->INSTALL_CONTENTS_ID;

    server.on(serverPath(closed), {.body = "<html>로그인하세요</html>"});
    driver.tap("SelectAll");
    driver.tap("Btn_DownloadSelected");
    driver.wait(9);
    // Of the three lessons one gets an error, one a login page and one its package; only the last
    // may be listed as installed.
    EXPECT_EQ(installed, List<String>{stars.code});
    EXPECT_EQ(Preferences::getText(magnets.code), "False");
    EXPECT_EQ(installs(), R"([{"ContentsID":"e151001004","Date":"2026-03-02"}])");

    // None of these is a content code. Joined to the package folder they would name the folder
    // itself, its parent and the media folder; the other lesson's video must survive them.
    launcher().TotalDeleteContentModel({"", "..", "../MediaData"});
    driver.tap("Btn_DeleteSelected");
    driver.wait(9);
    EXPECT_TRUE(installed.empty());
    EXPECT_TRUE(Files::namesIn(Storage::path("AssetData")).empty());
    EXPECT_EQ(Files::namesIn(Storage::path("MediaData")), List<String>{"e100000001"});
    EXPECT_FALSE(Files::directoryExists(Storage::path("e151001004")));
    EXPECT_TRUE(Files::namesIn(Storage::path("videos")).empty());
    EXPECT_EQ(Preferences::getText(stars.code), "False");
    // With the package gone, choosing the lesson downloads it again.
    choose(stars);
    EXPECT_TRUE(isUp("DownloadPanel"));
}

// The link's number lacks the leading "e" of the content code, and the newer edition on the server
// is neither offered nor fetched.
TEST_F(ShellLaunch, ALinkPlaysTheInstalledPackageAndQuitsAtItsEnd) {
    preinstall(magnets);
    publish(magnets, "둘째 판");
    driver.startApplication("velquin://?contentid=151001003");
    waitForMain();
    EXPECT_TRUE(isUp("LinkLoading"));
    EXPECT_FALSE(isUp("TouchWarning"));
    EXPECT_EQ(playedEdition(), "첫째 판");
    driver.tap("Btn_Leave");
    EXPECT_TRUE(driver.hasQuit());
}

// This link uses another parameter name and a code that already has its "e"; both forms must be
// understood.
TEST_F(ShellLaunch, ALinkDownloadsAMissingLesson) {
    DeepLink::deliver("velquin://?contentidvalue=e151001004");
    openCatalogue();
    EXPECT_EQ(playedEdition(), "첫째 판");
    EXPECT_EQ(stored("AssetData/e151001004.manifest"), Files::readText(site + serverPath(stars) + ".manifest"));
}

TEST_F(ShellLaunch, ALinkToAClosedLessonLeadsBackToTheTextbook) {
    DeepLink::deliver("velquin://?contentidval=231001065");
    openCatalogue();
    driver.tap("Btn_OpeningYes");
    EXPECT_TRUE(driver.hasQuit());
}

// The popup's button quits the application, since a pupil who came by link has no catalogue to
// return to.
TEST_F(ShellLaunch, ALinkWhoseDownloadFailsLeadsBackToTheTextbook) {
    server.on(serverPath(magnets), {.status = 500});
    DeepLink::deliver("velquin://?contentid=151001003");
    openCatalogue();
    driver.waitFor([] { return isUp("LinkingNetworkPop"); }, "the popup");
    driver.tap("Btn_NetworkYes");
    EXPECT_TRUE(driver.hasQuit());
}

TEST_F(ShellLaunch, MalformedAndUnsafeLinksAreIgnored) {
    // Covers a link with no query, another parameter name, no value, a path, text after the code
    // and encoded dots.
    for (const char* query : {"", "?", "?id=151001003", "?contentid", "?contentid=", "?contentid=../../../etc/passwd",
                              "?contentid=151001003&x=1", "?contentid=%2e%2e"}) {
        DeepLink::deliver(String("velquin://") + query);
    }
    openCatalogue();
    // An ignored link selects no lesson and starts no launcher of its own.
    EXPECT_EQ(Common_LinkingManager::Instance->SceneName(), "");
    EXPECT_FALSE(findNode("OnHollinPlay"));
}

TEST(ShellDownloadSize, ComesFromTheRecordsText) {
    // The part before the point counts, so "12.9" gives 12 and "0.5" gives 0. Text without a
    // usable number, and a plain "0", give 10.
    const Map<String, int> sizes = {{"12.9", 12}, {"0.5", 0}, {"0", 10}, {"", 10}, {"7", 7}, {"크다", 10}, {"a.5", 10}};
    for (const auto& [text, size] : sizes) EXPECT_EQ(DownLoadingManager::megabytesOf(text), size) << text;
}

}  // namespace vq::app
