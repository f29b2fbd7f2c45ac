/*
 * Pins down the results of the text, formatting and date functions with literal inputs, malformed
 * and out-of-range ones included. The date test also moves the shared game clock, so it sets the
 * simulated moment before it advances a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"

namespace vq {
namespace {

TEST(Texts, AreCountedAndCutByCharacters) {
    const String text = "물 1방울💧";
    EXPECT_EQ(characterCount(text), 6);
    EXPECT_EQ(substring(text, 3, 2), "방울");
    EXPECT_EQ(substring(text, 6), "");
    EXPECT_EQ(indexOf(text, "울"), 4);
    EXPECT_EQ(padLeft("물", 3, '.'), "..물");
    EXPECT_EQ(fromCodePoint(codePoints(text).back()) + fromCodePoint(U'물'), "💧물");
    // Character 5 is the last of the six, so a range of two runs past the end.
    EXPECT_THROW(substring(text, 5, 2), Fault);
    EXPECT_THROW(characterAt(text, -1), Fault);
    // EB announces three bytes, but "a" cannot follow, so EB and AC are replaced one by one; C0 80
    // is an overlong zero and gives two more. The literal is split because "a" would otherwise
    // extend the \xac escape.
    EXPECT_EQ(codePoints("\xeb\xac"
                         "a\xc0\x80"),
              U"\ufffd\ufffda\ufffd\ufffd");
    EXPECT_EQ(join(split(",가,,", ","), "|"), "|가||");
    for (const char* words : {"물", "3", "Ab", "ㄱ", "É"}) EXPECT_TRUE(hasLetters(words)) << words;
    for (const char* signs : {"", "💧✅", "→ ⭕", "℃"}) EXPECT_FALSE(hasLetters(signs)) << signs;
}

TEST(Texts, TitlesSortAsInADictionary) {
    List<String> titles = {"Banana", "나비", "3D 지구", "apple", "(가)", "가을"};
    titles.sort([](const String& a, const String& b) { return compareTitles(a, b) < 0; });
    // Lowercasing in the key puts "apple" before "Banana", though a capital B has the smaller
    // code.
    EXPECT_EQ(join(titles, "|"), "(가)|3D 지구|가을|나비|apple|Banana");
}

TEST(Texts, NumbersParseWhollyOrNotAtAll) {
    EXPECT_EQ(parseInt(" +12\r\n"), 12);
    EXPECT_EQ(parseFloat("-.5"), -0.5f);
    // The last one is a proper number but too large for a 32-bit int.
    for (const char* bad : {"", "1.5", "12개", "+-1", "3000000000"}) EXPECT_THROW(parseInt(bad), Fault) << bad;
}

TEST(Formats, NumbersFollowTheirPatterns) {
    // Halves are expected to round away from zero on the decimal digits: 2.675 gives 2.68 although
    // its binary value lies slightly below. A negative that rounds to zero loses its sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {2.5, "0", "3"},
        {-2.5, "F0", "-3"},
        {0.35f, "0.0", "0.4"},
        {2.675, "F2", "2.68"},
        {-0.04, "F1", "0.0"},
        {999.96, "N1", "1,000.0"},
        {7, "00", "07"},
        {0, "#,###", ""},
        {1234567, "#,###", "1,234,567"},
        {1234.5, "#,0.##", "1,234.5"},
        {5, "0,0", "05"},
        {1500, "0,0", "1,500"},
        {0.5, "#.##", ".5"},
        {-7, "D3", "-007"},
        {255, "X4", "00FF"},
        {-1, "x", "ffffffff"},
        {0.256, "0.0%", "25.6%"},
        {3, "0초", "3초"},
        {NAN, "F1", "NaN"},
    };
    for (const auto& [number, pattern, text] : cases) EXPECT_EQ(formatNumber(number, pattern), text) << pattern;
}

TEST(Formats, TextsTakeArgumentsByPlaceOrInTurn) {
    // Doubled braces stand for one. A positive width pads on the left, a negative one on the
    // right.
    EXPECT_EQ(formatText("{1:00}:{0:00} {{{2,4:F1}|{3,-2}}}", 5, 12, 1.25f, String("가")), "12:05 { 1.3|가 }");
    EXPECT_EQ(formatText("{} {} {}", 0.1f + 0.2f, true, Vec3(1, 2, 3)), "0.3 True (1.0, 2.0, 3.0)");
    EXPECT_THROW(formatText("{1}", 5), Fault);
    EXPECT_THROW(formatText("{0", 5), Fault);
}

TEST(Dates, FormatParseAndRunWithTheGameClock) {
    const DateTime moment{2024, 2, 28, 13, 5, 9, 42};
    EXPECT_EQ(moment.format("yyyy년 M월 d일 hh:mm:ss.fff"), "2024년 2월 28일 01:05:09.042");
    // 2024 is a leap year, so two days after 28 February is 1 March.
    EXPECT_EQ(moment.plusDays(2).format("yyMMddHH"), "24030113");
    EXPECT_EQ(moment.dayOfWeek(), 3);
    EXPECT_EQ(DateTime::parse("2024-2-29", "yyyy-M-d"), (DateTime{2024, 2, 29}));
    for (const char* bad : {"2023-2-29", "2024-2", "2024-2-1x"}) EXPECT_FALSE(DateTime::parse(bad, "yyyy-M-d")) << bad;

    DateTime::simulate(moment);
    // A quarter second is under the longest frame, so all of it counts: 42 ms + 250 ms = 292 ms.
    detail::Clock::beginFrame(0.25);
    EXPECT_EQ(DateTime::now().format("HH:mm:ss.fff"), "13:05:09.292");
}

}  // namespace
}  // namespace vq
