#include <gtest/gtest.h>

#include "lessons/e16/e162002020/country_story.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"

namespace vq::app::e162002020 {
namespace {

/// From the launch by the menu to the screen of the country on that page of the menu, its narration skipped.
void openCountry(Driver& driver, int page, int index) {
    driver.launch("e162002020");
    driver.until("Btn_Quit");
    driver.marker("Countries");
    driver.waitFor([&] { return driver.text("PopupText").starts_with("세계 여러 나라"); }, "the introduction", 5);
    const Ref<ScrollView> menu = driver.get<ScrollView>("Menu");
    for (int turn = 0; turn < 8 && menu->currentPage() != page; ++turn) {
        driver.stroke("Menu", {Vec2(-250, 0)});
        driver.wait(0.8f);
    }
    const String card = "Card_" + toText(index);
    driver.waitFor([&] { return driver.get<Button>(card)->interactable; }, card + " in the middle", 5);
    driver.tap(card);
    driver.until("Btn_Next", 2);
    driver.tap("Btn_Next");
}

void openEgypt(Driver& driver) { openCountry(driver, 3, 6); }

class E162002020 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e162002020");
        driver.until("Btn_Quit");
        manager = driver.get<StoryManager>("Manager");
        menu = driver.get<ScrollView>("Menu");
        driver.marker("Countries");
        driver.waitFor([&] { return driver.text("PopupText").starts_with("세계 여러 나라"); }, "the introduction", 5);
    }

    Shared<AudioClip> narrating() {
        const auto source = driver.get<AudioSource>("Manager");
        return source->isPlaying() ? source->clip() : nullptr;
    }
    float scaleOf(const String& name) { return driver.find(name)->localScale().x; }
    /// Swipes card by card until that page is in the middle.
    void turnTo(int page) {
        for (int turn = 0; turn < 8 && menu->currentPage() != page; ++turn) {
            driver.stroke("Menu", {Vec2(menu->currentPage() < page ? -250.0f : 250.0f, 0)});
            driver.wait(0.8f);
        }
        ASSERT_EQ(menu->currentPage(), page);
    }
    /// Picks the card in the middle of the menu and skips its narration.
    void open(int index) {
        const String card = "Card_" + toText(index);
        driver.waitFor([&] { return driver.get<Button>(card)->interactable; }, card + " in the middle", 5);
        driver.tap(card);
        driver.until("Btn_Next", 2);
        EXPECT_EQ(narrating(), manager->_audioClipArray[index]);
        driver.tap("Btn_Next");
        driver.until("Screen_" + toText(index), 2);
        EXPECT_EQ(narrating(), nullptr) << "the next button cuts the narration";
    }
    std::vector<String> shownStages(int index, int count) {
        std::vector<String> shown;
        for (int i = 0; i < count; ++i) {
            const String name = "Stage_" + toText(index) + "_" + toText(i);
            if (driver.find(name)->active()) shown.push_back(toText(i));
        }
        return shown;
    }

    Driver driver;
    Ref<StoryManager> manager;
    Ref<ScrollView> menu;
};

TEST_F(E162002020, TheMenuSnapsCardByCardAndOnlyTheMiddleCardAnswers) {
    EXPECT_EQ(menu->currentPage(), 0);
    driver.wait(0.3f);
    EXPECT_NEAR(scaleOf("Card_2"), 1.2f, 0.01f);
    EXPECT_FALSE(driver.get<Button>("Card_4")->interactable);

    driver.stroke("Menu", {Vec2(-150, 0), Vec2(-150, 0)});
    driver.wait(1);
    EXPECT_EQ(menu->currentPage(), 1);
    EXPECT_NEAR(scaleOf("Card_4"), 1.2f, 0.01f);
    EXPECT_NEAR(scaleOf("Card_2"), 1, 0.01f);
    EXPECT_TRUE(driver.get<Button>("Card_4")->interactable);
    EXPECT_FALSE(driver.get<Button>("Card_2")->interactable);

    // Losing the marker moves the countries aside and stops nothing; finding it again does not start over.
    driver.waitFor([&] { return narrating() == manager->_audioClipArray[1]; }, "the second narration", 30);
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_NEAR(driver.find("CountryRoot")->localPosition().x, -3.5f, 0.01f);
    EXPECT_EQ(narrating(), manager->_audioClipArray[1]);
    driver.marker("Countries");
    driver.wait(0.5f);
    EXPECT_NEAR(driver.find("CountryRoot")->localPosition().x, 0, 0.01f);
    EXPECT_EQ(narrating(), manager->_audioClipArray[1]);
    driver.waitFor([&] { return driver.text("PopupText") == "가운데 카드를 눌러\n나라 탐험을 시작해요!"; },
                   "the closing line", 30);
}

