#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/text.h"
#include "engine/media/video_player.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/stand_in/picture.h"
#include "frameworks/phase_scene/vr_menu_test.h"
#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/scene_manager.h"
#include "lessons/m22/m222001063/currents.h"
#include "lessons/m22/m222001063/tidal_flat.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m222001063 {
namespace {

using program_kit::Frax_ProgramManager;
using program_kit::Frax_SoundManager;

// A change that opens the lesson's package before its fade, and is dropped during the fade, closes the package as it
// goes: left open, the next change that opens it would find it so and stop.
TEST(M222001063Kit, AChangeDroppedDuringItsFadeLeavesThePackageClosed) {
    Driver driver;
    driver.launch("m222001063");
    driver.until("Btn_Start");
    const int before = Package::allOpen().size();
    const Ref<program_kit::Frax_SceneManager> scenes = program_kit::Frax_SceneManager::Instance();
    scenes->Func_SceneLoading(program_kit::SCENE_KIND::Sellect, false);
    driver.step();
    driver.step();
    ASSERT_EQ(Package::allOpen().size(), before + 1);  // open, and the fade has begun
    scenes->stopAllRoutines();
    driver.step();
    EXPECT_EQ(Package::allOpen().size(), before);
    scenes->Func_SceneLoading(program_kit::SCENE_KIND::Sellect, false);
    driver.untilScene("m222001063_SellectContents", 30);
}

/// Plays the lesson as a pupil would: by touch on the tablet, by gaze in the viewer.
class M222001063 : public testing::TestWithParam<bool> {
protected:
    bool viewer = GetParam();
    Driver driver;

    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }
    bool lit(const String& name) { return driver.find(name)->get<MeshRenderer>()->enabled(); }

    /// On the main paths each look chooses what it goes onto once, and `press` then holds the gaze still.
    bool choosesOnce = false;

    /// Chooses it: by a tap, or by one look that rests on it while the ring fills.
    void look(const String& name) {
        driver.waitFor([&] { return shown(name); }, name, 90);
        if (!viewer) {
            driver.tap(name);
            driver.wait(0.2f);
            return;
        }
        const List<String>& chosen = GazeOnset::chosen();
        const int before = chosen.size();
        driver.gaze(name);
        driver.wait(2.3f);
        if (!choosesOnce) return;
        EXPECT_EQ(chosen.size(), before + 1) << name << " is chosen once by one look";
        if (chosen.size() > before) {
            EXPECT_TRUE(chosen[before] == name || chosen[before].ends_with("/" + name)) << chosen[before];
        }
    }

    /// Chooses it, and on a main path holds the gaze still on what the choice brings. Where the lesson's clock runs
    /// on, a test looks and holds once it has seen that.
    void press(const String& name) {
        look(name);
        if (choosesOnce) holdStill();
    }

    /// What a text says once the pupil has turned to it.
    String read(const String& name) {
        if (viewer) driver.gaze(name);
        return driver.text(name);
    }

    void holdStill() {
        if (viewer) driver.holdStill(6);
    }

    /// The text reads at 12 pixels or more, in the viewer as the pupil looks at it.
    void readable(const String& text) {
        if (viewer) driver.gaze(text);
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    }

    void enterMenu() {
        driver.launch("m222001063");
        driver.until("시작하기");
        driver.tap("시작하기");
        driver.tap(viewer ? "Btn_VR" : "Btn_Tablet");
        driver.untilScene("m222001063_SellectContents", 30);
        driver.wait(0.5f);
        EXPECT_EQ(Stereo::isActive(), viewer);
    }

    void enterCurrents() {
        enterMenu();
        holdStill();
        press("Btn_MarineCurrents");
        driver.untilScene("m222001063_MarineCurrents", 30);
    }

    /// Follows one current and waits until the ride has ended.
    void follow(const String& button) {
        SCOPED_TRACE(button);
        holdStill();
        look(button);
        driver.waitFor([&] { return !shown("Btn_YellowSea"); }, "the buttons standing aside", 3);
        holdStill();
        driver.waitFor([&] { return shown("Btn_YellowSea") || shown("QuestUI"); }, "the end of the ride", 120);
    }

    /// Follows the three currents, until the delivery game shows.
    void reachDeliveryGame() {
        enterCurrents();
        for (const char* current : {"Btn_YellowSea", "Btn_Kuroshio", "Btn_EastKorea"}) follow(current);
        driver.waitFor([&] { return shown("QuestUI"); }, "the delivery game", 120);
    }

    /// Reads the request, picks an item and sends it along the legs that reach the destination.
    void deliver(bool rightItem) {
        const Ref<Frax_MarineCurrents> marine = driver.get<Frax_MarineCurrents>("Manager");
        driver.waitFor([&] { return shown("FormBarrier") && !shown("Right") && !shown("Wrong"); }, "the request", 10);
        driver.wait(1.1f);  // the form opens
        EXPECT_FALSE(read("Item").empty());
        const int item = (marine->answer_ItemNum + (rightItem ? 0 : 1)) % 5;
        const int point = marine->answer_CheckPointNum;
        // The game's clock runs 90 s for three requests: the gaze holds still after the item and the legs.
        look("Btn_Fold");
        driver.wait(1.1f);  // the form folds away
        press(formatText("Btn_Item_{0}", item));
        EXPECT_TRUE(shown(formatText("Chosen_{0}", item)));
        static const int firstLeg[] = {0, 1, 1, 2};
        const bool twoLegs = point == 1 || point == 2;
        // The mark shows for 2 s after the ship's last leg: the gaze holds still once it has come.
        if (twoLegs) {
            press(formatText("Btn_Leg_{0}", firstLeg[point]));
            look(formatText("Btn_Leg_{0}", point == 1 ? 3 : 4));
        } else {
            look(formatText("Btn_Leg_{0}", firstLeg[point]));
        }
        const String mark = rightItem ? "Right" : "Wrong";
        driver.waitFor([&] { return shown(mark); }, mark, 15);
        holdStill();
    }

    /// From the menu through the tide guide to the tidal flat, until its opening asks to begin.
    void enterTidalFlat() {
        enterMenu();
        holdStill();
        press("Btn_GuideTide");
        driver.waitFor([&] { return shown("GuideTide_1"); }, "the guide's second page", 60);
        holdStill();
        press("Btn_TidalFlat");
        driver.untilScene("#02.Step", 30);
        driver.waitFor([&] { return shown("Btn_Begin"); }, "the second opening popup", 15);
        EXPECT_FALSE(shown("Popup_0"));
        holdStill();
        press("Btn_Begin");
        EXPECT_TRUE(shown("TimeGauge"));
    }

    /// Chooses the day on the day panel and moves the arrow to an hour.
    void chooseDayAndHour(int day, int hour) {
        holdStill();
        press("Btn_Days");
        driver.wait(0.6f);  // the days pop up row by row
        press(formatText("Btn_Day_{0}", day));
        driver.wait(0.7f);
        EXPECT_FALSE(shown("DayChoice"));
        EXPECT_EQ(read("DayText"), formatText("{0} 일", day));
        press(formatText("Hour_{0}", hour));
    }

    float sea() { return driver.find("Sea")->position().y; }

    /// Returns to the content menu from an end popup's button.
    void backToMenu(const String& button) {
        holdStill();
        press(button);
        driver.untilScene("m222001063_SellectContents", 30);
        EXPECT_TRUE(shown("Btn_Quit"));
    }
};

// On a small tablet and in each eye of its viewer the menu's heading and buttons read, the tide guide's pages and
// buttons too.
TEST_P(M222001063, TheMenusButtonsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enterMenu();
    const auto readable = [&](const char* button) {
        if (viewer) driver.gaze(String(button) + "/Text");
        EXPECT_GE(letterPixels(*driver.get<Text>(String(button) + "/Text")), 12) << button;
    };
    for (const char* button : {"Btn_MarineCurrents", "Btn_Tide", "Btn_GuideTide", "Btn_Quit"}) readable(button);
    // The heading as the pupil looks up to it from the buttons.
    driver.gaze("Menu/Heading");
    EXPECT_GE(letterPixels(*driver.get<Text>("Menu/Heading")), 12);
    holdStill();
    press("Btn_GuideTide");
    driver.waitFor([&] { return shown("GuideTide_0"); }, "the guide's first page", 10);
    driver.gaze("GuideTide_0/Text");
    EXPECT_GE(letterPixels(*driver.get<Text>("GuideTide_0/Text")), 12);
    driver.waitFor([&] { return shown("GuideTide_1"); }, "the guide's second page", 60);
    driver.gaze("GuideTide_1/Text");
    EXPECT_GE(letterPixels(*driver.get<Text>("GuideTide_1/Text")), 12);
    for (const char* button : {"Btn_TideGo", "Btn_TidalFlat"}) readable(button);
}

// The follow panel stands only behind buttons to choose: not during the opening narration, nor once the chosen button
// has flown off while the duck rides, nor in the delivery game.
TEST_P(M222001063, TheFollowPanelShowsOnlyWithItsButtons) {
    enterCurrents();
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Follow")) << "the panel waits for the narration";
    driver.waitFor([&] { return shown("Btn_YellowSea"); }, "the follow buttons", 120);
    if (viewer) driver.gaze("Follow");
    EXPECT_TRUE(driver.isVisible("따라갈 해류"));
    look("Btn_YellowSea");
    driver.waitFor([&] { return !shown("Btn_YellowSea"); }, "the chosen button flown off", 3);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Follow")) << driver.tree();
    driver.waitFor([&] { return shown("Btn_YellowSea"); }, "the end of the ride", 120);
    if (viewer) driver.gaze("Btn_Kuroshio");
    EXPECT_TRUE(driver.isVisible("따라갈 해류"));
    for (const char* current : {"Btn_Kuroshio", "Btn_EastKorea"}) follow(current);
    driver.waitFor([&] { return shown("QuestUI"); }, "the delivery game", 120);
    EXPECT_FALSE(shown("Follow/Panel"));
}

