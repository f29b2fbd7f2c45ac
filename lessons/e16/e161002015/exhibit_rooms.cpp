/*
 * Runs a gaze-driven visit through a lobby and three exhibit rooms. Resting the gaze on a node
 * fills a timer, after which ViewerRayCastAction::act() picks by node name between a button's
 * action, a walk to an exhibit or the screen, and a step of an exhibit's activity. Walks go
 * through ViewerMoveNRot, whose arrival starts the video, triggers the exhibit's animation or
 * unlocks the room again. The parts share SceneManager::currentScene and each PhoneManager's
 * currentPhone, where index 0 means no exhibit is chosen. Resets read both, so they have to run
 * before a scene change overwrites them.
 */
#include "lessons/e16/e161002015/exhibit_rooms.h"

#include "common/ar/runtime.h"
#include "common/media/media_download_manager.h"
#include "common/return_rule.h"
#include "lessons/e16/e161002015/exhibits.h"

namespace vq::app::e161002015 {

using SceneName = SceneManager::SceneName;

// The erase flag is kept opposite to the enabled state, so both change together. A null outline is
// ignored.
void outlineOnOff(Ref<Outline> outline, bool on) {
    if (!outline) return;
    outline->setEnabled(on);
    outline->erase = !on;
}

void outlinesOnOff(const List<Ref<Outline>>& outlines, bool on) {
    for (const Ref<Outline>& outline : outlines) outlineOnOff(outline, on);
}

namespace {

/// The room canvas's and the panels' turn: facing back from the exhibit towards the middle of the room.
Quat facingFrom(const Node& exhibit) { return Quat::euler(0, exhibit.euler().y + 180, 0); }

// Polls once a frame and returns at once when nothing is playing, so the clip must be started
// before this is awaited.
Routine untilSilent(Ref<AudioSource> source) {
    while (source->isPlaying()) co_await nextFrame();
}

}  // namespace

// ---- the scene roots

void SceneManager::wake() {
    currentScene = SceneName::StartScene;  // a visit earlier in the run leaves its room here
    if (switchOffTrackingOnUnsupportedDevice({})) fingerLook->setEnabled(true);
    hide(Scenes);
    for (const Ref<Node>& object : MainSceneObj) {
        object->hide();
        logInfo("111");
    }
}

// The start scene waits until the mode manager is no longer active, then is shown once;
// IsModeSelected keeps later frames from showing it again.
void SceneManager::update() {
    if (IsModeSelected || modeManager->active()) return;
    IsModeSelected = true;
    Scenes[int(SceneName::StartScene)]->show();
}

// Turns the scene into an index that fits the per-room lists: PhoneScene gives 0, and scenes
// numbered before it give -1, which callers must test before indexing.
int SceneManager::currentRoom() {
    const int room = int(currentScene) - int(SceneName::PhoneScene);
    return room >= 0 ? room : -1;
}

// Puts the whole visit back to its beginning. It has to run while currentScene still names the
// room being left, because PhoneManager::resetExhibit() chooses what to reset by it.
void SceneManager::Init() {
    // The walk is dropped first, so that it does not go on moving the viewer while the rooms are
    // reset.
    viewerMoveNRot->MoveInit();
    if (const Ref<Animator> rig = viewerMoveNRot->node().getInParent<Animator>()) rig->rebind();
    lobbyManager->LobbyInit();
    for (const Ref<PhoneManager>& manager : managers) manager->ObjManagerInit();
}

// Outside the rooms this does nothing. Inside, the exit button follows the flag directly, while
// the canvas also needs a chosen exhibit.
void SceneCanvasManager::SceneCanvasOnNOff(bool TrueNFalse) {
    const int room = SceneManager::currentRoom();
    if (room < 0 || room >= Managers.size()) return;
    curManager = Managers[room];
    SceneCurObjCheck(curManager, room, TrueNFalse);
    curManager->btnExit->setActive(TrueNFalse);
}

// Asking for the canvas while no exhibit is current (index 0) hides it instead.
void SceneCanvasManager::SceneCurObjCheck(Ref<PhoneManager> manager, int room, bool TrueNFalse) {
    sceneCanvases[room]->setActive(TrueNFalse && manager->current() != 0);
}

// ---- sounds and small parts

void AudioManager::AudioPlay(bool IsInfoPanel) { play(IsInfoPanel ? Manager->current() : 0); }

// An index outside the clip list is ignored and leaves the current sound alone. AudioPlay() passes
// the current exhibit's number for its info panel and 0 otherwise.
void AudioManager::play(int index) {
    if (index < 0 || index >= audioClips.size()) return;
    audioSource->playClip(audioClips[index]);
}

void EftSound::EftSoundPlay(int SoundIndex) {
    if (SoundIndex < 0 || SoundIndex >= audioClips.size()) return;
    audioSource->playClip(audioClips[SoundIndex]);
}

void OutlineList::row(int index, bool on) {
    if (index < 0 || index >= animCnt.size()) return;
    outlinesOnOff(animCnt[index].outlines, on);
}

// Copies the yaw alone, so the interface turns with the aim but stays upright when the viewer
// looks up or down.
void CommonUIRotation::update() { node().setEuler({0, aim->euler().y, 0}); }

void ObjSetting::start() {
    Vec3 toOrigin = -node().position();
    toOrigin.y = 0;
    // Faces the world's origin on the level. An object standing right at the origin has no
    // direction to normalize, so it keeps its rotation.
    if (toOrigin.lengthSquared() > 0) node().setRotation(Quat::lookRotation(toOrigin.normalized()));
}

// The time scale is written every frame and so overrides values set elsewhere, while testOn is
// consumed on reading and acts once per switch.
void test::update() {
    Time::setScale(timeScale);
    if (!std::exchange(testOn, false)) return;
    show(homeBtn, phoneRoomEnter);
    phoneCollider->setEnabled(true);
}

// ---- the lobby

void LobbyManager::LobbyInit() {
    // Clearing the flag makes the next onEnable() narrate again, so this must come before the
    // lobby is shown.
    IsNarrationPlayed = false;
    hide(entranceObj);
    homeBtn->hide();
}

// Entering the lobby clears the chosen exhibit in every listed room. The narration runs on the
// first entry after LobbyInit(); a plain return from a room skips it.
void LobbyManager::onEnable() {
    for (const Ref<PhoneManager>& manager : managers) manager->currentPhone = PhoneManager::PhoneName::None;
    if (std::exchange(IsNarrationPlayed, true)) return;
    run("WaitForAudioPlay", WaitForAudioPlay());
}

Routine LobbyManager::WaitForAudioPlay() {
    co_await seconds(1);
    infoPanelManager->showPanel(infoPanelManager->EntranceInfoPanel);
    co_await seconds(1);
    // Stops one short of the end, because the last clip belongs to the moment the entrances
    // appear. With three clips, 0 and 1 play under the panel and 2 plays after it has been told to
    // close.
    for (int i = 0; i + 1 < audioClips.size(); ++i) {
        audioSource->playClip(audioClips[i]);
        co_await untilSilent(audioSource);
    }
    infoPanelManager->InfoPanelOff();
    co_await seconds(1);
    if (!audioClips.empty()) audioSource->playClip(audioClips.last());
    show(entranceObj);
    homeBtn->show();
}

// ---- the buttons

void ViewerRayCastActionBtn::BtnAction(const String& objectName) {
    // The room swap happens half a second later inside the coroutine, whereas the camera's parent
    // goes back to the origin right away.
    const auto toLobby = [this] {
        SceneLoad(SceneName::LobbyScene);
        Camera::main()->node().parent()->setPosition({});
    };
    if (objectName == "StartBtn") {
        MainSceneObjControl(true);
        SceneLoad(SceneName::LobbyScene);
    } else if (objectName == "HomeBtn") {
        // The reset comes before the load because it needs the old currentScene and the old
        // exhibit number; the lobby's onEnable() clears the latter.
        sceneManager->Init();
        toLobby();
    } else if (objectName == "LobbyBtnObj") {
        // Without Init() the rooms keep their IsEntered flags, so going back into one counts as a
        // second visit, and the lobby does not narrate again.
        toLobby();
    } else if (objectName == "PhoneEnterBtnObj") {
        SceneLoad(SceneName::PhoneScene);
    } else if (objectName == "TVEnterBtnObj") {
        SceneLoad(SceneName::TVScene);
    } else if (objectName == "CarEnterBtnObj") {
        SceneLoad(SceneName::CarScene);
    } else if (objectName == "NextBtn") {
        CurSceneCheckNAction(int(SceneCanvasDirection::next));
    } else if (objectName == "PrevBtn") {
        CurSceneCheckNAction(int(SceneCanvasDirection::prev));
    } else if (objectName == "BackBtn") {
        CurSceneCheckNAction(int(SceneCanvasDirection::back));
    } else if (objectName == "ExitBtn") {
        exit();
    }
}

void ViewerRayCastActionBtn::SceneLoad(SceneName scene) { run("SceneLoadCoroutine", SceneLoadCoroutine(scene)); }

// Swaps the rooms between a fade in and a fade out of the blink effect, with half a second for the
// first.
Routine ViewerRayCastActionBtn::SceneLoadCoroutine(SceneName scene) {
    sceneManager->blinkEft->FadeIn();
    co_await seconds(0.5f);
    // The old room is found through currentScene, so it must be hidden before that is overwritten.
    sceneManager->Scenes[int(SceneManager::currentScene)]->hide();
    // Set before the new room is shown, since its PhoneManager::onEnable() reaches
    // SceneCanvasOnNOff(), which looks up the room by currentScene.
    SceneManager::currentScene = scene;
    sceneManager->Scenes[int(scene)]->show();
    sceneManager->blinkEft->FadeOut();
}

void ViewerRayCastActionBtn::MainSceneObjControl(bool shown) {
    for (const Ref<Node>& object : sceneManager->MainSceneObj) object->setActive(shown);
}

void ViewerRayCastActionBtn::CurSceneCheckNAction(int direction) {
    // The order must match the room numbers from currentRoom(); ViewerMoveNRot::WalkToTarget()
    // keeps the same order.
    const Ref<PhoneManager> byRoom[] = {phoneManager, tvManager, carManager};
    const int room = SceneManager::currentRoom();
    if (room < 0) return;
    SceneCanvasController(direction, byRoom[room]);
}

// Changes the chosen exhibit first and then walks to whatever is current. Going back chooses none,
// so the walk leads to Phones[0].
void ViewerRayCastActionBtn::SceneCanvasController(int direction, Ref<PhoneManager> manager) {
    if (direction == int(SceneCanvasDirection::back)) {
        manager->currentPhone = PhoneManager::PhoneName::None;
        phoneSceneCanvas->hide();  // the phone room's, whichever room it is
    } else {
        // The direction's value is added to the index as it is. The range is kept by PhoneCanvas,
        // which hides the previous button at exhibit 1 and the next button at 6.
        manager->currentPhone = PhoneManager::PhoneName(manager->current() + direction);
    }
    viewerMoveNRot->WalkToTarget(manager->Phones[manager->current()]);
}

// The exit leaves once, by the exit rule, with the lesson's transition on the way back to the catalogue.
void ViewerRayCastActionBtn::exit() {
    logInfo("Exit");
    if (std::exchange(onetimeQuit, true)) return;
    // Asked once, so that the transition and the leaving rule act on the same answer.
    const bool toCatalogue = wasLaunchedFromCatalogue();
    if (toCatalogue) {
        playExitTransition();
        if (const Ref<TM> transition = findComponent<TM>(); transition && !transition->isPlaying())
            transition->Play(false);
        switchOffArCamera();
    }
    leaveLesson(toCatalogue);
}

// ---- the gaze

void ViewerRayCast::wake() {
    // Set before the aim controller's own wake, so that it already finds this length.
    maxDistance = rayLength;
    AimController::wake();
}

// Looking at a node without a ViewerRayCastAction has no effect; otherwise this starts the
// countdown that leaveTarget() cancels.
void ViewerRayCast::enterTarget(Ref<Node> target) {
    if (const Ref<ViewerRayCastAction> action = target->get<ViewerRayCastAction>()) action->RayEventActivation();
}

void ViewerRayCast::leaveTarget(Ref<Node> target) {
    if (const Ref<ViewerRayCastAction> action = target->get<ViewerRayCastAction>()) action->RayEventDeactivation();
}

// References already set are kept, and the missing ones are taken from the main camera's node. The
// loading time is copied here, so a later change to the shared value does not reach this object.
void ViewerRayCastAction::start() {
    rayCastEventLoadingTime = ViewerRayCast::rayCastEventLoadingTime;
    const Ref<Node> camera = &Camera::main()->node();
    if (!audioManager) audioManager = camera->get<AudioManager>();
    if (!viewerRayCastActionBtn) viewerRayCastActionBtn = camera->get<ViewerRayCastActionBtn>();
    if (!viewerMoveNRot) viewerMoveNRot = camera->get<ViewerMoveNRot>();
}

// The node's name decides its behaviour, so renaming a node can change it. "PhoneEnterBtnObj"
// holds both "Btn" and "Obj" and is an entry button, "HomeBtn" is a plain button, and a name with
// "Obj" alone is an exhibit.
ViewerRayCastAction::Kind ViewerRayCastAction::kind() const {
    const String& name = node().name();
    const bool btn = contains(name, "Btn"), obj = contains(name, "Obj");
    if (btn) return obj ? Kind::EntryButton : Kind::PlainButton;
    if (obj) return Kind::Exhibit;
    return contains(name, "Screen") ? Kind::Screen : Kind::ActivityPart;
}

void ViewerRayCastAction::setFill(float amount) {
    if (fillImage) fillImage->setFillAmount(amount);
    if (fillImage2 && kind() == Kind::PlainButton) fillImage2->setFillAmount(amount);
}

void ViewerRayCastAction::RayEventActivation() {
    run("RayCastActionCoroutine", RayCastActionCoroutine());
    if (outlined()) OutLineOnOff(true);
}

// The routine is stopped before the fills are cleared, so it cannot write them again. Its elapsed
// time is local, so the next look starts from zero.
void ViewerRayCastAction::RayEventDeactivation() {
    stopRoutine("RayCastActionCoroutine");
    if (fillImage) fillImage->setFillAmount(0);
    if (outlined()) OutLineOnOff(false);
    if (fillImage2 && kind() == Kind::PlainButton) fillImage2->setFillAmount(0);
}

// Inactive children are included, so a part that is hidden now does not come back with a stale
// outline.
void ViewerRayCastAction::OutLineOnOff(bool on) {
    outlinesOnOff(node().getAllInChildren<Outline>(Inactive::Include), on);
}

// Counts the gaze for the loading time and then acts. With a loading time of 2 seconds, the fill
// stands at 0.25 after half a second. A loading time of zero skips the loop, and with it the
// division, and acts at once.
Routine ViewerRayCastAction::RayCastActionCoroutine() {
    audioManager->CommonEftSound(AudioManager::CommonEftSoundList::ReticleEnter);
    float elapsed = 0;
    if (fillImage) fillImage->node().show();
    while (elapsed < rayCastEventLoadingTime) {
        setFill(elapsed / rayCastEventLoadingTime);
        co_await nextFrame();
        elapsed += Time::delta();
    }
    if (fillImage) fillImage->setFillAmount(0);
    audioManager->CommonEftSound(AudioManager::CommonEftSoundList::ReticleActivation);
    GazeOnset::chose(node());
    act();
}

// The order of the tests matters: "Btn" comes before "Obj", so an entry button, whose name holds
// both, is handled as a button and not as an exhibit.
void ViewerRayCastAction::act() {
    const String& name = node().name();
    if (contains(name, "Btn")) {
        if (fillImage2 && kind() == Kind::PlainButton) fillImage2->setFillAmount(0);
        viewerRayCastActionBtn->BtnAction(name);
    } else if (contains(name, "Obj")) {
        OutLineOnOff(false);
        // An exhibit named after none of the three rooms just loses its outline. The others must
        // carry a PhoneObj.
        if (contains(name, "Phone") || contains(name, "TV") || contains(name, "Car")) node().get<PhoneObj>()->Action();
    } else if (contains(name, "Screen")) {
        OutLineOnOff(false);
        viewerMoveNRot->WalkToTarget(&node());
        node().getInParent<PhoneManager>(Inactive::Include)->currentPhone = PhoneManager::PhoneName::None;
    } else {
        activityStep();
    }
}

// The part looked at sits below the component that runs the activity, so that component is
// searched for among its ancestors. Outside the three rooms nothing happens.
void ViewerRayCastAction::activityStep() {
    switch (SceneManager::currentScene) {
        case SceneName::CarScene: {
            const int exhibit = node().getInParent<PhoneManager>(Inactive::Include)->current();
            // Car exhibits 4 to 6 are driven by CarAnimFuel and the others by CarAnimActivity;
            // resetExhibit() also treats numbers from 4 up as fuel exhibits.
            if (exhibit >= 4 && exhibit <= 6)
                node().getInParent<CarAnimFuel>()->CarFuel();
            else
                node().getInParent<CarAnimActivity>()->CarActivity();
            break;
        }
        case SceneName::TVScene: node().getInParent<TVAnimActivity>()->TVActivity(); break;
        case SceneName::PhoneScene: node().getInParent<AnimActivity>()->Activity(&node()); break;
        default: break;
    }
}

// ---- the walk

void ViewerMoveNRot::WalkToTarget(Ref<Node> targetObj) {
    // Set before anything else, because PhoneManager::VideoFinishedCoroutine() waits on it
    // straight after this call and would otherwise go on without a walk.
    IsMoving = true;
    const Ref<PhoneManager> byRoom[] = {phoneManager, tvManager, carManager};
    if (const int room = SceneManager::currentRoom(); room >= 0) curManager = byRoom[room];
    sceneCanvasManager->SceneCanvasOnNOff(false);
    // Nothing in the room may be chosen on the way; WalkFin() or the end of the video switches the
    // colliders on again.
    curManager->AllColliderOnOff(false);
    fillImg->setFillAmount(0);
    // The scene layout is a contract here: child 1 of the target's group is the spot where the
    // viewer stands. Other code takes further children by number, such as 3 for the panel's
    // anchor.
    const Ref<Node> stand = targetObj->parent()->child(1);
    if (distance(viewerMove->position(), stand->position()) < 0.001f)
        WalkFin(targetObj);
    else
        Move(stand);
}

void ViewerMoveNRot::Move(Ref<Node> destinObj) {
    // This is time per unit of distance, which keeps the pace equal for short and long walks: 4
    // units take 1.2 seconds, or 0.2 seconds in the car room.
    moveDuration = SceneManager::currentScene == SceneName::CarScene ? 0.05f : 0.3f;
    Vec3 goal = destinObj->position();
    // The viewer's own height is kept, whatever the height of the stand.
    goal.y = viewerMove->position().y;
    const float length = distance(viewerMove->position(), goal);
    const Ref<Node> group = destinObj->parent();
    walk_ = tween::move(viewerMove, goal, moveDuration * length).ease(moveEase);
    // WalkFin() gets the group here but the target itself when no walk was needed, so for the
    // video to start both ways, the screen's node and its group need "Screen" in their names.
    walk_.onComplete([this, group] { WalkFin(group); });
}

void ViewerMoveNRot::WalkFin(Ref<Node> arrived) {
    const Ref<Node> screen = curManager->screen();
    // The name is tested before the exhibit number, because act() clears the current exhibit only
    // after WalkToTarget() has returned, and a viewer already in place arrives within that call.
    if (contains(arrived->name(), "Screen")) {
        curManager->VideoPlay();
    } else if (curManager->current() != 0) {
        // At an exhibit the rest of the room stays locked. The colliders come back when a walk
        // ends with no exhibit chosen.
        if (screen) screen->get<Collider>()->setEnabled(false);
        if (const Ref<Animator> animator = arrived->getInChildren<Animator>()) animator->setTrigger("Anim1");
    } else {
        if (screen) screen->get<Collider>()->setEnabled(true);
        curManager->AllColliderOnOff(true);
        curManager->btnExit->show();
    }
    IsMoving = false;
}

void ViewerMoveNRot::MoveInit() { walk_.kill(); }

void PhoneObj::start() {
    if (!phoneManager) phoneManager = node().getInParent<PhoneManager>(Inactive::Include);
    if (!viewerMoveNRot) viewerMoveNRot = Camera::main()->node().get<ViewerMoveNRot>();
}

// An exhibit's number is its position in Phones. A node that is not listed leaves the number
// unchanged, and the walk goes to the exhibit that was current.
void PhoneObj::Action() {
    if (const int index = phoneManager->Phones.indexOf(&node()); index >= 0)
        phoneManager->currentPhone = PhoneManager::PhoneName(index);
    viewerMoveNRot->WalkToTarget(phoneManager->Phones[phoneManager->current()]);
}

// ---- a room

namespace {
// One clip for each room, in the order in which room() counts them.
constexpr const char* roomVideos[] = {"1280x720_video008", "1280x720_video009", "1280x720_video010"};
}

// Finds the room by where this node sits in the scene tree rather than by currentScene, so the
// answer holds while another scene is showing. Without a match it is 0.
int PhoneManager::room() const {
    const Ref<SceneManager> scenes = findComponent<SceneManager>(Inactive::Include);
    for (int i = 0; scenes && i + int(SceneName::PhoneScene) < scenes->Scenes.size(); ++i) {
        if (node().isInside(scenes->Scenes[i + int(SceneName::PhoneScene)])) return i;
    }
    return 0;
}

void PhoneManager::start() {
    if (!viewerMoveNRot) viewerMoveNRot = Camera::main()->node().get<ViewerMoveNRot>();
    AllColliderOnOff(false);
    started_ = true;
    onEnable();  // the first entry, which came before the start
}

void PhoneManager::onEnable() {
    // Before start() the viewer reference may still be missing, so an early enable is skipped and
    // start() repeats it.
    if (!started_) return;
    currentPhone = PhoneName::None;
    viewerMoveNRot->sceneCanvasManager->SceneCanvasOnNOff(false);
    AllColliderOnOff(false);
    if (IsEntered) {
        run("SecondVisit", SecondVisit());
    } else {
        IsEntered = true;
        run("FirstVisit", FirstVisit());
    }
}

// Begins at 1 because entry 0 is the place to return to and not an exhibit. With each collider go
// the exhibit's last child and child 2 of the screen's group, so what can be chosen and what is
// shown stay in step.
void PhoneManager::AllColliderOnOff(bool b) {
    for (int i = 1; i < Phones.size(); ++i) {
        if (const Ref<Collider> collider = Phones[i]->get<Collider>()) collider->setEnabled(b);
        if (Phones[i]->childCount() > 0) Phones[i]->child(Phones[i]->childCount() - 1)->setActive(b);
    }
    if (const Ref<Node> shown = screen()) {
        shown->get<Collider>()->setEnabled(b);
        shown->parent()->child(2)->setActive(b);
    }
}

// Narrates with the colliders still off, then unlocks the room. Clips play one after another, and
// an empty list goes straight on to closing the panel.
Routine PhoneManager::visit(bool first) {
    co_await seconds(1);
    infoPanelManager->showPanel(infoPanelManager->EntranceInfoPanel);
    co_await seconds(1);
    for (const Shared<AudioClip>& clip : audioClips) {
        audioSource->playClip(clip);
        co_await untilSilent(audioSource);
    }
    infoPanelManager->InfoPanelOff();
    co_await seconds(1.5f);
    viewerMoveNRot->node().get<AudioManager>()->CommonEftSound(AudioManager::CommonEftSoundList::ReticleActivation);
    // On a first visit the screen alone is unlocked, so the video comes before the exhibits; such
    // a room must have a screen.
    if (first) {
        screen()->get<Collider>()->setEnabled(true);
        screen()->parent()->child(2)->show();
    } else {
        AllColliderOnOff(true);
    }
}

// Looks among the ancestors, inactive ones included, and does nothing if no checker is there. It
// is on from the opening of the room's video until its end or a reset.
void PhoneManager::checkerOn(bool on) {
    if (const Ref<InternetConnectionChecker> checker = node().getInParent<InternetConnectionChecker>(Inactive::Include))
        checker->setEnabled(on);
}

void PhoneManager::VideoPlay() { run("VideoPlayCoroutine", VideoPlayCoroutine()); }

// The player is stopped before the new clip is opened. videoRunning_ is raised before playing,
// since VideoFinished() ignores any end reported while it is down.
Routine PhoneManager::VideoPlayCoroutine() {
    co_await closeTwice(mediaPlayer);
    checkerOn(true);
    videoRunning_ = true;
    openClip(*mediaPlayer, roomVideos[room()]);
    mediaPlayer->rewind();
    mediaPlayer->play();
    applyToMesh->show();
    run("VideoPlayWaitCoroutine", VideoPlayWaitCoroutine());
}

// A video that cannot be played ends at once, as if it had been watched.
Routine PhoneManager::VideoPlayWaitCoroutine() {
    co_await untilFinished(mediaPlayer);
    VideoFinished();
}

// The end can be reported both by the waiting coroutine and by VideoPlayManager's event. The first
// report lowers the flag and the second is dropped, so the walk back starts once.
void PhoneManager::VideoFinished() {
    if (!std::exchange(videoRunning_, false)) return;
    run("VideoFinishedCoroutine", VideoFinishedCoroutine());
}

Routine PhoneManager::VideoFinishedCoroutine() {
    checkerOn(false);
    mediaPlayer->stop();
    co_await closeTwice(mediaPlayer);
    applyToMesh->hide();
    // The walk back leads to entry 0; the closing sound waits until it is over.
    viewerMoveNRot->WalkToTarget(Phones[0]);
    while (viewerMoveNRot->IsMoving) co_await nextFrame();
    if (!std::exchange(IsVideoPlayed, true)) AllColliderOnOff(true);
    viewerMoveNRot->node().get<AudioManager>()->CommonEftSound(AudioManager::CommonEftSoundList::ReticleActivation);
}

void PhoneManager::ObjManagerInit() {
    // The routines go first, since a visit or video still running would play on and unlock
    // colliders after the reset below.
    for (const char* name :
         {"FirstVisit", "SecondVisit", "VideoPlayCoroutine", "VideoPlayWaitCoroutine", "VideoFinishedCoroutine"})
        stopRoutine(name);
    checkerOn(false);
    videoRunning_ = false;
    if (mediaPlayer) {
        mediaPlayer->stop();
        applyToMesh->hide();
    }
    IsVideoPlayed = false;
    IsEntered = false;
    AllColliderOnOff(false);
    btnExit->hide();
    if (infoPanelManager->curPanel) infoPanelManager->InfoPanelInit();
    // With no exhibit chosen there is no animation to put back; otherwise the one the viewer is at
    // is reset.
    if (current() == 0) return;
    resetExhibit(Phones[current()]);
}

void PhoneManager::resetExhibit(Ref<Node> exhibit) {
    if (const Ref<Animator> animator = exhibit->getInChildren<Animator>(Inactive::Include)) animator->rebind();
    if (const Ref<ViewerRayCastAction> gaze = exhibit->get<ViewerRayCastAction>()) gaze->OutLineOnOff(false);
    for (const Ref<Collider>& collider : exhibit->getAllInChildren<Collider>(Inactive::Include))
        collider->setEnabled(false);
    const int number = current();
    // Which components an exhibit carries depends on its room and number, and they are used
    // without a null test. In the car room, for instance, 1 needs CarAnimActivity, 4 and up need
    // CarAnimFuel, and all need CarAnimShow.
    switch (SceneManager::currentScene) {
        case SceneName::CarScene:
            if (number >= 4) exhibit->getInChildren<CarAnimFuel>(Inactive::Include)->CarAnimFuelInit();
            if (number == 1) exhibit->getInChildren<CarAnimActivity>(Inactive::Include)->CarAnimActivityInit();
            exhibit->getInChildren<CarAnimShow>(Inactive::Include)->CarAnimShowInit();
            break;
        case SceneName::TVScene:
            if (number == 1) {
                exhibit->getInChildren<TVAnimActivity>(Inactive::Include)->TvAnimActivityInit();
                exhibit->getInChildren<TVAnimBtn>(Inactive::Include)->TvAnimBtnInit();
            }
            exhibit->getInChildren<TVAnimBtn>(Inactive::Include)->TvAnimBtnInit();
            break;
        case SceneName::PhoneScene:
            if (number >= 3)
                exhibit->getInChildren<AnimBtn>(Inactive::Include)->AnimBtnInit();
            else
                exhibit->getInChildren<AnimActivity>(Inactive::Include)->AnimActivityInit();
            break;
        default: break;
    }
}

void PhoneCanvas::onEnable() {
    const int number = phoneManager->current();
    if (number == 0) return;
    if (number == 6)
        NextObjBtn->hide();
    else if (number == 1)
        prevObjBtn->hide();
    placeBeside(node(), *phoneManager, 3);
}

// ---- the panels

void placeBeside(Node& target, PhoneManager& manager, int anchorChild) {
    // Outside the car room the target is only turned and keeps its position; the anchor child
    // matters in the car room alone.
    const Ref<Node> exhibit = manager.Phones[manager.current()];
    if (SceneManager::currentScene != SceneName::CarScene) {
        // An exhibit with a yaw of 90 degrees gives the target 270, so the two face opposite ways.
        target.setRotation(facingFrom(*exhibit));
        return;
    }
    const Ref<Node> anchor = exhibit->parent()->child(anchorChild);
    target.setPosition(anchor->position());
    target.setLocalRotation(anchor->localRotation());
}

void PanelFader::start() {
    for (const Ref<CanvasGroup>& panel : {instructionPanel, LearningPanel}) {
        if (panel) panel->node().hide();
    }
}

// The panel's rig is placed and its text set before the fit, which works from the camera and the
// panel's position; only then does the fade begin.
Routine PanelFader::fadeIn() {
    curPanel->node().show();
    place(*curPanel->node().parent()->parent());
    if (curPanel == LearningPanel && phoneManager && phoneManager->current() < phoneManager->learningText.size())
        LearningText->setText(phoneManager->learningText[phoneManager->current()]);
    fitInEachEye(curPanel->node());
    // This clock is shared with fadeOut(), which counts it down from wherever it stands, so
    // closing a half-faded panel starts at about the opacity it had reached.
    startTime = 0;
    cg = curPanel;
    cg->setAlpha(0);
    while (startTime < contentFadeDuration) {
        startTime += Time::delta();
        cg->setAlpha(startTime / contentFadeDuration);
        co_await nextFrame();
    }
}

// Remembers each panel's local place and turn the first time it is seen and goes back to them
// before every fit. Without that, each opening would add its adjustment to the one before.
void PanelFader::fitInEachEye(Node& panel) {
    const MadePlace* made = nullptr;
    for (const MadePlace& each : madePlaces_)
        if (each.node == &panel) made = &each;
    if (!made) {
        madePlaces_.add({&panel, panel.localPosition(), panel.localRotation()});
        // Taken after the add, which may move the list's storage.
        made = &madePlaces_.last();
    }
    panel.setLocalPosition(made->place);
    panel.setLocalRotation(made->turn);
    if (const Ref<Camera> camera = Camera::main()) turnIntoEachEye(panel, *camera, {}, Vec2(60, 20));
}

Routine PanelFader::fadeOut() {
    if (!curPanel) co_return;
    // Held locally so that the fade stays with the panel it began on, even if curPanel changes
    // between frames.
    const Ref<CanvasGroup> panel = curPanel;
    while (startTime > 0) {
        startTime -= Time::delta();
        panel->setAlpha(startTime / contentFadeDuration);
        co_await nextFrame();
    }
    panel->node().hide();
    curPanel = {};
}

// The car room's entrance panel keeps its own place, as does a panel without a room manager. From
// inside the car, child 6 of the exhibit's group serves as the anchor instead of 3.
void InfoPanelManager::place(Node& rig) {
    const bool carEntrance = SceneManager::currentScene == SceneName::CarScene && curPanel == EntranceInfoPanel;
    if (phoneManager && !carEntrance) placeBeside(rig, *phoneManager, IsInTheCar ? 6 : 3);
}

void InfoPanelManager::showPanel(Ref<CanvasGroup> panel) {
    curPanel = panel;
    InfoPanelOn();
}

// Closes without a fade. Both fades are stopped first, because either would go on changing the
// panel in the next frame.
void InfoPanelManager::InfoPanelInit() {
    stopRoutine("InfoPanelOnCoroutine");
    stopRoutine("InfoPanelOffCoroutine");
    if (curPanel) {
        curPanel->setAlpha(0);
        curPanel->node().hide();
    }
    curPanel = {};
    IsInTheCar = false;
}

// Turns the panel rig away from the exhibit's own direction but leaves its position, unlike
// placeBeside() in the car room.
void CarInfoPanelManager::place(Node& rig) {
    rig.setRotation(facingFrom(*phoneManager->Phones[phoneManager->current()]));
}

// ---- the screen's player

void VideoPlayManager::start() {
    if (!applyToMesh && player && player->screen) applyToMesh = player->screen;
    if (player) player->changed.add({this, &VideoPlayManager::MediaPlayerEvent});
}

void VideoPlayManager::MediaPlayerEvent(Ref<PlaylistPlayer> reporter, PlaylistEvent event) {
    const String name = reporter ? reporter->node().name() : String();
    if (event == PlaylistEvent::Finished) {
        isPlaying = false;
        const Ref<PhoneManager> manager = node().getInParent<PhoneManager>(Inactive::Include);
        // At the TV room's exhibit 1 the end of a clip is not passed on, so it does not count as
        // the end of the room's video.
        if (SceneManager::currentScene == SceneName::TVScene && manager && manager->current() == 1) {
            logInfo("111");
        } else {
            logInfo("222");
            if (manager) manager->VideoFinished();
        }
        logInfo("[" + name + "] ===== [FinishedPlaying] =====");
    } else if (event == PlaylistEvent::Started) {
        isPlaying = true;
        mediaPlayer = reporter;
        logInfo("[" + name + "] ===== [Started] =====");
    } else {
        logInfo("[" + name + "] ===== [Error][LoadFailed] =====");
        isPlaying = true;
    }
}

// Has no effect until mediaPlayer is set, which happens when a player reports that it has started.
void VideoPlayManager::Play() {
    if (!mediaPlayer) return;
    mediaPlayer->rewind();
    mediaPlayer->play();
    if (applyToMesh) applyToMesh->show();
    isPlaying = true;
}

void VideoPlayManager::Stop() {
    if (!mediaPlayer) return;
    if (applyToMesh) applyToMesh->hide();
    mediaPlayer->stop();
    isPlaying = false;
}

void VideoPlayManager::GetIndex() { logInfo("현재 플레이 리스트 인덱스 = {0}", player->index()); }

void VideoPlayManager::NextItem() { player->next(); }

// ---- videos

bool openClip(PlaylistPlayer& player, const String& clip) {
    // An empty name leaves the player untouched and tells the caller so.
    if (clip.empty()) return false;
    // The clip "1280x720_video008" becomes "e161002015_Clip_1280x720_video008.mp4".
    const String file = "e161002015_Clip_" + clip + ".mp4";
    player.open(SingletonBase<MediaDownloadManager>::Instance()->GetMediaPath(file), true);
    return true;
}

Routine untilFinished(Ref<PlaylistPlayer> player) {
    while (!player->hasEnded() && player->error().empty()) co_await nextFrame();
}

// Takes two frames, with a stop after each, so callers must await it before opening the next clip.
Routine closeTwice(Ref<PlaylistPlayer> player) {
    co_await nextFrame();
    player->stop();
    co_await nextFrame();
    player->stop();
}

// ---- the viewing mode

void ARVRTest::choose(bool fullScreen) {
    ArTransition::fullScreen = fullScreen;
    transitionManager->play(false);
    UIobject->hide();
}

// A request during a running transition is ignored. Backwards, the cursor runs from 1 down to 0.
void TM::Play(bool reverse) {
    if (mPlaying) return;
    mBackward = reverse;
    mPlaying = true;
    mTransitionCursor = reverse ? 1 : 0;
}

// Hiding sets the cover to 0 whatever the factor. A missing or disabled mask is left alone.
void TM::SetBlackMaskVisible(bool visible, float fadeFactor) {
    if (m_BlackMaskBehaviour && m_BlackMaskBehaviour->enabled())
        m_BlackMaskBehaviour->setCover(visible ? fadeFactor : 0);
}

ViewMode TM::GetMixedRealityMode() const {
    if (InAR()) return isFullScreenMode ? ViewMode::HandheldAr : ViewMode::ViewerAr;
    return isFullScreenMode ? ViewMode::HandheldVr : ViewMode::ViewerVr;
}

void TM::SetupMixedRealityMode() {
    mCurrentMode = GetMixedRealityMode();
    Ar::setMode(*mCurrentMode);
}

void TM::start() {
    mTransitionCursor = 1;
    m_BlackMaskBehaviour = findComponent<CameraFade>();
    SetBlackMaskVisible(false, 0);
    // Taken here so that the first update measures from the start and not from zero.
    mCurrentTime = Time::unscaledNow();
}

void TM::update() {
    const double now = Time::unscaledNow();
    // Unscaled time keeps the transition independent of the game's time scale, and the clamp lets
    // a long stall count as one second at most.
    const float step = std::clamp(float(now - mCurrentTime), 0.0f, 1.0f);
    mCurrentTime = now;
    const ViewMode mode = GetMixedRealityMode();
    // The mode is applied again when it changes and also when the camera background disagrees with
    // it, so a background switched elsewhere is brought back in line.
    if (mode != mCurrentMode || InAR() != Ar::videoBackground()) {
        mCurrentMode = mode;
        const bool vr = mode == ViewMode::HandheldVr || mode == ViewMode::ViewerVr;
        logInfo(vr ? "Switching to VR: deactivating datasets" : "Switching to AR: activating datasets");
        logInfo(toText(mode));
        Ar::setMode(mode);
    }
    if (!mPlaying) return;
    const float c = mTransitionCursor;
    // Dark rises over the first third, is full from 0.33 to 0.66 and falls over the rest: the
    // cover is 0.5 at cursor 0.165, 1 at 0.5, and 0.5 again at 0.825.
    const float fade = c < 0.33f ? smoothStep(0, 1, c / 0.33f) : c <= 0.66f ? 1 : smoothStep(1, 0, (c - 0.66f) / 0.33f);
    SetBlackMaskVisible(true, fade);
    // The cursor covers 0 to 1 in transitionDuration seconds: with a duration of 2, a step of 0.02
    // seconds moves it by 0.01.
    mTransitionCursor += (mBackward ? -step : step) / transitionDuration;
    if (mTransitionCursor <= 0 || mTransitionCursor >= 1) {
        mTransitionCursor = clamp01(mTransitionCursor);
        mPlaying = false;
        SetBlackMaskVisible(false, 0);
    }
}

}  // namespace vq::app::e161002015
