#include "lessons/e15/e151001002/heat_colour.h"

namespace vq::app::e151001002 {

namespace {
constexpr float noSearch = 1e10f;
constexpr float castRadius = 0.18f;

float expDistance(Vec3 a, Vec3 b) { return std::exp(distance(a, b)); }
}  // namespace

void HeatColorChange::prepareBody() {
    arrowPosition = {0, 1.21f, 0};
    Ref<RigidBody> body = node().get<RigidBody>();
    if (!body) body = node().add<RigidBody>();
    body->isKinematic = true;
    body->useGravity = false;
}

void HeatColorChange::paintCold() {
    mesh->colors.clear();
    for (int i = 0; i < mesh->vertices.size(); ++i) mesh->colors.add(Color(1, 1, 1, 1));
    mesh->changed();
}

void HeatColorChange::Init() {
    prepareBody();
    mesh = node().get<MeshRenderer>()->mesh();
    paintCold();
}

void HeatColorChange::start() {
    Init();
    meshDist = noSearch;
    UpdateColor();
}

void HeatColorChange::onEnable() {
    if (!mesh) return;
    paintCold();
    heating = false;
}

void HeatColorChange::resetArrow() {
    if (sm && sm->ArrowObject) sm->ArrowObject->setLocalPosition(arrowPosition);
}

String HeatColorChange::oneDecimal(Vec3 point) {
    return formatText("({0:0.0}, {1:0.0}, {2:0.0})", point.x, point.y, point.z);
}

void HeatColorChange::getHitPoint(Ref<Collider> heater, float arrowLift, bool castUp) {
    heating = true;
    const Bounds box = heater->bounds();
    const Vec3 at = node().position(), low = box.min(), high = box.max();
    heatingPoint = {clamp(at.x, low.x, high.x), clamp(at.y, low.y, high.y), clamp(at.z, low.z, high.z)};
    if (sm && sm->ArrowObject) {
        const Vec3 arrow = sm->ArrowObject->position();
        sm->ArrowObject->setPosition({arrow.x, heatingPoint.y + arrowLift, arrow.z});
    }
    if (castUp) {
        const RayHit hit = Physics::sphereCast(Ray{heater->node().position(), Vec3::up}, castRadius);
        if (hit && hit.node->get<HeatColorChange>() && hit.point != Vec3()) heatingPoint = hit.point;
    }
    heatingLocalPoint = (heatingPoint - node().position()) / modelScale;
}

void HeatColorChange::searchNearest(Vec3 point) {
    meshIndex = 0;
    meshDist = noSearch;
    const Vec3 local = node().rotation().inverse() * point;
    for (int i = 0; i < mesh->vertices.size(); ++i) {
        const float d = expDistance(mesh->vertices[i], local);
        if (d < meshDist) {
            meshDist = d;
            meshIndex = i;
        }
    }
}

void HeatColorChange::FindNearMeshIndex() {
    searchNearest(heatingLocalPoint);
    if (heating) area = meshDist;
}

void HeatColorChange::step() {
    UpdateColor();
    if (heating) {
        area += spreadSpeed;
        return;
    }
    if (coolingStyle == coolingType::COOL_ALL && area > meshDist) area = meshDist;
    if (area > 0)
        area -= spreadSpeed;
    else
        area = 0;
}

void HeatColorChange::shade(int i, float d) {
    Color& colour = mesh->colors[i];
    const float a = colour.a;
    // Without a heated area every vertex cools; the area is never divided by when it is 0.
    const bool cools = area <= 0 || clamp01(a - (1 - d / area) * Time::delta()) > a;
    colour.a = clamp(a - (cools ? coolPower : heatPower), remainColorOfTexture, 1.0f);
}

void HeatColorChange::UpdateColor() {
    if (!mesh || !mesh->vertices.hasIndex(meshIndex)) return;
    const Vec3 centre = mesh->vertices[meshIndex];
    for (int i = 0; i < mesh->vertices.size(); ++i) shade(i, expDistance(centre, mesh->vertices[i]));
    mesh->changed();
}

void HeatColorChange::onTriggerEnter(Ref<Collider> other) {
    if (!isHot(other)) return;
    getHitPoint(other, 0.01f, true);
    FindNearMeshIndex();
}

void HeatColorChange::onTriggerStay(Ref<Collider> other) {
    if (!isHot(other)) return;
    const String before = oneDecimal(heatingLocalPoint);
    getHitPoint(other, 0.01f, true);
    if (oneDecimal(heatingLocalPoint) != before) FindNearMeshIndex();
}

void HeatColorChange::onTriggerExit(Ref<Collider> other) {
    if (isHot(other)) {
        heating = false;
        heatingPoint = heatingLocalPoint = Vec3();
    }
    resetArrow();
}

void HeatColorChangePen::Init() {
    HeatColorChange::Init();
    hitThis = false;
}

void HeatColorChangePen::FindNearMeshIndex() {
    searchNearest(heatingLocalPoint);
    if (!heating) return;
    hitDistance = 0;
    area = meshDist;
}

void HeatColorChangePen::FindNearMeshIndex(float baseDistance) {
    if (hitThis) return;
    const Vec3 towardsJoint = waypoint->position() - node().position();
    searchNearest(towardsJoint);
    logInfo("============================+++++++ {0}", baseDistance);
    const String line =
        formatText("{0}============================+++++++ {1}", oneDecimal(towardsJoint), baseDistance);
    logInfo(line);
    if (!heating) return;
    area = 0;
    hitDistance = baseDistance;
    logInfo("{0} :: {1}", line, meshDist);
}

void HeatColorChangePen::handOver() {
    FindNearMeshIndex();
    if (partner && !partner->hitThis) {
        partner->heating = true;
        partner->FindNearMeshIndex(expDistance(heatingPoint, waypoint->position()) - meshDist);
    }
}

void HeatColorChangePen::onTriggerEnter(Ref<Collider> other) {
    if (!isHot(other)) return;
    getHitPoint(other, 0.1f, false);
    handOver();
    hitThis = true;
}

void HeatColorChangePen::onTriggerStay(Ref<Collider> other) {
    if (!isHot(other)) return;
    const String before = oneDecimal(heatingLocalPoint);
    getHitPoint(other, 0.1f, false);
    if (oneDecimal(heatingLocalPoint) != before) handOver();
    hitThis = true;
}

void HeatColorChangePen::onTriggerExit(Ref<Collider> other) {
    if (isHot(other)) {
        heating = false;
        heatingPoint = heatingLocalPoint = Vec3();
        hitThis = false;
        if (partner && !partner->hitThis) {
            partner->heatingPoint = partner->heatingLocalPoint = Vec3();
            partner->heating = false;
        }
    }
    resetArrow();
}

void HeatColorChangePen::step() {
    HeatColorChange::step();
    if (heating && hitThis) logInfo(toText(area));
}

void HeatColorChangePen::UpdateColor() {
    if (!mesh || !mesh->vertices.hasIndex(meshIndex)) return;
    const Vec3 centre = mesh->vertices[meshIndex];
    for (int i = 0; i < mesh->vertices.size(); ++i) shade(i, expDistance(centre, mesh->vertices[i]) + hitDistance);
    mesh->changed();
}

}  // namespace vq::app::e151001002