// The follow panel's heading and its three buttons read from where the pupil stands, on a wide phone and in each eye
// of its viewer.
TEST_P(M222001063, TheFollowPanelReads) {
    const ScreenSize screen(1366, 768);
    enterCurrents();
    driver.waitFor([&] { return shown("Btn_YellowSea"); }, "the follow buttons", 120);
    driver.wait(1);
    for (const char* text : {"Follow/Panel/Heading", "Btn_YellowSea/Text", "Btn_EastKorea/Text", "Btn_Kuroshio/Text"}) {
        if (viewer) driver.gaze(text);
        driver.wait(0.2f);
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    }
}

TEST_P(M222001063, FollowsTheThreeCurrentsDeliversThreeRequestsAndLeaves) {
    choosesOnce = true;
    enterCurrents();
    follow("Btn_YellowSea");
    EXPECT_FALSE(lit("Map/Arrows_YellowSea/Arrow_3")) << "the Yellow Sea arrows go off at its end";
    EXPECT_FALSE(shown("QuestUI"));

    follow("Btn_Kuroshio");
    EXPECT_TRUE(lit("Map/Arrows_Kuroshio/Arrow_3")) << "the Kuroshio arrows stay lit";

    holdStill();
    press("Btn_EastKorea");
    driver.waitFor([&] { return shown("Map/ColdModel/Cold_5"); }, "the cold current flowing down", 60);
    driver.waitFor([&] { return shown("Landscaping/Zone"); }, "the meeting zone", 30);
    driver.waitFor([&] { return shown("QuestUI"); }, "the delivery game after the third current", 120);
    EXPECT_FALSE(shown("Map/ColdModel/Cold_5")) << "the cold current's marks go at the end of its stage";
    EXPECT_FALSE(lit("Map/Arrows_EastKorea/Arrow_3"));
    EXPECT_FALSE(shown("Map/Duck"));

    for (const bool right : {true, true, false}) {
        SCOPED_TRACE(formatText("delivery {0}", driver.get<Frax_MarineCurrents>("Manager")->questNum));
        deliver(right);
    }
    driver.waitFor([&] { return shown("ResultPanel"); }, "the result", 10);
    EXPECT_EQ(read("Count"), "2개");
    EXPECT_EQ(read("Result"), "2개의 물건을 배달했습니다.");

    holdStill();
    press("Btn_Quit");
    driver.untilScene("Main", 30);
    driver.wait(0.1f);
    EXPECT_FALSE(Stereo::isActive());
    EXPECT_FALSE(findComponent<Frax_ProgramManager>(Inactive::Include));
    EXPECT_FALSE(findComponent<Frax_SoundManager>(Inactive::Include));
    EXPECT_FALSE(Package::find("m222001063"));
}

// On a small tablet and in each eye of its viewer the tidal flat's two opening popups with the start button, the day
// and hour buttons, the days to choose, the clam button and the digging tutorial read: their words stood 10 to 11
// pixels high.
TEST_P(M222001063, TheTidalFlatsPopupsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    choosesOnce = true;
    enterMenu();
    holdStill();
    press("Btn_GuideTide");
    driver.waitFor([&] { return shown("GuideTide_1"); }, "the guide's second page", 60);
    holdStill();
    press("Btn_TidalFlat");
    driver.untilScene("#02.Step", 30);
    driver.until("Popup_0/Text", 15);
    readable("Popup_0/Text");
    driver.until("Popup_1/Text", 15);
    readable("Popup_1/Text");
    readable("Btn_Begin/Text");
    holdStill();
    press("Btn_Begin");
    for (const char* text : {"Btn_Days/Text", "Hour_0/Text", "Hour_8/Text", "Btn_Earlier/Text", "Btn_Later/Text"})
        readable(text);
    holdStill();
    press("Btn_Days");
    driver.wait(0.6f);  // the days pop up row by row
    for (const int day : {1, 15, 30}) readable(formatText("Btn_Day_{0}/Text", day));
    press("Btn_Day_18");
    driver.wait(0.7f);
    press("Hour_3");
    driver.waitFor([&] { return shown("Btn_Dig"); }, "the clam button at low water", 10);
    readable("Btn_Dig/Text");
    holdStill();
    press("Btn_Dig");
    driver.until("Tutorial/Text", 5);
    readable("Tutorial/Text");
}

// On a small tablet and in each eye of its viewer the tide's clock, its guide, its time buttons and its hours read, and
// so do the button at low water and the panel it opens: they stood 10 to 11 pixels high.
TEST_P(M222001063, TheTidesClockGuideAndButtonsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    choosesOnce = true;
    enterMenu();
    holdStill();
    press("Btn_Tide");
    driver.untilScene("m222001063_Tide", 30);
    const Ref<VideoPlayer> video = driver.get<VideoPlayer>("Screen/Picture");
    driver.waitFor([&] { return video->isPlaying() && !shown("Cover"); }, "the day's video", 5);
    readable("Clock/Text");
    readable("Guide_0/Text");
    holdStill();
    driver.waitFor([&] { return shown("Controller"); }, "the time controller after the guides", 90);
    for (const char* button : {"Btn_Left", "Btn_Clock", "Btn_Right"}) readable(String(button) + "/Text");
    holdStill();
    press("Btn_Clock");
    for (const char* hour : {"Btn_Hour_0", "Btn_Hour_11"}) readable(String(hour) + "/Text");
    look("Btn_Hour_4");
    driver.waitFor([&] { return shown("Btn_Low"); }, "the low tide's button", 30);
    readable("Btn_Low/Text");
    press("Btn_Low");
    driver.waitFor([&] { return shown("Page_1"); }, "the low tide's second page", 60);
    for (const char* text : {"LowWater/Title", "LowWater/Page_1", "Btn_CloseLow/Text"}) readable(text);
}

// On a small tablet and in each eye of its viewer the follow panel, the seas' names on the currents' map, the delivery
// game's request form and its items read: they stood 9 to 11 pixels high.
TEST_P(M222001063, TheFollowPanelTheSeasAndTheRequestFormReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enterCurrents();
    driver.waitFor([&] { return shown("Btn_YellowSea"); }, "the follow buttons", 120);
    driver.wait(1);
    for (const char* text : {"Follow/Panel/Heading", "Btn_YellowSea/Text", "Btn_EastKorea/Text", "Btn_Kuroshio/Text",
                             "Label_YellowSea/Plate/Text", "Label_EastSea/Plate/Text"})
        readable(text);
    for (const char* current : {"Btn_YellowSea", "Btn_Kuroshio", "Btn_EastKorea"}) follow(current);
    driver.waitFor([&] { return shown("QuestUI"); }, "the delivery game", 120);
    driver.waitFor([&] { return shown("FormBarrier"); }, "the request", 10);
    driver.wait(1.1f);  // the form opens
    for (const char* text :
         {"RequestForm/Words/Title", "RequestForm/Words/Item", "RequestForm/Words/Point", "Btn_Fold/Text"})
        readable(text);
    look("Btn_Fold");
    driver.wait(1.1f);  // the form folds away
    for (const char* text : {"Btn_Item_0/Text", "Btn_Item_2/Text"}) readable(text);
}

TEST_P(M222001063, HearsTheTideGuideFindsTheLowAndTheHighTideAndLeaves) {
    choosesOnce = true;
    enterMenu();
    holdStill();
    press("Btn_GuideTide");
    driver.waitFor([&] { return shown("GuideTide_1"); }, "the guide's second page", 60);
    EXPECT_FALSE(shown("Buttons"));
    holdStill();
    look("Btn_TideGo");
    driver.untilScene("m222001063_Tide", 30);
    EXPECT_TRUE(shown("Cover")) << "a title covers the screen until the video plays";
    const Ref<VideoPlayer> video = driver.get<VideoPlayer>("Screen/Picture");
    driver.waitFor([&] { return video->isPlaying(); }, "the day's video", 5);
    EXPECT_TRUE(shown("Cover"));
    driver.wait(0.15f);
    EXPECT_FALSE(shown("Cover"));
    holdStill();
    driver.waitFor([&] { return shown("Controller"); }, "the time controller after the guides", 90);
    EXPECT_FALSE(shown("Guide_2"));

    holdStill();
    press("Btn_Clock");
    // The video plays on from the hour, and the tide's button stands only for its half hour.
    look("Btn_Hour_4");
    EXPECT_EQ(read("Clock/Text"), "오전 10시");
    press("Btn_Low");
    driver.waitFor([&] { return shown("Page_1"); }, "the low tide's second page", 60);
    press("Btn_CloseLow");
    EXPECT_FALSE(shown("EndPopup")) << "the high tide is still to be found";

    press("Btn_Clock");
    look("Btn_Hour_9");
    // Half an hour on, the video reaches the high tide.
    driver.waitFor([&] { return shown("Btn_High"); }, "the high tide", 6);
    EXPECT_EQ(driver.get<Text>("Clock/Text")->text(), "오후 3시 30분");
    press("Btn_High");
    press("Btn_CloseHigh");
    driver.waitFor([&] { return shown("EndPopup"); }, "the end", 5);
    // The panel's close shows the time controller before the end is judged, which then puts it away: shown after,
    // it stood below the end popup and opened the hours under it.
    driver.wait(0.5f);
    EXPECT_FALSE(shown("Controller"));
    EXPECT_FALSE(shown("HourPanel"));

    // Back to the menu, and out of the lesson from there.
    holdStill();
    press("Btn_Replay");
    driver.untilScene("m222001063_SellectContents", 30);
    holdStill();
    press("Btn_Quit");
    driver.untilScene("Main", 30);
    driver.wait(0.1f);
    EXPECT_FALSE(Stereo::isActive());
    EXPECT_FALSE(findComponent<Frax_ProgramManager>(Inactive::Include));
    EXPECT_FALSE(Package::find("m222001063"));
}

