#include <gtest/gtest.h>

#include <set>

#include "engine/render/drawn_record.h"
#include "engine/render/renderer.h"
#include "lessons/m21/m211001051/archery.h"
#include "lessons/m21/m211001051/elastic.h"
#include "lessons/m21/m211001051/forest.h"
#include "lessons/m21/m211001051/gauges.h"
#include "lessons/m21/m211001051/targets.h"
#include "lessons/m21/m211001051/timing.h"
#include "tools/drive/driver.h"
#include "tools/drive/launcher.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m211001051 {
namespace {

/// Plays the lesson by gaze, on the screen or in the stereo viewer.
class M211001051 : public testing::TestWithParam<bool> {
protected:
    bool inViewer() const { return GetParam(); }

    /// Rests the eyes on the object until the circle has filled and chosen it.
    void dwell(const String& name, float seconds = 2.4f) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 60);
        driver.gaze(name);
        driver.wait(seconds);
    }

    static String lastChoice() {
        String last;
        for (const LogLine& line : Log::recorded()) {
            if (line.text.find("Gaze choice: ") != String::npos) last = line.text;
        }
        return last;
    }

    /// A still gaze, wherever the last target left it, chooses nothing on the new screen.
    void holdStill() {
        const int choices = Log::count("Gaze choice: ");
        driver.wait(6);
        EXPECT_EQ(Log::count("Gaze choice: "), choices) << "a still gaze chose something: " << lastChoice();
    }

    /// Turns to each label in turn: its words read, and in the viewer it lies whole in each eye.
    void expectLabelsRead(std::initializer_list<const char*> labels) {
        for (const char* label : labels) {
            driver.gaze(label);
            driver.wait(0.2f);
            Sight::lookAgain();
            const Ref<Text> text = driver.get<Text>(String(label) + "/Plate/Text");
            ASSERT_TRUE(driver.isVisible(text->node())) << label;
            EXPECT_GE(letterPixels(*text), 12) << label;
            if (inViewer()) EXPECT_EQ(outsideEachEye(*driver.find(label)), List<String>()) << label;
        }
    }

    /// Launched, from the index through the mode choice and step 1's menu into step 2.
    void enterStep2() {
        driver.launch("m211001051");
        driver.until("Btn_Start", 20);
        driver.tap("Btn_Start");
        driver.tap(inViewer() ? "Btn_VR" : "Btn_Tablet");
        driver.untilScene(inViewer() ? "m211001051_#02.VR_Step1" : "m211001051_#02.Tablet_Step1", 20);
        dwell("Btn_Step2");
        driver.untilScene(inViewer() ? "m211001051_#02.VR_Step2" : "m211001051_#02.Tablet_Step2", 20);
    }

    /// Into step 2, to its board of objects found.
    void enterStep2ToItsBoard() {
        enterStep2();
        driver.waitFor([&] { return driver.isVisible("NewIconGroup"); }, "the board", 30);
    }

    /// In the viewer what of the board runs past an eye's edge, on the screen what runs past the screen's edge.
    List<String> outsideTheView(const Node& board) const {
        return inViewer() ? outsideEachEye(board) : outsideTheScreen(board);
    }

    /// The board gazed at (at its part `at`, or its middle): each of its texts named shows, at 12 pixels or more, and
    /// in the viewer it lies whole in each eye.
    void expectReadWhole(const String& board, const List<String>& texts, const String& at = {}) {
        SCOPED_TRACE(board);
        driver.gaze(at.empty() ? board : at);
        driver.step();
        for (const String& name : texts) {
            const Ref<Text> text = driver.get<Text>(name);
            ASSERT_TRUE(driver.isVisible(text->node())) << name;
            EXPECT_GE(letterPixels(*text), 12) << name;
        }
        if (inViewer()) EXPECT_EQ(outsideEachEye(*driver.find(board)), List<String>());
    }

    /// On a 4:3 tablet, from the choice of a map by gaze: the map's first board lies whole before the eyes at rest.
    void expectBeforeTheEyesOnArrival(const char* choice, const char* board) {
        const ScreenSize screen(2732, 2048);
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("m211001051");
        toTheMapChoice();
        dwell(choice);
        driver.waitFor([&] { return driver.isVisible(board); }, board, 10);
        driver.wait(1.5f);
        Sight::lookAgain();
        EXPECT_EQ(outsideTheView(*driver.find(board)), List<String>());
        driver.holdStill(6);  // and the eyes at rest on it choose nothing
    }

    /// Into step 1, one shot at the near target, through its summary to the choice of a map.
    void toTheMapChoice() {
        enterStep1();
        dwell("Target_25");
        driver.waitFor([&] { return driver.find("GaugeGroup")->activeInHierarchy(); }, "the pull gauge", 10);
        driver.wait(0.2f);
        dwell("Stage_0");
        dwell("AfterShot");
        dwell("Btn_Right");
        dwell("Btn_Next");
    }

    /// On the screen, the stick pushed up for the seconds and let go: the view looks up, the eyes where they stood.
    void lookUpByTheStick(float seconds) {
        const Ref<Node> eye = Ref<Node>(&Camera::main()->node());
        const Vec3 at = eye->position();
        const float up = eye->forward().y;
        const Vec2 stick = Sight::screenArea(*driver.find("Joystick"))->center();
        driver.dragViaPoints("Joystick", {{stick + Vec2(0, 70), seconds}});
        EXPECT_GT(eye->forward().y, up + 0.3f) << "the view looks up";
        EXPECT_LT((eye->position() - at).length(), 0.01f) << "the eyes stay where they stood";
    }

    /// From the index through the mode choice into step 1, to the target hint.
    void enterStep1() {
        driver.until("Btn_Start", 20);
        driver.tap("Btn_Start");
        driver.tap(inViewer() ? "Btn_VR" : "Btn_Tablet");
        driver.untilScene(inViewer() ? "m211001051_#02.VR_Step1" : "m211001051_#02.Tablet_Step1", 20);
        EXPECT_EQ(Stereo::isActive(), inViewer());
        holdStill();
        driver.waitFor([&] { return driver.isVisible("TutorialTarget"); }, "the explanation's end", 60);
        EXPECT_TRUE(driver.isVisible("Target_100"));
        // A hand taps on the nearest target while the hint shows, its two pictures in turn.
        const bool upFirst = driver.isVisible("Hand_Up");
        EXPECT_NE(upFirst, driver.isVisible("Hand_Down"));
        driver.wait(0.4f);
        EXPECT_NE(upFirst, driver.isVisible("Hand_Up")) << "the other picture";
        const Ref<Camera> eye = Camera::main();
        const Vec3 hand = eye->worldToScreen(driver.find("TargetHint/Hand")->position());
        const Vec3 face = eye->worldToScreen(driver.find("Target_25/Face")->position());
        EXPECT_LT(Vec2(hand.x - face.x, hand.y - face.y).length(), 2) << "over the target as seen";
        // On the screen the stick turns the view to the right and back; the viewer has none.
        if (inViewer()) {
            EXPECT_FALSE(driver.isVisible("Joystick"));
            return;
        }
        const Ref<Node> view = driver.find("ViewPivot");
        const Vec3 knobAtRest = driver.find("Knob")->localPosition();
        const auto heading = [&] { return std::remainder(view->euler().y, 360.0f); };
        driver.stroke("Joystick", {Vec2(80, 0), Vec2(0, 0)});
        const float turned = heading();
        EXPECT_GT(turned, 1) << "the stick turned the view right";
        EXPECT_EQ(driver.find("Knob")->localPosition(), knobAtRest) << "the knob back in the middle once let go";
        driver.stroke("Joystick", {Vec2(-80, 0), Vec2(0, 0)});
        EXPECT_LT(heading(), turned);
        view->setRotation(Quat::identity);
    }

    /// Into step 1, one shot and back at the bow, where the summary button still stands in sight, and the summary
    /// opened from there.
    void openTheSummaryFromTheBow() {
        enterStep1();
        dwell("Target_25");
        driver.waitFor([&] { return driver.find("GaugeGroup")->activeInHierarchy(); }, "the pull gauge", 10);
        driver.wait(0.2f);
        dwell("Stage_0");
        driver.waitFor([&] { return driver.isVisible("AfterShot"); }, "the summary button", 20);
        dwell("Target_25");
        driver.waitFor([&] { return driver.find("GaugeGroup")->activeInHierarchy(); }, "the bow", 10);
        dwell("AfterShot");
    }

    /// One shot: the target, then the stage of the pull; back when the targets can be chosen again.
    void shoot(const String& target, int stage) {
        dwell(target);
        driver.waitFor([&] { return driver.find("GaugeGroup")->activeInHierarchy(); }, "the pull gauge", 10);
        driver.wait(0.2f);
        dwell(formatText("Stage_{0}", stage));
        EXPECT_FALSE(driver.isVisible("GaugeGroup"));
        driver.waitFor([&] { return driver.isVisible("Diagram"); }, "the flat picture", 10);
        driver.waitFor([&] { return !driver.isVisible("Diagram"); }, "the end of the shot", 20);
        EXPECT_TRUE(driver.get<Collider>("Target_25")->enabled()) << "the targets take the gaze again";
    }

    Driver driver;
};

