/*
 * Runs the heat experiments of a house, each a chain of numbered steps. Next_LocalPhase raises
 * localPhase before it acts and is handed on as the callback of the walk, tween, narration or
 * routine that a step starts, so the end of one step begins the next. The experiments share the
 * windows, the thermal camera and the today list through Frax_Manager_Main, which closes the
 * house's objects to choice during a run and opens them after it. When the six tasks are ticked a
 * popup leads to the board's quiz, which draws unanswered changes of state until enough are
 * answered right.
 */
#include "lessons/m21/m212001055/heat.h"

#include <numbers>

namespace vq::app::m212001055 {
namespace {

using Playstyle = Frax_Manager_Program::Playstyle;

manager_kit::ClipInfo play(int number, Type_AudioClip type, Callback<> done = {}) {
    return manager_kit::playSound(number, type, done);
}
void narration(int number, Callback<> done = {}) { play(number, Type_AudioClip::Narration, done); }
void effect(int number) { play(number, Type_AudioClip::Effect); }

Ref<Frax_Manager_Main> main() { return Frax_Manager_Main::Inn(); }

// Without a program manager the style counts as Gyro, so isViewer is false and the today list
// takes its handheld layout.
Playstyle playStyle() {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    return program ? program->playStyle : Playstyle::Gyro;
}

void placeAs(Node& node, Node& spot) {
    node.setPosition(spot.position());
    node.setEuler(spot.euler());
}

// A missing node or one without a rect gives a default size. The layout methods test the screen's
// size for zero or less before they divide by it or place anything.
Vec2 rectSize(const Ref<Node>& node) {
    const Ref<UiRect> rect = node ? node->get<UiRect>() : Ref<UiRect>();
    return rect ? rect->size() : Vec2();
}

}  // namespace

// The row's `explain` is an index into stateChange, which Set_Explain passes to the board, and its
// `looker` is an index into the manager's canvases. A chapter without a row gets the default row,
// and Set_Explain shows nothing for a negative number.
ChapterRow chapterRow(Chapter chapter) {
    switch (chapter) {
        case Chapter::Refrigerator: return {0, 1, 3};
        case Chapter::Meat: return {1, 2, 0};
        case Chapter::Laundry: return {2, 4, 2};
        case Chapter::SolidDepuser: return {3, 0, 1};
        case Chapter::Butter: return {4, 3, 5};
        case Chapter::FireDepuser: return {5, 5, 4};
        default: return {};
    }
}

// Tasks and house objects are numbered differently: task 0 gives object 2 and task 3 gives object
// 0. A task outside 0 to 5 gives object 0 instead of reading past the table.
int taskObject(int task) {
    static constexpr int objects[] = {2, 3, 4, 0, 1, 5};
    return task >= 0 && task < 6 ? objects[task] : 0;
}

// The result indexes both prentEnergy and groupEnergies, so those lists must be filled in this
// order. Groups 6 and 7 belong to the quiz's release and absorb arrows, not to an object of the
// house.
int energyGroup(Chapter chapter) {
    switch (chapter) {
        case Chapter::SolidDepuser: return 0;
        case Chapter::Refrigerator: return 1;
        case Chapter::Meat: return 2;
        case Chapter::Butter: return 3;
        case Chapter::Laundry: return 4;
        case Chapter::FireDepuser: return 5;
        case Chapter::Relese: return 6;
        case Chapter::Absorb: return 7;
        default: return 0;
    }
}

// Objects of the house.

void HeatObject::start() { myPrimPosi = node().position(); }

void HeatObject::Set_Interaction(bool _isInterct, bool _isColliderToo) {
    // A completed object that blocks selection refuses only to be switched on. Switching off
    // always goes through, so it can still be closed along with the others.
    if (_isInterct && isCompleted && isBlockSelect) return;
    isInteraction = _isInterct;
    if (_isColliderToo) {
        if (const Ref<Collider> collider = node().get<Collider>()) {
            collider->setEnabled(_isInterct);
        } else {
            logWarning("{} has no collider", node().name());
        }
    }
    if (isOutline) {
        if (const Ref<Outline> outline = node().get<Outline>()) {
            // The outline keeps its own colour until the object is completed, then turns green the
            // next time this runs.
            if (isCompleted) outline->color = Color(0.2f, 0.9f, 0.3f, 1);
            outline->setEnabled(_isInterct);
        }
    }
}

// Moves the object, or `_target` in its place, to the explaining spot in two seconds. Without a
// spot the callback runs at once, since the experiment's next step hangs on it and the chain would
// stop there.
void HeatObject::Set_ExplainPosi(Callback<> _callback, Ref<Node> _target) {
    const Ref<Node> moved = _target ? _target : Ref<Node>(node());
    if (!objPosi) {
        if (_callback) _callback();
        return;
    }
    Tween move = tween::move(moved, objPosi->position(), 2);
    if (_callback) move.onComplete(_callback);
}

void HeatObject::Set_PrimPosi(Callback<> _callback, Ref<Node> _target, Ref<Node> _returnPosi) {
    // A return spot replaces the remembered start position for good, so later calls without one
    // also go there.
    if (_returnPosi) myPrimPosi = _returnPosi->position();
    const Ref<Node> moved = _target ? _target : Ref<Node>(node());
    Tween move = tween::move(moved, myPrimPosi, 2);
    if (_callback) move.onComplete(_callback);
}

// A step shared by the experiments: it brings the window before the eye, shows the change of
// state, and moves on when the narration ends. The caller must not advance the phase itself.
void HeatObject::explain() {
    const Ref<Frax_Manager_Main> manager = main();
    manager->Set_MainCanPosition();
    manager->Set_Explain(true, objName);
    narration(n(1), nextStep());
}

void HeatObject::arrowsOn() {
    const Ref<Frax_Manager_Main> manager = main();
    manager->Set_Explain(false, objName);
    manager->Set_EnergyMove(objName, true, true);
    narration(n(2), nextStep());
}

// Unlike explain and arrowsOn this starts nothing that calls back, so the step that uses it has to
// go on by itself, either with Next_LocalPhase or by passing the callback to Set_PrimPosi.
void HeatObject::arrowsOffAndTick() {
    const Ref<Frax_Manager_Main> manager = main();
    manager->Set_MainCanPosition();
    manager->Set_EnergyMove(objName, false, true);
    manager->Set_ToggleOn(objName);
}

// An experiment can be run again, but only its first run counts towards the manager's phase.
void HeatObject::firstCompletion() {
    if (Get_Complete()) return;
    main()->Next_Phase();
    Set_Complete();
}

// The walking rig.

void Frax_Player::Set_Position(int _posiNum, Callback<> _callback) {
    // An unknown goal or a missing player still runs the callback, so a step that waits for the
    // walk goes on from where the pupil stands.
    if (_posiNum < 0 || _posiNum >= goals.size() || !goals[_posiNum] || !player) {
        logWarning("Frax_Player: no goal {}", _posiNum);
        if (_callback) _callback();
        return;
    }
    // The watch on an earlier walk is ended first; otherwise its callback could fire as well and
    // push an experiment on by an extra step.
    walk_.stop();
    player->setDestination(goals[_posiNum]->position());
    walk_ = run(checkArrival(goals[_posiNum], _callback));
}

// Arrival has two forms: the rig comes within goalDist, or its distance stays exactly the same for
// twenty physics steps, as when something blocks the way. The count is not set back by movement,
// so the twenty need not follow each other. Either way the callback comes a second later.
Routine Frax_Player::checkArrival(Ref<Node> goal, Callback<> callback) {
    checkIDX = 0;
    // A distance is never negative, so the first comparison cannot count as standing still.
    tempDist = -1;
    while (goal) {
        const float distance = (player->node().position() - goal->position()).length();
        if (distance <= goalDist) break;
        if (distance == tempDist) ++checkIDX;
        if (checkIDX >= 20) break;
        tempDist = distance;
        co_await nextPhysicsStep();
    }
    co_await seconds(1);
    if (callback) callback();
}

// The manager of the house.

void Frax_Manager_Main::start() {
    play(0, Type_AudioClip::BGM);
    Set_Fade(0, Callback<>(Owner(this), [] { narration(39); }));
    if (canvas_Main) {
        if (const Ref<Canvas> canvas = canvas_Main->get<Canvas>()) canvas->setMode(CanvasMode::World);
    }
    // The objects start closed to choice, with their colliders left alone. Next_Phase opens them
    // once the today list has reached its place.
    Set_MainOBJInteract(false, false);
}

// A window comes up 1.2 m before the eye, where the name of a thing beside the pupil can stand nearer and cover it: the
// names give way while one is up.
void Frax_Manager_Main::lateUpdate() {
    bool windowUp = false;
    if (canvas_Main) {
        for (const Ref<Node>& window : canvas_Main->children()) windowUp = windowUp || window->active();
    }
    for (const Ref<Node>& label : thingLabels) {
        if (!label) continue;
        const Ref<CanvasGroup> group = label->getOrAdd<CanvasGroup>();
        group->setAlpha(windowUp ? 0 : 1);
        // A name with alpha 0 would still catch the gaze, so it also stops blocking rays while a
        // window is up.
        group->blocksRaycasts = !windowUp;
    }
}

void Frax_Manager_Main::Set_Fade(float _endValue, Callback<> _callback) {
    manager_kit::fadeCover(_fadeIMG, _endValue, 0.5f, _callback);
}

// Phase 0 plays the introduction and calls this again when it ends; phase 1 sends the list to its
// place and then opens the objects. Later calls, such as those from firstCompletion, only raise
// the counter.
void Frax_Manager_Main::Next_Phase() {
    switch (phase++) {
        case 0:
            if (gage) gage->hide();
            narration(7, Callback<>(Owner(this), [this] { Next_Phase(); }));
            if (_fadeIMG) _fadeIMG->node().hide();
            break;
        case 1:
            if (gage) gage->show();
            if (todayList) {
                todayList->Set_ListLeftTop(Callback<>(Owner(this), [this] { Set_MainOBJInteract(true, false); }));
            }
            break;
        default: break;
    }
}

void Frax_Manager_Main::Set_MainCanPosition() {
    if (!canvas_Main || !canvAnchor) return;
    // The anchor's holder, at eye height, turns to where the pupil looks, so that the windows come up before them:
    // upright, and tilted only as far as a look down at a table or up at a shelf.
    const Ref<Camera> eye = Camera::main();
    const Ref<Node> holder = canvAnchor->parent();
    // If the anchor hangs directly on the camera its holder is not turned, because that would turn
    // the pupil's view.
    if (eye && holder && holder != Ref<Node>(&eye->node())) {
        const Vec3 ahead = eye->node().forward();
        const float flat = std::sqrt(ahead.x * ahead.x + ahead.z * ahead.z);
        // Looking straight up or down leaves no heading to take, so the holder keeps its last
        // turn.
        if (flat > 1e-4f) {
            constexpr float degrees = 180 / std::numbers::pi_v<float>;
            // The angle is negated so that looking down gives a positive pitch, and it is limited
            // to 20 degrees up and 30 down. With ahead.y = -0.5 and flat = 0.866 the pitch is 30;
            // a look 45 degrees up gives -45, held at -20.
            const float pitch = std::clamp(-std::atan2(ahead.y, flat) * degrees, -20.f, 30.f);
            holder->setEuler({pitch, std::atan2(ahead.x, ahead.z) * degrees, 0});
        }
    }
    // The anchor is copied last, because turning its holder has just moved it.
    placeAs(*canvas_Main, *canvAnchor);
}

// Switches the six house objects and the list together. Switching off also hides the compare
// canvases; switching on shows those of ticked tasks and checks whether the whole list is done, so
// the return from an experiment is also where the end of the lesson is noticed.
void Frax_Manager_Main::Set_MainOBJInteract(bool _isOn, bool _isColliderToo) {
    Set_ListInteraction(_isOn);
    if (!_isOn) {
        for (int i = 0; i < 6; ++i) {
            if (i < mainOBJ.size() && mainOBJ[i]) mainOBJ[i]->Set_Interaction(false, _isColliderToo);
            if (i < compareCanv.size() && compareCanv[i]) compareCanv[i]->hide();
        }
        return;
    }
    bool allTicked = true;
    for (int task = 0; task < 6; ++task) {
        if (todayList && todayList->Get_ToggleState(task)) {
            if (task < compareCanv.size() && compareCanv[task]) compareCanv[task]->show();
            // Task 3 brings up canvas 1 as well as its own, even if task 1 is not ticked.
            if (task == 3 && compareCanv.size() > 1 && compareCanv[1]) compareCanv[1]->show();
        } else {
            allTicked = false;
        }
        // The loop counts tasks, so the object has to be looked up before it indexes mainOBJ.
        const int object = Func_mainOBJIDXToChapter(task);
        if (object < mainOBJ.size() && mainOBJ[object]) mainOBJ[object]->Set_Interaction(true, _isColliderToo);
    }
    // Set_ClearPopup calls this method again with false, which closes the objects just opened.
    // That call takes the early return above, so the two do not go round in a loop. Without a
    // today list no task counts as ticked and this is not reached.
    if (allTicked) {
        Set_MainCanPosition();
        Set_ClearPopup(true);
        if (tableCollider) tableCollider->setEnabled(false);
    }
}

void Frax_Manager_Main::Set_ToggleOn(Chapter _chapter) {
    if (todayList) todayList->Set_Toggle(Func_ChapToTodayIDX(_chapter));
}

// The explanation uses the same board as the quiz, in its explain mode. Hiding the board ends an
// explanation; a negative number leaves the board as it is.
void Frax_Manager_Main::Set_Explain(bool _isOn, Chapter _chapter) {
    Set_MainCanPosition();
    if (!quizManager) return;
    if (!_isOn) {
        quizManager->node().hide();
        return;
    }
    const int number = chapterRow(_chapter).explain;
    if (number >= 0) quizManager->Set_Quiz(true, number);
}

void Frax_Manager_Main::Set_EnergyMove(Chapter _chapter, bool _isOn, bool _isLoop) {
    if (manager_energy) manager_energy->Set_EnergyMove(_chapter, _isOn, _isLoop);
}

void Frax_Manager_Main::Set_ClearPopup(bool _isOn) {
    // On the handheld screen the list lies over the view, so it is taken away for the popup.
    if (playStyle() == Playstyle::Gyro && todayList) todayList->node().hide();
    Set_MainCanPosition();
    Set_MainOBJInteract(false, true);
    if (!clearPopup) return;
    clearPopup->setActive(_isOn);
    if (_isOn) narration(28);
}

void Frax_Manager_Main::Set_ViewList(bool _isOn, bool _isCenter) {
    if (todayList) todayList->Set_List(_isOn, _isCenter);
}

Ref<UiRect> Frax_Manager_Main::Get_MainCanvasRect() { return canvas_Main ? canvas_Main->get<UiRect>() : Ref<UiRect>(); }

// Without a player rig the callback runs at once, so that an experiment's steps go on without the
// walk.
void Frax_Manager_Main::Set_PlayerPosi(int _posiNum, Callback<> _callback) {
    if (player) {
        player->Set_Position(_posiNum, _callback);
    } else if (_callback) {
        _callback();
    }
}

void Frax_Manager_Main::Set_Looker(Chapter _chap) {
    const int looker = chapterRow(_chap).looker;
    if (looker < canvases.size() && canvases[looker]) canvases[looker]->Set_Look();
}

void Frax_Manager_Main::Set_ListInteraction(bool _isOn) {
    if (todayList) todayList->Set_ListInteraction(_isOn);
}

// An empty texture closes the thermal view: the camera is hidden and the exit button comes back.
// With a texture the picture goes onto the screen's material, and the exit button stays hidden
// until the view is closed.
void Frax_Manager_Main::Set_CamScreen(Ref<Node> _DestT, Shared<Texture> _texture) {
    if (!_texture) {
        Set_ExitButton(true);
        if (temperCam) temperCam->hide();
        return;
    }
    // The camera is placed only as it comes up. The later pictures of a series change the texture
    // and leave the camera where it is.
    if (temperCam && !temperCam->active()) {
        if (_DestT) placeAs(*temperCam, *_DestT);
        temperCam->show();
    }
    if (temperCamScreen) {
        if (const Shared<Material> material = temperCamScreen->material()) material->setTexture(_texture);
    }
    Set_ExitButton(false);
}

// The camera tutorial plays once for the whole house, before whichever thermal experiment comes
// first. The flag is set before it starts, so later calls go straight to the callback.
void Frax_Manager_Main::Func_CheckFirstCam(Callback<> _callback) {
    if (isCamTuto || !camTutorial) {
        isCamTuto = true;
        if (_callback) _callback();
        return;
    }
    isCamTuto = true;
    camTutorial->Func_Nextphase(_callback);
}

// Holds a thermal routine until the tutorial is over. When the tutorial has been seen the callback
// clears the flag at once and the loop is not entered.
Routine Frax_Manager_Main::thermalWait() {
    Func_CheckFirstCam(Callback<>(Owner(this), [this] { tutorialing = false; }));
    while (tutorialing) co_await nextPhysicsStep();
}

void Frax_Manager_Main::Set_CompareCloseButton(bool _isOn) {
    if (compareManager) compareManager->Set_CompareCloseButton(_isOn);
}

void Frax_Manager_Main::Set_Replay() {
    effect(0);
    // The scene is loaded from the fade's callback, once the cover has closed, so the change is
    // not seen.
    Set_Fade(1, Callback<>(Owner(this), [] { Frax_Manager_Program::Inn()->Load_Scene(indexScene); }));
}

void Frax_Manager_Main::Set_Exit() {
    effect(0);
    Set_Fade(1, Callback<>(Owner(this), [] { Frax_Manager_Program::Inn()->Func_Restart(); }));
}

// The today list.

bool Frax_Manager_TodayList::isViewer() { return playStyle() == Playstyle::Cardboard; }

void Frax_Manager_TodayList::start() {
    myInteract = node().get<Frax_ListInteraction>();
    // In the viewer the list hangs on the refrigerator's canvas and is chosen by gaze; otherwise
    // it hangs on the tracking canvas and lies over the screen.
    if (isViewer()) {
        if (refriCanv) node().setParent(refriCanv);
    } else {
        // On the handheld screen the list lies over the view: looking through it must not choose it.
        if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(false);
        if (trackingCanv) {
            node().setParent(trackingCanv);
            if (startButton) startButton->setParent(trackingCanv);
        }
        // The list is hidden below, which would end a routine of its own: the scene's manager carries it, so that the
        // list comes into the screen's plane, at its own size, before it is shown.
        const Ref<Frax_Manager_Main> manager = main();
        if (manager && manager->node().activeInHierarchy()) {
            manager->run(Set_ListTransform());
        } else {
            run(Set_ListTransform());
        }
    }
    node().hide();
}

// The first wait lets the change of parent take effect before depth and scale are set, and the
// second lets the new scale settle before the sizes are read.
Routine Frax_Manager_TodayList::Set_ListTransform() {
    co_await nextPhysicsStep();
    Vec3 at = node().localPosition();
    node().setLocalPosition(Vec3(at.x, at.y, 0));
    node().setLocalScale(Vec3(1, 1, 1));
    co_await nextPhysicsStep();
    const Ref<Frax_Manager_Main> manager = main();
    const Vec2 whole = rectSize(manager ? manager->canvas_Main : Ref<Node>());
    const Vec2 panel = rectSize(Ref<Node>(node()));
    const Vec3 scale = node().localScale();
    if (todayList) {
        if (const Ref<UiRect> rect = todayList->get<UiRect>()) {
            // Puts the panel in the canvas's lower right corner, measured from the middle. With a
            // canvas of 800 by 600 and a panel of 200 by 100 at scale 1, this gives x = 400 - 100
            // = 300 and y = 50 - 300 = -250.
            rect->setAnchoredPosition(Vec2(whole.x / 2 - panel.x * scale.x / 2, panel.y * scale.y / 2 - whole.y / 2));
        }
    }
}

void Frax_Manager_TodayList::Set_List(bool _isOn, bool _isCenter) {
    if (todayList) todayList->setActive(_isOn);
    // The house objects and the list exclude each other: opening the list closes the objects, and
    // closing it opens them again, which may also bring up the clear popup.
    if (const Ref<Frax_Manager_Main> manager = main()) manager->Set_MainOBJInteract(!_isOn, true);
    if (listCallButton) listCallButton->node().setActive(!_isOn);
    if (listQuitButton) listQuitButton->node().setActive(_isOn);
    if (!todayList) return;
    if (_isCenter) {
        const Ref<Frax_Manager_Main> manager = main();
        const Vec2 whole = rectSize(manager ? manager->canvas_Main : Ref<Node>());
        const Vec2 panel = rectSize(Ref<Node>(node()));
        if (const Ref<UiRect> rect = todayList->get<UiRect>()) {
            rect->setAnchoredPosition(Vec2(whole.x / 2 - panel.x / 2, panel.y / 2 - whole.y / 2));
        }
    } else if (listPosi_LeftTop) {
        todayList->setLocalPosition(listPosi_LeftTop->localPosition());
    }
}

// Returns true only when this call ticks the last open task. An unknown toggle and one that is
// already on both give false, even if the list is complete.
bool Frax_Manager_TodayList::Set_Toggle(int _toggleNum) {
    if (_toggleNum < 0 || _toggleNum >= todayToggle.size() || !todayToggle[_toggleNum]) return false;
    if (todayToggle[_toggleNum]->isOn()) return false;
    todayToggle[_toggleNum]->setIsOn(true);
    return Func_CheckClear();
}

bool Frax_Manager_TodayList::Get_ToggleState(int _toggleNum) {
    return _toggleNum >= 0 && _toggleNum < todayToggle.size() && todayToggle[_toggleNum] &&
           todayToggle[_toggleNum]->isOn();
}

// A missing toggle counts as not done, and a list without toggles is not complete.
bool Frax_Manager_TodayList::Func_CheckClear() {
    for (const Ref<Toggle>& toggle : todayToggle) {
        if (!toggle || !toggle->isOn()) return false;
    }
    return !todayToggle.empty();
}

void Frax_Manager_TodayList::Set_EndState() {
    if (listCallButton) listCallButton->node().hide();
    if (listQuitButton) listQuitButton->node().hide();
}

// Decides between two columns above the windows and one column beside them, by working out how
// much of the view the largest window covers. Without the parts to measure it answers two columns.
bool Frax_Manager_TodayList::cornerInRows() {
    const Ref<Frax_Manager_Main> manager = main();
    const Ref<Camera> eye = Camera::main();
    const Vec2 screen = rectSize(trackingCanv);
    if (!manager || !manager->canvas_Main || !manager->canvAnchor || !eye || !todayList || screen.x <= 0 ||
        screen.y <= 0)
        return true;
    // The largest window that comes up before the pupil on the main canvas, as a share of the view's width and height.
    Vec2 largest;
    for (const Ref<Node>& child : manager->canvas_Main->children()) {
        const Vec2 size = rectSize(child);
        largest = Vec2(std::max(largest.x, size.x), std::max(largest.y, size.y));
    }
    // The floor of 0.1 keeps the divisions below away from zero when the anchor sits on its
    // holder.
    const float distance = std::max(manager->canvAnchor->localPosition().length(), 0.1f);
    const float metres = manager->canvas_Main->worldScale().x;
    // fieldOfView is the full vertical angle in degrees, so dividing by 360 instead of 180 gives
    // half of it in radians: 60 degrees becomes 30, with a tangent of 0.577.
    const float tangent = std::tan(eye->fieldOfView * std::numbers::pi_v<float> / 360);
    // A window 1000 units high at 0.001 m a unit, 1.2 m away in a 60 degree view, covers 0.5 / 1.2
    // / 0.577 = 0.72 of the height. On a screen 1080 high that leaves about 150 above it. A share
    // over 1 makes the free band negative, so nothing fits there.
    const float shareY = largest.y * metres / 2 / distance / tangent;
    const float shareX = largest.x * metres / 2 / distance / (tangent * screen.x / screen.y);
    // The bands that it leaves free: above it, and at its side.
    const float above = screen.y * (1 - shareY) / 2, beside = screen.x * (1 - shareX) / 2;
    const float drawn = todayList->localScale().x * cornerScale;
    // Two columns win when they fit above the window, and also when a single column would not fit
    // beside it. The single column is taken only if it fits and the two columns do not.
    return wideList.y * drawn + 2 * cornerEdge <= above || tallList.x * drawn + 2 * cornerEdge > beside;
}

// Sets the list's size and columns and moves listPosi_LeftTop to match. It does not move the list
// itself: the caller does that with the new spot.
void Frax_Manager_TodayList::layCorner(bool inRows) {
    const Ref<UiRect> window = todayList ? todayList->get<UiRect>() : Ref<UiRect>();
    const Ref<GridLayout> grid =
        todayList ? todayList->getInChildren<GridLayout>(Inactive::Include) : Ref<GridLayout>();
    const Vec2 screen = rectSize(trackingCanv);
    if (!window || !grid || !listPosi_LeftTop || screen.x <= 0 || screen.y <= 0) return;
    const Vec2 size = inRows ? wideList : tallList;
    window->setSize(size);
    grid->setColumns(inRows ? 2 : 1);
    // Its top-left corner in the screen's, the panel scaled as it comes there.
    const float drawn = todayList->localScale().x * cornerScale;
    const Vec3 panel = node().localPosition();
    // Measured from the screen's middle. On a screen of 1000 by 500 with an edge of 10 and a drawn
    // size of 200 by 100, the list's middle is at x = -500 + 10 + 100 = -390 and y = 250 - 10 - 50
    // = 190.
    const Vec2 middle(-screen.x / 2 + cornerEdge + size.x * drawn / 2, screen.y / 2 - cornerEdge - size.y * drawn / 2);
    // The spot lies inside the panel, which shrinks to cornerScale on the way, so the offset is
    // divided by that scale beforehand: at 0.5, -390 becomes -780 for a panel at 0.
    listPosi_LeftTop->setLocalPosition(Vec3((middle.x - panel.x) / cornerScale, (middle.y - panel.y) / cornerScale,
                                            listPosi_LeftTop->localPosition().z));
}

// Sends the list to its resting place and then runs the callback. On the handheld screen that is
// the screen's corner; in the viewer it is the refrigerator's door.
void Frax_Manager_TodayList::Set_ListLeftTop(Callback<> _callback) {
    if (!isViewer()) {
        if (!todayList || !listPosi_LeftTop) {
            if (_callback) _callback();
            return;
        }
        // It moves in two columns, which keep within the screen on the way at any size, and takes its corner's
        // layout once there.
        const bool inRows = cornerInRows();
        layCorner(true);
        // Worked out afresh at each call, because layCorner moves listPosi_LeftTop: the flight
        // uses the spot for two columns, and the callback the one for a single column.
        const auto corner = [this] {
            const Vec3 spot = listPosi_LeftTop->localPosition();
            const Vec3 anchor = leftTop_Anchor ? leftTop_Anchor->localPosition() : Vec3();
            const Vec3 scale = listPosi_LeftTop->localScale();
            return Vec3(spot.x + anchor.x * scale.x, spot.y + anchor.y * scale.y, 0);
        };
        // Both tweens start at 0, so the list moves and its panel shrinks together in one second.
        Tween sequence = tween::sequence()
                             .insert(0, tween::moveLocal(todayList, corner(), 1))
                             .insert(0, tween::scale(Ref<Node>(node()), cornerScale, 1));
        sequence.onComplete(Callback<>(Owner(this), [this, inRows, corner, _callback] {
            if (!inRows) {
                layCorner(false);
                todayList->setLocalPosition(corner());
            }
            if (_callback) _callback();
        }));
        return;
    }
    // On its way to the door and there its writing would be too small to read: the note shows its face.
    showWriting(false);
    Tween sequence = tween::sequence();
    // The first trip passes a callback and also sets the sizes. Coming back from the close view
    // passes none, because the list then already has its size for the door.
    if (_callback) {
        sequence.insert(0, tween::scale(Ref<Node>(node()), Vec3(2.3f, 2.3f, 1), 2).ease(Ease::OutQuint));
        if (refriCanv) sequence.insert(0, tween::scale(refriCanv, 0.00023f, 2).ease(Ease::OutQuint));
    }
    if (refriCanv && listPosi_Refri) {
        sequence.insert(0, tween::move(refriCanv, listPosi_Refri->position(), 2));
        sequence.insert(0, tween::rotateTo(refriCanv, listPosi_Refri->rotation(), 2));
    }
    // The canvas joins the door only after its two-second flight, so that from then on it swings
    // with the door. The list can be chosen again from this moment.
    sequence.insertCall(2, Callback<>(Owner(this), [this, _callback] {
                            if (refriCanv && refriDoor) refriCanv->setParent(refriDoor);
                            if (_callback) _callback();
                            Set_UIMatarial(false);
                            if (myInteract) myInteract->isInteraction = true;
                        }));
}

// Brings the list from the door to the pupil's eye for a few seconds and sends it back by itself.
void Frax_Manager_TodayList::Set_ListVRView() {
    Set_UIMatarial(true);
    if (refriCanv && listViewPosi) {
        // Taken off the door first, so that a moving door no longer carries it.
        refriCanv->setParent({});
        tween::move(refriCanv, listViewPosi->position(), 1);
        tween::rotateTo(refriCanv, listViewPosi->rotation(), 1);
    }
    // Its writing shows once it has come up close.
    tween::after(1, Callback<>(Owner(this), [this] { showWriting(true); }));
    // The way back starts at 5 and takes two seconds, so the objects open at 7, as the list
    // reaches the door. A change to one of these times needs the others changed with it.
    tween::after(5, Callback<>(Owner(this), [this] { Set_ListLeftTop(); }));
    tween::after(7, Callback<>(Owner(this), [] {
                     if (const Ref<Frax_Manager_Main> manager = main()) manager->Set_MainOBJInteract(true, false);
                 }));
}

void Frax_Manager_TodayList::showWriting(bool shown) {
    if (writing) writing->setActive(shown);
    if (doorFace) doorFace->setActive(!shown);
}

void Frax_Manager_TodayList::Set_UIMatarial(bool overlay) {
    // Seen up close the list is drawn over the refrigerator; on its door it lies in the scene again.
    if (const Ref<Canvas> canvas = Canvas::of(node())) canvas->alwaysOnTop = overlay;
}

void Frax_Manager_TodayList::Set_ListInteraction(bool _isOn) {
    if (myInteract) myInteract->isInteraction = _isOn;
}

void Frax_ListInteraction::start() { todayList = node().get<Frax_Manager_TodayList>(); }

void Frax_ListInteraction::Func_Enter() {
    // Closed to choice during the trip, so that a second gaze cannot start another.
    // Set_ListLeftTop opens it again when the list is back on the door.
    isInteraction = false;
    if (todayList) todayList->Set_ListVRView();
    if (const Ref<Frax_Manager_Main> manager = main()) manager->Set_MainOBJInteract(false, false);
}

void Frax_List_Fridge::Func_Enter() {
    if (const Ref<Frax_Manager_Main> manager = main()) manager->Set_ViewList(true, true);
}

void Frax_HouseStart::Func_Enter() {
    if (!manager) manager = Frax_SceneManager::Inn();
    if (targetCanv) targetCanv->setMode(CanvasMode::Camera);
    if (manager) manager->Next_Phase();
    // The start object hides itself, so it cannot be chosen a second time and push the manager's
    // phase on.
    node().hide();
    if (toDaylist) toDaylist->show();
}

void Frax_TemperCamTuto::Func_Nextphase(Callback<> _callback) {
    if (thermalCam) thermalCam->hide();
    if (tutorial) {
        tutorial->show();
        // The tutorial lies directly in the media folder, shared by every copy of the lesson.
        if (const Ref<Frax_MovieReady> movie = tutorial->get<Frax_MovieReady>()) {
            movie->contentId = ".";
            movie->Set_Video(0, "Tutorial.mp4");
        }
    }
    // This delay, not the movie, decides when the tutorial ends. The callback runs before the
    // tutorial is hidden and lets the waiting experiment go on.
    Frax_Manager_Program::Inn()->Func_Mathod(10, Callback<>(Owner(this), [this, _callback] {
                                                 if (_callback) _callback();
                                                 if (tutorial) tutorial->hide();
                                             }));
}

// The comparison window.

void Frax_CompareSet::start() {
    if (compareClose) compareClose->onClick.add(Callback<>(Owner(this), [this] { Set_CompareCloseButton(false); }));
}

// Shows the first and the last picture side by side. The house objects are closed because the
// window lies before them; Func_CloseWindow opens them again unless an experiment is still
// running.
void Frax_CompareSet::Set_Compare(Shared<Texture> _before, Shared<Texture> _after) {
    const Ref<Frax_Manager_Main> manager = main();
    if (manager) {
        manager->Set_MainCanPosition();
        manager->Set_MainOBJInteract(false, false);
    }
    if (compareIMG.size() > 0 && compareIMG[0]) compareIMG[0]->setSprite(_before);
    if (compareIMG.size() > 1 && compareIMG[1]) compareIMG[1]->setSprite(_after);
    node().show();
}

void Frax_CompareSet::Func_CloseWindow(bool _isInPhase) {
    // Inside an experiment the objects stay closed, and the experiment's last step opens them.
    if (!_isInPhase) {
        if (const Ref<Frax_Manager_Main> manager = main()) manager->Set_MainOBJInteract(true, true);
    }
    node().hide();
}

void Frax_CompareSet::Set_CompareCloseButton(bool _isOn) {
    effect(0);
    if (compareClose) compareClose->node().setActive(_isOn);
}

// Heat arrows.

void Frax_EnergyManager::Set_EnergyMove(Chapter _chapter, bool _isOn, bool _isLoop) {
    const int g = energyGroup(_chapter);
    // One group of arrows is shown at a time, so the others are hidden before the chosen one is
    // switched.
    for (const Ref<Node>& holder : prentEnergy) {
        if (holder) holder->hide();
    }
    if (g < prentEnergy.size() && prentEnergy[g]) prentEnergy[g]->setActive(_isOn);
    if (g >= groupEnergies.size()) return;
    GroupEnergy& group = groupEnergies[g];
    if (!_isOn) {
        if (sequence) {
            sequence.kill();
            // A run without a loop fades the arrows out. If it is cut short they would stay half
            // clear, so their colour is put back to full.
            for (const Ref<Node>& arrow : group.targets) {
                if (!arrow) continue;
                if (const Ref<Image> image = arrow->get<Image>()) image->color = Color(1, 1, 1, 1);
            }
        }
        // primPosi holds a single set of positions, recorded at the last start, so it fits the
        // group that was started last.
        for (int i = 0; i < group.targets.size() && i < primPosi.size(); ++i) {
            if (group.targets[i]) group.targets[i]->setPosition(primPosi[i]);
        }
        return;
    }
    // Filled with placeholders first, so that a missing arrow leaves a gap and the later positions
    // keep their index.
    primPosi = {};
    for (int i = 0; i < group.targets.size(); ++i) primPosi.add(Vec3());
    if (sequence) sequence.kill();
    sequence = tween::sequence();
    // The carriers' own places are recorded at a group's first run. Later runs put the carriers
    // back there, since an earlier run may have been stopped partway to the goal.
    const bool first = group.targetPrimPosi.empty();
    for (int i = 0; i < group.targets.size(); ++i) {
        const Ref<Node> arrow = group.targets[i];
        if (!arrow) continue;
        primPosi[i] = arrow->position();
        const Ref<Node> carrier = arrow->parent();
        if (carrier) {
            if (first) {
                group.targetPrimPosi.add(carrier->position());
            } else if (i < group.targetPrimPosi.size()) {
                carrier->setPosition(group.targetPrimPosi[i]);
            }
        }
        // The arrow sits at its carrier's origin and the carrier does the moving. The arrow's
        // position had to be recorded above, before this line changes it.
        arrow->setLocalPosition(Vec3());
        if (carrier && i < group.goals.size() && group.goals[i]) {
            sequence.insert(0, tween::move(carrier, group.goals[i]->position(), 2));
        }
        if (!_isLoop) {
            if (const Ref<Image> image = arrow->get<Image>()) sequence.insert(0, tween::fade(image, 0, 2));
        }
    }
    if (_isLoop) {
        // Each round takes two seconds and jumps back to the start. A run without a loop hides its
        // group at the end and rewinds.
        sequence.loops(-1, Loop::Restart);
    } else {
        sequence.onComplete(Callback<>(Owner(this), [this, g] { QuizArrowReset(g); }));
    }
}

void Frax_EnergyManager::QuizArrowReset(int _idx) {
    if (_idx >= 0 && _idx < prentEnergy.size() && prentEnergy[_idx]) prentEnergy[_idx]->hide();
    // Rewinding undoes the movement and the fade, so that the group is whole when it is shown
    // again.
    if (sequence) sequence.rewind();
}

// The board.

const StateChange& stateChange(int number) {
    // Each row holds the state before and after (0 solid, 1 liquid, 2 gas), the name, the heat
    // text, whether heat is released, the number of the right answer and the question. Row 5 goes
    // from 0 to 1: melting, which absorbs heat. Both sublimations share a name and so the answer
    // 0. The row number also indexes clearSheets and the narrations, so the order must be kept.
    static const StateChange changes[] = {
        {2, 1, "액화", "열 방출", true, 2, "Q{0}. 기체 상태에서 액체상태로 변할 때 열 출입은 어떻게 될까요?"},
        {0, 2, "승화", "열 흡수", false, 0, "Q{0}. 고체 상태에서 기체 상태로 변할 때 열 출입은 어떻게 될까요?"},
        {1, 2, "기화", "열 흡수", false, 1, "Q{0}. 액체 상태에서 기체 상태로 변할 때 열 출입은 어떻게 될까요?"},
        {2, 0, "승화", "열 방출", true, 0, "Q{0}. 기체 상태에서 고체 상태로 변할 때 열 출입은 어떻게 될까요?"},
        {1, 0, "응고", "열 방출", true, 3, "Q{0}. 액체 상태에서 고체 상태로 변할 때 열 출입은 어떻게 될까요?"},
        {0, 1, "융해", "열 흡수", false, 4, "Q{0}. 고체 상태에서 액체 상태로 변할 때 열 출입은 어떻게 될까요?"},
    };
    // A number outside the table gives the nearest row: 7 gives row 5 and -1 gives row 0.
    return changes[std::clamp(number, 0, 5)];
}

void Frax_Manager_Quiz::start() {
    if (!quizStartButton) return;
    quizStartButton->onClick.add(Callback<>(Owner(this), [this] {
        Set_Quiz(false, 0);
        effect(0);
        if (const Ref<Frax_Manager_Main> manager = main()) manager->Set_ClearPopup(false);
    }));
}

int Frax_Manager_Quiz::rightCount() const {
    int count = 0;
    for (int i = 0; i < clearSheets.size() && i < 6; ++i) count += clearSheets[i] ? 1 : 0;
    return count;
}

// Draws among the questions not yet answered right, so one that was answered right does not
// return. Entries missing from clearSheets count as open, and -1 means that none is left.
int Frax_Manager_Quiz::Get_QuizNum() {
    List<int> open;
    for (int i = 0; i < 6; ++i) {
        if (i >= clearSheets.size() || !clearSheets[i]) open.add(i);
    }
    if (open.empty()) return -1;
    return open[Random::range(0, open.size())];
}

void Frax_Manager_Quiz::endQuiz() {
    // The fader has no end of its own, so it is stopped before the board goes.
    energyLoops.stop();
    if (oxIMG.size() > 0 && oxIMG[0]) oxIMG[0]->hide();
    if (endPopup) endPopup->show();
    node().hide();
}

// Serves two purposes. In explain mode it shows the given change with its name and heat; otherwise
// it ignores `_expNum`, draws an open question and hides the answer behind a question mark.
void Frax_Manager_Quiz::Set_Quiz(bool _isExplain, int _expNum) {
    for (int i = 0; i < leftGroup.size(); ++i) {
        if (leftGroup[i]) leftGroup[i]->hide();
        if (i < rightGroup.size() && rightGroup[i]) rightGroup[i]->hide();
        if (i < centerGroup.size() && centerGroup[i]) centerGroup[i]->node().hide();
    }
    // In explain mode both ends stay the same group. Func_GroupFader then sets its alpha to 1 and
    // at once to 0, so the centre picture remains invisible and the left and right pictures show
    // the change.
    Ref<CanvasGroup> fromGroup = centerGroup.empty() ? Ref<CanvasGroup>() : centerGroup[0];
    Ref<CanvasGroup> toGroup = fromGroup;
    if (_isExplain) {
        node().show();
        if (middleArrow) middleArrow->show();
        if (quizTitle && quizTitle->node().parent()) quizTitle->node().parent()->hide();
        if (answerButton) answerButton->hide();
        quizNum = _expNum;
        if (expTXT) expTXT->node().show();
        if (quizNum >= 0 && quizNum <= 5) {
            const StateChange& change = stateChange(quizNum);
            if (change.from < leftGroup.size() && leftGroup[change.from]) leftGroup[change.from]->show();
            if (change.to < rightGroup.size() && rightGroup[change.to]) rightGroup[change.to]->show();
            if (blindTXT) blindTXT->setText(change.name);
            if (expTXT) expTXT->setText(change.heat);
        }
    } else {
        // Drawn before anything is shown, so that a finished quiz goes straight to its end popup.
        const int next = Get_QuizNum();
        if (next < 0) {
            // Every question has been answered right: the quiz is over.
            endQuiz();
            return;
        }
        node().show();
        if (middleArrow) middleArrow->hide();
        quizNum = next;
        if (quizTitle && quizTitle->node().parent()) quizTitle->node().parent()->show();
        if (blindTXT) blindTXT->setText("?");
        if (answerButton) answerButton->show();
        if (expTXT) expTXT->node().hide();
        // The spoken questions follow the table's order from 29 on: question 5 plays narration 34.
        narration(quizNum + 29);
        const StateChange& change = stateChange(quizNum);
        if (quizTitle) quizTitle->setText(formatText(change.title, quizIDX));
        // quizIDX is the running number that the pupil sees in the title, while quizNum is the row
        // in the table.
        ++quizIDX;
        // Kept for Set_OtherAnswer, which judges the direction of the heat instead of the name.
        isRelese = change.isRelese;
        if (change.from < centerGroup.size()) fromGroup = centerGroup[change.from];
        if (change.to < centerGroup.size()) toGroup = centerGroup[change.to];
    }
    // Two faders at once would both write the groups' alphas, so the old one is stopped first.
    energyLoops.stop();
    if (fromGroup && toGroup) energyLoops = run(Func_GroupFader(fromGroup, toGroup, 2));
}

void Frax_Manager_Quiz::Set_Answer(int _answerNum) {
    // Presses are ignored while a result is still being shown; otherwise one question could be
    // judged twice.
    if (result_.isRunning()) return;
    const StateChange& change = stateChange(quizNum);
    if (_answerNum == change.rightName) {
        if (blindTXT) blindTXT->setText(change.name);
        if (quizNum < clearSheets.size()) clearSheets[quizNum] = true;
        result_ = run(Set_ResultIMG(true, false));
    } else {
        result_ = run(Set_ResultIMG(false, false));
    }
}

void Frax_Manager_Quiz::Set_OtherAnswer(bool _isRelese) {
    if (result_.isRunning()) return;
    const bool right = _isRelese == isRelese;
    // A right answer about the heat closes the question just as the right name does.
    if (right && quizNum < clearSheets.size()) clearSheets[quizNum] = true;
    result_ = run(Set_ResultIMG(right, true));
}

void Frax_Manager_Quiz::Set_AnswerButtonInteract(bool _isOn) {
    if (answerButton) answerButton->setActive(_isOn);
}

// Shows the mark, lets the effect and the voice play out, and then decides: a wrong answer returns
// to the same question, and a right one leads to the next question or the end.
Routine Frax_Manager_Quiz::Set_ResultIMG(bool _istrue, bool _isReleseOnly) {
    Set_AnswerButtonInteract(false);
    if (!_isReleseOnly) {
        if (const Ref<Frax_Manager_Main> manager = main()) {
            manager->Set_EnergyMove(isRelese ? Chapter::Relese : Chapter::Absorb, false, true);
        }
    }
    const int mark = _istrue ? 0 : 1;
    if (mark < oxIMG.size() && oxIMG[mark]) oxIMG[mark]->show();
    const manager_kit::ClipInfo sound = play(_istrue ? 1 : 2, Type_AudioClip::Effect);
    // A negative clip length counts as no wait.
    co_await seconds(std::max(0.f, sound.clipLenth));
    // A wrong answer plays narration 6 and a right one about the heat plays 38. A right name plays
    // the narration with the question's own number, 0 to 5.
    const int voice = !_istrue ? 6 : (_isReleseOnly ? 38 : quizNum);
    const manager_kit::ClipInfo said = play(voice, Type_AudioClip::Narration);
    co_await seconds(std::max(0.f, said.clipLenth) + 1);
    if (mark < oxIMG.size() && oxIMG[mark]) oxIMG[mark]->hide();
    if (!_istrue) {
        Set_AnswerButtonInteract(true);
        co_return;
    }
    // There are six questions, so a larger quizCount still ends at six; with quizCount = 3 the
    // quiz ends after three right answers.
    if (rightCount() >= std::min(quizCount, 6)) {
        endQuiz();
        co_return;
    }
    Set_Quiz(false, 0);
    Set_AnswerButtonInteract(true);
}

// Fades from the first state to the second, holds for two seconds and starts over. It runs until
// energyLoops is stopped.
Routine Frax_Manager_Quiz::Func_GroupFader(Ref<CanvasGroup> _groupA, Ref<CanvasGroup> _groupB, float _duration) {
    _groupA->node().show();
    _groupB->node().show();
    // The alpha changes every 0.1 seconds: a duration of 2 gives steps of 0.05, so about twenty of
    // them fill the two seconds.
    const float step = 0.1f / _duration;
    while (true) {
        _groupA->setAlpha(1);
        _groupB->setAlpha(0);
        while (_groupA->alpha() > 0) {
            co_await realSeconds(0.1f);
            _groupA->setAlpha(_groupA->alpha() - step);
            _groupB->setAlpha(_groupB->alpha() + step);
        }
        co_await realSeconds(2);
    }
}

// Small pieces.

void Frax_CamLook::Set_Look() {
    if (const Ref<Camera> camera = Camera::main()) node().lookAt(camera->node().position());
}

void Frax_LookAtEnable::wake() {
    if (const Ref<Camera> camera = Camera::main()) mainCam = &camera->node();
    if (mainCam) startDist = (node().position() - mainCam->position()).length();
}

// Scales the parent by how much farther or nearer the camera is than last time, and turns the node
// to the viewer. Both happen only on enabling, so a sign that stays up does not follow the pupil.
void Frax_LookAtEnable::onEnable() {
    if (!mainCam) return;
    const Vec3 camera = mainCam->position();
    nowDist = (node().position() - camera).length();
    const float change = nowDist - startDist;
    if (change != 0) {
        if (const Ref<Node> parent = node().parent())
            parent->setLocalScale(parent->localScale() + Vec3(1, 1, 1) * (change * perDistV));
        // The distance just used becomes the new base, so each change is added once. Going from 2
        // to 3 with perDistV = 0.1 adds 0.1 to each axis, and enabling again at 3 adds nothing.
        startDist = nowDist;
    }
    if (!vrStateSetted) {
        vrStateSetted = true;
        isVR = Stereo::isActive();
    }
    if (isVROnly && !isVR) return;
    // Aims at the point mirrored behind the node, so that its back is to the camera and its face
    // can be read: with the node at 5 and the camera at 2 it looks at 8.
    node().lookAt(node().position() * 2 - camera);
}

void Frax_CombineMesh::start() {
    const Ref<MeshRenderer> own = node().get<MeshRenderer>();
    if (!own) {
        logError("Frax_CombineMesh: {0} has no mesh of its own", node().name());
        return;
    }
    List<MeshPiece> pieces;
    for (const Ref<MeshRenderer>& part : node().getAllInChildren<MeshRenderer>()) {
        if (const Shared<Mesh> mesh = part->sharedMesh()) pieces.add({mesh, 0, part->node().worldMatrix()});
        part->node().hide();
    }
    own->setMesh(Mesh::combine(pieces));
    // Shown last, because the loop hides the node of each renderer that it finds, and this node
    // carries one too.
    node().show();
}

void Frax_Thermomenter::onEnable() {
    if (fill) fill->setFillAmount(0.5f);
}

void Frax_Thermomenter::Set_TempMove(bool _isUp) {
    node().show();
    run(Func_MoveFill(_isUp));
}

Routine Frax_Thermomenter::Func_MoveFill(bool _isUp) {
    if (!fill) co_return;
    if (_isUp) {
        while (fill->fillAmount() < maxFill) {
            co_await nextPhysicsStep();
            fill->setFillAmount(fill->fillAmount() + fillSpeed * Time::physicsStep());
        }
        // The last step can overshoot, for example from 0.79 to 0.81 with a limit of 0.8, so the
        // fill is set to the limit itself.
        fill->setFillAmount(maxFill);
    } else {
        while (fill->fillAmount() > minFill) {
            co_await nextPhysicsStep();
            fill->setFillAmount(fill->fillAmount() - fillSpeed * Time::physicsStep());
        }
        fill->setFillAmount(minFill);
    }
}

void Frax_Beep::Set_Beep() {
    if (const Ref<Frax_Manager_Sound> sound = Frax_Manager_Sound::Inn()) {
        sound->SetSound(beepNum, soundType, {}, {}, isOnce, isInstant);
    }
}

// Experiments with thermal pictures.

void ThermalExperiment::start() {
    HeatObject::start();
    listenToCompareButton();
}

// Kept apart from start because Frax_Meat needs the button without HeatObject::start, which would
// remember its position.
void ThermalExperiment::listenToCompareButton() {
    if (!compareButton) return;
    compareButton->onClick.add(Callback<>(Owner(this), [this] {
        if (const Ref<Frax_Manager_Main> manager = main()) manager->Set_CompareCloseButton(true);
        Set_Compare(true);
    }));
}

// Compares the first and the last picture of the series; an empty series opens nothing. Closing
// passes true, so the house objects stay closed while the steps go on.
void ThermalExperiment::Set_Compare(bool _isOn) {
    const Ref<Frax_Manager_Main> manager = main();
    if (!manager || !manager->compareManager) return;
    const List<Shared<Texture>>& series = pictures();
    if (!_isOn) {
        manager->compareManager->Func_CloseWindow(true);
    } else if (!series.empty()) {
        manager->compareManager->Set_Compare(series.first(), series.last());
    }
}

void ThermalExperiment::showPicture(int index) {
    const List<Shared<Texture>>& series = pictures();
    // An index past the series leaves the last picture standing, so experiments may ask for more
    // stages than they have pictures.
    if (series.hasIndex(index)) main()->Set_CamScreen(temperT, series[index]);
}

// Spreads the pictures over the narration and two seconds more: 8 seconds of speech and 5 pictures
// give (8 + 2) / 5 = 2 seconds each. No pictures means no wait.
Routine ThermalExperiment::showSeries(float length) {
    const int count = pictures().size();
    const float interval = count > 0 ? (length + 2) / count : 0;
    for (int i = 0; i < count; ++i) {
        showPicture(i);
        co_await seconds(interval);
    }
}

// The usual end of a thermal routine. It advances the phase itself, so the step that started the
// routine must not do so as well.
Routine ThermalExperiment::compareThenNext(float after) {
    Set_Compare(true);
    co_await seconds(7);
    Set_Compare(false);
    co_await seconds(after);
    Next_LocalPhase();
}

// The butter.

void Frax_Butter::Func_Enter() {
    const Ref<Frax_Manager_Main> manager = main();
    manager->Set_MainOBJInteract(false, false);
    manager->Set_PlayerPosi(1, next());
}

void Frax_Butter::Next_LocalPhase() {
    const Ref<Frax_Manager_Main> manager = main();
    switch (localPhase++) {
        case 0: {
            Tween sequence = tween::sequence();
            for (int i = 0; i < objs.size(); ++i) {
                if (!objs[i]) continue;
                // The pieces spring up during the first second and jump to their places from 1.2
                // on, so the rise is over before the jump begins.
                sequence.insert(0, tween::moveLocalY(objs[i], 0.1485f, 1).ease(Ease::OutElastic));
                if (i < objsPosis.size() && objsPosis[i]) {
                    sequence.insert(1.2f, tween::jump(objs[i], objsPosis[i]->position(), 0.3f, 1, 1));
                    sequence.insert(1.2f, tween::rotate(objs[i], objsPosis[i]->euler(), 1).ease(Ease::InOutCubic));
                }
            }
            effect(3);
            effect(4);
            sequence.onComplete(next());
            break;
        }
        case 1:
            manager->Set_MainCanPosition();
            if (butterMesh) butterMesh->node().show();
            // localPhase has already been raised, so this call goes straight on to step 2.
            Next_LocalPhase();
            break;
        case 2:
            manager->Set_Looker(objName);
            // The step ends inside the routine: compareThenNext leads on to step 3.
            run(Func_ButterMelt());
            break;
        case 3: narration(n(), next()); break;
        case 4:
            manager->Set_CamScreen({}, {});
            explain();
            break;
        case 5: arrowsOn(); break;
        case 6:
            arrowsOffAndTick();
            Next_LocalPhase();
            break;
        case 7:
            firstCompletion();
            manager->Set_MainOBJInteract(true, false);
            for (int i = 0; i < objs.size(); ++i) {
                // objsPosis holds two sets: the places to jump to, and from entry 2 on the places
                // to return to. Piece 0 goes to entry 0 and comes back to entry 2.
                if (objs[i] && i + 2 < objsPosis.size() && objsPosis[i + 2]) {
                    objs[i]->setPosition(objsPosis[i + 2]->position());
                    objs[i]->setEuler(objsPosis[i + 2]->euler());
                }
            }
            if (butterMesh) {
                // The melting loop runs only while the weight is below 63, so without this reset a
                // second run would not melt.
                butterMesh->setBlendShapeWeight(0, 0);
                butterMesh->node().hide();
            }
            localPhase = 0;
            break;
        default: break;
    }
}

Routine Frax_Butter::Func_ButterMelt() {
    const Ref<Frax_Manager_Main> manager = main();
    float melt = 0;
    manager->Set_MainCanPosition();
    co_await manager->thermalWait();
    while (butterMesh && butterMesh->blendShapeWeight(0) < 63) {
        co_await nextPhysicsStep();
        melt += meltSpeed * Time::physicsStep();
        // The melt up to 63 is split into three equal parts, one picture for each: 20 shows
        // picture 0, 30 shows picture 1 and 50 shows picture 2.
        showPicture(melt < 21 ? 0 : (melt < 42 ? 1 : 2));
        butterMesh->setBlendShapeWeight(0, melt);
    }
    co_await seconds(1);
    co_await compareThenNext(2);
}

// The laundry.

void Frax_Laundry::Func_Enter() {
    main()->Set_MainOBJInteract(false, false);
    Next_LocalPhase();
}

void Frax_Laundry::Next_LocalPhase() {
    const Ref<Frax_Manager_Main> manager = main();
    switch (localPhase++) {
        case 0: {
            manager->Set_MainCanPosition();
            if (!drumDoor) {
                Next_LocalPhase();
                break;
            }
            tween::rotateLocal(drumDoor, Vec3(0, 0, 124.534f), 1).onComplete(next());
            break;
        }
        // The laundry is exchanged behind the closed cover. Func_OBJChange opens the cover again,
        // and its fade leads on to step 2.
        case 1: manager->Set_Fade(1, Callback<>(Owner(this), [this] { Func_OBJChange(); })); break;
        case 2: manager->Set_PlayerPosi(3, next()); break;
        case 3:
            manager->Set_MainCanPosition();
            run(Func_ChangeThumIMG());
            break;
        case 4:
            explain();
            manager->Set_CamScreen({}, {});
            break;
        case 5: arrowsOn(); break;
        case 6:
            arrowsOffAndTick();
            // arrowsOffAndTick does not advance, so the way back to the start carries the
            // callback.
            Set_PrimPosi(next(), target, primPosi);
            break;
        case 7:
            firstCompletion();
            localPhase = 0;
            manager->Set_MainOBJInteract(true, false);
            break;
        default: break;
    }
}

void Frax_Laundry::Func_OBJChange() {
    const Ref<Frax_Manager_Main> manager = main();
    if (drumDoor) drumDoor->setLocalEuler(Vec3());
    if (manager->player) {
        Node& rig = manager->player->node();
        rig.setEuler(Vec3(0, 90, 0));
        // The head's own turn is taken off the rig's, so that the pupil faces the laundry.
        const Ref<Camera> camera = Camera::main();
        const float yaw = camera ? camera->node().localEuler().y : 0;
        // With the head turned 30 degrees the rig is set to 60, which adds up to 90 again.
        rig.setEuler(Vec3(0, 90 - yaw, 0));
    }
    if (objs.size() > 0 && objs[0]) objs[0]->hide();
    if (objs.size() > 1 && objs[1]) objs[1]->show();
    manager->Set_Fade(0, next());
}

Routine Frax_Laundry::Func_ChangeThumIMG() {
    const Ref<Frax_Manager_Main> manager = main();
    manager->Set_MainCanPosition();
    co_await manager->thermalWait();
    // Spoken only after the tutorial, so that the voice does not run over it; its length then sets
    // the pace of the pictures.
    const manager_kit::ClipInfo said = play(n(), Type_AudioClip::Narration);
    co_await showSeries(std::max(0.f, said.clipLenth));
    co_await compareThenNext(2);
}

// The candle diffuser.

void Frax_FireDepuser::Next_LocalPhase() {
    const Ref<Frax_Manager_Main> manager = main();
    switch (localPhase++) {
        case 0:
            manager->Set_MainOBJInteract(false, false);
            manager->Set_PlayerPosi(1, next());
            break;
        case 1:
            manager->Set_Looker(objName);
            run(Func_FireOn());
            break;
        case 2:
            run(Func_WaitMethod(1, next()));
            if (smoke) smoke->show();
            break;
        case 3: narration(n(), next()); break;
        case 4:
            manager->Set_CamScreen({}, {});
            explain();
            break;
        // An empty step: the end of the explanation passes through it to the arrows.
        case 5: Next_LocalPhase(); break;
        case 6: arrowsOn(); break;
        case 7:
            arrowsOffAndTick();
            Next_LocalPhase();
            break;
        case 8:
            firstCompletion();
            localPhase = 0;
            if (candles.size() > 0 && candles[0]) candles[0]->show();
            if (candles.size() > 2 && candles[2]) candles[2]->hide();
            if (smoke) smoke->hide();
            manager->Set_MainOBJInteract(true, false);
            break;
        default: break;
    }
}

Routine Frax_FireDepuser::Func_FireOn() {
    const Ref<Frax_Manager_Main> manager = main();
    // Moves a list of stages from one entry to another. An index of -1 fails hasIndex, so it
    // stands for "none": (0, -1) lights the first flame and (-1, 2) puts out the last.
    const auto stage = [](const List<Ref<Node>>& stages, int on, int off) {
        if (stages.hasIndex(off) && stages[off]) stages[off]->hide();
        if (stages.hasIndex(on) && stages[on]) stages[on]->show();
    };
    showPicture(0);
    stage(fireParticles, 0, -1);
    co_await nextPhysicsStep();
    manager->Set_MainCanPosition();
    co_await nextPhysicsStep();
    co_await manager->thermalWait();
    // The candle and the flame step on together every 2.4 seconds, with a new picture each time.
    // After the third wait the flame goes out and the smoke rises.
    co_await seconds(2.4f);
    stage(candles, 1, 0);
    stage(fireParticles, 1, 0);
    showPicture(1);
    co_await seconds(2.4f);
    stage(fireParticles, 2, 1);
    stage(candles, 2, 1);
    showPicture(2);
    co_await seconds(2.4f);
    showPicture(3);
    stage(fireParticles, -1, 2);
    if (smoke) smoke->show();
    co_await seconds(1);
    co_await compareThenNext(1);
}

Routine Frax_FireDepuser::Func_WaitMethod(float _waitTime, Callback<> _callback) {
    co_await seconds(_waitTime);
    if (_callback) _callback();
}

// The freezer.

bool Frax_Refrigerator_L::Func_CheckExplain() {
    const Ref<Frax_Cake> cake = calledOBJ ? calledOBJ->node().get<Frax_Cake>() : Ref<Frax_Cake>();
    return cake && cake->Get_PlayState();
}

void Frax_Refrigerator_L::Next_LocalPhase() {
    const Ref<Frax_Manager_Main> manager = main();
    // Kept in a local, because localPhase has already moved on and the tests below need the step
    // now running.
    const int step = localPhase++;
    // Steps 2 to 6 are the explanation. When they are skipped, each calls the next until step 7
    // hands control back, so the door still opens but nothing is explained twice.
    if (isPlayed && step >= 2 && step <= 6) {
        // Once explained, the freezer only explains again for a cake that has been run before.
        const bool forCake = calledOBJ && calledOBJ->node().name() == "Ice_Cake";
        if (!forCake || !Func_CheckExplain()) {
            Next_LocalPhase();
            return;
        }
        if (step == 2 && !offMeat.empty()) thumSpr = offMeat;
    }
    switch (step) {
        case 0:
            manager->Set_MainOBJInteract(false, false);
            manager->Set_PlayerPosi(1, next());
            break;
        case 1:
            if (doors.empty() || !doors[0]) {
                Next_LocalPhase();
                break;
            }
            tween::rotateLocal(doors[0], Vec3(0, 120, 0), 1).onComplete(next());
            break;
        case 2: Set_ExplainPosi(next(), target); break;
        case 3: run(Func_ChangeThumIMG()); break;
        case 4: explain(); break;
        case 5:
            manager->Set_EnergyMove(objName, true, true);
            manager->Set_Explain(false, objName);
            narration(n(2), next());
            break;
        case 6:
            manager->Set_MainCanPosition();
            manager->Set_EnergyMove(objName, false, true);
            Set_PrimPosi(next(), target, primPosi);
            break;
        case 7:
            // Set before the caller is entered, because Frax_Refrigerator tests it at once to
            // decide whether to open its own door.
            isPlayed = true;
            if (calledOBJ) calledOBJ->Func_Enter();
            break;
        case 8: Func_CloseDoor(); break;
        default: break;
    }
}

void Frax_Refrigerator_L::Func_CloseDoor() {
    // Reset at the start, so that the next visit begins with the walk even when a caller closes
    // the door directly. The caller is entered again only after the door has shut.
    localPhase = 0;
    const Callback<> back(Owner(this), [this] {
        if (calledOBJ) calledOBJ->Func_Enter();
    });
    if (doors.empty() || !doors[0]) {
        back();
        return;
    }
    tween::rotateLocal(doors[0], Vec3(), 1).onComplete(back);
}

Routine Frax_Refrigerator_L::Func_ChangeThumIMG() {
    const Ref<Frax_Manager_Main> manager = main();
    manager->Set_MainCanPosition();
    co_await manager->thermalWait();
    const manager_kit::ClipInfo said = play(n(), Type_AudioClip::Narration);
    co_await showSeries(std::max(0.f, said.clipLenth));
    co_await seconds(1);
    // The thermal screen is taken away before the comparison window opens; the other experiments
    // leave it up until their explaining step.
    manager->Set_CamScreen({}, {});
    co_await compareThenNext(1);
}

// The refrigerator.

void Frax_Refrigerator::Next_LocalPhase() {
    const Ref<Frax_Manager_Main> manager = main();
    const Callback<> next(Owner(this), [this] { Next_LocalPhase(); });
    switch (localPhase++) {
        case 0:
            manager->Set_MainOBJInteract(false, true);
            manager->Set_PlayerPosi(1, next);
            break;
        case 1:
            if (!freezer) {
                Next_LocalPhase();
                break;
            }
            // Tells the freezer whom to return to; without it the freezer's step 7 would have
            // nobody to continue.
            freezer->calledOBJ = Ref<InteractOBJ>(*this);
            if (!freezer->isPlayed) {
                // Step 1 is to run again when the freezer returns. By then isPlayed is true, so
                // this branch is passed and the refrigerator's own door opens.
                localPhase = 1;
                freezer->Func_Enter();
                break;
            }
            if (doors.empty() || !doors[0]) {
                Next_LocalPhase();
                break;
            }
            tween::rotateLocal(doors[0], Vec3(0, 120, 0), 1).onComplete(next);
            break;
        case 2:
            narration(35);
            if (meat) {
                meat->isOutline = true;
                // The chain rests here until the pupil takes the meat. Frax_Meat goes on with it
                // by entering its fridge once it lies on the table.
                meat->Set_Interaction(true, true);
            }
            break;
        case 3:
            // The two runs tick each other's chapter: this one ticks Meat, and Frax_Meat ticks
            // Refrigerator at its end.
            manager->Set_ToggleOn(Chapter::Meat);
            if (freezer) {
                freezer->Func_CloseDoor();
            } else {
                Next_LocalPhase();
            }
            break;
        case 4:
            // localPhase is not reset, so further calls fall through to the default: this
            // experiment runs once.
            manager->Next_Phase();
            isCompleted = true;
            manager->Set_MainOBJInteract(true, true);
            break;
        default: break;
    }
}

// The meat.

void Frax_Meat::start() {
    // The meat stays where the scene puts it: its start position is not remembered.
    listenToCompareButton();
    setWrap(primWrapMat);
}

void Frax_Meat::setWrap(const List<Shared<Material>>& materials) {
    if (!wrapRen) return;
    // An empty list leaves the wrap as it is, so a scene without special materials keeps its look.
    if (!materials.empty()) wrapRen->setMaterials(materials);
}

void Frax_Meat::Next_LocalPhase() {
    const Ref<Frax_Manager_Main> manager = main();
    switch (localPhase++) {
        case 0: {
            manager->Set_MainOBJInteract(false, false);
            // Missing spots are left out of the path; with none at all the meat stays put and the
            // steps go on.
            List<Vec3> points;
            for (const Ref<Node>& spot : tablePosi) {
                if (spot) points.add(spot->position());
            }
            if (points.empty()) {
                Next_LocalPhase();
                break;
            }
            tween::path(Ref<Node>(node()), points, 2).onComplete(next());
            break;
        }
        case 1:
            // Gives control back to the refrigerator, which closes its door. Nothing here leads to
            // step 2: that waits for the meat to be chosen again.
            if (fridge) fridge->Func_Enter();
            setWrap(wrapMat);
            isOutline = true;
            if (waterMesh) waterMesh->show();
            break;
        case 2:
            manager->Set_MainOBJInteract(false, false);
            manager->Set_MainCanPosition();
            manager->Set_PlayerPosi(1, next());
            break;
        case 3: {
            // The narration starts first, and its length is handed over to spread the pictures.
            const manager_kit::ClipInfo said = play(n(), Type_AudioClip::Narration);
            run(Func_ChangeThumIMG(std::max(0.f, said.clipLenth)));
            break;
        }
        case 4:
            explain();
            manager->Set_CamScreen({}, {});
            break;
        case 5: arrowsOn(); break;
        case 6:
            manager->Set_MainCanPosition();
            manager->Set_EnergyMove(objName, false, true);
            manager->Set_ToggleOn(Chapter::Refrigerator);
            Next_LocalPhase();
            break;
        case 7:
            firstCompletion();
            // Later runs begin at step 2, because the meat is already on the table.
            localPhase = 2;
            manager->Set_MainOBJInteract(true, false);
            break;
        default: break;
    }
}

Routine Frax_Meat::Func_ChangeThumIMG(float _time) {
    const Ref<Frax_Manager_Main> manager = main();
    manager->Set_MainCanPosition();
    co_await manager->thermalWait();
    co_await showSeries(_time);
    co_await compareThenNext(1);
}

// The dry-ice cake.

void Frax_Cake::start() {
    ThermalExperiment::start();
    dryIcePrimP = {};
    dryIcePrimE = {};
    // Remembers how the two bags lie in the cake, so that the last step can put them back. A
    // missing bag gets a placeholder, so the index still matches dryIces_Bag.
    for (int i = 0; i < 2; ++i) {
        const bool has = dryIces_Bag.hasIndex(i) && dryIces_Bag[i];
        dryIcePrimP.add(has ? dryIces_Bag[i]->localPosition() : Vec3());
        dryIcePrimE.add(has ? dryIces_Bag[i]->localEuler() : Vec3());
    }
}

void Frax_Cake::onEnable() {
    ThermalExperiment::onEnable();
    setSmokeAlpha(0);
}

void Frax_Cake::setSmokeAlpha(float alpha) {
    if (!smokeMat) return;
    // The colour is read back first, so that only its alpha changes.
    Color tint = smokeMat->getColor("_TintColor");
    tint.a = alpha;
    smokeMat->setColor("_TintColor", tint);
}

void Frax_Cake::at(float time, Callback<> call) { Frax_Manager_Program::Inn()->Func_Mathod(time, call); }

// Lays copies of one piece of dry ice on the given spots. They are kept in `ices`, because a later
// step shrinks them and the last one destroys them.
void Frax_Cake::Set_DryIce() {
    if (!dryIce) return;
    for (int i = 0; i < dryIcePosi.size(); ++i) {
        if (!dryIcePosi[i]) continue;
        const Ref<Node> piece = dryIce->clone(dryIce->parent());
        piece->show();
        ices.add(piece);
        piece->setPosition(dryIcePosi[i]->position());
        // Each axis gets a size of its own from 1 to 1.5, so that the copies do not look alike.
        piece->setLocalScale(Vec3(Random::range(1.f, 1.5f), Random::range(1.f, 1.5f), Random::range(1.f, 1.5f)));
    }
}

Routine Frax_Cake::Func_BagOpen(Callback<> _callback) {
    float value = 0;
    while (value < 100) {
        // Opens by time, not by frames: a speed of 50 takes two seconds to reach 100. The weight
        // is capped, since the last step can pass 100.
        value += bagOpenSpeed * Time::delta();
        for (const Ref<SkinnedMeshRenderer>& bag : bagMesh) {
            if (bag) bag->setBlendShapeWeight(0, std::min(value, 100.f));
        }
        co_await endOfFrame();
    }
    if (_callback) _callback();
}

void Frax_Cake::Next_LocalPhase() {
    const Ref<Frax_Manager_Main> manager = main();
    switch (localPhase++) {
        case 0:
            manager->Set_MainOBJInteract(false, false);
            manager->Set_PlayerPosi(2, next());
            break;
        case 1: narration(24, next()); break;
        case 2:
            if (!capT || !capOpenPosi) {
                Next_LocalPhase();
                break;
            }
            tween::jump(capT, capOpenPosi->position(), 0.2f, 1, 1).onComplete(next());
            break;
        case 3: {
            Tween sequence = tween::sequence();
            for (int i = 0; i < 2; ++i) {
                if (!dryIces_Bag.hasIndex(i) || !dryIces_Bag[i] || !dryIces_DropPosi.hasIndex(i)) continue;
                const Ref<Node> drop = dryIces_DropPosi[i];
                if (!drop) continue;
                sequence.insert(0, tween::jump(dryIces_Bag[i], drop->position(), 0.2f, 1, 2));
                sequence.insert(0, tween::rotate(dryIces_Bag[i], drop->euler(), 2));
            }
            sequence.onComplete(next());
            break;
        }
        case 4: run(Func_BagOpen(next())); break;
        case 5: {
            Tween sequence = tween::sequence();
            for (int i = 0; i < dryIces_Bag.size(); ++i) {
                const Ref<Node> bag = dryIces_Bag[i];
                if (!bag) continue;
                sequence.insert(0, tween::rotateLocal(bag, Vec3(-32.847f, 0, 0), 1));
                if (emptyPosis.hasIndex(i) && emptyPosis[i]) {
                    sequence.insert(1, tween::move(bag, emptyPosis[i]->position(), 1));
                    sequence.insert(1, tween::rotate(bag, emptyPosis[i]->euler(), 1));
                }
            }
            if (smokeMat) sequence.insert(1, tween::field(smokeMat, "_TintColor", Color(0.5f, 0.5f, 0.5f, 0.12f), 1));
            // These calls run beside the steps. If the tutorial has been seen, step 6 starts at
            // once and waits 4, so the last of them, at 2, is still over before step 7 puts the
            // thermal view away.
            at(0.6f, Callback<>(Owner(this), [this] { Set_DryIce(); }));
            at(1, Callback<>(Owner(this), [this] {
                   if (smoke) smoke->show();
               }));
            at(2, Callback<>(Owner(this), [this] { showPicture(0); }));
            manager->Set_MainCanPosition();
            manager->Func_CheckFirstCam(Callback<>(Owner(this), [this] {
                // The cake does not use thermalWait, so it clears the flag itself; otherwise the
                // next thermal experiment would wait for a tutorial that does not come again.
                main()->tutorialing = false;
                Next_LocalPhase();
            }));
            break;
        }
        case 6: at(4, next()); break;
        case 7:
            // The empty bags are taken off the cake, so that they stay behind when it travels to
            // the freezer.
            for (const Ref<Node>& bag : dryIces_Bag) {
                if (bag) bag->setParent({});
            }
            manager->Set_CamScreen({}, {});
            if (!capT || !capClosePosi) {
                Next_LocalPhase();
                break;
            }
            tween::jump(capT, capClosePosi->position(), 0.2f, 1, 1).onComplete(next());
            break;
        case 8:
            if (!freezer) {
                Next_LocalPhase();
                break;
            }
            freezer->Func_Enter();
            freezer->calledOBJ = Ref<InteractOBJ>(*this);
            break;
        case 9: {
            List<Vec3> points;
            for (const Ref<Node>& spot : freezerNav) {
                if (spot) points.add(spot->position());
            }
            // Runs when the cake has arrived: the freezer is entered again, closes its door and
            // comes back to the cake for step 10. Without a freezer the cake goes on alone.
            const Callback<> toFreezer(Owner(this), [this] {
                if (label) label->hide();
                if (freezer) {
                    freezer->Func_Enter();
                } else {
                    Next_LocalPhase();
                }
            });
            if (points.empty()) {
                toFreezer();
            } else {
                tween::path(Ref<Node>(node()), points, 4).onComplete(toFreezer);
            }
            // The ice shrinks as the cake sets off, not when it arrives: a side of 1.2 becomes
            // 0.7, and the smallest possible, 1, becomes 0.5.
            for (const Ref<Node>& piece : ices) {
                if (piece) piece->setLocalScale(piece->localScale() - Vec3(0.5f, 0.5f, 0.5f));
            }
            break;
        }
        case 10: manager->Set_PlayerPosi(2, next()); break;
        case 11:
            manager->Set_MainCanPosition();
            showPicture(1);
            narration(n());
            // The step is ended by this delay, not by the narration, which is started without a
            // callback.
            at(5, next());
            break;
        case 12:
            Set_Compare(true);
            at(7, next());
            manager->Set_CamScreen({}, {});
            break;
        case 13:
            Set_Compare(false);
            at(2, next());
            break;
        case 14: explain(); break;
        case 15: arrowsOn(); break;
        case 16:
            manager->Set_MainCanPosition();
            manager->Set_EnergyMove(objName, false, true);
            Next_LocalPhase();
            break;
        case 17:
            manager->Set_ToggleOn(Chapter::SolidDepuser);
            if (smoke) smoke->hide();
            firstCompletion();
            setSmokeAlpha(0);
            // The copies are destroyed and the list is emptied, so that the next run starts with
            // fresh pieces only.
            for (const Ref<Node>& piece : ices) {
                if (piece) piece->destroy();
            }
            ices = {};
            if (startPosi) node().setPosition(startPosi->position());
            if (label) label->show();
            for (int i = 0; i < dryIces_Bag.size() && i < 2; ++i) {
                const Ref<Node> bag = dryIces_Bag[i];
                if (!bag) continue;
                // The parent comes first, because the remembered turn and position are relative to
                // the cake.
                bag->setParent(Ref<Node>(node()));
                bag->setLocalEuler(dryIcePrimE[i]);
                bag->setLocalPosition(dryIcePrimP[i]);
                if (bagMesh.hasIndex(i) && bagMesh[i]) bagMesh[i]->setBlendShapeWeight(0, 0);
            }
            isPlayed = true;
            localPhase = 0;
            manager->Set_MainOBJInteract(true, false);
            manager->Set_MainCanPosition();
            break;
        default: break;
    }
}

// The solid diffuser.

void Frax_SoildDepuser::Next_LocalPhase() {
    const Ref<Frax_Manager_Main> manager = main();
    const Callback<> next(Owner(this), [this] { Next_LocalPhase(); });
    switch (localPhase++) {
        case 0:
            manager->Set_MainOBJInteract(false, false);
            Set_ExplainPosi(next, target);
            break;
        case 1:
            manager->Set_MainCanPosition();
            narration(n(), next);
            break;
        case 2: explain(); break;
        case 3:
            arrowsOn();
            // The solid shrinks while the arrows are explained. The narration alone leads to the
            // next step, so the routine does not advance the phase.
            run(Func_SolidDecrease());
            break;
        case 4:
            arrowsOffAndTick();
            Set_PrimPosi(next, target, primPosi);
            break;
        case 5:
            firstCompletion();
            localPhase = 0;
            manager->Set_MainOBJInteract(true, false);
            break;
        default: break;
    }
}

// One running value feeds both meshes and is raised twice a step: with d = 1 the solid takes 1, 3,
// 5 and solid_Fake 2, 4, 6. Each weight therefore grows at twice meltSpeed a second, with
// solid_Fake a little ahead, and the loop ends when the solid reaches 100.
Routine Frax_SoildDepuser::Func_SolidDecrease() {
    float value = 0;
    while (solid && solid->blendShapeWeight(0) < 100) {
        co_await nextPhysicsStep();
        const float d = meltSpeed * Time::physicsStep();
        value += d;
        solid->setBlendShapeWeight(0, value);
        value += d;
        if (solid_Fake) solid_Fake->setBlendShapeWeight(0, value);
    }
}

}  // namespace vq::app::m212001055
