/*
 * Runs a virtual well plate: picking up one of two droppers arms it, and tapping a well sends it
 * there, pours what it holds and records that by well number. Two lists hold the indicator and the
 * solution of a well, and once both are set Mix repaints the well from a colour table. The armed
 * flags and target steer the per-frame flight in update, so clearing target stops a dropper.
 * Indicator drops, page turns and message timers share the one slot, current, where a new start
 * displaces the last. At the end, a marker component shows the opening message once.
 */
#include "lessons/e15/e152001011/indicator_plate.h"

#include "engine/core/text.h"

namespace vq::app::e152001011 {

namespace {
// Wells are numbered from 1 to 40, so 0 is free to mean "not a well".
constexpr int wellCount = 40;
// Highest indicator and solution numbers. They stop the paging and bound the table lookup in Mix;
// both count from 1.
constexpr int indicators = 4, solutions = 8;
constexpr float poured = 0.6f;  // alpha of a liquid in a well
const Color clearModeTint = Color::bytes(242, 255, 127, 255);
}  // namespace

void Playmanager::wake() {
    if (WaterDropParticle) WaterDropParticle->stop();
}

// Each frame covers a share of the distance left, 4 times the frame time: at 0.02 s that is 8%, so
// a dropper starts fast and slows as it nears the well.
void Playmanager::update() {
    if (!target) return;
    const float step = 4 * Time::delta();
    const auto follow = [&](const Ref<Node>& dropper, const Ref<Node>& well, const List<int>& held) {
        // A dropper flies only to a well that holds none of its own kind yet. The drop routines
        // write that entry after their wait, and the write ends the flight.
        const int number = wellNumber(well);
        if (!dropper || number == 0 || held[number] != 0) return;
        dropper->setPosition(lerp(dropper->position(), target->position(), step));
    };
    if (move && LiquidActive) follow(LiquidSpoidTransform, Liquidclickobj, BeakerList);
    if (AcidMove && AcidActive) follow(AcidSpoidTransform, acidclickobj, LiquidList);
}

// ---- droppers

void Playmanager::firstPick() {
    if (NarOnetime) return;
    run(narrate(1));
    NarOnetime = true;
}

// Arms the indicator dropper and sends the solution dropper home. Target is emptied so that update
// doesn't pull the dropper to the well tapped last; it moves again only after the next tap.
void Playmanager::LiquidObjClick() {
    firstPick();
    LiquidActive = true;
    Liquidclickobj = acidclickobj = target = {};
    LiquidOutlineObj->getInChildren<Outline>()->setEnabled(true);
    AcidOutlineObj->getInChildren<Outline>()->setEnabled(false);
    tween::moveLocalY(MoveBeakerSpoid, 0.4f, 0.7f);
    tween::moveLocalY(AcidSpoidpos, 0, 0.7f);
    tween::moveLocal(MoveAcidSpoid, AcidSetPosition, 0.7f);
    AcidSpoidpos->setLocalPosition(AcidSpoidpos->localPosition().withZ(0));
}

void Playmanager::AcidObjClick() {
    firstPick();
    Liquidclickobj = acidclickobj = {};
    AcidActive = true;
    target = {};
    AcidOutlineObj->getInChildren<Outline>()->setEnabled(true);
    LiquidOutlineObj->getInChildren<Outline>()->setEnabled(false);
    LiquidActive = false;
    tween::moveLocal(MoveBeakerSpoid, LiquidSetPosition, 0.5f);
    tween::moveLocalY(AcidSpoidpos, 0.25f, 0.7f);
}

void Playmanager::droppersHome() {
    tween::moveLocal(MoveBeakerSpoid, LiquidSetPosition, 0.5f);
    tween::moveLocal(MoveAcidSpoid, AcidSetPosition, 0.5f);
    tween::moveLocalY(AcidSpoidpos, 0, 0.7f);
    // Takes back the 0.05 in z that AcidDrop gives the dropper; the tween above changes only y.
    AcidSpoidpos->setLocalPosition(AcidSpoidpos->localPosition().withZ(0));
}

// ---- wells

int Playmanager::wellNumber(const Ref<Node>& well) const {
    if (!well) return 0;
    const std::optional<int> number = tryParseInt(well->name());
    if (!number || *number < 1 || *number > wellCount || *number >= meshRenderers.size() ||
        *number >= BeakerList.size() || *number >= LiquidList.size())
        return 0;
    return *number;
}

void Playmanager::paint(int well, Shared<Material> material) { meshRenderers[well]->setSharedMaterial(material); }

// The fade runs on the shared material and not on one well, so other wells painted with the same
// material change alpha with it.
void Playmanager::fadeIn(Shared<Material> material) { tween::fade(material, poured, 1); }

void Playmanager::LiquidSpoidMove(Ref<Node> well) {
    const int number = wellNumber(well);
    if (number) fadeIn(meshRenderers[number]->sharedMaterial());
}

void Playmanager::LiquidTray(Ref<Node> well) {
    if (!LiquidActive) return;
    if (!wellNumber(well)) {
        logInfo("{0}: 지시약홈판이 아닙니다", well ? well->name() : String("(none)"));
        return;
    }
    Liquidclickobj = well;
    // Ends a drop still waiting from an earlier tap, which would otherwise go on with Lindex
    // already changed to the new well.
    stopAllRoutines();
    logInfo("LiquidActive : {0}", LiquidActive);
    move = true;
    target = well;
    tween::moveLocalZ(BeakerSpoidpos, 0, 0).onComplete({this, [this, well] {
                                                            if (current.isRunning()) logInfo("{0}", "지시약 루틴 멈춤");
                                                            current.start(*this, LiquidDrop(well));
                                                        }});
}

Routine Playmanager::LiquidDrop(Ref<Node> well) {
    Lindex = wellNumber(well);
    target = well;
    // Time for update to bring the dropper over the well before the liquid falls.
    co_await seconds(0.75f);
    WaterDropParticle->play();
    co_await seconds(0.5f);
    WaterDropParticle->stop();
    // A well that already has an indicator keeps its colour here, and only its number is replaced;
    // Mix then repaints it if a solution is there too.
    if (BeakerList[Lindex] != 0) {
        target = {};
    } else {
        paint(Lindex, BeakerWatercolor[beakerIndex]);
        fadeIn(BeakerWatercolor[beakerIndex]);
    }
    // Must follow the wait: a number other than 0 here stops the flight in update.
    BeakerList[Lindex] = beakerIndex;
    logInfo("지시약홈판 클릭 {0}", well->name());
    run(Mix(Lindex));
}

void Playmanager::AcidTray(Ref<Node> well) {
    if (!AcidActive) return;
    if (!wellNumber(well)) return;
    acidclickobj = well;
    stopAllRoutines();
    run(AcidDrop(well));
    AcidMove = true;
}

Routine Playmanager::AcidDrop(Ref<Node> well) {
    Aindex = wellNumber(well);
    target = well;
    AcidSpoidpos->setLocalPosition(AcidSpoidpos->localPosition().withY(0.25f).withZ(0.05f));
    co_await seconds(0.75f);
    // Run beside this routine, so the well is painted as the drops start to fall, not half a
    // second later as in LiquidDrop.
    run(AcidDropParticle());
    if (LiquidList[Aindex] != 0) {
        target = {};
    } else {
        paint(Aindex, Acidrcolor[AcidIndex]);
        fadeIn(Acidrcolor[AcidIndex]);
        logInfo("빈칸에 산성용액 담음");
    }
    // Also reaches a well that already held a solution, so the new one shows. With an indicator
    // present, Mix paints over it.
    paint(Aindex, Acidrcolor[AcidIndex]);
    LiquidList[Aindex] = AcidIndex;
    logInfo("용액 담기");
    run(Mix(Aindex));
}

Routine Playmanager::AcidDropParticle() {
    WaterDropParticle2->play();
    co_await seconds(0.5f);
    WaterDropParticle2->stop();
}

// Repaints a well only when it holds both an indicator and a solution; a 0 in either list fails
// the range check and leaves the colour alone. The tables count from 0: indicator 3 with solution
// 6 takes CabbageColor[5].
Routine Playmanager::Mix(int well) {
    const int indicator = BeakerList[well], solution = LiquidList[well];
    if (indicator >= 1 && indicator <= indicators && solution >= 1 && solution <= solutions) {
        const List<Shared<Material>>* tables[] = {&BeatColor, &RoseColor, &CabbageColor, &BlackBeanColor};
        paint(well, (*tables[indicator - 1])[solution - 1]);
        static const char* names[] = {"비트 ", "장미", "양배추", "검은콩"};
        logInfo("{0}{1}", names[indicator - 1], indicator == 1 ? solution - 1 : solution);
    }
    co_await nextFrame();
}

// ---- paging

void Playmanager::buttonClick() {
    ButtonAudio->setClip(buttonSound);
    ButtonAudio->play();
}

void Playmanager::LiquidNextButton() {
    buttonClick();
    // LiquidNext raises the index unchecked, so the limit has to be tested before it starts.
    if (beakerIndex >= indicators) return;  // past the last indicator: nothing to show
    current.start(*this, LiquidNext());
}

void Playmanager::LiquidBeforeButton() {
    buttonClick();
    if (beakerIndex <= 1) return;
    current.start(*this, LiquidBefore());
}

void Playmanager::AcidNextButton() {
    buttonClick();
    if (AcidIndex >= solutions) return;
    current.start(*this, AcidNext());
}

void Playmanager::AcidBeforeButton() {
    buttonClick();
    if (AcidIndex <= 1) return;
    current.start(*this, AcidBefore());
}

// Expects beakerIndex to be changed already. Pictures count from 0 and materials from 1: page 3
// shows LiquidimageArray[2] and BeakerWatercolor[3]. The dropper is disarmed and must be picked up
// again to pour the new indicator.
void Playmanager::pageIndicator() {
    tween::moveLocal(MoveBeakerSpoid, LiquidSetPosition, 0.5f);
    LiquidSourceImage->setSprite(LiquidimageArray[beakerIndex - 1]);
    target = {};
    LiquidActive = false;
    // Starts from nothing so that the bounce shows the new page popping up.
    LiquidOutlineObj->setLocalScale(Vec3::zero);
    tween::scale(LiquidOutlineObj, 0.513f, 0.5f).ease(Ease::OutBounce);
    BeakerLiquid->get<Renderer>()->setSharedMaterial(BeakerWatercolor[beakerIndex]);
    BeakerSpoidLiquid->get<Renderer>()->setSharedMaterial(BeakerWatercolor[beakerIndex]);
}

Routine Playmanager::LiquidNext() {
    ++beakerIndex;
    WaterDropParticle->stop();
    pageIndicator();
    BeakerLabel[beakerIndex]->show();
    BeakerLabel[beakerIndex - 1]->hide();
    LiquidImages[beakerIndex]->show();
    LiquidImages[beakerIndex - 1]->hide();
    // The page mark moves 8 a page, so three turns from the first page to the last add 24;
    // LiquidBefore takes the same step back.
    BeakeractiveState->setLocalPosition(BeakeractiveState->localPosition() + Vec3(8, 0, 0));
    if (beakerIndex == 4) gLiquidNextButton->hide();
    if (beakerIndex == 2) gLiquidBeforeButton->show();
    co_return;
}

Routine Playmanager::LiquidBefore() {
    WaterDropParticle->stop();
    --beakerIndex;
    pageIndicator();
    BeakerLabel[beakerIndex]->show();
    BeakeractiveState->setLocalPosition(BeakeractiveState->localPosition() - Vec3(8, 0, 0));
    BeakerLabel[beakerIndex + 1]->hide();
    LiquidImages[beakerIndex]->show();
    LiquidImages[beakerIndex + 1]->hide();
    // Page 3 is reached backwards only from the last page, where the button was hidden.
    if (beakerIndex == 3) gLiquidNextButton->show();
    if (beakerIndex == 1) {
        if (const Ref<Node> canvas = findNode("Beakercanvas"); canvas && canvas->childCount() > 0)
            canvas->child(0)->hide();
        gLiquidBeforeButton->hide();
    }
    co_return;
}

// The solutions' counterpart of pageIndicator, also called after the index has changed. The step
// carries the direction of the page mark: 5.5 forwards, -5.5 back.
void Playmanager::pageSolution(float step) {
    tween::moveLocal(MoveAcidSpoid, AcidSetPosition, 0.5f);
    tween::moveLocalY(AcidSpoidpos, 0, 0.7f);
    AcidSpoidpos->setLocalPosition(AcidSpoidpos->localPosition().withZ(0));
    AcidSourceImage->setSprite(AcidimageArray[AcidIndex - 1]);
    target = {};
    AcidActive = false;
    AcidOutlineObj->setLocalScale(Vec3::zero);
    tween::scale(AcidOutlineObj, 0.006f, 0.5f).ease(Ease::OutBounce);
    AcidActivestate->setLocalPosition(AcidActivestate->localPosition() + Vec3(step, 0, 0));
    AcidLiquid->get<Renderer>()->setSharedMaterial(Acidrcolor[AcidIndex]);
    AcidSpoidLiquid->get<Renderer>()->setSharedMaterial(Acidrcolor[AcidIndex]);
}

Routine Playmanager::AcidNext() {
    ++AcidIndex;
    WaterDropParticle->stop();
    pageSolution(5.5f);
    LiquidLabel[AcidIndex]->show();
    LiquidLabel[AcidIndex - 1]->hide();
    if (AcidIndex == 8) gAcidNextButton->hide();
    if (AcidIndex == 2) gAcidBeforeButton->show();
    co_await seconds(1);
}

Routine Playmanager::AcidBefore() {
    WaterDropParticle2->stop();
    --AcidIndex;
    pageSolution(-5.5f);
    LiquidLabel[AcidIndex]->show();
    LiquidLabel[AcidIndex + 1]->hide();
    if (AcidIndex == 7) {
        gAcidNextButton->show();
        logInfo("before다음버튼 열림");
    }
    if (AcidIndex == 1) {
        gAcidBeforeButton->hide();
        logInfo("before이전버튼 닫힘");
    }
    co_return;
}

// ---- the plate's buttons

void Playmanager::AllClearButton() {
    buttonClick();
    LiquidActive = false;
    target = {};
    droppersHome();
    // Starts at 1 because entry 0 stands for no well. The page indexes are left as they are.
    for (int well = 1; well <= wellCount && well < meshRenderers.size(); ++well) {
        paint(well, Clear);
        BeakerList[well] = LiquidList[well] = 0;
    }
}

void Playmanager::SelectClearButton() {
    buttonClick();
    LiquidActive = false;
    target = {};
    droppersHome();
    // Select is true in normal use, so this branch turns the emptying mode on. The timer hides
    // only the message after 3 seconds; the mode lasts until the button is pressed again.
    if (Select) {
        SelectText(Textarray[3]);
        Select = false;
        current.start(*this, SelectTimer());
        logInfo("선택 비우기 클릭 {0}", Select);
        btnimage->color = clearModeTint;
    } else {
        SelectTexthide();
        logInfo("선택비우기 해제");
        Select = true;
        btnimage->color = Color::white;
    }
}

Routine Playmanager::SelectTimer() {
    co_await seconds(3);
    SelectTexthide();
}

void Playmanager::SelectTray(Ref<Node> well) {
    if (Select) return;
    const int number = wellNumber(well);
    if (!number) return;
    LiquidActive = false;
    logInfo("선택비우기");
    target = well;
    // Both entries go back to 0, so the well counts as empty and a dropper will fly to it again.
    BeakerList[number] = LiquidList[number] = 0;
    paint(number, Clear);
}

// One flag drives everything: the chart takes its new value, the message panel and the cards its
// opposite, so a second call restores them.
void Playmanager::ColorTable() {
    buttonClick();
    colortableactive = !colortableactive;
    colortable->setActive(colortableactive);
    // The message panel stands where the chart's top reaches on a taller screen: it gives way while the chart is open.
    TextCanvasGroup->node().setActive(!colortableactive);
    // So do the droppers' cards in the bottom corners, whose page buttons the chart covered or left beside it.
    for (const Ref<Node> card : {gLiquidNextButton->parent(), gAcidNextButton->parent()})
        card->setActive(!colortableactive);
}

// ---- messages

void Playmanager::SelectText(const String& text) {
    MainText->setText(text);
    TextCanvasGroup->setAlpha(1);
}

void Playmanager::TextCanvasShow(const String& text) {
    SelectText(text);
    run(narrate(0));
    current.start(*this, TextHide());
}

Routine Playmanager::TextHide() {
    // Outlasts the 0.7 seconds that narrate waits before playing. Without it the voice would not
    // have started yet, and the panel would vanish at once.
    co_await seconds(3);
    co_await until([voice = NarAudio] { return !voice->isPlaying(); });
    SelectTexthide();
}

Routine Playmanager::narrate(int num) {
    co_await seconds(0.7f);
    NarAudio->setClip(Naration[num]);
    NarAudio->play();
    co_await until([voice = NarAudio] { return !voice->isPlaying(); });
}

// ---- the marker

void MarkerTrackingManager::wake() {
    MarkerTrackableBehaviour->onStatusChanged.add({this, &MarkerTrackingManager::OnTrackableStateChanged});
}

void MarkerTrackingManager::onDestroy() {
    // The tracked target may already be gone when this component is destroyed.
    if (MarkerTrackableBehaviour)
        MarkerTrackableBehaviour->onStatusChanged.remove({this, &MarkerTrackingManager::OnTrackableStateChanged});
}

void MarkerTrackingManager::OnTrackableStateChanged(TrackingStatus, TrackingStatus) { check(); }

// Called for any change of tracking, found or lost, so it asks the target itself whether it is
// tracked and ignores the rest.
void MarkerTrackingManager::check() {
    if (!MarkerTrackableBehaviour || !MarkerTrackableBehaviour->isTracked()) return;
    const Ref<Playmanager> manager = Playmanager::Instance();
    if (!manager) return;
    logInfo("{0}지시약 마커", manager->MakerType);
    if (!Onetime) return;
    manager->TextCanvasShow(manager->Textarray[0]);
    // Cleared only once the message is shown: a sighting before the manager exists doesn't use up
    // the opening.
    Onetime = false;
}

}  // namespace vq::app::e152001011
