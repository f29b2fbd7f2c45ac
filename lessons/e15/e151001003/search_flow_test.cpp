#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/vr_kit/kit_lesson_test.h"
#include "lessons/e15/e151001003/search_flow.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e151001003 {
namespace {

class E151001003 : public KitLessonTest {
protected:
    E151001003() : KitLessonTest("e151001003", "StartBtn", 15, 2.5f) {}

    Ref<FlowManager> flow() { return FlowManager::Instance(); }

    /// The share of the pixels of the picture that a window shows which are of the colour.
    float shareOf(const String& window, const std::function<bool(Color)>& colour) {
        const Bitmap picture = driver.get<Image>(window + "/Picture")->sprite()->pixels();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixel(x, y).a > 0.5f && colour(picture.pixel(x, y));
        return float(count) / float(picture.width() * picture.height());
    }

    /// Walks through the rooms to each mould's point in turn, the first to the fifth, and hands over its number there.
    void forEachMould(const std::function<void(int)>& atMould) {
        int room = 0;
        for (const auto& [where, mould] :
             {std::pair(1, 1), std::pair(2, 2), std::pair(2, 3), std::pair(3, 4), std::pair(4, 5)}) {
            if (where != room) {
                dwell(formatText("Move_{0}/Btn", where));
                driver.wait(6);
                room = where;
            }
            atMould(mould);
        }
    }