TEST_F(E162002020, ACountryOpensItsQuizAfterAllThreePanelsAndARightAnswerEndsIt) {
    const Vec2 cardPlace = driver.get<UiRect>("Card_2")->offsetMin();
    open(2);
    EXPECT_TRUE(driver.isVisible("Country_2"));
    EXPECT_TRUE(driver.isVisible("Guide_2"));
    EXPECT_FALSE(driver.isVisible("Card_2")) << "its card gives way to the screen";

    for (const char* panel : {"Btn_Country_2", "Btn_Country_2", "Btn_Climate_2"}) {
        driver.tap(panel);
        driver.wait(0.6f);
        EXPECT_FALSE(driver.isVisible("Btn_Quiz_2")) << "after " << panel;
    }
    EXPECT_NEAR(driver.find("Climate_2_Panel")->localPosition().x, 638, 1);
    EXPECT_NEAR(driver.find("Country_2_Panel")->localPosition().x, 1731, 1);
    driver.tap("Btn_Feature_2");
    driver.until("Btn_Quiz_2", 1);
    EXPECT_TRUE(driver.isVisible("Btn_Back_2"));
    EXPECT_FALSE(driver.isVisible("Guide_2"));

    driver.tap("Btn_Quiz_2");
    driver.until("Answer_2_1", 2);
    for (int again = 0; again < 2; ++again) {
        driver.tap("Answer_2_1");
        EXPECT_TRUE(driver.isVisible("Mark_X"));
        driver.untilHidden("Mark_X", 3);
    }
    EXPECT_TRUE(driver.isVisible("Answer_2_2")) << "a wrong answer leaves the quiz open";

    const auto animator = driver.get<Animator>("Country_2");
    EXPECT_FALSE(animator->enabled());
    driver.tap("Answer_2_0");
    EXPECT_TRUE(driver.isVisible("Mark_O"));
    driver.wait(0.5f);
    const Color right = driver.get<Image>("Answer_2_0")->tint;
    EXPECT_GT(right.g, right.r + 0.1f) << "the right answer that stays shows green, not greyed out";
    EXPECT_FALSE(driver.isVisible("Answer_2_1"));
    EXPECT_FALSE(driver.isVisible("Answer_2_2"));
    driver.waitFor([&] { return animator->enabled(); }, "the closing animation", 2);

    driver.tap("Btn_Back_2");
    driver.wait(0.6f);
    EXPECT_FALSE(driver.isVisible("Screen_2"));
    EXPECT_FALSE(driver.isVisible("Country_2"));
    EXPECT_TRUE(driver.isVisible("Card_4"));
    EXPECT_EQ(driver.get<UiRect>("Card_2")->offsetMin(), cardPlace) << "the card is back in its place";
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(driver.find("Answer_2_" + toText(i))->localPosition().y, -150.0f * i, 1);
    EXPECT_TRUE(driver.find("Answer_2_1")->active());
}

