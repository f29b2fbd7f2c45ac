#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/vr/menu_lesson_test.h"
#include "lessons/e15/e151002004/stage_walk.h"
#include "tools/drive/legibility.h"
#include "tools/drive/panorama_caption.h"
#include "tools/drive/panorama_compass.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/signs_in_walls.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e151002004 {
namespace {

class E151002004 : public VrMenuLessonTest {
protected:
    void SetUp() override {
        enter("e151002004");
        driver.until("Tour1");
    }

    /// Also while its panel is faded out.
    String subtitle() { return driver.get<Text>("NarrationText")->text(); }
    void untilSubtitle(const String& text, float timeout = 60) {
        driver.waitFor([&] { return subtitle() == text; }, "the narration \"" + text + "\"", timeout);
    }
    StoryManager& story() { return *driver.get<StoryManager>(); }
    PlayerController& player() { return *driver.get<PlayerController>(); }
    void untilStill(float timeout = 60) {
        driver.waitFor([&] { return !player().isMove; }, "the end of the walk", timeout);
    }
    bool inHall() { return driver.find("Hall")->active() && !player().isMove; }
};

// On a small tablet the hall's two tours are named in letters large enough to read from where the pupil stands, looking
// ahead and at each of them.
class E151002004OnASmallTablet : public VrMenuLessonTest {
protected:
    // In the viewer, the second tour is chosen and played until the earthquake quiz's answers can be chosen.
    void openTheEarthquakeQuizInTheViewer() {
        enter("e151002004", "VR로 보기");
        driver.until("Tour2");
        dwellOn("Tour2/Gauge");
        const Ref<StoryManager> story = driver.get<StoryManager>();
        driver.waitFor([&] { return story->stage03Quiz01Collider[0]->enabled(); }, "the answers", 120);
        driver.waitFor([&] { return driver.get<CanvasGroup>("Quiz3")->alpha() == 1; }, "the quiz", 20);
    }
};

TEST_F(E151002004OnASmallTablet, NamesTheHallsToursLargeEnough) {
    const ScreenSize screen(1024, 600);
    enter("e151002004");
    driver.until("Tour1");
    for (const char* tour : {"", "Tour1", "Tour2"}) {
        if (*tour) driver.gaze(tour);
        driver.step();
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) {
            if (contains(fault, "Tours/")) ADD_FAILURE() << fault << ", looking at " << (*tour ? tour : "the hall");
        }
    }
}

// In each eye of the viewer on a 16:10 and a 4:3 tablet the narration's words are large enough to read: on the 4:3 one
// they stood 11 pixels high.
TEST_F(E151002004OnASmallTablet, TheNarrationReadsInTheViewer) {
    for (const auto& [width, height] : {std::pair(1280, 800), std::pair(1024, 768)}) {
        const ScreenSize screen(width, height);
        enter("e151002004", "VR로 보기");
        driver.until("Tour1");
        dwellOn("Tour1/Gauge");
        const Ref<CanvasGroup> panel = driver.get<CanvasGroup>("Narration");
        driver.waitFor([&] { return panel->alpha() == 1; }, "the narration", 10);
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true))
            EXPECT_FALSE(contains(fault, "NarrationUI/")) << width << " x " << height << ": " << fault;
    }
}

// In each eye of the viewer on a 4:3 tablet a quiz's answer buttons name their numbers large enough to read: they
// stood 11 pixels high.
TEST_F(E151002004OnASmallTablet, TheQuizsAnswersReadInTheViewer) {
    const ScreenSize screen(1024, 768);
    enter("e151002004", "VR로 보기");
    driver.until("Tour1");
    dwellOn("Tour1/Gauge");
    const Ref<StoryManager> story = driver.get<StoryManager>();
    const Ref<PlayerController> player = driver.get<PlayerController>();
    for (const char* arrow : {"Arrow_4", "Arrow_1", "Arrow_6", "Arrow_7"}) {
        driver.waitFor([&] { return driver.find(arrow)->activeInHierarchy() && !player->isMove; }, arrow, 60);
        driver.wait(1);
        dwellOn(arrow);
    }
    driver.waitFor([&] { return driver.find("House")->active(); }, "the house", 120);
    driver.waitFor([&] { return story->stage02Quiz01Collider[0]->enabled(); }, "the answers", 120);
    driver.waitFor([&] { return driver.get<CanvasGroup>("Quiz1")->alpha() == 1; }, "the quiz", 20);
    for (const char* answer : {"Q1_0", "Q1_1", "Q1_2"}) {
        driver.gaze(formatText("{0}/Answer", answer));
        driver.step();
        EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Answer/Caption/Text", answer))), 12) << answer;
    }
}

