#pragma once

#include "common/gaze/pointers.h"
#include "engine/xr/gaze_onset.h"
#include "frameworks/message_bus/services.h"
#include "frameworks/program_kit/singletons.h"

namespace vq::app::program_kit {

enum class FADEKIND { In, Out };

/// Fades the picture's alpha over scaled seconds.
Tween fadeImage(Ref<Image> image, float alpha, float seconds);

/// What an object does when the rig's touch or gaze chooses it.
class Frax_IObjectEvent {
public:
    virtual void Func_ClickEvent() {}
    virtual void Func_ResetEvent(bool /*_isFirst*/) {}
    virtual void Func_GazeInteraction() {}

protected:
    ~Frax_IObjectEvent() = default;
};

/// A gaze of the rig's camera that fills a ring of its own and chooses what lies under it once the ring is full. The
/// rig's pointer leaves what such a gaze chooses to it, so that the scene's pointer module does not choose it as well.
class RigGazeRing {
public:
    /// Whether this gaze, as it stands, chooses the target when its ring fills on it.
    virtual bool choosesByGaze(const Node& target) const = 0;

protected:
    ~RigGazeRing() = default;
};

/// A ring that fills while the gaze rests on something, over `seconds` of scaled or real time.
struct DwellRing {
    Ref<Image> image;
    float seconds = 1;
    bool unscaled = false;
    float timer = 0;

    /// One frame of dwelling; true once the ring is full.
    bool advance();
    void reset();
    float fill() const { return seconds > 0 ? clamp01(timer / seconds) : 1; }
};

/// The blur of a glide: the picture smears towards its middle by `Intensity` (0 none; negative pulls inwards).
class MotionBlur : public Component, public ImageEffect {
public:
    float Intensity = 0;
    Shared<Material> material;  ///< made with the shader "MotionBlur" when none is given

private:
    void onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

    VQ_EXPOSE(MotionBlur, Intensity, material)
};

/// Turns a target by the head tracking while stereo rendering is off, so that a handheld device is a window into the
/// scene.
class XRRotate : public message_bus::HeadRotation {
public:
    enum class RotateSpace { World, Self };
    /// When the stereo device is set up for the head tracking.
    enum class Setup {
        AtStart,              ///< stereo off, "cardboard" loaded
        AtStartUnlessLoaded,  ///< the same, loading only if another device is loaded
        GyroStyle,            ///< at creation, in the gyro play style; tracking on in that style
        WhileStereoOff,       ///< at creation, if stereo rendering is off; tracking on in the gyro play style
        NonIsVR,              ///< at start, only with `nonIsVR`
        None,                 ///< only when the lesson calls `setUpCardboard`
    };

    Ref<Node> rotateTarget;   ///< its own node when the scene names none
    Ref<Node> rotateTarget2;  ///< follows the target's heading alone
    RotateSpace rotateSpace = RotateSpace::World;
    bool isTracking = false;
    bool nonIsVR = false;
    Setup setup = Setup::AtStart;

    /// Set by a lesson's program manager that plays by the gyroscope.
    static inline PerLesson<bool> gyroPlayStyle;

    void SetRotateSpace(RotateSpace space) { rotateSpace = space; }
    void SetTracking(bool tracking) override { isTracking = tracking; }
    void SetLocalSpace(bool local) override { rotateSpace = local ? RotateSpace::Self : RotateSpace::World; }
    void Recenter() { Stereo::recenter(); }
    void TrackingInit();
    /// Stereo rendering off and "cardboard" loaded, so that the head tracking runs without the split view; without
    /// such a device the component switches itself off.
    void setUpCardboard();

protected:
    void wake() override;

private:
    void start() override;
    void physicsStep() override;
    void lateUpdate() override;
    /// Whether the engine offers the viewer "cardboard".
    static bool offersCardboard();

    VQ_EXPOSE(XRRotate, rotateTarget, rotateTarget2, rotateSpace, isTracking, nonIsVR, setup, SetRotateSpace,
              SetTracking, Recenter, TrackingInit)
};

/// The gaze of the rig's camera for the scene's pointer events: a target hears when the gaze comes onto it and when
/// it leaves. It draws nothing; the rig's gazes fill their own rings, and the module's dwell clicks only what they
/// leave.
class RigGazePointer : public CustomVizoBasePointer {
public:
    float distance = 50;

    float MaxPointerDistance() const override { return distance; }
    Radii GetPointerRadius() const override { return {}; }
    /// Not a target that a `RigGazeRing` on the pointer's node or above it chooses.
    bool dwellsOn(const Node& target) const override;
    void OnPointerEnter(const PointerHit&, bool) override {}
    void OnPointerHover(const PointerHit&, bool) override {}
    void OnPointerExit(Ref<Node>) override {}
    void OnPointerClickDown() override {}
    void OnPointerClickUp() override {}