TEST_P(M211001051, ShootsInTheForestFindsTheSixElasticObjectsAndLeaves) {
    Log::record();
    driver.launch("m211001051");
    enterStep1();

    // The 25 m target at the weakest pull: the bow bends with the stage, the arrow flies and falls under gravity.
    dwell("Target_25");
    driver.waitFor([&] { return driver.isVisible("GaugeGroup"); }, "the pull gauge", 10);
    EXPECT_FALSE(driver.isVisible("TargetHint/Hand")) << "the hand goes with the hint";
    EXPECT_TRUE(driver.isVisible("TutorialPull"));
    holdStill();
    const Ref<SkinnedMeshRenderer> bow = driver.get<SkinnedMeshRenderer>("BowModel");
    dwell("Stage_0");
    driver.wait(0.8f);
    EXPECT_NEAR(bow->blendShapeWeight(0), 20, 0.5f) << "drawn to the stage's own draw";
    EXPECT_NEAR(driver.get<Frax_OldBow>("Bow")->speedValue, 12.4f, 0.01f) << "the short target's draw";
    driver.waitFor([&] { return Log::count("활 쏘기") == 1; }, "the shot", 10);
    const Ref<Node> arrow = driver.find("Arrow");
    const float launchHeight = arrow->position().y;
    driver.wait(0.3f);
    EXPECT_GT(arrow->position().z, 5) << "the arrow flew towards the targets";
    driver.waitFor([&] { return Log::count("땅에 적중") + Log::count("타겟에 적중") == 1; }, "the landing", 10);
    EXPECT_LT(arrow->position().y, launchHeight) << "gravity pulled it down";
    driver.waitFor([&] { return driver.isVisible("AfterShot"); }, "the summary button", 20);
    EXPECT_TRUE(driver.find("Hit_0")->active()) << "the flat picture hit the 25 m target";
    EXPECT_EQ(Log::count("활 초기화_올드보우"), 1) << "the arrow is back on the bow";

    // A stronger pull at the far target, and one that misses the middle target.
    shoot("Target_100", 4);
    EXPECT_TRUE(driver.find("Hit_3")->active());
    shoot("Target_50", 3);
    EXPECT_TRUE(driver.find("Miss_3")->active()) << "80 % overshoots the 50 m target";

    // The summary, then step 2.
    dwell("AfterShot");
    EXPECT_TRUE(driver.isVisible("Page_0"));
    holdStill();
    dwell("Btn_Right");
    EXPECT_TRUE(driver.isVisible("Page_1"));
    dwell("Btn_Next");

    // The contents: where gravity pulls a flying arrow, first answered wrongly, then the basketball map.
    EXPECT_TRUE(driver.isVisible("Choice_Basketball"));
    dwell("Choice_Archery");
    driver.waitFor([&] { return driver.isVisible("Arch_HowTo"); }, "the archery map", 10);
    dwell("Btn_HowToStart");
    float widest = 0;
    for (int sample = 0; sample < 16; ++sample, driver.wait(0.1f)) {
        widest = std::max(widest, driver.get<UiRect>("Btn_Shoot")->size().x);
    }
    EXPECT_GT(widest, 240) << "the shoot button pulses when it appears";
    {
        // Below the sky and its ground on the board, at its widest as at its own size.
        const Node& board = *driver.find("ArcheryCanvas");
        const auto onBoard = [&](const char* name) {
            Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
            for (const Vec3 corner : driver.get<UiRect>(name)->worldCorners()) {
                const Vec3 at = board.toLocalPoint(corner);
                low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
                high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
            }
            return Rect::between(low, high);
        };
        const Ref<UiRect> shootRect = driver.get<UiRect>("Btn_Shoot");
        const Vec2 own = shootRect->sizeDelta();
        shootRect->setSizeDelta({250, 102});
        for (const char* under : {"GravityPanel/Sky", "GravityPanel/Ground"}) {
            const Rect both = onBoard("Btn_Shoot").intersection(onBoard(under));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the shoot button meets " << under;
        }
        shootRect->setSizeDelta(own);
    }
    const Ref<Frax_SetTarget> balloons = driver.get<Frax_SetTarget>("Balloons");
    ASSERT_EQ(balloons->useNumList.size(), 3) << "three balloons up";
    EXPECT_EQ(balloons->useNumList[0], 0) << "the first on the first seat";
    EXPECT_TRUE(driver.isVisible(balloons->useTarget[2]->node().path()));
    dwell("Btn_Shoot");
    EXPECT_TRUE(driver.isVisible("GravityArrow"));
    EXPECT_NEAR(driver.get<UiRect>("Btn_Shoot")->size().x, 220, 0.01f) << "back to its own size";
    const Ref<Frax_Archery> archery = driver.get<Frax_Archery>("Archery");
    driver.wait(0.2f);
    const auto pointsDown = [&] { return std::abs(archery->arrowRotateNum - 270) < 0.01f; };
    const auto turnOnce = [&] {
        const float before = archery->arrowRotateNum;
        driver.gaze("Btn_Rotate");
        driver.waitFor([&] { return archery->arrowRotateNum != before; }, "a turn of the arrow", 5);
        driver.gaze("Arch_Scene");
        driver.wait(0.3f);
    };
    if (pointsDown()) turnOnce();  // the arrow starts at a random step
    // On the screen a tap on the button judges it once.
    if (inViewer()) {
        dwell("Btn_Confirm");
    } else {
        driver.tap("Btn_Confirm");
    }
    EXPECT_EQ(Log::count("중력 오답 방향"), 1) << "pointing elsewhere";
    driver.waitFor([&] { return driver.isVisible("Arch_Explain"); }, "the explanation after the wrong mark", 5);
    EXPECT_EQ(archery->goalNum, 0);
    EXPECT_EQ(Log::count("풍선 터짐"), 0);
    dwell("Btn_Retry");
    driver.wait(0.2f);
    for (int turn = 0; turn < 12 && !pointsDown(); ++turn) turnOnce();
    EXPECT_TRUE(pointsDown());
    const List<int> seatsBefore = balloons->useNumList;
    dwell("Btn_Confirm");
    EXPECT_EQ(Log::count("중력 정답!"), 1) << "straight down";
    driver.waitFor([&] { return driver.isVisible("Arch_Next"); }, "the result", 10);
    EXPECT_EQ(Log::count("풍선 터짐"), 1) << "the right answer burst a balloon";
    ASSERT_EQ(balloons->useNumList.size(), 3) << "a new balloon took a free seat";
    EXPECT_EQ(balloons->useNumList[0], seatsBefore[1]) << "the first one burst";
    EXPECT_EQ(balloons->useNumList[1], seatsBefore[2]);
    const Ref<Frax_Target> fresh = balloons->useTarget[2];
    EXPECT_TRUE(fresh->node().activeInHierarchy());
    EXPECT_EQ(fresh->seatNum, balloons->useNumList[2]);
    EXPECT_NEAR(
        (fresh->node().position() - driver.find(formatText("BalloonSeat_{0}", fresh->seatNum))->position()).length(), 0,
        0.001f);
    EXPECT_EQ(driver.text("Arch_Explain/Column/Text"), "총 1개의 화살을 잘 넣으셨습니다.");
    EXPECT_FALSE(driver.isVisible("Arch_Finish")) << "the basketball map is still to see";
    holdStill();

    // The balloons against the clock: a stop outside the yellow zone misses and the mark slides on as fast; a stop in
    // it bursts a balloon and puts the bar away; the next bar slides faster. Time up shows the count.
    dwell("Btn_Balloon");
    driver.waitFor([&] { return driver.isVisible("Marker") && driver.isVisible("BalloonTimer"); }, "the balloons", 10);
    EXPECT_FALSE(driver.isVisible("Btn_Shoot")) << "the gravity phase is put away";
    EXPECT_EQ(archery->goalNum, 0) << "the balloons count from nothing";
    holdStill();
    const Ref<Frax_SellectBar> mark = driver.get<Frax_SellectBar>("Marker");
    const float firstSpeed = mark->speed_Final;
    EXPECT_GT(firstSpeed, 0);
    const int burstBefore = Log::count("풍선 터짐");
    int misses = 0;
    for (int stop = 0; stop < 12; ++stop) {
        // On the screen the first stop is outside the zone and the next inside; the viewer's dwell falls where it may.
        if (inViewer()) {
            // One choice, then the eyes leave the button, so that the dwell does not choose it again meanwhile.
            const int stops = Log::count("파워정답");
            driver.waitFor([&] { return driver.find("Btn_Stop")->activeInHierarchy(); }, "Btn_Stop", 60);
            driver.gaze("Btn_Stop");
            driver.waitFor([&] { return Log::count("파워정답") > stops; }, "the stop", 10);
            driver.gaze("TimerLabel");
        } else {
            // After a miss the zone feels nothing until the next stop, so the place is read off the bar.
            const Ref<Node> zone = driver.find("Zone");
            const auto inZone = [&] { return std::abs(mark->node().position().x - zone->position().x) < 0.05f; };
            const auto farOut = [&] { return std::abs(mark->node().position().x - zone->position().x) > 0.3f; };
            driver.waitFor([&] { return stop > 0 ? inZone() : farOut(); }, "the mark where it should stop", 20);
            driver.tap("Btn_Stop");
        }
        driver.wait(0.3f);
        if (Log::count("파워정답 : True") > 0) break;
        ++misses;
        EXPECT_EQ(Log::count("파워정답 : False"), misses);
        EXPECT_TRUE(driver.isVisible("MissText"));
        driver.wait(1);
        EXPECT_FALSE(driver.isVisible("MissText"));
        EXPECT_FLOAT_EQ(mark->speed_Final, firstSpeed) << "on at the turn's speed";
    }
    if (!inViewer()) EXPECT_EQ(misses, 1);
    ASSERT_EQ(Log::count("파워정답 : True"), 1);
    EXPECT_EQ(Log::count("풍선 터짐"), burstBefore + 1) << "the arrow burst a balloon";
    EXPECT_EQ(archery->goalNum, 1);
    driver.wait(1.2f);
    EXPECT_FALSE(driver.isVisible("ShotBar")) << "the bar goes after a hit";
    dwell("Btn_Ready");
    // In the viewer the eyes rest on the button at the bar's left, and the sliding mark may be past the eye's edge.
    EXPECT_TRUE(driver.isVisible("ShotBar"));
    EXPECT_TRUE(driver.find("Marker")->activeInHierarchy());
    EXPECT_GT(mark->speed_Final, firstSpeed) << "each bar slides faster";
    driver.waitFor([&] { return driver.isVisible("Arch_Explain"); }, "the time-out", 60);
    EXPECT_EQ(driver.text("Arch_Explain/Column/Text"), "총 1개의 풍선을 맞췄습니다.");
    EXPECT_FALSE(driver.isVisible("BalloonTimer"));
    EXPECT_FALSE(driver.isVisible("Btn_Balloon"));
    holdStill();
    dwell("Arch_Next");
    driver.waitFor([&] { return driver.find("Basket_Finish")->activeInHierarchy(); }, "the basketball map", 10);
    driver.gaze("Info");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Gauge_4")) << "its gauges";
    EXPECT_FALSE(driver.find("Basket_Next")->active());
    holdStill();

    // A stage fills the gauge to its share and no further, presses the ball as far and grows both arrows; a second
    // later the gauge empties and the stages take the gaze again.
    const Ref<Slider> gauge = driver.get<Slider>("Basket_Gauge");
    const Ref<Node> pressed = driver.find("PressBall_Model");
    EXPECT_EQ(driver.find("PressBall_Out")->localScale(), Vec3::zero) << "no force, no arrow";
    dwell("Gauge_2", 2.2f);
    driver.waitFor([&] { return gauge->value() >= 0.6f; }, "the 60 % stage", 5);
    driver.wait(0.3f);
    EXPECT_FLOAT_EQ(gauge->value(), 0.6f);
    EXPECT_NEAR(pressed->localScale().y, 0.7f, 0.01f) << "pressed as far as the stage";
    EXPECT_NEAR(driver.find("PressBall_In")->localScale().y, 0.6f, 0.001f);
    EXPECT_FALSE(driver.get<Collider>("Gauge_4")->enabled()) << "one stage at a time";
    driver.waitFor([&] { return gauge->value() <= 0; }, "the gauge emptied", 5);
    driver.step();
    EXPECT_TRUE(driver.get<Collider>("Gauge_4")->enabled());
    EXPECT_NEAR(pressed->localScale().y, 1, 0.001f);

    // The other ball: dragged down by the lever on the screen, which springs back once let go; held by the gaze in
    // the viewer, and let go with the look.
    const Ref<Node> lever = driver.find("PressLever_Model");
    if (inViewer()) {
        driver.gaze("PressLever_Model");
        driver.wait(1);
        EXPECT_LT(lever->localScale().y, 0.9f) << "pressed while the circle fills";
        driver.gaze("Info");
        driver.wait(0.2f);
        EXPECT_NEAR(lever->localScale().y, 1, 0.01f);
    } else {
        const Ref<Slider> handle = driver.get<Slider>("Basket_Lever");
        driver.stroke("Basket_Lever/Handle Slide Area/Handle", {Vec2(150, 0)});
        EXPECT_GT(handle->value(), 0.2f) << "dragged out";
        EXPECT_LT(lever->localScale().y, 0.9f);
        driver.waitFor([&] { return handle->value() <= 0; }, "the spring back", 5);
        driver.step();
        EXPECT_NEAR(lever->localScale().y, 1, 0.01f);
    }
    const Ref<Frax_SetTarget> balls = driver.get<Frax_SetTarget>("Balls");
    EXPECT_EQ(balls->useNumList, (List<int>{0, 1, 2})) << "the balls on the first three seats";
    const Ref<Node> ballsNode = driver.find("Balls");
    ASSERT_EQ(ballsNode->childCount(), 3);
    EXPECT_TRUE(ballsNode->child(1)->activeInHierarchy());
    EXPECT_NEAR(ballsNode->child(1)->position().x, driver.find("Seat_1")->position().x, 0.001f);

    // The power bar: stopped high, the ball flies further than stopped low.
    const Ref<Scrollbar> power = driver.get<Scrollbar>("PowerBar");
    const Ref<Node> ball = driver.find("ThrowBall");
    const auto throwAt = [&](auto when) {
        const int throws = Log::count("공 던지기");
        if (inViewer()) {
            dwell("Btn_Throw");
        } else {
            driver.waitFor(when, "the power to stop at", 10);
            driver.tap("Btn_Throw");
        }
        driver.waitFor([&] { return Log::count("공 던지기") > throws; }, "the throw", 5);
        EXPECT_FALSE(driver.isVisible("Btn_Throw")) << "the bar goes with the throw";
        driver.waitFor([&] { return driver.isVisible("ThrowDistance"); }, "the landing", 10);
        const float expected = power->value() * 15 * 0.6f;  // the bar keeps its stopped value
        const Vec3 from = driver.find("ThrowPos")->position();
        const float metres = distance(Vec2(ball->position().x, ball->position().z), Vec2(from.x, from.z));
        EXPECT_NEAR(metres, expected, 0.05f);
        EXPECT_EQ(driver.text("ThrowDistance"), formatText("{0:F1} m", expected));
        return metres;
    };
    driver.gaze("ThrowBoard/Card");  // the whole board, whose distance stands at its right end
    const float strong = throwAt([&] { return power->value() > 0.8f; });
    dwell("Btn_ThrowAgain");
    EXPECT_TRUE(driver.isVisible("Btn_Throw"));
    if (!inViewer()) {
        const float weak = throwAt([&] { return power->value() < 0.3f; });
        EXPECT_LT(weak, strong) << "a weaker throw lands nearer";
    }
    dwell("Basket_Finish");
    driver.untilScene(inViewer() ? "m211001051_#02.VR_Step2" : "m211001051_#02.Tablet_Step2", 30);
    driver.waitFor([&] { return driver.isVisible("NewIconGroup"); }, "the board", 30);
    holdStill();

    // Each object: chosen, pressed by the gaze on its point, and left by its reset; the playground through the door.
    const Ref<m211001051_ElasticUIManager> manager = driver.get<m211001051_ElasticUIManager>("Manager");
    const auto examine = [&](const String& kind, int reset, int found, std::function<void()> sample = {}) {
        SCOPED_TRACE(kind);
        dwell(kind);
        driver.waitFor(
            [&] {
                if (sample) sample();
                return driver.get<Collider>(kind + "_Point")->enabled();
            },
            "the gauge point", 10);
        EXPECT_TRUE(driver.find(kind + "_Out")->activeInHierarchy()) << "the forces' arrows";
        // Brought up to the desk, the eyes would stand a hand's width over the step buttons.
        EXPECT_FALSE(driver.find("StepButtons")->activeInHierarchy()) << "the step buttons are away at the close view";
        dwell(kind + "_Point", 3.4f);
        EXPECT_LT(driver.find(kind + "_Model")->localScale().y, 0.7f) << "pressed under the gaze";
        const String button = formatText("ResetBtn_{0}", reset);
        EXPECT_TRUE(driver.isVisible(button));
        dwell(button, 3.4f);  // the gauge point left the circle at its own dwell time
        driver.waitFor([&] { return manager->clearIndex == found; }, "the count", 10);
        EXPECT_FALSE(driver.get<Collider>(kind)->enabled()) << "a found object is not chosen again";
        EXPECT_TRUE(driver.find("StepButtons")->activeInHierarchy()) << "and back once the view is";
    };
    examine("Stapler", 2, 1);
    examine("Pen", 0, 2);
    examine("Bed", 1, 3);
    examine("Gymball", 5, 4);
    holdStill();
    // The crossbow station: the crossbow is chosen through its trigger only, which draws a shot frame by frame and
    // then names the forces.
    EXPECT_FALSE(driver.get<Collider>("Crossbow")->enabled());
    driver.gaze("CrossbowTrigger");
    driver.waitFor([&] { return driver.isVisible("CrossbowPanel"); }, "the crossbow's drawing", 5);
    EXPECT_FALSE(driver.get<Collider>("CrossbowTrigger")->enabled()) << "chosen once";
    EXPECT_FALSE(driver.isVisible("CrossbowSign"));
    const Ref<Image> drawing = driver.get<Image>("CrossbowPicture");
    std::set<String> frames;
    const float shown = Time::now();
    while (!driver.isVisible("RedArrow") && Time::now() - shown < 4) {
        EXPECT_TRUE(driver.isVisible("BlueArrow"));
        EXPECT_FALSE(driver.isVisible("NameTag_Elastic"));
        if (drawing->sprite()) frames.insert(drawing->sprite()->name());
        driver.step();
    }
    frames.insert(drawing->sprite()->name());
    EXPECT_EQ(frames.size(), 52u);
    // A frame every 0.03 s, each waiting for the next display frame.
    EXPECT_GE(Time::now() - shown, 52 * 0.03f - 0.02f);
    EXPECT_LE(Time::now() - shown, 52 * 0.03f + 0.25f);
    EXPECT_EQ(drawing->sprite()->name(), "CrossbowExplain_51");
    EXPECT_FALSE(driver.isVisible("BlueArrow"));
    for (const char* tag : {"NameTag_Pull", "NameTag_Elastic", "NameTag_Flight"})
        EXPECT_TRUE(driver.isVisible(tag)) << tag;
    driver.gaze("CrossbowPanel");
    holdStill();
    {
        // On a small tablet the names of the objects on the answer panel read from where the pupil stands.
        const ScreenSize small(1024, 600);
        driver.gaze("ChoiceCanvas");
        for (int i = 0; i < 6; ++i) {
            const Ref<Text> name = driver.get<Text>(formatText("ChoiceCanvas/Pick_{0}/Text", i));
            EXPECT_GE(letterPixels(*name), 12) << name->text();
        }
    }
    // The answer panel fills its slots from the last to the first, each at its object's size; a fourth pick finds
    // no empty slot.
    const auto answer = [&](int slot) { return driver.get<Image>(formatText("Answer_{0}", slot)); };
    const auto size = [&](int slot) { return answer(slot)->node().get<UiRect>()->size(); };
    for (const auto& [pick, slot, name, template_] :
         {std::tuple{"Pick_1", 2, "Bed", 2}, {"Pick_3", 1, "Pen", 4}, {"Pick_2", 0, "spring", 3}}) {
        SCOPED_TRACE(name);
        dwell(pick);
        EXPECT_EQ(answer(slot)->sprite()->name(), name);
        EXPECT_EQ(size(slot), driver.find(formatText("AnswerSize_{0}", template_))->get<UiRect>()->size());
    }
    dwell("Pick_5");
    for (const auto& [slot, name] : {std::pair{0, "spring"}, {1, "Pen"}, {2, "Bed"}})
        EXPECT_EQ(answer(slot)->sprite()->name(), name) << "no slot was empty";
    driver.gaze("ChoiceCanvas");
    holdStill();
    if (inViewer()) {
        // Head tracking of the eye off, the view holds still while the head turns; on again, it follows.
        const Ref<Frax_Step2UIManager> board = driver.get<Frax_Step2UIManager>("Step2UI");
        const Ref<Camera> eye = Camera::main();
        board->Func_VRTracking(false);
        const Quat still = eye->node().rotation();
        driver.turn(25, 0);
        driver.step();
        EXPECT_LT(angleBetween(eye->node().rotation() * Vec3::forward, still * Vec3::forward), 0.5f);
        board->Func_VRTracking(true);
        driver.step();
        EXPECT_GT(angleBetween(eye->node().rotation() * Vec3::forward, still * Vec3::forward), 20);
        driver.turn(-25, 0);
    }
    dwell("Door");
    driver.waitFor([&] { return driver.find("Rig")->position().x > 39; }, "the playground", 10);
    driver.wait(4);
    examine("Horse", 3, 5);
    // The seesaw's rider rocks it once: the left end drops while the spring under the seat is pressed, then it is
    // level again.
    const Ref<Node> plank = driver.find("Plank");
    const auto tilt = [&] { return angleBetween(plank->rotation() * Vec3::up, Vec3::up); };
    EXPECT_LT(tilt(), 0.5f) << "level before";
    float mostTilt = 0, lowestSpring = 1;
    examine("Seesaw", 4, 6, [&] {
        mostTilt = std::max(mostTilt, tilt());
        lowestSpring = std::min(lowestSpring, driver.find("Seesaw_Tier")->localScale().y);
    });
    EXPECT_NEAR(mostTilt, 8, 0.5f) << "the left end went down";
    EXPECT_LT(lowestSpring, 0.7f) << "the spring pressed";
    driver.waitFor([&] { return driver.find("EndPanel")->activeInHierarchy(); }, "the end panel", 10);
    driver.gaze("EndPanel");  // it stands before the rig, wherever the pupil looked last
    EXPECT_TRUE(driver.isVisible("EndPanel"));
    // Beside it a tennis ball lands on the racquet, whose strings give under it.
    const Ref<Node> strings = driver.find("Strings");
    float deepest = 0;
    for (int frame = 0; frame < 90; ++frame, driver.step()) deepest = std::min(deepest, strings->localPosition().y);
    EXPECT_LT(distance(driver.find("TennisBall")->position(), driver.find("TennisLanding")->position()), 0.001f);
    EXPECT_LT(deepest, -5) << "the strings gave";
    EXPECT_FALSE(driver.get<Collider>("Building")->enabled());
    holdStill();

    // Back to the index, then out to the catalogue.
    dwell("Btn_Index");
    driver.untilScene("m211001051", 30);
    EXPECT_FALSE(Stereo::isActive());
    driver.until("ModePopup", 10);
    driver.tap("Btn_Tablet");
    driver.untilScene("m211001051_#02.Tablet_Step1", 20);
    driver.waitFor([&] { return driver.isVisible("StepButtons"); }, "step 1", 10);
    dwell("Btn_Step2");
    driver.untilScene("m211001051_#02.Tablet_Step2", 20);
    driver.waitFor([&] { return driver.find("Btn_Step1")->activeInHierarchy(); }, "step 2", 10);
    EXPECT_EQ(driver.get<m211001051_ElasticUIManager>("Manager")->clearIndex, 0) << "a new search starts from nothing";
    dwell("Btn_Step1");
    driver.untilScene("m211001051_#02.Tablet_Step1", 20);
    dwell("Btn_Exit");
    driver.untilScene("Main", 20);
    driver.wait(0.5f);
    EXPECT_FALSE(findComponent<Frax_ProgramManager>(Inactive::Include)) << "the program manager went with the lesson";
    EXPECT_FALSE(Stereo::isActive());
}

