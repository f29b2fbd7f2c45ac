#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>

#include "engine/render/drawn_record.h"
#include "engine/render/renderer.h"
#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/sound_manager.h"
#include "lessons/m21/m212001054/manager.h"
#include "lessons/m21/m212001054/molecule_motion.h"
#include "lessons/m21/m212001054/quiz.h"
#include "shell/core/package_store.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"
#include "tools/drive/signs_in_walls.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m212001054 {
namespace {

using program_kit::Frax_PlayerController;
using program_kit::Frax_ProgramManager;

/// Plays the lesson as a pupil would: the mode by touch, everything in the play scene by gaze.
class PlaysTheLesson {
protected:
    bool inViewer() const { return viewer; }

    void enterPlay() {
        driver.until("시작하기");
        if (!driver.isVisible("ModePopup")) driver.tap("시작하기");
        driver.tap(inViewer() ? "🥽 VR 기기로 보기" : "📱 화면으로 보기");
        driver.untilScene("m212001054_02.Play", 30);
        driver.waitFor([&] { return isClear(); }, "the play scene faded in", 10);
    }

    /// From the launch into the classroom, past its start board.
    void toTheClassroom() {
        driver.launch("m212001054");
        enterPlay();
        dwell("Btn_Begin");
    }

    /// From the launch into the liquid's view, to the milk's volume once its property's narration has ended.
    void toTheMilksVolume() {
        toTheClassroom();
        dwell("Milk");
        driver.waitFor([&] { return shown("LiquidMenu") && isClear(); }, "the liquid view", 20);
        dwell("Btn_Liquid_2 (2)");
        driver.waitFor([&] { return driver.find("Btn_Liquid_2 (2)")->localScale().x == 1; }, "the narration's end", 30);
    }

    /// From the classroom into the desk's, the milk's and the curtain's views in turn, and back by each one's close
    /// button; the check runs in each view once it has faded in.
    void inEachStatesView(const std::function<void(const String& state, int close)>& check) {
        for (const auto& [object, state, k] :
             {std::tuple{"Desk", "Solid", 1}, std::tuple{"Milk", "Liquid", 2}, std::tuple{"Curtain", "Air", 3}}) {
            SCOPED_TRACE(state);
            dwell(object);
            driver.waitFor([&] { return shown(formatText("{0}Menu", state)) && isClear(); }, "the state's view", 20);
            check(state, k);
            dwell(formatText("Btn_{0}Close ({1})", state, k));
            driver.waitFor([&] { return shown("Tag_Desk") || shown("Quiz"); }, "the classroom again", 20);
        }
    }

    /// Rests the eyes on the object until the rig's ring has filled and fired.
    void dwell(const String& name) {
        driver.waitFor([&] { return isClear() && driver.find(name)->activeInHierarchy(); }, name, 40);
        driver.gaze(name);
        driver.wait(2.3f);
    }

    bool isClear() {
        const Ref<Frax_PlayerController> rig = findComponent<Frax_PlayerController>();
        return rig && rig->fade && rig->fade->color.a == 0 && tween::of(rig->fade).empty();
    }

    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }

    /// A still gaze, wherever the last target left it, clicks nothing on a new screen.
    void holdStill() {
        const int choices = Log::count("Gaze choice: ");
        driver.wait(6);
        EXPECT_EQ(Log::count("Gaze choice: "), choices) << "a still gaze chose something";
    }

    /// Opens each property of the state in turn and checks what the pupil sees.
    void visitState(const String& object, const String& state, int close) {
        dwell(object);
        driver.waitFor([&] { return shown(state + "Menu") && isClear(); }, state + " view", 20);
        EXPECT_FALSE(shown("Classroom"));
        holdStill();
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(formatText("{0} property {1}", state, n));
            const String button = formatText("Btn_{0}_{1} ({1})", state, n);
            dwell(button);
            const String panel = formatText("{0}_{1}", state, n);
            driver.waitFor([&] { return driver.isVisible(panel); }, panel, 5);
            if (state == "Solid" && n == 5) {
                EXPECT_TRUE(shown("SolidMoving"));
                EXPECT_FALSE(shown("SolidView"));
            }
            // The buttons come back once the narration has ended, the chosen one under the resting gaze.
            driver.waitFor([&] { return driver.find(button)->localScale().x == 1; }, "the buttons again", 30);
            if (n == 1) holdStill();
        }
        dwell(formatText("Btn_{0}Close ({1})", state, close));
        driver.waitFor([&] { return shown("Classroom") && isClear(); }, "the classroom", 20);
        // The objects take the gaze again once the name tags are back, unless the quiz comes.
        driver.waitFor([&] { return shown("Tag_Desk") || shown("Quiz"); }, "the classroom again", 10);
    }

    bool viewer = false;
    Driver driver;
};

/// In the stereo viewer, or on the screen.
class M212001054 : public testing::TestWithParam<bool>, public PlaysTheLesson {
protected:
    void SetUp() override { viewer = GetParam(); }
};

