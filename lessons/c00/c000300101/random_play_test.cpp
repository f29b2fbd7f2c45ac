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

struct Play {
    String scene;
    unsigned seed;
    bool isStereo;
    float seconds;
};

String nameOf(const Play& play) {
    return play.scene + "_" + std::to_string(play.seed) + (play.isStereo ? "_Stereo" : "_Flat");
}

void PrintTo(const Play& play, std::ostream* out) { *out << nameOf(play) << " for " << play.seconds << " s"; }

/// A short play of each job, on the screen and in the viewer, each with a seed of its own.
std::vector<Play> everyJobTwice() {
    std::vector<Play> plays;
    for (const String& scene : jobScenes()) {
        for (const bool isStereo : {false, true}) plays.push_back({scene, unsigned(plays.size() + 1), isStereo, 60});
    }
    return plays;
}

/// Many longer plays, to run by hand: --gtest_also_run_disabled_tests --gtest_filter='*Sweep*'.
std::vector<Play> sweep() {
    std::vector<Play> plays;
    for (const String& scene : jobScenes()) {
        for (int play = 0; play < 30; ++play)
            plays.push_back({scene, unsigned(plays.size() + 100), play % 2 == 1, 120});
    }
    return plays;
}

class RandomPlay : public C000300101, public testing::WithParamInterface<Play> {
protected:
    void enterJob() {
        choose("Btn_" + GetParam().scene.substr(String("Job_").size()));
        driver.untilScene(GetParam().scene);
    }
};

TEST_P(RandomPlay, TakesRandomInputInTheJobAndLeavesTheLobbyWorking) {
    if (GetParam().isStereo) choose("Btn_Stereo");
    enterJob();
    EXPECT_EQ(Stereo::isActive(), GetParam().isStereo);
    driver.wait(2);
    driver.monkey(GetParam().seed, GetParam().seconds);
    if (driver.hasQuit()) return;  // by the hall's own quit button
    // Lets what the monkey set going take effect. Eyes that it left on a tile, or down on the menu, would choose it:
    // in the lobby they look away at once.
    const auto settle = [&] {
        String seen;
        for (float waited = 0; waited < 3 || (Scenes::isBusy() && waited < 30); waited += 0.1f) {
            const String scene = Scenes::isBusy() ? "" : Scenes::activeName();
            if (scene != seen && scene == "LobbyScene_02") driver.gaze("DialogPoint");
            seen = scene;
            driver.wait(0.1f);
        }
    };
    const auto isInCatalogue = [&] {
        if (Scenes::activeName() != "Main") return false;
        driver.waitFor([] { return bool(findComponent<Common_GridCell>()); }, "the catalogue", 30);
        return true;
    };
    settle();
    if (isInCatalogue()) return;
    if (Scenes::activeName() != "LobbyScene_02") {
        driver.key("back");
        driver.untilScene("LobbyScene_02", 10);
        settle();
        if (isInCatalogue()) return;
    }
    ASSERT_EQ(Scenes::activeName(), "LobbyScene_02");
    enterJob();
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(everyJobTwice()),
                         [](const auto& play) { return nameOf(play.param); });
INSTANTIATE_TEST_SUITE_P(DISABLED_Sweep, RandomPlay, testing::ValuesIn(sweep()),
                         [](const auto& play) { return nameOf(play.param); });

}  // namespace
}  // namespace vq::app::c000300101
