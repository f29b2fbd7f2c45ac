/*
 * Turns touches on the board into selecting, dragging and turning circuit elements. Each frame
 * update() reads the touches and fires one set of events for finger 0 and another for finger 1;
 * start() binds them to oneTouch() and twoTouch(), so nothing reacts before it has run. Finger 0
 * selects and drags, while finger 1, measured against the place finger 0 last reported, turns the
 * selection. The handlers share _Selected, finger0 and the spinning flag, which keeps finger 0
 * from dragging during a turn.
 */
#include "lessons/e16/e162001020/circuit_board.h"

namespace vq::app::e162001020 {

namespace {
bool pointerOverUi(int pointer) {
    const Ref<EventSystem> events = EventSystem::current();
    return events && events->isPointerOverUi(pointer);
}

// part and partNode are set together from the same hit; groundPoint has a meaning only when ground
// is true.
struct BoardHits {
    Ref<ICirculetPart> part;
    Ref<Node> partNode;
    bool ground = false;
    Vec3 groundPoint;
};

/// The last element and the last ground under a screen point, in the order the casts come.
BoardHits boardHits(Ref<Camera> camera, Vec2 point) {
    BoardHits hits;
    // Without a camera the result is empty, which callers treat as a touch beside the board.
    if (!camera) return hits;
    for (const RayHit& hit : Physics::raycastAll(camera->screenRay(point))) {
        if (const Ref<ICirculetPart> part = hit.collider->node().get<ICirculetPart>()) {
            hits.part = part;
            hits.partNode = &hit.collider->node();
        }
        if (hit.collider->node().name() == "ground") {
            hits.ground = true;
            hits.groundPoint = hit.point;
        }
    }
    return hits;
}
}  // namespace

// Keeps at most one element selected: the old one gets Select(false) before the new one gets
// Select(true). A null value just clears the selection.
void PropDragToRayCastHit::setSelected(Ref<ICirculetPart> value) {
    if (!_Selected) {
        if (value) {
            _Selected = value;
            value->Select(true);
        }
        return;
    }
    if (value == _Selected) {
        // Selecting the selected switch again still reaches its Select(), which is how a second
        // tap flips it; for other elements a repeat does nothing.
        if (value.as<CSwitch>()) value->Select(true);
        return;
    }
    _Selected->Select(false);
    _Selected = {};
    if (value) {
        _Selected = value;
        value->Select(true);
    }
}

// Lists the elements that run from arg1 to arg2 in that direction; one stored the other way round
// is left out. A null arg2 gives an empty list, and a null s_skt drops the socket condition.
List<Ref<ICirculetPart>> PropDragToRayCastHit::circuletBranch(Ref<ICirculetPart> arg1, Ref<ICirculetPart> arg2,
                                                              Ref<CSocket> s_skt) const {
    List<Ref<ICirculetPart>> branch;
    if (!arg2) return branch;
    for (const Ref<ICirculetPart>& part : circulets()) {
        if (part->_startNode != arg1 || part->_endNode != arg2) continue;
        if (s_skt && part->_startSocket != s_skt && part->_endSocket != s_skt) continue;
        branch.add(part);
    }
    return branch;
}

void PropDragToRayCastHit::Select(Ref<Node> tg) {
    if (!tg) return;
    Ref<ICirculetPart> element;
    if (const Ref<CSocket> socket = tg->get<CSocket>()) {
        // A socket stands for the element on its parent node, so touching a terminal selects the
        // whole element.
        element = socket->node().parent() ? socket->node().parent()->get<ICirculetPart>() : Ref<ICirculetPart>();
        if (const Ref<Collider> collider = socket->collider()) collider->setEnabled(true);
    } else {
        element = tg->get<ICirculetPart>();
    }
    if (!element) return;
    // The type tag and the actual class must agree. A mismatch clears the selection, whereas a hub
    // or a node without an element returns early and leaves it as it was.
    bool matches = false;
    switch (element->C_Type) {
        case CirculetType::HUB: return;
        case CirculetType::WIRE: matches = bool(element.as<CWire>()); break;
        case CirculetType::BATTERY: matches = bool(element.as<CBattery>()); break;
        case CirculetType::BULB: matches = bool(element.as<CBulb>()); break;
        case CirculetType::SWITCH: matches = bool(element.as<CSwitch>()); break;
        case CirculetType::MOTOR: matches = bool(element.as<CMotor>()); break;
        case CirculetType::CLAMP: matches = bool(element.as<CClamp>()); break;
    }
    setSelected(matches ? element : Ref<ICirculetPart>());
    if (_Selected) objectPoint = _Selected->node().localPosition();
}

// Deletes one element, or with null the whole board: wires first, then the rest. Clamps are
// skipped in the second pass and get no Suicide() call from here.
void PropDragToRayCastHit::Delete(Ref<ICirculetPart> obj) {
    if (obj) {
        obj->Suicide();
        return;
    }
    for (const Ref<CWire>& wire : node().getAllInChildren<CWire>())
        if (wire) wire->Suicide();
    for (const Ref<ICirculetPart>& part : circulets())
        if (part && !part.as<CClamp>() && !part.as<CWire>()) part->Suicide();
}

void PropDragToRayCastHit::ReCalculate() {
    if (manager) manager->ReCalculate();
}

void PropDragToRayCastHit::checkWire(Ref<ICirculetPart> tg) {
    if (tg && tg->C_Type == CirculetType::CLAMP)
        if (const Ref<CClamp> clamp = tg.as<CClamp>()) clamp->moving(true);
}

void PropDragToRayCastHit::orbitCamera(bool on) {
    if (const Ref<ArCamZoomRotation> camera = ArCamZoomRotation::Instance()) camera->setEnabled(on);
}

void PropDragToRayCastHit::start() {
    spinning = false;
    setSelected({});
    begin0.add({this, &PropDragToRayCastHit::oneTouch});
    end0.add({this, &PropDragToRayCastHit::oneTouch});
    move0.add({this, &PropDragToRayCastHit::oneTouch});
    begin1.add({this, &PropDragToRayCastHit::twoTouch});
    end1.add({this, &PropDragToRayCastHit::twoTouch});
    move1.add({this, &PropDragToRayCastHit::twoTouch});
}

// Removes the same object and method pairs that start() added. Instance is cleared only if it
// still points here, so that another object registered there keeps its place.
void PropDragToRayCastHit::onDestroy() {
    for (listener* event : {&begin0, &end0, &move0}) event->remove({this, &PropDragToRayCastHit::oneTouch});
    for (listener* event : {&begin1, &end1, &move1}) event->remove({this, &PropDragToRayCastHit::twoTouch});
    if (Instance == Ref<PropDragToRayCastHit>(this)) Instance = {};
}

void PropDragToRayCastHit::update() {
    if (_Selected) _Selected->redraw();
    if (!isMove || pointerOverUi(PointerEvent::mouseId)) return;
    // This gate looks at the mouse position, not at each touch: with neither an element nor ground
    // there, no finger's event is fired in this frame.
    const BoardHits under = boardHits(arCam, Input::mousePosition());
    if (!under.part && !under.ground) return;
    if (Input::touchCount() == 0) return;
    for (const Touch& touch : Input::touches()) {
        // Ends the whole loop, so a finger on the UI also holds back the touches listed after it.
        if (pointerOverUi(touch.finger)) break;
        const int f = touch.finger;
        if (f < 0 || f > 4) continue;
        Vec2 moved;
        if (touch.phase == TouchPhase::Began) {
            delta[f] = touch.position;
        } else {
            // Measured from where the finger began, not from the last frame: begun at (100, 100)
            // and now at (130, 90), it gives (30, -10).
            moved = touch.position - delta[f];
        }
        // Fingers 2 to 4 have their start recorded but fire no event.
        if (f > 1) continue;
        const float x = touch.position.x, y = touch.position.y;
        switch (touch.phase) {
            case TouchPhase::Began: (f == 0 ? begin0 : begin1)("begin", x, y, moved.x, moved.y); break;
            case TouchPhase::Moved: (f == 0 ? move0 : move1)("move", x, y, moved.x, moved.y); break;
            case TouchPhase::Ended: (f == 0 ? end0 : end1)("end", x, y, moved.x, moved.y); break;
            default: break;
        }
    }
}

void PropDragToRayCastHit::oneTouch(String type, float x, float y, float, float) {
    if (!isMove) return;
    const BoardHits under = boardHits(arCam, {x, y});
    if ((under.part || under.ground) && !spinning) {
        if (type == "begin") {
            // A touch that begins on bare ground keeps the selection, so the moves that follow
            // drag the selected element from afar.
            if (!under.part) return;
            Select(under.partNode);
            // Selecting may just have flipped a switch, so the circuit is worked out anew before
            // the drag starts.
            ReCalculate();
            if (_Selected) {
                if (const Ref<CClamp> clamp = _Selected.as<CClamp>()) clamp->moving(true);
                objectPoint = _Selected->node().localPosition();
                orbitCamera(false);
                moveStartPoint = objectPoint;
            } else {
                // A zero moveStartPoint means that no drag has started; the drop test below checks
                // for it.
                objectPoint = moveStartPoint = Vec3();
            }
        } else if (under.ground && _Selected) {
            const Vec3 at = _Selected->node().position();
            // Goes a fifth of the remaining way per event and keeps the height, so the element
            // trails the finger: from x = 0 towards 10 it reaches 2, then 3.6. An end event also
            // takes this step before the drop is tested.
            _Selected->node().setPosition(lerp(at, {under.groundPoint.x, at.y, under.groundPoint.z}, 0.2f));
            hitPoint = under.groundPoint;
            checkWire(_Selected);
        }
        if (type == "end") {
            if (_Selected) {
                _Selected->pulling = false;
                // checkHit() runs only after a shift of more than 0.1, so a plain tap does not
                // count as a drop. If it returns true the element is deselected, which lets the
                // camera orbit again below.
                if (!(moveStartPoint == Vec3()) && distance(moveStartPoint, _Selected->node().localPosition()) > 0.1f &&
                    _Selected->checkHit())
                    setSelected({});
            }
            ReCalculate();
            if (manager && manager->m_bSpinBackGround && !_Selected) orbitCamera(true);
        }
        if (_Selected) objectPoint = _Selected->node().localPosition();
    }
    // Stored during a turn as well, since twoTouch() measures its angle from this point.
    finger0 = {x, y, 0};
}

void PropDragToRayCastHit::twoTouch(String type, float x, float y, float, float) {
    if (_Selected) {
        // With x as the first argument the angle counts from the screen's y axis towards x: a
        // second finger 100 to the right gives 90, one 100 to the left gives -90, which becomes
        // 270.
        float angle = std::atan2(x - finger0.x, y - finger0.y) * 180 / 3.1415927f;
        if (angle < 0) angle += 360;
        const Vec3 e = _Selected->node().euler();
        // Only the y angle changes. Going from 90 to 100 adds 10 * spin_Speed to it.
        _Selected->node().setEuler({e.x, e.y - (lastAngle - angle) * spin_Speed, e.z});
        lastAngle = angle;
    }
    if (type == "begin" || type == "move") {
        // Set even with nothing selected; until the end event, oneTouch() neither selects nor
        // drags.
        spinning = true;
        orbitCamera(false);
    } else if (type == "end") {
        spinning = false;
        if (manager && manager->m_bSpinBackGround) orbitCamera(true);
    }
}

}  // namespace vq::app::e162001020
