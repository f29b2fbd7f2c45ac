/*
 * Shows heat spreading over a mesh by lowering vertex alpha around a contact point and letting it
 * recover afterwards. Trigger callbacks turn a hot collider into a heating point, search for the
 * nearest vertex and set the starting area; each step then repaints and grows or shrinks that
 * area. The bone variant replaces distance through space with distance along the skeleton, and the
 * pen variant passes heat on to a partner object through a shared waypoint. Init must have set the
 * mesh and its colours before a search or a repaint can work.
 */
#include "lessons/e15/e151001002/heat_colour.h"

#include <optional>

namespace vq::app::e151001002 {

namespace {
// Starting value for a nearest-vertex search, so it also marks a distance that no search has
// filled in.
constexpr float noSearch = 1e10f;
constexpr float castRadius = 0.18f;

// Distances are compared as exponentials, so the smallest value is 1, not 0, and equal growth of
// the area covers less and less real distance. Two points 2 apart give about 7.39.
float expDistance(Vec3 a, Vec3 b) { return std::exp(distance(a, b)); }
}  // namespace

void HeatColorChange::prepareBody() {
    arrowPosition = {0, 1.21f, 0};
    Ref<RigidBody> body = node().get<RigidBody>();
    if (!body) body = node().add<RigidBody>();
    body->isKinematic = true;
    body->useGravity = false;
}

// Alpha 1 is the unheated state. There must be one colour per vertex, because shade() indexes
// colours by vertex number.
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

// The mesh is null until Init has run, so an earlier enable has nothing to reset.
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
    // Clamping the node's position to the heater's box gives the box point closest to the node: x
    // = 5 against a box from 1 to 3 becomes 3.
    heatingPoint = {clamp(at.x, low.x, high.x), clamp(at.y, low.y, high.y), clamp(at.z, low.z, high.z)};
    if (sm && sm->ArrowObject) {
        const Vec3 arrow = sm->ArrowObject->position();
        // Only the arrow's height follows the contact. It is set before the cast, so it uses the
        // box point even if the cast refines heatingPoint below.
        sm->ArrowObject->setPosition({arrow.x, heatingPoint.y + arrowLift, arrow.z});
    }
    if (castUp) {
        const RayHit hit = Physics::sphereCast(Ray{heater->node().position(), Vec3::up}, castRadius);
        // A zero point counts as no contact, and hits on nodes without this component are ignored;
        // in both cases the box point stands.
        if (hit && hit.node->get<HeatColorChange>() && hit.point != Vec3()) heatingPoint = hit.point;
    }
    // This offset is scaled to the model but still lies along world axes; searchNearest() undoes
    // the rotation.
    heatingLocalPoint = (heatingPoint - node().position()) / modelScale;
}

// With no vertices, or none closer than noSearch, the index stays 0 and meshDist stays noSearch.
// On a tie the lower index wins.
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
    // Starting at meshDist, which is at least 1, puts the centre vertex (d = 1) inside the area at
    // once.
    if (heating) area = meshDist;
}

void HeatColorChange::step() {
    UpdateColor();
    if (heating) {
        area += spreadSpeed;
        return;
    }
    // COOL_ALL drops a widely spread area straight back to its starting size, so the outer
    // vertices begin to cool together instead of one ring at a time.
    if (coolingStyle == coolingType::COOL_ALL && area > meshDist) area = meshDist;
    // The area may dip below 0 for one step, for example 0.01 - 0.05 = -0.04; shade() treats that
    // like 0 and the next step sets it to 0.
    if (area > 0)
        area -= spreadSpeed;
    else
        area = 0;
}

// Compares d with the area to choose which power is subtracted. With a = 0.5, area = 4 and a delta
// of 0.02, d = 2 gives 0.49, so heatPower applies; d = 8 gives 0.52, so coolPower applies. Alpha
// never drops below remainColorOfTexture.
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
    // Taken before getHitPoint() overwrites the point. Comparing at one decimal ignores jitter: a
    // move from 0.51 to 0.54 does not search again, which would reset the growing area.
    const String before = oneDecimal(heatingLocalPoint);
    getHitPoint(other, 0.01f, true);
    if (oneDecimal(heatingLocalPoint) != before) FindNearMeshIndex();
}

