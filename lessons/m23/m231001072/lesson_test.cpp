#include <gtest/gtest.h>

#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "lessons/m23/m231001072/lifting.h"
#include "lessons/m23/m231001072/principle.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m231001072 {

namespace {

Ref<m231001072_ContentManager> manager() { return findComponent<m231001072_ContentManager>(); }
CONTENT_STEP step() { return manager()->current()->contentStep; }

/// From the title through the marker gate to the main menu.
void openTheLesson(Driver& driver) {
    driver.launch("m231001072");
    driver.wait(1);
    driver.tap("시작");
    driver.until("MarkerPanel");
    EXPECT_FALSE(driver.isVisible("SelectPanel"));
    driver.marker("Cloud");
    driver.until("SelectPanel");
    EXPECT_FALSE(driver.isVisible("MarkerPanel"));
    EXPECT_EQ(step(), CONTENT_STEP::Main);
}

void openCondition(Driver& driver, const char* button) {
    driver.tap("Btn_Condition");
    driver.until("ConditionMenu");
    driver.tap(button);
}

}  // namespace

TEST(M231001072, ThePrincipleLiftsTheParcelToItsDewPointAndCondenses) {
    Driver driver;
    openTheLesson(driver);
    const String markerFile = Storage::path("MediaData/m231001072/Cloud.png");
    EXPECT_TRUE(Files::exists(markerFile)) << "the marker picture is written in the lesson's media folder";
    EXPECT_EQ(findComponent<PictureTargetController>()->path, markerFile);

    driver.tap("Btn_Principle");
    driver.until("TemperaturePanel");
    EXPECT_EQ(step(), CONTENT_STEP::Principle);
    EXPECT_EQ(driver.text("TemperatureText"), "현재 온도: 20 ℃");
    EXPECT_EQ(driver.text("DewPointText"), "현재 이슬점: 10 ℃");
    EXPECT_EQ(driver.text("HeightLabel"), "   0 m");
    EXPECT_EQ(Environment::current()->fog, Fog::Linear);
    const auto air = driver.find("AirParcel/Air");
    EXPECT_EQ(air->localScale(), Vec3(6, 6, 6));

    // Three lifts, then the expansion waits for the pupil.
    driver.until("ExpansionPanel/Btn_Confirm", 90);
    EXPECT_EQ(driver.text("TemperatureText"), "현재 온도: 14 ℃");
    EXPECT_EQ(driver.text("DewPointText"), "현재 이슬점: 8.8 ℃");
    EXPECT_EQ(driver.text("HeightLabel"), " 600 m");
    EXPECT_NEAR(air->localScale().x, 12.99f, 0.01f);
    driver.wait(3);
    EXPECT_EQ(driver.text("HeightLabel"), " 600 m") << "no lift before the confirm";
    driver.tap("ExpansionPanel/Btn_Confirm");
    EXPECT_FALSE(driver.isVisible("ExpansionPanel"));

    // The water particles bounce about in the parcel at speed 10.
    for (const Ref<RigidBody>& body : driver.find("AirParcel")->getAllInChildren<RigidBody>()) {
        EXPECT_NEAR(body->velocity.length(), 10, 0.5f) << body->node().name();
    }

    driver.until("SummaryPanel", 120);
    EXPECT_EQ(driver.text("TemperatureText"), "현재 온도: 7.5 ℃");
    EXPECT_EQ(driver.text("DewPointText"), "현재 이슬점: 7.5 ℃");
    EXPECT_EQ(driver.text("HeightLabel"), "1,250 m");
    EXPECT_NEAR(air->localScale().x, 20, 0.01f);
    EXPECT_TRUE(driver.isVisible("PrincipleCloud_3"));
    const Ref<Node> ground = driver.find("PrincipleGround");
    EXPECT_LT((ground->localPosition() - driver.find("GroundEndPoint")->localPosition()).length(), 0.01f)
        << "six equal parts bring the ground to its end";
    EXPECT_GT(driver.find("CondensationArea")->get<m231001072_AirPrincipleArea>()->IceCount(), 0)
        << "particles in the condensation zone turn to ice";

    driver.tap("PrincipleCanvas/Btn_Main");
    driver.until("SelectPanel");
    EXPECT_FALSE(driver.isVisible("TemperaturePanel"));
    EXPECT_EQ(Environment::current()->fog, Fog::Off);
    EXPECT_FALSE(driver.isVisible("MarkerPanel")) << "the gate stays passed";
}

