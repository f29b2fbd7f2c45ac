/*
 * Runs a branching lesson as phases: an opening film, a choice menu, four interactive scenes and
 * two outcome films. In a phase, `Activate` sets the stage, `UpdateAsync` waits for what must
 * happen there, and `Deactivate` puts things back for another visit. Click handlers on the lesson
 * object drive the changes, and they meet the waiting loops through shared state: a loop polls
 * `_bool` or whether a node is active, and a handler or timeline changes it. The film phases share
 * one set of players and screens in `NCommon`.
 */
#include "lessons/e14/e141002063/participation.h"

#include "frameworks/phase_scene/movie_manager.h"

namespace vq::app::e141002063 {
namespace {

const Vec3 homeEuler{20.9f, -1.5f, 0};

void place(Ref<Camera> camera, Vec3 position, Vec3 euler) {
    camera->node().setLocalPosition(position);
    camera->node().setLocalEuler(euler);
}

/// Rewinds a timeline to its first pose, still.
void rewind(Ref<Director> director) {
    director->stop();
    director->setTime(0);
    // The timeline is stopped by now, so the pose at time 0 has to be applied explicitly; setting
    // the time alone would leave the scene in its last pose.
    director->evaluate();
    director->initialTime = 0;
}

}  // namespace

// The films

void NCommon::SettingVideoplayers() {
    for (int i = 0; i < videoPlayers.size(); ++i) {
        // File names count from 1 while the list counts from 0: player 0 gets Pelzo63_movie1.mp4.
        PelzoMovieManager::Instance->setAddress(videoPlayers[i], formatText("Pelzo63_movie{0}.mp4", i + 1));
    }
}

void NCommon::NotVideoSound() {
    bSoundOn = !bSoundOn;
    // Sets every player, not just the one on screen, so a film started later keeps the pupil's
    // choice.
    for (const Ref<VideoPlayer> player : videoPlayers) player->volume = bSoundOn ? 1 : 0;
}

void NCommon::PlayVideo(int index, bool bActive) {
    for (int i = 0; i < Movies.size(); ++i) Movies[i]->setActive(bActive && i == index);
}

// Relies on the order of `eSubscene`: Phase0 gives 1, Phase1 to Phase5 give 2, Phase6 and Phase7
// give 3. A new scene must be inserted with these ranges in mind.
int NPhase::PhaseIndex() const {
    if (SubsceneType == eSubscene::Phase0) return 1;
    return SubsceneType <= eSubscene::Phase5 ? 2 : 3;
}

bool NFilmPhase::InHeadset() const { return Scene->HmdSelectionWindow->HmdMode != eHmdMode::Mode3D; }

Task<> NFilmPhase::Activate() {
    Root->setActive(!InHeadset());
    CanvasRoot->setActive(InHeadset());
    co_await Scene->WaitForSeconds(0);
    GyroCamera::Instance->SetEnabled(true);
    GyroCamera::Instance->ResetCamera();
    Common()->PlayVideo(Film(), true);
}

Task<> NFilmPhase::WaitForFilm() {
    // A player that is still opening reports no length yet.
    co_await Scene->WaitForVideoOpened(Common()->videoPlayers[Film()]);
    // Waits for the film's full length in time rather than for an end signal from the player.
    co_await Scene->WaitForSeconds(Common()->GetVideoLength(Film()));
}

Task<> NFilmPhase::Deactivate() {
    co_await NPhase::Deactivate();
    Common()->PlayVideo(Film(), false);
}

Task<> NPhase0::Activate() {
    // The players need their addresses before the base `Activate` shows film 0.
    Common()->SettingVideoplayers();
    co_await NFilmPhase::Activate();
}

Task<> NPhase0::UpdateAsync() {
    co_await WaitForFilm();
    Scene->NextPhase();
}

Task<> NPhase_Outcome::UpdateAsync() {
    co_await WaitForFilm();
    // Unlike the opening, an outcome does not move on by itself: it offers the end button, entry 0
    // in the handheld view and entry 1 in the headset.
    button[InHeadset() ? 1 : 0]->show();
}

Task<> NPhase_Outcome::Deactivate() {
    for (const Ref<Node> end : button) end->hide();
    co_await NFilmPhase::Deactivate();
}

// The choice

void NPhaseSelect::SetPressable(const List<Ref<Image>>& buttons, bool pressable) {
    for (const Ref<Image> image : buttons) image->raycastTarget = pressable;
}

Task<> NPhaseSelect::Activate() {
    co_await NPhase::Activate();
    _bool = true;
    Scene->PlayNarrationSound("Social/12/12-02-01");
    // The click handlers lock these buttons while narration runs, so entering the choice unlocks
    // both sets again.
    SetPressable(Select, true);
    SetPressable(Participate, true);
    place(Camera, {}, homeEuler);
}

Task<> NPhaseSelect::UpdateAsync() {
    while (_bool) {
        // `OnClick_Menu1` shows this menu. The three narrations then play in order, and clearing
        // `_bool` ends the loop so that they are heard once per visit.
        if (Participate_Menu->active()) {
            Scene->PlayNarrationSound("Social/12/12-02-03");
            co_await Scene->WaitForNarraionFin(0);
            Scene->PlayNarrationSound("Social/12/12-02-04");
            co_await Scene->WaitForNarraionFin(0);
            Scene->PlayNarrationSound("Social/12/12-02-05");
            _bool = false;
        }
        co_await Scene->WaitForSeconds(0);
    }
    co_await Scene->WaitForSeconds(0);
}

Task<> NPhaseSelect::Deactivate() {
    co_await NPhase::Deactivate();
    // Back to the first menu, so a return to this phase starts with the choice rather than the
    // four scenes.
    Select_Menu->show();
    Participate_Menu->hide();
}

// The participation scenes

/// What sets each timeline scene apart.
struct NPhase_ParticipateScene::Row {
    eSubscene scene;
    float jump;           ///< where the action plays on from, in seconds
    bool showsDirector;   ///< its timeline's node is shown before it starts
    bool hidesButtons;    ///< the action and next buttons are hidden before it starts
    bool placesCamera;    ///< the camera watches from the side until the action
    bool rewindsOnLeave;  ///< leaving puts its timeline back to the start
};

// Picks the settings by `SubsceneType`, which lets one class serve Phase2, Phase4 and Phase5. A
// scene without a row fails loudly instead of running with another's settings.
const NPhase_ParticipateScene::Row& NPhase_ParticipateScene::row() const {
    static const Row rows[] = {
        {eSubscene::Phase2, 41.41f, true, false, true, true},  // talk
        {eSubscene::Phase4, 30, false, false, false, true},    // write
        {eSubscene::Phase5, 15, false, true, false, false},    // sign
    };
    for (const Row& row : rows) {
        if (row.scene == SubsceneType) return row;
    }
    fail(formatText("no participation scene is number {0}", int(SubsceneType)));
}

void NPhase_ParticipateScene::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    onEndWhileCurrent(Director, this, {this, [this] {
                                           if (Paper) Paper->hide();
                                           Button_next->show();
                                       }});
}