// In each eye of the viewer on a small tablet the earthquake quiz's answers and their buttons' numbers read as the
// eyes rest on each: the numbers stood 10 to 12 pixels high.
TEST_F(E151002004OnASmallTablet, TheEarthquakeQuizsAnswersReadInTheViewer) {
    const ScreenSize screen(1024, 600);
    openTheEarthquakeQuizInTheViewer();
    for (const char* answer : {"Q3_0", "Q3_1", "Q3_2"}) {
        driver.gaze(formatText("{0}/Answer", answer));
        driver.step();
        for (const char* text : {"Answer/Caption/Text", "Text"}) {
            EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/{1}", answer, text))), 12)
                << answer << "/" << text;
        }
    }
}

// In each eye of the viewer on a small tablet an answer chosen shows a cross if it is wrong and a circle if it is
// right, large enough to read: each showed the same tick, 10 pixels high, which told the pupil a wrong answer was
// right. The typhoon's quizzes mark theirs alike.
TEST_F(E151002004OnASmallTablet, AChosenAnswersMarkTellsWrongFromRight) {
    const ScreenSize screen(1024, 600);
    openTheEarthquakeQuizInTheViewer();
    for (const auto& [answer, sign] : {std::pair("Q3_0", "❌"), std::pair("Q3_1", "⭕")}) {
        dwellOn(formatText("{0}/Answer/Gauge", answer));
        driver.wait(0.3f);
        driver.gaze(formatText("{0}/Text", answer));
        driver.step();
        const String mark = formatText("{0}/Mark", answer);
        EXPECT_TRUE(driver.isVisible(mark)) << mark;
        EXPECT_EQ(driver.text(mark), sign) << mark;
        EXPECT_GE(letterPixels(*driver.get<Text>(mark + "/Text")), 12) << mark;
    }
    EXPECT_FALSE(driver.isVisible("Q3_2/Mark")) << "an answer not chosen stays unmarked";
    for (const auto& [quiz, right] : {std::pair("Q1", 2), std::pair("Q2", 1)}) {
        for (int i = 0; i < 3; ++i) {
            const String answer = formatText("{0}_{1}", quiz, i);
            EXPECT_EQ(driver.get<Text>(answer + "/Mark/Text")->text(), i == right ? "⭕" : "❌") << answer;
        }
    }
}

// Seen straight on, each of the earthquake quiz's numbers keeps clear of the other answers' buttons and stays on the
// card: under its button, each number lay under the next row's button and the last one hung past the card's foot.
TEST_F(E151002004OnASmallTablet, TheEarthquakeQuizsNumbersKeepClearOfTheNextButtons) {
    const ScreenSize screen(1366, 768);
    enter("e151002004");
    driver.until("Tour2");
    dwellOn("Tour2/Gauge");
    const Ref<StoryManager> story = driver.get<StoryManager>();
    driver.waitFor([&] { return story->stage03Quiz01Collider[0]->enabled(); }, "the answers", 120);
    driver.waitFor([&] { return driver.get<CanvasGroup>("Quiz3")->alpha() == 1; }, "the quiz", 20);
    driver.gaze("Quiz3/Card");
    driver.step();
    Sight::lookAgain();
    const Rect card = *Sight::screenArea(*driver.find("Quiz3/Card"));
    for (const char* answer : {"Q3_0", "Q3_1", "Q3_2"}) {
        const Rect number = *Sight::screenArea(*driver.find(formatText("{0}/Answer/Caption", answer)));
        EXPECT_TRUE(card.contains(number.min()) && card.contains(number.max()))
            << answer << "'s number leaves the card";
        for (const char* other : {"Q3_0", "Q3_1", "Q3_2"}) {
            const Rect button = *Sight::screenArea(*driver.find(formatText("{0}/Answer", other)));
            EXPECT_FALSE(number.overlaps(button)) << answer << "'s number under " << other << "'s button";
        }
    }
}

// Looking straight ahead, on the screen and in each eye of the viewer, the narration's box keeps clear of the
// carried home and exit buttons: it lay over the home button's icon.
TEST_F(E151002004OnASmallTablet, TheNarrationKeepsClearOfTheMenusButtons) {
    for (const auto& [width, height] :
         {std::pair(1024, 600), std::pair(1024, 768), std::pair(2400, 1080), std::pair(2732, 2048)}) {
        for (const char* mode : {"3D로 보기", "VR로 보기"}) {
            SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, mode));
            const ScreenSize screen(width, height);
            enter("e151002004", mode);
            driver.until("Tour1");
            dwellOn("Tour1/Gauge");
            const Ref<CanvasGroup> panel = driver.get<CanvasGroup>("Narration");
            driver.waitFor([&] { return panel->alpha() == 1; }, "the narration", 10);
            lookLevel();
            Sight::lookAgain();
            for (const char* button : {"HomeBtn", "ExitBtn"}) expectApartInEachEye("Narration", button);
        }
    }
}

