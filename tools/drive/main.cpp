// Plays the application or one lesson without a window, by commands on standard input.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/core/core.h"
#include "engine/scene/world.h"
#include "tools/drive/console.h"

// The graphics and sound drivers keep memory for the life of the process.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace vq {
namespace {

struct Options {
    String settings;
    String storage;
    String start;  ///< a content code, a link or a fixture's folder
    bool ownsStorage = false;
    String firstCommand;
    bool checkScreen = false;
    bool checkLetters = false;
    std::vector<String> allowedFaults;
    String screen;  ///< WIDTHxHEIGHT in pixels; none: the headless default
};

/// Reads "1024x768"; a malformed size fails.
void resizeScreen(const String& size) {
    int width = 0, height = 0;
    char rest = 0;
    if (std::sscanf(size.c_str(), "%dx%d%c", &width, &height, &rest) != 2 || width <= 0 || height <= 0) {
        fail("--screen: " + size + " is not WIDTHxHEIGHT");
    }
    Screen::resize(width, height);
}

void prepare(Options& options) {
    if (options.storage.empty()) {
        String folder = std::filesystem::temp_directory_path() / "velquin-drive-XXXXXX";
        if (!mkdtemp(folder.data())) fail("cannot make a storage folder");
        options.storage = folder;
        options.ownsStorage = true;
    }
    Storage::setDirectory(std::filesystem::absolute(options.storage));
    Files::makeDirectory(Storage::directory());
    if (!options.screen.empty()) resizeScreen(options.screen);
    if (!options.settings.empty()) Settings::load(options.settings);
}

void start(Driver& driver, const String& what) {
    if (what.empty() || contains(what, ":")) {
        driver.startApplication(what);
    } else if (contains(what, "/")) {
        driver.launchFixture(what);
    } else {
        driver.launch(what);
    }
}

/// Returns the command with which to go on after a restart, if any.
String play(const Options& options) {
    Driver driver;
    driver.checksScreen =
        options.checkScreen || options.checkLetters ? Driver::ScreenChecks::Always : Driver::ScreenChecks::Never;
    driver.checksLetterSizes = options.checkLetters;
    for (const String& part : options.allowedFaults) driver.allowScreenFault(part, "allowed on the command line");
    Console console(driver, std::cout);
    start(driver, options.start);
    String line = options.firstCommand;
    do {
        try {
            console.run(line);
        } catch (const std::exception& error) {
            if (!driver.hasQuit()) throw std::runtime_error(line + ": " + error.what());
        }
    } while (!driver.hasQuit() && console.unfinished.empty() && std::getline(std::cin, line));
    if (!Application::isQuitting()) World::shutDown();
    if (Faults::count() > 0) throw std::runtime_error("there were faults, first: " + Faults::take().front());
    return console.unfinished;
}

/// In a new process image, so that nothing but the storage is left of the last run.
[[noreturn]] void restart(const Options& options, const String& command) {
    List<String> words = {"velquin-drive", "--storage", options.storage, "--first", command};
    if (options.ownsStorage) words.add("--owns-storage");
    if (options.checkScreen) words.add("--check-screen");
    if (options.checkLetters) words.add("--check-letters");
    if (!options.screen.empty()) words.addAll({"--screen", options.screen});
    for (const String& part : options.allowedFaults) words.addAll({"--allow-screen-fault", part});
    if (!options.settings.empty()) words.addAll({"--settings", options.settings});
    if (!options.start.empty()) words.add(options.start);
    std::vector<char*> arguments;
    for (String& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::fflush(nullptr);
    execv("/proc/self/exe", arguments.data());
    fail("cannot start again");
}

}  // namespace
}  // namespace vq

int main(int count, char** arguments) {
    vq::Options options;
    CLI::App program("Plays Velquin without a window, by commands on standard input.", "velquin-drive");
    program.footer("Commands:\n" + vq::Console::help());
    program.add_option("--settings", options.settings, "The settings file")->type_name("FILE");
    program.add_option("--storage", options.storage, "The pupil's files; by default a temporary folder")
        ->type_name("DIR");
    program.add_option("start", options.start, "A content code, a link or a fixture's folder; none: the catalogue");
    program.add_option("--screen", options.screen, "The screen's size in pixels; by default 1280x720")
        ->type_name("WIDTHxHEIGHT");
    program.add_flag("--check-screen", options.checkScreen,
                     "Check the screen after every step: texts and buttons inside the screen and each eye, no texts "
                     "on each other, no button or text half under a panel, no button over the edge of one. Known "
                     "faults of the lesson pass. (The letters' size is checked by the tests that ask for it.)");
    program.add_flag("--check-letters", options.checkLetters,
                     "Check the screen, and also that letters are at least 12 pixels high on the screen or in each "
                     "eye");
    program
        .add_option("--allow-screen-fault", options.allowedFaults, "A part of a screen fault's sentence to let pass")
        ->type_name("TEXT")
        ->allow_extra_args(false);  // each takes one part, so that a lesson's code after the last is no part
    program.add_option("--first", options.firstCommand)->group("");
    program.add_flag("--owns-storage", options.ownsStorage)->group("");
    CLI11_PARSE(program, count, arguments);

    std::setvbuf(stdin, nullptr, _IONBF, 0);  // the commands not yet read must outlast a restart
    int status = 0;
    try {
        vq::prepare(options);
        if (const vq::String unfinished = vq::play(options); !unfinished.empty()) vq::restart(options, unfinished);
    } catch (const std::exception& error) {
        std::cerr << "velquin-drive: " << error.what() << std::endl;
        status = 1;
    }
    std::error_code ignored;
    if (options.ownsStorage) std::filesystem::remove_all(options.storage, ignored);
    std::fflush(nullptr);
    _exit(status);  // after a failure the scene is still up, and must not be torn down in the order of statics
}
