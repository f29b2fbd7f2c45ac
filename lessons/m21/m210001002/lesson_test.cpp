#include <gtest/gtest.h>

#include "lessons/m21/m210001002/matching.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001002 {

namespace {

/// Holds the gaze on the object until its dwell has clicked.
void dwell(Driver& driver, const char* name) {
    driver.gaze(name);
    driver.wait(1.7f);
}

float distanceBetween(Driver& driver, const char* a, const char* b) {
    return distance(driver.find(a)->position(), driver.find(b)->position());
}

}  // namespace

TEST(M210001002, NameCardsAreCarriedByGazeOrTouchAndStayOnlyOnTheirOwnPlace) {
    Driver driver;
    driver.launch("m210001002");
    driver.tap("시작하기");
    driver.holdStill(6);  // nothing to choose on the resting line of sight
    const auto sea = driver.get<MoveToQuiz_m210001002>("Card_1");
    const Vec3 rest = driver.find("Card_1")->localPosition();
    const Vec3 onTheShelf = driver.find("Card_1")->position();

    dwell(driver, "Slot_1");  // a slot answers only while a card is carried
    EXPECT_FALSE(driver.get<SelectQuiz_m210001002>("Slot_1")->m_bSuccess);

    dwell(driver, "Card_1");
    EXPECT_TRUE(sea->m_bSelect);
    EXPECT_LT(distanceBetween(driver, "Card_1", "CarryPoint"), 0.01f);

    dwell(driver, "Slot_0");  // the wrong place sends it back
    EXPECT_FALSE(sea->m_bSelect);
    EXPECT_LT(distance(driver.find("Card_1")->localPosition(), rest), 0.01f);
    EXPECT_LT(distance(driver.find("Card_1")->position(), onTheShelf), 0.01f)
        << "the card picked up went with its place, and sent back hung beside it";
    EXPECT_TRUE(driver.get<AudioSource>("WrongSound")->isPlaying());
    EXPECT_FALSE(driver.get<SelectQuiz_m210001002>("Slot_0")->m_bSuccess);

    dwell(driver, "Card_1");
    dwell(driver, "Slot_1");
    EXPECT_TRUE(driver.get<SelectQuiz_m210001002>("Slot_1")->m_bSuccess);
    EXPECT_LT(distanceBetween(driver, "Card_1", "Slot_1"), 0.01f);
    EXPECT_FALSE(driver.get<Collider>("Card_1")->enabled());
    // On its part only the name stands, where the card's grey slab, wider than the air and the living world, stood
    // out of their sides.
    Sight::lookAgain();
    EXPECT_TRUE(DrawnRecord::of(*driver.get<Renderer>("Card_1")).empty());
    EXPECT_TRUE(driver.isVisible("CardLabel_1/Plate"));
    EXPECT_FALSE(driver.isVisible("SuccessPanel"));

    // Tilting turns the model, and the card on its part turns with it.
    driver.turn(0, 0, 30);
    driver.wait(2);
    driver.turn(0, 0, -30);
    const float turned = driver.find("Turntable")->localEuler().y;
    EXPECT_GT(std::min(turned, 360 - turned), 30);
    EXPECT_LT(distanceBetween(driver, "Card_1", "Slot_1"), 0.01f);

    // The rest by touch; the last one brings the praise.
    const char* const pairs[][2] = {{"Card_0", "Slot_0"}, {"Card_2", "Slot_2"}, {"Card_3", "Slot_3"}};
    for (const auto& pair : pairs) {
        driver.tap(pair[0]);
        driver.tap(pair[1]);
        EXPECT_LT(distanceBetween(driver, pair[0], pair[1]), 0.01f) << pair[0];
    }
    driver.wait(0.1f);
    // The praise shows wherever the pupil looked to lay the last card, and over the turned model it stays clear of
    // the air's name, which the turn brings nearer.
    EXPECT_TRUE(driver.isVisible("SuccessPanel"));
    driver.gaze("Turntable");
    driver.turn(0, 0, 30);
    driver.wait(1);
    driver.turn(0, 0, -30);
    Sight::lookAgain();
    const auto praise = Sight::screenArea(*driver.find("SuccessPanel"));
    const auto air = Sight::screenArea(*driver.find("CardLabel_2/Plate"));
    ASSERT_TRUE(praise && air);
    EXPECT_FALSE(praise->overlaps(*air)) << "the praise lies on the name 기권";

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// A pupil who turns aside while the title shows finds the model, its names and the view buttons before them as they
// start, where all of it had been laid where the device looked a moment after the lesson opened, out of sight.
TEST(M210001002, TheModelLiesBeforeThePupilWhereTheyStart) {
    Driver driver;
    driver.launch("m210001002");
    driver.wait(1);
    driver.turn(50, -30);
    driver.tap("시작하기");
    driver.wait(0.5f);
    for (const char* name : {"Slot_0", "Slot_1", "Slot_2", "Slot_3", "CardLabel_0", "CardLabel_3", "Btn_Near"}) {
        EXPECT_TRUE(driver.isVisible(name)) << name;
    }
    dwell(driver, "Card_1");
    dwell(driver, "Slot_1");
    EXPECT_TRUE(driver.get<SelectQuiz_m210001002>("Slot_1")->m_bSuccess);
}

TEST(M210001002, TiltingTurnsTheModelUpToARightAngleAndTheViewButtonsMoveAndStraighten) {
    Driver driver;
    driver.launch("m210001002");
    driver.tap("시작하기");
    const auto turntable = driver.find("Turntable");

    driver.turn(0, 0, 10);  // held nearly level: no turn
    driver.wait(1);
    EXPECT_NEAR(turntable->localEuler().y, 0, 0.01f);

    driver.turn(0, 0, 30);
    driver.wait(2);
    const float turned = turntable->localEuler().y;
    EXPECT_NEAR(std::min(turned, 360 - turned), 40, 3);
    driver.wait(4);
    EXPECT_NEAR(std::min(turntable->localEuler().y, 360 - turntable->localEuler().y), 90, 0.5f);

    driver.turn(0, 0, -40);  // level again
    dwell(driver, "Btn_Straight");
    driver.wait(3);
    const float back = turntable->localEuler().y;
    EXPECT_LT(std::min(back, 360 - back), 2);

    // Straightened, the model turns by tilt again, as the hint over it still says.
    driver.turn(0, 0, 30);
    driver.wait(2);
    const float again = turntable->localEuler().y;
    EXPECT_NEAR(std::min(again, 360 - again), 40, 3);
    EXPECT_TRUE(driver.isVisible("TiltHint"));
    driver.turn(0, 0, -30);

    dwell(driver, "Btn_Near");
    driver.wait(3.2f);
    EXPECT_LT(distanceBetween(driver, "Head", "NearPoint"), 0.001f);
    dwell(driver, "Btn_Far");
    driver.wait(3.2f);
    EXPECT_LT(distanceBetween(driver, "Head", "FarPoint"), 0.001f);
}

// The tree of the living world stands on the land, and behind the name laid on the land as the model turns either way,
// where its trunk hung above the land and crossed that name.
TEST(M210001002, TheTreeStandsOnTheLandBehindItsName) {
    Driver driver;
    driver.launch("m210001002");
    driver.tap("시작하기");
    driver.tap("Card_0");
    driver.tap("Slot_0");
    const auto trunk = driver.get<Renderer>("Trunk");
    EXPECT_NEAR(trunk->bounds().min().y, driver.get<Renderer>("Slot_0")->bounds().max().y, 0.01f);
    const Vec3 eye = driver.find("ARCamera")->position();
    // Level, then turned one way by some 50 degrees, then the other way as far as it goes.
    for (const auto [roll, seconds] : {std::pair(0.0f, 0.0f), std::pair(30.0f, 2.5f), std::pair(-60.0f, 7.0f)}) {
        driver.turn(0, 0, roll);
        driver.wait(seconds);
        Sight::lookAgain();
        const auto stem = Sight::screenArea(trunk->node());
        const auto name = Sight::screenArea(*driver.find("CardLabel_0/Plate"));
        ASSERT_TRUE(stem && name);
        if (!stem->overlaps(*name)) continue;
        EXPECT_GT(distance(eye, trunk->bounds().center), distance(eye, driver.find("CardLabel_0/Plate")->position()))
            << "turned to " << driver.find("Turntable")->localEuler().y;
    }
}

// With every name on its part, tilting turns the model one way to a right angle and then the other, and no two names
// lie on each other: turned 90 degrees the land stood behind the sea and the living world behind the air, each name
// on the other.
TEST(M210001002, TheNamesOnTheModelStayApartAsItTurns) {
    Driver driver;
    driver.launch("m210001002");
    driver.tap("시작하기");
    for (const char* index : {"0", "1", "2", "3"}) {
        driver.tap(String("Card_") + index);
        driver.tap(String("Slot_") + index);
    }
    const auto turntable = driver.find("Turntable");
    float farthest = 0;
    for (const auto [roll, seconds] : {std::pair(30.0f, 6.0f), std::pair(-30.0f, 10.0f)}) {
        driver.turn(0, 0, roll);
        for (float waited = 0; waited < seconds; waited += 0.5f) {
            driver.wait(0.5f);
            driver.turn(0, 0, -roll);  // level, for a moment, to read the names
            Sight::lookAgain();
            const float turn = turntable->localEuler().y;
            farthest = std::max(farthest, std::min(turn, 360 - turn));
            std::vector<std::pair<String, Rect>> names;
            for (const char* index : {"0", "1", "2", "3"}) {
                const auto plate = Sight::screenArea(*driver.find(String("CardLabel_") + index + "/Plate"));
                ASSERT_TRUE(plate) << index << " turned to " << turn;
                for (const auto& [other, area] : names) {
                    EXPECT_FALSE(plate->overlaps(area)) << index << " on " << other << " turned to " << turn;
                }
                names.emplace_back(index, *plate);
            }
            driver.turn(0, 0, roll);
        }
        driver.turn(0, 0, -roll);
    }
    EXPECT_GT(farthest, 89);
}

// The catalogue's picture of the earth system's parts draws them together, the rocky land, the sea, the air with its
// cloud and the living world on both, where a breaking wave, the sea alone, stood for all four.
TEST(M210001002, ItsPreviewOfTheFourPartsDrawsThemAll) {
    Driver driver;
    expectDrawnPreviews(driver, "m210001002", 3, {{1, "지권·수권·기권·생물권"}});
}

class M210001002OnATablet : public testing::Test {
protected:
    const ScreenSize screen{1024, 768};
};

/// On a 4:3 tablet the view buttons at the left and the name cards at both ends of the shelf are whole, and work.
TEST_F(M210001002OnATablet, TheButtonsAndTheShelfFitTheScreen) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m210001002");
    driver.tap("시작하기");
    driver.holdStill(6);  // nothing to choose on the resting line of sight
    for (const char* name : {"Btn_Near", "Btn_Far", "Btn_Straight", "CardLabel_0", "CardLabel_3"}) {
        EXPECT_TRUE(driver.isVisible(name)) << name;
    }
    driver.tap("Card_3");
    driver.tap("Slot_3");
    EXPECT_LT(distanceBetween(driver, "Card_3", "Slot_3"), 0.01f);
    dwell(driver, "Btn_Near");
    driver.wait(3.2f);
    EXPECT_LT(distanceBetween(driver, "Head", "NearPoint"), 0.001f);
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// On a small tablet the captions under the view buttons came to 11 pixels as the pupil turned to them to choose one:
// they are read there now, through all three.
TEST(M210001002OnASmallTablet, TheViewButtonsCaptionsAreLargeEnoughToReadAsThePupilChoosesThem) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    driver.launch("m210001002");
    driver.tap("시작하기");
    driver.holdStill(6);
    for (const char* button : {"Btn_Near", "Btn_Far", "Btn_Straight"}) {
        dwell(driver, button);
        EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Caption/Text", button))), 12) << button;
        driver.wait(3.2f);
    }
}

}  // namespace vq::app::m210001002
