#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "frameworks/manager_kit/walk_test.h"
#include "lessons/m21/m212001055/heat.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/open_mouth.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m212001055 {
namespace {

using manager_kit::ManagerKitWalk;

/// Plays the house as a pupil would: the mode by touch, everything after it by gaze.
class M212001055 : public ManagerKitWalk {
protected:
    void chooseMode() { ManagerKitWalk::chooseMode("🥽 VR 기기로 보기", "📱 화면으로 보기", mainScene); }
    Ref<Frax_Manager_Main> manager() { return Frax_Manager_Main::Inn(); }
    bool ticked(int task) { return manager()->todayList->Get_ToggleState(task); }
    void shotIf(const String& name) {
        if (const char* folder = std::getenv("HEAT_SHOTS"))
            driver.shot(String(folder) + "/" + name + (inViewer() ? "_vr" : "_tab") + ".png");
    }
    /// Notes the pair of pictures that the comparison window shows, and whether the pupil sees it; to be called from
    /// the waits.
    void watchComparison() {
        if (!driver.find("CompareWindow")->activeInHierarchy()) return;
        if (eachComparisonFrame) eachComparisonFrame();
        const Shared<Texture> before = driver.get<Image>("Before")->sprite(),
                              after = driver.get<Image>("After")->sprite();
        const String pair = (before ? before->name() : "-") + "/" + (after ? after->name() : "-");
        if (!comparisons.contains(pair)) comparisons.add(pair);
        if (driver.isVisible("CompareWindow") && !seenComparisons.contains(pair)) {
            seenComparisons.add(pair);
            shotIf("compare_" + pair.substr(0, pair.find('/')));
        }
    }
    /// No control of the holder lies where the eyes rest, on the middle of each eye or of the screen, or within 2° of
    /// it: where the start of the quiz stood, its first answers came up, and the last answer given left the eyes on
    /// the end's buttons to start again or leave.
    void expectNothingWhereTheGazeRests(const String& holder) {
        if (inViewer()) {
            EXPECT_EQ(onEyeMiddles(*driver.find(holder), 2), List<String>{}) << holder;
            return;
        }
        const Ref<Camera> camera = Camera::main();
        const Node& eye = camera->node();
        const Vec3 ahead = eye.position() + eye.forward(), above = ahead + eye.up() * std::tan(2 * float(M_PI) / 180);
        const float margin =
            std::abs(camera->worldToViewport(above).y - camera->worldToViewport(ahead).y) * Screen::height();
        const Vec2 middle = Screen::size() / 2;
        for (const Ref<Button>& button : driver.find(holder)->getAllInChildren<Button>()) {
            const std::optional<Rect> area = Sight::screenArea(button->node());
            if (!area || !driver.isVisible(button->node().path())) continue;
            const float dx = std::max({area->x - middle.x, 0.0f, middle.x - area->max().x}),
                        dy = std::max({area->y - middle.y, 0.0f, middle.y - area->max().y});
            EXPECT_GE(std::hypot(dx, dy), margin) << button->node().path() << " where the eyes rest";
        }
    }
    void start();
    void pressStart();
    void runExperiment(const String& object, int task);
    void fridgeAndMeat();
    void butter();
    void quiz();
    void listKeepsClearOfTheBoards(int width, int height);
    void comparisonButtonsReadFromEveryStop(int width, int height);
    void laundrysNameReadsFromTheCounter(int width, int height);

