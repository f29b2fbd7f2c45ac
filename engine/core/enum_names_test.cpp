/*
 * Checks name lookup in both directions on a small enumeration, from loose spellings to values and
 * from a value back to its name.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"

namespace vq {
namespace {

// Bottom_Right holds an underscore itself, so the marks must be dropped from the declared name as
// well as from the text.
enum class Corner { TopLeft, MiddleCenter, Bottom_Right };

TEST(EnumNames, FoundExactlyOrIgnoringCaseHyphensAndUnderscores) {
    const std::pair<const char*, std::optional<Corner>> cases[] = {
        {"TopLeft", Corner::TopLeft},
        {"top-left", Corner::TopLeft},
        {"TOP_LEFT", Corner::TopLeft},
        {"-t_o-p-left_", Corner::TopLeft},
        {"middle center", std::nullopt},
        {"bottomright", Corner::Bottom_Right},
        {"Bottom_Right", Corner::Bottom_Right},
        {"top", std::nullopt},
        {"topleftx", std::nullopt},
        {"", std::nullopt},
        {"-_", std::nullopt},
    };
    for (const auto& [name, wanted] : cases) EXPECT_EQ(parseEnum<Corner>(name), wanted) << name;
    EXPECT_EQ(enumName(Corner::MiddleCenter), "MiddleCenter");
}

}  // namespace
}  // namespace vq
