#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "engine/render/drawn_record.h"
#include "engine/xr/gaze_onset.h"
#include "frameworks/safety_kit/pupil_test.h"
#include "lessons/c00/c000300110/scenario.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/signs_in_walls.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300110 {

/// A pupil on the ship: on the tablet by taps and the walk button, in the viewer by the gaze alone.
class ShipPupil : public testing::Test {
public:
    /// From the index through the notice and the approach into the interior of the mode.
    void board(bool inViewer) {
        viewer = inViewer;
        driver.launch("c000300110");
        driver.untilScene("#00.Index 1");
        driver.wait(1);
        safety_kit::startPlay(driver, viewer);
        driver.untilScene(viewer ? "Norvale Warning Notify_VR" : "Norvale Warning Notify 1");
        driver.untilScene(viewer ? "Ship_Start_VR" : "Ship_Start", 20);
        driver.untilScene(viewer ? "Ship_Main_test_vr" : "Ship_Main", 30);
    }

    /// Uses a control: a tap on the tablet; in the viewer a still gaze first, which must choose nothing, then a
    /// turn onto it and the ring's dwell.
    void press(const String& name, float timeout = 30) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, timeout);
        if (!viewer) return driver.tap(name);
        const int64_t before = GazeOnset::choices();
        driver.wait(6);
        EXPECT_EQ(GazeOnset::choices(), before) << "a still gaze chooses nothing before " << name;
        driver.gaze(name);
        driver.wait(2.5f);
    }

    void walk(float seconds) { driver.hold("Btn_Walk", seconds); }

    /// Walked to the cabin goal in the viewer, with the gaze held still there, the pupil faces on down the corridor,
    /// where the board that leads to the dining room stands: it lies whole in each eye, to be read and gazed at
    /// without turning away from the way on.
    void expectTheDiningBoardWholeFromTheCabinGoal() {
        driver.checksScreen = Driver::ScreenChecks::Always;
        board(true);
        driver.waitFor([&] { return driver.find("Player")->position().z > 7.99f; }, "the walk to the cabin goal", 60);
        driver.holdStill(Driver::stillSeconds);
        const std::vector<DrawnShape> shapes = DrawnRecord::of(*driver.get<Image>("Btn_VR_Dining"));
        ASSERT_EQ(shapes.size(), 2) << "the board is drawn in both eyes";
        for (const DrawnShape& shape : shapes) {
            const Rect& eye = shape.picture;
            const Rect& whole = shape.whole;
            EXPECT_TRUE(whole.x >= eye.x && whole.x + whole.width <= eye.x + eye.width && whole.y >= eye.y &&
                        whole.y + whole.height <= eye.y + eye.height)
                << "the board at " << whole.x << ", " << whole.y << " (" << whole.width << " × " << whole.height
                << ") runs out of the eye at " << eye.x << " (" << eye.width << " × " << eye.height << ")";
        }
        press("Btn_VR_Dining");
        driver.waitFor([&] { return driver.find("Player")->position().z > 14; }, "the walk to the dining room", 20);
    }

    /// In the viewer, once the board shows and the pupil, if carried on meanwhile, has come to rest: it lies whole in
    /// each eye.
    void expectWholeInEachEyeOnceItOpens(const String& board, float timeout = 60) {
        driver.waitFor([&] { return driver.find(board)->activeInHierarchy(); }, board, timeout);
        for (float waited = 0;; waited += 0.25f) {
            ASSERT_LT(waited, 30) << "the pupil carried on to " << board;
            const Vec3 was = Camera::main()->node().position();
            driver.wait(0.25f);
            if (distance(was, Camera::main()->node().position()) < 0.01f) break;
        }
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find(board)), List<String>{}) << board;
    }

    Ref<Frax_ShipManager> ship() { return Frax_ShipManager::Inn(); }

    /// In how many eyes of the viewer the renderer of `name` was drawn.
    int eyesDrawing(const String& name) {
        std::set<Eye> eyes;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Renderer>(name))) eyes.insert(shape.eye);
        return int(eyes.size());
    }

    /// The top view's first arrow runs its path facing the end of each leg it is on.
    void watchTheFirstArrow() {
        driver.until("Arrow_0", 30);
        const Ref<Node> arrow = driver.find("Arrow_0");
        List<Vec3> points;
        for (const char* each : {"Path_0_0", "Path_0_1", "Path_0_2"}) points.add(driver.find(each)->localPosition());
        List<int> legs;
        for (int i = 0; i < 25 && arrow->activeInHierarchy(); ++i) {
            const float turn = arrow->localEuler().z * 3.14159265f / 180;
            const Vec2 facing(-std::sin(turn), std::cos(turn));
            // The point it faces lies ahead of it.
            int faced = -1;
            for (int p = 0; p < points.size(); ++p) {
                const Vec3 to = points[p] - arrow->localPosition();
                const Vec2 way = Vec2(to.x, to.y);
                if (way.length() > 1 && dot(way.normalized(), facing) > 0.98f) faced = p;
            }
            if (faced >= 0 && (legs.empty() || legs.last() != faced)) legs.add(faced);
            driver.wait(0.1f);
        }
        EXPECT_GE(legs.size(), 2) << "the arrow turns onto its next leg";
        for (int i = 1; i < legs.size(); ++i) EXPECT_GT(legs[i], legs[i - 1]) << "legs in order";
    }

    /// On the tablet by the shortest way, the jacket buckled, out of the cabins and up to the deck.
    void toTheDeckOnTheTablet() {
        board(false);
        driver.until("Btn_Walk", 40);
        walk(4);
        walk(5);
        walk(3);
        press("Btn_Accept");
        buckleTheJacket();
        press("Btn_Equip");
        driver.until("Btn_Walk", 15);
        walk(4);
        driver.untilScene("ship_floor", 20);
        driver.until("Btn_Walk", 10);
        walk(12);
    }

    /// The jacket, part by part; each waits for the last animation.
    void buckleTheJacket() {
        driver.waitFor([&] { return driver.find("Part_Body")->activeInHierarchy(); }, "the jacket", 20);
        driver.wait(1);
        // The offered jacket glows round its edge, the line swelling and narrowing.
        const Shared<Material> line = driver.get<Renderer>("Body")->sharedMaterials().last();
        EXPECT_EQ(line->name(), "Outline (Instance)");
        float widest = 0, narrowest = 1e9f;
        for (int i = 0; i < 20; ++i) {
            widest = std::max(widest, line->getFloat("_OutlineWidth"));
            narrowest = std::min(narrowest, line->getFloat("_OutlineWidth"));
            driver.wait(0.2f);
        }
        EXPECT_GT(widest - narrowest, 5) << "the outline pulses";
        for (const char* part : {"Part_Body", "Hook_A", "Part_Strap_A", "Part_Strap_B"}) {
            press(part);
            driver.wait(1.2f);
        }
        driver.waitFor([] { return Frax_BtnManager::LifeJaketEquipTriger; }, "the buckled jacket", 5);
        driver.until("Condition_Done", 5);
        EXPECT_FALSE(driver.find("Jacket")->activeInHierarchy()) << "the jacket on the stand is put on";
        // Its instruction goes with it, where its dark board's top stood out from under the card that says it is on.
        EXPECT_FALSE(driver.isVisible("Equip_Board"));
    }

    /// From the deck to the end panel, with or without the jacket on.
    void deckToRescue(bool jacket) {
        driver.untilScene(viewer ? "Ship_Exterior_VR" : "Ship_Exterior", 40);
        driver.waitFor([&] { return driver.find(viewer ? "Btn_VR_Jump" : "Btn_Jump")->activeInHierarchy(); },
                       "the jump", 60);
        EXPECT_EQ(driver.text(viewer ? "Btn_VR_Jump" : "Btn_Jump").find("🪂"), String::npos)
            << "no parachute for the jump into the sea";
        press(viewer ? "Btn_VR_Jump" : "Btn_Jump", 60);
        if (!jacket) {
            driver.until(viewer ? "VR_NoJacket" : "NoJacket_Panel", 15);
            EXPECT_TRUE(driver.find("No_Jacket")->activeInHierarchy()) << "without the jacket the pupil struggles";
            press(viewer ? "Btn_VR_NoJacket" : "Btn_NoJacketNext");
        }
        press(viewer ? "Btn_VR_Survive" : "Btn_Survive", 15);
        press(viewer ? "Btn_VR_SurviveNext" : "Btn_SurviveNext", 10);
        driver.until("Preserver_Arrow", 20);
        if (whileTheRingBobs) whileTheRingBobs();
        // The preserver bobs on the swell, a good hand above and below the water line.
        float low = 1e9f, high = -1e9f;
        for (int i = 0; i < 30; ++i) {
            const float y = driver.find("Preserver_Ring")->position().y;
            low = std::min(low, y);
            high = std::max(high, y);
            driver.wait(0.1f);
        }
        EXPECT_GT(high - low, 0.4f) << "the preserver bobs";
        EXPECT_LT(high - low, 0.71f);
        EXPECT_LT(Camera::main()->node().position().y, -4.5f) << "the pupil is still in the sea, not back on deck";
        press("Life_Preserver");
        driver.until(viewer ? "VR_End" : "End_Panel", 20);
    }

    Driver driver;
    bool viewer = false;
    /// Runs once the ring is thrown, as it starts to bob before the pupil.
    std::function<void()> whileTheRingBobs;
    /// On the tablet: from the news through the corridor and the jacket to the rescue and out.
    void playOnTheTablet();
    /// In the viewer by gaze: with the jacket on, from the news to the end.
    void playInTheViewer();
    /// In the viewer by gaze: with the jacket on, from the news to the end's choices.
    void rescueInTheViewer();
};

