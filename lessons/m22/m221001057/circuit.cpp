/*
 * Simulates a school circuit: a flow manager walks the wires from the supply, decides whether they
 * reach a "Minus" anchor, and then raises electric events on the elements at both ends of the
 * collected wires. Those events light the bulb, turn the meter needles and set the current text.
 * The supply and the switch drive it by changing their own state first and then calling
 * Func_StartElectricFlow, or Func_CheckListClear to undo a run. The walk leaves its results in
 * flags on the shared wires and in the manager's lists, which persist from run to run until
 * cleared. Element 0 of electicObjArr must be the supply and element 1 the switch.
 */
#include "lessons/m22/m221001057/circuit.h"

#include "lessons/m22/m221001057/lesson.h"
#include "lessons/m22/m221001057/wiring.h"

namespace vq::app::m221001057 {

using ObjType = Frax_ElectricObj::ElectricObjType;

// Gives at most seven significant digits and drops trailing zeros, so 1.5f becomes "1.5" and
// 300.0f becomes "300".
String numberText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", double(value));
    return text;
}

// Elements.

void Frax_ElectricObj::Func_ElectricEvent() { logInfo(node().name() + " 전기 이벤트 실행"); }

void Frax_ElectricObj::Func_OffElectricEvent() { logInfo(node().name() + " 전기 이벤트 종료"); }

// Null entries are dropped along with the wire's own record, so the list is also compacted here. A
// null _wire leaves it untouched.
void Frax_ElectricObj::Func_RemoveList(Ref<Frax_DragWire> _wire, bool _isRight) {
    if (!_wire) return;
    const Ref<Frax_WireInfo> info = _wire->wireInfo;
    side(_isRight).removeIf([&](const Ref<Frax_WireInfo>& each) { return !each || each == info; });
}

// The walk.

void Frax_ElectricFlowManager::Func_StartElectricFlow() {
    // Electrons are shown before the wiring is examined, so they appear even when the supply has
    // no wire and the method returns early.
    for (const Ref<Node>& electron : electronArr) electron->show();
    const Ref<Frax_ElectricObj> supply = electicObjArr[0];
    if (supply->leftAnchorWirejList.empty()) return;
    Flow_Test(supply, true);
    Func_SwitchLinkCheck();
    const Ref<Frax_ElectricObj_Power> power = supply.as<Frax_ElectricObj_Power>();
    // With the main switch off, the walk has already marked its wires, but no element event is
    // raised; the warning runs instead.
    if (power && !power->mainSwitchOn) {
        run(PopWaringBoard());
        return;
    }
    if (!isLinkSwitch) Func_ElectricEvent();
}

// Depth-first walk along the wires leaving one side of an element. _isRight names the side the
// walk came in by, so true selects the left list and false the right one. flowListCheck is written
// wherever a branch ends, so the last branch to end decides the result.
void Frax_ElectricFlowManager::Flow_Test(Ref<Frax_ElectricObj> _checkObj, bool _isRight) {
    const List<Ref<Frax_WireInfo>> leaving = _isRight ? _checkObj->leftAnchorWirejList : _checkObj->rightAnchorWireList;
    for (const Ref<Frax_WireInfo>& wire : leaving) {
        if (!wire) continue;
        const Ref<Frax_ElecticObjAnchor> start = wire->startConnectedAnchor;
        const Ref<Frax_ElecticObjAnchor> end = wire->endConnectedAnchor;
        flowWireList.add(wire);
        if (end) usedObjList.add(end->thisAnchorElectricObj);
        if (start) usedObjList.add(start->thisAnchorElectricObj);
        // Must be set before the ammeter test below, which reads isFLow on the ammeter's
        // right-hand wires.
        wire->isFLow = true;
        // Stops the recursion on closed loops. The mark outlives the walk, so a second run without
        // Func_WireCheckReset skips these wires and relies on the flowListCheck and
        // electricFlowWireList left by the first.
        if (wire->isCheck) continue;
        if (!start || !end) {
            logInfo("전선 연결 오류");
            flowListCheck = false;
            continue;
        }
        // The near end is recognised by element type, not by identity, so the two ends of a wire
        // need different types for the far end to be picked correctly.
        const bool endOnThis = end->thisAnchorElectricObj->thisType == _checkObj->thisType;
        const Ref<Frax_ElecticObjAnchor> next = endOnThis ? start : end;
        const Ref<Frax_ElectricObj> nextObj = next->thisAnchorElectricObj;
        if (const Ref<Frax_ElectricObj_Ammeter> ammeter = nextObj.as<Frax_ElectricObj_Ammeter>()) {
            ammeter->Func_CheckRevers();
        }
        logInfo(next->node().name());
        logInfo("이미 확인한 전선");
        wire->isCheck = true;
        if (next->node().name() == "Minus") {
            logInfo("전선 연결");
            Func_AddElectricObj();
            flowListCheck = true;
            continue;
        }
        if (next->node().name() == "Plus") {
            logInfo("전선 연결 오류");
            flowListCheck = false;
            continue;
        }
        const Ref<Frax_DragWire> plug = wire->thisDrag;
        // A wire whose plug already belongs to the next element is logged and not collected at
        // this point, but the walk goes on through that element either way.
        if (plug && !(plug->thisWireElecticObj == nextObj)) {
            Func_AddElectricObj();
        } else {
            logInfo("전선 연결 오류");
        }
        // Arriving at an anchor with isRight set makes the next call leave by the left list, and
        // the reverse, so the walk passes through the element instead of turning back.
        Flow_Test(nextObj, next->isRight);
    }
}

