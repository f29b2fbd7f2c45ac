/*
 * Sets the end points of line renderers in world space, each frame for the simple lines and on
 * request for the cable.
 */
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

void CableLine::Rebuild() {
    if (!from || !to || !line) return;
    const Vec3 a = from->position(), b = to->position();
    const float length = distance(a, b);
    const float sway = wind ? windSway * std::sin(Time::now() * 2.3f) : 0;
    line->worldSpace = true;
    line->points.clear();
    // At least two segments, so that a point lies between the ends to show the sag.
    const int count = std::max(2, segments);
    for (int index = 0; index <= count; ++index) {
        const float t = float(index) / float(count);
        // A parabola that is 0 at both ends, 0.75 at a quarter and 1 in the middle. A cable of
        // length 10 with sag 0.15 hangs 1.5 down there.
        const float droop = 4 * t * (1 - t);
        line->points.add(lerp(a, b, t) + Vec3(sway * droop, -sag * length * droop, 0));
    }
}

}  // namespace vq::app