// On a small tablet the captions of the step buttons at the pupil's side came to 10 and 11 pixels as the pupil turned
// to them, and to 9 to 11 in each eye of the viewer from the bow, where the pupil stands to choose the pull and
// watches the shot: they are read from both places now.
TEST_P(M211001051, OnASmallTabletTheStepButtonsAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m211001051");
    enterStep1();
    driver.waitFor([&] { return driver.isVisible("StepButtons"); }, "the step buttons", 10);
    const auto read = [&] {
        for (const char* button : {"Btn_Step1", "Btn_Step2", "Btn_Exit"}) {
            driver.gaze(button);  // before the dwell could choose it
            const Ref<Text> caption = driver.get<Text>(formatText("StepButtons/Column/{0}/Text", button));
            ASSERT_TRUE(driver.isVisible(caption->node())) << button;
            EXPECT_GE(letterPixels(*caption), 12) << button;
        }
        if (inViewer()) EXPECT_EQ(outsideEachEye(*driver.find("StepButtons")), List<String>());
    };
    read();
    dwell("Target_25");
    driver.waitFor([&] { return driver.find("GaugeGroup")->activeInHierarchy(); }, "the bow", 10);
    SCOPED_TRACE("at the bow");
    read();
}

// On a small tablet the names on the board of the objects found stood 5 to 7 pixels high, six to a row under their
// slots, and its guide 7: in two rows of three, each name beside its slot, they read from the room's middle.
TEST_P(M211001051, OnASmallTabletTheBoardOfTheObjectsFoundReads) {
    const ScreenSize screen(1024, 600);
    enterStep2ToItsBoard();
    driver.gaze("NewIconGroup");
    for (const char* name : {"Cell_0/Name", "Cell_1/Name", "Cell_2/Name", "Cell_3/Name", "Cell_4/Name", "Cell_5/Name",
                             "BoardCanvas/Guide/Text"}) {
        const Ref<Text> text = driver.get<Text>(name);
        ASSERT_TRUE(driver.isVisible(text->node())) << name;
        EXPECT_GE(letterPixels(*text), 12) << text->text();
    }
}

