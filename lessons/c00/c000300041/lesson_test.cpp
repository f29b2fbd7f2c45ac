#include <gtest/gtest.h>

#include "engine/scene/search.h"
#include "frameworks/scenario/pupil_test.h"
#include "lessons/c00/c000300041/delivery.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300041 {
namespace {

class DeliveryPupil : public ScenarioPupil {
protected:
    /// Loads the two parcels and takes the card: the robot then rolls to the building's door.
    void toTheDoor() {
        begin("c000300041", "DM02", 3);
        untilChapter("DM02_2_1");
        press("Shelf/Btn_Load1", true, 60);
        press("Shelf/Btn_Load2", true, 30);
        untilChapter("DM02_2_3", 90);
        press("Card/Btn", true, 60);
    }

    /// Plays from the title through every chapter to the catalogue again.
    void playToTheEnd();
};

// On a small tablet the names of the door's switch and of the lift's button that the pupil is to press stood 7 to 10
// pixels high, on the screen and in each eye: as each comes to be pressed, it reads.
TEST_P(DeliveryPupil, OnASmallTabletTheDoorsAndTheLiftsButtonsRead) {
    const ScreenSize screen(1024, 600);
    toTheDoor();
    for (const char* button : {"Building/Door/Switch", "Building02/Lift/Up"}) {
        driver.waitFor([&] { return driver.find(button)->get<Button>()->isUsable(); }, button, 60);
        driver.gaze(String(button) + "/Tag/Plate/Text");
        driver.wait(0.5f);
        EXPECT_GE(letterPixels(*driver.get<Text>(String(button) + "/Tag/Plate/Text")), ScreenCheck::smallestLetters)
            << button;
        press(button, true, 60);
    }
}

// There too the delivery robot's name stood 10 pixels high as it waited before the door for the pupil to open it: it
// reads there now, before it rolls away through the door.
TEST_P(DeliveryPupil, OnASmallTabletTheRobotsNameReadsAtTheDoor) {
    const ScreenSize screen(1024, 600);
    toTheDoor();
    const String tag = "Building/DRobot/Tag/Plate/Text";
    driver.gaze(tag);
    driver.wait(0.5f);
    EXPECT_GE(letterPixels(*driver.get<Text>(tag)), ScreenCheck::smallestLetters);
}

// As the loading begins, the delivery robot's card stands beside the goods' panel, where its edge went under the
// panel's, on the screen and in each eye.
TEST_P(DeliveryPupil, TheRobotsCardStandsBesideTheGoods) {
    begin("c000300041", "DM02", 3);
    untilChapter("DM02_2_1");
    driver.waitFor([&] { return driver.isVisible("DRobotUI01") && driver.isVisible("Goods"); }, "the two panels", 60);
    driver.wait(1);
    Sight::lookAgain();
    const std::map<Eye, Rect> card = areaInEachEye(*driver.find("DRobotUI01")),
                              goods = areaInEachEye(*driver.find("Goods"));
    ASSERT_EQ(card.size(), vr() ? 2u : 1u);
    for (const auto& [eye, area] : card) {
        ASSERT_TRUE(goods.contains(eye));
        EXPECT_FALSE(area.overlaps(goods.at(eye)))
            << "the card to " << area.max().x << ", the goods from " << goods.at(eye).x;
    }
}

// Once both parcels are on the robot, its address card rises from the robot's card to stand on its own while the
// address is read out, where it came to rest over the card's title, under the goods' panel and the mission board: on
// the screen and in each eye it lies whole, clear of all three.
TEST_P(DeliveryPupil, TheCheckedAddressStandsClearOfThePanels) {
    begin("c000300041", "DM02", 3);
    untilChapter("DM02_2_1");
    press("Shelf/Btn_Load1", true, 60);
    press("Shelf/Btn_Load2", true, 30);
    driver.waitFor([&] { return score() == 50; }, "50 for the goods", 10);
    const Ref<Node> address = driver.find("DRobotUI01/Address");
    if (vr()) driver.gaze(address);  // from the button below it
    driver.wait(1);
    Sight::lookAgain();
    EXPECT_EQ(vr() ? outsideEachEye(*address) : outsideTheScreen(*address), List<String>{});
    const std::map<Eye, Rect> card = areaInEachEye(*address);
    ASSERT_EQ(card.size(), vr() ? 2u : 1u);
    for (const char* other : {"DRobotUI01/Title", "Goods", "MissionInfo"}) {
        const std::map<Eye, Rect> there = areaInEachEye(*driver.find(other));
        for (const auto& [eye, area] : card) {
            if (!there.contains(eye)) continue;
            // The panels' soft shadows and the address's slant may meet at a corner.
            const Rect both = area.intersection(there.at(eye));
            EXPECT_LT(std::max(0.0f, both.width) * std::max(0.0f, both.height), 0.05f * area.width * area.height)
                << "the address over " << other;
        }
    }
}

/// From the launch, on the screen or in the viewer, once the opening film has played, straight to a chapter's scene.
void toTheChapter(Driver& driver, EScene chapter, const char* sceneName, bool viewer = false) {
    driver.launch("c000300041");
    driver.until("Btn_3D", 60);
    driver.tap(viewer ? "Btn_VR" : "Btn_3D");
    driver.untilScene("DM02_1_1", 60);
    Scenes::loadInBackground(scene(chapter).sceneName());
    driver.untilScene(sceneName, 20);
}

// The three faces to choose from stood each over its name in letters 7 to 9 pixels high on a small tablet, beside the
// name below it: each face is a picture alone now, on the screen and in each eye.
TEST_P(DeliveryPupil, OnASmallTabletTheFacesToChooseCarryNoLettersTooSmallToRead) {
    expectTheFacesToChooseToCarryNoLettersTooSmallToRead("c000300041", "DM02");
}

// So did the three drones to choose from and the question mark in the place of the one chosen, above the cards'
// words that name each drone: each is a picture alone now.
TEST_P(DeliveryPupil, OnASmallTabletTheDronesToChooseCarryNoLettersTooSmallToRead) {
    const ScreenSize screen(1024, 600);
    toTheChapter(driver, EScene::DM02_Chapter3_1, "DM02_3_1", vr());
    press("ED_oneButton/Btn", true, 60);
    driver.until("Cards/Card_1", 60);
    driver.wait(1);
    if (vr()) driver.gaze("DroneInfo/Title");
    expectNoCaptionTooSmallToRead(
        driver, {"Cards/Card_1/Picture", "Cards/Card_2/Picture", "Cards/Card_3/Picture", "DroneInfo/Chosen"});
}

// In 3D, the drones' board opened with its title under the resting dot: it now stands lower, the dot above the title,
// the board whole on the screen and off the mission board.
TEST_P(DeliveryPupil, TheDronesBoardLeavesTheResting3DDotClear) {
    if (vr()) GTEST_SKIP() << "the viewer's own placement keeps its buttons off the line of sight";
    toTheChapter(driver, EScene::DM02_Chapter3_1, "DM02_3_1");
    press("ED_oneButton/Btn", false, 60);
    expectTheResting3DDotClearOf(driver, "DroneInfo", "Cards/Card_1", 6);
}

// In 3D, the words of the order opened with the contact's card under the resting dot, chosen by the rest alone: they
// now stand higher, the dot below them, the words whole on the screen and off the mission board.
TEST_P(DeliveryPupil, TheOrdersWordsLeaveTheResting3DDotClear) {
    if (vr()) GTEST_SKIP() << "the viewer's own placement keeps its buttons off the line of sight";
    toTheChapter(driver, EScene::DM02_Chapter2_5, "DM02_2_5");
    expectTheResting3DDotClearOf(driver, "Order/Words", "Words/Phone", 6, 90);
}

void DeliveryPupil::playToTheEnd() {
    driver.checksScreen = Driver::ScreenChecks::Always;  // no text or button cut, covered or too small at any step
    begin("c000300041", "DM02", 3);

    // Two parcels loaded in turn (50).
    untilChapter("DM02_2_1");
    press("Shelf/Btn_Load1", true, 60);
    press("Shelf/Btn_Load2", true, 30);
    driver.waitFor([&] { return score() == 50; }, "50 for the goods", 10);

    // The card, the door and the lift; the robot rolls through the door.
    untilChapter("DM02_2_3", 90);
    press("Card/Btn", true, 60);
    press("Building/Door/Switch", true, 60);
    const float before = driver.find("Building/DRobot")->position().z;
    driver.wait(8);
    EXPECT_GT(driver.find("Building/DRobot")->position().z, before + 1) << "the robot goes through the open door";
    press("Building02/Lift/Up", true, 60);

    // The fifth floor (100); a wrong word costs nothing, three right ones end the order; arrival (100); the quiz.
    untilChapter("DM02_2_5", 90);
    press("Words/Weather", true, 60);
    for (const char* word : {"Receiver", "Address", "Phone"}) press(String("Words/") + word, false, 30);
    EXPECT_FALSE(driver.find("Words/Song")->get<Button>()->isUsable()) << "the third right word closes the order";
    driver.waitFor([&] { return score() == 250; }, "100 on the floor and 100 at the arrival", 60);
    press("Quiz/Answers/Answer_2", true, 60);
    untilChapter("DM02_3_1", 60);
    EXPECT_EQ(score(), 300);

    // The urgent order: a wrong drone costs 10, the right one gives 100.
    press("ED_oneButton/Btn", true, 60);
    press("Cards/Card_1", true, 60);
    driver.waitFor([&] { return score() == 290; }, "-10 for the wrong drone", 5);
    press("Cards/Card_2", true, 30);
    driver.waitFor([&] { return score() == 390; }, "100 for the right drone", 20);

    // Loaded (50) and started (100).
    untilChapter("DM02_3_2", 60);
    press("EDUI01/Btn", true, 60);
    press("ED_oneButton/Btn", true, 60);
    driver.waitFor([&] { return score() == 540; }, "50 for the load and 100 for the start", 20);

    // The parcel dropped on the target lands under the beam (100); the quiz.
    untilChapter("DM02_3_3", 60);
    press("Target", true, 60);
    driver.waitFor([&] { return driver.find("DeliverySet/Thing")->activeInHierarchy(); }, "the parcel lands", 20);
    EXPECT_TRUE(driver.find("Drone/Beam")->activeInHierarchy()) << "the beam shines down from the drone";
    EXPECT_FALSE(driver.find("Drone/Parcel")->activeInHierarchy()) << "the parcel left the drone";
    driver.waitFor([&] { return score() == 640; }, "100 for the delivery", 30);
    press("Quiz/Answers/Answer_1", true, 60);
    untilChapter("DM02_5_1", 60);
    EXPECT_EQ(score(), 690);

    end(690, !vr());
}

TEST_P(DeliveryPupil, PlaysFromTheTitleToTheEndAndLeaves) { playToTheEnd(); }

// On a small tablet, on its screen and in each eye of its viewer, the names of the robot, the lift's button, the
// drones, the arm and the target and the drone cards' texts stood 7 to 11 pixels high, and the robot's and the drone's
// dwindled as they went off: every letter of the play reads there now.
TEST_P(DeliveryPupil, OnASmallTabletEveryLetterOfThePlayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    playToTheEnd();
}

int missionScore() { return Main::instance().contantData.MissonScore; }

// Two right words in quick turn after the first end the order once, and a later word does nothing; a wrong word
// neither costs nor restarts the limit, whose end costs 50 and goes on once.
TEST(DeliveryOrder, TheThirdRightWordOrTheLimitEndsItOnce) {
    for (const bool timeOut : {false, true}) {
        SCOPED_TRACE(timeOut ? "time-out" : "three right words");
        Driver driver;
        const auto game = startGame<c000300041_Order_02_2_5>(driver, R"(
- Game:
    children:
      - Words:
          children:
            - for name in [Receiver, Address, Phone, Weather]:
                - $name: {Button: {}}
)",
                                                             [&](c000300041_Order_02_2_5& order) {
                                                                 order.GotoGroupKey1 = "step02";
                                                                 order.OrderObject = driver.find("Words");
                                                                 order.node().add<GameTimer>()->Timer = 2;
                                                             });
        driver.wait(1.5f);
        game->OnClickWord("wrong");
        if (timeOut) {
            driver.wait(1);
            EXPECT_EQ(missionScore(), 950) << "the limit ran on through the wrong word";
            game->OnClickWord("Receiver");
            driver.wait(3);
            EXPECT_EQ(missionScore(), 950);
            continue;
        }
        game->OnClickWord("Receiver");
        driver.wait(1.9f);
        EXPECT_EQ(missionScore(), 0) << "a right word restarted the limit";
        game->OnClickWord("Address");
        game->OnClickWord("Phone");
        game->OnClickWord("Nobody");  // no such word: told and ignored
        EXPECT_FALSE(driver.find("Words/Weather")->get<Button>()->enabled()) << "the third right word closes it";
        driver.wait(3);
        EXPECT_EQ(missionScore(), 1000);
        EXPECT_EQ(game->score, 3);
    }
}