void Frax_ElectricFlowManager::Func_AddElectricObj() {
    for (const Ref<Frax_WireInfo>& wire : flowWireList) electricFlowWireList.add(wire);
}

// isLinkSwitch means that an open switch, wired on both sides, blocks the circuit.
// isSwitchLinkCheck means the switch is wired on both sides, whatever its position; it keeps its
// old value when the walk met no switch.
void Frax_ElectricFlowManager::Func_SwitchLinkCheck() {
    const Ref<Frax_ElectricObj> theSwitch = electicObjArr[1];
    for (const Ref<Frax_ElectricObj>& used : usedObjList) {
        if (!used || used->thisType != ObjType::Switch) {
            isLinkSwitch = false;
            continue;
        }
        if (theSwitch->leftAnchorWirejList.empty() || theSwitch->rightAnchorWireList.empty()) {
            isLinkSwitch = isSwitchLinkCheck = false;
            continue;
        }
        isSwitchLinkCheck = true;
        if (!switchManager->switchOn) {
            isLinkSwitch = true;
            // Returning here keeps a later entry of another type from resetting isLinkSwitch to
            // false.
            return;
        }
        isLinkSwitch = false;
    }
}

void Frax_ElectricFlowManager::SwitchCheckTest() {
    const Ref<Frax_ElectricObj> theSwitch = electicObjArr[1];
    if (!theSwitch->leftAnchorWirejList.empty() || !theSwitch->rightAnchorWireList.empty()) isLinkSwitch = true;
}

void Frax_ElectricFlowManager::Func_ElectricEvent() {
    if (!flowListCheck) return;
    // Iterates over a copy, so a handler may alter electricFlowWireList. Both ends of a wire are
    // notified, so a bulb with one wire on either side gets its event twice, and handlers must
    // tolerate repeats.
    for (const Ref<Frax_WireInfo>& wire : List<Ref<Frax_WireInfo>>(electricFlowWireList)) {
        wire->endConnectedAnchor->thisAnchorElectricObj->Func_ElectricEvent();
        wire->startConnectedAnchor->thisAnchorElectricObj->Func_ElectricEvent();
    }
    if (!electricFlowWireList.empty()) {
        switchManager->Func_ChangeAmText();
        isFlow = true;
    }
    // The flow button is offered in step 0 with a non-zero voltage, when some marked wire node is
    // active and a wire on the switch's left side is itself one of the marked nodes.
    if (eventManager->nowStepNum != 0 || volt == 0) return;
    const bool marked = std::ranges::any_of(checkFlowWireObj, [](const Ref<Node>& each) { return each->active(); });
    if (!marked) return;
    for (const Ref<Frax_WireInfo>& wire : electicObjArr[1]->leftAnchorWirejList) {
        const bool isMarked =
            std::ranges::any_of(checkFlowWireObj, [&](const Ref<Node>& each) { return &wire->node() == &*each; });
        if (isMarked && isSwitchLinkCheck) btnFlow->show();
    }
}

void Frax_ElectricFlowManager::Func_WireCheckReset() {
    for (const Ref<Frax_WireInfo>& wire : flowWireList) {
        if (wire) wire->isCheck = false;
    }
}