// On a small tablet the names on the answer panel at the room's side came to 9 and 10 pixels from the desk across the
// room, where the pupil examines the stapler, three to a row: in rows of two they read from there too. So does the
// panel's title above them, which stood 11 pixels high in each eye of the viewer.
TEST_P(M211001051, OnASmallTabletTheAnswerPanelReadsFromWhereAnObjectIsExamined) {
    const ScreenSize screen(1024, 600);
    enterStep2ToItsBoard();
    dwell("Stapler");
    driver.waitFor([&] { return driver.get<Collider>("Stapler_Point")->enabled(); }, "the close view", 10);
    driver.gaze("ChoiceCanvas");
    for (int i = 0; i < 6; ++i) {
        const Ref<Text> name = driver.get<Text>(formatText("ChoiceCanvas/Pick_{0}/Text", i));
        ASSERT_TRUE(driver.isVisible(name->node())) << name->text();
        EXPECT_GE(letterPixels(*name), 12) << name->text();
    }
    const Ref<Text> title = driver.get<Text>("ChoiceCanvas/ChoiceTitle");
    ASSERT_TRUE(driver.isVisible(title->node()));
    EXPECT_GE(letterPixels(*title), 12);
}

// On a small tablet the crossbow's sign came to 11 pixels from the room's middle, where the pupil turns to it: it reads
// there now.
TEST_P(M211001051, OnASmallTabletTheCrossbowsSignReadsFromTheRoomsMiddle) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    enterStep2ToItsBoard();
    driver.gaze("CrossbowSign");
    const Ref<Text> sign = driver.get<Text>("CrossbowSign/Plate/Text");
    ASSERT_TRUE(driver.isVisible(sign->node()));
    EXPECT_GE(letterPixels(*sign), 12);
}

// On a small tablet the crossbow's sign came to 11 pixels from where the pupil examines the bed or the gym ball across
// the room, and turns to it, and the names of the stapler and the bed to just under 12 from the close view of the
// other: the room's names and signs read from each place where an object is examined.
TEST_P(M211001051, OnASmallTabletTheRoomsSignsReadFromWhereEachObjectIsExamined) {
    const ScreenSize screen(1024, 600);
    enterStep2ToItsBoard();
    const std::pair<const char*, int> objects[] = {{"Stapler", 2}, {"Pen", 0}, {"Bed", 1}, {"Gymball", 5}};
    for (const auto& [kind, reset] : objects) {
        SCOPED_TRACE(kind);
        dwell(kind);
        driver.waitFor([&] { return driver.get<Collider>(String(kind) + "_Point")->enabled(); }, "the close view", 10);
        for (const char* label :
             {"CrossbowSign", "Stapler_Label", "Pen_Label", "Bed_Label", "Gymball_Label", "Door/Sign"}) {
            driver.gaze(label);
            driver.step();
            Sight::lookAgain();
            const Ref<Text> sign = driver.get<Text>(String(label) + "/Plate/Text");
            EXPECT_TRUE(driver.isVisible(sign->node())) << label;
            EXPECT_GE(letterPixels(*sign), 12) << label;
        }
        dwell(String(kind) + "_Point", 3.4f);
        dwell(formatText("ResetBtn_{0}", reset), 3.4f);
        driver.waitFor([&] { return driver.find("StepButtons")->activeInHierarchy(); }, "the room's middle", 10);
    }
}

// On a small tablet the first explanation of the room stood just under 12 pixels before the pupil: turned to, it reads
// now, whole in each eye.
TEST_P(M211001051, OnASmallTabletTheRoomsFirstExplanationReads) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    enterStep2();
    const Ref<Text> text = driver.get<Text>("InfoCanvas/Explain_0/Column/Text");
    driver.waitFor([&] { return driver.isVisible(text->node()); }, "the first explanation", 20);
    driver.gaze("InfoCanvas/Explain_0");
    driver.wait(0.5f);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*text), 12);
    if (inViewer()) EXPECT_EQ(outsideEachEye(*driver.find("InfoCanvas/Explain_0")), List<String>());
}

// On a small tablet the distances marked on the flat picture of a shot stood 8 to 9 pixels high, and its caption 10:
// the pupil turns to the picture as the arrow flies and reads them, the picture whole in each eye.
TEST_P(M211001051, OnASmallTabletTheShotsPictureNamesItsDistances) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m211001051");
    enterStep1();
    dwell("Target_100");
    driver.waitFor([&] { return driver.find("GaugeGroup")->activeInHierarchy(); }, "the pull gauge", 10);
    driver.wait(0.2f);
    dwell("Stage_4");
    driver.waitFor([&] { return driver.isVisible("Diagram"); }, "the flat picture", 10);
    for (const char* mark : {"Caption", "FlatTarget_0/Label", "FlatTarget_1/Label", "Mark75", "FlatTarget_3/Label"}) {
        // Turned to each, where it stands smallest, as the far end's mark does at the side of the picture.
        const Ref<Text> text = driver.get<Text>(String("Diagram/") + mark);
        driver.gaze(text->node());
        driver.step();
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*text), 12) << mark;
    }
    driver.gaze("Diagram");
    driver.step();
    if (inViewer()) EXPECT_EQ(outsideEachEye(*driver.find("Diagram")), List<String>());
}

// On a small tablet the distance over each target reads from the bow, where the pupil chooses a target by it, and in
// the viewer it lies whole in each eye: the 25 m sign stood 4 pixels high, the far ones 3.
TEST_P(M211001051, OnASmallTabletTheTargetsDistancesReadFromTheBow) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m211001051");
    enterStep1();
    for (const char* target : {"Target_25", "Target_50", "Target_100"}) {
        const String sign = String(target) + "/Sign";
        driver.gaze(sign);
        driver.step();
        Sight::lookAgain();
        const Ref<Text> text = driver.get<Text>(sign + "/Plate/Text");
        ASSERT_TRUE(driver.isVisible(text->node())) << target;
        EXPECT_GE(letterPixels(*text), 12) << target;
        if (inViewer()) EXPECT_EQ(outsideEachEye(*driver.find(sign)), List<String>()) << target;
    }
}