// A press of the door stops its limit: a time-out while the robot goes through neither ends the game twice.
TEST(DeliveryDoor, APressStopsTheLimit) {
    Driver driver;
    const auto door = startGame<c000300041_BuildingGate>(driver, R"(
- Game: {}
- Switch: {Button: {}}
- DRobot: {}
)",
                                                         [&](c000300041_BuildingGate& gate) {
                                                             gate.GotoGroupKey = "step02";
                                                             gate.GateButton = driver.find("Switch")->get<Button>();
                                                             gate.DRobot = driver.find("DRobot");
                                                             gate.openTrigger = "Gate_Open";
                                                             gate.afterOpen = 3;
                                                             gate.node().add<GameTimer>()->Timer = 3;
                                                         });
    driver.wait(1.5f);
    EXPECT_TRUE(driver.find("Switch")->get<Button>()->enabled()) << "the door glows after its narration";
    door->OnClick();
    door->OnClick();
    driver.wait(3);
    EXPECT_EQ(missionScore(), 0) << "the limit still ran under the passage";
    driver.wait(2.5f);
    EXPECT_EQ(missionScore(), 1000);
}

// A press of the drop target stops the limit: a time-out during the drop neither costs 50 nor ends the game twice.
TEST(DeliveryDropOff, APressStopsTheLimitAndTheGameEndsOnce) {
    Main::Clear();
    Driver driver;
    driver.scene(R"(
- use: scenario/rig
- use: scenario/registries
- Set:
    children:
      - Drone: {position: [0.7, 0.55, 3.2], children: [{Parcel: {}}, {Beam: {active: false}}, {Laser: {active: false}}]}
      - Target: {position: [0.3, -0.6, 2.5], shape: cylinder, size: [0.5, 0.02, 0.5], collider: box, Button: {}}
      - Thing: {active: false}
)",
                 {"scenario"});
    const Ref<Node> set = driver.find("Set");
    const Ref<c000300041_DeliverySet02_DM02_3_3> game = set->add<c000300041_DeliverySet02_DM02_3_3>();
    set->add<GameTimer>()->Timer = 1;
    game->GotoGroupKey1 = "step02";
    game->Thing = driver.find("Thing");
    game->Drone = driver.find("Drone");
    game->DroneThing = driver.find("Drone/Parcel");
    game->DroneWifi = driver.find("Drone/Beam");
    game->Laser = driver.find("Drone/Laser");
    game->droneButton = driver.find("Target")->get<Button>();
    driver.step();
    game->InitOrder();
    EXPECT_EQ(VRControl::instance()->SelectTime, 1);
    game->OnClick();
    driver.wait(0.2f);
    EXPECT_EQ(VRControl::instance()->SelectTime, 1.5f);
    driver.wait(2);
    EXPECT_EQ(Main::instance().contantData.MissonScore, 0) << "a time-out during the drop";
    driver.waitFor([&] { return driver.find("Thing")->activeInHierarchy(); }, "the parcel lands", 10);
    EXPECT_FALSE(driver.find("Drone/Parcel")->activeInHierarchy());
}

