/*
 * Declares the components of a lesson on sound: two managers that take the button calls and play
 * clips, a staff that holds composed notes, and a sampler that traces an audio source as a line.
 * Both managers have calls that set the sampler's gap, and the first also keeps a reference to the
 * staff. The sampler and the managers are reached through a static Instance, which is emptied when
 * the object it refers to is destroyed. Public fields and handlers are listed in each class's
 * VQ_EXPOSE, while running state such as the current page or the playing flag stays private.
 */
#pragma once

#include "frameworks/marker_kit/markers/marker_free.h"

namespace vq::app::m210001003 {

using namespace marker_kit;

/// Draws what one audio source is playing now as a line of points, like an oscilloscope.
class AudioSampler_m210001003 : public Component {
public:
    static inline Ref<AudioSampler_m210001003> Instance;

    Ref<Node> Camera;  ///< frames the trace
    Ref<LineRenderer> Line;
    Ref<AudioSource> Source;
    int Length = 1024;  ///< samples read and points drawn
    float gain = 1;
    float GainMultiple = 1;
    // Length points leave Length - 1 gaps, so evenly spaced defaults span 1023 x 0.1 = 102.3
    // units. Changing Length therefore changes the width of the trace as well as its detail.
    float gap = 0.1f;  ///< between neighbouring points
    float TimeInterval = 0.1f;

    // Resets the timer on each call, even when already playing, so no time left from an earlier
    // run carries over.
    void Play() {
        is_playing = true;
        time = 0;
    }
    // Lowers the flag only: the audio source is not stopped here, and time keeps its value until
    // the next Play.
    void Stop() { is_playing = false; }
    void SetCameraPosition(Vec3 position) { Camera->setLocalPosition(position); }
    void SetCameraDefaultPosition() { Camera->setLocalPosition(DefaultCameraPosition); }
    // Subtracting one flips the lowest set bit and the zeros below it, so only a single-bit number
    // gives 0: 1024 & 1023 is 0, but 1000 & 999 is 992. The x >= 1 test must come first: it
    // rejects 0, which would otherwise pass, and keeps x - 1 from overflowing on the lowest int.
    static bool IsPowerOfTwo(int x) { return x >= 1 && (x & (x - 1)) == 0; }
    bool isPlaying() const { return is_playing; }

private:
    void start() override;
    void lateUpdate() override;
    void onDestroy() override {
        // Clears the reference only if it is still this object, so a sampler destroyed late cannot
        // wipe out its successor.
        if (Instance == Ref<AudioSampler_m210001003>(this)) Instance = {};
    }

    Vec3 DefaultCameraPosition;
    bool is_playing = false;
    List<float> output;
    float time = 0;

    VQ_EXPOSE(AudioSampler_m210001003, Camera, Line, Source, Length, gain, GainMultiple, gap, TimeInterval, Play, Stop,
              SetCameraPosition, SetCameraDefaultPosition)
};

/// The staff of the composing desk: slots filled from the left and emptied from the right.
class Note_m210001003 : public Component {
public:
    List<Ref<Image>> NotePositions;  ///< a cursor per slot
    List<Ref<Image>> NoteTextures;   ///< a note per slot
    List<Shared<Texture>> NoteScaleTextures;
    List<int> NoteValues;
    List<float> NoteScaleYs;  ///< by value
    Ref<Node> Block, WriteBlock;

    void ClickScaleStrength(int value);
    void ClearOne();
    void ClearAll();
    void Init();
    // The cursor list alone sets the capacity, so NoteTextures has to hold an entry for every
    // cursor.
    int slots() const { return NotePositions.size(); }

private:
    // Init is public and exposed too, so it can run again after start and must not count on a
    // fresh object.
    void start() override { Init(); }
    static int textureFor(int value);

    int current_index = 0;
    bool write_all = false;

    VQ_EXPOSE(Note_m210001003, NotePositions, NoteTextures, NoteScaleTextures, NoteValues, NoteScaleYs, Block,
              WriteBlock, ClickScaleStrength, ClearOne, ClearAll, Init)
};

/// The stations of loudness, pitch and timbre, and the composing desk.
class Manager_m210001003 : public Component {
public:
    static inline Ref<Manager_m210001003> Instance;