// The day's video showed one still wave all day, so that the pupil had no sea to watch fall and rise. It draws the
// shore: at low tide the flat lies bare where at high tide the sea covers it.
TEST_P(M222001063, TheDaysVideoBaresTheFlatAtLowTideAndCoversItAtHighTide) {
    const auto flatIsBare = [&] {
        const Bitmap frame = driver.get<RawImage>("Screen/Picture")->texture->pixels();
        const Color spot = frame.pixel(frame.width() * 6 / 10, frame.height() / 2);
        return spot.r > spot.b;
    };
    enterMenu();
    holdStill();
    press("Btn_Tide");
    driver.untilScene("m222001063_Tide", 30);
    driver.waitFor([&] { return shown("Controller"); }, "the time controller after the guides", 90);
    holdStill();
    press("Btn_Clock");
    look("Btn_Hour_4");
    driver.waitFor([&] { return shown("Btn_Low"); }, "the low tide", 6);
    EXPECT_TRUE(flatIsBare()) << "at low tide";
    press("Btn_Clock");
    look("Btn_Hour_9");
    driver.waitFor([&] { return shown("Btn_High"); }, "the high tide", 6);
    EXPECT_FALSE(flatIsBare()) << "at high tide";
}

TEST_P(M222001063, AHandBlinksAtTheLoadedShipUntilACurrentIsChosen) {
    reachDeliveryGame();
    const Ref<Frax_MarineCurrents> marine = driver.get<Frax_MarineCurrents>("Manager");
    driver.wait(1.1f);
    press("Btn_Fold");
    driver.wait(1.1f);
    EXPECT_FALSE(shown("ShipHint"));
    press(formatText("Btn_Item_{0}", marine->answer_ItemNum));
    std::set<String> poses;
    for (int tick = 0; tick < 6; ++tick) {
        ASSERT_TRUE(shown("ShipHint"));
        EXPECT_NE(shown("Pose_0"), shown("Pose_1")) << "one pose at a time";
        poses.insert(shown("Pose_0") ? "up" : "pressed");
        const Ref<Camera> camera = Camera::main();
        const Vec3 ship = camera->worldToScreen(driver.find("Map/Ship")->position());
        const Vec3 hand = camera->worldToScreen(driver.find("ShipHint/Hand")->position());
        EXPECT_LT(distance(Vec2(ship.x, ship.y), Vec2(hand.x, hand.y)), 4) << "the hand stands on the ship";
        driver.wait(0.25f);
    }
    EXPECT_EQ(poses.size(), 2u) << "the hand blinks";
    holdStill();
    press("Btn_Leg_0");
    EXPECT_FALSE(shown("ShipHint")) << "the hint goes with the choice";
}

TEST_P(M222001063, TheAskedItemPulsesFromTheFoldedFormUntilAnItemIsChosen) {
    reachDeliveryGame();
    const Ref<Frax_MarineCurrents> marine = driver.get<Frax_MarineCurrents>("Manager");
    driver.wait(1.1f);
    press("Btn_Fold");
    driver.wait(4.2f);
    const Ref<Node> asked = driver.find(formatText("Btn_Item_{0}", marine->answer_ItemNum));
    float largest = 0, smallest = 1;
    for (int tick = 0; tick < 24; ++tick) {
        driver.wait(0.05f);
        largest = std::max(largest, asked->localScale().x);
        smallest = std::min(smallest, asked->localScale().x);
    }
    EXPECT_GT(largest, 0.58f);
    EXPECT_LT(smallest, 0.55f) << "it shrinks again, over and over, not left swollen over the next item";
    press(formatText("Btn_Item_{0}", (marine->answer_ItemNum + 1) % 5));
    EXPECT_FLOAT_EQ(asked->localScale().x, 0.5f);
}

TEST_P(M222001063, NoItemIsChosenThroughTheFormOrTheSailingShipsBarrier) {
    reachDeliveryGame();
    driver.wait(1.1f);
    // In the viewer the gaze ray takes the items' boxes, which lie under the barriers: the barriers take it first.
    const auto gazeAt = [&](const char* item) {
        if (!viewer) return;
        driver.gaze(item);
        driver.wait(2.3f);
    };
    gazeAt("Btn_Item_2");
    EXPECT_FALSE(shown("Glow_2")) << "while the form is open";
    press("Btn_Fold");
    driver.wait(1.1f);
    press("Btn_Item_0");
    holdStill();
    press("Btn_Leg_1");
    driver.waitFor([&] { return shown("RouteSecond"); }, "the second choice", 30);
    gazeAt("Btn_Item_1");
    EXPECT_FALSE(shown("Glow_1") || shown("RouteFirst")) << "while the ship sails";
    holdStill();
    press("Btn_Leg_3");
    driver.waitFor([&] { return !shown("ShipBarrier"); }, "the arrival", 30);
}

/// The currents on the tablet, for the cases off the main path.
/// The names of the two seas on the currents' map, and the captions beside it that come with the rides, read from where
/// the pupil stands before it, on a 16:10 tablet and in each eye of its viewer.
TEST_P(M222001063, TheSeasNamesAndTheCaptionsByTheCurrentsMapRead) {
    const ScreenSize screen(1024, 600);
    enterCurrents();
    driver.wait(2);
    for (const char* sea : {"Label_YellowSea/Plate/Text", "Label_EastSea/Plate/Text"}) {
        driver.gaze(sea);
        driver.wait(0.3f);
        EXPECT_GE(letterPixels(*driver.get<Text>(sea)), 12) << sea;
    }
    std::set<int> read;
    for (const char* current : {"Btn_YellowSea", "Btn_Kuroshio", "Btn_EastKorea"}) {
        SCOPED_TRACE(current);
        holdStill();
        look(current);
        driver.waitFor([&] { return !shown("Btn_YellowSea"); }, "the buttons standing aside", 3);
        for (float waited = 0; waited < 120 && !shown("Btn_YellowSea") && !shown("QuestUI"); waited += 0.5f) {
            driver.wait(0.5f);
            Sight::lookAgain();
            for (int caption = 0; caption < 5; ++caption) {
                const String text = formatText("Caption_{0}/Plate/Text", caption);
                if (read.contains(caption) || !Sight::isVisible(*driver.find(text))) continue;
                driver.wait(0.5f);  // fully in
                EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
                read.insert(caption);
            }
        }
    }
    EXPECT_GE(read.size(), 2u) << "the captions that came with the rides";
}

/// The delivery panel reads from where the pupil stands, on a 16:10 tablet and in each eye of its viewer: the open
/// request, then the items to load and the help.
TEST_P(M222001063, TheDeliveryPanelReads) {
    const ScreenSize screen(1280, 800);
    reachDeliveryGame();
    driver.waitFor([&] { return shown("FormBarrier"); }, "the request", 10);
    driver.wait(1.1f);  // the form opens
    const auto reads = [&](std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            driver.gaze(text);
            driver.wait(0.2f);
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
        }
    };
    reads({"RequestForm/Words/Title", "RequestForm/Words/Item", "RequestForm/Words/Point", "Btn_Fold/Text"});
    look("Btn_Fold");
    driver.wait(1.1f);  // the form folds away
    reads({"Btn_Item_0/Text", "Btn_Item_4/Text", "Btn_Help/Text", "QuestUI/Count"});
    // The note that the form folds to keeps none of its words, which stood 4 pixels high there.
    driver.gaze("FormIcon");
    driver.checksLetterSizes = true;
    driver.checkScreen();
    for (const char* text : {"RequestForm/Words/Title", "RequestForm/Words/Item", "Btn_Fold/Text"})
        EXPECT_FALSE(driver.isVisible(text)) << text;
}

// On a small tablet, in each eye of its viewer, what the ship carries, the currents to send it by, the way to learn
// how, the count and the result's buttons stood 10 to 11 pixels high on the board beside the map: they read now.
TEST_P(M222001063, TheLoadAndTheWaysOnReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    reachDeliveryGame();
    const Ref<Frax_MarineCurrents> marine = driver.get<Frax_MarineCurrents>("Manager");
    driver.waitFor([&] { return shown("FormBarrier"); }, "the request", 10);
    driver.wait(1.1f);  // the form opens
    look("Btn_Fold");
    driver.wait(1.1f);  // the form folds away
    const int item = marine->answer_ItemNum;
    press(formatText("Btn_Item_{0}", item));
    for (const String& text : {formatText("Chosen_{0}", item), String("Btn_Leg_0/Text"), String("Btn_Leg_1/Text"),
                               String("Btn_Leg_2/Text"), String("Btn_Help/Text"), String("QuestUI/Count")})
        readable(text);
    marine->Func_TimeOut();
    driver.waitFor([&] { return shown("Btn_Step1"); }, "the result", 10);
    driver.wait(1);
    for (const char* text : {"Btn_Step1/Text", "Btn_Step2/Text", "Btn_Replay/Text", "Btn_Quit/Text"}) readable(text);
}

class M222001063Currents : public M222001063 {};

TEST_P(M222001063Currents, GazingAtTheDuckDuringTheColdCurrentEndsTheRideAndItsNarrationOnce) {
    enterCurrents();
    holdStill();
    press("Btn_EastKorea");
    driver.waitFor([&] { return shown("Map/ColdModel/Cold_1"); }, "the cold current", 60);
    driver.gaze("Map/Duck");
    driver.wait(2.3f);
    driver.waitFor([&] { return shown("Btn_YellowSea"); }, "the follow buttons again", 3);
    EXPECT_FALSE(shown("Map/ColdModel/Cold_1")) << "the cold current's marks go with the ride";
    // The stage's narration does not go on to the meeting zone, nor end the ride again.
    const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
    for (int tick = 0; tick < 160; ++tick) {
        const Shared<AudioClip> clip = sound->voice->clip();
        ASSERT_TRUE(!clip || (clip->name() != "C-3" && clip->name() != "C-3-1")) << "the ended stage narrates on";
        driver.wait(0.25f);
    }
    EXPECT_TRUE(lit("Map/Arrows_EastKorea/Arrow_3")) << "the arrows go off only at the stage's own end";
}