    /// How far the camera rig stands from a room's spot, on the floor.
    float fromSpot(int room) {
        const Vec3 rig = flow()->CamTrans()->position(), spot = driver.find(formatText("Spot_{0}", room))->position();
        return Vec2(rig.x - spot.x, rig.z - spot.z).length();
    }
};

TEST_F(E151001003, ThePupilWalksThroughTheHouseAndFindsEveryMould) {
    enter("3D로 보기");
    dwell("PlayRoomBtn");
    EXPECT_EQ(flow()->gameState(), eGameState::Play_Room);
    EXPECT_EQ(driver.text("IntroText"),
              "집 안 곳곳에 곰팡이 다섯 개가 숨어 있어요.\n이동 표시를 바라보며 곰팡이를 찾아보세요.");
    EXPECT_TRUE(driver.isVisible("MouldCard")) << "the card shows what to find";

    const std::pair<int, int> moulds[] = {{2, 2}, {2, 3}, {1, 1}, {3, 4}, {4, 5}};
    int room = 0;
    for (const auto& [where, mould] : moulds) {
        if (where != room) {
            dwell(formatText("Move_{0}/Btn", where));
            driver.wait(6);
            EXPECT_LT(fromSpot(where), 0.05f) << "the walk ends in room " << where;
            room = where;
        }
        const String look = formatText("Look_{0}/Btn", mould);
        dwell(look);
        const String popup = formatText("MouldPopup_{0}", mould - 1);
        EXPECT_TRUE(driver.isVisible(popup)) << mould;
        // The mould itself, black or a dark blue-green, and not only the bread, the orange or the window it grows on.
        EXPECT_GT(shareOf(popup,
                          [](Color c) {
                              return std::max({c.r, c.g, c.b}) < 0.3f ||
                                     (c.g > c.r + 0.1f && c.b > c.r + 0.05f && c.g < 0.7f);
                          }),
                  0.02f)
            << popup << " shows no mould";
        if (mould == 2) {
            EXPECT_EQ(driver.get<Text>("SearchText")->text(), "곰팡이 5개중 1개를 찾으셨습니다.");
            dwell(look);
            EXPECT_EQ(flow()->found(), 1) << "a mould found again is not counted twice";
        }
        dwell(formatText("MouldPopup_{0}/Close", mould - 1));
    }
    EXPECT_EQ(flow()->found(), 5);
    EXPECT_FALSE(driver.isVisible("MouldPopup_4")) << "closed";
    driver.waitFor([&] { return driver.get<Text>("SearchText")->text() == "곰팡이 5개를 모두 찾으셨습니다."; },
                   "all found", 10);

    dwell("HomeBtn");
    EXPECT_TRUE(driver.isVisible("PlayMountBtn"));
    EXPECT_EQ(flow()->found(), 0);
}

// Each mould's search point, with its green mark, stands before what the mould grows on: the papered wall, the kitchen
// table with its loaf, the counter with its basket of oranges, the window with its sill, the tiled wall. The rooms
// were bare floors, and the points named a table, a basket and a window in the empty air.
TEST_F(E151001003, EachMouldsPointStandsBeforeWhatItGrowsOn) {
    enter("3D로 보기");
    dwell("PlayRoomBtn");
    const char* const things[] = {"Room_1/Wallpaper", "Room_2/Table", "Room_2/Counter", "Room_3/Window",
                                  "Room_4/Tiles"};
    forEachMould([&](int mould) {
        const char* thing = things[mould - 1];
        driver.gaze(formatText("Look_{0}/Btn", mould));
        driver.wait(0.3f);
        ASSERT_TRUE(driver.isVisible(thing)) << thing;
        const Rect area = *Sight::screenArea(*driver.find(thing));
        const Vec3 mark = Camera::main()->worldToScreen(driver.find(formatText("Marker_{0}", mould))->position());
        EXPECT_TRUE(area.contains(Vec2(mark.x, mark.y))) << "mould " << mould << "'s mark stands off " << thing;
    });
}

// A found mould's photo window opens whole in view, in 3D and in each eye of the viewer, on a small and a 4:3 tablet, a
// wide phone and a long one, as the pupil still looks at its point, its close button's name readable and off that
// point, and the mould's name painted at the picture's foot readable too: the window opened 1.5 m above the point,
// and the pupil saw only its foot, the name and "닫기", and had to look up.
TEST_F(E151001003, AMouldsWindowOpensWholeInViewAndItsCloseButtonOffThePoint) {
    for (const auto [width, height] :
         {std::pair(1024, 600), std::pair(1024, 768), std::pair(1280, 720), std::pair(2160, 1080)}) {
        for (const bool viewer : {true, false}) {
            SCOPED_TRACE(formatText("{0} x {1} {2}", width, height, viewer ? "in the viewer" : "in 3D"));
            const ScreenSize screen(width, height);
            enter(viewer ? "VR로 보기" : "3D로 보기");
            dwell("PlayRoomBtn");
            forEachMould([&](int mould) {
                const String window = formatText("MouldPopup_{0}", mould - 1);
                dwell(formatText("Look_{0}/Btn", mould));
                driver.until(window + "/Close", 3);
                Sight::lookAgain();
                const List<String> faults =
                    viewer ? outsideEachEye(*driver.find(window)) : outsideTheScreen(*driver.find(window));
                EXPECT_TRUE(faults.empty()) << window << ": " << join(faults, "; ");
                EXPECT_GE(letterPixels(*driver.get<Text>(window + "/Close/Caption/Text")), ScreenCheck::smallestLetters)
                    << window;
                // The mould's name, painted along the picture's foot, in each eye: a line of Hangul inks some nine
                // tenths of its letters' height.
                Shared<Texture> picture = driver.get<Image>(window + "/Picture")->sprite();
                if (picture->atlas) picture = picture->atlas;
                for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Image>(window + "/Picture"))) {
                    for (const auto& [words, ink] : paintedTexts(*picture)) {
                        if (!contains(words, "곰팡이")) continue;
                        EXPECT_GE(ink.height * shape.whole.height / picture->paintedSize().y / 0.9f,
                                  ScreenCheck::smallestLetters)
                            << window << "'s name in eye " << int(shape.eye);
                    }
                }
                driver.holdStill(Driver::stillSeconds);
                EXPECT_TRUE(driver.find(window)->activeInHierarchy()) << window << " closed under the resting eyes";
                dwell(window + "/Close");
            });
        }
    }
}

// Random play that looked up in a room, the phone tilted, as the pupil may: the room's sign, hung right over the spot,
// swung round overhead under the head-up panel's words. A drag that turned the view up to the bathroom's sign, nearer
// than the panel, had the sign drawn over the home button's name. Each play runs from where the fault came on a screen
// of its size.
TEST(E151001003Play, LookingUpInARoomKeepsThePanelsWordsOffTheSigns) {
    struct Play {
        int width, height;
        unsigned seed;
        float seconds;
    };
    for (const Play& play : {Play{2220, 1080, 7509, 831.5f}, Play{1024, 600, 14822130, 535.46f},
                             Play{1280, 800, 2493399, 724.17f}, Play{1366, 768, 286602, 140.55f}}) {
        SCOPED_TRACE(play.seed);
        const ScreenSize screen(play.width, play.height);
        EXPECT_NO_THROW(replayRandomPlay("e151001003", {.seed = play.seed, .seconds = play.seconds}));
    }
}

