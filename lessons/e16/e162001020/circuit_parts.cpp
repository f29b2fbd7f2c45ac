/*
 * Holds what the circuit elements and their sockets have in common, and draws the selection
 * flicker, the current in the wires and the ropes. A socket works out what it holds from its
 * node's children at each call, so reparenting a clamp or battery is what connects or frees it,
 * and the lists of connected sockets follow without bookkeeping. Trigger events only note a
 * candidate in tg and hitTg, which the drop code reads later. The drawing components run on their
 * own per-frame updates, apart from the highlighter, which advances when redraw is called.
 */
#include "lessons/e16/e162001020/circuit_board.h"

namespace vq::app::e162001020 {

// Element

void ICirculetPart::storeInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float r0) {
    _startNode = startNode;
    _endNode = endNode;
    _v = v0;
    _r = r0;
}

void ICirculetPart::updateInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float r0) {
    storeInfo(startNode, endNode, v0, r0);
}

int ICirculetPart::connectedCount() { return GetConnectSockets().size(); }

int ICirculetPart::connectedLiveCount() { return GetConnectLiveSockets().size(); }

String ICirculetPart::GetNewID() { return "c" + toText(cnt++); }

// Names joined by a bar, for the logs; a missing end leaves its side blank, as in "hub|".
String ICirculetPart::belongTo() const {
    const auto nameOf = [](Ref<ICirculetPart> part) { return part ? part->node().name() : String(); };
    return nameOf(_startNode) + "|" + nameOf(_endNode);
}

// Batteries and hubs are the nodes of the circuit. CSocket::direction depends on this for Socket2.
bool ICirculetPart::isNode() const { return dynamic_cast<const CBattery*>(this) || dynamic_cast<const CHub*>(this); }

List<Ref<CSocket>> ICirculetPart::GetConnectSockets() {
    List<Ref<CSocket>> found;
    for (const Ref<CSocket>& socket : _sockets)
        if (socket && socket->connect()) found.add(socket);
    return found;
}

namespace {
List<Ref<CSocket>> liveOf(const List<Ref<CSocket>>& sockets) {
    List<Ref<CSocket>> found;
    for (const Ref<CSocket>& socket : sockets) {
        if (!socket) continue;
        const Ref<ICirculetPart> attached = socket->connect();
        // The status tested is that of the attached part, not of the socket's owner.
        if (attached && attached->liveStatus() != LiveStatus::DISCONNECTED) found.add(socket);
    }
    return found;
}
}  // namespace

List<Ref<CSocket>> ICirculetPart::GetConnectLiveSockets() { return liveOf(_sockets); }

// Takes in the sockets of the whole subtree, so the sockets of batteries hung on this part are
// included.
List<Ref<CSocket>> ICirculetPart::GetAllConnectLiveSockets() { return liveOf(node().getAllInChildren<CSocket>()); }

List<Ref<CSocket>> ICirculetPart::isConnected(Ref<ICirculetPart> tg) {
    List<Ref<CSocket>> found;
    if (!tg) return found;
    // A socket is added once per matching end, so a wire with both ends on tg lists its socket
    // twice.
    for (const Ref<CSocket>& socket : GetConnectLiveSockets()) {
        const Ref<ICirculetPart> attached = socket->connect();
        if (attached->_startSocket && attached->_startSocket->parent() == tg) found.add(socket);
        if (attached->_endSocket && attached->_endSocket->parent() == tg) found.add(socket);
    }
    return found;
}

List<Ref<CSocket>> ICirculetPart::isConnected(Ref<CSocket> tg) {
    List<Ref<CSocket>> found;
    // Without this check an empty tg would equal the unset _startSocket or _endSocket of a wire
    // and report a connection.
    if (!tg) return found;
    for (const Ref<CSocket>& socket : GetConnectLiveSockets()) {
        const Ref<ICirculetPart> attached = socket->connect();
        if (attached->_startSocket == tg) found.add(socket);
        if (attached->_endSocket == tg) found.add(socket);
    }
    return found;
}

