#include <gtest/gtest.h>

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/effects/text_3d.h"
#include "frameworks/state_lesson/cast_shadow.h"
#include "frameworks/state_lesson/state_lesson_test.h"
#include "lessons/e14/e142001085/models.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e142001085 {

namespace {

using state_lesson::tapWhenEnabled;

void openMission(Driver& driver, const String& button) {
    driver.launch("e142001085");
    tapWhenEnabled(driver, "Btn_Start");
    tapWhenEnabled(driver, button);
    driver.until("UI_MissionDes");
    driver.untilHidden("UI_MissionDes");  // the cards are tracked from now on
}

/// The screen and the flashlight, with the object between them, its card turned by `angle` degrees.
void lay(Driver& driver, const String& object, float flashlightY = -1.2f, float angle = 0) {
    driver.marker("-");
    driver.marker("Screen", 0, 1.8f);
    driver.marker("FlashLight", 0, flashlightY);
    driver.marker(object, 0, 0.5f, angle);
}

}  // namespace

TEST(E142001085, EachObjectBetweenTheFlashlightAndTheScreenCastsItsShadow) {
    Driver driver;
    openMission(driver, "Btn_Mission1");
    for (const auto& [card, next] :
         {std::pair{"Ball", MissionDes::HolePaper}, std::pair{"HolePaper", MissionDes::Block}}) {
        lay(driver, card);
        driver.until(MissionDes::Clear);
        EXPECT_TRUE(driver.isVisible(String("Shadow_") + card));
        tapWhenEnabled(driver, "Btn_Next");
        driver.until(next);
        driver.untilHidden("UI_MissionDes");
    }
    lay(driver, "Block");
    driver.until(MissionDes::Clear_Block);
    tapWhenEnabled(driver, "Btn_Complete");
    driver.until("UI_Menu");
    EXPECT_TRUE(driver.isVisible("Btn_Prev"));
}

// The block's shadow narrows as its card turns the block's end to the flashlight, and widens as it turns it aslant, as
// the block's last step asks the pupil to watch, where the shadow kept the long side's shape whichever way it lay.
TEST(E142001085, TheBlocksShadowChangesAsTheBlockTurns) {
    Driver driver;
    openMission(driver, "Btn_Mission1");
    const auto shadowWidth = [&](float angle) {
        lay(driver, "Block", -1.2f, angle);
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("Shadow_Block")) << angle;
        const std::optional<Rect> shadow = Sight::screenArea(*driver.find("Shadow_Block"));
        return shadow ? shadow->width : 0.0f;
    };
    const float face = shadowWidth(0);
    EXPECT_LT(shadowWidth(90), face * 0.75f) << "its end";
    EXPECT_GT(shadowWidth(30), face * 1.1f) << "aslant";
    EXPECT_NEAR(shadowWidth(180), face, face * 0.05f) << "its other long side";
}

// On a small tablet each object's name on its card reads with the cards laid out before the screen, where it stood 8
// pixels high.
TEST(E142001085, OnASmallTabletEachObjectsNameReads) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openMission(driver, "Btn_Mission1");
    for (const char* card : {"Ball", "PaperCup", "HolePaper", "Block", "PaperTape"}) {
        lay(driver, card);
        driver.wait(0.5f);
        const String label = String("Card_") + card + "/" + card + "/Label";
        ASSERT_TRUE(driver.isVisible(label)) << label;
        EXPECT_GE(letterPixels(*driver.get<Text3D>(label), *Camera::main()), ScreenCheck::smallestLetters) << label;
    }
}

// Each object's name stands before its object's foot, its plate clear of the object on the screen, where the ball
// stood over the top of "공" and its plate.
TEST(E142001085, EachObjectsNameStandsClearOfItsObject) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        openMission(driver, "Btn_Mission1");
        for (const char* card : {"Ball", "PaperCup", "HolePaper", "Block", "PaperTape"}) {
            lay(driver, card);
            driver.wait(0.5f);
            const String object = String("Card_") + card + "/" + card;
            ASSERT_TRUE(driver.isVisible(object + "/Label")) << card;
            const Rect plate = driver.get<Text3D>(object + "/Label")->screenArea(*Camera::main());
            const std::optional<Rect> drawn = Sight::screenArea(*driver.find(object + "/Object"));
            ASSERT_TRUE(drawn) << card;
            EXPECT_FALSE(plate.overlaps(*drawn))
                << card << ": the plate's top at " << plate.max().y << ", the object's foot at " << drawn->min().y;
        }
    });
}

