/*
 * Plays the woodblock lesson through a Driver that lays the marker, taps controls and waits for
 * nodes by name, then checks what is shown, heard and animated. Tests on the fixture start from a
 * launched scene and mostly go through skipToChapters and open, so the chapter buttons must be
 * usable before a chapter is tapped. A chapter counts as finished when those buttons can be used
 * again, which is also what lets one test play several chapters in a row. The later tests launch
 * the lesson themselves, to measure the layout on several screens and the colours of the title
 * pictures.
 */
#include <gtest/gtest.h>

#include "lessons/e15/e152002008/woodblock_story.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e152002008 {
namespace {

/// Lays the marker and skips the introduction and the build-up of the buttons, to the chapters' buttons.
void skipToTheChapters(Driver& driver) {
    driver.marker("Daejang");
    driver.until("Btn_SkipIntro", 5);
    driver.tap("Btn_SkipIntro");
    // The two skips must come in this order: the second control belongs to the build-up of the
    // buttons, which starts once the introduction is over.
    driver.until("Btn_SkipChapters", 2);
    driver.tap("Btn_SkipChapters");
    // Waits only for the last button to be visible. Whether the buttons answer is a separate
    // matter, which untilChapters checks.
    driver.until("Btn_Chapter_11", 2);
}

class E152002008 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e152002008");
        // The quit button serves as the sign that the scene is up; the manager is looked up only
        // after that.
        driver.until("Btn_Quit");
        manager = driver.get<StoryManager>("Manager");
    }

    // Gives null when the narration is silent, even if the source still holds its last clip, so a
    // test can compare with nullptr to prove silence.
    Shared<AudioClip> playing() {
        const auto source = driver.get<AudioSource>("Narration");
        return source->isPlaying() ? source->clip() : nullptr;
    }
    // Asks for both visible and enabled, because during the build-up the buttons already show but
    // do not answer yet. One button that fails either check is enough for false.
    bool chapterButtonsUsable() {
        for (int i = 0; i < 12; ++i)
            if (!driver.isVisible("Btn_Chapter_" + toText(i)) ||
                !driver.get<Button>("Btn_Chapter_" + toText(i))->enabled())
                return false;
        return true;
    }
    // Doubles as the wait for the end of a chapter, since the buttons come back when it is over;
    // hence the long default.
    void untilChapters(float timeout = 60) {
        driver.waitFor([&] { return chapterButtonsUsable(); }, "the chapter buttons", timeout);
    }
    void skipToChapters() {
        skipToTheChapters(driver);
        untilChapters(2);
    }
    // Needs usable buttons. For chapter 3 it taps Btn_Chapter_3, allows 2 s for Chapter_3, then
    // expects the title picture Title_3, the lit step StepOn_3 and the button panel gone.
    void open(int chapter) {
        driver.tap("Btn_Chapter_" + toText(chapter));
        driver.until("Chapter_" + toText(chapter), 2);
        EXPECT_EQ(driver.get<Image>("SubTitle")->sprite()->name(), "Title_" + toText(chapter));
        EXPECT_TRUE(driver.isVisible("StepOn_" + toText(chapter)));
        EXPECT_FALSE(driver.isVisible("SelectPanel"));
    }

    Driver driver;
    Ref<StoryManager> manager;
};

TEST_F(E152002008, TheIntroductionRunsOnceThenTheButtonsComeInGroupsAndAnswerOnlyAtTheEnd) {
    driver.marker("Daejang");
    driver.waitFor([&] { return driver.text("PopupText") == "몽골의 침입\n고려는 큰 어려움에 빠졌어요."; },
                   "the first popup, its line broken", 5);
    EXPECT_TRUE(driver.isVisible("IntroImage_0"));
    // The marker is away while the second picture comes, so the introduction has to run on without
    // it.
    driver.marker("-");
    driver.until("IntroImage_1", 30);
    EXPECT_FALSE(driver.isVisible("IntroImage_0"));
    driver.marker("Daejang");
    driver.until("DaejangImage", 30);
    EXPECT_EQ(playing(), manager->_audioClipArray[3]) << "seeing the marker again did not start the introduction over";

    driver.until("SelectPanel", 30);
    EXPECT_EQ(playing(), manager->_audioClipArray[4]);
    EXPECT_TRUE(driver.isVisible("Btn_Chapter_0"));
    // Button 0 comes alone with narration 4, and button 3 later with narration 5; this line fails
    // if the whole set appears at once.
    EXPECT_FALSE(driver.isVisible("Btn_Chapter_1"));
    driver.until("Btn_Chapter_3", 10);
    EXPECT_EQ(playing(), manager->_audioClipArray[5]);
    driver.until("Btn_Chapter_11", 20);
    // Checked as soon as the last button shows, in the short time when all are visible and none
    // may be used yet.
    EXPECT_FALSE(driver.get<Button>("Btn_Chapter_0")->enabled()) << "no button answers during the build-up";
    untilChapters(5);
    EXPECT_EQ(playing(), manager->_audioClipArray[7]);
    EXPECT_FALSE(driver.isVisible("Btn_SkipChapters"));
}

