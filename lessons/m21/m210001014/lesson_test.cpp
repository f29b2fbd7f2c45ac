#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "engine/render/mesh_renderer.h"
#include "lessons/m21/m210001014/rocks.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001014 {

namespace {

void slideToLight(Driver& driver, const char* slider) {
    driver.stroke(String(slider) + "/Handle Slide Area/Handle", {Vec2(400, 0)});
}

/// The bottom of what the graphic draws, its soft shadow left out, in screen pixels from the bottom.
float bottomOf(const Component& graphic) {
    float bottom = Screen::size().y;
    for (const DrawnShape& shape : DrawnRecord::of(graphic)) bottom = std::min(bottom, shape.body().y);
    return bottom;
}

}  // namespace

TEST(M210001014, EachPlaceChoosesARockByColourAndZoomsInThreeSteps) {
    Driver driver;
    driver.launch("m210001014");
    driver.tap("시작하기");
    driver.marker("RockSampleCard");
    driver.wait(0.5f);

    driver.tap("화산암 보러 가기");
    EXPECT_TRUE(driver.isVisible("VolcanicRock_0"));
    EXPECT_TRUE(driver.isVisible("View_volcanic_0_0"));
    driver.tap("Btn_ZoomMinus");  // already the least
    EXPECT_TRUE(driver.isVisible("View_volcanic_0_0"));
    for (int i = 0; i < 3; ++i) driver.tap("Btn_ZoomPlus");  // the third does nothing more
    EXPECT_TRUE(driver.isVisible("View_volcanic_0_2"));
    EXPECT_FALSE(driver.isVisible("View_volcanic_0_1"));
    driver.tap("Btn_ZoomMinus");
    EXPECT_TRUE(driver.isVisible("View_volcanic_0_1"));

    // The light colour: the other rock, back at the naked eye.
    slideToLight(driver, "VolcanicSlider");
    EXPECT_EQ(driver.get<Slider>("VolcanicSlider")->value(), 1);
    EXPECT_TRUE(driver.isVisible("VolcanicRock_1"));
    EXPECT_FALSE(driver.isVisible("VolcanicRock_0"));
    EXPECT_TRUE(driver.isVisible("View_volcanic_1_0"));

    driver.tap("처음으로");
    EXPECT_FALSE(driver.isVisible("VolcanicRock_1") || driver.isVisible("View_volcanic_1_0"));
    EXPECT_FALSE(driver.isVisible("ZoomButtons"));

    driver.tap("심성암 보러 가기");
    EXPECT_TRUE(driver.isVisible("PlutonicRock_0"));
    driver.tap("Btn_ZoomPlus");
    EXPECT_TRUE(driver.isVisible("View_plutonic_0_1"));
    slideToLight(driver, "PlutonicSlider");
    EXPECT_TRUE(driver.isVisible("PlutonicRock_1"));
    EXPECT_TRUE(driver.isVisible("View_plutonic_1_0"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// Each rock on the card shows the grains of its naked-eye view beside it, untinted, where each was a smooth egg of
// one colour: the light granite a plain cream beside a view of its black, grey and pink grains.
TEST(M210001014, EachRockShowsTheGrainsOfItsNakedEyeView) {
    Driver driver;
    driver.launch("m210001014");
    driver.tap("시작하기");
    driver.marker("RockSampleCard");
    driver.wait(0.5f);
    for (const auto [button, rocks, views, slider] :
         {std::tuple("화산암 보러 가기", "VolcanicRock_", "View_volcanic_", "VolcanicSlider"),
          std::tuple("심성암 보러 가기", "PlutonicRock_", "View_plutonic_", "PlutonicSlider")}) {
        driver.tap(button);
        for (int colour = 0; colour < 2; ++colour) {
            if (colour == 1) slideToLight(driver, slider);
            const String rock = rocks + toText(colour);
            const String view = views + toText(colour) + "_0";
            ASSERT_TRUE(driver.isVisible(rock) && driver.isVisible(view)) << rock;
            const Ref<MeshRenderer> body = driver.get<MeshRenderer>(rock);
            const Shared<Texture> grains = body->texture();
            ASSERT_TRUE(grains) << rock << " is one plain colour";
            EXPECT_EQ(body->color(), Color::white) << rock;
            Shared<Texture> picture = driver.get<Image>(view)->sprite();
            if (picture->atlas) picture = picture->atlas;
            PictureStandIn unworded = *picture;
            // The caption and the plate under it.
            unworded.draw =
                unworded.draw.where([](const Figure& figure) { return figure.text.empty() && figure.rect.empty(); });
            const Bitmap seen = unworded.paint();
            const Bitmap carried = PictureStandIn(*grains).paint();
            ASSERT_EQ(carried.width(), seen.width()) << rock;
            ASSERT_EQ(carried.height(), seen.height()) << rock;
            int unlike = 0;
            for (int y = 0; y < seen.height(); ++y) {
                for (int x = 0; x < seen.width(); ++x) unlike += !(carried.pixel(x, y) == seen.pixel(x, y));
            }
            EXPECT_EQ(unlike, 0) << rock << " against " << view;
        }
        driver.tap("처음으로");
    }
}

/// Entering a place again after its light rock was chosen, the pupil finds its slider back at the dark end with the
/// dark rock, and can choose the light one again: the slider stayed at the light end over the dark rock.
TEST(M210001014, EachPlaceStartsAgainAtTheDarkRockWithItsSliderAtTheDarkEnd) {
    struct Place {
        const char* button;
        const char* slider;
        const char* dark;
        const char* light;
    };
    Driver driver;
    driver.launch("m210001014");
    driver.tap("시작하기");
    driver.marker("RockSampleCard");
    driver.wait(0.5f);
    for (const Place& place : {Place{"화산암 보러 가기", "VolcanicSlider", "VolcanicRock_0", "VolcanicRock_1"},
                               Place{"심성암 보러 가기", "PlutonicSlider", "PlutonicRock_0", "PlutonicRock_1"}}) {
        driver.tap(place.button);
        slideToLight(driver, place.slider);
        EXPECT_TRUE(driver.isVisible(place.light)) << place.slider;
        driver.tap("처음으로");
        driver.tap(place.button);
        EXPECT_EQ(driver.get<Slider>(place.slider)->value(), 0) << place.slider;
        EXPECT_TRUE(driver.isVisible(place.dark)) << place.slider;
        slideToLight(driver, place.slider);
        EXPECT_TRUE(driver.isVisible(place.light)) << place.slider;
        driver.tap("처음으로");
    }
}

// From 4:3 to 21:9 each place's note under its title and the zoom's name read clearly over the light table that the
// camera shows, as white letters on the picture they did not.
TEST(M210001014, EachPlacesNoteReadsOverTheCamerasPicture) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m210001014");
        driver.tap("시작하기");
        driver.marker("RockSampleCard");
        driver.wait(0.5f);
        for (const auto [place, ui] :
             {std::pair("화산암 보러 가기", "VolcanicUI"), std::pair("심성암 보러 가기", "PlutonicUI")}) {
            driver.tap(place);
            for (const Ref<Node> words : {driver.find(String(ui) + "/PlaceNote"), driver.find("ZoomLabel")}) {
                ASSERT_TRUE(driver.isVisible(words)) << words->name() << " of " << ui;
                EXPECT_GE(letterContrast(*words->getInChildren<Text>()), 4.5f)
                    << words->name() << " of " << ui << " at " << width << " x " << height;
            }
            driver.tap("처음으로");
        }
    }
}

// Chosen before the card is laid, a place's title and note stand over the scan frame with room between.
TEST(M210001014, EachPlacesNoteStandsClearOfTheScanFrame) {
    const auto sizes = {std::pair(2778, 1284), std::pair(1280, 720), std::pair(2400, 1080)};
    onEachScreen(sizes, [](Driver& driver, int, int height) {
        driver.launch("m210001014");
        driver.tap("시작하기");
        driver.tap("화산암 보러 가기");
        ASSERT_TRUE(driver.isVisible("MarkerHint/Frame"));
        ASSERT_TRUE(driver.isVisible("VolcanicUI/PlaceNote"));
        const float frameTop = Sight::screenArea(*driver.find("MarkerHint/Frame"))->max().y;
        const float gap = bottomOf(*driver.get<Image>("VolcanicUI/PlaceNote")) - frameTop;
        EXPECT_GT(gap, 12 * height / 720.0f);
    });
}

// Chosen before the card is laid, a place's photograph lies beside the scan frame, clear of its corners.
TEST(M210001014, EachPlacesPhotographLiesBesideTheScanFrame) {
    const auto sizes = {std::pair(2048, 1536), std::pair(1920, 1200), std::pair(1280, 720), std::pair(2400, 1080)};
    onEachScreen(sizes, [](Driver& driver, int, int) {
        driver.launch("m210001014");
        driver.tap("시작하기");
        for (const auto [place, photo] :
             {std::pair("화산암 보러 가기", "View_volcanic_0_0"), std::pair("심성암 보러 가기", "View_plutonic_0_0")}) {
            driver.tap(place);
            ASSERT_TRUE(driver.isVisible("MarkerHint/Frame"));
            ASSERT_TRUE(driver.isVisible(photo));
            const float frameRight = Sight::screenArea(*driver.find("MarkerHint/Frame"))->max().x;
            EXPECT_GT(Sight::screenArea(*driver.find(photo))->min().x, frameRight) << photo;
            driver.tap("처음으로");
        }
    });
}

// The caption painted at the foot of each view of a rock, which names the rock and its magnification, stands 12
// pixels high or more on a small tablet as on a phone: its letters themselves, without their dark halo.
TEST(M210001014, EachViewsCaptionReadsAtTwelvePixels) {
    const auto sizes = {std::pair(1024, 600), std::pair(1024, 768), std::pair(1280, 720)};
    onEachScreen(sizes, [](Driver& driver, int, int) {
        driver.launch("m210001014");
        driver.tap("시작하기");
        driver.marker("RockSampleCard");
        for (const auto [place, views] :
             {std::pair("화산암 보러 가기", "View_volcanic_0_"), std::pair("심성암 보러 가기", "View_plutonic_0_")}) {
            driver.tap(place);
            for (int step = 0; step < 3; ++step) {
                if (step > 0) driver.tap("Btn_ZoomPlus");
                const String view = views + toText(step);
                ASSERT_TRUE(driver.isVisible(view));
                Shared<Texture> picture = driver.get<Image>(view)->sprite();
                if (picture->atlas) picture = picture->atlas;
                PictureStandIn letters = *picture;
                for (Figure& figure : letters.draw) figure.stroke.reset();
                const auto inks = paintedTexts(letters);
                ASSERT_EQ(inks.size(), 1) << view;
                const float shown = Sight::screenArea(*driver.find(view))->height / picture->paintedSize().y;
                EXPECT_GE(inks[0].second.height * shown, 12) << inks[0].first;
            }
            driver.tap("처음으로");
        }
    });
}

// The caption at the foot of each view of a rock reads on a dark plate of its own, where its white letters ran over
// the granite's black, grey and pink grains and the basalt's specks.
TEST(M210001014, EachViewsCaptionStandsOnAPlainPlate) {
    Driver driver;
    driver.launch("m210001014");
    driver.tap("시작하기");
    driver.marker("RockSampleCard");
    driver.wait(0.5f);
    for (const auto [button, views, slider] : {std::tuple("화산암 보러 가기", "View_volcanic_", "VolcanicSlider"),
                                               std::tuple("심성암 보러 가기", "View_plutonic_", "PlutonicSlider")}) {
        driver.tap(button);
        for (int colour = 0; colour < 2; ++colour) {
            if (colour == 1) slideToLight(driver, slider);
            for (int step = 0; step < 3; ++step) {
                if (step > 0) driver.tap("Btn_ZoomPlus");
                const String view = views + toText(colour) + "_" + toText(step);
                ASSERT_TRUE(driver.isVisible(view));
                Shared<Texture> picture = driver.get<Image>(view)->sprite();
                if (picture->atlas) picture = picture->atlas;
                const auto inks = paintedTexts(*picture);
                ASSERT_EQ(inks.size(), 1) << view;
                PictureStandIn unworded = *picture;
                unworded.draw = unworded.draw.where([](const Figure& figure) { return figure.text.empty(); });
                const Bitmap seen = unworded.paint();
                // Round the caption's ink, a few pixels wider on each side.
                const Rect around = inks[0].second;
                const Color plate = seen.pixel(int(around.x) - 4, int(around.y) - 4);
                int unlike = 0;
                for (int y = int(around.y) - 4; y <= int(around.max().y) + 4; ++y) {
                    for (int x = int(around.x) - 4; x <= int(around.max().x) + 4; ++x)
                        unlike += !(seen.pixel(x, y) == plate);
                }
                EXPECT_EQ(unlike, 0) << view;
                EXPECT_LT(plate.r + plate.g + plate.b, 0.6f) << view;
            }
        }
        driver.tap("처음으로");
    }
}

}  // namespace vq::app::m210001014