// At the bow, where the pupil chooses the pull, the bow stands clear of its guide beside it and of the hint to use the
// gauge, on the screen and in each eye of the viewer, and both read on a small tablet: the bow's limb ran across the
// words of both.
TEST_P(M211001051, AtTheBowTheBowStandsClearOfItsGuideAndThePullHint) {
    const ScreenSize screen(1024, 600);
    driver.launch("m211001051");
    enterStep1();
    dwell("Target_25");
    driver.waitFor([&] { return driver.isVisible("GaugeGroup"); }, "the pull gauge", 10);
    Sight::lookAgain();
    std::map<Eye, Rect> bow;
    for (const DrawnShape& shape : DrawnRecord::of(*driver.get<SkinnedMeshRenderer>("BowModel"))) {
        bow[shape.eye] = shape.area;
    }
    ASSERT_EQ(bow.size(), inViewer() ? 2u : 1u);
    for (const char* board : {"BowGuide", "TutorialPull"}) {
        const Ref<Text> words = driver.get<Text>(board);
        const std::map<Eye, Rect> areas = areaInEachEye(words->node());
        ASSERT_FALSE(areas.empty()) << board;
        for (const auto& [eye, area] : areas) EXPECT_FALSE(bow.at(eye).overlaps(area)) << board;
        EXPECT_GE(letterPixels(*words), 12) << board;
    }
}

// In the close view of the bed, the gym ball and the rocking horse, pressed by the gaze, the name stands clear of the
// red arrow that presses each down and of the person on it, on the screen and in each eye of the viewer: the arrow ran
// across the bed's name, and the gym ball's and the horse's lay behind the person.
TEST_P(M211001051, TheCloseViewsNameStandsClearOfThePressAndThePerson) {
    enterStep2ToItsBoard();
    for (const auto& [kind, reset] :
         {std::pair(String("Bed"), 1), std::pair(String("Gymball"), 5), std::pair(String("Horse"), 3)}) {
        SCOPED_TRACE(kind);
        if (kind == "Horse") {
            dwell("Door");
            driver.waitFor([&] { return driver.find("Rig")->position().x > 39; }, "the playground", 10);
            driver.wait(4);
        }
        dwell(kind);
        driver.waitFor([&] { return driver.get<Collider>(kind + "_Point")->enabled(); }, "the close view", 10);
        dwell(kind + "_Point", 3.4f);
        Sight::lookAgain();
        const std::map<Eye, Rect> name = areaInEachEye(driver.get<Text>(kind + "_Label")->node());
        ASSERT_EQ(name.size(), inViewer() ? 2u : 1u);
        for (const Ref<Renderer>& part : driver.find(kind)->getAllInChildren<Renderer>()) {
            const String path = part->node().path();
            if (!contains(path, "_Out/") && !contains(path, "_Person/")) continue;
            for (const DrawnShape& shape : DrawnRecord::of(*part)) {
                EXPECT_FALSE(name.at(shape.eye).overlaps(shape.area)) << path;
            }
        }
        dwell(formatText("ResetBtn_{0}", reset), 3.4f);
        driver.waitFor([&] { return driver.find("StepButtons")->activeInHierarchy(); }, "the way back", 10);
    }
}

// On the screen the stick turned the rig at the pupil's feet: a look up swung the eyes back and down, 0.66 m back at a
// look up of 24°, where the guide beside the bow and the room's explanations stood 11 pixels high on a small tablet.
// The head turns about the eyes now, and both read after a look up.
TEST_P(M211001051, OnASmallTabletTheBowsGuideReadsAfterALookUpByTheStick) {
    if (inViewer()) GTEST_SKIP() << "the viewer has no stick";
    const ScreenSize screen(1024, 600);
    driver.launch("m211001051");
    enterStep1();
    dwell("Target_25");
    driver.waitFor([&] { return driver.isVisible("GaugeGroup"); }, "the pull gauge", 10);
    lookUpByTheStick(0.6f);
    const Ref<Text> guide = driver.get<Text>("BowGuide/Plate/Text");
    driver.gaze("BowGuide");
    driver.step();
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible(guide->node()));
    EXPECT_GE(letterPixels(*guide), 12);
}

TEST_P(M211001051, OnASmallTabletTheRoomsExplanationsReadAfterALookUpByTheStick) {
    if (inViewer()) GTEST_SKIP() << "the viewer has no stick";
    const ScreenSize screen(1024, 600);
    enterStep2();
    driver.waitFor([&] { return driver.isVisible("InfoCanvas/Explain_0"); }, "the first explanation", 20);
    lookUpByTheStick(0.6f);
    for (const char* page : {"Explain_0", "Explain_1", "Explain_2"}) {
        SCOPED_TRACE(page);
        const String path = String("InfoCanvas/") + page;
        driver.waitFor([&] { return driver.isVisible(path); }, page, 15);
        driver.gaze(path);
        driver.step();
        Sight::lookAgain();
        const Ref<Text> text = driver.get<Text>(path + "/Column/Text");
        ASSERT_TRUE(driver.isVisible(text->node()));
        EXPECT_GE(letterPixels(*text), 12);
    }
}

// On a small tablet the notice over the forest that asks to choose a target and draw the bow stood just under 12
// pixels in each eye of the viewer, ahead of the pupil: it reads there now, turned to or not.
TEST_P(M211001051, OnASmallTabletTheForestsNoticeReads) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m211001051");
    enterStep1();
    const Ref<Text> notice = driver.get<Text>("ExplainCanvas/Notice/Text");
    for (const char* at : {"ExplainCanvas", "ExplainCanvas/Notice"}) {
        driver.gaze(at);
        driver.step();
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible(notice->node())) << at;
        EXPECT_GE(letterPixels(*notice), 12) << at;
    }
}

// The forest's explanations stood on the line of sight of the head at rest: the gaze's dot lay on their words, in
// each eye of the viewer and on the screen. Each page's words now stand above it.
TEST_P(M211001051, TheForestsExplanationsStandClearOfTheRestingGaze) {
    driver.launch("m211001051");
    driver.until("Btn_Start", 20);
    driver.tap("Btn_Start");
    driver.tap(inViewer() ? "Btn_VR" : "Btn_Tablet");
    driver.untilScene(inViewer() ? "m211001051_#02.VR_Step1" : "m211001051_#02.Tablet_Step1", 20);
    for (const char* page : {"Explain_0", "Explain_1", "Explain_2", "Explain_3"}) {
        SCOPED_TRACE(page);
        const String path = String("ExplainCanvas/") + page;
        driver.waitFor([&] { return driver.isVisible(path); }, page, 30);
        driver.wait(0.5f);
        Sight::lookAgain();
        int drawn = 0;
        for (const Ref<Text>& words : driver.find(path)->getAllInChildren<Text>()) {
            for (const DrawnShape& shape : DrawnRecord::of(*words)) {
                ++drawn;
                EXPECT_FALSE(shape.area.contains(shape.picture.center())) << words->node().path();
            }
        }
        EXPECT_GT(drawn, 0);
    }
}

// On a small tablet the summary's pages came to just under 12 pixels in each eye of the viewer when the pupil opened
// them from the bow, where the summary button still stands in sight: they read there as from the forest's start.
TEST_P(M211001051, OnASmallTabletTheSummaryReadsFromTheBow) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m211001051");
    openTheSummaryFromTheBow();
    for (const char* page : {"Page_0", "Page_1"}) {
        SCOPED_TRACE(page);
        driver.waitFor([&] { return driver.isVisible(page); }, page, 5);
        for (const char* part : {"Title", "Text"}) {
            const Ref<Text> text = driver.get<Text>(formatText("Summary/{0}/Column/{1}", page, part));
            for (const Ref<Node>& at : {driver.find("Summary"), Ref<Node>(&text->node())}) {
                driver.gaze(at);
                driver.step();
                Sight::lookAgain();
                EXPECT_GE(letterPixels(*text), 12) << part << " turned to " << at->name();
            }
        }
        if (inViewer()) EXPECT_EQ(outsideEachEye(*driver.find(page)), List<String>());
        if (String(page) == "Page_0") dwell("Btn_Right");
    }
}

// On a small tablet the summary's button after a shot and the summary's ways between its pages stood 11 pixels high,
// in each eye of the viewer too, where the pupil looks from the bow: they read there now.
TEST_P(M211001051, OnASmallTabletTheSummarysButtonsReadFromTheBow) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    driver.launch("m211001051");
    enterStep1();
    dwell("Target_25");
    driver.waitFor([&] { return driver.find("GaugeGroup")->activeInHierarchy(); }, "the pull gauge", 10);
    driver.wait(0.2f);
    dwell("Stage_0");
    const auto readable = [&](const char* button) {
        driver.waitFor([&] { return driver.find(button)->activeInHierarchy(); }, button, 20);
        driver.gaze(button);
        driver.step();
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible(button)) << button;
        EXPECT_GE(letterPixels(*driver.get<Text>(String(button) + "/Text")), ScreenCheck::smallestLetters) << button;
    };
    readable("AfterShot");
    dwell("AfterShot");
    readable("Btn_Right");
    dwell("Btn_Right");
    readable("Btn_Left");
    readable("Btn_Next");
}

// On a small tablet the way back between the summary's pages and the name of the balloons' clock stood just under 12
// pixels high in each eye of the viewer, where the pupil reads them from the bow: they read there now.
TEST_P(M211001051, OnASmallTabletTheSummarysWayBackAndTheClocksNameReadFromTheBow) {
    const ScreenSize screen(1024, 600);
    const auto readable = [&](const String& text, const String& at) {
        driver.gaze(at);
        driver.step();
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text << ", looking at " << at;
    };
    driver.launch("m211001051");
    openTheSummaryFromTheBow();
    dwell("Btn_Right");
    driver.waitFor([&] { return driver.find("Btn_Left")->activeInHierarchy(); }, "the second page", 5);
    for (const char* at : {"Summary", "Page_1/Column/Title", "Page_1/Column/Text", "Btn_Left", "Btn_Next"})
        readable("Btn_Left/Text", at);
    dwell("Btn_Next");
    dwell("Choice_Archery");
    driver.waitFor([&] { return driver.isVisible("Arch_HowTo"); }, "the archery map", 10);
    dwell("Btn_HowToStart");
    dwell("Btn_Shoot");
    const Ref<Frax_Archery> archery = driver.get<Frax_Archery>("Archery");
    driver.wait(0.2f);
    for (int turn = 0; turn < 12 && std::abs(archery->arrowRotateNum - 270) >= 0.01f; ++turn) {
        const float before = archery->arrowRotateNum;
        driver.gaze("Btn_Rotate");
        driver.waitFor([&] { return archery->arrowRotateNum != before; }, "a turn of the arrow", 5);
        driver.gaze("Arch_Scene");
        driver.wait(0.3f);
    }
    dwell("Btn_Confirm");
    driver.waitFor([&] { return driver.isVisible("Arch_Next"); }, "the result", 10);
    dwell("Btn_Balloon");
    driver.waitFor([&] { return driver.find("Btn_Stop")->activeInHierarchy(); }, "the balloons", 10);
    for (const char* at : {"Btn_Stop", "TimerLabel"}) readable("TimerLabel", at);
}