    Ref<AudioSource> Sound, NarrationSound;
    Ref<Animator> DrumPadWaveAnimator, DrumAnimator, BellPadWaveAnimator, BellAnimator, Bell1Animator;
    Ref<Animator> ComposeWaveAnimator;
    List<Ref<Animator>> ShapeAnimators, ShapeWaveAnimators;
    Nodes DrumStrengthButtons;
    Ref<Node> WavePadGroup, WavePanel, ComposeBlock, PlayComposeButton, StopComposeButton;
    Nodes BellWaveGroups;
    List<Ref<Collider>> BellButtonColliders;
    Nodes ShapeGroups, ShapeButtons, ScaleWaves;
    Ref<Note_m210001003> Note;
    List<Shared<AudioClip>> InstrumentAudioClips, ShapeAudioClips, PianoAudioClips;
    float MultiPly_1 = 1, MultiPly_2 = 1;
    float DefaultGap = 0.01f, TwoGap = 0.01f;

    void ClickDrumStrong() { clickDrum(0); }
    void ClickDrumSoft() { clickDrum(1); }
    void PlayDrum();
    void StopDrum();
    void PauseDrum();
    void ClickBellButton(int bell_type);
    void FinishBellAni();
    void PlayShape(int instrument_type);
    void FinishShapeAni();
    void ClickScale(int value);
    void ComposePlay();
    void ComposeStop();
    void Clear();
    void ClearChapter2();
    // Asks Sound alone; a running narration does not count as playing.
    bool IsPlaying() const { return Sound->isPlaying(); }

private:
    void start() override {
        // The first manager to start keeps the place; a later one does not replace it while it is
        // set.
        if (!Instance) Instance = this;
    }
    void onDestroy() override {
        if (Instance == Ref<Manager_m210001003>(this)) Instance = {};
    }
    // The strength is 0 for strong and 1 for soft, as the two click handlers pass it.
    void clickDrum(int strength);
    void setSampler(float multiple, float gap);
    float multipleFor(int value) const;
    // Tells whether the value has an entry in ScaleWaves, not whether a tone is heard now. With
    // eight entries 7 passes and 8 does not.
    bool isSounding(int value) const { return ScaleWaves.hasIndex(value); }
    void showScaleWave(int value);
    void playTone(int value);
    Routine waveAfterDrum();
    Routine tone(int value);
    Routine melody();

    int drum_strength = 0;
    int ani_count = 0;

    VQ_EXPOSE(Manager_m210001003, Sound, NarrationSound, DrumPadWaveAnimator, DrumAnimator, BellPadWaveAnimator,
              BellAnimator, Bell1Animator, ComposeWaveAnimator, ShapeAnimators, ShapeWaveAnimators, DrumStrengthButtons,
              WavePadGroup, WavePanel, ComposeBlock, PlayComposeButton, StopComposeButton, BellWaveGroups,
              BellButtonColliders, ShapeGroups, ShapeButtons, ScaleWaves, Note, InstrumentAudioClips, ShapeAudioClips,
              PianoAudioClips, MultiPly_1, MultiPly_2, DefaultGap, TwoGap, ClickDrumStrong, ClickDrumSoft, PlayDrum,
              StopDrum, PauseDrum, ClickBellButton, FinishBellAni, PlayShape, FinishShapeAni, ClickScale, ComposePlay,
              ComposeStop, Clear, ClearChapter2, IsPlaying)
};

/// Three instruments on the marker, a page each, and a page where they play together.
class Manager2_m210001003 : public Component {
public:
    static inline Ref<Manager2_m210001003> Instance;

    Nodes Page3Ds, PageTopGuides, PageBottomUIs, ComparerPopups;
    Nodes EnsembleOnMarks;
    Ref<Node> PrevButton, NextButton, DynamicWave, PianoEffect, EnsemblePlayPress, CompareButtonDim;
    Ref<MarkerFree_O> MarkerFree;
    Vec3 LostDefaultPosition, LostDrumPosition, LostEnsemblePosition;
    Ref<Animator> DrumAni, PianoAni, ViolinAni, EnsembleDrumAni, EnsembleViolinAni;
    Ref<AudioSource> SoundAudio, SoundButton;
    Shared<AudioClip> DrumStrongSound, DrumSoftSound;
    List<Shared<AudioClip>> PianoKeySounds, ViolinKeySounds;
    // Three instruments give 2 x 2 x 2 - 1 = 7 non-empty combinations, hence seven clips: a
    // combination is played as one ready clip, not as several started together.
    Shared<AudioClip> EnsembleDSound, EnsemblePSound, EnsemblePDSound, EnsembleVSound, EnsembleVDSound, EnsemblePVSound,
        EnsembleAllSound;
    Vec3 DrumCameraPosition;
    float DefaultGain = 4, DefaultGap = 0.01f;
    // Over the sampler's 1024 points a gap of 0.008 spans about 8.2 units, against 10.2 for the
    // default 0.01.
    float PianoGain = 5, PianoGap = 0.008f;
    float DrumStrongGain = 1, DrumStrongGap = 0.005f;