TEST_P(M222001063Currents, TheChosenCurrentFliesToTheMiddleAndTheLastRideEndsItsNarration) {
    enterCurrents();
    follow("Btn_YellowSea");
    follow("Btn_EastKorea");
    holdStill();
    const Ref<Node> chosen = driver.find("Btn_Kuroshio");
    const float startX = chosen->position().x;
    press("Btn_Kuroshio");
    driver.wait(0.3f);
    EXPECT_FALSE(shown("Btn_YellowSea"));
    EXPECT_FALSE(shown("Btn_EastKorea"));
    ASSERT_TRUE(shown("Btn_Kuroshio")) << "the chosen current stays a moment";
    EXPECT_LT(std::abs(chosen->position().x), std::abs(startX)) << "it flies towards the middle";
    EXPECT_GT(chosen->localScale().x, 1.05f) << "and grows";
    driver.wait(1);
    EXPECT_FALSE(shown("Btn_Kuroshio"));
    EXPECT_FLOAT_EQ(chosen->localScale().x, 1);
    // The last ride's end starts the game, and the current's narration does not talk over it.
    const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
    driver.waitFor([&] { return shown("QuestUI"); }, "the delivery game", 120);
    EXPECT_FALSE(sound->voice->isPlaying());
}

/// From the launch into the menu, on the screen or in the viewer.
void toTheMenu(Driver& driver, bool viewer) {
    driver.launch("m222001063");
    driver.until("시작하기");
    driver.tap("시작하기");
    driver.tap(viewer ? "Btn_VR" : "Btn_Tablet");
    driver.untilScene("m222001063_SellectContents", 30);
}

/// In the viewer, rests the gaze on the button once it shows, as long as choosing it takes.
void choose(Driver& driver, const String& button, float within = 120) {
    driver.waitFor([&] { return driver.find(button)->activeInHierarchy(); }, button, within);
    driver.gaze(button);
    driver.wait(2.3f);
}

/// From the launch, on the screen, into the ocean currents.
void toTheCurrentsOnTheScreen(Driver& driver) {
    toTheMenu(driver, false);
    driver.tap("Btn_MarineCurrents");
    driver.untilScene("m222001063_MarineCurrents", 30);
}

// As the duck sets off, the caption that says it follows the current stands whole above the map, clear of the screen's
// top, on a 16:9, a 4:3 and a wide phone's screen, where its plate and the top of its words lay past the top of the
// screen, and then, on the screens of 16:9 and wider, 4 to 6 px below its top; it names the rubber duck in words, where
// a wild duck's emoji stood before them.
TEST(M222001063Screens, TheRidesCaptionStandsWholeAboveTheMap) {
    onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int height) {
        toTheCurrentsOnTheScreen(driver);
        driver.until("Btn_YellowSea", 120);
        driver.tap("Btn_YellowSea");
        driver.until("Caption_0", 5);
        Sight::lookAgain();
        EXPECT_EQ(outsideTheScreen(*driver.find("Caption_0")), List<String>{});
        const std::optional<Rect> plate = Sight::screenArea(*driver.find("Caption_0/Plate"));
        ASSERT_TRUE(plate);
        EXPECT_GE(height - plate->max().y, 12) << "from the plate's top to the screen's";
        EXPECT_EQ(driver.text("Caption_0"), "고무 오리가 해류를 따라가요");
    });
}

// As the duck rides up the East Korea warm current, the current's caption stands beside the East Sea's name on the
// map, on a 16:9 and a 4:3 screen, where its plate lay over the name's top right corner.
TEST(M222001063Screens, TheEastKoreaCurrentsCaptionStandsClearOfTheSeasName) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        toTheCurrentsOnTheScreen(driver);
        driver.until("Btn_EastKorea", 120);
        driver.tap("Btn_EastKorea");
        driver.until("Caption_2", 30);
        Sight::lookAgain();
        const std::optional<Rect> caption = Sight::screenArea(*driver.find("Caption_2/Plate"));
        const std::optional<Rect> sea = Sight::screenArea(*driver.find("Label_EastSea/Plate"));
        ASSERT_TRUE(caption && sea);
        EXPECT_FALSE(caption->overlaps(*sea));
        EXPECT_EQ(outsideTheScreen(*driver.find("Caption_2")), List<String>{});
    });
}

// On the screen, from a 4:3 tablet to a wide phone, the follow panel on the map's left and the delivery panel on its
// right stand whole before the pupil, where on a 4:3 screen the follow buttons ran past its left edge and the request,
// the book and the clock past its right.
TEST(M222001063Screens, TheFollowAndTheDeliveryPanelsStandWholeOnTheScreen) {
    onEachScreen({{1024, 768}, {1280, 800}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        toTheCurrentsOnTheScreen(driver);
        for (const char* current : {"Btn_YellowSea", "Btn_Kuroshio", "Btn_EastKorea"}) {
            driver.until(current, 120);
            Sight::lookAgain();
            EXPECT_EQ(outsideTheScreen(*driver.find("Follow")), List<String>{}) << current;
            driver.tap(current);
        }
        driver.until("QuestUI", 160);
        driver.until("Btn_Item_0", 10);
        driver.wait(1.2f);  // the form opens
        Sight::lookAgain();
        EXPECT_TRUE(driver.isVisible("Item"));
        EXPECT_EQ(outsideTheScreen(*driver.find("QuestUI")), List<String>{});
    });
}

// Escaped to the island, the pupil sees its pines without name tags, where the tags' letters stood 11 px high beside
// the success popup and one ran under it.
TEST(M222001063Screens, TheIslandsPinesCarryNoTagsBesideTheSuccessPopup) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.checksLetterSizes = true;
        toTheMenu(driver, false);
        driver.tap("Btn_GuideTide");
        driver.until("GuideTide_1", 60);
        driver.tap("Btn_TidalFlat");
        driver.until("Btn_Begin", 30);
        driver.tap("Btn_Begin");
        driver.tap("Btn_Days");
        driver.wait(0.7f);
        driver.tap("Btn_Day_18");
        driver.wait(0.7f);
        driver.tap("Hour_3");
        driver.until("Btn_Dig", 10);
        driver.tap("Btn_Dig");
        driver.until("Btn_DigStart", 5);
        driver.tap("Btn_DigStart");
        driver.until("Btn_Island", 40);
        driver.tap("Btn_Island");
        driver.until("Success", 5);
        driver.wait(1);
        EXPECT_TRUE(driver.isVisible("Pine_1"));
    });
}

// In the viewer no button lies within a resting head's sway of the middle of an eye, where the gaze rests: neither
// the way out as the menu comes with the head level, nor the tide guide's two ways on where the guide was chosen or
// with the head level again, nor the hours where the clock button was, nor the time's buttons where an hour was.
// "나가기" lay 2 degrees above the level gaze, the guide's buttons and the hours under the gaze that chose them.
TEST(M222001063Viewer, TheRestingGazeFindsNoButtonByTheMenuTheGuideAndTheHours) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        using app::phase_scene::restingSway;
        const auto clear = [&](const char* board, const char* when) {
            driver.wait(0.6f);
            EXPECT_EQ(onEyeMiddles(*driver.find(board), restingSway), List<String>()) << when;
            driver.holdStill(Driver::stillSeconds);
        };
        toTheMenu(driver, true);
        clear("Menu", "the menu with the head level");
        choose(driver, "Btn_GuideTide");
        driver.until("GuideTide_1", 60);
        clear("Menu", "the guide's ways on where the guide was chosen");
        app::phase_scene::levelTheHead(driver);
        clear("Menu", "the guide's ways on with the head level");
        choose(driver, "Btn_TideGo");
        driver.untilScene("m222001063_Tide", 30);
        driver.until("Controller", 90);
        driver.holdStill(Driver::stillSeconds);
        choose(driver, "Btn_Clock");
        clear("HourPanel", "the hours where the clock button was");
        choose(driver, "Btn_Hour_4");
        driver.until("Btn_Clock", 5);
        clear("Controller", "the time's buttons where the hour was");
    });
}

// In the viewer, once both tides are found, the end's two buttons lie clear of where the gaze closed the high tide's
// panel, and back in the menu its buttons lie clear of where the gaze chose the way back, each by more than a resting
// head's sway: "처음 화면으로" lay under that gaze, and the menu's "나가기" 3 degrees from the next.
TEST(M222001063Viewer, TheRestingGazeFindsNoButtonByTheTidesEndAndTheMenuAfter) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int, int) {
        using app::phase_scene::restingSway;
        const auto shown = [&](const String& name) { return driver.find(name)->activeInHierarchy(); };
        const auto look = [&](const String& button) { choose(driver, button); };
        const auto press = [&](const String& button) {
            choose(driver, button);
            driver.holdStill(Driver::stillSeconds);
        };
        toTheMenu(driver, true);
        driver.holdStill(Driver::stillSeconds);
        press("Btn_GuideTide");
        driver.until("GuideTide_1", 60);
        driver.holdStill(Driver::stillSeconds);
        look("Btn_TideGo");
        driver.untilScene("m222001063_Tide", 30);
        driver.waitFor([&] { return shown("Controller"); }, "the time controller", 90);
        driver.holdStill(Driver::stillSeconds);
        press("Btn_Clock");
        look("Btn_Hour_4");
        press("Btn_Low");
        driver.waitFor([&] { return shown("Page_1"); }, "the low tide's second page", 60);
        press("Btn_CloseLow");
        press("Btn_Clock");
        look("Btn_Hour_9");
        press("Btn_High");
        look("Btn_CloseHigh");
        driver.waitFor([&] { return shown("EndPopup"); }, "the end", 5);
        driver.wait(0.5f);
        EXPECT_EQ(onEyeMiddles(*driver.find("EndPopup"), restingSway), List<String>()) << "the end";
        driver.holdStill(Driver::stillSeconds);
        look("Btn_Replay");
        driver.untilScene("m222001063_SellectContents", 30);
        driver.wait(1);
        EXPECT_EQ(onEyeMiddles(*driver.find("Menu"), restingSway), List<String>()) << "the menu after";
        driver.holdStill(Driver::stillSeconds);
    });
}

