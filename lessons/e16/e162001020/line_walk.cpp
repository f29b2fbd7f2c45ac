// The line walk: from a node socket element by element to the far end of the line, then back to the start, giving
// every element on the way its live state, its line's nodes and sockets, resistance and voltage.

#include "lessons/e16/e162001020/circuit_board.h"

namespace vq::app::e162001020 {

namespace {

const char* statusName(CheckingStatus status) {
    static const char* const names[] = {"MAKING", "CHECKING", "CHECKED", "FINISHING", "FINISHED"};
    return names[int(status)];
}

const char* liveName(LiveStatus status) {
    static const char* const names[] = {"UNKNOWN", "CONNECTED", "DISCONNECTED", "BRANCH", "POWERED"};
    return names[int(status)];
}

String nameOf(const Component* part) { return part ? part->node().name() : String("-"); }

void trace(StringView marker, const ICirculetPart& part, const CSocket* socket, float v) {
    logInfo("{0}{1}{2} [] {3} >> {4} {5}", marker, statusName(part.status), nameOf(&part), nameOf(socket), v,
            liveName(part.liveStatus()));
}

bool isSwitchOff(Ref<ICirculetPart> part) {
    const Ref<CSwitch> lever = part.as<CSwitch>();
    return lever && !lever->onOff();
}

bool isNodeType(Ref<ICirculetPart> part) {
    return part->C_Type == CirculetType::HUB || part->C_Type == CirculetType::BATTERY;
}

/// The wire end that sits in the first other socket of `socket`'s element.
Ref<CClamp> clampOnFirstOther(const CSocket& socket) {
    const List<Ref<CSocket>> others = socket.GetOtherSockets();
    if (others.empty()) return {};
    // Only the first other socket counts, which is how the walk passes through an element with two
    // sockets. Null means that no wire leads on from there.
    const Ref<ICirculetPart> attached = others[0]->connect();
    return attached.as<CClamp>();
}

void giveState(Ref<ICirculetPart> part, LiveStatus ls, CheckingStatus cs) {
    part->setLiveStatus(ls);
    part->status = cs;
}

/// The clamp, its wire and its partner take the same state.
void giveLine(Ref<CClamp> clamp, LiveStatus ls, CheckingStatus cs) {
    giveState(clamp->partner(), ls, cs);
    giveState(clamp->par, ls, cs);
    giveState(clamp, ls, cs);
}

void infoLine(Ref<CClamp> clamp, Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v, float r) {
    clamp->updateInfo(startNode, endNode, v, r);
    clamp->par->updateInfo(startNode, endNode, v, r);
    clamp->partner()->updateInfo(startNode, endNode, v, r);
}

}  // namespace

// One outward step, seen from an element's socket. It hands the element's state and totals to the
// wire, then CClamp::liveCheckStep1 goes on, and the two call each other until the line ends.
// Example: node, wire, bulb, wire, hub. The first clamp marks the bulb CHECKING and steps through
// it, the second closes the line at the hub, and the step 2 methods walk back to the node's
// socket. Each path returns null; the results are in the fields.
Ref<ICirculetPart> CSocket::liveCheckStep1(int plus, Ref<CSocket> s_skt, Ref<CSocket> e_skt) {
    const Ref<ICirculetPart> element = parent();
    const Ref<ICirculetPart> attached = connect();
    const Ref<CBattery> battery = attached.as<CBattery>();
    const Ref<CClamp> clamp = attached.as<CClamp>();
    const Ref<CClamp> other = clampOnFirstOther(*this);

    float r = element->_r;
    float v = element->_v;
    trace("  1111   ", *element, this, v);
    _startSocket = element->_startSocket = s_skt;
    _endSocket = element->_endSocket = e_skt;
    if (const Ref<CBattery> own = element.as<CBattery>()) v += own->getVoltOfSocket(this);
    if (battery) return {};

    if (clamp) {
        // An open switch has to be marked before the next line, which copies the element's live
        // state to the wire and so to whatever follows.
        if (isSwitchOff(element)) element->setLiveStatus(LiveStatus::DISCONNECTED);
        giveLine(clamp, element->liveStatus(), CheckingStatus::CHECKING);
        clamp->checkDirection(plus);
        // The wire's total includes the element just passed, while the element keeps the total
        // before it. With element->_r at 3 and resist() at 2, the wire gets 5, and the next
        // element is given 5 in turn.
        r += element->resist();
        infoLine(clamp, element->_startNode, element->_endNode, v, r);
        return clamp->liveCheckStep1(plus, s_skt, e_skt);
    }
    if (other) {
        giveLine(other, element->liveStatus(), element->status);
        other->checkDirection(plus);
        r += element->resist();
        infoLine(other, element->_startNode, element->_endNode, v, r);
        return other->liveCheckStep1(plus, s_skt, e_skt);
    }
    // Neither socket leads to a wire, so the line dies here; CHECKED lets later walks treat the
    // element as settled.
    giveState(element, LiveStatus::DISCONNECTED, CheckingStatus::CHECKED);
    return {};
}

// One step of the way back, now that the end socket is known. It adds no resistance, since the
// totals were gathered on the way out, and crosses the element to the wire in its first other
// socket.
Ref<ICirculetPart> CSocket::liveCheckStep2(Ref<CSocket> e_skt) {
    const Ref<ICirculetPart> element = parent();
    const Ref<ICirculetPart> attached = connect();
    const Ref<CClamp> other = clampOnFirstOther(*this);

    const float r = element->_r;
    float v = element->_v;
    _endSocket = element->_endSocket = e_skt;
    const Ref<CBattery> own = element.as<CBattery>();
    if (own) v += own->getVoltOfSocket(this);
    if (attached.as<CBattery>()) return {};

    // A battery that is already CHECKED ends the way back: its socket copies end node, voltage and
    // resistance from the attached part, and the battery's other sockets are left alone.
    if (own && own->status == CheckingStatus::CHECKED && attached) {
        connectedNode = attached->_endNode;
        voltage = attached->_v;
        resistance = attached->_r;
        trace(" <<<<<<<", *element, this, v);
        return {};
    }
    if (other) {
        if (isSwitchOff(element)) {
            if (attached) attached->setLiveStatus(LiveStatus::DISCONNECTED);
            element->setLiveStatus(LiveStatus::DISCONNECTED);
        }
        giveLine(other, element->liveStatus(), element->status);
        infoLine(other, element->_startNode, element->_endNode, v, r);
        return other->liveCheckStep2(e_skt);
    }
    if (attached) connectedNode = attached->_endNode;
    trace("<<", *element, this, v);
    return {};
}

// Gives each element and wire from this socket onward the same voltage, with no drop from one to
// the next, until it meets `end`, an empty socket or an element with no further wire. `end` keeps
// its own voltage. The fields are written directly, so a bulb shows the new value only when it
// next applies its level.
void CSocket::updateVoltage(float v, Ref<ICirculetPart> end) {
    Ref<CSocket> socket = this;
    while (socket) {
        const Ref<ICirculetPart> element = socket->parent();
        if (!element || element == end) return;
        element->_v = v;
        const Ref<CClamp> clamp = clampOnFirstOther(*socket);
        if (!clamp) return;
        clamp->par->_v = v;
        socket = clamp->partner()->connect();
    }
}

void CClamp::setLine(LiveStatus ls, CheckingStatus cs) { giveLine(this, ls, cs); }

void CClamp::infoAll(Ref<ICirculetPart> endNode, float v, float r) { infoLine(this, _startNode, endNode, v, r); }

// Ends the line at endNode for all three parts of the wire. A null endSocket keeps the one stored
// earlier, as needed when the line runs into an element that is not a node.
void CClamp::closeWire(LiveStatus ls, Ref<ICirculetPart> endNode, Ref<CSocket> endSocket) {
    setLine(ls, CheckingStatus::CHECKED);
    for (const Ref<ICirculetPart> part :
         {Ref<ICirculetPart>(partner()), Ref<ICirculetPart>(par), Ref<ICirculetPart>(this)}) {
        part->_endNode = endNode;
        if (endSocket) part->_endSocket = endSocket;
    }
}

// Crosses the wire to the partner's socket and decides by the status of the element there: MAKING
// is new to this run, CHECKING has been reached but not settled, CHECKED is settled. This clamp
// must sit in a socket, since near is used without a test; only the partner may be loose.
Ref<ICirculetPart> CClamp::liveCheckStep1(int plus, Ref<CSocket> s_skt, Ref<CSocket> e_skt) {
    const Ref<CSocket> near = connect();
    const Ref<ICirculetPart> element = near->parent();
    const Ref<CClamp> other = partner();
    const Ref<CSocket> far = other->connect();

    const float r = par->_r;
    const float v = par->_v;
    trace(" >> ", *this, near.pointer(), v);
    for (const Ref<ICirculetPart> part :
         {Ref<ICirculetPart>(this), Ref<ICirculetPart>(other), Ref<ICirculetPart>(par)}) {
        part->_startSocket = s_skt;
        part->_endSocket = e_skt;
    }
    // Closes the near element and walks back from it.
    const auto closeNear = [&](Ref<ICirculetPart> endNode, Ref<CSocket> back) {
        // liveStatus() is read when the lambda runs, so the wire must have its final state before
        // closeNear is called, or the near element would copy the old one.
        element->setLiveStatus(liveStatus());
        element->status = CheckingStatus::CHECKED;
        near->updateInfo(_startNode, endNode, v, r);
        return near->liveCheckStep2(back);
    };

    if (!far) {
        trace("   DISCONNECTED   ", *this, near.pointer(), v);
        setLine(LiveStatus::DISCONNECTED, CheckingStatus::CHECKED);
        infoAll(_endNode, v, r);
        return closeNear(_endNode, near);
    }
    const Ref<ICirculetPart> target = far->parent();
    switch (target->status) {
        case CheckingStatus::CHECKING: {
            // A bulb, motor or switch that is still CHECKING means that the line has come back to
            // an unfinished element; stop without closing anything.
            if (!isNodeType(target)) {
                trace(" AAAAAAAAAA1 ", *target, far.pointer(), v);
                return {};
            }
            closeWire(liveStatus() == LiveStatus::DISCONNECTED ? LiveStatus::DISCONNECTED : LiveStatus::CONNECTED,
                      target, far);
            far->connectedNode = _startNode;
            far->_startSocket = _startSocket;
            far->_endSocket = far;
            // With a node at both ends the line is a single wire, so there is nothing to walk back
            // through and the near socket is filled in here.
            if (element->isNode()) {
                near->connectedNode = target;
                near->_endSocket = far;
                return {};
            }
            // _endNode is already `target` here, because closeWire has just stored it on this
            // clamp.
            return closeNear(_endNode, far);
        }
        case CheckingStatus::MAKING: {
            trace("       ", *target, far.pointer(), v);
            const List<Ref<CSocket>> others = far->GetConnectOtherSockets();
            switch (target->C_Type) {
                case CirculetType::BATTERY:
                    // True only for a line that arrives at one of these two sockets. ReCalculate
                    // clears it for its batteries once the walks are done.
                    target.as<CBattery>()->isParallel =
                        far->node().name() == "Socket1" || far->node().name() == "Socket2";
                    [[fallthrough]];
                case CirculetType::HUB: {
                    closeWire(
                        liveStatus() == LiveStatus::DISCONNECTED ? LiveStatus::DISCONNECTED : LiveStatus::CONNECTED,
                        target, far);
                    element->setLiveStatus(liveStatus());
                    element->status = CheckingStatus::CHECKED;
                    near->updateInfo(_startNode, target, v, r);
                    far->resistance = r;
                    far->voltage = v;
                    far->connectedNode = _startNode;
                    far->_startSocket = _startSocket;
                    far->_endSocket = far;
                    if (const Ref<CHub> hub = target.as<CHub>(); hub && hub->status == CheckingStatus::MAKING) {
                        // The first line to reach the hub sets hilow, unless that is already 1 or
                        // more. CHECKING then marks the hub as waiting: ReCalculate starts a hub's
                        // own walk only in that state, and further lines arriving here are closed
                        // by the CHECKING case.
                        if (hub->hilow < 1) hub->hilow = plus;
                        hub->status = CheckingStatus::CHECKING;
                    }
                    return near->liveCheckStep2(far);
                }
                case CirculetType::SWITCH:
                case CirculetType::MOTOR:
                case CirculetType::BULB: {
                    if (isSwitchOff(target)) setLiveStatus(LiveStatus::DISCONNECTED);
                    if (target->C_Type == CirculetType::MOTOR) far->checkDirection(plus);
                    target->setLiveStatus(liveStatus());
                    // Must be set before the walk goes on, since this is what stops a line that
                    // loops back to the same element.
                    target->status = CheckingStatus::CHECKING;
                    far->updateInfo(_startNode, _endNode, v, r);
                    // With nothing attached to the remaining sockets the line has no far end, so
                    // the way back starts with a null end socket, unless the near element is
                    // itself a node.
                    if (!others.empty()) return others[0]->liveCheckStep1(plus, s_skt, e_skt);
                    if (element->isNode()) return {};
                    return near->liveCheckStep2({});
                }
                case CirculetType::WIRE:
                case CirculetType::CLAMP: return {};
            }
            return {};
        }
        case CheckingStatus::CHECKED: {
            trace(" AAAAAAAAAA3 ", *target, far.pointer(), v);
            // Only DISCONNECTED is taken over as it is; UNKNOWN, BRANCH and POWERED all become
            // CONNECTED.
            const LiveStatus ls =
                target->liveStatus() == LiveStatus::DISCONNECTED ? LiveStatus::DISCONNECTED : LiveStatus::CONNECTED;
            if (!isNodeType(target)) {
                trace(" AAAAAAAAAA31 ", *target, far.pointer(), v);
                // An element settled earlier becomes this line's end node. The end socket known so
                // far is kept, and e_skt rather than far goes into the way back.
                closeWire(ls, target, {});
                checkDirection(plus);
                infoAll(target, v, r);
                if (element->isNode()) return {};
                return closeNear(_endNode, e_skt);
            }
            closeWire(target->liveStatus(), target, far);
            if (element->isNode()) return {};
            return closeNear(_endNode, far);
        }
        case CheckingStatus::FINISHING:
        case CheckingStatus::FINISHED: trace(" AAAAAAAAAA4 ", *target, far.pointer(), v); return {};
    }
    return {};
}

// Crosses the wire toward the start: near is the socket the walk comes from, back the one closer
// to the line's start node. The wire's three parts get the new end socket on the way.
Ref<ICirculetPart> CClamp::liveCheckStep2(Ref<CSocket> e_skt) {
    const Ref<CSocket> near = connect();
    const Ref<ICirculetPart> element = near->parent();
    const Ref<CClamp> other = partner();
    const Ref<CSocket> back = other->connect();

    const float r = par->_r;
    const float v = par->_v;
    for (const Ref<ICirculetPart> part : {Ref<ICirculetPart>(this), Ref<ICirculetPart>(other), Ref<ICirculetPart>(par)})
        part->_endSocket = e_skt;

    if (!back) {
        trace("   DISCONNECTED   ", *this, near.pointer(), v);
        setLine(LiveStatus::DISCONNECTED, CheckingStatus::CHECKED);
        infoAll(_endNode, v, r);
        element->setLiveStatus(liveStatus());
        element->status = CheckingStatus::CHECKED;
        near->updateInfo(_startNode, _endNode, v, r);
        if (element != _startNode) near->liveCheckStep2({});
        return {};
    }
    const Ref<ICirculetPart> previous = back->parent();
    // Ends the way back: the start node's socket now holds the line's totals and its other end,
    // the counterpart of what step 1 stored in the far socket.
    const auto recordAtStart = [&] {
        back->resistance = r;
        back->voltage = v;
        back->connectedNode = _endNode;
        back->_endSocket = e_skt;
        previous->_endSocket = e_skt;
        return Ref<ICirculetPart>();
    };
    // Bulbs, motors and switches left CHECKING on the way out are settled here one by one. An open
    // switch first turns this clamp DISCONNECTED, so the state copied to it, and to the rest of
    // the way back, is dead too.
    if (previous->status == CheckingStatus::CHECKING) {
        switch (previous->C_Type) {
            case CirculetType::BATTERY:
            case CirculetType::HUB: return recordAtStart();
            case CirculetType::SWITCH:
                if (isSwitchOff(previous)) setLiveStatus(LiveStatus::DISCONNECTED);
                break;
            case CirculetType::BULB:
            case CirculetType::MOTOR: break;
            default: return {};
        }
        previous->setLiveStatus(liveStatus());
        previous->status = CheckingStatus::CHECKED;
        back->updateInfo(_startNode, _endNode, v, r);
        return back->liveCheckStep2(e_skt);
    }
    if (previous->status == CheckingStatus::CHECKED && isNodeType(previous)) return recordAtStart();
    return {};
}

}  // namespace vq::app::e162001020
