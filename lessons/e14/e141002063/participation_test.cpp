#include <gtest/gtest.h>

#include "frameworks/phase_scene/vr_menu_test.h"
#include "lessons/e14/e141002063/participation.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/panorama_compass.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e141002063 {

TEST(E141002063, ChoosesAndTriesEveryWayOfTakingPartByGaze) {
    Driver driver;
    const float shadowDistance = Quality::shadowDistance;
    app::phase_scene::launchInTheViewer(driver, "e141002063");
    driver.until("Film_1", 20);
    driver.wait(2);
    EXPECT_TRUE(driver.get<VideoPlayer>("Film_1/Picture")->isPlaying());
    driver.until("Btn_Ways", 30);
    driver.wait(6);
    EXPECT_TRUE(driver.isVisible("Btn_Ways")) << "the resting gaze picked an answer by itself";

    driver.gaze("Btn_Ways");
    driver.until("Btn_Way_1", 5);
    driver.wait(20);  // the menu's narrations
    EXPECT_TRUE(driver.isVisible("Btn_Way_1")) << "a way came up under the gaze and was taken by itself";
    driver.gaze("Btn_Way_1");
    driver.until("Button_action", 30);
    driver.wait(0.5f);
    driver.holdStill(Driver::stillSeconds);
    EXPECT_FALSE(driver.get<Director>("Phase2")->isPlaying()) << "it waits for the pupil";
    driver.gaze("Button_action");
    const Ref<Node> talked = JUtil::FindTransform(driver.find("Phase2"), "Button_next");
    driver.until(talked, 15);
    driver.holdStill(Driver::stillSeconds);
    driver.gaze(talked);

    app::phase_scene::gazeOnceRested(driver, "Btn_Ways", 10);
    app::phase_scene::gazeOnceRested(driver, "Btn_Way_2", 5);
    app::phase_scene::gazeOnceRested(driver, "Button_goschool", 30);
    driver.turn(0, 0);
    driver.until("Description", 10);
    EXPECT_EQ(Quality::shadowDistance, 22);
    driver.gaze("Car_2");
    driver.wait(3);
    driver.holdStill(Driver::stillSeconds);  // picked once, the car waits for the gaze to move onto it again
    EXPECT_FALSE(JUtil::FindTransform(driver.find("Phase3"), "Button_next")->active()) << "the wrong car";
    driver.gaze("Car_1");
    const Ref<Node> rode = JUtil::FindTransform(driver.find("Phase3"), "Button_next");
    driver.until(rode, 5);
    EXPECT_TRUE(driver.isVisible("Sticker_1"));
    driver.holdStill(Driver::stillSeconds);
    driver.gaze(rode);
    driver.until("Btn_Ways", 10);
    EXPECT_EQ(Quality::shadowDistance, shadowDistance);
    driver.holdStill(Driver::stillSeconds);

    driver.gaze("Btn_Take");
    driver.until("Film_2", 10);
    driver.until("Btn_Finish_Hmd", 20);
    driver.holdStill(Driver::stillSeconds);
    EXPECT_FALSE(driver.isVisible("Btn_Finish_3D"));
    driver.gaze("Btn_Finish_Hmd");
    driver.untilQuit();
}

TEST(E141002063, ShowsItsFilmsInTheHandheldViewToo) {
    Driver driver;
    driver.launch("e141002063");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Theatre3D", 20);
    EXPECT_FALSE(driver.find("TheatreHmd")->active());
    driver.until("Btn_Take", 30);
    driver.wait(1);
    driver.tap("Btn_Take");
    driver.until("Btn_Finish_3D", 30);
    EXPECT_FALSE(JUtil::FindTransform(driver.find("Phase6"), "Btn_Finish_Hmd")->activeInHierarchy());
    driver.tap("Btn_Finish_3D");
    driver.untilQuit();
}

