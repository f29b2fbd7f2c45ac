#include <gtest/gtest.h>

#include "lessons/e14/e141002004/contour.h"
#include "tools/drive/driver.h"

namespace vq::app::e141002004 {

TEST(E141002004, StacksTheLayersInOrderIntoTheBox) {
    Driver driver;
    driver.launch("e141002004");
    driver.until("progressView");
    driver.marker("SO41_004_mark1");
    driver.until("Real_0");
    EXPECT_FALSE(driver.isVisible("progressView"));
    EXPECT_FALSE(driver.isVisible("markerlessButton"));

    driver.tap("contourButton");
    driver.until("Contour_0");
    EXPECT_FALSE(driver.isVisible("Real_0"));
    EXPECT_TRUE(driver.isVisible("Heights_0"));
    EXPECT_EQ(driver.get<Renderer>("Contour_0/mount1")->material()->color(),
              Assets::find<Material>("Mat_Contour")->color());

    driver.tap("quizButton");
    driver.until("PuzzleBox");
    EXPECT_FALSE(driver.isVisible("Heights_0"));
    EXPECT_TRUE(driver.get<RawImage>("info2Img")->texture == Assets::find<Texture>("Info2_Task"));
    const auto mountain = driver.get<MountCtrl_e141002004>("Viewport_0");
    const Ref<Node> top = driver.find("Contour_0/mount1");
    const Vec3 scattered = top->localPosition();
    driver.drag("mount1", "PuzzleBox");  // out of turn: back to its place
    EXPECT_LT(distance(top->localPosition(), scattered), 0.01f);
    driver.stroke("mount1", {Vec2(-40, 40)});  // let go beside the box: it stays
    EXPECT_GT(distance(top->localPosition(), scattered), 0.1f);

    for (const char* piece : {"mount4", "mount3", "mount2"}) driver.drag(piece, "PuzzleBox");
    EXPECT_EQ(mountain->clearPuzzleNum, 0);
    EXPECT_LT(distance(driver.find("Contour_0/mount4")->localPosition(), mountain->mPieceDefaultPos[3]), 0.01f);
    driver.drag("mount1", "PuzzleBox");
    EXPECT_TRUE(mountain->isQuizClearMode);
    EXPECT_FALSE(driver.isVisible("PuzzleBox"));
    EXPECT_TRUE(driver.isVisible("Heights_0"));
    EXPECT_TRUE(driver.get<RawImage>("info2Img")->texture == Assets::find<Texture>("Info2_Solved"));
    driver.tap("quizButton");  // only after contour mode again
    EXPECT_FALSE(driver.isVisible("PuzzleBox"));

    // The same page again keeps the mode; a loss sends the mountain before the camera.
    driver.marker("-");
    driver.wait(3);
    EXPECT_EQ(driver.find("Pivot_0")->parent(), driver.find("CenterPos"));
    driver.marker("SO41_004_mark1");
    driver.wait(3);
    EXPECT_LT(driver.find("Viewport_0")->position().length(), 1);
    EXPECT_TRUE(driver.isVisible("Contour_0"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E141002004, StepsThroughTheMountainsWithoutPages) {
    Driver driver;
    driver.launch("e141002004");
    driver.tap("마커 없이 보기");
    driver.until("Real_0");
    driver.wait(0.2f);
    EXPECT_LT(distance(driver.find("Viewport_0")->position(), driver.find("CenterPos")->position()), 1);
    driver.tap("nextMarkerButton");
    driver.until("Real_1");
    EXPECT_FALSE(driver.isVisible("Real_0"));
    EXPECT_TRUE(driver.get<Image>("hintImage")->sprite() == Assets::find<Texture>("Section_1"));
    driver.tap("quizButton");
    EXPECT_FALSE(driver.isVisible("nextMarkerButton"));
    driver.tap("hintButton");
    EXPECT_TRUE(driver.isVisible("hintObj"));
}

}  // namespace vq::app::e141002004