void ICirculetPart::Suicide() {
    Select(false);
    // Held parts are children of this node's sockets and would be destroyed with it, so they are
    // moved out first: a clamp back to its `par`, a battery to this element's parent.
    for (const Ref<CSocket>& socket : GetConnectSockets()) {
        const Ref<ICirculetPart> attached = socket->connect();
        if (const Ref<CClamp> clamp = attached.as<CClamp>()) {
            if (clamp->par) clamp->node().setParent(clamp->par->node());
        } else if (const Ref<CBattery> battery = attached.as<CBattery>()) {
            battery->node().setParent(node().parent());
        }
    }
    node().destroy();
}

// Socket

Ref<ICirculetPart> CSocket::parent() const {
    const Ref<Node> above = node().parent();
    return above ? above->get<ICirculetPart>() : Ref<ICirculetPart>();
}

Ref<ICirculetPart> CSocket::connect() const {
    // Child 0 belongs to the socket itself and gives dir its rotation; child 1 is the part held.
    // Fewer than two children means the socket is empty.
    if (!isLive() || node().childCount() < 2) return {};
    const Ref<Node> held = node().child(1);
    if (const Ref<CClamp> clamp = held->get<CClamp>()) return clamp;
    return held->get<CBattery>();
}

Quat CSocket::dir() const { return node().childCount() > 0 ? node().child(0)->rotation() : node().rotation(); }

List<Ref<CSocket>> CSocket::GetOtherSockets() const {
    List<Ref<CSocket>> others;
    if (const Ref<ICirculetPart> owner = parent())
        for (const Ref<CSocket>& socket : owner->_sockets)
            if (socket && socket != Ref<CSocket>(const_cast<CSocket*>(this))) others.add(socket);
    return others;
}

List<Ref<CSocket>> CSocket::GetConnectOtherSockets() const {
    List<Ref<CSocket>> found;
    for (const Ref<CSocket>& socket : GetOtherSockets())
        if (socket->connect()) found.add(socket);
    return found;
}

List<Ref<CSocket>> CSocket::GetConnectOtherLiveSockets() const { return liveOf(GetConnectOtherSockets()); }

// The sign of a terminal. On batteries and hubs Socket1 and Socket2 share the sign 1, while on
// other parts they are opposite ends, 1 and -1. Names not listed, such as Socket5, give 1.
int CSocket::direction() const {
    const String& name = node().name();
    if (name == "Socket1") return 1;
    if (name == "Socket2") return parent() && parent()->isNode() ? 1 : -1;
    if (name == "Socket3" || name == "Socket4") return -1;
    return 1;
}

void CSocket::checkDirection(int plus) {
    // Only motors react. A minus walk (-1) arriving at a motor's Socket2 (-1) gives 1, the same
    // spin as a plus walk at Socket1.
    if (const Ref<ICirculetPart> owner = parent())
        if (const Ref<CMotor> motor = owner->node().get<CMotor>()) motor->direction = plus * direction();
}

// The parts on the branch between the two end nodes of the attached line. It is searched anew at
// each call, so the sums below follow changes on the board. Without a board or an attached part it
// is empty and they are 0.
List<Ref<ICirculetPart>> CSocket::pack() const {
    const Ref<ICirculetPart> attached = connect();
    if (!attached || !PropDragToRayCastHit::Instance) return {};
    return PropDragToRayCastHit::Instance->circuletBranch(attached->_startNode, attached->_endNode,
                                                          const_cast<CSocket*>(this));
}

float CSocket::resistOfPack() const {
    float sum = 0;
    for (const Ref<ICirculetPart>& part : pack()) sum += part->resist();
    return sum;
}

float CSocket::voltageOfPack() const {
    float sum = 0;
    for (const Ref<ICirculetPart>& part : pack()) sum += part->volt();
    return sum;
}

int CSocket::inout() const {
    const Ref<ICirculetPart> attached = connect();
    if (!attached) return 0;
    // 1 when the attached line starts at this socket's owner, -1 otherwise; 0 is kept for an empty
    // socket.
    return attached->_startNode == parent() ? 1 : -1;
}