void ShipPupil::playOnTheTablet() {
    driver.launch("c000300110");
    driver.untilScene("#00.Index 1");
    driver.wait(1);
    driver.tap("Btn_Think");
    driver.untilScene("#3_ThinkScene");
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("Caption_0")) << "the news opens with its first caption";
    driver.until("Caption_1", 60);
    const auto first = Sight::screenArea(*driver.find("Caption_0")),
               second = Sight::screenArea(*driver.find("Caption_1"));
    ASSERT_TRUE(first && second) << "the second caption comes beside the first";
    EXPECT_FALSE(first->overlaps(*second));
    // Ten narrations, then the guide's start control.
    driver.until("Btn_GuideStart", 120);
    driver.tap("Btn_GuideStart");
    driver.until("Slide_0", 2);
    driver.until("Btn_PageA", 25);
    for (const char* page : {"Btn_PageA", "Btn_PageB", "Btn_PageD", "Btn_PageB", "Btn_PageE"}) driver.tap(page);
    driver.until("Btn_Joystic", 2);
    EXPECT_FALSE(driver.isVisible("Caption_2")) << "the river's caption stayed under the choice, long after its news";
    driver.tap("Btn_Joystic");
    driver.untilScene("Ship_Start", 10);
    EXPECT_TRUE(driver.isVisible("Btn_Skip")) << "the approach can be skipped";
    driver.tap("Btn_Skip");
    driver.untilScene("Ship_Main", 10);
    EXPECT_EQ(Frax_Manager_Program::Inn()->playStyle, Playstyle::Joystic);
    watchTheFirstArrow();

    // The introduction and top view, then the three goals one after the other.
    driver.until("Btn_Walk", 40);
    driver.until("Look_Pad", 1);
    walk(4);
    EXPECT_EQ(ship()->nowEventNum, 1) << "the cabin's goal is reached";
    EXPECT_TRUE(driver.isVisible("Goal_Dining"));
    // Standing in the cabin, its marker can be picked: it opens its page and halts the walk until closed.
    driver.tap("Btn_Cabin_Info");
    driver.until("Board_Map", 2);
    EXPECT_FALSE(driver.isVisible("Btn_Walk"));
    // A walk held back while the page was open is let go again by closing it.
    driver.get<Frax_Test>("Player")->isOverCheck = true;
    driver.tap("Btn_Map_Close");
    EXPECT_FALSE(driver.get<Frax_Test>("Player")->isOverCheck);
    driver.until("Btn_Walk", 2);
    walk(5);
    EXPECT_EQ(ship()->nowEventNum, 2) << "past the dining room";
    walk(3);
    press("Btn_Accept");
    buckleTheJacket();
    press("Btn_Equip");
    // The list: red lights and the crowd that hurries to the doors.
    driver.waitFor([&] { return driver.find("Crowd_After")->activeInHierarchy(); }, "the new crowd", 15);
    EXPECT_FALSE(driver.find("Crowd_Before")->activeInHierarchy());
    EXPECT_EQ(driver.get<Light>("Lamp_1")->color, Color(1, 0, 0, 1));
    driver.until("Btn_Walk", 5);
    walk(4);
    driver.untilScene("ship_floor", 20);
    driver.until("Btn_Walk", 10);
    walk(12);
    deckToRescue(true);
    driver.tap("Btn_End");
    driver.untilScene("#00.Index 1", 10);
    driver.wait(1);
    driver.tap("Btn_Exit");
    driver.untilScene("Main", 20);
    EXPECT_FALSE(Frax_ManagerSound::Inn()) << "the sounds end with the lesson";
    EXPECT_FALSE(Frax_Manager_Program::Inn()) << "the program manager ends with its lesson";
}

