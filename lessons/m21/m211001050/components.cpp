/*
 * Drives the moving parts of a weathering lesson: touch handling for the shown object, two-sided
 * weather cards, a fading background, rock, cave and tree animations, labels that follow scene
 * points, and a scene loaded from a package. Frame hooks, pointer events and button handlers start
 * the work; tweens, delayed calls and coroutines carry it on over later frames. The fade, the cave
 * cross-fade and the tree growth stop their earlier run before starting again, so two runs never
 * write the same values. The mushroom rock's background and the rock fragments prepare copies or
 * rest poses in wake, which has to run before their other methods.
 */
#include <algorithm>
#include <cmath>

#include "lessons/m21/m211001050/weathering.h"

namespace vq::app::m211001050 {

// Touch: one finger turns (or, on a draggable object, lifts with a vertical swipe), two fingers resize.

void Frax_WeatherInteraction::onPointerDown(PointerEvent&) {
    // A click is a down and an up with the pointer inside at the end. The exit flag is cleared
    // here because one left over from an earlier press would swallow this click.
    isDownEvent = true;
    isExitEvent = false;
}

void Frax_WeatherInteraction::onPointerEnter(PointerEvent&) { isExitEvent = false; }

void Frax_WeatherInteraction::onPointerExit(PointerEvent&) { isExitEvent = true; }

void Frax_WeatherInteraction::onPointerUp(PointerEvent&) {
    // Sliding off cancels the click only while the pointer stays outside: onPointerEnter clears
    // the flag again, so leaving, returning and then releasing still clicks.
    if (isDownEvent && !isExitEvent) clickEvent();
    isDownEvent = false;
}

void Frax_Touch::Func_SelectInteractionObject(Ref<Node> _selectObject) {
    selectObject = _selectObject;
    // A node without the interaction component leaves interactionObj empty, and update then
    // ignores the touch.
    interactionObj = _selectObject ? _selectObject->get<Frax_WeatherInteraction>() : Ref<Frax_WeatherInteraction>();
}

void Frax_Touch::Func_UnselectObject() {
    selectObject = {};
    interactionObj = {};
}

void Frax_Touch::update() {
    const List<Touch>& touches = Input::touches();
    const Ref<Frax_Main> main = Frax_Main::Instance();
    if (!touches.empty() && touches[0].phase == TouchPhase::Began) {
        const Ref<Camera> camera = Camera::main();
        const RayHit hit = camera ? Physics::raycast(camera->screenRay(touches[0].position)) : RayHit();
        // The hit is kept from the first finger's press onward, so a finger that later slides off
        // the object still controls it. A press on nothing clears target, and the guard further
        // down ends the gesture.
        target = hit ? hit.node : Ref<Node>();
        if (hit) IsTouchState = true;
        // A press anywhere on the shown object, its click areas included, takes hold of the object.
        if (target && main && main->InteractionObj &&
            (target == main->InteractionObj || target->isInside(main->InteractionObj)))
            Func_SelectInteractionObject(main->InteractionObj);
    }
    // With the last finger gone the hold on the object ends, so the next press has to hit it
    // again. selectObject is kept.
    if (touches.empty()) {
        interactionObj = {};
        IsTouchState = false;
        return;
    }
    if (!target || !interactionObj) return;
    const Ref<Frax_Tutorial> tutorial = main && main->IsTutorial ? main->TutorialClass : Ref<Frax_Tutorial>();
    Node& object = interactionObj->node();
    const Touch& first = touches[0];
    // IsTouchState lasts until all fingers are up, so lifting one of two fingers carries on as a
    // one-finger gesture.
    if (touches.size() == 1 && IsTouchState) {
        if (interactionObj->IsDrag()) {
            // A resting finger has a zero delta; the check avoids dividing by zero and gives a
            // zero direction, which counts as not vertical.
            const Vec2 way = first.delta.length() > 0 ? first.delta / first.delta.length() : Vec2(0, 0);
            // 0.866 is about the cosine of 30 degrees, so a swipe within 30 degrees of vertical
            // lifts and any other turns. A delta of (1, 2) gives 0.894 and lifts; (1, 1) gives
            // 0.707 and turns.
            if (std::abs(way.y) > 0.866f) {
                drag(object, first);
                return;
            }
            // Recorded while turning too, so that when the swipe becomes vertical, drag measures
            // from the latest finger position and the object doesn't jump.
            oldDragTouchPos = Vec3(first.position.x, first.position.y, 0);
            rotate(object, first.delta, tutorial);
        } else if (interactionObj->IsRotate()) {
            rotate(object, first.delta, tutorial);
        }
    } else if (touches.size() > 1 && interactionObj->IsZoom()) {
        const Touch& second = touches[1];
        // Taking each finger's delta off its position gives the finger distance of the previous
        // frame; c is the distance now.
        const float p = ((first.position - first.delta) - (second.position - second.delta)).length();
        const float c = (first.position - second.position).length();
        // Spreading fingers make p - c negative, and the negative factor turns that into growth:
        // from 200 to 220 in a 0.02 s frame, scale 1 aims at 1 + (-20 * 0.02 * -0.1) = 1.04. The
        // target is held between 1 and 3 and built from x alone, so the object is drawn towards a
        // uniform scale.
        const float s = std::clamp(object.localScale().x + (p - c) * Time::delta() * -0.1f, 1.0f, 3.0f);
        // The share of the way covered this frame, capped at 1 so that a long frame can't
        // overshoot the target scale.
        const float share = std::min(Time::delta() * zoomSpeed, 1.0f);
        const Vec3 now = object.localScale();
        object.setLocalScale(now + (Vec3(s, s, s) - now) * share);
        if (tutorial) tutorial->Func_ZoomTutorial();
        logInfo("Zoom {0}", object.localScale().x);
    }
}

void Frax_Touch::rotate(Node& object, Vec2 d, const Ref<Frax_Tutorial>& tutorial) {
    const Space space = rotateWorld ? Space::World : Space::Own;
    // The axis points along -X and the angle is negated as well, so a positive d.y turns the
    // object positively about +X. Sideways travel has only one minus: a positive d.x turns it
    // negatively about +Y.
    if (rotateAxisX) object.rotate(Vec3(-1, 0, 0), -(rotateSpeed * d.y), space);
    if (rotateAxisY) object.rotate(Vec3(0, 1, 0), -(rotateSpeed * d.x), space);
    if (tutorial) tutorial->Func_RotationTutorial();
}

void Frax_Touch::drag(Node& object, const Touch& touch) {
    const Vec3 now(touch.position.x, touch.position.y, 0);
    if (touch.phase == TouchPhase::Began) oldDragTouchPos = now;
    if (touch.phase == TouchPhase::Moved) {
        const Ref<Camera> camera = Camera::main();
        // Both finger positions are projected back at the object's own depth, so the difference is
        // the world distance the finger covers there and the object keeps up with it, near or far.
        const float depth = camera->worldToScreen(object.position()).z;
        const Vec3 to = camera->screenToWorld(Vec3(now.x, now.y, depth));
        const Vec3 from = camera->screenToWorld(Vec3(oldDragTouchPos.x, oldDragTouchPos.y, depth));
        // Only the height changes; the sideways part of the swipe is dropped.
        object.setPosition(object.position() + Vec3(0, to.y - from.y, 0));
        oldDragTouchPos = now;
    }
    if (touch.isLifted()) oldDragTouchPos = Vec3(0, 0, 0);
}

void Frax_Tutorial::Func_ShowGestureTutorial() { run(Func_CheckShowGestureTutorialTime()); }

Routine Frax_Tutorial::Func_CheckShowGestureTutorialTime() {
    // The three tutorial steps are called together after the delay; update also calls the turn and
    // zoom steps when the learner makes those gestures.
    co_await seconds(showGestureTutorialTime);
    Func_RotationTutorial();
    Func_ZoomTutorial();
    Func_SlidebarTutorial();
}

// The world weather cards.

void Frax_WorldWeatherObject::Func_Init() {
    // Puts the card back on its capture side, whatever side it showed, with both rotations at zero
    // so that the next turn starts from a flat card.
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
    // The click area is out of reach while the card turns, so a second click there can't start
    // another turn midway. Func_RotateBackground shows it again at the end; clickGestureObject
    // stays hidden until Func_Init.
    if (clickAreaObject) clickAreaObject->hide();
    if (clickGestureObject) clickGestureObject->hide();
    Func_RotateBackground();
}

void Frax_WorldWeatherObject::turn(float degrees, Callback<> then) {
    // The angle is an absolute local one, not a step, and each call takes 0.5 s. A change of side
    // is two calls, so about 1 s.
    turning_ = tween::rotateLocal(backgroundObject, Vec3(0, degrees, 0), 0.5f).onComplete(then);
}

void Frax_WorldWeatherObject::Func_RotateBackground() {
    if (audioSystem) audioSystem->Func_PlaySound("PageTurn");
    auto shownIf = [](const Ref<Node>& node, bool on) {
        if (node) node->setActive(on);
    };
    // A quarter turn to the edge, the other side's picture, and a quarter turn on: the card turns one way only.
    if (isCaptureState) {
        shownIf(worldWeatherCaptureButton, false);
        // The flag flips at the start of the turn, so during it the flag already names the side
        // being turned to.
        isCaptureState = false;
        turn(90, Callback<>(Owner(this), [this, shownIf] {
                 // The filter and picture change in the completion of the first quarter, when the
                 // card is edge-on and the swap can't be seen. The explanation waits for the
                 // second quarter.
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
        // Continues from 180 up to 270 and 360 instead of going back to 0, which would turn the
        // card the opposite way.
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
    // The fade writes alpha into these copies, so the material assets set in the list stay
    // unchanged. An entry without changeMaterial gets no copy here.
    for (InstnaceMaterial& entry : instanceMaterialList)
        if (entry.changeMaterial) entry.instanceMaterial = entry.changeMaterial->copy();
}

void m211001050_MushroomRockBackground::swap(bool toInstance) {
    // A renderer's material is matched by name; one that matches nothing keeps its own.
    for (const Ref<Renderer>& renderer : backgroundMeshRendererList) {
        if (!renderer) continue;
        // The list is edited locally and handed back with setSharedMaterials after the loop; the
        // renderer takes the new materials there, all in one go.
        List<Shared<Material>> materials = renderer->sharedMaterials();
        for (Shared<Material>& material : materials)
            for (const InstnaceMaterial& entry : instanceMaterialList) {
                const Shared<Material>& from = toInstance ? entry.originalMaterial : entry.instanceMaterial;
                const Shared<Material>& to = toInstance ? entry.instanceMaterial : entry.originalMaterial;
                if (material && from && to && material->name() == from->name()) {
                    material = to;
                    // The first matching entry wins. Without the break, the material just put in
                    // could match a later entry by name and be exchanged again.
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
        // Only alpha is replaced; the copy keeps its red, green and blue.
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
    // A fade still running is stopped first; otherwise two coroutines would set alpha in turn and
    // each would finish with its own last step.
    coFade.stop();
    coFade = run(Co_Fade(FADE_TYPE::FadeOut));
}

void m211001050_MushroomRockBackground::Func_FadeIn() {
    coFade.stop();
    // Changes materials and alpha only; it doesn't enable renderers that a finished fade-out has
    // switched off.
    coFade = run(Co_Fade(FADE_TYPE::FadeIn));
}

Routine m211001050_MushroomRockBackground::Co_Fade(FADE_TYPE type) {
    // Both ways ramp the copies from opaque to clear over 1 s; a fade-in then gives the background its own materials.
    constexpr float fadeTime = 1;
    Func_ChangeAllMaterialOriginalToInstance();
    // With frames of 0.25 s the alphas are 1, 0.75, 0.5 and 0.25; at 1 s the loop ends and the
    // last step takes over. A fade started midway through another begins at opaque again.
    for (float elapsed = 0;;) {
        Func_SetAlphaAllInstanceMaterial(std::clamp(1 - elapsed / fadeTime, 0.0f, 1.0f));
        co_await endOfFrame();
        elapsed += Time::delta();
        if (elapsed >= fadeTime) break;
    }
    if (type == FADE_TYPE::FadeOut)
        Func_SetEnabledAllBackgroundMeshRenderer(false);
    else
        Func_ChangeAllMaterialInstanceToOriginal();
}

// The rock-fragment animation.

void m211001050_RockAnimFragmentObject::wake() {
    rockFragmentRigidbody = node().get<RigidBody>();
    // Without a body there is nothing to drop, so the component removes itself; the other methods
    // check for the body as well.
    if (!rockFragmentRigidbody) return destroyComponent();
    nowCount = 0;
    // The rest pose is taken once, before anything moves, because Func_Play returns the fragment
    // to it for every round.
    defaultLocalPosition = node().localPosition();
    defaultLocalRotateion = node().localRotation();
    defaultLocalScale = node().localScale();
    rockFragmentRigidbody->useGravity = false;
    // Kinematic and without gravity, the fragment stays fixed in the rock until enough particles
    // have hit it.
    rockFragmentRigidbody->isKinematic = true;
}

void m211001050_RockAnimFragmentObject::Func_Play() {
    if (!rockFragmentRigidbody) return;
    nowCount = 0;
    node().setLocalPosition(defaultLocalPosition);
    node().setLocalRotation(defaultLocalRotateion);
    node().setLocalScale(defaultLocalScale);
    // A fragment that fell in an earlier round still has its speed and spin; clearing them lets
    // the new round start at rest.
    rockFragmentRigidbody->velocity = Vec3(0, 0, 0);
    rockFragmentRigidbody->angularVelocity = Vec3(0, 0, 0);
    rockFragmentRigidbody->useGravity = false;
    rockFragmentRigidbody->isKinematic = true;
}

void m211001050_RockAnimFragmentObject::onParticleCollision(Ref<Node>) {
    // With maxCount 3, hits one and two only count and the third lets go. Hits after that set the
    // same values again.
    if (!rockFragmentRigidbody || ++nowCount < maxCount) return;
    // Worn loose, the fragment drops, drawn larger so that it shows in the close-up.
    rockFragmentRigidbody->useGravity = true;
    rockFragmentRigidbody->isKinematic = false;
    node().setLocalScale(Vec3(3, 3, 3));
}

void m211001050_RockAnim::Func_Play() {
    // The sand is switched by its particle limit: 1000 lets it flow, and 0 in Func_Stop leaves no
    // room for particles.
    for (const Ref<Particles>& sand : sandParticleList)
        if (sand) sand->maxCount = 1000;
    for (const Ref<m211001050_RockAnimFragmentObject>& fragment : rockAnimFragmentObjectList)
        if (fragment) fragment->Func_Play();
}

// Stops the sand only. Fragments stay where they fell until the next Func_Play puts them back.
void m211001050_RockAnim::Func_Stop() {
    for (const Ref<Particles>& sand : sandParticleList)
        if (sand) sand->maxCount = 0;
}

// Pieces already active are left alone. The list is used without checks here and in Func_Stop, so
// it must have no empty entries.
void m211001050_BrokenRockAnim::Func_Play() {
    for (const Ref<Node>& piece : brokenRockAnimObject)
        if (!piece->active()) piece->show();
}

void m211001050_BrokenRockAnim::Func_Stop() {
    for (const Ref<Node>& piece : brokenRockAnimObject) piece->hide();
}

// The speleothem and the limestone cave.

void m211001050_SpeleothemAnim::Func_ShowObject() {
    // The list holds the growth stages in order, and one is visible at a time; the first is the
    // starting stage.
    for (int i = 0; i < speleothemObjectList.size(); ++i) speleothemObjectList[i]->setActive(i == 0);
    if (animBackgroundObject) animBackgroundObject->show();
}

void m211001050_SpeleothemAnim::Func_HideObject() {
    for (const Ref<Node>& stage : speleothemObjectList) stage->hide();
    if (animBackgroundObject) animBackgroundObject->hide();
}

void m211001050_SpeleothemAnim::Func_PlayAnim() {
    if (speleothemObjectList.empty()) return;
    // Playback begins at the first stage, and isPlaying lets Func_DropWater count from here on. An
    // empty list returns before that flag is set.
    animIndex = 0;
    isPlaying = true;
    for (int i = 0; i < speleothemObjectList.size(); ++i) speleothemObjectList[i]->setActive(i == 0);
}

void m211001050_SpeleothemAnim::Func_StopAnim() {
    isPlaying = false;
    // The delayed restart may still be pending; left alone, it would make the first stage visible
    // again after the animation was closed.
    cancelCalls("Func_LateNextAnim");
}

void m211001050_SpeleothemAnim::Func_DropWater() {
    if (!isPlaying) return;
    // With maxDropWaterCount 5, the fifth drop moves on to the next stage, and Func_NextAnim sets
    // the count back to 0.
    if (++dropWaterCount >= maxDropWaterCount) Func_NextAnim();
}

void m211001050_SpeleothemAnim::Func_NextAnim() {
    dropWaterCount = 0;
    // With a single stage there is nothing to grow into: the index passes the end and that stage
    // stays as it is.
    if (++animIndex >= speleothemObjectList.size()) return;
    for (int i = 0; i < speleothemObjectList.size(); ++i) speleothemObjectList[i]->setActive(i == animIndex);
    // The grown speleothem stays 3 s while the next drops already count; then the growth starts over.
    if (animIndex == speleothemObjectList.size() - 1) {
        animIndex = 0;
        callLater("Func_LateNextAnim", 3);
    }
}

void m211001050_SpeleothemAnim::Func_LateNextAnim() {
    for (int i = 0; i < speleothemObjectList.size(); ++i) speleothemObjectList[i]->setActive(i == 0);
}

void m211001050_LimestoneCaveAnim::Func_ShowObject() {
    // The two caves are components, so their nodes are taken only where the component is set;
    // empty entries are skipped in the loop.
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
    // The sequence repeats without end, so opening the cave again must end the old one or both
    // would fade caveNow.
    sequence.kill();
    // Only caveNow is faded; cavePast stays opaque throughout. The fades run from 3 to 4.5 s and
    // from 7.5 to 9 s, and the round ends with caveNow at 0, as it began, so the repeat has no
    // visible jump.
    caveNow->setAlpha(0);
    cavePast->setAlpha(1);
    // The past for 3 s, a fade to now, now for 3 s, a fade back: 9 s a round.
    sequence = tween::sequence()
                   .insert(3, tween::fade(caveNow, 1, 1.5f))
                   .insert(7.5f, tween::fade(caveNow, 0, 1.5f))
                   .loops(-1);
}

// Offers the explanation without opening it: the open button is visible and the close button is
// not. The open and close handlers below swap the two.
void m211001050_Cave360Explain::Func_ShowSpeleothemExplain() {
    speleothemExplainButton->show();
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
    // explainObject is shared by both explanations, so hiding either one hides it for the other
    // too.
    if (explainObject) explainObject->hide();
    speleothemExplainCloseButton->hide();
}

void m211001050_Cave360Explain::Func_HideLimestoneCaveExplain() {
    limestoneCaveExplainButton->hide();
    if (explainObject) explainObject->hide();
    limestoneCaveExplainCloseButton->hide();
}

void m211001050_Cave360Explain::Button_OpenSpeleothem() {
    speleothemExplainButton->hide();
    speleothemExplainCloseButton->show();
    // Showing brings up the background and first stage; playing then lets the water drops count.
    // Without the second call the speleothem would stay at its first stage.
    speleothemAnim->Func_ShowObject();
    speleothemAnim->Func_PlayAnim();
    // Without an audio system the explanation still opens, just with no narration.
    if (const Ref<Frax_AudioSystem> audio = Frax_AudioSystem::Inn()) audio->Func_PlayVoice("Narration_12");
}

void m211001050_Cave360Explain::Button_CloseSpeleothem() {
    speleothemExplainButton->show();
    speleothemExplainCloseButton->hide();
    speleothemAnim->Func_HideObject();
    // Hiding leaves isPlaying set and a delayed restart pending, so the animation also has to be
    // stopped.
    speleothemAnim->Func_StopAnim();
    if (const Ref<Frax_AudioSystem> audio = Frax_AudioSystem::Inn()) audio->Func_StopVoice();
}

void m211001050_Cave360Explain::Button_OpenLimestoneCave() {
    limestoneCaveExplainButton->hide();
    limestoneCaveExplainCloseButton->show();
    limestoneCaveAnim->Func_ShowObject();
    // Each opening starts the cross-fade afresh from the past cave.
    limestoneCaveAnim->Func_PlayAnim();
    if (const Ref<Frax_AudioSystem> audio = Frax_AudioSystem::Inn()) audio->Func_PlayVoice("Narration_13");
}

void m211001050_Cave360Explain::Button_CloseLimestoneCave() {
    limestoneCaveExplainButton->show();
    limestoneCaveExplainCloseButton->hide();
    limestoneCaveAnim->Func_HideObject();
    limestoneCaveAnim->Func_StopAnim();
    if (const Ref<Frax_AudioSystem> audio = Frax_AudioSystem::Inn()) audio->Func_StopVoice();
}

}  // namespace vq::app::m211001050

namespace vq::app::m211001050 {

// Following labels.

void Frax_FollowUI::take() {
    if (!rectTransform) rectTransform = node().get<UiRect>();
    // The camera is looked up on each call while the rectangle is kept once found.
    // Func_UpdateFollowUI calls this whenever either is missing, so a camera that appears later is
    // picked up.
    mainCamera = Camera::main();
}

void Frax_FollowUI::Func_UpdateFollowUI() {
    if (!followTargetTransform) return;
    if (!rectTransform || !mainCamera) take();
    if (!rectTransform || !mainCamera) return;
    Node& label = rectTransform->node();
    const Vec3 target = followTargetTransform->position();
    if (isScreenSpace) {
        const Vec3 viewport = mainCamera->worldToViewport(target);
        const bool inView = viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
        // A target outside the 0 to 1 viewport range has its label parked far away instead of
        // hidden, so the node stays active.
        label.setPosition(inView ? mainCamera->worldToScreen(target) : Vec3(10000, 10000, 10000));
    } else {
        label.setPosition(target);
        // Scaling with distance keeps the label about the same size on screen: with
        // scaleOneDistance 0.1, a target 5 units away gives scale 0.5 and one 10 away gives 1.
        ratioScreenToWorld = (target - mainCamera->node().position()).length() * scaleOneDistance;
        label.setLocalScale(Vec3(ratioScreenToWorld, ratioScreenToWorld, ratioScreenToWorld));
    }
    if (billboard) {
        Vec3 away = label.position() - mainCamera->node().position();
        // Dropping the height difference turns the label about the vertical axis only, so it stays
        // upright when the camera is higher or lower.
        away.y = 0;
        label.setRotation(Quat::lookRotation(away));
    }
    // Applied last, so it overrides the billboard rotation when both options are on.
    if (billboardReverseCameraForawrd) label.setRotation(Quat::lookRotation(-mainCamera->node().forward()));
}

void m211001050_ObjectViewport::lateUpdate() {
    if (!backgroundImage || !backgroundImage->texture || !targetCamera || !targetTransform || !targetUI) return;
    const Vec3 point = targetCamera->worldToViewport(targetTransform->position());
    const float w = static_cast<float>(backgroundImage->texture->width());
    const float h = static_cast<float>(backgroundImage->texture->height());
    // Viewport shares become texture pixels measured from the picture's middle: in a 1000 by 600
    // texture, (0.75, 0.5) gives (250, 0). A point behind the camera has negative depth and is
    // parked far away.
    targetUI->node().setLocalPosition(point.z >= 0 ? Vec3(point.x * w - w * 0.5f, point.y * h - h * 0.5f, 0)
                                                   : Vec3(10000, 10000, 10000));
}

// Rock sounds and the tree's growth.

void m211001050_RockAnimSFX::Randomize(List<Shared<AudioClip>>& list, int shuffle) {
    // Makes shuffle + 1 passes, so 0 still shuffles once and a negative value leaves the order
    // alone. Each pass swaps an entry with itself or a later one.
    for (; shuffle >= 0; --shuffle)
        for (int i = 0; i + 1 < list.size(); ++i) std::swap(list[i], list[Random::range(i, list.size())]);
}

void m211001050_RockAnimSFX::Func_PlayOneShotRandom() {
    if (randomRockSFXList.empty()) return;
    playOnce(randomRockSFXList[Random::range(0, randomRockSFXList.size())]);
}

void m211001050_TreeGrowthAnim::onEnable() {
    // Each enabling replays the growth from the start, so a run left from before must not go on
    // moving the seed.
    coTreeGrowth.stop();
    treeObjectTransform->show();
    // The tree is active but scaled to nothing; the coroutine reveals it by scale alone.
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
        // Both points are read every frame, so the fall follows them if they move.
        const Vec3 from = seedFallStartPoint->position(), to = seedFallEndPoint->position();
        seedObjectTransform->setPosition(from + (to - from) * share);
        co_await endOfFrame();
        // Tested before the time is added, so the frame with share 1 is drawn first. With 0.2 s
        // frames the shares are 0, 0.4, 0.8 and 1, and the seed lands exactly on the end point.
        if (elapsed >= 0.5f) break;
        elapsed += Time::delta();
    }
    co_await seconds(0.5f);
    // The seed vanishes and the full-size tree appears in the same step, about 3 s after enabling.
    // The seed is scaled down, not hidden; onEnable restores its scale.
    seedObjectTransform->setLocalScale(Vec3(0, 0, 0));
    treeObjectTransform->setLocalScale(Vec3(1, 1, 1));
}

// A scene out of a package file.

void Frax_AssetBundleSceneLoader::wake() {
    assetBundleDirectoryPath = Storage::path("AssetData");
    assetBundleFilePath = Paths::join(assetBundleDirectoryPath, assetBundleName);
    // The directory is created on first use, but without the package file in it nothing is loaded.
    if (!Files::directoryExists(assetBundleDirectoryPath)) Files::makeDirectory(assetBundleDirectoryPath);
    if (Files::exists(assetBundleFilePath)) run(Co_Load());
}

Routine Frax_AssetBundleSceneLoader::Co_Load() {
    // A package that is open already cannot be opened a second time; packages open at once, so the bar jumps to 1.
    Shared<Package> package = Package::find(Paths::stem(assetBundleName));
    if (!package) package = Package::open(assetBundleFilePath);
    if (slider) slider->setValue(1);
    // One frame passes so that the full bar can be drawn before the scene is replaced.
    co_await endOfFrame();
    if (!package) co_return logError("Frax_AssetBundleSceneLoader: {0} does not open", assetBundleFilePath);
    // Paths are compared by file name without folder or extension, so "Maps/Cave.scene" matches
    // the sceneName "Cave". The first match loads and ends the routine; with no match the current
    // scene stays.
    for (const String& path : package->scenePaths())
        if (Paths::stem(path) == sceneName) co_return Scenes::load(sceneName);
}

}  // namespace vq::app::m211001050