    List<String> comparisons, seenComparisons;  ///< shown, and seen by the pupil
    std::function<void()> eachComparisonFrame;  ///< called from the waits while the comparison window is up
};

/// One experiment by gaze, to the tick of its task and the objects usable again.
void M212001055::runExperiment(const String& object, int task) {
    dwell(object);
    EXPECT_FALSE(manager()->mainOBJ[5]->isInteraction) << "one experiment at a time";
    driver.waitFor(
        [&] {
            watchComparison();
            return ticked(task);
        },
        object + "'s task", 200);
    driver.waitFor([&] { return manager()->mainOBJ[5]->isInteraction || driver.isVisible("ClearPopup"); },
                   "the objects again", 300);
    holdStill();
}

// With the eyes at rest first; on the handheld screen the start control lies on the screen itself and is touched.
void M212001055::pressStart() {
    holdStill();
    if (inViewer()) {
        dwell("StartButton");
    } else {
        untilUsable("StartButton");
        driver.tap("StartButton");
    }
}

void M212001055::start() {
    driver.launch("m212001055");
    chooseMode();
    driver.waitFor([&] { return isClear(); }, "the fade-in", 10);
    EXPECT_TRUE(Files::exists(Storage::path("MediaData/Tutorial.mp4")))
        << "the tutorial lies in the media folder itself";
    shotIf("start");
    pressStart();
    driver.waitFor([&] { return manager()->mainOBJ[1]->isInteraction; }, "the experiments", 40);
    shotIf("list");
    holdStill();
}

void M212001055::fridgeAndMeat() {
    // The first thermal pictures of a visit wait for the tutorial video; later ones do not.
    const bool firstPictures = manager()->tutorialing;
    const Ref<Frax_Refrigerator_L> freezer = driver.find("Freezer")->get<Frax_Refrigerator_L>();
    const bool explained = freezer->isPlayed;
    dwell("FridgeDoor");
    if (firstPictures) {
        driver.waitFor([&] { return driver.find("TutorialScreen")->activeInHierarchy(); }, "the tutorial", 30);
        driver.gaze("TutorialVideo");
        driver.wait(1);
        EXPECT_TRUE(driver.get<VideoPlayer>("TutorialVideo")->isPlaying());
        shotIf("tutorial");
    }
    if (!explained) {
        driver.waitFor([&] { return driver.isVisible("TemperCam"); }, "the freezer's thermal pictures", 60);
        EXPECT_FALSE(driver.find("TutorialScreen")->activeInHierarchy());
        shotIf("freezer");
    }
    driver.waitFor(
        [&] {
            watchComparison();
            return freezer->isPlayed;
        },
        "the freezer", 120);
    dwell("Meat");
    driver.waitFor([&] { return ticked(1); }, "the refrigerator's task", 30);
    EXPECT_TRUE(driver.find("Drops")->activeInHierarchy()) << "water drops on the meat taken out";
    runExperiment("Meat", 0);
}

/// The butter melts under its pictures: the melt, the comparison, the board and the arrows, in that order.
void M212001055::butter() {
    dwell("Butter");
    driver.waitFor([&] { return driver.isVisible("TemperCam"); }, "the thermal pictures", 60);
    const Ref<SkinnedMeshRenderer> melt = driver.find("ButterMelt")->get<SkinnedMeshRenderer>();
    driver.waitFor([&] { return melt->blendShapeWeight(0) > 10; }, "the butter melting", 30);
    shotIf("butter");
    driver.waitFor([&] { return driver.isVisible("CompareWindow"); }, "the comparison", 90);
    watchComparison();
    shotIf("compare");
    driver.waitFor([&] { return driver.isVisible("Board"); }, "the explanation", 40);
    EXPECT_EQ(driver.get<Text>("Blind")->text(), "융해");
    shotIf("board");
    driver.waitFor([&] { return driver.isVisible("Arrows_3"); }, "the heat arrows", 60);
    shotIf("arrows");
    driver.waitFor([&] { return ticked(4); }, "the butter's task", 60);
    EXPECT_FALSE(driver.isVisible("Arrows_3"));
    driver.waitFor([&] { return manager()->mainOBJ[5]->isInteraction; }, "the objects again", 60);
    holdStill();
    // Its comparison button opens the window again, and the window's close control gives the objects back.
    dwell("Compare_Butter");
    driver.waitFor([&] { return driver.find("CompareClose")->activeInHierarchy(); }, "the close control", 10);
    EXPECT_FALSE(manager()->mainOBJ[5]->isInteraction);
    shotIf("compare_again");
    holdStill();
    dwell("CompareClose");
    EXPECT_FALSE(driver.isVisible("CompareWindow"));
    EXPECT_TRUE(manager()->mainOBJ[5]->isInteraction);
    holdStill();
}

/// The popups' sentences break in two where a reader pauses, where "봐요." stood alone on the clear popup's second line
/// and the end popup's list of changes that give out heat broke after "액화·".
void expectBrokenAtAPause(Driver& driver, const String& name, const String& secondLine) {
    const Ref<Text> text = driver.get<Text>(name);
    const auto& lines = text->layout().lines();
    ASSERT_EQ(lines.size(), 2u) << name;
    EXPECT_EQ(trim(text->text().substr(lines[1].firstByte, lines[1].endByte - lines[1].firstByte)), secondLine) << name;
}

/// The quiz: one wrong heat answer, then every question right, to its end popup.
void M212001055::quiz() {
    driver.waitFor([&] { return driver.isVisible("ClearPopup"); }, "the clear popup", 30);
    shotIf("clear");
    expectBrokenAtAPause(driver, "ClearText", "퀴즈로 확인해 봐요.");
    holdStill();
    dwell("QuizStart");
    const Ref<Frax_Manager_Quiz> board = Frax_Manager_Quiz::Inn();
    bool wrongGiven = false;
    while (!driver.isVisible("QuizEnd")) {
        driver.waitFor([&] { return driver.isVisible("Answers") || driver.isVisible("QuizEnd"); }, "a question", 30);
        if (driver.isVisible("QuizEnd")) break;
        if (!wrongGiven) expectNothingWhereTheGazeRests("Answers");
        shotIf("quiz");
        const int number = board->quizNum;
        const bool releases = stateChange(number).isRelese;
        if (!wrongGiven) {
            wrongGiven = true;
            dwell(releases ? "Heat_In" : "Heat_Out");
            driver.waitFor([&] { return driver.find("Mark_Wrong")->activeInHierarchy(); }, "the wrong mark", 10);
            driver.waitFor([&] { return driver.isVisible("Answers"); }, "the same question", 30);
            holdStill();
            EXPECT_EQ(board->quizNum, number);
            continue;
        }
        dwell("Name_" + toText(stateChange(number).rightName));
        driver.waitFor([&] { return !driver.isVisible("Answers"); }, "the answer taken", 10);
        EXPECT_TRUE(board->clearSheets[number]);
        // The eyes stay on the answer just given while the next question comes up in its place.
        holdStill();
    }
    shotIf("end");
    expectNothingWhereTheGazeRests("QuizEnd");
    expectBrokenAtAPause(driver, "EndText", "응고·액화·승화(기체→고체)는 열을 방출해요.");
    holdStill();
    dwell("QuizExit");
    driver.untilScene("Main", 30);
    driver.wait(0.1f);
    EXPECT_FALSE(Frax_Manager_Program::Inn());
}

TEST_P(M212001055, TheSixExperimentsInTurnThenTheQuiz) {
    start();
    if (inViewer()) {
        fridgeAndMeat();
        butter();
        runExperiment("Ice_Cake", 3);
        runExperiment("Ice_Cake", 3);
    } else {
        runExperiment("Ice_Cake", 3);
        EXPECT_TRUE(driver.find("Ice_Cake")->get<Frax_Cake>()->isPlayed);
        fridgeAndMeat();
        butter();
    }
    runExperiment("Drum", 2);
    runExperiment("Candle", 5);
    // Each thermal experiment shows the pupil its first picture beside its last.
    const List<String> expected = {"Thermal_Butter0/Thermal_Butter2",   "Thermal_Cake0/Thermal_Cake1",
                                   "Thermal_Candle0/Thermal_Candle3",   "Thermal_Freezer0/Thermal_Freezer2",
                                   "Thermal_Laundry0/Thermal_Laundry2", "Thermal_Meat0/Thermal_Meat2"};
    comparisons.sort();
    seenComparisons.sort();
    EXPECT_EQ(comparisons, expected);
    EXPECT_EQ(seenComparisons, expected);
    quiz();
}

// The candle's jar stands open at the top: seen from above as the pupil turns to it, the wax and its wick show through
// the mouth, where a milky lid lay over them.
TEST_P(M212001055, TheCandlesJarIsOpenAtTheTop) {
    start();
    driver.gaze("Candle");
    expectOpenAtTheTop(driver, "Candle/Jar");
}

// On a small tablet the names over the things in the house came to 7 and 8 pixels from where the pupil stands to
// choose them: they are read there now, through the freezer and the meat taken out of it. The meat's name, in the
// freezer as the pupil first looks round, came to 11 pixels in each eye of the viewer.
TEST_P(M212001055, OnASmallTabletTheThingsNamesAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    start();
    const auto readable = [&](const char* label) {
        const Ref<Text> text = driver.find(label)->find("Plate/Text")->get<Text>();
        driver.gaze(label);  // as the pupil turns to the name, before a dwell could choose what lies behind it
        ASSERT_TRUE(driver.isVisible(text->node())) << label;
        EXPECT_GE(letterPixels(*text), 12) << label;
    };
    for (const char* label : {"FreezerSign", "ButterLabel", "CandleLabel", "CakeLabel", "MeatLabel"}) readable(label);
    fridgeAndMeat();
    readable("MeatLabel");
}

// On a small tablet the names of the cake box, the butter and the candle came to 10 and 11 pixels across the room
// while the laundry's experiment ran, on the screen and in each eye of the viewer: they read from there now.
TEST_P(M212001055, OnASmallTabletTheThingsNamesReadFromTheLaundry) {
    const ScreenSize screen(1024, 600);
    start();
    driver.checksLetterSizes = true;
    runExperiment("Drum", 2);
    for (const char* label : {"ButterLabel", "CandleLabel", "CakeLabel"}) {
        const Ref<Text> text = driver.find(label)->find("Plate/Text")->get<Text>();
        driver.gaze(label);
        ASSERT_TRUE(driver.isVisible(text->node())) << label;
        EXPECT_GE(letterPixels(*text), ScreenCheck::smallestLetters) << label;
    }
}

// On a small tablet the today list's title and tasks stood 9 to 11 pixels high where it first shows, 7 in the screen's
// corner and 2 on the refrigerator's door it shrinks to, and as small where it came up close in the viewer, across the
// room: written larger in two columns, they read before the pupil, in the corner and up close before the eyes.
TEST_P(M212001055, OnASmallTabletTheTodayListReadsWhereverItStands) {
    const ScreenSize screen(1024, 600);
    const auto readable = [&](const String& where) {
        for (const char* name : {"ListTitle", "Task_1/Label", "Task_3/Label"}) {
            const Ref<Text> text = driver.get<Text>(name);
            ASSERT_TRUE(driver.isVisible(text->node())) << where << ": " << name;
            EXPECT_GE(letterPixels(*text), 12) << where << ": " << name;
        }
    };
    driver.launch("m212001055");
    chooseMode();
    driver.waitFor([&] { return isClear(); }, "the fade-in", 10);
    pressStart();
    driver.waitFor([&] { return driver.isVisible("ListTitle"); }, "the list", 10);
    driver.wait(1);
    if (inViewer()) driver.gaze("ListTitle");
    readable("shown");
    driver.waitFor([&] { return manager()->mainOBJ[1]->isInteraction; }, "the experiments", 40);
    if (!inViewer()) {
        driver.waitFor([&] { return driver.isVisible("ListTitle"); }, "the list in its corner", 5);
        readable("in the corner");
        return;
    }
    // On the door, across the room, the note shows what it is; looked at, it comes up close with its writing.
    driver.gaze("TodayList");
    EXPECT_TRUE(driver.isVisible("DoorFace"));
    EXPECT_FALSE(driver.isVisible("ListTitle"));
    dwell("TodayList");
    driver.wait(1);
    readable("up close");
}

// On a 4:3 tablet the list in its corner stood a fifth of the way in, over the explanation board's first card and the
// heat camera's tutorial: it keeps to the screen's top-left corner now, clear of both as the pupil looks at them, on
// tablets and phones alike; in the viewer it stays on the refrigerator's door.
void M212001055::listKeepsClearOfTheBoards(int width, int height) {
    const ScreenSize screen(width, height);
    // The boards that the list lies on, in the same eye. On the handheld screen the list is found where the camera
    // sees its corners, wherever it stands in depth before the camera.
    const auto met = [&](const String& other) {
        DrawnRecord::survey();
        const Ref<Node> list = driver.find("ListWindow"), board = driver.find(other);
        List<std::pair<Rect, Eye>> areas;
        if (inViewer()) {
            for (const DrawnShape& mine : DrawnRecord::shapes())
                if (mine.owner && mine.owner->node().isInside(list)) areas.add({mine.body(), mine.eye});
        } else {
            Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
            for (const Vec3 corner : list->get<UiRect>()->worldCorners()) {
                const Vec3 seen = Camera::main()->worldToScreen(corner);
                low = Vec2(std::min(low.x, seen.x), std::min(low.y, seen.y));
                high = Vec2(std::max(high.x, seen.x), std::max(high.y, seen.y));
            }
            areas.add({Rect::between(low, high), Eye::None});
        }
        List<String> boards;
        for (const auto& [area, eye] : areas) {
            for (const DrawnShape& theirs : DrawnRecord::shapes()) {
                if (!theirs.owner || theirs.eye != eye || !theirs.owner->node().isInside(board)) continue;
                const String seen = other + " in eye " + toText(int(eye));
                if (area.overlaps(theirs.body()) && !boards.contains(seen)) boards.add(seen);
            }
        }
        return boards;
    };
    start();
    dwell("FridgeDoor");
    driver.waitFor([&] { return driver.find("TutorialScreen")->activeInHierarchy(); }, "the tutorial", 30);
    driver.gaze("TutorialVideo");
    EXPECT_EQ(met("TutorialScreen"), List<String>{});
    if (!inViewer()) EXPECT_TRUE(driver.isVisible("ListTitle"));
    driver.waitFor([&] { return driver.isVisible("Board"); }, "the explanation", 120);
    driver.wait(2);
    EXPECT_EQ(met("Board"), List<String>{});
    if (!inViewer()) EXPECT_TRUE(driver.isVisible("ListTitle"));
}

TEST_P(M212001055, OnASmallTabletTheTodayListKeepsClearOfTheBoards) { listKeepsClearOfTheBoards(1024, 600); }
TEST_P(M212001055, OnA4By3TabletTheTodayListKeepsClearOfTheBoards) { listKeepsClearOfTheBoards(1280, 960); }
TEST_P(M212001055, OnALargeTabletTheTodayListKeepsClearOfTheBoards) { listKeepsClearOfTheBoards(2048, 1536); }
TEST_P(M212001055, OnAWidePhoneTheTodayListKeepsClearOfTheBoards) { listKeepsClearOfTheBoards(2400, 1080); }

// At the laundry the drum's name stood nearer the eye than the comparison window that came up before the pupil, and
// hid its title and most of its two pictures, on the screen and in each eye of the viewer. The names of the things now
// give way to any window before the pupil.
TEST_P(M212001055, TheThingsNamesGiveWayToTheComparisonWindow) {
    const ScreenSize screen(1024, 600);
    start();
    dwell("Drum");
    driver.waitFor([&] { return driver.isVisible("CompareWindow"); }, "the laundry's comparison", 200);
    driver.wait(0.5f);
    Sight::lookAgain();
    const Rect window = *Sight::screenArea(*driver.find("CompareWindow"));
    for (const char* label : {"LaundryLabel", "MeatLabel", "ButterLabel", "CandleLabel", "CakeLabel"}) {
        const Ref<Node> plate = driver.find(label)->find("Plate");
        if (!driver.isVisible(plate)) continue;
        EXPECT_FALSE(Sight::screenArea(*plate)->overlaps(window)) << label << " lies over the comparison";
    }
    driver.waitFor([&] { return ticked(2); }, "the laundry's task", 200);
    driver.waitFor([&] { return manager()->mainOBJ[5]->isInteraction; }, "the objects again", 300);
    EXPECT_TRUE(driver.isVisible("LaundryLabel/Plate")) << "the name comes back with the objects";
}

// The refrigerator's door, open while the meat thaws, runs through no part of the comparison windows that come up
// before the pupil, nor a window through it: the door's upper corner cut through the meat's window on its right side.
TEST_P(M212001055, TheOpenDoorStaysClearOfTheMeatsComparison) {
    start();
    int frames = 0;
    float nearest = 1e9f;
    eachComparisonFrame = [&] {
        const std::array<Vec3, 4> corners = UiRect::of(*driver.find("CompareWindow")).worldCorners();
        const Ref<MeshRenderer> door = driver.get<MeshRenderer>("DoorPanel");
        const Mat4 toDoor = door->node().worldMatrix().inverse();
        const Bounds box = door->localBounds();
        const Vec3 scale = door->node().worldScale();
        // Points every centimetre over the window, against the door's slab, in metres.
        const int across = 110, up = 62;
        for (int i = 0; i <= across; ++i) {
            for (int j = 0; j <= up; ++j) {
                const float u = float(i) / across, v = float(j) / up;
                const Vec3 at = corners[0] + (corners[3] - corners[0]) * u + (corners[1] - corners[0]) * v;
                const Vec3 local = toDoor.transformPoint(at) - box.center;
                const Vec3 half = box.extents();
                const float outside =
                    std::max({(std::abs(local.x) - half.x) * scale.x, (std::abs(local.y) - half.y) * scale.y,
                              (std::abs(local.z) - half.z) * scale.z});
                nearest = std::min(nearest, outside);
            }
        }
        ++frames;
    };
    fridgeAndMeat();
    EXPECT_GT(frames, 0) << "the comparisons came up";
    EXPECT_GT(nearest, 0.01f) << "the door runs through the window";
}

// The cake box goes into the freezer and stays there through its comparison and explanation; its name stood on above
// the closed door, under the freezer's sign, which covered part of it. Now neither name lies on the other's letters.
TEST_P(M212001055, TheCakeBoxsNameKeepsClearOfTheFreezersSign) {
    start();
    const auto onLetters = [&](const char* over, const char* under) {
        const Ref<Node> plate = driver.find(over)->find("Plate"), letters = driver.find(under)->find("Plate/Text");
        if (!driver.isVisible(plate) || !driver.isVisible(letters)) return false;
        const std::optional<Rect> a = Sight::screenArea(*plate), b = Sight::screenArea(*letters);
        return a && b && a->overlaps(*b);
    };
    dwell("Ice_Cake");
    const auto inTheFreezer = [&] {
        return (driver.find("Ice_Cake")->position() - driver.find("CakePath_2")->position()).length() < 0.01f;
    };
    driver.waitFor([&] { return inTheFreezer() && driver.find("CompareWindow")->activeInHierarchy(); },
                   "the cake's comparison", 200);
    driver.gaze("FreezerSign");  // the pupil looks over to the freezer that the box went into
    EXPECT_FALSE(onLetters("FreezerSign", "CakeLabel") || onLetters("CakeLabel", "FreezerSign"));
    driver.waitFor([&] { return ticked(3); }, "the cake's task", 200);
    driver.waitFor([&] { return manager()->mainOBJ[5]->isInteraction; }, "the objects again", 300);
    EXPECT_TRUE(driver.find("CakeLabel")->activeInHierarchy()) << "the name comes back with the box";
}

// Each experiment leaves a comparison button beside its things, which the pupil chooses from wherever the rig stands
// when the objects come back. Turned once to the stop of its own experiment and small, it read 5 to 7 pixels high from
// the laundry across the room, and mirrored from behind once the pupil had walked past it. Now each shown button faces
// the pupil and reads from every stop, as the pupil turns to it.
void M212001055::comparisonButtonsReadFromEveryStop(int width, int height) {
    const ScreenSize screen(width, height);
    const auto readable = [&](const String& after) {
        for (const char* button : {"Compare_Meat", "Compare_Freezer", "Compare_Laundry", "Compare_Cake",
                                   "Compare_Butter", "Compare_Candle"}) {
            if (!driver.find(button)->activeInHierarchy()) continue;
            SCOPED_TRACE(after + ", " + button);
            driver.gaze(button);  // as the pupil turns to it, before the dwell chooses it
            const Ref<Text> text = driver.find(button)->find("Text")->get<Text>();
            ASSERT_TRUE(driver.isVisible(text->node()));
            EXPECT_GE(letterPixels(*text), 12);
            const std::array<Vec3, 4> corners = driver.find(button)->get<UiRect>()->worldCorners();
            EXPECT_LT(Camera::main()->worldToScreen(corners[0]).x, Camera::main()->worldToScreen(corners[3]).x)
                << "its front faces the pupil";
        }
        driver.gaze("WallBack");  // away again, where nothing is chosen
    };
    start();
    if (inViewer()) {
        fridgeAndMeat();
        readable("the refrigerator");
        butter();
        readable("the butter");
        runExperiment("Ice_Cake", 3);
        runExperiment("Ice_Cake", 3);
    } else {
        runExperiment("Ice_Cake", 3);
        readable("the cake");
        fridgeAndMeat();
        butter();
    }
    readable("the cake and the butter");
    runExperiment("Drum", 2);
    readable("the laundry");
}

TEST_P(M212001055, OnAWidePhoneTheComparisonButtonsReadFromEveryStop) { comparisonButtonsReadFromEveryStop(1600, 720); }
TEST_P(M212001055, OnALargeTabletTheComparisonButtonsReadFromEveryStop) {
    comparisonButtonsReadFromEveryStop(2732, 2048);
}

// From the counter, where the rig stands after the cake's experiment, the pupil turns across the room to the laundry to
// choose it: in the viewer its name stood 11 pixels high there on a phone, and 9 on a small tablet.
void M212001055::laundrysNameReadsFromTheCounter(int width, int height) {
    const ScreenSize screen(width, height);
    start();
    runExperiment("Ice_Cake", 3);
    ASSERT_NEAR((driver.find("Player")->position() - driver.find("Goal_2")->position()).length(), 0, 0.01f);
    driver.gaze("LaundryLabel");  // as the pupil turns to it, before the dwell chooses the laundry
    const Ref<Text> name = driver.get<Text>("LaundryLabel/Plate/Text");
    ASSERT_TRUE(driver.isVisible(name->node()));
    EXPECT_GE(letterPixels(*name), 12);
}

TEST_P(M212001055, OnAWidePhoneTheLaundrysNameReadsFromTheCounter) { laundrysNameReadsFromTheCounter(1600, 720); }
TEST_P(M212001055, OnASmallTabletTheLaundrysNameReadsFromTheCounter) { laundrysNameReadsFromTheCounter(1024, 600); }

// Once the meat is taken out to thaw, the names of the butter, the candle and the meat on the table lay on each other
// from the table's stop, as the pupil looked at the candle or the butter: the meat's, before the candle, covered the
// candle's name and half the butter's. They stand apart now, on the screen and in each eye of the viewer.
TEST_P(M212001055, TheNamesOnTheTableStandApartOnceTheMeatThawsThere) {
    start();
    fridgeAndMeat();
    const List<String> names = {"ButterLabel", "CandleLabel", "MeatLabel"};
    for (const char* thing : {"Candle", "Butter"}) {
        driver.gaze(thing);
        driver.wait(0.5f);
        Sight::lookAgain();
        // Each name's plate as each eye sees it.
        List<std::tuple<String, Eye, Rect>> plates;
        for (const String& name : names) {
            const Ref<Node> plate = driver.find(name)->find("Plate");
            for (const DrawnShape& shape : DrawnRecord::shapes())
                if (shape.owner && plate == &shape.owner->node()) plates.add({name, shape.eye, shape.body()});
        }
        for (const String& name : names)
            EXPECT_TRUE(
                std::any_of(plates.begin(), plates.end(), [&](const auto& p) { return std::get<0>(p) == name; }))
                << name << " from " << thing;
        for (int a = 0; a < plates.size(); ++a)
            for (int b = a + 1; b < plates.size(); ++b)
                if (std::get<1>(plates[a]) == std::get<1>(plates[b]))
                    EXPECT_FALSE(std::get<2>(plates[a]).overlaps(std::get<2>(plates[b])))
                        << std::get<0>(plates[a]) << " and " << std::get<0>(plates[b]) << " looking at the " << thing;
    }
}

// The heat camera's screen at the freezer stands clear of the candle's name, which stands high above the candle to
// keep clear of the meat's on the table: the name lay over the screen's line of the freezer's temperature.
TEST_P(M212001055, TheFreezersHeatCameraStandsClearOfTheCandlesName) {
    start();
    dwell("FridgeDoor");
    driver.waitFor([&] { return driver.isVisible("TemperCam"); }, "the freezer's thermal pictures", 90);
    driver.gaze("TemperScreen");
    driver.wait(0.5f);
    Sight::lookAgain();
    const Ref<Node> screen = driver.find("TemperScreen"), name = driver.find("CandleLabel/Plate");
    int seen = 0;
    for (const DrawnShape& a : DrawnRecord::shapes()) {
        if (!a.owner || screen != &a.owner->node()) continue;
        ++seen;
        for (const DrawnShape& b : DrawnRecord::shapes())
            if (b.owner && name == &b.owner->node() && b.eye == a.eye)
                EXPECT_FALSE(a.area.overlaps(b.body())) << "in eye " << int(a.eye);
    }
    EXPECT_GT(seen, 0);
}

// On a small tablet the names of the states on the butter's explanation board read, on the screen and in each eye of
// the viewer: the pictures' caption bands left "고체" and "액체" too small to read.
TEST_P(M212001055, OnASmallTabletTheStatesOnTheBoardAreNamedLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    start();
    dwell("Butter");
    driver.waitFor([&] { return driver.isVisible("Board"); }, "the explanation", 200);
    driver.wait(1);
    Sight::lookAgain();
    for (const char* state : {"Left_Solid", "Right_Liquid"}) {
        ASSERT_TRUE(driver.isVisible(state)) << state;
        Shared<Texture> picture = driver.get<Image>(state)->sprite();
        if (picture->atlas) picture = picture->atlas;
        const auto inks = paintedTexts(*picture);
        ASSERT_EQ(inks.size(), 2) << state;  // the emoji and the name
        const float shown = Sight::screenArea(*driver.find(state))->height / picture->paintedSize().y;
        EXPECT_GE(inks[1].second.height * shown, ScreenCheck::smallestLetters) << inks[1].first;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, M212001055, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& mode) { return mode.param ? "Viewer" : "Handheld"; });

/// A screen from a 4:3 tablet's to 21:9, whose halves are the viewer's eyes.
class M212001055Viewer : public testing::TestWithParam<std::pair<int, int>> {};

/// In the viewer the start control, as the resting head sees it, lies clear of the things on the table and their
/// names.
TEST_P(M212001055Viewer, TheStartButtonLiesClearOfTheThingsOnTheTable) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.launch("m212001055");
    driver.until("시작하기", 30);
    driver.tap("시작하기");
    driver.tap("🥽 VR 기기로 보기");
    driver.untilScene(mainScene, 30);
    driver.waitFor([&] { return driver.isVisible("StartButton"); }, "the start", 10);
    driver.holdStill(Driver::stillSeconds);
    DrawnRecord::survey();
    const Ref<Node> start = driver.find("StartButton");
    List<String> covered;
    for (const DrawnShape& button : DrawnRecord::shapes()) {
        if (!button.owner || !button.owner->node().isInside(start)) continue;
        for (const DrawnShape& shape : DrawnRecord::shapes()) {
            if (!shape.owner || shape.eye != button.eye) continue;
            for (const String thing : {"Pan", "Spatula", "Butter", "Candle"}) {
                const String seen = thing + " in eye " + toText(int(shape.eye));
                if (shape.owner->node().isInside(driver.find(thing)) && shape.area.overlaps(button.area) &&
                    !covered.contains(seen))
                    covered.add(seen);
            }
        }
    }
    EXPECT_EQ(covered, List<String>{});
}

