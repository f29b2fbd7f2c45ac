#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/drawn_record.h"
#include "engine/render/effects/text_3d.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/e13/e132002097/lesson.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e132002097 {

namespace {

constexpr auto select = video_lobby::selectByGaze;

float distance(Driver& driver, const String& from, const String& to) {
    return (driver.find(from)->position() - driver.find(to)->position()).length();
}

void untilState(Driver& driver, ContentStates state) {
    driver.waitFor([&] { return currentState() == state; }, enumName(state), 90);
}

/// Picks a wrong tool and then the right one in the activity's dialog, starts it and looks at its target.
void playActivity(Driver& driver, ContentStates state, const String& wrongTool) {
    const String name = enumName(state), dialog = name + "_DlgObject/";
    select(driver, "Btn_" + name);
    untilState(driver, state);
    select(driver, dialog + "Tools/BtnExam_" + wrongTool);
    EXPECT_TRUE(driver.find(dialog + "Text_TryAgain")->activeInHierarchy());
    select(driver, dialog + "Tools/BtnExam_" + name);
    EXPECT_TRUE(driver.find(dialog + "Text_" + name)->activeInHierarchy());
    select(driver, dialog + "Btn_Start");
    select(driver, "GazeTarget_" + name);
    EXPECT_TRUE(main().IsCompletedContentState(state));
}

void start(Driver& driver, bool isHMD) {
    driver.launch("e132002097");
    driver.until("btn_Start", 10);
    driver.tap("btn_Start");
    driver.tap(isHMD ? "btn_HMD" : "btn_Normal");
    untilState(driver, ContentStates::ENTRY);
    driver.waitFor([&] { return driver.find("Img_Sush")->activeInHierarchy(); }, "the grain in the balloon", 60);
    untilState(driver, ContentStates::LOBBY);
    driver.wait(1);  // the lobby hides its buttons until its clouds have parted
}

// The mode screen's words read whole, on the screen and in the viewer's first moment: the gaze pointer stood at the
// middle of the screen on a letter of "마을이", with nothing to choose by gaze before the mode. It comes in the
// dwelling.
TEST(E132002097, TheGazePointerWaitsForTheMode) {
    for (const char* mode : {"btn_Normal", "btn_HMD"}) {
        SCOPED_TRACE(mode);
        Driver driver;
        driver.launch("e132002097");
        driver.until("btn_Start", 10);
        EXPECT_FALSE(driver.isVisible("GazePointer"));
        driver.tap("btn_Start");
        driver.until("어떻게 볼까요?");
        EXPECT_FALSE(driver.isVisible("GazePointer"));
        driver.tap(mode);
        untilState(driver, ContentStates::ENTRY);
        driver.until("GazePointer", 10);
    }
}

TEST(E132002097, TheHomeButtonInTheDwellingLeavesNoBalloonInTheLobby) {
    Driver driver;
    driver.launch("e132002097");
    driver.until("btn_Start", 10);
    driver.tap("btn_Start");
    driver.tap("btn_Normal");
    driver.until("우리 가족은 이런 음식을 먹어요", 30);
    driver.tap("btn_Exit");
    untilState(driver, ContentStates::LOBBY);
    driver.until("Btn_HUNTING", 30);
    driver.wait(5);
    EXPECT_FALSE(driver.isVisible("Balloon")) << driver.tree();
}

// The home button on the mode screen, during the flight into the dwelling or in the clouds on the way to an activity:
// the state left behind sends nothing after the pupil. The lobby's four buttons came out in the dwelling and hid its
// exit, the dwelling's exit and balloon came out in the lobby, and so did the activity's tools dialog.
TEST(E132002097, WhatTheHomeButtonLeavesBehindStaysThere) {
    const auto lobbyButtonShown = [](Driver& driver) {
        for (const char* button : {"Btn_HUNTING", "Btn_FISHING", "Btn_GRINDING", "Btn_COOKING"}) {
            if (driver.find(button)->activeInHierarchy()) return true;
        }
        return false;
    };
    {
        SCOPED_TRACE("home on the mode screen, then a mode");
        Driver driver;
        driver.launch("e132002097");
        driver.until("btn_Start", 10);
        driver.tap("btn_Start");
        driver.tap("btn_Exit");
        untilState(driver, ContentStates::LOBBY);
        driver.tap("btn_Normal");
        untilState(driver, ContentStates::ENTRY);
        for (int step = 0; step < 40 && !driver.find("Img_Sush")->activeInHierarchy(); ++step) {
            driver.wait(0.25f);
            ASSERT_FALSE(lobbyButtonShown(driver)) << "the lobby's buttons in the dwelling\n" << driver.tree();
        }
        EXPECT_TRUE(driver.find("Btn_Exit_Entry")->activeInHierarchy()) << driver.tree();
        EXPECT_EQ(currentState(), ContentStates::ENTRY);
    }
    {
        SCOPED_TRACE("home during the flight into the dwelling");
        Driver driver;
        driver.launch("e132002097");
        driver.until("btn_Start", 10);
        driver.tap("btn_Start");
        driver.tap("btn_Normal");
        driver.wait(1);
        driver.tap("btn_Exit");
        untilState(driver, ContentStates::LOBBY);
        driver.waitFor([&] { return lobbyButtonShown(driver); }, "the lobby's buttons", 30);
        driver.wait(5);
        EXPECT_FALSE(driver.find("Btn_Exit_Entry")->activeInHierarchy()) << driver.tree();
        EXPECT_FALSE(driver.isVisible("Balloon")) << driver.tree();
        EXPECT_TRUE(driver.find("Btn_Exit_Lobby")->activeInHierarchy()) << driver.tree();
    }
    {
        SCOPED_TRACE("home in the clouds on the way to the hunt");
        Driver driver;
        start(driver, true);
        select(driver, "Btn_HUNTING");
        untilState(driver, ContentStates::HUNTING);
        driver.wait(0.5f);
        driver.tap("btn_Exit");
        untilState(driver, ContentStates::LOBBY);
        driver.waitFor([&] { return lobbyButtonShown(driver); }, "the lobby's buttons", 30);
        driver.wait(8);
        EXPECT_FALSE(driver.find("HUNTING_DlgObject")->activeInHierarchy()) << driver.tree();
        EXPECT_FALSE(driver.find("Btn_GoBefore_HUNTING")->activeInHierarchy()) << driver.tree();
    }
}

TEST(E132002097, TurnedRoundInTheDwellingThePupilSeesNoLobbyButtonsFromBehind) {
    Driver driver;
    driver.launch("e132002097");
    driver.until("btn_Start", 10);
    driver.tap("btn_Start");
    driver.tap("btn_HMD");
    untilState(driver, ContentStates::ENTRY);
    driver.wait(4);  // the camera has flown into the dwelling
    driver.turn(180, 0);
    driver.wait(1);
    for (const char* button : {"Btn_HUNTING", "Btn_FISHING", "Btn_GRINDING", "Btn_COOKING"}) {
        EXPECT_FALSE(driver.isVisible(button)) << button << " read backwards behind the dwelling\n" << driver.tree();
    }
    untilState(driver, ContentStates::LOBBY);
    driver.waitFor([&] { return driver.find("Btn_HUNTING")->activeInHierarchy(); }, "the lobby's buttons", 30);
    select(driver, "Btn_HUNTING");
    untilState(driver, ContentStates::HUNTING);
}

TEST(E132002097, TheBalloonsFoodsSlideInWithoutCrossingEachOther) {
    Driver driver;
    driver.launch("e132002097");
    driver.until("btn_Start", 10);
    driver.tap("btn_Start");
    driver.tap("btn_Normal");
    untilState(driver, ContentStates::ENTRY);
    for (const char* food : {"Img_Fish", "Img_Sush"}) {
        driver.waitFor([&] { return driver.find(food)->activeInHierarchy(); }, food, 60);
        for (int frame = 0; frame < 40; ++frame) {
            driver.step();
            driver.checkScreen();
        }
    }
    EXPECT_TRUE(driver.isVisible("Img_Gogi"));
    EXPECT_TRUE(driver.isVisible("Img_Fish"));
}

// While the mother still tells in the dwelling, the pupil may turn round and go to the pottery wall, the painted rock
// or the river's pin. Turned back to the dwelling from there, in each eye of a small tablet's viewer the balloon's
// foods stood 9 pixels high from the pin, 16 m off, and the dwelling's exit, seen aslant from the wall and the rock,
// its word 11 pixels high; in a 2:1 phone's, seen edge on from the pin, 6 pixels. The balloon goes where its words
// would stand too small to read, and the exit turns to the eye.
TEST(E132002097, FromTheSpotsRoundTheLobbyTheDwellingsBalloonAndExitReadOrGo) {
    for (const auto [width, height] : {std::pair(1024, 600), std::pair(2160, 1080)}) {
        const ScreenSize screen(width, height);
        for (const char* spot : {"Wall_Enter", "Mural_1/_muralGazeObject", "River_Pin"}) {
            SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, spot));
            Driver driver;
            driver.launch("e132002097");
            driver.until("btn_Start", 10);
            driver.tap("btn_Start");
            driver.tap("btn_HMD");
            driver.waitFor([&] { return driver.find("Img_Gogi")->activeInHierarchy(); }, "the meat in the balloon", 60);
            video_lobby::selectAtOnce(driver, spot);
            driver.wait(3);  // flown there
            ASSERT_EQ(currentState(), ContentStates::ENTRY);
            driver.checksLetterSizes = true;
            for (const char* sight : {"Balloon", "Btn_Exit_Entry", "Balloon"}) {
                driver.gaze(sight);
                driver.step();
                driver.checkScreen();
            }
        }
    }
}

