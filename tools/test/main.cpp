// Runs each test in a process and a storage folder of its own, several at a time. A test fails on any fault that it
// did not take. Options: GoogleTest's, and --jobs=N. VELQUIN_LOG=1 prints the whole log.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "engine/core/core.h"
#include "engine/scene/world.h"

// The graphics and sound drivers keep memory for the life of the process.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace vq {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int secondsPerTest = 600;
constexpr int skippedStatus = 77;

struct Job {
    String test;
    String folder;
    Clock::time_point start;
};

class FaultCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        if (!Application::isQuitting()) World::shutDown();
        std::vector<String> faults = Faults::take();
        faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
        for (const String& fault : faults) ADD_FAILURE() << fault;
    }
};

/// Lets GoogleTest apply the filter, without running anything.
List<String> chosenTests() {
    testing::internal::CaptureStdout();
    GTEST_FLAG_SET(list_tests, true);
    (void)RUN_ALL_TESTS();
    GTEST_FLAG_SET(list_tests, false);
    testing::internal::GetCapturedStdout();

    // Those in app/ play the whole program and take longest, so they start first and none ends the run alone.
    List<String> programs, others;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int suiteIndex = 0; suiteIndex < unit.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *unit.GetTestSuite(suiteIndex);
        for (int index = 0; index < suite.total_test_count(); ++index) {
            const testing::TestInfo& test = *suite.GetTestInfo(index);
            const StringView file = test.file();
            const bool playsProgram = file.starts_with("app/") || file.find("/app/") != StringView::npos;
            if (test.should_run()) (playsProgram ? programs : others).add(String(suite.name()) + "." + test.name());
        }
    }
    programs.addAll(others);
    return programs;
}

[[noreturn]] void runInThisProcess(const Job& job) {
    const int output = open((job.folder + "/output").c_str(), O_WRONLY | O_CREAT, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    setpgid(0, 0);
    alarm(secondsPerTest);

    Storage::setDirectory(job.folder + "/storage");
    Files::makeDirectory(Storage::directory());
    // Its temporary files, and those of the programs it starts, go in its own folder, which goes when it ends: a name
    // of its own in the shared one, removed as the test ends, could be another program's file.
    const String temporary = job.folder + "/temporary";
    Files::makeDirectory(temporary);
    setenv("TMPDIR", temporary.c_str(), 1);
    setenv("TEST_TMPDIR", temporary.c_str(), 1);
    Log::record();
    if (std::getenv("VELQUIN_LOG")) Log::setPrintedLevel(LogLevel::Info);
    GTEST_FLAG_SET(filter, job.test);
    testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    unit.listeners().Append(new FaultCheck);

    const int status = RUN_ALL_TESTS();
    std::fflush(nullptr);
    _exit(status == 0 && unit.skipped_test_count() > 0 ? skippedStatus : status);
}

class Runner {
public:
    explicit Runner(int jobs) : jobs_(jobs) {}

    bool run(const List<String>& tests) {
        printsAll_ = tests.size() == 1 || std::getenv("VELQUIN_LOG");
        for (const String& test : tests) {
            if (static_cast<int>(running_.size()) >= jobs_) collectOne();
            start(test);
        }
        while (!running_.empty()) collectOne();
        for (const String& test : failed_) std::printf("FAILED %s\n", test.c_str());
        std::printf("%d passed, %d failed, %d skipped\n", passed_, failed_.size(), skipped_);
        return failed_.empty();
    }

private:
    void start(const String& test) {
        Job job{test, std::filesystem::temp_directory_path() / "velquin-test-XXXXXX", Clock::now()};
        if (!mkdtemp(job.folder.data())) fail("cannot make a folder for " + test);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) fail("cannot start a process for " + test);
        if (child == 0) runInThisProcess(job);
        running_.emplace(child, job);
    }

    void collectOne() {
        int status = 0;
        const auto ended = running_.extract(wait(&status));
        if (!ended) return;
        kill(-ended.key(), SIGKILL);  // any server that it left behind
        const Job& job = ended.mapped();
        const bool isSkipped = WIFEXITED(status) && WEXITSTATUS(status) == skippedStatus;
        const bool isFailed = status != 0 && !isSkipped;
        if (isFailed) failed_.add(job.test);
        passed_ += status == 0;
        skipped_ += isSkipped;

        if (isFailed || printsAll_) std::fputs(Files::tryReadText(job.folder + "/output").value_or("").c_str(), stdout);
        if (WIFSIGNALED(status)) std::printf("ended by a signal: %s\n", strsignal(WTERMSIG(status)));
        std::printf("%-4s %6.2f s  %s\n",
                    isFailed    ? "FAIL"
                    : isSkipped ? "skip"
                                : "ok",
                    std::chrono::duration<double>(Clock::now() - job.start).count(), job.test.c_str());
        std::error_code ignored;
        std::filesystem::remove_all(job.folder, ignored);
    }

    int jobs_;
    bool printsAll_ = false;
    std::map<pid_t, Job> running_;
    List<String> failed_;
    int passed_ = 0;
    int skipped_ = 0;
};

}  // namespace
}  // namespace vq

int main(int count, char** arguments) {
    testing::InitGoogleTest(&count, arguments);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    int jobs = static_cast<int>(std::thread::hardware_concurrency());
    for (int index = 1; index < count; ++index) {
        if (std::sscanf(arguments[index], "--jobs=%d", &jobs) == 1) continue;
        std::fprintf(stderr, "velquin-tests: unknown option %s\n", arguments[index]);
        return 2;
    }
    return vq::Runner(std::max(jobs, 1)).run(vq::chosenTests()) ? 0 : 1;
}
