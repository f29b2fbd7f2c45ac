#include "lessons/e15/e152002013/fortress_tour.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "common/vr/menu_lesson_test.h"
#include "engine/render/stand_in/picture.h"
#include "engine/render/texture.h"
#include "tools/drive/legibility.h"
#include "tools/drive/panorama_caption.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e152002013 {
namespace {

class E152002013 : public VrMenuLessonTest {
protected:
    Ref<PlayManager> manager() { return driver.get<PlayManager>(); }
    Ref<AudioSource> voice() { return manager()->MainAudioSource; }
    bool on(const String& name) { return driver.find(name)->activeInHierarchy(); }
    bool says(const String& text) { return on("NarBox") && driver.text("NarText") == text; }
    void untilSaid(const String& text) {
        driver.waitFor([&] { return says(text); }, "the narration \"" + text + "\"");
    }
    /// Dwells on a control that fades the view, and waits until the fade has gone.
    void dwellThroughFade(const String& name) {
        dwellOn(name);
        driver.waitFor([&] { return driver.get<CanvasGroup>("Fade")->alpha() == 0; }, "the fade to clear");
    }
    void untilModel() { driver.until("GateChoice"); }
};

// The gates' names on the model read in the viewer of a 16:10 screen, of a 16:10 tablet and of a 4:3 one.
TEST(E152002013OnEachScreen, TheGatesNamesReadInTheViewer) {
    onEachScreen({{1440, 900}, {1280, 800}, {1024, 768}}, [](Driver& driver, int, int) {
        enterVrMenuLesson(driver, "e152002013", "VR로 보기");
        driver.until("GateChoice");
        driver.wait(0.5f);
        driver.checksLetterSizes = true;
        EXPECT_NO_THROW(driver.checkScreen());
    });
}

// In the viewer of a small tablet and of a tall 4:3 one, as the model comes, the button of the fortress's story keeps
// clear of the gates' buttons in each eye: it stood on the names of the west and south gates. It keeps clear of where
// the eyes rest, too: it stood there, and a pupil who looked straight ahead again began the story.
TEST(E152002013OnEachScreen, TheStoryButtonKeepsClearOfTheGatesAndOfTheRestingGaze) {
    onEachScreen({{1024, 600}, {2224, 1668}}, [](Driver& driver, int, int) {
        enterVrMenuLesson(driver, "e152002013", "VR로 보기");
        driver.until("GateChoice");
        driver.until("ExplainBtn");
        Sight::lookAgain();
        const std::map<Eye, Rect> story = areaInEachEye(*driver.find("ExplainBtn"));
        ASSERT_EQ(story.size(), 2u) << "both eyes see the story's button";
        for (int gate = 0; gate < 4; ++gate) {
            for (const auto& [eye, area] : areaInEachEye(*driver.find(formatText("Gate_{0}", gate))))
                EXPECT_FALSE(area.overlaps(story.at(eye))) << "the story's button lies on gate " << gate;
        }
        driver.rest();
        driver.holdStill(Driver::stillSeconds);
    });
}

// On the model, on the screen and in each eye of the viewer, each gate's name keeps clear of every gate: the south
// gate's, raised over the gate nearest the pupil, stood on the north gate behind it and hid it.
TEST(E152002013OnEachScreen, TheGatesNamesLeaveEveryGateInSight) {
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
            SCOPED_TRACE(mode);
            enterVrMenuLesson(driver, "e152002013", mode);
            driver.until("GateChoice");
            driver.wait(0.5f);
            Sight::lookAgain();
            for (int label = 0; label < 4; ++label) {
                const std::map<Eye, Rect> name = areaInEachEye(*driver.find(formatText("GateBadge_{0}", label)));
                ASSERT_FALSE(name.empty()) << "gate " << label << "'s name is seen";
                for (int gate = 0; gate < 4; ++gate) {
                    for (const char* part : {"Tower_{0}", "Roof_{0}"}) {
                        for (const auto& [eye, area] : areaInEachEye<Renderer>(*driver.find(formatText(part, gate)))) {
                            EXPECT_FALSE(name.contains(eye) && area.overlaps(name.at(eye)))
                                << "gate " << label << "'s name lies on gate " << gate;
                        }
                    }
                }
            }
        });
    }
}

// The narration's words, at the foot of each eye, read in the viewer of a 4:3 tablet: they stood 11 pixels high.
TEST_F(E152002013, TheNarrationReadsInTheViewerOfATablet) {
    const ScreenSize screen(1024, 768);
    enter("e152002013", "VR로 보기");
    untilModel();
    dwellOn("ExplainBtn");
    untilSaid(manager()->narrationOf(driver.find("Namhansansung"))->NarText[0]);
    driver.wait(0.5f);
    EXPECT_GE(letterPixels(*driver.get<Text>("NarText")), 12);
}