// A quiz left open by the menu's home, and the tour begun again with the other tour, neither shows nor answers there:
// the typhoon's window quiz, answered from the earthquake's spot, walked the pupil on the typhoon's way through the
// earthquake's quiz.
// In each eye of the viewer on the smallest tablet the yard's arrows name their ways large enough to read as the pupil
// turns to each: they stood under 12 pixels high.
TEST_F(E151002004OnASmallTablet, TheYardsArrowsReadInTheViewer) {
    const ScreenSize screen(1024, 600);
    enter("e151002004");
    driver.until("Tour1");
    const auto subtitle = [&](const String& text, float timeout) {
        driver.waitFor([&] { return driver.get<Text>("NarrationText")->text() == text; }, text, timeout);
    };
    dwellOn("Tour2/Gauge");
    subtitle("지진으로 흔들릴 때는 어떻게 해야 할까요?", 70);
    driver.waitFor([&] { return driver.get<StoryManager>()->stage03Quiz01Collider[0]->enabled(); }, "answers", 20);
    dwellOn("Q3_1/Answer/Gauge");
    driver.waitFor([&] { return driver.find("Arrow4_0")->activeInHierarchy(); }, "the stairs", 200);
    dwellOn("Arrow4_0");
    driver.waitFor([&] { return driver.find("Arrow5_1")->activeInHierarchy(); }, "the yard's arrows", 60);
    driver.wait(1);
    for (const char* arrow : {"Arrow5_0", "Arrow5_1", "Arrow5_2"}) {
        driver.gaze(arrow);
        driver.step();
        EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Label/Name/Text", arrow))), 12) << arrow;
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "Arrow5_")) << fault;
        // Its cone and its name stand clear of the school and the fence: the way by the building stood half in the
        // school's wall, its name cut to its last letter.
        EXPECT_EQ(signsInWalls(*driver.find(arrow), {driver.find("School"), driver.find("Fence")}), std::set<String>());
        for (const char* wall : {"School", "Fence"}) {
            EXPECT_FALSE(driver.get<Renderer>(formatText("{0}/Head", arrow))
                             ->bounds()
                             .overlaps(driver.get<Renderer>(wall)->bounds()))
                << arrow << " in the " << wall;
        }
    }
}

// Arriving on the typhoon street in the viewer on a small tablet, the names of its first two ways read at either side
// as the pupil turns to them: the way by the signboard's stood under 12 pixels high.
TEST_F(E151002004OnASmallTablet, TheStreetsFirstWaysReadAsThePupilTurnsToThem) {
    const ScreenSize screen(1024, 600);
    enter("e151002004", "VR로 보기");
    driver.until("Tour1");
    dwellOn("Tour1/Gauge");
    const Ref<PlayerController> player = driver.get<PlayerController>();
    driver.waitFor([&] { return driver.find("Arrow_4")->activeInHierarchy() && !player->isMove; }, "the ways", 30);
    for (int look = 0; look < 2; ++look) {
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "Arrows/")) << fault;
        driver.wait(1);
    }
}

// Looking at each of the typhoon street's arrows, on the screen and in each eye of the viewer, the arrows' names stand
// clear of the menu's home and exit buttons: the home button, drawn over everything, hid the alley's name but its last
// letter, and the exit button stood on the wide road's.
TEST_F(E151002004OnASmallTablet, TheStreetsArrowsNamesKeepClearOfTheMenusButtons) {
    const std::pair<const char*, const char*> stops[] = {
        {"Arrow_0", "Arrow_4"}, {"Arrow_5", "Arrow_1"}, {"Arrow_2", "Arrow_6"}, {"Arrow_3", "Arrow_7"}};
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768)}) {
        for (const char* mode : {"3D로 보기", "VR로 보기"}) {
            SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, mode));
            const ScreenSize screen(width, height);
            enter("e151002004", mode);
            driver.until("Tour1");
            dwellOn("Tour1/Gauge");
            const Ref<PlayerController> player = driver.get<PlayerController>();
            for (const auto& [wrong, right] : stops) {
                driver.waitFor([&] { return driver.find(right)->activeInHierarchy() && !player->isMove; }, right, 90);
                for (const char* arrow : {wrong, right}) {
                    driver.gaze(arrow);
                    driver.step();
                    Sight::lookAgain();
                    for (const char* button : {"HomeBtn", "ExitBtn"})
                        expectApartInEachEye(formatText("{0}/Label/Name", arrow), button);
                    EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Label/Name/Text", arrow))), 12) << arrow;
                }
                dwellOn(right);
            }
        }
    }
}