Task<> NPhase_ParticipateScene::Activate() {
    co_await NPhase::Activate();
    _bool = true;
    if (row().showsDirector) Director->node().show();
    if (row().hidesButtons) hide(ActionButton, Button_next);
    playFrom(Director, 0);
    if (row().placesCamera) {
        // Upright: a camera leaned on its side tipped the whole meeting 18.5 degrees, however the head turned.
        place(Camera, {-0.054f, -0.286f, -1.371f}, {0.003f, 48.492f, 0});
        hide(Button_next, ActionButton);
        if (Paper) Paper->hide();
    }
}

Task<> NPhase_ParticipateScene::UpdateAsync() {
    while (_bool) {
        // Once the action button is showing, the timeline is held at that moment; `Act` is what
        // sets it going again.
        if (ActionButton->active()) {
            Director->pause();
            _bool = false;
        }
        co_await Scene->WaitForSeconds(0);
    }
    co_await Scene->WaitForSeconds(0);
}

void NPhase_ParticipateScene::Act() {
    // The jump comes before `play`, so the scene resumes at the row's time and not where it was
    // paused: Phase2 goes on from 41.41 seconds.
    Director->setTime(row().jump);
    Director->play();
    if (row().placesCamera) place(Camera, {}, homeEuler);
}

Task<> NPhase_ParticipateScene::Deactivate() {
    hide(Button_next, ActionButton);
    if (Paper) Paper->hide();
    // Phase5 skips this, but its next `Activate` plays from 0 anyway.
    if (row().rewindsOnLeave) rewind(Director);
    if (row().placesCamera) place(Camera, {}, homeEuler);
    co_await NPhase::Deactivate();
}

void NPhase_ParticipateScene1::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    onEndWhileCurrent(Director[0], this, {this, [this] { Button_goschool->show(); }});
    onEndWhileCurrent(Director[1], this, {this, [this] { Button_next->show(); }});
}

Task<> NPhase_ParticipateScene1::Activate() {
    co_await NPhase::Activate();
    _bool = false;
    Director[0]->node().show();
    playFrom(Director[0], 0);
    hide(Button_goschool, Button_next, Description, Button_ticket);
    for (const Ref<Node> sticker : TargetSticker) sticker->hide();
    Quality::shadowDistance = 22;
}

void NPhase_ParticipateScene1::GoSchool() {
    _bool = false;
    Director[0]->node().hide();
    // Besides showing the second timeline, this is what `UpdateAsync` tests after its first wait
    // to decide whether to wait for the car choice.
    Director[1]->node().show();
    playFrom(Director[1], 0);
    Button_goschool->hide();
}

