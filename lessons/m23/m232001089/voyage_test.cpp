#include "lessons/m23/m232001089/voyage.h"

#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "lessons/m23/m232001089/test_clips.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"

namespace vq::app::m232001089 {

namespace {

/// From the launch, held up and turned by the device, past the first scene into the voyage.
void toTheVoyage(Driver& driver) {
    driver.launch("m232001089");
    driver.until("Btn_Start", 30);
    driver.tap("Btn_Start");
    driver.tap("Btn_Gyro");
    driver.untilScene("m232001089_01");
    Scenes::loadInBackground("m232001089_02");
    driver.untilScene("m232001089_02", 10);
}

/// Once the ship has come to rest, takes the way to the distance, until the way back to the ship is offered.
void toTheSolarSystem(Driver& driver) {
    driver.waitFor([&] { return findComponent<shipanim>()->state == 1; }, "the ship's approach", 10);
    driver.tap("Btn_CheckDistance");
    driver.waitFor([&] { return driver.find("Btn_ReturnShip")->tag() == "Gaze_Button"; }, "the way back", 40);
}

/// The voyage's ship with its buttons, the black screen and the fuel bar.
struct Voyage : testing::Test {
    void SetUp() override {
        driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Effects: {AudioSource: {}}
- Ship: {AudioSource: {}}
- SolarSystem: {}
- UI:
    Canvas: {}
    children:
      - Black: {RawImage: {}}
      - FuelText: {Text: {text: ""}}
      - Btn_Dist: {Image: {}, Button: {}}
      - Btn_Fuel: {Image: {}, Button: {}}
      - Btn_Earth: {Image: {}, Button: {}}
      - Btn_Return: {Image: {}, Button: {}}
      - Btn_Check: {Image: {}, Button: {}}
- FuelBar: {SpriteRenderer: {}}
)");
        driver.find("UI/Black")->add<ScreenEff>();
        for (const char* fading : {"UI/Btn_Return", "UI/Btn_Check", "FuelBar"}) driver.find(fading)->add<Appear>();
        ship = driver.find("Ship")->add<shipanim>();
        ship->EndScreen = driver.find("UI/Black");
        ship->SO = driver.find("Effects");
        ship->FuelText = driver.find("UI/FuelText");
        ship->SolarSystem = driver.find("SolarSystem");
        ship->EndButton = driver.find("UI/Btn_Check");
        ship->ReturnButton = driver.find("UI/Btn_Return");
        ship->DistButtons = {driver.find("UI/Btn_Dist")};
        ship->FuelButtons = {driver.find("UI/Btn_Fuel")};
        ship->EarthButtons = {driver.find("UI/Btn_Earth")};
        ship->FuelBar = driver.find("FuelBar");
        ship->Audios = {
            spokenClip("Depart", 2), {}, spokenClip("Distance", 1), spokenClip("Back", 1), spokenClip("Full", 1)};
        for (int i = 0; i <= 5; ++i) {
            Shared<Texture> bar = make<Texture>();
            bar->setName("Bar_" + std::to_string(i));
            ship->Energybars.add(bar);
        }
        driver.step();
    }

