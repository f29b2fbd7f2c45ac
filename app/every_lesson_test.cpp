#include "app/program_test.h"
#include "common/return_rule.h"
#include "shell/catalogue/common_grid_cell.h"
#include "shell/core/string_static_extentions.h"
#include "tools/drive/driver.h"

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

// In a program of its own, which starts again when the lesson ends.
TEST_P(EveryLesson, TakesRandomInputWithoutAFault) {
    const Outcome outcome = runCommand("echo monkey 1 180 | velquin-drive " + GetParam());
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

TEST_P(EveryLesson, DownloadsFromTheCatalogueAndLeavesItWorkingTwice) {
    if (GetParam() == "c000300998") GTEST_SKIP() << "its card opens another application";
    Preferences::setText(app::StringStaticExtentions::SHOW_ALWAYS_CLOSE, "true");
    Preferences::setText(app::StringStaticExtentions::NOTICE_VIEW_NO, "true");
    Driver driver;
    driver.startApplication();
    const auto awaitCatalogue = [&] {
        driver.waitFor([] { return bool(findComponent<app::Common_GridCell>()); }, "the grid");
        driver.untilHidden("AppStartLoading");
        driver.wait(0.2f);
        if (driver.isVisible("Btn_WarningOk")) driver.tap("Btn_WarningOk");
    };
    const auto isInLesson = [] { return Scenes::activeName() != "Main"; };
    awaitCatalogue();
    const Vec2 screen = Screen::size();

    for (const unsigned seed : {1u, 2u}) {
        for (const auto& cell : findComponents<app::Common_GridCell>()) {
            if (cell->EduJsonData().id == GetParam()) driver.tap(Ref<Node>(&cell->node()));
        }
        driver.tap("actionBtn");
        driver.waitFor(isInLesson, "the lesson");
        driver.monkey(seed, 15);
        if (driver.hasQuit()) return;  // some lessons end the application, whoever launched them
        if (isInLesson() && !Scenes::isBusy()) app::leaveLesson();

        awaitCatalogue();
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_FALSE(Stereo::isActive());
        EXPECT_EQ(Screen::size(), screen);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryLesson, testing::ValuesIn(packedLessons()),
                         [](const auto& test) { return test.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryLesson);

}  // namespace vq::program_test
