#include "tools/drive/driver.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/engine.h"
#include "tools/drive/console.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

struct DriveTally : Component {
    String notes;

    void Note(String note) { notes += note; }
    void Quit() { Application::quit(); }

    VQ_EXPOSE(DriveTally, Note, Quit)
};

/// Chooses what the middle of the view rests on for a second, as a gaze's dwell does; forgets it after the choice
/// when `forgets`, so that the gaze must move onto it again. With `choosesHolder` the choice is the parent's, as a
/// ring on a panel chooses for the mark on it. Without `heedsOnset` it dwells on whatever the gaze meets, moved onto
/// or not, as a faulty gaze would. A finger on the screen breaks the dwell.
struct DwellTally : Component {
    bool forgets = false;
    bool choosesHolder = false;
    bool heedsOnset = true;
    float seconds = 1;
    GazeOnset onset;
    float rested = 0;

    void update() override {
        const RayHit hit = Physics::raycast(Camera::main()->viewportRay(Vec2(0.5f, 0.5f)));
        const bool dwells = heedsOnset ? bool(onset.rest(hit.node)) : bool(hit.node);
        rested = dwells && Input::touchCount() == 0 ? rested + Time::delta() : 0;
        if (rested < seconds) return;
        rested = 0;
        if (forgets) onset.reset();
        GazeOnset::chose(choosesHolder ? *hit.node->parent() : *hit.node);
    }

    VQ_EXPOSE(DwellTally, forgets, choosesHolder, heedsOnset, seconds)
};

/// A look on the screen that adds up the device's turns, twice over, from when it begins to count: the view is level
/// then however the device is held, as a lesson's look is as its scene begins.
struct TurnSum : Component {
    bool counts = false;
    Vec2 angles;  // pitch and yaw, degrees

    void start() override { Gyroscope::enabled = true; }
    void update() override {
        if (!counts) return;
        const Vec3 rate = Gyroscope::rotationRate();
        angles -= Vec2(rate.x, rate.y) * 2;
        node().setLocalRotation(Quat::euler(angles.x, angles.y, 0));
    }

    VQ_EXPOSE(TurnSum, counts)
};

/// Two pages in one place, as a lesson's result pages are: the old one fades in by its own colour from the start, 0.4 a
/// second; once a gaze's dwell chooses, it fades out by 0.25 a second as the new one fades in by 0.5.
struct GazedCrossfade : Component {
    Ref<Text> old, next;
    int64_t choicesBefore = -1;

    void start() override {
        old = findNode("Old")->get<Text>();
        next = findNode("New")->get<Text>();
        old->color.a = next->color.a = 0;
        choicesBefore = GazeOnset::choices();
    }
    void update() override {
        const float dt = Time::delta();
        if (GazeOnset::choices() == choicesBefore) {
            old->color.a = std::min(old->color.a + dt * 0.4f, 1.0f);
            return;
        }
        old->color.a = std::max(old->color.a - dt / 4, 0.0f);
        next->color.a = std::min(next->color.a + dt / 2, 1.0f);
    }

    VQ_EXPOSE(GazedCrossfade)
};

/// Two pages in one place that trade places at each click: the one shown comes in by 0.4 of its colour's opacity a
/// second, the other goes out by 0.25.
struct PageSwap : Component {
    Ref<Text> shown, other;

    void start() override {
        shown = findNode("Old")->get<Text>();
        other = findNode("New")->get<Text>();
        shown->color.a = other->color.a = 0;
    }
    void update() override {
        shown->color.a = std::min(shown->color.a + Time::delta() * 0.4f, 1.0f);
        other->color.a = std::max(other->color.a - Time::delta() / 4, 0.0f);
    }
    void Swap() { std::swap(shown, other); }

    VQ_EXPOSE(PageSwap, Swap)
};

