/*
 * Plays the launcher in a fixture as a user would, by tapping buttons and answering dialogs, and
 * checks the screen, the preferences and the package directory. The packages come from a folder
 * served on loopback, and server.on() puts a prepared answer in the place of one file until
 * server.forget(). Most tests go through install() first, which ends with the launcher open again
 * on a complete installation, and then disturb the server, the files or the network. What is
 * installed carries over when open() loads the scene anew.
 */
#include <gtest/gtest.h>

#include <map>

#include "frameworks/job_launcher/ad_home_global.h"
#include "frameworks/job_launcher/ad_string_static_vars.h"
#include "tools/drive/driver.h"
#include "tools/drive/launcher.h"
#include "tools/drive/scripted_server.h"
#include "tools/pack/compiler.h"

namespace vq::app::job_launcher {
namespace {

/// The fixture's launcher, freshly opened from the catalogue, with its packages on a server on loopback.
class JobLauncher : public testing::Test {
protected:
    JobLauncher() {
        driver.launchFixture("frameworks/job_launcher/fixtures/job_sample");
        server.serveFolder(Storage::installDirectory() + "/site");
        Settings::set("content_address", server.url());
    }

    static String onServer(const String& file) { return "/360vr/KessaAssetBundle/android/job_sample/" + file; }
    static String stored() { return Preferences::getText("job_sample"); }
    /// The names and contents of everything in the package directory.
    static std::map<String, String> installedFiles() {
        // The check drops names that are not files, such as the directory that the "unwritable"
        // mishap puts in a manifest's place.
        std::map<String, String> files;
        for (const String& name : Files::namesIn(packagePath(""))) {
            if (Files::exists(packagePath(name))) files[name] = Files::readText(packagePath(name));
        }
        return files;
    }

    void open(const String& scene = "job_sample") {
        Scenes::load(scene);
        driver.wait(0.2f);
    }
    // The question may be a part of the dialog's text and leaves out its markup: "미래직업 콘텐츠를
    // 설치하시겠습니까?" finds a message that is built with the name in bold.
    void answer(const String& question, const String& button) {
        driver.until(question);
        driver.wait(1);
        driver.tap(button);
        driver.wait(0.7f);
    }
    String playedEdition() {
        driver.untilScene("SampleLobby");
        return driver.text("Edition");
    }
    // A failed ASSERT_EQ leaves only this helper, before open(), and the calling test still goes
    // on.
    void install() {
        driver.tap("시작하기");
        answer("공용파일을 설치하시겠습니까?", "Btn_Confirm");
        answer("미래직업 콘텐츠를 설치하시겠습니까?", "Btn_Confirm");
        ASSERT_EQ(playedEdition(), "첫째 판");
        open();
    }
    // Both answers are needed: the changed manifest text is what the update check notices, and the
    // scene must be a real package because a download is opened before it is installed.
    void publishSecondEdition() {
        const String scene = "- Canvas: {use: theme/canvas, children: [Edition: {text: 둘째 판}]}";
        server.on(onServer("sample_scenes"), {.body = pack::packScene(Launcher::repository(), "SampleLobby", scene)});
        server.on(onServer("sample_scenes.manifest"), {.body = "second"});
    }

