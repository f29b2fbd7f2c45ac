#pragma once

#include "frameworks/image_target/pattern.h"

namespace vq::app::image_target {

/// Plays one of the first `count` idle clips, chosen at random, when the player has finished the last one: `prefix`
/// followed by the name. Returns the pick, or -1 while a clip still plays or there is no player.
int playRandomIdle(Ref<ClipPlayer> player, const String& prefix, const List<String>& names, int count);

/// A play manager whose lesson has a board of figures to sort by dragging; every entry to the board puts them back.
class ClassificationPlayManager : public PlayManager {
public:
    bool mIsClassificationDefaultPosition = false;  ///< the figures go back to where they started
    List<Ref<Node>> classificationObject;           ///< the figures, by slot
    List<Vec3> classificationObjectPosition;        ///< their start local positions, by slot

protected:
    void start() override { classificationObjectPosition = List<Vec3>::filled(classificationObject.size()); }

    VQ_EXPOSE(ClassificationPlayManager, mIsClassificationDefaultPosition, classificationObject)
};

/// A figure on the board: it follows the finger in the plane parallel to the screen from where it was pressed, and
/// stores its start place in its slot.
class ClassificationManager : public Component, public MouseHandler {
public:
    int index = 0;  ///< its slot
    Ref<ClassificationPlayManager> playMgr;

    /// Puts every figure back at its start place.
    void SetDefaultPosition();

protected:
    void start() override;
    void update() override;
    void onMouseDown() override { run("Drag", Drag()); }

private:
    Routine Drag();

    VQ_EXPOSE(ClassificationManager, index, SetDefaultPosition)
};

}  // namespace vq::app::image_target