// In the viewer, back in the menu from the delivery game's result, its buttons lie clear of where the gaze chose the
// way back by more than a resting head's sway, where that gaze came to rest on "나가기".
TEST(M222001063Viewer, TheWayBackFromTheDeliveryResultLeavesTheMenusButtonsClearOfTheGaze) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int, int) {
        const auto shown = [&](const String& name) { return driver.find(name)->activeInHierarchy(); };
        const auto look = [&](const String& button) {
            driver.waitFor([&] { return shown(button); }, button, 160);
            driver.holdStill(Driver::stillSeconds);
            choose(driver, button);
        };
        toTheMenu(driver, true);
        look("Btn_MarineCurrents");
        driver.untilScene("m222001063_MarineCurrents", 30);
        for (const char* current : {"Btn_YellowSea", "Btn_Kuroshio", "Btn_EastKorea"}) look(current);
        // The game's clock runs out with nothing delivered.
        driver.waitFor([&] { return shown("ResultPanel"); }, "the result", 200);
        look("Btn_Replay");
        driver.untilScene("m222001063_SellectContents", 30);
        driver.wait(1);
        EXPECT_EQ(onEyeMiddles(*driver.find("Menu"), app::phase_scene::restingSway), List<String>());
        driver.holdStill(Driver::stillSeconds);
    });
}

// In the viewer, as the request folds away the items lie clear of where the gaze chose the fold, and once the ship is
// sent the way to learn how lies clear of where the gaze chose the current, each by more than a resting head's sway:
// the items lay just under the fold button and the help just under the last current, and the slightest nod chose them.
TEST(M222001063Viewer, TheRestingGazeFindsNeitherTheItemsNorTheHelpByTheDeliveryBoard) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int, int) {
        const auto shown = [&](const String& name) { return driver.find(name)->activeInHierarchy(); };
        const auto clear = [&](const char* when) {
            driver.wait(0.6f);
            EXPECT_EQ(onEyeMiddles(*driver.find("QuestUI"), app::phase_scene::restingSway), List<String>()) << when;
        };
        toTheMenu(driver, true);
        driver.holdStill(Driver::stillSeconds);
        choose(driver, "Btn_MarineCurrents");
        driver.untilScene("m222001063_MarineCurrents", 30);
        for (const char* current : {"Btn_YellowSea", "Btn_Kuroshio", "Btn_EastKorea"}) {
            driver.waitFor([&] { return shown(current); }, current, 120);
            driver.holdStill(Driver::stillSeconds);
            choose(driver, current);
        }
        driver.waitFor([&] { return shown("FormBarrier"); }, "the request", 160);
        driver.wait(1.1f);  // the form opens
        const Ref<Frax_MarineCurrents> marine = driver.get<Frax_MarineCurrents>("Manager");
        choose(driver, "Btn_Fold");
        clear("the items, where the fold was chosen");
        choose(driver, formatText("Btn_Item_{0}", marine->answer_ItemNum));
        // The Kuroshio is the lowest of the currents to send by, the nearest to the help.
        choose(driver, "Btn_Leg_2");
        clear("the help, where the last current was chosen");
    });
}

// The wall map draws the coasts: the peninsula reaching down from the continent, with the islands of Japan across the
// East Sea, and every mark of the currents and of the delivery routes, the duck's and the ship's start lie on the sea
// between them, where the land was three plain blocks, the peninsula standing apart from the continent and the Yellow
// Sea current running over the continent's corner.
TEST(M222001063Screens, TheMapDrawsTheCoastsAndTheCurrentsRunOnTheSea) {
    Driver driver;
    toTheCurrentsOnTheScreen(driver);
    const Ref<Node> map = driver.find("Map");
    const Shared<Texture> picture = driver.get<Renderer>("Map/Lands")->material()->texture();
    ASSERT_TRUE(picture);
    // A point of the map, in its units from its middle, in the picture's pixels from its top left.
    const auto onLand = [&](Vec2 point) {
        const Vec2 pixel((point.x + 4) * picture->width() / 8, (3 - point.y) * picture->height() / 6);
        for (const Figure& figure : picture->draw) {
            const List<float>& corners = figure.polygon;
            bool inside = false;
            for (int i = 0, j = corners.size() / 2 - 1; i < corners.size() / 2; j = i++) {
                const Vec2 a(corners[2 * i], corners[2 * i + 1]), b(corners[2 * j], corners[2 * j + 1]);
                if ((a.y > pixel.y) != (b.y > pixel.y) && pixel.x < a.x + (pixel.y - a.y) * (b.x - a.x) / (b.y - a.y))
                    inside = !inside;
            }
            if (inside) return true;
            if (figure.circle.size() >= 3) {
                const float rx = figure.circle[2], ry = figure.circle.size() > 3 ? figure.circle[3] : rx;
                const Vec2 d((pixel.x - figure.circle[0]) / rx, (pixel.y - figure.circle[1]) / ry);
                if (d.x * d.x + d.y * d.y <= 1) return true;
            }
        }
        return false;
    };
    for (const Vec2 land : {Vec2(0.4f, 0.5f), Vec2(0.3f, 2.0f), Vec2(-3, 1), Vec2(3.3f, 0.6f)})
        EXPECT_TRUE(onLand(land)) << "the peninsula, where it joins the continent, the continent and Japan";
    int marks = 0;
    std::vector<Ref<Node>> nodes{map};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (const Ref<Node>& child : nodes[i]->children()) nodes.push_back(child);
        const String name = nodes[i]->name();
        bool mark = name == "Duck" || name == "Ship" || name == "ColdCurrent";
        for (const char* kind : {"Arrow_", "Dot_", "Cold_", "Point_", "Landscaping_", "Label_"})
            mark = mark || name.starts_with(kind);
        if (!mark) continue;
        const Vec3 at = map->toLocalPoint(nodes[i]->position());
        EXPECT_FALSE(onLand(at.xy())) << nodes[i]->path() << " at " << at.x << ", " << at.y;
        ++marks;
    }
    EXPECT_GT(marks, 100);
}

TEST_P(M222001063Currents, TheFadePictureIsShownOnlyWhileAFadeCoversOrUncoversTheScene) {
    enterMenu();
    driver.waitFor([&] { return !shown("Fade"); }, "the menu's fade-in ending", 3);
    press("Btn_MarineCurrents");
    EXPECT_TRUE(shown("Fade")) << "the change of scene fades out over the menu";
    driver.untilScene("m222001063_MarineCurrents", 30);
    driver.waitFor([&] { return !shown("Fade"); }, "the opening's fade-in ending", 3);
    driver.waitFor([&] { return shown("Btn_YellowSea"); }, "the follow buttons", 90);
}

TEST_P(M222001063Currents, RequestsRepeatNothingUntilEveryValueHasBeenAskedFor) {
    enterCurrents();
    const Ref<Frax_RandomQuest> quest = driver.get<Frax_RandomQuest>("Manager");
    List<int> items, points;
    for (int draw = 0; draw < 12; ++draw) {
        quest->Func_SetQuest();
        items.add(quest->itemNum);
        points.add(quest->checkPointNum);
    }
    const auto distinctRuns = [](const List<int>& drawn, int count) {
        for (int start = 0; start + count <= drawn.size(); start += count) {
            std::set<int> run;
            for (int index = start; index < start + count; ++index) run.insert(drawn[index]);
            if (int(run.size()) != count) return false;
        }
        return true;
    };
    EXPECT_TRUE(distinctRuns(items, Frax_RandomQuest::items));
    EXPECT_TRUE(distinctRuns(points, Frax_RandomQuest::destinations));
    EXPECT_EQ(driver.get<Frax_MarineCurrents>("Manager")->answer_ItemNum, quest->itemNum);
}

TEST_P(M222001063Currents, TheClockEndsTheGameAfterNinetySecondsEvenWhileTheShipSails) {
    reachDeliveryGame();
    const Ref<Frax_MarineCurrents> marine = driver.get<Frax_MarineCurrents>("Manager");
    driver.wait(1.1f);
    press("Btn_Fold");
    driver.wait(1.1f);
    press(formatText("Btn_Item_{0}", marine->answer_ItemNum));
    driver.wait(80);
    EXPECT_NE(driver.find("Clock/Dial/Needle")->localEuler().z, 0) << "the needle turns";
    press("Btn_Leg_1");
    EXPECT_FALSE(shown("ResultPanel"));
    driver.wait(10);
    EXPECT_TRUE(shown("ResultPanel"));
    EXPECT_EQ(driver.text("Result"), "0개의 물건을 배달했습니다.");
    EXPECT_TRUE(shown("ShipBarrier")) << "the sailing ship's barrier stays";
    EXPECT_FALSE(shown("RouteSecond"));
    EXPECT_EQ(driver.find("Map/Ship")->position(), driver.get<Frax_QuestInteration>("Map/Ship")->firstPos);
}

TEST_P(M222001063Currents, TheResultPutsTheHelpAwayUntilTheNextGame) {
    reachDeliveryGame();
    driver.wait(92);
    ASSERT_TRUE(shown("ResultPanel"));
    EXPECT_FALSE(driver.isVisible("Btn_Help")) << "its tutorial would open over the result";
    press("Btn_Step2");
    driver.waitFor([&] { return shown("Btn_Help"); }, "the help with the next game", 10);
    EXPECT_TRUE(driver.isVisible("Btn_Help"));
    EXPECT_FALSE(shown("ResultPanel"));
}

TEST_P(M222001063Currents, TheTutorialRingsThePanelsPartsAndItsEndStartsTheQuestAgain) {
    reachDeliveryGame();
    driver.wait(1.1f);
    press("Btn_Help");
    driver.waitFor([&] { return shown("QuestUI/Ring_0"); }, "the first rings", 6);
    driver.waitFor([&] { return shown("QuestUI/Ring_2") && !shown("QuestUI/Ring_0"); }, "the fold button's ring", 6);
    driver.waitFor([&] { return shown("FormIcon"); }, "the walk folding the form", 6);
    driver.waitFor([&] { return shown("Btn_StartQuest"); }, "the start after the video", 20);
    driver.waitFor([&] { return shown("QuestUI/Ring_8") && !shown("Hint_Second"); }, "the walk's last step", 30);
    press("Btn_StartQuest");
    EXPECT_FALSE(shown("Tutorial"));
    EXPECT_TRUE(shown("FormBarrier")) << "a request stands open again";
}

