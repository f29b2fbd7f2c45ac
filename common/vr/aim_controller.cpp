/*
 * Turns a gaze ray into button events. Each update casts the ray from the followed camera pose,
 * lets the onset check hold the hit back, and then either hands the target over or works out
 * entering and leaving. Entering starts a timed fill; in the tween path its completion selects the
 * target, while the legacy path attaches menu actions to the target's own fill. `lastRayCastObj`
 * and `isOver` carry the state between frames, and leaving undoes what entering began. The late
 * update places the reticle at the distance that the update stored.
 */
#include "common/vr/aim_controller.h"

#include "common/ui/outline_blink.h"
#include "common/ui/tween_fill_for_texture.h"
#include "common/vr/menu_manager.h"

namespace vq::app {

namespace {

struct AimMenuItem {
    const char* parentName;
    void (AimController::*action)();
    // Whether `select` plays the second audio source after the action; the legacy path takes only
    // the action.
    bool sounds;
};

constexpr AimMenuItem aimMenu[] = {
    {"StartBtn", &AimController::StartContent, true},
    {"HomeBtn", &AimController::GotoSubTitle, true},
    {"PreviousMenu", &AimController::PreviousMenu, false},
    {"ExitBtn", &AimController::GoToMainTitle, true},
};

// Matched by the name of the target's parent, not its own: a target under "HomeBtn" gives
// `GotoSubTitle`.
const AimMenuItem* menuItemOf(const Node& target) {
    for (const AimMenuItem& item : aimMenu) {
        if (target.parent() && target.parent()->name() == item.parentName) return &item;
    }
    return nullptr;
}

// With `runs` false the fill is rewound and left disabled, which is how `leave` empties it.
void restartLegacyFill(TweenFillForTexture& fill, float seconds, bool runs) {
    fill.from = 0;
    fill.to = 1;
    fill.duration = seconds;
    fill.resetToBeginning();
    fill.setEnabled(runs);
}

void emptyFill(Ref<Image> image) {
    if (!image) return;
    // A tween still running would write over the zero set next.
    tween::kill(image);
    image->setFillAmount(0);
}

}  // namespace

void DummyCamera::lateUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    node().setRotation(camera->node().rotation());
    node().setPosition(camera->node().position());
}

void VRInteractionButton::clickOnce() {
    // The exchange stores this frame and yields the one before: of two calls in frame 10, the
    // first sees an older number and clicks, the second sees 10 and does not.
    if (std::exchange(clickedFrame_, Time::frame()) != Time::frame()) Click();
}

void AimController::wake() {
    player = findComponent<DummyCamera>();
    if (player) return;
    const Ref<Node> body = Node::create("Capsule");
    const Ref<Collider> collider = body->add<Collider>();
    collider->kind = decltype(collider->kind)::Capsule;
    collider->radius = 0.5f;
    collider->height = 2;
    player = body->add<DummyCamera>();
}

RayHit AimController::target(bool& through) const {
    const Ray gaze(player->node().position(), player->node().forward());
    through = false;
    if (seeThrough.empty() && !passesUntouchable) return Physics::raycast(gaze, maxDistance);
    RayHit nearest;
    // The first acceptable hit is kept, so this relies on the hits coming nearest first. The loop
    // runs on after that, so `through` is also set by a see-through object behind the kept one.
    for (const RayHit& hit : Physics::raycastAll(gaze, maxDistance)) {
        if (!seeThrough.empty() && contains(hit.node->name(), seeThrough))
            through = true;
        else if (!nearest && (!passesUntouchable || CanvasGroup::blocksRaycastsAt(*hit.node)))
            nearest = hit;
    }
    return nearest;
}

void AimController::update() {
    bool through = false;
    RayHit hit = target(through);
    // Taken before the onset check can clear the hit, so that the reticle still rests on the
    // surface while its target is held back.
    gazeDepth = hit ? hit.distance : 0;
    if (!onset.rest(hit.node)) hit = {};
    if (!seeThrough.empty()) gazeThrough(through);
    if (handsOverTargets) {
        handOver(hit.node);
        return;
    }
    if (!hit) {
        hitsNothing();
        leave();
        return;
    }
    if (takesHit(hit)) return;
    // Unless `entersAtOnce` is set, a target must be hit in two updates running. Going from A to
    // B, the first leaves A and records B; the second finds B unchanged and enters it.
    if (hit.node != lastRayCastObj) {
        if (std::exchange(isOver, false) || entersAtOnce) leave();
        if (entersAtOnce) {
            isOver = true;
            enter(hit.node);
        }
    } else if (!std::exchange(isOver, true)) {
        enter(hit.node);
    }
    // Set last, because `leave` clears it.
    lastRayCastObj = hit.node;
}

