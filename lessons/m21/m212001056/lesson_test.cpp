#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "lessons/m21/m212001056/light_lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m212001056 {
namespace {

/// Plays the lesson by touch and the card, as a pupil would.
class LightLesson : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("m212001056");
        driver.until("시작하기");
    }

    void toPlay() {
        driver.tap("시작하기");
        driver.untilScene("m212001056_#_1.Play");
        driver.until("빛의 합성 카드를 카메라로 비춰 보세요.");
        driver.marker("LightCard");
        driver.until("조명 단추를 눌러 세 가지 색의 빛을 비춰 보세요.");
    }

    Ref<Frax_MainManager> main() { return driver.get<Frax_MainManager>(); }
    /// A touch where the object shows, whatever lies before it or takes it.
    void tapWhere(const Ref<Node>& object) {
        const Vec3 onScreen = Camera::main()->worldToScreen(object->position());
        driver.tapAt(Vec2(onScreen.x, onScreen.y));
    }

    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }
    Color ambient() { return Environment::current()->ambient; }

    /// Widens the magnifier with two fingers until the next button shows.
    void zoomIn() {
        for (int i = 0; i < 40 && !driver.isVisible("BtnNext_1"); ++i) driver.pinch(1.6f);
    }

    /// The first step, from the balloons to the dark room.
    void firstStep() {
        toPlay();
        driver.tap("FirstBtn_0");
        driver.tap("FirstBtn_0");  // off again: it still counts
        driver.tap("FirstBtn_1");
        EXPECT_FALSE(driver.isVisible("BtnNext_0"));
        driver.tap("FirstBtn_2");
        driver.tap("BtnNext_0");
        driver.tap("돋보기로 보기");
        driver.until("돋보기를 화면 위로 끌고 두 손가락으로 벌려 보세요.");
        driver.drag("Magnifier", "Monitor");
        EXPECT_NEAR(driver.find("Magnifier")->position().z, 79, 0.01f);
        driver.tap("돋보기 되돌리기");
        EXPECT_EQ(driver.find("Magnifier")->localPosition(), Vec3(0, 0, 136.7f));
        driver.drag("Magnifier", "Monitor");
        zoomIn();
        EXPECT_NEAR(driver.find("ZoomTarger")->localScale().x, 10, 0.5f);
        EXPECT_NEAR(driver.get<SpriteRenderer>("Pixels")->color.a, 0.9f, 0.001f);
        driver.tap("BtnNext_1");
        driver.until("Tutorial_1");
        EXPECT_EQ(ambient(), Color::black);
    }

    /// The light tutorial's first part: red, green and blue in turn, one light at a time.
    void tutorialFirstPart() {
        driver.untilHidden("Tutorial_1", 6);
        driver.until("Btn_R");
        EXPECT_EQ(driver.get<Text>("TutoChangeText")->text(), "빨간색");
        EXPECT_FALSE(driver.isVisible("Btn_G"));
        driver.tap("Btn_R");
        EXPECT_EQ(driver.get<Text>("TutoChangeText")->text(), "초록색");
        driver.tap("Btn_G");
        EXPECT_FALSE(shown("Light_R"));
        EXPECT_TRUE(shown("Light_G"));
        driver.tap("Btn_B");
        driver.tap("BtnNext_Tuto0");
        EXPECT_EQ(main()->stepNum, 1);
    }

    Driver driver;
};