// The explanation board comes up before the eyes, to be read where the pupil rests them. As wide as the eye of a
// phone's viewer, each eye cut its inner side off, on a phone and on tablets, whose eyes see as wide; it keeps whole
// within each eye now.
TEST_P(M212001055Viewer, TheExplanationBoardKeepsWithinEachEye) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.launch("m212001055");
    driver.until("시작하기", 30);
    driver.tap("시작하기");
    driver.tap("🥽 VR 기기로 보기");
    driver.untilScene(mainScene, 30);
    const auto dwell = [&](const char* name) {
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(name);
        driver.wait(2.3f);
    };
    driver.waitFor([&] { return driver.isVisible("StartButton"); }, "the start", 10);
    dwell("StartButton");
    driver.waitFor([&] { return Frax_Manager_Main::Inn()->mainOBJ[1]->isInteraction; }, "the experiments", 40);
    dwell("Butter");
    driver.waitFor([&] { return driver.isVisible("Board"); }, "the butter's explanation", 200);
    driver.wait(1);
    Sight::lookAgain();
    EXPECT_EQ(outsideEachEye(*driver.find("Board")), List<String>());
}

INSTANTIATE_TEST_SUITE_P(Sizes, M212001055Viewer,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720), std::pair(1366, 768),
                                         std::pair(2560, 1080), std::pair(2732, 2048)),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                             return formatText("{0}x{1}", info.param.first, info.param.second);
                         });