/// The website and the petition have no meeting paper to put away, and leave for the menu all the same.
TEST(E141002063, LeavesTheWaysWithoutAPaperForTheMenu) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e141002063");
    driver.until("Btn_Ways", 50);
    driver.wait(6);
    for (const int way : {3, 4}) {
        SCOPED_TRACE(way);
        const Ref<Node> phase = driver.find("Phase" + toText(way + 1));
        driver.gaze("Btn_Ways");
        driver.until("Btn_Way_" + toText(way), 5);
        driver.wait(20);  // the menu's narrations
        driver.gaze("Btn_Way_" + toText(way));
        const Ref<Node> act = JUtil::FindTransform(phase, "Button_action");
        driver.until(act, 30);
        driver.gaze(act);
        const Ref<Node> next = JUtil::FindTransform(phase, "Button_next");
        driver.until(next, 40);
        driver.gaze(next);
        driver.until("Btn_Ways", 10);
    }
}

namespace {

/// In the 3D view, from the first screen to the way of taking part numbered `way`, or to the menu of the ways for 0.
void toWay(Driver& driver, int way) {
    driver.launch("e141002063");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Btn_Ways", 50);
    driver.wait(6);
    driver.tap("Btn_Ways");
    driver.until("Btn_Way_" + toText(std::max(way, 1)), 5);
    if (way > 0) driver.tap("Btn_Way_" + toText(way));
}

/// Where on the screen the top of a stand-in's name tag lies: the tag stands on the top of its box, its plate a
/// seventh as high as the box is across.
float tagTop(Driver& driver, const String& thing) {
    const Bounds box = driver.get<Renderer>(thing)->bounds();
    const Vec3 foot = Vec3(box.center.x, box.max().y, box.center.z);
    return driver.get<Camera>("Main Camera")->worldToScreen(foot + Vec3::up * box.size.length() * 0.14f).y;
}

}  // namespace

// The residents' meeting stands upright on the screen and in the viewer, also with the head turned, where the camera
// lay 18.5 degrees on its side and the town, the residents and the caption all leaned by as much.
TEST(E141002063, TheMeetingStandsUpright) {
    const auto expectUpright = [](Driver& driver, const char* where) {
        driver.until("Phase2/Stage/Caption", 15);
        EXPECT_NEAR(Camera::main()->node().right().y, 0, 0.01f) << where;
    };
    {
        Driver driver;
        toWay(driver, 1);
        expectUpright(driver, "on the screen");
    }
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e141002063");
    driver.until("Btn_Ways", 50);
    driver.wait(6);
    driver.gaze("Btn_Ways");
    driver.until("Btn_Way_1", 5);
    driver.gaze("Btn_Way_1");
    expectUpright(driver, "in the viewer");
    app::phase_scene::levelTheHead(driver);
    driver.turn(40, 0);
    expectUpright(driver, "in the viewer, the head turned");
}

// Until the pupil speaks up, the meeting's title stands whole over the residents that the camera faces, from 4:3 to
// 21:9, where it stood aside at the top left corner, all but its last letter past the screen's edge.
TEST(E141002063, TheMeetingsTitleStandsOverItsResidents) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        toWay(driver, 1);
        driver.until("Phase2/Stage/ActionBar", 30);
        EXPECT_EQ(outsideTheScreen(*JUtil::FindTransform(driver.find("Phase2"), "Title")), List<String>())
            << width << " x " << height;
    }
}

// Once the pupil has spoken up, what came of it stands whole in the view that looks down ahead, from 4:3 to 21:9,
// where it stayed with the residents, 50 degrees aside, only its first words at the screen's top right corner.
TEST(E141002063, WhatCameOfSpeakingUpStandsInTheView) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        toWay(driver, 1);
        driver.until("Button_action", 30);
        driver.tap("Button_action");
        const String outcome = "놀이터를 만들자는 의견에 주민들이 고개를 끄덕여요.";
        driver.until(outcome, 10);
        EXPECT_EQ(outsideTheScreen(*driver.find(outcome)), List<String>()) << width << " x " << height;
    }
}

