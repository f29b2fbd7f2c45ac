#include "lessons/c00/c000300101/pupil_test.h"
#include "shell/catalogue/common_grid_cell.h"
#include "tools/drive/launcher.h"
#include "tools/pack/yaml.h"

namespace vq::app::c000300101 {
namespace {

/// The job scenes that the lesson ships, as its lesson.yaml lists them.
std::vector<String> jobScenes() {
    const String file = Launcher::repository() + "/lessons/c00/c000300101/lesson.yaml";
    const pack::Yaml lesson = pack::Yaml::parse(Files::readText(file), nullptr);
    std::vector<String> scenes;
    for (const pack::Yaml::Entry& scene : lesson.find("packages")->find("future_job_scenes")->find("scenes")->asMap()) {
        scenes.push_back(scene.key);
    }
    return scenes;
}

/// Rounds of random play in one job. Each begins by choosing the job in the lobby.
struct Play {
    String scene;
    unsigned seed;
    bool isStereo;
    int rounds;
    float seconds;  ///< of each round
};

String nameOf(const Play& play) {
    return play.scene + "_" + std::to_string(play.seed) + (play.isStereo ? "_Stereo" : "_Flat");
}

void PrintTo(const Play& play, std::ostream* out) {
    *out << nameOf(play) << ", " << play.rounds << " rounds of " << play.seconds << " s";
}

/// A short play of each job, on the screen and in the viewer, each with a seed of its own.
std::vector<Play> everyJobTwice() {
    std::vector<Play> plays;
    for (const String& scene : jobScenes()) {
        for (const bool isStereo : {false, true}) plays.push_back({scene, unsigned(plays.size() + 1), isStereo, 2, 30});
    }
    return plays;
}

/// Many longer plays, to run by hand: --gtest_also_run_disabled_tests --gtest_filter='*Sweep*'.
std::vector<Play> sweep() {
    std::vector<Play> plays;
    for (const String& scene : jobScenes()) {
        for (int play = 0; play < 30; ++play)
            plays.push_back({scene, unsigned(plays.size() + 100), play % 2 == 1, 4, 40});
    }
    return plays;
}

class RandomPlay : public C000300101, public testing::WithParamInterface<Play> {
protected:
    void enterJob() {
        choose("Btn_" + GetParam().scene.substr(String("Job_").size()), false);  // the monkey moves the eyes next
        driver.untilScene(GetParam().scene);
    }

    /// Lets what the monkey set going take effect. Eyes that it left on a tile, or down on the menu, would choose it:
    /// in the lobby they look away at once.
    void settle() {
        String seen;
        for (float waited = 0; waited < 3 || (Scenes::isBusy() && waited < 30); waited += 0.1f) {
            const String scene = Scenes::isBusy() ? "" : Scenes::activeName();
            if (scene != seen && scene == "LobbyScene_02") {
                try {
                    driver.gaze("DialogPoint");
                } catch (const std::exception&) {
                    // Too late: the lobby left for the job that the eyes had chosen while the head turned.
                    if (Scenes::activeName() == "LobbyScene_02" && !Scenes::isBusy()) throw;
                }
            }
            seen = scene;
            driver.wait(0.1f);
        }
    }

    /// False if the pupil has left the lesson instead, by its quit or back to a working catalogue.
    bool returnToTheLobby() {
        const auto hasLeft = [&] {
            if (driver.hasQuit()) return true;  // by the hall's own quit button
            if (Scenes::activeName() != "Main") return false;
            driver.waitFor([] { return bool(findComponent<Common_GridCell>()); }, "the catalogue", 30);
            return true;
        };
        settle();
        if (hasLeft()) return false;
        if (Scenes::activeName() != "LobbyScene_02") {
            driver.key("back");
            driver.untilScene("LobbyScene_02", 10);
            settle();
            if (hasLeft()) return false;
        }
        EXPECT_EQ(Scenes::activeName(), "LobbyScene_02");
        return true;
    }
};

TEST_P(RandomPlay, TakesRandomInputInTheJobAndLeavesTheLobbyWorking) {
    if (GetParam().isStereo) choose("Btn_Stereo", false);
    for (int round = 0; round < GetParam().rounds; ++round) {
        enterJob();
        if (round == 0) EXPECT_EQ(Stereo::isActive(), GetParam().isStereo);
        driver.wait(2);
        driver.monkey(GetParam().seed * 1000 + round, GetParam().seconds);
        if (!returnToTheLobby()) break;
    }
    if (Scenes::activeName() == "LobbyScene_02") enterJob();
    for (const LogLine& line : Log::recorded()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(everyJobTwice()),
                         [](const auto& play) { return nameOf(play.param); });
INSTANTIATE_TEST_SUITE_P(DISABLED_Sweep, RandomPlay, testing::ValuesIn(sweep()),
                         [](const auto& play) { return nameOf(play.param); });

/// Random play from the launcher, which installs and deletes the packages against a server. For most seeds one of
/// the transfers goes wrong: cut short, refused, missing or stalled until the monkey is done.
class RandomLauncherPlay : public testing::TestWithParam<unsigned> {
protected:
    void spoilOneTransfer() {
        const String files[] = {"c000300101/future_job_scenes", "c000300101/future_job_lobby",
                                "c000300101/future_job_scenes.manifest", "common/bgm"};
        const unsigned seed = GetParam();
        const String path = "/360vr/KessaAssetBundle/android/" + files[seed / 5 % 4];
        const String body = Files::readText(Storage::installDirectory() + "/site" + path);
        const ScriptedServer::Reply replies[] = {{.body = body, .cutAfter = body.size() / 2},
                                                 {.status = 500},
                                                 {.status = 404},
                                                 {.body = body, .stallAfter = 100}};
        if (seed % 5 < 4) server.on(path, replies[seed % 5]);
    }

    ScriptedServer server;
    Driver driver;
};

TEST_P(RandomLauncherPlay, TakesRandomInputAndLeavesForAWorkingCatalogue) {
    driver.launch("c000300101");
    server.serveFolder(Storage::installDirectory() + "/site");
    spoilOneTransfer();
    Settings::set("content_address", server.url());
    driver.monkey(GetParam(), 90);
    server.resume();
    if (driver.hasQuit()) return;
    // Wherever it is, the back key leads out: from a job to the lobby, from there or the launcher to the catalogue.
    for (int press = 0; press < 3 && Scenes::activeName() != "Main"; ++press) {
        driver.wait(2);
        driver.waitFor([] { return !Scenes::isBusy(); }, "the scene to load", 30);
        if (Scenes::activeName() != "Main") driver.key("back");
        driver.wait(1);
        driver.waitFor([] { return !Scenes::isBusy(); }, "the scene to load", 30);
    }
    ASSERT_EQ(Scenes::activeName(), "Main");
    driver.waitFor([] { return bool(findComponent<Common_GridCell>()); }, "the catalogue", 30);
    driver.key("back");  // the catalogue's own
    driver.wait(1);
    EXPECT_EQ(Scenes::activeName(), "Main");
    for (const LogLine& line : Log::recorded()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(, RandomLauncherPlay, testing::Range(1u, 21u));
INSTANTIATE_TEST_SUITE_P(DISABLED_Sweep, RandomLauncherPlay, testing::Range(100u, 500u));

}  // namespace
}  // namespace vq::app::c000300101
