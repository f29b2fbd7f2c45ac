/*
 * Runs the balloon game's shared flags, burst count, clock, drag control and balloons, from
 * spawning to bursting. The spawner clones a balloon and marks it moving or still; each physics
 * step then drives the moving ones, and damage lowers their health until they burst and raise the
 * shared count. A touch by the balloon's collider raises the game-over flag, which stops the
 * balloons from starting further moves. The flags and the life bar publish themselves when they
 * wake, so code here that reads them first tests for null.
 */
#include "lessons/e14/e142001041/light_mirror.h"

namespace vq::app::e142001041 {
namespace {

Ref<GameOverCheck> gameOverCheck_;
Ref<LifeBarController> lifeBar_;

// Without a flags object the game counts as neither paused nor over.
bool pausedOrOver() {
    const Ref<GameOverCheck> flags = GameOverCheck::Instance();
    return flags && (flags->isGamePause || flags->isGameOver);
}

constexpr StringView obstacleName = "AVOID_LASER";

}  // namespace

// The shared flags, the count, the clock and the drag.

Ref<GameOverCheck> GameOverCheck::Instance() { return gameOverCheck_; }
void GameOverCheck::wake() { gameOverCheck_ = this; }
void GameOverCheck::onTriggerEnter(Ref<Collider> other) { touched(other->node()); }
void GameOverCheck::onCollisionEnter(const Collision& collision) { touched(*collision.node); }

void GameOverCheck::touched(const Node& other) {
    if (other.name() == ballonColliderName) isGameOver = true;
}

Ref<LifeBarController> LifeBarController::Instance() { return lifeBar_; }
void LifeBarController::wake() { lifeBar_ = this; }

// A negative count is ignored. A count beyond the sprite list is still stored, but the picture
// stays as it was: with ten sprites, 10 is kept while the last digit drawn remains.
void LifeBarController::setBalloonCount(int value) {
    if (value < 0) return;
    _balloonCount = value;
    if (imageBalloonCount && value < listNumberSprite.size()) imageBalloonCount->setSprite(listNumberSprite[value]);
}

void TimeCount::update() {
    if (!isRun) return;
    timer += Time::delta();
    DisplayTime();
}

// Fractions are cut off, not rounded: 125.7 seconds give 2 minutes and 5 seconds, shown as 02:05.
// Minutes do not roll over into hours.
void TimeCount::DisplayTime() {
    const int minutes = int(std::floor(timer / 60));
    const int secondsPart = int(std::fmod(timer, 60.f));
    textTimer->setText(formatText("{0}:{1}", formatText("{0:00}", minutes), formatText("{0:00}", secondsPart)));
}

// Leaves `isRun` alone, so a clock that is running goes on counting from zero.
void TimeCount::ResetTimer() {
    timer = 0;
    DisplayTime();
    textTimer->node().parent()->show();
}

void TimeCount::StartTimer() {
    ResetTimer();
    isRun = true;
}

void TimeCount::HideTimer() {
    isRun = false;
    textTimer->node().parent()->hide();
}

// A drag begins only with a press off the UI, and that frame merely records the pointer. Later
// frames apply the movement since the last one, because the reference follows the pointer; with a
// sensitivity of 0.01, a move of 30 pixels shifts the target by 0.3, within its limits.
void TouchController::update() {
    const Vec2 pointer = Input::mousePosition();
    if (Input::mouseDown() && !(EventSystem::current() && EventSystem::current()->isPointerOverUi())) {
        isMoving = true;
        mouseReference = Vec3(pointer.x, pointer.y, 0);
        return;
    }
    if (Input::mouseUp()) {
        isMoving = false;
        return;
    }
    if (!isMoving || !Input::mouseHeld() || !isEnabled || !goRotationTarget) return;
    mouseOffset = Vec3(pointer.x, pointer.y, 0) - mouseReference;
    const float z = goRotationTarget->localPosition().z + mouseOffset.x * sensitivity;
    goRotationTarget->setLocalPosition(Vec3(0, 0, std::clamp(z, minLocalPositionZ, maxLocalPositionZ)));
    mouseReference = Vec3(pointer.x, pointer.y, 0);
}

// The balloons.

void BalloonHealth::wake() {
    defaultMeshColor = Color::hsv(Random::value(), 1, Random::range(0.5f, 1.f));
    meshRenderer = node().get<MeshRenderer>();
    paint(defaultMeshColor);
}

void BalloonHealth::paint(Color color) {
    if (meshRenderer) meshRenderer->setColor(color);
}

void BalloonHealth::trigger(const String& name) {
    if (animator) animator->setTrigger(name);
}

void BalloonHealth::showHealth() {
    if (healthBar) healthBar->setFillAmount(maxHealth > 0 ? currentHealth / maxHealth : 0);
}

void BalloonHealth::start() {
    if (!animator) {
        // The animator may sit on this node or on any ancestor; the nearest one is taken.
        for (Ref<Node> at(node()); at && !animator; at = at->parent()) animator = at->get<Animator>();
    }
    // Kept before an obstacle renames the node, as `onTriggerExit` restores the name from here.
    ownName_ = node().name();
    // Zero health counts as not set and becomes full health.
    if (currentHealth == 0) currentHealth = maxHealth;
    isBurst = false;
    showHealth();
    if (isMoving && !isTutorial && createEffect) {
        createEffect->clone(node().position(), Quat())->destroyAfter(0.5f);
    }
    run(idleSoon());
    directionChangeTime = Time::now();
    if (audioSource) audioDefaultVolume = audioSource->volume;
}

void BalloonHealth::physicsStep() {
    if (isTriggerEnter && !isBlink) run(blink());
    if (isMoving && !isBurst && !pausedOrOver() && node().activeInHierarchy()) run(move());
}

// Headings of the five directions, and their steps across and towards the line.
Routine BalloonHealth::move() {
    if (isNewStart) {
        trigger("Idle");
        co_await seconds(Random::range(0.f, 1.f));
        trigger("Walk");
        isNewStart = false;
    } else {
        trigger("Walk");
    }
    Node& balloon = root();
    const float z = balloon.localPosition().z;
    // Beyond 2.4 on either side the direction is fixed instead of drawn, and the clock restarts,
    // so the next random turn waits at least a second after the balloon is back within.
    if (z > 2.4f) {
        randomDirection = EDIRECTION::eDIRECTION_LEFT_BELOW;
        directionChangeTime = Time::now();
    } else if (z < -2.4f) {
        randomDirection = EDIRECTION::eDIRECTION_RIGHT_BELOW;
        directionChangeTime = Time::now();
    } else if (Time::now() - directionChangeTime > Random::range(1.f, 7.f)) {
        // A turn goes at most one direction to either side, and may keep the present one. The
        // upper bound of the draw is exclusive: from 3 it draws 2, 3 or 4, from 1 only 1 or 2.
        const int current = int(randomDirection);
        const int low = std::max(1, current - 1), high = std::min(5, current + 1);
        randomDirection = EDIRECTION(Random::range(low, high + 1));
        directionChangeTime = Time::now();
    }
    const float s = moveSpeed * (Time::inPhysicsStep() ? Time::physicsStep() : Time::delta());
    // The direction must lie within 1 to 5, or the tables are read out of bounds. Every direction
    // advances x by the full step: with a step of 0.02, direction 2 adds 0.02 to x and -0.01 to z,
    // facing 112.5 degrees.
    const int row = int(randomDirection) - 1;
    const float across[] = {-1, -0.5f, 0, 0.5f, 1};
    const float headings[] = {135, 112.5f, 90, 67.5f, 45};
    balloon.setLocalPosition(balloon.localPosition() + Vec3(s, 0, across[row] * s));
    balloon.setLocalEuler(Vec3(0, headings[row], 0));
    // Shown once per balloon, and attached to it so that it travels along.
    if (balloon.localPosition().x > -1.5f && !isCloseEffectCreate && !isTutorial && closeEffect) {
        closeEffect->clone(node().position(), Quat(), Ref<Node>(balloon));
        isCloseEffectCreate = true;
    }
}

// Inside an obstacle it takes another name, so that neither the beam nor the limit line knows it.
void BalloonHealth::onTriggerEnter(Ref<Collider> other) {
    const String& name = other->node().name();
    if (name == ownName_ || name == obstacleName || name == "PlaneGameOverCheck") return;
    node().setName(obstacleName);
    isTriggerEnter = true;
    isBlink = false;
}

void BalloonHealth::onTriggerExit(Ref<Collider>) {
    node().setName(ownName_);
    isTriggerEnter = false;
}

Routine BalloonHealth::idleSoon() {
    co_await seconds(0.1f);
    trigger("Idle");
}

Routine BalloonHealth::blink() {
    isBlink = true;
    co_await seconds(0.025f);
    paint(blinkMeshColor);
    co_await seconds(0.025f);
    paint(defaultMeshColor);
    isBlink = false;
}

void BalloonHealth::TakeDamage(float damage) {
    currentHealth -= damage;
    showHealth();
    if (isBurst) return;
    if (currentHealth > 0) {
        run(hitFlash());
        return;
    }
    currentHealth = 0;
    // An invincible balloon stays at zero health without bursting or being counted.
    if (invincibility) return;
    // Set before anything else happens, so that further hits return early and the balloon is
    // counted once.
    isBurst = true;
    run(burst());
    // Only the mesh is hidden; the node stays for the sound and the delayed burst animation, until
    // `RemoveSpawnedBalloon` destroys it.
    if (meshRenderer) meshRenderer->setEnabled(false);
    if (audioSource && audioClipBurst) {
        const Ref<GameOverCheck> flags = GameOverCheck::Instance();
        audioSource->setClip(audioClipBurst);
        // Worked out from the volume saved at the start, so repeated plays do not shrink it
        // further: 0.8 becomes 0.08.
        audioSource->volume = flags && flags->isGameVolumeDown ? audioDefaultVolume / 10 : audioDefaultVolume;
        audioSource->play();
    }
    if (const Ref<LifeBarController> bar = LifeBarController::Instance()) bar->setBalloonCount(bar->balloonCount() + 1);
}

Routine BalloonHealth::hitFlash() {
    paint(Color(defaultMeshColor.r - hitedMeshColorMod.r, defaultMeshColor.g - hitedMeshColorMod.g,
                defaultMeshColor.b - hitedMeshColorMod.b, defaultMeshColor.a - hitedMeshColorMod.a));
    co_await seconds(0.3f);
    trigger("Idle");
    co_await seconds(0.3f);
    paint(defaultMeshColor);
    // The balloon may have burst during the 0.6 seconds of waiting, and must then not go back to
    // walking.
    if (!isBurst) trigger(isMoving ? "Walk" : "Idle");
}

Routine BalloonHealth::burst() {
    if (burstEffect) burstEffect->clone(node().position(), Quat())->destroyAfter(0.5f);
    co_await seconds(0.5f);
    trigger("Burst");
}

void BalloonSpawnController::create(const Node& at, bool moving, bool withSound) {
    const Quat turn = parentTransform->rotation() * Quat::euler(Vec3(0, 90, 0));
    const Ref<Node> balloon = balloonPrefab->clone(at.position(), turn, parentTransform);
    balloon->setLocalScale(balloonPrefab->localScale());
    balloon->setActive(true);
    // The health component may sit on a child of the prefab.
    if (const Ref<BalloonHealth> health = balloon->getInChildren<BalloonHealth>()) health->isMoving = moving;
    listBalloonSpawned.add(balloon);
    if (withSound && audioSource && audioClipSpawn) {
        audioSource->setClip(audioClipSpawn);
        audioSource->play();
    }
}

void BalloonSpawnController::SpawnBalloon(int count, bool isEasy) {
    // Stops the earlier run first, so that two patterns never share the remaining count. Balloons
    // already out stay.
    spawning_.stop();
    balloonSpawnRemain = count;
    spawning_ = run(isEasy ? easyPattern() : normalPattern());
}

void BalloonSpawnController::SpawnBalloonTutorial() { create(*tutorialSpawnPosition, false, false); }

void BalloonSpawnController::RemoveSpawnedBalloon() {
    balloonSpawnRemain = 0;
    spawning_.stop();
    for (const Ref<Node>& balloon : listBalloonSpawned) {
        if (balloon) balloon->destroyNow();
    }
    listBalloonSpawned.clear();
}

// The last point is never drawn, nor the one just used; with fewer than three points a point may come again.
Routine BalloonSpawnController::normalPattern() {
    int lastSpawnedIndex = -1;
    while (balloonSpawnRemain >= 1) {
        if (const Ref<GameOverCheck> flags = GameOverCheck::Instance(); flags && flags->isGamePause) {
            co_await seconds(1);
            continue;
        }
        // With five points the draw gives 0 to 3; with one it gives 0, and the redraw is skipped
        // because it could never end. The list must hold at least one point.
        const int drawable = std::max(int(listSpawnPosition.size()) - 1, 1);
        int index = Random::range(0, drawable);
        while (drawable >= 2 && index == lastSpawnedIndex) index = Random::range(0, drawable);
        lastSpawnedIndex = index;
        create(*listSpawnPosition[index], true, true);
        co_await seconds(2.5f);
        // Counted down after the wait, so three balloons take 7.5 seconds when no pause
        // intervenes.
        --balloonSpawnRemain;
    }
}

Routine BalloonSpawnController::easyPattern() {
    List<Ref<Node>> listRemainSpawnPosition = listEasySpawnPosition;
    // Each point serves once, so the run ends when the points are used up, even with balloons
    // remaining: a count of 10 with four points gives four balloons.
    while (balloonSpawnRemain >= 1 && !listRemainSpawnPosition.empty()) {
        if (const Ref<GameOverCheck> flags = GameOverCheck::Instance(); flags && flags->isGamePause) {
            co_await seconds(1);
            continue;
        }
        // The last point in the list is drawn only once it is the sole one left, so it always
        // comes last.
        const int spawnIndex = Random::range(0, std::max(int(listRemainSpawnPosition.size()) - 1, 1));
        create(*listRemainSpawnPosition[spawnIndex], false, true);
        co_await seconds(2.5f);
        --balloonSpawnRemain;
        listRemainSpawnPosition.removeAt(spawnIndex);
    }
}

}  // namespace vq::app::e142001041