// Beside the rising parcel the height scale shows its marks all the way up, to slide down as the air rises, where it
// stood one blank pale bar: its plain picture was lost on its own colour, and the rounded bar drew a picture of marks
// once at its foot, its top row stretched up the rest.
TEST(M231001072, TheHeightScaleShowsItsMarksAllTheWayUp) {
    Driver driver;
    openTheLesson(driver);
    driver.tap("Btn_Principle");
    driver.until("HeightPanel");
    const Bitmap shot = Display::screenshot();
    const Rect bar = *Sight::screenArea(*driver.find("HeightBar"));
    // Down a line near the bar's left edge, where only the long marks reach: a mark is a run of darker pixels.
    const int x = int(bar.x + bar.width * 0.18f);
    int marks = 0;
    bool onAMark = false;
    for (int y = int(bar.y) + 2; y < int(bar.max().y) - 2; ++y) {
        const Color pixel = shot.pixel(x, shot.height() - 1 - y);
        const bool dark = pixel.r < 0.65f;
        if (dark && !onAMark) ++marks;
        onAMark = dark;
    }
    EXPECT_GE(marks, 9) << "of the scale's long marks, one a fifth of a storey";
}

TEST(M231001072, TheCondensationHazeStaysInsideTheParcel) {
    Driver driver;
    openTheLesson(driver);
    driver.tap("Btn_Principle");
    driver.until("ExpansionPanel/Btn_Confirm", 90);
    driver.tap("ExpansionPanel/Btn_Confirm");
    driver.until("SummaryPanel", 120);  // the zone has grown to its full height
    ASSERT_TRUE(driver.isVisible("Haze"));
    const Ref<Node> body = driver.find("AirParcel/Air/Body");
    const Vec3 middle = body->toWorldPoint(Vec3());
    float radius = 0;
    for (const Vec3& v : body->get<MeshRenderer>()->sharedMesh()->vertices) {
        radius = std::max(radius, (body->toWorldPoint(v) - middle).length());
    }
    const Ref<Node> haze = driver.find("Haze");
    for (const Vec3& v : haze->get<MeshRenderer>()->sharedMesh()->vertices) {
        ASSERT_LE((haze->toWorldPoint(v) - middle).length(), radius) << "the haze pokes out of the parcel's ball";
    }
}

// At both fronts the cold and the warm air are puffy bodies of air on the ground, their inner cores alike, where each
// was a box, the cold air's at the warm front tilted.
TEST(M231001072, TheFrontsAirMassesArePuffyBodiesOfAir) {
    Driver driver;
    openTheLesson(driver);
    openCondition(driver, "Btn_Frontal");
    driver.until("FrontalCanvas/Choice");
    for (const char* mass : {"ColdWedge", "ColdWedgeInner", "WarmAirMass", "WarmAirInner", "Nose", "NoseInner",
                             "WarmBlock", "WarmBlockInner"}) {
        SCOPED_TRACE(mass);
        const Ref<SkinnedMeshRenderer> body = driver.get<SkinnedMeshRenderer>(mass);
        ASSERT_TRUE(body);
        const List<ModelPart>& parts = body->model()->parts;
        EXPECT_GE(parts.size(), 6);
        for (const ModelPart& part : parts) EXPECT_EQ(part.shape, Shape::Sphere);
        EXPECT_EQ(body->node().localEuler(), Vec3()) << "it lies level on the ground";
    }
}

// The condensation level's line runs across the grown parcel and a little past its sides, where it ran from edge to
// edge of the screen, under the temperatures' panel and the summary.
TEST(M231001072, TheCondensationLineSpansTheParcel) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int width, int) {
        openTheLesson(driver);
        driver.tap("Btn_Principle");
        driver.until("ExpansionPanel/Btn_Confirm", 90);
        driver.tap("ExpansionPanel/Btn_Confirm");
        driver.until("SummaryPanel", 120);
        ASSERT_TRUE(driver.isVisible("CondensationLine"));
        const Rect line = *Sight::screenArea(*driver.find("CondensationLine"));
        // The parcel's ball as it shows on the screen: the reach of its vertices there.
        const Ref<Node> body = driver.find("AirParcel/Air/Body");
        float left = infinity, right = -infinity;
        for (const Vec3& v : body->get<MeshRenderer>()->sharedMesh()->vertices) {
            const float x = Camera::main()->worldToScreen(body->toWorldPoint(v)).x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const Rect parcel{left, 0, right - left, 1};
        EXPECT_LE(line.x, parcel.x) << "the line starts short of the parcel";
        EXPECT_GE(line.max().x, parcel.max().x) << "the line stops short of the parcel";
        EXPECT_GE(line.x, parcel.x - parcel.width * 0.2f) << "the line runs on far to the left";
        EXPECT_LE(line.max().x, parcel.max().x + parcel.width * 0.2f) << "the line runs on far to the right";
        EXPECT_GT(line.x, 0);
        EXPECT_LT(line.max().x, float(width));
    });
}

