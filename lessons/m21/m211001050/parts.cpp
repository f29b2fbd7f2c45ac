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
    if (isDownEvent) isExitEvent = true;
}

void Frax_WeatherInteraction::onPointerUp(PointerEvent&) {
    if (isDownEvent && !isExitEvent) clickEvent();
    isDownEvent = isExitEvent = false;
}

void Frax_Touch::Func_SelectInteractionObject(Ref<Node> _selectObject) {
    selectObject = _selectObject;
    interactionObj = _selectObject ? _selectObject->get<Frax_WeatherInteraction>() : Ref<Frax_WeatherInteraction>();
}

void Frax_Touch::Func_UnselectObject() {
    selectObject = {};
    interactionObj = {};
}

void Frax_Touch::update() {
    const List<Touch>& touches = Input::touches();
    if (touches.empty()) {
        Func_UnselectObject();
        IsTouchState = false;
        lastPinch_ = -1;
        return;
    }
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
        oldDragTouchPos = Vec3(touches[0].position.x, touches[0].position.y, 0);
    }
    if (!IsTouchState || !selectObject || !interactionObj) return;
    const Ref<Frax_Tutorial> tutorial = findComponent<Frax_Tutorial>();
    if (touches.size() >= 2) {
        const float pinch = (touches[0].position - touches[1].position).length();
        if (lastPinch_ >= 0 && interactionObj->IsZoom()) {
            const float size = std::clamp(selectObject->localScale().x + (pinch - lastPinch_) * zoomSpeed, 1.0f, 3.0f);
            selectObject->setLocalScale(Vec3(size, size, size));
            if (tutorial) tutorial->Func_ZoomTutorial();
        }
        lastPinch_ = pinch;
        return;
    }
    lastPinch_ = -1;
    const Vec2 delta = touches[0].delta;
    if (delta.length() <= 0) return;
    const float fromVertical = std::atan2(std::abs(delta.x), std::abs(delta.y)) * 180 / 3.14159265f;
    if (interactionObj->IsDrag() && fromVertical <= 30) {
        const Vec3 now(touches[0].position.x, touches[0].position.y, 0);
        selectObject->setLocalPosition(selectObject->localPosition() +
                                       Vec3(0, (now.y - oldDragTouchPos.y) * 0.002f, 0));
        oldDragTouchPos = now;
        return;
    }
    if (!interactionObj->IsRotate() && !interactionObj->IsDrag()) return;
    const Space space = rotateWorld ? Space::World : Space::Own;
    if (rotateAxisY) selectObject->rotate(Vec3(0, -delta.x * rotateSpeed, 0), space);
    if (rotateAxisX) selectObject->rotate(Vec3(delta.y * rotateSpeed, 0, 0), space);
    if (tutorial) tutorial->Func_RotationTutorial();
}

