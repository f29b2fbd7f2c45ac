#include "lessons/m23/m232001089/rollercoaster.h"

#include <gtest/gtest.h>

#include "frameworks/video_lobby/gaze_test.h"
#include "tools/drive/driver.h"

namespace vq::app::m232001089 {
namespace {

using Area = Logic::Area;
using AreaPreset = Logic::AreaPreset;

ContentStates state() { return Logic::Instance()->StateMachine()->CurrentState(); }

/// The start by touch in the chosen view, then straight on to the roller coaster, as the voyage's end does.
void startAtTheRollerCoaster(Driver& driver, bool isHMD) {
    driver.launch("m232001089");
    driver.until("Btn_Start", 30);
    driver.tap("Btn_Start");
    driver.tap(isHMD ? "Btn_Cardboard" : "Btn_Gyro");
    driver.untilScene("m232001089_01");
    DravikHotfix::Instance->LoadScene(3);
    driver.untilScene("m232001089_03");
}

TEST(M232001089RollerCoaster, EachOrderOfTheThreeHeightsRidesItsOwnCourseAndOthersKeepTheLastOne) {
    Driver driver;
    startAtTheRollerCoaster(driver, false);
    driver.waitFor([] { return state() == ContentStates::MAIN_01; }, "the title", 5);
    Logic& logic = *Logic::Instance();
    EXPECT_EQ(logic.KineticEnergy(Area::Start), 0);
    EXPECT_EQ(logic.KineticEnergy(Area::Final), 980);
    const auto course = [&] {
        for (const Ref<Node> each : logic.Course_Point->children()) {
            if (each->active()) return each->name();
        }
        return String();
    };
    const auto design = [&](int a, int b, int c) {
        logic.areaHeight.set(Area::A, a);
        logic.areaHeight.set(Area::B, b);
        logic.areaHeight.set(Area::C, c);
        logic.SetPresetFromAreaHeight();
    };
    const struct {
        int a, b, c;
        AreaPreset preset;
        const char* course;
    } orders[] = {
        {5, 10, 3, AreaPreset::Default, "Course_0_5-10-3"},  {5, 3, 10, AreaPreset::H_5_3_10, "Course_1_5-3-10"},
        {3, 10, 5, AreaPreset::H_3_10_5, "Course_2_3-10-5"}, {3, 5, 10, AreaPreset::H_3_5_10, "Course_3_3-5-10"},
        {10, 5, 3, AreaPreset::H_10_5_3, "Course_4_10-5-3"}, {10, 3, 5, AreaPreset::H_10_3_5, "Course_5_10-3-5"}};
    // The ride's rig sleeps until the first ride; its clips are there all the same.
    Animator& ride = *driver.get<Animator>("RollerCoaster/RollerCoaster/Root");
    for (const auto& order : orders) {
        design(order.a, order.b, order.c);
        EXPECT_EQ(logic.selectedAreaPreset, order.preset) << order.course;
        EXPECT_EQ(course(), order.course);
        EXPECT_GT(ride.clipLength(RollerCoasterAnimManager::Instance()->animationClipNames[int(order.preset)]), 10)
            << order.course;
    }
    // Heights of no course keep the last one, shown again.
    design(5, 5, 5);
    EXPECT_EQ(logic.selectedAreaPreset, AreaPreset::H_10_3_5);
    EXPECT_EQ(course(), "Course_5_10-3-5");
}

}  // namespace
}  // namespace vq::app::m232001089