// On a small tablet the flat picture of a shot told a hit or a miss in letters of 9 to 11 pixels, seen from the bow
// where the pupil watches the shot: they read there now, whole in each eye.
TEST_P(M211001051, OnASmallTabletTheShotsPictureTellsAHitAndAMiss) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m211001051");
    enterStep1();
    const std::tuple<const char*, int, const char*> shots[] = {
        {"Target_25", 0, "Hit_0"}, {"Target_50", 3, "Miss_3"}, {"Target_25", 2, "Miss_2"}, {"Target_50", 0, "Miss_0"}};
    for (const auto& [target, stage, effect] : shots) {
        SCOPED_TRACE(effect);
        dwell(target);
        driver.waitFor([&] { return driver.find("GaugeGroup")->activeInHierarchy(); }, "the pull gauge", 10);
        driver.wait(0.2f);
        dwell(formatText("Stage_{0}", stage));
        driver.waitFor([&] { return driver.find(effect)->activeInHierarchy(); }, effect, 10);
        const Ref<Text> text = driver.get<Text>(String("Diagram/") + effect + "/Text");
        driver.gaze(text->node());
        driver.step();
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible(text->node()));
        EXPECT_GE(letterPixels(*text), 12);
        driver.gaze("Diagram");
        driver.step();
        if (inViewer()) EXPECT_EQ(outsideEachEye(*driver.find("Diagram")), List<String>());
        driver.waitFor([&] { return !driver.isVisible("Diagram"); }, "the end of the shot", 20);
    }
}

// On a small tablet the stages of the press on the basketball map's board stood 9 pixels high where the pupil stands
// before it to choose one: the board's words read from there now, whole in each eye.
// The summary opened while a second arrow flies stays alone: once the arrow had landed the targets and the summary
// button came back over its pages, and then beside the choice of a map, where the summary opened again lay under the
// choice's cards.
TEST_P(M211001051, TheSummaryOpenedAsAnArrowFliesStaysAlone) {
    driver.launch("m211001051");
    enterStep1();
    shoot("Target_25", 0);
    driver.waitFor([&] { return driver.isVisible("AfterShot"); }, "the summary button", 20);
    dwell("Target_50");
    driver.waitFor([&] { return driver.find("GaugeGroup")->activeInHierarchy(); }, "the pull gauge", 10);
    driver.wait(0.2f);
    dwell("Stage_1");
    dwell("AfterShot");
    driver.wait(8);  // the arrow has landed and is back on the bow
    EXPECT_TRUE(driver.isVisible("Page_0"));
    EXPECT_FALSE(driver.find("AfterShot")->activeInHierarchy()) << "the summary button over the summary";
    EXPECT_FALSE(driver.find("TargetGroup")->activeInHierarchy()) << "the targets beside the summary";
    dwell("Btn_Right");
    dwell("Btn_Next");
    EXPECT_TRUE(driver.isVisible("Choice_Basketball"));
    EXPECT_FALSE(driver.find("AfterShot")->activeInHierarchy()) << "the summary button beside the choice";
}

TEST_P(M211001051, OnASmallTabletTheBasketballBoardReads) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m211001051");
    toTheMapChoice();
    dwell("Choice_Basketball");
    driver.waitFor([&] { return driver.isVisible("BasketballBoard"); }, "the basketball map", 10);
    driver.gaze("Info");
    driver.wait(1);
    // Turned to the board, and to each of its words.
    const List<Ref<Text>> texts = driver.find("BasketballBoard")->getAllInChildren<Text>();
    List<Ref<Node>> places = {driver.find("BasketballBoard")};
    for (const Ref<Text>& text : texts) places.add(Ref<Node>(&text->node()));
    for (const Ref<Node>& at : places) {
        driver.gaze(at);
        driver.step();
        Sight::lookAgain();
        for (const Ref<Text>& text : texts) {
            if (driver.isVisible(text->node()))
                EXPECT_GE(letterPixels(*text), 12) << text->node().path() << " turned to " << at->name();
        }
    }
    driver.gaze("BasketballBoard");
    driver.step();
    if (inViewer()) EXPECT_EQ(outsideEachEye(*driver.find("BasketballBoard")), List<String>());
}

// On a small tablet the step buttons, left beside the bow some 20 m off, stood 2 to 3 pixels high as the view faded in
// at the basketball court: from there they give way, as a sign across the forest.
TEST_P(M211001051, OnASmallTabletTheStepButtonsGiveWayFromTheBasketballCourt) {
    if (inViewer()) GTEST_SKIP() << "in the viewer they did not show from the court on this way";
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    driver.launch("m211001051");
    toTheMapChoice();
    dwell("Choice_Basketball");
    driver.waitFor([&] { return driver.isVisible("BasketballBoard"); }, "the basketball map", 10);
    driver.wait(1);
}

// In the viewer, and on the screen held up as a window, the head stays turned to the step button at the pupil's side
// that chose step 2: the room's explanations, read while they last, came in beside the view, past its side.
TEST_P(M211001051, OnA4To3TabletTheRoomsExplanationsStandBeforeTheEyesAfterTheStepButton) {
    const ScreenSize screen(2732, 2048);
    driver.checksScreen = Driver::ScreenChecks::Always;
    enterStep2();
    for (const char* page : {"Explain_0", "Explain_1", "Explain_2"}) {
        SCOPED_TRACE(page);
        driver.waitFor([&] { return driver.isVisible(String("InfoCanvas/") + page); }, page, 15);
        driver.wait(0.5f);
        Sight::lookAgain();
        const Ref<Node> board = driver.find(String("InfoCanvas/") + page);
        EXPECT_EQ(outsideTheView(*board), List<String>());
    }
}

// In the viewer the head stays turned to the card of the map that the pupil chose by gaze, one to each side: the
// first board of the map came in beside the view, past the eye's side, where on the screen the view faces it.
TEST_P(M211001051, OnA4To3TabletTheBasketballBoardStandsBeforeTheEyesOnArrival) {
    expectBeforeTheEyesOnArrival("Choice_Basketball", "BasketballBoard");
}

TEST_P(M211001051, OnA4To3TabletTheArcheryGuideStandsBeforeTheEyesOnArrival) {
    expectBeforeTheEyesOnArrival("Choice_Archery", "Arch_HowTo");
}

// In the viewer of a 4:3 tablet each eye is narrower than the view is high: seen aslant from where the pupil examines
// the bed, the answer panel at the room's side ran past the eye's side as the pupil turned to it to pick a name, and
// from beside the pen the board of the objects found stood wider than an eye.
TEST_P(M211001051, OnA4To3TabletTheAnswerPanelAndTheBoardFitEachEyeFromWhereAnObjectIsExamined) {
    const ScreenSize screen(2732, 2048);
    enterStep2ToItsBoard();
    List<String> picks, cells;
    for (int i = 0; i < 6; ++i) {
        picks.add(formatText("ChoiceCanvas/Pick_{0}/Text", i));
        cells.add(formatText("Cell_{0}/Name", i));
    }
    for (const auto& [kind, reset] : {std::pair{"Bed", 1}, {"Gymball", 5}, {"Pen", 0}, {"Stapler", 2}}) {
        SCOPED_TRACE(kind);
        dwell(kind);
        driver.waitFor([&] { return driver.get<Collider>(String(kind) + "_Point")->enabled(); }, "the close view", 10);
        expectReadWhole("ChoiceCanvas", picks);
        expectReadWhole("BoardCanvas", cells);
        dwell(String(kind) + "_Point", 3.4f);
        dwell(formatText("ResetBtn_{0}", reset), 3.4f);
        driver.waitFor([&] { return driver.find("StepButtons")->activeInHierarchy(); }, "the room's middle", 10);
    }
}

// In the viewer of a 4:3 tablet each eye is narrower than the view is high: the crossbow's drawing, fired from beside
// the stapler on the next desk, stood wider than an eye there, its names past the eye's side.
TEST_P(M211001051, OnA4To3TabletTheCrossbowsDrawingFitsEachEyeFromBesideTheStapler) {
    const ScreenSize screen(2732, 2048);
    enterStep2ToItsBoard();
    dwell("Stapler");
    driver.waitFor([&] { return driver.get<Collider>("Stapler_Point")->enabled(); }, "the close view", 10);
    driver.gaze("CrossbowTrigger");
    driver.waitFor([&] { return driver.isVisible("RedArrow"); }, "the forces named", 10);
    List<String> names;
    for (const char* name :
         {"CrossbowTitle", "RedArrow", "NameTag_Pull/Text", "NameTag_Elastic/Text", "NameTag_Flight/Text"})
        names.add(String("CrossbowPanel/") + name);
    expectReadWhole("CrossbowPanel", names, "CrossbowPanel/Card");
}

// In the viewer of a 4:3 tablet each eye is narrower than the view is high: the board of the throw below the basketball
// board stood wider than an eye, and its button to try again ran past the eye's side as the pupil looked down at it.
TEST_P(M211001051, OnA4To3TabletTheThrowBoardFitsEachEye) {
    const ScreenSize screen(2732, 2048);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m211001051");
    toTheMapChoice();
    dwell("Choice_Basketball");
    driver.waitFor([&] { return driver.isVisible("ThrowBoard"); }, "the basketball map", 10);
    expectReadWhole("ThrowBoard", {"Btn_Throw/Text", "Btn_ThrowAgain/Text"});
    if (!inViewer()) EXPECT_EQ(driver.find("ThrowBoard")->localScale().x, 0.0016f) << "on the screen it keeps its size";
}

// A finger that touches the confirm button and slides off it, as in turning the view, confirms nothing: the judgement
// came with the touch, and the explanation stood over the aim's buttons, which stayed under it to be pressed again.
TEST_P(M211001051, ASlideOffTheConfirmButtonLeavesTheArrowToTurn) {
    Log::record();
    driver.launch("m211001051");
    toTheMapChoice();
    dwell("Choice_Archery");
    driver.waitFor([&] { return driver.isVisible("Arch_HowTo"); }, "the archery map", 10);
    dwell("Btn_HowToStart");
    dwell("Btn_Shoot");
    driver.gaze("Arch_Scene");
    driver.wait(0.3f);
    driver.stroke("Btn_Confirm", {Vec2(0, -260)});
    driver.wait(3);
    EXPECT_EQ(Log::count("중력 오답 방향") + Log::count("중력 정답 방향"), 0) << "judged by the touch";
    EXPECT_FALSE(driver.isVisible("Arch_Explain"));
    EXPECT_TRUE(driver.isVisible("GravityArrow"));
    EXPECT_TRUE(driver.isVisible("Btn_Confirm"));
    if (inViewer()) {
        dwell("Btn_Confirm");
    } else {
        driver.tap("Btn_Confirm");
    }
    EXPECT_EQ(Log::count("중력 오답 방향") + Log::count("중력 정답 방향"), 1) << "judged once by the button";
    EXPECT_FALSE(driver.isVisible("Btn_Confirm")) << "the aim goes with the judgement";
}

