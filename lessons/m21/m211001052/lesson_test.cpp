#include <gtest/gtest.h>

#include <set>

#include "engine/render/drawn_record.h"
#include "engine/render/renderer.h"
#include "lessons/m21/m211001052/gaze.h"
#include "lessons/m21/m211001052/play.h"
#include "lessons/m21/m211001052/sound.h"
#include "shell/core/package_store.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m211001052 {
namespace {

/// Plays the lesson by gaze, on the screen or in the stereo viewer.
class M211001052 : public testing::TestWithParam<bool> {
protected:
    bool inViewer() const { return GetParam(); }

    /// Rests the eyes on the object until the gauge has filled and fired.
    void dwell(const String& name) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy() && !loading(); }, name, 60);
        driver.gaze(name);
        driver.wait(1.3f);
    }

    bool loading() {
        const Ref<Frax_SceneLoader> loader = findComponent<Frax_SceneLoader>();
        return loader && loader->node().activeInHierarchy();
    }

    /// From the title through the mode choice and the intro's flight into the play map, and its opening.
    void enterPlay(bool throughTheOpening = true) {
        // The title and the mode come before the viewer: a finger chooses.
        driver.until("Btn_Start");
        driver.tap("Btn_Start");
        driver.untilScene("m211001052_#_2.Mode", 20);
        driver.waitFor([&] { return !loading(); }, "the mode screen", 10);
        driver.tap(inViewer() ? "Btn_VR" : "Btn_Tablet");
        driver.untilScene(inViewer() ? "m211001052_#_3.VR_Intro" : "m211001052_#_3.Tablet_Intro", 20);
        EXPECT_EQ(Stereo::isActive(), inViewer());
        driver.waitFor([&] { return driver.isVisible("Guide"); }, "the intro's guide", 20);
        driver.untilScene(inViewer() ? "m211001052_#_4.VR_Play" : "m211001052_#_4.Tablet_Play", 60);
        if (!throughTheOpening) return;
        driver.waitFor([&] { return driver.find("ExperienceBtn")->activeInHierarchy(); }, "the experience button", 30);
    }

    Ref<PlayMapView> view() { return driver.get<PlayMapView>("View"); }

    /// A still gaze, wherever the last target left it, chooses nothing on the new screen.
    void holdStill() {
        const int choices = Log::count("Gaze choice: ");
        driver.wait(6);
        EXPECT_EQ(Log::count("Gaze choice: "), choices) << "a still gaze chose something";
    }

    Driver driver;
};