// A gate's two places to go, on the model, name themselves large enough to read in the viewer of a 4:3 tablet: they
// stood 11 pixels high.
TEST_F(E152002013, TheGatesPlacesReadInTheViewerOfATablet) {
    const ScreenSize screen(1024, 768);
    enter("e152002013", "VR로 보기");
    untilModel();
    dwellOn("Gate_0");
    driver.until("Loc_0_0");
    for (const char* place : {"Loc_0_0", "Loc_0_1"}) {
        driver.gaze(place);
        driver.step();
        EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Caption/Text", place))), 12) << place;
    }
}

TEST_F(E152002013, TheExplanationTheGatesTheirViewsAndTheWayBack) {
    enter("e152002013");
    untilModel();
    EXPECT_TRUE(driver.isVisible("ExplainBtn"));

    dwellOn("ExplainBtn");
    EXPECT_FALSE(on("GateChoice"));
    untilSaid(manager()->narrationOf(driver.find("Namhansansung"))->NarText[0]);
    dwellOn("ExplainCancelBtn");
    EXPECT_FALSE(voice()->isPlaying()) << "ending the explanation stops its clip at once";
    EXPECT_FALSE(on("NarBox"));
    EXPECT_TRUE(on("GateChoice"));
    EXPECT_TRUE(on("ExplainBtn"));

    dwellOn("Gate_2");
    EXPECT_TRUE(on("MovePoint_2"));
    EXPECT_TRUE(on("RestartBtn"));
    EXPECT_FALSE(on("ExplainBtn"));
    EXPECT_EQ(driver.get<Image>("PlaceName")->sprite(), manager()->NameBackGrpund[2]);
    untilSaid(manager()->narrationOf(driver.find("MovePoint_2"))->NarText[0]);

    // The royal lodge: its one narration, the plate with its gate's name, the model gone.
    dwellThroughFade("Loc_2_1");
    EXPECT_TRUE(on("View_2_1"));
    EXPECT_FALSE(on("Namhansansung"));
    EXPECT_TRUE(on("ModelBtn"));
    EXPECT_TRUE(on("FastMove"));
    EXPECT_EQ(driver.text("PlaceNameText"), "남문 (지화문)");
    untilSaid(driver.get<NarrtionText>("View_2_1")->NarText);
    EXPECT_EQ(driver.find("NarBox")->get<UiRect>()->sizeDelta(), Vec2(1450, 325)) << "sized by the short gate line";
    EXPECT_EQ(driver.find("Neck")->localRotation(), Quat()) << "the pupil stands at the origin";

    dwellThroughFade("ModelBtn");
    EXPECT_TRUE(on("Namhansansung"));
    EXPECT_TRUE(on("MovePoint_2"));
    EXPECT_FALSE(on("View_2_1"));
    EXPECT_FALSE(on("PlaceName"));
    EXPECT_FALSE(manager()->narrationOf(driver.find("MovePoint_2"))->enabled()) << "the gate narrations are silenced";
    driver.wait(2);
    EXPECT_FALSE(on("NarBox"));

    // A quick jump from a view to another gate, whose narration plays.
    dwellThroughFade("Loc_2_0");
    EXPECT_TRUE(on("View_2_0"));
    dwellThroughFade("Fast_0");
    EXPECT_TRUE(on("MovePoint_0"));
    EXPECT_FALSE(on("MovePoint_2"));
    EXPECT_FALSE(on("View_2_0"));
    EXPECT_FALSE(on("FastMove"));
    untilSaid(manager()->narrationOf(driver.find("MovePoint_0"))->NarText[0]);

    dwellThroughFade("RestartBtn");
    EXPECT_TRUE(on("GateChoice"));
    EXPECT_TRUE(on("ExplainBtn"));
    EXPECT_FALSE(on("MovePoint_0"));
    EXPECT_FALSE(on("RestartBtn"));

    dwellOn("ExitBtn");
    driver.untilScene("Main", 5);
}

TEST_F(E152002013, TheGateChoiceComesBackOnceTheExplanationHasHadItsTime) {
    enter("e152002013");
    untilModel();
    dwellOn("ExplainBtn");
    driver.wait(54);
    EXPECT_FALSE(on("GateChoice"));
    EXPECT_TRUE(on("ExplainCancelBtn"));
    driver.wait(4.5f);
    EXPECT_TRUE(on("GateChoice"));
    EXPECT_TRUE(on("ExplainBtn"));
    EXPECT_FALSE(on("ExplainCancelBtn"));
}

