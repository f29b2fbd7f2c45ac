#include "lessons/c00/c000300006/aicare.h"
#include "frameworks/future_tech/pupil_test.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300006 {

class AICareInEachMode : public FuturePlayOnEachScreen<> {
protected:
    int mission() { return common()->Scene3Score(); }

    void chooseFor(const String& name, int score, float timeout = 60, float still = Driver::stillSeconds) {
        choose(name, timeout, still);
        driver.waitFor([&] { return mission() == score; }, name + "'s points", 15);
    }
};

TEST_P(AICareInEachMode, PlaysByGazeFromTheChoiceToTheStamp) {
    // Every text on the way reads on each screen, the smallest tablet's too and in each eye of its viewer: the first
    // order, the hints over the robots and the works, the function panels' words and the search's question marks stood
    // under 12 pixels high there.
    driver.checksLetterSizes = true;
    begin("c000300006", mode());
    playOpeningAndCapsules("Aicare_Scene_2", "Aicare_Scene_3");
    const int capsules = common()->Scene2Score();

    // Two orders: the wrong robot or work costs, the right ones earn; works of neither robot count as wrong.
    chooseFor("robot_Right", -20, 40);
    chooseFor("robot_Left", 30);
    chooseFor("Work_2", 25, 20);
    for (const char* work : {"Work_1", "Work_3", "Work_6"}) chooseFor(work, mission() + 10, 20);
    chooseFor("robot_Right", 105, 30);
    for (const char* work : {"Work_0", "Work_4", "Work_7"}) chooseFor(work, mission() + 10, 20);
    driver.untilScene("Aicare_Scene_4", 15);

    // The robot, a wrong and a right function, the second question, the speaker.
    choose("robot_Trigger", 20);
    chooseFor("Function1_1", 125, 30);
    chooseFor("Function1_0", 155, 10);
    chooseFor("Function2_1", 185, 30);
    driver.waitFor([&] { return armed("speaker_Trigger"); }, "the speaker", 20);
    driver.wait(0.6f);
    const Vec3 hint = driver.find("speakerImg")->worldScale();
    EXPECT_NEAR(hint.x, hint.y, 1e-5f) << "the speaker's hint opens in its own proportions";
    choose("speaker_Trigger", 20);
    driver.untilScene("Aicare_Scene_5", 20);
    driver.untilScene("Aicare_Scene_6", 25);

    // The emergency: a question, the six things in the bag, the ambulance, the second question.
    chooseFor("Function1_0", 215, 30);
    for (int i = 0; i < 6; ++i) chooseFor("objTrigger_" + toText(i), 225 + 10 * i, 30, 0);  // against the clock
    EXPECT_TRUE(driver.find("bagIcon_5")->activeInHierarchy()) << "each thing found fills its place in the bag";
    chooseFor("Function2_1", 305, 40);
    driver.untilScene("Aicare_Scene_7", 20);
    driver.untilScene("Aicare_Scene_8", 15);

    driver.waitFor([&] { return driver.find("rank")->activeInHierarchy(); }, "the stamp", 20);
    driver.wait(2.5f);
    EXPECT_EQ(driver.text("score3Text"), "305");
    EXPECT_EQ(driver.text("totalText"), toText(capsules + 305));
    EXPECT_TRUE(driver.isVisible("rankS"));
    driver.untilScene("Main", 40);
}

INSTANTIATE_TEST_SUITE_P(Modes, AICareInEachMode, playsOnEachScreen(), playName);

}  // namespace vq::app::c000300006

namespace vq::app::c000300006 {

/// The care centre in the viewer, on a screen.
class AICareCentreInTheViewer : public FuturePupil, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    const ScreenSize screen{GetParam().first, GetParam().second};

    /// What of the robots, their hints and their tags lies past the edge of an eye, as the viewer draws them now.
    List<String> robotsOutsideEachEye() {
        driver.step();
        Sight::lookAgain();
        List<String> outside;
        for (const char* side : {"Left", "Right"}) {
            const String robot = String("robot_") + side;
            outside.addAll(outsideEachEye<Renderer>(*driver.find(robot)));
            outside.addAll(outsideEachEye(*driver.find(robot + "_Name")));
            if (driver.find(robot + "/Fx")->activeInHierarchy())
                outside.addAll(outsideEachEye(*driver.find(robot + "/Fx")));
        }
        return outside;
    }
};

