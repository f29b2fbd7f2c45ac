#pragma once

#include "frameworks/message_bus/services.h"
#include "frameworks/safety_kit/manager_sound.h"

namespace vq::app::safety_kit {

/// The player rig: walks along the view while the walk control is held, unless the lesson blocks it, and walks by
/// itself to numbered goals where the pupil cannot walk.
class Frax_Player_Nav_Controller : public Component {
public:
    Ref<NavAgent> player;
    bool moveSign = false;
    bool isEvent = true;  ///< free walking is blocked: the rig starts with events on, until a manager clears it
    float speed = 2;      ///< units a second
    List<Ref<Node>> playerPosi;
    bool isXR = true;
    List<Ref<Node>> obj_VR;
    Ref<AudioSource> mySource;
    // Per-copy options: the school's pupil walks while the pointer is held, without steps when `viewOnly`, and a
    // goal's callback comes on arrival.
    bool walksWhilePointerHeld = false;
    bool viewOnly = false;
    bool reportsArrival = false;
    Ref<Node> playerBackpack, playerJacket;

    void MoveSign();
    void StopSign();
    /// The laboratory's callback comes as soon as the walk has begun; with `reportsArrival`, once the rig is within
    /// `_endDist` of the goal.
    void Set_Goal(int _goalNum, float _endDist, Callback<> _callback = {});

private:
    void wake() override;
    void update() override;
    Routine Check_Goaled(float _endDist, Callback<> _callback);
    Routine MoveEnd(Vec3 _goal, float _endDist, Callback<> _callback);

    VQ_EXPOSE(Frax_Player_Nav_Controller, player, moveSign, isEvent, speed, playerPosi, obj_VR, mySource,
              walksWhilePointerHeld, viewOnly, reportsArrival, playerBackpack, playerJacket, MoveSign, StopSign)
};

/// Turns its node as far as the device turns, and follows `camTrans` while tracking.
class Frax_Gyro : public Component {
public:
    Ref<Node> camTrans;
    bool isTracking = true;
    // Per-copy options. The school's turns only in gyroscope play, by the gain `turnSpeed`; the bicycle's turns only
    // while tracking, which a gyroscope switches on.
    bool gatedByPlayStyle = false;
    /// The gain on the device's turn; at `trueTurnSpeed` the view turns as far as the device does.
    float turnSpeed = 100;
    static constexpr float trueTurnSpeed = 100;
    bool turnsWhileTracking = false;
    /// The health lessons' way: pitch and yaw summed from the device's turn by `turnSpeed`, the pitch within 88
    /// degrees, and the sum set on this object and on `camTrans` alike.
    bool sumsAngles = false;
    bool isGyro = true;

    /// The summed angles, each within [-180, 180).
    Vec3 ANGLE_EULER() const { return v3_Angle_Euler; }
    void SetAngleEuler(Vec3 degrees);

    void TrackStateChange(bool _isTracking) { isTracking = _isTracking; }
    void EnableGyro();
    void SetHead();
    void ResetHead();
    void ResetCamera() { node().setLocalRotation(Quat()); }
    void StopGyro();

private:
    void wake() override;
    void start() override;
    void update() override;

    Vec3 v3_Angle_Euler;

    VQ_EXPOSE(Frax_Gyro, camTrans, isTracking, gatedByPlayStyle, turnSpeed, turnsWhileTracking, sumsAngles,
              TrackStateChange, EnableGyro, SetHead, ResetHead, ResetCamera, StopGyro)
};

/// Turns a target as far as the device turns, each physics step while tracking.
class XRRotate : public message_bus::HeadRotation {
public:
    Ref<Node> rotateTarget;  ///< empty: its own node
    Space rotateSpace = Space::World;
    bool isTracking = false;
    // Per-copy options: the traffic lessons switch the device on their first frame and track only when told; the
    // others turn in the chosen space and switch the gyroscope on themselves.
    bool initOnStart = false;
    bool turnsInChosenSpace = false;

    /// Loads the AR runtime's device with stereo off, and tracks in gyroscope play; without that device it stops.
    void TrackingInit();
    void SetRotateSpace(Space _space) { rotateSpace = _space; }
    void SetTracking(bool _tracking) override { isTracking = _tracking; }
    void SetLocalSpace(bool local) override { rotateSpace = local ? Space::Own : Space::World; }
    Space RotateSpace() const { return rotateSpace; }
    void RotateSpace(Space _space) { rotateSpace = _space; }
    bool IsTracking() const { return isTracking; }
    void IsTracking(bool _tracking) { isTracking = _tracking; }
    void Recenter() { Stereo::recenter(); }

private:
    void wake() override;
    void start() override;
    void physicsStep() override;
    void update() override;
    bool switchDevice();

    void gatherTurn();

    Vec3 unappliedTurn;
    int64_t gatheredFrame = -1;