// Among the ways air rises, the convergence button's whirl stands on a white disc, where the blue whirl was lost on
// the button's blue.
TEST(M231001072, TheConvergenceButtonsWhirlStandsOutFromItsFace) {
    Driver driver;
    openTheLesson(driver);
    driver.tap("Btn_Condition");
    driver.until("Btn_Convergence");
    driver.wait(1);
    EXPECT_EQ(driver.text("Btn_Convergence"), "공기가 한곳으로 모여들 때");
    ASSERT_TRUE(driver.isVisible("Btn_Convergence/Icon"));
    const Rect button = *Sight::screenArea(*driver.find("Btn_Convergence"));
    const Rect sign = *Sight::screenArea(*driver.find("Btn_Convergence/Icon"));
    const Bitmap shot = Display::screenshot();
    const auto pixel = [&](float x, float y) { return shot.pixel(int(x), int(y)); };  // bottom row first
    // The face beside the sign, between it and the words.
    const Color face = pixel(sign.max().x + 4, button.center().y + button.height * 0.3f);
    int unlike = 0, all = 0;
    for (float y = sign.y + 1; y < sign.max().y - 1; ++y) {
        for (float x = sign.x + 1; x < sign.max().x - 1; ++x, ++all) {
            const Color color = pixel(x, y);
            unlike += std::abs(color.r - face.r) + std::abs(color.g - face.g) + std::abs(color.b - face.b) > 0.6f;
        }
    }
    EXPECT_GT(unlike * 2, all) << "the sign is lost on the button's face";
}

TEST(M231001072, TheGateOpensWithoutTheMarkerAndTheMainButtonLeavesALiftMidway) {
    Driver driver;
    driver.launch("m231001072");
    driver.wait(1);
    driver.tap("시작");
    driver.until("MarkerPanel");
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("MarkerPanel")) << "the gate waits for the marker";
    driver.tap("마커 없이 시작");
    driver.until("SelectPanel");
    EXPECT_FALSE(driver.isVisible("MarkerPanel"));
    driver.tap("Btn_Principle");
    driver.waitFor([&] { return driver.text("HeightLabel") != "   0 m"; }, "the first lift", 60);
    driver.tap("PrincipleCanvas/Btn_Main");
    driver.until("SelectPanel");
    EXPECT_TRUE(tween::all().empty()) << "no lift goes on behind the menu";
    driver.tap("Btn_Principle");
    driver.until("TemperaturePanel");
    EXPECT_EQ(driver.text("TemperatureText"), "현재 온도: 20 ℃");
    EXPECT_EQ(driver.text("HeightLabel"), "   0 m");
    EXPECT_EQ(driver.find("AirParcel/Air")->localScale(), Vec3(6, 6, 6));
}