void Frax_ElectricFlowManager::Func_WiresClear() {
    flowWireList.clear();
    electricFlowWireList.clear();
    usedObjList.clear();
}

void Frax_ElectricFlowManager::Func_OffFlow() {
    for (const Ref<Frax_ElectricObj>& element : electicObjArr) element->Func_OffElectricEvent();
}

// Undoes a run. isMainSwitch also clears isFlow, which Func_MainSwitchOnOff reads to choose
// between on and off; passing false lets the circuit switch open while the supply still counts as
// on.
void Frax_ElectricFlowManager::Func_CheckListClear(bool isMainSwitch) {
    for (const Ref<Node>& electron : electronArr) electron->hide();
    if (btnFlow) btnFlow->hide();
    // Has to precede Func_WiresClear: it finds the marked wires through flowWireList, and after
    // clearing they would keep isCheck and be skipped by the next walk.
    Func_WireCheckReset();
    Func_WiresClear();
    Func_OffFlow();
    flowListCheck = false;
    for (const Ref<Frax_WireInfo>& wire : wires) wire->isFLow = false;
    if (isMainSwitch) isFlow = false;
    if (isSwitchLinkCheck) switchManager->Func_AmTextClear();
}

// Glows the main switch, waits a second, then shows the board for a second with clicks disabled.
// Element 0 must be a Frax_ElectricObj_Power, which the caller has checked.
Routine Frax_ElectricFlowManager::PopWaringBoard() {
    electicObjArr[0].as<Frax_ElectricObj_Power>()->Func_StartGlowSwitch();
    co_await seconds(1);
    Touch::Instance()->isClickEnable = false;
    testBoard->show();
    co_await seconds(1);
    Touch::Instance()->isClickEnable = true;
    testBoard->hide();
}

// Electrons.

void Frax_MoveElectron::wake() {
    // Positions are captured once, so path points moved later do not change the route.
    startTr = node().position();
    path.clear();
    for (const Ref<Node>& point : pathTr) path.add(point->position());
}

// Higher voltage shortens the lap: 3 V gives the full duration, 5 V one second less, 7 V two less
// and 10 V three less. Without a manager the voltage counts as 0.
float Frax_MoveElectron::lapSeconds() const {
    const float volts = flowManger ? flowManger->volt : 0;
    if (volts > 9.5f) return duration - 3;
    if (volts > 6.5f) return duration - 2;
    if (volts > 4.5f) return duration - 1;
    return duration;
}

void Frax_MoveElectron::onEnable() {
    if (path.empty()) return;
    node().setPosition(startTr);
    // The floor of 0.5 keeps the lap time positive: a duration of 3 at 10 V would otherwise give
    // 0. Voltage is read here, so a change affects the lap at the next enabling.
    move_ = tween::path(node(), path, std::max(0.5f, lapSeconds()), PathShape::Smooth).ease(Ease::Linear).loops(-1);
}

void Frax_MoveElectron::onDisable() {
    tween::kill(node());
    node().setPosition(startTr);
}

void Frax_RotateElectron::start() {
    rotSpeedY = float(Random::range(40, 100));
    rotSpeedZ = float(Random::range(40, 100));
}

void Frax_RotateElectron::update() {
    y += Time::delta() * rotSpeedY;
    z += Time::delta() * rotSpeedZ;
    node().setRotation(Quat::euler(Vec3(0, y, z)));
}

// Power supply.

void Frax_ElectricObj_Power::Btn_VoltPanal(float _volt) {
    voltText->setText(numberText(_volt) + "V");
    // Stored before the flow starts, because the bulb, the meters and the electrons read the
    // voltage from the manager.
    flowManager->volt = _volt;
    flowManager->Func_StartElectricFlow();
}

void Frax_ElectricObj_Power::Func_OffMain() {
    upMain->show();
    downMain->hide();
    flowManager->isFlow = false;
    voltText->node().hide();
    amText->node().hide();
    mainSwitchOn = false;
    electricSwitch->Func_SwitchOFF();
    flowManager->Func_CheckListClear(true);
}

void Frax_ElectricObj_Power::Func_MainSwitchOnOff() {
    // The choice rests on the manager's isFlow, not on mainSwitchOn, so both must be kept in step.
    if (flowManager->isFlow) return Func_OffMain();
    upMain->hide();
    downMain->show();
    flowManager->isFlow = true;
    voltText->node().show();
    amText->node().show();
    // Must be set before the flow starts, or Func_StartElectricFlow would show the warning instead
    // of raising the events.
    mainSwitchOn = true;
    flowManager->Func_StartElectricFlow();
    switchOutLine->Func_Finisht();
}

