/*
 * Drives the park through one slot, `current`: going home, idling and riding each start a routine
 * there, which ends the one before it. A ride's routine awaits `boardRide`, then steps through
 * words, animation and sound by fixed waits, without asking the animator whether it has finished.
 * Effect sounds start through `run`, outside the slot, so ending a ride's routine doesn't silence
 * them; each ride and `Gotohouse` therefore call `stopRideSound`.
 */
#include "lessons/e15/e152001009/ride_tour.h"

namespace vq::app::e152001009 {

namespace {
constexpr float quick = 0.2f;  // seconds of a panel's fade

PlayerController& player() { return *PlayerController::Instance(); }
}  // namespace

// ---- panels and sounds

void ActiveManager::showPanel(Ref<CanvasGroup> panel, Ref<Text> text, const String& words) {
    tween::fade(panel, 1, quick);
    panel->interactable = true;
    panel->blocksRaycasts = true;
    text->setText(words);
}

// Input is cut at once while the alpha still takes 0.2 seconds to reach 0, so a fading panel no
// longer blocks rays.
void ActiveManager::hidePanel(Ref<CanvasGroup> panel) {
    tween::fade(panel, 0, quick);
    panel->interactable = false;
    panel->blocksRaycasts = false;
}

// Finishes only when the voice stops, so the awaiting opening keeps its words up for exactly as
// long as the clip plays.
Routine ActiveManager::_narPlay(Shared<AudioClip> clip) {
    Narsource->setClip(clip);
    Narsource->play();
    co_await nextFrame();
    co_await until([voice = Narsource] { return !voice->isPlaying(); });
    CanvasHide();
    subCanvasHide();
}

// The clip starts a frame after the call, so a caller that sets `loop` right after `run` does so
// before it plays.
Routine ActiveManager::_EftsoundsPlay(Shared<AudioClip> clip) {
    co_await nextFrame();
    EftSource->setClip(clip);
    EftSource->play();
    co_await nextFrame();
}

Routine ActiveManager::_EftsoundsPlay(Shared<AudioClip> clip, float time) {
    co_await _EftsoundsPlay(clip);
    co_await seconds(time);
    EftSource->stop();
}

Routine ActiveManager::coBGMPlay(Shared<AudioClip> clip) {
    BGMSource->setClip(clip);
    BGMSource->play();
    co_await nextFrame();
}

void ActiveManager::stopRideSound() {
    EftSource->loop = false;
    EftSource->stop();
}

// ---- the park

void ActiveManager::GoToStart() { current.start(*this, StartPlay()); }

Routine ActiveManager::StartPlay() {
    Point->show();
    ReplayButton->hide();
    calderCam->clear = CameraClear::Sky;
    subCanvasHide();
    Narsource->stop();
    if (!Onetime) {
        // Set before the first wait, so an opening cut short by a ride isn't played again on the
        // way home.
        Onetime = true;
        co_await seconds(1);
        CanvasShow(
            "놀이공원에 있는 여러 가지 놀이기구를 체험해 \v보면서  \n 놀이기구의 빠르기가 어떻게 다른지 \v알아봅시다.");
        co_await _narPlay(Narration[0]);
        logInfo("{0}", Onetime);
        run(coBGMPlay(BGMSounds));
        Point->show();
    }
    // The idle loops take the slot, which ends this routine here.
    AniPlay();
    CanvasHide();
}

void ActiveManager::AniPlay() { current.start(*this, _AniPlay()); }

// A ride chosen within the first second takes the slot, and these loops don't start over its
// animation.
Routine ActiveManager::_AniPlay() {
    co_await seconds(1);
    viking->play("VikingLoop");
    Rollercoster->play("RollerCosterLoop");
    Gyrodrop->play("GyroDropLoop");
    MerryGoround->play("horseLoop");
}

// Parenting the camera node to the seat lets the ride's animation carry the pupil. The local
// position is set after that, since it counts from the new parent. The ride starts without waiting
// for `arrived`, which only logs.
void ActiveManager::goToRide(void (ActiveManager::*arrived)(), Ref<Node> seat, bool onSeat, Routine ride) {
    player().CharacterTeleport({this, arrived}, seat);
    playerCam->setParent(seat);
    if (onSeat) playerCam->setLocalPosition(seat->localPosition());
    current.start(*this, std::move(ride));
}

void ActiveManager::Gotoviking() { goToRide(&ActiveManager::vikingcallback, VikingPoint, false, playViking()); }
void ActiveManager::GotoGyroDrop() { goToRide(&ActiveManager::Gyrodropcallback, GyroDropPoint, true, playGyroDrop()); }
void ActiveManager::GotoMerryGoround() {
    goToRide(&ActiveManager::MerryGoroundcallback, MerryGoroundPoint, true, playMerrygoround());
}
void ActiveManager::GotoRollerCoster() {
    goToRide(&ActiveManager::RollerCostercallback, RollerCosterPoint, true, playrollerCoster());
}

void ActiveManager::Gotohouse() {
    if (const Ref<VR_BtnsCanvasRotate> follow = vrbtncanvas->get<VR_BtnsCanvasRotate>()) follow->setEnabled(true);
    // A looping ride sound would go on at home.
    stopRideSound();
    player().CharacterTeleport({this, &ActiveManager::HomeCallback}, HomePoint);
    playerCam->setParent(HomePoint);
    current.start(*this, StartPlay());
}

// The numbers must match those the rides pass to `boardRide`. Going through the `Goto` methods
// seats the pupil again and restarts the slot, so a replay also works in mid-ride; 0, before any
// ride, does nothing.
void ActiveManager::PlayAgain() {
    switch (PlaynumIndex) {
        case 1: GotoGyroDrop(); break;
        case 2: Gotoviking(); break;
        case 3: GotoMerryGoround(); break;
        case 4: GotoRollerCoster(); break;
        default: break;
    }
}

// ---- the rides

Routine ActiveManager::boardRide(float yaw, int ride, Ref<Animator> animator) {
    // Switched off before the controls get their fixed angle for this seat; `Gotohouse` switches
    // it on again.
    if (const Ref<VR_BtnsCanvasRotate> follow = vrbtncanvas->get<VR_BtnsCanvasRotate>()) follow->setEnabled(false);
    tween::rotateLocal(vrbtncanvas, {75, yaw, 0}, 0);
    ReplayButton->show();
    PlaynumIndex = ride;
    Point->hide();
    CanvasHide();
    // Clears the pose left by the idle loop or an earlier run, so the ride starts from its
    // beginning.
    animator->rebind();
    co_await seconds(2);
}

Routine ActiveManager::playGyroDrop() {
    // A replay in the middle of a looping ride takes its sound over.
    stopRideSound();
    co_await boardRide(308, 1, Gyrodrop);
    CanvasShow("드롭타워가 올라갈 때와 내려올 때의 빠르기에 \v대해 확인해봅시다.");
    run(_EftsoundsPlay(EffectSounds[0]));
    co_await seconds(2);
    CanvasHide();
    Gyrodrop->play("GyroDrop");
    // Boarding, words and run add up to 2 + 2 + 34 = 38 seconds.
    co_await seconds(34);
    EftSource->stop();
}

Routine ActiveManager::playViking() {
    stopRideSound();
    co_await boardRide(50, 2, viking);
    CanvasShow("바이킹이 올라갈 때와 내려갈 때 빠르기가 어떻게 달라지는지 확인해봅시다.");
    co_await seconds(2);
    CanvasHide();
    viking->play("Viking");
    run(_EftsoundsPlay(EffectSounds[1]));
    EftSource->loop = true;
    co_await seconds(24);
    // Clearing only `loop` lets the current pass of the sound play out instead of cutting it off.
    EftSource->loop = false;
}

Routine ActiveManager::playMerrygoround() {
    stopRideSound();
    co_await boardRide(216, 3, MerryGoround);
    CanvasShow("회전목마의 빠르기가 변하는지 일정한지 확인해봅시다.");
    co_await seconds(3);
    CanvasHide();
    MerryGoround->play("horse");
    run(_EftsoundsPlay(EffectSounds[2]));
    EftSource->loop = true;
    co_await seconds(12);
    stopRideSound();
}

Routine ActiveManager::playrollerCoster() {
    stopRideSound();
    co_await boardRide(180, 4, Rollercoster);
    CanvasShow("롤러코스터의 빠르기가 어떻게 변하는지 확인해봅시다.");
    co_await seconds(2);
    CanvasHide();
    Rollercoster->play("RollerCoster");
    run(_EftsoundsPlay(EffectSounds[3]));
    EftSource->loop = true;
    co_await seconds(13.5f);
    // The first sound gives way to the second 2 + 2 + 13.5 = 17.5 seconds into the ride, which
    // ends at 49.
    stopRideSound();
    run(_EftsoundsPlay(EffectSounds[4]));
    EftSource->loop = true;
    co_await seconds(31.5f);
    EftSource->stop();
}

}  // namespace vq::app::e152001009
