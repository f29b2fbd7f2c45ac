/*
 * Passes the words after the program's name to `run` and exits with its status; the default
 * repository lies two folders above the installation.
 */
#include <iostream>

#include "engine/core/files.h"
#include "tools/card/card.h"

int main(int argc, char** argv) {
    return vq::card::run({argv + 1, argv + argc}, std::filesystem::path(vq::Storage::installDirectory()) / "../..",
                         std::cout, std::cerr);
}