TEST_F(LightLesson, TheWholePathFromTheTitleToTheExit) {
    firstStep();
    tutorialFirstPart();

    // Mixing: red and green make yellow on the balloons, and the three lights open the next button.
    driver.tap("Btn_R");
    driver.tap("Btn_G");
    EXPECT_TRUE(shown("Light_R") && shown("Light_G"));
    EXPECT_EQ(driver.get<Renderer>("Balloon_1/Skin")->material()->name(), "Balloon_Lit");
    EXPECT_FALSE(driver.isVisible("BtnNext_Tuto1"));
    driver.tap("Btn_B");
    driver.tap("BtnNext_Tuto1");
    driver.until("TutoEndBoard", 6);
    EXPECT_EQ(ambient(), Color(0.4622642f, 0.4622642f, 0.4622642f, 1));
    driver.tap("색 찾기로");
    driver.until("어두운 거실에서 색 찾기");
    EXPECT_EQ(main()->stepNum, 2);
    driver.tap("시작");

    // The quiz: the room is dark, one spot light of the chosen colour.
    const Ref<Frax_QuizManager> quiz = driver.get<Frax_QuizManager>();
    driver.until("MainTitle");
    EXPECT_EQ(ambient(), Color::black);
    driver.tap("Btn_G");
    EXPECT_EQ(driver.get<Light>("Light_R")->color, Color::green);
    EXPECT_EQ(driver.get<Light>("Light_R")->spotAngle, 25);

    driver.tap("RoomSwitch");
    EXPECT_EQ(ambient(), Color::white);
    driver.tap("RoomSwitch");
    EXPECT_EQ(ambient(), Color::black);

    const quizObjColor asked = quiz->nowQuiz;
    List<Ref<Node>> right;
    for (const Ref<Node>& object : quiz->quizObj) {
        if (object->get<Intreract_Apple>()->thisColor == asked) right.add(object);
    }
    ASSERT_EQ(right.size(), 2);
    driver.tap("물건 고르기");
    driver.tap(right[0]->name());
    EXPECT_EQ(driver.get<Text>("QuizNumText")->text(), "1");
    tapWhere(right[0]);  // counted once
    EXPECT_EQ(driver.get<Text>("QuizNumText")->text(), "1");
    driver.tap(right[1]->name());
    driver.until("모두 찾았어요!");
    driver.until("정답이에요!", 5);
    driver.tap("마치기");
    driver.untilScene("Main");
}

