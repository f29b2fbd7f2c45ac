#include <gtest/gtest.h>

#include "frameworks/marker_kit/card_test.h"
#include "tools/drive/driver.h"

namespace vq::app::m220002017 {

// Each line told under the ballot box speaks of elections, from the votes that it gathers to the right to vote, where
// its first two told of the rights to freedom and to equality, which a ballot box does not stand for; those two are
// told on the first page.
TEST(BasicRights, TheBallotBoxTellsOfElections) {
    Driver driver;
    driver.launch("m220002017");
    driver.marker("Ballot");
    driver.until("Model_Ballot");
    std::vector<String> lines;
    for (int line = 0; line < 3; ++line) {
        driver.wait(line == 0 ? 3.5f : 4);  // near the end of each line's time, its typing done
        lines.push_back(driver.text("Subtitle/Text"));
        EXPECT_TRUE(contains(lines.back(), "선거")) << lines.back();
    }
    EXPECT_TRUE(contains(lines.back(), "참정권")) << lines.back();

    driver.tap("설명");
    EXPECT_TRUE(contains(driver.text("Page_1/Text"), "자유권") && contains(driver.text("Page_1/Text"), "평등권"));
}

// Once a marker was laid and lifted, the view without a marker can still be chosen, where its button was gone for
// good and the other model could not be seen without its card.
TEST(BasicRights, TheViewWithoutAMarkerStaysAfterAMarkerWasLost) {
    Driver driver;
    marker_kit::expectFreeViewAfterAMarkerWasLost(driver, "m220002017", "Constitution", "Ballot");
}

}  // namespace vq::app::m220002017
