/*
 * Declares a lesson component whose public methods take the pupil's taps and zoom requests, and
 * whose private members keep the progress. Stage, taps, narration, photo and zoom are each held as
 * an integer that outside code can read through a const accessor but not change. Phase0 to Phase3
 * are coroutines, and the sounds of waves and rock go through pick(), which draws a clip at
 * random. The pinch controller keeps no progress of its own and passes its gestures on to the
 * manager.
 */
#pragma once

#include "frameworks/marker_kit/buttons/attention.h"
#include "frameworks/marker_kit/markers/marker_free.h"
#include "frameworks/marker_kit/sound/narration_caption.h"
#include "frameworks/marker_kit/touch/pinch_trigger.h"

namespace vq::app::m210002010 {

using namespace marker_kit;

/// Waves wear a rocky headland down in four stages of five taps each: a notch, a sea cave, a sea arch and a sea stack.
/// Narrations explain each stage, the model can be zoomed, and photographs show other coasts.
class Manager_m210002010 : public Component {
public:
    Ref<Node> Target, CompeleteEffect;
    Ref<MarkerFree_O> MarkerFree;
    Ref<Node> ProcessPress, CircleGroup, Circle0, Circle1, OtherLeftButton, OtherRightButton, ZoomButtonGroup,
        QuickButtonGroup, NameGroup, SeaArchGroup, SeaStackGroup, SeaArchArrow1, SeaArchArrow2, SeaArchArrow3,
        HandMotionGuide, ZoomInEvent, ZoomOutEvent;
    Nodes ProcessActiveObjects;
    // Two poses, each a position with its rotation. The rotations are Vec3, as the parameters of
    // setMarkerFree and quickMove are, and not quaternions.
    Vec3 LostPosition, LostRotation, Lost2Position, Lost2Rotation;
    Ref<Animator> Phase0Animator, PhaseNAnimator, ZoomAnimator;
    Ref<Collider2D> ZoomInCollider, ZoomOutCollider;
    Ref<Slider> TimeSlider;
    Ref<Node> WaveButton;
    Ref<AudioSource> AmbientSound, NarrationSound;
    List<Ref<AudioSource>> EffectSounds;
    Shared<AudioClip> FinishAudioClip, ZoomInSound, ZoomOutSound;
    // The wave, crack and fall lists are drawn from by pick(), which does not check for an empty
    // list, so each of these three needs at least one clip.
    List<Shared<AudioClip>> WaveAudioClips, RockCrackAudioClips, RockFallAudioClips, Narrations;
    List<Shared<Texture>> OtherPhotoTextures;
    Nodes OtherPhotoGuides;
    Ref<RawImage> OtherPhoto;
    Ref<TweenActive_O> OtherTweenActive;
    List<Ref<Particles>> SeaWaveParticles;
    List<float> WaveBtnActiveTime;

    void Init();
    void ClickWaveBtn();
    void FinishPhaseNAni();
    void ProcessPause();
    void ProcessResume();
    void ShowOtherBtnClick();
    void ClickOtherLeft();
    void ClickOtherRight();
    void QuickMoveTime1();
    void QuickMoveTime2();
    void QuickMoveTime3();
    void ClickZoomIn();
    void ClickZoomOut();

    int stage() const { return current_wave_phase; }
    int taps() const { return wave_count; }
    int narration() const { return narration_index; }
    int zoomState() const { return zoom_state; }
    int photoIndex() const { return photo_index; }

private:
    int current_wave_phase = 0;
    int wave_count = 0;
    // Starts at -1, which is no list index, so that narration() can tell "none yet" from the first
    // entry, 0.
    int narration_index = -1;
    int last_sound_index = 0;
    int photo_index = 0;
    int zoom_state = 0;
    bool process_pressed = false;
    bool is_first_guide = true;