// The delivery's tutorial reads on a small tablet and stands clear of the East Sea's name on the map behind it, from
// 4:3 to a wide phone, where its title stood 10 px high and its right edge cut the name in two, only "해" showing.
TEST(M222001063Screens, TheTutorialReadsAndLeavesTheEastSeasNameWhole) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        toTheCurrentsOnTheScreen(driver);
        driver.find("Tutorial")->show();
        driver.wait(0.5f);
        Sight::lookAgain();
        const std::optional<Rect> card = Sight::screenArea(*driver.find("Tutorial/Card"));
        const std::optional<Rect> name = Sight::screenArea(*driver.find("Label_EastSea/Plate"));
        ASSERT_TRUE(card && name);
        EXPECT_FALSE(card->overlaps(*name))
            << "the card's right edge at " << card->max().x << ", the name from " << name->x;
        driver.find("Hint_Second")->show();
        driver.step();
        for (const char* text : {"Tutorial/Title", "Hint_Second"})
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    });
}

TEST_P(M222001063Currents, ATutorialVideoThatCannotOpenStillOffersTheStart) {
    enterCurrents();
    driver.get<VideoPlayer>("Tutorial/Video")->setUrl("file:///no/such/video.mp4");
    driver.find("Tutorial")->show();
    driver.waitFor([&] { return shown("Btn_StartQuest"); }, "the start button", 5);
}

TEST_P(M222001063, DigsClamsOnTheBaredFlatEscapesBeforeTheTideAndReturnsToTheMenu) {
    choosesOnce = true;
    enterTidalFlat();
    chooseDayAndHour(18, 3);
    driver.waitFor([&] { return shown("Btn_Dig"); }, "the clam button at low water", 10);
    EXPECT_NEAR(sea(), -36.29f, 0.01f) << "the flat lies bare";
    EXPECT_FALSE(shown("Btn_Route"));
    // The day chooser stands over the shore's buttons in the viewer: they wait while it shows.
    holdStill();
    press("Btn_Days");
    EXPECT_FALSE(shown("Btn_Dig"));
    // Its card stands in front of the day panel, whose heading it would cut: the panel waits too.
    driver.wait(0.6f);
    EXPECT_FALSE(shown("DayPanel"));
    if (!viewer) EXPECT_FALSE(driver.isVisible("DayPanel/Heading"));
    press("Btn_Day_18");
    driver.wait(0.7f);
    EXPECT_TRUE(shown("Btn_Dig"));
    EXPECT_TRUE(shown("DayPanel"));
    if (!viewer) EXPECT_TRUE(driver.isVisible("DayPanel/Heading"));
    EXPECT_EQ(read("DayText"), "18 일");

    holdStill();
    press("Btn_Dig");
    EXPECT_FALSE(shown("TimeGauge"));
    driver.waitFor([&] { return shown("Btn_DigStart"); }, "the digging tutorial", 5);
    EXPECT_NEAR(driver.find("Player")->position().z, driver.find("DigPoint")->position().z, 0.01f);
    holdStill();
    press("Btn_DigStart");
    EXPECT_TRUE(shown("Bucket"));
    EXPECT_TRUE(shown("Clock"));
    // The digging's clock runs on, and the tide comes back after it: the gaze holds still on the island.
    for (const char* clam : {"Clam_1", "Clam_4"}) look(clam);
    EXPECT_EQ(driver.get<Text>("Count")->text(), "총 2개의 조개를 채취했습니다.");
    // The same clam, picked again while it flies to the bucket, counts once, whether or not the look chose it.
    choosesOnce = false;
    look("Clam_4");
    choosesOnce = true;
    EXPECT_EQ(driver.get<Frax_ClamQuizManger>("Digging")->captureClamCount, 2);

    driver.waitFor([&] { return shown("Btn_Island"); }, "the way to the island as the tide turns", 30);
    driver.wait(2);
    EXPECT_GT(sea(), -36.29f) << "the tide comes back";
    const float risen = sea();
    look("Btn_Island");
    driver.waitFor([&] { return shown("Success"); }, "the success popup", 5);
    // The gaze's ring takes longer than a tap, while the tide rises on.
    const float stopped = sea();
    EXPECT_NEAR(stopped, risen, viewer ? 0.5f : 0.3f) << "the rising tide stops where it was";
    holdStill();
    EXPECT_FALSE(shown("Fail"));
    EXPECT_FALSE(shown("Clock"));
    EXPECT_EQ(read("Count"), "총 2개의 조개를 채취했습니다.");
    EXPECT_NEAR(driver.find("Player")->position().z, driver.find("IslandPoint")->position().z, 0.01f);
    driver.wait(12);
    EXPECT_FALSE(shown("Fail")) << "the digging's own end moves no one a second time";
    EXPECT_NEAR(sea(), stopped, 0.01f) << "the tide stays where it stopped";
    backToMenu("Btn_MenuSuccess");
}

// As the digging begins, the bucket that the clams jump into stands whole in sight beside them, on the screen and in
// each eye of the viewer, where it lay past the bottom corner of the screen.
TEST_P(M222001063, TheBucketStandsInSightAsTheDiggingBegins) {
    enterTidalFlat();
    chooseDayAndHour(18, 3);
    driver.waitFor([&] { return shown("Btn_Dig"); }, "the clam button at low water", 10);
    holdStill();
    press("Btn_Dig");
    driver.waitFor([&] { return shown("Btn_DigStart"); }, "the digging tutorial", 5);
    holdStill();
    press("Btn_DigStart");
    driver.wait(0.5f);
    if (viewer) driver.gaze("Clam_2");  // the pupil looks down to the clams
    driver.wait(0.1f);
    const std::optional<Rect> seen = Sight::areaInPicture(*driver.find("Bucket"));
    const std::optional<Rect> whole = Sight::screenArea(*driver.find("Bucket"));
    ASSERT_TRUE(seen && whole) << "the bucket is out of sight";
    EXPECT_NEAR(seen->width * seen->height, whole->width * whole->height, 1) << "the bucket is cut";
}

TEST_P(M222001063, WalksTheRouteThatTheLowestWaterOpensAndReturnsToTheMenu) {
    enterTidalFlat();
    chooseDayAndHour(18, 4);
    driver.waitFor([&] { return shown("Btn_Route"); }, "the route button", 12);
    EXPECT_NEAR(sea(), -38.3f, 0.01f);
    EXPECT_FALSE(shown("Btn_Dig")) << "the flat was bared an hour before; now the route counts";
    holdStill();
    press("Btn_Route");
    EXPECT_FALSE(shown("DayPanel"));
    driver.waitFor([&] { return shown("RouteEnd"); }, "the island after the walk", 15);
    EXPECT_NEAR(driver.find("Player")->position().z, driver.find("Walk_5")->position().z, 0.01f);
    EXPECT_FALSE(read("RouteEnd/Title").empty());
    backToMenu("Btn_MenuRoute");
}

// On a small tablet, in each eye of its viewer, the way to the island and the flat's ends stood 11 pixels high, the
// ends' buttons just under 12: they read now, as the pupil turns to each.
TEST_P(M222001063, TheWayToTheIslandAndTheFlatsEndsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enterTidalFlat();
    chooseDayAndHour(18, 3);
    press("Btn_Dig");
    driver.waitFor([&] { return shown("Btn_DigStart"); }, "the digging tutorial", 5);
    press("Btn_DigStart");
    driver.waitFor([&] { return shown("Btn_Island"); }, "the way to the island as the tide turns", 40);
    readable("Btn_Island/Text");
    press("Btn_Island");
    driver.waitFor([&] { return shown("Success"); }, "the success popup", 5);
    for (const char* text : {"Success/Text", "Btn_RestartSuccess/Text", "Btn_MenuSuccess/Text"}) readable(text);
    press("Btn_RestartSuccess");
    driver.waitFor([&] { return shown("Btn_Begin"); }, "the opening again", 15);
    press("Btn_Begin");
    chooseDayAndHour(18, 4);
    driver.waitFor([&] { return shown("Btn_Route"); }, "the route button", 12);
    press("Btn_Route");
    driver.waitFor([&] { return shown("RouteEnd"); }, "the island after the walk", 15);
    for (const char* text : {"RouteEnd/Text", "Btn_RestartRoute/Text", "Btn_MenuRoute/Text"}) readable(text);
}

/// The tidal flat on the tablet, for the cases off the main path.
TEST_P(M222001063, LooksRoundTheFlatToThePhotographOnTheShoreAndOpensIt) {
    enterTidalFlat();
    EXPECT_EQ(shown("Look_Pad"), !viewer) << "the look pad is the tablet's only";
    if (viewer) {
        holdStill();
        press("Photo");
    } else {
        // The pad's left edge, half way up, turns the view left at full speed until the finger lifts.
        const Ref<Node> pad = driver.find("Look_Pad");
        const Vec3 rest = driver.find("Look_Knob")->localPosition();
        const Vec2 size = pad->get<UiRect>()->rect().size();
        const Vec3 edge = pad->toWorldPoint(Vec3(-size.x + 6, size.y / 2, 0));
        driver.holdAt(Camera::main()->worldToScreen(edge).xy(), 2.4f);
        const float yaw = driver.find("Look")->euler().y;
        const float input = 1 - 2 * 6 / size.x;  // just inside the edge
        EXPECT_NEAR(std::remainder(yaw, 360.0f), -30 * 2.4f * input, 1.5f) << "30 degrees a second at full input";
        EXPECT_EQ(driver.find("Look_Knob")->localPosition(), rest);
        driver.wait(0.5f);
        EXPECT_EQ(driver.find("Look")->euler().y, yaw) << "the view stays where the finger left it";
        press("Photo");
    }
    driver.waitFor([&] { return shown("Btn_GalaxyClose"); }, "the photograph opened", 3);
    EXPECT_FALSE(shown("Photo"));
    EXPECT_EQ(driver.find("Galaxy_Picture")->get<UiRect>()->size(), Vec2(1024, 640));
    holdStill();
    EXPECT_TRUE(shown("Galaxy")) << "a still gaze where the photograph was closes nothing";
    press("Btn_GalaxyClose");
    EXPECT_FALSE(shown("Galaxy"));
    EXPECT_TRUE(shown("Photo"));
}

