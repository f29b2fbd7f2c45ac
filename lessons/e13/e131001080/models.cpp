/*
 * Handles what the pupil picks by gaze in the two missions. A picked hint is looked up in a table
 * of life stages and sends the camera to that stage; a picked model marks the stage as done, shows
 * the result, and after a pause leads back to the mission's start view or on to its end state.
 * Progress itself is kept in Main. A separate controller keeps the beetle's menu turned to the
 * camera.
 */
#include "lessons/e13/e131001080/lesson.h"

namespace vq::app::e131001080 {

namespace {

bool isMission(ContentStates state) { return state == CS::MISSION_B_GAME || state == CS::MISSION_D_GAME; }

}  // namespace

// The second argument picks the column to compare, so one table serves both kinds of click:
// &Stage::hint for hints, &Stage::model for models. Returns null when no row matches, and callers
// must check for that.
const Models::Stage* Models::stageOf(const String& name, const char* Stage::* field) {
    using enum eMissionStep;
    // Being static, the table outlives the call, so the returned pointer stays valid. The camera
    // places are pointers to members, not nodes, and are resolved on the Models object at the time
    // of the click.
    static const Stage stages[] = {
        {BeetleEgg, PosHintBeetleEggName, BeetleEggModelName, &Models::CamPosBeetleEgg, "Sound_NA_Brelka_Beetle_Egg"},
        {BeetleLarva, PosHintBeetleLarvaName, BeetleLarvaModelName, &Models::CamPosBeetleLarva,
         "Sound_NA_Brelka_Beetle_Larva"},
        {BeetlePupa, PosHintBeetlePupaName, BeetlePupaModelName, &Models::CamPosBeetlePupa,
         "Sound_NA_Brelka_Beetle_Pupa"},
        {BeetleAdult, PosHintBeetleAdultName, BeetleAdultModelName, &Models::CamPosBeetleAdult,
         "Sound_NA_Brelka_Beetle_Adult"},
        {DragonflyEgg, PosHintDragonflyEggName, DragonflyEggModelName, &Models::CamPosDragonflyEgg,
         "Sound_NA_Brelka_Dragonfly_Egg"},
        {DragonflyBug, PosHintDragonflyBugName, DragonflyBugModelName, &Models::CamPosDragonflyBug,
         "Sound_NA_Brelka_Dragonfly_Bug"},
        {DragonflyAdult, PosHintDragonflyAdultName, DragonflyAdultModelName, &Models::CamPosDragonflyAdult,
         "Sound_NA_Brelka_Dragonfly_Adult"},
    };
    for (const Stage& stage : stages) {
        if (name == stage.*field) return &stage;
    }
    return nullptr;
}

void Models::wake() {
    for (const Ref<Node> model : {BeetleEggModel, BeetleLarvaModel, BeetlePupaModel, BeetleAdultModel}) {
        SetGazeBeetleModel(model);
    }
    for (const Ref<Node> model : {DragonflyEggModel, DragonflyBugModel, DragonflyAdultModel}) {
        SetGazeDragonflyModel(model);
    }
    SetGazeBeetlePosHint(PosHintBeetleEgg, PosHintBeetleEggName);
    SetGazeBeetlePosHint(PosHintBeetleLarva, PosHintBeetleLarvaName);
    SetGazeBeetlePosHint(PosHintBeetlePupa, PosHintBeetlePupaName);
    SetGazeBeetlePosHint(PosHintBeetleAdult, PosHintBeetleAdultName);
    SetGazeDragonflyPosHint(PosHintDragonflyEgg, PosHintDragonflyEggName);
    SetGazeDragonflyPosHint(PosHintDragonflyBug, PosHintDragonflyBugName);
    SetGazeDragonflyPosHint(PosHintDragonflyAdult, PosHintDragonflyAdultName);
}

void Models::registerModel(List<Ref<Node>>& list, Ref<Node> model) {
    VRControl_Extension::GazeObject(model, Callback<String>{this, &Models::OnGazeModelClicked});
    list.add(model);
}

void Models::registerHint(List<Ref<Node>>& list, Ref<Node> hint, const String& name) {
    // The name must be one from the stage table, because a picked hint is looked up by it and
    // later hidden by it.
    hint->setName(name);
    VRControl_Extension::GazeObject(hint, Callback<String>{this, &Models::OnGazePosHintClicked});
    list.add(hint);
}

void Models::SetActivePosHintAll(bool isActive, ContentStates state) {
    SetActiveBeetlePosHintAll(isActive);
    if (state != CS::MISSION_B_GAME) SetActiveDragonflyPosHintAll(isActive);
}

void Models::ResetMission_Beetle() {
    hide(canvas().Img_Beetle_OK);
    hide(canvas().Img_Beetle);
}

void Models::ResetMission_Dragon() {
    hide(canvas().Img_Dragon_OK);
    hide(canvas().Img_Dragon);
}

void Models::OnGazePosHintClicked(String name) {
    const ContentStates state = currentState();
    logInfo("*** [ Models ] OnGazePosHintClicked : {0}, {1}", name, enumName(state));
    playClick();
    canvas().SetDebugText("HintClick : " + name);
    if (!isMission(state))
        return logInfo("*** [ Models ] OnGazePosHintClicked : Invalid ContentState = {0}", enumName(state));

    const Stage* stage = stageOf(name, &Stage::hint);
    // Only completed stages are refused, not stages picked out of order, so the pupil may visit
    // the larva before the egg. A refusal leaves step and camera as they are.
    if (!stage || main().IsCompletedMissionStep(stage->step)) {
        logInfo("*** [ Models ] OnGazePosHintClicked. isMoveOk: False, CurrStep: " +
                enumName(main().CurrentMissionStep));
        return narrate("Sound_NA_Brelka_Try_Again");
    }
    const Vec3 place = (this->*stage->place)->position();
    const bool inTree = stage->step == eMissionStep::BeetleEgg || stage->step == eMissionStep::BeetleLarva;
    // Egg and larva are both seen inside the tree, so only the chosen one is shown: picking the
    // larva hides the egg model. Other stages leave both models alone.
    if (inTree) {
        BeetleEggModel->setActive(stage->step == eMissionStep::BeetleEgg);
        BeetleLarvaModel->setActive(stage->step == eMissionStep::BeetleLarva);
    }
    const eMissionStep before = main().SetCurrentMissionStep(stage->step);
    logInfo("*** [ Models ] OnGazePosHintClicked. isMoveOk: True, {0} => {1}", enumName(before), enumName(stage->step));
    // Input stays off during the flight. The pointer returns when the stage's narration ends, the
    // hints when its model is picked, and the global buttons in afterCheck.
    pointer(false);
    hideGlobalButtons();
    SetActivePosHintsParent(false);

    const String narration = stage->narration;
    const bool isAdult = stage->step == eMissionStep::BeetleAdult;
    // A game left before the glide ends takes the stage's narration and words along: they would come over the screen
    // that follows.
    narrate("Sound_NA_Brelka_Lets_Check", [=] {
        if (currentState() != state) return;
        if (inTree) vr().PlayGomokOpen();
        vr().MoveInsideCamera(place.x, place.y, place.z, 1, [=] {
            if (currentState() != state) return;
            narrate(narration, [] { pointer(true); });
            if (isAdult) show(canvas().UI_MissionDes_B_Adult);
        });
    });
}

void Models::OnGazeModelClicked(String name) {
    const ContentStates state = currentState();
    logInfo("*** [ Models ] OnGazeModelClicked : {0}, {1}", name, enumName(state));
    canvas().SetDebugText("ModelClick : " + name);
    playClick();
    if (!isMission(state))
        return logInfo("*** [ Models ] OnGazeModelClicked : Invalid ContentState = {0}", enumName(state));

    const Stage* stage = stageOf(name, &Stage::model);
    if (!stage || main().IsCompletedMissionStep(stage->step)) return;
    if (stage->step == eMissionStep::BeetleAdult) hide(canvas().UI_MissionDes_B_Adult);

    // Marked as done before the timers start, so picking the same model again during the wait
    // stops at the check above.
    main().AddCompletedMissionStep(stage->step);
    canvas().SetActiveMissionResult(state, true);
    canvas().SetActiveMissionResult_Small(state, false);
    SetActivePosHintsParent(true);
    for (const List<Ref<Node>>* group : {&beetleModels, &dragonflyModels, &beetleHints, &dragonflyHints}) {
        for (const Ref<Node> node : *group) {
            if (node->name() == name || node->name() == stage->hint) node->hide();
        }
    }
    startTimer(1.5f, [state] {
        pointer(false);
        playClick();
        canvas().ShowMissionResultUI();
        // With the 1.5 seconds before it, afterCheck runs about 4.5 seconds after the click, for
        // the mission that was active then.
        startTimer(3, [state] { models().afterCheck(state); });
    });
}

void Models::afterCheck(ContentStates mission) {
    showGlobalButtons();
    const bool isDragonfly = mission == CS::MISSION_D_GAME;
    if (isDragonfly) {
        vr().MoveInsideCamera_Dragon_Mission_Start(1);
        // The last stage leaves here, so the result panels are not reset and the start narration
        // is not played over the end state.
        if (main().IsCompletedDragonflyMissionStepAll()) return changeState(CS::MISSION_D_END);
    } else {
        vr().MoveInsideCamera_Beetle_Mission_Start(1);
        if (main().IsCompletedBeetleMissionStepAll()) return changeState(CS::MISSION_B_END);
    }
    canvas().SetActiveMissionResult(mission, false);
    canvas().SetActiveMissionResult_Small(mission, true);
    pointer(true);
    narrate(isDragonfly ? "Sound_NA_Brelka_Dragonfly_Start_1" : "Sound_NA_Brelka_Beetle_Start_1");
}

void BeetleMenuCtrl::update() {
    if (currentState() != CS::MISSION_B_GAME) return;
    if (!_followCamTr) return logError("*** [ BeetleMenuCtrl ] Update - followCam is null.");
    const Vec3 target = _followCamTr->position();
    // A panel is read from behind its forward: turning the forward away from the camera shows the pupil its face.
    const auto faceCamera = [&] { node().lookAt(node().position() * 2 - target); };
    // The point looked at is the camera mirrored through the panel: with the camera at z 0 and the
    // panel at z 2, it lies at z 4, straight behind the panel.
    faceCamera();
    if (IsFixed) return;
    const Vec3 own = node().position();
    if (own.x == target.x && own.y == target.y) return;
    node().setPosition({target.x + DistanceFromCamX, target.y, target.z + DistanceFromCamZ});
    // The first turn was worked out from the old position, so the panel has to be turned again
    // after the move.
    faceCamera();
}

}  // namespace vq::app::e131001080