    void QuickReset();
    void SetVisibleTarget(bool visible);
    void ShowWaveBtn(bool show) { WaveButton->setActive(show); }
    void PlayNar(int index);
    void PlaySound(Shared<AudioClip> audioClip);
    // Each call draws anew, so the same clip can come twice in a row.
    void PlayWaveSound() { PlaySound(pick(WaveAudioClips)); }
    void PlayRockCrackSound() { PlaySound(pick(RockCrackAudioClips)); }
    void PlayRockFallSound() { PlaySound(pick(RockFallAudioClips)); }
    void StopSound();
    void ShowOtherPhoto();
    void setMarkerFree(Vec3 position, Vec3 rotation);
    void endStage(int trigger);
    void quickMove(Vec3 position, Vec3 rotation, float slider, const String& phase0State, const String& phaseNState,
                   int stage);
    // Climbs two levels from the slider's own node, so the slider has to stay two levels below its
    // group in the scene; moving it there changes which node this returns.
    Node& sliderGroup() { return *TimeSlider->node().parent()->parent(); }
    // A missing entry counts as no wait: with three entries, waitOf(1) gives the second and
    // waitOf(3) gives 0, so the list may be shorter than the entries asked for.
    float waitOf(int entry) const { return WaveBtnActiveTime.hasIndex(entry) ? WaveBtnActiveTime[entry] : 0; }
    static Shared<AudioClip> pick(const List<Shared<AudioClip>>& clips) {
        return clips[Random::range(0, static_cast<int>(clips.size()))];
    }

    // A Routine can wait across frames with co_await, so taps, pauses or jumps may change the
    // members between two of its steps.
    Routine Phase0();
    Routine Phase1();
    Routine Phase2();
    Routine Phase3();
    Routine AdditionalNar1();
    Routine AdditionalNar2();
    Routine AdditionalNar3();
    Routine PlayDelayRockFallSound();
    void ClickWavePhase0();
    void ClickWavePhase1();
    void ClickWavePhase2();
    void ClickWavePhase3();

    // Lists the public fields and methods by name, so a rename has to be made here too. The const
    // accessors and the private state are left out.
    VQ_EXPOSE(Manager_m210002010, Target, CompeleteEffect, MarkerFree, ProcessPress, CircleGroup, Circle0, Circle1,
              OtherLeftButton, OtherRightButton, ZoomButtonGroup, QuickButtonGroup, NameGroup, SeaArchGroup,
              SeaStackGroup, SeaArchArrow1, SeaArchArrow2, SeaArchArrow3, HandMotionGuide, ZoomInEvent, ZoomOutEvent,
              ProcessActiveObjects, LostPosition, LostRotation, Lost2Position, Lost2Rotation, Phase0Animator,
              PhaseNAnimator, ZoomAnimator, ZoomInCollider, ZoomOutCollider, TimeSlider, WaveButton, AmbientSound,
              NarrationSound, EffectSounds, FinishAudioClip, ZoomInSound, ZoomOutSound, WaveAudioClips,
              RockCrackAudioClips, RockFallAudioClips, Narrations, OtherPhotoTextures, OtherPhotoGuides, OtherPhoto,
              OtherTweenActive, SeaWaveParticles, WaveBtnActiveTime, Init, ClickWaveBtn, FinishPhaseNAni, ProcessPause,
              ProcessResume, ShowOtherBtnClick, ClickOtherLeft, ClickOtherRight, QuickMoveTime1, QuickMoveTime2,
              QuickMoveTime3, ClickZoomIn, ClickZoomOut)
};

/// Spreading two fingers zooms the coast in, pinching zooms it out.
class ScaleController_m210002010 : public PinchTrigger {
public:
    // Has to be set before the first gesture, as both overrides use it without a check.
    Ref<Manager_m210002010> m_Manager;

protected:
    // Passes the gesture on whatever the current zoom, which is kept by the manager in zoom_state.
    void scaleUp() override { m_Manager->ClickZoomIn(); }
    void scaleDown() override { m_Manager->ClickZoomOut(); }

    VQ_EXPOSE(ScaleController_m210002010, m_Manager)
};

}  // namespace vq::app::m210002010
