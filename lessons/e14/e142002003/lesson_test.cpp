#include <gtest/gtest.h>

#include "lessons/e14/e142002003/leaflet.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e142002003 {

namespace {

bool showsTexture(Driver& driver, const char* image, const char* texture) {
    return driver.get<RawImage>(image)->texture == Assets::find<Texture>(texture);
}

}  // namespace

TEST(E142002003, FollowsABananaFromTheFarmToTheShop) {
    Driver driver;
    driver.launch("e142002003");
    driver.until("progressView");
    driver.marker("SO42_003_mark1");
    driver.until("menu");
    EXPECT_FALSE(driver.isVisible("progressView"));
    EXPECT_TRUE(showsTexture(driver, "guideImg", "Guide_Menu"));

    driver.tap("MenuItem_2");
    driver.until("Banana");
    EXPECT_FALSE(driver.isVisible("Milk"));
    EXPECT_FALSE(driver.isVisible("Btn_Exit"));
    EXPECT_TRUE(showsTexture(driver, "guideImg", "Guide_St_2"));

    driver.tap("travelButton");
    driver.until("Travel_2");
    EXPECT_FALSE(driver.isVisible("IntroObj"));
    EXPECT_TRUE(showsTexture(driver, "info2Img", "Guide_Tr_2"));
    const Ref<AudioSource> voice = driver.get<AudioSource>("PlayManager");
    EXPECT_EQ(voice->clip(), Assets::find<AudioClip>("Travel_2_1"));
    const Ref<Node> mover = driver.find("Travel_2/Mover");
    for (int leg = 1; leg <= 3; ++leg) {
        driver.until(leg < 3 ? "Btn_TravelNext" : "Btn_TravelFirst", 10);
        driver.wait(0.1f);  // the leg's loop holds it at the place
        EXPECT_NEAR(mover->localPosition().x, -1.5f + leg, 0.01f) << leg;
        if (leg < 3) driver.tap("Btn_TravelNext");
    }
    EXPECT_EQ(voice->clip(), Assets::find<AudioClip>("Travel_2_3"));
    driver.tap("Btn_TravelFirst");
    driver.wait(0.5f);
    EXPECT_LT(mover->localPosition().x, -0.5f);

    // Observing straight from the travel hides it; the same mode button again goes back to the intro.
    driver.tap("observeButton");
    EXPECT_FALSE(driver.isVisible("Travel_2"));
    EXPECT_FALSE(driver.isVisible("Btn_TravelFirst"));
    EXPECT_TRUE(driver.get<ClipPlayer>("IntroObj")->isPlaying("Intro_Banana02"));
    EXPECT_FALSE(voice->isPlaying());
    driver.tap("observeButton");
    EXPECT_TRUE(driver.get<ClipPlayer>("IntroObj")->isPlaying("Intro_Banana01"));

    driver.tap("returnButton");
    driver.until("menu");
    EXPECT_FALSE(driver.isVisible("IntroObj"));
    // The leaflet seen again or lost changes nothing.
    driver.marker("-");
    driver.marker("SO42_003_mark1");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("menu"));
    EXPECT_FALSE(driver.isVisible("progressView"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E142002003, OpensTheMenuWithoutTheLeafletAndTogglesTheGuide) {
    Driver driver;
    driver.launch("e142002003");
    driver.tap("마커 없이 보기");
    driver.until("menu");
    driver.tap("guideButton");
    EXPECT_FALSE(driver.isVisible("guideImg"));
    driver.tap("MenuItem_0");  // choosing a food opens the guide again
    EXPECT_TRUE(driver.isVisible("guideImg"));
    driver.tap("travelButton");
    EXPECT_FALSE(driver.isVisible("guideButton"));
    driver.tap("travelButton");  // back to the intro, not the menu
    EXPECT_TRUE(driver.isVisible("IntroObj"));
    EXPECT_FALSE(driver.isVisible("menu"));
    EXPECT_TRUE(driver.isVisible("guideImg"));
}

// Without the leaflet, each food turning and rising before the pupil stays whole on the screen, below the guide.
TEST(E142002003, WithoutTheLeafletEachObservedFoodStaysBelowTheGuide) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int height) {
        driver.launch("e142002003");
        driver.tap("마커 없이 보기");
        driver.until("menu");
        const char* foods[] = {"Milk", "Fish", "Banana", "Choco"};
        for (int food = 0; food < 4; ++food) {
            driver.tap(String("MenuItem_") + toText(food));
            driver.wait(2);
            driver.tap("observeButton");
            const float guideFoot = Sight::screenArea(*driver.find("guideImg"))->y;
            for (float time = 0; time < 6; time += 0.25f) {
                driver.wait(0.25f);
                Sight::lookAgain();
                const std::optional<Rect> area = Sight::screenArea(*driver.find(String("IntroObj/") + foods[food]));
                ASSERT_TRUE(area) << foods[food];
                EXPECT_LT(area->max().y, std::min(guideFoot, float(height) - 1)) << foods[food] << " at " << time;
            }
            driver.tap("returnButton");
            driver.until("menu");
        }
    });
}

}  // namespace vq::app::e142002003
