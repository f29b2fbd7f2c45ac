#pragma once

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/core.h"

namespace vq::program_test {

struct Outcome {
    int status = -1;
    String output;  // both streams
};

/// Runs a shell command with the built programs on its path, and with this test's own folders as the user's.
inline Outcome runCommand(const String& command) {
    const String script =
        formatText("PATH='{0}/bin':$PATH; export XDG_CONFIG_HOME='{1}' XDG_DATA_HOME='{1}'; cd '{1}'; ({2}) 2>&1",
                   Storage::installDirectory(), Storage::directory(), command);
    Outcome outcome;
    FILE* pipe = popen(script.c_str(), "r");
    if (!pipe) return outcome;
    for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(letter);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    return outcome;
}

}  // namespace vq::program_test
