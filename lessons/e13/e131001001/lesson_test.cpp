#include <gtest/gtest.h>

#include "frameworks/image_target/pictures_test.h"
#include "lessons/e13/e131001001/dinosaurs.h"
#include "tools/drive/driver.h"

namespace vq::app::e131001001 {

TEST(E131001001, ObservesADinosaurTurnsItAndFollowsItsPage) {
    Driver driver;
    driver.launch("e131001001");
    driver.until("progressView");
    driver.marker("SC31_001_mark2");
    driver.until("Dino_2");
    EXPECT_FALSE(driver.isVisible("progressView"));
    EXPECT_FALSE(driver.isVisible("markerlessButton"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_31"));
    EXPECT_TRUE(showsPicture(driver, "observer_info", "Pic_23"));

    driver.tap("observer_infoDetailButton");
    EXPECT_TRUE(driver.isVisible("observer_infoDetail"));
    EXPECT_TRUE(showsPicture(driver, "observer_infoDetail", "Pic_24"));
    driver.tap("observer_infoDetailButton");
    EXPECT_FALSE(driver.isVisible("observer_infoDetail"));
    EXPECT_TRUE(showsPicture(driver, "observer_infoDetailButton", "Pic_43"));
    driver.tap("observer_titleButton");
    EXPECT_FALSE(driver.isVisible("observer_title"));

    const Ref<Node> root = driver.find("Root_2");
    const Quat before = root->localRotation();
    driver.stroke("Dino_2", {Vec2(150, 0)});
    EXPECT_GT(angleBetween(before, root->localRotation()), 3);
    driver.pinch(1.8f);
    EXPECT_GT(root->localScale().x, 100);
    EXPECT_LE(root->localScale().x, 253);

    // A lost page sends the dinosaur before the camera, in its own pose.
    driver.marker("-");
    driver.wait(3);
    EXPECT_EQ(root->parent(), driver.find("CenterPos"));
    EXPECT_NEAR(root->localScale().x, 120, 0.01f);
    EXPECT_TRUE(driver.isVisible("Dino_2"));
    // Seen again, it lands on the page, and another page takes over.
    driver.marker("SC31_001_mark2");
    driver.wait(0.5f);
    EXPECT_FALSE(root->parent());
    EXPECT_LT(root->position().length(), 0.01f);
    driver.marker("SC31_001_mark5");
    driver.until("Dino_5");
    EXPECT_FALSE(driver.isVisible("Dino_2"));
    EXPECT_TRUE(showsPicture(driver, "observer_info", "Pic_9"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E131001001, StepsThroughTheDinosaursWithoutPages) {
    Driver driver;
    driver.launch("e131001001");
    driver.tap("마커 없이 보기");
    driver.until("Dino_1");
    driver.wait(0.2f);
    EXPECT_LT(distance(driver.find("Root_1")->position(), driver.find("CenterPos")->position() + Vec3(0, -5, 0)), 30);
    EXPECT_TRUE(driver.isVisible("nextMarkerButton"));
    driver.tap("prevMarkerButton");  // stays at the first
    EXPECT_TRUE(driver.isVisible("Dino_1"));
    for (int step = 0; step < 8; ++step) driver.tap("nextMarkerButton");  // and at the last
    driver.until("Dino_8");
    EXPECT_FALSE(driver.isVisible("Dino_7"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_26"));
    driver.tap("prevMarkerButton");
    driver.until("Dino_7");
    // A real page in view hides the stepping.
    driver.marker("SC31_001_mark3");
    driver.until("Dino_3");
    EXPECT_FALSE(driver.isVisible("nextMarkerButton"));
}

TEST(E131001001, SortsTheBoardAndStartsItAfreshEachTime) {
    Driver driver;
    driver.launch("e131001001");
    driver.marker("SC31_001_mark1");
    driver.until("Dino_1");
    driver.tap("분류하기");
    driver.until("Figure_4");
    EXPECT_FALSE(driver.isVisible("Dino_1"));
    EXPECT_FALSE(driver.isVisible("mode"));
    EXPECT_FALSE(driver.isVisible("observer_info"));
    EXPECT_FALSE(driver.isVisible("observer_infoDetailButton"));
    driver.marker("SC31_001_mark6");  // ignored on the board
    driver.wait(1);
    EXPECT_EQ(driver.get<PlayManager>("PlayManager")->pmIndex, 1);
    driver.wait(3);
    EXPECT_TRUE(driver.get<ClipPlayer>("Figure_3/Model")->isPlaying());

    const Ref<Node> trex = driver.find("Figure_2");
    const Vec3 start = trex->localPosition();
    driver.drag("Figure_2", "Figure_7");
    EXPECT_GT(distance(trex->localPosition(), start), 60);
    driver.tap("Btn_BackToObserve");
    driver.until("Dino_1");
    EXPECT_FALSE(driver.isVisible("Figure_2"));
    EXPECT_TRUE(showsPicture(driver, "observer_info", "Pic_21"));
    driver.tap("분류하기");
    driver.wait(0.1f);
    EXPECT_LT(distance(trex->localPosition(), start), 0.01f);
}

}  // namespace vq::app::e131001001