TEST_P(M212001054, VisitsTheThreeStatesAnswersTheQuizAndReplays) {
    Log::record();
    driver.launch("m212001054");
    enterPlay();
    EXPECT_EQ(Stereo::isActive(), inViewer());
    EXPECT_TRUE(shown("Btn_Begin"));
    holdStill();
    // Until the start the room takes no gaze, as the milk looked at once took the guide along into its world.
    driver.gaze("Milk");
    driver.wait(4);
    EXPECT_TRUE(shown("Classroom"));
    EXPECT_FALSE(shown("LiquidMenu"));
    dwell("Btn_Begin");
    EXPECT_EQ(Log::count("Gaze choice: Btn_Begin"), 1);
    EXPECT_TRUE(shown("Tag_Desk"));

    visitState("Desk", "Solid", 1);
    visitState("Milk", "Liquid", 2);
    EXPECT_FALSE(shown("Quiz")) << "two states are not yet all three";
    visitState("Curtain", "Air", 3);
    driver.waitFor([&] { return shown("Quiz"); }, "the quiz", 10);
    holdStill();

    const Ref<Frax_ContentsQuiz> quiz = driver.get<Frax_ContentsQuiz>("Quiz");
    // Each option's video plays from the copy in the lesson's media folder.
    for (const String& name : {"Quiz_Solid", "Quiz_Liquid", "Quiz_Air"}) {
        EXPECT_TRUE(Files::exists(Storage::path("MediaData/m212001054/" + name + ".mp4"))) << name;
    }
    const String shownName = List<String>{"Quiz_Solid", "Quiz_Liquid", "Quiz_Air"}[quiz->nowNum];
    const Ref<VideoPlayer> player = quiz->sellect_UIArr[quiz->nowNum]->getInChildren<VideoPlayer>();
    EXPECT_EQ(player->url(), Storage::path("MediaData/m212001054/" + shownName + ".mp4"));
    driver.waitFor([&] { return player->isPlaying(); }, "the option's video", 5);
    // A wrong option first: the quiz stays.
    if (quiz->nowNum == quiz->answerNum) dwell("Btn_Right (1)");
    dwell("Btn_Check");
    EXPECT_TRUE(driver.isVisible("Verdict_Wrong"));
    driver.wait(2.5f);
    EXPECT_TRUE(shown("Quiz"));
    while (quiz->nowNum != quiz->answerNum) dwell("Btn_Left (0)");
    dwell("Btn_Check");
    EXPECT_TRUE(driver.isVisible("Verdict_Right"));
    driver.waitFor([&] { return driver.isVisible("Btn_Replay"); }, "the end", 5);
    EXPECT_FALSE(shown("Quiz"));
    holdStill();

    dwell("Btn_Replay");
    driver.untilScene("m212001054", 30);
    EXPECT_FALSE(Stereo::isActive());
    driver.until("ModePopup");  // the choice comes at once the second time
    enterPlay();
    EXPECT_EQ(findComponents<Frax_ProgramManager>().size(), 1);
    dwell("Btn_Begin");
    dwell("Desk");
    driver.waitFor([&] { return shown("SolidMenu") && isClear(); }, "the solid view again", 20);
    dwell("Btn_SolidClose (1)");
    driver.waitFor([&] { return shown("Tag_Desk"); }, "the classroom again", 20);
}

