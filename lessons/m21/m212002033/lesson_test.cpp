#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/drawn_record.h"
#include "lessons/m21/m212002033/culture.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m212002033 {

namespace {

/// A pupil who ticks the notice and picks a mode by touch, then plays on by touch (3D) or by gaze alone (VR),
/// resting the eyes at every screen before choosing.
class Pupil : public testing::TestWithParam<bool> {
protected:
    bool inViewer() const { return GetParam(); }

    void begin() {
        driver.launch("m212002033");
        driver.until("Point_1", 30);
        EXPECT_FALSE(driver.isVisible("Btn_VR")) << "the notice comes first";
        driver.tap("Point_1");
        driver.tap("Point_2");
        EXPECT_FALSE(driver.isVisible("Btn_VR")) << "until every point is ticked";
        driver.tap("Point_3");
        driver.until("Btn_VR", 5);
        EXPECT_FALSE(driver.find("Notice")->activeInHierarchy());
        driver.tap(inViewer() ? "Btn_VR" : "Btn_3D");
        driver.until("Btn_Start", 5);
        EXPECT_EQ(Stereo::isActive(), inViewer());
        EXPECT_EQ(driver.find("Group_ProgressMenu")->activeInHierarchy(), !inViewer())
            << "the step menu is for the plain screen";
        choose("Btn_Start");
    }

    /// Touches it, or rests the eyes first, then looks at it for the dwell and, when `rests`, rests them again.
    void choose(const String& name, bool rests = true) {
        if (!inViewer()) {
            driver.tap(name);
            return;
        }
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(name);
        driver.wait(2.3f);
        if (rests) driver.holdStill(Driver::stillSeconds);
    }

    void untilStep(int step) {
        driver.waitFor([&] { return driver.find("s" + toText(step))->activeInHierarchy(); }, "scene " + toText(step),
                       120);
    }

    bool flag(const String& who, const String& parameter) { return driver.get<Animator>(who)->getBool(parameter); }

    Driver driver;
};

/// Through the notice and the intro by touch, on the plain screen.
void startOnThePlainScreen(Driver& driver) {
    driver.launch("m212002033");
    driver.until("Point_1", 30);
    for (const char* point : {"Point_1", "Point_2", "Point_3"}) driver.tap(point);
    driver.tap("Btn_3D");
    driver.tap("Btn_Start");
}

/// On the plain screen straight to the quiz: the step menu reaches scene 6 as the script's own advances would.
void straightToTheQuiz(Driver& driver) {
    startOnThePlainScreen(driver);
    driver.wait(2);
    const Ref<task_runner::ProgressMenuController> menu = driver.get<task_runner::ProgressMenuController>();
    for (int step = 2; step <= 6; ++step) menu->SetCurrentProgressStep(step);
    driver.tap("Step_6");
}

}  // namespace

TEST_P(Pupil, WatchesTheSixScenesAndRevealsTheFivePropertiesOneByOne) {
    begin();
    untilStep(1);
    EXPECT_FALSE(driver.isVisible("Btn_Start")) << "the intro goes behind its fade";
    driver.waitFor([&] { return flag("s1_reporter", "setTalking"); }, "the reporter to talk", 10);
    EXPECT_TRUE(driver.isVisible("s1/Board/Text"));
    EXPECT_TRUE(driver.isVisible("Btn_Exit"));
    untilStep(2);
    EXPECT_FALSE(driver.find("s1")->activeInHierarchy());
    driver.waitFor([&] { return flag("s2_raphael", "setCheer"); }, "Raphael to cheer", 10);
    untilStep(3);
    driver.waitFor([&] { return flag("s3_male_parent", "setTalking"); }, "the parent to talk", 10);
    EXPECT_FALSE(driver.find("s3_reporter")->activeInHierarchy()) << "the parent speaks first";
    driver.waitFor([&] { return driver.find("s3_reporter")->activeInHierarchy(); }, "the reporter of scene 3", 120);
    EXPECT_FALSE(driver.find("s3_male_parent")->activeInHierarchy());
    untilStep(4);
    untilStep(5);
    untilStep(6);
    if (!inViewer()) {
        EXPECT_EQ(driver.get<task_runner::ProgressMenuController>()->CurrentProgressStep(), 6);
    }

    const List<String> names = Scene06Controller::defaultAnswers();
    driver.until("s6_ui", 120);
    for (int item = 0; item < 5; ++item) {
        driver.until("Mark", 10);
        EXPECT_FALSE(driver.isVisible("Answer")) << "item " << item << "'s name is hidden until revealed";
        choose("Mark", false);  // the next choice rests first: the answer stands for its seconds only
        driver.until("Answer", 3);
        EXPECT_EQ(driver.text("Answer"), names[item]);
        EXPECT_FALSE(driver.isVisible("Mark"));
        EXPECT_EQ(driver.find("Btn_Next")->activeInHierarchy(), item < 4);
        if (item < 4) choose("Btn_Next", false);  // the next item's ten seconds run: its own choice rests first
    }
    EXPECT_FALSE(driver.find("Group_PopupFinish")->activeInHierarchy()) << "the last property has its time first";
    driver.waitFor([&] { return driver.find("Btn_Finish")->activeInHierarchy(); }, "the finish popup", 20);
    choose("Btn_Finish");
    driver.untilScene("Main");
    EXPECT_FALSE(Stereo::isActive());
}

