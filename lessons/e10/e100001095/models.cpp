/*
 * Turns the sun to a time of day, slides the measuring tools and keeps a sign on the shadow's tip.
 * The sign follows the light from the stick's top down to the board, then projects that point
 * through the camera onto the canvas.
 */
#include "lessons/e10/e100001095/models.h"

#include "lessons/e10/e100001095/ui_canvas.h"

namespace vq::app::e100001095 {

namespace {

// The sun's local Euler angles. Its altitude is 180 degrees less the first.
constexpr Vec3 SUN_Y_9_30(145, 270, 0);
constexpr Vec3 SUN_Y_10_30(135.8f, 270, 0);
constexpr Vec3 SUN_Y_11_30(129.84f, 270, 0);
// The highest sun of the seven: 180 - 128 gives 52 degrees, the quiz's reading for 12:30.
constexpr Vec3 SUN_Y_12_30(128, 270, 0);
constexpr Vec3 SUN_Y_13_30(130.7f, 270, 0);
constexpr Vec3 SUN_Y_14_30(137.8f, 270, 0);
constexpr Vec3 SUN_Y_15_30(146.7f, 270, 0);

}  // namespace

void ShadowTipSign::lateUpdate() {
    const Ref<Camera> eye = Camera::main();
    const Vec3 top = stickTop->position();
    const Vec3 light = sun->forward();
    // Light that is level or rising never meets the board, and a y of zero would divide by zero
    // below.
    if (!eye || light.y >= 0) return;
    const Vec3 tip = top + light * ((board->position().y - top.y) / light.y);
    if (eye->worldToViewport(tip).z <= 0) return;
    const Vec3 seen = eye->worldToScreen(tip);
    const Ref<Canvas> canvas = Canvas::of(node());
    UiRect& sign = UiRect::of(*point);
    const std::optional<Vec3> under =
        sign.screenToWorld(Vec2(seen.x, seen.y), canvas ? canvas->eventCamera() : Ref<Camera>());
    if (!under) return;
    const std::array<Vec3, 4> corners = sign.worldCorners();  // from the bottom left, clockwise
    // Corners 0 and 3 are the lower ones, so their mean is the spot that has to land on the tip.
    node().setPosition(node().position() + *under - (corners[0] + corners[3]) * 0.5f);
}

bool SlidingTool::settleAt(float z) const {
    // Passing z counts as arriving, so a fast drag that jumps over the stop is drawn back to it.
    if (node->localPosition().z < z) return false;
    putAt(z);
    setFree(false);
    return true;
}

void Models::ResetAnglePos() {
    // Both starts lie below the lowest stops of the quiz, -0.2685 and -0.0079; otherwise settleAt
    // would succeed at once.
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