// On a small tablet the board that explains the start came to 11 pixels, its words shrunk to fit: they are read there
// now.
TEST_P(M212001054, OnASmallTabletTheStartBoardIsLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m212001054");
    enterPlay();
    ASSERT_TRUE(shown("Btn_Begin"));
    for (const char* words : {"StartGuide/Intro/Column/Title", "StartGuide/Intro/Column/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(words)), 12) << words;
}

// On a small tablet the names over the desk, the milk and the curtain came to 10 pixels from where the pupil stands
// to choose one: each is read there now, as the pupil turns to it, the curtain's, farthest off, also from the look
// ahead at rest and on the way back from the desk, where it came to 11 pixels as the pupil turned to it.
TEST_P(M212001054, OnASmallTabletTheClassroomsNamesAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    toTheClassroom();
    driver.rest();
    for (const char* tag : {"Tag_Desk", "Tag_Milk", "Tag_Curtain"}) {
        driver.gaze(tag);
        const Ref<Text> words = driver.find(tag)->find("Plate/Text")->get<Text>();
        ASSERT_TRUE(driver.isVisible(words->node())) << tag;
        EXPECT_GE(letterPixels(*words), 12) << tag;
    }
    // And again as the pupil comes back from the desk's view, wherever its close button left the look.
    dwell("Desk");
    driver.waitFor([&] { return shown("SolidMenu") && isClear(); }, "the solid's view", 20);
    dwell("Btn_SolidClose (1)");
    driver.waitFor([&] { return shown("Tag_Desk") && isClear(); }, "the classroom again", 20);
    driver.wait(2);
}

// The curtain's name stands before the curtain, under the ceiling, where its plate lay in the ceiling and the pupil
// saw only its stem; none of the names runs into the room as the pupil turns to each.
TEST_P(M212001054, TheClassroomsNamesStandClearOfTheCeilingAndTheWalls) {
    toTheClassroom();
    for (const char* tag : {"Tag_Desk", "Tag_Milk", "Tag_Curtain"}) {
        driver.gaze(tag);
        EXPECT_EQ(signsInWalls(*driver.find("Classroom")), std::set<String>{}) << tag;
    }
}

// Through the magnifier on each state's shape, as the pupil looks at it: the solid's way in and back lay under its
// menu's buttons, the liquid's way back on the end of its particles' caption, and the liquid's note on how far apart
// its particles are stood under them, its stem running down through the caption's words. Each stands clear now.
TEST_P(M212001054, TheMagnifiersAndTheParticlesNoteStandClearOfTheMenuAndTheCaption) {
    const auto apart = [&](const String& one, const String& other) {
        const std::optional<Rect> a = Sight::screenArea(*driver.find(one));
        const std::optional<Rect> b = Sight::screenArea(*driver.find(other));
        ASSERT_TRUE(a && b) << one << ", " << other;
        EXPECT_FALSE(a->overlaps(*b)) << one << " on " << other;
    };
    toTheClassroom();
    for (const auto& [object, state, k, caption] : {std::tuple{"Desk", "Solid", 0, "Grain/Caption/Plate"},
                                                    std::tuple{"Milk", "Liquid", 1, "Drops/Caption/Plate"}}) {
        SCOPED_TRACE(state);
        const String menu = formatText("{0}Menu/Buttons", state), shape = formatText("Btn_{0}_1 (1)", state);
        const String in = formatText("Zoom_In ({0})", k), out = formatText("Zoom_Out ({0})", k);
        dwell(object);
        driver.waitFor([&] { return shown(formatText("{0}Menu", state)) && isClear(); }, "the state's view", 20);
        dwell(shape);
        driver.waitFor([&] { return driver.find(shape)->localScale().x == 1; }, "the narration's end", 30);
        driver.gaze(in);
        apart(in, menu);
        dwell(in);
        driver.waitFor([&] { return driver.isVisible(out) && driver.isVisible(caption); }, "the particles", 10);
        driver.wait(1);
        apart(out, menu);
        apart(out, caption);
        if (k == 1) {
            apart("MicroNote", caption);
            apart("MicroNote", "Drops/Blob");
        }
        dwell(out);
        dwell(formatText("Btn_{0}Close ({1})", state, k + 1));
        driver.waitFor([&] { return shown("Tag_Desk"); }, "the classroom again", 20);
    }
}

// The milk's volume over its beaker, as the pupil looks at the property's button, at the beaker and where it ends:
// the guide's board lay over it, leaving "mL" of it.
TEST_P(M212001054, TheMilksVolumeStandsClearOfTheGuide) {
    toTheMilksVolume();
    for (const char* at : {"Btn_Liquid_2 (2)", "Beaker", "BeakerSpot"}) {
        SCOPED_TRACE(at);
        driver.gaze(at);
        driver.wait(0.5f);
        const std::optional<Rect> tag = Sight::screenArea(*driver.find("Beaker/Tag/Plate"));
        const std::optional<Rect> board = Sight::screenArea(*driver.find("Liquid_2/Board"));
        ASSERT_TRUE(tag && board);
        EXPECT_FALSE(tag->overlaps(*board));
    }
}

// As the pupil looks at the solid's vessels on the right, its menu beside them leaves them whole: it lay over the box
// into which the wood and the ice move, and over the wide cylinder that the stone goes into.
TEST_P(M212001054, TheSolidsMenuLeavesItsVesselsWhole) {
    toTheClassroom();
    dwell("Desk");
    driver.waitFor([&] { return shown("SolidMenu") && isClear(); }, "the solid's view", 20);
    for (const auto& [n, vessel] : {std::pair{1, "SolidShape/Macro/Box"}, std::pair{2, "SolidVolume/Cylinder2"}}) {
        SCOPED_TRACE(vessel);
        const String button = formatText("Btn_Solid_{0} ({0})", n);
        dwell(button);
        driver.waitFor([&] { return driver.find(button)->localScale().x == 1; }, "the narration's end", 30);
        driver.gaze(vessel);
        driver.wait(0.5f);
        const std::optional<Rect> menu = Sight::screenArea(*driver.find("SolidMenu/Buttons"));
        const std::optional<Rect> seen = Sight::screenArea(*driver.find(vessel));
        ASSERT_TRUE(menu && seen);
        EXPECT_FALSE(menu->overlaps(*seen));
    }
}

// On a small tablet each state's property buttons and its way back to the classroom came to 11 pixels where the
// pupil turns to choose them: they are read there now.
TEST_P(M212001054, OnASmallTabletThePropertyButtonsAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    toTheClassroom();
    inEachStatesView([&](const String& state, int k) {
        List<String> buttons;
        for (int n = 1; n <= 6; ++n) buttons.add(formatText("Btn_{0}_{1} ({1})", state, n));
        buttons.add(formatText("Btn_{0}Close ({1})", state, k));
        driver.waitFor([&] { return driver.find(buttons[5])->localScale().x == 1; }, "the buttons", 10);
        for (const String& button : buttons) {
            driver.gaze(button);  // as the pupil turns to it, before the dwell chooses it
            const Ref<Text> words = driver.find(button)->find("Text")->get<Text>();
            ASSERT_TRUE(driver.isVisible(words->node())) << button;
            EXPECT_GE(letterPixels(*words), 12) << button;
        }
    });
}

// On a small tablet the milk's volume over its beaker came to 11 pixels in each eye of the viewer, as the pupil looks
// at the property's button, at the beaker and where it ends: it is read there now.
TEST_P(M212001054, OnASmallTabletTheMilksVolumeIsLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    toTheMilksVolume();
    const Ref<Text> volume = driver.get<Text>("Beaker/Tag/Plate/Text");
    for (const char* at : {"Btn_Liquid_2 (2)", "Beaker", "BeakerSpot"}) {
        driver.gaze(at);
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible(volume->node())) << at;
        EXPECT_GE(letterPixels(*volume), 12) << at;
    }
}

// On a small tablet the quiz's buttons, the way back from its comparison and the words at the end came to 10 and 11
// pixels, and the comparison's hints over its blanks to 9, on the screen and in each eye of the viewer, as the pupil
// looks at the options, at the blanks and at each button to choose it: each is read there now. So is the comparison's
// own text above the blanks, which stood 10 and 11 pixels high.
TEST_P(M212001054, OnASmallTabletTheQuizAndTheEndAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    const auto readable = [&](std::initializer_list<const char*> looks, std::initializer_list<const char*> texts) {
        for (const char* at : looks) {
            driver.gaze(at);
            driver.wait(0.3f);
            for (const char* name : texts) {
                const Ref<Text> words = driver.get<Text>(name);
                ASSERT_TRUE(driver.isVisible(words->node())) << name;
                EXPECT_GE(letterPixels(*words), 12) << name << ", looking at " << at;
            }
        }
    };
    toTheClassroom();
    visitState("Desk", "Solid", 1);
    visitState("Milk", "Liquid", 2);
    visitState("Curtain", "Air", 3);
    driver.waitFor([&] { return shown("Quiz") && isClear(); }, "the quiz", 10);
    driver.wait(1);
    driver.checksScreen = Driver::ScreenChecks::Always;
    const auto answers = {"Btn_Check/Text", "Btn_Compare/Text"};
    readable({"Options", "Btn_Check", "Btn_Compare"}, answers);
    dwell("Btn_Compare");
    driver.waitFor([&] { return driver.isVisible("Btn_Back"); }, "the comparison", 5);
    readable({"Blank_1", "Blank_2", "Blank_3", "Btn_Back"}, {"Hint_1", "Hint_2", "Hint_3", "Btn_Back/Text"});
    // The comparison's words over the blanks, one state's at a time.
    for (const char* comparison : {"Cmp_1", "Cmp_2", "Cmp_3"}) {
        if (!driver.find(comparison)->activeInHierarchy()) continue;
        readable({"Comparison", "Blank_1", "Blank_3"}, {comparison});
    }
    dwell("Btn_Back");
    driver.waitFor([&] { return driver.isVisible("Btn_Check"); }, "the quiz again", 5);
    readable({"Options", "Btn_Check", "Btn_Compare"}, answers);
    const Ref<Frax_ContentsQuiz> quiz = driver.get<Frax_ContentsQuiz>("Quiz");
    while (quiz->nowNum != quiz->answerNum) dwell("Btn_Left (0)");
    dwell("Btn_Check");
    driver.waitFor([&] { return driver.isVisible("Btn_Replay"); }, "the end", 5);
    driver.wait(1);
    readable({"Thanks", "Btn_Replay", "Btn_Quit"},
             {"Thanks/Column/Title", "Thanks/Column/Text", "Btn_Replay/Text", "Btn_Quit/Text"});
}

// The comparison's hints over its blanks stand out from their ground, on the screen and in the viewer, and the
// blackboard's title does not show through the blanks: the white hints lay on the pale wall, and the title between
// and under the blanks.
TEST_P(M212001054, TheComparisonsHintsStandOnAGroundOfTheirOwn) {
    toTheClassroom();
    visitState("Desk", "Solid", 1);
    visitState("Milk", "Liquid", 2);
    visitState("Curtain", "Air", 3);
    driver.waitFor([&] { return shown("Quiz") && isClear(); }, "the quiz", 10);
    dwell("Btn_Compare");
    driver.waitFor([&] { return driver.isVisible("Btn_Back"); }, "the comparison", 5);
    driver.gaze("Comparison");
    driver.wait(0.3f);
    for (const char* hint : {"Hint_1", "Hint_2", "Hint_3"}) {
        EXPECT_GE(letterContrast(*driver.get<Text>(hint)), 4.5f) << hint;
    }
    EXPECT_FALSE(driver.isVisible("BoardTitle"));
}

/// Whether the segment between two points passes through the box, given in the same space.
bool crosses(Vec3 from, Vec3 to, const Bounds& box) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], run = to[axis] - from[axis];
        const float low = box.center[axis] - box.size[axis] / 2, high = box.center[axis] + box.size[axis] / 2;
        if (std::abs(run) < 1e-6f) {
            if (start < low || start > high) return false;
            continue;
        }
        const float a = (low - start) / run, b = (high - start) / run;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave) return false;
    }
    return true;
}

