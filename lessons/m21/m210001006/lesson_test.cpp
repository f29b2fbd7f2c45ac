#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "frameworks/marker_kit/card_test.h"
#include "lessons/m21/m210001006/temperature.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/marker_guide.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001006 {

namespace {

void start(Driver& driver) {
    driver.launch("m210001006");
    driver.tap("시작하기");
    driver.marker("AirFlask");
    driver.wait(1.2f);
}

Vec2 onScreen(Driver& driver, const char* name) { return driver.find(name)->position().xy(); }

// Starts the lesson, warms the gas three times and opens its graph.
void openTheGraphAfterThreeWarmings(Driver& driver) {
    start(driver);
    for (int step = 0; step < 3; ++step) {
        driver.tap("Btn_Up");
        driver.wait(1.2f);
    }
    driver.tap("그래프 보기");
}

}  // namespace

// The viewfinder that asks for the card shows the flask with its balloon, drawn as the model stands and printed on the
// card, where its frame stood empty, and then both showed a test tube.
TEST(M210001006, TheViewfinderShowsTheCardsFlask) {
    Driver driver;
    driver.launch("m210001006");
    driver.tap("시작하기");
    driver.until("MarkerHint/Frame/Picture", 2);
    marker_kit::expectCardsDrawingIn(driver, "MarkerHint", "m210001006", "AirFlask");
}

TEST(M210001006, EachStepMovesTheMercuryTheDialAndTheParticlesAndLabelsTheTemperature) {
    Driver driver;
    start(driver);
    const auto manager = driver.get<m210001006_ContentManager>();
    EXPECT_TRUE(driver.isVisible("Value_20"));
    EXPECT_FALSE(driver.isVisible("Value_40"));
    EXPECT_NEAR(driver.find("Mercury")->localScale().y, 0.3f, 1e-4f);

    // The hint blinks until the temperature is first raised.
    const auto hint = driver.get<Text>("BlinkHint");
    const bool before = hint->enabled();
    driver.wait(0.6f);
    EXPECT_NE(hint->enabled(), before);

    driver.tap("Btn_Down");  // already the lowest
    EXPECT_EQ(manager->temperature, Temperature::t20);

    driver.tap("Btn_Up");
    EXPECT_EQ(manager->temperature, Temperature::t40);
    EXPECT_FALSE(driver.get<Collider2D>("Btn_Up")->enabled());
    driver.tapAt(onScreen(driver, "Btn_Up"));  // ignored while the mercury moves
    EXPECT_EQ(manager->temperature, Temperature::t40);
    driver.wait(1.2f);
    EXPECT_TRUE(driver.get<Collider2D>("Btn_Up")->enabled());
    EXPECT_NEAR(driver.find("Mercury")->localScale().y, 0.5f, 1e-4f);
    EXPECT_LT(angleBetween(driver.find("Dial")->rotation(), driver.find("Greed_40")->rotation()), 0.5f);
    EXPECT_EQ(driver.get<Animator>("AirParticles")->state().name, "Air_40");
    EXPECT_TRUE(driver.isVisible("Value_20") && driver.isVisible("Value_40"));  // labels stay
    EXPECT_FALSE(hint->enabled());
    EXPECT_FALSE(driver.isVisible("Btn_Graph"));

    for (int step = 0; step < 2; ++step) {
        driver.tap("Btn_Up");
        driver.wait(1.2f);
    }
    EXPECT_EQ(manager->temperature, Temperature::t80);
    EXPECT_NEAR(driver.find("Balloon")->localScale().x, 1.2f, 0.01f);
    EXPECT_TRUE(driver.isVisible("Value_80"));
    driver.tap("Btn_Up");  // already the highest
    EXPECT_EQ(manager->temperature, Temperature::t80);

    driver.tap("그래프 보기");
    EXPECT_TRUE(driver.isVisible("GraphPicture"));
    driver.tap("Btn_GraphClose");

    // The explanation follows the temperature, with its narration; a step closes it.
    driver.tap("설명 보기");
    EXPECT_EQ(driver.text("ExplainText"),
              "80 °C: 입자 운동이 가장 활발해요. 입자 사이의 거리가 멀어져 기체의 부피가 가장 커졌어요.");
    EXPECT_TRUE(driver.get<AudioSource>("Narr_80")->isPlaying());
    driver.tapAt(onScreen(driver, "Btn_Down"));  // the legacy buttons answer under the popup
    driver.wait(1.2f);
    EXPECT_EQ(manager->temperature, Temperature::t60);
    EXPECT_FALSE(driver.isVisible("ExplainPopup"));
    driver.tap("설명 보기");
    EXPECT_TRUE(driver.text("ExplainText").starts_with("60 °C"));
    driver.tap("닫기");
    EXPECT_FALSE(driver.get<AudioSource>("Narr_60")->isPlaying());

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M210001006, TheGraphsLabelsStandApart) {
    Driver driver;
    openTheGraphAfterThreeWarmings(driver);
    ASSERT_TRUE(driver.isVisible("GraphPicture"));
    Shared<Texture> picture = driver.get<Image>("GraphPicture")->sprite();
    if (picture->atlas) picture = picture->atlas;
    const auto inks = paintedTexts(*picture);
    ASSERT_EQ(inks.size(), 6);  // the two axes' names and four temperatures
    for (int i = 0; i < inks.size(); ++i)
        for (int k = i + 1; k < inks.size(); ++k)
            EXPECT_FALSE(inks[i].second.overlaps(inks[k].second)) << inks[i].first << " on " << inks[k].first;
}

