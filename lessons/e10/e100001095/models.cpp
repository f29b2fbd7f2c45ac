#include "lessons/e10/e100001095/models.h"

#include "lessons/e10/e100001095/ui_canvas.h"

namespace vq::app::e100001095 {

namespace {

// The sun's local Euler angles. Its altitude is 180 degrees less the first.
constexpr Vec3 SUN_Y_9_30(145, 270, 0);
constexpr Vec3 SUN_Y_10_30(135.8f, 270, 0);
constexpr Vec3 SUN_Y_11_30(129.84f, 270, 0);
constexpr Vec3 SUN_Y_12_30(128, 270, 0);
constexpr Vec3 SUN_Y_13_30(130.7f, 270, 0);
constexpr Vec3 SUN_Y_14_30(137.8f, 270, 0);
constexpr Vec3 SUN_Y_15_30(146.7f, 270, 0);

}  // namespace

bool SlidingTool::settleAt(float z) const {
    if (node->localPosition().z < z) return false;
    putAt(z);
    setFree(false);
    return true;
}

void Models::ResetAnglePos() {
    protractor().putAt(-0.861f);
    threadEnd().putAt(-0.01188f);
    ui().clearReadings();
}

void Models::SetShadow(SUN_TIME_IDX idx) {
    const List<Vec3> sunAngles = {SUN_Y_9_30,  SUN_Y_10_30, SUN_Y_11_30, SUN_Y_12_30,
                                  SUN_Y_13_30, SUN_Y_14_30, SUN_Y_15_30};
    const int time = static_cast<int>(idx);
    currentSunTimeIdx = idx;
    ui().highlightTime(time);
    if (sunAngles.hasIndex(time)) Obj_SunLight->setLocalEuler(sunAngles[time]);
}

}  // namespace vq::app::e100001095