/// Whether the model hides any of the text's letters in sight from an eye at that point: the line from the eye to some
/// point spread over the lines the text is laid out in, and within the camera's picture, passes through the model's
/// box, whatever of the text's box lies beside them.
bool hidesLetters(Renderer& model, Text& text, const Camera& camera, Vec3 eye) {
    const Bounds box = model.localBounds();
    const Mat4& toWorld = text.node().worldMatrix();
    for (const TextLayout::Line& line : text.layout().lines()) {
        constexpr int across = 16, down = 4;
        for (int i = 0; i <= across; ++i) {
            for (int j = 0; j <= down; ++j) {
                const Vec3 point = toWorld.transformPoint(
                    Vec3(line.left + line.width * i / across, line.top - line.height * j / down, 0));
                const Vec3 seen = camera.worldToViewport(point);
                if (seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) continue;
                if (crosses(model.node().toLocalPoint(eye), model.node().toLocalPoint(point), box)) return true;
            }
        }
    }
    return false;
}

// In each state's view of its temperature the caption under the particles stands clear of the heat under them, on the
// screen and in each eye of the viewer, at rest and as the pupil turns to look at them from aside: the solid's red
// plate lay over all but the ends of its words, and the gas's over the end of its words with its box at the right.
TEST_P(M212001054, TheTemperaturesCaptionStandsClearOfTheHeat) {
    toTheClassroom();
    for (const auto& [object, state, close, heat] :
         {std::tuple{"Desk", "Solid", 1, "SolidTemper/Heater"}, std::tuple{"Milk", "Liquid", 2, "LiquidTemper/Burner"},
          std::tuple{"Curtain", "Air", 3, "AirTemper/Heater"}}) {
        SCOPED_TRACE(state);
        dwell(object);
        driver.waitFor([&] { return shown(formatText("{0}Menu", state)) && isClear(); }, "the state's view", 20);
        const String button = formatText("Btn_{0}_3 (3)", state);
        dwell(button);
        driver.waitFor([&] { return driver.isVisible(formatText("{0}_3", state)); }, "the temperature", 5);
        Sight::lookAgain();
        const std::map<Eye, Rect> caption =
            areaInEachEye(driver.get<Text>(formatText("{0}Temper/Caption", state))->node());
        ASSERT_EQ(caption.size(), inViewer() ? 2u : 1u);
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Renderer>(heat))) {
            EXPECT_FALSE(caption.at(shape.eye).overlaps(shape.area)) << heat;
        }
        for (float yaw = -40; yaw <= 40; yaw += 4) {
            driver.turn(yaw, 0);
            driver.wait(0.1f);
            const Node& head = Camera::main()->node();
            const float shift = StereoView::eyeShift(*Camera::main());
            for (const float side : {-shift, shift}) {
                EXPECT_FALSE(hidesLetters(*driver.get<Renderer>(heat),
                                          *driver.get<Text>(formatText("{0}Temper/Caption", state)), *Camera::main(),
                                          head.position() + head.rotation() * Vec3(side, 0, 0)))
                    << heat << " turned " << yaw;
            }
            driver.rest();
        }
        driver.waitFor([&] { return driver.find(button)->localScale().x == 1; }, "the buttons again", 30);
        dwell(formatText("Btn_{0}Close ({1})", state, close));
        driver.waitFor([&] { return shown("Classroom") && isClear(); }, "the classroom", 20);
        driver.waitFor([&] { return shown("Tag_Desk") || shown("Quiz"); }, "the classroom again", 10);
    }
}

