#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "lessons/c00/c000300116/actions.h"
#include "lessons/c00/c000300116/effects.h"
#include "lessons/c00/c000300116/objects.h"
#include "lessons/c00/c000300116/rig.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::c000300116 {

/// A pupil who has chosen how to watch, and waits on the ferry for the morning.
/// Looks at the creature's picture, which opens its description, and then at the description.
void readDescription(Driver& driver, const char* creature) {
    driver.gaze(String(creature) + "/Picture");
    driver.wait(0.5f);
    driver.gaze(String(creature) + "/Info");
    driver.wait(0.5f);
    Sight::lookAgain();
}

class RiverMorning : public testing::Test {
protected:
    void begin(const char* mode) {
        driver.launch("c000300116");
        driver.untilScene("SelectVRMode");
        driver.tap(mode);
        driver.untilScene("Main_Start");
        driver.until("곧 해가 떠요", 10);
        EXPECT_FALSE(driver.isVisible("뱃사공")) << "the balloon names no speaker";
        EXPECT_EQ(driver.get<Renderer>("Roof_1")->material()->shader(), "Grayscale");
        driver.until("해가 떴어요", 20);
        EXPECT_NE(driver.get<Renderer>("Roof_1")->material()->shader(), "Grayscale");
    }

    /// Looks at each creature's picture, and checks its description.
    void lookAtCreatures() {
        for (const auto& [creature, fact] :
             {std::pair{"Duck", "물갈퀴"}, {"Otter", "천연기념물"}, {"Minnow", "냇물"}}) {
            const String picture = String(creature) + "/Picture";
            driver.until(picture, 20);
            driver.gaze(picture);
            driver.wait(0.5f);
            EXPECT_TRUE(driver.isVisible(String(creature) + "/Info"));
            EXPECT_NE(driver.text(String(creature) + "/Info").find(fact), String::npos);
        }
    }

    /// From the ferry, once the creatures have been seen, the landing's sign across the river reads as the eyes rest
    /// on it.
    void expectTheLandingsSignReads() {
        driver.checksLetterSizes = true;
        lookAtCreatures();
        driver.gaze("Landing/Sign/Plate/Text");
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>("Landing/Sign/Plate/Text")), ScreenCheck::smallestLetters);
    }

    void rideAndLeave() {
        // The way on comes while the eyes still rest on the last picture, and waits for them.
        driver.until("뱃머리의 깃발", 20);
        driver.waitFor([&] { return driver.find("Bow")->activeInHierarchy(); }, "the way on", 30);
        driver.wait(Driver::stillSeconds);
        EXPECT_TRUE(driver.find("Bow")->activeInHierarchy()) << "the ride has not started";
        driver.gaze("SunDisc");
        driver.until("Bow", 20);
        driver.gaze("Bow");
        const auto ripples = driver.get<Renderer>("Ripples");
        driver.waitFor([&] { return ripples->material()->getFloat("_amount") > 0.9f; }, "the boat's ripples", 20);
        driver.until("나루터에 도착했어요", 40);
        EXPECT_FALSE(driver.isVisible("Landing/Sign")) << "the landing's sign, cut by the view's edge beside the pupil";
        EXPECT_EQ(Environment::current()->fogEnd, 250);  // the mist has lifted
        EXPECT_LT(distance(driver.find("Ferry")->position(), {14, 0, -1.6f}), 0.01f);
        EXPECT_LT(distance(driver.find("Player")->position(), driver.find("Spot")->position()), 0.01f);
        EXPECT_NEAR(driver.find("Player")->euler().y, 335, 0.1f);
        // The head's own turn since the choice is taken out, so the pupil looks along the landing.
        const float headYaw = driver.find("Head")->localEuler().y;
        EXPECT_GT(std::abs(deltaAngle(0, headYaw)), 5);
        EXPECT_NEAR(deltaAngle(0, driver.find("CameraRoot")->localEuler().y + headYaw), 0, 0.1f);
        // With the eyes at rest, the pictures across the river lay in sight, their names 4 to 11 pixels high.
        driver.checksLetterSizes = true;
        driver.rest();
        driver.wait(1);
        EXPECT_FALSE(driver.isVisible("Creatures"));
        driver.checksLetterSizes = false;
        EXPECT_FALSE(driver.isVisible("Btn_Quit"));
        driver.turn(0, -60);
        driver.until("Btn_Quit", 5);
        driver.gaze("Btn_Quit");
        driver.wait(2.5f);
        driver.untilScene("Main", 10);
    }

    Driver driver;
};

