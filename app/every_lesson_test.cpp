#include "app/program_test.h"

namespace vq::program_test {

std::vector<String> packedLessons() {
    const String packages = Storage::installDirectory() + "/site/360vr/KessaAssetBundle/android/";
    const auto catalogue = Files::tryReadText(Storage::streamingDirectory() + "/educontents_info.json");
    const Value records = Json::parse(catalogue.value_or("{}"))["educontents"];
    std::vector<String> codes;
    for (const Value& record : records) {
        const String& code = record["id"].asText();
        if (Files::exists(packages + code + "/" + code)) codes.push_back(code);
    }
    return codes;
}

class EveryLesson : public testing::TestWithParam<String> {};

// In a program of its own, which starts again when the lesson quits.
TEST_P(EveryLesson, TakesRandomInputWithoutAFault) {
    const Outcome outcome = runCommand("echo monkey 1 180 | velquin-drive " + GetParam());
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(, EveryLesson, testing::ValuesIn(packedLessons()),
                         [](const auto& test) { return test.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryLesson);

}  // namespace vq::program_test