class DriverTest : public testing::Test {
protected:
    /// What the command's failure says; empty if it succeeds.
    String failure(const String& line) {
        return failureOf([&] { console.run(line); });
    }
    static String failureOf(const std::function<void()>& act) {
        try {
            act();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    String notes() { return driver.get<DriveTally>()->notes; }

    void showMenu() {
        driver.scene(R"(
- UI:
    Canvas: {}
    DriveTally: {}
    children:
      - Left:
          anchor: [0, 0, 0.5, 1]
          children: [{Go: {use: theme/button, text: 실험 시작, click: DriveTally.Note(L)}}]
      - Right:
          anchor: [0.5, 0, 1, 1]
          children: [{Go: {use: theme/button, text: 관찰 시작, click: DriveTally.Note(R)}}]
      - Later: {use: theme/button, text: 다음, anchor: top, active: false}
      - Exit: {use: theme/exit_button, click: DriveTally.Quit}
      - Blocker: {anchor: [0.5, 0, 1, 1], Image: {color: "#00000000"}, active: false}
)");
    }

    Driver driver;
    std::ostringstream output;
    Console console{driver, output};
};

TEST_F(DriverTest, FindsByNamePathOrTextAndRefusesAGuess) {
    showMenu();
    for (const char* line : {"tap Left/Go", "tap /UI/Right/Go", "tap \"실험 시작\"", "tap 관찰", "", "# tap Go"}) {
        EXPECT_EQ(failure(line), "") << line;
    }
    const std::pair<const char*, const char*> refusals[] = {
        {"tap Go", "UI/Right/Go"},          {"tap 시작", "ambiguous"},    {"tap /Left/Go", "cannot find"},
        {"tap eft/Go", "\"실험 시작\""},    {"tap Later", "is inactive"}, {"until Later 1", "UI/Later is inactive"},
        {"hold Exit", "usage: hold"},       {"wait soon", "no number"},   {"tap \"Exit", "not closed"},
        {"stroke Exit 1 2 3", "DX and DY"}, {"jump", "no such command"},
    };
    for (const auto& [line, reason] : refusals) EXPECT_THAT(failure(line), HasSubstr(reason)) << line;

    driver.find("Left")->hide();
    driver.tap("Go");
    EXPECT_EQ(notes(), "LRLRR");
    console.run("tree");
    EXPECT_THAT(output.str(), HasSubstr("Text \"관찰 시작\""));
    EXPECT_THAT(output.str(), Not(HasSubstr("Left")));
}

// A tap or a hold on a control that ignores it, greyed out or locked with its panel, fails and names the control,
// where it passed as though the pupil had pressed it; a test waits until the control takes touches.
TEST_F(DriverTest, ATapOnAControlThatIgnoresItFailsUntilItIsUsable) {
    showMenu();
    driver.get<Button>("Left/Go")->interactable = false;
    driver.find("Right")->getOrAdd<CanvasGroup>()->interactable = false;
    const std::pair<const char*, const char*> refusals[] = {
        {"tap \"실험 시작\"", "cannot tap \"실험 시작\": UI/Left/Go (Button) is not interactable"},
        {"tap Left/Go", "UI/Left/Go (Button) is not interactable"},
        {"tap 관찰", "UI/Right/Go (Button) is locked by the canvas group on UI/Right"},
        {"hold \"실험 시작\" 1", "cannot hold \"실험 시작\": UI/Left/Go (Button) is not interactable"},
        {"hold 관찰 1", "cannot hold \"관찰\": UI/Right/Go (Button) is locked by the canvas group on UI/Right"},
    };
    for (const auto& [line, reason] : refusals) EXPECT_THAT(failure(line), HasSubstr(reason)) << line;
    EXPECT_EQ(notes(), "");
    driver.holdUnusable("관찰", 1);  // a press that the test means to be ignored says so, and is
    EXPECT_EQ(notes(), "");

    const double start = Time::now();
    driver.get<DriveTally>()->after(1, [this] { driver.find("Right")->get<CanvasGroup>()->interactable = true; });
    EXPECT_THAT(failure("usable 관찰 0.5"), HasSubstr("waited in vain for \"관찰\" to be usable"));
    console.run("usable 관찰");
    EXPECT_NEAR(Time::now() - start, 1, 0.1);
    driver.tap("관찰 시작");
    EXPECT_EQ(notes(), "R");
    EXPECT_THAT(failureOf([this] { driver.holdUnusable("관찰", 1); }),
                HasSubstr("cannot hold \"관찰\" as unusable: it takes touches"));
}

// A wait for a control to take touches lasts until it is shown and nothing lies over it, as a clear blocker over a
// panel while the panel grows in, where it ended at once and the tap that followed failed.
TEST_F(DriverTest, AWaitForAUsableControlLastsUntilItIsShownAndUncovered) {
    showMenu();
    double start = Time::now();
    driver.get<DriveTally>()->after(1, [this] { driver.find("Later")->show(); });
    console.run("usable 다음");
    EXPECT_NEAR(Time::now() - start, 1, 0.1);
    driver.tap("다음");

    driver.find("Blocker")->show();
    EXPECT_THAT(failure("tap 관찰"), HasSubstr("covered by UI/Blocker"));
    start = Time::now();
    driver.get<DriveTally>()->after(1, [this] { driver.find("Blocker")->hide(); });
    EXPECT_THAT(failure("usable 관찰 0.5"), HasSubstr("waited in vain for \"관찰\" to be usable"));
    console.run("usable 관찰");
    EXPECT_NEAR(Time::now() - start, 1, 0.1);
    driver.tap("관찰");
    EXPECT_EQ(notes(), "R");
}

TEST_F(DriverTest, WaitsUntilSomethingShowsAndStopsAtAQuit) {
    showMenu();
    driver.get<DriveTally>()->after(2, [this] { driver.find("Later")->show(); });
    driver.until("다음");
    EXPECT_NEAR(Time::now(), 2, 0.1);

    driver.tap("Exit");
    ASSERT_TRUE(driver.hasQuit());
    const int64_t lastFrame = Time::frame();
    driver.wait(1);
    EXPECT_EQ(Time::frame(), lastFrame);
    EXPECT_THAT(failure("until Exit"), HasSubstr("has quit"));
}

TEST_F(DriverTest, TheMonkeyTriesEveryButtonAndHandsOnItsTimeAtAQuit) {
    showMenu();
    driver.find("Exit")->hide();
    console.run("monkey 1 60");
    EXPECT_THAT(notes(), AllOf(HasSubstr("L"), HasSubstr("R")));
    EXPECT_EQ(console.unfinished, "");

    driver.find("Exit")->show();
    console.run("monkey 2 600");
    EXPECT_TRUE(driver.hasQuit());
    EXPECT_THAT(console.unfinished, testing::MatchesRegex("monkey [0-9]+ 5[0-9.]+"));
}

// A touch that sets the page on its way out under the next is seen as it leaves the screen, before the moment that
// ends the act: a page that came in during a long hold is then seen growing fainter.
TEST_F(DriverTest, TheMonkeysActsAreCheckedAsTheyLeaveTheScreen) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.scene(R"(
- UI:
    Canvas: {}
    PageSwap: {}
    children:
      - Old: {use: theme/label, text: 물의 흔적, anchor: center, size: [300, 60]}
      - New: {use: theme/label, text: 얼음, anchor: center, size: [300, 60]}
      - Next: {use: theme/button, text: 다음, anchor: bottom, offset: [0, 40], click: PageSwap.Swap}
)");
    EXPECT_EQ(failure("monkey 3 120"), "");
}

TEST_F(DriverTest, TouchesModelsAndWorldCanvasesThroughTheCamera) {
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, position: [0, 0, -6], DriveTally: {}}
- Apple: {shape: sphere, position: [-2, 0, 0], collider: sphere, click: DriveTally.Note(A)}
- Crate:
    click: DriveTally.Note(C)
    children: [{Lid: {shape: cube, position: [2, 0, 0], collider: box}}]
- Wall: {shape: cube, position: [2, 0, -2], scale: 3, collider: box, active: false}
- Behind: {shape: cube, position: [0, 0, -12], collider: box}
- Sign:
    Canvas: {mode: World}
    size: [400, 200]
    scale: 0.01
    position: [0, 2, 0]
    rotation: [0, 30, 0]
    children: [{Go: {use: theme/button, text: 가기, click: DriveTally.Note(W)}}]
- Hud:
    Canvas: {mode: Camera}
    children: [{Help: {use: theme/button, text: 도움, anchor: bottom, click: DriveTally.Note(H)}}]
)");
    for (const char* name : {"Apple", "Crate", "Lid", "가기", "도움"}) driver.tap(name);
    EXPECT_EQ(notes(), "ACCWH");
    EXPECT_FALSE(driver.find("Apple")->get<UiRect>());

    driver.find("Wall")->show();
    EXPECT_THAT(failure("tap Crate"), HasSubstr("covered by Wall"));
    EXPECT_THAT(failure("tap Behind"), HasSubstr("behind the camera"));
}

