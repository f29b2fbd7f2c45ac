/*
 * Runs the coast as a chain of four stages, moved on by taps of the wave button. Each stage's
 * routine narrates, waits, clears wave_count and offers the button; ClickWaveBtn then passes every
 * tap to the handler that current_wave_phase picks. The fifth tap of stage 0 starts Phase1
 * directly, while stages 1 to 3 set off an animation and go on once FinishPhaseNAni is called,
 * which runs the closing narration and raises current_wave_phase. The quick jumps join the same
 * chain by setting the stage and calling FinishPhaseNAni themselves. The photo viewer pauses and
 * resumes sound and visuals around it.
 */
#include "lessons/m21/m210002010/wave_erosion.h"

namespace vq::app::m210002010 {

namespace {

// The time bar after each of a stage's five taps.
constexpr float sliderAfterTap[4][5] = {
    {0.02f, 0.04f, 0.06f, 0.08f, 0.1f},
    {0.144f, 0.188f, 0.232f, 0.276f, 0.32f},
    {0.356f, 0.392f, 0.428f, 0.464f, 0.5f},
    {0.56f, 0.62f, 0.68f, 0.72f, 0.8f},
};
// Also the length of a row above, so a handler must find wave_count below it before reading the
// table.
constexpr int tapsPerStage = 5;

// An index outside the list or an empty entry is passed over; the range is checked first, so the
// entry is never read out of bounds.
void showParticles(const List<Ref<Particles>>& list, int index, bool active) {
    if (list.hasIndex(index) && list[index]) list[index]->node().setActive(active);
}

void playParticles(const List<Ref<Particles>>& list, int index) {
    if (list.hasIndex(index) && list[index]) list[index]->play();
}

// Clears the triggers and flags that are still pending.
void clearParameters(Animator& animator) {
    for (const auto& parameter : animator.allParameters()) {
        if (parameter.kind == AnimatorParameter::Kind::Trigger) animator.resetTrigger(parameter.name);
        if (parameter.kind == AnimatorParameter::Kind::Bool) animator.setBool(parameter.name, false);
    }
}

}  // namespace

void Manager_m210002010::Init() {
    // A run that is still going would otherwise go on showing the wave button and starting stages out of turn.
    stopAllRoutines();
    // ProcessResume starts the ambient sound again only when this is set.
    process_pressed = true;
    ProcessPress->show();
    hide(CircleGroup, Circle0, Circle1, SeaArchGroup, SeaStackGroup);
    OtherTweenActive->Target->hide();
    OtherTweenActive->setEnabled(false);
    if (current_wave_phase > 0) {
        Phase0Animator->setTrigger("Idle");
        PhaseNAnimator->setTrigger("Idle");
    }
    current_wave_phase = 0;
    wave_count = 0;
    last_sound_index = 0;
    // -1 stands for no narration to go on with, which ProcessResume checks before it unpauses.
    narration_index = -1;
    zoom_state = 0;
    setMarkerFree(LostPosition, LostRotation);
    NarrationSound->stop();
    hide(CircleGroup, Circle0, Circle1);
    AmbientSound->play();
    run(Phase0());
}

// The manager's own LostPosition and LostRotation serve until the arch is named; Phase2 changes to
// the Lost2 pair, which stays for the rest of the run.
void Manager_m210002010::setMarkerFree(Vec3 position, Vec3 rotation) {
    MarkerFree->LostPosition = position;
    MarkerFree->LostRotation = rotation;
}

Routine Manager_m210002010::Phase0() {
    co_await seconds(1.5f);
    TimeSlider->node().parent()->show();
    TimeSlider->setValue(0);
    PlayNar(0);
    setAllActive(ProcessActiveObjects, true);
    // The flag outlives a run, so Init called again does not bring the hand back.
    if (is_first_guide) {
        HandMotionGuide->show();
        is_first_guide = false;
    }
    show(CircleGroup, Circle0);
    Circle1->hide();
    co_await seconds(waitOf(0));
    wave_count = 0;
    ShowWaveBtn(true);
}

Routine Manager_m210002010::Phase1() {
    co_await seconds(0.5f);
    PlayNar(1);
    co_await seconds(waitOf(1));
    // Until here wave_count still holds the 5 of the last stage, so a tap during the narration is
    // refused by ClickWavePhase1. It has to be cleared before the button is offered, or no tap
    // would count.
    wave_count = 0;
    ShowWaveBtn(true);
}

Routine Manager_m210002010::Phase2() {
    PlayNar(3);
    show(CircleGroup, Circle1);
    Circle0->hide();
    show(NameGroup, SeaArchGroup);
    SeaStackGroup->hide();
    SeaArchArrow1->show();
    hide(SeaArchArrow2, SeaArchArrow3);
    setMarkerFree(Lost2Position, Lost2Rotation);
    co_await seconds(waitOf(3));
    wave_count = 0;
    ShowWaveBtn(true);
}

Routine Manager_m210002010::Phase3() {
    SeaStackGroup->hide();
    PlayNar(5);
    SeaArchArrow1->hide();
    co_await seconds(waitOf(5));
    wave_count = 0;
    ShowWaveBtn(true);
}

Routine Manager_m210002010::AdditionalNar1() {
    PlayNar(2);
    co_await seconds(waitOf(2));
    run(Phase2());
}

// NameGroup is shown here although Phase2 did so already, because a quick jump to this point has
// hidden it in QuickReset and never ran Phase2.
Routine Manager_m210002010::AdditionalNar2() {
    PlayNar(4);
    NameGroup->show();
    SeaArchGroup->hide();
    SeaStackGroup->show();
    co_await seconds(waitOf(4));
    run(Phase3());
}

Routine Manager_m210002010::AdditionalNar3() {
    PlayNar(6);
    // The last tap leaves the bar at 0.8; the rest is filled only here, when the final animation
    // is over.
    TimeSlider->setValue(1);
    CircleGroup->hide();
    show(SeaStackGroup, SeaArchGroup);
    SeaArchArrow1->hide();
    show(SeaArchArrow2, SeaArchArrow3);
    OtherTweenActive->setEnabled(true);
    PlaySound(FinishAudioClip);
    for (Ref<Particles> each : CompeleteEffect->getAllInChildren<Particles>()) each->play();
    ProcessPress->hide();
    QuickButtonGroup->show();
    // A co_await is what makes this function a coroutine; without it the body would be a plain
    // function that returns no Routine.
    co_await nextFrame();
}

Routine Manager_m210002010::PlayDelayRockFallSound() {
    co_await seconds(0.2f);
    PlayRockFallSound();
}

void Manager_m210002010::ClickWaveBtn() {
    PlayWaveSound();
    switch (current_wave_phase) {
        case 0: ClickWavePhase0(); break;
        case 1: ClickWavePhase1(); break;
        case 2: ClickWavePhase2(); break;
        case 3: ClickWavePhase3(); break;
        default: logInfo("Error");
    }
}

void Manager_m210002010::ClickWavePhase0() {
    if (wave_count >= tapsPerStage) {
        logInfo("Phase0 Error");
        return;
    }
    // The bar reads wave_count before it is raised and the trigger takes one more: on the third
    // tap wave_count is 2, giving 0.06 and trigger "03".
    TimeSlider->setValue(sliderAfterTap[0][wave_count]);
    Phase0Animator->setTrigger(formatText("{0:00}", wave_count + 1));
    ++wave_count;
    if (wave_count < tapsPerStage) return;
    // Stage 0 has no closing animation to wait for, so it moves the stage on itself instead of
    // leaving that to FinishPhaseNAni.
    current_wave_phase = 1;
    ShowWaveBtn(false);
    run(Phase1());
    CircleGroup->hide();
}

// The steps after the fifth tap of stages 1 to 3: the rock cracks, the stage's animation plays and a rock falls.
void Manager_m210002010::endStage(int trigger) {
    PlayRockCrackSound();
    ShowWaveBtn(false);
    // The stage does not change here: current_wave_phase waits for FinishPhaseNAni, and wave_count
    // stays at 5, so further taps are refused meanwhile.
    PhaseNAnimator->setTrigger(formatText("{0:00}", trigger));
}

void Manager_m210002010::ClickWavePhase1() {
    if (wave_count >= tapsPerStage) {
        logInfo("Phase1 Error");
        return;
    }
    // The node is switched on by the first tap and stays on; every tap, this one included, then
    // plays the particles afresh.
    if (wave_count == 0) showParticles(SeaWaveParticles, 0, true);
    playParticles(SeaWaveParticles, 0);
    TimeSlider->setValue(sliderAfterTap[1][wave_count]);
    if (++wave_count < tapsPerStage) return;
    // The stage's narration is done with, so closing the photo viewer during the animation must
    // not unpause it.
    narration_index = -1;
    showParticles(SeaWaveParticles, 0, false);
    endStage(1);
    run("PlayDelayRockFallSound", PlayDelayRockFallSound());
}

void Manager_m210002010::ClickWavePhase2() {
    if (wave_count >= tapsPerStage) {
        logInfo("Phase2 Error");
        return;
    }
    if (wave_count == 0) showParticles(SeaWaveParticles, 3, true);
    playParticles(SeaWaveParticles, 3);
    TimeSlider->setValue(sliderAfterTap[2][wave_count]);
    if (++wave_count < tapsPerStage) return;
    narration_index = -1;
    showParticles(SeaWaveParticles, 1, false);
    showParticles(SeaWaveParticles, 3, false);
    CircleGroup->hide();
    endStage(2);
    run("PlayDelayRockFallSound", PlayDelayRockFallSound());
}

void Manager_m210002010::ClickWavePhase3() {
    if (wave_count >= tapsPerStage) {
        logInfo("Phase3 Error");
        return;
    }
    if (wave_count == 0) {
        showParticles(SeaWaveParticles, 1, true);
        showParticles(SeaWaveParticles, 2, true);
    }
    playParticles(SeaWaveParticles, 1);
    playParticles(SeaWaveParticles, 2);
    TimeSlider->setValue(sliderAfterTap[3][wave_count]);
    if (++wave_count < tapsPerStage) return;
    narration_index = -1;
    showParticles(SeaWaveParticles, 2, false);
    endStage(3);
    // The last stage moves both animators; QuickMoveTime3 matches this by putting Phase0Animator
    // in its 06_Smaller state.
    Phase0Animator->setTrigger("06_Smaller");
    run("PlayDelayRockFallSound", PlayDelayRockFallSound());
}

void Manager_m210002010::FinishPhaseNAni() {
    switch (current_wave_phase) {
        case 1: run(AdditionalNar1()); break;
        case 2: run(AdditionalNar2()); break;
        case 3: run(AdditionalNar3()); break;
        // Stages 0 and 4 leave before the increment, so a further call after the lesson's end
        // changes nothing.
        default: return;
    }
    // Raised after the switch, which goes by the stage just ended: 1 runs AdditionalNar1 and
    // becomes 2, so the taps that Phase2 offers reach ClickWavePhase2.
    ++current_wave_phase;
}

void Manager_m210002010::PlayNar(int index) {
    narration_index = index;
    if (!Narrations.hasIndex(index) || !Narrations[index]) return;
    NarrationSound->stop();
    NarrationSound->playClip(Narrations[index]);
}

// Looks for a silent source after the one used last, and starts from 0 only when that was the
// final one. If none is silent from there on, the first one looked at is cut off: with four
// sources and the last at 1, it tries 2 and 3, then takes 2. EffectSounds needs at least one
// source.
void Manager_m210002010::PlaySound(Shared<AudioClip> audioClip) {
    const int count = static_cast<int>(EffectSounds.size());
    const auto firstFree = [&](int from) {
        for (int i = from; i < count; ++i)
            if (!EffectSounds[i]->isPlaying()) return i;
        return from;
    };
    last_sound_index = last_sound_index + 1 < count ? firstFree(last_sound_index + 1) : firstFree(0);
    EffectSounds[last_sound_index]->playClip(audioClip);
}

void Manager_m210002010::StopSound() {
    for (Ref<AudioSource> each : EffectSounds) each->stop();
}

void Manager_m210002010::SetVisibleTarget(bool visible) { enableVisuals(*Target, visible); }

void Manager_m210002010::ProcessPause() {
    // Stopped by the name it was run under; within its 0.2 seconds it would otherwise sound a
    // falling rock after StopSound.
    stopRoutine("PlayDelayRockFallSound");
    StopSound();
    AmbientSound->stop();
    // Paused, not stopped, so that ProcessResume can continue it from the same place.
    NarrationSound->pause();
    sliderGroup().hide();
    ZoomButtonGroup->hide();
    PhaseNAnimator->setEnabled(false);
    SetVisibleTarget(false);
}

void Manager_m210002010::ProcessResume() {
    sliderGroup().show();
    ZoomButtonGroup->show();
    SetVisibleTarget(true);
    PhaseNAnimator->setEnabled(true);
    if (process_pressed) AmbientSound->play();
    if (narration_index >= 0) NarrationSound->unpause();
}

void Manager_m210002010::ShowOtherBtnClick() {
    ProcessPause();
    photo_index = 0;
    ShowOtherPhoto();
}

void Manager_m210002010::ShowOtherPhoto() {
    const int count = static_cast<int>(OtherPhotoTextures.size());
    if (photo_index == 0) {
        OtherLeftButton->hide();
        OtherRightButton->show();
        OtherPhoto->texture = OtherPhotoTextures[0];
    } else if (photo_index < count - 1) {
        show(OtherLeftButton, OtherRightButton);
        OtherPhoto->texture = OtherPhotoTextures[photo_index];
        // Four photographs share a guide by whole-number division: index 3 lights guide 0 and
        // index 4 lights guide 1.
        for (int k = 0; k < static_cast<int>(OtherPhotoGuides.size()); ++k)
            setActiveIfSet(OtherPhotoGuides[k], k == photo_index / 4);
    } else {
        OtherLeftButton->show();
        OtherRightButton->hide();
        OtherPhoto->texture = OtherPhotoTextures[count - 1];
    }
}

void Manager_m210002010::ClickOtherLeft() {
    if (photo_index <= 0) return;
    --photo_index;
    ShowOtherPhoto();
}

void Manager_m210002010::ClickOtherRight() {
    if (photo_index >= static_cast<int>(OtherPhotoTextures.size()) - 1) return;
    ++photo_index;
    ShowOtherPhoto();
}

void Manager_m210002010::QuickReset() {
    // Routines go first, so that none is left to narrate or offer the button after the steps
    // below.
    stopAllRoutines();
    NarrationSound->stop();
    StopSound();
    hide(CircleGroup, NameGroup);
    for (Ref<Particles> each : SeaWaveParticles) each->node().hide();
    ShowWaveBtn(false);
    clearParameters(*PhaseNAnimator);
    clearParameters(*Phase0Animator);
}

// Sets the scene as the given stage leaves it, then ends that stage by hand. QuickMoveTime2 passes
// 2: the bar goes to 0.5, FinishPhaseNAni runs AdditionalNar2 and the stage becomes 3, so Phase3
// goes on to offer the last waves.
void Manager_m210002010::quickMove(Vec3 position, Vec3 rotation, float slider, const String& phase0State,
                                   const String& phaseNState, int stage) {
    QuickReset();
    setMarkerFree(position, rotation);
    TimeSlider->setValue(slider);
    Phase0Animator->playAt(phase0State, 1);
    PhaseNAnimator->playAt(phaseNState, 1);
    // AdditionalNar3 does not show NameGroup, which QuickReset has just hidden; the other two
    // jumps get it back from Phase2 or AdditionalNar2.
    if (stage == 3) NameGroup->show();
    // Must be set before the call below, which chooses the narration by it.
    current_wave_phase = stage;
    FinishPhaseNAni();
}

// The bar values of this jump and the next, 0.32 and 0.5, are the last entries of their stages'
// rows in sliderAfterTap and have to change with them.
void Manager_m210002010::QuickMoveTime1() {
    quickMove(LostPosition, LostRotation, 0.32f, "Norvale_Corrosion_Main01_05", "MainAni_Scaled_01", 1);
}

void Manager_m210002010::QuickMoveTime2() {
    quickMove(Lost2Position, Lost2Rotation, 0.5f, "Norvale_Corrosion_Main01_05", "MainAni_Scaled_02", 2);
}

void Manager_m210002010::QuickMoveTime3() {
    quickMove(Lost2Position, Lost2Rotation, 1, "Norvale_Corrosion_Main01_06_Smaller", "MainAni_Scaled_03", 3);
}

void Manager_m210002010::ClickZoomIn() {
    // Buttons and pinches may ask for the same zoom twice; the second request must not trigger the
    // animation or the sound again.
    if (zoom_state == 1) return;
    ZoomAnimator->setTrigger("ZoomIn");
    ZoomInCollider->setEnabled(false);
    ZoomOutCollider->setEnabled(false);
    ZoomInEvent->parent()->hide();
    ZoomInEvent->hide();
    ZoomOutEvent->show();
    PlaySound(ZoomInSound);
    zoom_state = 1;
}

void Manager_m210002010::ClickZoomOut() {
    if (zoom_state == 0) return;
    ZoomAnimator->setTrigger("ZoomOut");
    ZoomInCollider->setEnabled(false);
    ZoomOutCollider->setEnabled(false);
    ZoomInEvent->parent()->hide();
    // Its parent was hidden just above, so this takes effect on screen only once the parent is
    // shown again.
    ZoomInEvent->show();
    ZoomOutEvent->hide();
    PlaySound(ZoomOutSound);
    zoom_state = 0;
}

}  // namespace vq::app::m210002010