// The two room buttons share a place: a jump to the bathroom during a walk to the living room leaves one of them.
TEST_F(E151001003, AMoveEndingAfterAnotherLeavesOneRoomButton) {
    enter("3D로 보기");
    dwell("PlayRoomBtn");
    dwell("Move_1/Btn");
    dwell("ToBathroom");
    driver.wait(6);
    EXPECT_NE(driver.isVisible("ToBathroom"), driver.isVisible("ToLivingRoom"));
}

// A move point that goes while the eyes are on it, as a room's does when the walk there ends, keeps no gaze: shown
// again by the next walk, it does not fire with the next button that the pupil chooses.
TEST_F(E151001003, APointGoneUnderTheGazeDoesNotFireWhenItComesBack) {
    enter("3D로 보기");
    dwell("PlayRoomBtn");
    dwell("Move_3/Btn");
    driver.turn(90, 0);
    driver.wait(3.5f);
    driver.gaze("Move_3/Btn");
    driver.wait(2);
    ASSERT_LT(fromSpot(3), 0.05f) << "the walk ends in the bedroom";
    dwell("Move_1/Btn");
    driver.wait(6);
    dwell("Look_1/Btn");
    EXPECT_TRUE(driver.isVisible("MouldPopup_0"));
    driver.wait(6);
    EXPECT_LT(fromSpot(1), 0.05f) << "the pupil stays in the living room";
}

// The rooms' move points read from the middle of the house and from a room, as far as the one across the house, on the
// screen and in each eye of a 4:3 tablet's viewer: their names stood 5 to 9 pixels high, and 10 in the viewer.
TEST_F(E151001003, TheRoomsMovePointsReadFromTheMiddleAndFromEachRoom) {
    const auto lettersOf = [&](int room) {
        driver.gaze(formatText("Move_{0}/Btn", room));
        driver.wait(0.2f);
        return letterPixels(*driver.get<Text>(formatText("Move_{0}/Btn/Caption", room)));
    };
    for (const auto& [mode, width, height] : {std::tuple("3D로 보기", 1280, 720), std::tuple("VR로 보기", 1024, 768)}) {
        SCOPED_TRACE(formatText("{0} at {1} x {2}", mode, width, height));
        const ScreenSize screen(width, height);
        enter(mode);
        dwell("PlayRoomBtn");
        driver.waitFor([&] { return driver.find("Move_1")->activeInHierarchy(); }, "the move points", 20);
        for (const int room : {1, 2, 3, 4}) EXPECT_GE(lettersOf(room), 12) << "from the middle to room " << room;
        dwell("Move_1/Btn");
        driver.wait(6);
        for (const int room : {2, 3, 4}) EXPECT_GE(lettersOf(room), 12) << "from the living room to room " << room;
    }
}

// The mission card that comes up as a play starts reads in the viewer of a 16:10 screen and of a 4:3 tablet, its
// buttons' names too, and so do the mountain's spots to fly to: on the tablet they stood 11 pixels high.
TEST_F(E151001003, TheMissionCardReadsInTheViewer) {
    for (const auto& [width, height, play, card] :
         {std::tuple(1440, 900, "PlayMountBtn", "MushroomCard"), std::tuple(1024, 768, "PlayMountBtn", "MushroomCard"),
          std::tuple(1024, 768, "PlayRoomBtn", "MouldCard")}) {
        const ScreenSize screen(width, height);
        driver.checksLetterSizes = false;
        enter("VR로 보기");
        driver.checksLetterSizes = true;
        dwell(play);
        driver.wait(2);
        ASSERT_TRUE(driver.isVisible(card));
        EXPECT_NO_THROW(driver.checkScreen()) << card << " at " << width << " x " << height;
        driver.gaze(formatText("{0}/Slots", card));  // down at its slots
        driver.wait(0.3f);
        EXPECT_NO_THROW(driver.checkScreen()) << card << "'s slots at " << width << " x " << height;
    }
}