TEST_F(RiverMorning, InTheViewerThePupilLooksAtTheCreaturesAndRidesToTheLanding) {
    begin("Btn_VR");
    EXPECT_TRUE(Stereo::isActive());
    lookAtCreatures();
    rideAndLeave();
    EXPECT_FALSE(Stereo::isActive());
}

// On the screen the ride ends at the landing with its sign gone, as it stood there beside the pupil, half past the
// screen's top right corner and larger than a house.
TEST_F(RiverMorning, OnTheScreenThePupilRidesToTheLandingAndItsSignGivesWay) {
    begin("Btn_Screen");
    lookAtCreatures();
    rideAndLeave();
}

TEST_F(RiverMorning, OnTheScreenTheSameWalkWorksAndTheBackKeyReturnsToTheChoice) {
    begin("Btn_Screen");
    EXPECT_FALSE(Stereo::isActive());
    lookAtCreatures();
    driver.key("back");
    driver.untilScene("SelectVRMode", 5);
    driver.key("back");
    driver.untilScene("Main", 10);
}

// The risen sun shines its own orange over the misty village, where the mist washed it to a dull tan like the moon's.
TEST_F(RiverMorning, TheRisenSunShinesThroughTheMist) {
    begin("Btn_Screen");
    driver.wait(3);
    const Vec2 sun = Camera::main()->worldToScreen(driver.find("SunDisc")->position()).xy();
    const Color pixel = Display::screenshot().pixel(int(sun.x), int(sun.y));
    EXPECT_GT(pixel.r, 0.95f) << pixel.r << ", " << pixel.g << ", " << pixel.b;
    EXPECT_LT(pixel.b, 0.35f);
}

// On a small tablet of 1024 x 600, on the screen and in the viewer, each creature's description reads as the eyes
// rest on it, where in the viewer its letters stood under 12 pixels high in each eye.
TEST(RiverMorningOnASmallTablet, EachDescriptionReads) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"Btn_Screen", "Btn_VR"}) {
        Driver driver;
        driver.launch("c000300116");
        driver.untilScene("SelectVRMode");
        driver.tap(mode);
        driver.untilScene("Main_Start");
        driver.until("Otter/Picture", 60);
        for (const char* creature : {"Duck", "Otter", "Minnow"}) {
            readDescription(driver, creature);
            EXPECT_GE(letterPixels(*driver.get<Text>(String(creature) + "/Info/About")), ScreenCheck::smallestLetters)
                << creature << " " << mode;
        }
    }
}

// As the pupil reads each creature's description, its plate keeps the sky behind it out: where the risen sun stood
// behind the otter's, it showed through as a dark disc over the last lines.
TEST_F(RiverMorning, TheSunDoesNotShowThroughADescription) {
    begin("Btn_Screen");
    driver.until("Minnow/Picture", 20);
    int behind = 0;
    for (const char* creature : {"Duck", "Otter", "Minnow"}) {
        readDescription(driver, creature);
        const auto sun = Sight::screenArea(*driver.find("SunDisc"));
        const auto info = Sight::screenArea(*driver.find(String(creature) + "/Info"));
        ASSERT_TRUE(info) << creature;
        if (!sun || !sun->overlaps(*info)) continue;
        ++behind;
        // The plate's median shade where the sun lies behind it, and in a strip of the same rows at its left.
        const Rect over = sun->intersection(*info);
        const Rect aside{info->x + info->width * 0.05f, over.y, info->width * 0.2f, over.height};
        const Bitmap shot = Display::screenshot();
        const auto shade = [&](Rect area) {
            std::vector<float> channels[3];
            for (int y = int(area.y); y < int(area.max().y); ++y) {
                for (int x = int(area.x); x < int(area.max().x); ++x) {
                    const Color pixel = shot.pixel(x, y);
                    channels[0].push_back(pixel.r), channels[1].push_back(pixel.g), channels[2].push_back(pixel.b);
                }
            }
            for (auto& values : channels)
                std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
            return Color(channels[0][channels[0].size() / 2], channels[1][channels[1].size() / 2],
                         channels[2][channels[2].size() / 2]);
        };
        const Color there = shade(over), plate = shade(aside);
        EXPECT_LT(std::max({std::abs(there.r - plate.r), std::abs(there.g - plate.g), std::abs(there.b - plate.b)}),
                  0.02f)
            << creature << ": " << there.r << ", " << there.g << ", " << there.b << " where the plate is " << plate.r
            << ", " << plate.g << ", " << plate.b;
    }
    EXPECT_GT(behind, 0) << "the sun stands behind no description";
}