TEST_F(ShipPupil, OnTheTabletFromTheNewsToTheRescueAndOut) { playOnTheTablet(); }

// On a small tablet the signs and the boards along the ship's corridor and the deck and the ferry's name stood 3 to 8
// pixels high from afar, and the jacket's offer 4: the signs and boards show once they read, and the offer, larger,
// reads from where the pupil stands. Every letter on the way reads.
TEST_F(ShipPupil, OnASmallTabletEveryLetterOnTheTabletsWayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    playOnTheTablet();
}

void ShipPupil::rescueInTheViewer() {
    board(true);
    EXPECT_TRUE(Stereo::enabled());
    press("Btn_VR_Dining", 60);
    press("Btn_VR_Locker");
    press("Btn_Accept", 30);
    buckleTheJacket();
    press("Btn_Equip");
    // The agent takes the pupil to the door, through the floor and up to the rail.
    driver.untilScene("ship_floor_VR", 40);
    deckToRescue(true);
}

void ShipPupil::playInTheViewer() {
    rescueInTheViewer();
    press("Btn_VR_Exit");
    driver.untilScene("#00.Index 1", 10);
    EXPECT_FALSE(Stereo::enabled()) << "the index is on the screen again";
}

// In the viewer the passage up to the deck opened on its side wall, the head still turned to the jacket's last choice
// in the cabins: the pupil now looks along it, at the glow before the deck's door at its end, in each eye.
TEST_F(ShipPupil, InTheViewerThePassageOpensOnTheWayToTheDeck) {
    board(true);
    press("Btn_VR_Dining", 60);
    press("Btn_VR_Locker");
    press("Btn_Accept", 30);
    buckleTheJacket();
    press("Btn_Equip");
    driver.untilScene("ship_floor_VR", 40);
    driver.wait(1);
    EXPECT_EQ(DrawnRecord::of(*driver.get<Renderer>("Door_Glow")).size(), 2) << "the deck door's glow lies ahead";
}

// In the viewer the tour to the locker ends facing the jacket, and the head rules the view again: the jacket lies ahead
// in each eye with the head at rest, where the head's own heading, down the corridor, left it out of sight at the side.
// Once it is on, the walk to the doors looks along the corridor again.
TEST_F(ShipPupil, InTheViewerTheJacketLiesAheadOnceOffered) {
    board(true);
    press("Btn_VR_Dining", 60);
    press("Btn_VR_Locker");
    press("Btn_Accept", 30);
    driver.rest();
    driver.waitFor([&] { return driver.find("Part_Body")->activeInHierarchy(); }, "the jacket", 20);
    driver.wait(1);
    EXPECT_EQ(eyesDrawing("Body"), 2) << "the jacket lies ahead in both eyes";
    buckleTheJacket();
    press("Btn_Equip");
    driver.rest();
    driver.waitFor([&] { return driver.find("Crowd_After")->activeInHierarchy(); }, "the walk to the doors", 15);
    driver.wait(2);
    EXPECT_EQ(eyesDrawing("Door_R"), 2) << "the doors lie ahead";
}