TEST_F(E152002013, TheCommandPostHasNoPlateTheWallSwapsPlatesAndARestartLeavesTheView) {
    enter("e152002013", "VR로 보기");
    EXPECT_TRUE(Stereo::isActive());
    untilModel();
    dwellOn("Gate_1");
    dwellThroughFade("Loc_1_1");
    EXPECT_TRUE(on("View_1_1"));
    EXPECT_FALSE(on("PlaceName")) << "the command post shows its own board";
    dwellThroughFade("ModelBtn");

    dwellThroughFade("RestartBtn");
    dwellOn("Gate_3");
    dwellThroughFade("Loc_3_1");
    EXPECT_TRUE(on("PlaceName"));
    dwellOn("WallOutBtn");
    EXPECT_TRUE(on("OutsidePlate"));
    EXPECT_FALSE(on("PlaceName"));
    dwellOn("WallInBtn");
    EXPECT_TRUE(on("PlaceName"));
    EXPECT_FALSE(on("OutsidePlate"));

    // A restart from inside a view brings the model and the gate choice back with the pupil at the origin.
    driver.turn(40, 0);
    dwellThroughFade("RestartBtn");
    EXPECT_FALSE(on("View_3_1"));
    EXPECT_TRUE(on("Namhansansung"));
    EXPECT_TRUE(on("GateChoice"));
    EXPECT_TRUE(on("ExplainBtn"));
    EXPECT_FALSE(on("MovePoint_3"));
    EXPECT_FALSE(on("PlaceName"));
    EXPECT_FALSE(on("FastMove"));
    EXPECT_EQ(driver.find("Neck")->localPosition(), Vec3());
}

TEST_F(E152002013, LeaningTheDeviceTurnsTheModelAtMostAFullTurnEachWay) {
    enter("e152002013", "VR로 보기");
    untilModel();
    const Ref<CamRotate> rotate = driver.get<CamRotate>();
    const Ref<Node> model = driver.find("Namhansansung");
    driver.turn(0, 0, -30);
    driver.wait(1);
    EXPECT_GT(rotate->mRotateValue, 50);
    EXPECT_NEAR(deltaAngle(0, model->localEuler().y), rotate->mRotateValue, 0.5f);
    driver.wait(7);
    EXPECT_EQ(rotate->mRotateValue, 360) << "a full turn at most";

    driver.turn(0, 0, 60);  // now leaning 30 degrees the other way
    driver.wait(1);
    EXPECT_LT(rotate->mRotateValue, 310);
    driver.turn(0, 60);  // looking down steeply stops it
    float held = rotate->mRotateValue;
    driver.wait(0.5f);
    EXPECT_EQ(rotate->mRotateValue, held);
    driver.turn(0, 0, -30);
    driver.turn(0, -60);  // upright again
    held = rotate->mRotateValue;
    driver.wait(0.5f);
    EXPECT_EQ(rotate->mRotateValue, held) << "an upright device turns nothing";
}

TEST_F(E152002013, WithoutAGyroscopeAFingerChoosesTheGateAndTheView) {
    Device::profile().gyroscope = false;
    driver.launch("e152002013");
    driver.untilHidden("BackPanel");
    driver.tap("3D로 보기");
    driver.untilHidden("Loading");
    dwellByFinger("StartBtn");
    untilModel();
    dwellByFinger("Gate_0");
    EXPECT_TRUE(on("MovePoint_0"));
    dwellByFinger("Loc_0_1");
    driver.wait(1.5f);
    EXPECT_TRUE(on("View_0_1"));
    dwellByFinger("ExitBtn");
    driver.untilScene("Main", 5);
}