// On a small tablet the names of the room's things and the door's sign came to 7 to 11 pixels from the room's middle,
// where the pupil turns to each to choose it: they read there now.
TEST_P(M211001051, OnASmallTabletTheRoomsNamesReadFromItsMiddle) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    enterStep2ToItsBoard();
    expectLabelsRead({"Stapler_Label", "Pen_Label", "Bed_Label", "Gymball_Label", "Door/Sign"});
}

// The door's sign turns to the eye, and seen from the room's middle its left end reached back into the wall over the
// door, which cut off its door and the edge of its plate: it stands clear of the wall.
TEST_P(M211001051, TheDoorsSignStandsClearOfTheWallBehindIt) {
    enterStep2ToItsBoard();
    driver.gaze("Door/Sign");
    driver.wait(0.2f);
    const float wallFace = driver.get<Renderer>("BackWall")->bounds().min().z;
    for (const Vec3 corner : driver.get<UiRect>("Door/Sign/Plate")->worldCorners()) {
        EXPECT_LT(corner.z, wallFace);
    }
}

// On a small tablet the names of the spring horse and the seesaw came to 10 and 11 pixels where the pupil arrives in
// the playground and turns to each to choose it, and the building's sign back to the room to 10: they read there now.
TEST_P(M211001051, OnASmallTabletThePlaygroundsNamesReadWhereThePupilArrives) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    enterStep2ToItsBoard();
    dwell("Door");
    driver.waitFor([&] { return driver.find("Rig")->position().x > 39; }, "the playground", 10);
    driver.waitFor([&] { return driver.get<Collider>("Seesaw")->enabled(); }, "the arrival's narration", 10);
    expectLabelsRead({"Horse_Label", "Seesaw_Label", "Building/Sign"});
}

// On a small tablet the crossbow's drawing named its forces in letters of 8 to 11 pixels, seen from the room's middle
// and from across the room, where the pupil examines the bed or the gym ball and may choose the yellow ball too: its
// words read from each of those places now, whole in each eye.
TEST_P(M211001051, OnASmallTabletTheCrossbowsDrawingReadsFromWhereItIsChosen) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    enterStep2ToItsBoard();
    const auto read = [&](std::initializer_list<const char*> texts) {
        for (const char* name : texts) {
            const Ref<Text> text = driver.get<Text>(String("CrossbowPanel/") + name);
            driver.gaze(text->node());
            driver.step();
            Sight::lookAgain();
            ASSERT_TRUE(driver.isVisible(text->node())) << name;
            EXPECT_GE(letterPixels(*text), 12) << name;
        }
        driver.gaze("CrossbowPanel");
        driver.step();
        if (inViewer()) EXPECT_EQ(outsideEachEye(*driver.find("CrossbowPanel")), List<String>());
    };
    const auto named = {"CrossbowTitle", "RedArrow", "NameTag_Pull/Text", "NameTag_Elastic/Text",
                        "NameTag_Flight/Text"};
    driver.gaze("CrossbowTrigger");
    driver.waitFor([&] { return driver.isVisible("CrossbowPanel"); }, "the crossbow's drawing", 5);
    read({"CrossbowTitle", "BlueArrow"});
    driver.waitFor([&] { return driver.isVisible("RedArrow"); }, "the forces named", 5);
    read(named);
    for (const auto& [kind, reset] : {std::pair{"Bed", 1}, {"Gymball", 5}}) {
        SCOPED_TRACE(kind);
        dwell(kind);
        driver.waitFor([&] { return driver.get<Collider>(String(kind) + "_Point")->enabled(); }, "the close view", 10);
        read(named);
        dwell(String(kind) + "_Point", 3.4f);
        dwell(formatText("ResetBtn_{0}", reset), 3.4f);
        driver.waitFor([&] { return driver.find("StepButtons")->activeInHierarchy(); }, "the room's middle", 10);
    }
}

// The dim behind the explanations frames their card in both steps: in the forest it reached far below the card, an
// empty dark pane over the grass before the pupil, and in the room it stood round the card on every side.
TEST_P(M211001051, TheExplanationsDimFramesItsCard) {
    const auto expectFramed = [&](const String& canvas) {
        SCOPED_TRACE(canvas);
        driver.waitFor([&] { return driver.isVisible(canvas + "/Explain_0"); }, "the first explanation", 20);
        Sight::lookAgain();
        const std::optional<Rect> dim = Sight::screenArea(*driver.find(canvas + "/ExplainBG"));
        const std::optional<Rect> card = Sight::screenArea(*driver.find(canvas + "/Explain_0"));
        ASSERT_TRUE(dim && card);
        EXPECT_EQ(dim->intersection(*card), *card) << "the card within its dim";
        const Vec2 round = dim->size() - card->size();
        EXPECT_LT(round.x, 0.15f * card->size().x) << "the dim's sides beside the card";
        EXPECT_LT(round.y, 0.4f * card->size().y) << "the dim above and below the card";
    };
    driver.launch("m211001051");
    driver.until("Btn_Start", 20);
    driver.tap("Btn_Start");
    driver.tap(inViewer() ? "Btn_VR" : "Btn_Tablet");
    driver.untilScene(inViewer() ? "m211001051_#02.VR_Step1" : "m211001051_#02.Tablet_Step1", 20);
    expectFramed("ExplainCanvas");
    dwell("Btn_Step2");
    driver.untilScene(inViewer() ? "m211001051_#02.VR_Step2" : "m211001051_#02.Tablet_Step2", 20);
    expectFramed("InfoCanvas");
}

INSTANTIATE_TEST_SUITE_P(, M211001051, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheViewer" : "OnTheScreen"; });

/// Three balloons on three seats: every seat is taken from the start.
class M211001051Seats : public testing::Test {
protected:
    void SetUp() override {
        // Under the lesson's own code, so that its classes can be named in the text.
        Launcher::sceneText(R"yaml(
- for i in [0, 1, 2]:
    - Seat_$i: {position: ["$(i * 2)", 3, 9]}
- Pool:
    Frax_ObjectPool: {targetObject: [Balloon], poolParentTr: ~, useParentTr: Seats, poolKind: One, firstCreatNum: 3}
    children:
      - Balloon: {active: false, Frax_Balloon: {setTarget: Seats, goalEffect: ~}}
- Seats: {Frax_SetTarget: {targetKind: Archer, objectPool: Pool, maxNum: 3, posList: [Seat_0, Seat_1, Seat_2]}})yaml",
                            {"program_kit"}, "m211001051");
        driver.step();
        seats = driver.get<Frax_SetTarget>("Seats");
        pool = driver.get<Frax_ObjectPool>("Pool");
    }

    Driver driver;
    Ref<Frax_SetTarget> seats;
    Ref<Frax_ObjectPool> pool;
};

TEST_F(M211001051Seats, FullSeatsTakeNothingMoreAndAResetPlacesThreeAgain) {
    ASSERT_EQ(seats->useNumList.size(), 3);
    EXPECT_EQ(seats->useNumList[0], 0);
    EXPECT_TRUE(pool->poolList.empty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seats->useTarget[i]->seatNum, seats->useNumList[i]);
        EXPECT_NEAR(seats->useTarget[i]->node().position().x, float(seats->useNumList[i] * 2), 0.001f);
    }

    // A taken seat, a random one with none free, and goals with every seat taken change nothing.
    seats->Func_SetTarget(1);
    seats->Func_SetTargetRandom();
    EXPECT_EQ(Log::count("Every seat is taken"), 1);
    for (int i = 0; i < 3; ++i) seats->Func_Goal();
    EXPECT_EQ(seats->useNumList.size(), 3);
    EXPECT_EQ(seats->goalNum, 0);

    // A seat that is not in use gives the object back and keeps the lists.
    const Ref<Node> stray = pool->Func_GetObject(0, Ref<Node>());
    seats->Func_ReturnTarget(7, stray);
    EXPECT_EQ(seats->useNumList.size(), 3);
    EXPECT_FALSE(stray->active());
    EXPECT_EQ(pool->poolList.size(), 1);

    seats->Func_Reset();
    ASSERT_EQ(seats->useNumList.size(), 3);
    EXPECT_EQ(seats->useNumList[0], 0) << "the archer fills seat 0 first";
    EXPECT_EQ(seats->useTarget.size(), 3);
    EXPECT_EQ(pool->poolList.size(), 1) << "three back, three out again";
}

TEST_F(M211001051Seats, ABurstBalloonFreesItsSeatForANewOne) {
    const Ref<Frax_Balloon> burst = seats->useTarget[1].as<Frax_Balloon>();
    const int seat = burst->seatNum;
    seats->Func_ReturnTarget(seat, Ref<Node>(&burst->node()));
    EXPECT_EQ(seats->useNumList.size(), 2);
    EXPECT_FALSE(seats->useNumList.contains(seat));
    EXPECT_FALSE(burst->node().active());
    seats->Func_SetTargetRandom();
    EXPECT_EQ(seats->useNumList.last(), seat) << "the only free seat";
    EXPECT_TRUE(burst->node().active());
}

/// The force displays on a small scene: a press, its two arrows and the controls that drive it.
class M211001051Gauges : public testing::Test {
protected:
    void SetUp() override {
        Launcher::sceneText(R"yaml(
- use: theme/canvas
  children:
    - Gauge: {use: theme/slider, Slider: {interactable: false}}
    - Lever: {use: theme/slider}
    - Ring: {size: [10, 10], Image: {fill: Radial, fillAmount: 0}}
- Press: {Animator: {states: {Push: {length: 1, keys: {scale.y: [1, 0.5]}}}}}
- Out: {}
- In: {}
- Display: {Frax_GaugeCtrl: {gauge: Gauge, nowAnim: ~, outPower: Out, elastic: In, outPower2: ~, elastic2: ~, gaugePos: ~}}
- Picture: {active: false, Frax_EyeGageEvent: {eyegauge: Ring, nowAnim: ~, outPower: Out, elastic: In, outPower2: ~, elastic2: ~}}
- Spring: {active: false, Frax_Lever: {gauge: Lever, nowAnim: ~, speed: 0.1, outPower: Out, elastic: In, outPower2: ~, elastic2: ~}})yaml",
                            {"program_kit"}, "m211001051");
        driver.step();
    }

    Driver driver;
};

