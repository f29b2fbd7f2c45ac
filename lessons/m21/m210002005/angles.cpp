/*
 * Finds the place on a globe that a view direction points at, and shows its latitude or longitude
 * as lines and a label. Each frame `AngleDisplay::update` hides the display, casts a ray, lets the
 * derived class judge the hits in `examine` and, if a place was picked, calls its `showAngle`.
 * `LookPos` carries the place from `examine` to the drawing, and `center_pos` is the inner end of
 * the radii. The angles are measured about the world origin, through small functions that hold the
 * rounding and wrap-around rules.
 */
#include "lessons/m21/m210002005/angles.h"

#include <algorithm>
#include <cmath>

namespace vq::app::m210002005 {

namespace {

constexpr float degreesPerRadian = 180 / 3.1415927f;

// An unset reference gives an empty node here, so the optional parts of a display can be listed
// without a check at each call.
Ref<Node> parentOf(const Ref<LineRenderer>& line) { return line ? line->node().parent() : Ref<Node>(); }
Ref<Node> parentOf(const Ref<Text>& label) { return label ? label->node().parent() : Ref<Node>(); }
Ref<Node> nodeOf(const Ref<LineRenderer>& line) { return line ? Ref<Node>(&line->node()) : Ref<Node>(); }
Ref<Node> nodeOf(const Ref<Text>& label) { return label ? Ref<Node>(&label->node()) : Ref<Node>(); }

/// Degrees between a direction and its shadow on the horizontal, 0 to 90.
float elevationOf(Vec3 place) {
    const Vec3 flat(place.x, 0, place.z);
    // A place on the vertical axis has no shadow to measure against and counts as 90, and so does
    // the origin itself. The result has no sign: callers tell north from south by the place's y.
    if (place.length() < 1e-6f || flat.length() < 1e-6f) return 90;
    // Rounding can push the dot product of two unit vectors just past 1, where `acos` gives NaN;
    // the clamp prevents that.
    return std::acos(std::clamp(dot(place.normalized(), flat.normalized()), -1.0f, 1.0f)) * degreesPerRadian;
}

}  // namespace

void sortKeepingOrder(std::vector<Vec3>& points, float Vec3::* key, bool descending) {
    // `std::sort` may reorder equal elements, so each point carries its index as the tie-breaker.
    std::vector<std::pair<Vec3, int>> ranked;
    for (int each = 0; each < int(points.size()); ++each) ranked.emplace_back(points[each], each);
    std::sort(ranked.begin(), ranked.end(), [&](const auto& a, const auto& b) {
        const float ka = a.first.*key, kb = b.first.*key;
        if (ka != kb) return descending ? ka > kb : ka < kb;
        return a.second < b.second;
    });
    for (int each = 0; each < int(points.size()); ++each) points[each] = ranked[each].first;
}

void ViewPointer_m210002005::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec3 eye = camera->node().position(), ahead = camera->node().forward(), centre = node().position();
    // The point of the view ray nearest the centre; the `max` keeps it from falling behind the
    // eye.
    Vec3 met = eye + ahead * std::max(0.0f, dot(centre - eye, ahead));
    const float miss = (met - centre).length();
    // Steps back by half the chord to the near surface: with Radius 1 and a miss of 0.6, that is
    // 0.8. A view that passes beside the globe keeps the nearest point, so the pointer still
    // follows it.
    if (miss < Radius) met -= ahead * std::sqrt(Radius * Radius - miss * miss);
    if ((met - centre).length() > 1e-5f) node().lookAt(centre + (met - centre).normalized());
}

// With `initY` 90, y = radius gives 90 and y = -radius gives -90. The cast drops the fraction
// toward zero. `radius` must be positive, since it both bounds the clamp and divides.
int latitudeOf(float y, float radius, int initY, int offset) {
    const float c = std::clamp(y, -radius, radius);
    const int raw = int(float(initY) + std::acos(c / radius) * -180.0f / 3.1415927f);
    // The equator stays 0 whatever the offset: with offset 5, a raw 90 becomes 85 but a raw 0
    // stays 0.
    return raw != 0 ? raw - offset : 0;
}

// Picking

void AngleDisplay::onEnable() {
    if (ReticlePointer) reticle = ReticlePointer->getInChildren<Graphic>(Inactive::Include);
    ActiveEvent();
    modeOnNow();
    // Without a manager or its centre point, `center_pos` keeps the value it already has.
    if (MainManager_m210002005::Instance && MainManager_m210002005::Instance->CenterPoint) {
        center_pos = MainManager_m210002005::Instance->CenterPoint->position();
    }
}

void AngleDisplay::modeOnNow() {
    showReticle(false);
    setMode(true);
}

void AngleDisplay::modeOffNow() {
    Clear();
    setMode(false);
}

void AngleDisplay::showReticle(bool shown) {
    if (reticle) reticle->setEnabled(shown);
}