// The button that starts the tour again, shown from a gate's choice on, stands whole on the screen and in each eye of
// the viewer, apart from the gate's places and, at a view, from the way back to the model and the place's name: beside
// the title the viewer's left eye cut it at its side.
TEST(E152002013OnEachScreen, TheRestartStandsWholeInEachEye) {
    onEachScreen({{1024, 600}, {1600, 720}, {2732, 2048}}, [](Driver& driver, int, int) {
        for (const char* mode : {"VR로 보기", "3D로 보기"}) {
            SCOPED_TRACE(mode);
            enterVrMenuLesson(driver, "e152002013", mode);
            const bool viewer = Stereo::isActive();
            const auto expectWholeAndApart = [&](const List<String>& others) {
                driver.gaze(driver.find("TitleMenu"));
                driver.wait(0.5f);
                Sight::lookAgain();
                const Node& restart = *driver.find("RestartBtn");
                if (viewer) EXPECT_EQ(outsideEachEye(restart), List<String>());
                // On the screen, its pictures whole within it.
                int drawn = 0;
                for (const Ref<Graphic>& graphic : restart.getAllInChildren<Graphic>()) {
                    for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
                        if (viewer || shape.alpha <= 0.05f) continue;
                        ++drawn;
                        const Rect& whole = shape.whole;
                        EXPECT_TRUE(whole.x >= -2 && whole.y >= -2 && whole.max().x <= Screen::size().x + 2 &&
                                    whole.max().y <= Screen::size().y + 2)
                            << graphic->node().path() << " runs past the screen's edge";
                    }
                }
                if (!viewer) EXPECT_GT(drawn, 0) << "the restart is seen";
                for (const String& other : others) {
                    for (const auto& [eye, area] : areaInEachEye(*driver.find(other)))
                        EXPECT_FALSE(areaInEachEye(restart)[eye].overlaps(area)) << "the restart lies on " << other;
                }
            };
            driver.until("GateChoice");
            driver.holdStill(Driver::stillSeconds);
            driver.gaze("Gate_0");
            driver.wait(2);
            expectWholeAndApart({"Loc_0_0", "Loc_0_1"});
            driver.holdStill(Driver::stillSeconds);
            driver.gaze("Loc_0_0");
            driver.wait(2);
            driver.waitFor([&] { return driver.get<CanvasGroup>("Fade")->alpha() == 0; }, "the fade to clear");
            expectWholeAndApart({"ModelBtn", "PlaceName", "Fast_0", "Fast_1", "Fast_2", "Fast_3"});
        }
    });
}

/// In the mode chosen, by gaze from the gates' choice to the wall's view, once its fade has cleared; the check runs at
/// the gates' choice.
void toTheWallsView(Driver& driver, const char* mode, const std::function<void()>& atTheGates = {}) {
    enterVrMenuLesson(driver, "e152002013", mode);
    driver.until("GateChoice");
    if (atTheGates) atTheGates();
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Gate_3");
    driver.wait(2);
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Loc_3_1");
    driver.wait(2);
    driver.waitFor([&] { return driver.get<CanvasGroup>("Fade")->alpha() == 0; }, "the fade to clear");
}

// At the wall's view the ways to the gates stand clear of the menu's exit below them and of the two views of the wall
// beside them, on the screen and in each eye of the viewer, as the pupil looks at each: the exit stood on the ways to
// the south and the north gates, whose dwells the pupil began under it.
TEST(E152002013OnEachScreen, TheWaysToTheGatesKeepClearOfTheExitAndTheWallsViews) {
    for (const char* mode : {"VR로 보기", "3D로 보기"}) {
        SCOPED_TRACE(mode);
        onEachScreen({{1024, 600}, {1600, 720}, {2732, 2048}}, [&](Driver& driver, int, int) {
            toTheWallsView(driver, mode);
            for (int gate = 0; gate < 4; ++gate) {
                const String way = formatText("Fast_{0}", gate);
                driver.gaze(way);
                driver.wait(0.2f);  // well before its dwell ends
                Sight::lookAgain();
                const std::map<Eye, Rect> seen = areaInEachEye(*driver.find(way));
                ASSERT_FALSE(seen.empty()) << way << " is seen";
                for (const char* other : {"ExitBtn", "WallOutBtn", "WallInBtn"}) {
                    const std::map<Eye, Rect> there = areaInEachEye(*driver.find(other));
                    for (const auto& [eye, area] : seen) {
                        const auto beside = there.find(eye);
                        EXPECT_FALSE(beside != there.end() && area.overlaps(beside->second))
                            << way << " lies on " << other;
                    }
                }
            }
        });
    }
}

// At the wall's view on a small tablet the two views of the wall name themselves large enough to read, on the screen
// and in each eye of the viewer: they stood 11 pixels high.
TEST(E152002013OnEachScreen, TheWallsViewsReadOnASmallTablet) {
    for (const char* mode : {"VR로 보기", "3D로 보기"}) {
        SCOPED_TRACE(mode);
        onEachScreen({{1024, 600}}, [&](Driver& driver, int, int) {
            toTheWallsView(driver, mode);
            for (const char* view : {"WallOutBtn", "WallInBtn"}) {
                driver.gaze(view);
                driver.wait(0.2f);  // well before its dwell ends
                Sight::lookAgain();
                EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Caption/Text", view))), 12) << view;
            }
        });
    }
}