// The menu before the eyes reads in the viewer of a 4:3 tablet, from the start button to the room's buttons below:
// their names stood 11 pixels high.
TEST_F(E151001003, TheMenuReadsInTheViewerOfATablet) {
    const ScreenSize screen(1024, 768);
    const auto reads = [&](const char* button) {
        const String caption = formatText("{0}/Caption/Text", button);
        driver.waitFor([&] { return driver.find(button)->activeInHierarchy(); }, button, 20);
        EXPECT_GE(letterPixels(*driver.get<Text>(caption)), 12) << caption;
    };
    driver.launch("e151001003");
    driver.until("Btn_Screen");
    driver.wait(1);
    driver.tap("VR로 보기");
    driver.wait(2);
    reads("StartBtn");
    dwell("StartBtn");
    for (const char* button : {"PlayRoomBtn", "PlayMountBtn"}) reads(button);
    dwell("PlayRoomBtn");
    for (const char* button : {"HomeBtn", "MissionBtn", "EndBtn"}) reads(button);
}

// A mushroom's photo window, which comes up before the pupil on the mountain, reads in the viewer of a 4:3 tablet, its
// buttons' names too: they stood 11 pixels high.
TEST_F(E151001003, TheMushroomsPhotoWindowReadsInTheViewerOfATablet) {
    const ScreenSize screen(1024, 768);
    enter("VR로 보기");
    dwell("PlayMountBtn");
    driver.wait(12);
    dwell("Fly_1/Btn");
    driver.wait(6);
    dwell("Mushroom_11/Btn");
    driver.until("MushroomPopup_0/Close");
    for (const char* button : {"Close", "Prev", "Next"}) {
        const String caption = formatText("MushroomPopup_0/{0}/Caption/Text", button);
        driver.gaze(formatText("MushroomPopup_0/{0}", button));
        driver.wait(0.2f);
        EXPECT_GE(letterPixels(*driver.get<Text>(caption)), 12) << caption;
    }
}

// On the mountain, in each eye of a small tablet's viewer, the five spots to fly to name themselves large enough to
// read as the pupil looks at each: they stood just under 12 pixels high.
TEST_F(E151001003, TheMountainsSpotsReadInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("VR로 보기");
    dwell("PlayMountBtn");
    driver.wait(12);
    for (int spot = 1; spot <= 5; ++spot) {
        const String caption = formatText("Fly_{0}/Btn/Caption/Text", spot);
        driver.gaze(formatText("Fly_{0}/Btn", spot));
        driver.wait(0.2f);
        EXPECT_GE(letterPixels(*driver.get<Text>(caption)), 12) << caption;
    }
}

TEST_F(E151001003, OnTheMountainEachSpotShowsItsPhotoAndItsMushroom) {
    enter("VR로 보기");
    EXPECT_TRUE(Stereo::isActive());
    dwell("PlayMountBtn");
    driver.wait(12);
    dwell("Fly_1/Btn");
    driver.wait(6);
    EXPECT_EQ(driver.get<Renderer>("MountSphere")->material()->name(), "Mount1");
    dwell("Mushroom_11/Btn");
    EXPECT_TRUE(driver.isVisible("MushroomPopup_0"));
    EXPECT_EQ(driver.get<Text>("SearchText")->text(), "버섯 5개중 1개를 찾으셨습니다.");
    dwell("MushroomPopup_0/Next");
    EXPECT_EQ(driver.get<Image>("MushroomPopup_0/Picture")->sprite()->name(), "mushroom_0_b");
    dwell("MushroomPopup_0/Close");
    dwell("Back_Point/Btn");
    EXPECT_EQ(driver.get<Renderer>("MountSphere")->material()->name(), "MountStart");
    dwell("EndBtn");
    driver.untilScene("Main");
    EXPECT_FALSE(Stereo::isActive());
}

// Each mushroom's photo shows that mushroom: the red cap with white spots of the poisonous fly agaric, which the pupil
// learns to know it by, is the fly agaric's alone. The oyster, shiitake, enoki and reishi mushrooms all showed it.
TEST_F(E151001003, EachMushroomsPhotoShowsItsOwnMushroom) {
    const auto flyAgaricRed = [](Color c) { return c.r > 0.75f && c.g < 0.35f && c.b < 0.3f; };
    enter("VR로 보기");
    dwell("PlayMountBtn");
    driver.wait(12);
    for (int spot = 1; spot <= 5; ++spot) {
        const String popup = formatText("MushroomPopup_{0}", spot - 1);
        dwell(formatText("Fly_{0}/Btn", spot));
        driver.wait(6);
        dwell(formatText("Mushroom_{0}/Btn", 10 + spot));
        ASSERT_TRUE(driver.isVisible(popup)) << spot;
        if (spot == 4)
            EXPECT_GT(shareOf(popup, flyAgaricRed), 0.03f) << "the fly agaric's red cap";
        else
            EXPECT_LT(shareOf(popup, flyAgaricRed), 0.005f) << popup << " shows a fly agaric's red cap";
        dwell(popup + "/Close");
        dwell("Back_Point/Btn");
    }
}