TEST_F(LightLesson, FourWrongTapsLoseAndTheStepBarJumps) {
    toPlay();
    driver.tap("3 색 찾기");
    driver.tap("시작");
    const Ref<Frax_QuizManager> quiz = driver.get<Frax_QuizManager>();
    driver.until("MainTitle");
    Ref<Node> wrong;
    for (const Ref<Node>& object : quiz->quizObj) {
        if (object->get<Intreract_Apple>()->thisColor != quiz->nowQuiz) wrong = object;
    }
    // While only looking, the shield keeps taps off the objects.
    tapWhere(wrong);
    EXPECT_EQ(quiz->lifeNum, 3);
    driver.tap("물건 고르기");
    for (int i = 0; i < 3; ++i) driver.tap(wrong->name());
    EXPECT_EQ(driver.get<Image>("Life_3")->color, Color::black);
    EXPECT_EQ(driver.get<Image>("Life_1")->color, Color::black);
    EXPECT_FALSE(driver.isVisible("기회를 모두 썼어요"));
    driver.tap(wrong->name());
    driver.until("기회를 모두 썼어요");
    EXPECT_FALSE(quiz->quizTriger);
    driver.tap("다시 하기");
    EXPECT_EQ(quiz->lifeNum, 3);
    EXPECT_EQ(driver.get<Image>("Life_0")->color, Color::green);

    // Back to the light tutorial from the bar: it starts in its first part.
    driver.tap("2 빛의 합성");
    EXPECT_EQ(main()->stepNum, 0);
    tutorialFirstPart();
    driver.tap("1 빛과 풍선");
    driver.until("조명 단추를 눌러 세 가지 색의 빛을 비춰 보세요.");
    EXPECT_EQ(ambient(), Color::white);
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

/// The jumps that the other walks leave out: forward one step at a time by the bar, and from the last back to the
/// first; each opens its step's first screen in its own light.
TEST_F(LightLesson, TheStepBarJumpsForwardAndBackToTheStart) {
    toPlay();
    driver.tap("2 빛의 합성");
    EXPECT_EQ(main()->stepNum, 0);
    driver.untilHidden("Tutorial_1", 6);
    driver.until("Btn_R");
    EXPECT_EQ(driver.get<Text>("TutoChangeText")->text(), "빨간색");
    EXPECT_EQ(ambient(), Color::black);
    driver.tap("3 색 찾기");
    driver.until("어두운 거실에서 색 찾기");
    EXPECT_EQ(main()->stepNum, 2);
    EXPECT_FALSE(driver.isVisible("Btn_R")) << "the tutorial's buttons are gone";
    driver.tap("시작");
    driver.until("MainTitle");
    EXPECT_EQ(ambient(), Color::black);
    driver.tap("1 빛과 풍선");
    driver.until("조명 단추를 눌러 세 가지 색의 빛을 비춰 보세요.");
    EXPECT_EQ(ambient(), Color::white);
    EXPECT_FALSE(driver.isVisible("MainTitle"));
    EXPECT_FALSE(shown("Light_R")) << "the quiz's spot is off";
    driver.tap("FirstBtn_0");
    EXPECT_TRUE(shown("Light_R")) << "the first step's lights answer again";
}

// Each of the title's three pages, closed, gives back the whole title with its name, where the name stayed away.
TEST_F(LightLesson, EachPageClosedGivesBackTheTitlesName) {
    for (const char* page : {"Think", "Experience", "Outro"}) {
        driver.tap(std::string("Btn_") + page);
        driver.until(std::string("Page_") + page);
        EXPECT_FALSE(driver.isVisible("빛의 합성과 물체의 색")) << page;
        driver.tap(std::string("Btn_") + page + "Close");
        driver.until("시작하기");
        EXPECT_TRUE(driver.isVisible("빛의 합성과 물체의 색")) << page;
    }
}

// The viewfinder that asks for the card shows the torch printed on it, where its frame stood empty.
TEST_F(LightLesson, TheViewfinderShowsTheCardsTorch) {
    driver.tap("시작하기");
    driver.untilScene("m212001056_#_1.Play");
    driver.until("MarkerGuide/Frame/Picture");
    EXPECT_EQ(driver.get<Image>("MarkerGuide/Frame/Picture")->sprite()->emoji, "🔦");
}

// The quiz opens with its three light buttons released in the dark room, even after the tutorial pressed one: that
// one stayed lit over a room with no light on.
TEST_F(LightLesson, TheQuizOpensWithItsLightButtonsReleased) {
    toPlay();
    driver.tap("2 빛의 합성");
    driver.untilHidden("Tutorial_1", 6);
    driver.until("Btn_R");
    driver.tap("Btn_R");
    EXPECT_TRUE(shown("Light_R"));
    driver.tap("3 색 찾기");
    driver.tap("시작");
    driver.until("MainTitle");
    const Ref<Frax_LightTest> lights = driver.get<Frax_LightTest>();
    for (const char* button : {"Btn_R", "Btn_G", "Btn_B"}) {
        ASSERT_TRUE(driver.isVisible(button));
        EXPECT_EQ(driver.get<Image>(button)->sprite(), lights->swapBtnSprite[0]) << button;
    }
    EXPECT_FALSE(shown("Light_R"));
}

// The balloons' lights go out with the balloons, and the tutorial's second part starts dark with its buttons
// released: the first part asked for red under the green and blue lights still on from the balloons, and the second
// showed blue pressed with its light off.
TEST_F(LightLesson, TheBalloonsLightsGoOutAndTheMixingStartsWithItsButtonsReleased) {
    const auto expectAllOffAndReleased = [this](const char* where) {
        const Ref<Frax_LightTest> lights = driver.get<Frax_LightTest>();
        for (const char* light : {"Light_R", "Light_G", "Light_B"}) EXPECT_FALSE(shown(light)) << where << light;
        for (const char* button : {"Btn_R", "Btn_G", "Btn_B"}) {
            EXPECT_EQ(driver.get<Image>(button)->sprite(), lights->swapBtnSprite[0]) << where << button;
        }
    };
    firstStep();  // leaves green and blue on over the balloons
    driver.untilHidden("Tutorial_1", 6);
    driver.until("Btn_R");
    EXPECT_TRUE(shown("Light_R"));  // the tutorial's own light, which the red button keeps
    EXPECT_FALSE(shown("Light_G"));
    EXPECT_FALSE(shown("Light_B"));
    EXPECT_FALSE(shown("Target_G") || shown("Target_B"));
    tutorialFirstPart();
    expectAllOffAndReleased("at the second part: ");
    driver.tap("Btn_R");
    EXPECT_TRUE(shown("Light_R"));
    EXPECT_EQ(driver.get<Image>("Btn_R")->sprite(), driver.get<Frax_LightTest>()->swapBtnSprite[1]);
}

/// The share of the pixels where the text's letters lie (in the part of each line from its start that `part` gives)
/// that stand out from the ground most of them show, by a contrast of 3 or more: its ink, or a halo round it.
float shareStandingOut(const Text& text, float part = 1) {
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    std::vector<float> pixels;
    for (const DrawnShape& shape : DrawnRecord::of(text)) {
        for (int y = int(shape.area.y); y < int(shape.area.max().y); ++y) {
            for (int x = int(shape.area.x); x < int(shape.area.x + shape.area.width * part); ++x)
                pixels.push_back(relativeLuminance(shot.pixel(x, y)));
        }
    }
    if (pixels.empty()) return 0;
    std::vector<float> sorted = pixels;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const float ground = sorted[sorted.size() / 2];
    const auto standsOut = [ground](float pixel) {
        return (std::max(pixel, ground) + 0.05f) / (std::min(pixel, ground) + 0.05f) >= 3;
    };
    return float(std::ranges::count_if(pixels, standsOut)) / float(pixels.size());
}

// The colour that the tutorial asks for reads on its dark plate in each of the three colours: the blue word stood
// nearly unseen there.
TEST_F(LightLesson, TheTutorialsColourWordReadsInEachColour) {
    toPlay();
    driver.tap("2 빛의 합성");
    driver.untilHidden("Tutorial_1", 6);
    driver.until("Btn_R");
    const Ref<Text> word = driver.get<Text>("TutoChangeText");
    for (const char* button : {"Btn_R", "Btn_G", ""}) {
        SCOPED_TRACE(word->text());
        EXPECT_GE(shareStandingOut(*word), 0.08f);
        if (*button) driver.tap(button);
    }
    EXPECT_EQ(word->text(), "파란색");
}

// Once the three colours have been lit and the tutorial's title goes, its line keeps to the middle of the plate,
// where it stayed in the plate's lower half below an empty band.
TEST_F(LightLesson, TheTutorialsLineKeepsToThePlatesMiddleWithoutItsTitle) {
    toPlay();
    driver.tap("2 빛의 합성");
    driver.untilHidden("Tutorial_1", 6);
    for (const char* button : {"Btn_R", "Btn_G", "Btn_B"}) driver.tap(button);
    ASSERT_FALSE(driver.isVisible("TutoTitle"));
    Sight::lookAgain();
    const Rect plate = *Sight::screenArea(*driver.find("Tutorial_2"));
    const Rect line = *Sight::screenArea(*driver.find("Text1"));
    EXPECT_NEAR(line.center().y, plate.center().y, 6);
}

// The colour that the quiz asks for reads on its dark title, blue too, which stood nearly unseen there. Four wrong
// picks and a new try draw the colour anew until blue is asked.
TEST_F(LightLesson, TheQuizsColourWordReadsInBlue) {
    toPlay();
    driver.tap("3 색 찾기");
    driver.tap("시작");
    driver.until("MainTitle");
    const Ref<Frax_QuizManager> quiz = driver.get<Frax_QuizManager>();
    for (int attempt = 0; attempt < 30 && quiz->nowQuiz != quizObjColor::blue; ++attempt) {
        driver.tap("물건 고르기");
        for (int i = 0; i < 4; ++i) driver.tap("Pillow_Teal");  // the one colour never asked
        driver.until("기회를 모두 썼어요");
        driver.tap("다시 하기");
    }
    ASSERT_EQ(quiz->nowQuiz, quizObjColor::blue);
    driver.until("MainTitle");
    EXPECT_GE(shareStandingOut(*driver.get<Text>("QuizText"), 0.45f), 0.08f) << "in the colour's word";
}

// The step bar marks the step being played as the lesson moves on by itself, where it marked none until the colour
// hunt, and kept the first step marked over the light tutorial once the pupil had chosen it on the bar.
TEST_F(LightLesson, TheStepBarMarksTheStepBeingPlayed) {
    const auto expectMarked = [this](int step) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(driver.isVisible(formatText("Step_{0}/Now", i)), i == step) << "step " << i + 1;
        }
    };
    toPlay();
    expectMarked(0);
    driver.tap("1 빛과 풍선");
    expectMarked(0);
    driver.until("조명 단추를 눌러 세 가지 색의 빛을 비춰 보세요.");
    driver.tap("FirstBtn_0");
    driver.tap("FirstBtn_1");
    driver.tap("FirstBtn_2");
    driver.tap("BtnNext_0");
    driver.tap("돋보기로 보기");
    driver.drag("Magnifier", "Monitor");
    zoomIn();
    driver.tap("BtnNext_1");
    driver.until("Tutorial_1");
    expectMarked(1);
    tutorialFirstPart();
    driver.tap("Btn_R");
    driver.tap("Btn_G");
    driver.tap("Btn_B");
    driver.tap("BtnNext_Tuto1");
    driver.until("TutoEndBoard", 6);
    expectMarked(1);
    driver.tap("색 찾기로");
    expectMarked(2);
}