TEST_P(M211001052, CatchesWithTheRodByHandAndWithTheNetReadsTheBookAndSeesTheChart) {
    Log::record();
    driver.launch("m211001052");
    enterPlay();
    EXPECT_FALSE(driver.find("Book")->activeInHierarchy()) << "the opening put the book away";
    holdStill();
    driver.get<Timer>("TimerObj")->playTime = 240;  // time enough for every creature
    dwell("ExperienceBtn");
    EXPECT_TRUE(driver.find("FishingRod")->activeInHierarchy());
    holdStill();

    // Every creature once, each announced by name: fish with the rod, turtles and the frog by hand, insects with
    // the net.
    const char* const names[] = {"민무늬좀사마귀", "꽃매미",     "비단벌레",       "하늘소",     "왕풍뎅이",
                                 "미국흰불나방",   "꼬치동자개", "얼룩새코미꾸리", "흰수마자",   "모래주사",
                                 "남생이",         "배스",       "블루길",         "붉은귀거북", "황소개구리"};
    for (const int i : {8, 13, 2, 6, 7, 9, 10, 11, 12, 14, 0, 1, 3, 4, 5}) {
        SCOPED_TRACE(names[i]);
        dwell(formatText("Creature_{0}", i));
        if (i == 2) EXPECT_TRUE(driver.find("Jamjalichae")->activeInHierarchy()) << "the grass took the net";
        driver.waitFor([&] { return view()->catchCount[i] == 1; }, "the count", 10);
        // Announced with its text, which a later catch may already have replaced, and its narration.
        EXPECT_TRUE(contains(view()->illustratedBookNotifyTxt->text(), names[i]) ||
                    view()->illustratedBookNotifyTxt->text() == "터치해서 도감을 확인해보세요.");
        EXPECT_EQ(driver.get<Frax_SoundManager>("SoundManager")->Narration.ClipList.first().Index, i);
        EXPECT_FALSE(driver.find(formatText("Creature_{0}", i))->active());
        EXPECT_EQ(driver.find(formatText("Picture_{0}", i))->localScale().x, 0.08f) << "its colour picture";
    }

    dwell("Icon");
    driver.waitFor([&] { return driver.isVisible("CloseBtn"); }, "the open book", 10);
    dwell("Picture_13");
    EXPECT_TRUE(driver.isVisible("Page_13"));
    EXPECT_TRUE(driver.text("Page_13").find("외래 생물") != String::npos);
    EXPECT_FALSE(driver.isVisible("Seconds")) << "the clock steps aside for the open book";
    EXPECT_FALSE(driver.find("Announce/Text")->activeInHierarchy()) << "and so does the announcement";
    dwell("CloseBtn");
    EXPECT_FALSE(driver.find("Book")->activeInHierarchy());
    // The close button lies at the foot of the book, which the viewer brings near: the pupil looks up again.
    driver.gaze("Seconds");
    EXPECT_TRUE(driver.isVisible("Seconds")) << "the clock is back once the book is shut";
    driver.gaze("Announce/Text");
    EXPECT_TRUE(driver.isVisible("Announce/Text"));
    holdStill();

    driver.waitFor([&] { return driver.find("ResultPanel")->activeInHierarchy(); }, "the chart", 240);
    driver.wait(4.5f);
    holdStill();
    EXPECT_EQ(driver.find("Bar_8")->localScale().y, 0.1f);
    EXPECT_EQ(driver.text("Count_13"), "1");
    EXPECT_FALSE(driver.get<Collider>("Creature_9")->enabled()) << "nothing is caught under the chart";

    dwell("Btn_Again");
    driver.untilScene("m211001052_#_2.Mode", 20);
    driver.waitFor([&] { return !loading() && !Stereo::isActive(); }, "the mode screen without the split view", 10);
    driver.tap("Btn_Tablet");
    driver.untilScene("m211001052_#_3.Tablet_Intro", 20);
    driver.untilScene("m211001052_#_4.Tablet_Play", 60);
    EXPECT_EQ(driver.get<PlayMapView>("View")->catchCount[8], 0) << "a new play starts from nothing";
    dwell("Btn_Exit");
    driver.untilScene("Main", 20);
    driver.wait(0.2f);
    EXPECT_FALSE(findComponent<Frax_RaycastHit>(Inactive::Include));
    EXPECT_FALSE(findComponent<Frax_SceneControl>(Inactive::Include));
}

// The book that the opening shows stands clear of the opening's notice, and is put away again.
TEST_P(M211001052, TheOpeningsBookTakesThePlaceOfItsNotice) {
    driver.launch("m211001052");
    enterPlay(false);
    driver.waitFor([&] { return driver.find("LeftInfo")->activeInHierarchy(); }, "the open book", 10);
    EXPECT_FALSE(driver.isVisible("NotifyText"));
    driver.waitFor([&] { return driver.find("ExperienceBtn")->activeInHierarchy(); }, "the experience button", 30);
    EXPECT_FALSE(driver.find("Book")->activeInHierarchy());
    EXPECT_FALSE(driver.isVisible("NotifyText"));
}

// Every slot of the book's list lies on its page, left of the spine, and never under the cover as it shuts in the
// opening.
TEST_P(M211001052, TheBooksSlotsKeepToTheirPage) {
    driver.launch("m211001052");
    enterPlay(false);
    driver.waitFor([&] { return driver.find("LeftInfo")->activeInHierarchy(); }, "the open book", 10);
    std::set<std::string> past;
    std::set<std::string> covered;
    int looks = 0;
    while (!driver.find("ExperienceBtn")->activeInHierarchy() && looks < 300) {
        driver.wait(0.1f);
        ++looks;
        if (!driver.isVisible("LeftInfo")) continue;
        const std::optional<Rect> spine = Sight::screenArea(*driver.find("Spine"));
        const std::optional<Rect> cover =
            driver.isVisible("Cover") ? Sight::screenArea(*driver.find("Cover")) : std::nullopt;
        ASSERT_TRUE(spine);
        for (int i = 0; i < 15; ++i) {
            const std::string slot = formatText("Slot_{0}", i);
            const std::optional<Rect> area = Sight::screenArea(*driver.find(slot));
            ASSERT_TRUE(area) << slot;
            if (area->max().x > spine->center().x) past.insert(slot);
            if (cover && area->intersection(*cover).width > 0 && area->intersection(*cover).height > 0)
                covered.insert(slot);
        }
    }
    EXPECT_GT(looks, 10) << "the book was seen";
    EXPECT_EQ(testing::PrintToString(past), "{}") << "past the spine";
    EXPECT_EQ(testing::PrintToString(covered), "{}") << "under the cover";
}

