/*
 * Drives the interactive parts of a weathering lesson: touch input turns, lifts and resizes the
 * shown object, while separate components flip weather cards, fade a background and play rock,
 * cave and tree animations. A press is ray-cast into the scene, and when it lands on the shown
 * object that object is held until all fingers are up. Timed effects run as routines, tweens or
 * delayed calls; the background fade, the cave cross-fade and the tree's growth keep theirs in a
 * field so that a replay can stop the earlier run first. Animations mostly reset their objects on
 * play, so they can be started repeatedly from any state.
 */
#include <algorithm>
#include <cmath>

#include "lessons/m21/m211001050/weathering.h"

namespace vq::app::m211001050 {

// Touch: one finger turns (or, on a draggable object, lifts with a vertical swipe), two fingers resize.

void Frax_WeatherInteraction::onPointerDown(PointerEvent&) {
    isDownEvent = true;
    isExitEvent = false;
}

void Frax_WeatherInteraction::onPointerExit(PointerEvent&) {
    // Leaving counts only during a press, and the flag stays set until release: sliding off and
    // back on again does not give a click.
    if (isDownEvent) isExitEvent = true;
}

void Frax_WeatherInteraction::onPointerUp(PointerEvent&) {
    // A click needs a press that began here and never left. Both flags are then cleared so that
    // the next press starts fresh.
    if (isDownEvent && !isExitEvent) clickEvent();
    isDownEvent = isExitEvent = false;
}

void Frax_Touch::Func_SelectInteractionObject(Ref<Node> _selectObject) {
    // The object and its interaction component are set together; an empty node, or one without the
    // component, leaves interactionObj empty, and update() then ignores gestures.
    selectObject = _selectObject;
    interactionObj = _selectObject ? _selectObject->get<Frax_WeatherInteraction>() : Ref<Frax_WeatherInteraction>();
}

void Frax_Touch::Func_UnselectObject() {
    selectObject = {};
    interactionObj = {};
}

void Frax_Touch::update() {
    const List<Touch>& touches = Input::touches();
    // With no finger left the object is let go and the pinch distance is forgotten, so the next
    // gesture has to begin with a new press on the object.
    if (touches.empty()) {
        Func_UnselectObject();
        IsTouchState = false;
        lastPinch_ = -1;
        return;
    }
    // Only the first finger's press picks a target; later fingers join the gesture without a new
    // ray cast. Without a main camera the press counts as a miss.
    if (touches[0].phase == TouchPhase::Began) {
        const Ref<Camera> camera = Camera::main();
        const RayHit hit = camera ? Physics::raycast(camera->screenRay(touches[0].position)) : RayHit();
        IsTouchState = static_cast<bool>(hit);
        target = IsTouchState ? hit.node : Ref<Node>();
        // A press anywhere on the shown object, its click areas included, takes hold of the object.
        const Ref<Frax_Main> main = Frax_Main::Instance();
        if (target && main && main->InteractionObj &&
            (target == main->InteractionObj || target->isInside(main->InteractionObj)))
            Func_SelectInteractionObject(main->InteractionObj);
        // Vertical dragging is measured from here, so the object moves by the finger's travel and
        // does not jump to the finger.
        oldDragTouchPos = Vec3(touches[0].position.x, touches[0].position.y, 0);
    }
    if (!IsTouchState || !selectObject || !interactionObj) return;
    const Ref<Frax_Tutorial> tutorial = findComponent<Frax_Tutorial>();
    if (touches.size() >= 2) {
        const float pinch = (touches[0].position - touches[1].position).length();
        // A negative lastPinch_ means there is no earlier distance to compare with, so the first
        // two-finger frame only records one and the size does not jump.
        if (lastPinch_ >= 0 && interactionObj->IsZoom()) {
            // Growth follows the change in finger distance, held between 1 and 3. With zoomSpeed
            // 0.01, a pinch widening from 200 to 250 takes a scale of 1.2 to 1.7. The x scale
            // stands for all three axes.
            const float size = std::clamp(selectObject->localScale().x + (pinch - lastPinch_) * zoomSpeed, 1.0f, 3.0f);
            selectObject->setLocalScale(Vec3(size, size, size));
            if (tutorial) tutorial->Func_ZoomTutorial();
        }
        lastPinch_ = pinch;
        return;
    }
    // Back to one finger: the old distance is dropped, or the next pinch would be compared with a
    // stale one.
    lastPinch_ = -1;
    const Vec2 delta = touches[0].delta;
    if (delta.length() <= 0) return;
    // Angle of the movement away from vertical, 0 to 90 degrees whatever the direction. A delta of
    // (3, 10) gives about 17 and lifts a draggable object; (10, 10) gives 45 and falls through to
    // turning.
    const float fromVertical = std::atan2(std::abs(delta.x), std::abs(delta.y)) * 180 / 3.14159265f;
    if (interactionObj->IsDrag() && fromVertical <= 30) {
        const Vec3 now(touches[0].position.x, touches[0].position.y, 0);
        // Only y changes, at 0.002 per unit of finger travel: a swipe of 100 raises the object by
        // 0.2.
        selectObject->setLocalPosition(selectObject->localPosition() +
                                       Vec3(0, (now.y - oldDragTouchPos.y) * 0.002f, 0));
        oldDragTouchPos = now;
        return;
    }
    // A draggable object may also turn, even when it is not marked as rotatable; a swipe that was
    // not steep enough to lift it ends up here.
    if (!interactionObj->IsRotate() && !interactionObj->IsDrag()) return;
    const Space space = rotateWorld ? Space::World : Space::Own;
    // Sideways movement turns about y and vertical movement about x. Each axis has its own switch,
    // so with both on a diagonal swipe applies both turns, y first.
    if (rotateAxisY) selectObject->rotate(Vec3(0, -delta.x * rotateSpeed, 0), space);
    if (rotateAxisX) selectObject->rotate(Vec3(delta.y * rotateSpeed, 0, 0), space);
    if (tutorial) tutorial->Func_RotationTutorial();
}

void Frax_Tutorial::Func_ShowGestureTutorial() {
    // Restarts the wait, so repeated calls do not pile up several pending tutorials. This stops
    // every routine of the component, not just this one.
    stopAllRoutines();
    run(Func_CheckShowGestureTutorialTime());
}

Routine Frax_Tutorial::Func_CheckShowGestureTutorialTime() {
    co_await seconds(showGestureTutorialTime);
    Func_RotationTutorial();
    Func_ZoomTutorial();
    Func_SlidebarTutorial();
}

// The world weather cards.

void Frax_WorldWeatherObject::Func_Init() {
    // Puts the card back on its capture side: explanation and filter hidden, click areas shown,
    // rotation at zero. The flag must agree with the picture, because it decides which way the
    // next flip goes.
    isCaptureState = true;
    for (const Ref<Node>& node : {backgroundObject, clickAreaObject, clickGestureObject})
        if (node) node->show();
    for (const Ref<Node>& node : {backgroundFilterObject, weatherExplainObject})
        if (node) node->hide();
    node().setLocalEuler(Vec3(0, 0, 0));
    if (backgroundObject) backgroundObject->setLocalEuler(Vec3(0, 0, 0));
    if (backgroundImage) backgroundImage->setSprite(captureBackgroundSprite);
}

void Frax_WorldWeatherObject::Button_ClickWeatherExplain() {
    // The click area stays hidden while the card turns and is shown again by the last callback of
    // the flip. The gesture hint is not brought back there, only by Func_Init().
    if (clickAreaObject) clickAreaObject->hide();
    if (clickGestureObject) clickGestureObject->hide();
    Func_RotateBackground();
}

Tween Frax_WorldWeatherObject::turn(float degrees, Callback<> then) {
    // The angle is an absolute local target, not a step. A whole flip is two of these calls
    // chained through the callback, so it takes 0.5 + 0.5 = 1 second.
    return tween::rotateLocal(backgroundObject, Vec3(0, degrees, 0), 0.5f).onComplete(then);
}

void Frax_WorldWeatherObject::Func_RotateBackground() {
    if (audioSystem) audioSystem->Func_PlaySound("PageTurn");
    auto shownIf = [](const Ref<Node>& node, bool on) {
        if (node) node->setActive(on);
    };
    // A quarter turn to the edge, the other side's picture, and a quarter turn on: the card turns one way only.
    if (isCaptureState) {
        shownIf(worldWeatherCaptureButton, false);
        // Flipped before the tween starts, so the flag names the side being turned to, not the one
        // still in view.
        isCaptureState = false;
        turn(90, Callback<>(Owner(this), [this, shownIf] {
                 shownIf(backgroundFilterObject, true);
                 if (backgroundImage) backgroundImage->setSprite(explainBackgroundSprite);
                 turn(180, Callback<>(Owner(this), [this, shownIf] {
                          shownIf(weatherExplainObject, true);
                          shownIf(clickAreaObject, true);
                      }));
             }));
    } else {
        isCaptureState = true;
        shownIf(weatherExplainObject, false);
        // Continues from 180 through 270 to 360 instead of going back to 0, which would reverse
        // the direction. The picture changes at 270, when the card stands edge-on.
        turn(270, Callback<>(Owner(this), [this, shownIf] {
                 shownIf(backgroundFilterObject, false);
                 if (backgroundImage) backgroundImage->setSprite(captureBackgroundSprite);
                 turn(360, Callback<>(Owner(this), [this, shownIf] {
                          shownIf(worldWeatherCaptureButton, true);
                          shownIf(clickAreaObject, true);
                          node().setLocalEuler(Vec3(0, 0, 0));
                      }));
             }));
    }
}

// The mushroom rock's background.

void m211001050_MushroomRockBackground::wake() {
    // Each entry fades its own copy, so changing the alpha leaves changeMaterial untouched. An
    // entry without changeMaterial gets no copy here.
    for (InstnaceMaterial& entry : instanceMaterialList)
        if (entry.changeMaterial) entry.instanceMaterial = entry.changeMaterial->copy();
}

void m211001050_MushroomRockBackground::swap(bool toInstance) {
    // A renderer's material is matched by name; one that matches nothing keeps its own.
    for (const Ref<Renderer>& renderer : backgroundMeshRendererList) {
        if (!renderer) continue;
        // Replacements are made in this list and take effect on the renderer only when it is
        // handed back after the loop.
        List<Shared<Material>> materials = renderer->sharedMaterials();
        for (Shared<Material>& material : materials)
            for (const InstnaceMaterial& entry : instanceMaterialList) {
                const Shared<Material>& from = toInstance ? entry.originalMaterial : entry.instanceMaterial;
                const Shared<Material>& to = toInstance ? entry.instanceMaterial : entry.originalMaterial;
                // Compares names, not pointers, and needs both sides of the entry; an incomplete
                // entry is passed over. The break stops a later entry from replacing the material
                // again.
                if (material && from && to && material->name() == from->name()) {
                    material = to;
                    break;
                }
            }
        renderer->setSharedMaterials(materials);
    }
}

void m211001050_MushroomRockBackground::Func_ChangeAllMaterialOriginalToInstance() { swap(true); }

void m211001050_MushroomRockBackground::Func_ChangeAllMaterialInstanceToOriginal() { swap(false); }

void m211001050_MushroomRockBackground::Func_SetAlphaAllInstanceMaterial(float _alpha) {
    for (const InstnaceMaterial& entry : instanceMaterialList) {
        if (!entry.instanceMaterial) continue;
        // Reads the colour first so that only the alpha changes and the tint is kept.
        Color colour = entry.instanceMaterial->color();
        colour.a = _alpha;
        entry.instanceMaterial->setColor(colour);
    }
}

void m211001050_MushroomRockBackground::Func_SetEnabledAllBackgroundMeshRenderer(bool _enabled) {
    for (const Ref<Renderer>& renderer : backgroundMeshRendererList)
        if (renderer) renderer->setEnabled(_enabled);
}

void m211001050_MushroomRockBackground::Func_FadeOut() {
    // Stops a running fade first; otherwise two routines would write different alphas to the same
    // materials in each frame.
    coFade.stop();
    coFade = run(Co_Fade(FADE_TYPE::FadeOut));
}

void m211001050_MushroomRockBackground::Func_FadeIn() {
    coFade.stop();
    coFade = run(Co_Fade(FADE_TYPE::FadeIn));
}

Routine m211001050_MushroomRockBackground::Co_Fade(FADE_TYPE type) {
    const bool fadeIn = type == FADE_TYPE::FadeIn;
    // The instances must be on the renderers before the loop, since the alpha is written only to
    // them. The renderers are enabled because an earlier fade-out leaves them off.
    Func_ChangeAllMaterialOriginalToInstance();
    Func_SetEnabledAllBackgroundMeshRenderer(true);
    constexpr float fadeTime = 1;
    // Alpha follows elapsed time, so the fade lasts about a second at any frame rate. At 0.25 s a
    // frame, fading in gives 0, 0.25, 0.5 and 0.75.
    for (float t = 0; t < fadeTime; t += Time::delta()) {
        Func_SetAlphaAllInstanceMaterial(fadeIn ? t / fadeTime : 1 - t / fadeTime);
        co_await nextFrame();
    }
    // The loop ends before reaching the full value, so the exact end alpha is set here. Fading in
    // then returns to the original materials; fading out keeps the instances and switches the
    // renderers off.
    Func_SetAlphaAllInstanceMaterial(fadeIn ? 1 : 0);
    if (fadeIn)
        Func_ChangeAllMaterialInstanceToOriginal();
    else
        Func_SetEnabledAllBackgroundMeshRenderer(false);
}

// The rock-fragment animation.

void m211001050_RockAnimFragmentObject::wake() {
    // Remembers the starting pose, which Func_Play() restores after physics has moved the
    // fragment.
    defaultLocalPosition = node().localPosition();
    defaultLocalRotateion = node().localRotation();
    defaultLocalScale = node().localScale();
    rockFragmentRigidbody = node().get<RigidBody>();
}

void m211001050_RockAnimFragmentObject::Func_Play() {
    nowCount = 0;
    node().setLocalPosition(defaultLocalPosition);
    node().setLocalRotation(defaultLocalRotateion);
    node().setLocalScale(defaultLocalScale);
    if (rockFragmentRigidbody) {
        // Leftover motion is cleared and the body made kinematic, so the fragment stays in place
        // until enough particles have hit it.
        rockFragmentRigidbody->velocity = Vec3(0, 0, 0);
        rockFragmentRigidbody->angularVelocity = Vec3(0, 0, 0);
        rockFragmentRigidbody->isKinematic = true;
    }
}

void m211001050_RockAnimFragmentObject::onParticleCollision(Ref<Node>) {
    // Counts particle hits and releases the fragment at the limit. With maxCount 3, hits one and
    // two return here and the third hands the body to physics; later hits only repeat the same
    // settings.
    if (++nowCount < maxCount || !rockFragmentRigidbody) return;
    rockFragmentRigidbody->isKinematic = false;
    rockFragmentRigidbody->useGravity = true;
}

void m211001050_RockAnim::Func_Play() {
    stopAllRoutines();
    for (const Ref<m211001050_RockAnimFragmentObject>& fragment : rockAnimFragmentObjectList) fragment->Func_Play();
    for (const Ref<Particles>& sand : sandParticleList) sand->play();
}

void m211001050_RockAnim::Func_Stop() {
    stopAllRoutines();
    // Only the sand stops; fragments stay where they are until the next Func_Play() puts them
    // back.
    for (const Ref<Particles>& sand : sandParticleList) sand->stop();
}

void m211001050_BrokenRockAnim::Func_Play() {
    for (const Ref<Node>& piece : brokenRockAnimObject)
        if (!piece->active()) piece->show();
}

void m211001050_BrokenRockAnim::Func_Stop() {
    for (const Ref<Node>& piece : brokenRockAnimObject) piece->hide();
}

// The speleothem and the limestone cave.

void m211001050_SpeleothemAnim::Func_ShowObject() {
    // Shows the first growth stage alone; exactly one stage is meant to be visible at a time.
    for (int i = 0; i < speleothemObjectList.size(); ++i) speleothemObjectList[i]->setActive(i == 0);
    if (animBackgroundObject) animBackgroundObject->show();
}

void m211001050_SpeleothemAnim::Func_HideObject() {
    for (const Ref<Node>& stage : speleothemObjectList) stage->hide();
    if (animBackgroundObject) animBackgroundObject->hide();
}

void m211001050_SpeleothemAnim::Func_PlayAnim() {
    if (speleothemObjectList.empty()) return;
    Func_ShowObject();
    animIndex = 0;
    dropWaterCount = 0;
    isPlaying = true;
}

void m211001050_SpeleothemAnim::Func_StopAnim() {
    isPlaying = false;
    // The name must match the one given to callLater(). Without the cancel, a restart still
    // pending from the last stage would show the object again after it was closed.
    cancelCalls("Func_LateNextAnim");
}

void m211001050_SpeleothemAnim::Func_DropWater() {
    if (!isPlaying) return;
    // Each full count of drops grows one stage. With maxDropWaterCount 5 and three stages, the 5th
    // drop shows the second stage and the 10th the last one.
    if (++dropWaterCount < maxDropWaterCount) return;
    dropWaterCount = 0;
    Func_NextAnim();
}

void m211001050_SpeleothemAnim::Func_NextAnim() {
    if (speleothemObjectList.empty()) return;
    // The index is capped at the last stage, so further calls cannot run past the list.
    animIndex = std::min(animIndex + 1, static_cast<int>(speleothemObjectList.size()) - 1);
    for (int i = 0; i < speleothemObjectList.size(); ++i) speleothemObjectList[i]->setActive(i == animIndex);
    // The grown speleothem stays a while, then the growth starts over.
    if (animIndex == static_cast<int>(speleothemObjectList.size()) - 1) {
        // Drops are ignored while the finished stage is on view; the delayed Func_PlayAnim() sets
        // the flag again and returns to stage 0.
        isPlaying = false;
        callLater("Func_LateNextAnim", 3);
    }
}

void m211001050_SpeleothemAnim::Func_LateNextAnim() { Func_PlayAnim(); }

void m211001050_LimestoneCaveAnim::Func_ShowObject() {
    for (const Ref<Node>& node : {animBackgroundObject, caveNow ? Ref<Node>(&caveNow->node()) : Ref<Node>(),
                                  cavePast ? Ref<Node>(&cavePast->node()) : Ref<Node>()})
        if (node) node->show();
}

void m211001050_LimestoneCaveAnim::Func_HideObject() {
    for (const Ref<Node>& node : {animBackgroundObject, caveNow ? Ref<Node>(&caveNow->node()) : Ref<Node>(),
                                  cavePast ? Ref<Node>(&cavePast->node()) : Ref<Node>()})
        if (node) node->hide();
}

void m211001050_LimestoneCaveAnim::Func_PlayAnim() {
    // The sequence loops without end, so the old one must be killed before another begins to drive
    // the same two fades.
    sequence.kill();
    Func_ShowObject();
    // Zero-length fades set the start: past visible, present invisible. One loop is 1.5 + 2 + 1.5
    // + 2 = 7 seconds and ends in this same state, so the repeat shows no jump.
    tween::fade(cavePast, 1, 0);
    tween::fade(caveNow, 0, 0);
    sequence = tween::sequence()
                   .appendPause(1.5f)
                   .append(tween::fade(caveNow, 1, 2))
                   .join(tween::fade(cavePast, 0, 2))
                   .appendPause(1.5f)
                   .append(tween::fade(caveNow, 0, 2))
                   .join(tween::fade(cavePast, 1, 2))
                   .loops(-1);
}

void m211001050_Cave360Explain::Func_ShowSpeleothemExplain() {
    speleothemExplainButton->show();
    // explainObject is shared by both topics, so showing or hiding either topic's explanation
    // switches it for both.
    if (explainObject) explainObject->show();
    speleothemExplainCloseButton->hide();
}

void m211001050_Cave360Explain::Func_ShowLimestoneCaveExplain() {
    limestoneCaveExplainButton->show();
    if (explainObject) explainObject->show();
    limestoneCaveExplainCloseButton->hide();
}

void m211001050_Cave360Explain::Func_HideSpeleothemExplain() {
    speleothemExplainButton->hide();
    if (explainObject) explainObject->hide();
    speleothemExplainCloseButton->hide();
}

void m211001050_Cave360Explain::Func_HideLimestoneCaveExplain() {
    limestoneCaveExplainButton->hide();
    if (explainObject) explainObject->hide();
    limestoneCaveExplainCloseButton->hide();
}

void m211001050_Cave360Explain::Button_OpenSpeleothem() {
    // Both open buttons go, so the other animation cannot be started from them while this one is
    // open; only this topic's close button remains.
    speleothemExplainButton->hide();
    limestoneCaveExplainButton->hide();
    speleothemExplainCloseButton->show();
    speleothemAnim->Func_PlayAnim();
}

void m211001050_Cave360Explain::Button_CloseSpeleothem() {
    speleothemAnim->Func_StopAnim();
    speleothemAnim->Func_HideObject();
    // Both topics are restored, because opening one hid the buttons of both. Each call also hides
    // its own close button.
    Func_ShowSpeleothemExplain();
    Func_ShowLimestoneCaveExplain();
}

void m211001050_Cave360Explain::Button_OpenLimestoneCave() {
    speleothemExplainButton->hide();
    limestoneCaveExplainButton->hide();
    limestoneCaveExplainCloseButton->show();
    limestoneCaveAnim->Func_PlayAnim();
}

void m211001050_Cave360Explain::Button_CloseLimestoneCave() {
    limestoneCaveAnim->Func_StopAnim();
    limestoneCaveAnim->Func_HideObject();
    Func_ShowSpeleothemExplain();
    Func_ShowLimestoneCaveExplain();
}

}  // namespace vq::app::m211001050