// With the head at rest the two robots, their hints to look and their tags stand whole in each eye, and the order, the
// hints, the tags and the works never meet (the screen check at each step): the robots stood at the edges of each eye,
// cut with their hints and tags, even on a wide phone. The order's ticks for the robot and its works show, where they
// lay behind the order's card, and the works, once done, leave no outline behind.
TEST_P(AICareCentreInTheViewer, TheRobotsTheirHintsAndTagsStandWholeClearOfTheOrderAndTheWorks) {
    begin("c000300006", "Btn_VR");
    Scenes::load("Aicare_Scene_3");
    driver.untilScene("Aicare_Scene_3");
    driver.waitFor([&] { return armed("robot_Left"); }, "the robots to be armed", 40);
    driver.wait(0.6f);
    EXPECT_EQ(robotsOutsideEachEye(), List<String>()) << "choosing a robot";
    choose("robot_Left");
    driver.waitFor([&] { return armed("Work_1"); }, "the works to be armed", 20);
    driver.rest();
    driver.wait(0.6f);
    EXPECT_EQ(robotsOutsideEachEye(), List<String>()) << "among the works";
    EXPECT_TRUE(driver.isVisible("order1_Kind_Img/Mark")) << Sight::whyHidden(*driver.find("order1_Kind_Img/Mark"));
    for (const char* work : {"Work_1", "Work_3"}) choose(work, 20);
    driver.waitFor([&] { return armed("Work_6"); }, "the last work", 20);
    driver.gaze("Work_6");
    const Ref<Node> done = driver.find("order1_Function_Img");
    driver.waitFor([&] { return done->activeInHierarchy() && done->worldScale().x > 0.29f; }, "the works' tick", 10);
    driver.rest();
    driver.step();
    Sight::lookAgain();
    EXPECT_TRUE(driver.isVisible("order1_Function_Img/Mark"))
        << Sight::whyHidden(*driver.find("order1_Function_Img/Mark"));
    driver.wait(0.6f);
    Sight::lookAgain();
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(driver.isVisible("workIcons/Work_" + toText(i))) << "the works are done";
    driver.waitFor([&] { return armed("robot_Right"); }, "the second order", 30);
    driver.rest();
    driver.wait(0.6f);
    EXPECT_EQ(robotsOutsideEachEye(), List<String>()) << "at the second order";
}

INSTANTIATE_TEST_SUITE_P(Screens, AICareCentreInTheViewer,
                         testing::Values(std::pair(1024, 600), std::pair(1024, 768), std::pair(1280, 720),
                                         std::pair(2160, 1080)),
                         [](const auto& info) { return toText(info.param.first) + "x" + toText(info.param.second); });

class AICareSearch : public FuturePupil {};

TEST_F(AICareSearch, TimeRunsOutOnTheThingsNotFoundAndTheSecondQuestionStillComes) {
    begin("c000300006", "Btn_2D");
    common()->setScene3Score(100);
    Scenes::load("Aicare_Scene_6");
    driver.untilScene("Aicare_Scene_6");
    choose("Function1_0", 30);
    choose("objTrigger_0", 30);
    EXPECT_EQ(common()->Scene3Score(), 140);
    // The bag's title keeps to its box above the places of the things, clear of the panel's top edge.
    ASSERT_TRUE(driver.find("bagCanvas")->activeInHierarchy());
    const Ref<Text> title = driver.get<Text>("bagCanvas/Face/Title");
    const Rect box = title->uiRect().rect();
    for (const TextLayout::Line& line : title->layout().lines()) {
        EXPECT_LE(line.top, box.y + box.height + 1) << "a line of the title rises past its box";
        EXPECT_GE(line.top - line.height, box.y - 1) << "a line of the title falls past its box";
    }
    driver.turn(0, 60);  // nobody looks for the rest
    driver.waitFor([&] { return !driver.find("bagCanvas")->activeInHierarchy(); }, "the end of the search", 25);
    EXPECT_FALSE(driver.find("objTrigger_1")->activeInHierarchy()) << "what was not found can no longer be found";
    driver.waitFor([&] { return armed("Function2_1"); }, "the second question", 30);
    EXPECT_EQ(common()->Scene3Score(), 140);
}