// A mushroom's photo window left open goes with its spot's search point when the pupil goes back to the start, where
// it stayed before the start's photo and then swept through the pupil's face on the flight to the tree stump, which
// lies straight behind it.
TEST_F(E151001003, AMushroomsWindowLeftOpenGoesBackWithItsSpot) {
    enter("VR로 보기");
    dwell("PlayMountBtn");
    driver.wait(12);
    dwell("Fly_1/Btn");
    driver.wait(6);
    dwell("Mushroom_11/Btn");
    driver.until("MushroomPopup_0/Close");
    dwell("Back_Point/Btn");
    EXPECT_FALSE(driver.isVisible("MushroomPopup_0")) << "at the start";
    dwell("Fly_3/Btn");
    for (int step = 0; step < 24; ++step) {
        driver.wait(0.25f);
        EXPECT_FALSE(driver.isVisible("MushroomPopup_0")) << "on the flight, at " << (step + 1) * 0.25f << " s";
    }
}

// From a small tablet to a wide phone, the head panel's home and end buttons, which the viewer cut half away at each
// eye's side, stand whole in each eye and apart from the rest of the bottom row, on the title screen, at the choice of
// the play and in the house.
TEST_F(E151001003, TheHeadPanelsButtonsStandWholeInEachEyeAndApart) {
    const List<String> buttons = {"StartBtn",   "PlayRoomBtn", "PlayMountBtn", "HomeBtn",
                                  "MissionBtn", "ToBathroom",  "ToLivingRoom", "EndBtn"};
    for (const auto& [width, height] :
         {std::pair(1024, 600), std::pair(1280, 720), std::pair(2224, 1668), std::pair(2400, 1080)}) {
        for (const char* mode : {"3D로 보기", "VR로 보기"}) {
            SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, mode));
            const ScreenSize screen(width, height);
            launchIn(mode);
            expectWholeAndApart("Panel", buttons, {"Panel/Title"});
            dwell("StartBtn");
            driver.until("PlayRoomBtn", 5);
            expectWholeAndApart("Panel", buttons, {"Panel/Title"});
            dwell("PlayRoomBtn");
            driver.until("MissionBtn", 10);
            expectWholeAndApart("Panel", buttons);
        }
    }
}

// In each room every mould's point, looked at, lies clear of the panel's bottom row: the home button and the mission
// card's stood on the kitchen table's point and hid its name.
TEST_F(E151001003, TheMouldsPointsLieClearOfThePanelsBottomRow) {
    enter("3D로 보기");
    dwell("PlayRoomBtn");
    for (const auto& [room, moulds] : {std::pair(1, List<int>{1}), std::pair(2, List<int>{2, 3}),
                                       std::pair(3, List<int>{4}), std::pair(4, List<int>{5})}) {
        dwell(formatText("Move_{0}/Btn", room));
        driver.wait(6);
        for (const int mould : moulds) {
            const String look = formatText("Look_{0}/Btn", mould);
            driver.gaze(look);
            Sight::lookAgain();
            const Rect point = *Sight::screenArea(*driver.find(look));
            for (const char* button : {"HomeBtn", "MissionBtn", "ToBathroom", "ToLivingRoom", "EndBtn"}) {
                const std::optional<Rect> area = Sight::screenArea(*driver.find(button));
                if (area) EXPECT_FALSE(area->overlaps(point)) << button << " lies on " << look;
            }
            driver.turn(0, 0);
        }
    }
}