// Each of the house's typhoon quizzes, looked at from where the pupil stands when it is asked, lies whole in view, on
// the screen and in each eye of the viewer, with the television clear of it: the window's quiz was seen edgewise, its
// far half past the screen's side, and the news quiz stood so near that its foot ran off the screen and the television
// lay over its numbers.
TEST_F(E151002004OnASmallTablet, TheHousesQuizzesLieWholeInView) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
        for (const char* mode : {"3D로 보기", "VR로 보기"}) {
            SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, mode));
            const ScreenSize screen(width, height);
            const bool viewer = String(mode) == "VR로 보기";
            enter("e151002004", mode);
            driver.until("Tour1");
            dwellOn("Tour1/Gauge");
            const Ref<PlayerController> player = driver.get<PlayerController>();
            for (const char* arrow : {"Arrow_4", "Arrow_1", "Arrow_6", "Arrow_7"}) {
                driver.waitFor([&] { return driver.find(arrow)->activeInHierarchy() && !player->isMove; }, arrow, 90);
                dwellOn(arrow);
            }
            const Ref<StoryManager> story = driver.get<StoryManager>();
            const std::tuple<const char*, const char*, const List<Ref<Collider>>*, const char*> quizzes[] = {
                {"Quiz1", "태풍이 올 때 창문은 어떻게 해야 할까요? 알맞은 답을 바라보세요.",
                 &story->stage02Quiz01Collider, "Q1_2/Answer/Gauge"},
                {"Quiz2", "태풍 소식은 어떻게 알아볼 수 있을까요?", &story->stage02Quiz02Collider,
                 "Q2_1/Answer/Gauge"}};
            for (const auto& [quiz, question, answers, right] : quizzes) {
                driver.waitFor([&] { return driver.get<Text>("NarrationText")->text() == question; }, question, 120);
                driver.waitFor([&] { return (*answers)[1]->enabled(); }, formatText("{0}'s answers", quiz), 20);
                driver.waitFor([&] { return driver.get<CanvasGroup>(quiz)->alpha() > 0.99f; }, quiz, 20);
                driver.gaze(formatText("{0}/Card", quiz));
                driver.step();
                Sight::lookAgain();
                // The question, and each answer with its button and number.
                List<String> parts = {formatText("{0}/Question", quiz)};
                for (int i = 0; i < 3; ++i)
                    parts.add(formatText("{0}/{1}_{2}", quiz, quiz == String("Quiz1") ? "Q1" : "Q2", i));
                for (const String& part : parts) {
                    const Ref<Node> shown = driver.find(part);
                    EXPECT_EQ(viewer ? outsideEachEye(*shown) : outsideTheScreen(*shown), List<String>());
                }
                if (!viewer) {
                    const std::optional<Rect> card = Sight::screenArea(*driver.find(formatText("{0}/Card", quiz))),
                                              tv = Sight::screenArea(*driver.find("Tv"));
                    ASSERT_TRUE(card);
                    if (tv) EXPECT_FALSE(card->overlaps(*tv)) << "the television on " << quiz;
                }
                dwellOn(right);
            }
        }
    }
}

TEST_F(E151002004, AQuizLeftOpenByHomeIsClosedOnTheOtherTour) {
    // The typhoon tour as far as its first quiz, by the safe arrows.
    const auto typhoonQuiz = [&] {
        dwellOn("Tour1/Gauge");
        for (const char* arrow : {"Arrow_4", "Arrow_1", "Arrow_6", "Arrow_7"}) {
            driver.waitFor([&] { return driver.find(arrow)->activeInHierarchy() && !player().isMove; }, arrow, 90);
            dwellOn(arrow);
        }
        driver.waitFor([&] { return story().stage02Quiz01Collider[0]->enabled(); }, "the window's answers", 120);
    };
    const auto earthquakeQuiz = [&] {
        dwellOn("Tour2/Gauge");
        driver.waitFor([&] { return story().stage03Quiz01Collider[0]->enabled(); }, "the earthquake's answers", 90);
    };
    const auto home = [&] {
        dwellOn("HomeBtn");
        driver.until("StartBtn", 10);
        dwellOn("StartBtn");
        driver.waitFor([&] { return inHall(); }, "the hall", 30);
    };
    typhoonQuiz();
    home();
    earthquakeQuiz();
    for (const char* answer : {"Q1_0", "Q1_1", "Q1_2"}) EXPECT_FALSE(driver.isVisible(answer)) << answer;
    for (const auto& answers : {story().stage02Quiz01Collider, story().stage02Quiz02Collider})
        for (const Ref<Collider>& answer : answers) EXPECT_FALSE(answer->enabled()) << answer->node().path();
    EXPECT_TRUE(driver.isVisible("Q3_1")) << "its own quiz is asked";

    home();
    typhoonQuiz();
    for (const char* answer : {"Q3_0", "Q3_1", "Q3_2"}) EXPECT_FALSE(driver.isVisible(answer)) << answer;
    for (const Ref<Collider>& answer : story().stage03Quiz01Collider)
        EXPECT_FALSE(answer->enabled()) << answer->node().path();
}

