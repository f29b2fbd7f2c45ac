/*
 * Flies camera rigs with local tweens and moves a lesson's main rig between rig parents that are
 * found by name. `wake` picks the current parent and records the matched ones with their local
 * positions. `SwitchCamera` later changes the current rig and type together and copies the new
 * parent's pose to the main rig. Lookups go through `typeName`, so `cameraTypes`, `CamRigParents`
 * and `_lobbyCamRig` must be filled before `wake` runs.
 */
#include "frameworks/video_lobby/camera_rigs.h"

namespace vq::app::video_lobby {

Tween rig_moves::move(Ref<Node> rig, Vec3 localPosition, float seconds, Callback<> onComplete) {
    return tween::moveLocal(rig, localPosition, seconds).onComplete(onComplete);
}

Tween rig_moves::turn(Ref<Node> rig, Vec3 localEuler, float seconds, Callback<> onComplete) {
    return tween::rotateLocal(rig, localEuler, seconds).onComplete(onComplete);
}

void rig_moves::moveTo(Ref<Node> rig, Ref<Node> viewpoint, float seconds, Callback<> onComplete) {
    // Both flights start together and last equally long, so `onComplete` goes to the turn alone
    // and runs once.
    move(rig, viewpoint->position(), seconds);
    turn(rig, viewpoint->rotation().eulerAngles(), seconds, onComplete);
}

void rig_moves::moveThenTurn(Ref<Node> rig, Vec3 localPosition, Vec3 localEuler, float moveSeconds, float turnSeconds,
                             Callback<> onComplete) {
    move(rig, localPosition, moveSeconds, [=] { turn(rig, localEuler, turnSeconds, onComplete); });
}

void StateRigsControl::wake() {
    VRControl::wake();
    const String first = toLower(typeName(_currCamType));
    for (const Ref<Node> parent : CamRigParents) {
        const bool isFirst = !first.empty() && contains(toLower(parent->name()), first);
        parent->setActive(isFirst);
        if (isFirst) _currCamRig = parent;
    }
    if (!_currCamRig) logError("*** [ VRControl ] Start() Not exist LobbyCamera or Rig");
    _originLobbyCamPos = _lobbyCamRig->localPosition();
    for (int type = 0; type < cameraTypes.size(); ++type) {
        if (const Ref<Node> parent = GetCamRigParents(type)) {
            CamRigParentsTransforms.set(type, parent);
            CamRigParentsOriginPos.set(type, parent->localPosition());
        }
    }
}

Ref<Node> StateRigsControl::GetCamRigParents(int camType) const {
    const String name = toLower(typeName(camType));
    // An empty name counts as contained in any other, so without this return a type outside
    // `cameraTypes` would get the first parent.
    if (name.empty()) return {};
    for (const Ref<Node> parent : CamRigParents) {
        if (contains(toLower(parent->name()), name)) return parent;
    }
    return {};
}

void StateRigsControl::SwitchCamera(int newCamType) {
    const String name = typeName(newCamType);
    logInfo("*** [ VRControl ] SwitchCamera - " + name);
    if (newCamType == _currCamType) {
        return logInfo("*** [ VRControl ] SwitchCamera( {0} ) 현재와 같은 카메라임. 변경 없음.", name);
    }
    const Ref<Node> parent = GetCamRigParents(newCamType);
    // Both early returns come before any change, so a refused switch keeps the old rig, type and
    // pointer.
    if (!parent)
        return logError("*** [ VRControl ] SwitchCamera( {0} ) error.  camRigParents or camera is null.", name);
    // Hiding comes before showing: if two types share one parent, the reverse order would leave it
    // hidden.
    if (_currCamRig) _currCamRig->hide();
    GazePointerVisible(false);
    _currCamRig = parent;
    _currCamType = newCamType;
    parent->show();
    _lobbyCamRig->setPosition(parent->position());
    _lobbyCamRig->setRotation(parent->rotation());
    GazePointerVisible(true);
}

void StateRigsControl::ResetCamRigPosAll() {
    for (const auto& [type, parent] : CamRigParentsTransforms) {
        if (parent) parent->setPosition(CamRigParentsOriginPos[type]);
    }
}

}  // namespace vq::app::video_lobby
