/*
 * Runs a chain of four bones, one unit apart, in a driven scene, first with a goal that it can
 * reach and then with one beyond it.
 */
#include "engine/motion/ik_chain.h"

#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "tools/drive/driver.h"

namespace vq {

TEST(IkChain, TheEndReachesATargetWithinReachAndPointsAtOneBeyondIt) {
    Driver driver;
    driver.scene(R"(
- Line:
    IkChain: {bones: [Bone_0, Bone_1, Bone_2, Bone_3], target: Goal}
    children:
      - for i in 0..3:
          - Bone_$i: {y: $i}
- Goal: {position: [1.5, 1, 0]}
)");
    driver.step();
    const auto bone = [&](int index) { return driver.find(formatText("Bone_{0}", index))->position(); };
    EXPECT_NEAR(distance(bone(3), Vec3(1.5f, 1, 0)), 0, 0.01);
    EXPECT_EQ(bone(0), Vec3());
    for (int index = 1; index <= 3; ++index) EXPECT_NEAR(distance(bone(index - 1), bone(index)), 1, 1e-3);

    // The three lengths add up to 3, so the chain lies straight along x and ends 7 short of the
    // goal.
    driver.find("Goal")->setPosition({10, 0, 0});
    driver.step();
    EXPECT_NEAR(distance(bone(3), Vec3(3, 0, 0)), 0, 1e-3);
}

}  // namespace vq