TEST_F(DriverTest, AModelThatIsSwitchedOffIsNeitherSeenNorTapped) {
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, position: [0, 0, -6]}
- Can: {shape: cylinder, collider: box}
- Tag: {text3d: <b>저울</b>의 눈금, position: [0, 2, 0]}
)");
    EXPECT_EQ(driver.find("저울의 눈금")->name(), "Tag");
    driver.get<Renderer>("Can")->setEnabled(false);
    EXPECT_FALSE(driver.isVisible("Can"));
    EXPECT_EQ(failure("tap Can"), "");
    driver.get<Collider>("Can")->setEnabled(false);
    EXPECT_EQ(failure("tap Can"), "Can has its renderer switched off");
}

TEST_F(DriverTest, GazesAtWhatIsBehindInStereo) {
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Moon: {shape: sphere, position: [3, 2, -8], collider: sphere}
)");
    Stereo::loadDevice("Cardboard");
    driver.step();
    Stereo::setEnabled(true);
    EXPECT_FALSE(driver.isVisible("Moon"));
    driver.gaze("Moon");
    EXPECT_TRUE(driver.isVisible("Moon"));
    EXPECT_EQ(Physics::raycast(Camera::main()->viewportRay(Vec2(0.5f, 0.5f))).node, driver.find("Moon"));
}