/// A house of six experiment objects with the list's six boxes, the clear popup and the comparison canvases.
class HeatHouse : public testing::Test {
protected:
    void SetUp() override {
        driver.scene(R"(
- Program: {Frax_Manager_Program: {}}
- Table: {Collider: {kind: Box}}
- Popup: {active: false}
- UI:
    use: theme/canvas
    children:
      - List: {size: [200, 300], children: [{Window: {size: [200, 300]}}]}
)",
                     {"manager_kit"});
        manager = driver.find("Table")->add<Frax_Manager_Main>();
        manager->clearPopup = driver.find("Popup");
        manager->tableCollider = driver.find("Table")->get<Collider>();
        list = driver.find("List")->add<Frax_Manager_TodayList>();
        list->todayList = driver.find("Window");
        for (int i = 0; i < 6; ++i) {
            const Ref<Node> box = Node::create("Box" + toText(i), driver.find("Window"));
            list->todayToggle.add(box->add<Toggle>());
            const Ref<Node> object = Node::create("Object" + toText(i));
            object->add<Collider>();
            manager->mainOBJ.add(object->add<HeatObject>());
            manager->compareCanv.add(Node::create("Compare" + toText(i)));
        }
        manager->todayList = list;
        driver.wait(0.1f);
    }

    int enabledObjects() {
        int count = 0;
        for (const Ref<HeatObject>& object : manager->mainOBJ) count += object->isInteraction ? 1 : 0;
        return count;
    }

    Driver driver;
    Ref<Frax_Manager_Main> manager;
    Ref<Frax_Manager_TodayList> list;
};

