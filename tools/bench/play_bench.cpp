/*
 * Holds two benchmarks that drive lessons. One plays each lesson at random in a process of its own
 * and sets the median speed against the wanted one. The other launches lessons again and again
 * from the catalogue within one process and compares the resident memory early on with that at the
 * end. Both work in a scratch folder, which they delete when they are done.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/return_rule.h"
#include "engine/engine.h"
#include "engine/media/video_stream.h"
#include "engine/net/transfer.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "shell/catalogue/common_main_controller.h"
#include "shell/core/string_static_extentions.h"
#include "tools/bench/bench.h"
#include "tools/drive/driver.h"

namespace vq {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float playedSeconds = 60;
constexpr double wantedSpeed = 200;  ///< simulated seconds in a real one
constexpr int launches = 100;
// The memory is first read after ten launches, so that what is loaded once and then kept does not
// count as growth.
constexpr int launchesFirstRead = 10;

/// The catalogue's lessons that are packed, in its order.
List<String> packedLessons() {
    const String packages = Storage::installDirectory() + "/site/360vr/KessaAssetBundle/android/";
    // A missing catalogue is read as an empty object and so names no lesson.
    const auto catalogue = Files::tryReadText(Storage::streamingDirectory() + "/educontents_info.json");
    const Value records = Json::parse(catalogue.value_or("{}"))["educontents"];
    List<String> codes;
    for (const Value& record : records) {
        const String& code = record["id"].asText();
        // A package is a file that bears the same name as its folder.
        if (Files::exists(packages + code + "/" + code)) codes.add(code);
    }
    return codes;
}

String makeScratch() {
    String folder = std::filesystem::temp_directory_path() / "velquin-bench-XXXXXX";
    // mkdtemp replaces the six X's within the string itself, so the name returned is that of the
    // new folder.
    if (!mkdtemp(folder.data())) fail("cannot make a scratch folder");
    return folder;
}

void useStorage(const String& folder) {
    Storage::setDirectory(folder);
    Files::makeDirectory(folder);
    Log::setPrintedLevel(LogLevel::Error);
}

// Holds plain numbers only, because it crosses a pipe as raw bytes. A text or pointer in it would
// mean nothing in the parent process.
struct Played {
    double simulated = 0;
    double wall = 0;
    int faults = 0;
    uint64_t capturesDrawn = 0, capturesKept = 0;

    // Without any time played the speed is 0, which puts a lesson that failed to start among the
    // slowest.
    double speed() const { return wall > 0 ? simulated / wall : 0; }
};

/// Random play from the lesson's start; launched again when it returns to the catalogue. Launching is not timed, nor
/// is the shutdown after a quit, which a lesson that plays on until the end pays after the timing too, nor readying the
/// graphics driver, which a pupil's window does when it opens, before any lesson, nor loading the video decoders, which
/// a pupil's process does once, at its first video, and each lesson's process here would pay inside its frames, nor
/// setting up the transfer library, which a pupil's catalogue does with its first download, before any lesson.
Played playOne(const String& code, const String& storage) {
    useStorage(storage);
    Played played;
    Driver driver;
    driver.shutsDownOnQuit = false;
    try {
        Display::prepare();
        VideoStream::readyDecoders();
        Transfer::readyLibrary();
        driver.launch(code);
        // The last half second is forgiven, so no tiny round is played for it. Each round has a
        // new seed, so a lesson launched again is played differently.
        for (unsigned seed = 1; played.simulated < playedSeconds - 0.5 && !driver.hasQuit(); ++seed) {
            if (Scenes::activeName() == "Main") {
                driver.waitFor([] { return !Scenes::isBusy(); }, "the catalogue");
                driver.launch(code);
            }
            const double start = Time::unscaledNow();
            const auto wallStart = Clock::now();
            // Asks for what is still missing: after a round of 20 seconds the next may last 40.
            driver.monkey(seed, float(playedSeconds - played.simulated));
            played.wall += std::chrono::duration<double>(Clock::now() - wallStart).count();
            played.simulated += Time::unscaledNow() - start;
            // A round in which no simulated time passed would repeat without end.
            if (Time::unscaledNow() == start) break;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", code.c_str(), error.what());
        ++played.faults;
    }
    // Comes before the faults are taken, so that those raised while shutting down are counted as
    // well.
    if (!Application::isQuitting()) World::shutDown();
    played.faults += int(Faults::take().size());
    played.capturesDrawn = Display::capturesDrawn;
    played.capturesKept = Display::capturesKept;
    return played;
}

/// In a process of its own, so that no lesson inherits another's state.
Played playInChild(const String& code, const String& storage) {
    int channel[2];
    if (pipe(channel) != 0) fail("cannot make a pipe");
    // Text still in the buffers would be copied into the child and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) fail("cannot start a process");
    if (child == 0) {
        close(channel[0]);
        const Played played = playOne(code, storage);
        // The record is far smaller than a pipe's buffer, so it goes through in one piece and the
        // parent can read it with one call.
        [[maybe_unused]] const auto written = write(channel[1], &played, sizeof played);
        std::fflush(nullptr);
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent. It does not flush either, hence the call before it.
        _exit(0);
    }
    // The parent must give up its writing end, or the read below would wait for ever on a child
    // that died without writing.
    close(channel[1]);
    // Starts with one fault, which stands if the child sends nothing. A complete result overwrites
    // it.
    Played played{.faults = 1};
    const bool isRead = read(channel[0], &played, sizeof played) == sizeof played;
    close(channel[0]);
    int status = 0;
    // Collects the ended child, so that none is left behind as the lessons go by.
    waitpid(child, &status, 0);
    if (!isRead) std::fprintf(stderr, "%s: its process ended without a result (status %d)\n", code.c_str(), status);
    return played;
}

void benchPlay(const List<String>& arguments) {
    const List<String> codes = arguments.empty() ? packedLessons() : arguments;
    if (codes.empty()) fail("no lesson is packed");
    const String scratch = makeScratch();
    List<std::pair<double, String>> speeds;
    int faults = 0;
    for (const String& code : codes) {
        const Played played = playInChild(code, Paths::join(scratch, code));
        std::printf("%s: %.0f times real time, %.1f s played in %.2f s, captures drawn %llu and kept %llu%s\n",
                    code.c_str(), played.speed(), played.simulated, played.wall,
                    static_cast<unsigned long long>(played.capturesDrawn),
                    static_cast<unsigned long long>(played.capturesKept), played.faults ? ", with faults" : "");
        // Shows each lesson's line as soon as it is played, even when the output goes to a file.
        std::fflush(stdout);
        speeds.add({played.speed(), code});
        faults += played.faults;
    }
    std::filesystem::remove_all(scratch);
    // Pairs are ordered by speed first, so the slowest lesson leads. Of four lessons the third
    // counts as the median.
    speeds.sort();
    const auto& [median, medianCode] = speeds[speeds.size() / 2];
    std::printf("slowest: %s, %.0f times real time\nmedian: %s, %.0f times real time\n", speeds[0].second.c_str(),
                speeds[0].first, medianCode.c_str(), median);
    if (faults > 0) std::printf("%d faults or failures, which the tests should show\n", faults);
    // Speeds are turned into milliseconds for each simulated second. A median of 400 gives 2.5 ms
    // against 5 ms and a ratio of 0.50; below 1 is faster than wanted.
    Benchmark::report("a second of the median lesson", 1000 / median, "a 200th of a real second", 1000 / wantedSpeed);
}

const Benchmark play("play", benchPlay, "[CODE…]");

// Reads the memory held at this moment, not the peak, so it can fall again. The number starts
// after the six characters of the label; without such a line the result is 0.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
    }
    return 0;
}

/// Launches each lesson in turn from the catalogue, by its card, plays it a little and goes back.
void benchLaunches(const List<String>& arguments) {
    const List<String> codes = arguments.empty() ? List<String>{"e131002001"} : arguments;
    const String scratch = makeScratch();
    useStorage(Paths::join(scratch, "storage"));
    Preferences::setText(app::StringStaticExtentions::SHOW_ALWAYS_CLOSE, "true");
    Preferences::setText(app::StringStaticExtentions::NOTICE_VIEW_NO, "true");

    Driver driver;
    driver.startApplication();
    // Used after the start and after every return, so that the next tap meets a grid that is there
    // and uncovered. The warning does not have to appear, so it is tapped away only when visible.
    const auto awaitCatalogue = [&] {
        driver.waitFor([] { return bool(findComponent<app::Common_GridCell>()) && !Scenes::isBusy(); }, "the grid");
        driver.untilHidden("AppStartSplash");  // which covers the loading panel at first
        driver.untilHidden("AppStartLoading");
        driver.wait(0.2f);
        if (driver.isVisible("Btn_WarningOk")) driver.tap("Btn_WarningOk");
    };
    const auto isInLesson = [] { return Scenes::activeName() != "Main"; };
    awaitCatalogue();
    long afterFirstRead = 0;
    const auto start = Clock::now();
    for (int launch = 1; launch <= launches; ++launch) {
        // Launches count from 1 and go round the list: of three lessons, the fourth launch takes
        // the first again.
        const String& code = codes[(launch - 1) % codes.size()];
        if (const auto cell = findComponent<app::Common_MainController>()->cellShowing(code)) {
            driver.tap(Ref<Node>(&cell->node()));
        }
        driver.tap("actionBtn");
        driver.waitFor(isInLesson, "the lesson " + code);
        driver.wait(2);
        // True during the first round only, so the scenes are not printed again on later launches.
        if (launch <= codes.size()) std::printf("%s shows its scene %s\n", code.c_str(), Scenes::activeName().c_str());
        if (driver.hasQuit()) fail(code + " ended the application");
        driver.waitFor([] { return !Scenes::isBusy(); }, "the lesson's start");
        // A lesson may have gone back to the catalogue by itself during the wait, and then there
        // is nothing to leave.
        if (isInLesson()) app::leaveLesson();
        awaitCatalogue();
        if (launch == launchesFirstRead) afterFirstRead = residentKilobytes();
        // Full rounds alone are comparable, as each lesson has then run equally often. With three
        // lessons that is after 3, 6 and so on up to 99.
        if (codes.size() > 1 && launch % codes.size() == 0) {
            std::printf("resident after %d, each lesson %d times: %.1f MB\n", launch, launch / codes.size(),
                        residentKilobytes() / 1024.0);
        }
    }
    const long afterAll = residentKilobytes();
    std::printf("%d launches and returns in %.1f s\n", launches,
                std::chrono::duration<double>(Clock::now() - start).count());
    // The last line is the growth from the tenth launch to the hundredth: 1.000 means none, and
    // 1.100 a tenth more. Both values were read back in the catalogue.
    std::printf("resident after %d: %.1f MB\nresident after %d: %.1f MB\n%.3f\n", launchesFirstRead,
                afterFirstRead / 1024.0, launches, afterAll / 1024.0, double(afterAll) / double(afterFirstRead));
    World::shutDown();
    std::filesystem::remove_all(scratch);
}

const Benchmark launchesBench("launches", benchLaunches, "[CODE…]");

}  // namespace
}  // namespace vq
