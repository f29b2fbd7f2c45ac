#pragma once

#include "engine/engine.h"

namespace vq::app {

/// The legacy UI toolkit, or the engine's.
enum class GUI_Type { QAND, YELT };

/// Keeps the main camera's pose; the gaze ray leaves from here.
class DummyCamera : public Component {
    void lateUpdate() override;

    VQ_EXPOSE(DummyCamera)
};

/// A button whose `Click` answers the pointer.
class clickctrl : public Component, public PointerClickHandler {
public:
    Event<> Click, Over, Exit;
    bool ButtonSuoud = true;  ///< a gaze that selects it plays the selection sound

    void onPointerClick(PointerEvent&) override { Click(); }

private:
    VQ_EXPOSE(clickctrl, Click, Over, Exit, ButtonSuoud)
};

/// A button with a collider, for the `AimController` and for a finger.
class VRInteractionButton : public clickctrl, public MouseHandler {
public:
    void onPointerClick(PointerEvent&) override { clickOnce(); }
    void onMouseUp() override { clickOnce(); }

private:
    /// One tap arrives both as a pointer event and as a mouse message.
    void clickOnce();

    int64_t clickedFrame_ = -1;

    VQ_EXPOSE(VRInteractionButton)
};

/// Selects the collider that the gaze rests on. What happens then depends on the name of its parent: "StartBtn",
/// "HomeBtn", "PreviousMenu" and "ExitBtn" are the menu's; below any other, its `VRInteractionButton` is clicked.
/// On a camera's canvas the reticles, with what lies within them (the dot), stand just before the collider that the
/// gaze meets, as large in the eye, and on the canvas where it meets none: in the viewer both eyes see the dot on the
/// same spot of what they look at.
class AimController : public Component {
public:
    GUI_Type gui_type = GUI_Type::YELT;
    Ref<Node> objAimForQAND, objAimForYELT;  ///< the reticles, each with a filled image
    float aimDuration = 1.5f;                ///< seconds
    List<Ref<AudioSource>> aimAudioSource;   ///< on entering, on selecting
    float maxDistance = Physics::unlimited;  ///< how far the gaze reaches
    /// Colliders whose names contain this are no targets: the gaze passes through them, and `gazeThrough` hears of
    /// them. Empty: every collider is one.
    String seeThrough;
    /// A menu button's dwell also clicks its `VRInteractionButton`, after the menu's action.
    bool clicksMenuButtons = false;
    float blinkSeconds = 0.75f;  ///< each half of an outlined target's blink
    /// Leaving an outlined target leaves its outline on, opaque yellow, rather than switching it off.
    bool outlineStaysYellow = false;
    /// The target's events are those of any `clickctrl` on it, not only of a `VRInteractionButton`.
    bool firesClickctrl = false;
    /// Each target runs its own dwell: the aim only tells it, on the first frame that the gaze meets it, through
    /// `enterTarget`, and then tells the last target `leaveTarget`. It fills no reticle and selects nothing itself.
    bool handsOverTargets = false;
    /// A target is taken in the frame the gaze first meets it, rather than in the next; the one it left is let go
    /// first, so that a gaze going straight from one target to another still completes.
    bool entersAtOnce = false;
    /// A collider under a canvas group that takes no touches, as a world canvas that has given way, is no target:
    /// the gaze passes through it to what lies behind.
    bool passesUntouchable = false;

    void StartContent();
    void GotoSubTitle();
    void PreviousMenu();
    void GoToMainTitle();
    /// With `handsOverTargets`: the last target hears that the gaze has left it.
    void endGaze() { handOver({}); }
    /// Stops the fill and empties the reticle. The gaze leaves and comes back to fill it again.
    void emptyAim();

protected:
    void wake() override;
    void update() override;
    void lateUpdate() override;
    /// The reticles go back onto their canvas.
    void onDisable() override {
        gazeDepth = 0;
        lateUpdate();
    }
    /// Every frame while `seeThrough` is set: whether the gaze runs through such a collider.
    virtual void gazeThrough(bool /*seen*/) {}
    virtual void enterTarget(Ref<Node> /*target*/) {}
    virtual void leaveTarget(Ref<Node> /*target*/) {}
    /// Whether resting on it fills the reticle. One that does not makes no sound and hears only `leftUnfilled`.
    virtual bool fills(Ref<Node> /*target*/) { return true; }
    virtual void leftUnfilled(Ref<Node> /*target*/) {}
    /// After a full dwell and the menu's action or the button's click, if there was one.
    virtual void selected(Ref<Node> /*target*/, bool /*clicked*/) {}
    /// Every frame the gaze meets something: true when the lesson deals with it, so that it is no target.
    virtual bool takesHit(const RayHit& /*hit*/) { return false; }
    /// Every frame the gaze meets nothing.
    virtual void hitsNothing() {}
    /// Lets the target go: its fill empties and its blink stops.
    void leave();

private:
    /// The nearest target on the gaze, and whether the gaze meets a `seeThrough` collider anywhere along it.
    RayHit target(bool& through) const;
    void enter(Ref<Node> target);
    void startLegacyFill(Ref<Node> target);
    void select(Ref<Node> target);
    Ref<clickctrl> buttonOf(const Node& target) const;
    void handOver(Ref<Node> target);
    /// The reticles and what lies within them, with their scale and depth on their canvas.
    void findReticleParts();

    struct ReticlePart {
        Ref<Node> node;
        Vec3 scale;
        float z = 0;
    };
    List<ReticlePart> reticleParts;
    bool reticlePartsFound = false;
    float gazeDepth = 0;  ///< along the gaze to the nearest target this frame; 0 for none

    Ref<DummyCamera> player;
    GazeOnset onset;
    Ref<Node> lastRayCastObj;
    bool isOver = false;
    bool unfilled = false;         // the target under the gaze does not fill
    Tween sequence, currentTween;  // the outline's blink, the reticle's fill

    VQ_EXPOSE(AimController, gui_type, objAimForQAND, objAimForYELT, aimDuration, aimAudioSource, maxDistance,
              seeThrough, clicksMenuButtons, blinkSeconds, outlineStaysYellow, firesClickctrl, handsOverTargets,
              entersAtOnce, passesUntouchable, StartContent, GotoSubTitle, PreviousMenu, GoToMainTitle)
};

}  // namespace vq::app