/// On a 16:10 tablet the camera's view lends the world canvas its own shape while the opening book comes up; back in
/// the world the canvas takes its own again, or the guide at its foot came down onto the buttons below it.
class M211001052OnATablet : public M211001052 {
protected:
    void TearDown() override { Screen::resize(1280, 720); }
};

TEST_P(M211001052OnATablet, TheGuideStandsClearOfTheButtonsBelowTheWorldCanvas) {
    Screen::resize(1920, 1200);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m211001052");
    enterPlay(false);
    driver.waitFor([&] { return driver.isVisible("GuidePopup") && driver.isVisible("Btn_Return"); }, "the guide", 10);
    EXPECT_EQ(UiRect::of(*driver.find("WorldCanvas")).size(), Vec2(1280, 720));
    driver.waitFor([&] { return driver.find("ExperienceBtn")->activeInHierarchy(); }, "the experience button", 30);
}

// The red-eared turtle's card stands clear of the button that starts the catching and of the way back below it, on the
// screen and in each eye of the viewer, where the button lay over the top of its picture.
TEST_P(M211001052, TheTurtlesCardStandsClearOfTheButtonsBeforeIt) {
    driver.launch("m211001052");
    enterPlay();
    driver.step();
    Sight::lookAgain();
    std::map<Eye, Rect> card;
    for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Renderer>("Creature_13"))) card[shape.eye] = shape.area;
    ASSERT_EQ(card.size(), inViewer() ? 2u : 1u);
    for (const char* button : {"ExperienceBtn", "Btn_Return", "Btn_Exit"}) {
        const std::map<Eye, Rect> areas = areaInEachEye(*driver.find(button));
        ASSERT_EQ(areas.size(), card.size()) << button;
        for (const auto& [eye, area] : areas) EXPECT_FALSE(card.at(eye).overlaps(area)) << button;
    }
}

// On a small tablet the button that starts the catching came to 11 pixels from where the pupil stands.
TEST_P(M211001052, OnASmallTabletTheStartOfTheCatchingIsLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m211001052");
    enterPlay();
    driver.gaze("ExperienceBtn");
    const Ref<Text> caption = driver.get<Text>("ExperienceBtn/Text");
    ASSERT_TRUE(driver.isVisible(caption->node()));
    EXPECT_GE(letterPixels(*caption), 12);
}

// On a small tablet the mode screen's line under its title and the opening's notice over the play map came just under
// 12 pixels: the pupil reads the one before choosing, the other as the map opens.
TEST_P(M211001052, OnASmallTabletTheModeScreenAndTheOpeningsNoticeAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m211001052");
    driver.until("Btn_Start");
    driver.tap("Btn_Start");
    driver.untilScene("m211001052_#_2.Mode", 20);
    driver.waitFor([&] { return !loading(); }, "the mode screen", 10);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("ModeScreen/Column/Text")), 12);
    driver.tap(inViewer() ? "Btn_VR" : "Btn_Tablet");
    driver.untilScene(inViewer() ? "m211001052_#_4.VR_Play" : "m211001052_#_4.Tablet_Play", 80);
    const Ref<Text> notice = driver.get<Text>("WorldCanvas/NotifyText");
    driver.waitFor([&] { return !loading() && driver.isVisible(notice->node()); }, "the notice", 10);
    EXPECT_GE(letterPixels(*notice), 12);
    EXPECT_EQ(notice->layout().lines().size(), 1u) << "in one line";
}

// On a small tablet the buttons under the play map, back to the start and out, came to 11 pixels as the pupil turned
// to them: they read there now.
TEST_P(M211001052, OnASmallTabletTheButtonsUnderTheMapAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m211001052");
    enterPlay();
    for (const char* button : {"DownBtn/Btn_Return", "DownBtn/Btn_Exit"}) {
        driver.gaze(button);  // before the dwell could choose it
        const Ref<Text> caption = driver.get<Text>(String(button) + "/Text");
        ASSERT_TRUE(driver.isVisible(caption->node())) << button;
        EXPECT_GE(letterPixels(*caption), 12) << button;
    }
}