// The cars' name tags stand above them, below the ride's title and then its description: neither board covers a tag,
// from 4:3 to 21:9.
TEST(E141002063, TheRideBoardsLeaveTheCarsTagsClear) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2560, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        toWay(driver, 2);
        driver.until("Button_goschool", 30);
        const auto seeClear = [&](const char* board) {
            const Rect covered = *Sight::screenArea(*driver.find(board));
            for (const char* car : {"Car_1", "Car_2", "Car_3"}) {
                EXPECT_GE(covered.y, tagTop(driver, car))
                    << board << " lies over " << car << "'s tag at " << width << " x " << height;
            }
        };
        ASSERT_TRUE(driver.isVisible("RideTitle"));
        seeClear("RideTitle");
        driver.tap("Button_goschool");
        driver.until("Description", 10);
        seeClear("Description");
    }
}

// The child on the way to school walks in among the cars, to the gap beside the shared one, clear of the button to go
// to school below it, from a small tablet to 21:9, where it stood before the cars, over the shared one and the next,
// its face on the button's top.
TEST(E141002063, TheChildOnTheWayStandsAmongTheCars) {
    onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int width, int height) {
        toWay(driver, 2);
        driver.until("Button_goschool", 30);
        const Rect child = *Sight::screenArea(*driver.find("Pupil"));
        EXPECT_FALSE(child.overlaps(*Sight::screenArea(*driver.find("Button_goschool"))))
            << "the child lies over the button at " << width << " x " << height;
        const Rect shared = *Sight::screenArea(*driver.find("Car_1"));
        EXPECT_GT(child.center().x, shared.max().x) << "beside the shared car at " << width << " x " << height;
        EXPECT_LT(child.min().y, shared.max().y);
    });
}

// In the viewer of a small tablet the meeting's title and the button to speak up read as the pupil turns to them, once
// the meeting comes and with the head at rest, where their letters stood under 12 pixels high.
TEST(E141002063, TheMeetingReadsInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    app::phase_scene::launchInTheViewer(driver, "e141002063");
    app::phase_scene::gazeOnceRested(driver, "Btn_Ways", 50);
    driver.until("Btn_Way_1", 5);
    driver.wait(20);  // the menu's narrations
    driver.gaze("Btn_Way_1");
    driver.until("Button_action", 40);
    driver.wait(1);
    driver.rest();
    driver.wait(1);
    driver.checkScreen();
}

// The ticket is offered only while the cars wait to be chosen, and goes with them once the ride is over: on the way to
// the cars it stood beside the button to go to school, and handed in there it took the shared car away before the ride
// and told of the ride's end beside that button.
TEST(E141002063, TheTicketIsOfferedOnlyWhileTheCarsWaitToBeChosen) {
    Driver driver;
    toWay(driver, 2);
    driver.until("Button_goschool", 30);
    EXPECT_FALSE(driver.isVisible("Btn_Ticket"));
    driver.tap("Button_goschool");
    driver.until("Description", 15);
    driver.until("Btn_Ticket", 2);
    driver.tap("Btn_Ticket");
    driver.until(JUtil::FindTransform(driver.find("Phase3"), "Button_next"), 5);
    EXPECT_FALSE(driver.isVisible("Car_1")) << "the shared car has gone with the pupil";
    EXPECT_FALSE(driver.isVisible("Btn_Ticket"));
}