    Driver driver;
    Ref<shipanim> ship;
};

TEST_F(Voyage, TheShipComesInThenTheDistanceViewFuelAndDeparture) {
    EXPECT_EQ(driver.get<Text>("UI/FuelText")->text(), "지구로 가야합니다. 화성까지의 거리를 확인하세요.");
    driver.wait(5.5f);
    EXPECT_EQ(ship->state, 0);
    driver.wait(1);
    EXPECT_EQ(ship->state, 1);

    ship->StatePlus();  // the check-distance button
    driver.waitFor([&] { return ship->state == 5; }, "the distance view", 10);
    EXPECT_TRUE(driver.find("SolarSystem")->active());
    EXPECT_EQ(driver.find("UI/Btn_Return")->tag(), "Gaze_Button");
    ship->SwitchState(6);
    driver.waitFor([&] { return ship->state == 8; }, "the way back to the ship", 10);
    EXPECT_FALSE(driver.find("SolarSystem")->active());
    EXPECT_EQ(driver.find("UI/Btn_Fuel")->tag(), "Gaze_Button");

    ship->SwitchState(9);
    driver.step();
    driver.step();
    EXPECT_EQ(driver.get<Text>("UI/FuelText")->text(), "연료를 충전하고있습니다.");
    driver.wait(2.5f);
    EXPECT_EQ(driver.get<SpriteRenderer>("FuelBar")->sprite->name(), "Bar_2");
    driver.waitFor([&] { return ship->state == 11; }, "the full tank", 4);
    EXPECT_GT(ship->fuelmeter, 5.0f);
    EXPECT_EQ(driver.get<Text>("UI/FuelText")->text(), "연료 충전이 완료되었습니다. 지구로 출발하세요.");
    EXPECT_EQ(driver.find("UI/Btn_Earth")->tag(), "Gaze_Button");

    // The distance view again after charging ends with the fuel offered again; the departure still runs once.
    ship->SwitchState(2);
    driver.waitFor([&] { return ship->state == 5; }, "the distance view again", 10);
    ship->SwitchState(6);
    driver.waitFor([&] { return ship->state == 8; }, "the ship again", 10);
    ship->SwitchState(12);
    driver.step();
    EXPECT_FALSE(ship->first);
    EXPECT_EQ(driver.get<AudioSource>("Ship")->clip()->name(), "Depart");
    driver.waitFor([&] { return ship->state == 14; }, "the departure", 5);
    EXPECT_EQ(driver.find("UI/Btn_Earth")->tag(), "Untagged");
}

TEST(M232001089Voyage, TheDistanceLabelCountsTenThousandsOfKilometres) {
    EXPECT_EQ(textmarsearth::label(0.95f), "화성과 지구간의 거리 : \n 대략 5460만 km");
    EXPECT_EQ(textmarsearth::label(1.9f), "화성과 지구간의 거리 : \n 대략 10920만 km");
}

TEST(M232001089Voyage, ASpinTurnsAboutTheUprightFasterEachSecond) {
    Driver driver;
    driver.scene("- Camera: {tag: MainCamera, Camera: {}}\n- Earth: {shape: sphere}\n");
    const Ref<autorotate> spin = driver.find("Earth")->add<autorotate>();
    driver.wait(1);
    EXPECT_NEAR(spin->timemeter, 2.5f, 0.1f);
    const Vec3 euler = driver.find("Earth")->localEuler();
    EXPECT_NEAR(euler.x, 0, 0.01f);
    EXPECT_NEAR(euler.z, 0, 0.01f);
    EXPECT_GT(euler.y, 2.0f);
}

// Once the pupil had set off for Earth, a tap on the dimmed distance button, which the gaze no longer took, still
// opened the solar system, and the departure then brought its replay and end buttons over it: the choices not
// offered take no touch either, and the departure goes on alone.
TEST(M232001089Voyage, AfterTheDepartureTheDimmedChoicesTakeNoTouch) {
    Driver driver;
    toTheVoyage(driver);
    const auto state = [] { return findComponent<shipanim>()->state; };
    toTheSolarSystem(driver);
    driver.tap("Btn_ReturnShip");
    driver.waitFor([&] { return state() == 8; }, "the ship again", 10);
    driver.until("Btn_Fuel");
    driver.tap("Btn_Fuel");
    driver.waitFor([&] { return state() == 11; }, "the full tank", 10);
    driver.tap("Btn_Earth");
    driver.wait(0.5f);
    driver.tapUnusable("Btn_Distance");
    driver.wait(3);
    EXPECT_EQ(state(), 12);
    EXPECT_FALSE(driver.find("SolarSystem")->activeInHierarchy());
    driver.waitFor([&] { return state() == 14; }, "the departure", 30);
    EXPECT_FALSE(driver.find("SolarSystem")->activeInHierarchy());
}

// Back on the ship, each choice's sign shows its mark on its round plate, where the plates were drawn over the marks
// and the pupil saw blank discs.
TEST(M232001089Voyage, TheChoicesSignsShowTheirMarksOnTheirPlates) {
    Driver driver;
    toTheVoyage(driver);
    toTheSolarSystem(driver);
    driver.tap("Btn_ReturnShip");
    driver.waitFor([&] { return findComponent<shipanim>()->state == 8; }, "the ship again", 10);
    driver.until("Btn_Fuel");
    driver.wait(1);
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    for (const char* sign : {"Sign_Distance", "Sign_Fuel", "Sign_Earth"}) {
        const List<DrawnShape> plate = DrawnRecord::of(*driver.get<Image>(sign));
        const List<DrawnShape> mark = DrawnRecord::of(*driver.get<Text>(sign));
        ASSERT_EQ(plate.size(), 1u) << sign;
        ASSERT_EQ(mark.size(), 1u) << sign;
        EXPECT_GT(mark[0].order, plate[0].order) << sign << ": its mark over its plate";
        // The plate is of one colour; the mark's pixels stray far from it.
        const Color ground = shot.pixel(int(plate[0].area.center().x), int(plate[0].area.y + 6));
        float farthest = 0;
        for (int y = int(mark[0].area.y); y < int(mark[0].area.max().y); ++y) {
            for (int x = int(mark[0].area.x); x < int(mark[0].area.max().x); ++x) {
                const Color at = shot.pixel(x, y);
                farthest = std::max(
                    {farthest, std::abs(at.r - ground.r), std::abs(at.g - ground.g), std::abs(at.b - ground.b)});
            }
        }
        EXPECT_GT(farthest, 0.4f) << sign << ": its mark shows";
    }
}

// The way to the distance shows from the start, while the ship still comes to rest: taken then, it went, and the
// voyage waited for it with no way on. It waits for the ship, and then leads to the solar system.
TEST(M232001089Voyage, TheWayToTheDistanceTakenWhileTheShipComesToRestWaitsForIt) {
    Driver driver;
    toTheVoyage(driver);
    const auto state = [] { return findComponent<shipanim>()->state; };
    driver.until("Btn_CheckDistance", 5);
    ASSERT_EQ(state(), 0);
    driver.tapUnusable("Btn_CheckDistance");
    driver.waitFor([&] { return state() == 1; }, "the ship's approach", 10);
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("Btn_CheckDistance"));
    driver.tap("Btn_CheckDistance");
    driver.waitFor([&] { return driver.find("SolarSystem")->activeInHierarchy(); }, "the solar system", 10);
}