// From the index to the guide's first page, by the think step.
static void toTheGuidesFirstPage(Driver& driver) {
    driver.launch("c000300110");
    driver.untilScene("#00.Index 1");
    driver.wait(1);
    driver.tap("Btn_Think");
    driver.until("Btn_GuideStart", 120);
    driver.tap("Btn_GuideStart");
    driver.until("Btn_PageA", 25);
}

// On the guide's three pages, on a wide, a 4:3 and a long screen, the guide stands beside the page's picture, where
// his name lay on its caption and his head over its lower edge.
TEST(ShipGuide, StandsClearOfEachPagesPicture) {
    onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        toTheGuidesFirstPage(driver);
        const char* const pages[][2] = {
            {"BG_Page1", "Btn_PageA"}, {"BG_Page2", "Btn_PageB"}, {"BG_Page3", "Btn_PageE"}};
        for (const auto& [picture, next] : pages) {
            driver.until(next, 5);
            driver.wait(1);  // as the guide has landed
            Sight::lookAgain();
            const std::optional<Rect> guide = Sight::screenArea(*driver.find("Mri")),
                                      page = Sight::screenArea(*driver.find(picture));
            ASSERT_TRUE(guide && page) << picture;
            EXPECT_FALSE(guide->overlaps(*page)) << picture << " at " << width << "x" << height;
            driver.tap(next);
        }
    });
}

// At the end of the guide the two ways to look round the ship stand side by side as cards of one height, where the
// joystick's, its line broken in two, stood taller and higher than the tablet's.
TEST(ShipGuide, TheTwoWaysToLookRoundStandAsEvenCards) {
    onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        toTheGuidesFirstPage(driver);
        for (const char* page : {"Btn_PageA", "Btn_PageB", "Btn_PageD", "Btn_PageB", "Btn_PageE"}) driver.tap(page);
        driver.until("Btn_Joystic", 2);
        const std::optional<Rect> tablet = Sight::screenArea(*driver.find("Btn_Gyro")),
                                  joystick = Sight::screenArea(*driver.find("Btn_Joystic"));
        ASSERT_TRUE(tablet && joystick);
        EXPECT_NEAR(tablet->y, joystick->y, 1) << width << "x" << height;
        EXPECT_NEAR(tablet->height, joystick->height, 1) << width << "x" << height;
    });
}

TEST_F(ShipPupil, InTheViewerByGazeWithTheJacketToTheEnd) { playInTheViewer(); }

// In the viewer the end's choices hung behind the rescuer and the ring bobbing before the pupil, which hid the first,
// "구명조끼부터 다시", and the start of the words: each now stands before them.
TEST_F(ShipPupil, InTheViewerTheEndsChoicesStandBeforeTheRescuerAndTheRing) {
    rescueInTheViewer();
    List<Ref<Renderer>> between = driver.find("Rescue_Boat/Rescuer")->getAllInChildren<Renderer>();
    between.addAll(driver.find("Life_Preserver")->getAllInChildren<Renderer>());
    ASSERT_FALSE(between.empty());
    const Vec3 eye = Camera::main()->node().position();
    for (const char* choice : {"Btn_VR_Again", "Btn_VR_First", "Btn_VR_Exit"}) {
        const Vec3 middle = Sight::worldMiddle(*driver.find(choice));
        const Ray sight(eye, middle - eye);
        for (const Ref<Renderer>& model : between) {
            const std::optional<float> met =
                model->localBounds().transformed(model->node().worldMatrix()).raycast(sight);
            EXPECT_FALSE(met && *met < (middle - eye).length()) << choice << " lies behind " << model->node().path();
        }
    }
}

// So does every letter on the way in each eye of its viewer, where the goals' words and the way to the dining room
// stood 6 to 8 pixels high from afar, and the badge over the pupil's state 11.
TEST_F(ShipPupil, InTheViewerOfASmallTabletEveryLetterOnTheWayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    playInTheViewer();
}

// Random play in the viewer looked up at the walk goal's label over the pupil's head, where it hung wider than each
// eye: standing at the goal, it has given way; carried on towards the dining room, it no longer gives way behind.
TEST_F(ShipPupil, InTheViewerTheGoalsLabelGivesWayOverThePupilsHeadAndReturnsBehind) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    board(true);
    const auto walkedTo = [&](float z) { return driver.find("Player")->position().z > z; };
    driver.waitFor([&] { return walkedTo(5); }, "the walk towards the cabin goal", 60);
    // The eyes keep to the label as the walk brings the pupil under it.
    driver.gaze("Cabin_Arrow/Plate");
    while (!walkedTo(7.9f)) driver.wait(0.1f);
    driver.wait(1);
    EXPECT_LT(CanvasGroup::alphaAt(*driver.find("Cabin_Arrow/Plate/Text")), 0.3f) << "the label over the head is gone";
    press("Btn_VR_Dining");
    driver.waitFor([&] { return walkedTo(14); }, "the walk to the dining room", 20);
    EXPECT_TRUE(driver.find("Cabin_Arrow")->activeInHierarchy());
    // Left behind, it no longer gives way to the eye; as far off as it is, it may already have gone as too small to
    // read.
    EXPECT_EQ(driver.get<NearFade>("Cabin_Arrow")->strength(), 1) << "the label left behind no longer gives way";
}