/// Each chapter ticks its own task, task 3 also shows task 1's comparison, and the sixth tick turns the next
/// enabling into the clear popup with everything off.
TEST_F(HeatHouse, TasksShowTheirComparisonsAndTheLastOpensTheClearPopup) {
    manager->Set_MainOBJInteract(true, false);
    EXPECT_EQ(enabledObjects(), 6);
    manager->Set_ToggleOn(Chapter::SolidDepuser);
    EXPECT_TRUE(list->Get_ToggleState(3));
    EXPECT_FALSE(list->Set_Toggle(3)) << "a ticked task stays as it is";
    manager->Set_MainOBJInteract(false, false);
    manager->Set_MainOBJInteract(true, false);
    EXPECT_TRUE(manager->compareCanv[3]->active());
    EXPECT_TRUE(manager->compareCanv[1]->active()) << "task 3 shows task 1's canvas too";
    EXPECT_FALSE(manager->compareCanv[0]->active());
    for (Chapter chapter : {Chapter::Refrigerator, Chapter::Meat, Chapter::Laundry, Chapter::Butter}) {
        manager->Set_ToggleOn(chapter);
    }
    manager->Set_MainOBJInteract(true, false);
    EXPECT_FALSE(driver.find("Popup")->active()) << "five tasks leave the popup closed";
    EXPECT_EQ(enabledObjects(), 6);
    manager->Set_ToggleOn(Chapter::FireDepuser);
    EXPECT_TRUE(list->Func_CheckClear());
    manager->Set_MainOBJInteract(true, false);
    EXPECT_TRUE(driver.find("Popup")->active());
    EXPECT_EQ(enabledObjects(), 0);
    EXPECT_FALSE(manager->tableCollider->enabled());
    EXPECT_FALSE(manager->mainOBJ[0]->node().get<Collider>()->enabled()) << "colliders go off too";
    EXPECT_FALSE(driver.find("List")->active()) << "the tablet hides the list";
}