TEST_F(E151002004, TheTyphoonTourLeadsAlongTheSafeStreetAndShutsTheWindow) {
    dwellOn("Tour1/Gauge");
    driver.until("Arrow_0", 5);
    EXPECT_TRUE(driver.find("Street")->active());
    EXPECT_FALSE(driver.find("Hall")->active());
    EXPECT_TRUE(driver.isVisible("Arrow_4"));

    dwellOn("Arrow_0");
    untilSubtitle("그 길에는 흔들리는 간판이 있어 위험해요. 다른 길을 골라 보세요.", 5);
    EXPECT_EQ(story().currentPoint, 0) << "a wrong way does not move";
    EXPECT_TRUE(driver.isVisible("Arrow_0"));

    // Each right arrow walks on to the next choice.
    const std::tuple<const char*, int, const char*> ways[] = {
        {"Arrow_4", 11, "잘했어요. 건물 벽에서 떨어져 넓은 길로 걸어요."},
        {"Arrow_1", 2, "잘했어요. 날아오는 물건을 조심하며 걸어요."},
        {"Arrow_6", 13, "잘했어요. 이제 집이 가까워요."},
    };
    for (const auto& [arrow, point, praise] : ways) {
        dwellOn(arrow);
        EXPECT_EQ(story().currentPoint, point);
        untilStill();
        untilSubtitle(praise, 10);
    }
    EXPECT_TRUE(driver.find("Arrow_7")->active());
    EXPECT_FALSE(driver.find("Arrow_0")->active());

    dwellOn("Arrow_7");
    untilSubtitle("공사장 쪽으로 가고 있어요. 위를 조심하세요.", 5);
    untilSubtitle("집에 무사히 도착했어요. 이제 집 안을 살펴볼까요?", 60);
    driver.waitFor([&] { return driver.find("House")->active(); }, "the house", 10);
    EXPECT_TRUE(driver.find("Wind")->activeInHierarchy()) << "the wind blows in";
    EXPECT_NEAR(player().x, 125, 0.01f) << "the house is entered facing the window";

    untilSubtitle("태풍이 올 때 창문은 어떻게 해야 할까요? 알맞은 답을 바라보세요.", 60);
    EXPECT_NEAR(driver.find("WindowHinge")->localEuler().y, 270, 0.5f) << "shut";
    driver.waitFor([&] { return story().stage02Quiz01Collider[0]->enabled(); }, "the answers", 20);
    dwellOn("Q1_0/Answer/Gauge");
    untilSubtitle("창문을 조금 열어 두면 센 바람에 유리가 깨질 수 있어요.", 5);
    EXPECT_NEAR(driver.get<CanvasGroup>("Q1_0/Mark")->alpha(), 0.8f, 0.01f);
    EXPECT_TRUE(story().stage02Quiz01Collider[2]->enabled()) << "the others stay open";
    dwellOn("Q1_2/Answer/Gauge");
    EXPECT_FALSE(story().stage02Quiz01Collider[0]->enabled()) << "a right answer closes them all";
    untilSubtitle("맞아요. 창문을 꼭 닫고 창문에서 멀리 떨어져 있어야 해요.", 5);

    untilSubtitle("태풍 소식은 어떻게 알아볼 수 있을까요?", 60);
    driver.waitFor([&] { return story().stage02Quiz02Collider[1]->enabled(); }, "the answers", 20);
    dwellOn("Q2_1/Answer/Gauge");
    untilSubtitle("맞아요. 텔레비전이나 라디오로 기상 정보를 확인해요.", 5);
    driver.waitFor([&] { return driver.get<VideoPlayer>("TvPlayer")->isPlaying(); }, "the broadcast", 20);
    EXPECT_TRUE(driver.get<VideoPlayer>("TvPlayer")->url().ends_with("MediaData/e151002004/e151002004_video_02.mp4"));
    untilSubtitle("태풍이 지나갈 때까지 집 안에서 안전하게 지내요. 처음 장소로 돌아갈게요.", 30);
    driver.waitFor([&] { return inHall(); }, "the hall again", 30);
    untilSubtitle("체험하고 싶은 곳의 단추를 바라보세요.", 30);
    EXPECT_EQ(driver.get<CanvasGroup>("Narration")->alpha(), 0) << "the hall speaks without subtitles";
}