// As the drop is aimed, the drone's beam shone from it straight at the pupil and seemed to end in the air over the
// target, its blue over the target's name: it shines down onto the target now, behind the name.
TEST(DeliveryDropOff, TheBeamShinesDownOntoTheTargetBehindItsName) {
    Driver driver;
    toTheChapter(driver, EScene::DM02_Chapter3_3, "DM02_3_3");
    driver.waitFor([&] { return driver.find("Target")->get<Button>()->isUsable(); }, "the target to take a press", 60);
    driver.tap("Target");
    driver.waitFor([&] { return driver.find("Drone/Beam")->activeInHierarchy(); }, "the beam", 10);
    driver.wait(0.5f);
    Sight::lookAgain();
    const auto area = [&](const char* name) {
        Rect all;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.find(name)->get<Renderer>()))
            all = all.width > 0 ? Rect::between(Vec2(std::min(all.x, shape.area.x), std::min(all.y, shape.area.y)),
                                                Vec2(std::max(all.max().x, shape.area.max().x),
                                                     std::max(all.max().y, shape.area.max().y)))
                                : shape.area;
        return all;
    };
    const Rect beam = area("Drone/Beam/Ray"), disc = area("Target");
    ASSERT_GT(beam.height, 0);
    EXPECT_LE(beam.y, disc.max().y) << "the beam ends over the target";
    // The beam's light blue over the white plate of the target's name, beside the few of the emoji's dart
    const std::optional<Rect> name = Sight::screenArea(*driver.find("Target/Tag/Plate/Text"));
    ASSERT_TRUE(name);
    const Bitmap shot = Display::screenshot();
    int tinted = 0;
    for (int y = int(name->y); y < int(name->max().y); ++y)
        for (int x = int(name->x); x < int(name->max().x); ++x) {
            const Color pixel = shot.pixel(x, y);
            tinted += pixel.b > 0.9f && pixel.b - pixel.r > 0.15f;
        }
    EXPECT_LT(tinted, 20) << "the beam over the target's name";
}

