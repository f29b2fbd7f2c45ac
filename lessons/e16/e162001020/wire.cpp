/*
 * Lets a wire's two ends be dragged, plugged into sockets or joined through a new hub, and carries
 * voltage between them. Whether an end is plugged in is read from its parent node, while hitTg and
 * the socket's tg hold the link as references, so these have to be kept in step. Triggers note
 * which clamp a pulled end touches, checkHit turns a hit into a connection, and lateUpdate glides
 * the end into place or trails a loose one after its partner. Clamps pass electrical results on to
 * the wire, which sets the rope's signed voltage.
 */
#include "lessons/e16/e162001020/circuit_board.h"

namespace vq::app::e162001020 {

namespace {
constexpr float trailDistance = 1.5f;  // a free end follows its partner beyond this

void playAttach(Ref<MarkerStory01> story) {
    if (story) {
        story->PlaySound(1);
    } else {
        playLessonSound(1);
    }
}
}  // namespace

// Clamp

Ref<CClamp> CClamp::partner() const {
    if (!par) return {};
    return par->clamp1 == Ref<CClamp>(const_cast<CClamp*>(this)) ? par->clamp2 : par->clamp1;
}

// An end counts as loose when it has no parent or hangs directly under its own wire; under another
// parent the answer is that node's CSocket. Reparenting is therefore what plugs an end in or out.
Ref<CSocket> CClamp::connect() const {
    const Ref<Node> above = node().parent();
    if (!above || (par && above == Ref<Node>(&par->node()))) return {};
    return above->get<CSocket>();
}

void CClamp::checkDirection(int plus) {
    if (par) par->direction = plus * direction();
}

void CClamp::updateInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float r0) {
    storeInfo(startNode, endNode, v0, r0);
    if (par) par->updateInfo(startNode, endNode, v0, r0);
}

int CClamp::connectedCount() { return par ? par->connectedCount() : 0; }

void CClamp::Suicide() {
    if (par) par->Suicide();
}

void CClamp::redraw() {
    if (hl) hl->redraw();
}

void CClamp::start() {
    pulling = false;
    voltage = 0;
    if (!probe) probe = Node::create("probe", node());
    movingCounter = 10;
    lastPosition = node().position();
    if (autoMoving) return;  // snapped in before its first frame: the glide goes on
    toGoPosition = node().position();
    toGoRotation = node().rotation();
}

// The probe is posed in the socket's own frame, and its world pose becomes the goal of the glide
// in lateUpdate. The clamp is parented to the socket at once, so connect() reports the link before
// the glide ends.
void CClamp::snapInto(Ref<CSocket> socket) {
    if (!probe) probe = Node::create("probe", node());  // a wire end moved before its first frame
    probe->setParent(socket->node());
    probe->setLocalPosition({0, 0.646f, 0});
    probe->setLocalEuler({0, 0, -90});
    probe->setParent(node());
    toGoPosition = probe->position();
    toGoRotation = probe->rotation();
    if (rb) rb->isKinematic = true;
    autoMoving = true;
    node().setParent(socket->node());
    Select(false);
    playAttach(ms);
}

bool CClamp::checkHit() {
    if (hitTg) {
        // snapInto deselects the clamp, so a repeated check stops here instead of snapping again.
        if (!selected) return false;
        if (const Ref<CBattery> battery = hitTg->parent().as<CBattery>()) {
            const String& name = hitTg->node().name();
            const auto holdsBattery = [&](int index) {
                return battery->_sockets.hasIndex(index) && battery->_sockets[index] &&
                       battery->_sockets[index]->connect().as<CBattery>();
            };
            // Socket2 is refused while a battery sits at index 3, and Socket4 while one sits at
            // index 1.
            if ((name == "Socket2" && holdsBattery(3)) || (name == "Socket4" && holdsBattery(1))) return false;
        }
        snapInto(hitTg);
        return true;
    }
    if (hitClamp && hitClamp->isFree() && hub && par) {
        // The hub goes midway: ends at x = 0 and x = 2 give a d of 2 and a hub at x = 1.
        const Vec3 d = hitClamp->node().position() - node().position();
        const Quat facing = Quat::lookRotation(d) * Quat::euler(0, -90, 0);
        const Ref<Node> made = hub->clone(node().position() + d / 2, facing, par->node().parent());
        made->show();
        made->setName("HUB" + toText(instanceId(*made)));
        const Ref<CHub> junction = made->get<CHub>();
        if (ms) ms->addedHub(junction);
        const Ref<CClamp> other = hitClamp;
        // moving(true) comes before checkHit for both ends because it clears the tg of a socket
        // still held; checkHit replaces hitTg without doing so.
        other->moving(true);
        other->checkHit(junction->_sockets[1]);
        moving(true);
        checkHit(junction->_sockets[0]);
        Select(false);
        if (const Ref<PropDragToRayCastHit> board = par->node().parent()->get<PropDragToRayCastHit>())
            board->setSelected({});
        playAttach(ms);
    }
    // A join through a hub also ends here, so true means a direct plug into a socket.
    return false;
}