TEST_F(DriverTest, AStillGazeFailsAtAnyChoiceAfterTheOneItMovedOnto) {
    struct Case {
        const char* what;
        bool forgets, choosesHolder;
        const char* chosen;  ///< what the still gaze chooses again, if anything
    };
    for (const Case& dwell : {Case{"the dwell chooses it again", false, false, "Stand/Lamp"},
                              Case{"the dwell forgets what it chose", true, false, ""},
                              Case{"the dwell chooses what holds it, again", false, true, "Stand"}}) {
        SCOPED_TRACE(dwell.what);
        driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Stand: {position: [3, 2, -8], children: [{Lamp: {shape: sphere, collider: sphere}}]}
- Dwell: {DwellTally: {}}
)");
        driver.get<DwellTally>()->forgets = dwell.forgets;
        driver.get<DwellTally>()->choosesHolder = dwell.choosesHolder;
        Stereo::loadDevice("Cardboard");
        driver.step();
        Stereo::setEnabled(true);
        EXPECT_EQ(failure("still 3"), "");
        EXPECT_EQ(failure("gaze Lamp"), "");
        EXPECT_EQ(failure("wait 1.5"), "");
        ASSERT_EQ(GazeOnset::lastChoice(), dwell.choosesHolder ? "Stand" : "Stand/Lamp");
        const String failed = failure("still 3");
        if (*dwell.chosen) {
            EXPECT_THAT(failed, HasSubstr(String("a still gaze chose ") + dwell.chosen));
        } else {
            EXPECT_EQ(failed, "");
        }
    }
}

// A glance onto something that the gaze has not chosen ends as the pupil looks straight ahead again: the still gaze
// holds the full time there, and fails on what lies on that line of sight.
TEST_F(DriverTest, AStillGazeAfterAGlanceLooksBackToRestAndHoldsTheFullTime) {
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Ahead: {shape: sphere, position: [0, 0, 8], collider: sphere, active: false}
- Lamp: {shape: sphere, position: [3, 2, -8], collider: sphere}
- Dwell: {DwellTally: {}}
)");
    Stereo::loadDevice("Cardboard");
    driver.step();
    Stereo::setEnabled(true);
    EXPECT_EQ(failure("gaze Lamp"), "");
    const int64_t choices = GazeOnset::choices();
    const double start = Time::unscaledNow();
    EXPECT_EQ(failure("still 3"), "");
    EXPECT_GE(Time::unscaledNow() - start, 3) << "the still gaze let the full time pass";
    EXPECT_EQ(GazeOnset::choices(), choices) << "the glance at the lamp chose it";

    driver.find("Ahead")->show();
    EXPECT_EQ(failure("gaze Lamp"), "");
    EXPECT_THAT(failure("still 3"), HasSubstr("a still gaze chose Ahead"));
}