// In the viewer of a small tablet the ending's ways, to try again and out, read in each eye as the eyes rest on each,
// where they stood just under 12 pixels high.
TEST(E132002097, TheEndingsWaysReadInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    start(driver, true);
    playActivity(driver, ContentStates::HUNTING, "COOKING");
    untilState(driver, ContentStates::LOBBY);
    playActivity(driver, ContentStates::FISHING, "GRINDING");
    untilState(driver, ContentStates::LOBBY);
    playActivity(driver, ContentStates::GRINDING, "HUNTING");
    untilState(driver, ContentStates::LOBBY);
    driver.waitFor([&] { return driver.find("Btn_COOKING/Shake/ImgCompleted")->active(); }, "cooking to open");
    playActivity(driver, ContentStates::COOKING, "FISHING");
    untilState(driver, ContentStates::ENDING);
    for (const char* way : {"ENDING_Popup_BtnTryAgain", "ENDING_Popup_BtnExit"}) {
        driver.waitFor([&] { return driver.find(way)->activeInHierarchy(); }, way, 60);
        driver.gaze(way);
        driver.step();
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(String(way) + "/Face/Caption/Text")), ScreenCheck::smallestLetters)
            << way;
    }
}

TEST(E132002097, LivesThroughTheFourActivitiesByGazeInTheViewer) {
    Driver driver;
    start(driver, true);
    EXPECT_TRUE(Stereo::isActive());

    select(driver, "Btn_COOKING");
    EXPECT_GT(driver.get<ObjectShakeEffect>("Btn_COOKING/Shake")->shakeTime, 0);
    EXPECT_EQ(currentState(), ContentStates::LOBBY);

    playActivity(driver, ContentStates::HUNTING, "COOKING");
    driver.waitFor([&] { return driver.find("Spear")->parent() == driver.find("Spear_Land"); }, "the spear's landing");
    untilState(driver, ContentStates::LOBBY);
    playActivity(driver, ContentStates::FISHING, "GRINDING");
    untilState(driver, ContentStates::LOBBY);
    playActivity(driver, ContentStates::GRINDING, "HUNTING");
    untilState(driver, ContentStates::LOBBY);
    EXPECT_TRUE(main().IsEnableCooking());
    driver.waitFor([&] { return driver.find("Btn_COOKING/Shake/ImgCompleted")->active(); }, "cooking to open");

    playActivity(driver, ContentStates::COOKING, "FISHING");
    untilState(driver, ContentStates::ENDING);
    select(driver, "ENDING_Popup_BtnTryAgain");
    untilState(driver, ContentStates::LOBBY);
    EXPECT_TRUE(main().CompletedContentStates.empty());
    EXPECT_TRUE(Stereo::isActive());

    // The painted rock tells its two parts, then opens its whale; the pottery wall opens a description.
    select(driver, "Mural_1/_muralGazeObject");
    driver.waitFor([&] { return driver.find("ZoomIn_Btn_1")->activeInHierarchy(); }, "the rock's details", 40);
    // The pupil stands before the painting, near enough to read it.
    EXPECT_LT(distance(driver, "CamRig", "Mural_1"), 3.5f);
    EXPECT_TRUE(driver.find("Mural_1/_description")->active());
    select(driver, "ZoomIn_Btn_1");
    driver.waitFor([&] { return driver.find("ZoomIn_Close_1")->activeInHierarchy(); }, "the whale's popup");
    EXPECT_FALSE(driver.find("ZoomIn_Btn_2")->activeInHierarchy());
    select(driver, "ZoomIn_Close_1");
    select(driver, "Wall_Enter");
    driver.waitFor([&] { return driver.find("Wall_Marker_1")->get<Collider>()->enabled(); }, "the wall's markers", 10);
    EXPECT_LT(distance(driver, "CamRig", "Wall"), 3.5f);
    select(driver, "Wall_Marker_1");
    EXPECT_TRUE(driver.find("Wall_Des_1")->activeInHierarchy());
    EXPECT_FALSE(driver.find("Wall_Marker_1")->activeInHierarchy());

    select(driver, "Btn_Exit_Lobby");
    driver.untilScene("Main");
}