// The finish popup stands before the eyes wherever the pupil looked last, the step menu of the plain screen keeps
// away while it is open, and the back key's question stands over it. It came straight ahead of where the lesson
// began, half out of the eyes of a pupil turned aside; the step menu stood over its veil and restarted a scene under
// it; and the question came under it.
TEST_P(Pupil, TheFinishPopupStandsBeforeTheEyesAloneUnderTheQuestionBeforeLeaving) {
    const ScreenSize screen(1024, 600);
    begin();
    for (int step = 1; step <= 6; ++step) untilStep(step);
    driver.until("s6_ui", 120);
    for (int item = 0; item < 4; ++item) {
        driver.until("Btn_Next", 15);
        choose("Btn_Next");
    }
    driver.turn(40, 0);  // and further aside while the last property has its time
    driver.waitFor([&] { return driver.isVisible("Btn_Finish"); }, "the finish popup", 20);
    const Ref<Node> window = driver.find("Group_PopupFinish/Window");
    Sight::lookAgain();
    if (inViewer()) {
        EXPECT_THAT(outsideEachEye(*window), testing::IsEmpty());
        driver.holdStill(Driver::stillSeconds);  // and the resting gaze chooses nothing there
    } else {
        EXPECT_THAT(outsideTheScreen(*window), testing::IsEmpty());
        EXPECT_FALSE(driver.isVisible("Group_ProgressMenu"));
    }
    driver.key("back");
    driver.until("학습을 마칠까요?", 3);
    EXPECT_TRUE(driver.isVisible("Btn_CloseNo"));
    choose("아니요");
    driver.until("Btn_Finish", 3);
    EXPECT_FALSE(driver.isVisible("Group_ProgressMenu")) << "the finish popup is still open";
    choose("Btn_Finish");
    driver.untilScene("Main");
}

// The banner over the school gate and the sign of the shops' offer carry their words, read on a small tablet,
// where both stood as blank red boards.
TEST_P(Pupil, TheGatesBannerAndTheShopsSignSayWhatTheyAreOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    begin();
    for (const auto& [scene, board, words] : {std::tuple(2, "s2/Banner", "수험생 여러분 힘내세요!"),
                                              std::tuple(5, "s5_promotion/Sign", "수험생\n할인 행사")}) {
        SCOPED_TRACE(board);
        untilStep(scene);
        const String text = String(board) + "/Words/Text";
        driver.until(text, 10);
        EXPECT_EQ(driver.get<Text>(text)->text(), words);
        Sight::lookAgain();
        const Rect face = *Sight::screenArea(*driver.find(board));
        const Rect letters = *Sight::screenArea(*driver.find(text));
        EXPECT_EQ(face.intersection(letters), letters) << "the words run off the board";
    }
}

// On a small tablet the last screen's buttons and the exit button beside it came to 11 pixels, on the plain screen
// and in each eye of the viewer, as the screen came and as the pupil turned to choose one: each is read there now.
TEST_P(Pupil, OnASmallTabletTheLastScreensButtonsAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    const List<String> buttons = {"Mark", "Btn_Prev", "Btn_Next", "Btn_Complete", "Btn_Exit"};
    const auto readable = [&](const String& where) {
        Sight::lookAgain();
        for (const String& button : buttons) {
            const Ref<Text> words = driver.find(button)->find("Text")->get<Text>();
            if (driver.isVisible(words->node())) EXPECT_GE(letterPixels(*words), 12) << button << " " << where;
        }
    };
    begin();
    for (int step = 1; step <= 6; ++step) untilStep(step);
    driver.until("s6_ui", 120);
    for (int item = 0; item < 5; ++item) {
        driver.until("Mark", 10);
        readable("at the item's start");
        for (const String& button : buttons) {
            if (!inViewer() || !driver.isVisible(button)) continue;
            driver.gaze(button);
            readable("looking at " + button);
        }
        choose("Mark", false);
        driver.until("Answer", 3);
        if (item < 4) choose("Btn_Next", false);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Pupil, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "ByGaze" : "ByTouch"; });