// Skips the selection and battery tests of the other overload and writes both halves of the link.
// The socket must not be empty.
bool CClamp::checkHit(Ref<CSocket> arg) {
    hitTg = arg;
    hitClamp = {};
    arg->tg = this;
    snapInto(arg);
    return true;
}

void CClamp::moving(bool pullThis) {
    if (pullThis) {
        // connect() has to be asked before the reparenting, since it reads the parent.
        if (connect()) {
            if (hitTg) {
                hitTg->tg = {};
                hitTg = {};
            }
            if (par) node().setParent(par->node());
        }
        if (const Ref<CClamp> other = partner(); other && other->isFree()) {
            other->moving(false);
            // A non-zero counter makes CWire::lateUpdate treat the wire as moving even when
            // neither end has shifted.
            other->movingCounter = 40;
        }
        pulling = true;
    } else {
        pulling = false;
    }
}

// Selecting a plugged-in end unplugs it and turns the socket's collider back on. Deselecting
// leaves the link intact, which lets snapInto deselect right after reparenting.
bool CClamp::Select(bool arg) {
    if (arg && connect()) {
        if (hitTg) {
            if (const Ref<Collider> collider = hitTg->collider(); collider && !collider->enabled())
                collider->setEnabled(true);
            hitTg->tg = {};
            hitTg = {};
        }
        if (par) node().setParent(par->node());
    }
    if (par) par->checkVoltage();
    selected = arg;
    return hl ? hl->Select(arg) : false;
}

void CClamp::lateUpdate() {
    if (autoMoving) {
        if (!(node().position() == toGoPosition)) {
            node().setPosition(lerp(node().position(), toGoPosition, Time::delta() * 4));
            // The steps shrink as the goal nears, so the last 0.05 is jumped. The exact comparison
            // that ends the glide below relies on this.
            if (distance(node().position(), toGoPosition) < 0.05f) {
                node().setPosition(toGoPosition);
                if (rb) rb->isKinematic = true;
            }
        }
        if (angleBetween(node().rotation(), toGoRotation) != 0) {
            node().setRotation(slerp(node().rotation(), toGoRotation, rotateSpeed * Time::delta()));
        } else if (node().position() == toGoPosition) {
            autoMoving = false;
            node().setLocalScale({1, 1, 1});
        }
    }
    if (!hitTg) {
        const Ref<CClamp> other = partner();
        if (other) {
            const Vec3 toPartner = other->node().position() - node().position();
            // A pulled end is judged by its movement since the last frame, a trailing one by the
            // gap to its partner. The quarter turn keeps the length, so a trailing end 2 units
            // away moves and one 1.2 away rests.
            const Vec3 way = pulling ? Quat::euler(0, -90, 0) * (lastPosition - node().position())
                                     : Quat::euler(0, 90, 0) * toPartner;
            const Quat facing = Quat::lookRotation(way);
            if (way.length() > trailDistance) {
                node().setPosition(lerp(node().position(), other->node().position(), 2 * Time::delta()));
                node().setRotation(slerp(node().rotation(), facing, 10 * Time::delta()));
                movingCounter = 10;
            }
        }
    }
    lastPosition = node().position();
}

