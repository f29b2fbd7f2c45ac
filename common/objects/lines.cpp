#include "common/objects/lines.h"

namespace vq::app {

namespace {

void stretchLine(LineRenderer& line, Vec3 from, Vec3 to) {
    line.worldSpace = true;
    line.points = {from, to};
}

}  // namespace

void LineController::update() {
    stretchLine(*node().get<LineRenderer>(), node().child(0)->position(), node().child(1)->position());
}

void DrawLine::update() {
    if (gameObject1 && gameObject2) stretchLine(*line, gameObject1->position(), gameObject2->position());
}

void Laser_Sc::update() {
    const RayHit hit = Physics::raycast(Ray(node().position(), node().forward()));
    stretchLine(*node().get<LineRenderer>(), node().position(), hit ? hit.point : node().forward() * 5000);
}

}  // namespace vq::app