void CSocket::updateInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float i0) {
    if (const Ref<ICirculetPart> owner = parent()) owner->updateInfo(startNode, endNode, v0, i0);
}

void CSocket::onTriggerEnter(Ref<Collider> other) {
    const Ref<ICirculetPart> part = other->node().get<ICirculetPart>();
    if (!part) return;
    if (!TriggerList.contains(other)) TriggerList.add(other);
    if (connect()) return;
    tg = part;
    switch (part->C_Type) {
        case CirculetType::BATTERY:
        case CirculetType::BULB:
        case CirculetType::SWITCH:
        case CirculetType::MOTOR: part->hitTg = this; break;
        case CirculetType::CLAMP: {
            const String& name = node().name();
            const Ref<ICirculetPart> owner = parent();
            // Clamps are turned away at Socket5 and at a battery's Socket1 and Socket3. tg is
            // cleared again and hitTg stays untouched, so a drop there finds no target.
            const bool batteryEnd =
                owner && owner->C_Type == CirculetType::BATTERY && (name == "Socket1" || name == "Socket3");
            if (name == "Socket5" || batteryEnd) {
                tg = {};
                return;
            }
            part->hitTg = this;
            break;
        }
        case CirculetType::WIRE:
        case CirculetType::HUB: break;
    }
}

void CSocket::onTriggerExit(Ref<Collider> other) {
    // An occupied socket ignores parts leaving it. The connected part thus keeps its hitTg, which
    // CBattery::Select needs to undo the stacking.
    if (connect()) return;
    const Ref<ICirculetPart> part = other->node().get<ICirculetPart>();
    if (!part) return;
    TriggerList.remove(other);
    if (part->hitTg) {
        // The part may have entered another socket before leaving this one; its target is then the
        // newer socket and must survive.
        if (part->hitTg != Ref<CSocket>(this)) return;
        if (part.as<CClamp>() && !part->pulling) return;
        part->hitTg = {};
        tg = {};
    } else if (tg == part) {
        tg = {};
    }
}

String CSocket::getComleteWordByJongsung(const String& name, const String& firstValue, const String& secondValue) {
    if (name.empty()) return name;
    const char32_t last = codePoints(name).back();
    // Outside the Hangul syllables U+AC00 to U+D7A3 the name is returned without a suffix.
    if (last < 0xAC00 || last > 0xD7A3) return name;
    // Syllables come in groups of 28, the first of each having no final consonant. U+AD6C is 364
    // past the start, 364 % 28 = 0, so secondValue is added; U+AC01 gives 1, so firstValue.
    return name + ((last - 0xAC00) % 28 != 0 ? firstValue : secondValue);
}

// Highlighter

void Highlighter::start() {
    original = Color::white;
    setColor(Color::white);
    selected = false;
}

Color Highlighter::color() const { return rend ? rend->material()->color() : original; }

void Highlighter::setColor(Color value) {
    if (rend) rend->material()->setColor(value);
}

void Highlighter::resetLook() {
    onoff = false;
    timer = 0;
    setColor(original);
}

bool Highlighter::Select(bool arg) {
    // Repeating the current state still calls redraw, so repeated calls keep the flicker going.
    // The return value tells whether the state changed.
    if (arg == selected) {
        if (!arg) resetLook();
        redraw();
        return false;
    }
    if (arg) {
        timer = FLICKINGTERM / 2;
    } else {
        resetLook();
    }
    selected = arg;
    redraw();
    return true;
}

void Highlighter::redraw() {
    // The timer counts calls, not seconds. Above 1 the colour fades to the original, by a fifth of
    // the gap at 0.02 s per frame; at 1 it switches and the count restarts; at 0, set by
    // resetLook, nothing happens.
    if (timer > 1) {
        --timer;
        const Color now = color();
        const float t = Time::delta() * 10;
        setColor(Color(now.r + (original.r - now.r) * t, now.g + (original.g - now.g) * t,
                       now.b + (original.b - now.b) * t, now.a + (original.a - now.a) * t));
    } else if (timer == 1) {
        onoff = !onoff;
        setColor(onoff ? highlightColor : original);
        timer = FLICKINGTERM / 2;
    }
}

