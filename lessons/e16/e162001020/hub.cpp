/*
 * Joins wire ends in up to four sockets into one junction and carries the circuit search across
 * it. update() removes the hub once fewer than two sockets are taken. The search relies on the
 * order checkConnect(), checkPowerPlus(), checkPowerMinus(): the first leaves live hubs CHECKED,
 * the second moves nodes it reaches on to FINISHING, and the third takes those to FINISHED. Each
 * step recurses from node to node and uses the status to tell where it has been.
 */
#include "lessons/e16/e162001020/circuit_board.h"

namespace vq::app::e162001020 {

bool CHub::Select(bool arg) {
    logInfo("I'm hub");
    selected = arg;
    return false;
}

void CHub::redraw() {
    if (hl) hl->redraw();
}

bool CHub::disconnected(Ref<ICirculetPart> sta, Ref<ICirculetPart> end) { return openSwitchBetween(sta, end); }

void CHub::update() {
    // A bit mask despite its name: sockets 0 and 2 in use give 1 | 4 = 5.
    ConnectionCount = 0;
    for (int index = 0; index < 4 && index < _sockets.size(); ++index)
        if (_sockets[index] && _sockets[index]->connect()) ConnectionCount |= 1 << index;
    if (ConnectionCount == 0) {
        // Clearing the lowest bit leaves zero only if a single socket is in use: 4 & 3 is 0, while
        // 5 & 4 is 4 and the hub stays. For 4, countr_zero gives index 2, the socket still taken.
        node().destroy();
    } else if ((ConnectionCount & (ConnectionCount - 1)) == 0) {
        const Ref<CSocket> socket = _sockets[std::countr_zero(unsigned(ConnectionCount))];
        // The last clamp goes back under its par's node before this node is destroyed, and
        // connect() is read before tg is cleared.
        if (const Ref<CClamp> clamp = socket->connect().as<CClamp>(); clamp && clamp->par)
            clamp->node().setParent(clamp->par->node());
        socket->tg = {};
        node().destroy();
    }
}

void CHub::checkConnect(int plus) {
    status = CheckingStatus::CHECKING;
    setLiveStatus(LiveStatus::CONNECTED);
    for (const Ref<CSocket>& socket : GetConnectSockets()) {
        const Ref<ICirculetPart> c = socket->connect();
        // Only elements still MAKING are taken, so one that the search has already reached keeps
        // its start node.
        if (!c || c->status != CheckingStatus::MAKING) continue;
        c->_startNode = this;
        _startNode = this;
        // Once hilow is 1 or more, later calls leave it alone.
        if (hilow < 1) hilow = plus;
        socket->liveCheckStep1(plus, socket, {});
    }
    status = CheckingStatus::CHECKED;
    const List<Ref<CSocket>> live = GetConnectLiveSockets();
    // With one live socket or none, current cannot pass through. FINISHED makes isUnderWay()
    // false, so the power steps do not enter this hub.
    if (live.size() <= 1) {
        setLiveStatus(LiveStatus::DISCONNECTED);
        status = CheckingStatus::FINISHED;
    }
    // Gives the hub at the far end only while it is CHECKING. This hub has left that state by now,
    // so the recursion cannot come back into it.
    const auto neighbour = [this](Ref<CSocket> end) -> Ref<CHub> {
        if (!end || end->parent() == Ref<ICirculetPart>(this)) return {};
        const Ref<CHub> hub = end->parent().as<CHub>();
        return hub && hub->status == CheckingStatus::CHECKING ? hub : Ref<CHub>();
    };
    for (const Ref<CSocket>& socket : live) {
        const Ref<ICirculetPart> c = socket->connect();
        // The sign follows the direction of travel: entering at the element's start socket passes
        // plus on, entering at its end socket turns 1 into -1.
        if (c->_startSocket == socket) {
            if (const Ref<CHub> next = neighbour(c->_endSocket)) next->checkConnect(plus);
        } else if (c->_endSocket == socket) {
            if (const Ref<CHub> next = neighbour(c->_startSocket)) next->checkConnect(-plus);
        }
    }
}

namespace {
bool isUnderWay(Ref<ICirculetPart> part) {
    return part->status == CheckingStatus::CHECKED || part->status == CheckingStatus::CHECKING;
}
}  // namespace

// Spreads the start node and the summed voltage outwards from this hub. The returned reference is
// always empty; the results lie in the nodes.
Ref<ICirculetPart> CHub::checkPowerPlus() {
    for (const Ref<CSocket>& socket : GetConnectSockets()) {
        const Ref<ICirculetPart> c = socket->connect();
        if (!isUnderWay(c) || !c->_endNode) continue;
        Ref<ICirculetPart> n;
        if (c->_startNode == Ref<ICirculetPart>(this)) {
            // The element leads back to the start node, so the loop is closed and this hub is
            // powered.
            if (c->_endNode == _startNode) {
                setLiveStatus(LiveStatus::POWERED);
                status = CheckingStatus::FINISHED;
                continue;
            }
            n = c->_endNode;
            // A battery adds its own voltage to what arrives: 1.5 on top of 1.5 gives 3. Other
            // nodes take over _v unchanged.
            n->_v = n.as<CBattery>() ? n->volt() + _v : _v;
        } else if (c->_endNode == Ref<ICirculetPart>(this) && c->_startNode) {
            n = c->_startNode;
            // Against the element's direction, a battery adds its voltage only while it is still
            // CHECKING.
            n->_v = n.as<CBattery>() && n->status == CheckingStatus::CHECKING ? n->volt() + _v : _v;
        } else {
            continue;
        }
        if (isUnderWay(n)) {
            n->_startNode = _startNode;
            // Must change before the recursive call; otherwise a ring of nodes would be walked
            // without end.
            n->status = CheckingStatus::FINISHING;
            n->checkPowerPlus();
        }
    }
    return {};
}

// Retraces the nodes that checkPowerPlus() left FINISHING and hands them the end node. Setting
// FINISHED before each recursive call keeps a node from being entered twice.
Ref<ICirculetPart> CHub::checkPowerMinus() {
    for (const Ref<CSocket>& socket : GetConnectSockets()) {
        const Ref<ICirculetPart> c = socket->connect();
        if (!isUnderWay(c) || !c->_endNode) continue;
        if (c->_startNode == Ref<ICirculetPart>(this)) {
            if (c->_endNode == _startNode) {
                setLiveStatus(LiveStatus::POWERED);
                status = CheckingStatus::FINISHED;
                continue;
            }
            const Ref<ICirculetPart> n = c->_endNode;
            if (n->status == CheckingStatus::FINISHING) {
                n->_endNode = _endNode;
                n->status = CheckingStatus::FINISHED;
                n->checkPowerMinus();
            }
        } else if (c->_endNode == Ref<ICirculetPart>(this) && c->_startNode &&
                   c->_startNode->status == CheckingStatus::FINISHING && c->_startNode != _startNode) {
            const Ref<ICirculetPart> n = c->_startNode;
            n->_endNode = _endNode;
            n->status = CheckingStatus::FINISHED;
            n->checkPowerMinus();
        }
    }
    return {};
}

}  // namespace vq::app::e162001020
