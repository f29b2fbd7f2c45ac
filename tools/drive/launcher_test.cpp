/*
 * Launches a fixture lesson through the driver and checks its title, code, installed package and
 * marker caption, then the way back to the catalogue.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/xr/marker_library.h"
#include "tools/drive/driver.h"

namespace vq {
namespace {

TEST(Launcher, InstallsAndStartsALessonThatCanReturnToTheCatalogue) {
    Driver driver;
    EXPECT_THROW(driver.launch("e000000000"), std::runtime_error);
    driver.launchFixture("tools/drive/fixtures/launch_sample");
    EXPECT_EQ(driver.text("Title"), "시작과 끝");
    EXPECT_EQ(RunningLesson::code(), "launch_sample");
    EXPECT_TRUE(Package::isWhole(Storage::path("AssetData/launch_sample")));
    EXPECT_EQ(MarkerLibrary::find(RunningLesson::code(), "Scale").caption, "저울");

    // The marker node was kept across scenes at launch, so it must outlast this load, while the
    // lesson's code must not.
    Scenes::load("Main");
    driver.untilScene("Main");
    EXPECT_EQ(RunningLesson::code(), "");
    EXPECT_TRUE(findNode("CKessaPlay/OnKessaPlay"));
}

}  // namespace
}  // namespace vq