// The typhoon street shows what its narration warns of: over the way by the signboard hangs a shop's sign with its
// name, beside the way by the utility pole stands a pole taller than the pupil, a wire hanging from its crossarm down
// to the pavement, and the way by the building site runs past a fenced site under a crane's arm with its load, where a
// blank red box stood for the sign, a black stick lay on the road alone and a bare yellow post stood for the site.
TEST_F(E151002004, TheStreetsSignPoleAndBuildingSiteLookLikeThem) {
    const Rect screen = Rect::between({}, Screen::size());
    const auto inView = [&](const char* name) {
        const std::optional<Rect> area = Sight::screenArea(*driver.find(name));
        return area && area->overlaps(screen) && Sight::isVisible(*driver.find(name));
    };
    const auto bounds = [&](const char* name) { return driver.get<Renderer>(name)->bounds(); };
    const auto untilStop = [&](const char* arrow) {
        driver.waitFor([&] { return driver.find(arrow)->activeInHierarchy() && !player().isMove; }, arrow, 90);
    };
    dwellOn("Tour1/Gauge");
    untilStop("Arrow_0");
    driver.gaze("Signboard");
    driver.step();
    Sight::lookAgain();
    ASSERT_TRUE(inView("Signboard/Face/Name"));
    EXPECT_EQ(driver.text("Signboard/Face/Name"), "문구점");
    const Rect board = *Sight::screenArea(*driver.find("Signboard")),
               name = *Sight::screenArea(*driver.find("Signboard/Face/Name"));
    EXPECT_EQ(board.intersection(name), name) << "its name lies on the board";
    for (const char* arrow : {"Arrow_4", "Arrow_1"}) {
        untilStop(arrow);
        dwellOn(arrow);
    }
    untilStop("Arrow_2");
    driver.gaze("Arrow_2");
    driver.step();
    Sight::lookAgain();
    EXPECT_TRUE(inView("UtilityPole/Post"));
    EXPECT_TRUE(inView("UtilityPole/HangingWire"));
    const Bounds post = bounds("UtilityPole/Post"), wire = bounds("UtilityPole/HangingWire");
    EXPECT_LT(post.min().y, 0.05f) << "it stands on the ground";
    EXPECT_GT(post.max().y, 6) << "far over the pupil's head";
    EXPECT_GT(wire.max().y, bounds("UtilityPole/Crossarm").min().y) << "the wire hangs from the crossarm";
    EXPECT_LT(wire.min().y, bounds("Wire").max().y) << "down to the wire lying on the pavement";

    dwellOn("Arrow_6");
    untilStop("Arrow_3");
    driver.gaze("Arrow_3");
    driver.step();
    Sight::lookAgain();
    for (const char* part : {"CraneSite/FenceBack", "CraneSite/FenceSide", "Crane"}) EXPECT_TRUE(inView(part)) << part;
    // Looking up, the crane's arm, and its load hanging over the way.
    for (const char* part : {"CraneSite/Jib", "CraneSite/Cable", "CraneSite/Load"}) {
        driver.gaze(part);
        driver.step();
        Sight::lookAgain();
        EXPECT_TRUE(inView(part)) << part;
    }
    EXPECT_GT(bounds("CraneSite/Jib").min().y, bounds("Crane").max().y - 0.5f) << "the arm tops the mast";
}