Task<> NPhase_ParticipateScene1::UpdateAsync() {
    // Two waits share `_bool`. The first lasts until `GoSchool` clears it; the flag is then raised
    // again for the second, which ends when `Description` appears, pausing the ride and making the
    // cars pickable.
    _bool = true;
    while (_bool) co_await Scene->WaitForSeconds(0);
    if (Director[1]->node().active()) _bool = true;
    while (_bool) {
        if (Description->active()) {
            SetCarsPickable(true);
            Director[1]->pause();
            _bool = false;
        }
        co_await Scene->WaitForSeconds(0);
    }
    co_await Scene->WaitForSeconds(0);
}

void NPhase_ParticipateScene1::SetCarsPickable(bool pickable) {
    for (const Ref<Node> car : Car) {
        car->get<Highlight>()->setEnabled(pickable);
        car->get<Collider>()->setEnabled(pickable);
    }
}

void NPhase_ParticipateScene1::FinishRide() {
    // The ride is cut short here: its timeline's end, which shows the next button, never comes.
    Director[1]->stop();
    Button_ticket->hide();
    Button_next->show();
}

void NPhase_ParticipateScene1::SelectCar(Ref<Node> picked) {
    if (picked == Car[0]) {
        JSoundManager::Instance->PlayEffect("science20_sound");
        TargetSticker[0]->show();
        TargetSticker[0]->get<Animator>()->play("TargetAction");
        Car[0]->get<Highlight>()->setEnabled(false);
        Car[0]->get<Collider>()->setEnabled(false);
    }
    // Only `Car[0]` shows the sticker above, so picking another car first leaves it hidden and the
    // ride keeps waiting.
    if (TargetSticker[0]->active()) {
        Description->hide();
        FinishRide();
    }
}

void NPhase_ParticipateScene1::Ticket() {
    Car[0]->hide();
    JSoundManager::Instance->PlayEffect("science20_sound");
    FinishRide();
}

Task<> NPhase_ParticipateScene1::Deactivate() {
    co_await NPhase::Deactivate();
    // Undoes the 22 set on entering, using the value the lesson saved in `onEnable`.
    Quality::shadowDistance = Scene->shadowDistanceBefore();
    hide(Button_goschool, Description, Button_next, Button_ticket);
    // `Ticket` hides `Car[0]`, so the cars are shown again for the next visit.
    for (const Ref<Node> car : Car) car->show();
    SetCarsPickable(false);
    for (const Ref<Node> sticker : TargetSticker) sticker->hide();
    for (const Ref<vq::Director> director : Director) rewind(director);
}

// The lesson

void e141002063::onEnable() {
    // Saved before the base class starts the lesson, so that it is the application's own distance
    // and not one set by a scene.
    _shadowDistance = Quality::shadowDistance;
    VrLesson::onEnable();
}

void e141002063::onDisable() {
    // Covers leaving the lesson in the middle of the ride scene, before its own `Deactivate` has
    // restored the distance.
    Quality::shadowDistance = _shadowDistance;
    VrLesson::onDisable();
}

void e141002063::OnEvent_3DPicking(Ref<Node> picked) {
    // Picks can arrive while no phase is running; they are dropped.
    if (!_phases.hasIndex(_learningPhase)) return;
    if (Phase3->isCurrent()) Phase3->SelectCar(picked);
}

void e141002063::OnClick_VideoSound() {
    JSoundManager::Instance->PlayEffect("ButtonClick1");
    Common->NotVideoSound();
}

Task<> e141002063::OnClick_ChangePhaseVideo(int phase) {
    JSoundManager::Instance->PlayEffect("ButtonClick1");
    // Must agree with `NPhase_Outcome::Film`: phase 6 uses player 1, phase 7 player 2, and other
    // phases player 0.
    int index = phase == 6 ? 1 : 0;
    if (phase == 7) {
        JSoundManager::Instance->StopNarration();
        PlayNarrationSound("Social/12/12-02-02");
        // Locked for the length of the narration, so a second press cannot start another phase
        // change during the wait.
        NPhaseSelect::SetPressable(Phase1->Select, false);
        index = 2;
        co_await WaitForNarraionFin(0);
    }
    co_await ChangePhase(phase, Common->videoPlayers[index]);
    NPhaseSelect::SetPressable(Phase1->Select, true);
}

Task<> e141002063::OnClick_Menu1() {
    Phase1->Select_Menu->hide();
    Phase1->Participate_Menu->show();
    co_await WaitForSeconds(0);
}

Task<> e141002063::OnClick_Menu(int index) {
    NPhaseSelect::SetPressable(Phase1->Participate, false);
    if (index >= 2 && index <= 5) {
        // The scene number plus 4 names the narration: index 2 plays 12-02-06 and index 5 plays
        // 12-02-09. The single written zero holds only while the sum stays below 10.
        PlayNarrationSound(formatText("Social/12/12-02-0{0}", index + 4));
        co_await WaitForNarraionFin(0);
        co_await ChangePhase(index);
        NPhaseSelect::SetPressable(Phase1->Participate, true);
    }
    co_await WaitForSeconds(0);
}

}  // namespace vq::app::e141002063