// In the viewer on small tablets the title's line under its name and the question before leaving came to 11 pixels
// in each eye.
TEST(M212002033InTheViewer, TheTitleAndTheQuestionBeforeLeavingReadOnSmallTablets) {
    for (const auto& [width, height] : {std::pair(1180, 820), std::pair(1024, 600)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.checksLetterSizes = true;
        driver.launch("m212002033");
        driver.until("Point_1", 30);
        for (const char* point : {"Point_1", "Point_2", "Point_3"}) driver.tap(point);
        driver.until("Btn_VR", 5);
        driver.tap("Btn_VR");
        driver.until("Btn_Start", 5);
        for (const char* text : {"Group_Intro/Title/Content/Subtitle", "Btn_Start/Text"})
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
        driver.gaze("Btn_Start");
        driver.wait(2.3f);
        driver.key("back");
        driver.until("Group_PopupClose/Window/Text", 5);
        for (const char* text : {"Group_PopupClose/Window/Text", "Btn_CloseNo/Text", "Btn_CloseYes/Text"})
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    }
}

// The title's round decorations keep within its board, as they stood out past its edges in the air.
TEST(M212002033, TheTitlesDecorationsKeepWithinItsBoard) {
    Driver driver;
    driver.launch("m212002033");
    driver.until("Point_1", 30);
    for (const char* point : {"Point_1", "Point_2", "Point_3"}) driver.tap(point);
    driver.until("Btn_3D", 5);
    driver.tap("Btn_3D");
    driver.until("Btn_Start", 5);
    Sight::lookAgain();
    List<Ref<Node>> bubbles;
    for (int bubble = 1; bubble <= 4; ++bubble)
        bubbles.add(driver.find(formatText("Group_Intro/Title/Bubble_{0}", bubble)));
    EXPECT_EQ(outsideItsBoard(*driver.find("Group_Intro/Title"), bubbles), List<String>());
}

TEST(M212002033, ANameShowsByItselfAfterTenSecondsAndTheLastItemHoldsTheLessonAtLeastTenAndAHalf) {
    Driver driver;
    straightToTheQuiz(driver);
    driver.waitFor([&] { return driver.find("s6_ui")->activeInHierarchy(); }, "the quiz", 60);
    const float shown = Time::now();
    driver.until("Mark", 5);
    driver.waitFor([&] { return driver.find("Answer")->activeInHierarchy(); }, "the name to show", 12);
    EXPECT_NEAR(Time::now() - shown, 10, 0.3f);
    for (int item = 1; item < 5; ++item) driver.tap("Btn_Next");
    const float last = Time::now();
    driver.until("Btn_Finish", 30);
    EXPECT_GE(Time::now() - last, 10.5f - 0.1f);
    EXPECT_TRUE(driver.isVisible("s6_reporter") || driver.find("s6")->activeInHierarchy()) << "scene 6 stays behind";
}

// The back key's question came up behind the notice's dimmer, out of reach, and stayed up behind the mode choice and
// into the lesson.
TEST(M212002033, TheBackKeysQuestionComesBeforeTheNoticeAndTheModeChoiceAndNoGivesThemBack) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    driver.launch("m212002033");
    driver.until("Point_1", 30);
    driver.tap("Point_2");
    driver.key("back");
    driver.until("Btn_CloseNo", 3);
    EXPECT_FALSE(driver.isVisible("Point_1")) << "the notice waits behind the question";
    driver.tap("Btn_CloseNo");
    EXPECT_FALSE(driver.isVisible("Btn_CloseNo"));
    driver.until("Point_1", 3);
    EXPECT_TRUE(driver.get<Toggle>("Point_2")->isOn()) << "the notice as the pupil left it";
    driver.tap("Point_1");
    driver.tap("Point_3");
    driver.until("Btn_3D", 5);
    driver.key("back");
    driver.until("Btn_CloseNo", 3);
    EXPECT_FALSE(driver.isVisible("Btn_3D"));
    driver.tap("Btn_CloseNo");
    driver.until("Btn_3D", 3);
    driver.tap("Btn_3D");
    driver.until("Btn_Start", 5);
    EXPECT_FALSE(driver.isVisible("Btn_CloseNo")) << "no question left over from the opening";
    driver.key("back");
    driver.tap("Btn_CloseYes");
    driver.untilScene("Main");
}