// Random play in the viewer of a small tablet found them 11 pixels high with the eyes on the map above them.
TEST(M211001052RandomPlay, OnASmallTabletTheButtonsUnderTheMapRead) {
    const ScreenSize screen(1024, 600);
    replayRandomPlay("m211001052", {.seed = 130, .seconds = 200, .letters = true});
}

// Random play in the viewer of a 4:3 tablet found the map's sign over the intro's flight, as the flight began, and then
// the opening's guide above the book under 12 pixels high in an eye.
TEST(M211001052RandomPlay, OnA4To3TabletTheIntrosMapSignAndTheOpeningsGuideRead) {
    const ScreenSize screen(1024, 768);
    replayRandomPlay("m211001052", {.seed = 33, .seconds = 90, .letters = true});
}

// Random play on the screen of a small tablet found the map's sign 11 pixels high as the intro's flight began.
TEST(M211001052RandomPlay, OnASmallTabletTheIntrosMapSignReads) {
    const ScreenSize screen(1024, 600);
    replayRandomPlay("m211001052", {.seed = 1, .seconds = 40, .letters = true});
}

// Random touches on the mode screen of a small tablet found its line under the title under 12 pixels high.
TEST(M211001052RandomPlay, OnASmallTabletTheModeScreenReads) {
    const ScreenSize screen(1024, 600);
    replayRandomPlay("m211001052", {.seed = 132, .seconds = 3, .letters = true});
}

// On a small tablet the opening's guide stood 8 to 11 pixels high at the foot of the world canvas, where the opening
// book then grew over it: it reads above the book, from the first moment to the open book.
TEST_P(M211001052, OnASmallTabletTheOpeningsGuideReadsAboveTheBook) {
    const ScreenSize screen(1024, 600);
    driver.launch("m211001052");
    enterPlay(false);
    const Ref<Text> guide = driver.get<Text>("GuidePopup/Text");
    driver.waitFor([&] { return driver.isVisible(guide->node()); }, "the guide", 10);
    EXPECT_GE(letterPixels(*guide), 12);
    driver.waitFor([&] { return driver.isVisible("LeftInfo"); }, "the open book", 10);
    EXPECT_TRUE(driver.isVisible(guide->node())) << "under the open book";
    EXPECT_GE(letterPixels(*guide), 12);
}

// On a small tablet the names under the book's fifteen places stood 4 to 11 pixels high, and its title, legend and
// close button under 12 in the viewer: the book's pages come nearer the eyes there, and the name of the place that
// the view rests on reads in one line under the list.
TEST_P(M211001052, OnASmallTabletTheBookNamesThePlaceLookedAtLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.launch("m211001052");
    enterPlay();
    dwell("ExperienceBtn");
    dwell("Icon");
    driver.waitFor([&] { return driver.isVisible("CloseBtn") && driver.isVisible("LeftInfo"); }, "the open book", 10);
    const Ref<Text> caption = driver.get<Text>("LeftInfo/SlotCaption");
    for (const auto& [slot, name] :
         {std::pair{"Slot_0", "민무늬좀사마귀"}, {"Slot_7", "얼룩새코미꾸리"}, {"Slot_13", "붉은귀거북"}}) {
        SCOPED_TRACE(slot);
        driver.gaze(slot);
        driver.wait(0.2f);
        EXPECT_EQ(caption->text(), name);
        ASSERT_TRUE(driver.isVisible(caption->node()));
        EXPECT_GE(letterPixels(*caption), 12);
    }
    for (const char* const text : {"LeftInfo/Title", "LeftInfo/Legend", "Slot_4/Unknown", "CloseBtn/Text"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(driver.isVisible(text));
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12);
    }
}

// On a small tablet a page of the book told whether its creature is native or foreign in letters of 11 pixels in each
// eye of the viewer: it reads there now.
TEST_P(M211001052, OnASmallTabletTheBooksPagesTellTheKindLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.launch("m211001052");
    enterPlay();
    dwell("ExperienceBtn");
    dwell("Creature_13");
    driver.waitFor([&] { return view()->catchCount[13] == 1; }, "the catch", 10);
    dwell("Icon");
    driver.waitFor([&] { return driver.isVisible("CloseBtn"); }, "the open book", 10);
    dwell("Picture_13");
    const Ref<Text> kind = driver.get<Text>("Page_13/Kind/Text");
    driver.gaze(kind->node());
    driver.wait(0.2f);
    ASSERT_TRUE(driver.isVisible(kind->node()));
    EXPECT_EQ(kind->text(), "외래 생물");
    EXPECT_GE(letterPixels(*kind), ScreenCheck::smallestLetters);
}

