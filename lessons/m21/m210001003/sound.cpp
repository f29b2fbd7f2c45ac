/*
 * Draws the sound being played as a live line, keeps a staff of written notes, and runs the two
 * activities that make the sounds. Both managers reach one shared sampler through its static
 * Instance and set its scale before they start a clip; the sampler then copies output samples into
 * the line as frames pass. The staff holds one value per slot, filled from the left, and the first
 * manager's melody routine reads those values back. Stations and pages hide or refuse controls
 * while something sounds, and a later finish call or the per-frame check brings them back.
 */
#include "lessons/m21/m210001003/sound.h"

namespace vq::app::m210001003 {

// The waveform line

void AudioSampler_m210001003::start() {
    // The first sampler to start becomes the shared one; a later one leaves Instance as it is.
    if (!Instance) Instance = this;
    output = List<float>();
    if (Length >= 1) {
        for (int i = 0; i < Length; ++i) output.add(0);
    }
    Line->setPointCount(std::max(Length, 0));
    DefaultCameraPosition = Camera->localPosition();
}

void AudioSampler_m210001003::lateUpdate() {
    if (!is_playing || Length < 1) return;
    time += Time::delta();
    // The trace is refreshed on the first frame at or past TimeInterval, and the count restarts
    // from zero, so time beyond the interval is not carried over.
    if (time < TimeInterval) return;
    time = 0;
    output = Source->outputSamples(Length, 0);
    // Stops at the shorter of the two lengths. Point i lies at gap * i across, and its height is
    // the sample times both gain and GainMultiple, so changing either one rescales the trace.
    for (int i = 0; i < Length && i < output.size(); ++i)
        Line->setPoint(i, Vec3(gap * i, output[i] * gain * GainMultiple, 0));
}

// The staff

int Note_m210001003::textureFor(int value) {
    if (value == 0 || value == 1) return value;
    if (value >= 2 && value <= 11) return value % 2 == 0 ? 2 : 3;
    if (value == 12 || value == 14) return 4;
    if (value == 13 || value == 15) return 5;
    return 6;
}

// Writes a value into the slot at current_index and moves the cursor on. The value also indexes
// NoteScaleYs, so that list needs an entry for each value up to the rest, 16.
void Note_m210001003::ClickScaleStrength(int value) {
    const int n = slots();
    if (write_all || current_index >= n) return;
    Image& note = *NoteTextures[current_index];
    note.setSprite(NoteScaleTextures[textureFor(value)]);
    note.node().show();
    // The rest has a fixed size and notes take their sprite's own. Slot images are reused after
    // erasing, so the size is set on each write; otherwise a note could keep the size of an
    // earlier rest.
    if (value == 16) {
        note.node().get<UiRect>()->setSizeDelta(Vec2(29, 68));
    } else {
        note.useNativeSize();
    }
    note.node().setLocalPosition(Vec3(0, NoteScaleYs[value], 0));
    NotePositions[current_index]->node().hide();
    NoteValues[current_index] = value;
    if (current_index < n - 1) {
        ++current_index;
        NotePositions[current_index]->node().show();
    } else {
        // On the last slot current_index stays put and write_all alone marks the staff as full.
        // With 8 slots, index 7 means seven notes while write_all is false and eight while it is
        // true.
        write_all = true;
        WriteBlock->show();
    }
}

void Note_m210001003::ClearOne() {
    if (current_index == 0 || current_index >= slots()) return;
    // Unless the staff is full, current_index points at the empty slot after the last note, so it
    // steps back first: with three notes it goes from 3 to 2 and slot 2 is wiped. On a full staff
    // it already points at the last note.
    if (!write_all) {
        NotePositions[current_index]->node().hide();
        --current_index;
    }
    NoteTextures[current_index]->node().hide();
    NotePositions[current_index]->node().show();
    NoteValues[current_index] = -1;
    write_all = false;
    WriteBlock->hide();
}

void Note_m210001003::ClearAll() {
    Init();
    current_index = 0;
    WriteBlock->hide();
}

// Empties the staff whatever its state: -1 marks a slot as unwritten, and the cursor returns to
// slot 0.
void Note_m210001003::Init() {
    current_index = 0;
    for (int i = 0; i < slots(); ++i) {
        NotePositions[i]->node().hide();
        NoteTextures[i]->node().hide();
        NoteValues[i] = -1;
    }
    if (slots() > 0) NotePositions[0]->node().show();
    write_all = false;
    WriteBlock->hide();
    Block->hide();
}

// The stations and the desk

namespace {

// Lets the reset code send a trigger just to animators that are enabled and whose node is active
// in the scene.
bool isRunning(const Animator& animator) { return animator.enabled() && animator.node().activeInHierarchy(); }

}  // namespace

// Sets the multiple and the point spacing but leaves the sampler's base gain alone; Manager2's
// SetSampler sets the gain and leaves the multiple. Without a sampler the sound still plays and
// this does nothing.
void Manager_m210001003::setSampler(float multiple, float gap) {
    const Ref<AudioSampler_m210001003> sampler = AudioSampler_m210001003::Instance;
    if (!sampler) return;
    sampler->GainMultiple = multiple;
    sampler->gap = gap;
}

float Manager_m210001003::multipleFor(int value) const {
    if (value == 12 || value == 14) return MultiPly_1;
    if (value == 13 || value == 15) return MultiPly_2;
    return 1;
}

// A strength of 1 is the soft stroke and any other value the hard one. The buttons stay hidden
// until StopDrum or Clear shows them again.
void Manager_m210001003::clickDrum(int strength) {
    for (int i = 0; i < 2 && i < DrumStrengthButtons.size(); ++i) DrumStrengthButtons[i]->hide();
    drum_strength = strength;
    PlayDrum();
}

void Manager_m210001003::PlayDrum() {
    const bool soft = drum_strength == 1;
    DrumAnimator->setTrigger(soft ? "Soft" : "Hard");
    Sound->setClip(InstrumentAudioClips[soft ? 1 : 0]);
    setSampler(1, DefaultGap);
    Sound->play();
    run(waveAfterDrum());
}

// Starts the pad's wave 0.34 seconds after the stroke without holding up PlayDrum. Clear stops
// routines, so a wave still waiting is dropped.
Routine Manager_m210001003::waveAfterDrum() {
    co_await seconds(0.34f);
    DrumPadWaveAnimator->setTrigger("Wave");
}

void Manager_m210001003::StopDrum() {
    Sound->stop();
    setAllActive(DrumStrengthButtons, true);
    DrumPadWaveAnimator->setTrigger("Stop");
}

void Manager_m210001003::PauseDrum() {
    StopDrum();
    DrumAnimator->setTrigger("Idle");
}

// Deafens all the bells until FinishBellAni has counted its calls, and restarts that count. The
// wave groups and colliders are walked by one index, so there must be a collider for each group.
void Manager_m210001003::ClickBellButton(int bell_type) {
    ani_count = 0;
    for (int i = 0; i < BellWaveGroups.size(); ++i) {
        BellWaveGroups[i]->setActive(i == bell_type);
        BellButtonColliders[i]->setEnabled(false);
    }
    Sound->stop();
    if (bell_type == 1) {
        Bell1Animator->setTrigger("Ra");
        Sound->setClip(InstrumentAudioClips[3]);
    } else {
        BellAnimator->setTrigger("Re");
        Sound->setClip(InstrumentAudioClips[2]);
    }
    setSampler(1, TwoGap);
    Sound->play();
    BellPadWaveAnimator->setTrigger("Wave");
}

void Manager_m210001003::FinishBellAni() {
    // The first two calls after a click only raise the count, from 0 to 1 to 2; the third sets the
    // bells idle and lets them take touches again.
    if (ani_count < 2) {
        ++ani_count;
        return;
    }
    BellAnimator->setTrigger("Idle");
    Bell1Animator->setTrigger("Idle");
    for (Ref<Collider> bell : BellButtonColliders) bell->setEnabled(true);
}

void Manager_m210001003::PlayShape(int instrument_type) {
    ani_count = 0;
    for (int i = 0; i < ShapeButtons.size(); ++i) {
        ShapeButtons[i]->hide();
        ShapeGroups[i]->setActive(i == instrument_type);
    }
    // The loop above has already hidden the buttons and, for an index outside the list, every
    // group too; this keeps such an index from reaching the animator and clip lists.
    if (!ShapeButtons.hasIndex(instrument_type)) return;
    ShapeAnimators[instrument_type]->setTrigger("Play");
    ShapeWaveAnimators[instrument_type]->setTrigger("Play");
    Sound->setClip(ShapeAudioClips[instrument_type]);
    setSampler(1, DefaultGap);
    Sound->play();
}

void Manager_m210001003::FinishShapeAni() {
    // Two animations are started by PlayShape, so the first call is only counted and the second
    // brings the buttons back. The count is shared with the bells, and each click resets it.
    if (ani_count < 1) {
        ++ani_count;
        return;
    }
    setAllActive(ShapeButtons, true);
    for (Ref<Animator> animator : ShapeAnimators) {
        if (isRunning(*animator)) animator->setTrigger("Idle");
    }
}

void Manager_m210001003::showScaleWave(int value) {
    // A value without a wave of its own, such as the rest when there are sixteen waves, hides them
    // all.
    for (int j = 0; j < ScaleWaves.size(); ++j) ScaleWaves[j]->setActive(j == value);
}

void Manager_m210001003::playTone(int value) {
    Sound->setClip(PianoAudioClips[value]);
    setSampler(multipleFor(value), DefaultGap);
    Sound->play();
}

void Manager_m210001003::ClickScale(int value) {
    Sound->stop();
    // Ends the routine of the tone before, whose delayed Idle trigger would otherwise cut into the
    // new tone's animation.
    stopAllRoutines();
    run(tone(value));
}

Routine Manager_m210001003::tone(int value) {
    showScaleWave(value);
    if (isSounding(value)) {
        ComposeWaveAnimator->setTrigger("PlayLast");
        Sound->setClip(PianoAudioClips[value]);
        setSampler(1, DefaultGap);
        Sound->play();
    } else {
        ComposeWaveAnimator->setTrigger("Idle");
    }
    co_await seconds(1.167f);
    ComposeWaveAnimator->setTrigger("Idle");
}

void Manager_m210001003::ComposePlay() {
    bool any = false;
    for (int i = 0; i < Note->slots(); ++i) {
        const int value = Note->NoteValues[i];
        // The bound takes in the size itself, so with sixteen waves a rest, 16, counts as
        // something written. An empty staff starts no melody, and only the wave display opens.
        if (value >= 0 && value <= ScaleWaves.size()) any = true;
    }
    if (any) {
        run(melody());
        PlayComposeButton->hide();
        StopComposeButton->show();
    }
    WavePadGroup->show();
    WavePanel->show();
}

// Plays each note that has another after it in the loop and the last one below it, where the wave
// ends. For 0, 16, 7 and then -1, note 0 lasts 1.167 seconds because a rest follows, the rest
// lasts 1, and the loop breaks at index 2, so 7 is played as the last for 1.167 seconds.
Routine Manager_m210001003::melody() {
    const int n = Note->slots();
    int last = n - 1;
    ComposeBlock->show();
    for (int i = 0; i <= n - 2; ++i) {
        const int cur = Note->NoteValues[i], next = Note->NoteValues[i + 1];
        Sound->stop();
        // Slots fill from the left and are erased from the right, so the first -1 marks the end.
        // On a full staff the loop never breaks and last keeps n - 1.
        if (next < 0) {
            last = i;
            break;
        }
        showScaleWave(cur);
        if (isSounding(cur)) {
            Sound->setClip(PianoAudioClips[cur]);
            const bool restFollows = next == 16;
            ComposeWaveAnimator->setTrigger(restFollows ? "PlayLast" : "Play");
            setSampler(multipleFor(cur), DefaultGap);
            Sound->play();
            co_await seconds(restFollows ? 1.167f : 1);
        } else {
            // A note before a rest was given the ending animation; if that state is still on, it
            // is left alone instead of being sent to Idle.
            if (!ComposeWaveAnimator->state(0).isName("PlayLast")) ComposeWaveAnimator->setTrigger("Idle");
            co_await seconds(1);
        }
    }
    const int v = Note->NoteValues[last];
    Sound->stop();
    showScaleWave(v);
    if (isSounding(v)) {
        playTone(v);
        ComposeWaveAnimator->setTrigger("PlayLast");
    } else {
        ComposeWaveAnimator->setTrigger("Idle");
    }
    co_await seconds(1.167f);
    ComposeStop();
}

// The melody calls this as its very last step, so stopping every routine loses nothing there;
// called earlier, it ends the melody at its current wait.
void Manager_m210001003::ComposeStop() {
    stopAllRoutines();
    Sound->stop();
    ComposeWaveAnimator->setTrigger("Idle");
    PlayComposeButton->show();
    StopComposeButton->hide();
    ComposeBlock->hide();
    WavePadGroup->hide();
    WavePanel->hide();
}

void Manager_m210001003::Clear() {
    // Routines go first, so that no delayed trigger fires after the animators have been set idle.
    stopAllRoutines();
    Sound->stop();
    NarrationSound->stop();
    for (Ref<Animator> animator : {DrumPadWaveAnimator, DrumAnimator, BellAnimator}) {
        if (isRunning(*animator)) animator->setTrigger("Idle");
    }
    for (const List<Ref<Animator>>* list : {&ShapeAnimators, &ShapeWaveAnimators}) {
        for (Ref<Animator> animator : *list) {
            if (isRunning(*animator)) animator->setTrigger("Idle");
        }
    }
    for (int i = 0; i < 2 && i < DrumStrengthButtons.size(); ++i) DrumStrengthButtons[i]->show();
    ClearChapter2();
}

// Empties the staff and resets the desk's buttons, but stops neither sound nor routines; Clear
// does both before calling it.
void Manager_m210001003::ClearChapter2() {
    Note->Init();
    ComposeWaveAnimator->setTrigger("Idle");
    PlayComposeButton->show();
    StopComposeButton->hide();
    ComposeBlock->hide();
}

// The instrument pages

void Manager2_m210001003::SoundAudioStop() {
    SoundAudio->stop();
    if (const Ref<AudioSampler_m210001003> sampler = AudioSampler_m210001003::Instance) {
        sampler->Stop();
        sampler->SetCameraDefaultPosition();
    }
}

void Manager2_m210001003::SoundAudioPlay() {
    if (const Ref<AudioSampler_m210001003> sampler = AudioSampler_m210001003::Instance) sampler->Play();
    SoundAudio->play();
}

void Manager2_m210001003::PlaySound(Shared<AudioClip> clip) {
    // A null clip leaves whatever is sounding now, and its trace, untouched.
    if (!clip) return;
    // Stops as SoundAudioStop does, but keeps the trace's camera where the sampler setting just put it.
    SoundAudio->stop();
    if (const Ref<AudioSampler_m210001003> sampler = AudioSampler_m210001003::Instance) sampler->Stop();
    SoundAudio->setClip(clip);
    SoundAudioPlay();
}

void Manager2_m210001003::SetSampler(float gain, float gap, Vec3 position) {
    const Ref<AudioSampler_m210001003> sampler = AudioSampler_m210001003::Instance;
    if (!sampler) return;
    sampler->SetCameraPosition(position);
    sampler->gain = gain;
    sampler->gap = gap;
}

void Manager2_m210001003::SetSampler(float gain, float gap) {
    const Ref<AudioSampler_m210001003> sampler = AudioSampler_m210001003::Instance;
    if (!sampler) return;
    // Takes the camera back from the place that the strong drum stroke gave it, so the next sound
    // is framed as usual.
    sampler->SetCameraDefaultPosition();
    sampler->gain = gain;
    sampler->gap = gap;
}

void Manager2_m210001003::PlayDrumStrong() {
    DrumAni->setTrigger("Hard");
    // The sound waits 0.27 seconds behind the animation. The method is named in a string, so
    // renaming it means changing the string too. The sampler is set only in that delayed call,
    // which keeps the old scale until the new sound starts.
    callLater("PlaySoundDrumStrong", 0.27f);
}

void Manager2_m210001003::PlayDrumSoft() {
    DrumAni->setTrigger("Soft");
    callLater("PlaySoundDrumSoft", 0.27f);
}

void Manager2_m210001003::PlaySoundDrumStrong() {
    SetSampler(DrumStrongGain, DrumStrongGap, DrumCameraPosition);
    PlaySound(DrumStrongSound);
}

void Manager2_m210001003::PlaySoundDrumSoft() {
    SetSampler(DefaultGain, DefaultGap);
    PlaySound(DrumSoftSound);
}

void Manager2_m210001003::PlayPianoKey(int index) {
    // Evens out or stresses single keys on the trace, not in the sound: key 9 is drawn with 1.6
    // times PianoGain, keys 0 and 8 with 0.6 times.
    float factor = 1;
    if (index == 0 || index == 8) factor = 0.6f;
    if (index == 1 || index == 4) factor = 0.8f;
    if (index == 9) factor = 1.6f;
    SetSampler(PianoGain * factor, PianoGap);
    if (PianoKeySounds.hasIndex(index)) PlaySound(PianoKeySounds[index]);
    // Triggers count from 1, so key 0 sets "1" and key 6 sets "7".
    PianoAni->setTrigger(toText(index + 1));
}

void Manager2_m210001003::PlayViolinKey(int index) {
    SetSampler(DefaultGain, DefaultGap);
    if (ViolinKeySounds.hasIndex(index)) PlaySound(ViolinKeySounds[index]);
    // Keys share an animation in groups: 0 to 3 use Play1, 4 to 7 Play2 and the rest Play3, so key
    // 9 gives Play3.
    ViolinAni->setTrigger(formatText("Play{0}", index < 4 ? 1 : index < 8 ? 2 : 3));
}

void Manager2_m210001003::ClickNextPage() {
    current_page = current_page + 1 < page_num ? current_page + 1 : 0;
    SetPage();
}

void Manager2_m210001003::ClickPrevPage() {
    current_page = current_page > 0 ? current_page - 1 : page_num - 1;
    SetPage();
}

void Manager2_m210001003::SetPage() {
    // If the ensemble is playing, this only silences it; ensemble_playing stays set until update()
    // sees the silence and calls StopEnsemble.
    SoundAudioStop();
    SetEnsembleClear();
    for (int i = 0; i < page_num; ++i) {
        for (const Nodes* pages : {&Page3Ds, &PageTopGuides, &PageBottomUIs}) (*pages)[i]->setActive(i == current_page);
        ComparerPopups[i]->hide();
    }
    // The popups are hidden, so the live wave may show again.
    is_popup_open = false;
    if (current_page == 0) {
        MarkerFree->LostPosition = LostDrumPosition;
        PrevButton->hide();
    } else if (current_page == page_num - 1) {
        MarkerFree->LostPosition = LostEnsemblePosition;
        NextButton->hide();
    } else {
        MarkerFree->LostPosition = LostDefaultPosition;
        PrevButton->show();
        NextButton->show();
    }
}

void Manager2_m210001003::ShowComparePopup() {
    // Refused during the ensemble. Opening a popup does not stop a sound; it only makes update()
    // hide the live wave, while closing one stops the sound as well.
    if (ensemble_playing) return;
    ComparerPopups[current_page]->show();
    is_popup_open = true;
}

void Manager2_m210001003::CloseComparePopup() {
    SoundAudioStop();
    setAllActive(ComparerPopups, false);
    is_popup_open = false;
}

void Manager2_m210001003::SetEnsembleMark(int n) {
    // The choice is locked while the ensemble plays, so the marks keep matching the recording that
    // is heard.
    if (ensemble_playing) return;
    SoundButton->play();
    if (ensemble_on & ensembleflags[n]) {
        ensemble_on &= ~ensembleflags[n];
        EnsembleOnMarks[n]->hide();
    } else {
        ensemble_on |= ensembleflags[n];
        EnsembleOnMarks[n]->show();
    }
}

void Manager2_m210001003::SetEnsembleClear() {
    ensemble_on = 0;
    setAllActive(EnsembleOnMarks, false);
    EnsemblePlayPress->hide();
}

void Manager2_m210001003::PlayEnsemble() {
    if (ensemble_on == 0) {
        // Nothing is chosen: nothing plays, so the compare button stays usable.
        EnsemblePlayPress->hide();
        return;
    }
    CompareButtonDim->show();
    // Ordered by the bits of ensemble_on, less one: drum 1, piano 2, violin 4. Drum and violin
    // give 5, so entry 4, EnsembleVDSound, is played. Reordering the table or changing the flags
    // breaks this match.
    const Shared<AudioClip> recordings[] = {EnsembleDSound,  EnsemblePSound,  EnsemblePDSound, EnsembleVSound,
                                            EnsembleVDSound, EnsemblePVSound, EnsembleAllSound};
    SetSampler(DefaultGain, DefaultGap);
    PlaySound(recordings[ensemble_on - 1]);
    if (ensemble_on & 1) EnsembleDrumAni->setTrigger("Loop_Concert");
    if (ensemble_on & 2) PianoEffect->show();
    if (ensemble_on & 4) EnsembleViolinAni->setTrigger("Loop");
    ensemble_playing = true;
}

// Leaves ensemble_on and the marks as they are, so the same choice can be played again at once.
void Manager2_m210001003::StopEnsemble() {
    SoundAudioStop();
    EnsemblePlayPress->hide();
    EnsembleDrumAni->setTrigger("Idle");
    EnsembleViolinAni->setTrigger("Idle");
    PianoEffect->hide();
    ensemble_playing = false;
    CompareButtonDim->hide();
}

void Manager2_m210001003::update() {
    DynamicWave->setActive(current_page < page_num && SoundAudio->isPlaying() && !is_popup_open);
    // The recording's end is noticed here by polling, which also catches a sound stopped by a page
    // change.
    if (ensemble_playing && !SoundAudio->isPlaying()) StopEnsemble();
}

}  // namespace vq::app::m210001003