// The words of the order stand before the bare wall of the order room, where a great keycap of the digits 1 to 4 stood
// below them, as though the words were numbered choices.
TEST(DeliveryOrder, TheWordsStandBeforeABareWall) {
    Driver driver;
    toTheChapter(driver, EScene::DM02_Chapter2_5, "DM02_2_5");
    driver.waitFor([&] { return driver.find("Words/Phone")->get<Button>()->isUsable(); }, "the words", 90);
    driver.wait(0.5f);
    Sight::lookAgain();
    const Rect first = *Sight::screenArea(*driver.find("Words/Song")),
               last = *Sight::screenArea(*driver.find("Words/Color"));
    const Bitmap shot = Display::screenshot();
    int blue = 0, all = 0;
    // From below the words down to the floor, across all three columns.
    for (int y = int(first.y) - 200; y < int(first.y) - 20; ++y)
        for (int x = int(first.x); x < int(last.max().x); ++x) {
            const Color pixel = shot.pixel(x, y);
            ++all;
            blue += pixel.b - pixel.r > 0.1f;
        }
    EXPECT_LT(blue, all / 50) << blue << " of " << all << " bluish";
}

// The robot arm, a jointed arm with a claw, swings the medicine box over in its claw and sets it down on the cargo
// drone's back, and the drone carries it off: a bare post stood for the arm, and the box went out in the air above the
// drone, which flew off bare.
TEST_P(DeliveryPupil, TheArmLoadsTheBoxOntoTheDroneWhichCarriesItOff) {
    toTheChapter(driver, EScene::DM02_Chapter3_2, "DM02_3_2", vr());
    const Ref<Node> held = driver.find("Arm/Upper/Claw/Parcel");
    const auto inTheClaw = [&] {
        const Vec3 claw = driver.find("Claw/Wrist")->position(), one = driver.find("Claw/Finger_1")->position(),
                   other = driver.find("Claw/Finger_2")->position(), at = held->position();
        EXPECT_LT(std::abs(at.x - claw.x), 0.03f) << "under the claw";
        EXPECT_NEAR(claw.y - at.y, 0.1f, 0.03f) << "hanging from the claw";
        EXPECT_LT(std::min(one.z, other.z), at.z) << "between its fingers";
        EXPECT_GT(std::max(one.z, other.z), at.z) << "between its fingers";
    };
    inTheClaw();
    const float before = held->position().x;
    press("EDUI01/Btn", true, 60);
    driver.wait(1.5f);
    inTheClaw();
    EXPECT_GT(held->position().x, before + 0.2f) << "swung over toward the drone";
    const Ref<Node> drone = driver.find("DeliverySet/Drone"), box = driver.find("DeliverySet/Drone/Cargo");
    driver.waitFor([&] { return held->localScale().x < 0.01f; }, "the arm to let the box go", 10);
    if (vr()) driver.gaze(drone);
    driver.wait(0.5f);
    Sight::lookAgain();
    EXPECT_TRUE(driver.isVisible(box)) << "the box on the drone";
    const Vec3 on = box->position() - drone->find("Body")->position();
    EXPECT_NEAR(on.y, 0.1f, 0.03f) << "on the drone's back";
    EXPECT_LT(Vec2(on.x, on.z).length(), 0.05f);
    press("ED_oneButton/Btn", true, 60);
    driver.wait(3);
    EXPECT_TRUE(box->activeInHierarchy());
    EXPECT_NEAR((box->position() - drone->find("Body")->position()).y, 0.1f, 0.03f) << "carried off";
}

