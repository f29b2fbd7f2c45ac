/*
 * Runs a tour of the sun, earth and moon: a narration, then points that carry the viewer between
 * four viewpoints, and buttons that change or pause the motion. PlanetClick starts a routine that
 * waits half a second behind the blink, then places the rig and offers the other points.
 * curPlayerPos is the shared state: the button canvas takes its place from it, the speed code its
 * step sizes. The speeds are scaled down on reaching the earth and up on leaving it, so those two
 * calls belong in pairs.
 */
#include "lessons/e16/e161001018/sky_tour.h"

#include "common/vr/player_controller.h"

namespace vq::app::e161001018 {

namespace {
constexpr int startingPoint = int(CameraMoveController::PlayerPos::StartingPoint);
}

// ---- the opening and the points

void SceneManager::onEnable() {
    // Clears what an earlier run left, so the narration starts with the buttons and points off.
    onDisable();
    run("NarraNInfoPlayCoroutine", NarraNInfoPlayCoroutine());
}

void SceneManager::onDisable() {
    stopRoutine("NarraNInfoPlayCoroutine");
    btnCanvas->hide();
    PlanetTurnOnOff(false);
    audioSource->stop();
    contentUIPanel->TextHidePanel();
}

Routine SceneManager::NarraNInfoPlayCoroutine() {
    co_await seconds(1);
    contentUIPanel->TextShowPanel(narration[0]);
    audioSource->playClip(narraClips[0]);
    while (audioSource->isPlaying()) co_await nextFrame();
    contentUIPanel->TextHidePanel();
    co_await seconds(1);
    audioSource->playClip(eftSoundClips[1]);
    btnCanvas->show();
    PlanetTurnOnOff(true);
    // Comes after the call for all points, which would otherwise switch this one on again: the
    // viewer already stands there.
    PlanetTurnOne(false, startingPoint);
}

void SceneManager::PlanetTurnOnOff(bool trueNFalse) {
    for (int i = 0; i < pointColliders.size(); ++i) PlanetTurnOne(trueNFalse, i);
}

void SceneManager::PlanetTurnOne(bool trueNFalse, int planetIndex) {
    // The range is checked against pointColliders alone, so planetIndicators has to be at least as
    // long.
    if (planetIndex < 0 || planetIndex >= pointColliders.size()) return;
    pointColliders[planetIndex]->setEnabled(trueNFalse);
    planetIndicators[planetIndex]->setActive(trueNFalse);
}

// ---- the viewpoints

void CameraMoveController::PlanetClick(int PlayerPosNum) {
    // Keeps the canvas where it is until the routine has waited and curPlayerPos is the new
    // viewpoint.
    isCanvasReadyToMove = false;
    blinkEft->FadeIn();
    // Has to run before curPlayerPos is overwritten: the old viewpoint decides whether the earth's
    // slower scale is lifted.
    if (curPlayerPos == PlayerPos::Earth) {
        onThePlanet_.stop();
        speedController->SlowDownOnTheEarth(false);
    }
    isMovedToPlanet = false;
    // Out-of-range numbers go to the nearest viewpoint: -1 becomes 0, the sun, and 7 becomes 3,
    // the starting point.
    curPlayerPos = PlayerPos(std::clamp(PlayerPosNum, 0, startingPoint));
    onThePlanet_.stop();
    onThePlanet_ = run(OnthePlanetCoroutine());
}

Routine CameraMoveController::OnthePlanetCoroutine() {
    if (!isMovedToPlanet) {
        isMovedToPlanet = true;
        co_await seconds(0.5f);
        isCanvasReadyToMove = true;
        if (curPlayerPos == PlayerPos::Earth) speedController->SlowDownOnTheEarth(true);
        sceneManager->PlanetTurnOnOff(true);
        sceneManager->PlanetTurnOne(false, int(curPlayerPos));
        faceTarget();
    }
    // on the earth and the moon the rig rides along with the body
    do {
        // Runs once for the sun and the starting point, after which the routine ends. Each entry
        // of planet needs a first child to stand on.
        player->setPosition(planet[int(curPlayerPos)]->child(0)->position());
        co_await nextFrame();
    } while (curPlayerPos == PlayerPos::Earth || curPlayerPos == PlayerPos::Moon);
}

void CameraMoveController::faceTarget() {
    const Ref<Node> target = planet[curPlayerPos == PlayerPos::Sun ? 1 : 0];
    Vec3 direction = target->position() - planet[int(curPlayerPos)]->position();
    // Dropping the height keeps the rig level. If nothing is left, there is no direction to face
    // and the rig keeps its rotation.
    direction.y = 0;
    if (direction.lengthSquared() > 0) player->setRotation(Quat::lookRotation(direction.normalized()));
    const float headYaw = Camera::main() ? Camera::main()->node().localEuler().y : 0;
    // Cancels the turn the head already has, so the view ends up along the rig's heading: a head
    // at 30 degrees gets -30 here.
    player->child(0)->setLocalEuler({0, -headYaw, 0});
    // The neck is the player controller's to turn: it sets it anew every frame from its heading, so the heading takes
    // the neck's new turn, or the view would keep its old one.
    if (const Ref<PlayerController> neck = player->get<PlayerController>()) {
        neck->y = 0;
        neck->x = neck->dragsScene ? headYaw : player->child(0)->euler().y;
    }
}

void CameraMoveController::onDisable() {
    onThePlanet_.stop();
    isCanvasReadyToMove = false;
    curPlayerPos = PlayerPos::StartingPoint;
}

// ---- the button canvas

void BtnCanvasSetting::wake() {
    posOG = node().position();
    rotOG = node().euler();
    scaleOG = node().localScale();
    // Without a player this stays 0, and follow() then leaves the scale alone.
    if (player) distanceOG = distance(player->position(), posOG);
}

void BtnCanvasSetting::onDisable() {
    stopAllRoutines();
    node().setPosition(posOG);
    node().setEuler(rotOG);
    node().setLocalScale(scaleOG);
}

Routine BtnCanvasSetting::follow() {
    using Pos = CameraMoveController::PlayerPos;
    while (true) {
        if (cameraMoveController->isCanvasReadyToMove) {
            const Pos at = cameraMoveController->curPlayerPos;
            if (at == Pos::StartingPoint) {
                node().setPosition(posOG);
                node().setEuler(rotOG);
                node().setLocalScale(scaleOG);
            } else {
                const Vec3 rig = player->position();
                node().lookAt({rig.x, 0, rig.z});
                if (at == Pos::Earth)
                    node().setPosition(sunPos->position() - Vec3(0, 35, 0));
                else if (at == Pos::Sun)
                    node().setPosition(earthPos->position() - Vec3(0, 15, 0));
                else
                    node().setPosition({});
                // Scaling with distance keeps the apparent size: at ten times the first distance
                // the canvas is ten times as large.
                if (distanceOG > 0) node().setLocalScale(scaleOG * (distance(rig, node().position()) / distanceOG));
            }
        }
        co_await nextFrame();
    }
}

// ---- the speeds

bool SpeedController::onTheEarth() const {
    return cameraMoveController->curPlayerPos == CameraMoveController::PlayerPos::Earth;
}

void SpeedController::setSpeeds(Vec3 speeds) {
    earthRotation->planetSpeedRotation = speeds.x;
    // One value drives the earth's revolution and the sun's spin, so they stay in step: 0.05 gives
    // the sun 5.
    sunRotation->planetSpeedRotation = speeds.y * 100;
    if (revolutionAnimators.size() > 0) revolutionAnimators[0]->speed = speeds.y;
    if (revolutionAnimators.size() > 1) revolutionAnimators[1]->speed = speeds.z;
}

void SpeedController::dim(Ref<Node> button, bool dimmed) {
    // Inactive children are searched too, since a pause hides the slow and fast buttons and
    // onDisable still has to undo their dimming.
    if (const Ref<CanvasGroup> group = button->getInChildren<CanvasGroup>(Inactive::Include))
        group->setAlpha(dimmed ? 0.47f : 1);
    if (const Ref<Collider> collider = button->getInChildren<Collider>(Inactive::Include))
        collider->setEnabled(!dimmed);
}

void SpeedController::onDisable() {
    curSpeedState = SpeedState::Normal;
    btnPause->show();
    btnPlay->hide();
    dim(btnSlow, false);
    dim(btnFast, false);
    setSpeeds(speedOG);
}

void SpeedController::SpeedApply(bool up, float step) {
    // Works on the current speeds, so a paused 0 stays 0; PlayRevolutionNRotation therefore
    // computes them afresh on resuming.
    const float factor = up ? step : 1 / step;
    earthRotation->planetSpeedRotation *= factor;
    sunRotation->planetSpeedRotation *= factor;
    for (const Ref<Animator>& animator : revolutionAnimators) animator->speed *= factor;
}

void SpeedController::SpeedUp(bool trueOrFalse) {
    // The step between normal and its neighbours is firstStep; the step to or from an extreme is
    // outer. With the defaults the earth's spin goes 120, 240, 1200 away from the earth, and 60,
    // 120, 240 on it. Going down divides by the same steps in reverse.
    const float outer = onTheEarth() ? firstStep : secondStep;
    const int state = int(curSpeedState);
    if (trueOrFalse) {
        if (state == 2) return;
        SpeedApply(true, state == -1 || state == 0 ? firstStep : outer);
    } else {
        if (state == -2) return;
        SpeedApply(false, state == 1 || state == 0 ? firstStep : outer);
    }
    curSpeedState = SpeedState(state + (trueOrFalse ? 1 : -1));
    // Stepping back from an extreme revives the button that was dimmed there.
    switch (curSpeedState) {
        case SpeedState::VerySlow: dim(btnSlow, true); break;
        case SpeedState::Slow: dim(btnSlow, false); break;
        case SpeedState::Normal: break;
        case SpeedState::Fast: dim(btnFast, false); break;
        case SpeedState::VeryFast: dim(btnFast, true); break;
    }
}

void SpeedController::PlayRevolutionNRotation(bool trueNFalse) {
    btnPlay->setActive(!trueNFalse);
    btnPause->setActive(trueNFalse);
    btnFast->setActive(trueNFalse);
    btnSlow->setActive(trueNFalse);
    if (!trueNFalse) {
        // curSpeedState is left as it is, so resuming returns to the speed chosen before the
        // pause.
        setSpeeds({0, 0, 0});
        return;
    }
    // Rebuilds the speeds from speedOG, and has to agree with what SpeedUp and SlowDownOnTheEarth
    // reach by factors. Slow on the earth: 120 / 2 / 2 = 30.
    Vec3 v = speedOG;
    const float outer = onTheEarth() ? firstStep : secondStep;
    if (onTheEarth()) v = v / slowDownSpeedOnTheEarth;
    switch (curSpeedState) {
        case SpeedState::Fast: v = v * firstStep; break;
        case SpeedState::VeryFast: v = v * (firstStep * outer); break;
        case SpeedState::Slow: v = v / firstStep; break;
        case SpeedState::VerySlow: v = v / (firstStep * outer); break;
        case SpeedState::Normal: break;
    }
    setSpeeds(v);
}

void SpeedController::SlowDownOnTheEarth(bool trueOrFalse) {
    // Swaps the outer step as well as the scale, because an extreme is secondStep away from its
    // neighbour elsewhere but firstStep on the earth. Very fast, arriving: 1200 * (2 / 5) / 2 =
    // 240, the same as 60 * 2 * 2. Leaving multiplies by 5 / 2 and by 2, back to 1200. At the
    // three middle speeds a stays 1.
    float a = 1;
    if (trueOrFalse && curSpeedState == SpeedState::VerySlow) a = secondStep / firstStep;
    if (trueOrFalse && curSpeedState == SpeedState::VeryFast) a = firstStep / secondStep;
    if (!trueOrFalse && curSpeedState == SpeedState::VeryFast) a = secondStep / firstStep;
    if (!trueOrFalse && curSpeedState == SpeedState::VerySlow) a = firstStep / secondStep;
    SpeedApply(true, trueOrFalse ? a / slowDownSpeedOnTheEarth : a * slowDownSpeedOnTheEarth);
}

void test::update() {
    // A missing animator leaves its last value standing, which is 1 at first.
    if (earthAnimator) earthSpeed = earthAnimator->speed;
    if (moonAnimator) moonSpeed = moonAnimator->speed;
}

}  // namespace vq::app::e161001018
