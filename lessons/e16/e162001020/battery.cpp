/*
 * Lets batteries stack on one another and works out the voltage a stack gives. The stack is held
 * in the node tree: a hung battery's node sits under a socket node of the battery that carries it,
 * and the relation queries read that tree. A drop goes through checkHit, which stores a world pose
 * and reparents, and lateUpdate then glides the battery there; Select(true) takes the stack apart
 * again. Voltages come from positions along the top battery's x axis, measured with a helper node,
 * the probe. For the solver, checkConnect starts the walks, and checkPowerPlus must run before
 * checkPowerMinus, which picks up the FINISHING status the plus pass leaves.
 */
#include "lessons/e16/e162001020/circuit_board.h"

namespace vq::app::e162001020 {

namespace {
constexpr float cellSpacing = 1.273f;  // between the cells of a series stack, along the top battery's x

/// Rounds halves to the even neighbour.
float roundCells(float cells) { return std::nearbyint(cells); }

}  // namespace

void CBattery::start() {
    makeProbe();
    if (autoMoving) return;  // stacked before its first frame: the glide goes on
    toGoPosition = node().position();
    toGoRotation = node().rotation();
}

// Creates the probe once, at the battery's own pose. Methods that measure with it call this first,
// because they can run before start.
void CBattery::makeProbe() {
    if (probe) return;
    probe = Node::create("probe");
    probe->setParent(node());
    probe->setPosition(node().position());
    probe->setRotation(node().rotation());
}

// Stack relations

Ref<CBattery> CBattery::parentBattery() const {
    // A hung battery's node is a direct child of the socket node, so one step up decides it. The
    // result is empty for a battery lying on the board and for a socket whose owner is no battery.
    const Ref<Node> above = node().parent();
    if (!above || !above->get<CSocket>()) return {};
    const Ref<ICirculetPart> owner = above->get<CSocket>()->parent();
    return owner.as<CBattery>();
}

// Climbs until a battery has no battery above it, so the result is never empty: a lone battery is
// its own top.
Ref<CBattery> CBattery::topBattery() {
    const Ref<CBattery> above = parentBattery();
    return above ? above->topBattery() : Ref<CBattery>(this);
}

// Indices count from 0, so index 0 is Socket1 and index 4 is Socket5. A missing socket, an empty
// one and one holding a clamp all give an empty result.
Ref<CBattery> CBattery::batteryAt(int index) const {
    if (!_sockets.hasIndex(index) || !_sockets[index]) return {};
    return _sockets[index]->connect().as<CBattery>();
}

// Indices 1 and 3 share one place in the stack: checkHit refuses either while the other is taken,
// so the order of the two lookups seldom matters.
Ref<CBattery> CBattery::childBattery2() const {
    const Ref<CBattery> first = batteryAt(1);
    return first ? first : batteryAt(3);
}

// The roles cross over: being the minus child of the battery above makes that battery this one's
// plus neighbour. The three methods below cross in the same way, plus with minus and 1 with 2.
Ref<CBattery> CBattery::parentPlusBattery() const {
    const Ref<CBattery> above = parentBattery();
    return above && above->childBatteryMinus() == Ref<CBattery>(const_cast<CBattery*>(this)) ? above : Ref<CBattery>();
}

Ref<CBattery> CBattery::parentMinusBattery() const {
    const Ref<CBattery> above = parentBattery();
    return above && above->childBatteryPlus() == Ref<CBattery>(const_cast<CBattery*>(this)) ? above : Ref<CBattery>();
}

Ref<CBattery> CBattery::parentBattery1() const {
    const Ref<CBattery> above = parentBattery();
    return above && above->childBattery2() == Ref<CBattery>(const_cast<CBattery*>(this)) ? above : Ref<CBattery>();
}

Ref<CBattery> CBattery::parentBattery2() const {
    const Ref<CBattery> above = parentBattery();
    return above && above->childBattery1() == Ref<CBattery>(const_cast<CBattery*>(this)) ? above : Ref<CBattery>();
}

// The socket this battery hangs on belongs to the battery above and is not in _sockets, so that
// link is added by hand.
int CBattery::connectedCount() { return ICirculetPart::connectedCount() + (parentBattery() ? 1 : 0); }

List<Ref<CSocket>> CBattery::wireConnectedSockets() const {
    List<Ref<CSocket>> found;
    for (const Ref<CSocket>& socket : _sockets) {
        const Ref<ICirculetPart> attached = socket ? socket->connect() : Ref<ICirculetPart>();
        if (attached && attached->C_Type != CirculetType::BATTERY) found.add(socket);
    }
    return found;
}

// Searches the whole subtree, so called on the top battery it also covers the batteries hung below
// it, at any depth. wireConnectedSockets looks at this battery's own sockets alone.
List<Ref<CSocket>> CBattery::allWireConnectedSockets() const {
    List<Ref<CSocket>> found;
    for (const Ref<CSocket>& socket : node().getAllInChildren<CSocket>()) {
        const Ref<ICirculetPart> attached = socket->connect();
        if (attached && !attached.as<CBattery>()) found.add(socket);
    }
    return found;
}

bool CBattery::socketHolds(int index) const {
    return _sockets.hasIndex(index) && _sockets[index] && _sockets[index]->connect();
}

// A missing socket or collider is passed over, so callers need not check the index first.
void CBattery::enableSocket(int index, bool on) {
    if (!_sockets.hasIndex(index) || !_sockets[index]) return;
    if (const Ref<Collider> collider = _sockets[index]->collider()) collider->setEnabled(on);
}

// Picking up and dropping

bool CBattery::Select(bool arg) {
    for (int index = 0; index < 5; ++index) enableSocket(index, !arg);
    if (arg) {
        // A parent node with a CSocket means the battery is hanging on something. The branches
        // below reopen the sockets that checkHit closed for the same socket name.
        if (node().parent() && node().parent()->get<CSocket>()) {
            if (hitTg) {
                if (const Ref<Collider> collider = hitTg->collider()) collider->setEnabled(true);
                if (const Ref<CBattery> other = hitTg->node().parent()->get<CBattery>()) {
                    const String& name = hitTg->node().name();
                    if (name == "Socket1") {
                        enableSocket(2, true);
                    } else if (name == "Socket2") {
                        enableSocket(4, true);
                        other->enableSocket(3, true);
                    } else if (name == "Socket3") {
                        enableSocket(0, true);
                    } else if (name == "Socket4") {
                        enableSocket(4, true);
                        other->enableSocket(1, true);
                    } else if (name == "Socket5") {
                        enableSocket(1, true);
                        enableSocket(3, true);
                    }
                }
                // Both directions of the link are cleared; otherwise the socket would still name a
                // battery that has left it.
                hitTg->tg = {};
                hitTg = {};
            }
            // The holder is read while the node still hangs on its socket, since parentBattery
            // looks at the current parent. The battery then becomes a sibling of its former
            // holder.
            const Ref<CBattery> former = parentBattery();
            node().setParent(former ? former->node().parent() : node().parent()->parent());
        }
        // Row = index of the socket that held a battery, entries = own sockets to reopen, -1 =
        // none. A battery hung at index 1 reopens 1 and 3, because these two close together.
        static const int enabledAfter[5][2] = {{0, -1}, {1, 3}, {2, -1}, {3, 1}, {4, -1}};
        // Batteries hanging on the lifted one stay behind as its siblings. This has to follow the
        // reparenting above: before it, node().parent() could still be the old holder's socket.
        for (int index = 0; index < 5; ++index) {
            const Ref<CBattery> hung = batteryAt(index);
            if (!hung) continue;
            hung->node().setParent(node().parent());
            for (const int each : enabledAfter[index])
                if (each >= 0) enableSocket(each, true);
        }
    }
    selected = arg;
    redraw();
    // The highlighter reports whether the selection changed, so selecting twice returns false the
    // second time.
    return hl ? hl->Select(arg) : false;
}

void CBattery::redraw() {
    if (hl) hl->redraw();
}

bool CBattery::checkHit() {
    // Needs a target socket recorded by CSocket::onTriggerEnter and a battery that is still
    // selected, so it has to be called before Select(false). True means that a glide has begun.
    if (autoMoving || !hitTg) return false;
    const Ref<CBattery> other = hitTg->node().parent() ? hitTg->node().parent()->get<CBattery>() : Ref<CBattery>();
    if (!other || !selected) return false;
    makeProbe();
    other->makeProbe();
    probe->setParent(hitTg->node());
    const String& name = hitTg->node().name();
    if ((name == "Socket2" && other->socketHolds(3)) || (name == "Socket4" && other->socketHolds(1))) return false;

    // At the other battery's Socket1 the roles swap: the other battery is hung on this one's index
    // 2 and does the gliding, while this one stays where it is.
    if (name == "Socket1") {
        if (socketHolds(2) || other->socketHolds(0)) return false;
        probe->setParent(node());
        other->probe->setParent(_sockets[2]->node());
        // The same offset as in the Socket3 case, since in both the hung battery sits on a socket
        // at index 2.
        other->probe->setLocalPosition({-0.284f, 0.65f, -0.055f});
        other->probe->setLocalEuler({0, 0, -90});
        other->enableSocket(0, false);
        enableSocket(2, false);
        // The target is stored as a world pose, so it stays put during the glide even if the
        // holder moves.
        other->toGoPosition = other->probe->position();
        other->toGoRotation = other->probe->rotation();
        other->probe->setParent(other->node());
        other->autoMoving = true;
        other->node().setParent(_sockets[2]->node());
        playLessonSound(1);
        Select(false);
        return true;
    }
    if (name == "Socket2" || name == "Socket4") {
        // The two side places mirror each other: only the sign of z differs, -0.554 for Socket2
        // and 0.554 for Socket4.
        probe->setLocalPosition({0.284f, 0.274f, name == "Socket2" ? -0.554f : 0.554f});
        probe->setLocalEuler({90, -90, 0});
        enableSocket(4, false);
        other->enableSocket(1, false);
        other->enableSocket(3, false);
    } else if (name == "Socket3") {
        probe->setLocalPosition({-0.284f, 0.65f, -0.055f});
        probe->setLocalEuler({0, 0, -90});
        enableSocket(0, false);
        other->enableSocket(2, false);
    } else if (name == "Socket5") {
        probe->setLocalPosition({0.284f, 0.274f, 0});
        probe->setLocalEuler({-90, 90, 0});
        enableSocket(1, false);
        enableSocket(3, false);
        other->enableSocket(4, false);
    } else {
        return false;
    }
    toGoPosition = probe->position();
    toGoRotation = probe->rotation();
    probe->setParent(node());
    autoMoving = true;
    // The battery becomes the socket node's second child, which is the place CSocket::connect
    // reads, so from here on the two count as connected although the glide has just started.
    node().setParent(hitTg->node());
    playLessonSound(1);
    Select(false);
    return true;
}

void CBattery::lateUpdate() {
    if (!autoMoving) return;
    // The lerp covers a share of the remaining way per frame, 8% at 0.02 s, and would only creep
    // up on the target. Snapping within 0.05 ends it and makes the exact comparison below succeed.
    if (distance(node().position(), toGoPosition) < 0.05f) {
        node().setPosition(toGoPosition);
    } else {
        node().setPosition(lerp(node().position(), toGoPosition, Time::delta() * 4));
    }
    if (angleBetween(node().rotation(), toGoRotation) == 0) {
        // The glide ends only when rotation and position have both arrived. Until then checkHit
        // refuses this battery.
        if (node().position() == toGoPosition) autoMoving = false;
    } else {
        node().setRotation(slerp(node().rotation(), toGoRotation, rotateSpeed * Time::delta()));
    }
}

// Voltages

float CBattery::stackPosition() {
    // Puts the probe on the battery's origin and moves it under the top battery. This relies on
    // setParent keeping the world pose: the probe's local x is then the offset along the stack.
    // The top battery itself gives 0.
    makeProbe();
    probe->setLocalPosition({});
    probe->setParent(topBattery()->node());
    const float x = probe->localPosition().x;
    probe->setParent(node());
    return x;
}

float CBattery::getVoltOfSocket(Ref<CSocket> c) {
    if (!c) return 0;
    const String& name = c->node().name();
    if (name != "Socket1" && name != "Socket2") return 0;
    const Ref<CBattery> own = c->parent().as<CBattery>();
    if (!own) return 0;
    // Starts at 0, the top battery's own position, so batteries at positive x never raise it.
    float least = 0;
    for (const Ref<CSocket>& socket : topBattery()->allWireConnectedSockets())
        if (const Ref<CBattery> owner = socket->parent().as<CBattery>())
            least = std::min(least, owner->stackPosition());
    // Counts the cells from the lowest wired battery up to this one, itself included. With this
    // battery at 0 and the lowest at -2.546: 2.546 / 1.273 + 1.01 = 3.01, rounded to 3, so three
    // times volt().
    const float cells = (own->stackPosition() - least) / cellSpacing + 1.01f;
    return roundCells(cells) * volt();
}

float CBattery::getVoltOfSocket(Ref<CSocket> s_c, Ref<CSocket> e_c) {
    if (!s_c || !e_c) return 0;
    const Ref<CBattery> b1 = s_c->parent().as<CBattery>();
    const Ref<CBattery> b2 = e_c->parent().as<CBattery>();
    if (!b1 || !b2) return 0;
    // Sockets in different stacks share no voltage. Within one stack, direct neighbours are
    // treated like a single battery, by the test at the end; batteries further apart are measured.
    if (b1 != b2) {
        if (b1->topBattery() != b2->topBattery()) return 0;
        const bool sideBySide = b1->childBattery1() == b2 || b1->childBattery2() == b2 || b2->childBattery1() == b1 ||
                                b2->childBattery2() == b1;
        if (!sideBySide) {
            const float a1 = b1->stackPosition() + s_c->node().localPosition().x;
            const float a2 = b2->stackPosition() + e_c->node().localPosition().x;
            // The sockets' own x offsets count too. A distance of 2.5 gives 2.5 / 1.273 = 1.96,
            // rounded to 2 cells. The absolute value makes the order of the sockets irrelevant.
            return roundCells(std::abs(a1 - a2) / cellSpacing) * volt();
        }
    }
    // On a battery, Socket1 and Socket2 have direction 1, Socket3 and Socket4 have -1. Socket1
    // with Socket3 therefore gives volt(), Socket1 with Socket2 gives 0.
    return e_c->direction() == -s_c->direction() ? volt() : 0;
}

float CBattery::getVolt() {
    // Only the first two live sockets in _sockets order are used; with fewer than two there is no
    // voltage.
    const List<Ref<CSocket>> live = GetConnectLiveSockets();
    return live.size() < 2 ? 0 : getVoltOfSocket(live[0], live[1]);
}

float CBattery::getVoltBySockets(Ref<CSocket> sc, Ref<CSocket> ec) {
    if (!sc || !ec || sc->parent() != Ref<ICirculetPart>(this) || ec->parent() != Ref<ICirculetPart>(this)) return 0;
    return ec->direction() == -sc->direction() ? volt() : 0;
}

// Walks and power passes

void CBattery::walkPass(const char* first, const char* second, bool walks, int plus) {
    // Covers the wires of this battery and of those hung below it. An attached part whose status
    // is no longer MAKING is skipped, so a later pass does not start on it again.
    for (const Ref<CSocket>& socket : allWireConnectedSockets()) {
        const String& name = socket->node().name();
        if (name != first && name != second) continue;
        const Ref<ICirculetPart> attached = socket->connect();
        if (!attached || attached->status != CheckingStatus::MAKING) continue;
        if (plus > 0)
            logInfo(" BATTERY >> {0}   >> SocketName >> {1}({2})", node().name(), name,
                    socket->parent()->node().name());
        logInfo("{0}{1} >> {2} ... {3} : {4}",
                plus > 0 ? "START +SEARCHING >>>>>>>>>>>>>>>>>>>>" : "START -SEARCHING >>>>>>>>>>>>>>>>>>>>", name,
                attached->node().name(), attached->belongTo(), "");
        const Ref<ICirculetPart> owner = socket->parent();
        // Set even when `walks` is false: such a pass only makes each owner its own start node.
        owner->_startNode = owner;
        if (walks) socket->liveCheckStep1(plus, socket, {});
    }
}

void CBattery::checkConnect() {
    logInfo("  BBBBBBBBBBBBBBBBBBBBBBBBATTERY {0}", node().name());
    status = CheckingStatus::CHECKING;
    setLiveStatus(LiveStatus::CONNECTED);
    // Without a plus neighbour above, this battery walks from its plus sockets. With one, the pass
    // just marks start nodes.
    if (!parentPlusBattery()) {
        walkPass("Socket1", "Socket2", true, 1);
    } else if (parentMinusBattery()) {
        walkPass("Socket3", "Socket4", false, -1);
    } else {
        walkPass("Socket1", "Socket2", false, 1);
    }
    walkPass("Socket3", "Socket4", true, -1);
    walkPass("Socket1", "Socket2", false, 1);
    walkPass("Socket3", "Socket4", true, -1);
}

// The line's ends match in either order. Without a board or a matching switch the line counts as
// closed.
bool openSwitchBetween(Ref<ICirculetPart> sta, Ref<ICirculetPart> end) {
    bool open = false;
    if (!PropDragToRayCastHit::Instance) return open;
    for (const Ref<CSwitch>& lever : PropDragToRayCastHit::Instance->node().getAllInChildren<CSwitch>())
        if ((lever->_startNode == sta && lever->_endNode == end) ||
            (lever->_startNode == end && lever->_endNode == sta))
            open = !lever->onOff();
    return open;
}

bool CBattery::disconnected(Ref<ICirculetPart> sta, Ref<ICirculetPart> end) { return openSwitchBetween(sta, end); }

namespace {
// True when either part is the top battery of the other's stack. An empty part matches nothing.
bool oneStack(Ref<ICirculetPart> a, Ref<ICirculetPart> b) {
    if (!a || !b) return false;
    return (a->topBattery() && a->topBattery() == b) || (b->topBattery() && a == b->topBattery());
}
}  // namespace

Ref<ICirculetPart> CBattery::checkPowerPlus() {
    logInfo("POWER CHECKING ================================BATTERY {0} ]] {1}", node().name(), belongTo());
    MarkerStory01* const story = MarkerStory01::Instance.pointer();
    for (const Ref<CSocket>& socket : GetConnectSockets()) {
        const Ref<ICirculetPart> c = socket->connect();
        if (c->status != CheckingStatus::CHECKED && c->status != CheckingStatus::CHECKING) continue;
        logInfo("{0} > {1} START:{2}", socket->node().name(), c->node().name(), c->belongTo());
        // A line that leaves and returns to the same node or stack is settled here, without
        // following it further.
        if (c->_startNode == c->_endNode || oneStack(c->_startNode, c->_endNode)) {
            if (story)
                story->updateNodeLineStatus(
                    c->_startNode, c->_endNode, CheckingStatus::FINISHED,
                    disconnected(_startNode, _endNode) ? LiveStatus::DISCONNECTED : LiveStatus::POWERED);
            continue;
        }
        const String& name = socket->node().name();
        if (name != "Socket1" && name != "Socket2") {
            logInfo("{0}{1}{2}{3}", String(58, '@'), node().name(), name, c->node().name());
            continue;
        }
        if (!c->_endNode) continue;
        if (c->_endNode == _startNode) {
            // An open switch on the way back darkens the battery's line, a closed one powers it.
            setLiveStatus(disconnected(_startNode, _endNode) ? LiveStatus::DISCONNECTED : LiveStatus::POWERED);
            status = CheckingStatus::FINISHED;
            continue;
        }
        const Ref<ICirculetPart> n = c->_endNode;
        // The far node takes over the start node and its voltage. FINISHING is set before the
        // recursion, so a loop leading back here fails this test and the descent ends.
        if (n->status == CheckingStatus::CHECKING || n->status == CheckingStatus::CHECKED) {
            n->_v = _startNode ? _startNode->_v : _v;
            n->_startNode = _startNode;
            n->status = CheckingStatus::FINISHING;
            n->checkPowerPlus();
        } else {
            n->_v = _v;
        }
    }
    return {};
}

Ref<ICirculetPart> CBattery::checkPowerMinus() {
    logInfo("POWER CHECKING ================================BATTERY {0} ]] {1}", node().name(), belongTo());
    for (const Ref<CSocket>& socket : GetConnectSockets()) {
        const Ref<ICirculetPart> c = socket->connect();
        const String& name = socket->node().name();
        if (c->status != CheckingStatus::CHECKED && c->status != CheckingStatus::CHECKING) continue;
        if ((name != "Socket3" && name != "Socket4") || !c->_endNode) continue;
        logInfo("{0} : {1}--------------------------- BATTERY", node().name(), name);
        // The line may have been walked from either side, so the end that is not this battery is
        // taken.
        const Ref<ICirculetPart> n = c->_endNode == Ref<ICirculetPart>(this) ? c->_startNode : c->_endNode;
        if (!n) continue;
        if (n == _startNode) {
            setLiveStatus(LiveStatus::POWERED);
            status = CheckingStatus::FINISHED;
            continue;
        }
        // A battery keeps its own _v; other nodes take this one's.
        if (!n.as<CBattery>()) n->_v = _v;
        // Continues only into nodes that checkPowerPlus left at FINISHING. Setting FINISHED before
        // the call keeps the recursion from entering a node twice.
        if (n->status == CheckingStatus::FINISHING) {
            n->_endNode = _endNode;
            n->status = CheckingStatus::FINISHED;
            n->checkPowerMinus();
        }
    }
    return {};
}

}  // namespace vq::app::e162001020
