#include "tools/drive/random_play.h"

#include <gmock/gmock.h>

#include "engine/core/screen.h"

namespace vq {
namespace {

// A random play kept for a fault plays again on the screen that it faulted on, and finds the fault again: a button
// too wide for a small tablet runs past its edges. Before, it played on the harness's 1280 × 720, where the button
// fits, whatever size had shown the fault. The harness's screen comes back after it.
TEST(RandomPlays, PlayAgainOnTheScreenOfTheirFault) {
    Driver driver;
    driver.launchFixture("tools/drive/fixtures/wide_button");
    EXPECT_NO_THROW(replayRandomPlay(driver, "wide_button", {.seed = 1, .seconds = 2}));
    try {
        replayRandomPlay(driver, "wide_button", {.seed = 1, .seconds = 2, .width = 1024, .height = 600});
        ADD_FAILURE() << "the play on the small tablet finds no fault";
    } catch (const OutOfReach& fault) {
        EXPECT_THAT(fault.what(), testing::HasSubstr("Canvas/Wide"));
    }
    EXPECT_EQ(Screen::size(), Vec2(1280, 720));
}

}  // namespace
}  // namespace vq
