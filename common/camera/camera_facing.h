#pragma once

#include <optional>

#include "engine/engine.h"

namespace vq::app {

/// Turns towards a camera: points its forward axis at it (the world's up as up), or takes its rotation. The lessons'
/// camera-facing components are this with their own settings.
class FacingCamera : public Component {
public:
    enum class Turn { PointsAtIt, TurnsLikeIt, TurnsLikeItLocally };
    enum class Step { EveryFrame, AfterTheOthers, OnceAtStart };

    /// Empty: the main camera of its start, or of each frame with `followsMainCamera`. Set by code: a lesson that faces
    /// a camera of its own names it through a field of its own.
    Ref<Node> facedCamera;
    bool followsMainCamera = false;
    Turn turn = Turn::PointsAtIt;
    /// Every frame, every frame once everything else has moved, or only when it starts.
    Step step = Step::EveryFrame;
    /// Then half a turn about its own up axis, for a label whose readable side is its back.
    bool turnedAround = false;
    /// Above 0, it turns only while the camera sees its readable side more than this many degrees aside, as from the
    /// far end of a row of names before booths, and otherwise stands as the scene set it.
    float turnsBeyond = 0;

    /// Turns now.
    void Face();

protected:
    void start() override;
    void update() override {
        if (step == Step::EveryFrame) Face();
    }
    void lateUpdate() override {
        if (step == Step::AfterTheOthers) Face();
    }

    std::optional<Quat> home_;  // its own turn as the scene set it, kept with `turnsBeyond`

    VQ_EXPOSE(FacingCamera, followsMainCamera, turn, step, turnedAround, turnsBeyond, Face)
};

/// Faces the way the main camera does, about the chosen axes.
class CameraBillboard : public Component {
public:
    bool BillboardX = true, BillboardY = true, BillboardZ = true;
    float OffsetToCamera = 0;  ///< along its facing; below 0 it comes nearer
    /// Faces the point ahead of the camera from its position mirrored through the origin, not from its own.
    bool LookAtInverse = false;

private:
    void start() override { localStartPosition = node().localPosition(); }
    void update() override;

    Vec3 localStartPosition;

    VQ_EXPOSE(CameraBillboard, BillboardX, BillboardY, BillboardZ, OffsetToCamera, LookAtInverse)
};

/// Faces the way that the main camera of its start does.
class PellicLookAtCamera : public FacingCamera {
public:
    PellicLookAtCamera() { turn = Turn::TurnsLikeIt; }

private:
    VQ_EXPOSE(PellicLookAtCamera)
};

/// Turns its back to the main camera every frame, so that a label whose readable side is its back reads rightly.
class LookAtCam : public FacingCamera {
public:
    LookAtCam() {
        followsMainCamera = true;
        turnedAround = true;
    }

private:
    VQ_EXPOSE(LookAtCam)
};

/// Keeps a dialog turned like the "Camera" of its grandparent "360Object", or else like the main camera. While it is
/// enabled the dialog has a box collider.
class DialogController : public Component {
public:
    Routine Dialog_Follow(Ref<Node> npcDialog);

private:
    void onEnable() override;
    void onDisable() override;
    Ref<Collider> box() const;

    VQ_EXPOSE(DialogController)
};

/// Stays ahead of and below a camera, turned like it.
class FollowCamera : public Component {
public:
    Ref<Camera> cameraToFollow;  ///< empty: the main one
    float distanceZ = 6, distanceY = -4;

private:
    void update() override;

    VQ_EXPOSE(FollowCamera, cameraToFollow, distanceZ, distanceY)
};

/// Each time it is shown, swings about the main camera's upright to where the camera looks, keeping its distance and
/// height: a panel set ahead in the scene opens before the eyes of a pupil who turned elsewhere. Its place in the scene
/// is taken as straight ahead of its parent, wherever the parent has moved or turned since. With `tilts` it swings up
/// or down to the look as well, about the camera, so that a panel asked for while the pupil looks down (to a menu
/// below the view) opens whole before the eyes there, the look falling where it would on the panel straight ahead.
class ComesIntoView : public Component {
public:
    bool tilts = false;

private:
    void onEnable() override { isDue_ = true; }
    /// Once the look has been turned for the frame.
    void lateUpdate() override;

    std::optional<std::pair<Vec3, Quat>> home_;  // where the scene set it
    bool isDue_ = false;

    VQ_EXPOSE(ComesIntoView, tilts)
};

/// A board that rides along before the pupil and stays within sight however the head turns: while the main camera
/// looks no further than `slack` degrees to either side of the board's own heading, the board keeps its place, so that
/// the eyes can go over it and rest on its buttons; once the look goes further, the board swings about the camera's
/// upright, `catchUp` degrees a second, until it faces the look again. Each time a panel among the children of
/// `panels` that holds a button is switched on, the board turns to face the look at once. So the eyes that rest after
/// a turn, or where they chose before, lie in the middle of the board. Its place in the scene is straight ahead; its
/// parent (a rig or vehicle that carries the view) may turn or move.
class StaysInSight : public Component {
public:
    float slack = 10;    ///< degrees
    float catchUp = 90;  ///< degrees a second
    Ref<Node> panels;    ///< none: it turns to the look only when the look leaves the slack

private:
    /// Once the look has been turned for the frame.
    void lateUpdate() override;
    bool aPanelCameUp();

    std::optional<std::pair<Vec3, Quat>> home_;  // where the scene set it, in its parent
    float heading_ = 0;                          // degrees about the parent's upright, from straight ahead
    bool catchesUp_ = false;
    bool placed_ = false;
    List<Ref<Node>> shown_;  // the panels with buttons that were on at the last frame

    VQ_EXPOSE(StaysInSight, slack, catchUp, panels)
};

/// A name that the pupil may see from far off: beyond `readsTo` metres from the eyes it grows with its distance, so
/// that its letters stand as high as from there.
class FarCaption : public Component {
public:
    float readsTo = 18;

private:
    void wake() override { scale_ = node().localScale(); }
    void lateUpdate() override;

    Vec3 scale_ = Vec3::one;

    VQ_EXPOSE(FarCaption, readsTo)
};

}  // namespace vq::app