    ScriptedServer server;
    Driver driver;
};

TEST_F(JobLauncher, InstallsThenStartsUnaskedEvenOffline) {
    EXPECT_TRUE(Device::requests().any([](const DeviceRequest& request) {
        return request.kind == DeviceRequest::Kind::KeepScreenOn;
    })) << "the screen stays on while the packages come";
    install();
    EXPECT_EQ(stored(), "start");
    EXPECT_TRUE(server.requests("/360vr/KessaAssetBundle/android/outside*").empty());

    driver.tap("시작하기");
    EXPECT_EQ(playedEdition(), "첫째 판");

    open();
    // Offline the HEAD requests bring no length, which this kind takes as zero, and the update
    // check is passed over, so the installed edition starts without a question.
    Network::simulate(Reachability::None);
    driver.tap("시작하기");
    EXPECT_EQ(playedEdition(), "첫째 판");
}

TEST_F(JobLauncher, OffersAnUpdateEvenIfALaterManifestFails) {
    install();
    publishSecondEdition();
    // A manifest that arrives incomplete is not compared, and it must not clear the mark that the
    // changed manifest of sample_scenes has set.
    server.on(onServer("sample_art.manifest"), {.body = "cut short", .cutAfter = 2});
    driver.tap("시작하기");
    answer("업데이트가 있습니다.", "Btn_Cancel");
    EXPECT_EQ(playedEdition(), "첫째 판");
    // Playing the old edition keeps the mark, so the next start offers the update again.
    EXPECT_EQ(stored(), "update");

    open();
    server.forget(onServer("sample_art.manifest"));
    driver.tap("시작하기");
    answer("업데이트가 있습니다.", "Btn_Confirm");
    EXPECT_EQ(playedEdition(), "둘째 판");
    EXPECT_EQ(stored(), "start");
}

TEST_F(JobLauncher, AFailedUpdateLeavesTheInstalledFiles) {
    install();
    publishSecondEdition();
    // The mishaps strike at different steps: a bad status or a refused connection fails a request,
    // the sign-in page has a good status but does not open as a package, and the last one fails
    // only when the files are moved into place.
    const String secondFile = onServer("sample_art");
    const String lastManifest = manifestPath("sample_art");
    const std::pair<const char*, std::function<void()>> mishaps[] = {
        {"failed", [&] { server.on(secondFile, {.status = 500, .body = "sorry"}); }},
        {"cut", [&] { server.on(secondFile, {.body = String(1000, 'x'), .cutAfter = 100}); }},
        {"no package", [&] { server.on(secondFile, {.body = "<html>sign in</html>"}); }},
        {"refused", [&] { Settings::set("content_address", ScriptedServer::refusedUrl()); }},
        {"unwritable",
         [&] {
             // With a directory under the manifest's name the new file cannot move in, so files
             // that were already replaced have to be put back. The damage is not undone, which is
             // why this entry stands last.
             Files::remove(lastManifest);
             Files::writeText(lastManifest + "/in the way", "");
         }},
    };
    driver.tap("시작하기");
    for (const auto& [what, happen] : mishaps) {
        SCOPED_TRACE(what);
        driver.until("업데이트가 있습니다.");
        // The mishap comes while the question is open, after the size and update checks have had
        // their good answers, so it hits the download alone.
        happen();
        // Taken after the mishap, since "unwritable" itself changes the directory.
        const auto before = installedFiles();
        answer("업데이트가 있습니다.", "Btn_Confirm");
        answer(ADStringStaticVars::NETWORK_ERROR, "Btn_Ok");
        EXPECT_TRUE(installedFiles() == before);
        EXPECT_EQ(stored(), "update");
        EXPECT_FALSE(Files::directoryExists(Storage::path("AssetIncoming")));

        server.forget(secondFile);
        Settings::set("content_address", server.url());
        driver.tap("체험 시작");
    }
}

TEST_F(JobLauncher, AMissingFileCountsAsNotInstalled) {
    install();
    // The preference still says "start", so only the look at the files themselves can bring up the
    // install question.
    Files::remove(packagePath("sample_art"));
    driver.tap("시작하기");
    answer("미래직업 콘텐츠를 설치하시겠습니까?", "Btn_Cancel");
    driver.untilScene("Main");
}

TEST_F(JobLauncher, DeletesAndInstallsFromTheHomeScreen) {
    install();
    Files::writeText(Storage::path("outside"), "not the launcher's");
    driver.tap("콘텐츠 관리");
    driver.wait(1);
    driver.tap("전체 설치");
    answer(ADStringStaticVars::DOWNLOAD_FULL_MESSAGE, "Btn_Ok");

    driver.tap("DeleteButton");
    answer("미래직업 콘텐츠를 삭제하시겠습니까?", "Btn_Confirm");
    driver.untilHidden("DeleteLoading");
    EXPECT_FALSE(Files::exists(packagePath("sample_scenes")) || Files::exists(manifestPath("sample_art")));
    // The directory is shared, so the common package's sample_ui and the catalogue's own file have
    // to outlast the deletion.
    EXPECT_TRUE(isStored("sample_ui") && isStored("job_sample") && Files::exists(Storage::path("outside")));
    driver.tap("전체 삭제");
    answer(ADStringStaticVars::DELETE_EMPTY_MESSAGE, "Btn_Ok");

    driver.tap("InstallButton");
    answer("설치하시겠습니까?", "Btn_Cancel");
    driver.tap("전체 설치");
    answer(ADStringStaticVars::DOWNLOAD_ALL_MESSAGE, "Btn_Confirm");
    driver.until("DeleteButton");
    EXPECT_TRUE(isStored("sample_scenes"));

    driver.tap("Btn_Exit");
    answer(ADStringStaticVars::APPLICATION_EXIT, "Btn_Confirm");
    driver.untilScene("Main");
}

TEST_F(JobLauncher, TheEntrySlidesInWithoutTouchesAndTakesThemOnceInPlace) {
    install();
    driver.checksScreen = Driver::ScreenChecks::Always;  // nothing that can be touched runs past the edge
    const Ref<Node> entry = driver.find("ListItem/ListGroup");
    const Ref<Button> remove = driver.get<Button>("ListItem/ListGroup/DeleteButton");
    // The resting place is read before the panel opens and is what the entry must come back to
    // exactly.
    const float home = entry->position().x;
    driver.tap("콘텐츠 관리");
    bool slid = false;
    for (float waited = 0; waited < 1.2f; waited += 0.1f) {
        driver.wait(0.1f);
        slid |= entry->position().x > home + 1;
        if (entry->position().x > home + 1) EXPECT_FALSE(remove->isUsable()) << "at " << waited << " s";
    }
    // Without this an entry that never moved would pass the loop unchecked.
    EXPECT_TRUE(slid);
    EXPECT_FLOAT_EQ(entry->position().x, home);
    driver.tap("DeleteButton");
    answer("미래직업 콘텐츠를 삭제하시겠습니까?", "Btn_Confirm");
    driver.untilHidden("DeleteLoading");
    EXPECT_FALSE(Files::exists(packagePath("sample_scenes")));
}

TEST_F(JobLauncher, OddLengthsCountAsNothingAndLargeOnesInFull) {
    // "lots" and "-7" count as 0. 4294967296 is one more than 32 bits hold, and divided by 1048576
    // it gives the 4096MB in the question; the lengths only feed labels and progress, so the
    // installation still completes.
    const std::pair<const char*, const char*> announced[] = {
        {"sample_scenes", "lots"}, {"sample_art", "-7"}, {"sample_art.manifest", "4294967296"}};
    for (const auto& [file, length] : announced) {
        const String body = Files::readText(Storage::installDirectory() + "/site" + onServer(file));
        server.on(onServer(file), {.body = body, .headers = {{"Content-Length", length}}});
    }
    driver.tap("시작하기");
    answer("공용파일을 설치하시겠습니까?", "Btn_Confirm");
    driver.until("설치용량 4096MB");
    answer("미래직업 콘텐츠를 설치하시겠습니까?", "Btn_Confirm");
    EXPECT_EQ(playedEdition(), "첫째 판");
    EXPECT_EQ(stored(), "start");
}

TEST_F(JobLauncher, TheSecondKindBringsSoundsAndNeedsTheServer) {
    open("WithSounds");
    // Sounds are not opened as packages, so 3 MiB of the letter x will do.
    server.on(onServer("sounds/sample_voice"), {.body = String(3 << 20, 'x'), .stallAfter = 2 << 20});
    driver.tap("시작하기");
    // The three requests are the HEAD of the size check, the HEAD that measures the download and
    // the GET.
    driver.waitFor(
        [&] { return isStored("sample_ui") && server.requests(onServer("sounds/sample_voice")).size() == 3; },
        "the common package and the start of the sounds, unasked");
    // The GET may have arrived without having reached its stall, so resume() is called at every
    // poll.
    driver.waitFor([&] { return server.resume(), isStored("sample_voice"); }, "the sounds");
    answer("설치용량 32MB", "Btn_Confirm");
    // The stall leaves 2 of 3 MiB received, and this kind adds 32 to both figures.
    driver.until("다운로드중입니다... 34MB / 35MB");
    server.resume();
    EXPECT_EQ(playedEdition(), "첫째 판");

    open("WithSounds");
    driver.tap("콘텐츠 관리");
    driver.tap("전체 삭제");
    answer(ADStringStaticVars::DELETE_ALL_MESSAGE, "Btn_Confirm");
    driver.untilHidden("DeleteLoading");
    EXPECT_FALSE(isStored("sample_voice") || Preferences::has("job_sample/sounds"));

    server.on(onServer("sounds/sample_voice"), {.body = String(3 << 20, 'x'), .stallAfter = 1 << 20});
    driver.tap("전체 설치");
    answer(ADStringStaticVars::DOWNLOAD_ALL_MESSAGE, "Btn_Confirm");
    // The sounds have no listed name, so their id stands in the title.
    driver.until("job_sample/sounds ( 2 / 2 )");
    server.resume();
    driver.untilHidden("DownloadPanel");
    EXPECT_TRUE(isStored("sample_voice") && isStored("sample_art"));
    driver.tap("전체 삭제");
    answer(ADStringStaticVars::DELETE_ALL_MESSAGE, "Btn_Confirm");
    driver.untilHidden("DeleteLoading");

    // This kind needs the server, so a failed HEAD is an error here and not a length of zero.
    Network::simulate(Reachability::None);
    driver.tap("체험 시작");
    answer(ADStringStaticVars::NETWORK_ERROR, "Btn_Ok");
    driver.untilScene("Main");
}

}  // namespace
}  // namespace vq::app::job_launcher
