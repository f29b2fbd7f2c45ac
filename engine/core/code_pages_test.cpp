#include "engine/core/code_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace vq {
namespace {

struct Mapping {
    uintptr_t start = 0, end = 0;
    size_t residentKb = 0;
};

/// The mapping of this process that holds `address`, as the system sees it now.
Mapping mappingOf(const void* address) {
    std::ifstream maps("/proc/self/smaps");
    Mapping found;
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        uintptr_t start = 0, end = 0;
        char dash = 0;
        if (std::istringstream range(line);
            line.find(' ') > line.find('-') && range >> std::hex >> start >> dash >> end) {
            inside = dash == '-' && start <= uintptr_t(address) && uintptr_t(address) < end;
            if (inside) found = {start, end, 0};
        } else if (inside && line.starts_with("Rss:")) {
            found.residentKb = std::stoul(line.substr(4));
        }
    }
    return found;
}

TEST(CodePages, AreLetGoAndComeBackWhenRun) {
    const void* code = reinterpret_cast<const void*>(&CodePages::release);
    Mapping program = mappingOf(code);
    ASSERT_GT(program.end, program.start);
    uint8_t sum = 0;
    for (uintptr_t page = program.start; page < program.end; page += 4096) {
        sum += *reinterpret_cast<const volatile uint8_t*>(page);
    }
    const size_t sizeKb = (program.end - program.start) / 1024;
    EXPECT_GT(mappingOf(code).residentKb, sizeKb * 9 / 10) << int(sum);

    CodePages::release();
    program = mappingOf(code);
    EXPECT_LT(program.residentKb, sizeKb / 10);
    EXPECT_GT(program.residentKb, 0u);  // the code that reads the maps ran again
}

}  // namespace
}  // namespace vq