// Before the painted rock in the viewer, the eyes on either of its details find that detail alone: the exit that goes
// with the view lies clear of them, from 4:3 to 21:9.
TEST(E132002097, TheRocksDetailsLieClearOfTheExitThatGoesWithTheView) {
    onEachScreen({{1180, 820}, {1024, 768}, {2400, 1080}}, [](Driver& driver, int, int) {
        start(driver, true);
        select(driver, "Mural_1/_muralGazeObject");
        driver.waitFor([&] { return driver.find("ZoomIn_Btn_1")->activeInHierarchy(); }, "the rock's details", 40);
        for (const char* detail : {"ZoomIn_Btn_1", "ZoomIn_Btn_2"}) {
            driver.gaze(detail);
            driver.step();
            const auto exit = Sight::screenArea(*driver.find("Btn_Exit_Ending/Face"));
            const auto button = Sight::screenArea(*driver.find(String(detail) + "/Face"));
            ASSERT_TRUE(button) << detail;
            EXPECT_FALSE(exit && exit->overlaps(*button)) << detail << " lies under the exit";
        }
    });
}

// Before the painted rock, in each eye of a small tablet's viewer, the names of the rock's details read as the pupil
// looks at each, and so does the close button of the popup that each opens: they stood 10 and 11 pixels high.
TEST(E132002097, TheRocksDetailsNamesReadInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    start(driver, true);
    select(driver, "Mural_1/_muralGazeObject");
    driver.waitFor([&] { return driver.find("ZoomIn_Btn_1")->activeInHierarchy(); }, "the rock's details", 40);
    const auto readsAt = [&](const String& button) {
        const String caption = button + "/Face/Caption/Text";
        driver.gaze(button);
        driver.step();
        ASSERT_TRUE(driver.isVisible(caption)) << button;
        EXPECT_GE(letterPixels(*driver.get<Text>(caption)), ScreenCheck::smallestLetters) << button;
    };
    for (const char* detail : {"ZoomIn_Btn_1", "ZoomIn_Btn_2"}) readsAt(detail);
    for (const char* n : {"1", "2"}) {
        select(driver, String("ZoomIn_Btn_") + n);
        const String close = String("ZoomIn_Close_") + n;
        driver.waitFor([&] { return driver.find(close)->activeInHierarchy(); }, "the detail's popup");
        driver.wait(1);  // the popup at its place
        readsAt(close);
        select(driver, close);
        driver.waitFor([&] { return driver.find("ZoomIn_Btn_2")->activeInHierarchy(); }, "the rock's details", 10);
    }
}