// In the gas's temperature view a still gaze at rest chooses nothing and leaves the ring empty: the ring filled over
// the box before the pupil, which lies on the resting line, and its click sounded as it came round.
TEST_P(M212001054, AStillGazeOnTheGassTemperatureFillsNoRing) {
    toTheClassroom();
    dwell("Curtain");
    driver.waitFor([&] { return shown("AirMenu") && isClear(); }, "the gas's view", 20);
    dwell("Btn_Air_3 (3)");
    driver.waitFor([&] { return driver.isVisible("Air_3"); }, "the temperature", 5);
    driver.rest();
    const Ref<Frax_PlayerController> rig = findComponent<Frax_PlayerController>();
    const int choices = Log::count("Gaze choice: ");
    for (int step = 0; step < 60; ++step) {
        driver.wait(0.1f);
        ASSERT_EQ(rig->image_Gaze->fillAmount(), 0) << "the ring filled " << step * 0.1f << " s after the rest";
    }
    EXPECT_EQ(Log::count("Gaze choice: "), choices) << "a still gaze chose something";
}

// On a small tablet the captions under each state's particles and things came to 11 pixels where the pupil rests the
// eyes after each property, on its button: each is read there now, and as the pupil looks down at it. So are the
// magnifiers' words beside them, which stood 11 pixels high as the pupil looked at a caption.
TEST_P(M212001054, OnASmallTabletTheCaptionsUnderThePropertiesAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    toTheClassroom();
    driver.checksScreen = Driver::ScreenChecks::Always;
    inEachStatesView([&](const String& state, int) {
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(formatText("{0} property {1}", state, n));
            const String button = formatText("Btn_{0}_{1} ({1})", state, n);
            dwell(button);
            driver.waitFor([&] { return driver.find(button)->localScale().x == 1; }, "the narration's end", 30);
            List<Ref<Text>> captions, magnifiers;
            for (const Ref<Text>& text : findComponents<Text>()) {
                if (!driver.isVisible(text->node())) continue;
                if (text->node().path().ends_with("/Caption/Plate/Text")) captions.add(text);
                if (text->node().parent()->name().starts_with("Zoom_")) magnifiers.add(text);
            }
            for (const Ref<Text>& caption : captions) {
                for (const bool looked : {false, true}) {
                    if (looked) driver.gaze(caption->node());
                    driver.wait(0.3f);
                    EXPECT_GE(letterPixels(*caption), 12) << caption->node().path() << (looked ? ", looked at" : "");
                    for (const Ref<Text>& magnifier : magnifiers) {
                        if (driver.isVisible(magnifier->node()))
                            EXPECT_GE(letterPixels(*magnifier), 12)
                                << magnifier->node().path() << " beside " << caption->node().path();
                    }
                    const std::optional<Rect> plate = Sight::screenArea(*caption->node().parent());
                    const std::optional<Rect> menu =
                        Sight::screenArea(*driver.find(formatText("{0}Menu/Buttons", state)));
                    ASSERT_TRUE(plate && menu);
                    EXPECT_FALSE(plate->overlaps(*menu))
                        << caption->node().path() << " on the menu" << (looked ? ", looked at" : "");
                }
                driver.gaze(button);
            }
        }
    });
}