// Arriving on the typhoon street, the street's name in the sky reads whole on every screen: within the screen, below
// the narration and clear of the crane's mast and its cable, where the mast ran through its middle just under the
// narration.
TEST(E151002004Street, ItsNameInTheSkyReadsWholeBesideTheCrane) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int width, int height) {
        enterVrMenuLesson(driver, "e151002004");
        PictureStandIn sky = *Assets::find<Texture>("street_sky");
        sky.size = {1440, 720};
        const Rect name = captionDegrees(sky);
        ASSERT_GT(name.width, 0);
        driver.until("Tour1");
        driver.holdStill(Driver::stillSeconds);
        driver.gaze("Tour1/Gauge");
        driver.wait(2);
        const Ref<PlayerController> player = driver.get<PlayerController>();
        driver.waitFor([&] { return driver.find("Arrow_4")->activeInHierarchy() && !player->isMove; }, "the ways", 30);
        driver.rest();
        driver.wait(1);
        Sight::lookAgain();
        const Vec3 eye = Camera::main()->node().position();
        const float turned = driver.find("StreetSky")->euler().y;
        // The name's outline, seen from the eye, on the screen.
        Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
        for (float t = 0; t <= 1; t += 0.05f) {
            for (const Vec2 at :
                 {Vec2(name.x + name.width * t, name.y), Vec2(name.x + name.width * t, name.max().y),
                  Vec2(name.x, name.y + name.height * t), Vec2(name.max().x, name.y + name.height * t)}) {
                const float yaw = (at.x + turned) * std::numbers::pi_v<float> / 180,
                            pitch = at.y * std::numbers::pi_v<float> / 180;
                const Vec3 seen = Camera::main()->worldToScreen(
                    eye + Vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)) * 50);
                ASSERT_GT(seen.z, 0) << "the name lies behind the pupil";
                low = Vec2(std::min(low.x, seen.x), std::min(low.y, seen.y));
                high = Vec2(std::max(high.x, seen.x), std::max(high.y, seen.y));
            }
        }
        EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= width && high.y <= height) << "the name runs off the screen";
        const std::optional<Rect> narration = Sight::screenArea(*driver.find("Narration"));
        ASSERT_TRUE(narration);
        EXPECT_LE(high.y, narration->y) << "the name under the narration by " << high.y - narration->y;
        for (const char* part : {"Crane", "CraneSite/Cable"}) {
            const Bounds bounds = driver.get<Renderer>(part)->bounds();
            std::vector<Vec3> corners;
            for (int i = 0; i < 8; ++i) {
                corners.push_back(Vec3(i & 1 ? bounds.max().x : bounds.min().x, i & 2 ? bounds.max().y : bounds.min().y,
                                       i & 4 ? bounds.max().z : bounds.min().z));
            }
            EXPECT_EQ(captionPointsBehind(sky, {corners}, eye, turned).front(), 0) << part << " crosses the name";
        }
    });
}

// The typhoon broadcast plays on the television as a flat picture of the screen's shape in its own colours: it played
// as a 360 picture squeezed onto the screen, darkened nearly to black by the screen's own colour.
TEST_F(E151002004, TheBroadcastPlaysWholeAndBrightOnTheTelevision) {
    dwellOn("Tour1/Gauge");
    for (const char* arrow : {"Arrow_4", "Arrow_1", "Arrow_6", "Arrow_7"}) {
        driver.waitFor([&] { return driver.find(arrow)->activeInHierarchy() && !player().isMove; }, arrow, 90);
        dwellOn(arrow);
    }
    driver.waitFor([&] { return driver.find("House")->active(); }, "the house", 120);
    driver.waitFor([&] { return story().stage02Quiz01Collider[2]->enabled(); }, "the window's answers", 120);
    driver.waitFor([&] { return driver.get<CanvasGroup>("Quiz1")->alpha() == 1; }, "the window's quiz", 20);
    dwellOn("Q1_2/Answer/Gauge");
    driver.waitFor([&] { return story().stage02Quiz02Collider[1]->enabled(); }, "the news's answers", 120);
    dwellOn("Q2_1/Answer/Gauge");
    const Ref<VideoPlayer> broadcast = driver.get<VideoPlayer>("TvPlayer");
    driver.waitFor([&] { return broadcast->isPlaying() && broadcast->frame() >= 0; }, "the broadcast", 20);
    driver.gaze("Tv");
    driver.step();
    EXPECT_TRUE(driver.isVisible("Tv"));
    const Shared<Material> screen = driver.get<MeshRenderer>("Tv")->material();
    EXPECT_EQ(screen->texture(), broadcast->texture());
    EXPECT_EQ(screen->color(), Color::white) << "the picture keeps its colours";
    EXPECT_NEAR(float(broadcast->width()) / float(broadcast->height()), 1.6f / 0.9f, 0.02f)
        << "a flat picture of the screen's shape";
    // Nor does the menu's home or exit button, drawn over everything, stand on the picture: the exit button stood on
    // its left side.
    Sight::lookAgain();
    const Rect picture = *Sight::screenArea(*driver.find("Tv"));
    for (const char* button : {"HomeBtn", "ExitBtn"}) {
        const std::optional<Rect> seen = Sight::screenArea(*driver.find(button));
        if (seen) EXPECT_FALSE(seen->overlaps(picture)) << button << " on the broadcast";
    }
}

