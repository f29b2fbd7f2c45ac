/*
 * Gives scene nodes small independent behaviours, started by engine callbacks or by a control. The
 * layer component remembers which pairs it switches off and gives just those back on a scene load
 * or at its own end. The blur button steps one counter through its materials and back to hidden.
 */
#include "lessons/c00/c000300106/props.h"

namespace vq::app::c000300106 {

void IgnoreLayerCol_lab::start() {
    ownLayer = node().layer();
    for (const int layer : ignoreLayerNum) {
        // A pair that does not meet already is left out of the list, so restore cannot switch on a
        // collision that was off before.
        if (!Physics::layersMeet(ownLayer, layer)) continue;
        defaultLayerList.add(layer);
        Physics::ignoreLayers(ownLayer, layer, true);
    }
    Scenes::loaded += {this, &IgnoreLayerCol_lab::OnSceneLoaded};
    isListening_ = true;
}

void IgnoreLayerCol_lab::OnSceneLoaded(String) { restore(); }

void IgnoreLayerCol_lab::restore() {
    for (const int layer : defaultLayerList) Physics::ignoreLayers(ownLayer, layer, false);
    defaultLayerList.clear();
}

void IgnoreLayerCol_lab::onDestroy() {
    // The pairs come back with the component, and nothing listens after it.
    restore();
    if (std::exchange(isListening_, false)) Scenes::loaded -= {this, &IgnoreLayerCol_lab::OnSceneLoaded};
}

Routine Frax_WaterBlend::grow() {
    if (!skinned) co_return;
    if (skinned->blendShapeWeight(0) >= 100) {
        skinned->setBlendShapeWeight(0, 100);
        co_return;
    }
    // The weight follows elapsed time, not frames: at speed 50 it is 25 after half a second and
    // the loop ends after two. The speed must be above zero for the loop to end.
    for (float elapsed = 0; speed * elapsed < 100; elapsed += Time::delta()) {
        skinned->setBlendShapeWeight(0, speed * elapsed);
        co_await endOfFrame();
    }
    skinned->setBlendShapeWeight(0, 100);
}

void Frax_DeskPourWater::onCollisionEnter(const Collision& collision) {
    if (setted || !collision.collider || collision.collider->node().name() != "Beaker") return;
    // A contact that fails here leaves setted false, so a later one can still place the puddle.
    if (!program() || program()->selectedChapter != 1 || node().childCount() == 0) return;
    const Ref<Node> puddle = node().child(0);
    puddle->setPosition(collision.point);
    puddle->show();
    setted = true;
}

void Test_Blur::start() {
    if (buttonTXT) buttonTXT->setText(formatText("Blur_{0}", blurLv));
}

void Test_Blur::Func_Enter() {
    if (blurLv == 0) {
        blurIMG->node().show();
        if (!blurMater.empty()) blurIMG->material = blurMater[0];
        buttonTXT->setText("Blur_1");
    } else if (blurLv >= 1 && blurLv <= 4) {
        if (blurMater.hasIndex(blurLv)) blurIMG->material = blurMater[blurLv];
        buttonTXT->setText(formatText("Blur_{0}", blurLv + 1));
    } else if (blurLv == 5) {
        blurIMG->node().hide();
        buttonTXT->setText("Blur_0");
        // The shared increment below turns -1 into 0, so the next press starts the cycle again.
        blurLv = -1;
    }
    ++blurLv;
}

void Btton::PopupCall() {
    if (program()) program()->SetPopup();
}

void Frax_LocationFace::onEnable() {
    if (!player) {
        if (const Ref<Manager_Lab> lab = Manager_Lab::Inn(); lab && lab->player)
            player = Ref<Node>(&lab->player->node());
    }
}

void Frax_LocationFace::update() {
    if (player) node().lookAt(player->position());
}

void MenuCananvasSubMenu::OnExecute() {
    event_graph::EventObject::OnExecute();
    BtnStart();
}

void MenuCananvasSubMenu::BtnStart() {
    if (program()) program()->Load_Scene(teleportDestination);
}

}  // namespace vq::app::c000300106