// From the ferry, before the ride, the landing's sign across the river stood 8 pixels high in each eye of the viewer
// on a tablet of 1366 x 768; it reads there, and all the way to the landing.
TEST_F(RiverMorning, TheLandingsSignReadsFromTheFerryInTheViewerOnASmallTablet) {
    const ScreenSize screen(1366, 768);
    begin("Btn_VR");
    expectTheLandingsSignReads();
    driver.gaze("Minnow/Picture");
    rideAndLeave();
}

// In the viewer, as the pictures come, the eyes at rest fall between them and open no description by themselves: the
// otter's picture stood in the middle of the row, on their line. A look at any picture still opens its own.
TEST_F(RiverMorning, TheEyesAtRestOpenNoDescription) {
    begin("Btn_VR");
    driver.until("Duck/Picture", 20);
    driver.holdStill(Driver::stillSeconds);
    for (const char* creature : {"Duck", "Otter", "Minnow"})
        EXPECT_FALSE(driver.isVisible(String(creature) + "/Info")) << creature;
    lookAtCreatures();
}

// On a small tablet of 1024 x 600, on the screen and in the viewer, the landing's sign reads from the ferry too, where
// it stood 10 pixels high.
class RiverMorningOnASmallTablet : public OnASmallTablet<RiverMorning>,
                                   public testing::WithParamInterface<const char*> {};

TEST_P(RiverMorningOnASmallTablet, TheLandingsSignReadsFromTheFerry) {
    begin(GetParam());
    expectTheLandingsSignReads();
}

INSTANTIATE_TEST_SUITE_P(Modes, RiverMorningOnASmallTablet, testing::Values("Btn_Screen", "Btn_VR"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param + 4); });

// Random play on a small tablet turned from the creatures to the landing's sign across the river, whose letters stood
// just under 12 pixels high as the pupil turned to read them.
TEST(RiverMorningOnASmallTablet, TheLandingsSignReadsAsThePupilTurnsToIt) {
    const ScreenSize screen(1024, 600);
    replayRandomPlay("c000300116", {.seed = 1, .seconds = 300, .letters = true});
}

// Back from the viewer to the choice, by the menu's first entry or the back key, the screen stayed blank: the viewer
// went on and did not draw the choice's title. The title shows, and the pupil chooses again.
class RiverMorningBackToTheChoice : public RiverMorning, public testing::WithParamInterface<bool> {};

TEST_P(RiverMorningBackToTheChoice, ShowsTheChoiceOnTheScreen) {
    begin("Btn_VR");
    if (GetParam()) {
        driver.turn(0, -60);
        driver.until("Btn_Restart", 5);
        driver.gaze("Btn_Restart");
        driver.wait(2.5f);
    } else {
        driver.key("back");
    }
    driver.untilScene("SelectVRMode", 10);
    driver.until("Btn_Screen", 5);
    EXPECT_FALSE(Stereo::isActive());
    EXPECT_TRUE(driver.isVisible("강마을의 아침"));
    driver.tap("Btn_Screen");
    driver.untilScene("Main_Start");
    driver.wait(1);
    EXPECT_FALSE(Stereo::isActive());
    driver.key("back");
    driver.untilScene("SelectVRMode", 5);
    driver.key("back");
    driver.untilScene("Main", 10);
}

