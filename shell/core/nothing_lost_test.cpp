/*
 * Plays each flow in a forked process, strikes one file operation with a failure or a kill, and
 * checks that the next start finds each fact as it was before the flow or as it is after it. An
 * undisturbed run first counts the operations; then they are struck one after another, each time
 * on a fresh copy of the prepared storage. The plan of the strike lies in shared memory, through
 * which the forked process also tells how far it came.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/core/file_probe.h"
#include "shell/core/common_topic_play_controller.h"
#include "shell/core/shell_test.h"

namespace vq::app {

enum class Mishap { None, Failure, Kill };

/// Every run of the application is a process of its own; the test's process only prepares the storage and compares.
class NothingLost : public ShellTest, public testing::WithParamInterface<std::tuple<int, Mishap>> {
public:
    // `prepare` runs in the test's own process and may be null; `play` runs in a forked one.
    struct Flow {
        const char* name;
        void (NothingLost::*prepare)();
        void (NothingLost::*play)();
    };
    static std::vector<Flow> flows() {
        return {{"Download", nullptr, &NothingLost::download},
                {"Update", &NothingLost::installOlderEdition, &NothingLost::update},
                {"Delete", &NothingLost::installOlderEdition, &NothingLost::erase},
                {"Favourites", nullptr, &NothingLost::star},
                {"UsageUpload", nullptr, &NothingLost::upload}};
    }

protected:
    static Flow flow() { return flows()[std::get<int>(GetParam())]; }

    /// Shared with the application's process, so that it outlasts a kill.
    struct Plan {
        Mishap mishap = Mishap::None;
        // Counted from 0: with 2 the third operation is struck.
        int at = 0;
        std::atomic<int> operations = 0;
        // An array inside the plan, because the heap memory of a string filled by the forked
        // process would not be seen by the test's.
        char struck[200] = "";
    };
    static inline Plan* plan = nullptr;

    NothingLost() {
        plan = new (mmap(nullptr, sizeof(Plan), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Plan;
        Settings::set("content_address", "file://" + site);
        server.on("/cms2020/*", {});
        // These dates lie before the simulated 2 March 2026, so a start finds counts of earlier
        // days.
        storeCounts("play", R"({"ContentsID":"e151001004","Date":"2026-02-27","Count":"3"})");
        storeCounts("log", R"({"Date":"2026-02-27","bSend":false})");
        storeCounts("new_install", R"({"ContentsID":"e151001004","Date":"2026-02-27"})");
        storeCounts("old_install", R"({"ContentsID":"m231001065","Date":"2026-01-05"})");
        store("educontents_favor.json", R"({"favor2": [{"id": "e151001004"}]})");
        // Written out now, since each forked run begins by reloading the preferences.
        Preferences::save();
    }
    static void storeCounts(const String& kind, const String& entries) {
        store("educontents_" + kind + "_count.json", R"({"region":"11","os":"1","educontents":[)" + entries + "]}");
    }
    static String counts(const String& kind) { return stored("educontents_" + kind + "_count.json"); }

    // The flows

    void installOlderEdition() {
        // Copies what the fixture has already published, so it must come before `publish`
        // overwrites that with the second edition.
        preinstall(magnets);
        store("MediaData/e151001003/film", "film");
        publish(magnets, "둘째 판");
    }
    void openAndWatch() {
        openCatalogue();
        driver.wait(1);  // the update check
        // Set only now, so that the operations of the start itself are not counted.
        fileProbe = &strike;
    }
    void download() {
        openAndWatch();
        choose(magnets);
        waitForPanelsToGo();
    }
    void update() {
        openAndWatch();
        choose(magnets);
        driver.tap("Btn_UpdateYes");
        driver.wait(0.1f);
        waitForPanelsToGo();
    }
    void erase() {
        openAndWatch();
        Common_TopicPlayController::Instance->OnDeleteContentModel(magnets.code, magnets.topic);
        driver.wait(3);
    }
    void star() {
        openAndWatch();
        driver.hold(magnets.topic, 0.4f);
        driver.wait(0.5f);
        for (const char* button : {"Btn_Favor", "Btn_Star1", "Btn_Star3", "Btn_Complete"}) driver.tap(button);
    }
    void upload() {
        Settings::set("usage_address", server.url("/cms2020/"));
        // This flow happens during the start, so the probe is in place before the catalogue opens
        // and lets through only the files of counts.
        fileProbe = [](const char* operation, const String& path) {
            if (contains(path, "_count.json")) strike(operation, path);
        };
        openCatalogue();
    }

    // The runs

    static void strike(const char* operation, const String& path) {
        // The counter goes on after the strike, so just one operation of a run is struck, and an
        // undisturbed run ends with the total. Paths outside application storage get no number.
        if (!path.starts_with(Storage::directory()) || plan->operations++ != plan->at) return;
        // Noted before the kill, after which this process runs nothing more.
        std::snprintf(plan->struck, sizeof plan->struck, "%s %s", operation, Paths::fileName(path).c_str());
        if (plan->mishap == Mishap::Kill) kill(getpid(), SIGKILL);
        if (plan->mishap == Mishap::Failure) fail("the disk fails");
    }

    /// Returns the wait status: 0 if it ran to its end without a fault.
    static int inNewProcess(const std::function<void()>& run) {
        // Text still in the buffers would be copied into the forked process and could be printed
        // twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // The fork inherits the preferences in the parent's memory; a real start knows only
            // those in storage.
            Preferences::reload();
            guarded(nullptr, run);
            // Leaves without the destructors and exit handlers inherited from the test's process.
            // An exit code of 1 reaches the parent as wait status 256, a kill as the bare signal
            // number 9.
            _exit(Faults::count() > 0);
        }
        // Stays -1 if the wait fails, which equals neither of the expected results.
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    // Flattens a file or a whole tree into one string: a directory with a file `a` that holds `x`
    // gives "a:x". The names are part of it, so a renamed file counts as a difference.
    static String contentsOf(const String& path) {
        String contents = Files::tryReadText(path).value_or("");
        for (const String& name : Files::namesIn(path)) contents += name + ":" + contentsOf(Paths::join(path, name));
        return contents;
    }

    /// What a start finds, as facts that may change independently of each other.
    Value nextStart() {
        // The facts are read after the catalogue has opened, because the start may still complete
        // or take back a change. They come back through a file, as the forked process's memory is
        // gone when it ends.
        const int status = inNewProcess([this] {
            openCatalogue();
            const String package = stored("AssetData/e151001003");
            Value facts;
            // One fact, because package, manifest and film have to change together: a new package
            // beside the old manifest equals neither state.
            facts.set("lesson",
                      formatText("{0} {1} {2}", std::to_string(std::hash<String>()(package)),
                                 stored("AssetData/e151001003.manifest"), stored("MediaData/e151001003/film")));
            facts.set("plays", counts("play")).set("days", counts("log"));
            facts.set("installs", counts("new_install") + counts("old_install"));
            facts.set("favourites", stored("educontents_favor.json")).set("used", stored("educontents_used.json"));
            facts.set("preference", Preferences::getText(StringStaticExtentions::NOTICE_VIEW_NO));
            Files::writeText(scratch("facts"), Json::write(facts));
        });
        EXPECT_EQ(status, 0) << "the next start";
        return Json::parse(Files::readText(scratch("facts")));
    }

    /// Plays the flow on the prepared storage.
    void playWith(Mishap mishap, int at) {
        // Without this, files that the last run added would remain beside the copied ones.
        Files::remove(Storage::directory());
        std::filesystem::copy(scratch("prepared"), Storage::directory(), std::filesystem::copy_options::recursive);
        // Built anew at the same address, so the mapping stays shared while the counter and the
        // note start empty.
        new (plan) Plan{mishap, at};
        const int status = inNewProcess([this] { (this->*flow().play)(); });
        // A failed operation must not end the run: the application has to handle it and finish
        // without a counted fault.
        EXPECT_EQ(status, mishap == Mishap::Kill ? SIGKILL : 0) << plan->struck;
        // Proves that the run got as far as the operation that was to be struck.
        EXPECT_GT(plan->operations, at);
    }
};

TEST_P(NothingLost, TheNextStartFindsTheOldStateOrTheNew) {
    if (const auto prepare = flow().prepare) (this->*prepare)();
    // Comes before the copy, so that whatever this first start changes already belongs to the
    // prepared storage.
    const Value before = nextStart();
    std::filesystem::copy(Storage::directory(), scratch("prepared"), std::filesystem::copy_options::recursive);
    playWith(Mishap::None, 0);
    // Copied, because `playWith` resets the plan on each round of the loop.
    const int operations = plan->operations;
    const String undisturbed = contentsOf(Storage::directory());
    const Value after = nextStart();
    // If the flow changed nothing, the comparisons below could not tell old from new.
    ASSERT_NE(Json::write(before), Json::write(after));
    std::printf("%d file operations\n", operations);

    // The undisturbed result counts as tried, since its next start is `after`.
    List<String> tried{undisturbed};
    for (int at = 0; at < operations; ++at) {
        playWith(std::get<Mishap>(GetParam()), at);
        const String left = contentsOf(Storage::directory());
        if (tried.contains(left)) continue;  // the same files make the same start
        tried.add(left);
        SCOPED_TRACE(formatText("operation {0}: {1}", at, String(plan->struck)));
        const Value found = nextStart();
        for (const StringView fact : {"lesson", "plays", "days", "installs", "favourites", "used", "preference"}) {
            // Facts are judged one by one, so a new "plays" beside an old "days" passes.
            EXPECT_TRUE(found[fact] == before[fact] || found[fact] == after[fact])
                << fact << ": " << found[fact].asText();
        }
    }
}

// Five flows with two mishaps make ten tests, from "DownloadFailed" to "UsageUploadKilled".
INSTANTIATE_TEST_SUITE_P(Shell, NothingLost,
                         testing::Combine(testing::Range<int>(0, NothingLost::flows().size()),
                                          testing::Values(Mishap::Failure, Mishap::Kill)),
                         [](const auto& test) {
                             const String flow = NothingLost::flows()[std::get<int>(test.param)].name;
                             return flow + (std::get<Mishap>(test.param) == Mishap::Kill ? "Killed" : "Failed");
                         });

}  // namespace vq::app