// In the viewer of a small tablet the top view's caption and the names of its places stood under 12 pixels high in
// each eye: they read there now, as the top view shows the way.
TEST_F(ShipPupil, InTheViewerOfASmallTabletTheTopViewsNamesRead) {
    const ScreenSize screen(1024, 600);
    board(true);
    driver.until("Top_Image/Top_Caption/Text", 30);
    std::map<String, float> smallest;  // of each name, while the top view shows
    while (driver.find("Top_Image")->activeInHierarchy()) {
        for (const char* name : {"Top_Caption", "Icon_Cabin", "Icon_Dining", "Icon_Locker", "Icon_Exit"}) {
            const String text = String("Top_Image/") + name + "/Text";
            if (!driver.isVisible(text)) continue;
            const float pixels = letterPixels(*driver.get<Text>(text));
            smallest[text] = smallest.contains(text) ? std::min(smallest[text], pixels) : pixels;
        }
        driver.wait(0.5f);
    }
    EXPECT_GE(smallest.size(), 4) << "the names were seen";
    for (const auto& [text, pixels] : smallest) EXPECT_GE(pixels, 12) << text;
}

// In the viewer the top view's ship ran out past both sides of its sea in each eye, and the exit's name hung out of
// the ship's stern: while the top view shows, the ship lies within the sea and each name it shows within the ship's
// outline.
TEST_F(ShipPupil, InTheViewerTheTopViewsShipLiesWithinItsSea) {
    const auto within = [](const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x - 1 && inner.x + inner.width <= outer.x + outer.width + 1 && inner.y >= outer.y - 1 &&
               inner.y + inner.height <= outer.y + outer.height + 1;
    };
    board(true);
    driver.until("Top_Image/Top_Caption/Text", 30);
    std::set<String> seen, outside;
    while (driver.find("Top_Image")->activeInHierarchy()) {
        const std::vector<DrawnShape> sea = DrawnRecord::of(*driver.get<Image>("Top_Image/Top_Sea"));
        const std::vector<DrawnShape> hull = DrawnRecord::of(*driver.get<Image>("Top_Image/Top_Hull"));
        ASSERT_EQ(sea.size(), 2) << "the sea is drawn in both eyes";
        ASSERT_EQ(hull.size(), 2) << "the ship is drawn in both eyes";
        for (int eye = 0; eye < 2; ++eye)
            if (!within(hull[eye].whole, sea[eye].whole)) outside.insert("the ship in eye " + toText(eye));
        for (const char* name : {"Icon_Cabin", "Icon_Dining", "Icon_Locker", "Icon_Exit"}) {
            const String icon = String("Top_Image/") + name;
            if (!driver.isVisible(icon)) continue;
            seen.insert(name);
            const std::vector<DrawnShape> plate = DrawnRecord::of(*driver.get<Image>(icon));
            for (int eye = 0; eye < int(plate.size()) && eye < 2; ++eye)
                if (!within(plate[eye].whole, hull[eye].whole)) outside.insert(icon + " in eye " + toText(eye));
        }
        driver.wait(0.5f);
    }
    EXPECT_TRUE(seen.contains("Icon_Exit")) << "the exit was named";
    for (const String& each : outside) ADD_FAILURE() << each << " runs out";
}

// In the viewer of a small tablet the places named on the small map in the corner stood 11 pixels high in each eye:
// they read there now.
TEST_F(ShipPupil, InTheViewerOfASmallTabletTheSmallMapsPlacesRead) {
    const ScreenSize screen(1024, 600);
    board(true);
    driver.waitFor([&] { return driver.isVisible("Mini_Map/Map_Cabin"); }, "the small map", 90);
    for (const char* place : {"Map_Cabin", "Map_Dining", "Map_Locker"}) {
        const String text = String("Mini_Map/") + place;
        if (driver.find(text)->activeInHierarchy()) EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    }
}

// Random play at 2048 x 1536 walked the ship's corridor with the signs of the cabins and the dining room half inside
// its walls, and the signs of the stairway and the deck stood as near theirs. Walked from the corridor's start to the
// deck by the walk button, every sign keeps its plate clear of the walls, the ceiling and the locker.
TEST_F(ShipPupil, OnTheTabletTheSignsStandClearOfTheWalls) {
    board(false);
    driver.until("Btn_Walk", 40);
    std::set<String> faults;
    // Walks on through the scene in short steps, while it lasts and until it is time to stop.
    const auto walkOn = [&](const String& scene, const String& root, const std::function<bool()>& stop) {
        for (int step = 0; step < 40 && Scenes::activeName() == scene && !stop(); ++step) {
            faults.merge(signsInWalls(*driver.find(root)));
            if (driver.isVisible("Btn_Walk"))
                walk(0.5f);
            else
                driver.wait(0.5f);
        }
    };
    walkOn("Ship_Main", "Ship", [&] { return driver.find("Player")->position().z > 27.5f; });
    press("Btn_Accept");
    buckleTheJacket();
    press("Btn_Equip");
    driver.waitFor([&] { return driver.find("Crowd_After")->activeInHierarchy(); }, "the crowd to the doors", 15);
    driver.until("Btn_Walk", 5);
    walkOn("Ship_Main", "Ship", [] { return false; });
    driver.untilScene("ship_floor", 20);
    driver.until("Btn_Walk", 10);
    walkOn("ship_floor", "Passage", [] { return false; });
    driver.untilScene("Ship_Exterior", 40);
    walkOn("Ship_Exterior", "Deck", [&] { return driver.isVisible("Btn_Jump"); });
    EXPECT_EQ(faults, std::set<String>{});
}