INSTANTIATE_TEST_SUITE_P(, RiverMorningBackToTheChoice, testing::Values(true, false),
                         [](const auto& way) { return way.param ? "ByTheMenu" : "ByTheBackKey"; });

/// A node with a component of its own.
template <class T>
static Ref<T> spawn(const char* name, bool active = true) {
    const Ref<Node> node = Node::create(name);
    const Ref<T> component = node->add<T>();
    node->setActive(active);
    return component;
}

TEST(RiverObjects, APictureOpensAtALookAndClosesOnceThePupilHasLeftItAndItsDescription) {
    Driver driver;
    driver.scene("- Counter: {active: false}");
    const Ref<Node> counter = driver.find("Counter");
    const Ref<Node> mark = Node::create("Mark");
    const auto info = spawn<PictureObject>("Info", false);
    const auto picture = spawn<PictureObject>("Picture");
    picture->ActivateUI = &info->node();
    picture->indicatorUI = mark;
    picture->linkText = info;
    picture->ActivateMapObj = {SceneReference{counter}};
    const auto lonely = spawn<PictureObject>("Lonely");
    lonely->ActivateMapObj = {SceneReference{counter}};

    const auto look = [&](Ref<PictureObject> object, bool on) {
        on ? object->OnOverlapEnterEventObject({}) : object->OnOverlapExitEventObject({});
        driver.step();
    };
    const auto executed = [&] {
        const bool was = counter->active();
        counter->hide();
        return was;
    };
    look(picture, true);
    EXPECT_TRUE(executed());
    EXPECT_TRUE(info->node().active());
    EXPECT_FALSE(mark->active());
    look(picture, false);
    look(picture, true);  // back before the description closed: no second execution
    EXPECT_FALSE(executed());
    look(picture, false);
    EXPECT_TRUE(info->node().active());
    look(info, true);
    look(info, false);
    EXPECT_FALSE(info->node().active());
    EXPECT_TRUE(mark->active());
    look(picture, true);
    EXPECT_TRUE(executed());

    look(lonely, true);
    EXPECT_FALSE(executed());
    EXPECT_FALSE(lonely->isExecuted);
}

TEST(RiverObjects, ACheckStartsItsEventOnceWhenAllItsObjectsHaveExecuted) {
    Driver driver;
    driver.scene(R"(
- Flag: {active: false}
- Done: {use: call, calls: Flag.show})",
                 {"event_graph"});
    List<Ref<EventObject>> points;
    for (const char* name : {"A", "B", "C"}) points.add(spawn<EventObject>(name));
    const auto check = spawn<CheckEventObject>("Check", false);
    check->checkEvents = points;
    check->checkOkEvent = driver.get<GameEvent>("Done");
    check->node().show();
    const auto empty = spawn<CheckEventObject>("Empty");
    driver.step();
    EXPECT_TRUE(empty->isCheck);
    points[0]->isExecuted = points[1]->isExecuted = true;
    driver.wait(0.2f);
    EXPECT_FALSE(check->isCheck);
    EXPECT_FALSE(driver.find("Flag")->active());
    points[2]->isExecuted = true;
    driver.wait(0.2f);
    EXPECT_TRUE(driver.find("Flag")->active());
    driver.find("Flag")->hide();
    driver.wait(0.2f);
    EXPECT_FALSE(driver.find("Flag")->active());
}