// The question before leaving veiled the view only down to where the floor came before its veil, and a bright band
// of floor lay undimmed along the foot of the screen: now the veil lies before the floor at every point of the view's
// edge, on a wide screen too.
TEST(M212002033, TheVeilOfTheQuestionBeforeLeavingCoversTheWholeView) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(2160, 1080)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const ScreenSize screen(width, height);
        Driver driver;
        startOnThePlainScreen(driver);
        driver.waitFor([&] { return driver.find("s1")->activeInHierarchy(); }, "scene 1", 20);
        driver.tap("Btn_Exit");
        driver.until("Btn_CloseNo", 3);
        const std::array<Vec3, 4> veil = driver.get<UiRect>("Group_PopupClose")->worldCorners();
        const Vec3 normal = cross(veil[1] - veil[0], veil[3] - veil[0]).normalized();
        const Camera& camera = *Camera::main();
        for (const float x : {0.f, 0.5f, 1.f}) {
            for (const float y : {0.f, 1.f}) {
                const Ray ray = camera.screenRay(Vec2(x * width, y * height));
                const float toVeil = dot(veil[0] - ray.origin, normal) / dot(ray.direction, normal);
                const Vec3 hit = ray.pointAt(toVeil);
                const Vec3 along = veil[3] - veil[0], up = veil[1] - veil[0];
                const float u = dot(hit - veil[0], along) / dot(along, along);
                const float v = dot(hit - veil[0], up) / dot(up, up);
                EXPECT_TRUE(toVeil > 0 && u >= 0 && u <= 1 && v >= 0 && v <= 1)
                    << "past the veil at " << x << ", " << y;
                if (ray.direction.y < 0) {
                    EXPECT_LT(toVeil, -ray.origin.y / ray.direction.y)
                        << "the floor before the veil at " << x << ", " << y;
                }
            }
        }
    }
}

// The room was a back wall and a floor under the open sky: on a wide screen the sky showed past the wall's sides,
// and the pupil who turned or looked up saw the wall end in it. Now the room closes round the pupil.
TEST(M212002033, TheRoomClosesRoundThePupilWhereverTheHeadTurns) {
    const ScreenSize screen(2160, 1080);
    Driver driver;
    startOnThePlainScreen(driver);
    driver.waitFor([&] { return driver.find("s1")->activeInHierarchy(); }, "scene 1", 20);
    List<Ref<Renderer>> room;
    for (const char* part : {"Floor", "BackWall", "FrontWall", "LeftWall", "RightWall", "Ceiling"}) {
        try {
            room.add(driver.get<Renderer>(part));
        } catch (const std::exception&) {
        }
    }
    float yaw = 0, pitch = 0;
    // Ahead, then to the right and up, behind and up, and to the left and higher.
    for (const auto& [right, up] :
         {std::pair(0.f, 0.f), std::pair(90.f, 30.f), std::pair(90.f, 0.f), std::pair(90.f, 20.f)}) {
        driver.turn(right, up);
        yaw += right;
        pitch += up;
        for (const Vec2 point : {Vec2(0, 540), Vec2(2160, 540), Vec2(0, 1080), Vec2(1080, 1080), Vec2(2160, 1080)}) {
            const Ray ray = Camera::main()->screenRay(point);
            bool onTheRoom = false;
            for (const Ref<Renderer>& part : room) onTheRoom = onTheRoom || part->bounds().raycast(ray).has_value();
            EXPECT_TRUE(onTheRoom) << "the sky at " << point.x << ", " << point.y << " turned " << yaw << ", " << pitch;
        }
    }
}

// At the last scene the reporter stood behind the quiz card, which hid half of her head and body: she stands beside
// it now, from 4:3 to 2:1.
TEST(M212002033, TheLastScenesReporterStandsBesideTheQuizCard) {
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2160, 1080)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const ScreenSize screen(width, height);
        Driver driver;
        straightToTheQuiz(driver);
        driver.until("Mark", 60);
        const Rect card = *Sight::screenArea(*driver.find("s6_ui"));
        const Ref<Node> reporter = driver.find("s6_reporter");
        const Camera& camera = *Camera::main();
        for (const char* part : {"Head", "Body"}) {
            // The side of her nearer the card, some 0.2 units from her middle.
            const Vec3 side = reporter->find(part)->position() + camera.node().right() * 0.2f;
            EXPECT_LT(camera.worldToScreen(side).x, card.x) << part << " behind the card";
        }
    }
}