void Frax_ElectricObj_Power::Func_StartGlowSwitch() { switchOutLine->Func_StartGlow(); }

// Switch.

void Frax_ElecticObj_Switch::setClosed(bool closed) {
    upSwitch->setActive(!closed);
    downSwitch->setActive(closed);
    objSwitchOnOff = switchOn = closed;
}

void Frax_ElecticObj_Switch::Func_EnterSwitch() {
    Frax_SoundManager::Instance()->EffectPlay("Switch");
    if (!switchOn) {
        // The new position is stored first because Func_SwitchLinkCheck reads switchOn during the
        // run. When opening, the run is undone only if the switch was found wired on both sides.
        setClosed(true);
        flowManager->Func_StartElectricFlow();
        return;
    }
    setClosed(false);
    if (flowManager->isSwitchLinkCheck) {
        Func_AmTextClear();
        flowManager->Func_CheckListClear(false);
    }
}

void Frax_ElecticObj_Switch::Func_SwitchOFF() {
    setClosed(false);
    Func_AmTextClear();
    flowManager->Func_CheckListClear(true);
}

void Frax_ElecticObj_Switch::Func_ChangeAmText() {
    // Ohm's law in milliamperes: 3 V across a resistance of 10 gives 0.3 * 1000, shown as "300mA".
    amText->setText(numberText(flowManager->volt / flowManager->resistance * 1000) + "mA");
}

void Frax_ElecticObj_Switch::Func_AmTextClear() { amText->setText("0mA"); }

void Frax_ElecticObj_Switch::Func_ElectricEvent() {
    Frax_ElectricObj::Func_ElectricEvent();
    Func_ChangeAmText();
}

// Bulb.

void Frax_ElectricObj_Light::Func_LightOn() { light->node().show(); }

void Frax_ElectricObj_Light::Func_LightOff() { light->node().hide(); }

void Frax_ElectricObj_Light::Func_ElectricEvent() {
    Frax_ElectricObj::Func_ElectricEvent();
    const float volts = flowManager->volt;
    if (volts != 0) eventManger->Func_StartAmEvent();
    // Brightness equals the voltage, so at 0 V the light node is shown with zero intensity and
    // Func_StartAmEvent is not called.
    light->intensity = volts;
    light->node().show();
    if (serialCheck) serialCheck->hide();
}

void Frax_ElectricObj_Light::Func_OffElectricEvent() {
    Frax_ElectricObj::Func_OffElectricEvent();
    light->node().hide();
    if (serialCheck) serialCheck->show();
}

// Meters.

int MeterBase::openRange(int current) const {
    for (int index = 0; index < linkAnchor.size(); ++index) {
        if (linkAnchor[index]->isOpen) return index;
    }
    return current;
}

void MeterBase::Func_CheckSerial() {
    for (const bool right : {true, false}) {
        for (const Ref<Frax_WireInfo>& wire : side(right)) {
            const Ref<Frax_ElecticObjAnchor> end = wire->endConnectedAnchor;
            const Ref<Frax_ElecticObjAnchor> start = wire->startConnectedAnchor;
            // Overwritten for each wire, right side first, so the last wire visited decides. A
            // missing end passes the test, and a meter without wires keeps its earlier value.
            isSerial = (!end || end->thisAnchorElectricObj->hasSingleWires()) &&
                       (!start || start->thisAnchorElectricObj->hasSingleWires());
        }
    }
}

void MeterBase::turnPin(Vec3 angles) {
    // Events can repeat within one run, so the previous turn is stopped before a new one drives
    // the same pin.
    movePinSequence.kill();
    movePinSequence = tween::rotateLocalTo(movePin, Quat::euler(angles), pinMoveTime);
}

Routine MeterBase::PopWaringBoard() {
    co_await seconds(1);
    Touch::Instance()->isClickEnable = false;
    waringBoard->show();
    co_await seconds(1);
    Touch::Instance()->isClickEnable = true;
    waringBoard->hide();
}

// Called from the walk, where the order of marking gives the direction: arriving by the right side
// finds that wire already flowing, while arriving by the left finds the right side still unmarked,
// which counts as reversed.
void Frax_ElectricObj_Ammeter::Func_CheckRevers() {
    isReversAnchor =
        rightAnchorWireList.empty() ||
        std::ranges::any_of(rightAnchorWireList, [](const Ref<Frax_WireInfo>& wire) { return !wire->isFLow; });
}

