/*
 * Runs the lesson's element menu: it hands out elements from a limited stock, takes them back on
 * deletion, and shows what is left on rolling digit counters. CirculetCount, CirculetMaxCount,
 * CirculetNumbers and SelectShowItem share one index, the menu entry, so their orders must agree.
 * Prepare fills the stock; selectNew takes one from it, clones the entry's template under moveRoot
 * and selects the clone there. The delete buttons and swap put stock back and change the counters
 * to match. ContentPlay opens the menu after the narration and ContentReset closes it.
 */
#include "lessons/e16/e162001020/circuit_board.h"

namespace vq::app::e162001020 {

namespace {
constexpr float menuFade = 0.2f;  // seconds

const char* typeName(CirculetType type) {
    // Indexed by the enum's value, so the names must keep the order of CirculetType.
    static const char* const names[] = {"WIRE", "BATTERY", "BULB", "SWITCH", "MOTOR", "CLAMP", "HUB"};
    return names[int(type)];
}

/// Where a new element is laid on the board, by kind; wire ends and hubs stay where they are made.
std::optional<Vec3> placeOf(CirculetType type) {
    switch (type) {
        case CirculetType::WIRE: return Vec3(2.47f, -3.6f, 2.0f);
        case CirculetType::BATTERY: return Vec3(-2.151f, -3.973f, 2.757f);
        case CirculetType::BULB:
        case CirculetType::SWITCH:
        case CirculetType::MOTOR: return Vec3(0.0f, -3.94f, 3.0f);
        default: return std::nullopt;
    }
}
}  // namespace

// Spinning number

void SpinNumber::place() {
    if (myImage) myImage->setAnchoredPosition({45, currentY});
}

// The digits lie on a strip with rising positions pos[0] to pos[10], where pos[10] is a second 0
// after the 9. Going up from 9 to 0 therefore aims at pos[10] and keeps rolling the same way. With
// moveNow the digit is set at once and speed has no effect.
void SpinNumber::ShowNumber(int no, float speed, bool dirToPlus, bool moveNow) {
    // currentNo is the digit last asked for, which the strip may still be rolling towards.
    if (no == currentNo && !moveNow) return;
    const bool wraps = (dirToPlus && currentNo == 9 && no == 0) || (!dirToPlus && currentNo == 0 && no == 9);
    targetY = wraps ? pos[10] : pos[no];
    if (speedy) currentY = targetY;
    currentNo = no;
    spinSpeed = dirToPlus ? speed : -speed;
    if (!moveNow) {
        // This takes just the first step; further calls of roll carry the strip to its target.
        roll();
        return;
    }
    targetY = currentY = pos[no];
    place();
    spinSpeed = 0;
}

// Moves the strip one step per call, with the sign of spinSpeed as the direction. A step may
// overshoot the target; the next call then sets the position exactly and stops.
void SpinNumber::roll() {
    if (spinSpeed > 0) {
        if (currentY < targetY) {
            currentY += spinSpeed;
        } else {
            currentY = targetY;
            // Both ends of the strip show 0. Resting at pos[0] leaves the digits 1 to 9 ahead for
            // the next roll upwards.
            if (targetY == pos[10]) targetY = currentY = pos[0];
            spinSpeed = 0;
        }
        place();
    } else if (spinSpeed < 0) {
        if (currentY > targetY) {
            currentY += spinSpeed;
        } else {
            currentY = targetY;
            if (targetY == pos[0]) targetY = currentY = pos[10];
            spinSpeed = 0;
        }
        place();
    }
}

// The bounds are strict, so a strip resting exactly on an entry gives 0, whatever digit it shows.
int SpinNumber::num() const {
    for (int k = 0; k < 10; ++k)
        if (currentY > pos[k] && currentY < pos[k + 1]) return k;
    return 0;
}

// Lesson controller

void playLessonSound(int no) {
    if (MarkerStory01::Instance) MarkerStory01::Instance->PlaySound(no);
}

void MarkerStory01::wake() {
    MarkerStory::wake();
    Instance = this;
    if (!moveRoot) moveRoot = PropDragToRayCastHit::Instance;
}

void MarkerStory01::onDestroy() {
    // A controller that has since taken over Instance stays registered when this one goes.
    if (Instance == Ref<MarkerStory01>(this)) Instance = {};
}

void MarkerStory01::PlaySound(int no) {
    const Ref<AudioSource> sources[] = {_audioSource1, _audioSource2, _audioSource3, _audioSource4,
                                        _audioSource5, _audioSource6, _audioSource7, _audioSource8};
    if (no >= 1 && no <= 8 && sources[no - 1]) sources[no - 1]->play();
}

void MarkerStory01::updateNodeLineStatus(Ref<ICirculetPart> sn, Ref<ICirculetPart> en, CheckingStatus cs,
                                         LiveStatus ls) {
    for (const Ref<ICirculetPart>& part : elements()) {
        // The direction counts: a line stored from en to sn does not match.
        if (part->_startNode != sn || part->_endNode != en) continue;
        part->setLiveStatus(ls);
        part->status = cs;
    }
}

void MarkerStory01::orbitCamera(bool on) {
    if (const Ref<ArCamZoomRotation> camera = ArCamZoomRotation::Instance()) camera->setEnabled(on);
}

void MarkerStory01::Prepare() {
    CirculetCount = CirculetMaxCount;
    for (int i = 0; i < CirculetNumbers.size(); ++i)
        if (CirculetNumbers[i] && CirculetCount.hasIndex(i))
            CirculetNumbers[i]->ShowNumber(CirculetCount[i], 0, true, true);
}

Routine MarkerStory01::ContentPlay() {
    co_await seconds(1);
    co_await AudioPlay(clip, narrationText);
    if (UIPanel) UIPanel->TextHidePanel();
    if (ContentSelectUI) {
        // The handle is kept so that ContentReset can stop a fade still running. The menu takes
        // touches from here on, before it is fully visible.
        menuFade_ = tween::fade(ContentSelectUI, 1, menuFade);
        ContentSelectUI->interactable = true;
        ContentSelectUI->blocksRaycasts = true;
    }
    co_await nextFrame();
}

void MarkerStory01::ContentReset() {
    // The fade must end first, or it would go on raising the alpha set to 0 below.
    menuFade_.kill();
    if (ContentSelectUI) {
        ContentSelectUI->setAlpha(0);
        // Hidden, the menu lets touches through: its buttons would add elements to a closed board.
        ContentSelectUI->interactable = false;
        ContentSelectUI->blocksRaycasts = false;
    }
    if (CandleFireParticle) CandleFireParticle->rate = 0;
}

CirculetType MarkerStory01::typeOf(Ref<Node> item) {
    const Ref<ICirculetPart> part = item ? item->get<ICirculetPart>() : Ref<ICirculetPart>();
    // An item that is missing or holds no element counts as a wire.
    return part ? part->C_Type : CirculetType::WIRE;
}

// Returns an empty reference, with the stock untouched, when the entry does not exist, is used up
// or there is no moveRoot. The second argument is ignored.
Ref<Node> MarkerStory01::selectNew(int num, bool) {
    if (!CirculetCount.hasIndex(num) || CirculetCount[num] < 1 || !moveRoot) return {};
    --CirculetCount[num];
    if (CirculetNumbers.hasIndex(num)) CirculetNumbers[num]->ShowNumber(CirculetCount[num], 10, false, false);
    const Ref<Node> item = SelectShowItem[num];
    const Ref<Node> made = item->clone(Vec3(), item->localRotation(), moveRoot->node());
    made->show();
    const Ref<ICirculetPart> part = made->get<ICirculetPart>();
    made->setName(String(typeName(part->C_Type)) + "_" + toText(instanceId(*made)));
    if (const std::optional<Vec3> place = placeOf(part->C_Type)) made->setLocalPosition(*place);
    // A wire is taken by its ends, so its first end is selected in place of the wire itself.
    if (const Ref<CWire> wire = part.as<CWire>()) {
        wire->clamp1->moving(true);
        wire->clamp1->ms = this;
        wire->clamp1->partner()->ms = this;
        moveRoot->Select(wire->clamp1->node());
    } else {
        moveRoot->Select(made);
    }
    return made;
}

void MarkerStory01::OnClickUnselect() {
    if (moveRoot) moveRoot->setSelected({});
    // After OnClickLocationOn the flag is false, and unselecting leaves the camera still.
    if (m_bSpinBackGround) orbitCamera(true);
}

void MarkerStory01::OnClickDelete() {
    if (!moveRoot || !moveRoot->Selected()) return;
    Ref<ICirculetPart> chosen = moveRoot->Selected();
    // A selected wire end stands for its whole wire: the stock gets a wire back and the wire is
    // deleted, not the end alone.
    if (chosen->C_Type == CirculetType::CLAMP) {
        if (const Ref<CClamp> clamp = chosen.as<CClamp>(); clamp && clamp->par) chosen = clamp->par;
    }
    for (int k = 0; k <= 4 && k < SelectShowItem.size(); ++k) {
        if (chosen->C_Type != typeOf(SelectShowItem[k]) || CirculetCount[k] >= CirculetMaxCount[k]) continue;
        ++CirculetCount[k];
        CirculetNumbers[k]->ShowNumber(CirculetCount[k], 10, true, false);
    }
    moveRoot->Delete(chosen);
}

void MarkerStory01::OnClickDeleteAll() {
    if (moveRoot) moveRoot->Delete({});
    for (int i = 0; i < CirculetNumbers.size(); ++i) {
        CirculetCount[i] = CirculetMaxCount[i];
        CirculetNumbers[i]->ShowNumber(CirculetCount[i], 20, true, true);
    }
}

void MarkerStory01::OnClickLocationOn() {
    m_bSpinBackGround = false;
    orbitCamera(false);
}

void MarkerStory01::OnClickLocationOff() {
    m_bSpinBackGround = true;
    orbitCamera(true);
}

// Replaces the bulbs (from is 0) or else the motors on the board with elements of entry `to`,
// keeping their pose and the wires in their first two sockets.
void MarkerStory01::swap(int from, int to) {
    if (SelectBtnCanvasGroup.hasIndex(from)) SelectBtnCanvasGroup[from]->node().setActive(false);
    if (SelectBtnCanvasGroup.hasIndex(to)) SelectBtnCanvasGroup[to]->node().setActive(true);
    if (!moveRoot) return;
    // Gathered beforehand, because the loop below adds and removes elements.
    List<Ref<ICirculetPart>> olds;
    for (const Ref<ICirculetPart>& part : elements())
        if (from == 0 ? bool(part.as<CBulb>()) : bool(part.as<CMotor>())) olds.add(part);
    for (const Ref<ICirculetPart>& old : olds) {
        const Ref<Node> made = selectNew(to, false);
        // When the stock of `to` runs out, the remaining old elements stay as they are.
        if (!made) return;
        made->setLocalPosition(old->node().localPosition());
        made->setLocalRotation(old->node().localRotation());
        const Ref<ICirculetPart> fresh = made->get<ICirculetPart>();
        for (int index = 0; index < 2; ++index) {
            if (!old->_sockets.hasIndex(index) || !fresh->_sockets.hasIndex(index)) continue;
            const Ref<CClamp> clamp = old->_sockets[index]->connect().as<CClamp>();
            if (!clamp) continue;
            // Moves the wire end as a drag would: select it, name the socket it touches, run the
            // drop test. This must come before Suicide, which frees whatever still sits in the old
            // sockets.
            clamp->Select(true);
            clamp->hitTg = fresh->_sockets[index];
            clamp->checkHit();
        }
        ReCalculate();
        old->Suicide();
        ++CirculetCount[from];
        CirculetNumbers[from]->ShowNumber(CirculetCount[from], 10, true, false);
    }
}

}  // namespace vq::app::e162001020