/// The tables of the chapters: task, camera-facing canvas, explanation and arrow group.
// The catalogue's previews draw the butter running down into a pool on its dish, the cake in its open box beside the
// misting dry ice, and solid, liquid and gas with the heat going in and coming out along arrows between them, where a
// pat of butter, an ice cube and a flame stood for them as emoji.
TEST(HeatCatalogue, DrawsTheMeltingButterTheCakeOnDryIceAndTheHeatBetweenTheStates) {
    Driver driver;
    expectDrawnPreviews(driver, "m212001055", 3,
                        {{0, "녹아내리는 버터"}, {1, "드라이아이스와 케이크"}, {2, "열에너지의 출입"}});
}

TEST(HeatTables, ChaptersMapToTheirTasksExplanationsAndArrows) {
    struct Row {
        Chapter chapter;
        int task, looker, explain, group;
    };
    const Row rows[] = {{Chapter::Refrigerator, 0, 1, 3, 1}, {Chapter::Meat, 1, 2, 0, 2},
                        {Chapter::Laundry, 2, 4, 2, 4},      {Chapter::SolidDepuser, 3, 0, 1, 0},
                        {Chapter::Butter, 4, 3, 5, 3},       {Chapter::FireDepuser, 5, 5, 4, 5},
                        {Chapter::Relese, 0, 0, -1, 6},      {Chapter::Absorb, 0, 0, -1, 7}};
    for (const Row& row : rows) {
        const ChapterRow got = chapterRow(row.chapter);
        EXPECT_EQ(got.task, row.task) << int(row.chapter);
        EXPECT_EQ(got.looker, row.looker) << int(row.chapter);
        EXPECT_EQ(got.explain, row.explain) << int(row.chapter);
        EXPECT_EQ(energyGroup(row.chapter), row.group) << int(row.chapter);
    }
    EXPECT_EQ(taskObject(0), 2);
    EXPECT_EQ(taskObject(3), 0);
    EXPECT_EQ(taskObject(5), 5);
}