// Behind the cargo drone that waits for its box, the room shows a bare wall, on the screen and in the viewer: the
// centre's big box stood on the wall right behind it, where the pupil took it for the box the drone was to carry.
TEST_P(DeliveryPupil, TheWallBehindTheWaitingDroneIsBare) {
    toTheChapter(driver, EScene::DM02_Chapter3_2, "DM02_3_2", vr());
    driver.wait(1);
    if (vr()) driver.gaze("DeliverySet/Drone/Body");
    Sight::lookAgain();
    const Rect drone = *Sight::screenArea(*driver.find("DeliverySet/Drone/Body"));
    driver.find("DeliverySet")->hide();
    driver.find("FutureRobot")->hide();
    driver.step();
    const Bitmap shot = Display::screenshot();
    const auto pixel = [&](Vec2 at) {
        const Vec2 share = at / Screen::size();
        return shot.pixel(int(share.x * shot.width()), int(share.y * shot.height()));
    };
    // Where the drone stood and as far again round it, each row against the wall of that row further to the side.
    const Rect behind(drone.x - drone.width / 2, drone.y - drone.height, drone.width * 2, drone.height * 3);
    int unlike = 0, all = 0;
    for (float v = 0; v < 1; v += 0.04f) {
        const float y = behind.y + v * behind.height;
        const Color wall = pixel(Vec2(behind.x - drone.width, y));
        for (float u = 0; u < 1; u += 0.04f, ++all) {
            const Color seen = pixel(Vec2(behind.x + u * behind.width, y));
            unlike += std::abs(seen.r - wall.r) + std::abs(seen.g - wall.g) + std::abs(seen.b - wall.b) > 0.2f;
        }
    }
    EXPECT_LT(unlike, all / 20) << unlike << " of " << all << " unlike the wall";
}

