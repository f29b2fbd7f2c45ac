/*
 * Runs the escape from a bus: the belt comes off, a hammer is picked up, and a window is struck
 * until its durability is used up. The system's flags decide which step is allowed next. A press
 * starts a strike and a two-second timer side by side; the strike damages the window, and judge
 * then ends the try as failed after too many centre hits or as won by a broken window. Windows,
 * belts and the walking evacuee are components of their own, and Func_ResetPhase restores the
 * flags for a new try.
 */
#include "lessons/c00/c000300112/bus.h"

namespace vq::app::c000300112 {

// Window.

void Frax_BusWindowsObject::Func_Hit(Vec3 _point, int _damage) {
    const Ref<Node> mark = windowsCrashPrefabObject->clone(windowsCrashParentObject);
    mark->setPosition(_point);
    mark->show();
    // Kept in the list so that Func_DestroyCrashObject can remove the marks later.
    createdWindowsCrashObjectList.add(mark);
    // Breaks nothing by itself and may go below 0; the strike and judge test for less than 1.
    durability -= _damage;
}

void Frax_BusWindowsObject::Func_Break() {
    windowsBreakEvent();
    windowsObject->hide();
    pushBrokenWindowsObject->show();
    Func_DestroyCrashObject();
}

void Frax_BusWindowsObject::Func_ResetDurability() {
    durability = defaultDurability;
    windowsEdgeAreaObject->show();
    windowsCenterAreaObject->show();
    windowsObject->show();
    Func_DestroyCrashObject();
    pushBrokenWindowsObject->hide();
}

void Frax_BusWindowsObject::Func_DestroyCrashObject() {
    // Walks over a copy, so the list itself may change while marks are destroyed. A Fault from one
    // mark is logged and the others are still removed.
    for (const Ref<Node>& mark : List<Ref<Node>>(createdWindowsCrashObjectList)) {
        try {
            mark->destroy();
        } catch (const Fault& fault) {
            logInfo("{0}", fault.what());
        }
    }
    createdWindowsCrashObjectList.clear();
}

void Frax_BusWindowsObject::Func_PushBrokenWindows() {
    pushBrokenWindowsRigidbody->useGravity = true;
    pushBrokenWindowsRigidbody->isKinematic = false;
    busEscapeGuideArrowObject->show();
    // The body is first handed over to gravity and physics; the push follows a moment later, since
    // a kinematic body does not answer to forces.
    callLater("Func_Explosion", 0.01f);
}

// Seat belt.

void Frax_SeatBeltObject::wake() {
    // Local positions, the same space in which Co_Slide moves the buckles.
    buckleStartPosition = beltBuckleTransform->localPosition();
    buckle2StartPosition = beltBuckle2Transform->localPosition();
}

void Frax_SeatBeltObject::physicsStep() {
    for (const auto& [piece, anchor] :
         {std::pair{beltBuckleTransform, beltTopTransform}, std::pair{beltBuckle2Transform, beltBottomTransform}}) {
        const Vec3 away = piece->position() - anchor->position();
        // Points the buckle away from its anchor, in line with the strap. When the two nearly
        // coincide there is no direction to take, and the old rotation stays.
        if (away.length() > 0.00001f) piece->setRotation(Quat::lookRotation(away.normalized()));
        // Clears the roll about the strap's direction and keeps the other two angles.
        const Vec3 local = piece->localEuler();
        piece->setLocalEuler(Vec3(local.x, local.y, 0));
    }
    if (Input::keyDown(Key::Enter)) Func_End();
    if (Input::keyDown(Key::Escape)) Func_Reset();
}

// Moves both buckles evenly from wherever they are, so a slide can also begin half way. The exact
// targets are set at the end; with an endTime of 0 the loop is skipped, nothing is divided by it,
// and they are set after one frame.
Routine Frax_SeatBeltObject::Co_Slide(Vec3 first, Vec3 second) {
    co_await endOfFrame();
    const Vec3 from = beltBuckleTransform->localPosition(), from2 = beltBuckle2Transform->localPosition();
    float elapsed = 0;
    while (elapsed < endTime) {
        co_await endOfFrame();
        elapsed += Time::delta();
        const float t = std::min(elapsed / endTime, 1.0f);
        beltBuckleTransform->setLocalPosition(lerp(from, first, t));
        beltBuckle2Transform->setLocalPosition(lerp(from2, second, t));
    }
    beltBuckleTransform->setLocalPosition(first);
    beltBuckle2Transform->setLocalPosition(second);
}

// Simple belt.

void Frax_SimpleBeltEvent::Func_SimpleBeltPutOn() {
    // Two routines at once would both write the weight, so the earlier one ends first.
    putOn.stop();
    putOn = run(Co_PutOn());
}

void Frax_SimpleBeltEvent::Func_ResetBlendShape() {
    // Without this stop a running Co_PutOn would overwrite the start weight on its next frame.
    putOn.stop();
    apply(startBlendShape);
}

void Frax_SimpleBeltEvent::apply(float weight) {
    if (blendShapeMesh) blendShapeMesh->setBlendShapeWeight(blendShapeIndex, weight);
}

Routine Frax_SimpleBeltEvent::Co_PutOn() {
    float weight = startBlendShape, elapsed = 0;
    while (true) {
        co_await endOfFrame();
        // The last step can overshoot: from 0 to 100 in 1 s, an elapsed 1.02 s gives 102. It is
        // replaced by endBlendShape in the same frame, as the loop breaks without another wait.
        apply(weight);
        // A time of 0 or less ends at the end weight rather than dividing by it.
        if (elapsed > blendShapeTime || blendShapeTime <= 0) break;
        elapsed += Time::delta();
        weight = startBlendShape + (endBlendShape - startBlendShape) * elapsed / blendShapeTime;
    }
    apply(endBlendShape);
}

// Evacuee.

void Frax_BusEvacuatePlayer::wake() {
    busEvacuatePlayer = this;
    myTransform = &node();
    // May find no camera yet; physicsStep looks again until there is one.
    mainCamera = Camera::main();
}

// Walks where the camera looks, with both flags set. The direction is flattened and then brought
// back to length 1, so looking partly down does not slow the walk; looking straight down leaves no
// direction and the evacuee stands. At a moveSpeed of 2 and a step of 0.02 s, one step covers
// 0.04.
void Frax_BusEvacuatePlayer::physicsStep() {
    if (!isMoving || !isMove) return;
    if (!mainCamera) mainCamera = Camera::main();
    if (!mainCamera) return;
    Vec3 ahead = mainCamera->node().forward();
    ahead.y = 0;
    ahead = ahead.length() < 0.00001f ? Vec3() : ahead.normalized();
    myTransform->setPosition(myTransform->position() + ahead * moveSpeed * Time::physicsStep());
}

// The rules of the escape.

void Frax_BusEvacuateSystem::sound(const String& name) {
    if (const Ref<Frax_AudioManager> audio = Frax_AudioManager::Instance()) audio->Func_SoundPlay(name);
}

void Frax_BusEvacuateSystem::setMarkers(bool shown) {
    if (vrModeWindowsCenterPointUI) vrModeWindowsCenterPointUI->setActive(shown);
    if (vrModeWindowsEdgePointUI) vrModeWindowsEdgePointUI->setActive(shown);
}

void Frax_BusEvacuateSystem::Func_ResetPhase() {
    isGetHammer = false;
    // True while the belt is still worn; Func_SelectHammer refuses the hammer until it is cleared.
    isSeatBelt = true;
    isHammer = false;
    // True means that a new strike may begin, not that a window has been hit.
    isWindowsHit = true;
    isEvacuateInBus = false;
    windowsHitType = WINDOWS_HIT_TYPE::None;
    hitWindowsCount = hitWindowsCenterCount = hitWindowsEdgeCount = 0;
    hammerObejct->hide();
    windowsCenterPoint->hide();
    windowsEdgePoint->hide();
    followHammerObject->hide();
}

void Frax_BusEvacuateSystem::Func_PutOffSeatBelt() {
    logInfo("안전벨트 UI 뜨는 시점 확인");
    // Cleared at once, so the hammer can be chosen before the delayed belt steps have run.
    isSeatBelt = false;
    seatBeltUIObject->hide();
    seatBeltInactiveUIObject->show();
    callLater("Func_SeatBeltPutOff", 0.5f);
    callLater("Func_SelectHammerMessagePopup", 0.5f);
    callLater("Func_SeatBeltInactiveEnd", 1.5f);
}

void Frax_BusEvacuateSystem::Func_SelectHammer(Ref<Node> _hammer) {
    if (isSeatBelt) return seatBeltPutOffPopupUIObject->show();
    if (!isGetHammer && contentSystem->IsPlaying()) Func_GetHammer(_hammer);
}

void Frax_BusEvacuateSystem::Func_GetHammer(Ref<Node> _hammer) {
    // Set before the routine's 1.5 s wait, so a second choice in that time is ignored.
    isGetHammer = true;
    sound("click");
    run(Co_PickUpHammer(_hammer));
}

// Lets the follow hammer set off from the place of the picked one, then sends the pupil to a
// window. Of the two nearest, the one closer to the pupil's line of sight is chosen.
Routine Frax_BusEvacuateSystem::Co_PickUpHammer(Ref<Node> hammer) {
    hammer->hide();
    followHammerObject->setPosition(hammer->position());
    followHammerObject->setRotation(hammer->rotation());
    followHammerObject->show();
    co_await seconds(1.5f);
    beforeBeltPutOffPopupUIObject->hide();
    try {
        const Ref<Node> player = findTagged("Player");
        // Thrown to reach the catch below, which goes to the default window.
        if (!player || breakWindowsMoveEventList.empty()) throw Fault("no player or no window to go to");
        const auto distanceTo = [&](int index) {
            return distance(player->position(), breakWindowsMoveEventList[index]->node().position());
        };
        int first = 0;
        for (int each = 1; each < breakWindowsMoveEventList.size(); ++each) {
            if (distanceTo(each) < distanceTo(first)) first = each;
        }
        // Equal to first means that no second is found yet. With distances 5, 2 and 3, first is 1,
        // second becomes 0 and then 2; with a single window both stay 0.
        int second = first;
        for (int each = 0; each < breakWindowsMoveEventList.size(); ++each) {
            if (each != first && (second == first || distanceTo(each) < distanceTo(second))) second = each;
        }
        const auto angleTo = [&](int index) {
            return angleBetween(player->forward(),
                                breakWindowsObjectList[index]->node().position() - player->position());
        };
        // One index serves both lists, so the move events and the windows must stand in the same
        // order.
        breakWindowsMoveEventList[angleTo(first) < angleTo(second) ? first : second]->Func_MoveEvent();
    } catch (const Fault&) {
        defaultBreakWindowsMoveEvent->Func_MoveEvent();
    }
}

// The type is noted even when no strike may begin, so a press made during the wait is found by
// Co_ReStrike when the wait ends.
void Frax_BusEvacuateSystem::press(WINDOWS_HIT_TYPE type, Ref<Frax_BusWindowsObject> window) {
    windowsHitType = type;
    if (!isHammer || !isWindowsHit || !contentSystem->IsPlaying()) return;
    nowBusWindowsObject = window;
    run(Co_ReStrike());
    run(Co_Strike(window));
}

void Frax_BusEvacuateSystem::Func_StopHitWindows() {
    windowsHitType = WINDOWS_HIT_TYPE::None;
    // During the wait the window is left for Co_ReStrike, which clears it itself if the press has
    // been let go.
    if (isWindowsHit) nowBusWindowsObject = {};
}

// Closes the way for other strikes for 2 s, then strikes again if the press still holds. The
// renewed press checks isHammer and the play state again, so it does nothing once the hammer is
// gone.
Routine Frax_BusEvacuateSystem::Co_ReStrike() {
    isWindowsHit = false;
    co_await seconds(2);
    isWindowsHit = true;
    if (windowsHitType == WINDOWS_HIT_TYPE::None) {
        nowBusWindowsObject = {};
        co_return;
    }
    press(windowsHitType, nowBusWindowsObject);
}

// Aims for 0.5 s, swings for 0.25 s, rests for 0.2 s and returns in 0.5 s: about 1.45 s, normally
// inside the 2 s of Co_ReStrike.
Routine Frax_BusEvacuateSystem::Co_Strike(Ref<Frax_BusWindowsObject> window) {
    // Read once, because letting go during the swing sets windowsHitType to None; the hit counts
    // as what it was when it began.
    const WINDOWS_HIT_TYPE type = windowsHitType;
    const bool viewer = Stereo::isActive();
    Vec3 point(1, 1, 1);
    if (viewer) {
        setMarkers(false);
        if (type != WINDOWS_HIT_TYPE::None) {
            point = (type == WINDOWS_HIT_TYPE::Center ? vrModeWindowsCenterPoint : vrModeWindowsEdgePoint)->position();
            logInfo("Edge: {0}", toText(point));
        }
    } else if (const Ref<Camera> camera = Camera::main()) {
        // A touch goes before the mouse, and the ray meets layer 18 only, so objects on other
        // layers do not block it.
        const Vec2 pointer = Input::touches().empty() ? Input::mousePosition() : Input::touches().first().position;
        if (const RayHit hit = Physics::raycast(camera->screenRay(pointer), 10000, LayerMask::only(18)))
            point = hit.point;
    }
    windowsHitPoint->setPosition(point);
    Node& hammer = *hammerObejct;
    // The rest pose is kept in local terms, so the hammer returns to its place at its parent even
    // if that has moved meanwhile.
    const Vec3 restPosition = hammer.localPosition();
    const Quat restRotation = hammer.localRotation();
    const Vec3 restForward = hammer.forward();
    const Vec3 aim = windowsHitPoint->position() - hammer.position();
    for (float elapsed = 0; elapsed <= 0.5f; elapsed += Time::delta()) {
        hammer.setRotation(Quat::lookRotation(lerp(restForward, aim, elapsed / 0.5f)));
        co_await endOfFrame();
    }
    const Vec3 swingFrom = hammer.position();
    for (float elapsed = 0; elapsed <= 0.25f; elapsed += Time::delta()) {
        hammer.setPosition(lerp(swingFrom, windowsHitHammerPoint->position(), elapsed / 0.25f));
        co_await endOfFrame();
    }
    // A window with a durability of 100 would be down to 0 after one edge hit, but still at 95
    // after one in the centre.
    const int damage = type == WINDOWS_HIT_TYPE::Edge ? 100 : type == WINDOWS_HIT_TYPE::Center ? 5 : 0;
    if (type == WINDOWS_HIT_TYPE::Edge) ++hitWindowsEdgeCount;
    if (type == WINDOWS_HIT_TYPE::Center) ++hitWindowsCenterCount;
    window->Func_Hit(point, damage);
    ++hitWindowsCount;
    if (hitWindowsCenterCount >= 5) busStrongSmokeEffectObject->show();
    sound("Billiards_Pool_Sports_sport_Ball_fall_pocket_plastic_hit_impact_02");
    if (window->Durability() < 1) {
        sound("Misc_Glass_Crystal_Shatter");
        window->Func_Break();
    }
    for (float elapsed = 0; elapsed <= 0.2f; elapsed += Time::delta()) co_await endOfFrame();
    const Vec3 heldPosition = hammer.localPosition();
    const Quat heldRotation = hammer.localRotation();
    for (float elapsed = 0; elapsed <= 0.5f; elapsed += Time::delta()) {
        hammer.setLocalPosition(lerp(heldPosition, restPosition, elapsed / 0.5f));
        hammer.setLocalRotation(lerp(heldRotation, restRotation, elapsed / 0.5f));
        co_await endOfFrame();
    }
    // The loop ends before or just at its full time, so the exact rest pose is set here; otherwise
    // small errors would add up from strike to strike.
    hammer.setLocalPosition(restPosition);
    hammer.setLocalRotation(restRotation);
    if (viewer) setMarkers(true);
    // The window this strike began on: a slow strike may outlast the re-strike timer, which clears the last one.
    judge(window);
    // In the viewer the press ends with the strike, so the next strike normally needs a new press.
    // On a screen a held press goes on striking.
    if (viewer) Func_StopHitWindows();
}

// Each outcome lets go of the press before anything else, so the timer does not find it still
// held.
void Frax_BusEvacuateSystem::judge(Ref<Frax_BusWindowsObject> window) {
    const auto settle = [&] {
        if (Stereo::isActive()) setMarkers(false);
        windowsHitType = WINDOWS_HIT_TYPE::None;
        if (isWindowsHit) nowBusWindowsObject = {};
    };
    if (hitWindowsCenterCount >= maxHitWindowsCenterCount) {
        settle();
        Func_HitWindowsPhaseFail();
    }
    if (window && window->Durability() < 1) {
        settle();
        succeed(window);
    }
}

void Frax_BusEvacuateSystem::succeed(const Ref<Frax_BusWindowsObject>& window) {
    isWindowsHit = false;
    isHammer = false;
    isGetHammer = false;
    windowsCenterPoint->hide();
    windowsEdgePoint->hide();
    hammerObejct->hide();
    // The window may be empty when Func_HitWindowsPhaseSuccess comes after the press was cleared;
    // the flags and the hammer are put away all the same.
    if (window) window->Func_Break();
}

void Frax_BusEvacuateSystem::Func_HitWindowsPhaseFail() {
    isWindowsHit = false;
    // Starts the count afresh, or the first centre hit of the next try would fail again.
    hitWindowsCenterCount = 0;
    isHammer = false;
    isGetHammer = false;
    contentSystem->Func_FailMessageActive(breakWindowsFailPopupUIObject);
    for (const Ref<Node>& each : busWindowsBreakFailInactiveList) {
        if (each) each->hide();
    }
}

void Frax_BusEvacuateSystem::Func_HitWindowsPhaseSuccess() { succeed(nowBusWindowsObject); }

void Frax_BusEvacuateSystem::Func_MoveEvacuateViewPoint() {
    if (!contentSystem->IsPlaying()) return;
    // Despite its name, true means that the way out has begun: Func_BusEvacuateTimeOut then takes
    // the branch for outside the bus.
    isEvacuateInBus = true;
    evacuateViewMoveEvent->Func_MoveEvent();
}

void Frax_BusEvacuateSystem::Func_ResultEvacuateShoulder() {
    contentSystem->Func_Play();
    contentSystem->Fucn_Stop();
    contentSystem->Func_HidePlayUI();
    callLater("Func_SuccessResult", 1.5f);
}

void Frax_BusEvacuateSystem::Func_BusEvacuateTimeOut() {
    if (isEvacuateInBus) return Func_TimeOutOutBus();
    Func_TimeOutInBus();
}

void Frax_BusEvacuateSystem::Func_TimeOutOutBus() {
    contentSystem->Func_HidePlayUI();
    callLater("showBusTimeOutPopup", 4);
}

void Frax_BusEvacuateSystem::Func_TimeOutInBus() {
    // The phase goes back by one only if time ran out with the hammer in use.
    if (isHammer) contentSystem->Func_PhaseDown();
    contentSystem->Func_HidePlayUI();
    for (const Ref<Node>& each : busWindowsBreakTimeOutEffectObject) {
        if (each) each->show();
    }
    busStrongSmokeEffectObject->show();
    busWindowsBreakFailEffectObject->show();
    hammerObejct->hide();
    for (const Ref<Node>& each : busWindowsBreakFailInactiveList) {
        if (each) each->hide();
    }
    sound("explosion_large_07");
    // The popup waits 4 s, leaving the explosion's effects and sound to play first.
    callLater("showBreakTimeOutPopup", 4);
}

}  // namespace vq::app::c000300112