/// The quiz draws only open questions, numbers them in order, keeps a question after a wrong answer, and ends once
/// every question is right instead of drawing for ever.
TEST(HeatQuiz, QuestionsComeOnceRightAndTheQuizEnds) {
    Driver driver;
    driver.scene(R"(
- Board:
    use: theme/canvas
    children:
      - Bar: {children: [{Title: {size: [600, 60], Text: {}}}]}
      - Blind: {size: [100, 40], Text: {}}
      - Answers: {}
      - Right: {active: false}
      - Wrong: {active: false}
- End: {active: false}
)",
                 {"manager_kit"});
    const auto shown = [&](const char* name) { return driver.find(name)->activeInHierarchy(); };
    const Ref<Frax_Manager_Quiz> quiz = driver.find("Board")->add<Frax_Manager_Quiz>();
    quiz->quizTitle = driver.get<Text>("Title");
    quiz->blindTXT = driver.get<Text>("Blind");
    quiz->answerButton = driver.find("Answers");
    quiz->oxIMG = {driver.find("Right"), driver.find("Wrong")};
    quiz->endPopup = driver.find("End");
    quiz->Set_Quiz(false, 0);
    EXPECT_EQ(driver.get<Text>("Blind")->text(), "?");
    EXPECT_TRUE(driver.get<Text>("Title")->text().starts_with("Q1. "));
    const int first = quiz->quizNum;
    quiz->Set_OtherAnswer(!quiz->isRelese);
    driver.waitFor([&] { return shown("Answers"); }, "the answers again", 10);
    EXPECT_EQ(quiz->quizNum, first) << "a wrong answer keeps the question";
    EXPECT_FALSE(quiz->clearSheets[first]);
    List<int> asked = {first};
    for (int round = 0; round < 6; ++round) {
        const int number = quiz->quizNum;
        quiz->Set_Answer(stateChange(number).rightName);
        EXPECT_EQ(driver.get<Text>("Blind")->text(), stateChange(number).name);
        driver.waitFor([&] { return shown("Answers") || shown("End"); }, "the next question", 10);
        if (shown("End")) break;
        EXPECT_FALSE(asked.contains(quiz->quizNum)) << "a right question is not asked again";
        asked.add(quiz->quizNum);
    }
    EXPECT_TRUE(shown("End"));
    EXPECT_EQ(quiz->Get_QuizNum(), -1);
    quiz->Set_Quiz(false, 0);
    EXPECT_TRUE(shown("End")) << "with none left the quiz ends rather than drawing for ever";
}

