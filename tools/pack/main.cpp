/*
 * Command-line front of the packer: it reads the options, lets `Site` find and build the matching
 * lessons, then has the file of glyph pictures made. The exit code is 0 for success, 1 for a
 * failed build or an exception, and 2 for a wrong option.
 */
#include <iostream>
#include <thread>

#include "engine/core/files.h"
#include "tools/pack/made_glyphs.h"
#include "tools/pack/site.h"

namespace {

constexpr const char* usage = R"(Usage: velquin-pack [--root DIR] [--output DIR] [--jobs N] [CODE...]

Checks and packs the lessons whose content codes match (all by default; * is a wildcard), then the application's
own data. It writes site/ and data/ into the output directory.

  --root DIR     the repository; by default the one that this program was built in
  --output DIR   by default the directory above this program's
  --jobs N       lessons packed at a time; by default one for each core
)";

}  // namespace

int main(int argc, char** argv) try {
    namespace fs = std::filesystem;
    fs::path output = vq::Storage::installDirectory();
    // Formed before the options are read, so `--output` alone does not move the root.
    fs::path root = output / "../..";
    int jobs = int(std::thread::hardware_concurrency());
    std::vector<std::string> patterns;
    for (int index = 1; index < argc; ++index) {
        const std::string word = argv[index];
        // An option that comes last, without its value, falls through to the usage text and exit
        // code 2.
        const bool hasValue = index + 1 < argc;
        if (word == "--root" && hasValue) {
            root = argv[++index];
        } else if (word == "--output" && hasValue) {
            output = argv[++index];
        } else if (word == "--jobs" && hasValue) {
            jobs = std::atoi(argv[++index]);
        } else if (word.starts_with('-')) {
            (word == "--help" ? std::cout : std::cerr) << usage;
            return word == "--help" ? 0 : 2;
        } else {
            patterns.push_back(word);
        }
    }
    if (patterns.empty()) patterns = {"*"};

    // `canonical` fails on a path that does not exist, so the output directory is made first.
    fs::create_directories(output);
    vq::pack::Site site(fs::canonical(root), fs::canonical(output));
    if (!site.build(site.findLessons(patterns), jobs, std::cout, std::cerr)) return 1;
    // Launches take the default family's common glyphs from here rather than making them again.
    if (!vq::pack::writeMadeGlyphs(output / "data/glyphs")) std::cerr << "velquin-pack: cannot write data/glyphs\n";
    // Still a success if the glyphs could not be written, as the lessons are complete without
    // them.
    return 0;
} catch (const std::exception& error) {
    std::cerr << "velquin-pack: " << error.what() << "\n";
    return 1;
}
