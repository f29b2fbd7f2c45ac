/*
 * Lets the figures on a board be dragged and sent back to where they began. On start each figure
 * writes its local position into its own slot of the shared play manager, and a flag there later
 * makes the first figure to update return them all. Idle clips are picked apart from this.
 */
#include "frameworks/image_target/classification.h"

namespace vq::app::image_target {

int playRandomIdle(Ref<ClipPlayer> player, const String& prefix, const List<String>& names, int count) {
    if (!player || player->isPlaying()) return -1;
    // The smaller bound keeps the pick within the names when `count` exceeds them.
    const int pick = Random::range(0, std::min(count, names.size()));
    player->play(prefix + names[pick]);
    return pick;
}

void ClassificationManager::start() {
    if (const Ref<Node> found = findNode("PlayManager")) playMgr = found->get<ClassificationPlayManager>();
    if (playMgr && playMgr->classificationObjectPosition.hasIndex(index)) {
        playMgr->classificationObjectPosition[index] = node().localPosition();
    }
}

void ClassificationManager::update() {
    if (!playMgr || !playMgr->mIsClassificationDefaultPosition) return;
    // Cleared before the move, so that the other figures' updates find nothing left to do.
    playMgr->mIsClassificationDefaultPosition = false;
    SetDefaultPosition();
}

void ClassificationManager::SetDefaultPosition() {
    if (!playMgr) return;
    const List<Ref<Node>>& figures = playMgr->classificationObject;
    for (int slot = 0; slot < figures.size(); ++slot) {
        if (figures[slot] && playMgr->classificationObjectPosition.hasIndex(slot)) {
            figures[slot]->setLocalPosition(playMgr->classificationObjectPosition[slot]);
        }
    }
}

Routine ClassificationManager::Drag() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) co_return;
    const float depth = camera->worldToScreen(node().position()).z;
    const auto underPointer = [](Ref<Camera> eye, float z) {
        const Vec2 pointer = Input::mousePosition();
        return eye->screenToWorld(Vec3(pointer.x, pointer.y, z));
    };
    // Keeps the pressed spot under the pointer; without it the figure's origin would jump there.
    const Vec3 offset = node().position() - underPointer(camera, depth);
    while (Input::mouseHeld(0)) {
        node().setPosition(underPointer(camera, depth) + offset);
        co_await nextFrame();
    }
}

}  // namespace vq::app::image_target