    VQ_EXPOSE(RigGazePointer, distance)
};

/// The lesson's camera rig: the fade of every scene change and exit and, where the copy gazes, the gaze ring and the
/// rig's moves. Each scene brings its own.
class Frax_PlayerController : public Frax_Singlton<Frax_PlayerController>, public RigGazeRing {
public:
    // Anchor points of the forces lesson.
    Ref<Node> canvasPos, joystic, canvasPos2, ballPos, bowPos;

    Ref<Camera> playerCamera;
    Ref<MotionBlur> motionBlur;
    Ref<XRRotate> gyro;
    float speed = 2;  ///< forward move, units a second
    Ref<Image> fade;
    float fadeTime = 1;  ///< seconds of a fade; glides take twice as long
    Ref<Image> image_Gaze;
    float gazeTime = 2;  ///< seconds of dwell
    bool isGazeOver = false;
    bool isGazeEnd = true;
    float timer = 0;
    int distanceOfRay = 50;
    RoutineHandle moveRoutine;
    Vec3 firstPos, nowPos;
    bool isCommand = true;
    bool isMove = false;

    void Func_Fade(FADEKIND _kind);
    /// The gaze came onto a target: its ring fills once the gaze has moved onto it, not under a gaze that stood still.
    void Func_GazeOn() { isGazeOver = true; }
    void Func_GazeOff();
    void Func_SetCameraCommand(bool _isCommand);
    void Func_SetTransform(Ref<Node> _tr);
    void Func_LookAt(Vec3 _v3);
    void Func_MoveForward();
    void Func_MoveStop();
    void Func_MovePos(Vec3 _pos);
    void Func_MoveFirstPos();
    void Func_SetNowPos() { nowPos = node().position(); }
    void Func_SetPos() { node().setPosition(nowPos); }
    void Func_SetPosTo(Ref<Node> _tr) { node().setPosition(_tr->position()); }
    /// Glides towards the target for `speed`² seconds, slowing as it nears, then calls back; it does not snap.
    void Func_MovePosDynamic(Ref<Node> _target, Callback<> _callback = {}) {
        run(Co_MovePosDynamic(_target, std::move(_callback)));
    }
    /// Turns the rig a little each frame towards the look along the target's position vector (from the world's origin,
    /// so straight at the target only from there) until the controller is disabled.
    void Func_LookPosDynamic(Ref<Node> _target) { run(Co_LookPosDynamic(_target)); }

    /// A rig with a gaze ring chooses by gaze; one without, by touch.
    bool gazes() const { return bool(image_Gaze); }
    /// Where the copy's ring clicks buttons, a button or a gaze target that the ring's ray can hit; elsewhere what
    /// tells the rig that the gaze came onto it, and the kit's gaze targets.
    bool choosesByGaze(const Node& target) const override;

private:
    void Init() override {}
    void start() override;
    void update() override;
    void clickUpdate();
    void gazeUpdate();
    Routine coMoveForward();
    Routine coBlur();
    Routine Co_MovePosDynamic(Ref<Node> target, Callback<> callback);
    Routine Co_LookPosDynamic(Ref<Node> target);

    GazeOnset onset_;

    VQ_EXPOSE(Frax_PlayerController, canvasPos, joystic, canvasPos2, ballPos, bowPos, playerCamera, motionBlur, gyro,
              speed, fade, fadeTime, image_Gaze, gazeTime, distanceOfRay, Func_Fade, Func_GazeOn, Func_GazeOff,
              Func_SetCameraCommand, Func_SetTransform, Func_LookAt, Func_MoveForward, Func_MoveStop, Func_MovePos,
              Func_MoveFirstPos, Func_SetNowPos, Func_SetPos, Func_SetPosTo, Func_LookPosDynamic)
};

/// A test panel for the head rotation: its space, a heavy background, a turn of the rig and the frame rate.
class XRRotateSample : public Component {
public:
    Ref<Node> xrRig;
    Ref<message_bus::HeadRotation> xrRotate;
    Ref<Node> overloadBackgroundObject, veryOverloadBackgroundObject;
    Ref<Text> rotateSpaceText, overloadBackgroundActiveText, veryOverloadBackgroundActiveText, fpsText;
    float frames = 0, timeElap = 0, frametime = 0;
    bool leftRotate = false, rightRotate = false;

    void ToggleRotateSpace(bool isOn);
    void ToggleOverloadBackground(bool isOn);
    void ToggleVeryOverloadBackground(bool isOn);
    void ButtonXRRigReset() { xrRig->setRotation(Quat::identity); }
    void EventXRRigLeftRotate(bool rotate) { leftRotate = rotate; }
    void EventXRRigRightRotate(bool rotate) { rightRotate = rotate; }

private:
    void physicsStep() override;
    void update() override;

    VQ_EXPOSE(XRRotateSample, xrRig, xrRotate, overloadBackgroundObject, veryOverloadBackgroundObject, rotateSpaceText,
              overloadBackgroundActiveText, veryOverloadBackgroundActiveText, fpsText, ToggleRotateSpace,
              ToggleOverloadBackground, ToggleVeryOverloadBackground, ButtonXRRigReset, EventXRRigLeftRotate,
              EventXRRigRightRotate)
};

}  // namespace vq::app::program_kit