void AngleDisplay::showDisplay(bool shown) {
    for (Ref<Node> part : ownParts()) setActiveIfSet(part, shown);
    setActiveIfSet(parentOf(Line_1), shown);
    setActiveIfSet(parentOf(AngleLabel), shown);
    setActiveIfSet(Point, shown);
}

void AngleDisplay::Clear() {
    showDisplay(false);
    showReticle(true);
}

void AngleDisplay::update() {
    // Runs before the mode check, so timers that a derived class counts down here go on while the
    // mode is off.
    beforePicking();
    // Starts each frame from the hidden state, so both early returns below leave the display off
    // and the reticle on.
    Clear();
    if (!modeOn() || !Target) return;
    const Vec3 ahead = Target->forward(), from = Target->position();
    if (ahead.z > 0 && Physics::raycast(Ray(from, ahead))) return;
    // The pick ray starts two radii from the world origin along the view and runs back toward
    // `Target`, so it comes from outside a sphere of `Radius` about that origin.
    const Vec3 origin = ahead * (2 * Radius);
    bool picked = false;
    // `picked` passes through the hits in the order they are returned, so a later hit can overrule
    // an earlier one.
    for (const RayHit& hit : Physics::raycastAll(Ray(origin, (from - origin).normalized()))) examine(hit, picked);
    // The parts must be switched on before `showAngle`, which may hide some of them again.
    showDisplay(picked);
    showReticle(!picked);
    if (!picked) return;
    Point->setPosition(LookPos);
    Point->lookAt(from);
    const Vec3 w = (Vec3(LookPos.x, ZeroY, LookPos.z) - center_pos).normalized() * Radius;
    Line_1->points = {Vec3(w.x, ZeroY, w.z), center_pos};
    showAngle();
}

// Latitude

Nodes ShowLatitudeManager_m210002005::ownParts() const { return {nodeOf(Line), nodeOf(Line2), nodeOf(LatitudeLabel)}; }

void ShowLatitudeManager_m210002005::beforePicking() {
    const std::pair<Ref<Node>, float*> markers[] = {
        {Lat30, &show_time_30}, {Lat60, &show_time_60}, {Lat30_2, &show_time_30_2}, {Lat60_2, &show_time_60_2}};
    for (auto [marker, timer] : markers) {
        // Read before the subtraction, so a marker stays lit through the frame in which its time
        // runs out.
        const bool lit = *timer > 0;
        if (lit) *timer -= Time::delta();
        setActiveIfSet(marker, lit);
    }
}

void ShowLatitudeManager_m210002005::examine(const RayHit& hit, bool& picked) {
    // Compares names, not colliders: a hit on another node with the same name also picks, and the
    // last match sets the place.
    if (hit.node->name() != Collider->node().name()) return;
    LookPos = hit.point;
    picked = true;
}

void ShowLatitudeManager_m210002005::showAngle() {
    Line_2->points = {LookPos, center_pos};
    AngleUI->setPosition(LookPos);

    Line->points.clear();
    // Once the node faces the place's meridian, the arc can be built with x = 0 in the node's own
    // space. The shift on the next line uses the new forward, so it has to come second.
    Line->node().lookAt(Vec3(LookPos.x, 0, LookPos.z));
    Line->node().setLocalPosition(Line->node().forward() * -0.1f);
    const float phi = elevationOf(LookPos);
    const Vec3 flat(LookPos.x, 0, LookPos.z);
    Line2->points = {Vec3(), (flat.length() > 1e-6f ? flat.normalized() : Vec3()) * RealRadius};

    // From the place down (or up) to the equator, a tenth of a radian a step, ending at the equator's height.
    positions.clear();
    float a = phi * 0.017453292f;
    // `delta` must be negative, as a southern arc ends when `a` drops below 0. For 30° north with
    // Radius 1 and ZeroY 0.18, the heights are about 0.50, 0.41, 0.32 and 0.22; the next, 0.12, is
    // raised to 0.18 and ends the arc.
    for (bool goOn = true; goOn;) {
        const float angle = a < 0 ? 0 : a;
        goOn = a >= 0;
        float y = Radius * std::sin(angle);
        if (!(LookPos.y > 0)) y = -y;
        const float z = Radius * std::cos(angle);
        if (LookPos.y >= 0 && y <= ZeroY) {
            y = ZeroY;
            goOn = false;
        }
        positions.add(Vec3(0, y, z));
        // A southern arc stops at height 0, so a last point joins it to the equator plane. A place
        // between 0 and `ZeroY` gets the same point twice.
        if (LookPos.y < ZeroY && !goOn) positions.add(Vec3(0, ZeroY, z));
        a = angle + delta;
    }
    Line->points = positions;

    const int lat = latitudeOf(LookPos.y, Radius, InitY, Offset);
    const float pre = pre_latitude;
    const std::pair<int, float*> thresholds[] = {
        {30, &show_time_30}, {60, &show_time_60}, {-30, &show_time_30_2}, {-60, &show_time_60_2}};
    for (auto [threshold, timer] : thresholds) {
        const float t = float(threshold);
        // A marker lights for 3 seconds when the latitude reaches or crosses its threshold either
        // way: from 28 to 33 lights 30. Time still left above half a second blocks a restart.
        if (((lat >= t && pre <= t) || (lat <= t && pre >= t)) && *timer < 0.5f) *timer = 3;
    }
    // Stored after the loop, which needs the previous value. It also outlasts frames without a
    // pick, so a jump is measured from the last picked place.
    pre_latitude = float(lat);

    const String text = formatText("{0}°{1}", std::abs(lat), lat < 0 ? "S" : "N");
    LatitudeLabel->setText(text);
    AngleLabel->setText(text);
}

