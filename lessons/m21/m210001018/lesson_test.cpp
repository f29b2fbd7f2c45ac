#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "frameworks/image_target/pictures_test.h"
#include "lessons/m21/m210001018/layers.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001018 {

namespace {

void slide(Driver& driver, int layer, float share) {
    const String bar = formatText("DepthBar_{0}", layer);
    const float width = driver.find(bar)->get<UiRect>()->width();
    driver.stroke(bar + "/Handle Slide Area/Handle", {Vec2(share * width, 0)});
}

}  // namespace

TEST(M210001018, EachBarPullsItsLayerForwardAndTheResetPutsThemAllBack) {
    Driver driver;
    driver.launch("m210001018");
    driver.tap("시작하기");
    driver.marker("EarthLayersCard");
    driver.wait(0.5f);
    const Vec3 mantleStart = driver.find("Disc_1")->localPosition();

    // One bar at a time.
    driver.tap("맨틀");
    EXPECT_TRUE(driver.isVisible("Slide_1"));
    driver.tap("외핵");
    EXPECT_TRUE(driver.isVisible("Slide_2"));
    EXPECT_FALSE(driver.isVisible("Slide_1"));

    slide(driver, 2, 0.5f);
    const float value = driver.get<Scrollbar>("DepthBar_2")->value();
    EXPECT_GT(value, 0.2f);
    EXPECT_NEAR(driver.find("Disc_2")->localPosition().z, value * (-0.12f - 2 * 0.1f), 1e-4f);
    driver.tap("맨틀");
    slide(driver, 1, 1);
    EXPECT_LT(driver.find("Disc_1")->localPosition().z, -0.1f);

    // Back: every bar at 0 and every layer where it started in its own place, although the layers stand apart.
    driver.tap("되돌리기");
    EXPECT_EQ(driver.get<Scrollbar>("DepthBar_2")->value(), 0);
    EXPECT_EQ(driver.find("Disc_1")->localPosition(), mantleStart);
    driver.step();
    EXPECT_EQ(driver.find("Disc_2")->localPosition().z, 0);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

/// Each layer's label stands on the screen clear of the others' stems and of the discs, so that its text reads whole,
/// from 4:3 to 21:9, with the card before the camera and without it; and no higher than the crust, so that a card that
/// shows the discs clear of the hint at the top shows the labels clear of it too, where the crust's label lay under it.
TEST(M210001018, EachLabelReadsWholeBesideTheDiscs) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(2000, 1200), std::pair(2520, 1080)}) {
        for (const bool card : {true, false}) {
            const ScreenSize screen(width, height);
            Driver driver;
            driver.launch("m210001018");
            driver.tap("시작하기");
            if (card) {
                driver.marker("EarthLayersCard");
            } else {
                driver.tap("마커 없이 보기");
            }
            driver.wait(0.5f);
            const Rect crust = *Sight::screenArea(*driver.find("Face_0"));
            for (int index = 0; index < 4; ++index) {
                const String plate = formatText("Tag_{0}/Plate", index);
                ASSERT_TRUE(driver.isVisible(plate)) << plate;
                const Rect area = *Sight::screenArea(*driver.find(plate));
                EXPECT_GE(area.x, crust.max().x) << plate << " at " << width << " x " << height;
                EXPECT_LE(area.max().x, width) << plate << " at " << width << " x " << height;
                EXPECT_LE(area.max().y, crust.max().y) << plate << " at " << width << " x " << height;
                for (int other = 0; other < 4; ++other) {
                    if (other == index) continue;
                    const String stem = formatText("Tag_{0}/Stem", other);
                    const Rect line = *Sight::screenArea(*driver.find(stem));
                    EXPECT_FALSE(line.overlaps(area))
                        << stem << " crosses " << plate << " at " << width << " x " << height;
                }
            }
        }
    }
}

/// Each label's leader starts on its own layer's ring, on its disc and off the smaller one before it, where the labels
/// stood beside the discs on stems that pointed at nothing.
TEST(M210001018, EachLabelLeadsToItsOwnLayer) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m210001018");
        driver.tap("시작하기");
        driver.marker("EarthLayersCard");
        driver.wait(0.5f);
        // Whether the point lies within the disc, seen as an ellipse on the screen.
        const auto within = [&](Vec2 point, int layer) {
            const Rect disc = *Sight::screenArea(*driver.find(formatText("Face_{0}", layer)));
            const Vec2 off((point.x - disc.center().x) / (disc.width / 2),
                           (point.y - disc.center().y) / (disc.height / 2));
            return off.length() <= 1;
        };
        for (int index = 0; index < 4; ++index) {
            SCOPED_TRACE(formatText("Tag_{0} at {1} x {2}", index, width, height));
            const Rect stem = *Sight::screenArea(*driver.find(formatText("Tag_{0}/Stem", index)));
            const Vec2 start(stem.x, stem.center().y);
            EXPECT_TRUE(within(start, index));
            if (index < 3) EXPECT_FALSE(within(start, index + 1));
        }
    }
}

