#pragma once

#include <iosfwd>

#include "tools/drive/driver.h"

namespace vq {

/// The driver's commands as text.
class Console {
public:
    Console(Driver& driver, std::ostream& output) : driver(driver), output(output) {}

    /// Carries out one line; throws if it is no command or fails. Blank lines and those starting with # do nothing.
    void run(const String& line);
    /// Each command with its arguments, a line each.
    static String help();

    Driver& driver;
    std::ostream& output;
    /// The command that goes on with a `monkey` which a quit or the lesson's end cut short; else empty.
    String unfinished;
};

}  // namespace vq