// On a small tablet a page's words on its creature stood 11 pixels high in each eye of the viewer, shrunk to fit
// under a large picture: they read there now, in up to three lines.
TEST_P(M211001052, OnASmallTabletTheBooksPagesDescribeTheirCreaturesLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.launch("m211001052");
    enterPlay();
    dwell("ExperienceBtn");
    for (const int creature : {13, 1}) {  // the longest words
        dwell(formatText("Creature_{0}", creature));
        driver.waitFor([&] { return view()->catchCount[creature] == 1; }, "the catch", 10);
    }
    dwell("Icon");
    driver.waitFor([&] { return driver.isVisible("CloseBtn"); }, "the open book", 10);
    for (const int creature : {13, 1}) {
        dwell(formatText("Picture_{0}", creature));
        const Ref<Text> about = driver.get<Text>(formatText("Page_{0}/About", creature));
        for (const char* at : {"Kind/Text", "About"}) {
            driver.gaze(driver.find(formatText("Page_{0}/{1}", creature, at)));
            driver.wait(0.2f);
            ASSERT_TRUE(driver.isVisible(about->node()));
            EXPECT_GE(letterPixels(*about), ScreenCheck::smallestLetters) << creature << ", looking at " << at;
        }
    }
}

/// The play map on the screen, its timed play begun, for the parts that a test reaches directly.
class M211001052Play : public M211001052 {
protected:
    void SetUp() override {
        driver.launch("m211001052");
        enterPlay();
        map = driver.get<PlayMap>("PlayMap");
    }
    Ref<PlayMap> map;
};

TEST_P(M211001052Play, ACatchThatEndsAfterTheTimeDrawsItsBarAgainAndLeavesNothingCatchable) {
    dwell("ExperienceBtn");
    map->CTimer->playTime = 1;
    dwell("Creature_11");  // a bass: counted 7.5 s after the catch, well after the chart
    driver.waitFor([&] { return driver.find("ResultPanel")->activeInHierarchy(); }, "the chart", 5);
    driver.wait(8);
    EXPECT_EQ(view()->catchCount[11], 1);
    if (GetParam()) driver.gaze("Count_11");  // the chart lies beside the view in the viewer
    EXPECT_EQ(driver.text("Count_11"), "1");
    EXPECT_FALSE(driver.get<Collider>("Creature_9")->enabled());
}

// On a small tablet the way to play again at the chart's corner stood 10 and 11 pixels high in each eye of the viewer
// once the chart stood in the world, as the pupil read the counts or looked at it to choose it: it reads there now.
TEST_P(M211001052Play, OnASmallTabletTheWayToPlayAgainReadsBesideTheChart) {
    const ScreenSize screen(1024, 600);
    dwell("ExperienceBtn");
    map->CTimer->playTime = 1;
    driver.waitFor([&] { return driver.find("ResultPanel")->activeInHierarchy(); }, "the chart", 5);
    driver.waitFor([&] { return driver.find("DownBtn")->activeInHierarchy(); }, "the chart in the world", 10);
    driver.wait(2.5f);  // the counts grow in
    const Ref<Text> again = driver.get<Text>("Btn_Again/Text");
    for (const char* at : {"ResultPanel", "Count_11", "Btn_Again"}) {
        driver.gaze(at);
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible(again->node()));
        EXPECT_GE(letterPixels(*again), ScreenCheck::smallestLetters) << "looking at " << at;
    }
}

// The time runs out with the book open: the book goes before the chart, which would show with it at the camera's
// scale, past the edges of the view; gazed at over the chart, the bench's book opens nothing (random play, seed 207,
// 600 s).
TEST_P(M211001052Play, TheChartPutsTheOpenBookAway) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    dwell("ExperienceBtn");
    map->CTimer->playTime = 6;
    dwell("Icon");
    driver.waitFor([&] { return driver.isVisible("CloseBtn"); }, "the open book", 10);
    driver.waitFor([&] { return driver.find("ResultPanel")->activeInHierarchy(); }, "the chart", 10);
    EXPECT_FALSE(driver.find("Book")->activeInHierarchy());
    if (!GetParam()) return;
    driver.gaze("Illustrated3DBook");
    driver.wait(3);
    EXPECT_FALSE(driver.find("Book")->activeInHierarchy());
}