void AimController::findReticleParts() {
    reticlePartsFound = true;
    for (const Ref<Node>& ring : {objAimForYELT, objAimForQAND}) {
        if (!ring || !ring->parent()) continue;
        const Vec2 size = UiRect::of(*ring).size();
        const Vec3 centre = UiRect::of(*ring).worldCenter();
        const float reach = std::max(size.x, size.y) / 2 * std::abs(ring->worldScale().x);
        for (const Ref<Node>& part : ring->parent()->children()) {
            // Both rings may share a parent, whose children would then be recorded twice.
            if (std::ranges::any_of(reticleParts, [&](const ReticlePart& known) { return known.node == part; }))
                continue;
            const Vec2 partSize = UiRect::of(*part).size();
            // A sibling belongs to the reticle if it is no larger than the ring and nearly
            // concentric. For a ring of 100 by 100 at world scale 0.01, `reach` is 0.5, so the
            // centres must lie less than 0.125 apart.
            const bool within = part == ring || (partSize.x <= size.x && partSize.y <= size.y &&
                                                 distance(UiRect::of(*part).worldCenter(), centre) < reach / 4);
            if (within) reticleParts.add({part, part->localScale(), part->localPosition().z});
        }
    }
}

void AimController::lateUpdate() {
    const Ref<Node> ring = objAimForYELT ? objAimForYELT : objAimForQAND;
    const Ref<Canvas> canvas = ring ? Canvas::of(*ring) : Ref<Canvas>();
    if (!canvas || canvas->mode() != CanvasMode::Camera || canvas->planeDistance <= 0) return;
    if (!reticlePartsFound) findReticleParts();
    const float plane = canvas->planeDistance;
    // A little before what it meets, so that it never sinks into it.
    const float depth = gazeDepth > 0 ? std::max(gazeDepth - 0.02f, 0.05f) : plane;
    for (const ReticlePart& part : reticleParts) {
        if (!part.node || !part.node->parent()) continue;
        const float scale = part.node->parent()->worldScale().z;
        if (scale == 0) continue;
        Vec3 at = part.node->localPosition();
        // Worked out from the recorded z and scale, so repeated frames do not add up. Depths are
        // in world units, hence the division by the parent's scale. With the plane at 2 and a hit
        // at 1.02, the depth is 1: the part comes 1 unit nearer at half its scale, and so looks
        // the same size.
        at.z = part.z + (depth - plane) / scale;
        part.node->setLocalPosition(at);
        part.node->setLocalScale(part.scale * (depth / plane));
    }
}

Ref<clickctrl> AimController::buttonOf(const Node& target) const {
    if (firesClickctrl) return target.get<clickctrl>();
    return target.get<VRInteractionButton>();
}

// The new target is entered before the old one is left, and `lastRayCastObj` already names the new
// one when `leaveTarget` runs.
void AimController::handOver(Ref<Node> target) {
    const Ref<Node> last = lastRayCastObj;
    if (target == last) return;
    if (target) enterTarget(target);
    lastRayCastObj = target;
    if (last) leaveTarget(last);
}

void AimController::enter(Ref<Node> target) {
    // Remembered for `leave`, which must not undo a fill, sound or blink that was not started.
    unfilled = !fills(target);
    if (unfilled) return;
    if (const auto button = buttonOf(*target)) button->Over();
    aimAudioSource[0]->play();
    if (const Ref<Outline> outline = target->get<Outline>()) sequence = Extensions::DOBlink(outline, blinkSeconds);
    if (gui_type == GUI_Type::QAND) {
        startLegacyFill(target);
        return;
    }
    logInfo("Tween 설정");
    emptyFill(objAimForYELT->get<Image>());  // the last target may have been destroyed under the gaze
    currentTween = tween::fill(objAimForYELT->get<Image>(), 1, aimDuration).ease(Ease::Linear);
    currentTween.onComplete([this, target] { select(target); });
    if (const Ref<Image> image = target->get<Image>()) tween::fill(image, 1, aimDuration).ease(Ease::Linear);
}