TEST_F(E151002004, TheEarthquakeTourShutsTheGasTakesTheStairsAndFindsTheYard) {
    dwellOn("Tour2/Gauge");
    driver.waitFor([&] { return driver.find("House")->active(); }, "the house", 10);
    untilSubtitle("앗, 땅이 흔들려요! 지진이 났어요.", 10);
    EXPECT_FALSE(tween::of(driver.find("Shelf")).empty()) << "the shelf shakes";
    EXPECT_TRUE(driver.find("Flame")->activeInHierarchy()) << "the gas leaks";

    untilSubtitle("지진으로 흔들릴 때는 어떻게 해야 할까요?", 60);
    driver.waitFor([&] { return story().stage03Quiz01Collider[0]->enabled(); }, "the answers", 20);
    dwellOn("Q3_2/Answer/Gauge");
    untilSubtitle("흔들릴 때 엘리베이터를 타면 갇힐 수 있어요.", 5);
    dwellOn("Q3_1/Answer/Gauge");
    untilSubtitle("맞아요. 튼튼한 탁자 아래로 들어가 탁자 다리를 꼭 잡아요.", 5);
    driver.waitFor([&] { return driver.find("Hand")->activeInHierarchy(); }, "the hand sign", 30);
    untilSubtitle("흔들림이 멈출 때까지 방석이나 손으로 머리를 보호해요.", 5);
    untilSubtitle("흔들림이 멈추면 문을 열어 나갈 길을 만들어요.", 60);
    driver.wait(1.6f);
    EXPECT_NEAR(driver.find("DoorHinge")->localEuler().z, 70, 0.5f);
    untilSubtitle("가스 밸브를 잠가 불이 나지 않게 해요.", 60);
    EXPECT_FALSE(driver.find("Flame")->activeInHierarchy()) << "the gas is off";

    driver.waitFor([&] { return driver.find("Arrow4_0")->activeInHierarchy(); }, "the stairs", 60);
    dwellOn("Arrow4_1");
    untilSubtitle("지진이 났을 때 엘리베이터는 멈출 수 있어 위험해요.", 5);
    EXPECT_TRUE(driver.find("Arrow4_0")->active());
    dwellOn("Arrow4_0");
    EXPECT_FALSE(driver.find("Arrow4_0")->active()) << "a right arrow hides them at once";
    untilSubtitle("맞아요. 엘리베이터 대신 계단으로 내려가요.", 5);

    driver.waitFor([&] { return driver.find("Arrow5_1")->activeInHierarchy(); }, "the yard's arrows", 60);
    EXPECT_TRUE(driver.find("Yard")->active());
    dwellOn("Arrow5_2");
    untilSubtitle("담장 옆은 무너질 수 있어 위험해요.", 5);
    dwellOn("Arrow5_1");
    untilSubtitle("안전한 곳으로 잘 대피했어요. 처음 장소로 돌아갈게요.", 30);
    driver.waitFor([&] { return inHall(); }, "the hall again", 30);

    dwellOn("Tour1/Gauge");
    driver.until("Arrow_0", 5);
    EXPECT_TRUE(tween::of(driver.find("Shelf")).empty()) << "the first tour stops the shaking";
}

TEST_F(E151002004, AnArrowDuringAWalkIsRefusedAndHomeStopsTheWalk) {
    dwellOn("Tour1/Gauge");
    driver.until("Arrow_0", 5);
    dwellOn("Arrow_4");
    ASSERT_TRUE(player().isMove);
    story().GoStage01PathMove(2);
    EXPECT_EQ(story().currentPoint, 11) << "the walk goes on where it was going";
    untilStill();
    EXPECT_TRUE(driver.find("Arrow_1")->active());

    dwellOn("HomeBtn");
    EXPECT_TRUE(driver.isVisible("StartBtn"));
    EXPECT_EQ(driver.find("Player")->position(), Vec3::zero);
    EXPECT_FALSE(story().source->isPlaying());
}

// The menu's home and exit buttons, which the viewer cut half away at each eye's side, stand whole in each eye and keep
// clear of the title, of the hall's welcome and of its two tours.
class E151002004Menu : public VrMenuLessonTest {};

TEST_F(E151002004Menu, ItsHomeAndExitStandWholeInEachEyeClearOfTheBoards) {
    expectTheMenusSideButtonsWholeAndClear("e151002004", {"MainText", "Tours"});
}

// The safety hall where the tours begin stood in a field under an open sky ringed with the compass's letters: it is a
// room, and its ceiling carries no compass.
TEST_F(E151002004, TheHallIsARoomWithoutACompass) {
    const Shared<Texture> hall = driver.get<MeshRenderer>("HallSky")->material()->texture();
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->horizon, Horizon::Indoor);
    EXPECT_EQ(compassPoints(*hall), 0);
}

}  // namespace
}  // namespace vq::app::e151002004
