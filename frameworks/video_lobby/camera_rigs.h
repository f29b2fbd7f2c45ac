#pragma once

#include "frameworks/video_lobby/vr_control.h"

namespace vq::app::video_lobby {

/// Flights of a camera rig, with the tween library's default ease. A flight replaces none that runs already.
namespace rig_moves {
Tween move(Ref<Node> rig, Vec3 localPosition, float seconds, Callback<> onComplete = {});
Tween turn(Ref<Node> rig, Vec3 localEuler, float seconds, Callback<> onComplete = {});
/// To the viewpoint's world position and the angles of its world rotation; `onComplete` once the turn ends. The rig is
/// expected at the top of the scene.
void moveTo(Ref<Node> rig, Ref<Node> viewpoint, float seconds, Callback<> onComplete = {});
/// Moves, then turns; `onComplete` once the turn ends.
void moveThenTurn(Ref<Node> rig, Vec3 localPosition, Vec3 localEuler, float moveSeconds, float turnSeconds,
                  Callback<> onComplete = {});
}  // namespace rig_moves

/// A `VRControl` with one rig parent per camera type. A parent belongs to the first type whose name, in lower case,
/// its own name contains; the main rig is placed on the current one. The lesson sets `cameraTypes` to its names, by
/// value, and the first current type.
class StateRigsControl : public VRControl {
public:
    Ref<Node> _lobbyCamRig;  ///< the main rig, which is placed and moved
    List<Ref<Node>> CamRigParents;

    /// The first parent in list order whose name holds the type's; empty when none does.
    Ref<Node> GetCamRigParents(int camType) const;
    /// Activates the type's parent, hides the others' and puts the main rig on it.
    void SwitchCamera(int newCamType) override;
    /// Every parent back where it stood at wake.
    void ResetCamRigPosAll();
    /// Where the type's parent stood at wake; fails for a type without one.
    Vec3 originOf(int camType) const { return CamRigParentsOriginPos[camType]; }
    Ref<Node> currentRig() const { return _currCamRig; }
    int currentType() const { return _currCamType; }

protected:
    void wake() override;

    List<String> cameraTypes;
    int _currCamType = 0;
    Ref<Node> _currCamRig;
    Map<int, Ref<Node>> CamRigParentsTransforms;
    Map<int, Vec3> CamRigParentsOriginPos;
    Vec3 _originLobbyCamPos;

private:
    String typeName(int camType) const { return cameraTypes.hasIndex(camType) ? cameraTypes[camType] : ""; }

    VQ_EXPOSE(StateRigsControl, _lobbyCamRig, CamRigParents, SwitchCamera, ResetCamRigPosAll)
};

}  // namespace vq::app::video_lobby