// On the tablet the pointer to the thrown ring, "⬇ 구명환을 잡아요", hung so high above it that its plate ran past the
// top of the screen: it stands whole on the screen above the ring as the ring bobs.
TEST_F(ShipPupil, OnTheTabletThePointerToTheRingStandsWholeOnTheScreen) {
    toTheDeckOnTheTablet();
    whileTheRingBobs = [&] {
        // Borne on to the ring, the pupil comes to rest before it.
        driver.wait(3.5f);
        std::set<String> past;
        for (int i = 0; i < 20; ++i) {
            driver.wait(0.1f);
            Sight::lookAgain();
            for (const String& fault : outsideTheScreen(*driver.find("Preserver_Arrow"))) past.insert(fault);
        }
        EXPECT_EQ(past, std::set<String>{});
    };
    deckToRescue(true);
}

// Random play walked on from the locker with the jacket on into the board that had offered it, still standing on the
// way to the doors: it filled the screen, its button over the walk button. The offer goes as the jacket's tour begins,
// and the walk on passes freely to the doors.
TEST_F(ShipPupil, OnTheTabletTheJacketsOfferGoesOnceTakenUp) {
    board(false);
    driver.until("Btn_Walk", 40);
    driver.hold("Btn_Walk", 12);
    EXPECT_TRUE(driver.isVisible("Locker_Board")) << "the offer at the locker";
    press("Btn_Accept");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.find("Locker_Board")->activeInHierarchy()) << "the offer taken up";
    buckleTheJacket();
    press("Btn_Equip");
    driver.waitFor([&] { return driver.find("Crowd_After")->activeInHierarchy(); }, "the crowd to the doors", 15);
    driver.until("Btn_Walk", 5);
    for (int step = 0; step < 16 && Scenes::activeName() == "Ship_Main"; ++step) {
        EXPECT_FALSE(driver.isVisible("Locker_Board")) << "the offer again on the way to the doors";
        if (driver.isVisible("Btn_Walk"))
            walk(0.5f);
        else
            driver.wait(0.5f);
    }
    driver.untilScene("ship_floor", 20);
}

// At the locker the button that says the jacket is on stood over the jacket's lower corner, the belt's end under it:
// on a wide, a 4:3 and a small tablet it stands beside the jacket, clear of each of its parts.
TEST(ShipJacket, TheDoneButtonStandsClearOfTheJacketOnEachScreen) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}}, [](Driver& driver, int width, int height) {
        driver.launch("c000300110");
        driver.untilScene("#00.Index 1");
        driver.wait(1);
        safety_kit::startPlay(driver, false);
        driver.untilScene("Ship_Main", 40);
        driver.until("Btn_Walk", 40);
        driver.hold("Btn_Walk", 12);
        driver.tap("Btn_Accept");
        driver.waitFor([&] { return driver.find("Part_Body")->activeInHierarchy(); }, "the jacket", 20);
        driver.wait(1);
        Sight::lookAgain();
        const std::optional<Rect> button = Sight::screenArea(*driver.find("Btn_Equip"));
        ASSERT_TRUE(button) << width << "x" << height;
        for (const char* part : {"Jacket/Body", "Strap_A", "Strap_B", "Belt_End"}) {
            const std::optional<Rect> seen = Sight::screenArea(*driver.find(part));
            ASSERT_TRUE(seen) << part;
            EXPECT_FALSE(seen->overlaps(*button)) << part << " under the button at " << width << "x" << height;
        }
    });
}

/// On a 4:3 tablet each eye's picture stands upright, and the boards before the eyes keep the width they have at
/// 16:9: the approach's board is read whole in each eye.
class ShipOnA4To3Tablet : public ShipPupil {
public:
    void SetUp() override {
        Screen::resize(1024, 768);
        driver.checksScreen = Driver::ScreenChecks::Always;
    }
    void TearDown() override { Screen::resize(1280, 720); }
};

TEST_F(ShipOnA4To3Tablet, InTheViewerTheApproachsBoardFitsEachEye) {
    driver.launch("c000300110");
    driver.untilScene("#00.Index 1");
    driver.wait(1);
    for (const char* button : {"Btn_Play", "Btn_VR", "Btn_CardboardStart"}) driver.tap(button);
    driver.untilScene("Ship_Start_VR", 20);
    driver.until("Approach_Text", 20);
    driver.wait(1);
    EXPECT_TRUE(Stereo::enabled());
}

TEST_F(ShipPupil, InTheViewerTheDiningBoardLiesWholeInEachEyeFromTheCabinGoal) {
    expectTheDiningBoardWholeFromTheCabinGoal();
}

TEST_F(ShipOnA4To3Tablet, InTheViewerTheDiningBoardLiesWholeInEachEyeFromTheCabinGoal) {
    expectTheDiningBoardWholeFromTheCabinGoal();
}

/// In the viewer a slow frame rate stops the ship with a notice before the eyes.
class SlowShip : public ShipPupil {
public:
    void SetUp() override {
        board(true);
        driver.wait(3);
        driver.get<AutomaticQualitySetting>("Frame_Watch")->automaticOptionList[0].Process(12);  // twelve a second
        driver.until("Slow_Warning", 2);
        EXPECT_EQ(Time::scale(), 0) << "the ship stands still under the notice";
    }
};

