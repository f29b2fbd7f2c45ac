/*
 * Plays two one-second animations in a driven scene and reads the node's scale and the track's
 * current name to tell which one runs and how far it is.
 */
#include "engine/motion/skeleton_animation.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/search.h"
#include "tools/drive/driver.h"

namespace vq {
namespace {

TEST(SkeletonAnimation, PlaysByNameHoldsOrLoopsAndTakesTheQueueAfterItsDelay) {
    // Recording starts first, so that the error about the unknown name can be counted at the end.
    Log::record();
    Driver driver;
    driver.scene(R"(
- Figure:
    SkeletonAnimation: {}
    Animator:
      Rest: {}
      Wave: {length: 1, keys: {scale.x: [1, 2]}}
      Nod: {length: 1, keys: {scale.y: [1, 3]}})");
    const Ref<SkeletonAnimation> figure = findComponent<SkeletonAnimation>();
    const Ref<Node> node = findNode("Figure");
    figure->setAnimation(0, "Wave", false);
    driver.wait(1.5f);
    EXPECT_NEAR(node->localScale().x, 2, 0.05f) << "an animation that does not loop holds its last pose";
    EXPECT_EQ(figure->current(), "Wave");

    figure->setAnimation(0, "Wave", true);
    // This is a quarter second into the second round; a held pose would still read 2.
    driver.wait(1.25f);
    EXPECT_LT(node->localScale().x, 1.6f) << "a looped one starts again";

    figure->timeScale = 2;
    figure->setAnimation(0, "Wave", false);
    figure->addAnimation(0, "Nod", false, 0.9f);
    // At double speed this is 0.6 s of track time, short of the 0.9 s delay; the next wait brings
    // it to 1.2 s.
    driver.wait(0.3f);
    EXPECT_EQ(figure->current(), "Wave");
    driver.wait(0.3f);
    EXPECT_EQ(figure->current(), "Nod") << "0.9 s of the track at double speed is 0.45 s";

    figure->setAnimation(0, "Dance", false);
    EXPECT_EQ(Log::count("has no animation Dance"), 1);
    figure->clearTracks();
    EXPECT_EQ(figure->current(), "");
}

}  // namespace
}  // namespace vq