// The last catch's announcement, which invites the pupil to the book, stayed with the chart, when the book no longer
// opens; on the camera's canvas, while the chart grew, it stood above the view, in the viewer past the tops of the eyes
// (random play, seeds 1 to 5, 600 s).
TEST_P(M211001052Play, TheChartPutsTheLastCatchsAnnouncementAway) {
    dwell("ExperienceBtn");
    dwell("Creature_8");
    driver.waitFor([&] { return view()->catchCount[8] == 1; }, "the count", 10);
    driver.waitFor([&] { return view()->illustratedBookNotifyTxt->text() == "터치해서 도감을 확인해보세요."; },
                   "the invitation to the book", 10);
    driver.checksScreen = Driver::ScreenChecks::Always;
    map->CTimer->playTime = 1;
    driver.waitFor([&] { return driver.find("ResultPanel")->activeInHierarchy(); }, "the chart", 5);
    for (int i = 0; i < 6; ++i) driver.wait(0.5f);  // checked at each step, as the chart grows and stands
    EXPECT_FALSE(driver.find("Announce/Text")->activeInHierarchy());
}

// The chart grows whole before the eyes on the camera's canvas, which at the world's near place would fill the view
// many times over, then stands in the world (random play, seed 207, 600 s).
TEST_P(M211001052Play, TheChartGrowsWholeInViewThenStandsInTheWorld) {
    dwell("ExperienceBtn");
    driver.checksScreen = Driver::ScreenChecks::Always;
    map->CTimer->playTime = 1;
    driver.waitFor([&] { return driver.find("ResultPanel")->activeInHierarchy(); }, "the chart", 5);
    EXPECT_FALSE(driver.find("DownBtn")->activeInHierarchy()) << "it would lie below the view on the camera's canvas";
    for (int i = 0; i < 6; ++i) driver.wait(0.5f);  // checked at each step
    EXPECT_TRUE(driver.isVisible("Btn_Again"));
    EXPECT_TRUE(driver.find("DownBtn")->activeInHierarchy()) << "back in the world with the chart";
}

// In the viewer of a 4:3 tablet each eye is narrower than the view is high: the chart grew past the sides of the eye
// on the camera's canvas, its last names and its button to play again cut off (random play, seed 268, 900 s).
TEST_P(M211001052, OnA4To3TabletTheChartGrowsWholeInEachEye) {
    const ScreenSize screen(1024, 768);
    driver.launch("m211001052");
    enterPlay();
    dwell("ExperienceBtn");
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.get<Timer>("TimerObj")->playTime = 1;
    driver.waitFor([&] { return driver.find("ResultPanel")->activeInHierarchy(); }, "the chart", 5);
    for (int i = 0; i < 6; ++i) driver.wait(0.5f);  // checked at each step as it grows
    EXPECT_TRUE(driver.isVisible("Btn_Again"));
    EXPECT_TRUE(driver.isVisible("Column_14/Name"));
}

// Once it stands in the world, the chart reads whole on a 4:3 tablet as the pupil looks at it, in each eye of the
// viewer as within the screen's view: in the viewer it stood wider than an eye, and the pupil had to turn to read its
// first and last columns.
TEST_P(M211001052, OnA4To3TabletTheChartInTheWorldFitsTheView) {
    const ScreenSize screen(2048, 1536);
    driver.launch("m211001052");
    enterPlay();
    dwell("ExperienceBtn");
    driver.get<Timer>("TimerObj")->playTime = 1;
    driver.waitFor([&] { return driver.find("ResultPanel")->activeInHierarchy(); }, "the chart", 5);
    driver.waitFor([&] { return driver.find("DownBtn")->activeInHierarchy(); }, "the chart in the world", 10);
    driver.gaze("ResultPanel");
    driver.wait(0.5f);
    const Ref<Node> chart = driver.find("ResultPanel");
    if (inViewer()) {
        EXPECT_EQ(outsideEachEye(*chart), List<String>{});
        return;
    }
    const std::optional<Rect> seen = Sight::screenArea(*chart);
    ASSERT_TRUE(seen);
    EXPECT_GE(seen->x, 0);
    EXPECT_LE(seen->max().x, 2048);
}

