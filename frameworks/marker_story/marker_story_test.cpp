/*
 * Plays marker stories through the driver as a pupil would: show a marker, read the narration
 * text, close the content, show another. The fixture class loads a lesson with two stories, Pan
 * and Candle; one further test opens a real lesson, and the last checks the panel's height rule
 * without any scene. Sound and text are checked together, because stopping a story has to silence
 * the source, hide the panel and clear the text.
 */
#include <gtest/gtest.h>

#include "frameworks/marker_story/marker_story.h"
#include "frameworks/marker_story/marker_tracking_manager.h"
#include "tools/drive/driver.h"

namespace vq::app {
namespace {

class MarkerStories : public testing::Test {
protected:
    // Every test of this class starts with the lesson loaded, its quit button up and two seconds
    // gone, before any marker is shown.
    void SetUp() override {
        driver.launchFixture("frameworks/marker_story/fixtures/two_stories");
        driver.until("Btn_Quit");
        driver.wait(2);
    }

    bool speaking(const String& story) { return driver.get<AudioSource>(story)->isPlaying(); }
    String narration() { return driver.get<Text>("StoryNarrationText")->text(); }

    Driver driver;
};

TEST_F(MarkerStories, EachMarkerPlaysItsOwnStoryAndClosingStopsThemAll) {
    driver.marker("Pan");
    driver.until("StoryNarrationText");
    EXPECT_EQ(narration(), "프라이팬을 살펴봅시다.");
    EXPECT_TRUE(speaking("PanStory"));
    // The text changes when the second clip starts, so this proves the first clip was waited for
    // and the list went on.
    driver.waitFor([&] { return narration() == "불에 가까운 곳부터 뜨거워집니다."; }, "the second clip");
    // Nobody closes the content here: the story hides its panel by itself after the last clip, for
    // which 30 s are allowed.
    driver.untilHidden("StoryNarration", 30);
    EXPECT_FALSE(speaking("PanStory"));

    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    driver.marker("Candle");
    driver.until("StoryNarrationText");
    EXPECT_EQ(narration(), "양초에 불을 붙여 봅시다.");
    EXPECT_TRUE(speaking("CandleStory"));
    // Pan must stay silent while Candle plays, as opening one marker stops the stories of the
    // others.
    EXPECT_FALSE(speaking("PanStory"));

    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    EXPECT_FALSE(speaking("CandleStory"));
    EXPECT_FALSE(driver.isVisible("StoryNarration"));
    // Hiding the panel is not enough; the old text must be gone too, or it could show when the
    // next story opens.
    EXPECT_EQ(narration(), "");
}

TEST_F(MarkerStories, TheSameMarkerAgainStartsItsStoryFromTheFirstClip) {
    driver.marker("Pan");
    // Closes during the second clip, so a story that resumed where it was stopped would show the
    // second text below and fail.
    driver.waitFor([&] { return narration() == "불에 가까운 곳부터 뜨거워집니다."; }, "the second clip");
    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    driver.marker("Pan");
    driver.until("StoryNarrationText");
    EXPECT_EQ(narration(), "프라이팬을 살펴봅시다.");
}

TEST_F(MarkerStories, AMarkerWithoutAStoryAndATextMissingForAClipAreSkipped) {
    const auto manager = driver.get<MarkerTrackingManager>();
    // Leaves two markers with one story. The manager meets index 1 without an entry on every open
    // and close, and has to pass over it and still serve Pan.
    manager->StoryList.removeAt(1);
    auto pan = driver.get<MarkerStory>("PanStory");
    // Leaves the second clip without a text; it still plays, over an empty string.
    pan->narrationText.removeAt(1);
    driver.marker("Pan");
    driver.waitFor([&] { return !speaking("PanStory") && narration() == ""; }, "the end of the story", 30);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("StoryNarration"));
    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    EXPECT_FALSE(speaking("PanStory"));
}

// The control at the top left of a story's content leaves it for the prompt to find a marker, and shows the sign of
// closing, where it showed the sign of starting again; the way out of the lesson at the top right shows a door.
TEST(MarkerStoryLesson, TheControlThatClosesTheContentShowsTheSignOfClosing) {
    Driver driver;
    driver.launch("e152002009");
    driver.until("Btn_Quit");
    driver.wait(1);
    driver.marker("Hansan");
    driver.until("Btn_CloseContent");
    EXPECT_EQ(driver.get<Image>("Btn_CloseContent/Icon")->sprite()->name(), "icon_close");
    // It showed the same cross as the content's close, and a pupil could not tell which ended the lesson.
    ASSERT_TRUE(driver.isVisible("Btn_Quit/Icon"));
    EXPECT_EQ(driver.get<Image>("Btn_Quit/Icon")->sprite()->name(), "icon_door");
    // The ship's button belongs to the content, and its narration is started by the tap, not by
    // the marker.
    driver.until("Btn_Ship");
    driver.tap("Btn_Ship");
    driver.until("StoryNarrationText");
    const Ref<AudioSource> story = driver.get<AudioSource>("Story");
    ASSERT_TRUE(story->isPlaying()) << "the ship's narration";

    // Closes while the ship's narration still speaks, so the checks below cover an interrupted
    // clip and not one that had ended.
    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.untilHidden("Btn_CloseContent", 2);
    EXPECT_FALSE(driver.isVisible("ArObject_Hansan/Content"));
    EXPECT_TRUE(driver.isVisible("MarkerGuide"));
    EXPECT_FALSE(story->isPlaying());
    EXPECT_FALSE(driver.isVisible("StoryNarration"));
    driver.marker("Hansan");
    driver.until("Btn_CloseContent");
    EXPECT_TRUE(driver.isVisible("Btn_Ship")) << "the content opens again from its beginning";
}

TEST(NarrationPanel, BandsFollowThePreferredHeight) {
    // The height rule needs just the list of bands, so the panels are built bare, without node or
    // scene.
    ContentUIPanel marker;
    marker.bands = {130, 180, 230};
    ContentUIPanel stereo;
    // A limit belongs to the taller band: 49 gives 130 but 50 gives 180. Beyond the last limit the
    // height stays put, so 400 still gives 230. `stereo` keeps the default bands, which go on to
    // 280 from 150.
    const std::tuple<const ContentUIPanel*, float, float> cases[] = {
        {&marker, 0, 130},   {&marker, 49, 130},  {&marker, 50, 180},  {&marker, 100, 230},
        {&marker, 400, 230}, {&stereo, 149, 230}, {&stereo, 150, 280}, {&stereo, 900, 280},
    };
    for (const auto& [panel, preferred, height] : cases) EXPECT_EQ(panel->heightFor(preferred), height) << preferred;
}

}  // namespace
}  // namespace vq::app