// Each range is ten times less sensitive than the one before: 0.03 on range 0, 0.3 on range 1 and
// 3 on range 2 all give about 47.9.
float Frax_ElectricObj_Ammeter::needleAngle() const {
    switch (ammterNum) {
        case 0: return intensity * 10 * 1.5963f * 100;
        case 1: return intensity * 10 * 1.5963f * 10;
        case 2: return intensity * 10 * 1.5963f;
        default: return 1.43f;
    }
}

void Frax_ElectricObj_Ammeter::Func_Ammeter() {
    Func_CheckSerial();
    Func_CheckOpenCap();
    // Func_OhmLaw has to run before the manager's intensity is copied, since needleAngle works
    // from that copy.
    flowManager->Func_OhmLaw();
    intensity = flowManager->intensity;
    float angle = needleAngle();
    if (!isSerial) {
        waringText->setText("전류계는 저항이 작기 때문에 직렬연결을 해야합니다.");
        run(PopWaringBoard());
        angle = intensity * 15;
    }
    // Reversal overrides the other angles and rests the needle below zero. Otherwise a reading
    // outside 0 to 78 is pinned at 83: 0.06 on range 0 gives about 95.8 and so goes to 83.
    if (isReversAnchor) {
        angle = -23;
    } else {
        eventManger->Func_AmPlusOn();
        if (angle > 78 || angle < 0) angle = 83;
    }
    turnPin({angle, 0, 90});
}

void Frax_ElectricObj_Ammeter::Func_ElectricEvent() {
    Frax_ElectricObj::Func_ElectricEvent();
    Func_Ammeter();
}

void Frax_ElectricObj_Ammeter::Func_OffElectricEvent() {
    Frax_ElectricObj::Func_OffElectricEvent();
    Func_OffAmmeter();
}

// Correct polarity needs the last wire on the right to join two plus anchors and the last one on
// the left two minus anchors. An empty side or a loose wire end counts as reversed.
void Frax_ElectricObj_Voltneter::Func_CheckRevers() {
    const auto joins = [](const List<Ref<Frax_WireInfo>>& wires, bool plus) {
        if (wires.empty()) return false;
        const Ref<Frax_WireInfo> wire = wires.last();
        if (!wire->startConnectedAnchor || !wire->endConnectedAnchor) return false;
        return wire->startConnectedAnchor->isPlus == plus && wire->endConnectedAnchor->isPlus == plus;
    };
    isReversAnchor = !(joins(rightAnchorWireList, true) && joins(leftAnchorWirejList, false));
}

// Full scale lands just under the limit of 70 used by the caller: 3 V on range 0 gives 69, and 15
// V on range 1 or 30 V on range 2 gives 67.5.
float Frax_ElectricObj_Voltneter::needleAngle() const {
    switch (voltNum) {
        case 0: return volt * 23;
        case 1: return volt * 4.5f;
        case 2: return volt * 2.25f;
        default: return 0;
    }
}

void Frax_ElectricObj_Voltneter::Func_Voltneter() {
    if (!rightAnchorWireList.empty()) Func_CheckSerial();
    Func_CheckRevers();
    Func_CheckOpenCap();
    volt = flowManager->volt;
    // The reverse of the ammeter's rule: a voltmeter belongs in parallel, so being in series
    // raises the warning. The needle angle is still worked out afterwards.
    if (isSerial) {
        waringText->setText("전압계는 저항이 크기 때문에 병렬연결을 해야합니다.");
        run(PopWaringBoard());
        if (serialCheck) serialCheck->hide();
    }
    float angle = needleAngle();
    if (isReversAnchor) {
        angle = -23;
    } else {
        eventManger->Func_VoltPlusOn();
        // Off-scale readings are pinned past the end: 6 V on range 0 gives 138, so the needle goes
        // to 80.
        if (angle > 70 || angle < 0) angle = 80;
    }
    turnPin({0, angle, 0});
}

void Frax_ElectricObj_Voltneter::Func_ElectricEvent() {
    Frax_ElectricObj::Func_ElectricEvent();
    Func_Voltneter();
}

void Frax_ElectricObj_Voltneter::Func_OffElectricEvent() {
    Frax_ElectricObj::Func_OffElectricEvent();
    Func_OffVoltneter();
}

}  // namespace vq::app::m221001057
