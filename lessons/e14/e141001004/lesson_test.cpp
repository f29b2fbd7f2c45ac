#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "frameworks/image_target/pictures_test.h"
#include "lessons/e14/e141001004/plants.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e141001004 {

TEST(E141001004, GrowsOnePlantAtATimeAndPausesIt) {
    Driver driver;
    driver.launch("e141001004");
    driver.until("progressView");
    driver.marker("SC41_006_mark1");
    driver.until("Plant_0");
    EXPECT_TRUE(driver.isVisible("Timer_0"));
    EXPECT_TRUE(driver.isVisible("pauseButton"));
    EXPECT_FALSE(driver.isVisible("guideObj"));
    driver.wait(2.5f);
    EXPECT_TRUE(driver.isVisible("Effect_0"));  // the rain comes at 2 s

    // Another page is ignored while the rice grows, but replaces it once paused.
    driver.marker("SC41_006_mark2");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Plant_1"));
    driver.tap("pauseButton");
    EXPECT_TRUE(driver.isVisible("resumeButton"));
    const auto rice = driver.get<PlantManager_e141001004>("Plant_0");
    const float counted = rice->effectTimeCnt;
    driver.wait(2);
    EXPECT_FLOAT_EQ(rice->effectTimeCnt, counted);
    EXPECT_EQ(driver.get<ClipPlayer>("Plant_0/Model/Head_1")->speed, 0);
    driver.tap("resumeButton");
    driver.wait(1);
    EXPECT_GT(rice->effectTimeCnt, counted);
    driver.tap("pauseButton");
    driver.marker("-");
    driver.marker("SC41_006_mark2");
    driver.until("Plant_1");
    EXPECT_FALSE(driver.isVisible("Plant_0"));
    EXPECT_FALSE(driver.isVisible("Timer_0"));

    // At its end the guide, the markerless button and the hint come back.
    driver.wait(10.5f);
    EXPECT_TRUE(driver.isVisible("guideObj"));
    EXPECT_TRUE(driver.isVisible("markerlessButton"));
    EXPECT_FALSE(driver.isVisible("pauseButton"));
    EXPECT_EQ(driver.get<UIManager_e141001004>("UIManager")->markerIndex, 1);
    driver.wait(2.1f);
    EXPECT_TRUE(driver.get<RawImage>("guideImg")->texture == Assets::find<Texture>("Explain_1"));

    // A lost page sends the plant before the camera.
    driver.marker("-");
    driver.wait(3);
    EXPECT_EQ(driver.find("PlantPivot_1")->parent(), driver.find("CamCenter"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E141001004, ShowsThePersimmonWithoutItsPageAndComparesTwoPlants) {
    Driver driver;
    driver.launch("e141001004");
    driver.tap("마커 없이 보기");
    for (const char* plant : {"Plant_0", "Plant_1"}) {  // stepped past, paused
        driver.until(plant);
        driver.tap("pauseButton");
        driver.tap("nextMarkerButton");
    }
    driver.until("Plant_2");
    EXPECT_TRUE(driver.isVisible("Flower"));
    const Shared<Material> leaves = Assets::find<Material>("Mat_Leaves");
    EXPECT_EQ(leaves->texture(), Assets::find<Texture>("Leaves_Green"));
    driver.wait(5.5f);
    EXPECT_EQ(leaves->texture(), Assets::find<Texture>("Leaves_Red"));
    driver.tap("pauseButton");
    EXPECT_TRUE(driver.isVisible("nextMarkerButton"));
    EXPECT_EQ(driver.get<Particles>("Plant_2/Model/Snow")->simulationSpeed, 0);

    driver.tap("compareButton");
    driver.until("Compare");
    EXPECT_FALSE(driver.isVisible("Plant_2"));
    EXPECT_TRUE(driver.isVisible("Timer_C"));
    EXPECT_TRUE(driver.isVisible("info2Img"));
    driver.marker("SC41_006_mark1");  // no page changes the comparison
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Plant_0"));
    driver.wait(9);  // the sides' effects come at 7 and 9 s
    EXPECT_TRUE(driver.isVisible("Effect_R"));
    EXPECT_TRUE(driver.isVisible("Effect_L"));
    driver.wait(5);
    EXPECT_FALSE(driver.isVisible("pauseButton"));
    driver.tap("observeButton");
    EXPECT_FALSE(driver.isVisible("Compare"));
    EXPECT_TRUE(driver.isVisible("progressView"));
}

// The snow round the persimmon tree falls as far as the ground it stands on, on its page and in the comparison, where
// the flakes fell on through it, to three times the tree's height below its foot.
TEST(E141001004, TheSnowStopsAtTheFootOfThePersimmonTree) {
    Driver driver;
    driver.launch("e141001004");
    driver.until("progressView");
    driver.marker("SC41_006_mark3");
    driver.until("Plant_2");
    const auto expectOnTheGround = [&](const String& tree) {
        driver.wait(10);  // long enough for the first flakes to have fallen all the way
        // In the flakes' own lengths: they start 2 above the foot of the trunk.
        const Ref<Particles> snow = driver.get<Particles>(tree + "/Snow");
        ASSERT_GT(snow->count(), 0) << tree;
        const float lowest = snow->localBounds().min().y;
        EXPECT_GT(lowest, -2.3f) << tree << ": the lowest flake lies " << -2 - lowest << " below the foot of the trunk";
        EXPECT_LT(lowest, -1.6f) << tree << ": the flakes end " << lowest + 2 << " above the ground";
    };
    expectOnTheGround("Plant_2/Model");
    driver.tap("compareButton");
    driver.until("Compare");
    expectOnTheGround("Compare/Model/Right");
}
// The rain falls on the rice from above it, and the sun shines above the bean, where both stood at the plant's foot:
// the rain fell from the ground down into the desk and the sun lay half buried at the bean's root.
TEST(E141001004, TheRainAndTheSunComeFromAboveThePlant) {
    Driver driver;
    driver.launch("e141001004");
    driver.until("progressView");
    driver.marker("SC41_006_mark1");
    driver.until("Plant_0");
    driver.wait(3);  // the rain falls from 2 to 6 s
    ASSERT_TRUE(driver.isVisible("Effect_0"));
    Sight::lookAgain();
    const Rect rain = *Sight::screenArea(*driver.find("Effect_0")),
               rice = *Sight::screenArea(*driver.find("Plant_0/Model"));
    EXPECT_GT(rain.max().y, rice.max().y + rice.height) << "the rain starts well above the rice";
    EXPECT_LT(rain.y, rice.max().y) << "and falls as far as the rice";

    driver.marker("-");
    driver.wait(10);  // the rice's end
    driver.marker("SC41_006_mark2");
    driver.until("Plant_1");
    driver.wait(5);  // the sun comes at 4 s
    ASSERT_TRUE(driver.isVisible("Effect_1"));
    Sight::lookAgain();
    const Rect sun = *Sight::screenArea(*driver.find("Effect_1")),
               bean = *Sight::screenArea(*driver.find("Plant_1/Model"));
    EXPECT_GT(sun.y, bean.max().y) << "the sun stands " << bean.max().y - sun.y << " pixels into the bean";
}

// The persimmons come onto the grown tree's crown, where they hung in the air above a tree still half grown.
TEST(E141001004, ThePersimmonsComeOnTheCrown) {
    Driver driver;
    driver.launch("e141001004");
    driver.until("progressView");
    driver.marker("SC41_006_mark3");
    driver.until("Plant_2");
    driver.wait(7.5f);  // the fruit comes at 7 s
    ASSERT_TRUE(driver.isVisible("Effect_2"));
    Sight::lookAgain();
    const Rect crown = *Sight::screenArea(*driver.find("Plant_2/Model/Crown"));
    for (int k = 1; k <= 4; ++k) {
        const String fruit = "Fruit_" + toText(k);
        const std::optional<Rect> seen = Sight::screenArea(*driver.find(fruit));
        ASSERT_TRUE(seen) << fruit;
        const Vec2 middle = seen->center();
        EXPECT_TRUE(crown.contains(middle)) << fruit << " hangs at " << middle.x << ", " << middle.y
                                            << ", off the crown from " << crown.y << " to " << crown.max().y;
    }
}

// The persimmon's flower spreads its five petals round its middle, where their places were reckoned from angles taken
// for radians, so that all five lay heaped on one side of it.
TEST(E141001004, ThePersimmonsFlowerSpreadsItsPetalsRoundItsMiddle) {
    Driver driver;
    driver.launch("e141001004");
    driver.until("progressView");
    driver.marker("SC41_006_mark3");
    driver.until("Flower");
    const Bounds flower = driver.get<Renderer>("Flower")->localBounds();
    EXPECT_GE(flower.size.y, 0.8f * flower.size.x) << "the petals stand above and below the middle too";
    EXPECT_LT(std::abs(flower.center.x), 0.1f * flower.size.x) << "the petals lie all round the middle";
}

// Without its page each plant stands before the camera whole with what comes to it, from a 4:3 tablet to a 2:1 phone,
// where the sun over the bean and the persimmons on the tree stood past the top of the screen.
TEST(E141001004, EachPlantWithoutItsPageStandsWholeOnTheScreen) {
    onEachScreen({{1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("e141001004");
        driver.until("progressView");
        driver.tap("markerlessButton");
        // The rain may fall from above the screen, and the snow round the tree from behind its edges.
        const float comes[] = {3, 5, 8};  // the rain, the sun and the fruit
        const List<List<String>> parts = {{"Plant_0/Model"},
                                          {"Plant_1/Model", "Effect_1"},
                                          {"Plant_2/Model/Trunk", "Plant_2/Model/Crown", "Effect_2"}};
        for (int k = 0; k < 3; ++k) {
            const String plant = "Plant_" + toText(k);
            driver.until(plant);
            driver.wait(comes[k]);
            ASSERT_TRUE(driver.isVisible("Effect_" + toText(k))) << plant;
            Sight::lookAgain();
            for (const String& part : parts[k]) {
                const Rect area = *Sight::screenArea(*driver.find(part));
                EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.max().x <= width && area.max().y <= height)
                    << part << " runs past the screen's edge: " << area.x << ", " << area.y << " to " << area.max().x
                    << ", " << area.max().y;
            }
            driver.tap("pauseButton");
            if (k < 2) driver.tap("nextMarkerButton");
        }
        driver.tap("compareButton");  // out of the markerless view, which the next launch would keep
    });
}

// At each plant's end without its page the guide comes back across the top of the screen: the grown plant with its
// sun and fruit stands below it, where the ripe rice's heads and the sun over the bean lay half under its card.
TEST(E141001004, EachPlantWithoutItsPageStandsBelowTheGuideAtItsEnd) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e141001004");
        driver.until("progressView");
        const List<List<String>> parts = {
            {"Plant_0/Model"}, {"Plant_1/Model", "Effect_1"}, {"Plant_2/Model/Crown", "Effect_2"}};
        for (int k = 0; k < 3; ++k) {
            const String plant = "Plant_" + toText(k);
            SCOPED_TRACE(plant);
            driver.tap("markerlessButton");
            driver.until(plant);
            const auto play = driver.get<PlayManager_e141001004>("PlayManager");
            driver.waitFor([&] { return play->isAnyPlaying; }, plant + " growing", 5);
            driver.waitFor([&] { return !play->isAnyPlaying; }, plant + "'s end", 20);
            driver.wait(0.5f);
            ASSERT_TRUE(driver.isVisible("guideObj")) << plant;
            Sight::lookAgain();
            const Rect guide = *Sight::screenArea(*driver.find("guideObj"));
            for (const String& part : parts[k]) {
                const Rect area = *Sight::screenArea(*driver.find(part));
                EXPECT_LE(area.max().y, guide.y)
                    << part << " reaches " << area.max().y - guide.y << " px up under the guide";
            }
        }
        driver.tap("compareButton");  // out of the markerless view, which the next launch would keep
    });
}

}  // namespace vq::app::e141001004