TEST_F(E152002008, SkippingTheBuildUpShowsEveryButtonAtOnceWithoutTheLastNarration) {
    driver.marker("Daejang");
    driver.until("Btn_SkipIntro", 5);
    driver.tap("Btn_SkipIntro");
    driver.until("Btn_Chapter_0", 2);
    EXPECT_FALSE(driver.isVisible("IntroImage_0"));
    EXPECT_EQ(playing(), manager->_audioClipArray[4]);
    driver.tap("Btn_SkipChapters");
    untilChapters(1);
    EXPECT_EQ(playing(), nullptr);
    // Leaves a build-up that was not really stopped enough time to reach its next narration, which
    // the check below would then hear.
    driver.wait(20);
    EXPECT_EQ(playing(), nullptr) << "the build-up is over";
}

TEST_F(E152002008, FellingTheTreeSwingsThreeTimesThenTheTreeFallsAndTheButtonsReturn) {
    skipToChapters();
    open(0);
    const auto woodcutter = driver.get<Animator>("Woodcutter");
    const auto tree = driver.get<Animator>("Tree");
    // The animator stays disabled until the control is tapped, so the woodcutter does not move
    // early.
    EXPECT_FALSE(woodcutter->enabled());
    driver.until("Btn_Swing", 2);
    EXPECT_EQ(driver.text("Btn_Swing"), "🪓 도끼질하기") << "the control says what it does";
    EXPECT_EQ(playing(), manager->_audioClipArray[8]);

    driver.tap("Btn_Swing");
    EXPECT_FALSE(driver.isVisible("Btn_Swing"));
    driver.until("WoodChips", 0.5f);  // the first chips fly a moment after the swing starts
    EXPECT_TRUE(woodcutter->enabled());
    const auto effects = driver.get<AudioSource>("Effects");
    const auto background = driver.get<AudioSource>("Background");
    EXPECT_EQ(background->clip(), manager->_bgAudioClipArray[0]);
    // A restart of the clip shows as its play time falling between two samples 0.05 s apart: 0.90,
    // 0.95, 0.02 counts one. The first swing began before the loop and is not counted, so three
    // sounds give 2.
    float started = 0;
    int starts = 0;
    for (float t = 0; t < 3; t += 0.05f) {
        driver.wait(0.05f);
        const float at = effects->time();
        if (at < started) ++starts;
        started = at;
    }
    EXPECT_EQ(starts, 2) << "the swing sounds three times in all";
    driver.wait(1.5f);
    EXPECT_EQ(tree->state().name, "TreeDown");
    EXPECT_FALSE(woodcutter->enabled());
    EXPECT_FALSE(driver.isVisible("WoodChips"));
    untilChapters(12);
    EXPECT_FALSE(driver.isVisible("Chapter_0"));
    // The felling background has to end with the chapter, or it would sound on behind the buttons.
    EXPECT_FALSE(background->isPlaying());
}