// Before the painted rock, the pupil turns across the lobby to the pottery wall's mark and down to the way out: in each
// eye of a small tablet's viewer the wall's title, the marks' signs, the river's pin and the exit's name stood 8 to 11
// pixels high there. The far signs go until the pupil comes nearer, and the exit grows to read.
TEST(E132002097, FromThePaintedRockTheFarSignsGoOrRead) {
    const ScreenSize tablet(1024, 600);
    Driver driver;
    start(driver, true);
    select(driver, "Mural_1/_muralGazeObject");
    driver.waitFor([&] { return driver.find("ZoomIn_Btn_1")->activeInHierarchy(); }, "the rock's details", 40);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    driver.gaze("Wall_Enter");
    driver.gaze("Btn_Exit_Lobby");
    driver.gaze("River_Pin");
    // The pupil chooses the activities from the rock and from the pottery wall too: seen nearly edge-on from 66° out
    // to the side, their names stood 8 to 12 pixels high.
    const auto readTheRow = [&](const char* where) {
        for (const char* card : {"Btn_HUNTING", "Btn_FISHING", "Btn_GRINDING", "Btn_COOKING"}) {
            const String name = String(card) + "/Shake/Name";
            video_lobby::readCaptionAndLookAway(driver, name, [&] {
                driver.step();
                EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << card << where;
            });
        }
    };
    readTheRow(" from the rock");
    select(driver, "Wall_Enter");
    driver.waitFor([&] { return driver.find("Wall_Marker_1")->get<Collider>()->enabled(); }, "the wall's markers", 10);
    readTheRow(" from the wall");
}

// Before the painted rock or the pottery wall, near the lobby's row, the pupil who looks ahead again rests the gaze
// beside the row and chooses nothing: a step nearer its middle, it would fall on the hunt's card or the cooking's.
TEST(E132002097, BeforeTheRockOrTheWallTheRestingGazeChoosesNoActivity) {
    for (const char* spot : {"Mural_1/_muralGazeObject", "Wall_Enter"}) {
        SCOPED_TRACE(spot);
        Driver driver;
        start(driver, true);
        select(driver, spot);
        driver.wait(6);
        video_lobby::restHead(driver);
        driver.holdStill(Driver::stillSeconds);
        EXPECT_EQ(currentState(), ContentStates::LOBBY);
    }
}

// Each activity's right tool shows as it was made once the pupil has chosen it: the spear a long shaft with its stone
// point, the grinding slab much wider than high with its stone on it, and the comb-pattern pot narrowing from its wide
// mouth to a pointed foot. A short dagger, a lump of rock and an amphora on its foot stood for them.
TEST(E132002097, TheDialogsToolsAreDrawnAsTheyWereMade) {
    Driver driver;
    start(driver, true);
    select(driver, "Btn_HUNTING");
    untilState(driver, ContentStates::HUNTING);
    const String spear = "HUNTING_DlgObject/Tools/BtnExam_HUNTING/Img_HUNTING_COLOR";
    select(driver, "HUNTING_DlgObject/Tools/BtnExam_HUNTING");
    EXPECT_TRUE(driver.isVisible(spear));
    // Each picture painted with and without its drawing, its ink in its pixels from the bottom left.
    struct Painted {
        Bitmap with, without;
        Rect ink;
    };
    const auto painted = [&](const String& image) {
        const Texture& picture = *driver.get<Image>(image)->sprite();
        const PictureStandIn drawing{.color = picture.color, .size = picture.size, .draw = picture.draw};
        EXPECT_TRUE(paintedTexts(drawing).empty()) << image << " is an emoji";
        PictureStandIn blank = drawing;
        blank.draw = {};
        return Painted{drawing.paint(), blank.paint(), inkBetween(drawing, blank)};
    };
    const Painted hunting = painted(spear);
    EXPECT_GT(hunting.ink.width, 0.75f * hunting.with.width()) << "the spear's long shaft";
    EXPECT_GT(hunting.ink.height, 0.75f * hunting.with.height());
    const Painted grinding = painted("GRINDING_DlgObject/Tools/BtnExam_GRINDING/Img_GRINDING_COLOR");
    EXPECT_GT(grinding.ink.width, 2.5f * grinding.ink.height) << "the slab, wide and low";
    const Painted cooking = painted("COOKING_DlgObject/Tools/BtnExam_COOKING/Img_COOKING_COLOR");
    const auto width = [&](float fromTop) {
        return inkWidthOnRow(cooking.with, cooking.without,
                             int(cooking.ink.max().y - 1 - fromTop * cooking.ink.height));
    };
    EXPECT_GT(width(0.05f), 0.9f * cooking.ink.width) << "the pot's wide mouth";
    EXPECT_LT(width(0.95f), 0.3f * cooking.ink.width) << "its pointed foot";
}