TEST(RiverRig, SkipsStartAtTheirTimeAndOneThatPassesBothTimesInAFrameNeverEnds) {
    Driver driver;
    driver.scene("- Empty: {}");
    const auto skipper = spawn<LevelSkiper>("Skipper", false);
    skipper->initialize = skipper->node().add<Initialize>();
    skipper->jumpTimeScale = 3;
    skipper->skipInfo = {{.targetTime = 0, .jumpTime = 1}, {.targetTime = 2, .jumpTime = 2.001f}};
    skipper->node().show();
    driver.step();
    EXPECT_TRUE(skipper->skipInfo[0].isJumping);
    skipper->StartTimeSkip();
    driver.step();
    EXPECT_EQ(Time::scale(), 3);
    driver.waitFor([&] { return skipper->skipInfo[0].isComplete; }, "the first skip's end");
    EXPECT_LT(skipper->elapsedTime, 1.1f);
    skipper->EndTimeSkip();
    driver.waitFor([&] { return skipper->elapsedTime > 3; }, "three seconds");
    EXPECT_TRUE(skipper->skipInfo[1].isJumping);
    EXPECT_FALSE(skipper->skipInfo[1].isComplete);
    EXPECT_EQ(Time::scale(), 1);
}

TEST(RiverRig, OnlyTheWayBackToTheStartClearsTheScene) {
    Driver driver;
    driver.scene("- Keep: {}\n- Other: {}");
    const Ref<Node> keep = driver.find("Keep"), other = driver.find("Other");
    const auto elsewhere = spawn<MenuCananvasSubMenu>("Elsewhere");
    elsewhere->teleportDestination = "Nowhere";
    elsewhere->BtnStart();
    driver.step();
    Faults::take();
    EXPECT_TRUE(other);
    const auto toStart = spawn<MenuCananvasSubMenu>("ToStart");
    toStart->teleportDestination = "Main_Start";
    toStart->destroyExemptionName = {"Keep"};
    toStart->BtnStart();
    driver.step();
    Faults::take();
    EXPECT_TRUE(keep);
    EXPECT_FALSE(other);
}

TEST(RiverEffects, TheNightTurnsToDayAfterTenSecondsAndGivesBackTheDayMaterial) {
    Driver driver;
    driver.scene(R"(
- Eye: {Camera: {clear: Color}}
- House: {shape: cube, color: "#ff0000"})");
    const auto house = driver.get<Renderer>("House");
    const auto eye = driver.get<Camera>("Eye");
    const Shared<Material> day = house->material();
    const auto night = spawn<NightGrayScaleManager>("Night", false);
    night->mainCam = eye;
    night->whiteTime = 1;
    night->grayCamyColor = Color::black;
    night->defaultCamColor = Color::white;
    night->grayObjects = {{.target = SceneReference{&house->node()},
                           .originalMat = day,
                           .grayMat = make<Material>("Grayscale"),
                           .toDotColor = Color::red,
                           .targetAmount = 0.2f}};
    night->node().show();
    driver.step();
    EXPECT_EQ(house->material()->shader(), "Grayscale");
    EXPECT_EQ(house->material()->getFloat("_EffectAmount"), 1);
    driver.wait(10.5f);
    EXPECT_NEAR(house->material()->getFloat("_EffectAmount"), 0.6f, 0.05f);
    EXPECT_NEAR(eye->backgroundColor.r, 0.5f, 0.05f);
    driver.wait(0.6f);
    EXPECT_EQ(house->material()->shader(), "Standard");
    EXPECT_EQ(house->material()->getColor("_Color"), Color::red);
    EXPECT_EQ(eye->backgroundColor, Color::white);
}

TEST(RiverObjects, AGrabbedThingKeepsItsLocalScaleAndAReleasedOneItsWorldScale) {
    Driver driver;
    driver.scene(R"(
- Head: {Camera: {}, HeadInput: {isRaycastOn: false, raycastUIObject: ~, reticle: ~}}
- Hand: {scale: 2, position: [1, 1, 1]}
- Table: {scale: 4, position: [0, -1, 3]}
- Cup: {scale: 0.5})",
                 {"event_graph"});
    const Ref<Node> cup = driver.find("Cup");
    const auto grab = cup->add<GrabEventObject>();
    grab->headInput = driver.get<event_graph::HeadInput>("Head");
    grab->grabTarget = driver.find("Hand");
    grab->unGrabRoot = driver.find("Table");
    grab->OnExecute();
    EXPECT_EQ(cup->parent(), driver.find("Hand"));
    EXPECT_EQ(grab->headInput->grabObject, cup);
    EXPECT_EQ(cup->localScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(cup->position(), Vec3(1, 1, 1));
    grab->UnGrab();
    EXPECT_EQ(cup->parent(), driver.find("Table"));
    EXPECT_LT(distance(cup->worldScale(), Vec3::one), 1e-5f);
    EXPECT_EQ(cup->position(), Vec3(0, -1, 3));
    EXPECT_FALSE(grab->isEnableEvent);
}

