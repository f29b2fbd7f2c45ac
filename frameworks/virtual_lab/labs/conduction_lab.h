#pragma once

#include "frameworks/virtual_lab/lab_basics.h"

namespace vq::app::virtual_lab {

class ListenInterCondition;

/// One atom of a grid: it turns from white to red and jitters more as its heat rises.
class Atom : public Component {
public:
    float viveParam = 0.025f;  ///< the largest offset an axis, before the heat scales it
    float goalTime = 7.5f;     ///< seconds from cold to hot

    float HeatParam() const { return heatParam; }
    void setHeatParam(float heat);
    void InitAtom();
    void StartHeat() { run(heat()); }
    void ResetAtom();
    /// Back to where the atom started, in the world, whatever its parent has done since.
    void goHome();

private:
    void update() override;
    Routine heat();

    Vec3 originPos;
    /// `originPos` in the parent's space, as the parent was at `homeVersion` of its transform.
    Vec3 homeInParent;
    const Node* homeParent = nullptr;
    uint32_t homeVersion = 0;
    bool knowsHome = false;
    Ref<Renderer> mr;
    bool hasVived = false;
    float heatParam = 0;

    VQ_EXPOSE(Atom, viveParam, goalTime, HeatParam, StartHeat, ResetAtom)
};

/// A flat grid of atoms heated from one edge: each row starts `interval` seconds after the one before.
class AtomController : public Component {
public:
    Ref<Atom> instanciableAtom;
    List<List<Ref<Atom>>> atoms;  ///< [row x][column z]
    float distance = 0.1f;
    int xDimension = 10;  ///< rows, along which the heat travels
    int zDimension = 5;   ///< atoms a row
    bool IsInteractive = false;
    float interval = 5;  ///< seconds between two rows

    void StartViberation() { run(heatRows()); }
    void ResetAtoms();

private:
    void start() override { InitializeAtomContoller(); }
    void InitializeAtomContoller();
    Routine heatRows();

    bool hasInited = false;

    VQ_EXPOSE(AtomController, instanciableAtom, distance, xDimension, zDimension, IsInteractive, interval,
              StartViberation, ResetAtoms)
};

/// Shows one grid at a time and heats it from the start.
class TotalAtomController : public Component {
public:
    Ref<AtomController> curControl;

    void ActivateAtomController(Ref<AtomController> atom);

private:
    VQ_EXPOSE(TotalAtomController, ActivateAtomController)
};

/// Something the pupil picks up: held, it follows the hand; the next click drops it; reaching a target it goes.
class Grabbable : public Component {
public:
    VoidNotier onTriggerEnter;
    Ref<Node> hand;
    bool IsGrabbable = false;
    VoidBoolNotier OnGrabbed;  ///< true when picked up, false when let go
    /// What gives way while it is held, as its name tag: in hand it floats before the eyes, over whatever the pupil
    /// looks at, and at the view's edge as the pupil looks down.
    List<Ref<Node>> hiddenWhileHeld;

    bool IsGrabbed() const { return isGrabbed; }
    void setIsGrabbed(bool grabbed) { isGrabbed = grabbed; }
    void ChangeGrabState();
    void AddMethodEventTrigger();
    /// Lets go, whether it is held or not.
    void ReleaseObject(CustomEventData data);
    void ForLampCap() { ReleaseObject({}); }

private:
    void wake() override;
    /// Finds the hand and the body, and rests the object where the scene placed it until it is picked up.
    void InitialzeGrabbable();
    void update() override;
    Routine listenForTheDrop();

    friend class GrabbableContact;
    void reach(Ref<Collider> other);

    Ref<RigidBody> rb;
    Ref<Collider> coll;
    bool isGrabbed = false;

    VQ_EXPOSE(Grabbable, hand, IsGrabbable, hiddenWhileHeld, IsGrabbed, setIsGrabbed, ChangeGrabState,
              AddMethodEventTrigger, ForLampCap)
};

/// Hands the physics contacts of a `Grabbable`'s node to it.
class GrabbableContact : public Component, public TriggerHandler {
private:
    void onTriggerEnter(Ref<Collider> other) override {
        if (const Ref<Grabbable> owner = node().get<Grabbable>()) owner->reach(other);
    }

    VQ_EXPOSE(GrabbableContact)
};

/// A place to put a picked-up object.
class Collidee : public Component {
public:
    bool hasCollided = false;

private:
    VQ_EXPOSE(Collidee, hasCollided)
};

/// The glove flies to the pupil and is put on.
class GloveMove : public Component {
public:
    float spd = 5;  ///< units a second
    Shared<AudioClip> sfx;

    void StartMoveToPlayer();

private:
    Routine fly();

    VQ_EXPOSE(GloveMove, spd, sfx, StartMoveToPlayer)
};

/// Shows the warning as soon as the wax's animator is switched on.
class WaxWarnMessage : public Component {
public:
    Ref<Node> warnMessage;

private:
    void start() override;
    Routine watch();

    Ref<Animator> waxAni;

    VQ_EXPOSE(WaxWarnMessage, warnMessage)
};

/// Pages through pictures with a previous and a next button.
class ImagePages : public Component {
public:
    List<Shared<Texture>> images;
    int imageIndex = 0;
    Ref<Selectable> nextPageButton, prevPageButton;  ///< may be empty

    void NextPage();
    void PrevPage();

private:
    void showPage();

    Ref<Image> targetComponent;

    VQ_EXPOSE(ImagePages, images, imageIndex, nextPageButton, prevPageButton, NextPage, PrevPage)
};

/// Casts the thermal camera's view onto the boxes (layer 9) it should look at.
class CameraIndicator : public Component {
public:
    Ref<Node> thermalCam;

    void SetTrigger(String instruct) { anim->setTrigger(instruct); }
    void DestroyUseless() { destroyComponent(); }

private:
    void wake() override;
    void update() override;

    Ref<Animator> anim;
    Ref<Camera> internalCam;

    VQ_EXPOSE(CameraIndicator, thermalCam, SetTrigger, DestroyUseless)
};

/// A box that completes its condition when the thermal camera looks at it.
class ListenCam : public Component {
public:
    Ref<ListenInterCondition> targetCondition;

    void OnBoxCasted();
    void IntializeListenCam(Ref<ListenInterCondition> pc) { targetCondition = pc; }

private:
    bool hasCasted = false;

    VQ_EXPOSE(ListenCam, targetCondition, OnBoxCasted, IntializeListenCam)
};

/// Plays "CONDUCT" once it may, and completes its condition after its animator's first clip.
class AnimatableObject : public Component {
public:
    Ref<ListenInterCondition> condition;  ///< may be empty
    bool IsAnimatable = false;

    void StartAnimation();

private:
    void start() override;
    Routine finish(float length);

    Ref<Animator> anim;
    float animLength = 0;

    VQ_EXPOSE(AnimatableObject, condition, IsAnimatable, StartAnimation)
};

/// Kept for the scenes that place it; it does nothing.
class OpenCam : public Component {
public:
    void PlaceCamInFrontOfCam() {}

private:
    VQ_EXPOSE(OpenCam, PlaceCamInFrontOfCam)
};

/// Moves its object to a destination, keeping its rotation.
class Teleportation : public Component {
public:
    void TeleportTo(Ref<Node> destination) { node().setPosition(destination->position()); }

private:
    VQ_EXPOSE(Teleportation, TeleportTo)
};

}  // namespace vq::app::virtual_lab