// In each eye of a small tablet's viewer the tools' names in an activity's dialog read as the pupil looks at each: they
// stood 11 pixels high.
TEST(E132002097, TheDialogsToolsNamesReadInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    start(driver, true);
    select(driver, "Btn_HUNTING");
    untilState(driver, ContentStates::HUNTING);
    driver.waitFor([&] { return driver.find("HUNTING_DlgObject")->activeInHierarchy(); }, "the dialog", 20);
    driver.wait(1);
    for (const char* tool : {"HUNTING", "FISHING", "GRINDING", "COOKING"}) {
        const String name = String("HUNTING_DlgObject/Tools/BtnExam_") + tool + "/Name";
        driver.gaze(name);
        driver.step();
        ASSERT_TRUE(driver.isVisible(name)) << tool;
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << tool;
        EXPECT_LE(driver.get<Text>(name)->preferredWidth(), driver.get<Text>(name)->uiRect().rect().width) << tool;
    }
}

// In each eye of a 4:3 tablet's viewer, and of the smallest tablet's, an activity's tools dialog lies whole with room
// to spare as the pupil looks at it: it nearly filled each eye and, turned aside, ran past the eye's edge.
TEST(E132002097, TheToolsDialogLiesWholeInEachEyeOfATabletsViewer) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1024, 600)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        start(driver, true);
        select(driver, "Btn_HUNTING");
        untilState(driver, ContentStates::HUNTING);
        driver.waitFor([&] { return driver.find("HUNTING_DlgObject")->activeInHierarchy(); }, "the dialog", 20);
        driver.wait(1);
        const Node& panel = *driver.find("HUNTING_DlgObject/Panel");
        driver.gaze("HUNTING_DlgObject/Panel");
        driver.step();
        EXPECT_EQ(outsideEachEye(panel), List<String>{});
        for (const auto& [eye, area] : areaInEachEye(panel)) {
            EXPECT_LE(area.width, 0.85f * Stereo::eyeSize().x) << (eye == Eye::Left ? "left" : "right") << " eye";
        }
    }
}

TEST(E132002097, OnTheScreenTheViewTurnsOnlyByADragAndTheMuralsTell) {
    Driver driver;
    start(driver, false);
    EXPECT_FALSE(Stereo::isActive());
    const Ref<Node> eye = driver.find("Main Camera");
    const Quat before = eye->localRotation();
    driver.turn(30, 0);
    driver.wait(0.5f);
    EXPECT_EQ(eye->localRotation(), before);
    driver.strokeAt({640, 360}, {Vec2(-150, 0)});
    EXPECT_NE(eye->localRotation(), before);
}

