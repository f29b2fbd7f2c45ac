/*
 * Plays effects, narration and looping music, and moves the character dialog on after a narration.
 * Narration_Sound sets status and starts WatchNarration, which waits on the audio source and then
 * calls the dialog controller of the selected place. SoundStop clears status, which ends that wait
 * without advancing the dialog.
 */
#include "lessons/e15/e152002122/temple_site.h"

namespace vq::app::e152002122 {

void AudioController::wake() {
    Instance = this;
    // Only the node named "Sound" gets the extra looping source, so other code must expect
    // walkAudioSource to be empty. Clip 35 needs a list of at least 36 entries; a shorter one
    // gives an empty clip.
    if (node().name() == "Sound") {
        walkAudioSource = node().add<AudioSource>();
        walkAudioSource->setClip(soundClips.size() > 35 ? soundClips[35] : Shared<AudioClip>());
        walkAudioSource->volume = 0.5f;
        walkAudioSource->loop = true;
    }
    controller = node().parent()->get<Controller>();
}

void AudioController::start() {
    musicPlayer = node().get<AudioSource>();
    PlaySound(backgroundMusic, musicPlayer);
}

void AudioController::onEnable() {
    isClickStop = false;
    if (walkAudioSource) walkAudioSource->stop();
}

void AudioController::PlayOneShot(int index) {
    // Covers a call that arrives before start has fetched the source.
    if (!musicPlayer) musicPlayer = node().get<AudioSource>();
    musicPlayer->playOneShot(soundClips[index]);
}

void AudioController::Narration_Sound(int index) {
    if (!musicPlayer) musicPlayer = node().get<AudioSource>();
    // Must be set before the watcher runs, since the watcher first waits for it.
    status = true;
    musicPlayer->playOneShot(soundClips[index]);
    run(WatchNarration());
}

void AudioController::PlaySound(Shared<AudioClip> clip, Ref<AudioSource> source) {
    source->stop();
    source->setClip(clip);
    source->loop = true;
    source->setTime(0);
    source->play();
}

void AudioController::SoundStop() {
    status = false;
    if (musicPlayer) musicPlayer->stop();
}

void AudioController::BackGround_Change() { logInfo(node().name()); }

Routine AudioController::WatchNarration() {
    while (!status) co_await nextFrame();
    // The dialog controller is picked before the wait, so a later change of selectName does not
    // redirect this narration. A place or set that is not found leaves it empty, and nothing is
    // advanced.
    const Ref<Node> place = controller->real3dObjects->find(controller->selectName);
    const Ref<Node> set =
        place ? place->find(controller->activeNpcName == "Npc" ? "360Object/Npc" : "realObject/Npc") : Ref<Node>();
    npcDialogController = set ? set->get<NpcDialogController>() : Ref<NpcDialogController>();
    logInfo("play");
    while (status && musicPlayer->isPlaying()) co_await nextFrame();
    logInfo("stop");
    // A status cleared by SoundStop means the narration was cut off, not finished, so the dialog
    // stays where it is; isClickStop holds it back too.
    if (status && npcDialogController && !npcDialogController->npcName.empty() && !isClickStop) {
        logInfo("내레이션 넘어가기");
        npcDialogController->Dialog_Controller(npcDialogController->npcName);
    }
}

}  // namespace vq::app::e152002122