class M222001063TidalFlat : public M222001063 {};

TEST_P(M222001063TidalFlat, APupilWhoStaysOnTheFlatIsCarriedToTheIslandWithNothing) {
    enterTidalFlat();
    chooseDayAndHour(18, 3);
    driver.waitFor([&] { return shown("Btn_Dig"); }, "the clam button", 10);
    press("Btn_Dig");
    driver.waitFor([&] { return shown("Btn_DigStart"); }, "the digging tutorial", 5);
    press("Btn_DigStart");
    press("Clam_0");
    driver.waitFor([&] { return shown("Fail"); }, "the failure popup", 40);
    EXPECT_FALSE(shown("Btn_Island"));
    EXPECT_EQ(driver.text("Count"), "총 0개의 조개를 채취했습니다.");
    driver.wait(4.5f);
    EXPECT_NEAR(sea(), -34, 0.01f) << "the flood covers the flat";
    press("Btn_Why");
    EXPECT_TRUE(shown("Page_0"));
    driver.waitFor([&] { return shown("Page_2") && !shown("Page_1"); }, "the last page", 16);
    press("Btn_RestartFail");
    driver.waitFor([&] { return shown("Btn_Begin"); }, "the tidal flat once more", 15);
    EXPECT_NEAR(sea(), -31, 0.01f);
}

TEST_P(M222001063TidalFlat, TheSeaSkyAndSunFollowTheDayAndTheHour) {
    enterTidalFlat();
    const Ref<Frax_OceanManager> ocean = driver.get<Frax_OceanManager>("Ocean");
    const Ref<Frax_MoveArrow> arrow = driver.get<Frax_MoveArrow>("Arrow");
    const Ref<Frax_DayPanalManger> days = driver.get<Frax_DayPanalManger>("Day");
    const auto settle = [&](int hour) {
        driver.waitFor([&] { return ocean->nowHourNum == hour && !ocean->blendChange.isRunning(); },
                       formatText("hour {0}", hour), 20);
        driver.wait(1.6f);
    };
    // The arrow stays at the ends.
    arrow->Button_LeftButton();
    driver.wait(2);
    EXPECT_EQ(arrow->arrowTrNum, 0);
    EXPECT_EQ(ocean->nowHourNum, 0);
    EXPECT_EQ(driver.find("TimeArrow")->position(), driver.find("Hour_0")->position());

    // A second touch while the hour step runs is not a second step: the arrow and the sea keep one hour.
    driver.tap("Btn_Later");
    driver.tapUnusable("Btn_Later");
    settle(1);
    EXPECT_EQ(arrow->arrowTrNum, 1);
    arrow->Button_LeftButton();
    settle(0);

    struct Case {
        int day, hour;
        float sea;
        bool dig, route;
        Color sun;
    };
    const Color night(0, 0, 0, 1), dusk(0.5f, 0.5f, 0.5f, 1), noon(1, 1, 1, 1);
    const Case cases[] = {
        {10, 8, -31, false, false, night},   // no tide on this day, but the sky and the sun go on
        {5, 3, -31, false, false, noon},     // back over the bared flat and the route, the sea is up at 4
        {5, 5, -31, false, false, noon},     // day 5 has its low water only when stepped back
        {5, 4, -38.3f, false, true, noon},   // the lowest water opens the route
        {18, 2, -38.3f, false, true, dusk},  // day 18 keeps the sea as it is when stepped back
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(formatText("day {0}, hour {1}", each.day, each.hour));
        days->Btn_Day(each.day);
        arrow->Button_Time(each.hour);
        settle(each.hour);
        EXPECT_NEAR(sea(), each.sea, 0.01f);
        EXPECT_EQ(shown("Btn_Dig"), each.dig);
        EXPECT_EQ(shown("Btn_Route"), each.route);
        EXPECT_EQ(driver.get<Light>("Sun")->color, each.sun);
        EXPECT_EQ(driver.find("TimeArrow")->position(), driver.find(formatText("Hour_{0}", each.hour))->position());
    }
    // Back at hour 2 the first sky is put back at its end: the picture with which the second begins.
    EXPECT_EQ(Environment::current()->sky, Assets::find<Material>("SkyTide_0"));
    EXPECT_EQ(Assets::find<Material>("SkyTide_0")->getFloat("_Blend"), 1);
    arrow->Button_RightButton();
    settle(3);
    EXPECT_EQ(Environment::current()->sky, Assets::find<Material>("SkyTide_1"));
    EXPECT_EQ(Assets::find<Material>("SkyTide_1")->getFloat("_Blend"), 0.5f);
    EXPECT_NEAR(sea(), -36.29f, 0.01f) << "day 18 bares the flat from hour 3";
    EXPECT_TRUE(shown("Btn_Dig"));
    EXPECT_FALSE(shown("Btn_Route"));
}

// The crab's name reads all along its walk across the bared flat, seen from the shore, where its letters stood some 3
// pixels high.
TEST_P(M222001063TidalFlat, TheCrabsNameReadsAllAlongItsWalk) {
    enterTidalFlat();
    chooseDayAndHour(18, 3);
    const Ref<SkinnedMeshRenderer> crab = driver.get<SkinnedMeshRenderer>("Crab");
    const Vec3 end = driver.find("Way_3")->position();
    float smallest = 1e9f;
    int seen = 0;
    for (int step = 0; step < 400 && distance(driver.find("Crab")->position(), end) > 0.01f; ++step) {
        driver.wait(0.1f);
        Sight::lookAgain();
        if (!driver.isVisible("Crab")) continue;
        ++seen;
        const Camera& camera = *Camera::main();
        const auto tag = crab->captionPlace(camera);
        ASSERT_TRUE(tag);
        const float foot = camera.worldToScreen(tag->foot).y;
        smallest =
            std::min(smallest, std::abs(camera.worldToScreen(tag->foot + camera.node().up() * tag->letters).y - foot));
    }
    EXPECT_GT(seen, 10) << "the crab walks in sight";
    EXPECT_GE(smallest, 12);
}

TEST_P(M222001063TidalFlat, TheFlatsCreaturesMoveEachInItsOwnWay) {
    enterTidalFlat();
    for (const char* star : {"Star_0", "Star_1", "Star_2"}) {
        const float turned = driver.find(star)->localRotation().eulerAngles().z;
        EXPECT_NEAR(std::remainder(turned, 30.0f), 0, 0.01f) << star << " lies in one of twelve directions";
    }
    const Vec3 island = driver.find("Island")->position();
    const auto flat = [](Vec3 point) { return Vec3(point.x, 0, point.z); };
    const float gullRadius = distance(flat(driver.find("Gull")->position()), flat(island));
    const Vec3 beam = driver.find("Beam")->forward();
    driver.wait(3);
    EXPECT_NEAR(distance(flat(driver.find("Gull")->position()), flat(island)), gullRadius, 0.01f) << "the gull circles";
    EXPECT_GT(angleBetween(driver.find("Beam")->forward(), beam), 10) << "the lamp turns";
    driver.wait(40);
    EXPECT_LT(distance(driver.find("Crab")->position(), driver.find("Way_3")->position()), 0.01f)
        << "the crab ends its walk at the last point";
}

/// The joystick look and the gaze ring, on a bench of their own.
TEST(M222001063Look, AJoystickAtItsPivotCornerTurnsTheViewRightAndDown) {
    Driver driver;
    driver.scene(R"(
- EventSystem: {EventSystem: {}}
- View: {tag: MainCamera, Camera: {}}
- UI:
    Canvas: {}
    children:
      - Pad:
          anchor: center
          size: [200, 200]
          pivot: [1, 0]
          Image: {}
          children:
            - Knob: {anchor: center, size: [60, 60], Image: {}, raycastTarget: false}
)");
    const Ref<Node> pad = driver.find("Pad");
    const Ref<Frax_JoysticEvent> joystick = pad->add<Frax_JoysticEvent>();
    joystick->joystickKnobImage = driver.get<Image>("Knob");
    joystick->bgImage = pad->get<Image>();
    joystick->fromLowerRightPivot = true;
    joystick->speed = 30;
    Frax_JoysticEvent& lever = *joystick;
    pad->getOrAdd<EventTrigger>()->up += {&lever, [&lever](Shared<PointerEvent>) { lever.LeverPosiReturn(); }};
    driver.step();
    const Vec3 rest = driver.find("Knob")->localPosition();
    const Vec2 corner = pad->position().xy() + Vec2(-1, 1);
    driver.holdAt(corner, 1);
    const Vec3 turned = driver.find("View")->euler();
    EXPECT_NEAR(turned.y, 30 * 0.707f, 2) << "right by the input's length at most";
    EXPECT_NEAR(turned.x > 180 ? turned.x - 360 : turned.x, 30 * 0.707f, 2) << "down";
    EXPECT_EQ(driver.find("Knob")->localPosition(), rest) << "the release brings the knob back";
    driver.wait(1);
    EXPECT_EQ(driver.find("View")->euler(), turned) << "and the view stops";
}

/// A camera with the gaze pointer and its ring, before the scene's own objects.
void playGazeRig(Driver& driver, const String& objects) {
    driver.scene(String(R"(
- EventSystem: {EventSystem: {}}
- View:
    tag: MainCamera
    Camera: {}
    XRRotate: {isTracking: true, rotateTarget: ~, rotateTarget2: ~}
    children:
      - Overlay:
          use: theme/camera_canvas
          children:
            - Ring: {anchor: center, size: [64, 64], box: clear, fill: Radial, fillAmount: 0, raycastTarget: false}
)") + objects,
                 {"program_kit"});
    driver.find("View")->add<Frax_RaycastHit>();
    const Ref<VRCircle> ring = driver.find("Overlay")->add<VRCircle>();
    ring->canvas_Gage = driver.get<Canvas>("Overlay");
    ring->circleImage = driver.get<Image>("Ring");
}

