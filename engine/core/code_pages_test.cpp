#include "engine/core/code_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <dlfcn.h>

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
    // The program's own, and a library's that reading the maps does not run.
    for (const void* code : {reinterpret_cast<const void*>(&CodePages::release),
                             static_cast<const void*>(dlsym(RTLD_DEFAULT, "deflate"))}) {
        ASSERT_TRUE(code);
        Mapping mapping = mappingOf(code);
        ASSERT_GT(mapping.end, mapping.start);
        uint8_t sum = 0;
        for (uintptr_t page = mapping.start; page < mapping.end; page += 4096) {
            sum += *reinterpret_cast<const volatile uint8_t*>(page);
        }
        const size_t sizeKb = (mapping.end - mapping.start) / 1024;
        EXPECT_GT(mappingOf(code).residentKb, sizeKb * 9 / 10) << int(sum);

        CodePages::release();
        mapping = mappingOf(code);
        EXPECT_LT(mapping.residentKb, sizeKb / 10);
        EXPECT_GT(mappingOf(reinterpret_cast<const void*>(&CodePages::release)).residentKb, 0u);  // this ran again
    }
}

}  // namespace
}  // namespace vq