// The sticker that the shared car gets is stuck on the car, below the car's name tag, on a small tablet and in its
// viewer: it hung over the car and lay on its tag, with a tag of its own whose letters stood 7 pixels high.
TEST(E141002063, TheSharedCarsStickerIsStuckOnTheCar) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        const ScreenSize screen(1024, 600);
        Driver driver;
        driver.checksLetterSizes = true;
        if (viewer) {
            app::phase_scene::launchInTheViewer(driver, "e141002063");
            driver.until("Btn_Ways", 50);
            driver.wait(6);
            driver.gaze("Btn_Ways");
            driver.until("Btn_Way_2", 5);
            driver.wait(20);  // the menu's narrations
            driver.gaze("Btn_Way_2");
            app::phase_scene::gazeOnceRested(driver, "Button_goschool", 30);
        } else {
            toWay(driver, 2);
            driver.until("Button_goschool", 30);
            driver.tap("Button_goschool");
        }
        driver.until("Description", 10);
        driver.gaze("Car_1");
        driver.until("Sticker_1", 5);
        driver.wait(6);     // grown to its size, the ride's sound over
        driver.turn(0, 0);  // back to the three cars
        driver.wait(0.5f);
        driver.checkScreen();
        const Rect sticker = *Sight::screenArea(*driver.find("Sticker_1"));
        EXPECT_TRUE(Sight::screenArea(*driver.find("Car_1"))->contains(sticker.center()));
        const Bounds car = driver.get<Renderer>("Car_1")->bounds();
        const float tagFoot = Camera::main()->worldToScreen(Vec3(car.center.x, car.max().y, car.center.z)).y;
        EXPECT_LT(sticker.max().y, tagFoot) << "the sticker lies on the car's tag";
    }
}

// The website's laptop and the petition's paper keep their name tags clear of the caption above them, which lay over
// them, from 1024 x 600 to 21:9.
TEST(E141002063, TheCaptionLeavesTheTagOfTheWaysThingClear) {
    for (const auto [width, height] : {std::pair(1024, 600), std::pair(1280, 720), std::pair(2400, 1080)}) {
        for (const auto& [way, thing] : {std::pair(3, "Laptop"), std::pair(4, "Board")}) {
            const ScreenSize screen(width, height);
            Driver driver;
            toWay(driver, way);
            const String phase = "Phase" + toText(way + 1);
            driver.until(phase + "/Stage/ActionBar", 30);
            const Rect covered = *Sight::screenArea(*driver.find(phase + "/Stage/Caption"));
            EXPECT_GE(covered.y, tagTop(driver, phase + "/" + thing))
                << "the caption lies over " << thing << "'s tag at " << width << " x " << height;
        }
    }
}

// The four ways of taking part stand clear of the child and the car that the menu's question is about, and of their
// name tags, from a small tablet to 21:9, where the first lay over the child's face and the last over the car.
TEST(E141002063, TheWaysLeaveTheChildAndTheCarInSight) {
    onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int width, int height) {
        toWay(driver, 0);
        for (int way = 1; way <= 4; ++way) {
            const Rect button = *Sight::screenArea(*driver.find("Btn_Way_" + toText(way)));
            for (const char* thing : {"Phase1/Children", "Phase1/Road"}) {
                const std::optional<Rect> seen = Sight::screenArea(*driver.find(thing));
                if (!seen) continue;
                const Rect tagged = Rect::between(seen->min(), Vec2(seen->max().x, tagTop(driver, thing)));
                EXPECT_FALSE(button.overlaps(tagged))
                    << "Btn_Way_" << way << " lies over " << thing << " at " << width << " x " << height;
            }
        }
    });
}

// The button to speak up at the meeting stands below the residents, from a small tablet to 21:9, where it lay over
// the chin of the resident in the middle.
TEST(E141002063, TheMeetingsActionLeavesItsResidentsInSight) {
    onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int width, int height) {
        toWay(driver, 1);
        driver.until("Button_action", 30);
        const Rect button = *Sight::screenArea(*driver.find("Button_action"));
        for (int resident = 1; resident <= 3; ++resident) {
            const String name = "Phase2/Stage/Resident_" + toText(resident);
            EXPECT_FALSE(button.overlaps(*Sight::screenArea(*driver.find(name))))
                << "the action lies over " << name << " at " << width << " x " << height;
        }
    });
}

