#include <gtest/gtest.h>

#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/effects/text_3d.h"
#include "engine/render/renderer.h"
#include "frameworks/state_lesson/cast_shadow.h"
#include "frameworks/state_lesson/state_lesson_test.h"
#include "lessons/e14/e142001086/models.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e142001086 {

namespace {

using state_lesson::tapWhenEnabled;

/// Screen, flashlight and what stands between them, in a row away from the pupil.
void layTheLight(Driver& driver) {
    driver.marker("Screen", 0, 1.8f);
    driver.marker("FlashLight", 0, -1.2f);
}

/// From the launch to the first mission, once its description has gone.
void toTheFirstMission(Driver& driver) {
    driver.launch("e142001086");
    tapWhenEnabled(driver, "Btn_Start");
    driver.until(MissionDes::Mission_1);
    driver.untilHidden("UI_MissionDes");
}

/// From the launch to the second mission's page.
void toTheSecondMission(Driver& driver) {
    driver.launch("e142001086");
    tapWhenEnabled(driver, "Btn_Start");
    tapWhenEnabled(driver, "Btn_Mission2");
    driver.until("UI_Mission2");
}

/// Only the light and `card` between them are in view, as the pupil answers a question with it.
void answerWith(Driver& driver, const char* card) {
    driver.marker("-");
    layTheLight(driver);
    driver.marker(card, 0, 0.3f);
}

}  // namespace

// As the quiz is done its praise stands beside the screen and the last answer, where it stood over both while its
// narration played, the tape's shadow and its right mark under the trophy.
TEST(E142001086, TheQuizsPraiseLeavesTheScreenAndTheLastAnswerInSight) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        toTheSecondMission(driver);
        for (const auto [card, next] : {std::pair{"PaperCup", "Quiz_HolePaper"}, {"HolePaper", "Quiz_Tape"}}) {
            answerWith(driver, card);
            driver.until(next, 20);
        }
        answerWith(driver, "PaperTape");
        driver.until("Img_Mission2_Complete");
        driver.wait(1);
        const auto praise = areaInEachEye(*driver.find("Img_Mission2_Complete"));
        ASSERT_TRUE(praise.contains(Eye::None));
        for (const char* seen : {"Card_Screen/Screen", "Card_PaperTape/PaperTape"}) {
            const auto world = areaInEachEye<Renderer>(*driver.find(seen));
            ASSERT_TRUE(world.contains(Eye::None)) << seen;
            EXPECT_FALSE(praise.at(Eye::None).overlaps(world.at(Eye::None))) << seen << " under the praise";
        }
    });
}

// On a small tablet the hand shape's name on its card reads with the card before the screen, where it stood 10 pixels
// high.
TEST(E142001086, OnASmallTabletTheHandShapesNameReads) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    toTheFirstMission(driver);
    layTheLight(driver);
    driver.marker("Rabbit", 0, 0.3f);
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("Card_Rabbit/Rabbit/Name"));
    EXPECT_GE(letterPixels(*driver.get<Text3D>("Card_Rabbit/Rabbit/Name"), *Camera::main()),
              ScreenCheck::smallestLetters);
}

TEST(E142001086, EachHandShapeCastsItsAnimalOnTheScreen) {
    Driver driver;
    toTheFirstMission(driver);
    layTheLight(driver);
    driver.marker("Hand", 0, 0.3f);
    driver.until(MissionDes::Mission_1_Animation);
    EXPECT_TRUE(driver.isVisible("Shape_Hand"));
    EXPECT_FALSE(driver.isVisible("Img_Title"));

    driver.marker("Rabbit", 1.6f, 0.3f);
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Shape_Rabbit"));
    EXPECT_FALSE(driver.isVisible("Shape_Hand"));
    driver.marker("-");
    layTheLight(driver);
    driver.marker("Hand", 0, 0.3f);
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Shape_Hand"));
    EXPECT_FALSE(driver.isVisible("Shape_Rabbit"));
}

