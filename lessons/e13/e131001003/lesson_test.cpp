#include <gtest/gtest.h>

#include "frameworks/image_target/pictures_test.h"
#include "lessons/e13/e131001003/animals.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::e131001003 {

TEST(E131001003, ComparesTheFemaleAndTheMaleOfEachAnimal) {
    Driver driver;
    driver.launch("e131001003");
    driver.tap("watchingGenderButton");  // nothing to compare yet
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_1"));
    driver.marker("SC31_004_mark1");
    driver.until("LadyBug_MaleModel");
    EXPECT_TRUE(driver.isVisible("LadyBug_FemaleModel"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_3"));
    EXPECT_TRUE(showsPicture(driver, "observer_info", "Pic_9"));
    driver.wait(5);
    EXPECT_TRUE(driver.get<ClipPlayer>("LadyBug_FemaleModel")->isPlaying());

    driver.tap("watchingGenderButton");
    driver.until("LadyBug_Female");
    EXPECT_FALSE(driver.isVisible("LadyBug_FemaleModel"));
    EXPECT_TRUE(showsPicture(driver, "Female_Box", "Pic_23"));
    // Another page in this mode changes the pictures and keeps the mode.
    driver.marker("SC31_004_mark2");
    driver.until("Lion_Male");
    EXPECT_FALSE(driver.isVisible("LadyBug_Female"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_6"));

    driver.tap("watchingButton");
    driver.until("Lion_MaleModel");
    EXPECT_FALSE(driver.isVisible("Lion_Male"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_2"));
    EXPECT_TRUE(showsPicture(driver, "watchingButton", "Pic_39"));

    // The mandarin's hearts follow its third clip, and go when the page is lost.
    driver.marker("SC31_004_mark4");
    driver.until("Mandarin_MaleModel");
    driver.waitFor([&] { return driver.isVisible("Hearts_Male") || driver.isVisible("Hearts_Female"); },
                   "a third idle clip", 60);
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Hearts_Male"));
    EXPECT_FALSE(driver.isVisible("Hearts_Female"));
    EXPECT_TRUE(driver.get<ClipPlayer>("Mandarin_MaleModel")->isPlaying("Stay01"));
    EXPECT_EQ(driver.find("Root_4")->parent(), driver.find("CenterPos"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E131001003, SortsThePiecesIntoTheBoxes) {
    Driver driver;
    driver.launch("e131001003");
    driver.tap("마커 없이 보기");
    driver.until("LadyBug_MaleModel");
    driver.tap("nextMarkerButton");
    driver.until("Lion_MaleModel");
    driver.tap("classificationButton");
    driver.until("Piece_1");
    EXPECT_TRUE(showsPicture(driver, "Female_Box", "Pic_22"));
    EXPECT_FALSE(driver.isVisible("Lion_MaleModel"));
    EXPECT_FALSE(driver.isVisible("observer_info"));
    const Ref<Node> piece = driver.find("Piece_1");
    const Vec3 start = piece->localPosition();
    driver.drag("Piece_1", "Male_Box");
    EXPECT_GT(distance(piece->localPosition(), start), 150);
    driver.tap("Btn_BackToObserve");
    driver.until("Lion_MaleModel");
    driver.tap("classificationButton");
    driver.wait(0.1f);
    EXPECT_LT(distance(piece->localPosition(), start), 0.01f);
}

class E131001003OnATablet : public testing::Test {
protected:
    const ScreenSize screen{1024, 768};
};

/// On a 4:3 tablet the four pieces are whole on the screen, and each dragged by the finger into its box lands there.
TEST_F(E131001003OnATablet, ThePiecesFitTheScreenAndLandInTheBoxes) {
    Driver driver;
    driver.launch("e131001003");
    driver.tap("classificationButton");
    driver.until("Piece_4");
    const Rect screen = Rect::between(Vec2(0, 0), Screen::size());
    const auto area = [&](const char* name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
    // The lions at the left reach the screen's edge as at 16:9, where the boxes that take their touches stand a little
    // past it.
    for (const char* piece : {"Piece_1", "Piece_2", "Piece_3", "Piece_4"}) {
        const Rect span = area(piece);
        const float seen = std::min(span.max().x, screen.max().x) - std::max(span.x, screen.x);
        EXPECT_GT(seen, 0.85f * span.width) << piece << " is cut at the side";
        EXPECT_TRUE(span.y > 0 && span.max().y < screen.max().y) << piece;
    }
    for (const auto& [piece, box] : {std::pair{"Piece_1", "Male_Box"},
                                     {"Piece_2", "Female_Box"},
                                     {"Piece_3", "Female_Box"},
                                     {"Piece_4", "Male_Box"}}) {
        driver.drag(piece, box);
        const Vec3 at = Camera::main()->worldToScreen(driver.find(piece)->position());
        EXPECT_TRUE(area(box).contains(Vec2(at.x, at.y))) << piece << " missed the " << box;
    }
}

}  // namespace vq::app::e131001003