// Longitude

Nodes ShowLongtitudeManager_m210002005::ownParts() const {
    return {nodeOf(Line1), parentOf(Line2), nodeOf(LongtitudeLabel)};
}

void ShowLongtitudeManager_m210002005::examine(const RayHit& hit, bool& picked) {
    if (hit.collider == Collider) {
        LookPos = hit.point;
        picked = true;
        return;
    }
    for (Ref<Node> except : ExceptColliders) {
        // Cancels a globe hit that came earlier in the list; a globe hit that comes later picks
        // again.
        if (except && except->name() == hit.node->name()) picked = false;
    }
}

std::pair<int, const char*> ShowLongtitudeManager_m210002005::longitudeOf(float theta, int initX) {
    // `fmod` keeps the sign of its input, so the value can fall below -180. With initX 60, theta
    // 119 gives -1, so 1 E, while theta -61 gives -181, which wraps to 179 W.
    const int l = int(std::fmod(theta + float(initX), 360.0f) - 180.0f);
    if (l >= 0) return {l, "W"};
    if (-l >= 181) return {l + 360, "W"};
    return {-l, "E"};
}

List<Vec3> ShowLongtitudeManager_m210002005::parallelArc(Vec3 place, float m) {
    const float phi = elevationOf(place);
    const float r = place.length() * std::cos(phi / degreesPerRadian);
    std::vector<Vec3> a, s, z;
    for (int k = 0; k <= 360; ++k) {
        const float alpha = (phi + float(k)) / degreesPerRadian;
        const Vec3 p(r * std::sin(alpha), place.y, r * std::cos(alpha));
        // Model longitude of the sample, from -180 up to 180, by the same formula that gives `m`
        // in `showAngle`; the two must stay alike.
        const float g = std::fmod(std::atan2(p.x, p.z) * degreesPerRadian + 270, 360.0f) - 180;
        // The reference meridian lies at -150, so past 30 the shorter way runs through 180: for m
        // = 90 it covers 120 degrees instead of 240.
        if (m > 30) {
            if (g >= -150 && g < m) continue;
            if (g >= -180 && g <= -150)
                z.push_back(p);
            else if (g <= 150) {
                a.push_back(p);
                s.push_back(p);
            } else
                s.push_back(p);
        } else if (m < -150) {
            if (m < g && g < -150) s.push_back(p);
        } else if (g > -150 && g <= m) {
            // Along the circle x is smallest at model longitude 0, so an arc that crosses it is
            // split there. `a` then runs from `m` to 0 with x falling and `s` from 0 to -150 with
            // x rising, which makes sorting by x follow the curve.
            if (m < 0 || g < 0)
                s.push_back(p);
            else if (p.z >= 0)
                a.push_back(p);
        }
    }
    sortKeepingOrder(a, &Vec3::x, true);
    sortKeepingOrder(s, &Vec3::x, false);
    sortKeepingOrder(z, &Vec3::z, true);
    a.insert(a.end(), s.begin(), s.end());
    a.insert(a.end(), z.begin(), z.end());
    return List<Vec3>(std::move(a));
}

void ShowLongtitudeManager_m210002005::showAngle() {
    setActiveIfSet(nodeOf(Line), false);
    parentOf(Line2)->lookAt(Vec3(LookPos.x, 0, LookPos.z));
    const float theta = std::atan2(LookPos.x, LookPos.z) * degreesPerRadian;
    const float m = std::fmod(theta + 270, 360.0f) - 180;
    // Within half a degree of the reference meridian there is no arc worth drawing. Hiding the
    // line lasts for this frame, as `showDisplay` turns it on again at the next pick.
    if (m >= -150.5f && m < -149.5f) {
        Line1->node().hide();
    } else {
        Line1->points = parallelArc(LookPos, m);
    }
    AngleUI->setPosition(LookPos);
    const auto [degrees, letter] = longitudeOf(theta, InitX);
    const String text = formatText("{0}°{1}", degrees, letter);
    LongtitudeLabel->setText(text);
    AngleLabel->setText(text);
}

}  // namespace vq::app::m210002005