TEST_F(DriverTest, TheScreenCheckFindsAGazeChoiceThatTheHeadDidNotTurnFor) {
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Ahead: {shape: sphere, position: [0, 0, 8], collider: sphere}
- Lamp: {shape: sphere, position: [3, 2, 8], collider: sphere}
- Next: {shape: cube, position: [3, 2, 8], collider: box, active: false}
- Dwell: {DwellTally: {heedsOnset: false}}
)");
    driver.checksScreen = Driver::ScreenChecks::Always;
    Stereo::loadDevice("Cardboard");
    Stereo::setEnabled(true);
    EXPECT_THAT(failure("wait 1.5"),
                HasSubstr("a still gaze chose Ahead, with the head at rest and nothing chosen before"));

    EXPECT_EQ(failure("gaze Lamp"), "");
    EXPECT_EQ(failure("wait 1.5"), "") << "the head turned to it";
    ASSERT_EQ(GazeOnset::lastChoice(), "Lamp");
    driver.find("Lamp")->hide();
    driver.find("Next")->show();
    EXPECT_THAT(
        failure("wait 1.5"),
        testing::ContainsRegex("a still gaze chose Next, with the head at rest since it chose Lamp [0-9.]+ s before"));

    EXPECT_EQ(failure("gaze Ahead"), "");
    EXPECT_EQ(failure("gaze Next"), "");
    EXPECT_EQ(failure("wait 1.5"), "") << "the head turned back to it";
    EXPECT_EQ(GazeOnset::lastChoice(), "Next");
}

TEST_F(DriverTest, TheMonkeyHoldsTheHeadStillInAGazeModeLongEnoughForASlowDwell) {
    // Its other acts touch the screen or turn the head, which breaks the dwell.
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Ahead: {shape: sphere, position: [0, 0, 8], collider: sphere}
- Dwell: {DwellTally: {heedsOnset: false, seconds: 5}}
)");
    driver.checksScreen = Driver::ScreenChecks::Always;
    Stereo::loadDevice("Cardboard");
    Stereo::setEnabled(true);
    EXPECT_THAT(failure("monkey 1 120"), HasSubstr("a still gaze chose Ahead"));
}

TEST_F(DriverTest, TheScreenIsCheckedAsAGazesDwellChoosesSoThatAPageFadingOutAfterItIsSeenSo) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Next: {shape: sphere, position: [3, 2, -8], collider: sphere}
- Dwell: {DwellTally: {forgets: true}, GazedCrossfade: {}}
- Hud:
    Canvas: {mode: Camera}
    children:
      - Old: {use: theme/label, text: 물의 흔적, anchor: center, size: [300, 60]}
      - New: {use: theme/label, text: 얼음, anchor: center, size: [300, 60]}
)");
    Stereo::loadDevice("Cardboard");
    driver.step();
    Stereo::setEnabled(true);
    // The old page is still faint when the eyes reach the mark, has come further in when the dwell chooses a second
    // later, and is on its way out under the new one when the wait ends.
    EXPECT_EQ(failure("gaze Next"), "");
    EXPECT_LT(driver.get<Text>("Old")->color.a, 0.3f);
    EXPECT_EQ(failure("wait 2"), "");
    EXPECT_EQ(GazeOnset::lastChoice(), "Next");
    EXPECT_GT(driver.get<Text>("Old")->color.a, 0.3f);
    EXPECT_GT(driver.get<Text>("New")->color.a, 0.3f);
}

TEST_F(DriverTest, AGazeWaitsOutTheDwellOnlyWhenAskedAndTheHeadComesBackToRest) {
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Lamp: {shape: sphere, position: [3, 2, 8], collider: sphere}
- Dwell: {DwellTally: {seconds: 2}}
)");
    Stereo::loadDevice("Cardboard");
    driver.step();
    Stereo::setEnabled(true);
    const int64_t before = GazeOnset::choices();
    EXPECT_EQ(failure("gaze Lamp"), "");
    EXPECT_EQ(GazeOnset::choices(), before) << "a plain gaze leaves the dwell to the next command";
    EXPECT_EQ(failure("rest"), "");
    EXPECT_NEAR(Motion::yaw(), 0, 0.1f);
    EXPECT_NEAR(Motion::pitch(), 0, 0.1f);
    EXPECT_EQ(failure("gaze Lamp dwell"), "");
    EXPECT_EQ(GazeOnset::choices(), before + 1);
    EXPECT_EQ(GazeOnset::lastChoice(), "Lamp");
    EXPECT_THAT(failure("gaze Lamp long"), HasSubstr("long is not dwell"));
    EXPECT_THAT(failure("rest 1"), HasSubstr("usage: rest"));
}