TEST(RiverEffects, BlendsTakeTheirTimeAndThenStartTheirEvent) {
    Driver driver;
    driver.scene(R"(
- Flag: {active: false}
- Done: {use: call, calls: Flag.show}
- First: {shape: quad, material: {shader: Unlit}}
- Second: {shape: quad, material: {shader: Unlit}}
- Painted: {shape: quad, material: {shader: Unlit}})",
                 {"event_graph"});
    const auto fade = spawn<AlphaBlendEvent>("Fade");
    fade->targetReference = {driver.find("First")};
    fade->target2Reference = {driver.find("Second")};
    fade->blendComplete = driver.get<GameEvent>("Done");
    driver.step();
    fade->BlendFadeOutPlay();
    driver.wait(0.5f);
    EXPECT_NEAR(driver.get<Renderer>("First")->material()->getColor("_Color").a, 0.5f, 0.03f);
    EXPECT_NEAR(driver.get<Renderer>("Second")->material()->getColor("_Color").a, 0.5f, 0.03f);
    driver.wait(0.45f);
    EXPECT_FALSE(driver.find("Flag")->active());
    driver.wait(0.1f);
    EXPECT_TRUE(driver.find("Flag")->active());
    EXPECT_EQ(driver.get<Renderer>("Second")->material()->getColor("_Color").a, 1);

    const auto paint = spawn<BlendFlatTexture>("Paint");
    paint->Targets = {{driver.find("Painted")}};
    paint->LerpTime = 4;
    paint->Play();
    driver.wait(2);
    EXPECT_NEAR(driver.get<Renderer>("Painted")->material()->getFloat("_Blend"), 0.5f, 0.02f);
}

TEST(RiverActions, ARedirectSendsARunningWalkOnFromAnotherSegmentAndEndsEvenWhenItFails) {
    Driver driver;
    driver.scene(R"(
- Walker: {}
- Path: {BezierPath: {anchors: [[[0, 0, 0], [0, 0, 0]], [[10, 0, 0], [0, 0, 0]], [[20, 0, 0], [0, 0, 0]]]}}
- Story:
    use: story
    children:
      - Walk: {use: event, does: {Action_MoveByBezierCurve: {targetReference: Walker, bezierReference: Path, moveSpeed: 1,
                                                              startsOnPath: true}}}
      - Jump: {use: event})",
                 {"event_graph"});
    const auto walk = driver.get<GameEvent>("Walk");
    const auto jump = driver.get<GameEvent>("Jump");
    const auto redirect = make<Action_SetMoveByBezierCurve>();
    redirect->setTarget = walk;
    redirect->p2 = 2;
    redirect->normalDistance = 0.5f;
    jump->action = redirect;
    walk->OnStartEvent();
    driver.wait(1);
    EXPECT_NEAR(driver.find("Walker")->position().x, 0.28f, 0.02f);  // a tenth of the first segment
    jump->OnStartEvent();
    driver.step();
    driver.step();
    EXPECT_FALSE(jump->IsPlaying());
    EXPECT_TRUE(walk->IsPlaying());
    EXPECT_NEAR(driver.find("Walker")->position().x, 15, 0.1f);

    redirect->setTarget = jump;  // carries no walk
    EXPECT_THROW(jump->OnStartEvent(), Fault);
    EXPECT_TRUE(jump->IsPlaying());
    driver.step();
    driver.step();
    EXPECT_FALSE(jump->IsPlaying());
    EXPECT_EQ(walk->action.as<event_graph::Action_MoveByBezierCurve>()->bezierToIndex, 2);
}

}  // namespace vq::app::c000300116
