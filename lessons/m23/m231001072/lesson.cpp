/*
 * Runs a lesson as steps behind a marker gate, with one hub that holds the sound, fade, marker and
 * gesture systems. At wake the hub ends its steps and the marker picture is written; the title's
 * start button then fades out and in and asks the hub for the main step. That step polls until the
 * picture target counts as tracked, then shows a menu whose buttons ask the hub for other steps.
 * The hub turns the gestures off and ends the running step before it starts the next, so a step
 * that wants gestures must turn them on in its own StartStep.
 */
#include "lessons/m23/m231001072/lesson.h"

#include <cmath>

#include "common/ar/marker_file.h"
#include "common/return_rule.h"

namespace vq::app::m231001072 {

// Sound

void m231001072_AudioSystem::play(AudioSource& source, const String& name, const char* emptyWarning,
                                  const char* missingWarning) {
    // Both early returns come before the source is touched, so a bad name leaves the clip that is
    // playing alone.
    if (name.empty()) return logWarning(emptyWarning);
    const Shared<AudioClip> clip = FindAudioClip(name);
    // The caller's text ends in an open quote; the name and the closing quote are added here,
    // giving "BGM Play Not Found AudioClip 'x'".
    if (!clip) return logWarning(String(missingWarning) + name + "'");
    // The same name played twice starts again from the beginning rather than being ignored.
    source.stop();
    source.playClip(clip);
}

void m231001072_AudioSystem::BGMPlay(const String& name) {
    play(*bgmAudioSource, name, "BGM Play AudioClip Parameter Null Or Empty", "BGM Play Not Found AudioClip '");
}
void m231001072_AudioSystem::SfxPlay(const String& name) {
    play(*sfxAudioSource, name, "Sfx Play AudioClip Parameter Null Or Empty", "Sfx Play Not Found AudioClip '");
}
void m231001072_AudioSystem::VoicePlay(const String& name) {
    play(*voiceAudioSource, name, "Sfx Play AudioClip Parameter Null Or Empty", "Sfx Play Not Found AudioClip '");
}
void m231001072_AudioSystem::NarrationPlay(const String& name) {
    play(*narrationAudioSource, name, "Sfx Play AudioClip Parameter Null Or Empty", "Sfx Play Not Found AudioClip '");
}

Shared<AudioClip> m231001072_AudioSystem::FindAudioClip(const String& name) const {
    for (const Shared<AudioClip>& clip : audioClipList) {
        // An empty entry ends the search. With the list [a, empty, b], "a" is found but "b" is
        // not, so the list must have no gaps.
        if (!clip) {
            logInfo("m231001072_AudioSystem Error (" + name + ")\nan empty entry in the clip list");
            return {};
        }
        if (clip->name() == name) return clip;
    }
    return {};
}

float m231001072_AudioSystem::GetAudioClipLength(const String& name) const {
    const Shared<AudioClip> clip = FindAudioClip(name);
    return clip ? clip->length() : 0;
}

// Fade

void m231001072_Fade::FadeIn(Callback<> endEvent) { fade(fadeInEndValue, true, std::move(endEvent)); }
void m231001072_Fade::FadeOut(Callback<> endEvent) { fade(fadeOutEndValue, false, std::move(endEvent)); }

// `isFade` is true while a fade may start. A call made during a fade is dropped along with its
// endEvent, so a caller must not count on the event coming.
void m231001072_Fade::fade(float to, bool isIn, Callback<> endEvent) {
    if (!isFade) return;
    isFade = false;
    fadeCanvasObject->show();
    tween::fade(fadeGroup, to, fadeTime).onComplete([this, isIn, endEvent] {
        // The default handler goes first because it sets `isFade` back to true. An endEvent may
        // then start the next fade itself, as the title's start button does; in the other order
        // that fade would be dropped.
        if (isIn) {
            DefaultFadeInEndEvent();
        } else {
            DefaultFadeOutEndEvnet();
        }
        if (endEvent) endEvent();
    });
}

void m231001072_Fade::DefaultFadeInEndEvent() {
    fadeCanvasObject->hide();
    isFade = true;
}

// The canvas stays shown here, so it goes on covering the screen until a fade-in has ended and
// hidden it.
void m231001072_Fade::DefaultFadeOutEndEvnet() { isFade = true; }

// Marker

String m231001072_MarqetSystem::MarkerFilePath() const {
    return contentManager->MediaDataPath() + "/" + markerData + "." + markerFileExtension;
}

// A failed write is only logged, and the target gets the path either way. This has to run before
// tracking starts, which ContentInit sees to at wake. With the default settings and a marker
// called "cloud", the file is "cloud.png" in the media folder for "m231001072".
void m231001072_MarqetSystem::WriteMarkerData() {
    const String path = MarkerFilePath();
    try {
        writeMarkerFile(markerData, path, isOverwrite);
    } catch (const Fault& failure) {
        logWarning(failure.what());
    }
    if (!Files::exists(path)) logInfo("Marqet Marker File Not Found - Marker Name: " + markerData);
    imageTargetController->pathKind = PathKind::Absolute;
    imageTargetController->path = path;
}

// Observation

void m231001072_ObjectObserveSystem::update() {
    if (!EventSystem::current()) return;
    touchList.clear();
    for (const Touch& touch : Input::touches()) touchList.add(touch);
    for (const Touch& touch : touchList) {
        // One finger on the UI drops the whole frame's touches, including those of fingers on the
        // model. The target is kept, so the gesture can go on in a later frame.
        if (EventSystem::current()->isPointerOverUi(touch.finger)) return touchList.clear();
    }
    if (!touchList.empty() && touchList[0].phase == TouchPhase::Began && observeCamera) {
        const Ray ray = observeCamera->screenRay(touchList[0].position);
        if (const RayHit hit = Physics::raycast(ray, observeCamera->farClip, raycastLayer)) {
            // The node of the body is taken, not that of the collider, so a model built from
            // several colliders under one body moves as a whole.
            if (hit.collider && hit.collider->body()) observeTargetTransform = hit.collider->body()->node();
        }
        // Sets the drag's starting point, so that the first Moved frame measures from this touch
        // and not from an earlier one.
        oldDragPosition = Vec3(Input::mousePosition().x, Input::mousePosition().y, 0);
    }
    bool anyDown = false;
    for (const Touch& touch : touchList) anyDown = anyDown || !touch.isLifted();
    // An empty list lets go of the target too, which is why touchList[0] below is sure to exist.
    if (!anyDown) observeTargetTransform = {};
    if (observeTargetTransform) {
        const Vec2 delta = touchList[0].delta;
        // A resting finger has no direction to normalize; the zero vector gives v = 0, which
        // counts as a turn, by nothing.
        const Vec3 direction = delta == Vec2() ? Vec3() : Vec3(delta.x, delta.y, 0).normalized();
        // v is the cosine of the angle between the drag and the vertical, and 0.866 is about cos
        // 30°. A delta of (1, 10) gives v = 0.995 and moves the model; (3, 4) gives 0.8 and turns
        // it.
        const float v = std::abs(dot(direction, Vec3::up));
        if (isTranslate && touchList.size() == 1 && v > 0.866f) Translate();
        if (isScale && touchList.size() >= 2) Scale();
        if (isRotate && touchList.size() == 1 && v <= 0.866f) Rotate();
    }
    touchList.clear();
}

void m231001072_ObjectObserveSystem::Translate() {
    const Touch& touch = touchList[0];
    const Vec3 now(touch.position.x, touch.position.y, 0);
    switch (touch.phase) {
        case TouchPhase::Began: oldDragPosition = now; break;
        case TouchPhase::Moved: {
            // Both screen points are projected at the model's own depth, so the world distance
            // between them matches what the finger covered there. Only its y part is used, which
            // keeps the model on its vertical line.
            const float depth = observeCamera->worldToScreen(observeTargetTransform->position()).z;
            const Vec3 newPoint = observeCamera->screenToWorld(Vec3(now.x, now.y, depth));
            const Vec3 oldPoint = observeCamera->screenToWorld(Vec3(oldDragPosition.x, oldDragPosition.y, depth));
            oldDragPosition = now;
            observeTargetTransform->translate(Vec3(0, newPoint.y - oldPoint.y, 0), Space::World);
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: oldDragPosition = Vec3(); break;
        default: break;
    }
}

void m231001072_ObjectObserveSystem::Rotate() {
    const Touch& touch = touchList[0];
    // At the default speed of 0.3, a delta.x of 10 turns by -3.
    observeTargetTransform->rotate(Vec3::up, -rotateSpeed * touch.delta.x, Space::World);
    // Kept up to date while turning as well, so a drag that bends towards the vertical doesn't
    // make Translate jump by the distance already covered.
    oldDragPosition = Vec3(touch.position.x, touch.position.y, 0);
}

// Compares the finger distance before and after this frame's deltas. From 200 to 260 in a frame of
// 0.02 s, at scale 1, the goal is 1 + 60 * 0.02 * 0.1 = 1.12; the share is 0.02 * 10 = 0.2, so the
// new scale is 1.024. The x scale stands for all three axes, and a model outside 1 to 3 is drawn
// back into that range.
void m231001072_ObjectObserveSystem::Scale() {
    const Touch& first = touchList[0];
    const Touch& second = touchList[1];
    const float before = ((first.position - first.delta) - (second.position - second.delta)).length();
    const float now = (first.position - second.position).length();
    const float goal =
        std::clamp(observeTargetTransform->localScale().x + (before - now) * Time::delta() * -0.1f, 1.0f, 3.0f);
    // The cap at 1 keeps a long frame from overshooting the goal.
    const float share = std::min(Time::delta() * scaleSpeed, 1.0f);
    observeTargetTransform->setLocalScale(lerp(observeTargetTransform->localScale(), Vec3(goal, goal, goal), share));
}

void m231001072_ObservationTarget::Init() {
    if (!myTransform) myTransform = node();
    // `isSave` means that the pose is still to be saved. It is taken once, so later calls can't
    // overwrite it with a pose the pupil has changed.
    if (!isSave) return;
    savedLocalPosition = myTransform->localPosition();
    savedLocalAngle = myTransform->localEuler();
    savedLocalScale = myTransform->localScale();
    isSave = false;
}

void m231001072_ObservationTarget::LoadSavedTransformValue() {
    // Makes sure there is a saved pose: on a target that hasn't woken yet, the present pose is
    // saved and then put back unchanged.
    Init();
    myTransform->setLocalPosition(savedLocalPosition);
    myTransform->setLocalEuler(savedLocalAngle);
    myTransform->setLocalScale(savedLocalScale);
}

void m231001072_CameraCollision::UpdatePosition() {
    if (!collisionTargetTransform) return;
    const Vec3 forward = collisionTargetTransform->forward();
    // The cast starts behind the reference point and runs forward just as far as that point, so
    // obstacles beyond it don't count.
    const Vec3 start = collisionTargetTransform->position() - forward * raycastStartDistance;
    const float share = std::min(raycastMovemnetSpeed * Time::delta(), 1.0f);
    if (const RayHit hit =
            Physics::sphereCast(Ray(start, forward), raycastRadius, raycastStartDistance, collisionDetectionLayer)) {
        // The hit point plus one radius along the normal is the centre of the touching sphere,
        // which holds the camera off the surface.
        node().setPosition(lerp(node().position(), hit.point + hit.normal * raycastRadius, share));
    } else {
        // The rest place is the parent's origin, so the camera must hang under a node that marks
        // it.
        node().setLocalPosition(lerp(node().localPosition(), Vec3(), share));
    }
}

void m231001072_ButtonShuffle::onEnable() {
    List<Vec2> places;
    // The places are read before the shuffle and handed out by index after it, so the set of
    // places stays the same however often the object is shown. The list itself keeps its new
    // order.
    for (const Ref<UiRect>& rect : shuffleButtonPlacardArr) places.add(rect->anchoredPosition());
    Shuffle(shuffleButtonPlacardArr);
    for (int i = 0; i < shuffleButtonPlacardArr.size(); ++i) shuffleButtonPlacardArr[i]->setAnchoredPosition(places[i]);
}

// The hub

void m231001072_ContentManager::Init() {
    // No step is current yet, so StartStep would not hide a canvas that was left visible in the
    // scene.
    for (const Ref<m231001072_ContentStep>& step : contentStepArr) {
        if (step) step->EndStep();
    }
}

// An unknown step is logged and the running one stays, though tweens and gestures have been
// stopped by then. Asking for the current step ends it and starts it afresh.
void m231001072_ContentManager::StartStep(CONTENT_STEP startStep) {
    tween::killAll();
    observeSystem->SetRotate(false);
    observeSystem->SetScale(false);
    observeSystem->SetTranslate(false);
    Ref<m231001072_ContentStep> found;
    for (const Ref<m231001072_ContentStep>& step : contentStepArr) {
        // If two entries carry the same step value, the later one wins.
        if (step && step->contentStep == startStep) found = step;
    }
    if (!found) return logInfo("Not Found Next Step: " + enumName(startStep));
    if (nowContentStep) nowContentStep->EndStep();
    nowContentStep = found;
    nowContentStep->StartStep();
    // This comes after the step's own start, so its camera point overrides a pose set there. A
    // step without a point leaves the camera where it was.
    if (found->stepCameraPoint && objectCamera) {
        objectCamera->node().setPosition(found->stepCameraPoint->position());
        objectCamera->node().setRotation(found->stepCameraPoint->rotation());
    }
}

void m231001072_ContentManager::SetAllStepCanvasAlpha(float alpha) {
    for (const Ref<m231001072_ContentStep>& step : contentStepArr) {
        if (step) step->CanvasAlpha(alpha);
    }
}

String m231001072_ContentManager::MediaDataPath() {
    // Every platform keeps it in the storage folder, where the catalogue's media cache and its delete find it.
    mediaPathStringBuilder = Storage::path("MediaData/" + contentId);
    return mediaPathStringBuilder;
}

Routine m231001072_ContentManager::ContentExitProcess() {
    audioSystem->BGMStop();
    audioSystem->NarrationStop();
    audioSystem->VoiceStop();
    // The confirm button doesn't close the popup, so the time scale is still 0 from its pause.
    if (Time::scale() != 1) Time::setScale(1);
    for (const Ref<EventSystem>& system : findComponents<EventSystem>()) {
        if (system->node().activeInHierarchy()) system->node().hide();
    }
    co_await seconds(0.5f);
    // Without a loadable "Main" scene there is nothing to go back to, and the application quits.
    if (Scenes::canLoad("Main")) {
        leaveLesson();
    } else {
        Application::quit();
    }
}

void m231001072_ContentInit::wake() {
    contentManager->marqetSystem->StopTracking();
    contentManager->marqetSystem->WriteMarkerData();
    // Has to be read before the next line changes it, or onDestroy could not tell what to restore.
    screenWasKeptOn = Device::isScreenKeptOn();
    Device::keepScreenOn();
}

void m231001072_ContentInit::onDestroy() {
    if (!screenWasKeptOn) Device::letScreenSleep();
}

void m231001072_ContentTitle::OnStartButton() {
    contentManager->audioSystem->SfxPlay("Game Start");
    contentManager->fadeSystem->FadeOut([this] {
        // The title goes while the screen is covered, and the main step begins only once the
        // fade-in has ended.
        titleCanvasObject->hide();
        contentManager->fadeSystem->FadeIn([this] { ContentStart(); });
    });
}

void m231001072_CommonUI::wake() {
    // Hides the node directly, since HideContentQuitPopup would also change alpha, narration and
    // time scale.
    if (contentQuitPopupUI->active()) contentQuitPopupUI->hide();
}

void m231001072_CommonUI::OnCaptureButton() {
    contentManager->audioSystem->SfxPlay("Camera Shutter");
    contentManager->Capture();
}
void m231001072_CommonUI::OnContentExitButton() {
    contentManager->audioSystem->SfxPlay("click");
    ShowContentQuitPopup();
}
void m231001072_CommonUI::OnContentExitCancelButton() {
    contentManager->audioSystem->SfxPlay("click");
    HideContentQuitPopup();
}
void m231001072_CommonUI::OnContentExitConfirmButton() {
    contentManager->audioSystem->SfxPlay("click");
    contentManager->ContentExit();
}

// Alpha 0 hides the steps without ending them, so they keep their state behind the popup. Music
// and voice are not paused here.
void m231001072_CommonUI::ShowContentQuitPopup() {
    rightTopButtonUI->hide();
    contentManager->SetAllStepCanvasAlpha(0);
    contentManager->audioSystem->NarrationPause();
    Time::setScale(0);
    contentQuitPopupUI->show();
}

void m231001072_CommonUI::HideContentQuitPopup() {
    rightTopButtonUI->show();
    // All steps go back to alpha 1, not to an earlier value.
    contentManager->SetAllStepCanvasAlpha(1);
    contentManager->audioSystem->NarrationUnPause();
    Time::setScale(1);
    contentQuitPopupUI->hide();
}

// Main menu and marker gate

void m231001072_CloudsFormMain::StartStep() {
    mainUI->SetActiveCanvas(true);
    contentManager->audioSystem->BGMPlay("6. Dream Workshop");
    // Once the gate has been passed the flag stays set, so coming back from another step leads
    // straight to the menu.
    if (isMarkerTracked) {
        contentManager->objectCamera->setEnabled(true);
        mainUI->ShowContentSelectPanel();
        contentManager->audioSystem->NarrationPlay("main_0");
        return;
    }
    // While the gate waits the camera's own picture shows through the viewfinder.
    contentManager->objectCamera->setEnabled(false);
    mainUI->ShowContentMarkerTrackingPanel();
    contentManager->marqetSystem->StartTracking();
    contentManager->audioSystem->NarrationPlay("marker_tracking");
    run(CheckMarkerTracked());
}

Routine m231001072_CloudsFormMain::CheckMarkerTracked() {
    while (!contentManager->marqetSystem->imageTargetController->tracked) co_await nextFrame();
    contentManager->marqetSystem->StopTracking();
    // Must be set before StartStep runs again, or that call would open the gate once more. The
    // call doesn't go through the hub, so EndStep isn't run and the tracking panel is hidden by
    // hand above.
    isMarkerTracked = true;
    contentManager->audioSystem->NarrationStop();
    mainUI->HideContentMarkerTrackingPanel();
    StartStep();
}

void m231001072_CloudsFormMain::EndStep() {
    mainUI->SetActiveCanvas(false);
    mainUI->HideContentMarkerTrackingPanel();
    mainUI->HideContentSelectPanel();
}

// Sets the flag that CheckMarkerTracked polls, so skipping the marker takes the same path as
// finding it.
void m231001072_CloudsFormMain::MarkerFree() { contentManager->marqetSystem->imageTargetController->tracked = true; }

void m231001072_CloudsFormMain::PrincipleStep() {
    // EndStep hides the panels but leaves the narration running, so it is stopped before the
    // switch.
    contentManager->audioSystem->NarrationStop();
    contentManager->StartStep(CONTENT_STEP::Principle);
}

void m231001072_CloudsFormMain::ConditionStep() {
    contentManager->audioSystem->NarrationStop();
    contentManager->StartStep(CONTENT_STEP::Condition);
}

void m231001072_CloudsFormMainUI::OnPrincipleStartButton() {
    main->contentManager->audioSystem->SfxPlay("click");
    main->PrincipleStep();
}
void m231001072_CloudsFormMainUI::OnConditionStartButton() {
    main->contentManager->audioSystem->SfxPlay("click");
    main->ConditionStep();
}
void m231001072_CloudsFormMainUI::OnMarkerFreeButton() { main->MarkerFree(); }

// Condition menu

void m231001072_CloudsFormCondition::StartStep() {
    conditionUI->SetActiveCanvas(true);
    contentManager->audioSystem->NarrationStop();
    conditionUI->ShowConditionUI();
}

void m231001072_CloudsFormCondition::EndStep() {
    conditionUI->SetActiveCanvas(false);
    conditionUI->HideConditionUI();
}

void m231001072_CloudsFormCondition::go(CONTENT_STEP step) {
    tween::killAll();
    contentManager->audioSystem->NarrationStop();
    contentManager->StartStep(step);
}

// The click plays on the effects channel, which stopping the narration doesn't touch, so it can be
// heard across the step change.
void m231001072_CloudsFormConditionUI::click() const { condition->contentManager->audioSystem->SfxPlay("click"); }
void m231001072_CloudsFormConditionUI::OnMainButton() {
    click();
    condition->StartMain();
}
void m231001072_CloudsFormConditionUI::OnOrographicLiftingButton() {
    click();
    condition->StartOrographicLifting();
}
void m231001072_CloudsFormConditionUI::OnConvectionalLiftingButton() {
    click();
    condition->StartConvectionalLifting();
}
void m231001072_CloudsFormConditionUI::OnFrontalLiftingButton() {
    click();
    condition->StartFrontalLifting();
}
void m231001072_CloudsFormConditionUI::OnConvergenceButton() {
    click();
    condition->StartConvergence();
}

}  // namespace vq::app::m231001072
