/*
 * Turns the plate markers lying on the desk into guidance panels and boundary views. An update
 * sorts the plates into on and off lists and measures the pairs both ways; the plates write their
 * findings into the manager's isState, isDistance and isPlateState. A match within range starts
 * ISetPlate, which shows a view and raises isEnterContents, and that flag then holds back both
 * pair checks and guidance. Beside this, a listener routine polls the same fields and picks the
 * panel. PositionCtrl puts the shared container between the two markers and frees it for touch
 * once both are gone.
 */
#include "lessons/m21/m210001100/markers.h"

#include "lessons/m21/m210001100/contents.h"

namespace vq::app::m210001100 {

namespace {

using PlateState = MarkerMgr::PlateState;

bool playing() { return ContentsMgr_m210001100::instance && ContentsMgr_m210001100::instance->isPlay; }

}  // namespace

// The marker manager

void MarkerMgr::start() {
    // The names serve as keys here, so each plate's wake() must have set plateName before. Every
    // plate begins in offList; the first update moves those already showing.
    for (Ref<PlateMgr> plate : {default_cL, default_cR, default_mL, default_mR}) {
        targets[plate->plateName] = plate;
        offList.add({plate->plateName, plate});
    }
    run(RunMarkerListner());
}

void MarkerMgr::PlateCtrl() {
    for (int each = 0; each < offList.size();) {
        if (offList[each].second->originPlate->active()) {
            onList.add(offList[each]);
            offList.removeAt(each);
        } else {
            ++each;
        }
    }
    for (int each = 0; each < onList.size();) {
        if (!onList[each].second->originPlate->active()) {
            offList.add(onList[each]);
            onList.removeAt(each);
        } else {
            ++each;
        }
    }
    // Takes each pair once but measures it in both directions, since a boundary may be described
    // by the rows of just one of the two plates. With three markers the pairs are 0-1, 0-2 and
    // 1-2, and isState and isDistance keep what the last pair wrote.
    for (int i = 0; i + 1 < onList.size(); ++i) {
        for (int j = i + 1; j < onList.size(); ++j) {
            const Ref<PlateMgr> a = onList[i].second, b = onList[j].second;
            const MarkerRelationMgr::State ab = mRm.GetState(a->node(), b->node());
            const MarkerRelationMgr::State ba = mRm.GetState(b->node(), a->node());
            if (isEnterContents) continue;
            a->SetState(ab.result, ab.distanceState, *b);
            b->SetState(ba.result, ba.distanceState, *a);
            // One handle serves every pair, so a new placement routine replaces the one before. It
            // is restarted on each pass, and as PositionCtrl first waits 0.3 seconds, it normally
            // gets to place anything only after isEnterContents has ended these restarts or fewer
            // than two markers remain.
            PlateMgr::currentCo.stop();
            PlateMgr::currentCo = run(a->PositionCtrl(b));
        }
    }
}

void MarkerMgr::StatePlateCtrl(PlateState plateState, bool distance) {
    if (isEnterContents || !playing() || !distance) return;
    ContentsMgr_m210001100::instance->SetContents(int(plateState));
    run(ISetPlate(plateState, false));
}

Routine MarkerMgr::RunMarkerListner() {
    while (true) {
        co_await until([] { return playing(); });
        co_await until([this] { return !isEnterContents; });
        co_await realSeconds(0.3f);
        // isPlateState is written only on a match and would otherwise keep an old boundary after
        // the plates were turned. A new isState therefore clears it; if the pair still matches,
        // the next update writes it again and a later pass picks that up.
        if (isState != preState) {
            isPlateState = PlateState::none;
            preState = isState;
        }
        if (onList.size() != preRecogMarkerCount || isDistance != preDistance || isPlateState != prePlateState) {
            preRecogMarkerCount = onList.size();
            preDistance = isDistance;
            prePlateState = isPlateState;
            SetRecog(onList.size());
        }
    }
}

// Chooses the panel from the number of markers; two need a closer look. No known boundary gives
// incorrect, a boundary out of range gives distance, and a boundary in range returns without
// touching the panels, since StatePlateCtrl is then opening the view.
void MarkerMgr::SetRecog(int count) {
    RecogMarkers kind = RecogMarkers::none;
    if (count == 0) {
        kind = RecogMarkers::zero;
    } else if (count == 1) {
        kind = RecogMarkers::one;
        if (sound1) sound1->PlaySound();
    } else if (count == 2) {
        if (isPlateState == PlateState::none) {
            kind = RecogMarkers::incorrect;
            if (sound2) sound2->PlaySound();
        } else if (!isDistance) {
            kind = RecogMarkers::distance;
        } else {
            return;
        }
    } else if (count <= 4) {
        kind = RecogMarkers::overRecog;
    }
    run(SetRecogMarker(kind, false));
}

List<Ref<QuorraFadeCtrl>> MarkerMgr::panels() const {
    return {recogMarker_0, recogMarker_1, recogMarker_2_Wrong, recogMarker_3_Distance, recogMarker_4_OverRecog};
}

Routine MarkerMgr::SetRecogMarker(RecogMarkers kind, bool isForce) {
    co_await nextFrame();
    if (isForce || isEnterContents) {
        for (Ref<QuorraFadeCtrl> panel : panels()) setAllActive(panel->targets, false);
        co_return;
    }
    if (kind == RecogMarkers::none) {
        for (Ref<QuorraFadeCtrl> panel : panels()) panel->Fade_Out();
        co_return;
    }
    if (kind != currentRecogMarker) {
        if (recogMarkerDelay) {
            // A request that came during the delay is made again by the next pass.
            preRecogMarkerCount = -1;
            co_return;
        }
        currentRecogMarker = kind;
        co_await runAsTask(RunRecogMarkerDelay(0.5f));
        // A boundary that came up meanwhile switched the panels off: the guidance it answers is no longer true.
        if (isEnterContents) co_return;
    }
    // The order of panels() follows RecogMarkers shifted by one, as none has no panel: distance is
    // 4 and fades in index 3, recogMarker_3_Distance, while the others fade out.
    const List<Ref<QuorraFadeCtrl>> all = panels();
    for (int each = 0; each < all.size(); ++each) {
        each == int(kind) - 1 ? all[each]->Fade_In() : all[each]->Fade_Out();
    }
}

Routine MarkerMgr::RunRecogMarkerDelay(float value) {
    recogMarkerDelay = true;
    co_await realSeconds(value);
    recogMarkerDelay = false;
}

bool MarkerMgr::PlateBuffer(PlateState plateState) {
    bool found = false;
    for (auto& [state, tally] : plateBuffer) {
        if (state == plateState) {
            ++tally;
            found = true;
        }
    }
    if (!found) plateBuffer.add({plateState, 1});
    return plateBuffer[0].second > 100;
}

Ref<Node> MarkerMgr::viewOf(PlateState plateState) const {
    const Ref<Node> views[] = {mm_Divergent,    cc_Divergent,    cc_Convergent, mm_Convergent, mc_Convergent,
                               mm_Conservative, mc_Conservative, island,        andes};
    const int index = int(plateState) - 1;
    return index >= 0 && index < 9 ? views[index] : Ref<Node>();
}

Routine MarkerMgr::ISetPlate(PlateState plateState, bool isForce) {
    if (!isForce && !PlateBuffer(plateState)) co_await nextFrame();
    tempPlateState = plateState;
    plateBuffer.clear();
    SetMultiPlateActive(false);
    // Island and andes are side trips from a boundary view. setPlateEvent stays silent on the way
    // in, because plateState is one of them, and on the way back, because SetCurrentPlate has left
    // it in tempState.
    const bool detail = plateState == PlateState::andes || plateState == PlateState::island;
    const bool fromDetail = tempState == PlateState::andes || tempState == PlateState::island;
    if (!detail && !fromDetail) setPlateEvent();
    const Ref<Node> view = viewOf(plateState);
    // Reached for none, for a number outside 1 to 9 and for a view not set in the scene; none
    // brings the single plates back. isEnterContents is left alone, so marker checks stay halted
    // until it is lowered separately.
    if (!view) {
        if (plateState == PlateState::none) SetDefaultActive(true);
        run(SetRecogMarker(RecogMarkers::none, true));
        co_return;
    }
    isEnterContents = true;
    view->show();
    SetDefaultActive(false);
    run(SetRecogMarker(RecogMarkers::none, true));
}

void MarkerMgr::SetIsland() {
    tempState = tempPlateState;
    tempPlateState = PlateState::island;
    run(ISetPlate(PlateState::island, true));
}

void MarkerMgr::SetAndes() {
    tempState = tempPlateState;
    tempPlateState = PlateState::andes;
    run(ISetPlate(PlateState::andes, true));
}

// Swaps the two remembered views. After mc_Convergent and then SetAndes, tempState holds
// mc_Convergent and tempPlateState andes; this shows mc_Convergent again and leaves andes in
// tempState.
void MarkerMgr::SetCurrentPlate() {
    const PlateState back = tempState;
    tempState = tempPlateState;
    tempPlateState = back;
    run(ISetPlate(back, true));
}

void MarkerMgr::SetDefaultActive(bool value) {
    for (Ref<PlateMgr> plate : {default_cL, default_cR, default_mL, default_mR}) {
        setAllActive(plate->SinglePlateChilds, value);
    }
}

void MarkerMgr::SetMultiPlateActive(bool value) {
    setAllActive({mm_Divergent, cc_Divergent, mm_Convergent, cc_Convergent, mc_Convergent, mm_Conservative,
                  mc_Conservative, island, andes},
                 value);
}

void MarkerMgr::SetObjectActive(bool value) {
    setAllActive(
        {mm_Divergent, cc_Divergent, mm_Convergent, cc_Convergent, mc_Convergent, mm_Conservative, mc_Conservative},
        value);
}

void MarkerMgr::SetObjectsPosition(Node& plate1, Node& plate2) {
    multiPlateContainer->setPosition((plate2.position() + plate1.position()) * 0.5f);
    multiPlateContainer->setRotation(plate1.rotation());
}

// The plates

void PlateMgr::wake() {
    if (dynamic_cast<Continental_Plate_Left*>(this)) plateName = CONTI_L;
    if (dynamic_cast<Continental_Plate_Right*>(this)) plateName = CONTI_R;
    if (dynamic_cast<Marine_Plate_Left*>(this)) plateName = MARINE_L;
    if (dynamic_cast<Marine_Plate_Right*>(this)) plateName = MARINE_R;
    markerMgr = findComponent<MarkerMgr>(Inactive::Include);
}

void PlateMgr::SetState(int state, bool distance, PlateMgr& /*target*/) {
    if (!playing()) return;
    markerMgr->isDistance = distance;
    markerMgr->isState = state;
}

// A row matches when both the flag sum and the partner's name agree. The boundary is noted even
// out of range, which lets SetRecog ask for a better distance instead of reporting a wrong pair;
// only in range is the view requested.
void PlateMgr::applyRows(std::span<const Row> rows, int state, bool distance, const PlateMgr& target) {
    bool matched = false;
    PlateState boundary = PlateState::none;
    for (const Row& row : rows) {
        if (row.code != state || *row.partner != target.plateName) continue;
        markerMgr->isPlateState = boundary = row.boundary;
        matched = true;
    }
    if (matched && distance) markerMgr->StatePlateCtrl(boundary, distance);
}

void Continental_Plate_Left::SetState(int state, bool distance, PlateMgr& target) {
    PlateMgr::SetState(state, distance, target);
    // right + angle_0 is 2 + 16 = 18: CONTI_R lies to the right and faces the same way. With the
    // two changed over, CONTI_R has CONTI_L on its right and its own row gives cc_Convergent.
    static const Row rows[] = {{right + angle_0, &CONTI_R, PlateState::cc_Divergent}};
    applyRows(rows, state, distance, target);
}

void Continental_Plate_Right::SetState(int state, bool distance, PlateMgr& target) {
    PlateMgr::SetState(state, distance, target);
    static const Row rows[] = {{right + angle_0, &CONTI_L, PlateState::cc_Convergent},
                               {right + angle_0, &MARINE_L, PlateState::mc_Convergent}};
    applyRows(rows, state, distance, target);
}

void Marine_Plate_Left::SetState(int state, bool distance, PlateMgr& target) {
    PlateMgr::SetState(state, distance, target);
    // Some rows describe what the partner's class leaves out: Continental_Plate_Left has no marine
    // row, so its pairs with marine plates are recognised from the marine side alone.
    static const Row rows[] = {{right + angle_0, &MARINE_R, PlateState::mm_Divergent},
                               {up + angle_0, &MARINE_R, PlateState::mm_Conservative},
                               {left + angle_180, &CONTI_L, PlateState::mc_Convergent},
                               {up + angle_0, &CONTI_R, PlateState::mc_Conservative}};
    applyRows(rows, state, distance, target);
}

void Marine_Plate_Right::SetState(int state, bool distance, PlateMgr& target) {
    PlateMgr::SetState(state, distance, target);
    static const Row rows[] = {{right + angle_0, &MARINE_L, PlateState::mm_Convergent},
                               {right + angle_0, &CONTI_L, PlateState::mc_Convergent},
                               {right + angle_180, &CONTI_R, PlateState::mc_Convergent},
                               {down + angle_180, &CONTI_R, PlateState::mc_Conservative}};
    applyRows(rows, state, distance, target);
}

// Counts how many of the two plates are still on and acts only when that count reaches 2 or 0.
// With one marker left nothing changes, so briefly losing one marker does not move the models.
Routine PlateMgr::PositionCtrl(Ref<PlateMgr> target) {
    Node& container = *markerMgr->multiPlateContainer;
    while (true) {
        co_await seconds(0.3f);
        int n = 0;
        for (const auto& [name, plate] : markerMgr->onList) n += (name == plateName) + (name == target->plateName);
        const Ref<ObjectContainer> views = container.get<ObjectContainer>();
        const auto turnSideways = [&](float yaw) {
            for (int index : {5, 6}) {
                if (const Ref<Node> view = views ? views->GetObjectByIndex(index) : Ref<Node>()) {
                    view->setLocalEuler(Vec3(0, yaw, 0));
                }
            }
        };
        if (n == 2 && currentCount != 2) {
            currentCount = 2;
            enableBelow<Obj_PinchScale>(container, false);
            enableBelow<Obj_DragRotation>(container, false);
            container.setLocalScale(Vec3::one * 0.1f);
            container.setEuler(Vec3());
            container.setParent(ContentsMgr_m210001100::instance->rootParent);
            markerMgr->SetObjectsPosition(*SinglePlateChilds[0], *target->SinglePlateChilds[0]);
            turnSideways(90);
        } else if (n == 0 && currentCount != 0) {
            currentCount = 0;
            enableBelow<Obj_PinchScale>(container, true);
            enableBelow<Obj_DragRotation>(container, true);
            container.setParent(markerMgr->markerLessContainer);
            container.setLocalPosition(Vec3());
            container.setLocalEuler(Vec3());
            turnSideways(0);
        }
    }
}

// Touch

void Obj_DragRotation::update() {
    if (Input::touchCount() == 1) {
        if (!drag.isRunning()) drag = run(DragRotationCtrl());
    } else {
        drag.stop();
        drag = {};
    }
}

Routine Obj_DragRotation::DragRotationCtrl() {
    co_await nextFrame();
    // Start values are kept and each frame's angle is computed from them, so no rounding error
    // builds up. At 0.001 a pixel, a finger 100 pixels to the right turns the node by -0.1
    // degrees.
    const float x0 = Input::touch(0).position.x, a0 = node().localEuler().y;
    while (true) {
        if (Input::touchCount() > 0) {
            node().setLocalEuler(Vec3(0, a0 - (Input::touch(0).position.x - x0) * correctionValue, 0));
        }
        co_await nextFrame();
    }
}

void Obj_PinchScale::update() {
    if (Input::touchCount() == 2) {
        if (!pinch.isRunning()) pinch = run(PinchScaleCtrl());
    } else {
        pinch.stop();
        pinch = {};
    }
}

Routine Obj_PinchScale::PinchScaleCtrl() {
    co_await nextFrame();
    if (Input::touchCount() < 2) co_return;
    const Vec2 p0 = Input::touch(0).position, p1 = Input::touch(1).position;
    const float d0 = (p1 - p0).length();
    const Vec3 s0 = node().localScale();
    while (true) {
        if (Input::touchCount() > 0) {
            const float d = (Input::touch(0).position - p1).length();
            const Vec3 s = s0 + Vec3::one * ((d - d0) * correctionValue);
            // A scale out of bounds is dropped, not clamped. From 0.1, a distance grown by 10
            // pixels gives 0.11 and is taken; 30 pixels give 0.13 and the node keeps its last
            // scale.
            if (s.x > minimum && s.x < max) node().setLocalScale(s);
        }
        co_await nextFrame();
    }
}

}  // namespace vq::app::m210001100
