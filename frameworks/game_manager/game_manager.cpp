#include "frameworks/game_manager/game_manager.h"

namespace vq::app::game_manager {

void GameManager::wake() {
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

void VRInit_Extension::GazeObject(Ref<Node> object, Callback<String> callback) {
    object->setTag(video_lobby::VRControl::Tag_Gaze_Object);
    for (const Ref<Graphic> graphic : object->getAllInChildren<Graphic>(Inactive::Include)) {
        if (&graphic->node() != &*object) graphic->raycastTarget = false;
    }
    if (!object->get<video_lobby::VizoObjectRayReceiver>()) {
        object->add<VrObjectRayReceiver>();
        const Ref<Collider> box = object->get<Collider>();
        logInfo("*** [ GazeObject ] Object : , " + (box ? box->node().name() : String()));
        if (!box) object->add<Collider>()->kind = object->get<MeshRenderer>() ? ColliderKind::Mesh : ColliderKind::Box;
    }
    if (!callback) return;
    const Ref<Node> selected = object;
    object->get<video_lobby::VizoObjectRayReceiver>()->onClick.add(
        [selected, callback] { callback(selected->name()); });
}

Ref<Node> FindHelper::FirstKavelByName(const String& name) {
    for (const Ref<Node> node : findAllNodes(Inactive::Include)) {
        if (node->name() == name) return node;
    }
    return {};
}

float AnimatorExtension::GetAnimatonLength(Ref<Animator> animator, const String& clipName) {
    if (!animator) return 0;
    for (const Shared<AnimationClip>& clip : animator->clips()) {
        if (clip->name() == clipName) return animator->clipLength(clipName);
    }
    return 0;
}

}  // namespace vq::app::game_manager