// A wrong work or function, once chosen, shows a red cross, where it showed the right ones' green tick while the pupil
// heard that it was wrong; a right work keeps its tick.
TEST_F(AICareSearch, AWrongWorkOrFunctionShowsACrossOnceChosen) {
    const auto pick = [&](const String& name) {
        driver.waitFor([&] { return armed(name); }, name + " to be armed", 40);
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(name);
        const Ref<Node> chosen =
            driver.find(name + (name.starts_with("Work") ? "/Face/Chosen" : "/Face/Caption/Chosen"));
        driver.waitFor([&] { return chosen->activeInHierarchy(); }, name + "'s chosen look", 5);
        return chosen->get<Text>();
    };
    begin("c000300006", "Btn_2D");
    Scenes::load("Aicare_Scene_3");
    driver.untilScene("Aicare_Scene_3");
    choose("robot_Left", 40);
    const Ref<Text> wrong = pick("Work_2");
    EXPECT_TRUE(wrong->text().starts_with("❌")) << wrong->text();
    EXPECT_EQ(wrong->color, Color::hex(0xd42a3c));
    const Ref<Text> right = pick("Work_1");
    EXPECT_TRUE(right->text().starts_with("✅")) << right->text();
    EXPECT_NE(right->color, Color::hex(0xd42a3c));

    Scenes::load("Aicare_Scene_4");
    driver.untilScene("Aicare_Scene_4");
    choose("robot_Trigger", 20);
    EXPECT_EQ(pick("Function1_1")->text(), "❌ 청소하기");
}

// The first questions of the care and of the emergency close about their words: the band above the question is no
// taller than the question, and the mission score reads whole beside the panel, where the question stood in the middle
// of a card whose upper half lay empty and whose corner hid the score's digits in the emergency.
TEST_F(AICareSearch, TheQuestionPanelsCloseAboutTheQuestionAndLeaveTheScoreClear) {
    begin("c000300006", "Btn_2D");
    for (const char* scene : {"Aicare_Scene_4", "Aicare_Scene_6"}) {
        SCOPED_TRACE(scene);
        Scenes::load(scene);
        driver.untilScene(scene);
        if (scene == std::string_view("Aicare_Scene_4")) choose("robot_Trigger", 20);
        driver.waitFor([&] { return armed("Function1_2"); }, "the question", 40);
        driver.gaze("function1Canvas/Face/Title");
        driver.wait(0.3f);
        Sight::lookAgain();
        const auto area = [&](const char* name) {
            const std::optional<Rect> shown = Sight::screenArea(*driver.find(name));
            EXPECT_TRUE(shown) << name << " is not in sight";
            return shown.value_or(Rect());
        };
        const Rect face = area("function1Canvas/Face"), title = area("function1Canvas/Face/Title"),
                   text = area("function1Canvas/Face/Text");
        const float top = title.y + title.height;
        EXPECT_LE(face.y + face.height - top, top - text.y) << "the empty band above the question";
        EXPECT_FALSE(area("scoreCanvas").overlaps(face));
    }
}

}  // namespace vq::app::c000300006

namespace vq::app::c000300006 {

class AICareFunctions : public FuturePlayOnEachScreen<> {
protected:
    /// Each function button's plate lies wholly on the face of its question's panel, clear of its rounded corners:
    /// measured in the face's own plane, so that the slant of the view hides nothing.
    void expectButtonsOnTheirPanel(const String& canvas, const String& prefix) {
        driver.waitFor([&] { return armed(prefix + "2"); }, prefix + " buttons to be armed", 30);
        driver.wait(0.6f);  // the buttons have grown to their size
        const Ref<Node> face = driver.find(canvas + "/Face");
        const Rect card = face->get<UiRect>()->rect();
        const Mat4 toFace = face->worldMatrix().inverse();
        const float inset = 32;  // the card's rounded corners
        for (int i = 0; i < 3; ++i) {
            const String name = prefix + toText(i);
            const Ref<Renderer> plate = driver.get<RayButton>(name)->plate;
            const Bounds bounds = plate->localBounds();
            for (const float x : {bounds.min().x, bounds.max().x}) {
                for (const float y : {bounds.min().y, bounds.max().y}) {
                    const Vec3 corner = toFace.transformPoint(plate->node().toWorldPoint({x, y, 0}));
                    EXPECT_TRUE(corner.x >= card.x + inset && corner.x <= card.x + card.width - inset &&
                                corner.y >= card.y + inset && corner.y <= card.y + card.height - inset)
                        << name << " hangs over the edge of " << canvas << ": a corner at " << corner.x << ", "
                        << corner.y;
                }
            }
        }
    }
};

TEST_P(AICareFunctions, TheFunctionButtonsStandWithinTheirQuestionsPanel) {
    begin("c000300006", mode());
    Scenes::load("Aicare_Scene_4");
    driver.untilScene("Aicare_Scene_4");
    choose("robot_Trigger", 20);
    expectButtonsOnTheirPanel("function1Canvas", "Function1_");
    choose("Function1_0");
    expectButtonsOnTheirPanel("function2Canvas", "Function2_");
}

INSTANTIATE_TEST_SUITE_P(Modes, AICareFunctions, playsOnEachScreen(), playName);

}  // namespace vq::app::c000300006