    // Applies the current page without itself going back to page 0.
    void Init() { SetPage(); }
    void ClickPrevPage();
    void ClickNextPage();
    void SetPage();
    void PlayDrumStrong();
    void PlayDrumSoft();
    void PlaySoundDrumStrong();
    void PlaySoundDrumSoft();
    void PlayPianoKey(int index);
    void PlayViolinKey(int index);
    // Low and high are keys 2 and 6 of the same list, so PianoKeySounds needs at least seven
    // entries; the violin pair below asks the same of ViolinKeySounds.
    void PlayPianoLow() { PlayPianoKey(2); }
    void PlayPianoHigh() { PlayPianoKey(6); }
    void PlayViolinLow() { PlayViolinKey(2); }
    void PlayViolinHigh() { PlayViolinKey(6); }
    // These three change no state, so an exposed call to them has no effect on the page or the
    // sound.
    void FinishDrumAni() {}
    void FinishPianoAni() {}
    void FinishViolinAni() {}
    void ShowComparePopup();
    void CloseComparePopup();
    // The numbers follow the order of ensembleflags: drum 0, piano 1, violin 2.
    void ClickEnsembleDrum() { SetEnsembleMark(0); }
    void ClickEnsemblePiano() { SetEnsembleMark(1); }
    void ClickEnsembleViolin() { SetEnsembleMark(2); }
    void SetEnsembleMark(int n);
    void SetEnsembleClear();
    void PlayEnsemble();
    void StopEnsemble();
    void PlaySound(Shared<AudioClip> clip);
    void SoundAudioPlay();
    void SoundAudioStop();
    void SetSampler(float gain, float gap, Vec3 position);
    void SetSampler(float gain, float gap);
    // Shows or hides the node only; the sampler's playing flag is left alone. DynamicWave must be
    // set, as it is used unchecked.
    void SetActiveDynamicWave(bool active) { DynamicWave->setActive(active); }
    int currentPage() const { return current_page; }

private:
    void start() override {
        // Only registers the object: start does not lay out a page, which is left to Init or
        // SetPage.
        if (!Instance) Instance = this;
    }
    void onDestroy() override {
        if (Instance == Ref<Manager2_m210001003>(this)) Instance = {};
    }
    void update() override;

    // Pages count from 0, so current_page runs from 0 to 3.
    int page_num = 4;
    int current_page = 0;
    // One bit per instrument, so a sum names exactly one combination: drum and violin give 1 + 4 =
    // 5, all three give 7, and 0 means none. A further instrument would need 8, not 5.
    int ensembleflags[3] = {1, 2, 4};
    int ensemble_on = 0;
    bool ensemble_playing = false;
    bool is_popup_open = false;

    // PlaySound, currentPage and both SetSampler overloads are not in this list; an overloaded
    // name does not pick out a single method.
    VQ_EXPOSE(Manager2_m210001003, Page3Ds, PageTopGuides, PageBottomUIs, ComparerPopups, EnsembleOnMarks, PrevButton,
              NextButton, DynamicWave, PianoEffect, EnsemblePlayPress, CompareButtonDim, MarkerFree,
              LostDefaultPosition, LostDrumPosition, LostEnsemblePosition, DrumAni, PianoAni, ViolinAni,
              EnsembleDrumAni, EnsembleViolinAni, SoundAudio, SoundButton, DrumStrongSound, DrumSoftSound,
              PianoKeySounds, ViolinKeySounds, EnsembleDSound, EnsemblePSound, EnsemblePDSound, EnsembleVSound,
              EnsembleVDSound, EnsemblePVSound, EnsembleAllSound, DrumCameraPosition, DefaultGain, DefaultGap,
              PianoGain, PianoGap, DrumStrongGain, DrumStrongGap, Init, ClickPrevPage, ClickNextPage, SetPage,
              PlayDrumStrong, PlayDrumSoft, PlaySoundDrumStrong, PlaySoundDrumSoft, PlayPianoKey, PlayViolinKey,
              PlayPianoLow, PlayPianoHigh, PlayViolinLow, PlayViolinHigh, FinishDrumAni, FinishPianoAni,
              FinishViolinAni, ShowComparePopup, CloseComparePopup, ClickEnsembleDrum, ClickEnsemblePiano,
              ClickEnsembleViolin, SetEnsembleMark, SetEnsembleClear, PlayEnsemble, StopEnsemble, SoundAudioPlay,
              SoundAudioStop, SetActiveDynamicWave)
};

}  // namespace vq::app::m210001003
