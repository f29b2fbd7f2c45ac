#pragma once

#include "frameworks/image_target/pattern.h"

namespace vq::app::image_target {

/// The pinch of a model: spreading grows it by a step in every frame in which a finger moves while the fingers stay
/// farther apart than the reference, and pinching shrinks it by a step whenever they come closer. The limits compare
/// the x scale before the step.
struct PinchLimits {
    float minScale = 0, maxScale = 0, deltaScale = 0;
};

/// One frame of one-finger turning and two-finger pinching. The turn is 0.06 degrees a pixel: about the model's own
/// y axis for a sideways move, about the world's x axis for an upward one, in the order asked for.
void turnAndPinch(Node& viewport, float& initTouchDist, const PinchLimits& limits, bool ownYFirst);

/// Turns a local pose into a full one: local scale on all axes, and local Euler angles.
struct ModelPose {
    float scale = 1;
    Vec3 angles;
    std::optional<Vec3> position;  ///< local to the centre anchor, if it is set
};

/// Shows the model of its marker while that marker is current, lets the pupil turn and pinch it, flies it to
/// "CenterPos" when its marker is lost or shown without one, and puts it back on its own marker when that is seen
/// again. Sits on the model root under an image target; the model is its first child. While the play manager waits, the
/// current model stays hidden.
class TouchCtrl : public Component {
public:
    int index = 0;  ///< its marker's number
    Ref<BrannokTrackableEventHandler> trackerScript;
    float maxScale = 150, minScale = 100, deltaScale = 3;  ///< turned into limits about the start scale at start

    // Options.
    int modelCount = 1;               ///< the first children shown and hidden together
    bool reShowClearsParent = false;  ///< the re-show step poses the model afresh before it centres
    bool markerlessMoves = true;      ///< false: only a loss sends the model to the anchor
    float speed = 320;                ///< scene units a second
    bool returnFlies = false;         ///< the return glides to the origin and then clears the rotation

    Ref<PlayManager> playMgr;
    Ref<ButtonManager> buttonMgr;
    Quat mDefaultRotation;
    Vec3 mDefaultScale;
    float mInitTouchDist = 0;
    Ref<Node> dinoObj;
    bool isShowObj = false;
    Ref<Node> centerPos, viewportTr;
    Ref<Node> page;  ///< the image target that it stands on at the start, and lands on again
    bool marker_lost = false, isSetParent = false, center_move2 = false;
    Vec3 move_vec;

    void MoveObj();
    void MoveCenter();
    void SetDefaultRotate() {}
    void TouchObj();

protected:
    void start() override;
    void update() override;

    /// The pose as a flight to the anchor starts, and on arrival; the default row is the start rotation and the
    /// start scale less 30.
    virtual ModelPose poseAtStart(int /*markerIndex*/) const { return defaultPose(); }
    virtual ModelPose poseOnArrival(int /*markerIndex*/) const { return defaultPose(); }
    ModelPose defaultPose() const { return {mDefaultScale.x - 30, mDefaultRotation.eulerAngles(), {}}; }
    virtual void applyPose(const ModelPose& pose);

    /// Every model hides while this holds; by default when no marker is current or in the lesson's mode 2.
    virtual bool hidesAll() const;
    /// Whether touches turn and pinch; by default in observation only.
    virtual bool touches() const { return ButtonManager::kept().mObserverMode == 0; }
    /// After the current model is shown, or another's hidden, at its rest pose.
    virtual void modelShown(bool /*shown*/) {}
    bool markerless() const { return markerlessMoves && ButtonManager::kept().mIsMarkerlessOn; }
    void showModels(bool shown);

    VQ_EXPOSE(TouchCtrl, index, trackerScript, maxScale, minScale, deltaScale, modelCount, reShowClearsParent,
              markerlessMoves, speed, returnFlies, MoveObj, MoveCenter, SetDefaultRotate, TouchObj)
};

/// The following and touch steps of a model root that carries a manager of its own. While its marker is lost, or in
/// marker-free mode, the model flies to an anchor before the camera and hangs there under the centre parent; once the
/// marker is seen again it flies back to its place.
class ModelFollower : public Component {
public:
    Ref<BrannokTrackableEventHandler> trackerScript;
    Vec3 vDefaultPos;  ///< where the model flies back to, as a world position, and its local position after
    Vec3 vDefaultRot;  ///< the Euler angles that the way back starts with
    float minScale = 0.5f, maxScale = 2, deltaScale = 0.04f;

    // Options.
    float speed = 330;                ///< scene units a second
    String anchorName = "TargetPos";  ///< what the model flies to
    String centreName = "CamCenter";  ///< what the pivot hangs under while away
    bool awayZeroesPosition = false;  ///< the first frame away clears the viewport's local position
    std::optional<Vec3> awayAngles;   ///< and sets its local Euler angles
    bool backTurns = true;            ///< the first frame back sets `vDefaultRot`
    bool ownYFirst = false;           ///< the turn about the own y axis comes first

    bool marker_lost = false, isSetCenterMode = false, isSetBackMarkerMode = false;
    Vec3 move_vec;
    float mInitTouchDist = 0;

    void MoveCtrl();
    void TouchCtrl();

protected:
    void wake() override;
    /// The world position to fly back to, and the local one on arrival.
    virtual Vec3 backTarget() const { return vDefaultPos; }
    /// Turns the viewport as the way back starts; by default to the world angles `vDefaultRot`.
    virtual void turnForBack();
    Ref<Node> anchor, centre;

    VQ_EXPOSE(ModelFollower, trackerScript, vDefaultPos, vDefaultRot, minScale, maxScale, deltaScale, speed, anchorName,
              centreName, awayZeroesPosition, backTurns, ownYFirst, MoveCtrl, TouchCtrl)
};

}  // namespace vq::app::image_target
