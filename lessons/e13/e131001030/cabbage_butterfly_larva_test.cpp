#include <gtest/gtest.h>

#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"

namespace vq {

TEST(E131001030, PlaysFromTheEggToTheMovie) {
    Driver driver;
    driver.launch("e131001030");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("CabbageLarva");
    driver.until("TapHint");
    driver.tapAt(Vec2(20, 300));
    EXPECT_FALSE(driver.isVisible("EggCaption"));
    driver.tap("Plant");
    driver.until("Btn_Hatch");
    driver.tap("Btn_Hatch");

    driver.until("Hatchling");
    driver.tap("Btn_Pause");
    driver.wait(60);
    EXPECT_FALSE(driver.isVisible("Btn_Moult"));
    const float scale = Canvas::of(*driver.find("Handle"))->scaleFactor();  // screen pixels to a unit of the bar
    driver.stroke("Handle", {Vec2(300 * scale, 0)});                        // also ends the pause
    driver.until("Btn_Moult", 10);
    EXPECT_TRUE(driver.isVisible("PopUp"));
    driver.tap("Btn_Moult");
    driver.until("Btn_Growth");
    driver.tap("Btn_Growth");

    driver.until("Stage_1");
    for (const char* stage : {"Btn_Stage_4", "Btn_Stage_2", "Btn_Stage_3"}) {
        EXPECT_FALSE(driver.isVisible("마치기"));
        driver.tap(stage);
    }
    EXPECT_TRUE(driver.isVisible("마치기"));
    EXPECT_TRUE(driver.isVisible("몸길이 12~16 mm"));
    driver.tap("Btn_Grow");
    EXPECT_FALSE(driver.isVisible("Stage_3"));
    driver.until("MovieButton");
    EXPECT_TRUE(driver.isVisible("Stage_3"));

    driver.tap("Btn_Phase_1");  // a second visit needs no tap
    driver.until("Opening1", 1);
    driver.tap("Btn_Phase_4");
    driver.until("Stage_1");
    for (const char* button : {"Btn_Stage_2", "Btn_Stage_3", "Btn_Stage_4", "Btn_Grow"}) driver.tap(button);
    driver.until("MovieButton");
    driver.tap("MovieButton");
    driver.wait(7);
    EXPECT_FALSE(driver.isVisible("마치기"));
    driver.until("마치기", 3);
    driver.tap("마치기");
    driver.untilQuit();
}

// The hint to press the four stages goes once all four are seen, and comes again with the stages on a later visit: it
// stayed up beside the buttons that come with the last stage.
TEST(E131001030, TheHintToPressEveryStageGoesOnceAllAreSeen) {
    const String hint = "네 단계를 모두 눌러 보세요.";
    Driver driver;
    driver.launch("e131001030");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("CabbageLarva");
    driver.until("TapHint");
    driver.tap("Btn_Phase_4");
    driver.until("Stage_1");
    for (const char* stage : {"Btn_Stage_2", "Btn_Stage_3"}) {
        driver.tap(stage);
        EXPECT_TRUE(driver.isVisible(hint)) << "after " << stage;
    }
    driver.tap("Btn_Stage_4");
    driver.until("Btn_Grow");
    EXPECT_FALSE(driver.isVisible(hint));
    driver.tap("Btn_Phase_1");
    driver.until("Opening1");
    driver.tap("Btn_Phase_4");
    driver.until(hint);
    EXPECT_TRUE(driver.isVisible("마치기")) << "who has seen every stage may end at once";
}

// The hatching and the four stages come with only what they show at first, from their first frame: the note on
// hatching and the way on wait for the timeline's end, the first stage stands alone with its words, and the egg seen
// again comes without the hint to tap the kale, where for a frame the note showed, the four larvae lay on one another
// without a word, and the hint showed and went.
TEST(E131001030, EachStepShowsOnlyItsStartFromItsFirstFrame) {
    Driver driver;
    driver.launch("e131001030");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("CabbageLarva");
    driver.until("TapHint");
    driver.tap("Btn_Phase_2");
    driver.until("Phase2_UI");
    for (const char* hidden : {"PopUp", "Btn_Moult"}) EXPECT_FALSE(driver.isVisible(hidden)) << hidden;
    driver.tap("Btn_Phase_4");
    driver.until("Phase4_UI");
    for (const char* shown : {"Stage_1", "Description_1", "Length_1"}) EXPECT_TRUE(driver.isVisible(shown)) << shown;
    for (const char* hidden : {"Stage_2", "Stage_3", "Stage_4"}) EXPECT_FALSE(driver.isVisible(hidden)) << hidden;
    driver.tap("Btn_Phase_2");  // the hatching again, after its timeline was stopped by leaving
    driver.until("Phase2_UI");
    for (const char* hidden : {"PopUp", "Btn_Moult"}) EXPECT_FALSE(driver.isVisible(hidden)) << hidden;
    driver.tap("Btn_Phase_1");  // the egg again, whose kale was tapped once: no hint to tap it
    driver.until("Phase1_UI");
    EXPECT_FALSE(driver.isVisible("TapHint"));
}

// The catalogue's previews draw the pale eggs standing on the kale's leaf, the green larva beside the skin it shed and
// the larva's head coming out of a hole in its egg, whole inside the card with their words on the tag, where a head of
// cabbage without an egg, a striped caterpillar and a speckled hen's egg without a larva stood for them.
TEST(E131001030, ItsPreviewsDrawWhatTheyName) {
    Driver driver;
    expectDrawnPreviews(driver, "e131001030", 3, {{0, ""}, {1, ""}, {2, ""}});
}

// The film of the larva eating shows it as the stages do, a green row of segments on the kale's leaf, where a
// caterpillar striped black and yellow stood for it.
TEST(E131001030, ItsFilmDrawsTheLarvaOnItsLeaf) {
    Driver driver;
    driver.launch("e131001030");
    const Shared<VideoClip> film = Assets::find<VideoClip>("LarvaMovie");
    ASSERT_TRUE(film);
    EXPECT_EQ(film->emoji, "");
    EXPECT_FALSE(film->draw.empty());
}

}  // namespace vq