void HeatColorChange::onTriggerExit(Ref<Collider> other) {
    if (isHot(other)) {
        // meshIndex is kept, so the area shrinks around the last heated vertex.
        heating = false;
        heatingPoint = heatingLocalPoint = Vec3();
    }
    resetArrow();
}

namespace {
/// Bones on either side of a seam, which heat crosses as if they were one.
const std::pair<std::string_view, std::string_view> seams[] = {
    {"_3_2_2_2", "_0_4_1_2"}, {"_1_4_1_2", "_0_4_2_2"}, {"_1_2_2_2", "_2_4_1_2"}, {"_2_4_2_2", "_3_2_1_2"},
    {"_3_7_1_4", "_2_7_2_4"}, {"_2_7_1_4", "_1_7_2_4"}, {"_3_7_2_4", "_0_7_1_4"}, {"_0_7_2_4", "_1_7_1_4"},
};

// Looks a name up from either side of a seam. The match is exact, and a bone on no seam gives
// nullopt.
std::optional<String> seamPartner(const String& name) {
    for (const auto& [one, other] : seams) {
        if (name == one) return String(other);
        if (name == other) return String(one);
    }
    return std::nullopt;
}
}  // namespace

// Keeps the shortest distance seen; an equal or longer one is refused.
bool HeatColorChangeByBone::BonInfo::setVal(float value) {
    if (value >= far) return false;
    far = value;
    return true;
}

void HeatColorChangeByBone::Init() {
    prepareBody();
    smr = node().get<SkinnedMeshRenderer>();
    const Ref<Collider> collider = node().get<Collider>();
    if (collider && collider->kind == ColliderKind::Mesh && !collider->collisionMesh)
        collider->collisionMesh = smr->sharedMesh();
    boneinfos.clear();
    // Records are added in bone order, because UpdateColor() uses a vertex's bone number directly
    // as the index into boneinfos.
    for (int bone = 0; bone < smr->boneCount(); ++bone) {
        BonInfo info;
        info.boneName = smr->boneName(bone);
        info.idx = bone;
        boneinfos.add(info);
    }
    weights_ = smr->boneWeights();
    mesh = smr->sharedMesh();
    paintCold();
}

// Matches a name that contains the text, and the first in bone order wins. The pointer refers into
// boneinfos, so it must not outlive a change to that list.
HeatColorChangeByBone::BonInfo* HeatColorChangeByBone::recordNamed(const String& name) {
    for (BonInfo& info : boneinfos) {
        if (info.boneName.find(name) != String::npos) return &info;
    }
    return nullptr;
}

// Needs bonePositions_ from the latest search. A hop costs at least 1, so a walk that turns back
// arrives with a longer distance and is refused, which ends the recursion.
float HeatColorChangeByBone::stepTo(int from, int to) const {
    return std::exp(distance(bonePositions_[from], bonePositions_[to]));
}

void HeatColorChangeByBone::FindNearMeshIndex() {
    if (vertexMode == RenderMode::VERTEX_TRACKING) return HeatColorChange::FindNearMeshIndex();
    bonePositions_.clear();
    int hit = -1;
    float best = 1e8f;
    for (int bone = 0; bone < smr->boneCount(); ++bone) {
        bonePositions_.add(smr->bonePosition(bone));
        const float d = expDistance(bonePositions_[bone], heatingPoint);
        if (d < best) {
            best = d;
            hit = bone;
        }
    }
    // Must come before the walk below, which starts from the meshDist found here.
    HeatColorChange::FindNearMeshIndex();
    // No bone near enough: the heat keeps the paths it had.
    if (hit < 0 || hit == lastHitBone) return;
    // Old distances have to go first, since calulateDistance() accepts only shorter ones.
    for (BonInfo& info : boneinfos) info.clear();
    lastHitBone = hit;
    calulateDistance(hit, meshDist);
}