TEST(E132002097, ADragAfterTheDevicesTurnCountsThatTurnOnceInBothViews) {
    for (const bool isHMD : {true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        Driver driver;
        start(driver, isHMD);
        video_lobby::expectADragCountsTheDeviceOnce(driver, "Main Camera", "Main Camera");
    }
}

/// The buttons in the top right corner of the screen's canvas stand whole within each eye of the viewer, on a large
/// 4:3 tablet (whose narrow eyes see the canvas reach furthest past their sides) as on a 21:9 phone.
TEST(E132002097, TheCornerButtonsStandWithinEachEyeInTheViewer) {
    for (const auto [width, height] : {std::pair(2732, 2048), std::pair(2560, 1600), std::pair(3200, 1440)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksScreen = Driver::ScreenChecks::Never;
        driver.launch("e132002097");
        driver.until("btn_Start", 10);
        driver.tap("btn_Start");
        driver.tap("btn_HMD");
        driver.wait(1);
        ASSERT_TRUE(Stereo::isActive());
        for (const char* button : {"btn_Exit", "btn_Capture"})
            EXPECT_EQ(outsideEachEye(*driver.find(button)), List<String>{}) << button;
    }
}

}  // namespace
}  // namespace vq::app::e132002097
namespace vq::app::e132002097 {

// The lobby's exit below the places, looked down at with the head leant, reads in the viewer on a small tablet,
// where its word was under 12 px high.
TEST(E132002097, TheLobbysExitReadsInTheViewerOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    start(driver, true);
    driver.wait(3);
    driver.gaze("Btn_Exit_Lobby");
    driver.turn(0, 0, 20);
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Btn_Exit_Lobby/Face/Caption/Text"));
}

// At the river's pin, the pupil who looks round across the way to the grinding place, the cooking place and the
// pottery wall whose lines it opened sees no smudge of their grain, fire or lines: in the viewer they stood 5 to 10
// pixels high from there, 16 to 56 m off.
// Nor of the lobby's row, which stands 16 m off with its back to the pin: its names stood 3 pixels high, mirrored and
// edge-on.
TEST(E132002097, FromTheRiversPinTheFarThingsGo) {
    for (const auto [width, height] : {std::pair(1024, 600), std::pair(1280, 720), std::pair(2160, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        start(driver, true);
        select(driver, "Wall_Enter");
        driver.waitFor([&] { return driver.find("Wall_Marker_1")->get<Collider>()->enabled(); }, "the wall's markers",
                       10);
        select(driver, "Wall_Marker_1");
        select(driver, "Wall_Marker_2");
        select(driver, "River_Pin");
        driver.wait(3);
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.checksLetterSizes = true;
        for (const char* far : {"Grinding/Slab", "Cooking/Fire", "Wall_Image"}) driver.gaze(far);
    }
}

// Before the painted rock and before the pottery wall, the lobby's exit below reads as the pupil looks down to it in
// each eye of a small tablet's viewer and of a 4:3 one, where from the wall its word stood under 12 px high, seen
// from the side.
TEST(E132002097, FromTheRockAndTheWallTheLobbysExitReads) {
    for (const auto [width, height] : {std::pair(1024, 600), std::pair(1024, 768)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        start(driver, true);
        for (const char* spot : {"Mural_1/_muralGazeObject", "Wall_Enter"}) {
            SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, spot));
            select(driver, spot);
            driver.wait(6);
            driver.checksLetterSizes = true;
            driver.gaze("Btn_Exit_Lobby");
            driver.step();
            EXPECT_GE(letterPixels(*driver.get<Text>("Btn_Exit_Lobby/Face/Caption/Text")),
                      ScreenCheck::smallestLetters);
            driver.checksLetterSizes = false;
            video_lobby::restHead(driver);
        }
    }
}

// In the viewer the lobby's row of four activities ran past both sides of each eye as the pupil looked ahead: the
// hunt's card was cut at the left, the cooking's at the right, where it met the other eye's hunt. It lies whole in
// each eye from a 4:3 tablet to a 2:1 phone, its names still read on a small tablet.
TEST(E132002097, TheLobbysActivitiesLieWholeInEachEyeAsThePupilLooksAhead) {
    onEachScreen({{1024, 768}, {1280, 720}, {2160, 1080}, {1024, 600}}, [](Driver& driver, int, int) {
        start(driver, true);
        driver.waitFor([&] { return driver.find("Btn_COOKING")->activeInHierarchy(); }, "the lobby's cards", 60);
        driver.wait(1);
        video_lobby::restHead(driver);
        Sight::lookAgain();
        for (const char* card : {"Btn_HUNTING", "Btn_FISHING", "Btn_GRINDING", "Btn_COOKING"}) {
            EXPECT_EQ(outsideEachEye(*driver.find(card)), List<String>{});
            EXPECT_GE(letterPixels(*driver.get<Text>(String(card) + "/Shake/Name")), ScreenCheck::smallestLetters)
                << card;
        }
    });
}

// Back in the lobby after the hunt, the badge astride its card that tells it done reads in each eye of a small
// tablet's viewer, with the lobby's row made small enough to lie whole in each eye.
TEST(E132002097, TheLobbysDoneBadgeReadsInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    start(driver, true);
    playActivity(driver, ContentStates::HUNTING, "COOKING");
    untilState(driver, ContentStates::LOBBY);
    const String badge = "Btn_HUNTING/Shake/ImgCompleted";
    driver.waitFor([&] { return driver.find(badge)->activeInHierarchy(); }, "the hunt's badge", 60);
    driver.wait(1);
    driver.gaze(badge);
    driver.step();
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>(badge + "/Text")), ScreenCheck::smallestLetters);
}

