// The circuit solver: after every change it resets the board, lets batteries and hubs walk their lines, and settles
// which elements carry current at which voltage. It keeps nothing between runs.

#include "lessons/e16/e162001020/circuit_board.h"

namespace vq::app::e162001020 {

namespace {
constexpr float noResistance = 100000.0f;  // the smallest pack resistance before any is found

/// The voltage that a line takes from its node socket: what its pack leaves of the voltage given.
float carried(Ref<CSocket> socket, float newVolt) { return (100.0f - socket->resistOfPack()) * newVolt / 100.0f; }

bool isDisconnected(Ref<ICirculetPart> part) { return part->liveStatus() == LiveStatus::DISCONNECTED; }

void give(Ref<ICirculetPart> part, CheckingStatus cs, LiveStatus ls) {
    part->status = cs;
    part->setLiveStatus(ls);
}

void showPanel(Ref<Node> panel, bool on) {
    if (panel) panel->setActive(on);
}

void hidePanels(Ref<CBattery> battery) {
    showPanel(battery->panelSerial, false);
    showPanel(battery->panelParallel, false);
    showPanel(battery->panelError, false);
}

// Guards the code that follows _startSocket and _endSocket without a test, such as hubBeyond and
// pairSocket. A line whose walk never found an end fails here.
bool hasBothEnds(Ref<CSocket> socket) {
    const Ref<ICirculetPart> attached = socket->connect();
    return attached && attached->_startSocket && attached->_endSocket;
}

/// The hub at the other end of `socket`'s line when this end belongs to `tb`'s stack.
Ref<CHub> hubBeyond(Ref<CSocket> socket, Ref<CBattery> tb) {
    const Ref<ICirculetPart> c = socket->connect();
    const Ref<ICirculetPart> from = c->_startSocket->parent();
    const Ref<ICirculetPart> to = c->_endSocket->parent();
    // The line may have been walked from either side, so both ends are compared with the stack.
    // The cast gives null when the far end is not a hub.
    if (from && from->topBattery() == tb) return to.as<CHub>();
    if (to && to->topBattery() == tb) return from.as<CHub>();
    return {};
}

/// The last live socket of `a` whose line does not end at `b`, or ends there through some resistance.
Ref<CSocket> pairSocket(Ref<CBattery> a, Ref<CBattery> b) {
    Ref<CSocket> chosen;
    for (const Ref<CSocket>& socket : a->GetConnectLiveSockets()) {
        if (!hasBothEnds(socket)) continue;
        const Ref<ICirculetPart> c = socket->connect();
        const bool leadsToB = c->_startSocket->parent() == b || c->_endSocket->parent() == b;
        // No break here: a later match replaces an earlier one. A line straight to `b` with no
        // pack resistance is passed over.
        if (!leadsToB || socket->resistOfPack() != 0) chosen = socket;
    }
    return chosen;
}

Ref<CSocket> at(const List<Ref<CSocket>>& sockets, int index) {
    return sockets.hasIndex(index) ? sockets[index] : Ref<CSocket>();
}
}  // namespace

List<Ref<CBattery>> MarkerStory01::batteries() const {
    return moveRoot ? moveRoot->node().getAllInChildren<CBattery>() : List<Ref<CBattery>>();
}

List<Ref<ICirculetPart>> MarkerStory01::elements() const {
    return moveRoot ? moveRoot->circulets() : List<Ref<ICirculetPart>>();
}

// Decides whether a battery and the one stacked on it can still be part of a circuit. Each needs
// two live connections, and the contact between the two counts as one (k). With one live wire
// each, both reach 2 and stay in; a battery with no live wire reaches only 1 and is finished as
// DISCONNECTED.
void MarkerStory01::checkBatterys(Ref<CBattery> tb, Ref<CBattery> cb) {
    const List<Ref<CSocket>> own = tb->wireConnectedSockets();
    // The stacked battery has to walk its lines first, because the counts below read the live
    // states that the walk leaves on the attached parts.
    cb->checkConnect();
    const List<Ref<CSocket>> stacked = cb->wireConnectedSockets();
    const int k = tb->parentBattery() == cb || cb->parentBattery() == tb ? 1 : 0;
    const auto live = [](const List<Ref<CSocket>>& sockets) {
        int count = 0;
        for (const Ref<CSocket>& socket : sockets)
            if (!isDisconnected(socket->connect())) ++count;
        return count;
    };
    const int nt = k + live(own);
    const int nc = k + live(stacked);
    if (nc <= 1) give(cb, CheckingStatus::FINISHED, LiveStatus::DISCONNECTED);
    if (nt <= 1) give(tb, CheckingStatus::FINISHED, LiveStatus::DISCONNECTED);
}

void MarkerStory01::calculateLine(Ref<ICirculetPart> nod) {
    logInfo(String(73, '-'));
    for (const Ref<CSocket>& q : nod->_sockets) {
        if (!q) continue;
        const Ref<ICirculetPart> attached = q->connect();
        if (!attached) {
            q->resistance = q->voltage = q->Intensity = 0;
            continue;
        }
        float r = 0, v = 0;
        // A line's parts are found by their pair of start and end node, not by following the wire,
        // so this depends on the nodes that the walks have stored. The order of the pair matters.
        for (const Ref<ICirculetPart>& part : elements()) {
            if (part->_startNode != attached->_startNode || part->_endNode != attached->_endNode) continue;
            r += part->resist();
            v += part->volt();
        }
        q->resistance = r;
        q->voltage = v;
        q->Intensity = 0;
        logInfo("]]]] {0} : {1} : {2} , {3}", q->parent()->node().name(), q->node().name(), v, r);
    }
    logInfo(String(73, '-'));
}

void MarkerStory01::updateNodeLineLink(Ref<ICirculetPart> sn, Ref<ICirculetPart> en, Ref<ICirculetPart> newSn,
                                       Ref<ICirculetPart> newEn) {
    for (const Ref<ICirculetPart>& part : elements()) {
        if (part->_startNode != sn || part->_endNode != en) continue;
        part->_startNode = newSn;
        part->_endNode = newEn;
    }
}

// Sets the voltage on the lines recorded as running from sn to en; lines recorded the other way
// need a second call with the nodes swapped. The result is not a voltage but the smallest pack
// resistance found: 0 when a node is null, noResistance when no line matches.
float MarkerStory01::updateNodeLineVolt(Ref<ICirculetPart> sn, Ref<ICirculetPart> en, float newVolt) {
    logInfo("{0} ++++ {1} >>> {2}", sn ? sn->node().name() : String("null"), en ? en->node().name() : String("null"),
            newVolt);
    if (!sn || !en) return 0;
    List<Ref<CSocket>> matching;
    for (const Ref<CSocket>& socket : sn->GetConnectSockets()) {
        const Ref<ICirculetPart> c = socket->connect();
        if (c->_startNode == sn && c->_endNode == en) matching.add(socket);
    }
    float least = noResistance;
    for (const Ref<CSocket>& socket : matching) least = std::min(least, socket->resistOfPack());
    for (const Ref<CSocket>& socket : matching) {
        const Ref<CClamp> clamp = socket->connect().as<CClamp>();
        if (!clamp || !clamp->partner()->connect()) continue;
        const Ref<CSocket> far = clamp->partner()->connect();
        logInfo("{0} : {1} updateNodeLineVolt {2} >> {3}", far->node().name(), far->parent()->node().name(),
                socket->resistOfPack(), newVolt);
        // The pack resistance works as a percentage: with 20 and 3 V the line gets (100 - 20) * 3
        // / 100 = 2.4 V.
        const float w = carried(socket, newVolt);
        clamp->par->_v = w;
        // The near wire was set just above, and this carries the value on through the rest of the
        // line. If far already belongs to `en`, nothing more is changed.
        far->updateVoltage(w, en);
    }
    return least;
}

// The variant for one line between two given sockets. Unlike the node variant it returns the
// voltage it has set, or 0 when the sockets are not the two ends of the same line.
float MarkerStory01::updateNodeLineVolt(Ref<CSocket> sn, Ref<CSocket> en, float newVolt) {
    logInfo("{0} ++++ {1} >>> {2}", sn ? sn->node().name() : String("null"), en ? en->node().name() : String("null"),
            newVolt);
    if (!sn || !en || !sn->connect()) return 0;
    const Ref<ICirculetPart> c = sn->connect();
    // The line was walked from the other side, so the sockets are swapped to start where the
    // record starts.
    if (c->_startSocket == en && c->_endSocket == sn) {
        std::swap(sn, en);
    } else if (c->_startSocket != sn || c->_endSocket != en) {
        return 0;
    }
    const Ref<CClamp> clamp = sn->connect().as<CClamp>();
    if (!clamp || !clamp->partner()->connect()) return 0;
    const float w = carried(sn, newVolt);
    clamp->par->_v = w;
    clamp->partner()->connect()->updateVoltage(w, en->parent());
    return w;
}

// Only the socket's parent matters here: this sets the lines between the two nodes, not just the
// one in this socket.
float MarkerStory01::updateNodeLineVolt(Ref<CSocket> sn, Ref<ICirculetPart> en, float newVolt) {
    return updateNodeLineVolt(sn ? sn->parent() : Ref<ICirculetPart>(), en, newVolt);
}

float MarkerStory01::updateNodeLineVolt(Ref<ICirculetPart> sn, Ref<CSocket> en, float newVolt) {
    return updateNodeLineVolt(sn, en ? en->parent() : Ref<ICirculetPart>(), newVolt);
}

// Sets the cell voltages for one or two batteries and shows the matching panel. A single battery
// or two unconnected ones have 1.5 V each; a stack has 3 V in series and 1.5 V in parallel; two
// separate batteries joined by unlike terminals have 3 V. The panels are hidden first so that none
// stays on from the last run.
void MarkerStory01::batteryPair(Ref<CBattery> b1, Ref<CBattery> b2) {
    if (!b1) return;
    hidePanels(b1);
    if (!b2) {
        b1->_v = 1.5f;
        return;
    }
    hidePanels(b2);
    if (b1->topBattery() == b2->topBattery()) {
        const bool serial = b1->isSerial() || b2->isSerial();
        showPanel(serial ? b1->panelSerial : b1->panelParallel, true);
        b1->_v = b2->_v = serial ? 3.0f : 1.5f;
        return;
    }
    const List<Ref<CSocket>> p = b1->isConnected(Ref<ICirculetPart>(b2));
    if (p.empty()) {
        b1->_v = b2->_v = 1.5f;
        return;
    }
    const Ref<CSocket> first = p[0];
    const Ref<ICirculetPart> c = first->connect();
    const String& name = first->node().name();
    // Looks only at the first joining line and compares the socket names at its two ends, for
    // example Socket1 wired to Socket1. The record may start at either battery, hence the two
    // halves of the test.
    const bool opposed = (c->_startSocket == first && first->_endSocket && name == first->_endSocket->node().name()) ||
                         (c->_endSocket == first && first->_startSocket && name == first->_startSocket->node().name());
    if (!opposed) {
        b1->_v = b2->_v = 3.0f;
        return;
    }
    // Two terminals of the same name joined: both cells stay dark, and each run says so again.
    b1->setLiveStatus(LiveStatus::DISCONNECTED);
    b2->setLiveStatus(LiveStatus::DISCONNECTED);
    if (_audioSource4) _audioSource4->play();
    showPanel(b1->panelError, true);
    showPanel(b2->panelError, true);
}

// Sets the voltage on the lines that run between the batteries, or from one back to itself, and
// returns the voltage that ReCalculate then uses for lines to hubs. The sum g mixes resistances
// and voltages, so it has no unit; ReCalculate only compares it with 0.
float MarkerStory01::lineVolts(Ref<CBattery> b1, Ref<CBattery> b2) {
    if (!b1) return 0;
    float g = updateNodeLineVolt(Ref<ICirculetPart>(b1), Ref<ICirculetPart>(b1), b1->getVolt());
    if (!b2) {
        const float v = b1->getVolt();
        g += updateNodeLineVolt(Ref<ICirculetPart>(b1), Ref<ICirculetPart>(b1), v);
        return v;
    }
    float v = 0;
    if (b2->parentBattery() == b1 || b1->parentBattery() == b2) {
        Ref<CSocket> start, end;
        if (!b1->isConnected(Ref<ICirculetPart>(b2)).empty()) {
            start = pairSocket(b1, b2);
            end = pairSocket(b2, b1);
        }
        // Both sockets stay null when the stacked batteries have no wire between them.
        v = b1->getVoltOfSocket(start, end);
        g += updateNodeLineVolt(Ref<ICirculetPart>(b1), Ref<ICirculetPart>(b2), v);
        g += updateNodeLineVolt(Ref<ICirculetPart>(b2), Ref<ICirculetPart>(b1), v);
        g += updateNodeLineVolt(Ref<ICirculetPart>(b2), Ref<ICirculetPart>(b2), b2->getVolt());
    } else {
        const List<Ref<CSocket>> s = b1->isConnected(Ref<ICirculetPart>(b2));
        const List<Ref<CSocket>> t = b2->isConnected(Ref<ICirculetPart>(b1));
        // Two separate batteries need two joining lines to close a loop. With fewer, v stays 0,
        // and that is what is returned.
        if (s.size() >= 2) {
            v = b1->getVoltBySockets(s[0], s[1]) + b2->getVoltBySockets(at(t, 0), at(t, 1));
            for (const Ref<CSocket>& one : s) {
                if (!hasBothEnds(one)) continue;
                for (const Ref<CSocket>& other : t) {
                    if (!hasBothEnds(other)) continue;
                    // Every combination of sockets is tried; those that are not two ends of the
                    // same line return 0 and change nothing.
                    g += updateNodeLineVolt(one, other, v);
                    g += updateNodeLineVolt(other, one, v);
                    g += updateNodeLineVolt(other, other, other->parent().as<CBattery>()->getVolt());
                }
            }
        }
        g += updateNodeLineVolt(Ref<ICirculetPart>(b2), Ref<ICirculetPart>(b2), b2->getVolt());
    }
    lastLineSum_ = g;
    return v;
}

// Solves the board in a fixed order: reset, walks from batteries and hubs, dropping what no walk
// reached, choosing the nodes that carry power, voltages, and last the elements between powered
// nodes. Each phase reads fields left by the one before, so the order cannot be changed freely.
void MarkerStory01::ReCalculate() {
    const List<Ref<ICirculetPart>> all = elements();
    for (const Ref<ICirculetPart>& part : all) {
        // An element with fewer than two connections cannot carry current. Being CHECKED from the
        // start, it ends any line that reaches it, and that line takes over DISCONNECTED.
        if (part->connectedCount() < 2) {
            give(part, CheckingStatus::CHECKED, LiveStatus::DISCONNECTED);
        } else {
            give(part, CheckingStatus::MAKING, LiveStatus::UNKNOWN);
        }
        part->_r = part->_v = part->_i = 0;
        part->_startNode = part->_endNode = {};
        part->_startSocket = part->_endSocket = {};
    }
    const List<Ref<CBattery>> cells = batteries();
    const List<Ref<CHub>> junctions = moveRoot ? moveRoot->hubs() : List<Ref<CHub>>();

    logInfo(" ## 밧데리 세팅 ## ");
    for (const Ref<CBattery>& tb : cells) {
        const List<Ref<CSocket>> s = tb->allWireConnectedSockets();
        int n = 0;
        for (const Ref<CSocket>& socket : s) {
            const String& name = socket->node().name();
            if ((name == "Socket1" || name == "Socket2") && socket->parent() == tb) ++n;
        }
        // A battery with a wire in one of its own two named sockets walks now. A top battery
        // without one walks at the end of the isTop() branch instead, after its stacked battery
        // has been checked.
        if (n >= 1) tb->checkConnect();
        if (tb->isTop()) {
            if (s.empty()) {
                give(tb, CheckingStatus::FINISHED, LiveStatus::DISCONNECTED);
            } else {
                for (const Ref<CBattery>& child :
                     {tb->childBattery1(), tb->childBattery2(), tb->childBatteryPlus(), tb->childBatteryMinus()}) {
                    if (!child) continue;
                    checkBatterys(tb, child);
                    // Only the first child found is checked.
                    break;
                }
            }
            if (n == 0) tb->checkConnect();
        }
        // Hubs on lines with direction 1 walk before those with -1. A hub walks only while it is
        // CHECKING, the state a line gives it on arrival.
        for (const int side : {1, -1}) {
            for (const Ref<CSocket>& socket : s) {
                if (!hasBothEnds(socket)) {
                    if (side > 0) logInfo(" PASS FAILED ##");
                    continue;
                }
                if (side > 0) logInfo(" PASSED ##");
                const Ref<CHub> hub = hubBeyond(socket, tb);
                if (hub && hub->status == CheckingStatus::CHECKING && socket->direction() == side)
                    hub->checkConnect(side);
            }
        }
    }

    for (const Ref<CBattery>& battery : cells) {
        battery->isParallel = false;
        if (!battery->isTop() && isDisconnected(battery->topBattery()))
            give(battery, CheckingStatus::FINISHED, LiveStatus::DISCONNECTED);
    }
    logInfo(" ## 밧데리 세팅 끝 ## ");
    logInfo(String(56, '>'));

    for (const Ref<ICirculetPart>& part : all) {
        // Still MAKING means that no walk has reached this element, so it is in no circuit.
        if (part->status != CheckingStatus::MAKING) continue;
        logInfo("REMAINING {0} : (MAKING){1}", part->node().name(), int(part->liveStatus()));
        give(part, CheckingStatus::CHECKED, LiveStatus::DISCONNECTED);
    }
    for (const Ref<ICirculetPart>& part : all)
        if (part->isNode() && part->status == CheckingStatus::CHECKED && part->liveStatus() == LiveStatus::CONNECTED)
            calculateLine(part);
    for (const Ref<CBattery>& battery : cells)
        if (!isDisconnected(battery)) battery->_startNode = battery->_endNode = {};
    // Cleared so that a hub counts as powered further down only if its nodes are set again after
    // this point.
    for (const Ref<CHub>& hub : junctions)
        if (!isDisconnected(hub)) hub->_startNode = hub->_endNode = {};

    for (const Ref<CBattery>& battery : cells) {
        if (isDisconnected(battery)) continue;
        if (battery->isTop()) {
            if (!battery->_startNode) battery->_startNode = battery->_endNode = battery;
        } else {
            const Ref<CBattery> top = battery->topBattery();
            // A lower battery stands as its own node once its top has a start node; until then it
            // takes the top as its node.
            const Ref<ICirculetPart> nodes = top->_startNode ? Ref<ICirculetPart>(battery) : Ref<ICirculetPart>(top);
            battery->_startNode = battery->_endNode = nodes;
        }
        battery->checkPowerPlus();
        battery->checkPowerMinus();
    }

    logInfo(" ## 허브 체킹 ");
    for (const Ref<CHub>& hub : junctions) {
        if (hub->_startNode && hub->_endNode && hub->connectedLiveCount() >= 2) {
            if (!isDisconnected(hub)) give(hub, CheckingStatus::FINISHED, LiveStatus::POWERED);
        } else {
            give(hub, CheckingStatus::FINISHED, LiveStatus::DISCONNECTED);
        }
    }
    for (const Ref<CBattery>& battery : cells) {
        const bool nodes = battery->_startNode && battery->_endNode;
        const int live = battery->connectedLiveCount();
        if (nodes && live >= 2) {
            // One live line is enough for a stacked battery when its parent has one too, since the
            // circuit then closes through the contact between them.
            if (!isDisconnected(battery)) give(battery, CheckingStatus::FINISHED, LiveStatus::POWERED);
        } else if (nodes && live == 1 && !isDisconnected(battery) && battery->parentBattery() &&
                   battery->parentBattery()->connectedLiveCount() >= 1) {
            give(battery, CheckingStatus::FINISHED, LiveStatus::POWERED);
        } else {
            battery->setLiveStatus(LiveStatus::DISCONNECTED);
        }
    }

    const Ref<CBattery> b1 = cells.hasIndex(0) ? cells[0] : Ref<CBattery>();
    const Ref<CBattery> b2 = cells.hasIndex(1) ? cells[1] : Ref<CBattery>();
    // Has to run before the last loop: two batteries joined the wrong way round are disconnected
    // here, and lines that end at them must then not be powered.
    batteryPair(b1, b2);

    lastLineSum_ = 0;
    // lineVolts may overwrite lastLineSum_, so the hub lines are added only afterwards.
    const float v = lineVolts(b1, b2);
    List<Ref<CHub>> powered;
    for (const Ref<CHub>& hub : junctions)
        if (hub->liveStatus() == LiveStatus::POWERED) powered.add(hub);
    // Lines are recorded from the node where their walk began, so both orders are tried. A missing
    // second battery is null and adds 0.
    const auto both = [&](Ref<ICirculetPart> a, Ref<ICirculetPart> b) {
        lastLineSum_ += updateNodeLineVolt(a, b, v);
        lastLineSum_ += updateNodeLineVolt(b, a, v);
    };
    for (const Ref<CHub>& h : powered) {
        both(b1, h);
        both(b2, h);
        for (const Ref<CHub>& h2 : powered) {
            if (h2 == h) continue;
            both(h, h2);
            both(b1, h2);
            both(b2, h2);
        }
    }
    if (b1 && lastLineSum_ == 0 && junctions.empty()) logInfo("{0} 저항이 0 ", String(36, '!'));

    // Comes after the voltages on purpose: setLiveStatus makes a bulb light at the level of its
    // current _v. An element is powered only if both its nodes are, and if it has two connections
    // and was not cut off, for example by an open switch.
    for (const Ref<ICirculetPart>& part : all) {
        if (part->isNode() || !part->_startNode || !part->_endNode) continue;
        if (part->_startNode->liveStatus() != LiveStatus::POWERED ||
            part->_endNode->liveStatus() != LiveStatus::POWERED)
            continue;
        if (part->connectedCount() < 2 || isDisconnected(part)) continue;
        part->setLiveStatus(LiveStatus::POWERED);
    }
}

}  // namespace vq::app::e162001020