// On a small tablet each property's guide over the molecules stood 10 and 11 pixels high, on one line of a narrow
// board, as the pupil looked at its button and at the guide itself; the magnifier on the shape, looked at to choose it,
// came to just under 12 pixels in each eye of the viewer. Each is read there now. In the viewer, looked at while its
// property is told, each guide's lines lie whole in each eye: the temperature's ran past both edges of each.
TEST_P(M212001054, OnASmallTabletTheGuidesAndTheMagnifiersReadWhereThePupilLooks) {
    const ScreenSize screen(1024, 600);
    toTheClassroom();
    inEachStatesView([&](const String& state, int k) {
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(formatText("{0} property {1}", state, n));
            const String button = formatText("Btn_{0}_{1} ({1})", state, n);
            const String guide = formatText("{0}_{1}/Board", state, n);
            dwell(button);
            if (inViewer()) {
                driver.waitFor([&] { return driver.isVisible(guide); }, guide, 5);
                driver.gaze(guide);
                driver.wait(0.3f);
                for (const char* part : {"Column/Title", "Column/Text"}) {
                    EXPECT_EQ(outsideEachEye(*driver.find(guide)->find(part)), List<String>{})
                        << part << " as narrated";
                }
            }
            driver.waitFor([&] { return driver.find(button)->localScale().x == 1; }, "the narration's end", 30);
            for (const String& at : {button, guide}) {
                driver.gaze(at);
                driver.wait(0.3f);
                for (const char* part : {"Column/Title", "Column/Text"}) {
                    const Ref<Text> words = driver.find(guide)->find(part)->get<Text>();
                    ASSERT_TRUE(driver.isVisible(words->node())) << part;
                    EXPECT_GE(letterPixels(*words), 12) << part << ", looking at " << at;
                }
            }
            if (n == 1 && k < 3) {
                const String magnifier = formatText("Zoom_In ({0})", k - 1);
                driver.gaze(magnifier);
                driver.wait(0.3f);
                EXPECT_GE(letterPixels(*driver.find(magnifier)->find("Text")->get<Text>()), 12) << magnifier;
            }
        }
    });
}