TEST_F(E152002008, EachChapterWithAControlPlaysItsMoveAndReturnsToTheButtons) {
    struct Chapter {
        int n;
        const char* control;
        const char* controller;
        const char* state;
    };
    // Each row holds the chapter, its control, the node whose animator moves, and the state that
    // the tap must lead to. In chapters 5 and 8 the animator sits on a node of its own, not on the
    // chapter's.
    const Chapter chapters[] = {
        {3, "Btn_Sawing", "Chapter_3", "woodcutter_smash"}, {4, "Btn_Panel", "Chapter_4", "woodcutter_wood_down2"},
        {5, "Btn_Panel02", "MovedBoard", "Along"},          {7, "Btn_Pice", "Chapter_7", "act11"},
        {8, "Btn_Print", "Brush", "paint_brush"},           {9, "Btn_Assemble", "Chapter_9", "assemble"},
        {10, "Btn_Lacquer", "Chapter_10", "lacquer"},
    };
    skipToChapters();
    // All rows run in one session, so anything a chapter leaves behind can also upset the next
    // one.
    for (const Chapter& chapter : chapters) {
        SCOPED_TRACE(chapter.control);
        open(chapter.n);
        driver.until(chapter.control, 30);
        EXPECT_NE(driver.text(chapter.control), "");
        // Clear of the window that tells the years, which a chapter before may leave up as the button comes.
        driver.find("LearningWindow_2")->show();
        driver.step();
        const auto window = Sight::screenArea(*driver.find("LearningWindow_2"));
        const auto control = Sight::screenArea(*driver.find(chapter.control));
        // Stops here if either area is empty, since both are dereferenced next.
        ASSERT_TRUE(window && control);
        EXPECT_FALSE(window->overlaps(*control));
        driver.find("LearningWindow_2")->hide();
        const auto controller = driver.get<Animator>(chapter.controller);
        EXPECT_FALSE(controller->enabled()) << "held still until the control";
        if (chapter.n == 5) EXPECT_EQ(playing(), nullptr) << "the panels' narration waits for the control";
        driver.tap(chapter.control);
        EXPECT_FALSE(driver.isVisible(chapter.control));
        driver.waitFor([&] { return controller->state().isName(chapter.state); }, chapter.state, 5);
        if (chapter.n == 3)
            EXPECT_EQ(driver.get<AudioSource>("Effects")->clip(), manager->_effAudioClipArray[3]) << "the saw sounds";
        // The next round taps a chapter button at once, so the buttons must be back before this
        // one ends.
        untilChapters(20);
        EXPECT_FALSE(driver.isVisible("Chapter_" + toText(chapter.n)));
    }
}

TEST_F(E152002008, TheChaptersWithoutAControlPlayByThemselvesWithTheYearsThatPassed) {
    skipToChapters();
    open(1);
    driver.until("Carrier_2", 5);
    driver.waitFor([&] { return driver.get<Animator>("CarrierBody_2")->state().name == "PutDown"; }, "the last log",
                   10);
    untilChapters(10);

    open(2);
    driver.waitFor([&] { return driver.text("LearningText_2") == "2년이 지났습니다."; }, "two years", 2);
    EXPECT_FALSE(driver.isVisible("NoWood_0")) << "nobody moves while the message shows";
    driver.until("NoWood_0", 4);
    driver.waitFor([&] { return driver.get<Animator>("SeaCarrier_2")->state().name == "ToLand"; }, "the last carrier",
                   20);
    // By the time the last carrier walks to land, the log must be gone from the sea.
    EXPECT_FALSE(driver.isVisible("SeaWood_2"));
    untilChapters(10);

    open(6);
    driver.waitFor([&] { return driver.text("LearningText_2") == "1년이 지났습니다."; }, "a year", 2);
    driver.waitFor([&] { return driver.text("PopupText") == "그늘에서 천천히 말리기\n뒤틀림과 갈라짐을 막아요."; },
                   "the drying popup", 5);
    driver.until("DryWorker_2", 30);
    untilChapters(10);
    // The worker moves during the chapter, so it has to be put back at its starting x of 1.64 or a
    // second play would begin from the wrong place.
    EXPECT_NEAR(driver.find("DryWorker_2")->localPosition().x, 1.64f, 1e-3f) << "the carrier is back for the next time";

    open(11);
    untilChapters(20);
    EXPECT_FALSE(driver.isVisible("Chapter_11"));
}

TEST_F(E152002008, ASecondChapterTappedBeforeTheFirstOpensIsNotOpenedOverIt) {
    skipToChapters();
    // The buttons stay up for half a second after the tap, while the chapter comes.
    driver.tap("Btn_Chapter_5");
    // This tap reaches a button that is still up; the manager's _chapterChosen flag marks that a
    // chapter is already on its way.
    driver.tap("Btn_Chapter_8");
    driver.until("Btn_Panel02", 2);
    // One more second gives chapter 8 time to appear, were it opened late over chapter 5.
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Chapter_5"));
    EXPECT_FALSE(driver.isVisible("Chapter_8"));
    EXPECT_FALSE(driver.isVisible("Btn_Print"));
    EXPECT_FALSE(driver.isVisible("StepOn_8"));
}

TEST_F(E152002008, AControllerWithoutTheAwaitedClipStillReturnsToTheButtons) {
    skipToChapters();
    // Swapped in before the chapter is played, so that the wait for the clip "assemble" finds
    // nothing to measure.
    manager->_assembleAni = driver.get<Animator>("Tree");  // it has no clip "assemble"
    open(9);
    driver.until("Btn_Assemble", 2);
    driver.tap("Btn_Assemble");
    driver.wait(5);
    // With no clip to wait for, only the 6 s pause remains: at 5 s the buttons must still be away,
    // and within the next 2 s they must be back.
    EXPECT_FALSE(chapterButtonsUsable());
    untilChapters(2);
}

