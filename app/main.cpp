/*
 * Turns the command line into one run of the application. Option values land in one Options
 * object, which the run applies in a fixed order: log level, settings, storage folder, random
 * seed, then the window and its first scene. An exception from the run becomes a message on stderr
 * and exit status 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "engine/core/core.h"
#include "engine/device/device.h"
#include "engine/device/window.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace vq {
namespace {

struct Options {
    String settings;
    String storage;
    String link;
    bool isVerbose = false;
};

String settingsHelp() {
    String text = "Settings are members of one JSON object, by default in " + Settings::defaultPath() + ":\n";
    for (const Setting* setting : Settings::all())
        text += formatText("  {0,-26} {1}\n", setting->key(), setting->description());
    return text;
}

void runApplication(const Options& options) {
    if (options.isVerbose) Log::setPrintedLevel(LogLevel::Info);
    if (!options.settings.empty()) {
        Settings::load(options.settings);
    } else if (Files::exists(Settings::defaultPath())) {
        // Without --settings, the default file is read only if it exists, so a first run needs
        // none; a path given explicitly is loaded unconditionally.
        Settings::load(Settings::defaultPath());
    }
    if (!options.storage.empty()) Storage::setDirectory(options.storage);
    Files::makeDirectory(Storage::directory());
    Random::seed(std::random_device()());

    Window window("Velquin",
                  {Display::attachWindow, Display::present, Display::detachWindow, Display::noOpenGlMessage});
    // The link is handed over before the first scene is loaded and the window starts running.
    if (!options.link.empty()) DeepLink::deliver(options.link);
    Scenes::load(0);
    window.run();
    // The window is a local, so it still exists here and is destroyed only after the world has
    // shut down.
    World::shutDown();
}

}  // namespace
}  // namespace vq

int main(int count, char** arguments) {
    vq::Options options;
    CLI::App command("Science and social-studies lessons in AR, VR and 360 video.", "velquin");
    command.add_option("--settings", options.settings, "The settings file")->type_name("FILE");
    command.add_option("--storage", options.storage, "Where lessons, lists and preferences are kept")->type_name("DIR");
    command.add_flag("--verbose", options.isVerbose, "Print the whole log");
    command.add_option("LINK", options.link, "A lesson to start: velquin://?contentid=CODE");
    command.set_version_flag("--version", vq::String("Velquin ") + vq::Application::version);
    command.footer(vq::settingsHelp);
    // The macro returns from main itself on a bad argument, and also after --help or --version.
    CLI11_PARSE(command, count, arguments);

    try {
        vq::runApplication(options);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "velquin: %s\n", failure.what());
        return 1;
    }
}