// In the viewer of a small tablet each property's guide opened beside the button that chose it, where the head still
// faces, and ran past the edge of each eye: it opens whole in each eye now.
TEST_P(M212001054, OnASmallTabletEachGuideOpensWholeInEachEye) {
    if (!inViewer()) GTEST_SKIP() << "the viewer's eyes only";
    const ScreenSize screen(1024, 600);
    toTheClassroom();
    inEachStatesView([&](const String& state, int) {
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(formatText("{0} property {1}", state, n));
            const String button = formatText("Btn_{0}_{1} ({1})", state, n);
            const String guide = formatText("{0}_{1}/Board", state, n);
            dwell(button);
            // Grown, with the pupil carried up to it.
            const Ref<Node> panel = driver.find(formatText("{0}_{1}", state, n));
            const Ref<Node> rig = &findComponent<Frax_PlayerController>()->node();
            driver.waitFor(
                [&] { return driver.isVisible(guide) && tween::of(panel).empty() && tween::of(rig).empty(); }, guide,
                5);
            driver.wait(0.2f);
            Sight::lookAgain();
            EXPECT_EQ(outsideEachEye(*driver.find(guide)), List<String>{});
            driver.waitFor([&] { return driver.find(button)->localScale().x == 1; }, "the narration's end", 30);
        }
    });
}

// The liquid's view opens on its particles and its hint, and keeps them until a property is chosen; its effects, shown
// once to ready them, are put away unseen as the play scene starts: on the first visit the vessels, the beaker, the
// burner and their captions stood on the particles for a second, and then the whole view went, hint and all.
TEST_P(M212001054, TheLiquidsViewOpensOnItsParticlesAndKeepsThem) {
    driver.launch("m212001054");
    driver.until("시작하기");
    if (!driver.isVisible("ModePopup")) driver.tap("시작하기");
    driver.tap(inViewer() ? "🥽 VR 기기로 보기" : "📱 화면으로 보기");
    driver.untilScene("m212001054_02.Play", 30);
    bool effectsSeen = false;
    driver.waitFor(
        [&] {
            for (const char* effect : {"LiquidShape", "LiquidVolume", "LiquidTemper"})
                effectsSeen = effectsSeen || driver.isVisible(effect);
            return isClear();
        },
        "the play scene faded in", 10);
    EXPECT_FALSE(effectsSeen) << "the liquid's effects showed in the room";
    dwell("Btn_Begin");
    dwell("Milk");
    driver.waitFor([&] { return shown("LiquidMenu") && isClear(); }, "the liquid view", 20);
    for (int at = 0; at < 3; ++at) {
        SCOPED_TRACE(formatText("{0} s after the view opened", at));
        Sight::lookAgain();
        for (const char* part : {"LiquidNormal", "LiquidHint"}) EXPECT_TRUE(driver.isVisible(part)) << part;
        for (const char* effect : {"LiquidShape", "LiquidVolume", "LiquidTemper"})
            EXPECT_FALSE(driver.isVisible(effect)) << effect;
        driver.wait(1);
    }
}

TEST_P(M212001054, QuitsFromTheEndToTheCatalogue) {
    toTheClassroom();
    // Straight to the end, as a correct answer leaves it.
    driver.get<Frax_MaterialChange>("Manager")->Func_CorrectQuiz();
    dwell("Btn_Quit");
    driver.untilScene("Main", 30);
    driver.wait(0.1f);
    EXPECT_FALSE(Stereo::isActive());
    EXPECT_FALSE(findNode("ProgramManager"));
    EXPECT_FALSE(Package::find("m212001054"));
}

/// The play scene on the screen, for the parts that a test reaches directly.
class M212001054Parts : public testing::Test, public PlaysTheLesson {
protected:
    void SetUp() override {
        driver.launch("m212001054");
        enterPlay();
        manager = driver.get<Frax_MaterialChange>("Manager");
    }
    Ref<Frax_MaterialChange> manager;
};

TEST_F(M212001054Parts, TakesTheNumberOfAButtonFromItsName) {
    const std::pair<const char*, std::optional<int>> names[] = {
        {"Btn_Solid_3 (3)", 3}, {"Close ( 2 )", 2}, {"Btn_Check", std::nullopt}, {"Odd (x)", std::nullopt}};
    for (const auto& [name, number] : names) EXPECT_EQ(Frax_ButtonEvent::numberIn(name), number) << name;
}

TEST_F(M212001054Parts, SolidMoleculesVibrateInPlaceAndGasMoleculesStayInTheirBox) {
    manager->Func_StartContents();
    manager->molecularArr[0]->show();
    const Ref<Frax_MolecularMove> solid = findComponent<Frax_MolecularMove>();
    ASSERT_TRUE(solid);
    driver.wait(0.5f);
    const float x = solid->node().localPosition().x;
    const Vec3 a = solid->node().localPosition();
    driver.waitFor([&] { return solid->node().localPosition() != a; }, "the next step");
    const Vec3 b = solid->node().localPosition();
    EXPECT_EQ(a.x, x);
    EXPECT_EQ(b.x, x);
    EXPECT_FLOAT_EQ(a.y, -b.y);
    EXPECT_EQ(a.z, 0);
    EXPECT_LE(std::abs(a.y), 0.012f);
    manager->molecularArr[0]->hide();

    manager->molecularArr[2]->show();
    const Ref<Node> box = driver.find("AirNormal/Walls");
    driver.wait(20);
    for (int g = 1; g <= 14; ++g) {
        const Vec3 at = box->toLocalPoint(driver.find(formatText("AirNormal/Gas_{0}", g))->position());
        EXPECT_TRUE(std::abs(at.x) < 0.6f && at.y > -0.1f && at.y < 0.9f && std::abs(at.z) < 0.35f) << g;
    }
}