TEST(M231001072, OrographicLiftingExplainsBothWrongAnswersAndPagesItsFollowUp) {
    Driver driver;
    openTheLesson(driver);
    openCondition(driver, "Btn_Orographic");
    driver.until("OrographicCanvas/Btn_Next");
    EXPECT_EQ(step(), CONTENT_STEP::OrographicLifting);
    driver.until("NextGuide", 30);
    driver.tap("OrographicCanvas/Btn_Next");
    driver.until("OrographicCanvas/Quiz1");
    driver.wait(1.2f);
    EXPECT_NEAR(manager()->objectCamera->node().euler().x, 41, 0.5f) << "the camera turns to look down on the quiz";

    driver.tap("OrographicCanvas/Quiz1/Answers/Btn_Wrong");
    EXPECT_TRUE(driver.isVisible("OrographicCanvas/Incorrect"));
    driver.until("OrographicCanvas/Quiz1Explain");
    driver.tap("OrographicCanvas/Quiz1Explain/Btn_Confirm");
    driver.until("OrographicCanvas/Quiz2");
    EXPECT_FALSE(driver.isVisible("OrographicCloud_2"));
    driver.tap("OrographicCanvas/Quiz2/Answers/Btn_Right");
    EXPECT_TRUE(driver.isVisible("OrographicCanvas/Correct"));
    EXPECT_TRUE(driver.isVisible("OrographicCloud_2")) << "the clouds form at once";
    driver.until("OrographicCanvas/Result");
    EXPECT_NEAR(driver.find("AirAreaBox")->localScale().z, 0.6f, 0.01f);

    driver.tap("Btn_FollowUp");
    driver.until("FollowUp");
    EXPECT_TRUE(driver.isVisible("Text_1"));
    EXPECT_FALSE(driver.isVisible("Pager/Btn_Prev"));
    EXPECT_FALSE(driver.isVisible("OrographicCanvas/Btn_Clear"));
    driver.tap("Pager/Btn_Next");
    EXPECT_TRUE(driver.isVisible("Text_2"));
    EXPECT_FALSE(driver.isVisible("Text_1"));
    EXPECT_FALSE(driver.isVisible("Pager/Btn_Next"));
    driver.tap("OrographicCanvas/FollowUp/Btn_Close");
    driver.until("OrographicCanvas/Result");
    EXPECT_TRUE(driver.isVisible("OrographicCanvas/Btn_Clear"));

    // Turning the model, then putting it back.
    const Ref<Node> model = driver.find("OrographicModel");
    const Quat rest = model->localRotation();
    driver.stroke("Mountain", {Vec2(-120, 0), Vec2(-120, 0)});
    EXPECT_GT(std::abs(model->localEuler().y - rest.eulerAngles().y), 5);
    driver.tap("OrographicCanvas/Btn_Clear");
    EXPECT_LT(std::abs(model->localEuler().y - rest.eulerAngles().y), 0.01f);
    EXPECT_EQ(manager()->objectCamera->node().localPosition(), Vec3());

    driver.tap("OrographicCanvas/Btn_Main");
    driver.until("ConditionMenu");
    EXPECT_FALSE(driver.isVisible("AirAreaBox"));
}

// Up the slope the air's arrow stops before the mountain's snowy top, where its corner sank into the snow.
TEST(M231001072, TheAirsArrowStopsBeforeTheSnowyTop) {
    Driver driver;
    openTheLesson(driver);
    openCondition(driver, "Btn_Orographic");
    driver.until("NextGuide", 30);
    driver.tap("OrographicCanvas/Btn_Next");
    driver.until("OrographicCanvas/Quiz1");
    driver.wait(1.2f);
    driver.tap("OrographicCanvas/Quiz1/Answers/Btn_Right");
    driver.until("OrographicCanvas/Quiz2", 30);
    driver.wait(1.2f);
    driver.tap("OrographicCanvas/Quiz2/Answers/Btn_Right");
    driver.until("OrographicCanvas/Result", 30);
    // Each corner of the arrow's blue square shows, the one nearest the top too.
    const Ref<Node> arrow = driver.find("AirStreamArrow");
    const Bitmap shot = Display::screenshot();
    for (const Vec2 corner : {Vec2(-0.5f, -0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f)}) {
        const Vec2 point = Camera::main()->worldToScreen(arrow->toWorldPoint(Vec3(corner, 0))).xy();
        const Color pixel = shot.pixel(int(point.x), int(point.y));
        EXPECT_GT(pixel.b, pixel.r + 0.3f) << "at the corner " << corner.x << ", " << corner.y;
    }
}

