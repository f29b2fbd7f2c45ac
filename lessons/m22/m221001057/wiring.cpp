/*
 * Turns touches, mouse presses or a dwelling gaze into actions on a wiring bench, and keeps the
 * record of which wire joins which terminals. Each frame lateUpdate casts a ray along the pointer
 * or the gaze, and the hit presses a button, takes a plug or calls Func_Enter on an object. A plug
 * dragged into a terminal's trigger is entered in the lists of both elements, and the terminal
 * then ends the drag by writing to the Touch singleton. That shared state (dragObj, oneClick,
 * wireAnchorCheck, isClickEnable) ties the parts together, and the warning also switches
 * isClickEnable off for a while.
 */
#include "lessons/m22/m221001057/wiring.h"

#include "frameworks/program_kit/holders.h"
#include "frameworks/program_kit/program_manager.h"

namespace vq::app::m221001057 {
namespace {

// Picking rays leave out the layer DragCube and dragging rays the layer NonDrag, so the same ray
// can meet different things in the two.
LayerMask allBut(StringView layer) { return ~LayerMask::named(layer); }

}  // namespace

// Input.

void Touch::wake() {
    // The base's registration waits for the first use of `Instance`.
    if (const Ref<program_kit::VRState> state = program_kit::VRState::Inn()) isVR = state->isVR;
}

void Touch::start() {
    if (!mainCamera) mainCamera = Camera::main();
    // wake has settled isVR by now, so the stereo switch and the gaze node follow one mode.
    // Without a VRState the field keeps its own value, false.
    run(Set_XR(isVR));
    if (gaze) gaze->setActive(isVR);
    Func_GazeOff();
}

Routine Touch::Set_XR(bool _isOn) { co_await program_kit::switchStereo(_isOn); }

void Touch::Set_Dist(float _dist) {
    if (canvas_Gage) canvas_Gage->planeDistance = _dist;
}

void Touch::Func_GazeOff() {
    timer = 0;
    isGazeOver = false;
    if (image_Gaze) image_Gaze->setFillAmount(0);
}

void Touch::Func_Zoom(Ref<Node> obj) {
    if (!obj || touchList.size() < 2) return;
    const vq::Touch& first = touchList[0];
    const vq::Touch& second = touchList[1];
    // The earlier gap is rebuilt from each finger's delta, so no state is kept between frames.
    // Fingers going from 100 to 120 apart give change = -20; with dt = 0.02 the goal lies 0.04
    // higher in z and 0.04 lower in y.
    const float before = distance(first.position - first.delta, second.position - second.delta);
    const float change = before - distance(first.position, second.position);
    const Vec3 now = obj->position();
    const float dt = Time::delta();
    const float z = std::clamp(now.z - change * dt * 0.1f, -8.11f, 0.f);
    const float y = std::clamp(now.y + change * dt * 0.1f, 3.72f, 6.65f);
    // Only dt * zoomSpeed of the way to the clamped goal is covered in a frame, so an object that
    // starts outside the ranges drifts into them instead of jumping.
    obj->setPosition(lerp(now, Vec3(now.x, y, z), dt * zoomSpeed));
}

Ref<Button> Touch::buttonOf(const Ref<Node>& node) { return node ? node->get<Button>() : Ref<Button>(); }

// The button must not be null; both paths test it first. An unusable button raises nothing, yet
// the callers still count the press as spent.
bool Touch::press(const Ref<Button>& button) {
    if (!button->isUsable()) return false;
    button->onClick.raise();
    return true;
}

void Touch::lateUpdate() {
    touchList.clear();
    if (isClickEnable) {
        touchList = Input::touches();
        if (touchList.size() >= 2) Func_Zoom(zoomObj);
    }
    // Both paths dereference the camera, so it is looked up again when missing, and without one
    // neither path runs.
    if (!mainCamera) mainCamera = Camera::main();
    if (mainCamera) {
        if (isVR) {
            gazePath();
        } else {
            pointerPath();
        }
    }
    touchList.clear();
}

void Touch::refuse() {
    waringCanvas->show();
    Frax_SoundManager::Instance()->EffectPlayOneShot("Error");
}

void Touch::dragTo(const Ray& ray) {
    const RayHit onTable = Physics::raycast(ray, mainCamera->farClip, allBut("NonDrag"));
    if (!onTable) return;
    Set_Dist(distance(mainCamera->node().position(), onTable.point));
    // Off the table the plug stays where it last was, though the canvas distance has already
    // followed the hit.
    if (onTable.node->tag() != "DragCube") return;
    if (!dragObj->activeInHierarchy()) {
        // Its wire went away under the hand.
        dragObj = {};
        return;
    }
    const Ref<Frax_DragWire> plug = dragObj->get<Frax_DragWire>();
    // Called on every frame of the drag; startDragWire starts its routine only when none is
    // running.
    plug->startDragWire();
    dragObj->setPosition(onTable.point);
}

void Touch::touchObject(const Ref<Node>& target) {
    if (flowManager->isFlow && target->tag() != "Switch") return refuse();
    // Holds until the button is released, so one long press acts once. Without it Func_Enter would
    // toggle a terminal's cap on each frame of the press.
    if (oneClick) return;
    if (target->tag() == "Wire") {
        wireAnchorCheck = false;
        dragObj = target;
        oneClick = true;
    } else if (const Ref<Frax_InteractOBJ> object = target->get<Frax_InteractOBJ>()) {
        object->Func_Enter();
        oneClick = true;
    }
}

void Touch::pointerPath() {
    if (Input::mouseUp(0)) {
        oneClick = btnOneClick = false;
        // A plug released away from a terminal goes back to its rest. One that has just connected
        // has set wireAnchorCheck and must stay where it is.
        if (dragObj && !wireAnchorCheck) {
            if (const Ref<Frax_DragWire> plug = dragObj->get<Frax_DragWire>()) plug->stopDragWire();
            dragObj = {};
        }
    }
    if (!Input::mouseHeld(0) || Input::mouseUp(0)) return;
    const Ray ray = mainCamera->screenRay(Input::mousePosition());
    hit = Physics::raycast(ray, mainCamera->farClip, allBut("DragCube"));
    if (!btnOneClick && hit) {
        if (const Ref<Button> button = buttonOf(hit.node)) {
            press(button);
            btnOneClick = true;
            return;
        }
    }
    // Buttons are handled above this test, so they still answer while the bench itself takes no
    // input.
    if (!isClickEnable) return;
    // The frame that takes a plug does not move it; dragging starts with the next frame on which
    // the button is held.
    if (!dragObj) {
        if (hit) touchObject(hit.node);
        return;
    }
    dragTo(ray);
}

void Touch::gazePath() {
    const Vec3 eye = mainCamera->node().position();
    // This is still the hit of the frame before, as the new ray is cast below.
    if (hit) Set_Dist(distance(eye, hit.point));
    const Ray ray(eye, mainCamera->node().forward());
    hit = Physics::raycast(ray, float(distanceOfRay), allBut("DragCube"));
    const Ref<Node> target = hit ? hit.node : Ref<Node>();
    Ref<Node> choosable;
    if (target && !dragObj) {
        // With bench input off only buttons can start a dwell, so the ring does not fill on a
        // terminal that would not answer.
        const bool usable = isClickEnable
                                ? target->tag() == "Wire" || target->get<Frax_InteractOBJ>() || buttonOf(target)
                                : bool(buttonOf(target));
        if (usable) choosable = target;
    }
    if (!dragObj) {
        const Ref<Node> resting = onset_.rest(choosable);
        if (!resting) {
            Func_GazeOff();
        } else {
            isGazeOver = true;
        }
    }
    if (isGazeOver) {
        timer += Time::delta();
        // With gazeTime at 2, a timer of 0.5 fills a quarter of the ring; the minimum keeps it
        // from passing full.
        if (image_Gaze) image_Gaze->setFillAmount(std::min(1.f, timer / gazeTime));
    }
    const bool full = isGazeOver && timer >= gazeTime;
    if (full) {
        if (const Ref<Button> button = buttonOf(target)) {
            GazeOnset::chose(*target);
            // The dwell is cleared before the press, so a target still under the eyes has to be
            // looked at afresh.
            onset_.reset();
            press(button);
            Func_GazeOff();
            return;
        }
    }
    if (!isClickEnable) return;
    // A gaze drag has no release: the plug follows the middle of the view until a terminal takes
    // it or its node goes inactive.
    if (dragObj) return dragTo(mainCamera->viewportRay(Vec2(0.5f, 0.5f)));
    if (!full) return;
    GazeOnset::chose(*target);
    onset_.reset();
    Func_GazeOff();
    if (flowManager->isFlow && target->tag() != "Switch") return refuse();
    if (target->tag() == "Wire") {
        wireAnchorCheck = false;
        dragObj = target;
    } else if (const Ref<Frax_InteractOBJ> object = target->get<Frax_InteractOBJ>()) {
        object->Func_Enter();
    }
}

// Touch hooks.

void Frax_InteractMainSwitch::Func_Enter() {
    Frax_SoundManager::Instance()->EffectPlayOneShot("Switch");
    power->Func_MainSwitchOnOff();
}

// Terminals.

void Frax_ElecticObjAnchor::Func_Enter() {
    logInfo("앵커 클릭");
    if (enterImg) enterImg->hide();
    // The connection is undone before the wire is toggled, so a wire about to be hidden is no
    // longer in any element's list.
    Func_WireAnchorReset();
    Func_LinkWireReset();
    Func_CapCheck();
    Func_WireActiveCheck();
}

void Frax_ElecticObjAnchor::Func_OpenCap() {
    if (downCap) {
        upCap->show();
        downCap->hide();
    }
    isOpen = true;
}

// While another wire is plugged in, the cap stays drawn open although isOpen turns false; the flag
// and the picture may therefore differ.
void Frax_ElecticObjAnchor::Func_CloseCap() {
    if (upCap && !otherAnchorWire) {
        upCap->hide();
        downCap->show();
    }
    isOpen = false;
}

void Frax_ElecticObjAnchor::Func_CapCheck() {
    if (isOpen) {
        Func_CloseCap();
    } else {
        Func_OpenCap();
    }
}

void Frax_ElecticObjAnchor::Func_WireActiveCheck() {
    if (thisAnchorWire) thisAnchorWire->node().setActive(!thisAnchorWire->node().active());
}

// The side flag picks which of the element's two lists takes the wire. On a connection this serves
// the element plugged into, and Func_SetOutPutObj the one where the wire starts.
void Frax_ElecticObjAnchor::Func_SetInPutObj(Ref<Frax_WireInfo> _wire, bool _isRight) {
    thisAnchorElectricObj->side(_isRight).add(_wire);
}

void Frax_ElecticObjAnchor::Func_SetOutPutObj(Ref<Frax_WireInfo> _wire, bool _isRight) {
    thisAnchorElectricObj->side(_isRight).add(_wire);
}

void Frax_ElecticObjAnchor::Func_WireAnchorReset() {
    if (!thisAnchorWire) return;
    // A local copy, because letGo empties the wire's own reference to this terminal.
    const Ref<Frax_ElecticObjAnchor> plugged = thisAnchorWire->endConnectedAnchor;
    if (!plugged) return;
    plugged->letGo(thisAnchorWire);
}

// Both elements' lists are cleared before endConnectedAnchor, and the wire may then be plugged in
// again, since onTriggerEnter refuses one that still has an end.
void Frax_ElecticObjAnchor::letGo(const Ref<Frax_WireInfo>& wire) {
    if (const Ref<Frax_ElecticObjAnchor> start = wire->startConnectedAnchor) {
        start->thisAnchorElectricObj->Func_RemoveList(wire->thisDrag, start->isRight);
    }
    thisAnchorElectricObj->Func_RemoveList(wire->thisDrag, isRight);
    wire->endConnectedAnchor = {};
    if (otherAnchorWire != wire) return;
    // Another plug that still sits here becomes the one this terminal holds.
    otherAnchorWire = {};
    // The list also holds wires that start at this side, hence the test of the end. If A and B
    // both sit here and B, the one held, is pulled out, A is found and held instead.
    for (const Ref<Frax_WireInfo>& staying : thisAnchorElectricObj->side(isRight)) {
        if (staying && staying->endConnectedAnchor && &*staying->endConnectedAnchor == this) otherAnchorWire = staying;
    }
}

// Closes each open terminal of the linked group; unlinked terminals are left alone.
void Frax_ElecticObjAnchor::Func_LinkWireReset() {
    if (!isLink) return;
    for (const Ref<Frax_ElecticObjAnchor>& member : linkAnchorArr) {
        if (!member || !member->isOpen) continue;
        if (!member->otherAnchorWire) {
            if (member->upCap) member->upCap->hide();
            if (member->downCap) member->downCap->show();
        } else if (!thisAnchorWire || !thisAnchorWire->node().active()) {
            if (member->upCap) member->upCap->hide();
            if (member->downCap) member->downCap->show();
            const Ref<Frax_ElecticObjAnchor> start = member->otherAnchorWire->startConnectedAnchor;
            start->Func_CapCheck();
            start->Func_WireActiveCheck();
            start->Func_WireAnchorReset();
            // Tested again because unplugging from the start terminal runs letGo on this member,
            // which may have emptied the field or put another wire in it.
            if (member->otherAnchorWire) {
                const Ref<Frax_ElecticObjAnchor> end = member->otherAnchorWire->endConnectedAnchor;
                if (end) {
                    end->Func_CapCheck();
                    end->Func_WireActiveCheck();
                    end->Func_WireAnchorReset();
                }
            }
        }
        // Its own wire, put away, lets go of where it was plugged, as no current runs through a hidden wire.
        if (member->thisAnchorWire) {
            member->Func_WireAnchorReset();
            member->thisAnchorWire->node().hide();
        }
        member->isOpen = false;
    }
}

void Frax_ElecticObjAnchor::Func_UnSetWire() {
    Func_CloseCap();
    if (thisAnchorWire) thisAnchorWire->node().hide();
}

// Both calls are toggles, so a second call undoes the first.
void Frax_ElecticObjAnchor::Func_SetWire() {
    Func_CapCheck();
    Func_WireActiveCheck();
}

// Func_UnSetWire only closes the cap and hides the wire, so the unplugging has to come first or
// the elements would stay joined through a hidden wire.
void Frax_ElecticObjAnchor::Func_ResetWire() {
    Func_WireAnchorReset();
    Func_LinkWireReset();
    Func_UnSetWire();
}

void Frax_ElecticObjAnchor::onDisable() {
    Func_WireAnchorReset();
    Func_LinkWireReset();
}

bool Frax_ElecticObjAnchor::isOwnGroupWire(const Node& root) const {
    if (thisAnchorWire && &thisAnchorWire->node() == &root) return true;
    if (!isLink) return false;
    return std::ranges::any_of(linkAnchorArr, [&](const Ref<Frax_ElecticObjAnchor>& member) {
        return member && member->thisAnchorWire && &member->thisAnchorWire->node() == &root;
    });
}

void Frax_ElecticObjAnchor::onTriggerEnter(Ref<Collider> other) {
    const Ref<Node> plug = other->node();
    const Ref<Node> root = plug->parent();
    // A terminal's own plug, or one from its linked group, passing through the trigger must not
    // join the element to itself.
    if (!root || isOwnGroupWire(*root)) return;
    if (plug->tag() != "Wire") return;
    const Ref<Frax_WireInfo> wire = root->get<Frax_WireInfo>();
    // A wire that already has an end is ignored, so it cannot end at two terminals or be entered
    // in the lists twice.
    if (!wire || !wire->startConnectedAnchor || wire->endConnectedAnchor) return;
    // Set at once, so that a release of the button no longer sends this plug back to its rest.
    Touch::Instance()->wireAnchorCheck = true;
    Func_LinkWireReset();
    otherAnchorWire = wire;
    wire->startConnectedAnchor->Func_SetOutPutObj(wire, wire->startConnectedAnchor->isRight);
    Func_SetInPutObj(wire, isRight);
    wire->endConnectedAnchor = this;
    logInfo("앵크");
    Frax_SoundManager::Instance()->EffectPlayOneShot("camera-shutter3");
    run(Co_AnchoredWire(plug));
}

void Frax_ElecticObjAnchor::Func_AnchoredWire(Ref<Node> _otherWire) { run(Co_AnchoredWire(_otherWire)); }

Routine Frax_ElecticObjAnchor::Co_AnchoredWire(Ref<Node> _otherWire) {
    // When onTriggerEnter starts this, otherAnchorWire is already set, so the cap stays up even if
    // the toggle goes to closing.
    Func_CapCheck();
    Func_RotateAnchor(_otherWire);
    const Ref<Touch> touch = Touch::Instance();
    touch->isClickEnable = false;
    touch->dragObj = {};
    // Bench input is off until the end of the frame, and oneClick lasts until the release, so the
    // press that brought the plug cannot take it again.
    touch->oneClick = true;
    // The eyes that brought the plug here rest on this terminal: they must move onto it again to touch it.
    touch->restGaze();
    // It stands out of the terminal, where a hand can take it again.
    _otherWire->setPosition(node().position() + Vec3(0, 0.2f, 0));
    co_await endOfFrame();
    touch->isClickEnable = true;
}

void Frax_ElecticObjAnchor::Func_RotateAnchor(Ref<Node> _wireTr) {
    const Ref<Frax_DragWire> plug = _wireTr->get<Frax_DragWire>();
    if (!plug || !plug->thisAnchorPos || !plug->anchorRot) return;
    const Vec3 d = plug->thisAnchorPos->position() - plug->anchorRot->position();
    // Two points in the same place give no direction, so the yaw falls back to 0 and the plug is
    // set to (90, 0, 180).
    const float yaw = d.length() > 0 ? Quat::lookRotation(d).eulerAngles().y : 0;
    _wireTr->setEuler(Vec3(90, yaw, 180));
    if (_wireTr->childCount() > 0) _wireTr->child(0)->setLocalEuler(Vec3(0, 0, 180));
}

void Frax_ElecticObjAnchor::onTriggerExit(Ref<Collider> other) {
    // Any plug that sits here leaves, not only the last one to come: a terminal joins several wires, as the voltmeter's
    // two across the bulb's, and one pulled out under another would have gone back to its rest still joined here.
    const Ref<Node> root = other->node().parent();
    const Ref<Frax_WireInfo> wire = root ? root->get<Frax_WireInfo>() : Ref<Frax_WireInfo>();
    // A plug that merely passes by, or was already let go, must change nothing here, since the cap
    // check below is a toggle.
    if (!wire || !wire->endConnectedAnchor || &*wire->endConnectedAnchor != this) return;
    // Comes before the cap check, because Func_CloseCap leaves the cap up while otherAnchorWire is
    // set.
    letGo(wire);
    Func_CapCheck();
}

// Plugs.

void Frax_DragWire::start() {
    myPos = node().position();
    myRot = node().euler();
    rested_ = true;
    if (wire) wire->Rebuild();
}

void Frax_DragWire::startDragWire() {
    isDrag = true;
    if (!updataWire.isRunning()) updataWire = run(Co_UpdataWire(true));
}

// The flag never changes inside the loop, so a routine started with true ends only when its handle
// is stopped.
Routine Frax_DragWire::Co_UpdataWire(bool _dragTriger) {
    while (_dragTriger) {
        if (wire) {
            wire->wind = true;
            wire->Rebuild();
        }
        co_await nextFrame();
    }
}

void Frax_DragWire::stopDragWire() {
    isDrag = false;
    // Stopped before the reset; another pass of the routine would set wind to true again on the
    // resting wire.
    updataWire.stop();
    resetWirePos();
}

void Frax_DragWire::resetWirePos() {
    // Until start has stored the rest pose there is nowhere to return to, and onDisable may call
    // this earlier.
    if (!rested_) return;
    node().setPosition(myPos);
    node().setEuler(myRot);
    if (wire) {
        wire->wind = false;
        wire->Rebuild();
    }
}

void Frax_DragWire::onDisable() {
    isDrag = false;
    updataWire.stop();
    resetWirePos();
}

// Warning.

void Frax_WaringMessege::Func_Event() {
    // The running countdown is dropped first, so a repeated warning lasts its full second from the
    // latest call.
    waringPopup.stop();
    waringPopup = run(coPopup());
}

Routine Frax_WaringMessege::coPopup() {
    const Ref<Touch> touch = Touch::Instance();
    touch->isClickEnable = false;
    co_await seconds(1);
    touch->isClickEnable = true;
    node().hide();
}

}  // namespace vq::app::m221001057