// Over the solar system and on the way to Earth the ship has nothing to say: its words' dark plate stood empty at the
// top of the view. It goes with its words and comes back with the next.
TEST(M232001089Voyage, WithoutWordsTheShipsPlateLeavesTheTopOfTheView) {
    Driver driver;
    toTheVoyage(driver);
    const auto state = [] { return findComponent<shipanim>()->state; };
    toTheSolarSystem(driver);
    EXPECT_FALSE(driver.isVisible("HUD/FuelText"));
    driver.tap("Btn_ReturnShip");
    driver.waitFor([&] { return state() == 8; }, "the ship again", 10);
    driver.until("Btn_Fuel");
    driver.tap("Btn_Fuel");
    driver.until("HUD/FuelText", 5);
    driver.waitFor([&] { return state() == 11; }, "the full tank", 10);
    driver.tap("Btn_Earth");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("HUD/FuelText"));
}

// On a small tablet the ship's words and the captions of its buttons read where they stand: the way to the distance
// view stood 11 pixels high, as did the ship's words.
TEST(M232001089Voyage, TheShipsWordsAndCaptionsAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    const auto readable = [&](const String& text) {
        driver.until(text, 40);
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    };
    toTheVoyage(driver);
    const auto state = [] { return findComponent<shipanim>()->state; };
    driver.waitFor([&] { return state() == 1; }, "the ship's approach", 10);
    readable("HUD/FuelText/Text");
    readable("Btn_CheckDistance/Caption/Text");
    driver.tap("Btn_CheckDistance");
    driver.waitFor([&] { return driver.find("Btn_ReturnShip")->tag() == "Gaze_Button"; }, "the way back", 40);
    readable("Btn_ReturnShip/Caption/Text");
    driver.tap("Btn_ReturnShip");
    driver.waitFor([&] { return state() == 8; }, "the ship again", 10);
    for (const char* choice : {"Btn_Distance", "Btn_Fuel", "Btn_Earth"}) readable(String(choice) + "/Caption/Text");
}

// On a small tablet the distance between Mars and the Earth, told over the solar system that the pupil turns to, stood
// 9 pixels high, and Mars's name beyond the Sun 10: they read now, as the Earth's name does.
TEST(M232001089Voyage, OnASmallTabletTheDistanceToMarsAndItsNameRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    toTheVoyage(driver);
    const auto state = [] { return findComponent<shipanim>()->state; };
    driver.waitFor([&] { return state() == 1; }, "the ship's approach", 10);
    driver.until("Btn_CheckDistance", 40);
    driver.tap("Btn_CheckDistance");
    driver.waitFor([&] { return !driver.get<Text3D>("SolarSystem/Distance")->text.empty(); }, "the distance", 10);
    driver.wait(0.5f);
    for (const char* words : {"SolarSystem/Distance", "MarsPoint/Label", "EarthPoint/Label"}) {
        ASSERT_TRUE(driver.isVisible(words)) << words;
        EXPECT_GE(letterPixels(*driver.get<Text3D>(words), *Camera::main()), ScreenCheck::smallestLetters) << words;
    }
}

}  // namespace

}  // namespace vq::app::m232001089
