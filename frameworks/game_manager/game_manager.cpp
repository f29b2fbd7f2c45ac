/*
 * Supplies the frame that gaze lessons share: camera background, gaze targets, the way out and
 * small lookups. The manager turns the camera's picture off as it wakes, builds the state machine
 * at its start, and puts the picture's setting back when destroyed. Objects made ready for gaze
 * get a receiver and a collider, and report their selection through a callback. The exit depends
 * on marker objects that must be looked up before leaving.
 */
#include "frameworks/game_manager/game_manager.h"

#include "common/return_rule.h"

namespace vq::app::game_manager {

void GameManager::wake() {
    // Read before it is switched off, since `onDestroy` restores this value; the optional stays
    // empty if this step has not run.
    catalogueVideoBackground = Ar::videoBackground();
    Ar::setVideoBackground(false);
}

void GameManager::start() {
    if (boardCanvas) {
        for (const Ref<Node> part : boardCanvas->children()) part->hide();
    }
    buildMachine();
}

void GameManager::onDestroy() {
    if (catalogueVideoBackground) Ar::setVideoBackground(*catalogueVideoBackground);
}

void VRControl::start() {
    logInfo("*** [ VRControl ] Start : " + String(isModeHMD ? "True" : "False"));
    Stereo::setEnabled(true);
}

namespace {

void prepareGazeObject(Ref<Node> object, Callback<String> callback, std::optional<Vec3> boxSize) {
    object->setTag(video_lobby::VRControl::Tag_Gaze_Object);
    for (const Ref<Graphic> graphic : object->getAllInChildren<Graphic>(Inactive::Include)) {
        // Graphics below the object stop taking rays, so that they do not catch the ray in place
        // of the object, whose own graphic is left as it is.
        if (&graphic->node() != &*object) graphic->raycastTarget = false;
    }
    // `VrObjectRayReceiver` is itself such a receiver, so a second call for the same object adds
    // no other receiver or collider, just the callback.
    if (!object->get<video_lobby::VizoObjectRayReceiver>()) {
        object->add<VrObjectRayReceiver>();
        const Ref<Collider> box = object->get<Collider>();
        logInfo("*** [ GazeObject ] Object : , " + (box ? box->node().name() : String()));
        if (!box && boxSize) {
            object->add<Collider>()->boxSize = *boxSize;
        } else if (!box) {
            // Without a given size, an object with a mesh renderer gets a mesh collider and one
            // without gets a box.
            object->add<Collider>()->kind = object->get<MeshRenderer>() ? ColliderKind::Mesh : ColliderKind::Box;
        }
    }
    if (!callback) return;
    const Ref<Node> selected = object;
    // The name is read at the click, so a later renaming is seen by the callback.
    object->get<video_lobby::VizoObjectRayReceiver>()->onClick.add(
        [selected, callback] { callback(selected->name()); });
}

}  // namespace

void VRInit_Extension::GazeObject(Ref<Node> object, Callback<String> callback) {
    prepareGazeObject(object, callback, std::nullopt);
}

void VRInit_Extension::GazeObject(Ref<Node> object, Callback<String> callback, Vec3 boxSize) {
    prepareGazeObject(object, callback, boxSize);
}

void ExitMarkers::InitExit() {
    _checkObj_OnHollinPlay = findNode("OnHollinPlay");
    _checkObj_OnKessaPlay = findNode("OnKessaPlay");
}

void ExitMarkers::ApplicationExit(bool dips) const {
    const auto textOf = [](Ref<Node> marker) { return marker ? marker->name() : String(); };
    logInfo("*** [Exit] OnHollinPlay : " + textOf(_checkObj_OnHollinPlay));
    logInfo("*** [Exit] OnKessaPlay : " + textOf(_checkObj_OnKessaPlay));
    // The catalogue is chosen when the Kessa marker was found and the Hollin one was not. With
    // both or neither, as before `InitExit`, this is false.
    const bool toCatalogue = !_checkObj_OnHollinPlay && _checkObj_OnKessaPlay;
    if (toCatalogue && dips) {
        ArTransition::fullScreen = true;
        if (const Ref<ArTransition> transition = findComponent<ArTransition>()) transition->play(false);
    }
    leaveLesson(toCatalogue);
}

void BillboardPanel::lateUpdate() {
    // A canvas is read from behind its forward axis: it turns that axis away from the rig, so that it faces it.
    const Ref<Node> rig = VRControl::Instance()->CameraRig;
    // The point mirrors the rig through the panel: with the rig at z 0 and the panel at z 3, the
    // panel looks at z 6.
    if (rig) node().lookAt(node().position() * 2 - rig->position());
}

Ref<Node> FindHelper::FirstKavelByName(const String& name) {
    // Walks through the scene's nodes at each call, so a caller that needs the node often should
    // keep it.
    for (const Ref<Node> node : findAllNodes(Inactive::Include)) {
        if (node->name() == name) return node;
    }
    return {};
}

float AnimatorExtension::GetAnimatonLength(Ref<Animator> animator, const String& clipName) {
    if (!animator) return 0;
    for (const Shared<AnimationClip>& clip : animator->clips()) {
        // The name is checked against the clips first, so an unknown one gives 0 without asking
        // for its length.
        if (clip->name() == clipName) return animator->clipLength(clipName);
    }
    return 0;
}

}  // namespace vq::app::game_manager
