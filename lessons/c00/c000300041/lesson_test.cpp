#include <gtest/gtest.h>

#include "frameworks/scenario/pupil_test.h"
#include "lessons/c00/c000300041/delivery.h"
#include "tools/drive/driver.h"

namespace vq::app::c000300041 {
namespace {

class DeliveryPupil : public ScenarioPupil {};

TEST_P(DeliveryPupil, PlaysFromTheTitleToTheEndAndLeaves) {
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

INSTANTIATE_TEST_SUITE_P(, DeliveryPupil, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

}  // namespace
}  // namespace vq::app::c000300041
