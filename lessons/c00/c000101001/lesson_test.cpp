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

// The rocks' slides show each rock drawn, the basalt dark and pitted by its gas holes, the granite pale with its large
// grains, where a plain black and a plain white disc stood for them.
TEST(C000101001, TheRocksSlidesDrawEachRock) {
    Driver driver;
    viewSingleModel(driver, "c000101001");
    driver.tap("Tag1");
    for (const char* page : {"Page_1", "Page_2"}) {
        const String picture = String("TextureSPopup/FullSlide/Window/Pages/") + page + "/Picture";
        driver.until(picture, 1);
        const Ref<Image> image = driver.get<Image>(picture);
        ASSERT_TRUE(image && image->sprite()) << page;
        EXPECT_TRUE(image->sprite()->emoji.empty()) << page << " shows " << image->sprite()->emoji;
        EXPECT_FALSE(image->sprite()->over.empty()) << page << " is drawn";
        if (driver.isVisible("Btn_Next")) driver.tap("Btn_Next");
    }
    driver.tap("Btn_Close");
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
