#include <gtest/gtest.h>

#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/ui/image.h"
#include "frameworks/marker_kit/card_test.h"
#include "lessons/m22/m220002018/exchange_popups.h"
#include "tools/drive/driver.h"
#include "tools/drive/marker_guide.h"

namespace vq::app::m220002018 {

namespace {

/// Which of the popups of that list shows, or -1.
int shownPopup(Driver& driver, const char* list, int count) {
    int shown = -1;
    for (int i = 0; i < count; ++i) {
        if (!driver.isVisible(formatText("{0}_{1}", list, i))) continue;
        EXPECT_EQ(shown, -1) << "two popups at once";
        shown = i;
    }
    return shown;
}

}  // namespace

// The catalogue's preview of the two stories shows the suitcase and the factory above words alone, where the factory
// stood in the middle of its caption.
TEST(M220002018, TheStoriesPreviewShowsTheSuitcaseAndTheFactoryOverWordsAlone) {
    Driver driver;
    driver.launch("m220002018");
    const List<Shared<Texture>> previews = Assets::folder<Texture>("Sarvo/ContImage/m220002018");
    ASSERT_EQ(previews.size(), 3);
    EXPECT_EQ(previews[2]->emoji, "🧳🏭");
    EXPECT_EQ(previews[2]->caption, "여행객과 수출 기업의 이야기");
}

// The catalogue's card and the title show the dollar exchanged for the won, as the card and the board do, where they
// showed the sign of a dollar exchanged for a yen.
TEST(M220002018, TheCardAndTheTitleShowTheDollarAndTheWon) {
    Driver driver;
    driver.launch("m220002018");
    const Shared<Texture> card = Assets::find<Texture>("Thumbnail/SO/m220002018");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->emoji, "💵⇄₩");
    driver.until("시작하기");
    ASSERT_TRUE(driver.isVisible("TitleScreen/Content/Emblem/Picture"));
    EXPECT_EQ(driver.get<Image>("TitleScreen/Content/Emblem/Picture")->sprite()->emoji, "💵⇄₩");
}

// The viewfinder that asks for the card shows the dollar and the won printed on it, where its frame stood empty.
TEST(M220002018, TheViewfinderShowsTheCardsDollarAndWon) {
    Driver driver;
    EXPECT_EQ(viewfinderPicture(driver, "m220002018"), "💵⇄₩");
}

// The choice of the rate and its hint come with the board, where they stood beside the viewfinder and a chosen story
// showed its heading and buttons with no board and no popup; once a rate is chosen, the hint stays away when the card
// is found again, not on the story's heading.
TEST(M220002018, TheChoiceOfTheRateComesWithTheBoard) {
    marker_kit::expectControlsComeWithTheContent("m220002018", "Exchange", {"환율이 오르면", "환율이 내리면", "Guide"});
    Driver driver;
    driver.launch("m220002018");
    driver.tap("시작하기");
    driver.marker("Exchange");
    driver.tap("환율이 오르면");
    driver.marker("-");
    driver.wait(1);
    driver.marker("Exchange");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Heading_Rise"));
    EXPECT_FALSE(driver.isVisible("Guide"));
}

TEST(M220002018, EachStoryShowsItsPopupsForTheirTimesAndTheRateViewsSwitch) {
    Driver driver;
    driver.launch("m220002018");
    driver.tap("시작하기");
    driver.marker("Exchange");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Traveler_Model_Rise"));

    driver.tap("환율이 오르면");
    EXPECT_TRUE(driver.isVisible("Traveler_Model_Rise"));
    EXPECT_FALSE(driver.isVisible("Traveler_Model_Reduce"));
    EXPECT_TRUE(contains(driver.text("Heading_Rise/Text"), "올랐어요"));
    // Between the traveller and the trader the dollar is exchanged for the won that the stories count in, not a yen.
    EXPECT_TRUE(driver.isVisible("Coin_Rise"));
    EXPECT_EQ(driver.get<SkinnedMeshRenderer>("Coin_Rise")->model()->emoji, "💵⇄₩");

    // The traveller's seven popups, each for its own time; the last one stays.
    driver.tap("여행객 이야기");
    const float times[] = {6, 7, 5, 6, 6, 4, 5};
    EXPECT_EQ(shownPopup(driver, "Traveler_Rise", 7), 0);
    driver.wait(0.3f);
    for (int i = 0; i < 7; ++i) {  // from 0.3 s into popup i to 0.3 s into the next
        driver.wait(times[i] - 0.6f);
        EXPECT_EQ(shownPopup(driver, "Traveler_Rise", 7), i);
        driver.wait(0.6f);
    }
    EXPECT_EQ(shownPopup(driver, "Traveler_Rise", 7), 6);
    EXPECT_TRUE(contains(driver.text("Line_Traveler_Rise_6"), "부담이 커져요"));
    driver.wait(5);
    EXPECT_EQ(shownPopup(driver, "Traveler_Rise", 7), 6);

    // The trader's story puts the traveller's away and takes 25 s to its last popup.
    driver.tap("수출 기업 이야기");
    EXPECT_EQ(shownPopup(driver, "Traveler_Rise", 7), -1);
    EXPECT_EQ(shownPopup(driver, "Trader_Rise", 4), 0);
    driver.wait(7.3f);
    EXPECT_EQ(shownPopup(driver, "Trader_Rise", 4), 1);
    driver.wait(18);
    EXPECT_EQ(shownPopup(driver, "Trader_Rise", 4), 3);
    EXPECT_EQ(shownPopup(driver, "Traveler_Rise", 7), -1);

    // A falling rate: the other view, and its own stories.
    driver.tap("환율이 내리면");
    EXPECT_FALSE(driver.isVisible("Traveler_Model_Rise"));
    EXPECT_TRUE(driver.isVisible("Traveler_Model_Reduce"));
    EXPECT_EQ(shownPopup(driver, "Trader_Rise", 4), -1);
    driver.tap("Btn_Traveler_Reduce");
    EXPECT_EQ(shownPopup(driver, "Traveler_Reduce", 7), 0);
    EXPECT_TRUE(contains(driver.text("Line_Traveler_Reduce_0"), "미국 여행"));
    driver.wait(6.3f);
    EXPECT_EQ(shownPopup(driver, "Traveler_Reduce", 7), 1);

    // Back to the rising rate midway: the falling rate's story stops and its popups go.
    driver.tap("환율이 오르면");
    driver.wait(8);
    EXPECT_EQ(shownPopup(driver, "Traveler_Reduce", 7), -1);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

}  // namespace vq::app::m220002018

namespace vq::app::m220002018 {

// A view chosen before the component's first frame is shown, and switching the component off hides it again.
TEST(M220002018, AViewChosenBeforeTheFirstFrameIsShown) {
    Driver driver;
    driver.scene("- Up: {active: false}\n- Down: {active: false}\n");
    const Ref<AnumObjectEnable_m22002018> rate = Node::create("Rate")->add<AnumObjectEnable_m22002018>();
    rate->Exchange_objects = {driver.find("Up"), driver.find("Down")};
    rate->EnableReduce();
    EXPECT_TRUE(driver.find("Down")->active());
    EXPECT_FALSE(driver.find("Up")->active());
    driver.step();
    rate->node().hide();
    EXPECT_FALSE(driver.find("Down")->active());
}

}  // namespace vq::app::m220002018
