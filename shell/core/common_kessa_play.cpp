/*
 * Uses a child's name as a marker that outlives the scene; a later copy that finds it destroys
 * itself.
 */
#include "shell/core/common_kessa_play.h"

namespace vq::app {

void Common_KessaPlay::wake() {
    if (findNode("OnKessaPlay")) {
        logInfo("OnKessaPlay exists already.");
        node().destroy();
    } else if (!Instance) {
        Instance = this;
    }
}

void Common_KessaPlay::OnKessaPlay() {
    _OnKessaPlay->setName("OnKessaPlay");
    node().keepAcrossScenes();
}

}  // namespace vq::app