// Each chapter's button reads its number over its name, and the name stands whole on one line, from 4:3 to 2:1:
// no number is left alone on a line over a name broken in two.
TEST(E152002008Buttons, EachChaptersNameStandsWholeOnItsOwnLine) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e152002008");
        driver.until("Btn_Quit");
        skipToTheChapters(driver);
        for (int i = 0; i < 12; ++i) {
            const Ref<Text> text = driver.get<Text>("Btn_Chapter_" + toText(i) + "/Text");
            const std::string words = text->text();
            // The number may be followed by a space or a line break. Both "3. Name" and "3.\nName"
            // give "Name", as two characters are skipped either way.
            const std::string name =
                words.substr(words.find(". ") == std::string::npos ? words.find(".\n") + 2 : words.find(". ") + 2);
            List<std::string> lines;
            for (const TextLayout::Line& line : text->layout().lines()) {
                // Lines are cut by byte offsets, which suits std::string even though a Korean
                // letter takes several bytes. The break at the end is then trimmed so that the
                // text compares equal.
                std::string shown = words.substr(line.firstByte, line.endByte - line.firstByte);
                while (!shown.empty() && (shown.back() == '\n' || shown.back() == ' ')) shown.pop_back();
                lines.add(shown);
            }
            ASSERT_EQ(lines.size(), 2) << words;
            EXPECT_EQ(lines[0], words.substr(0, words.find('.') + 1)) << words;
            EXPECT_EQ(lines[1], name) << words;
        }
    });
}

// On the screen, from 4:3 to 16:9, the marker's caption along the foot of the card lies clear below the ground on which
// each chapter stands, where the ground's near edge covered the caption's upper half.
TEST(E152002008Ground, TheMarkersCaptionLiesClearOfTheGround) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}}, [](Driver& driver, int, int) {
        driver.launch("e152002008");
        driver.until("Btn_Quit");
        skipToTheChapters(driver);
        driver.tap("Btn_Chapter_0");
        driver.until("Chapter_0", 2);
        driver.wait(0.5f);
        Sight::lookAgain();
        // The top of the caption's band, as the card's stand-in prints it along its foot, in the middle.
        const Ref<Node> card = driver.find("Daejang");
        // The card lies in its x-z plane with its foot at negative z. On a card 2 wide and 1 high,
        // the band's top is at z = -0.5 + 0.11 = -0.39.
        const Vec2 size = card->get<ImageTarget>()->size();
        const Vec3 band = card->toWorldPoint({0, 0, -size.y / 2 + std::min(size.x, size.y) * 0.11f});
        const float bandTop = Camera::main()->worldToScreen(band).y;
        const std::optional<Rect> ground = Sight::screenArea(*driver.find("Ground"));
        ASSERT_TRUE(ground);
        // Screen y grows upward here, so the ground's lower edge must be above the top of the
        // caption.
        EXPECT_GT(ground->y, bandTop) << "the ground's near edge lies on the caption";
    });
}

// Each chapter's title picture shows its emoji against the card's pale ground: most of what it paints stands out from
// the ground, as the wind's pale blue and white did not on the drying's title.
TEST(E152002008Titles, EachTitlesPictureStandsOutFromItsCard) {
    Driver driver;
    driver.launch("e152002008");
    // Relative luminance: each sRGB channel is made linear first, then weighted, with green
    // counting most.
    const auto luminance = [](Color c) {
        const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    for (int i = 0; i < 12; ++i) {
        const Shared<Texture> title = Assets::find<Texture>("Title_" + toText(i));
        ASSERT_TRUE(title && title->color);
        // Only the emoji is set, so the picture is painted without the card's colour, which is
        // compared separately.
        PictureStandIn alone;
        alone.emoji = title->emoji;
        const Bitmap painted = alone.paint();
        const float ground = luminance(*title->color);
        int inked = 0, standing = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                const Color pixel = painted.pixel(x, y);
                // Pixels less than half opaque are left out, so the empty surroundings and soft
                // edges do not count as ink.
                if (pixel.a < 0.5f) continue;
                ++inked;
                const float l = luminance(pixel);
                // The contrast ratio works the same for lighter and darker pixels. Against a
                // ground of 0.85, a luminance of 0.50 gives 0.90 / 0.55 = 1.64 and counts; 0.75
                // gives 1.13 and does not.
                if ((std::max(l, ground) + 0.05f) / (std::min(l, ground) + 0.05f) >= 1.5f) ++standing;
            }
        }
        // Passes with at least 300 of 1000 inked pixels standing out. A picture that paints
        // nothing gives 0 / 0, which is not a number, and so fails too.
        EXPECT_GE(float(standing) / inked, 0.3f) << title->emoji;
    }
}

}  // namespace
}  // namespace vq::app::e152002008