TEST_F(SlowShip, GoingOnClosesTheNoticeAndTheShipMovesAgain) {
    press("Btn_Slow_Go_On");
    EXPECT_FALSE(driver.find("Slow_Warning")->activeInHierarchy());
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(Scenes::activeName(), "Ship_Main_test_vr");
    EXPECT_TRUE(driver.find("Gaze")->activeInHierarchy()) << "the gaze ring is on for the viewer";
}

TEST_F(SlowShip, TheSettingsChoiceLeavesForTheIndexWhereTheWindowIsOpen) {
    press("Btn_Slow_Setting");
    driver.untilScene("#00.Index 1", 5);
    driver.until("Window_Setting", 3);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(Stereo::enabled()) << "the index is seen on the tablet's screen";
    driver.wait(1);
    EXPECT_FALSE(SettingCheck::Inn()->isSetting) << "the window opens once";
}

TEST_F(ShipPupil, WithoutTheJacketThePupilStrugglesThenFloats) {
    board(false);
    driver.until("Btn_Walk", 40);
    walk(4);
    walk(5);
    walk(3);
    // The doors open only once the ship lists; the pupil goes on without buckling the jacket.
    EXPECT_FALSE(driver.isVisible("Door_Point_L"));
    press("Btn_Accept");
    driver.waitFor([&] { return driver.find("Part_Body")->activeInHierarchy(); }, "the jacket", 20);
    press("Btn_Equip");
    EXPECT_FALSE(Frax_BtnManager::LifeJaketEquipTriger);
    driver.until("Btn_Walk", 15);
    walk(4);
    driver.untilScene("ship_floor", 20);
    driver.until("Btn_Walk", 10);
    walk(12);
    deckToRescue(false);
    press("Btn_Again");
    driver.untilScene("Ship_Main", 20);
    driver.waitFor([&] { return driver.find("Part_Body")->activeInHierarchy(); }, "the tour to the jacket", 20);
    EXPECT_EQ(ship()->nowEventNum, 2) << "a restart begins at the life jacket";
    EXPECT_FALSE(driver.isVisible("Board_Intro")) << "and skips the introduction";
}

TEST_F(ShipPupil, TheTimerRunsOutWithoutAJumpAndTheFailureLeadsOn) {
    toTheDeckOnTheTablet();
    driver.untilScene("Ship_Exterior", 40);
    driver.until("Btn_Jump", 60);
    driver.until("Fail_Panel", 14);
    EXPECT_FALSE(driver.isVisible("Btn_Jump")) << "the jump panel gives way to the failure";
    EXPECT_EQ(driver.get<Image>("Seg_5")->color, Color(1, 0, 0, 1));
    press("Btn_Retry");
    driver.until("Swim_Choice", 15);
    EXPECT_EQ(Frax_ExteriorManager::Inn()->nowPass, 6);
}

TEST_F(ShipPupil, TheClosingSummaryRunsItsPicturesAndLeavesToTheIndex) {
    driver.launch("c000300110");
    driver.untilScene("#00.Index 1");
    driver.wait(1);
    driver.tap("Btn_Organize");
    driver.untilScene("#4_OutroScene");
    driver.until("Pic_1", 3);
    driver.until("Scene_1", 30);
    EXPECT_FALSE(driver.isVisible("Scene_0"));
    driver.until("Pic_13", 40);
    driver.tap("Btn_Exit");
    driver.untilScene("#00.Index 1", 10);
    // The back key leads home from every scene, and from home out of the lesson.
    driver.wait(1);
    driver.tap("Btn_Think");
    driver.untilScene("#3_ThinkScene");
    driver.key("Escape");
    driver.untilScene("#00.Index 1", 5);
    driver.wait(1);
    driver.key("Escape");
    driver.untilScene("Main", 20);
    EXPECT_FALSE(Frax_ManagerSound::Inn()) << "the sounds end with the lesson";
}

// The closing summary's card for going up to the deck showed the picture of the jump, which the next card shows again,
// and the jump into the sea was drawn as a parachute: each card now shows a picture of its own, none a parachute.
TEST_F(ShipPupil, EachCardOfTheClosingSummaryShowsItsOwnPicture) {
    driver.launch("c000300110");
    driver.untilScene("#00.Index 1");
    driver.wait(1);
    driver.tap("Btn_Organize");
    driver.untilScene("#4_OutroScene");
    std::map<int, Shared<Texture>> seen;
    driver.waitFor(
        [&] {
            for (int n = 1; n <= 14; ++n)
                if (!seen.count(n) && driver.isVisible(formatText("Pic_{0}/Picture", n)))
                    seen[n] = driver.get<Image>(formatText("Pic_{0}/Picture", n))->sprite();
            return seen.count(13) > 0;
        },
        "the cards up to the rescue", 60);
    EXPECT_EQ(seen.size(), 13);
    for (const auto& [n, picture] : seen) {
        EXPECT_EQ(picture->emoji.find("🪂"), String::npos) << "Pic_" << n << " shows a parachute";
        for (const auto& [other, its] : seen)
            EXPECT_TRUE(other <= n || its != picture) << "Pic_" << n << " and Pic_" << other << " show one picture";
    }
}

namespace {

/// From the lesson's start to its closing video, two seconds in.
void openTheClosingVideo(Driver& driver) {
    driver.launch("c000300110");
    driver.untilScene("#00.Index 1");
    driver.wait(1);
    driver.tap("Btn_Organize");
    driver.untilScene("#4_OutroScene");
    driver.tap("Btn_Video");
    driver.untilScene("#4_Video", 5);
    driver.wait(2);
}

}  // namespace