TEST_F(M211001051Gauges, WithoutAPressTheDisplaysLeaveTheArrowsAndWithOneFollowTheForce) {
    const Ref<Node> out = driver.find("Out"), press = driver.find("Press");
    const Ref<Slider> gauge = driver.get<Slider>("Gauge");
    gauge->setValue(0.5f);
    driver.get<Image>("Ring")->setFillAmount(0.5f);
    driver.find("Picture")->show();
    driver.step();
    EXPECT_EQ(out->localScale(), Vec3::one) << "no press, no display";

    driver.get<Frax_GaugeCtrl>("Display")->nowAnim = driver.get<Animator>("Press");
    for (const auto& [value, length] : {std::pair{0.f, 0.f}, {0.25f, 0.25f}, {1.f, 1.f}}) {
        gauge->setValue(value);
        driver.step();
        EXPECT_EQ(out->localScale(), value == 0 ? Vec3::zero : Vec3(1, length, 1)) << value;
        EXPECT_NEAR(press->localScale().y, 1 - value / 2, 0.001f) << value;
    }
    driver.find("Display")->hide();
    const Ref<Frax_EyeGageEvent> picture = driver.get<Frax_EyeGageEvent>("Picture");
    picture->nowAnim = driver.get<Animator>("Press");
    driver.step();
    EXPECT_EQ(out->localScale(), Vec3(0.5f, 0.5f, 0.5f)) << "the picture's fill, whole";
    EXPECT_NEAR(press->localScale().y, 0.75f, 0.001f);
}

TEST_F(M211001051Gauges, ALeverLetGoSpringsBackByItsShareAndAFrame) {
    driver.find("Display")->hide();
    driver.find("Spring")->show();
    const Ref<Slider> lever = driver.get<Slider>("Lever");
    lever->setValue(0.5f);
    const Ref<Frax_Lever> spring = driver.get<Frax_Lever>("Spring");
    driver.step();
    EXPECT_FLOAT_EQ(lever->value(), 0.5f) << "held where it was put";
    spring->touchCheck = true;
    driver.step();
    EXPECT_NEAR(lever->value(), 0.5f - (0.05f + Time::delta()), 0.0001f);
    for (int frame = 0; frame < 60 && spring->touchCheck; ++frame) driver.step();
    EXPECT_EQ(lever->value(), 0);
    EXPECT_FALSE(spring->touchCheck) << "at rest again";
}

/// A tap on the interface belongs to the interface: the object behind it is not chosen.
TEST(M211001051Touch, ATapOnAPanelLeavesTheObjectBehindIt) {
    Driver driver;
    Launcher::sceneText(R"yaml(
- EventSystem: {EventSystem: {}}
- Eye: {tag: MainCamera, Camera: {}, Touch: {}}
- Box: {position: [0, 0, 4], shape: cube, size: 2, Collider: {kind: Box}, InteractOBJ: {isInteractionOnce: true}}
- use: theme/canvas
  children: [{Panel: {anchor: fill, box: white}}])yaml",
                        {"program_kit"}, "m211001051");
    driver.step();
    const Ref<InteractOBJ> box = driver.get<InteractOBJ>("Box");
    const Vec2 middle(Screen::width() / 2.0f, Screen::height() / 2.0f);
    driver.find("Panel")->show();
    driver.tapAt(middle);
    driver.step();
    EXPECT_EQ(box->count, 0) << "the panel took the tap";
    driver.find("Panel")->hide();
    driver.tapAt(middle);
    driver.step();
    EXPECT_EQ(box->count, 1) << "a tap on the object itself chooses it";
}

TEST(M211001051Timer, ShowsTheNearestWholeSecondAndAHalfToTheEvenOne) {
    for (const auto& [seconds, shown] : {std::pair{2.5f, 2}, {3.5f, 4}, {3.49f, 3}, {0.4f, 0}, {59.98f, 60}}) {
        EXPECT_EQ(Frax_Timer::shownSeconds(seconds), shown) << seconds;
    }
}

TEST(M211001051GravityArrow, AReleaseSnapsToTheNearestStep) {
    for (const auto& [z, snapped] : {std::pair{44.f, 45.f}, {37.f, 30.f}, {52.5f, 45.f}, {0.f, 0.f}, {352.f, 345.f}}) {
        EXPECT_EQ(Frax_GravityArrow3D::snapAngle(z, 15), snapped) << z;
    }
}

/// The flat picture of the shot, on a scene of its own.
TEST(M211001051Diagram, HitsOrMissesByTheTableOfDistanceAndPull) {
    Driver driver;
    driver.launch("m211001051");
    driver.until("Btn_Start", 20);
    const Ref<Node> holder = driver.find("Index");
    const Ref<Frax_2DArrowShotEvent> picture = holder->add<Frax_2DArrowShotEvent>();
    const auto point = [&](const String& name) {
        const Ref<Node> made = Node::create(name);
        made->setPosition(Vec3(float(name.size()), float(name[0]), 0));
        return made;
    };
    picture->arrow = point("Arrow")->add<Image>();
    picture->arrowPos = point("Start");
    picture->arrowSponge = point("Sponge");
    for (int i = 0; i < 4; ++i) {
        picture->arrowTargetPos.add(point(formatText("End{0}", i)));
        picture->effectTarget.add(point(formatText("Hit{0}", i)));
        picture->effectNoTarget.add(point(formatText("Miss{0}", i)));
    }
    for (List<Ref<Node>>* path : {&picture->arrowNo25TargetPos, &picture->arrowNo50TargetPos,
                                  &picture->arrowNo75TargetPos, &picture->arrowNo100TargetPos}) {
        *path = {point("Turn"), point(formatText("Fall{0}", int(path->size())))};
    }
    using TARGET = Frax_2DArrowShotEvent::TARGET;
    struct Row {
        TARGET target;
        int power;
        String effect;  ///< "" for nothing
        float seconds;
    };
    const Row rows[] = {
        {TARGET::M25, 0, "Hit0", 0.4f},   {TARGET::M25, 1, "Hit0", 0.4f},   {TARGET::M25, 2, "Miss2", 2.8f},
        {TARGET::M25, 3, "Miss3", 2.8f},  {TARGET::M25, 4, "", 0},          {TARGET::M50, 0, "Miss0", 1.2f},
        {TARGET::M50, 1, "Hit1", 1.6f},   {TARGET::M50, 2, "Hit1", 1.6f},   {TARGET::M50, 3, "Miss3", 2.8f},
        {TARGET::M100, 0, "Miss0", 1.2f}, {TARGET::M100, 1, "Miss1", 2.0f}, {TARGET::M100, 2, "Miss2", 2.8f},
        {TARGET::M100, 3, "Hit3", 2.4f},  {TARGET::M100, 4, "Hit3", 0.4f},  {TARGET::M50, 4, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(formatText("target {0}, power {1}", int(row.target), row.power));
        for (const Ref<Node>& each : picture->effectTarget) each->hide();
        for (const Ref<Node>& each : picture->effectNoTarget) each->hide();
        picture->Func_Reset();
        const int stuck = picture->arrowSponge->childCount();
        picture->targetEnum = row.target;
        picture->powerEnum = row.power;
        picture->Func_2DArrowShot();
        if (row.effect.empty()) {
            driver.wait(3);
            EXPECT_EQ(picture->arrowSponge->childCount(), stuck) << "no flight";
            continue;
        }
        driver.wait(row.seconds - 0.15f);
        EXPECT_FALSE(driver.find(row.effect)->active()) << "still in flight";
        driver.wait(0.3f);
        EXPECT_TRUE(driver.find(row.effect)->active());
        EXPECT_EQ(picture->arrowSponge->childCount(), stuck + 1) << "a stuck arrow stays";
    }
}

}  // namespace
}  // namespace vq::app::m211001051

namespace vq::app::m211001051 {
namespace {

/// Step 1 on the screen, its explanation over.
class M211001051Forest : public testing::Test {
protected:
    void SetUp() override {
        Log::record();
        driver.launch("m211001051");
        driver.until("Btn_Start", 20);
        driver.tap("Btn_Start");
        driver.tap("Btn_Tablet");
        driver.waitFor([&] { return driver.isVisible("TutorialTarget"); }, "the explanation's end", 60);
    }
    Driver driver;
};

TEST_F(M211001051Forest, AnArrowThatTouchesNothingEndsAsOnTheGroundAndGoesBackToTheBow) {
    driver.get<Collider>("GroundZone")->setEnabled(false);
    driver.gaze("Target_100");
    driver.wait(2.4f);
    driver.waitFor([&] { return driver.isVisible("GaugeGroup"); }, "the pull gauge", 10);
    driver.wait(0.2f);
    driver.gaze("Stage_4");
    driver.waitFor([&] { return Log::count("활 쏘기") == 1; }, "the shot", 10);
    driver.waitFor([&] { return Log::count("활 초기화_올드보우") == 1; }, "the bow's reset", 14);
    EXPECT_EQ(Log::count("no landing after 10 s"), 1);
    const Ref<Node> arrow = driver.find("Arrow");
    EXPECT_LT(distance(arrow->position(), driver.find("ArrowRest")->position()), 0.01f) << "back on the bow";
    EXPECT_TRUE(driver.get<RigidBody>("Arrow")->isKinematic);
}

TEST_F(M211001051Forest, TheTimeOutPagesStayBetweenTheFirstAndTheLast) {
    const Ref<m211001051_Elastic> content = driver.get<m211001051_Elastic>("Content");
    content->popup_TimeOut = Node::create("TimeOut");
    content->popup_TimeOutList = {Node::create("Page0"), Node::create("Page1")};
    content->popup_TimeOutList[1]->hide();
    for (int press = 0; press < 3; ++press) content->Button_NextTimeOut();
    EXPECT_EQ(content->timeOutNum, 1);
    EXPECT_TRUE(content->popup_TimeOutList[1]->active());
    EXPECT_FALSE(content->popup_TimeOutList[0]->active());
    for (int press = 0; press < 3; ++press) content->Button_ResetTimeOut();
    EXPECT_EQ(content->timeOutNum, 0);
    EXPECT_TRUE(content->popup_TimeOutList[0]->active());
    EXPECT_FALSE(content->popup_TimeOutList[1]->active());
}

}  // namespace
}  // namespace vq::app::m211001051
