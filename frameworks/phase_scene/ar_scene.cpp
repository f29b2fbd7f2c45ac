/*
 * Runs a marker lesson as a row of phases, with its content under Pivot, which moves between the
 * marker and a place before the camera. Enabling registers for the marker events and starts the
 * camera; the start sequence then enters phase 0, and the first accepted detection, real or played
 * by the markerless button, leads to phase 1. ChangePhase leaves the old phase, enters the new one
 * and waits for its script, giving up after a wait if a newer change has overtaken it. Without AR
 * the lesson begins at phase 1.
 */
#include "frameworks/phase_scene/ar_scene.h"

#include "frameworks/phase_scene/cache_transform.h"
#include "frameworks/phase_scene/event_handler.h"
#include "frameworks/phase_scene/root.h"
#include "frameworks/phase_scene/sound_manager.h"
#include "frameworks/phase_scene/util.h"

namespace vq::app::phase_scene {

Task<> ArPhase::Activate() {
    co_await Phase::Activate();
    JUtil::ResetTransform(Camera::main()->node());
    if (host_->_learningPhase != 0) co_return;

    const Ref<Node> button = Assets::prototype("Gui/Btn_Markerless")->clone(findNode("CanvasOverlay"));
    button->setLocalPosition({0, -250, 0});
    markerlessButton_ = button;
    button->get<Button>()->onClick += [scene = host_.as<ArScene>(), button] {
        scene->OnClick_MarkerlessStart();
        button->destroy();
    };
}

Task<> ArPhase::Deactivate() {
    if (markerlessButton_) markerlessButton_->destroy();  // it would lie over the controls of every later phase
    return Phase::Deactivate();
}

void ArScene::wake() {
    if (!PelzoBase::EnableAR) return;
    Pivot->setParent(SceneCamera->node());
    JUtil::ResetTransform(SceneCamera->node());
    // Remembered while Pivot hangs on the camera, since OnLostMarker brings this state back.
    JCacheTransform::Add(Pivot);
    Pivot->hide();
    if (PelzoRoot::Instance->UseMarqet) Pivot->setLocalEuler({-90, 0, 0});
}

void ArScene::onEnable() {
    PhasedScene::onEnable();
    if (!PelzoBase::EnableAR) return;
    // Registered before the camera starts, so that the first detection finds its handler.
    JEventHandler::RegisterEvent<Ref<PelzoObjectTag>>("OnDetectedMarker", {this, &ArScene::OnDetectedMarker});
    JEventHandler::RegisterEvent<Ref<PelzoObjectTag>>("OnLostMarker", {this, &ArScene::OnLostMarker});
    PelzoRoot::Instance->EnableAR();
    Ar::startCamera();
}

void ArScene::onDisable() {
    stopAllRoutines();
    if (PelzoBase::EnableAR) {
        JEventHandler::UnregisterEvent<Ref<PelzoObjectTag>>("OnDetectedMarker", {this, &ArScene::OnDetectedMarker});
        JEventHandler::UnregisterEvent<Ref<PelzoObjectTag>>("OnLostMarker", {this, &ArScene::OnLostMarker});
        Ar::stopCamera();
        // The root may already be gone when the scene is torn down.
        if (PelzoRoot::Instance) PelzoRoot::Instance->DisableAR();
    }
    PhasedScene::onDisable();
}

void ArScene::Reset() {
    PhasedScene::Reset();
    // -1 means no phase: runStartSequence turns it into 0, and ChangePhase then has nothing to
    // deactivate.
    if (PelzoBase::EnableAR) _learningPhase = -1;
}

void ArScene::StartSceneAsync() { whenReady({this, &ArScene::runStartSequence}); }

Task<> ArScene::runStartSequence() {
    if (PelzoBase::StartScene && StartScene) {
        MainMenu->hide();
        // An earlier run has faded the image to 0, so its color is restored first. It stays active
        // for four seconds, three in full and one fading, and attachToMarker refuses markers for
        // as long.
        StartScene->color = Color::white;
        show(StartScene);
        co_await WaitForSeconds(3);
        tween::fade(StartScene, 0, 1);
        co_await WaitForSeconds(1);
        hide(StartScene);  // before the menu: its bubbles take touches until the first phase has been left
        MainMenu->show();
    }
    // A phase that is already set, say 3, is kept. -1 becomes 0, and without AR 0 becomes 1, as
    // there is no marker to wait for.
    if (_learningPhase < 0) _learningPhase = 0;
    if (!PelzoBase::EnableAR && _learningPhase == 0) _learningPhase = 1;
    co_await ChangePhase(_learningPhase);
    // A marker before the camera while the start image showed was passed over, and the tracker tells no more of it
    // while it stays in view: once the lesson asks for a marker, it counts as found.
    if (PelzoBase::EnableAR && DetectedAfterStart && _learningPhase == 0) {
        for (const Ref<PelzoObjectTag>& tag : node().getAllInChildren<PelzoObjectTag>()) {
            const Ref<ImageTarget> target = tag->node().get<ImageTarget>();
            if (!target || !target->isTracked()) continue;
            OnDetectedMarker(tag);
            // One is enough: a second tag would pull Pivot over to itself.
            break;
        }
    }
}

Task<> ArScene::ChangePhase(int phase, bool) {
    if (!canChangeTo(phase)) co_return;
    Time::setScale(1);  // a phase paused by its script is left running
    if (!lock_change_scene) stopAllRoutines();
    // Identifies this change for the checks after the waits. If phase 3 is asked for while a
    // change to 1 still waits for the old phase to deactivate, the change to 1 returns there and
    // never enters its phase.
    const int change = beginLeaving();
    if (_learningPhase >= 0) {
        co_await _phases[_learningPhase]->Deactivate();
        if (superseded(change)) co_return;
    }
    if (StartScene) hide(StartScene);

    enter(phase);
    // A negative phase only leaves the old one, which is how endScene closes the lesson.
    if (phase < 0) co_return;
    const Ref<Phase> next = _phases[phase];
    SetGuiPhaseIndex(next->PhaseIndex(), true);
    co_await next->Activate();
    if (superseded(change)) co_return;
    co_await next->UpdateAsync();
}

void ArScene::OnClick_ChangePhase(int phase) {
    JSoundManager::Instance->PlayEffect("ButtonClick1");
    // Asking for phase 3 leads to 3 from phase 2, but to 0 from phase 0, so the wait for the
    // marker can't be skipped this way.
    ChangePhase(_learningPhase == 0 ? 0 : phase, true);
}

void ArScene::BeginPhase() {
    JSoundManager::Instance->PlayEffect("ButtonClick2");
    ChangePhase(1);
}

Task<> ArScene::endScene() {
    JSoundManager::Instance->PlayEffect("ButtonClick1");
    Reset();
    // Awaited so that leaving is over before the root goes home.
    co_await ChangePhase(-1);
    PelzoRoot::Instance->GoHome();
}

void ArScene::OnClick_MarkerlessStart() {
    // Plays a detection and a loss in a row: the first shows Pivot and moves on to phase 1, the
    // second takes Pivot off the tag and puts it before the camera. Without a tag both handlers
    // return at once.
    const Ref<PelzoObjectTag> tag = node().getInChildren<PelzoObjectTag>();
    JEventHandler::ExecuteEvent("OnDetectedMarker", tag);
    JEventHandler::ExecuteEvent("OnLostMarker", tag);
}

void ArScene::OnDetectedMarker(Ref<PelzoObjectTag> tag) {
    // A refused marker leaves DetectedAfterStart on, so a later detection can still start phase 1.
    if (!attachToMarker(tag)) return;
    // Later detections only move the content back onto the marker; the phase runs on.
    if (DetectedAfterStart) ChangePhase(1, true);
    MarkerDetecting = true;
    DetectedAfterStart = false;
}

bool ArScene::attachToMarker(Ref<PelzoObjectTag> tag) {
    if (!tag || (StartScene && StartScene->node().active())) return false;
    if (const Ref<Node> uiCamera = JUtil::FindTransform(SceneCamera->node(), "UI Camera")) {
        uiCamera->get<Camera>()->fieldOfView = SceneCamera->fieldOfView;
        uiCamera->setTag("Untagged");
    }
    Pivot->show();
    // Made once, under the tag's parent and not the tag itself, so that OnLostMarker can take
    // Pivot off the marker.
    if (!First_Pos) First_Pos = JUtil::CreateKavel("First_Pos", tag->node().parent());
    Pivot->setParent(tag->node());
    JUtil::ResetTransform(Pivot);
    InputModelRotator->RotatePinch = false;
    InputModelRotator->Reset();
    return true;
}

void ArScene::OnLostMarker(Ref<PelzoObjectTag> tag) {
    // Pivot is hidden from waking until the first detection, so a loss before that changes
    // nothing.
    if (!tag || !CheckActiveAllParents(Pivot)) return;
    if (First_Pos) Pivot->setParent(First_Pos);
    JCacheTransform::Reset(Pivot);
    InputModelRotator->RotatePinch = true;
    InputModelRotator->Reset();
    // Has to follow both resets, because the point is converted from Pivot's own space to the
    // world's.
    Camera::main()->node().lookAt(Pivot->toWorldPoint(InputModelRotator->Pivot));
    MarkerDetecting = false;
}

bool ArScene::CheckActiveAllParents(Ref<Node> transform) {
    // Climbs to the root; the missing parent above it counts as active, and so does a null node.
    return !transform || (transform->active() && CheckActiveAllParents(transform->parent()));
}

}  // namespace vq::app::phase_scene