// Band

void WireRenderer::start() {
    if (!rend) rend = node().get<Renderer>();
}

void WireRenderer::look(Vec2 scale, Vec2 shift) {
    if (!rend) return;
    rend->material()->setTextureScale(scale);
    rend->material()->setTextureOffset(shift);
}

void WireRenderer::Short(bool arg) {
    scrollSpeed = 0;
    voltage = 0;
    look({1, 0.5f}, {0, arg ? 1.0f : 0.5f});
    // With the voltage at 0 and this flag set, update returns early and leaves the chosen picture
    // in place.
    stopped = true;
}

void WireRenderer::update() {
    // The speed moves towards the voltage by 0.05 per frame, but a voltage of 0 stops it at once.
    if (voltage != 0) {
        if (scrollSpeed < voltage) {
            scrollSpeed += 0.05f;
        } else if (scrollSpeed > voltage) {
            scrollSpeed -= 0.05f;
        }
    } else {
        scrollSpeed = 0;
    }
    if (offset > 300 || offset < -300) offset = 0;
    // Steps of 0.05 could swing around the target forever, so the last bit is snapped. Towards 1.5
    // the speed reaches 1.45 after 29 steps and is set to 1.5 in that frame.
    if (std::abs(scrollSpeed - voltage) < 0.09f) scrollSpeed = voltage;
    if (scrollSpeed != 0 && scrollSpeed >= -MAX_VOLTAGE && scrollSpeed <= MAX_VOLTAGE) {
        stopped = false;
        offset += scrollSpeed / 50;
        look({1, float(BAND_COUNT)}, {0, -offset});
        return;
    }
    // The still picture is set once, on the frame the scrolling ends: one look for no voltage,
    // another for a speed beyond MAX_VOLTAGE.
    if (stopped) return;
    if (scrollSpeed == 0) {
        look({1, 0.5f}, {0, 0.5f});
    } else if (std::abs(scrollSpeed) > MAX_VOLTAGE) {
        look({1, 0.2f}, {0, 1.0f});
    }
    stopped = true;
}

// The offset is computed from the scene's time rather than summed up, so a change of scrollSpeed
// makes the texture jump.
void AniTexture::update() {
    if (rend) rend->material()->setTextureOffset({0, Time::sinceSceneLoad() * scrollSpeed});
}

void WireRope::start() {
    if (segments.empty() || !segments[0]->get<Renderer>()) return;
    // All segments share the first one's material, so a change to its texture shows along the
    // whole rope.
    const Shared<Material> band = segments[0]->get<Renderer>()->material();
    for (int each = 1; each < segments.size(); ++each)
        if (const Ref<Renderer> renderer = segments[each]->get<Renderer>()) renderer->setSharedMaterial(band);
}

void WireRope::lateUpdate() {
    if (segments.empty() || !from || !to) return;
    const Vec3 a = from->position(), b = to->position();
    const float height = rise * distance(a, b);
    // A parabola over the straight line: 0 at both ends and, at t = 0.5, 4 * height * 0.25 =
    // height.
    const auto along = [&](float t) { return lerp(a, b, t) + Vec3::up * (4 * height * t * (1 - t)); };
    for (int each = 0; each < segments.size(); ++each) {
        const Vec3 p = along(float(each) / segments.size()), q = along(float(each + 1) / segments.size());
        const float length = distance(p, q);
        segments[each]->setPosition((p + q) / 2);
        // A segment of almost no length has no direction, and dividing by it would spoil the
        // rotation.
        segments[each]->setRotation(length > 1e-4f ? Quat::fromTo(Vec3::up, (q - p) / length) : Quat::identity);
        segments[each]->setLocalScale({1, length, 1});
    }
}

}  // namespace vq::app::e162001020