// The quiz's spot, turned green there, is the tutorial's red light again when the bar goes back to the tutorial: the
// red button asked for lights red, not green.
TEST_F(LightLesson, BackFromTheQuizTheTutorialsRedLightIsRed) {
    toPlay();
    driver.tap("3 색 찾기");
    driver.tap("시작");
    driver.until("MainTitle");
    driver.tap("Btn_G");
    ASSERT_EQ(driver.get<Light>("Light_R")->color, Color::green);
    driver.tap("2 빛의 합성");
    driver.untilHidden("Tutorial_1", 6);
    driver.until("Btn_R");
    EXPECT_EQ(driver.get<Light>("Light_R")->color, Color::red);
    driver.tap("Btn_R");
    EXPECT_TRUE(shown("Light_R"));
    EXPECT_EQ(driver.get<Light>("Light_R")->color, Color::red);
}

TEST_F(LightLesson, TheIntroPagesDimTheTitleAndTheMarkerStartsTheLessonOnce) {
    driver.tap("생각 열기");
    driver.until(
        "무대 위의 배우를 비추는 조명은 여러 가지 색으로 바뀌어요. 빨간색과 초록색 조명을 함께 비추면 배우의 옷은 어떤 "
        "색으로 보일까요?");
    driver.wait(0.6f);
    EXPECT_EQ(driver.get<Image>("Fade")->color.a, 1);
    driver.tap("닫기");
    driver.wait(0.6f);
    EXPECT_EQ(driver.get<Image>("Fade")->color.a, 0);

    toPlay();
    const Vec3 placed = driver.find("Content")->position();
    const int found = Log::count("Naration Shot : 15");
    driver.marker("-");
    driver.wait(1);
    driver.marker("LightCard", 0.3f, 0.2f, 20);
    driver.wait(1);
    EXPECT_EQ(driver.find("Content")->position(), placed);
    EXPECT_EQ(Log::count("Naration Shot : 15"), found);
}

