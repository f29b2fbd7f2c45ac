#pragma once

#include "frameworks/virtual_lab/simple_animations.h"

namespace vq::app::virtual_lab {

/// Marks the chamber's reflections as live; the vacuum switches it on once the air is gone.
class ReflectionProbe : public Component {
private:
    VQ_EXPOSE(ReflectionProbe)
};

}  // namespace vq::app::virtual_lab

/// The free-fall lab: two cranes drop a feather and a ball, first through air and then in a vacuum.
namespace vq::app::virtual_lab::free_fall {

/// Runs the experiment: the cranes grip and lift the objects, drop them when asked, and pump the chamber empty.
class PinchAnimation : public Component {
public:
    Ref<SimpleRotationAnimation> leftRotPart1, leftRotPart2, rightRotPart1, rightRotPart2;
    Ref<SimplePositionAnimation> leftPos, rightPos;
    Ref<SimpleScaleAnimation> leftScale, rightScale;
    Ref<SimplePositionAnimation> aPos, bPos;  ///< the feather's and the ball's way into place
    Ref<AudioSource> narration;
    Shared<AudioClip> ttsNo3, ttsNo5, ttsNo4, ttsNo45, ttsNo6_LetusGoToTheMoon;
    Shared<AudioClip> winEffectSound;
    Ref<Collider> step1collider, step2collider;
    Ref<Node> graphObj, graph2Obj;
    Ref<ReflectionProbe> reflectionProbe;
    Ref<Node> aircompresseorSound, vacuumParticle, capsule, bgObj;
    bool isVacuum = false;
    Ref<Node> warning;
    Ref<Node> SummeryCanvas;
    Ref<AudioSource> crane_Left, crane_Right;
    RoutineHandle runningCoroutine;
    Ref<Text> boardStepText;  ///< not used here
    Ref<Node> uis;
    VoidNotier onIntroFinished;
    VoidNotier onFirstExpFinished;
    Ref<Node> result;

    void StartPinchAni_1() { startOnce(CoroutinePinchAnimation1()); }
    void FallButtonAction() { startOnce(CoroutineFallButtonAction()); }
    void StartPinchAni_3(Ref<SimpleLightAnimation> spot) { startOnce(CoroutinePinchAnimation3(spot)); }
    void ReLoadScene() { Scenes::load(0); }
    void QuitApp();

private:
    void startOnce(Routine sequence);
    Routine CoroutinePinchAnimation1();
    Routine CoroutineFallButtonAction();
    Routine CoroutinePinchAnimation3(Ref<SimpleLightAnimation> spot);
    Routine tell(Shared<AudioClip> clip);
    void setHeld(bool held);

    VQ_EXPOSE(PinchAnimation, leftRotPart1, leftRotPart2, rightRotPart1, rightRotPart2, leftPos, rightPos, leftScale,
              rightScale, aPos, bPos, narration, ttsNo3, ttsNo5, ttsNo4, ttsNo45, ttsNo6_LetusGoToTheMoon,
              winEffectSound, step1collider, step2collider, graphObj, graph2Obj, reflectionProbe, aircompresseorSound,
              vacuumParticle, capsule, bgObj, isVacuum, warning, SummeryCanvas, crane_Left, crane_Right, boardStepText,
              uis, result, StartPinchAni_1, FallButtonAction, StartPinchAni_3, ReLoadScene, QuitApp)
};

/// Passes the experiment's two notices on to the scene and plays the fall on the fall control's animators.
class StepCatcher : public Component {
public:
    Ref<PinchAnimation> pinchAnim;
    Events onIntroFinishedEvents, onFirstFinishedEvents;
    Ref<Animator> feather, ball, buttonBlinker;

    void SubscribeFirstFinished() { onFirstFinishedEvents(); }
    void OnFallButtonClicked();

private:
    void start() override;
    void onDisable() override;
    void SubscribeIntroFinished() { onIntroFinishedEvents(); }

    VQ_EXPOSE(StepCatcher, onIntroFinishedEvents, onFirstFinishedEvents, feather, ball, buttonBlinker,
              SubscribeFirstFinished, OnFallButtonClicked)
};

/// Puts the player back on its starting point after a fall out of the lab, or on a spot a frame after it is asked.
class PlayerTeleport : public Component {
public:
    static constexpr float lowest = -46.6f;

    Ref<Node> teleportSpot;
    Vec3 startPos;

    void StartTeleport() { place(startPos, Quat::identity); }
    void DeleayTeleport();

private:
    void wake() override { Log::setEnabled(false); }
    void start() override;
    Routine PlayerHeight();
    Routine CoroutineTeleport();
    void place(Vec3 position, Quat rotation);

    VQ_EXPOSE(PlayerTeleport, teleportSpot, startPos, StartTeleport, DeleayTeleport)
};

/// Makes a falling body tumble the faster it falls.
class VelocityToTorque : public Component {
public:
    Ref<RigidBody> aRigidbody;

private:
    void wake() override { aRigidbody = node().get<RigidBody>(); }
    void physicsStep() override;

    VQ_EXPOSE(VelocityToTorque)
};

/// Draws its line through the objects of `transforms`, wherever they are.
class LineRendererExtention : public Component {
public:
    List<Ref<Node>> transforms;
    Ref<LineRenderer> lineRenderer;

private:
    void wake() override { lineRenderer = node().get<LineRenderer>(); }
    void update() override;

    VQ_EXPOSE(LineRendererExtention, transforms)
};

/// Gives a label the text of the platform the application runs on. Platforms go by their runtime numbers: 0 and 7
/// the desktop editors, 1 and 2 the Mac and Windows players, 8 the iPhone, 11 Android, 13 Linux.
class PlatformDependentText : public Component {
public:
    struct PlatformTextPair {
        int m_Platform = 11;
        String m_Text;

        VQ_EXPOSE(PlatformTextPair, m_Platform, m_Text)
    };

    Ref<Text> m_TextComponent;
    List<PlatformTextPair> m_PlatformTextPairs{{0, ""}, {7, ""}, {2, ""}, {11, ""}};

    /// The runtime number of the platform the application runs on.
    static int runningPlatform();

private:
    void wake() override;

    VQ_EXPOSE(PlatformDependentText, m_TextComponent, m_PlatformTextPairs)
};

/// The lab's gaze time.
class InitializeSettingValue : public Component {
public:
    static constexpr float gazeTime = 3.0f;

private:
    VQ_EXPOSE(InitializeSettingValue)
};

/// A board text and the narration clip it belongs to.
struct ClipText {
    Shared<AudioClip> clip;
    String text;

    VQ_EXPOSE(ClipText, clip, text)
};

/// Shows on the board the text of the narration clip being played.
class BoardStepControl : public Component {
public:
    List<ClipText> clipTexts;
    Ref<AudioSource> narrationSource;
    Ref<Text> boardText;
    String lastClipName;
    String curClipName;  ///< not used

private:
    void start() override { run(follow()); }
    Routine follow();
    String clipName() const;

    VQ_EXPOSE(BoardStepControl, clipTexts, narrationSource, boardText, lastClipName)
};

}  // namespace vq::app::virtual_lab::free_fall
