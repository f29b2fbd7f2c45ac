/*
 * Plays out the ways of helping someone in the water: swimming out, a recorded shout and the
 * rescuer's swim. Enabling the swimmer starts a timed move to wavingPoint; touching that point
 * starts the pull under, and disabling restores the scene for another try. The shout goes from
 * StartRecMic through StopRecMic to RecordPlay, whose End shows safetyNpc. Frax_Rescue runs from
 * its own start and ends by setting the record flag of Frax_UIEventManager.
 */
#include "lessons/c00/c000300108/swim.h"

#include "engine/media/microphone.h"
#include "lessons/c00/c000300108/rescue.h"

namespace vq::app::c000300108 {

// Swimming out.

void Frax_SaveBySwimming::onEnable() {
    startPosition = node().position();
    startRotation = node().rotation();
    setShown(threeChoice, false);
    narrate(13, {this, [this] { FadeInOutInWater(); }});
    tween::after(3.5f, {this, [this] { FadeInOutInWater(); }});
    run(swimming(0.8f));
}

Routine Frax_SaveBySwimming::swimming(float time) {
    co_await seconds(time);
    if (wavingPoint) tween::move(node(), wavingPoint->position(), 12).ease(Ease::Linear);
    tween::moveLocalY(node(), -0.002f, 1).loops(10, Loop::Yoyo);
    if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) manager->EffectSound(24);
}

void Frax_SaveBySwimming::onTriggerEnter(Ref<Collider> other) {
    // oneTime lets just the first touch of wavingPoint through until onDisable sets it again;
    // nodes are compared by address, so wavingPoint is tested for null before it is dereferenced.
    if (!other || !oneTime || !wavingPoint || &other->node() != &*wavingPoint) return;
    oneTime = false;
    narrate(14, {this, [this] { Func_WaterDown(); }});
}

void Frax_SaveBySwimming::Func_WaterDown() {
    logInfo("아이이동");
    narrate(5);
    effect(4);
    if (fallposition) {
        tween::move(node(), fallposition->position(), 5);
        tween::rotate(node(), fallposition->euler(), 5);
    }
    setShown(popup, true);
}

void Frax_SaveBySwimming::FadeInOutInWater() {
    if (fade) tween::fade(fade, 0, 0.5f);
}

void Frax_SaveBySwimming::onDisable() {
    oneTime = true;
    // Running tweens have to go before the pose is restored, or they would carry the node off
    // again.
    tween::kill(node());
    if (fade) tween::fade(fade, 1, 0.001f);
    setShown(popup, false);
    setShown(childPopup, false);
    node().setPosition(startPosition);
    node().setRotation(startRotation);
    setShown(threeChoice, true);
}

// Shouting for help.

void Frax_Record::colliderOff(const Ref<Node>& button) {
    if (!isVRScene() || !button) return;
    if (const Ref<Collider> collider = button->get<Collider>()) collider->setEnabled(false);
}

void Frax_Record::StartRecMic() {
    if (recordButton.hasIndex(0)) setShown(recordButton[0], false);
    if (recordButton.hasIndex(1)) setShown(recordButton[1], true);
    const Shared<AudioClip> clip = Microphone::start(5);
    if (audioSource) audioSource->setClip(clip);
    run(MicEnd());
    run(noiseStart());
    if (recordButton.hasIndex(0)) colliderOff(recordButton[0]);
}

Routine Frax_Record::noiseStart() {
    for (const Ref<Node>& wave : {noiseImage, noiseImage2}) {
        if (!wave) continue;
        if (const Ref<Animator> animator = wave->get<Animator>()) animator->setEnabled(true);
        wave->show();
        // The second wave starts 0.2 s after the first, so the two are staggered; without
        // noiseImage there is no wait.
        if (wave == noiseImage) co_await seconds(0.2f);
    }
    co_await nextFrame();
}

Routine Frax_Record::MicEnd() {
    co_await seconds(5);
    // StopRecMic clears isRecording, so a stop by hand within the 5 s keeps this from stopping the
    // same recording twice.
    if (isRecording) StopRecMic();
}

void Frax_Record::StopRecMic() {
    if (recordButton.hasIndex(0)) setShown(recordButton[0], true);
    if (recordButton.hasIndex(1)) setShown(recordButton[1], false);
    Microphone::end();
    setShown(playButton, true);
    isRecording = false;
    for (const Ref<Node>& wave : {noiseImage, noiseImage2}) {
        if (!wave) continue;
        if (const Ref<Animator> animator = wave->get<Animator>()) animator->setEnabled(false);
        // Switching the animator off can leave a wave at whatever scale it had reached, so it is
        // set back to 1.
        wave->setLocalScale(Vec3(1, 1, 1));
    }
    if (recordButton.hasIndex(1)) colliderOff(recordButton[1]);
}

void Frax_Record::RecordPlay() {
    colliderOff(playButton);
    if (audioSource && audioSource->clip()) audioSource->playOneShot(audioSource->clip());
    run(End());
}

Routine Frax_Record::End() {
    // Five seconds is also the length asked of the microphone, so a full recording can play out
    // before the node is hidden.
    co_await seconds(5);
    if (!isVRScene()) {
        if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) manager->Func_PlayTypeCheck(true);
    }
    setShown(safetyNpc, true);
    node().hide();
}

Routine Frax_Rescue::play() {
    co_await nextFrame();
    if (RescuePos) {
        tween::move(node(), RescuePos->position(), 8).ease(Ease::Linear);
        tween::lookAt(node(), RescuePos->position(), 2);
    }
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
        sound->SetSound(7, Type_AudioClip::Effect, {}, {}, false, true);
    // The move takes 8 s, so the sound stops half a second after arrival; without RescuePos the
    // wait is the same.
    co_await seconds(8.5f);
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn()) sound->StopSound(Type_AudioClip::Effect);
    const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn();
    if (!ui) co_return;
    if (ui->UI.hasIndex(7)) setShown(ui->UI[7], true);
    ui->record = true;
}

}  // namespace vq::app::c000300108