/// The chart's fifteen names and all its other texts, read where the chart stands in the world and the pupil looks at
/// it.
class M211001052Chart : public M211001052 {
protected:
    void namesRead(int width, int height) {
        const ScreenSize screen(width, height);
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("m211001052");
        enterPlay();
        dwell("ExperienceBtn");
        driver.get<Timer>("TimerObj")->playTime = 1;
        driver.waitFor([&] { return driver.find("ResultPanel")->activeInHierarchy(); }, "the chart", 5);
        driver.waitFor([&] { return driver.find("DownBtn")->activeInHierarchy(); }, "the chart in the world", 10);
        driver.wait(2.5f);                // the counts grow in
        driver.checksLetterSizes = true;  // every text of the chart, as the pupil looks at it
        driver.gaze("ResultPanel");
        driver.wait(0.5f);
        for (int column = 0; column < 15; ++column) {
            const Ref<Text> name = driver.get<Text>(formatText("Column_{0}/Name", column));
            SCOPED_TRACE(name->text());
            ASSERT_TRUE(driver.isVisible(name->node()));
            EXPECT_GE(letterPixels(*name), 12);
        }
        if (inViewer()) EXPECT_EQ(outsideEachEye(*driver.find("ResultPanel")), List<String>{});
    }
};

// At the lesson's end a caught creature's bar stands above the names under the columns, on the screen and in each eye
// of the viewer: its foot lay on the name of its creature.
TEST_P(M211001052, TheChartsBarsStandAboveTheNames) {
    driver.launch("m211001052");
    enterPlay();
    dwell("ExperienceBtn");
    dwell("Creature_8");
    driver.waitFor([&] { return view()->catchCount[8] == 1; }, "the catch", 10);
    driver.get<Timer>("TimerObj")->playTime = 1;
    driver.waitFor([&] { return driver.find("DownBtn")->activeInHierarchy(); }, "the chart in the world", 20);
    driver.waitFor([&] { return driver.find("Bar_8")->localScale().y == 0.1f; }, "the bar grown", 10);
    driver.gaze("ResultPanel");
    driver.wait(0.5f);
    Sight::lookAgain();
    const std::map<Eye, Rect> bar = areaInEachEye(*driver.find("Bar_8"));
    ASSERT_EQ(bar.size(), inViewer() ? 2u : 1u);
    for (int column = 0; column < 15; ++column) {
        const Ref<Text> name = driver.get<Text>(formatText("Column_{0}/Name", column));
        for (const auto& [eye, area] : areaInEachEye(name->node())) {
            EXPECT_FALSE(bar.at(eye).overlaps(area)) << name->text();
        }
    }
}

// At the lesson's end the chart's names under its columns came to 6 to 12 pixels, on a small tablet as on a large one,
// on the screen and in the viewer; on a small tablet its key and its counts came under 12 pixels too.
TEST_P(M211001052Chart, OnASmallTabletTheChartsNamesAreLargeEnoughToRead) { namesRead(1024, 600); }
TEST_P(M211001052Chart, OnALargeTabletTheChartsNamesAreLargeEnoughToRead) { namesRead(2048, 1536); }
TEST_P(M211001052Chart, OnAPhoneTheChartsNamesAreLargeEnoughToRead) { namesRead(2400, 1080); }

TEST_P(M211001052Play, TheBookTakesTheGazeAgainWhenGazedBeforeTheStartAndABadIndexStillEndsTheCatch) {
    map->Func_GazeBook(driver.find("Illustrated3DBook"));
    EXPECT_TRUE(driver.get<Collider>("Illustrated3DBook")->enabled()) << "nothing opened, so it stays selectable";
    EXPECT_FALSE(driver.find("Book")->activeInHierarchy());

    dwell("ExperienceBtn");
    driver.get<Biology>("Creature_2")->biologyIndex = 40;
    dwell("Creature_2");
    driver.wait(2);
    EXPECT_TRUE(driver.get<Collider>("Creature_0")->enabled()) << "the catch ended, and the others are catchable";
    Faults::take();
}