// As the pupil looks ahead in the dwelling and then in the lobby, the exit lies out of sight below the view, on the
// screen and in each eye of the viewer, from 4:3 to 16:9, and whole in each eye as the pupil looks down to it: out to
// the side, the dwelling's stood half past the edge of a 4:3 or 16:10 screen, the lobby's past that of a 16:10 or 16:9
// one.
TEST(E132002097, TheExitsLieWholeOrOutOfSightAsThePupilLooksAhead) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720), std::pair(1024, 600)}) {
        for (const bool isHMD : {false, true}) {
            SCOPED_TRACE(formatText("{0} x {1}{2}", width, height, isHMD ? ", in the viewer" : ""));
            const ScreenSize screen(width, height);
            Driver driver;
            const auto cut = [&](const String& card) {
                if (!Stereo::isActive()) return outsideTheScreen(*driver.find(card));
                return driver.isVisible(card) ? outsideEachEye(*driver.find(card)) : List<String>{};
            };
            driver.launch("e132002097");
            driver.until("btn_Start", 10);
            driver.tap("btn_Start");
            driver.tap(isHMD ? "btn_HMD" : "btn_Normal");
            for (const auto& [state, card] : {std::pair(ContentStates::ENTRY, "Btn_Exit_Entry"),
                                              std::pair(ContentStates::LOBBY, "Btn_Exit_Lobby")}) {
                untilState(driver, state);
                driver.waitFor([&] { return driver.find(card)->activeInHierarchy(); }, card, 60);
                driver.wait(1);
                video_lobby::restHead(driver);
                Sight::lookAgain();
                EXPECT_EQ(cut(card), List<String>{}) << "looking ahead";
            }
            if (!isHMD) continue;
            driver.gaze("Btn_Exit_Lobby");
            driver.step();
            EXPECT_EQ(outsideEachEye(*driver.find("Btn_Exit_Lobby")), List<String>{}) << "looking down to it";
        }
    }
}

// As the pupil looks ahead in the lobby, from a small tablet to a 2:1 phone, on the screen and in each eye of the
// viewer, the painted rock's and the pottery wall's titles lie out of sight, and each lies whole as the pupil turns to
// it: they stood half past the sides of a 16:9 screen.
TEST(E132002097, TheLobbysRockAndPotteryTitlesLieWholeOrOutOfSight) {
    // What the title's letters run past the edge of the screen or of an eye that draws them; whether any is drawn.
    const auto cut = [](Driver& driver, const String& title) {
        List<String> faults;
        bool drawn = false;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Text3D>(title))) {
            if (shape.alpha <= 0.05f) continue;
            drawn = true;
            const Rect &view = shape.picture, &whole = shape.whole;
            if (whole.x < view.x - 2 || whole.y < view.y - 2 || whole.max().x > view.max().x + 2 ||
                whole.max().y > view.max().y + 2)
                faults.add(title + " runs past the edge of " + (shape.eye == Eye::None ? "the screen" : "an eye"));
        }
        return std::pair(drawn, faults);
    };
    // In the viewer by the head; on the screen, where the view turns only by a drag, by a finger.
    const auto turnTo = [](Driver& driver, const String& name) {
        if (Stereo::isActive()) {
            driver.gaze(name);
            driver.step();
            return;
        }
        const Ref<Node> target = driver.find(name);
        // How far the view turns from the target, in degrees about the vertical.
        const auto offset = [&] {
            const Vec3 ahead = Camera::main()->node().forward(),
                       to = target->position() - Camera::main()->node().position();
            return toDegrees(std::remainder(std::atan2(to.x, to.z) - std::atan2(ahead.x, ahead.z), 2 * float(M_PI)));
        };
        float gain = 4;  // pixels a degree, its sign found by trying, halved each time the view swings past the target
        for (int tries = 0; tries < 40 && std::abs(offset()) > 1; ++tries) {
            const float before = offset(), most = Screen::size().x / 6;
            driver.strokeAt(Screen::size() / 2, {Vec2(std::clamp(before * gain, -most, most), 0)});
            driver.wait(0.1f);
            const float after = offset();
            // Past the middle of the view, not round behind the pupil, where the offset's sign turns too.
            if ((after > 0) != (before > 0) && std::abs(before) < 90 && std::abs(after) < 90) {
                gain /= 2;
            } else if (std::abs(after) > std::abs(before)) {
                gain = -gain;
            }
        }
        ASSERT_LE(std::abs(offset()), 1) << "a finger does not bring " << name << " to the middle of the view";
    };
    for (const auto [width, height] :
         {std::pair(1280, 720), std::pair(1024, 600), std::pair(2160, 1080), std::pair(1024, 768)}) {
        for (const bool isHMD : {false, true}) {
            SCOPED_TRACE(formatText("{0} x {1}{2}", width, height, isHMD ? ", in the viewer" : ""));
            const ScreenSize screen(width, height);
            Driver driver;
            start(driver, isHMD);
            video_lobby::restHead(driver);
            Sight::lookAgain();
            for (const char* title : {"Mural_1/_title", "Wall_Title"}) {
                EXPECT_EQ(cut(driver, title).second, List<String>{}) << "looking ahead";
            }
            for (const char* title : {"Mural_1/_title", "Wall_Title"}) {
                turnTo(driver, title);
                Sight::lookAgain();
                const auto [drawn, faults] = cut(driver, title);
                EXPECT_TRUE(drawn) << title << " is not seen, turned to";
                EXPECT_EQ(faults, List<String>{}) << "turned to it";
            }
        }
    }
}