TEST_F(DriverTest, ARestInTheHandLevelsTheViewOfALookThatAddsUpTheTurns) {
    const auto viewPitch = [] {
        const Vec3 forward = Camera::main()->node().forward();
        return toDegrees(std::atan2(forward.y, std::hypot(forward.x, forward.z)));
    };
    for (const bool adds : {true, false}) {
        SCOPED_TRACE(adds ? "a look that adds up the turns" : "a view that the device does not turn");
        driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, rotation: [20, 0, 0], TurnSum: {}}
)");
        driver.turn(0, -12);  // as the pupil held the device when the look began
        driver.get<TurnSum>()->counts = adds;
        driver.turn(15, 8);
        EXPECT_EQ(failure("rest"), "");
        EXPECT_NEAR(Motion::yaw(), 0, 0.1f);
        if (adds) {
            EXPECT_NEAR(viewPitch(), 0, 0.5f) << "the device is held where the view is level";
        } else {
            EXPECT_NEAR(Motion::pitch(), 0, 0.1f) << "the device is held level";
        }
    }
}

TEST_F(DriverTest, TheDeviceTurnsAndRollsByCommand) {
    showMenu();
    EXPECT_EQ(failure("turn 30 10 -20"), "");
    EXPECT_NEAR(Motion::yaw(), 30, 0.5);
    EXPECT_NEAR(Motion::pitch(), 10, 0.5);
    EXPECT_NEAR(deltaAngle(0, Motion::orientation().eulerAngles().z), -20, 0.5);
    EXPECT_EQ(failure("turn 5 0"), "");
    EXPECT_NEAR(deltaAngle(0, Motion::orientation().eulerAngles().z), -20, 0.5) << "a turn keeps the roll";
    EXPECT_THAT(failure("turn 1 2 3 4"), HasSubstr("usage: turn"));
}

TEST_F(DriverTest, GesturesMoveTurnAndScaleOnlyWhatTheyShould) {
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, position: [0, 0, -6]}
- Rock: {shape: cube, position: [-2, 0, 0], collider: box, FingerSelectable: {}, DragMove: {}}
- Tray: {shape: cube, position: [2, 1, 0]}
- Globe: {shape: sphere, position: [0, -2, 0], DragRotate: {use: {requiredCount: 1}}, PinchScale: {}}
- UI: {Canvas: {}, children: [{Panel: {box: white, anchor: top-left, size: [200, 200]}}]}
)");
    const Ref<Node> globe = driver.find("Globe");
    driver.stroke("Panel", {Vec2(120, 0)});
    driver.pinch(0.5f);
    EXPECT_NEAR(globe->localScale().x, 0.5, 0.01);
    EXPECT_NEAR(globe->forward().z, 1, 0.001);

    driver.stroke("Globe", {Vec2(360, 0)});
    EXPECT_NEAR(globe->forward().x, -1, 0.01);
    EXPECT_EQ(driver.find("Rock")->position(), Vec3(-2, 0, 0));
    driver.drag("Rock", "Tray");
    EXPECT_LT((driver.find("Rock")->position() - Vec3(2, 1, 0)).length(), 0.2);
}

TEST_F(DriverTest, ATwoFingerPanMovesWhatATwistOrAOneFingerStrokeLeaves) {
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, position: [0, 0, -6]}
- Raft: {shape: cube, DragMove: {use: {requiredCount: 2}}}
)");
    const Ref<Node> raft = driver.find("Raft");
    EXPECT_EQ(failure("twist 60"), "");
    driver.stroke("Raft", {Vec2(200, 0)});
    EXPECT_LT(raft->position().length(), 0.01f);
    EXPECT_EQ(failure("pan 200 0"), "");
    EXPECT_GT(raft->position().x, 0.5f);
    EXPECT_NEAR(raft->position().y, 0, 0.01f);
    EXPECT_THAT(failure("pan 200"), HasSubstr("usage: pan DX DY"));
}

TEST_F(DriverTest, TriggersHearAPressADragAndADropInOrder) {
    driver.scene(R"(
- UI:
    Canvas: {}
    DriveTally: {}
    children:
      - Card:
          box: white
          size: [100, 100]
          EventTrigger: {down: DriveTally.Note(d), up: DriveTally.Note(u), clicked: DriveTally.Note(c),
                         beginDrag: DriveTally.Note(b), endDrag: DriveTally.Note(e)}
      - Slot:
          box: white
          anchor: right
          size: [100, 100]
          EventTrigger: {enter: DriveTally.Note(N), drop: DriveTally.Note(D), exit: DriveTally.Note(X)}
)");
    driver.hold("Card", 1);
    driver.drag("Card", "Slot");
    EXPECT_EQ(notes(), "ducdbNuDeX");
}

struct StickWatcher : Component {
    Vec2 farthest;