TEST_F(LightLesson, TheTipVideoPlaysFromTheMediaFolderAndItsCoverGoesOnce) {
    toPlay();
    driver.tap("3 색 찾기");
    driver.tap("시작");
    driver.tap("🎬 도움 영상");
    EXPECT_EQ(driver.get<VideoPlayer>("TipScreen")->url(), Storage::path("MediaData/m212001056/Tip_Light.mp4"));
    driver.untilHidden("TipCover", 3);
    driver.tap("닫기");
    driver.tap("🎬 도움 영상");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("TipCover"));
    driver.tap("닫기");
}

// A package without the play scene leaves the intro as it was, not black.
TEST_F(LightLesson, AMissingPlaySceneBringsTheIntroBack) {
    Log::record();
    driver.get<Frax_Intro>()->_sceneName = "m212001056_#_9.Nowhere";
    driver.tap("시작하기");
    driver.wait(1.5f);
    EXPECT_EQ(Scenes::activeName(), "m212001056");
    EXPECT_EQ(Log::count("Intro: the package has no scene m212001056_#_9.Nowhere"), 1);
    EXPECT_EQ(driver.get<Image>("Fade")->color.a, 0);
    driver.tap("시작하기");  // still works
}

/// The small parts that no scene of the lesson cycles: pictures in turn, and an object put back where it woke.
TEST(LightParts, ASpriteCycleStartsOverAndAMovedObjectComesBack) {
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - Pic: {size: [100, 100], Image: {}, active: false}
- Ball: {position: [1, 2, 3], active: false}
)");
    const Ref<Node> pic = driver.find("Pic");
    const Ref<Frax_SpriteSwap> swap = pic->add<Frax_SpriteSwap>();
    swap->targetImage = pic->get<Image>();
    for (const char* name : {"icon_left", "icon_up", "icon_right"}) swap->swapSprite.add(Assets::find<Texture>(name));
    pic->show();
    const auto shown = [&] { return swap->swapSprite.indexOf(driver.get<Image>("Pic")->sprite()); };
    String seen;
    for (int i = 0; i < 4; ++i) {
        seen += toText(shown());
        driver.wait(1.5f);
    }
    EXPECT_EQ(seen, "0120");
    swap->node().hide();
    swap->node().show();
    EXPECT_EQ(shown(), 0);

    const Ref<Node> ball = driver.find("Ball");
    ball->add<Frax_ResetObj>();
    ball->show();
    ball->setPosition(Vec3(0, 0, 0));
    ball->hide();
    ball->show();
    EXPECT_EQ(ball->position(), Vec3(1, 2, 3));
}

