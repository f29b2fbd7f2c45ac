#include <gtest/gtest.h>

#include "frameworks/marker_kit/motion/tilt_rotator.h"
#include "frameworks/marker_kit/tally_test.h"

namespace vq::app::marker_kit {

TEST(KitMotion, TheLeanRuleLeansOnlyWhileTheViewerLooksDownAheadAndStopsAtItsAngle) {
    Driver driver;
    loadWithTally(driver, R"(
- Head: {}
- Rack: {}
- Sign: {active: false}
- Tilt: {TiltRotator: {rule: Lean, m_objCamera: Head, RotateTarget: Rack, Button: Sign, m_objTarget: ~, Block: ~,
                       RotateAngle: 0.3, Speed: 2}}
)");
    const Ref<Node> head = driver.find("Head");
    const Ref<Node> rack = driver.find("Rack");
    const auto lean = [&] { return rack->localRotation().z; };

    head->setLocalEuler({30, 0, 40});  // down at the table, rolled to the left
    driver.wait(0.3f);
    EXPECT_TRUE(driver.find("Sign")->active());
    const float early = lean();
    EXPECT_GT(early, 0.05f);
    driver.wait(4);
    // It closes on the normalised (0, 0, 0.3, 1), whose z is 0.3 / sqrt(1.09).
    EXPECT_NEAR(lean(), 0.2873f, 0.002f);
    const Quat past = Quat(0, 0, 0.4f, 1).normalized();
    rack->setLocalRotation(past);  // a lean beyond the angle is left alone
    driver.wait(0.3f);
    EXPECT_EQ(rack->localRotation(), past);

    // Looking aside or straight ahead freezes everything, the sign too.
    for (const Vec3 look : {Vec3(30, 90, 0), Vec3(5, 0, 0), Vec3(70, 0, 0)}) {
        head->setLocalEuler(look);
        driver.wait(0.2f);
        EXPECT_EQ(rack->localRotation(), past) << look.x << " " << look.y;
        EXPECT_TRUE(driver.find("Sign")->active());
    }

    head->setLocalEuler({30, 340, 5});  // a level head, a little to the right of ahead
    driver.step();
    EXPECT_EQ(rack->localRotation(), Quat::identity);
    EXPECT_FALSE(driver.find("Sign")->active());

    head->setLocalEuler({30, 0, 300});
    driver.wait(4);
    EXPECT_NEAR(lean(), -0.2873f, 0.002f);
    EXPECT_TRUE(driver.find("Sign")->active());
}

TEST(KitMotion, TheRulesTellTheSideOfTheRollWithTheirOwnDeadZones) {
    struct Case {
        float roll, rate;
        int side;
    };
    for (const Case each : {Case{5, 0, 0}, Case{12, 0, 1}, Case{20, -20, 1}, Case{180, -20, 1}, Case{181, 20, -1},
                            Case{347, 0, -1}, Case{352, 0, 0}}) {
        EXPECT_EQ(TiltRotator::turnRate(each.roll), each.rate) << each.roll;
        EXPECT_EQ(TiltRotator::leanSide(each.roll), each.side) << each.roll;
    }
}

}  // namespace vq::app::marker_kit