    VQ_EXPOSE(XRRotate, rotateTarget, rotateSpace, isTracking, initOnStart, turnsInChosenSpace, TrackingInit,
              SetRotateSpace, SetTracking, Recenter)
};

/// Follows the device's attitude, eased, with its heading set once so that the view starts where it stood.
class Frax_GyroscopeRotate : public Component {
public:
    float smoothing = 0.3f;  ///< share of the way a frame
    Ref<Node> gyroParentTransform;
    bool setted = false;

protected:
    /// Where a copy differs. The trial copy runs without asking whether there is a gyroscope, asks for 60 frames a
    /// second, reads the heading at once, leaves the parent's pose, calibrates a second later and turns the heading
    /// about the raw object's own axis.
    struct Way {
        bool needsGyroscope = true;
        bool asksFrameRate = false;
        bool waitsFrameEnd = true;
        bool posesParent = true;
        float calibrationDelay = 0.1f;
        Space calibrationSpace = Space::World;
    };
    Way way;

    Routine CalibrateYAngle();

    float initialYAngle = 0, appliedGyroYAngle = 0, calibrationYAngle = 0, tempSmoothing = 0;
    Ref<Node> rawGyroRotation;

private:
    void start() override { run(follow()); }
    void update() override;
    Routine follow();

    VQ_EXPOSE(Frax_GyroscopeRotate, smoothing, gyroParentTransform, setted)
};

/// The scene's record of the way it is played; the gaze ring runs only while `isEyeGaging`.
class Frax_Manager_VR : public UniqueComponent<Frax_Manager_VR, sceneSingleton> {
public:
    enum class PlayStyle { Tblet, Calder };
    PlayStyle playStyle = PlayStyle::Tblet;
    bool isEyeGaging = false;

    static Ref<Frax_Manager_VR> Inn() { return find(); }

    VQ_EXPOSE(Frax_Manager_VR, playStyle, isEyeGaging)
};

/// Equips a scene for the chosen play: in the viewer the gaze ring and stereo, on the tablet the gyroscope look.
class Frax_InitComponent : public Component {
public:
    Ref<Node> gageCanvas;  ///< the gaze ring, shown in the viewer only
    Ref<XRRotate> camRot;
    bool switchesStereo = true;  ///< the school's copy leaves stereo as the warning notice set it

private:
    void wake() override;

    VQ_EXPOSE(Frax_InitComponent, gageCanvas, camRot, switchesStereo)
};

/// Switches stereo for a scene, as it wakes or when asked.
class State_VR : public Component {
public:
    bool isAwakeSetting = false;
    bool isVR = false;

    void SetVR(bool _isVR) { Stereo::setEnabled(_isVR); }

private:
    void wake() override {
        if (isAwakeSetting) SetVR(isVR);
    }

    VQ_EXPOSE(State_VR, isAwakeSetting, isVR, SetVR)
};

/// Fits a screen panel to the device's screen where the pupil plays in the viewer.
class Frax_RectCheck : public Component {
public:
    Ref<CanvasScaler> parentCanScale;
    Vec2 ratio_Changed;
    Vec2 posiValue;
    bool isChangeScale = false;
    float changeValue = 0.5f;
    bool faceCam = false;
    /// Per copy: the school's fits in every play style and places the panel at (600, 600) of the new size.
    bool inViewerOnly = true;

private:
    void start() override;

    Ref<UiRect> myRT;

    VQ_EXPOSE(Frax_RectCheck, parentCanScale, posiValue, isChangeScale, changeValue, faceCam, inViewerOnly)
};

/// Remembers its node's pose at the start and puts it back when asked.
class Frax_WritePosition : public Component {
public:
    Vec3 startPosi3, startAngle;

    void ResetPosi();

private:
    void start() override;

    VQ_EXPOSE(Frax_WritePosition, ResetPosi)
};

/// Loads the second scene of the lesson's package in the background.
class Frax_Sync_Load : public Component {
    void start() override { run(load()); }
    Routine load();

    VQ_EXPOSE(Frax_Sync_Load)
};

/// Keeps its object across scene loads.
class Frax_DontDestroy : public Component {
    void start() override { node().keepAcrossScenes(); }

    VQ_EXPOSE(Frax_DontDestroy)
};

/// Marks the objects of the scene editor's controller.
class Frax_EditController : public Component {
    VQ_EXPOSE(Frax_EditController)
};

/// Hides its node where the pupil plays in the viewer, or with `outsideViewer` wherever else the pupil plays.
class Frax_UnuseSet : public Component {
public:
    bool outsideViewer = false;  ///< hides it in every other play instead

private:
    void start() override;

    VQ_EXPOSE(Frax_UnuseSet, outsideViewer)
};

/// The liquid in a container, drawn as a column whose height follows `level` (0 empty, 1 full). Its surface stays
/// level and sways back after a push.
class LiquidVolumeAnimator : public Component {
public:
    float level = 0;
    Ref<Node> surface;             ///< the column, scaled on y from the container's bottom
    Vec3 finalAnchor, finalPoint;  ///< the surface's up runs from the anchor to the point
    Vec3 anchorVelocity;

    void AddForce(Vec3 force) { anchorVelocity += force; }

private:
    void wake() override;
    void lateUpdate() override;

    Vec3 sway_;

    VQ_EXPOSE(LiquidVolumeAnimator, level, surface, AddForce)
};

}  // namespace vq::app::safety_kit