namespace vq::app::e141001004 {

// The persimmon's flower in the corner of the screen keeps clear of the buttons below it as it blooms, as the pupil
// pauses the tree and at its end, from a 4:3 tablet to a 2:1 phone, where its petals reached the buttons of the row
// below, the button to see the plants without their pages among them. The flower is drawn by a camera of its own, so
// what it paints is found where the screen differs with it and without it.
TEST(E141001004, ThePersimmonsFlowerKeepsClearOfTheButtons) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        const auto overTheButtons = [&](const char* when) {
            const Ref<Node> flower = driver.find("Flower");
            const Ref<ClipPlayer> bloom = flower->get<ClipPlayer>();
            const float speed = bloom->speed;
            // The snow round the tree held still, so that only the flower parts the two pictures.
            const Ref<Particles> snow = driver.get<Particles>("Plant_2/Model/Snow");
            const float falling = snow->simulationSpeed;
            snow->simulationSpeed = 0;
            // Over its bloom, from its smallest to its largest and back.
            for (int step = 0; step < 8; ++step) {
                bloom->speed = 1;
                driver.wait(0.25f);
                bloom->speed = 0;
                driver.step();
                const Bitmap shown = Display::screenshot();
                flower->setActive(false);
                driver.step();
                const Bitmap without = Display::screenshot();
                flower->setActive(true);
                for (const char* button : {"prevMarkerButton", "nextMarkerButton", "markerlessButton", "helpButton",
                                           "resumeButton", "compareButton", "infoDetatilBtn"}) {
                    if (!driver.isVisible(button)) continue;
                    const Rect area = *Sight::screenArea(*driver.find(button));
                    int painted = 0;
                    for (int y = int(area.y) - 4; y < int(area.max().y) + 4; ++y) {
                        for (int x = int(area.x) - 4; x < int(area.max().x) + 4; ++x) {
                            const Color a = shown.pixel(x, y), b = without.pixel(x, y);
                            painted += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f;
                        }
                    }
                    EXPECT_EQ(painted, 0) << button << " " << when << " at " << width << " x " << height;
                }
            }
            bloom->speed = speed;
            snow->simulationSpeed = falling;
        };
        driver.launch("e141001004");
        driver.until("progressView");
        driver.tap("markerlessButton");
        for (const char* plant : {"Plant_0", "Plant_1"}) {
            driver.until(plant);
            driver.tap("pauseButton");
            driver.tap("nextMarkerButton");
        }
        driver.until("Flower");
        driver.tap("pauseButton");
        overTheButtons("paused");
        driver.tap("resumeButton");
        driver.until("markerlessButton", 20);
        overTheButtons("at the end");
        driver.tap("compareButton");  // out of the markerless view, which the next launch would keep
    });
}

}  // namespace vq::app::e141001004