void AimController::startLegacyFill(Ref<Node> target) {
    restartLegacyFill(*objAimForQAND->getOrAdd<TweenFillForTexture>(), aimDuration, true);
    const auto fill = target->get<TweenFillForTexture>();
    if (!fill) return;
    restartLegacyFill(*fill, aimDuration, true);
    // Cleared first, or each return of the gaze would add the menu action once more.
    fill->onFinished = {};
    if (const AimMenuItem* item = menuItemOf(*target)) fill->onFinished.add({this, item->action});
}

void AimController::select(Ref<Node> target) {
    if (!target) return;
    GazeOnset::chose(*target);
    if (const AimMenuItem* item = menuItemOf(*target)) {
        // The gaze moves onto a menu's button again before it is chosen again: home brings the title back with its
        // own home button where the gaze rests, which would be chosen again and again.
        onset.reset();
        (this->*item->action)();
        if (item->sounds) aimAudioSource[1]->play();
        if (!clicksMenuButtons) return;
    }
    const auto button = buttonOf(*target);
    if (button) {
        button->Click();
        if (button->ButtonSuoud) aimAudioSource[1]->play();
    }
    // Checked again, since the action or the click may have destroyed the target.
    if (target) selected(target, bool(button));
}

void AimController::leave() {
    // Cleared at the start, so that a second call before another target is recorded has nothing to
    // undo. The menu actions can thus call `leave` themselves and the next update may do so again.
    const Ref<Node> left = std::exchange(lastRayCastObj, {});
    if (!left) return;
    if (std::exchange(unfilled, false)) {
        leftUnfilled(left);
        return;
    }
    if (const auto button = buttonOf(*left)) button->Exit();
    logInfo("오브젝트 탈출");
    logInfo("lastRayCastObj   name   = " + left->name());
    const Ref<Outline> outline = left->get<Outline>();
    if (outline && outlineStaysYellow) {
        outline->color = Color::bytes(255, 255, 0);
        logInfo("짜잔");
    }
    if (sequence) {
        // Killed before the outline is hidden, as a running sequence would write its alpha again.
        sequence.kill();
        if (outline && !outlineStaysYellow) Extensions::DOBlinkKill(outline);
    }
    if (gui_type == GUI_Type::QAND) {
        restartLegacyFill(*objAimForQAND->getOrAdd<TweenFillForTexture>(), aimDuration, false);
        if (const auto fill = left->get<TweenFillForTexture>()) restartLegacyFill(*fill, aimDuration, false);
    } else {
        // Stops the pending `select` as well, so looking away before the fill is complete chooses
        // nothing.
        currentTween.kill();
        emptyFill(objAimForYELT->get<Image>());
        emptyFill(left->get<Image>());
    }
}

// Cancels the pending choice and empties the reticle only; the target stays recorded, so `leave`
// can still undo the rest.
void AimController::emptyAim() {
    currentTween.kill();
    emptyFill(objAimForYELT->get<Image>());
}

void AimController::StartContent() {
    // The target is left first, before the title list is hidden and the content list shown.
    leave();
    logInfo("==================> 콘텐츠 시작");
    hide(vr::MainManager::instance->objTitleList);
    show(vr::MainManager::instance->objInContentsList);
    vr::MainManager::instance->StartClickBtns();
}

void AimController::GotoSubTitle() {
    leave();
    logInfo("==================> 콘텐츠 시작으로 돌아가기");
    vr::MainManager::instance->GotoSubTitleClickBtns();
}

void AimController::PreviousMenu() {
    logInfo("==================> 이전메뉴로 돌아가기");
    vr::MainManager::instance->PreviousMenu();
}

void AimController::GoToMainTitle() {
    leave();
    logInfo("==================> 통합 메뉴로 돌아가기");
    vr::MainManager::instance->ExitClickBtns();
}

}  // namespace vq::app
