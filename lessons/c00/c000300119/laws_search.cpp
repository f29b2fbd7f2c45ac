/*
 * Runs the search itself: the counters, the clock, the click handlers and the two routines that
 * credit finds and end the minute. A click goes through found to KeyAndLock, which adds to
 * keyFoundCount and redraws the counter, while TimerCheck waits out the minute and then starts the
 * count afresh with the open objects. KeyAndLock routines can overlap when finds come quickly, and
 * they take turns through count and startCoroutine.
 */
#include "lessons/c00/c000300119/laws.h"

namespace vq::app::c000300119 {
namespace {

constexpr float keyLockVolume = 0.4f, alarmVolume = 0.8f;
// searchSeconds drives both the clock's pointer and TimerCheck, so the alarm and the open objects
// come together.
constexpr int searchSeconds = 60, flightSteps = 100;

}  // namespace

// The counters.

void KeyAndLockController::UpdateKey(int foundCount, int maxCount) {
    // The rows are switched before the checks, so even a refused call changes which row shows.
    if (goKeys) goKeys->show();
    if (goLocks) goLocks->hide();
    if (listImageKeys.size() < maxCount) return logWarning("UpdateKey: maxCount가 최대 개수를 초과합니다.");
    // A full count, such as 4 of 4, passes; only a larger one is refused, and the slots then keep
    // their last pictures.
    if (foundCount > maxCount) return logWarning("UpdateKey: foundCount는 maxCount 보다 클 수 없습니다.");
    fill(listImageKeys, foundCount, maxCount, imageEmptyKey, imageGoldKey);
}

void KeyAndLockController::UpdateLocks(int unlockCount, int maxCount) {
    if (goLocks) goLocks->show();
    if (goKeys) goKeys->hide();
    if (listImageLocks.size() < maxCount) return logWarning("UpdateLocks: maxCount가 최대 개수를 초과합니다.");
    if (unlockCount > maxCount) return logWarning("UpdateLocks: unlockCount는 maxCount 보다 클 수 없습니다.");
    fill(listImageLocks, unlockCount, maxCount, imageEmptyLock, imageGoldLock);
}

// With found 2 and max 3 on a list of four, slots 0 and 1 turn gold, slot 2 is empty and slot 3 is
// hidden.
void KeyAndLockController::fill(const List<Ref<Image>>& slots, int found, int max, const Shared<Texture>& empty,
                                const Shared<Texture>& gold) {
    for (int i = 0; i < slots.size(); ++i) {
        if (i >= max) {
            slots[i]->setSprite(empty);
            slots[i]->node().hide();
        } else {
            slots[i]->node().show();
            slots[i]->setSprite(i < found ? gold : empty);
        }
    }
}

// The clock.

void TimerController::onEnable() {
    run(TimerStart());
    StartSound(clockSound);
}

void TimerController::onDisable() {
    stopAllRoutines();
    // The routine may be stopped in mid-shake, tilted by 12 degrees; both rotations are cleared so
    // that the next search starts upright with the pointer at the top.
    node().setLocalRotation(Quat::identity);
    if (gameObjectTimerPointer) gameObjectTimerPointer->setLocalRotation(Quat::identity);
}

void TimerController::StartSound(Shared<AudioClip> clip) {
    const Ref<AudioSource> source = node().get<AudioSource>();
    if (!source || !clip) return;
    source->setClip(clip);
    source->play();
}

Routine TimerController::TimerStart() {
    int ticks = 0;
    while (ticks < searchSeconds) {
        co_await seconds(1);
        ++ticks;
        // 60 steps of -6 degrees make one full turn.
        if (gameObjectTimerPointer) gameObjectTimerPointer->rotate(Vec3(0, 0, -6), Space::Own);
    }
    if (const Ref<AudioSource> source = node().get<AudioSource>()) {
        source->volume = alarmVolume;
        StartSound(alarmSound);
    }
    // ticks now counts half seconds: ten swings from 60 to 69, alternating between 12 and -12
    // degrees, so the shaking lasts about five seconds.
    while (ticks < searchSeconds + 10) {
        node().setLocalRotation(Quat::euler(0, 0, ticks % 2 == 0 ? 12 : -12));
        co_await seconds(0.5f);
        ++ticks;
    }
    node().hide();
}

// The triggers of the keys and locks.

void MainController::MakeTrigger(Ref<Node> particle, Ref<Node> phyObject, EAUDIO_VOICE audio1, EAUDIO_VOICE audio2,
                                 int textCode) {
    if (!phyObject) return;
    const Ref<EventTrigger> trigger = phyObject->get<EventTrigger>();
    if (!trigger) return logWarning("No click trigger on {0}", phyObject->name());
    trigger->clicked.add({this, [this, particle, phyObject, audio1, audio2, textCode](Shared<PointerEvent>) {
                              if (particle) particle->show();
                              phyObject->hide();
                              found(particle, phyObject, audio1, audio2, textCode);
                          }});
}

void MainController::MakeTrigger2(Ref<Node> particle, Ref<Node> phyObject, EAUDIO_VOICE audio1, EAUDIO_VOICE audio2,
                                  int textCode) {
    if (!phyObject) return;
    const Ref<EventTrigger> trigger = phyObject->get<EventTrigger>();
    if (!trigger) return logWarning("No click trigger on {0}", phyObject->name());
    trigger->clicked.add({this, [this, particle, phyObject, audio1, audio2, textCode](Shared<PointerEvent>) {
                              if (particle) particle->show();
                              // The object stays visible, so its collider must go, or further
                              // clicks would count the same find again.
                              if (const Ref<Collider> collider = phyObject->get<Collider>()) {
                                  collider->setEnabled(false);
                              }
                              found(particle, phyObject, audio1, audio2, textCode);
                          }});
}

void MainController::found(Ref<Node>, Ref<Node> phyObject, EAUDIO_VOICE audio1, EAUDIO_VOICE audio2, int textCode) {
    audioTextController->PlayVoice(audio1);
    // Queued behind audio1, so it must come after PlayVoice.
    audioTextController->PlayVoiceNext(audio2);
    run(KeyAndLock(bVR));
    audioTextController->TextOn(textCode);
    // The motorcycle's timeline may be playing, since TimerCheck starts it with the open keys.
    // Evaluating at time 0 puts the scene back to its first pose, which stopping alone need not
    // do.
    if (phyObject == keyOfMotorCycle || phyObject == unobservedKeyOfMotorCycle) {
        timeLineTraffic1_1->setTime(0);
        timeLineTraffic1_1->stop();
        timeLineTraffic1_1->evaluate();
    }
}

// A find: in the viewer it counts at once; in the 3D view a key or lock first flies down the screen.
Routine MainController::KeyAndLock(bool VR) {
    float point = 0;
    // On a screen 720 high this is -288, so each of the 100 steps moves the picture 2.88 down.
    if (!VR) point = float(-(2 * Screen::height()) / 5);
    PlayButtonSound();
    if (audioSource && audioClipKeyLock1) audioSource->playOneShot(audioClipKeyLock1, keyLockVolume);
    if (VR) {
        ++keyFoundCount;
        const Ref<KeyAndLockController> shown = b3or4 ? keyAndLockControllerVR2 : keyAndLockControllerVR;
        bKeyOrLock ? shown->UpdateKey(keyFoundCount, b3or4 ? 3 : 4) : shown->UpdateLocks(keyFoundCount, b3or4 ? 3 : 4);
        co_await nextFrame();
        co_return;
    }
    // Another find is still flying: ask it to finish and wait until it has reset count. Both
    // flights share one picture and one step count, so they cannot run together.
    while (count != 0) {
        startCoroutine = true;
        co_await nextFrame();
    }
    const Ref<Node> flying = bKeyOrLock ? panelMiddleKey : panelMiddleLock;
    flying->show();
    while (count < flightSteps && !startCoroutine) {
        ++count;
        flying->setLocalPosition(flying->localPosition() + Vec3(0, point / flightSteps, 0));
        co_await seconds(0.001f);
    }
    // Reached after a full flight and after one cut short, so a hurried find still counts.
    ++keyFoundCount;
    const Ref<KeyAndLockController> shown = b3or4 ? keyAndLockController2 : keyAndLockController;
    bKeyOrLock ? shown->UpdateKey(keyFoundCount, b3or4 ? 3 : 4) : shown->UpdateLocks(keyFoundCount, b3or4 ? 3 : 4);
    // The next flight starts from wherever the picture stands, so it goes back to the middle.
    flying->setLocalPosition({0, 0, 0});
    flying->hide();
    startCoroutine = false;
    // Releases a find waiting in the loop above; the picture and counter are finished with by now.
    count = 0;
}

// The minute of a search: the hidden spots can be found; then the keys or locks show openly, and only those count.
Routine MainController::TimerCheck() {
    Timer->show();
    hiddenSpots(gameState, true);
    for (int second = 0; second < searchSeconds; ++second) co_await seconds(1);
    // Read after the wait and kept, so that the count, the open objects and the hidden spots below
    // all refer to the same search.
    const EGameState state = gameState;
    int start = 0;
    switch (state) {
        case eGAME_TRAFFIC_2:
        // The first search of the pair already filled two slots. With one hidden find the count
        // stands at 3 here and falls back to 2.
        case eGAME_TRAFFIC_4: start = 2; break;
        case eGAME_TRAFFIC_1:
        case eGAME_TRAFFIC_3:
        case eACTIVITY_CHILD_LAW_1:
        case eACTIVITY_CHILD_LAW_2: break;
        default: co_return;
    }
    keyFoundCount = start;
    counter(start, state == eGAME_TRAFFIC_1 || state == eGAME_TRAFFIC_2 || state == eACTIVITY_CHILD_LAW_1);
    for (const Find& find : finds()) {
        // All of the search's objects open, including those whose hidden spot was already found,
        // because the count has just been set back and needs them again.
        if (find.state == state && find.open) find.open->show();
    }
    if (state == eGAME_TRAFFIC_1) timeLineTraffic1_1->play();
    // From here only the open objects can be found, so no thing counts twice.
    hiddenSpots(state, false);
}

}  // namespace vq::app::c000300119