// The monitor that the magnifier is dragged over stands below the guide under the step bar and clear of the button
// that brings the magnifier back, where the guide lay over the monitor's top edge and its picture on every screen.
TEST(M212001056, TheMagnifiersGuideKeepsOffTheMonitor) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
        driver.launch("m212001056");
        driver.tap("시작하기");
        driver.untilScene("m212001056_#_1.Play");
        driver.marker("LightCard");
        driver.until("FirstBtn_0");
        for (const char* light : {"FirstBtn_0", "FirstBtn_1", "FirstBtn_2"}) driver.tap(light);
        driver.tap("BtnNext_0");
        driver.tap("돋보기로 보기");
        driver.until("돋보기를 화면 위로 끌고 두 손가락으로 벌려 보세요.");
        const Rect monitor = *Sight::screenArea(*driver.find("MonitorFrame"));
        EXPECT_FALSE(monitor.overlaps(*Sight::screenArea(*driver.find("Title")))) << "the guide lies on the monitor";
        EXPECT_FALSE(monitor.overlaps(*Sight::screenArea(*driver.find("MonResetBtn"))))
            << "the monitor runs under the button";
    });
}

// The room's light switch, off or lit, stands in its frame beside the quiz's title, not over its end, on a laptop's
// screen and on a tablet's.
TEST(M212001056, TheRoomSwitchStandsInItsFrameBesideTheQuizTitle) {
    const auto onScreen = [](Driver& driver, const char* name) {
        const auto corners = UiRect::of(*driver.find(name)).worldCorners();
        return Rect::between(Vec2(corners[0].x, corners[0].y), Vec2(corners[2].x, corners[2].y));
    };
    onEachScreen({{1280, 800}, {1280, 720}, {1024, 768}}, [&](Driver& driver, int, int) {
        driver.launch("m212001056");
        driver.tap("시작하기");
        driver.untilScene("m212001056_#_1.Play");
        driver.marker("LightCard");
        driver.tap("3 색 찾기");
        driver.tap("시작");
        driver.until("MainTitle");
        for (const char* state : {"lit", "off"}) {
            driver.tap("RoomSwitch");
            SCOPED_TRACE(state);
            const Rect title = onScreen(driver, "MainTitle");
            const Rect light = onScreen(driver, "RoomSwitch");
            const Rect frame = onScreen(driver, "RoomSwitchBack");
            EXPECT_FALSE(frame.overlaps(title)) << "the switch lies on the title's end";
            EXPECT_TRUE(frame.contains(light.min()) && frame.contains(light.max() - Vec2(0.5f, 0.5f)))
                << "the switch hangs out of its frame";
        }
    });
}

// Until the card is found the drawer shows what the lesson is about; its close button stands on the drawer's edge,
// clear of the goals' words, where on a small tablet it lay on the end of the second goal.
TEST(M212001056, TheDrawersCloseButtonKeepsClearOfTheGoals) {
    onEachScreen({{1024, 600}, {1280, 720}, {2224, 1668}}, [&](Driver& driver, int, int) {
        driver.launch("m212001056");
        driver.tap("시작하기");
        driver.untilScene("m212001056_#_1.Play");
        driver.until("Goal_2");
        // Where the letters and the button's face are drawn.
        DrawnRecord::survey();
        const auto drawn = [&](const char* name) {
            const auto areas = areaInEachEye(*driver.find(name));
            return areas.empty() ? std::optional<Rect>() : std::optional<Rect>(areas.begin()->second);
        };
        // The button's face, without the soft shadow round it.
        std::optional<Rect> button;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.find("Btn_MenuClose")->get<Graphic>()))
            button = shape.body();
        ASSERT_TRUE(button);
        for (const char* goal : {"Goal_1", "Goal_2", "Goal_3"}) {
            const std::optional<Rect> words = drawn(goal);
            ASSERT_TRUE(words) << goal;
            EXPECT_FALSE(words->overlaps(*button)) << goal << " runs under the close button";
        }
    });
}

}  // namespace
}  // namespace vq::app::m212001056