// Each hand shape's card stands its animal up as a picture of the animal alone: round it, where the picture is clear,
// the desk and the card show through, where a grey box smeared from the animal's edges stood round it.
TEST(E142001086, EachHandShapesPictureShowsItsAnimalAlone) {
    Driver driver;
    toTheFirstMission(driver);
    layTheLight(driver);
    driver.marker("Hand", 0, 0.3f);
    for (const char* shape : {"Rabbit", "Fox"}) {
        SCOPED_TRACE(shape);
        driver.marker(shape, 1.6f, 0.3f);
        driver.wait(1);
        const Ref<Node> picture = driver.find(formatText("Card_{0}/{0}/Picture", shape));
        ASSERT_TRUE(driver.isVisible(picture));
        const Rect area = *Sight::screenArea(*picture);
        const Bitmap shown = Display::screenshot();
        picture->setActive(false);  // what lies behind it
        driver.step();
        const Bitmap behind = Display::screenshot();
        picture->setActive(true);
        for (const Vec2 at : {Vec2(0.06f, 0.06f), Vec2(0.94f, 0.06f), Vec2(0.06f, 0.94f), Vec2(0.94f, 0.94f)}) {
            const int x = int(area.x + at.x * area.width), y = int(area.y + at.y * area.height);
            const Color a = shown.pixel(x, y), b = behind.pixel(x, y);
            EXPECT_LT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.06f)
                << "a corner of the picture at " << x << ", " << y;
        }
        driver.marker("-");
        layTheLight(driver);
        driver.marker("Hand", 0, 0.3f);
    }
}

// Each hand shape's name stands before the foot of its animal's standing picture, where it lay half hidden, on a card
// laid square before the pupil and turned to either side.
TEST(E142001086, EachHandShapesNameStandsClearOfItsPicture) {
    Driver driver;
    toTheFirstMission(driver);
    for (const char* shape : {"Pigeon", "Fox", "Crab", "Duck", "Goat", "Rabbit"}) {
        for (const auto [x, y, angle] :
             {std::tuple(0.f, 0.3f, 0.f), std::tuple(1.4f, -0.6f, 35.f), std::tuple(-1.2f, 0.9f, -40.f)}) {
            SCOPED_TRACE(std::string(shape) + " at " + toText(x) + ", " + toText(y) + ", " + toText(angle));
            driver.marker("-");
            driver.marker(shape, x, y, angle);
            driver.wait(2);
            const String card = String("Card_") + shape + "/" + shape;
            ASSERT_TRUE(driver.isVisible(card + "/Name"));
            ASSERT_TRUE(driver.isVisible(card + "/Picture"));
            // The top of the name's plate and the foot of the picture, where the eye sees them.
            const Rect name = driver.get<Text3D>(card + "/Name")->screenArea(*Camera::main());
            const Ref<Node> picture = driver.find(card + "/Picture");
            const Bounds bounds = picture->get<Renderer>()->localBounds();
            const Vec3 foot = picture->toWorldPoint({bounds.center.x, bounds.min().y, bounds.center.z});
            const float pictureFoot = Camera::main()->worldToScreen(foot).y;
            EXPECT_LT(name.max().y, pictureFoot)
                << "the name's top at " << name.max().y << ", the picture's foot at " << pictureFoot;
        }
    }
}

// The cup that answered the first question stays on the desk as the next one comes: the tracker, started again, finds
// it once more and judges it wrong for the next question, where its right mark stood on with the wrong mark over it.
TEST(E142001086, TheCardLeftInViewForTheNextQuestionShowsOneMark) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    toTheSecondMission(driver);
    layTheLight(driver);
    driver.marker("PaperCup", 0, 0.3f);
    driver.until("Img_Mission2_Success");
    EXPECT_TRUE(driver.isVisible("PaperCup/OX_O"));
    driver.until("Quiz_HolePaper", 20);
    driver.wait(2);  // the tracker runs again
    EXPECT_NE(driver.isVisible("PaperCup/OX_O"), driver.isVisible("PaperCup/OX_X")) << "one mark on the cup";
}