// The hint to press "다음" comes on when the opening's narration ends, even after the pupil has gone on to the quiz;
// it kept its place above the button, where the follow-up panel of a small tablet covered half of it.
TEST(M231001072, TheNextButtonsHintLiesUnderNoPanelOfTheOrographicStep) {
    onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int, int) {
        openTheLesson(driver);
        openCondition(driver, "Btn_Orographic");
        driver.until("OrographicCanvas/Btn_Next");
        driver.tap("OrographicCanvas/Btn_Next");
        driver.until("NextGuide", 30);
        auto liesClear = [&](const char* panel) {
            driver.until(panel);
            ASSERT_TRUE(driver.isVisible("NextGuide"));
            EXPECT_FALSE(
                Sight::screenArea(*driver.find("NextGuide"))->overlaps(*Sight::screenArea(*driver.find(panel))))
                << "the hint lies on " << panel;
        };
        liesClear("OrographicCanvas/Quiz1");
        driver.tap("OrographicCanvas/Quiz1/Answers/Btn_Wrong");
        liesClear("OrographicCanvas/Quiz1Explain");
        driver.tap("OrographicCanvas/Quiz1Explain/Btn_Confirm");
        liesClear("OrographicCanvas/Quiz2");
        driver.tap("OrographicCanvas/Quiz2/Answers/Btn_Wrong");
        liesClear("OrographicCanvas/Quiz2Explain");
        driver.tap("OrographicCanvas/Quiz2Explain/Btn_Confirm");
        liesClear("OrographicCanvas/Result");
        driver.tap("Btn_FollowUp");
        liesClear("OrographicCanvas/FollowUp");
        driver.tap("Pager/Btn_Next");
        liesClear("OrographicCanvas/FollowUp");
    });
}

