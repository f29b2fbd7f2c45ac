#include <gtest/gtest.h>

#include "frameworks/marker_kit/card_test.h"
#include "frameworks/marker_kit/film_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"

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

// The first page, on the rights to freedom and to equality, draws a dove flying out of its open cage and two people
// standing level on the pans of a balance, its words reading on every screen, and so does the catalogue's preview of
// it, where the emoji of a statue standing in another land's harbour stood for both.
TEST(BasicRights, TheFreedomAndEqualityPageAndPreviewDrawTheirRights) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [&](Driver& driver, int, int) {
        driver.launch("m220002017");
        const Shared<Texture> picture = marker_kit::expectDrawnFactsPicture(driver, 1, "자유권과 평등권");
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->name(), "freedom_and_equality");
    });
    Driver driver;
    expectDrawnPreviews(driver, "m220002017", 3, {{1, "자유권과 평등권"}});
}

// Until the film plays, its poster draws the dove flying out of its cage and the two people level on a balance, where a
// ballot box stood for the film.
TEST(BasicRights, TheFilmsPosterDrawsTheDoveAndTheBalance) {
    Driver driver;
    driver.launch("m220002017");
    marker_kit::expectDrawnPoster(driver, "동영상", "Film", {Color::hex(0x8a6a3a), Color::hex(0xc9a44a)});
}

}  // namespace vq::app::m220002017