// In the viewer of a phone or a small tablet, what stands still about the map lies whole in each eye of the pupil who
// looks straight ahead over it: the book on the water, the book's icon and, once the catch has begun, the timer and the
// icon's mark. Further out, the book ran past the right eye's left edge of a 2:1 phone, the icon past the left eye's
// right edge of a 16:9 phone and the timer past the left edges of both.
TEST(M211001052Viewer, AtRestTheBooksTheIconAndTheTimerLieWholeInEachEye) {
    for (const auto [width, height] : {std::pair{1280, 720}, {1024, 600}, {2160, 1080}, {2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m211001052");
        driver.until("Btn_Start");
        driver.tap("Btn_Start");
        driver.until("Btn_VR", 20);
        driver.tap("Btn_VR");
        driver.untilScene("m211001052_#_4.VR_Play", 60);
        driver.waitFor([&] { return driver.find("ExperienceBtn")->activeInHierarchy(); }, "the experience button", 30);
        driver.rest();
        Sight::lookAgain();
        EXPECT_EQ(join(outsideEachEye<Renderer>(*driver.find("Illustrated3DBook")), "; "), "");
        EXPECT_EQ(join(outsideEachEye(*driver.find("BookIcon")), "; "), "");
        // The button takes the gaze once it has come in whole.
        driver.wait(2);
        driver.gaze("ExperienceBtn");
        driver.waitFor([&] { return driver.find("TimerObj/Face")->activeInHierarchy(); }, "the timer", 10);
        driver.waitFor([&] { return driver.find("Badge")->activeInHierarchy(); }, "the icon's mark", 10);
        driver.rest();
        Sight::lookAgain();
        for (const char* still : {"TimerObj", "BookIcon", "Badge"})
            EXPECT_EQ(join(outsideEachEye(*driver.find(still)), "; "), "") << still;
    }
}

TEST(M211001052Loader, PutsTheLoadingScreenAwayWhenTheSceneCannotBeLoaded) {
    Driver driver;
    driver.launch("m211001052");
    driver.until("Btn_Start");
    driver.get<Frax_SceneLoader>("Loader")->Func_LoadScene("m211001052_#_9.Nowhere");
    driver.wait(0.3f);
    EXPECT_TRUE(driver.find("Loader")->activeInHierarchy());
    driver.wait(3);
    EXPECT_EQ(Scenes::activeName(), "m211001052");
    EXPECT_FALSE(driver.find("Loader")->activeInHierarchy()) << "the title is seen again";
}

// A choice made while the loading screen still fades away opens the chosen intro, rather than leaving the mode
// screen up for good.
TEST_P(M211001052, AChoiceAsTheModeScreenFadesInOpensItsIntro) {
    driver.launch("m211001052");
    driver.until("Btn_Start");
    driver.tap("Btn_Start");
    driver.untilScene("m211001052_#_2.Mode", 20);
    driver.waitFor(
        [&] { return driver.find("Loader")->activeInHierarchy() && driver.get<CanvasGroup>("Loader")->alpha() < 1; },
        "the loading screen fading away", 10);
    driver.tap(inViewer() ? "Btn_VR" : "Btn_Tablet");
    driver.untilScene(inViewer() ? "m211001052_#_3.VR_Intro" : "m211001052_#_3.Tablet_Intro", 20);
    EXPECT_EQ(Stereo::isActive(), inViewer());
    driver.waitFor([&] { return !loading(); }, "the loading screen put away", 10);
}

TEST(M211001052Sound, AClipOutsideItsListStillCallsBack) {
    Driver driver;
    driver.scene("- Holder\n- assets: {AudioClip: {Click: {effect: Click}}}", {"program_kit"});
    int calls = 0;
    const Ref<Frax_SoundManager> sound = driver.find("Holder")->add<Frax_SoundManager>();
    sound->EffectsList = {Assets::find<AudioClip>("Click")};
    sound->Func_NarrationPlay(3, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    sound->Func_EffectPlay(0, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    driver.wait(2);
    EXPECT_EQ(calls, 2);
}

INSTANTIATE_TEST_SUITE_P(, M211001052Play, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheViewer" : "OnTheScreen"; });
INSTANTIATE_TEST_SUITE_P(, M211001052OnATablet, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheViewer" : "OnTheScreen"; });
INSTANTIATE_TEST_SUITE_P(, M211001052Chart, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheViewer" : "OnTheScreen"; });
INSTANTIATE_TEST_SUITE_P(, M211001052, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheViewer" : "OnTheScreen"; });

}  // namespace
}  // namespace vq::app::m211001052
