#include "lessons/e15/e152002105/ui_canvas.h"

namespace vq::app::e152002105 {

namespace {

constexpr const char* channels[] = {"_01Ani", "_02Ani", "_03Ani", "_04Ani", "_05Ani", "_06Ani"};

void switchGestures(Ref<Node> vessel, bool on) {
    vessel->get<TovinPinchScaleLimit>()->setEnabled(on);
    vessel->get<TovinDragRotate>()->setEnabled(on);
}

}  // namespace

Shared<Material> Models::inlayOf(int index) const {
    return chungja[index]->find("Shape/Body")->get<Renderer>()->material();
}

void Models::setChannels(int index, float value) {
    const Shared<Material> inlay = inlayOf(index);
    for (const char* channel : channels) inlay->setFloat(channel, value);
}

void Models::RestModel() {
    for (const Ref<Node> vessel : chungja) {
        vessel->hide();
        vessel->setLocalPosition(Vec3(0, -0.8f, 0));
        vessel->setLocalScale(Vec3::one * 100);
    }
    for (const Ref<Node> vessel : chungja_end) {
        vessel->hide();
        vessel->setLocalPosition(Vec3::zero);
        vessel->setLocalRotation(Quat::identity);
        vessel->setLocalScale(Vec3::one);
        switchGestures(vessel, true);
    }
    hide(Knife, Brush, PlaneKnife, Knife_Particle, PlaneKnife_Particle, Gama, GamaEffect, GamaBlock, Table);
    for (const Ref<Node> tool : {Knife, Brush, PlaneKnife}) tool->setLocalPosition(Vec3(0, -0.8f, 0));
}

void Models::LoadModel() {
    RestModel();
    ui().Btn_Prev->node().show();
    if (isInState(ContentStates::STEP1) || isInState(ContentStates::STEP2)) chungja_end[2]->show();
    if (isInState(ContentStates::ANIM)) chungja[0]->show();
    if (isInState(ContentStates::GAMA)) {
        show(chungja[selectIndex], Gama);
        setChannels(selectIndex, 1);
    }
    if (isInState(ContentStates::RESULT)) chungja_end[selectIndex]->show();
    // The table comes with the vessel in the making, and with it to the kiln: the marker's search stands in the bare
    // room, and the finished vessel alone over the card, to be turned and grown without sinking into the table.
    bool making = false;
    for (const Ref<Node> vessel : chungja) making = making || vessel->active();
    Table->setActive(making);
}

void Models::OnTacking() {
    logInfo("*** [ Models ] OnTacking : ");
    changeState(ContentStates::ANIM);
}

}  // namespace vq::app::e152002105