/// Arrows ride their parents to the goals in a loop, and hiding puts every arrow back where it was shown.
TEST(HeatArrows, AGroupTravelsAndComesBack) {
    Driver driver;
    driver.scene(R"(
- Holder:
    children:
      - Carrier: {position: [0, 0, 0], children: [{Arrow: {position: [0, 1, 0]}}]}
- Goal: {position: [4, 0, 0]}
)");
    const Ref<Frax_EnergyManager> energy = driver.find("Holder")->add<Frax_EnergyManager>();
    for (int i = 0; i < 8; ++i) {
        energy->groupEnergies.add(GroupEnergy());
        energy->prentEnergy.add(Ref<Node>());
    }
    energy->prentEnergy[3] = driver.find("Holder");
    energy->groupEnergies[3].targets = {driver.find("Arrow")};
    energy->groupEnergies[3].goals = {driver.find("Goal")};
    energy->Set_EnergyMove(Chapter::Butter, true, true);
    EXPECT_EQ(driver.find("Arrow")->localPosition(), Vec3()) << "the arrow sits on its carrier";
    driver.wait(1);
    EXPECT_GT(driver.find("Carrier")->position().x, 1);
    driver.wait(1.5f);
    EXPECT_LT(driver.find("Carrier")->position().x, 4) << "the travel loops";
    energy->Set_EnergyMove(Chapter::Butter, false, true);
    EXPECT_FALSE(driver.find("Holder")->active());
    EXPECT_EQ(driver.find("Arrow")->position(), Vec3(0, 1, 0));
    driver.find("Holder")->show();
    energy->Set_EnergyMove(Chapter::Butter, true, true);
    EXPECT_EQ(driver.find("Carrier")->position(), Vec3(0, 0, 0)) << "a later showing starts from the first place";
}

/// The rig walks to a goal and calls back a second after it arrives; a goal it does not have calls back at once.
TEST(HeatParts, TheRigWalksToItsGoalOrCallsBackAtOnce) {
    Driver driver;
    driver.scene(R"(
- Rig: {NavAgent: {speed: 2, angularSpeed: 0}}
- Goal: {position: [0, 0, 2]}
)");
    const Ref<Frax_Player> rig = driver.find("Rig")->add<Frax_Player>();
    rig->player = driver.find("Rig")->get<NavAgent>();
    rig->goals = {driver.find("Goal")};
    Log::record();
    bool called = false;
    rig->Set_Position(3, Callback<>([&] { called = true; }));
    EXPECT_TRUE(called) << "no such goal";
    EXPECT_GE(Log::count("no goal 3"), 1);
    called = false;
    rig->Set_Position(0, Callback<>([&] { called = true; }));
    driver.wait(0.5f);
    EXPECT_FALSE(called);
    driver.waitFor([&] { return called; }, "the arrival", 5);
    EXPECT_NEAR(driver.find("Rig")->position().z, 2, 0.05f);
}

/// A thermometer starts at half and stops exactly at its limit.
/// A label shown again farther off grows its parent by the distance it gained and faces away from the camera; at the
/// same distance it keeps its size; one meant for the viewer alone only resizes on the handheld screen.
TEST(HeatParts, ALabelKeepsItsSizeOnScreenAndFacesAwayFromTheCamera) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Holder:
    position: [0.5, 0, 2]
    children: [{Label: {active: false}}]
- ViewerHolder:
    position: [-0.5, 0, 2]
    children: [{ViewerLabel: {active: false}}]
)",
                 {"manager_kit"});
    for (const String& name : {"Holder", "ViewerHolder"}) {
        SCOPED_TRACE(name);
        const Ref<Node> holder = driver.find(name), label = holder->child(0);
        const Ref<Frax_LookAtEnable> look = label->add<Frax_LookAtEnable>();
        look->perDistV = 0.1f;
        look->isVROnly = name == "ViewerHolder";
        label->show();
        label->hide();
        const Vec3 camera = Camera::main()->node().position();
        const float before = (label->position() - camera).length();
        holder->setPosition(holder->position() + Vec3(0, 0, 1));
        const float grown = 1 + 0.1f * ((label->position() - camera).length() - before);
        label->show();
        EXPECT_NEAR(holder->localScale().x, grown, 0.0001f) << "farther";
        label->hide();
        label->show();
        EXPECT_NEAR(holder->localScale().x, grown, 0.0001f) << "the same distance";
        const float away = dot(label->forward(), (label->position() - camera).normalized());
        if (name == "Holder") {
            EXPECT_GT(away, 0.999f);
        } else {
            EXPECT_LT(away, 0.999f) << "not turned off the viewer";
        }
    }
}

/// The meshes of an object and its shown children become one mesh on the object; the parts are hidden.
TEST(HeatParts, MeshesCombineIntoTheirParent) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Shelf:
    shape: cube
    children:
      - Jar: {shape: cube, position: [2, 0, 0]}
      - Lid: {shape: cube, position: [0, 2, 0]}
      - Hidden: {shape: cube, active: false}
)",
                 {"manager_kit"});
    const Ref<Node> shelf = driver.find("Shelf");
    const int cube = shelf->get<MeshRenderer>()->sharedMesh()->vertices.size();
    shelf->add<Frax_CombineMesh>();
    driver.step();
    EXPECT_TRUE(shelf->active());
    EXPECT_FALSE(driver.find("Jar")->active());
    EXPECT_FALSE(driver.find("Lid")->active());
    const Shared<Mesh> merged = shelf->get<MeshRenderer>()->sharedMesh();
    EXPECT_EQ(merged->vertices.size(), 3 * cube) << "the hidden child stays out";
    EXPECT_NEAR(merged->bounds().max().x, 2.5f, 0.001f);
    EXPECT_NEAR(merged->bounds().max().y, 2.5f, 0.001f);
}

TEST(HeatParts, AThermometerStopsAtItsLimit) {
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    children: [{Meter: {size: [20, 100], Image: {fill: Vertical}}}]
)");
    const Ref<Node> meter = driver.find("Meter");
    meter->hide();
    const Ref<Frax_Thermomenter> thermometer = meter->add<Frax_Thermomenter>();
    thermometer->fill = meter->get<Image>();
    thermometer->fillSpeed = 1;
    thermometer->maxFill = 0.83f;
    meter->show();
    EXPECT_FLOAT_EQ(thermometer->fill->fillAmount(), 0.5f);
    thermometer->Set_TempMove(true);
    driver.wait(1);
    EXPECT_FLOAT_EQ(thermometer->fill->fillAmount(), 0.83f);
}

}  // namespace
}  // namespace vq::app::m212001055
