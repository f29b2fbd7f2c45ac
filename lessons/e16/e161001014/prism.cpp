/*
 * Runs a prism experiment: FlowManager reacts to the marker and the buttons, and PrismSpinner
 * redraws the light path each frame. The spinner turns the prism, places its three corners sorted
 * from left to right, then follows the beam from face to face by crossing lines in the stage's
 * plane. FlowManager passes the choice to show the path through showWay, while lighton governs the
 * wall spot. Angles are in degrees except inside the trigonometry, and a Vec2's y holds a node's
 * local z.
 */
#include "lessons/e16/e161001014/prism.h"

#include <algorithm>
#include <utility>

namespace vq::app::e161001014 {

namespace {
// 180 / π: multiplying turns radians into degrees, dividing goes back.
constexpr float toDegrees = 57.29578f;

/// The way a strip points when its local yaw is `yaw`, in the stage's plane.
Vec2 heading(float yaw) {
    // A positive yaw turns from +x towards -z, hence the minus: a yaw of 90 gives (0, -1).
    const float radians = -yaw / toDegrees;
    return {std::cos(radians), std::sin(radians)};
}

Vec2 planar(const Node& node) { return {node.localPosition().x, node.localPosition().z}; }
void place(Node& node, Vec2 point) { node.setLocalPosition({point.x, 0, point.y}); }
// True when the leftmost corner lies just above z = 0, a narrow band that traceLight treats
// separately.
bool nearFace(Vec2 leftmost) { return 0 < leftmost.y && leftmost.y < 0.03f; }
}  // namespace

// ---- the flow

void FlowManager::wake() {
    ArCamZoomRotation::Instance()->imageTargetEvent.add({this, &FlowManager::TargetContentShow});
}

void FlowManager::onDestroy() {
    // Looked up and tested rather than taken from Instance(), as the camera may be gone by
    // teardown.
    if (const Ref<ArCamZoomRotation> camera = findComponent<ArCamZoomRotation>())
        camera->imageTargetEvent.remove({this, &FlowManager::TargetContentShow});
}

void FlowManager::start() {
    _eGameState = eGameState::Init;
    setBgNumber(0);
    bulbLightOn->show();
    bulbLightOff->hide();
    showLightObjects(false);
}

void FlowManager::TargetContentShow(Ref<ImageTarget> target) {
    foundTag = target;
    if (!target) return;  // the content was closed
    // A marker seen while the title still shows is remembered in foundTag but starts nothing.
    if (titlegroup->alpha() == 0) LetsStart();
}

void FlowManager::LetsStart() {
    _eGameState = eGameState::Start;
    for (const Ref<ImageTarget>& marker : MarkerTrackableBehaviour) {
        // For a marker outside the list the state stays at Start and no guide runs.
        if (marker != foundTag) continue;
        logInfo("mark show");
        run(guide());
    }
}

Routine FlowManager::guide() {
    _eGameState = eGameState::Play;
    _audioSource->play();
    _gideCanvaseGroup->setAlpha(1);
    _voidMessage->show();
    co_await seconds(0.2f);
    // The guide lasts 0.2 s plus 0.2 s per picture, so three pictures take about 0.8 s.
    for (const Shared<Texture>& picture : _gideSpriteList) {
        _gideImg->setSprite(picture);
        co_await seconds(0.2f);
    }
    _gideCanvaseGroup->setAlpha(0);
    _voidMessage->hide();
}

void FlowManager::showLightObjects(bool shown) {
    for (const Ref<Node>& part : _lightObjList) part->setActive(shown);
}

void FlowManager::LightLineShow() {
    // A toggle that reads the first light object rather than _showLight. With the bulb off the
    // result is false, which also forgets an earlier choice to show the path.
    _showLight = bulbLightOn->active() && !_lightObjList.empty() && !_lightObjList[0]->active();
    showLightObjects(_showLight);
    prism->showWay = _showLight;
}

void FlowManager::BulbSwitchOn() {
    bulbLightOn->show();
    bulbLightOff->hide();
    // _showLight survives BulbSwitchOff, so a path that was on comes back with the bulb.
    if (_showLight) showLightObjects(true);
}

void FlowManager::BulbSwitchOff() {
    bulbLightOn->hide();
    bulbLightOff->show();
    showLightObjects(false);
}

void FlowManager::setBgNumber(int number) {
    // Any number out of range wraps to the nearest end of the cycle: 3 becomes 0, and -5 becomes
    // 2.
    if (number < 0) number = 2;
    if (number > 2) number = 0;
    spaceBall->node().setActive(number == 1 || number == 2);
    if (number == 2) spaceBall->material()->setColor(Color::white);
    if (number == 1) spaceBall->material()->setColor(Color::black);
    _bg = number;
}

// ---- the prism

void PrismSpinner::start() {
    showWay = false;
    lighton = true;
    degree = 0;
    vertex1 = vertex2 = vertex3 = {};
}

void PrismSpinner::lightSwitch(bool on) {
    lighton = on;
    shadowOnWall->setActive(on);
}

Vec2 PrismSpinner::findCross(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const float d = (p1.x - p2.x) * (p3.y - p4.y) - (p1.y - p2.y) * (p3.x - p4.x);
    // Only exactly parallel lines are caught here; nearly parallel ones give a very distant point.
    if (d == 0) return NULL_VECTOR2;
    const float b = p1.x * p2.y - p1.y * p2.x, c = p3.x * p4.y - p3.y * p4.x;
    return {(b * (p3.x - p4.x) - (p1.x - p2.x) * c) / d, (b * (p3.y - p4.y) - (p1.y - p2.y) * c) / d};
}

float PrismSpinner::angleOfThreePoints(Vec2 p1, Vec2 p2, Vec2 p3) {
    const Vec2 u = p1 - p2, w = p3 - p2;
    // atan2 of the cross and dot products gives a signed result from -π to π, without needing unit
    // vectors.
    return std::atan2(w.x * u.y - w.y * u.x, u.x * w.x + u.y * w.y);
}

void PrismSpinner::modifyMesh(Vec2, Vec2) {
    const Ref<MeshRenderer> strip = lightIn ? lightIn->getInChildren<MeshRenderer>() : Ref<MeshRenderer>();
    if (!strip || !strip->sharedMesh()) return;
    const List<Vec3>& vertices = strip->sharedMesh()->vertices;
    for (int i = 0; i < vertices.size(); ++i) logInfo("]][[ {0} || {1}", i, vertices[i]);
}

void PrismSpinner::update() {
    // The order matters: the corners depend on the new degree, and the light on the new corners.
    turn();
    Vec2 corner[3];
    placeCorners(corner);
    traceLight(corner);
}

void PrismSpinner::turn() {
    // Dragging left gives a negative axis value, so degree grows.
    if (Input::mouseHeld(0)) degree -= Input::axis("Mouse X") * speed * Time::delta();
    if (degree > 360) degree -= 360;
    if (degree < 0) degree += 360;
}

void PrismSpinner::placeCorners(Vec2 (&sorted)[3]) {
    Vec2* corners[] = {&vertex1, &vertex2, &vertex3};
    const float offsets[] = {0, float(angle1), float(angle2)};
    for (int i = 0; i < 3; ++i) {
        // At rest the corners stand at 29.5, 149.5 and 269.5 degrees. The negated sine below makes
        // them turn the same way as the node's yaw.
        const float theta = (degree + offsets[i] + ANGLE_COR) / toDegrees;
        *corners[i] = {VERTEX_DISTANCE * std::cos(theta), -VERTEX_DISTANCE * std::sin(theta)};
    }
    spinTarget->setLocalEuler({0, degree, 0});
    place(*v1, vertex1);
    place(*v2, vertex2);
    place(*v3, vertex3);
    sorted[0] = vertex1, sorted[1] = vertex2, sorted[2] = vertex3;
    for (int i = 1; i < 3; ++i)  // ties keep the corners' order
        for (int j = i; j > 0 && sorted[j].x < sorted[j - 1].x; --j) std::swap(sorted[j], sorted[j - 1]);
}

void PrismSpinner::traceLight(const Vec2 (&corner)[3]) {
    const Vec2 L0 = corner[0], L1 = corner[1], L2 = corner[2];

    // in at the left, along the x axis
    const Vec2 A = planar(*lightIn), back = A - Vec2(2, 0);
    // The beam runs along x, so a second point two units back defines its line. Both hits coincide
    // when that line passes through L0, and the beam then counts as missing the prism.
    const Vec2 hit1 = findCross(L0, L1, A, back), hit2 = findCross(L0, L2, A, back);
    const bool through = hit1 != hit2;
    if (!through) logInfo("hit1과 hit2가 같음");
    innerLight1->setActive(through && showWay);
    innerLight2->setActive(through && showWay);
    lightOut->setActive(through && showWay);
    shadowOnWall->setActive(through && lighton);
    const Vec2 P = nearFace(L0) && hit1.x < hit2.x ? hit2 : hit1;
    place(*v4, P);
    lightIn->setLocalScale({0.75f * P.x + 0.62f, 1, 1});
    if (P == NULL_VECTOR2) {
        logInfo("교차점 없음");
        return;
    }

    // bent at the entry, across to a far face
    float J = angleOfThreePoints(L0, P, A) * toDegrees;
    // The angle to the face's normal, scaled by refractive: with 0.3, J = 60 gives 9 degrees and J
    // = -60 gives -9.
    const float K = refractive * (J >= 0 ? 90 - J : -90 - J);
    const Vec2 C1 = P + heading(K);
    const Vec2 X1 = findCross(L1, L2, P, C1), X2 = findCross(L0, L2, P, C1);
    place(*innerLight1, P);
    innerLight1->setLocalEuler({0, K, 0});
    // Takes the nearer of the two far faces that lies beyond the entry. A parallel face yields
    // NULL_VECTOR2, whose huge x loses this comparison.
    Vec2 Q = P.x < X2.x && X2.x < X1.x ? X2 : X1;
    Q.x = std::min(Q.x, L2.x);
    place(*v5, Q);
    // The strip spans half a unit at scale 1, hence the doubling.
    innerLight1->setLocalScale({2 * distance(P, Q), 1, 1});

    // out, or reflected once inside and out at the third face
    const float Y = angleOfThreePoints(P, Q, L1) * toDegrees;
    // With a limit of 40, Y = 20 or -60 reflects, while Y = 60 or -20 lets the beam out.
    const bool reflects = (-90 <= Y && Y < -innerReflectAngle) || (0 <= Y && Y < innerReflectAngle);
    innerLight2->setActive(reflects);
    // Half of what is left to 180 degrees, with the sign of Y: 20 gives 80, and -60 gives -60.
    float a = ((Y < 0 ? -180 : 180) - Y) / 2;
    const Vec2 R = findCross(L0, L2, Q, Q + heading(a));
    Vec2 O = Q;
    if (reflects) {
        v6->show();
        place(*v6, R);
        innerLight2->setLocalScale({2 * distance(Q, R), 1, 1});
        place(*innerLight2, Q);
        innerLight2->setLocalEuler({0, a, 0});
        // J now describes the exit face, and the widths and ang below use it. Without a reflection
        // they use the entry's J.
        J = angleOfThreePoints(L0, R, Q) * toDegrees;
        a = 1.8f * J;
        O = R;
    } else {
        v6->hide();
        if (nearFace(L0) && a < 0) a += 90;
        a *= 0.8f;
    }
    place(*lightOut, O);
    const float m = 90 - std::abs(J);
    if (J < 0) {
        // A negative z scale mirrors the strip. For J = -30, m is 60 and the scale about -1.67.
        lightOut->setLocalScale({1, 1, -(m / 90 + 1)});
        shadowOnWall->setLocalScale({1, 1, -(m / 85 + 1)});
    } else {
        lightOut->setLocalScale({1, 1, m / 90 + 1});
        shadowOnWall->setLocalScale({1, 1, m / 90 + 1});
    }
    ang = J;
    check = shadowOnWall->localPosition().z;

    // the spot where the beam from the exit meets the wall
    const Vec3 spot = shadowOnWall->localPosition();
    // The wall is the line x = spot.x; the two points only have to differ in their second
    // coordinate.
    const Vec2 S = findCross(Q, Q + heading(refractive * a), {spot.x, spot.y}, {spot.x, spot.y + 1});
    shadowOnWall->setLocalPosition({spot.x, 0, S.y});
    // Replaces the earlier setting with the wall's extent. A beam parallel to the wall gives
    // NULL_VECTOR2, which falls outside it and hides the spot.
    shadowOnWall->setActive(lighton && -1 < S.y && S.y < 1.4f);
    check = S.y;
    lightOut->setLocalEuler({0, refractive * a, 0});
}

}  // namespace vq::app::e161001014
