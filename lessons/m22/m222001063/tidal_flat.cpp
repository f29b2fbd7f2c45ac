/*
 * Runs a tidal-flat lesson in which the learner picks a day and an hour, watches sea, sky and sun
 * follow, digs clams against a timer and walks a route to the island. An hour step starts in
 * Frax_MoveArrow, which asks Frax_OceanManager for the tide and then for the sky blend. The ocean
 * manager's hour number moves on at the end of that blend, so both parts of a step read the hour
 * being left. Frax_RaycastHit casts a ray from the view centre, fills the VRCircle ring while the
 * gaze rests on a target, and triggers the target once the ring is full. Frax_PhaseManager opens
 * the lesson and hands control to the clam quiz and the route walk.
 */
#include "lessons/m22/m222001063/tidal_flat.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/environment.h"
#include "frameworks/program_kit/rig.h"
#include "frameworks/program_kit/scene_manager.h"

namespace vq::app::m222001063 {

using program_kit::Frax_PlayerController;
using program_kit::Frax_SceneManager;
using program_kit::Frax_SoundManager;
using program_kit::SCENE_KIND;
using program_kit::showAt;

namespace {

Ref<Frax_SoundManager> flatSound() { return Frax_SoundManager::Instance(); }

void showNode(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

void switchColliders(const Ref<Node>& node, bool enabled) {
    if (!node) return;
    for (const Ref<Collider>& collider : node->getAll<Collider>()) collider->setEnabled(enabled);
}

/// A button that is off for the gaze is off for a touch too, so that a step under way is never started twice.
void switchTarget(const Ref<Node>& node, bool enabled) {
    switchColliders(node, enabled);
    if (const Ref<Button> button = node ? node->get<Button>() : Ref<Button>()) button->setInteractable(enabled);
}

// Equal red, green and blue, so the sun changes in strength and not in hue.
const Color dusk(0.5f, 0.5f, 0.5f, 1), night(0, 0, 0, 1), noon(1, 1, 1, 1);

}  // namespace

// The sea, the sky and the sun.

float Frax_OceanManager::heightOf(SeaLevel level) {
    // Heights of the water node: Mud lies 5.29 units below Nomal, and Route a further 2.01 below
    // Mud. A value outside the three levels falls through to the Nomal height.
    switch (level) {
        case SeaLevel::Nomal: return -31;
        case SeaLevel::Mud: return -36.29f;
        case SeaLevel::Route: return -38.3f;
    }
    return -31;
}

// Puts up the sky for the starting hour, then sets each blend to 0 so that the first step begins
// from a known stop.
void Frax_OceanManager::start() {
    Func_SkyboxChange(true);
    if (nowSkyboxMat) nowSkyboxMat->setFloat("_Blend", 0);
    for (const Shared<Material>& material : skyboxMats) {
        if (material) material->setFloat("_Blend", 0);
    }
}

// Works from the hour being left, because nowHourNum changes only when the blend ends. It must
// therefore be called before the step's blend finishes. On a day or hour with no rule, the sea
// stays as it is.
void Frax_OceanManager::Func_SeaLevelUpdate(bool _isRight) {
    const int d = nowDayNum, h = nowHourNum;
    const auto in = [d](int from, int to) { return d >= from && d <= to; };
    // Twice a day the flat is bared for an hour step: `first` is the hour from which a later step bares it, and the
    // tide comes an hour later every few days.
    const auto twiceADay = [h](int first, SeaLevel onFirst, SeaLevel onNext) -> std::optional<SeaLevel> {
        // With first = 1, hours 1 and 5 give onFirst, hours 2 and 6 give onNext, and other hours
        // give no change.
        for (const int from : {first, first + 4}) {
            if (h == from) return onFirst;
            if (h == from + 1) return onNext;
        }
        return std::nullopt;
    };
    std::optional<SeaLevel> first;
    if (_isRight) {
        // On day 15, the step from hour 1 to 2 lowers the sea to Mud and the step from 2 to 3
        // brings it back to Nomal; the steps from 5 and 6 do the same again.
        if (in(15, 17))
            first = twiceADay(1, SeaLevel::Mud, SeaLevel::Nomal);
        else if (in(18, 20))
            first = twiceADay(2, SeaLevel::Mud, SeaLevel::Nomal);
        else if (d == 21)
            first = twiceADay(3, SeaLevel::Mud, SeaLevel::Nomal);
    } else {
        // Going back meets the edges of the low tide from the other side, so the two levels swap
        // places. On day 1, leaving hour 3 for 2 bares the mud and leaving 2 for 1 covers it.
        if (in(1, 3))
            first = twiceADay(2, SeaLevel::Nomal, SeaLevel::Mud);
        else if (in(4, 6))
            first = twiceADay(3, SeaLevel::Nomal, SeaLevel::Mud);
        else if (d == 7)
            first = twiceADay(4, SeaLevel::Nomal, SeaLevel::Mud);
    }
    if (first) Func_ChangeSeaLevel(*first);

    // At the lowest water of some days a route opens to the island.
    std::optional<SeaLevel> second;
    if (_isRight && (d == 6 || in(18, 20))) {
        if (h == 3) second = SeaLevel::Route;
        if (h == 4) second = SeaLevel::Nomal;
    } else if (!_isRight && in(3, 6)) {
        if (h == 4) second = SeaLevel::Nomal;
        if (h == 5) second = SeaLevel::Route;
    }
    // Both picks can apply in one step, so their order matters. On day 18, going right from hour
    // 3, the tide rule asks for Nomal and this one then asks for Route.
    if (second) Func_ChangeSeaLevel(*second);
}

// The water and the buttons share eventDuration, so a button for the new level appears as the
// water arrives there.
void Frax_OceanManager::Func_ChangeSeaLevel(SeaLevel _level) {
    if (water) tween::moveY(*water, heightOf(_level), eventDuration);
    run(coSeaButtons(_level));
}

// Works in two passes around the water's move. The first takes away buttons that no longer fit the
// coming level; the second shows the one that does, once the level is reached.
Routine Frax_OceanManager::coSeaButtons(SeaLevel level) {
    const auto stopVoice = [this] {
        if (naration) naration->Button_NarationStop();
    };
    switch (level) {
        case SeaLevel::Nomal:
            stopVoice();
            showNode(moveRoutetBtn, false);
            showNode(mudQuizStartBtn, false);
            break;
        case SeaLevel::Mud:
            stopVoice();
            showNode(moveRoutetBtn, false);
            break;
        case SeaLevel::Route: showNode(mudQuizStartBtn, false); break;
    }
    co_await seconds(eventDuration);
    // The hiding is repeated here, which also covers a button that was shown or a voice that was
    // started while the water moved.
    switch (level) {
        case SeaLevel::Nomal:
            stopVoice();
            showNode(moveRoutetBtn, false);
            showNode(mudQuizStartBtn, false);
            break;
        case SeaLevel::Mud:
            stopVoice();
            showNode(mudQuizStartBtn, true);
            showNode(moveRoutetBtn, false);
            break;
        case SeaLevel::Route:
            if (naration) naration->Func_ShotNar(7);
            showNode(moveRoutetBtn, true);
            showNode(mudQuizStartBtn, false);
            break;
    }
}

// The order counts: the end value is worked out from the sky shown so far, then the sky may be
// swapped, and coBlend blends whichever sky is now current. Going right from hour 2 after arriving
// from the right, the old sky stands at 1, which gives an end value of 0.5; sky 1, left at 0, then
// takes over and blends from 0 to 0.5.
void Frax_OceanManager::Func_SkyboxBlendChange(bool _isRight) {
    Func_LightChange(_isRight);
    Func_CeackendValueBlend(_isRight);
    Func_SkyboxChange(_isRight);
    blendChange = run(coBlend(_isRight));
}

// The light changes on steps that leave an odd hour. Together the cases give night at hour 0, dusk
// at 2, noon at 4, dusk at 6 and night at 8, whichever way the hour is reached.
void Frax_OceanManager::Func_LightChange(bool _isRight) {
    if (!directionLight) return;
    Color to;
    switch (nowHourNum) {
        case 1: to = _isRight ? dusk : night; break;
        case 3: to = _isRight ? noon : dusk; break;
        case 5: to = _isRight ? dusk : noon; break;
        case 7: to = _isRight ? night : dusk; break;
        default: return;
    }
    tween::field(*directionLight, "color", to, eventDuration);
}

// A sky has three stops, 0, 0.5 and 1, and one step moves it by one stop. From either end the next
// stop is 0.5, so direction matters only in the middle. The exact comparisons rely on a finished
// blend, as any other value leaves the previous end value in place.
void Frax_OceanManager::Func_CeackendValueBlend(bool _isRight) {
    if (!nowSkyboxMat) return;
    const float blend = nowSkyboxMat->getFloat("_Blend");
    if (blend == 0) {
        skyBoxBlendEndValue = 0.5f;
    } else if (blend == 0.5f) {
        skyBoxBlendEndValue = _isRight ? 1 : 0;
    } else if (blend == 1) {
        skyBoxBlendEndValue = 0.5f;
    }
}

// Each sky spans two hours, and a swap is due at even hours. Going right, hours 0, 2, 4 and 6 open
// skies 0 to 3. Going left, hours 2, 4 and 6 return to skies 0 to 2, the ones that end at those
// hours.
void Frax_OceanManager::Func_SkyboxChange(bool _isRight) {
    const int h = nowHourNum;
    if (h % 2 != 0 || h < 0 || h > 6) return;
    if (_isRight) return setSky(h / 2);
    if (h >= 2) setSky(h / 2 - 1);
}

void Frax_OceanManager::setSky(int index) {
    // A bad index or an empty slot keeps the present sky.
    if (index < 0 || index >= skyboxMats.size() || !skyboxMats[index]) return;
    nowSkyboxMat = skyboxMats[index];
    Environment::current()->sky = nowSkyboxMat;
}

Routine Frax_OceanManager::coBlend(bool isRight) {
    // The material is held locally and captured by the setter, so the running blend stays with the
    // sky it began on even if nowSkyboxMat is replaced.
    if (const Shared<Material> material = nowSkyboxMat) {
        tween::value(material, material->getFloat("_Blend"), skyBoxBlendEndValue, eventDuration,
                     [material](float blend) { material->setFloat("_Blend", blend); });
    }
    co_await seconds(eventDuration);
    // The hour moves on only now, after the wait, and the sky check that follows needs the new
    // value. Going right from hour 1, the hour becomes 2 and sky 1 is put up for the next step.
    nowHourNum += isRight ? 1 : -1;
    Func_SkyboxChange(isRight);
}

// The day chooser.

// The chooser opens in front of the day panel, which is put away with its button until a day is chosen.
void Frax_DayPanalManger::Func_NowDayBtn() {
    showNode(dayBtn, true);
    showNode(dayPanel, false);
    showNode(goButtons, false);
}

// The day is stored at once, but the sea does not move until the next hour step reads it. The
// panels change back 0.6 seconds later, after the effect has been started.
void Frax_DayPanalManger::Btn_Day(int _day) {
    if (oceanManager) oceanManager->nowDayNum = _day;
    if (dayText) dayText->setText(toText(_day) + " 일");
    if (effect) effect->Func_PlayEffect_Sequential_Disable();
    after(0.6f, {this, [this] {
                     showNode(dayBtn, false);
                     showNode(dayPanel, true);
                     showNode(goButtons, true);
                 }});
}

// The time arrow.

void Frax_MoveArrow::start() {
    // arrowTrNum is an index into moveTr and is meant to equal the ocean manager's hour, so it
    // starts from that value.
    if (oceanManager) arrowTrNum = oceanManager->nowHourNum;
    run(coPlace());
}

Routine Frax_MoveArrow::coPlace() {
    if (!timeArrow || arrowTrNum < 0 || arrowTrNum >= moveTr.size() || !moveTr[arrowTrNum]) co_return;
    // A panel hidden at first lays out its hours only once it shows.
    const Ref<Node> hour = moveTr[arrowTrNum];
    while (!hour->activeInHierarchy()) co_await nextFrame();
    // The layout is brought up to date first, so that the position read next is the laid-out one.
    Canvas::forceUpdate();
    timeArrow->setPosition(hour->position());
}

// The index moves before the step runs, because coStep reads it as the destination. At the first
// hour it goes to -1, is set back to 0, and no step starts.
void Frax_MoveArrow::Button_LeftButton() {
    if (--arrowTrNum >= 0) {
        run(coStep(false));
    } else {
        arrowTrNum = 0;
    }
}

void Frax_MoveArrow::Button_RightButton() {
    // With nine hours, a press at index 8 gives 9, which is set back to 8 without a step. An empty
    // list leaves the index at 0.
    if (++arrowTrNum <= moveTr.size() - 1) {
        run(coStep(true));
    } else {
        arrowTrNum = std::max(0, moveTr.size() - 1);
    }
}

// Plays one hour step with both arrows off, and expects arrowTrNum to hold the destination
// already.
Routine Frax_MoveArrow::coStep(bool isRight) {
    switchTarget(leftArrow, false);
    switchTarget(rightArrow, false);
    // The tide comes before the sky because the sky blend ends by changing the hour that the tide
    // rule reads.
    oceanManager->Func_SeaLevelUpdate(isRight);
    oceanManager->Func_SkyboxBlendChange(isRight);
    const float duration = oceanManager->eventDuration;
    if (timeArrow && arrowTrNum >= 0 && arrowTrNum < moveTr.size()) {
        tween::move(*timeArrow, moveTr[arrowTrNum]->position(), duration).ease(Ease::Linear);
    }
    // The fixed wait covers the arrow's slide. The loop after it waits for the blend routine
    // itself, which is where the hour is updated, before the arrows can be used again.
    co_await seconds(duration);
    while (oceanManager->blendChange.isRunning()) co_await nextFrame();
    switchTarget(leftArrow, true);
    switchTarget(rightArrow, true);
}

// A jump to the present hour does nothing. The direction is kept in the member isRight, which
// coJump reads on each step.
void Frax_MoveArrow::Button_Time(int _target) {
    if (_target == arrowTrNum) return;
    isRight = arrowTrNum < _target;
    run(coJump(_target));
}

// Walks through each hour in between, so no tide or sky change is skipped: from hour 2 to 5 it
// runs three steps, to 3, 4 and 5.
Routine Frax_MoveArrow::coJump(int target) {
    for (const Ref<Node>& hour : moveTr) switchTarget(hour, false);
    // Counted before the loop, since arrowTrNum changes inside it.
    const int count = std::abs(target - arrowTrNum);
    for (int step = 0; step < count; ++step) {
        arrowTrNum += isRight ? 1 : -1;
        run(coStep(isRight));
        co_await seconds(oceanManager->eventDuration);
        // The next step reads the hour that this one ends on.
        while (oceanManager->blendChange.isRunning()) co_await nextFrame();
    }
    for (const Ref<Node>& hour : moveTr) switchTarget(hour, true);
}

// The route walk.

void Frax_RouteManager::start() {
    // The positions are read once here, so moving a route point later does not change the walk.
    // Empty slots are dropped.
    movePath.clear();
    for (const Ref<Node>& point : routeMovePath) {
        if (point) movePath.add(point->position());
    }
}

// The timing does not depend on the path: without a player or points, the sound, the waits and the
// end popup still run.
Routine Frax_RouteManager::Co_MovePlayer() {
    flatSound()->EffectLoop("walk");
    if (player && !movePath.empty()) {
        tween::path(*player, movePath, moveTime, PathShape::Smooth).ease(Ease::Linear);
    }
    co_await seconds(moveTime);
    flatSound()->EffectStop();
    co_await seconds(3);
    showAt(eventEndUI, 0, true);
    if (naration) naration->Func_ShotNar(8);
}

// Picked objects.

void InteractOBJ::Click_OBJ() {
    if (!isInteraction) return;
    Func_Enter();
    if (isInteractionOnce) {
        isInteraction = false;
        ++count;
    }
    Func_Exit();
    if (isHide) node().hide();
}

// An id of 0 means that none was assigned; the instance id is then taken on first request and
// kept.
int InteractOBJ::ID_Show() {
    if (id == 0) id = instanceId(node());
    return id;
}

void InteractClam::start() {
    if (!outLine) outLine = node().get<Frax_Outline>();
}

// isOver makes a clam count once, however often it is chosen.
void InteractClam::Func_Enter() {
    if (isOver) return;
    if (outLine) outLine->setEnabled(true);
    if (quizManager) quizManager->Func_PlusCaptureClam();
    jumpShell = run(Co_MoveShell());
    flatSound()->EffectPlayOneShot("catch");
    isOver = true;
}

void InteractClam::onCollisionEnter(const Collision&) {
    if (isOnce) return;
    flatSound()->EffectPlayOneShot("shell");
    isOnce = true;
}

// The first wait lets the scripted jump finish, and only then is the body handed to physics. The
// second gives it time to settle before this component is switched off.
Routine InteractClam::Co_MoveShell() {
    // Just the first two landing points are used, so both must be set for the shell to jump.
    if (jumpTr.size() >= 2 && jumpTr[0] && jumpTr[1]) {
        const Ref<Node>& landing = jumpTr[Random::range(0, 2)];
        tween::jump(node(), landing->position(), jumpPower, 1, jumpDuration).ease(Ease::Linear);
    }
    co_await seconds(jumpDuration);
    if (const Ref<RigidBody> body = node().get<RigidBody>()) body->isKinematic = false;
    if (outLine) outLine->setEnabled(false);
    co_await seconds(jumpDuration);
    setEnabled(false);
}

// The tweens run for one second side by side. The exit button is tied to the end of the picture's
// growth, so it appears at full size.
void InteractPlanet::Func_Enter() {
    node().hide();
    showNode(galaxy, true);
    if (galaxy) tween::moveAnchored(*galaxy, Vec2(855, 528), 1);
    if (frame)
        tween::value(*frame, frame->node().get<UiRect>()->size(), Vec3(1064, 680, 0), 1,
                     [rect = frame->node().get<UiRect>()](Vec3 size) { rect->setSize(Vec2(size.x, size.y)); });
    if (image_galaxy) {
        const Ref<UiRect> rect = image_galaxy->node().get<UiRect>();
        tween::value(*image_galaxy, Vec3(rect->size().x, rect->size().y, 0), Vec3(1024, 640, 0), 1, [rect](Vec3 size) {
            rect->setSize(Vec2(size.x, size.y));
        }).onComplete({this, [this] {
                           if (exit) exit->node().show();
                       }});
    }
}

// The gaze ring and the gaze.

void VRCircle::Func_VIZOOff() {
    vizoTimer = 0;
    isVizoStatus = false;
    if (circleImage) circleImage->setFillAmount(0);
}

// Puts the ring's canvas at the distance of the target, so that the ring appears at the target's
// depth.
void VRCircle::Set_Dist(float _dist) {
    if (canvas_Gage) canvas_Gage->planeDistance = _dist;
}

void VRCircle::update() {
    if (!isVizoStatus) return;
    // The ring object is rebuilt each frame, so the elapsed time is passed in and copied back to
    // vizoTimer.
    program_kit::DwellRing ring{circleImage, totalTime, true, vizoTimer};
    ring.advance();
    vizoTimer = ring.timer;
}

void Frax_VRUIManager::Func_VRUIEvent() {
    if (index == 0) logInfo("0번");
}

void Frax_TestText::onEnable() {
    if (const Ref<Image> image = node().get<Image>()) tween::fill(image, 1, 1);
}

void Frax_Uireset::onEnable() {
    if (a) node().setPosition(a->position());
}

namespace {

/// The stereo-view control of an object, if it has one.
Frax_VRInterface* vrInterfaceOf(const Node& node) {
    const Ref<Frax_VRUIManager> control = node.get<Frax_VRUIManager>();
    return control ? &*control : nullptr;
}

}  // namespace

// Applies the same conditions as gazeable in update(), so a change to one belongs in the other.
// For a stereo-view control the collider must also be enabled.
bool Frax_RaycastHit::choosesByGaze(const Node& target) const {
    const Ref<Collider> collider = target.get<Collider>();
    if (!enabled() || !collider) return false;
    return target.get<InteractOBJ>() || target.get<Button>() || (vrInterfaceOf(target) && collider->enabled());
}

void Frax_RaycastHit::update() {
    const Ref<VRCircle> ring = VRCircle::Instance();
    const Ref<Camera> camera = Camera::main();
    if (!ring || !camera) return;
    // The viewport point (0.5, 0.5) is the middle of the view.
    hit = Physics::raycast(camera->viewportRay(Vec2(0.5f, 0.5f)), float(distanceOfRay), LayerMask::all());
    // A stereo-view control counts only while its collider is on.
    const bool gazeable = hit && (hit.node->get<InteractOBJ>() || hit.node->get<Button>() ||
                                  (vrInterfaceOf(*hit.node) && hit.collider->enabled()));
    // A target that came under a still gaze does not run the ring until the pupil moves onto it.
    if (!gazeable || !onset_.rest(hit.node)) {
        if (!gazeable) onset_.rest({});
        ring->Func_VIZOOff();
        return;
    }
    ring->Func_VIZOOn();
    ring->Set_Dist((hit.point - camera->node().position()).length());
    // VRCircle::update fills the image over several frames, and a full image is the signal to
    // choose the target.
    if (!ring->circleImage || ring->circleImage->fillAmount() < 1) return;
    // Recorded before the target acts, as acting may hide that very node, which InteractPlanet
    // does.
    GazeOnset::chose(*hit.node);
    onset_.reset();
    // One action runs per choice: a node with both a picked object and a button answers as the
    // picked object.
    if (const Ref<InteractOBJ> target = hit.node->get<InteractOBJ>()) {
        target->Click_OBJ();
    } else if (const Ref<Button> button = hit.node->get<Button>()) {
        button->onClick.raise();
    } else if (Frax_VRInterface* const control = vrInterfaceOf(*hit.node)) {
        control->Func_VRUIEvent();
    }
    // Empties the ring, so another choice needs a full gaze again.
    ring->Func_VIZOOff();
}

// Clam digging.

void Frax_ClamQuizManger::Func_OnOffShellCol(bool _isOn) {
    for (const Ref<Node>& shell : Shells) switchColliders(shell, _isOn);
}

Routine Frax_ClamQuizManger::Co_StartEventPhase() {
    showNode(moveBtn, false);
    flatSound()->EffectLoop("walk");
    if (player && eventTr) tween::move(*player, eventTr->position(), 3);
    co_await seconds(3);
    flatSound()->EffectStop();
    showAt(tutoPopup, 0, true);
    if (naration) naration->Func_ShotNar(3);
}

// Replaces the tutorial with the bucket and timer and makes the shells selectable before the
// countdown starts.
void Frax_ClamQuizManger::Func_MudQuizStart() {
    showAt(tutoPopup, 0, false);
    Func_OnOffShellCol(true);
    showNode(bucket, true);
    showNode(timerUI, true);
    showNode(timer, true);
    run(Co_QuizEvent());
}

// The timer marker slides for the whole of eventTime while this routine splits it: with 60
// seconds, the warning, the island button and the rising tide come at 50, and the time runs out at
// 60. Below 10 seconds the warning comes at once.
Routine Frax_ClamQuizManger::Co_QuizEvent() {
    if (timer && timerEnd) tween::moveLocal(*timer, timerEnd->localPosition(), eventTime).ease(Ease::Linear);
    co_await seconds(std::max(0.0f, eventTime - 10));
    if (naration) naration->Func_ShotNar(12);
    showNode(btnMoveIsland, true);
    Func_Tide();
    co_await seconds(10);
    // If the learner has already finished, clearTriger is set and the move to the island has been
    // started by Func_QuizPhaseEnd, so it is not started again.
    if (!clearTriger) {
        Func_MoveIsland();
        showNode(btnMoveIsland, false);
    }
}

void Frax_ClamQuizManger::Func_PlusCaptureClam() {
    ++captureClamCount;
    if (calmText) calmText->setText("총 " + toText(captureClamCount) + "개의 조개를 채취했습니다.");
}

void Frax_ClamQuizManger::Func_Tide() {
    if (mudPhaseSea) tween::moveY(*mudPhaseSea, tideHeight, tideTime);
}

void Frax_ClamQuizManger::Func_MoveIsland() {
    showNode(timerUI, false);
    showNode(timer, false);
    // Stops the tide where it stands, so that it does not go on rising during the move.
    if (mudPhaseSea) tween::kill(*mudPhaseSea);
    run(Co_MoveIsland());
}

// Two endings share the three-second move. A finished quiz shows popup 1; a timeout shows a total
// of zero, raises the sea to floodHeight and shows popup 0. The zero is text alone, and
// captureClamCount keeps its value.
Routine Frax_ClamQuizManger::Co_MoveIsland() {
    showNode(bucket, false);
    if (player && endTr) tween::move(*player, endTr->position(), 3);
    co_await seconds(3);
    if (clearTriger) {
        showAt(endEventPopUp, 1, true);
        co_return;
    }
    if (calmText) calmText->setText("총 0개의 조개를 채취했습니다.");
    if (mudPhaseSea) {
        tween::kill(*mudPhaseSea);
        tween::moveY(*mudPhaseSea, floodHeight, 4);
    }
    showAt(endEventPopUp, 0, true);
}

// The phases.

void Frax_PhaseManager::start() {
    flatSound()->BGMLoop("Modify_BGM");
    Func_StartPhase_0();
}

// Counting from the start of the fade, popup 0 opens at 3.5 seconds and gives way to popup 1 at 8.
Routine Frax_PhaseManager::Co_StartPhase() {
    Func_FadeInOut(true);
    co_await seconds(0.5f);
    co_await seconds(3);
    Func_OnOffPopUp(true, 0);
    if (naration) naration->Func_ShotNar(0);
    co_await seconds(4.5f);
    Func_OnOffPopUp(false, 0);
    Func_OnOffPopUp(true, 1);
}

// The popup number is also the narration number. Closing a popup stops whatever voice is playing,
// so close the old one before opening the next.
void Frax_PhaseManager::Func_OnOffPopUp(bool _isOn, int _num) {
    if (_isOn) {
        if (naration) naration->Func_ShotNar(_num);
    } else if (naration) {
        naration->Button_NarationStop();
    }
    showAt(popUp, _num, _isOn);
}

void Frax_PhaseManager::showPanels(bool shown) {
    showNode(timeGuigePanal, shown);
    showNode(dayPanal, shown);
}

void Frax_PhaseManager::Func_StartPhase_1() {
    Func_OnOffPopUp(false, 1);
    showPanels(true);
}

// Makes the first step to the right on the learner's behalf and holds the panels back for the
// length of that step.
Routine Frax_PhaseManager::coTimeGauge() {
    if (arrowManager) arrowManager->Button_RightButton();
    co_await seconds(oceanMangaer ? oceanMangaer->eventDuration : 0);
    showPanels(true);
}

void Frax_PhaseManager::Func_StartPhase_2() {
    showPanels(false);
    if (clamQuizManager) clamQuizManager->Func_StartEventPhase();
}

void Frax_PhaseManager::Func_QuizPhaseEnd() {
    if (!clamQuizManager) return;
    // Must be set before the move, since the quiz routines read it to tell a finished quiz from a
    // timeout.
    clamQuizManager->clearTriger = true;
    clamQuizManager->Func_MoveIsland();
}

void Frax_PhaseManager::Func_StartPhase_3() {
    showPanels(false);
    if (routeManager) routeManager->Func_MovePlayer();
}

void Frax_PhaseManager::Func_FadeInOut(bool _isIn) {
    // The faded object is a cover over the view, so fading in takes it to 0 and fading out to 1.
    if (fade) tween::fade(*fade, _isIn ? 0 : 1, 0.5f);
}

void Frax_PhaseManager::Btn_Click() { flatSound()->EffectPlayOneShot("click"); }

void Frax_PhaseManager::Btn_Exit() { Application::quit(); }

void Frax_PhaseManager::Btn_Restart() { Scenes::load(restartScene); }

void Frax_PhaseManager::Btn_Menu() {
    Btn_Click();
    flatSound()->VolumeDecrescendo(Frax_PlayerController::Instance()->fadeTime);
    Frax_SceneManager::Instance()->Func_SceneLoading(SCENE_KIND::Sellect);
}

// Popup runs.

Routine Frax_NarationEvent::coFirst() {
    showAt(popUp, 0, true);
    if (naration) naration->Func_ShotNar(4);
    co_await seconds(3);
    showAt(popUp, 0, false);
    showAt(popUp, 1, true);
    if (naration) naration->Func_ShotNar(5);
}

// The popups follow fixed times of 9 and 5 seconds, not the end of the voice, so a longer
// recording needs a longer wait here. The last popup stays open.
Routine Frax_NarationEvent::coSecond() {
    showAt(popUp, 0, true);
    if (naration) naration->Func_ShotNar(9);
    co_await seconds(9);
    showAt(popUp, 0, false);
    showAt(popUp, 1, true);
    if (naration) naration->Func_ShotNar(10);
    co_await seconds(5);
    showAt(popUp, 1, false);
    showAt(popUp, 2, true);
    if (naration) naration->Func_ShotNar(11);
}

// The joystick look and the small movers.

void Frax_JoysticEvent::JoystickEvent(Vec3 _inputVector) {
    // Without a target the main camera's node is taken on the first event and kept from then on.
    if (!target) target = Camera::main()->node();
    // Scaling by frame time makes the turn independent of the frame rate: a speed of 90 with a
    // frame of 0.02 seconds and full deflection turns by 1.8.
    const float step = Time::delta() * speed;
    target->setEuler(target->euler() + Vec3(0, step * _inputVector.x, 0));
    target->setEuler(target->euler() + Vec3(-step * _inputVector.y, 0, 0));
}

void Frax_GravityArrow::onEnable() {
    // The turn is added to the present rotation, so repeated enabling adds up.
    node().setLocalRotation(node().localRotation() * Quat::euler(0, 0, rotateValue * Random::range(0, 12)));
}

void Frax_Rotate::update() {
    node().setLocalRotation(node().localRotation() * Quat::euler(0, -speed * Time::delta(), 0));
}

void Frax_Rotation::update() {
    if (planet) node().rotateAround(planet->position(), Vec3(0, -1, 0), float(speed) * Time::delta());
}

// Travel time comes from the path length, so adding points does not make the node hurry: legs of 3
// and 5 units at 2 units per second take 4 seconds. The length is the sum of straight legs from
// the node's own position, so on the smooth curve the speed is approximate.
void Frax_Cube::start() {
    List<Vec3> points;
    for (const Ref<Node>& each : tt) {
        if (each) points.add(each->position());
    }
    if (points.empty()) return;
    Vec3 from = node().position();
    float length = 0;
    for (const Vec3& point : points) {
        length += (point - from).length();
        from = point;
    }
    tween::path(node(), points, length / unitsPerSecond, PathShape::Smooth).ease(Ease::Linear);
}

}  // namespace vq::app::m222001063