    void update() override {
        const Vec2 now = node().get<Joystick>()->direction();
        if (now.length() > farthest.length()) farthest = now;
    }

    VQ_EXPOSE(StickWatcher)
};

TEST_F(DriverTest, AJoystickLeansAndAScrollbarSteersItsList) {
    driver.scene(R"(
- UI:
    Canvas: {}
    children:
      - Pad: {box: white, anchor: left, size: [200, 200], Joystick: {knob: Knob}, StickWatcher: {},
              children: [{Knob: {box: black, size: [40, 40]}}]}
      - List:
          box: white
          size: [200, 400]
          Mask: {}
          ScrollView: {content: Rows, scrollbar: Bar}
          children: [{Rows: {anchor: top, size: [200, 1600]}}]
      - Bar:
          box: white
          anchor: right
          size: [40, 400]
          Scrollbar: {direction: BottomToTop, handleRect: Grip}
          children: [{Grip: {box: black}}]
)");
    driver.stroke("Pad", {Vec2(0, 300)});
    EXPECT_NEAR(driver.get<StickWatcher>()->farthest.y, 1, 0.001);
    EXPECT_EQ(driver.get<Joystick>()->direction(), Vec2());

    EXPECT_NEAR(driver.get<UiRect>("Grip")->height(), 100, 0.5);
    driver.stroke("Grip", {Vec2(0, -150)});
    EXPECT_NEAR(driver.get<ScrollView>()->normalizedPosition().y, 0.5, 0.01);
    driver.stroke("List", {Vec2(0, 150)});
    EXPECT_NEAR(driver.get<Scrollbar>()->value(), 0.375, 0.03);
}

struct LegacyPiece : Component {
    String heard;
    Vec2 moved;

    void OnDragStart() { heard += "start "; }
    void OnDrag(Vec2 delta) { moved = moved + delta; }
    void OnDragEnd() { heard += "end "; }
    void OnDrop(Ref<Node> piece) { heard += piece->name(); }
    void OnClick() { heard += "click "; }

    VQ_EXPOSE(LegacyPiece, OnDragStart, OnDrag, OnDragEnd, OnDrop, OnClick)
};

TEST_F(DriverTest, TheLegacyToolkitDragsTogglesAndSlides) {
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, position: [0, 0, -6], LegacyInput: {}}
- Basket: {shape: cube, position: [0, -2, 0], collider: box, LegacyPiece: {}}
- UI:
    Canvas: {}
    children:
      - Piece: {box: white, size: [80, 80], collider: box, LegacyPiece: {}}
      - Sound: {box: white, anchor: left, size: [80, 80], collider: box, LegacyToggle: {}}
      - Volume: {box: white, anchor: top, size: [400, 40], collider: box, LegacySlider: {}}
)");
    driver.drag("Piece", "Basket");
    driver.tap("Basket");
    EXPECT_EQ(driver.get<LegacyPiece>("Piece")->heard, "start end ");
    // The finger let go over the middle of the basket as drawn, which perspective sets below its centre's point.
    const float down = Sight::screenArea(*driver.find("Basket"))->center().y - Screen::height() / 2.0f;
    EXPECT_NEAR(driver.get<LegacyPiece>("Piece")->moved.y, down, 2);
    EXPECT_EQ(driver.get<LegacyPiece>("Basket")->heard, "Piececlick ");

    driver.tap("Sound");
    EXPECT_TRUE(driver.get<LegacyToggle>()->isOn());
    driver.stroke("Volume", {Vec2(100, 0)});
    EXPECT_NEAR(driver.get<LegacySlider>()->value(), 0.75, 0.01);
}

TEST_F(DriverTest, TheThemesControlsWorkOnAScaledCanvas) {
    Screen::resize(1600, 1200);
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {}
    DriveTally: {}
    ColumnLayout: {spacing: 20, expand: None}
    children:
      - Sound: {use: theme/toggle, text: 소리}
      - Volume: {use: theme/slider, onValueChanged: DriveTally.Note(v), value: 20, minValue: 10, maxValue: 50}
      - Subject: {use: theme/dropdown, options: [과학, 사회]}
      - Search: {use: theme/input_field}
)");
    EXPECT_EQ(driver.get<Slider>()->value(), 20);
    EXPECT_EQ(notes(), "");
    for (const char* line : {"tap 소리", "stroke Handle 900 0", "tap Subject", "tap 사회", "tap Search",
                             "type 달의 모양", "key backspace", "key enter"}) {
        ASSERT_EQ(failure(line), "") << line;
    }
    EXPECT_TRUE(driver.isVisible("Checkmark"));
    EXPECT_EQ(driver.get<Slider>()->value(), 50);
    EXPECT_EQ(driver.text("Subject"), "사회");
    EXPECT_EQ(driver.text("Search"), "달의 모");
    EXPECT_TRUE(driver.get<InputField>()->wasSubmitted());
}

