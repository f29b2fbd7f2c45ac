/*
 * Checks expansion from text to text against one fixed set of variables. The expected side is
 * parsed as well, so values are compared and not their spelling. One test covers results that must
 * come without problems, the other the messages and what survives beside the faulty entries.
 */
#include "tools/pack/expansion.h"

#include <gtest/gtest.h>

namespace vq::pack {
namespace {

// Parsed places refer to this file, and its name opens the expected messages.
const SourceFile expansionFile{"text.yaml"};

// The second of the rows is one column short and `none` is null, which lets the cases reach
// missing values.
Yaml expandedText(const char* text, Problems& problems) {
    Variables variables;
    define(Yaml::parse("{n: 3, none: ~, row: {name: 달, size: 2}, rows: [[a, 1], [b]]}", &expansionFile), variables,
           problems);
    return expand(Yaml::parse(text, &expansionFile), variables, problems);
}

// Some cases guard a rule that is easy to break: with n = 3 and two rows, `rows[n][0]` fails but
// is not chosen; `5$$n` must not look up n; 1..0 must add nothing.
TEST(Expansion, ComputesRepeatsAndChooses) {
    const std::pair<const char*, const char*> cases[] = {
        {"[$(1 + n * 2), $(-n % 2), $(n:02), $(0.1 * 3), $(cos(90))]", "[7, 1, '03', 0.3, 0]"},
        {"[$row.name은 $row.size개, Btn$n.hide, $row.other, 5$$n, 무엇?]", "[달은 2개, Btn3.hide, ~, 5$n, '무엇?']"},
        {"[\"$(josa(row.name, '을')) 봐요\", \"$(josa(rows[0][0] + 'b', '으로'))\"]", "[달을 봐요, ab로]"},
        {"- $(rows[n][0] if n < len(rows) else 'none')\n- $(none or n)", "[none, 3]"},
        {"- for i in 2..n: [cell_$i]\n- for i in 1..0: [never]", "[cell_2, cell_3]"},
        {"- for name, size in rows: [[$number, $name, $size]]", "[[1, a, 1], [2, b, ~]]"},
        {"for key, value in row:\n  my_$key: $value", "{my_name: 달, my_size: 2}"},
        {"- for x:\n    in: [a, b]\n    do:\n      - for y in [$x, c]: [$x$y]", "[aa, ac, bb, bc]"},
        {"- let: {m: $(n + 1)}\n- if m == 4 and not none: [yes]\n- else: [no]\n- if 0: [a]\n- else: [b]", "[yes, b]"},
    };
    for (const auto& [text, expected] : cases) {
        // Fresh for each case, so a mistake in one is not counted against the next.
        Problems problems;
        EXPECT_TRUE(expandedText(text, problems) == Yaml::parse(expected, &expansionFile)) << text;
        EXPECT_EQ(problems.text(), "");
    }
}

// The lines are numbered from 1 and the messages come in the order of the text. Only the first `c`
// survives.
TEST(Expansion, ReportsEachMistakeAtItsLineAndKeepsTheRest) {
    Problems problems;
    const Yaml result = expandedText("a: $rowz\nb: $(n / 0)\nc: 1\nc: 2\nd: x$rows\nelse: {}\ne: $(n +)", problems);
    EXPECT_EQ(problems.text(),
              "text.yaml:1: unknown name $rowz (did you mean \"row\"?)\n"
              "text.yaml:2: division by zero in \"n / 0\"\n"
              "text.yaml:4: \"c\" is given twice; first at text.yaml:3\n"
              "text.yaml:5: $rows is a list or a map and cannot be part of a text\n"
              "text.yaml:6: else without if\n"
              "text.yaml:7: a value is missing in \"n +\"\n");
    EXPECT_TRUE(result == Yaml::parse("c: 1", &expansionFile));
}

}  // namespace
}  // namespace vq::pack