// Walks the skeleton depth first from the hit bone, storing the shortest path to each bone
// reached. A bone at 2 whose parent is 0.5 away passes on 2 + 1.65 = 3.65. The range check also
// ends the walk at a parent of -1.
void HeatColorChangeByBone::calulateDistance(int bone, float dist) {
    if (!heating || bone < 0 || bone >= boneinfos.size()) return;
    const String name = smr->boneName(bone);
    BonInfo* own = recordNamed(name);
    const int parent = smr->boneParent(bone);
    if (const std::optional<String> partnerName = seamPartner(name)) {
        if (own) own->setVal(dist);
        BonInfo* partner = recordNamed(*partnerName);
        if (!partner) return;
        const bool logged = *partnerName == "_2_7_1_4";
        if (logged) logInfo("_2_7_1_4 ==== {0}", partner->far);
        if (dist >= partner->far) {
            if (logged) logInfo("실패 {0}", dist);
            return;
        }
        if (logged) logInfo("성공 {0}", dist);
        // Crossing a seam adds no cost: the partner takes the same distance, and its record
        // decides whether the walk goes on.
        partner->far = dist;
        int named = -1;
        for (int i = 0; i < smr->boneCount(); ++i) {
            if (smr->boneName(i) == *partnerName) named = i;
        }
        if (named >= 0 && parent >= 0) calulateDistance(smr->boneParent(named), dist + stepTo(bone, parent));
    } else {
        if (!own || dist >= own->far) return;
        own->far = dist;
    }
    if (name != smr->boneName(smr->rootBone()) && parent >= 0) calulateDistance(parent, dist + stepTo(bone, parent));
    for (const int child : smr->boneChildren(bone)) calulateDistance(child, dist + stepTo(bone, child));
}

void HeatColorChangeByBone::UpdateColor() {
    if (vertexMode == RenderMode::VERTEX_TRACKING) return HeatColorChange::UpdateColor();
    if (!mesh) return;
    for (int i = 0; i < mesh->colors.size() && i < weights_.size(); ++i) {
        float sum = 0;
        for (const SkinnedMeshRenderer::BoneWeight& slot : weights_[i]) {
            if (boneinfos.hasIndex(slot.bone)) sum += boneinfos[slot.bone].far * slot.weight;
        }
        // The vertex distance is the weighted mix of its bones' distances. Weights 0.75 and 0.25
        // on bones at 4 and 8 give 5, and with boneScale 1 the result is 1.25.
        shade(i, boneScale * sum * 0.25f);
    }
    mesh->changed();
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

// Prepares heat arriving from the partner, measured from the waypoint. A pen that is itself
// touched keeps its own contact.
void HeatColorChangePen::FindNearMeshIndex(float baseDistance) {
    if (hitThis) return;
    const Vec3 towardsJoint = waypoint->position() - node().position();
    searchNearest(towardsJoint);
    logInfo("============================+++++++ {0}", baseDistance);
    const String line =
        formatText("{0}============================+++++++ {1}", oneDecimal(towardsJoint), baseDistance);
    logInfo(line);
    if (!heating) return;
    // The area starts at 0 and must first cover baseDistance, which delays the heat: with 3, the
    // centre vertex (d = 1) is reached once the area is 4.
    area = 0;
    hitDistance = baseDistance;
    logInfo("{0} :: {1}", line, meshDist);
}

void HeatColorChangePen::handOver() {
    FindNearMeshIndex();
    if (partner && !partner->hitThis) {
        // Set before the call, because the search leaves area and hitDistance alone when the
        // partner is not heating.
        partner->heating = true;
        // Uses the meshDist that the search above has just stored.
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
        // A partner touched by a heater of its own goes on heating; one that only received heat
        // from here stops too.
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
    // hitDistance is 0 after a direct touch, so the colours then follow plain distance from the
    // centre.
    for (int i = 0; i < mesh->vertices.size(); ++i) shade(i, expDistance(centre, mesh->vertices[i]) + hitDistance);
    mesh->changed();
}

}  // namespace vq::app::e151001002