TEST_F(DriverTest, ALineLongerThanItsFieldSlidesSoThatTheCaretStaysInTheField) {
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Number: {use: theme/input_field, size: [200, 42]}
)");
    const auto caretShows = [&] { driver.waitFor([&] { return driver.isVisible("Caret"); }, "the caret", 1.5); };
    const auto lineStart = [&] { return driver.get<UiRect>("Text Area/Text")->worldCorners()[0].x; };
    const float start = lineStart();
    driver.tap("Number");
    driver.type("가1가1가1가1가1가1가1가1가1가1");
    caretShows();
    EXPECT_LT(lineStart(), start - 100) << "the line's start has slid out to the left";
    for (int moves = 0; moves < 20; ++moves) driver.key("left");
    caretShows();
    driver.key("enter");
    driver.step();
    EXPECT_EQ(lineStart(), start) << "an edit that ends shows the line from its start";
    EXPECT_EQ(driver.get<InputField>()->typedText(), "가1가1가1가1가1가1가1가1가1가1");
}

// A test that plays two screens in one case makes a driver for each. Whatever the first left, quit or not, the second
// starts as a fresh launch would: nothing that the first kept across scenes, the device level and facing north out of
// the viewer, and a screen check that has seen nothing yet, so that a text half under a panel is first seen, not found
// where an earlier check saw it.
TEST(Drivers, EachStartsAsAFreshLaunchWould) {
    const String halfUnder = R"(
- Camera: {tag: MainCamera, Camera: {}}
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Menu:
          use: theme/panel
          anchor: [0, 0, 0.3, 1]
          margin: [0, 150]
          children: [{Title: {use: theme/heading, text: 물에 의한 풍화, anchor: [0.06, 0.82, 0.94, 0.96]}}]
      - Inset: {use: theme/panel, anchor: [0, 1], size: [300, 160], offset: [175, -110]}
)";
    const auto faults = [] {
        Sight::lookAgain();
        return join(ScreenCheck::faults(), "\n");
    };
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits ? "the first quit" : "the first left its scene up");
        {
            Driver first;
            first.scene(halfUnder);
            faults();
            first.step();
            ASSERT_THAT(faults(), HasSubstr("the text UI/Menu/Title lies half under UI/Inset"));
            Node::create("Kept")->keepAcrossScenes();
            Stereo::loadDevice("Cardboard");
            first.step();
            Stereo::setEnabled(true);
            first.turn(40, 15);
            if (quits) {
                Application::quit();
                first.step();
            }
        }
        Driver second;
        second.scene(halfUnder);
        EXPECT_FALSE(second.hasQuit());
        EXPECT_FALSE(findNode("Kept"));
        EXPECT_FALSE(Stereo::isActive());
        EXPECT_NEAR(Motion::yaw(), 0, 0.01f);
        EXPECT_NEAR(Motion::pitch(), 0, 0.01f);
        EXPECT_THAT(faults(), IsEmpty()) << "first seen";
        const double before = Time::unscaledNow();
        second.wait(1);
        EXPECT_GT(Time::unscaledNow(), before);
        EXPECT_THAT(faults(), HasSubstr("the text UI/Menu/Title lies half under UI/Inset")) << "seen again";
    }
}

// A lesson may hold its own package open while it plays, as the scenario lessons do. Launched again on the same
// driver, it opens and starts as it did the first time, where before its package did not open.
TEST(Drivers, LaunchAgainALessonThatHeldItsPackageOpen) {
    Driver driver;
    driver.launchFixture("tools/drive/fixtures/launch_sample");
    const Shared<Package> held = Package::open(Storage::path("AssetData/launch_sample"));
    ASSERT_TRUE(held) << "the lesson's own package, opened as the lesson plays";
    ASSERT_NO_THROW(driver.launch("launch_sample"));
    EXPECT_EQ(driver.text("Title"), "시작과 끝");
    EXPECT_EQ(RunningLesson::code(), "launch_sample");
}

}  // namespace
}  // namespace vq