namespace vq::app::m211001050 {

// Following labels.

void Frax_FollowUI::take() {
    if (!rectTransform) rectTransform = node().get<UiRect>();
    mainCamera = Camera::main();
}

void Frax_FollowUI::Func_UpdateFollowUI() {
    if (!followTargetTransform) return;
    // Fetched on first use and again whenever either is missing, so a label can be updated before
    // a main camera exists; until then the call does nothing.
    if (!rectTransform || !mainCamera) take();
    if (!rectTransform || !mainCamera) return;
    Node& label = rectTransform->node();
    const Vec3 target = followTargetTransform->position();
    if (isScreenSpace) {
        const Vec3 viewport = mainCamera->worldToViewport(target);
        // Viewport coordinates run from 0 to 1 across the view. A target outside that range, such
        // as x = 1.2, sends the label far away instead of hiding it, so its active state is
        // untouched.
        const bool inView = viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
        label.setPosition(inView ? mainCamera->worldToScreen(target) : Vec3(10000, 10000, 10000));
    } else {
        label.setPosition(target);
        // Scale grows with distance, which keeps the label about the same size on screen. With
        // scaleOneDistance 0.1, a distance of 10 gives scale 1 and 20 gives 2.
        ratioScreenToWorld = (target - mainCamera->node().position()).length() * scaleOneDistance;
        label.setLocalScale(Vec3(ratioScreenToWorld, ratioScreenToWorld, ratioScreenToWorld));
    }
    if (billboard) {
        Vec3 away = label.position() - mainCamera->node().position();
        // Dropping the height difference keeps the label upright when the camera is above or below
        // it.
        away.y = 0;
        label.setRotation(Quat::lookRotation(away));
    }
    // Runs last, so it overrides the billboard rotation when both switches are on.
    if (billboardReverseCameraForawrd) label.setRotation(Quat::lookRotation(-mainCamera->node().forward()));
}

void m211001050_ObjectViewport::lateUpdate() {
    if (!backgroundImage || !backgroundImage->texture || !targetCamera || !targetTransform || !targetUI) return;
    const Vec3 point = targetCamera->worldToViewport(targetTransform->position());
    const float w = static_cast<float>(backgroundImage->texture->width());
    const float h = static_cast<float>(backgroundImage->texture->height());
    // Maps viewport 0..1 to texture units around the centre: on a 2000 by 1000 texture, (0.75,
    // 0.5) becomes (500, 0). A negative z is behind the camera, and the marker is then moved far
    // out of view.
    targetUI->node().setLocalPosition(point.z >= 0 ? Vec3(point.x * w - w * 0.5f, point.y * h - h * 0.5f, 0)
                                                   : Vec3(10000, 10000, 10000));
}

// Rock sounds and the tree's growth.

void m211001050_RockAnimSFX::Randomize(List<Shared<AudioClip>>& list, int shuffle) {
    // The count runs down through zero, so shuffle = 0 still makes one pass and 2 makes three.
    // Each pass swaps every place but the last with itself or a later one.
    for (; shuffle >= 0; --shuffle)
        for (int i = 0; i + 1 < list.size(); ++i) std::swap(list[i], list[Random::range(i, list.size())]);
}

void m211001050_RockAnimSFX::Func_PlayOneShotRandom() {
    if (randomRockSFXList.empty()) return;
    playOnce(randomRockSFXList[Random::range(0, randomRockSFXList.size())]);
}

void m211001050_TreeGrowthAnim::onEnable() {
    // Enabling the object always replays from the start: the old run is stopped before the poses
    // are reset, or it would go on moving the seed.
    coTreeGrowth.stop();
    treeObjectTransform->show();
    // The tree stays active but has zero size until the seed has landed; the routine then swaps
    // the two by scale.
    treeObjectTransform->setLocalScale(Vec3(0, 0, 0));
    seedObjectTransform->show();
    seedObjectTransform->setPosition(seedFallStartPoint->position());
    seedObjectTransform->setRotation(seedFallStartPoint->rotation());
    seedObjectTransform->setLocalScale(Vec3(1, 1, 1));
    coTreeGrowth = run(Co_TreeGrowth());
}

Routine m211001050_TreeGrowthAnim::Co_TreeGrowth() {
    co_await seconds(2);
    for (float elapsed = 0;;) {
        const float share = std::min(elapsed / 0.5f, 1.0f);
        // Both points are read every frame, so the fall still follows them if their parent is
        // moved or turned meanwhile.
        const Vec3 from = seedFallStartPoint->position(), to = seedFallEndPoint->position();
        seedObjectTransform->setPosition(from + (to - from) * share);
        co_await endOfFrame();
        // Tested after placing the seed, so a final frame at share 1 is always drawn. If elapsed
        // goes from 0.48 to 0.52, the share is capped at 1 and the seed lands exactly on the end
        // point.
        if (elapsed >= 0.5f) break;
        elapsed += Time::delta();
    }
    co_await seconds(0.5f);
    seedObjectTransform->setLocalScale(Vec3(0, 0, 0));
    treeObjectTransform->setLocalScale(Vec3(1, 1, 1));
}

// A scene out of a package file.

void Frax_AssetBundleSceneLoader::wake() {
    assetBundleDirectoryPath = Storage::path("AssetData");
    assetBundleFilePath = Paths::join(assetBundleDirectoryPath, assetBundleName);
    // The folder is created if missing, but loading starts only when the package file is already
    // there; otherwise nothing more happens.
    if (!Files::directoryExists(assetBundleDirectoryPath)) Files::makeDirectory(assetBundleDirectoryPath);
    if (Files::exists(assetBundleFilePath)) run(Co_Load());
}

Routine Frax_AssetBundleSceneLoader::Co_Load() {
    // A package that is open already cannot be opened a second time; packages open at once, so the bar jumps to 1.
    Shared<Package> package = Package::find(Paths::stem(assetBundleName));
    if (!package) package = Package::open(assetBundleFilePath);
    if (slider) slider->setValue(1);
    co_await endOfFrame();
    if (!package) co_return logError("Frax_AssetBundleSceneLoader: {0} does not open", assetBundleFilePath);
    // Scenes are listed by path, so the bare file name is compared: "Scenes/Cave.scene" matches a
    // sceneName of "Cave". If none matches, the routine ends without loading or logging anything.
    for (const String& path : package->scenePaths())
        if (Paths::stem(path) == sceneName) co_return Scenes::load(sceneName);
}

}  // namespace vq::app::m211001050
