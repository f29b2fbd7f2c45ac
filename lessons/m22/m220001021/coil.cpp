/*
 * Turns every tap, slider move and marker event of the coil lesson into a change of shared state,
 * then brings the scene, the coil's animation and its sound into line with it. Flips and coil
 * choices write the state, let SetStates redraw the still parts, and call ShowStateChanges only
 * while the switch is on. There ani_state decides: a running coil starts its animation and sound
 * anew, a paused one keeps its place. The switch needs a chosen coil, and the current slider has
 * no effect until SwitchOn has run.
 */
#include "lessons/m22/m220001021/coil.h"

#include <cmath>

#include "frameworks/marker_kit/touch/swipe_rotation.h"

namespace vq::app::m220001021 {

using Mgr = Manager_m220001021;

namespace {

// An index outside the list hides every node.
void showOnly(const Nodes& nodes, int index) {
    for (int each = 0; each < nodes.size(); ++each) nodes[each]->setActive(each == index);
}

void showAll(const Nodes& nodes, bool on) {
    for (Ref<Node> each : nodes) each->setActive(on);
}

const Color paused = Color(0.5f, 0.5f, 0.5f);

}  // namespace

// Empty for a coil_type outside CoilAnimators, so callers test the result before using it.
Ref<Animator> Mgr::coilAnimator() const {
    // Before a coil type is chosen there is no controller of its own.
    if (coil_type < 0 || coil_type >= CoilAnimators.size()) return {};
    return CoilAnimators[coil_type];
}

void Mgr::setModelColor(Color color) {
    BatteryRenderer->sharedMaterial()->setColor(color);
    MagnetRenderer->sharedMaterial()->setColor(color);
}

// Sets all the coils, not just the chosen one, so a coil type picked during a pause stands still
// too.
void Mgr::setCoilSpeeds(float speed) {
    for (Ref<Animator> each : CoilAnimators) each->speed = speed;
}

void Mgr::showKind(bool on, const Nodes& first, const Nodes& second) {
    showAll(first, on);
    showAll(second, on);
}

// A repeated call redraws from the kept coil, battery and magnet states; it does not reset them.
void Mgr::Init() {
    setModelColor(Color::white);
    CoilBtnDim->hide();
    showAll(Btns, false);
    SetStates();
    ShowElectricArrow();
    ShowMagneticFieldArrow();
    ShowStrengthArrow();
    if (first) {
        first = false;
        // A marker found while the title showed started the tutorial's first hint early: the tutorial starts once, from
        // its beginning, where the early one ran on and, ended, brought the flip buttons under the hint strip.
        stopRoutine("tutorial");
        showAll(Blinks, false);
        BottomGuide->node().hide();
        run("tutorial", ShowTutorial());
    }
}

void Mgr::SetStates() {
    showOnly(Batterys, battery_state);
    BatteryRenderer->setSharedMaterial(BatteryMaterials[battery_state]);
    for (int each = 0; each < Coils.size(); ++each) {
        Coils[each]->setActive(each == coil_type);
        CoilImgs[each]->setActive(each == coil_type);
    }
    // The reverse of the loop's rule: this image shows once a type is chosen and hides while
    // coil_type is 2.
    CoilImgs[2]->setActive(coil_type != 2);
    // Numbers the four orientations 0 to 3: battery 1 with magnet 0 gives 2.
    const int direct = 2 * battery_state + magnet_state;
    if (coil_type == 0) {
        coil_1_direct_state = direct;
        showOnly(Coil1DirectGroups, direct);
    } else {
        coil_2_direct_state = direct;
        showOnly(Coil2DirectGroups, direct);
    }
    showOnly(Magnets, magnet_state);
    MagnetRenderer->setSharedMaterial(MagnetMaterials[magnet_state]);
    // Each flip or coil choice puts the current back to normal. This comes before
    // ShowStateChanges, whose restart takes the sound's pitch from current_speed.
    ElectricSlider->setValue(0.34f);
    showOnly(BatteryDirects, battery_direct_state);
}

Routine Mgr::ShowTutorial() {
    CoilBtnCollider->setEnabled(true);
    co_await seconds(1.8f);
    co_await TutorialFrom(0);
}

Routine Mgr::TutorialFrom(int step) {
    static constexpr Routine (Mgr::* hints[])() = {&Mgr::Tuto_0, &Mgr::Tuto_1, &Mgr::Tuto_2, &Mgr::Tuto_3};
    for (int hint = step; hint <= 3; ++hint) co_await (this->*hints[hint])();
    ClearTutorial();
}

Routine Mgr::Tuto(int step) {
    // Recorded before the first wait, so that MarkerFoundEvent knows which hint to start again.
    tuto_step = step;
    co_await nextFrame();
    // Each hint puts out only the blink before it, so hints must follow in order; ClearTutorial
    // puts out the last.
    if (step >= 1) Blinks[step - 1]->hide();
    Blinks[step]->show();
    if (step == 0) BottomGuide->node().show();
    BottomGuide->texture = BottomGuideTextures[step];
    co_await seconds(3);
}

void Mgr::ClearTutorial() {
    // Out of the range that MarkerFoundEvent checks, so a marker found later starts no hint.
    tuto_step = -1;
    Blinks[3]->hide();
    BottomGuide->node().hide();
    CoilBtnCollider->setEnabled(false);
    Btns[1]->show();
    Btns[2]->show();
}

void Mgr::OnCoilTypeChange(bool isOn) {
    if (!isOn) return;
    if (!switch_on) {
        SwitchOutline->show();
        Btns[0]->show();
    } else {
        Btns[0]->hide();
    }
    for (int each = 0; each < CoilToggles.size(); ++each) {
        if (!CoilToggles[each]->isOn()) continue;
        coil_type = each;
        logInfo("CoilType {0}", each != 0 ? "양쪽" : "한쪽");
        SetStates();
        if (switch_on) ShowStateChanges();
    }
}

// Sets only the state, the trigger and the click sound; the coil itself starts in SwitchOn.
void Mgr::ClickSwitch() {
    if (coil_type == 2) return;
    switch_on = !switch_on;
    SwitchOutline->hide();
    if (!switch_on) return;
    ani_state = 1;
    SwitchAnimator->setTrigger(SwitchOnTrigger);
    EffectSound->playOneShot(SwitchAudioClip);
}

void Mgr::SwitchOn() {
    DirectSelectWindow->show();
    BatteryDirectGroup->show();
    DirectAnimator->setEnabled(true);
    DirectAnimator->setEnabled(false);
    ShowStateChanges();
    electric_slider_active = true;
}

// Picks the index into CoilTriggers. Only whether battery and magnet agree counts, so flipping
// both keeps the direction: with coil 0, states 0/0 and 1/1 both give 1, while 1/0 gives 0.
void Mgr::SetCoilState() {
    const bool same = battery_state == magnet_state;
    coil_state = coil_type == 0 ? (same ? 1 : 0) : (same ? 3 : 4);
}

void Mgr::resetDirectPopups() {
    // Inactive nodes are included because a running coil's state change also comes here, with the
    // popup already hidden.
    if (const Ref<marker_kit::C_RotateModel> model =
            DirectPopup->getInChildren<marker_kit::C_RotateModel>(Inactive::Include)) {
        model->InitValue();
    }
    DirectPopup->hide();
    DirectPopup2->hide();
    DirectSwipe->hide();
}

void Mgr::ShowStateChanges() {
    if (ani_state != 2) {
        PauseButton->show();
        UnPauseButton->hide();
        AniSlider->node().hide();
        resetDirectPopups();
        ElectricSlider->node().show();
        SetCoilAnimation();
        return;
    }
    // Paused: the new animation is shown at the scrub slider's position instead of from its start.
    SetCoilState();
    if (const Ref<Animator> coil = coilAnimator()) coil->playAt(CoilTriggers[coil_state], AniSlider->value());
    if (coil_type < 0 || coil_type >= CoilAudioClips.size() || !CoilSound->clip()) return;
    const float time = CoilSound->time(), before = CoilSound->clip()->length();
    const float after = CoilAudioClips[coil_type]->length();
    // Keeps the same share of the clip: 1 s into a 2 s clip becomes 2 s in a 4 s one.
    const float moved = before > 0 ? time * after / before : 0;
    CoilSound->stop();
    CoilSound->setClip(CoilAudioClips[coil_type]);
    logInfo("{0} : ({1}) => {2} : ({3})", time, before, moved, after);
    CoilSound->setTime(moved);
    CoilSound->play();
    // Leaves the new clip halted at the moved time, for ClickUnPause to go on from.
    CoilSound->pause();
}

void Mgr::SetCoilAnimation() {
    if (!switch_on) return;
    SetCoilState();
    CoilSound->stop();
    if (coil_type >= 0 && coil_type < CoilAudioClips.size()) CoilSound->setClip(CoilAudioClips[coil_type]);
    if (const Ref<Animator> coil = coilAnimator()) coil->setTrigger(CoilTriggers[coil_state]);
    CoilSound->pitch = current_speed;
    CoilSound->play();
}

void Mgr::ClickBattery() {
    battery_state = 1 - battery_state;
    battery_direct_state = battery_state;
    SetStates();
    if (switch_on) ShowStateChanges();
}

void Mgr::ClickMagnet() {
    magnet_state = 1 - magnet_state;
    SetStates();
    if (switch_on) ShowStateChanges();
}

void Mgr::ClickPause() {
    if (ani_state != 1) return;
    ani_state = 2;
    // The flip buttons go while paused: a flip swaps the shared material, and the gray set below
    // would stay on the one taken off.
    Btns[1]->hide();
    Btns[2]->hide();
    CoilBtnDim->show();
    setModelColor(paused);
    const Ref<Animator> coil = coilAnimator();
    float time = coil ? coil->state(0).normalizedTime : 0;
    PauseButton->hide();
    UnPauseButton->show();
    AniSlider->node().show();
    DirectPopup->show();
    DirectPopup2->show();
    DirectSwipe->show();
    setCoilSpeeds(0);
    CoilSound->pause();
    logInfo("current time {0}", time);
    // normalizedTime counts whole loops too, so 3.25 becomes 0.25 for the slider.
    if (time > 1) time -= std::floor(time);
    AniSlider->setValue(time);
}

void Mgr::ClickUnPause() {
    if (ani_state < 2) return;
    ani_state = 1;
    Btns[1]->show();
    Btns[2]->show();
    CoilBtnDim->hide();
    setModelColor(Color::white);
    PauseButton->show();
    UnPauseButton->hide();
    AniSlider->node().hide();
    resetDirectPopups();
    // Takes up a strength chosen during the pause, which was kept in current_speed.
    setCoilSpeeds(current_speed);
    CoilSound->unpause();
}

void Mgr::RotateSlider(float position) {
    if (const Ref<Animator> coil = coilAnimator()) coil->playAt(CoilTriggers[coil_state], position);
    if (!CoilSound->clip()) return;
    const float length = CoilSound->clip()->length();
    float at = length * position;
    // Keeps the time inside the clip: position 1 of a 2 s clip gives 1.99.
    if (at >= length) at = length - 0.01f;
    if (at < 0) at = 0;
    logInfo("Sound {0} ({1})", at, length);
    CoilSound->setTime(at);
    logInfo("Sound new Time {0}", CoilSound->time());
    logInfo("{0} : {1}", CoilTriggers[coil_state], position);
}

float Mgr::speedFor(float value, float normal) {
    if (value < normal) return 0.5f + 1.47f * value;
    if (value > normal && value < 1) return 1 + 1.51f * (value - normal);
    if (value == 1) return 2;
    return 1;
}

void Mgr::ElectricStrengthSlider(float value) {
    if (!electric_slider_active) return;
    const float speed = speedFor(value, electric_slider_default);
    current_speed = speed;
    // Setting the animators' speed during a pause would set the halted coil turning.
    if (ani_state != 2) {
        setCoilSpeeds(speed);
        CoilSound->pitch = speed;
    }
    logInfo("Speed : {0}", speed);
    // Width grows only above the default, to about 1.5 at full strength, while the other scale
    // follows the whole range: 1 to 3 for the first arrows, 1 to 2.5 for the second.
    const float width = value > electric_slider_default ? 1 + 0.76f * (value - 0.34f) : 1;
    for (Ref<Node> each : ElectricDirectArrows) each->setLocalScale({width, 1, 1 + 2 * value});
    for (Ref<Node> each : ElectricDirect2Arrows) each->setLocalScale({1 + 1.5f * value, width, 1});
}

void Mgr::MarkerFoundEvent() {
    // The interrupted hint starts again with its full three seconds.
    if (tuto_step >= 0 && tuto_step <= 3) {
        stopRoutine("tutorial");
        run("tutorial", TutorialFrom(tuto_step));
    }
    SwitchAnimator->setEnabled(true);
    if (const Ref<Animator> coil = coilAnimator()) coil->setEnabled(true);
    if (switch_on) CoilSound->unpause();
}

// The tutorial is not stopped here: it runs on, and MarkerFoundEvent restarts whichever hint it
// has reached by then.
void Mgr::MarkerLessEvent() {
    SwitchAnimator->setEnabled(false);
    if (const Ref<Animator> coil = coilAnimator()) coil->setEnabled(false);
    DirectAnimator->setEnabled(false);
    if (switch_on) CoilSound->pause();
}

void ElectricOnOff_m220001021::ElectricOff() {
    const Ref<Manager_m220001021> manager = Manager_m220001021::Instance();
    // With another coil type the arrows stay, since only the one-sided coil loses its current for
    // half a turn.
    if (!manager || manager->CoilType() != 0) return;
    ElectricArrowGroup->hide();
    ElectricOffText->show();
}

}  // namespace vq::app::m220001021