// On a small tablet the gates' names, and at the wall's view the ways to the gates, back to the model and to the start,
// read as the pupil looks at each, on the screen and in each eye of the viewer: they stood just under 12 pixels high.
TEST(E152002013OnEachScreen, TheGatesAndTheWaysReadOnASmallTablet) {
    for (const char* mode : {"VR로 보기", "3D로 보기"}) {
        SCOPED_TRACE(mode);
        onEachScreen({{1024, 600}}, [&](Driver& driver, int, int) {
            const auto expectRead = [&](const String& button) {
                driver.gaze(button);
                driver.wait(0.2f);  // well before its dwell ends
                Sight::lookAgain();
                EXPECT_GE(letterPixels(*driver.get<Text>(button + "/Caption/Text")), 12) << button;
            };
            toTheWallsView(driver, mode, [&] {
                for (int gate = 0; gate < 4; ++gate) expectRead(formatText("Gate_{0}", gate));
            });
            for (int gate = 0; gate < 4; ++gate) expectRead(formatText("Fast_{0}", gate));
            for (const char* way : {"ModelBtn", "RestartBtn"}) expectRead(way);
        });
    }
}

// Each view's name, painted on its sky, stands clear of the plate and the ways round the pupil: the restart stood on
// the royal lodge's.
TEST_F(E152002013, EachViewsNameOnItsSkyStandsClearOfTheButtons) {
    enter("e152002013");
    untilModel();
    dwellOn("Gate_2");
    dwellThroughFade("Loc_2_1");
    driver.until("FastMove");
    const Vec3 eye = Camera::main()->node().position();
    const char* const names[] = {"RestartBtn", "ModelBtn", "ExitBtn", "PlaceName",
                                 "Fast_0",     "Fast_1",   "Fast_2",  "Fast_3"};
    std::vector<std::vector<Vec3>> areas;
    for (const char* name : names) {
        const std::array<Vec3, 4> corners = driver.get<UiRect>(name)->worldCorners();
        areas.emplace_back(corners.begin(), corners.end());
    }
    for (int g = 0; g < 4; ++g) {
        for (int s = 0; s < 2; ++s) {
            PictureStandIn sky = *Assets::find<Texture>(formatText("Sky_{0}_{1}", g, s));
            sky.size = {1440, 720};
            const std::vector<int> under = captionPointsBehind(sky, areas, eye);
            for (size_t i = 0; i < under.size(); ++i) EXPECT_EQ(under[i], 0) << sky.caption << " under " << names[i];
        }
    }
}

// Each place's view shows, ahead of the pupil, a drawing of what it names: the gates with their stone arch under a
// pavilion, the temple's hall, the command post on its peak and the royal lodge's hall, where a door, a lotus, a Greek
// temple and a crown stood for them; only the wall keeps its emoji of bricks. The ways to the places name them alone.
TEST_F(E152002013, EachViewShowsADrawingOfWhatItNames) {
    enter("e152002013");
    untilModel();
    for (int g = 0; g < 4; ++g) {
        for (int s = 0; s < 2; ++s) {
            const Shared<Texture> sky = Assets::find<Texture>(formatText("Sky_{0}_{1}", g, s));
            const bool wall = g == 3 && s == 1;
            EXPECT_EQ(sky->emoji, wall ? "🧱" : "") << sky->caption;
            EXPECT_EQ(sky->draw.empty(), wall) << sky->caption;
            EXPECT_EQ(driver.get<Text>(formatText("Loc_{0}_{1}/Caption/Text", g, s))->text(), sky->caption);
        }
    }
    // The gates share one drawing, the other places each have their own.
    EXPECT_EQ(Assets::find<Texture>("Sky_0_0")->draw.size(), Assets::find<Texture>("Sky_2_0")->draw.size());
    EXPECT_NE(Assets::find<Texture>("Sky_0_1")->draw.size(), Assets::find<Texture>("Sky_2_1")->draw.size());
}

// The menu's exit button, which the viewer's left eye cut at its side, stands whole in each eye, clear of the title
// and the start button, and then of the gates' buttons.
TEST_F(E152002013, TheMenusExitStandsWholeInEachEye) {
    expectTheMenusSideButtonsWholeAndClear("e152002013", {"Gate_0", "Gate_1", "Gate_2", "Gate_3"});
}

// The gates' names face the pupil from the frame the model comes back, also after the leaning device turned the model
// while it was away: they came on turned with it, nearly edge-on, for a frame before they turned to the pupil, and
// the south gate's letters stood 10 pixels high (random play, seed 23).
TEST(E152002013Random, TheGatesNamesFaceThePupilAsTheTurnedModelComesBack) {
    replayRandomPlay("e152002013", {.seed = 23, .seconds = 60, .letters = true});
}

}  // namespace
}  // namespace vq::app::e152002013