void CClamp::onTriggerEnter(Ref<Collider> other) {
    const Ref<CClamp> touched = other->node().get<CClamp>();
    // Leaving out the partner keeps a wire from being joined to itself.
    if (touched && pulling && touched->partner() != Ref<CClamp>(this) && touched != Ref<CClamp>(this))
        hitClamp = touched;
}

void CClamp::onTriggerExit(Ref<Collider> other) {
    if (hitClamp && Ref<Node>(&hitClamp->node()) == Ref<Node>(&other->node())) hitClamp = {};
    // An end that is not being pulled keeps its socket even if the colliders part.
    if (hitTg && pulling && Ref<Node>(&hitTg->node()) == Ref<Node>(&other->node())) {
        hitTg->tg = {};
        hitTg = {};
    }
}

// Wire

void CWire::wake() {
    ICirculetPart::wake();
    // Starting as true makes the first motionless frame count as a change, so lateUpdate then
    // gives the rope its resting colour.
    moving = true;
    C_Type = CirculetType::WIRE;
}

void CWire::awake() {
    moving = true;
    C_Type = CirculetType::WIRE;
    record();
}

void CWire::start() {
    moving = true;
    record();
}

void CWire::record() {
    if (!clamp1 || !clamp2) return;
    lastClamp1Position = clamp1->node().position();
    lastClamp2Position = clamp2->node().position();
    lastClamp1Rotation = clamp1->node().rotation();
    lastClamp2Rotation = clamp2->node().rotation();
}

void CWire::setLiveStatus(LiveStatus value) {
    // The sign carries the direction: a _v of 3 with direction -1 gives the rope -3.
    if (wrope) wrope->voltage = value == LiveStatus::POWERED ? _v * float(direction) : 0;
    _liveStatus = value;
}

void CWire::updateInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float r0) {
    storeInfo(startNode, endNode, v0, r0);
    // Setting the status to itself reruns the rope calculation after the new values are stored.
    setLiveStatus(liveStatus());
}

int CWire::connectedCount() {
    int count = 0;
    if (clamp1 && clamp1->connect()) ++count;
    if (clamp2 && clamp2->connect()) ++count;
    return count;
}

bool CWire::Select(bool) {
    logInfo("I'm wire");
    return false;
}

bool CWire::Select(bool arg, Ref<Node>) { return Select(arg); }

// The higher end lifts the other to its level, and the sign tells which it was: 3 and 0 give the
// rope 3, 0 and 3 give it -3, and both ends finish at 3. Equal ends give 0.
void CWire::checkVoltage() {
    if (!clamp1 || !clamp2) return;
    const float a = clamp1->voltage;
    const float b = clamp2->voltage;
    if (a == b) {
        if (wrope) wrope->voltage = 0;
    } else if (a > b) {
        if (wrope) wrope->voltage = a;
        clamp2->voltage = a;
    } else {
        if (wrope) wrope->voltage = -b;
        clamp1->voltage = b;
    }
    voltage = clamp1->voltage;
}

void CWire::ropePhysicsSwitch(bool onoff) {
    if (wrope && wrope->rend) wrope->rend->material()->setColor(onoff ? Color(4.0f, 0.8f, 0.1f, 1.0f) : Color::white);
}

void CWire::Suicide() {
    // Both ends are deselected before anything is destroyed, because Select calls back into
    // checkVoltage, which reads both clamps.
    if (clamp1) clamp1->Select(false);
    if (clamp2) clamp2->Select(false);
    if (clamp1) clamp1->node().destroy();
    if (clamp2) clamp2->node().destroy();
    if (rope) rope->node().destroy();
    node().destroy();
}

void CWire::lateUpdate() {
    if (!clamp1 || !clamp2) return;
    bool now = !(clamp1->node().position() == lastClamp1Position && clamp2->node().position() == lastClamp2Position &&
                 clamp1->node().rotation() == lastClamp1Rotation && clamp2->node().rotation() == lastClamp2Rotation);
    if (!now) now = clamp1->movingCounter != 0 || clamp2->movingCounter != 0;
    if (now != moving) {
        moving = now;
        ropePhysicsSwitch(now);
    }
    record();
}

}  // namespace vq::app::e162001020