// The cargo drone's name and the button that starts it carry the drone's sign, drawn as the pictures draw the drone,
// on the screen and in the viewer: a helicopter stood before each.
TEST_P(DeliveryPupil, TheDronesNameAndItsStartCarryTheDronesSign) {
    toTheChapter(driver, EScene::DM02_Chapter3_2, "DM02_3_2", vr());
    const Shared<Texture> sign = Assets::find<Texture>("icon_drone");
    ASSERT_TRUE(sign);
    const auto expectTheSign = [&](const String& words, const String& image) {
        if (vr()) driver.gaze(words);
        driver.wait(0.5f);
        Sight::lookAgain();
        EXPECT_FALSE(contains(driver.text(words), "🚁")) << driver.text(words);
        ASSERT_TRUE(driver.isVisible(image)) << image;
        EXPECT_EQ(driver.get<Image>(image)->sprite(), sign) << image;
    };
    expectTheSign("DeliverySet/Drone/Tag", "DeliverySet/Drone/Tag/Plate/Sign");
    press("EDUI01/Btn", true, 60);
    driver.until("ED_oneButton/Btn", 20);
    expectTheSign("ED_oneButton/Btn", "ED_oneButton/Btn/Icon");
}

// The lesson's title on the choice of the view, the centre's panels at the welcome and the mission of the drone on the
// board carry the drone's sign drawn as the pictures draw the drone, where a helicopter stood before each.
TEST(DeliverySigns, TheTitleThePanelsAndTheDronesMissionCarryTheDronesSign) {
    Driver driver;
    driver.launch("c000300041");
    const auto expectTheSign = [&](const String& words, const String& image) {
        driver.until(image, 60);
        Sight::lookAgain();
        EXPECT_FALSE(contains(driver.text(words), "🚁")) << driver.text(words);
        ASSERT_TRUE(driver.isVisible(image)) << image;
        ASSERT_TRUE(driver.get<Image>(image)->sprite()) << image;
        EXPECT_EQ(driver.get<Image>(image)->sprite()->name(), "icon_drone") << image;
    };
    expectTheSign("ModePanel/Heading/Title", "ModePanel/Heading/Sign");
    driver.tap("Btn_3D");
    driver.untilScene("DM02_1_1", 60);
    expectTheSign("InfoUI_small/Heading/Title", "InfoUI_small/Heading/Sign");
    Scenes::loadInBackground(scene(EScene::DM02_Chapter3_2).sceneName());
    driver.untilScene("DM02_3_2", 20);
    expectTheSign("MissionInfo/Missions/Mission_2", "MissionInfo/Missions/Mission_2/Sign");
}

// The three drones to choose from, the one flown by the skill it asks for at the end and the one linked to the centre
// are drones, a rotor out at each side of the body, where each showed a helicopter, its tail to one side: each picture
// is nearly its own mirror image above what it carries.
TEST(DeliveryDrones, TheDronesToChooseAreDrawnOnRotorsAtEachSide) {
    Driver driver;
    driver.launch("c000300041");
    for (const char* name : {"drone_1", "drone_2", "drone_3", "skill_2", "connect_2"}) {
        const Shared<Texture> picture = Assets::find<Texture>(name);
        ASSERT_TRUE(picture) << name;
        const Bitmap painted = static_cast<const PictureStandIn&>(*picture).paint();
        int cells = 0, unlike = 0;
        for (int y = painted.height() / 2; y < painted.height(); ++y)  // the rotors and the body; y runs up
            for (int x = 0; x < painted.width() / 2; ++x) {
                const Color a = painted.pixel(x, y), b = painted.pixel(painted.width() - 1 - x, y);
                ++cells;
                unlike += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f;
            }
        EXPECT_LT(float(unlike) / float(cells), 0.03f) << name << ": " << unlike << " of " << cells;
    }
}