TEST(M210001006, TheVideoPlaysPausesStopsAndSaysWhenItHasEnded) {
    Driver driver;
    start(driver);
    driver.tap("입자 운동 영상");
    const auto player = driver.get<VideoPlayer>("VideoPopup");
    const auto screen = driver.get<RawImage>("VideoScreen");
    ASSERT_TRUE(screen->texture);  // a picture, not an empty box, until the video plays
    const auto poster = screen->texture;
    driver.tap("Btn_Play");
    driver.wait(1);
    EXPECT_TRUE(player->isPlaying());
    driver.tap("Btn_Pause");
    EXPECT_TRUE(player->isPaused());
    driver.tap("Btn_Play");
    driver.wait(6);
    EXPECT_TRUE(driver.isVisible("VideoEnded"));
    driver.tap("Btn_Play");
    EXPECT_FALSE(driver.isVisible("VideoEnded"));
    driver.tap("Btn_Stop");
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(screen->texture, poster);
    driver.tap("Btn_VideoClose");
    EXPECT_FALSE(driver.isVisible("VideoPopup"));
}

// The four temperatures are marked one above the other as the mercury rises; each label's stem reached down over the
// letters of the label below, which the pupil then read cut. Now no part of a label lies on another's letters.
TEST(M210001006, TheTemperaturesMarkedBesideTheThermometerKeepClearOfEachOthersLetters) {
    for (const bool withCard : {true, false}) {
        SCOPED_TRACE(withCard ? "on the card" : "without the card");
        Driver driver;
        if (withCard) {
            start(driver);
        } else {
            driver.launch("m210001006");
            driver.tap("시작하기");
            driver.tap("마커 없이 보기");
            driver.wait(1.2f);
        }
        for (int step = 0; step < 3; ++step) {
            driver.tap("Btn_Up");
            driver.wait(1.2f);
        }
        const char* values[] = {"Value_20", "Value_40", "Value_60", "Value_80"};
        for (const char* value : values) {
            const std::optional<Rect> letters = Sight::screenArea(*driver.find(formatText("{0}/Plate/Text", value)));
            ASSERT_TRUE(letters) << value;
            for (const char* other : values) {
                if (other == value) continue;
                for (const Ref<Graphic>& part : driver.find(other)->getAllInChildren<Graphic>()) {
                    const std::optional<Rect> area = Sight::screenArea(part->node());
                    EXPECT_FALSE(area && area->overlaps(*letters))
                        << part->node().name() << " of " << other << " on " << value;
                }
            }
        }
    }
}

// On a small tablet the names of the graph's axes and the temperatures under it read, where they stood 9 to 10 pixels
// high in the picture.
TEST(M210001006OnASmallTablet, TheGraphsWordsAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openTheGraphAfterThreeWarmings(driver);
    driver.wait(0.6f);
    ASSERT_TRUE(driver.isVisible("GraphPicture"));
    Shared<Texture> picture = driver.get<Image>("GraphPicture")->sprite();
    if (picture->atlas) picture = picture->atlas;
    const Rect area = *Sight::screenArea(*driver.find("GraphPicture"));
    const Vec2 painted = picture->paintedSize();
    const float scale = std::min(area.width / painted.x, area.height / painted.y);
    const auto inks = paintedTexts(*picture);
    ASSERT_EQ(inks.size(), 6);
    // A painted line's ink stands a tenth lower than its letters are measured on a canvas.
    for (const auto& [words, ink] : inks) EXPECT_GE(ink.height * scale / 0.9f, ScreenCheck::smallestLetters) << words;
}

// On a small tablet the temperatures marked beside the thermometer came to 11 pixels, over the card and without
// it: they are read there now, all four standing apart as the temperature rises.
TEST(M210001006OnASmallTablet, TheTemperaturesBesideTheThermometerAreLargeEnoughToRead) {
    for (const bool withCard : {true, false}) {
        SCOPED_TRACE(withCard ? "on the card" : "without the card");
        const ScreenSize screen(1024, 600);
        Driver driver;
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.checksLetterSizes = true;
        if (withCard) {
            start(driver);
        } else {
            driver.launch("m210001006");
            driver.tap("시작하기");
            driver.tap("마커 없이 보기");
            driver.wait(1.2f);
        }
        for (const char* value : {"Value_40", "Value_60", "Value_80"}) {
            driver.tap("Btn_Up");
            driver.wait(1.2f);
            EXPECT_TRUE(driver.isVisible(value));
        }
        for (const char* value : {"Value_20", "Value_40", "Value_60", "Value_80"})
            EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Plate/Text", value))), 12) << value;
    }
}

}  // namespace vq::app::m210001006
