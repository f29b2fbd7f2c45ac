/*
 * Turns taps on the flat canvas and gazes at scene objects into state changes, camera moves and
 * mission progress. Both `wake` methods do the wiring: taps run small lambdas, while gazes arrive
 * in one function as a name and are told apart by it. Observed points are recorded per insect, and
 * the gaze that completes a record ends its branch early instead of moving the camera on. The
 * result icons rest on the order of the lists filled in `UI_Canvas_2D::wake`. At the end, the quiz
 * picture is flipped by `update` at a limited rate.
 */
#include "lessons/e13/e131001080/lesson.h"

namespace vq::app::e131001080 {

namespace {

/// Every click handler of the canvas says so first.
constexpr auto clicked = video_lobby::clickWithSound;

void chooseMode(bool isHMD) {
    // The mode reaches the rig before the state changes, so the introduction already starts with
    // the chosen one.
    hide(canvas().UI_Mode);
    vr().ChooseMode(isHMD);
    changeState(CS::MISSION_INTRO);
}

}  // namespace

void UI_Canvas_2D::wake() {
    // `ShowMissionResultUI` reaches these by index: 0 to 4 are the beetle's, 5 to 8 the
    // dragonfly's. The small list below has to keep the same order, since one index serves both.
    UI_MissionResultList = {UI_MissionResult_B_Start, UI_MissionResult_B_Egg,   UI_MissionResult_B_Larva,
                            UI_MissionResult_B_Pupa,  UI_MissionResult_B_Adult, UI_MissionResult_D_Start,
                            UI_MissionResult_D_Egg,   UI_MissionResult_D_Bug,   UI_MissionResult_D_Adult};
    UI_MissionResultSmallList = {
        UI_MissionResultSmall_B_Start, UI_MissionResultSmall_B_Egg,   UI_MissionResultSmall_B_Larva,
        UI_MissionResultSmall_B_Pupa,  UI_MissionResultSmall_B_Adult, UI_MissionResultSmall_D_Start,
        UI_MissionResultSmall_D_Egg,   UI_MissionResultSmall_D_Bug,   UI_MissionResultSmall_D_Adult};
    clicked(btn_Start, [this] {
        hide(UI_Title);
        show(UI_Mode);
    });
    clicked(btn_Normal, [] { chooseMode(false); });
    clicked(btn_HMD, [] { chooseMode(true); });
    clicked(btn_Exit, [] { changeState(CS::MISSION_INTRO); });
    // The capture component is looked up at each tap, so it has to sit on the button's own node.
    clicked(btn_Capture, [this] { btn_Capture->node().get<video_lobby::ScreenCapture>()->PressBtnCapture(); });
    clicked(btn_Des_Beetle_Confirm, [this] {
        hide(UI_Des_Beetle);
        changeState(CS::MISSION_B_GAME);
    });
    clicked(btn_Des_Dragon_Confirm, [this] {
        hide(UI_Des_Dragon);
        changeState(CS::MISSION_D_GAME);
    });
    clicked(btn_Complete_Confirm, [] {});
    clicked(btn_Result_Retry, [this] { onResult(); });
    clicked(btn_Result_Exit, [this] { onResult(); });
}

// Retry and exit share this. The insect to reset is read from the current state, so the resets
// have to stand before the change to MISSION_SELECT; in a state other than the two games nothing
// is reset, but the choice still opens.
void UI_Canvas_2D::onResult() {
    hide(UI_Result);
    if (currentState() == CS::MISSION_D_GAME) models().ResetMission_Dragon();
    if (currentState() == CS::MISSION_B_GAME) models().ResetMission_Beetle();
    changeState(CS::MISSION_SELECT);
}

void UI_Canvas_2D::SetActiveMissionResult(ContentStates state, bool isActive) {
    logInfo("*** [ UI_Canvas_2D ] SetActiveMissionResult : {0}, {1}", enumName(state), isActive);
    // A game and its end share one panel, so either state switches it. A state of neither insect
    // changes nothing.
    if (state == CS::MISSION_D_GAME || state == CS::MISSION_D_END) UI_MissionResult_Dragonfly->setActive(isActive);
    if (state == CS::MISSION_B_GAME || state == CS::MISSION_B_END) UI_MissionResult_Beetle->setActive(isActive);
}

void UI_Canvas_2D::SetActiveMissionResult_Small(ContentStates state, bool isActive) {
    logInfo("*** [ UI_Canvas_2D ] SetActiveMissionResult_Small : {0}, {1}", enumName(state), isActive);
    if (state == CS::MISSION_D_GAME || state == CS::MISSION_D_END) UI_MissionResultSmall_Dragonfly->setActive(isActive);
    if (state == CS::MISSION_B_GAME || state == CS::MISSION_B_END) UI_MissionResultSmall_Beetle->setActive(isActive);
}

void UI_Canvas_2D::ShowMissionResultUI() {
    hide(UI_MissionDes_B_Adult);
    // Shows the start icon, then one icon for each completed step. The beetle's step 3 gives item
    // 0 + 3 - 1 + 1 = 3, the pupa; the dragonfly's step 8 gives 5 + 8 - 7 + 1 = 7, the bug.
    // Nothing is hidden here, so an icon shown earlier stays.
    const auto showDone = [this](int start, int first, int last) {
        show(UI_MissionResultList[start], UI_MissionResultSmallList[start]);
        for (int step = first; step <= last; ++step) {
            // An open step is skipped and does not end the loop, because the points may be
            // observed in any order.
            if (!main().IsCompletedMissionStep(eMissionStep(step))) continue;
            const int item = start + step - first + 1;
            show(UI_MissionResultList[item], UI_MissionResultSmallList[item]);
        }
    };
    if (currentState() == CS::MISSION_B_GAME) showDone(0, 1, 4);
    if (currentState() == CS::MISSION_D_GAME) showDone(5, 7, 9);
}

void UI_Canvas_2D::SetDebugText(const String& text) {
    // An empty text leaves the last one standing.
    if (UseDebugUI && UI_Debug && TxtDebug && !text.empty()) TxtDebug->setText(text);
}

void UI_Canvas_2D::ShowDebugText() {
    if (UseDebugUI && UI_Debug && TxtDebug) show(UI_Debug);
}

void UI_Canvas_2D::HideDebugText() {
    // Unlike the two methods above, this ignores `UseDebugUI`, so a panel that is already out can
    // still be hidden after the switch is turned off.
    if (UI_Debug && TxtDebug) hide(UI_Debug);
}

void UI_VR_Lobby::wake() {
    // The three lists share one callback, so the name decides what a gaze does. A node renamed in
    // the scene has to be renamed in `OnGazeButtonClicked` too.
    for (const List<Ref<Node>>* group : {&btn_gazes, &gaze_collider_dragon, &gaze_collider_beetle}) {
        for (const Ref<Node> target : *group) {
            VRControl_Extension::GazeObject(target, Callback<String>{this, &UI_VR_Lobby::OnGazeButtonClicked});
        }
    }
}

void UI_VR_Lobby::switchNamed(const List<Ref<Node>>& points, bool isActive, const String& target) {
    // An empty target means the whole list. Otherwise the first node of that name is switched, and
    // an unknown name changes nothing.
    if (target.empty()) return setActiveAll(points, isActive);
    const int index = points.indexWhere([&](Ref<Node> node) { return node->name() == target; });
    if (index >= 0) points[index]->setActive(isActive);
}

bool UI_VR_Lobby::CheckBeetelMissionEnd() {
    // Finished means that no entry is false, so an empty record passes as well. Points not yet
    // seen must already stand in the map as false to keep the mission open.
    for (const auto& [name, isChecked] : checked_B_model) {
        if (!isChecked) return false;
    }
    return true;
}

bool UI_VR_Lobby::CheckDragonMissionEnd() {
    for (const auto& [name, isChecked] : checked_D_model) {
        if (!isChecked) return false;
    }
    // This check also acts: it puts out the end words and sends the camera back to the mission's
    // start. A caller that gets true must therefore not move the camera again.
    SetActive_D_Mission_End(true);
    vr().MoveInsideCamera_Dragon_Mission_Start(1);
    return true;
}

// True comes back just once, from the gaze that completes the record. With points a and b, looking
// at a gives false, at b true, and at b again false, without running the check a second time.
bool UI_VR_Lobby::observe(Map<String, bool>& record, const String& name, bool (UI_VR_Lobby::*check)()) {
    if (record[name]) return false;
    record[name] = true;
    return (this->*check)();
}

// The sound stops at once, but the state changes in the callback, after the buttons have gone. The
// mission is captured by value because that callback may run after this call has returned.
void UI_VR_Lobby::chooseMission(ContentStates mission) {
    SoundManager::Instance()->StopSound();
    main().HideSelectMissionButtons(1, [mission] {
        hide(main().SelectMissionObject);
        changeState(mission);
    });
}

void UI_VR_Lobby::SetActive_WayUp(bool isActive) {
    const int back = btn_gazes.indexWhere([](Ref<Node> node) { return node->name() == "Btn_Exit_Under_Ground"; });
    if (back >= 0) btn_gazes[back]->setActive(isActive);
}

void UI_VR_Lobby::OnGazeButtonClicked(String name) {
    logInfo("*** [ UI_VR_Lobby ] OnGazeButtonClicked : " + name);
    playClick();
    // Read once, before a branch changes it. In `Btn_Mission_Go_Next` a fresh look after the first
    // `changeState` could find the dragonfly's game and send the user straight back to the
    // beetle's.
    const ContentStates state = currentState();
    const bool inBeetle = state == CS::MISSION_B_GAME || state == CS::MISSION_B_END;
    const bool inDragonfly = state == CS::MISSION_D_GAME || state == CS::MISSION_D_END;
    const auto isOneOf = [&](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&](const char* one) { return name == one; });
    };
    const auto hidePoint = [this](const String& point) { SetActive_D_Gaze_Collider(false, point); };

    if (name == "Btn_Go_First") {
        changeState(CS::MISSION_SELECT);
    } else if (name == "Btn_Exit") {
        main().QuitApplication();
    } else if (name == "Btn_Mission_Go_Next") {
        if (inBeetle) changeState(CS::MISSION_D_GAME);
        if (inDragonfly) changeState(CS::MISSION_B_GAME);
    } else if (name == "Btn_Mission_Try_Again") {
        if (inBeetle) changeState(CS::MISSION_B_GAME);
        if (inDragonfly) changeState(CS::MISSION_D_GAME);
    } else if (isOneOf({"Gazing_SelectBeetleMission", "Btn_Select_Beetle"})) {
        chooseMission(CS::MISSION_B_GAME);
    } else if (isOneOf({"Gazing_SelectDragonflyMission", "Btn_Select_Dragon"})) {
        chooseMission(CS::MISSION_D_GAME);
    } else if (isOneOf({"GagingMenuBeetleEgg", "GazingMenuBeetleLarva", "Gazming_Beetle_Gomok"})) {
        vr().MoveInsideCamera_Beetle_Tree_In();
    } else if (isOneOf({"GazingMenuBeetlePupa", "Gazming_Beetle_UnderGround"})) {
        vr().MoveInsideCamera_Beetle_Under_Ground();
    } else if (name == "GazingMenuBeetleAdult") {
        vr().MoveInsideCamera_Beetle_Adult();
    } else if (name == "Btn_Exit_Under_Ground") {
        vr().MoveInsideCamera_Beetle_Mission_Start(0.1f);
    } else if (name == "Gazing_BeetleBun") {
        // From the mission's start a look down reaches the hint through the ground; the way up has no place there,
        // nor while the menu of places is out, as on the way from under the ground, where it would stand over it.
        const bool menuOut = BeetleMenu && BeetleMenu->activeInHierarchy();
        if (vr().ARCamRig && vr().ARCamRig->position().y < 0 && !menuOut) SetActive_WayUp(true);
    } else if (name == "gazing_b_out" && inBeetle) {
        // An insect's observation points answer in its own mission only: from the choice of missions, where the
        // forest shows them, they flew the rig into the forest behind the choice's cards.
        if (observe(checked_B_model, name, &UI_VR_Lobby::CheckBeetelMissionEnd)) return;
        // Reached while other points are still open; the last one has returned above.
        SetActive_B_Gaze_Collider(false, name);
        vr().MoveInsideCamera_Beetle_Adult();
    } else if (name == "dragonfly_gaze_collider" && inDragonfly) {
        // On the last point the check has already sent the camera to the start, and going on would
        // send it outside instead.
        if (observe(checked_D_model, name, &UI_VR_Lobby::CheckDragonMissionEnd)) return;
        hidePoint(name);
        // The two colliders take turns: leaving the water offers the way back in, and the branch
        // for `Gazing_Dragon_Water` swaps them again.
        SetActive_D_Gaze_Collider(true, "Gazing_Dragon_Water");
        vr().MoveInsideCamera_Dragon_Outside();
    } else if (isOneOf({"dragonfly_bug_gaze_collider", "dragonfly_egg"}) && inDragonfly) {
        if (observe(checked_D_model, name, &UI_VR_Lobby::CheckDragonMissionEnd)) return;
        hidePoint(name);
    } else if (name == "Gazing_Dragon_Water" && inDragonfly) {
        SetActive_D_Gaze_Collider(true, "dragonfly_gaze_collider");
        // Points already observed are kept out of sight on the return to the water, while open
        // ones are left as they are.
        for (const char* point : {"dragonfly_bug_gaze_collider", "dragonfly_egg"}) {
            if (checked_D_model[point]) hidePoint(point);
        }
        hidePoint(name);
        vr().MoveInsideCamera_Dragon_Water();
    } else if (name == "GazingQueezePupa") {
        playEffect("Sound_EF_Game_Complete");
        // Leaving the quiz stops the sound, so the change waits half a second to let the effect be
        // heard.
        startTimer(0.5f, [] { changeState(CS::MISSION_QUEEZE_A); });
    } else if (isOneOf({"GazingQueezeEgg", "GazingQueezeLarva", "GazingQueezeAdult"})) {
        narrate("Sound_NA_Brelka_Try_Again");
        // A wrong answer keeps the state, so the user can choose again.
        QueezeShakeStart(1);
    }
}

void UI_QueezeCtrl::StartPlay() {
    // With true, the first flip in `update` keeps the black picture hidden and the second one
    // shows it.
    _isTurnAnim = true;
    show(BeetleUI_Color, DragonflyUI_Color, DesUI);
    hide(BeetleUI_Pupa_Black);
    PlayAnim = true;
}

void UI_QueezeCtrl::StopPlay() {
    // The flipping may stop in either phase, so the coloured picture is put back explicitly.
    _isTurnAnim = PlayAnim = false;
    show(BeetleUI_Color, DragonflyUI_Color, DesUI);
    hide(BeetleUI_Pupa_Black);
}

void UI_QueezeCtrl::update() {
    if (!PlayAnim || Time::now() <= _nextUpdate) return;
    // The next flip is counted from now, not from when this one was due, so a slow frame delays
    // the rhythm and causes no burst of flips. At a rate of 0.5 the black picture is out for about
    // half a second, then gone for as long.
    _nextUpdate = Time::now() + UpdateRate;
    BeetleUI_Pupa_Black->setActive(!_isTurnAnim);
    _isTurnAnim = !_isTurnAnim;
}

}  // namespace vq::app::e131001080
