#include <gtest/gtest.h>

#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/model/model.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "lessons/e14/e142002003/leaflet.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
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
        EXPECT_NEAR(mover->localPosition().x, -2.1f + 1.4f * leg, 0.01f) << leg;
        if (leg < 3) driver.tap("Btn_TravelNext");
    }
    EXPECT_EQ(voice->clip(), Assets::find<AudioClip>("Travel_2_3"));
    driver.tap("Btn_TravelFirst");
    driver.wait(0.5f);
    EXPECT_LT(mover->localPosition().x, -0.7f);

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

// The guide over the search shows the leaflet, as the scanning frame under it does, where it showed a playing card.
TEST(E142002003, TheSearchGuideShowsTheLeaflet) {
    Driver driver;
    driver.launch("e142002003");
    driver.until("progressView");
    EXPECT_TRUE(showsTexture(driver, "guideImg", "Explain_0"));
    EXPECT_EQ(driver.get<RawImage>("guideImg")->texture->emoji,
              driver.get<Image>("progressView/Frame/Picture")->sprite()->emoji);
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

// On each food's travel every place on the way shows a picture of itself over its name by its stop, in the order of the
// travel's picture and in letters that read on a small tablet, with the leaflet and without, where the four stops were
// blank discs.
TEST(E142002003, EachPlaceOfATravelShowsAndNamesItself) {
    for (const bool leaflet : {true, false}) {
        SCOPED_TRACE(leaflet ? "on the leaflet" : "without the leaflet");
        onEachScreen({{1024, 600}, {1024, 768}}, [leaflet](Driver& driver, int, int) {
            driver.launch("e142002003");
            driver.until("progressView");
            if (leaflet)
                driver.marker("SO42_003_mark1");
            else
                driver.tap("마커 없이 보기");
            driver.until("menu");
            for (int food = 0; food < 4; ++food) {
                driver.tap(String("MenuItem_") + toText(food));
                driver.tap("travelButton");
                driver.wait(1);
                const List<String> places = split(driver.get<RawImage>("info2Img")->texture->caption, " → ");
                ASSERT_EQ(places.size(), 4);
                for (int stop = 1; stop <= 4; ++stop) {
                    const String sign = formatText("Travel_{0}/Station_{1}/Sign", food, stop);
                    ASSERT_TRUE(driver.isVisible(sign)) << sign;
                    const Ref<SpriteRenderer> picture = driver.get<SpriteRenderer>(sign);
                    const Shared<Texture> card = picture->sprite;
                    EXPECT_EQ(card->caption, places[stop - 1]);
                    // The card turns to the eye, its height upright in the view.
                    Node& node = picture->node();
                    const Camera& eye = *Camera::main();
                    const Vec3 half =
                        eye.node().up() * node.worldMatrix().transformVector({0, picture->size.y / 2, 0}).length();
                    const float shown =
                        (eye.worldToScreen(node.position() + half).y - eye.worldToScreen(node.position() - half).y) /
                        card->paintedSize().y;
                    EXPECT_GE(captionInkHeight(*card) * shown, ScreenCheck::smallestLetters) << card->caption;
                    // The place itself stands over its name, whole in the picture, where the stops were blank discs.
                    const String sight = formatText("Travel_{0}/Station_{1}/Sight", food, stop);
                    ASSERT_TRUE(driver.isVisible(sight)) << sight;
                    const Rect seen = *Sight::screenArea(*driver.find(sight));
                    EXPECT_GT(seen.center().y, Sight::screenArea(node)->max().y) << card->caption;
                    EXPECT_EQ(Sight::areaInPicture(*driver.find(sight))->size(), seen.size()) << card->caption;
                }
                driver.tap("returnButton");
                driver.until("menu");
            }
        });
    }
}

// The banana's farm stood as a palm tree: it shows a banana plant, a bunch of bananas hung under its broad leaves.
TEST(E142002003, TheBananaFarmShowsABananaPlantWithItsBunch) {
    Driver driver;
    driver.launch("e142002003");
    driver.until("progressView");
    driver.tap("markerlessButton");
    driver.until("menu");
    driver.tap("MenuItem_2");
    driver.tap("travelButton");
    driver.until("Travel_2");
    const Shared<Model> plant = driver.get<SkinnedMeshRenderer>("Travel_2/Station_1/Sight")->model();
    ASSERT_TRUE(plant);
    EXPECT_EQ(plant->emoji, "");
    float leaves = 0;
    int broad = 0;
    for (const ModelPart& part : plant->parts) {
        const float width = std::max(part.size.x, part.size.z), thickness = std::min(part.size.x, part.size.z);
        if (part.shape == Shape::Sphere && width > 0.8f && thickness > 0.3f)
            ++broad, leaves = std::max(leaves, part.at.y);
    }
    EXPECT_GE(broad, 3) << "broad leaves, not a palm's fronds";
    int fingers = 0;
    for (const ModelPart& part : plant->parts)
        fingers += part.shape == Shape::Capsule && part.to && part.to->y > part.at.y && part.to->y < leaves;
    EXPECT_GE(fingers, 8) << "bananas whose ends curve up, hung below the leaves";
}

// Without the leaflet, whose button stays in the corner, the travel's next and first buttons stand clear of it, where
// it covered them and the travel stopped at its first place.
TEST(E142002003, WithoutTheLeafletTheTravelGoesOnToItsEnd) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        driver.launch("e142002003");
        driver.tap("마커 없이 보기");
        driver.until("menu");
        driver.tap("MenuItem_3");
        driver.tap("travelButton");
        const Ref<Node> mover = driver.find("Travel_3/Mover");
        for (int leg = 1; leg <= 3; ++leg) {
            driver.until(leg < 3 ? "Btn_TravelNext" : "Btn_TravelFirst", 10);
            driver.wait(0.1f);
            EXPECT_NEAR(mover->localPosition().x, -2.1f + 1.4f * leg, 0.01f) << leg;
            driver.tap(leg < 3 ? "Btn_TravelNext" : "Btn_TravelFirst");
        }
        EXPECT_TRUE(driver.isVisible("markerlessButton"));
        driver.wait(0.5f);
        EXPECT_LT(mover->localPosition().x, -0.7f) << "the first button starts the travel again";
    });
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
