#include "lessons/c00/c000300108/effects.h"

namespace vq::app::c000300108 {

void SpokenPanel::start() {
    if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) manager->NarrationsSound(narration());
}

void frax_swimUIsound::onEnable() {
    if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) manager->NarrationsSound(28);
}

Routine Frax_appear_disappear::hide() {
    co_await seconds(1);
    node().hide();
}

void Frax_appear_disappear::onDisable() {
    hideAfter.stop();
    node().hide();
}

Routine Frax_BloodEffect::spread() {
    if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) manager->EffectSound(9);
    for (int each = 0; each < blood.size(); ++each) {
        if (each > 0) co_await seconds(0.25f);
        setShown(blood[each], true);
    }
    if (!blood.empty()) co_await seconds(0.25f);
    co_await seconds(1.5f);
    setShown(board, true);
    node().hide();
}

Routine Frax_DestroySelf::showLater() {
    co_await seconds(4.415f);
    if (x && !x->active()) {
        x->show();
        if (x->name() == "LifeTool") {
            setShown(nameTag, true);
            logInfo("{0}", nameTag ? nameTag->name() : String("no name tag"));
            if (const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn()) {
                setShown(ui->freeMoveButton, true);
                setShown(ui->HelpmeManObstacleGroup, true);
            }
        }
    }
    co_await seconds(2);
    node().hide();
}

void Frax_DestroySelf::HelpPopUpOff() {
    if (x && !x->active()) x->show();
    node().hide();
}

void Frax_DestroyObject::ObjDestroy() {
    tween::after(DestroyTime, {this, [this] { node().destroy(); }});
}

void Frax_EventTrigger::start() {
    const Ref<EventTrigger> trigger = node().add<EventTrigger>();
    trigger->down.add({this, [this](Shared<PointerEvent> data) { OnPointerDown(data); }});
    trigger->drag.add({this, [this](Shared<PointerEvent> data) { OnDrag(data); }});
    trigger->endDrag.add({this, [this](Shared<PointerEvent> data) { OnEndDrag(data); }});
}

void Frax_EventTrigger::OnPointerDown(Shared<PointerEvent>) { logInfo("Pointer Down"); }
void Frax_EventTrigger::OnDrag(Shared<PointerEvent>) { logInfo("Drag"); }
void Frax_EventTrigger::OnEndDrag(Shared<PointerEvent>) { logInfo("End Drag"); }

}  // namespace vq::app::c000300108