// Egypt's finished pyramid stands on a square base and narrows course by course to a point, and the sphinx beside it
// raises its head on the side turned to the pupil, where a round cone stood for the pyramid and the sphinx looked away.
TEST_F(E162002020, ThePyramidRisesSquareToAPointAndTheSphinxFacesThePupil) {
    turnTo(3);
    open(6);
    driver.until("Stage_6_3", 2);
    const Mesh& pyramid = *driver.get<MeshRenderer>("Stage_6_3")->sharedMesh();
    float halfBase = 0, top = -1e9f;
    for (const Vec3& v : pyramid.vertices)
        halfBase = std::max({halfBase, std::abs(v.x), std::abs(v.z)}), top = std::max(top, v.y);
    bool corner = false;
    float topReach = 0;
    for (const Vec3& v : pyramid.vertices) {
        corner = corner || std::min(std::abs(v.x), std::abs(v.z)) > halfBase - 0.01f;
        if (v.y > top - 0.01f) topReach = std::max({topReach, std::abs(v.x), std::abs(v.z)});
    }
    EXPECT_TRUE(corner) << "its base has the corners of a square";
    EXPECT_LT(topReach, halfBase * 0.15f) << "it narrows to a point";

    const Ref<Node> sphinx = driver.find("Stage_6_4");
    const Mesh& body = *sphinx->get<MeshRenderer>()->sharedMesh();
    // Along the ground, in the sphinx's own units: the camera stands high above the desk.
    const Vec3 eye = sphinx->worldMatrix().inverse().transformPoint(Camera::main()->node().position());
    Vec3 low(1e9f, 1e9f, 1e9f), high(-1e9f, -1e9f, -1e9f), head;
    for (const Vec3& v : body.vertices) low = minEach(low, v), high = maxEach(high, v);
    const Vec3 middle = (low + high) / 2;
    const float highest = high.y;
    int topCount = 0;
    for (const Vec3& v : body.vertices)
        if (v.y > highest - 0.05f) head += v, ++topCount;
    head /= float(topCount);
    const Vec2 toward = Vec2(eye.x - middle.x, eye.z - middle.z).normalized();
    EXPECT_GT(dot(toward, Vec2(head.x - middle.x, head.z - middle.z)), 0.2f)
        << "its head is nearer the pupil than its body";
}

// The way back taken while the quiz still comes in closes it: chosen again, the country shows its buttons and the guide
// without the quiz, where the question and its answers stood on over the guide.
TEST_F(E162002020, TheWayBackTakenAsTheQuizComesInClosesIt) {
    open(2);
    for (const char* panel : {"Btn_Country_2", "Btn_Climate_2", "Btn_Feature_2"}) driver.tap(panel);
    driver.tap("Btn_Quiz_2");
    driver.wait(0.2f);
    driver.tap("Btn_Back_2");
    driver.wait(1);
    open(2);
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Guide_2"));
    EXPECT_FALSE(driver.isVisible("Quiz_2"));
    EXPECT_FALSE(driver.get<CanvasGroup>("Quiz_2")->blocksRaycasts);
}

TEST_F(E162002020, ThePyramidIsBuiltInStagesByButtonsAndBySlider) {
    turnTo(3);
    open(6);
    using Stages = std::vector<String>;
    EXPECT_EQ(shownStages(6, 5), (Stages{"0", "3", "4"})) << "it opens finished";
    driver.tap("Btn_Up_6");
    EXPECT_EQ(shownStages(6, 5), (Stages{"0", "3", "4"})) << "no stage above the last";
    driver.tap("Btn_Down_6");
    EXPECT_EQ(shownStages(6, 5), (Stages{"0", "3"}));
    driver.tap("Btn_Down_6");
    EXPECT_EQ(shownStages(6, 5), (Stages{"0", "1", "2"}));
    driver.tap("Btn_Down_6");
    EXPECT_EQ(shownStages(6, 5), (Stages{"0", "1"}));

    // A release on the slider shows the stage nearest to where it let go, whole.
    const auto corners = driver.get<UiRect>("Slider_6")->worldCorners();
    const float unit = (corners[2].x - corners[0].x) / 500;
    const float left = corners[0].x + 22 * unit, width = 456 * unit;
    const float middle = (corners[0].y + corners[2].y) / 2;
    driver.tapAt(Vec2(left + width * 0.8f, middle));
    EXPECT_EQ(shownStages(6, 5), (Stages{"0", "3"}));
    EXPECT_EQ(driver.get<Slider>("Slider_6")->value(), 3);
    EXPECT_EQ(manager->_clickCount, 1) << "the slider leaves the buttons' count";
    EXPECT_EQ(SliderUPEvent::OnPointerUpEvent.count(), 1);
}

// The film's running clock stays in sight as it plays, in its panel and enlarged: its pause button stands over the
// middle and its size buttons at the top right, where they covered it.
TEST_F(E162002020, TheFilmsButtonsLeaveItsClockInSight) {
    turnTo(5);
    open(8);
    const auto player = driver.get<VideoPlayer>("VideoCanvas_8");
    driver.tap("Btn_Play_8");
    driver.wait(1);
    ASSERT_TRUE(player->isPlaying());
    EXPECT_EQ(buttonsOverTheClock(driver, *player, *driver.find("Movie_8_Picture")), List<String>{});
    driver.tap("Btn_Expand_8");
    driver.wait(0.5f);
    EXPECT_EQ(buttonsOverTheClock(driver, *player, *driver.find("Movie_8_Picture")), List<String>{}) << "enlarged";
}