void Frax_Tutorial::Func_ShowGestureTutorial() {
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

void Frax_WorldWeatherObject::showSide(bool capture) {
    isCaptureState = capture;
    if (worldWeatherCaptureButton) worldWeatherCaptureButton->setActive(capture);
    if (backgroundFilterObject) backgroundFilterObject->setActive(!capture);
    if (weatherExplainObject) weatherExplainObject->setActive(!capture);
    if (backgroundImage) backgroundImage->setSprite(capture ? captureBackgroundSprite : explainBackgroundSprite);
}

void Frax_WorldWeatherObject::Func_Init() {
    showSide(true);
    if (clickAreaObject) clickAreaObject->show();
    if (clickGestureObject) clickGestureObject->show();
    if (backgroundObject) backgroundObject->setLocalEuler(Vec3(0, 0, 0));
}

void Frax_WorldWeatherObject::Button_ClickWeatherExplain() {
    if (clickGestureObject) clickGestureObject->hide();
    if (clickAreaObject) clickAreaObject->hide();
    if (audioSystem) audioSystem->Func_PlaySound("PageTurn");
    // Half a turn to the edge, the other side's picture, and back to face the pupil.
    const bool toCapture = !isCaptureState;
    tween::rotateLocal(backgroundObject, Vec3(0, 90, 0), 0.25f).onComplete(Callback<>(Owner(this), [this, toCapture] {
        showSide(toCapture);
        tween::rotateLocal(backgroundObject, Vec3(0, 0, 0), 0.25f).onComplete(Callback<>(Owner(this), [this] {
            if (clickAreaObject) clickAreaObject->show();
        }));
    }));
}

// The mushroom rock's background.

void m211001050_MushroomRockBackground::wake() {
    originals_.clear();
    instances_.clear();
    for (const Ref<Renderer>& renderer : backgroundMeshRendererList) {
        Shared<Material> original = renderer->sharedMaterial();
        originals_.add(original);
        instances_.add(renderer->material());
        renderer->setSharedMaterial(original);
    }
}

void m211001050_MushroomRockBackground::Func_ChangeAllMaterialOriginalToInstance() {
    for (int i = 0; i < backgroundMeshRendererList.size() && i < instances_.size(); ++i)
        backgroundMeshRendererList[i]->setSharedMaterial(instances_[i]);
}

void m211001050_MushroomRockBackground::Func_ChangeAllMaterialInstanceToOriginal() {
    for (int i = 0; i < backgroundMeshRendererList.size() && i < originals_.size(); ++i)
        backgroundMeshRendererList[i]->setSharedMaterial(originals_[i]);
}

void m211001050_MushroomRockBackground::Func_SetAlphaAllInstanceMaterial(float _alpha) {
    for (const Shared<Material>& material : instances_) {
        Color colour = material->color();
        colour.a = _alpha;
        material->setColor(colour);
    }
}

void m211001050_MushroomRockBackground::Func_SetEnabledAllBackgroundMeshRenderer(bool _enabled) {
    for (const Ref<Renderer>& renderer : backgroundMeshRendererList) renderer->setEnabled(_enabled);
}

void m211001050_MushroomRockBackground::Func_FadeOut() {
    stopAllRoutines();
    run(Co_Fade(false));
}

void m211001050_MushroomRockBackground::Func_FadeIn() {
    stopAllRoutines();
    run(Co_Fade(true));
}

Routine m211001050_MushroomRockBackground::Co_Fade(bool fadeIn) {
    Func_ChangeAllMaterialOriginalToInstance();
    Func_SetEnabledAllBackgroundMeshRenderer(true);
    for (float t = 0; t < fadeTime; t += Time::delta()) {
        Func_SetAlphaAllInstanceMaterial(fadeIn ? t / fadeTime : 1 - t / fadeTime);
        co_await nextFrame();
    }
    Func_SetAlphaAllInstanceMaterial(fadeIn ? 1 : 0);
    if (fadeIn)
        Func_ChangeAllMaterialInstanceToOriginal();
    else
        Func_SetEnabledAllBackgroundMeshRenderer(false);
}

// The rock-fragment animation.

void m211001050_RockAnimFragmentObject::wake() {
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
        rockFragmentRigidbody->velocity = Vec3(0, 0, 0);
        rockFragmentRigidbody->angularVelocity = Vec3(0, 0, 0);
        rockFragmentRigidbody->isKinematic = true;
    }
}

void m211001050_RockAnimFragmentObject::onParticleCollision(Ref<Node>) {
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
    cancelCalls("Func_LateNextAnim");
}

void m211001050_SpeleothemAnim::Func_DropWater() {
    if (!isPlaying) return;
    if (++dropWaterCount < maxDropWaterCount) return;
    dropWaterCount = 0;
    Func_NextAnim();
}

void m211001050_SpeleothemAnim::Func_NextAnim() {
    if (speleothemObjectList.empty()) return;
    animIndex = std::min(animIndex + 1, static_cast<int>(speleothemObjectList.size()) - 1);
    for (int i = 0; i < speleothemObjectList.size(); ++i) speleothemObjectList[i]->setActive(i == animIndex);
    // The grown speleothem stays a while, then the growth starts over.
    if (animIndex == static_cast<int>(speleothemObjectList.size()) - 1) {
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
    sequence.kill();
    Func_ShowObject();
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
    speleothemExplainButton->hide();
    limestoneCaveExplainButton->hide();
    speleothemExplainCloseButton->show();
    speleothemAnim->Func_PlayAnim();
}

void m211001050_Cave360Explain::Button_CloseSpeleothem() {
    speleothemAnim->Func_StopAnim();
    speleothemAnim->Func_HideObject();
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