// The catalogue's card shows the cargo drone on its rotors with its box over the lesson's name, where a helicopter
// stood for it.
TEST(DeliveryDrones, TheCardShowsTheCargoDrone) {
    Driver driver;
    driver.launch("c000300041");
    expectDrawnThumbnailNamed("Thumbnail/CO/c000300041", "드론 배송 전문가");
}

// The opening film shows the cargo drone with its box in the air beside the delivery robot on the ground, where a
// yellow helicopter stood for the parcels of the future on land and in the air.
TEST(DeliveryDrones, TheOpeningFilmShowsTheDroneOverTheRobot) {
    Driver driver;
    driver.launch("c000300041");
    driver.until("Btn_3D", 60);
    driver.tap("Btn_3D");
    driver.untilScene("DM02_1_0", 10);
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("VideoPanel");
    driver.waitFor([&] { return player->isPlaying(); }, "the film", 10);
    const VideoPicture picture = videoPictureAt(MediaSource{.address = player->url()}, 1);
    ASSERT_TRUE(picture);
    // Above the clock and the caption: the helicopter's yellow, far from the blue of the chroma's middle.
    int yellow = 0;
    for (int y = 0; y < picture.height * 2 / 3; ++y)
        for (int x = 0; x < picture.width; ++x)
            yellow += picture.planes[1][y / 2 * picture.strides[1] + x / 2] - 128 < -50;
    EXPECT_LT(yellow, picture.width * picture.height / 1000) << yellow << " yellow";
}