TEST_F(E162002020, TheFilmPlaysToItsEndAndAReplayKeepsItsSound) {
    turnTo(5);
    open(8);
    EXPECT_EQ(shownStages(8, 2), (std::vector<String>{"1"})) << "the Netherlands open on the reclaimed land";
    EXPECT_TRUE(driver.isVisible("Btn_Expand_8"));
    EXPECT_FALSE(driver.isVisible("Btn_Replay_8"));
    const auto player = driver.get<VideoPlayer>("VideoCanvas_8");
    driver.tap("Btn_Play_8");
    EXPECT_TRUE(driver.isVisible("Btn_Pause_8"));
    EXPECT_FALSE(driver.isVisible("Btn_Play_8")) << "play and pause share their place";
    driver.tap("Btn_Pause_8");
    EXPECT_TRUE(driver.isVisible("Btn_Play_8"));
    EXPECT_FALSE(driver.isVisible("Btn_Pause_8"));

    const Vec2 before = driver.get<UiRect>("Movie_8_Panel")->offsetMin();
    driver.tap("Btn_Expand_8");
    EXPECT_EQ(driver.get<Canvas>("VideoCanvas_8")->sortingOrder, 0);
    EXPECT_EQ(driver.get<UiRect>("Movie_8_Panel")->offsetMin(), before + Vec2(-1333, -305));
    driver.tap("Btn_Shrink_8");
    EXPECT_EQ(driver.get<UiRect>("Movie_8_Panel")->offsetMin(), before);
    EXPECT_EQ(driver.get<Canvas>("VideoCanvas_8")->sortingOrder, -1);

    driver.tap("Btn_Play_8");
    driver.until("Btn_Replay_8", 30);
    EXPECT_FALSE(driver.isVisible("Btn_Play_8"));
    EXPECT_FALSE(driver.isVisible("Btn_Pause_8"));
    driver.tap("Btn_Replay_8");
    driver.waitFor([&] { return player->isPlaying() && player->frame() < player->frameCount() / 2; }, "the replay", 5);
    EXPECT_FALSE(player->mute) << "a replayed film keeps its sound";
    EXPECT_FALSE(driver.isVisible("Btn_Replay_8"));

    // A press on the bar seeks to where it lies along it.
    const auto bar = driver.get<UiRect>("Movie_8_Progress")->worldCorners();
    const float middle = (bar[0].y + bar[2].y) / 2;
    driver.tapAt(Vec2(bar[0].x + (bar[2].x - bar[0].x) * 0.75f, middle));
    driver.waitFor([&] { return player->frame() >= player->frameCount() * 7 / 10; }, "the seek", 3);
    EXPECT_LT(player->frame(), player->frameCount() * 9 / 10);
}

// A country's video window shows a picture of its own until the video plays, and again when the country is opened
// anew, not an empty white box.
TEST_F(E162002020, TheVideoWindowShowsItsPictureBeforeItPlays) {
    open(2);
    const auto screen = driver.get<RawImage>("Movie_2_Picture");
    ASSERT_TRUE(driver.isVisible("Movie_2_Picture"));
    ASSERT_TRUE(screen->texture) << "an empty box before the video plays";
    const auto poster = screen->texture;
    driver.tap("Btn_Play_2");
    driver.wait(1);
    EXPECT_TRUE(driver.get<VideoPlayer>("VideoCanvas_2")->isPlaying());
    for (const char* panel : {"Btn_Country_2", "Btn_Climate_2", "Btn_Feature_2"}) {
        driver.tap(panel);
        driver.wait(0.6f);
    }
    driver.tap("Btn_Back_2");
    driver.wait(0.6f);
    open(2);
    EXPECT_EQ(screen->texture, poster) << "opened anew, the window shows its picture again";
}