TEST_F(ShipPupil, TheVideoPausesByATapEndsWithItsPopupAndGoesBackWhereItCameFrom) {
    openTheClosingVideo(driver);
    driver.tap("Screen");
    driver.until("Pause_Back", 2);
    EXPECT_TRUE(driver.get<VideoPlayer>("Screen")->isPaused());
    driver.tap("Screen");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Pause_Back"));
    driver.until("End_Buttons", 20);
    driver.tap("Btn_Review");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("End_Buttons")) << "the video plays again";
    driver.until("End_Buttons", 20);
    driver.tap("Btn_Back");
    driver.untilScene("#4_OutroScene", 5);
}

/// Paused, the closing video shows its way out in a corner clear of the running clock at the picture's top right,
/// from 4:3 to 21:9.
TEST(ShipVideo, ThePausedVideosWayOutLeavesItsClockInSight) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(2000, 1200), std::pair(2560, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        openTheClosingVideo(driver);
        driver.tap("Screen");
        driver.until("Btn_VideoExit", 2);
        // A picture without a file of its own has its clock on its top right: a fifth of its width from 2.5% of it
        // off the edge, from 4.4% to 13.3% of its height down.
        const Rect picture = *Sight::screenArea(*driver.find("Screen"));
        const Rect clock{picture.x + picture.width * 0.775f, picture.y + picture.height * (1 - 0.133f),
                         picture.width * 0.2f, picture.height * 0.089f};
        EXPECT_FALSE(Sight::screenArea(*driver.find("Btn_VideoExit"))->overlaps(clock)) << width << " x " << height;
    }
}

/// What of the node's pictures lies past the edge of the screen, or in the viewer of an eye, by more than two pixels.
List<String> pastItsPicture(const Node& node) {
    List<String> faults;
    for (const Ref<Graphic>& graphic : node.getAllInChildren<Graphic>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
            const Rect &picture = shape.picture, &whole = shape.whole;
            if (shape.alpha > 0.05f && (whole.x < picture.x - 2 || whole.y < picture.y - 2 ||
                                        whole.x + whole.width > picture.x + picture.width + 2 ||
                                        whole.y + whole.height > picture.y + picture.height + 2))
                faults.add(graphic->node().path() + " runs past the edge of its picture");
        }
    }
    return faults;
}

// Random play at 1366 x 768 and 2160 x 1080 found the approach's skip control cut by the bottom of the screen: it
// rides below the view, clear of the gaze at rest, yet wholly in sight, on the tablet and in each eye.
TEST(ShipApproach, TheSkipControlLiesWholeBelowTheViewOnEachScreen) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the tablet");
        onEachScreen({{1366, 768}, {2160, 1080}, {1024, 768}}, [&](Driver& driver, int, int) {
            driver.launch("c000300110");
            driver.untilScene("#00.Index 1");
            driver.wait(1);
            for (const char* button :
                 {"Btn_Play", viewer ? "Btn_VR" : "Btn_Tablet", viewer ? "Btn_CardboardStart" : "Btn_TabletStart"})
                driver.tap(button);
            driver.untilScene(viewer ? "Ship_Start_VR" : "Ship_Start", 20);
            driver.until("Btn_Skip", 10);
            driver.wait(1);
            EXPECT_EQ(pastItsPicture(*driver.find("Btn_Skip")), List<String>{});
            if (viewer) EXPECT_EQ(onEyeMiddles(*driver.find("Skip_Board")), List<String>{});
        });
    }
}

// In the viewer the panels and buttons hung where they were made, so that with the head left as the last choice had
// turned it, several ran past an eye's edge as they opened: the jacket's offer and its "done" button, the jump, the
// swim choice and its result, the pointer to the ring, and the end. Each now opens whole in each eye, turned to the
// eyes as little as will do.
TEST_F(ShipPupil, InTheViewerEachPanelOpensWholeInEachEye) {
    board(true);
    press("Btn_VR_Dining", 60);
    press("Btn_VR_Locker");
    driver.waitFor([&] { return driver.find("Player")->position().z > 27; }, "the walk to the locker", 30);
    expectWholeInEachEyeOnceItOpens("Locker_Board");
    press("Btn_Accept", 30);
    expectWholeInEachEyeOnceItOpens("Equip_Choice");
    buckleTheJacket();
    press("Btn_Equip");
    driver.untilScene("ship_floor_VR", 40);
    driver.untilScene("Ship_Exterior_VR", 40);
    expectWholeInEachEyeOnceItOpens("VR_Jump");
    press("Btn_VR_Jump", 60);
    // In the sea the eyes stand a hand above the water, which would hide what lies below them: the pupil, who looked
    // down at the jump's button on the deck, looks ahead again as the swim choice comes.
    driver.rest();
    for (const auto& [panel, button] :
         {std::pair("VR_SwimChoice", "Btn_VR_Survive"), {"VR_SurviveResult", "Btn_VR_SurviveNext"}}) {
        expectWholeInEachEyeOnceItOpens(panel);
        press(button, 60);
    }
    expectWholeInEachEyeOnceItOpens("Preserver_Arrow");
    press("Life_Preserver");
    expectWholeInEachEyeOnceItOpens("VR_End");
}

}  // namespace vq::app::c000300110