TEST_F(M212001054Parts, FlowingMoleculesEnterInTurnAndWaitHiddenForTheirEmitterAfterTheViewCloses) {
    manager->molecularArr[1]->show();
    driver.wait(0.2f);
    EXPECT_TRUE(shown("Drop_1"));
    EXPECT_FALSE(shown("Drop_2"));
    driver.wait(0.4f);
    EXPECT_TRUE(shown("Drop_2"));
    driver.wait(4);
    manager->molecularArr[1]->hide();
    manager->molecularArr[1]->show();
    EXPECT_FALSE(driver.find("Drop_5")->active()) << "hidden as the view closed, until its turn";
    driver.wait(2);
    EXPECT_TRUE(shown("Drop_5"));
}

TEST_F(M212001054Parts, BackToNormalShowsTheNormalMoleculesAndLeavesItsOwnObjectHidden) {
    manager->molecularArr[1]->show();
    manager->liquid->Func_StartMolecularEffect(5);
    EXPECT_FALSE(driver.find("LiquidMove")->active());
    EXPECT_TRUE(shown("LiquidNormal"));
    manager->air->node().show();
    manager->air->Func_StartMolecularEffect(1);
    EXPECT_TRUE(shown("AirShape")) << "the air's shape has a picture but no animation";
}

TEST_F(M212001054Parts, AHiddenSolidTemperaturePutsItsPartsBackAtOneAndAGuidePastSixDoesNothing) {
    manager->molecularArr[0]->show();
    manager->solid->Func_StartMolecularEffect(3);
    driver.wait(0.45f);
    manager->solid->Func_StartMolecularEffect(1);
    EXPECT_EQ(driver.find("Heated/Slot_4/P")->localPosition(), Vec3(0, 1, 0));
    manager->Func_GuideSolid(7);
    manager->Func_ResetContents(4);
    driver.wait(4);
    EXPECT_TRUE(shown("Classroom")) << "an unknown close number still returns to the classroom";
}

TEST_F(M212001054Parts, CardsGoIntoBlanksInEitherOrderAndThreeRightOnesEndTheQuiz) {
    manager->quiz->node().show();
    manager->Button_Comparison();
    driver.step();
    const auto gazeAt = [&](const char* name) {
        driver.find(name)->getInChildren<Frax_ContentsButton>(Inactive::Include)->Func_GazeInteraction();
        driver.step();
        driver.step();
    };
    const auto placed = [&](const char* blank) { return driver.get<Frax_ContentsBlank>(blank)->playerSellectAnswer; };
    gazeAt("Card_고체");
    gazeAt("Card_액체");  // a second card first sends the first one home
    EXPECT_TRUE(driver.get<Collider>("Card_고체")->enabled());
    gazeAt("Blank_2");
    EXPECT_EQ(placed("Blank_2"), driver.get<Frax_ContentsAnswer>("Card_액체"));
    gazeAt("Blank_1");
    gazeAt("Card_고체");
    EXPECT_EQ(placed("Blank_1"), driver.get<Frax_ContentsAnswer>("Card_고체"));
    gazeAt("Card_기체");
    gazeAt("Blank_3");
    EXPECT_TRUE(driver.isVisible("Verdict_Right"));
    driver.wait(2.5f);
    EXPECT_TRUE(shown("EndGuide"));
}

TEST(M212001054Intro, OffersTheChoiceAgainWhenThePackageIsGone) {
    Driver driver;
    driver.launch("m212001054");
    driver.until("시작하기");
    Files::remove(PackageStore::packagePath("m212001054"));
    driver.tap("시작하기");
    driver.tap("📱 화면으로 보기");
    driver.wait(6);
    EXPECT_EQ(Scenes::activeName(), "m212001054");
    EXPECT_EQ(driver.get<Image>("Fade")->color.a, 0) << "faded back in";
    driver.tap("🥽 VR 기기로 보기");  // and the buttons answer again
}

// The detail page's first preview draws the desk with its solid's particles in rows under a magnifier, and its words
// read there, where a chair stood for the desk.
TEST(M212001054Catalogue, TheDesksPreviewIsDrawnAndReadOnTheDetailPage) {
    expectDrawnPreviewWordsReadable("m212001054", 0);
}

INSTANTIATE_TEST_SUITE_P(, M212001054, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheViewer" : "OnTheScreen"; });

}  // namespace
}  // namespace vq::app::m212001054