namespace vq::app::e141001004 {

// The persimmon stood as a tangerine on its cards, its preview and its marker card: each now shows the orange fruit
// under its four-leaved calyx, the leaves spread to both sides of its stem, where the tangerine's one leaf lay to a
// side.
TEST(E141001004, ThePersimmonIsDrawnUnderItsFourLeavedCalyx) {
    Driver driver;
    driver.launch("e141001004");
    image_target::expectNoPictureShows("e141001004", "🍊", "SC41_006_mark3");
    const List<Shared<Texture>> previews = Assets::folder<Texture>("Sarvo/ContImage/e141001004");
    ASSERT_EQ(previews.size(), 3);
    for (const Shared<Texture>& card :
         {Assets::find<Texture>("Info_2"), Assets::find<Texture>("Detail_2"), previews[1]}) {
        ASSERT_TRUE(card);
        SCOPED_TRACE(card->name());
        EXPECT_EQ(card->emoji, "");
        const Bitmap painted = card->pixels();
        int left = painted.width(), right = -1, low = painted.height(), high = -1;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                const Color c = painted.pixel(x, y);
                if (c.r > 0.75f && c.g > 0.3f && c.g < 0.65f && c.b < 0.3f)
                    left = std::min(left, x), right = std::max(right, x), low = std::min(low, y),
                    high = std::max(high, y);
            }
        }
        ASSERT_GT(right - left, painted.width() / 6) << "the orange fruit";
        // The calyx: green over the fruit's middle, its leaves reaching out to either side of the stem.
        const int middle = (left + right) / 2, fruit = right - left;
        int calyxLeft = middle, calyxRight = middle;
        for (int y = (low + high) / 2; y < painted.height(); ++y) {
            for (int x = left; x <= right; ++x) {
                const Color c = painted.pixel(x, y);
                if (c.g > c.r + 0.1f && c.g > c.b + 0.1f)
                    calyxLeft = std::min(calyxLeft, x), calyxRight = std::max(calyxRight, x);
            }
        }
        EXPECT_GT(middle - calyxLeft, fruit / 4) << "the calyx's leaves to the left";
        EXPECT_GT(calyxRight - middle, fruit / 4) << "the calyx's leaves to the right";
    }
    expectDrawnMarkerCard("e141001004", "SC41_006_mark3",
                          {Color::bytes(0xf0, 0x8a, 0x24), Color::bytes(0x5a, 0x8a, 0x32)});
}

}  // namespace vq::app::e141001004