// Before the choice of the stronger air the sky fills the view and the thermometer stands whole above the choice, as
// the sky showed a grey trapezoid in the middle of the view and the thermometer stood behind the panel, its top alone
// showing above it.
TEST(M231001072, TheFrontsChoiceStandsUnderItsThermometerBeforeAWholeSky) {
    onEachScreen({{1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        openTheLesson(driver);
        openCondition(driver, "Btn_Frontal");
        driver.until("FrontalCanvas/Choice");
        const Rect sky = *Sight::screenArea(*driver.find("FrontalBackground/Sky"));
        EXPECT_TRUE(sky.x <= 0 && sky.y <= 0 && sky.max().x >= width && sky.max().y >= height)
            << "the sky's edges show";
        // The thermometer turns to the camera: its foot and its top lie half its size below and above its middle.
        const Ref<Camera> camera = Camera::main();
        const Vec3 middle = driver.find("Thermo")->position(), up = camera->node().up() * 1.25f;
        const Vec2 foot = camera->worldToScreen(middle - up).xy(), top = camera->worldToScreen(middle + up).xy();
        EXPECT_GT(foot.y, Sight::screenArea(*driver.find("FrontalCanvas/Choice"))->max().y) << "behind the choice";
        EXPECT_LT(top.y, height) << "cut by the screen's top";
    });
}

TEST(M231001072, ConvectionalLiftingRaisesTheHeatedAirIntoACloud) {
    Driver driver;
    openTheLesson(driver);
    openCondition(driver, "Btn_Convectional");
    driver.until("ConvectionalCanvas/Quiz1", 60);
    EXPECT_GT(driver.find("HeatAirBody")->localScale().x, 1.3f) << "the heated air has expanded";
    driver.tap("ConvectionalCanvas/Quiz1/Answers/Btn_Wrong");
    driver.until("ConvectionalCanvas/Quiz1Explain");
    EXPECT_TRUE(driver.isVisible("RiseArrows"));
    driver.wait(1.6f);
    EXPECT_LT((driver.find("HeatAirBody")->localPosition() - driver.find("HeatAirEnd")->localPosition()).length(),
              0.01f);
    driver.tap("ConvectionalCanvas/Quiz1Explain/Btn_Confirm");
    driver.until("ConvectionalCanvas/Quiz2");
    driver.tap("ConvectionalCanvas/Quiz2/Answers/Btn_Right");
    EXPECT_TRUE(driver.isVisible("ConvectionalCloud"));
    driver.until("ConvectionalCanvas/Result");
    driver.tap("ConvectionalCanvas/Result/Btn_FollowUp");
    driver.until("ConvectionalCanvas/FollowUp");
    driver.tap("ConvectionalCanvas/FollowUp/Btn_Close");
    driver.until("ConvectionalCanvas/Result");
    driver.tap("ConvectionalCanvas/Btn_Main");
    driver.until("ConditionMenu");
}

TEST(M231001072, FrontalLiftingPlaysTheWarmFrontThenTheColdFront) {
    Driver driver;
    openTheLesson(driver);
    openCondition(driver, "Btn_Frontal");
    driver.until("FrontalCanvas/Choice");
    driver.tap("Btn_Warm");
    EXPECT_FALSE(driver.isVisible("FrontalCanvas/Choice"));
    driver.until("FrontalCanvas/WarmQuiz1", 60);
    driver.tap("FrontalCanvas/WarmQuiz1/Answers/Btn_Wrong");
    driver.until("FrontalCanvas/WarmExplain1");
    driver.tap("FrontalCanvas/WarmExplain1/Btn_Confirm");
    driver.until("FrontalCanvas/WarmQuiz2", 60);
    EXPECT_NEAR(driver.get<SkinnedMeshRenderer>("WarmAirMass")->blendShapeWeight(0), 49.5f, 0.1f);
    driver.tap("FrontalCanvas/WarmQuiz2/Answers/Btn_Right");
    driver.until("Btn_StepMain", 60);
    EXPECT_NEAR(driver.get<SkinnedMeshRenderer>("WarmAirMass")->blendShapeWeight(0), 92.3f, 0.1f);
    EXPECT_TRUE(driver.isVisible("WarmCloud_2"));
    EXPECT_TRUE(driver.find("WarmRain")->get<AudioSource>()->isPlaying());

    driver.tap("Btn_StepMain");
    driver.until("FrontalCanvas/Choice");
    EXPECT_FALSE(driver.isVisible("WarmRain"));
    driver.tap("Btn_Cold");
    driver.until("FrontalCanvas/ColdQuiz1", 60);
    driver.tap("FrontalCanvas/ColdQuiz1/Answers/Btn_Right");
    driver.until("FrontalCanvas/ColdQuiz2", 60);
    EXPECT_TRUE(driver.isVisible("WarmRiseArrows"));
    driver.tap("FrontalCanvas/ColdQuiz2/Answers/Btn_Wrong");
    driver.until("Btn_StepMain");
    EXPECT_TRUE(driver.isVisible("ColdCloud"));
    driver.wait(12.5f);
    EXPECT_TRUE(driver.isVisible("ColdRain"));
    driver.tap("Btn_StepMain");
    driver.until("FrontalCanvas/Btn_Main");
    driver.tap("FrontalCanvas/Btn_Main");
    driver.until("ConditionMenu");
    EXPECT_FALSE(driver.find("ColdRain")->get<AudioSource>()->isPlaying());
}

// The low's name over the convergence model reads on a small tablet: it stood 10 pixels high.
TEST(M231001072, TheLowsNameOverTheConvergenceModelIsLargeEnoughToRead) {
    onEachScreen({{1024, 600}, {2400, 1080}}, [](Driver& driver, int, int) {
        openTheLesson(driver);
        openCondition(driver, "Btn_Convergence");
        driver.until("Notice");
        driver.until("LowPressure/Plate/Text");
        EXPECT_GE(letterPixels(*driver.get<Text>("LowPressure/Plate/Text")), ScreenCheck::smallestLetters);
    });
}

// Once the air rises from the low its two blue arrows stand either side of the low's name, as they stood on the ends of
// its plate.
TEST(M231001072, TheRisingAirsArrowsFlankTheLowsName) {
    onEachScreen({{1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        openTheLesson(driver);
        openCondition(driver, "Btn_Convergence");
        driver.until("ConvergenceCanvas/Quiz1", 60);
        driver.tap("ConvergenceCanvas/Quiz1/Answers/Btn_Right");
        driver.until("Rise_1");
        const Rect plate = *Sight::screenArea(*driver.find("LowPressure/Plate"));
        for (const char* arrow : {"Rise_1", "Rise_2"})
            EXPECT_FALSE(Sight::screenArea(*driver.find(arrow))->overlaps(plate)) << arrow;
    });
}

TEST(M231001072, ConvergenceAddsItsArrowGroupsAndLeavesByTheExit) {
    Driver driver;
    openTheLesson(driver);
    openCondition(driver, "Btn_Convergence");
    driver.until("Notice");
    EXPECT_TRUE(driver.get<MeshRenderer>("Isobar_4")->enabled());
    EXPECT_FALSE(driver.get<MeshRenderer>("Rise_1")->enabled());
    driver.until("ConvergenceCanvas/Quiz1", 60);
    driver.tap("ConvergenceCanvas/Quiz1/Answers/Btn_Right");
    driver.until("ConvergenceCanvas/Quiz1Explain");
    EXPECT_TRUE(driver.get<MeshRenderer>("RiseBlueArrows/Rise_1")->enabled());
    driver.tap("ConvergenceCanvas/Quiz1Explain/Btn_Confirm");
    driver.until("ConvergenceCanvas/Quiz2");
    driver.tap("ConvergenceCanvas/Quiz2/Answers/Btn_Wrong");
    EXPECT_FALSE(driver.isVisible("ConvergenceCanvas/Btn_Main"));
    driver.until("ConvergenceCanvas/Btn_Main");
    EXPECT_TRUE(driver.get<MeshRenderer>("Release_1")->enabled());

    // The exit: its question pauses the lesson, "no" resumes it, "yes" leaves.
    driver.tap("Btn_Exit");
    driver.until("UI_Quit");
    EXPECT_EQ(Time::scale(), 0);
    driver.tap("아니요");
    EXPECT_EQ(Time::scale(), 1);
    driver.tap("ConvergenceCanvas/Btn_Main");
    driver.until("ConditionMenu");
    driver.tap("Btn_Exit");
    driver.tap("예");
    driver.untilScene("Main");
    EXPECT_EQ(Time::scale(), 1);
}

// Each of the convergence's arrows narrows to a point at the end it points to, where its head is widest: the winds
// gather towards the low along the ground, rise at its middle and leave it aloft. They were bars and cones, which
// pointed nowhere.
TEST(M231001072, TheConvergencesArrowsPointWhereTheAirGoes) {
    // Of its mesh in the world, how wide it stands across the direction at its front end and where it is widest.
    const auto expectPointing = [](Node& arrow, Vec3 direction) {
        SCOPED_TRACE(arrow.name());
        const Shared<Mesh> mesh = arrow.get<MeshRenderer>()->sharedMesh();
        ASSERT_TRUE(mesh && !mesh->vertices.empty());
        const Vec3 middle = arrow.position();
        std::vector<std::pair<float, float>> alongAndAcross;
        float front = -1e9f, back = 1e9f;
        for (const Vec3& vertex : mesh->vertices) {
            const Vec3 offset = arrow.toWorldPoint(vertex) - middle;
            const float along = dot(offset, direction);
            alongAndAcross.emplace_back(along, (offset - direction * along).length());
            front = std::max(front, along);
            back = std::min(back, along);
        }
        float widest = 0, widestAt = 0, tip = 0;
        for (const auto& [along, across] : alongAndAcross) {
            if (across > widest) widest = across, widestAt = along;
            if (along > front - 0.05f * (front - back)) tip = std::max(tip, across);
        }
        EXPECT_LT(tip, 0.35f * widest) << "its front end is blunt";
        EXPECT_GT(widestAt, (front + back) / 2) << "its head lies behind";
    };
    Driver driver;
    openTheLesson(driver);
    openCondition(driver, "Btn_Convergence");
    driver.until("ConvergenceCanvas/Quiz1", 60);
    driver.tap("ConvergenceCanvas/Quiz1/Answers/Btn_Right");
    driver.until("ConvergenceCanvas/Quiz1Explain");
    driver.tap("ConvergenceCanvas/Quiz1Explain/Btn_Confirm");
    driver.until("ConvergenceCanvas/Quiz2");
    driver.tap("ConvergenceCanvas/Quiz2/Answers/Btn_Right");
    driver.until("ConvergenceCanvas/Btn_Main");
    const Vec3 low = driver.find("LowPressure")->position();
    const auto level = [](Vec3 v) { return Vec3(v.x, 0, v.z).normalized(); };
    for (int n = 1; n <= 4; ++n) {
        const Ref<Node> arrow = driver.find(formatText("CollectArrows/Collect_{0}", n));
        EXPECT_TRUE(driver.isVisible(arrow));
        expectPointing(*arrow, level(low - arrow->position()));
    }
    for (int n = 1; n <= 2; ++n) {
        const Ref<Node> rise = driver.find(formatText("RiseBlueArrows/Rise_{0}", n));
        EXPECT_TRUE(driver.isVisible(rise));
        expectPointing(*rise, Vec3::up);
        const Ref<Node> release = driver.find(formatText("ReleaseArrows/Release_{0}", n));
        EXPECT_TRUE(driver.isVisible(release));
        expectPointing(*release, level(release->position() - low));
    }
}

TEST(M231001072, AVerticalDragLiftsTheModelAndAPinchScalesItNoFurtherThanThreefold) {
    Driver driver;
    openTheLesson(driver);
    openCondition(driver, "Btn_Convergence");
    driver.until("Notice");
    const Ref<Node> model = driver.find("ConvergenceModel");
    const Vec3 rest = model->localPosition();
    driver.stroke("Sea", {Vec2(0, 60), Vec2(0, 60)});
    EXPECT_GT(model->localPosition().y, rest.y + 0.2f) << "a vertical drag moves it up";
    EXPECT_NEAR(model->localEuler().y, 0, 0.01f) << "and does not turn it";
    driver.tap("ConvergenceCanvas/Btn_Clear");
    EXPECT_EQ(model->localPosition(), rest);

    driver.pinch(3);
    EXPECT_GT(model->localScale().x, 1.05f) << "spreading fingers enlarge it";
    model->setLocalScale(Vec3(2.98f, 2.98f, 2.98f));
    driver.pinch(3);
    EXPECT_NEAR(model->localScale().x, 3, 0.001f) << "but no further than threefold";
    driver.pinch(0.2f);
    driver.pinch(0.2f);
    EXPECT_LT(model->localScale().x, 2.9f) << "and pinching shrinks it";
}

TEST(M231001072, TheCaptureButtonWritesOneScreenshotPerPress) {
    Driver driver;
    openTheLesson(driver);
    const String folder = Gallery::localPath("/mnt/sdcard/DCIM/Screenshots/");
    const int before = Files::namesIn(folder).size();
    driver.tap("Btn_Capture");
    driver.wait(0.5f);
    Files::finishWrites();
    EXPECT_EQ(Files::namesIn(folder).size(), before + 1);

    // The lesson's own form runs its action once the file is written, and drops a second request meanwhile.
    int ends = 0;
    const Ref<m231001072_ScreenCapture> capture = manager()->screenCapture;
    capture->ScreenCapture([&] { ++ends; });
    capture->ScreenCapture([&] { ends += 10; });
    driver.wait(0.5f);
    EXPECT_EQ(ends, 1);
}

TEST(M231001072, TheCondensationZoneTurnsHalfOfWhatEntersToIce) {
    Driver driver;
    driver.launch("m231001072");
    driver.wait(0.5f);
    const Ref<m231001072_AirPrincipleArea> zone = findComponent<m231001072_AirPrincipleArea>(Inactive::Include);
    List<Ref<Collider>> particles;
    for (const Ref<m231001072_AirPrincipleWaterCollision>& particle : zone->waterCollisionArr) {
        particles.add(particle->node().get<Collider>());
    }
    ASSERT_GE(particles.size(), 5);
    TriggerHandler& trigger = *zone;
    auto isIce = [&](int n) { return particles[n]->node().get<m231001072_AirPrincipleWaterCollision>()->IsIce(); };
    for (int n = 0; n < 4; ++n) trigger.onTriggerStay(particles[n]);
    EXPECT_EQ(List<bool>({isIce(0), isIce(1), isIce(2), isIce(3)}), List<bool>({false, true, false, true}));
    trigger.onTriggerStay(particles[1]);
    EXPECT_TRUE(isIce(1)) << "a listed particle is not judged again";
    trigger.onTriggerExit(particles[3]);
    EXPECT_FALSE(isIce(3)) << "a particle that leaves turns back to water";
    trigger.onTriggerStay(particles[4]);
    EXPECT_TRUE(isIce(4)) << "one ice particle is below half of four";
    EXPECT_EQ(zone->insideCount(), 4);
}

TEST(M231001072, TheAudioSystemFindsTheFirstClipOfANameAndWarnsOfAMissingOne) {
    Driver driver;
    driver.launch("m231001072");
    const Ref<m231001072_AudioSystem> audio = findComponent<m231001072_AudioSystem>();
    ASSERT_TRUE(audio);
    EXPECT_GT(audio->GetAudioClipLength("principle_0"), 1);
    EXPECT_EQ(audio->GetAudioClipLength("nothing"), 0);
    audio->NarrationPlay("principle_1");
    audio->NarrationPlay("nothing");
    EXPECT_EQ(audio->narrationAudioSource->clip()->name(), "principle_1") << "the narration that played goes on";
    EXPECT_TRUE(audio->narrationAudioSource->isPlaying());
    audio->SfxPlay("");
    EXPECT_TRUE(Faults::take().empty());
}

}  // namespace vq::app::m231001072