TEST_F(E162002020, TheMarkerGuideStandsClearOfTheMenu) {
    // Closing the marker's content brings the guide back and leaves the menu up. As the pupil swipes, every card's
    // name passes the middle, and none may pass under the guide's hint (the middle card stands larger).
    driver.wait(0.5f);
    driver.tap("Btn_CloseContent");
    driver.until("MarkerGuide", 3);
    driver.wait(1);
    // The line that comes with the menu again stands beside the guide.
    ASSERT_TRUE(driver.isVisible("PopupText"));
    const std::optional<Rect> guide = Sight::screenArea(*driver.find("MarkerGuide/Frame"));
    const std::optional<Rect> popup = Sight::screenArea(*driver.find("CustomPopup"));
    ASSERT_TRUE(guide && popup);
    EXPECT_FALSE(guide->overlaps(*popup));
    const float hintBottom = driver.find("Hint")->get<UiRect>()->worldCorners()[0].y;
    for (const char* card : {"Card_2", "Card_4"}) {
        const float cardTop = driver.find(card)->get<UiRect>()->worldCorners()[2].y;
        EXPECT_GT(hintBottom, cardTop) << card << (card == String("Card_2") ? " in the middle" : " beside it");
    }
    driver.stroke("Menu", {Vec2(-250.0f, 0)});
    driver.wait(0.8f);
    EXPECT_EQ(menu->currentPage(), 1);
    EXPECT_TRUE(driver.isVisible("MarkerGuide"));
    EXPECT_GT(hintBottom, driver.find("Card_4")->get<UiRect>()->worldCorners()[2].y) << "Card_4 in the middle";
}

TEST_F(E162002020, TheMarkerGuideStandsClearOfACountrysScreen) {
    // The screen stays while the pupil closes the marker's content and loses the card; the guide that comes back
    // then keeps off the quiz, the panels and the country's name.
    open(2);
    for (const char* panel : {"Btn_Country_2", "Btn_Climate_2", "Btn_Feature_2"}) {
        driver.tap(panel);
        driver.wait(0.6f);
    }
    driver.tap("Btn_Quiz_2");
    driver.until("Answer_2_0", 2);
    driver.tap("Btn_CloseContent");
    driver.marker("-");
    driver.until("MarkerGuide", 3);
    for (const char* mine : {"MarkerGuide/Frame", "MarkerGuide/Hint"}) {
        const std::optional<Rect> guide = Sight::screenArea(*driver.find(mine));
        ASSERT_TRUE(guide) << mine;
        for (const char* part : {"Quiz_2", "Name_2", "InfoButtons_2", "CustomPopup"}) {
            const std::optional<Rect> area = Sight::screenArea(*driver.find(part));
            ASSERT_TRUE(area) << part;
            EXPECT_FALSE(guide->overlaps(*area)) << mine << " on " << part;
        }
    }
    driver.tap("Answer_2_0");
    EXPECT_TRUE(driver.isVisible("Mark_O")) << "the quiz still answers";
}

}  // namespace
// From 4:3 to 21:9 each of the pyramid's stage names keeps its lines within its box above the slider, where the
// longest one, broken into two lines in a box one line high, rose to the panel's top edge; and reads, where on a small
// tablet the names stood 11 pixels high.
/// A country's screen on a 21:9 phone.
class E162002020OnAWidePhone : public E162002020 {
protected:
    const ScreenSize screen{2560, 1080};
};

// On a 21:9 phone the quiz's verdict, in the middle, stands clear of the film's window at the right: the window lay
// from the middle of the screen, and the verdict's mark half under it.
TEST_F(E162002020OnAWidePhone, TheQuizsVerdictStandsClearOfTheFilm) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    open(2);
    for (const char* panel : {"Btn_Country_2", "Btn_Climate_2", "Btn_Feature_2"}) {
        driver.tap(panel);
        driver.wait(0.6f);
    }
    driver.tap("Btn_Quiz_2");
    driver.until("Answer_2_1", 2);
    const Rect film = *Sight::screenArea(*driver.find("Movie_2_Panel"));
    for (const auto& [answer, mark] : {std::pair("Answer_2_1", "Mark_X"), std::pair("Answer_2_0", "Mark_O")}) {
        driver.tap(answer);
        driver.until(mark, 2);
        EXPECT_FALSE(Sight::screenArea(*driver.find(mark))->overlaps(film)) << mark;
        driver.untilHidden(mark, 3);
    }
}

