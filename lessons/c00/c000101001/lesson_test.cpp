#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "frameworks/model_viewer/viewer_test.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::c000101001 {

using namespace model_viewer;

TEST(C000101001, TheVolcanosTagsOpenPopupsThatPauseTurning) {
    Driver driver;
    viewSingleModel(driver, "c000101001");
    for (const auto& [tag, text] :
         {std::pair{"Tag0", "대부분 수증기"}, {"Tag1", "알갱이가 작고"}, {"Tag2", "온천과 발전"}}) {
        driver.tap(tag);
        driver.until(text, 1);
        const float yaw = shownModel()->localEuler().y;
        holdFingerAside(driver, 60);
        EXPECT_EQ(shownModel()->localEuler().y, yaw);
        while (!driver.isVisible("Btn_Close")) driver.tap("Btn_Next");
        driver.tap("Btn_Close");
    }
    turnAndEnlarge(driver);
    leave(driver);
}

// The slides draw the lava glowing as it flows down a dark slope, the basalt dark and pitted by its gas holes and the
// granite pale with its large grains, where a flame, a plain black and a plain white disc stood for them.
TEST(C000101001, TheSlidesDrawTheLavaAndTheRocks) {
    Driver driver;
    viewSingleModel(driver, "c000101001");
    for (const auto& [tag, popup, pages] : {std::tuple("Tag0", "TextureHPopup", std::vector<int>{2}),
                                            std::tuple("Tag1", "TextureSPopup", std::vector<int>{1, 2})}) {
        driver.tap(tag);
        for (int page = 1; page <= pages.back(); ++page) {
            const String picture = formatText("{0}/FullSlide/Window/Pages/Page_{1}/Picture", popup, page);
            driver.until(picture, 1);
            if (std::ranges::find(pages, page) != pages.end()) {
                const Ref<Image> image = driver.get<Image>(picture);
                ASSERT_TRUE(image && image->sprite()) << picture;
                EXPECT_TRUE(image->sprite()->emoji.empty()) << picture << " shows " << image->sprite()->emoji;
                EXPECT_FALSE(image->sprite()->over.empty()) << picture << " is drawn";
            }
            if (page < pages.back()) driver.tap("Btn_Next");
        }
        while (!driver.isVisible("Btn_Close")) driver.tap("Btn_Next");
        driver.tap("Btn_Close");
    }
}

// The lava runs down the volcano's side unbroken, where the lower slope rose over the round tips of its two stretches
// at the bend and showed green between them.
TEST(C000101001, TheLavaRunsDownUnbroken) {
    Driver driver;
    driver.launch("c000101001");
    driver.tap("마커 없이 보기");
    driver.wait(3);
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    // Along the flow's middle, over the bend where the two stretches meet.
    const Vec3 bend(0.16f, 0.42f, -0.38f), above(0.05f, 0.86f, -0.15f), below(0.3f, 0.1f, -0.78f);
    for (float along = -0.2f; along <= 0.2f; along += 0.01f) {
        const Vec3 point = along < 0 ? bend + (above - bend) * -along : bend + (below - bend) * along;
        const Vec3 seen = Camera::main()->worldToScreen(shownModel()->toWorldPoint(point));
        const Color pixel = shot.pixel(int(seen.x), int(seen.y));
        EXPECT_TRUE(pixel.r > 0.6f && pixel.r > 1.6f * pixel.g && pixel.b < 0.35f)
            << "at " << along << " of the flow from its bend the screen shows " << pixel.r << ", " << pixel.g << ", "
            << pixel.b;
    }
}

namespace {

/// The pixels of a square about a point of the volcano's model, enlarged beside it without a marker: half its width is
/// `reach` of the model's units.
List<Color> seenAbout(Driver& driver, Vec3 middle, float reach) {
    driver.launch("c000101001");
    driver.tap("마커 없이 보기");
    driver.wait(3);
    driver.pinch(6);
    driver.wait(1);
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    const Ref<Camera> camera = Camera::main();
    const Vec3 seen = camera->worldToScreen(shownModel()->toWorldPoint(middle));
    const float half =
        std::abs(camera->worldToScreen(shownModel()->toWorldPoint(middle + Vec3(reach, 0, 0))).x - seen.x);
    List<Color> pixels;
    if (half <= 8) {
        ADD_FAILURE() << "too small to judge";
        return pixels;
    }
    for (int y = int(seen.y - half); y <= int(seen.y + half); ++y) {
        for (int x = int(seen.x - half); x <= int(seen.x + half); ++x) pixels.add(shot.pixel(x, y));
    }
    return pixels;
}

}  // namespace