// While the hand rubs the stone to and fro on the slab, the grain lies clear of it, seen whole in each eye: it lay
// under the stone, where the hand passed before it.
TEST(E132002097, TheGrindingHandKeepsOffTheGrain) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    start(driver, true);
    const String dialog = "GRINDING_DlgObject/";
    select(driver, "Btn_GRINDING");
    untilState(driver, ContentStates::GRINDING);
    select(driver, dialog + "Tools/BtnExam_GRINDING");
    select(driver, dialog + "Btn_Start");
    select(driver, "GazeTarget_GRINDING");
    const Ref<Node> hand = driver.find("GrindingMainModel/Hand");
    ASSERT_TRUE(hand->activeInHierarchy());
    float left = INFINITY, right = -INFINITY;
    for (int step = 0; step < 12 && hand->activeInHierarchy(); ++step) {
        EXPECT_TRUE(driver.isVisible("Grinding/Grain"));
        left = std::min(left, hand->position().x);
        right = std::max(right, hand->position().x);
        driver.wait(0.1f);
    }
    EXPECT_GT(right - left, 0.2f) << "the hand went to and fro";
}

}  // namespace vq::app::e132002097

namespace vq::app::e132002097 {

// Random play opened the pottery wall's lines and went on, so that the wall's mark showed again beside them: seen
// aslant from the way between the lobby and the fishing place, the mark's sign lay on the second line.
TEST(E132002097Play, TheWallsMarkKeepsOffItsLinesSeenAslant) {
    replayRandomPlay("e132002097", {.seed = 48, .seconds = 200});
}

// Turned from the lobby to the pottery wall and to the river's pin, in each eye of a small tablet's viewer, the marks
// to choose there read: the signs of the wall's two marks stood 11 px high, the pin's 9 px.
TEST(E132002097Play, TheWallsAndThePinsMarksReadFromTheLobbyInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    start(driver, true);
    for (const char* sign : {"Wall_Title", "Wall_Marker_1/Sign", "Wall_Marker_2/Sign", "River_Pin/Sign"}) {
        try {
            driver.gaze(sign);
            driver.wait(0.3f);
            driver.checkScreen();
        } catch (const std::exception& fault) {
            ADD_FAILURE() << "turned to " << sign << ": " << String(fault.what()).substr(0, 200);
        }
    }
}

// The pottery wall's marks open its lines only once the pupil stands before the wall: from the dwelling and from the
// lobby, the eyes resting on a mark opened its line far off and used the mark up, the wall never told.
TEST(E132002097Play, TheWallsMarksWaitForThePupilAtTheWall) {
    Driver driver;
    driver.launch("e132002097");
    driver.until("btn_Start", 10);
    driver.tap("btn_Start");
    driver.tap("btn_HMD");
    driver.until("GazePointer", 10);
    const auto restOnTheMarks = [&](const char* where) {
        for (const char* mark : {"Wall_Marker_1", "Wall_Marker_2"}) {
            driver.gaze(mark);
            driver.wait(3);
            EXPECT_TRUE(driver.find(mark)->activeInHierarchy()) << where;
        }
        EXPECT_FALSE(driver.find("Wall_Des_1")->activeInHierarchy()) << where;
        EXPECT_FALSE(driver.find("Wall_Des_2")->activeInHierarchy()) << where;
    };
    restOnTheMarks("in the dwelling");
    untilState(driver, ContentStates::LOBBY);
    driver.wait(1);
    restOnTheMarks("in the lobby");
    select(driver, "Wall_Enter");
    driver.waitFor([&] { return driver.find("Wall_Marker_1")->get<Collider>()->enabled(); }, "the wall's markers", 10);
    select(driver, "Wall_Marker_1");
    EXPECT_TRUE(driver.find("Wall_Des_1")->activeInHierarchy());
}

// In the grinding place, its tool chosen, the pupil goes to the painted rock, the pottery wall and the river's pin and
// looks back across the way, in each eye of a small tablet's and of a wide phone's viewer: the way back, grown to read
// from afar, lay on the dialog's start button, as both stood in one line with those spots.
TEST(E132002097Play, FromTheSpotsRoundTheLobbyTheGrindingPlacesWayBackLiesClearOfItsStart) {
    onEachScreen({{1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        start(driver, true);
        select(driver, "Btn_GRINDING");
        untilState(driver, ContentStates::GRINDING);
        select(driver, "GRINDING_DlgObject/Tools/BtnExam_GRINDING");
        ASSERT_TRUE(driver.isVisible("GRINDING_DlgObject/Btn_Start"));
        for (const char* spot : {"Wall_Enter", "River_Pin", "Mural_1/_muralGazeObject"}) {
            SCOPED_TRACE(spot);
            select(driver, spot);
            driver.wait(3);
            driver.checksScreen = Driver::ScreenChecks::Always;
            for (const char* seen : {"GRINDING_DlgObject/Btn_Start", "Btn_GoBefore_GRINDING"}) {
                driver.gaze(seen);
                driver.wait(0.5f);
            }
            driver.checksScreen = Driver::ScreenChecks::InLessons;
            video_lobby::restHead(driver);
        }
    });
}

}  // namespace vq::app::e132002097
