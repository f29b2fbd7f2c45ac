#pragma once

#include "engine/engine.h"
#include "shell/core/unique_component.h"

namespace vq::app::virtual_lab {

/// A list of calls that the scene binds, raised without arguments.
using Events = Event<>;
/// Plain notices between the lab's components: handlers are added and removed and raised in the order added.
using VoidNotier = Event<>;
using VoidBoolNotier = Event<bool>;

/// A pointer notice: the button (0 the left or a touch, 1 the right) and the place in screen pixels.
struct CustomEventData {
    int eventId = 0;
    Vec2 position;

    CustomEventData() = default;
    CustomEventData(int _eventId, Vec2 _position) : eventId(_eventId), position(_position) {}

    VQ_EXPOSE(CustomEventData, eventId, position)
};

using VoidCustomDataNotier = Event<CustomEventData>;

/// A lab's scene-wide component: the first of its scene that wakes is the one; a later one removes itself.
inline constexpr SingletonRules labSingleton{.searchScenes = false, .home = "", .duplicate = Duplicate::RemovesItself};

/// Marks a condition's object in its name while it runs and once it is met, so that the hierarchy shows the progress.
struct StaticMethods {
    static void ChangeNameToRunning(Ref<Node> object);
    static void ChangeNameToComplete(Ref<Node> object);
    /// The same with the lab's own markers, which may be "[RUNNING] " and a silent completion.
    static void ChangeNameTo_Running(Ref<Node> object);
    static void ChangeNameTo_Complete(Ref<Node> object);
    /// With the markers of the running lab.
    static void markRunning(Ref<Node> object);
    static void markComplete(Ref<Node> object);
};

/// Prepares a lab scene for the phone: keeps the screen awake while the lab runs, removes the web rig, raises
/// `onGameStarted` and hides the lab's culled layer from the rig's cameras.
class VRChanger : public Component {
public:
    enum class PlayMode { WEB, ANDROID };

    Events onGameStarted;
    Events anyKeyDown;  ///< open to the scene, and never raised
    PlayMode mode = PlayMode::ANDROID;
    Ref<Node> androidPlayer;
    Ref<Node> webPlayer;  ///< may be empty

private:
    void wake() override;
    void start() override;
    void onDestroy() override;
    /// Waits for a frame in which a key or a button goes down, and ends.
    Routine AnyKeyInputEvent();

    bool keptScreenOn_ = false;

    VQ_EXPOSE(VRChanger, onGameStarted, anyKeyDown, mode, androidPlayer, webPlayer)
};

/// Turns its object as far as the device turns, by the gyroscope's rate over each frame.
class RotationByGyro : public Component {
public:
    float xAngle = 0;  ///< yaw, degrees
    float yAngle = 0;  ///< pitch upward, degrees

private:
    void update() override;

    VQ_EXPOSE(RotationByGyro, xAngle, yAngle)
};

/// Places the pupil's hand, a child of the eye, along the gaze: `reach` ahead, but short of what the gaze meets first
/// by `clearance` from its face, and never lower than `lowest` above the ground, so that what the pupil holds stays
/// over the bench and in the middle of the view however far the pupil looks down, up or round.
class HandReach : public Component {
public:
    float reach = 2.9f;
    float lowest = 0.95f;
    float clearance = 0.15f;
    float nearest = 0.3f;  ///< the hand comes no nearer the eye

    /// How far ahead of the eye the hand stands for a gaze from `eye` along the unit `way`.
    float distanceAlong(Vec3 eye, Vec3 way) const;

private:
    void lateUpdate() override;

    VQ_EXPOSE(HandReach, reach, lowest, clearance, nearest)
};

/// A second camera takes the main camera's field of view a second after the start.
class CameraFieldView : public Component {
private:
    void start() override { run(Wait()); }
    Routine Wait();

    VQ_EXPOSE(CameraFieldView)
};

/// Shows the frame rate; F switches the text off and on.
class VRFPSCounter : public Component {
public:
    static constexpr float k_SmoothingCoef = 0.1f;
    float m_DeltaTime = 0;  ///< smoothed seconds a frame
    Ref<Text> m_Text;

private:
    void start() override { m_Text = node().get<Text>(); }
    void update() override;

    VQ_EXPOSE(VRFPSCounter, m_DeltaTime)
};

/// Idle copies of its templates, handed out oldest first; it makes another when it runs dry.
class ObjectPool : public Component {
public:
    List<Ref<Node>> m_Templates;
    int m_NumberInPool = 0;
    List<Ref<Node>> m_Pool;

    Ref<Node> GetObjectFromPool();
    void ReturnObjectToPool(Ref<Node> go);

private:
    void wake() override;
    void AddToPool();

    VQ_EXPOSE(ObjectPool, m_Templates, m_NumberInPool, GetObjectFromPool, ReturnObjectToPool)
};

/// Hides its object after `hideTimer` seconds of being shown, counted over all its showings.
class HideTimer : public Component {
public:
    float hideTimer = 4;  ///< seconds left

private:
    void update() override;
    bool IsTimeToHide();

    VQ_EXPOSE(HideTimer, hideTimer)
};

/// Draws its button faint, through its object's group, while the button's collider takes neither gaze nor touch: a
/// button shown ahead of the narration that hands it to the pupil reads as one to wait for.
class FaintWhileUnusable : public Component {
public:
    float faintAlpha = 0.4f;

private:
    void onEnable() override { fit(); }
    void update() override { fit(); }
    void fit();

    VQ_EXPOSE(FaintWhileUnusable, faintAlpha)
};

}  // namespace vq::app::virtual_lab