TEST(E162002020OnEachScreen, ThePyramidsStageNamesKeepTheirLinesAboveTheSlider) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Driver driver;
        openEgypt(driver);
        driver.until("StageName_6_3", 3);
        const Rect panel = *Sight::screenArea(*driver.find("Stages_6"));
        const Rect handle = *Sight::screenArea(*driver.find("Slider_6/Handle Slide Area/Handle"));
        for (int stage = 0; stage < 5; ++stage) {
            const String name = "StageName_6_" + toText(stage);
            const Ref<Text> text = driver.get<Text>(name);
            EXPECT_LE(text->preferredHeight(), UiRect::of(text->node()).height() + 0.5f) << name;
            const Rect lines = *Sight::screenArea(*driver.find(name));
            EXPECT_LE(lines.y + lines.height, panel.y + panel.height - 2) << name;
            EXPECT_GE(lines.y, handle.y + handle.height) << name;
            EXPECT_GE(letterPixels(*text), ScreenCheck::smallestLetters) << name;
        }
    }
}

// Egypt opens with its pyramid finished: the sphinx beside it stands clear of the stages' panel and of the film's
// window on the right, on each screen, where the panel covered it on a 16:9 screen and on a small tablet.
TEST(E162002020OnEachScreen, TheSphinxStandsClearOfThePanels) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(2160, 1080), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Driver driver;
        openEgypt(driver);
        driver.until("Stage_6_4", 3);
        driver.wait(1);
        Sight::lookAgain();
        const Rect sphinx = *Sight::screenArea(*driver.find("Stage_6_4"));
        for (const char* panel : {"Stages_6", "Movie_6_Panel"})
            EXPECT_FALSE(sphinx.overlaps(*Sight::screenArea(*driver.find(panel)))) << panel;
    }
}

// Each country's model stands clear of the information panels and of the quiz that open on the left, on each screen,
// where the panel and the quiz covered the left half of the model in the middle; and the quiz's question stands above
// its first answer.
TEST(E162002020OnEachScreen, TheModelStandsClearOfThePanelsAndTheQuiz) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(2160, 1080), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        for (const auto [page, index] : {std::pair(0, 2), {1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}}) {
            SCOPED_TRACE(testing::Message() << width << " x " << height << ", country " << index);
            Driver driver;
            openCountry(driver, page, index);
            const String n = toText(index);
            driver.until("Screen_" + n, 2);
            const auto clear = [&](const String& over) {
                Sight::lookAgain();
                const std::optional<Rect> model = Sight::screenArea(*driver.find("Country_" + n));
                ASSERT_TRUE(model);
                EXPECT_FALSE(model->overlaps(*Sight::screenArea(*driver.find(over)))) << over;
            };
            for (const char* panel : {"Country", "Climate", "Feature"}) {
                driver.tap(String("Btn_") + panel + "_" + n);
                driver.wait(0.6f);
                clear(String(panel) + "_" + n + "_Panel");
            }
            driver.tap("Btn_Quiz_" + n);
            driver.wait(0.9f);
            clear("Quiz_" + n);
            EXPECT_FALSE(Sight::screenArea(*driver.find("Question_" + n))
                             ->overlaps(*Sight::screenArea(*driver.find("Answer_" + n + "_0"))))
                << "the question on its first answer";
        }
    }
}

// The enlarged film stands as far from the screen's right edge as from its left on every screen, frame and all, where
// its frame ran to 4 pixels of the right edge on 16:9 and past it on 4:3, and on a wide phone it stood at the right.
TEST(E162002020OnEachScreen, TheEnlargedFilmKeepsAMarginOnEitherSide) {
    for (const auto [width, height] :
         {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2560, 1080)}) {
        const ScreenSize screen(width, height);
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Driver driver;
        openCountry(driver, 0, 2);
        driver.until("Screen_2", 2);
        driver.tap("Btn_Expand_2");
        driver.wait(0.5f);
        Sight::lookAgain();
        const Rect frame = *Sight::screenArea(*driver.find("Movie_2_Frame"));
        const float left = frame.x, right = float(width) - frame.max().x;
        EXPECT_GE(std::min(left, right), 6) << "from the left " << left << ", from the right " << right;
        EXPECT_NEAR(left, right, 2);
    }
}

// The catalogue's previews draw the menu's country cards, Egypt's in the middle between Japan's and Brazil's, and the
// pyramid rising course by course on the sand, where a joker's card and a desert island stood for them.
TEST(E162002020Catalogue, ThePreviewsDrawTheCountryCardsAndThePyramidRising) {
    Driver driver;
    expectDrawnPreviews(driver, "e162002020", 4, {{0, "나라 카드 고르기"}, {2, "피라미드 쌓기"}});
}

}  // namespace vq::app::e162002020
