/*
 * Runs a lesson in which a door, a window and a wall are chosen, answered and marked solved, with
 * narration clips and timed pictures alongside. The choice is kept in pState by choose; OnCheck
 * turns it into changes through solve and then clears it. Progress has no counters: active nodes
 * in g_success record what is solved, outlined or waiting to be explained, and later handlers read
 * them back through shown. The main manager polls three marker nodes of its own to bring up a
 * further panel. The helpers skip indices outside their lists, so a short list leaves a step
 * undone.
 */
#include "lessons/m22/m220001022/heat_leaks.h"

namespace vq::app::m220001022 {

namespace {

constexpr int rayLayer = 11;

void setAt(const Nodes& nodes, int index, bool active) {
    if (nodes.hasIndex(index)) setActiveIfSet(nodes[index], active);
}

// An index out of range or an empty slot counts as not shown.
bool isShown(const Nodes& nodes, int index) { return nodes.hasIndex(index) && nodes[index] && nodes[index]->active(); }

// A missing holder, index or Image component leaves the current picture as it is.
void setPicture(Ref<Node> holder, const List<Shared<Texture>>& pictures, int index) {
    if (!holder || !pictures.hasIndex(index)) return;
    if (const Ref<Image> image = holder->get<Image>()) image->setSprite(pictures[index]);
}

void setInteractable(Ref<Node> node, bool interactable) {
    if (!node) return;
    if (const Ref<Selectable> control = node->get<Selectable>()) control->interactable = interactable;
}

}  // namespace

// Sound manager

void Mott_SoundManager_m220001022::restartSoundObject() {
    audioSource = node().get<AudioSource>();
    if (g_soundMgr) {
        g_soundMgr->hide();
        g_soundMgr->show();
    }
}

void Mott_SoundManager_m220001022::play(Shared<AudioClip> clip) {
    // Comes before the clip is set, because it fetches the source again and switches the sound
    // object off and on; the clip then starts after that restart.
    restartSoundObject();
    if (!audioSource) return;
    audioSource->setClip(clip);
    audioSource->play();
}

void Mott_SoundManager_m220001022::playAt(const List<Shared<AudioClip>>& clips, int index) {
    // When checkIndex returns false nothing plays, and the sound object is not restarted either.
    if (checkIndex(clips, index, *this)) play(clips[index]);
}

Routine Mott_SoundManager_m220001022::introQueue() {
    audioSource = node().get<AudioSource>();
    if (!audioSource || scene0_2_Panel.empty()) co_return;
    audioSource->playClip(scene0_2_Panel[0]);
    // The counter moves on only when a clip is started, so a turn that finds the source busy just
    // waits another 0.1 seconds. With three clips, clip 0 starts at once, 1 and 2 each follow soon
    // after the source falls silent, and the routine ends as clip 2 starts, not when it finishes.
    for (int next = 1; next < scene0_2_Panel.size();) {
        co_await seconds(0.1f);
        if (audioSource->isPlaying()) continue;
        audioSource->playClip(scene0_2_Panel[next++]);
    }
}

void Mott_SoundManager_m220001022::StartScene() {
    if (audioSource) audioSource->setClip(nullptr);
    run(introQueue());
}

// Replays whichever clip the source already holds, as no new one is set.
void Mott_SoundManager_m220001022::ResetSound() {
    audioSource = node().get<AudioSource>();
    if (audioSource) audioSource->play();
}

void Mott_SoundManager_m220001022::SueccessSound() {
    audioSource = node().get<AudioSource>();
    if (audioSource) audioSource->play();
}

void Mott_SoundManager_m220001022_1::start() {
    if (g_soundMgr) {
        g_soundMgr->hide();
        g_soundMgr->show();
    }
    // The source is not looked up here, so it has to be assigned beforehand; without it, or with
    // no clips, nothing plays.
    if (audioSource && !success.empty()) audioSource->playClip(success[0]);
}

// Button manager

void Mott_ButtonManager_m220001022::start() {
    pState = PointState::NONE;
    setAllActive(g_success, false);
}

bool Mott_ButtonManager_m220001022::shown(int marker) const { return isShown(g_success, marker); }

void Mott_ButtonManager_m220001022::setPointEnabled(int place, bool enabled) {
    if (point.hasIndex(place)) setInteractable(point[place], enabled);
}

void Mott_ButtonManager_m220001022::setPointMaterial(int place, int material) {
    if (!imageMgr || !point_Button.hasIndex(place) || !point_Button[place]) return;
    if (!imageMgr->point_button_Image.hasIndex(material)) return;
    if (const Ref<Renderer> renderer = point_Button[place]->get<Renderer>())
        renderer->setSharedMaterial(imageMgr->point_button_Image[material]);
}

// Moves the descendants of rayModel[1] and leaves the root's own layer alone. Point_CameraOn and
// choose pass 0, Point_CameraOff and solve pass rayLayer.
void Mott_ButtonManager_m220001022::setRayModelLayer(int layer) {
    if (!rayModel.hasIndex(1) || !rayModel[1]) return;
    for (Ref<Node> each : subtreeOf(*rayModel[1])) {
        if (each != rayModel[1]) each->setLayer(layer);
    }
}

void Mott_ButtonManager_m220001022::setRayButtons(bool open) {
    for (int i : {0, 2}) {
        if (!rayCamera.hasIndex(i) || !rayCamera[i]) continue;
        // When open, button 0 takes picture 9 and button 2 picture 10; when closed, both take
        // picture 11.
        if (imageMgr) setPicture(rayCamera[i], imageMgr->button_Image, open ? (i == 0 ? 9 : 10) : 11);
        if (const Ref<Collider> collider = rayCamera[i]->get<Collider>()) collider->setEnabled(open);
        setInteractable(rayCamera[i], open);
    }
}

void Mott_ButtonManager_m220001022::ResetScene() {
    setAllActive(scene, false);
    // Has to follow the clearing of the whole list, which would switch this entry off again.
    setAt(scene, 2, true);
    setActiveIfSet(narr_Start, false);
    setActiveIfSet(narr_Second, false);
    setAllActive(g_success, false);
    setAllActive(narr_Text, false);
}

void Mott_ButtonManager_m220001022::ResetPoint() {
    for (int i = 0; i < 3; ++i) {
        setPointEnabled(i, true);
        setPointMaterial(i, 1);
        setAt(firstButton, i, false);
    }
    // Unlocks both buttons, since choose may have left them locked; the next two lines then leave
    // just the first one showing.
    setRayButtons(true);
    setAt(rayCamera, 0, true);
    setAt(rayCamera, 2, false);
}

void Mott_ButtonManager_m220001022::ResetAnswer() {
    for (int i = 0; i < 3 && i < answer.size(); ++i) {
        // Answers 0, 1 and 2 take pictures 3, 4 and 5.
        if (imageMgr) setPicture(answer[i], imageMgr->button_Image, 3 + i);
        setInteractable(answer[i], true);
    }
}

void Mott_ButtonManager_m220001022::choose(PointState state) {
    const int place = int(state) - 1;
    pState = state;
    setRayModelLayer(0);
    setAllActive(outline3D, false);
    for (int i = 0; i < 3; ++i) {
        // Solved places are passed over, so their points are not enabled again.
        if (!shown(i)) {
            setPointEnabled(i, true);
            setPointMaterial(place, 1);
        }
    }
    // Must come after the loop, which enables the chosen point too if it is still unsolved.
    setPointEnabled(place, false);
    setAt(panel, 0, false);
    // The buttons stay locked until OnCheck accepts the answer or ResetPoint runs.
    setRayButtons(false);
}

// For the window the call is solve(1, 3, 9, 8, 10). Marks 1 and 6 record the solved place and its
// outline, mark 9 asks for its explanation, and marks 8 and 10 are dropped, so an explanation
// still waiting for another place gives way to the newest. Pop-up 3 opens.
void Mott_ButtonManager_m220001022::solve(int place, int popIndex, int ownMark, int otherMark0, int otherMark1) {
    setRayModelLayer(rayLayer);
    setAt(g_success, place, true);
    setAt(g_success, 5 + place, true);
    setAt(g_success, ownMark, true);
    setAt(g_success, otherMark0, false);
    setAt(g_success, otherMark1, false);
    setAt(pop, popIndex, true);
    setPointMaterial(place, 0);
    setPointEnabled(place, false);
    setAt(panel, 0, true);
    setAt(pop, 4, false);
    setAt(rayModel, 3, false);
    setAt(rayModel, 4, false);
}

void Mott_ButtonManager_m220001022::OnCheck() {
    switch (pState) {
        // Without a choice there is nothing to solve, and the narration lookup below would read
        // index -1.
        case PointState::NONE: return;
        case PointState::DOOR:
            solve(0, 1, 8, 9, 10);
            if (rayModel.hasIndex(0) && rayModel[0]) {
                if (const Ref<Animator> animator = rayModel[0]->get<Animator>()) animator->setTrigger("On");
            }
            break;
        case PointState::WINDOW:
            solve(1, 3, 9, 8, 10);
            if (rayModel.hasIndex(1) && rayModel[1]) {
                if (const Ref<Animator> animator = rayModel[1]->get<Animator>()) animator->setTrigger("On");
            }
            break;
        case PointState::WALL:
            solve(2, 2, 10, 8, 9);
            setAt(rayModel, 2, true);
            break;
    }
    setAt(successSound, 3, true);
    setRayButtons(true);
    // The answer narrations run door, wall, window.
    const int narration[] = {0, 2, 1};
    // WINDOW is 2, so entry 1 picks narration 2; WALL is 3, so entry 2 picks narration 1. The
    // choice is needed here, which is why pState is cleared afterwards.
    setAt(answerNarration, narration[int(pState) - 1], false);
    pState = PointState::NONE;
}

void Mott_ButtonManager_m220001022::OnCheck_Default() {
    setAt(pop, 0, true);
    if (panel.hasIndex(2) && panel[2]) {
        if (const Ref<AudioSource> source = panel[2]->get<AudioSource>()) source->play();
    }
    // Enables all three points; the last loop disables the solved ones again, so the unsolved
    // places remain open to choice. pState is left alone, so OnCheck still works for the same
    // place.
    for (int i = 0; i < 3; ++i) setPointEnabled(i, true);
    setAt(pop, 4, false);
    setAt(rayModel, 3, false);
    setAt(rayModel, 4, false);
    for (int i = 0; i < 3; ++i) {
        if (shown(i)) setPointEnabled(i, false);
    }
}

void Mott_ButtonManager_m220001022::Point_CameraOn() {
    // The second hint and its clip are held back while the first is open, and also when narr_Start
    // is unset.
    if (narr_Start && !narr_Start->active()) {
        setActiveIfSet(narr_Second, true);
        if (soundMgr) soundMgr->scene1_1_2();
    }
    for (int i = 0; i < 3; ++i) {
        if (shown(5 + i)) setAt(outline3D, i, true);
    }
    // An explanation uses up its mark, so it appears once. After the door is solved, mark 8 brings
    // up text 0, and the next call finds no mark. The break keeps it to one text per call.
    for (int i = 0; i < 3; ++i) {
        if (!shown(8 + i)) continue;
        setAt(narr_Text, i, true);
        setAt(g_success, 8 + i, false);
        break;
    }
    setRayModelLayer(0);
}

void Mott_ButtonManager_m220001022::Point_CameraOff() {
    setAllActive(outline3D, false);
    setAllActive(narr_Text, false);
    setRayModelLayer(rayLayer);
}

void Mott_ButtonManager_m220001022::GoodOne_1() {
    if (shown(0) && shown(1) && shown(2)) setAt(firstButton, 0, true);
    setRayModelLayer(0);
}

void Mott_ButtonManager_m220001022::GoodTwo_1() {
    // The solve method does not raise marks 3 and 4 and this class otherwise just clears them, so
    // they have to be activated elsewhere.
    if (shown(3) && shown(4)) {
        setAt(firstButton, 1, true);
        setAt(firstButton, 2, true);
    }
}

void Mott_ButtonManager_m220001022::showReticle(int picture, int subPicture) {
    if (!imageMgr) return;
    setActiveIfSet(imageMgr->recticle_main, false);
    setActiveIfSet(imageMgr->recticle, true);
    setPicture(imageMgr->recticle, imageMgr->recticle_Image, picture);
    setPicture(imageMgr->recticle_sub, imageMgr->recticle_Image, subPicture);
}

void Mott_ButtonManager_m220001022::Recticle_Return() {
    if (!imageMgr) return;
    setActiveIfSet(imageMgr->recticle_main, true);
    setActiveIfSet(imageMgr->recticle, false);
}

// Main manager

void Mott_MainManager_m220001022::update() {
    if (success.size() < 3 || !buttonMgr) return;
    for (int i = 0; i < 3; ++i) {
        // A solved place's marker stands for it.
        if (!success[i] || !success[i]->active()) return;
    }
    // Repeated on each update while all three markers are active, so hiding this panel lasts only
    // once one of them is inactive.
    setAt(buttonMgr->panel, 1, true);
}

// Narration manager

Routine Mott_NarrationManager_m220001022::showFor(Ref<Node> holder, List<Shared<Texture>> pictures, int index,
                                                  float seconds_) {
    // The arguments are taken by value because the routine outlives the call that starts it. The
    // underscore in seconds_ keeps the parameter from hiding the seconds function awaited below.
    // The holder is not activated here, so it has to be made visible elsewhere.
    setPicture(holder, pictures, index);
    co_await seconds(seconds_);
    setActiveIfSet(holder, false);
}

Routine Mott_NarrationManager_m220001022::introduction() {
    // Relies on scene0_2 having checked imageMgr before starting the routine.
    const Ref<Node> holder = imageMgr->scene0_2;
    setActiveIfSet(holder, true);
    // Seconds per picture: picture 1 comes at 9.5, picture 2 at 16.2, picture 3 at 22.9, and the
    // holder is hidden at 25.9.
    const float lengths[] = {9.5f, 6.7f, 6.7f, 3};
    for (int i = 0; i < 4; ++i) {
        setPicture(holder, imageMgr->scene0_2_Image, i);
        co_await seconds(lengths[i]);
    }
    setActiveIfSet(holder, false);
}

void Mott_NarrationManager_m220001022::scene0_2() {
    // Ends an introduction still in progress, so that two do not change the same holder in turns.
    stopAllRoutines();
    if (imageMgr) run(introduction());
}

void Mott_NarrationManager_m220001022::showDevice(bool aircon, int index) {
    if (!imageMgr) return;
    if (aircon) {
        run(showFor(imageMgr->Aircon, imageMgr->Aircon_Image, index, 9));
    } else {
        run(showFor(imageMgr->Heater, imageMgr->Heater_Image, index, 9));
    }
}

void Mott_NarrationManager_m220001022::scene2_1() {
    if (imageMgr) run(showFor(imageMgr->scene2_1, imageMgr->scene2_1_Image, 0, 9));
}

}  // namespace vq::app::m220001022