// The granite beside the volcano shows its large grains, black flecks of mica in the pale stone, where it stood as a
// plain white egg.
TEST(C000101001, TheGraniteShowsItsGrains) {
    Driver driver;
    int dark = 0, pale = 0;
    for (const Color& pixel : seenAbout(driver, Vec3(-0.5f, 0.12f, -0.8f), 0.05f)) {
        dark += std::max({pixel.r, pixel.g, pixel.b}) < 0.3f;
        pale += std::min({pixel.r, pixel.g, pixel.b}) > 0.6f;
    }
    EXPECT_GT(pale, dark) << "the granite is pale";
    EXPECT_GE(dark, 4) << "black grains in the granite";
}

// The basalt beside the granite is dark stone pitted with the holes its gas left, where it stood as a plain dark egg.
TEST(C000101001, TheBasaltShowsItsGasHoles) {
    Driver driver;
    int stone = 0, holes = 0, pale = 0;
    for (const Color& pixel : seenAbout(driver, Vec3(-0.7f, 0.18f, -0.55f), 0.06f)) {
        const float bright = std::max({pixel.r, pixel.g, pixel.b});
        holes += bright < 0.1f;
        stone += bright >= 0.1f && bright < 0.45f;
        pale += bright > 0.6f;
    }
    EXPECT_GT(stone, 4 * pale) << "the basalt is dark";
    EXPECT_GE(holes, stone / 20) << "holes in the basalt";
    EXPECT_GT(stone, holes) << "dark stone about its holes";
}

// The catalogue's preview of what a volcano throws out draws its gas, ash, rocks and lava, where a flame stood for
// them.
TEST(C000101001, TheEjectaPreviewDrawsWhatTheVolcanoThrowsOut) {
    Driver driver;
    driver.launch("c000101001");
    const List<Shared<Texture>> previews = Assets::folder<Texture>("Sarvo/ContImage/c000101001");
    ASSERT_EQ(previews.size(), 3);
    for (const Shared<Texture>& preview : previews) EXPECT_THAT(preview->emoji, testing::Not(testing::HasSubstr("🔥")));
    EXPECT_FALSE(previews[1]->draw.empty()) << "drawn";
    const Bitmap pixels = previews[1]->pixels();
    int lava = 0, cloud = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const Color c = pixels.pixel(x, y);
            lava += c.r > 0.8f && c.g > 0.2f && c.g < 0.65f && c.b < 0.2f;
            cloud += std::abs(c.r - c.b) < 0.05f && c.r > 0.75f && c.r < 0.9f;
        }
    }
    const float all = float(pixels.width() * pixels.height());
    EXPECT_GT(lava / all, 0.01f) << "lava down the side";
    EXPECT_GT(cloud / all, 0.03f) << "a grey cloud of gas";
}

// The caption goes as a tag's pop-up opens, and does not stand half under its window on a small tablet.
TEST(C000101001, TheCaptionGoesAsATagsPopupOpens) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("c000101001");
    driver.tap("마커 없이 보기");
    driver.wait(3);
    for (const auto& [tag, popup] :
         {std::pair{"Tag0", "TextureHPopup"}, {"Tag1", "TextureSPopup"}, {"Tag2", "TexturePopup"}}) {
        driver.tap(tag);
        driver.until(String(popup) + "/Panel", 1);
        EXPECT_FALSE(driver.isVisible("Hint")) << "under " << popup;
        while (!driver.isVisible("Btn_Close")) driver.tap("Btn_Next");
        driver.tap("Btn_Close");
    }
    driver.tap("Btn_Reset");
    EXPECT_TRUE(driver.isVisible("Hint"));
}

// Enlarged without its marker, the volcano keeps its three tags whole on the screen: the crater's "화산 분출물" rose
// past the top edge, cut through its words, and on a wide phone "화산의 암석" ran past the left one.
TEST(C000101001, EnlargedWithoutItsMarkerTheVolcanoKeepsItsTagsOnTheScreen) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("c000101001");
        driver.tap("마커 없이 보기");
        driver.wait(3);
        driver.pinch(6);
        driver.wait(1);
        ASSERT_EQ(shownModel()->localScale().x, 1.5f);
        for (const char* tag : {"Tag0", "Tag1", "Tag2"}) {
            const std::optional<Rect> seen = Sight::screenArea(*driver.find(String(tag) + "/Text"));
            ASSERT_TRUE(seen) << tag;
            EXPECT_TRUE(seen->x >= 0 && seen->y >= 0 && seen->max().x <= width && seen->max().y <= height)
                << tag << " lies at " << seen->x << ", " << seen->y << " to " << seen->max().x << ", " << seen->max().y;
        }
    });
}

}  // namespace vq::app::c000101001