// A mould's window and a mushroom's keep the gaze bars of their buttons below the picture, at whose foot the close
// button's bar struck through the mould's or mushroom's name.
TEST_F(E151001003, TheWindowsBarsLieBelowTheirPicture) {
    const auto expectBelow = [&](const String& window, const List<String>& buttons) {
        driver.until(window + "/Close");
        driver.gaze(window + "/Picture");
        Sight::lookAgain();
        const Rect picture = *Sight::screenArea(*driver.find(window + "/Picture"));
        for (const String& button : buttons) {
            const Rect bar = *Sight::screenArea(*driver.find(window + "/" + button + "/Bar"));
            EXPECT_LE(bar.max().y, picture.y) << window << "'s " << button << " bar lies on its picture";
        }
    };
    enter("3D로 보기");
    dwell("PlayRoomBtn");
    dwell("Move_2/Btn");
    driver.wait(6);
    dwell("Look_2/Btn");
    expectBelow("MouldPopup_1", {"Close"});

    launchIn("3D로 보기");
    dwell("StartBtn");
    dwell("PlayMountBtn");
    driver.wait(12);
    dwell("Fly_1/Btn");
    driver.wait(6);
    dwell("Mushroom_11/Btn");
    expectBelow("MushroomPopup_0", {"Close", "Prev", "Next"});
}

// The point of the spot flown to stays before the pupil's eyes on the way to it, whole in each eye of a small tablet's
// viewer: the flight to the far stump went through it, its round white button filling the bottom of both eyes.
TEST_F(E151001003, TheSpotFlownToStaysWholeInEachEyeOnTheWay) {
    const ScreenSize screen(1024, 600);
    enter("VR로 보기");
    dwell("PlayMountBtn");
    driver.wait(12);
    dwell("Fly_3/Btn");
    for (int frame = 1; frame <= 5.5f * 30 && driver.find("Fly_3")->activeInHierarchy(); ++frame) {
        driver.wait(1 / 30.0f);
        if (!driver.find("Fly_3")->activeInHierarchy()) break;
        const List<String> faults = outsideEachEye(*driver.find("Fly_3/Btn"));
        if (faults.empty()) continue;
        ADD_FAILURE() << join(faults, "; ") << ", with the rig " << flow()->CamTrans()->position().z << " m on";
        break;
    }
    driver.wait(1);
    EXPECT_EQ(driver.get<Renderer>("MountSphere")->material()->name(), "Mount3")
        << "the flight ends at the stump, its point under the gaze all the way";
}

// On the mountain each spot's search point stands at its own place, apart in each eye of a small tablet's viewer from
// the other points, from the ways to the spots, from the way back and from the panel's bottom row, and the point
// looked at from each spot is that spot's: all five stood on one another straight ahead, and a gaze found whichever
// mushroom lay in front.
TEST_F(E151001003, EachSpotsSearchPointStandsApartAndFindsItsOwnMushroom) {
    const ScreenSize screen(1024, 600);
    enter("VR로 보기");
    dwell("PlayMountBtn");
    driver.waitFor([&] { return driver.find("MushroomSpot_15")->activeInHierarchy(); }, "the search points", 20);
    List<String> others = {"Back_Point/Btn", "HomeBtn", "MissionBtn", "EndBtn"};
    for (int spot = 1; spot <= 5; ++spot) {
        others.add(formatText("Fly_{0}/Btn", spot));
        others.add(formatText("Mushroom_{0}/Btn", 10 + spot));
    }
    for (int spot = 1; spot <= 5; ++spot) {
        const String point = formatText("Mushroom_{0}/Btn", 10 + spot);
        driver.gaze(point);
        Sight::lookAgain();
        const std::map<Eye, Rect> seen = areaInEachEye(*driver.find(point));
        EXPECT_EQ(seen.size(), 2u) << point;
        for (const String& other : others) {
            if (other == point) continue;
            for (const auto& [eye, beside] : areaInEachEye(*driver.find(other))) {
                const auto it = seen.find(eye);
                EXPECT_FALSE(it != seen.end() && it->second.overlaps(beside)) << point << " lies on " << other;
            }
        }
        driver.turn(0, 0);
    }
    for (int spot = 1; spot <= 5; ++spot) {
        dwell(formatText("Fly_{0}/Btn", spot));
        driver.wait(6);
        dwell(formatText("Mushroom_{0}/Btn", 10 + spot));
        for (int mushroom = 0; mushroom < 5; ++mushroom)
            EXPECT_EQ(driver.isVisible(formatText("MushroomPopup_{0}", mushroom)), mushroom == spot - 1)
                << "at spot " << spot << ", mushroom " << mushroom;
        dwell(formatText("MushroomPopup_{0}/Close", spot - 1));
        dwell("Back_Point/Btn");
    }
    EXPECT_EQ(flow()->found(), 5);
}

}  // namespace
}  // namespace vq::app::e151001003