TEST(M212002033, GoingBackOnTheStepMenuReplaysFromThatStepAndTheBackKeyAsksBeforeLeaving) {
    Driver driver;
    startOnThePlainScreen(driver);
    driver.waitFor([&] { return driver.find("s3")->activeInHierarchy(); }, "scene 3", 200);
    driver.tap("Step_3");  // the current step: nothing changes
    EXPECT_TRUE(driver.find("s3")->activeInHierarchy());
    driver.tap("Step_1");
    driver.wait(0.2f);
    EXPECT_FALSE(driver.find("s3")->activeInHierarchy());
    EXPECT_TRUE(driver.find("s1")->activeInHierarchy());
    EXPECT_FALSE(driver.get<AudioSource>("SoundManager")->isPlaying()) << "the narration stops at once";
    driver.waitFor([&] { return driver.find("s2")->activeInHierarchy(); }, "scene 2 again", 60);

    driver.key("back");
    driver.until("Btn_CloseNo", 3);
    driver.tap("Btn_CloseNo");
    EXPECT_FALSE(driver.isVisible("Btn_CloseYes"));
    driver.tap("Btn_Exit");
    driver.tap("Btn_CloseYes");
    driver.untilScene("Main");
}

}  // namespace vq::app::m212002033

namespace vq::app::m212002033 {

TEST(M212002033, TheTwoStatementQuizMovesOnAfterEachChoiceAndCompletesOnceTheLastNarrationHasHadItsTime) {
    Driver driver;
    driver.launch("m212002033");  // its sounds
    driver.until("Point_1", 30);
    // No scene of the lesson carries this panel: one is made here.
    const Ref<Node> holder = Node::create("Quiz");
    holder->setActive(false);
    const auto text = [&](const char* name) { return Node::create(name, holder)->add<Text>(); };
    const Ref<Scene06ControllerNew> quiz = holder->add<Scene06ControllerNew>();
    quiz->m_TopProblemTxt = text("Top");
    quiz->m_BottomProblemTxt = text("Bottom");
    quiz->m_TopOXTxt = text("TopOX");
    quiz->m_BottomOXTxt = text("BottomOX");
    quiz->m_QuestionsTxt = text("Question");
    quiz->m_PrevBtn = Node::create("Prev", holder);
    quiz->m_NextBtn = Node::create("Next", holder);
    for (int i = 0; i < 5; ++i) quiz->m_Problems.add({{"위\\n문장", "아래 문장"}, {" o ", "X"}});
    task_runner::TaskCoroutines::IsPaused = true;
    holder->setActive(true);
    driver.wait(0.1f);
    EXPECT_EQ(quiz->m_TopProblemTxt->text(), "위\n문장") << "a backslash and n in scene text is a line break";
    Log::record();
    quiz->OnSelection(1);
    quiz->OnSelection(0);  // the item is solved: a second choice changes nothing
    EXPECT_EQ(Log::count("AudioClip does not exist"), 0);
    EXPECT_TRUE(quiz->m_TopOXTxt->node().activeInHierarchy());
    EXPECT_EQ(quiz->m_TopOXTxt->text(), " o ");
    driver.wait(1.1f);
    EXPECT_EQ(quiz->m_CurrentStep, 1) << "a wrong choice moves on too";
    for (int item = 1; item < 4; ++item) {
        quiz->OnSelection(0);
        driver.wait(1.1f);
    }
    EXPECT_EQ(quiz->m_CurrentStep, 4);
    quiz->OnSelection(0);  // before the last narration's ten seconds
    driver.wait(9);
    EXPECT_TRUE(task_runner::TaskCoroutines::IsPaused) << "the last narration has ten seconds at least";
    driver.wait(1.5f);
    EXPECT_FALSE(task_runner::TaskCoroutines::IsPaused) << "the lesson goes on when the delay ends";
}

// The catalogue's card draws the school gate of the exam morning, its cheering banner, a pupil with a flag on each side
// and the gift of yeot and rice cakes, where a pair of dolls of another country's festival stood for the lesson.
TEST(M212002033, TheCardDrawsTheCheeringAtTheSchoolGate) {
    Driver driver;
    driver.launch("m212002033");
    const Shared<Texture> card = drawnThumbnail("Thumbnail/SO/m212002033");
    const Vec2 size = card->paintedSize();
    for (const Figure& figure : card->draw) {
        const List<float>& rect = figure.rect;
        if (rect.empty()) continue;
        EXPECT_TRUE(rect[0] >= 0 && rect[1] >= 0 && rect[0] + rect[2] <= size.x && rect[1] + rect[3] <= size.y)
            << "a shape runs off the card";
    }
}

}  // namespace vq::app::m212002033
