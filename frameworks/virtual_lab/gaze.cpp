/*
 * Turns the pupil's gaze into uses of what it rests on. Each frame a raycaster casts a ray, looks
 * for an item or event trigger on the node it hits, and starts or stops the reticle's fill as that
 * target changes. The reticle grows the fill in its own update and fires the target once it is
 * full. The plain pair works on VRInteractive items, the web-bridge pair on event triggers through
 * pointer events.
 */
#include "frameworks/virtual_lab/gaze.h"

#include "frameworks/virtual_lab/lab_copy.h"

namespace vq::app::virtual_lab {

void VRInteractive::wake() {
    const Ref<EventTrigger> trigger = node().getOrAdd<EventTrigger>();
    // A touch works the item as the gaze does, only while its collider is on: the lab switches an item's collider
    // on at its turn and off once it has done its work.
    trigger->clicked += {this, [this](Shared<PointerEvent>) {
                             const Ref<Collider> collider = node().get<Collider>();
                             if (collider && !collider->enabled()) return;
                             ReticleFullFilled();
                         }};
}

void VRInteractive::ReticleEnter() {
    isOver = true;
    OnReticleEnter.raise();
}

void VRInteractive::ReticleExit() {
    isOver = false;
    clicked = false;
    fullFilled = false;
    clickTimerState = 0;
    OnReticleExit.raise();
}

void VRInteractive::ReticleFullFilled() {
    fullFilled = true;
    OnReticleFullFilled.raise();
}

void VRInteractive::MouseClick() {
    clicked = true;
    OnMouseClick.raise();
}

// The rest counts only until the first click, so one stay clicks once: at 0.25 s a frame and
// autoClickTime 1 the fourth frame raises OnMouseClick. A press through MouseClick() sets clicked
// too and stops the count; ReticleExit() starts it afresh.
void VRInteractive::update() {
    if (canMouseClick && isOver && !clicked) {
        clickTimerState += Time::delta();
        if (clickTimerState >= autoClickTime) {
            clicked = true;
            OnMouseClick.raise();
        }
    }
    if (isOver) OnReticleStay.raise();
}

void Reticle::wake() {
    if (isVR) SetReticlePosition();
}

// Needs two entries in m_Dots; with the defaults they go to (-150, -20) and (150, -20).
void Reticle::SetReticlePosition() {
    m_Dots[0]->setLocalPosition({-reticleX, reticleY, 0});
    m_Dots[1]->setLocalPosition({reticleX, reticleY, 0});
}

void Reticle::Show() {
    logInfo("Showing image");
    for (int i = 0; i < m_Dots.size(); ++i) m_Images[i]->node().show();
}

void Reticle::Hide() {
    for (int i = 0; i < m_Dots.size(); ++i) m_Images[i]->node().hide();
}

void Reticle::emptyImages() {
    for (const Ref<Image>& image : m_Images) image->setFillAmount(0);
}

void Reticle::fillInTime(Ref<VRInteractive> item) {
    emptyImages();
    interactive = item;
    isFilled = false;
    filling = true;
}

void Reticle::stopFilling() {
    interactive = {};
    isFilled = false;
    filling = false;
    emptyImages();
}

// Adds the frame's share to each image: at timeToFilled 3 and 0.03 s a frame that is 0.01, so
// about 100 frames fill it. A full image drops back to 0 at once, so the result is kept in
// isFilled, which stays true until the next fillInTime() or stopFilling().
bool Reticle::growFill() {
    for (const Ref<Image>& image : m_Images) {
        image->setFillAmount(image->fillAmount() + Time::delta() / timeToFilled);
        if (image->fillAmount() >= 1) {
            image->setFillAmount(0);
            isFilled = true;
        }
    }
    return isFilled;
}

void Reticle::update() {
    if (!filling || !growFill()) return;
    if (interactive) {
        GazeOnset::chose(interactive->node());
        interactive->ReticleFullFilled();
    }
    filling = false;
}

void Reticle::lateUpdate() {
    const Ref<Node> eye = node().parent();
    if (isVR || !eye || !eye->get<Camera>()) return;
    // Taken once, because scaling from the current pose would add up frame by frame.
    if (!atRest) atRest = Hanging{node().localPosition(), node().localScale()};
    const float resting = atRest->place.z;
    if (resting <= 0) return;
    // A little before what it meets, so that it never sinks into it.
    const float depth = gazeDepth > 0 ? std::max(gazeDepth - 0.02f, 0.05f) : resting;
    // Place and scale share one factor, which keeps the size in the eye. Resting at 2 with
    // gazeDepth 1.02, depth is 1 and both are halved; at gazeDepth 0.03 the floor of 0.05 holds.
    node().setLocalPosition(atRest->place * (depth / resting));
    node().setLocalScale(atRest->scale * (depth / resting));
}

void VREyeRaycaster::onEnable() {
    if (!m_VrInput) return;
    m_VrInput->onClick += {this, &VREyeRaycaster::HandleClick};
    m_VrInput->onDoubleClick += {this, &VREyeRaycaster::HandleDoubleClick};
    m_VrInput->onUp += {this, &VREyeRaycaster::HandleUp};
    m_VrInput->onDown += {this, &VREyeRaycaster::HandleDown};
}

// Takes off what onEnable() added, so that enabling again does not handle one press twice.
void VREyeRaycaster::onDisable() {
    if (!m_VrInput) return;
    m_VrInput->onClick -= {this, &VREyeRaycaster::HandleClick};
    m_VrInput->onDoubleClick -= {this, &VREyeRaycaster::HandleDoubleClick};
    m_VrInput->onUp -= {this, &VREyeRaycaster::HandleUp};
    m_VrInput->onDown -= {this, &VREyeRaycaster::HandleDown};
}

void VREyeRaycaster::HandleDown() {
    if (m_CurrentInteractible) m_CurrentInteractible->MouseDown();
}

void VREyeRaycaster::HandleUp() {
    if (m_CurrentInteractible) m_CurrentInteractible->MouseUp();
}

void VREyeRaycaster::HandleClick() {
    if (m_CurrentInteractible) m_CurrentInteractible->MouseClick();
}

void VREyeRaycaster::HandleDoubleClick() {
    if (m_CurrentInteractible) m_CurrentInteractible->MouseDoubleClick();
}

// With isVR the second dot's position is read as a screen point and the ray goes through it.
// Otherwise, or when m_Camera has no Camera, the ray runs straight ahead from the node. m_Camera
// itself must be set.
Ray VREyeRaycaster::gazeRay(const Reticle* reticle) const {
    if (reticle && reticle->isVR) {
        if (const Ref<Camera> camera = m_Camera->get<Camera>()) {
            const Vec3 dot = reticle->m_Dots[1]->position();
            return camera->screenRay({dot.x, dot.y});
        }
    }
    return {m_Camera->position(), m_Camera->forward()};
}

void VREyeRaycaster::exitLast() {
    if (m_LastInteractible) {
        m_LastInteractible->ReticleExit();
        m_LastInteractible = {};
    }
}

RayHit VREyeRaycaster::castGaze(Reticle* reticle) {
    const RayHit hit = Physics::raycast(gazeRay(reticle), m_RayLength, ~m_ExclusionLayers);
    // Projecting onto the forward axis gives depth, not the ray's length: a hit 2 away along a ray
    // 60 degrees off the axis counts as 1. A miss reports 0, which sends the mark back to its
    // resting place.
    if (reticle) reticle->meets(hit ? dot(hit.point - m_Camera->position(), m_Camera->forward()) : 0);
    return hit;
}

void VREyeRaycaster::hideReticle(Reticle* reticle) {
    if (!reticle) return;
    reticle->stopFilling();
    reticle->Hide();
}

// Compares this frame's item with the last one. While they are the same neither branch runs, so
// the fill goes on undisturbed, and once it has fired it does not start again until the item is
// lost and met anew.
void VREyeRaycaster::EyeRaycast() {
    const RayHit hit = castGaze(m_Reticle.pointer());
    if (!hit) {
        onset_.rest({});
        exitLast();
        m_CurrentInteractible = {};
        hideReticle(m_Reticle.pointer());
        return;
    }
    Ref<VRInteractive> item = hit.node->get<VRInteractive>();
    // What came under a gaze that did not move waits for the gaze to move onto it.
    if (!onset_.rest(item ? hit.node : Ref<Node>())) item = {};
    m_CurrentInteractible = item;
    if (item && item != m_LastInteractible) {
        if (m_Reticle) {
            m_Reticle->fillInTime(item);
            m_Reticle->Show();
        }
        item->ReticleEnter();
    } else if (!item) {
        hideReticle(m_Reticle.pointer());
    }
    // The new item has been entered by now, so its enter comes before the old one's exit.
    // exitLast() empties m_LastInteractible and so must run before it is set.
    if (item != m_LastInteractible) exitLast();
    m_LastInteractible = item;
    OnRaycasthit.raise(hit);
}

void Reticle_WebBridge::fillInTime(Ref<EventTrigger> _trigger) {
    emptyImages();
    curTrigger = _trigger;
    isFilled = false;
    filling = true;
}

void Reticle_WebBridge::stopFilling() {
    curTrigger = {};
    isFilled = false;
    filling = false;
    emptyImages();
}

void Reticle_WebBridge::update() {
    if (!filling || !growFill()) return;
    if (curTrigger) {
        GazeOnset::chose(curTrigger->node());
        PointerEvent event;
        // A handler may end the fill through stopFilling(), which empties curTrigger, so it is
        // tested again below.
        curTrigger->onPointerClick(event);
        // The trigger's own click goes to the trigger alone; a click condition beside it counts the gaze too.
        if (curTrigger && LabCopy::current().gazeClicksConditions) curTrigger->node().trySend("ClickInstantly");
    }
    filling = false;
}

void VREyeRaycaster_WebBridge::DeactiveLastInteractible() {
    if (lastTrigger) {
        PointerEvent event;
        lastTrigger->onPointerExit(event);
    }
    lastTrigger = {};
}

void VREyeRaycaster_WebBridge::EyeRaycast() {
    const RayHit hit = castGaze(m_Reticle_WebBridge.pointer());
    if (!hit) {
        onset_.rest({});
        DeactiveLastInteractible();
        curTrigger = {};
        hideReticle(m_Reticle_WebBridge.pointer());
        return;
    }
    curTrigger = hit.node->get<EventTrigger>();
    const bool restsOn = bool(onset_.rest(curTrigger ? hit.node : Ref<Node>()));
    // The early return leaves lastTrigger as it was, so the same trigger still counts as new next
    // frame and is entered once both conditions hold.
    if (curTrigger && curTrigger != lastTrigger) {
        // Until the gaze has met a plain collider, and until it moves onto what came under it, no trigger counts.
        if (!isFirst || !restsOn) return;
        if (m_Reticle_WebBridge) {
            m_Reticle_WebBridge->fillInTime(curTrigger);
            m_Reticle_WebBridge->Show();
        }
        PointerEvent event;
        curTrigger->onPointerEnter(event);
    } else if (!curTrigger) {
        // A miss does not open this gate, as it has returned above.
        isFirst = true;
        hideReticle(m_Reticle_WebBridge.pointer());
    }
    if (curTrigger != lastTrigger) DeactiveLastInteractible();
    lastTrigger = curTrigger;
}

}  // namespace vq::app::virtual_lab
