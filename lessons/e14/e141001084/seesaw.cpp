/*
 * Turns drags of weights into a tilt of the beam. A released Box finds the position under it,
 * stands on its marker and enters its weight and distance in SeeSaw under its node name; SeeSaw
 * sums these products and turns the beam. While it stands, the Box follows its marker every frame,
 * and so moves with the beam. Lifting it or sending it home must take out its mass, its distance
 * and the position's flag together, or the beam keeps counting it.
 */
#include "lessons/e14/e141001084/seesaw.h"

#include "lessons/e14/e141001084/models.h"

namespace vq::app::e141001084 {

void SeeSaw::wake() {
    Reset();
    ResetLeftArea();
    ResetRightArea();
}

bool SeeSaw::holds(const Entries& entries, const String& name) {
    return entries.any([&](const auto& entry) { return entry.first == name; });
}

// A name counts once over both sides, so a second entry is dropped until the first is removed.
// "Seat" is the exception: its old value on the given side is replaced.
void SeeSaw::add(Entries& left, Entries& right, const String& name, float value, bool isLeft) {
    if (name != "Seat" && (holds(left, name) || holds(right, name))) return;
    Entries& side = isLeft ? left : right;
    side.removeIf([&](const auto& entry) { return entry.first == name; });
    side.add({name, value});
}

// The name is looked for on both sides but taken only from the side given, so a wrong `isLeft`
// leaves the entry in place.
void SeeSaw::remove(Entries& left, Entries& right, const String& name, bool isLeft, const char* what) {
    const bool removes = name != "Seat" && (holds(left, name) || holds(right, name));
    logInfo("*** [ SeeSaw ] Remove{0} : {1} : {2} : {3}", String(what), name, isLeft ? "Left" : "Right", removes);
    if (removes) (isLeft ? left : right).removeIf([&](const auto& entry) { return entry.first == name; });
}

void SeeSaw::AddSeeSawMass(const String& objName, float mass, bool isLeft) {
    add(seeSawMassLeft, seeSawMassRight, objName, mass, isLeft);
}

void SeeSaw::AddSeeSawPosX(const String& objName, float posX, bool isLeft) {
    add(seeSawPosXLeft, seeSawPosXRight, objName, posX, isLeft);
}

void SeeSaw::RemoveSeeSawMass(const String& objName, bool isLeft) {
    remove(seeSawMassLeft, seeSawMassRight, objName, isLeft, "Mass");
}

void SeeSaw::RemoveSeeSawPosX(const String& objName, bool isLeft) {
    remove(seeSawPosXLeft, seeSawPosXRight, objName, isLeft, "PosX");
}

// Pairs mass and distance by index, not by name, so both lists of a side must get and lose their
// entries in the same order.
float SeeSaw::momentOf(const Entries& masses, const Entries& positions) const {
    float moment = 0;
    for (int i = 0; i < std::min(masses.size(), positions.size()); ++i)
        moment += masses[i].second * positions[i].second;
    return moment;
}

// Distances on the left are negative, and the minus sign turns them into a positive angle. With 5
// degrees a unit, a weight of 1 at x = 2 gives -(1 * 2) * 5 = -10, right side down; a total of 15
// is cut to 13. The angle is absolute, so calling this again with the same weights changes
// nothing.
void SeeSaw::SetSeeSawAngle() {
    float angle = 0;
    if (!seeSawMassLeft.empty() || !seeSawMassRight.empty()) {
        const float total =
            -(momentOf(seeSawMassLeft, seeSawPosXLeft) + momentOf(seeSawMassRight, seeSawPosXRight)) * angleValue;
        if (total != 0) {
            logInfo("*** [ SeeSaw ] total : {0}", total);
            angle = clamp(total, -maxAngle, maxAngle);
        }
    }
    // A turn still under way would go on pulling the beam towards its old angle.
    tween::kill(Obj_Seet);
    tween::rotateLocal(Obj_Seet, {0, 0, angle}, 1);
}

void SeeSaw::Reset() {
    seeSawMassLeft.clear();
    seeSawMassRight.clear();
    seeSawPosXLeft.clear();
    seeSawPosXRight.clear();
    SetSeeSawAngle();
    for (const bool isLeft : {true, false}) {
        List<bool>& flags = stayEnable(isLeft);
        for (int index = 0; index < flags.size(); ++index) flags[index] = false;
    }
}

// Sorts the distance from the fulcrum into five bands, the same for both sides; the caller takes
// the side from the sign of x. For x = -2 the distance 2 passes 1.61 but not 2.45, which gives
// index 1. Up to 0.5 and beyond 5.5 there is no position.
int Box::positionIndex(float x) {
    static constexpr double bounds[] = {1.61, 2.45, 3.28, 4.12};
    const float distance = std::abs(x);
    if (!(distance > 0.5f && distance <= 5.5f)) return -1;
    int index = 0;
    while (index < 4 && double(distance) > bounds[index]) ++index;
    return index;
}

void Box::wake() { blockState = Block_State::None; }

Vec3 Box::home() {
    // A zero `originPos` means that none was set, so the present place is taken. This happens
    // once, and the first call must therefore come before the weight has been moved.
    if (!hasHome) originPos = originPos == Vec3::zero ? node().position() : originPos;
    hasHome = true;
    return originPos;
}

Vec3 Box::onBeam() const { return SeeSaw::Instance()->Obj_Seet->toLocalPoint(node().position()); }

// Where the pointer's ray meets the plane through the beam that faces along its forward axis, in
// world space; empty if the ray misses it.
std::optional<Vec3> Box::pointerOnBeam() const {
    const Ref<Node> beam = SeeSaw::Instance()->Obj_Seet;
    const Ray ray = Camera::main()->screenRay(Input::mousePosition());
    const std::optional<float> distance = Plane{beam->toWorldDirection(Vec3::forward), beam->position()}.raycast(ray);
    if (!distance) return std::nullopt;
    return ray.pointAt(*distance);
}

// At rest the weight is put back home every frame, so it can be moved only after its state has
// changed. A standing weight lights its marker again each frame, because dragging another weight
// puts all markers out.
void Box::update() {
    switch (blockState) {
        case Block_State::None: {
            const Ref<SeeSaw> seesaw = SeeSaw::Instance();
            float turn = seesaw->node().rotation().z;
            if (seesaw->node().localEuler().z > 0) turn = -turn;
            node().setPosition(home());
            node().setRotation(Quat::euler({0, 0, turn}));
            break;
        }
        case Block_State::Stay:
            Obj_Spawn->show();
            standOnMarker();
            break;
        case Block_State::Move: break;
    }
}

void Box::standOnMarker() {
    const Ref<Node> beam = SeeSaw::Instance()->Obj_Seet;
    // The height is added in the beam's own space, so the weight stays square to the beam when it
    // tilts.
    node().setPosition(beam->toWorldPoint(beam->toLocalPoint(Obj_Spawn->position()) + Vec3(0, HeightControll, 0)));
    node().setRotation(beam->rotation());
}

void Box::onMouseDown() {
    if (!isDrag) return;
    // Keeps the weight from jumping with its middle to the pointer when it is gripped near an
    // edge.
    if (const auto pointer = pointerOnBeam()) offset = node().position() - *pointer;
    // Only a source picked up at home leaves a copy; one lifted off the beam does not. The number
    // makes each copy's name new, which SeeSaw needs since it tells weights apart by name.
    if (blockState != Block_State::None || !isCopy) return;
    const Ref<SeeSaw> seesaw = SeeSaw::Instance();
    const Ref<Node> copy = node().clone(node().position(), node().rotation(), models().Board);
    copy->setName(String(copyPrefix) + toText(seesaw->blockCount));
    copy->setLocalScale(node().localScale());
    ++seesaw->blockCount;
}

void Box::onMouseDrag() {
    if (!isDrag) return;
    // Must come before the move, since leavePosition() reads the side from where the weight still
    // stands. It clears Obj_Spawn, so later drag steps skip it.
    if (Obj_Spawn) leavePosition();
    blockState = Block_State::Move;
    if (const auto pointer = pointerOnBeam()) {
        const Ref<Node> beam = SeeSaw::Instance()->Obj_Seet;
        Vec3 local = beam->toLocalPoint(*pointer + offset);
        local.z = 0;
        node().setPosition(beam->toWorldPoint(local));
    }
    showMarkerUnder();
}

void Box::showMarkerUnder() {
    const Ref<SeeSaw> seesaw = SeeSaw::Instance();
    seesaw->ResetLeftArea();
    seesaw->ResetRightArea();
    const float x = onBeam().x;
    const int index = positionIndex(x);
    if (index >= 0) seesaw->areas(x < 0)[index]->show();
}

void Box::leavePosition() {
    const Ref<SeeSaw> seesaw = SeeSaw::Instance();
    const float x = onBeam().x;
    if (x != 0) {
        const bool isLeft = x < 0;
        seesaw->RemoveSeeSawMass(node().name(), isLeft);
        seesaw->RemoveSeeSawPosX(node().name(), isLeft);
        if (seesaw->stayEnable(isLeft).hasIndex(blockIdx)) seesaw->stayEnable(isLeft)[blockIdx] = false;
        Obj_Spawn = {};
    }
    seesaw->SetSeeSawAngle();
}

void Box::onMouseUp() {
    if (!isDrag) return;
    const Ref<SeeSaw> seesaw = SeeSaw::Instance();
    seesaw->ResetLeftArea();
    seesaw->ResetRightArea();
    const Vec3 spot = onBeam();
    // The test for -1 below comes before the flag is read, as -1 is no index into the list.
    blockIdx = spot.y < highestRelease ? positionIndex(spot.x) : -1;
    const bool isRight = spot.x > 0;
    // Called before the weight is set down, and also when the position is taken or there is none.
    if (callback) callback(isRight, blockIdx);
    if (blockIdx == -1 || seesaw->stayEnable(!isRight)[blockIdx]) {
        isCopy ? DestroyObject() : ResetObject();
        return;
    }
    place(blockIdx, !isRight);
    seesaw->SetSeeSawAngle();
}

// Leaves the turning of the beam to the caller. The distance is measured in the beam's own space,
// so the present tilt does not alter it, and `standsLeft` is kept for ResetObject().
void Box::place(int index, bool isLeft) {
    const Ref<SeeSaw> seesaw = SeeSaw::Instance();
    blockIdx = index;
    blockState = Block_State::Stay;
    standsLeft = isLeft;
    Obj_Spawn = seesaw->areas(isLeft)[index];
    standOnMarker();
    const float x = seesaw->Obj_Seet->toLocalPoint(Obj_Spawn->position()).x;
    seesaw->AddSeeSawMass(node().name(), blockWeight, isLeft);
    seesaw->AddSeeSawPosX(node().name(), x, isLeft);
    seesaw->stayEnable(isLeft)[index] = true;
}

void Box::setLeft(int index) {
    place(index, true);
    SeeSaw::Instance()->SetSeeSawAngle();
}

void Box::setRight(int index) {
    blockIdx = index;
    blockState = Block_State::Stay;
    standsLeft = false;
    Obj_Spawn = SeeSaw::Instance()->Area_Right[index];
    standOnMarker();
}

void Box::DestroyObject() {
    // The name decides: a node with "Block" in it is destroyed, while a source is only hidden so
    // that it can be shown again.
    if (contains(node().name(), copyPrefix)) {
        node().destroy();
    } else {
        node().hide();
    }
}

void Box::ResetObject() {
    // A weight that goes home from the position it stands on leaves it, and the beam's sums, for the next one.
    if (Obj_Spawn && blockState == Block_State::Stay) {
        const Ref<SeeSaw> seesaw = SeeSaw::Instance();
        seesaw->stayEnable(standsLeft)[blockIdx] = false;
        seesaw->RemoveSeeSawMass(node().name(), standsLeft);
        seesaw->RemoveSeeSawPosX(node().name(), standsLeft);
        seesaw->SetSeeSawAngle();
    }
    node().setPosition(home());
    Obj_Spawn = {};
    blockState = Block_State::None;
    // Undoes any lock, so a weight that must stay fixed has to be locked after its reset.
    isDrag = true;
}

}  // namespace vq::app::e141001084