INSTANTIATE_TEST_SUITE_P(, DeliveryPupil, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// On the screen the mission board, which hangs over the room at the top of the view, gives way while a name that
// stands in the room lies under it, and comes back once it is clear: as the drone's flight began, its name lay under
// the board, on a phone and on a 4:3 tablet.
class DeliveryBoard : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(DeliveryBoard, OnTheScreenTheMissionBoardLetsTheRoomsNamesThrough) {
    {
        const ScreenSize screen(GetParam().first, GetParam().second);
        Driver driver;
        driver.launch("c000300041");
        driver.until("Btn_3D", 60);
        driver.tap("Btn_3D");
        driver.untilScene("DM02_1_0", 10);
        Scenes::loadInBackground(scene(EScene::DM02_Chapter3_3).sceneName());  // straight to the drone's flight
        driver.untilScene("DM02_3_3", 20);
        const Ref<Node> board = driver.find("MissionInfo");
        const auto shown = [&] { return CanvasGroup::alphaAt(*driver.find("MissionInfo/Missions")) >= 1; };
        // The names in the room that lie under the board, as the screen shows them now.
        const auto namesUnder = [&] {
            Sight::lookAgain();
            List<String> names;
            const std::optional<Rect> area = Sight::screenArea(*board);
            if (!board->activeInHierarchy() || !area) return names;
            for (const Ref<NearFade>& name : findComponents<NearFade>()) {
                Node& label = name->node();
                if (label.childCount() == 0 || !Sight::isVisible(*label.child(0))) continue;
                const std::optional<Rect> plate = Sight::screenArea(*label.child(0));
                if (plate && plate->overlaps(*area)) names.add(label.path());
            }
            return names;
        };
        int under = 0;
        for (int check = 0; check < 40; ++check) {
            driver.wait(0.5f);
            for (const String& name : namesUnder()) {
                ++under;
                EXPECT_FALSE(shown()) << name << " under the board";
            }
        }
        EXPECT_GT(under, 0) << "no name came under the board";
        // The view turned down, from the screen's left edge, until the names have passed above the board.
        for (int step = 0; step < 30 && !namesUnder().empty(); ++step)
            driver.strokeAt(Vec2(Screen::size().x * 0.04f, Screen::size().y * 0.5f), {Vec2(0, 15)});
        ASSERT_EQ(namesUnder(), List<String>{});
        driver.wait(0.5f);
        EXPECT_TRUE(shown()) << "the board came back";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DeliveryBoard, testing::Values(std::pair(1280, 720), std::pair(1024, 768)),
                         [](const auto& size) { return formatText("{0}x{1}", size.param.first, size.param.second); });

// The last quiz opens over the village, before the drop target on the ground: the target's red disc ran through the
// quiz's card and showed on it below the last answer, on the screen and in each eye of the viewer. The card stands
// wholly before the target and the drone now.
class DeliveryLastQuiz : public testing::TestWithParam<bool> {};

TEST_P(DeliveryLastQuiz, TheDropTargetShowsNothingOnTheQuizsCard) {
    const bool viewer = GetParam();
    Driver driver;
    toTheChapter(driver, EScene::DM02_Chapter3_3, "DM02_3_3", viewer);
    driver.waitFor([&] { return driver.find("Target")->get<Button>()->isUsable(); }, "the target to take a press", 60);
    if (viewer) {
        driver.gaze("Target");
        driver.wait(VRControl::instance()->SelectTime + 0.3f);
    } else {
        driver.tap("Target");
    }
    driver.until("Quiz/Answers/Answer_3", 60);
    driver.wait(1);
    Sight::lookAgain();
    const std::map<Eye, Rect> cards = areaInEachEye(*driver.find("Quiz"));
    ASSERT_EQ(cards.size(), viewer ? 2u : 1u);
    const Bitmap shot = Display::screenshot();
    for (const auto& [eye, card] : cards) {
        int red = 0;
        for (int y = int(card.y) + 16; y < int(card.max().y) - 16; ++y)  // within the card's soft shadow
            for (int x = int(card.x) + 16; x < int(card.max().x) - 16; ++x) {
                const Color pixel = shot.pixel(x, y);
                red += pixel.r > 0.85f && pixel.g < 0.45f && pixel.b < 0.45f;  // the disc's #fa5252
            }
        EXPECT_EQ(red, 0) << "red pixels of the target on the card";
    }
}

INSTANTIATE_TEST_SUITE_P(, DeliveryLastQuiz, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// On a 4:3 tablet the quizzes of the order and of the drop-off opened with the left edge of their card past the
// screen's: each lies whole on the screen now.
struct QuizChapter {
    EScene chapter;
    std::vector<const char*> presses;  // what leads to its quiz
};

class DeliveryQuizzes : public testing::TestWithParam<QuizChapter> {};

TEST_P(DeliveryQuizzes, OnA43TabletTheQuizLiesWholeOnTheScreen) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    driver.launch("c000300041");
    driver.until("Btn_3D", 60);
    driver.tap("Btn_3D");
    driver.untilScene("DM02_1_1", 60);
    Scenes::loadInBackground(scene(GetParam().chapter).sceneName());
    driver.waitFor([&] { return !Scenes::isBusy() && driver.find("Quiz"); }, "the chapter", 20);
    for (const char* name : GetParam().presses) {
        driver.waitFor([&] { return driver.find(name)->get<Button>()->isUsable(); }, name, 60);
        driver.tap(name);
    }
    driver.until("Quiz/Answers/Answer_3", 60);
    driver.wait(1);
    Sight::lookAgain();
    EXPECT_EQ(outsideTheScreen(*driver.find("Quiz")), List<String>{});
}

INSTANTIATE_TEST_SUITE_P(, DeliveryQuizzes,
                         testing::Values(QuizChapter{EScene::DM02_Chapter2_5,
                                                     {"Words/Receiver", "Words/Address", "Words/Phone"}},
                                         QuizChapter{EScene::DM02_Chapter3_3, {"Target"}}),
                         [](const auto& quiz) { return quiz.index == 0 ? "Order" : "DropOff"; });

// On the choice of the view, the gaze's dot at the middle of the screen rests in the blank band between the title and
// the hint, where it lay on the hint's "체험할지".
TEST(DeliveryModeChoice, TheGazesDotRestsClearOfTheWords) {
    Driver driver;
    scenario::expectTheGazesDotRestsClearOfTheModeChoice(driver, "c000300041");
}

// In the viewer the licence taken without the photo came to its place half as near as its board at its full size, and
// ran past both sides of each eye, the job's name cut at the left eye's edge: it comes smaller, whole in each eye.
TEST(DeliveryEnding, TheLicenceWithoutThePhotoLiesWholeInEachEye) {
    scenario::expectTheLicenceWithoutThePhotoLiesWholeInEachEye("c000300041", "DM02_5_1");
}

}  // namespace
}  // namespace vq::app::c000300041