// The paper cup stands on a flat foot and widens to its rim, as its shadow on the screen does, where it was a cone
// that came to a point at its foot, as an ice-cream cone does.
TEST(E142001085, ThePaperCupStandsOnAFlatFoot) {
    Driver driver;
    openMission(driver, "Btn_Mission1");
    lay(driver, "PaperCup");
    driver.wait(0.5f);
    const String cup = "Card_PaperCup/PaperCup/Object/";
    ASSERT_TRUE(driver.isVisible(cup + "Foot"));
    ASSERT_TRUE(driver.isVisible(cup + "Rim"));
    const std::optional<Rect> foot = Sight::screenArea(*driver.find(cup + "Foot"));
    const std::optional<Rect> rim = Sight::screenArea(*driver.find(cup + "Rim"));
    ASSERT_TRUE(foot && rim);
    EXPECT_LT(foot->width, rim->width) << "it widens upwards";
    EXPECT_GT(foot->width, rim->width / 2) << "its foot is flat, not a point";
    EXPECT_LT(foot->min().y, rim->min().y) << "the foot below the rim";
}

TEST(E142001085, TheShadowGrowsAsTheFlashlightNearsTheBall) {
    Driver driver;
    openMission(driver, "Btn_Mission2");
    lay(driver, "Ball");
    driver.wait(0.5f);
    const float far = driver.get<CastShadow>("Card_Ball")->magnification();
    const float distance = models().markerDistance;
    EXPECT_GT(far, 1);
    lay(driver, "Ball", -0.1f);
    driver.wait(0.5f);
    EXPECT_GT(driver.get<CastShadow>("Card_Ball")->magnification(), far + 0.5f);
    EXPECT_LT(models().markerDistance, distance);

    driver.tap("Btn_Prev");
    driver.until("UI_Menu");
    EXPECT_FALSE(driver.isVisible("Btn_Prev"));
}

// Back in the menu the mission's objects leave with their cards, rather than staying where the cards last lay while
// the cards are taken away, and they come back on them in the next mission.
TEST(E142001085, TheMenuKeepsNoObjectOfTheMission) {
    Driver driver;
    openMission(driver, "Btn_Mission2");
    lay(driver, "Ball");
    driver.wait(0.5f);
    ASSERT_TRUE(driver.isVisible("Card_Ball/Ball"));
    ASSERT_TRUE(driver.isVisible("Card_Screen/Screen"));
    driver.tap("Btn_Prev");
    driver.until("UI_Menu");
    driver.marker("-");
    driver.wait(1);
    for (const char* object : {"Card_Ball/Ball", "Card_Screen/Screen", "Card_FlashLight/FlashLight"})
        EXPECT_FALSE(driver.isVisible(object)) << object << " in the menu";

    tapWhenEnabled(driver, "Btn_Mission1");
    driver.untilHidden("UI_MissionDes");
    lay(driver, "Ball");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Card_Ball/Ball"));
    EXPECT_TRUE(driver.isVisible("Card_Screen/Screen"));
}

// The quiz's O and X marks stand clear above the object that answered, where the ball and the cup stood up into the
// foot of their marks.
TEST(E142001085, TheQuizsMarkStandsClearAboveItsObject) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        openMission(driver, "Btn_Mission3");
        for (const auto& [card, mark] : {std::pair{"Ball", "OX_X"}, std::pair{"PaperCup", "OX_O"}}) {
            lay(driver, card);
            const String object = String("Card_") + card + "/" + card;
            driver.until(object + "/" + mark);
            const Rect drawnMark = driver.get<Text3D>(object + "/" + mark)->screenArea(*Camera::main());
            const std::optional<Rect> drawn = Sight::screenArea(*driver.find(object + "/Object"));
            ASSERT_TRUE(drawn) << card;
            EXPECT_FALSE(drawnMark.overlaps(*drawn))
                << card << ": the mark's foot at " << drawnMark.min().y << ", the object's top at " << drawn->max().y;
        }
    });
}

TEST(E142001085, TheQuizEndsInTheMenuAfterItsThirdShadow) {
    Driver driver;
    openMission(driver, "Btn_Mission3");
    lay(driver, "Block");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Block/OX_X"));
    const std::pair<const char*, const char*> answers[] = {
        {"PaperCup", "Quiz_HolePaper"}, {"HolePaper", "Quiz_Tape"}, {"PaperTape", "Img_Mission3_Complete"}};
    for (const auto& [card, then] : answers) {
        lay(driver, card);
        driver.until(String(card) + "/OX_O");
        driver.until(then, 20);
    }
    EXPECT_TRUE(driver.isVisible("Img_Success_3"));
    driver.until("UI_Menu", 20);
    EXPECT_FALSE(driver.isVisible("Img_Mission3_Complete"));

    // The next mission's screen shows the ball's shadow alone, where the last quiz's shadow stood in it.
    tapWhenEnabled(driver, "Btn_Mission2");
    driver.until("UI_MissionDes");
    driver.untilHidden("UI_MissionDes");
    lay(driver, "Ball");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Shadow_Ball"));
    for (const char* quiz : {"Quiz_Cup", "Quiz_HolePaper", "Quiz_Tape"}) EXPECT_FALSE(driver.isVisible(quiz)) << quiz;
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

}  // namespace vq::app::e142001085
