/*
 * Moves the ridden bicycle, keeps its hand signals up for a time, and runs the checks and the
 * pedestrian signal that go with it. Commands only set the riding state; the physics step reads it
 * and does the moving, the handlebar and the riding sound. Hand signals are bits in one number,
 * which a timer routine clears and the hand signal check reads from outside. The pedestrian signal
 * runs on its own, with a routine that counts down and then turns it red.
 */
#include "lessons/c00/c000300111/bicycle.h"

namespace vq::app::c000300111 {

void Frax_BicycleObject::wake() {
    if (!myTransform) myTransform = &node();
}

void Frax_BicycleObject::Func_Stand() {
    bicycleState = BICYCLE_STATE::Stand;
    *Frax_ContentSystem::playerInput = true;
}

// The handlebar follows the joystick even while the bicycle stands: an x of 0.5 gives a roll of 15
// degrees. It does not change the heading, which is taken from myTransform.
void Frax_BicycleObject::physicsStep() {
    if (bicycleState == BICYCLE_STATE::Move) *Frax_ContentSystem::playerInput = true;
    if (handleTransform) {
        const bool steered = joystic && joystic->IsControlled() && joystic->InputVector().x != 0;
        handleTransform->setLocalEuler(steered ? Vec3(-70, 180, 30 * joystic->InputVector().x) : defaultHandleAngle);
    }
    if (*isMove && bicycleState == BICYCLE_STATE::Move) {
        // Anything but GetOn, the initial None included, rides at half speed: 2.5 units a second
        // for the default 5.
        const float speed = bicycleGetState == BICYCLE_GET_STATE::GetOn ? bicycleSpeed : bicycleSpeed / 2;
        myTransform->setPosition(myTransform->position() + myTransform->forward() * speed * Time::physicsStep());
        if (bicycleMoveAudio && !bicycleMoveAudio->isPlaying()) bicycleMoveAudio->play();
        return;
    }
    // Reached only when the bicycle did not move in this step, so the sound ends with the ride.
    if (bicycleMoveAudio && bicycleMoveAudio->isPlaying()) bicycleMoveAudio->stop();
}

// Signals add up: Up and then Left gives 2 | 4 = 6. The old timer must stop first, or it would
// clear the new signal early; both now stay for the full time from the latest one.
void Frax_BicycleObject::raise(HAND_SIGNAL signal) {
    handSignal |= int(signal);
    coHandSignalMaintainTimer.stop();
    coHandSignalMaintainTimer = run(Co_HandSignalMaintainTimer());
}

Routine Frax_BicycleObject::Co_HandSignalMaintainTimer() {
    float shown = 0;
    while (shown < handSignalMaintainTime) {
        co_await endOfFrame();
        shown += Time::delta();
    }
    handSignal = int(HAND_SIGNAL::None);
}

void Frax_BicycleObject::Func_Bell() {
    for (const Ref<Frax_BellListener>& listener : findComponents<Frax_BellListener>())
        listener->Func_CheckBellListen(node().position());
}

Routine Frax_BicycleObject::Co_SmallVibrate() {
    Device::vibrate(400);
    co_await seconds(0.1f);
    Device::vibrate(300);
    co_await seconds(0.9f);
    Device::vibrate(200);
}

Routine Frax_BicycleObject::Co_NormalVibrate() {
    Device::vibrate(300);
    co_await seconds(1);
    Device::vibrate(100);
}

// Without a bicycle on the "Player" node neither event fires. Otherwise the match must be exact:
// with only Left listed, a shown 6 (Up and Left) fails on Up. An empty list passes only while no
// signal is shown.
void Frax_HandSignalEvent::Func_CheckHandSignalFromPlayer() {
    using Signal = Frax_BicycleObject::HAND_SIGNAL;
    const Ref<Node> player = findNode("Player");
    const Ref<Frax_BicycleObject> bicycle = player ? player->get<Frax_BicycleObject>() : nullptr;
    if (!bicycle) return;
    const int shown = bicycle->HandSignal();
    for (const Signal each : {Signal::Stand, Signal::Up, Signal::Left, Signal::Right}) {
        if (!checkHandSignalList.contains(each) && (shown & int(each))) return failEvent();
    }
    for (const Signal each : checkHandSignalList) {
        if (!(shown & int(each))) return failEvent();
    }
    successEvent();
}

// A state of None raises neither event. A Fault that reaches the handler is logged and goes no
// further.
void Frax_BicycleGetOnOffEvent::Func_CheckGetOnOff(Ref<Frax_BicycleObject> _bicycle) {
    try {
        switch (_bicycle->BicycleGetState()) {
            case Frax_BicycleObject::BICYCLE_GET_STATE::GetOn: getOnEvent(); break;
            case Frax_BicycleObject::BICYCLE_GET_STATE::GetOff: getOffEvent(); break;
            case Frax_BicycleObject::BICYCLE_GET_STATE::None: break;
        }
    } catch (const Fault& fault) {
        logInfo("{0}", fault.what());
    }
}

void Frax_BicycleGuideBranch::Func_GuideBranchGyroscopeSupport() {
    (Gyroscope::isSupported() ? handSignalGuideObject : joystickGuideObject)->show();
}

// Pedestrian signal.

void Frax_WalkSignObject::onEnable() {
    // The sign is reset to red first; without playOnAwake it waits there until Func_BlueSign.
    blueSignObject->hide();
    redSignObject->show();
    setDigits(false);
    if (playOnAwake) Func_BlueSign();
}

void Frax_WalkSignObject::onDisable() {
    blueSignObject->hide();
    redSignObject->show();
}

void Frax_WalkSignObject::setDigits(bool shown) {
    tensNumber->node().setActive(shown);
    unitsNumber->node().setActive(shown);
}

void Frax_WalkSignObject::Func_BlueSign() {
    isPlay = true;
    blueSignObject->show();
    redSignObject->hide();
    setDigits(true);
    // Two digits are all there is room for, so 120 starts at 99. A start of 0 times out on the
    // first counted frame.
    nowTime = std::clamp(defaultMaxTime, 0, 99);
    Func_UpdateWalkSignTimeText();
    run(Co_Countdown());
}

// The list is indexed by digit: 37 puts picture 3 in the tens place and picture 7 in the units
// place.
void Frax_WalkSignObject::Func_UpdateWalkSignTimeText() {
    // A missing digit picture leaves its place as it was.
    const int tens = std::clamp(nowTime, 0, 99) / 10, units = std::clamp(nowTime, 0, 99) % 10;
    if (tens < numberTextureList.size()) tensNumber->setSprite(numberTextureList[tens]);
    if (units < numberTextureList.size()) unitsNumber->setSprite(numberTextureList[units]);
}

Routine Frax_WalkSignObject::Co_Countdown() {
    float step = 0, blink = 0;
    while (true) {
        co_await endOfFrame();
        // A pause keeps the routine alive and its part of a second, so Func_Play carries on from
        // there.
        if (!isPlay) continue;
        step += Time::delta();
        if (step >= 1) {
            step = 0;
            --nowTime;
            Func_UpdateWalkSignTimeText();
        }
        // From this many seconds left, the blue sign switches between shown and hidden once a
        // second.
        if (nowTime <= twinkleStartTime) {
            blink += Time::delta();
            if (blink >= 1) {
                blink = 0;
                blueSignObject->setActive(!blueSignObject->active());
            }
        }
        if (nowTime < 1) {
            // Listeners run while the sign still counts as playing; it turns red only after them.
            timeOutEvent();
            Func_RedSign();
            co_return;
        }
    }
}

// Also ends a countdown early, in which case timeOutEvent does not fire.
void Frax_WalkSignObject::Func_RedSign() {
    isPlay = false;
    blueSignObject->hide();
    redSignObject->show();
    setDigits(false);
    stopAllRoutines();
}

}  // namespace vq::app::c000300111