TEST(E142001086, TheQuizTakesTheObjectThatCastsEachShadow) {
    Driver driver;
    toTheSecondMission(driver);
    layTheLight(driver);
    EXPECT_TRUE(driver.isVisible("Quiz_Cup"));
    const float catalogueShadows = 0;
    EXPECT_EQ(Quality::shadowDistance, 25000);

    driver.marker("Ball", 0, 0.8f);
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Ball/OX_X"));
    const float nearTheScreen = driver.get<CastShadow>("Card_Ball")->magnification();
    EXPECT_TRUE(driver.isVisible("Shadow_Ball"));
    driver.marker("Ball", 0, -0.2f);
    driver.wait(0.5f);
    EXPECT_GT(driver.get<CastShadow>("Card_Ball")->magnification(), nearTheScreen + 0.3f);

    driver.marker("-");  // three cards are tracked at once
    layTheLight(driver);
    driver.marker("PaperCup", 0, 0.3f);
    driver.until("Img_Mission2_Success");
    EXPECT_TRUE(driver.isVisible("PaperCup/OX_O"));
    EXPECT_TRUE(driver.isVisible("Img_Success_1"));
    driver.until("Quiz_HolePaper", 20);
    EXPECT_FALSE(driver.isVisible("Quiz_Cup"));

    driver.marker("-");
    layTheLight(driver);
    driver.marker("HolePaper", 0, 0.3f);
    driver.until("Img_Success_2");
    driver.until("Quiz_Tape", 20);
    driver.marker("-");
    layTheLight(driver);
    driver.marker("PaperTape", 0, 0.3f);
    driver.until("Img_Mission2_Complete");
    EXPECT_TRUE(driver.isVisible("Img_Success_3"));
    driver.untilHidden("Img_Mission2_Complete", 20);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
    EXPECT_EQ(Quality::shadowDistance, catalogueShadows);
}

// From one mission to the other the cards taken away take their objects with them while the next mission's words
// show, where the hand and the rabbit's picture stood on in the air, and the rabbit's shadow on the quiz's screen.
TEST(E142001086, TheCardsTakenAwayTakeTheirObjectsToTheNextMission) {
    Driver driver;
    toTheFirstMission(driver);
    layTheLight(driver);
    driver.marker("Hand", 0, 0.3f);
    driver.marker("Rabbit", 1.6f, 0.3f);
    driver.wait(2);
    ASSERT_TRUE(driver.isVisible("Card_Hand/Hand"));
    tapWhenEnabled(driver, "Btn_Mission2");
    driver.marker("-");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("UI_MissionDes"));
    for (const char* object : {"Card_Hand/Hand", "Card_Rabbit/Rabbit", "Shape_Rabbit"})
        EXPECT_FALSE(driver.isVisible(object)) << object << " in the quiz";

    driver.until("UI_Mission2");
    layTheLight(driver);
    driver.marker("Ball", 0, 0.3f);
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("Card_Ball/Ball"));
    tapWhenEnabled(driver, "Btn_Mission1");
    driver.marker("-");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("UI_MissionDes"));
    EXPECT_FALSE(driver.isVisible("Card_Ball/Ball")) << "in the shadow play";
}

TEST(E142001086, TheShadowPlaysTitleStaysOverTheQuizClearOfIt) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e142001086");
        tapWhenEnabled(driver, "Btn_Start");
        driver.until("Img_Title");
        tapWhenEnabled(driver, "Btn_Mission2");
        driver.until("UI_Mission2");
        driver.wait(1);
        ASSERT_TRUE(driver.isVisible("Img_Title")) << "the base cards were never found";
        const auto area = [&](const char* name) {
            const auto corners = UiRect::of(*driver.find(name)).worldCorners();
            return Rect::between(Vec2(corners[0].x, corners[0].y), Vec2(corners[2].x, corners[2].y));
        };
        EXPECT_FALSE(area("Img_Title").overlaps(area("UI_Mission2")));
        driver.step();
        for (const String& fault : ScreenCheck::faults(true)) ADD_FAILURE() << fault;
    });
}

TEST(E142001086, TheBackButtonStartsTheShadowPlayAgain) {
    Driver driver;
    toTheSecondMission(driver);
    driver.tap("Btn_Prev");
    driver.until(MissionDes::Mission_1);
    EXPECT_FALSE(driver.isVisible("UI_Mission2"));
    EXPECT_FALSE(driver.isVisible("Btn_Prev"));
    EXPECT_FALSE(driver.isVisible("Quiz_Cup"));
    driver.untilHidden("UI_MissionDes");
    layTheLight(driver);
    driver.marker("Hand", 0, 0.3f);
    driver.until(MissionDes::Mission_1_Animation);
}

}  // namespace vq::app::e142001086