/// The catalogue draws the Earth's inside: its card and its first preview the Earth cut open to its middle, a wedge
/// showing the four layers one within the other, the others the discs pulled apart and the mantle round the core, where
/// a whole globe stood for the cut, an arrow for the discs and a flame for the mantle and the core.
TEST(M210001018, TheCatalogueDrawsTheEarthCutOpen) {
    Driver driver;
    expectDrawnPreviews(driver, "m210001018", 3, {{0, "지구의 단면"}, {1, "층을 하나씩 떼어 보기"}, {2, "맨틀과 핵"}});
    const Shared<Texture> thumbnail = Assets::find<Texture>("Thumbnail/SC/m210001018");
    const List<Shared<Texture>> previews = Assets::folder<Texture>("Sarvo/ContImage/m210001018");
    ASSERT_TRUE(thumbnail);
    ASSERT_EQ(previews.size(), 3);
    for (const Texture* picture : {&*thumbnail, &*previews[0]}) {
        EXPECT_EQ(picture->emoji, "");
        List<Figure> wedge;
        for (const Figure& figure : picture->draw) {
            if (!figure.pie.empty()) wedge.add(figure);
        }
        ASSERT_EQ(wedge.size(), 4) << "a wedge of each layer";
        for (int layer = 1; layer < 4; ++layer) {
            EXPECT_EQ(wedge[layer].pie[0], wedge[0].pie[0]);
            EXPECT_EQ(wedge[layer].pie[1], wedge[0].pie[1]);
            EXPECT_LT(wedge[layer].pie[2], wedge[layer - 1].pie[2]) << "each layer within the one before";
        }
    }
}

// The title's emblem and the printed card draw the Earth cut open to its layers, as the catalogue's card does, where a
// globe's emoji showed only the Earth's outside.
TEST(M210001018, TheTitleAndTheCardDrawTheEarthCutOpen) {
    Driver driver;
    driver.launch("m210001018");
    image_target::expectNoPictureShows("m210001018", "🌍", "EarthLayersCard");
    driver.until("TitleScreen");
    EXPECT_FALSE(driver.isVisible("TitleScreen/Content/Emblem/Emoji"));
    const Shared<Texture> emblem = driver.get<Image>("TitleScreen/Content/Emblem/Picture")->sprite();
    ASSERT_TRUE(emblem);
    EXPECT_EQ(emblem->name(), "earth_cut");
}

/// Each layer but the inner core is a ring round the ones within it, as a shell of the Earth is: with the mantle, and
/// then the outer core, pulled all the way forward, the cores still show through it, where a whole disc of the pulled
/// layer covered them.
TEST(M210001018, APulledLayerIsARingThatTheCoresShowThrough) {
    Driver driver;
    driver.launch("m210001018");
    driver.tap("시작하기");
    driver.marker("EarthLayersCard");
    driver.wait(0.5f);
    // How much greener than red the screen is at a share of the way from the middle of the outer core's disc to its
    // right edge: the mantle's red-orange, the outer core's orange and the inner core's yellow, as lit, differ in it.
    const auto greenness = [&](float out) {
        Sight::lookAgain();
        const Rect core = *Sight::screenArea(*driver.find("Face_2"));
        const Color pixel =
            Display::screenshot().pixel(int(core.center().x + out * core.width / 2), int(core.center().y));
        return pixel.g / std::max(pixel.r, 0.01f);
    };
    const float innerCore = greenness(0), outerCore = greenness(0.8f);
    ASSERT_GT(innerCore, outerCore + 0.1f);
    for (const int layer : {1, 2}) {
        SCOPED_TRACE(formatText("layer {0} pulled", layer));
        driver.tap(formatText("Btn_Layer_{0}", layer));
        slide(driver, layer, 1);
        EXPECT_NEAR(greenness(0), innerCore, 0.05f) << "the inner core through the hole in the middle";
        if (layer == 1) EXPECT_NEAR(greenness(0.8f), outerCore, 0.05f) << "the outer core through the mantle";
        driver.tap("되돌리기");
    }
}

}  // namespace vq::app::m210001018
