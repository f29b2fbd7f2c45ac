/*
 * Turns the voltage and live state that the solver leaves in each element into what the board
 * shows and plays. Bulb and motor both reduce their voltage to a level from 0 to 3, which picks
 * the bar to show, and for the bulb also the glass and the light. They look at their fields again
 * on each update, because the solver writes voltages without telling them. The switch works the
 * other way round: selecting it flips its state at once, and its handle follows in small steps.
 */
#include "lessons/e16/e162001020/circuit_board.h"

namespace vq::app::e162001020 {

namespace {

/// 0 without voltage, then 1 up to 1.1 V, 2 up to 2.0 V and 3 above, whatever the sign.
int levelOf(float u) {
    // The exact comparison relies on the solver resetting _v to a plain 0. A cell's 1.5 V gives
    // level 2, and so does -1.5 V; two in series, 3.0 V, give level 3.
    if (u == 0) return 0;
    const float size = std::abs(u);
    return size <= 1.1f ? 1 : size <= 2.0f ? 2 : 3;
}

struct BulbLook {
    float range, intensity;
};
// Indexed by level, so it must keep one entry for each result of levelOf. Entry 0 is a
// placeholder, as applyLevel reads the table only above level 0.
constexpr BulbLook bulbLooks[] = {{0, 0}, {0.5658995f, 1.05f}, {0.734437f, 3.82f}, {0.8545255f, 3.68f}};

void showOnlyOf(const List<Ref<Node>>& items, int index) {
    for (int each = 0; each < items.size(); ++each)
        if (items[each]) items[each]->setActive(each == index);
}

void glow(Ref<Renderer> renderer, bool on) {
    if (renderer) renderer->material()->setKeyword("_EMISSION", on);
}

}  // namespace

// Bulb

void CBulb::setLiveStatus(LiveStatus value) {
    _liveStatus = value;
    applyLevel(levelOf(value == LiveStatus::POWERED ? _v : 0));
}

void CBulb::updateInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float r0) {
    storeInfo(startNode, endNode, v0, r0);
    // Setting the unchanged state again redraws the bulb with the values just stored.
    setLiveStatus(liveStatus());
}

void CBulb::update() { applyLevel(levelOf(liveStatus() == LiveStatus::POWERED ? _v : 0)); }

int CBulb::level() const {
    const Ref<Renderer> glasses[] = {_glass0, _glass1, _glass2, _glass3};
    for (int each = 0; each < 4; ++each)
        if (glasses[each] && glasses[each]->node().active()) return each;
    return 0;
}

void CBulb::applyLevel(int level) {
    // Glass 0 still showing means that the bulb was dark until now, so the sound plays once on
    // lighting up. The test has to come before showOnlyOf changes the glasses.
    if (level > 0 && _glass0 && _glass0->node().active()) playLessonSound(5);
    List<Ref<Node>> glasses;
    // Missing glasses are added as null to keep each index equal to its level.
    for (const Ref<Renderer>& glass : {_glass0, _glass1, _glass2, _glass3})
        glasses.add(glass ? Ref<Node>(&glass->node()) : Ref<Node>());
    showOnlyOf(glasses, level);
    showOnlyOf({bar1, bar2, bar3, bar4}, level);
    glow(_filament, level > 0);
    glow(_filamentBar, level > 0);
    if (!_pl) return;
    if (level > 0) {
        _pl->range = bulbLooks[level].range;
        _pl->intensity = bulbLooks[level].intensity;
    }
    _pl->node().setActive(level > 0);
}

bool CBulb::Select(bool arg) {
    selected = arg;
    if (BG) BG->setActive(arg);
    return hl ? hl->Select(arg) : false;
}

void CBulb::redraw() {
    if (BG && selected != BG->active()) BG->setActive(selected);
    if (hl) hl->redraw();
}

// Motor

void CMotor::updateInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float r0) {
    storeInfo(startNode, endNode, v0, r0);
}

bool CMotor::Select(bool arg) { return hl ? hl->Select(arg) : false; }

void CMotor::redraw() {
    if (hl) hl->redraw();
}

void CMotor::update() {
    if (!started_) return;
    const int level = levelOf(_v);
    const Ref<Node> bars[] = {bar1, bar2, bar3, bar4};
    // Plays on a change to another level above 0, when that level's bar is not yet showing; it
    // must run before the bars are switched.
    if (level > 0 && bars[level] && !bars[level]->active()) playLessonSound(5 + level);
    showOnlyOf({bar1, bar2, bar3, bar4}, level);

    const float powered = liveStatus() == LiveStatus::POWERED ? 1.0f : 0.0f;
    // The speed moves toward the target by 0.05 per update. At 3 V with direction -1 the target is
    // -3, reached from rest in about 60 updates.
    const float target = _v * float(direction) * powered;
    if (spinSpeed < target) {
        spinSpeed += 0.05f;
    } else if (spinSpeed > target) {
        spinSpeed -= 0.05f;
    }
    // Without this snap, steps of 0.05 could keep an unpowered propeller trembling around 0.
    if (_v * powered == 0 && spinSpeed > -0.1f && spinSpeed < 0.1f) spinSpeed = 0;
    degree += spinSpeed * 8;
    if (degree > 360) degree -= 360;
    if (degree < 0) degree += 360;
    if (propeller) propeller->setLocalEuler({-90, degree, 0});
}

// Switch

void CSwitch::start() {
    C_Type = CirculetType::SWITCH;
    selected = false;
    hl = node().get<Highlighter>();
}

bool CSwitch::isOn() const {
    if (!handle) return false;
    const float y = handle->localEuler().y;
    return y >= 4 && y < 310;
}

bool CSwitch::Select(bool arg) {
    // The first selection only selects; selecting the switch again while it is selected flips it.
    if (selected && arg) {
        _onoff = !_onoff;
        if (MarkerStory01::Instance && MarkerStory01::Instance->_audioSource2)
            MarkerStory01::Instance->_audioSource2->play();
    }
    selected = arg;
    return hl ? hl->Select(arg) : false;
}

void CSwitch::updateInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float r0) {
    storeInfo(startNode, endNode, v0, r0);
}

void CSwitch::redraw() {
    if (hl) hl->redraw();
}

void CSwitch::lateUpdate() {
    if (!handle) return;
    Vec3 angles = handle->localEuler();
    float& y = angles.y;
    // The angle wraps at 0. Switching on from 330 climbs through 359 and 0 and rests at 4, where
    // isOn() becomes true; switching off runs back down from 4 to 330. The angle is kept from 0 to
    // below 360 so that these limits hold.
    if (_onoff && (y < 4 || y > 310)) {
        y += 1;
    } else if (!_onoff && (y > 330 || y < 10)) {
        y -= 1;
    } else {
        return;
    }
    if (y >= 360) y -= 360;
    if (y < 0) y += 360;
    handle->setLocalEuler(angles);
}

}  // namespace vq::app::e162001020