TEST(M222001063Look, TheGazeRingClicksAButtonWithinReachInUnscaledTime) {
    Driver driver;
    playGazeRig(driver, R"(
- Near: {use: theme/world_canvas, position: [-3, 0, 10], children: [{Btn_Near: {use: theme/button, text: 가까이, collider: box, click: Btn_Near.hide}}]}
- Far: {use: theme/world_canvas, position: [3, 0, 25], children: [{Btn_Far: {use: theme/button, text: 멀리, collider: box, click: Btn_Far.hide}}]}
)");
    driver.step();
    Time::setScale(0.25f);
    driver.gaze("Btn_Far");
    driver.wait(3);
    EXPECT_TRUE(driver.find("Btn_Far")->activeInHierarchy()) << "beyond 20 units nothing is gazed";
    EXPECT_EQ(driver.get<Image>("Ring")->fillAmount(), 0);
    driver.gaze("Btn_Near");
    driver.wait(1.5f);
    EXPECT_TRUE(driver.find("Btn_Near")->activeInHierarchy());
    EXPECT_GT(driver.get<Image>("Ring")->fillAmount(), 0.6f) << "the ring fills whatever the time scale";
    driver.wait(0.7f);
    EXPECT_FALSE(driver.find("Btn_Near")->activeInHierarchy());
    EXPECT_EQ(driver.get<Image>("Ring")->fillAmount(), 0);
    Time::setScale(1);
}

TEST(M222001063Look, TheGazeRingChoosesAStereoViewControlOnlyWhileItsColliderIsOn) {
    Driver driver;
    playGazeRig(driver, R"(
- First: {shape: cube, position: [-3, 0, 10], collider: box}
- Second: {shape: cube, position: [0, 0, 10], collider: box}
- Off: {shape: cube, position: [3, 0, 10], collider: box}
)");
    driver.find("First")->add<Frax_VRUIManager>();
    driver.find("Second")->add<Frax_VRUIManager>()->index = 1;
    driver.find("Off")->add<Frax_VRUIManager>();
    driver.find("Off")->get<Collider>()->setEnabled(false);
    driver.step();
    Log::record();
    driver.gaze("Second");
    driver.wait(2.5f);
    EXPECT_EQ(Log::count("0번"), 0) << "only the first control reports its choice";
    driver.gaze("Off");
    driver.wait(2.5f);
    EXPECT_EQ(driver.get<Image>("Ring")->fillAmount(), 0) << "a control whose collider is off is not gazed";
    EXPECT_EQ(Log::count("0번"), 0);
    driver.gaze("First");
    driver.wait(1);
    EXPECT_GT(driver.get<Image>("Ring")->fillAmount(), 0.3f);
    driver.wait(1.3f);
    EXPECT_EQ(Log::count("0번"), 1) << "a full ring chooses it once";
    EXPECT_EQ(driver.get<Image>("Ring")->fillAmount(), 0);
}

TEST(M222001063Parts, AFillGrowsWhenShownAMarkFollowsItsPlaceAndARiderTurnsAlongItsPath) {
    Driver driver;
    driver.scene(R"(
- View: {tag: MainCamera, Camera: {}}
- UI:
    Canvas: {}
    children:
      - Gauge: {anchor: center, size: [200, 40], Image: {fill: Horizontal, fillAmount: 0}, active: false}
- Place: {position: [2, 1, 3]}
- Mark: {active: false}
- Rider: {}
- Path:
    children: [{P0: {position: [0, 0, 0]}}, {P1: {position: [4, 0, 0]}}, {P2: {position: [4, 0, 4]}}]
)");
    driver.find("Gauge")->add<Frax_TestText>();
    driver.find("Mark")->add<Frax_Uireset>()->a = driver.find("Place");
    const Ref<Frax_Test> rider = driver.find("Rider")->add<Frax_Test>();
    rider->obj = {driver.find("Rider")};
    rider->sea = {driver.find("Path")};
    rider->pathTime = 2;
    driver.find("Gauge")->show();
    driver.find("Mark")->show();
    driver.wait(0.5f);
    const float half = driver.get<Image>("Gauge")->fillAmount();
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f);
    EXPECT_EQ(driver.find("Mark")->position(), Vec3(2, 1, 3));
    const Vec3 heading = driver.find("Rider")->forward();
    EXPECT_GT(heading.x, 0.9f) << "the rider faces along the first leg";
    driver.find("Place")->setPosition(Vec3(-1, 0, 5));
    driver.find("Mark")->hide();
    driver.find("Mark")->show();
    EXPECT_EQ(driver.find("Mark")->position(), Vec3(-1, 0, 5)) << "every showing puts it there again";
    driver.wait(1.7f);
    EXPECT_FLOAT_EQ(driver.get<Image>("Gauge")->fillAmount(), 1);
    EXPECT_LT(distance(driver.find("Rider")->position(), Vec3(4, 0, 4)), 0.01f);
    EXPECT_GT(driver.find("Rider")->forward().z, 0.9f) << "and along the last";
}

/// The picture is drawn by the lesson and shows the yellow rubber duck.
void expectTheRubberDuck(const Shared<Texture>& picture, const String& where) {
    ASSERT_TRUE(picture) << where;
    EXPECT_EQ(picture->emoji, "") << where;
    const auto yellow = std::count_if(picture->draw.begin(), picture->draw.end(),
                                      [](const auto& figure) { return figure.color == Color::hex(0xffd21f); });
    EXPECT_GE(yellow, 3) << where << " draws no rubber duck";
}

// The title, the catalogue's card and the preview of following the currents showed a wild duck, green-headed and brown,
// for the yellow rubber duck that the lesson floats on the currents. Each draws the rubber duck.
TEST(M222001063Screens, TheTitleAndTheCardsDrawTheRubberDuck) {
    {
        Driver driver;
        driver.launch("m222001063");
        driver.until("Btn_Start");
        expectTheRubberDuck(driver.get<Image>("Title/Content/Emblem/Picture")->sprite(), "the title");
    }
    Catalogue catalogue;
    catalogue.await();
    expectTheRubberDuck(catalogue.thumbnailOf("m222001063"), "the card");
    catalogue.openCard("m222001063");
    expectTheRubberDuck(findComponent<app::Common_ContDetail>()->mImage1->sprite(), "the preview");
    expectDrawnPreviewWordsReadable("m222001063", 0);
}

// The menu's way to the currents and, after the delivery, the way to follow them again showed a wild duck's emoji
// before their words. Each draws the rubber duck beside words alone, on the screen and in the viewer.
TEST(M222001063Screens, TheButtonsThatFollowTheCurrentsDrawTheRubberDuck) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        Driver driver;
        const auto expectTheDuckBeside = [&](const String& button) {
            const auto words = codePoints(driver.text(button + "/Text"));
            EXPECT_TRUE(std::none_of(words.begin(), words.end(), isPictograph)) << driver.text(button + "/Text");
            expectTheRubberDuck(driver.get<Image>(button + "/Duck")->sprite(), button);
        };
        toTheMenu(driver, viewer);
        driver.wait(1);
        Sight::lookAgain();
        EXPECT_TRUE(Sight::isVisible(*driver.find("Btn_MarineCurrents/Duck")));
        expectTheDuckBeside("Btn_MarineCurrents");
        if (viewer)
            choose(driver, "Btn_MarineCurrents");
        else
            driver.tap("Btn_MarineCurrents");
        driver.untilScene("m222001063_MarineCurrents", 30);
        expectTheDuckBeside("Btn_Step1");
    }
}

// The detail page's previews of the meeting of the currents, of the delivery and of the tides showed a wave, a box and
// a beach. Each draws what it names: the warm and the cold current meeting off the coast among the fish, a parcel
// riding the current to the shore that asked for it, and the shore's pole at low and at high tide.
TEST(M222001063Screens, TheCataloguesOtherPreviewsDrawWhatTheyName) {
    {
        Driver driver;
        expectDrawnPreviews(driver, "m222001063", 4, {{3, ""}});
    }
    for (const int preview : {1, 2}) expectDrawnPreviewWordsReadable("m222001063", preview);
}

// The delivery's tutorial video and the flat's photograph from the sky showed a box and a satellite. The video draws
// the request letter, the parcel loaded on the ship and the ship on the current, a step at a time; the photograph draws
// the flat bared at low tide, its creeks and the sea road, in its frame on the shore and opened large.
TEST_P(M222001063Currents, TheTutorialsVideoDrawsTheDelivery) {
    reachDeliveryGame();
    driver.wait(1.1f);
    press("Btn_Help");
    driver.waitFor([&] { return driver.isVisible("Tutorial/Video"); }, "the tutorial's video", 6);
    const Shared<VideoClip> video = driver.get<VideoPlayer>("Tutorial/Video")->clip();
    ASSERT_TRUE(video);
    EXPECT_EQ(video->emoji, "");
    EXPECT_FALSE(video->draw.empty());
    EXPECT_GE(video->spots.size(), 2);
    for (const VideoSpot& spot : video->spots) {
        EXPECT_EQ(spot.emoji, "") << spot.from;
        EXPECT_FALSE(spot.draw.empty()) << spot.from;
    }
}

TEST_P(M222001063TidalFlat, ThePhotographFromTheSkyDrawsTheBaredFlat) {
    enterTidalFlat();
    const auto expectDrawn = [&](const String& name) {
        const Shared<Texture> picture = driver.get<RawImage>(name)->texture;
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->emoji, "") << name;
        EXPECT_GE(picture->draw.size(), 6) << name;
    };
    expectDrawn("Photo/Thumb");
    driver.gaze("Photo");  // turned to it on the shore
    driver.wait(0.3f);
    press("Photo");
    driver.waitFor([&] { return shown("Btn_GalaxyClose"); }, "the photograph opened", 3);
    expectDrawn("Galaxy_Picture");
}

INSTANTIATE_TEST_SUITE_P(, M222001063TidalFlat, testing::Values(false), [](const auto&) { return "OnTheScreen"; });

INSTANTIATE_TEST_SUITE_P(, M222001063Currents, testing::Values(false), [](const auto&) { return "OnTheScreen"; });

INSTANTIATE_TEST_SUITE_P(, M222001063, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheViewer" : "OnTheScreen"; });

}  // namespace
}  // namespace vq::app::m222001063