// From 4:3 to 21:9 the opening film's sound button leaves the film's time readout whole in sight: it stood on its end
// when the readout lay in the top right corner. The readout is the dark plate that the frame carries in the middle,
// between its picture and its caption.
TEST(E141002063, TheFilmsSoundButtonLeavesItsTimeInSight) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e141002063");
        driver.until("Btn_3DMode");
        driver.tap("Btn_3DMode");
        driver.until("Film_1", 20);
        driver.wait(2);
        const Rect film = *Sight::screenArea(*driver.find("Film_1/Picture"));
        const Rect button = *Sight::screenArea(*driver.find("Film_1/Btn_Sound"));
        Texture& frame = *driver.get<RawImage>("Film_1/Picture")->texture;
        int readout = 0, covered = 0;
        for (int i = 0; i < 100; ++i) {
            for (int j = 0; j < 100; ++j) {
                const Vec2 share((i + 0.5f) / 100, (j + 0.5f) / 100);
                if (share.y < 0.25f || share.y > 0.4f || share.x < 0.3f || share.x > 0.7f) continue;
                const Color there = frame.pixel(int(share.x * frame.width()), int(share.y * frame.height()));
                if (there.r + there.g + there.b > 0.9f) continue;
                ++readout;
                covered += button.contains(film.min() + film.size() * share);
            }
        }
        EXPECT_GT(readout, 20) << width << " x " << height;
        EXPECT_EQ(covered, 0) << width << " x " << height;
    }
}

// In the viewer the buttons of the bars below the view read in each eye as the pupil looks down at them: the meeting's
// action, which stood 11 pixels high, the ride's ticket, the website's action and the last film's finish, from a small
// tablet to a wide phone.
TEST(E141002063, TheBarsButtonsReadInEachEye) {
    struct Bar {
        const char* way;  // the menu's button that leads there
        const char* button;
        const char* before = nullptr;  // what the pupil chooses there first
    };
    for (const Bar bar : {Bar{"Btn_Way_1", "Phase2/Stage/ActionBar/Button_action"},
                          Bar{"Btn_Way_2", "Phase3/Bar/Btn_Ticket", "Button_goschool"},
                          Bar{"Btn_Way_3", "Phase4/Stage/ActionBar/Button_action"},
                          Bar{"Btn_Take", "Phase6/Phase6_Hmd/EndBar/Btn_Finish_Hmd"}}) {
        SCOPED_TRACE(bar.button);
        onEachScreen({{1024, 600}, {2400, 1080}}, [&](Driver& driver, int, int) {
            app::phase_scene::launchInTheViewer(driver, "e141002063");
            driver.until("Btn_Ways", 50);
            driver.wait(6);
            if (String(bar.way) != "Btn_Take") {
                driver.gaze("Btn_Ways");
                driver.until(bar.way, 5);
                driver.wait(20);  // the menu's narrations
            }
            driver.gaze(bar.way);
            if (bar.before) app::phase_scene::gazeOnceRested(driver, bar.before, 30);
            // A bar comes up below the view, where the pupil looks down to it once it is there.
            const Ref<Node> button = driver.find(bar.button);
            driver.waitFor([&] { return button->activeInHierarchy(); }, bar.button, 60);
            driver.gaze(button);
            driver.until(button, 10);
            EXPECT_GE(letterPixels(*button->getInChildren<Text>()), 12);
        });
    }
}

// The theatre where the films play stood in a field under an open sky ringed with the compass's letters: it is a room,
// and its ceiling carries no compass.
TEST(E141002063, TheTheatreIsARoomWithoutACompass) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e141002063");
    const Shared<Texture> theatre = driver.get<MeshRenderer>("Theatre3D/Surroundings")->material()->texture();
    ASSERT_TRUE(theatre);
    EXPECT_EQ(theatre->horizon, Horizon::Indoor);
    EXPECT_EQ(compassPoints(*theatre), 0);
}

}  // namespace vq::app::e141002063

namespace vq {

// The words of the main menu at the feet read in each eye of the viewer on a small tablet, the menu whole within each
// eye as the pupil looks down at it and off the middle of the view while the head rests.
TEST(E141002063Menu, TheViewersMainMenuReadsOnASmallTablet) {
    app::phase_scene::expectTheViewersMenuReadsOnEachScreen("e141002063");
}

}  // namespace vq
